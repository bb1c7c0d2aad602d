// A router configured over telnet as a student would: the real program,
// headless, on a small topology; every setting shows in the running
// configuration, the lines shown read back into another router, and no
// password reaches the error log.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

// R1 and R2 joined Serial0 to Serial0 with R1 the clocking end; R3 like R1
// but without cables; a station on R1's Ethernet0.
const char kTopology[] =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 2\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/0\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
    "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n"
    "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Router 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\ncaption=PC1-R1E0\r\n";

const std::vector<std::string> kR1Lines = {
    "enable", "configure terminal", "hostname R1", "enable secret s3cret", "enable password plainpw",
    "username admin password userpw", "ip host branch 10.0.0.2", "logging 10.0.0.9", "ntp master 3",
    "line con 0", "password conpw", "login", "line vty 0 4", "password vtypw", "login", "exit",
    "interface loopback0", "ip address 1.1.1.1 255.255.255.255", "exit", "interface serial 0",
    "description Link to R2", "ip address 10.0.0.1 255.255.255.252", "clock rate 64000", "no shutdown",
    "shutdown", "shutdown", "no shutdown", "end",
};

const std::vector<std::string> kPasswords = {"s3cret", "plainpw", "userpw", "conpw", "vtypw"};

// Screen text as lines: escape sequences and the paging prompt taken out,
// empty lines dropped.
std::vector<std::string> clean_lines(const std::string& screen) {
    std::string plain;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == '\x1b') {
            std::size_t j = i + 1;
            if (j < screen.size() && screen[j] == '[') ++j;
            while (j < screen.size() && !((screen[j] >= 'A' && screen[j] <= 'Z') || (screen[j] >= 'a' && screen[j] <= 'z'))) ++j;
            i = j;
            continue;
        }
        plain += screen[i];
    }
    std::vector<std::string> lines;
    std::istringstream in(plain);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::size_t at; (at = line.find("--MORE--")) != std::string::npos;) line.erase(at, 8);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The running configuration a "show running-config" printed: its lines
// from "Version 12.1" to "end".
std::vector<std::string> shown_configuration(const std::string& screen) {
    const std::vector<std::string> lines = clean_lines(screen);
    std::vector<std::string> config;
    bool inside = false;
    for (const std::string& line : lines) {
        if (line == "Version 12.1") inside = true;
        if (!inside) continue;
        // A redrawn input line (a prompt, possibly with typing) is no part
        // of the text.
        if (line.rfind("R1#", 0) == 0 || line.rfind("R1>", 0) == 0 || line.rfind("R1(", 0) == 0) continue;
        // Nor is a console message printed meanwhile (an interface changing
        // state while the display ran, which a busy machine makes likely).
        if (line.rfind("%", 0) == 0 || line.find(": %") != std::string::npos) continue;
        config.push_back(line);
        if (line == "end") break;
    }
    return config;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class RouterConfiguration : public e2e::Telnet_Mode_Test {
protected:
    void SetUp() override {
        Telnet_Mode_Test::SetUp();
        std::ofstream(folders.home() / "lab.top", std::ios::binary) << kTopology;
        std::ofstream(folders.home() / "load.txt") << "lab.top\r\n";
    }

    static std::vector<std::string> show_running_config(e2e::Telnet_Client& client) {
        client.mark();
        client.send("show running-config\r\n");
        EXPECT_TRUE(client.wait_paging("\r\nend\r\n")) << client.since_mark();
        return shown_configuration(client.since_mark());
    }

};

TEST_F(RouterConfiguration, SettingsShowReadBackIntoAnotherRouterAndStayOutOfTheLog) {
    start();
    auto r1 = console_of(1);
    for (const std::string& line : kR1Lines) type(*r1, line);
    ASSERT_TRUE(r1->wait_for("R1#")) << r1->since_mark();
    const std::string typed_screen = r1->since_mark();
    EXPECT_EQ(count_of(typed_screen, "%LINK-3-UPDOWN: Interface Serial0, changed state to up"), 2u);
    EXPECT_EQ(count_of(typed_screen, "%LINK-5-CHANGED: Interface Serial0, changed state to administratively down"), 1u);

    const std::vector<std::string> r1_config = show_running_config(*r1);
    const std::vector<std::string> in_order = {
        "hostname R1", "enable secret 5 $1$n90.$3e1VveLyBjzQjrQw/fu5P/", "enable password plainpw",
        "username admin password userpw", "ip host branch 10.0.0.2", "interface Loopback0",
        " no ip directed-broadcast", "interface Serial0", " description Link to R2",
        " ip address 10.0.0.1 255.255.255.252", " no ip directed-broadcast", " clock rate 64000",
        "interface Serial1", " shutdown", "ip classless", "logging 10.0.0.9", "line con 0", " login",
        " transport input none", " password conpw", "line vty 0 4", "ntp master 3", "end"};
    std::size_t at = 0;
    for (const std::string& expected : in_order) {
        while (at < r1_config.size() && r1_config[at] != expected) ++at;
        EXPECT_LT(at, r1_config.size()) << "missing or out of order: " << expected;
        if (at >= r1_config.size()) break;
    }
    for (const std::string& line : r1_config) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;

    // The same lines typed into R3, whose secret was another and whose
    // interfaces were opened first, give R3 the same text.
    auto r3 = console_of(3);
    for (const char* line : {"enable", "configure terminal", "enable secret other", "interface serial 0",
                                     "no shutdown", "interface serial 1", "no shutdown", "interface ethernet 0",
                                     "no shutdown", "exit"}) {
        type(*r3, line);
    }
    for (const std::string& line : r1_config) {
        const std::string trimmed = line.substr(line.find_first_not_of(' '));
        if (trimmed == "!") continue;
        type(*r3, trimmed);
    }
    ASSERT_TRUE(r3->wait_for("R1#")) << r3->since_mark();
    EXPECT_EQ(show_running_config(*r3), r1_config);
    // The shown secret line gave it R1's secret: that one opens its
    // privileged mode now.
    r3->mark();
    r3->send("disable\r\n");
    ASSERT_TRUE(r3->wait_for("R1>"));
    r3->mark();
    r3->send("enable\r\n");
    ASSERT_TRUE(r3->wait_for("Password:")) << r3->since_mark();
    r3->mark();
    r3->send("s3cret\r\n");
    EXPECT_TRUE(r3->wait_for("R1#")) << r3->since_mark();

    std::ifstream log(folders.home() / "Strovan.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    for (const std::string& password : kPasswords) EXPECT_EQ(logged.find(password), std::string::npos) << password;
}

}  // namespace
