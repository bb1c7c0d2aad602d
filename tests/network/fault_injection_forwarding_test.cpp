// Forwarding back out of the interface a packet came in by, in the labs
// where it matters: a station whose gateway is not the best exit to a
// network (the gateway sends the packet on to the other router on the same
// Ethernet, by a static route and by OSPF), and a frame-relay hub on one
// multipoint interface that carries spoke-to-spoke traffic between the
// circuits it has to each spoke, with OSPF electing the hub the designated
// router of the shared subnet. A forwarding loop between two routers still
// ends when the packet's time to live runs out, and a trace names each
// router on the way, also where the target never answers: the loop's hops,
// and the router with no route saying the target is unreachable. A router
// learns a station beside it by asking for it, not from packets another
// router forwarded to it.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// ---- Checks of this file -------------------------------------------------------------

Expectation route_is(const std::string& host, const std::string& network, const std::string& code,
                     const std::string& next_hop, int32_t metric, const std::string& out = "") {
    return [=](Lab& lab) -> std::string {
        const std::string held = holds(host, network, code, next_hop)(lab);
        if (!held.empty()) return held;
        const Route_Entry* route = table_route(lab, host, network);
        if (route->metric != metric)
            return host + " reaches " + network + " at metric " + std::to_string(route->metric) + ", not " +
                   std::to_string(metric);
        if (!out.empty() && route->Out_Interface != out)
            return host + " reaches " + network + " out of " + route->Out_Interface + ", not " + out;
        return {};
    };
}

// The station's trace names each of the hops in order, once each, and
// nothing else answers.
Expectation station_traces(const std::string& host, const std::string& address, const std::vector<std::string>& hops) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"tracert " + address});
        std::string found;
        for (std::size_t k = 0; k < hops.size(); ++k) {
            const std::string line = " " + std::to_string(k + 1) + " " + hops[k] + " ";
            const std::size_t at = shown.find(line);
            if (at == std::string::npos || shown.find(line, at + 1) != std::string::npos)
                found += "hop " + line + " not shown once; ";
        }
        if (has(shown, "*  *  *") || has(shown, " " + std::to_string(hops.size() + 1) + " "))
            found += "more than the hops answered; ";
        return found.empty() ? found : host + " tracert " + address + ": " + found + shown;
    };
}

// ---- A station whose gateway is not the best exit ------------------------------------

// Routers R1..Rn (2501s) with Ethernet0 on one 2950 (FastEthernet0/1..n),
// 192.168.0.k/24, each with a loopback 10.0.k.1/24; the station PC on
// FastEthernet0/(n+1), 192.168.0.10, its gateway the address given.
std::unique_ptr<Lab> shared_ethernet(int routers, const std::string& gateway) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    for (int k = 1; k <= routers; ++k) {
        frmDocument& router = lab->add_named_router("R" + std::to_string(k));
        lab->cable(router, "Ethernet0", sw, "FastEthernet0/" + std::to_string(k), "Ethernet");
    }
    lab->add_named_station("PC", "192.168.0.10", gateway);
    lab->cable((*lab)["PC"], "Ethernet0", sw, "FastEthernet0/" + std::to_string(routers + 1), "Ethernet");
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->start_lines();
    for (int k = 1; k <= routers; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "ethernet0", {"ip address 192.168.0." + n + " 255.255.255.0", "no shutdown"});
        lab->on_interface("R" + n, "loopback0", {"ip address 10.0." + n + ".1 255.255.255.0"});
    }
    return lab;
}

Row static_gateway_row() {
    return {"a station whose gateway R1 reaches 10.0.2.0 by a static route through R2 on the same Ethernet",
            [] {
                auto lab = shared_ethernet(2, "192.168.0.1");
                lab->type("R1", {"ip route 10.0.2.0 255.255.255.0 192.168.0.2"});
                return lab;
            },
            {{"converged", nullptr, 20,
              {holds("R1", "10.0.2.0", "S", "192.168.0.2"), pings("R1", "10.0.2.1"), station_pings("PC", "10.0.2.1"),
               station_traces("PC", "10.0.2.1", {"192.168.0.1", "10.0.2.1"})}},
             // Before any other traffic: the gateway resolves the next hop on
             // the Ethernet the packet came in by.
             {"R1 clear arp", [](Lab& lab) { lab.exec("R1", "clear arp"); }, 0,
              {station_pings("PC", "10.0.2.1")}},
             {"R2 Ethernet0 shut", typing("R2", "ethernet0", "shutdown"), 10,
              {station_pings("PC", "10.0.2.1", false)}},
             {"R2 Ethernet0 opened", typing("R2", "ethernet0", "no shutdown"), 10,
              {station_pings("PC", "10.0.2.1"), station_traces("PC", "10.0.2.1", {"192.168.0.1", "10.0.2.1"})}}}};
}

