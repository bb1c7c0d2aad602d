/*
 * Builds the updater's wizard and its about box from fixed twip positions and steers the update
 * run behind them. The constructor creates the widgets of all pages at once and hides those after
 * the first; start_next and available_next then go forward by hiding one set and showing the next.
 * start_next fetches and reads the lists into lists_, and its Listed_Products carry the user's
 * choice from the grid to the download. While it runs, the update code reports through View, which
 * writes into the window's widgets and keeps events flowing. An Update_Failure caught on any of
 * these steps ends in fail().
 */
#include "updater/ui/updater_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cstdlib>
#include <utility>

#include "platform/message_box.h"

namespace updater_ui {
namespace {

// Twips to pixels at the desktop's 15 twips per pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

// Returns the widget with its own type, so that creating, placing and storing it fit into one
// expression. The parent given to the constructor owns it.
template <class W>
W* place(W* widget, QRect where) {
    widget->setGeometry(where);
    return widget;
}

QLabel* label(QWidget* parent, const char* text, QRect where, bool bold = false, bool right = false) {
    auto* item = place(new QLabel(text, parent), where);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    // The form's labels draw their text from the top, never centred in their height
    // (a centred intro slid its last line under the grid).
    item->setAlignment(right ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    return item;
}

// The updater's mark: a download arrow into a tray, on the suite's blue.
QPixmap updater_mark(QSize size) {
    QPixmap picture(size);
    // A new pixmap's content is undefined; without this the corners outside the rounded square
    // would show garbage.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // All points are fractions of the size, so one drawing serves the 32 pixel window icon and the
    // 96 pixel picture. At 96 the arrow's tip lies at y 67.2 and the tray begins at 72.96.
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0xb0));
    p.drawRoundedRect(QRectF(0, 0, w, h), w / 6, h / 6);
    p.setBrush(Qt::white);
    QPolygonF arrow;
    arrow << QPointF(w * 0.42, h * 0.15) << QPointF(w * 0.58, h * 0.15) << QPointF(w * 0.58, h * 0.45)
          << QPointF(w * 0.75, h * 0.45) << QPointF(w * 0.5, h * 0.7) << QPointF(w * 0.25, h * 0.45)
          << QPointF(w * 0.42, h * 0.45);
    p.drawPolygon(arrow);
    p.drawRect(QRectF(w * 0.18, h * 0.76, w * 0.64, h * 0.08));
    return picture;
}

// The wizard's banner: the mark and the program's title on a blue band.
QPixmap banner_picture(QSize size) {
    QPixmap picture(size);
    QPainter p(&picture);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0x0b, 0x24, 0x4a));
    band.setColorAt(1, QColor(0x1f, 0x5f, 0xb0));
    p.fillRect(picture.rect(), band);
    // The wizard's banner is 353 by 73 pixels, so the mark is 57 high with 8 pixels around it. The
    // title then starts at 77 and is 268 wide, ending 8 pixels before the right edge.
    const int mark = size.height() - 16;
    p.drawPixmap(8, 8, updater_mark(QSize(mark, mark)));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(mark + 20, 0, size.width() - mark - 28, size.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(updater::kTitle));
    return picture;
}

// An etched line: grey, with a white one beside it (below or to the right).
void etched_line(QWidget* parent, QRect grey, QRect white) {
    for (auto [place, colour] : {std::pair{grey, QColor(0x80, 0x80, 0x80)}, std::pair{white, QColor(Qt::white)}}) {
        auto* line = new QWidget(parent);
        line->setObjectName(QStringLiteral("Line1"));
        line->setGeometry(place);
        // A plain widget paints its palette's window colour only with this on; otherwise the line
        // would not show.
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
    }
}

