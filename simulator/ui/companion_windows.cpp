/*
 * Prints the main window's picture or saves it as a PDF, shows a PDF manual, draws the program's
 * logo and side band, and fills the About box. The parts mostly stand alone: paint_picture serves
 * both snapshot outputs, and program_logo serves side_picture and the About box. Snapshot and
 * manual failures go back to the caller as result values, and no message is shown for them here.
 * Sizes taken from the forms are in twips: 15 to a pixel on the screen, 1440 to an inch on paper.
 */
#include "simulator/ui/companion_windows.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLinearGradient>
#include <QLabel>
#include <QNetworkInformation>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "simulator/shell/startup.h"
#include "simulator/ui/qt_message_boxes.h"

namespace ui {
namespace {

// The page the picture is stretched to, in twips (1440 per inch).
constexpr int Page_Width_Twips = 15000;
// The two sizes are scaled separately to the device, so the picture is stretched to this shape
// whatever the window's own proportions are.
constexpr int Page_Height_Twips = 11500;

// Draws the picture at the page's top-left corner, 15000 x 11500 twips.
bool paint_picture(QPaintDevice& device, const QPixmap& picture) {
    // Made without a device so that begin() can report a device that cannot be painted on, such as
    // a printer that does not start its job.
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Each axis uses its own resolution. At 150 dots per inch the target is 15000 * 150 / 1440 =
    // 1562 by 11500 * 150 / 1440 = 1197 dots, fractions cut off.
    const double dots_per_twip = device.logicalDpiX() / 1440.0;
    const QRect target(0, 0, static_cast<int>(Page_Width_Twips * dots_per_twip),
                       static_cast<int>(Page_Height_Twips * device.logicalDpiY() / 1440.0));
    painter.drawPixmap(target, picture);
    // Ending the painter finishes the output, so its result is passed on: an error at this point
    // counts as a failed picture too.
    return painter.end();
}

// Twips of the About box's design to pixels.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

}  // namespace

// The window is kept by reference and must outlive the printer object.
Qt_Snapshot_Printer::Qt_Snapshot_Printer(QWidget& window, std::filesystem::path data_folder)
    : window_(window), data_folder_(std::move(data_folder)) {}

// The picture is taken first, then sent to the default printer if there is one; only without a
// printer does it go to a file. A printer that fails gives Printer_Error and does not fall back to
// the PDF.
shell::Snapshot_Result Qt_Snapshot_Printer::Print_Main_Window() {
    using Kind = shell::Snapshot_Result::Kind;
    const QPixmap picture = window_.grab();
    if (picture.isNull()) return {Kind::Invalid_Picture, {}};
    const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
    if (!default_printer.isNull()) {
        QPrinter printer(default_printer, QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        return {paint_picture(printer, picture) ? Kind::Printed : Kind::Printer_Error, {}};
    }
    // The error_code form keeps a failure from throwing. The code is not looked at: if the folder
    // is missing, opening the file below fails and gives Printer_Error.
    std::error_code error;
    std::filesystem::create_directories(data_folder_, error);
    // The name is exact to the second. As the open below refuses a name in use, a second snapshot
    // within the same second returns Printer_Error and leaves the first file as it was.
    const QString name = QStringLiteral("Strovan-snapshot-%1.pdf")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = QString::fromStdString((data_folder_ / name.toStdString()).string());
    QFile file(path);
    // Created owner-only before anything is written; an existing file is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {Kind::Printer_Error, {}};
    // Declared outside the block, because the writer must be gone before the file it writes to is
    // closed or removed.
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageOrientation(QPageLayout::Landscape);
        // Sets the dots per inch that paint_picture reads back from the device to scale its
        // target.
        writer.setResolution(150);
        painted = paint_picture(writer, picture);
    }
    file.close();
    if (!painted) {
        // A half-written PDF is not left in the data folder.
        file.remove();
        return {Kind::Printer_Error, {}};
    }
    return {Kind::Saved_Pdf, path.toStdString()};
}

// The document and the view are children of the window and go with it. If the window is already
// gone, the QPointer is null and the delete does nothing.
Pdf_Manual_Viewer::~Pdf_Manual_Viewer() { delete window_.data(); }

// Loads the file into the one window and shows it only when loading succeeded. error_code is set
// only together with Result::Failed; for Opened and Unsupported it keeps the caller's value.
shell::Manual_Viewer::Result Pdf_Manual_Viewer::Open(const std::string& path, int& error_code) {
    // Built at the first call, or again if the window has been destroyed since; otherwise the same
    // window takes the new file.
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("frmManual"));
        // Closing only hides the window, so the next Open can use it again.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        document_ = new QPdfDocument(window_);
        view_ = new QPdfView(window_);
        view_->setDocument(document_);
        view_->setPageMode(QPdfView::PageMode::MultiPage);
        view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        window_->resize(820, 900);
    }
    const QString file = QString::fromStdString(path);
    // Each error returns before the title is changed or the window shown. Password, security and
    // format errors are Unsupported; the others are Failed, with code 2 for a file not found and 0
    // for the rest.
    switch (document_->load(file)) {
        case QPdfDocument::Error::None: break;
        case QPdfDocument::Error::IncorrectPassword:
        case QPdfDocument::Error::UnsupportedSecurityScheme:
        case QPdfDocument::Error::InvalidFileFormat: return Result::Unsupported;
        case QPdfDocument::Error::FileNotFound: error_code = 2; return Result::Failed;
        case QPdfDocument::Error::DataNotYetAvailable:
        case QPdfDocument::Error::Unknown: error_code = 0; return Result::Failed;
    }
    window_->setWindowTitle(QFileInfo(file).fileName());
    // The window may already be open behind others, where show() alone would change nothing;
    // raising and activating bring it to the front.
    window_->show();
    window_->raise();
    window_->activateWindow();
    return Result::Opened;
}

