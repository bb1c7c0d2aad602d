/*
 * Turns a Device_Record into the text of the 1900 switch displays: version, ports, addresses,
 * VLANs, trunks, spanning tree, VTP and the running configuration. Each builder returns its whole
 * text, put together from line() and shared helpers that hold stored counts to the table sizes and
 * turn port membership into lists. Most builders only read the record, but the port and spanning
 * tree displays write a missing duplex setting or path cost into it, so calling them changes what
 * later calls find. Port numbers are indexes into Interfaces from 1, and the column helpers and
 * literal rows have to keep the same widths.
 */
#include "simulator/show/switch1900_displays.h"

#include <algorithm>

#include "platform/text.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/devices/device_record.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/show/show_displays.h"

namespace Switch_commands {

namespace {

const std::string kCrLf = "\r\n";

std::string line(const std::string& text) { return text + kCrLf; }

std::string repeat_line(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line(text);
    return out;
}

// Clamped at both ends, so a negative count gives no ports and a count beyond the table stops at
// its last index. The loops from 1 to port_count rely on this when they index Interfaces directly.
int port_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }

// For indexes that come from stored entries or fixed positions and may not exist on this device.
// The result can be null, so callers test it before use.
const Interface_Record* port_at(const Device_Record& device, int index) {
    return index >= 1 && index <= port_count(device) ? device.Interfaces.find(index) : nullptr;
}

// The VLAN displays leave the fast ports out of the port lists.
bool is_listed_fast_port(const Interface_Record& port) { return text::ucase(text::left(port.Interface_Name, 4)) == "FAST"; }

// The status displays tell the fast ports by their number.
bool is_status_fast_port(const Interface_Record& port) {
    // Goes by the last two characters of the name, so the name has to end in its port number, as
    // in "0/26". The answer picks the hardware line and the default duplex in the port block.
    const std::string tail = text::right(port.Interface_Name, 2);
    return tail == "26" || tail == "27";
}

// VLAN 1 is matched as text, the others by value. For those, a Vlan that is not numeric is no
// member, and the is_numeric test comes first so that val() is not asked about such text.
bool in_vlan(const Interface_Record& port, int vlan) {
    if (vlan == 1) return port.Vlan == "1";
    return text::is_numeric(port.Vlan) && text::val(port.Vlan) == vlan;
}

// The Ethernet member ports as runs: "1-2, 6-8, 10-12".
template <typename Member>
std::string port_list(const Device_Record& device, Member member) {
    std::string list;
    // run_start is 0 while no run is open, which works because port numbers start at 1. With
    // members 1, 2 and 6 the run 1-2 closes at port 3, and 6 is closed at port 7 or after the
    // loop, which gives "1-2, 6".
    int run_start = 0, run_end = 0;
    auto close_run = [&] {
        if (run_start == 0) return;
        if (!list.empty()) list += ", ";
        list += std::to_string(run_start);
        if (run_end > run_start) list += "-" + std::to_string(run_end);
        run_start = 0;
    };
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (is_listed_fast_port(port)) continue;
        if (member(port)) {
            if (run_start == 0) run_start = i;
            run_end = i;
        } else {
            close_run();
        }
    }
    // A run that reaches the last port has no non-member behind it to close it. Without this call,
    // ports 6 to 12 of a 12-port list would be missing.
    close_run();
    return list;
}

// ", A" and ", B" for the fast ports of a 1912 that are members.
template <typename Member>
std::string fast_port_members(const Device_Record& device, Member member) {
    // On the 1912 the ports A and B are entries 13 and 14 of Interfaces. Show_Switch_Trunk uses
    // the same two positions, so both places have to change together. Other models get no letters.
    if (device.Model != "1912") return {};
    std::string out;
    if (const Interface_Record* a = port_at(device, 13); a != nullptr && member(*a)) out += ", A";
    if (const Interface_Record* b = port_at(device, 14); b != nullptr && member(*b)) out += ", B";
    return out;
}

