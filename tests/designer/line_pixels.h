#pragma once
// Looks for the canvas' link lines in a picture of the window: the colour a
// line must have on screen, and how many points of its middle part have it
// where the canvas was drawn at some offset inside the picture.

#include <QColor>
#include <QImage>
#include <QPoint>

#include <cmath>
#include <cstdint>
#include <vector>

#include "designer/core/design.h"

// The screen colour of a line colour (the two system colours as the canvas shows them).
inline QColor Screen_Colour(int32_t value) {
    if (value == static_cast<int32_t>(0x8000000C)) return QColor(171, 171, 171);
    if (value == static_cast<int32_t>(0x80000008)) return QColor(Qt::black);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The share of 21 points between 30 % and 70 % of the line whose pixel has the colour.
inline double Line_Colour_Share(const QImage& picture, const designer::Canvas_Line& line, QColor colour,
                                QPoint offset = {}) {
    int hits = 0;
    constexpr int points = 21;
    for (int k = 0; k < points; ++k) {
        const double t = 0.3 + 0.4 * k / (points - 1);
        const int x = static_cast<int>(std::lround((line.X1 + t * (line.X2 - line.X1)) / 15.0)) + offset.x();
        const int y = static_cast<int>(std::lround((line.Y1 + t * (line.Y2 - line.Y1)) / 15.0)) + offset.y();
        // A two-pixel pen may put the line one pixel beside the rounded point.
        bool hit = false;
        for (int dx = -1; dx <= 1 && !hit; ++dx)
            for (int dy = -1; dy <= 1 && !hit; ++dy)
                hit = picture.valid(x + dx, y + dy) && (picture.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
        hits += hit ? 1 : 0;
    }
    return static_cast<double>(hits) / points;
}

// Where the canvas lies inside a picture of the whole window: the offset,
// within the bounds, at which the lines show their colours best.
inline QPoint Canvas_Offset(const QImage& picture, const std::vector<designer::Canvas_Line>& lines, QPoint from,
                            QPoint to) {
    QPoint best;
    double best_sum = -1;
    for (int dx = from.x(); dx <= to.x(); ++dx) {
        for (int dy = from.y(); dy <= to.y(); ++dy) {
            double sum = 0;
            for (const designer::Canvas_Line& line : lines)
                sum += Line_Colour_Share(picture, line, Screen_Colour(line.Color), {dx, dy});
            if (sum > best_sum) {
                best_sum = sum;
                best = {dx, dy};
            }
        }
    }
    return best;
}
