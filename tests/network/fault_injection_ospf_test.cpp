// OSPF labs with a fault injected, as a student builds and breaks them: a
// triangle that must take the shortest path, go the way round when a link
// is shut and come back when it opens (also with stations pinging across),
// a network statement removed from the far end of a chain of three areas, a
// backbone router that reloads between two border routers, and routes
// redistributed into OSPF from RIP, static routes and connected networks.
// Then OSPF on every kind of link: the designated-router election on a
// shared Ethernet, a frame-relay hub with point-to-point sub-interfaces,
// HDLC and PPP serial lines, and the costs the bandwidths give.
// The waits stay close to the protocol's own timers: hellos every 10
// seconds, neighbours dead after 40.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/wan/frame_relay_cloud.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// ---- Checks of this file -------------------------------------------------------------

// No router holds an OSPF route that leaves by an interface that is down or
// shut. (Connected routes are the route database's: the table's own
// invariant covers every route.)
std::string routes_through_down_interfaces(Lab& lab) {
    std::string found;
    for (const auto& [host, window] : lab.devices()) {
        const Device_Record& device = window->Record;
        const int routes = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
        for (int r = 1; r <= routes; ++r) {
            const Route_Entry& route = device.Routing_Table[r];
            const Interface_Record* port = device.Interfaces.find(route.interface_number);
            if (port == nullptr || route.Route_Type.empty() || route.Route_Type[0] != 'O') continue;
            if (port->Line_Protocol == "up" && port->Shutdown != kTrue) continue;
            found += host + ": " + route.Route_Type + " " + route.NET_PORTION + " via " + route.next_hop + ", " +
                     route.Out_Interface + " (down)\n";
        }
    }
    return found;
}

// The route to the network has the code, next hop and metric given.
Expectation route_is(const std::string& host, const std::string& network, const std::string& code,
                     const std::string& next_hop, int32_t metric) {
    return [=](Lab& lab) -> std::string {
        const std::string held = holds(host, network, code, next_hop)(lab);
        if (!held.empty()) return held;
        const Route_Entry* route = table_route(lab, host, network);
        if (route->metric == metric) return {};
        return host + " reaches " + network + " at metric " + std::to_string(route->metric) + ", not " +
               std::to_string(metric);
    };
}

// Every step of the row also checks that no OSPF route leaves by a down
// interface.
Row checked(Row row) {
    for (Step& step : row.steps) {
        step.expect.push_back([](Lab& lab) -> std::string {
            const std::string found = routes_through_down_interfaces(lab);
            return found.empty() ? std::string() : "OSPF routes through down interfaces:\n" + found;
        });
    }
    return row;
}

// Beside the shared one-line change under an interface: lines typed at a
// router's configuration prompt.
using fault_injection::typing;
std::function<void(Lab&)> typing(const std::string& router, std::initializer_list<std::string> lines) {
    const std::vector<std::string> all(lines);
    return [=](Lab& lab) {
        for (const std::string& line : all) lab.type(router, {line});
    };
}

// ---- The triangle --------------------------------------------------------------------