// Fills a number up to three columns: 5 gets two blanks, 42 gets one, 100 and above get none. The
// rows add two more blanks before the next column.
std::string number_blanks(int number) {
    std::string blanks;
    if (number < 10) blanks += " ";
    if (number < 100) blanks += " ";
    return blanks;
}

// The size test keeps the unsigned subtraction from wrapping. "sales" gets 12 blanks to fill 17
// columns, while a name of 17 or more characters is returned as it is.
std::string name_column(const std::string& name) {
    return name.size() >= 17 ? name : name + std::string(17 - name.size(), ' ');
}

// Zero-fills to three digits. For 5 both tests hold and give "005", for 42 only the second holds
// and gives "042". type_row puts "100" in front, so VLAN 5 shows as 100005.
std::string said_digits(int number) {
    std::string digits = std::to_string(number);
    if (number < 10) digits = "0" + digits;
    if (number < 100) digits = "0" + digits;
    return digits;
}

// These constants are built at start-up by line(), which reads kCrLf. Objects of one source file
// are initialised in the order they are defined, so they have to stay below kCrLf.
const std::string kVlanHeading = line("VLAN Name             Status     Ports") + line(std::string(38, '-'));
const std::string kTypeHeading = line("VLAN Type           SAID   MTU    Parent RingNo BridgeNo Stp  Trans1 Trans2") +
                                 line(std::string(75, '-'));
const std::string kVlanOneType = line("1    Ethernet       100001 1500   0      0      0        Unkn 1002   1003");
// VLAN 1 has literal rows and does not come from Vlan_Table. The blanks here match what
// number_blanks and name_column produce for the other rows, so a change of width has to be made in
// both.
const std::string kVlanOneStatus = "1    default          Enabled    ";
const std::string kTypeRowTail = " 1500   0      1      1        Unkn 0      0";

// AUI is written without looking at the record, after the Ethernet runs and before A and B.
// Without Ethernet members the text starts with "AUI" and no comma, as in "AUI, A".
std::string vlan_one_ports(const Device_Record& device) {
    auto member = [](const Interface_Record& port) { return in_vlan(port, 1); };
    const std::string list = port_list(device, member);
    return (list.empty() ? "AUI" : list + ", AUI") + fast_port_members(device, member);
}

std::string type_row(const std::string& number_text, int number) {
    return line(number_text + number_blanks(number) + "  Ethernet       100" + said_digits(number) + kTypeRowTail);
}

// An empty setting is filled in and stays in the record. From then on Build_Switch_Running_Config
// writes a duplex line for that port, where it wrote a blank line before.
std::string duplex_block(Interface_Record& port, const std::string& word) {
    if (port.Duplex.empty()) port.Duplex = is_status_fast_port(port) ? "Full" : "Half";
    return line("Duplex setting: " + port.Duplex + word);
}

