/*
 * Runs one parsed command line for a 1900-style switch, choosing a handler by the first expanded
 * word. A handler changes the device record, fills its output text, or names follow-up work in
 * Console_State, which is carried out after the line. Quoted words are unwrapped first, and one
 * Line value then gives the handlers the state, the context and the device. The bool result says
 * whether the line was taken here, not whether it succeeded: a refused line can still return true.
 * Port lookup, IP settings and the table of fixed MAC addresses are passed on to the shared switch
 * functions.
 */
#include "simulator/commands/switch1900_commands.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/cat_commands.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/switch_commands.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/show/cdp_module.h"
#include "simulator/show/show_ip_displays.h"
#include "simulator/show/switch1900_displays.h"

namespace Switch_commands {

namespace {

const std::string kCrLf = "\r\n";
const std::string kLabel = "exec Switch cmd()";

// What every handler works on.
struct Line {
    // References only, so a Line must not outlive the call that built it, and what a handler
    // changes is changed in the live records.
    Strovan_State& state;
    Command_Context& context;
    Device_Record& device;

    // Handlers compare keyword() with full command names, take numbers and IP addresses from
    // word(), and take names, passwords and secrets from typed(). The index is not checked: 1 is
    // the command itself and 2 its first argument.
    const std::string& keyword(int k) const { return context.Expanded_Words[k]; }
    const std::string& word(int k) const { return context.Command_Words[k]; }
    const std::string& typed(int k) const { return context.Typed_Words[k]; }
    bool negated() const { return context.Negate_Flag == kTrue; }
    void caret() { execute_cmd::Invalid_Input_Marker(device, state.Caret_Column); }
    // Sets the text and its ready flag together, so a handler cannot leave one without the other.
    void show(std::string text) {
        device.Output_Text = std::move(text);
        device.Output_Ready = kTrue;
    }
};

// A number word as a 16-bit value; one that does not fit is logged and
// changes nothing.
std::optional<int16_t> number_of(const std::string& word) {
    // Example: "40000" is above 32767, so the result is empty and the caller must leave its
    // setting as it was.
    std::optional<int16_t> value = text::to_i16(word);
    if (!value) strovan_log::log_failure(kLabel, "Switch_commands", 6, "Overflow");
    return value;
}

// The port being configured, none outside the ports.
Interface_Record* current_port(Device_Record& device) {
    // Ports count from 1. With 26 ports an index of 0 or 27 gives nullptr, so every caller has to
    // test the result before using it.
    if (device.Current_Interface < 1 || device.Current_Interface > device.Interface_Count) return nullptr;
    return device.Interfaces.find(device.Current_Interface);
}

// Pads to four digits: 7 gives "VLAN0007". The longest 16-bit result, such as "VLAN-32768", is ten
// characters, so the 16-byte buffer always holds it.
std::string default_vlan_name(int16_t number) {
    char name[16];
    std::snprintf(name, sizeof name, "VLAN%04d", static_cast<int>(number));
    return name;
}

// Only the destination, the third word, is tested. Any other destination does nothing here, yet
// the line still counts as handled. With neither host nor file name the work is left to the state
// named below.
void copy_command(Line& line) {
    if (line.keyword(3) != "tftp") return;
    if (line.word(4).empty() && line.word(5).empty()) {
        line.device.Console_State = "SKIP-PROMPT-TFTP-RUN";
        return;
    }
    std::string host = line.word(4);
    // The ping carries the file name, a "$" and then the whole configuration as its data.
    std::string data = line.word(5) + "$" + Build_Switch_Running_Config(line.device);
    line.state.executors().Do_Ping(line.state, host, data);
    // Only a copy whose server was taken marks the next exchange as a transfer.
    if (line.state.Current_Device_Record().Console_State == "PINGING") line.state.Tftp_Copy_Out = kTrue;
}

// Files saved by earlier versions hold the secret with every character code
// one higher than typed.
std::string older_saved_secret(std::string_view saved) {
    // Example: a saved "dbu" gives back "cat". The copy is changed in place, one character at a
    // time, so the length stays the same.
    std::string typed(saved);
    for (char& c : typed) c = static_cast<char>(static_cast<unsigned char>(c) - 1);
    return typed;
}

// Takes the password and secret forms only; a bare "enable" returns false and goes on to the
// router's dispatch. The full form is "enable password level 15 Pw", with the level in word 4 and
// the password in word 5.
bool enable_command(Line& line) {
    Device_Record& device = line.device;
    const std::string& kind = line.keyword(2);
    if (kind != "password" && kind != "secret") return false;
    if (line.keyword(3) != "level") {
        // The secret as the device shows it, replayed or typed back, is the
        // kept form of the same secret.
        if (kind == "secret" && line.word(3) == "5" && !line.typed(4).empty()) {
            const std::string& text = line.typed(4);
            // Text already in the kept form is stored as it stands. Passing it through Kept_Text
            // again would keep a secret made from the kept text instead of the one first typed.
            if (enable_secret::Is_Kept_Text(text)) {
                device.Enable_Secret = text;
            } else if (line.state.Copy_To_Running == kTrue) {
                device.Enable_Secret = enable_secret::Kept_Text(older_saved_secret(text));
            }
            // Typed, any other text (an older display's fixed one) says
            // nothing about a secret: the secret there is stays.
            return true;
        }
        // Reached by forms with neither "level" nor a complete "secret 5 text", for example
        // "enable password abc".
        line.caret();
        return true;
    }
    // Read before anything is stored, so a level that does not fit leaves both the password and
    // its old level in place.
    const std::optional<int16_t> level = number_of(line.word(4));
    if (!level) return true;
    if (kind == "password") {
        device.Enable_Password = line.typed(5);
        device.Enable_Password_Level = *level;
    } else {
        device.Enable_Secret = enable_secret::Kept_Text(line.typed(5));
        device.Enable_Secret_Level = *level;
    }
    return true;
}

// The address setter looks at the negate flag itself; for name servers the choice between adding
// and removing is made here. A "domain-name" without a name matches no branch and is reported as
// not handled.
bool ip_command(Line& line) {
    const std::string& kind = line.keyword(2);
    if (kind == "address") {
        Set_Switch_IP_Address(line.state, line.word(3), line.word(4));
    } else if (kind == "default-gateway") {
        // Lowered first so that a flag left from earlier is not taken for an answer to this line.
        // The setter raises it again when it refuses the address.
        line.device.Output_Ready = kFalse;
        Set_Switch_Default_Gateway(line.state, line.word(3));
    } else if (kind == "domain-name" && !line.word(3).empty()) {
        line.device.Switch_Settings.Domain_Name = line.word(3);
    } else if (kind == "name-server") {
        if (line.negated()) Remove_Switch_Name_Server(line.state, line.word(3));
        else Set_Switch_Name_Server(line.state, line.word(3));
    } else {
        return false;
    }
    return true;
}

// Kept with the configuration, so that a save gives the address back; the
// follow-up puts it into the address table. Words from `first` on: the
// address, then the port in one word or two.
bool keep_fixed_mac(Line& line, int first, bool restricted) {
    // Returns true when the caller should name the follow-up, and false when the line was refused
    // and its message is already set.
    const std::string& mac = line.typed(first);
    Switch_Settings& settings = line.device.Switch_Settings;
    // The "no" form comes before the port check because it needs only the address. It returns true
    // even if no kept entry matched, so the live table is still dealt with.
    if (line.negated()) {
        Switch_commands::Forget_Fixed_Mac(settings, mac);
        // The follow-up takes the entry out of the live table too.
        line.context.Action_Argument = "no " + mac;
        return true;
    }
    // A lookup without a match gives 0, which the range test refuses. Both checks run before the
    // entry is kept, so a bad line leaves the table untouched.
    const int16_t port = Switch_commands::Port_Index_Of(line.device, line.word(first + 1), line.word(first + 2));
    if (!Switch_commands::Is_Mac_Address(mac) || port < 1 || port > line.device.Interface_Count) {
        line.caret();
        return false;
    }
    // Fails only on a full table. An address that is already kept is replaced, so it needs no free
    // place.
    if (!Switch_commands::Keep_Fixed_Mac(settings, mac, std::string(), port, restricted)) {
        execute_cmd::refuse_full_table(line.device, Switch_Settings::kMaxFixedMacs, "fixed addresses");
        return false;
    }
    // The follow-up gets the words joined by blanks. With the port in one word, as in "e0/3", the
    // last word is empty and the text ends in a blank.
    line.context.Action_Argument = line.word(first) + " " + line.word(first + 1) + " " + line.word(first + 2);
    return true;
}

// The address starts at word 3 after "permanent" but at word 4 after "restricted static". The
// state is named only when the entry was accepted, so a refused line starts no follow-up.
void mac_address_table_command(Line& line) {
    if (line.keyword(2) == "permanent") {
        if (keep_fixed_mac(line, 3, false)) line.device.Console_State = "MAC-PERMANENT";
    } else if (line.keyword(2) == "restricted" && line.keyword(3) == "static") {
        if (keep_fixed_mac(line, 4, true)) line.device.Console_State = "MAC-RESTRICTED";
    }
}

// "port secure" secures the port; "port secure max-mac-count n" sets how
// many addresses it learns. Their "no" forms take each back.
bool port_command(Line& line) {
    if (line.keyword(2) != "secure") return false;
    // May be null when no port is selected. The command is then still taken, but changes nothing.
    Interface_Record* port = current_port(line.device);
    if (line.keyword(3).empty()) {
        if (port != nullptr) port->Port_Security = line.negated() ? kFalse : kTrue;
        return true;
    }
    if (line.keyword(3) != "max-mac-count") return false;
    // Tested before the number, so the "no" form needs no count; it sets the count back to 0.
    if (line.negated()) {
        if (port != nullptr) port->Port_Secure_Max_Mac_Count = 0;
        return true;
    }
    if (!text::is_numeric(line.word(4))) return true;
    const std::optional<int16_t> count = number_of(line.word(4));
    if (count && port != nullptr) port->Port_Secure_Max_Mac_Count = *count;
    return true;
}

void show_interfaces(Line& line) {
    Device_Record& device = line.device;
    if (line.word(3).empty()) {
        line.show(Show_Switch_Interfaces(device));
        return;
    }
    // A name without a match comes back as one past the last port, for example 27 on a switch with
    // 26. The lookup itself marks the line only when neither word holds a "/", so a well-formed
    // but unknown port gets its marker below.
    const int16_t index = Switch_Port_Lookup(line.state, line.word(3), line.word(4));
    if (index > device.Interface_Count) {
        // No port to show: the name is refused like any bad word.
        if (device.Output_Ready != kTrue) line.caret();
        return;
    }
    line.show(Show_Switch_Interface_Specific(device, index));
}

// Most displays are built at once and shown. The MAC address table is left to a follow-up state,
// and the wider "cdp" and "ip" forms go to their own modules. An unknown kind returns false and
// passes on to the router's dispatch.
bool show_command(Line& line) {
    Device_Record& device = line.device;
    const std::string& kind = line.keyword(2);
    const std::string& third = line.keyword(3);
    if (kind == "cdp") {
        // Raised for both forms, before CDP_Show is called.
        device.Output_Ready = kTrue;
        if (third == "interface") device.Output_Text = Show_Switch_CDP_Interface();
        else cdp_module::CDP_Show(line.state, line.context);
    } else if (kind == "interfaces") {
        show_interfaces(line);
    } else if (kind == "ip") {
        if (line.word(3).empty()) line.show(Show_Switch_IP(device));
        else show_ip_module::IP_Show(line.state, line.context);
    } else if (kind == "mac-address-table") {
        // No filter word: the follow-up lists every entry.
        line.context.Action_Argument.clear();
        device.Console_State = "MAC-TABLE";
    } else if (kind == "running-config") {
        line.show(Build_Switch_Running_Config(device));
    } else if (kind == "spantree") {
        line.show(Show_Switch_Spantree(device));
    } else if (kind == "trunk") {
        const std::string letter = text::ucase(third);
        // Models without the two fast ports show nothing.
        if (std::string text = Show_Switch_Trunk(device, letter); !text.empty()) line.show(std::move(text));
    } else if (kind == "version") {
        line.show(Show_Version_Switch(device, line.state.Tick_Count));
    } else if (kind == "vlan") {
        line.show(line.word(3).empty() ? Show_Switch_Vlan(device) : Show_Switch_Vlan_Number(device, line.word(3)));
    } else if (kind == "vlan-membership") {
        line.show(Show_Switch_Vlan_Membership(device));
    } else if (kind == "vtp") {
        // Any third word other than "statistics" shows nothing, though the line still counts as
        // handled.
        if (third.empty()) line.show(Show_Switch_VTP(device));
        else if (third == "statistics") line.show(Show_Switch_VTP_Statistics());
    } else {
        return false;
    }
    return true;
}

void vlan_command(Line& line) {
    Switch_Settings& settings = line.device.Switch_Settings;
    const std::string& word = line.word(2);
    if (line.negated()) {
        // Converted directly, not through number_of, so a word that is no 16-bit number removes
        // nothing and logs nothing. The VTP follow-up is named either way.
        if (const std::optional<int16_t> number = text::to_i16(word)) switch_vlans::Remove_Vlan(settings, *number);
        line.device.Console_State = "SENDVTP";
        return;
    }
    if (!text::is_numeric(word)) {
        line.device.Console_State = "SENDVTP";
        return;
    }
    const std::optional<int16_t> number = number_of(word);
    // A number too large for 16 bits ends here without the VTP follow-up, unlike a word that is no
    // number at all.
    if (!number) return;
    // In "vlan 5 name Sales" the name is word 4. A plain "vlan 5" gets "VLAN0005".
    const std::string name = line.word(4).empty() ? default_vlan_name(*number) : line.typed(4);
    switch (switch_vlans::Add_Vlan(settings, *number, name, switch_vlans::Existing_Vlan::Keep)) {
    case switch_vlans::Vlan_Change::Added:
    case switch_vlans::Vlan_Change::Renamed: line.device.Console_State = "SENDVTP"; break;
    // Nothing changed, so there is nothing to send.
    case switch_vlans::Vlan_Change::Unchanged: break;
    case switch_vlans::Vlan_Change::Table_Full:
        execute_cmd::refuse_full_table(line.device, Switch_Settings::kMaxVlans, "VLANs");
        break;
    }
}

bool vlan_membership_command(Line& line) {
    // Named before the words are checked, so it stays set on every way out, including the return
    // of false.
    line.device.Console_State = "SENDVTP";
    if (line.keyword(2) != "static") return false;
    const std::string& word = line.word(3);
    // number_of serves only as a range check here, because the port keeps its VLAN as text.
    if (!text::is_numeric(word) || !number_of(word)) return true;
    // The "no" form puts the port back into VLAN 1. With no port selected nothing is stored.
    if (Interface_Record* port = current_port(line.device)) port->Vlan = line.negated() ? "1" : word;
    return true;
}

// Mode, then pruning or trap from the third and fourth words.
void vtp_mode(Line& line, const char* mode) {
    // One line can set the mode and one option: "vtp server pruning enable" stores "Server" and
    // hands "enable" to the pruning setter.
    line.device.Switch_Settings.Vtp_Mode = mode;
    if (line.keyword(3) == "pruning") Cat_Commands::Set_VTP_Pruning(line.state, line.word(4));
    else if (line.keyword(3) == "trap") Cat_Commands::Set_VTP_Trap(line.state, line.word(4));
}

// The mode and password forms report "not handled" after doing their work;
// the router dispatch has no "vtp", so nothing more happens to them.
bool vtp_command(Line& line) {
    Switch_Settings& settings = line.device.Switch_Settings;
    const std::string& kind = line.keyword(2);
    if (kind == "client") {
        vtp_mode(line, "Client");
    } else if (kind == "server") {
        // Has to come before vtp_mode stores the new mode; afterwards the test would be true for
        // any bare "vtp server".
        if (settings.Vtp_Mode == "Server" && line.word(3).empty())
            line.show("Device mode already VTP SERVER." + kCrLf);
        vtp_mode(line, "Server");
    } else if (kind == "transparent") {
        vtp_mode(line, "Transparent");
    } else if (kind == "password") {
        settings.Vtp_Password = line.typed(3);
    } else if (kind == "domain") {
        Cat_Commands::Set_VTP_Domain(line.state, line.typed(3), line.word(4));
        return true;
    } else if (kind == "trap") {
        Cat_Commands::Set_VTP_Trap(line.state, line.word(3));
        return true;
    } else if (kind == "pruning") {
        Cat_Commands::Set_VTP_Pruning(line.state, line.word(3));
        return true;
    }
    return false;
}

// The running configuration writes names in double quotes (hostname "SW1",
// vtp domain "Lab", enable password level 15 "Pw"): typed back, a quoted
// word stands for the name within it.
void unquote_words(Command_Context& context) {
    // Starts at 2 because word 1 is the command. Both lists are changed, so word() and typed()
    // agree; the expanded words keep their quotes.
    for (int k = 2; k <= Max_Context_Words; ++k) {
        for (std::string* word : {&context.Command_Words[k], &context.Typed_Words[k]}) {
            // Needs two characters, so a lone quote stays as it is. "SW1" in quotes is five
            // characters and gives the three in the middle; an empty pair gives an empty word.
            if (word->size() >= 2 && word->front() == '"' && word->back() == '"') *word = word->substr(1, word->size() - 2);
        }
    }
}

}  // namespace

bool Execute_Switch_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure(kLabel);
    // Must run before any handler reads the words. The context itself is changed, so a line passed
    // on to the router's dispatch also arrives without the quotes.
    unquote_words(context);
    Line line{state, context, state.Current_Device_Record()};
    // Only the command word is trimmed and lower-cased here; the handlers compare the later
    // expanded words as they come.
    const std::string command = text::lcase(text::trim_blanks(context.Expanded_Words[1]));
    Device_Record& device = line.device;

