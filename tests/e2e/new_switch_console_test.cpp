// The 2950's own command line over telnet to the headless program: its VLAN,
// status, interface, MAC-table, VTP and spanning-tree displays, its
// management address, and two switches that share VLANs by VTP over a trunk.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

// Two tests type commands at switch and station consoles and compare the displays with exact
// column text. The first uses the lab the program starts with and changes one switch step by step,
// so later displays depend on earlier commands. The second loads two switches joined by two
// cables, sets up the receiving switch before the one that names the VLAN, and polls until the
// VLAN and the blocked port appear. Pings between stations come last, because they need the VLANs
// and the spanning tree settled.
const std::string kCrLf = "\r\n";

// Two 2950s cabled Fa0/1-Fa0/1 and Fa0/2-Fa0/2; PC1 on SW1 Fa0/3, PC2 on SW2
// Fa0/3, PC3 on SW2 Fa0/4.
const char kPair[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 2\r\nNumberOfPCs= 3\r\nNumberOfConnectors= 5\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[Switch2]\r\nHostname=Switch 2\r\nDevicename=SW2\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[PC3]\r\nName=PC 3\r\nDevicename=PC3\r\n"
    "[Connector1]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fast Ethernet 0/1\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=S1-S2a\r\n"
    "[Connector2]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fast Ethernet 0/2\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/2\r\ncaption=S1-S2b\r\n"
    "[Connector3]\r\ndev1name=PC 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/3\r\ncaption=PC1-S1\r\n"
    "[Connector4]\r\ndev1name=PC 2\r\ndev2name=Switch 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/3\r\ncaption=PC2-S2\r\n"
    "[Connector5]\r\ndev1name=PC 3\r\ndev2name=Switch 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/4\r\ncaption=PC3-S2\r\n";


class NewSwitchConsole : public e2e::Telnet_Mode_Test {
protected:
    static std::string run(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt) {
        return e2e::Run_To_Prompt(client, line, prompt);
    }

    // Types lines whose answers are not checked; where an answer matters, the tests use run() and
    // look at its text.
    static void configure(e2e::Telnet_Client& sw, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) e2e::Type_Line(sw, line);
    }

    static std::string ping_until(e2e::Telnet_Client& client, const std::string& target, int seconds) {
        return e2e::Ping_Until(client, target, seconds);
    }
};

