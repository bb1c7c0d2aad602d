/*
 * Shows the designer's information windows: device statistics, legend, options, about box and file
 * association. Apart from the about box, an Info_Windows method creates a presenter and lets it
 * load its texts, and the view's constructor then copies them once into controls at fixed places,
 * so the presenter must be filled before the view is built. Button clicks go back to the
 * presenter, except the legend's, which just closes it. The legend stays open beside the main
 * window and is held in a member, while the others are locals passed to run_modal().
 */
#include "designer/ui/info_windows.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/window/main_services.h"
#include "designer/window/main_window.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "platform/ui/about_window.h"

namespace designer {

namespace {

// Cuts to whole pixels at 15 twips each: 910 twips are 60.67 pixels and become 60.
constexpr int px(float twips) { return static_cast<int>(twips / 15); }

// The presenters hold bytes in the language's code page, so they are converted before Qt shows
// them.
QString ansi(const std::string& bytes) {
    return QString::fromStdString(codepage::to_utf8(bytes, language_codepage(Language_Name)));
}

// Each of the four values is converted by itself: twips(120, 200, 8250, 525) is 8, 13, 550, 35.
QRect twips(float left, float top, float width, float height) { return QRect(px(left), px(top), px(width), px(height)); }

// Every control in the dialog font of the language; the Asian fonts without bold.
void apply_dialog_font(QWidget& form) {
    const QString name = QString::fromStdString(Ui_Font_Name.empty() ? "Times New Roman" : Ui_Font_Name);
    auto restyle = [&](QWidget* widget) {
        QFont font = widget->font();
        font.setFamily(name);
        if (Ui_Font_Bold) font.setBold(false);
        widget->setFont(font);
    };
    // findChildren() goes down through the frames too, but sees only what exists, so this is
    // called after the last control is made. Starting from each widget's own font keeps its size
    // and slant.
    for (QWidget* child : form.findChildren<QWidget*>()) restyle(child);
    restyle(&form);
}

// CustomizeWindowHint drops the default title-bar buttons, so only those listed here appear.
Qt::WindowFlags fixed_dialog() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

// Controls placed in the frame count their position from its corner, not from the form's.
QFrame* frame(QWidget* parent, QRect at) {
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setGeometry(at);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const std::string& text, QRect at) {
    auto* shown = new QLabel(ansi(text), parent);
    shown->setObjectName(name);
    shown->setGeometry(at);
    return shown;
}

// The one system colour handled is window text, taken from the palette. Other values hold red in
// the lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
QColor line_color(int32_t value, const QPalette& palette) {
    if (value == static_cast<int32_t>(0x80000008)) return palette.color(QPalette::WindowText);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

// ---------------------------------------------------------------------------

frmDeviceStats_View::frmDeviceStats_View(frmDeviceStats& model, QWidget* owner)
    : QDialog(owner, fixed_dialog()), model_(model) {
    setObjectName("frmDeviceStats");
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(ansi(model.Caption));
    auto* band = new QFrame(this);
    band->setGeometry(twips(0, 0, 10335, 855));
    // Without this a plain child frame would not paint its Window colour, and the grey band would
    // not show.
    band->setAutoFillBackground(true);
    QPalette band_colour = band->palette();
    band_colour.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    band->setPalette(band_colour);
    name_ = label(this, "lblDeviceName", model.lblDeviceName, twips(120, 200, 8250, 525));
    name_->setAlignment(Qt::AlignCenter);
    QFrame* frame1 = frame(this, twips(90, 910, 8325, 5415));
    QFrame* frame2 = frame(frame1, twips(120, 120, 8040, 1260));
    label(frame2, "Label1", model.Label1, twips(2430, 240, 1575, 375));
    label(frame2, "lblDeviceType", model.lblDeviceType, twips(4200, 240, 1335, 375));
    label(frame2, "Label2", model.Label2, twips(1230, 840, 1575, 375));
    label(frame2, "lblSeries", model.lblSeries, twips(3000, 840, 1335, 375));
    label(frame2, "Label3", model.Label3, twips(4830, 840, 1575, 375));
    label(frame2, "lblModel", model.lblModel, twips(6600, 840, 1335, 375));
    QFrame* frame4 = frame(frame1, twips(120, 1440, 3510, 3855));
    label(frame4, "Label6", model.Label6, twips(120, 180, 3255, 375));
    free_ = new QListWidget(frame4);
    free_->setObjectName("ListBox1");
    // The list starts at 480 and the button below it at 3420, so the two overlap if the
    // presenter's height is over 2940.
    free_->setGeometry(twips(120, 480, 3255, static_cast<float>(model.ListBox1_Height)));
    connect_ = new QPushButton(ansi(model.Command1), frame4);
    connect_->setObjectName("Command1");
    connect_->setGeometry(twips(600, 3420, 2295, 375));
    connect_->setVisible(model.Command1_Visible);
    connect_->setEnabled(model.Command1_Enabled);
    QFrame* frame3 = frame(frame1, twips(3720, 1440, 4460, 3855));
    label(frame3, "Label5", model.Label5, twips(120, 135, 4095, 480));
    label(frame3, "Label4", model.Label4, twips(240, 600, 1695, 285));
    label(frame3, "Label7", model.Label7, twips(2280, 600, 1815, 285));
    from_ = new QListWidget(frame3);
    from_->setObjectName("lstFrom");
    from_->setGeometry(twips(80, 960, 2140, 2775));
    to_ = new QListWidget(frame3);
    to_->setObjectName("lstTo");
    to_->setGeometry(twips(2220, 960, 2140, 2775));
    close_ = new QPushButton(ansi(model.cmdClose), this);
    close_->setObjectName("cmdClose");
    close_->setGeometry(twips(3360, 6370, 1455, 495));

    // The rows are copied once. This view has no sync, so a later change to the presenter's lists
    // does not reach the window.
    for (const std::string& row : model.ListBox1) free_->addItem(ansi(row));
    for (const std::string& row : model.lstFrom) from_->addItem(ansi(row));
    for (const std::string& row : model.lstTo) to_->addItem(ansi(row));

    apply_dialog_font(*this);
    // Read after apply_dialog_font(), so the larger size is put on the language's face and not on
    // the default one.
    QFont name_font = name_->font();
    name_font.setPointSizeF(model.lblDeviceName_Large ? 18 : 13.5);
    name_font.setItalic(model.lblDeviceName_Large);
    name_->setFont(name_font);
    setFixedSize(px(8490), px(frmDeviceStats::fitted_inner_height));

    // Mouse presses in a list widget arrive at its viewport; a filter on the list itself would
    // miss them.
    for (QListWidget* list : {from_, to_}) list->viewport()->installEventFilter(this);
    // Only a row the user picked counts; focus alone makes a row current without choosing it.
    connect(free_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = free_->selectedItems();
        // -1 tells the presenter that no row is chosen.
        model_.ListBox1_Index = picked.isEmpty() ? -1 : free_->row(picked.first());
    });
    // The presenter closes the window through this callback, which holds a pointer to the view. It
    // must be cleared before the view is gone, as Display_Device_Stats() does.
    model_.Unload_Window = [this] { done(QDialog::Accepted); };
    connect(connect_, &QPushButton::clicked, this, [this] { model_.Command1_Click(); });
    connect(close_, &QPushButton::clicked, this, [this] { model_.cmdClose_Click(); });
}

bool frmDeviceStats_View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == from_->viewport()) {
            model_.lstFrom_MouseDown(from_->currentRow());
            from_->setToolTip(ansi(model_.lstFrom_ToolTip));
        } else if (watched == to_->viewport()) {
            model_.lstTo_MouseDown(to_->currentRow());
            to_->setToolTip(ansi(model_.lstTo_ToolTip));
        }
    }
    // The press is passed on, so the list still selects the row.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