// Three 2501s: R1 S0 - R2 S0 10.12.12.0/24, R2 S1 - R3 S0 10.23.23.0/24,
// R3 S1 - R1 S1 10.31.31.0/24 (clock rate on R1 S0, R2 S1, R3 S1),
// loopbacks 10.N.N.N/24, all in area 0. With stations, R1 and R2 each have
// a station on Ethernet0 (192.168.N.0/24), in OSPF too.
std::unique_ptr<Lab> ospf_triangle(bool stations) {
    auto lab = std::make_unique<Reloading_Lab>();
    add_serial_triangle(*lab);
    if (stations) {
        lab->add_named_station("PC1", "192.168.1.10", "192.168.1.1");
        lab->add_named_station("PC2", "192.168.2.10", "192.168.2.1");
        lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
        lab->cable((*lab)["R2"], "Ethernet0", (*lab)["PC2"], "Ethernet0", "Ethernet");
    }
    lab->start_lines();
    address_serial_triangle(*lab);
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        lab->on_interface(host, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
        if (stations && k <= 2)
            lab->on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
        lab->type(host, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"});
        if (stations) lab->type(host, {"network 192.168.0.0 0.0.255.255 area 0"});
        lab->type(host, {"exit"});
    }
    return lab;
}

Row triangle_row() {
    // Serial links cost 64 and loopbacks 1: a neighbour's loopback is 65 away
    // over the direct link, 129 the way round.
    const std::vector<Expectation> direct = {
        route_is("R3", "10.1.1.0", "O", "10.31.31.1", 65), route_is("R1", "10.3.3.0", "O", "10.31.31.3", 65),
        route_is("R1", "10.2.2.0", "O", "10.12.12.2", 65), route_is("R2", "10.1.1.0", "O", "10.12.12.1", 65),
        route_is("R2", "10.3.3.0", "O", "10.23.23.3", 65), route_is("R3", "10.2.2.0", "O", "10.23.23.2", 65),
        // The link facing a router lies two links away either way: both
        // paths are kept.
        shows("R1", "show ip route", "[110/128] via 10.12.12.2, "),
        shows("R1", "show ip route", "[110/128] via 10.31.31.3, "),
        shows("R1", "show ip route", "\r\n" + std::string(19, ' ') + "[110/128] via 10."),
        pings("R3", "10.1.1.1"), shows("R3", "traceroute 10.1.1.1", " 1 10.1.1.1 4 msec 4 msec *"),
        shows("R3", "traceroute 10.1.1.1", "10.23.23.2", false)};
    std::vector<Expectation> round = {
        route_is("R1", "10.2.2.0", "O", "10.31.31.3", 129), route_is("R2", "10.1.1.0", "O", "10.23.23.3", 129),
        route_is("R3", "10.1.1.0", "O", "10.31.31.1", 65), route_is("R3", "10.2.2.0", "O", "10.23.23.2", 65),
        pings("R1", "10.2.2.2"), pings("R2", "10.1.1.1")};
    return {"OSPF triangle: the shortest paths, the way round while R1 Serial0 is shut, back after, R3 leaving OSPF",
            [] { return ospf_triangle(false); },
            {{"converged", nullptr, 60, direct},
             {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 10, round},
             // Hellos every 10 seconds: both ends hear each other within two
             // rounds of them once the line is up.
             {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 30, direct},
             // A router that stops running OSPF withdraws its advertisements:
             // its networks leave everywhere at once, and so do its routes.
             {"R3 no router ospf 1", typing("R3", {"no router ospf 1"}), 10,
              {lacks("R1", "10.3.3.0"), lacks("R2", "10.3.3.0"), lacks("R3", "10.1.1.0"), lacks("R3", "10.2.2.0"),
               route_is("R1", "10.2.2.0", "O", "10.12.12.2", 65),
               route_is("R2", "10.1.1.0", "O", "10.12.12.1", 65)}}}};
}

Row triangle_stations_row() {
    return {"OSPF triangle with stations on R1 and R2: their pings go the way round while R1 Serial0 is shut",
            [] { return ospf_triangle(true); },
            {{"converged", nullptr, 60,
              {route_is("R1", "192.168.2.0", "O", "10.12.12.2", 74), station_pings("PC1", "192.168.2.10"),
               station_pings("PC2", "192.168.1.10")}},
             {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 10,
              {route_is("R1", "192.168.2.0", "O", "10.31.31.3", 138), route_is("R2", "192.168.1.0", "O", "10.23.23.3", 138),
               station_pings("PC1", "192.168.2.10"), station_pings("PC2", "192.168.1.10")}},
             {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 30,
              {route_is("R1", "192.168.2.0", "O", "10.12.12.2", 74), route_is("R2", "192.168.1.0", "O", "10.12.12.1", 74),
               station_pings("PC1", "192.168.2.10")}}}};
}

// ---- The chain of three areas --------------------------------------------------------

std::string link_address(int a, int end) { return "10." + std::to_string(a * 10 + a + 1) + ".0." + std::to_string(end); }
std::string link_network_of(int a) { return "10." + std::to_string(a * 10 + a + 1) + ".0.0"; }
std::string loopback_network(int k) { return "10.0." + std::to_string(k) + ".0"; }
std::string loopback_address(int k) { return "10.0." + std::to_string(k) + ".1"; }

// Five 2501s in a chain: R1-R2 area 1 (a stub area), R2-R3-R4 area 0,
// R4-R5 area 2; each loopback 10.0.k.1/24 in its router's area (R2's in
// area 1, R4's in area 0), each named by a statement of its own.
std::unique_ptr<Lab> three_area_chain() {
    auto lab = std::make_unique<Reloading_Lab>();
    for (int k = 1; k <= 5; ++k)
        lab->add_named_router("R" + std::to_string(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}},
                              k == 5 ? "" : (k == 1 ? "0" : "1"));
    for (int k = 1; k < 5; ++k)
        lab->cable((*lab)["R" + std::to_string(k)], k == 1 ? "Serial0" : "Serial1", (*lab)["R" + std::to_string(k + 1)],
                   "Serial0", "Serial");
    lab->start_lines();
    for (int k = 1; k <= 5; ++k) {
        const std::string host = "R" + std::to_string(k);
        if (k > 1) lab->on_interface(host, "serial0", {"ip address " + link_address(k - 1, k) + " 255.255.255.0", "no shutdown"});
        if (k < 5)
            lab->on_interface(host, k == 1 ? "serial0" : "serial1",
                              {"ip address " + link_address(k, k) + " 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->on_interface(host, "loopback0", {"ip address " + loopback_address(k) + " 255.255.255.0"});
    }
    const auto net = [](const std::string& address, const char* area) {
        return "network " + address + " 0.0.0.0 area " + area;
    };
    lab->type("R1", {"router ospf 1", "area 1 stub", net(link_address(1, 1), "1"), "network 10.0.1.0 0.0.0.255 area 1", "exit"});
    lab->type("R2", {"router ospf 1", "area 1 stub", net(link_address(1, 2), "1"), net(link_address(2, 2), "0"),
                     "network 10.0.2.0 0.0.0.255 area 1", "exit"});
    lab->type("R3", {"router ospf 1", net(link_address(2, 3), "0"), net(link_address(3, 3), "0"),
                     "network 10.0.3.0 0.0.0.255 area 0", "exit"});
    lab->type("R4", {"router ospf 1", net(link_address(3, 4), "0"), net(link_address(4, 4), "2"),
                     "network 10.0.4.0 0.0.0.255 area 0", "exit"});
    lab->type("R5", {"router ospf 1", net(link_address(4, 5), "2"), "network 10.0.5.0 0.0.0.255 area 2", "exit"});
    return lab;
}

std::vector<Expectation> chain_converged() {
    return {holds("R1", loopback_network(5), "O IA", link_address(1, 2)),
            holds("R1", "0.0.0.0", "O IA", link_address(1, 2)),
            holds("R4", loopback_network(5), "O", link_address(4, 5)),
            holds("R3", loopback_network(5), "O IA", link_address(3, 4)),
            holds("R3", loopback_network(1), "O IA", link_address(2, 2)),
            holds("R5", loopback_network(1), "O IA", link_address(4, 4)),
            holds("R5", loopback_network(3), "O IA", link_address(4, 4)),
            pings("R1", loopback_address(5)), pings("R5", loopback_address(1))};
}

Row no_network_row() {
    return {"OSPF chain of areas 1 (stub), 0 and 2: R5's loopback statement removed and typed again",
            three_area_chain,
            {{"converged", nullptr, 90, chain_converged()},
             {"R5 no network 10.0.5.0 0.0.0.255 area 2",
              typing("R5", {"router ospf 1", "no network 10.0.5.0 0.0.0.255 area 2", "exit"}), 10,
              {lacks("R4", loopback_network(5)), lacks("R3", loopback_network(5)), lacks("R2", loopback_network(5)),
               lacks("R1", loopback_network(5)), holds("R1", loopback_network(4), "O IA", link_address(1, 2)),
               holds("R4", link_network_of(4), "C"), pings("R1", loopback_address(4)),
               shows("R4", "show ip ospf database", "10.0.5.0", false)}},
             {"R5 network 10.0.5.0 0.0.0.255 area 2 again",
              typing("R5", {"router ospf 1", "network 10.0.5.0 0.0.0.255 area 2", "exit"}), 10, chain_converged()}}};
}

Row reload_row() {
    std::vector<Expectation> relearnt = chain_converged();
    relearnt.push_back(holds("R3", loopback_network(1), "O IA", link_address(2, 2)));
    relearnt.push_back(holds("R3", loopback_network(2), "O IA", link_address(2, 2)));
    relearnt.push_back(holds("R3", loopback_network(5), "O IA", link_address(3, 4)));
    relearnt.push_back(holds("R3", link_network_of(1), "O IA", link_address(2, 2)));
    relearnt.push_back(holds("R3", link_network_of(4), "O IA", link_address(3, 4)));
    relearnt.push_back(holds("R3", loopback_network(4), "O", link_address(3, 4)));
    return {"OSPF chain of areas 1 (stub), 0 and 2: R3, between the border routers, saved and reloaded",
            three_area_chain,
            {{"converged", nullptr, 90, chain_converged()},
             {"R3 copy running-config startup-config, reload",
              [](Lab& lab) {
                  lab.exec("R3", "copy running-config startup-config");
                  static_cast<Reloading_Lab&>(lab).reload("R3");
                  // The restart left nothing of what R3 knew.
                  EXPECT_EQ(lab["R3"].Record.Routing.Ospf_Neighbor_Count, 0);
                  EXPECT_EQ(lab["R3"].Record.Routing.Ospf_Lsa_Count, 0);
              },
              60, relearnt}}};
}

// ---- Redistribution ------------------------------------------------------------------

// R1 (RIP only, loopback 10.1.1.1/24) - R2 - R3 (OSPF only, loopback
// 10.3.3.3/24). R2 runs RIP towards R1 and OSPF towards R3, has a static
// route to 172.16.1.0/24 through R1 and a Loopback1 192.168.22.1/24 in no
// protocol, and redistributes the three into OSPF.
std::unique_ptr<Lab> redistribution_chain() {
    auto lab = std::make_unique<Reloading_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->start_lines();
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "loopback0", {"ip address 10.1.1.1 255.255.255.0"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "loopback1", {"ip address 192.168.22.1 255.255.255.0"});
    lab->on_interface("R3", "serial0", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "loopback0", {"ip address 10.3.3.3 255.255.255.0"});
    lab->type("R1", {"router rip", "network 10.0.0.0", "exit"});
    lab->type("R2", {"router rip", "network 10.0.0.0", "exit", "ip route 172.16.1.0 255.255.255.0 10.12.12.1",
                     "router ospf 1", "network 10.23.23.0 0.0.0.255 area 0", "redistribute rip subnets",
                     "redistribute static subnets", "redistribute connected subnets", "exit"});
    lab->type("R3", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    return lab;
}

Row redistribution_row() {
    const std::vector<Expectation> externals = {
        route_is("R3", "10.1.1.0", "O E2", "10.23.23.2", 20), route_is("R3", "172.16.1.0", "O E2", "10.23.23.2", 20),
        route_is("R3", "192.168.22.0", "O E2", "10.23.23.2", 20), route_is("R3", "10.12.12.0", "O E2", "10.23.23.2", 20),
        shows("R3", "show ip route", "O E2    10.1.1.0 [110/20] via 10.23.23.2, "),
        shows("R3", "show ip ospf database", "                Type-5 AS External Link States\r\n"),
        shows("R3", "show ip ospf database", "\r\n10.1.1.0        192.168.22.1    "),
        shows("R3", "show ip ospf database", "\r\n172.16.1.0      192.168.22.1    "),
        shows("R2", "show ip ospf", " It is an autonomous system boundary router\r\n"),
        pings("R3", "10.1.1.1")};
    return {"OSPF externals from RIP, static routes and connected networks",
            redistribution_chain,
            {{"converged", nullptr, 70, externals},
             {"R2 no redistribute rip", typing("R2", {"router ospf 1", "no redistribute rip", "exit"}), 10,
              {lacks("R3", "10.1.1.0"), route_is("R3", "172.16.1.0", "O E2", "10.23.23.2", 20),
               route_is("R3", "192.168.22.0", "O E2", "10.23.23.2", 20)}},
             {"R2 redistribute rip subnets", typing("R2", {"router ospf 1", "redistribute rip subnets", "exit"}), 10,
              externals}}};
}

// ---- The designated router on a shared Ethernet ---------------------------------------

// Four 2501s whose Ethernet0 ports are on one 2950 (FastEthernet0/1-4), each
// router's ID its loopback's address, 172.16.k.1.
struct Dr_Router {
    std::string host;
    std::string address;
    int priority;
    std::string id;
};
const std::vector<Dr_Router>& dr_routers() {
    static const std::vector<Dr_Router> routers = {{"R1", "10.0.0.9", 0, "172.16.1.1"},
                                                   {"R2", "10.0.0.10", 1, "172.16.2.1"},
                                                   {"R3", "10.0.0.100", 1, "172.16.3.1"},
                                                   {"R4", "10.0.0.2", 200, "172.16.4.1"}};
    return routers;
}

// Loopbacks 172.16.k.1/24; R4 starts OSPF only when the row types it.
std::unique_ptr<Lab> designated_router_lab(bool r4_late) {
    auto lab = std::make_unique<Reloading_Lab>();
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    for (std::size_t k = 0; k < dr_routers().size(); ++k) {
        frmDocument& router = lab->add_named_router(dr_routers()[k].host);
        lab->cable(router, "Ethernet0", sw, "FastEthernet0/" + std::to_string(k + 1), "Ethernet");
    }
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->start_lines();
    for (std::size_t k = 0; k < dr_routers().size(); ++k) {
        const Dr_Router& r = dr_routers()[k];
        lab->on_interface(r.host, "ethernet0", {"ip address " + r.address + " 255.255.255.0", "no shutdown"});
        if (r.priority != 1) lab->on_interface(r.host, "ethernet0", {"ip ospf priority " + std::to_string(r.priority)});
        lab->on_interface(r.host, "loopback0", {"ip address 172.16." + std::to_string(k + 1) + ".1 255.255.255.0"});
        if (r4_late && r.host == "R4") continue;
        lab->type(r.host, {"router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "network 172.16.0.0 0.0.255.255 area 0",
                           "exit"});
    }
    return lab;
}

// The seconds of a dead time "hh:mm:ss" at the start of the text; -1 when
// there is none.
int dead_seconds(const std::string& text) {
    if (text.size() < 8 || text.compare(0, 6, "00:00:") != 0) return -1;
    return std::stoi(text.substr(6, 2));
}

// The router ID of the router at the Ethernet address.
std::string id_at(const std::string& address) {
    for (const Dr_Router& r : dr_routers())
        if (r.address == address) return r.id;
    return address;
}

std::string role_of(const std::string& address, const std::string& dr, const std::string& bdr) {
    return address == dr ? "DR" : address == bdr ? "BDR" : "DROTHER";
}

// The election of the routers present, as each of them holds it and shows
// it: the interface's DR and BDR, "show ip ospf interface ethernet 0" (state,
// priority, the DR's and BDR's IDs and addresses), "show ip ospf neighbor"
// (priority, FULL with the DR and BDR, 2WAY between two DROTHERs, the dead
// time counting down from 40 s) and "show ip ospf neighbor detail".
Expectation election(const std::vector<std::string>& present, const std::string& dr, const std::string& bdr) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const Dr_Router& me : dr_routers()) {
            if (std::find(present.begin(), present.end(), me.host) == present.end()) continue;
            const Interface_Record& port = lab[me.host].Record.Interfaces[1];
            if (port.Ospf_Dr != dr || port.Ospf_Bdr != bdr)
                found += me.host + " holds DR " + port.Ospf_Dr + " BDR " + port.Ospf_Bdr + "\n";
            const std::string mine = role_of(me.address, dr, bdr);
            const std::string shown = lab.exec(me.host, "show ip ospf interface ethernet 0");
            for (const std::string& text :
                 {std::string("Network Type BROADCAST, Cost: 10\r\n"),
                  "  Transmit Delay is 1 sec, State " + mine + ", Priority " + std::to_string(me.priority) + "\r\n",
                  "  Designated Router (ID) " + id_at(dr) + ", Interface address " + dr + "\r\n",
                  "  Backup Designated router (ID) " + id_at(bdr) + ", Interface address " + bdr + "\r\n"}) {
                if (!has(shown, text)) found += me.host + " interface display lacks \"" + text + "\":" + shown + "\n";
            }
            const std::string rows = lab.exec(me.host, "show ip ospf neighbor");
            const std::string detail = lab.exec(me.host, "show ip ospf neighbor detail");
            for (const Dr_Router& other : dr_routers()) {
                if (other.host == me.host ||
                    std::find(present.begin(), present.end(), other.host) == present.end())
                    continue;
                const std::string theirs = role_of(other.address, dr, bdr);
                const bool full = mine != "DROTHER" || theirs != "DROTHER";
                std::string row = other.id + std::string(16 - other.id.size(), ' ') + std::to_string(other.priority);
                row += std::string(22 - row.size(), ' ') + (full ? "FULL/" : "2WAY/") + theirs;
                row += std::string(38 - row.size(), ' ');
                const std::size_t at = rows.find(row);
                const int dead = at == std::string::npos ? -1 : dead_seconds(rows.substr(at + row.size()));
                if (dead < 0 || dead > 40) found += me.host + " neighbour row \"" + row + "\" missing:" + rows + "\n";
                if (!has(detail, " Neighbor " + other.id + ", interface address " + other.address + "\r\n"))
                    found += me.host + " detail lacks " + other.address + ":" + detail + "\n";
            }
            if (!has(detail, "    DR is " + dr + " BDR is " + bdr + "\r\n"))
                found += me.host + " detail lacks the DR and BDR:" + detail + "\n";
        }
        return found;
    };
}

