/*
 * Carries out the lines that set a device's name, banner, local users, line passwords and logins,
 * clock, logging and NTP. A handler takes its words from the command context, checks them and
 * writes fields of the working record. The password and login handlers choose their field by
 * Cli_Mode, which Line_Command has to set first. Typed_Password serves both the user and the line
 * passwords, and a banner without its closing delimiter or an NTP server leaves a Console_State
 * for the console to follow up.
 */
#include "simulator/commands/identity_commands.h"

#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/console/device_window.h"
#include "simulator/console/password_encryption.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/devices/record_basics.h"

namespace execute_cmd {

void Hostname_Command(Command_Run& run) {
    Device_Record& device = run.device;
    if (is_true(run.context.Negate_Flag)) {
        device.Hostname = "Router";
        return;
    }
    // Lower case serves the comparisons only. The name stored below comes from Typed_Words, so
    // "hostname LabA" keeps its capitals.
    const std::string word = text::lcase(run.context.Command_Words[2]);
    // The About window answers only someone at the simulator's own keyboard;
    // a telnet client cannot see it and would leave the console waiting on it.
    if ((word == "copyright" || word == "glimvexor") && run.state.Current_Telnet_Slot == 0) {
        // Showing the window does not end the command: the word is still stored as the host name.
        run.state.shell().Show_About_Window();
    }
    // "hostname router" (in any case) and the station's "c:" keep the name.
    if (word.empty() || word == "router" || word == "c:") return;
    device.Hostname = run.context.Typed_Words[2];
    // A device may have no window open, so the caption is set only when Device_Form finds one.
    if (frmDocument* window = run.state.Device_Form(device.Device_Number)) window->Set_Caption(device.Hostname);
}

void Banner_Command(Command_Run& run) {
    Device_Record& device = run.device;
    // Only the expanded keyword "motd" is taken; another banner kind changes nothing and prints
    // nothing.
    if (run.context.Expanded_Words[2] != "motd") return;
    const std::string delimiter = run.context.Command_Words[3];
    // The delimiter repeated on the command's own line closes the banner
    // there: "banner motd #Hello there#" is the whole banner.
    if (!delimiter.empty()) {
        const std::string& line = run.context.Normalized_Line;
        std::size_t at = 0;
        // Steps over the first two words so that a delimiter which is also a letter of "banner
        // motd" is not found inside them. For "banner motd #Hi#" the loop stops at position 11,
        // the opening "#" is at 12 and the closing one at 15, which leaves two characters from
        // position 13.
        for (int word = 0; word < 2 && at != std::string::npos; ++word) {
            at = line.find_first_not_of(' ', at);
            if (at != std::string::npos) at = line.find(' ', at);
        }
        // Only the first character of the word is the delimiter, since the word may run on into
        // the text, as in "#Hello".
        if (at != std::string::npos) at = line.find(delimiter[0], at);
        // A failed search must be kept out of "at + 1": npos plus one wraps to 0 and would search
        // from the start of the line.
        const std::size_t close = at == std::string::npos ? std::string::npos : line.find(delimiter[0], at + 1);
        if (close != std::string::npos) {
            // Two delimiters side by side give a length of 0 and so store an empty banner.
            device.Banner_Motd = line.substr(at + 1, close - at - 1);
            device.Banner_Delimiter = delimiter;
            return;
        }
    }
    // Reached when this line does not close the banner. Banner_Motd is left alone, and the state
    // and delimiter are kept in the record for the text that follows.
    device.Console_State = "BANNER";
    device.Prompt_Suffix.clear();
    device.Banner_Delimiter = delimiter;
    reply(device, kCrLf + "Enter the text followed by the '" + delimiter.substr(0, 1) + "' to finish" + kCrLf);
}

void Username_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (is_true(context.Negate_Flag)) {
        Various_Functions::Remove_Username(device, context);
        return;
    }
    // "username NAME" alone is there for its negated form.
    if (context.Expanded_Words[3] != "password") return;
    // The count bounds both the search and the slot written below, so a count outside the table is
    // logged and the line dropped.
    if (device.User_Count < 0 || device.User_Count > Device_Record::kMaxUsers) {
        strovan_log::log_failure("exec cmd", "", 9, "Subscript out of range");
        return;
    }
    // The password is read before the table is touched, so a refused one neither adds a user nor
    // changes one. Typed_Password has then already printed the reply.
    const std::optional<std::string> password = Typed_Password(run, 4);
    if (!password) return;
    // A name already kept takes the new password; a new name needs a free
    // slot, and a full table refuses it rather than overwrite another user.
    const std::string& name = context.Typed_Words[2];
    int slot = 0;
    for (int k = 1; k <= device.User_Count && slot == 0; ++k) {
        // Names are compared exactly, so "Admin" and "admin" are two users. Remove_Username
        // compares the same way.
        if (device.User_Names[k] == name) slot = k;
    }
    if (slot == 0) {
        if (device.User_Count >= Device_Record::kMaxUsers) {
            refuse_full_table(device, Device_Record::kMaxUsers, "usernames");
            return;
        }
        // Slots count from 1, so the raised count is the new slot: with two users kept, the third
        // goes to slot 3.
        slot = ++device.User_Count;
    }
    // Names and passwords are parallel arrays, joined only by the slot; both must be written for
    // the same one.
    device.User_Names[slot] = name;
    device.User_Passwords[slot] = *password;
}

