// EIGRP and IS-IS across a chain of three routers typed at their consoles:
// routes with the simulator's metrics, withdrawal when a link goes, the
// neighbour and adjacency tables and their displays, also across the
// seconds counter's wrap, and the IS-IS titles with their messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/strovan_log.h"
#include "simulator/show/show_ip_protocols.h"
#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

// Runs EIGRP and IS-IS on three routers in a row and checks what they learn, show and forget. A
// test types the configuration with eigrp_on_all or isis_on_all, lets simulated seconds pass with
// advance_seconds, then reads show output or the neighbour counts in Record.Routing. The wait has
// to come between typing and checking, because neighbours and routes appear and age out with time.
// Around each test the fixture compares the error log's text, so a test also fails when the
// simulator logs something while its displays look right.
std::string error_log() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream text;
    // A log file that does not exist inserts nothing and reads as empty text, so the first entry
    // ever written during a test still shows up as a difference.
    text << in.rdbuf();
    return text.str();
}

// Compares the whole log text instead of asking for an empty log, so entries that were there
// before the test do no harm. The two helpers only type configuration; a caller must still advance
// the clock before it expects neighbours.
class Eigrp_Isis_Chain : public Chain_T3 {
protected:
    // Runs after the constructors, so whatever they log is already part of the snapshot.
    void SetUp() override { log_before_ = error_log(); }
    void TearDown() override { EXPECT_EQ(error_log(), log_before_) << "the error log grew"; }

    void eigrp_on_all() {
        // The closing "exit" leaves router mode, so the next lines are typed from global
        // configuration again.
        for (frmDocument* w : {&r1, &r2, &r3}) type(*w, {"router eigrp 10", "network 10.0.0.0", "exit"});
    }
    void isis_on_all() {
        int n = 1;
        for (frmDocument* w : {&r1, &r2, &r3}) {
            // The area 49.0001 is shared and the system ID differs: n counts up, so R2 gets
            // 49.0001.0000.0000.0002.00. Two routers with one system ID could not be told apart.
            type(*w, {"router isis", "net 49.0001.0000.0000.000" + std::to_string(n++) + ".00", "exit"});
        }
        type(r1, {"interface serial0", "ip router isis", "interface loopback0", "ip router isis", "exit"});
        // R2 stands in the middle and enables both serial links; the end routers enable one link
        // and the loopback whose network the others must learn.
        type(r2, {"interface serial0", "ip router isis", "interface serial1", "ip router isis", "exit"});
        type(r3, {"interface serial0", "ip router isis", "interface loopback0", "ip router isis", "exit"});
    }

private:
    std::string log_before_;
};

