// A neighbour's changed metric: a 4x4 grid of routers joined by serial
// links, a loopback on each, under EIGRP, RIP, IGRP and IS-IS. While the
// grid converges the routers first hear longer paths and then shorter ones;
// a link in its middle then goes down (paths grow longer) and comes back
// (they grow shorter again). After each step every router's route to every
// network must be the shortest path that a search over the grid's links
// finds, independently of the protocols: the metric of that many hops in
// the protocol's own per-hop amounts, and every neighbour on a shortest
// path as a next hop, equal paths included.

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "simulator/routing/route_database.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

enum class Protocol { Eigrp, Rip, Igrp, Isis };

constexpr int kSide = 4;
constexpr int kRouters = kSide * kSide;

std::string host_of(int k) { return "G" + std::to_string(k); }

// One serial link of the grid: router a (the lower number, the DCE end, .1)
// and router b (.2) on 10.100.<number>.0/24.
struct Grid_Link {
    int number = 0;
    int a = 0, b = 0;
    std::string a_port, b_port;  // "Serial0" ...
    std::string network() const { return "10.100." + std::to_string(number) + ".0"; }
    std::string a_address() const { return "10.100." + std::to_string(number) + ".1"; }
    std::string b_address() const { return "10.100." + std::to_string(number) + ".2"; }
};

// Router k (1..16) sits at row (k-1)/4, column (k-1)%4; links join each
// router to the next one in its row and in its column, numbered row by row.
std::vector<Grid_Link> grid_links() {
    std::vector<Grid_Link> links;
    std::map<int, int> ports_used;
    const auto port = [&](int k) { return "Serial" + std::to_string(ports_used[k]++); };
    for (int k = 1; k <= kRouters; ++k) {
        const int row = (k - 1) / kSide, column = (k - 1) % kSide;
        for (const int other : {column + 1 < kSide ? k + 1 : 0, row + 1 < kSide ? k + kSide : 0}) {
            if (other == 0) continue;
            Grid_Link link;
            link.number = static_cast<int>(links.size()) + 1;
            link.a = k;
            link.b = other;
            link.a_port = port(k);
            link.b_port = port(other);
            links.push_back(link);
        }
    }
    return links;
}

std::string loopback_network(int k) { return "10.200." + std::to_string(k) + ".0"; }

class Grid_Lab : public Keepalive_Lab {
public:
    std::vector<Grid_Link> links = grid_links();
    std::set<int> down;  // links taken down by a step
};

std::unique_ptr<Lab> grid(Protocol protocol) {
    auto lab = std::make_unique<Grid_Lab>();
    Grid_Lab& l = *lab;
    std::map<int, std::vector<std::string>> dce, serials;
    for (const Grid_Link& link : l.links) {
        dce[link.a].push_back(link.a_port.substr(6));
        serials[link.a].push_back(link.a_port);
        serials[link.b].push_back(link.b_port);
    }
    for (int k = 1; k <= kRouters; ++k) {
        std::string dce_list;
        for (const std::string& port : dce[k]) dce_list += (dce_list.empty() ? "" : ",") + port;
        l.add_named_router(host_of(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "4"}}, dce_list);
    }
    for (const Grid_Link& link : l.links) l.cable(l[host_of(link.a)], link.a_port, l[host_of(link.b)], link.b_port, "Serial");
    l.mark_cabled_ports();
    const bool isis = protocol == Protocol::Isis;
    for (const Grid_Link& link : l.links) {
        l.on_interface(host_of(link.a), link.a_port,
                       {"ip address " + link.a_address() + " 255.255.255.0", "clock rate 64000", "no shutdown"});
        l.on_interface(host_of(link.b), link.b_port, {"ip address " + link.b_address() + " 255.255.255.0", "no shutdown"});
    }
    for (int k = 1; k <= kRouters; ++k) {
        const std::string host = host_of(k);
        const std::string n = std::to_string(k);
        l.on_interface(host, "loopback0", {"ip address 10.200." + n + ".1 255.255.255.0"});
        if (isis) {
            l.on_interface(host, "loopback0", {"ip router isis"});
            for (const std::string& port : serials[k]) l.on_interface(host, port, {"ip router isis"});
        }
        switch (protocol) {
        case Protocol::Eigrp: l.type(host, {"router eigrp 100", "network 10.0.0.0", "exit"}); break;
        case Protocol::Rip: l.type(host, {"router rip", "network 10.0.0.0", "exit"}); break;
        case Protocol::Igrp: l.type(host, {"router igrp 100", "network 10.0.0.0", "exit"}); break;
        case Protocol::Isis:
            l.type(host, {"router isis", "net 49.0001.0000.0000.00" + std::string(k < 10 ? "0" : "") + n + ".00", "exit"});
            break;
        }
    }
    return lab;
}