const std::vector<std::string> kAllFour = {"R1", "R2", "R3", "R4"};

Row designated_router_row() {
    return {"DR election on a 2950: the highest priority, then the highest router ID as a number; priority 0 never",
            [] { return designated_router_lab(false); },
            {{"converged", nullptr, 60,
              {election(kAllFour, "10.0.0.2", "10.0.0.100"),
               // Two DROTHERs reach each other directly over the shared link.
               route_is("R1", "172.16.2.0", "O", "10.0.0.10", 11), route_is("R2", "172.16.4.0", "O", "10.0.0.2", 11),
               pings("R1", "172.16.4.1")}},
             // The BDR takes over once the DR's hellos are missed for the
             // dead interval; a new BDR is chosen among the eligible rest.
             {"R4 (the DR) Ethernet0 shut", typing("R4", "ethernet0", "shutdown"), 60,
              {election({"R1", "R2", "R3"}, "10.0.0.100", "10.0.0.10"), lacks("R1", "172.16.4.0"),
               route_is("R1", "172.16.2.0", "O", "10.0.0.10", 11), pings("R1", "172.16.3.1")}},
             // Back, R4 finds a DR and a BDR serving and takes neither role.
             {"R4 Ethernet0 opened", typing("R4", "ethernet0", "no shutdown"), 60,
              {election(kAllFour, "10.0.0.100", "10.0.0.10"), route_is("R4", "172.16.1.0", "O", "10.0.0.9", 11),
               pings("R4", "172.16.1.1")}}}};
}

