/*
 * Carries out one already split command line on the record of the current switch: port settings,
 * addresses, VLANs, VTP and the show displays. Execute_New_Switch_Command wraps the state, the
 * words and the device in a Line and picks a handler by the first expanded word; a false result
 * tells the caller that the line was not taken here. Handlers answer with text in Output_Text and
 * Output_Ready set, or leave a follow-up named in Console_State, with its details in
 * Action_Argument. Port changes made through on_range reach the whole active interface range.
 * VLANs made by "vlan" and by "switchport access vlan" both go through Add_Vlan_Database_Entry.
 */
#include "simulator/commands/new_switch_commands.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/text.h"
#include "simulator/commands/cat_commands.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/commands/switch_commands.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/show/new_switch_displays.h"
#include "simulator/show/running_config.h"

namespace newswitch {

namespace {

const std::string kCrLf = "\r\n";

// A view of one command for the length of one call. It holds references only, so its const methods
// still change the device and the context behind them, and it must not outlive either.
struct Line {
    Strovan_State& state;
    Command_Context& context;
    Device_Record& device;

    // Words count from 1, the command itself being word 1. Arguments such as numbers and addresses
    // are read here; words compared with a fixed spelling mostly go through keyword.
    const std::string& word(int k) const { return context.Command_Words[k]; }
    // Works on the expanded form, lower-cased and trimmed, so handlers can compare with full
    // lower-case names. The result is a new string, not a reference into the context.
    std::string keyword(int k) const { return text::lcase(text::trim_blanks(context.Expanded_Words[k])); }
    bool negated() const { return context.Negate_Flag == kTrue; }

    // Replaces whatever text the device held, it does not append. A message set earlier in the
    // same command is lost once this runs, and access_vlan relies on that.
    void print(const std::string& text) const {
        device.Output_Text = text;
        device.Output_Ready = kTrue;
    }
    // The caret under word k, for a word the table takes but the command refuses.
    void invalid_at(int k) const { execute_cmd::Invalid_Input_At_Word(device, state.Caret_Column, context, k); }

    // Clamped to the size of the interface array, so a loop up to this value stays inside
    // Interfaces whatever Interface_Count holds.
    int ports() const { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }
    // The interface being configured; nullptr outside the interface modes.
    Interface_Record* port() const { return device.Interfaces.find(device.Current_Interface); }