Row ospf_gateway_row() {
    return {"a station whose gateway R3 reaches R1's loopback by OSPF through R1 on the same Ethernet",
            [] {
                auto lab = shared_ethernet(4, "192.168.0.3");
                for (int k = 1; k <= 4; ++k)
                    lab->type("R" + std::to_string(k), {"router ospf 1", "network 192.168.0.0 0.0.0.255 area 0",
                                                        "network 10.0.0.0 0.255.255.255 area 0", "exit"});
                return lab;
            },
            {{"converged", nullptr, 60,
              {route_is("R3", "10.0.1.0", "O", "192.168.0.1", 11, "Ethernet0"), station_pings("PC", "10.0.1.1"),
               station_traces("PC", "10.0.1.1", {"192.168.0.3", "10.0.1.1"}), station_pings("PC", "10.0.3.1")}},
             // R3 misses R1's hellos for the dead interval.
             {"R1 Ethernet0 shut", typing("R1", "ethernet0", "shutdown"), 45,
              {lacks("R3", "10.0.1.0"), station_pings("PC", "10.0.1.1", false), station_pings("PC", "10.0.2.1")}},
             {"R1 Ethernet0 opened", typing("R1", "ethernet0", "no shutdown"), 60,
              {route_is("R3", "10.0.1.0", "O", "192.168.0.1", 11, "Ethernet0"), station_pings("PC", "10.0.1.1"),
               station_traces("PC", "10.0.1.1", {"192.168.0.3", "10.0.1.1"})}}}};
}

// A command typed at a station's prompt, or privileged at a router's.
std::string typed(Lab& lab, const std::string& host, const std::string& command) {
    return lab[host].Record.Device_Type == "pc" ? lab.type(host, {command}) : lab.exec(host, command);
}

// The trace shows exactly these lines, in this order: each hop's line
// begins with its number and the address that answered it, followed by
// what the trace says of it (a blank for the times, or the unreachable
// mark); no hop beyond the last.
Expectation trace_shows(const std::string& host, const std::string& command, const std::vector<std::string>& lines) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = typed(lab, host, command);
        std::string found;
        std::size_t from = 0;
        for (const std::string& line : lines) {
            const std::size_t at = shown.find("\r\n" + line, from);
            if (at == std::string::npos) {
                found += "\"" + line + "\" not next; ";
                continue;
            }
            from = at + line.size();
        }
        if (has(shown, " " + std::to_string(lines.size() + 1) + " ")) found += "more lines than expected; ";
        return found.empty() ? found : host + " " + command + ": " + found + shown;
    };
}

// What a command typed at the console shows holds the text, or lacks it
// (stations have no privileged mode to go to).
Expectation answers(const std::string& host, const std::string& command, const std::string& text, bool shown = true) {
    return [=](Lab& lab) -> std::string {
        const std::string out = typed(lab, host, command);
        if (has(out, text) == shown) return {};
        return host + " \"" + command + "\" " + (shown ? "lacks \"" : "shows \"") + text + "\":" + out;
    };
}

// A loop's hops alternate between the two routers, up to the trace's ten.
std::vector<std::string> alternating(const std::string& first, const std::string& second) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 10; ++k) lines.push_back(" " + std::to_string(k) + " " + (k % 2 == 1 ? first : second) + " ");
    return lines;
}

// Two routers whose static routes point at each other for 10.99.0.0/16
// over the one Ethernet: the station's ping goes back and forth until its
// time to live runs out, and the simulator carries on. Each router on the
// way answers a trace's request whose time ran out there, so the trace
// names the loop hop by hop.
Row loop_row() {
    return {"two routers whose static routes send 10.99.0.0 to each other over the Ethernet the packet came by",
            [] {
                auto lab = shared_ethernet(2, "192.168.0.1");
                lab->type("R1", {"ip route 10.99.0.0 255.255.0.0 192.168.0.2"});
                lab->type("R2", {"ip route 10.99.0.0 255.255.0.0 192.168.0.1"});
                return lab;
            },
            {{"converged", nullptr, 20,
              {station_pings("PC", "10.99.1.1", false), pings("R1", "10.99.1.1", false),
               station_pings("PC", "10.0.1.1"),
               trace_shows("PC", "tracert 10.99.1.1", alternating("192.168.0.1", "192.168.0.2")),
               trace_shows("R1", "traceroute 10.99.1.1", alternating("192.168.0.2", "192.168.0.1")),
               trace_shows("R2", "traceroute 10.99.1.1", alternating("192.168.0.1", "192.168.0.2")),
               answers("PC", "tracert 10.99.1.1", "*  *  *", false)}}}};
}

