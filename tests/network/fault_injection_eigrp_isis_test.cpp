// EIGRP and IS-IS labs with a fault injected: the triangle of three 2501s
// whose link between R1 and R2 is shut at R2 (no router may list the dead
// link's network once the protocol has told its neighbours, the others go
// the way round, and everything comes back after the repair), and two
// routers that share an Ethernet, a serial line and an ISDN link (a
// neighbour on the Ethernet and on the serial line, the Ethernet
// preferred, also after a telnet session between them). The waits stay
// close to the protocols' timers: EIGRP updates every 10 seconds and
// neighbours held 15, IS-IS updates every 30 seconds.

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

enum class Protocol { Eigrp, Isis };

// ---- Checks of this file -------------------------------------------------------------

// No router of the lab lists the network.
Expectation nobody_lists(const std::string& network) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const auto& [host, window] : lab.devices()) {
            const std::string held = lacks(host, network)(lab);
            if (!held.empty()) found += "\n" + held;
        }
        return found;
    };
}

// ---- The triangle --------------------------------------------------------------------

// Three 2501s: R1 S0 - R2 S0 10.12.12.0/24, R2 S1 - R3 S0 10.23.23.0/24,
// R3 S1 - R1 S1 10.31.31.0/24 (clock rate on R1 S0, R2 S1, R3 S1),
// loopbacks 10.N.N.N/24, every network in the protocol.
std::unique_ptr<Lab> triangle(Protocol protocol) {
    auto lab = std::make_unique<Keepalive_Lab>();
    add_serial_triangle(*lab);
    lab->mark_cabled_ports();
    const char* links[3][2] = {{"10.12.12.1", "10.31.31.1"}, {"10.12.12.2", "10.23.23.2"}, {"10.23.23.3", "10.31.31.3"}};
    const char* clocked[3] = {"serial0", "serial1", "serial1"};
    const bool isis = protocol == Protocol::Isis;
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        for (int s = 0; s <= 1; ++s) {
            const std::string port = "serial" + std::to_string(s);
            lab->on_interface(host, port, {"ip address " + std::string(links[k - 1][s]) + " 255.255.255.0", "no shutdown"});
            if (port == clocked[k - 1]) lab->on_interface(host, port, {"clock rate 64000"});
            if (isis) lab->on_interface(host, port, {"ip router isis"});
        }
        lab->on_interface(host, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
        if (isis) lab->on_interface(host, "loopback0", {"ip router isis"});
        if (protocol == Protocol::Eigrp)
            lab->type(host, {"router eigrp 100", "network 10.0.0.0", "exit"});
        else
            lab->type(host, {"router isis", "net 49.0001.0000.0000.000" + n + ".00", "exit"});
    }
    return lab;
}

Row triangle_row(Protocol protocol) {
    const bool eigrp = protocol == Protocol::Eigrp;
    const std::string learnt = eigrp ? "D" : "i L2";
    // Updates travel a hop per run of the sender: every 10 s for EIGRP,
    // every 30 s for IS-IS.
    const int converge = eigrp ? 60 : 120;
    const int repair = eigrp ? 30 : 70;
    const std::vector<Expectation> whole = {
        holds("R1", "10.12.12.0", "C"), holds("R2", "10.12.12.0", "C"),
        holds("R3", "10.12.12.0", learnt), holds("R1", "10.2.2.0", learnt, "10.12.12.2"),
        holds("R2", "10.1.1.0", learnt, "10.12.12.1"), holds("R3", "10.1.1.0", learnt, "10.31.31.1"),
        traces_once_each("R3", "10.12.12.2"), pings("R1", "10.2.2.2")};
    // The link is dead from both ends: its network is nowhere, and the
    // routers behind it are reached the way round.
    const std::vector<Expectation> round = {
        nobody_lists("10.12.12.0"), holds("R1", "10.2.2.0", learnt, "10.31.31.3"),
        holds("R2", "10.1.1.0", learnt, "10.23.23.3"), holds("R3", "10.1.1.0", learnt, "10.31.31.1"),
        holds("R3", "10.2.2.0", learnt, "10.23.23.2"), pings("R1", "10.2.2.2"), pings("R2", "10.1.1.1"),
        pings("R3", "10.12.12.1", false), traces_once_each("R1", "10.2.2.2")};
    return {std::string(eigrp ? "EIGRP" : "IS-IS") +
                " triangle: R2 Serial0 shut, the dead link's network leaves every router, back after the repair",
            [protocol] { return triangle(protocol); },
            {{"converged", nullptr, converge, whole},
             {"R2 Serial0 shut", typing("R2", "serial0", "shutdown"), 5, round},
             // Nothing brings it back while the line is down.
             {"outage", nullptr, eigrp ? 60 : 90, round},
             {"R2 Serial0 opened", typing("R2", "serial0", "no shutdown"), repair, whole}}};
}

