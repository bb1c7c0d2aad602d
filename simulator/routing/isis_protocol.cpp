/*
 * Simulates IS-IS as a distance-vector exchange on a window's own record. Hellos fill and refresh
 * the neighbour table, and a neighbour that falls silent takes its routes with it; separate
 * updates carry the routes. Each outgoing packet is copied into the state's current packet before
 * the send. Arriving updates are checked for tag and level, charged with the interface's cost and
 * offered at distance 115, the number also used to withdraw them. Isis_Vector lends the update
 * builder and its tests to the shared vector code.
 */
#include "simulator/routing/isis_protocol.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/lost_routes.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

constexpr const char* kSenderLabel = "Routes for ISIS";



// The interface's "ip router isis" tag against the router's "router isis"
// tag; a tag that is not a number matches none.
bool tag_matches(const Interface_Record& port, int16_t router_tag) {
    // An untagged interface counts as tag 0, so it belongs to a router process whose own tag is 0
    // and to no other.
    if (port.Isis_Tag.empty()) return router_tag == 0;
    if (!text::is_numeric(port.Isis_Tag)) return false;
    const std::optional<int16_t> tag = text::to_i16(text::val(port.Isis_Tag));
    return tag && *tag == router_tag;
}

// The gate for sending updates. Hellos ask less: Send_ISIS_HELLO looks at the Ip_Router_Isis flag
// and not at the line, address or tag.
bool takes_part(const Interface_Record& port, int16_t router_tag) {
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ip_Address).empty() &&
           tag_matches(port, router_tag) && is_true(port.Ip_Router_Isis);
}


// The last entry's spare field, which no display reads, remembers that a
// full table was already logged, so a seventh neighbour's hellos leave one
// log line rather than one every ten seconds.
int16_t& full_table_logged(Routing_Record& r) { return r.Isis_Neighbors[Routing_Record::kMaxIsisNeighbors].Spare; }

}  // namespace

// The same per-hop amounts as EIGRP's sender.
int32_t Isis_Sent_Metric(int32_t metric, bool ethernet) { return Eigrp_Sent_Metric(metric, ethernet); }

void Send_ISIS_HELLO(frmDocument& window) {
    Device_Record& device = window.Record;
    if (device.Routing.Isis_Enabled == 0) return;
    Strovan_State& state = window.State();
    // On the heap because a packet record holds whole route tables; one record is reset and reused
    // for each interface.
    const auto hello = std::make_unique<Packet_Record>();
    const int total = Interface_Total(device);
    for (int16_t i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ip_Router_Isis)) continue;
        *hello = Packet_Record{};
        hello->Destination_IP = "255.255.255.255";
        hello->L2_Encapsulation = "ISISHELLO";
        hello->Protocol = "IP";
        hello->Packet_Kind = "ISISHELLO";
        // The receiver uses this address as the key of its neighbour entry.
        hello->Source_IP = text::trim_blanks(port.Ip_Address);
        hello->Sender_Out_Interface = port.Interface_Name;
        hello->ISIS_NET = device.Routing.Isis_Nets[1];
        hello->CDP_Info.CDP_Device_ID = device.Hostname;
        // The send call is given just the window and an interface number, so the packet has to be
        // in place here first.
        state.Current_Packet() = *hello;
        // A copy of the counter, so nothing done to the argument can disturb the loop.
        int16_t out = i;
        Send_Packet_Out_Interface_To_Network(window, out);
    }
}

// Neighbours are told apart by source address alone. A repeated hello renews Holdtime and nothing
// else, so Up_Since, Net and the names stay as the first hello gave them.
void Add_isis_Neighbors(frmDocument& window, const Packet_Record& hello) {
    Routing_Record& r = window.Record.Routing;
    const int16_t now = window.State().Tick_Count;
    const int count = std::min<int>(r.Isis_Neighbor_Count, Routing_Record::kMaxIsisNeighbors);
    bool known = false;
    for (int k = 1; k <= count; ++k) {
        if (r.Isis_Neighbors[k].Address != hello.Source_IP) continue;
        r.Isis_Neighbors[k].Holdtime = now;
        known = true;
    }
    if (known) return;
    if (count >= Routing_Record::kMaxIsisNeighbors) {
        if (full_table_logged(r) == 0) {
            strovan_log::log_failure("add isis neighbors", "frmDocument", 9, "Subscript out of range");
            full_table_logged(r) = 1;
        }
        return;
    }
    Isis_Neighbor_Record& entry = r.Isis_Neighbors[count + 1];
    entry = Isis_Neighbor_Record{};
    entry.Address = hello.Source_IP;
    entry.Net = hello.ISIS_NET;
    // Holdtime stores the tick of the last hello, not the time remaining; Maintain_isis_Neighbors
    // works out the silence from it.
    entry.Holdtime = now;
    entry.Up_Since = now;
    entry.System_Id = hello.CDP_Info.CDP_Device_ID;
    entry.Interface_Name = hello.Sender_Out_Interface;
    r.Isis_Neighbor_Count = static_cast<int16_t>(count + 1);
}

