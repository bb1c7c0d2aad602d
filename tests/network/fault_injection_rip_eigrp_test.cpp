// RIP and EIGRP labs of the classic course with a fault injected: RIP over a
// frame-relay hub on one multipoint interface (split horizon is off there,
// so each spoke learns the other's LAN through the hub), EIGRP carrying
// what a boundary router redistributes from RIP as external routes
// (distance 170, so the boundary keeps its RIP route over a copy that came
// back round the EIGRP ring) while a seeded run of link flaps goes on, and
// a default route that RIP originates whatever its own table holds. The
// rows run like the other fault-injection rows, with the same checks after
// every step; the waits stay close to the protocols' timers (RIP updates
// every 30 seconds and flushes after 240, EIGRP updates every 10).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// ---- Checks of this file -------------------------------------------------------------

// The router's route to the network is of the code and distance, through
// the next hop, and reachable (not held possibly down).
Expectation route_of(const std::string& host, const std::string& network, const std::string& code,
                     int16_t distance, const std::string& next_hop = "") {
    return [=](Lab& lab) -> std::string {
        const std::string held = holds(host, network, code, next_hop)(lab);
        if (!held.empty()) return held;
        const Route_Entry* route = table_route(lab, host, network);
        if (route->Admin_Dist != distance)
            return host + " holds " + network + " at distance " + std::to_string(route->Admin_Dist) + ", not " +
                   std::to_string(distance);
        if (code == "R" && route->metric >= 16) return host + " holds " + network + " possibly down";
        return {};
    };
}

// ---- RIP over a frame-relay hub ------------------------------------------------------

std::unique_ptr<Lab> rip_frame_relay_hub() {
    std::unique_ptr<Lab> lab = frame_relay_hub();
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->type("R" + n, {"router rip", "network 10.0.0.0", "network 192.168." + n + ".0", "exit"});
    }
    return lab;
}

Row rip_frame_relay_hub_row() {
    // Each spoke reaches the other's LAN through the hub, two hops away.
    const std::vector<Expectation> reached = {
        route_of("R2", "192.168.3.0", "R", 120, "10.1.123.1"), route_of("R3", "192.168.2.0", "R", 120, "10.1.123.1"),
        route_of("R2", "192.168.1.0", "R", 120, "10.1.123.1"), route_of("R1", "192.168.3.0", "R", 120, "10.1.123.3"),
        shows("R2", "show ip route", "R    192.168.3.0 [120/2] via 10.1.123.1, "),
        shows("R3", "show ip route", "R    192.168.2.0 [120/2] via 10.1.123.1, "),
        station_pings("PC2", "192.168.3.10"), station_pings("PC3", "192.168.2.10"),
        station_pings("PC2", "192.168.1.10")};
    std::vector<Expectation> converged = reached;
    // Off on the hub's (and the spokes') frame-relay interface, on elsewhere.
    converged.push_back(shows("R1", "show ip interface serial0", "  Split horizon Is Disabled\r\n"));
    converged.push_back(shows("R2", "show ip interface serial0", "  Split horizon Is Disabled\r\n"));
    converged.push_back(shows("R1", "show ip interface ethernet0", "  Split horizon Is Enabled\r\n"));
    return {"RIP over a frame-relay multipoint hub: each spoke learns the other's LAN through the hub; a LAN lost "
            "and back",
            rip_frame_relay_hub,
            {{"converged", nullptr, 90, converged},
             // R3 says so at once, and the hub passes it on over the
             // interface it learnt it on.
             {"R3 Ethernet0 shut", typing("R3", "ethernet0", "shutdown"), 5,
              {possibly_down("R1", "192.168.3.0", "10.1.123.3"), possibly_down("R2", "192.168.3.0", "10.1.123.1"),
               station_pings("PC2", "192.168.3.10", false)}},
             {"R3 Ethernet0 opened", typing("R3", "ethernet0", "no shutdown"), 60, reached},
             // A point-to-point sub-interface keeps split horizon.
             {"R1 Serial0.9 point-to-point", [](Lab& lab) {
                  lab.type("R1", {"interface serial0.9 point-to-point", "ip address 172.31.9.1 255.255.255.0", "exit"});
              },
              0, {shows("R1", "show ip interface serial0.9", "  Split horizon Is Enabled\r\n")}}}};
}

// ---- RIP and EIGRP redistributed into each other --------------------------------------

