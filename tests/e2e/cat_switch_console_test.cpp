// A 5002 configured over telnet to the headless program: log-in and levels,
// the management ping, VLANs, trunks, spanning tree and clearing, as a user
// types them. The topology writes the 5002's ports as the designer does
// ("Fa 1/1", "Fa 2/1").

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

constexpr int wait_ms = e2e::end_timeout_ms;
const std::string kCrLf = "\r\n";

// Console 1 is the 5002 and consoles 3 to 5 are the PCs. The 5002 reaches the other switch over
// 1/1, with PC 1 on 2/1 and PC 2 on 2/2; PC 3 hangs off the second switch.
const char kTopology[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 2\r\nNumberOfPCs= 3\r\nNumberOfConnectors= 4\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=5000\r\nModel=5002\r\nEthernet= 0\r\n"
    "FastEthernet= 14\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[Switch2]\r\nHostname=Switch 2\r\nDevicename=SW2\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[PC3]\r\nName=PC 3\r\nDevicename=PC3\r\n"
    "[Connector1]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fa 1/1\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=S1-S2\r\n"
    "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fa 2/1\r\ncaption=PC1-S1\r\n"
    "[Connector3]\r\ndev1name=PC 2\r\ndev2name=Switch 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fa 2/2\r\ncaption=PC2-S1\r\n"
    "[Connector4]\r\ndev1name=PC 3\r\ndev2name=Switch 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/2\r\ncaption=PC3-S2\r\n";

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CatSwitchConsole : public e2e::Telnet_Mode_Test {
protected:
    void SetUp() override {
        Telnet_Mode_Test::SetUp();
        // Binary, as the text has its own carriage returns and a text stream could add more on
        // some platforms. Both files are complete before the test calls start().
        std::ofstream(folders.home() / "cat.top", std::ios::binary) << kTopology;
        std::ofstream(folders.home() / "load.txt") << "cat.top\r\n";
    }

    // The switch ping's one-line answer.
    static std::string ping_answer(e2e::Telnet_Client& client, const std::string& target) {
        // Marks the screen first, so a retry is judged by its own answer and not by an earlier
        // one. The wait ends at the answer, before the prompt that follows it.
        client.mark();
        client.send("ping " + target + "\r\n");
        // A missing answer shows in the caller's check of the text.
        (void)QTest::qWaitFor(
            [&] {
                const std::string shown = client.since_mark();
                return holds(shown, " is alive") || holds(shown, "no answer from ");
            },
            wait_ms);
        return client.since_mark();
    }

    // Types the line; what came back once the prompt follows its echo.
    static std::string run(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt) {
        client.mark();
        client.send(line + "\r\n");
        std::size_t answered = 0;  // screen size when the last page was asked for
        const bool seen = QTest::qWaitFor(
            [&] {
                const std::string shown = client.since_mark();
                // The prompt counts only after the echo of the line, so one already on screen does
                // not end the wait. An empty line is found at 0, and then the first prompt since
                // the mark will do.
                const std::size_t echo = shown.find(line);
                if (echo != std::string::npos && shown.find(prompt, echo + line.size()) != std::string::npos)
                    return true;
                const std::size_t more = shown.rfind("--MORE--");
                // Each page request is answered once. If it stands at 500 and the screen holds 508
                // characters, answered becomes 508, and later polls skip it until a new one
                // appears beyond that point. A second space would go to whatever came next.
                if (more != std::string::npos && more >= answered) {
                    answered = shown.size();
                    client.send(" ");
                }
                return false;
            },
            wait_ms);
        // A missed prompt is reported with the screen text, but the test goes on.
        EXPECT_TRUE(seen) << line << client.since_mark();
        return client.since_mark();
    }
};

TEST_F(CatSwitchConsole, LevelsManagementPingVlansTrunksSpanningTreeAndClearing) {
    start();
    for (int n = 3; n <= 5; ++n) {
        auto pc = console_of(n);
        e2e::Type_Line(*pc, "ipconfig /ip 10.1.1." + std::to_string(7 + n) + " 255.255.255.0");
    }
    // Joining shows the console as it stands, at its log-in password; the
    // password is empty.
    auto sw = console_of(1);
    // This is also the start of the enabled prompt, so waiting for it does not prove the user
    // level; waiting for the longer text does prove the enabled one.
    const std::string user = "Console>";
    const std::string enabled = "Console> (enable) ";
    run(*sw, "", user);
    EXPECT_TRUE(holds(run(*sw, "disable", user), "Unknown command \"disable\".  Use 'help' for more info."));
    EXPECT_FALSE(holds(run(*sw, "show config", user), "begin"));
    // Matches with either a capital or a small first letter. The empty line sent next is the
    // password.
    run(*sw, "enable", "assword:");
    EXPECT_TRUE(holds(run(*sw, "", enabled), enabled));
    const std::string vtp_help = run(*sw, "show vtp", enabled);
    EXPECT_TRUE(holds(vtp_help, "Show vtp commands:")) << vtp_help;
    EXPECT_TRUE(holds(vtp_help, "show vtp domain           Show VTP domain information"));
    // Silent: nothing but the line end between the echo and the next prompt.
    const std::string sc0_line = "set interface sc0 10.1.1.5 255.255.255.0";
    const std::string sc0 = run(*sw, sc0_line, enabled);
    const std::size_t echo_end = sc0.find(sc0_line) + sc0_line.size();
    EXPECT_EQ(sc0.substr(echo_end, sc0.find(enabled, echo_end) - echo_end).find_first_not_of(kCrLf),
              std::string::npos)
        << sc0;
    std::string alive;
    // Up to ten pings, with 2 s between failed ones, as the path may not carry traffic just after
    // the start. The target is PC 1 on console 3, which got host number 7 + 3 = 10.
    for (int tries = 0; tries < 10 && !holds(alive, "10.1.1.10 is alive"); ++tries) {
        alive = ping_answer(*sw, "10.1.1.10");
        if (!holds(alive, "is alive")) QTest::qWait(2000);
    }
    EXPECT_TRUE(holds(alive, "10.1.1.10 is alive")) << alive;
    EXPECT_TRUE(holds(ping_answer(*sw, "10.1.1.99"), "no answer from 10.1.1.99"));
    // ping_answer stops at the answer, so this takes up the prompt that follows before the next
    // command.
    run(*sw, "", enabled);

    EXPECT_TRUE(holds(run(*sw, "set vtp domain lab mode server", enabled), "VTP domain lab modified"));
    EXPECT_TRUE(holds(run(*sw, "set vlan 10 name eng", enabled), "Vlan 10 configuration successful"));
    // VLAN 10 holds the name already, so VLAN 20 is refused here. It is then made without a name,
    // which gives it VLAN0020.
    const std::string duplicate = run(*sw, "set vlan 20 name eng", enabled);
    EXPECT_TRUE(holds(duplicate, "Duplicate VLAN name eng" + kCrLf + "Vlan configuration failed (18)"));
    for (const char* line : {"set vlan 20", "set vlan 10 2/1", "set vlan 20 2/2", "set trunk 1/1 on"})
        run(*sw, line, enabled);
    // Ports 2/1 and 2/2 have left VLAN 1, so it lists 1/1-2 and 2/3-12, 12 of the 14. The second
    // line starts 48 columns in, under the first port.
    const std::string vlans = run(*sw, "show vlan", enabled);
    EXPECT_TRUE(holds(vlans, "1    default                          active    1/1-2" + kCrLf + std::string(48, ' ') +
                                 "2/3-12"))
        << vlans;
    EXPECT_TRUE(holds(vlans, "10   eng" + std::string(30, ' ') + "active    2/1"));
    EXPECT_TRUE(holds(vlans, "20   VLAN0020" + std::string(25, ' ') + "active    2/2"));
    EXPECT_TRUE(holds(vlans, "10   enet  100010     1500  -      -      -      -    -        0      0"));
    const std::string trunk = run(*sw, "show trunk 1/1", enabled);
    // Set on, cabled and enabled: the port trunks, and carries the VLANs the switch holds.
    EXPECT_TRUE(holds(trunk, " 1/1      on           isl            trunking      1")) << trunk;
    EXPECT_TRUE(holds(trunk, " 1/1      1,10,20" + kCrLf)) << trunk;
    EXPECT_TRUE(holds(trunk, " 1/1      1-1005"));
    // The new name is in the prompt at once, so this call already waits for "core>".
    run(*sw, "set system name core", "core> (enable) ");

    const std::string core = "core> (enable) ";
    const std::string tree = run(*sw, "show spantree", core);
    // The link to the other switch listens and learns for 2 x 15 s after the start.
    const bool uplink_row = holds(tree, " 1/1      1     forwarding        19        32   disabled") ||
                            holds(tree, " 1/1      1     listening         19        32   disabled") ||
                            holds(tree, " 1/1      1     learning          19        32   disabled");
    EXPECT_TRUE(uplink_row) << tree;
    // 64 is not taken and the port keeps 32, while 63 is; the pair marks the upper limit.
    run(*sw, "set spantree portpri 2/1 64", core);
    EXPECT_TRUE(holds(run(*sw, "show spantree", core), " 2/1      1     forwarding        19        32   disabled"));
    run(*sw, "set spantree portpri 2/1 63", core);
    EXPECT_TRUE(holds(run(*sw, "show spantree", core), " 2/1      1     forwarding        19        63   disabled"));
    run(*sw, "set spantree priority 4096", core);
    EXPECT_TRUE(holds(run(*sw, "show spantree", core), "Designated Root Priority    4096"));
    // Disabled by the user, not blocked by spanning tree.
    run(*sw, "set port disable 2/1", core);
    EXPECT_TRUE(holds(run(*sw, "show spantree", core), " 2/1      1     disabled         "));
    const std::string blocked = run(*sw, "show spantree blockedports", core);
    EXPECT_FALSE(holds(blocked, " 2/1   (T)   1" + kCrLf)) << blocked;
    EXPECT_TRUE(holds(blocked, "Number of blocked ports (segments) in the system : 0"));
    EXPECT_TRUE(holds(run(*sw, "show port 3/1", core), "Usage: show port"));

    // VLAN 1 stays on the trunk: asking for 1-1005 removes 2-1005 and leaves 1.
    const std::string removed = run(*sw, "clear trunk 1/1 1-1005", core);
    EXPECT_TRUE(holds(removed, "Removing Vlan(s) 2-1005 from allowed list." + kCrLf +
                                   "Port 1/1 allowed vlans modified to 1."))
        << removed;
    struct Case {
        std::vector<std::string> build;
        std::string vlans, left;
    };
    // Clears the middle one of three ranges, a single VLAN between two ranges, and one inside a
    // single range. In the last, 5 splits 1-1005 into 1-4 and 6-1005.
    const std::vector<Case> cases = {
        {{"1-4", "5-10", "11-1005"}, "5-10", "1-4,11-1005"},
        {{"1-6", "7", "8-1005"}, "7", "1-6,8-1005"},
        {{"1-1005"}, "5", "1-4,6-1005"},
    };
    for (const Case& c : cases) {
        // Takes the list down to VLAN 1, so what an earlier case left does not count.
        run(*sw, "clear trunk 2/1 1-1005", core);
        for (const std::string& part : c.build) run(*sw, "set trunk 2/1 " + part, core);
        EXPECT_TRUE(holds(run(*sw, "clear trunk 2/1 " + c.vlans, core),
                          "Port(s) 2/1 allowed vlans modified to " + c.left + "."))
            << c.left;
    }
    // Clearing puts the system name back to Console, so the wait is for the first prompt again. It
    // also drops the VTP domain set above, which the next refusal shows.
    run(*sw, "clear config all", enabled);
    EXPECT_TRUE(holds(run(*sw, "set trunk 1/1 10-20", enabled),
                      "Cannot add/modify VLANs on a VTP server without a domain name."));
    // Waits for the closing End rather than a prompt, with run paging through the listing as
    // needed.
    const std::string config = run(*sw, "show config", "End");
    EXPECT_TRUE(holds(config, "set system name Console" + kCrLf)) << config;
    EXPECT_TRUE(holds(config, "set vtp mode server" + kCrLf));
}

}  // namespace
