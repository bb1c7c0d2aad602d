/*
 * Keeps a router's BGP table and exchanges routes with its configured peers. Routes_For_BGP sends
 * each neighbour the routing-table routes named by the network statements, and Receive_BGP_Update
 * takes in what peers send. Learned routes and the router's own networks both enter through
 * update_BGP_routes, which refreshes a known entry or appends a new one.
 * Maintain_BGP_Routing_Table ages out what is no longer refreshed, and Calculate_BGP_Routing_Table
 * offers the best entry per network to the candidate list. Tables are one-based, and their stored
 * counts are clamped before they bound a loop.
 */
#include "simulator/routing/bgp_protocol.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/router_id.h"

namespace routing {

namespace {

constexpr const char* kUpdateLabel = "update BGP routes";
constexpr const char* kCalculateLabel = "Calculate BGP Routing Table";
constexpr const char* kSenderLabel = "Routes For BGP";

// The lower of the BGP limit and the array's own end bounds the result, so callers may index from
// 1 up to it unchecked; a negative stored count reads as an empty table.
int table_count(const Device_Record& device) {
    return std::clamp<int>(device.Bgp_Table_Count, 0, std::min(kBgpTableLimit, device.Bgp_Table.last()));
}

int neighbor_count(const Routing_Record& r) {
    return std::clamp<int>(r.Bgp_Neighbor_Count, 0, Routing_Record::kMaxBgpNeighbors);
}

int network_count(const Routing_Record& r) {
    return std::clamp<int>(r.Bgp_Network_Count, 0, Routing_Record::kMaxBgpNetworks);
}

// A text that gives no 16-bit number counts as prefix 0 instead of failing.
int16_t prefix_of(const std::string& slash_mask) {
    return text::to_i16(text::val(slash_mask)).value_or(0);
}

// Whether the address lies in the network under the mask; empty or invalid
// texts never match.
bool address_in_network(const std::string& address, const std::string& network, const std::string& mask) {
    if (address.empty() || network.empty() || mask.empty()) return false;
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(network)) ||
        !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        return false;
    }
    return ip_routines::Return_Network_Address(address, std::string_view(mask)) ==
           ip_routines::Return_Network_Address(network, std::string_view(mask));
}

// With synchronization a best route goes out only while some route of the
// routing table, of any source, covers its network.
bool synchronized(const Device_Record& device, const Route_Entry& best) {
    const int routes = std::clamp<int>(device.Routing_Table_Count, 0, device.Routing_Table.last());
    for (int e = 1; e <= routes; ++e) {
        const Route_Entry& entry = device.Routing_Table[e];
        // Without a prefix there is no mask to test with; read as a number, the empty text would
        // pass for a real prefix.
        if (entry.Slash_Mask.empty()) continue;
        if (address_in_network(best.NET_PORTION, entry.NET_PORTION, ip_routines::Return_Subnet(prefix_of(entry.Slash_Mask)))) {
            return true;
        }
    }
    return false;
}

// An update's routes are taken only from a configured peer: its source is a
// neighbour's address, or it comes from a neighbour's remote AS (a peering
// between loopbacks). Anyone else could otherwise fill the table.
bool from_configured_peer(const Routing_Record& r, const Packet_Record& packet) {
    for (int k = 1; k <= neighbor_count(r); ++k) {
        const Bgp_Neighbor_Record& peer = r.Bgp_Neighbors[k];
        // The empty checks here and below keep a packet without a source or AS from matching a
        // neighbour whose own field is still blank.
        if (!packet.Source_IP.empty() && peer.Address == packet.Source_IP) return true;
        if (!packet.BGP_AS.empty() && peer.Remote_As == packet.BGP_AS) return true;
    }
    return false;
}

// The router's own networks enter its table whenever an update arrives.
void refresh_own_networks(Device_Record& device) {
    const Routing_Record& r = device.Routing;
    const int interfaces = Interface_Total(device);
    // A network statement counts only while some interface has exactly that network address. Once
    // none has it, the entry is no longer refreshed here and ages out like a lost learned route.
    for (int n = 1; n <= network_count(r); ++n) {
        const std::string& network = r.Bgp_Networks[n].Network;
        for (int k = 1; k <= interfaces; ++k) {
            const Interface_Record& port = device.Interfaces[k];
            if (port.Network_Address != network) continue;
            Route_Offer offer;
            offer.NET_PORTION = network;
            offer.Out_Interface = port.Interface_Name;
            // The next hop is part of an entry's identity, so this value keeps the router's own
            // entry apart from one learned from a peer for the same network.
            offer.next_hop = "0.0.0.0";
            offer.Slash_Mask = port.Prefix_Length;
            offer.Admin_Dist = kBgpTableDistance;
            offer.Route_Type = "B";
            offer.metric = 0;
            offer.out_interface_IP = port.Ip_Address;
            offer.interface_number = static_cast<int16_t>(k);
            // Offering an existing entry again resets its age, which is what keeps own networks in
            // the table.
            update_BGP_routes(device, offer, "");
            // One interface per statement is enough; the first match supplies the outgoing
            // interface and its address.
            break;
        }
    }
}

}  // namespace

