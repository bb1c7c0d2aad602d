/*
 * Shows the lab windows and passes what happens in them to logic objects that know no widgets. A
 * click, a hover or a lost activation goes to logic_, and the logic reaches back through the view
 * methods a window implements, such as refresh(), show_report() or load_picture(). The logic's
 * layouts are in twips, so sizes are converted on the way in and out. The browser window and the
 * PDF viewer are shared and reached through browser_window() and pdf_viewer(). The grader, lab and
 * browser windows delete themselves when closed, so a pointer kept to one must be able to notice
 * that.
 */
#include "labcatalogue/ui/drillbook_viewers.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "labcatalogue/form1.h"
#include "platform/timer_service.h"

namespace drillbook_ui {

namespace {

constexpr int kTwips = drillbook::Twips_Per_Pixel;
// Integer division: a part of a pixel is dropped.
int px(int twips) { return twips / kTwips; }
QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Red sits in the lowest byte, the reverse of Qt's usual order: 0x0080FF gives red 255, green 128,
// blue 0.
QColor from_bgr(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The button faces are ours: resting, pointer over, pressed.
void paint_face(QPainter& painter, const QRect& area, drillbook::Button_Face face) {
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    const QColor top = face == drillbook::Button_Face::Over ? QColor(0x90, 0xc8, 0xc8)
                       : face == drillbook::Button_Face::Down ? QColor(0x20, 0x50, 0x50)
                                                              : QColor(0x60, 0x90, 0x90);
    shade.setColorAt(0, top);
    // A factor below 100 makes darker() lighten. The pressed face therefore runs from dark to
    // lighter and the other two from light to darker, which makes it look sunk in.
    shade.setColorAt(1, top.darker(face == drillbook::Button_Face::Down ? 80 : 160));
    painter.fillRect(area, shade);
    painter.setPen(face == drillbook::Button_Face::Down ? QColor(0x10, 0x20, 0x20) : QColor(0xe0, 0xf0, 0xf0));
    // drawRect's outline falls one pixel beyond the rectangle's right and bottom, so the area is
    // shrunk by one to keep the border inside.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// Timers of the lab windows' waits.
platform::TimerService& window_timers() {
    // One service for all lab windows, made on first use. It outlives each window whose logic
    // holds a reference to it.
    static platform::QtTimerService timers;
    return timers;
}

// Activation moved away from a shown window.
bool deactivated(QWidget& window, QEvent* event) {
    // The visibility test leaves out activation changes that come while the window is hidden, such
    // as during closing.
    return event->type() == QEvent::ActivationChange && !window.isActiveWindow() && window.isVisible();
}

void bring_forward(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

// ---- image button ----

CMDButton::CMDButton(const QString& name, QWidget* parent) : QWidget(parent), logic_(name.toStdString()) {
    setObjectName(name);
    resize(px(1905), px(330));
    lblCaption_ = new QLabel(this);
    lblCaption_->setAlignment(Qt::AlignCenter);
    lblCaption_->setAttribute(Qt::WA_TranslucentBackground);
    lblCaption_->setCursor(Qt::PointingHandCursor);
    // The label lies on top of the button and receives the mouse itself, so its presses and
    // releases are picked up in eventFilter.
    lblCaption_->installEventFilter(this);
    setAttribute(Qt::WA_Hover);
    // The three logic callbacks do nothing but request a repaint; paintEvent then asks the logic
    // which face to draw.
    logic_.ButtonUp = logic_.ButtonDown = logic_.MouseOver = [this] { update(); };
    apply_properties();
}

// Copies the logic's font, caption, colour and enabled state to the label. The callbacks set in
// the constructor only repaint the face, so a changed property shows on the label only after this
// call, as frmGrademe makes it after setting each caption.
void CMDButton::apply_properties() {
    QFont font(q(logic_.FontName()), logic_.FontSize());
    font.setBold(logic_.Bold());
    font.setItalic(logic_.Italic());
    font.setUnderline(logic_.Underline());
    lblCaption_->setFont(font);
    lblCaption_->setText(q(logic_.Caption()));
    QPalette palette = lblCaption_->palette();
    palette.setColor(QPalette::WindowText, from_bgr(logic_.ForeColor()));
    lblCaption_->setPalette(palette);
    lblCaption_->setEnabled(logic_.Enabled());
    update();
}

void CMDButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    logic_.pointer_inside(true);
}

void CMDButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    logic_.pointer_inside(false);
}

void CMDButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The logic places a caption 300 twips high within the button's size in twips; the result goes
    // back to pixels. The label is as wide as the button, so its centred text follows every
    // resize.
    const auto place = drillbook::CMDButton::caption_place(width() * kTwips, height() * kTwips, 300);
    lblCaption_->setGeometry(px(place.left), px(place.top), width(), px(300));
}

void CMDButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_face(painter, rect(), logic_.face());
}

bool CMDButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblCaption_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const auto button = mouse->button() == Qt::LeftButton    ? drillbook::Mouse_Button::Left
                            : mouse->button() == Qt::RightButton ? drillbook::Mouse_Button::Right
                                                                 : drillbook::Mouse_Button::Middle;
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. The release therefore also tells the logic whether it happened over the label.
        if (event->type() == QEvent::MouseButtonPress) logic_.lblCaption_MouseDown(button);
        else logic_.lblCaption_MouseUp(button, lblCaption_->rect().contains(mouse->position().toPoint()));
        // The event stops here, so the label does not handle it a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- browser window ----

frmBrowser1::frmBrowser1() {
    setWindowFlag(Qt::Tool);
    resize(px(7290), px(7515));
    brwWebBrowser_ = new QTextBrowser(this);
    // A click on a link in the page leads nowhere; the window shows only what Navigate gives it.
    brwWebBrowser_->setOpenLinks(false);
    Command1_ = new QPushButton("Close", this);
    Command1_->resize(px(1215), px(375));
    connect(Command1_, &QPushButton::clicked, this, &QWidget::close);
    // The icon comes from whichever window is active when this one is made; with none active the
    // default stays.
    if (auto* main = QApplication::activeWindow()) setWindowIcon(main->windowIcon());
    setWindowTitle("Web Browser");
    setAttribute(Qt::WA_DeleteOnClose);
    apply_layout();
    if (const QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void frmBrowser1::Navigate(const std::string& path) {
    brwWebBrowser_->clearHistory();
    brwWebBrowser_->setSource(QUrl::fromLocalFile(q(path)));
    // The same file written again must show its new text.
    brwWebBrowser_->reload();
}

void frmBrowser1::apply_layout() {
    // The layout works on the outer size including the frame. Before the window is shown the frame
    // may not be known, so the size is never taken smaller than the client area.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const auto l = drillbook::browser_layout(outer.width() * kTwips, outer.height() * kTwips, 1215);
    Command1_->move(px(l.button_left), px(l.button_top));
    // At least one pixel each way, even when the window is too small for the button and the page.
    brwWebBrowser_->setGeometry(0, 0, std::max(1, px(l.browser_width)), std::max(1, px(l.browser_height)));
}

void frmBrowser1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    apply_layout();
}

frmBrowser1& browser_window() {
    // The window is deleted when closed, and QPointer then turns null by itself, so the next call
    // makes a new window instead of returning a dead one. Callers should ask again each time
    // rather than keep the reference.
    static QPointer<frmBrowser1> window;
    if (!window) window = new frmBrowser1();
    return *window;
}

// ---- grader ----

QPixmap default_grader_picture() {
    QPixmap picture(px(1455), px(5400));
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, picture.height());
    shade.setColorAt(0, QColor(0x00, 0x40, 0x40));
    shade.setColorAt(1, QColor(0x60, 0xa0, 0xa0));
    painter.fillRect(picture.rect(), shade);
    painter.setPen(Qt::white);
    painter.setFont(QFont("Times New Roman", 14, QFont::Bold));
    // The origin moves to the picture's middle and the axes turn a quarter to the left, so the
    // text reads from bottom to top. The text rectangle is therefore as long as the picture is
    // high.
    painter.translate(picture.width() / 2 + 8, picture.height() / 2);
    painter.rotate(-90);
    painter.drawText(QRect(-picture.height() / 2, -20, picture.height(), 40), Qt::AlignCenter, "Grade My Lab");
    return picture;
}

frmGrademe::frmGrademe(const std::string& main_caption, const QIcon& icon, const std::string& graphic) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(icon);
    setAttribute(Qt::WA_DeleteOnClose);
    Image3_ = new QLabel(this);
    Image3_->setScaledContents(false);
    QPixmap picture;
    // An empty name and a file that cannot be loaded both end in the drawn picture, so the label
    // and the size reckoning below have a picture to work with.
    if (graphic.empty() || !picture.load(q(graphic))) picture = default_grader_picture();
    Image3_->setPixmap(picture);
    Image3_->resize(picture.size());

