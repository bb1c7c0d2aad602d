// OSPF labs with a fault injected, as a student builds and breaks them: a
// triangle that must take the shortest path, go the way round when a link
// is shut and come back when it opens (also with stations pinging across),
// a network statement removed from the far end of a chain of three areas, a
// backbone router that reloads between two border routers, and routes
// redistributed into OSPF from RIP, static routes and connected networks.
// The waits stay close to the protocol's own timers: hellos every 10
// seconds, neighbours dead after 40.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/config_files.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

// A lab that can reload its routers (the reload's question is answered No:
// the router restarts from its saved configuration) and holds stations on
// router Ethernets.
class Ospf_Lab : public Lab {
public:
    Ospf_Lab() { state.set_dialogues(&dialogues); }
    ~Ospf_Lab() override {
        panel.Stop_Keepalive_Timer();
        state.set_dialogues(nullptr);
    }

    frmDocument& add_named_station(const std::string& host, const std::string& address, const std::string& gateway) {
        frmDocument& window = add_station();
        name(host, window);
        type(host, {"", "ipconfig /ip " + address + " 255.255.255.0", "ipconfig /dg " + gateway});
        return window;
    }
    void start_lines() {
        mark_cabled_ports();
        panel.Start_Keepalive_Timer();
    }
    void reload(const std::string& host) {
        boxes.queue_answer(platform::MessageResult::No);
        exec(host, "reload");
        type(host, {"", "enable", "configure terminal"});
    }

    config_files::Config_File_Dialogues dialogues;
};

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

// A display of the host shows the text (or does not).
Expectation shows(const std::string& host, const std::string& command, const std::string& text, bool shown = true) {
    return [=](Lab& lab) -> std::string {
        const std::string out = lab.exec(host, command);
        if (has(out, text) == shown) return {};
        return host + " \"" + command + "\" " + (shown ? "lacks \"" : "shows \"") + text + "\":" + out;
    };
}

Expectation station_pings(const std::string& host, const std::string& address, bool answered = true) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"ping " + address});
        if (has(shown, "Reply from " + address) == answered) return {};
        return host + " ping " + address + (answered ? " got no reply:" : " was answered:") + shown;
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

std::function<void(Lab&)> typing(const std::string& router, std::initializer_list<std::string> lines) {
    const std::vector<std::string> all(lines);
    return [=](Lab& lab) {
        for (const std::string& line : all) lab.type(router, {line});
    };
}

std::function<void(Lab&)> on_interface(const std::string& router, const std::string& interface, const std::string& line) {
    return [=](Lab& lab) { lab.on_interface(router, interface, {line}); };
}

// ---- The triangle --------------------------------------------------------------------

// Three 2501s: R1 S0 - R2 S0 10.12.12.0/24, R2 S1 - R3 S0 10.23.23.0/24,
// R3 S1 - R1 S1 10.31.31.0/24 (clock rate on R1 S0, R2 S1, R3 S1),
// loopbacks 10.N.N.N/24, all in area 0. With stations, R1 and R2 each have
// a station on Ethernet0 (192.168.N.0/24), in OSPF too.
std::unique_ptr<Lab> ospf_triangle(bool stations) {
    auto lab = std::make_unique<Ospf_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->cable((*lab)["R3"], "Serial1", (*lab)["R1"], "Serial1", "Serial");
    if (stations) {
        lab->add_named_station("PC1", "192.168.1.10", "192.168.1.1");
        lab->add_named_station("PC2", "192.168.2.10", "192.168.2.1");
        lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
        lab->cable((*lab)["R2"], "Ethernet0", (*lab)["PC2"], "Ethernet0", "Ethernet");
    }
    lab->start_lines();
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "serial1", {"ip address 10.31.31.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "serial1", {"ip address 10.31.31.3 255.255.255.0", "clock rate 64000", "no shutdown"});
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
        pings("R3", "10.1.1.1"), shows("R3", "traceroute 10.1.1.1", "10.31.31.1"),
        shows("R3", "traceroute 10.1.1.1", "10.23.23.2", false)};
    std::vector<Expectation> round = {
        route_is("R1", "10.2.2.0", "O", "10.31.31.3", 129), route_is("R2", "10.1.1.0", "O", "10.23.23.3", 129),
        route_is("R3", "10.1.1.0", "O", "10.31.31.1", 65), route_is("R3", "10.2.2.0", "O", "10.23.23.2", 65),
        pings("R1", "10.2.2.2"), pings("R2", "10.1.1.1")};
    return {"OSPF triangle: the shortest paths, the way round while R1 Serial0 is shut, back after, R3 leaving OSPF",
            [] { return ospf_triangle(false); },
            {{"converged", nullptr, 60, direct},
             {"R1 Serial0 shut", on_interface("R1", "serial0", "shutdown"), 10, round},
             // Hellos every 10 seconds: both ends hear each other within two
             // rounds of them once the line is up.
             {"R1 Serial0 opened", on_interface("R1", "serial0", "no shutdown"), 30, direct},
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
              {route_is("R1", "192.168.2.0", "O", "10.12.12.2", 164), station_pings("PC1", "192.168.2.10"),
               station_pings("PC2", "192.168.1.10")}},
             {"R1 Serial0 shut", on_interface("R1", "serial0", "shutdown"), 10,
              {route_is("R1", "192.168.2.0", "O", "10.31.31.3", 228), route_is("R2", "192.168.1.0", "O", "10.23.23.3", 228),
               station_pings("PC1", "192.168.2.10"), station_pings("PC2", "192.168.1.10")}},
             {"R1 Serial0 opened", on_interface("R1", "serial0", "no shutdown"), 30,
              {route_is("R1", "192.168.2.0", "O", "10.12.12.2", 164), route_is("R2", "192.168.1.0", "O", "10.12.12.1", 164),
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
    auto lab = std::make_unique<Ospf_Lab>();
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
                  static_cast<Ospf_Lab&>(lab).reload("R3");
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
    auto lab = std::make_unique<Ospf_Lab>();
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
        shows("R3", "show ip ospf database", "\r\n10.1.1.0        10.23.23.2    "),
        shows("R3", "show ip ospf database", "\r\n172.16.1.0      10.23.23.2    "),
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

std::vector<Row> ospf_rows() {
    return {checked(triangle_row()), checked(triangle_stations_row()), checked(no_network_row()),
            checked(reload_row()), checked(redistribution_row())};
}

class Ospf_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Ospf_Fault_Injection, TheRoutesAreTheProtocolsAfterEveryStep) { run_row(ospf_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Ospf_Fault_Injection, ::testing::Range<std::size_t>(0, ospf_rows().size()));

}  // namespace
}  // namespace fault_injection
