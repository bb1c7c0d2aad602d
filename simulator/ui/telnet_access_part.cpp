/*
 * Serves telnet access for the main window and switches it between the standard and telnet
 * interfaces. Load steps that concern telnet go to the server, the rest are forwarded to the next
 * part, and reload and refusal notices go to both. Each mode switch keeps the check marks, toolbar
 * buttons, window geometry and title in step with the server's mode.
 */
#include "simulator/ui/telnet_access_part.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

#include "platform/codepage.h"
#include "simulator/console/classroom_panel.h"
#include "simulator/shell/language_table.h"
#include "simulator/ui/classroom_panel_dialog.h"

namespace ui {

namespace {

// Toolbar buttons 1..13 stay hidden in both modes, 14..18 shown.
constexpr int kFirstModeButton = 14;
constexpr int kLastModeButton = 18;

}  // namespace

// others_ is never null, because the part's own defaults_ stand in when none is given; the
// forwarding methods therefore need no check. A part passed in is not owned and must outlive this
// one.
Telnet_Access_Part::Telnet_Access_Part(frmMain& main, Main_Window_Parts* others)
    : main_(main), others_(others ? others : &defaults_),
      server_(std::make_unique<Telnet_Access_Server>(main.State())) {
    main_.set_command("mnu_standard_interface", [this] { mnu_standard_interface_Click(); });
    main_.set_command("mnu_telnet_Interface", [this] { mnu_telnet_Interface_Click(); });
    main_.set_command("mnu_classroom_panel", [this] { mnu_classroom_panel_Click(); });
}

Telnet_Access_Part::~Telnet_Access_Part() = default;

// ---- The load's steps ----------------------------------------------------------------------

void Telnet_Access_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    others_->Initialize_STP_Interfaces_To_Defaults(window);
}
void Telnet_Access_Part::Find_Ports_That_Are_Connected(frmDocument& window) {
    others_->Find_Ports_That_Are_Connected(window);
}
std::string Telnet_Access_Part::Return_My_model_and_componenets(frmDocument& window) {
    return others_->Return_My_model_and_componenets(window);
}
void Telnet_Access_Part::Load_Patch_Panel() { others_->Load_Patch_Panel(); }
void Telnet_Access_Part::Find_Telnet_Program(Strovan_State& state) { others_->Find_Telnet_Program(state); }
void Telnet_Access_Part::Show_Remote_Toolbar(int left_px, int top_px) { others_->Show_Remote_Toolbar(left_px, top_px); }
void Telnet_Access_Part::Unload_Remote_Toolbar_Window() { others_->Unload_Remote_Toolbar_Window(); }

// The state argument is not needed here, as the server was built on the same window's state.
void Telnet_Access_Part::Enable_Telnet_Access(Strovan_State& /*state*/) { server_->Enable_Telnet_Access(); }

void Telnet_Access_Part::Open_Telnet_Session(Strovan_State& /*state*/, std::string& label) {
    server_->Open_Telnet_Session(label);
}

void Telnet_Access_Part::Main_Window_Reloading(Strovan_State& state) {
    // The sessions were bound to the old topology's devices.
    server_->Reset_Sessions();
    others_->Main_Window_Reloading(state);
}

// Telnet users cannot see the main window's messages, so the text goes to their sessions before
// the other parts handle the refusal.
void Telnet_Access_Part::Topology_Refused(Strovan_State& state, const std::string& text) {
    server_->Tell_Every_Session(text);
    others_->Topology_Refused(state, text);
}

// ---- The View menu ----------------------------------------------------------------------------

void Telnet_Access_Part::set_checked(const char* control, bool checked) {
    // A control the window does not have is skipped.
    if (QAction* action = main_.control(control)) action->setChecked(checked);
}

void Telnet_Access_Part::show_mode_toolbar_buttons() {
    for (int index = 1; index <= kLastModeButton; ++index) {
        if (QAction* button = main_.control("tbToolBar.Buttons(" + std::to_string(index) + ")")) {
            button->setVisible(index >= kFirstModeButton);
        }
    }
}