// Every measure is a fraction of the size, so the drawing scales; shapes are painted from back to
// front, each covering part of the one before.
QPixmap program_logo(QSize size) {
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels; the clear fill also leaves the area outside the rounded
    // corners see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const QColor blue(0x1f, 0x5f, 0xb0), dark(0x20, 0x20, 0x20);
    // A round-edged tile, and on it a router: a flat cylinder with crossing arrows.
    p.setPen(QPen(blue.darker(140), 1));
    p.setBrush(QColor(0xe8, 0xf0, 0xfa));
    // The half-pixel inset centres the one-pixel outline on whole pixels, so it stays sharp and
    // inside the picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), w / 8, h / 8);
    const QRectF body(w * 0.12, h * 0.30, w * 0.76, h * 0.40);
    p.setPen(QPen(dark, 1));
    p.setBrush(blue);
    // The cylinder is built from three shapes over the body's height: the side from 25 to 70
    // percent, the foot ellipse from 45 to 100, and last the lighter top ellipse from 0 to 55,
    // which hides the side's upper edge.
    p.drawRect(QRectF(body.left(), body.top() + body.height() * 0.25, body.width(), body.height() * 0.45));
    p.drawEllipse(QRectF(body.left(), body.top() + body.height() * 0.45, body.width(), body.height() * 0.55));
    p.setBrush(blue.lighter(130));
    p.drawEllipse(QRectF(body.left(), body.top(), body.width(), body.height() * 0.55));
    // The strokes grow with the logo but never get thinner than one pixel: a width of 48 gives 2,
    // a width of 16 gives 1.
    p.setPen(QPen(Qt::white, std::max(1.0, w / 24)));
    const QPointF centre(body.center().x(), body.top() + body.height() * 0.27);
    const double dx = body.width() * 0.28, dy = body.height() * 0.12;
    p.drawLine(centre - QPointF(dx, dy), centre + QPointF(dx, dy));
    p.drawLine(centre - QPointF(dx, -dy), centre + QPointF(dx, -dy));
    return pixmap;
}

// The gradient covers the whole pixmap, so no clearing fill is needed before it.
QPixmap side_picture(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(0x1f, 0x5f, 0xb0));
    band.setColorAt(1, QColor(0x0b, 0x24, 0x4a));
    p.fillRect(pixmap.rect(), band);
    // Leaves at least 8 pixels on either side and stops at 64: a band 60 wide gets a logo of 44,
    // one 107 wide gets 64.
    const int logo = std::min(size.width() - 16, 64);
    p.drawPixmap((size.width() - logo) / 2, 12, program_logo(QSize(logo, logo)));
    // The program's name runs up the band, from its foot.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(std::max(12, size.width() / 3));
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The order matters: the origin moves to the foot of the band first and is then turned a
    // quarter to the left, so text drawn at 0, 0 runs upwards. Half the font's ascent shifts the
    // baseline right of the middle, which roughly centres the letters.
    p.translate(size.width() / 2.0 + QFontMetrics(font).ascent() / 2.0 - 2, size.height() - 16);
    p.rotate(-90);
    p.drawText(0, 0, QString::fromLatin1(shell::Program_Title));
    return pixmap;
}

