// Traffic across a small network configured over telnet as a student would:
// the real program, headless; stations and routers ping, trace and show what
// they learned, and a looped route leaves the console answering.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {


// R1 Serial0 (DCE) to R2 Serial0; R1 Ethernet0 to PC1, R2 Ethernet0 to PC2.
const std::string kTwoRouters = e2e::Two_2501s_Topology("0/0");

// Three routers in a line: R1 S0 (DCE) to R2 S0, R2 S1 (DCE) to R3 S0,
// R1 E0 to PC1, R3 E0 to PC2.
const char kThreeRouters[] =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 4\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/0\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=0/1\r\n"
    "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n"
    "[Connector2]\r\ndev1name=Router 2\r\ndev2name=Router 3\r\ndev1interface=Serial 1\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R2S1-R3S0\r\n"
    "[Connector3]\r\ndev1name=PC 1\r\ndev2name=Router 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\ncaption=PC1-R1E0\r\n"
    "[Connector4]\r\ndev1name=PC 2\r\ndev2name=Router 3\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\ncaption=PC2-R3E0\r\n";

// The consoles end their lines with carriage return and line feed, so an expected text that spans
// two lines joins them with this.
const std::string kCrLf = "\r\n";

// Counts the places where part begins, overlapping ones included, because the search goes on one
// character after the last hit: "aa" is found twice in "aaa". An empty part counts text.size() +
// 1, so callers pass real text.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The tests drive the devices only through their consoles and judge them by the text that comes
// back. A topology is named before start(), and consoles are opened after it by number, routers
// first: with two routers, 1 and 2 are R1 and R2, and 3 and 4 are PC1 and PC2.
class NetworkTraffic : public e2e::Telnet_Mode_Test {
protected:
    // Repeats the command until its output holds the text (links and routes
    // come up with the keepalives and the five-second timer).
    static std::string run_until(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt,
                                 const std::string& text, int attempts = 12) {
        // The attempts are doubled on the way through: the default 12 becomes 24, the 15 of the
        // first ping 30. Callers search the returned text again, so the expectation and not the
        // wait decides whether the test passes.
        return e2e::Run_Until(client, line, prompt, text, attempts * 2, 2000);
    }
};

