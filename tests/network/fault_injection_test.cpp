// Routed labs with a fault injected: each row converges a small lab, shuts a
// link or cuts a router off, and opens it again. Routes leave or are
// replaced, pings fail and come back, and no router ever holds a route
// through one of its own addresses.

#include "tests/network/fault_injection.h"

#include "platform/test_support.h"

namespace fault_injection {
namespace {

std::string host(int k) { return "R" + std::to_string(k); }
std::string loopback_network(int k) { return "10.0." + std::to_string(k) + ".0"; }
std::string loopback_address(int k) { return "10.0." + std::to_string(k) + ".1"; }
// The link between routers a and a + 1: 10.<a><a+1>.0.0/24, each end's own
// number as the last byte.
std::string link_network(int a) { return "10." + std::to_string(a * 10 + a + 1) + ".0.0"; }
std::string link_address(int a, int end) { return "10." + std::to_string(a * 10 + a + 1) + ".0." + std::to_string(end); }
// R1 reaches R2 by Serial0; every other router's left link is Serial0 and
// its right link Serial1.
std::string right_serial(int k) { return k == 1 ? "serial0" : "serial1"; }

// Five (or fewer) 2501s in a serial chain, each with Loopback0 10.0.k.1/24;
// the left end of each link is the DCE. The protocol is typed afterwards.
std::unique_ptr<Lab> serial_chain(int routers) {
    auto lab = std::make_unique<Lab>();
    for (int k = 1; k <= routers; ++k)
        lab->add_named_router(host(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}},
                              k == routers ? "" : (k == 1 ? "0" : "1"));
    for (int k = 1; k < routers; ++k)
        lab->cable((*lab)[host(k)], k == 1 ? "Serial0" : "Serial1", (*lab)[host(k + 1)], "Serial0", "Serial");
    for (int k = 1; k <= routers; ++k) {
        if (k > 1) lab->on_interface(host(k), "serial0", {"ip address " + link_address(k - 1, k) + " 255.255.255.0", "no shutdown"});
        if (k < routers)
            lab->on_interface(host(k), right_serial(k),
                              {"ip address " + link_address(k, k) + " 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->on_interface(host(k), "loopback0", {"ip address " + loopback_address(k) + " 255.255.255.0"});
    }
    return lab;
}

// A chain whose routers all type the same routing lines.
std::function<std::unique_ptr<Lab>()> chain_running(int routers, const std::vector<std::string>& lines) {
    return [=] {
        auto lab = serial_chain(routers);
        for (int k = 1; k <= routers; ++k)
            for (const std::string& line : lines) lab->type(host(k), {line});
        return lab;
    };
}

std::unique_ptr<Lab> isis_chain() {
    auto lab = serial_chain(3);
    for (int k = 1; k <= 3; ++k) {
        lab->type(host(k), {"router isis", "net 49.0001.0000.0000.000" + std::to_string(k) + ".00", "exit"});
        if (k > 1) lab->on_interface(host(k), "serial0", {"ip router isis"});
        if (k < 3) lab->on_interface(host(k), right_serial(k), {"ip router isis"});
        lab->on_interface(host(k), "loopback0", {"ip router isis"});
    }
    return lab;
}

// R1 and R2's Serial0 in area 1; R2 Serial1, R3 and R4 Serial0 in area 0;
// R4 Serial1 and R5 in area 2. Each loopback is in its router's first area
// (R2's in area 1, R4's in area 0). With stub, area 2 is a totally stubby
// area: no-summary on the border router R4, stub on R5.
std::unique_ptr<Lab> ospf_three_areas(bool stub = false) {
    auto lab = serial_chain(5);
    const auto statement = [](const std::string& address, const char* area) {
        return "network " + address + " 0.0.0.0 area " + area;
    };
    lab->type("R1", {"router ospf 1", statement(link_address(1, 1), "1"), statement(loopback_address(1), "1"), "exit"});
    lab->type("R2", {"router ospf 1", statement(link_address(1, 2), "1"), statement(link_address(2, 2), "0"),
                     statement(loopback_address(2), "1"), "exit"});
    lab->type("R3", {"router ospf 1", statement(link_address(2, 3), "0"), statement(link_address(3, 3), "0"),
                     statement(loopback_address(3), "0"), "exit"});
    lab->type("R4", {"router ospf 1", statement(link_address(3, 4), "0"), statement(link_address(4, 4), "2"),
                     statement(loopback_address(4), "0"), "exit"});
    lab->type("R5", {"router ospf 1", statement(link_address(4, 5), "2"), statement(loopback_address(5), "2"), "exit"});
    if (stub) {
        lab->type("R4", {"router ospf 1", "area 2 stub no-summary", "exit"});
        lab->type("R5", {"router ospf 1", "area 2 stub", "exit"});
    }
    return lab;
}

// Four 2501s on one 2950 (Ethernet0 to FastEthernet0/k), 10.1.1.k/24, each
// with Loopback0 10.0.k.1/24, all in area 0.
std::unique_ptr<Lab> ospf_on_a_switch() {
    auto lab = std::make_unique<Lab>();
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    for (int k = 1; k <= 4; ++k) {
        frmDocument& router = lab->add_named_router(host(k));
        lab->cable(router, "Ethernet0", sw, "FastEthernet0/" + std::to_string(k), "Ethernet");
    }
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->mark_cabled_ports();
    lab->panel.Start_Keepalive_Timer();
    for (int k = 1; k <= 4; ++k) {
        lab->on_interface(host(k), "ethernet0", {"ip address 10.1.1." + std::to_string(k) + " 255.255.255.0", "no shutdown"});
        lab->on_interface(host(k), "loopback0", {"ip address " + loopback_address(k) + " 255.255.255.0"});
        lab->type(host(k), {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    return lab;
}

// Every router of a chain holds every network of the chain.
std::vector<Expectation> whole_chain(int routers) {
    std::vector<Expectation> all;
    for (int k = 1; k <= routers; ++k) {
        for (int n = 1; n <= routers; ++n) {
            all.push_back(holds(host(k), loopback_network(n)));
            if (n < routers) all.push_back(holds(host(k), link_network(n)));
        }
    }
    return all;
}

// A three-router chain whose right link is shut at R2 and opened again.
std::vector<Step> chain_cut_and_mended(const std::string& code, int converge, int withdraw, int relearn) {
    return {
        {"converged", nullptr, converge,
         {holds("R1", loopback_network(3), code, link_address(1, 2)), holds("R3", loopback_network(1), code, link_address(2, 2)),
          pings("R1", loopback_address(3))}},
        {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), withdraw,
         {lacks("R1", loopback_network(3)), lacks("R2", loopback_network(3)), lacks("R3", loopback_network(1)),
          holds("R1", link_network(1)), pings("R1", loopback_address(3), false)}},
        {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), relearn,
         {holds("R1", loopback_network(3), code, link_address(1, 2)), pings("R1", loopback_address(3))}},
    };
}

std::vector<Row> routed_rows() {
    std::vector<Row> rows;
    rows.push_back({"RIP chain", chain_running(3, {"router rip", "network 10.0.0.0", "exit"}), chain_cut_and_mended("R", 120, 400, 120)});
    rows.push_back({"EIGRP chain", chain_running(3, {"router eigrp 10", "network 10.0.0.0", "exit"}), chain_cut_and_mended("D", 60, 400, 60)});
    rows.push_back({"IS-IS chain", isis_chain, chain_cut_and_mended("i L2", 120, 400, 120)});

    Step ospf_converged{"converged", nullptr, 90, whole_chain(5)};
    ospf_converged.expect.push_back(holds("R2", loopback_network(3), "O", link_address(2, 3)));
    ospf_converged.expect.push_back(holds("R4", loopback_network(5), "O", link_address(4, 5)));
    ospf_converged.expect.push_back(holds("R1", loopback_network(5), "O IA", link_address(1, 2)));
    ospf_converged.expect.push_back(pings("R1", loopback_address(5)));
    ospf_converged.expect.push_back(pings("R5", loopback_address(1)));
    rows.push_back({"OSPF three areas, the backbone cut at R3",
                    [] { return ospf_three_areas(); },
                    {ospf_converged,
                     {"R3 Serial1 shut", typing("R3", "serial1", "shutdown"), 50,
                      {lacks("R3", loopback_network(4)), lacks("R3", loopback_network(5)), lacks("R3", link_network(4)),
                       lacks("R4", loopback_network(3)), lacks("R4", loopback_network(1)),
                       holds("R3", loopback_network(1), "O IA", link_address(2, 2)),
                       // Further away too: the routers past the cut drop what they reached through it.
                       lacks("R2", loopback_network(5)), lacks("R1", loopback_network(5)), lacks("R1", link_network(4)),
                       lacks("R5", loopback_network(1)), lacks("R5", loopback_network(3)),
                       // The shut link itself is gone on both sides.
                       lacks("R2", link_network(3)), lacks("R1", link_network(3)), lacks("R5", link_network(3)),
                       holds("R1", loopback_network(3), "O IA", link_address(1, 2)),
                       holds("R5", loopback_network(4), "O IA", link_address(4, 4)),
                       pings("R1", loopback_address(5), false)}},
                     {"R3 Serial1 opened", typing("R3", "serial1", "no shutdown"), 60, ospf_converged.expect}}});

    rows.push_back({"OSPF one area, the chain cut in the middle",
                    chain_running(4, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"}),
                    {{"converged", nullptr, 60, whole_chain(4)},
                     {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 50,
                      {lacks("R1", loopback_network(3)), lacks("R1", loopback_network(4)), lacks("R1", link_network(3)),
                       lacks("R1", link_network(2)), lacks("R4", link_network(2)),
                       lacks("R4", loopback_network(1)), lacks("R4", loopback_network(2)),
                       holds("R1", loopback_network(2), "O", link_address(1, 2)),
                       holds("R4", loopback_network(3), "O", link_address(3, 3))}},
                     // R4 sends nothing new: its entries come back through R3 and R2.
                     {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 60, whole_chain(4)}}});

    rows.push_back({"OSPF four routers on a 2950, R1 cut off", ospf_on_a_switch,
                    {{"converged", nullptr, 60,
                      {holds("R2", loopback_network(1), "O", "10.1.1.1"), holds("R4", loopback_network(3), "O", "10.1.1.3"),
                       pings("R2", loopback_address(1))}},
                     {"R1 Ethernet0 shut", typing("R1", "ethernet0", "shutdown"), 50,
                      {lacks("R2", loopback_network(1)), lacks("R3", loopback_network(1)), lacks("R4", loopback_network(1)),
                       holds("R2", loopback_network(3), "O", "10.1.1.3")}},
                     {"R1 Ethernet0 opened", typing("R1", "ethernet0", "no shutdown"), 60,
                      {holds("R2", loopback_network(1), "O", "10.1.1.1"), holds("R1", loopback_network(4), "O", "10.1.1.4"),
                       pings("R2", loopback_address(1))}}}});

    rows.push_back({"OSPF totally stubby area 2, its border router cut off",
                    [] { return ospf_three_areas(true); },
                    {{"converged", nullptr, 90,
                      {holds("R5", "0.0.0.0", "O IA", link_address(4, 4)), lacks("R5", loopback_network(1)),
                       lacks("R5", link_network(1)), holds("R1", loopback_network(5), "O IA"),
                       pings("R5", loopback_address(1)), pings("R1", loopback_address(5))}},
                     {"R4 Serial1 shut", typing("R4", "serial1", "shutdown"), 50,
                      {lacks("R5", "0.0.0.0"), lacks("R4", loopback_network(5)), pings("R5", loopback_address(1), false)}},
                     {"R4 Serial1 opened", typing("R4", "serial1", "no shutdown"), 60,
                      {holds("R5", "0.0.0.0", "O IA", link_address(4, 4)), pings("R5", loopback_address(1))}}}});
    return rows;
}

class Routed_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Routed_Fault_Injection, RoutesLeaveAndComeBackAndNoneRunsThroughAnOwnAddress) {
    run_row(routed_rows().at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Routed_Fault_Injection, ::testing::Range<std::size_t>(0, routed_rows().size()));

}  // namespace
}  // namespace fault_injection
