/*
 * Runs EIGRP for a router: builds and sends one set of updates per participating interface, takes
 * in those of other routers and keeps the neighbour list. Routes_For_EIGRP sets the interface flag
 * that Receive_EIGRP_Update requires before it accepts anything. Received metrics are raised by
 * the kind of interface and the routes offered to the candidate list, while the sender's address
 * is recorded as a neighbour. Neighbours that fall silent lose their routes again. Eigrp_Vector
 * bundles the protocol's own rules as functions for the shared routing code.
 */
#include "simulator/routing/eigrp_protocol.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/lost_routes.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"

namespace routing {

namespace {

constexpr const char* kSenderLabel = "Routes for Eigrp";
// Seconds a neighbour may stay silent before it is dropped.
constexpr int kEigrpHoldSeconds = 15;


// Asked both with interface addresses, to decide who takes part, and with network addresses, to
// decide which connected routes are told.
bool eigrp_statement(const Routing_Record& r, const std::string& address) {
    return Classful_List_Covers(r.Eigrp_Networks, r.Eigrp_Network_Count, address);
}


void fill_update(Packet_Record& update, const Interface_Record& port) {
    // The packet object is reused from interface to interface, so it is emptied first; otherwise
    // routes and circuit numbers of the previous one would remain.
    update = Packet_Record{};
    update.Destination_IP = "255.255.255.255";
    update.Source_IP = port.Ip_Address;
    update.Protocol = "IP";
    update.Packet_Kind = "EIGRP";
    update.L2_Encapsulation = port.Layer2_Type;
    update.Source_MAC = port.Mac_Address;
    // The receiver stores this name, together with the source address, in its neighbour entry.
    update.Sender_Out_Interface = port.Interface_Name;
}

}  // namespace

// Low metrics are lifted to a fixed value, the others raised by a fixed step: on ethernet 184 goes
// out as 347 and 300 as 413; on other interfaces 300 goes out as 781 and 781 as 973.
int32_t Eigrp_Sent_Metric(int32_t metric, bool ethernet) {
    if (ethernet) return metric < 252 ? 347 : metric + 113;
    return metric < 597 ? 781 : metric + 192;
}

// A metric of 1 stands for a network connected to the sender and becomes the base value, 184 on
// ethernet or 636 elsewhere. Otherwise the metric grows: on ethernet 347 becomes 469, while 100,
// below the base, becomes 280. A metric equal to the base stays as it is.
int32_t Eigrp_Received_Metric(int32_t metric, bool ethernet) {
    const int32_t base = ethernet ? 184 : 636;
    if (metric < base && metric != 1) return base + (ethernet ? 96 : 183);
    if (metric > base && metric != 1) return metric + (ethernet ? 122 : 178);
    return base;
}

bool Is_Eigrp_Route(const Route_Entry& route) {
    return route.Route_Type == "D" || route.Route_Type == kEigrpExternalCode;
}

bool EIGRP_AS_On_Router(const Device_Record& device, int16_t as_number) {
    // Refused before the search, so that a slot holding 0 can never count as a configured AS.
    if (as_number <= 0) return false;
    for (int k = 1; k <= Routing_Record::kEigrpAsSlots; ++k) {
        if (device.Routing.Eigrp_As[k] == as_number) return true;
    }
    return false;
}

namespace {

bool eigrp_runs(const Device_Record& device) {
    return device.Device_Type == "router" && is_true(device.Routing.Eigrp_Enabled);
}

// Whether EIGRP is enabled at all is not asked here; that is the task of eigrp_runs, and a caller
// needs both answers.
bool eigrp_takes_part(const Device_Record& device, int16_t i) {
    const Interface_Record& port = device.Interfaces[i];
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ip_Address).empty() &&
           eigrp_statement(device.Routing, port.Ip_Address);
}

bool eigrp_advertises(const Device_Record& device, const Route_Entry& route) {
    // A connected network needs a covering statement, whereas a learned EIGRP route is passed on
    // without one. Other kinds of route go out only through redistribution.
    if (route.Route_Type == "C") return eigrp_statement(device.Routing, route.NET_PORTION);
    return Is_Eigrp_Route(route);
}

// The update of interface i: the connected networks of the statements but
// the interface's own, the EIGRP routes none of whose equal-cost paths
// leaves there (split horizon), and the interface's summaries; only the
// networks named, when they are.
void fill_eigrp_update(const Device_Record& device, int16_t i, Packet_Record& update, std::vector<Route_Entry>& routes,
                       const std::set<std::string>* only) {
    const Interface_Record& port = device.Interfaces[i];
    const bool ethernet = Ethernet_Name(port.Interface_Name);
    fill_update(update, port);
    routes.clear();
    // Built once for the whole table rather than for each route.
    const Equal_Cost_Paths paths(device);
    const int table = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int k = 1; k <= table; ++k) {
        const Route_Entry& route = device.Routing_Table[k];
        // A null set means the full update; an empty set would let no route through.
        if (only != nullptr && only->count(route.NET_PORTION) == 0) continue;
        if (route.Route_Type == "C") {
            // Neighbours on this interface are connected to its network themselves, and a route
            // under one of its summaries is represented by the summary added further down.
            if (!eigrp_statement(device.Routing, route.NET_PORTION) || route.NET_PORTION == port.Network_Address ||
                Route_Summarization::Is_Route_Covered_On_Interface(route, device, i)) {
                continue;
            }
            Route_Entry& copy = routes.emplace_back(route);
            // The marker for a connected network, which Eigrp_Received_Metric turns into the base
            // value of the receiving interface; it therefore does not pass through
            // Eigrp_Sent_Metric.
            copy.metric = 1;
            copy.Route_Type = "EIGRP";
        } else if (Is_Eigrp_Route(route)) {
            // The interface number alone would miss an equal-cost path that also leaves here, and
            // the route would be told back to a router it leads through.
            if (route.interface_number == i || paths.another_leaves_by(route, i) ||
                Route_Summarization::Is_Route_Covered_On_Interface(route, device, i)) {
                continue;
            }
            Route_Entry& copy = routes.emplace_back(route);
            // An external route stays external on its way on.
            copy.Route_Type = route.Route_Type == kEigrpExternalCode ? kEigrpExternalCode : "EIGRP";
            copy.Age = 1;
            // Depends on the interface the update leaves by, so the same route can go out with
            // different metrics on an ethernet and a serial port.
            copy.metric = Eigrp_Sent_Metric(route.metric, ethernet);
        }
    }
    // An update limited to named networks carries their routes alone, without the summaries.
    if (only != nullptr) return;
    for (int s = 1; s <= port.Summary_Addresses.last(); ++s) {
        const Summary_Address_Record& summary = port.Summary_Addresses[s];
        // A summary is told only while it covers at least one route; otherwise it would draw
        // traffic for networks that cannot be reached.
        if (summary.Covered_Count <= 0) continue;
        Route_Entry& copy = routes.emplace_back(summary.Summary_Route);
        copy.metric = Eigrp_Sent_Metric(copy.metric, ethernet);
        copy.Route_Type = "EIGRP";
        copy.Age = 1;
    }
}

