// OSPF in three areas with an area border router: every order of
// configuring the five routers converges, the border router queues every
// deferred send, and its summaries name it and keep to their areas' rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "platform/test_support.h"
#include "simulator/routing/ospf.h"
#include "tests/engine/multi_area_network.h"
#include "tests/engine/routing_chain_fixture.h"

namespace engine_test {
namespace {

std::string order_text(const std::array<int, Multi_Area_Network::kRouters>& order) {
    std::ostringstream out;
    for (int k : order) out << " R" << k;
    return out.str();
}

// Every one of the 120 orders: each router holds its networks within a
// minute of the last router's configuration.
TEST(Ospf_Areas, EveryOrderOfConfiguringTheRoutersConverges) {
    platform::testing::ScopedSuiteFolders folders;
    Command_Table_Installed table;
    std::array<int, Multi_Area_Network::kRouters> order{1, 2, 3, 4, 5};
    int orders = 0;
    int slowest = 0;
    do {
        ++orders;
        Multi_Area_Network net;
        net.configure_in_order(order);
        const int seconds = net.seconds_to_converge(60);
        slowest = std::max(slowest, seconds);
        if (seconds <= 60) continue;
        std::ostringstream lacking;
        for (int k = 1; k <= Multi_Area_Network::kRouters; ++k) {
            for (const std::string& network : net.missing(k)) lacking << " R" << k << ":" << network;
        }
        ADD_FAILURE() << "configured in the order" << order_text(order) << ", still lacking" << lacking.str();
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
    EXPECT_LE(slowest, 60);
    EXPECT_EQ(log_lines(), 0);
}

class Ospf_Border : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    Command_Table_Installed table;
    Multi_Area_Network net;

    // The border router last, as the lab was typed.
    void configure_all() {
        net.configure_in_order({1, 2, 4, 5, 3});
        ASSERT_LE(net.seconds_to_converge(60), 60);
    }
    frmDocument& r3() { return net.router(3); }
    std::vector<std::string> queued() const {
        std::vector<std::string> texts;
        for (const Pending_Lsa& pending : net.routers[2]->Tables.Pending_Lsas) texts.push_back(pending.Lsa_Text);
        return texts;
    }
};

TEST_F(Ospf_Border, EverySummaryRequestOfTheBorderRouterWaitsItsTurn) {
    configure_all();
    for (int s = 0; s < 30 && !r3().Tables.Pending_Lsas.empty(); ++s) net.advance_seconds(1);
    ASSERT_TRUE(queued().empty()) << ::testing::PrintToString(queued());
    // A link-state packet on each of the three interfaces, and a changed
    // neighbour on the Ethernet where the border router is the DR: seven
    // requests once, of which the type-4 ones send nothing.
    for (int16_t n = 1; n <= 3; ++n) {
        net.state.Current_Packet() = Packet_Record{};
        routing::Process_OSPF_LSAs(r3(), n);
    }
    Packet_Record hello;
    hello.Source_IP = "10.0.0.10";  // ranks below 10.0.0.3 as text
    hello.OSPF_Router_ID = "10.0.0.10";
    hello.OSPF_Hello[Packet_Record::kHelloArea] = "0";
    hello.OSPF_Hello[Packet_Record::kHelloMask] = "255.255.255.0";
    hello.OSPF_Hello[Packet_Record::kHelloPriority] = "1";
    routing::Add_Ospf_Neighbors(r3(), hello, 1);
    ASSERT_EQ(r3().Record.Interfaces[1].Interface_Name, "Ethernet0");
    EXPECT_EQ(queued(), (std::vector<std::string>{"LSA3:1", "LSA3:2", "LSA3:3", "LSA2:1"}));
    // A second burst re-arms the waiting summaries instead of adding to them.
    for (int16_t n = 1; n <= 3; ++n) {
        net.state.Current_Packet() = Packet_Record{};
        routing::Process_OSPF_LSAs(r3(), n);
    }
    EXPECT_EQ(queued().size(), 4u);
    // They run and leave; the network LSA's own copy re-arms the area-0
    // summary once more, and then the queue stays empty.
    int waited = 0;
    while (!queued().empty() && waited < 20) {
        net.advance_seconds(1);
        ++waited;
    }
    EXPECT_TRUE(queued().empty()) << ::testing::PrintToString(queued());
    EXPECT_LE(waited, 12);
}

TEST_F(Ospf_Border, SummariesNameTheBorderRouterAndKeepToTheirAreas) {
    configure_all();
    const std::string database = show(r3(), "show ip ospf database");
    const std::size_t area0 = database.find("Summary Net Link States (Area 0)");
    const std::size_t area1 = database.find("Summary Net Link States (Area 1)");
    const std::size_t area2 = database.find("Summary Net Link States (Area 2)");
    ASSERT_NE(area0, std::string::npos) << database;
    ASSERT_NE(area1, std::string::npos) << database;
    ASSERT_NE(area2, std::string::npos) << database;
    // Each summary is advertised by the border router's ID (10.35.0.3): the
    // stub areas' networks into the backbone, the backbone's and area 1's
    // into the stub area 2, the default alone into the totally stubby area 1.
    EXPECT_NE(database.find("10.55.5.0       10.35.0.3", area0), std::string::npos) << database;
    EXPECT_NE(database.find("10.44.4.0       10.35.0.3", area0), std::string::npos) << database;
    EXPECT_NE(database.find("10.0.0.0        10.35.0.3", area2), std::string::npos) << database;
    EXPECT_NE(database.find("10.44.4.0       10.35.0.3", area2), std::string::npos) << database;
    EXPECT_NE(database.find("0.0.0.0        10.35.0.3", area1), std::string::npos) << database;
    const std::string in_area1 = database.substr(area1, area2 > area1 ? area2 - area1 : std::string::npos);
    EXPECT_EQ(in_area1.find("10.55.5.0"), std::string::npos) << database;
    EXPECT_EQ(in_area1.find("10.0.0.0 "), std::string::npos) << database;
}

TEST_F(Ospf_Border, TheAreasKeepTheirSummaryRules) {
    configure_all();
    net.advance_seconds(60);
    const std::string r4_routes = show(net.router(4), "show ip route");
    // Totally stubby: the border router's default alone.
    EXPECT_FALSE(has(r4_routes, "O IA ")) << r4_routes;
    EXPECT_TRUE(has(r4_routes, "O IA*0.0.0.0 [110/65] via 10.34.0.3, ")) << r4_routes;
    const std::string r5_routes = show(net.router(5), "show ip route");
    EXPECT_TRUE(has(r5_routes, "O IA    10.0.0.0 [110/")) << r5_routes;
    EXPECT_TRUE(has(r5_routes, "O IA    10.44.4.0 [110/")) << r5_routes;
    // A stub area takes the summaries and the default.
    EXPECT_TRUE(has(r5_routes, "O IA*0.0.0.0 [110/65] via 10.35.0.3, ")) << r5_routes;
    const std::string r1_routes = show(net.router(1), "show ip route");
    EXPECT_TRUE(has(r1_routes, "O IA    10.55.5.0 [110/")) << r1_routes;
    EXPECT_TRUE(has(r1_routes, "O IA    10.35.0.0 [110/")) << r1_routes;
    EXPECT_TRUE(has(r1_routes, "O IA    10.44.4.0 [110/")) << r1_routes;
}

}  // namespace
}  // namespace engine_test