// The grid has no check boxes of its own: its first column shows one of these characters as text,
// while the selected flag in Listed_Products holds the choice.
constexpr char kTick[] = "\u2611";
constexpr char kUntick[] = "\u2610";

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString("About ") + updater::kTitle);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The wizard's icon.
    if (parent) setWindowIcon(parent->windowIcon());
    setStyleSheet("QDialog { background: white; }");
    // Fitted to the content: as high as the picture, as wide as the horizontal line.
    setFixedSize(7620 / 15, 3315 / 15);
    auto* picIcon = place(new QLabel(this), twips(0, 0, 1935, 3315));
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(updater_mark(QSize(96, 96)));
    // The etched vertical line right of the picture and the horizontal one above the notice.
    etched_line(this, twips(1945, 0, 15, 3315), twips(1935 + 15, 0, 15, 3315));
    // In whole pixels the grey line is row 163 and the white one rows 164 and 165, so they touch
    // without covering each other.
    etched_line(this, twips(1950, 2445, 5670, 15), twips(1950, 2460, 5670, 30));
    QFont text_font(QStringLiteral("Times New Roman"));
    text_font.setPointSizeF(9.75);
    // Each label 120 twips below the one above it, 100 twips right of the vertical line.
    const int left = 1945 + 100;
    lblTitle = label(this, updater::kTitle, twips(left, 120, 3885, 480));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setStyleSheet("color: darkblue; font-family: 'Times New Roman'; font-size: 15.75pt;");
    lblVersion = label(this, "", twips(left, 120 + 480 + 120, 3885, 225));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setText(QString("Version %1.%2 Build %3")
                            .arg(UPDATES_VERSION_MAJOR)
                            .arg(UPDATES_VERSION_MINOR)
                            .arg(UPDATES_VERSION_PATCH));
    auto* description = label(this, "Downloads and installs updates of the Tesselt suite.",
                              twips(left, 120 + 480 + 120 + 225 + 120, 5535, 1170));
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    auto* disclaimer =
        label(this, "Updates are installed only when the maker's signature checks.", twips(left, 2460 + 120, 5535, 705));
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    // lblTitle is left out because its font comes from its style sheet, which takes precedence
    // over setFont.
    for (QLabel* text : {lblVersion, description, disclaimer}) text->setFont(text_font);
    QFont button_font(QStringLiteral("Times New Roman"));
    button_font.setPointSizeF(8.25);
    cmdOK = place(new QPushButton("OK", this), twips(6240, 120, 1260, 345));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdSysInfo = place(new QPushButton("&System Info...", this), twips(6225, 555, 1245, 345));
    // Keeps this button from becoming the default when it gets the focus, so OK stays the dialog's
    // default.
    cmdSysInfo->setAutoDefault(false);
    for (QPushButton* button : {cmdOK, cmdSysInfo}) button->setFont(button_font);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [] {
        platform::message_boxes().show("System Information Is Unavailable At This Time", updater::kTitle,
                                       platform::MessageIcon::None, platform::MessageButtons::Ok);
    });
}

// Carries the run's reports into the window's widgets. The window owns the View and the View
// refers back to it, so it must not be used after the window is gone. Since the methods touch
// widgets, they have to be called on the GUI thread.
class frm_available::View : public updater::Run_View {
public:
    explicit View(frm_available& window) : window_(window) {}
    void file_name(const std::string& text) override { window_.lbl_filename->setText(QString::fromStdString(text)); }
    void percent(const std::string& text) override { window_.lbl_PercentValue->setText(QString::fromStdString(text)); }
    // The bar's range is 0 to 100; QProgressBar ignores a value outside it and keeps the last one.
    void progress(int value) override { window_.ProgressBar1->setValue(value); }
    void rate(const std::string& text) override { window_.lbl_dlRateValue->setText(QString::fromStdString(text)); }
    void hide_rate() override {
        window_.lbl_dlRate->hide();
        window_.lbl_dlRateValue->hide();
    }
    void frame_caption(const std::string& text) override { window_.fra_download->setTitle(QString::fromStdString(text)); }
    void connecting(const std::string& text) override { window_.lbl_connecting->setText(QString::fromStdString(text)); }
    // Lets clicks and a close of the window through in the middle of a download, which is why
    // closeEvent has to look at running_.
    void pump() override { QApplication::processEvents(); }

private:
    frm_available& window_;
};