// Once per broadcast circuit on frame relay, else once.
void send_eigrp_update(frmDocument& window, int16_t i, const Packet_Record& update) {
    Device_Record& device = window.Record;
    Strovan_State& state = window.State();
    std::vector<std::string> dlcis;
    const bool frame_relay = device.Interfaces[i].Encapsulation == "FRAME-RELAY";
    if (frame_relay) dlcis = Broadcast_Dlcis(device.Interfaces[i]);
    // One empty entry makes the loop below run once. On frame relay the list may stay empty, and
    // then nothing is sent.
    if (!frame_relay) dlcis.emplace_back();
    // An update leaves by a BRI only over a call (one it may place).
    const bool dialled = text::ucase(text::left(device.Interfaces[i].Interface_Name, 3)) == "BRI";
    for (const std::string& dlci : dlcis) {
        // Copied anew for each circuit, because delivery goes through the one shared current
        // packet and must not alter the update for the next circuit.
        state.Current_Packet() = update;
        if (frame_relay) state.Current_Packet().DLCI = dlci;
        if (dialled && !state.network().Dial_Out(window, i)) continue;
        std::string device_name = "Router" + std::to_string(device.Device_Number);
        std::string interface_name = device.Interfaces[i].Interface_Name;
        state.network().packet_into_panel(state, device_name, interface_name);
    }
}

// What the router redistributes into EIGRP itself, whichever interface an
// update leaves by.
std::vector<Route_Entry> eigrp_redistributes(const Device_Record& device) {
    // With EIGRP off there is nothing to redistribute into.
    if (!eigrp_runs(device)) return {};
    return Redistributed_Candidates(device, "D");
}

}  // namespace

