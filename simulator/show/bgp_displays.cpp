/*
 * Builds the BGP table, neighbour and summary displays from the device record. The table display
 * first works out which entry of each network keeps the best mark, then writes one line per entry.
 * The neighbour and summary displays walk the same bounded neighbour list and switch on each
 * peer's Established flag. The long neighbour report sets a few values from the record between
 * blocks of fixed text, while the summary takes its counters from the record and part of its up
 * time from the random source.
 */
#include "simulator/show/bgp_displays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "simulator/show/ospf_displays.h"
#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";

// Per table entry: no other entry of its network beat it. An own network
// (next hop 0.0.0.0) beats the later ones, then the shorter AS path, then
// the lower metric; otherwise the later entry wins.
std::vector<bool> best_marks(const Device_Record& device, int used) {
    // One extra element lets the marks share the table's indexes from 1; element 0 is unused. All
    // start true, so an entry that is alone in its network stays best.
    std::vector<bool> best(static_cast<std::size_t>(used) + 1, true);
    for (int i = 1; i <= used; ++i) {
        const Route_Entry& a = device.Bgp_Table[i];
        // Each pair is compared once, and the loser's mark is cleared and never set again. An
        // entry therefore stays best only by winning against every other entry of its network.
        for (int j = i + 1; j <= used; ++j) {
            const Route_Entry& b = device.Bgp_Table[j];
            if (a.NET_PORTION != b.NET_PORTION) continue;
            // Here a is the earlier entry. With equal paths and metrics 0 and 1, a wins and the
            // later mark is cleared. When everything is equal and a is not an own network, none of
            // the tests holds and the later entry wins.
            if (a.next_hop == "0.0.0.0" || a.ASPath.size() < b.ASPath.size() || a.metric < b.metric) {
                best[static_cast<std::size_t>(j)] = false;
            } else {
                best[static_cast<std::size_t>(i)] = false;
            }
        }
    }
    return best;
}

// The text right-aligned in n characters (longer text is kept whole).
std::string right(const std::string& text, std::size_t n) {
    // The size test comes first because n - text.size() is unsigned and would wrap for longer
    // text. With n = 8, "81" gets six blanks in front.
    return text.size() >= n ? text : std::string(n - text.size(), ' ') + text;
}

// The first n characters of the text padded with blanks.
std::string field(const std::string& text, std::size_t n) {
    std::string out = text.substr(0, n);
    out.resize(n, ' ');
    return out;
}

int neighbor_count(const Device_Record& device) {
    // Neighbours are numbered from 1 and the maximum is itself a valid index, so loops may run up
    // to and including this value. A negative count gives no neighbours.
    return std::clamp<int>(device.Routing.Bgp_Neighbor_Count, 0, Routing_Record::kMaxBgpNeighbors);
}

// Fixed text that goes between the remote router ID and the local host line. Its message figures
// are constants and do not follow the counters the summary shows.
constexpr const char* kEstablishedMiddle[] = {
    "  BGP state = Established, up for 00:55:56",
    "  Last read 00:00:56, hold time is 180, keepalive interval is 60 seconds",
    "    Neighbor capabilities:",
    "    Route refresh: advertised and received(new)",
    "  Address family IPv4 Unicast: advertised and received",
    "  Received 81 messages, 10 notifications, 0 in queue",
    "  Sent 83 messages, 6 notifications, 0 in queue",
    "  Route refresh request: received 0, sent 0",
    "  Default minimum time between advertisement runs is 30 seconds",
    "",
    " For address family: IPv4 Unicast",
    "  BGP table version 10, neighbor version 10",
    "  Index 1, Offset 0, Mask 0x2",
    "  NEXT_HOP is always this router",
    "  4 accepted prefixes consume 144 bytes",
    "  Prefix advertised 8, suppressed 0, withdrawn 0",
    "  Number of NLRIs in the update sent: max 2, min 0",
    "",
    "  Connections established 2; dropped 1",
    "  Last reset 00:56:31, due to Peer closed the session",
    "Connection state is ESTAB, I/O status: 1, unread input bytes: 0",
};

