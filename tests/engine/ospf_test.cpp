// OSPF across routers typed at their consoles: neighbours, the link-state
// database, "O" and "O IA" routes, areas and stubs, the designated router
// on Ethernet, neighbour ageing, a loop of routers, and the seconds
// counter's wrap.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "simulator/routing/ospf.h"
#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

// Runs OSPF on a chain, a triangle and single links, and checks neighbours, routes, database and
// elections. The fixtures build the network, the tests type the OSPF configuration where the
// fixture has not, and advance_seconds gives hellos, floods and elections time to run before
// anything is read. Some tests set Tick_Count or neighbour stamps directly to reach an exact
// second. The flood figures are shared by all routers and are reset before OSPF is typed. Own_Log
// is the first base of each fixture, so it is constructed before the network and destroyed after
// it.
class Ospf_T3 : private Own_Log, public Chain_T3 {
public:
    // The figures outlive a single network, so without the reset an earlier test's floods would
    // count in this one.
    Ospf_T3() { routing::Reset_Flood_Figures(); }
    void ospf_everywhere(const std::string& area_r3 = "0") {
        type(r1, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
        type(r2, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
        type(r3, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area " + area_r3, "exit"});
    }
};

// The broad check of a healthy chain: routes from both ends, then R2's displays, since R2 is the
// router with two neighbours.
TEST_F(Ospf_T3, NeighboursFormAndRoutesArriveAlongTheChain) {
    ospf_everywhere();
    advance_seconds(60);
    const std::string r3_routes = show(r3, "show ip route");
    // The cost adds up along the path: 64 for each of the two serial links and 1 for the loopback
    // give 129. R2 is one link closer and shows 64 + 1 = 65 below.
    EXPECT_TRUE(std::regex_search(
        r3_routes, std::regex(R"(O       10\.1\.1\.0 \[110/129\] via 10\.23\.23\.2, \d\d:\d\d:\d\d, Serial0)")))
        << r3_routes;
    EXPECT_TRUE(has(show(r2, "show ip route"), "O       10.1.1.0 [110/65] via 10.12.12.1")) << show(r2, "show ip route");
    EXPECT_TRUE(has(show(r1, "show ip route"), "O       10.3.3.0 [110/129] via 10.12.12.2")) << show(r1, "show ip route");

    const std::string neighbours = show(r2, "show ip ospf neighbor");
    EXPECT_TRUE(has(neighbours, "\r\nNeighbor ID     Pri   State           Dead Time   Address         Interface\r\n"));
    // The dash takes the place of a DR role, which a point-to-point link does not have. The dead
    // time is still counting, so anything from 0 to 49 seconds is accepted.
    EXPECT_TRUE(std::regex_search(
        neighbours, std::regex(R"(10\.1\.1\.1        1     FULL/  -        00:00:[0-4]\d    10\.12\.12\.1         Serial0\r\n)")))
        << neighbours;
    EXPECT_TRUE(std::regex_search(
        neighbours, std::regex(R"(10\.3\.3\.3        1     FULL/  -        00:00:[0-4]\d    10\.23\.23\.3         Serial1\r\n)")))
        << neighbours;

    const std::string process = show(r2, "show ip ospf");
    EXPECT_TRUE(has(process, " Routing Process \"ospf 1\" with ID 10.23.23.2\r\n")) << process;
    EXPECT_TRUE(has(process, " Number of areas in this router is 1. 1 normal 0 stub 0 nssa\r\n")) << process;
    EXPECT_TRUE(has(process, "        Number of interfaces in this area is 2\r\n")) << process;
    EXPECT_FALSE(has(process, "area border")) << process;

    const std::string database = show(r2, "show ip ospf database");
    EXPECT_TRUE(has(database, "\r\n\r\n       OSPF Router with ID (10.23.23.2) (Process ID 1)")) << database;
    EXPECT_TRUE(has(database, "         Router Link States (Area 0) \r\n\r\nLink ID         ADV Router      Age"))
        << database;
    // One router row per router, named by its router ID (R1's and R3's their
    // loopbacks', R2's its highest address).
    for (const char* id : {"10\\.1\\.1\\.1  ", "10\\.23\\.23\\.2", "10\\.3\\.3\\.3  "}) {
        // The shorter IDs carry two spaces so that all three fill ten characters and the columns
        // line up. The sequence number may have grown from 1 up to 9 through refreshes.
        const std::string row = std::string("\r\n") + id + "      " + id + " +\\d+   0x8000000[1-9]    0x\\d{4} \r\n";
        EXPECT_TRUE(std::regex_search(database, std::regex(row))) << id << database;
    }

    const std::string detail = show(r2, "show ip ospf neighbor detail");
    EXPECT_TRUE(has(detail, " Neighbor 10.1.1.1, interface address 10.12.12.1\r\n    In the area 0 via interface Serial0\r\n"))
        << detail;
    const std::string interfaces = show(r2, "show ip ospf interface");
    EXPECT_TRUE(has(interfaces, "Serial0 is up, line protocol is up\r\n  Internet Address 10.12.12.2/24 , Area 0\r\n"))
        << interfaces;
    // The full listing names R3 by its interface address, while the display of a single interface,
    // checked below, names it by its router ID 10.3.3.3.
    EXPECT_TRUE(has(interfaces, "  Adjacent with neighbor 10.23.23.3\r\n")) << interfaces;
    const std::string one = show(r2, "show ip ospf interface serial 1");
    // A serial line with HDLC is point-to-point: no designated router.
    EXPECT_TRUE(has(one, "  Process ID 1, Router ID 10.23.23.2, Network Type POINT_TO_POINT, Cost: 64\r\n")) << one;
    EXPECT_TRUE(has(one, "  Transmit Delay is 1 sec, State POINT_TO_POINT, Priority 1\r\n")) << one;
    EXPECT_FALSE(has(one, "Designated")) << one;
    EXPECT_TRUE(has(one, "    Adjacent with neighbor 10.3.3.3\r\n")) << one;  // by its router ID

    EXPECT_EQ(routing::Flood_Figures().held_back, 0);  // on a chain every copy goes on
    EXPECT_EQ(log_lines(), 0);
}

TEST_F(Ospf_T3, ANeighbourWhoseLinkIsShutIsDropped) {
    ospf_everywhere();
    advance_seconds(60);
    // Makes sure R3 was listed at all, so that its absence later means it was dropped.
    ASSERT_TRUE(has(show(r2, "show ip ospf neighbor"), "10.23.23.3"));
    type(r2, {"interface serial1", "shutdown", "exit"});
    type(r3, {"interface serial0", "shutdown", "exit"});
    advance_seconds(60);
    const std::string neighbours = show(r2, "show ip ospf neighbor");
    EXPECT_TRUE(has(neighbours, "10.12.12.1")) << neighbours;
    EXPECT_FALSE(has(neighbours, "10.23.23.3")) << neighbours;
    // The stored count is checked next to the display, so an entry that is merely hidden from the
    // listing would still fail.
    EXPECT_EQ(r2.Record.Routing.Ospf_Neighbor_Count, 1);
}

TEST_F(Ospf_T3, ATriangleOfRoutersEndsEveryFlood) {
    // Closes the chain into a loop, where a flooded advertisement can come back to the router that
    // sent it.
    cable(r3, "Serial1", r1, "Serial1", "Serial");
    // R3 types the clock rate and so drives the new link; R1 only needs an address in the same
    // network.
    type(r3, {"interface serial1", "ip address 10.31.31.3 255.255.255.0", "clock rate 64000", "no shutdown", "exit"});
    type(r1, {"interface serial1", "ip address 10.31.31.1 255.255.255.0", "no shutdown", "exit"});
    ospf_everywhere();
    // A long run, so a flood that kept circling would have time to show in the log or the figures.
    advance_seconds(300);
    EXPECT_EQ(log_lines(), 0);
    const std::string r1_routes = show(r1, "show ip route");
    const std::string r2_routes = show(r2, "show ip route");
    const std::string r3_routes = show(r3, "show ip route");
    // The metric is left open here; what counts is that the loopback networks are still learned
    // across the loop.
    EXPECT_TRUE(has(r1_routes, "O       10.3.3.0 [110/")) << r1_routes;
    EXPECT_TRUE(has(r2_routes, "O       10.1.1.0 [110/")) << r2_routes;
    EXPECT_TRUE(has(r2_routes, "O       10.3.3.0 [110/")) << r2_routes;
    EXPECT_TRUE(has(r3_routes, "O       10.1.1.0 [110/")) << r3_routes;
    // Unlike on the chain, copies must be held back here, which shows that the loop was really
    // met. The nesting limit below keeps one flood from calling itself ever deeper.
    EXPECT_GT(routing::Flood_Figures().held_back, 0);
    EXPECT_LT(routing::Flood_Figures().deepest_nesting, 10);
}

TEST_F(Ospf_T3, AreaOneReachesTheBackboneThroughTheBorderRouter) {
    type(r1, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    type(r2, {"router ospf 1", "network 10.23.23.0 0.0.0.255 area 1", "network 10.0.0.0 0.255.255.255 area 0",
              "exit", "interface loopback0", "ip address 192.168.9.9 255.255.255.0", "exit"});
    type(r3, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1", "exit"});
    advance_seconds(60);
    const std::string r3_routes = show(r3, "show ip route");
    // Crossing an area changes the code to "O IA" but not the sum: 64 + 64 + 1 is still 129.
    EXPECT_TRUE(has(r3_routes, "O IA    10.1.1.0 [110/129] via 10.23.23.2")) << r3_routes;
    const std::string process = show(r2, "show ip ospf");
    EXPECT_TRUE(has(process, " It is an area border router\r\n")) << process;
    // An interface outside OSPF must not turn R2 into an AS boundary router.
    EXPECT_FALSE(has(process, "autonomous system boundary")) << process;
    EXPECT_TRUE(has(process, "2 normal 0 stub 0 nssa")) << process;
    EXPECT_TRUE(has(process, "    Area 1\r\n        Number of interfaces in this area is 1\r\n")) << process;
    // Each interface shows its own area, not the first statement's.
    const std::string interfaces = show(r2, "show ip ospf interface");
    EXPECT_TRUE(has(interfaces, "Internet Address 10.12.12.2/24 , Area 0\r\n")) << interfaces;
    EXPECT_TRUE(has(interfaces, "Internet Address 10.23.23.2/24 , Area 1\r\n")) << interfaces;
    EXPECT_TRUE(has(show(r2, "show ip ospf interface serial 0"), "Internet Address 10.12.12.2/24 , Area 0\r\n"));
}

// Both routers on the area 1 link declare the stub, since OSPF neighbours that disagree on the
// stub setting do not become adjacent.
TEST_F(Ospf_T3, ATotallyStubbyAreaTakesNoSummariesButTheDefault) {
    type(r1, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    type(r2, {"router ospf 1", "network 10.23.23.0 0.0.0.255 area 1", "network 10.0.0.0 0.255.255.255 area 0",
              "area 1 stub no-summary", "exit"});
    type(r3, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 1", "area 1 stub no-summary", "exit"});
    advance_seconds(90);
    const std::string r3_routes = show(r3, "show ip route");
    // The space after IA is part of the search: the default route is written "O IA*" and does not
    // match.
    EXPECT_FALSE(has(r3_routes, "O IA ")) << r3_routes;
    // One serial link of cost 64 plus a default cost of 1 gives 65.
    EXPECT_TRUE(has(r3_routes, "O IA*0.0.0.0 [110/65] via 10.23.23.2, ")) << r3_routes;
    for (int d = 1; d <= r3.Record.Routing.Ospf_Lsa_Count; ++d) {
        const Ospf_Lsa_Record& entry = r3.Record.Routing.Ospf_Database[d];
        // Type 3 is the network summary. The route table could hide an unwanted one, so the
        // database is searched as well, and only the default may be there.
        if (entry.Lsa_Type == 3) {
            EXPECT_EQ(entry.Link_Network + "/" + entry.Mask, "0.0.0.0/0.0.0.0");
        }
    }
    // Guards the loop above, which would pass without checking anything on an empty database.
    EXPECT_GT(r3.Record.Routing.Ospf_Lsa_Count, 0);
    EXPECT_EQ(r3.Record.Interfaces[2].Ospf_Area_Type, "STUBNO-SUMMARY");
}

TEST_F(Ospf_T3, NeighbourAgeingAndDeferredSendsCrossTheCounterWrap) {
    // Leaves room to form neighbours before the wrap: after 40 seconds the counter stands near
    // 32740, still short of 32767.
    state.Tick_Count = 32700;
    ospf_everywhere();
    advance_seconds(40);
    ASSERT_TRUE(has(show(r2, "show ip ospf neighbor"), "10.23.23.3"));
    // From 32750 R3 is silent to R2.
    advance_seconds(32750 - state.Tick_Count);
    r3.Record.Routing.Ospf_Enabled = kFalse;  // no more hellos from R3
    // Finds R3's entry in either of the two slots. The search stops at slot 2 without a match too,
    // so the assertion below has to confirm it.
    int slot = 1;
    while (slot < 2 && r2.Record.Routing.Ospf_Neighbors[slot].Interface_Address != "10.23.23.3") ++slot;
    Ospf_Neighbor_Record& entry = r2.Record.Routing.Ospf_Neighbors[slot];
    ASSERT_EQ(entry.Interface_Address, "10.23.23.3");
    // Both stamps are set to the current second, so the silence is counted from exactly 32750 and
    // not from whenever the last hello came.
    entry.Last_Heard = 32750;
    entry.State_Stamp = 32750;
    advance_seconds(20);  // past the wrap
    EXPECT_LT(state.Tick_Count, 32700);
    const std::string neighbours = show(r2, "show ip ospf neighbor");
    // With a dead interval of 40 seconds, 20 seconds of silence leave 20, although the counter has
    // started again in between. A plain subtraction across the wrap would not give this.
    EXPECT_TRUE(has(neighbours, "00:00:20    10.23.23.3")) << neighbours;
    routing::Maintain_Ospf_Neighbors(r2);
    EXPECT_EQ(r2.Record.Routing.Ospf_Neighbor_Count, 2);
    // Silent 35 seconds: kept; 36: gone at the next pass.
    state.Tick_Count = platform::next_tick(32750);
    // The counter starts one second after 32750, so these 34 steps bring the silence to 35.
    // Stepping with next_tick carries it over the wrap, which adding 35 would not.
    for (int s = 1; s < 35; ++s) state.Tick_Count = platform::next_tick(state.Tick_Count);
    routing::Maintain_Ospf_Neighbors(r2);
    EXPECT_EQ(r2.Record.Routing.Ospf_Neighbor_Count, 2);
    // The one second more that separates a kept neighbour from a dropped one.
    state.Tick_Count = platform::next_tick(state.Tick_Count);
    routing::Maintain_Ospf_Neighbors(r2);
    EXPECT_EQ(r2.Record.Routing.Ospf_Neighbor_Count, 1);
    EXPECT_EQ(r2.Record.Routing.Ospf_Neighbors[1].Interface_Address, "10.12.12.1");
    EXPECT_EQ(log_lines(), 0);
}

TEST_F(Ospf_T3, ARequestPlacedJustBeforeTheWrapRunsThreeToFiveSecondsLater) {
    ospf_everywhere();
    advance_seconds(30);
    state.Tick_Count = 32766;
    const int stored_before = r1.Record.Routing.Ospf_Lsa_Count;
    // The due time is 32769, which no 16-bit counter reaches, so it is held as a wider number and
    // must still come due after the wrap. The assignment replaces the whole queue, leaving this
    // request as the only one waiting.
    r1.Tables.Pending_Lsas = {Pending_Lsa{int32_t{32766} + 3, "LSA9:1"}};  // runs the loopback LSAs only
    int waited = 0;
    // The limit of 10 ends the loop when the request never runs; waited is then 10 and fails the
    // upper bound.
    while (!r1.Tables.Pending_Lsas.empty() && waited < 10) {
        advance_seconds(1);
        ++waited;
    }
    EXPECT_GE(waited, 3);
    EXPECT_LE(waited, 5);
    EXPECT_GE(r1.Record.Routing.Ospf_Lsa_Count, stored_before);
}

// A typing slip gives two routers one loopback address, and so one router ID: each
// takes the other's advertisements for copies of its own. They answer each
// other at most once in a while; the program runs on.
class Ospf_Shared_Router_Id : private Own_Log, public Routing_Chain {};

TEST_F(Ospf_Shared_Router_Id, TwoRoutersWithOneAddressDoNotAnswerEachOtherWithoutEnd) {
    // The "0" makes Serial0 the DCE end, which is why only A types a clock rate.
    frmDocument& a = add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    frmDocument& b = add_router();
    cable(a, "Serial0", b, "Serial0", "Serial");
    configure(a, "A");
    configure(b, "B");
    type(a, {"interface serial0", "ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown",
             "interface loopback0", "ip address 10.1.1.1 255.255.255.0", "exit"});
    type(b, {"interface serial0", "ip address 10.12.12.2 255.255.255.0", "no shutdown", "interface loopback0",
             "ip address 10.1.1.1 255.255.255.0", "exit"});
    // This fixture has no constructor of its own, so the reset is done here, just before OSPF
    // starts.
    routing::Reset_Flood_Figures();
    for (frmDocument* w : {&a, &b}) type(*w, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    advance_seconds(120);
    EXPECT_EQ(a.Record.Ospf_Router_Id, b.Record.Ospf_Router_Id);
    EXPECT_LT(routing::Flood_Figures().deepest_nesting, 10);
    EXPECT_TRUE(has(show(a, "show ip ospf"), "Routing Process \"ospf 1\" with ID 10.1.1.1")) << show(a, "show ip ospf");
}

// Two routers on one Ethernet, of equal priority: the higher router ID,
// compared as a number (10.1.1.10 above 10.1.1.9), is the DR, the other the
// BDR, once the wait of the dead interval is over.
class Ospf_Ethernet : private Own_Log, public Routing_Chain {
public:
    // Typing OSPF on both routers is part of the construction, so a test starts with the election
    // wait still ahead of it.
    Ospf_Ethernet() : a(add_router()), b(add_router()) {
        cable(a, "Ethernet0", b, "Ethernet0", "Ethernet");
        configure(a, "A");
        configure(b, "B");
        type(a, {"interface ethernet0", "ip address 10.1.1.9 255.255.255.0", "no shutdown", "exit"});
        type(b, {"interface ethernet0", "ip address 10.1.1.10 255.255.255.0", "no shutdown", "exit"});
        for (frmDocument* w : {&a, &b}) type(*w, {"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    }
    frmDocument& a;
    frmDocument& b;
};

TEST_F(Ospf_Ethernet, TheHigherRouterIdAsANumberIsTheDesignatedRouter) {
    // Thirty seconds fall short of the 40-second dead interval, and the 30 added later go beyond
    // it, so the two looks catch the state before and after the election.
    advance_seconds(30);
    // Still waiting: no DR yet, and no adjacency.
    EXPECT_TRUE(has(show(a, "show ip ospf interface"), "State WAITING, Priority 1")) << show(a, "show ip ospf interface");
    EXPECT_TRUE(has(show(a, "show ip ospf neighbor"), "2WAY/DROTHER")) << show(a, "show ip ospf neighbor");
    advance_seconds(30);
    const std::string designated = show(b, "show ip ospf interface");
    EXPECT_TRUE(has(designated, "  Transmit Delay is 1 sec, State DR, Priority 1\r\n")) << designated;
    EXPECT_TRUE(has(designated, "  Designated Router (ID) 10.1.1.10, Interface address 10.1.1.10\r\n")) << designated;
    EXPECT_TRUE(has(designated, "  Backup Designated router (ID) 10.1.1.9, Interface address 10.1.1.9\r\n")) << designated;
    EXPECT_TRUE(has(designated, "  Adjacent with neighbor 10.1.1.9(Backup Designated Router)\r\n")) << designated;
    const std::string backup = show(a, "show ip ospf interface");
    EXPECT_TRUE(has(backup, "State BDR")) << backup;
    EXPECT_TRUE(has(backup, "  Adjacent with neighbor 10.1.1.10(Designated Router)\r\n")) << backup;
    // The same adjacency from the other side: A is the backup and lists B as the DR.
    EXPECT_TRUE(has(show(a, "show ip ospf neighbor"), "10.1.1.10       1     FULL/DR         00:00:"))
        << show(a, "show ip ospf neighbor");
    // The DR's network entries reach the database.
    bool network_entry = false;
    // Type 2 is the network entry that a DR originates. It is looked for on A, the backup, so it
    // must also have been flooded from B.
    for (int d = 1; d <= a.Record.Routing.Ospf_Lsa_Count; ++d)
        network_entry = network_entry || a.Record.Routing.Ospf_Database[d].Lsa_Type == 2;
    EXPECT_TRUE(network_entry);
    EXPECT_EQ(log_lines(), 0);
}

// A link with no other address than the router's own names no backup: the
// stored backup is empty, and so is the backup the hellos carry.
TEST_F(Ospf_Ethernet, NoBackupIsStoredAsEmptyText) {
    type(b, {"interface ethernet0", "ip address 10.1.1.9 255.255.255.0", "exit"});
    advance_seconds(60);  // the old address ages out of the neighbour tables
    for (frmDocument* w : {&a, &b}) {
        const Interface_Record& port = w->Record.Interfaces[1];
        // The record is read by position, so this makes sure slot 1 is the Ethernet port before
        // its DR fields are compared.
        ASSERT_EQ(port.Interface_Name, "Ethernet0");
        EXPECT_EQ(port.Ospf_Dr, "10.1.1.9");
        EXPECT_EQ(port.Ospf_Bdr, "");
        // Without an entry in the table, slot 1 would say nothing about the backup that a received
        // hello carried.
        ASSERT_GE(w->Record.Routing.Ospf_Neighbor_Count, 1);
        EXPECT_EQ(w->Record.Routing.Ospf_Neighbors[1].BDR, "");
    }
}

}  // namespace
}  // namespace engine_test