// full_list is true for the display of all ports and false for a single one. index is not checked
// here, so the callers have to pass 1 to port_count.
std::string port_block(Device_Record& device, int index, bool full_list) {
    Interface_Record& port = device.Interfaces[index];
    const Stp_Stage stage = Stp_Stage_Shown(device, index);
    // Shut by the user the port is disabled; spanning tree's state is its
    // part in the tree, whatever the user did.
    const bool enabled = port.Cable_Connected == kTrue && (!full_list || !Shut_Down_By_Command(port));
    // Only the forwarding text carries the transition count. In the full list a shut port shows
    // "Disabled" whatever its stage, because that test comes first; the single-port form keeps the
    // forwarding text in every case.
    std::string tree_state = "Forwarding     Forward Transitions:  1";
    if (full_list && Shut_Down_By_Command(port)) tree_state = "Disabled";
    else if (full_list && stage != Stp_Stage::Forwarding) tree_state = stp_stage_word(stage);
    std::string out = line(port.Interface_Name + (enabled ? " Enabled" : " Is Suspended - No - linkbeat"));
    out += line(is_status_fast_port(port) ? "Hardware is Built-in 100Base-TX" : "Hardware is Built-in 10Base-T");
    out += line("Address is " + port.Mac_Address);
    out += line("MTU 1500 bytes, BW 10000 Kbits");
    out += line("802.1d STP State:  " + tree_state);
    out += line("Port monitoring: Disabled");
    out += line("Unknown unicast flooding: Enabled");
    out += line("Unregistered multicast flooding: Enabled");
    out += line("Description:" + port.Description);
    out += duplex_block(port, full_list ? " Duplex" : " duplex");
    out += line("Back pressure: Disabled");
    out += repeat_line("", 4);
    out += line("    Receive Statistics                     Transmit Statistics");
    out += line("-------------------------------------  -------------------------------------");
    out += line("Total good frames                   0  Total frames                        0");
    out += line("Total octets                        0  Total octets                        0");
    out += line("Broadcast/multicast frames          0  Broadcast/multicast frames          0");
    out += line("Broadcast/multicast octets          0  Broadcast/multicast octets          0");
    out += line("Good frames forwarded               0  Deferrals                           0");
    out += line("Frames filtered                     0  Single collisions                   0");
    out += line("Runt frames                         0  Multiple collisions                 0");
    out += line("No buffer discards                  0  Excessive collisions                0");
    out += line("                                       Queue full discards                 0");
    out += line("Errors:                                Errors:");
    out += line("  FCS errors                        0    Late collisions                   0");
    out += line("  Alignment errors                  0    Excessive deferrals               0");
    out += line("  Giant frames                      0    Jabber errors                     0");
    out += line("  Address violations                0    Other transmit errors             0");
    out += repeat_line("", 2);
    return out;
}

}  // namespace

