#pragma once
// The layouts place every control in twips for the fonts they were made with. A
// caption that still needs more room (a longer translation, a wider face) must not
// be cut: the control grows into free room beside it, keeping its place (its left
// edge, or its right edge when right-aligned, or its centre when centred); a label
// that cannot get the width wraps and grows downwards instead; a tab bar takes the
// height its captions need. A combo box grows for its widest entry, and its drop-down
// list opens wide enough for every entry even where the box could not grow.

class QWidget;

namespace platform::qt {

// Fits the captions of every control of the window now.
void fit_captions(QWidget& window);

// Fits every window as it is shown and again when a control's text changes.
// Once, after the QApplication exists (install_font_substitutions calls it).
void install_caption_fitting();

}  // namespace platform::qt
