// manual_pdf -o OUT.pdf SOURCE.md: the user manual as a PDF (A4, portrait). The
// source is Markdown as QTextDocument reads it.

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>
#include <cstring>

// Expects exactly "-o", the PDF and the source, in that order.
int main(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], "-o") != 0) {
        std::fprintf(stderr, "usage: manual_pdf -o OUT.pdf SOURCE.md\n");
        return 2;
    }
    // Must exist before the document is laid out, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[3]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manual_pdf: cannot read %s\n", argv[3]);
        return 1;
    }
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
    writer.setTitle(QStringLiteral("Tesselt Strovan User Manual"));
    // Page size and margins are set before printing because they decide the line and page breaks;
    // A4 with 20 mm margins leaves 170 by 257 mm for text.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&writer);
    return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