const Vector_Protocol& Eigrp_Vector() {
    // The values are matched to the fields by position, so their order must follow the declaration
    // of Vector_Protocol. The object is created at the first call and shared by all later ones.
    static const Vector_Protocol protocol{90,
                                          "EIGRP",
                                          &Window_Tables::Eigrp_Paths,
                                          eigrp_runs,
                                          eigrp_takes_part,
                                          eigrp_advertises,
                                          fill_eigrp_update,
                                          send_eigrp_update,
                                          kEigrpExternalDistance,
                                          eigrp_redistributes};
    return protocol;
}

void Routes_For_EIGRP(frmDocument& window) {
    strovan_log::Procedure procedure(kSenderLabel, "frmDocument");
    // What was lost since the last look goes out before the news of today.
    Settle_Lost_Routes(window);
    Device_Record& device = window.Record;
    const int total = Interface_Total(device);
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= total; ++i) {
        Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || text::trim_blanks(port.Ip_Address).empty()) continue;
        const bool covered = eigrp_takes_part(device, i);
        // Set before the update is built, and also cleared when no statement covers the interface
        // any more, so that Receive_EIGRP_Update then ignores updates arriving there.
        port.Eigrp_Update_Flag = covered ? kTrue : kFalse;
        if (!covered) continue;
        fill_eigrp_update(device, i, *header, routes, nullptr);
        // The periodic update takes the redistributed routes along, as
        // external routes.
        Redistributed redistributed = Redistributed_Routes(window, i, "D");
        // The code makes receivers offer these routes with the external distance, so they rank
        // differently from routes that began in EIGRP.
        for (Route_Entry& route : redistributed.routes) route.Route_Type = kEigrpExternalCode;
        // The sender is handed over as a function because the routes may need more than one
        // packet, and each one has to go through the circuit and dialling rules.
        Send_Split_Updates(*header, routes, redistributed,
                           [&](const Packet_Record& update) { send_eigrp_update(window, i, update); });
        Offer_Own_Network_Route(window, i, 90, "D");
    }
}

void Receive_EIGRP_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    if (!is_true(device.Routing.Eigrp_Enabled) || !is_true(device.Interfaces[r].Eigrp_Update_Flag)) return;
    // Comes before the routes are read, so that even an update without routes keeps its sender
    // from falling silent.
    Add_Eigrp_Neighbors(window, r, packet);
    const bool ethernet = Ethernet_Name(device.Interfaces[r].Interface_Name);
    const int count = std::clamp<int>(packet.Route_Count, 0, Packet_Record::kMaxRoutes);
    for (int i = 1; i <= count; ++i) {
        Route_Entry& entry = packet.Routes[i];
        // Left untouched: raising the metric would destroy the marker, which
        // Settle_Received_Update still gets to see in the packet.
        if (entry.metric == kUnreachableMetric) continue;
        // Written back into the packet, so the later settling works with the same raised metrics
        // as the offers.
        entry.metric = Eigrp_Received_Metric(entry.metric, ethernet);
        if (entry.Route_Type == kEigrpExternalCode) {
            Offer_Received_Route(window, r, packet, entry, kEigrpExternalDistance, kEigrpExternalCode, entry.metric);
        } else {
            Offer_Received_Route(window, r, packet, entry, 90, "D", entry.metric);
        }
    }
    // Has to follow the loop, as it expects the packet with its metrics already raised and the
    // routes already offered.
    Settle_Received_Update(window, Eigrp_Vector(), r, packet);
}

void Add_Eigrp_Neighbors(frmDocument& window, int16_t r, const Packet_Record& update) {
    Routing_Record& table = window.Record.Routing;
    const int16_t now = window.State().Tick_Count;
    bool known = false;
    const int count = std::min<int>(table.Eigrp_Neighbor_Count, Routing_Record::kMaxEigrpNeighbors);
    for (int k = 1; k <= count; ++k) {
        // The source address alone identifies a neighbour; for a known one only the time of the
        // last update changes.
        if (table.Eigrp_Neighbors[k].Address != update.Source_IP) continue;
        table.Eigrp_Neighbors[k].Last_Heard = now;
        known = true;
    }
    if (known) return;
    if (count >= Routing_Record::kMaxEigrpNeighbors) {
        strovan_log::log_failure("add eigrp neighbors", "frmDocument", 9, "Subscript out of range");
        return;
    }
    Eigrp_Neighbor_Record& entry = table.Eigrp_Neighbors[count + 1];
    entry.Address = update.Source_IP;
    entry.Interface_Name = update.Sender_Out_Interface;
    entry.Last_Heard = now;
    entry.Srtt = 1123;
    // The receiving interface's mask, so that the topology display names the
    // neighbour's own network.
    entry.Mask = window.Record.Interfaces[r].Subnet_Mask;
    // Set only when the entry is made, so it measures how long the neighbour has been up without a
    // break; one dropped and heard again starts afresh.
    entry.Up_Since = now;
    table.Eigrp_Neighbor_Count = static_cast<int16_t>(count + 1);
}

