#include "simulator/routing/ipx_routing.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

constexpr int16_t kConnectedDistance = 0;
constexpr int16_t kRipDistance = 120;

constexpr char kForm[] = "frmDocument";
constexpr char kUpdateLabel[] = "Update ipx Routes";
constexpr char kConnectedLabel[] = "Routes for IPX connected Interfaces";
constexpr char kMaintainLabel[] = "Maintain IPX Routing Table";
constexpr char kCalculateLabel[] = "Calculate IPX Routing Table";
constexpr char kRipLabel[] = "Routes for IPX Rip";

void log_full(const char* label) { strovan_log::log_failure(label, kForm, 9, "Subscript out of range"); }

int used(int16_t count, int capacity) { return std::clamp<int>(count, 0, capacity); }

// The IPX table and an update's entries: ten routes each.
using Ipx_Route_List = platform::FixedTable<Ipx_Route_Record, Device_Record::kMaxIpxRoutes>;
static_assert(Device_Record::kMaxIpxRoutes == Packet_Record::kMaxIpxRoutes);

// Appends a copy of the route; a full list leaves it out with one log line.
void append(Ipx_Route_List& list, int16_t& count, const Ipx_Route_Record& route, const char* label) {
    if (count >= Device_Record::kMaxIpxRoutes) {
        log_full(label);
        return;
    }
    ++count;
    list[count] = route;
}

// Up, with an IPX address: the interfaces that have a connected IPX route
// and send IPX RIP.
bool ipx_active(const Interface_Record& port) {
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ipx_Node).empty();
}

// Interface i's own address as a candidate: its connected route, or the
// IPX RIP sender's own "R" candidate (one hop, itself as next hop).
Ipx_Route_Offer own_address(const Interface_Record& port, int16_t i, int16_t distance) {
    const bool connected = distance == kConnectedDistance;
    Ipx_Route_Offer offer;
    offer.Out_Interface = port.Interface_Name;
    offer.Admin_Dist = distance;
    offer.Hops = connected ? 0 : 1;
    offer.Interface_Index = i;
    offer.Network = port.Ipx_Node;
    offer.Next_Hop = connected ? "null" : port.Ipx_Node;
    return offer;
}

// The update's entries for sending interface i: connected networks other
// than the interface's own, and learned routes not learned through it.
void fill_entries(const Device_Record& device, int16_t i, Packet_Record& update) {
    const Interface_Record& port = device.Interfaces[i];
    update.IPX_Route_Count = 0;
    for (int j = 1; j <= used(device.Ipx_Route_Count, Device_Record::kMaxIpxRoutes); ++j) {
        const Ipx_Route_Record& route = device.Ipx_Routes[j];
        const bool advertised = route.Route_Code == "C" ? !Same_Ipx_Network(route.Network, port.Ipx_Node)
                                                        : route.Interface_Index != i;
        if (advertised) append(update.IPX_Routes, update.IPX_Route_Count, route, kRipLabel);
    }
}

// The circuits a frame-relay interface sends one copy on: broadcast maps,
// then interface DLCIs, each DLCI (as a whole text) once.
std::vector<std::string> frame_relay_circuits(const Interface_Record& port) {
    std::vector<std::string> circuits;
    const auto add = [&circuits](const std::string& dlci) {
        if (std::find(circuits.begin(), circuits.end(), dlci) == circuits.end()) circuits.push_back(dlci);
    };
    for (int d = 1; d <= used(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); ++d) {
        if (is_true(port.Frame_Relay_Maps[d].Broadcast)) add(port.Frame_Relay_Maps[d].Map_Dlci);
    }
    for (int d = 1; d <= used(port.Dlci_Count, Interface_Record::kMaxDlcis); ++d) add(port.Dlcis[d]);
    return circuits;
}