// The steps build on one another: the first ping waits until the path between the stations is up,
// and the later commands then run once, without repeating.
TEST_F(NetworkTraffic, StationsAndRoutersPingAcrossTwoRoutersConfiguredByTyping) {
    use_topology(kTwoRouters);
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "interface serial 0",
                   "ip address 10.0.0.1 255.255.255.252", "clock rate 64000", "no shutdown", "interface ethernet 0",
                   "ip address 10.1.1.1 255.255.255.0", "no shutdown", "exit",
                   "ip route 10.2.2.0 255.255.255.0 10.0.0.2", "ip route 9.9.9.0 255.255.255.0 10.0.0.2", "end"});
    auto r2 = console_of(2);
    type_all(*r2, {"enable", "configure terminal", "hostname R2", "interface serial 0",
                   "ip address 10.0.0.2 255.255.255.252", "no shutdown", "interface ethernet 0",
                   "ip address 10.2.2.1 255.255.255.0", "no shutdown", "exit",
                   "ip route 10.1.1.0 255.255.255.0 10.0.0.1", "ip route 9.9.9.0 255.255.255.0 10.0.0.1",
                   "line vty 0 4", "password vtypw", "login", "end"});
    auto pc1 = console_of(3);
    type_all(*pc1, {"ipconfig /ip 10.1.1.10 255.255.255.0", "ipconfig /dg 10.1.1.1"});
    auto pc2 = console_of(4);
    type_all(*pc2, {"ipconfig /ip 10.2.2.10 255.255.255.0", "ipconfig /dg 10.2.2.1"});

    const std::string ping = run_until(*pc1, "ping 10.2.2.10", "C:>", "Reply from", 15);
    EXPECT_TRUE(ping.find("Pinging 10.2.2.10 with 32 bytes of data:") != std::string::npos) << ping;
    // The run that first shows a reply must already show all five, so a partly answered ping fails
    // here.
    EXPECT_EQ(count_of(ping, "Reply from 10.2.2.10: bytes=32 time=60ms TTL=241"), 5u) << ping;
    EXPECT_NE(ping.find("     Packets: Sent = 5, Received = 5, Lost = 0 (0% loss),"), std::string::npos);

    // Pings R1's own Ethernet and then R2's end of the serial link; the time and TTL shown are the
    // same at either distance. The loop variable is a std::string because "ping " + target needs
    // one, while the list holds plain literals.
    for (const std::string target : {"10.1.1.1", "10.0.0.2"}) {
        const std::string shown = run(*pc1, "ping " + target, "C:>");
        EXPECT_EQ(count_of(shown, "Reply from " + target + ": bytes=32 time=60ms TTL=241"), 5u) << shown;
    }

    const std::string arp = run(*r1, "show arp", "R1#");
    EXPECT_NE(arp.find("Internet  10.1.1.10 "), std::string::npos) << arp;

    const std::string router_ping = run(*r1, "ping 10.2.2.10", "R1#");
    EXPECT_NE(router_ping.find("Type escape sequence to abort."), std::string::npos) << router_ping;
    EXPECT_NE(router_ping.find("Sending 5, 100-byte ICMP Echos to 10.2.2.10, timeout is 2 seconds:"),
              std::string::npos);
    // One exclamation mark stands for each answered echo, and the success line must follow
    // directly on the next line.
    EXPECT_NE(router_ping.find("!!!!!" + kCrLf +
                               "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"),
              std::string::npos)
        << router_ping;

    const std::string unknown = run(*r1, "ping nohost", "R1#");
    EXPECT_NE(unknown.find("% Unrecognized host or address, or protocol not running."), std::string::npos) << unknown;

    const std::string looped = run(*r1, "ping 9.9.9.9", "R1#");
    EXPECT_NE(looped.find("....." + kCrLf +
                          "Success rate is 0 percent (0/5)"),
              std::string::npos)
        << looped;
    // Shows that the console still answers after the looped ping. The text sought is the table's
    // heading, which does not depend on the entries.
    const std::string still = run(*r1, "show arp", "R1#");
    EXPECT_NE(still.find("Protocol  Address"), std::string::npos) << still;

    // From R1 there are two hops: R2's near serial address, then the station itself.
    const std::string trace = run(*r1, "traceroute 10.2.2.10", "R1#");
    EXPECT_NE(trace.find("Tracing the route to 10.2.2.10"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" 1 10.0.0.2 0 msec 16 msec 0 msec"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" 2 10.2.2.10 20 msec 16 msec *"), std::string::npos) << trace;
    // The same target is hop 3 from PC1, since R1 now counts as the first hop.
    const std::string tracert = run(*pc1, "tracert 10.2.2.10", "C:>");
    EXPECT_NE(tracert.find(" 3 10.2.2.10 20 msec 16 msec *"), std::string::npos) << tracert;

    const std::string station_telnet = run(*r1, "telnet 10.1.1.10", "R1#");
    EXPECT_NE(station_telnet.find("Telnet not available"), std::string::npos) << station_telnet;

    // Telnet from R1 into R2: one try at the password, then suspend, resume
    // and close.
    r1->mark();
    // Marked before sending, so since_mark() covers the whole answer and no earlier prompt is
    // taken for it.
    r1->send("telnet 10.0.0.2\r\n");
    EXPECT_TRUE(r1->wait_for("Password:")) << r1->since_mark();
    r1->mark();
    r1->send("wrong\r\n");
    // A single wrong password ends the attempt and brings back R1's own prompt.
    EXPECT_TRUE(r1->wait_for("R1#")) << r1->since_mark();
    // The refused login must not leave a session behind, so number 1 is still free for the next
    // one.
    EXPECT_NE(run(*r1, "resume 1", "R1#").find("sorry there is not a telnet session 1"), std::string::npos);
    r1->mark();
    r1->send("telnet 10.0.0.2\r\n");
    EXPECT_TRUE(r1->wait_for("Password:")) << r1->since_mark();
    r1->mark();
    r1->send("vtypw\r\n");
    EXPECT_TRUE(r1->wait_for("R2>")) << r1->since_mark();
    EXPECT_NE(r1->since_mark().find("You have successfully established a telnet session."), std::string::npos)
        << r1->since_mark();
    const std::string remote = run(*r1, "show ip interface brief", "R2>");
    EXPECT_NE(remote.find("Serial0                10.0.0.2 "), std::string::npos) << remote;
    r1->mark();
    // Ctrl-^ followed by x is the IOS escape sequence that suspends a telnet session without
    // closing it. It goes out without a line end.
    r1->send(std::string("\x1e") + "x");
    EXPECT_TRUE(r1->wait_for("R1#")) << r1->since_mark();
    // Another R1# that this empty line may bring cannot end the next step, which waits for R2>.
    r1->send("\r\n");
    // The session is taken up at the target's own prompt: user mode.
    const std::string resumed = run(*r1, "resume 1", "R2>");
    EXPECT_NE(resumed.find("Resuming connection 1 to 10.0.0.2"), std::string::npos) << resumed;
    // Here exit is typed in the session on R2, so it closes the connection and the prompt that
    // follows is R1's.
    const std::string closed = run(*r1, "exit", "R1#");
    EXPECT_NE(closed.find("[Connection to 10.0.0.2 closed by foreign host]"), std::string::npos) << closed;

    const std::string shown = run(*pc1, "ipconfig", "C:>");
    EXPECT_NE(shown.find("IP Address. . . . . . . . . . . . : 10.1.1.10"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("You can also use winipcfg"), std::string::npos) << shown;
    const std::string version = run(*pc1, "ver", "C:>");
    EXPECT_NE(version.find("Tesselt Operating System Simulator (TOSS) [Version 5.0]"), std::string::npos);
}

