/*
 * Draws the two windows of a system check and carries clicks back to it. Rigcheck_Windows owns
 * both windows and the System_Check: the check calls it as its view to show, lay out and draw,
 * while the buttons and the close box call the check's handlers. Layout positions arrive in twips
 * and become pixels just before they reach a widget. The windows are built before the check, so
 * their constructors must not touch it.
 */
#include "checker/ui/rigcheck_windows.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/ui/headless.h"

namespace checker_ui {
namespace {

constexpr int mark_size = 24;  // pixels
constexpr int logo_size = 48;

QFont window_font() {
    QFont font(QStringLiteral("Times New Roman"));
    // 9.75 points is 13 pixels at 96 dpi (9.75 * 96 / 72); setPointSize would take whole points
    // only.
    font.setPointSizeF(9.75);
    return font;
}

QString qt_text(const std::string& text) {
    QString converted = QString::fromStdString(text);
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return converted;
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

// The found mark: a green disc with a tick; the missing mark: a red disc with a cross.
QPixmap mark(bool found) {
    QPixmap picture(mark_size, mark_size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(found ? QColor(0x1f, 0x9d, 0x3a) : QColor(0xc6, 0x28, 0x28));
    painter.drawEllipse(1, 1, mark_size - 2, mark_size - 2);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (found) {
        painter.drawPolyline(QPolygonF({QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 8)}));
    } else {
        painter.drawLine(QPointF(8, 8), QPointF(16, 16));
        painter.drawLine(QPointF(16, 8), QPointF(8, 16));
    }
    return picture;
}

// The program's logo: a magnifier over a tick, on the suite's blue.
QPixmap logo() {
    QPixmap picture(logo_size, logo_size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x3c, 0x78));
    painter.drawRoundedRect(QRectF(1, 1, logo_size - 2, logo_size - 2), 8, 8);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(20, 20), 11, 11);
    painter.drawLine(QPointF(28, 28), QPointF(40, 40));
    painter.setPen(QPen(QColor(0x7d, 0xd8, 0x8f), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(14, 20), QPointF(18.5, 24.5), QPointF(26, 15)}));
    return picture;
}

// The position is in twips but the size is the picture's own pixels; passing a 24 pixel mark's
// size through pixels() as well would leave a label 2 pixels wide.
QLabel* picture_label(QWidget* parent, const QPixmap& picture, int left, int top) {
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setGeometry(pixels(left), pixels(top), picture.width(), picture.height());
    return label;
}

QLabel* text_label(QWidget* parent, const std::string& text, int left, int top, int width, int height,
                   bool wrap = false) {
    auto* label = new QLabel(qt_text(text), parent);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, left, top, width, height);
    return label;
}

void set_background(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

// Adds half a pixel before dividing, so values from zero up round to the nearest: at 15 twips to
// one, 70 becomes 77 / 15 = 5 and 50 becomes 57 / 15 = 3.
int pixels(int twips) { return (twips + checker::Twips_Per_Pixel / 2) / checker::Twips_Per_Pixel; }

// ---- frmDialog

frmDialog::frmDialog()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(qt_text(checker::Dialog_Caption));
    setFont(window_font());
    setFixedSize(pixels(checker::Dialog_Width - checker::Dialog_Frame_Width),
                 pixels(checker::Dialog_Height - checker::Dialog_Frame_Height));
    text_ = text_label(this, checker::Dialog_Text, 120, 30, checker::Bar_Full_Width, 225);
    blue_ = new QLabel(QStringLiteral("0"), this);
    blue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_background(blue_, QColor(0x00, 0x00, 0x80));
    // Starts from the palette set_background has just stored, so setting the text colour keeps the
    // blue background.
    QPalette text_colour = blue_->palette();
    text_colour.setColor(QPalette::WindowText, Qt::white);
    blue_->setPalette(text_colour);
    white_ = new QLabel(this);
    set_background(white_, Qt::white);
    draw_bar({});
}

void frmDialog::draw_bar(const checker::Bar_Layout& bar) {
    constexpr int bar_top = 285, bar_height = 225;
    place(blue_, bar.Blue_Left, bar_top, bar.Blue_Width, bar_height);
    blue_->setText(qt_text(bar.Blue_Text));
    blue_->setVisible(bar.Blue_Width > 0);
    place(white_, bar.White_Left, bar_top, bar.White_Width, bar_height);
    white_->setVisible(bar.White_Visible);
    // Blue is raised last, so it lies over white where the two overlap and its text stays
    // readable.
    white_->raise();
    blue_->raise();
}

