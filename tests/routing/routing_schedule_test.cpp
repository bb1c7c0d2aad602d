/*
 * Drives the routing schedule through device windows on a manual clock. One test swaps in a
 * recorder to see which step runs on which five-second tick; the others let the real services work
 * on R3 of a three-router line and look at its candidate routes, routing table and "show ip route"
 * text. Time moves only through the timers, so a change to an interface or a route shows up in the
 * table after the clock has been advanced far enough for a pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "simulator/console/timer5_schedule.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// Records which steps of the schedule ran, in order.
class Recording_Routing : public Routing_Services {
public:
    std::vector<std::string> steps;
    // Protocol and distance become part of the recorded name, so the RIP and OSPF runs of this one
    // method can be told apart.
    void Routes_For_Protocols(frmDocument&, std::string protocol, std::string metric) override {
        steps.push_back("Routes_For_Protocols " + protocol + " " + metric);
    }
    void Routes_For_BGP(frmDocument&) override { steps.push_back("Routes_For_BGP"); }
    void Routes_For_IGRP(frmDocument&) override { steps.push_back("Routes_For_IGRP"); }
    void Routes_For_Connected_Interfaces(frmDocument&) override { steps.push_back("Connected"); }
    void Maintain_Routing_Table(frmDocument&) override { steps.push_back("Maintain"); }
    void Calculate_Routing_Table(frmDocument&) override { steps.push_back("Calculate"); }
    void Maintain_BGP_Routing_Table(frmDocument&) override { steps.push_back("Maintain_BGP"); }
    void Calculate_IPX_Routing_Table(frmDocument&) override { steps.push_back("Calculate_IPX"); }
};

TEST_F(Routing_Test, TheScheduleRunsEachStepOnItsTicks) {
    Recording_Routing recording;
    state.set_routing(&recording);
    frmDocument& window = router_window(1, "R1");
    // BGP is switched on so that its steps can appear among the recorded ones.
    window.Record.Routing.Bgp_Enabled = kTrue;
    std::map<std::string, std::vector<int>> ticks;
    for (int tick = 1; tick <= 12; ++tick) {
        recording.steps.clear();
        // 5000 ms is one timer period, so each round of the loop is one tick. The list is cleared
        // first, so it holds the steps of this tick alone.
        timers.advance(5000);
        for (const std::string& step : recording.steps) ticks[step].push_back(tick);
        // Tick 6 is divisible by both 2 and 6, so the slow and fast steps meet here and their
        // order can be checked: offers come first and the table is calculated last, from what they
        // left.
        if (tick == 6) {
            EXPECT_EQ(recording.steps.front(), "Routes_For_Protocols RIP 120");
            EXPECT_EQ(recording.steps.back(), "Calculate");
        }
    }
    EXPECT_EQ(ticks["Connected"], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ticks["Calculate"].size(), 12u);
    EXPECT_EQ(ticks["Maintain"], (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(ticks["Maintain_BGP"], (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(ticks["Routes_For_Protocols OSPF 110"], (std::vector<int>{2, 4, 6, 8, 10, 12}));
    // Every sixth tick is every 30 seconds, against 10 seconds for the steps on even ticks.
    EXPECT_EQ(ticks["Routes_For_Protocols RIP 120"], (std::vector<int>{6, 12}));
    EXPECT_EQ(ticks["Routes_For_BGP"], (std::vector<int>{6, 12}));
    EXPECT_EQ(ticks["Routes_For_IGRP"], (std::vector<int>{6, 12}));
    // Indexing the map with a step that never ran creates an empty list, which is what this check
    // sees.
    EXPECT_TRUE(ticks["Calculate_IPX"].empty());
    // The recorder is a local object that dies before TearDown unloads the window, so the
    // fixture's services are put back first.
    state.set_routing(&services);
}

// R3 of the line R1 - R2 - R3: Serial0 to R2, Ethernet0 to its station, a
// default route towards R2.
class Line_Test : public Routing_Test {
protected:
    // Returns the window's own record, not the fixture's device: router_window copies the device
    // into the window, and later changes must go to window.Record to have an effect.
    frmDocument& r3() {
        frmDocument& window = router_window(3, "R3");
        Device_Record& d = window.Record;
        address(d.Interfaces[1], "10.23.23.3", "255.255.255.0", 24, "10.23.23.0");
        address(d.Interfaces[3], "10.3.3.3", "255.255.255.0", 24, "10.3.3.0");
        return window;
    }

    // A route learned on Serial0 from R2.
    static routing::Route_Offer learned(const std::string& net, const std::string& code, int16_t dist,
                                        int32_t metric) {
        routing::Route_Offer offer;
        offer.NET_PORTION = net;
        offer.Out_Interface = "Serial0";
        offer.next_hop = "10.23.23.2";
        offer.Slash_Mask = 16;
        offer.Admin_Dist = dist;
        offer.Route_Type = code;
        offer.metric = metric;
        offer.interface_number = 1;
        return offer;
    }
};

TEST_F(Line_Test, ALinkThatGoesDownTakesItsRoutesAndComesBackWithThem) {
    frmDocument& window = r3();
    advance_seconds(10);
    std::string network = "0.0.0.0", mask = "0.0.0.0", hop = "10.23.23.2", distance;
    state.routing().set_ip_route(window, network, mask, hop, distance);
    advance_seconds(20);
    const std::string table = show_route(window);
    EXPECT_NE(table.find("Gateway of last resort is 10.23.23.2 to network 0.0.0.0\r\n"), std::string::npos);
    EXPECT_NE(table.find("S*   0.0.0.0 [1/0] via 10.23.23.2\r\n"), std::string::npos);
    EXPECT_NE(table.find("C       10.23.23.0 is directly connected, Serial0\r\n"), std::string::npos);

    // R2 shuts its end: the keepalives stop and Serial0's protocol goes down.
    window.Record.Interfaces[1].Line_Protocol = "down";
    window.Record.Interfaces[1].Status = "down";
    // After 130 seconds the connected route of Serial0 and the default route that depended on it
    // are gone, while Ethernet0's network stays. The configured static route is kept, so it can
    // return without being typed again.
    advance_seconds(130);
    EXPECT_FALSE(lists(window.Record, "10.23.23.0"));
    EXPECT_FALSE(lists(window.Record, "0.0.0.0"));
    EXPECT_TRUE(lists(window.Record, "10.3.3.0"));
    EXPECT_EQ(window.Record.Static_Route_Count, 1);
    EXPECT_NE(show_route(window).find("Gateway of last resort is not set"), std::string::npos);

    window.Record.Interfaces[1].Line_Protocol = "up";
    window.Record.Interfaces[1].Status = "up";
    advance_seconds(15);
    EXPECT_TRUE(lists(window.Record, "10.23.23.0"));
    EXPECT_TRUE(lists(window.Record, "0.0.0.0"));
}

TEST_F(Line_Test, AgesRunOnAcrossTheSecondsCounterWrap) {
    // Starting this close to the top makes the tick counter wrap during the 307 seconds of the
    // test, while Seconds_Count goes on rising. Route ages must not jump at that point.
    state.Tick_Count = 32700;
    frmDocument& window = r3();
    advance_seconds(7);
    routing::update_routes(window.Record, learned("10.9.0.0", "R", 120, 1), state.Seconds_Count);
    int removed_after = -1;
    // A RIP route nobody sends again is flushed after RIP's 240 seconds.
    for (int s = 1; s <= 300; ++s) {
        advance_seconds(1);
        bool offered = false;
        for (int i = 1; i <= window.Record.Candidate_Route_Count; ++i) {
            offered = offered || window.Record.Candidate_Routes[i].NET_PORTION == "10.9.0.0";
        }
        // Keeps the first second at which the route was no longer a candidate. If it never leaves,
        // the value stays -1 and the lower bound below fails.
        if (removed_after < 0 && !offered) removed_after = s;
        ASSERT_TRUE(lists(window.Record, "10.23.23.0")) << s;
        ASSERT_TRUE(lists(window.Record, "10.3.3.0")) << s;
    }
    // Routes are dropped on a timer pass, not at an exact second, so the test accepts a range of
    // ten seconds.
    EXPECT_GE(removed_after, 230);
    EXPECT_LE(removed_after, 240);
    EXPECT_LT(state.Tick_Count, 32700);  // wrapped
}

TEST_F(Line_Test, AnOspfRouteOfTenHoursShowsItsAge) {
    state.Tick_Count = 30000;
    frmDocument& window = r3();
    const routing::Route_Offer ospf = learned("172.16.0.0", "O", 110, 65);
    routing::update_routes(window.Record, ospf, state.Seconds_Count);
    // The route is offered again every 10 seconds for 36000 seconds, so it never goes stale. Its
    // age must still count from the first offer: 36000 / 3600 gives 10:00:00, a number of seconds
    // that a signed 16-bit counter could not hold.
    for (int s = 0; s < 36000; s += 10) {
        advance_seconds(10);
        routing::update_routes(window.Record, ospf, state.Seconds_Count);
    }
    EXPECT_NE(show_route(window).find("O    172.16.0.0 [110/65] via 10.23.23.2, 10:00:00, Serial0\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace routing_test
