/*
 * Answers the IPX show commands from the current device record. Show_IPX_Command picks a builder
 * by the third word and stores its result in Output_Text; the builders only return text and leave
 * the record alone. Both interface displays walk the physical ports, one printing a long block for
 * those with an IPX network, the other a single line for each port. The routing table walks the
 * stored routes and draws part of the metric from the random source, so its text can differ
 * between two calls.
 */
#include "simulator/show/ipx_displays.h"

#include <algorithm>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/strovan_state.h"
#include "simulator/show/show_displays.h"

namespace {

const std::string kCrLf = "\r\n";

// The value followed by blanks up to width; a longer value stays whole.
std::string filled(const std::string& value, std::size_t width) {
    return value.size() >= width ? value : value + std::string(width - value.size(), ' ');
}

// Logical interfaces are not counted in, and a count outside the table is brought back to its
// limits.
int physical_limit(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// Printed in this order below the address line of a port; none of it depends on the record.
const char* const kFixedLines[] = {
    "  Delay of this IPX network, in ticks is 6 throughput 0 link delay 0",
    "  IPXWAN processing not enabled on this interface.",
    "  IPX SAP update interval is 60 seconds",
    "  IPX type 20 propagation packet forwarding is disabled",
    "  Incoming access list is not set",
    "  Outgoing access list is not set",
    "  IPX helper access list is not set",
    "  SAP GNS processing enabled, delay 0 ms, output filter list is not set",
    "  SAP Input filter list is not set",
    "  SAP Output filter list is not set",
    "  SAP Router filter list is not set",
    "  Input filter list is not set",
    "  Output filter list is not set",
    "  Router filter list is not set",
    "  Netbios Input host access list is not set",
    "  Netbios Input bytes access list is not set",
    "  Netbios Output host access list is not set",
    "  Netbios Output bytes access list is not set",
    "  Updates each 60 seconds aging multiples RIP: 3 SAP: 3",
    "  SAP interpacket delay is 55 ms, maximum size is 480 bytes",
    "  RIP interpacket delay is 55 ms, maximum size is 432 bytes",
    "  RIP response delay is not set",
    "  Watchdog processing is disabled, SPX spoofing is disabled, idle time 60",
    "  IPX accounting Is disabled",
    "  IPX fast switching is configured (enabled)",
    "  RIP packets received 64, RIP packets sent 1",
    "  SAP packets received 0, SAP packets sent 1",
};

bool physical_media(const std::string& media) { return media == "ETHERNET" || media == "SERIAL" || media == "BRI"; }

}  // namespace

namespace Ipx_Module {

void Show_IPX_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("ipshow");
    Device_Record& device = state.Current_Device_Record();
    // The expanded word is trimmed and lowercased before it is compared. A keyword other than the
    // two below leaves Output_Text as it was.
    const std::string keyword = text::lcase(text::trim_blanks(context.Expanded_Words[3]));
    if (keyword == "interface") {
        // Any fourth word selects the brief display; its text is not compared.
        device.Output_Text = context.Expanded_Words[4].empty() ? Build_Show_IPX_Interface(device)
                                                               : Build_Show_IPX_Interface_Brief(device);
    } else if (keyword == "route") {
        device.Output_Text = Build_IPX_Routing_Table(device, state.Random);
    }
}

std::string Build_Show_IPX_Interface(const Device_Record& device) {
    strovan_log::Procedure procedure("ipx_show_int");
    std::string out = kCrLf;
    const int last = physical_limit(device);
    for (int i = 1; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Ipx_Network.empty()) continue;
        if (physical_media(port.Media)) out += port.Interface_Name;
        out += is_true(port.Shutdown) ? " is administratively down, line protocol is down"
                                      : " is " + port.Status + ", line protocol is " + port.Line_Protocol;
        // A port without a MAC address of its own (serial, BRI) carries the
        // router's IPX node (the one "ipx routing" set).
        const std::string& node = port.Mac_Address.empty() ? device.Ipx_Routing_Node : port.Mac_Address;
        // Network "a1" and node "0000.0c12.3456" give "A1.0000.0c12.3456": only the network is put
        // in capitals.
        out += kCrLf + "IPX address is " + text::ucase(port.Ipx_Network) + "." + node;
        out += (port.Shutdown == 0 ? "[up]" : "") + kCrLf;
        for (const char* line : kFixedLines) out += std::string(line) + kCrLf;
    }
    return out;
}

