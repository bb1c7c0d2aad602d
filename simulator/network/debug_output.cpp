/*
 * Prints the console lines of RIP and IGRP debugging for the routing update held in
 * Current_Packet. The sending side enters through one dispatcher that checks the window's debug
 * switches; the receiving functions check none, so that choice rests with their callers. Each
 * function reads the packet afresh from the window's shared state, so it has to run while the
 * update is still there. The panel's methods at the end only forward to the free functions.
 */
#include "simulator/network/debug_output.h"

#include "simulator/network/network_part.h"

#include <algorithm>
#include <string>

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

const Packet_Record& update(frmDocument& window) { return window.State().Current_Packet(); }

// Routes are numbered from 1; the clamp keeps loops inside the array, and a negative count reads
// as an empty update.
int route_count(const Packet_Record& packet) { return std::clamp<int>(packet.Route_Count, 0, Packet_Record::kMaxRoutes); }

// An index without an interface gives an empty string, so the line is still printed, with a blank
// name.
std::string interface_name(frmDocument& window, int16_t i) {
    const Interface_Record* port = window.Record.Interfaces.find(i);
    return port ? port->Interface_Name : std::string{};
}

std::string interface_address(frmDocument& window, int16_t i) {
    const Interface_Record* port = window.Record.Interfaces.find(i);
    return port ? port->Ip_Address : std::string{};
}

std::string sending_line(frmDocument& window, const char* protocol, int16_t i) {
    return kCrLf + protocol + ": sending update to 255.255.255.255 via " + interface_name(window, i) + " (" +
           interface_address(window, i) + ")";
}

// With n = 3 both the system count and the total read 3. There is no closing line break, because
// Debug_IGRP_Events may append its null-update note to the total.
std::string igrp_summary(int n) {
    return "IGRP: Update contains 0 interior, " + std::to_string(n) + " system, and 0 exterior routes." + kCrLf +
           "IGRP: Total routes in update: " + std::to_string(n);
}

}  // namespace

// The packet's kind picks the protocol, and other kinds print nothing. The two IGRP switches are
// independent: with both on, one update prints its summary and then its routes.
void Output_Debugging_Information(frmDocument& window, int16_t interface_index) {
    const Device_Record& device = window.Record;
    const std::string& kind = update(window).Packet_Kind;
    if (kind == "RIP") {
        if (device.Debug_Rip == kTrue) Output_Debug_Ip_Rip_Sending(window, interface_index);
    } else if (kind == "IGRP") {
        if (device.Debug_Igrp_Events == kTrue) Debug_IGRP_Events(window, interface_index);
        if (device.Debug_Igrp_Transactions == kTrue) Debug_IGRP_Transactions_Sending(window, interface_index);
    }
}

void Output_Debug_Ip_Rip_Sending(frmDocument& window, int16_t i) {
    const Packet_Record& packet = update(window);
    std::string out = sending_line(window, "RIP", i) + kCrLf;
    for (int k = 1; k <= route_count(packet); ++k)
        out += " subnet " + packet.Routes[k].NET_PORTION + ", metric " + std::to_string(packet.Routes[k].metric) + kCrLf;
    if (route_count(packet) == 0) out += "RIP: build update entries - suppressing null update " + kCrLf;
    window.output_text(out);
}

void Output_Debug_Ip_Rip_Receiving(frmDocument& window, int16_t i) {
    const Packet_Record& packet = update(window);
    std::string out = kCrLf + "RIP: received update from " + packet.Source_IP + " on " + interface_name(window, i) + kCrLf;
    for (int k = 1; k <= route_count(packet); ++k)
        out += "     " + packet.Routes[k].NET_PORTION + " in " + std::to_string(packet.Routes[k].metric) + " hops" + kCrLf;
    window.output_text(out);
}

void Debug_IGRP_Events(frmDocument& window, int16_t i) {
    const int n = route_count(update(window));
    std::string out = sending_line(window, "IGRP", i) + kCrLf + igrp_summary(n);
    if (n == 0) out += " - suppressing null update";
    window.output_text(out + kCrLf);
}

