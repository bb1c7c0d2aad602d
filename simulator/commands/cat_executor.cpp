/*
 * Runs the command lines of a big switch, choosing a handler by the expanded first word.
 * Execute_Big_Switch_Command returns true when the line has been dealt with and false to leave it
 * to the router executor. The handlers change the current device's record in place and answer
 * through Output_Text and Output_Ready, or name a follow-up in Console_State. Allowed VLANs are
 * kept as comma-separated text, and the merge and remove functions return a new text, empty when
 * something in it could not be read. Many set handlers keep words as typed, so that a saved
 * configuration gives the same settings when replayed.
 */
#include "simulator/commands/cat_executor.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/cat_commands.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/show/cat_displays.h"

namespace Cat_Commands {

namespace {

const std::string kCrLf = "\r\n";
const std::string kExecLabel = "exec Big Switch cmd";
const std::string kControlCMark = "^C";

// A conversion the command could not make: logged, and the command stops.
void log_type_mismatch(const std::string& label) { strovan_log::log_failure(label, "", 13, "Type mismatch"); }

// The dispatch compares these words with plain equality, so they are trimmed and lower-cased here.
// Operands are taken from Command_Words instead, or from Typed_Words where their case must
// survive.
std::string keyword(const Command_Context& context, int k) {
    return text::lcase(text::trim_blanks(context.Expanded_Words[k]));
}

// Each call replaces the text, so of two prints in one command only the last remains, as with two
// VLAN lists on one "set trunk" line.
void print(Device_Record& device, const std::string& text) {
    device.Output_Text = text;
    device.Output_Ready = kTrue;
}

// Interfaces are numbered from 1, and the clamp keeps a bad stored count from running a loop past
// the last slot.
int port_count(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// An empty result means the word is no number. The value has 32 bits, so a caller that stores it
// in 16 must check the range first.
std::optional<int32_t> whole_number(const std::string& word) {
    const std::string trimmed = text::trim_blanks(word);
    if (!text::is_numeric(trimmed)) return std::nullopt;
    return text::to_i32(trimmed);
}

// "a-b" or one number as its low and high VLAN.
std::optional<std::pair<int, int>> vlan_range(const std::string& entry) {
    // Splits at the first dash: "20-30" gives 20 and 30, "7" gives 7 and 7. The order is not
    // checked, so "30-20" comes back as 30 and 20.
    const std::size_t dash = entry.find('-');
    const auto low = whole_number(dash == std::string::npos ? entry : entry.substr(0, dash));
    const auto high = whole_number(dash == std::string::npos ? entry : entry.substr(dash + 1));
    if (!low || !high) return std::nullopt;
    return std::make_pair(*low, *high);
}

std::vector<std::string> comma_entries(const std::string& list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string::npos ? list.size() : comma;
        // Empty pieces are dropped: "1,,5," gives "1" and "5". After the last comma, start equals
        // the list's size; find then reports no comma and the loop ends.
        if (end > start) entries.push_back(list.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return entries;
}

std::string range_text(int low, int high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

// ---- Levels ------------------------------------------------------------------------------

void Prompt_Cat_Enable_Password(Device_Record& device) {
    print(device, kCrLf);
    // Only the prompt suffix goes to the password level here; Cli_Mode is left alone, unlike after
    // the disconnect banner. Password_State is 2 for this prompt and 1 for that one.
    device.Prompt_Suffix = global::prompt_suffix_for(global::Mode_Switch_Password);
    device.Password_State = 2;
    device.Console_State = "Enable-Password";
}

void Show_Cat_Console_Banner(Device_Record& device) {
    print(device, kCrLf + "Session Disconnected..." + kCrLf + kCrLf +
                      "Tesselt Operating Simulation Systems (TOSS) Console" + kCrLf + device.Banner_Motd + kCrLf);
    execute_cmd::Set_Mode(device, global::Mode_Switch_Password);
    device.Password_State = 1;
}

// ---- Set handlers --------------------------------------------------------------------------

void Set_Cat_Banner_Motd(Device_Record& device, const std::string& line) {
    const std::string usage = kCrLf + "Usage: set banner motd<c>[text]<c>" + kCrLf +
                              "       (<c> is a delimiting character)" + kCrLf;
    // The offset of 5 skips "motd" and the one character after it. In "set banner motd #Hello#"
    // the word starts at 11, so the rest starts at 16 and is "#Hello#". A line that ends before
    // that point gets the usage text.
    const std::size_t motd = line.find("motd");
    if (motd == std::string::npos || motd + 5 >= line.size()) {
        print(device, usage);
        return;
    }
    const std::string rest = line.substr(motd + 5);
    // The switch shows its delimiter, control-C, as "^C": a line that opens
    // with that mark is delimited by it, so the shown line typed back gives
    // the same banner.
    const std::string delimiter = rest.rfind(kControlCMark, 0) == 0 ? kControlCMark : rest.substr(0, 1);
    // The search starts behind the opening delimiter, which would otherwise be found as its own
    // closing one. Text after the closing delimiter is ignored, and two delimiters in a row set an
    // empty banner.
    const std::size_t closing = rest.find(delimiter, delimiter.size());
    if (closing == std::string::npos) {
        print(device, usage);
        return;
    }
    std::string banner = rest.substr(delimiter.size(), closing - delimiter.size());
    // One blank after the opening delimiter is dropped, so "# Hi#" and "#Hi#" give the same
    // banner.
    if (!banner.empty() && banner[0] == ' ') banner.erase(0, 1);
    device.Banner_Motd = banner;
}

void Set_Cat_Switch_IP_Address(Device_Record& device, const std::string& first, const std::string& second) {
    Switch_Settings& sw = device.Switch_Settings;
    // The saved form of a cleared address has no words: nothing to set.
    if (first.empty()) return;
    if (first == "up" || first == "down") {
        sw.Sc0_Up = first == "up" ? kTrue : kFalse;
        return;
    }
    if (first.size() < 7) {
        const auto number = whole_number(first);
        // The number is tested in the loop condition: a word that is no number makes no pass and
        // falls through to the "does not exist" reply. The match itself is on text, so "020" does
        // not find VLAN 20.
        for (int k = 1; number && k <= std::min<int>(sw.Vlan_Count, Switch_Settings::kMaxVlans); ++k) {
            if (std::to_string(sw.Vlan_Table[k].Vlan_Number) == first) {
                sw.Sc0_Vlan = first;
                return;
            }
        }
        print(device, kCrLf + "VLAN " + first + " does not exist." + kCrLf);
        return;
    }
    if (text::trim_blanks(second).empty() || text::trim_blanks(first).size() > 15 ||
        !ip_routines::Is_IP_Valid(std::string_view(first)) ||
        !ip_routines::Is_Subnet_Mask_Valid(std::string_view(second))) {
        print(device, kCrLf + "% Incomplete command.");
        return;
    }
    sw.Management_Address = first;
    sw.Management_Netmask = second;
}

// "set interface sl0 <address> <destination>": the console port's SLIP
// addresses, both checked as sc0's address is.
void Set_Cat_Slip_Address(Device_Record& device, const std::string& address, const std::string& destination) {
    // The saved form of cleared addresses has no words: nothing to set.
    if (address.empty() && destination.empty()) return;
    if (text::trim_blanks(destination).empty() || !ip_routines::Is_IP_Valid(std::string_view(address)) ||
        !ip_routines::Is_IP_Valid(std::string_view(destination))) {
        print(device, kCrLf + "% Incomplete command.");
        return;
    }
    // Both ends are valid by now; a line with one bad address has returned and left the stored
    // pair as it was.
    device.Switch_Settings.Sl0_Address = address;
    device.Switch_Settings.Sl0_Destination = destination;
}

void Set_Cat_Vlan_Name(Device_Record& device, const std::string& vlan, const std::string& name) {
    Switch_Settings& sw = device.Switch_Settings;
    const int used = std::clamp<int>(sw.Vlan_Count, 0, Switch_Settings::kMaxVlans);
    for (int k = 1; k <= used; ++k) {
        // A VLAN named again with its own name is no duplicate: the saved
        // form typed over the switch it came from is taken.
        if (sw.Vlan_Table[k].Vlan_Name == name && std::to_string(sw.Vlan_Table[k].Vlan_Number) != text::trim_blanks(vlan)) {
            print(device, kCrLf + "Duplicate VLAN name " + name + kCrLf + "Vlan configuration failed (18)" + kCrLf);
            return;
        }
    }
    const auto number = whole_number(vlan);
    // The table holds 16-bit VLAN numbers. Without this test the cast below would turn 70000 into
    // 4464 and change a different VLAN.
    if (!number || *number < INT16_MIN || *number > INT16_MAX) {
        log_type_mismatch(kExecLabel);
        return;
    }
    const auto vlan_number = static_cast<int16_t>(*number);
    // Slot 0 means that the VLAN is not in the table, since its slots start at 1.
    if (const int16_t slot = switch_vlans::Find_Vlan(sw, vlan_number); slot != 0) {
        // A line without a name keeps the name the VLAN has.
        if (!name.empty()) switch_vlans::Add_Vlan(sw, vlan_number, name, switch_vlans::Existing_Vlan::Rename);
    } else {
        std::string made = name;
        if (made.empty()) {
            std::string digits = std::to_string(vlan_number);
            // Pads to four digits: VLAN 20 becomes "VLAN0020". The size test also keeps the
            // subtraction from wrapping below zero.
            if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
            made = "VLAN" + digits;
        }
        if (switch_vlans::Add_Vlan(sw, vlan_number, made, switch_vlans::Existing_Vlan::Rename) ==
            switch_vlans::Vlan_Change::Table_Full) {
            // Returns at once so that the success message below does not replace the refusal.
            execute_cmd::refuse_full_table(device, Switch_Settings::kMaxVlans, "VLANs");
            return;
        }
    }
    print(device, kCrLf + "Vlan " + vlan + " configuration successful" + kCrLf);
}

// VLAN 1 and 1002 to 1005 are built in.
bool vlan_known(const Device_Record& device, const std::string& vlan) {
    // These answer true without an entry in the table, so putting ports into VLAN 1 does not
    // create one.
    if (vlan == "1" || vlan == "1002" || vlan == "1003" || vlan == "1004" || vlan == "1005") return true;
    const Switch_Settings& sw = device.Switch_Settings;
    for (int k = 1; k <= std::clamp<int>(sw.Vlan_Count, 0, Switch_Settings::kMaxVlans); ++k)
        if (std::to_string(sw.Vlan_Table[k].Vlan_Number) == vlan) return true;
    return false;
}

// The ports a port list names, as the switch writes them: "2/1", a range on
// one module "2/1-4", or such entries joined by commas ("2/1-4,1/2"). Empty
// when any entry names a port the switch lacks.
std::vector<int> listed_ports(const Device_Record& device, const std::string& list) {
    std::vector<int> ports;
    const auto index_of = [&](const std::string& name) {
        for (int i = 1; i <= port_count(device); ++i)
            if (device.Interfaces[i].Interface_Name == name) return i;
        // Ports are numbered from 1, which leaves 0 free to mean that no port has this name.
        return 0;
    };
    const std::vector<std::string> entries = comma_entries(list);
    for (const std::string& entry : entries) {
        const std::size_t slash = entry.find('/');
        const std::size_t dash = entry.find('-');
        // Only a dash after the slash makes a range. An entry without a dash, without a slash, or
        // with the dash first is looked up whole as a port name.
        if (dash == std::string::npos || slash == std::string::npos || dash < slash) {
            const int index = index_of(entry);
            if (index == 0) return {};
            ports.push_back(index);
            continue;
        }
        // For "2/1-4" the module part is "2/" and the bounds are 1 and 4, so the loop below looks
        // up "2/1", "2/2", "2/3" and "2/4".
        const std::string module = entry.substr(0, slash + 1);
        const auto first = whole_number(entry.substr(slash + 1, dash - slash - 1));
        const auto last = whole_number(entry.substr(dash + 1));
        // A span wider than the port count must include a port the switch lacks, so it is refused
        // before any lookup.
        if (!first || !last || *first > *last || *last - *first > port_count(device)) return {};
        for (int32_t n = *first; n <= *last; ++n) {
            const int index = index_of(module + std::to_string(n));
            if (index == 0) return {};
            ports.push_back(index);
        }
    }
    return ports;
}

// A VLAN the switch lacks is made first, as "set vlan" alone makes it.
void Set_Cat_Vlan_Ports(Device_Record& device, const std::string& vlan, const std::string& port_word) {
    // The whole list is resolved before anything changes, so one bad entry leaves the VLAN table
    // and every port as they were.
    const std::vector<int> ports = listed_ports(device, text::trim_blanks(port_word));
    if (ports.empty()) {
        print(device, "TYPO there is not port");
        return;
    }
    if (!vlan_known(device, vlan)) Set_Cat_Vlan_Name(device, vlan, "");
    // Asked a second time because making the VLAN can fail, on an unreadable number or a full
    // table. The ports then stay in their present VLANs.
    if (!vlan_known(device, vlan)) return;
    for (const int index : ports) device.Interfaces[index].Vlan = vlan;
}

// The mode is kept as typed when typed whole ("Server" from a saved
// configuration comes back "Server"), else as the keyword.
void Set_Cat_VTP_Mode(Device_Record& device, const std::string& mode, const std::string& typed) {
    const std::string word = text::lcase(mode);
    // Any other word changes nothing and prints nothing.
    if (word != "client" && word != "server" && word != "transparent") return;
    device.Switch_Settings.Vtp_Mode = text::lcase(typed) == word ? typed : word;
    print(device, kCrLf + kCrLf + "VTP domain " + device.Switch_Settings.Vtp_Domain + " modified" + kCrLf);
}

// One VLAN-list word of "set trunk".
void add_trunk_vlans(Device_Record& device, Interface_Record& port, const std::string& port_word,
                     const std::string& vlans) {
    const Switch_Settings& sw = device.Switch_Settings;
    // A switch without a domain name may change the list only in transparent mode. The mode is
    // compared in lower case because it can be stored as typed, for instance "Transparent".
    if (sw.Vtp_Domain.empty() && text::lcase(sw.Vtp_Mode) != "transparent") {
        print(device, kCrLf + "Cannot add/modify VLANs on a VTP server without a domain name." + kCrLf);
        return;
    }
    const std::string adding = kCrLf + "Adding vlans " + vlans + " to allowed list." + kCrLf +
                               "Please use the 'clear trunk' command to remove vlans from allowed list." + kCrLf +
                               "Port(s) " + port_word + " allowed vlans modified to ";
    // A port that allows the full range has nothing to gain, so it is answered without a merge.
    if (port.Trunk_Allowed_Vlans == "1-1005") {
        print(device, adding + "1-1005." + kCrLf);
        return;
    }
    if (vlans == "1-1005") {
        // The full range replaces the list outright. Merging it into "1,5-10" would stretch only
        // the first entry and give "1-1005,5-10", which the test for "1-1005" above would not
        // recognise.
        port.Trunk_Allowed_Vlans = "1-1005";
    } else {
        for (const std::string& entry : comma_entries(vlans)) {
            const std::string merged = Merge_Allowed_Vlans(port.Trunk_Allowed_Vlans, entry);
            if (merged.empty()) {
                log_type_mismatch(kExecLabel);
                // An unreadable entry is logged and passed over; the readable ones before and
                // after it still take effect.
                continue;
            }
            port.Trunk_Allowed_Vlans = merged;
        }
    }
    print(device, adding + port.Trunk_Allowed_Vlans + ".");
}

void Set_Cat_Trunk(Device_Record& device, const Command_Context& context) {
    const std::string port_word = text::trim_blanks(context.Command_Words[3]);
    const int index = Cat_Port_Index(device, port_word);
    if (index == 0) {
        execute_cmd::Cat_Unknown_Command(device, context);
        return;
    }
    Interface_Record& port = device.Interfaces[index];
    // Every word after the port in turn, so the saved "set trunk <port> <mode>
    // [isl] <vlans>" restores mode, encapsulation and list together.
    for (int k = 4; k <= Max_Context_Words && !context.Command_Words[k].empty(); ++k) {
        const std::string& word = context.Command_Words[k];
        if (word == "isl" || word == "dot1q" || word == "dot10" || word == "lane" || word == "negotiate") {
            port.Trunk_Encapsulation = word;
        } else if (word == "off") {
            // The switch's own spelling of a port that does not trunk, as
            // its ports start and as the forwarding tests it.
            port.Trunk_Mode = "Off";
        } else if (word == "on" || word == "auto" || word == "desirable" || word == "nonegotiate" ||
                   word == "nonnegotiate") {
            port.Trunk_Mode = word;
        } else {
            // A word that is neither an encapsulation nor a mode is read as a VLAN list. With "on
            // isl 5-9" after the port, the three words go through three different branches of this
            // loop.
            add_trunk_vlans(device, port, context.Command_Words[3], word);
        }
    }
}

void Set_Cat_Spantree(Device_Record& device, const std::string& key, const std::string& word4,
                      const std::string& word5) {
    if (key == "priority") {
        const auto value = whole_number(word4);
        if (!value) {
            log_type_mismatch(kExecLabel);
            return;
        }
        // The switch's own bridge priority, which its displays and its
        // saved configuration show.
        if (*value < 65536) {
            // The root priority receives the word itself, the bridge priority the number read from
            // it and written back as text.
            device.Stp_Root_Priority = word4;
            device.Stp_Bridge_Priority = std::to_string(*value);
        }
        for (int i = 1; i <= port_count(device); ++i) device.Interfaces[i].Stp_Flag = kFalse;
        return;
    }
    if (key != "portcost" && key != "portpri" && key != "portvlancost" && key != "portvlanpri") return;
    const int index = Cat_Port_Index(device, word4);
    // Port 0 means that no such port was found; the line ends without a change or a message.
    if (index == 0) return;
    Interface_Record& port = device.Interfaces[index];
    const bool cost = key == "portcost" || key == "portvlancost";
    const auto value = whole_number(word5);
    // A cost is kept as a 16-bit number and a priority read as one: a value
    // that is no number or does not fit is refused before anything changes.
    if (!value || *value < INT16_MIN || (!cost && *value > INT16_MAX) ||
        (cost && *value < 65536 && *value > INT16_MAX)) {
        log_type_mismatch(kExecLabel);
        return;
    }
    // The check above has refused costs from 32768 to 65535, so a cost below 65536 fits the cast.
    // A cost of 70000 passes that check but is not stored by either cost line.
    if (key == "portcost" && *value < 65536) port.Stp_Port_Cost = static_cast<int16_t>(*value);
    if (key == "portvlancost" && *value < 65536) device.Stp_Root_Cost = static_cast<int16_t>(*value);
    // A port priority must be below 64; a larger one that still fits 16 bits is not stored and
    // gives no message.
    if (key == "portpri" && *value < 64) port.Stp.STP_Priority = word5;
    if (key == "portvlanpri" && *value < 64) device.Stp_Root_Priority = word5;
    port.Stp_Flag = kFalse;
}

void Set_Cat_Port(Strovan_State& state, Device_Record& device, const Command_Context& context, bool& handled) {
    const std::string& port_word = context.Command_Words[4];
    int index = 0;
    for (int i = 1; i <= port_count(device); ++i)
        if (device.Interfaces[i].Interface_Name == port_word) index = i;
    if (index == 0) {
        // An unknown port is not answered here: the cleared flag travels back through
        // Set_Cat_Command, and the line goes to the router executor.
        handled = false;
        return;
    }
    Interface_Record& port = device.Interfaces[index];
    const std::string key = keyword(context, 3);
    if (key == "disable") {
        port.Shutdown = kTrue;
    } else if (key == "enable") {
        // Only a port that was shut down goes through the link-up steps. Enabling one that is
        // already up must not make spanning tree start over on it.
        if (port.Shutdown == kTrue) {
            // The link comes up at both ends: spanning tree takes it in
            // afresh at each.
            port.Shutdown = kFalse;
            port.Stp_Link_Seen = kFalse;
            // Without a window there is no link to announce, and only the port's own fields
            // change.
            if (frmDocument* window = device.Device_Number >= 1 ? state.Device_Form(device.Device_Number) : nullptr)
                state.network().Link_Came_Up(*window, port.Interface_Name);
        }
    } else if (key == "duplex") {
        const std::string& word = context.Command_Words[5];
        // A word outside this set leaves the duplex as it was, without a message; speed and
        // security below treat theirs the same way.
        if (word == "full" || word == "half" || word == "auto") port.Duplex = word;
    } else if (key == "membership") {
        // The membership named ("static", "dynamic"); the port alone keeps it.
        if (!context.Command_Words[5].empty()) port.Cat_Port_Name = context.Command_Words[5];
    } else if (key == "name") {
        // The name as typed: the saved "set port name" line gives it back.
        port.Cat_Port_Text = context.Typed_Words[5] + " " + context.Typed_Words[6] + " ";
        print(device, kCrLf + "Port " + port.Interface_Name + " name set." + kCrLf);
    } else if (key == "speed") {
        const std::string& word = context.Command_Words[5];
        if (word == "10" || word == "100" || word == "auto") port.Speed = word;
    } else if (key == "security") {
        const std::string& word = context.Command_Words[5];
        if (word == "enable" || word == "disable") port.Cat_Port_Security = word;
    }
}

void Set_Cat_Vtp(Device_Record& device, Strovan_State& state, const Command_Context& context, bool& handled) {
    Switch_Settings& sw = device.Switch_Settings;
    const std::string key = keyword(context, 3);
    const std::string word4 = keyword(context, 4);
    if (key == "domain") {
        // The domain as typed: "CAT5" stays "CAT5" through a save and a replay.
        Set_VTP_Domain(state, context.Typed_Words[4], context.Command_Words[6]);
    } else if (key == "mode") {
        if (!word4.empty()) Set_Cat_VTP_Mode(device, word4, context.Typed_Words[4]);
    } else if (key == "pruning") {
        sw.Vtp_Pruning = word4 == "enable" ? kTrue : kFalse;
    } else if (key == "passwd") {
        // Without a password word the line counts as unhandled and is passed on, and the stored
        // password stays.
        if (context.Command_Words[4].empty()) handled = false;
        else sw.Vtp_Password = context.Typed_Words[4];
    } else if (key == "v2") {
        if (word4 == "enable") sw.Vtp_V2 = kTrue;
        else if (word4 == "disable") sw.Vtp_V2 = kFalse;
    }
}

// The set dispatch; false leaves the line to the router executor.
bool Set_Cat_Command(Strovan_State& state, Command_Context& context) {
    Device_Record& device = state.Current_Device_Record();
    const std::string key = keyword(context, 2);
    const std::string key3 = keyword(context, 3);
    const auto& word = context.Command_Words;
    bool handled = true;
    if (key == "banner" && key3 == "motd") {
        // Takes the line rather than its words, because the banner's text may contain blanks and
        // is bounded by its delimiter.
        Set_Cat_Banner_Motd(device, context.Normalized_Line);
    } else if (key == "system" && key3 == "name") {
        // The name as typed, so the prompt and the saved form keep its case.
        device.Hostname = context.Typed_Words[4];
    } else if (key == "prompt") {
        // The prompt is the system name and the level's suffix: the saved
        // "set prompt <name>>" names the system as "set system name" does.
        std::string name = context.Typed_Words[3];
        // One closing ">" is taken off, so "Core>" names the system "Core".
        if (!name.empty() && name.back() == '>') name.pop_back();
        // A prompt of the suffix alone names nothing: the system keeps its name.
        if (!name.empty()) device.Hostname = name;
    } else if (key == "password") {
        // Only the follow-up is named here; no password is read from this line.
        device.Console_State = "Switch-Password";
    } else if (key == "enablepass") {
        device.Console_State = "Switch-Enable-Password";
    } else if (key == "port") {
        Set_Cat_Port(state, device, context, handled);
    } else if (key == "interface" && word[3] == "sc0") {
        Set_Cat_Switch_IP_Address(device, word[4], word[5]);
    } else if (key == "interface" && word[3] == "sl0") {
        Set_Cat_Slip_Address(device, word[4], word[5]);
    } else if (key == "spantree") {
        Set_Cat_Spantree(device, key3, word[4], word[5]);
    } else if (key == "trunk") {
        Set_Cat_Trunk(device, context);
    } else if (key == "vlan" && (word[4] == "name" || word[4].empty())) {
        // The name as typed: a saved "VLAN0020" comes back with its capitals.
        Set_Cat_Vlan_Name(device, text::trim_blanks(word[3]), context.Typed_Words[5]);
    } else if (key == "vlan") {
        // A fourth word of "name", or none at all, was caught by the branch above, so here it is a
        // port list, as in "set vlan 20 2/1-4".
        Set_Cat_Vlan_Ports(device, word[3], word[4]);
    } else if (key == "vtp") {
        Set_Cat_Vtp(device, state, context, handled);
    } else {
        handled = false;
    }
    return handled;
}

// ---- Clear -------------------------------------------------------------------------------

void Clear_Cat_Trunk(Device_Record& device, const Command_Context& context) {
    const std::string& port_word = context.Command_Words[3];
    const int index = Cat_Port_Index(device, port_word);
    if (index == 0) {
        execute_cmd::Cat_Unknown_Command(device, context);
        return;
    }
    Interface_Record& port = device.Interfaces[index];
    const std::string vlans = text::trim_blanks(context.Command_Words[4]);
    // Clearing the full range leaves VLAN 1 allowed. A list already down to "1" takes the same
    // path, whatever VLANs the line names.
    if (vlans == "1-1005" || port.Trunk_Allowed_Vlans == "1") {
        port.Trunk_Allowed_Vlans = "1";
        print(device, kCrLf + "Removing Vlan(s) 2-1005 from allowed list." + kCrLf + "Port " + port.Interface_Name +
                          " allowed vlans modified to 1." + kCrLf);
        return;
    }
    // Taking "10-20" out of "1-1005" leaves "1-9,21-1005". Without a VLAN word there are no
    // entries, and the list is reported unchanged.
    for (const std::string& entry : comma_entries(vlans)) {
        const auto range = vlan_range(entry);
        const std::string left = range ? Remove_Allowed_Vlans(port.Trunk_Allowed_Vlans, range->first, range->second)
                                       : std::string();
        // An unreadable range and an unreadable stored list both arrive here as empty text, so one
        // test covers them and the port keeps its list.
        if (left.empty()) {
            log_type_mismatch("clear cat trunk");
            continue;
        }
        port.Trunk_Allowed_Vlans = left;
    }
    print(device, kCrLf + "removing vlans " + vlans + " to allowed list." + kCrLf +
                      "Please use the 'clear trunk' command to remove vlans from allowed list." + kCrLf + "Port(s) " +
                      port_word + " allowed vlans modified to " + port.Trunk_Allowed_Vlans + ".");
}

// Must stay below kCrLf: constants of one source file are initialised in the order they are
// defined, and this one is built from it.
const std::string kVtpHelp = kCrLf + "Show vtp commands:" + kCrLf + std::string(77, '-') + kCrLf +
                             "show vtp domain           Show VTP domain information" + kCrLf +
                             "show vtp help             Show this message" + kCrLf +
                             "show vtp statistics       Show VTP statistics" + kCrLf;

}  // namespace

std::string Merge_Allowed_Vlans(const std::string& list, const std::string& entry) {
    const auto range = vlan_range(entry);
    // Empty text is the failure sign; the other returns here give text, so the caller can test for
    // it.
    if (!range) return {};
    const auto [low, high] = *range;
    std::vector<std::string> entries = comma_entries(list);
    for (std::string& item : entries) {
        const auto held = vlan_range(item);
        if (!held) continue;
        const bool has_low = held->first <= low && low <= held->second;
        const bool has_high = held->first <= high && high <= held->second;
        if (!has_low && !has_high) continue;
        // One held entry already covers the whole range, so the list goes back as it was.
        if (has_low && has_high) return list;
        // The entry that holds one end is stretched to the other: "1,10-20" with "15-30" becomes
        // "1,10-30", and with "5-12" it becomes "1,5-20". The first entry touched decides, and the
        // function returns right after rebuilding the text.
        item = has_high ? range_text(low, held->second) : range_text(held->first, high);
        std::string out;
        for (const std::string& e : entries) out += (out.empty() ? "" : ",") + e;
        return out;
    }
    // No held entry contains either end. An empty list or a bare "1" becomes "1," and the new
    // entry; from three characters on the entry is appended, so "1,5" with "9" gives "1,5,9".
    return list.size() < 3 ? "1," + entry : list + "," + entry;
}

std::string Remove_Allowed_Vlans(const std::string& list, int low, int high) {
    // "30-20" is treated as 20 to 30; the overlap tests below need the bounds in order.
    if (low > high) std::swap(low, high);
    std::vector<std::pair<int, int>> kept;
    for (const std::string& item : comma_entries(list)) {
        const auto held = vlan_range(item);
        // One unreadable entry fails the whole removal, so the caller keeps its list rather than a
        // partly rebuilt one.
        if (!held) return {};
        const auto [a, b] = *held;
        if (b < low || a > high) {
            kept.emplace_back(a, b);
            continue;
        }
        // Both tests can hold for one entry, which then splits in two: taking 12-15 out of 10-20
        // keeps 10-11 and 16-20.
        if (a < low) kept.emplace_back(a, low - 1);
        if (b > high) kept.emplace_back(high + 1, b);
    }
    // The list falls back to VLAN 1 when nothing is left, because empty text would tell the caller
    // that the removal had failed.
    if (kept.empty()) return "1";
    // Sorted because merging appends new entries at the end, so the stored list need not be in
    // ascending order.
    std::sort(kept.begin(), kept.end());
    std::string out;
    for (const auto& [a, b] : kept) out += (out.empty() ? "" : ",") + range_text(a, b);
    return out;
}

void Clear_Cat_Config(Device_Record& device) {
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        port.Description.clear();
        port.Duplex = "auto";
        port.Cat_Port_Text.clear();
        port.Cat_Port_Security.clear();
        port.Speed.clear();
        port.Shutdown = kFalse;
        port.Stp.STP_Cost = 0;
        port.Stp_Port_Cost = 0;
        port.Stp.STP_Priority.clear();
        port.Stp.STP_Root_ID.clear();
        port.Stp.STP_Root_Priority.clear();
        port.Stp_Flag = kFalse;
        port.Trunk_Mode = "auto";
        port.Trunk_Allowed_Vlans = "1-1005";
        // VLAN 1 is built in, so the ports stay in a known VLAN although the VLAN table is emptied
        // below.
        port.Vlan = "1";
        port.Cat_Port_Name = "1";
    }
    device.Banner_Motd.clear();
    device.Console_Password.clear();
    device.Enable_Password.clear();
    device.Enable_Secret.clear();
    device.Vty_Password.clear();
    device.Cdp_Neighbor_Count = 0;
    device.Hostname = "Console";
    device.Pc_Ip_Config.Ip_Address.clear();
    device.Pc_Ip_Config.Subnet_Mask.clear();
    device.Pc_Ip_Config.Default_Gateway.clear();
    device.Stp_Bridge_Priority.clear();
    Switch_Settings& sw = device.Switch_Settings;
    for (std::string* field : {&sw.Default_Gateway, &sw.Domain_Name, &sw.Management_Address, &sw.Name_Server_1,
                               &sw.Name_Server_2, &sw.Sl0_Address, &sw.Sl0_Destination, &sw.Management_Netmask,
                               &sw.Sc0_Vlan, &sw.Vtp_Domain, &sw.Vtp_Password})
        field->clear();
    sw.Management_Vlan = 1;
    sw.Vtp_Mode = "server";
    // The count alone empties the table; the old entries stay in their slots, but the loops here
    // stop at the count.
    sw.Vlan_Count = 0;
    sw.Vtp_Pruning = kFalse;
}

void Show_Cat_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("show cat cmd");
    Device_Record& device = state.Current_Device_Record();
    // Raised, with the text emptied, before the keyword is looked at: an unlisted keyword then
    // answers with nothing instead of an earlier command's text.
    device.Output_Ready = kTrue;
    device.Output_Text.clear();
    const std::string key = keyword(context, 2);
    const std::string key3 = keyword(context, 3);
    const std::string& word3 = context.Command_Words[3];
    std::string& out = device.Output_Text;
    if (key == "config") {
        // Below the enable level the answer stays empty. The comparison relies on the mode numbers
        // rising with the level.
        if (device.Cli_Mode >= global::Mode_Switch_Enable) out = Show_Cat_Config(device);
    } else if (key == "flash") {
        // No flash listing is kept; the answer is empty rather than what
        // another command left for its follow-up.
    } else if (key == "interface") {
        out = Show_Cat_Interface(device);
    } else if (key == "port") {
        out = word3.empty() ? Show_Cat_Port(device) : Show_Cat_Port_Number(device, word3);
    } else if (key == "spantree") {
        // The words "portstate", "statistics" and "uplinkfast" are known but give an empty answer;
        // a third word not listed here is passed on as a port.
        if (word3.empty()) out = Show_Cat_Spantree(device);
        else if (key3 == "backbonefast") out = kCrLf + "Backbonefast is not enabled.";
        else if (key3 == "blockedports") out = Show_Cat_Spantree_Blockedports(device);
        else if (key3 == "portvlancost") out = Show_Cat_Spantree_Portvlancost(device, context.Command_Words[4]);
        else if (key3 == "summary") out = Show_Cat_Spantree_Summary(device);
        else if (key3 != "portstate" && key3 != "statistics" && key3 != "uplinkfast")
            out = Show_Cat_Spantree_Ports(device, word3);
    } else if (key == "trunk") {
        out = word3.empty() ? Show_Cat_Trunks(device) : Show_Cat_Trunk(device, word3);
    } else if (key == "version") {
        out = Show_Cat_Version(device, state.Tick_Count);
    } else if (key == "vlan") {
        out = Show_Cat_Vlan(device);
    } else if (key == "vtp") {
        if (word3.empty() || key3 == "help") out = kVtpHelp;
        else if (key3 == "domain") out = Show_Cat_VTP_Domain(device);
    }
}

bool Execute_Big_Switch_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure(kExecLabel);
    Device_Record& device = state.Current_Device_Record();
    const std::string command = keyword(context, 1);
    if (command == "clear") {
        if (keyword(context, 2) == "trunk") Clear_Cat_Trunk(device, context);
        else if (keyword(context, 2) == "config" && keyword(context, 3) == "all") Clear_Cat_Config(device);
        // A clear line counts as handled whatever its second word is, so it does not reach the
        // router executor.
        return true;
    }
    if (command == "enable") {
        Prompt_Cat_Enable_Password(device);
        return true;
    }
    if (command == "exit" || command == "quit") {
        Show_Cat_Console_Banner(device);
        return true;
    }
    if (command == "disable") {
        // Only the enable level can be left this way; at other levels the line is answered as an
        // unknown command.
        if (device.Cli_Mode == global::Mode_Switch_Enable) execute_cmd::Set_Mode(device, global::Mode_Switch_User);
        else execute_cmd::Cat_Unknown_Command(device, context);
        return true;
    }
    // The set dispatch decides for itself whether the line was handled; the other commands listed
    // here always count as handled.
    if (command == "set") return Set_Cat_Command(state, context);
    if (command == "show") {
        Show_Cat_Command(state, context);
        return true;
    }
    return false;
}

}  // namespace Cat_Commands
