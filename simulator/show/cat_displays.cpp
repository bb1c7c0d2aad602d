/*
 * Builds, as plain text with CR LF line ends, the displays of a switch driven by "set" commands,
 * and the command lines that save its configuration. Each public builder reads a const device
 * record and returns a string, so the only inputs are the record and, for some, a typed port word
 * or an uptime. Helpers at the top bound the port and VLAN counts, shape columns and turn a port's
 * record into its state, VLAN and trunk words, which keeps the displays in agreement with each
 * other. Per-port displays first turn the port word into an index with Cat_Port_Index, where 0
 * means no such port. Spanning tree stages and forwarding are asked from the device code rather
 * than worked out here.
 */
#include "simulator/show/cat_displays.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "simulator/devices/device_record.h"
#include "simulator/devices/stp_stage.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/show/show_displays.h"

namespace Cat_Commands {

namespace {

const std::string kCrLf = "\r\n";

// The value filled up with blanks to the width, or cut to it.
// The Security column: "set port security" enabled it or not.
std::string security_word(const Interface_Record& port) {
    // Any word other than "enable", the empty one included, counts as disabled. The blank after
    // "enabled" makes both words eight characters, so the columns after them line up.
    return port.Cat_Port_Security == "enable" ? "enabled " : "disabled";
}

// The port's interface index: 3 and 4 for the supervisor's ports, 10 on
// for module 2's.
int if_index(int k) { return k <= 2 ? k + 2 : k + 7; }

// Example: "2/1" at width 5 becomes "2/1  ", and a text longer than the width loses its tail.
// Cutting is what keeps a long port name or domain from pushing the later columns to the right.
std::string column(const std::string& value, std::size_t width) {
    std::string out = value.substr(0, std::min(value.size(), width));
    out.resize(width, ' ');
    return out;
}

// Each line followed by CR LF.
std::string lines(std::initializer_list<std::string> items) {
    // An empty item gives a bare CR LF, which is how the displays write their blank lines. The
    // last item gets its line break too, so a display that must end without one appends its final
    // line itself.
    std::string out;
    for (const std::string& item : items) out += item + kCrLf;
    return out;
}

// The same for lists built at run time, where the number of rows depends on the record.
std::string lines(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += item + kCrLf;
    return out;
}

// The number of ports that loops may visit, as indexes 1 to the result. The stored count is held
// between 0 and the last index of the interface table, so a negative count gives no rows and one
// that is too large can't read past the table.
int port_count(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// The same bound for the VLAN table, whose entries also start at 1. The displays treat VLAN 1 and
// the 1002-1005 defaults as extra to this table and write their rows as fixed text.
int vlan_count(const Device_Record& device) {
    return std::clamp<int>(device.Switch_Settings.Vlan_Count, 0, Switch_Settings::kMaxVlans);
}

// Only the exact value kTrue picks the "on" word; every other value of the flag picks the "off"
// word.
std::string flag_word(int16_t flag, const char* on, const char* off) { return flag == kTrue ? on : off; }

// The configured VLAN lines, shared by the saved and the shown configuration.
void add_vlan_lines(const Device_Record& device, std::vector<std::string>& out) {
    // The lines follow the order of the table, not the order of the VLAN numbers.
    for (int k = 1; k <= vlan_count(device); ++k) {
        const Vlan_Entry& entry = device.Switch_Settings.Vlan_Table[k];
        std::string said = std::to_string(entry.Vlan_Number);
        // The SAID is a "1" followed by the VLAN number filled with zeros to five digits: VLAN 10
        // becomes "00010" and is written as "said 100010".
        if (said.size() < 5) said.insert(0, 5 - said.size(), '0');
        out.push_back("set vlan " + std::to_string(entry.Vlan_Number) + " name " + entry.Vlan_Name +
                      " type ethernet mtu 1500 said 1" + said + " state active");
    }
}

// Takes the mode from the port but writes a fixed VLAN list. That list is what the "clear trunk
// 1/1  2-1000" line just before it in the configuration leaves of 1-1005. Interface 1 must exist,
// which Show_Cat_Config checks before it calls.
std::string trunk_1_1_line(const Device_Record& device) {
    return "set trunk 1/1  " + device.Interfaces[1].Trunk_Mode + " isl 1,1001-1005";
}

// Unlike the line for 1/1, this one prints the port's own allowed list. Interface 2 must exist,
// under the same check in the caller.
std::string trunk_1_2_line(const Device_Record& device) {
    const Interface_Record& port = device.Interfaces[2];
    return "set trunk 1/2  " + port.Trunk_Mode + " isl " + port.Trunk_Allowed_Vlans;
}

// The VLANs 1-1005 that the allowed list leaves out, as "a-b" entries
// joined by commas; empty when an entry is no number or range.
std::string vlans_left_out(const std::string& allowed) {
    // One mark per VLAN number. Index 0 stays unused, so a VLAN number serves directly as the
    // index. The list is read into marks first and the gaps are collected afterwards, so its
    // entries may overlap or come in any order.
    std::vector<bool> held(1006, false);
    std::size_t start = 0;
    // The "<=" gives an empty list, or one that ends in a comma, one more pass with an empty
    // entry. The check below then refuses that entry.
    while (start <= allowed.size()) {
        const std::size_t comma = allowed.find(',', start);
        const std::string entry = allowed.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = entry.find('-');
        const std::string low_text = entry.substr(0, dash);
        const std::string high_text = dash == std::string::npos ? entry : entry.substr(dash + 1);
        // Digits alone and at most four of them, so std::stoi below can neither throw nor
        // overflow. "1-2-3" is refused as well, because the part after the first dash still holds
        // a dash.
        if (low_text.empty() || high_text.empty() || low_text.find_first_not_of("0123456789") != std::string::npos ||
            high_text.find_first_not_of("0123456789") != std::string::npos || low_text.size() > 4 ||
            high_text.size() > 4)
            return {};
        const int low = std::stoi(low_text);
        const int high = std::stoi(high_text);
        // Clamping to 1-1005 keeps the index inside the marks: "1000-4094" marks 1000 to 1005. A
        // reversed range such as "20-10" marks nothing.
        for (int v = std::max(low, 1); v <= std::min(high, 1005); ++v) held[static_cast<std::size_t>(v)] = true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Collects each run of unmarked VLANs as one entry. For "1,10-20" the runs are 2 to 9 and 21
    // to 1005, so the result is "2-9,21-1005".
    std::string out;
    for (int v = 1; v <= 1005; ++v) {
        if (held[static_cast<std::size_t>(v)]) continue;
        int last = v;
        while (last < 1005 && !held[static_cast<std::size_t>(last + 1)]) ++last;
        out += (out.empty() ? "" : ",") + (last == v ? std::to_string(v) : std::to_string(v) + "-" + std::to_string(last));
        // Jumps to the end of the run just written; the loop's own step then moves past it.
        v = last;
    }
    // Also empty when the list covers all of 1-1005. Callers therefore can't tell a full list from
    // an unreadable one, and treat an empty result as "nothing to clear".
    return out;
}

// Whether "clear trunk <port> 2-1005" and then "set trunk" with the list
// rebuild the list: the switch adds VLANs only with a VTP domain or in
// transparent mode, and adds them to VLAN 1, which the clearing leaves.
bool list_rebuilt_by_adding(const Switch_Settings& sw, const std::string& allowed) {
    if (sw.Vtp_Domain.empty() && text::lcase(sw.Vtp_Mode) != "transparent") return false;
    // Looking from position 0 with rfind tests the start of the text and nothing more. The comma
    // or dash is part of the test, so "1,5" and "1-20" pass while "10-20", which doesn't hold VLAN
    // 1, fails.
    return allowed == "1" || allowed.rfind("1,", 0) == 0 || allowed.rfind("1-", 0) == 0;
}

// The trunk entries of the ports after the supervisor module.
void add_module_trunk_lines(const Device_Record& device, std::vector<std::string>& out) {
    const Switch_Settings& sw = device.Switch_Settings;
    // Starts at 3 because interfaces 1 and 2 are the supervisor's ports, which have their own two
    // line builders.
    for (int i = 3; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Trunk_Allowed_Vlans == "1-1005") {
            // The port's own trunk state: a fixed word would come back as
            // that state, whatever the port had.
            out.push_back("set trunk " + port.Interface_Name + "  " + port.Trunk_Mode + " isl 1-1005");
            continue;
        }
        const std::string left_out = vlans_left_out(port.Trunk_Allowed_Vlans);
        // Clear first and set second: "set trunk" adds to what the port already allows, so the
        // extra VLANs have to be gone before the list is added. With a VTP domain, "1,10-20" on
        // 2/1 gives "clear trunk 2/1 2-1005" and then a "set trunk" with the list. An unreadable
        // list also comes this way, since there is nothing known to clear and its text can only be
        // passed on as it is.
        if (list_rebuilt_by_adding(sw, port.Trunk_Allowed_Vlans) || left_out.empty()) {
            out.push_back("clear trunk " + port.Interface_Name + " 2-1005");
            out.push_back("set trunk " + port.Interface_Name + "  " + port.Trunk_Mode + "      " +
                          port.Trunk_Allowed_Vlans);
        } else {
            // Clearing what the list leaves out needs no domain.
            out.push_back("clear trunk " + port.Interface_Name + " " + left_out);
            out.push_back("set trunk " + port.Interface_Name + "  " + port.Trunk_Mode);
        }
    }
}

// "set vlan <n> <port>" for each port in a configured VLAN other than 1,
// after the VLAN lines that create the VLANs.
// The bridge priority; a switch that never had one set has the default.
std::string bridge_priority(const Device_Record& device) {
    // Works on text, so the default has to stay spelled exactly "32768": Build_Cat_Config_Commands
    // compares against that word to decide whether a priority line is needed.
    return device.Stp_Bridge_Priority.empty() ? std::string("32768") : device.Stp_Bridge_Priority;
}

// Writes one "set vlan" line for each port whose VLAN is in the table. The lines refer to VLANs
// that have to exist by then, so the caller adds this block after add_vlan_lines.
void add_vlan_port_lines(const Device_Record& device, std::vector<std::string>& out) {
    const Switch_Settings& sw = device.Switch_Settings;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        for (int k = 1; k <= vlan_count(device); ++k) {
            // Compared as text, so the port's VLAN must be written as a plain decimal number to
            // match. A port whose VLAN isn't in the table gets no line.
            if (port.Vlan != std::to_string(sw.Vlan_Table[k].Vlan_Number)) continue;
            out.push_back("set vlan " + port.Vlan + " " + port.Interface_Name);
            // Ends the search at the first match, so a VLAN number that is in the table twice
            // still gives the port a single line.
            break;
        }
    }
}

// The saved lines of one port: only what differs from a new port, each in
// the command that sets it. "set trunk" can only add VLANs to an allowed
// list, so the VLANs a list leaves out are cleared instead.
void add_saved_port_lines(const Interface_Record& port, std::vector<std::string>& out) {
    const std::string& name = port.Interface_Name;
    // Works from a new port, whose list is the full 1-1005, and takes away what this port doesn't
    // allow: "1,10" on 2/1 gives "clear trunk 2/1 2-9,11-1005". A list that can't be read gives no
    // line.
    if (port.Trunk_Allowed_Vlans != "1-1005") {
        const std::string left_out = vlans_left_out(port.Trunk_Allowed_Vlans);
        if (!left_out.empty()) out.push_back("clear trunk " + name + " " + left_out);
    }
    // A new port negotiates in "auto", which needs no line; "Off" is saved
    // as the "off" that sets it. Mode and type go on one line.
    std::string trunk;
    // Each part is optional and brings its own leading blank, so the line is right with one or
    // both. Mode "Desirable" with isl gives " desirable isl", mode "Auto" with isl gives " isl",
    // and "auto" with no encapsulation set leaves the text empty, so no line is written.
    if (!port.Trunk_Mode.empty() && text::lcase(port.Trunk_Mode) != "auto") trunk += " " + text::lcase(port.Trunk_Mode);
    if (!port.Trunk_Encapsulation.empty()) trunk += " " + port.Trunk_Encapsulation;
    if (!trunk.empty()) out.push_back("set trunk " + name + trunk);
    // Only the user's own disabling is saved. A port that is down for want of a cable gets no
    // line, since that is no setting.
    if (Shut_Down_By_Command(port)) out.push_back("set port disable " + name);
    if (!port.Duplex.empty()) out.push_back("set port duplex " + name + " " + port.Duplex);
    if (!port.Speed.empty()) out.push_back("set port speed " + name + " " + port.Speed);
    if (!port.Cat_Port_Security.empty()) out.push_back("set port security " + name + " " + port.Cat_Port_Security);
    // Going by its use here, Cat_Port_Name holds the membership word, while the name the user gave
    // the port is in Cat_Port_Text. Any other word, or none, writes no membership line.
    if (port.Cat_Port_Name == "static" || port.Cat_Port_Name == "dynamic")
        out.push_back("set port membership " + name + " " + port.Cat_Port_Name);
    // Trimmed before the test, so a name made of blanks writes no line.
    if (const std::string text = text::trim_blanks(port.Cat_Port_Text); !text.empty())
        out.push_back("set port name " + name + " " + text);
    // A cost of 0 stands for "not set", here and in the spanning tree displays, so no line is
    // written for it.
    if (port.Stp_Port_Cost != 0) out.push_back("set spantree portcost " + name + " " + std::to_string(port.Stp_Port_Cost));
    // An empty priority and "32" both count as the default. Only a value the user changed needs a
    // line.
    if (!port.Stp.STP_Priority.empty() && port.Stp.STP_Priority != "32")
        out.push_back("set spantree portpri " + name + " " + port.Stp.STP_Priority);
}

// A port that trunks now (set to, or negotiated with its link's far end),
// cabled and not disabled: what forwarding treats as a trunk.
bool trunking(const Interface_Record& port) {
    // All three conditions must hold, so a port set to trunk but unplugged or disabled shows as
    // not trunking. Four displays rely on this one test, which is why the "trunk" word in "show
    // port" and the rows of "show trunk" agree.
    return Stp_Port_Is_Trunk(port) && port.Cable_Connected == kTrue && !Shut_Down_By_Command(port);
}

// The port's VLAN as its displays show it: the access VLAN, 1 when none.
std::string native_vlan(const Interface_Record& port) {
    // The number is read and written again, so the shown VLAN is a plain whole number even if the
    // record's text is formatted differently. Text that isn't numeric shows as 1.
    return text::is_numeric(port.Vlan) ? std::to_string(static_cast<long>(text::val(port.Vlan))) : "1";
}

// A port's state in VLAN 1's tree (an access port's in its own VLAN's): the
// user's "set port disable" first, then the cable, then the port's part in
// the tree, which spanning tree alone keeps.
std::string port_state(const Device_Record& device, int index) {
    const Interface_Record& port = device.Interfaces[index];
    // The order of the tests decides what is shown: a port that is both disabled and unplugged
    // reads "disabled". Both fixed words are filled to 17 characters, the same width as the stage
    // words below.
    if (Shut_Down_By_Command(port)) return "disabled         ";
    if (port.Cable_Connected != kTrue) return "not-connected    ";
    std::string word = text::lcase(stp_stage_word(Stp_Stage_Shown(device, index)));
    // Gives words of different length, such as "blocking" and "forwarding", the same 17 columns,
    // because the callers put the cost straight after this text.
    word.resize(17, ' ');
    return word;
}

std::string spantree_port(const Interface_Record& port) {
    // The filler makes " 2/1 " and " 2/10" equally wide, so the VLAN column starts at the same
    // place for ports 1 to 9 and 10 to 12.
    return " " + port.Interface_Name + (port.Interface_Name.size() < 4 ? " " : "");
}

std::string cost_text(const Interface_Record& port) {
    // A stored cost of 0 means none was set, and 100 is shown in its place.
    return port.Stp_Port_Cost != 0 ? std::to_string(port.Stp_Port_Cost) : "100";
}

// Shared by the display of the whole tree and the one for a single port. The row widths in both
// are laid out for this heading, so a change here has to be followed in spantree_port, port_state
// and the row texts.
const std::string kSpantreeHeading = "Port      Vlan  Port-State     Cost   Priority  Fast-Start  Group-Method";
const std::string kSpantreeRule = "--------- ----  -------------  -----  --------  ----------  ------------";

// A VLAN number as the VLAN display writes it before its name or type.
std::string vlan_number_column(int16_t number) {
    // Fills numbers below 1000 to three places and adds two blanks: 5, 42 and 100 all take five
    // characters, so the name or type after them starts in one column.
    std::string out = std::to_string(number);
    if (number < 10) out += " ";
    if (number < 100) out += " ";
    return out + "  ";
}

}  // namespace

// Finds a port by its exact name, with no trimming and no change of case, and returns its index
// from 1. Since 0 is never a valid port, callers use it to choose their answer for an unknown
// port. If two ports had the same name, the first would be taken.
int Cat_Port_Index(const Device_Record& device, const std::string& port_word) {
    for (int i = 1; i <= port_count(device); ++i)
        if (device.Interfaces[i].Interface_Name == port_word) return i;
    return 0;
}

std::string Show_Cat_Version(const Device_Record& device, int32_t seconds) {
    // The minutes part of the uptime words is given as a plain count.
    std::string uptime = Various_Functions::Return_Uptime_Text(seconds, 1);
    // Everything up to and including the last ", " is kept, and the minutes after it are replaced
    // by a count made here. This relies on the uptime text ending in a minutes part set off by ",
    // ".
    const std::size_t last_comma = uptime.rfind(", ");
    // Example: 12300 seconds are 3 hours and 25 minutes. The remainder after whole hours is 1500,
    // and 1500 / 60 gives "25 minute(s)". Negative seconds count as 0.
    uptime = uptime.substr(0, last_comma + 2) + std::to_string((std::max<int32_t>(seconds, 0) % 3600) / 60) +
             " minute(s)";
    // Apart from the model in the first line and the uptime in the last, this is fixed text that
    // doesn't follow the record, the module and port counts included.
    return lines({"", "WS-C" + device.Model + " Tesselt Operating Simulation Software (TOSS), Version 5.0",
                  "A simulated switch for training; its versions and serial numbers are illustrative.", "",
                  "Simulated System Bootstrap Version: 2.1", "", "Simulated Hardware Version: 1.8  Model: WS-C5002",
                  "", "Mod Port Model      Serial #  Versions",
                  "--- ---- ---------- --------- ----------------------------------------",
                  "1   2    WS-X5009   002678785 Hw : 1.8", "                              Fw : 2.1",
                  "                              Fw1: 2.1", "                              Sw : 4.5(5)",
                  "2   12   WS-X5213A  007403981 Hw : 2.1", "                              Fw : 3.1(1)",
                  "                              Sw : 4.5(5)", "",
                  "   Sim-DRAM                Sim-FLASH               Sim-NVRAM",
                  "Module Total   Used    Free    Total   Used    Free    Total Used  Free",
                  "------ ------- ------- ------- ------- ------- ------- ----- ----- -----",
                  "1       20480K  10036K  10444K   4096K   3584K    512K  256K  107K  149K", "",
                  "Uptime is " + uptime});
}

std::string Show_Cat_Interface(const Device_Record& device) {
    const Switch_Settings& sw = device.Switch_Settings;
    // The VLAN shown for sc0 is the one of the first port. Without ports the field stays empty, so
    // the table isn't read at an index it doesn't have.
    const std::string vlan = device.Interfaces.last() >= 1 ? device.Interfaces[1].Vlan : std::string();
    // The first four lines end in CR LF, while the address line is added after them without a line
    // break, so the display ends at the broadcast address.
    return lines({"", "sl0: flags=51<UP,POINTOPOINT,RUNNING>", "        slip 0.0.0.0 dest 0.0.0.0",
                  "sc0: flags=63<UP,BROADCAST,RUNNING>"}) +
           "        vlan " + vlan + " inet " + sw.Management_Address + " netmask " + sw.Management_Netmask +
           " broadcast " + sw.Broadcast_Address;
}

std::string Show_Cat_VTP_Domain(const Device_Record& device) {
    const Switch_Settings& sw = device.Switch_Settings;
    const std::string mode = sw.Vtp_Mode.empty() ? "Server      -" : sw.Vtp_Mode + "            -";
    // The VLAN count adds five to the table's entries, for VLAN 1 and the defaults 1002 to 1005,
    // which "show vlan" also lists as fixed rows: three configured VLANs show as 8. The domain is
    // cut to 14 characters and the mode to 13, which holds the later columns in place.
    return lines({"", "Domain Name                      Domain Index VTP Version Local Mode  Password",
                  "-------------------------------- ------------ ----------- ----------- ----------",
                  column(sw.Vtp_Domain, 14) + "                   1            2           " + column(mode, 13), "",
                  "Vlan-count Max-vlan-storage Config Revision Notifications",
                  "---------- ---------------- --------------- -------------",
                  column(std::to_string(vlan_count(device) + 5), 11) + "1023             " +
                      column(std::to_string(sw.Vtp_Revision), 16) + "disabled",
                  "",
                  "Last Updater    V2 Mode  Pruning  PruneEligible on Vlans",
                  "--------------- -------- -------- -------------------------",
                  "0.0.0.0         " + flag_word(sw.Vtp_V2, "enabled  ", "disabled ") +
                      flag_word(sw.Vtp_Pruning, "enabled  2-1000", "disabled 2-1000")});
}

std::string Show_Cat_Vlan(const Device_Record& device) {
    const Switch_Settings& sw = device.Switch_Settings;
    const int vlans = vlan_count(device);
    const int ports = port_count(device);
    // A line break and 48 blanks, which brings the next ports under the Mod/Ports column. It ends
    // in a blank, and the code for the Ethernet module looks for that blank to see whether it is
    // at the start of a line.
    const std::string continuation = kCrLf + std::string(48, ' ');
    // Index 0 is VLAN 1, index i the table's entry i.
    std::vector<std::string> numbers{"1"};
    for (int i = 1; i <= vlans; ++i) numbers.push_back(std::to_string(sw.Vlan_Table[i].Vlan_Number));
    // Runs in step with numbers: texts[v] gathers the ports of the VLAN in numbers[v]. The port
    // texts are complete before any row is written, and the rows below then pick them up by the
    // same index.
    std::vector<std::string> texts(numbers.size());
    // Gives an empty VLAN past the last port, so a caller can't read outside the table.
    const auto vlan_of = [&](int i) { return i <= ports ? device.Interfaces[i].Vlan : std::string(); };

    // The supervisor module.
    if (ports >= 2) {
        const std::string first = vlan_of(1);
        const std::string second = vlan_of(2);
        // Adds the port to the first row with its VLAN number and stops there, so a number that is
        // in the table twice doesn't list the port twice. A port whose VLAN has no row is left out
        // of the display.
        const auto add_to_first_match = [&](const std::string& vlan, const std::string& part) {
            for (std::size_t v = 0; v < numbers.size(); ++v) {
                if (numbers[v] == vlan) {
                    texts[v] += part + continuation;
                    return;
                }
            }
        };
        // Two supervisor ports in the same VLAN are written together as "1/1-2"; otherwise each
        // goes to the row of its own VLAN.
        if (first == second) {
            if (first == "1") {
                texts[0] += "1/1-2" + continuation;
            } else {
                for (std::size_t v = 1; v < numbers.size(); ++v)
                    if (text::is_numeric(first) && text::val(first) == text::val(numbers[v]))
                        texts[v] += "1/1-2" + continuation;
            }
        } else {
            add_to_first_match(first, "1/1");
            add_to_first_match(second, "1/2");
        }
    }

    // The Ethernet module: runs of consecutive ports.
    for (std::size_t v = 0; v < numbers.size(); ++v) {
        // A reference, not a copy: the module's ports are added after whatever the supervisor
        // ports have already put in this VLAN's text.
        std::string& out = texts[v];
        int run_start = 0;
        // Goes one past the last port on purpose. That extra step is never a member, so a run that
        // reaches the last port is closed and written like any other.
        for (int i = 3; i <= ports + 1; ++i) {
            const bool member = i <= ports && vlan_of(i) == numbers[v];
            if (member) {
                // 0 means no run is open, which works because ports start at 3 here. Later members
                // of the run leave the start as it is.
                if (run_start == 0) run_start = i;
                continue;
            }
            if (run_start == 0) continue;
            // Interface 3 is port 2/1, so 2 is taken off the index. The run ended one before i,
            // hence the further 1 for its end. With interfaces 3 to 5 and 7 in a VLAN, the step at
            // 6 writes "2/1-3" and the step at 8 writes ", 2/5", which gives "2/1-3, 2/5".
            const int a = run_start - 2;
            const int b = i - 1 - 2;
            // No comma at the start of the text, nor after the blanks of a continuation line; one
            // is needed just where another run stands before this one.
            const bool separate = !out.empty() && out.back() != ' ';
            if (a == b) {
                if (separate) out += ", ";
                out += "2/" + std::to_string(a);
            } else {
                if (separate) out += ",";
                out += "2/" + std::to_string(a) + "-" + std::to_string(b);
            }
            run_start = 0;
        }
    }

    std::vector<std::string> out{"", "", "VLAN Name                             Status    IfIndex Mod/Ports, Vlans",
                                 "---- -------------------------------- --------- ------- -----------------------",
                                 "1    default                          active    " + texts[0]};
    for (int i = 1; i <= vlans; ++i) {
        const Vlan_Entry& entry = sw.Vlan_Table[i];
        std::string name = entry.Vlan_Name;
        // A shorter name is filled up so that the status lines up. A longer one is written whole
        // and moves the rest of its row to the right.
        if (name.size() < 33) name.resize(33, ' ');
        out.push_back(vlan_number_column(entry.Vlan_Number) + name + "active    " + texts[static_cast<std::size_t>(i)]);
    }
    // The default VLANs 1002 to 1005 aren't read from the table. Their rows close the first part,
    // and the second part's heading and VLAN 1's row follow in the same list.
    for (const char* row : {"1002 fddi-default                     active    6",
                            "1003 token-ring-default               active    9",
                            "1004 fddinet-default                  active    7",
                            "1005 trnet-default                    active    8", "",
                            "VLAN Type  SAID       MTU   Parent RingNo BrdgNo Stp  BrdgMode Trans1 Trans2",
                            "---- ----- ---------- ----- ------ ------ ------ ---- -------- ------ ------",
                            "1    enet  100001     1500  -      -      -      -    -        0      0"})
        out.emplace_back(row);
    for (int i = 1; i <= vlans; ++i) {
        const int16_t number = sw.Vlan_Table[i].Vlan_Number;
        // Builds the SAID from "100" and the number filled to three digits, for numbers below
        // 1000: VLAN 5 gives 100005 and VLAN 42 gives 100042. For these it is the same value that
        // add_vlan_lines writes into the configuration.
        std::string row = vlan_number_column(number) + "enet  100";
        if (number < 10) row += "0";
        if (number < 100) row += "0";
        out.push_back(row + std::to_string(number) + "     1500  -      -      -      -    -        0      0");
    }
    for (const char* row : {"1002 fddi  101002     1500  -      -      -      -    -        0      0",
                            "1003 trcrf 101003     1500  0      0x0    -      -    -        0      0",
                            "1004 fdnet 101004     1500  -      -      0x0    ieee -        0      0",
                            "1005 trbrf 101005     1500  -      -      0x0    ibm  -        0      0", "",
                            "VLAN AREHops STEHops Backup CRF", "---- ------- ------- ----------",
                            "1003 7       7       off"})
        out.emplace_back(row);
    return lines(out);
}

std::string Show_Cat_Port(const Device_Record& device) {
    const int ports = port_count(device);
    // Up to index 11 the names have three characters ("1/1" to "2/9"), and from 12 on they have
    // four ("2/10"). The extra blank makes up the difference, so the counters stay in line.
    const auto port_column = [&](int k) {
        return device.Interfaces[k].Interface_Name + (k <= 11 ? " " : "");
    };
    std::vector<std::string> out{"", "Port  Name               Status     Vlan       Level  Duplex Speed Type",
                                 "----- ------------------ ---------- ---------- ------ ------ ----- ------------"};
    // The status word here follows the cable. Whether the user disabled the port is shown in the
    // Shutdown column of the next table, and a port that trunks now has "trunk" in place of its
    // VLAN.
    for (int k = 1; k <= ports; ++k) {
        const Interface_Record& port = device.Interfaces[k];
        std::string row = port.Interface_Name + "  " + (k <= 11 ? " " : "") + column(port.Cat_Port_Text, 19) +
                          (port.Cable_Connected == kTrue ? "connected  " : "notconnect ") +
                          column(trunking(port) ? "trunk" : native_vlan(port), 11);
        // Ports 1 and 2 are the supervisor's, shown with a fixed speed of 100; the module's ports
        // show "auto". The duplex word is the port's own in both cases.
        row += k >= 3 ? "normal    " + port.Duplex + "  auto 10/100BaseTX" : "normal   " + port.Duplex + "   100 100BaseTX";
        out.push_back(row);
    }
    out.insert(out.end(), {"", "Port  Security Secure-Src-Addr   Last-Src-Addr     Shutdown Trap     IfIndex",
                           "----- -------- ----------------- ----------------- -------- -------- -------"});
    for (int k = 1; k <= ports; ++k)
        out.push_back(column(device.Interfaces[k].Interface_Name, 5) + security_word(device.Interfaces[k]) +
                      "                                      " +
                      (Shut_Down_By_Command(device.Interfaces[k]) ? "Yes" : "No ") + "      disabled " +
                      std::to_string(if_index(k)));
    out.insert(out.end(), {"", "Port     Broadcast-Limit Broadcast-Drop", "-------- --------------- --------------"});
    for (int k = 1; k <= ports; ++k)
        out.push_back(port_column(k) + "                   -              " + (k <= 2 ? "-" : "0"));
    // The error and collision counters in the tables from here on are fixed zeros, one row per
    // port. No field of the record feeds them.
    out.insert(out.end(), {"", "Port  Align-Err  FCS-Err    Xmit-Err   Rcv-Err    UnderSize",
                           "----- ---------- ---------- ---------- ---------- ---------"});
    for (int k = 1; k <= ports; ++k)
        out.push_back(port_column(k) + "           0          0          0          0         0");
    out.insert(out.end(), {"", "Port  Single-Col Multi-Coll Late-Coll  Excess-Col Carri-Sen Runts     Giants",
                           "----- ---------- ---------- ---------- ---------- --------- --------- ---------"});
    for (int k = 1; k <= ports; ++k)
        out.push_back(port_column(k) + "           0          0          0          0         0         0         0");
    out.insert(out.end(), {"", "Last-Time-Cleared", "--------------------------", "Tue Dec 18 2001, 10:48:04"});
    return lines(out);
}

std::string Show_Cat_Config(const Device_Record& device) {
    const Switch_Settings& sw = device.Switch_Settings;
    // Both password lines below print this one constant, so the display doesn't depend on any
    // password kept in the record.
    const std::string secret = "$1$Lw3k$Vp7RtYz2QaNc8DmUe5XoB1";
    // Most of the configuration is fixed text in the order the switch lists its sections. The
    // record supplies the names, banner, addresses, VTP settings, VLANs, bridge priority and trunk
    // lines, each put in at its place.
    std::vector<std::string> out{".....",
                                 "...........",
                                 "...........",
                                 "..",
                                 "",
                                 "begin",
                                 "!",
                                 "#version 4.5(5)",
                                 "!",
                                 "set password " + secret,
                                 "set enablepass " + secret,
                                 "set prompt " + device.Hostname + ">",
                                 "set length 24 default",
                                 "set logout 20",
                                 "set banner motd ^C" + device.Banner_Motd + "^C",
                                 "!",
                                 "",
                                 "#system",
                                 "set system baud  9600",
                                 "set system modem disable",
                                 "set system name " + device.Hostname,
                                 "set system location",
                                 "set system contact",
                                 "!",
                                 "",
                                 "set snmp community read-only      tarnel",
                                 "set snmp community read-write     mobcrew",
                                 "set snmp community read-write-all vellum",
                                 "set snmp rmon disable"};
    for (const char* trap : {"module", "chassis", "bridge", "repeater", "vtp", "auth", "ippermit", "vmps", "entity",
                             "config", "stpx", "syslog"})
        out.push_back(std::string("set snmp trap disable ") + trap);
    out.insert(out.end(),
               {"set snmp extendedrmon vlanmode disable", "set snmp extendedrmon vlanagent disable",
                "set snmp extendedrmon enable", "!", "", "#ip",
                "set interface sc0 1 " + sw.Management_Address + " " + sw.Management_Netmask + " " +
                    sw.Default_Gateway,
                "set interface sc0 " + flag_word(sw.Sc0_Up, "up", "down"),
                "set interface sl0 " + sw.Sl0_Address + " " + sw.Sl0_Destination, "set interface sl0 up",
                "set arp agingtime 1200", "set ip redirect   enable", "set ip unreachable   enable",
                "set ip fragmentation enable", "set ip alias default         0.0.0.0", "!", "",
                "#Command alias", "!", "#vmps", "set vmps server retry 3", "set vmps server reconfirminterval 60",
                "set vmps tftpserver 0.0.0.0 vmps-config-database.1", "set vmps state disable", "!", "#dns",
                "set ip dns disable", "!", "#tacacs+", "set tacacs attempts 3", "set tacacs directedrequest disable",
                "set tacacs timeout 5", "!", "#authentication", "set authentication login tacacs disable console",
                "set authentication login tacacs disable telnet", "set authentication enable tacacs disable console",
                "set authentication enable tacacs disable telnet", "set authentication login local enable console",
                "set authentication login local enable telnet", "set authentication enable local enable console",
                "set authentication enable local enable telnet", "!", "#bridge",
                "set bridge ipx snaptoether   8023raw", "set bridge ipx 8022toether   8023",
                "set bridge ipx 8023rawtofddi snap", "!", "#vtp", "set vtp domain " + sw.Vtp_Domain,
                "set vtp mode " + sw.Vtp_Mode, "set vtp v2 " + flag_word(sw.Vtp_V2, "enable", "disable"),
                "set vtp pruning " + flag_word(sw.Vtp_Pruning, "enabled", "disable"), "set vtp pruneeligible 2-1000",
                "clear vtp pruneeligible 1001-1005",
                "set vlan 1 name default type ethernet mtu 1500 said 100001 state active"});
    // The table's VLANs stand between the fixed line for VLAN 1 and those for the defaults, which
    // is why the text is added in separate pieces.
    add_vlan_lines(device, out);
    // The lines for 1004, 1005 and 1003 are broken inside a word on purpose: each first part is 80
    // characters long, as a line looks when it wraps on an 80-column screen. Joining them would
    // change the display.
    out.insert(out.end(),
               {"set vlan 1002 name fddi-default type fddi mtu 1500 said 101002 state active",
                "set vlan 1004 name fddinet-default type fddinet mtu 1500 said 101004 state activ",
                "e bridge 0x0 stp ieee",
                "set vlan 1005 name trnet-default type trbrf mtu 1500 said 101005 state active br",
                "idge 0x0 stp ibm",
                "set vlan 1003 name token-ring-default type trcrf mtu 1500 said 101003 state acti",
                "ve parent 0 ring 0x0 mode srb aremaxhop 7 stemaxhop 7 backupcrf off", "!", "#spantree",
                "#uplinkfast groups", "set spantree uplinkfast disable"});
    // Adds the same six lines for any VLAN, named by its number as text. The number also decides
    // the priority: "1" takes the bridge's own, and every other VLAN shows 32768.
    const auto spantree_block = [&](const std::string& n) {
        // "set spantree priority" sets VLAN 1's.
        std::string priority = n == "1" ? bridge_priority(device) : std::string("32768");
        // Fills the priority to five characters, so "100" and "32768" leave the VLAN number after
        // it in the same column.
        if (priority.size() < 5) priority += std::string(5 - priority.size(), ' ');
        out.insert(out.end(), {"#vlan " + n, "set spantree enable     " + n, "set spantree fwddelay 15    " + n,
                               "set spantree hello    2     " + n, "set spantree maxage   20    " + n,
                               "set spantree priority " + priority + " " + n});
    };
    // The blocks run from VLAN 1 through the table's VLANs to 1003 and 1005. The extra lines for
    // 1003 and 1005 follow straight after their own blocks, so the calls can't be gathered into
    // one loop.
    spantree_block("1");
    for (int k = 1; k <= vlan_count(device); ++k) spantree_block(std::to_string(sw.Vlan_Table[k].Vlan_Number));
    spantree_block("1003");
    out.insert(out.end(), {"set spantree portstate 1003 block 0", "set spantree portcost 1003 62",
                           "set spantree portpri  1003 4", "set spantree portfast 1003 disable"});
    spantree_block("1005");
    out.insert(out.end(), {"set spantree multicast-address 1005 ieee", "#cgmp", "set cgmp disable",
                           "set cgmp leave disable", "!", "#syslog", "set logging console enable",
                           "set logging server disable"});
    static const std::pair<const char*, int> facilities[] = {
        {"cdp", 2},     {"mcast", 2}, {"dtp", 5},  {"dvlan", 2},   {"earl", 2},    {"fddi", 2},    {"ip", 2},
        {"pruning", 2}, {"snmp", 2},  {"spantree", 2}, {"sys", 5}, {"tac", 2},     {"tcp", 2},     {"telnet", 2},
        {"tftp", 2},    {"vtp", 2},   {"vmps", 2}, {"kernel", 2},  {"filesys", 2}, {"drip", 2},    {"pagp", 5},
        {"mgmt", 5},    {"mls", 5},   {"protfilt", 2}, {"security", 2}};
    for (const auto& [facility, level] : facilities)
        out.push_back(std::string("set logging level ") + facility + " " + std::to_string(level) + " default");
    out.insert(out.end(),
               {"set logging server facility LOCAL7", "set logging server severity 4", "set logging buffer 500",
                "set logging timestamp enable", "!", "#ntp", "set ntp broadcastclient disable",
                "set ntp broadcastdelay 3000", "set ntp client disable", "Clear timezone", "set summertime disable",
                "!", "#permit list", "set ip permit disable", "!", "#drip", "set tokenring reduction enable",
                "set tokenring distrib-crf disable", "!", "#igmp", "set igmp disable", "!", "#standby ports",
                "set standbyports disable", "!", "#module 1 : 2-port 100BaseTX Supervisor", "set module name    1",
                "set vlan 1    1/1-2", "set port enable     1/1-2", "set port level      1/1-2  normal",
                "set port duplex     1/1-2  half", "set port trap       1/1-2  disable", "set port name       1/1-2",
                "set port security   1/1-2  disable", "set port membership 1/1-2  static", "set cdp enable   1/1-2",
                "set cdp interval 1/1-2 60", "clear trunk 1/1  2-1000"});
    // Both builders read the records of interfaces 1 and 2, so they are called only when those are
    // there. The fixed line before this clears 2-1000 on 1/1, and the "set trunk 1/1" line states
    // what is left after it.
    if (port_count(device) >= 2) out.insert(out.end(), {trunk_1_1_line(device), trunk_1_2_line(device)});
    out.insert(out.end(), {"set spantree portfast    1/1-2 disable", "set spantree portcost    1/1-2  19",
                           "set spantree portpri     1/1-2  32", "set spantree portvlanpri 1/1  0",
                           "set spantree portvlanpri 1/2  0", "set spantree portvlancost 1/1  cost 18",
                           "set spantree portvlancost 1/2  cost 18", "!", "#module 2 : 12-port 10/100BaseTX Ethernet",
                           "set module name    2", "set module enable  2", "set vlan 1    2/1-12",
                           "set port enable     2/1-12", "set port level      2/1-12  normal",
                           "set port speed      2/1-12  auto", "set port trap       2/1-12  disable",
                           "set port name       2/1-12", "set port security   2/1-12  disable",
                           "set port broadcast  2/1-12  0", "set port membership 2/1-12  static",
                           "set cdp enable   2/1-12", "set cdp interval 2/1-12 60"});
    // These lines follow the ports the record has, while the lines around them are fixed for a
    // module of 12 ports.
    add_module_trunk_lines(device, out);
    out.insert(out.end(), {"set spantree portfast    2/1-12 disable", "set spantree portcost    2/1-12  100",
                           "set spantree portpri     2/1-12  32"});
    // Counts to 12 as the module's heading says, whatever number of ports the record has. No
    // record is read here, so a device with fewer ports does no harm. The shorter filler from port
    // 10 on keeps the last column straight.
    for (int k = 1; k <= 12; ++k)
        out.push_back("set spantree portvlanpri 2/" + std::to_string(k) + (k < 10 ? "  " : " ") + "0");
    for (int k = 1; k <= 12; ++k)
        out.push_back("set spantree portvlancost 2/" + std::to_string(k) + (k < 10 ? "  " : " ") + "cost 99");
    out.insert(out.end(), {"!", "#switch port analyzer", "!set span 1 1/1 both inpkts disable", "set span disable",
                           "!", "#cam", "set cam agingtime 1,49,55,1003,1005 300", "End"});
    return kCrLf + lines(out);
}

namespace {

// VLAN numbers as the switch lists them: runs of consecutive numbers as
// ranges, "1,10-12,20".
std::string vlan_list(const std::vector<long>& vlans) {
    // Expects the numbers in ascending order and without duplicates, as active_vlans returns them.
    // A repeated number would break a run in two, because a run goes on only while the next number
    // is exactly one higher.
    std::string out;
    // The loop has no step of its own: k moves to the number after the run at the end of the body.
    for (std::size_t k = 0; k < vlans.size();) {
        // For 1, 10, 11, 12, 20 the end stays at 1, then moves from 10 to 12, then stays at 20,
        // which writes "1,10-12,20".
        std::size_t end = k;
        while (end + 1 < vlans.size() && vlans[end + 1] == vlans[end] + 1) ++end;
        if (!out.empty()) out += ",";
        out += std::to_string(vlans[k]);
        if (end > k) out += "-" + std::to_string(vlans[end]);
        k = end + 1;
    }
    return out;
}

// The VLANs the switch holds (VLAN 1 and its table) that the port's
// allowed list lets through, in order.
std::vector<long> active_vlans(const Device_Record& device, const Interface_Record& port) {
    // VLAN 1 is put in by hand, since the table doesn't have to hold it.
    std::vector<long> vlans{1};
    const Switch_Settings& sw = device.Switch_Settings;
    for (int k = 1; k <= std::clamp<int>(sw.Vlan_Count, 0, Switch_Settings::kMaxVlans); ++k) {
        const long vlan = sw.Vlan_Table[k].Vlan_Number;
        // Skips VLAN 1, which is already there, numbers below it and numbers met before, so the
        // list has no duplicates.
        if (vlan > 1 && std::find(vlans.begin(), vlans.end(), vlan) == vlans.end()) vlans.push_back(vlan);
    }
    // The table is in its own order, and vlan_list needs ascending numbers to find its ranges.
    std::sort(vlans.begin(), vlans.end());
    // Applies to VLAN 1 as well, so the result is empty when the port lets none of the switch's
    // VLANs through.
    std::erase_if(vlans, [&](long vlan) { return !Trunk_Allows_Vlan(device, port, vlan); });
    return vlans;
}

}  // namespace

namespace {

// The trunk display's four tables, one row per port in each, the port named
// by its label (the word as typed, or its own name). The last row ends the
// text without a line break.
std::string trunk_tables(const Device_Record& device, const std::vector<std::pair<int, std::string>>& ports) {
    // Needs at least one port, because the last row is taken off the end of the forwarding rows.
    // Show_Cat_Trunk passes exactly one, and Show_Cat_Trunks answers by itself when it has none.
    const std::string rule = "--------  ---------------------------------------------------------------------";
    // One pass over the ports fills a list of rows for each of the four tables, and the tables are
    // then written one after the other. Each list gets exactly one row per port, in the same
    // order.
    std::vector<std::string> modes, allowed, active_rows, forwarding_rows;
    for (const auto& [index, label] : ports) {
        const Interface_Record& port = device.Interfaces[index];
        // One blank, the label in five characters and four more blanks make ten, the width of
        // "Port" and its blanks in the headings.
        const std::string p = " " + column(label, 5) + "    ";
        // Every field is the port's own: its mode as set (the column holds
        // "nonegotiate" whole), its encapsulation as set (isl until one
        // is), whether it trunks now, its VLAN; the VLANs it carries that
        // the switch holds, and of those the ones that spanning tree lets
        // it forward while it trunks.
        const std::string encapsulation = port.Trunk_Encapsulation.empty() ? "isl" : port.Trunk_Encapsulation;
        const std::vector<long> active = active_vlans(device, port);
        std::vector<long> forwarding;
        // A port that doesn't trunk keeps an empty forwarding list, although its active VLANs are
        // still listed in the table before.
        if (trunking(port))
            for (long vlan : active)
                if (Stp_Forwards(device, port, std::to_string(vlan))) forwarding.push_back(vlan);
        modes.push_back(p + column(text::lcase(port.Trunk_Mode), 11) + "  " + column(encapsulation, 15) +
                        (trunking(port) ? "trunking      " : "not-trunking  ") + native_vlan(port));
        allowed.push_back(p + port.Trunk_Allowed_Vlans);
        active_rows.push_back(p + vlan_list(active));
        // With nothing to forward, the row is the label alone, without the blanks that lead to the
        // VLAN column.
        forwarding_rows.push_back(forwarding.empty() ? " " + column(label, 5) : p + vlan_list(forwarding));
    }
    std::vector<std::string> out{"", "Port      Mode         Encapsulation  Status        Native vlan",
                                 "--------  -----------  -------------  ------------  -----------"};
    out.insert(out.end(), modes.begin(), modes.end());
    out.insert(out.end(), {"", "Port      Vlans allowed on trunk", rule});
    out.insert(out.end(), allowed.begin(), allowed.end());
    out.insert(out.end(), {"", "Port      Vlans allowed and active in management domain", rule});
    out.insert(out.end(), active_rows.begin(), active_rows.end());
    out.insert(out.end(), {"", "Port      Vlans in spanning tree forwarding state and not pruned", rule});
    // The last row is held back here and added in the return, since lines() would put a line break
    // after it.
    out.insert(out.end(), forwarding_rows.begin(), forwarding_rows.end() - 1);
    return lines(out) + forwarding_rows.back();
}

}  // namespace

// Shows a named port whether or not it trunks at the moment; the status column tells which. An
// unknown port gives an empty text, which the caller can use to answer in its own way.
std::string Show_Cat_Trunk(const Device_Record& device, const std::string& port_word) {
    const int index = Cat_Port_Index(device, port_word);
    if (index == 0) return {};
    return trunk_tables(device, {{index, port_word}});
}

// Without a port word, only ports that trunk now are listed, each under its own name.
std::string Show_Cat_Trunks(const Device_Record& device) {
    std::vector<std::pair<int, std::string>> ports;
    for (int i = 1; i <= port_count(device); ++i)
        if (trunking(device.Interfaces[i])) ports.emplace_back(i, device.Interfaces[i].Interface_Name);
    // Needed for more than the message: trunk_tables can't work with an empty list of ports.
    if (ports.empty()) return kCrLf + "No ports trunking.";
    return trunk_tables(device, ports);
}

std::string Show_Cat_Port_Number(const Device_Record& device, const std::string& port_word) {
    const std::string word = text::trim_blanks(port_word);
    const int index = Cat_Port_Index(device, word);
    // An unknown port answers with the usage text, not with an empty string as "show trunk" does.
    if (index == 0) {
        return lines({"Console> (enable) show port ddf", "Usage: show port", "show port <mod_num>",
                      "show port <mod_num/port_num>"});
    }
    const Interface_Record& port = device.Interfaces[index];
    const std::string q = " " + column(port_word, 4);
    // Each field as the port holds it: disabled by the user or its cable's
    // state, its VLAN ("trunk" while it trunks), its duplex and speed, port
    // security, and its interface index as "show port" numbers them.
    std::string status = port.Cable_Connected == kTrue ? "connected  " : "notconnect ";
    // Replaces the cable's word, so a port that is disabled shows that whether or not a cable is
    // in it. All three words have the same width.
    if (Shut_Down_By_Command(port)) status = "disabled   ";
    return kCrLf +
           lines({"Port  Name               Status     Vlan       Level  Duplex Speed Type",
                  "----- ------------------ ---------- ---------- ------ ------ ----- ------------",
                  q + "     " + column(port.Cat_Port_Text, 12) + "     " + status + " " +
                      column(trunking(port) ? "trunk" : native_vlan(port), 9) + "normal " + port.Duplex + "  " +
                      (port.Speed.empty() ? "auto" : port.Speed) + " 10/100BaseTX",
                  "", "Port  Security Secure-Src-Addr   Last-Src-Addr     Shutdown Trap     IfIndex",
                  "----- -------- ----------------- ----------------- -------- -------- -------",
                  q + " " + security_word(port) + "                                     " +
                      (Shut_Down_By_Command(port) ? "Yes      disabled " : "No       disabled ") +
                      std::to_string(if_index(index)),
                  "", "Port     Broadcast-Limit Broadcast-Drop", "-------- --------------- --------------",
                  q + "                  -              0", "", "",
                  "Port  Align-Err  FCS-Err    Xmit-Err   Rcv-Err    UnderSize",
                  "----- ---------- ---------- ---------- ---------- ---------",
                  q + "          0          0          0          0         0", "",
                  "Port  Single-Col Multi-Coll Late-Coll  Excess-Col Carri-Sen Runts     Giants",
                  "----- ---------- ---------- ---------- ---------- --------- --------- ---------",
                  q + "          0          0          0          0         0         0         0", "",
                  "Last -time - Cleared", "--------------------------", "Tue Jan 29 2002, 14:03:09", ""});
}

std::string Show_Cat_Spantree(const Device_Record& device) {
    std::vector<std::string> out{"vlan 1",
                                 "Spanning tree enabled",
                                 "Spanning tree type          ieee",
                                 "",
                                 "Designated Root             " + device.Stp_Root_Address,
                                 "Designated Root Priority    " + device.Stp_Root_Priority,
                                 "Designated Root Cost        " + std::to_string(device.Stp_Root_Cost - 1),
                                 "Designated Root Port        " + device.Stp_Root_Port,
                                 "Root Max Age   20 sec    Hello Time 2  sec   Forward Delay 15 sec",
                                 "",
                                 "Bridge ID MAC ADDR          " + device.Base_Mac_Address,
                                 "Bridge ID Priority          " + device.Stp_Bridge_Priority,
                                 "Bridge Max Age 20 sec    Hello Time 2  sec   Forward Delay 15 sec",
                                 "",
                                 kSpantreeHeading,
                                 kSpantreeRule};
    // Every port gets a row, including disabled and unplugged ones; port_state puts the reason in
    // place of a tree state for those. The tree shown is VLAN 1's throughout.
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        out.push_back(spantree_port(port) + "     1     " + port_state(device, i) +
                      (port.Cable_Connected != 0 ? " 19" : "100") + "        " + port.Stp.STP_Priority +
                      "   disabled");
    }
    return kCrLf + lines(out);
}

