#include "simulator/commands/mode_commands.h"

#include <algorithm>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/identity_commands.h"
#include "simulator/console/device_window.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/show/interface_displays.h"
#include "simulator/show/show_command.h"

namespace execute_cmd {

namespace {

Originator_Session_Closer originator_session_closer = nullptr;

std::string repeat_crlf(int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += kCrLf;
    return out;
}

void leave_for_console_login(Device_Record& device) {
    device.Output_Text = Console_Login_Text();
    device.Console_State = "WAITING-FOR-A-RETURN";
    device.Output_Ready = kTrue;
}

// Positions first..limit take their position as session number again.
void renumber_sessions(Device_Record& device, int first) {
    const int limit = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = std::max(first, 1); k <= limit; ++k) device.Open_Telnet_Sessions[k].Session_Number = static_cast<int16_t>(k);
}

// A session its originator closed no longer holds a vty line of its
// target: the target's entry for it leaves too, and so does its line there
// (another session of this device into the same target keeps its own).
void release_target_line(Command_Run& run, const Telnet_Session_Entry& closed) {
    const int16_t own = run.device.Device_Number;
    frmDocument* target = run.state.Device_Form(closed.Peer_Device, "exec cmd");
    if (target == nullptr) return;
    // A session into the device itself: its lists are the ones this
    // command works on.
    Device_Record& record = closed.Peer_Device == own ? run.device : target->Record;
    const int limit = std::min<int>(record.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = limit; k >= 1; --k) {
        const Telnet_Session_Entry& entry = record.Incoming_Telnet_Sessions[k];
        if (entry.Peer_Device != own || (closed.Session_Id != 0 && entry.Session_Id != closed.Session_Id)) continue;
        remove_table_entry(record.Incoming_Telnet_Sessions, record.Incoming_Telnet_Count, k);
        const int left = std::min<int>(record.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
        for (int n = k; n <= left; ++n) record.Incoming_Telnet_Sessions[n].Session_Number = static_cast<int16_t>(n);
        break;
    }
    target->Close_Vty_Line({own, closed.Session_Id});
}

// "exit" at the user prompt of a device reached by in-simulation telnet: the
// session that reached it ends on both sides.
void close_incoming_telnet_session(Command_Run& run) {
    Device_Record& device = run.device;
    const int limit = std::min<int>(device.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);

    // The entry of the session being closed is the one of the line this
    // command runs on; when the list holds none for it, the last entry is
    // the one that goes.
    const frmDocument* window = run.state.Device_Form(device.Device_Number, "exec cmd");
    const int16_t session = window != nullptr ? window->Active_Line().Session : int16_t{0};
    int closed = limit;
    for (int k = limit; k >= 1; --k) {
        const Telnet_Session_Entry& entry = device.Incoming_Telnet_Sessions[k];
        if (entry.Peer_Device == device.Telnet_Originator && (session == 0 || entry.Session_Id == session)) {
            closed = k;
            break;
        }
    }
    std::string address;
    if (closed >= 1) {
        address = device.Incoming_Telnet_Sessions[closed].Address;
        remove_table_entry(device.Incoming_Telnet_Sessions, device.Incoming_Telnet_Count, closed);
        const int left = std::min<int>(device.Incoming_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
        for (int k = closed; k <= left; ++k)
            device.Incoming_Telnet_Sessions[k].Session_Number = static_cast<int16_t>(k);
    }

    // The closing line reaches the originator's screen while the session
    // still links the two; its own prompt comes back after it.
    if (frmDocument* own = run.state.Device_Form(device.Device_Number, "exec cmd")) {
        own->Record.Telnet_Originator = device.Telnet_Originator;
        own->Record.Incoming_Telnet_Sessions = device.Incoming_Telnet_Sessions;
        own->Record.Incoming_Telnet_Count = device.Incoming_Telnet_Count;
        own->output_text(kCrLf + "[Connection to " + address + " closed by foreign host]" + kCrLf);
    }
    if (frmDocument* originator = run.state.Device_Form(device.Telnet_Originator, "exec cmd")) {
        if (originator->Record.Device_Number == device.Device_Number) {
            // A session into the device itself: its originator is the
            // device's own console line, and the session list this
            // command's record carries back is the one that line changed.
            if (originator_session_closer != nullptr)
                originator->On_Console_Line([&] { originator_session_closer(*originator); });
            device.Open_Telnet_Sessions = originator->Record.Open_Telnet_Sessions;
            device.Open_Telnet_Count = originator->Record.Open_Telnet_Count;
            device.Recent_Telnet_Session = originator->Record.Recent_Telnet_Session;
        } else if (originator_session_closer != nullptr) {
            originator_session_closer(*originator);
        }
    }
    device.Telnet_Originator = 0;
}

}  // namespace

std::string Console_Login_Text() {
    return repeat_crlf(10) + "Router con0 is now available" + repeat_crlf(8) + "Press RETURN to get started." +
           repeat_crlf(4);
}

void Set_Mode(Device_Record& device, int16_t mode) {
    device.Cli_Mode = mode;
    device.Prompt_Suffix = global::prompt_suffix_for(mode);
}

void Set_Originator_Session_Closer(Originator_Session_Closer closer) { originator_session_closer = closer; }

void Configure_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    Device_Record& device = run.device;
    if (context.Expanded_Words[2] != "terminal" && !context.Command_Words[2].empty()) return;
    if (context.Command_Words[2].empty()) {
        device.Output_Text = kCrLf + "Configuring from terminal, memory, or network [terminal]?" + kCrLf +
                             "Enter configuration commands, one per line.  End with CNTL/Z." + kCrLf;
    } else {
        device.Output_Text = kCrLf + "Enter configuration commands, one per line.  End with CNTL/Z.";
    }
    device.Output_Ready = kTrue;
    Set_Mode(device, global::Mode_Global_Config);
}

void Exit_Command(Command_Run& run) {
    Device_Record& device = run.device;
    if (device.Cli_Mode == global::Mode_User || device.Cli_Mode == global::Mode_Privileged) {
        if (device.Cli_Mode == global::Mode_Privileged) Set_Mode(device, global::Mode_User);
        // Leaving a telnet session ends that session only: the device's own
        // console line is not logged out, so it does not wait for Return
        // when it is reached again.
        if (device.Telnet_Originator != 0) {
            close_incoming_telnet_session(run);
            return;
        }
        leave_for_console_login(device);
    }
    if (device.Cli_Mode == global::Mode_Global_Config) Set_Mode(device, global::Mode_Privileged);
    if (device.Cli_Mode == global::Mode_Vlan_Database) {
        device.Output_Text = kCrLf + "APPLY completed." + kCrLf + "Exiting....";
        device.Output_Ready = kTrue;
        Set_Mode(device, global::Mode_Privileged);
    }
    if (device.Cli_Mode > global::Mode_Global_Config) Set_Mode(device, global::Mode_Global_Config);
    if (device.Cli_Mode == global::Mode_User && device.Telnet_Originator != 0) close_incoming_telnet_session(run);
}

void End_Command(Command_Run& run) { Set_Mode(run.device, global::Mode_Privileged); }

void Disable_Command(Command_Run& run) { Set_Mode(run.device, global::Mode_User); }

void Logout_Command(Command_Run& run) {
    Device_Record& device = run.device;
    if (device.Cli_Mode > global::Mode_Privileged) return;
    leave_for_console_login(device);
    Set_Mode(device, global::Mode_User);
}

void Disconnect_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const std::string& word = run.context.Command_Words[2];
    if (!word.empty() && !text::is_numeric(word)) {
        Invalid_Input_Marker(run);
        return;
    }
    if (Line_Telnet_Count(device) == 0) {
        device.Output_Text = kCrLf + "% No connections open" + kCrLf;
        device.Output_Ready = kTrue;
        return;
    }
    if (word.empty()) {
        // The most recent session, once the line has confirmed it.
        device.Console_State = frmDocument::kDisconnectConfirmState;
        return;
    }
    const std::optional<int16_t> number = word_as_i16(word);
    if (!number) return;

