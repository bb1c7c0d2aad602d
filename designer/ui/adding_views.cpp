/*
 * Draws the dialogs for adding devices in Qt and keeps them in step with model objects that hold
 * the values and decide what a click means. User input is passed to the model, and where the
 * display has to follow, a mirror function copies the model's values back into the controls with
 * their signals blocked, so the copying does not trigger handlers again. Strings cross the border
 * through shown() and ansi(). The models ask for focus by naming a control, so the object names
 * set here must match the names they use.
 */
#include "designer/ui/adding_views.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include "designer/services/language_table.h"
#include "designer/window/main_window.h"
#include "platform/codepage.h"

namespace designer {

namespace {

// A twip is 1/1440 inch, so 15 to the pixel corresponds to 96 pixels per inch.
constexpr double twips_per_pixel = 15.0;
// Rounds to the nearest pixel: 850 twips are 56.67 pixels and give 57. Adding 0.5 and cutting off
// the fraction works this way only for values from 0 up.
int px(int twips) { return static_cast<int>(twips / twips_per_pixel + 0.5); }
QRect twips_rect(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }

// The bytes must be read in the code page of the language column they came from. Line ends become
// a single "\n", so a model text has to pass through here before it is compared with a control's
// content.
QString shown(const std::string& ansi) {
    QString text = QString::fromStdString(codepage::to_utf8(ansi, language_codepage(Language_Name)));
    text.replace("\r\n", "\n");
    return text;
}

// The way back for typed text. It uses the same code page as shown(), so a name can survive the
// round trip only if that code page has its characters.
std::string ansi(const QString& text) {
    return codepage::from_utf8(text.toStdString(), language_codepage(Language_Name));
}

// The dialog font: the forms' font (its size is the one the layouts were made for) in
// the language's face, never bold where its texts would blur.
QFont dialog_font() {
    QFont font = QApplication::font();
    font.setFamilies({QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name)});
    font.setBold(false);
    return font;
}

// The parent owns the label. Its geometry is fixed, so longer text wraps inside the box, and
// without a name findChild() cannot reach it by name.
QLabel* label(QWidget* parent, const std::string& text, const QRect& place, const char* name = nullptr) {
    auto* l = new QLabel(shown(text), parent);
    if (name) l->setObjectName(name);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(place);
    return l;
}

// A heading centred where it was laid out, with room for longer translations on both sides.
QLabel* centred(QLabel* l) {
    // The geometry must be set before this runs, since the middle is taken from it. A box at 3840
    // twips, 1815 wide, covers pixels 256 to 376 with its centre at 316; the new box is 440 wide
    // and starts at 96. The parent needs that much space on both sides of the centre.
    const QRect place = l->geometry();
    const int room = px(6600);
    l->setGeometry(place.center().x() - room / 2, place.y(), room, place.height());
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
}

QGroupBox* frame(QWidget* parent, const QRect& place) {
    auto* f = new QGroupBox(parent);
    f->setGeometry(place);
    return f;
}

// A line across the dialog in a system colour.
void rule(QWidget* parent, int y_twips, int width_twips, QPalette::ColorRole role) {
    auto* line = new QFrame(parent);
    line->setGeometry(0, px(y_twips), px(width_twips), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    // The role serves only as a choice between two fixed colours: Base gives white, anything else
    // a grey.
    palette.setColor(QPalette::Window, role == QPalette::Base ? QColor(Qt::white) : QColor(0xAB, 0xAB, 0xAB));
    line->setPalette(palette);
}

// The band of light grey across the top.
QFrame* band(QWidget* parent, int width_twips) {
    // Widgets created later lie above their earlier siblings, so the band has to be made before
    // the labels that stand on it.
    auto* shape = new QFrame(parent);
    shape->setObjectName("Shape1");
    shape->setGeometry(0, 0, px(width_twips), px(855));
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    shape->setPalette(palette);
    return shape;
}

// The combo box shows its model: the entries, the chosen one or the box's own text.
void mirror_combo(QComboBox* view, const Combo_Box& box) {
    const QSignalBlocker block(view);
    view->clear();
    for (const std::string& item : box.Items) view->addItem(shown(item));
    view->setPlaceholderText(shown(box.Text));
    // Set after the entries, because adding to an empty combo box can select the first one by
    // itself. With -1 nothing is selected and the placeholder, the box's own text, shows.
    view->setCurrentIndex(box.ListIndex);
    view->setEnabled(box.Enabled);
}

QComboBox* combo(QWidget* parent, const QRect& place, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------

Router_Dialog_View::Router_Dialog_View(Router_Dialog_Base& model, QWidget* owner, int width_twips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      base_(model) {
    // Only the heading is built here. A derived constructor must call add_name_controls and
    // add_buttons itself, since the places differ from dialog to dialog, and mirror_name() uses
    // the controls without a null test.
    setModal(true);
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(shown(model.Caption));
    setFont(dialog_font());
    add_heading(width_twips);
}

void Router_Dialog_View::add_heading(int width_twips) {
    band(this, width_twips);
    QLabel* heading = label(this, base_.Heading, twips_rect(240, 90, width_twips - 480, 375), "Label1(2)");
    QFont bold = dialog_font();
    // The weight is the opposite of Ui_Font_Bold, and the size grows by a quarter: 12 points
    // become 15. This needs a font sized in points, as pointSizeF() gives -1 for one sized in
    // pixels.
    bold.setBold(!Ui_Font_Bold);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    heading->setFont(bold);
    label(this, base_.Heading_Model.empty() ? std::string() : "Router " + base_.Heading_Model,
          twips_rect(480, 480, width_twips - 720, 330), "Heading_Model");
    // 840 and 855 twips fall on pixel rows 56 and 57, so the grey and the white line touch and
    // read as one edge.
    rule(this, 840, width_twips, QPalette::Dark);
    rule(this, 855, width_twips, QPalette::Base);
}

void Router_Dialog_View::add_name_controls(QWidget* frame, int default_x, int default_y, int set_x, int set_y,
                                           int box_x, int box_y, int box_width) {
    default_ = new QRadioButton(shown(base_.optDefault_Caption), frame);
    default_->setObjectName("optDefault");
    default_->setGeometry(twips_rect(default_x, default_y, 1845, 375));
    set_name_ = new QRadioButton(shown(base_.optSetName_Caption), frame);
    set_name_->setObjectName("optSetName");
    set_name_->setGeometry(twips_rect(set_x, set_y, 1845, 375));
    name_ = new QLineEdit(frame);
    name_->setObjectName("txtHostName");
    name_->setGeometry(twips_rect(box_x, box_y, box_width, 375));
    connect(set_name_, &QRadioButton::clicked, this, [this] {
        base_.optSetName_Click();
        mirror_name();
        apply_focus();
    });
    connect(default_, &QRadioButton::clicked, this, [this] { base_.optDefault_Click(); });
    // textEdited comes from the user's typing and not from setText(), so writing the model's
    // version of the name back cannot loop. The write-back matters when the model keeps something
    // other than what was typed.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        base_.txtHostName_Change(ansi(text));
        mirror_name();
    });
    mirror_name();
}

void Router_Dialog_View::add_buttons(int cancel_x, int ok_x, int y, int width, int height) {
    cancel_ = new QPushButton(shown(base_.cmdCancel_Caption), this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setGeometry(twips_rect(cancel_x, y, width, height));
    ok_ = new QPushButton(shown(base_.cmdOK_Caption), this);
    ok_->setObjectName("cmdOK");
    ok_->setGeometry(twips_rect(ok_x, y, width, height));
    ok_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        base_.cmdCancel_Click();
        // Named with its class to skip an override of reject(). The model has already been told
        // through cmdCancel_Click(), so the WAN dialog's Form_QueryUnload() is not run as well.
        QDialog::reject();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // ok_clicked() is answered by the derived dialog. On false the dialog stays open, shows
        // the name as the model now has it and moves the focus where the model wants it.
        if (ok_clicked()) {
            accept();
            return;
        }
        mirror_name();
        apply_focus();
    });
}

void Router_Dialog_View::mirror_name() {
    const QSignalBlocker block_default(default_), block_set(set_name_), block_name(name_);
    default_->setChecked(base_.optDefault);
    set_name_->setChecked(!base_.optDefault);
    // setText() moves the cursor to the end, so it is called only when the text differs; otherwise
    // typing in the middle of a name would lose its place.
    if (name_->text() != shown(base_.txtHostName)) name_->setText(shown(base_.txtHostName));
    name_->setEnabled(base_.txtHostName_Enabled);
}

// Call this after mirror_name(): a disabled control refuses the focus, and the model may just have
// enabled the name box. A name that matches no child does nothing.
void Router_Dialog_View::apply_focus() {
    if (base_.Focus.empty()) return;
    if (auto* control = findChild<QWidget*>(QString::fromStdString(base_.Focus))) control->setFocus();
}

// ---------------------------------------------------------------------------

frmAddWanRouter_View::frmAddWanRouter_View(frmAddWanRouter& model, QWidget* owner)
    : Router_Dialog_View(model, owner, 9060), model_(model) {
    setObjectName("frmAddWanRouter");
    // Unlike the slot dialog, this one has a close box; it acts as Cancel (reject).
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    QGroupBox* frame1 = frame(this, twips_rect(90, 900, 8880, 5040));
    label(frame1, model.Label1_0, twips_rect(270, 360, 8430, 1215), "Label1(0)");
    QGroupBox* frame2 = frame(frame1, twips_rect(135, 1620, 8475, 3240));
    QGroupBox* frame3 = frame(frame2, twips_rect(180, 240, 3390, 2805));
    label(frame3, model.Label2, twips_rect(240, 240, 2900, 375), "Label2");
    boxes_[0] = combo(frame3, twips_rect(360, 720, 2715, 315), "cboWAN1Options");
    label(frame3, model.Label3, twips_rect(240, 1560, 2900, 375), "Label3");
    boxes_[1] = combo(frame3, twips_rect(360, 2040, 2715, 315), "cboWAN2Options");
    QGroupBox* name_frame = frame(frame2, twips_rect(3915, 240, 4425, 2805));
    label(name_frame, model.Label1_1, twips_rect(90, 240, 4200, 1365), "Label1(1)");
    add_name_controls(name_frame, 270, 1710, 270, 2205, 2160, 2205, 2115);
    add_buttons(120, 7560, 6060, 1365, 465);
    // The lambda copies this array of pointers, so it still works after the constructor has ended.
    // The boxes they point to have to live as long as the view.
    Combo_Box* models[] = {&model_.cboWAN1Options, &model_.cboWAN2Options};
    for (int i = 0; i < 2; ++i) {
        mirror_combo(boxes_[i], *models[i]);
        connect(boxes_[i], &QComboBox::activated, this, [this, models, i](int index) {
            // A locked box ignores the pick. The mirror call afterwards puts the model's entry
            // back, since Qt has already shown the new one.
            if (!models[i]->Locked) models[i]->choose(index);
            mirror_combo(boxes_[i], *models[i]);
        });
    }
    // As high as its buttons need, with a small margin below them.
    setFixedSize(px(9060), px(6060 + 465 + 40));
}

// Reached through the close box or the Escape key, where the model has not yet heard that the
// dialog is going away. The Cancel button goes past this function.
void frmAddWanRouter_View::reject() {
    model_.Form_QueryUnload();
    QDialog::reject();
}

bool frmAddWanRouter_View::ok_clicked() { return model_.cmdOK_Click(); }

frmAddSlotRouter_View::frmAddSlotRouter_View(frmAddSlotRouter& model, QWidget* owner)
    : Router_Dialog_View(model, owner, 10575), model_(model) {
    setObjectName("frmAddSlotRouter");
    QGroupBox* frame1 = frame(this, twips_rect(90, 930, 10365, 6440));
    label(frame1, model.Label1_0, twips_rect(960, 360, 8430, 615), "Label1(0)");
    QGroupBox* frame2 = frame(frame1, twips_rect(90, 960, 10140, 5370));
    QGroupBox* frame3 = frame(frame2, twips_rect(180, 180, 9780, 2805));
    // Each row holds the label's x and y, then the box's x and y. The slots run in two columns, at
    // 360 and 5400, row by row, and a larger box_count needs more rows here.
    const int places[frmAddSlotRouter::box_count][4] = {
        {360, 360, 360, 840}, {5400, 360, 5400, 840}, {360, 1800, 360, 2160}, {5400, 1800, 5400, 2160}};
    for (int i = 0; i < frmAddSlotRouter::box_count; ++i) {
        const auto* p = places[i];
        label(frame3, model.Slot_Labels[i], twips_rect(p[0], p[1], 4065, 375), nullptr);
        boxes_[i] = combo(frame3, twips_rect(p[2], p[3], 4065, 315), QString("cboSlotOptions(%1)").arg(i));
        mirror_combo(boxes_[i], model_.cboSlotOptions[i]);
        connect(boxes_[i], &QComboBox::activated, this, [this, i](int index) {
            model_.cboSlotOptions[i].choose(index);
            mirror_combo(boxes_[i], model_.cboSlotOptions[i]);
        });
    }
    QGroupBox* name_frame = frame(frame2, twips_rect(180, 3195, 9780, 2085));
    label(name_frame, model.Label1_1, twips_rect(120, 360, 4065, 1575), "Label1(1)");
    add_name_controls(name_frame, 4905, 360, 4905, 1080, 6840, 1215, 1995);
    add_buttons(90, 9045, 7515, 1410, 465);
    // The buttons start at pixel 501 and are 31 high, so they end at 532; the 8020 twips give a
    // height of 535, which leaves 3 pixels below them.
    setFixedSize(px(10575), px(7515 + 465 + 40));
}

bool frmAddSlotRouter_View::ok_clicked() { return model_.cmdOK_Click(); }

// ---------------------------------------------------------------------------

FrmDeviceWiz_View::FrmDeviceWiz_View(FrmDeviceWiz& model, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      model_(model) {
    setObjectName("FrmDeviceWiz");
    setModal(true);
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(shown(model.Caption));
    setFont(dialog_font());
    QFont heading_font = dialog_font();
    heading_font.setBold(!Ui_Font_Bold);
    heading_font.setPointSizeF(heading_font.pointSizeF() * 1.25);

    band(this, 10335);
    rule(this, 845, 10320, QPalette::Dark);
    rule(this, 850, 10320, QPalette::Base);
    QLabel* title = label(this, model.Label1, twips_rect(0, 100, 9615, 495), "Label1");
    title->setFont(heading_font);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label(this, model.Label2, twips_rect(0, 500, 9615, 375), "Label2")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The group supplies the ids 0, 1 and 2, and mirror() compares the same positions with the
    // number of model_.Page. The order of these arrays must therefore follow the values of Page.
    auto* page_group = new QButtonGroup(this);
    const std::string* page_captions[] = {&model.optionrouter_Caption, &model.optionswitch_Caption,
                                          &model.optionpc_Caption};
    const char* page_names[] = {"optionrouter", "optionswitch", "optionpc"};
    const int page_x[] = {1080, 3600, 6240};
    for (int i = 0; i < 3; ++i) {
        pages_[i] = new QRadioButton(shown(*page_captions[i]), this);
        pages_[i]->setObjectName(page_names[i]);
        pages_[i]->setGeometry(twips_rect(page_x[i], 1080, 1695, 375));
        page_group->addButton(pages_[i], i);
        // The three pages lie on the same spot; mirror() shows one and hides the other two.
        frames_[i] = new QFrame(this);
        frames_[i]->setGeometry(twips_rect(0, 1680, 9615, 4095));
    }
    frames_[0]->setObjectName("Frame2");
    frames_[1]->setObjectName("frmSwitch");
    frames_[2]->setObjectName("Frame1");
    connect(page_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == 0) model_.optionrouter_Click();
        else if (id == 1) model_.optionswitch_Click();
        else model_.optionpc_Click();
        mirror();
    });