// The metric a route of h hops gets in the protocol's own amounts over
// serial links: what the owner sends for its connected network, plus what
// each sender and receiver adds on the way.
int32_t metric_of(Protocol protocol, int hops) {
    switch (protocol) {
    case Protocol::Eigrp: return 636 + 370 * (hops - 1);
    case Protocol::Rip: return hops;
    case Protocol::Igrp: return 651 + 430 * (hops - 1);
    case Protocol::Isis: return hops == 1 ? 21 : 801 + 212 * (hops - 2);
    }
    return 0;
}

// Hops between routers over the links that are up, by a breadth-first
// search from each router; a large number where none leads.
std::vector<std::vector<int>> hops_between(const Grid_Lab& lab) {
    constexpr int kFar = 1000;
    std::vector<std::vector<int>> hops(kRouters + 1, std::vector<int>(kRouters + 1, kFar));
    for (int from = 1; from <= kRouters; ++from) {
        std::deque<int> queue{from};
        hops[from][from] = 0;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (const Grid_Link& link : lab.links) {
                if (lab.down.count(link.number) != 0) continue;
                const int next = link.a == at ? link.b : link.b == at ? link.a : 0;
                if (next == 0 || hops[from][next] != kFar) continue;
                hops[from][next] = hops[from][at] + 1;
                queue.push_back(next);
            }
        }
    }
    return hops;
}

// Every router holds every network it is not on with the shortest path's
// metric and every shortest path's next hop.
Expectation shortest_paths_everywhere(Protocol protocol, const std::string& code) {
    return [=](Lab& base) -> std::string {
        Grid_Lab& lab = static_cast<Grid_Lab&>(base);
        const std::vector<std::vector<int>> hops = hops_between(lab);
        // Each network with the routers on it.
        std::map<std::string, std::vector<int>> owners;
        for (int k = 1; k <= kRouters; ++k) owners[loopback_network(k)] = {k};
        for (const Grid_Link& link : lab.links)
            if (lab.down.count(link.number) == 0) owners[link.network()] = {link.a, link.b};
        const auto distance = [&](int from, const std::vector<int>& to) {
            int best = 1000;
            for (const int owner : to) best = std::min(best, hops[from][owner]);
            return best;
        };
        std::string found;
        int wrong = 0, pairs = 0;
        for (int k = 1; k <= kRouters; ++k) {
            const Device_Record& device = lab[host_of(k)].Record;
            const routing::Equal_Cost_Paths equal(device);
            for (const auto& [network, on] : owners) {
                if (std::find(on.begin(), on.end(), k) != on.end()) continue;
                ++pairs;
                const int h = distance(k, on);
                std::set<std::string> wanted;
                for (const Grid_Link& link : lab.links) {
                    if (lab.down.count(link.number) != 0 || (link.a != k && link.b != k)) continue;
                    const int neighbour = link.a == k ? link.b : link.a;
                    if (distance(neighbour, on) == h - 1) wanted.insert(link.a == k ? link.b_address() : link.a_address());
                }
                const Route_Entry* route = table_route(lab, host_of(k), network);
                std::set<std::string> held;
                if (route != nullptr) {
                    held.insert(route->next_hop);
                    for (const Route_Entry* other : equal.others(*route)) held.insert(other->next_hop);
                }
                if (route != nullptr && route->Route_Type == code && route->metric == metric_of(protocol, h) &&
                    held == wanted)
                    continue;
                ++wrong;
                if (wrong > 8) continue;
                found += "\n" + host_of(k) + " " + network + ": wanted " + std::to_string(h) + " hops, metric " +
                         std::to_string(metric_of(protocol, h)) + " via";
                for (const std::string& hop : wanted) found += " " + hop;
                if (route == nullptr) {
                    found += "; holds none";
                    continue;
                }
                found += "; holds " + route->Route_Type + " metric " + std::to_string(route->metric) + " via";
                for (const std::string& hop : held) found += " " + hop;
            }
        }
        if (wrong == 0) return {};
        return std::to_string(wrong) + " of " + std::to_string(pairs) + " router-network pairs wrong:" + found;
    };
}

