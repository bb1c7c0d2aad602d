// RIP labs with a fault injected: a network that reaches RIP through
// redistribution and is lost at its source, a loopback that is shut and
// opened, and a seeded run of link flaps on a RIP chain (and on an OSPF
// ring) after which every router must have every network again once the
// protocol's timers have run. A router that stops reaching a network it
// advertised says so at once with metric 16; the far router holds it
// possibly down until the flush time, or until the neighbour that gave it
// advertises it again. The rows run like the other fault-injection rows,
// with the same checks after every step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// The router's route to the network is RIP's, through the next hop, at the
// metric, and the table shows it so.
Expectation rip_route(const std::string& host, const std::string& network, const std::string& next_hop,
                      int32_t metric) {
    return [=](Lab& lab) -> std::string {
        const std::string held = holds(host, network, "R", next_hop)(lab);
        if (!held.empty()) return held;
        const Route_Entry* route = table_route(lab, host, network);
        if (route->metric != metric)
            return host + " reaches " + network + " at metric " + std::to_string(route->metric) + ", not " +
                   std::to_string(metric);
        const std::string shown = lab.exec(host, "show ip route");
        const std::string line = network + " [120/" + std::to_string(metric) + "] via " + next_hop;
        if (!has(shown, line) || has(shown, network + " is possibly down")) return host + " does not show " + line + ":" + shown;
        return {};
    };
}

// The router has no usable route to the network: none, or one held
// possibly down.
Expectation unreachable(const std::string& host, const std::string& network) {
    return [=](Lab& lab) -> std::string {
        const Route_Entry* route = table_route(lab, host, network);
        if (route == nullptr || (route->Route_Type == "R" && route->metric >= 16)) return {};
        return host + " reaches " + network + " as " + route->Route_Type + " metric " + std::to_string(route->metric) +
               " via " + route->next_hop;
    };
}

// ---- A redistributed network lost at its source ------------------------------------

Row redistributed_loss_row() {
    const std::vector<Expectation> reached = {rip_route("R1", "192.168.3.0", "10.1.12.2", 2),
                                              station_pings("PC1", "192.168.3.10")};
    return {"RIP: a network redistributed from OSPF lost at R3 and back, shut again and back after the flush",
            [] { return rip_ospf_boundary("192.168.3", true); },
            {{"converged", nullptr, 120, reached},
             // OSPF takes it from R2 at once, and R2's RIP says so at once.
             {"R3 Ethernet0 shut", typing("R3", "ethernet0", "shutdown"), 5,
              {lacks("R2", "192.168.3.0"), possibly_down("R1", "192.168.3.0", "10.1.12.2")}},
             {"held", nullptr, 60, {possibly_down("R1", "192.168.3.0", "10.1.12.2")}},
             // R2's next update brings it back from the neighbour that gave it.
             {"R3 Ethernet0 opened", typing("R3", "ethernet0", "no shutdown"), 40, reached},
             {"and stays", nullptr, 300, reached},
             {"R3 Ethernet0 shut again", typing("R3", "ethernet0", "shutdown"), 5,
              {lacks("R2", "192.168.3.0"), possibly_down("R1", "192.168.3.0", "10.1.12.2")}},
             {"flushed", nullptr, 240, {lacks("R1", "192.168.3.0")}},
             {"R3 Ethernet0 opened after the flush", typing("R3", "ethernet0", "no shutdown"), 40, reached}}};
}

// ---- A shut loopback ---------------------------------------------------------------