void update_BGP_routes(Device_Record& device, const Route_Offer& offer, const std::string& as_path) {
    const int used = table_count(device);
    bool matched = false;
    for (int i = 1; i <= used; ++i) {
        Route_Entry& entry = device.Bgp_Table[i];
        // All four fields form the key. The same network through another next hop therefore gets
        // an entry of its own, and Calculate_BGP_Routing_Table chooses between them.
        if (entry.Admin_Dist != offer.Admin_Dist || entry.NET_PORTION != offer.NET_PORTION ||
            prefix_of(entry.Slash_Mask) != offer.Slash_Mask || entry.next_hop != offer.next_hop) {
            continue;
        }
        entry.Age = 0;
        matched = true;
    }
    // An entry without a network would be removed by the next ageing pass that reaches it, so none
    // is made.
    if (matched || offer.NET_PORTION.empty()) return;

    Routing_Record& r = device.Routing;
    for (int k = 1; k <= neighbor_count(r); ++k) {
        // Done before the capacity test, so a neighbour is marked even when the table is full and
        // its route is refused.
        if (r.Bgp_Neighbors[k].Address == offer.next_hop) r.Bgp_Neighbors[k].Established = kTrue;
    }
    if (used >= kBgpTableLimit || used >= device.Bgp_Table.last()) {
        strovan_log::log_failure(kUpdateLabel, "frmDocument", 9, "Subscript out of range");
        return;
    }
    Route_Entry& entry = device.Bgp_Table[used + 1];
    entry = New_Route_Entry(offer);
    entry.ASPath = as_path;
    // Written from the clamped count, which also brings a stored count that was out of range back
    // into it.
    device.Bgp_Table_Count = static_cast<int16_t>(used + 1);
}

void Maintain_BGP_Routing_Table(Device_Record& device) {
    const int used = table_count(device);
    for (int i = 1; i <= used; ++i) {
        Route_Entry& entry = device.Bgp_Table[i];
        // Added in int and capped before narrowing, so that the age cannot wrap to a negative
        // value and look fresh.
        entry.Age = static_cast<int16_t>(std::min<int>(entry.Age + 3, INT16_MAX));
        // An entry refreshed to 0 stands at 63 after 21 passes and stays; the 22nd makes it 66 and
        // removes it.
        if (!entry.NET_PORTION.empty() && entry.Age <= 64) continue;
        // The later entries move down one place to keep the table free of gaps, which every loop
        // from 1 to the count relies on. Afterwards the local count is out of date, so the pass
        // ends.
        for (int j = i; j < used; ++j) device.Bgp_Table[j] = device.Bgp_Table[j + 1];
        device.Bgp_Table[used] = Route_Entry{};
        device.Bgp_Table_Count = static_cast<int16_t>(used - 1);
        return;
    }
}

