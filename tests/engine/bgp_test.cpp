// BGP between two routers typed at their consoles: the BGP table, the "B"
// route and the neighbour displays after the first exchanges, the update
// spacing of five seconds (also across the seconds counter's wrap), "clear
// ip bgp *", and the commands' refusals.

#include <gtest/gtest.h>

#include <regex>

#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

// Two 2501s, Serial0 to Serial0 (neither end a DCE), each Ethernet0 cabled
// to a station.
class Bgp_Pair : private Own_Log, public Routing_Chain {
public:
    Bgp_Pair() : r1(add_router()), r2(add_router()), pc1(add_station()), pc2(add_station()) {
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        cable(r1, "Ethernet0", pc1, "Ethernet0", "Ethernet");
        cable(r2, "Ethernet0", pc2, "Ethernet0", "Ethernet");
        configure(r1, "R1");
        configure(r2, "R2");
        type(r1, {"interface ethernet0", "ip address 172.16.1.1 255.255.255.0", "no shutdown", "interface serial0",
                  "ip address 10.12.12.1 255.255.255.0", "no shutdown", "exit"});
        type(r2, {"interface ethernet0", "ip address 192.168.2.1 255.255.255.0", "no shutdown", "interface serial0",
                  "ip address 10.12.12.2 255.255.255.0", "no shutdown", "exit"});
    }
    void bgp_on_both() {
        type(r1, {"router bgp 100", "network 172.16.1.0 mask 255.255.255.0", "neighbor 10.12.12.2 remote-as 200",
                  "exit"});
        type(r2, {"router bgp 200", "network 192.168.2.0", "neighbor 10.12.12.1 remote-as 100", "exit"});
    }
    // Updates that reach r2 from now on.
    int updates_to_r2 = 0;
    void count_updates() {
        panel.Delivery_Observer = [this](const std::string& device, const std::string&, const Packet_Record& packet) {
            if (packet.Packet_Kind == "BGP" && device == name_of(r2)) ++updates_to_r2;
        };
    }

    frmDocument& r1;
    frmDocument& r2;
    frmDocument& pc1;
    frmDocument& pc2;
};

const std::regex kBRoute(R"(B       172\.16\.1\.0 \[18/99\] via 10\.12\.12\.1, 00:0\d:\d\d, Serial0\r\n)");

TEST_F(Bgp_Pair, PeersExchangeTheirNetworksAndShowThem) {
    bgp_on_both();
    advance_seconds(70);
    const std::string table = show(r2, "show ip bgp");
    EXPECT_TRUE(has(table, "\r\nBGP table version is 8, local router ID is 192.168.2.1\r\n")) << table;
    EXPECT_TRUE(has(table, "\r\n   Network          Next Hop            Metric LocPrf Weight Path\r\n")) << table;
    EXPECT_TRUE(has(table, "\r\n*> 172.16.1.0/24    10.12.12.1               1             0 100 i\r\n")) << table;
    EXPECT_TRUE(has(table, "\r\n*> 192.168.2.0/24   0.0.0.0                  0         32768 i\r\n")) << table;
    const std::string routes = show(r2, "show ip route");
    EXPECT_TRUE(has(routes, "\r\n     172.16.0.0/24 is subnetted, 1 subnets\r\n")) << routes;
    EXPECT_TRUE(std::regex_search(routes, kBRoute)) << routes;
    const std::string summary = show(r2, "show ip bgp summary");
    EXPECT_TRUE(has(summary, "\r\nBGP router identifier 192.168.2.1, local AS number 200\r\n1 BGP AS-PATH entries\r\n"))
        << summary;
    EXPECT_TRUE(std::regex_search(
        summary, std::regex(R"(\r\n10\.12\.12\.1      4   100 +[1-9]\d* +[1-9]\d*        0    0    0 00:0[0-5]:\d{1,2}        1\r\n)")))
        << summary;
    const std::string block = show(r2, "show ip bgp neighbors");
    EXPECT_TRUE(has(block, "\r\nBGP neighbor is 10.12.12.1,  remote AS 100, external link\r\n"
                           "  BGP version 4, remote router ID 172.16.1.1\r\n  BGP state = Established"))
        << block;
    EXPECT_TRUE(has(block, "\r\nLocal host: 10.12.12.2, Local port: 179\r\n"
                           "Foreign host: 10.12.12.1, Foreign port: 11026\r\n"))
        << block;
    // R1 learnt R2's classful network the same way, with AS 200 on its path.
    EXPECT_TRUE(has(show(r1, "show ip bgp"), "*> 192.168.2.0/24   10.12.12.2               1             0 200 i"));
    EXPECT_EQ(log_lines(), 0);
}