    auto* frame = new QFrame(this);
    frame->resize(px(6375), px(5500));
    auto* title = new QLabel(drillbook::Grader_Title_Text, frame);
    title->setGeometry(0, px(160), frame->width(), 24);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(QFont("Times New Roman", 12, QFont::Bold));
    auto* instructions = new QLabel(
        "This function will allow you to grade yourself on all of the labs. Select the lab you are working on "
        "from the list below and press Grade Me. The commands you are still missing appear below; View as HTML "
        "shows them as a web page.",
        frame);
    instructions->setWordWrap(true);
    instructions->setGeometry(px(240), px(600), frame->width() - px(480), px(900));
    ComboBox1_ = new QComboBox(frame);
    ComboBox1_->setGeometry(px(240), px(1560), frame->width() - px(480), px(330));
    auto* grade = new CMDButton("Cmd_Grade_Me", frame);
    grade->logic().Caption("Grade Me");
    grade->apply_properties();
    grade->setGeometry(px(240), px(2000), px(1455), px(375));
    txt_missing_cmds_ = new QPlainTextEdit(frame);
    txt_missing_cmds_->setReadOnly(true);
    txt_missing_cmds_->setGeometry(px(240), px(2480), frame->width() - px(480), px(2300));
    auto* html = new CMDButton("cmd_View_As_Html", frame);
    html->logic().Caption("View as HTML");
    html->apply_properties();
    html->setGeometry(px(240), px(4900), px(1815), px(375));
    auto* close = new CMDButton("cmd_Close", frame);
    close->logic().Caption("Close");
    close->apply_properties();
    close->setGeometry(frame->width() - px(240 + 1455), px(4900), px(1455), px(375));
    grade->logic().Click = [this] { logic_.Cmd_Grade_Me_Click(); };
    html->logic().Click = [this] { logic_.cmd_View_As_Html_Click(); };
    close->logic().Click = [this] { logic_.cmd_Close_Click(); };
    // Only a choice by the user goes to the logic. While refresh() rebuilds the list, the same
    // signal fires for changes the logic already knows.
    connect(ComboBox1_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!refreshing_) logic_.select_row(row);
    });

    // The window is sized from the picture and the frame together, so a branding picture of
    // another size changes the window.
    const auto size = drillbook::grader_size(picture.width() * kTwips, picture.height() * kTwips,
                                             frame->width() * kTwips, frame->height() * kTwips);
    frame->move(px(size.frame_left), px(-80) + 6);
    setFixedSize(px(size.width), px(size.height));
    // This comes after all controls are built, because the logic holds this window as its view and
    // a call to refresh() touches the combo box and the text box.
    logic_.Form_Load(main_caption);
    setWindowTitle(q(logic_.caption()));
    logic_.serve();
    if (const QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void frmGrademe::refresh() {
    // Clearing, filling and selecting each can emit currentIndexChanged. The flag has to stay up
    // through all three, or the logic would take them for choices of the user.
    refreshing_ = true;
    // The entries are rebuilt only when their number differs, so a plain change of selection does
    // not refill the list.
    if (ComboBox1_->count() != static_cast<int>(logic_.rows().size())) {
        ComboBox1_->clear();
        for (const auto& row : logic_.rows()) ComboBox1_->addItem(q(row));
    }
    ComboBox1_->setCurrentIndex(logic_.selected_row());
    refreshing_ = false;
    // An unchanged text is left alone, so a refresh does not scroll the box back to its start or
    // take the focus.
    if (txt_missing_cmds_->toPlainText() != q(logic_.missing_text())) {
        txt_missing_cmds_->setPlainText(q(logic_.missing_text()));
        txt_missing_cmds_->moveCursor(QTextCursor::Start);
        txt_missing_cmds_->setFocus();
    }
}

// close() leads to closeEvent, so an unload asked for by the logic and a close by the user both
// run Form_Unload.
void frmGrademe::unload() { close(); }

void frmGrademe::closeEvent(QCloseEvent* event) {
    logic_.Form_Unload();
    QDialog::closeEvent(event);
}

void frmGrademe::show_report(const std::string& file) {
    frmBrowser1& browser = browser_window();
    // The report is loaded before the window comes forward, so a browser still open from earlier
    // does not appear with its old page.
    browser.Navigate(file);
    bring_forward(browser);
}

void frmGrademe::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (deactivated(*this, event)) logic_.Form_Deactivate();
}