// Writes the settings as commands: VTP and VLANs first, then the global settings, then the port
// blocks and the console line. A VTP mode of "Server" and membership of VLAN 1 are taken as
// defaults and get no line.
std::string Build_Switch_Running_Config(const Device_Record& device) {
    const Switch_Settings& settings = device.Switch_Settings;
    std::string out = kCrLf + line("Building configuration...") + line("Current configuration:") + repeat_line("!", 2);
    if (!settings.Vtp_Domain.empty()) out += line("vtp domain \"" + settings.Vtp_Domain + "\"");
    if (settings.Vtp_Mode != "Server") out += line("vtp " + settings.Vtp_Mode);
    if (settings.Vtp_Pruning == kTrue) out += line("vtp pruning enable");
    if (settings.Vtp_Trap == kTrue) out += line("vtp trap enable");
    // In the clear, as "show vtp" shows it.
    if (!settings.Vtp_Password.empty()) out += line("vtp password " + settings.Vtp_Password);
    out += line("!");
    const int vlans = std::clamp<int>(settings.Vlan_Count, 0, static_cast<int>(Switch_Settings::kMaxVlans));
    for (int slot = 1; slot <= vlans; ++slot) {
        const Vlan_Entry& vlan = settings.Vlan_Table[slot];
        out += line("vlan " + std::to_string(vlan.Vlan_Number) + " name " + vlan.Vlan_Name);
    }
    out += repeat_line("!", 4);
    if (!device.Hostname.empty()) out += line("hostname \"" + device.Hostname + "\"");
    out += repeat_line("!", 4);
    if (!settings.Management_Address.empty())
        out += line("ip address " + settings.Management_Address + " " + settings.Management_Netmask);
    if (!settings.Default_Gateway.empty()) out += line("ip default-gateway " + settings.Default_Gateway);
    if (!settings.Domain_Name.empty()) out += line("ip domain-name  " + settings.Domain_Name);
    for (const std::string* server : {&settings.Name_Server_1, &settings.Name_Server_2})
        if (!server->empty() && *server != "0.0.0.0") out += line("ip name-server " + *server);
    // The addresses typed into the address table, each with its port.
    const int fixed = std::clamp<int>(settings.Fixed_Mac_Count, 0, Switch_Settings::kMaxFixedMacs);
    for (int k = 1; k <= fixed; ++k) {
        const Fixed_Mac_Entry& entry = settings.Fixed_Macs[k];
        // An entry whose Port_Index is outside the device's ports finds no port and is left out,
        // since the command needs the port's name.
        if (const Interface_Record* port = port_at(device, entry.Port_Index)) {
            out += line(std::string(is_true(entry.Restricted) ? "mac-address-table restricted static "
                                                              : "mac-address-table permanent ") +
                        entry.Mac_Address + " " + port->Interface_Name);
        }
    }
    out += repeat_line("!", 5);
    // The secret is kept one-way: shown and saved alike, typed back it keeps
    // the same secret.
    if (!device.Enable_Secret.empty()) out += line("enable secret 5 " + device.Enable_Secret);
    if (!device.Enable_Password.empty()) out += line("enable password level 15 \"" + device.Enable_Password + "\"");
    // The banner is a global command: written before the port blocks, so
    // typed back it is not taken in a port's configuration mode. Its text
    // starts on the line after the opening mark, as a typed banner does.
    if (!device.Banner_Motd.empty()) out += line("banner motd ^C") + line(device.Banner_Motd + "^C");
    out += line("!");
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        out += line("interface " + port.Interface_Name);
        out += line(port.Duplex.empty() ? std::string() : "  duplex " + port.Duplex);
        if (port.Vlan != "1") out += line("  vlan-membership static " + port.Vlan);
        out += line("!");
        if (text::left(port.Interface_Name, 4) == "Fast") {
            out += line("!");
            // Every trunk mode but the port's own "Off", as it was typed.
            const std::string trunk = text::lcase(port.Trunk_Mode);
            // The empty test also makes substr(1) valid. The mode is lower-cased first and then
            // gets a capital, so "DESIRABLE" and "desirable" both come out as "Desirable".
            if (!trunk.empty() && trunk != "off") {
                out += line("  trunk " + text::ucase(text::left(trunk, 1)) + trunk.substr(1)) + line("!");
            }
        }
        // The security flag and the maximum count are written independently, and a count of 0
        // means that no maximum line is needed.
        if (is_true(port.Port_Security)) out += line("  port secure");
        if (port.Port_Secure_Max_Mac_Count != 0)
            out += line("  port secure max-mac-count " + std::to_string(port.Port_Secure_Max_Mac_Count));
        if (!port.Description.empty()) out += line("  description " + port.Description);
        if (Shut_Down_By_Command(port)) out += line("  shutdown");
    }
    out += line("line console") + line("!");
    if (!device.Console_Password.empty()) out += line(" password " + device.Console_Password);
    out += line("End");
    return out;
}

std::string Show_Version_Switch(const Device_Record& device, int32_t seconds) {
    std::string out = kCrLf + line("Tesselt Operating Quorvane (TOSS) 1900/2820 Enterprise Edition") +
                      line("Version V5.0") + line("Simulated switch software for the Tesselt training suite");
    out += line(" uptime is " + Various_Functions::Return_Uptime_Text(seconds, 1));
    out += line("Switch " + device.Model + " (TOSS) processor with 2048K/1024K bytes of simulated memory");
    out += line("Emulator revision is 5");
    out += line("Upgrade Status: No upgrade currently in progress.");
    out += line("Config File Status: No configuration upload/download is in progress");
    out += line(std::to_string(device.Interface_Count) + " Fixed Ethernet/IEEE 802.3 interface(s)");
    std::string base;
    if (const Interface_Record* first = port_at(device, 1)) {
        const std::string& mac = first->Mac_Address;
        // Start positions, counted from 1, of the six digit pairs in a dotted address; 5 and 10
        // are the dots. 0010.7BCC.1234 becomes 00-10-7B-CC-12-34.
        for (int start : {1, 3, 6, 8, 11, 13}) {
            if (!base.empty()) base += "-";
            base += text::mid(mac, start, 2);
        }
    }
    return out + "Base Ethernet Address: " + base;
}

std::string Show_Switch_Interfaces(Device_Record& device) {
    std::string out;
    for (int i = 1; i <= port_count(device); ++i) out += kCrLf + port_block(device, i, true);
    return out;
}

