/*
 * Pings across a small switched network check that stations and router reach each other, that the
 * traffic fills the switch's MAC table, and that a VLAN change cuts a station off. Each test
 * builds its own network, so learned entries and port changes do not carry over.
 */
#include <gtest/gtest.h>

#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

std::string mac_of(frmDocument& w) { return Network_Fixture::port(w, "Ethernet0").Mac_Address; }

TEST(Sample, StationsAndRouterReachEachOtherThroughTheSwitch) {
    Sample_Network net;
    EXPECT_TRUE(net.ping(net.pc1, "10.1.1.11"));
    EXPECT_TRUE(net.ping(net.pc1, "10.1.1.1"));
    EXPECT_TRUE(net.ping(net.r1, "10.1.1.11"));
    EXPECT_TRUE(net.ping(net.pc2, "10.1.1.10"));
}

TEST(Sample, MacTableListsTheLearnedStations) {
    Sample_Network net;
    // The table is filled by traffic, so both pings must succeed before the display has rows to
    // show.
    ASSERT_TRUE(net.ping(net.pc1, "10.1.1.11"));
    ASSERT_TRUE(net.ping(net.pc1, "10.1.1.1"));
    // An empty context leaves no filter word, so learned entries are listed.
    net.state.Current_Command_Context = Command_Context{};
    net.sw1.Set_Screen("");
    net.switches().build_mac_table(net.sw1);
    const std::string shown = net.sw1.txtout().Text;
    EXPECT_NE(shown.find(kCrLf + "          Mac Address Table" + kCrLf + "------------------------------------------" +
                         kCrLf + "Vlan    Mac Address       Type       Ports" + kCrLf +
                         "----    -----------       ----       -----" + kCrLf),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("   1    " + mac_of(net.pc1) + "    DYNAMIC    Fa0/2" + kCrLf), std::string::npos) << shown;
    EXPECT_NE(shown.find("   1    " + mac_of(net.pc2) + "    DYNAMIC    Fa0/3" + kCrLf), std::string::npos) << shown;
    EXPECT_NE(shown.find("Total Mac Addresses for this criterion: " + std::to_string(net.sw1.Tables.Switch_MAC_Count)),
              std::string::npos);
    // Two stations and the router make three entries.
    EXPECT_EQ(net.sw1.Tables.Switch_MAC_Count, 3);

    net.state.Current_Command_Context.Action_Argument = "static";
    // Clears the earlier DYNAMIC rows, which would otherwise defeat the absence check below.
    net.sw1.Set_Screen("");
    net.switches().build_mac_table(net.sw1);
    EXPECT_EQ(net.sw1.txtout().Text.find("DYNAMIC"), std::string::npos);
    // The total follows the filter: 0 here, though three entries were learned.
    EXPECT_NE(net.sw1.txtout().Text.find("Total Mac Addresses for this criterion: 0"), std::string::npos);
}

TEST(Sample, AStationInAnotherVlanReachesNobody) {
    Sample_Network net;
    // Port 2 is pc1's; pc2 and the router stay together in VLAN 1.
    Network_Fixture::port(net.sw1, Switch_Fixture::port_name(2)).Vlan = "10";
    EXPECT_FALSE(net.ping(net.pc1, "10.1.1.11"));
    EXPECT_FALSE(net.ping(net.pc1, "10.1.1.1"));
    EXPECT_TRUE(net.ping(net.pc2, "10.1.1.1"));
}

}  // namespace
}  // namespace switching_test