    // Router page.
    QFrame* router = frames_[0];
    centred(label(router, model.Label10, twips_rect(3840, 240, 1815, 375), "Label10"))->setFont(heading_font);
    label(router, model.Label9, twips_rect(1920, 720, 5415, 495), "Label9")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* mode_group = new QButtonGroup(this);
    by_model_ = new QRadioButton(shown(model.optByModel_Caption), router);
    by_model_->setObjectName("optByModel");
    by_model_->setGeometry(twips_rect(1200, 1320, 2535, 375));
    by_features_ = new QRadioButton(shown(model.OptionButton2_Caption), router);
    by_features_->setObjectName("OptionButton2");
    by_features_->setGeometry(twips_rect(3960, 1320, 2255, 375));
    mode_group->addButton(by_model_, 0);
    mode_group->addButton(by_features_, 1);
    connect(mode_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == 0) model_.optByModel_Click();
        else model_.OptionButton2_Click();
        mirror();
    });
    label(router, model.Label12, twips_rect(6240, 1440, 1095, 255), "Label12");
    name_ = new QLineEdit(router);
    name_->setObjectName("TextBox2");
    name_->setGeometry(twips_rect(7320, 1320, 1935, 375));
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.TextBox2 = ansi(text); });
    series_label_ = label(router, model.Label14, twips_rect(840, 1920, 1095, 375), "Label14");
    series_ = combo(router, twips_rect(2040, 1800, 2055, 375), "cboSeries");
    connect(series_, &QComboBox::activated, this, [this](int index) {
        model_.cboSeries_Click(index);
        mirror();
    });
    model_label_ = label(router, model.Label15, twips_rect(840, 2400, 1095, 375), "Label15");
    model_box_ = combo(router, twips_rect(2040, 2280, 2055, 375), "cboModel");
    connect(model_box_, &QComboBox::activated, this, [this](int index) {
        model_.cboModel_Change(index);
        mirror();
    });
    // This text and the list box further down start at the same place, and the two combo boxes
    // overlap the check boxes. By_Model decides in mirror() which set is visible.
    slots_ = label(router, {}, twips_rect(4320, 1800, 5055, 1695), "lblslots");
    const std::pair<const std::string*, const char*> checks[] = {
        {&model.CheckBri_Caption, "Bri"},
        {&model.CheckSerial_Caption, "Serial"},
        {&model.CheckGigabitEthernet_Caption, "GigabitEthernet"},
        {&model.CheckFastEthernet_Caption, "FastEthernet"},
        {&model.checkEthernet_Caption, "Ethernet"}};
    // These arrays run in step with checks[] above and with checked[] in mirror(). A new or moved
    // feature has to take the same position in each of them.
    const char* check_names[] = {"CheckBri", "CheckSerial", "CheckGigabitEthernet", "CheckFastEthernet",
                                 "checkEthernet"};
    const int check_y[] = {1800, 2040, 2250, 2520, 2760};
    for (int i = 0; i < 5; ++i) {
        checks_[i] = new QCheckBox(shown(*checks[i].first), router);
        checks_[i]->setObjectName(check_names[i]);
        checks_[i]->setGeometry(twips_rect(1200, check_y[i], 2800, 255));
        // Copied out so that the lambda holds the pointer to the literal, which lives as long as
        // the program, and does not need the local array.
        const char* kind = checks[i].second;
        connect(checks_[i], &QCheckBox::clicked, this, [this, kind](bool checked) {
            model_.check_feature(kind, checked);
            mirror();
        });
    }
    list_ = new QListWidget(router);
    list_->setObjectName("ListBox1");
    list_->setGeometry(twips_rect(4320, 1800, 4815, 975 + 600));
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Calling mirror() here would clear the list and delete the clicked item during its own
        // signal, so only the tool tip is refreshed.
        model_.ListBox1_Click(list_->row(item));
        list_->setToolTip(shown(model_.ListBox1_ToolTip));
    });
    QLabel* legend = label(router, model.Label11, twips_rect(1560, 3450, 6660, 620), "Label11");
    legend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Switch page.
    QFrame* sw = frames_[1];
    centred(label(sw, model.Label4, twips_rect(3840, 240, 1815, 615), "Label4"))->setFont(heading_font);
    centred(label(sw, model.Label3, twips_rect(3000, 1200, 3375, 375), "Label3"));
    auto* switch_group = new QButtonGroup(this);
    const int switch_x[] = {1320, 3840, 6600};
    const std::string* switch_notes[] = {&model.Label5, &model.Label13, &model.Label16};
    const char* note_names[] = {"Label5", "Label13", "Label16"};
    for (int i = 0; i < 3; ++i) {
        switches_[i] = new QRadioButton(FrmDeviceWiz::switch_models[static_cast<std::size_t>(i)], sw);
        switches_[i]->setObjectName(QString("Option") + FrmDeviceWiz::switch_models[static_cast<std::size_t>(i)]);
        switches_[i]->setGeometry(twips_rect(switch_x[i], 2040, 1695, 255));
        switch_group->addButton(switches_[i], i);
        QLabel* note = label(sw, *switch_notes[i], twips_rect(switch_x[i], 2400, 2300, 1060), note_names[i]);
        // A note made of lines parted by a run of blanks was laid out so narrow that each
        // line wrapped at the run: a line break says so in any font and width.
        note->setText(note->text().replace(QRegularExpression(" {3,}"), "\n"));
    }
    connect(switch_group, &QButtonGroup::idClicked, this, [this](int id) { model_.Switch_Option = id; });

    // PC page.
    QFrame* pc = frames_[2];
    centred(label(pc, model.Label7, twips_rect(3360, 240, 3255, 615), "Label7"))->setFont(heading_font);
    label(pc, model.Label8, twips_rect(2280, 1320, 5055, 615), "Label8")->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const char* cancel_names[] = {"CommandButton2", "cmdcancelswitch", "cmdcancelpc"};
    const char* finish_names[] = {"cmdFinish", "cmdfinishswitch", "cmdfinishpc"};
    for (int i = 0; i < 3; ++i) {
        auto* cancel = new QPushButton(shown(model.cmdCancel_Caption), frames_[i]);
        cancel->setObjectName(cancel_names[i]);
        cancel->setGeometry(twips_rect(360, 3480, 1095, 375));
        // Called without the class name, so the override below runs and the model hears of the
        // cancel, just as with the close box and Escape.
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
        finish_[i] = new QPushButton(frames_[i]);
        finish_[i]->setObjectName(finish_names[i]);
        finish_[i]->setGeometry(twips_rect(8280, 3480, 1095, 375));
        QPushButton* button = finish_[i];
        connect(button, &QPushButton::clicked, this, [this, button] { finished(button); });
    }
    // As high as the page frames need, with a small margin below them.
    setFixedSize(px(9630), px(1680 + 4095 + 40));
    // Comes last because mirror() uses controls of all three pages, down to the finish buttons,
    // which get their captions only there.
    mirror();
}