bool frmDialog::event(QEvent* event) {
    // The search window keeps the focus while it is up, but never over a message box.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !QApplication::activeModalWidget()) {
        // Activation waits for the event loop, after this deactivation has been handled. By then a
        // message box may have opened or the dialog been hidden, so both conditions are tested
        // again. Passing this as the context drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !QApplication::activeModalWidget()) activateWindow();
        });
    }
    return QWidget::event(event);
}

// ---- frmSystemCheck

frmSystemCheck::frmSystemCheck(Rigcheck_Windows& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      windows_(windows) {
    setWindowTitle(qt_text(checker::Window_Title));
    setFont(window_font());
    set_background(this, palette().color(QPalette::Button));

    // The band is created before the logo and the header text because later siblings stack above
    // earlier ones.
    auto* band = new QWidget(this);
    set_background(band, Qt::white);
    place(band, 0, 0, 6080, 855);
    picture_label(this, logo(), 50, 50);
    text_label(this, checker::Header_Text, 960, 70, 4935, 735, true)->setAutoFillBackground(false);
    // Grey and white on neighbouring pixel rows look like one etched line: 840 twips falls on row
    // 56 and 855 on row 57.
    rule(840, false);
    rule(855, true);
    note_ = text_label(this, checker::First_Note_Text, 120, 960, 5895, 495, true);
    picture_label(this, mark(true), 960, 1440);
    text_label(this, checker::Found_Legend_Text, 1320, 1530, 1800, 255);
    picture_label(this, mark(false), 3240, 1440);
    text_label(this, checker::Missing_Legend_Text, 3720, 1530, 1800, 255);
    rule(1905, false);
    rule(1920, true);
    line3_ = rule(0, false);
    line4_ = rule(0, true);

    perform_ = new QPushButton(this);
    perform_->resize(pixels(checker::Perform_Width), pixels(checker::Perform_Height));
    // The check is fetched at click time. Rigcheck_Windows builds this window before its check_,
    // so using windows_.check() directly in this constructor would reach an object not yet built.
    connect(perform_, &QPushButton::clicked, this, [this] { windows_.check().cmdPerform_Click(); });
    make_row();
    lay_out(checker::first_layout());
}

QWidget* frmSystemCheck::rule(int top, bool light) {
    auto* line = new QWidget(this);
    set_background(line, light ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    line->setGeometry(0, pixels(top), pixels(checker::Main_Width), 1);
    return line;
}

// Appends one hidden row. The index is taken before the push, so it is the new row's own, and the
// button's handler keeps a copy to tell the check which row was clicked. The four vectors must
// grow together, since lay_out uses one index for them all and row_count() looks at names_ alone.
void frmSystemCheck::make_row() {
    const int i = row_count();
    auto* name = new QLabel(this);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->resize(pixels(checker::Row_Label_Width), pixels(checker::Row_Label_Height));
    auto* check = new QLabel(this);
    check->resize(mark_size, mark_size);
    auto* acquire = new QPushButton(qt_text(checker::Acquire_Caption), this);
    acquire->resize(pixels(checker::Acquire_Width), pixels(checker::Acquire_Height));
    connect(acquire, &QPushButton::clicked, this, [this, i] { windows_.check().cmdAcquire_Click(i); });
    for (QWidget* widget : {static_cast<QWidget*>(name), static_cast<QWidget*>(check),
                            static_cast<QWidget*>(acquire)})
        widget->hide();
    names_.push_back(name);
    checks_.push_back(check);
    acquires_.push_back(acquire);
    marks_found_.push_back(false);
}

// Applies a whole layout and can be called again with more or fewer rows. Missing rows are made
// and surplus ones hidden, not deleted, so the indexes held by the buttons stay valid: after 5
// rows, a layout of 3 hides rows 3 and 4.
void frmSystemCheck::lay_out(const checker::Main_Layout& layout) {
    setFixedSize(pixels(layout.inner_width()), pixels(layout.inner_height()));
    note_->setText(qt_text(layout.Note));
    // The caption must be set before sizeHint() is read below, as the hint depends on it.
    perform_->setText(qt_text(layout.Perform_Caption));
    // Never narrower than its place, and wide enough for its caption in the font at hand.
    const int perform_width = std::max(pixels(checker::Perform_Width), perform_->sizeHint().width());
    perform_->resize(perform_width, pixels(checker::Perform_Height));
    perform_->move((pixels(layout.inner_width()) - perform_width) / 2, pixels(layout.Perform_Top));
    line3_->move(0, pixels(layout.Line3_Top));
    line4_->move(0, pixels(layout.Line4_Top));
    while (row_count() < static_cast<int>(layout.Rows.size())) make_row();
    for (int i = 0; i < row_count(); ++i) {
        // The size test comes first so that layout.Rows is not indexed past its end for a surplus
        // row.
        const bool shown = i < static_cast<int>(layout.Rows.size()) && layout.Rows[i].Visible;
        names_[i]->setVisible(shown);
        checks_[i]->setVisible(shown);
        acquires_[i]->setVisible(shown && layout.Rows[i].Acquire_Visible);
        if (!shown) continue;
        const checker::Row_Layout& row = layout.Rows[i];
        names_[i]->setText(qt_text(row.Display_Name));
        names_[i]->move(pixels(checker::Row_Label_Left), pixels(row.Top));
        checks_[i]->setPixmap(mark(row.Found));
        checks_[i]->move(pixels(checker::Row_Check_Left), pixels(row.Check_Top));
        marks_found_[i] = row.Found;
        acquires_[i]->move(pixels(checker::Row_Acquire_Left), pixels(row.Top));
        acquires_[i]->setEnabled(row.Acquire_Enabled);
    }
}

// Runs for the close box and for the close() in unload_all. That method sets the flag before
// closing, so its own close is not passed back to the check as Form_Unload.
void frmSystemCheck::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!windows_.unloaded()) windows_.check().Form_Unload();
}

