/*
 * Draws Kitwright's editor, wizard, page chooser and save status window with Qt and passes what
 * the user does to logic objects that hold the real state. The editor registers its widgets in
 * widgets_ under the logic's control names; a button click runs a logic command, and refresh()
 * then copies the state back to the widgets. The logic reaches the windows the other way through
 * the view methods for progress, the page chooser and help. The wizard copies its boxes into its
 * own logic when a button is pressed and redraws the editor as well, because both work on the same
 * editor logic.
 */
#include "labeditor/ui/kitwright_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

#include "package/package_writer.h"
#include "pdfviewer/ui/pdf_viewer_window.h"
#include "platform/message_box.h"

namespace kitwright_ui {

namespace {

// The layout is given in twips, 15 to a pixel.
constexpr int px(int twips) { return twips / 15; }

// Text passes between the logic and Qt as UTF-8, which is what fromStdString and toStdString
// convert.
QString q(const std::string& text) { return QString::fromStdString(text); }

// Takes twips and rounds down to whole pixels: 240, 600, 4455, 375 becomes 16, 40, 297, 25.
void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// Switching grey off takes the colours back from the application's palette, so a control can be
// turned either way on a later refresh.
void set_grey(QWidget* widget, bool grey) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, grey ? QColor(0xC0, 0xC0, 0xC0) : QApplication::palette().color(QPalette::Base));
    // Read-only text stays legible on the grey.
    palette.setColor(QPalette::Disabled, QPalette::Text, grey ? QColor(0x40, 0x40, 0x40)
                                                              : QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    widget->setPalette(palette);
}

QLabel* file_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

// ---- file dialogs ----------------------------------------------------------------

std::string Qt_File_Dialogs::open_file(const std::string& title, const std::string& filter, const std::string& folder) {
    // A cancelled dialog returns a null QString, which becomes an empty string. The active window
    // is the parent, so the dialog belongs to the editor or the wizard, whichever the user is
    // working in.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), q(title), q(folder), q(filter)).toStdString();
}

std::string Qt_File_Dialogs::save_file(const std::string& title, const std::string& filter, const std::string& folder) {
    // Built by hand because the default suffix must be set on a dialog object: a typed "lab1"
    // comes back as "lab1.lab", while a name with an extension keeps it.
    QFileDialog dialog(QApplication::activeWindow(), q(title), q(folder), q(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("lab");
    // Leaves Qt's question before overwriting an existing file switched on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toStdString();
}

// ---- frmSaveStatus -------------------------------------------------------------

frmSaveStatus::frmSaveStatus() {
    setFixedSize(px(5010), px(1650));
    auto* lblCompiling = new QLabel("Compling Lab Package...", this);
    QFont bold("MS Sans Serif", 8);
    bold.setBold(true);
    lblCompiling->setFont(bold);
    place(lblCompiling, 240, 240, 4455, 255);
    ProgressBar1_ = new QProgressBar(this);
    // The logic reports percentages, so the range is fixed at 0 to 100; the bar ignores values
    // outside it.
    ProgressBar1_->setRange(0, 100);
    ProgressBar1_->setValue(0);
    place(ProgressBar1_, 240, 600, 4455, 375);
}

void frmSaveStatus::set_percent(int percent) { ProgressBar1_->setValue(percent); }

// ---- frmDocPreview -------------------------------------------------------------

frmDocPreview::frmDocPreview(kitwright::frmAddLabs& editor) : logic_(editor) {
    setWindowTitle("frmDocPreview");
    txtPage_ = new QLineEdit(this);
    place(txtPage_, 120, 240, 1095, 495);
    cmdSetPage_ = new QPushButton("Set Page", this);
    cmdSetPage_->setToolTip("Set the current page");
    place(cmdSetPage_, 1320, 240, 1215, 495);
    cmdReturn_ = new QPushButton("Ok", this);
    cmdReturn_->setToolTip("Return with the selected page");
    place(cmdReturn_, 4800, 240, 1215, 495);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setToolTip("Return, but do not select a specific page.");
    place(cmdCancel_, 6120, 240, 1215, 495);
    theLine_ = new QFrame(this);
    theLine_->setFrameShape(QFrame::HLine);
    place(theLine_, 120, 1080, 7200, 30);
    document_ = new QPdfDocument(this);
    pdfViewer_ = new QPdfView(this);
    pdfViewer_->setDocument(document_);
    pdfViewer_->setPageMode(QPdfView::PageMode::SinglePage);
    pdfViewer_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    place(pdfViewer_, 0, 1200, 7455, 3975);
    // resizeEvent moves the viewer, the buttons and the line, so they must exist before the window
    // gets its size.
    resize(640, 480);

    // textChanged fires for setText as well as for typing. A typed "0" is refused, the box is set
    // to "1", and the nested signal for "1" is accepted and returns at the first line; then the
    // view goes to the first page. Accepted text does not turn the page, which waits for Set Page.
    QObject::connect(txtPage_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (logic_.txtPage_Change(text.toStdString())) return;
        if (txtPage_->text() != "1") txtPage_->setText("1");
        pdfViewer_->pageNavigator()->jump(0, {});
    });
    QObject::connect(cmdSetPage_, &QPushButton::clicked, this, [this] {
        if (const auto page = logic_.cmdSetPage_Click()) {
            // Typed pages count from 1 and the navigator from 0, so 5 jumps to index 4. The box
            // takes numbers up to 32000, so one beyond this document's page count is ignored and
            // the view stays where it is.
            if (*page >= 1 && *page <= document_->pageCount()) pdfViewer_->pageNavigator()->jump(*page - 1, {});
        }
    });
    QObject::connect(cmdReturn_, &QPushButton::clicked, this, [this] {
        // Hands over the number in the box whether or not Set Page was pressed. Cancel closes
        // without this call, so the editor's page is left as it was.
        logic_.cmdReturn_Click();
        close();
    });
    QObject::connect(cmdCancel_, &QPushButton::clicked, this, [this] { close(); });
}

void frmDocPreview::set_LoadDocument(const std::string& path) {
    // A refused path leaves the window as it was, with its earlier title and document.
    if (!logic_.set_LoadDocument(path)) return;
    setWindowTitle(q(logic_.caption()));
    document_->load(q(logic_.LoadDocument()));
    txtPage_->setText("1");
    // Needed in its own right: the handler for the page box does not turn the page when it accepts
    // a text, and setText sends no signal when the box already reads "1".
    pdfViewer_->pageNavigator()->jump(0, {});
}

void frmDocPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The outer size decides whether a direction is laid out anew and the client size gives the
    // positions. layout_ is passed in and stored again because a direction below its minimum keeps
    // its last values. A client width of 700 in a wide enough window puts Cancel at 611, Ok at 523
    // and the line's end at 684.
    layout_ = kitwright::frmDocPreview::resize(layout_, frameGeometry().width(), frameGeometry().height(), width(),
                                               height());
    pdfViewer_->setGeometry(0, 80, layout_.viewer_width, layout_.viewer_height);
    cmdCancel_->move(layout_.cancel_left, cmdCancel_->y());
    cmdReturn_->move(layout_.return_left, cmdReturn_->y());
    // The line starts at 8, so its width is the end position less 8.
    theLine_->setGeometry(8, theLine_->y(), layout_.line_end - 8, theLine_->height());
}

// ---- frmAddLabs ----------------------------------------------------------------

QWidget* frmAddLabs::in(QWidget* parent, QWidget* child, int left, int top, int width, int height) {
    // Setting the parent hands the widget to Qt's ownership, which is why callers can pass a bare
    // new and ignore the result.
    child->setParent(parent);
    place(child, left, top, width, height);
    return child;
}

// Creates a button without a caption; refresh() fills that in from the control of the same name.
// After the command the whole window is redrawn, since a command may change controls other than
// its own button.
QPushButton* frmAddLabs::button(QWidget* parent, const char* name, int left, int top, int width, int height,
                                void (kitwright::frmAddLabs::*command)()) {
    auto* b = new QPushButton(parent);
    place(b, left, top, width, height);
    widgets_[name] = b;
    QObject::connect(b, &QPushButton::clicked, this, [this, command] {
        (logic_.*command)();
        refresh();
    });
    return b;
}

// Registers the label under name, so that refresh() shows the caption the logic keeps for it, such
// as a chosen file.
QLabel* frmAddLabs::boxed_label(QWidget* parent, const char* name, int left, int top) {
    QLabel* label = file_label(parent);
    place(label, left, top, 3375, 330);
    widgets_[name] = label;
    return label;
}

frmAddLabs::frmAddLabs(kitwright::File_Dialogs& dialogs) : logic_(*this, dialogs) {
    setFixedSize(px(9510), px(8670));
    setFont(QFont("Times New Roman", 9));
    auto* banner = new QFrame(this);
    banner->setStyleSheet("background-color: #004040;");
    place(banner, 0, 0, 9600, 855);
    title_ = new QLabel("Kitwright", banner);
    title_->setStyleSheet("color: white; font: 24pt 'Times New Roman';");
    place(title_, 990, 120, 4000, 600);
    auto* help = new QLabel("<a href=\"help\" style=\"color:white\">Help</a>", banner);
    help->setCursor(Qt::PointingHandCursor);
    place(help, 8760, 545, 600, 255);
    QObject::connect(help, &QLabel::linkActivated, this, [this] { logic_.lblHelp_Click(); });

    tvLabs_ = new QTreeWidget(this);
    tvLabs_->setHeaderHidden(true);
    place(tvLabs_, 0, 870, 3330, 4395);
    widgets_["tvLabs"] = tvLabs_;
    QObject::connect(tvLabs_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        // The index is copied out of the item before the logic runs, because a refresh clears the
        // tree widget and deletes its items. The node is selected first so that node_click already
        // finds it as the tree's selection.
        const int index = item->data(0, Qt::UserRole).toInt();
        logic_.tree().select(index);
        logic_.node_click(index);
    });