    const int limit = std::min<int>(device.Open_Telnet_Count, Device_Record::kMaxOpenTelnetSessions);
    for (int k = 1; k <= limit; ++k) {
        if (device.Open_Telnet_Sessions[k].Session_Number != *number) continue;
        const Telnet_Session_Entry closed = device.Open_Telnet_Sessions[k];
        device.Output_Text = kCrLf + "Closing connection to " + closed.Address + kCrLf;
        device.Output_Ready = kTrue;
        remove_table_entry(device.Open_Telnet_Sessions, device.Open_Telnet_Count, k);
        Telnet_Session_Removed(device, k);
        renumber_sessions(device, k);
        release_target_line(run, closed);
        return;
    }
}

void Resume_Command(Command_Run& run) { run.device.Console_State = "RESUME-TELNET"; }

void Terminal_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    if (context.Expanded_Words[2] != "history" || context.Expanded_Words[3] != "size") return;
    const std::optional<int16_t> size = word_as_i16(context.Command_Words[4]);
    if (size && *size < 100) run.device.History.History_Size = *size;
}

void Show_Branch(Command_Run& run) {
    // A station's own "show" lists its files; only its telnet sessions are
    // shown as a router shows them.
    if (run.device.Device_Type == "pc" && run.context.Expanded_Words[2] != "sessions") return;
    const Command_Context& context = run.context;
    if (context.Expanded_Words[2] == "interfaces" && !context.Command_Words[3].empty()) {
        std::string shown =
            main_bas::Build_Show_Interfaces_Specific(run.state, context.Command_Words[3], context.Command_Words[4]);
        Device_Record& device = run.state.Current_Device_Record();
        device.Output_Text = std::move(shown);
        device.Output_Ready = kTrue;
        return;
    }
    global::Show_Command(run.state, run.context);
}