// ---- Rigcheck_Windows

Rigcheck_Windows::Rigcheck_Windows(checker::Rigcheck_Services services)
    : dialog_(std::make_unique<frmDialog>()),
      main_(std::make_unique<frmSystemCheck>(*this)),
      check_(std::move(services), *this) {}

Rigcheck_Windows::~Rigcheck_Windows() = default;

void Rigcheck_Windows::Start_Rigcheck() { check_.Start_Rigcheck(); }

void Rigcheck_Windows::show_main() {
    main_->show();
    if (platform::qt::runs_without_user()) return;  // nothing to bring forward
    main_->raise();
    main_->activateWindow();
}

void Rigcheck_Windows::hide_main() { main_->hide(); }

void Rigcheck_Windows::lay_out(const checker::Main_Layout& layout) { main_->lay_out(layout); }

void Rigcheck_Windows::center_main() {
    const QScreen* screen = main_->screen() ? main_->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const checker::Main_Layout& layout = check_.layout();
    // Uses the layout's outer size because move() places a top-level window by its frame. The
    // screen's origin matters with several screens: on one that starts at 1920 and is 1920 wide, a
    // 400 pixel window goes to 1920 + 760 = 2680.
    main_->move(area.x() + (area.width() - pixels(layout.Width)) / 2,
                area.y() + (area.height() - pixels(layout.Height)) / 2);
}

void Rigcheck_Windows::show_dialog() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        dialog_->move(area.x() + (area.width() - pixels(checker::Dialog_Width)) / 2,
                      area.y() + (area.height() - pixels(checker::Dialog_Height)) / 2);
    }
    dialog_->show();
    if (!platform::qt::runs_without_user()) dialog_->raise();
}

// Hiding keeps the dialog object, so show_dialog can bring it back.
void Rigcheck_Windows::unload_dialog() { dialog_->hide(); }

// The optional handler runs after the labels have changed, so a picture taken in it shows this
// bar. Its percentage comes from the check's bar, not from the layout passed in.
void Rigcheck_Windows::draw_bar(const checker::Bar_Layout& bar) {
    dialog_->draw_bar(bar);
    if (bar_drawn_) bar_drawn_(check_.bar().TheBar());
}

// Lets the windows repaint while a check is running. Waiting clicks and closes are delivered too,
// so a button handler or closeEvent can run inside this call.
void Rigcheck_Windows::pump_events() { QCoreApplication::processEvents(); }

void Rigcheck_Windows::unload_all() {
    if (unloaded_) return;
    // Set before the closes below, because closeEvent reads it. It also makes a second call return
    // at once, so all_unloaded is sent once.
    unloaded_ = true;
    dialog_->close();
    main_->close();
    emit all_unloaded();
}

}  // namespace checker_ui