std::string Show_Switch_Interface_Specific(Device_Record& device, int16_t index) {
    // An index outside the device's ports gives an empty text, and this test is what lets
    // port_block index Interfaces unchecked.
    if (index < 1 || index > port_count(device)) return {};
    return kCrLf + kCrLf + port_block(device, index, false);
}

std::string Show_Switch_IP(const Device_Record& device) {
    const Switch_Settings& s = device.Switch_Settings;
    return kCrLf + line("IP Address: " + s.Management_Address) + line("Subnet Mask: " + s.Management_Netmask) +
           line("Default Gateway: " + s.Default_Gateway) +
           line("Management VLAN: " + std::to_string(s.Management_Vlan)) + line("Domain Name: " + s.Domain_Name) +
           line("Name server 1: " + s.Name_Server_1) + line("Name server 2: " + s.Name_Server_2) +
           line("HTTP server: Enabled") + line("HTTP port :  80") + line("RIP:  Enabled");
}

std::string Show_Switch_CDP_Interface() {
    std::string out = line("Ethernet 0/1  : Cdp enabled");
    // The list is fixed and does not look at a device: 2 to 12 and 25 are enabled, 13 to 24
    // disabled.
    for (int n = 2; n <= 25; ++n)
        out += line("Ethernet 0 / " + std::to_string(n) + (n <= 12 || n == 25 ? ": cdp Enabled" : ": cdp disabled"));
    return out + line("FastEthernet 0 / 26: cdp Enabled") + line("FastEthernet 0 / 27: cdp Enabled");
}

std::string Show_Switch_Vlan(const Device_Record& device) {
    const Switch_Settings& settings = device.Switch_Settings;
    const int vlans = std::clamp<int>(settings.Vlan_Count, 0, static_cast<int>(Switch_Settings::kMaxVlans));
    std::string out = kCrLf + kCrLf + kVlanHeading;
    // With an empty Vlan_Table the port list is the fixed text, whatever the ports' Vlan fields
    // say.
    out += line(kVlanOneStatus + (vlans == 0 ? std::string("1-12, AUI, A, B") : vlan_one_ports(device)));
    for (int slot = 1; slot <= vlans; ++slot) {
        const Vlan_Entry& vlan = settings.Vlan_Table[slot];
        const int number = vlan.Vlan_Number;
        auto member = [number](const Interface_Record& port) { return in_vlan(port, number); };
        auto named = [number](const Interface_Record& port) { return port.Vlan == std::to_string(number); };
        out += line(std::to_string(number) + number_blanks(number) + "  " + name_column(vlan.Vlan_Name) +
                    "Enabled    " + port_list(device, member) + fast_port_members(device, named));
    }
    out += line("1002 fddi-default     Suspended") + line("1003 token-ring-defau Suspended") +
           line("1004 fddinet-default  Suspended") + line("1005 trnet-default    Suspended");
    out += line(std::string(38, '-')) + kCrLf + kTypeHeading + kVlanOneType;
    for (int slot = 1; slot <= vlans; ++slot) {
        const int number = settings.Vlan_Table[slot].Vlan_Number;
        out += type_row(std::to_string(number), number);
    }
    out += line("1002 FDDI           101002 1500   0      0      0        Unkn 1      1003");
    out += line("1003 Token-Ring     101003 1500   1005   1      0        Unkn 1      1002");
    out += line("1004 FDDI-Net       101004 1500   0      0      1        IEEE 0      0");
    out += line("1005 Token-Ring-Net 101005 1500   0      0      1        IEEE 0      0");
    return out + line(std::string(75, '-'));
}