void Version_Command(Command_Run& run) {
    const std::string& word = run.context.Command_Words[2];
    int16_t& version2 = run.device.Routing.Rip_Version_2;
    if (word == "2") {
        version2 = is_true(run.context.Negate_Flag) ? kFalse : kTrue;
    } else if (word == "1") {
        version2 = kFalse;
    }
}

void Enable_Commands(Command_Run& run) {
    strovan_log::Procedure procedure("enable commands");
    const Command_Context& context = run.context;
    Device_Record& device = run.device;
    const bool negated = is_true(context.Negate_Flag);

    if (device.Cli_Mode == global::Mode_Global_Config) {
        const std::string& keyword = context.Expanded_Words[2];
        const std::string& word = context.Typed_Words[3];
        if (keyword.empty()) {
            Set_Mode(device, device.Series == "5000" ? global::Mode_Switch_User : global::Mode_Privileged);
        } else if (keyword == "password") {
            if (!negated) {
                if (const std::optional<std::string> password = Typed_Password(run, 3)) device.Enable_Password = *password;
            } else if (word.empty() || device.Enable_Password == word) {
                // "no enable password" alone takes whatever password is set.
                device.Enable_Password.clear();
            }
        } else if (keyword == "secret") {
            if (!negated) {
                // "enable secret 5 ..." is the line the device shows: its
                // text is the kept form of a secret, taken as it is. A text
                // of another kind (an older display's fixed one) says
                // nothing about any secret, so the secret there is stays.
                const bool shown_line = word == "5" && !context.Typed_Words[4].empty();
                if (!shown_line) {
                    device.Enable_Secret = enable_secret::Kept_Text(word);
                } else if (enable_secret::Is_Kept_Text(context.Typed_Words[4])) {
                    device.Enable_Secret = context.Typed_Words[4];
                }
            } else if (word.empty() || enable_secret::Matches(device.Enable_Secret, word)) {
                device.Enable_Secret.clear();
            }
        }
    } else if (device.Cli_Mode == global::Mode_User) {
        if (text::trim_blanks(device.Enable_Secret).empty() && text::trim_blanks(device.Enable_Password).empty()) {
            // Only the console is trusted without one: a session's line
            // stays where it is.
            if (device.Telnet_Originator != 0) {
                device.Output_Text = kCrLf + "% No password set";
                device.Output_Ready = kTrue;
                return;
            }
            Set_Mode(device, global::Mode_Privileged);
        } else {
            device.Password_Attempts = 0;
            device.Password_State = 1;
        }
    }
}

}  // namespace execute_cmd