    auto* options = new QGroupBox("Options", this);
    place(options, 0, 5400, 3255, 3255);
    button(options, "cmdAddLab", 120, 300, 1455, 375, &kitwright::frmAddLabs::cmdAddLab_Click);
    button(options, "cmdEdit", 1680, 300, 1455, 375, &kitwright::frmAddLabs::cmdEdit_Click);
    button(options, "cmdDelete", 120, 780, 1455, 375, &kitwright::frmAddLabs::cmdDelete_Click);
    button(options, "cmdDeleteAll", 1680, 780, 1455, 375, &kitwright::frmAddLabs::cmdDeleteAll_Click);
    button(options, "cmdCancel", 120, 1260, 1455, 375, &kitwright::frmAddLabs::cmdCancel_Click);
    // Connected by hand because cmdCreatePck_Click returns a bool and so does not match the void
    // command pointer that button() takes.
    auto* create = new QPushButton(options);
    place(create, 240, 1740, 2655, 375);
    widgets_["cmdCreatePck"] = create;
    QObject::connect(create, &QPushButton::clicked, this, [this] {
        logic_.cmdCreatePck_Click();
        refresh();
    });
    button(options, "cmdLoadLabPck", 240, 2220, 2655, 375, &kitwright::frmAddLabs::cmdLoadLabPck_Click);
    auto* check = new QCheckBox(options);
    place(check, 240, 2760, 2775, 315);
    widgets_["chkWizStartup"] = check;
    QObject::connect(check, &QCheckBox::toggled, this, [this](bool on) {
        // refresh() also sets the box and so raises this signal; the flag keeps a redraw from
        // being written back as if the user had clicked. The logic stores the box as the text "1"
        // or "0".
        if (!refreshing_) logic_.control("chkWizStartup").text = on ? "1" : "0";
    });

