// Neighbour discovery and the time service as a student meets them over
// telnet: the real program, headless, on two routers joined Serial0 to
// Serial0; the timers run in real time.

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

constexpr int protocol_wait_ms = 60000;

const char kTopology[] =
    "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 1\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n";

// Seconds of the day of a "show clock" answer ("*10:00:21 UTC ..."), -1 when none.
int clock_seconds(const std::string& screen) {
    const std::size_t star = screen.rfind("\r\n*");
    if (star == std::string::npos) return -1;
    const std::string time = screen.substr(star + 3, 8);
    if (time.size() < 8 || time[2] != ':' || time[5] != ':') return -1;
    return std::atoi(time.substr(0, 2).c_str()) * 3600 + std::atoi(time.substr(3, 2).c_str()) * 60 +
           std::atoi(time.substr(6, 2).c_str());
}

class CdpNtpTelnet : public e2e::Telnet_Mode_Test {
protected:
    void SetUp() override {
        Telnet_Mode_Test::SetUp();
        std::ofstream(folders.home() / "lab.top", std::ios::binary) << kTopology;
        std::ofstream(folders.home() / "load.txt") << "lab.top\r\n";
    }

    // Asks with the command until its answer (up to the next prompt) holds
    // the text or not, as wanted.
    static bool until(e2e::Telnet_Client& client, const std::string& command, const std::string& text,
                      bool present, const std::string& prompt) {
        return QTest::qWaitFor(
            [&] {
                client.mark();
                client.send(command + "\r\n");
                if (!client.wait_for("\r\n" + prompt)) return false;
                const bool found = client.since_mark().find(text) != std::string::npos;
                if (found != present) QTest::qWait(1000);
                return found == present;
            },
            protocol_wait_ms);
    }
};

TEST_F(CdpNtpTelnet, NeighboursComeAndGoAndTheClientFollowsTheMastersClock) {
    start();
    auto r1 = console_of(1);
    auto r2 = console_of(2);
    for (const char* line : {"enable", "configure terminal", "hostname R1", "cdp timer 5", "interface serial 0",
                             "ip address 10.12.12.1 255.255.255.0", "no shutdown", "end"})
        type(*r1, line);
    for (const char* line : {"enable", "configure terminal", "hostname R2", "cdp timer 5", "interface serial 0",
                             "ip address 10.12.12.2 255.255.255.0", "no shutdown", "end"})
        type(*r2, line);
    ASSERT_TRUE(until(*r1, "show cdp neighbors", "\r\nR2                  Ser0", true, "R1#")) << r1->since_mark();

    for (const char* line : {"configure terminal", "cdp holdtime 10", "end"}) type(*r1, line);
    for (const char* line : {"configure terminal", "no cdp run", "end"}) type(*r2, line);
    ASSERT_TRUE(until(*r1, "show cdp neighbors", "\r\nR2                  Ser0", false, "R1#")) << r1->since_mark();

    for (const char* line : {"clock set 10:00:00 1 March 2004", "configure terminal", "ntp master 1", "end"})
        type(*r2, line);
    QTest::qWait(2000);
    for (const char* line : {"configure terminal", "ntp server 10.12.12.2", "end"}) type(*r1, line);
    ASSERT_TRUE(until(*r1, "show ntp status", "Clock is synchronized, stratum 2, reference is 10.12.12.2", true,
                      "R1#"))
        << r1->since_mark();
    QTest::qWait(3000);
    // The client's clock read between two readings of the master's: however
    // long a busy machine takes to answer, it lies between them (give or take
    // the synchronization's two seconds).
    const auto clock_of = [](e2e::Telnet_Client& console) {
        console.mark();
        console.send("show clock\r\n");
        EXPECT_TRUE(console.wait_for("UTC March 1 2004")) << console.since_mark();
        return clock_seconds(console.since_mark());
    };
    const int server_before = clock_of(*r2);
    const int client_time = clock_of(*r1);
    const int server_after = clock_of(*r2);
    ASSERT_GE(client_time, 10 * 3600 + 3);
    EXPECT_GE(client_time, server_before - 2) << server_before << " " << client_time << " " << server_after;
    EXPECT_LE(client_time, server_after + 2) << server_before << " " << client_time << " " << server_after;
}

}  // namespace
