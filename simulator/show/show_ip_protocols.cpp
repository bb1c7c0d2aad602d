/*
 * Builds the routing protocol report by passing one Lines collector through a block function for
 * each protocol the record has switched on. Build_Show_IP_Protocols reduces the tick counter to a
 * small countdown value, and the blocks write canned text mixed with figures from the record. The
 * RIP, IGRP, EIGRP and OSPF blocks take their gateways from the shared Candidate_Routes table
 * through source_lines, picked by route code, while IS-IS reads its own neighbour table. The
 * record is only read, but the order of the calls matters, because the OSPF text leaves its last
 * line open for the IS-IS block.
 */
#include "simulator/show/show_ip_protocols.h"

#include <algorithm>

#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";
const std::string kQuote = "\"";

// Block lines, each ended by CR LF.
class Lines {
public:
    void operator()(const std::string& line) { text += line + kCrLf; }
    std::string text;
};

// Pads with 14 blanks before cutting, so the result is exactly width characters for any value as
// long as width is at most 14. The callers use 13 and 12: "Ethernet0" cut to 13 gets four blanks.
// A wider column would need more padding here, or short values would come out too narrow.
std::string cut(const std::string& value, std::size_t width) { return (value + std::string(14, ' ')).substr(0, width); }

// The stored count is held to the table's last index, so the loops from 1 can index Interfaces
// directly. A zero or negative count gives loops that do not run.
int topology_interfaces(const Device_Record& device) {
    return std::min<int>(device.Interface_Count, device.Interfaces.last());
}

// One line per gateway, from the first route learned from it. The gateways
// are remembered as one text and searched as text, as the devices' list is.
void source_lines(const Device_Record& device, const std::string& code, bool local_address, std::size_t width,
                  Lines& out) {
    std::string shown;
    const int candidates = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int k = 1; k <= candidates; ++k) {
        const Route_Entry& route = device.Candidate_Routes[k];
        if (route.Route_Type != code || route.next_hop.empty()) continue;
        if (shown.find(route.next_hop) != std::string::npos) continue;
        shown += route.next_hop + " ";
        // EIGRP and OSPF pass local_address and print the route's out_interface_IP, but duplicates
        // are still judged by next_hop, which was noted above.
        const std::string gateway = local_address ? route.out_interface_IP : route.next_hop;
        const std::string pad = gateway.size() < width ? std::string(width - gateway.size(), ' ') : std::string();
        const std::string age = route.Age < 10 ? "00:00:0" + std::to_string(route.Age) : "00:00:" + std::to_string(route.Age);
        out("    " + gateway + pad + std::to_string(route.Admin_Dist) + "      " + age);
    }
}

void networks(const platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t count, Lines& out) {
    out("  Routing for Networks:");
    const int last = std::min<int>(count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) out("    " + list[k]);
}

