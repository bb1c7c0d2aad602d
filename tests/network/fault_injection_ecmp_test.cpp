// Equal-cost paths: a square of four 2501s whose serial links are alike,
// with a loopback and a station's LAN on R1 and on R3, under RIP, EIGRP,
// IS-IS and OSPF. R1 reaches R3's networks two ways at one cost, so both
// paths are installed and shown, one "via" line each under the first one's
// bracket. A cut of one path (at R1 itself, or at the far end of the path)
// leaves the other in use at once: a ping passes right after the cut, no
// timer or hold-down waited for. The paths come back after the repair
// within the protocol's own update timers. Two neighbours on one LAN are
// two paths under every protocol as well; when one falls silent its path
// times out and the other carries on alone, never held down.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

enum class Protocol { Rip, Igrp, Eigrp, Isis, Ospf };

// The next hops that "show ip route" lists for the network: its own line and
// the continuation lines under it, each beginning at its bracket. Empty when
// the network is not listed; "misaligned" names a continuation line whose
// bracket does not stand under the first one's.
std::vector<std::string> shown_next_hops(const std::string& shown, const std::string& network, bool& misaligned) {
    std::vector<std::string> hops;
    std::istringstream lines(shown);
    std::string line;
    std::size_t bracket = std::string::npos;
    misaligned = false;
    const auto hop_of = [](const std::string& text) {
        const std::size_t via = text.find(" via ");
        if (via == std::string::npos) return std::string();
        const std::size_t end = text.find(',', via);
        return text.substr(via + 5, end == std::string::npos ? std::string::npos : end - via - 5);
    };
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (bracket == std::string::npos) {
            const std::size_t at = line.find(" " + network + " [");
            if (at == std::string::npos || line[0] == ' ') continue;
            bracket = line.find('[', at);
            hops.push_back(hop_of(line));
            continue;
        }
        const std::size_t first = line.find_first_not_of(' ');
        if (first == 0 || first == std::string::npos || line[first] != '[') break;
        if (first != bracket) misaligned = true;
        hops.push_back(hop_of(line));
    }
    return hops;
}

// The host shows exactly these paths to the network, in the layout of one
// line per path.
Expectation shows_paths(const std::string& host, const std::string& network, const std::set<std::string>& next_hops) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show ip route");
        bool misaligned = false;
        const std::vector<std::string> hops = shown_next_hops(shown, network, misaligned);
        const std::set<std::string> distinct(hops.begin(), hops.end());
        if (hops.size() == next_hops.size() && distinct == next_hops && !misaligned) return {};
        std::string wanted;
        for (const std::string& hop : next_hops) wanted += " " + hop;
        return host + " shows " + std::to_string(hops.size()) + " path(s) to " + network + ", not via" + wanted +
               (misaligned ? " (misaligned)" : "") + ":" + shown;
    };
}

