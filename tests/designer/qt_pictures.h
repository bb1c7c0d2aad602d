#pragma once
// The Qt application of the designer's window tests and the pictures they
// leave for a person to look at.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "platform/ui/fonts.h"

inline QApplication& widgets_app() {
    static int argc = 1;
    static char name[] = "designer_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    static bool fonts = (platform::qt::install_font_substitutions(), true);
    (void)fonts;
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

// The window with an open menu drawn where it pops up.
inline QImage with_menu(QWidget& window, QMenu& menu) {
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    const QRect window_rect(QPoint(0, 0), window.size());
    const QRect menu_rect(menu.pos() - at, menu.size());
    const QRect all = window_rect.united(menu_rect);
    QImage image(all.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(-all.topLeft(), window.grab());
    painter.drawPixmap(menu_rect.topLeft() - all.topLeft(), menu.grab());
    return image;
}