// Follows one EIGRP run from learned routes through R2's displays to the loss of a link. The
// displays are read while both neighbours are up, so they must stay ahead of the shutdown.
TEST_F(Eigrp_Isis_Chain, EigrpCarriesItsMetricsListsNeighboursAndWithdraws) {
    eigrp_on_all();
    advance_seconds(60);
    const std::string r3_routes = show(r3, "show ip route");
    // The brackets hold administrative distance and metric. The route's age varies, so it is
    // matched as digits while the rest of the row is fixed.
    EXPECT_TRUE(std::regex_search(
        r3_routes, std::regex(R"(D       10\.1\.1\.0 \[90/2575360\] via 10\.23\.23\.2, \d\d:\d\d:\d\d, Serial0)")))
        << r3_routes;
    EXPECT_TRUE(has(r3_routes, "D       10.12.12.0 [90/1628160] via 10.23.23.2")) << r3_routes;

    const std::string neighbors = show(r2, "show ip eigrp neighbors");
    EXPECT_TRUE(has(neighbors, "\r\nIP-EIGRP neighbors for process 10\r\n")) << neighbors;
    // The class [^\r]* skips the columns between interface and round-trip figures but cannot pass
    // a line end, so the match stays within one neighbour's row.
    EXPECT_TRUE(std::regex_search(neighbors, std::regex(R"(\r\n0   10\.12\.12\.1              Se0 [^\r]*1123  6738  0  2\r\n)")))
        << neighbors;
    EXPECT_TRUE(std::regex_search(neighbors, std::regex(R"(\r\n0   10\.23\.23\.3              Se0 [^\r]*1123  6738  0  2\r\n)")))
        << neighbors;
    EXPECT_TRUE(has(show(r2, "show ip eigrp neighbors details"), "   Version 12.0/1.0, Retrans: 0, Retries: 0\r\n"));
    const std::string topology = show(r2, "show ip eigrp topology");
    EXPECT_TRUE(has(topology, "P 10.12.12.0/24, 1 successors, FD is 28160\r\n         via Connected, Serial0\r\n"))
        << topology;
    EXPECT_TRUE(has(topology, "P 10.0.0.0/8, 1 successors, FD is 28160\r\n         via Summary(28160/0), Null0\r\n"));
    const std::string interfaces = show(r2, "show ip eigrp interfaces");
    EXPECT_TRUE(has(interfaces, "\r\nSe0            1        0/0      1968       0/10           0           0\r\n"))
        << interfaces;

    // Both ends of the R2 to R3 link are shut, so neither router can hear the other on it.
    type(r2, {"interface serial1", "shutdown", "exit"});
    type(r3, {"interface serial0", "shutdown", "exit"});
    advance_seconds(40);
    EXPECT_EQ(r2.Record.Routing.Eigrp_Neighbor_Count, 1);
    // The neighbour tables count from 1, so the one remaining entry, R1's, has to be in slot 1.
    EXPECT_EQ(r2.Record.Routing.Eigrp_Neighbors[1].Address, "10.12.12.1");
    // R1 is not on the lost link and has to learn of the loss through R2; 400 seconds in all are
    // allowed before its route must be gone.
    advance_seconds(360);
    EXPECT_FALSE(has(show(r1, "show ip route"), "10.3.3.0"));
}

TEST_F(Eigrp_Isis_Chain, NeighboursAndAdjacenciesLeaveAcrossTheCounterWrap) {
    // Places the wrap inside the ageing wait: 32700 + 50 gives 32750 when the neighbours are
    // counted, and 25 more seconds would give 32775, past the 16-bit limit of 32767.
    state.Tick_Count = 32700;
    eigrp_on_all();
    isis_on_all();
    advance_seconds(50);
    // Both neighbours must exist first; otherwise a count of 1 further down would not show that
    // one had left.
    ASSERT_EQ(r2.Record.Routing.Eigrp_Neighbor_Count, 2);
    ASSERT_EQ(r2.Record.Routing.Isis_Neighbor_Count, 2);
    // R3 leaves EIGRP and R1 leaves IS-IS, so the two tables must keep opposite neighbours and a
    // mix-up between the protocols would be noticed.
    type(r3, {"router eigrp 10", "no network 10.0.0.0", "exit"});
    type(r1, {"no router isis"});
    advance_seconds(25);
    EXPECT_LT(state.Tick_Count, 32700);  // the counter has wrapped
    EXPECT_EQ(r2.Record.Routing.Eigrp_Neighbor_Count, 1);
    EXPECT_EQ(r2.Record.Routing.Eigrp_Neighbors[1].Address, "10.12.12.1");
    // The IS-IS table is judged only now, 65 seconds after R1 stopped, while the EIGRP table was
    // judged after 25.
    advance_seconds(40);
    ASSERT_EQ(r2.Record.Routing.Isis_Neighbor_Count, 1);
    EXPECT_EQ(r2.Record.Routing.Isis_Neighbors[1].Address, "10.23.23.3");
}