void rip_block(const Device_Record& device, int16_t tick, Lines& out) {
    const Routing_Record& r = device.Routing;
    out("Routing Protocol is " + kQuote + "rip" + kQuote + " ");
    // tick % 27 runs from 0 to 26, so the countdown goes from 29 down to 3 and does not reach
    // zero. The caller has already taken the same remainder to fit int16_t, and taking it again
    // changes nothing.
    out("  Sending updates every 30 seconds, next due in " + std::to_string(29 - tick % 27) + " seconds");
    out("  Invalid after 180 seconds, hold down 180, flushed after 240");
    out("  Outgoing update filter list for all interfaces is");
    out("  Incoming update filter list for all interfaces is");
    out("  Redistributing:   rip");
    out(is_true(r.Rip_Version_2) ? "  Default version control: send version 2, receive version 2"
                                 : "  Default version control: send version 1, receive any version");
    out("    Interface        Send  Recv   Key-chain");
    for (int i = 1; i <= topology_interfaces(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        // Ports whose line protocol is not exactly "up" are left out, unlike the IS-IS list, which
        // goes by Ip_Router_Isis alone.
        if (port.Line_Protocol == "up") out("    " + cut(port.Interface_Name, 13) + "      1    1 2");
    }
    networks(r.Rip_Networks, r.Rip_Network_Count, out);
    out("  Routing Information Sources:");
    source_lines(device, "R", false, 21, out);
    out("  Distance: (default is 120)");
}

void igrp_block(const Device_Record& device, int16_t tick, Lines& out) {
    const Routing_Record& r = device.Routing;
    const std::string as = std::to_string(r.Igrp_As[1]);
    out("Routing Protocol is " + kQuote + "igrp " + as + kQuote);
    // The same scheme as for RIP with 87 steps: a tick of 0 shows 89 seconds and a tick of 86
    // shows 3.
    out("  Sending updates every 90 seconds, next due in " + std::to_string(89 - tick % 87) + " seconds");
    out("  Invalid after 270 seconds, hold down 280, flushed after 630");
    out("  Outgoing update filter list for all interfaces is not set");
    out("  Incoming update filter list for all interfaces is not set");
    out("  Default networks flagged in outgoing updates");
    out("  Default networks accepted from incoming updates");
    out("  IGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0");
    out("  IGRP maximum hopcount 100");
    out("  IGRP maximum metric variance 1");
    out("  Redistributing: igrp " + as);
    networks(r.Igrp_Networks, r.Igrp_Network_Count, out);
    out("  Routing Information Sources:");
    source_lines(device, "I", false, 21, out);
    out("  Distance: (default is 100)");
}

void eigrp_block(const Device_Record& device, Lines& out) {
    const Routing_Record& r = device.Routing;
    const std::string as = std::to_string(r.Eigrp_As[1]);
    out("Routing Protocol is " + kQuote + "eigrp " + as + kQuote);
    out("  Outgoing update filter list for all interfaces is");
    out("  Incoming update filter list for all interfaces is");
    out("  Default networks flagged in outgoing updates");
    out("  Default networks accepted from incoming updates");
    out("  EIGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0");
    out("  EIGRP maximum hopcount 100");
    out("  EIGRP maximum metric variance 1");
    out("  Redistributing: eigrp " + as);
    networks(r.Eigrp_Networks, r.Eigrp_Network_Count, out);
    out("  Routing Information Sources:");
    source_lines(device, "D", true, 21, out);
    out("  Distance: internal 90 external 170");
}

// Its last line has no line end: the IS-IS block brings its own.
void ospf_block(const Device_Record& device, Lines& out) {
    const Routing_Record& r = device.Routing;
    const std::string id = std::to_string(r.Ospf_Process_Ids[1]);
    out("Routing Protocol is " + kQuote + "ospf " + id + kQuote);
    out("  Sending updates every 90 seconds, next due in 10 seconds");
    out("  Invalid after 30 seconds, hold down 0, flushed after 60");
    out("  Outgoing update filter list for all interfaces is");
    out("  Incoming update filter list for all interfaces is");
    out("  Redistributing:   ospf " + id);
    out("  Routing for Networks:");
    const int last = std::min<int>(r.Ospf_Network_Count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        const Ospf_Network_Entry& n = r.Ospf_Networks[k];
        out("    " + n.Network + " " + n.Wildcard + " area " + n.Area);
    }
    out("  Routing Information Sources:");
    out("    Gateway         Distance      Last Update");
    source_lines(device, "O", true, 20, out);
    out.text += "  Distance: (default is 110)";
}

void isis_block(const Device_Record& device, platform::RandomSource& random, Lines& out) {
    const Routing_Record& r = device.Routing;
    // Ends the open last line of the OSPF block. When OSPF is off, the text so far already ends in
    // a line end and this one gives a blank line instead.
    out.text += kCrLf;
    out("Routing Protocol is " + kQuote + "isis " + std::to_string(r.Isis_Tag) + kQuote);
    out(" Invalid after 0 seconds, hold down 0, flushed after 0");
    out(" Outgoing update filter list for all interfaces is ");
    out(" Incoming update filter list for all interfaces is ");
    out(" Redistributing: isis");
    out(" Address Summarization:");
    out("   None");
    out(" Routing for Networks:");
    for (int i = 1; i <= topology_interfaces(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (is_true(port.Ip_Router_Isis)) out("   " + port.Interface_Name);
    }
    out(" Routing Information Sources:");
    out("   Gateway         Distance         Last Update");
    const int neighbors = std::min<int>(r.Isis_Neighbor_Count, Routing_Record::kMaxIsisNeighbors);
    for (int k = 1; k <= neighbors; ++k) {
        const int seconds = random.next_int(0, 21);
        out("   " + cut(r.Isis_Neighbors[k].Address, 12) + "         115         " + Various_Functions::Return_Uptime_Text(seconds, 2));
    }
    out(" Distance: (default is 115)");
}

}  // namespace

std::string Build_Show_IP_Protocols(const Device_Record& device, int16_t tick_count, platform::RandomSource& random) {
    const Routing_Record& r = device.Routing;
    // The countdowns read the counter as a non-negative number of seconds.
    const int tick = tick_count < 0 ? tick_count + 65536 : tick_count;
    Lines out;
    // With no protocol switched on, this blank line is the whole result.
    out.text = kCrLf;
    // The remainder is taken on the widened value, before the cast, so it fits int16_t. A counter
    // of -1 becomes 65535, which leaves 6 for RIP and 24 for IGRP, and the blocks show 23 and 65
    // seconds.
    if (is_true(r.Rip_Enabled)) rip_block(device, static_cast<int16_t>(tick % 27), out);
    if (is_true(r.Igrp_Enabled)) igrp_block(device, static_cast<int16_t>(tick % 87), out);
    if (is_true(r.Eigrp_Enabled)) eigrp_block(device, out);
    if (is_true(r.Ospf_Enabled)) ospf_block(device, out);
    if (r.Isis_Enabled != 0) isis_block(device, random, out);
    return out.text;
}

}  // namespace cmds_show
