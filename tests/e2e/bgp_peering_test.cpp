// BGP over telnet to the real program, headless: two routers peered by
// typing, Serial0 to Serial0 with a station on each Ethernet0; within 90 s
// the second shows both BGP rows and the "B" route to the first's LAN.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

constexpr int wait_ms = e2e::end_timeout_ms;

// R1 S0 to R2 S0 (neither a DCE), R1 E0 to PC1, R2 E0 to PC2.
const std::string kBgpPair = e2e::Two_2501s_Topology("");

class BgpPeering : public e2e::Telnet_Mode_Test {};

TEST_F(BgpPeering, TheSecondRouterShowsBothRowsAndTheBRoute) {
    use_topology("bgp_pair.top", kBgpPair);
    start();
    auto r1 = e2e::Open_Device_Console(port, 1, wait_ms);
    e2e::Type_Lines(*r1, {"enable", "configure terminal", "hostname R1", "interface ethernet 0",
                          "ip address 172.16.1.1 255.255.255.0", "no shutdown", "interface serial 0",
                          "ip address 10.12.12.1 255.255.255.0", "no shutdown", "exit", "router bgp 100",
                          "network 172.16.1.0 mask 255.255.255.0", "neighbor 10.12.12.2 remote-as 200", "end"});
    auto r2 = e2e::Open_Device_Console(port, 2, wait_ms);
    e2e::Type_Lines(*r2, {"enable", "configure terminal", "hostname R2", "interface ethernet 0",
                          "ip address 192.168.2.1 255.255.255.0", "no shutdown", "interface serial 0",
                          "ip address 10.12.12.2 255.255.255.0", "no shutdown", "exit", "router bgp 200",
                          "network 192.168.2.0", "neighbor 10.12.12.1 remote-as 100", "end"});

    const std::string learnt = "*> 172.16.1.0/24    10.12.12.1               1             0 100 i";
    const std::string own = "*> 192.168.2.0/24   0.0.0.0                  0         32768 i";
    const std::string table = e2e::Run_Until(*r2, "show ip bgp", "R2#", learnt, 90);
    EXPECT_NE(table.find(learnt), std::string::npos) << table;
    EXPECT_NE(table.find(own), std::string::npos) << table;
    const std::string route = "B       172.16.1.0 [18/99] via 10.12.12.1, 00:0";
    const std::string routes = e2e::Run_Until(*r2, "show ip route", "R2#", route, 30);
    EXPECT_NE(routes.find(route), std::string::npos) << routes;
    EXPECT_NE(routes.find(", Serial0"), std::string::npos) << routes;
}

}  // namespace