    if (command == "copy") {
        copy_command(line);
    } else if (command == "clear") {
        if (line.keyword(2) != "mac-address-table") return false;
        device.Console_State = "CLEARARP";
    } else if (command == "delete") {
        if (line.keyword(2) == "nvram") device.Console_State = "DELETE-NVRAM";
        else line.caret();
    } else if (command == "duplex") {
        // The setting is stored only when a port is selected and a word was given; otherwise the
        // line is taken without effect. "trunk" below follows the same rule.
        Interface_Record* port = current_port(device);
        if (!line.keyword(2).empty() && port != nullptr) port->Duplex = line.keyword(2);
    } else if (command == "enable") {
        return enable_command(line);
    } else if (command == "interface") {
        Select_Switch_Port(state, line.word(2), line.word(3));
    } else if (command == "ip") {
        return ip_command(line);
    } else if (command == "mac-address-table") {
        mac_address_table_command(line);
    } else if (command == "port") {
        return port_command(line);
    } else if (command == "show") {
        return show_command(line);
    } else if (command == "trunk") {
        Interface_Record* port = current_port(device);
        if (!line.keyword(2).empty() && port != nullptr) port->Trunk_Mode = line.keyword(2);
    } else if (command == "vlan") {
        vlan_command(line);
    } else if (command == "vlan-membership") {
        return vlan_membership_command(line);
    } else if (command == "vtp") {
        return vtp_command(line);
    } else {
        return false;
    }
    // Handlers that return nothing end here, so a line they refused or ignored is not tried again
    // by the router's dispatch.
    return true;
}

}  // namespace Switch_commands
