/*
 * Picks the handler for an arriving routing packet by its kind word, and turns the routes of RIP
 * and IGRP updates into candidates for the route database. RIP hands its routes one by one to
 * Take_Rip_Route, which calls back into Offer_Received_Route for those it accepts; IGRP rewrites
 * each metric and offers the route straight away. Both ways end in one helper that checks the
 * metric's range and fills in the receiving interface and the sender.
 */
#include "simulator/routing/protocol_reception.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/text.h"

#include "platform/strovan_log.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/bgp_protocol.h"
#include "simulator/routing/ospf.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/ipx_routing.h"
#include "simulator/routing/isis_protocol.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

// Order of the tests; a later protocol fills its own row.
constexpr Reception_Row kReceivers[] = {
    {"RIP", Receive_RIP_Update},
    {"IPX", Receive_IPX_Update},
    {"IGRP", Receive_IGRP_Update},
    {"EIGRP", Receive_EIGRP_Update},
    {"BGP", Receive_BGP_Update},
    {"OSPFHELLO", Receive_OSPF_Hello},
    {"LSA", Receive_OSPF_LSA},
    {"ISISHELLO", Receive_ISIS_Hello},
    {"ISIS", Receive_ISIS_Update},
};
// Adding or removing a row stops the build until this count is changed with it.
static_assert(std::size(kReceivers) == 9, "reception tests nine kinds");

// A route of the update as the receiver offers it. A metric beyond 16 bits
// is not offered: it would wrap into a wrong, better metric.
bool offer_route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry,
                 int16_t distance, const std::string& code, int32_t metric) {
    // In 16 bits 40000 would become -25536 and beat any real route. An IGRP metric can cross the
    // limit here by its per-hop amount: 32700 + 141 = 32841, above 32767.
    if (metric < INT16_MIN || metric > INT16_MAX) {
        strovan_log::log_failure("Packet from patchpanel to router", "frmDocument", 6, "Overflow");
        return false;
    }
    const Interface_Record& port = window.Record.Interfaces[r];
    Route_Offer offer;
    offer.NET_PORTION = entry.NET_PORTION;
    offer.Out_Interface = port.Interface_Name;
    offer.next_hop = packet.Source_IP;
    // A prefix length that is no number counts as 0.
    offer.Slash_Mask = text::to_i16(text::trim_blanks(entry.Slash_Mask)).value_or(0);
    offer.Admin_Dist = distance;
    offer.Route_Type = code;
    offer.metric = metric;
    offer.out_interface_IP = port.Ip_Address;
    offer.interface_number = r;
    update_routes(window.Record, offer, window.State().Seconds_Count);
    return true;
}

int route_count(const Packet_Record& packet) {
    // The count comes with the packet, so it is held to the slots the packet has; a negative one
    // means no routes.
    return std::clamp<int>(packet.Route_Count, 0, Packet_Record::kMaxRoutes);
}

}  // namespace

Protocol_Receiver Find_Receiver(std::string_view kind) {
    for (const Reception_Row& row : kReceivers) {
        // The whole word must match, so "ISIS" does not catch an "ISISHELLO" packet and the order
        // of the rows does not change the result.
        if (row.kind == kind) return row.receiver;
    }
    return nullptr;
}

void Routing_Protocol_Reception(frmDocument& window, int16_t r, Packet_Record& packet) {
    if (!window.Record.Interfaces.in_range(r)) return;
    // A kind without a receiver is dropped silently.
    if (const Protocol_Receiver receiver = Find_Receiver(packet.Packet_Kind)) receiver(window, r, packet);
}

void Receive_RIP_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    // The debug line comes before the test below, so it is printed even for an update that RIP
    // then ignores.
    if (is_true(device.Debug_Rip)) window.State().network().Output_Debug_Ip_Rip_Receiving(window, r);
    if (!Rip_Takes_Updates_On(device, r)) return;
    bool went_down = false;
    for (int i = 1; i <= route_count(packet); ++i) {
        if (Take_Rip_Route(window, r, packet, packet.Routes[i])) went_down = true;
    }
    // Only a route newly put in hold-down gets past this point. The table is calculated once for
    // the whole update, and before the announcement, because Announce_Rip_Losses compares that
    // table with what was advertised earlier.
    if (!went_down) return;
    // A route made possibly down is passed on at once.
    Calculate_Routing_Table(device);
    Announce_Rip_Losses(window);
}

int32_t Igrp_Received_Metric(int32_t metric, bool ethernet) {
    // The base stands for a metric of 1 or one equal to the base. On ethernet 100 becomes 273 +
    // 112 = 385 and 500 becomes 500 + 141 = 641; elsewhere 100 becomes 651 + 213 = 864 and 1000
    // becomes 1219.
    const int32_t base = ethernet ? 273 : 651;
    if (metric < base && metric != 1) return base + (ethernet ? 112 : 213);
    if (metric > base && metric != 1) return metric + (ethernet ? 141 : 219);
    return base;
}

void Receive_IGRP_Update(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    if (!is_true(device.Routing.Igrp_Enabled) || !is_true(device.Interfaces[r].Igrp_Update_Flag)) return;
    const std::string& name = device.Interfaces[r].Interface_Name;
    const bool ethernet = !name.empty() && name[0] == 'E';
    Network_Services& network = window.State().network();
    for (int i = 1; i <= route_count(packet); ++i) {
        Route_Entry& entry = packet.Routes[i];
        // Written back into the received copy, so the offer and the debug line below show the same
        // metric.
        entry.metric = Igrp_Received_Metric(entry.metric, ethernet);
        offer_route(window, r, packet, entry, 100, "I", entry.metric);
        if (is_true(device.Debug_Igrp_Transactions)) {
            network.output_Debug_IP_Igrp_Transactions_Receive(window, r, static_cast<int16_t>(i), entry.metric);
        }
    }
    if (is_true(device.Debug_Igrp_Events)) network.output_Debug_Ip_Igrp_Events_Received(window, r);
}

bool Offer_Received_Route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry,
                          int16_t distance, const std::string& code, int32_t metric) {
    return offer_route(window, r, packet, entry, distance, code, metric);
}

}  // namespace routing