// Writes the model's state into the controls and reads nothing back, so it can be repeated after
// any call to the model. Whatever the user has entered must be in the model before this runs, or
// it is overwritten.
void FrmDeviceWiz_View::mirror() {
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(pages_[i]);
        pages_[i]->setChecked(static_cast<int>(model_.Page) == i);
        frames_[i]->setVisible(static_cast<int>(model_.Page) == i);
    }
    {
        const QSignalBlocker a(by_model_), b(by_features_);
        by_model_->setChecked(model_.By_Model);
        by_features_->setChecked(!model_.By_Model);
    }
    for (QWidget* w : {static_cast<QWidget*>(series_label_), static_cast<QWidget*>(series_),
                       static_cast<QWidget*>(model_label_), static_cast<QWidget*>(model_box_)})
        w->setVisible(model_.By_Model);
    slots_->setVisible(model_.By_Model && model_.lblslots_Visible);
    slots_->setText(shown(model_.lblslots));
    list_->setVisible(!model_.By_Model);
    const bool checked[] = {model_.CheckBri, model_.CheckSerial, model_.CheckGigabitEthernet, model_.CheckFastEthernet,
                            model_.checkEthernet};
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker block(checks_[i]);
        checks_[i]->setVisible(!model_.By_Model);
        checks_[i]->setChecked(checked[i]);
    }
    mirror_combo(series_, model_.cboSeries);
    mirror_combo(model_box_, model_.cboModel);
    {
        const QSignalBlocker block(list_);
        list_->clear();
        for (const std::string& line : model_.ListBox1) list_->addItem(shown(line));
        // Refilling drops the selection, so the row is set again from the model; -1 selects none.
        list_->setCurrentRow(model_.ListBox1_ListIndex);
    }
    {
        const QSignalBlocker block(name_);
        if (name_->text() != shown(model_.TextBox2)) name_->setText(shown(model_.TextBox2));
        name_->setEnabled(model_.TextBox2_Enabled);
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(switches_[i]);
        switches_[i]->setChecked(model_.Switch_Option == i);
    }
    finish_[0]->setText(shown(model_.cmdFinish_Caption));
    finish_[1]->setText(shown(model_.cmdFinishOther_Caption));
    finish_[2]->setText(shown(model_.cmdFinishOther_Caption));
}

