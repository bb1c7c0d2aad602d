// RIP and IGRP across a chain of three routers typed at their consoles:
// routes in "show ip route", the debug lines, "show ip protocols",
// redistribution between the two, and the running configuration.

#include <gtest/gtest.h>

#include <regex>

#include "simulator/show/running_config.h"
#include "simulator/show/show_ip_protocols.h"
#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

// The running configuration and "show ip protocols" are built from the
// window's record: the console would page them.
std::string running_config(frmDocument& window) { return global::Build_Running_Config(window.Record); }

TEST_F(Chain_T3, RouterAndNetworkCommandsAnswerAndKeepOneNetwork) {
    EXPECT_TRUE(has(answer(r1, "router eigrp"), "\r\n% Incomplete command.\r\n"));
    EXPECT_TRUE(has(answer(r1, "router eigrp 0"), "% Invalid input detected at '^' marker."));
    // The AS number is typed with a fraction and the whole part is kept, so 100.7 is stored as
    // 100. The prompt check shows that the command still entered router mode. The table counts
    // from 1, so the first process is in slot 1.
    type(r1, {"router eigrp 100.7"});
    EXPECT_EQ(r1.Record.Hostname + r1.Record.Prompt_Suffix, "R1(config-router)#");
    EXPECT_EQ(r1.Record.Routing.Eigrp_As[1], 100);
    type(r1, {"exit", "router rip", "network 10.1.1.1", "network 10.200.0.0", "version 2"});
    EXPECT_EQ(r1.Record.Routing.Rip_Network_Count, 1);
    const std::string config = running_config(r1);
    EXPECT_TRUE(has(config, "\r\nrouter rip\r\n version 2\r\n network 10.0.0.0\r\n"));
}

TEST_F(Chain_T3, RipCarriesTheLoopbacksAndWithdrawsThemWhenTheLinkGoes) {
    for (frmDocument* w : {&r1, &r2, &r3}) type(*w, {"router rip", "network 10.0.0.0"});
    // RIP sends its updates every 30 seconds, so 180 seconds leaves several rounds for a loopback
    // to cross both links.
    advance_seconds(180);
    const std::string r3_routes = show(r3, "show ip route");
    EXPECT_TRUE(has(r3_routes, "     10.0.0.0/24 is subnetted, 4 subnets")) << r3_routes;
    // Network, distance, metric and next hop must match exactly, while the age may lie anywhere in
    // the pattern's range. Metric 2 counts R1 and R2 on the way to the loopback.
    EXPECT_TRUE(std::regex_search(
        r3_routes, std::regex(R"(R       10\.1\.1\.0 \[120/2\] via 10\.23\.23\.2, 00:0[1-9]:(1[2-9]|[23]\d|4[0-4]), Serial0)")))
        << r3_routes;
    EXPECT_TRUE(has(r3_routes, "R       10.12.12.0 [120/1] via 10.23.23.2")) << r3_routes;
    EXPECT_TRUE(has(show(r1, "show ip route"), "R       10.3.3.0 [120/2] via 10.12.12.2"));

    type(r2, {"end", "debug ip rip", "configure terminal"});
    // The length is taken after the commands are typed, so the search below sees just what the
    // next 30 seconds print, which is one update period.
    const std::size_t before = r2.txtout().Text.size();
    advance_seconds(30);
    const std::string debug = r2.txtout().Text.substr(before);
    EXPECT_TRUE(has(debug, "RIP: sending update to 255.255.255.255 via Serial1 (10.23.23.2)")) << debug;
    EXPECT_TRUE(has(debug, " subnet 10.1.1.0, metric 2")) << debug;

    type(r2, {"interface serial1", "shutdown", "exit"});
    type(r3, {"interface serial0", "shutdown", "exit"});
    // The wait outlasts RIP's usual timers, 180 seconds until a route is invalid and 240 until it
    // is flushed.
    advance_seconds(400);
    // The line break and the two blanks after R limit the search to route lines; the prompt "R3#"
    // does not match.
    EXPECT_FALSE(has(show(r3, "show ip route"), "\r\nR  ")) << show(r3, "show ip route");
    EXPECT_FALSE(has(show(r1, "show ip route"), "10.3.3.0"));
}

