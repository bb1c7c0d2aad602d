// IPX between two routers typed at their consoles: IPX RIP fills "show ipx
// route", a router that stops IPX routing is forgotten by its neighbour, and
// "ping ipx" crosses the serial link.

#include <gtest/gtest.h>

#include <regex>

#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

// Checks IPX routing between two routers, each with its own Ethernet network and a serial network
// in common. The Ipx_T constructor cables and configures everything, after which a test advances
// the clock so that RIP can carry networks 4A and 4C across 4B. Results are read either from
// console text through show and has, or from the route table in the device record through
// routes_to.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Leaves any configuration mode first and ends in global configuration, so a caller that was
// inside an interface or router mode has to enter it again.
std::string show(frmDocument& window, const std::string& what) {
    Routing_Chain::type(window, {"end"});
    std::string text = Routing_Chain::answer(window, what);
    Routing_Chain::type(window, {"configure terminal"});
    return text;
}

bool routes_to(const Device_Record& device, const std::string& network) {
    for (int k = 1; k <= device.Ipx_Route_Count; ++k) {
        // Compares from position 0 with the dot included, so "4C" matches "4C." plus a node but
        // not a longer network number such as 4C1.
        if (device.Ipx_Routes[k].Network.rfind(network + ".", 0) == 0) return true;
    }
    return false;
}

// Two 2501s Serial0 to Serial0 (no DCE), each Ethernet0 cabled to a station;
// R1 Ethernet0 4A, Serial0 4B; R2 Serial0 4B, Ethernet0 4C.
class Ipx_T : public Routing_Chain {
public:
    // The references are bound in the order of their declaration below, so R1 is added before R2
    // and both before the stations.
    Ipx_T() : r1(add_router()), r2(add_router()), pc1(add_station()), pc2(add_station()) {
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        cable(r1, "Ethernet0", pc1, "Ethernet0", "Ethernet");
        cable(r2, "Ethernet0", pc2, "Ethernet0", "Ethernet");
        mark_cabled_ports();
        configure(r1, "R1");
        configure(r2, "R2");
        // Typed as "4a" on purpose of no consequence to the network: the displays are expected to
        // show it as 4A.
        type(r1, {"ipx routing", "interface ethernet0", "ipx network 4a", "no shutdown", "interface serial0",
                  "ipx network 4B", "no shutdown", "exit"});
        type(r2, {"ipx routing", "interface serial0", "ipx network 4B", "no shutdown", "interface ethernet0",
                  "ipx network 4C", "no shutdown", "exit"});
    }
    // R2's Ethernet address also serves as its node number on the serial network, so tests use it
    // both for the next hop on 4B and for the ping target on 4C.
    std::string r2_mac() { return port(r2, "Ethernet0").Mac_Address; }

    frmDocument& r1;
    frmDocument& r2;
    frmDocument& pc1;
    frmDocument& pc2;
};

TEST_F(Ipx_T, RipFillsTheRouteDisplaysWithinThirtySeconds) {
    advance_seconds(30);
    const std::string routes = show(r1, "show ipx route");
    EXPECT_TRUE(has(routes, "\r\nC      4A (HDLC),          Et0\r\n")) << routes;
    EXPECT_TRUE(has(routes, "\r\nC      4B (HDLC),          Se0\r\n")) << routes;
    // The brackets hold ticks and hops: 2 to 11 ticks pass, at exactly one hop. The inner replace
    // puts a backslash before each dot of the address so that it matches literally. The age is
    // fixed at 2s, which ties this check to the 30 seconds advanced above.
    EXPECT_TRUE(std::regex_search(routes, std::regex(R"(\r\nR      4C \[([2-9]|1[01])/1\] via 4B\.)" +
                                                     std::regex_replace(r2_mac(), std::regex(R"(\.)"), R"(\.)") +
                                                     R"(,     2s, \(HDLC\),          Se0\r\n)")))
        << routes;
    // Two connected networks and the one learned from R2.
    EXPECT_TRUE(has(routes, "3 Total IPX routes.")) << routes;
    EXPECT_TRUE(has(show(r2, "show ipx route"), "\r\nR      4A [")) << show(r2, "show ipx route");
    // 4B is connected on both sides and never advertised across it: the
    // only R candidate for it is the router's own address.
    for (frmDocument* w : {&r1, &r2}) {
        for (int k = 1; k <= w->Record.Ipx_Learned_Route_Count; ++k) {
            const Ipx_Route_Record& c = w->Record.Ipx_Learned_Routes[k];
            if (c.Route_Code != "R" || c.Network.rfind("4B.", 0) != 0) continue;
            EXPECT_EQ(c.Next_Hop, port(*w, "Serial0").Ipx_Node);
        }
        EXPECT_FALSE(has(show(*w, "show ipx route"), "R      4B")) << w->Record.Hostname;
    }
}

TEST_F(Ipx_T, ANeighbourThatStopsIpxRoutingIsForgotten) {
    advance_seconds(30);
    ASSERT_TRUE(routes_to(r1.Record, "4C"));
    type(r2, {"no ipx routing"});
    int gone_after = 0;
    // Steps one second at a time to find the second in which the route disappears. If it never
    // does, gone_after stays 0 and the lower bound below fails.
    for (int s = 1; s <= 120 && gone_after == 0; ++s) {
        advance_seconds(1);
        if (!routes_to(r1.Record, "4C")) gone_after = s;
    }
    // The lower bound matters too: a route dropped at once would mean the neighbour was not aged
    // out but lost.
    EXPECT_GE(gone_after, 70);
    EXPECT_LE(gone_after, 90);
    EXPECT_TRUE(routes_to(r1.Record, "4A"));
}

TEST_F(Ipx_T, PingIpxCrossesTheLinkAndFailsForAnUnknownNetwork) {
    advance_seconds(30);
    // The pings are typed at the exec prompt, and R1 stays there for the rest of the test.
    type(r1, {"end"});
    const std::string reached = answer(r1, "ping ipx 4c." + r2_mac());
    EXPECT_TRUE(has(reached, "Sending 5, 100-byte ICMP Echos to 4C." + r2_mac() + ", timeout is 2 seconds:\r\n"))
        << reached;
    EXPECT_TRUE(has(reached, "!!!!!\r\nSuccess rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"))
        << reached;
    const std::string unknown = answer(r1, "ping ipx 4D.0000.0000.0001");
    EXPECT_TRUE(has(unknown, ".....\r\nSuccess rate is 0 percent (0/5)")) << unknown;
    EXPECT_FALSE(has(unknown, "round-trip")) << unknown;
    // A network without a node gets no reply, even though 4C itself is reachable.
    EXPECT_TRUE(has(answer(r1, "ping ipx 4C"), ".....\r\nSuccess rate is 0 percent (0/5)"));
}

}  // namespace
}  // namespace engine_test
