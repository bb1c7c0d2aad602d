/*
 * Formats the EIGRP neighbour table and the interface list of one device record as three displays.
 * The neighbour and topology displays walk the same table, bounded by neighbor_count, while the
 * interface display walks the physical ports. All three take the process number from slot 1 of
 * Eigrp_As, but only topology and interfaces return an empty text when EIGRP is off. Uptime and
 * RTO are worked out from the neighbour record; many other figures are constants.
 */
#include "simulator/show/eigrp_displays.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";

// "Se0" for Serial0, "Fa1" for FastEthernet0/1.
std::string short_name(const std::string& name) {
    // back() is undefined on an empty string, so an empty name is answered first.
    if (name.empty()) return {};
    return name.substr(0, std::min<std::size_t>(2, name.size())) + name.back();
}

// Keeps the loops from 1 inside the neighbour table whatever count is stored; a negative count
// gives no rows.
int neighbor_count(const Routing_Record& r) {
    return std::clamp<int>(r.Eigrp_Neighbor_Count, 0, Routing_Record::kMaxEigrpNeighbors);
}

}  // namespace

std::string Build_Show_EIGRP_Neighbors(const Device_Record& device, int16_t tick, bool details) {
    const Routing_Record& r = device.Routing;
    // The heading names the process the router runs, as the topology and
    // interface displays do.
    std::string out = kCrLf + "IP-EIGRP neighbors for process " + std::to_string(r.Eigrp_As[1]) + kCrLf +
                      "H   Address                 Interface   Hold Uptime   SRTT   RTO  Q  Seq" + kCrLf +
                      "                                        (sec)         (ms)       Cnt Num" + kCrLf;
    for (int k = 1; k <= neighbor_count(r); ++k) {
        const Eigrp_Neighbor_Record& n = r.Eigrp_Neighbors[k];
        std::string address = n.Address;
        if (address.size() < 24) address.resize(24, ' ');
        // Brings Last_Heard into 0 to 14 even when it is negative, as % keeps the sign in C++: -4
        // % 15 is -4, plus 15 is 11. A positive 37 gives 7.
        const int hold = ((n.Last_Heard % 15) + 15) % 15;
        const std::string hold_text = hold < 10 ? " " + std::to_string(hold) : std::to_string(hold);
        const std::string uptime =
            text::trim_blanks(Various_Functions::Return_Uptime_Text(platform::elapsed_ticks(n.Up_Since, tick), 2));
        // Three characters of name, eleven blanks and a hold figure two wide make 16, the width of
        // the Interface and Hold headings together, so the figure ends under its heading. RTO is
        // six times SRTT: 20 gives 120.
        out += "0   " + address + short_name(n.Interface_Name) + std::string(11, ' ') + hold_text + " " + uptime + " " +
               std::to_string(n.Srtt) + "  " + std::to_string(static_cast<int16_t>(n.Srtt * 6)) + "  0  2" + kCrLf;
        if (details) out += "   Version 12.0/1.0, Retrans: 0, Retries: 0" + kCrLf;
    }
    return out;
}

std::string Build_Show_EIGRP_Topology(const Device_Record& device) {
    const Routing_Record& r = device.Routing;
    if (r.Eigrp_Enabled == 0) return {};
    std::string out = kCrLf + "IP-EIGRP Topology Table for process " + std::to_string(r.Eigrp_As[1]) + kCrLf + kCrLf +
                      "Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply," + kCrLf +
                      "       r - Reply status" + kCrLf + kCrLf;
    for (int k = 1; k <= neighbor_count(r); ++k) {
        const Eigrp_Neighbor_Record& n = r.Eigrp_Neighbors[k];
        // Chosen by the first letter alone, so "Ethernet0" gets 281600 and a serial or
        // FastEthernet port 28160.
        const std::string fd = !n.Interface_Name.empty() && n.Interface_Name[0] == 'E' ? "281600" : "28160";
        out += "P " + ip_routines::Get_Classful_Network(n.Address) + "/8, 1 successors, FD is " + fd + kCrLf;
        out += "         via Summary(" + fd + "/0), Null0" + kCrLf;
        // A neighbour recorded without a mask is shown as its own host.
        const std::string mask = n.Mask.empty() ? "255.255.255.255" : n.Mask;
        const double network = ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(n.Address),
                                                        ip_routines::Converted_Dotted_Decimal_To_Integer(mask));
        out += "P " + ip_routines::Integer_To_Dotted_Decimal(network) + "/" +
               std::to_string(ip_routines::Return_Subnet_Slash(mask)) + ", 1 successors, FD is " + fd + kCrLf;
        out += "         via Connected, " + n.Interface_Name + kCrLf;
    }
    return out;
}

std::string Build_Show_EIGRP_Interfaces(const Device_Record& device) {
    const Routing_Record& r = device.Routing;
    if (r.Eigrp_Enabled == 0) return {};
    std::string out = kCrLf + "IP-EIGRP interfaces for process " + std::to_string(r.Eigrp_As[1]) + kCrLf + kCrLf +
                      "                    Xmit Queue   Mean   Pacing Time   Multicast    Pending" + kCrLf +
                      "Interface    Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes" + kCrLf;
    const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
    for (int i = 1; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        // A port needs a running line protocol and an IP address to be listed; apart from the
        // name, its row is the same for every port.
        if (port.Line_Protocol != "up" || port.Ip_Address.empty()) continue;
        out += short_name(port.Interface_Name) + "            1        0/0      1968       " +
               "0/10           0           0" + kCrLf;
    }
    return out;
}

}  // namespace cmds_show
