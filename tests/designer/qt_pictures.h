#pragma once
// The pictures the designer's window tests leave for a person to look at.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "tests/designer/qt_widgets_app.h"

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