void Calculate_BGP_Routing_Table(Device_Record& device, int32_t now) {
    const int used = table_count(device);
    // Marks from the previous run must go first, or an entry whose better rival has since aged out
    // would stay beaten.
    for (int i = 1; i <= used; ++i) device.Bgp_Table[i].Superseded = kFalse;
    if (used == 0) return;

    // Per network the lowest distance, then metric; among ties the later
    // entry. A loser keeps comparing: it may still beat a later entry.
    std::vector<Route_Entry> best;
    for (int i = 1; i <= used; ++i) {
        Route_Entry& candidate = device.Bgp_Table[i];
        bool is_best = true;
        // The last entry has nothing after it to compare with, so only a mark set by an earlier
        // entry can rule it out.
        if (i == used) {
            if (is_true(candidate.Superseded)) is_best = false;
        } else {
            for (int j = i + 1; j <= used; ++j) {
                if (is_true(candidate.Superseded)) {
                    is_best = false;
                    break;
                }
                Route_Entry& later = device.Bgp_Table[j];
                if (candidate.NET_PORTION != later.NET_PORTION) continue;
                bool candidate_wins = false;
                if (candidate.Admin_Dist != later.Admin_Dist) {
                    candidate_wins = candidate.Admin_Dist < later.Admin_Dist;
                } else {
                    // Strictly less, so equal metrics favour the later entry. With metrics 5, 3
                    // and 4 for one network, the first loses to the second, the second marks the
                    // third, and only the second is kept.
                    candidate_wins = candidate.metric < later.metric;
                }
                if (candidate_wins) {
                    later.Superseded = kTrue;
                } else {
                    is_best = false;
                }
            }
        }
        if (!is_best) continue;
        if (best.size() >= static_cast<std::size_t>(Packet_Record::kMaxRoutes)) {
            strovan_log::log_failure(kCalculateLabel, "frmDocument", 9, "Subscript out of range");
            continue;
        }
        best.push_back(candidate);
    }

    for (const Route_Entry& b : best) {
        // Entries held back here stay in the BGP table and are tried again at the next
        // calculation.
        if (is_true(device.Bgp_Synchronization) && !synchronized(device, b)) continue;
        Route_Offer offer;
        offer.NET_PORTION = b.NET_PORTION;
        offer.Out_Interface = b.Out_Interface;
        offer.next_hop = b.next_hop;
        offer.out_interface_IP = b.out_interface_IP;
        offer.interface_number = b.interface_number;
        offer.Slash_Mask = prefix_of(b.Slash_Mask);
        offer.Admin_Dist = kBgpRouteDistance;
        offer.Route_Type = "B";
        // The entry's own metric has done its work in the choice above; the candidate list sees
        // the same distance and metric for every BGP route.
        offer.metric = kBgpRouteMetric;
        update_routes(device, offer, now);
    }
}

void Routes_For_BGP(frmDocument& window) {
    strovan_log::Procedure procedure(kSenderLabel, "frmDocument");
    Strovan_State& state = window.State();
    Device_Record& device = window.Record;
    // Counted across the seconds counter's wrap: a plain difference would
    // silence BGP for the counter's whole next round.
    if (platform::elapsed_ticks(window.Tables.Last_Bgp_Update_Time, state.Tick_Count) < kBgpUpdateSpacing) return;
    // Stamped before anything is sent, so that a call made during the nested deliveries finds the
    // round already taken.
    window.Tables.Last_Bgp_Update_Time = state.Tick_Count;

    const Routing_Record& r = device.Routing;
    // Kept off the stack: an update carries thirty whole routes.
    const auto collected = std::make_unique<Packet_Record>();
    const int routes = std::clamp<int>(device.Routing_Table_Count, 0, device.Routing_Table.last());
    for (int i = 1; i <= routes; ++i) {
        const Route_Entry& route = device.Routing_Table[i];
        const std::string mask = ip_routines::Return_Subnet(prefix_of(route.Slash_Mask));
        for (int n = 1; n <= network_count(r); ++n) {
            if (r.Bgp_Networks[n].Network != route.NET_PORTION || r.Bgp_Networks[n].Mask != mask) continue;
            // The distance is changed on a copy; the routing table keeps the one its own protocol
            // gave.
            Route_Entry copy = route;
            copy.Admin_Dist = kBgpTableDistance;
            Append_Update_Route(*collected, copy, kSenderLabel);
            // A second statement with the same network and mask must not add the route twice.
            break;
        }
    }

    const std::string router_id = Find_Ospf_Router_ID(device);
    const auto update = std::make_unique<Packet_Record>();
    // The sends below nest whole deliveries; they work on copies of the
    // neighbour list so that a reception on this window cannot move it.
    std::vector<Bgp_Neighbor_Record> neighbors;
    for (int k = 1; k <= neighbor_count(r); ++k) neighbors.push_back(r.Bgp_Neighbors[k]);
    const std::string own_as = r.Bgp_As;
    // Forwarding flags the working copy's output as a ping's would be; this
    // round belongs to no command.
    const int16_t output_ready = state.Current_Device_Record().Output_Ready;
    for (const Bgp_Neighbor_Record& peer : neighbors) {
        *update = Packet_Record{};
        for (int i = 1; i <= collected->Route_Count; ++i) {
            // A route that leads through this peer is not told back to it. The remaining ones
            // close up, so the count and the filled slots agree.
            if (collected->Routes[i].next_hop == peer.Address) continue;
            ++update->Route_Count;
            update->Routes[update->Route_Count] = collected->Routes[i];
        }
        update->Destination_IP = peer.Address;
        update->TTL = 1;
        // The packet's field carries the sender's router ID, which the receiver reads up to the
        // comma; the AS path proper travels with each route.
        update->AS_Path = router_id + ",";
        update->BGP_AS = own_as;
        update->Protocol = "IP";
        update->Packet_Kind = "BGP";
        update->Port = "179";
        // Only a peer in another AS sees the own number added: an empty path sent from AS 65001
        // becomes "65001 ". The change is made on this peer's packet, so the next peer starts from
        // the collected path again.
        if (peer.Remote_As != own_as) {
            for (int i = 1; i <= update->Route_Count; ++i) update->Routes[i].ASPath += own_as + " ";
        }
        // Sent as the router's own packet, not as one being passed on.
        window.Tables.Arrival_Interface_Name.clear();
        window.Tables.Arrival_Interface_Number = 0;
        state.network().ip_route_packet(window, *update);
        // Counted in the table as it stands after the send.
        Routing_Record& now_known = window.Record.Routing;
        for (int k = 1; k <= neighbor_count(now_known); ++k) {
            Bgp_Neighbor_Record& entry = now_known.Bgp_Neighbors[k];
            // Found again by address, since a nested delivery may have moved the neighbour to
            // another slot. The send's outcome is not looked at: the counter tells of updates
            // sent, not delivered.
            if (entry.Address == peer.Address && entry.Messages_Sent < INT32_MAX) ++entry.Messages_Sent;
        }
    }
    // Pairs with the value saved before the loop; a return added in between would leave the flag
    // as the forwarding set it.
    state.Current_Device_Record().Output_Ready = output_ready;
}

