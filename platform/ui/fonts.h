#pragma once
// The windows were laid out in twips for the desktop fonts they were designed with:
// "MS Sans Serif" 8 points is every form's default; "Tahoma", "Courier New",
// "Times New Roman" and "MS UI Gothic" (Korean and Japanese) are named by single
// controls. A text drawn in a wider face than the layout was made for is cut, so the
// programs ask for those faces and these map them to the closest Debian fonts.

#include <QFont>

namespace platform::qt {

// The forms' default font: "MS Sans Serif" at 8.25 points.
QFont form_font();

// Once, after the QApplication exists and before any window is made: the
// substitutions, the application's default font (form_font()) and the fitting of
// captions that need more room than their layout gave them (caption_fit.h).
void install_font_substitutions();

}  // namespace platform::qt
