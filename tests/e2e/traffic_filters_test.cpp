// Address translation, access lists and DHCP pools configured over telnet
// on the real program, headless: a station reaches a network that knows only
// its translated address, an outbound list refuses a ping and counts it.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {


// R1, a 2621: FastEthernet0/0 to PC1, Serial0/0 (DCE) to R2, a 2501, on its
// Serial0; R2 Ethernet0 to PC2. The designer names a 2621's first port
// "Ethernet 0", which the simulator reads as FastEthernet0/0.
const char kTranslatedNetwork[] =
    "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 3\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2600\r\nModel=2621\r\nEthernet=\r\n"
    "FastEthernet=0/1\r\nGigabitEthernet=\r\nSerial=0/1\r\nBri=\r\nDCE=0/0\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
    "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0/0\r\nconnectortype=Serial\r\n"
    "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n"
    "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Router 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\ncaption=PC1-R1F0\r\n"
    "[Connector3]\r\ndev1name=PC 2\r\ndev2name=Router 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Ethernet 0\r\ncaption=PC2-R2E0\r\n";

// A std::string, not a literal, so that the expected rows below can be joined to it with +.
const std::string kCrLf = "\r\n";

// Moves on by one character after each find, so overlapping finds count too: "aa" is found twice
// in "aaa". An empty part is found at each position and at the end, size + 1 times, and the loop
// still ends.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class TrafficFilters : public e2e::Telnet_Mode_Test {
protected:
    // Repeats the command until its output holds the text (lines come up
    // with the keepalives).
    static std::string run_until(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt,
                                 const std::string& text, int attempts = 12) {
        // The attempts are doubled on the way through: the default 12 becomes 24, and the 15 of
        // the ping below becomes 30.
        return e2e::Run_Until(client, line, prompt, text, attempts * 2, 2000);
    }
};