std::string Show_Cat_Spantree_Ports(const Device_Record& device, const std::string& port_word) {
    std::string out = kCrLf + lines({kSpantreeHeading, kSpantreeRule});
    const int index = Cat_Port_Index(device, port_word);
    // An unknown port leaves the two heading lines without a row.
    if (index == 0) return out;
    const Interface_Record& port = device.Interfaces[index];
    // The blank before a set cost lets a two-digit value such as 19 fill the same three places as
    // the default "100".
    const std::string cost = port.Stp_Port_Cost != 0 ? " " + std::to_string(port.Stp_Port_Cost) : "100";
    return out + spantree_port(port) + "     1     " + port_state(device, index) + cost + "        32   disabled" + kCrLf;
}

std::string Show_Cat_Spantree_Blockedports(const Device_Record& device) {
    std::string out = kCrLf + lines({"T = trunk", "g = Group", "Ports Vlans", "-----       ----------"});
    int blocked = 0;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        // The cable and the user's disabling are tested along with the stage, as in port_state and
        // the summary, so a port that takes no part in the tree isn't counted as blocked whatever
        // its stage says.
        if (Shut_Down_By_Command(port) || port.Cable_Connected != kTrue || Stp_Stage_Shown(device, i) != Stp_Stage::Blocking)
            continue;
        // Counted together with its row, so the total in the last line equals the number of rows
        // above it.
        ++blocked;
        out += spantree_port(port) + "  (T)   1" + kCrLf;
    }
    return out + "Number of blocked ports (segments) in the system : " + std::to_string(blocked) + kCrLf;
}

