// Labs where a router has more networks to advertise than one routing update
// holds (thirty routes): R0 - R1 - R2 in a serial chain, R0 with 18
// loopbacks and R1 with 17, so that R1 tells R2 of 36 networks. R2 must
// hold every loopback network once the protocol's updates have run, and
// again after R1's first loopback is shut and opened, which puts its network
// back at the end of R1's routing table. IGRP and IS-IS update every 30
// seconds, EIGRP every 10.

#include <memory>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

// Loopbacks 1..kOnR0 on R0, the rest up to kLoopbacks on R1.
constexpr int kLoopbacks = 35;
constexpr int kOnR0 = 18;

struct Update_Size_Case {
    const char* name;
    const char* learnt;                  // R2's code for R1's loopbacks
    std::vector<std::string> process;    // typed at each router
    bool per_interface;                  // "ip router isis" on each interface
    int converge;                        // simulated seconds
    int repair;
};

std::string loopback_network(int k) { return "10.100." + std::to_string(k) + ".0"; }

// R0 S0 - R1 S1 (10.1.1.0/24) and R1 S0 - R2 S0 (10.12.12.0/24), the
// DCE at R0 and R1; loopbacks 10.100.k.1/24 on R0 and R1, and 10.2.2.2/24
// on R2.
std::unique_ptr<Lab> many_loopbacks(const Update_Size_Case& c) {
    auto lab = std::make_unique<Keepalive_Lab>();
    for (const char* host : {"R0", "R1", "R2"})
        lab->add_named_router(host, "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, host == std::string("R2") ? "1" : "0");
    lab->cable((*lab)["R0"], "Serial0", (*lab)["R1"], "Serial1", "Serial");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->mark_cabled_ports();
    const struct {
        const char* host;
        const char* port;
        const char* address;
        bool clocked;
    } links[] = {{"R0", "serial0", "10.1.1.1", true},
                 {"R1", "serial1", "10.1.1.2", false},
                 {"R1", "serial0", "10.12.12.1", true},
                 {"R2", "serial0", "10.12.12.2", false}};
    for (const auto& link : links) {
        lab->on_interface(link.host, link.port, {"ip address " + std::string(link.address) + " 255.255.255.0", "no shutdown"});
        if (link.clocked) lab->on_interface(link.host, link.port, {"clock rate 64000"});
        if (c.per_interface) lab->on_interface(link.host, link.port, {"ip router isis"});
    }
    lab->on_interface("R2", "loopback0", {"ip address 10.2.2.2 255.255.255.0"});
    if (c.per_interface) lab->on_interface("R2", "loopback0", {"ip router isis"});
    for (int k = 1; k <= kLoopbacks; ++k) {
        const std::string host = k <= kOnR0 ? "R0" : "R1";
        const std::string port = "loopback" + std::to_string(k);
        lab->on_interface(host, port, {"ip address 10.100." + std::to_string(k) + ".1 255.255.255.0"});
        if (c.per_interface) lab->on_interface(host, port, {"ip router isis"});
    }
    int n = 0;
    for (const char* host : {"R0", "R1", "R2"}) {
        // The IS-IS NET names each router.
        for (std::string line : c.process) {
            if (line.rfind("net ", 0) == 0) line += std::to_string(++n) + ".00";
            lab->type(host, {line});
        }
    }
    return lab;
}

// R2 holds every loopback network of R1 by the protocol.
Expectation holds_every_loopback(const std::string& code) {
    return [=](Lab& lab) -> std::string {
        std::string missing;
        for (int k = 1; k <= kLoopbacks; ++k) {
            const std::string failure = holds("R2", loopback_network(k), code, "10.12.12.1")(lab);
            if (!failure.empty()) missing += "\n" + failure;
        }
        return missing;
    };
}

Row update_size_row(const Update_Size_Case& c) {
    const std::vector<Expectation> every = {holds_every_loopback(c.learnt), holds("R0", "10.2.2.0", c.learnt)};
    return {std::string(c.name) + ": 36 networks from R1, R2 holds every one, also after one is re-added",
            [c] { return many_loopbacks(c); },
            {{"converged", nullptr, c.converge, every},
             {"R1 Loopback19 shut", [](Lab& lab) { lab.on_interface("R1", "loopback19", {"shutdown"}); }, c.repair, {}},
             {"R1 Loopback19 opened", [](Lab& lab) { lab.on_interface("R1", "loopback19", {"no shutdown"}); }, c.repair,
              every}}};
}

TEST(FaultInjectionUpdateSize, EveryNetworkPastOneUpdate) {
    const Update_Size_Case cases[] = {
        {"IGRP", "I", {"router igrp 100", "network 10.0.0.0", "exit"}, false, 100, 70},
        {"EIGRP", "D", {"router eigrp 100", "network 10.0.0.0", "exit"}, false, 40, 30},
        {"IS-IS", "i L2", {"router isis", "net 49.0001.0000.0000.000", "exit"}, true, 100, 70},
    };
    for (const Update_Size_Case& c : cases) run_row(update_size_row(c));
}

}  // namespace
}  // namespace fault_injection
