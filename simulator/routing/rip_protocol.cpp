#include "simulator/routing/rip_protocol.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_advertisements.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

constexpr int16_t kRipDistance = 120;

std::string network_key(const Route_Entry& route) { return route.NET_PORTION + "/" + route.Slash_Mask; }

bool up_and_addressed(const Interface_Record& port) {
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ip_Address).empty();
}

// The learnt candidate for the network that the neighbour's update on the
// interface would refresh: each neighbour keeps a path of its own, also
// where two of them share one interface; 0 when there is none.
int candidate_for(Device_Record& device, const std::string& network, int16_t slash, const std::string& out_interface,
                  const std::string& neighbour) {
    const std::string key = Candidate_Route_Index::key(kRipDistance, network, slash, out_interface);
    for (const int index : device.Candidate_Index.find(device.Candidate_Routes, device.Candidate_Route_Count, key)) {
        const Route_Entry& route = device.Candidate_Routes[index];
        if (Is_Rip_Learnt(route) && route.next_hop == neighbour) return index;
    }
    return 0;
}

// Whether some learnt candidate of the network (by its address and prefix
// length: a subnet and its classful network are two networks) is held
// possibly down.
bool held_possibly_down(const Device_Record& device, const std::string& network, int16_t slash) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (route.NET_PORTION == network && Is_Possibly_Down(route) &&
            text::to_i16(text::trim_blanks(route.Slash_Mask)).value_or(0) == slash) {
            return true;
        }
    }
    return false;
}

// Whether the network is one of the router's own, connected on a line that
// carries traffic. A neighbour's copy of it is no path there: it can come
// back only through this router (over a hub without split horizon, at
// once), and kept it would outlive the network's own loss.
bool own_connected_network(const Device_Record& device, const std::string& network, int16_t slash) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (route.Route_Type == "C" && route.NET_PORTION == network &&
            text::to_i16(text::trim_blanks(route.Slash_Mask)).value_or(0) == slash &&
            Interface_Carries_Routes(device, route.interface_number)) {
            return true;
        }
    }
    return false;
}

// Sends the update on every RIP interface, each with the lost routes it may
// carry. The packet being delivered when this runs is put back afterwards:
// a triggered update can go out in the middle of a reception.
void send_unreachable(frmDocument& window, const std::vector<Route_Entry>& lost) {
    Device_Record& device = window.Record;
    Strovan_State& state = window.State();
    const auto saved = std::make_unique<Packet_Record>(state.Current_Packet());
    const int total = Interface_Total(device);
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!up_and_addressed(port) || is_true(port.Shutdown) || !Rip_Covers(device.Routing, port.Ip_Address)) continue;
        routes.clear();
        for (const Route_Entry& route : lost) {
            // Split horizon, and no word about the interface's own subnet.
            if (Is_Rip_Learnt(route) && route.interface_number == i && Split_Horizon_Enabled(port)) continue;
            if (route.NET_PORTION == port.Network_Address) continue;
            Route_Entry& copy = routes.emplace_back(route);
            copy.metric = kRipInfinity;
            copy.Route_Type = "RIP";
            copy.Age = 1;
        }
        if (!routes.empty()) Send_Rip_Updates(window, i, routes, Redistributed{});
    }
    state.Current_Packet() = *saved;
}

// Whether a learnt path to the network other than candidate `except`, usable
// now and not held, is as good as the metric: the route's other equal-cost
// path, which carries the traffic at once when one is lost.
bool another_path_as_good(const Device_Record& device, const std::string& network, const std::string& slash,
                          int32_t metric, int except) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (i == except || !Is_Rip_Learnt(route) || route.NET_PORTION != network || route.Slash_Mask != slash ||
            route.metric > metric || Is_Possibly_Down(route) || Is_Own_Address(device, route.next_hop) ||
            !Interface_Carries_Routes(device, route.interface_number))
            continue;
        return true;
    }
    return false;
}