TEST_F(Eigrp_Isis_Chain, AShutInterfaceSendsNoHellosSoItsAdjacenciesAgeOut) {
    isis_on_all();
    advance_seconds(60);
    ASSERT_EQ(r2.Record.Routing.Isis_Neighbor_Count, 2);
    ASSERT_EQ(r3.Record.Routing.Isis_Neighbor_Count, 1);
    // Only R3's end is shut: R2's Serial1 still sends, into a shut port.
    type(r3, {"interface serial0", "shutdown", "exit"});
    advance_seconds(70);
    ASSERT_EQ(r2.Record.Routing.Isis_Neighbor_Count, 1);
    EXPECT_EQ(r2.Record.Routing.Isis_Neighbors[1].Address, "10.12.12.1");
    // R3 loses its neighbour as well, since its only IS-IS link is the port that was shut.
    EXPECT_EQ(r3.Record.Routing.Isis_Neighbor_Count, 0);
    EXPECT_FALSE(has(show(r2, "show clns neighbors"), "R3 ")) << show(r2, "show clns neighbors");
}

TEST_F(Eigrp_Isis_Chain, IsisCarriesItsMetricsByLevel) {
    isis_on_all();
    advance_seconds(120);
    // Routers left at their default level hold both levels, and the route is expected with the
    // level-2 code.
    EXPECT_TRUE(has(show(r2, "show ip route"), "i L2    10.1.1.0 [115/21] via 10.12.12.1"));
    const std::string r3_routes = show(r3, "show ip route");
    EXPECT_TRUE(has(r3_routes, "i L2    10.1.1.0 [115/801] via 10.23.23.2")) << r3_routes;
    EXPECT_TRUE(has(r3_routes, "i L2    10.12.12.0 [115/21] via 10.23.23.2")) << r3_routes;
}

TEST_F(Eigrp_Isis_Chain, LevelOneRoutersCarryLevelOneRoutes) {
    isis_on_all();
    // Reopens the running process and changes its level; the metrics below equal those of the
    // level-2 test and only the route code differs.
    for (frmDocument* w : {&r1, &r2, &r3}) type(*w, {"router isis", "is-type level-1", "exit"});
    advance_seconds(120);
    const std::string level1 = show(r3, "show ip route");
    EXPECT_TRUE(has(level1, "i L1    10.1.1.0 [115/801] via 10.23.23.2")) << level1;
    EXPECT_TRUE(has(level1, "i L1    10.12.12.0 [115/21] via 10.23.23.2")) << level1;
}

TEST_F(Eigrp_Isis_Chain, ALevelOneCircuitTakesNothingFromALevelTwoRouter) {
    isis_on_all();
    type(r3, {"interface serial0", "isis circuit-type level-1", "exit"});
    // R3's circuit now speaks level 1 only and R2 level 2 only, so the two have no level in
    // common. R1 keeps both levels and still shares level 2 with R2.
    type(r2, {"router isis", "is-type level-2-only", "exit"});
    advance_seconds(120);
    // Shows that IS-IS works on R2, so R3's lack of routes comes from the level mismatch and not
    // from a process that never started.
    EXPECT_TRUE(has(show(r2, "show ip route"), "i L2    10.1.1.0 [115/21] via 10.12.12.1"));
    // Anchored to the start of a line, so it finds a route row of either level but not an "i "
    // inside other text.
    EXPECT_FALSE(has(show(r3, "show ip route"), "\r\ni ")) << show(r3, "show ip route");
}