// The triangle R1 Ethernet0 - R3 Ethernet0 192.168.13.0/24, R1 S0 - R2 S0
// 192.168.12.0/24, R2 S1 - R3 S1 192.168.23.0/24; R3 Loopback0
// 192.168.3.1/24; PC2 192.168.2.10 on R2 Ethernet0 192.168.2.1/24. RIP on
// every network.
std::unique_ptr<Lab> rip_triangle_with_loopback() {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3");
    lab->add_named_station("PC2", "192.168.2.10", "192.168.2.1");
    lab->cable((*lab)["R1"], "Ethernet0", (*lab)["R3"], "Ethernet0", "Ethernet");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial1", "Serial");
    lab->cable((*lab)["R2"], "Ethernet0", (*lab)["PC2"], "Ethernet0", "Ethernet");
    lab->mark_cabled_ports();
    lab->on_interface("R1", "ethernet0", {"ip address 192.168.13.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R1", "serial0", {"ip address 192.168.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 192.168.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 192.168.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "ethernet0", {"ip address 192.168.2.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet0", {"ip address 192.168.13.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "serial1", {"ip address 192.168.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "loopback0", {"ip address 192.168.3.1 255.255.255.0"});
    lab->type("R1", {"router rip", "network 192.168.12.0", "network 192.168.13.0", "exit"});
    lab->type("R2", {"router rip", "network 192.168.12.0", "network 192.168.23.0", "network 192.168.2.0", "exit"});
    lab->type("R3", {"router rip", "network 192.168.13.0", "network 192.168.23.0", "network 192.168.3.0", "exit"});
    return lab;
}

Row shut_loopback_row() {
    const std::vector<Expectation> reached = {rip_route("R1", "192.168.3.0", "192.168.13.3", 1),
                                              rip_route("R2", "192.168.3.0", "192.168.23.3", 1),
                                              station_pings("PC2", "192.168.3.1")};
    const std::vector<Expectation> lost = {lacks("R3", "192.168.3.0"), unreachable("R1", "192.168.3.0"),
                                           unreachable("R2", "192.168.3.0")};
    return {"RIP: R3's loopback shut, held possibly down and flushed while it stays shut, back when opened",
            rip_triangle_with_loopback,
            {{"converged", nullptr, 150, reached},
             {"R3 Loopback0 shut", typing("R3", "loopback0", "shutdown"), 5,
              {lacks("R3", "192.168.3.0"), possibly_down("R1", "192.168.3.0", "192.168.13.3"),
               possibly_down("R2", "192.168.3.0", "192.168.23.3")}},
             // Updates keep coming while it is shut: none makes it reachable.
             {"30 s on", nullptr, 30, lost},
             {"60 s on", nullptr, 30, lost},
             {"120 s on", nullptr, 60, lost},
             {"flushed", nullptr, 150, {lacks("R1", "192.168.3.0"), lacks("R2", "192.168.3.0")}},
             {"R3 Loopback0 opened", typing("R3", "loopback0", "no shutdown"), 40, reached},
             // Shut and opened within the hold: the same neighbour brings it
             // back with its next update.
             {"R3 Loopback0 shut again", typing("R3", "loopback0", "shutdown"), 5,
              {possibly_down("R1", "192.168.3.0", "192.168.13.3")}},
             {"R3 Loopback0 opened again", typing("R3", "loopback0", "no shutdown"), 40, reached}}};
}

// ---- Link flaps --------------------------------------------------------------------

// R11 (OSPF only) S0 10.11.12.1/24 - R12 S0; R12 Ethernet0 - R13 Ethernet0
// 192.168.12.0/24; then the RIP chain R13 .. R17, Rk S1 - Rk+1 S0 on
// 192.168.k.0/24. Loopbacks (below): R11 twenty in OSPF, Rk three in RIP.
// R12 runs RIP towards R13 and OSPF towards R11 and redistributes both ways.
constexpr int kChainFirst = 12;
constexpr int kChainLast = 17;

// R11's loopbacks 10.0.k.1/24: with them and the chain's own every update
// along the chain holds more routes than one RIP update carries.
constexpr int kOspfLoopbacks = 20;
std::string ospf_loopback(int k) { return "10.0." + std::to_string(k) + ".1"; }

std::string host_of(int k) { return "R" + std::to_string(k); }
std::string chain_link(int k) { return "192.168." + std::to_string(k) + ".0"; }
// Chain router k's loopbacks: n 0 is 192.168.(200+k).1/24, n 1 and 2 are
// 192.168.(100+2k+n-1).1/24.
constexpr int kChainLoopbacks = 3;
std::string chain_loopback(int k, int n = 0) {
    return "192.168." + std::to_string(n == 0 ? 200 + k : 100 + 2 * k + n - 1) + ".0";
}

std::unique_ptr<Lab> rip_chain_beside_ospf() {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R11");
    for (int k = kChainFirst; k <= kChainLast; ++k)
        lab->add_named_router(host_of(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, k == kChainFirst ? "0" : "1");
    lab->cable((*lab)["R11"], "Serial0", (*lab)["R12"], "Serial0", "Serial");
    lab->cable((*lab)["R12"], "Ethernet0", (*lab)["R13"], "Ethernet0", "Ethernet");
    for (int k = kChainFirst + 1; k < kChainLast; ++k)
        lab->cable((*lab)[host_of(k)], "Serial1", (*lab)[host_of(k + 1)], "Serial0", "Serial");
    lab->mark_cabled_ports();
    lab->on_interface("R11", "serial0", {"ip address 10.11.12.1 255.255.255.0", "no shutdown"});
    for (int k = 0; k < kOspfLoopbacks; ++k)
        lab->on_interface("R11", "loopback" + std::to_string(k), {"ip address " + ospf_loopback(k) + " 255.255.255.0"});
    lab->type("R11", {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    lab->on_interface("R12", "serial0", {"ip address 10.11.12.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R12", "ethernet0", {"ip address 192.168.12.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R13", "ethernet0", {"ip address 192.168.12.2 255.255.255.0", "no shutdown"});
    for (int k = kChainFirst; k <= kChainLast; ++k) {
        const std::string host = host_of(k);
        const std::string n = std::to_string(k);
        for (int j = 0; j < kChainLoopbacks; ++j) {
            const std::string network = chain_loopback(k, j);
            lab->on_interface(host, "loopback" + std::to_string(j),
                              {"ip address " + network.substr(0, network.size() - 1) + "1 255.255.255.0"});
            lab->type(host, {"router rip", "network " + network, "exit"});
        }
        if (k > kChainFirst + 1)
            lab->on_interface(host, "serial0", {"ip address 192.168." + std::to_string(k - 1) + ".2 255.255.255.0",
                                                "no shutdown"});
        if (k > kChainFirst && k < kChainLast)
            lab->on_interface(host, "serial1",
                              {"ip address 192.168." + n + ".1 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->type(host, {"router rip"});
        if (k > kChainFirst) lab->type(host, {"network " + chain_link(k - 1)});
        if (k < kChainLast) lab->type(host, {"network " + chain_link(k)});
        lab->type(host, {"exit"});
    }
    lab->type("R12", {"router rip", "redistribute ospf 1 metric 2", "exit", "router ospf 1",
                      "network 10.11.12.0 0.0.0.255 area 0", "redistribute rip subnets", "exit"});
    return lab;
}

Row rip_chain_flaps_row() {
    std::vector<std::string> hosts;
    std::vector<std::string> networks = {"10.11.12.0"};
    for (int k = 0; k < kOspfLoopbacks; ++k) networks.push_back("10.0." + std::to_string(k) + ".0");
    for (int k = kChainFirst; k <= kChainLast; ++k) {
        hosts.push_back(host_of(k));
        for (int n = 0; n < kChainLoopbacks; ++n) networks.push_back(chain_loopback(k, n));
        if (k < kChainLast) networks.push_back(chain_link(k));
    }
    std::vector<Link> links = {{{"R12", "ethernet0"}, {"R13", "ethernet0"}}};
    for (int k = kChainFirst + 1; k < kChainLast; ++k) links.push_back({{host_of(k), "serial1"}, {host_of(k + 1), "serial0"}});
    hosts.push_back("R11");
    const Expectation all = every_network(hosts, networks);
    Row row{"RIP chain beside OSPF: a seeded run of link flaps, then every line open for RIP's timers", rip_chain_beside_ospf,
            {{"converged", nullptr, 210, {all}}}};
    for (Step& step : flaps(links, 20261217, 40)) row.steps.push_back(std::move(step));
    // The flush time of what a router last heard before the repair, then an
    // update per hop.
    row.steps.push_back({"RIP's timers after the last repair", nullptr, 240 + 30 * (kChainLast - kChainFirst + 1), {all}});
    return row;
}

// Five 2501s in a ring, Rk Serial0 - Rk+1 Serial1 on 10.100.k.0/24, each
// with Loopback0 10.0.k.1/24, all in OSPF area 0.
constexpr int kRingSize = 5;

std::unique_ptr<Lab> ospf_ring() {
    auto lab = std::make_unique<Keepalive_Lab>();
    for (int k = 1; k <= kRingSize; ++k) lab->add_named_router(host_of(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    for (int k = 1; k <= kRingSize; ++k)
        lab->cable((*lab)[host_of(k)], "Serial0", (*lab)[host_of(k % kRingSize + 1)], "Serial1", "Serial");
    lab->mark_cabled_ports();
    for (int k = 1; k <= kRingSize; ++k) {
        const std::string n = std::to_string(k);
        const std::string before = std::to_string(k == 1 ? kRingSize : k - 1);
        lab->on_interface(host_of(k), "serial0", {"ip address 10.100." + n + ".1 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->on_interface(host_of(k), "serial1", {"ip address 10.100." + before + ".2 255.255.255.0", "no shutdown"});
        lab->on_interface(host_of(k), "loopback0", {"ip address 10.0." + n + ".1 255.255.255.0"});
        lab->type(host_of(k), {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    return lab;
}

Row ospf_ring_flaps_row() {
    std::vector<std::string> hosts;
    std::vector<std::string> networks;
    std::vector<Link> links;
    for (int k = 1; k <= kRingSize; ++k) {
        hosts.push_back(host_of(k));
        networks.push_back("10.0." + std::to_string(k) + ".0");
        networks.push_back("10.100." + std::to_string(k) + ".0");
        links.push_back({{host_of(k), "serial0"}, {host_of(k % kRingSize + 1), "serial1"}});
    }
    const Expectation all = every_network(hosts, networks);
    Row row{"OSPF ring: a seeded run of link flaps, then every line open for OSPF's timers", ospf_ring,
            {{"converged", nullptr, 60, {all}}}};
    for (Step& step : flaps(links, 1217, 20)) row.steps.push_back(std::move(step));
    // Hellos every 10 seconds, a neighbour dead after 40.
    row.steps.push_back({"OSPF's timers after the last repair", nullptr, 60, {all}});
    return row;
}

std::vector<Row> rip_rows() {
    return {redistributed_loss_row(), shut_loopback_row(), rip_chain_flaps_row(), ospf_ring_flaps_row()};
}

class Rip_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Rip_Fault_Injection, WhatRipLosesItPoisonsAndWhatComesBackItRelearns) { run_row(rip_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Rip_Fault_Injection, ::testing::Range<std::size_t>(0, rip_rows().size()));

}  // namespace
}  // namespace fault_injection