    auto* instructions = new QLabel(this);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignCenter);
    place(instructions, 3360, 960, 6135, 1215);
    widgets_["lblInstructions"] = instructions;

    auto* details = new QGroupBox("Lab Details", this);
    place(details, 3360, 2280, 6135, 4215);
    in(details, new QLabel("Tab Title: "), 120, 300, 1335, 255);
    auto* tab = new QLineEdit(details);
    tab->setMaxLength(16);
    place(tab, 1560, 240, 3000, 330);
    widgets_["txtTab"] = tab;
    button(details, "cmdEditTab", 4680, 240, 1215, 330, &kitwright::frmAddLabs::cmdEditTab_Click);
    in(details, new QLabel("Section Title:"), 120, 720, 1335, 255);
    auto* section = new QLineEdit(details);
    place(section, 1560, 660, 3000, 330);
    widgets_["txtSection"] = section;
    button(details, "cmdAddSection", 4680, 660, 1215, 330, &kitwright::frmAddLabs::cmdAddSection_Click);
    auto* rule = new QFrame(details);
    rule->setFrameShape(QFrame::HLine);
    place(rule, 120, 1110, 5895, 30);
    in(details, new QLabel("Lab Section.  To use click the Add Lab button."), 120, 1200, 5895, 255);
    TabStrip1_ = new QTabBar(details);
    place(TabStrip1_, 120, 1500, 5895, 315);
    TabStrip1_->addTab("Required Files");
    TabStrip1_->addTab("Optional Files");
    // Connected after the tabs are added, because adding the first tab already changes the current
    // index and would call the logic before Form_Load.
    QObject::connect(TabStrip1_, &QTabBar::currentChanged, this, [this](int index) {
        if (!refreshing_) logic_.TabStrip1_Click(index);
    });
    auto* required = new QFrame(details);
    place(required, 120, 1815, 5895, 2280);
    widgets_["fraReqFiles"] = required;
    // Lies on the same rectangle as the required files frame. The visible flags the logic keeps
    // for the two frames decide which one is seen, and refresh() derives the current tab from
    // them.
    auto* optional = new QFrame(details);
    place(optional, 120, 1815, 5895, 2280);
    widgets_["fraOptFiles"] = optional;
    in(required, new QLabel("Lab Title"), 120, 360, 1335, 255);
    auto* labname = new QLineEdit(required);
    place(labname, 1560, 300, 3375, 330);
    widgets_["txtLabname"] = labname;
    in(required, new QLabel("Lab File"), 120, 900, 1335, 255);
    boxed_label(required, "lblFile", 1560, 840);
    button(required, "cmdBrowse", 5000, 840, 855, 330, &kitwright::frmAddLabs::cmdBrowse_Click);
    in(required, new QLabel("Topology File"), 120, 1440, 1335, 255);
    boxed_label(required, "lblTopFile", 1560, 1380);
    button(required, "cmdBrowseTop", 5000, 1380, 855, 330, &kitwright::frmAddLabs::cmdBrowseTop_Click);
    in(optional, new QLabel("Loading NWC"), 120, 360, 1335, 255);
    boxed_label(optional, "lblLoadNWCFile", 1560, 300);
    button(optional, "cmdBrowseLoadNwc", 5000, 300, 855, 330, &kitwright::frmAddLabs::cmdBrowseLoadNwc_Click);
    in(optional, new QLabel("Grading NWC"), 120, 900, 1335, 255);
    boxed_label(optional, "lblNwcFile", 1560, 840);
    button(optional, "cmdBrowsenwc", 5000, 840, 855, 330, &kitwright::frmAddLabs::cmdBrowsenwc_Click);
    in(optional, new QLabel("Lab Graphic"), 120, 1440, 1335, 255);
    boxed_label(optional, "lblPictureFile", 1560, 1380);
    button(optional, "cmdBrowsePicture", 5000, 1380, 855, 330, &kitwright::frmAddLabs::cmdBrowsePicture_Click);

    auto* description = new QGroupBox("Lab Description", this);
    place(description, 3360, 6600, 6135, 2055);
    txtLabDescription_ = new QTextEdit(description);
    txtLabDescription_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtLabDescription_, 120, 300, 5895, 1635);
    widgets_["txtLabDescription"] = txtLabDescription_;
    // QTextEdit signals changes made by code too, so this needs the refreshing_ check.
    QObject::connect(txtLabDescription_, &QTextEdit::textChanged, this, [this] {
        if (!refreshing_) logic_.control("txtLabDescription").text = txtLabDescription_->toPlainText().toStdString();
    });
    for (const char* name : {"txtTab", "txtSection", "txtLabname"}) {
        // The cast is unchecked and relies on these three names having been registered as
        // QLineEdit above. textEdited fires for the user's typing and not for setText, so unlike
        // the description box these need no refreshing_ check.
        auto* edit = static_cast<QLineEdit*>(widgets_[name]);
        const std::string key = name;
        QObject::connect(edit, &QLineEdit::textEdited, this,
                         [this, key](const QString& text) { logic_.control(key).text = text.toStdString(); });
    }
    // The object names equal the logic's control names, so a widget can be found by the name the
    // logic uses.
    for (const auto& [name, widget] : widgets_) widget->setObjectName(q(name));
    // Runs after the widgets are registered, because the logic may call back into this view, and
    // the refresh after it draws the entries of widgets_.
    logic_.Form_Load();
    refresh();
}

