// IPX over telnet to the real program, headless: two routers configured by
// typing learn each other's IPX networks and "ping ipx" answers for a far
// router's address and fails for an unknown network.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

constexpr int wait_ms = e2e::end_timeout_ms;

// R1 Serial0 to R2 Serial0 (no DCE); R1 Ethernet0 to PC1, R2 Ethernet0 to PC2.
const std::string kIpxPair = e2e::Two_2501s_Topology("");

class IpxRouting : public e2e::Telnet_Mode_Test {};

TEST_F(IpxRouting, RipFillsTheRouteTableAndPingIpxReachesTheFarRouter) {
    use_topology("ipx_pair.top", kIpxPair);
    start();
    auto r1 = e2e::Open_Device_Console(port, 1, wait_ms);
    e2e::Type_Lines(*r1, {"enable", "configure terminal", "hostname R1", "ipx routing", "interface ethernet 0",
                          "ipx network 4A", "no shutdown", "interface serial 0", "ipx network 4B", "no shutdown",
                          "end"});
    auto r2 = e2e::Open_Device_Console(port, 2, wait_ms);
    e2e::Type_Lines(*r2, {"enable", "configure terminal", "hostname R2", "ipx routing", "interface serial 0",
                          "ipx network 4B", "no shutdown", "interface ethernet 0", "ipx network 4C", "no shutdown",
                          "end"});

    const std::string interfaces = e2e::Run_To_Prompt(*r2, "show ipx interface", "R2#");
    std::smatch address;
    ASSERT_TRUE(std::regex_search(interfaces, address, std::regex(R"(IPX address is (4C\.[0-9A-F.]+))")))
        << interfaces;
    const std::string far = address[1];

    const std::string r2_routes = e2e::Run_Until(*r2, "show ipx route", "R2#", "R      4A [", 90);
    EXPECT_NE(r2_routes.find("C      4C (HDLC),          Et0"), std::string::npos) << r2_routes;
    EXPECT_NE(r2_routes.find("C      4B (HDLC),          Se0"), std::string::npos) << r2_routes;
    EXPECT_NE(r2_routes.find("R      4A ["), std::string::npos) << r2_routes;
    const std::string r1_routes = e2e::Run_Until(*r1, "show ipx route", "R1#", "R      4C [", 60);
    EXPECT_NE(r1_routes.find("R      4C ["), std::string::npos) << r1_routes;

    const std::string reached = e2e::Run_To_Prompt(*r1, "ping ipx " + far, "R1#");
    EXPECT_NE(reached.find("!!!!!\r\nSuccess rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"),
              std::string::npos)
        << reached;
    const std::string unknown = e2e::Run_To_Prompt(*r1, "ping ipx 4D.0000.0000.0001", "R1#");
    EXPECT_NE(unknown.find(".....\r\nSuccess rate is 0 percent (0/5)"), std::string::npos) << unknown;
}

}  // namespace