// Removes the other neighbours' learnt paths to the network that are worse
// than the metric, held or not; true when one went.
bool remove_worse_paths(Device_Record& device, const std::string& network, const std::string& slash, int32_t metric,
                        int except) {
    bool removed = false;
    for (int i = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last()); i >= 1; --i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (i == except || !Is_Rip_Learnt(route) || route.NET_PORTION != network || route.Slash_Mask != slash) continue;
        if (route.metric <= metric) continue;
        remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, i);
        removed = true;
    }
    if (removed) device.Candidate_Index.invalidate();
    return removed;
}

// Makes candidate `index` possibly down and starts its hold-down: the
// other neighbours' worse paths to the network go with it, held or not (a
// RIP router keeps only its best path, and during the hold-down it takes no
// worse one), so that two routers cannot take each other's copy of a lost
// route for a way to it. A path as good as the lost one is the route's
// other equal-cost path: the network is not lost, nothing is held, and the
// lost path simply leaves.
void hold_down(Device_Record& device, int index) {
    Route_Entry& lost = device.Candidate_Routes[index];
    const int32_t metric = lost.metric;
    const std::string network = lost.NET_PORTION;
    const std::string slash = lost.Slash_Mask;
    if (another_path_as_good(device, network, slash, metric, index)) {
        remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, index);
        device.Candidate_Index.invalidate();
        return;
    }
    lost.metric = kRipInfinity;
    remove_worse_paths(device, network, slash, metric, index);
}

bool rip_runs(const Device_Record& device) {
    return device.Device_Type == "router" && is_true(device.Routing.Rip_Enabled) && device.Routing.Rip_Network_Count > 0;
}

}  // namespace

bool Is_Rip_Learnt(const Route_Entry& route) {
    return route.Route_Type == "R" && route.Admin_Dist == kRipDistance && !route.next_hop.empty();
}

bool Is_Possibly_Down(const Route_Entry& route) { return Is_Rip_Learnt(route) && route.metric >= kRipInfinity; }

bool Rip_Covers(const Routing_Record& r, const std::string& address) {
    return Classful_List_Covers(r.Rip_Networks, r.Rip_Network_Count, address);
}

bool Split_Horizon_Enabled(const Interface_Record& port) {
    return port.Encapsulation != "FRAME-RELAY" || is_true(port.Is_Subinterface);
}

bool Rip_Takes_Updates_On(const Device_Record& device, int16_t r) {
    if (!is_true(device.Routing.Rip_Enabled) || !device.Interfaces.in_range(r)) return false;
    const Interface_Record& port = device.Interfaces[r];
    return up_and_addressed(port) && Rip_Covers(device.Routing, port.Ip_Address);
}

std::vector<Route_Entry> Rip_Reachable_Routes(const Device_Record& device) {
    std::vector<Route_Entry> routes;
    if (!rip_runs(device)) return routes;
    const int count = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& route = device.Routing_Table[k];
        const bool advertised = route.Route_Type == "C" ? Rip_Covers(device.Routing, route.NET_PORTION)
                                                         : Is_Rip_Learnt(route) && route.metric < kRipInfinity;
        if (advertised) routes.push_back(route);
    }
    // The default that "default-information originate" sends goes out
    // whatever the router's own table holds: it is never lost, whichever
    // default route of the router's own comes and goes.
    if (Originates_Rip_Default(device)) {
        Route_Entry& origin = routes.emplace_back();
        origin.NET_PORTION = "0.0.0.0";
        origin.Slash_Mask = "0";
        origin.Route_Type = "R";
    }
    // What RIP redistributes is advertised as well, and lost like the rest
    // when it leaves.
    for (Route_Entry& route : Redistributed_Candidates(device, "R")) routes.push_back(std::move(route));
    return routes;
}