TEST_F(Eigrp_Isis_Chain, ClnsDisplaysListTheAdjacencies) {
    isis_on_all();
    advance_seconds(120);
    const std::string neighbors = show(r2, "show clns neighbors");
    EXPECT_TRUE(has(neighbors, "\r\narea 0:\r\nSystem Id      Interface   SNPA                State  Holdtime  Type Protocol\r\n"))
        << neighbors;
    // The asterisks around HDLC are literal and therefore escaped; the hold time counts down, so
    // any number is accepted.
    EXPECT_TRUE(std::regex_search(neighbors, std::regex(R"(\r\nR1           Serial0     \*HDLC\*              Up     \d+ +L1L2 IS-IS\r\n)")))
        << neighbors;
    EXPECT_TRUE(std::regex_search(neighbors, std::regex(R"(\r\nR3           Serial0     [^\r]*L1L2 IS-IS\r\n)")))
        << neighbors;
    const std::string detail = show(r2, "show clns neighbors detail");
    EXPECT_TRUE(std::regex_search(detail, std::regex(R"(L1L2 IS-IS\r\n  Area Address\(es\): 49\.0001\r\n  Uptime: \d\d:\d\d:\d\d\r\n)")))
        << detail;
    const std::string protocols = show(r2, "show ip protocols");
    EXPECT_TRUE(has(protocols, " Routing Information Sources:")) << protocols;
    EXPECT_TRUE(has(protocols, "   10.12.12.1           115")) << protocols;
    EXPECT_TRUE(has(protocols, "   10.23.23.3           115")) << protocols;
    const std::string database = show(r2, "show isis database");
    // Compared as fixed text, sequence number, checksum and hold time included, so a change to any
    // of these columns fails here.
    EXPECT_TRUE(has(database, "\r\nIS-IS Level-1 Link State Database:\r\nLSPID                 LSP Seq Num  LSP Checksum  "
                              "LSP Holdtime      ATT/P/OL\r\nRouter.00-00        * 0x0000000A   0x4329        994               0/0/0\r\n"))
        << database;
    const std::string interface = show(r3, "show clns interface");
    EXPECT_TRUE(has(interface, "Serial0 is up, line protocol is up\r\n  Checksums enabled, MTU 1497, Encapsulation SAP\r\n"))
        << interface;
    EXPECT_TRUE(has(interface, "  Routing Protocol: IS-IS\r\n    Circuit Type: level-1-2\r\n")) << interface;
}

TEST_F(Eigrp_Isis_Chain, NetTitlesAnswerWithTheDevicesMessages) {
    // There is no "exit" here, so R1 stays in router mode and the lines below are typed there.
    type(r1, {"router isis", "net 49.0001.0000.0000.0001.00"});
    struct Case {
        const char* line;
        const char* answer;
    };
    // The order matters, because each answer depends on the titles accepted before it. The count
    // starts at 1, stays there through the two refusals, rises to 2 and 3 with areas 0002 and
    // 0003, and area 0004 is then one too many.
    const Case cases[] = {
        {"net 49.0002.0000.0000.0002.00",
         "\r\n%CLNS: System ID (0000.0000.0001.00) must not change when defining additional area addresses."},
        {"net 49.0g01.0000.0000.0001.00", "\r\n%IS-IS: Invalid NET length"},
        {"net 49.0002.0000.0000.0001.00", ""},
        {"net 49.0003.0000.0000.0001.00", ""},
        {"net 49.0004.0000.0000.0001.00", "\r\n%The maximum allowed addresses already configured."},
    };
    for (const Case& c : cases) {
        const std::string said = answer(r1, c.line);
        // An empty answer stands for acceptance: the console may print other text, but no message
        // with a percent sign.
        if (*c.answer == '\0') {
            EXPECT_FALSE(has(said, "%")) << c.line << said;
        } else {
            EXPECT_TRUE(has(said, c.answer)) << c.line << said;
        }
    }
    EXPECT_EQ(r1.Record.Routing.Isis_Net_Count, 3);
    type(r1, {"no net 49.0001.0000.0000.0001.00"});
    EXPECT_EQ(r1.Record.Routing.Isis_Net_Count, 2);
    // Removing the first title moves the others down, so 49.0002 has to take slot 1 without a gap.
    EXPECT_EQ(r1.Record.Routing.Isis_Nets[1], "49.0002.0000.0000.0001.00");
    EXPECT_TRUE(has(answer(r1, "is-type level-3"), "% Invalid input detected at '^' marker."));
}

}  // namespace
}  // namespace engine_test