// The link between routers a and b (in either order).
const Grid_Link& link_between(const Grid_Lab& lab, int a, int b) {
    for (const Grid_Link& link : lab.links)
        if ((link.a == a && link.b == b) || (link.a == b && link.b == a)) return link;
    return lab.links.front();
}

// The link between routers a and b goes down (its a end shut) or comes back.
std::function<void(Lab&)> link_change(int a, int b, bool shut) {
    return [=](Lab& base) {
        Grid_Lab& lab = static_cast<Grid_Lab&>(base);
        const Grid_Link& link = link_between(lab, a, b);
        lab.on_interface(host_of(link.a), link.a_port, {shut ? "shutdown" : "no shutdown"});
        if (shut)
            lab.down.insert(link.number);
        else
            lab.down.erase(link.number);
    };
}

struct Grid_Case {
    Protocol protocol;
    std::string name;
    std::string code;  // of the learnt routes
    int converge;      // seconds from factory state
    int change;        // seconds after a link goes down or comes back
};

Row grid_row(const Grid_Case& c) {
    const std::vector<Expectation> shortest = {shortest_paths_everywhere(c.protocol, c.code),
                                               traces_once_each("G1", "10.200.16.1")};
    // G6-G7 and G10-G11 join the grid's middle: with one of them down many
    // paths grow longer, and they shrink again when it comes back.
    return {c.name + " 4x4 grid: every route the shortest path, equal paths included, as metrics shrink and grow",
            [protocol = c.protocol] { return grid(protocol); },
            {{"converged", nullptr, c.converge, shortest},
             {"G6-G7 down", link_change(6, 7, true), c.change, shortest},
             {"G6-G7 back", link_change(6, 7, false), c.change, shortest},
             {"G10-G11 down", link_change(10, 11, true), c.change, shortest},
             {"G10-G11 back", link_change(10, 11, false), c.change, shortest}}};
}

TEST(FaultInjectionMetricChange, GridFollowsEveryNeighboursChangedMetric) {
    // The grid is six hops across. EIGRP and IS-IS tell a loss or a
    // changed metric at once (a line that comes back waits for its
    // keepalives and the next EIGRP or IS-IS run on it); RIP and IGRP
    // update every 30 s, and a path that a neighbour's split horizon stops
    // sending waits out RIP's invalid time or the ageing of IGRP candidates.
    const Grid_Case cases[] = {
        {Protocol::Eigrp, "EIGRP", "D", 60, 30},
        {Protocol::Rip, "RIP", "R", 240, 180},
        {Protocol::Igrp, "IGRP", "I", 270, 300},
        {Protocol::Isis, "IS-IS", "i L2", 60, 45},
    };
    for (const Grid_Case& c : cases) run_row(grid_row(c));
}

}  // namespace
}  // namespace fault_injection