// The cost is the port's own or 100, and the VLANs named are its allowed list as stored. An
// unknown port gives an empty text.
std::string Show_Cat_Spantree_Portvlancost(const Device_Record& device, const std::string& port_word) {
    const int index = Cat_Port_Index(device, port_word);
    if (index == 0) return {};
    const Interface_Record& port = device.Interfaces[index];
    return kCrLf + "Port " + port.Interface_Name + " VLANS " + port.Trunk_Allowed_Vlans + " have path cost " +
           cost_text(port) + kCrLf;
}

std::string Show_Cat_Spantree_Summary(const Device_Record& device) {
    // The ports in the tree, by their state there; a disabled or unplugged
    // port takes no part.
    int blocking = 0;
    int listening = 0;
    int learning = 0;
    int forwarding = 0;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (Shut_Down_By_Command(port) || port.Cable_Connected != kTrue) continue;
        // Every port that gets this far is counted under its stage, and a stage other than these
        // four would add to none of the counts.
        switch (Stp_Stage_Shown(device, i)) {
        case Stp_Stage::Blocking: ++blocking; break;
        case Stp_Stage::Listening: ++listening; break;
        case Stp_Stage::Learning: ++learning; break;
        case Stp_Stage::Forwarding: ++forwarding; break;
        }
    }
    const std::string b = std::to_string(blocking);
    const std::string l = std::to_string(listening);
    const std::string n = std::to_string(learning);
    const std::string f = std::to_string(forwarding);
    // Added up from the four counts, so the "STP Active" column always equals the sum of the
    // columns before it. VLAN 1 is the one row of the table, which is why the total row repeats
    // the same figures.
    const std::string active = std::to_string(blocking + listening + learning + forwarding);
    return kCrLf + lines({"Summary of connected spanning tree ports by vlan", "", "Uplinkfast disabled for bridge.",
                          "Backbonefast disabled for bridge.", "",
                          "Vlan  Blocking Listening Learning Forwarding STP Active",
                          "----- -------- --------- -------- ---------- ----------",
                          "   1         " + b + "         " + l + "        " + n + "          " + f + "         " + active, "",
                          "      Blocking Listening Learning Forwarding STP Active",
                          "----- -------- --------- -------- ---------- ----------",
                          "Total        " + b + "         " + l + "        " + n + "          " + f + "         " + active});
}

