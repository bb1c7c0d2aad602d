// EIGRP and IS-IS over telnet to the real program, headless: two chains of
// two routers configured by typing, EIGRP on the first and IS-IS on the
// second; each far loopback arrives within 150 s of the last command.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {


// Builds the topology section of router n, a 2501 with one Ethernet and two serial ports. The dce
// text goes verbatim after "DCE=": "0/0" makes Serial0 the DCE end, and an empty string leaves the
// router without one.
std::string router_section(int n, const char* dce) {
    const std::string k = std::to_string(n);
    return "[Router" + k + "]\r\nHostname=Router " + k + "\r\nDevicename=R" + k +
           "\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nFastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\n"
           "Serial= 2\r\nBri= 0\r\nDCE=" + dce + "\r\n";
}

// R1 S0 (DCE) to R2 S0; R3 S0 (DCE) to R4 S0.
std::string two_chains() {
    // The counts here must agree with the four router sections and the two passes of the connector
    // loop below.
    std::string text = "[General]\r\nNumberOfRouters= 4\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 2\r\n";
    text += router_section(1, "0/0") + router_section(2, "") + router_section(3, "0/0") + router_section(4, "");
    for (int c = 1; c <= 2; ++c) {
        // Chain c joins routers 2c-1 and 2c: c = 1 gives 1 and 2, c = 2 gives 3 and 4.
        const std::string a = std::to_string(2 * c - 1);
        const std::string b = std::to_string(2 * c);
        text += "[Connector" + std::to_string(c) + "]\r\ndev1name=Router " + a + "\r\ndev2name=Router " + b +
                "\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\ndev2interface=Serial 0\r\ncaption=R" + a +
                "-R" + b + "\r\n";
    }
    return text;
}

class EigrpIsis : public e2e::Telnet_Mode_Test {
protected:
    // Repeats the display until it holds the text, for at most 150 s.
    static std::string run_until(e2e::Telnet_Client& client, const std::string& line, const std::string& prompt,
                                 const std::string& text) {
        return e2e::Run_Until(client, line, prompt, text, 150);
    }
    static std::vector<std::string> chain_end(int n, const std::string& subnet, bool dce, bool loopback) {
        std::vector<std::string> lines = {"enable", "configure terminal", "hostname R" + std::to_string(n),
                                          "interface serial 0", "ip address " + subnet + std::to_string(n) + " 255.255.255.0"};
        // The dce flag must match the topology, where routers 1 and 3 hold the DCE end, since that
        // end supplies the clock.
        if (dce) lines.push_back("clock rate 64000");
        lines.push_back("no shutdown");
        if (loopback) {
            lines.insert(lines.end(), {"interface loopback 0", "ip address 10.9." + std::to_string(n) + ".1 255.255.255.0"});
        }
        // One exit leaves interface mode with or without the loopback, so the caller's next line
        // is typed in global configuration mode.
        lines.push_back("exit");
        return lines;
    }
};

TEST_F(EigrpIsis, BothProtocolsConvergeOnChainsConfiguredByTyping) {
    use_topology(two_chains());
    start();
    auto r1 = console_of(1);
    type_all(*r1, chain_end(1, "10.12.12.", true, true));
    type_all(*r1, {"router eigrp 10", "network 10.0.0.0", "end"});
    auto r2 = console_of(2);
    type_all(*r2, chain_end(2, "10.12.12.", false, false));
    type_all(*r2, {"router eigrp 10", "network 10.0.0.0", "end"});
    auto r3 = console_of(3);
    type_all(*r3, chain_end(3, "10.34.34.", true, true));
    // IS-IS takes no network statement, so each interface is enabled by itself; without it on the
    // loopback, R4 would not learn 10.9.3.0.
    type_all(*r3, {"interface serial 0", "ip router isis", "interface loopback 0", "ip router isis", "exit",
                   "router isis", "net 49.0001.0000.0000.0003.00", "end"});
    auto r4 = console_of(4);
    type_all(*r4, chain_end(4, "10.34.34.", false, false));
    // The net shares area 49.0001 with R3, but its system ID, ending in 0004, must be unique.
    type_all(*r4, {"interface serial 0", "ip router isis", "exit", "router isis", "net 49.0001.0000.0000.0004.00",
                   "end"});

    const std::string eigrp = run_until(*r2, "show ip route", "R2#", "D       10.9.1.0 [90/1628160] via 10.12.12.1");
    EXPECT_NE(eigrp.find("D       10.9.1.0 [90/1628160] via 10.12.12.1"), std::string::npos) << eigrp;
    const std::string isis = run_until(*r4, "show ip route", "R4#", "i L2    10.9.3.0 [115/21] via 10.34.34.3");
    EXPECT_NE(isis.find("i L2    10.9.3.0 [115/21] via 10.34.34.3"), std::string::npos) << isis;
    // One query is enough here, because the route checked above can only have come over a working
    // adjacency.
    const std::string neighbors = run(*r2, "show ip eigrp neighbors", "R2#");
    EXPECT_NE(neighbors.find("0   10.12.12.1              Se0"), std::string::npos) << neighbors;
    const std::string clns = run(*r4, "show clns neighbors", "R4#");
    EXPECT_NE(clns.find("R3           Serial0     "), std::string::npos) << clns;
}

}  // namespace
