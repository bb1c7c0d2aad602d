/*
 * Builds the periodic RIP and IGRP updates of one device and sends them interface by interface.
 * Both senders keep the interfaces that are up, addressed and covered by the protocol's network
 * list, copy the fitting entries of the routing table into a scratch list, and give it with the
 * redistributed routes to Send_Split_Updates. The callback puts each finished packet into the
 * window's Current_Packet, which the sending code then works on. RIP leaves through the common
 * packet output, while IGRP handles DLCIs and dialling here. After sending, the interface's own
 * network is offered to the routing table.
 */
#include "simulator/routing/protocol_advertisements.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/redistribution.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"
#include "simulator/routing/router_id.h"

namespace routing {

namespace {

// Physical and logical interfaces share one numbering from 1; the cap keeps loops up to this total
// inside the array.
int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

// An address of blanks counts as none, so such a port takes no part even when its line is up.
bool up_and_addressed(const Interface_Record& port) {
    return port.Line_Protocol == "up" && !text::trim_blanks(port.Ip_Address).empty();
}

}  // namespace

// Update_Flag and the DLCI are left to the callers, and fields not named here keep their old
// values, so start from a fresh packet.
void Fill_Update_Header(Packet_Record& update, const Interface_Record& port, const std::string& kind) {
    const int16_t count = 0;
    update.Destination_IP = "255.255.255.255";
    update.Source_IP = port.Ip_Address;
    update.Protocol = "IP";
    update.Packet_Kind = kind;
    update.Keepalive_Flag = 0;
    update.CDP_Info.CDP_Flag = 0;
    update.L2_Encapsulation = port.Layer2_Type;
    update.Source_MAC = port.Mac_Address;
    update.Sender_Out_Interface = port.Interface_Name;
    update.Route_Count = count;
}

namespace {

// The candidate route of the protocol for the sending interface's network.
void own_network_route(frmDocument& window, int16_t i, const std::string& name, int16_t distance,
                       const std::string& code, int32_t metric, const std::string& router_id) {
    const Interface_Record& port = window.Record.Interfaces[i];
    Route_Offer offer;
    offer.NET_PORTION = port.Network_Address;
    offer.Out_Interface = name;
    offer.Slash_Mask = port.Prefix_Length;
    offer.Admin_Dist = distance;
    offer.Route_Type = code;
    offer.metric = metric;
    offer.out_interface_IP = port.Ip_Address;
    offer.interface_number = i;
    offer.Router_ID = router_id;
    update_routes(window.Record, offer, window.State().Seconds_Count);
}

}  // namespace

// Works in three steps: announce the losses, send per interface while noting which ones take part,
// then write the Rip_Enabled flags together.
void Routes_For_Protocols(frmDocument& window, const std::string& protocol, const std::string& distance) {
    strovan_log::Procedure procedure("Routes for Ospf", "frmDocument");
    // OSPF describes its links in its own advertisements and takes its
    // interfaces from its usability pass (ospf.cpp): it sends no updates of
    // this kind and offers no routes for its own networks.
    if (protocol != "RIP") return;
    Device_Record& device = window.Record;
    // Text that is not a number falls back to 120.
    const int16_t admin = text::to_i16(distance).value_or(120);
    // What went since the last word goes out first, and this run's routes
    // are what the next one is compared with.
    Announce_Rip_Losses(window);
    const int total = interface_total(device);
    // Slot 0 is unused so that interface numbers index directly; an interface skipped below stays
    // false.
    std::vector<bool> taking(static_cast<std::size_t>(total) + 1, false);
    std::vector<Route_Entry> routes;

    for (int16_t i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!up_and_addressed(port)) continue;
        const Routing_Record& r = device.Routing;
        const bool covered = Classful_List_Covers(r.Rip_Networks, r.Rip_Network_Count, port.Ip_Address);
        taking[static_cast<std::size_t>(i)] = covered;
        if (!covered) continue;

        const std::string router_id = Router_ID_In_Use(device);
        const bool summaries_apply = is_true(r.Rip_Version_2);
        routes.clear();
        // Taken anew for each interface, because the offer at the end of the previous turn may
        // have changed the table.
        const Equal_Cost_Paths paths(device);
        const int table = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
        for (int k = 1; k <= table; ++k) {
            const Route_Entry& route = device.Routing_Table[k];
            if (route.Route_Type == "C") {
                // A connected network is told only if RIP covers it, and not on the interface that
                // sits in it.
                if (!Rip_Covers(r, route.NET_PORTION) || route.NET_PORTION == port.Network_Address) continue;
                if (summaries_apply && Route_Summarization::Is_Route_Covered_On_Interface(route, device, i)) continue;
                Route_Entry& copy = routes.emplace_back(route);
                // The receiver sees a connected network at metric 1, whatever the table holds.
                copy.metric = 1;
                copy.Route_Type = "R";
                copy.Router_ID = router_id;
            } else if (route.Route_Type == "R") {
                // With split horizon on, a route is not told back through the interface it leaves
                // by; the next test does the same when another equal-cost path leaves there.
                if (route.interface_number == i && Split_Horizon_Enabled(port)) continue;
                if (Split_Horizon_Enabled(port) && paths.another_leaves_by(route, i)) continue;
                if (Route_Summarization::Is_Route_Covered_On_Interface(route, device, i)) continue;
                // Changing a copy leaves the table's own metric alone: 3 goes out as 4, while 15
                // and 16 both go out as 16.
                Route_Entry& copy = routes.emplace_back(route);
                // 16 is unreachable: a route held possibly down goes out so.
                copy.metric = std::min(route.metric + 1, kRipInfinity);
                copy.Route_Type = protocol;
                copy.Age = 1;
            }
        }
        if (summaries_apply) {
            const Interface_Record& sender = device.Interfaces[i];
            for (int s = 1; s <= sender.Summary_Addresses.last(); ++s) {
                const Summary_Address_Record& summary = sender.Summary_Addresses[s];
                // A summary is sent only while it covers at least one route.
                if (summary.Covered_Count <= 0) continue;
                Route_Entry& copy = routes.emplace_back(summary.Summary_Route);
                copy.metric += 1;
                copy.Route_Type = "R";
                copy.Age = 1;
            }
        }
        Send_Rip_Updates(window, i, routes, Redistributed_Routes(window, i, "R"));

        // A sub-interface's name already carries its number ("Serial0.1").
        const Interface_Record& sent = device.Interfaces[i];
        own_network_route(window, i, sent.Interface_Name, admin, "R", 2, router_id);
    }
    // Written after the last send, so code reached during the sends still sees the previous run's
    // flags. Interfaces that are down or not covered are cleared here.
    for (int i = 1; i <= total; ++i) device.Interfaces[i].Rip_Enabled = taking[static_cast<std::size_t>(i)] ? kTrue : kFalse;
}