// Static routes are added one side at a time, so the same ping first fails for want of a way back
// and later succeeds.
TEST_F(NetworkTraffic, RoutingTablesAndStaticRoutesOfThreeRoutersInALine) {
    use_topology(kThreeRouters);
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "interface ethernet 0",
                   "ip address 10.1.1.1 255.255.255.0", "no shutdown", "interface serial 0",
                   "ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown", "end"});
    auto r2 = console_of(2);
    // R2 is the DCE on the link to R3, so its clock rate belongs to serial 1, not serial 0.
    type_all(*r2, {"enable", "configure terminal", "hostname R2", "interface serial 0",
                   "ip address 10.12.12.2 255.255.255.0", "no shutdown", "interface serial 1",
                   "ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown", "end"});
    auto r3 = console_of(3);
    type_all(*r3, {"enable", "configure terminal", "hostname R3", "interface serial 0",
                   "ip address 10.23.23.3 255.255.255.0", "no shutdown", "interface ethernet 0",
                   "ip address 10.3.3.3 255.255.255.0", "no shutdown", "end"});

    // Waits for the serial network, because a connected route is listed only once its link is up.
    const std::string table = run_until(*r1, "show ip route", "R1#", "C       10.12.12.0 is directly connected, Serial0");
    for (const std::string line :
         {"Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP", "       U - per-user static route",
          "Gateway of last resort is not set", "C       10.1.1.0 is directly connected, Ethernet0",
          "C       10.12.12.0 is directly connected, Serial0"}) {
        EXPECT_NE(table.find(line), std::string::npos) << line << table;
    }
    // Abbreviated words must work like the full command. Serial1 of R1 has neither cable nor
    // address nor a "no shutdown", hence administratively down.
    const std::string brief = run(*r1, "sh ip int br", "R1#");
    for (const std::string line :
         {"Interface              IP-Address      OK? Method Status                Protocol",
          "Serial0                10.12.12.1      YES unset  up                    up",
          "Serial1                unassigned      YES unset  administratively down down"}) {
        EXPECT_NE(brief.find(line), std::string::npos) << line << brief;
    }

    // Both routers on the way need the route: R1 hands the packet to R2, and R2 hands it on to R3.
    type_all(*r1, {"configure terminal", "ip route 10.3.3.0 255.255.255.0 10.12.12.2", "end"});
    type_all(*r2, {"configure terminal", "ip route 10.3.3.0 255.255.255.0 10.23.23.3", "end"});
    const std::string with_static = run_until(*r1, "show ip route", "R1#", "S       10.3.3.0 [1/0] via 10.12.12.2");
    EXPECT_NE(with_static.find("S       10.3.3.0 [1/0] via 10.12.12.2"), std::string::npos) << with_static;
    const std::string failing = run_until(*r1, "ping 10.3.3.3", "R1#", "Success rate is 0 percent (0/5)");
    EXPECT_NE(failing.find("Success rate is 0 percent (0/5)"), std::string::npos) << failing;

    // The default route gives R3 its way back through R2. It is listed with an asterisk and also
    // becomes the gateway of last resort.
    type_all(*r3, {"configure terminal", "ip route 0.0.0.0 0.0.0.0 10.23.23.2", "end"});
    const std::string r3_table = run_until(*r3, "show ip route", "R3#", "S*   0.0.0.0 [1/0] via 10.23.23.2");
    EXPECT_NE(r3_table.find("Gateway of last resort is 10.23.23.2 to network 0.0.0.0"), std::string::npos) << r3_table;
    EXPECT_NE(r3_table.find("S*   0.0.0.0 [1/0] via 10.23.23.2"), std::string::npos) << r3_table;
    const std::string success = run_until(*r1, "ping 10.3.3.3", "R1#", "!!!!!");
    EXPECT_NE(success.find("!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"),
              std::string::npos)
        << success;

    const std::string one = run(*r1, "show ip route 10.3.3.5", "R1#");
    for (const std::string line :
         {"Routing entry for 10.3.3.0/24", "  Known via \"Serial0\", admin distance 1, metric 0",
          "  * 10.12.12.2, from 10.12.12.2, via Serial0", "      Route metric is 0, traffic share count is 1"}) {
        EXPECT_NE(one.find(line), std::string::npos) << line << one;
    }
    EXPECT_NE(run(*r1, "show ip route 10.9.9.9", "R1#").find("% Subnet not in table"), std::string::npos);

    type_all(*r1, {"configure terminal", "ip route 192.168.9.0 255.255.255.0 10.99.99.1", "end"});
    const std::string config = run(*r1, "show running-config", "R1#");
    EXPECT_NE(config.find("ip route 192.168.9.0 255.255.255.0 10.99.99.1"), std::string::npos) << config;
    EXPECT_EQ(run(*r1, "show ip route", "R1#").find("192.168.9.0"), std::string::npos);
    type_all(*r1, {"configure terminal", "interface loopback 0", "ip address 10.99.99.2 255.255.255.0", "end"});
    const std::string later = run_until(*r1, "show ip route", "R1#", "S    192.168.9.0 [1/0] via 10.99.99.1", 6);
    EXPECT_NE(later.find("S    192.168.9.0 [1/0] via 10.99.99.1"), std::string::npos) << later;
}