// ---- lab window ----

frmBookLabs::frmBookLabs(drillbook::Form1& main, const QIcon& icon, QWidget* owner)
    : QDialog(owner), logic_(*this, main, window_timers()) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon);
    setFixedSize(px(8115), px(6720));
    setAutoFillBackground(true);
    setStyleSheet("QDialog { background: white; }");
    Image1_ = new QLabel(this);
    Image1_->setGeometry(0, 0, px(1455), px(6735));
    Image1_->setScaledContents(true);
    // The load comes after Image1_ exists, since load_picture writes to it, and before the labels,
    // which read the section, lab name and description once and are not updated later.
    logic_.Form_Load();
    setWindowTitle(q(logic_.caption()));
    // All four texts share one column beside the picture and differ only in top, height and font.
    auto label = [this](const std::string& text, int top, int height, const QFont& font) {
        auto* l = new QLabel(q(text), this);
        l->setGeometry(px(1680), px(top), px(6255), px(height));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(font);
        return l;
    };
    label(logic_.section(), 120, 735, QFont("MS Sans Serif", 13));
    QFont bold("MS Sans Serif", 13, QFont::Bold);
    label(logic_.lab_name(), 1080, 735, bold)->setStyleSheet("color: #0000c0;");
    label(logic_.description(), 2520, 1335, QFont("Times New Roman", 9));
    label(drillbook::Lab_Instructions, 4080, 1455, font());
    struct Button_Look {
        const char* name;
        const char* caption;
        int left;
        const char* face;
    };
    const Button_Look buttons[] = {{"Command2", "Cancel", 1800, "#c0c0ff"},
                            {"Command3", "View Lab", 5280, "#ffffff"},
                            {"Command1", "Load Lab", 6720, "#ffffff"}};
    for (const auto& look : buttons) {
        auto* b = new QPushButton(look.caption, this);
        b->setObjectName(look.name);
        b->setGeometry(px(look.left), px(6240), px(1215), px(375));
        b->setStyleSheet(QString("color: red; background: %1;").arg(look.face));
    }
    // The buttons are found by the object names given in the table above. A name changed there
    // must be changed here too, or findChild returns null and the click stays unconnected.
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] { logic_.Command1_Click(); });
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, [this] { logic_.Command2_Click(); });
    connect(findChild<QPushButton*>("Command3"), &QPushButton::clicked, this, [this] { logic_.Command3_Click(); });
    // Centred over the owner; without one the placing is left to the system.
    if (owner) move(owner->geometry().center() - rect().center());
}

