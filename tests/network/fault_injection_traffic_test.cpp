// Routing under traffic: three 2501s, M1 S0 (DCE) - M2 S1 on a serial line,
// M2 E0 and M3 E0 on one 2950, M3's loopback. M1 pings M3's loopback again
// and again for minutes while M2's neighbour table is read between the
// pings: under every protocol the neighbour across the Ethernet stays, and
// every ping is answered.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

enum class Protocol { Rip, Igrp, Eigrp, Ospf, Isis };

std::unique_ptr<Lab> serial_then_ethernet(Protocol protocol) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    l.add_named_router("M1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    l.add_named_router("M2");
    l.add_named_router("M3");
    l.add_named_switch("SW1");
    l.cable(l["M1"], "Serial0", l["M2"], "Serial1", "Serial");
    l.cable(l["M2"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["M3"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("M1", "serial0", {"ip address 10.1.0.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.on_interface("M2", "serial1", {"ip address 10.1.0.2 255.255.255.0", "no shutdown"});
    l.on_interface("M2", "ethernet0", {"ip address 10.2.0.2 255.255.255.0", "no shutdown"});
    l.on_interface("M3", "ethernet0", {"ip address 10.2.0.3 255.255.255.0", "no shutdown"});
    l.on_interface("M3", "loopback0", {"ip address 10.3.3.3 255.255.255.0"});
    const struct {
        const char* host;
        std::vector<std::string> ports;
    } routers[] = {{"M1", {"serial0"}}, {"M2", {"serial1", "ethernet0"}}, {"M3", {"ethernet0", "loopback0"}}};
    int n = 0;
    for (const auto& router : routers) {
        ++n;
        switch (protocol) {
        case Protocol::Rip: l.type(router.host, {"router rip", "network 10.0.0.0", "exit"}); break;
        case Protocol::Igrp: l.type(router.host, {"router igrp 100", "network 10.0.0.0", "exit"}); break;
        case Protocol::Eigrp: l.type(router.host, {"router eigrp 100", "network 10.0.0.0", "exit"}); break;
        case Protocol::Ospf:
            l.type(router.host, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
            break;
        case Protocol::Isis:
            for (const std::string& port : router.ports) l.on_interface(router.host, port, {"ip router isis"});
            l.type(router.host, {"router isis", "net 49.0001.0000.0000.000" + std::to_string(n) + ".00", "exit"});
            break;
        }
    }
    return lab;
}

struct Traffic_Case {
    Protocol protocol;
    std::string name;
    std::string code;       // of M1's route to the loopback
    std::string neighbour;  // what M2's neighbour display shows of M3; empty: no such display
    std::string display;
    int converge;
};

// The second at which M2 first heard M3 (10.2.0.3) as it holds it now; -1
// when it does not hold it or keeps no such time. A neighbour lost and heard
// again between two looks comes back with a later one.
int up_since(const Traffic_Case& c, const Device_Record& m2) {
    const Routing_Record& r = m2.Routing;
    if (c.protocol == Protocol::Eigrp) {
        for (int k = 1; k <= std::min<int>(r.Eigrp_Neighbor_Count, Routing_Record::kMaxEigrpNeighbors); ++k)
            if (r.Eigrp_Neighbors[k].Address == "10.2.0.3") return r.Eigrp_Neighbors[k].Up_Since;
    } else if (c.protocol == Protocol::Isis) {
        for (int k = 1; k <= std::min<int>(r.Isis_Neighbor_Count, Routing_Record::kMaxIsisNeighbors); ++k)
            if (r.Isis_Neighbors[k].Address == "10.2.0.3") return r.Isis_Neighbors[k].Up_Since;
    }
    return -1;
}

// For the seconds given, M1 pings the address and M2's display is read
// between two pings (about every 1.5 s): every ping answered, the neighbour
// shown and the route held every time.
Expectation pings_keep_neighbour(const Traffic_Case& c, const std::string& address, int seconds) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        int pinged = 0, failed = 0, lost = 0;
        const int since = up_since(c, lab["M2"].Record);
        // What went wrong, with the second it was seen; the first few only.
        const auto note = [&](const std::string& what) {
            if (found.size() < 2000) found += "\n" + std::to_string(lab.timers.now_ms() / 1000) + " s: " + what;
        };
        const int64_t end = lab.timers.now_ms() + int64_t{seconds} * 1000;
        while (lab.timers.now_ms() < end) {
            const std::string shown = lab.exec("M1", "ping " + address);
            ++pinged;
            if (!has(shown, "Success rate is 100 percent")) {
                ++failed;
                note(shown);
            }
            lab.timers.advance(500);
            if (!c.display.empty() && !has(lab.exec("M2", c.display), c.neighbour)) {
                ++lost;
                note("M2 lost " + c.neighbour);
            }
            if (up_since(c, lab["M2"].Record) != since) {
                ++lost;
                note("M2 heard M3 afresh");
            }
            const std::string route = holds("M1", "10.3.3.0", c.code)(lab);
            if (!route.empty()) note(route);
        }
        if (failed == 0 && lost == 0 && found.empty()) return {};
        return std::to_string(failed) + " of " + std::to_string(pinged) + " pings failed, neighbour missing " +
               std::to_string(lost) + " times:" + found;
    };
}

Row traffic_row(const Traffic_Case& c) {
    return {c.name + " across an Ethernet with pings crossing it for minutes: the neighbour stays, every ping answered",
            [protocol = c.protocol] { return serial_then_ethernet(protocol); },
            {{"converged", nullptr, c.converge, {holds("M1", "10.3.3.0", c.code), pings("M1", "10.3.3.3")}},
             {"pings for four minutes", nullptr, 0, {pings_keep_neighbour(c, "10.3.3.3", 240)}}}};
}

TEST(FaultInjectionTraffic, PingsAcrossAnEthernetKeepTheNeighbour) {
    const Traffic_Case cases[] = {
        {Protocol::Eigrp, "EIGRP", "D", "10.2.0.3", "show ip eigrp neighbors", 45},
        {Protocol::Ospf, "OSPF", "O", "FULL", "show ip ospf neighbor", 90},
        {Protocol::Rip, "RIP", "R", "", "", 100},
        {Protocol::Igrp, "IGRP", "I", "", "", 100},
        {Protocol::Isis, "IS-IS", "i L2", "M3", "show clns neighbors", 130},
    };
    for (const Traffic_Case& c : cases) run_row(traffic_row(c));
}

}  // namespace
}  // namespace fault_injection