Row late_router_row() {
    return {"DR election on a 2950: a router that starts OSPF 73 s later does not take over, whatever its priority",
            [] { return designated_router_lab(true); },
            {{"three routers converged", nullptr, 73,
              {election({"R1", "R2", "R3"}, "10.0.0.100", "10.0.0.10"), route_is("R1", "172.16.3.0", "O", "10.0.0.100", 11)}},
             {"R4 router ospf 1",
              typing("R4", {"router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "network 172.16.0.0 0.0.255.255 area 0",
                            "exit"}),
              60,
              {election(kAllFour, "10.0.0.100", "10.0.0.10"), route_is("R4", "172.16.1.0", "O", "10.0.0.9", 11),
               route_is("R1", "172.16.4.0", "O", "10.0.0.2", 11), pings("R4", "172.16.2.1")}}}};
}

// ---- Frame relay with point-to-point sub-interfaces ---------------------------------

// A hub R1 whose only addresses are on Loopback0 (10.1.1.1/24) and two
// point-to-point sub-interfaces, Serial0.102 (10.1.12.1/24, DLCI 102) and
// Serial0.103 (10.1.13.1/24, DLCI 103); spokes R2 and R3 on Serial0.201 and
// Serial0.301 (10.1.12.2, 10.1.13.3), each with a station on its Ethernet0
// LAN 192.168.k.0/24. OSPF area 0 on every subnet.
std::unique_ptr<Lab> frame_relay_point_to_point_hub() {
    auto lab = std::make_unique<Reloading_Lab>();
    for (int k = 1; k <= 3; ++k) lab->add_named_router("R" + std::to_string(k));
    for (int k = 2; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->add_named_station("PC" + n, "192.168." + n + ".10", "192.168." + n + ".1");
        lab->cable((*lab)["R" + n], "Ethernet0", (*lab)["PC" + n], "Ethernet0", "Ethernet");
    }
    topology::ConnectorSection cloud;
    cloud.present = true;
    cloud.connectortype = "FrameRelay";
    cloud.NumOfDevices = 3;
    const std::vector<std::vector<int16_t>> circuits = {{0, 102, 103}, {201, 0, 0}, {301, 0, 0}};
    for (int k = 1; k <= 3; ++k) {
        cloud.dev[k] = {lab->name_of((*lab)["R" + std::to_string(k)]), "Serial0"};
        for (int c = 1; c <= 3; ++c)
            cloud.DLCI[k][c] = circuits[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(c - 1)];
        cloud.Line_Read[k] = true;
    }
    Various_Functions::Device_Naming naming{3, 0, 0, lab->state.Devices_Loaded, nullptr};
    wan::load_frame_switch_config(lab->state.simulation(), 1, cloud, naming);
    lab->start_lines();
    for (int k = 1; k <= 3; ++k) {
        const std::string host = "R" + std::to_string(k);
        wan::Find_Frame_Relay_Ports((*lab)[host]);
        lab->on_interface(host, "serial0", {"encapsulation frame-relay", "no shutdown"});
    }
    lab->on_interface("R1", "serial0.102 point-to-point",
                      {"ip address 10.1.12.1 255.255.255.0", "frame-relay interface-dlci 102"});
    lab->on_interface("R1", "serial0.103 point-to-point",
                      {"ip address 10.1.13.1 255.255.255.0", "frame-relay interface-dlci 103"});
    lab->on_interface("R1", "loopback0", {"ip address 10.1.1.1 255.255.255.0"});
    for (int k = 2; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "serial0." + n + "01 point-to-point",
                          {"ip address 10.1.1" + n + "." + n + " 255.255.255.0", "frame-relay interface-dlci " + n + "01"});
        lab->on_interface("R" + n, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
    }
    for (int k = 1; k <= 3; ++k)
        lab->type("R" + std::to_string(k), {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0",
                                             "network 192.168.0.0 0.0.255.255 area 0", "exit"});
    return lab;
}

