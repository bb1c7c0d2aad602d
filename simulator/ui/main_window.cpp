/*
 * Builds and runs the program's main window: menus, toolbar, status line and an MDI area holding
 * one sub-window per simulated device. The constructor creates the state, then the shell on top of
 * it, then the form; MDIForm_Load afterwards reads the topology, and the shell calls back into
 * this window to add the device windows. Menu items and toolbar buttons are registered under
 * string names in controls_, and handlers under the same names in commands_, so an item without a
 * handler can stay disabled until set_command supplies one. Telnet_Mode splits much of the
 * behaviour: zero shows the device windows inside the area, any other value hides them and shrinks
 * the window to a strip. Closing and reloading both pass through the shell's query and unload
 * steps, and a reload then builds the form and loads again.
 */
#include "simulator/ui/main_window.h"

#include "simulator/commands/config_menus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/folders.h"
#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/ui/headless.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/devices/modes.h"
#include "simulator/shell/about_box.h"
#include "simulator/shell/companion_menus.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/ui/companion_windows.h"
#include "simulator/ui/device_window_view.h"
#include "simulator/ui/qt_message_boxes.h"

namespace ui {

namespace {

constexpr char Form_Name[] = "frmMain";
constexpr char Load_Label[] = "load frmMain";
constexpr char Button_Click_Label[] = "frmmain button click";

// These numbers are logged beside their texts: 5 with "Invalid procedure call or argument", 9 with
// "Subscript out of range" and 53 with "File not found". focus_device_window hands back 5 or 9 so
// that its caller can pick the text.
constexpr int Error_Invalid_Call = 5;
constexpr int Error_Subscript = 9;
constexpr int Error_File_Not_Found = 53;

// The device lists of the Devices menu and of toolbar buttons 14 to 16.
struct Device_List {
    std::string_view submenu;    // Devices submenu
    std::string_view caption;    // its caption in the form
    std::string_view item;       // its item array
    std::string_view entry;      // caption of entry i: entry, a blank, i
    std::string_view key;        // key of entry i: key followed by i
    std::string_view default_name;  // a device name that is the default: this word and i
    // The form creates this many entries up front, whatever the topology holds. Update_Menu_Items
    // later hides those above the real device count.
    int entries;
    int button;                  // toolbar button
    // Stored as the button's action data; it plays no part in finding the list, which goes by key
    // or by button number.
    std::string_view button_key;
    std::string_view button_caption;
    // A key understood by toolbar_picture.
    std::string_view picture;
};
// The order of the rows matters. Update_Menu_Items pairs them by position with the counts of
// routers, switches and PCs, and device numbers run through the kinds in this same order.
constexpr std::array<Device_List, 3> device_lists{{
    {"mnu_Vortels", "Vortels", "mnu_router", "Vortel", "vortel", "Router", 50, 14, "vortels", "Vortels", "router3"},
    {"mnu_Quillet", "Quillets", "mnu_switch", "Quillet", "quillet", "Switch", 30, 15, "quilletes", "Quilletes",
     "switch"},
    {"mnu_Dorvins", "Dorvins", "mnu_Dorvin", "Dorvin", "dorvin", "PC", 30, 16, "dorvins", "Dorvins", "pc"},
}};

// Toolbar buttons that the user sees.
struct Plain_Button {
    // Place in the toolbar, counted from 1. It becomes part of the control's name and is the
    // number tbToolBar_ButtonClick decides by, so it must agree with the order in which
    // build_toolbar adds the buttons.
    int index;
    std::string_view key;
    std::string_view caption;
    std::string_view tool_tip;
    std::string_view picture;
    // Makes the button checkable. It then stays pressed after a click until tbToolBar_ButtonClick
    // releases it.
    bool group;
};
constexpr std::array<Plain_Button, 3> plain_buttons{{
    {17, "Drillbook2", "Drillbook", "", "books", true},
    {18, "Gridplan", "Gridplan", "", "topo", false},
    {19, "controlpanel", "Remote Control", "Open the Control Panel", "remote", false},
}};
constexpr int First_Shown_Button = 14;
constexpr int Last_Button = 19;

// Commands this window carries out itself; every other command of the form
// waits for the part that installs it.
constexpr std::array<std::string_view, 5> own_commands{
    "mnuFileExit", "mnuHelpContents", "mnuWindowCascade", "mnuWindowTileHorizontal", "mnuWindowTileVertical"};

// Menus hidden and disabled in the form, with everything in them: nothing shows
// or enables them, and their shortcuts must never take a key from a console.
constexpr std::array<std::string_view, 4> never_shown{"mnuEdit", "mnuView", "mnuFilePageSetup",
                                                       "mnuWindowArrangeIcons"};

// Names an element of a control array: indexed("mnu_router", 3) gives "mnu_router(3)". The opening
// bracket matters, as is_own_command and enable_commands recognise such names by prefixes that
// include it.
std::string indexed(std::string_view array, int i) {
    return std::string(array) + "(" + std::to_string(i) + ")";
}

std::string button_name(int index) { return indexed("tbToolBar.Buttons", index); }

// Button 14, entry 3 becomes "tbToolBar.Buttons(14).ButtonMenus(3)". The name therefore also
// begins like that of its button, which enable_commands has to allow for.
std::string entry_name(int button, int i) { return button_name(button) + indexed(".ButtonMenus", i); }

// For the fixed texts and names in this code. Captions from the language table go through
// window_text with the language's code page instead.
QString latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Every occurrence of word removed (exact case).
std::string remove_all(std::string text, std::string_view word) {
    // The search goes on at the place of the removal, since the following text has moved there.
    // With "vortel" removed, "vortel12" leaves "12", ready to be read as a number. The word must
    // not be empty: an empty one is found at the same place again and the loop would not end.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
    return text;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // Searching resumes behind the inserted text, so a replacement that contains the searched word
    // is not replaced again. As in remove_all, the searched word must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Only the test ignores case. remove_all, which the callers use next to strip the word, compares
// exactly, so a name should carry the list key in lower case for its number to be readable.
bool contains_ignore_case(std::string_view haystack, std::string_view needle) {
    return text::lcase(haystack).find(text::lcase(needle)) != std::string::npos;
}

// ---- Toolbar pictures ------------------------------------------------------------------------

constexpr int Picture_Size = 32;

// Draws the shaft, then a filled head with its tip at the end point. The head is 4 units long and
// 6 wide: from (5, 16) to (21, 16) the direction is (1, 0) and the normal (0, 1), which puts the
// two rear corners at (17, 19) and (17, 13). Pen and brush are the caller's.
void arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 4 + n * 3 << to - u * 4 - n * 3;
    p.drawPolygon(head);
}

// The pictures of the main window's second image list, by key.
QIcon toolbar_picture(std::string_view key) {
    // The drawings below use coordinates on this 32 by 32 grid, and the toolbar scales the icon
    // down to its own icon size. A key that matches no branch yields a fully transparent icon, not
    // an error.
    QPixmap pixmap(Picture_Size, Picture_Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1f, 0x5f, 0xb0), dark(0x20, 0x20, 0x20);
    if (key == "router3") {
        // A router: a flat cylinder with four arrows on its top.
        p.setPen(QPen(dark, 1));
        p.setBrush(blue);
        p.drawRect(QRectF(3, 13, 26, 9));
        p.drawEllipse(QRectF(3, 17, 26, 10));
        p.setBrush(blue.lighter(130));
        p.drawEllipse(QRectF(3, 8, 26, 10));
        p.setPen(QPen(Qt::white, 1.4));
        p.setBrush(Qt::white);
        arrow(p, {16, 13}, {7, 11});
        arrow(p, {16, 13}, {25, 15});
        arrow(p, {9, 15}, {15, 13.5});
        arrow(p, {23, 11}, {17, 12.5});
    } else if (key == "switch") {
        // A switch: a flat box with crossing arrows.
        p.setPen(QPen(dark, 1));
        p.setBrush(blue.lighter(130));
        QPolygonF top;
        top << QPointF(2, 12) << QPointF(8, 7) << QPointF(30, 7) << QPointF(24, 12);
        p.drawPolygon(top);
        p.setBrush(blue);
        p.drawRect(QRectF(2, 12, 22, 12));
        QPolygonF side;
        side << QPointF(24, 12) << QPointF(30, 7) << QPointF(30, 19) << QPointF(24, 24);
        p.drawPolygon(side);
        p.setPen(QPen(Qt::white, 1.4));
        p.setBrush(Qt::white);
        arrow(p, {5, 16}, {21, 16});
        arrow(p, {21, 20}, {5, 20});
    } else if (key == "pc") {
        // A station: a monitor on a foot.
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(0xd8, 0xd8, 0xd0));
        p.drawRect(QRectF(4, 4, 24, 18));
        p.setBrush(QColor(0x10, 0x30, 0x60));
        p.drawRect(QRectF(7, 7, 18, 12));
        p.setBrush(QColor(0xd8, 0xd8, 0xd0));
        p.drawRect(QRectF(13, 22, 6, 3));
        p.drawRect(QRectF(8, 25, 16, 3));
    } else if (key == "books") {
        // The lab catalogue: three books.
        const QColor colours[] = {QColor(0xb0, 0x30, 0x30), QColor(0x30, 0x80, 0x30), blue};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(dark, 1));
            p.setBrush(colours[i]);
            // The middle book starts 3 lower and is 3 shorter, so the three stand on one line: 5 +
            // 23 and 8 + 20 both end at 28.
            p.drawRect(QRectF(5 + i * 8, 5 + (i == 1 ? 3 : 0), 7, 23 - (i == 1 ? 3 : 0)));
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(QPointF(6 + i * 8, 10 + (i == 1 ? 3 : 0)), QPointF(11 + i * 8, 10 + (i == 1 ? 3 : 0)));
        }
    } else if (key == "topo") {
        // The designer: devices joined by cables on a sheet.
        p.setPen(QPen(dark, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 28, 26));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawLine(QPointF(9, 10), QPointF(23, 10));
        p.drawLine(QPointF(9, 10), QPointF(16, 22));
        p.drawLine(QPointF(23, 10), QPointF(16, 22));
        p.setPen(QPen(dark, 1));
        p.setBrush(blue);
        for (QPointF c : {QPointF(9, 10), QPointF(23, 10), QPointF(16, 22)}) p.drawEllipse(c, 3.5, 3.5);
    } else if (key == "remote") {
        // The remote control toolbar: a hand-held remote.
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(0x50, 0x50, 0x58));
        p.drawRoundedRect(QRectF(9, 2, 14, 28), 3, 3);
        p.setBrush(QColor(0xe0, 0x40, 0x30));
        p.drawEllipse(QPointF(16, 7), 2.5, 2.5);
        p.setBrush(QColor(0xd0, 0xd0, 0xd0));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                p.drawRect(QRectF(11.5 + column * 6, 12 + row * 5, 3, 3));
    }
    return QIcon(pixmap);
}

}  // namespace

