/*
 * Gives the viewer tests a real PDF with a known page count, so paging can be checked without a
 * stored file.
 */
#pragma once
// A small PDF of numbered pages, written with Qt's own PDF writer.

#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace drillbook_test {

inline bool write_sample_pdf(const QString& path, int pages, const QString& title = "Lab guide") {
    QPdfWriter writer(path);
    writer.setTitle(title);
    // At 72 dots per inch one unit is one point, so the rectangles below are in points.
    writer.setResolution(72);
    QPainter painter(&writer);
    // The painter is inactive when the file cannot be opened for writing.
    if (!painter.isActive()) return false;
    for (int page = 1; page <= pages; ++page) {
        // The writer starts on its first page, so only later pages ask for a new one.
        if (page > 1) writer.newPage();
        painter.setFont(QFont("Times New Roman", 28, QFont::Bold));
        painter.drawText(QRect(40, 40, 500, 60), Qt::AlignLeft, title);
        painter.setFont(QFont("Times New Roman", 14));
        painter.drawText(QRect(40, 120, 500, 400), Qt::TextWordWrap,
                         QString("Page %1.\n\nConfigure the routers as the lab asks, then press Grade Me in "
                                 "Drillbook's grader.")
                             .arg(page));
    }
    return painter.end();
}

}  // namespace drillbook_test