    // The change on the port and on every further port of an active range;
    // a range never reaches past the last port.
    void on_range(const std::function<void(Interface_Record&)>& change) const {
        // Interface_Range_Count counts the ports after the current one. With current interface 3,
        // a count of 4 and 5 ports, last is min(7, 5) = 5, so ports 3, 4 and 5 change; with a
        // count of 0 only port 3 does.
        Interface_Record* first = port();
        if (first == nullptr) return;
        change(*first);
        const int last = std::min<int>(device.Current_Interface + std::max<int>(device.Interface_Range_Count, 0), ports());
        for (int i = device.Current_Interface + 1; i <= last; ++i) change(device.Interfaces[i]);
    }
};

// A VLAN number word: 1 to 4094 as a number, nothing otherwise.
std::optional<int16_t> vlan_number(const std::string& word) {
    // The digits-only test turns away forms such as "-5" or "1e3" before any conversion. "0010"
    // passes and gives 10, while "0" and "4095" fail the range test below.
    const std::string trimmed = text::trim_blanks(word);
    if (trimmed.empty() || !text::is_numeric(trimmed) || trimmed.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto n = text::to_i16(text::val(trimmed));
    if (!n || *n < 1 || *n > 4094) return std::nullopt;
    return n;
}

// The 3550 is the model whose ports can be routed, so the "ip address" and "switchport" branches
// ask this before they treat a port as switched only.
bool is_3550(const Device_Record& device) { return device.Device_Type == "Switch3550"; }

// ---- Duplex and speed -------------------------------------------------------

void duplex(const Line& line) {
    Interface_Record* port = line.port();
    if (port == nullptr) return;
    // A port whose speed was never set counts as auto. "speed 100" therefore has to come before
    // "duplex full", or the duplex word is dropped with this message.
    if (port->Speed == "auto" || port->Speed.empty()) {
        line.print(kCrLf + "Duplex will not be set until speed is set to non-auto value" + kCrLf);
        return;
    }
    port->Duplex = line.keyword(2);
}

void speed(const Line& line) {
    if (Interface_Record* port = line.port()) port->Speed = line.keyword(2);
}

// ---- IP settings ------------------------------------------------------------

// The management address, and the VLAN interface keeps it too; a refused
// address changes neither.
void vlan_interface_address(const Line& line, Interface_Record& vlan) {
    const std::string address = line.word(3);
    const std::string mask = line.word(4);
    Device_Record& device = line.device;
    if (line.negated()) {
        // Another VLAN interface's "no ip address" leaves the switch's address alone.
        if (!vlan.Ip_Address.empty() && vlan.Ip_Address == device.Switch_Settings.Management_Address) {
            // Reached only when this VLAN interface holds the management address itself. The
            // comparison needs the stored address, so the fields below are cleared after it and
            // not before.
            Switch_commands::Set_Switch_IP_Address(line.state, address, mask);
        }
        vlan.Ip_Address.clear();
        vlan.Subnet_Mask.clear();
        vlan.Prefix_Length = 0;
        vlan.Network_Address.clear();
        return;
    }
    // Cleared so that a set flag after the next call can only mean that the call printed
    // something, which is read as a refusal.
    device.Output_Ready = kFalse;
    Switch_commands::Set_Switch_IP_Address(line.state, address, mask);
    // Two signs of refusal are checked: a message was printed, or the management address is not
    // the one given. Either way the VLAN interface keeps its old address, mask, prefix and
    // network, which otherwise change together.
    if (device.Output_Ready == kTrue || device.Switch_Settings.Management_Address != address) return;
    vlan.Ip_Address = address;
    vlan.Subnet_Mask = mask;
    vlan.Prefix_Length = ip_routines::Return_Subnet_Slash(mask);
    vlan.Network_Address = ip_routines::Return_Network_Address(address, mask);
}

bool ip_command(const Line& line) {
    Device_Record& device = line.device;
    const std::string what = line.keyword(2);
    if (what == "default-gateway") {
        // Starts the command with no output pending, so text shown afterwards comes from this call
        // and not from an earlier command.
        device.Output_Ready = kFalse;
        Switch_commands::Set_Switch_Default_Gateway(line.state, line.word(3));
        return true;
    }
    if (what == "address") {
        Interface_Record* port = line.port();
        const bool in_interface = device.Cli_Mode > global::Mode_Global_Config && port != nullptr;
        // Outside an interface mode the line is dropped without a message, yet reported as
        // handled, so the caller does not try it elsewhere.
        if (!in_interface) return true;
        // Tested before the model, so a VLAN interface takes an address on every switch, while
        // physical ports go on to the routed or switched question.
        if (text::left(port->Interface_Name, 4) == "Vlan") {
            vlan_interface_address(line, *port);
            return true;
        }
        if (is_3550(device) && port->Switchport_Flag == kTrue) return false;  // a routed port: the router's own command
        // A switched port takes no address: the 2950's ports never do.
        if (!line.negated()) line.print("% IP addresses may not be configured on L2 links." + kCrLf + kCrLf);
        return true;
    }
    if (what == "routing") {
        device.Switch_Settings.Ip_Routing = line.negated() ? kFalse : kTrue;
        return true;
    }
    if (what == "name-server") {
        Switch_Settings& settings = device.Switch_Settings;
        const std::string& server = line.word(3);
        // Checked ahead of the "no" form too, so a malformed address gets the caret in both
        // directions.
        if (!ip_routines::Is_IP_Valid(std::string_view(server))) {
            line.invalid_at(3);
        } else if (line.negated()) {
            if (settings.Name_Server_1 == server) settings.Name_Server_1 = "0.0.0.0";
        } else {
            settings.Name_Server_1 = server;  // one server: a second replaces the first
        }
        return true;
    }
    return false;
}

// ---- MAC address table --------------------------------------------------------

void mac_address_table(const Line& line) {
    const std::string what = line.keyword(2);
    std::string argument;
    // The port as "interface" takes it: type and number, or joined ("fa0/3").
    const int port_word = what == "permanent" ? 4 : 7;
    if (what == "permanent") {
        // The two forms place their words differently. "permanent MAC fa 0/3" has the port in
        // words 4 and 5; "static MAC vlan 5 interface fa0/3" has the VLAN in word 5 and the port
        // from word 7.
        argument = line.word(3) + " " + line.word(4) + " " + line.word(5);
    } else if (what == "static") {
        argument = line.word(3) + " " + line.word(5) + " " + line.word(7);
    } else {
        return;
    }
    const std::string& mac = line.context.Typed_Words[3];
    Switch_Settings& settings = line.device.Switch_Settings;
    if (line.negated()) {
        // Removal needs the address alone, so it comes before the address and port checks and
        // works without a port on the line.
        Switch_commands::Forget_Fixed_Mac(settings, mac);
        // The follow-up takes the entry out of the live table too.
        line.context.Action_Argument = "no " + mac;
        line.device.Console_State = "MAC-PERMANENT";
        return;
    }
    if (!Switch_commands::Is_Mac_Address(mac)) {
        line.invalid_at(3);
        return;
    }
    const int16_t port = Switch_commands::Port_Index_Of(line.device, line.word(port_word), line.word(port_word + 1));
    if (port == 0) {
        // The caret goes under the last port word present: under the number in "fa 0/99", but
        // under the joined word in "fa0/99", where no further word follows.
        line.invalid_at(line.word(port_word + 1).empty() ? port_word : port_word + 1);
        return;
    }
    // Kept with the configuration, so that a save and a reload give it back;
    // the follow-up puts it into the address table.
    if (!Switch_commands::Keep_Fixed_Mac(settings, mac, what == "static" ? line.word(5) : std::string(), port)) {
        execute_cmd::refuse_full_table(line.device, Switch_Settings::kMaxFixedMacs, "fixed addresses");
        return;
    }
    // Set only after the address, the port and the table have all been accepted, so a refused
    // entry never reaches the follow-up.
    line.context.Action_Argument = argument;
    line.device.Console_State = "MAC-PERMANENT";
}

// ---- Show -----------------------------------------------------------------------

// The interface named by words 3 and 4; 0 (with the caret message) when none.
int16_t named_interface(const Line& line) {
    std::string type_word = line.word(3);
    std::string number = line.word(4);
    const int16_t index = Various_Functions::Parse_Interface_Name(line.device, type_word, number);
    // Callers use 0 as "already answered" and leave Output_Text alone, which keeps the caret
    // message on the screen.
    if (index == 0) line.invalid_at(3);
    return index;
}

bool contains(const std::string& word, std::string_view part) { return word.find(part) != std::string::npos; }

void show_interfaces(const Line& line) {
    Device_Record& device = line.device;
    const std::string third = line.keyword(3);
    // Order matters here: the forms for all ports come first, then those with a port followed by a
    // keyword, then a port alone. Tested earlier, the port-alone branch would also catch "fa0/1
    // switchport".
    if (third == "switchport") {
        device.Output_Text = Show_Interfaces_Switchport(device);
    } else if (third == "status") {
        // Lists all ports; the "status" word is recognised only directly after "interfaces".
        device.Output_Text = Show_Interfaces_Status(device);
    } else if (contains(line.word(4), "swit") || contains(line.word(5), "swit")) {
        // Word 4 holds the keyword in "fa0/1 switchport" and word 5 in "fa 0/1 switchport". The
        // raw words are searched for a part, so shortened forms such as "swit" match as well.
        if (const int16_t index = named_interface(line)) {
            device.Output_Text = Show_Interfaces_Switchport_Specific(device, index);
        }
    } else if (third == "trunk" && line.word(4).empty()) {
        // The empty fourth word keeps this to the plain "show interfaces trunk".
        device.Output_Text = Show_Interfaces_Trunk(device);
    } else if (contains(line.word(4), "tru") || contains(line.word(5), "tru")) {
        if (const int16_t index = named_interface(line)) device.Output_Text = Show_Interfaces_Trunk_Specific(device, index);
    } else if (!line.word(3).empty() || !line.word(4).empty()) {
        if (const int16_t index = named_interface(line)) {
            device.Output_Text = Build_Interface_Text_New_Switch(device, index);
        }
    } else {
        device.Output_Text = Show_Interfaces_New_Switch(device);
    }
}

bool show_command(const Line& line) {
    Device_Record& device = line.device;
    // Output_Ready is raised up front for the branches that fill Output_Text. The old value is
    // kept so that a line not taken here goes back to the caller with the flag as it was.
    const int16_t ready_before = device.Output_Ready;
    device.Output_Ready = kTrue;
    const std::string what = line.keyword(2);
    if (what == "running-config") {
        device.Output_Text = global::Build_Running_Config(device);
    } else if (what == "startup-config") {
        device.Output_Text = device.Startup_Config.empty()
                                 ? kCrLf + "%% Non-volatile configuration memory is not present" + kCrLf
                                 : global::Startup_Config_Display(device.Startup_Config);
    } else if (what == "spanning-tree") {
        // Only "spanning-tree vlan N" passes a VLAN on; any other form passes an empty string.
        device.Output_Text = Show_Spanning_Tree_New_Switch(device, line.keyword(3) == "vlan" ? line.word(4) : "");
    } else if (what == "mac-address-table") {
        // The follow-up prints the window's table itself. The expanded words
        // are gone by then, so the filter word ("static", "dynamic") goes
        // with the action.
        device.Output_Ready = kFalse;
        line.context.Action_Argument = line.keyword(3);
        device.Console_State = "MAC-TABLE";
    } else if (what == "vlan") {
        const std::string third = line.keyword(3);
        if (line.word(3).empty()) {
            device.Output_Text = Show_Vlan_New_Switch(device);
        } else if (third == "brief") {
            device.Output_Text = Show_Vlan_Brief_New_Switch(device);
        } else if (third == "id") {
            device.Output_Text = Show_Vlan_Id_New_Switch(device, line.word(4));
        } else {
            const auto number = vlan_number(line.word(3));
            // VLAN 1 is accepted without a lookup. Any other number must be in the VLAN table, so
            // "show vlan 10" before VLAN 10 exists gets the caret under word 3.
            if (line.word(3) == "1" || (number && switch_vlans::Find_Vlan(device.Switch_Settings, *number) != 0)) {
                device.Output_Text = Show_Vlan_Id_New_Switch(device, line.word(3));
            } else {
                line.invalid_at(3);
            }
        }
    } else if (what == "flash") {
        // No flash listing is kept: an empty line, never what another
        // command left for its follow-up.
        device.Output_Text = kCrLf;
    } else if (what == "vtp" && line.keyword(3) == "status") {
        device.Output_Text = Show_Vtp_Status_New_Switch(device);
    } else if (what == "interfaces") {
        show_interfaces(line);
    } else {
        // Also reached by "show vtp" without "status", since that branch tests both words.
        device.Output_Ready = ready_before;
        return false;
    }
    return true;
}

// ---- Switchport -------------------------------------------------------------------

void access_vlan(const Line& line) {
    Device_Record& device = line.device;
    std::string vlan = "1";  // "no switchport access vlan": back in the default VLAN
    if (!line.negated()) {
        const auto number = vlan_number(line.word(4));
        if (!number) {
            line.invalid_at(4);
            return;
        }
        // Written back from the number, so "0010" is stored on the port as "10" and compares equal
        // to other ports in VLAN 10.
        vlan = std::to_string(*number);
        if (*number != 1 && switch_vlans::Find_Vlan(device.Switch_Settings, *number) == 0) {
            // Works on a copy, because Add_Vlan_Database_Entry expects the number in word 2 and
            // the name in word 4, while here word 2 is "access". For VLAN 20 both become "20", so
            // the VLAN is created under the name "20".
            Command_Context named = line.context;
            named.Command_Words[2] = vlan;
            named.Command_Words[4] = vlan;
            named.Typed_Words[4] = vlan;
            // This returns nothing, so success is judged by looking the VLAN up again. On failure
            // the return below keeps the refusal text; on success the next print replaces the
            // "added" text.
            Add_Vlan_Database_Entry(line.state, named);
            // A full VLAN table has refused the VLAN: the port stays where it was.
            if (switch_vlans::Find_Vlan(device.Switch_Settings, *number) == 0) return;
            line.print(kCrLf + "% Access VLAN does not exist. Creating vlan " + vlan + kCrLf);
        }
    }
    // Runs only once the VLAN is known to exist or is the default one, so no port is moved by a
    // line that was refused.
    line.on_range([&](Interface_Record& port) { port.Vlan = vlan; });
    device.Console_State = "SENDVTP";
}

bool switchport(const Line& line) {
    Device_Record& device = line.device;
    Interface_Record* port = line.port();
    if (line.word(2).empty()) {
        // "no switchport" makes a 3550 port a routed port, "switchport" a
        // switched one again.
        if (port != nullptr && is_3550(device)) port->Switchport_Flag = line.negated() ? kTrue : kFalse;
        // Switchport_Flag reads the reverse of its name: kTrue marks a routed port, as the "ip
        // address" branch also takes it. On other models "no switchport" is accepted without
        // effect, and a bare "switchport" is left to the caller.
        return line.negated() || is_3550(device);
    }
    const std::string second = line.keyword(2);
    // An empty third word separates switching the feature on or off from its sub-commands, such as
    // "maximum" below.
    if (second == "port-security" && line.word(3).empty()) {
        const int16_t on = line.negated() ? kFalse : kTrue;
        line.on_range([&](Interface_Record& p) { p.Port_Security = on; });
        return true;
    }
    if (second == "port-security" && line.keyword(3) == "maximum") {
        if (port == nullptr) return true;
        if (line.negated()) {
            port->Port_Secure_Max_Mac_Count = 0;
        } else if (text::is_numeric(line.word(4))) {
            // A number too large for 16 bits gives no value, and the former maximum then stays.
            if (const auto n = text::to_i16(text::val(line.word(4)))) port->Port_Secure_Max_Mac_Count = *n;
        }
        return true;
    }
    if (second == "access" && line.keyword(3) == "vlan") {
        access_vlan(line);
        return true;
    }
    if (second == "mode") {
        if (line.negated()) {
            // Back to the port's values at creation.
            if (port == nullptr) return true;
            port->Trunk_Mode = "Off";
            port->Switchport_Mode = is_3550(device) ? "dynamic desirable" : "";
            return true;
        }
        // Joins the one-word and two-word modes: "dynamic desirable" stays whole, and "trunk" with
        // an empty fourth word is trimmed back to "trunk". The tests below depend on that
        // trimming.
        const std::string mode = text::trim_blanks(line.keyword(3) + " " + line.keyword(4));
        if (mode.empty()) {
            line.print("% Incomplete command." + kCrLf);
            return true;
        }
        line.on_range([&](Interface_Record& p) {
            p.Switchport_Mode = mode;
            // Trunking is not negotiated here: a dynamic mode keeps the
            // port's trunking as it is.
            if (mode == "trunk") p.Trunk_Mode = "on";
            else if (mode == "access") p.Trunk_Mode = "Off";
        });
        return true;
    }
    if (second == "trunk") {
        // The "no" form clears the encapsulation whatever word follows, while the plain form
        // stores dot1q only. Other trunk sub-commands are accepted without changing the port.
        if (line.keyword(3) == "encapsulation" && (line.keyword(4) == "dot1q" || line.negated())) {
            const std::string encapsulation = line.negated() ? "" : "dot1q";
            line.on_range([&](Interface_Record& p) { p.Trunk_Encapsulation = encapsulation; });
        }
        return true;
    }
    return false;
}

// ---- VLAN database ------------------------------------------------------------------

bool vlan_command(const Line& line) {
    Device_Record& device = line.device;
    if (line.negated()) {
        // Comes before the "database" and number tests, so every "no vlan" line goes to the
        // removal, which reads its words from the context.
        Various_Functions::Remove_Vlan(device.Switch_Settings, line.context);
        device.Console_State = "SENDVTP";
        return true;
    }
    if (line.keyword(2) == "database") {
        execute_cmd::Set_Mode(device, global::Mode_Vlan_Database);
        return true;
    }
    if (text::is_numeric(line.word(2))) {
        // A numeric word out of range, such as "5000", is answered here with the caret; a word
        // that is not numeric falls through and is reported as not handled.
        if (!vlan_number(line.word(2))) {
            line.invalid_at(2);
            return true;
        }
        Add_Vlan_Database_Entry(line.state, line.context);
        device.Console_State = "SENDVTP";
        return true;
    }
    return false;
}

// ---- VTP ------------------------------------------------------------------------------

bool vtp_command(const Line& line) {
    Switch_Settings& settings = line.device.Switch_Settings;
    std::string second = line.keyword(2);
    // Makes "vtp mode client" and "vtp client" the same command by moving the mode word into
    // second.
    if (second == "mode") second = line.keyword(3);
    bool handled = true;
    if (second == "client" || second == "server" || second == "transparent") {
        settings.Vtp_Mode = second == "client" ? "Client" : second == "server" ? "Server" : "Transparent";
        // These extras apply to the form without "mode", as in "vtp server pruning ...". After
        // "vtp mode server", word 3 is the mode itself and neither test matches.
        if (line.keyword(3) == "pruning") Cat_Commands::Set_VTP_Pruning(line.state, line.word(4));
        else if (line.keyword(3) == "trap") Cat_Commands::Set_VTP_Trap(line.state, line.word(4));
    } else if (second == "password") {
        // Domain and password as typed: the switches of a domain compare
        // them exactly, whatever family typed them.
        settings.Vtp_Password = line.context.Typed_Words[3];
    } else if (second == "domain") {
        Cat_Commands::Set_VTP_Domain(line.state, line.context.Typed_Words[3], line.word(4));
    } else if (second == "trap") {
        Cat_Commands::Set_VTP_Trap(line.state, line.word(3));
    } else if (second == "pruning") {
        // "vtp pruning" alone turns pruning on, and its "no" form off.
        const std::string& word = line.word(3);
        Cat_Commands::Set_VTP_Pruning(line.state, !word.empty() ? word : line.negated() ? "disable" : "enable");
    } else {
        handled = false;
    }
    line.device.Console_State = "SENDVTP";
    return handled;
}

}  // namespace

// Expects the number in Command_Words[2] and an optional name in word 4, as in "vlan 10 name
// Sales". An invalid number is ignored without a message, so callers check it first and place the
// caret themselves.
void Add_Vlan_Database_Entry(Strovan_State& state, const Command_Context& context) {
    Device_Record& device = state.Current_Device_Record();
    const std::string& number_word = context.Command_Words[2];
    const std::string& name_word = context.Command_Words[4];
    const auto number = vlan_number(number_word);
    if (!number) return;
    Switch_Settings& settings = device.Switch_Settings;
    // A VLAN already held is renamed only if a name was given. Without one, nothing changes and
    // nothing is printed, so a repeated "vlan 10" does no harm to its name.
    if (const int16_t slot = switch_vlans::Find_Vlan(settings, *number); slot != 0) {
        // The name as typed, like a new VLAN's: a replayed "vlan 10 name
        // Sales" keeps its capital.
        if (!name_word.empty())
            switch_vlans::Add_Vlan(settings, *number, context.Typed_Words[4], switch_vlans::Existing_Vlan::Rename);
        return;
    }
    std::string name;
    if (!name_word.empty()) {
        name = context.Typed_Words[4];
    } else {
        char buffer[16];
        // The default name pads the number to four digits: 7 gives "VLAN0007" and 4094 gives
        // "VLAN4094", eight characters at most and well within the buffer.
        std::snprintf(buffer, sizeof buffer, "VLAN%04d", static_cast<int>(*number));
        name = buffer;
    }
    // A full table leaves the settings without the new VLAN and prints the refusal. access_vlan
    // depends on both when it looks the VLAN up afterwards.
    if (switch_vlans::Add_Vlan(settings, *number, name, switch_vlans::Existing_Vlan::Rename) ==
        switch_vlans::Vlan_Change::Table_Full) {
        execute_cmd::refuse_full_table(device, Switch_Settings::kMaxVlans, "VLANs");
        return;
    }
    device.Output_Text = kCrLf + "VLAN " + number_word + " added:" + kCrLf + "    Name:" + name;
    device.Output_Ready = kTrue;
}

bool Execute_New_Switch_Command(Strovan_State& state, Command_Context& context) {
    Device_Record& device = state.Current_Device_Record();
    // Drops a range once the console is below the switch port modes, before any handler runs.
    // Otherwise on_range would go on counting the further ports of the old range.
    if (device.Interface_Range_Count != 0 && device.Cli_Mode < global::Mode_Switch_Fast_Ethernet) {
        device.Interface_Range_Count = 0;
    }
    const Line line{state, context, device};
    // Matches full command names only, since the expanded word is used. A name not listed below
    // returns false with no output set here.
    const std::string command = line.keyword(1);
    if (command == "abort") {
        line.print(kCrLf + "You will need to update the program for this command to work." + kCrLf);
    } else if (command == "apply") {
        line.print(kCrLf + "APPLY completed." + kCrLf);
    } else if (command == "duplex") {
        duplex(line);
    } else if (command == "help") {
        line.print(Show_Help_Text());
    } else if (command == "ip") {
        return ip_command(line);
    } else if (command == "mac-address-table") {
        mac_address_table(line);
    } else if (command == "show") {
        return show_command(line);
    } else if (command == "speed") {
        speed(line);
    } else if (command == "switchport") {
        return switchport(line);
    } else if (command == "vlan") {
        return vlan_command(line);
    } else if (command == "vtp") {
        return vtp_command(line);
    } else {
        return false;
    }
    return true;
}

}  // namespace newswitch