// The EIGRP triangle R1 R2 R3 (10.12.12.0, 10.23.23.0, 10.31.31.0 /24,
// router k at .k) with loopbacks 10.k.k.k/24 on R2 and R3; R1 Ethernet0
// 172.16.14.1/24 - R4 Ethernet0 .4; R4 Serial0 172.16.45.4/24 - R5 Serial0
// .5; loopbacks 172.16.4.1 and 172.16.5.1 /24 on R4 and R5, in RIP. R1 is
// the one boundary: it redistributes RIP into EIGRP and EIGRP into RIP.
std::unique_ptr<Lab> rip_eigrp_boundary() {
    auto lab = std::make_unique<Keepalive_Lab>();
    add_serial_triangle(*lab);
    lab->add_named_router("R4", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R5");
    lab->cable((*lab)["R1"], "Ethernet0", (*lab)["R4"], "Ethernet0", "Ethernet");
    lab->cable((*lab)["R4"], "Serial0", (*lab)["R5"], "Serial0", "Serial");
    lab->mark_cabled_ports();
    address_serial_triangle(*lab);
    for (int k = 2; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
    }
    lab->on_interface("R1", "ethernet0", {"ip address 172.16.14.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R4", "ethernet0", {"ip address 172.16.14.4 255.255.255.0", "no shutdown"});
    lab->on_interface("R4", "serial0", {"ip address 172.16.45.4 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R5", "serial0", {"ip address 172.16.45.5 255.255.255.0", "no shutdown"});
    lab->on_interface("R4", "loopback0", {"ip address 172.16.4.1 255.255.255.0"});
    lab->on_interface("R5", "loopback0", {"ip address 172.16.5.1 255.255.255.0"});
    for (const char* host : {"R2", "R3"}) lab->type(host, {"router eigrp 100", "network 10.0.0.0", "exit"});
    for (const char* host : {"R4", "R5"}) lab->type(host, {"router rip", "network 172.16.0.0", "exit"});
    lab->type("R1", {"router eigrp 100", "network 10.0.0.0", "redistribute rip",
                     "default-metric 1544 2000 255 1 1500", "exit",
                     "router rip", "network 172.16.0.0", "redistribute eigrp 100 metric 2", "exit"});
    return lab;
}

const std::vector<std::string> kRipNetworks = {"172.16.14.0", "172.16.45.0", "172.16.4.0", "172.16.5.0"};
const std::vector<std::string> kEigrpNetworks = {"10.12.12.0", "10.23.23.0", "10.31.31.0", "10.2.2.0", "10.3.3.0"};

// Every router reaches every network, and a far router's loopback answers
// across the boundary both ways.
std::vector<Expectation> all_reached() {
    std::vector<std::string> networks = kRipNetworks;
    networks.insert(networks.end(), kEigrpNetworks.begin(), kEigrpNetworks.end());
    return {every_network({"R1", "R2", "R3", "R4", "R5"}, networks), pings("R5", "10.3.3.3"), pings("R5", "10.2.2.2"),
            pings("R2", "172.16.5.1"), pings("R3", "172.16.4.1")};
}

// What EIGRP carries from RIP is external on every EIGRP router, and the
// boundary keeps its RIP routes.
std::vector<Expectation> externals() {
    std::vector<Expectation> out;
    for (const std::string network : {"172.16.4.0", "172.16.5.0", "172.16.45.0"}) {
        out.push_back(route_of("R1", network, "R", 120, network == "172.16.45.0" ? "172.16.14.4" : ""));
        out.push_back(route_of("R2", network, "D EX", 170));
        out.push_back(route_of("R3", network, "D EX", 170));
    }
    out.push_back(route_of("R2", "172.16.14.0", "D EX", 170, "10.12.12.1"));
    out.push_back(route_of("R2", "10.3.3.0", "D", 90, "10.23.23.3"));
    out.push_back(route_of("R4", "10.2.2.0", "R", 120, "172.16.14.1"));
    out.push_back(shows("R2", "show ip route", "D EX    172.16.5.0 [170/"));
    out.push_back(shows("R2", "show ip route", "D       10.3.3.0 [90/"));
    return out;
}

// R5's networks are gone from the EIGRP routers; the boundary holds them
// possibly down from RIP and sends nothing for them into the ring.
std::vector<Expectation> lost_behind_r4() {
    std::vector<Expectation> out;
    for (const char* network : {"172.16.5.0", "172.16.45.0"}) {
        out.push_back(lacks("R2", network));
        out.push_back(lacks("R3", network));
    }
    out.push_back(possibly_down("R1", "172.16.5.0", "172.16.14.4"));
    out.push_back(pings("R2", "172.16.4.1"));
    out.push_back(pings("R2", "172.16.5.1", false));
    return out;
}

Row rip_eigrp_externals_row() {
    Row row{"RIP and EIGRP redistributed into each other at one boundary: externals at 170, a seeded run of link "
            "flaps, then every network from everywhere",
            rip_eigrp_boundary,
            {{"converged", nullptr, 120, externals()},
             {"reached", nullptr, 0, all_reached()},
             // RIP loses R5's networks; the boundary says so in EIGRP at its
             // next look, and no copy goes on round the ring or back into
             // the boundary's table.
             {"R4 Serial0 shut", typing("R4", "serial0", "shutdown"), 15, lost_behind_r4()},
             {"outage", nullptr, 60, lost_behind_r4()},
             {"R4 Serial0 opened", typing("R4", "serial0", "no shutdown"), 60, all_reached()}}};
    const std::vector<Link> links = {{{"R1", "ethernet0"}, {"R4", "ethernet0"}},
                                     {{"R4", "serial0"}, {"R5", "serial0"}},
                                     {{"R1", "serial0"}, {"R2", "serial0"}},
                                     {{"R2", "serial1"}, {"R3", "serial0"}},
                                     {{"R3", "serial1"}, {"R1", "serial1"}}};
    for (Step& step : flaps(links, 83, 40)) row.steps.push_back(std::move(step));
    // The flush time of what a RIP router last heard before the repair, then
    // an update per RIP hop.
    std::vector<Expectation> settled = all_reached();
    for (Expectation& check : externals()) settled.push_back(std::move(check));
    row.steps.push_back({"the protocols' timers after the last repair", nullptr, 240 + 2 * 30, settled});
    return row;
}

// ---- RIP's own default ---------------------------------------------------------------

// R1 S0 10.1.12.1/24 - R2 S0 .2 in RIP; R1 S1 200.1.1.1/24 - ISP S0 .2,
// outside RIP; the ISP's loopback 8.8.8.8/24 and its route back to
// 10.0.0.0/8; R1's static default through the ISP and "default-information
// originate" under "router rip".
std::unique_ptr<Lab> rip_default_to_isp() {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2");
    lab->add_named_router("ISP");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Serial1", (*lab)["ISP"], "Serial0", "Serial");
    lab->mark_cabled_ports();
    lab->on_interface("R1", "serial0", {"ip address 10.1.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "serial1", {"ip address 200.1.1.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.1.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "loopback0", {"ip address 10.2.2.2 255.255.255.0"});
    lab->on_interface("ISP", "serial0", {"ip address 200.1.1.2 255.255.255.0", "no shutdown"});
    lab->on_interface("ISP", "loopback0", {"ip address 8.8.8.8 255.255.255.0"});
    lab->type("ISP", {"ip route 10.0.0.0 255.0.0.0 200.1.1.1"});
    lab->type("R1", {"ip route 0.0.0.0 0.0.0.0 200.1.1.2", "router rip", "network 10.0.0.0",
                     "default-information originate", "exit"});
    lab->type("R2", {"router rip", "network 10.0.0.0", "exit"});
    return lab;
}

Row rip_default_row() {
    // R2 keeps the default R1 sends, valid, whatever R1's own table holds.
    const std::vector<Expectation> kept = {route_of("R2", "0.0.0.0", "R", 120, "10.1.12.1"),
                                           shows("R2", "show ip route", "0.0.0.0 is possibly down", false),
                                           shows("R2", "show ip route", "Gateway of last resort is 10.1.12.1")};
    std::vector<Expectation> reached = kept;
    reached.push_back(pings("R2", "8.8.8.8"));
    std::vector<Expectation> cut = kept;
    cut.push_back(pings("R2", "8.8.8.8", false));
    return {"RIP's unconditional default: kept by the neighbour through the ISP link's loss and the static default's "
            "removal, poisoned when no longer originated",
            rip_default_to_isp,
            {{"converged", nullptr, 70, reached},
             {"R1 Serial1 shut", typing("R1", "serial1", "shutdown"), 5, cut},
             {"30 s on", nullptr, 30, cut},
             {"60 s on", nullptr, 30, cut},
             {"R1 Serial1 opened", typing("R1", "serial1", "no shutdown"), 30, reached},
             {"R1 static default removed",
              [](Lab& lab) { lab.type("R1", {"no ip route 0.0.0.0 0.0.0.0 200.1.1.2"}); }, 5, cut},
             {"60 s without it", nullptr, 60, cut},
             {"R1 static default back", [](Lab& lab) { lab.type("R1", {"ip route 0.0.0.0 0.0.0.0 200.1.1.2"}); }, 10,
              reached},
             // What RIP no longer originates is lost, and said so at once.
             {"R1 no default-information originate",
              [](Lab& lab) { lab.type("R1", {"router rip", "no default-information originate", "exit"}); }, 5,
              {possibly_down("R2", "0.0.0.0", "10.1.12.1")}}}};
}

std::vector<Row> rip_eigrp_rows() { return {rip_frame_relay_hub_row(), rip_eigrp_externals_row(), rip_default_row()}; }

class Rip_Eigrp_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Rip_Eigrp_Fault_Injection, ClassicLabsAnswerAsTheRealNetworkDoes) { run_row(rip_eigrp_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Rip_Eigrp_Fault_Injection, ::testing::Range<std::size_t>(0, rip_eigrp_rows().size()));

}  // namespace
}  // namespace fault_injection
