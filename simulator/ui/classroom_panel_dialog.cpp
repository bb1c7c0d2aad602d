/*
 * Shows a modal window of telnet classroom options and open sessions, and carries values between
 * its widgets and a Classroom_Panel model. The constructor places the widgets at fixed positions,
 * lets the model load, then copies the model into the widgets. Both button handlers first go the
 * other way: take_controls writes the widgets into the model, and only then does the model's own
 * click handler run. Afterwards the session list is redrawn, or the dialog closes if the model
 * agrees.
 */
#include "simulator/ui/classroom_panel_dialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "simulator/console/classroom_panel.h"

namespace ui {

namespace {

// The panel's places are kept in twips; 15 twips are one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
// Room for the option of listening on every interface, below the others.
constexpr int kExtraTwips = 360;

// Each value is divided on its own and the fraction is dropped, so a top of 550 twips lands on
// pixel 36, not 36.67.
QRect twips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// A check box caption broken into lines that fit its box beside the mark.
QString wrapped(const QString& caption, const QFont& font, int width_px) {
    const QFontMetrics metrics(font);
    // 24 pixels are kept for the mark and its gap: a box of 2055 twips is 137 pixels wide and
    // leaves 113 for text.
    const int room = width_px - 24;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ')) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        // A word wider than the room still gets a line of its own; without the isEmpty test an
        // empty line would be put before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.isEmpty()) lines << line;
    return lines.join('\n');
}

QCheckBox* check_box(QWidget* parent, const char* caption, const char* tip, const QRect& place) {
    auto* box = new QCheckBox(parent);
    box->setGeometry(place);
    // The breaks are worked out once, from the box's font and width at this moment; a later change
    // of either would not move them.
    box->setText(wrapped(QString::fromUtf8(caption), box->font(), place.width()));
    box->setToolTip(QString::fromUtf8(tip));
    return box;
}

QLabel* label(QWidget* parent, const char* caption, const QRect& place) {
    auto* text = new QLabel(QString::fromUtf8(caption), parent);
    text->setGeometry(place);
    return text;
}

// The side picture: the product's colours in a band.
QPixmap side_picture(const QSize& size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(0, 51, 102));
    band.setColorAt(1, QColor(0, 128, 160));
    painter.fillRect(picture.rect(), band);
    painter.setPen(Qt::white);
    // The origin moves near the bottom centre before the turn, so the text runs upwards from
    // there. For the 81 by 470 picture that is x = 40 + 6 = 46, y = 450. Rotating first would make
    // the shift follow the turned axes.
    painter.translate(size.width() / 2 + 6, size.height() - 20);
    painter.rotate(-90);
    QFont font = painter.font();
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(0, 0, QStringLiteral("Tesselt Strovan"));
    return picture;
}

}  // namespace

