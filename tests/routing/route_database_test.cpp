/*
 * Exercises the life of a route in a device record: offers enter the candidate list through
 * update_routes, ageing and withdrawal take candidates out, and Calculate_Routing_Table picks one
 * winner per network for the routing table. The selection is checked against a slow pairwise
 * reference on random lists and against small hand-made cases. The lists are counted from 1 up to
 * their count field, and the table keeps the order of the candidates. Since the table is a copy, a
 * test that changes candidates directly recalculates before it reads the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "simulator/routing/route_database.h"

namespace routing_test {
namespace {

using routing::Route_Offer;

// Builds a candidate by hand, without the checks of update_routes. The mask is fixed at 24, and
// interface and next hop keep their defaults; the selection tests expect such entries to be
// eligible all the same.
Route_Entry candidate(const std::string& net, int16_t dist, int32_t metric, const std::string& code = "R",
                      int16_t age = 0) {
    Route_Entry route;
    route.NET_PORTION = net;
    route.Admin_Dist = dist;
    route.metric = metric;
    route.Route_Type = code;
    route.Slash_Mask = "24";
    route.Age = age;
    return route;
}

// Fills the list directly, so a test can start with preset ages or with duplicates, which
// update_routes would merge into a refresh.
Device_Record with_candidates(const std::vector<Route_Entry>& routes) {
    Device_Record device;
    for (const Route_Entry& route : routes) {
        // The array grows by one before the write, because the next index would otherwise lie past
        // its last element.
        if (device.Candidate_Route_Count >= device.Candidate_Routes.last()) {
            device.Candidate_Routes.redim(device.Candidate_Route_Count + 1);
        }
        device.Candidate_Routes[++device.Candidate_Route_Count] = route;
    }
    return device;
}

// The selection exactly as the devices do it: every pair compared in list
// order. The linear calculation must agree with it, Superseded included.
void pairwise_selection(Device_Record& device) {
    device.Routing_Table_Count = 0;
    const int count = device.Candidate_Route_Count;
    // The marks are cleared first, since the loop below reads them as results of its own earlier
    // rounds; one left from a previous calculation would knock out a valid candidate.
    for (int i = 1; i <= count; ++i) device.Candidate_Routes[i].Superseded = kFalse;
    for (int i = 1; i <= count; ++i) {
        bool winner = true;
        // The last candidate has no later one to be compared with, so the inner loop would not run
        // and would leave it a winner. A mark set by an earlier candidate has to be caught here.
        if (i == count && device.Candidate_Routes[i].Superseded == kTrue) return;
        for (int j = i + 1; j <= count; ++j) {
            Route_Entry& a = device.Candidate_Routes[i];
            Route_Entry& b = device.Candidate_Routes[j];
            // A superseded candidate cannot win and marks nothing more; whichever candidate marked
            // it is better and does that job.
            if (a.Superseded == kTrue) {
                winner = false;
            } else if (a.NET_PORTION != b.NET_PORTION) {
            } else if (a.Admin_Dist < b.Admin_Dist) {
                b.Superseded = kTrue;
            } else if (a.Admin_Dist == b.Admin_Dist && a.metric < b.metric) {
                b.Superseded = kTrue;
            } else {
                // The later candidate is equal or better, so this one loses but gets no mark. The
                // loop still goes on: with distances 100, 90, 110 the first loses to the second
                // and yet marks the third.
                winner = false;
            }
        }
        if (winner) {
            if (device.Routing_Table_Count >= device.Routing_Table.last()) {
                device.Routing_Table.redim(device.Routing_Table_Count + 1);
            }
            device.Routing_Table[++device.Routing_Table_Count] = device.Candidate_Routes[i];
        }
    }
}

TEST(Route_Selection, LinearCalculationGivesThePairwiseResultOnRandomLists) {
    // The fixed seed makes a failing round come back on the next run of the same build; the round
    // number is printed with the failure.
    std::mt19937 engine(12345);
    const std::vector<int16_t> distances{0, 1, 90, 110, 120};
    for (int round = 0; round < 400; ++round) {
        std::vector<Route_Entry> routes;
        // Up to 39 routes over 6 networks, 5 distances and 4 metrics give many duplicates and
        // exact ties, which is where list order decides. A count of 0 is possible too.
        const int count = static_cast<int>(engine() % 40);
        for (int k = 0; k < count; ++k) {
            routes.push_back(candidate("10." + std::to_string(engine() % 6) + ".0.0", distances[engine() % 5],
                                       static_cast<int32_t>(engine() % 4)));
        }
        // Each calculation gets its own copy, because both write the marks and the table into the
        // device they work on.
        Device_Record linear = with_candidates(routes);
        Device_Record pairwise = with_candidates(routes);
        routing::Calculate_Routing_Table(linear);
        pairwise_selection(pairwise);
        ASSERT_EQ(linear.Routing_Table_Count, pairwise.Routing_Table_Count) << round;
        for (int i = 1; i <= linear.Routing_Table_Count; ++i) {
            ASSERT_EQ(linear.Routing_Table[i], pairwise.Routing_Table[i]) << round << " " << i;
        }
        // The marks are compared apart from the table: a loser can be marked or unmarked, and the
        // table alone would not show a difference.
        for (int i = 1; i <= count; ++i) {
            ASSERT_EQ(linear.Candidate_Routes[i].Superseded, pairwise.Candidate_Routes[i].Superseded) << round;
        }
    }
}

TEST(Route_Selection, EdgeCases) {
    struct Case {
        const char* what;
        std::vector<Route_Entry> candidates;
        std::vector<int> winners;     // candidate numbers in table order
        // Only a worse candidate that follows a better one is marked. With 110 then 90 the first
        // loses unmarked, so this list is empty; with 90 then 110 it holds 2.
        std::vector<int> superseded;  // candidate numbers marked
    };
    const std::vector<Case> cases = {
        {"empty list", {}, {}, {}},
        {"110 then 90", {candidate("10.1.1.0", 110, 1), candidate("10.1.1.0", 90, 1)}, {2}, {}},
        {"90 then 110", {candidate("10.1.1.0", 90, 1), candidate("10.1.1.0", 110, 1)}, {1}, {2}},
        {"equal: the later wins", {candidate("10.1.1.0", 120, 1), candidate("10.1.1.0", 120, 1)}, {2}, {}},
        {"lower metric at equal distance", {candidate("10.1.1.0", 120, 2), candidate("10.1.1.0", 120, 1)}, {2}, {}},
        {"prefix plays no part",
         {[] { Route_Entry r = candidate("10.0.0.0", 120, 1); r.Slash_Mask = "8"; return r; }(),
          candidate("10.0.0.0", 90, 1)},
         {2},
         {}},
        {"table keeps list order",
         {candidate("10.2.0.0", 0, 1), candidate("10.1.0.0", 0, 1), candidate("10.2.0.0", 1, 1)},
         {1, 2},
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device_Record device = with_candidates(c.candidates);
        device.Routing_Table_Count = 7;  // stale
        routing::Calculate_Routing_Table(device);
        ASSERT_EQ(device.Routing_Table_Count, static_cast<int16_t>(c.winners.size()));
        for (std::size_t k = 0; k < c.winners.size(); ++k) {
            // k counts from 0 while the table counts from 1; the winner numbers in the case
            // already count from 1.
            EXPECT_EQ(device.Routing_Table[static_cast<int>(k) + 1], device.Candidate_Routes[c.winners[k]]);
        }
        for (int i = 1; i <= device.Candidate_Route_Count; ++i) {
            // Each candidate is checked in both directions, so a mark too many fails just like a
            // missing one.
            const bool marked = std::find(c.superseded.begin(), c.superseded.end(), i) != c.superseded.end();
            EXPECT_EQ(device.Candidate_Routes[i].Superseded, to_flag(marked)) << i;
        }
    }
}

TEST(Route_Selection, MoreThanFiftyNetworksAllEnterTheTable) {
    std::vector<Route_Entry> routes;
    for (int k = 0; k < 120; ++k) routes.push_back(candidate("10.0." + std::to_string(k) + ".0", 0, 1, "C"));
    Device_Record device = with_candidates(routes);
    routing::Calculate_Routing_Table(device);
    EXPECT_EQ(device.Routing_Table_Count, 120);
    EXPECT_EQ(device.Routing_Table[120].NET_PORTION, "10.0.119.0");
}

// Reads the candidate list, not the routing table, so it shows what ageing removed without a
// recalculation.
std::vector<std::string> networks(const Device_Record& device) {
    std::vector<std::string> out;
    for (int i = 1; i <= device.Candidate_Route_Count; ++i) out.push_back(device.Candidate_Routes[i].NET_PORTION);
    return out;
}

TEST(Route_Ageing, EdgeCases) {
    // A static route never ages; once withdrawn it goes at the next pass.
    Device_Record device = with_candidates({candidate("10.9.0.0", 1, 1, "S", 0)});
    // Twenty passes are far more than the eight that remove an unrefreshed RIP route at the end of
    // this test.
    for (int pass = 0; pass < 20; ++pass) routing::Maintain_Routing_Table(device);
    ASSERT_EQ(device.Candidate_Route_Count, 1);
    EXPECT_EQ(device.Candidate_Routes[1].Age, 0);
    // Withdrawal is expressed through the distance: the entry stays in the list with this value
    // until the next maintenance pass takes it out.
    device.Candidate_Routes[1].Admin_Dist = Route_Entry::kWithdrawnDistance;
    routing::Maintain_Routing_Table(device);
    EXPECT_EQ(device.Candidate_Route_Count, 0);

    // An empty network goes at the first pass that reaches it.
    device = with_candidates({candidate("10.1.0.0", 120, 1), candidate("", 120, 1)});
    routing::Maintain_Routing_Table(device);
    EXPECT_EQ(networks(device), std::vector<std::string>{"10.1.0.0"});

    // Three routes that stop together leave one per pass; the later ones
    // are neither aged nor tested in the pass that removes one.
    device = with_candidates({candidate("10.1.0.0", 0, 1, "C"), candidate("10.2.0.0", 120, 1, "R", 22),
                              candidate("10.3.0.0", 120, 1, "R", 22), candidate("10.4.0.0", 120, 1, "R", 22),
                              candidate("10.5.0.0", 120, 1, "R", 4)});
    routing::Maintain_Routing_Table(device);
    EXPECT_EQ(networks(device), (std::vector<std::string>{"10.1.0.0", "10.3.0.0", "10.4.0.0", "10.5.0.0"}));
    EXPECT_EQ(device.Candidate_Routes[2].Age, 22);
    EXPECT_EQ(device.Candidate_Routes[4].Age, 4);
    routing::Maintain_Routing_Table(device);
    routing::Maintain_Routing_Table(device);
    EXPECT_EQ(networks(device), (std::vector<std::string>{"10.1.0.0", "10.5.0.0"}));

    // A route added and never refreshed passes 24 at the eighth pass.
    device = with_candidates({candidate("10.7.0.0", 120, 1, "R", 1)});
    // The ages fit a step of 3 a pass: 1 + 7 * 3 = 22 stays, 1 + 8 * 3 = 25 is over 24.
    for (int pass = 1; pass <= 7; ++pass) routing::Maintain_Routing_Table(device);
    EXPECT_EQ(device.Candidate_Route_Count, 1);
    routing::Maintain_Routing_Table(device);
    EXPECT_EQ(device.Candidate_Route_Count, 0);
}

// The route code follows from the distance, R for 120 and O for the rest, so a test that needs
// another code overwrites it. The interface number is 1 whatever name is given; a test that
// depends on the line's state must set it too.
Route_Offer offer(const std::string& net, int16_t slash, int16_t dist, const std::string& interface_name,
                  const std::string& next_hop = "10.0.0.2", int32_t metric = 1) {
    Route_Offer o;
    o.NET_PORTION = net;
    o.Slash_Mask = slash;
    o.Admin_Dist = dist;
    o.Out_Interface = interface_name;
    o.next_hop = next_hop;
    o.metric = metric;
    o.Route_Type = dist == 120 ? "R" : "O";
    o.interface_number = 1;
    return o;
}

TEST(Route_Offers, KeyRefreshAndAppend) {
    Device_Record device;
    // The last argument is the current time, kept as Created_Time. A new candidate starts at age
    // 1, while a refresh sets 0, so the age tells the two outcomes apart.
    routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial0"), 40);
    ASSERT_EQ(device.Candidate_Route_Count, 1);
    const Route_Entry& added = device.Candidate_Routes[1];
    EXPECT_EQ(added.Age, 1);
    EXPECT_EQ(added.Slash_Mask, "16");
    EXPECT_EQ(added.Created_Time, 40);
    EXPECT_EQ(added.Out_Interface_Number, 1);

    // The same neighbour's path offered again only refreshes: its age, not
    // when it was first learnt.
    routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial0", "10.0.0.2", 1), 50);
    ASSERT_EQ(device.Candidate_Route_Count, 1);
    EXPECT_EQ(device.Candidate_Routes[1].Age, 0);
    EXPECT_EQ(device.Candidate_Routes[1].next_hop, "10.0.0.2");
    EXPECT_EQ(device.Candidate_Routes[1].metric, 1);
    EXPECT_EQ(device.Candidate_Routes[1].Created_Time, 40);

    // The source that gave it says another metric, worse and then better:
    // the path costs what its source says now.
    for (const int32_t metric : {7, 3}) {
        routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial0", "10.0.0.2", metric), 55);
        ASSERT_EQ(device.Candidate_Route_Count, 1);
        EXPECT_EQ(device.Candidate_Routes[1].metric, metric);
        EXPECT_EQ(device.Candidate_Routes[1].next_hop, "10.0.0.2");
        EXPECT_EQ(device.Candidate_Routes[1].Age, 0);
    }
    // So does a protocol that keeps a path per neighbour: a neighbour's
    // changed metric changes its own path only.
    Device_Record paths;
    routing::update_routes(paths, offer("10.2.0.0", 24, 110, "Ethernet0", "10.0.0.2", 20), 40);
    routing::update_routes(paths, offer("10.2.0.0", 24, 110, "Ethernet0", "10.0.0.3", 20), 40);
    routing::update_routes(paths, offer("10.2.0.0", 24, 110, "Ethernet0", "10.0.0.3", 10), 45);
    ASSERT_EQ(paths.Candidate_Route_Count, 2);
    EXPECT_EQ(paths.Candidate_Routes[1].metric, 20);
    EXPECT_EQ(paths.Candidate_Routes[2].metric, 10);
    routing::Calculate_Routing_Table(paths);
    ASSERT_EQ(paths.Routing_Table_Count, 1);
    EXPECT_EQ(paths.Routing_Table[1].next_hop, "10.0.0.3");

    // Another prefix, distance or interface is another candidate.
    routing::update_routes(device, offer("10.1.0.0", 24, 120, "Serial0"), 50);
    // Each of these three offers differs from the first candidate in one part of the identity, so
    // each is appended: 1 + 3 = 4.
    routing::update_routes(device, offer("10.1.0.0", 16, 110, "Serial0"), 50);
    routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial1"), 50);
    EXPECT_EQ(device.Candidate_Route_Count, 4);

    // Two candidates with one identity are both refreshed.
    Route_Entry twin = candidate("10.1.0.0", 120, 1, "R", 9);
    // Mask, interface and next hop have to equal those of the offer below, or the twins would not
    // be recognised and a third candidate would be added.
    twin.Slash_Mask = "16";
    twin.Out_Interface = "Serial0";
    twin.next_hop = "10.0.0.2";
    Device_Record twins = with_candidates({twin, twin});
    routing::update_routes(twins, offer("10.1.0.0", 16, 120, "Serial0"), 60);
    EXPECT_EQ(twins.Candidate_Routes[1].Age, 0);
    EXPECT_EQ(twins.Candidate_Routes[2].Age, 0);
    EXPECT_EQ(twins.Candidate_Route_Count, 2);

    // A withdrawn candidate no longer answers to its old identity.
    device.Candidate_Routes[4].Admin_Dist = Route_Entry::kWithdrawnDistance;
    // Candidate 4 is the Serial1 path. Its distance is no longer 120, so the same offer finds no
    // match and is appended as number 5 instead of reviving it.
    routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial1"), 70);
    EXPECT_EQ(device.Candidate_Route_Count, 5);

    // Another neighbour's offer on the same interface is a candidate of its
    // own: two routers on one LAN are two paths.
    routing::update_routes(device, offer("10.1.0.0", 16, 120, "Serial0", "10.0.0.9", 1), 80);
    EXPECT_EQ(device.Candidate_Route_Count, 6);
    EXPECT_EQ(device.Candidate_Routes[1].next_hop, "10.0.0.2");
    EXPECT_EQ(device.Candidate_Routes[6].next_hop, "10.0.0.9");
}

// A device whose Serial0 is 10.0.0.1 and whose Loopback0 (added by
// configuration) is 10.9.9.9.
Device_Record with_own_addresses() {
    Device_Record device;
    device.Interface_Count = 1;
    // Logical interfaces follow the physical ones in the same array, so with one physical
    // interface the loopback has index 2.
    device.Logical_Interface_Count = 1;
    device.Interfaces.redim(2);
    device.Interfaces[1].Interface_Name = "Serial0";
    device.Interfaces[1].Ip_Address = "10.0.0.1";
    device.Interfaces[2].Interface_Name = "Loopback0";
    device.Interfaces[2].Ip_Address = "10.9.9.9";
    return device;
}

// A route whose next hop is one of the device's own addresses would lead back to the device
// itself. It is refused when offered and, if the address was taken later, ignored when the table
// is calculated.
TEST(Route_Offers, NoPathRunsThroughTheDevicesOwnAddress) {
    struct Case {
        const char* what;
        std::vector<Route_Offer> offers;
        int candidates;
        std::string winner_next_hop;  // of 10.5.0.0; empty: not in the table
    };
    const std::vector<Case> cases = {
        {"through its interface's address", {offer("10.5.0.0", 16, 110, "Serial0", "10.0.0.1")}, 0, ""},
        {"through its loopback's address", {offer("10.5.0.0", 16, 110, "Loopback0", "10.9.9.9")}, 0, ""},
        {"a cheaper own copy beside a neighbour's path",
         {offer("10.5.0.0", 16, 110, "Serial0", "10.0.0.2", 128), offer("10.5.0.0", 16, 110, "Loopback0", "10.9.9.9", 64)},
         1,
         "10.0.0.2"},
        {"a neighbour's path", {offer("10.5.0.0", 16, 110, "Serial0", "10.0.0.2")}, 1, "10.0.0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device_Record device = with_own_addresses();
        for (const Route_Offer& o : c.offers) routing::update_routes(device, o, 0);
        EXPECT_EQ(device.Candidate_Route_Count, c.candidates);
        routing::Calculate_Routing_Table(device);
        const Route_Entry* winner = nullptr;
        for (int r = 1; r <= device.Routing_Table_Count; ++r)
            if (device.Routing_Table[r].NET_PORTION == "10.5.0.0") winner = &device.Routing_Table[r];
        // No table entry is turned into an empty string, matching the convention of
        // winner_next_hop.
        EXPECT_EQ(winner == nullptr ? std::string() : winner->next_hop, c.winner_next_hop);
    }

    // A candidate through an address the device took after it was offered
    // stands for nothing, and the next offer of its identity takes its place.
    Device_Record device = with_own_addresses();
    routing::update_routes(device, offer("10.5.0.0", 16, 110, "Serial0", "10.0.0.7", 64), 0);
    // The loopback now takes the address that the stored candidate uses as its next hop, so the
    // candidate was valid when offered and is not any more.
    device.Interfaces[2].Ip_Address = "10.0.0.7";
    routing::Calculate_Routing_Table(device);
    EXPECT_EQ(device.Routing_Table_Count, 0);
    routing::update_routes(device, offer("10.5.0.0", 16, 110, "Serial0", "10.0.0.2", 128), 5);
    routing::Calculate_Routing_Table(device);
    ASSERT_EQ(device.Routing_Table_Count, 1);
    EXPECT_EQ(device.Routing_Table[1].next_hop, "10.0.0.2");
    // 128 is worse than the old 64, so finding it here shows that the stale path did not compete.
    EXPECT_EQ(device.Routing_Table[1].metric, 128);
}

TEST(Route_Offers, AWithdrawnNeighbourTakesItsRoutesOfThatDistanceAtOnce) {
    Device_Record device;
    routing::update_routes(device, offer("10.5.0.0", 16, 110, "Ethernet0", "10.1.1.1"), 0);
    routing::update_routes(device, offer("10.6.0.0", 16, 110, "Ethernet0", "10.1.1.3"), 0);
    routing::update_routes(device, offer("10.7.0.0", 16, 120, "Ethernet0", "10.1.1.1"), 0);
    routing::update_routes(device, offer("10.8.0.0", 16, 110, "Serial0", "10.1.1.1"), 0);
    routing::update_routes(device, offer("10.9.0.0", 16, 110, "Ethernet0", "10.1.1.1"), 0);
    routing::Withdraw_Routes_Via(device, "10.1.1.1", "Ethernet0", 110);
    std::vector<std::string> left;
    for (int i = 1; i <= device.Candidate_Route_Count; ++i) left.push_back(device.Candidate_Routes[i].NET_PORTION);
    EXPECT_EQ(left, (std::vector<std::string>{"10.6.0.0", "10.7.0.0", "10.8.0.0"}));
}

// A router's routes leave with their line, or with their protocol, at once.
TEST(Route_Offers, ALineDownOrShutOrAProtocolRemovedTakesItsRoutesAtOnce) {
    struct Case {
        std::string what;
        std::function<void(Device_Record&)> change;
        std::vector<std::string> table;  // networks left in the routing table
    };
    const auto lab = [] {
        Device_Record device;
        device.Device_Type = "router";
        device.Interface_Count = 2;
        for (int i = 1; i <= 2; ++i) {
            device.Interfaces[i].Interface_Name = i == 1 ? "Serial0" : "Serial1";
            device.Interfaces[i].Shutdown = kFalse;
            device.Interfaces[i].Status = "up";
            device.Interfaces[i].Line_Protocol = "up";
        }
        const auto add = [&](const std::string& net, int16_t dist, const std::string& code, int16_t interface) {
            Route_Offer o = offer(net, 24, dist, interface == 1 ? "Serial0" : "Serial1");
            // offer() would give these distances the code O or R and interface 1, so both fields
            // are set again before the route is stored.
            o.Route_Type = code;
            o.interface_number = interface;
            routing::update_routes(device, o, 0);
        };
        add("10.1.1.0", 100, "I", 1);
        add("10.1.1.0", 115, "i L2", 2);
        add("10.2.2.0", 18, "B", 1);
        add("10.2.2.0", 120, "R", 2);
        add("10.3.3.0", 90, "D", 1);
        routing::Calculate_Routing_Table(device);
        return device;
    };
    // When IGRP or BGP is removed, the path through Serial1 steps in and the networks stay the
    // same. The list alone cannot prove the withdrawal there, so the loop below also looks at the
    // route codes.
    const std::vector<Case> cases = {
        {"nothing changed", [](Device_Record&) {}, {"10.1.1.0", "10.2.2.0", "10.3.3.0"}},
        {"Serial0 down", [](Device_Record& d) { d.Interfaces[1].Line_Protocol = "down"; }, {"10.1.1.0", "10.2.2.0"}},
        {"Serial0 shut, its line still up", [](Device_Record& d) { d.Interfaces[1].Shutdown = kTrue; },
         {"10.1.1.0", "10.2.2.0"}},
        {"IGRP removed", [](Device_Record& d) { routing::Withdraw_Protocol_Routes(d, "igrp"); },
         {"10.1.1.0", "10.2.2.0", "10.3.3.0"}},
        {"BGP removed", [](Device_Record& d) { routing::Withdraw_Protocol_Routes(d, "bgp"); },
         {"10.1.1.0", "10.2.2.0", "10.3.3.0"}},
        {"EIGRP removed", [](Device_Record& d) { routing::Withdraw_Protocol_Routes(d, "eigrp"); }, {"10.1.1.0", "10.2.2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device_Record device = lab();
        c.change(device);
        // The table from lab() still holds the routes from before the change, so it is calculated
        // again before it is read.
        routing::Calculate_Routing_Table(device);
        std::vector<std::string> table;
        for (int i = 1; i <= device.Routing_Table_Count; ++i) {
            const Route_Entry& route = device.Routing_Table[i];
            table.push_back(route.NET_PORTION);
            EXPECT_TRUE(routing::Interface_Carries_Routes(device, route.interface_number)) << route.NET_PORTION;
            if (c.what == "IGRP removed") EXPECT_NE(route.Route_Type, "I");
            if (c.what == "BGP removed") EXPECT_NE(route.Route_Type, "B");
        }
        // Sorting makes the comparison depend on which networks are left, not on their order in
        // the table.
        std::sort(table.begin(), table.end());
        EXPECT_EQ(table, c.table);
        // The line's candidates leave the list too, not only the table.
        if (routing::Withdraw_Routes_Through_Down_Interfaces(device)) {
            for (int i = 1; i <= device.Candidate_Route_Count; ++i)
                EXPECT_EQ(device.Candidate_Routes[i].interface_number, 2);
        }
    }
}

TEST(Route_Offers, NoRouteIsLostPastTheFirstBounds) {
    Device_Record device;
    for (int k = 0; k < 300; ++k) routing::update_routes(device, offer("10." + std::to_string(k / 250) + "." +
                                                                     std::to_string(k % 250) + ".0", 24, 120, "Serial0"), 0);
    EXPECT_EQ(device.Candidate_Route_Count, 300);
    routing::Calculate_Routing_Table(device);
    EXPECT_EQ(device.Routing_Table_Count, 300);
}

TEST(Connected_Routes, UpAndAddressedInterfacesOnly) {
    Device_Record device;
    device.Device_Type = "router";
    device.Interface_Count = 3;
    // The network address is made from the index, so the networks found later tell which
    // interfaces gave a route. The pointer returned lets the caller add the sub-interface fields.
    auto port = [&](int i, const std::string& name, const std::string& ip, const std::string& protocol) {
        Interface_Record& p = device.Interfaces[i];
        p.Interface_Name = name;
        p.Ip_Address = ip;
        p.Line_Protocol = protocol;
        p.Network_Address = "10.0." + std::to_string(i) + ".0";
        p.Prefix_Length = 24;
        return &p;
    };
    port(1, "Serial0", "10.0.1.1", "down");
    // An address of blanks counts as no address, so this interface gives no route although its
    // line is up.
    port(2, "Ethernet0", "   ", "up");
    port(3, "Serial1", "10.0.3.1", "up");
    device.Logical_Interface_Count = 2;
    Interface_Record* sub = port(4, "Serial1.1", "10.0.4.1", "up");
    sub->Is_Subinterface = kTrue;
    sub->Parent_Interface = 3;
    sub->Subinterface_Number = "1";
    port(5, "Loopback0", "10.0.5.1", "up");

    routing::Routes_For_Connected_Interfaces(device, 0);
    ASSERT_EQ(networks(device), (std::vector<std::string>{"10.0.3.0", "10.0.4.0", "10.0.5.0"}));
    // The sub-interface stands in the route under its own name and index 4, not under its parent's
    // index 3.
    EXPECT_EQ(device.Candidate_Routes[2].Out_Interface, "Serial1.1");
    EXPECT_EQ(device.Candidate_Routes[2].interface_number, 4);
    EXPECT_EQ(device.Candidate_Routes[1].Admin_Dist, 0);
    EXPECT_EQ(device.Candidate_Routes[1].metric, 1);
    EXPECT_EQ(device.Candidate_Routes[1].Route_Type, "C");
    EXPECT_EQ(device.Candidate_Routes[1].out_interface_IP, "10.0.3.1");
    // The call fills the routing table as well; no separate calculation was made before this
    // check.
    EXPECT_EQ(device.Routing_Table_Count, 3);

    device.Interfaces[1].Line_Protocol = "up";
    // Serial0 joins now that its line is up, and the three routes already known are not added
    // twice: 3 + 1 = 4.
    routing::Routes_For_Connected_Interfaces(device, 5);
    EXPECT_EQ(device.Candidate_Route_Count, 4);

    Device_Record sw = device;
    sw.Device_Type = "Switch1900";
    // The copy keeps its working interfaces and loses only its routes, so the device type is what
    // keeps the list empty.
    sw.Candidate_Route_Count = 0;
    sw.Routing_Table_Count = 0;
    routing::Routes_For_Connected_Interfaces(sw, 5);
    EXPECT_EQ(sw.Candidate_Route_Count, 0);
}

}  // namespace
}  // namespace routing_test
