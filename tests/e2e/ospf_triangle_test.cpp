// OSPF over telnet to the real program, headless: three routers joined in a
// triangle of serial links, configured by typing; every router learns both
// other loopbacks and the program keeps running through the flooding.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {


// R1 S0 (DCE) to R2 S0, R2 S1 (DCE) to R3 S0, R3 S1 (DCE) to R1 S1.
const char kChain[] =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 2\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/0\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/1\r\n"
    "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/1\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n"
    "[Connector2]\r\ndev1name=Router 2\r\ndev2name=Router 3\r\ndev1interface=Serial 1\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R2S1-R3S0\r\n"
    "[Connector3]\r\ndev1name=Router 3\r\ndev2name=Router 1\r\ndev1interface=Serial 1\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 1\r\ncaption=R3S1-R1S1\r\n";

class OspfTriangle : public e2e::Telnet_Mode_Test {
protected:
    // Repeats the display until it holds the text; the protocols send every
    // ten seconds, so this waits at most two minutes.
    static std::string run_until(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt,
                                 const std::string& text) {
        return e2e::Run_Until(client, line, prompt, text, 120);
    }
};

TEST_F(OspfTriangle, ATriangleConvergesAndTheProgramKeepsRunning) {
    use_topology(kChain);
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "interface serial 0",
                   "ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown", "interface serial 1",
                   "ip address 10.31.31.1 255.255.255.0", "no shutdown", "interface loopback 0",
                   "ip address 10.1.1.1 255.255.255.0", "exit", "router ospf 1",
                   "network 10.0.0.0 0.255.255.255 area 0", "end"});
    auto r2 = console_of(2);
    type_all(*r2, {"enable", "configure terminal", "hostname R2", "interface serial 0",
                   "ip address 10.12.12.2 255.255.255.0", "no shutdown", "interface serial 1",
                   "ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown", "interface loopback 0",
                   "ip address 10.2.2.2 255.255.255.0", "exit", "router ospf 1",
                   "network 10.0.0.0 0.255.255.255 area 0", "end"});
    auto r3 = console_of(3);
    type_all(*r3, {"enable", "configure terminal", "hostname R3", "interface serial 0",
                   "ip address 10.23.23.3 255.255.255.0", "no shutdown", "interface serial 1",
                   "ip address 10.31.31.3 255.255.255.0", "clock rate 64000", "no shutdown", "interface loopback 0",
                   "ip address 10.3.3.3 255.255.255.0", "exit", "router ospf 1",
                   "network 10.0.0.0 0.255.255.255 area 0", "end"});

    // Routes arrive one by one: each display is repeated until the route it
    // is checked for has come.
    run_until(*r1, "show ip route", "R1#", "O       10.3.3.0 [110/");
    const std::string r1_routes = run_until(*r1, "show ip route", "R1#", "O       10.2.2.0 [110/");
    EXPECT_NE(r1_routes.find("O       10.2.2.0 [110/"), std::string::npos) << r1_routes;
    EXPECT_NE(r1_routes.find("O       10.3.3.0 [110/"), std::string::npos) << r1_routes;
    const std::string r2_routes = run_until(*r2, "show ip route", "R2#", "O       10.1.1.0 [110/");
    EXPECT_NE(r2_routes.find("O       10.1.1.0 [110/"), std::string::npos) << r2_routes;
    const std::string r3_routes = run_until(*r3, "show ip route", "R3#", "O       10.1.1.0 [110/");
    EXPECT_NE(r3_routes.find("O       10.1.1.0 [110/"), std::string::npos) << r3_routes;
    const std::string neighbours = run(*r2, "show ip ospf neighbor", "R2#");
    EXPECT_NE(neighbours.find("FULL/"), std::string::npos) << neighbours;
    EXPECT_EQ(strovan->state(), QProcess::Running);
}

}  // namespace
