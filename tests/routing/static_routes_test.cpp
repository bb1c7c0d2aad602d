/*
 * Covers the "ip route" command from the typed words to the routing table. An accepted line is
 * stored as a static route entry, and it becomes a candidate route once its next hop or interface
 * can be reached; the table is then calculated from the candidates. Most tests call the routing
 * functions directly on the fixture's device and pass the time in as a number, so no timer runs;
 * the last one goes through a window and its console text. The connected routes have to be worked
 * out first, because next hops are resolved through them.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/routing/static_routes.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// The starting router has Serial0 and Ethernet0 up with addresses. Serial1, interface 2, is left
// alone, and tests that need it bring it up themselves.
class Static_Route_Test : public Routing_Test {
protected:
    void SetUp() override {
        Routing_Test::SetUp();
        make_2501();
        Device_Record& d = device();
        address(d.Interfaces[1], "10.12.12.1", "255.255.255.0", 24, "10.12.12.0");
        address(d.Interfaces[3], "10.1.1.1", "255.255.255.0", 24, "10.1.1.0");
        routing::Routes_For_Connected_Interfaces(d, 0);
    }

    // The words are taken by value, so set_ip_route gets named strings of its own and the caller's
    // are left as they were. An empty distance stands for a line typed without one.
    std::string ip_route(std::string network, std::string mask, std::string next_hop, std::string distance = {}) {
        return routing::set_ip_route(device(), network, mask, next_hop, distance, 100);
    }

    // Gives the first match, which may be a withdrawn candidate, or null when there is none. The
    // pointer leads into the device's own array, so it is only good until the candidates change.
    const Route_Entry* candidate_for(const std::string& network) {
        for (int i = 1; i <= device().Candidate_Route_Count; ++i) {
            if (device().Candidate_Routes[i].NET_PORTION == network) return &device().Candidate_Routes[i];
        }
        return nullptr;
    }
};

TEST_F(Static_Route_Test, StoredAndOffered) {
    struct Case {
        std::string network, mask, next_hop, distance;
        Static_Route_Entry stored;
        int16_t admin_dist;
        int16_t slash;
        std::string out_interface;
    };
    // An omitted distance is stored as "1", and "05" is tidied to "5". After a bare interface type
    // such as "serial" the fourth word is the port number instead of a distance, so "serial" with
    // "0" is stored as "serial0" at distance 1. The short form "s0" is stored as typed but still
    // resolves to Serial0.
    const std::vector<Case> cases = {
        {"0.0.0.0", "0.0.0.0", "10.12.12.2", "", {"0.0.0.0", "0.0.0.0", "10.12.12.2", "1"}, 1, 0, "Serial0"},
        {"10.0.0.0", "255.0.0.0", "10.1.1.2", "5", {"10.0.0.0", "255.0.0.0", "10.1.1.2", "5"}, 5, 8, "Ethernet0"},
        {"10.8.0.0", "255.255.0.0", "10.1.1.2", "05", {"10.8.0.0", "255.255.0.0", "10.1.1.2", "5"}, 5, 16, "Ethernet0"},
        {"10.9.0.0", "255.255.0.0", "serial", "0", {"10.9.0.0", "255.255.0.0", "serial0", "1"}, 1, 16, "Serial0"},
        {"10.10.0.0", "255.255.0.0", "s0", "", {"10.10.0.0", "255.255.0.0", "s0", "1"}, 1, 16, "Serial0"},
        // The default route by interface resolves the interface too.
        {"0.0.0.0", "0.0.0.0", "serial", "0", {"0.0.0.0", "0.0.0.0", "serial0", "1"}, 1, 0, "Serial0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network + " " + c.next_hop);
        // Dropping the candidates also drops the connected ones, so these are worked out again
        // before the next line is entered.
        device().Candidate_Route_Count = 0;
        device().Static_Route_Count = 0;
        routing::Routes_For_Connected_Interfaces(device(), 0);
        EXPECT_EQ(ip_route(c.network, c.mask, c.next_hop, c.distance), "");
        ASSERT_EQ(device().Static_Route_Count, 1);
        EXPECT_EQ(device().Static_Routes[1], c.stored);
        const Route_Entry* route = candidate_for(c.network);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->Route_Type, "S");
        EXPECT_EQ(route->Admin_Dist, c.admin_dist);
        EXPECT_EQ(route->metric, 1);
        EXPECT_EQ(route->Slash_Mask, std::to_string(c.slash));
        EXPECT_EQ(route->Out_Interface, c.out_interface);
        // The table is not calculated here, so entering the line must itself bring the route into
        // it.
        EXPECT_TRUE(lists(device(), c.network));
    }
}

TEST_F(Static_Route_Test, RefusedWordsStoreNothing) {
    // In order: a mask with a gap in its bits, an octet above 255, an unknown interface type, a
    // serial port the router lacks, a word that is neither address nor interface, and a distance
    // that is not a number.
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"10.0.0.0", "255.0.0.1", "10.1.1.2"},
             {"10.0.0.300", "255.0.0.0", "10.1.1.2"},
             {"10.0.0.0", "255.0.0.0", "tokenring", "0"},
             {"10.0.0.0", "255.0.0.0", "serial", "7"},
             {"0.0.0.0", "0.0.0.0", "nowhere"},
             {"10.0.0.0", "255.0.0.0", "10.1.1.2", "abc"},
         }) {
        SCOPED_TRACE(words[0] + " " + words[1] + " " + words[2]);
        // Rows of three words stand for lines without a fourth one.
        EXPECT_EQ(ip_route(words[0], words[1], words[2], words.size() > 3 ? words[3] : ""), routing::kInvalidInputLine);
        EXPECT_EQ(device().Static_Route_Count, 0);
    }
}

TEST_F(Static_Route_Test, TwiceIsOneEntryWhoseDistanceTheLastLineGivesAndTheTableHasTwentySlots) {
    EXPECT_EQ(ip_route("10.3.3.0", "255.255.255.0", "10.12.12.2"), "");
    const int16_t candidates = device().Candidate_Route_Count;
    // The same line again must add neither a second entry nor a second candidate.
    EXPECT_EQ(ip_route("10.3.3.0", "255.255.255.0", "10.12.12.2"), "");
    EXPECT_EQ(device().Static_Route_Count, 1);
    EXPECT_EQ(device().Candidate_Route_Count, candidates);
    EXPECT_EQ(ip_route("10.3.3.0", "255.255.255.0", "10.12.12.2", "200"), "");
    EXPECT_EQ(device().Static_Route_Count, 1);
    EXPECT_EQ(device().Static_Routes[1].Distance, "200");
    // The candidate of distance 1 is withdrawn; the one offered has 200.
    int offered = 0;
    for (int i = 1; i <= device().Candidate_Route_Count; ++i) {
        const Route_Entry& route = device().Candidate_Routes[i];
        // A replaced route stays in the array marked with the withdrawn distance, so it has to be
        // skipped to count the live offers.
        if (route.NET_PORTION != "10.3.3.0" || route.Admin_Dist == Route_Entry::kWithdrawnDistance) continue;
        EXPECT_EQ(route.Admin_Dist, 200);
        ++offered;
    }
    EXPECT_EQ(offered, 1);
    for (int k = 2; k <= 20; ++k) EXPECT_EQ(ip_route("10.50." + std::to_string(k) + ".0", "255.255.255.0", "10.1.1.9"), "");
    EXPECT_EQ(ip_route("10.60.0.0", "255.255.0.0", "10.1.1.9"), routing::kStaticTableFullLine);
    EXPECT_EQ(device().Static_Route_Count, 20);
    EXPECT_EQ(candidate_for("10.60.0.0"), nullptr);
}

TEST_F(Static_Route_Test, SubInterfaceNextHopLeavesByTheSubInterface) {
    Device_Record& d = device();
    d.Logical_Interface_Count = 1;
    // Logical interfaces follow the three physical ones, so the first sits at index 4. Its parent,
    // index 2, is Serial1.
    Interface_Record& sub = d.Interfaces[4];
    sub.Interface_Name = "Serial1.1";
    sub.Is_Subinterface = kTrue;
    sub.Parent_Interface = 2;
    address(sub, "10.20.20.1", "255.255.255.0", 24, "10.20.20.0");
    // A sub-interface is up only while its parent is.
    d.Interfaces[2].Shutdown = kFalse;
    d.Interfaces[2].Line_Protocol = "up";
    routing::Routes_For_Connected_Interfaces(d, 0);
    EXPECT_EQ(ip_route("10.30.0.0", "255.255.0.0", "10.20.20.2"), "");
    const Route_Entry* route = candidate_for("10.30.0.0");
    ASSERT_NE(route, nullptr);
    // Filed under the interface that holds the next hop, where it is
    // resolved and shown.
    EXPECT_EQ(route->Out_Interface, "Serial1.1");
    EXPECT_EQ(route->interface_number, 4);
}

TEST_F(Static_Route_Test, RoutesFollowReachability) {
    // Typed before its next hop's network exists: configured, not routed.
    EXPECT_EQ(ip_route("192.168.9.0", "255.255.255.0", "10.99.99.1"), "");
    // The two lines wait for different reasons: the first has a next hop in no connected network,
    // the second names Serial1, which is still down.
    EXPECT_EQ(device().Static_Route_Count, 1);
    EXPECT_EQ(candidate_for("192.168.9.0"), nullptr);
    EXPECT_EQ(ip_route("10.7.0.0", "255.255.0.0", "serial", "1"), "");
    EXPECT_EQ(candidate_for("10.7.0.0"), nullptr);

    // A loopback in that network, Serial1 up: both are offered at the next pass.
    Device_Record& d = device();
    d.Logical_Interface_Count = 1;
    Interface_Record& loopback = d.Interfaces[4];
    loopback.Interface_Name = "Loopback0";
    address(loopback, "10.99.99.2", "255.255.255.0", 24, "10.99.99.0");
    d.Interfaces[2].Shutdown = kFalse;
    d.Interfaces[2].Line_Protocol = "up";
    routing::Routes_For_Connected_Interfaces(d, 5);
    // The pass above offers the waiting routes as candidates; this call moves them into the table
    // that lists() reads.
    routing::Calculate_Routing_Table(d);
    EXPECT_TRUE(lists(d, "192.168.9.0"));
    EXPECT_TRUE(lists(d, "10.7.0.0"));

    // Serial1 goes down: its route leaves the candidates at once. The
    // loopback's address goes: its connected route leaves with it, and the
    // static route through that network is withdrawn at once too.
    loopback.Ip_Address.clear();
    d.Interfaces[2].Line_Protocol = "down";
    routing::Routes_For_Connected_Interfaces(d, 10);
    EXPECT_EQ(candidate_for("10.7.0.0"), nullptr);
    EXPECT_FALSE(lists(d, "10.7.0.0"));
    EXPECT_EQ(candidate_for("10.99.99.0"), nullptr);
    // A route through a next hop stays as a candidate with the withdrawn distance, unlike the
    // route by interface above, which is removed outright.
    EXPECT_EQ(candidate_for("192.168.9.0")->Admin_Dist, Route_Entry::kWithdrawnDistance);
    // Thirteen passes, from 10 to 130 seconds, give the withdrawn candidate time to be cleared
    // away. The configuration still counts both static routes afterwards.
    for (int seconds = 10; seconds <= 130; seconds += 10) {
        routing::Routes_For_Connected_Interfaces(d, seconds);
        routing::Maintain_Routing_Table(d);
        routing::Calculate_Routing_Table(d);
    }
    EXPECT_FALSE(lists(d, "10.99.99.0"));
    EXPECT_FALSE(lists(d, "192.168.9.0"));
    EXPECT_FALSE(lists(d, "10.7.0.0"));
    EXPECT_EQ(candidate_for("192.168.9.0"), nullptr);
    EXPECT_EQ(d.Static_Route_Count, 2);
}

// For a station the default gateway is offered even when no connected network holds it, with
// interface number 0 and no interface name. A gateway inside Ethernet0's network does get the
// interface.
TEST_F(Static_Route_Test, AStationKeepsItsGatewayAsGiven) {
    Device_Record& d = device();
    d.Device_Type = "pc";
    EXPECT_EQ(ip_route("0.0.0.0", "0.0.0.0", "192.168.5.1"), "");
    const Route_Entry* route = candidate_for("0.0.0.0");
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->interface_number, 0);
    EXPECT_EQ(route->Out_Interface, "");
    // Without this, candidate_for could return the first gateway, which is for the same network.
    d.Candidate_Route_Count = 0;
    EXPECT_EQ(ip_route("0.0.0.0", "0.0.0.0", "10.1.1.254"), "");
    EXPECT_EQ(candidate_for("0.0.0.0")->Out_Interface, "Ethernet0");
}

TEST_F(Static_Route_Test, TheConsoleFollowUpPrintsTheRefusal) {
    frmDocument& window = router_window(1, "R1");
    window.Record.Console_State = "IPROUTE";
    std::string network = "10.0.0.0", mask = "255.0.0.1", hop = "10.1.1.2", distance;
    // Only the text added after this point is compared, so whatever the window printed earlier
    // does not matter.
    const std::size_t before = window.txtout().Text.size();
    state.routing().set_ip_route(window, network, mask, hop, distance);
    EXPECT_EQ(window.txtout().Text.substr(before), routing::kInvalidInputLine);
    // The pending console state must be cleared even though the line was refused.
    EXPECT_EQ(window.Record.Console_State, "");
}

}  // namespace
}  // namespace routing_test