TEST_F(Chain_T3, IgrpAddsItsPerHopAmounts) {
    for (frmDocument* w : {&r1, &r2, &r3}) type(*w, {"router igrp 1", "network 10.0.0.0"});
    advance_seconds(180);
    EXPECT_TRUE(has(show(r2, "show ip route"), "I       10.1.1.0 [100/651] via 10.12.12.1"));
    const std::string r3_routes = show(r3, "show ip route");
    EXPECT_TRUE(has(r3_routes, "I       10.1.1.0 [100/1081] via 10.23.23.2")) << r3_routes;
    EXPECT_TRUE(has(r3_routes, "I       10.12.12.0 [100/651] via 10.23.23.2")) << r3_routes;
}

class Redistribution_Chain : public Chain_T3 {
protected:
    void SetUp() override {
        type(r1, {"interface loopback0", "ip address 172.16.1.1 255.255.255.0", "interface serial0",
                  "ip address 172.16.12.1 255.255.255.0", "exit", "router rip", "network 172.16.0.0"});
        type(r2, {"interface serial0", "ip address 172.16.12.2 255.255.255.0", "exit", "router rip",
                  "network 172.16.0.0", "redistribute igrp 1 metric 3", "router igrp 1", "network 10.0.0.0",
                  "redistribute rip"});
        type(r3, {"router igrp 1", "network 10.0.0.0"});
    }
};

TEST_F(Redistribution_Chain, RoutesCrossBetweenRipAndIgrp) {
    advance_seconds(120);
    // The 3 is the metric given on R2's redistribute command, not a count of hops.
    EXPECT_TRUE(has(show(r1, "show ip route"), "R       10.3.3.0 [120/3] via 172.16.12.2"));
    EXPECT_TRUE(has(show(r3, "show ip route"), "I       172.16.1.0 [100/864] via 10.23.23.2"));

    const std::string protocols = cmds_show::Build_Show_IP_Protocols(r2.Record, state.Tick_Count, random);
    EXPECT_TRUE(std::regex_search(protocols, std::regex(R"(    172\.16\.12\.1          120      00:00:0\d)")))
        << protocols;
    EXPECT_TRUE(has(protocols, "  Redistributing: igrp 1\r\n"));

    const std::string config = running_config(r2);
    // The metric typed on the redistribute line comes back as a default-metric line of its own.
    EXPECT_TRUE(has(config, "\r\nrouter rip\r\n redistribute IGRP 1\r\n default-metric 3\r\n network 172.16.0.0\r\n!\r\n"
                            "router igrp 1\r\n redistribute RIP\r\n network 10.0.0.0\r\n"))
        << config;
}

TEST_F(Redistribution_Chain, WithoutAMetricRipCarriesNoRedistributedRoute) {
    // The redistribution is removed first, so that the second command brings it back without the
    // metric 3 from SetUp.
    type(r2, {"router rip", "no redistribute igrp 1", "redistribute igrp 1"});
    advance_seconds(120);
    EXPECT_FALSE(has(show(r1, "show ip route"), "R       10."));
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

TEST_F(Chain_T3, RipRoutesSurviveTheSecondsCounterWrap) {
    // The counter starts 67 short of 32767, the largest 16-bit value, so the wrap falls inside the
    // first 180 seconds, while routes are being learned and refreshed.
    state.Tick_Count = 32700;
    for (frmDocument* w : {&r1, &r2, &r3}) type(*w, {"router rip", "network 10.0.0.0"});
    advance_seconds(180);
    EXPECT_LT(state.Tick_Count, 32700);  // the seconds counter has wrapped
    EXPECT_TRUE(has(show(r1, "show ip route"), "R       10.3.3.0 [120/2] via 10.12.12.2"));
    // A further 120 seconds shows that updates go on refreshing the route after the wrap.
    advance_seconds(120);
    EXPECT_TRUE(has(show(r1, "show ip route"), "R       10.3.3.0 [120/2] via 10.12.12.2"));
}

}  // namespace
}  // namespace engine_test