void send_update(frmDocument& window, const Interface_Record& port, Packet_Record& update) {
    Strovan_State& state = window.State();
    std::string device_name = "Router" + std::to_string(window.Record.Device_Number);
    std::string interface_name = port.Interface_Name;
    if (port.Encapsulation != "FRAME-RELAY") {
        // A circuit named for an earlier interface does not travel on.
        update.DLCI.clear();
        state.Current_Packet() = update;
        state.network().packet_into_panel(state, device_name, interface_name);
        return;
    }
    for (const std::string& dlci : frame_relay_circuits(port)) {
        update.DLCI = dlci;
        state.Current_Packet() = update;
        state.network().packet_into_panel(state, device_name, interface_name);
    }
}

}  // namespace

std::optional<std::string> Ipx_Network_Of(const std::string& address) {
    const std::size_t dot = address.find('.');
    if (dot == std::string::npos) return std::nullopt;
    return address.substr(0, dot);
}

bool Same_Ipx_Network(const std::string& a, const std::string& b) {
    const std::optional<std::string> first = Ipx_Network_Of(a);
    return first.has_value() && first == Ipx_Network_Of(b);
}

void update_ipx_routes(Device_Record& device, const Ipx_Route_Offer& offer) {
    strovan_log::Procedure procedure(kUpdateLabel, kForm);
    // As for IP: nothing is learnt or refreshed on a line that is down or
    // shut, so nothing there outlives the line by ageing.
    if (!Interface_Carries_Routes(device, offer.Interface_Index)) return;
    bool found = false;
    const int count = used(device.Ipx_Learned_Route_Count, Device_Record::kMaxIpxLearnedRoutes);
    for (int k = 1; k <= count; ++k) {
        Ipx_Route_Record& candidate = device.Ipx_Learned_Routes[k];
        if (candidate.Admin_Dist == offer.Admin_Dist && candidate.Network == offer.Network) {
            candidate.Age = 0;
            found = true;
        }
    }
    if (found) return;
    if (count >= Device_Record::kMaxIpxLearnedRoutes) {
        log_full(kUpdateLabel);
        return;
    }
    Ipx_Route_Record& added = device.Ipx_Learned_Routes[count + 1];
    added = Ipx_Route_Record{};
    added.Admin_Dist = offer.Admin_Dist;
    added.Hops = offer.Hops;
    added.Network = offer.Network;
    added.Out_Interface = offer.Out_Interface;
    added.Route_Code = offer.Admin_Dist == kConnectedDistance ? "C" : "R";
    added.Age = 1;
    added.Interface_Index = offer.Interface_Index;
    added.Out_Interface_Number = offer.Interface_Index;
    added.Next_Hop = offer.Next_Hop;
    device.Ipx_Learned_Route_Count = static_cast<int16_t>(count + 1);
}

void Routes_For_IPX_Connected_Interfaces(Device_Record& device) {
    strovan_log::Procedure procedure(kConnectedLabel, kForm);
    const int total = Interface_Total(device);
    for (int i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (ipx_active(port)) update_ipx_routes(device, own_address(port, static_cast<int16_t>(i), kConnectedDistance));
    }
    Calculate_IPX_Routing_Table(device);
}

void Routes_For_IPX_RIP(frmDocument& window) {
    strovan_log::Procedure procedure(kRipLabel, kForm);
    Device_Record& device = window.Record;
    // Kept off the stack: an update carries ten whole routes, and deliveries nest.
    const auto update = std::make_unique<Packet_Record>();
    const int total = Interface_Total(device);
    for (int i = 1; i <= total; ++i) {
        Interface_Record& port = device.Interfaces[i];
        if (!ipx_active(port)) continue;
        port.Ipx_Enabled = kTrue;
        update->Update_Flag = 1;
        update->L2_Encapsulation = port.Layer2_Type;
        update->Source_MAC = port.Mac_Address;
        update->Keepalive_Flag = 0;
        update->CDP_Info.CDP_Flag = 0;
        update->Destination_IP = "255.255.255.255";
        update->Source_IP = port.Ipx_Node;
        update->Protocol = "IP";
        update->Packet_Kind = "IPX";
        update->Sender_Out_Interface = port.Interface_Name;
        fill_entries(device, static_cast<int16_t>(i), *update);
        send_update(window, port, *update);
        update_ipx_routes(device, own_address(port, static_cast<int16_t>(i), kRipDistance));
    }
}

