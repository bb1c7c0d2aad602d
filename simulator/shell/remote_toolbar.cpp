/*
 * Passes each button click on: to the host for windows and menus, to the process starter for
 * companion programs, with device counts and the current topology read from the shell. Form_Load
 * fills the captions, and Command_Click rewrites the seventh as it hides or shows the main window.
 * The topology chooser stands outside the class and needs only a shell and a dialog service.
 */
#include "simulator/shell/remote_toolbar.h"

#include <utility>

#include "simulator/console/strovan_state.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {

// True means that a file was chosen, not that it was loaded: a refused topology returns true as
// well.
bool Choose_Topology(Strovan_Shell& shell, platform::FileDialogService& dialogs) {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter_name = "top Files";
    request.pattern = "*.top";
    const std::string chosen = dialogs.choose(request);
    if (chosen.empty()) return false;
    shell.Last_Chosen_File = chosen;
    // A topology opened by hand starts from its own devices: the start set of
    // a lab loaded earlier (or of a resumed run) belongs to that lab alone.
    // A file refused as no topology, or a lab whose work cannot be kept, leaves
    // the running lab and its set.
    std::string running_set = std::exchange(shell.Lab_Config_Set, {});
    std::string running_startup = std::exchange(shell.Lab_Startup_Folder, {});
    // The reload happens inside this call, so both fields must be empty before it; they are put
    // back only when it returns false.
    if (!shell.Load_Topology_By_Hand(chosen)) {
        shell.Lab_Config_Set = std::move(running_set);
        shell.Lab_Startup_Folder = std::move(running_startup);
    }
    return true;
}

// startup is copied, so later changes to the caller's result are not seen here; shell, host and
// processes are held by reference and must outlive the toolbar.
frmremote::frmremote(Strovan_Shell& shell, Remote_Toolbar_Host& host, platform::ProcessStarter& processes,
                     const Startup_Result& startup)
    : shell_(shell), host_(host), processes_(processes), startup_(startup) {}

void frmremote::CmdChangeTopFile_Click() { Choose_Topology(shell_, platform::file_dialogs()); }

void frmremote::Form_Load() {
    Caption = Language_Text[Remote_Caption_Text];
    Heading = Language_Text[Remote_Heading_Text];
    // Slot 0 stays unused so that a button's number is its index: button 7 takes text 485 + 7 - 1
    // = 491.
    for (int n = 1; n <= 7; ++n) Button_Caption[n] = Language_Text[Remote_First_Button_Text + n - 1];
    Load_Caption = Language_Text[Remote_Load_Topology_Text];
    Check_Caption = Language_Text[Remote_On_Top_Text];
    Close_Caption = Language_Text[Remote_Close_Text];
    // Must follow the language texts, two of which it replaces; a brand code without a caption, or
    // the reverse, changes nothing.
    if (!startup_.Brand_Code.empty() && !startup_.Brand_Caption.empty()) {
        Caption = startup_.Brand_Caption;
        Heading = startup_.Brand_Caption + " Remote Control";
    }
}

void frmremote::Command_Click(int n) {
    Strovan_State& state = shell_.State();
    switch (n) {
        case 1:
        case 2:
        case 3: {
            // Button 2 reads counts[1], the switches, and asks for menu kind 1; a count of 0 opens
            // no menu.
            const int16_t counts[] = {shell_.Number_Of_Routers, shell_.Number_Of_Switches, shell_.Number_Of_PCs};
            if (counts[n - 1] > 0) host_.Popup_Device_Menu(n - 1, n);
            return;
        }
        case 4:
            if (startup_.Current_Language == "Japanese") {
                host_.Show_Lab_Browser();
            } else if (!startup_.Drillbook_Command.empty()) {
                processes_.start(startup_.Drillbook_Command, {});
            }
            return;
        case 5: {
            if (startup_.Designer_Command.empty()) return;
            std::vector<std::string> arguments;
            // With no topology file the designer is started without an argument, not with an empty
            // one.
            if (!state.Topology_File.empty()) arguments.push_back(state.Topology_File);
            processes_.start(startup_.Designer_Command, arguments);
            return;
        }
        case 6:
            if (state.Telnet_Mode != 0) {
                host_.Show_Main_Window();
                host_.Standard_Interface();
            } else {
                host_.Telnet_Interface();
            }
            return;
        case 7:
            // Visibility is asked at each click and not remembered, so a main window brought back
            // by button 6 is hidden by the next click here.
            if (host_.Main_Window_Visible()) {
                Button_Caption[7] = Language_Text[Remote_Show_Main_Text];
                host_.Hide_Main_Window();
            } else {
                host_.Show_Main_Window();
                Button_Caption[7] = Language_Text[Remote_First_Button_Text + 6];
            }
            return;
        default: return;
    }
}

void frmremote::Form_QueryUnload(bool program_ending) {
    if (program_ending) return;
    host_.Set_Remote_Mark(false);
    if (!host_.Main_Window_Visible()) host_.Show_Main_Window();
}

}  // namespace shell
