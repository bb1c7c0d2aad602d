/*
 * Gives the routing protocols their common steps on a device record: bounding the interface loop,
 * matching an address against classful statements, filling and splitting updates, and clearing up
 * after a lost line. Tables here count from 1 with a separate count beside them, so walks are cut
 * to the table's size first. An update is filled with a process's own routes before the
 * redistributed ones. The loss of a line runs from neighbours to candidate routes to the
 * recalculated table, in that order.
 */
#include "simulator/routing/protocol_parts.h"

#include <memory>
#include <string_view>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/ipx_routing.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/route_database.h"

namespace routing {

int Interface_Total(const Device_Record& device) {
    // Physical and logical interfaces share one table; the sum is cut to its last slot so that a
    // loop over 1..total stays inside it.
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

bool Classful_List_Covers(const platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t count,
                          const std::string& address) {
    const std::string network = ip_routines::Get_Classful_Network(address);
    const int last = std::min<int>(count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        if (list[k] == network) return true;
    }
    return false;
}

bool Ethernet_Name(const std::string& name) { return !name.empty() && name[0] == 'E'; }

void Append_Update_Route(Packet_Record& update, const Route_Entry& route, const char* label) {
    if (update.Route_Count >= Packet_Record::kMaxRoutes) {
        strovan_log::log_failure(label, "frmDocument", 9, "Subscript out of range");
        return;
    }
    ++update.Route_Count;
    update.Routes[update.Route_Count] = route;
}

void Send_Split_Updates(const Packet_Record& header, const std::vector<Route_Entry>& routes,
                        const Redistributed& redistributed, const std::function<void(const Packet_Record&)>& send) {
    // Kept off the stack: an update carries thirty whole routes.
    const auto update = std::make_unique<Packet_Record>();
    // Positions in the two lists, carried from one update to the next. With 35 own routes and 10
    // redistributed, the first update takes 30 own routes and has no room left; the second takes
    // the last 5, has room for 25 and carries all 10.
    std::size_t own = 0;
    std::size_t extra = 0;
    do {
        *update = header;
        update->Route_Count = 0;
        while (own < routes.size() && update->Route_Count < Packet_Record::kMaxRoutes) {
            ++update->Route_Count;
            update->Routes[update->Route_Count] = routes[own++];
        }
        const std::size_t room = static_cast<std::size_t>(Packet_Record::kMaxRoutes - update->Route_Count);
        Append_Redistributed(*update, redistributed, extra, room);
        // Moves on by exactly what Append_Redistributed takes for this room; if the two differed,
        // routes would be skipped or sent twice.
        extra = std::min(redistributed.routes.size(), extra + room);
        send(*update);
    } while (own < routes.size() || extra < redistributed.routes.size());
}

namespace {

// Drops the IS-IS neighbours whose address lies in the network of interface
// i, with the routes they gave.
void forget_isis_neighbors_on(Device_Record& device, int16_t i) {
    const Interface_Record* port = device.Interfaces.find(i);
    // Without an address and a mask there is no network to compare with, so the neighbours stay.
    if (port == nullptr || text::trim_blanks(port->Ip_Address).empty() || port->Subnet_Mask.empty()) return;
    Routing_Record& r = device.Routing;
    const std::string network = ip_routines::Return_Network_Address(port->Ip_Address, std::string_view(port->Subnet_Mask));
    const int used = std::clamp<int>(r.Isis_Neighbor_Count, 0, Routing_Record::kMaxIsisNeighbors);
    int kept = 0;
    for (int k = 1; k <= used; ++k) {
        const std::string address = r.Isis_Neighbors[k].Address;
        if (ip_routines::Is_IP_Valid(std::string_view(address)) &&
            ip_routines::Return_Network_Address(address, std::string_view(port->Subnet_Mask)) == network) {
            Withdraw_Routes_From(device, address, 115);
            continue;
        }
        ++kept;
        // Closes the gaps in place: kept is at most k, so no entry is overwritten before it has
        // been looked at.
        if (kept != k) r.Isis_Neighbors[kept] = r.Isis_Neighbors[k];
    }
    for (int k = kept + 1; k <= used; ++k) r.Isis_Neighbors[k] = Isis_Neighbor_Record{};
    r.Isis_Neighbor_Count = static_cast<int16_t>(kept);
}

}  // namespace

void Line_Went_Down(Device_Record& device, int16_t i) {
    // Neighbours go first, then the candidates through down lines, and the table is calculated
    // last from what remains. The line's state is not set here, so the caller must have marked it
    // down already.
    Forget_Eigrp_Neighbors_On(device, i);
    forget_isis_neighbors_on(device, i);
    Withdraw_Routes_Through_Down_Interfaces(device);
    Calculate_Routing_Table(device);
    // IPX keeps its own lists; they follow the same rule.
    if (Withdraw_IPX_Routes_Through_Down_Interfaces(device)) Calculate_IPX_Routing_Table(device);
}

void Offer_Own_Network_Route(frmDocument& window, int16_t i, int16_t distance, const std::string& code) {
    const Interface_Record& sent = window.Record.Interfaces[i];
    Route_Offer offer;
    // No next hop is set, since the network lies directly on this interface; a received route
    // names its sender there.
    offer.NET_PORTION = sent.Network_Address;
    // A sub-interface's name already carries its number ("Serial0.1").
    offer.Out_Interface = sent.Interface_Name;
    offer.Slash_Mask = sent.Prefix_Length;
    offer.Admin_Dist = distance;
    offer.Route_Type = code;
    offer.metric = 200;
    offer.out_interface_IP = sent.Ip_Address;
    offer.interface_number = i;
    update_routes(window.Record, offer, window.State().Seconds_Count);
}

}  // namespace routing