frmAddLabs::~frmAddLabs() = default;

void frmAddLabs::show_save_status() {
    save_status_.setWindowTitle(windowTitle());
    save_status_.set_percent(0);
    save_status_.show();
    // The logic runs on the window's own thread, so the small window is not painted until waiting
    // events are handled here. This delivers other waiting events as well, including input.
    QApplication::processEvents();
}

void frmAddLabs::save_progress(int16_t percent) {
    save_status_.set_percent(percent);
    QApplication::processEvents();
}

void frmAddLabs::hide_save_status() {
    save_status_.hide();
    // Put back to 0 so that the next compile does not start with the old bar.
    save_status_.set_percent(0);
    QApplication::processEvents();
}

void frmAddLabs::show_load_progress() {
    // Created on first use and then kept, so later loads reuse the same window.
    if (!progress_) progress_ = std::make_unique<frmProgress>();
    progress_->setWindowTitle(windowTitle());
    progress_->show();
    QApplication::processEvents();
}

void frmAddLabs::load_progress(int16_t percent) {
    // Does nothing to the bar until show_load_progress has created the window.
    if (progress_) progress_->set_percent(percent);
    QApplication::processEvents();
}

void frmAddLabs::hide_load_progress() {
    if (progress_) progress_->hide();
}

void frmAddLabs::open_page_chooser(const std::string& path) {
    // Assigning the new chooser destroys the previous one, so there is at most one, and a page
    // typed in the old window but not confirmed is lost.
    chooser_ = std::make_unique<frmDocPreview>(logic_);
    chooser_->setWindowIcon(windowIcon());
    chooser_->show();
    chooser_->set_LoadDocument(path);
}

