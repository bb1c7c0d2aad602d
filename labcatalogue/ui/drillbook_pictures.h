#pragma once
// The pictures Drillbook ships inside the program: the splash, the maker's logo
// of the powered-by box and the built-in window icon. They are drawn, so no
// picture file has to travel beside the program.

#include <QPixmap>

namespace drillbook_ui {

// 6000 x 4065 twips.
QPixmap splash_picture();
// Square; the powered-by box stretches it.
QPixmap maker_logo(int size = 48);
QPixmap builtin_icon();

}  // namespace drillbook_ui