frm_available::frm_available(const std::string& app_folder, updater::Http_Client& client,
                             platform::TimerService& timers)
    : view_(std::make_unique<View>(*this)), lists_(app_folder) {
    // The context holds plain pointers: client and timers belong to the caller and must outlive
    // the window. The View already exists here but the widgets do not, so nothing may report
    // through it before the constructor is done.
    context_.app_folder = app_folder;
    context_.client = &client;
    context_.timers = &timers;
    context_.view = view_.get();
    context_.public_key = updater::public_key_setting();
    setWindowTitle(updater::kTitle);
    setWindowIcon(QIcon(updater_mark(QSize(32, 32))));
    setFixedSize(5295 / 15, 5745 / 15);
    auto* menu = new QMenuBar(this);
    menu->addMenu("&Help")->addAction("&About", this, [this] {
        // Each call makes a new box that does not block the wizard. WA_DeleteOnClose frees it;
        // without that, closed boxes would pile up until the window itself goes.
        auto* about = new frmAbout(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->show();
    });
    // The pages hang on body, which starts below the menu bar, so their positions count from
    // there. setFixedHeight further down adds the menu's height to the window, or the buttons at
    // the bottom would be cut off.
    auto* body = place(new QWidget(this), QRect(0, menu->sizeHint().height(), width(), height()));
    auto* banner = place(new QLabel(body), twips(0, 0, 5295, 1095));
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setPixmap(banner_picture(banner->size()));

    // fra_start, fra_connecting and fra_download lie on the same rectangle, so only one of them
    // may be visible at a time.
    fra_start = place(new QGroupBox("Internet Options", body), twips(120, 1200, 5055, 3975));
    label(fra_start, "Proxy", twips(240, 960, 735, 255), false, true);
    cmb_proxy = place(new QComboBox(fra_start), twips(1200, 960, 3375, 315));
    // The order matters: the index of the entry, not its text, goes to proxy_fields and
    // proxy_settings.
    cmb_proxy->addItems({"None", "Normal", "SOCKS4", "SOCKS5"});
    label(fra_start, "Proxy IP", twips(240, 1560, 735, 255), false, true);
    txt_proxyip = place(new QLineEdit(fra_start), twips(1200, 1560, 1815, 285));
    label(fra_start, "Port", twips(3240, 1560, 495, 255));
    txt_proxyport = place(new QLineEdit(fra_start), twips(3720, 1560, 855, 285));
    label(fra_start, "Username", twips(120, 2160, 855, 255), false, true);
    txt_username = place(new QLineEdit(fra_start), twips(1200, 2160, 3375, 285));
    label(fra_start, "Password", twips(120, 2760, 855, 255), false, true);
    txt_password = place(new QLineEdit(fra_start), twips(1200, 2760, 3375, 285));
    txt_password->setEchoMode(QLineEdit::Password);
    connect(cmb_proxy, &QComboBox::activated, this, &frm_available::choose_proxy);

    fra_connecting = place(new QGroupBox("Retrieving Updates", body), twips(120, 1200, 5055, 3975));
    lbl_connecting = label(fra_connecting, "", twips(1320, 1440, 2295, 735));
    lbl_connecting->setWordWrap(true);

    lbl_selectupdates = label(body,
                              "The Tesselt Updates utility has found the following product upgrades are available.  "
                              "You can unselect any updates that you do not wish to download at this time.  "
                              "Otherwise, click Next to begin downloading all selected updates now.",
                              twips(120, 1200, 5055, 1215));
    lbl_selectupdates->setWordWrap(true);
    MSFlexGrid1 = place(new QTableWidget(0, 6, body), twips(120, 2040, 5055, 1815));
    MSFlexGrid1->setHorizontalHeaderLabels({"", "Name", "Version", "Size", "Date", ""});
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setColumnWidth(0, 235 / 15 + 8);
    // Every column as wide as its heading and cells, the name column taking what is
    // left and the empty last one nothing: fixed widths pushed the date out of sight.
    QHeaderView* columns = MSFlexGrid1->horizontalHeader();
    columns->setMinimumSectionSize(0);
    for (int c : {0, 2, 3, 4}) columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(1, QHeaderView::Stretch);
    // Fixed keeps the user from dragging the empty column open.
    columns->setSectionResizeMode(5, QHeaderView::Fixed);
    MSFlexGrid1->setColumnWidth(5, 0);
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &frm_available::grid_click);

    fra_dlspeed = place(new QGroupBox("Download Information", body), twips(120, 3960, 5055, 1215));
    opt_56k = place(new QRadioButton("56K", fra_dlspeed), twips(240, 240, 735, 255));
    opt_cable = place(new QRadioButton("Cable/DSL", fra_dlspeed), twips(1920, 240, 1095, 255));
    opt_t1 = place(new QRadioButton("T1/LAN", fra_dlspeed), twips(3840, 240, 1095, 255));
    opt_56k->setChecked(true);
    // The numbers are indexes into updater::kSpeeds and must follow its order.
    connect(opt_56k, &QRadioButton::clicked, this, [this] { choose_speed(0); });
    connect(opt_cable, &QRadioButton::clicked, this, [this] { choose_speed(1); });
    connect(opt_t1, &QRadioButton::clicked, this, [this] { choose_speed(2); });
    label(fra_dlspeed, "Total Download Size:", twips(600, 600, 2055, 255), true);
    lbl_totdlsizebytes = label(fra_dlspeed, "0", twips(2760, 600, 1575, 255), false, true);
    label(fra_dlspeed, "KB", twips(4440, 600, 375, 255));
    label(fra_dlspeed, "Estimated Download Time:", twips(600, 840, 2295, 255), true);
    lbl_totdltime = label(fra_dlspeed, "0", twips(3120, 840, 1215, 255), false, true);
    lbl_SecOrMin = label(fra_dlspeed, "Sec", twips(4440, 840, 495, 255));

    fra_download = place(new QGroupBox("Download Status", body), twips(120, 1200, 5055, 3975));
    ProgressBar1 = place(new QProgressBar(fra_download), twips(840, 1200, 3255, 255));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    label(fra_download, "Current File:", twips(960, 1920, 1455, 255), true);
    lbl_filename = label(fra_download, "", twips(3000, 1920, 1455, 255));
    label(fra_download, "Percent Progress:", twips(960, 2280, 1695, 255), true);
    lbl_PercentValue = label(fra_download, "0%", twips(3000, 2280, 1215, 255));
    lbl_dlRate = label(fra_download, "Download Rate:", twips(960, 2640, 1455, 255), true);
    lbl_dlRateValue = label(fra_download, "0 KB/Sec", twips(3000, 2640, 1335, 255));

    // The three buttons share one spot; each step hides the one it is done with and shows the
    // next.
    cmd_startnext = place(new QPushButton("Next >>", body), twips(3840, 5280, 1335, 375));
    cmd_availableNext = place(new QPushButton("Next >>", body), twips(3840, 5280, 1335, 375));
    cmd_finish = place(new QPushButton("Exit", body), twips(3840, 5280, 1335, 375));
    connect(cmd_startnext, &QPushButton::clicked, this, &frm_available::start_next);
    connect(cmd_availableNext, &QPushButton::clicked, this, &frm_available::available_next);
    connect(cmd_finish, &QPushButton::clicked, this, &QWidget::close);
    setFixedHeight(height() + menu->sizeHint().height());

    // activated reports only the user's choices, so the boxes get their first state by hand, for
    // index 0, "None".
    choose_proxy(0);
    fra_connecting->hide();
    fra_download->hide();
    lbl_selectupdates->hide();
    MSFlexGrid1->hide();
    fra_dlspeed->hide();
    fra_dlspeed->setEnabled(false);
    cmd_availableNext->hide();
    cmd_availableNext->setEnabled(false);
    cmd_finish->hide();
    cmd_finish->setEnabled(false);
    cmd_startnext->setDefault(true);
}