// Sends the line; true once the line of the answer that holds the text is
// followed, after line ends only, by the prompt.
bool answers_then_prompts(e2e::Telnet_Client& client, const std::string& line, const std::string& answer,
                          const std::string& prompt) {
    // The mark keeps an answer or prompt from an earlier command out of the text examined below.
    client.mark();
    client.send(line + "\r\n");
    // Polls for up to five seconds while Qt handles its events. Text that has only partly arrived
    // gives false and is looked at again from the mark on the next poll.
    return QTest::qWaitFor(
        [&] {
            const std::string seen = client.since_mark();
            const std::size_t at = seen.find(answer);
            if (at == std::string::npos) return false;
            // Skips the rest of the answer's line, so the text sought may be just its beginning or
            // middle.
            const std::size_t end = seen.find('\n', at);
            if (end == std::string::npos) return false;
            // Nothing but line ends so far gives npos. Once there is more, it must start with the
            // prompt: "UTC\r\nR1#" passes for R1#, while another line of text between the two
            // never does.
            const std::size_t next = seen.find_first_not_of("\r\n", end);
            return next != std::string::npos && seen.compare(next, prompt.size(), prompt) == 0;
        },
        5000);
}

// A tftp copy that fails ends as one that succeeds: the device prints its
// prompt, and every console of the lab, a client that comes later included,
// goes on answering with its prompt.
TEST_F(NetworkTraffic, AFailedTftpCopyLeavesEveryConsoleAnswering) {
    use_topology(kTwoRouters);
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "interface ethernet 0",
                   "ip address 192.168.1.1 255.255.255.0", "no shutdown", "end"});
    auto pc1 = console_of(3);
    type(*pc1, "ipconfig /ip 192.168.1.10 255.255.255.0");
    // Checked before the copies, so that their errors come from the missing file or host and not
    // from a link that is still down.
    ASSERT_EQ(count_of(e2e::Ping_Until(*pc1, "192.168.1.1", 30), "Reply from 192.168.1.1"), 5u);

    // One failing copy: the command, the two answers typed to its questions, and the start of the
    // error line expected.
    struct Row {
        const char* command;
        const char* host;
        const char* file;
        const char* answer;
    };
    const std::vector<Row> rows = {
        {"copy tftp running-config", "192.168.1.10", "nosuchfile", "Error opening tftp://192.168.1.10/nosuchfile"},
        {"copy tftp running-config", "192.168.1.99", "r1.cfg", "Error opening tftp://192.168.1.99/r1.cfg"},
        {"copy tftp running-config", "nohost", "r1.cfg", "% Unrecognized host or address, or protocol not running."},
        {"copy tftp startup-config", "192.168.1.10", "nosuchfile", "Error opening tftp://192.168.1.10/nosuchfile"},
        {"copy running-config tftp", "192.168.1.99", "r1.cfg", "Error opening tftp://192.168.1.99/r1.cfg"},
    };
    for (const Row& row : rows) {
        // Adds the command, host and file to a failure message, since the checks are the same for
        // all rows.
        SCOPED_TRACE(std::string(row.command) + " " + row.host + " " + row.file);
        r1->mark();
        r1->send(std::string(row.command) + "\r\n");
        // Stops the test if the question does not come, because the next answers would otherwise
        // be typed at the wrong prompt.
        ASSERT_TRUE(r1->wait_for("Address or name of remote host []?")) << r1->since_mark();
        r1->send(std::string(row.host) + "\r\n");
        // A command that begins with "copy tftp" reads from the server and asks for a source;
        // "copy running-config tftp" does not begin so and asks for a destination.
        ASSERT_TRUE(r1->wait_for(std::string(row.command).find("copy tftp") == 0 ? "Source filename []?"
                                                                                  : "Destination filename []?"))
            << r1->since_mark();
        // The file name is the last answer, so the error line and then the prompt must follow it.
        EXPECT_TRUE(answers_then_prompts(*r1, row.file, row.answer, "R1#")) << r1->since_mark();
        // Every console answers its next command with its prompt.
        EXPECT_TRUE(answers_then_prompts(*r1, "show clock", "UTC", "R1#")) << r1->since_mark();
        EXPECT_TRUE(answers_then_prompts(*pc1, "ipconfig", "Default Gateway", "C:>")) << pc1->since_mark();
        // A new connection to R1 opened after the failure. It must reach R1# without typing
        // enable, and the pointer is checked before it is used.
        auto later = e2e::Wait_For_Device_Console(port, 1, "R1#", 10000);
        ASSERT_TRUE(later);
        EXPECT_TRUE(answers_then_prompts(*later, "show clock", "UTC", "R1#")) << later->since_mark();
    }
    // After all the failed copies R1 still has to answer pings, not only its consoles.
    EXPECT_EQ(count_of(e2e::Ping_Until(*pc1, "192.168.1.1", 30), "Reply from 192.168.1.1"), 5u);
}

}  // namespace