void Maintain_isis_Neighbors(frmDocument& window) {
    Routing_Record& r = window.Record.Routing;
    const int16_t now = window.State().Tick_Count;
    // A neighbour silent past its hold time takes the routes it gave.
    std::vector<std::string> silent;
    // The addresses are gathered before the entries are dropped, since the withdrawal below still
    // needs them. Both steps must use the same limit of 35: heard at tick 100, a neighbour stays
    // at 135 and goes at 136.
    for (int k = 1; k <= std::clamp<int>(r.Isis_Neighbor_Count, 0, Routing_Record::kMaxIsisNeighbors); ++k) {
        if (platform::elapsed_ticks(r.Isis_Neighbors[k].Holdtime, now) > 35) silent.push_back(r.Isis_Neighbors[k].Address);
    }
    Drop_Silent_Entries(r.Isis_Neighbors, r.Isis_Neighbor_Count, Routing_Record::kMaxIsisNeighbors,
                        &Isis_Neighbor_Record::Holdtime, now, 35);
    for (const std::string& address : silent) Withdraw_Routes_From(window.Record, address, 115);
    // The table is recalculated after all withdrawals and before the losses are settled, so
    // settling works from a table without the silent neighbours' routes.
    if (!silent.empty()) {
        Calculate_Routing_Table(window.Record);
        Settle_Lost_Routes(window);
    }
    const int kept = r.Isis_Neighbor_Count;
    // With room again, the logged mark is cleared so that the next overflow is reported. Every
    // kept entry is cleared because the marked last entry may have moved up.
    if (kept < Routing_Record::kMaxIsisNeighbors) {
        for (int k = 1; k <= kept; ++k) r.Isis_Neighbors[k].Spare = 0;
    }
}

namespace {

bool isis_runs(const Device_Record& device) { return device.Device_Type == "router" && device.Routing.Isis_Enabled != 0; }

bool isis_takes_part(const Device_Record& device, int16_t i) {
    return takes_part(device.Interfaces[i], device.Routing.Isis_Tag);
}

// Tells whether a route belongs to IS-IS at all: a code starting with "i", such as "i L2", or a
// connected network of an IS-IS interface. Split horizon is left to fill_isis_update.
bool isis_advertises(const Device_Record& device, const Route_Entry& route) {
    if (!route.Route_Type.empty() && route.Route_Type[0] == 'i') return true;
    if (route.Route_Type != "C") return false;
    for (int m = 1; m <= Interface_Total(device); ++m) {
        const Interface_Record& port = device.Interfaces[m];
        if (port.Network_Address == route.NET_PORTION && is_true(port.Ip_Router_Isis)) return true;
    }
    return false;
}

// The update of interface i: the networks of the other IS-IS interfaces and
// the IS-IS routes none of whose equal-cost paths leaves there (split
// horizon); only the networks named, when they are.
void fill_isis_update(const Device_Record& device, int16_t i, Packet_Record& update, std::vector<Route_Entry>& routes,
                      const std::set<std::string>* only) {
    const Routing_Record& r = device.Routing;
    const Interface_Record& port = device.Interfaces[i];
    const bool ethernet = Ethernet_Name(port.Interface_Name);
    const int total = Interface_Total(device);
    update = Packet_Record{};
    update.L2_Encapsulation = port.Layer2_Type;
    update.Source_MAC = port.Mac_Address;
    update.Destination_IP = "255.255.255.255";
    update.Source_IP = port.Ip_Address;
    update.Protocol = "IP";
    update.Packet_Kind = "ISIS";
    update.Sender_Out_Interface = port.Interface_Name;
    // A circuit type of 0 means none was set on the interface, and the router's own type applies;
    // Receive_ISIS_Update falls back the same way.
    update.ISIS_Level = port.Isis_Circuit_Type != 0 ? port.Isis_Circuit_Type : r.Isis_Is_Type;
    update.ISIS_NET = r.Isis_Nets[1];
    update.ISIS_Value = port.Isis_Tag;
    routes.clear();

    const Equal_Cost_Paths paths(device);
    const int table = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int j = 1; j <= table; ++j) {
        const Route_Entry& route = device.Routing_Table[j];
        if (only != nullptr && only->count(route.NET_PORTION) == 0) continue;
        if (route.Route_Type == "C") {
            // Once for every other IS-IS interface on that network.
            for (int m = 1; m <= total; ++m) {
                const Interface_Record& other = device.Interfaces[m];
                if (m == i || other.Network_Address != route.NET_PORTION || !is_true(other.Ip_Router_Isis)) continue;
                Route_Entry& copy = routes.emplace_back(route);
                // Connected networks leave with metric 1 whatever the table holds, so a receiver
                // stores 11 on an Ethernet interface and 21 on another.
                copy.metric = 1;
                copy.Route_Type = "ISIS";
            }
        }
        if (!route.Route_Type.empty() && route.Route_Type[0] == 'i') {
            if (route.interface_number == i || paths.another_leaves_by(route, i)) continue;
            Route_Entry& copy = routes.emplace_back(route);
            copy.Route_Type = "ISIS";
            copy.Age = 1;
            copy.metric = Isis_Sent_Metric(route.metric, ethernet);
        }
    }
}