// Fixed text that follows the foreign host line and closes an established neighbour's report.
constexpr const char* kEstablishedEnd[] = {
    "",
    "Enqueued packets for retransmit: 0, input: 0  mis-ordered: 0 (0 bytes)",
    "",
    "Event Timers (current time is 0xFF36C8):",
    "Timer          Starts    Wakeups            Next",
    "Retrans            59          0             0x0",
    "TimeWait            0          0             0x0",
    "AckHold            61         21             0x0",
    "SendWnd             0          0             0x0",
    "KeepAlive           0          0             0x0",
    "GiveUp              0          0             0x0",
    "PmtuAger            0          0             0x0",
    "DeadWait            0          0             0x0",
    "",
    "iss: 3507341750  snduna: 3507343039  sndnxt: 3507343039     sndwnd:  15096",
    "irs: 3660413910  rcvnxt: 3660415199  rcvwnd:      15096  delrcvwnd:   1288",
    "",
    "SRTT: 300 ms, RTTO: 303 ms, RTV: 3 ms, KRTT: 0 ms",
    "minRTT: 4 ms, maxRTT: 300 ms, ACK hold: 200 ms",
    "Flags: passive open, nagle, gen tcbs",
    "",
    "Datagrams (max data segment is 1460 bytes):",
    "Rcvd: 104 (out of order: 0), with data: 62, total data bytes: 1307",
    "Sent: 81 (retransmit: 0, fastretransmit: 0), with data: 59, total data bytes: 137",
    "",
};

// Everything an idle neighbour shows below its heading; none of it depends on the record.
constexpr const char* kIdleRest[] = {
    "  BGP version 4, remote router ID 0.0.0.0",
    "  BGP State = Idle",
    "  Last read 00:00:10, hold time is 180, keepalive interval is 60 seconds",
    "  Received 0 messages, 0 notifications, 0 in queue",
    "  Sent 0 messages, 0 notifications, 0 in queue",
    "  Route refresh request: received 0, sent 0",
    "  Default minimum time between advertisement runs is 30 seconds",
    "",
    " For address family: IPv4 Unicast",
    "  BGP table version 4, neighbor version 0",
    "  Index 1, Offset 0, Mask 0x2",
    "  0 accepted prefixes consume 0 bytes",
    "  Prefix advertised 0, suppressed 0, withdrawn 0",
    "  Number of NLRIs in the update sent: max 0, min 0",
    "",
    "  Connections established 0; dropped 0",
    "  Last reset never",
    "  External BGP neighbor not directly connected.",
    "  No active TCP connection",
    "",
};

// The array length is deduced from the argument, so lines can be added to or removed from a block
// without keeping a count. An empty string gives a blank line.
template <std::size_t N>
void append_lines(std::string& out, const char* const (&lines)[N]) {
    for (const char* line : lines) out += std::string(line) + kCrLf;
}

// The address of the interface the neighbour's updates arrived on; empty
// when the number names no interface in use.
std::string local_host(const Device_Record& device, float interface_number) {
    // The interface number is held as a float, so it is rounded to a whole slot before it is used
    // as an index.
    const double slot = std::nearbyint(static_cast<double>(interface_number));
    // Logical interfaces are numbered after the topology's own, so both counts make up the range
    // in use. With 4 and 2, slots 1 to 6 qualify if the table is that large.
    const int last = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    // Written as a negated range test so that a NaN, which fails both comparisons, is turned away
    // too. The cast to int below relies on this, as converting an out-of-range double is
    // undefined.
    if (!(slot >= 1 && slot <= last)) return {};
    return device.Interfaces[static_cast<int>(slot)].Ip_Address;
}

}  // namespace

