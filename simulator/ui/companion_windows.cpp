#include "simulator/ui/companion_windows.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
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
#include <QVBoxLayout>
#include <cstdlib>

#include "simulator/ui/qt_message_boxes.h"

namespace ui {
namespace {

// The page the picture is stretched to, in twips (1440 per inch).
constexpr int Page_Width_Twips = 15000;
constexpr int Page_Height_Twips = 11500;

// Draws the picture at the page's top-left corner, 15000 x 11500 twips.
bool paint_picture(QPaintDevice& device, const QPixmap& picture) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dots_per_twip = device.logicalDpiX() / 1440.0;
    const QRect target(0, 0, static_cast<int>(Page_Width_Twips * dots_per_twip),
                       static_cast<int>(Page_Height_Twips * device.logicalDpiY() / 1440.0));
    painter.drawPixmap(target, picture);
    return painter.end();
}

// Twips of the About box's design to pixels.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

}  // namespace

Qt_Snapshot_Printer::Qt_Snapshot_Printer(QWidget& window, std::filesystem::path data_folder)
    : window_(window), data_folder_(std::move(data_folder)) {}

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
    std::error_code error;
    std::filesystem::create_directories(data_folder_, error);
    const QString name = QStringLiteral("Strovan-snapshot-%1.pdf")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = QString::fromStdString((data_folder_ / name.toStdString()).string());
    QFile file(path);
    // Created owner-only before anything is written; an existing file is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {Kind::Printer_Error, {}};
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(150);
        painted = paint_picture(writer, picture);
    }
    file.close();
    if (!painted) {
        file.remove();
        return {Kind::Printer_Error, {}};
    }
    return {Kind::Saved_Pdf, path.toStdString()};
}

Pdf_Manual_Viewer::~Pdf_Manual_Viewer() { delete window_.data(); }

shell::Manual_Viewer::Result Pdf_Manual_Viewer::Open(const std::string& path, int& error_code) {
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("frmManual"));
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
    window_->show();
    window_->raise();
    window_->activateWindow();
    return Result::Opened;
}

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
    setWindowTitle(window_text(content.Caption, content.Caption_From_Table ? codepage : fixed));
    setFixedSize(6450 / 15, 4500 / 15);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setFont(QFont(QStringLiteral("Times New Roman"), 9));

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
    icon->setPixmap(windowIcon().pixmap(icon->size()));
    QLabel* title = label("lblTitle", content.Title, twips(1000, 240, 4095, 585), true);
    QFont title_font = font();
    title_font.setBold(true);
    title->setFont(title_font);
    label("lblVersion", content.Version, twips(3720, 600, 1905, 285), false);
    label("lblDescription", content.Description, twips(1000, 960, 5490, 465), true);
    label("lblChiefArchitect", content.Chief_Architect, twips(240, 1560, 4305, 225), false);
    label("lblLeadProgrammer", content.Lead_Programmer, twips(240, 1800, 4200, 225), false);
    label("Label1", content.Credit_Line, twips(240, 2040, 4095, 255), false);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twips(240, 2370, 6015, 60));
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
        const char* search_path = std::getenv("PATH");
        shell::Start_Sys_Info(search_path ? search_path : "", processes_, message_boxes_);
    });
}

}  // namespace ui