void Maintain_Eigrp_Neighbors(frmDocument& window) {
    Device_Record& device = window.Record;
    Routing_Record& table = device.Routing;
    const int16_t now = window.State().Tick_Count;
    // A neighbour silent past its hold time takes the routes it gave: the
    // paths through the other neighbours take their place at once.
    const int used = std::clamp<int>(table.Eigrp_Neighbor_Count, 0, Routing_Record::kMaxEigrpNeighbors);
    // The addresses are noted before the entries are dropped, since afterwards nothing would tell
    // whose routes to withdraw.
    std::vector<std::string> silent;
    for (int k = 1; k <= used; ++k) {
        // A neighbour last heard exactly 15 seconds ago stays; at 16 it is gone. The same limit is
        // given to Drop_Silent_Entries below, and the two must agree.
        if (platform::elapsed_ticks(table.Eigrp_Neighbors[k].Last_Heard, now) > kEigrpHoldSeconds)
            silent.push_back(table.Eigrp_Neighbors[k].Address);
    }
    Drop_Silent_Entries(table.Eigrp_Neighbors, table.Eigrp_Neighbor_Count, Routing_Record::kMaxEigrpNeighbors,
                        &Eigrp_Neighbor_Record::Last_Heard, now, kEigrpHoldSeconds);
    if (silent.empty()) return;
    for (const std::string& address : silent) {
        // Withdrawn under both distances, because one neighbour may have given internal as well as
        // external routes.
        Withdraw_Routes_From(device, address, 90);
        Withdraw_Routes_From(device, address, kEigrpExternalDistance);
    }
    // Done once after all withdrawals, so that no route moves to a neighbour that is itself about
    // to be dropped. Lost routes are then settled against the rebuilt table.
    Calculate_Routing_Table(device);
    Settle_Lost_Routes(window);
}

// Works from the interface's present address and mask, so it has to run before these are cleared
// or changed; with a blank address or mask it does nothing. The routing table is not recalculated
// here.
void Forget_Eigrp_Neighbors_On(Device_Record& device, int16_t interface_number) {
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr || text::trim_blanks(port->Ip_Address).empty() || port->Subnet_Mask.empty()) return;
    Routing_Record& table = device.Routing;
    const std::string network = ip_routines::Return_Network_Address(port->Ip_Address, std::string_view(port->Subnet_Mask));
    const int used = std::clamp<int>(table.Eigrp_Neighbor_Count, 0, Routing_Record::kMaxEigrpNeighbors);
    int kept = 0;
    for (int k = 1; k <= used; ++k) {
        const Eigrp_Neighbor_Record& entry = table.Eigrp_Neighbors[k];
        if (ip_routines::Is_IP_Valid(std::string_view(entry.Address)) &&
            ip_routines::Return_Network_Address(entry.Address, std::string_view(port->Subnet_Mask)) == network) {
            Withdraw_Routes_From(device, entry.Address, 90);
            Withdraw_Routes_From(device, entry.Address, kEigrpExternalDistance);
            continue;
        }
        ++kept;
        // Kept entries close the gaps in their old order: if the second of three goes, the third
        // moves to slot 2.
        if (kept != k) table.Eigrp_Neighbors[kept] = table.Eigrp_Neighbors[k];
    }
    // The slots freed at the end are emptied, so no stale copy of a moved or forgotten neighbour
    // remains behind the count.
    for (int k = kept + 1; k <= used; ++k) table.Eigrp_Neighbors[k] = Eigrp_Neighbor_Record{};
    table.Eigrp_Neighbor_Count = static_cast<int16_t>(kept);
}

}  // namespace routing