std::string Show_Switch_Vlan_Number(const Device_Record& device, const std::string& number) {
    const Switch_Settings& settings = device.Switch_Settings;
    const int vlans = std::clamp<int>(settings.Vlan_Count, 0, static_cast<int>(Switch_Settings::kMaxVlans));
    const bool numeric = text::is_numeric(number);
    // Slots start at 1, so 0 means not found. The loop does not stop at a match, so with a number
    // stored twice the last slot wins.
    int found = 0;
    for (int slot = 1; slot <= vlans; ++slot)
        if (numeric && settings.Vlan_Table[slot].Vlan_Number == text::val(number)) found = slot;
    const bool vlan_one = number == "1";
    // VLAN 1 passes without a table entry because its rows are literals. For other numbers this
    // return keeps slot 0 from being read below.
    if (found == 0 && !vlan_one) return kCrLf + "Error: Invalid VLAN " + number;

    std::string out = kCrLf + kCrLf + kVlanHeading;
    if (vlan_one) {
        out += line(kVlanOneStatus + vlan_one_ports(device));
    } else {
        const Vlan_Entry& vlan = settings.Vlan_Table[found];
        auto named = [&number](const Interface_Record& port) { return port.Vlan == number; };
        out += line(number + number_blanks(vlan.Vlan_Number) + "  " + name_column(vlan.Vlan_Name) + "Enabled    " +
                    port_list(device, named) + fast_port_members(device, named));
    }
    out += line(std::string(38, '-')) + kCrLf + kTypeHeading;
    out += vlan_one ? kVlanOneType : type_row(number, settings.Vlan_Table[found].Vlan_Number);
    return out + line(std::string(75, '-'));
}

std::string Show_Switch_Vlan_Membership(const Device_Record& device) {
    std::string out = kCrLf + line("   Port  VLAN    Membership Type     Port  VLAN    Membership Type") +
                      line("   -----------------------------     -----------------------------");
    const int count = port_count(device);
    for (int i = 1; i <= count; ++i) {
        const std::string& vlan = device.Interfaces[i].Vlan;
        std::string label;
        // The last two ports are taken as A and B by position, whatever the model. With 14 ports,
        // 1 to 12 are numbered, 13 becomes A and 14 becomes B.
        if (i < count - 1) {
            label = std::to_string(i) + (i < 10 ? " " : "");
        } else if (i == count - 1) {
            // The row is built as three blanks plus label, so this label first ends that started
            // line, then adds the AUI line and starts the row for A.
            label = kCrLf + line("   AUI      1       Static") + "   A ";
        } else {
            label = "B ";
        }
        // Right-aligns the VLAN in 8 columns: "1" gets 7 blanks. The max keeps a longer text from
        // giving a negative count, which would turn into a huge size.
        const int blanks = std::max<int>(0, 8 - static_cast<int>(vlan.size()));
        out += line("   " + label + std::string(blanks, ' ') + vlan + "       Static");
    }
    return out;
}

std::string Show_Switch_Trunk(const Device_Record& device, const std::string& letter) {
    const std::string which = text::ucase(letter);
    if (device.Model != "1912" || (which != "A" && which != "B")) return {};
    const Interface_Record* port = port_at(device, which == "A" ? 13 : 14);
    if (port == nullptr) return {};
    // The mode as set; whether the port trunks now, as forwarding has it
    // (negotiated with the far end in "desirable" and "auto").
    const std::string& state = port->Trunk_Mode;
    const bool trunks = Stp_Port_Is_Trunk(*port);
    // ISL is named only when the port trunks and has a cable. A port set to "Desirable" that does
    // not trunk shows "Trunking: off" and an unknown encapsulation; for "Off" the word is repeated
    // as stored.
    const bool isl = trunks && port->Cable_Connected == kTrue;
    const std::string trunking = trunks ? "on" : state == "Off" ? state : "off";
    return kCrLf + line("DISL state: " + state + ", Trunking: " + trunking +
                        (isl ? ", Encapsulation type: ISL" : ", Encapsulation type: Unknown"));
}

