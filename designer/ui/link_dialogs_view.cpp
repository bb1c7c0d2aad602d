#include "designer/ui/link_dialogs_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "platform/codepage.h"
#include "platform/error_maintenance.h"

namespace designer {

namespace {

constexpr int px(int twips) { return twips / 15; }  // 15 twips to a pixel at 96 dpi

QString shown(const std::string& ansi) {
    return QString::fromStdString(codepage::to_utf8(ansi, language_codepage(Language_Name)));
}
std::string ansi(const QString& text) {
    return codepage::from_utf8(text.toStdString(), language_codepage(Language_Name));
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}

QLabel* wrapped_label(QWidget* parent, const char* name) {
    QLabel* label = named<QLabel>(parent, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The light heading band of the wizards, with its separator lines.
QLabel* heading_band(QWidget* parent, int width, const char* name) {
    auto* band = new QFrame(parent);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    band->setPalette(palette);
    band->setFrameShape(QFrame::NoFrame);
    place(band, 0, 0, width, 845);
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, 0, 845, width, 30);
    QLabel* label = wrapped_label(band, name);
    place(label, 240, 120, width - 480, 650);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void dialog_font(QWidget* dialog) {
    QFont font(QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name));
    font.setBold(false);
    dialog->setFont(font);
}

void set_list(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& line : lines) list->addItem(shown(line));
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

}  // namespace

Link_Dialog_Window::Link_Dialog_Window(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    if (owner) setWindowIcon(owner->windowIcon());
    setModal(true);
}

void Link_Dialog_Window::act(const std::function<void()>& handler) {
    // A handler's failure is logged; it never leaves the event handler.
    try {
        handler();
    } catch (const std::exception& e) {
        ErrorMaintenance::Log_Error("Action", objectName().toStdString(), 5, e.what());
    } catch (...) {
        ErrorMaintenance::Log_Error("Action", objectName().toStdString(), 5, "Invalid procedure call");
    }
    if (unloaded()) accept();
    else sync();
}

// ---------------------------------------------------------------------------

frmAddConnector_View::frmAddConnector_View(frmAddConnector& model, QWidget* owner)
    : Link_Dialog_Window(owner),
      model_(model),
      instructions_(wrapped_label(this, "lblInstructions")),
      label2_(named<QLabel>(this, "Label2")),
      heading_(named<QLabel>(this, "lblInterface")),
      label3_(named<QLabel>(this, "Label3")),
      host_(named<QLabel>(this, "lblHost")),
      devices_(named<QListWidget>(this, "lstAvailableDevices")),
      interfaces_(named<QListWidget>(this, "lstInterfaces")),
      back_(named<QPushButton>(this, "cmdBack")),
      cancel_(named<QPushButton>(this, "cmdCancel")),
      next_(named<QPushButton>(this, "cmdNext")) {
    setObjectName("frmAddConnector");
    dialog_font(this);
    place(instructions_, 120, 120, 6360, 600);
    place(label2_, 120, 780, 2900, 255);
    place(devices_, 120, 1050, 2900, 2400);
    place(heading_, 3240, 780, 3240, 255);
    place(interfaces_, 3240, 1050, 3240, 2400);
    place(label3_, 120, 3600, 3000, 300);
    place(host_, 3240, 3560, 3240, 330);
    host_->setFrameShape(QFrame::Box);
    place(back_, 120, 4080, 1335, 420);
    place(cancel_, 2640, 4080, 1335, 420);
    place(next_, 5145, 4080, 1335, 420);
    setFixedSize(px(6600), px(4080 + 420 + 200));
    connect(devices_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([&] { model_.lstAvailableDevices_Click(devices_->row(item)); }); });
    connect(interfaces_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { act([&] { model_.lstInterfaces_Click(interfaces_->row(item)); }); });
    connect(back_, &QPushButton::clicked, this, [this] { act([&] { model_.cmdBack_Click(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { act([&] { model_.cmdCancel_Click(); }); });
    connect(next_, &QPushButton::clicked, this, [this] { act([&] { model_.cmdNext_Click(); }); });
    sync();
}

void frmAddConnector_View::sync() {
    setWindowTitle(shown(model_.Caption));
    instructions_->setText(shown(model_.lblInstructions));
    label2_->setText(shown(model_.Label2));
    heading_->setText(shown(model_.lblInterface[model_.Interface_Heading]));
    label3_->setText(shown(model_.Label3));
    host_->setText(shown(model_.lblHost));
    back_->setText(shown(model_.cmdBack));
    cancel_->setText(shown(model_.cmdCancel));
    next_->setText(shown(model_.cmdNext));
    back_->setEnabled(model_.cmdBack_Enabled);
    next_->setEnabled(model_.cmdNext_Enabled);
    devices_->setEnabled(model_.lstAvailableDevices_Enabled);
    interfaces_->setEnabled(model_.lstInterfaces_Enabled);
    set_list(devices_, model_.lstAvailableDevices, model_.Device_Index);
    set_list(interfaces_, model_.lstInterfaces, model_.Interface_Index);
}

void frmAddConnector_View::reject() { act([&] { model_.cmdCancel_Click(); }); }

// ---------------------------------------------------------------------------

frm_ISDN_Parameters_View::frm_ISDN_Parameters_View(frm_ISDN_Parameters& model, QWidget* owner)
    : Link_Dialog_Window(owner),
      model_(model),
      title_(wrapped_label(this, "lbltitle")),
      label7_(wrapped_label(this, "Label7")),
      frame1_(named<QGroupBox>(this, "Frame1")),
      frame2_(named<QGroupBox>(this, "Frame2")),
      combo_(named<QComboBox>(this, "comboSwitchTypes")),
      ok_(named<QPushButton>(this, "cmd_Use_Defaults")),
      apply_(named<QPushButton>(this, "cmdApply")),
      close_(named<QPushButton>(this, "cmdClose")) {
    setObjectName("frm_ISDN_Parameters");
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    dialog_font(this);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title_->setFont(bold);
    place(title_, 120, 120, 5760, 360);
    place(label7_, 120, 520, 5760, 600);
    combo_->setEditable(true);
    place(combo_, 120, 1200, 2400, 330);
    static const char* const label_names[] = {"label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    static const char* const box_names[] = {"txtDev1Dial1", "txtDev1Spid1", "txtDev1Spid2",
                                            "txtDev2Dial1", "txtDev2Spid1", "txtDev2Spid2"};
    place(frame1_, 120, 1680, 2820, 1500);
    place(frame2_, 3060, 1680, 2820, 1500);
    for (int i = 0; i < 6; ++i) {
        QGroupBox* frame = i < 3 ? frame1_ : frame2_;
        labels_[i] = named<QLabel>(frame, label_names[i]);
        boxes_[i] = named<QLineEdit>(frame, box_names[i]);
        const int row = 360 + (i % 3) * 360;
        place(labels_[i], 120, row, 840, 300);
        place(boxes_[i], 960, row, 1740, 300);
        QLineEdit* box = boxes_[i];
        connect(box, &QLineEdit::textEdited, this, [box](const QString& text) {
            const QString filtered = shown(frm_ISDN_Parameters::Numeric_Filter(ansi(text)));
            if (filtered != text) box->setText(filtered);
        });
        // Focus selects the whole text.
        box->installEventFilter(this);
    }
    place(ok_, 120, 3360, 1335, 420);
    place(apply_, 2332, 3360, 1335, 420);
    place(close_, 4545, 3360, 1335, 420);
    setFixedSize(px(6000), px(3360 + 420 + 200));
    connect(ok_, &QPushButton::clicked, this, [this] {
        take_texts();
        act([&] { model_.cmd_Use_Defaults_Click(); });
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        take_texts();
        act([&] { model_.cmdApply_Click(); });
    });
    connect(close_, &QPushButton::clicked, this, [this] { act([&] { model_.cmdClose_Click(); }); });
    sync();
}

bool frm_ISDN_Parameters_View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return Link_Dialog_Window::eventFilter(watched, event);
}

void frm_ISDN_Parameters_View::take_texts() {
    model_.comboSwitchTypes = ansi(combo_->currentText());
    std::string* texts[] = {&model_.txtDev1Dial1, &model_.txtDev1Spid1, &model_.txtDev1Spid2,
                            &model_.txtDev2Dial1, &model_.txtDev2Spid1, &model_.txtDev2Spid2};
    for (int i = 0; i < 6; ++i) *texts[i] = ansi(boxes_[i]->text());
}

void frm_ISDN_Parameters_View::sync() {
    setWindowTitle(shown(model_.Caption));
    title_->setText(shown(model_.lbltitle));
    label7_->setText(shown(model_.Label7));
    frame1_->setTitle(shown(model_.Frame1));
    frame2_->setTitle(shown(model_.Frame2));
    const std::string* captions[] = {&model_.Dial_Label, &model_.Spid1_Label, &model_.Spid2_Label};
    for (int i = 0; i < 6; ++i) labels_[i]->setText(shown(*captions[i % 3]));
    ok_->setText(shown(model_.cmd_Use_Defaults));
    apply_->setText(shown(model_.cmdApply));
    close_->setText(shown(model_.cmdClose));
    const QSignalBlocker quiet(combo_);
    combo_->clear();
    for (const std::string& type : model_.Switch_Types) combo_->addItem(shown(type));
    combo_->setEditText(shown(model_.comboSwitchTypes));
    const std::string* texts[] = {&model_.txtDev1Dial1, &model_.txtDev1Spid1, &model_.txtDev1Spid2,
                                  &model_.txtDev2Dial1, &model_.txtDev2Spid1, &model_.txtDev2Spid2};
    for (int i = 0; i < 6; ++i) boxes_[i]->setText(shown(*texts[i]));
}

// ---------------------------------------------------------------------------

frmconnectionwiz_View::frmconnectionwiz_View(frmconnectionwiz& model, QWidget* owner)
    : Link_Dialog_Window(owner),
      model_(model),
      label1_(wrapped_label(this, "Label1")),
      label2_(heading_band(this, 5400, "Label2")),
      group_(new QButtonGroup(this)),
      go_(named<QPushButton>(this, "CommandButton1")),
      cancel_(named<QPushButton>(this, "CommandButton2")) {
    setObjectName("frmconnectionwiz");
    dialog_font(this);
    place(label1_, 240, 1000, 4920, 330);
    static const char* const names[] = {"OptionButton1", "OptionButton2", "OptionButton3", "OptionButton4"};
    for (int i = 0; i < 4; ++i) {
        options_[i] = named<QRadioButton>(this, names[i]);
        place(options_[i], 480, 1400 + i * 380, 4680, 330);
        group_->addButton(options_[i], i + 1);
    }
    place(cancel_, 240, 3100, 1335, 420);
    place(go_, 3825, 3100, 1335, 420);
    setFixedSize(px(5400), px(3100 + 420 + 200));
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { model_.Option = id; });
    connect(go_, &QPushButton::clicked, this, [this] { act([&] { model_.CommandButton1_Click(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { act([&] { model_.CommandButton2_Click(); }); });
    sync();
}

void frmconnectionwiz_View::sync() {
    setWindowTitle(shown(model_.Caption));
    label1_->setText(shown(model_.Label1));
    label2_->setText(shown(model_.Label2));
    for (int i = 0; i < 4; ++i) options_[i]->setText(shown(model_.OptionButton[i]));
    if (model_.Option >= 1 && model_.Option <= 4) options_[model_.Option - 1]->setChecked(true);
    go_->setText(shown(model_.CommandButton1));
    cancel_->setText(shown(model_.CommandButton2));
}

void frmconnectionwiz_View::reject() { act([&] { model_.CommandButton2_Click(); }); }

// ---------------------------------------------------------------------------

frmserialchoose_View::frmserialchoose_View(frmserialchoose& model, QWidget* owner)
    : Link_Dialog_Window(owner),
      model_(model),
      label1_(heading_band(this, 5400, "Label1")),
      label2_(wrapped_label(this, "Label2")),
      label3_(wrapped_label(this, "Label3")),
      option1_(named<QRadioButton>(this, "OptionButton1")),
      option2_(named<QRadioButton>(this, "OptionButton2")),
      group_(new QButtonGroup(this)),
      go_(named<QPushButton>(this, "CommandButton2")),
      cancel_(named<QPushButton>(this, "CommandButton1")) {
    setObjectName("frmserialchoose");
    dialog_font(this);
    place(option1_, 240, 1000, 4920, 330);
    place(label2_, 600, 1360, 4560, 660);
    place(option2_, 240, 2100, 4920, 330);
    place(label3_, 600, 2460, 4560, 660);
    group_->addButton(option1_, 1);
    group_->addButton(option2_, 2);
    place(cancel_, 240, 3300, 1335, 420);
    place(go_, 3825, 3300, 1335, 420);
    setFixedSize(px(5400), px(3300 + 420 + 200));
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { model_.Option = id; });
    connect(go_, &QPushButton::clicked, this, [this] {
        // The link dialog takes the serial choice's place on the screen.
        if (model_.Option == 1 || model_.Option == 2) hide();
        act([&] { model_.CommandButton2_Click(); });
    });
    connect(cancel_, &QPushButton::clicked, this, [this] { act([&] { model_.CommandButton1_Click(); }); });
    sync();
}

void frmserialchoose_View::sync() {
    setWindowTitle(shown(model_.Caption));
    label1_->setText(shown(model_.Label1));
    label2_->setText(shown(model_.Label2));
    label3_->setText(shown(model_.Label3));
    option1_->setText(shown(model_.OptionButton1));
    option2_->setText(shown(model_.OptionButton2));
    go_->setText(shown(model_.CommandButton2));
    cancel_->setText(shown(model_.CommandButton1));
}

void frmserialchoose_View::reject() { act([&] { model_.CommandButton1_Click(); }); }

// ---------------------------------------------------------------------------

QWidget* Qt_Link_Dialog_Views::owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return main_;
}

void Qt_Link_Dialog_Views::show(frmAddConnector& dialog) {
    frmAddConnector_View view(dialog, owner());
    view.exec();
}
void Qt_Link_Dialog_Views::show(frm_ISDN_Parameters& dialog) {
    frm_ISDN_Parameters_View view(dialog, owner());
    view.exec();
}
void Qt_Link_Dialog_Views::show(frmconnectionwiz& dialog) {
    frmconnectionwiz_View view(dialog, owner());
    view.exec();
}
void Qt_Link_Dialog_Views::show(frmserialchoose& dialog) {
    frmserialchoose_View view(dialog, owner());
    view.exec();
}

}  // namespace designer