void Maintain_IPX_Routing_Table(Device_Record& device) {
    strovan_log::Procedure procedure(kMaintainLabel, kForm);
    int count = used(device.Ipx_Learned_Route_Count, Device_Record::kMaxIpxLearnedRoutes);
    // A candidate that moves up into the position just aged waits for the next pass.
    for (int p = 1; p <= count; ++p) {
        Ipx_Route_Record& candidate = device.Ipx_Learned_Routes[p];
        candidate.Age = static_cast<int16_t>(candidate.Age + kAgeStep);
        if (candidate.Age <= kAgeLimit) continue;
        for (int k = p; k < count; ++k) device.Ipx_Learned_Routes[k] = device.Ipx_Learned_Routes[k + 1];
        device.Ipx_Learned_Routes[count] = Ipx_Route_Record{};
        --count;
    }
    device.Ipx_Learned_Route_Count = static_cast<int16_t>(count);
}

bool Withdraw_IPX_Routes_Through_Down_Interfaces(Device_Record& device) {
    const int count = used(device.Ipx_Learned_Route_Count, Device_Record::kMaxIpxLearnedRoutes);
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        const Ipx_Route_Record& candidate = device.Ipx_Learned_Routes[k];
        if (!Interface_Carries_Routes(device, candidate.Interface_Index)) continue;
        ++kept;
        if (kept != k) device.Ipx_Learned_Routes[kept] = candidate;
    }
    for (int k = kept + 1; k <= count; ++k) device.Ipx_Learned_Routes[k] = Ipx_Route_Record{};
    device.Ipx_Learned_Route_Count = static_cast<int16_t>(kept);
    return kept != count;
}

void Calculate_IPX_Routing_Table(Device_Record& device) {
    strovan_log::Procedure procedure(kCalculateLabel, kForm);
    // A line may have gone down by a way that did not tell the routing side
    // (or while IPX routing was off): its networks are not chosen either.
    Withdraw_IPX_Routes_Through_Down_Interfaces(device);
    device.Ipx_Route_Count = 0;
    const int count = used(device.Ipx_Learned_Route_Count, Device_Record::kMaxIpxLearnedRoutes);
    for (int k = 1; k <= count; ++k) device.Ipx_Learned_Routes[k].Superseded = kFalse;
    for (int i = 1; i <= count; ++i) {
        const Ipx_Route_Record& candidate = device.Ipx_Learned_Routes[i];
        const bool superseded = is_true(candidate.Superseded);
        bool winner = !superseded;
        // A superseded candidate marks nothing; a connected or nearer route
        // supersedes the later candidates for its network unless they have
        // fewer hops, which leaves it out of the table instead.
        for (int j = i + 1; j <= count && !superseded; ++j) {
            Ipx_Route_Record& later = device.Ipx_Learned_Routes[j];
            if (!Same_Ipx_Network(candidate.Network, later.Network) || candidate.Admin_Dist >= later.Admin_Dist)
                continue;
            if (candidate.Hops <= later.Hops) {
                later.Superseded = kTrue;
            } else {
                winner = false;
            }
        }
        if (winner) append(device.Ipx_Routes, device.Ipx_Route_Count, candidate, kCalculateLabel);
    }
}

void Receive_IPX_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    const Interface_Record& port = device.Interfaces[r];
    if (!Same_Ipx_Network(port.Ipx_Node, packet.Source_IP) || !is_true(device.Ipx_Routing)) return;
    // Learned routes name the main interface, without a sub-interface's number.
    const std::string name = port.Interface_Name.substr(0, port.Interface_Name.find('.'));
    for (int e = 1; e <= used(packet.IPX_Route_Count, Packet_Record::kMaxIpxRoutes); ++e) {
        Ipx_Route_Offer offer;
        offer.Out_Interface = name;
        offer.Admin_Dist = kRipDistance;
        offer.Hops = packet.Update_Flag;
        offer.Interface_Index = r;
        offer.Network = packet.IPX_Routes[e].Network;
        offer.Next_Hop = packet.Source_IP;
        update_ipx_routes(device, offer);
    }
}

}  // namespace routing