// The hub has a router ID, one of its own addresses (on its loopback or a
// sub-interface); the spoke lists it as a point-to-point neighbour, and the
// hub's interface display names it.
Expectation hub_identified() {
    return [](Lab& lab) -> std::string {
        const std::string id = lab["R1"].Record.Ospf_Router_Id;
        if (id != "10.1.1.1" && id != "10.1.12.1" && id != "10.1.13.1") return "R1's router ID is \"" + id + "\"";
        const std::string row = id + std::string(16 - id.size(), ' ') + "1     FULL/  -        00:00:";
        std::string found = shows("R2", "show ip ospf neighbor", row)(lab);
        found += shows("R1", "show ip ospf interface serial0.102",
                       "  Process ID 1, Router ID " + id + ", Network Type POINT_TO_POINT, Cost: 64\r\n")(lab);
        return found;
    };
}

Row frame_relay_row() {
    // Each sub-interface costs as its T1 serial (64), each LAN 10.
    const std::vector<Expectation> converged = {
        shows("R1", "show ip ospf neighbor", "FULL/  -        00:00:"),
        shows("R1", "show ip ospf neighbor", "Serial0.102"), shows("R1", "show ip ospf neighbor", "Serial0.103"),
        hub_identified(),
        shows("R1", "show ip ospf interface serial0.102", "State POINT_TO_POINT, Priority 1\r\n"),
        shows("R1", "show ip ospf interface serial0.102", "Designated Router", false),
        route_is("R2", "192.168.3.0", "O", "10.1.12.1", 138), route_is("R3", "192.168.2.0", "O", "10.1.13.1", 138),
        route_is("R2", "10.1.1.0", "O", "10.1.12.1", 65), pings("R2", "192.168.3.1"),
        station_pings("PC2", "192.168.3.10")};
    return {"OSPF over a frame-relay hub with point-to-point sub-interfaces: no DR, spoke to spoke through the hub",
            frame_relay_point_to_point_hub,
            {{"converged", nullptr, 60, converged},
             // R3's circuit fails: its routes leave once the hub has missed
             // R3's hellos for the dead interval.
             {"R3 Serial0 shut", typing("R3", "serial0", "shutdown"), 50,
              {lacks("R2", "192.168.3.0"), lacks("R1", "192.168.3.0"), route_is("R2", "10.1.1.0", "O", "10.1.12.1", 65),
               shows("R1", "show ip ospf neighbor", "Serial0.103", false)}},
             {"R3 Serial0 opened", typing("R3", "serial0", "no shutdown"), 60, converged}}};
}