// R1 S0 - R2 S0 10.12.0.0/24, R2 S1 - R3 S0 10.23.0.0/24, R3 S1 - R4 S0
// 10.34.0.0/24, R4 S1 - R1 S1 10.41.0.0/24, router k at .k (clock rate on
// R1 S0 and on S1 of the others); loopbacks 10.0.1.1/24 on R1 and
// 10.0.3.1/24 on R3; PC1 192.168.1.10 on R1 Ethernet0 and PC3 192.168.3.10
// on R3 Ethernet0. Every network is in the protocol.
std::unique_ptr<Lab> square(Protocol protocol) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Lab& l = *lab;
    for (int k = 1; k <= 4; ++k)
        l.add_named_router("R" + std::to_string(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, k == 1 ? "0" : "1");
    l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
    l.add_named_station("PC3", "192.168.3.10", "192.168.3.1");
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.cable(l["R2"], "Serial1", l["R3"], "Serial0", "Serial");
    l.cable(l["R3"], "Serial1", l["R4"], "Serial0", "Serial");
    l.cable(l["R4"], "Serial1", l["R1"], "Serial1", "Serial");
    l.cable(l["R1"], "Ethernet0", l["PC1"], "Ethernet0", "Ethernet");
    l.cable(l["R3"], "Ethernet0", l["PC3"], "Ethernet0", "Ethernet");
    l.mark_cabled_ports();
    const bool isis = protocol == Protocol::Isis;
    // Serial0 and Serial1 of router k: the link to the previous router and
    // to the next one round the square.
    const char* links[4][2] = {{"10.12.0.1", "10.41.0.1"}, {"10.12.0.2", "10.23.0.2"},
                               {"10.23.0.3", "10.34.0.3"}, {"10.34.0.4", "10.41.0.4"}};
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        for (int s = 0; s <= 1; ++s) {
            const std::string port = "serial" + std::to_string(s);
            l.on_interface(host, port, {"ip address " + std::string(links[k - 1][s]) + " 255.255.255.0", "no shutdown"});
            if ((k == 1) == (s == 0)) l.on_interface(host, port, {"clock rate 64000"});
            if (isis) l.on_interface(host, port, {"ip router isis"});
        }
        const bool edge = k == 1 || k == 3;
        if (edge) {
            l.on_interface(host, "loopback0", {"ip address 10.0." + n + ".1 255.255.255.0"});
            l.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
            if (isis) {
                l.on_interface(host, "loopback0", {"ip router isis"});
                l.on_interface(host, "ethernet0", {"ip router isis"});
            }
        }
        const std::string lan = "192.168." + n + ".0";
        switch (protocol) {
        case Protocol::Rip:
            l.type(host, {"router rip", "network 10.0.0.0"});
            if (edge) l.type(host, {"network " + lan});
            break;
        case Protocol::Igrp:
            l.type(host, {"router igrp 100", "network 10.0.0.0"});
            if (edge) l.type(host, {"network " + lan});
            break;
        case Protocol::Eigrp:
            l.type(host, {"router eigrp 100", "network 10.0.0.0"});
            if (edge) l.type(host, {"network " + lan});
            break;
        case Protocol::Isis:
            l.type(host, {"router isis", "net 49.0001.0000.0000.000" + n + ".00"});
            break;
        case Protocol::Ospf:
            l.type(host, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0",
                          "network 192.168.0.0 0.0.255.255 area 0"});
            break;
        }
        l.type(host, {"exit"});
    }
    return lab;
}

struct Square_Case {
    Protocol protocol;
    std::string name;
    std::string code;    // of the routes learnt
    std::string metric;  // R1's bracket for R3's loopback
    int converge;        // seconds from factory state to both paths everywhere
    int repair;          // seconds from a repair to both paths again
};

Row square_row(const Square_Case& c) {
    const std::set<std::string> both_from_r1 = {"10.12.0.2", "10.41.0.4"};
    const std::set<std::string> both_from_r3 = {"10.23.0.2", "10.34.0.4"};
    const std::set<std::string> by_r4 = {"10.41.0.4"};
    const std::vector<Expectation> two_paths = {
        shows_paths("R1", "10.0.3.0", both_from_r1),
        shows_paths("R1", "192.168.3.0", both_from_r1),
        shows_paths("R3", "10.0.1.0", both_from_r3),
        shows_paths("R3", "192.168.1.0", both_from_r3),
        shows("R1", "show ip route", "10.0.3.0 " + c.metric + " via 10."),
        holds("R1", "10.0.3.0", c.code),
        shows("R1", "show ip route 10.0.3.0", "  * 10."),
        shows("R1", "show ip route 10.0.3.0", "\r\n    10."),
        station_pings("PC1", "192.168.3.10"),
        station_pings("PC3", "192.168.1.10"),
        traces_once_each("R1", "10.0.3.1")};
    // The path left carries the traffic at once, and is the only one shown.
    const std::vector<Expectation> by_r4_only = {
        holds("R1", "10.0.3.0", c.code, "10.41.0.4"), holds("R1", "192.168.3.0", c.code, "10.41.0.4"),
        shows_paths("R1", "10.0.3.0", by_r4), pings("R1", "10.0.3.1"), station_pings("PC1", "192.168.3.10"),
        station_pings("PC3", "192.168.1.10")};
    return {c.name + " square: two equal-cost paths shown, one cut at R1 and at its far end, the other in use at once",
            [protocol = c.protocol] { return square(protocol); },
            {{"converged", nullptr, c.converge, two_paths},
             {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 2, by_r4_only},
             {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), c.repair, two_paths},
             {"R3 Serial0 shut", typing("R3", "serial0", "shutdown"), 5, by_r4_only},
             {"R3 Serial0 opened", typing("R3", "serial0", "no shutdown"), c.repair, two_paths}}};
}