// R1 sends 10.99.0.0/16 to R2, which has no route there: R2 says the
// network is unreachable, and R1, with no route to 172.16.0.0, says so to
// its station. A trace to R2's loopback ends on the loopback's address.
Row dead_end_row() {
    return {"a dead end: the router with no route to the target answers unreachable",
            [] {
                auto lab = shared_ethernet(2, "192.168.0.1");
                lab->type("R1", {"ip route 10.99.0.0 255.255.0.0 192.168.0.2",
                                 "ip route 10.0.2.0 255.255.255.0 192.168.0.2"});
                return lab;
            },
            {{"converged", nullptr, 20,
              {trace_shows("PC", "tracert 10.99.1.1",
                           {" 1 192.168.0.1 0 msec 16 msec 0 msec",
                            " 2 192.168.0.2 reports: Destination net unreachable."}),
               trace_shows("R1", "traceroute 10.99.1.1", {" 1 192.168.0.2 !N  !N  !N"}),
               trace_shows("PC", "tracert 172.16.0.1", {" 1 192.168.0.1 reports: Destination net unreachable."}),
               answers("PC", "ping 172.16.0.1", "Reply from 192.168.0.1: Destination net unreachable."),
               answers("PC", "ping 10.99.1.1", "Reply from 192.168.0.2: Destination net unreachable."),
               shows("R1", "ping 10.99.1.1", "UUUUU"),
               trace_shows("PC", "tracert 10.0.2.1",
                           {" 1 192.168.0.1 0 msec 16 msec 0 msec", " 2 10.0.2.1 20 msec 16 msec *"}),
               trace_shows("R1", "traceroute 10.0.2.1", {" 1 10.0.2.1 4 msec 4 msec *"})}}}};
}

// ---- ARP learnt from ARP ------------------------------------------------------------

// R1, R2 and the station PC (192.168.0.10, gateway R1) on one 2950 as in
// the shared Ethernet; R2 Serial0 10.23.0.2/24 to R3 Serial0 10.23.0.3/24,
// and PC2 192.168.3.10 on R3's Ethernet0 192.168.3.1/24. R1 sends
// 192.168.3.0 to R2 on the same Ethernet; R2 and R3 route by static routes.
std::unique_ptr<Lab> station_behind_the_other_gateway() {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    lab->add_named_router("R1");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R3");
    lab->cable((*lab)["R1"], "Ethernet0", sw, "FastEthernet0/1", "Ethernet");
    lab->cable((*lab)["R2"], "Ethernet0", sw, "FastEthernet0/2", "Ethernet");
    lab->add_named_station("PC", "192.168.0.10", "192.168.0.1");
    lab->cable((*lab)["PC"], "Ethernet0", sw, "FastEthernet0/3", "Ethernet");
    lab->cable((*lab)["R2"], "Serial0", (*lab)["R3"], "Serial0", "Serial");
    lab->add_named_station("PC2", "192.168.3.10", "192.168.3.1");
    lab->cable((*lab)["R3"], "Ethernet0", (*lab)["PC2"], "Ethernet0", "Ethernet");
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->start_lines();
    lab->on_interface("R1", "ethernet0", {"ip address 192.168.0.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "ethernet0", {"ip address 192.168.0.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.23.0.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.23.0.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet0", {"ip address 192.168.3.1 255.255.255.0", "no shutdown"});
    lab->type("R1", {"ip route 192.168.3.0 255.255.255.0 192.168.0.2", "ip route 10.23.0.0 255.255.255.0 192.168.0.2"});
    lab->type("R2", {"ip route 192.168.3.0 255.255.255.0 10.23.0.3"});
    lab->type("R3", {"ip route 192.168.0.0 255.255.255.0 10.23.0.2"});
    return lab;
}

// The router's ARP entry for the address names exactly that MAC address.
Expectation arp_entry_is(const std::string& host, const std::string& address, const std::string& owner) {
    return [=](Lab& lab) -> std::string {
        const std::string mac = lab[owner].Record.Interfaces[1].Mac_Address;
        const Window_Tables& tables = lab[host].Tables;
        std::string found;
        for (int k = 1; k <= tables.Arp_Count; ++k)
            if (tables.Arp_Table[k].IP_Address == address && tables.Arp_Table[k].MAC_Address != mac)
                found += " " + tables.Arp_Table[k].MAC_Address;
        const std::string shown = lab.exec(host, "show ip arp");
        if (!has(shown, address) || !has(shown, mac)) found += " (not shown with " + mac + ")";
        return found.empty() ? found : host + " files " + address + " under" + found + ":" + shown;
    };
}

Row arp_from_arp_row() {
    return {"a station behind the gateway that is not the best exit: the other router asks for it by ARP",
            [] { return station_behind_the_other_gateway(); },
            {{"converged", [](Lab& lab) { lab.type("PC", {"ping 192.168.3.10"}); }, 10,
              {station_pings("PC", "192.168.3.10"), arp_entry_is("R2", "192.168.0.10", "PC"),
               arp_entry_is("R1", "192.168.0.10", "PC"), arp_entry_is("R2", "192.168.0.1", "R1"),
               // The way back leaves R2 straight for the station.
               station_traces("PC2", "192.168.0.10", {"192.168.3.1", "10.23.0.2", "192.168.0.10"}),
               // No host answers for 192.168.3.99 on R3's LAN.
               trace_shows("PC", "tracert 192.168.3.99",
                           {" 1 192.168.0.1 0 msec 16 msec 0 msec", " 2 192.168.0.2 20 msec 16 msec 16 msec",
                            " 3 10.23.0.3 20 msec 16 msec 16 msec",
                            " 4 10.23.0.3 reports: Destination host unreachable."})}},
             {"R1 Ethernet0 shut", typing("R1", "ethernet0", "shutdown"), 10,
              {pings("R2", "192.168.0.10"), station_pings("PC", "192.168.3.10", false),
               arp_entry_is("R2", "192.168.0.10", "PC")}}}};
}

// ---- A frame-relay hub on one multipoint interface ---------------------------------

// The frame-relay hub lab with OSPF priority 100 on the hub's Serial0 and 0
// on the spokes'; OSPF area 0 on every subnet. `broadcast` sets the OSPF
// network type broadcast on the three Serial0s.
std::unique_ptr<Lab> frame_relay_multipoint_hub(bool broadcast) {
    std::unique_ptr<Lab> lab = frame_relay_hub();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "serial0", {k == 1 ? "ip ospf priority 100" : "ip ospf priority 0"});
        if (broadcast) lab->on_interface("R" + n, "serial0", {"ip ospf network broadcast"});
        lab->type("R" + n, {"router ospf 1", "network 10.1.123.0 0.0.0.255 area 0",
                            "network 192.168." + n + ".0 0.0.0.255 area 0", "exit"});
    }
    return lab;
}

