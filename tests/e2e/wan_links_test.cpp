// Topology W over telnet to the headless program: frame relay through the
// cloud, serial keepalives, the T1 controller and the ISDN status, typed as
// a student would.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

const std::string kCrLf = "\r\n";

// The line check that takes a line down runs on the real clock every second;
// a busy machine may hold it back for seconds.
constexpr int kLineChangeWaitMs = 60000;

// The text without the lines a router logs on its own ("%LINK-3-UPDOWN: ...",
// stamped or not): the keepalives may change a line's state while a command runs.
std::string without_log_lines(const std::string& text) {
    static const std::regex log_line(R"((^|\n)[^\n]*%[A-Z0-9_]+-[0-7]-[A-Z0-9_]+:[^\n]*)");
    return std::regex_replace(text, log_line, "$1");
}

// R1, R2: 2503s; R3: a 2501 with a PRI module. A cloud joins the Serial0s,
// R2 and R3 Serial1 are cabled, an ISDN cable joins the Bri0s.
const char kTopologyW[] =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 3\r\n"
    "[Router1]\r\nHostname=R1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2503\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 1\r\nDCE=\r\n"
    "[Router2]\r\nHostname=R2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2503\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 1\r\nDCE=\r\n"
    "[Router3]\r\nHostname=R3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nPRI= 1\r\nDCE=\r\n"
    "[Connector1]\r\nconnectortype=FrameRelay\r\nNumOfDevices=3\r\ndev1name=R1\r\ndev1interface=Serial 0\r\n"
    "dev2name=R2\r\ndev2interface=Serial 0\r\ndev3name=R3\r\ndev3interface=Serial 0\r\n"
    "Line1=0,102,103,0,0,0,0,0\r\nLine2=201,0,0,0,0,0,0,0\r\nLine3=301,0,0,0,0,0,0,0\r\n"
    "[Connector2]\r\ndev1name=R2\r\ndev2name=R3\r\ndev1interface=Serial 1\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 1\r\ncaption=R2S1-R3S1\r\n"
    "[Connector3]\r\ndev1name=R1\r\ndev2name=R2\r\ndev1interface=Bri 0\r\nconnectortype=ISDN\r\n"
    "dev2interface=Bri 0\r\nIsdnSwitchType=basic-ni\r\nDev1Spid1=0155510000101\r\nDev2Spid1=0155520000101\r\n"
    "Dev1Dial1=5551000\r\nDev2Dial1=5552000\r\ncaption=R1B0-R2B0\r\n";

class WanLinks : public e2e::Telnet_Mode_Test {
protected:
    static std::string run_until(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt,
                                 const std::string& text, int attempts = 30) {
        return e2e::Run_Until(client, line, prompt, text, attempts * 2, 2000);
    }
};

TEST_F(WanLinks, FrameRelayIsdnAndTheT1ControllerOverTelnet) {
    std::ofstream(folders.home() / "w.top", std::ios::binary) << kTopologyW;
    std::ofstream(folders.home() / "load.txt") << "w.top\r\n";
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "isdn switch-type basic-ni", "interface serial 0",
                   "encapsulation frame-relay", "ip address 10.0.0.1 255.255.255.0",
                   "frame-relay map ip 10.0.0.2 102 broadcast", "frame-relay map ip 10.0.0.3 103 broadcast",
                   "no shutdown", "interface bri 0", "ip address 10.2.2.1 255.255.255.0", "isdn spid1 0155510000101",
                   "dialer string 5552000", "dialer-group 1", "no shutdown", "exit"});
    // Up to the prompt, so that the next command's answer is its own.
    run(*r1, "dialer-list 1 protocol ip permit", "R1(config)#");
    const std::string controller = run(*r1, "controller T1 0/0", "R1(config)#");
    EXPECT_EQ(without_log_lines(controller).find("%"), std::string::npos) << controller;
    run(*r1, "end", "R1#");
    auto r2 = console_of(2);
    type_all(*r2, {"enable", "configure terminal", "hostname R2", "isdn switch-type basic-ni", "interface serial 0",
                   "encapsulation frame-relay", "ip address 10.0.0.2 255.255.255.0",
                   "frame-relay map ip 10.0.0.1 201 broadcast", "no shutdown", "interface bri 0",
                   "ip address 10.2.2.2 255.255.255.0", "isdn spid1 0155520000101", "dialer string 5551000",
                   "dialer-group 1", "no shutdown", "exit", "dialer-list 1 protocol ip permit"});
    run(*r2, "end", "R2#");
    auto r3 = console_of(3);
    type_all(*r3, {"enable", "configure terminal", "hostname R3", "interface serial 0", "encapsulation frame-relay",
                   "ip address 10.0.0.3 255.255.255.0", "frame-relay map ip 10.0.0.1 301 broadcast", "no shutdown",
                   "exit"});
    run(*r3, "controller T1 0/0", "R3(config-controller)#");
    const std::string pri = run(*r3, "pri-group timeslots 1-24", "R3(config-controller)#");
    EXPECT_NE(pri.find("1w2d: %CSM-5-PRI:add ISDN at slot 0, unit 0, channel 23 with index 0"), std::string::npos) << pri;
    run(*r3, "end", "R3#");

    const std::string hub = run_until(*r1, "ping 10.0.0.2", "R1#", "!!!!!");
    EXPECT_NE(hub.find("!!!!!"), std::string::npos) << hub;
    EXPECT_NE(run_until(*r1, "ping 10.0.0.3", "R1#", "!!!!!").find("!!!!!"), std::string::npos);
    const std::string map = run(*r1, "show frame-relay map", "R1#");
    EXPECT_NE(map.find("Serial0 (up): ip 10.0.0.2 dlci 102(0x66,0x1860), static," + kCrLf + std::string(15, ' ') +
                       "broadcast,CISCO, status defined, active"),
              std::string::npos)
        << map;

    // The BRIs hear each other's set-up packets; whether a ping dials is the
    // dialer list's decision, proven in the engine tests.
    const std::string status = run_until(*r1, "show isdn status", "R1#", "        ACTIVE");
    EXPECT_NE(status.find("Global ISDN Switchtype = basic-ni" + kCrLf + "ISDN BRI0 interface"), std::string::npos) << status;
    EXPECT_NE(status.find("        ACTIVE"), std::string::npos) << status;

    // A call is one call: R1 dials R2, and R2 hanging up leaves no call at R1.
    EXPECT_NE(run_until(*r1, "ping 10.2.2.2", "R1#", "!!!!!").find("!!!!!"), std::string::npos);
    const std::string called = run(*r2, "show isdn status", "R2#");
    EXPECT_NE(called.find("        1 Active Layer 3 Call(s)"), std::string::npos) << called;
    run(*r2, "clear interface bri 0", "R2#");
    const std::string hung_up = run(*r1, "show isdn status", "R1#");
    EXPECT_NE(hung_up.find("        0 Active Layer 3 Call(s)"), std::string::npos) << hung_up;

    const std::string controllers = run(*r2, "show controllers serial 1", "R2#");
    EXPECT_NE(controllers.find("buffer size 1524  HD unit 0,V.35 DTE cable"), std::string::npos) << controllers;

    // The far end stays shut: the line check takes the opened line down again,
    // possibly before the prompt has come back, so the wait reads all that came
    // since the command was sent.
    type_all(*r2, {"configure terminal", "interface serial 1"});
    run(*r2, "no shutdown", "R2(config-if)#");
    EXPECT_TRUE(r2->wait_for("%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial1, changed state to down",
                             kLineChangeWaitMs))
        << r2->since_mark();
}

}  // namespace