// Defined here, where View is a complete type, because destroying view_ needs its full definition.
frm_available::~frm_available() = default;

void frm_available::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing ends the program at once, also in the middle of a run: what was
    // written stays, nothing is undone.
    if (running_) std::_Exit(0);
    // Waiting for the list: the wait ends and the program with it.
    context_.client->cancel();
    // When no transfer is being waited for, the cancel above has nothing to end and closing comes
    // down to this quit.
    QApplication::quit();
}

void frm_available::fail(const std::string& message) {
    updater::raise_update_error(message, context_.manual_url);
}

void frm_available::choose_proxy(int index) {
    updater::Proxy_Fields fields;
    // A refused index shows the message and leaves the four boxes as they were. An accepted one
    // fills in which of them this kind of proxy uses; address and port go together under one flag.
    if (!updater::proxy_fields(index, fields)) {
        platform::message_boxes().show("Invalid Selection", updater::kTitle, platform::MessageIcon::Warning,
                                       platform::MessageButtons::Ok);
        return;
    }
    auto set = [](QLineEdit* box, bool on) {
        box->setEnabled(on);
        // The empty style sheet takes the white background away again, so a box that is off gets
        // back the style's own disabled look.
        box->setStyleSheet(on ? "background: white;" : "");
    };
    set(txt_proxyip, fields.address);
    set(txt_proxyport, fields.address);
    set(txt_username, fields.user);
    set(txt_password, fields.password);
}

void frm_available::show_estimate() {
    lbl_totdlsizebytes->setText(QString::number(total_kb_));
    // The time and its unit come from one result and must be shown together, since the number
    // means nothing under the other unit. Whoever changes total_kb_ or rate_kb_ has to call this
    // method again.
    const auto shown = updater::estimate(total_kb_, rate_kb_);
    lbl_totdltime->setText(QString::fromStdString(shown.time));
    lbl_SecOrMin->setText(QString::fromStdString(shown.unit));
}

void frm_available::choose_speed(int option) {
    // option is not checked here; the three radio buttons pass 0, 1 and 2.
    rate_kb_ = updater::kSpeeds[option];
    show_estimate();
}