std::vector<Expectation> hub_converged() {
    // The serial line costs 64, each LAN 10: a spoke reaches the other
    // spoke's LAN across the shared subnet at 74, through the other spoke's
    // address, which its map sends over its one circuit to the hub.
    return {shows("R1", "show ip ospf neighbor", "FULL/DROTHER"),
            shows("R2", "show ip ospf neighbor", "FULL/DR "),
            shows("R3", "show ip ospf neighbor", "FULL/DR "),
            route_is("R2", "192.168.3.0", "O", "10.1.123.3", 74, "Serial0"),
            route_is("R3", "192.168.2.0", "O", "10.1.123.2", 74, "Serial0"),
            route_is("R2", "192.168.1.0", "O", "10.1.123.1", 74, "Serial0"),
            route_is("R1", "192.168.3.0", "O", "10.1.123.3", 74, "Serial0"),
            shows("R2", "show ip route", "O    192.168.3.0 [110/74] via 10.1.123.3, "),
            station_pings("PC2", "192.168.3.10"), station_pings("PC3", "192.168.2.10"),
            station_pings("PC2", "192.168.1.10"),
            station_traces("PC2", "192.168.3.10", {"192.168.2.1", "10.1.123.1", "10.1.123.3", "192.168.3.10"}),
            pings("R2", "192.168.3.1")};
}

Row frame_relay_hub_row(bool broadcast) {
    return {std::string("OSPF over a frame-relay multipoint hub") + (broadcast ? " (network type broadcast)" : "") +
                ": spoke to spoke through the hub; a spoke's circuit fails and comes back",
            [broadcast] { return frame_relay_multipoint_hub(broadcast); },
            {{"converged", nullptr, 90, hub_converged()},
             // The hub misses R3's hellos for the dead interval.
             {"R3 Serial0 shut", typing("R3", "serial0", "shutdown"), 50,
              {lacks("R2", "192.168.3.0"), lacks("R1", "192.168.3.0"),
               route_is("R2", "192.168.1.0", "O", "10.1.123.1", 74, "Serial0"), station_pings("PC2", "192.168.1.10"),
               station_pings("PC2", "192.168.3.10", false)}},
             {"R3 Serial0 opened", typing("R3", "serial0", "no shutdown"), 60, hub_converged()}}};
}

std::vector<Row> forwarding_rows() {
    return {static_gateway_row(),       ospf_gateway_row(),        loop_row(), dead_end_row(), arp_from_arp_row(),
            frame_relay_hub_row(false), frame_relay_hub_row(true)};
}

class Forwarding_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Forwarding_Fault_Injection, PacketsLeaveByTheirArrivalInterfaceWhereTheRouteSays) {
    run_row(forwarding_rows().at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Forwarding_Fault_Injection, ::testing::Range<std::size_t>(0, forwarding_rows().size()));

}  // namespace
}  // namespace fault_injection
