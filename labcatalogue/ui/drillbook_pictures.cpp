/*
 * Paints the splash, the logo and the window icon into pixmaps with QPainter. The splash and the
 * icon share draw_book, which scales an open book to whatever rectangle it gets, while the logo is
 * built from triangles alone. Each function makes a new pixmap and hands it back by value, so
 * nothing is kept between calls but the colour constants.
 */
#include "labcatalogue/ui/drillbook_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace drillbook_ui {

namespace {

const QColor kTeal(0x00, 0x40, 0x40);
const QColor kLightTeal(0x2e, 0x7d, 0x7d);
const QColor kNavy(0x00, 0x00, 0x80);

// An open book whose pages show two routers joined by a cable.
void draw_book(QPainter& p, const QRectF& area, const QColor& ink) {
    const qreal w = area.width(), h = area.height();
    const QPointF spine_top(area.left() + w / 2, area.top() + h * 0.12);
    const QPointF spine_foot(area.left() + w / 2, area.bottom());
    // The two pages are one shape mirrored about the spine by side. For the splash area, 120 wide
    // from x 28, the spine is at 88 and the outer edges lie 57.6 either side, at 30.4 and 145.6.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine_foot);
        page.lineTo(spine_top);
        page.quadTo(QPointF(spine_top.x() + side * w * 0.25, area.top() - h * 0.02),
                    QPointF(spine_top.x() + side * w * 0.48, area.top() + h * 0.06));
        page.lineTo(QPointF(spine_top.x() + side * w * 0.48, area.bottom() - h * 0.06));
        page.quadTo(QPointF(spine_top.x() + side * w * 0.25, area.bottom() - h * 0.14), spine_foot);
        // The line thins with the book but never below one pixel: width 120 gives 3, while the
        // icon's width of 30 would give 0.75 and gets 1.
        p.setPen(QPen(ink, qMax<qreal>(1.0, w / 40)));
        p.setBrush(Qt::white);
        p.drawPath(page);
    }
    p.setPen(QPen(ink, qMax<qreal>(1.0, w / 30)));
    const QPointF left(area.left() + w * 0.27, area.top() + h * 0.5), right(area.left() + w * 0.73, area.top() + h * 0.5);
    // The cable goes first, so the filled ellipses drawn next cover its ends.
    p.drawLine(left, right);
    p.setBrush(kLightTeal);
    for (const QPointF& centre : {left, right}) p.drawEllipse(centre, w * 0.1, h * 0.1);
}

}  // namespace

QPixmap splash_picture() {
    // 6000 by 4065 twips at 15 to the pixel.
    QPixmap picture(400, 271);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, picture.height());
    shade.setColorAt(0, kTeal);
    shade.setColorAt(1, kLightTeal);
    p.fillRect(picture.rect(), shade);
    // A band of tiles along the top, the maker's pattern.
    p.setPen(Qt::NoPen);
    // Twenty columns of 20 pixels fill the width of 400 exactly. Even columns point down and odd
    // ones up, so neighbours interlock.
    for (int column = 0; column < 20; ++column) {
        QPolygonF tile;
        const qreal x = column * 20.0;
        if (column % 2 == 0) tile << QPointF(x, 0) << QPointF(x + 20, 0) << QPointF(x + 10, 16);
        else tile << QPointF(x, 16) << QPointF(x + 20, 16) << QPointF(x + 10, 0);
        // Every third tile is twice as opaque as the others.
        p.setBrush(QColor(255, 255, 255, column % 3 == 0 ? 60 : 30));
        p.drawPolygon(tile);
    }
    draw_book(p, QRectF(28, 58, 120, 92), kTeal);
    p.setPen(Qt::white);
    QFont title("Times New Roman");
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(160, 62, 230, 48), Qt::AlignLeft | Qt::AlignVCenter, "Drillbook");
    QFont line("Times New Roman");
    line.setPixelSize(16);
    p.setFont(line);
    p.drawText(QRectF(162, 110, 230, 22), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Tesselt\xC2\xAE Strovan"));
    p.drawText(QRectF(162, 132, 230, 22), Qt::AlignLeft | Qt::AlignVCenter, "Lab catalogue and grader");
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(20, 196), QPointF(380, 196));
    return picture;
}

QPixmap maker_logo(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Four tiles of a tessellation, two dark and two light.
    const qreal s = size;
    const QPointF centre(s / 2, s / 2);
    // Clockwise from the top left. Each tile joins the centre to two neighbouring corners, and the
    // modulo closes the ring: tile 3 uses corners 3 and 0.
    const QPointF corners[4] = {{s * 0.1, s * 0.1}, {s * 0.9, s * 0.1}, {s * 0.9, s * 0.9}, {s * 0.1, s * 0.9}};
    p.setPen(QPen(Qt::white, qMax<qreal>(1.0, s / 24)));
    for (int n = 0; n < 4; ++n) {
        QPolygonF tile;
        tile << centre << corners[n] << corners[(n + 1) % 4];
        p.setBrush(n % 2 == 0 ? kNavy : kLightTeal);
        p.drawPolygon(tile);
    }
    return picture;
}

QPixmap builtin_icon() {
    QPixmap picture(32, 32);
    // A new pixmap has undefined content, so it is cleared before the book is drawn on it.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw_book(p, QRectF(1, 5, 30, 24), kTeal);
    return picture;
}

}  // namespace drillbook_ui