frmlegend_View::frmlegend_View(frmlegend& model, QWidget* icon_owner)
    : QDialog(nullptr, fixed_dialog() | Qt::Tool), model_(model) {
    setObjectName("frmlegend");
    // The window deletes itself when closed, so it has to be created with new and never on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    if (icon_owner) setWindowIcon(icon_owner->windowIcon());
    setWindowTitle(ansi(model.Caption));
    label(this, "Label2", model.Label2, twips(240, 120, 1455, 255));
    label(this, "Label1", model.Label1, twips(2760, 120, 1095, 255));
    const char* names[] = {"Label3", "Label6", "Label5", "Label4"};
    int n = 0;
    // The names are matched to the rows by position, so Rows() may give no more than the four
    // entries of names, and a change in its order moves the names to other labels.
    for (const Legend_Row& row : frmlegend::Rows())
        label(this, names[n++], row.Label, twips(frmlegend::label_left, row.Label_Top, 1095, 255));
    ok_ = new QPushButton(ansi(model.CommandButton1), this);
    ok_->setObjectName("CommandButton1");
    ok_->setGeometry(twips(1800, 2520, 1095, 375));
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
    apply_dialog_font(*this);
    setFixedSize(px(model.Loaded_Width), px(model.Loaded_Height));
    // The dialog has no parent, so this is a place on the screen, given by the presenter in twips.
    move(px(model.Left), px(model.Top));
}

// The lines are drawn on the dialog itself from the same Rows() as the labels, so each sample
// stays beside its label.
void frmlegend_View::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const Legend_Row& row : frmlegend::Rows()) {
        painter.setPen(QPen(line_color(row.Line_Color, palette()), 2));
        painter.drawLine(px(frmlegend::line_left), px(row.Line_Y), px(frmlegend::line_right), px(row.Line_Y));
    }
}

// ---------------------------------------------------------------------------