TEST(FaultInjectionEigrpIsis, TriangleDeadLink) {
    for (const Protocol protocol : {Protocol::Eigrp, Protocol::Isis}) run_row(triangle_row(protocol));
}

// ---- Two routers on three links ---------------------------------------------------------

// R3 and R4 (2503s): Ethernet0 on one 2950 (10.0.0.3 and .4 /24), Serial0
// between them (10.34.0.0/30, R3 the DCE), BRI0 on an ISDN cable
// (10.99.0.0/24, each dialling the other), loopbacks 10.3.3.3 and
// 10.4.4.4 /24; all in EIGRP 100 with network 10.0.0.0. R4's vty lines
// take the password "cisco".
std::unique_ptr<Lab> three_links() {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    for (const char* host : {"R3", "R4"})
        l.add_named_router(host, "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}}, host == std::string("R3") ? "0" : "");
    l.add_named_switch("SW1");
    l.cable(l["R3"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["R4"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["R3"], "Serial0", l["R4"], "Serial0", "Serial");
    cable_isdn(l, {"R3", "0155530000101", "5553000"}, {"R4", "0155540000101", "5554000"});
    l.mark_cabled_ports();
    const struct {
        const char* host;
        const char* n;
        const char* serial;
        const char* spid;
        const char* far;
    } ends[] = {{"R3", "3", "10.34.0.1", "0155530000101", "5554000"}, {"R4", "4", "10.34.0.2", "0155540000101", "5553000"}};
    for (const auto& end : ends) {
        const std::string n = end.n;
        l.on_interface(end.host, "ethernet0", {"ip address 10.0.0." + n + " 255.255.255.0", "no shutdown"});
        l.on_interface(end.host, "serial0", {"ip address " + std::string(end.serial) + " 255.255.255.252", "no shutdown"});
        if (n == "3") l.on_interface(end.host, "serial0", {"clock rate 64000"});
        l.type(end.host, {"isdn switch-type basic-ni", "dialer-list 1 protocol ip permit"});
        l.on_interface(end.host, "bri0",
                       {"ip address 10.99.0." + n + " 255.255.255.0", "isdn spid1 " + std::string(end.spid),
                        "dialer string " + std::string(end.far), "dialer-group 1", "no shutdown"});
        l.on_interface(end.host, "loopback0", {"ip address 10." + n + "." + n + "." + n + " 255.255.255.0"});
        l.type(end.host, {"router eigrp 100", "network 10.0.0.0", "exit"});
    }
    l.type("R4", {"line vty 0 4", "password cisco", "login", "exit"});
    return lab;
}

// A session typed at R3 once the lines are up; none for the plain lab.
struct Three_Links_Start {
    std::string what;
    std::function<void(Lab&)> act;
};

Row three_links_row(const Three_Links_Start& start) {
    // A neighbour's connected network over the Ethernet: 184, shown as
    // 471040.
    return {"EIGRP pair on an Ethernet, a serial line and an ISDN link" + start.what +
                ": a neighbour on the Ethernet and the serial, the Ethernet preferred",
            [] { return three_links(); },
            {{"lines up", nullptr, 60, {}},
             {"six minutes", start.act, 360,
              {shows("R3", "show ip eigrp neighbors", "10.0.0.4"), shows("R3", "show ip eigrp neighbors", "10.34.0.2"),
               shows("R4", "show ip eigrp neighbors", "10.0.0.3"), shows("R4", "show ip eigrp neighbors", "10.34.0.1"),
               holds("R4", "10.3.3.0", "D", "10.0.0.3"), holds("R3", "10.4.4.0", "D", "10.0.0.4"),
               shows("R4", "show ip route", "D       10.3.3.0/24 [90/471040] via 10.0.0.3")}}}};
}

TEST(FaultInjectionEigrpIsis, PairOnThreeLinks) {
    // A session that ends leaves the switches flooding the routers' updates
    // as before it.
    const Three_Links_Start starts[] = {
        {"", nullptr},
        {" after R3 telnets to R4 over the serial line",
         [](Lab& lab) { lab.type("R3", {"end", "telnet 10.34.0.2", "cisco", "exit", "configure terminal"}); }},
        {" after R3 traces and pings R4 over the serial line",
         [](Lab& lab) {
             lab.exec("R3", "traceroute 10.34.0.2");
             lab.exec("R3", "ping 10.34.0.2");
         }},
    };
    for (const Three_Links_Start& start : starts) run_row(three_links_row(start));
}

}  // namespace
}  // namespace fault_injection