TEST_F(NewSwitchConsole, TheSampleSwitchShowsItsVlansStatusAddressAndMacTable) {
    // No topology is named, so this runs on the lab that start() brings up, where console 3 is the
    // switch and 4 and 5 are stations.
    start();
    auto pc1 = console_of(4);
    e2e::Type_Line(*pc1, "ipconfig /ip 10.1.1.10 255.255.255.0");
    auto pc2 = console_of(5);
    e2e::Type_Line(*pc2, "ipconfig /ip 10.1.1.11 255.255.255.0");
    auto sw = console_of(3);
    run(*sw, "enable", "Switch#");

    const std::string brief = run(*sw, "sh vl br", "Switch#");
    // The Ports column starts after 48 characters: 4 + 1 for the number, 32 + 1 for the name and 9
    // + 1 for the status. Fourteen ports at four to a line need three continuation lines with this
    // indent.
    const std::string blanks(48, ' ');
    EXPECT_NE(brief.find("VLAN Name                             Status    Ports" + kCrLf +
                         "---- -------------------------------- --------- -------------------------------" + kCrLf +
                         "1    default                          active    Fa0/1, Fa0/2, Fa0/3, Fa0/4" + kCrLf +
                         blanks + "Fa0/5, Fa0/6, Fa0/7, Fa0/8" + kCrLf + blanks + "Fa0/9, Fa0/10, Fa0/11, Fa0/12" +
                         kCrLf + blanks + "Fa0/13, Fa0/14" + kCrLf + "1002 fddi-default                     active"),
              std::string::npos)
        << brief;

    configure(*sw, {"configure terminal", "interface fastethernet 0/3"});
    // The speed of Fa0/3 is still auto here, so duplex is refused. The next lines set speed first
    // and then duplex, and that order is accepted.
    const std::string refused = run(*sw, "duplex full", "Switch(config-if)#");
    EXPECT_NE(refused.find("Duplex will not be set until speed is set to non-auto value"), std::string::npos);
    configure(*sw, {"speed 100", "duplex full", "end"});
    const std::string status = run(*sw, "show interfaces status", "Switch#");
    EXPECT_NE(status.find("Port    Name               Status       Vlan       Duplex  Speed Type"), std::string::npos);
    // The 23 blanks run across the empty name column. The a- prefix marks values that were
    // negotiated.
    EXPECT_NE(status.find("Fa0/2" + std::string(23, ' ') + "connected     1          a-full  a-100 10/100BaseTX"),
              std::string::npos)
        << status;
    // Duplex was set by hand, so it reads full without the prefix. The column is aligned to the
    // right: 10 blanks before a-full, 12 before full. Having the blanks in the text sought keeps
    // a-full from matching.
    EXPECT_NE(status.find("Fa0/3" + std::string(23, ' ') + "connected     1" + std::string(12, ' ') + "full"),
              std::string::npos);
    EXPECT_NE(status.find("Fa0/4" + std::string(23, ' ') + "notconnect    1            auto   auto 10/100BaseTX"),
              std::string::npos);

    // The switch gets its address on the VLAN 1 interface, in the stations' subnet, so it can ping
    // them without a gateway.
    configure(*sw, {"configure terminal", "interface vlan 1", "ip address 10.1.1.5 255.255.255.0", "no shutdown", "end"});
    EXPECT_NE(run(*sw, "show interfaces vlan 1", "Switch#").find("  Internet address is 10.1.1.5 /24"),
              std::string::npos);
    // Also fills the MAC table: a switch learns an address from the frames a station sends, and
    // here both stations send.
    EXPECT_EQ(e2e::Count_Of(ping_until(*pc1, "10.1.1.11", 30), "Reply from 10.1.1.11"), 5u);
    sw->mark();
    sw->send("ping 10.1.1.10\r\n");
    // Waits for the end of the round-trip line instead of the prompt; that line closes the ping's
    // result.
    EXPECT_TRUE(sw->wait_for(" ms" + kCrLf)) << sw->since_mark();
    const std::string ping = sw->since_mark();
    EXPECT_NE(ping.find("!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"),
              std::string::npos)
        << ping;
    const std::string table = run(*sw, "show mac-address-table", "Switch#");
    EXPECT_NE(table.find("DYNAMIC    Fa0/2"), std::string::npos) << table;
    EXPECT_NE(table.find("DYNAMIC    Fa0/3"), std::string::npos);
    EXPECT_NE(table.find("   1    "), std::string::npos);
    EXPECT_NE(table.find("Total Mac Addresses for this criterion: "), std::string::npos);
}