TEST(FaultInjectionEqualCost, SquareUnderEveryProtocol) {
    // RIP: a connected network leaves with 1 and the hop is counted by the
    // sender. EIGRP: 1006 stored over two serial hops, shown times 2560.
    // IS-IS: 781 sent on serial plus 20 received. OSPF: two serial links of
    // cost 64 and the loopback's 1.
    const Square_Case cases[] = {
        {Protocol::Rip, "RIP", "R", "[120/2]", 100, 70},
        {Protocol::Eigrp, "EIGRP", "D", "[90/2575360]", 60, 40},
        {Protocol::Isis, "IS-IS", "i L2", "[115/801]", 130, 100},
        {Protocol::Ospf, "OSPF", "O", "[110/129]", 60, 50},
    };
    for (const Square_Case& c : cases) run_row(square_row(c));
}

// ---- Two next hops on one LAN ----------------------------------------------------------

// R1, R2 and R3 (2501s) share one 2950 on Ethernet0 (10.0.0.1, .2, .3 /24);
// R2 Serial0 10.24.0.2/24 - R4 Serial0 .4 and R3 Serial0 10.34.0.3/24 - R4
// Serial1 .4 (clock rate on R2 and R3); R4's loopback 10.0.4.1/24. R1
// reaches the loopback through R2 and through R3 alike, both by its one
// Ethernet.
std::unique_ptr<Lab> lan_pair(Protocol protocol) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    for (int k = 1; k <= 4; ++k)
        l.add_named_router("R" + std::to_string(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}},
                           k == 2 || k == 3 ? "0" : "");
    l.add_named_switch("SW1");
    for (int k = 1; k <= 3; ++k)
        l.cable(l["R" + std::to_string(k)], "Ethernet0", l["SW1"], "FastEthernet0/" + std::to_string(k), "Ethernet");
    l.cable(l["R2"], "Serial0", l["R4"], "Serial0", "Serial");
    l.cable(l["R3"], "Serial0", l["R4"], "Serial1", "Serial");
    l.mark_cabled_ports();
    for (int k = 1; k <= 3; ++k)
        l.on_interface("R" + std::to_string(k), "ethernet0",
                       {"ip address 10.0.0." + std::to_string(k) + " 255.255.255.0", "no shutdown"});
    l.on_interface("R2", "serial0", {"ip address 10.24.0.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.on_interface("R3", "serial0", {"ip address 10.34.0.3 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.on_interface("R4", "serial0", {"ip address 10.24.0.4 255.255.255.0", "no shutdown"});
    l.on_interface("R4", "serial1", {"ip address 10.34.0.4 255.255.255.0", "no shutdown"});
    l.on_interface("R4", "loopback0", {"ip address 10.0.4.1 255.255.255.0"});
    for (int k = 1; k <= 4; ++k) {
        const std::string host = "R" + std::to_string(k);
        if (protocol == Protocol::Eigrp)
            l.type(host, {"router eigrp 100", "network 10.0.0.0", "exit"});
        else
            l.type(host, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    return lab;
}

Row lan_pair_row(Protocol protocol, const std::string& name, const std::string& code) {
    const std::vector<Expectation> two_paths = {shows_paths("R1", "10.0.4.0", {"10.0.0.2", "10.0.0.3"}),
                                                pings("R1", "10.0.4.1"), traces_once_each("R1", "10.0.4.1")};
    return {name + " pair of next hops on one LAN: both kept, one cut, the other in use at once",
            [protocol] { return lan_pair(protocol); },
            {{"converged", nullptr, 90, two_paths},
             {"R2 Serial0 shut", typing("R2", "serial0", "shutdown"), 5,
              {holds("R1", "10.0.4.0", code, "10.0.0.3"), shows_paths("R1", "10.0.4.0", {"10.0.0.3"}),
               pings("R1", "10.0.4.1")}},
             {"R2 Serial0 opened", typing("R2", "serial0", "no shutdown"), 60, two_paths}}};
}

TEST(FaultInjectionEqualCost, TwoNextHopsOnOneLan) {
    run_row(lan_pair_row(Protocol::Ospf, "OSPF", "O"));
    run_row(lan_pair_row(Protocol::Eigrp, "EIGRP", "D"));
}

// ---- Two neighbours on one LAN, one of them falling silent --------------------------------

// R1 (2621) Fa0/0 192.168.0.1 on a 2950 with R2 Ethernet0 .2 and R3
// Ethernet0 .3 (2501s); R2 Serial0 10.0.24.2/24 - R4 Serial0 .4 and R3
// Serial0 10.0.34.3/24 - R4 Serial1 .4 (clock rate on R2 and R3); R4's LAN
// 192.168.4.0/24 on Ethernet0 and loopback 10.4.4.4/24; PC1 192.168.1.10 on
// R1 Fa0/1 (192.168.1.1), PC4 192.168.4.10 on R4's LAN. Every network is in
// the protocol.
std::unique_ptr<Lab> shared_lan(Protocol protocol) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    for (int k = 2; k <= 4; ++k)
        l.add_named_router("R" + std::to_string(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, k == 4 ? "" : "0");
    l.add_named_switch("SW1");
    l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
    l.add_named_station("PC4", "192.168.4.10", "192.168.4.1");
    l.cable(l["R1"], "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["R2"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["R3"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.cable(l["R1"], "FastEthernet0/1", l["PC1"], "Ethernet0", "Ethernet");
    l.cable(l["R2"], "Serial0", l["R4"], "Serial0", "Serial");
    l.cable(l["R3"], "Serial0", l["R4"], "Serial1", "Serial");
    l.cable(l["R4"], "Ethernet0", l["PC4"], "Ethernet0", "Ethernet");
    l.mark_cabled_ports();
    const bool isis = protocol == Protocol::Isis;
    const auto address = [&](const std::string& host, const std::string& port, const std::string& ip,
                             bool clock = false) {
        l.on_interface(host, port, {"ip address " + ip + " 255.255.255.0", "no shutdown"});
        if (clock) l.on_interface(host, port, {"clock rate 64000"});
        if (isis) l.on_interface(host, port, {"ip router isis"});
    };
    address("R1", "fastethernet0/0", "192.168.0.1");
    address("R1", "fastethernet0/1", "192.168.1.1");
    address("R2", "ethernet0", "192.168.0.2");
    address("R2", "serial0", "10.0.24.2", true);
    address("R3", "ethernet0", "192.168.0.3");
    address("R3", "serial0", "10.0.34.3", true);
    address("R4", "serial0", "10.0.24.4");
    address("R4", "serial1", "10.0.34.4");
    address("R4", "ethernet0", "192.168.4.1");
    address("R4", "loopback0", "10.4.4.4");
    const std::map<std::string, std::vector<std::string>> networks = {
        {"R1", {"192.168.0.0", "192.168.1.0"}},
        {"R2", {"192.168.0.0", "10.0.0.0"}},
        {"R3", {"192.168.0.0", "10.0.0.0"}},
        {"R4", {"10.0.0.0", "192.168.4.0"}}};
    for (const auto& [host, nets] : networks) {
        switch (protocol) {
        case Protocol::Rip: l.type(host, {"router rip"}); break;
        case Protocol::Igrp: l.type(host, {"router igrp 100"}); break;
        case Protocol::Eigrp: l.type(host, {"router eigrp 100"}); break;
        case Protocol::Isis:
            l.type(host, {"router isis", "net 49.0001.0000.0000.000" + host.substr(1) + ".00", "exit"});
            continue;
        case Protocol::Ospf:
            l.type(host, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "exit"});
            continue;
        }
        for (const std::string& net : nets) l.type(host, {"network " + net});
        l.type(host, {"exit"});
    }
    return lab;
}

struct Shared_Lan_Case {
    Protocol protocol;
    std::string name;
    std::string code;  // of the routes learnt
    int converge;      // seconds from factory state to both paths
    int timed_out;     // seconds from the silence to the silent path gone
    int repair;        // seconds from a repair to both paths again
};

// R1's paths to R4's LAN and loopback, and the stations across.
std::vector<Expectation> reaches_r4(const std::set<std::string>& next_hops) {
    return {shows_paths("R1", "192.168.4.0", next_hops), shows_paths("R1", "10.4.4.0", next_hops),
            station_pings("PC1", "192.168.4.10"), station_pings("PC4", "192.168.1.10")};
}

// Which of R1's two neighbours falls silent: the one whose path carries
// R1's traffic to R4's LAN, or the one beside it.
enum class Silenced { Path_In_Use, Other_Path };

Row shared_lan_row(const Shared_Lan_Case& c, Silenced silenced) {
    const bool in_use = silenced == Silenced::Path_In_Use;
    const std::set<std::string> both = {"192.168.0.2", "192.168.0.3"};
    std::vector<Expectation> converged = reaches_r4(both);
    converged.push_back(traces_once_each("R1", "192.168.4.10"));
    converged.push_back(traces_once_each("R1", "10.4.4.4"));
    // The address of the neighbour left talking, chosen when the other
    // falls silent.
    const auto kept = std::make_shared<std::string>();
    const auto silence = [kept, in_use](Lab& lab) {
        const Route_Entry* route = table_route(lab, "R1", "192.168.4.0");
        const std::string used = route != nullptr ? route->next_hop : "192.168.0.2";
        const std::string other = used == "192.168.0.2" ? "192.168.0.3" : "192.168.0.2";
        *kept = in_use ? other : used;
        lab.on_interface(in_use ? (used == "192.168.0.2" ? "R2" : "R3") : (used == "192.168.0.2" ? "R3" : "R2"),
                         "ethernet0", {"shutdown"});
    };
    const auto reopen = [kept](Lab& lab) {
        lab.on_interface(*kept == "192.168.0.2" ? "R3" : "R2", "ethernet0", {"no shutdown"});
    };
    // R1 keeps R4's networks at every check, never held down nor lost, with
    // the path left listed; and the stations cross throughout when the path
    // in use is the one left.
    const Expectation kept_listed = [kept](Lab& lab) -> std::string {
        const std::string shown = lab.exec("R1", "show ip route");
        if (has(shown, "via " + *kept)) return {};
        return "R1 does not list the path via " + *kept + ":" + shown;
    };
    std::vector<Expectation> meanwhile = {every_network({"R1"}, {"192.168.4.0", "10.4.4.0"}),
                                          holds("R1", "192.168.4.0", c.code), kept_listed};
    if (!in_use) {
        meanwhile.push_back(station_pings("PC1", "192.168.4.10"));
        meanwhile.push_back(station_pings("PC4", "192.168.1.10"));
    }
    Row row{c.name + " neighbours on one LAN: both paths listed; the neighbour of the path " +
                (in_use ? "in use" : "not in use") + " silenced, the other carries on alone",
            [protocol = c.protocol] { return shared_lan(protocol); },
            {{"converged", nullptr, c.converge, converged}}};
    row.steps.push_back({"one neighbour's Ethernet0 shut", silence, 5, meanwhile});
    for (int waited = 5; waited < c.timed_out; waited += 30) {
        const int step = std::min(30, c.timed_out - waited);
        row.steps.push_back({"silent for " + std::to_string(waited + step) + " s", nullptr, step, meanwhile});
    }
    // The silent path has timed out: the other alone is listed and carries
    // the traffic, with no hold-down before it.
    const Expectation alone = [kept, c](Lab& lab) -> std::string {
        std::string found = shows_paths("R1", "192.168.4.0", {*kept})(lab) + shows_paths("R1", "10.4.4.0", {*kept})(lab);
        found += holds("R1", "192.168.4.0", c.code, *kept)(lab);
        return found;
    };
    row.steps.push_back({"the silent path timed out", nullptr, 0,
                         {alone, station_pings("PC1", "192.168.4.10"), station_pings("PC4", "192.168.1.10"),
                          traces_once_each("R1", "192.168.4.10")}});
    row.steps.push_back({"the silent neighbour's Ethernet0 opened", reopen, c.repair, converged});
    return row;
}

TEST(FaultInjectionEqualCost, NeighboursOnOneLanUnderEveryProtocol) {
    // A silent neighbour's path goes when its protocol gives up on it: RIP
    // after its invalid time (180 s), IGRP when the path ages out, EIGRP
    // after the hold time, OSPF after the dead interval, IS-IS after the
    // adjacency's hold time. Traffic keeps to one path until that path is
    // lost (no load sharing).
    const Shared_Lan_Case cases[] = {
        {Protocol::Rip, "RIP", "R", 100, 190, 70},
        {Protocol::Igrp, "IGRP", "I", 100, 130, 70},
        {Protocol::Eigrp, "EIGRP", "D", 60, 20, 40},
        {Protocol::Ospf, "OSPF", "O", 90, 50, 60},
        {Protocol::Isis, "IS-IS", "i L2", 130, 70, 100},
    };
    for (const Shared_Lan_Case& c : cases)
        for (const Silenced silenced : {Silenced::Other_Path, Silenced::Path_In_Use}) run_row(shared_lan_row(c, silenced));
}

}  // namespace
}  // namespace fault_injection
