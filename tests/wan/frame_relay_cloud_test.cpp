// The frame-relay cloud on its own: loading with its checks, switching by
// DLCI with the rewrite, the keepalive rule and the map lookup.

#include "tests/wan/wan_fixture.h"

namespace wan_test {
namespace {

// The two routers share one cloud, loaded afresh for each test through the same load path that the
// tests call again with bad or extra clouds.
class Frame_Relay_Cloud : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    network_test::Network_Fixture net;
    engine::Engine_Seams seams;
    frmDocument& r1 = net.add_router();
    frmDocument& r2 = net.add_router();

    void SetUp() override {
        net.panel.set_seams(&seams);
        // Row r holds the DLCIs of member r, and the column is the member a DLCI leads to. Row 1
        // has 100 in column 2, so Router1 reaches Router2 by 100; row 2 has 200 in column 1 for
        // the way back. "Serial 0" is written with a space so that the first test can see it
        // stored as "Serial0".
        load(1, cloud_section({{"Router1", "Serial 0"}, {"Router2", "Serial0"}},
                              {{0, 100, 0, 0, 0, 0, 0, 0}, {200, 0, 0, 0, 0, 0, 0, 0}}));
        for (frmDocument* w : {&r1, &r2}) wan::Find_Frame_Relay_Ports(*w);
    }
    void load(int16_t connector, const topology::ConnectorSection& section) {
        // The 2 matches the two routers added above, so a member called Router9 names no loaded
        // device.
        Various_Functions::Device_Naming naming{2, 0, 0, net.state.Devices_Loaded, nullptr};
        wan::load_frame_switch_config(net.state.simulation(), connector, section, naming);
    }
    const Frame_Switch_Table& clouds() { return net.state.simulation().Frame_Relay_Clouds; }
};

TEST_F(Frame_Relay_Cloud, LoadingNormalisesMembersAndStoresThePortsDlcis) {
    ASSERT_EQ(clouds().Frame_Switch_Count, 1);
    const Frame_Switch& cloud = clouds().Frame_Switches[1];
    EXPECT_EQ(cloud.Device_Interfaces[1], "Serial0");
    EXPECT_EQ(cloud.Device_Names[2], "Router2");
    EXPECT_EQ(cloud.DLCI_Table[1][2], "100");
    const Interface_Record& port = network_test::Network_Fixture::port(r1, "Serial0");
    EXPECT_EQ(port.Frame_Relay_Connected, kTrue);
    EXPECT_EQ(port.Lmi_Dlcis[2], "100");
    EXPECT_EQ(network_test::Network_Fixture::port(r1, "Serial1").Frame_Relay_Connected, kFalse);
}

TEST_F(Frame_Relay_Cloud, BadCloudsAreSkippedAndANewTopologyStartsAfresh) {
    // Two members but one DLCI row: the second member's row is never marked as read.
    topology::ConnectorSection short_row = cloud_section({{"Router1", "Serial1"}, {"Router2", "Serial1"}}, {{0, 1}});
    load(2, short_row);
    load(3, cloud_section({{"Router1", "Serial1"}, {"Router9", "Serial1"}}, {{0, 1}, {1, 0}}));
    EXPECT_EQ(clouds().Frame_Switch_Count, 1);
    // Eleven more valid clouds on top of the one from SetUp would make 12, and the count ends at
    // kMaxClouds.
    for (int16_t k = 4; k <= 14; ++k) load(k, cloud_section({{"Router1", "Serial1"}}, {{0}}));
    EXPECT_EQ(clouds().Frame_Switch_Count, Frame_Switch_Table::kMaxClouds);
    // Connector 1 marks the start of a topology, so its load empties the table first: the count
    // falls back to 1 instead of staying at the limit.
    load(1, cloud_section({{"Router1", "Serial1"}}, {{0}}));
    EXPECT_EQ(clouds().Frame_Switch_Count, 1);
}

TEST_F(Frame_Relay_Cloud, FramesAreRewrittenAndKeepalivesWaitForTheFarEnd) {
    // A keepalive before the far end has used the circuit is dropped.
    Interface_Record& far = network_test::Network_Fixture::port(r2, "Serial0");
    far.Encapsulation = far.Layer2_Type = "FRAME-RELAY";
    far.Shutdown = kFalse;
    Interface_Record& near = network_test::Network_Fixture::port(r1, "Serial0");
    near.Encapsulation = near.Layer2_Type = "FRAME-RELAY";
    near.Shutdown = kFalse;
    // The 9 is a marker. A delivered keepalive sets the far port's Layer2_State to 0, so a 9 left
    // standing shows that the keepalive was dropped.
    far.Layer2_State = 9;
    Packet_Record keepalive;
    keepalive.Protocol = "KEEPALIVE";
    keepalive.L2_Encapsulation = "FRAME-RELAY";
    keepalive.Keepalive_Flag = kTrue;
    keepalive.Keepalive_DLCI = "100";
    std::string r1_name = "Router1", r2_name = "Router2", serial = "Serial0";
    net.state.Current_Packet() = keepalive;
    wan::Packet_into_Frame_Switch(net.panel, r1_name, serial);
    EXPECT_EQ(far.Layer2_State, 9);

    // Any frame from R2 opens the way back; its DLCI arrives rewritten.
    Packet_Record frame;
    frame.Protocol = "IP";
    frame.L2_Encapsulation = "FRAME-RELAY";
    frame.DLCI = "200";
    net.state.Current_Packet() = frame;
    wan::Packet_into_Frame_Switch(net.panel, r2_name, serial);
    EXPECT_EQ(net.state.Current_Packet().DLCI, "100");
    // The DLCI the sender used, 200, is kept here while DLCI takes the receiver's value, 100.
    EXPECT_EQ(net.state.Current_Packet().Keepalive_DLCI, "200");

    // The switch works on Current_Packet in place, so the keepalive has to be put back after the
    // IP frame was rewritten there.
    net.state.Current_Packet() = keepalive;
    wan::Packet_into_Frame_Switch(net.panel, r1_name, serial);
    EXPECT_EQ(far.Layer2_State, 0);

    // A DLCI in no column goes nowhere.
    frame.DLCI = "999";
    net.state.Current_Packet() = frame;
    wan::Packet_into_Frame_Switch(net.panel, r2_name, serial);
    EXPECT_EQ(net.state.Current_Packet().DLCI, "999");
}

TEST_F(Frame_Relay_Cloud, TheMapLookupPrefersAMapWithADlci) {
    Interface_Record& s0 = network_test::Network_Fixture::port(r1, "Serial0");
    Interface_Record& s1 = network_test::Network_Fixture::port(r1, "Serial1");
    s0.Frame_Map_Count = 1;
    s0.Frame_Relay_Maps[1] = {kTrue, "", "cisco", "10.0.0.2", "static"};
    // A map without a DLCI still answers while no better one exists; the result is the interface
    // index, and 0 means no map.
    EXPECT_EQ(wan::Is_Ip_in_Frame_Map(r1.Record, "10.0.0.2"), network_test::Network_Fixture::index_of(r1, "Serial0"));
    s1.Frame_Map_Count = 1;
    s1.Frame_Relay_Maps[1] = {kTrue, "102", "cisco", "10.0.0.2", "static"};
    // Serial0 still holds its map for the same address, yet Serial1 wins because its map names
    // DLCI 102.
    EXPECT_EQ(wan::Is_Ip_in_Frame_Map(r1.Record, "10.0.0.2"), network_test::Network_Fixture::index_of(r1, "Serial1"));
    EXPECT_EQ(wan::Is_Ip_in_Frame_Map(r1.Record, "10.0.0.9"), 0);
}

}  // namespace
}  // namespace wan_test