TEST_F(NewSwitchConsole, TwoSwitchesShareVlansByVtpAndSpanningTreeBlocksTheLoop) {
    use_topology("pair.top", kPair);
    start();
    // Switches are numbered before stations, so 1 and 2 are SW1 and SW2, and 3 to 5 are PC1 to
    // PC3.
    auto sw2 = console_of(2);
    run(*sw2, "enable", "Switch#");
    run(*sw2, "configure terminal", "Switch(config)#");
    EXPECT_NE(run(*sw2, "vtp domain lab", "Switch(config)#").find("Changing VTP domain from NULL to lab"),
              std::string::npos);
    // Only Fa0/1 is made a trunk; the second cable on Fa0/2 stays as it is and closes the loop
    // between the switches.
    configure(*sw2, {"vtp mode client", "interface fastethernet 0/1", "switchport mode trunk",
                     "interface fastethernet 0/3"});
    // This creates VLAN 10 on SW2 without the name eng, which is typed on SW1 alone. Seeing that
    // name on SW2 later shows that it came by VTP.
    EXPECT_NE(run(*sw2, "switchport access vlan 10", "Switch(config-if)#")
                  .find("% Access VLAN does not exist. Creating vlan 10"),
              std::string::npos);
    run(*sw2, "end", "Switch#");

    auto sw1 = console_of(1);
    run(*sw1, "enable", "Switch#");
    // Both switches must be in the domain lab to share VLANs, and the trunk needs setting at this
    // end too.
    configure(*sw1, {"configure terminal", "vtp domain lab", "interface fastethernet 0/1", "switchport mode trunk",
                     "exit"});
    const std::string added = run(*sw1, "vlan 10 name eng", "Switch(config)#");
    EXPECT_NE(added.find("VLAN 10 added:" + kCrLf + "    Name:eng"), std::string::npos) << added;
    configure(*sw1, {"interface fastethernet 0/3", "switchport access vlan 10", "end"});

    // The link between the switches listens and learns after the load before
    // it passes the server's advertisement.
    const std::string learnt = "10   eng" + std::string(30, ' ') + "active    Fa0/3";
    // Declared outside the lambda so that the last display is still there for the check and its
    // failure message.
    std::string brief;
    (void)QTest::qWaitFor(
        [&] {
            brief = run(*sw2, "show vlan brief", "Switch#");
            if (brief.find(learnt) != std::string::npos) return true;
            // Pauses two seconds between displays while events are still handled; the whole wait
            // is limited to 60 seconds.
            QTest::qWait(2000);
            return false;
        },
        60000);
    // Decides the outcome, since the result of the wait is dropped. In the text sought, eng and
    // its 30 blanks fill the 32 characters of the name column and the blank after it.
    EXPECT_NE(brief.find(learnt), std::string::npos) << brief;
    const std::string vtp = run(*sw2, "show vtp status", "Switch#");
    EXPECT_NE(vtp.find("VTP Operating Mode              : Client"), std::string::npos) << vtp;
    EXPECT_NE(vtp.find("VTP Domain Name                 : lab"), std::string::npos);
    // Six are VLAN 1, VLAN 10 and the four built-in ones, 1002 to 1005.
    EXPECT_NE(vtp.find("Number of existing VLANs        : 6"), std::string::npos);

    std::string trees;
    (void)QTest::qWaitFor(
        [&] {
            // The two displays are joined because either switch may be the root and either may
            // hold the blocked port. Both texts must appear in the same reading.
            trees = run(*sw1, "show spanning-tree", "Switch#") + run(*sw2, "show spanning-tree", "Switch#");
            if (trees.find(" BLK         0 ") != std::string::npos &&
                trees.find("             This bridge is the root") != std::string::npos)
                return true;
            QTest::qWait(2000);
            return false;
        },
        45000);
    EXPECT_NE(trees.find(" BLK         0 "), std::string::npos) << trees;
    EXPECT_NE(trees.find("             This bridge is the root"), std::string::npos);

    auto pc1 = console_of(3);
    e2e::Type_Line(*pc1, "ipconfig /ip 10.1.1.10 255.255.255.0");
    auto pc2 = console_of(4);
    e2e::Type_Line(*pc2, "ipconfig /ip 10.1.1.11 255.255.255.0");
    // PC3 is on SW2 Fa0/4, which was never moved out of VLAN 1. It shares the subnet of the other
    // two, so only the VLAN separates it from them.
    auto pc3 = console_of(5);
    e2e::Type_Line(*pc3, "ipconfig /ip 10.1.1.12 255.255.255.0");
    // PC1 and PC2 are both in VLAN 10 on different switches, so the replies show that the VLAN is
    // carried across the trunk.
    EXPECT_EQ(e2e::Count_Of(ping_until(*pc1, "10.1.1.11", 30), "Reply from 10.1.1.11"), 5u);
    // Zero replies mean separation only because PC1 has just reached PC2, so its own port and
    // address are known to work.
    EXPECT_EQ(e2e::Count_Of(run(*pc1, "ping 10.1.1.12", "C:>"), "Reply from 10.1.1.12"), 0u);
}

}  // namespace