// ---- Serial lines with HDLC and PPP ---------------------------------------------------

// R1 Serial0 - R2 Serial0 with HDLC (10.12.12.0/24), R1 Serial1 - R3 Serial0
// with PPP (10.13.13.0/24); loopbacks 10.k.k.k/24; area 0.
std::unique_ptr<Lab> serial_lines() {
    auto lab = std::make_unique<Reloading_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2");
    lab->add_named_router("R3");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->start_lines();
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "serial1",
                      {"encapsulation ppp", "ip address 10.13.13.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "serial0", {"encapsulation ppp", "ip address 10.13.13.3 255.255.255.0", "no shutdown"});
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
        lab->type("R" + n, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    return lab;
}

Row serial_row() {
    // Adjacent within a hello or two, with no designated router.
    const std::vector<Expectation> adjacent = {
        shows("R1", "show ip ospf neighbor", "10.2.2.2        1     FULL/  -        00:00:"),
        shows("R1", "show ip ospf neighbor", "10.3.3.3        1     FULL/  -        00:00:"),
        shows("R1", "show ip ospf interface serial 1", "Network Type POINT_TO_POINT, Cost: 64\r\n"),
        shows("R1", "show ip ospf interface serial 0", "  Transmit Delay is 1 sec, State POINT_TO_POINT, Priority 1\r\n"),
        shows("R1", "show ip ospf interface", "Designated Router", false),
        route_is("R2", "10.3.3.0", "O", "10.12.12.1", 129), route_is("R3", "10.2.2.0", "O", "10.13.13.1", 129),
        pings("R3", "10.2.2.2")};
    return {"OSPF over HDLC and PPP serial lines: point-to-point, no DR",
            serial_lines,
            {{"converged", nullptr, 25, adjacent},
             {"R1 Serial1 (PPP) shut", typing("R1", "serial1", "shutdown"), 10,
              {lacks("R2", "10.3.3.0"), lacks("R3", "10.2.2.0"), route_is("R2", "10.1.1.0", "O", "10.12.12.1", 65)}},
             {"R1 Serial1 opened", typing("R1", "serial1", "no shutdown"), 25, adjacent}}};
}

// ---- Costs over mixed Ethernet and serial paths ----------------------------------------

// R1 Serial0 - R2 Serial0 (10.12.12.0/24, a T1: 64), R1 Ethernet0 - R3
// Ethernet0 (10.13.13.0/24) and R3 Ethernet1 - R2 Ethernet0 (10.23.23.0/24),
// 10 Mbit/s each; loopbacks 10.k.k.k/24.
std::unique_ptr<Lab> mixed_paths() {
    auto lab = std::make_unique<Reloading_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2");
    lab->add_named_router("R3", "2501", {{"ETHERNET", "2"}, {"SERIAL", "2"}});
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Ethernet0", (*lab)["R3"], "Ethernet0", "Ethernet");
    lab->cable((*lab)["R3"], "Ethernet1", (*lab)["R2"], "Ethernet0", "Ethernet");
    lab->start_lines();
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "ethernet0", {"ip address 10.13.13.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "ethernet0", {"ip address 10.23.23.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet0", {"ip address 10.13.13.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet1", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
        lab->type("R" + n, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    return lab;
}

Row costs_row() {
    return {"OSPF costs from the bandwidth: two Ethernets (10 + 10) beat one T1 (64); bandwidth and ip ospf cost change them",
            mixed_paths,
            {{"converged", nullptr, 60,
              {route_is("R1", "10.2.2.0", "O", "10.13.13.3", 21), route_is("R2", "10.1.1.0", "O", "10.23.23.3", 21),
               shows("R1", "show ip route", "O       10.2.2.0 [110/21] via 10.13.13.3, "),
               shows("R1", "show ip ospf interface ethernet 0", ", Cost: 10\r\n"),
               shows("R1", "show ip ospf interface serial 0", ", Cost: 64\r\n"), pings("R1", "10.2.2.2")}},
             // 64 kbit/s: a cost of 1562 out of R3 towards R2; the cost
             // counts one way, so R2 still comes in over it.
             {"R3 Ethernet1 bandwidth 64", typing("R3", "ethernet1", "bandwidth 64"), 10,
              {route_is("R3", "10.2.2.0", "O", "10.13.13.1", 75), route_is("R1", "10.2.2.0", "O", "10.12.12.2", 65),
               route_is("R2", "10.1.1.0", "O", "10.23.23.3", 21),
               shows("R3", "show ip ospf interface ethernet 1", ", Cost: 1562\r\n"),
               shows("R3", "show running-config", " ip ospf cost", false)}},
             {"R1 Serial0 ip ospf cost 5", typing("R1", "serial0", "ip ospf cost 5"), 10,
              {route_is("R1", "10.2.2.0", "O", "10.12.12.2", 6), shows("R1", "show ip ospf interface serial 0", ", Cost: 5\r\n"),
               shows("R1", "show running-config", " ip ospf cost 5\r\n")}},
             {"R3 Ethernet1 no bandwidth", typing("R3", "ethernet1", "no bandwidth"), 10,
              {route_is("R3", "10.2.2.0", "O", "10.23.23.2", 11),
               shows("R3", "show ip ospf interface ethernet 1", ", Cost: 10\r\n")}}}};
}

std::vector<Row> ospf_rows() {
    return {checked(triangle_row()),         checked(triangle_stations_row()), checked(no_network_row()),
            checked(reload_row()),           checked(redistribution_row()),    checked(designated_router_row()),
            checked(late_router_row()),      checked(frame_relay_row()),       checked(serial_row()),
            checked(costs_row())};
}

class Ospf_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Ospf_Fault_Injection, TheRoutesAreTheProtocolsAfterEveryStep) { run_row(ospf_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Ospf_Fault_Injection, ::testing::Range<std::size_t>(0, ospf_rows().size()));

}  // namespace
}  // namespace fault_injection