// One long session whose steps build on each other. The translated ping has to come before access
// list 101, which refuses echoes to the same host on the same interface, and the list's exact
// match count holds only while no other ping to that host follows.
TEST_F(TrafficFilters, TranslationListsAndPoolsOverTelnet) {
    use_topology(kTranslatedNetwork);
    start();
    auto r1 = console_of(1);
    type_all(*r1, {"enable", "configure terminal", "hostname R1", "interface fastethernet 0/0",
                   "ip address 10.1.1.1 255.255.255.0", "ip nat inside", "no shutdown", "interface serial 0/0",
                   "ip address 200.0.0.1 255.255.255.252", "ip nat outside", "clock rate 64000", "no shutdown", "exit",
                   "ip route 172.16.2.0 255.255.255.0 200.0.0.2", "ip nat inside source static 10.1.1.10 200.0.0.10",
                   "end"});
    auto r2 = console_of(2);
    type_all(*r2, {"enable", "configure terminal", "hostname R2", "interface serial 0",
                   "ip address 200.0.0.2 255.255.255.252", "no shutdown", "interface ethernet 0",
                   "ip address 172.16.2.1 255.255.255.0", "no shutdown", "exit",
                   "ip route 200.0.0.8 255.255.255.248 200.0.0.1", "end"});
    // The PCs' consoles are numbered after the two routers: 3 is PC1 and 4 is PC2.
    auto pc1 = console_of(3);
    type_all(*pc1, {"ipconfig /ip 10.1.1.10 255.255.255.0", "ipconfig /dg 10.1.1.1"});
    auto pc2 = console_of(4);
    type_all(*pc2, {"ipconfig /ip 172.16.2.10 255.255.255.0", "ipconfig /dg 172.16.2.1"});

    // R2 has no route to 10.1.1.0: only the translated address gets answers.
    const std::string ping = run_until(*pc1, "ping 172.16.2.10", "C:>", "Reply from", 15);
    // Exactly five replies: a run with only some of them answered does not pass.
    EXPECT_EQ(count_of(ping, "Reply from 172.16.2.10: bytes=32 time=60ms TTL=241"), 5u) << ping;

    const std::string translations = run(*r1, "show ip nat translations", "R1#");
    EXPECT_NE(translations.find("Pro  Inside global     Inside local      Outside local      Outside global"),
              std::string::npos)
        << translations;
    // The configured pair by itself, with no protocol and no outside addresses. The blanks between
    // the columns are part of what is checked.
    EXPECT_NE(translations.find("---    200.0.0.10         10.1.1.10                ---                 ---"),
              std::string::npos)
        << translations;
    const std::string statistics = run(*r1, "show ip nat statistics", "R1#");
    for (const std::string line : {"Total active translations: 1 (0 static, 1 dynamic; 1 extended)",
                                   "Outside interfaces:  Serial0/0", "Inside interfaces:  FastEthernet0/0"}) {
        EXPECT_NE(statistics.find(line), std::string::npos) << line << statistics;
    }

    // The first matching line decides, so the deny stands before the permit; the permit is needed
    // because a list refuses whatever none of its lines match. List 5 is put on no interface,
    // which keeps its count at 0.
    type_all(*r1, {"configure terminal", "access-list 5 permit any",
                   "access-list 101 deny icmp any host 172.16.2.10 echo", "access-list 101 permit ip any any",
                   "interface serial 0/0", "ip access-group 101 out", "end"});
    // The result follows the ping's one-second wait.
    r1->mark();
    // Sent after the mark, so that since_mark() begins with this ping and holds nothing of the
    // commands before it.
    r1->send("ping 172.16.2.10\r\n");
    EXPECT_TRUE(r1->wait_for("Success rate is 0 percent (0/5)")) << r1->since_mark();
    const std::string refused = r1->since_mark();
    // One U for each of the five refused echoes, directly followed by the line end: a reply or a
    // timeout among them would break the row.
    EXPECT_NE(refused.find("UUUUU" + kCrLf + "Success rate is 0 percent (0/5)"),
              std::string::npos)
        << refused;
    const std::string lists = run(*r1, "show access-lists", "R1#");
    // The five matches are R1's own five echoes; PC1's ping went through before the list was
    // applied. With the line end added, "Standard IP access list 5" cannot be taken from a list
    // 50.
    for (const std::string line : {"Standard IP access list 5", "    5 permit any (0 matches)",
                                   "Extended IP access list 101", "    101 deny   icmp any host 172.16.2.10 echo (5 matches)"}) {
        EXPECT_NE(lists.find(line + kCrLf), std::string::npos) << line << lists;
    }
    // No list text at all: the prompt on the row after the typed line.
    EXPECT_EQ(run(*r1, "show access-lists 200", "R1#"), "show access-lists 200" + kCrLf + "R1#");
    const std::string config = run(*r1, "show running-config", "R1#");
    // The line ends on both sides keep " ip nat inside" from matching the longer "ip nat inside
    // source static" line, and the leading blank marks a line that belongs to an interface.
    for (const std::string line : {"access-list 101 deny   icmp any host 172.16.2.10 echo",
                                   "ip nat inside source static 10.1.1.10 200.0.0.10", " ip nat inside",
                                   " ip access-group 101 out"}) {
        // A line that begins a page follows the erased "--MORE--" row
        // (erase, up, first column) instead of a line end.
        EXPECT_TRUE(config.find(kCrLf + line + kCrLf) != std::string::npos ||
                    config.find("\x1b[1G" + line + kCrLf) != std::string::npos)
            << line << config;
    }

    run(*r1, "configure terminal", "R1(config)#");
    // 250 lies outside both the standard range 1-99 and the extended range 100-199. The refusal
    // leaves R1 in configuration mode, where the next command is typed.
    const std::string other = run(*r1, "access-list 250 permit any", "R1(config)#");
    EXPECT_NE(other.find("I am sorry we currently support standard and extended access lists only."),
              std::string::npos)
        << other;
    // From here each command names the prompt it should end in, which follows R1 into the named
    // list, back out with "exit" and into the pool. The outputs are dropped; the configuration
    // read afterwards shows whether the lines were taken.
    run(*r1, "ip access-list extended web", "R1(config-ext-nacl)#");
    run(*r1, "permit tcp any any eq www", "R1(config-ext-nacl)#");
    run(*r1, "exit", "R1(config)#");
    run(*r1, "ip dhcp pool lan", "R1(dhcp-config)#");
    run(*r1, "network 10.1.1.0 255.255.255.0", "R1(dhcp-config)#");
    run(*r1, "default-router 10.1.1.1", "R1(dhcp-config)#");
    run(*r1, "domain-name corp", "R1(dhcp-config)#");
    run(*r1, "end", "R1#");
    const std::string saved = run(*r1, "show running-config", "R1#");
    // The pool is sought as one piece: its lines must follow each other directly, in this order,
    // each indented by one blank.
    EXPECT_NE(saved.find("ip dhcp pool lan" + kCrLf + " network 10.1.1.0 255.255.255.0" + kCrLf +
                         " default-router 10.1.1.1" + kCrLf + " domain-name corp" + kCrLf),
              std::string::npos)
        << saved;
    // The port is listed by the name it was typed with, www, not as a number.
    EXPECT_NE(saved.find("ip access-list extended web" + kCrLf + " permit tcp any any eq www" + kCrLf),
              std::string::npos)
        << saved;
}

}  // namespace
