#pragma once
// The windows ask for the desktop fonts the program was designed with
// ("Courier New", "Times New Roman", "MS UI Gothic" for Korean and Japanese).
// These map them to the Debian fonts that carry the same glyphs.

namespace platform::qt {

// Once, after the QApplication exists and before any window is made.
void install_font_substitutions();

}  // namespace platform::qt