void Announce_Rip_Losses(frmDocument& window) {
    std::vector<Route_Entry>& advertised = window.Tables.Rip_Advertised;
    if (!rip_runs(window.Record)) {
        advertised.clear();
        return;
    }
    std::vector<Route_Entry> now = Rip_Reachable_Routes(window.Record);
    std::set<std::string> still;
    for (const Route_Entry& route : now) still.insert(network_key(route));
    std::vector<Route_Entry> lost;
    for (const Route_Entry& route : advertised) {
        if (still.count(network_key(route)) == 0) lost.push_back(route);
    }
    // Kept before the news goes out: the neighbours' answers may bring this
    // router back here before the send returns.
    advertised = std::move(now);
    if (!lost.empty()) send_unreachable(window, lost);
}

bool Take_Rip_Route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry) {
    Device_Record& device = window.Record;
    const std::string& out_interface = device.Interfaces[r].Interface_Name;
    const int16_t slash = text::to_i16(text::trim_blanks(entry.Slash_Mask)).value_or(0);
    const int known = candidate_for(device, entry.NET_PORTION, slash, out_interface, packet.Source_IP);
    if (entry.metric >= kRipInfinity) {
        if (known == 0 || device.Candidate_Routes[known].metric >= kRipInfinity) return false;
        // Kept, without a refresh: it leaves at the flush time unless its
        // neighbour brings it back first.
        hold_down(device, known);
        return true;
    }
    if (own_connected_network(device, entry.NET_PORTION, slash)) return false;
    // Hold-down: a network held possibly down takes news only from the
    // neighbour that gave it. A new neighbour's path otherwise stands beside
    // the others, on this interface or another: an equal one is one more
    // equal-cost path, a better one takes the table, a worse one waits.
    if (known == 0 && held_possibly_down(device, entry.NET_PORTION, slash)) return false;
    // The offer refreshes this neighbour's own path, which takes its metric,
    // better or worse, in the route database.
    Offer_Received_Route(window, r, packet, entry, kRipDistance, "R", entry.metric);
    return false;
}

void Rip_Route_Timers(frmDocument& window) {
    Device_Record& device = window.Record;
    if (!rip_runs(device)) return;
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    bool silent = false;
    // From the back: a hold-down removes only candidates of other
    // neighbours, and none of those still to be seen moves.
    for (int i = count; i >= 1; --i) {
        if (i > device.Candidate_Route_Count) continue;
        const Route_Entry& route = device.Candidate_Routes[i];
        if (!Is_Rip_Learnt(route) || route.metric >= kRipInfinity || route.Age < kRipInvalidAge) continue;
        hold_down(device, i);
        silent = true;
    }
    if (!silent) return;
    Calculate_Routing_Table(device);
    Announce_Rip_Losses(window);
}

void Line_Went_Down(frmDocument& window, int16_t i) {
    Device_Record& device = window.Record;
    // What leaves with the line: its connected network and the learnt paths
    // through it.
    std::vector<Route_Entry> lost;
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int k = 1; k <= count; ++k) {
        const Route_Entry& route = device.Candidate_Routes[k];
        if (route.interface_number != i) continue;
        if (route.Route_Type == "C" || (Is_Rip_Learnt(route) && !Is_Possibly_Down(route))) lost.push_back(route);
    }
    Line_Went_Down(device, i);
    // A path lost with its line is lost as surely as one its neighbour gave
    // up: unless an equal path is left, the other neighbours' worse paths go
    // too (they may run back through this router), and the loss is told.
    bool removed = false;
    for (const Route_Entry& route : lost) {
        const int32_t metric = route.Route_Type == "C" ? 0 : route.metric;
        if (another_path_as_good(device, route.NET_PORTION, route.Slash_Mask, metric, 0)) continue;
        if (remove_worse_paths(device, route.NET_PORTION, route.Slash_Mask, metric, 0)) removed = true;
    }
    if (removed) Calculate_Routing_Table(device);
    Announce_Rip_Losses(window);
}

void Routes_For_Connected_Interfaces(frmDocument& window) {
    Routes_For_Connected_Interfaces(window.Record, window.State().Seconds_Count);
    Announce_Rip_Losses(window);
}

}  // namespace routing