// The text is still in the run's code page; callers convert it to UTF-8 before it becomes a window
// title. With no caption entry for the language, the product part is empty.
std::string Telnet_Access_Part::caption() const {
    const Strovan_State& state = main_.State();
    const std::string* product = shell::Language_Text.find(Caption_Text);
    return (product ? *product : std::string()) + " " + state.Version_Text;
}

void Telnet_Access_Part::mnu_standard_interface_Click() {
    Strovan_State& state = main_.State();
    // Already in standard mode: clicking a checkable item flips its mark, so the mark is put back
    // and nothing else changes.
    if (state.Telnet_Mode == 0) {
        set_checked("mnu_standard_interface", true);
        return;
    }
    set_checked("mnu_telnet_Interface", false);
    set_checked("mnu_standard_interface", true);
    show_mode_toolbar_buttons();
    set_checked("mnu_remote_control", false);
    Unload_Remote_Toolbar_Window();
    main_.showNormal();
    const int twips = Twips_Per_Pixel;
    // The fixed size stands in when the window has no screen.
    const QRect screen = main_.screen() ? main_.screen()->geometry() : QRect(0, 0, 1024, 768);
    main_.move(50 / twips, 50 / twips);
    // At 15 twips to the pixel the margin is 133 pixels, so a 1920 x 1080 screen gives 1787 x 947.
    // The lower bound of 1 keeps the size positive on a very small screen.
    main_.resize(std::max(1, screen.width() - 2000 / twips), std::max(1, screen.height() - 2000 / twips));
    main_.setWindowTitle(QString::fromStdString(
        codepage::to_utf8(caption(), shell::language_codepage(state.Current_Language))));
    // Window 1 may be absent, in which case nothing is maximized.
    if (QMdiSubWindow* first = main_.device_sub_window(1)) first->showMaximized();
    // Telnet_Mode, TelnetVer and the Enter that wakes device 1.
    server_->mnu_standard_interface_Click();
}

void Telnet_Access_Part::mnu_telnet_Interface_Click() {
    Strovan_State& state = main_.State();
    // The server goes first here, unlike in the switch to standard mode, because this change can
    // be refused and the window must then stay as it is.
    if (!server_->mnu_telnet_Interface_Click()) {
        // Cancelled (or already there): the check marks stay as the mode is.
        set_checked("mnu_telnet_Interface", state.Telnet_Mode != 0);
        set_checked("mnu_standard_interface", state.Telnet_Mode == 0);
        return;
    }
    set_checked("mnu_telnet_Interface", true);
    set_checked("mnu_standard_interface", false);
    // The interface the user just chose needs a telnet program: what is missing is said now.
    state.Telnet_Missing_Told = false;
    Find_Telnet_Program(state);
    show_mode_toolbar_buttons();
    main_.showNormal();
    const int twips = Twips_Per_Pixel;
    main_.move(50 / twips, 50 / twips);
    main_.resize(8150 / twips, 1590 / twips);
    // Places the toolbar directly under the shrunken window. At 15 twips to the pixel the window
    // starts at 3 and is 106 high, so it ends at 109, which is also 1640 / 15 rounded down.
    Show_Remote_Toolbar(8150 / twips, (50 + 1590) / twips);
    set_checked("mnu_remote_control", true);
    main_.setWindowTitle(QString::fromStdString(
        codepage::to_utf8(server_->Telnet_Mode_Caption(), shell::language_codepage(state.Current_Language))));
}

// ---- The Tools menu -------------------------------------------------------------------------

void Telnet_Access_Part::mnu_classroom_panel_Click() {
    // A new panel is built for each opening, from the window's state, the running server and the
    // shell's autosave setting.
    Classroom_Panel panel(main_.State(), *server_, main_.Shell().Autosave_Seconds);
    Show_Classroom_Panel(panel, &main_);
}

}  // namespace ui