void frmAddLabs::open_help(const std::string& path, const std::string& name) {
    // The shared PDF viewer window with Kitwright's setting and "Ok" button, beside the editor.
    pdfviewer_ui::frmPDF& viewer = pdfviewer_ui::pdf_viewer(pdfviewer::kitwright_pdf_viewer());
    viewer.setWindowIcon(windowIcon());
    viewer.logic().set_LoadDocument(path);
    viewer.logic().set_LabName(name);
    // The viewer window is shared and may already be open: showNormal brings it back from being
    // minimised, and the two calls after it put it in front.
    viewer.showNormal();
    viewer.raise();
    viewer.activateWindow();
}

// Gives null while the shared viewer has not been loaded, so callers must check the result.
pdfviewer_ui::frmDocPreview* frmAddLabs::help_window() {
    return pdfviewer_ui::pdf_viewer_loaded() ? &pdfviewer_ui::pdf_viewer(pdfviewer::kitwright_pdf_viewer()) : nullptr;
}

void frmAddLabs::refresh() {
    // The flag does two jobs: a refresh requested during a refresh is dropped, and signal handlers
    // can tell a redraw from a user's change. It must be cleared at the end, or the window would
    // stop updating.
    if (refreshing_) return;
    refreshing_ = true;
    setWindowTitle(q(logic_.caption()));
    setEnabled(logic_.enabled());
    title_->move(px(120), px(120));
    for (const auto& [name, widget] : widgets_) {
        // A name the logic has not set yet gets a default entry here: enabled, visible and with
        // empty texts. Frames, the tree and the description box match none of the casts below and
        // take just these two flags in the loop.
        const kitwright::Control_State& c = logic_.control(name);
        widget->setEnabled(c.enabled);
        widget->setVisible(c.visible);
        if (auto* b = dynamic_cast<QPushButton*>(widget)) {
            b->setText(q(c.caption));
            b->setDefault(name == logic_.default_button());
        } else if (auto* e = dynamic_cast<QLineEdit*>(widget)) {
            // Sets the text only when it differs, because setText moves the cursor to the end and
            // would disturb typing.
            if (e->text() != q(c.text)) e->setText(q(c.text));
            e->setReadOnly(c.locked);
            set_grey(e, c.grey);
        } else if (auto* l = dynamic_cast<QLabel*>(widget)) {
            l->setText(q(c.caption));
            if (l->frameStyle() != 0) set_grey(l, c.grey);
        } else if (auto* k = dynamic_cast<QCheckBox*>(widget)) {
            k->setText(q(c.caption));
            k->setChecked(c.text == "1");
        }
    }
    const auto& description = logic_.control("txtLabDescription");
    // Compared first for the same reason; setPlainText also drops the undo history.
    if (txtLabDescription_->toPlainText() != q(description.text)) txtLabDescription_->setPlainText(q(description.text));
    txtLabDescription_->setReadOnly(description.locked);
    set_grey(txtLabDescription_, description.grey);
    TabStrip1_->setCurrentIndex(logic_.control("fraOptFiles").visible ? 1 : 0);

    // The tree widget is rebuilt from the logic's tree instead of being patched. items maps a node
    // index to its new widget item.
    tvLabs_->clear();
    std::map<int, QTreeWidgetItem*> items;
    const auto& tree = logic_.tree();
    for (int index : tree.in_order()) {
        const auto& node = tree.node(index);
        // in_order() lists a node before its children, so the parent's item is already in the map.
        // In another order the lookup would add a null parent and the item would not appear in the
        // tree.
        auto* item = node.parent == 0 ? new QTreeWidgetItem(tvLabs_) : new QTreeWidgetItem(items[node.parent]);
        item->setText(0, q(node.text));
        item->setData(0, Qt::UserRole, index);
        items[index] = item;
    }
    for (const auto& [index, item] : items) {
        item->setExpanded(tree.node(index).expanded);
        // Setting the current item by code does not raise itemClicked, so a redraw does not run
        // node_click.
        if (index == tree.selected()) tvLabs_->setCurrentItem(item);
    }
    // An empty focus name, or one without a widget, leaves the keyboard focus where it is.
    if (auto found = widgets_.find(logic_.focus()); found != widgets_.end()) found->second->setFocus();
    refreshing_ = false;
}

