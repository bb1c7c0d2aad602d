/*
 * Builds the text of a switch's show commands from a device record that it reads but does not
 * change. Small helpers bound the stored counts, row and block builders turn one VLAN, port or
 * spanning tree into text, and the public functions pick the records, join the pieces and return
 * one string. Ports take the first places in Interfaces and VLAN interfaces follow them, so the
 * port count is also the offset of the first VLAN interface. Port roles and the list of trees come
 * from the spanning tree helpers. Much of the wording, such as the packet counters, is fixed text.
 */
#include "simulator/show/new_switch_displays.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"
#include "simulator/devices/device_record.h"
#include "simulator/devices/stp_stage.h"
#include "simulator/devices/stp_tree.h"

namespace newswitch {

namespace {

// Has to stay above the header constants. Strings at namespace scope in one file are built in the
// order they are written, and the headers below read this one while they are being built.
const std::string kCrLf = "\r\n";

// The dashes set the column widths that vlan_row keeps: 4 and a blank make 5, 32 and a blank make
// 33, 9 and a blank make 10, so the ports start after 48 characters.
const std::string kVlanHeader = kCrLf + kCrLf + "VLAN Name                             Status    Ports" + kCrLf +
                                "---- -------------------------------- --------- -------------------------------" +
                                kCrLf;
const std::string kTypeHeader = "VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2" +
                                kCrLf +
                                "---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------" +
                                kCrLf;
// What follows the SAID in an Ethernet VLAN's type row. VLAN 1's fixed row and type_row share it,
// so a change of spacing here moves both.
const std::string kTypeTail = "     1500  -      -      -        -    -        0      0" + kCrLf;

// The stored count is held between 0 and the last index of Interfaces, so loops from 1 to this
// value stay inside the array even if the record holds a wrong count.
int port_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }

// VLAN interfaces sit directly after the ports, so their count is limited to the places the ports
// leave. With a last index of 30 and 24 ports, at most 6 are counted, at 25 to 30.
int vlan_interface_count(const Device_Record& device) {
    return std::clamp<int>(device.Logical_Interface_Count, 0, device.Interfaces.last() - port_count(device));
}

// Bounds the loops over Vlan_Table, which start at 1. The built-in VLANs 1 and 1002 to 1005 are
// written as fixed text and are not part of this count.
int vlan_count(const Device_Record& device) {
    return std::clamp<int>(device.Switch_Settings.Vlan_Count, 0, Switch_Settings::kMaxVlans);
}

// The text filled with blanks to the width, or cut to it.
std::string column(const std::string& value, int width) {
    // A value as long as the width or longer leaves no blank before the next column, so the widths
    // passed in include the separating blank.
    std::string out = value;
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

std::string port_name(int index) { return "Fa0/" + std::to_string(index); }

// The kind is told from the first four letters of the name, with case counting; the index plays no
// part.
bool is_vlan_interface(const Interface_Record& port) { return text::left(port.Interface_Name, 4) == "Vlan"; }

// The members of a VLAN, four to a line; later lines start under the
// "Ports" column.
std::string port_list(const Device_Record& device, const std::string& vlan) {
    const int ports = port_count(device);
    std::string out;
    int on_line = 0;
    for (int i = 1; i <= ports; ++i) {
        // Membership compares text, not numbers: the port's Vlan must be spelled just like the
        // number the caller passes, so "010" would not match "10".
        if (device.Interfaces[i].Vlan != vlan) continue;
        if (on_line > 0) out += ", ";
        out += port_name(i);
        ++on_line;
        // The line is broken as soon as it holds four names, ready for the next member. The last
        // port is left out of this, since no port can follow it. The 48 blanks equal the 5, 33 and
        // 10 characters before the ports in vlan_row.
        if (on_line == 4 && i != ports) {
            out += kCrLf + std::string(48, ' ');
            on_line = 0;
        }
    }
    return out;
}

// The row carries no line break at either end; the callers add what their layout needs.
std::string vlan_row(const Device_Record& device, const Vlan_Entry& entry) {
    const std::string number = std::to_string(entry.Vlan_Number);
    return column(number, 5) + column(entry.Vlan_Name, 33) + "active    " + port_list(device, number);
}

std::string type_row(const Vlan_Entry& entry) {
    const std::string number = std::to_string(entry.Vlan_Number);
    // The SAID is "1" and the number in five digits: for VLAN 10, "000010" is cut to its last five
    // characters, "00010", which gives "100010".
    return column(number, 5) + "enet  1" + text::right("0000" + number, 5) + kTypeTail;
}

// The header, the default VLAN and the table's VLANs, as both VLAN lists
// begin.
std::string vlan_rows(const Device_Record& device) {
    std::string out = kVlanHeader + "1    default                          active    " + port_list(device, "1");
    const int count = vlan_count(device);
    // Rows are printed in table order, without sorting. Each row brings a break before and after
    // it, so the first one also ends the default VLAN's line and a blank line stands between two
    // table rows.
    for (int k = 1; k <= count; ++k) out += kCrLf + vlan_row(device, device.Switch_Settings.Vlan_Table[k]) + kCrLf;
    // Without table rows nothing has ended the default VLAN's line yet, so the break is added
    // here. Otherwise "1002" would run on behind the port list.
    if (count == 0) out += kCrLf;
    out += "1002 fddi-default                     active" + kCrLf + "1003 token-ring-default               active" +
           kCrLf + "1004 fddinet-default                  active" + kCrLf +
           "1005 trnet-default                    active" + kCrLf;
    return out;
}

// A flag counts as set when it equals kTrue exactly; another nonzero value reads "Disabled".
std::string flag_word(int16_t flag) { return flag == kTrue ? "Enabled" : "Disabled"; }

// The switchport report of one port; the two forms name the modes each in
// their own way.
std::string switchport_block(const Device_Record& device, int n, const std::string& administrative,
                             const std::string& operational) {
    const Interface_Record& port = device.Interfaces[n];
    std::string vlan;
    if (port.Vlan == "1") {
        // The break belongs to the VLAN text because the report below joins the "Trunking Native
        // Mode" label straight onto it.
        vlan = "1 (default)" + kCrLf;
    } else {
        vlan = port.Vlan + " (";
        // A VLAN text that is not numeric, or whose value does not convert to 16 bits, leaves
        // number empty. The loop condition tests it, so the dereference inside is not reached
        // without a value.
        const auto number = text::is_numeric(port.Vlan) ? text::to_i16(text::val(port.Vlan)) : std::nullopt;
        const int count = vlan_count(device);
        for (int k = 1; k <= count && number; ++k) {
            const Vlan_Entry& entry = device.Switch_Settings.Vlan_Table[k];
            if (entry.Vlan_Number == *number) {
                vlan += entry.Vlan_Name + ")" + kCrLf;
                break;
            }
        }
    }
    return "Name: " + port_name(n) + kCrLf + "Switchport:     Enabled" + kCrLf + "Administrative mode: " +
           administrative + kCrLf + "Operational mode: " + operational + kCrLf +
           "Administrative Trunking Encapsulation: dot1q" + kCrLf + "Negotiation of Trunking: On" + kCrLf +
           "Access Mode VLAN: " + vlan + "Trunking Native Mode VLAN: 1 (default)" + kCrLf +
           "Trunking VLANs Enabled: ALL" + kCrLf + "Pruning VLANs Enabled: 2-1001" + kCrLf + kCrLf +
           "Protected: false" + kCrLf + kCrLf + "Voice vlan: none (Inactive)" + kCrLf + "Appliance trust: none" +
           kCrLf + kCrLf;
}

std::string trunk_block(const Device_Record& device, int n) {
    const Interface_Record& port = device.Interfaces[n];
    const std::string name = port_name(n);
    // Trunking needs both the mode "on" and a cable. A port that is "on" without a cable keeps the
    // mode "on" but reads "not-trunking", and every other mode prints as "desirable".
    const bool on = port.Trunk_Mode == "on";
    std::string out = "Port      Mode         Encapsulation  Status        Native vlan" + kCrLf + name +
                      (on ? "     on           " : "     desirable    ") +
                      (on && port.Cable_Connected == kTrue ? "802.1q          trunking      1"
                                                            : "802.1q         not-trunking  1") +
                      kCrLf + kCrLf;
    // The native VLAN 1 is on every trunk, before the VLANs of the table.
    const int count = vlan_count(device);
    // With VLANs 10 and 20 in the table the list becomes "1,10,20". The same text fills the active
    // section and the forwarding section; the allowed section is the fixed range.
    std::string list = "1";
    for (int k = 1; k <= count; ++k) list += "," + std::to_string(device.Switch_Settings.Vlan_Table[k].Vlan_Number);
    const std::string allowed = "      1-4094";
    const std::string active = "      " + list;
    out += "Port      Vlans allowed on trunk" + kCrLf + name + allowed + kCrLf + kCrLf +
           "Port      Vlans allowed and active in management domain" + kCrLf + name + active + kCrLf + kCrLf +
           "Port      Vlans in spanning tree forwarding state and not pruned" + kCrLf + name + active + kCrLf + kCrLf;
    return out;
}

}  // namespace

// The brief form is the first part of the full display, so a change in vlan_rows shows in both.
std::string Show_Vlan_Brief_New_Switch(const Device_Record& device) { return vlan_rows(device); }

std::string Show_Vlan_New_Switch(const Device_Record& device) {
    // The second table repeats the VLANs in the same order as the first: VLAN 1 by hand, then the
    // table's entries through type_row, then the four built-in ones as fixed text.
    std::string out = vlan_rows(device) + kCrLf + kTypeHeader + "1    enet  100001" + kTypeTail;
    const int count = vlan_count(device);
    for (int k = 1; k <= count; ++k) out += type_row(device.Switch_Settings.Vlan_Table[k]);
    out += "1002 fddi  101002     1500  -      -      -        -    -        0      0" + kCrLf +
           "1003 tr    101003     1500  -      -      -        -    -        0      0" + kCrLf +
           "1004 fdnet 101004     1500  -      -      -        ieee -        0      0" + kCrLf +
           "1005 trnet 101005     1500  -      -      -        ibm  -        0      0" + kCrLf + kCrLf;
    return out;
}

std::string Show_Vlan_Id_New_Switch(const Device_Record& device, const std::string& vlan) {
    std::string out = kVlanHeader;
    const std::string trimmed = text::trim_blanks(vlan);
    // Empty, non-numeric or too large input is not reported as an error: the caller gets the
    // header alone, as for a VLAN the table does not hold.
    if (trimmed.empty() || !text::is_numeric(trimmed)) return out;
    const auto number = text::to_i16(text::val(trimmed));
    if (!number) return out;
    const int count = vlan_count(device);
    for (int k = 1; k <= count; ++k) {
        const Vlan_Entry& entry = device.Switch_Settings.Vlan_Table[k];
        if (entry.Vlan_Number != *number) continue;
        // A match prints both tables for that VLAN, its ports first and its type after. The header
        // of the first is already in the text, so only the type header is added here.
        out += vlan_row(device, entry) + kCrLf + kCrLf + kTypeHeader + type_row(entry);
    }
    return out;
}

std::string Build_Interface_Text_New_Switch(const Device_Record& device, int16_t index) {
    // The lookup gives a null pointer for an index it does not know, and the caller then gets
    // empty text. This covers ports and VLAN interfaces alike, as both live in Interfaces.
    const Interface_Record* found = device.Interfaces.find(index);
    if (found == nullptr) return {};
    const Interface_Record& port = *found;
    const bool vlan = is_vlan_interface(port);
    std::string state;
    // A port spanning tree blocked is up; one the user shut is not, whatever
    // its line last heard.
    if (Shut_Down_By_Command(port)) {
        state = "administratively down, line protocol is down";
    } else if (port.Line_Protocol == "up") {
        state = "up, line protocol is up";
    } else {
        state = "down, line protocol is down";
    }
    // Hardware, bandwidth and delay follow the port's kind.
    const bool gigabit = port.Interface_Name.rfind("GigabitEthernet", 0) == 0;
    // The VLAN test comes first. A name that is neither a VLAN nor Gigabit falls through to Fast
    // Ethernet, so a new kind of port needs its own case here and in the bandwidth line.
    const char* hardware = vlan ? "  Hardware is CPU Interface," : gigabit ? "  Hardware is Gigabit Ethernet," : "  Hardware is Fast Ethernet,";
    const char* bandwidth = vlan || gigabit ? "  MTU 1500 bytes, BW 1000000 Kbit, DLY 10 usec,"
                                            : "  MTU 1500 bytes, BW 100000 Kbit, DLY 100 usec,";
    std::string out = kCrLf + port.Interface_Name + " is " + state + kCrLf + hardware + " address is " +
                      port.Mac_Address + " (bia " + port.Mac_Address + ")" + kCrLf;
    // A port without an address gets no Internet address line, rather than one with an empty
    // address and "/0".
    if (!port.Ip_Address.empty()) {
        out += "  Internet address is " + port.Ip_Address + " /" + std::to_string(port.Prefix_Length) + kCrLf;
    }
    out += bandwidth + kCrLf + "     reliability 255/255, txload 1/255, rxload 1/255" + kCrLf;
    // Values other than "full" and "half", the empty one included, read as auto. The speed works
    // the same way with "100" and "10".
    out += port.Duplex == "full" ? "  Full-duplex, " : port.Duplex == "half" ? "  Half-duplex, " : "  Auto-duplex, ";
    out += port.Speed == "100" ? "100Mb/s" : port.Speed == "10" ? "10Mb/s" : "Auto-speed";
    // From here on the block is fixed text: the counters, rates and timers do not come from the
    // device and stay the same from one call to the next.
    out += kCrLf + "  Encapsulation ARPA, loopback not set" + kCrLf + "  ARP type: ARPA, ARP Timeout 04:00:00" + kCrLf +
           "  Last input 02:29:44, output never, output hang never" + kCrLf +
           "  Last clearing of \"show interface\" counters never" + kCrLf +
           "  Input queue: 0/75/0/0 (size/max/drops/flushes); Total output drops: 0" + kCrLf +
           "  Queueing strategy: fifo" + kCrLf + "  Output queue :0/40 (size/max)" + kCrLf +
           "  5 minute input rate 0 bits/sec, 0 packets/sec" + kCrLf +
           "  5 minute output rate 0 bits/sec, 0 packets/sec" + kCrLf +
           "     269 packets input, 71059 bytes, 0 no buffer" + kCrLf +
           "     Received 6 broadcasts, 0 runts, 0 giants, 0 throttles" + kCrLf +
           "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored" + kCrLf +
           "     7290 packets output, 429075 bytes, 0 underruns" + kCrLf + "     0 output errors, 3 interface resets" +
           kCrLf + "     0 output buffer failures, 0 output buffers swapped out" + kCrLf;
    return out;
}

std::string Show_Interfaces_New_Switch(const Device_Record& device) {
    const int ports = port_count(device);
    std::string out = kCrLf;
    // The VLAN interfaces come first although they are stored last. With 24 ports and one VLAN
    // interface, index 25 is printed and then 1 to 24.
    for (int i = 1; i <= vlan_interface_count(device); ++i)
        out += Build_Interface_Text_New_Switch(device, static_cast<int16_t>(ports + i));
    for (int i = 1; i <= ports; ++i) out += Build_Interface_Text_New_Switch(device, static_cast<int16_t>(i));
    return out;
}

std::string Show_Interfaces_Switchport(const Device_Record& device) {
    std::string out = kCrLf;
    for (int n = 1; n <= port_count(device); ++n) {
        const Interface_Record& port = device.Interfaces[n];
        const bool on = port.Trunk_Mode == "on";
        // Here the trunk mode is looked at before the cable, so a port set to "on" reads "trunk"
        // even when nothing is plugged in. The report for one port asks for the cable first and
        // says "down" there.
        out += switchport_block(device, n, on ? "trunk" : "dynamic desirable",
                                on ? "trunk" : port.Cable_Connected == kTrue ? "static access" : "down");
    }
    return out;
}

std::string Show_Interfaces_Switchport_Specific(const Device_Record& device, int16_t index) {
    // VLAN interfaces have indexes above the port count, so they are refused here like an index
    // out of range, with empty text.
    if (index < 1 || index > port_count(device)) return {};
    const Interface_Record& port = device.Interfaces[index];
    const bool on = port.Trunk_Mode == "on";
    // A Switchport_Mode of "dynamic desirable" outranks the trunk mode: such a port shows that
    // administrative mode even while Trunk_Mode is "on", and its operational mode may still read
    // "trunk".
    const std::string administrative =
        port.Switchport_Mode == "dynamic desirable" ? "dynamic desirable" : on ? "trunk" : "dynamic desirable";
    const std::string operational = port.Cable_Connected != kTrue ? "down" : on ? "trunk" : "static access";
    return kCrLf + switchport_block(device, index, administrative, operational);
}

std::string Show_Interfaces_Trunk(const Device_Record& device) {
    std::string out = kCrLf;
    // The comparison is exact, so a port is left out when its mode is spelled "Off" and listed for
    // other values, the empty one included.
    for (int n = 1; n <= port_count(device); ++n)
        if (device.Interfaces[n].Trunk_Mode != "Off") out += trunk_block(device, n);
    return out;
}

std::string Show_Interfaces_Trunk_Specific(const Device_Record& device, int16_t index) {
    // An index that is no port gives a lone line break here, where the switchport report gives
    // empty text. A valid port is printed whatever its trunk mode, without the "Off" test of the
    // list.
    if (index < 1 || index > port_count(device)) return kCrLf;
    return kCrLf + trunk_block(device, index);
}

std::string Show_Interfaces_Status(const Device_Record& device) {
    std::string out = kCrLf + "Port    Name               Status       Vlan       Duplex  Speed Type" + kCrLf;
    for (int n = 1; n <= port_count(device); ++n) {
        const Interface_Record& port = device.Interfaces[n];
        const bool connected = port.Cable_Connected == kTrue;
        // Keeps the status column in place for one and two digits: "Fa0/5" has 5 characters and 23
        // blanks, "Fa0/12" has 6 and 22, both 28 in all.
        out += port_name(n) + std::string(n < 10 ? 23 : 22, ' ');
        out += connected ? "connected    " : "notconnect   ";
        out += text::right(" " + port.Vlan, 2);
        // A duplex the user fixed is printed as it stands. Otherwise the text depends on the
        // cable: "a-full" marks a negotiated result, and "auto" a port with nothing to negotiate
        // with. The blanks before it differ to suit the lengths.
        if (!port.Duplex.empty() && port.Duplex != "auto") {
            out += std::string(12, ' ') + port.Duplex;
        } else {
            out += connected ? "          a-full" : "            auto";
        }
        out += (connected ? "  a-100 10/100BaseTX" : "   auto 10/100BaseTX") + kCrLf;
    }
    return out;
}

namespace {

// One tree's block: its root and the bridge, then a row for each of its
// ports that takes part (cabled, not shut, link up): an access port of the
// VLAN, a trunk that carries it. VLAN 1's root data are the device's own;
// another VLAN's are worked out from its ports, and its priorities carry
// the VLAN as the system ID extension. A row's designated bridge is this
// bridge where the port is the segment's designated port, else the bridge
// whose BPDUs the port hears.
std::string spanning_tree_block(const Device_Record& device, const std::string& vlan) {
    const int ports = port_count(device);
    std::string heading = "Vlan " + vlan;
    std::string root_priority = device.Stp_Root_Priority;
    std::string root_address = device.Stp_Root_Address;
    std::string bridge_priority = device.Stp_Bridge_Priority;
    // The view holds this bridge's own data for the tree and a role for each port, indexed like
    // Interfaces. The block takes both from it so that the root lines and the port rows describe
    // the same tree.
    const Stp_Tree_View view = Stp_View_Of(device, vlan);
    const long extension = static_cast<long>(text::val(vlan));
    if (vlan == "1") {
        // The first VLAN interface follows the last port, at ports + 1. If there is one, its name
        // replaces "Vlan 1" as the heading.
        if (vlan_interface_count(device) > 0) heading = device.Interfaces[ports + 1].Interface_Name;
    } else {
        // The system ID extension is the VLAN number added to the priority. For VLAN 10 the bridge
        // shows 32768 + 10 = 32778, and a root priority of 4096 shows as 4106.
        root_priority = std::to_string(static_cast<long>(view.own.root_priority) + extension);
        root_address = view.own.root;
        bridge_priority = std::to_string(32768 + extension);
    }
std::string out = heading + kCrLf + "  Spanning tree enabled protocol ieee" + kCrLf + "  Root ID    Priority    " +
                      root_priority + kCrLf + "             Address     " + root_address + kCrLf;
    // Being the root is told by comparing addresses, so both must be spelled the same way; the
    // priorities are not looked at.
    if (root_address == device.Base_Mac_Address) out += "             This bridge is the root" + kCrLf;
    out += "             Hello Time   2 sec  Max Age 20 sec  Forward Delay 15 sec" + kCrLf + kCrLf +
           "  Bridge ID  Priority    " + bridge_priority + "  (priority 32768 sys-id-ext " + vlan + ")" + kCrLf +
           "             Address     " + device.Base_Mac_Address + kCrLf +
           "             Hello Time   2 sec  Max Age 20 sec  Forward Delay 15 sec" + kCrLf +
           "             Aging Time 300" + kCrLf + kCrLf +
           "Interface        Port ID                     Designated                Port ID" + kCrLf +
           "Name             Prio.Nbr      Cost Sts      Cost Bridge ID            Prio.Nbr" + kCrLf +
           "---------------- -------- --------- --- --------- -------------------- --------" + kCrLf;
    for (int j = 1; j <= ports; ++j) {
        const Interface_Record& port = device.Interfaces[j];
        if (view.roles[j] == Stp_Role::Out) continue;
        const Stp_Part_View part = Stp_Part_Of(port, vlan);
        const std::string number = std::to_string(j);
        // Two things are needed to show another bridge: the port is not the designated one of its
        // segment, and a BPDU was heard there. Without the second there is no stored bridge to
        // name, and this bridge's address is used.
        const bool heard_from_another = view.roles[j] != Stp_Role::Designated && part.heard == kTrue;
        std::string designated = heard_from_another ? part.stp->STP_Bridge_ID : device.Base_Mac_Address;
        // If the part of the tree heard on the port has no bridge ID, the root's ID stands in, so
        // that the column is not left blank.
        if (designated.empty()) designated = part.stp->STP_Root_ID;
        std::string designated_priority = part.stp->STP_Root_Priority;
        if (vlan != "1") designated_priority = std::to_string(32768 + extension);
        // The widths follow the dashes above: "Fa0/" and 13 make 17 for the name column, then 15
        // and 3 make 18 for port ID and cost. A cost of 19 is set to the right as " 19".
        out += "Fa0/" + column(number, 13) + column(port.Stp.STP_Priority + "." + number, 15) +
               text::right("   " + std::to_string(part.stp->STP_Cost), 3) + " " +
               stp_stage_code(Stp_Stage_Shown(part, view.roles[j])) + "         0 " + designated_priority + " " +
               designated + " " + port.Stp.STP_Priority + "." + number + kCrLf;
    }
    return out + kCrLf + kCrLf;
}

}  // namespace

std::string Show_Spanning_Tree_New_Switch(const Device_Record& device, const std::string& vlan) {
    const std::vector<std::string> instances = Stp_Instances(device);
    if (!vlan.empty()) {
        // A number is written afresh before the search, so "010" finds the tree "10". The refusal
        // below repeats the VLAN as it was typed.
        const std::string instance = text::is_numeric(vlan) ? std::to_string(static_cast<long>(text::val(vlan))) : vlan;
        if (std::find(instances.begin(), instances.end(), instance) == instances.end())
            return kCrLf + kCrLf + "Spanning tree instance for vlan " + vlan + " does not exist.";
        return kCrLf + spanning_tree_block(device, instance);
    }
    std::string out = kCrLf;
    // The blocks follow the order Stp_Instances returns; nothing is sorted here.
    for (const std::string& instance : instances) out += spanning_tree_block(device, instance);
    return out;
}

std::string Show_Vtp_Status_New_Switch(const Device_Record& device) {
    const Switch_Settings& settings = device.Switch_Settings;
    return kCrLf + "VTP Version                     : 2" + kCrLf + "Configuration Revision          : " +
           std::to_string(settings.Vtp_Revision) + kCrLf +
           "Maximum VLANs supported locally : 64" + kCrLf +
           "Number of existing VLANs        : " + std::to_string(settings.Vlan_Count + 5) + kCrLf + kCrLf +
           "VTP Operating Mode              : " + settings.Vtp_Mode + kCrLf +
           "VTP Domain Name                 : " + settings.Vtp_Domain + kCrLf +
           "VTP Pruning Mode                : " + flag_word(settings.Vtp_Pruning) + kCrLf +
           "VTP V2 Mode                     : " + flag_word(settings.Vtp_V2) + kCrLf +
           "VTP Traps Generation            : " + flag_word(settings.Vtp_Trap) + kCrLf +
           "MD5 digest                      : 0xEE 0xB3 0xDC 0x9F 0xE2 0xE0 0x25 0xDF" + kCrLf +
           "Configuration last modified by 0.0.0.0 at 3-1-93 04:55:57" + kCrLf +
           "Local updater ID is 0.0.0.0 (no valid interface found)" + kCrLf;
}

// Needs no device, as the text is the same everywhere; this is what lets other device types print
// it too.
std::string Show_Help_Text() {
    return kCrLf + "Help may be requested at any point in a command by entering" + kCrLf +
           "a question mark '?'.  If nothing matches, the help list will" + kCrLf +
           "be empty and you must backup until entering a '?' shows the" + kCrLf + "available options." + kCrLf +
           "Two styles of help are provided:" + kCrLf + "1. Full help is available when you are ready to enter a" +
           kCrLf + "   command argument (e.g. 'show ?') and describes each possible" + kCrLf + "   argument." + kCrLf +
           "2. Partial help is provided when an abbreviated argument is entered" + kCrLf +
           "   and you want to know what arguments match the input" + kCrLf + "   (e.g. 'show pr?'.)" + kCrLf;
}

}  // namespace newswitch
