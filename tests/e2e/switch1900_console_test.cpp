// A 1912 configured over telnet to the headless program as a user configures
// it: addressing, VLANs that separate two stations, its own displays, a copy
// of its configuration to a station's tftp service and the NVRAM reset.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

// A std::string rather than a char array, so that expressions such as kCrLf + "..." concatenate.
const std::string kCrLf = "\r\n";

// SW1 (1912), PC1 on Ethernet0/1, PC2 on Ethernet0/2.
const char kTopology[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 1\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 2\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=1900\r\nModel=1912\r\nEthernet= 12\r\n"
    "FastEthernet= 2\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[Connector1]\r\ndev1name=PC 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0/1\r\ncaption=PC1-S1\r\n"
    "[Connector2]\r\ndev1name=PC 2\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0/2\r\ncaption=PC2-S1\r\n";

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test first calls start_switch, which opens the three consoles; the other helpers use these
// clients and would dereference null pointers before that. The sessions stay open through a test,
// so each step starts in the mode the previous one left.
class Switch1900Console : public e2e::Telnet_Mode_Test {
protected:
    void start_switch() {
        // Both files are temporaries closed at the end of their statement, so they are complete on
        // disk before start() runs the program that opens them.
        std::ofstream(folders.home() / "sw1900.top", std::ios::binary) << kTopology;
        std::ofstream(folders.home() / "load.txt") << "sw1900.top\r\n";
        start();
        // The consoles are numbered switch first, then the stations: with no router in the
        // topology, 1 is the switch, 2 is PC 1 and 3 is PC 2.
        sw = console_of(1);
        pc1 = console_of(2);
        e2e::Type_Line(*pc1, "ipconfig /ip 10.1.1.10 255.255.255.0");
        pc2 = console_of(3);
        e2e::Type_Line(*pc2, "ipconfig /ip 10.1.1.11 255.255.255.0");
    }

    // Sends one line and returns what arrived since it was sent. The prompt has to open a line, so
    // ">" is not met by "SW1>"; callers must therefore name the exact prompt expected after the
    // command, including any mode change. A prompt that never comes records a failure but does not
    // stop the test, and the text received so far is still returned.
    static std::string run(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt) {
        client.mark();
        client.send(line + "\r\n");
        EXPECT_TRUE(client.wait_paging(kCrLf + prompt)) << line << client.since_mark();
        return client.since_mark();
    }

    // The ping until the switch has learned both stations; the last answer.
    std::string ping_until(int replies, int seconds) {
        // The count must match exactly. With seconds at 30, waited runs 0, 3, ... 30, so at most
        // 11 pings are sent; the time the pings themselves take is not counted. Running out of
        // tries is no failure here: the caller judges the returned text.
        std::string shown;
        for (int waited = 0; waited <= seconds; waited += 3) {
            shown = run(*pc1, "ping 10.1.1.11", "C:>");
            if (count_of(shown, "Reply from 10.1.1.11") == static_cast<std::size_t>(replies)) return shown;
            QTest::qWait(3000);
        }
        return shown;
    }

    // The switch set up as the first steps of the lab set it up.
    void configure_switch() {
        // The empty line draws a fresh prompt, bare because no hostname is set yet. From the
        // hostname command on, the prompts carry SW1, and the helper leaves the switch in global
        // configuration mode, where the tests go on.
        EXPECT_TRUE(holds(run(*sw, "", ">"), kCrLf + ">"));
        run(*sw, "enable", "#");
        run(*sw, "configure terminal", "(config)#");
        run(*sw, "hostname SW1", "SW1(config)#");
        const std::string address = run(*sw, "ip address 10.1.1.5 255.255.255.0", "SW1(config)#");
        EXPECT_FALSE(holds(address, "%")) << address;
    }

    std::unique_ptr<e2e::Telnet_Client> sw, pc1, pc2;
};

TEST_F(Switch1900Console, AddressingNameServersAndPorts) {
    start_switch();
    configure_switch();
    // The mask is missing, so the command is refused and the mode stays as it was.
    EXPECT_TRUE(holds(run(*sw, "ip address 10.1.1.6", "SW1(config)#"), "% Incomplete command."));
    run(*sw, "ip name-server 10.1.1.100", "SW1(config)#");
    run(*sw, "ip name-server 10.1.1.101", "SW1(config)#");
    const std::string third = run(*sw, "ip name-server 10.1.1.102", "SW1(config)#");
    EXPECT_TRUE(holds(third, "Error: Both DNS servers are configured. Please remove a configured" + kCrLf +
                                 "DNS server before assigning a new one."))
        << third;
    run(*sw, "interface e0/2", "SW1(config-if)#");
    // The refused port leaves the session in the interface mode entered for e0/2, hence the same
    // prompt.
    EXPECT_TRUE(holds(run(*sw, "interface e5", "SW1(config-if)#"), "% Invalid input detected at '^' marker."));
}

TEST_F(Switch1900Console, VlansSeparateTheStationsAndTheDisplaysShowIt) {
    start_switch();
    configure_switch();
    // Five replies before any VLAN exists prove that the path works, so the later silence can be
    // put down to the VLAN.
    EXPECT_EQ(count_of(ping_until(5, 30), "Reply from 10.1.1.11"), 5u);
    run(*sw, "vlan 10 name Sales", "SW1(config)#");
    run(*sw, "interface ethernet 0/2", "SW1(config-if)#");
    run(*sw, "vlan-membership static 10", "SW1(config-if)#");
    run(*sw, "end", "SW1#");

    const std::string vlans = run(*sw, "show vlan", "SW1#");
    // Port 2 has moved to VLAN 10, which leaves a gap between 1 and 3 in the default VLAN's list.
    EXPECT_TRUE(holds(vlans, "1    default          Enabled    1, 3-12, AUI, A, B")) << vlans;
    EXPECT_TRUE(holds(vlans, "10   Sales            Enabled    2")) << vlans;
    EXPECT_TRUE(holds(vlans, "10   Ethernet       100010 1500   0      1      1        Unkn 0      0")) << vlans;
    const std::string members = run(*sw, "show vlan-membership", "SW1#");
    EXPECT_TRUE(holds(members, "   2       10       Static")) << members;
    EXPECT_TRUE(holds(members, "   AUI      1       Static")) << members;
    EXPECT_TRUE(holds(run(*sw, "show vlan 99", "SW1#"), "Error: Invalid VLAN 99"));

    // PC 1 is still in VLAN 1 while PC 2 is now in VLAN 10, so no reply may come back.
    const std::string refused = run(*pc1, "ping 10.1.1.11", "C:>");
    EXPECT_EQ(count_of(refused, "Reply from 10.1.1.11"), 0u) << refused;
    // The switch's own address is managed in VLAN 1, so PC 1 there still answers it.
    const std::string own = run(*sw, "ping 10.1.1.10", "SW1#");
    EXPECT_TRUE(holds(own, "!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"))
        << own;
    const std::string table = run(*sw, "show mac-address-table", "SW1#");
    EXPECT_TRUE(holds(table, "   1    ") && holds(table, "    DYNAMIC    Ethernet0/1")) << table;

    const std::string config = run(*sw, "show running-config", "SW1#");
    // The line breaks on both sides demand whole lines, so indentation counts and "End" cannot
    // match inside a longer line.
    for (const char* line : {"Building configuration...", "Current configuration:", "vlan 10 name Sales",
                             "hostname \"SW1\"", "ip address 10.1.1.5 255.255.255.0", "interface Ethernet0/2",
                             "  vlan-membership static 10", "line console", "End"})
        EXPECT_TRUE(holds(config, kCrLf + line + kCrLf)) << line << config;
    const std::string ip = run(*sw, "show ip", "SW1#");
    for (const char* line : {"IP Address: 10.1.1.5", "Management VLAN: 1", "HTTP port :  80"})
        EXPECT_TRUE(holds(ip, line)) << ip;
    const std::string version = run(*sw, "show version", "SW1#");
    EXPECT_TRUE(holds(version, "Switch 1912 (TOSS) processor with 2048K/1024K bytes of simulated memory")) << version;
    // The topology's 12 Ethernet and 2 FastEthernet ports make 14.
    EXPECT_TRUE(holds(version, "14 Fixed Ethernet/IEEE 802.3 interface(s)")) << version;
}

// The reload is typed like any command; its question waits for the telnet
// client's answer: Yes gives the banner, and the configuration is retained.
TEST_F(Switch1900Console, ReloadAsksItsQuestionAndKeepsTheConfiguration) {
    start_switch();
    configure_switch();
    run(*sw, "end", "SW1#");
    // Sent by hand, since run would wait for a prompt while the switch waits for an answer. The
    // single mark spans question and answer, so the text checked below holds both.
    sw->mark();
    sw->send("reload\r\n");
    EXPECT_TRUE(sw->wait_for("Reset system, [Y]es or [N]o?")) << sw->since_mark();
    sw->send("y\r\n");
    EXPECT_TRUE(sw->wait_for("      To end the CLI session, enter [Exit].")) << sw->since_mark();
    const std::string shown = sw->since_mark();
    EXPECT_FALSE(holds(shown, "% Invalid input")) << shown;
    EXPECT_TRUE(holds(shown, "This command resets the switch.  All configured system parameters and")) << shown;
    EXPECT_TRUE(holds(shown, "Reset system, [Y]es or [N]o?")) << shown;
    // The session is back in user mode, and the name in the prompt already shows that the hostname
    // survived.
    run(*sw, "", "SW1>");
    run(*sw, "enable", "SW1#");
    EXPECT_TRUE(holds(run(*sw, "show ip", "SW1#"), "10.1.1.5"));
}

TEST_F(Switch1900Console, CopyToAStationThenFactoryReset) {
    start_switch();
    configure_switch();
    // Only the waiting matters here: the copy needs a switch that already reaches PC 1, its tftp
    // target.
    ping_until(5, 30);
    run(*sw, "end", "SW1#");
    const std::string copied = run(*sw, "copy nvram tftp 10.1.1.10 sw1.cfg", "SW1#");
    EXPECT_TRUE(holds(copied, "[OK]") && holds(copied, " bytes copied in ")) << copied;
    EXPECT_TRUE(holds(run(*pc1, "show tftp-configs", "C:>"), "sw1.cfg"));

    sw->mark();
    sw->send("delete nvram\r\n");
    EXPECT_TRUE(sw->wait_for("Reset system with factory defaults, [Y]es or [N]o?")) << sw->since_mark();
    // A new mark, so the banner checked below must have come after the answer.
    sw->mark();
    sw->send("y\r\n");
    EXPECT_TRUE(sw->wait_for("      CLI session with the switch is open.")) << sw->since_mark();
    EXPECT_TRUE(holds(sw->since_mark(), "Tesselt Operating Simulation System (TOSS) for C1900 Console"));
    // The bare prompt shows that the hostname is gone, as "SW1>" would not match.
    run(*sw, "", ">");
    run(*sw, "enable", "#");
    EXPECT_TRUE(holds(run(*sw, "show vlan", "#"), "1    default          Enabled    1-12, AUI, A, B"));
}

}  // namespace