// Answers false only when a loaded backend reports a state other than Online or Unknown, so Local
// and Site count as not connected. The backend is loaded at the first call; later calls find the
// instance.
bool Is_Internet_Connected() {
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
    QNetworkInformation* information = QNetworkInformation::instance();
    if (!information) return true;
    const QNetworkInformation::Reachability reach = information->reachability();
    return reach == QNetworkInformation::Reachability::Online || reach == QNetworkInformation::Reachability::Unknown;
}

frmAbout::frmAbout(const shell::About_Box_Content& content, codepage::Codepage codepage,
                   platform::ProcessStarter& processes, platform::MessageBoxService& message_boxes, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      processes_(processes),
      message_boxes_(message_boxes) {
    setObjectName(QStringLiteral("frmAbout"));
    // The fixed English texts are CP1252 whatever the run's language.
    const codepage::Codepage fixed = codepage::Codepage::Cp1252;
    // Only a caption that came from the language table is decoded with the run's code page.
    setWindowTitle(window_text(content.Caption, content.Caption_From_Table ? codepage : fixed));
    setFixedSize(6450 / 15, 4500 / 15);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // Set before the labels are made: they inherit it, and the bold title font below starts as a
    // copy of it.
    setFont(QFont(QStringLiteral("Times New Roman"), 9));

    // Places one label by its design rectangle. Its text is decoded as CP1252, so only texts that
    // do not depend on the run's language may go through here.
    auto label = [&](const char* name, const std::string& text, QRect place, bool wrap) {
        auto* shown = new QLabel(window_text(text, fixed), this);
        shown->setObjectName(QString::fromLatin1(name));
        shown->setGeometry(place);
        shown->setWordWrap(wrap);
        shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return shown;
    };
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(twips(120, 300, 720, 675));
    // The program's logo itself: a dialog has no icon of its own to take it from.
    icon->setPixmap(program_logo(icon->size()));
    QLabel* title = label("lblTitle", content.Title, twips(1000, 240, 4095, 585), true);
    // The run of blanks in the title pushed "The ..." onto the second line in the
    // face the box was made for; in any other face it must break there too, or the
    // last word is left alone on a line of its own.
    title->setText(title->text().replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n")));
    QFont title_font = font();
    title_font.setBold(true);
    title->setFont(title_font);
    label("lblVersion", content.Version, twips(3720, 600, 1905, 285), false);
    // Within the box: the layout's 5490 twips would end 40 twips beyond its edge.
    label("lblDescription", content.Description, twips(1000, 960, 6450 - 1000, 465), true);
    label("lblChiefArchitect", content.Chief_Architect, twips(240, 1560, 4305, 225), false);
    label("lblLeadProgrammer", content.Lead_Programmer, twips(240, 1800, 4200, 225), false);
    label("Label1", content.Credit_Line, twips(240, 2040, 4095, 255), false);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twips(240, 2370, 6015, 60));
    // The text ends at 2520 + 1560 = 4080 twips, exactly where the row of buttons begins.
    label("lbldisclosure", content.Disclosure, twips(240, 2520, 6000, 1560), true);

    auto* sys_info = new QPushButton(window_text(content.Sys_Info_Caption, codepage), this);
    sys_info->setObjectName(QStringLiteral("cmdSysInfo"));
    sys_info->setGeometry(twips(2760, 4080, 1380, 390));
    sys_info->setFont(QFont(QString::fromStdString(content.Button_Font), 9));
    auto* ok = new QPushButton(QString::fromStdString(content.Ok_Caption), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips(4320, 4080, 1590, 390));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sys_info, &QPushButton::clicked, this, [this] {
        // PATH is read at each click, and a missing variable becomes an empty string because
        // getenv returns null for it.
        const char* search_path = std::getenv("PATH");
        shell::Start_Sys_Info(search_path ? search_path : "", processes_, message_boxes_);
    });
}

}  // namespace ui
