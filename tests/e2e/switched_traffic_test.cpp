// Stations and routers on switches, over telnet to the headless program: the
// sample topology's switch carries their pings, and a loop of two switches
// still carries them once spanning tree has run (or, under the one topology
// that never blocks, thanks to the flood bounds) with every console answering.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

constexpr int wait_ms = e2e::end_timeout_ms;
// A std::string rather than a literal, so that "!!!!!" + kCrLf below joins text; two plain
// literals cannot be added.
const std::string kCrLf = "\r\n";

// Two 2950s cabled Fa0/1-Fa0/1 and Fa0/2-Fa0/2; PC1 on SW1 Fa0/3, PC2 on SW2 Fa0/3.
const char kLoop[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 2\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 4\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[Switch2]\r\nHostname=Switch 2\r\nDevicename=SW2\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[Connector1]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fast Ethernet 0/1\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=S1-S2a\r\n"
    "[Connector2]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fast Ethernet 0/2\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/2\r\ncaption=S1-S2b\r\n"
    "[Connector3]\r\ndev1name=PC 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/3\r\ncaption=PC1-S1\r\n"
    "[Connector4]\r\ndev1name=PC 2\r\ndev2name=Switch 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/3\r\ncaption=PC2-S2\r\n";


class SwitchedTraffic : public e2e::Telnet_Mode_Test {
protected:
    static std::string run(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt) {
        return e2e::Run_To_Prompt(client, line, prompt);
    }

    // Asks again every three seconds and returns the last answer even when replies are missing, so
    // the caller still has to check it. With 45 the tries start at 0, 3, ... 45, at most sixteen
    // pings; the time each ping takes is not counted.
    static std::string ping_until(e2e::Telnet_Client& client, const std::string& target, int seconds) {
        return e2e::Ping_Until(client, target, seconds);
    }

    // The topology must be chosen before this runs, since start() falls back to the sample when no
    // load.txt is there. In kLoop the switches are devices 1 and 2 and the stations 3 and 4.
    void loop_carries_pings() {
        start();
        auto pc1 = console_of(3);
        e2e::Type_Line(*pc1, "ipconfig /ip 10.1.1.10 255.255.255.0");
        auto pc2 = console_of(4);
        e2e::Type_Line(*pc2, "ipconfig /ip 10.1.1.11 255.255.255.0");
        // Spanning tree runs on the five-second timers.
        QTest::qWait(12000);
        // Each try is marked afresh, so the five replies counted next come from a single ping and
        // not from several partial ones.
        const std::string shown = ping_until(*pc1, "10.1.1.11", 45);
        EXPECT_EQ(e2e::Count_Of(shown, "Reply from 10.1.1.11: bytes=32 time=60ms TTL=241"), 5u) << shown;
        // An empty line makes a switch print a new prompt, which shows that its console still
        // answers while the loop is cabled.
        for (int n = 1; n <= 2; ++n) {
            auto sw = console_of(n);
            EXPECT_NE(run(*sw, "", "Switch>").find("Switch>"), std::string::npos) << n;
        }
        // PC2's console was opened before the wait; it must still answer and show its own address.
        EXPECT_NE(run(*pc2, "ipconfig", "C:>").find("10.1.1.11"), std::string::npos);
    }
};

TEST_F(SwitchedTraffic, StationsAndTheRouterPingThroughTheSampleSwitch) {
    start();
    auto r1 = console_of(1);
    // Type_Line waits for the echo only, not for the next prompt; the order holds because the
    // lines travel over one connection.
    e2e::Type_Line(*r1, "enable");
    e2e::Type_Line(*r1, "configure terminal");
    e2e::Type_Line(*r1, "hostname R1");
    e2e::Type_Line(*r1, "interface ethernet 0");
    e2e::Type_Line(*r1, "ip address 10.1.1.1 255.255.255.0");
    e2e::Type_Line(*r1, "no shutdown");
    e2e::Type_Line(*r1, "end");
    // In the sample topology the stations are devices 4 and 5; in kLoop they are 3 and 4.
    auto pc1 = console_of(4);
    e2e::Type_Line(*pc1, "ipconfig /ip 10.1.1.10 255.255.255.0");
    e2e::Type_Line(*pc1, "ipconfig /dg 10.1.1.1");
    auto pc2 = console_of(5);
    e2e::Type_Line(*pc2, "ipconfig /ip 10.1.1.11 255.255.255.0");
    e2e::Type_Line(*pc2, "ipconfig /dg 10.1.1.1");

    for (const std::string target : {"10.1.1.11", "10.1.1.1"}) {
        const std::string shown = ping_until(*pc1, target, 30);
        EXPECT_EQ(e2e::Count_Of(shown, "Reply from " + target + ": bytes=32 time=60ms TTL=241"), 5u) << shown;
    }
    // The prompt to wait for is R1# because of the hostname typed above. This ping is sent once,
    // without the retries the station's pings get.
    const std::string router_ping = run(*r1, "ping 10.1.1.11", "R1#");
    EXPECT_NE(router_ping.find("!!!!!" + kCrLf +
                               "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"),
              std::string::npos)
        << router_ping;
}

TEST_F(SwitchedTraffic, ALoopOfTwoSwitchesCarriesPingsOnceSpanningTreeHasRun) {
    use_topology("loop.top", kLoop);
    loop_carries_pings();
}

TEST_F(SwitchedTraffic, TheTopologyThatNeverBlocksStillCarriesPingsAndEveryConsoleAnswers) {
    // The cabling is the same as in the test before; only the file name differs, and that name is
    // what selects the topology that never blocks.
    use_topology("Brackwell8-1.top", kLoop);
    loop_carries_pings();
}

}  // namespace