std::string Show_Switch_Spantree(Device_Record& device) {
    const std::string root_path_cost = std::to_string(device.Stp_Root_Cost);
    std::string out = kCrLf + line("VLAN1 is executing the IEEE compatible Spanning Tree Protocol");
    out += line("   Bridge Identifier has priority " + device.Stp_Bridge_Priority + ", address " + device.Base_Mac_Address);
    out += line("   Configured hello time 2, max age 20, forward delay 15");
    out += line("   Current root has priority " + device.Stp_Root_Priority + ", address " + device.Stp_Root_Address);
    out += line("   Root port is " + device.Stp_Root_Port + ", cost of root path is " + root_path_cost);
    out += line("   Topology change flag not set, detected flag not set");
    out += line("   Topology changes 2, last topology change occured 0d00h02m41s ago");
    out += line("   Times:  hold 1, topology change 8960");
    out += line("           hello 2, max age 20, forward delay 15");
    out += line("   Timers: hello 2, topology change 35, notification 2");
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        out += line("Port " + port.Interface_Name + " of VLAN1 is " +
                    (Shut_Down_By_Command(port) ? "Disabled" : stp_stage_word(Stp_Stage_Shown(device, i))));
        // A cost of 0 means not yet set. The default, 10 for names ending in 26 or 27 and 100 for
        // others, is stored in the record, so a cost set earlier is kept and this one stays for
        // later calls.
        if (port.Stp.STP_Cost == 0) {
            const std::string tail = text::right(port.Interface_Name, 2);
            port.Stp.STP_Cost = tail == "26" || tail == "27" ? 10 : 100;
        }
        out += line("   Port path cost " + std::to_string(port.Stp.STP_Cost) + ", Port priority 128");
        out += line("   Designated root has priority " + device.Stp_Root_Priority + ", address " + device.Stp_Root_Address);
        out += line("   Designated bridge has priority " + device.Stp_Bridge_Priority + ", address " +
                    device.Stp_Root_Address);
        out += line("    Designated port is " + device.Stp_Root_Port + ", path cost " + root_path_cost);
        out += line("   Timers: message age 20, forward delay 15, hold 1");
    }
    return out;
}

std::string Show_Switch_VTP(const Device_Record& device) {
    const Switch_Settings& s = device.Switch_Settings;
    // A flag has to equal kTrue to count as enabled. The 5 added to Vlan_Count below matches the
    // VLANs that Show_Switch_Vlan lists without the table, 1 and 1002 to 1005, so 3 table entries
    // show as 8.
    auto enabled = [](int16_t flag) { return std::string(flag == kTrue ? "Enabled" : "Disabled"); };
    return kCrLf + line("     VTP version: 1") + line("     Configuration revision: " + std::to_string(s.Vtp_Revision)) +
           line("     Maximum VLANs supported locally: 1005") +
           line("     Number of existing VLANs: " + std::to_string(s.Vlan_Count + 5)) +
           line("     VTP domain name         : " + s.Vtp_Domain) + line("     VTP Password            : " + s.Vtp_Password) +
           line("     VTP operating mode      : " + s.Vtp_Mode) +
           line("     VTP pruning mode        : " + enabled(s.Vtp_Pruning)) +
           line("     VTP traps generation    : " + enabled(s.Vtp_Trap)) +
           line("     Configuration last modified by: 0.0.0.0 at 00-00-0000 00:00:00");
}

// Fixed text with zero counters, which does not depend on a device.
std::string Show_Switch_VTP_Statistics() {
    return line("          Receive Statistics                      Transmit Statistics") +
           line("-----------------------------------     -----------------------------------") +
           line("Summary Adverts                   0     Summary Adverts                   0") +
           line("Subset Adverts                    0     Subset Adverts                    0") +
           line("Advert Requests                   0     Advert Requests                   0") + kCrLf +
           line("Configuration Errors:") + line("  Revision Errors                 0") +
           line("  Digest Errors                   0") + kCrLf + kCrLf + line("VTP Pruning Statistics:") + kCrLf +
           line("Port    Join Received    Join Transmitted    Summary Adverts received") +
           line("                                             with no pruning support") +
           line("----    -------------    ----------------    ------------------------") +
           line("A       0                0                   0") + line("B       0                0                   0") +
           kCrLf;
}

}  // namespace Switch_commands