Classroom_Panel_Dialog::Classroom_Panel_Dialog(Classroom_Panel& panel, QWidget* parent)
    : QDialog(parent), panel_(panel) {
    setObjectName(QStringLiteral("frmcorpsplash"));
    setWindowTitle(QStringLiteral("Classroom Control Panel"));
    // No control box: Exit is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // 7750 by 7190 twips give 516 by 479 pixels. The size is fixed because no layout manager would
    // move the widgets if it changed.
    const QRect frame = twips(0, 0, 7750, 6830 + kExtraTwips);
    setFixedSize(frame.size());

    auto* panel_frame = new QWidget(this);
    panel_frame->setObjectName(QStringLiteral("FrameControlPanel"));
    panel_frame->setGeometry(frame);

    QLabel* title = label(panel_frame, "Tesselt Strovan\u2122 Classroom Control Panel", twips(2040, 240, 4935, 375));
    QFont title_font = title->font();
    title_font.setBold(true);
    title->setFont(title_font);

    auto* picture = new QLabel(panel_frame);
    picture->setGeometry(twips(0, 105, 1215, 6700 + kExtraTwips));
    // The picture is drawn to the label's size, so the geometry has to be set first.
    picture->setPixmap(side_picture(picture->size()));

    auto* options = new QGroupBox(QStringLiteral("Options"), panel_frame);
    // The extra 360 twips (24 pixels) make this group taller; everything placed below it, and the
    // frame itself, must shift or grow by the same amount. Widgets inside the group are placed
    // relative to the group, not to the frame.
    options->setGeometry(twips(2040, 960, 5055, 2295 + kExtraTwips));
    QLabel* port_label = label(options, "Port to use for Telnet", twips(240, 550, 1935, 375));
    port_label->setToolTip(QStringLiteral(
        "This allows you to change the port the application listens to for incoming telnet sessions"));
    txt_port_num_ = new QLineEdit(options);
    txt_port_num_->setObjectName(QStringLiteral("txt_port_num"));
    txt_port_num_->setGeometry(twips(840, 960, 495 + 150, 300));
    checkone_student_ =
        check_box(options, "Allow only one Student per Device",
                  "Use this to keep students from accessing more than one router at a time.",
                  twips(240, 1320, 2055, 855));
    checkone_student_->setObjectName(QStringLiteral("checkone_student"));
    check_Save_configs_ =
        check_box(options, "Save configs every",
                  "This saves the config files for all devices. Use this option in case of a system crash or lunch "
                  "break.  The files are saved in the saved configs folder.",
                  twips(2880, 240, 2055, 855));
    check_Save_configs_->setObjectName(QStringLiteral("check_Save_configs"));
    txt_timer_configs_ = new QLineEdit(options);
    txt_timer_configs_->setObjectName(QStringLiteral("txt_timer_configs"));
    txt_timer_configs_->setGeometry(twips(3360, 960, 495, 300));
    label(options, "minutes", twips(3960, 960, 780, 255));
    check_Choose_Topo_ =
        check_box(options, "Let me choose my Topology to use.",
                  "This allows you to choose your topology when you load the simulator.", twips(2880, 1320, 2055, 855));
    check_Choose_Topo_->setObjectName(QStringLiteral("check_Choose_Topo"));
    // It starts where the boxes above it end (1320 + 855 = 2175) and ends at 2550, which fits only
    // in the enlarged group of 2655 twips.
    check_listen_all_ = check_box(
        options, "Accept telnet sessions from other computers (classroom network)",
        "Off: only telnet programs on this computer can reach the devices. On: students' computers can too; "
        "takes effect the next time the telnet access server starts.",
        twips(240, 2175, 4700, 375));
    check_listen_all_->setObjectName(QStringLiteral("check_listen_all"));

    label(panel_frame, "Session #          Connected To     Origin IP Address", twips(2160, 3720 + kExtraTwips, 5055, 375));
    ListBox1_ = new QListWidget(panel_frame);
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ListBox1_->setGeometry(twips(2040, 4080 + kExtraTwips, 5055, 1695));
    QLabel* hint = label(panel_frame, "To close a session click on the connection and click Kill Session.",
                         twips(1920, 5880 + kExtraTwips, 5295, 465));
    hint->setWordWrap(true);
    CommandButton1_ = new QPushButton(QStringLiteral("Kill Session"), panel_frame);
    CommandButton1_->setObjectName(QStringLiteral("CommandButton1"));
    CommandButton1_->setGeometry(twips(3930, 6360 + kExtraTwips, 1215, 375));
    Command5_ = new QPushButton(QStringLiteral("E&xit"), panel_frame);
    Command5_->setObjectName(QStringLiteral("Command5"));
    Command5_->setGeometry(twips(5760, 6360 + kExtraTwips, 1455, 375));
    // Enter pressed in a text field clicks Exit, and so also stores the controls.
    Command5_->setDefault(true);

    connect(CommandButton1_, &QPushButton::clicked, this, [this] { CommandButton1_Click(); });
    connect(Command5_, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // The model loads before the widgets are filled, since show_model copies only what the model
    // holds at that moment.
    panel_.Form_Load();
    show_model();
}

void Classroom_Panel_Dialog::show_model() {
    txt_port_num_->setText(QString::fromStdString(panel_.txt_port_num));
    checkone_student_->setChecked(panel_.checkone_student);
    check_Save_configs_->setChecked(panel_.check_Save_configs);
    txt_timer_configs_->setText(QString::fromStdString(panel_.txt_timer_configs));
    check_Choose_Topo_->setChecked(panel_.check_Choose_Topo);
    check_Choose_Topo_->setEnabled(panel_.check_Choose_Topo_Enabled);
    check_listen_all_->setChecked(panel_.check_listen_all);
    show_sessions();
}

// Rebuilds the list from the model's rows. Clearing drops the selection, so the row is set again
// once the items exist; -1 selects none.
void Classroom_Panel_Dialog::show_sessions() {
    ListBox1_->clear();
    for (const std::string& row : panel_.ListBox1) ListBox1_->addItem(QString::fromStdString(row));
    ListBox1_->setCurrentRow(panel_.ListIndex);
}

// The reverse of show_model, except that the enabled state of the topology box is never read back.
// Port and minutes go over as typed, with no conversion or range check here.
void Classroom_Panel_Dialog::take_controls() {
    panel_.txt_port_num = txt_port_num_->text().toStdString();
    panel_.checkone_student = checkone_student_->isChecked();
    panel_.check_Save_configs = check_Save_configs_->isChecked();
    panel_.txt_timer_configs = txt_timer_configs_->text().toStdString();
    panel_.check_Choose_Topo = check_Choose_Topo_->isChecked();
    panel_.check_listen_all = check_listen_all_->isChecked();
    const QList<QListWidgetItem*> selected = ListBox1_->selectedItems();
    // Rows count from 0, so the third session gives 2, and no selection gives -1. The selection is
    // asked rather than the current row, because a list can have a current row that is not
    // selected.
    panel_.ListIndex = selected.isEmpty() ? -1 : ListBox1_->row(selected.front());
}

// The controls are taken first so that the model sees the row selected now; the other options are
// written to it as well. Only the list is redrawn, leaving the fields as the user typed them.
void Classroom_Panel_Dialog::CommandButton1_Click() {
    take_controls();
    panel_.CommandButton1_Click();
    show_sessions();
}

void Classroom_Panel_Dialog::Command5_Click() {
    take_controls();
    // When the model returns false the dialog stays open with its entries unchanged, though the
    // model has already received them.
    if (panel_.Command5_Click()) accept();
}

void Show_Classroom_Panel(Classroom_Panel& panel, QWidget* parent) {
    Classroom_Panel_Dialog dialog(panel, parent);
    // Blocks until the dialog closes. The result code is not used: what the user chose reaches the
    // model through the button handlers.
    dialog.exec();
}

}  // namespace ui