void frmAddLabs::closeEvent(QCloseEvent* event) {
    // The question about pending changes comes before anything is closed, so a refusal leaves the
    // other windows open too.
    if (!logic_.Form_QueryUnload()) {
        event->ignore();
        return;
    }
    save_status_.hide();
    if (progress_) progress_->hide();
    // The wizard hands its box's state over as it closes, before the setting is stored.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Closes the remaining visible windows, such as an open page chooser, so that none
        // outlives the editor. A wizard closed here still calls refresh() on this window.
        if (window != this && window->isVisible()) window->close();
    }
    logic_.Form_Unload();
    event->accept();
}

// ---- frmWizard -----------------------------------------------------------------

frmWizard::frmWizard(frmAddLabs& editor, kitwright::File_Dialogs& dialogs)
    : editor_(editor), logic_(editor.logic(), dialogs) {
    setFixedSize(px(7125), px(3585));
    pages_ = new QStackedWidget(this);
    place(pages_, 120, 120, 6855, 2775);
    std::vector<QWidget*> frames;
    // Page 0 is a plain frame and pages 1 to 6 are group boxes with a caption. The frames are
    // created without a parent; addWidget gives them one.
    for (int page = 0; page < 7; ++page) {
        QWidget* frame = page == 0 ? new QFrame : static_cast<QWidget*>(new QGroupBox(kitwright::wizard_page_caption(page)));
        auto* text = new QLabel(q(kitwright::wizard_page_text(page)), frame);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignCenter);
        place(text, 120, 240, 6615, 975);
        pages_->addWidget(frame);
        frames.push_back(frame);
    }
    chkShowMe_ = new QCheckBox("Show Wizard at Startup", frames[0]);
    chkShowMe_->setChecked(true);
    place(chkShowMe_, 4680, 2400, 2055, 255);
    // Makes a captioned text box that holds at most 16 characters, the limit the editor's tab
    // title box has too. The caption sits 60 twips, or 4 pixels, lower than the box.
    auto line = [](QWidget* page, const char* caption, int top) {
        auto* edit = new QLineEdit(page);
        edit->setMaxLength(16);
        auto* label = new QLabel(caption, page);
        place(label, 600, top + 60, 1455, 255);
        place(edit, 2160, top, 3000, 330);
        return edit;
    };
    txtTabTitle_ = line(frames[1], "Tab Title", 1560);
    txtSection_ = line(frames[2], "Section Title", 1320);
    txtLabTitle_ = line(frames[2], "Lab Title", 1800);
    txtTabTitle_->setObjectName("txtTabTitle");
    txtSection_->setObjectName("txtSection");
    txtLabTitle_->setObjectName("txtLabTitle");
    txtDescription_ = new QTextEdit(frames[5]);
    txtDescription_->setObjectName("txtDescription");
    txtDescription_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtDescription_, 120, 960, 6615, 1695);
    // Builds one file row and stores its label through the reference, so that refresh() can show
    // the chosen file. A null clear leaves out the Clear button, as for the lab document and the
    // topology file. The handlers capture the method pointers by value, since the lambda's
    // parameters are gone when a button is clicked.
    auto row = [this](QWidget* page, const char* caption, int top, QLabel*& label, void (kitwright::frmWizard::*browse)(),
                      void (kitwright::frmWizard::*clear)(), const char* which) {
        if (clear) {
            auto* c = new QPushButton("Clear", page);
            place(c, 120, top, 735, 330);
            QObject::connect(c, &QPushButton::clicked, this, [this, clear] { (logic_.*clear)(), refresh(); });
        }
        place(new QLabel(caption, page), 960, top + 60, 1335, 255);
        label = file_label(page);
        place(label, 2400, top, 2775, 330);
        auto* b = new QPushButton("Browse...", page);
        b->setObjectName(QString("browse-") + which);
        place(b, 5280, top, 855, 330);
        QObject::connect(b, &QPushButton::clicked, this, [this, browse] { (logic_.*browse)(), refresh(); });
        auto* question = new QPushButton("?", page);
        question->setStyleSheet("color: red; font-weight: bold;");
        place(question, 6240, top, 375, 330);
        // Copied into a string that the handler owns, which is passed on to tell the logic which
        // row's question was asked.
        const std::string w = which;
        QObject::connect(question, &QPushButton::clicked, this, [this, w] { logic_.question_Click(w); });
    };
    row(frames[3], "Lab Document", 1440, lblLabFile_, &kitwright::frmWizard::cmdBrowseLab_Click, nullptr, "lab");
    row(frames[3], "Topology File", 1920, lblTopFile_, &kitwright::frmWizard::cmdBrowseTop_Click, nullptr, "top");
    row(frames[4], "Loading NWC", 1200, lblLoadNwcFile_, &kitwright::frmWizard::cmdBrowseLoadNwc_Click,
        &kitwright::frmWizard::cmdClearLoadNwc_Click, "loadnwc");
    row(frames[4], "Grading NWC", 1680, lblGradeNwcFile_, &kitwright::frmWizard::cmdBrowseGradeNwc_Click,
        &kitwright::frmWizard::cmdClearGradeNwc_Click, "gradenwc");
    row(frames[4], "Lab Graphic", 2160, lblPicFile_, &kitwright::frmWizard::cmdBrowsePicFile_Click,
        &kitwright::frmWizard::cmdClearPicFile_Click, "pic");

    auto* cancel = new QPushButton("Cancel", this);
    place(cancel, 4320, 3120, 1215, 375);
    cmdNext_ = new QPushButton("Next >>", this);
    cmdNext_->setObjectName("cmdNext");
    place(cmdNext_, 5760, 3120, 1215, 375);
    cmdNext_->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, this, [this] {
        // The box is copied before the command, so the logic sees its current state. The window
        // closes when cmdCancel_Click agrees, and the editor is redrawn in either case.
        logic_.chkShowMe = chkShowMe_->isChecked();
        if (logic_.cmdCancel_Click()) close();
        editor_.refresh();
    });
    QObject::connect(cmdNext_, &QPushButton::clicked, this, [this] {
        // The boxes are not linked to the logic while the user types, so they are copied over
        // before the command reads them. Both windows are then redrawn, as the step may have
        // changed the editor's logic too.
        logic_.chkShowMe = chkShowMe_->isChecked();
        logic_.txtTabTitle = txtTabTitle_->text().toStdString();
        logic_.txtSection = txtSection_->text().toStdString();
        logic_.txtLabTitle = txtLabTitle_->text().toStdString();
        logic_.txtDescription = txtDescription_->toPlainText().toStdString();
        logic_.cmdNext_Click();
        refresh();
        editor_.refresh();
        // Closing goes through closeEvent, so Form_Unload is called there even when the logic
        // already reports itself unloaded.
        if (logic_.unloaded()) close();
    });
    logic_.Form_Load();
    setWindowTitle(q(logic_.caption()));
    editor_.refresh();
    refresh();
}