std::string Build_Show_IPX_Interface_Brief(const Device_Record& device) {
    strovan_log::Procedure procedure("ipx_show_int");
    std::string out = kCrLf + "Interface            IPX Network Encapsulation Status                 IPX State" + kCrLf;
    const int last = physical_limit(device);
    for (int i = 1; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        out += port.Interface_Name;
        // Together with the 12 blanks that follow, this fills the name up to the heading's 21
        // columns: Ethernet0 takes 9 + 12, Serial0 7 + 2 + 12 and Bri0 4 + 5 + 12.
        if (port.Media == "SERIAL") {
            out += "  ";
        } else if (port.Media == "BRI") {
            out += std::string(port.Interface_Name.size() > 4 ? 3 : 0, ' ') + "     ";
        }
        out += std::string(12, ' ');
        if (!port.Ipx_Network.empty()) {
            // The widths 12 and 14 match the headings, and the unassigned text in the other branch
            // has the same 26 characters. A longer value is not cut and pushes the rest of the row
            // to the right.
            out += filled(text::ucase(port.Ipx_Network), 12) + filled(port.Ipx_Encapsulation, 14);
        } else {
            out += "unassigned  not config'd  ";
        }
        // Both texts are 23 wide. The column tells whether the port is enabled; the line protocol
        // is not read.
        out += is_true(port.Shutdown) ? "administratively down  " : "up                     ";
        out += (port.Ipx_Network.empty() ? "n/a" : "[up]") + kCrLf;
    }
    return out;
}

std::string Build_IPX_Routing_Table(const Device_Record& device, platform::RandomSource& random) {
    strovan_log::Procedure procedure("build ipx routing table");
    std::string out = kCrLf + "Codes: C - Connected primary network,    c - Connected secondary network" + kCrLf +
                      "       S - Static, F - Floating static, L - Local (internal), W - IPXWAN" + kCrLf +
                      "       r -rip, E - EIGRP, N - NLSP, X - External, A - Aggregate" + kCrLf +
                      "       s - seconds, u - uses, U - Per-user static" + kCrLf + kCrLf;
    out += std::to_string(device.Ipx_Route_Count) + " Total IPX routes. Up to 1 parallel paths and 16 hops allowed." +
           kCrLf + kCrLf;
    // The heading above quotes the stored count; only the loop is held to the size of the table.
    const int count = std::clamp<int>(device.Ipx_Route_Count, 0, Device_Record::kMaxIpxRoutes);
    for (int k = 1; k <= count; ++k) {
        const Ipx_Route_Record& route = device.Ipx_Routes[k];
        const std::string& out_name = route.Out_Interface;
        const std::string short_name = out_name.empty() ? std::string() : text::left(out_name, 2) + out_name.back();
        // The all-zero network is the default route and carries the star.
        out += route.Route_Code + (route.Network == "0.0.0.0" ? "*" : " ") + "     ";
        out += text::ucase(Return_IPX_Network(route.Network)) + " ";
        if (route.Route_Code == "C") {
            // A connected route has no metric or next hop to show, so its row ends here.
            out += "(HDLC),          " + short_name + kCrLf;
            continue;
        }
        const Interface_Record* via = device.Interfaces.find(route.Interface_Index);
        // The null test has to come before the name is read; a route whose interface is not found
        // gets the HDLC text.
        const bool ethernet = via != nullptr && text::left(via->Interface_Name, 1) == "E";
        // Of the pair in brackets, the first number is drawn at random and the second is the
        // stored hop count; the age of 2s is constant.
        out += "[" + cmds_show::Return_Random_Number(random, 11, 2) + "/" + std::to_string(route.Hops) + "] via " +
               route.Next_Hop + ",     2s, " + (ethernet ? "(NOVELL ETHER),  " : "(HDLC),          ") + short_name +
               kCrLf;
    }
    return out;
}

// Keeps what stands before the first dot, so "A1.0000.0c12.3456" gives "A1". An address without a
// dot is returned whole.
std::string Return_IPX_Network(const std::string& address) {
    const std::size_t dot = address.find('.');
    return dot == std::string::npos ? address : address.substr(0, dot);
}

}  // namespace Ipx_Module
