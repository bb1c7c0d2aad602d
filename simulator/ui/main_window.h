#pragma once
// frmMain: the simulator's MDI parent window. It holds one console window per
// simulated device, the menus, the toolbar tbToolBar and the status bar; its
// load turns the topology named in Topology_File into a running simulation
// (through shell::Strovan_Shell, which owns the topology, cable and timer
// logic), and its close ends the simulator.
//
// The window is built from its "form": a fixed list of named controls (menus,
// menu items, separators, toolbar buttons) in their design state. Every load
// starts from that state again, so a topology reload sees the same window a
// fresh start sees. Controls are reached by their form names:
//   "mnuFileExit", "mnu_router(3)", "linearray(1)", "tbToolBar.Buttons(17)",
//   "tbToolBar.Buttons(14).ButtonMenus(2)".
//
// Commands that other parts of the simulator carry out (configuration files,
// the telnet interface, the companion and help menus, the About box ...) are in
// the form but disabled until their part installs a handler (set_command).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/timer_service.h"
#include "simulator/console/console_hooks.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/startup.h"
#include "simulator/shell/strovan_shell.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace shell {
class Companion_Menus;
class Tool_Windows;
struct About_Box_Content;
}  // namespace shell

namespace strovan_ui {
class Device_Window_View;
}

namespace platform::local_channel {
class Server;
}

namespace config_menus {
class Config_Menus;
}

namespace ui {

class Pdf_Manual_Viewer;
class Qt_Snapshot_Printer;

// Screen pixels to the twips in which the window's size and place are kept
// (96 dots per inch).
inline constexpr int Twips_Per_Pixel = 15;

struct Main_Window_Services {
    platform::TimerService& timers;
    platform::WallClock& clock = platform::wall_clock();
    platform::RandomSource& random = platform::random_source();
    platform::MessageBoxService& message_boxes = platform::message_boxes();
    platform::ProcessStarter& processes = platform::process_starter();
    platform::DesktopOpener& opener = platform::desktop_opener();
    // The load's step that creates the one parser object, releasing the one of
    // an earlier load. Empty: a new parser from the program folder's command
    // table (mscon43.dll).
    std::function<void()> create_command_parser = nullptr;
    // The command executors the consoles hand complete lines to; null leaves
    // the console's defaults, which answer nothing.
    Executors* executors = nullptr;
    // The routing part (route database and routing-table steps); null leaves
    // the console's defaults.
    Routing_Services* routing = nullptr;
    // The reload and configuration-file dialogues; null leaves the console's own.
    Console_Dialogues* dialogues = nullptr;
    // Makes the configuration-set reader and writer of the window's shell;
    // empty leaves the shell's default, which writes nothing.
    std::function<std::unique_ptr<shell::Configuration_Sets>(shell::Strovan_Shell&)> make_configuration_sets = nullptr;
};

// What other parts of the simulator do inside the main window's load and its
// telnet interface. The defaults do nothing.
class Main_Window_Parts {
public:
    virtual ~Main_Window_Parts() = default;
    // The network set-up of one device during the load (the working copy holds
    // that device's record).
    virtual void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {}
    virtual void Find_Ports_That_Are_Connected(frmDocument& window) {}
    // The device's description for the telnet device menus.
    virtual std::string Return_My_model_and_componenets(frmDocument& window) {
        return window.Return_My_model_and_componenets();
    }
    // The patch panel window: loaded (its keepalive timer runs from then on) and hidden.
    virtual void Load_Patch_Panel() {}
    // Various_Functions.Find_Telnet_Program: fills Telnet_Command.
    virtual void Find_Telnet_Program(Strovan_State& state) {}
    // The telnet access server starts listening (element Current_Telnet_Slot).
    virtual void Enable_Telnet_Access(Strovan_State& state) {}
    // Starts the user's telnet program against the local address.
    virtual void Open_Telnet_Session(Strovan_State& state, std::string& label) {}
    // Shows the remote control toolbar frmremote, not modal, with its top-left
    // corner at the given screen point.
    virtual void Show_Remote_Toolbar(int left_px, int top_px) {}
    // The switch to the window-in-window interface unloads the remote control toolbar.
    virtual void Unload_Remote_Toolbar_Window() {}
    // A topology reload is about to unload the window and load it again.
    virtual void Main_Window_Reloading(Strovan_State& state) {}
    // A topology handed in was refused and the lab stays: the telnet clients
    // are told (text lines end in CR LF).
    virtual void Topology_Refused(Strovan_State& state, const std::string& text) {}
};

class frmMain : public QMainWindow, private shell::Shell_View, private Shell_Links {
    Q_OBJECT
public:
    frmMain(const shell::Startup_Result& startup, Main_Window_Services services, QWidget* parent = nullptr);
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    // ---- The simulation --------------------------------------------------------------
    Strovan_State& State() { return *state_; }
    shell::Strovan_Shell& Shell() { return *shell_; }
    const shell::Startup_Result& Startup() const { return startup_; }
    // The caller keeps ownership; nullptr goes back to the defaults.
    void set_parts(Main_Window_Parts* parts);