std::string Build_Show_IP_BGP(Device_Record& device) {
    // The number of entries is held between 0 and 50, or the table's last index if that is lower.
    // The marks and the loop below must use this same number, since both are indexed by entry.
    const int used = std::clamp<int>(device.Bgp_Table_Count, 0, std::min(50, device.Bgp_Table.last()));
    const std::vector<bool> best = best_marks(device, used);
    std::string out = kCrLf;
    out += "BGP table version is 8, local router ID is " + Find_Router_ID(device) + kCrLf;
    out += "Status codes: s suppressed, d damped, h history, * valid, > best, i - internal" + kCrLf;
    out += "Origin codes: i - IGP, e - EGP, ? - incomplete" + kCrLf;
    out += kCrLf;
    out += "   Network          Next Hop            Metric LocPrf Weight Path" + kCrLf;
    for (int i = 1; i <= used; ++i) {
        const Route_Entry& entry = device.Bgp_Table[i];
        const bool own = entry.next_hop == "0.0.0.0";
        out += std::string("*") + (best[static_cast<std::size_t>(i)] ? "> " : "  ") +
               field(entry.NET_PORTION + "/" + entry.Slash_Mask, 15) + "  " + field(entry.next_hop, 25) +
               (own ? "0         32768" : "1             0") + " " + entry.ASPath + "i" + kCrLf;
    }
    return out;
}

std::string Build_Show_IP_BGP_Neighbors(const Device_Record& device) {
    // Unlike the other two displays, this one has no opening line, so a device without neighbours
    // gives an empty string.
    std::string out;
    for (int k = 1; k <= neighbor_count(device); ++k) {
        const Bgp_Neighbor_Record& peer = device.Routing.Bgp_Neighbors[k];
        const std::string head = "BGP neighbor is " + peer.Address + ",  remote AS " + peer.Remote_As + ", external link";
        if (is_true(peer.Established)) {
            out += kCrLf + head + kCrLf;
            out += "  BGP version 4, remote router ID " + peer.Remote_Router_Id + kCrLf;
            append_lines(out, kEstablishedMiddle);
            // When no interface matches, the address is empty and the line is still written.
            out += "Local host: " + local_host(device, peer.Local_Interface) + ", Local port: 179" + kCrLf;
            out += "Foreign host: " + peer.Foreign_Host + ", Foreign port: 11026" + kCrLf;
            append_lines(out, kEstablishedEnd);
        } else {
            out += " " + head + kCrLf;
            append_lines(out, kIdleRest);
        }
    }
    return out;
}

std::string Build_Show_IP_BGP_Summary(Device_Record& device, platform::RandomSource& random) {
    const int count = neighbor_count(device);
    std::string out = kCrLf;
    out += "BGP router identifier " + Find_Router_ID(device) + ", local AS number " + device.Routing.Bgp_As + kCrLf;
    out += std::to_string(device.Routing.Bgp_Neighbor_Count) + " BGP AS-PATH entries" + kCrLf;
    out += "0 BGP community entries" + kCrLf;
    out += kCrLf;
    out += "Neighbor        V    AS MsgRcvd MsgSent   TblVer  InQ OutQ Up/Down  State/PfxRcd" + kCrLf;
    for (int k = 1; k <= count; ++k) {
        const Bgp_Neighbor_Record& peer = device.Routing.Bgp_Neighbors[k];
        // The five leading blanks ensure that size() - 5 below cannot go under zero. Taking the
        // last five characters then right-aligns the number: "100" becomes two blanks and "100".
        const std::string as = "     " + peer.Remote_As;
        const bool established = is_true(peer.Established);
        // An established session counts its updates and, in place of a
        // state, the prefixes its last update brought.
        const auto counted = [&](int32_t n) { return established ? n : 0; };
        // The up time takes two random draws in every row, idle ones included, so it can differ
        // each time the display is built. An idle row shows 0 for both message counters, whatever
        // the record holds.
        out += field(peer.Address + std::string(11, ' '), 16) + "4 " + as.substr(as.size() - 5) +
               right(std::to_string(counted(peer.Messages_Received)), 8) +
               right(std::to_string(counted(peer.Messages_Sent)), 8) + "        0    0    0 00:0" +
               Return_Random_Number(random, 5, 0) + ":" + Return_Random_Number(random, 59, 0) +
               (established ? " " + right(std::to_string(peer.Prefixes_Received), 8) : " Idle") + kCrLf;
    }
    out += kCrLf;
    out += "Total number of neighbors " + std::to_string(device.Routing.Bgp_Neighbor_Count) + kCrLf;
    return out;
}

}  // namespace cmds_show