// ---- Construction ----------------------------------------------------------------------------

frmMain::frmMain(const shell::Startup_Result& startup, Main_Window_Services services, QWidget* parent)
    : QMainWindow(parent),
      startup_(startup),
      codepage_(shell::language_codepage(startup.Current_Language)),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(program_logo(QSize(32, 32))));
    // The state comes first because the shell is constructed on a reference to it. It has to
    // outlive the shell, which is why the destructor resets the two in the opposite order.
    state_ = std::make_unique<Strovan_State>(services_.timers, services_.clock, services_.random,
                                             services_.message_boxes);
    Strovan_State& state = *state_;
    state.set_executors(services_.executors);
    state.set_routing(services_.routing);
    // Dialogues are optional; when none are supplied the state keeps what it was constructed with.
    if (services_.dialogues) state.set_dialogues(services_.dialogues);
    state.Program_Folder = startup_.Program_Folder;
    state.Current_Language = startup_.Current_Language;
    state.Version_Text = startup_.Version_Text;
    state.Telnet_Mode = startup_.Telnet_Mode;
    state.Topology_File = startup_.Topology_File;
    // An empty optional tells the caller that the language table has no such number, which an
    // empty string could not distinguish from a text that is blank.
    state.Language_Text = [](int number) -> std::optional<std::string> {
        if (const std::string* text = shell::Language_Text.find(number)) return *text;
        return std::nullopt;
    };
    shell_ = std::make_unique<shell::Strovan_Shell>(state);
    shell_->set_view(this);
    // The factory needs the finished shell, so it runs here. The window owns the sets it returns
    // and the shell receives a plain pointer to them.
    if (services_.make_configuration_sets) {
        configuration_sets_ = services_.make_configuration_sets(*shell_);
        shell_->set_configuration_sets(configuration_sets_.get());
    }
    state.set_shell(this);
    // Runs before the form exists. set_command then finds no action to enable and just stores the
    // handlers, and enable_commands picks them up at the end of build_form.
    install_configuration_commands();

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The telnet interface narrows the window to its menus and toolbar.
    mdi_->setMinimumSize(1, 1);
    setCentralWidget(mdi_);
    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(status_bar_);
    resize(1000, 700);
    build_form();

    // The printer and the manual viewer are owned by this window and passed to the companion menus
    // as plain pointers, so both must exist before companion_ is built and stay alive as long as
    // it is used.
    printer_ = std::make_unique<Qt_Snapshot_Printer>(*this, platform::suite_data_folder());
    manual_ = std::make_unique<Pdf_Manual_Viewer>();
    shell::Companion_Menu_Context context;
    context.Program_Folder = startup_.Program_Folder;
    context.Current_Language = startup_.Current_Language;
    context.Designer_Command = startup_.Designer_Command;
    context.Drillbook_Command = startup_.Drillbook_Command;
    // Asked for at the moment of use, since another topology may be loaded later. The folder,
    // language and program commands above are copied once, as they come from the start of the
    // program.
    context.topology_file = [this] { return state_->Topology_File; };
    shell::Companion_Menu_Services menu_services{services_.processes, services_.opener, state.Message_Boxes};
    menu_services.printer = printer_.get();
    menu_services.manual = manual_.get();
    menu_services.internet_connected = [] { return Is_Internet_Connected(); };
    menu_services.web_setting = [](const std::string& key) {
        return platform::GetSetting(shell::Program_Title, "Web", key);
    };
    // The check mark of the menu item is itself the stored setting; there is no separate flag. If
    // the item does not exist the mark counts as off.
    menu_services.remote_mark = [this] {
        QAction* mark = control("mnu_remote_control");
        return mark && mark->isChecked();
    };
    menu_services.set_remote_mark = [this](bool mark) { set_checked("mnu_remote_control", mark); };
    // Tool windows arrive later through set_tool_windows, which also installs the commands that
    // depend on them.
    menu_services.tools = nullptr;
    companion_ = std::make_unique<shell::Companion_Menus>(std::move(context), std::move(menu_services));
    // The form is already built here, so each set_command enables its item at once.
    install_companion_commands();
    // Alt and a menu's letter opens the menu from the program's other windows too.
    qApp->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the window in which it was typed does not see it as
    // well. Other events go on to the base class.
    if (event->type() == QEvent::KeyPress && open_menu_by_mnemonic(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::open_menu_by_mnemonic(QObject* watched, const QKeyEvent& key) {
    // Only a key no shortcut of its own window took (those never arrive as a
    // key press), typed in another window of the program while none is modal.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || QApplication::activeModalWidget()) return false;
    const QWidget* window = widget->window();
    // This window is left out because its own menu bar already answers Alt and a letter. Popups
    // are left out so that an open menu keeps its keys.
    if (window == this || window->windowType() == Qt::Popup) return false;
    // Shift and the keypad flag are ignored, but Alt must be down and no other modifier with it:
    // Alt+Shift+F counts as Alt+F, while Ctrl+Alt+F is left to the window it was typed in.
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier) return false;
    if (key.key() < Qt::Key_A || key.key() > Qt::Key_Z || !isVisible()) return false;
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    for (QAction* action : menuBar()->actions()) {
        // Hidden menus must be skipped before the letters are compared. Two menus are captioned
        // "&View", and the one named mnuView is hidden and disabled.
        if (!action->isVisible() || !action->isEnabled() || !action->menu()) continue;
        // Taken from the caption as it now stands, so a translated menu answers to the letter
        // marked in its translation. "&File" gives Alt+F. The first menu that matches wins.
        if (QKeySequence::mnemonic(action->text()) != typed) continue;
        // The window has to be in front and active before the menu is opened, as the key came from
        // another window of the program.
        raise();
        activateWindow();
        menuBar()->setActiveAction(action);
        return true;
    }
    return false;
}

frmMain::~frmMain() {
    // The device windows go before the window that shows them; nothing may
    // call back into this window meanwhile.
    shell_->Stop_Timer1();
    // Both links back to this window are cut first, so that whatever the shell and the state do
    // while they are torn down cannot reach a half-destroyed window.
    shell_->set_view(nullptr);
    state_->set_shell(nullptr);
    // The shell works on the state by reference and therefore has to go before it.
    shell_.reset();
    state_.reset();
}

// Null puts the built-in default parts back, so code here can use parts_ without testing it. The
// object is not owned and must stay alive until it is replaced or the window is gone.
void frmMain::set_parts(Main_Window_Parts* parts) { parts_ = parts ? parts : &default_parts_; }

// ---- The form ----------------------------------------------------------------------------------

void frmMain::remember(std::string_view control, QAction* action) {
    action->setObjectName(latin(control));
    // A name registered twice refers to the later action, so names must be unique across menus and
    // toolbar.
    controls_[std::string(control)] = action;
}

QMenu* frmMain::add_menu(QMenu* parent, std::string_view control, std::string_view caption) {
    // A null parent puts the menu on the menu bar itself; otherwise it becomes a submenu.
    QMenu* menu = parent ? parent->addMenu(latin(caption)) : menuBar()->addMenu(latin(caption));
    menu->setObjectName(latin(control));
    // It is the menu's own action that is registered. Showing, disabling or renaming a menu thus
    // works through the same calls as for a plain item.
    remember(control, menu->menuAction());
    return menu;
}

QAction* frmMain::add_item(QMenu* menu, std::string_view control, std::string_view caption) {
    QAction* action = menu->addAction(latin(caption));
    remember(control, action);
    // Commands of other parts; the window's own items are connected where they are built.
    if (!is_own_command(control)) {
        // The name is copied into the handler because the view may point at a temporary string, as
        // it does for the device entries. The handler is looked up on each click, so a command set
        // after the form was built still takes effect.
        const std::string name(control);
        connect(action, &QAction::triggered, this, [this, name] { run_command(name); });
    }
    return action;
}

bool frmMain::is_own_command(std::string_view name) {
    // Own commands are enabled without an entry in commands_ and are not connected to run_command.
    // A name added to the list needs its own connection, as at the end of build_menus, or its item
    // would be enabled and do nothing.
    return std::find(own_commands.begin(), own_commands.end(), name) != own_commands.end() ||
           name.starts_with("mnu_router(") || name.starts_with("mnu_switch(") || name.starts_with("mnu_Dorvin(");
}

bool frmMain::run_command(std::string_view name) {
    auto found = commands_.find(name);
    // A missing or empty handler is no error: the result is false and nothing runs.
    if (found == commands_.end() || !found->second) return false;
    // The handler may replace itself (or rebuild the form) while it runs.
    const std::function<void()> handler = found->second;
    handler();
    return true;
}

QAction* frmMain::add_separator(QMenu* menu, std::string_view control) {
    QAction* action = menu->addSeparator();
    // Named separators are registered so that the load can show or hide them; unnamed ones cannot
    // be reached later.
    if (!control.empty()) remember(control, action);
    return action;
}

QAction* frmMain::control(std::string_view name) const {
    // Null for a name the form does not have. The helpers below test for that, so captions or
    // settings for absent controls are passed over quietly.
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second.data();
}

QToolButton* frmMain::toolbar_button(int index) const {
    QAction* action = control(button_name(index));
    // The toolbar makes the button widget itself, so it has to be looked up through its action.
    // The result is null when the action is missing or is shown by another kind of widget.
    return action ? qobject_cast<QToolButton*>(toolbar_->widgetForAction(action)) : nullptr;
}

void frmMain::set_visible(std::string_view name, bool visible) {
    if (QAction* action = control(name)) action->setVisible(visible);
}

void frmMain::set_checked(std::string_view name, bool checked) {
    if (QAction* action = control(name)) action->setChecked(checked);
}

void frmMain::set_caption(std::string_view name, const std::string& caption_bytes) {
    QAction* action = control(name);
    if (!action) return;
    // The bytes are decoded with the code page of the language the program was started in, fixed
    // in the constructor.
    const QString caption = window_text(caption_bytes, codepage_);
    action->setText(caption);
    // A toolbar button shows the action's icon text, where the ampersand marking a menu letter has
    // no use, so it is taken out there.
    if (name.starts_with("tbToolBar")) action->setIconText(QString(caption).remove(QLatin1Char('&')));
}

void frmMain::build_form() {
    // Names of the old form must not survive into the new one. The handlers in commands_ are kept,
    // so after a reload the rebuilt items work without being installed again.
    controls_.clear();
    // Replaced, not cleared: a reload may start from inside one of the old
    // menus' own handlers, so the old bar and toolbar go once that has returned.
    setMenuBar(new QMenuBar(this));
    if (toolbar_) {
        removeToolBar(toolbar_);
        toolbar_->deleteLater();
    }
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    build_menus();
    build_toolbar();
    // Has to come last, as it walks through the controls that the two calls before it have
    // registered.
    enable_commands();
}

void frmMain::build_menus() {
    // Items are built in their fixed English captions here. MDIForm_Load puts the language's
    // captions over them and then adapts the visibility to the language and the topology.
    QMenu* file = add_menu(nullptr, "mnuFile", "&File");
    add_item(file, "mnu_Create_Topology", "&New Gridplan (Open Topocraft)");
    add_item(file, "mnu_Load_Network", "&Load Gridplan (Topocraft File)");
    add_separator(file, "mnuFileBar0");
    add_item(file, "mnu_load_real_configs", "Paste Real Router Configs");
    add_item(file, "mnu_load_config_merge", "Load Single Device Config (&merge)");
    add_item(file, "mnu_load_router_config", "Load Single Device Config (&overwrite)");
    add_item(file, "mnu_load_network_config", "Load Multi &Devices Configs");
    // Hidden only until MDIForm_Load has read the topology, which shows it together with the
    // classroom item and its separator.
    add_item(file, "mnu_load_autosaved_config", "Load Multi Devices from &AutoSave")->setVisible(false);
    add_separator(file, "mnuFileBar1");
    add_item(file, "mnu_save_router_config", "&Save Single Device Config");
    add_item(file, "mnu_save_entire_config", "S&ave Multi Devices Configs");
    add_separator(file, "mnuFileBar2");
    add_item(file, "mnuFilePageSetup", "Pa&ge Setup")->setVisible(false);
    add_item(file, "mnuPrint", "&Print");
    add_item(file, "mnuFileExit", "E&xit");

    // Hidden and disabled in the form: Ctrl+X, Ctrl+C and Ctrl+V belong to the consoles.
    QMenu* edit = add_menu(nullptr, "mnuEdit", "&Edit");
    add_item(edit, "mnuEditCut", "Cu&t");
    add_item(edit, "mnuEditCopy", "&Copy");
    add_item(edit, "mnuEditPaste", "&Paste");
    edit->menuAction()->setVisible(false);

    QMenu* view = add_menu(nullptr, "mnu_view", "&View");
    // This item and the next act as a pair of marks for the interface in use. Nothing here groups
    // them, so code that sets one does not clear the other.
    add_item(view, "mnu_standard_interface", "&Window-in-Window (Beginner)")->setCheckable(true);
    add_item(view, "mnu_telnet_Interface", "&Telnet (Advanced)")->setCheckable(true);
    QMenu* toolbars = add_menu(view, "mnuToolbars", "Toolbars");
    add_item(toolbars, "mnu_Control_Panel", "&Remote Control");

    QMenu* second_view = add_menu(nullptr, "mnuView", "&View");
    add_item(second_view, "mnuViewToolbar", "&Toolbar");
    QAction* status_bar = add_item(second_view, "mnuViewStatusBar", "Status &Bar");
    status_bar->setCheckable(true);
    status_bar->setChecked(true);
    add_separator(second_view, "mnuViewBar0");
    add_item(second_view, "mnuViewRefresh", "&Refresh");
    add_item(second_view, "mnuViewOptions", "&Options...");
    add_item(second_view, "mnuViewWebBrowser", "&Web Browser");
    second_view->menuAction()->setVisible(false);

    QMenu* devices = add_menu(nullptr, "mnu_Devices", "&Devices");
    for (const Device_List& list : device_lists) {
        QMenu* submenu = add_menu(devices, list.submenu, list.caption);
        for (int i = 1; i <= list.entries; ++i) {
            // The indexed name makes is_own_command true, so add_item leaves the entry unconnected
            // and the connection below is the only one. Otherwise a click would run two handlers.
            QAction* item = add_item(submenu, indexed(list.item, i), std::string(list.entry) + " " + std::to_string(i));
            // The lambda needs its own copy of the word and of i, as it runs long after this loop
            // has ended.
            const std::string word(list.key);
            connect(item, &QAction::triggered, this, [this, word, i] {
                if (word == "vortel") mnu_router_Click(i);
                else if (word == "quillet") mnu_switch_Click(i);
                else mnu_Dorvin_Click(i);
            });
        }
    }

    QMenu* tools = add_menu(nullptr, "mnu_Tools", "&Tools");
    add_item(tools, "mnu_check_updates", "&Check For Updates");
    add_item(tools, "mnu_web_update", "Updates Web Page");
    add_separator(tools, "linearray(1)");
    add_item(tools, "mnu_Available_commands", "Available Commands");
    add_item(tools, "mnu_Change_Telnet", "Change Default Telnet App");
    add_separator(tools, "linefff");
    add_separator(tools, "linearrays(2)")->setVisible(false);
    add_item(tools, "mnu_classroom_panel", "Classroom Control Panel")->setVisible(false);

    QMenu* window = add_menu(nullptr, "mnuWindow", "&Window");
    add_item(window, "mnuDrillbook", "&Drillbook");
    add_item(window, "mnu_remote_control", "Remote Control Toolbar")->setCheckable(true);
    add_separator(window, "mnuWindowBar0");
    add_item(window, "mnuWindowCascade", "&Cascade");
    add_item(window, "mnuWindowTileHorizontal", "Tile &Horizontal");
    add_item(window, "mnuWindowTileVertical", "Tile &Vertical");
    add_item(window, "mnuWindowArrangeIcons", "&Arrange Icons")->setVisible(false);

    QMenu* help = add_menu(nullptr, "mnuhelp", "&Help");
    add_item(help, "mnuHelpAbout", "&About ");
    add_item(help, "mnu_Manual", "User Manual");
    add_item(help, "mnuHelpContents", "&Open Help File");
    add_item(help, "mnu_tech_support", "&Tech Support");
    add_item(help, "mnu_tesselt_home_page", "Product &Home Page");
    add_item(help, "mnu_submit_feedback", "Submit Feedback");
    add_separator(help, "mnuhelpbar1");
    add_item(help, "mnu_Check_for_Updates2", "Check For Updates");
    add_item(help, "mnu_setup_wizard", "Telnet Setup Wizard");
    add_item(help, "mnu_Tutorial_Wizard", "Telnet Tutorial Wizard");
    add_item(help, "Book_Tutorial_Wizard", "Getting Started Tutorial");
    add_item(help, "mnu_readme", "Readme");

    // The five names in own_commands were left unconnected by add_item and get their handlers
    // here.
    connect(control("mnuFileExit"), &QAction::triggered, this, [this] { mnuFileExit_Click(); });
    connect(control("mnuHelpContents"), &QAction::triggered, this, [this] { mnuHelpContents_Click(); });
    connect(control("mnuWindowCascade"), &QAction::triggered, this, [this] { mnuWindowCascade_Click(); });
    connect(control("mnuWindowTileHorizontal"), &QAction::triggered, this,
            [this] { mnuWindowTileHorizontal_Click(); });
    connect(control("mnuWindowTileVertical"), &QAction::triggered, this, [this] { mnuWindowTileVertical_Click(); });
}

void frmMain::build_toolbar() {
    // Buttons 1 to 13 are placeholders that keep the shown ones at 14 to 19.
    for (int index = 1; index < First_Shown_Button; ++index) {
        // Placeholders are still registered under their numbers, so loops over all button numbers
        // find an action for each of them.
        QAction* placeholder = toolbar_->addAction(QString());
        remember(button_name(index), placeholder);
        placeholder->setVisible(false);
    }
    for (const Device_List& list : device_lists) {
        QAction* button = toolbar_->addAction(picture(list.picture), latin(list.button_caption));
        remember(button_name(list.button), button);
        button->setData(latin(list.button_key));
        // The toolbar is the parent, so the entry menu goes away with the old toolbar when a
        // reload replaces it.
        auto* entries = new QMenu(toolbar_);
        for (int i = 1; i <= list.entries; ++i) {
            QAction* entry = entries->addAction(latin(std::string(list.entry) + " " + std::to_string(i)));
            // The key has the form "quillet2": the list word followed by the number within that
            // list. tbToolBar_ButtonMenuClick and Connect_To_Device take it apart again.
            const std::string key = std::string(list.key) + std::to_string(i);
            entry->setData(QString::fromStdString(key));
            remember(entry_name(list.button, i), entry);
            connect(entry, &QAction::triggered, this, [this, key] { tbToolBar_ButtonMenuClick(key); });
        }
        button->setMenu(entries);
        // With this mode the small arrow opens the entries, while a click on the face triggers the
        // button itself. That click goes to tbToolBar_ButtonClick, which opens the matching
        // Devices submenu below the button.
        if (auto* tool = qobject_cast<QToolButton*>(toolbar_->widgetForAction(button)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
        const int index = list.button;
        connect(button, &QAction::triggered, this, [this, index] { tbToolBar_ButtonClick(index); });
    }
    for (const Plain_Button& plain : plain_buttons) {
        QAction* button = toolbar_->addAction(picture(plain.picture), latin(plain.caption));
        remember(button_name(plain.index), button);
        button->setData(latin(plain.key));
        // Checkable buttons change their state on a click before the handler runs, hence the
        // release at the end of tbToolBar_ButtonClick.
        button->setCheckable(plain.group);
        if (!plain.tool_tip.empty()) button->setToolTip(latin(plain.tool_tip));
        const int index = plain.index;
        connect(button, &QAction::triggered, this, [this, index] { tbToolBar_ButtonClick(index); });
    }
}

void frmMain::enable_commands() {
    for (auto& [name, action] : controls_) {
        // Menus and separators run no command and would be disabled by the rule below, which would
        // close off everything inside a menu.
        if (!action || action->menu() || action->isSeparator()) continue;
        const bool device_entry = name.find(".ButtonMenus(") != std::string::npos;
        // An item is enabled if it is a device entry, belongs to this window or has a handler.
        // Anything else stays grey until set_command is called for it.
        bool enabled = device_entry || is_own_command(name) || commands_.contains(name);
        if (name.starts_with("tbToolBar.Buttons(")) {
            // The device lists and the two programs' buttons are this window's own.
            const int index = std::atoi(name.c_str() + std::string_view("tbToolBar.Buttons(").size());
            // Buttons 14 to 18 are handled in tbToolBar_ButtonClick itself. Button 19 depends on
            // an installed command, and the placeholders below 14 stay disabled unless one is set
            // for them.
            enabled = (index >= First_Shown_Button && index <= 18) || commands_.contains(name);
        }
        action->setEnabled(enabled);
    }
    // This pass comes after the general rule in order to overrule it, for a hidden item may well
    // have a handler.
    for (std::string_view name : never_shown) {
        QAction* action = control(name);
        if (!action) continue;
        action->setEnabled(false);
        if (QMenu* menu = action->menu())
            for (QAction* item : menu->actions()) item->setEnabled(false);
    }
}

void frmMain::set_command(std::string_view name, std::function<void()> handler) {
    // Replaces an earlier handler of the same name, so installing a group of commands twice does
    // no harm. It may be called before the form is built or for a name the form lacks.
    commands_[std::string(name)] = std::move(handler);
    // The handler is kept and run_command can still use it, but the hidden item is not enabled.
    if (std::find(never_shown.begin(), never_shown.end(), name) != never_shown.end()) return;
    if (QAction* action = control(name)) action->setEnabled(true);
}

QMdiSubWindow* frmMain::device_sub_window(int n) const {
    // Device numbers count from 1. Numbers outside the range, including the 0 that stands for no
    // device, give null instead of reading past the array.
    if (n < 1 || n > Strovan_State::kMaxDevices) return nullptr;
    return subs_[static_cast<std::size_t>(n)].data();
}

strovan_ui::Device_Window_View* frmMain::device_view(int n) const {
    QMdiSubWindow* sub = device_sub_window(n);
    // Null also when the sub-window holds something other than a device view.
    return sub ? qobject_cast<strovan_ui::Device_Window_View*>(sub->widget()) : nullptr;
}

// ---- The load -----------------------------------------------------------------------------------

void frmMain::log_load_failure(int error_number, const std::string& error_text) {
    strovan_log::log_failure(Load_Label, Form_Name, error_number, error_text);
}

void frmMain::Display_Local_Language() {
    const bool complete = shell::apply_main_window_captions(
        shell::Language_Text, [this](std::string_view name, const std::string& caption) { set_caption(name, caption); });
    // The language is written to the settings only if the captions were reported as complete, so a
    // table with gaps does not change the stored choice.
    if (complete) platform::SaveSetting("tesselt", "Settings", "language", startup_.Current_Language);
}

void frmMain::MDIForm_Load() {
    // A load already under way is not started a second time, for instance from a message box it
    // has opened.
    if (loading_) return;
    loading_ = true;
    // A message box or a wait inside the load lets Timer1 run; it must not
    // reload or autosave under the load.
    shell::Strovan_Shell::Busy_Guard busy(*shell_);
    strovan_log::Procedure procedure(Load_Label, Form_Name);
    Strovan_State& state = *state_;
    shell::Strovan_Shell& shell = *shell_;
    const bool japanese = startup_.Current_Language == "Japanese";

    Display_Local_Language();
    // Only the window-in-window interface is maximised. The telnet interface sets its own small
    // size further down.
    if (state.Telnet_Mode == 0) setWindowState(windowState() | Qt::WindowMaximized);
    state.Tick_Count = 0;
    if (japanese) {
        for (std::string_view name :
             {"linearray(1)", "mnu_submit_feedback", "mnuhelpbar1", "mnu_readme", "mnu_web_update",
              "mnu_load_real_configs"})
            set_visible(name, false);
    }
    setWindowTitle(window_text(shell::frmMain_Caption(startup_), codepage_));

    // The device windows come into being during this call, through Device_Window_Created. The
    // steps from here on depend on the counts, names and records it leaves behind, so they cannot
    // be moved above it.
    shell.load_topology(state.Topology_File);

    set_visible("linefff", false);
    // Added up as int because the total is stored in 16 bits. Up to 32767 it is stored; above that
    // the old value stays and an overflow is logged, while the load goes on.
    const int sum = int{shell.Number_Of_Routers} + shell.Number_Of_Switches + shell.Number_Of_PCs;
    if (sum <= 32767) shell.Number_Of_Devices = static_cast<int16_t>(sum);
    else log_load_failure(6, "Overflow");
    Setup_Toolbar_Buttons();
    // Only the telnet interface starts a telnet program; choosing it later searches then.
    if (state.Telnet_Mode != 0) parts_->Find_Telnet_Program(state);
    // The telnet interface hides every device window by design, so there is no
    // window to give the focus to: that is no failure and is not logged.
    if (int error = 0; state.Telnet_Mode == 0 && !focus_device_window(1, false, false, &error)) {
        log_load_failure(error, error == Error_Subscript ? "Subscript out of range" : "Invalid procedure call or argument");
    }
    global::Initialize_Mode_Tables();
    shell.read_connector_ini_info(state.Topology_File);
    shell.Normalize_Cable_Ends();

    // This loop makes one device after another the active one and sets up its ports and
    // description. A device without a window is logged and skipped, so one gap does not end the
    // load.
    for (int n = 1; n <= shell.Number_Of_Devices; ++n) {
        frmDocument* device = shell.Device_Window(n);
        if (!device) {
            // Make_Active_Router, the ports and the description each address the missing window.
            for (int statement = 0; statement < 3; ++statement) log_load_failure(Error_Subscript, "Subscript out of range");
            continue;
        }
        // Must come first: the record read on the next line is that of the active device, which
        // this call selects.
        device->Make_Active_Router();
        const std::string& model = state.Current_Device_Record().Model;
        if (model == "5002" || model == "2950" || model == "1912" || model == "3550")
            parts_->Initialize_STP_Interfaces_To_Defaults(*device);
        shell::Mark_Cabled_Ports(shell.Cable_Table, shell.Cable_Count, device->Record);
        parts_->Find_Ports_That_Are_Connected(*device);
        state.Device_Descriptions[n] = parts_->Return_My_model_and_componenets(*device);
    }
    // The loop has left the last device active, so the first is selected again.
    if (frmDocument* first = shell.Device_Window(1)) first->Make_Active_Router();
    else log_load_failure(Error_Subscript, "Subscript out of range");
    parts_->Load_Patch_Panel();
    // Needs the device counts and names from load_topology and has to follow
    // Display_Local_Language, whose captions would otherwise replace the device names.
    Update_Menu_Items();
    state.Current_Telnet_Slot = 0;
    shell.Read_Autosave_Setting();
    for (std::string_view name : {"mnu_classroom_panel", "linearrays(2)", "mnu_load_autosaved_config"})
        set_visible(name, true);

    apply_interface_mode();
    // Hidden after the captions and the interface are set; a reload rebuilds the item as visible
    // and passes here again.
    set_visible("Book_Tutorial_Wizard", false);
    show();
    if (state.Telnet_Mode != 0) {
        // Only a shown window knows its frame; the strip is measured outside it.
        set_outer_geometry_twips(50, 50, 8150, 1590);
    }
    shell.Reloading_Topology = 0;
    Various_Functions::Load_Lab_Configuration_Set(shell);

    // From here on failures pass without a word.
    if (services_.create_command_parser) {
        services_.create_command_parser();
    } else {
        Install_Command_Parser(nullptr);
        Command_Parser();
    }
    // Started without a topology, the program opens the lab catalogue, provided a command for it
    // is known.
    if (state.Topology_File.empty() && !startup_.Drillbook_Command.empty())
        services_.processes.start(startup_.Drillbook_Command, {});

    shell.Start_Timer1();
    // Made in the first load and kept through later ones, so a reload does not open the same
    // channel again.
    if (!grading_server_) {
        grading_server_ = std::make_unique<platform::local_channel::Server>(shell::Program_Title, "frmmain");
        // Every command is accepted; only "qdump" does anything.
        grading_server_->on_other([this](const std::string& word) { shell_->MDIForm_LinkExecute(word); });
        grading_server_->on_problem([](const std::string& problem) {
            strovan_log::log_failure("MDIForm LinkExecute", "frmMain", 0, problem);
        });
        grading_server_->listen();
    }
    qInfo("%s: topology \"%s\" loaded, %d device windows", shell::Program_Title, state.Topology_File.c_str(),
          static_cast<int>(shell.Device_Windows_Created));
    loading_ = false;
}

void frmMain::apply_interface_mode() {
    Strovan_State& state = *state_;
    if (state.Telnet_Mode != 0) {
        set_outer_geometry_twips(50, 50, 8150, 1590);
        // The remote control toolbar's top-left corner at the strip's lower right end.
        parts_->Show_Remote_Toolbar((8150) / Twips_Per_Pixel, (50 + 1590) / Twips_Per_Pixel);
        set_checked("mnu_telnet_Interface", true);
        Enable_Telnet_Access();
        return;
    }
    // A topology whose path contains "lab5.top" opens on device 3, any other on device 1.
    const int d = state.Topology_File.find("lab5.top") != std::string::npos ? 3 : 1;
    frmDocument* device = shell_->Device_Window(d);
    // On success the chosen window is active and maximised, its input has the focus, and it
    // receives a carriage return (13) as if Enter had been typed. The mark for the standard
    // interface is set in either case.
    if (int error = 0; !focus_device_window(d, true, true, &error) || !device) {
        // The focus, the maximise, the input focus and the Enter each fail.
        for (int statement = 0; statement < 4; ++statement)
            log_load_failure(error, error == Error_Subscript ? "Subscript out of range"
                                                             : "Invalid procedure call or argument");
    } else {
        int16_t enter = 13;
        device->PArse_KeySTroke(enter);
    }
    set_checked("mnu_standard_interface", true);
}

void frmMain::Enable_Telnet_Access() { parts_->Enable_Telnet_Access(*state_); }

void frmMain::set_outer_geometry_twips(int left, int top, int width, int height) {
    // The maximised and minimised states are dropped first, since a window in one of them would
    // not take on the given size.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // move() places the outer frame but resize() sets the inner area, so the frame is subtracted:
    // an outer width of 500 with 16 of frame leaves 484. Before the window is shown the frame is
    // unknown and counts as zero, which is why MDIForm_Load repeats the call after show().
    const QSize frame_extra = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    move(left / Twips_Per_Pixel, top / Twips_Per_Pixel);
    resize(std::max(1, width / Twips_Per_Pixel - frame_extra.width()),
           std::max(1, height / Twips_Per_Pixel - frame_extra.height()));
}

// Reports failure through the result and, if the pointer is not null, an error number: 9 when the
// device or its window is missing, 5 when the window is hidden. On success the number is left
// untouched, so callers set it to 0 beforehand.
bool frmMain::focus_device_window(int n, bool maximise, bool input_focus, int* error) {
    QMdiSubWindow* sub = device_sub_window(n);
    strovan_ui::Device_Window_View* view = device_view(n);
    if (!shell_->Device_Window(n) || !sub || !view) {
        if (error) *error = Error_Subscript;
        return false;
    }
    if (sub->isHidden()) {
        // A hidden window cannot take the focus (the telnet interface hides them).
        if (error) *error = Error_Invalid_Call;
        return false;
    }
    // The window is activated first, so that maximising and the input focus apply to the one now
    // in front.
    mdi_->setActiveSubWindow(sub);
    if (maximise) sub->showMaximized();
    if (input_focus) view->input()->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmMain::Setup_Toolbar_Buttons() {
    if (startup_.Current_Language == "Japanese") {
        set_visible("mnu_Manual", false);
        set_visible("mnu_Tutorial_Wizard", false);
    }
    set_checked(state_->Telnet_Mode != 0 ? "mnu_telnet_Interface" : "mnu_standard_interface", true);
    for (int index = 1; index < First_Shown_Button; ++index) set_visible(button_name(index), false);
    // Button 19 is left as it is; whether it can be used depends on its command.
    for (int index = First_Shown_Button; index <= 18; ++index) set_visible(button_name(index), true);
}

void frmMain::Update_Menu_Items() {
    const shell::Strovan_Shell& shell = *shell_;
    const int counts[] = {shell.Number_Of_Routers, shell.Number_Of_Switches, shell.Number_Of_PCs};
    // Turns a number within a kind into a device number. With 3 routers, 2 switches and 1 PC,
    // switch 2 is device 3 + 2 = 5 and PC 1 is device 5 + 1 = 6.
    int first_number = 0;  // device number before the kind's first device
    for (std::size_t kind = 0; kind < device_lists.size(); ++kind) {
        const Device_List& list = device_lists[kind];
        const int count = counts[kind];
        for (int i = 1; i <= list.entries; ++i) {
            const std::string item = indexed(list.item, i);
            const std::string entry = entry_name(list.button, i);
            // Entries past the count are only hidden. They need not be shown again here, because a
            // reload builds all of them anew before it gets to this point.
            if (i > count) {
                set_visible(item, false);
                set_visible(entry, false);
                continue;
            }
            const int d = first_number + i;
            if (d < 0 || d > shell::Max_Device_Windows) continue;
            const std::string& name = shell.Device_Names[d];
            // A device still carrying its default name keeps the form's caption: router 3 named
            // "Router3" remains "Vortel 3". Any other name is shown in both the Devices menu and
            // the toolbar's list.
            if (name != std::string(list.default_name) + std::to_string(i)) {
                set_caption(item, name);
                set_caption(entry, name);
            }
        }
        // With no device of this kind there is nothing to choose, so both ways to the list are
        // disabled. This has to follow enable_commands, which enables the button.
        if (count == 0) {
            if (QAction* submenu = control(list.submenu)) submenu->setEnabled(false);
            if (QAction* button = control(button_name(list.button))) button->setEnabled(false);
        }
        first_number += count;
    }
}

// ---- Device navigation ----------------------------------------------------------------------------

int16_t frmMain::device_number_of(std::string_view list_word, int index) const {
    // Continues the numbering across the kinds: with 3 routers and 2 switches, "dorvin" 1 becomes
    // 1 + 3 + 2 = 6, while a "vortel" number stays as it is. A result that does not fit 16 bits
    // becomes 0, which belongs to no device window.
    int number = index;
    if (list_word == "quillet") number += shell_->Number_Of_Routers;
    if (list_word == "dorvin") number += shell_->Number_Of_Routers + shell_->Number_Of_Switches;
    return text::to_i16(static_cast<double>(number)).value_or(0);
}

void frmMain::Connect_To_Device(std::string& name) {
    // Takes a key such as "quillet2" and rewrites the caller's string to the label "Quillet 2".
    // With 3 routers the device number is then 5. A name that matches no list stays unchanged and
    // leads to device 0.
    Strovan_State& state = *state_;
    int16_t number = 0;
    for (const Device_List& list : device_lists) {
        if (!contains_ignore_case(name, list.key)) continue;
        const std::optional<int16_t> index = text::to_i16(remove_all(name, list.key));
        // If what remains after removing the list word is not a number, the label ends in 0 and
        // the device number also stays 0.
        const int16_t n = index.value_or(0);
        name = std::string(list.entry) + " " + std::to_string(n);
        if (index) number = device_number_of(list.key, n);
        break;
    }
    state.Current_Device_Record().Device_Number = number;
    if (state.Telnet_Mode != 0) {
        // In the telnet interface the session is opened by label, and the device is noted as
        // pending instead of a window being brought forward.
        Open_Telnet_Session(name);
        state.Pending_Device = number;
        return;
    }
    frmDocument* device = shell_->Device_Window(number);
    QMdiSubWindow* sub = device_sub_window(number);
    if (!device || !sub) return;
    // Shown before the focus is set, as focus_device_window refuses a hidden window.
    sub->show();
    focus_device_window(number, true, true);
    int16_t enter = 13;
    device->PArse_KeySTroke(enter);
    // Written again because the record is fetched afresh: the focus and the Enter may have made
    // another device's record current since the first write.
    state.Current_Device_Record().Device_Number = number;
}

void frmMain::Change_Devices(std::string& caption) {
    // The caption is changed in the caller's string too: "PC 1" becomes "Station 1". The test
    // ignores case but the replacement is exact, so "pc 1" stays as it is.
    if (contains_ignore_case(caption, "PC")) caption = replace_all(caption, "PC", "Station");
    for (int i = 1; i <= shell_->Number_Of_Devices; ++i) {
        frmDocument* device = shell_->Device_Window(i);
        if (!device) return;  // a missing window ends the scan
        const std::string& window_caption = device->Caption;
        // A window's caption is compared without its first character. The length test comes first
        // because substr(1) throws on an empty caption. The scan does not stop at a match, so if
        // several windows match, the last one ends up in front.
        if (window_caption.size() < 1 || window_caption.substr(1) != caption) continue;
        focus_device_window(i, true, true);
        state_->Current_Device_Record().Device_Number = static_cast<int16_t>(i);
    }
}

void frmMain::routergotfocus(int16_t& device_number) { shell_->routergotfocus(device_number); }

void frmMain::mnu_router_Click(int index) {
    // Builds the same kind of key as the toolbar entries use, so the Devices menu and the telnet
    // path of the toolbar share Connect_To_Device. The click handlers for the other two lists do
    // the same with their own words.
    std::string name = "vortel" + std::to_string(index);
    Connect_To_Device(name);
}

void frmMain::mnu_switch_Click(int index) {
    std::string name = "quillet" + std::to_string(index);
    Connect_To_Device(name);
}

void frmMain::mnu_Dorvin_Click(int index) {
    std::string name = "dorvin" + std::to_string(index);
    Connect_To_Device(name);
}

void frmMain::tbToolBar_ButtonClick(int index) {
    Strovan_State& state = *state_;
    // No device is chosen yet at this point; an entry picked from the opened list sets the number
    // later.
    state.Current_Device_Record().Device_Number = 0;
    for (const Device_List& list : device_lists) {
        if (list.button != index) continue;
        QAction* submenu = control(list.submenu);
        QToolButton* button = toolbar_button(index);
        // popup() returns at once, so the rest of this method runs while the list is still open.
        // The menu's corner goes to the lower left corner of the button.
        if (submenu && submenu->menu() && button)
            submenu->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    }
    const bool japanese = startup_.Current_Language == "Japanese";
    bool release = true;
    if (index == 17) {
        if (japanese) {
            // The lab page browser stands in for the catalogue; only this button
            // is released, the others keep their state.
            run_command("mnuDrillbook");
            if (QAction* button = control(button_name(17))) button->setChecked(false);
            release = false;
        } else if (!services_.processes.start(startup_.Drillbook_Command, {})) {
            strovan_log::log_failure(Button_Click_Label, Form_Name, Error_File_Not_Found, "File not found");
        }
    } else if (index == 18) {
        std::vector<std::string> arguments;
        // The designer opens the current topology if there is one and otherwise starts without an
        // argument.
        if (!state.Topology_File.empty()) arguments.push_back(state.Topology_File);
        if (!services_.processes.start(startup_.Designer_Command, arguments))
            strovan_log::log_failure(Button_Click_Label, Form_Name, Error_File_Not_Found, "File not found");
    } else if (index == 19) {
        // Does nothing if no tool windows have supplied the command.
        run_command(button_name(19));
    }
    if (!release) return;
    // Releases each checkable button, not just the one clicked. The Japanese branch for button 17
    // returns before this and so leaves the telnet slot alone as well.
    for (int i = 1; i <= Last_Button; ++i)
        if (QAction* button = control(button_name(i)); button && button->isCheckable()) button->setChecked(false);
    state.Current_Telnet_Slot = 0;
}

void frmMain::tbToolBar_ButtonMenuClick(const std::string& key) {
    if (state_->Telnet_Mode != 0) {
        // A copy, because Connect_To_Device rewrites the string it is given and the key belongs to
        // the button's handler.
        std::string name = key;
        Connect_To_Device(name);
        return;
    }
    for (const Device_List& list : device_lists) {
        if (!contains_ignore_case(key, list.key)) continue;
        const std::optional<int16_t> index = text::to_i16(remove_all(key, list.key));
        if (!index) return;
        // In the window-in-window interface this only brings the window forward. Unlike the
        // Devices menu it sends no Enter and does not show a hidden window.
        focus_device_window(device_number_of(list.key, *index), true, true);
        return;
    }
}

// ---- File, help and window menus ----------------------------------------------------------------

void frmMain::mnuFileExit_Click() {
    const platform::MessageResult answer =
        state_->Message_Boxes.show(shell::Language_Text[shell::Quit_Question_Text],
                                   shell::Language_Text[shell::Quit_Title_Text], platform::MessageIcon::None,
                                   platform::MessageButtons::OkCancel);
    if (answer != platform::MessageResult::Ok) return;
    // Has to be set before close(), which runs closeEvent and with it the shell's query straight
    // away.
    shell_->Quit_Confirmed = -1;
    close();
}

void frmMain::mnuHelpContents_Click() { companion_->mnuHelpContents_Click(); }

// ---- Configuration files ------------------------------------------------------------------------

void frmMain::install_configuration_commands() {
    // The handlers below refer to this object directly, so it must live as long as they can be
    // called. Running the method again replaces the object and all six handlers together.
    config_menus_ = std::make_unique<config_menus::Config_Menus>(*shell_);
    config_menus::Config_Menus& menus = *config_menus_;
    set_command("mnu_load_config_merge", [&menus] { menus.mnu_load_config_merge_Click(); });
    set_command("mnu_load_router_config", [&menus] { menus.mnu_load_router_config_Click(); });
    set_command("mnu_save_router_config", [&menus] { menus.mnu_save_router_config_Click(); });
    set_command("mnu_load_network_config", [&menus] { menus.mnu_load_network_config_Click(); });
    set_command("mnu_load_autosaved_config", [&menus] { menus.mnu_load_autosaved_config_Click(); });
    set_command("mnu_save_entire_config", [&menus] { menus.mnu_save_entire_config_Click(); });
}

// ---- Companion programs, documents, web pages, print and About ----------------------------------

void frmMain::install_companion_commands() {
    // Called by the constructor and again by set_tool_windows; the second run overwrites the same
    // handlers and adds those that need tool windows.
    shell::Companion_Menus& menus = *companion_;
    set_command("mnuHelpAbout", [this] { mnuHelpAbout_Click(); });
    set_command("mnu_Create_Topology", [&menus] { menus.mnu_Create_Topology_Click(); });
    set_command("mnuPrint", [&menus] { menus.mnuPrint_Click(); });
    set_command("mnu_check_updates", [&menus] { menus.mnu_check_updates_Click(); });
    // The Help menu's item is a second way to the same check as the one under Tools.
    set_command("mnu_Check_for_Updates2", [&menus] { menus.mnu_check_updates_Click(); });
    set_command("mnu_web_update", [&menus] { menus.mnu_web_update_Click(); });
    set_command("mnu_Manual", [&menus] { menus.mnu_Manual_Click(); });
    set_command("mnu_tesselt_home_page", [&menus] { menus.mnu_tesselt_home_page_Click(); });
    set_command("mnu_submit_feedback", [&menus] { menus.mnu_submit_feedback_Click(); });
    set_command("mnu_readme", [&menus] { menus.mnu_readme_Click(); });
    // In Japanese the catalogue is the lab page browser, a tool window.
    if (startup_.Current_Language != "Japanese" || tools_)
        set_command("mnuDrillbook", [&menus] { menus.mnuDrillbook_Click(); });
    // Without tool windows the commands below get no handler, so their items and button 19 remain
    // disabled.
    if (!tools_) return;
    set_command("mnu_Available_commands", [&menus] { menus.mnu_Available_commands_Click(); });
    set_command("mnu_Change_Telnet", [&menus] { menus.mnu_Change_Telnet_Click(); });
    set_command("mnu_tech_support", [&menus] { menus.mnu_tech_support_Click(); });
    set_command("mnu_setup_wizard", [&menus] { menus.mnu_setup_wizard_Click(); });
    set_command("mnu_Tutorial_Wizard", [&menus] { menus.mnu_Tutorial_Wizard_Click(); });
    set_command("mnu_Control_Panel", [&menus] { menus.Remote_Control_Toggle(); });
    set_command("mnu_remote_control", [this, &menus] {
        // A click has already flipped the item's mark; the toggle goes by the mark it had.
        if (QAction* item = control("mnu_remote_control")) item->setChecked(!item->isChecked());
        menus.Remote_Control_Toggle();
    });
    set_command(button_name(19), [&menus] { menus.Show_Remote_Toolbar(); });
}

void frmMain::set_tool_windows(shell::Tool_Windows* tools) {
    tools_ = tools;
    // The companion menus must know the tool windows before the commands that use them are
    // enabled. The pointer is not owned here.
    companion_->set_tool_windows(tools);
    install_companion_commands();
}

shell::About_Box_Content frmMain::About_Content() const {
    // The third word of the current command, in lower case, is passed on, so the content can
    // depend on what was typed in a console.
    return shell::Load_About_Box(startup_.Current_Language, shell::Strovan_Version,
                                 text::lcase(state_->Current_Command_Context.Command_Words[2]), startup_.Message_Font);
}

QWidget* frmMain::manual_window() const { return manual_->window(); }

void frmMain::mnuHelpAbout_Click() {
    frmAbout box(About_Content(), codepage_, services_.processes, state_->Message_Boxes, this);
    // Modal: the call returns when the box is closed, so the box can live on the stack.
    box.exec();
}

void frmMain::Show_About_Window() {
    // A run without a user (offscreen) has nobody to close a modal box: the
    // console would wait on it for ever.
    if (platform::qt::runs_without_user()) return;
    mnuHelpAbout_Click();
}

void frmMain::mnuWindowCascade_Click() {
    std::vector<QMdiSubWindow*> windows = arrangeable_windows();
    if (windows.empty()) return;
    // The active window ends in front, at the end of the cascade.
    QMdiSubWindow* active = mdi_->activeSubWindow();
    // A minimised or missing active window is not in the list, and the order then stays as it is.
    if (auto at = std::find(windows.begin(), windows.end(), active); at != windows.end()) {
        windows.erase(at);
        windows.push_back(active);
    }
    const QRect area = mdi_->viewport()->rect();
    const int step = std::max(16, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int count = static_cast<int>(windows.size());
    // Each window as large as the steps leave room for, but never below
    // two thirds of the area; the cascade starts over at the top when it runs out.
    const int width = std::max(area.width() * 2 / 3, area.width() - step * (count - 1));
    const int height = std::max(area.height() * 2 / 3, area.height() - step * (count - 1));
    // Counts how many steps fit before a window would leave the area. In the case of 600 by 400,
    // 300 / 30 = 10 steps fit across but only 200 / 30 = 6 down, so 7 windows make a run and the
    // eighth starts at the corner again.
    const int per_run = std::max(1, std::min((area.width() - width) / step, (area.height() - height) / step) + 1);
    for (int k = 0; k < count; ++k) {
        QMdiSubWindow* sub = windows[static_cast<std::size_t>(k)];
        // A maximised window has to return to normal before it can take a place in the cascade.
        if (sub->isMaximized()) sub->showNormal();
        const int offset = (k % per_run) * step;
        sub->setGeometry(QRect(offset, offset, width, height));
        sub->raise();
    }
    if (active) mdi_->setActiveSubWindow(active);
}

std::vector<QMdiSubWindow*> frmMain::arrangeable_windows() const {
    std::vector<QMdiSubWindow*> windows;
    // Devices are taken in the order of their numbers, which keeps the arrangement the same
    // whatever window was used last. Hidden and minimised windows take no place.
    for (int n = 1; n <= Strovan_State::kMaxDevices; ++n) {
        QMdiSubWindow* sub = subs_[static_cast<std::size_t>(n)].data();
        if (sub && !sub->isHidden() && !sub->isMinimized()) windows.push_back(sub);
    }
    // Blank windows and any other child the area holds follow the devices.
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        // The area's own list contains the device windows too, so those already collected are left
        // out.
        if (!sub->isHidden() && !sub->isMinimized() && std::find(windows.begin(), windows.end(), sub) == windows.end())
            windows.push_back(sub);
    }
    return windows;
}
void frmMain::mnuWindowTileHorizontal_Click() { arrange_tiles(Qt::Horizontal); }
void frmMain::mnuWindowTileVertical_Click() { arrange_tiles(Qt::Vertical); }

void frmMain::arrange_tiles(Qt::Orientation orientation) {
    const std::vector<QMdiSubWindow*> windows = arrangeable_windows();
    const int count = static_cast<int>(windows.size());
    if (count == 0) return;
    // Vertical tiling puts the windows side by side; past three they fill a
    // grid of columns (rows for horizontal tiling).
    const int lines = count <= 3 ? count : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const QRect area = mdi_->viewport()->rect();
    const bool vertical = orientation == Qt::Vertical;
    // The lines are laid out along the extent, and the windows of a line share the cross
    // direction. For vertical tiling a line is a column, for horizontal tiling a row.
    const int extent = vertical ? area.width() : area.height();
    const int cross = vertical ? area.height() : area.width();
    int next = 0;
    for (int line = 0; line < lines; ++line) {
        // The last lines take one window more when the count does not divide.
        const int in_line = count / lines + (line >= lines - count % lines ? 1 : 0);
        // Multiplying before dividing lets each line start where the previous one ends, without a
        // gap from rounding: 1000 pixels in 3 lines give 0 to 333, 333 to 666 and 666 to 1000.
        const int start = extent * line / lines, end = extent * (line + 1) / lines;
        for (int k = 0; k < in_line && next < count; ++k, ++next) {
            const int from = cross * k / in_line, to = cross * (k + 1) / in_line;
            QMdiSubWindow* sub = windows[static_cast<std::size_t>(next)];
            if (sub->isMaximized()) sub->showNormal();
            sub->setGeometry(vertical ? QRect(start, from, end - start, to - from)
                                      : QRect(from, start, to - from, end - start));
        }
    }
}

// ---- The shell's view ----------------------------------------------------------------------------

const QIcon& frmMain::picture(std::string_view key) {
    auto it = pictures_.find(key);
    // A picture is drawn on its first use and kept, so new device windows and a rebuilt toolbar
    // share it.
    if (it == pictures_.end()) it = pictures_.emplace(std::string(key), toolbar_picture(key)).first;
    return it->second;
}

void frmMain::Device_Window_Created(int16_t n, frmDocument& window) {
    if (n < 1 || n > Strovan_State::kMaxDevices) return;
    QMdiSubWindow* sub = strovan_ui::Device_Window_View::add_to_mdi(*mdi_, window);
    // Filed under the device number, which is how the navigation code finds the window later.
    subs_[static_cast<std::size_t>(n)] = sub;
    const std::string& type = window.Record.Device_Type;
    // Only the exact type "pc" gets the station and types beginning with "Switch" the switch;
    // everything else is shown as a router.
    sub->setWindowIcon(picture(type == "pc" ? "pc" : type.starts_with("Switch") ? "switch" : "router3"));
    if (state_->Telnet_Mode != 0) {
        // The window exists in the telnet interface too, but hidden and left out of the tiling.
        sub->hide();
        return;
    }
    sub->show();
    if (n == 1) sub->showNormal();
    // Tiled anew after each added window, so the area is fully used however many devices follow.
    arrange_tiles(Qt::Vertical);
}

void frmMain::Device_Windows_Unloading() {
    // The consoles are about to go; their windows leave the area now, so the
    // next topology's windows are arranged without them.
    for (auto& sub : subs_) {
        if (sub) {
            sub->hide();
            // Deletion waits for the event loop, so code still running in the window can return
            // first.
            sub->deleteLater();
        }
        // Cleared at once, so that device_sub_window no longer finds a window that is waiting to
        // be deleted.
        sub = nullptr;
    }
}

void frmMain::Bring_Device_Forward(int16_t n) { focus_device_window(n, true, true); }

void frmMain::Set_Main_Window_On_Top(bool on_top) {
    // Only a request to come forward has an effect; false does not send the window back.
    if (!on_top) return;
    raise();
    activateWindow();
}

void frmMain::Open_Telnet_Session(std::string& label) { parts_->Open_Telnet_Session(*state_, label); }

void frmMain::Reload_Main_Window(shell::Strovan_Shell& shell) {
    // Told first, while the old topology and its device windows are still in place.
    parts_->Main_Window_Reloading(*state_);
    // The unload events of a reload ask nothing and send nothing; the window
    // and its device windows are then built again from the form.
    int16_t cancel = 0;
    shell.MDIForm_QueryUnload(cancel);
    shell.MDIForm_Unload(cancel, Current_Geometry());
    build_form();
    MDIForm_Load();
}

void frmMain::Topology_Refused(const std::string& text, const std::string& title) {
    // The telnet clients first: the box waits for the user at the window.
    parts_->Topology_Refused(*state_, text);
    state_->Message_Boxes.show(text, title, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void frmMain::Autosave_Failed(const std::string& text) {
    // Without a window the terminal is where the user looks; in the window the
    // status line, which keeps it until the next message.
    if (platform::qt::runs_without_user()) return shell::Shell_View::Autosave_Failed(text);
    status_bar_->showMessage(QString::fromStdString(text));
}

std::optional<shell::Main_Window_Geometry> frmMain::Current_Geometry() {
    // The outer frame is measured, matching set_outer_geometry_twips, and pixels are turned into
    // twips. Called on a hidden window it could not be relied on for the frame, so closeEvent
    // takes it early.
    const QRect frame = frameGeometry();
    shell::Main_Window_Geometry geometry;
    geometry.Left = frame.x() * Twips_Per_Pixel;
    geometry.Top = frame.y() * Twips_Per_Pixel;
    geometry.Width = frame.width() * Twips_Per_Pixel;
    geometry.Height = frame.height() * Twips_Per_Pixel;
    geometry.Minimised = isMinimized();
    return geometry;
}

void frmMain::Unload_All_Windows() {
    if (unloading_all_) return;
    // Set before anything is closed. It stops a second call from starting over and lets closeEvent
    // accept without asking the shell again.
    unloading_all_ = true;
    shell_->Stop_Timer1();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // This window is left out of the loop and hidden at the end, after the device windows have
        // been dealt with.
        if (window != this && window->isVisible()) window->close();
    }
    Device_Windows_Unloading();
    // A command still running in a console (inside a message box or a wait)
    // keeps its window until it returns; the program's end takes them all then.
    if (!shell_->Busy()) state_->Unload_Device_Windows();
    hide();
    // Sent last, when the other windows have been asked to close and this one is hidden.
    emit all_windows_unloaded();
}

void frmMain::Show_Status(const std::string& text) {
    // The terminal the program was started from keeps it after the line changes.
    shell::Shell_View::Show_Status(text);
    status_bar_->showMessage(QString::fromStdString(text));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The shell has already begun to unload everything, so there is nothing left to ask or save
    // here.
    if (unloading_all_) {
        event->accept();
        return;
    }
    // The place is taken before the unload hides the window.
    const std::optional<shell::Main_Window_Geometry> geometry = Current_Geometry();
    int16_t cancel = 0;
    shell_->MDIForm_QueryUnload(cancel, 0);
    // A value other than zero means the shell refused the close. The window then stays open and
    // MDIForm_Unload must not run.
    if (cancel != 0) {
        event->ignore();
        return;
    }
    shell_->MDIForm_Unload(cancel, geometry);
    event->accept();
}

}  // namespace ui