void frm_available::fill_grid() {
    // Row r of the grid stands for entry r of the list. grid_click uses the clicked row as an
    // index into Listed_Products, so both must keep the same order and the grid must not be
    // sorted.
    const auto rows = lists_.rows();
    MSFlexGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<size_t>(r)];
        const std::string texts[] = {kTick, row.name, row.version, row.size, row.date};
        // Only the first five columns get items; the sixth stays empty. The table takes ownership
        // of each item.
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(texts[c]));
            if (c == 0) item->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(r, c, item);
        }
    }
}

void frm_available::start_next() {
    fra_start->hide();
    fra_start->setEnabled(false);
    fra_connecting->show();
    // Window events run while the list is awaited, so the button has to be out of reach before
    // that, or a second click would enter this method again.
    cmd_startnext->hide();
    cmd_startnext->setEnabled(false);
    try {
        const int index = cmb_proxy->currentIndex();
        // Must come before get_updates_ini, so that its requests already go the way the user
        // chose.
        context_.client->set_proxy(updater::proxy_settings(index, txt_proxyip->text().toStdString(),
                                                           txt_proxyport->text().toStdString(),
                                                           txt_username->text().toStdString(),
                                                           txt_password->text().toStdString()));
        // An exception thrown here skips everything below, so the page with the grid appears only
        // after the fetch has returned.
        updater::get_updates_ini(context_);
        fra_connecting->hide();
        cmd_availableNext->show();
        cmd_availableNext->setDefault(true);
        lbl_selectupdates->show();
        MSFlexGrid1->show();
        fra_dlspeed->show();
        fra_dlspeed->setEnabled(true);
        opt_56k->setChecked(true);
        // setChecked does not raise clicked, so choose_speed is not called and the rate that
        // belongs to 56K is set directly.
        rate_kb_ = updater::kSpeeds[0];
        lists_.read_lists();
        fill_grid();
        // With nothing to offer, the hidden Exit button takes the place of Next, and the wizard
        // ends on this page.
        if (lists_.Listed_Products.empty()) {
            lbl_selectupdates->setText("There are currently no updates to select.  Click Exit to close the program.");
            platform::message_boxes().show("There are currently no updates available", updater::kTitle,
                                           platform::MessageIcon::Information, platform::MessageButtons::Ok);
            cmd_availableNext->hide();
            cmd_finish->show();
            cmd_finish->setEnabled(true);
            cmd_finish->setDefault(true);
        } else {
            // Next was shown above while still disabled; it can be pressed only now that the lists
            // are read and hold at least one product.
            cmd_availableNext->setEnabled(true);
        }
        // Brings the products in line with the ticks fill_grid has drawn in every row. The result
        // is the starting total that grid_click then carries on from.
        total_kb_ = updater::tick_all(lists_.Listed_Products);
        show_estimate();
    } catch (const updater::Update_Failure& failure) {
        fail(failure.what());
    } catch (const updater::Update_Cancelled&) {
        // The window was closed while the list was on its way.
    }
}

void frm_available::grid_click(int row, int column) {
    if (column != 0) return;
    try {
        // If toggle throws, neither total_kb_ nor the tick on screen has changed.
        total_kb_ = updater::toggle(lists_.Listed_Products, static_cast<size_t>(row), total_kb_);
        // The tick is drawn from the product's flag rather than flipped, so the cell cannot drift
        // away from what will be downloaded.
        MSFlexGrid1->item(row, 0)->setText(lists_.Listed_Products[static_cast<size_t>(row)].selected ? kTick : kUntick);
        show_estimate();
    } catch (const updater::Update_Failure& failure) {
        fail(failure.what());
    }
}

void frm_available::available_next() {
    MSFlexGrid1->hide();
    lbl_selectupdates->hide();
    fra_dlspeed->setEnabled(false);
    fra_dlspeed->hide();
    cmd_availableNext->hide();
    cmd_availableNext->setEnabled(false);
    // Exit appears now but is still disabled from the constructor, so during the download it
    // cannot be pressed; the window's own close button still works and goes through closeEvent.
    cmd_finish->show();
    fra_download->show();
    if (lists_.Listed_Products.empty()) return;
    // Spans the download, in which View::pump lets a close through. closeEvent then ends the
    // process at once instead of destroying a window the run is still using.
    running_ = true;
    try {
        updater::download_updates(context_, lists_);
    } catch (const updater::Update_Failure& failure) {
        fail(failure.what());
    }
    // Reached after a finished download and after a caught failure alike, so closing becomes an
    // ordinary quit again and Exit can be pressed in both cases.
    running_ = false;
    cmd_finish->setEnabled(true);
    cmd_finish->setDefault(true);
}

}  // namespace updater_ui