void Debug_IGRP_Transactions_Sending(frmDocument& window, int16_t i) {
    const Packet_Record& packet = update(window);
    const int n = route_count(packet);
    if (n == 0) {
        window.output_text(sending_line(window, "IGRP", i) + " - suppressing null update" + kCrLf);
        return;
    }
    std::string out = sending_line(window, "IGRP", i) + kCrLf;
    for (int k = 1; k <= n; ++k)
        out += " subnet " + packet.Routes[k].NET_PORTION + ", metric=" + std::to_string(packet.Routes[k].metric) + kCrLf;
    window.output_text(out);
}

void output_Debug_Ip_Igrp_Events_Received(frmDocument& window, int16_t i) {
    const Packet_Record& packet = update(window);
    const int n = route_count(packet);
    // An empty update received prints nothing here, whereas the sending side reports it as
    // suppressed.
    if (n == 0) return;
    window.output_text(kCrLf + "IGRP: received update from " + packet.Source_IP + " on " + interface_name(window, i) +
                       kCrLf + igrp_summary(n) + kCrLf);
}

// Prints one route per call, p being its number in the update. The metric passed in is shown first
// and the one carried in the packet after it as the neighbour's: 8576 passed with 8476 carried
// gives "metric 8576 (neighbor 8476)".
void output_Debug_IP_Igrp_Transactions_Receive(frmDocument& window, int16_t i, int16_t p, int32_t metric) {
    const Packet_Record& packet = update(window);
    if (p < 1 || p > route_count(packet)) return;
    // The heading comes with route 1 only, so a caller starts there and goes up to get one heading
    // over the whole list.
    if (p == 1)
        window.output_text("IGRP: received update from " + packet.Source_IP + " on " + interface_name(window, i) + kCrLf);
    const Route_Entry& route = packet.Routes[p];
    // The route is called a subnet when an interface flagged for IGRP updates has exactly that
    // network address, and a network otherwise; the search ends at the first match.
    bool subnet = false;
    const Device_Record& device = window.Record;
    for (int k = 1; k <= Various_Functions::interface_slot_limit(device) && !subnet; ++k) {
        const Interface_Record& port = device.Interfaces[k];
        subnet = port.Igrp_Update_Flag == kTrue && port.Network_Address == route.NET_PORTION;
    }
    window.output_text((subnet ? " subnet " : " network ") + route.NET_PORTION + ", metric " + std::to_string(metric) +
                       " (neighbor " + std::to_string(route.metric) + ")" + kCrLf);
}

}  // namespace network

// The console's hooks reach the lines above through the panel.
void network::Network_Part::Output_Debug_Ip_Rip_Sending(frmDocument& window, int16_t i) {
    // The namespace qualifier is needed: inside the method the bare name would find the method
    // itself, which would call itself without end.
    network::Output_Debug_Ip_Rip_Sending(window, i);
}
void network::Network_Part::Output_Debug_Ip_Rip_Receiving(frmDocument& window, int16_t i) {
    network::Output_Debug_Ip_Rip_Receiving(window, i);
}
void network::Network_Part::Debug_IGRP_Events(frmDocument& window, int16_t i) { network::Debug_IGRP_Events(window, i); }
void network::Network_Part::Debug_IGRP_Transactions_Sending(frmDocument& window, int16_t i) {
    network::Debug_IGRP_Transactions_Sending(window, i);
}
void network::Network_Part::output_Debug_Ip_Igrp_Events_Received(frmDocument& window, int16_t i) {
    network::output_Debug_Ip_Igrp_Events_Received(window, i);
}
void network::Network_Part::output_Debug_IP_Igrp_Transactions_Receive(frmDocument& window, int16_t i, int16_t route,
                                                             int32_t metric) {
    network::output_Debug_IP_Igrp_Transactions_Receive(window, i, route, metric);
}