void frmWizard::refresh() {
    // Page numbers past 6 keep the last of the seven pages on show. The text boxes are not written
    // here, so what the user typed survives a redraw.
    pages_->setCurrentIndex(std::min<int>(logic_.page(), 6));
    cmdNext_->setText(q(logic_.next_caption()));
    lblLabFile_->setText(q(logic_.lblLabFile));
    lblTopFile_->setText(q(logic_.lblTopFile));
    lblLoadNwcFile_->setText(q(logic_.lblLoadNwcFile));
    lblGradeNwcFile_->setText(q(logic_.lblGradeNwcFile));
    lblPicFile_->setText(q(logic_.lblPicFile));
}

void frmWizard::closeEvent(QCloseEvent* event) {
    // Also covers closing by the window's own close button, where neither the Next nor the Cancel
    // handler has copied the box. The close is accepted without a question.
    logic_.chkShowMe = chkShowMe_->isChecked();
    logic_.Form_Unload();
    editor_.refresh();
    event->accept();
}

// ---- start ---------------------------------------------------------------------

void Kitwright_Start::load_editor() { editor_ = std::make_unique<frmAddLabs>(dialogs_); }
// Dereferences editor_, so load_editor must have run first. Both windows share the same file
// dialogs object.
void Kitwright_Start::load_wizard() { wizard_ = std::make_unique<frmWizard>(*editor_, dialogs_); }
void Kitwright_Start::show_editor() { editor_->show(); }
void Kitwright_Start::show_wizard() {
    // Set before show, as a change of modality has no effect on a visible window. Non-modal keeps
    // the editor usable beside the wizard, and raise puts the wizard in front of it.
    wizard_->setWindowModality(Qt::NonModal);
    wizard_->show();
    wizard_->raise();
}

}  // namespace kitwright_ui