bool frmBookLabs::load_picture(const std::string& file) {
    QPixmap picture;
    // On failure the label keeps the picture it had, and the logic learns of it from the result.
    if (!picture.load(q(file))) return false;
    Image1_->setPixmap(picture);
    return true;
}

void frmBookLabs::unload() { close(); }

// Pending events run inside the caller's step, so a click or even a close can be handled before
// this returns.
void frmBookLabs::process_events() { QCoreApplication::processEvents(); }

// Both uses of the viewer in this window go through here, so it is always asked for with
// Drillbook's own settings.
frmDocPreview& pdf_viewer() { return pdfviewer_ui::pdf_viewer(pdfviewer::drillbook_pdf_viewer()); }

drillbook::Pdf_Viewer* frmBookLabs::show_pdf_viewer() {
    frmDocPreview& viewer = pdf_viewer();
    // Also brings the viewer back from a minimised or maximised state.
    viewer.showNormal();
    // The pointer leads into the viewer window, which keeps ownership; it must not be used after
    // that window is gone.
    return &viewer.logic();
}

void frmBookLabs::focus_pdf_viewer() { bring_forward(pdf_viewer()); }

void frmBookLabs::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (deactivated(*this, event)) logic_.Form_Deactivate();
}

}  // namespace drillbook_ui
