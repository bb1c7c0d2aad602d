// The routing-update debug lines, sent and received, for RIP and IGRP.

#include <gtest/gtest.h>

#include <functional>

#include "platform/test_support.h"
#include "simulator/network/debug_output.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

const std::string kCrLf = "\r\n";

// Each test loads one update into the shared Current_Packet, calls the output code on a router,
// and compares only the text that call added to the router's screen.
class Debug_Output : public ::testing::Test {
protected:
    Debug_Output() {
        net.address(router, "Serial0", "10.0.0.1", "255.255.255.252");
        Network_Fixture::port(router, "Ethernet0").Network_Address = "10.1.1.0";
        Network_Fixture::port(router, "Ethernet0").Igrp_Update_Flag = kTrue;
    }
    // The update in Current_Packet: kind, sender and routes (network, metric).
    void update(const std::string& kind, const std::vector<std::pair<std::string, int>>& routes) {
        Packet_Record& p = net.state.Current_Packet();
        // The packet is shared state reached by reference, so it is reset first; otherwise a
        // shorter update would keep routes from a longer one before it.
        p = Packet_Record{};
        p.Packet_Kind = kind;
        p.Source_IP = "10.0.0.2";
        p.Route_Count = static_cast<int16_t>(routes.size());
        for (std::size_t k = 0; k < routes.size(); ++k) {
            // Routes is filled from index 1, so routes[0] lands in Routes[1] and the last route
            // sits at Route_Count.
            p.Routes[static_cast<int>(k) + 1].NET_PORTION = routes[k].first;
            p.Routes[static_cast<int>(k) + 1].metric = routes[k].second;
        }
    }
    std::string printed(const std::function<void()>& action) {
        // The screen keeps its earlier text, so its length is noted and only the tail is returned.
        // The action must append: if it left the text shorter than this, substr would throw.
        const std::size_t before = router.txtout().Text.size();
        action();
        return router.txtout().Text.substr(before);
    }
    // Members are built in declaration order: the folders exist before net and outlive it, net
    // must precede router, and router must precede serial.
    platform::testing::ScopedSuiteFolders folders;
    Network_Fixture net;
    frmDocument& router = net.add_router();
    const int16_t serial = Network_Fixture::index_of(router, "Serial0");
};

TEST_F(Debug_Output, EachBuilderComposesItsLines) {
    const std::string via = "sending update to 255.255.255.255 via Serial0 (10.0.0.1)";
    struct Case {
        const char* name;
        std::string kind;
        std::vector<std::pair<std::string, int>> routes;
        std::function<void(frmDocument&, int16_t)> builder;
        std::string text;
    };
    // Empty updates differ by builder: RIP sending adds a suppression line, IGRP transactions put
    // the notice on the header line, and IGRP events received print nothing. A received RIP metric
    // of 2 reads "in 2 hops".
    const Case cases[] = {
        {"rip sent", "RIP", {{"10.1.1.0", 1}, {"10.2.0.0", 2}}, network::Output_Debug_Ip_Rip_Sending,
         kCrLf + "RIP: " + via + kCrLf + " subnet 10.1.1.0, metric 1" + kCrLf + " subnet 10.2.0.0, metric 2" + kCrLf},
        {"rip sent empty", "RIP", {}, network::Output_Debug_Ip_Rip_Sending,
         kCrLf + "RIP: " + via + kCrLf + "RIP: build update entries - suppressing null update " + kCrLf},
        {"rip received", "RIP", {{"10.1.1.0", 2}}, network::Output_Debug_Ip_Rip_Receiving,
         kCrLf + "RIP: received update from 10.0.0.2 on Serial0" + kCrLf + "     10.1.1.0 in 2 hops" + kCrLf},
        {"igrp events sent empty", "IGRP", {}, network::Debug_IGRP_Events,
         kCrLf + "IGRP: " + via + kCrLf + "IGRP: Update contains 0 interior, 0 system, and 0 exterior routes." + kCrLf +
             "IGRP: Total routes in update: 0 - suppressing null update" + kCrLf},
        {"igrp transactions sent", "IGRP", {{"10.1.1.0", 8576}}, network::Debug_IGRP_Transactions_Sending,
         kCrLf + "IGRP: " + via + kCrLf + " subnet 10.1.1.0, metric=8576" + kCrLf},
        {"igrp transactions sent empty", "IGRP", {}, network::Debug_IGRP_Transactions_Sending,
         kCrLf + "IGRP: " + via + " - suppressing null update" + kCrLf},
        {"igrp events received", "IGRP", {{"10.1.1.0", 8576}}, network::output_Debug_Ip_Igrp_Events_Received,
         kCrLf + "IGRP: received update from 10.0.0.2 on Serial0" + kCrLf +
             "IGRP: Update contains 0 interior, 1 system, and 0 exterior routes." + kCrLf +
             "IGRP: Total routes in update: 1" + kCrLf},
        {"igrp events received empty", "IGRP", {}, network::output_Debug_Ip_Igrp_Events_Received, ""},
    };
    for (const Case& c : cases) {
        update(c.kind, c.routes);
        // The builders are called directly with no debug flag set here, so their text is checked
        // apart from the dispatcher's choice. The case name tells which row failed.
        EXPECT_EQ(printed([&] { c.builder(router, serial); }), c.text) << c.name;
    }
}

TEST_F(Debug_Output, ReceivedIgrpRoutesNameSubnetsAndNetworks) {
    update("IGRP", {{"10.1.1.0", 8576}, {"172.16.0.0", 9000}});
    const std::string text = printed([&] {
        // The third argument picks the route, counted from 1, and the fourth is the metric printed
        // first. Route 1 gives "metric 10576 (neighbor 8576)", with 8576 taken from the packet.
        network::output_Debug_IP_Igrp_Transactions_Receive(router, serial, 1, 10576);
        network::output_Debug_IP_Igrp_Transactions_Receive(router, serial, 2, 11000);
    });
    // The header is expected once, ahead of route 1; the call for route 2 adds just its own line.
    EXPECT_EQ(text, "IGRP: received update from 10.0.0.2 on Serial0" + kCrLf + " subnet 10.1.1.0, metric 10576 (neighbor 8576)" +
                        kCrLf + " network 172.16.0.0, metric 11000 (neighbor 9000)" + kCrLf);
}

TEST_F(Debug_Output, TheDispatcherFollowsTheFlags) {
    update("IGRP", {{"10.1.1.0", 1}});
    // With a valid IGRP update but no flag set, the dispatcher must stay silent.
    EXPECT_EQ(printed([&] { network::Output_Debugging_Information(router, serial); }), "");
    router.Record.Debug_Igrp_Events = kTrue;
    router.Record.Debug_Igrp_Transactions = kTrue;
    const std::string both = printed([&] { network::Output_Debugging_Information(router, serial); });
    // Searching for one line from each builder proves both ran, without fixing their order.
    EXPECT_NE(both.find("IGRP: Total routes in update: 1"), std::string::npos);
    EXPECT_NE(both.find(" subnet 10.1.1.0, metric=1"), std::string::npos);
    update("OSPF", {{"10.1.1.0", 1}});
    router.Record.Debug_Rip = kTrue;
    // The two IGRP flags are still on and RIP has joined them, so the silence here comes from the
    // packet kind, not from a flag being off.
    EXPECT_EQ(printed([&] { network::Output_Debugging_Information(router, serial); }), "");
}

}  // namespace
}  // namespace network_test
