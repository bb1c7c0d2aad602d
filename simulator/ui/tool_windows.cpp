/*
 * Builds the simulator's secondary Qt windows and the part of the main window that opens them. The
 * views that stand on a shell model hand user actions to it; where a refresh step exists, it
 * copies captions, visibility and addresses back into the widgets, so the model and not the widget
 * decides what is shown. For that reason a model's Form_Load has to run before the first refresh.
 * Tool_Windows_Part holds the window pointers and the longer-lived models, brings an open window
 * forward instead of making a second, and passes other main window calls to a further part when it
 * was given one.
 */
#include "simulator/ui/tool_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/ui/headless.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/language_table.h"
#include "simulator/ui/companion_windows.h"
#include "simulator/ui/qt_message_boxes.h"
#include "simulator/ui/telnet_access_part.h"

namespace ui {

namespace {

// Whole-number division drops any part of a pixel. Positions and sizes are converted separately,
// so px(a) + px(b) can come out one pixel less than px(a + b).
int px(int twips) { return twips / Twips_Per_Pixel; }

QRect twips_rect(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

QString text_of(const std::string& bytes, codepage::Codepage codepage) { return window_text(bytes, codepage); }

// The number is used directly as an index into Language_Text, so it has to be an entry of that
// table; the codepage says how the entry's bytes become Unicode.
QString language(int number, codepage::Codepage codepage) { return text_of(shell::Language_Text[number], codepage); }

// Uses the window's current size, so callers set the size first. The available area leaves out
// task bars and the like. With no screen at all the window stays where it is.
void centre_on_screen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

// Works on a copy of the widget's current font and changes the family alone, so a size or bold set
// earlier survives. An empty name leaves the font untouched.
void set_font_name(QWidget& widget, const std::string& name) {
    if (name.empty()) return;
    QFont font = widget.font();
    font.setFamily(QString::fromStdString(name));
    widget.setFont(font);
}

// A fixed single border without minimise or maximise buttons.
void fixed_dialog_frame(QWidget& window, int width_twips, int height_twips) {
    // CustomizeWindowHint switches off the default title bar set, so the title and close button
    // must be asked for by name. Flags that the window already has are kept, apart from the two
    // masked out.
    window.setWindowFlags((window.windowFlags() | Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) &
                          ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window.setFixedSize(px(width_twips), px(height_twips));
}

void white_back(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// The maker's side picture down the window's left edge ("tesseltimg"), within the window.
void add_side_picture(QWidget& window, const QRect& place) {
    // Clipping needs the window's final size, so fixed_dialog_frame has to run first. The telnet
    // chooser, for example, asks for 120 + 6255 = 6375 twips down in a window 6285 high; the
    // excess is cut and the picture is made for the remaining size.
    const QRect shown = place.intersected(QRect(QPoint(0, 0), window.size()));
    auto* picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("tesseltimg"));
    picture->setGeometry(shown);
    picture->setPixmap(side_picture(shown.size()));
    // Keeps the picture behind its siblings: the wizards' page panes begin at 1320 twips, just
    // inside the picture's width of 1335.
    picture->lower();
}

// The page's links as absolute addresses, relative ones against the page.
std::string link_address(const std::string& page, const QUrl& link) {
    // An absolute link stays as it is, while "b.htm" on page /labs/a.htm becomes /labs/b.htm.
    // Local results are returned as plain file paths, which carry no "#fragment"; others are
    // returned as URL text.
    const QUrl resolved = QUrl::fromLocalFile(QString::fromStdString(page)).resolved(link);
    return resolved.isLocalFile() ? resolved.toLocalFile().toStdString() : resolved.toString().toStdString();
}

}  // namespace

// ---- Pages ------------------------------------------------------------------------------------

QTextBrowser* make_page_pane(QWidget* parent) {
    // With link opening switched off a click only emits anchorClicked, so the window that owns the
    // pane must connect that signal. Otherwise the browser would load the target itself and bypass
    // the filtering in show_lab_page.
    auto* pane = new QTextBrowser(parent);
    pane->setOpenLinks(false);
    pane->setWordWrapMode(QTextOption::WordWrap);  // at blanks, never inside a word
    pane->setOpenExternalLinks(false);
    return pane;
}

// Reads the page as UTF-8, strips what the pane should not show and sets the rest as HTML. At most
// 1,048,576 bytes are read, so a longer page is cut there, and a file that cannot be opened gives
// an empty pane.
void show_lab_page(QTextBrowser& pane, const std::string& path) {
    QFile file(QString::fromStdString(path));
    QString html;
    if (file.open(QIODevice::ReadOnly)) html = QString::fromUtf8(file.read(1024 * 1024));
    // Our pages carry no scripts and every action is a link: what a page might
    // run or ask to fill in is left out.
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    // Removes each paired block together with its content. The lazy match ends at the first
    // closing tag and may span lines, and the word boundary keeps "form" from matching a longer
    // tag name. "a<script>x</script>b" becomes "ab".
    for (const char* block : {"script", "select", "textarea", "button", "form", "style"})
        html.remove(QRegularExpression(QStringLiteral("<%1\\b.*?</%1\\s*>").arg(QLatin1String(block)), options));
    // Takes the tags that the loop above cannot match: input has no closing tag, and a script tag
    // may be left without its partner.
    html.remove(QRegularExpression(QStringLiteral("<(input|script)\\b[^>]*>"), options));
    // Only the noscript tags go. The text between them stays, since it is what a page offers to a
    // reader that runs no scripts.
    html.remove(QRegularExpression(QStringLiteral("</?noscript\\b[^>]*>"), options));
    // Set before the HTML goes in, so relative names in the page, such as its pictures, resolve
    // against the page's own file.
    pane.document()->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    pane.setHtml(html);
}

// ---- Available Commands ----------------------------------------------------------------------------

frmCommands_View::frmCommands_View(const shell::Startup_Result& startup, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmCommands"));
    const codepage::Codepage codepage = shell::language_codepage(startup.Current_Language);
    // Must come before the widgets are made: the captions used throughout this constructor are
    // read from the model that this call fills.
    model_.Form_Load(startup.Program_Folder, startup.Current_Language, startup.Brand_Code, startup.Brand_Caption);
    const shell::frmCommands::Captions& caption = model_.Caption;
    fixed_dialog_frame(*this, 9720, 6075);
    white_back(*this);
    setWindowTitle(text_of(caption.Window, codepage));
    auto* heading = new QLabel(text_of(caption.Heading, codepage), this);
    heading->setGeometry(twips_rect(1680, 270, 6855, 375));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(12);
    heading->setFont(bold);
    auto* instruction = new QLabel(text_of(caption.Instruction, codepage), this);
    instruction->setGeometry(twips_rect(473, 855, 8775, 345));
    auto* device_frame = new QGroupBox(text_of(caption.Device_Frame, codepage), this);
    device_frame->setGeometry(twips_rect(90, 1440, 1935, 1815));
    const char* device_names[] = {"&Router", "&1912 Switch", "&2950 Switch", "&5002 Switch"};
    // The loop index is cast straight to Device, so the order of the names has to follow that
    // enum. The buttons are children of the frame: their positions count from its corner, and Qt
    // makes them exclusive among themselves, apart from the mode buttons. Button 2 sits at 360 + 2
    // * 360 = 1080 twips.
    for (int n = 0; n < 4; ++n) {
        devices_[n] = new QRadioButton(QString::fromLatin1(device_names[n]), device_frame);
        devices_[n]->setGeometry(twips_rect(240, 360 + 360 * n, 1535, 255));
        connect(devices_[n], &QRadioButton::clicked, this, [this, n] {
            model_.Device_Click(static_cast<shell::frmCommands::Device>(n));
            refresh();
        });
    }
    mode_frame_ = new QGroupBox(text_of(caption.Mode_Frame, codepage), this);
    mode_frame_->setGeometry(twips_rect(2400, 1440, 2070, 2295));
    const char* mode_names[] = {"&User", "&Privileged", "Con&figuration", "&Interface", "&All Modes"};
    // The index becomes a Mode in the same way, so names and enum values must stay in step. The
    // last row starts at 360 + 4 * 360 = 1800 twips and ends at 2055, within the frame's 2295.
    for (int n = 0; n < 5; ++n) {
        modes_[n] = new QRadioButton(QString::fromLatin1(mode_names[n]), mode_frame_);
        modes_[n]->setGeometry(twips_rect(360, 360 + 360 * n, 1635, 255));
        connect(modes_[n], &QRadioButton::clicked, this, [this, n] {
            model_.Mode_Click(static_cast<shell::frmCommands::Mode>(n));
            refresh();
        });
    }
    auto* commands_frame = new QGroupBox(text_of(caption.Commands_Frame, codepage), this);
    commands_frame->setGeometry(twips_rect(4800, 1440, 4695, 4335));
    // The list is a child of the window, not of the frame around it, so it is placed in window
    // coordinates. Being made after the frame, it is drawn over it.
    list_ = new QListWidget(this);
    list_->setGeometry(twips_rect(4920, 1800, 4455, 3765));
    auto* clear = new QPushButton(text_of(caption.Clear, codepage), this);
    clear->setGeometry(twips_rect(495, 4200, 1455, 510));
    show_ = new QPushButton(text_of(caption.Show, codepage), this);
    show_->setGeometry(twips_rect(2610, 4200, 1650, 510));
    auto* close = new QPushButton(text_of(caption.Close, codepage), this);
    close->setGeometry(twips_rect(1575, 5040, 1455, 495));
    // The heading may be in this list although it was made bold at 12 points before, because
    // set_font_name replaces only the family.
    for (QWidget* widget : std::initializer_list<QWidget*>{instruction, heading, device_frame, mode_frame_,
                                                           commands_frame, list_})
        set_font_name(*widget, startup.Message_Font);
    connect(show_, &QPushButton::clicked, this, [this] {
        model_.cmdSubmit_Click();
        refresh();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        model_.cmdClear_Click();
        refresh();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    refresh();
    centre_on_screen(*this);
}

// Makes the widgets match the model after a click. Setting a radio button from code emits no
// clicked signal, so this does not lead back into the model. The list is rebuilt from nothing,
// which drops any row the user had selected.
void frmCommands_View::refresh() {
    devices_[static_cast<int>(model_.Selected_Device)]->setChecked(true);
    modes_[static_cast<int>(model_.Selected_Mode)]->setChecked(true);
    mode_frame_->setVisible(model_.Mode_Frame_Visible);
    list_->clear();
    for (const std::string& item : model_.List_Items) list_->addItem(QString::fromLatin1(item.c_str()));
}

// ---- Lab page browser -------------------------------------------------------------------------------

frmBrowser1::frmBrowser1(const shell::Startup_Result& startup, platform::DesktopOpener& opener)
    : QWidget(nullptr, Qt::Tool), startup_(startup), opener_(opener) {
    setObjectName(QStringLiteral("frmBrowser1"));
    const codepage::Codepage codepage = shell::language_codepage(startup.Current_Language);
    // The pane and the button are both made before the window gets its size, because resizeEvent
    // places the two of them and uses their pointers unchecked.
    pane_ = make_page_pane(this);
    close_ = new QPushButton(language(461, codepage), this);
    close_->resize(px(1215), px(375));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(pane_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Navigate(link_address(current_, link)); });
    setWindowTitle(language(460, codepage));
    resize(px(Layout_Width_Twips), px(7560));
    centre_on_screen(*this);
    // In Japanese the catalogue page is loaded as the window is made; in other languages the pane
    // stays empty until somebody calls Navigate.
    if (startup.Current_Language == "Japanese") Navigate(Lab_Catalogue_Page(startup));
}

std::string frmBrowser1::Lab_Catalogue_Page(const shell::Startup_Result& startup) {
    return shell::Lab_Page(startup.Program_Folder, "ccna.htm");
}

// Passes current_ to follow_page_link and shows whatever it holds after a true result; a false
// result leaves both pane and title as they were. The link handler also uses current_ as the base
// for the next relative link, so it has to match the page on display.
void frmBrowser1::Navigate(const std::string& address) {
    if (!shell::follow_page_link(startup_.Program_Folder, address, current_, opener_)) return;
    show_lab_page(*pane_, current_);
    setWindowTitle(language(460, shell::language_codepage(startup_.Current_Language)));
}

void frmBrowser1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The button starts 935 twips above the lower edge. The pane ends 1000 - 15 = 985 above it,
    // which leaves a gap of about 50 between them. The lower limit of 1 keeps the pane's size
    // positive in a very small window.
    close_->move((width() - close_->width()) / 2, height() - px(935));
    pane_->setGeometry(px(45), px(15), std::max(1, width() - px(150)), std::max(1, height() - px(1000)));
}

// ---- Remote control toolbar -----------------------------------------------------------------------

frmremote_View::frmremote_View(shell::frmremote& model, codepage::Codepage codepage,
                               std::function<bool()> program_ending)
    : QWidget(nullptr, Qt::Window), model_(model), codepage_(codepage), program_ending_(std::move(program_ending)) {
    // The model is held by reference and has to outlive this window; Tool_Windows_Part keeps it in
    // remote_model_ and deletes the window first.
    setObjectName(QStringLiteral("frmremote"));
    // Wider than the form's 1965 twips, so the captions of today's fonts fit.
    fixed_dialog_frame(*this, 2400, 5745);
    white_back(*this);
    heading_ = new QLabel(this);
    heading_->setGeometry(twips_rect(0, 0, 2400, 855));
    heading_->setWordWrap(true);
    heading_->setAlignment(Qt::AlignCenter);
    // Counting starts at 1 because the index is also the number given to Command_Click; slot 0 is
    // not used here. Button 8 starts at 960 + 7 * 480 = 4320 twips and ends at 4695, just above
    // the check box at 4800.
    for (int n = 1; n <= 8; ++n) {
        buttons_[n] = new QPushButton(this);
        buttons_[n]->setGeometry(twips_rect(195, 960 + 480 * (n - 1), 2010, 375));
        connect(buttons_[n], &QPushButton::clicked, this, [this, n] {
            if (n == 8) {
                // The reload may run inside this click; the toolbar stays.
                model_.CmdChangeTopFile_Click();
            } else {
                model_.Command_Click(n);
            }
            refresh();
        });
    }
    on_top_ = new QCheckBox(this);
    on_top_->setGeometry(twips_rect(240, 4800, 2000, 375));
    connect(on_top_, &QCheckBox::clicked, this, [this](bool ticked) { model_.Check1_Click(ticked); });
    close_ = new QPushButton(this);
    close_->setGeometry(twips_rect(652, 5280, 1095, 375));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    model_.Form_Load();
    refresh();
    centre_on_screen(*this);
}

// The captions live in the model and can differ after a click, so all of them are set again.
// Buttons 1 to 7 use the numbered captions, while button 8 has its own in Load_Caption.
void frmremote_View::refresh() {
    setWindowTitle(text_of(model_.Caption, codepage_));
    heading_->setText(text_of(model_.Heading, codepage_));
    for (int n = 1; n <= 7; ++n) buttons_[n]->setText(text_of(model_.Button_Caption[n], codepage_));
    buttons_[8]->setText(text_of(model_.Load_Caption, codepage_));
    on_top_->setText(text_of(model_.Check_Caption, codepage_));
    close_->setText(text_of(model_.Close_Caption, codepage_));
}

// Tells the model whether the whole program is ending or just this toolbar is being closed. An
// empty program_ending_ counts as not ending. The event is accepted in either case, so the model
// cannot hold the window open.
void frmremote_View::closeEvent(QCloseEvent* event) {
    model_.Form_QueryUnload(program_ending_ && program_ending_());
    event->accept();
}

// ---- Telnet program chooser ------------------------------------------------------------------------

frmChangeTelnet_View::frmChangeTelnet_View(std::string& telnet_command, shell::frmChangeTelnet::Services services,
                                           codepage::Codepage codepage, QWidget* owner)
    : QDialog(owner), model_(telnet_command, std::move(services)), codepage_(codepage) {
    setObjectName(QStringLiteral("frmChangeTelnet"));
    fixed_dialog_frame(*this, 6675, 6285);
    setWindowTitle(language(shell::Chooser_Caption_Text, codepage));
    add_side_picture(*this, twips_rect(0, 120, 1335, 6255));
    auto* heading = new QLabel(language(475, codepage), this);
    heading->setGeometry(twips_rect(1560, 240, 4815, 495));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* explanation = new QLabel(language(473, codepage) + QStringLiteral("  ") + language(474, codepage), this);
    explanation->setGeometry(twips_rect(1680, 840, 4935, 1335));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    program_ = new QLabel(this);
    program_->setGeometry(twips_rect(1800, 2520, 4335, 855));
    program_->setWordWrap(true);
    program_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* parameters_text = new QLabel(language(476, codepage), this);
    parameters_text->setGeometry(twips_rect(1800, 3480, 4575, 855));
    parameters_text->setWordWrap(true);
    parameters_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    check_ = new QCheckBox(language(481, codepage), this);
    check_->setGeometry(twips_rect(1560, 4440, 2655, 255));
    parameters_ = new QLineEdit(this);
    parameters_->setGeometry(twips_rect(1560, 4680, 4935, 615));
    // Row 0 is a filler so that the tables can be read with the button numbers 1 to 4. Along the
    // bottom the order from left to right is 3, 1, 2; button 4 stands higher up, above the
    // program's name.
    const int places[5][2] = {{0, 0}, {3240, 5640}, {5040, 5640}, {1440, 5640}, {2880, 1920}};
    const int widths[5] = {0, 1575, 1575, 1575, 1815};
    for (int n = 1; n <= 4; ++n) {
        // The captions are consecutive texts: 476 + n gives 477 to 480. Text 476 itself is the
        // note on parameters, and 481 belongs to the check box.
        buttons_[n] = new QPushButton(language(476 + n, codepage), this);
        buttons_[n]->setGeometry(twips_rect(places[n][0], places[n][1], widths[n], 375));
        connect(buttons_[n], &QPushButton::clicked, this, [this, n] {
            // The typed text must reach the model before the button's action runs. The action may
            // need it, and refresh afterwards fills the field from the model, so typing not handed
            // over would be lost.
            model_.TextBox1 = parameters_->text().toStdString();
            switch (n) {
                case 1: model_.CommandButton1_Click(); break;
                case 2: model_.CommandButton2_Click(); break;
                case 3: model_.CommandButton3_Click(); break;
                default: model_.CommandButton4_Click(); break;
            }
            refresh();
            if (model_.Closed) close();
        });
    }
    connect(check_, &QCheckBox::clicked, this, [this](bool ticked) {
        model_.CheckBox1 = ticked;
        model_.CheckBox1_Click();
        refresh();
    });
    model_.Form_Load();
    refresh();
}

// The program name and parameters are read as text in the system's own 8-bit encoding. Whether the
// parameters may be edited is the model's decision, so the field is greyed here and not in the
// check box handler.
void frmChangeTelnet_View::refresh() {
    program_->setText(QString::fromLocal8Bit(model_.Label4.c_str()));
    parameters_->setText(QString::fromLocal8Bit(model_.TextBox1.c_str()));
    parameters_->setEnabled(model_.TextBox1_Enabled);
}

// ---- Telnet setup wizard -----------------------------------------------------------------------------

frmsetupwiz_View::frmsetupwiz_View(shell::frmsetupwiz::Services services, const shell::Startup_Result& startup)
    : QWidget(nullptr, Qt::Window),
      model_(std::move(services), startup.Program_Folder),
      codepage_(shell::language_codepage(startup.Current_Language)) {
    setObjectName(QStringLiteral("frmsetupwiz"));
    // Closing also destroys the window, though Qt puts the deletion off until control is back in
    // the event loop. A handler may therefore call close() and return normally.
    setAttribute(Qt::WA_DeleteOnClose);
    fixed_dialog_frame(*this, 7320, 6300);
    white_back(*this);
    setWindowTitle(language(shell::Setup_Caption_Text, codepage_));
    add_side_picture(*this, twips_rect(0, -15, 1335, 6315));
    auto* heading = new QLabel(language(493, codepage_), this);
    heading->setGeometry(twips_rect(3000, 120, 2655, 375));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Both answers lie where the page pane goes: they start at 3480 and 4440 twips, and the pane
    // is first given 600 to 5535. As the pane is made later it covers them, until refresh gives it
    // a height that leaves them free.
    yes_ = new QRadioButton(language(497, codepage_), this);
    yes_->setGeometry(twips_rect(3000, 3480, 2895, 375));
    no_ = new QRadioButton(language(498, codepage_), this);
    no_->setGeometry(twips_rect(3000, 4440, 3135, 375));
    pane_ = make_page_pane(this);
    pane_->setGeometry(twips_rect(1320, 600, startup.Current_Language == "Japanese" ? 6000 : 5900, 4935));
    check_ = new QCheckBox(language(496, codepage_), this);
    // A little wider than the form's, so the captions of today's fonts fit.
    check_->setGeometry(twips_rect(2820, 5520, 2900, 375));
    close_ = new QPushButton(this);
    close_->setGeometry(twips_rect(1560, 5760, 1215, 375));
    next_ = new QPushButton(this);
    next_->setGeometry(twips_rect(5760, 5760, 1440, 375));
    connect(pane_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        model_.Navigate(link_address(model_.Current_Address, link));
        refresh();
    });
    connect(yes_, &QRadioButton::clicked, this, [this] {
        model_.OptionButton1_Click();
        refresh();
    });
    connect(no_, &QRadioButton::clicked, this, [this] {
        model_.OptionButton2_Click();
        refresh();
    });
    connect(check_, &QCheckBox::clicked, this, [this](bool ticked) { model_.CheckBox1 = ticked; });
    connect(next_, &QPushButton::clicked, this, [this] {
        // The model decides whether this step ends the wizard. When it does, the handler leaves at
        // once, since a closing window needs no new page or captions.
        model_.CommandButton1_Click();
        if (model_.Closed) {
            close();
            return;
        }
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        // This button does not always close the window: unless the model sets Closed, the wizard
        // stays open and takes its new state from the model.
        model_.CommandButton2_Click();
        if (model_.Closed) {
            close();
            return;
        }
        refresh();
    });
    model_.Form_Load();
    // The tick is copied once here because refresh does not touch it; later the user's clicks
    // carry it the other way, into the model.
    check_->setChecked(model_.CheckBox1);
    refresh();
}

frmsetupwiz_View::~frmsetupwiz_View() = default;

void frmsetupwiz_View::refresh() {
    // The page is loaded again only when its address has changed. Choosing an answer also ends in
    // refresh, and reloading then would throw the reader back to the top of the page.
    if (shown_ != model_.Current_Address) {
        shown_ = model_.Current_Address;
        show_lab_page(*pane_, shown_);
    }
    // Only the height follows the model; the width stays as the constructor chose it for the
    // language.
    pane_->resize(pane_->width(), px(model_.Browser_Height_Twips));
    yes_->setVisible(model_.Answers_Visible);
    no_->setVisible(model_.Answers_Visible);
    if (model_.Chosen == shell::frmsetupwiz::Answer::None) {
        // Cleared answers: neither option selected.
        for (QRadioButton* option : {yes_, no_}) {
            // Qt does not let the checked button of an exclusive group be cleared, so exclusivity
            // is lifted for the moment of clearing and then put back. Without this an old answer
            // would stay marked after the model had dropped it.
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    next_->setText(text_of(model_.Next_Caption, codepage_));
    close_->setText(text_of(model_.Close_Caption, codepage_));
}

// Runs for the title bar's close button as well as for close() called by the handlers, so the
// model hears of the end by either route.
void frmsetupwiz_View::closeEvent(QCloseEvent* event) {
    model_.Form_Unload();
    event->accept();
}

// ---- Tutorial wizard -----------------------------------------------------------------------------------

frmtutorialwizard_View::frmtutorialwizard_View(shell::frmtutorialwizard& model, const shell::Startup_Result& startup)
    : QWidget(nullptr, Qt::Window), model_(model), codepage_(shell::language_codepage(startup.Current_Language)) {
    setObjectName(QStringLiteral("frmtutorialwizard"));
    setAttribute(Qt::WA_DeleteOnClose);
    fixed_dialog_frame(*this, 7890, 6525);
    white_back(*this);
    add_side_picture(*this, twips_rect(0, 0, 1335, 6495));
    heading_ = new QLabel(this);
    heading_->setGeometry(twips_rect(1320, 120, 6495, 375));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    pane_ = make_page_pane(this);
    pane_->setGeometry(twips_rect(1320, 600, 6450, 5100));
    auto* scroll = new QLabel(language(537, codepage_), this);
    scroll->setGeometry(twips_rect(2640, 5700, 3735, 300));
    close_ = new QPushButton(language(504, codepage_), this);
    close_->setGeometry(twips_rect(1320, 5880, 1215, 375));
    next_ = new QPushButton(this);
    next_->setGeometry(twips_rect(6600, 5880, 1215, 375));
    on_top_ = new QCheckBox(language(484, codepage_), this);
    on_top_->setGeometry(twips_rect(3480, 5960, 2175, 300));
    check_ = new QCheckBox(language(536, codepage_), this);
    check_->setGeometry(twips_rect(3480, 6220, 2295, 300));
    // Unlike in the setup wizard, no refresh follows here. The model receives this view through
    // Form_Load and can call Refresh by itself.
    connect(pane_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { model_.Navigate(link_address(model_.Current_Address, link)); });
    connect(on_top_, &QCheckBox::clicked, this, [this](bool ticked) { model_.checkontop_Click(ticked); });
    connect(check_, &QCheckBox::clicked, this, [this](bool ticked) { model_.CheckBox1 = ticked; });
    // The demonstration runs inside the click; the window may be gone when it returns.
    connect(next_, &QPushButton::clicked, this, [this, &model] {
        // The guarded pointer turns null if the window is deleted during the call, so it has to be
        // made beforehand. The lambda also captures the model itself, which lets Window_Open be
        // asked afterwards without going through a view that may be gone.
        const QPointer<frmtutorialwizard_View> self(this);
        model.CommandButton1_Click();
        if (self && !model.Window_Open()) self->close();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        model_.CommandButton2_Click();
        close();
    });
    // Comes after all widgets are made, because from here on the model knows the view and may call
    // Refresh, which uses them.
    model_.Form_Load(this, startup.Brand_Code, startup.Brand_Caption);
    check_->setChecked(model_.CheckBox1);
    Refresh();
}

// Covers deletion without a close event, as when Tool_Windows_Part deletes its windows directly.
// After an ordinary close, closeEvent has already called Form_Unload, and the test on Window_Open
// is there to avoid a second call.
frmtutorialwizard_View::~frmtutorialwizard_View() {
    if (model_.Window_Open()) model_.Form_Unload();
}

// Called by the model when its state changes. If the model no longer counts the window as open,
// the view closes itself instead of drawing; otherwise the page is reloaded only for a new
// address, which keeps the reader's place.
void frmtutorialwizard_View::Refresh() {
    if (!model_.Window_Open()) {
        close();
        return;
    }
    if (shown_ != model_.Current_Address) {
        shown_ = model_.Current_Address;
        show_lab_page(*pane_, shown_);
    }
    setWindowTitle(text_of(model_.Caption, codepage_));
    heading_->setText(text_of(model_.Heading, codepage_));
    next_->setText(text_of(model_.Next_Caption, codepage_));
    next_->setEnabled(model_.Next_Enabled);
}

void frmtutorialwizard_View::Set_On_Top(bool on_top) {
    // Best effort: a window system may refuse to keep a window above the others.
    const bool visible = isVisible();
    // Qt hides a window when one of its flags changes. The visibility was read beforehand so that
    // a visible wizard is shown again and a hidden one stays hidden.
    setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (visible) show();
    raise();
}

void frmtutorialwizard_View::Take_Focus() { activateWindow(); }

void frmtutorialwizard_View::closeEvent(QCloseEvent* event) {
    model_.Form_Unload();
    event->accept();
}

// ---- Paste configuration -----------------------------------------------------------------------------------

frmpasteconfigs_View::frmpasteconfigs_View(std::unique_ptr<shell::frmpasteconfigs> model)
    : QWidget(nullptr, Qt::Window), model_(std::move(model)) {
    setObjectName(QStringLiteral("frmpasteconfigs"));
    // The model belongs to this window and goes with it, so the next opening starts with an empty
    // text.
    setAttribute(Qt::WA_DeleteOnClose);
    fixed_dialog_frame(*this, 5385, 4560);
    setWindowTitle(QString::fromLatin1(shell::Paste_Caption));
    auto* label = new QLabel(QString::fromLatin1(shell::Paste_Instructions), this);
    label->setGeometry(twips_rect(120, 120, 5055, 975));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text_ = new QPlainTextEdit(this);
    text_->setGeometry(twips_rect(0, 1200, 5295, 2655));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(twips_rect(600, 3960, 1215, 375));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setGeometry(twips_rect(3600, 3960, 1215, 375));
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Lines end as a device's configuration text does.
        model_->txtconfig = text_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
        // The model receives the whole text with "a\nb" turned into "a\r\nb". If it does not set
        // Closed, the window stays with the text still in it, so the user can change it and press
        // OK again.
        model_->cmdok_Click();
        if (model_->Closed) close();
    });
    centre_on_screen(*this);
}

// ---- The part -------------------------------------------------------------------------------------------

Tool_Windows_Part::Tool_Windows_Part(frmMain& main, Main_Window_Parts* others)
    : main_(main), others_(others), manual_(std::make_unique<Pdf_Manual_Viewer>()) {
    main_.set_command("mnu_load_real_configs", [this] { Show_Paste_Window(); });
    main_.set_command("mnu_Load_Network", [this] { shell::Choose_Topology(main_.Shell(), platform::file_dialogs()); });
    // The main window can call this part from here on; the destructor takes the registration back.
    main_.set_tool_windows(this);
}

Tool_Windows_Part::~Tool_Windows_Part() {
    // The main window forgets this part first, so it does not call into it while the windows are
    // being deleted.
    main_.set_tool_windows(nullptr);
    // The toolbar and tutorial views refer to models that are members of this object. Deleting the
    // views in the destructor's body makes them go before those members do. Null entries are
    // harmless to delete.
    for (QWidget* window : std::initializer_list<QWidget*>{browser_, remote_, chooser_, setup_, tutorial_view_, paste_})
        delete window;
}

codepage::Codepage Tool_Windows_Part::codepage() const {
    return shell::language_codepage(main_.Startup().Current_Language);
}

// Made at first use and then kept, so the tutorial's state outlasts its window. The model gets
// this part as its link to the telnet calls and a plain pointer to the manual viewer, which stays
// owned here.
shell::frmtutorialwizard& Tool_Windows_Part::Tutorial_Model() {
    if (!tutorial_) {
        const shell::Startup_Result& startup = main_.Startup();
        shell::frmtutorialwizard::Services services{main_.Shell(), *this, main_.State().Message_Boxes,
                                                    platform::process_starter(), platform::desktop_opener(),
                                                    main_.State().Timers, manual_.get()};
        tutorial_ = std::make_unique<shell::frmtutorialwizard>(services, startup.Program_Folder,
                                                               startup.Designer_Command, startup.Drillbook_Command);
    }
    return *tutorial_;
}

void Tool_Windows_Part::place_under_main(QWidget& window, int gap_twips) {
    const QRect frame = main_.frameGeometry();
    // QRect's bottom is the last row inside the frame, hence the + 1. With a frame starting at 100
    // and 600 high, bottom is 699 and the window goes to 700 plus the gap.
    window.move(frame.left(), frame.bottom() + 1 + px(gap_twips));
}

// ---- The windows ----

void Tool_Windows_Part::Show_Available_Commands() {
    // Lives on the stack, so every opening starts with a fresh model, and exec holds the caller
    // until the window is closed.
    frmCommands_View window(main_.Startup(), &main_);
    // Nobody could close a modal window in a run without a user.
    if (platform::qt::runs_without_user()) return;
    window.exec();
}

void Tool_Windows_Part::Show_Telnet_Chooser() {
    // An open chooser is only brought forward. The window deletes itself on closing, so chooser_
    // has to read as null after that for a later call to make a new one.
    if (chooser_) {
        chooser_->raise();
        return;
    }
    shell::frmChangeTelnet::Services services{main_.State().Message_Boxes, platform::file_dialogs()};
    // The port is looked up when the model asks, not when the window opens, so a telnet part that
    // arrives later is still found. Without one the answer is 0.
    services.listening_port = [this] { return telnet_ ? telnet_->Server().Listening_Port() : 0; };
    chooser_ = new frmChangeTelnet_View(main_.State().Telnet_Command, std::move(services), codepage());
    chooser_->setAttribute(Qt::WA_DeleteOnClose);
    chooser_->show();
}

void Tool_Windows_Part::Show_Lab_Browser(const std::string& page, int width_twips) {
    if (!browser_) browser_ = new frmBrowser1(main_.Startup(), platform::desktop_opener());
    // The window is made once and only hidden when closed: every opening
    // shows its own page, the lab catalogue's page too (not the page an
    // earlier opening left).
    browser_->Navigate(page.empty() ? frmBrowser1::Lab_Catalogue_Page(main_.Startup()) : page);
    // Also brings back a minimised or maximised window to its normal state, so that the resize
    // below takes effect.
    browser_->showNormal();
    // Without a width of its own the browser opens at its layout width, not at the
    // width an earlier opening gave it.
    browser_->resize(px(width_twips > 0 ? width_twips : frmBrowser1::Layout_Width_Twips), browser_->height());
    browser_->raise();
}

void Tool_Windows_Part::Show_Remote_Toolbar() {
    // The model is made once and survives the closing of the toolbar; the view deletes itself and
    // is built anew around the same model.
    if (!remote_model_)
        remote_model_ = std::make_unique<shell::frmremote>(main_.Shell(), static_cast<shell::Remote_Toolbar_Host&>(*this), platform::process_starter(),
                                                           main_.Startup());
    if (!remote_) {
        // Lets the view's closeEvent tell the model a confirmed end of the program from a plain
        // closing of the toolbar. It is evaluated at closing time, not now.
        remote_ = new frmremote_View(*remote_model_, codepage(), [this] { return main_.Shell().Quit_Confirmed != 0; });
        remote_->setAttribute(Qt::WA_DeleteOnClose);
    }
    remote_->show();
    remote_->raise();
    Set_Remote_Mark(true);
}

void Tool_Windows_Part::Show_Remote_Toolbar(int left_px, int top_px) {
    // Has to come first: it makes sure that remote_ exists before it is moved.
    Show_Remote_Toolbar();
    remote_->move(left_px, top_px);
}

void Tool_Windows_Part::Unload_Remote_Toolbar() {
    // Goes through close() and not delete, so that closeEvent runs and the model gets its
    // Form_QueryUnload.
    if (remote_) remote_->close();
}

void Tool_Windows_Part::Show_Setup_Wizard() {
    if (setup_) {
        setup_->raise();
        return;
    }
    shell::frmsetupwiz::Services services{main_.State(), *this, main_.State().Message_Boxes,
                                          platform::desktop_opener()};
    // The empty mode text means that the tutorial's menu mode is left as it is.
    services.show_tutorial = [this] { Show_Tutorial_Wizard({}); };
    setup_ = new frmsetupwiz_View(std::move(services), main_.Startup());
    if (main_.State().Telnet_Mode != 0) {
        place_under_main(*setup_, 0);
    } else {
        centre_on_screen(*setup_);
    }
    setup_->show();
}

void Tool_Windows_Part::Show_Tutorial_Wizard(const std::string& mode_text) {
    shell::frmtutorialwizard& model = Tutorial_Model();
    if (tutorial_view_) {
        tutorial_view_->raise();
        return;
    }
    // Reached only when a new wizard window is about to be made; if one is already open it is just
    // raised and the text is ignored. The mode is set before the view, whose constructor runs the
    // model's Form_Load.
    if (!mode_text.empty()) model.set_menu_mode(mode_text);
    tutorial_view_ = new frmtutorialwizard_View(model, main_.Startup());
    if (main_.State().Telnet_Mode != 0) {
        place_under_main(*tutorial_view_, 50);
    } else {
        centre_on_screen(*tutorial_view_);
    }
    // The toolbar moves right of the wizard; it is not shown by this.
    if (remote_) {
        // The toolbar moves only if it would start left of the wizard's right edge, and its height
        // on the screen stays. With the wizard at 300 and 540 wide the edge is 840: a toolbar at
        // 700 moves to 840, one at 900 stays.
        const int right = tutorial_view_->x() + tutorial_view_->frameGeometry().width();
        if (right > remote_->x()) remote_->move(right, remote_->y());
    }
    tutorial_view_->show();
}

void Tool_Windows_Part::Show_Paste_Window() {
    if (paste_) {
        paste_->raise();
        return;
    }
    auto model = std::make_unique<shell::frmpasteconfigs>(
        main_.State(), platform::suite_data_folder(), [](frmDocument& window, const std::filesystem::path& file) {
            // Pasted lines add to the running configuration as typed ones do.
            config_files::LoadRouterConfigFromFile(window, file, false, config_files::Start::Merge);
        });
    paste_ = new frmpasteconfigs_View(std::move(model));
    paste_->show();
}

// ---- Main_Window_Parts ----

void Tool_Windows_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    // Like the other calls passed on to others_ that return nothing, this does nothing when there
    // is no further part.
    if (others_) others_->Initialize_STP_Interfaces_To_Defaults(window);
}
void Tool_Windows_Part::Find_Ports_That_Are_Connected(frmDocument& window) {
    if (others_) others_->Find_Ports_That_Are_Connected(window);
}
std::string Tool_Windows_Part::Return_My_model_and_componenets(frmDocument& window) {
    // A text has to be returned here, so without another part the device window's own answer is
    // used.
    return others_ ? others_->Return_My_model_and_componenets(window) : window.Return_My_model_and_componenets();
}
void Tool_Windows_Part::Load_Patch_Panel() {
    if (others_) others_->Load_Patch_Panel();
}
void Tool_Windows_Part::Find_Telnet_Program(Strovan_State& state) {
    // Without a display there is no telnet program to start and nobody to tell.
    shell::Find_Telnet_Program_At_Load(state.Telnet_Command, state.Telnet_Missing_Told, state.Message_Boxes,
                                       !platform::qt::runs_without_user());
}
void Tool_Windows_Part::Enable_Telnet_Access(Strovan_State& state) {
    if (others_) others_->Enable_Telnet_Access(state);
}
// Not to be confused with the overload that takes only a label: this one passes the main window's
// call on to the other part, that one goes straight to the telnet server.
void Tool_Windows_Part::Open_Telnet_Session(Strovan_State& state, std::string& label) {
    if (others_) others_->Open_Telnet_Session(state, label);
}
void Tool_Windows_Part::Main_Window_Reloading(Strovan_State& state) {
    if (others_) others_->Main_Window_Reloading(state);
}

// ---- shell::Wizard_Telnet ----

void Tool_Windows_Part::Open_Telnet_Session(std::string& label) {
    // Without a telnet part the label is left unchanged; the wizard calls that follow are passed
    // over in the same way.
    if (telnet_) telnet_->Server().Open_Telnet_Session(label);
}

void Tool_Windows_Part::Close_Session(int16_t slot) {
    if (telnet_) telnet_->Server().Close_Winsock_Connection(slot);
}

void Tool_Windows_Part::Standard_Interface() {
    if (telnet_) telnet_->mnu_standard_interface_Click();
}

// ---- shell::Remote_Toolbar_Host ----

bool Tool_Windows_Part::Main_Window_Visible() { return main_.isVisible(); }
void Tool_Windows_Part::Show_Main_Window() { main_.show(); }
void Tool_Windows_Part::Hide_Main_Window() { main_.hide(); }

void Tool_Windows_Part::Popup_Device_Menu(int kind, int button) {
    static const char* const submenus[] = {"mnu_Vortels", "mnu_Quillet", "mnu_Dorvins"};
    // Kind is the index into the three names, so 1 picks "mnu_Quillet", and anything outside 0 to
    // 2 shows no menu. The toolbar has to exist because the menu is placed on one of its buttons.
    if (kind < 0 || kind > 2 || !remote_) return;
    QAction* submenu = main_.control(submenus[kind]);
    QPushButton* pressed = remote_->Button(button);
    if (!submenu || !submenu->menu() || !pressed) return;
    // Opens the main window's own submenu with its corner at the middle of the pressed button.
    // Popup returns at once and does not wait for a choice.
    submenu->menu()->popup(pressed->mapToGlobal(QPoint(pressed->width() / 2, pressed->height() / 2)));
}

void Tool_Windows_Part::Telnet_Interface() {
    if (telnet_) telnet_->mnu_telnet_Interface_Click();
}

void Tool_Windows_Part::Set_Remote_Mark(bool ticked) {
    // Ticks or clears the menu entry to match the toolbar; setting it from code emits no triggered
    // signal. If the entry is not found, nothing happens.
    if (QAction* mark = main_.control("mnu_remote_control")) mark->setChecked(ticked);
}

void Tool_Windows_Part::Set_On_Top(bool on_top) {
    if (!remote_) return;
    // Best effort: a window system may refuse to keep a window above the others.
    remote_->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    // Changing the flag has hidden the window, so it must be shown again here or the toolbar would
    // vanish when the box is ticked.
    remote_->show();
}

}  // namespace ui