// The interface number must be a valid index, as it is used without a check. Routes are taken in
// first, then the neighbour with the packet's source address gets its statistics; a peer
// recognised by its AS alone has its routes taken but no statistics.
void Receive_BGP_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    const Interface_Record& port = device.Interfaces[r];
    int16_t taken = 0;
    if (is_true(device.Routing.Bgp_Enabled) && from_configured_peer(device.Routing, packet)) {
        const int count = std::clamp<int>(packet.Route_Count, 0, Packet_Record::kMaxRoutes);
        for (int i = 1; i <= count; ++i) {
            const Route_Entry& entry = packet.Routes[i];
            // Such a route leads through this very interface's address, that is, back to this
            // router.
            if (entry.next_hop == port.Ip_Address) continue;
            // One route with a metric such as 40000, above 32767, is logged and left out; the rest
            // of the update is still used.
            if (entry.metric < INT16_MIN || entry.metric > INT16_MAX) {
                strovan_log::log_failure("Packet from patchpanel to router", "frmDocument", 6, "Overflow");
                continue;
            }
            Route_Offer offer;
            offer.NET_PORTION = entry.NET_PORTION;
            offer.Out_Interface = port.Interface_Name;
            offer.next_hop =
                !entry.next_hop.empty() && packet.BGP_AS != device.Routing.Bgp_As ? entry.next_hop : packet.Source_IP;
            offer.Slash_Mask = prefix_of(entry.Slash_Mask);
            offer.Admin_Dist = kBgpTableDistance;
            offer.Route_Type = "B";
            offer.metric = entry.metric;
            offer.out_interface_IP = port.Ip_Address;
            offer.interface_number = r;
            update_BGP_routes(device, offer, entry.ASPath);
            // Counts the routes offered, including those that merely refreshed an entry or met a
            // full table.
            ++taken;
        }
        refresh_own_networks(device);
    }

    Routing_Record& table = device.Routing;
    for (int k = 1; k <= neighbor_count(table); ++k) {
        Bgp_Neighbor_Record& peer = table.Bgp_Neighbors[k];
        if (peer.Address != packet.Source_IP) continue;
        peer.Established = kTrue;
        if (peer.Messages_Received < INT32_MAX) ++peer.Messages_Received;
        // Replaces the former number: it tells of the latest update, not of a running total.
        peer.Prefixes_Received = taken;
        peer.Local_Interface = static_cast<float>(r);
        peer.Remote_Router_Id = packet.AS_Path.substr(0, packet.AS_Path.find(','));
        peer.Foreign_Host = packet.Source_IP;
        break;
    }
}

}  // namespace routing