frmOptions_View::frmOptions_View(frmOptions& model, QWidget* owner) : QDialog(owner, fixed_dialog()) {
    setObjectName("frmOptions");
    if (owner) setWindowIcon(owner->windowIcon());
    setWindowTitle(ansi(model.Caption));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("tvOptions");
    tree_->setHeaderHidden(true);
    tree_->setGeometry(twips(20, 50, 1935, 5175));
    label(this, "lblTitle", model.lblTitle, twips(1980, 50, 5295, 375));
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // The height is 2 pixels and not twips; converted, it would come out as 0.
    separator->setGeometry(px(50), px(5280), px(7200), 2);
    save_ = new QPushButton(ansi(model.cmdSaveAndExit), this);
    save_->setObjectName("cmdSaveAndExit");
    save_->setGeometry(twips(5160, 5400, 975, 375));
    cancel_ = new QPushButton(ansi(model.cmdCancel), this);
    cancel_->setObjectName("cmdCancel");
    cancel_->setGeometry(twips(6240, 5400, 975, 375));
    // The presenter acts before the dialog closes. It is captured by reference, so it has to
    // outlive the view.
    connect(save_, &QPushButton::clicked, this, [this, &model] {
        model.cmdSaveAndExit_Click();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this, &model] {
        model.cmdCancel_Click();
        reject();
    });
    setFixedSize(px(7305), px(frmOptions::fitted_inner_height));
}

// ---------------------------------------------------------------------------

frmAppAssociate_View::frmAppAssociate_View(frmAppAssociate& model, std::function<void()> ok, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    // The flags leave out the close button, so the title bar offers no way around the two answers.
    setObjectName("frmAppAssociate");
    setWindowTitle(ansi(model.Caption));
    QLabel* question = label(this, "Label1", model.Label1, twips(120, 120, 5775, 735));
    question->setWordWrap(true);
    ok_ = new QPushButton(ansi(model.OKButton), this);
    ok_->setObjectName("OKButton");
    ok_->setGeometry(twips(1200, 960, 1455, 495));
    cancel_ = new QPushButton(ansi(model.CancelButton), this);
    cancel_->setObjectName("CancelButton");
    cancel_->setGeometry(twips(3240, 960, 1455, 495));
    connect(ok_, &QPushButton::clicked, this, [this, ok = std::move(ok), &model] {
        // The dialog stays open unless the presenter reports that it is finished, so the user can
        // press OK again or cancel.
        ok();
        if (model.Unloaded) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this, &model] {
        model.CancelButton_Click();
        // Cancel also ends with accept(), so the dialog's result does not tell which button was
        // pressed.
        accept();
    });
    // The height is the buttons' top, their height and a margin: 1575 twips, or 105 pixels.
    setFixedSize(px(6030), px(960 + 495 + 120));
}

// ---------------------------------------------------------------------------

Info_Windows::Info_Windows(frmMain& main, Links& links, QWidget* main_view, Info_Window_Services services)
    : main_(main), links_(links), main_view_(main_view), services_(std::move(services)) {}

// The legend has no parent that would delete it. This body runs before the members are destroyed,
// so the window goes before the legend_model_ it refers to.
Info_Windows::~Info_Windows() {
    if (legend_) delete legend_.data();
}

void Info_Windows::Display_Device_Stats(int16_t index, const std::string& kind) {
    frmDeviceStats model(main_.design(), links_, services_.Boxes, services_.Link_Dialogs, services_.Wizard);
    model.Form_Load();
    model.Fill(index, kind);
    frmDeviceStats_View view(model, main_view_);
    run_modal(view);
    // Drops the callback while the view still exists; the view, declared last, is destroyed before
    // the model.
    model.Unload_Window = nullptr;
}

// A second call brings the open legend to the front instead of making another. A new presenter is
// made only when no window is left that refers to the old one.
void Info_Windows::Show_Legend() {
    if (legend_) {
        legend_->raise();
        legend_->activateWindow();
        return;
    }
    legend_model_ = std::make_unique<frmlegend>();
    legend_model_->Form_Load(main_.Inner_Width, main_.Vscroll.Width);
    legend_ = new frmlegend_View(*legend_model_, main_view_);
    legend_->show();
}

void Info_Windows::Show_About() {
    const platform::About_Version version{Topocraft_Version.major, Topocraft_Version.minor,
                                          Topocraft_Version.revision};
    // A neutral edition names neither the maker nor the suite, in its About box too.
    const std::string& word = main_.command_line().Program_Word;
    // The caption is held in the language's code page, so it is converted to UTF-8 for the
    // platform's about box.
    platform::About_Box box = platform::Load_About_Box(
        codepage::to_utf8(main_.Caption, language_codepage(Language_Name)), version, Is_Neutral_Edition(word));
    platform::qt::frmAboutNew about(
        box, platform::qt::about_artwork(QString::fromStdString(Edition_Program_Name(word)), QColor(0x1F, 0x4E, 0x79)),
        main_view_);
    run_modal(about);
}

void Info_Windows::Show_Options() {
    frmOptions model;
    model.Form_Load();
    frmOptions_View view(model, main_view_);
    run_modal(view);
}

void Info_Windows::Show_File_Association() {
    frmAppAssociate model;
    model.Form_Load(main_.Caption);
    // The registry and the model are locals used by the OK callback, so both are declared before
    // the view and outlive it.
    RegistryFunctions registry({services_.Boxes, services_.Processes, services_.Data_Home, Find_Program_On_Path});
    frmAppAssociate_View view(
        model, [&] { model.OKButton_Click(registry, services_.Program_File.string(), services_.Boxes); }, main_view_);
    run_modal(view);
}

}  // namespace designer
