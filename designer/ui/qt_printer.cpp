#include "designer/ui/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/message_box.h"

namespace designer {

namespace {

QColor from_vb(int32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The four pictures of the page, drawn as in a 720-twip square stretched to the box.
void draw_picture(QPainter& painter, const std::string& kind, QRectF box) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 720.0, box.height() / 720.0);
    painter.setPen(QPen(Qt::black, 12));
    const QRectF inner = QRectF(0, 0, 720, 720).adjusted(60, 60, -60, -60);
    if (kind == "router") {
        painter.setBrush(QColor(0x2f, 0x6f, 0xb5));
        painter.drawEllipse(inner.adjusted(0, 120, 0, -120));
        painter.setPen(QPen(Qt::white, 24));
        const QPointF c = inner.center();
        painter.drawLine(c + QPointF(-200, 0), c + QPointF(200, 0));
        painter.drawLine(c + QPointF(0, -90), c + QPointF(0, 90));
    } else if (kind == "switch") {
        painter.setBrush(QColor(0x3a, 0x8f, 0x5a));
        painter.drawRect(inner.adjusted(0, 180, 0, -180));
        painter.setPen(QPen(Qt::white, 24));
        for (int i = 0; i < 4; ++i) {
            const double x = inner.left() + 90 + i * 120;
            painter.drawLine(QPointF(x, inner.center().y() - 60), QPointF(x + 60, inner.center().y() + 60));
        }
    } else if (kind == "pc") {
        painter.setBrush(QColor(0xdd, 0xdd, 0xdd));
        painter.drawRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.65));
        painter.drawRect(QRectF(inner.left() + inner.width() * 0.3, inner.bottom() - 90, inner.width() * 0.4, 90));
    } else {
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill);  // the overlapping puffs make one outline
        cloud.addEllipse(QRectF(inner.left(), inner.top() + 180, 300, 260));
        cloud.addEllipse(QRectF(inner.left() + 150, inner.top() + 80, 320, 300));
        cloud.addEllipse(QRectF(inner.left() + 300, inner.top() + 180, 300, 260));
        painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
        painter.drawPath(cloud.simplified());
    }
    painter.restore();
}

// The fallback file, or when it exists already "<name> 2.pdf", "<name> 3.pdf", ...:
// an earlier printout is never overwritten.
QString unused_pdf_name(const QString& wanted) {
    const QFileInfo file(wanted);
    if (!file.exists()) return wanted;
    const QString stem = file.path() + QLatin1Char('/') + file.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 %2.pdf").arg(stem).arg(n);
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

}  // namespace

Qt_Printer_Service::Qt_Printer_Service(QWidget* owner, QString pdf_fallback)
    : owner_(owner), pdf_fallback_(std::move(pdf_fallback)) {}

Qt_Printer_Service::~Qt_Printer_Service() = default;

std::optional<Print_Choice> Qt_Printer_Service::choose(const std::string& title) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_file_.clear();
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        pdf_file_ = unused_pdf_name(pdf_fallback_);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdf_file_);
    }
    QPrintDialog dialog(printer_.get(), owner_);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    Print_Choice choice;
    choice.Orientation = printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    choice.Copies = std::max(1, printer_->copyCount());
    // With no printer to pick, accepting the dialog puts back a native printer of
    // no name, which cannot be opened: the file stays the output.
    if (!pdf_file_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdf_file_);
    }
    return choice;
}

double Qt_Printer_Service::text_width(const std::string& text, const std::string& font, double size, bool bold) {
    QFont f(QString::fromStdString(font));
    f.setPointSizeF(size);
    f.setBold(bold);
    // Points to twips: 20 twips a point at the metrics' 72 dpi.
    QFontMetricsF metrics(f);
    return metrics.horizontalAdvance(QString::fromLocal8Bit(text.c_str())) * 1440.0 / 96.0;
}

bool Qt_Printer_Service::print(int orientation, const std::vector<Print_Op>& ops) {
    if (!printer_) return false;
    printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Every copy is drawn as a page of its own.
    printer_->setCopyCount(1);
    const bool done = render(*printer_, ops);
    printer_.reset();
    // A file instead of a printer: the user must learn where it went.
    if (done && !pdf_file_.isEmpty())
        platform::message_boxes().show("With no printer installed, the topology was written to " +
                                           QDir::toNativeSeparators(pdf_file_).toStdString(),
                                       "Print Topology", platform::MessageIcon::Information,
                                       platform::MessageButtons::Ok);
    return done;
}

bool Qt_Printer_Service::render(QPrinter& printer, const std::vector<Print_Op>& ops) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // One unit is one twip, from the printable area's top left.
    const double scale = printer.resolution() / 1440.0;
    painter.scale(scale, scale);
    for (std::size_t next = 0; next < ops.size();) {
        next = paint_page(painter, printer, ops, next);
        if (next < ops.size()) {
            if (!printer.newPage()) return false;
            ++next;
        }
    }
    return painter.end();
}

std::size_t Qt_Printer_Service::paint_page(QPainter& painter, QPaintDevice& device, const std::vector<Print_Op>& ops,
                                           std::size_t from) {
    const double scale = device.logicalDpiX() / 1440.0;
    for (std::size_t i = from; i < ops.size(); ++i) {
        const Print_Op& op = ops[i];
        switch (op.What) {
            case Print_Op::Kind::Text: {
                // A point is 20 twips. The device turns points into its own dots and the
                // painter's twips scale shrinks those again: the size is set in twips.
                QFont font(QString::fromStdString(op.Font));
                font.setPointSizeF(op.Size / scale);
                font.setUnderline(op.Underline);
                painter.setFont(font);
                painter.setPen(Qt::black);
                QFontMetricsF metrics(font, &device);
                painter.drawText(QPointF(op.X, op.Y + metrics.ascent()), QString::fromLocal8Bit(op.Text.c_str()));
                break;
            }
            case Print_Op::Kind::Line:
                painter.setPen(QPen(from_vb(op.Color), op.Line_Width * 2 / scale));
                painter.drawLine(QPointF(op.X, op.Y), QPointF(op.X2, op.Y2));
                break;
            case Print_Op::Kind::Picture:
                draw_picture(painter, op.Text, QRectF(op.X, op.Y, op.Width, op.Height));
                break;
            case Print_Op::Kind::New_Page:
                return i;
        }
    }
    return ops.size();
}

}  // namespace designer