    // ---- Events and procedures of the form --------------------------------------------
    // The load: captions, topology, device windows, cables, per-device set-up,
    // interface mode, window shown, configuration set, parser, and Drillbook
    // when no topology was named. Starts Timer1 when it is not running.
    void MDIForm_Load();
    void Display_Local_Language();
    void Setup_Toolbar_Buttons();
    void Update_Menu_Items();
    // "vortel3", "quillet1", "dorvin2": the device comes forward (window
    // interface) or gets the next telnet connection (telnet interface). The
    // name is rewritten to its display form ("Vortel 3").
    void Connect_To_Device(std::string& name);
    void Change_Devices(std::string& caption) override;
    void routergotfocus(int16_t& device_number) override;
    // The telnet access server listens; the telnet part does the work.
    void Enable_Telnet_Access();

    // Menu and toolbar handlers.
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();
    void mnuHelpContents_Click();
    void mnuWindowCascade_Click();
    void mnuWindowTileHorizontal_Click();
    void mnuWindowTileVertical_Click();
    void mnu_router_Click(int index);
    void mnu_switch_Click(int index);
    void mnu_Dorvin_Click(int index);
    void tbToolBar_ButtonClick(int index);
    void tbToolBar_ButtonMenuClick(const std::string& key);

    // A command of another part: the control (a menu item or a toolbar button)
    // is enabled and runs handler, now and after every later load.
    void set_command(std::string_view control, std::function<void()> handler);

    // The companion, document, web and print items.
    shell::Companion_Menus& Companion_Menus() { return *companion_; }
    // The tool windows' part; the items that open one are enabled from now on.
    // The caller keeps ownership.
    void set_tool_windows(shell::Tool_Windows* tools);
    // What the About box shows now (the last console command decides the credits).
    shell::About_Box_Content About_Content() const;
    // The manual's window once it was opened.
    QWidget* manual_window() const;