void send_isis_answer(frmDocument& window, int16_t i, const Packet_Record& update) {
    window.State().Current_Packet() = update;
    int16_t out = i;
    Send_Packet_Out_Interface_To_Network(window, out);
}

}  // namespace

const Vector_Protocol& Isis_Vector() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The values are positional and must follow the field order of Vector_Protocol.
    static const Vector_Protocol protocol{115,
                                          "ISIS",
                                          &Window_Tables::Isis_Paths,
                                          isis_runs,
                                          isis_takes_part,
                                          isis_advertises,
                                          fill_isis_update,
                                          send_isis_answer};
    return protocol;
}

void Routes_For_ISIS(frmDocument& window) {
    strovan_log::Procedure procedure(kSenderLabel, "frmDocument");
    Device_Record& device = window.Record;
    if (device.Routing.Isis_Enabled == 0) return;
    // What was lost since the last look goes out before the news of today.
    Settle_Lost_Routes(window);
    const int total = Interface_Total(device);
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= total; ++i) {
        if (!isis_takes_part(device, i)) continue;
        fill_isis_update(device, i, *header, routes, nullptr);
        // The list can outgrow the fixed route table of one packet, so the header is kept apart
        // from the routes and the callback sends each finished packet.
        Send_Split_Updates(*header, routes, Redistributed_Routes(window, i, "i"),
                           [&](const Packet_Record& update) { send_isis_answer(window, i, update); });

        Offer_Own_Network_Route(window, i, 115, "i");
    }
}

void Receive_ISIS_Hello(frmDocument& window, int16_t, Packet_Record& packet) { Add_isis_Neighbors(window, packet); }

void Receive_ISIS_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    const Device_Record& device = window.Record;
    const Interface_Record& port = device.Interfaces[r];
    const int16_t level = port.Isis_Circuit_Type != 0 ? port.Isis_Circuit_Type : device.Routing.Isis_Is_Type;
    // Tags are compared as text here, unlike in tag_matches: an empty tag and "0" both suit router
    // tag 0, yet they do not match each other.
    if (packet.ISIS_Value != port.Isis_Tag || !is_true(device.Routing.Isis_Enabled) || !is_true(port.Ip_Router_Isis)) {
        return;
    }
    // Just the two opposite pairings are refused; a side that runs both levels accepts either.
    if (level == Routing_Record::kIsisLevel1 && packet.ISIS_Level == Routing_Record::kIsisLevel2Only) return;
    if (level == Routing_Record::kIsisLevel2Only && packet.ISIS_Level == Routing_Record::kIsisLevel1) return;
    const int32_t cost = Ethernet_Name(port.Interface_Name) ? 10 : 20;
    // The code follows the sender's level, not this interface's: a sender running both levels
    // yields "i L2".
    const std::string code = packet.ISIS_Level == Routing_Record::kIsisLevel1 ? "i L1" : "i L2";
    const int count = std::clamp<int>(packet.Route_Count, 0, Packet_Record::kMaxRoutes);
    for (int i = 1; i <= count; ++i) {
        Route_Entry& entry = packet.Routes[i];
        // Adding the cost would turn the unreachable marker into an ordinary metric and the lost
        // route would be learnt. Skipped entries keep their marker for the settling step.
        if (entry.metric == kUnreachableMetric) continue;
        // Changes the packet itself, so the settling step after the loop sees the metrics with
        // this interface's cost included.
        entry.metric += cost;
        Offer_Received_Route(window, r, packet, entry, 115, code, entry.metric);
    }
    Settle_Received_Update(window, Isis_Vector(), r, packet);
}

}  // namespace routing