// Writes the configuration as commands that can be entered again, so their order matters: general
// and VTP settings, then the VLANs, then what refers to those VLANs, then the settings of each
// port. Where "show config" prints a full listing with its defaults, the port part here holds just
// what differs from a new port.
std::string Build_Cat_Config_Commands(const Device_Record& device) {
    const Switch_Settings& sw = device.Switch_Settings;
    std::vector<std::string> out{"",
                                 "set prompt " + device.Hostname + ">",
                                 "set banner motd ^C" + device.Banner_Motd + "^C",
                                 "set system name " + device.Hostname,
                                 "set interface sc0 " + sw.Management_Address + " " + sw.Management_Netmask,
                                 "set interface sc0 " + flag_word(sw.Sc0_Up, "up", "down"),
                                 "set interface sl0 " + sw.Sl0_Address + " " + sw.Sl0_Destination,
                                 "set vtp domain " + sw.Vtp_Domain,
                                 "set vtp mode " + sw.Vtp_Mode,
                                 "set vtp v2 " + flag_word(sw.Vtp_V2, "enable", "disable"),
                                 "set vtp pruning " + flag_word(sw.Vtp_Pruning, "enable", "disable")};
    // Written only when one is set, since the command would otherwise stand without its value.
    if (!sw.Vtp_Password.empty()) out.push_back("set vtp passwd " + sw.Vtp_Password);
    // A switch at the default needs no line. An unset priority and one set to 32768 look the same
    // here, as bridge_priority returns "32768" for both.
    if (const std::string priority = bridge_priority(device); priority != "32768") {
        out.push_back("set spantree priority " + priority);
    }
    add_vlan_lines(device, out);
    // A management VLAN names a VLAN the lines above have made.
    if (!sw.Sc0_Vlan.empty()) out.push_back("set interface sc0 " + sw.Sc0_Vlan);
    // Has to come after add_vlan_lines, so that each VLAN exists before a port is put in it.
    add_vlan_port_lines(device, out);
    // Covers the supervisor's ports as well as the module's; an untouched port adds nothing, so
    // the text grows only with the ports that were changed.
    for (int i = 1; i <= port_count(device); ++i) add_saved_port_lines(device.Interfaces[i], out);
    return lines(out);
}

}  // namespace Cat_Commands
