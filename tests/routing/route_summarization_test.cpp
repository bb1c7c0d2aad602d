/*
 * Checks route summarization on hand-built device records: RIP and EIGRP summary addresses kept
 * per interface, OSPF area ranges kept per device, and the removal of summary LSAs from a packet.
 * The command functions return the text a console would print, with an empty string for an
 * accepted or ignored line, so the tests compare that text and then the stored entries. Coverage
 * is worked out from the routing table, so routes must be in the record before a summary is added
 * or reapplied.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"

namespace routing_test {
namespace {

namespace rs = Route_Summarization;

// Builds a router whose three routes leave by interface 1, in OSPF area 1. Interface 2 has no
// address on purpose, for the case where a summary command is ignored.
Device_Record router_with_routes() {
    Device_Record d;
    d.Interface_Count = 2;
    d.Interfaces[1].Interface_Name = "Serial0";
    d.Interfaces[1].Ip_Address = "10.1.1.1";
    d.Interfaces[1].Ospf_Area = "1";
    d.Interfaces[2].Interface_Name = "Serial1";
    auto add = [&](const std::string& net, const std::string& slash, int32_t metric, const std::string& code) {
        Route_Entry r;
        r.NET_PORTION = net;
        r.Slash_Mask = slash;
        r.metric = metric;
        r.Route_Type = code;
        r.Admin_Dist = 120;
        r.Out_Interface_Number = 1;
        // The tables count from 1, so the counter is raised before it is used as the index. The
        // routes land in slots 1, 2 and 3 in the order of the calls below.
        d.Routing_Table[++d.Routing_Table_Count] = r;
    };
    add("172.16.1.0", "24", 3, "R");
    add("172.16.2.0", "24", 1, "R");
    add("10.1.0.0", "16", 65, "O");
    return d;
}

TEST(Summary_Addresses, CommandsAndMessages) {
    Device_Record d = router_with_routes();
    const auto command = [&](const std::string& protocol, const std::string& as, const std::string& address,
                             const std::string& mask, bool negate = false) {
        return rs::Summary_Address_Command(d, 1, protocol, as, address, mask, negate);
    };
    EXPECT_EQ(command("rip", "0", "172.16.0.0", "255.255.0.0"), "");
    ASSERT_EQ(d.Interfaces[1].Summary_Addresses.last(), 1);
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses[1].Summary_Type, "R");
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses[1].Summary_AS, 0);
    EXPECT_EQ(command("rip", "0", "172.16.8.0", "255.255.248.0"),
              "\r\nIP-RIP: No summary for 172.16.8.0/21. Summary 172.16.0.0/16 already on interface.");
    EXPECT_EQ(command("rip", "0", "172.0.0.0", "255.0.0.0"), "\r\n Summary mask must be greater or equal to major net");
    EXPECT_EQ(command("eigrp", "0", "10.0.0.0", "255.0.0.0"), "\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_EQ(command("eigrp", "10", "10.0.0.0", "255.0.255.0"), "\r\nIP-EIGRP: Discontiguous mask is not supported");
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses.last(), 1);

    // Without an address every form is ignored.
    EXPECT_EQ(rs::Summary_Address_Command(d, 2, "rip", "0", "172.16.0.0", "255.255.0.0", false), "");
    EXPECT_EQ(d.Interfaces[2].Summary_Addresses.last(), 0);

    // Removal examines the position after a removal again.
    for (int k = 0; k < 2; ++k) rs::Add_Summary_Address(d.Interfaces[1].Summary_Addresses, "10.0.0.0", "255.0.0.0", "eigrp", "10", d, 1);
    // The two direct additions repeat one EIGRP summary next to the RIP one. A single negated
    // command must clear both, which fails if the loop steps past the entry that moves into a
    // freed slot.
    EXPECT_EQ(command("eigrp", "10", "10.0.0.0", "255.0.0.0", true), "");
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses.last(), 1);
    EXPECT_EQ(command("rip", "0", "172.16.0.0", "255.255.0.0", true), "");
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses.last(), 0);
}

TEST(Summary_Addresses, CoveredRoutesNeedANetworkStatement) {
    Device_Record d = router_with_routes();
    rs::Add_Summary_Address(d.Interfaces[1].Summary_Addresses, "172.16.0.0", "255.255.0.0", "rip", "0", d, 1);
    EXPECT_EQ(d.Interfaces[1].Summary_Addresses[1].Covered_Count, 0);
    d.Routing.Rip_Networks[1] = "172.16.0.0";
    d.Routing.Rip_Network_Count = 1;
    routing::Reapply_Summaries(d);
    const Summary_Address_Record& entry = d.Interfaces[1].Summary_Addresses[1];
    EXPECT_EQ(entry.Covered_Count, 2);
    EXPECT_EQ(entry.Summary_Route.metric, 0);  // the lowest, 1, shows as 0
    EXPECT_EQ(entry.Summary_Route.NET_PORTION, "172.16.0.0");
    EXPECT_EQ(entry.Summary_Route.Slash_Mask, "16");
    EXPECT_EQ(entry.Summary_Route.next_hop, "10.1.1.1");
    EXPECT_TRUE(rs::Is_Route_Covered_On_Interface(d.Routing_Table[2], d, 1));
    EXPECT_FALSE(rs::Is_Route_Covered_On_Interface(d.Routing_Table[3], d, 1));
    EXPECT_TRUE(rs::Is_Route_Summarized(entry.Summary_Route, d));
}

TEST(Area_Ranges, CommandsAndCoverage) {
    Device_Record d = router_with_routes();
    EXPECT_EQ(rs::Area_Range_Command(d, "1", "10.1.0.0", "255.255.0.0", false), "");
    EXPECT_EQ(rs::Area_Range_Command(d, "1", "10.1.0.0", "255.255.0.0", false), "");
    // Entering the same range twice leaves one entry.
    EXPECT_EQ(d.Ospf_Area_Ranges.last(), 1);
    EXPECT_EQ(rs::Area_Range_Command(d, "1", "10.1.0.0", "255.0.255.0", false),
              "% OSPF: Dis-contigous mask 255.0.255.0 not supported");
    EXPECT_TRUE(rs::OSPF_Area_Has_Range_Routes(d.Ospf_Area_Ranges[1], d));
    // A route forwarded into another area is not covered.
    d.Interfaces[1].Ospf_Area = "2";
    EXPECT_FALSE(rs::OSPF_Area_Has_Range_Routes(d.Ospf_Area_Ranges[1], d));
    rs::Add_OSPF_Area_Range(d, "10.1.0.0", "255.255.0.0", "1");
    EXPECT_EQ(rs::Area_Range_Command(d, "1", "10.1.0.0", "255.255.0.0", true), "");
    EXPECT_EQ(d.Ospf_Area_Ranges.last(), 0);
}

TEST(Area_Ranges, SummaryLsasLeaveThePacket) {
    const std::vector<std::vector<std::string>> cases = {
        {"A", "SUMMARY", "B", "SUMMARY"},
        {"A", "SUMMARY", "SUMMARY", "B"},
        {"SUMMARY", "SUMMARY", "A", "B"},
    };
    for (const auto& ids : cases) {
        Packet_Record packet;
        for (const std::string& id : ids) packet.LSA_Entries[++packet.LSA_Count].Link_Router_ID = id;
        // The cases place summaries apart, side by side and at the front. The survivors must close
        // up from slot 1 in their old order, and the count must drop to match.
        rs::Remove_Summary_LSAs(packet);
        ASSERT_EQ(packet.LSA_Count, 2);
        EXPECT_EQ(packet.LSA_Entries[1].Link_Router_ID, "A");
        EXPECT_EQ(packet.LSA_Entries[2].Link_Router_ID, "B");
    }
}

}  // namespace
}  // namespace routing_test