// Takes two neighbouring words because an encrypted password is a "7" followed by its text. The
// callers pass 4 for "username NAME password ..." and 2 for "password ...".
std::optional<std::string> Typed_Password(Command_Run& run, int at) {
    const Command_Context& context = run.context;
    std::optional<std::string> password =
        password_encryption::Typed_Password(context.Typed_Words[at], context.Typed_Words[at + 1]);
    if (!password) reply(run.device, kCrLf + "% Invalid encrypted password");
    return password;
}

void Password_Command(Command_Run& run) {
    Device_Record& device = run.device;
    // The negated line has no word, so it clears the password.
    std::string word;
    if (!is_true(run.context.Negate_Flag)) {
        const std::optional<std::string> password = Typed_Password(run, 2);
        // Leaving here keeps the line's present password when the typed one is refused.
        if (!password) return;
        word = *password;
    }
    // The mode decides whose password is set. Outside the three line modes nothing is stored.
    switch (device.Cli_Mode) {
        case global::Mode_Line_Console: device.Console_Password = word; break;
        case global::Mode_Line_Aux: device.Aux_Password = word; break;
        case global::Mode_Line_Vty: device.Vty_Password = word; break;
        default: break;
    }
}

void Login_Command(Command_Run& run) {
    Device_Record& device = run.device;
    // "no login" takes the login away again.
    const int16_t value = to_flag(!is_true(run.context.Negate_Flag));
    switch (device.Cli_Mode) {
        case global::Mode_Line_Vty:
            // The login flag is stored before the password is looked at; a missing password draws
            // the message but does not stop the setting.
            device.Vty_Login = value;
            if (is_true(value) && device.Model == "2950" && device.Vty_Password.empty()) {
                std::string text;
                for (int n = 0; n <= 15; ++n) {
                    text += kCrLf + "login disabled on line " + std::to_string(n) + " until password is set.";
                }
                reply(device, text);
            }
            break;
        case global::Mode_Line_Console:
            device.Console_Login = value;
            if (is_true(value) && device.Console_Password.empty()) {
                reply(device, kCrLf + "login disabled on line 0 until password is set.");
            }
            break;
        case global::Mode_Line_Aux: device.Aux_Login = value; break;
        default: break;
    }
}

void Line_Command(Command_Run& run) {
    Device_Record& device = run.device;
    // Line modes are entered from global configuration mode only; in another mode the line does
    // nothing.
    if (device.Cli_Mode != global::Mode_Global_Config) return;
    // Only the kind chooses the mode. Line numbers typed after it are not read, so the vty lines
    // share one password and one login flag.
    const std::string& kind = run.context.Expanded_Words[2];
    if (kind == "console") {
        Set_Mode(device, global::Mode_Line_Console);
    } else if (kind == "vty") {
        Set_Mode(device, global::Mode_Line_Vty);
    } else if (kind == "aux") {
        Set_Mode(device, global::Mode_Line_Aux);
    }
}

void Clock_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    if (keyword == "set") {
        Various_Functions::Set_Clock(device, context, run.state.Tick_Count);
        return;
    }
    if (keyword != "rate") return;
    // "clock rate" works on the interface selected earlier and does nothing when there is none.
    Interface_Record* port = current_interface(device);
    if (port == nullptr) return;
    // The rate can be cleared at either end of the link, but it is stored only on an interface
    // marked as the DCE end.
    if (is_true(context.Negate_Flag)) {
        port->Clock_Rate.clear();
    } else if (is_true(port->Is_Dce)) {
        port->Clock_Rate = context.Command_Words[3];
    }
}

void Logging_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    const std::string& value = context.Command_Words[3];
    // A "facility" or "history" without a value falls through to the address test. The keyword is
    // no address, so the line gets the marker.
    if (keyword == "facility" && !value.empty()) {
        device.Logging.Facility = value;
    } else if (keyword == "history" && !value.empty()) {
        device.Logging.History = value;
    } else if (ip_routines::Is_IP_Valid(std::string_view(context.Command_Words[2]))) {
        device.Logging.Host = context.Command_Words[2];
    } else {
        Invalid_Input_Marker(run);
    }
}

