// Writes Kitwright's short help document: help_pdf <target.pdf>.

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

// Exit status: 2 for a wrong number of arguments, 1 when painting on the target cannot begin or
// finish, 0 when the document is complete.
int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    QGuiApplication app(argc, argv);
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle("Kitwright Help");
    // Set before the painter starts, because the fixed positions below count in units of 1/96
    // inch.
    writer.setResolution(96);
    QPainter painter(&writer);
    if (!painter.isActive()) return 1;
    const QStringList lines{
        "Kitwright Help",
        "",
        "Kitwright builds one tab of labs and compiles it into a lab package (.lab) for Drillbook.",
        "",
        "1. Click Edit beside Tab Title, type the tab's title (up to 16 characters) and click Save.",
        "2. Type a section title and click Save Section.",
        "3. Give the lab a title and choose its files with the Browse... buttons:",
        "   - Lab File: the lab document (.doc, .pdf or .txt); a PDF may open at a chosen page;",
        "   - Topology File: the topology made with Topocraft (.top);",
        "   - Loading NWC and Grading NWC: configuration sets (.nwc) with their .rtr files beside them;",
        "   - Lab Graphic: a picture (.bmp, .jpg or .gif).",
        "4. Click Save Lab. Add more labs and sections the same way; Edit Lab changes a lab.",
        "5. Click Save Current Lab Package and choose where the .lab file goes.",
        "",
        "Load Existing Lab Package opens a package again for editing.",
        "Drillbook installs a package with Add Tab, or at its start when the package lies in its data folder.",
    };
    QFont title("Helvetica", 20, QFont::Bold);
    QFont body("Helvetica", 11);
    // Baseline of the next line. The title sits at 80, the second line at 120 and the rest 22
    // apart, so the last of the 16 lines lands at 120 + 14 * 22 = 428. Nothing wraps or starts a
    // new page, so longer text needs both added.
    int y = 80;
    for (int n = 0; n < lines.size(); ++n) {
        painter.setFont(n == 0 ? title : body);
        painter.drawText(60, y, lines[n]);
        y += n == 0 ? 40 : 22;
    }
    return painter.end() ? 0 : 1;
}
