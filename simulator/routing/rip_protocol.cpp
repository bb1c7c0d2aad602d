#include "simulator/routing/rip_protocol.h"

#include <algorithm>
#include <memory>
#include <set>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_advertisements.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

constexpr int16_t kRipDistance = 120;

std::string network_key(const Route_Entry& route) { return route.NET_PORTION + "/" + route.Slash_Mask; }

bool up_and_addressed(const Interface_Record& port) {
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ip_Address).empty();
}

// The learnt candidate for the network that a neighbour's update on the
// interface would refresh (the route database's identity of an offer); 0
// when there is none.
int candidate_for(Device_Record& device, const std::string& network, int16_t slash, const std::string& out_interface) {
    const std::string key = Candidate_Route_Index::key(kRipDistance, network, slash, out_interface);
    for (const int index : device.Candidate_Index.find(device.Candidate_Routes, device.Candidate_Route_Count, key)) {
        if (Is_Rip_Learnt(device.Candidate_Routes[index])) return index;
    }
    return 0;
}

// Whether some learnt candidate of the network is held possibly down.
bool held_possibly_down(const Device_Record& device, const std::string& network) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (route.NET_PORTION == network && Is_Possibly_Down(route)) return true;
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
    const auto update = std::make_unique<Packet_Record>();
    const int total = Interface_Total(device);
    for (int16_t i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!up_and_addressed(port) || is_true(port.Shutdown) || !Rip_Covers(device.Routing, port.Ip_Address)) continue;
        *update = Packet_Record{};
        Fill_Update_Header(*update, port, "RIP");
        update->Update_Flag = 1;
        for (const Route_Entry& route : lost) {
            // Split horizon, and no word about the interface's own subnet.
            if (Is_Rip_Learnt(route) && route.interface_number == i) continue;
            if (route.NET_PORTION == port.Network_Address) continue;
            Route_Entry copy = route;
            copy.metric = kRipInfinity;
            copy.Route_Type = "RIP";
            copy.Age = 1;
            Append_Update_Route(*update, copy, "Routes for Ospf");
        }
        if (update->Route_Count == 0) continue;
        state.Current_Packet() = *update;
        int16_t out = i;
        Send_Packet_Out_Interface_To_Network(window, out);
    }
    state.Current_Packet() = *saved;
}

// Whether the connected-route pass would take some candidate away with a
// line that is down or shut.
bool routes_through_dead_lines(const Device_Record& device) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        if (!Interface_Carries_Routes(device, device.Candidate_Routes[i].interface_number)) return true;
    }
    return false;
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
    return routes;
}

void Announce_Rip_Losses(frmDocument& window, const std::vector<Route_Entry>& before) {
    if (before.empty() || !rip_runs(window.Record)) return;
    std::set<std::string> still;
    for (const Route_Entry& route : Rip_Reachable_Routes(window.Record)) still.insert(network_key(route));
    std::vector<Route_Entry> lost;
    for (const Route_Entry& route : before) {
        if (still.count(network_key(route)) == 0) lost.push_back(route);
    }
    if (!lost.empty()) send_unreachable(window, lost);
}

bool Take_Rip_Route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry) {
    Device_Record& device = window.Record;
    const std::string& out_interface = device.Interfaces[r].Interface_Name;
    const int16_t slash = text::to_i16(text::trim_blanks(entry.Slash_Mask)).value_or(0);
    const int known = candidate_for(device, entry.NET_PORTION, slash, out_interface);
    const bool same_source = known != 0 && device.Candidate_Routes[known].next_hop == packet.Source_IP;
    if (entry.metric >= kRipInfinity) {
        if (!same_source || device.Candidate_Routes[known].metric >= kRipInfinity) return false;
        // Kept, without a refresh: it leaves at the flush time unless its
        // neighbour brings it back first.
        device.Candidate_Routes[known].metric = kRipInfinity;
        return true;
    }
    if (known != 0 && !same_source) {
        // Another neighbour on the same interface: only a better path takes
        // the route over (none while it is held); an equal or worse one does
        // not keep it alive when its own neighbour falls silent.
        const Route_Entry& route = device.Candidate_Routes[known];
        if (Is_Possibly_Down(route) || entry.metric >= route.metric) return false;
    } else if (known == 0 && held_possibly_down(device, entry.NET_PORTION)) {
        // Hold-down: a network held possibly down takes news only from the
        // neighbour that gave it.
        return false;
    }
    if (!Offer_Received_Route(window, r, packet, entry, kRipDistance, "R", entry.metric)) return false;
    if (known != 0) {
        // The route follows its neighbour's metric, better or worse.
        Route_Entry& route = device.Candidate_Routes[known];
        route.next_hop = packet.Source_IP;
        route.metric = entry.metric;
    }
    return false;
}

void Rip_Route_Timers(frmDocument& window) {
    Device_Record& device = window.Record;
    if (!rip_runs(device)) return;
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    std::vector<int> silent;
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (Is_Rip_Learnt(route) && route.metric < kRipInfinity && route.Age >= kRipInvalidAge) silent.push_back(i);
    }
    if (silent.empty()) return;
    const std::vector<Route_Entry> before = Rip_Reachable_Routes(device);
    for (const int i : silent) device.Candidate_Routes[i].metric = kRipInfinity;
    Calculate_Routing_Table(device);
    Announce_Rip_Losses(window, before);
}

void Line_Went_Down(frmDocument& window, int16_t i) {
    const std::vector<Route_Entry> before = Rip_Reachable_Routes(window.Record);
    Line_Went_Down(window.Record, i);
    Announce_Rip_Losses(window, before);
}

void Routes_For_Connected_Interfaces(frmDocument& window) {
    Device_Record& device = window.Record;
    std::vector<Route_Entry> before;
    if (rip_runs(device) && routes_through_dead_lines(device)) before = Rip_Reachable_Routes(device);
    Routes_For_Connected_Interfaces(device, window.State().Seconds_Count);
    Announce_Rip_Losses(window, before);
}

}  // namespace routing