void Send_Rip_Updates(frmDocument& window, int16_t i, const std::vector<Route_Entry>& routes,
                      const Redistributed& redistributed) {
    const auto header = std::make_unique<Packet_Record>();
    Fill_Update_Header(*header, window.Record.Interfaces[i], "RIP");
    header->Update_Flag = 1;
    Send_Split_Updates(*header, routes, redistributed, [&](const Packet_Record& update) {
        // The output takes its packet from Current_Packet and writes DLCIs into it, so each part
        // is copied in afresh.
        window.State().Current_Packet() = update;
        // On a dialer interface the output replaces this number with the pool member's; the copy
        // keeps i intact for the next part.
        int16_t out = i;
        Send_Packet_Out_Interface_To_Network(window, out);
    });
}

// Differs from the RIP run in that split horizon cannot be switched off, metrics grow by interface
// kind, and the interface flag is set before its update goes out.
void Routes_For_IGRP(frmDocument& window) {
    strovan_log::Procedure procedure("Routes for IGRP", "frmDocument");
    Device_Record& device = window.Record;
    Strovan_State& state = window.State();
    const int total = interface_total(device);
    // One header serves all interfaces; it is blanked before each refill so that nothing carries
    // over from the previous port.
    const auto header = std::make_unique<Packet_Record>();
    std::vector<Route_Entry> routes;
    for (int16_t i = 1; i <= total; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        const bool ethernet = !port.Interface_Name.empty() && port.Interface_Name[0] == 'E';
        // Not added to anything itself: it selects which metric rule applies below. "Ethernet0"
        // gives 212, "Serial0" gives 642.
        const int32_t hop = ethernet ? 212 : 642;
        if (!up_and_addressed(port)) continue;
        const Routing_Record& r = device.Routing;
        const bool covered = Classful_List_Covers(r.Igrp_Networks, r.Igrp_Network_Count, port.Ip_Address);
        device.Interfaces[i].Igrp_Update_Flag = covered ? kTrue : kFalse;
        if (!covered) continue;

        *header = Packet_Record{};
        Fill_Update_Header(*header, port, "IGRP");
        header->Update_Flag = 1;
        routes.clear();
        const Equal_Cost_Paths paths(device);
        const int table = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
        for (int k = 1; k <= table; ++k) {
            const Route_Entry& route = device.Routing_Table[k];
            if (route.Route_Type == "C") {
                if (!Classful_List_Covers(r.Igrp_Networks, r.Igrp_Network_Count, route.NET_PORTION) ||
                    route.NET_PORTION == port.Network_Address) {
                    continue;
                }
                Route_Entry& copy = routes.emplace_back(route);
                copy.metric = 1;
                copy.Route_Type = "IGRP";
            } else if (route.Route_Type == "I") {
                if (route.interface_number == i || paths.another_leaves_by(route, i)) continue;
                Route_Entry& copy = routes.emplace_back(route);
                copy.Route_Type = "IGRP";
                copy.Age = 1;
                if (hop == 212) {
                    // So 100 goes out as 296, 212 as 326 and 300 as 414.
                    copy.metric = route.metric < 212 ? 296 : route.metric + 114;
                } else {
                    // So 100 goes out as 821, 642 as 853 and 1000 as 1211.
                    copy.metric = route.metric < 642 ? 821 : route.metric + 211;
                }
            }
        }

        std::vector<std::string> dlcis;
        const bool frame_relay = port.Encapsulation == "FRAME-RELAY";
        if (frame_relay) dlcis = Broadcast_Dlcis(port);
        // The single empty entry makes the send loop run once without a DLCI. A frame-relay port
        // with no DLCIs keeps an empty list and sends nothing.
        if (!frame_relay) dlcis.emplace_back();
        // An update leaves by a BRI only over a call (one it may place).
        const bool dialled = text::ucase(text::left(port.Interface_Name, 3)) == "BRI";
        Send_Split_Updates(*header, routes, Redistributed_Routes(window, i, "I"), [&](const Packet_Record& update) {
            for (const std::string& dlci : dlcis) {
                // Must come before the dial test, which marks the packet for the call, and is
                // repeated so each DLCI starts from the unmarked update.
                state.Current_Packet() = update;
                if (frame_relay) state.Current_Packet().DLCI = dlci;
                if (dialled && !state.network().Dial_Out(window, i)) continue;
                // Placed after the dial test, so a copy that could not be dialled leaves no debug
                // lines.
                if (is_true(device.Debug_Igrp_Events)) state.network().Debug_IGRP_Events(window, i);
                if (is_true(device.Debug_Igrp_Transactions)) state.network().Debug_IGRP_Transactions_Sending(window, i);
                std::string device_name = "Router" + std::to_string(device.Device_Number);
                std::string interface_name = device.Interfaces[i].Interface_Name;
                state.network().packet_into_panel(state, device_name, interface_name);
            }
        });
        // IGRP offers its network at distance 100 and metric 200, with no router ID.
        own_network_route(window, i, device.Interfaces[i].Interface_Name, 100, "I", 200, "");
    }
}

}  // namespace routing
