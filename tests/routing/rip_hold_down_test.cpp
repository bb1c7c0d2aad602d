#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/rip_protocol.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// R3 runs RIP on 10.0.0.0: Serial0 10.23.23.3/24 (neighbour A, 10.23.23.2)
// and Ethernet0 10.3.3.3/24 (neighbour B, 10.3.3.9).
class Rip_Hold_Down_Test : public Routing_Test {
protected:
    // A: 10.23.23.2 and C: 10.23.23.9 on Serial0, B: 10.3.3.9 on Ethernet0.
    enum From { A, B, C };
    // One advertisement: who sent it and at what metric, where 16 is RIP's unreachable.
    struct Heard {
        From from;
        int32_t metric;
    };

    frmDocument& r3() {
        frmDocument& window = router_window(3, "R3");
        Device_Record& d = window.Record;
        address(d.Interfaces[kSerial], "10.23.23.3", "255.255.255.0", 24, "10.23.23.0");
        address(d.Interfaces[kEthernet], "10.3.3.3", "255.255.255.0", 24, "10.3.3.0");
        d.Routing.Rip_Enabled = kTrue;
        d.Routing.Rip_Network_Count = 1;
        d.Routing.Rip_Networks[1] = "10.0.0.0";
        return window;
    }

    // One update carrying 172.16.0.0/16 with the metric.
    static void hear(frmDocument& window, const Heard& heard) {
        Packet_Record update;
        update.Packet_Kind = "RIP";
        // A and C share Serial0, so the source address alone tells their updates apart; B differs
        // in its interface as well.
        update.Source_IP = heard.from == A ? "10.23.23.2" : heard.from == B ? "10.3.3.9" : "10.23.23.9";
        update.Route_Count = 1;
        update.Routes[1].NET_PORTION = "172.16.0.0";
        update.Routes[1].Slash_Mask = "16";
        update.Routes[1].metric = heard.metric;
        routing::Receive_RIP_Update(window, heard.from == B ? kEthernet : kSerial, update);
        routing::Calculate_Routing_Table(window.Record);
    }

    // Gives nullptr when the table has no entry for the network. The pointer leads into the live
    // table, so the tests fetch it anew after an update or a clock step instead of keeping it.
    static const Route_Entry* table_route(const Device_Record& d) {
        for (int i = 1; i <= d.Routing_Table_Count; ++i)
            if (d.Routing_Table[i].NET_PORTION == "172.16.0.0") return &d.Routing_Table[i];
        return nullptr;
    }

    static constexpr int16_t kSerial = 1;
    static constexpr int16_t kEthernet = 3;
};

TEST_F(Rip_Hold_Down_Test, OnlyTheNeighbourThatGaveARouteTakesItDownOrBringsItBack) {
    struct Case {
        std::string what;
        std::vector<Heard> updates;
        int32_t metric;        // of the table's route; 0: none
        std::string next_hop;
    };
    const std::vector<Case> cases = {
        {"the giver's 16 makes it possibly down", {{A, 2}, {A, 16}}, 16, "10.23.23.2"},
        {"another neighbour's 16 changes nothing", {{A, 2}, {B, 16}}, 2, "10.23.23.2"},
        {"nor one on the same line", {{A, 2}, {C, 16}}, 2, "10.23.23.2"},
        {"held, another neighbour's route is refused", {{A, 2}, {A, 16}, {B, 1}}, 16, "10.23.23.2"},
        {"held, one on the same line is refused", {{A, 2}, {A, 16}, {C, 1}}, 16, "10.23.23.2"},
        {"held, the giver brings it back with its metric", {{A, 2}, {A, 16}, {A, 4}}, 4, "10.23.23.2"},
        {"the metric follows the giver, worse too", {{A, 2}, {A, 5}}, 5, "10.23.23.2"},
        {"a better path elsewhere wins while none is held", {{A, 3}, {B, 1}}, 1, "10.3.3.9"},
        {"a better neighbour on the same line takes it over", {{A, 3}, {C, 2}}, 2, "10.23.23.9"},
        {"an equal one there is a path of its own, later in the list", {{A, 3}, {C, 3}}, 3, "10.23.23.9"},
        {"a worse one there waits beside it", {{A, 3}, {C, 4}}, 3, "10.23.23.2"},
        {"an unreachable network nobody gave is not taken", {{A, 16}}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmDocument& window = r3();
        for (const Heard& heard : c.updates) hear(window, heard);
        const Route_Entry* route = table_route(window.Record);
        if (c.metric == 0) {
            EXPECT_EQ(route, nullptr);
        } else {
            // ASSERT ends the test on a missing route, because the lines below dereference the
            // pointer.
            ASSERT_NE(route, nullptr);
            EXPECT_EQ(route->metric, c.metric);
            EXPECT_EQ(route->next_hop, c.next_hop);
            EXPECT_EQ(routing::Is_Possibly_Down(*route), c.metric == 16);
        }
        // Dropping the window lets r3() begin the next case without the routes learnt in this one.
        state.Unload_Device_Windows();
    }
}

TEST_F(Rip_Hold_Down_Test, ARouteNoLongerSentIsPossiblyDownAfter180SecondsAndFlushedAfter240) {
    frmDocument& window = r3();
    hear(window, {A, 2});
    // The update came at 0 s, so the checks fall at 170 s (before 180), 190 s (past 180, still
    // listed) and 250 s (past 240, gone).
    advance_seconds(170);
    ASSERT_NE(table_route(window.Record), nullptr);
    EXPECT_EQ(table_route(window.Record)->metric, 2);
    advance_seconds(20);
    ASSERT_NE(table_route(window.Record), nullptr);
    EXPECT_TRUE(routing::Is_Possibly_Down(*table_route(window.Record)));
    EXPECT_NE(show_route(window).find("R    172.16.0.0 is possibly down, routing via 10.23.23.2, Serial0\r\n"),
              std::string::npos)
        << show_route(window);
    advance_seconds(60);
    EXPECT_EQ(table_route(window.Record), nullptr);
}

TEST_F(Rip_Hold_Down_Test, AnEqualPathOnTheSameLineCarriesOnWhenANeighbourFallsSilent) {
    // A falls silent, C on the same line keeps sending the same metric: the
    // network is never held down, and A's path leaves at its invalid time.
    frmDocument& window = r3();
    hear(window, {A, 2});
    hear(window, {C, 2});
    // Seven steps of 30 s reach 210 s, past A's 180 s but short of the 240 s flush. C is heard
    // after each step, so its path never goes more than 30 s without a refresh.
    for (int s = 0; s < 7; ++s) {
        advance_seconds(30);
        hear(window, {C, 2});
        ASSERT_NE(table_route(window.Record), nullptr);
        EXPECT_FALSE(routing::Is_Possibly_Down(*table_route(window.Record)));
        EXPECT_EQ(table_route(window.Record)->metric, 2);
    }
    const Device_Record& d = window.Record;
    int paths = 0;
    // Counts in the candidate list rather than the table: a leftover path through A would lose to
    // C in the table and go unnoticed there.
    for (int i = 1; i <= d.Candidate_Route_Count; ++i) {
        const Route_Entry& route = d.Candidate_Routes[i];
        if (route.NET_PORTION != "172.16.0.0") continue;
        ++paths;
        EXPECT_EQ(route.next_hop, "10.23.23.9");
    }
    EXPECT_EQ(paths, 1);
    EXPECT_EQ(table_route(d)->next_hop, "10.23.23.9");
}

}  // namespace
}  // namespace routing_test