void FrmDeviceWiz_View::finished(QPushButton* button) {
    if (button == finish_[0]) model_.cmdFinish_Click();
    else if (button == finish_[1]) model_.cmdfinishswitch_Click();
    else model_.cmdfinishpc_Click();
    // Unloaded is how the model says that the wizard is done. Otherwise the dialog stays open, and
    // mirror() has to run before the focus is set, because a disabled control cannot take it.
    if (model_.Unloaded) {
        accept();
        return;
    }
    mirror();
    if (!model_.Focus.empty()) {
        if (auto* control = findChild<QWidget*>(QString::fromStdString(model_.Focus))) control->setFocus();
        // Cleared so that a later attempt does not jump to an old target.
        model_.Focus.clear();
    }
}

void FrmDeviceWiz_View::reject() {
    model_.cancel_Click();
    QDialog::reject();
}

// ---------------------------------------------------------------------------

void Qt_Adding_Window::show_wan_dialog(frmAddWanRouter& dialog) {
    // The view lives on the stack and exec() returns only once it is closed, so the dialog object
    // must stay valid until then. The result code is not used; the outcome is whatever the clicks
    // left in the model.
    frmAddWanRouter_View view(dialog, owner_);
    view.exec();
}

void Qt_Adding_Window::show_slot_dialog(frmAddSlotRouter& dialog) {
    frmAddSlotRouter_View view(dialog, owner_);
    view.exec();
}

void Qt_Adding_Window::show_device_wizard(FrmDeviceWiz& wizard) {
    FrmDeviceWiz_View view(wizard, owner_);
    view.exec();
}

}  // namespace designer