    // ---- What the window shows (for the parts and for tests) ----------------------------
    // The control of that form name, nullptr when the form has none.
    QAction* control(std::string_view name) const;
    QToolBar* tbToolBar() const { return toolbar_; }
    QToolButton* toolbar_button(int index) const;
    QMdiArea* mdi_area() const { return mdi_; }
    QStatusBar* sbStatusBar() const { return status_bar_; }
    // The MDI child and view of device window n; nullptr when it has none.
    QMdiSubWindow* device_sub_window(int n) const;
    strovan_ui::Device_Window_View* device_view(int n) const;

signals:
    // Quitting: every window of the simulator has been unloaded.
    void all_windows_unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Alt and a letter typed in another window: the main menu of that mnemonic
    // opens. False when the key is no such letter.
    bool open_menu_by_mnemonic(QObject* watched, const QKeyEvent& key);
    // Shell_View
    void Device_Window_Created(int16_t n, frmDocument& window) override;
    void Device_Windows_Unloading() override;
    void Bring_Device_Forward(int16_t n) override;
    void Set_Main_Window_On_Top(bool on_top) override;
    void Open_Telnet_Session(std::string& label) override;
    void Reload_Main_Window(shell::Strovan_Shell& shell) override;
    void Topology_Refused(const std::string& text, const std::string& title) override;
    void Autosave_Failed(const std::string& text) override;
    std::optional<shell::Main_Window_Geometry> Current_Geometry() override;
    void Unload_All_Windows() override;
    void Show_Status(const std::string& text) override;
    // Shell_Links: "hostname copyright" at the simulator's keyboard.
    void Show_About_Window() override;
    void install_companion_commands();
    void install_configuration_commands();

    // The form in its design state.
    void build_form();
    void build_menus();
    void build_toolbar();
    QMenu* add_menu(QMenu* parent, std::string_view control, std::string_view caption);
    QAction* add_item(QMenu* menu, std::string_view control, std::string_view caption);
    QAction* add_separator(QMenu* menu, std::string_view control);
    void remember(std::string_view control, QAction* action);
    void set_caption(std::string_view control, const std::string& caption_bytes);
    void set_visible(std::string_view control, bool visible);
    void set_checked(std::string_view control, bool checked);
    void enable_commands();
    static bool is_own_command(std::string_view name);
    // Runs the installed handler of a command; false when none is installed.
    bool run_command(std::string_view name);

    // Steps of the load.
    // Gives device window n the focus (activates it), maximised and with the
    // focus in its input line when asked. False with the error number when
    // there is no such window (9) or it is hidden (5).
    bool focus_device_window(int n, bool maximise, bool input_focus, int* error = nullptr);
    void apply_interface_mode();
    void set_outer_geometry_twips(int left, int top, int width, int height);
    void arrange_tiles(Qt::Orientation orientation);
    // The device windows shown (not minimised) in device order, then any other child.
    std::vector<QMdiSubWindow*> arrangeable_windows() const;
    void log_load_failure(int error_number, const std::string& error_text);
    int16_t device_number_of(std::string_view list_word, int index) const;

    shell::Startup_Result startup_;
    codepage::Codepage codepage_;
    Main_Window_Services services_;
    Main_Window_Parts default_parts_;
    Main_Window_Parts* parts_ = &default_parts_;

    // The state outlives the shell that works on it.
    std::unique_ptr<Strovan_State> state_;
    // Before the shell, which keeps a pointer to it.
    std::unique_ptr<shell::Configuration_Sets> configuration_sets_;
    std::unique_ptr<shell::Strovan_Shell> shell_;
    // Drillbook's grader asks for the grading dump here while the window is
    // loaded; it goes before the shell it calls.
    std::unique_ptr<platform::local_channel::Server> grading_server_;

    QMdiArea* mdi_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
    std::map<std::string, QPointer<QAction>, std::less<>> controls_;
    std::map<std::string, std::function<void()>, std::less<>> commands_;
    std::array<QPointer<QMdiSubWindow>, Strovan_State::kMaxDevices + 1> subs_{};
    // Each picture is drawn once per window: a fresh QIcon per device window
    // or per reload would leave its scaled copies in Qt's pixmap cache.
    const QIcon& picture(std::string_view key);
    std::map<std::string, QIcon, std::less<>> pictures_;
    bool loading_ = false;
    bool unloading_all_ = false;
    std::unique_ptr<Qt_Snapshot_Printer> printer_;
    std::unique_ptr<Pdf_Manual_Viewer> manual_;
    std::unique_ptr<shell::Companion_Menus> companion_;
    std::unique_ptr<config_menus::Config_Menus> config_menus_;
    shell::Tool_Windows* tools_ = nullptr;
};

}  // namespace ui