TEST_F(Bgp_Pair, ACommandSendsAtOnceButOneRoundPerFiveSeconds) {
    // The timers' own rounds come every thirty seconds; all of this comes
    // before the first.
    advance_seconds(12);
    type(r1, {"router bgp 100"});
    type(r2, {"router bgp 200", "neighbor 10.12.12.1 remote-as 100"});
    advance_seconds(5);
    // A command 5 s or more after the last round reaches the peer without
    // any time passing.
    type(r1, {"neighbor 10.12.12.2 remote-as 200"});
    EXPECT_TRUE(is_true(r2.Record.Routing.Bgp_Neighbors[1].Established));
    EXPECT_EQ(r2.Record.Routing.Bgp_Neighbors[1].Foreign_Host, "10.12.12.1");
    EXPECT_EQ(r2.Record.Routing.Bgp_Neighbors[1].Remote_Router_Id, "172.16.1.1");
    count_updates();
    // Within five seconds of that round: none.
    type(r1, {"network 172.16.1.0 mask 255.255.255.0"});
    EXPECT_EQ(updates_to_r2, 0);
    advance_seconds(5);
    // Two commands within five seconds: one round.
    type(r1, {"no network 172.16.1.0 mask 255.255.255.0", "network 172.16.1.0 mask 255.255.255.0"});
    EXPECT_EQ(updates_to_r2, 1);
    panel.Delivery_Observer = nullptr;
}

TEST_F(Bgp_Pair, TheBRouteStaysAcrossTheCounterWrap) {
    state.Tick_Count = 32700;
    bgp_on_both();
    advance_seconds(300);
    EXPECT_LT(state.Tick_Count, 32700);  // the seconds counter has wrapped
    EXPECT_TRUE(std::regex_search(show(r2, "show ip route"), kBRoute));
    EXPECT_EQ(log_lines(), 0);
}

TEST_F(Bgp_Pair, ClearingBgpIdlesThePeerUntilItsNextUpdate) {
    bgp_on_both();
    advance_seconds(70);
    type(r2, {"end"});
    EXPECT_TRUE(answer(r2, "clear ip bgp *").ends_with("#clear ip bgp *  "));
    type(r2, {"configure terminal"});
    EXPECT_TRUE(std::regex_search(show(r2, "show ip bgp summary"), std::regex(R"(00:0[0-5]:\d{1,2} Idle\r\n)")));
    const std::string idle = show(r2, "show ip bgp neighbors");
    EXPECT_TRUE(has(idle, " BGP neighbor is 10.12.12.1,  remote AS 100, external link\r\n"
                          "  BGP version 4, remote router ID 0.0.0.0\r\n  BGP State = Idle\r\n"))
        << idle;
    EXPECT_EQ(r2.Record.Bgp_Table_Count, 0);
    advance_seconds(10);
    EXPECT_FALSE(has(show(r2, "show ip route"), "B       172.16.1.0")) << "the marked route is gone";
    // R1's next round (every thirty seconds) brings the peer and its route back.
    advance_seconds(35);
    EXPECT_TRUE(has(show(r2, "show ip bgp neighbors"), "  BGP state = Established"));
    EXPECT_TRUE(has(show(r2, "show ip bgp"), "*> 172.16.1.0/24    10.12.12.1"));
}

TEST_F(Bgp_Pair, TheCommandsRefuseBadInputAndKeyNetworksClassfully) {
    type(r1, {"router bgp 100"});
    const std::string refused = answer(r1, "neighbor 300.1.1.1 remote-as 5");
    EXPECT_TRUE(has(refused, "% Invalid input detected at '^' marker.")) << refused;
    EXPECT_EQ(r1.Record.Routing.Bgp_Neighbor_Count, 0);
    type(r1, {"network 172.16.5.0"});
    ASSERT_EQ(r1.Record.Routing.Bgp_Network_Count, 1);
    EXPECT_EQ(r1.Record.Routing.Bgp_Networks[1], (Bgp_Network_Record{"172.16.0.0", "255.255.0.0"}));
    EXPECT_TRUE(is_true(r1.Record.Routing.Bgp_Enabled));
    type(r1, {"no network 172.16.9.9"});
    EXPECT_EQ(r1.Record.Routing.Bgp_Network_Count, 0);
    EXPECT_TRUE(has(answer(r1, "network 224.1.1.0"), "% Invalid input detected at '^' marker."));
    EXPECT_EQ(r1.Record.Routing.Bgp_Network_Count, 0);
    type(r1, {"end"});
    EXPECT_TRUE(answer(r1, "clear ip bgp *").ends_with("#clear ip bgp *"));
}

}  // namespace
}  // namespace engine_test