void Ntp_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    Ntp_Record& ntp = device.Ntp;
    if (keyword == "server") {
        if (!ip_routines::Is_IP_Valid(std::string_view(context.Command_Words[3]))) {
            Invalid_Input_Marker(run);
            return;
        }
        // Another server has not answered yet: the clock is not synchronised
        // to it until it does.
        if (text::trim_blanks(ntp.Server) != text::trim_blanks(context.Command_Words[3])) ntp.Time_Text.clear();
        ntp.Server = context.Command_Words[3];
        // The follow-up is named even when the same server is typed again; in that case the time
        // already received is kept.
        device.Console_State = "NTP";
    } else if (keyword == "authenticate") {
        ntp.Authenticate = kTrue;
    } else if (keyword == "trusted-key") {
        // A word that is no 16-bit number leaves the trusted key as it was.
        if (const std::optional<int16_t> key = word_as_i16(context.Command_Words[3])) ntp.Trusted_Key = *key;
    } else if (keyword == "master") {
        // Without a stratum the device's default holds (0: none given); only
        // a stratum typed is read as a number.
        ntp.Master_Stratum = 0;
        const std::string& typed_stratum = context.Command_Words[3];
        if (!text::trim_blanks(typed_stratum).empty()) {
            // "ntp master 5" stores 5. A stratum that is no number leaves the 0 set above, and the
            // device still becomes a master.
            if (const std::optional<int16_t> stratum = word_as_i16(typed_stratum)) ntp.Master_Stratum = *stratum;
        }
        ntp.Master = kTrue;
    } else if (keyword == "authentication-key") {
        // The parser gives the method's full keyword, "md5".
        if (context.Expanded_Words[4] != "md5" && context.Command_Words[4] != "md") return;
        // Number and key are stored together or not at all, so a bad number cannot leave the new
        // key under the old number.
        if (const std::optional<int16_t> number = word_as_i16(context.Command_Words[3])) {
            ntp.Authentication_Key_Number = *number;
            ntp.Authentication_Key = context.Command_Words[5];
        }
    }
}

void Service_Command(Command_Run& run) {
    // The time stamps of debug and log lines are always the uptime: those
    // lines are taken and keep nothing, and turning them off is refused.
    const std::string& keyword = run.context.Expanded_Words[2];
    if (keyword == "password-encryption") {
        // Only the flag changes here; the passwords already kept are not rewritten.
        run.device.Password_Encryption = to_flag(!is_true(run.context.Negate_Flag));
    } else if (keyword == "timestamps" && is_true(run.context.Negate_Flag)) {
        refuse_fixed_setting(run.device, "service timestamps");
    }
}

}  // namespace execute_cmd

namespace Various_Functions {

void Remove_Username(Device_Record& device, const Command_Context& context) {
    const std::string& name = context.Typed_Words[2];
    const int16_t count = device.User_Count;
    // An empty table has nothing to remove, and a count above the table's size must not steer the
    // loop.
    if (count < 1 || count > Device_Record::kMaxUsers) return;
    for (int k = 1; k <= count; ++k) {
        if (device.User_Names[k] != name) continue;
        // Both arrays are counted by User_Count, and a removal lowers the count it is given. The
        // names therefore use a copy, so that the count drops once and the password removal still
        // starts from the full count.
        int16_t names = count;
        remove_table_entry(device.User_Names, names, k);
        remove_table_entry(device.User_Passwords, device.User_Count, k);
        return;
    }
}

void Set_Clock(Device_Record& device, const Command_Context& context, int16_t tick_count) {
    const std::string& time = context.Command_Words[3];
    const std::size_t first = time.find(':');
    // For "10:20:30" the colons are at 2 and 5, so the parts are "10", the two characters from 3,
    // and the rest from 6. Without a first colon the second search is skipped, because npos plus
    // one would start it again at 0.
    const std::size_t second = first == std::string::npos ? std::string::npos : time.find(':', first + 1);
    if (second == std::string::npos) {
        strovan_log::log_failure("exec cmd", "", 5, "Invalid procedure call or argument");
        return;
    }
    const std::optional<int16_t> hours = execute_cmd::word_as_i16(time.substr(0, first));
    const std::optional<int16_t> minutes = execute_cmd::word_as_i16(time.substr(first + 1, second - first - 1));
    const std::optional<int16_t> seconds = execute_cmd::word_as_i16(time.substr(second + 1));
    // All three parts must be numbers before a field is written, so a bad time leaves the whole
    // clock as it was.
    if (!hours || !minutes || !seconds) return;
    Clock_Record& clock = device.Clock;
    clock.Day = context.Command_Words[4];
    clock.Hour = *hours;
    clock.Minute = *minutes;
    clock.Month = context.Typed_Words[5];
    clock.Second = *seconds;
    clock.Year = context.Command_Words[6];
    // The stamp is the tick count at which these values were given, so it has to change together
    // with them.
    clock.Set_Stamp = tick_count;
}

}  // namespace Various_Functions
