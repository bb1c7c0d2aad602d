#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"
#include "simulator/show/show_ip_displays.h"
#include "tests/show/show_fixture.h"

namespace show_test {
namespace {

// Begins and ends with a line break, so an expectation adds just one more "\r\n" to get the blank
// line before the gateway text. Every full-table comparison is built on it, so one changed space
// fails them all.
const std::string kLegend =
    "\r\nCodes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP\r\n"
    "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\r\n"
    "       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP\r\n"
    "       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, * - candidate default\r\n"
    "       U - per-user static route\r\n";

// Adds an addressed Serial0, a route builder and two ways to get output: calling the routing table
// builder directly, or typing a line. Interface and route slots count from 1, so Interfaces[1] is
// Serial0 and Interfaces[3] is Ethernet0.
class Show_IP_Test : public Show_Test {
protected:
    // make_2501() must come first, because it replaces the whole record and would wipe the address
    // and cable settings made after it.
    void SetUp() override {
        make_2501();
        bring_up(device().Interfaces[1], "10.12.12.1", 24);
        // bring_up() stores only the address and the prefix length. The mask and network are
        // separate fields and have to be kept in step with the /24 by hand.
        device().Interfaces[1].Subnet_Mask = "255.255.255.0";
        device().Interfaces[1].Network_Address = "10.12.12.0";
        device().Interfaces[3].Cable_Connected = kTrue;
    }

    // An empty hop goes with a directly connected route. The metric is the raw table value, not
    // the printed one: a static route built with 1 prints as [1/0], and an EIGRP metric is scaled
    // by the display. Out_Interface_Number and out_interface_IP are not set here, so a test that
    // depends on them fills them in itself.
    static Route_Entry route(const std::string& code, const std::string& net, const std::string& slash, int16_t dist,
                             int32_t metric, const std::string& hop, const std::string& out) {
        Route_Entry r;
        r.Route_Type = code;
        r.NET_PORTION = net;
        r.Slash_Mask = slash;
        r.Admin_Dist = dist;
        r.metric = metric;
        r.next_hop = hop;
        r.Out_Interface = out;
        return r;
    }

    // Replaces the table by restarting the count and writing from slot 1. Slots beyond the new
    // count are not cleared, so a test that adds a route by hand must raise Routing_Table_Count as
    // well.
    void table(const std::vector<Route_Entry>& routes) {
        Device_Record& d = device();
        d.Routing_Table_Count = 0;
        for (const Route_Entry& r : routes) d.Routing_Table[++d.Routing_Table_Count] = r;
    }

    // With no address the whole table is built; with one, the detail for that address. The random
    // source and the clock are passed in because route ages come from them.
    std::string route_display(const std::string& address = {}) {
        return show_ip_module::Build_Routing_Table(device(), address, {random, state.Seconds_Count});
    }

    // Sets privileged mode before each line, so one command cannot leave the next in another mode.
    // A rejected line is reported with its text, but the test goes on.
    std::string typed(const std::string& line) {
        device().Cli_Mode = global::Mode_Privileged;
        const Typed_Result result = type_line(line);
        EXPECT_TRUE(result.accepted) << line;
        return result.output;
    }
};

TEST_F(Show_IP_Test, EmptyRoutingTableIsByteExact) {
    table({});
    EXPECT_EQ(route_display(), kLegend + "\r\nGateway of last resort is not set\r\n\r\n");
}

TEST_F(Show_IP_Test, RouteListingLines) {
    struct Case {
        const char* what;
        std::vector<Route_Entry> routes;
        std::string listing;  // what follows the gateway lines
    };
    const std::vector<Case> cases = {
        {"variably subnetted",
         {route("C", "10.1.1.0", "24", 0, 1, "", "Ethernet0"), route("S", "10.2.0.0", "16", 1, 1, "10.1.1.2", "Ethernet0")},
         "     10.0.0.0/8 is variably subnetted, 2 subnets\r\n"
         "C       10.1.1.0/24 is directly connected, Ethernet0\r\n"
         "S       10.2.0.0/16 [1/0] via 10.1.1.2\r\n"},
        {"subnetted and a class C network",
         {route("C", "10.12.12.0", "24", 0, 1, "", "Serial0"), route("C", "192.168.1.0", "24", 0, 1, "", "Ethernet0")},
         "     10.0.0.0/24 is subnetted, 1 subnets\r\n"
         "C       10.12.12.0 is directly connected, Serial0\r\n"
         "C    192.168.1.0 is directly connected, Ethernet0\r\n"},
        {"groups keep the order of first appearance",
         {route("S", "172.16.1.0", "24", 1, 1, "10.12.12.2", "Serial0"),
          route("C", "10.12.12.0", "24", 0, 1, "", "Serial0"),
          route("S", "172.16.2.0", "24", 1, 1, "10.12.12.2", "Serial0")},
         "     172.16.0.0/24 is subnetted, 2 subnets\r\n"
         "S       172.16.1.0 [1/0] via 10.12.12.2\r\n"
         "S       172.16.2.0 [1/0] via 10.12.12.2\r\n"
         "     10.0.0.0/24 is subnetted, 1 subnets\r\n"
         "C       10.12.12.0 is directly connected, Serial0\r\n"},
        {"sub-interface shows its name, not its address",
         {[] { Route_Entry r = route("C", "10.5.5.0", "24", 0, 1, "", "Serial0.1"); r.out_interface_IP = "10.5.5.1"; return r; }()},
         "     10.0.0.0/24 is subnetted, 1 subnets\r\n"
         "C       10.5.5.0 is directly connected, Serial0.1\r\n"},
        {"VLAN sub-interfaces of one port",
         {[] { Route_Entry r = route("C", "192.168.10.0", "24", 0, 1, "", "FastEthernet0/0.10"); r.out_interface_IP = "192.168.10.1"; return r; }(),
          [] { Route_Entry r = route("C", "192.168.20.0", "24", 0, 1, "", "FastEthernet0/0.20"); r.out_interface_IP = "192.168.20.1"; return r; }()},
         "C    192.168.10.0 is directly connected, FastEthernet0/0.10\r\n"
         "C    192.168.20.0 is directly connected, FastEthernet0/0.20\r\n"},
        {"EIGRP metric in 64 bits",
         {route("D", "192.168.7.0", "24", 90, 1000000, "10.12.12.2", "Serial0")},
         "D    192.168.7.0 [90/2560000000] via 10.12.12.2, 00:00:00, Serial0\r\n"},
    };
    // The trace names the failing case, since all of them share one assertion.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table(c.routes);
        EXPECT_EQ(route_display(), kLegend + "\r\nGateway of last resort is not set\r\n\r\n" + c.listing);
    }

    // The default route names the gateway; the first in table order wins.
    table({route("S", "0.0.0.0", "0", 1, 1, "10.23.23.2", "Serial0"), route("S", "0.0.0.0", "0", 5, 1, "10.9.9.9", "Serial1")});
    EXPECT_EQ(route_display(), kLegend + "\r\nGateway of last resort is 10.23.23.2 to network 0.0.0.0\r\n\r\n" +
                                   "S*   0.0.0.0 [1/0] via 10.23.23.2\r\nS*   0.0.0.0 [5/0] via 10.9.9.9\r\n");
    // So does a default learnt from a protocol.
    table({route("O IA", "0.0.0.0", "0", 110, 65, "10.45.0.4", "Serial0")});
    // Position 0 makes this a prefix check that ends before the age. "O IA*" fills the same five
    // columns as "S*   ", so the address stays aligned.
    EXPECT_EQ(route_display().find(kLegend + "\r\nGateway of last resort is 10.45.0.4 to network 0.0.0.0\r\n\r\nO IA*0.0.0.0 [110/65] via 10.45.0.4, "),
              0u);

    // RIP-style ages are drawn at random.
    table({route("R", "10.2.2.0", "24", 120, 1, "10.12.12.2", "Serial0")});
    // The text is kept in a variable so that both checks see the same draw; a second call could
    // give another age.
    const std::string rip = route_display();
    const std::size_t at = rip.find("R       10.2.2.0 [120/1] via 10.12.12.2, 00:0");
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(rip.ends_with(", Serial0\r\n"));
}

TEST_F(Show_IP_Test, SummariesAndAreaRangesListFirstInTheirGroup) {
    Device_Record& d = device();
    table({route("C", "10.12.12.0", "24", 0, 1, "", "Serial0"), route("R", "172.16.1.0", "24", 120, 2, "10.12.12.2", "Serial0")});
    d.Routing.Rip_Networks[1] = "172.16.0.0";
    d.Routing.Rip_Network_Count = 1;
    // The summary is registered on Serial0, and its ready-made route is then copied into slot 3.
    // The copy alone would not be listed: the count, left at 2 by table(), has to rise to 3.
    Route_Summarization::Add_Summary_Address(d.Interfaces[1].Summary_Addresses, "172.16.0.0", "255.255.0.0", "rip", "0", d, 1);
    d.Routing_Table[3] = d.Interfaces[1].Summary_Addresses[1].Summary_Route;
    d.Routing_Table_Count = 3;
    Route_Summarization::Collect_Summarized_Routes(d.Interfaces[1].Summary_Addresses[1], d);
    const std::string listing = route_display();
    const std::size_t group = listing.find("     172.16.0.0/16 is variably subnetted, 3 subnets\r\nR       172.16.0.0/16 is a summary, 00:00:");
    EXPECT_NE(group, std::string::npos) << listing;

    // An area range of an area border router is listed while it covers a route.
    table({route("O", "10.1.1.0", "24", 110, 65, "10.12.12.2", "Serial0")});
    // Ties the route to area 1: it leaves through interface 1, whose area matches that of the
    // range added next.
    d.Routing_Table[1].Out_Interface_Number = 1;
    d.Interfaces[1].Ospf_Area = "1";
    Route_Summarization::Add_OSPF_Area_Range(d, "10.1.0.0", "255.255.0.0", "1");
    EXPECT_EQ(route_display().find("is a summary"), std::string::npos);
    d.Ospf_Area_Border = kTrue;
    EXPECT_NE(route_display().find("O       10.1.0.0/16 is a summary, 00:00:"), std::string::npos);
}

TEST_F(Show_IP_Test, OneAddress) {
    table({route("C", "10.12.12.0", "24", 0, 1, "", "Serial0"), route("S", "10.3.3.0", "24", 1, 1, "10.12.12.2", "Serial0"),
           route("D", "10.4.4.0", "24", 90, 10, "10.12.12.2", "Serial0")});
    EXPECT_EQ(route_display("10.3.3.5"),
              "\r\nRouting entry for 10.3.3.0/24\r\n"
              "  Known via \"Serial0\", admin distance 1, metric 0\r\n"
              "  Routing Descriptor Blocks:\r\n"
              "  * 10.12.12.2, from 10.12.12.2, via Serial0\r\n"
              "      Route metric is 0, traffic share count is 1\r\n");
    EXPECT_EQ(route_display("10.12.12.9"),
              "\r\nRouting entry for 10.12.12.0/24\r\n"
              "  Known via \"Serial0\", admin distance 0, metric 0\r\n"
              "  Routing Descriptor Blocks:\r\n"
              "  * directly connected, via Serial0\r\n"
              "      Route metric is 0, traffic share count is 1\r\n");
    // The stored metric 10 prints as 10 * 2560 = 25600, in the heading and again in the descriptor
    // block.
    EXPECT_NE(route_display("10.4.4.4").find("metric 25600\r\n"), std::string::npos);
    EXPECT_NE(route_display("10.4.4.4").find("      Route metric is 25600, traffic"), std::string::npos);
    EXPECT_EQ(route_display("10.9.9.9"), "\r\n% Subnet not in table");
    EXPECT_EQ(route_display("172.16.1.1"), "\r\n% Network not in table");
    EXPECT_EQ(route_display("nowhere"), "\r\n% Network not in table");
    // Asking for the classful network itself lists its subnets, each with its prefix. The
    // comparison stops before the EIGRP row.
    const std::string network = route_display("10.0.0.0");
    EXPECT_TRUE(network.starts_with("\r\nRouting entry for 10.0.0.0/24, 3 known subnets\r\nAttached (1 connections)\r\n\r\n"
                                    "C    10.12.12.0/24 is directly connected, Serial0\r\n"
                                    "S    10.3.3.0/24 [1/0] via 10.12.12.2\r\n"));
    table({});
    EXPECT_EQ(route_display("10.0.0.1"), "\r\n% Network not in table");
}

TEST_F(Show_IP_Test, InterfaceDisplays) {
    const std::string serial0 = show_ip_module::Build_Show_IP_Int_Specific(device(), "serial", "0");
    EXPECT_TRUE(serial0.starts_with("\r\nSerial0 is up, line protocol is up\r\n"
                                    "  Internet address is 10.12.12.1/24\r\n"
                                    "  Broadcast address is 255.255.255.0\r\n"
                                    "  MTU 1500 bytes,\r\n"
                                    "  Helper address is not set\r\n"
                                    "  Directed broadcast forwarding is disabled\r\n"
                                    "  Outgoing access list is not set\r\n"
                                    "  Inbound  access list is not set\r\n"
                                    "  Proxy ARP Is Enabled\r\n"));
    EXPECT_TRUE(serial0.ends_with("  WCCP Redirect exclude is disabled\r\n  BGP Policy Mapping is disabled\r\n"));
    // 31 line feeds in all. The opening check covers 10 and the closing one 2, so the 19 lines
    // between are counted but not compared.
    EXPECT_EQ(std::count(serial0.begin(), serial0.end(), '\n'), 1 + 8 + 22);

    // Only the inbound line may change. The port is also named as "s0" with an empty second word,
    // the form a user gets by typing no space.
    device().Interfaces[1].Access_Group[1] = "101";
    device().Interfaces[1].Access_Group_Direction[1] = "IN";
    EXPECT_NE(show_ip_module::Build_Show_IP_Int_Specific(device(), "s0", "").find(
                  "  Outgoing access list is not set\r\n  Inbound  access list is 101\r\n"),
              std::string::npos);
    EXPECT_EQ(show_ip_module::Build_Show_IP_Int_Specific(device(), "serial", "9"),
              "\r\n\r\n% Invalid input detected at '^' marker.\r\n");

    const std::string all = show_ip_module::Build_Show_IP_Int(device());
    EXPECT_NE(all.find("Serial1 is administratively down, line protocol is down\r\n"
                       "  Internet protocol processing disabled\r\n"),
              std::string::npos);

    EXPECT_EQ(show_ip_module::Build_Show_IP_Int_Brief(device()),
              "\r\nInterface              IP-Address      OK? Method Status                Protocol\r\n"
              "Serial0                10.12.12.1      YES unset  up                    up\r\n"
              "Serial1                unassigned      YES unset  administratively down down\r\n"
              "Ethernet0              unassigned      YES unset  administratively down down\r\n");
    // Without a shutdown the status is plain "down" and no longer "administratively down"; the
    // missing cable keeps the port from being up.
    device().Interfaces[3].Shutdown = kFalse;
    device().Interfaces[3].Cable_Connected = kFalse;
    EXPECT_NE(show_ip_module::Build_Show_IP_Int_Brief(device()).find(
                  "Ethernet0              unassigned      YES unset  down                  down\r\n"),
              std::string::npos);

    // A cabled port whose keepalives stopped is down, as the line layer set it.
    device().Interfaces[1].Status = "down";
    device().Interfaces[1].Line_Protocol = "down";
    EXPECT_NE(show_ip_module::Build_Show_IP_Int_Brief(device()).find(
                  "Serial0                10.12.12.1      YES unset  down                  down\r\n"),
              std::string::npos);
    device().Interfaces[1].Status = "up";
    device().Interfaces[1].Line_Protocol = "up";

    // The PRI group adds rows for channels 0 to 23 after the real ports. Channel 23, the D channel
    // of a T1 PRI, is up while the checked B channels are down.
    device().Pri_Group = kTrue;
    const std::string brief = show_ip_module::Build_Show_IP_Int_Brief(device());
    EXPECT_NE(brief.find("Serial0/0:0            unassigned      YES unset  down                  down\r\n"
                         "Serial0/0:1            unassigned"),
              std::string::npos);
    EXPECT_TRUE(brief.ends_with("Serial0/0:22           unassigned      YES unset  down                  down\r\n"
                                "Serial0/0:23           unassigned      YES unset  up                    up\r\n"));
    // The full display ends with the same channel rows, but its name column is 27 characters wide
    // against 23 in the brief one.
    EXPECT_TRUE(show_ip_module::Build_Show_IP_Int(device()).ends_with(
        "Serial0/0:22               unassigned      YES unset  down                  down\r\n"
        "Serial0/0:23               unassigned      YES unset  up                    up\r\n"));
}

TEST_F(Show_IP_Test, TypedLinesReachTheirDisplays) {
    // SetUp leaves the routing table alone, so the connected route for Serial0 has to be made here
    // before "show ip route" can list it.
    routing::Routes_For_Connected_Interfaces(device(), 0);
    const std::string brief_header = "\r\nInterface              IP-Address      OK? Method Status                Protocol\r\n";
    EXPECT_TRUE(typed("sh ip int br").starts_with(brief_header));
    EXPECT_TRUE(typed("show ip interface brief").starts_with(brief_header));
    EXPECT_TRUE(typed("show ip interface serial 0").starts_with("\r\nSerial0 is up, line protocol is up\r\n"));
    EXPECT_TRUE(typed("show ip interface s0").starts_with("\r\nSerial0 is up, line protocol is up\r\n"));
    EXPECT_TRUE(typed("show ip interface").starts_with("\r\nSerial0 is up, line protocol is up\r\n"));
    EXPECT_EQ(typed("show ip route"), kLegend + "\r\nGateway of last resort is not set\r\n\r\n" +
                                          "     10.0.0.0/24 is subnetted, 1 subnets\r\n"
                                          "C       10.12.12.0 is directly connected, Serial0\r\n");
    EXPECT_EQ(typed("show ip route 10.9.9.9"), "\r\n% Subnet not in table");
    EXPECT_EQ(typed("show ip eigrp traffic"), "\r\n");
    EXPECT_EQ(typed("show ip ospf virtual-links"), "\r\n");
    EXPECT_TRUE(typed("show ip bgp").starts_with("\r\nBGP table version is 8, local router ID is 10.12.12.1\r\n"));
    EXPECT_EQ(typed("show ip bgp neighbors"), "");
    EXPECT_TRUE(typed("show ip bgp summary").ends_with("\r\nTotal number of neighbors 0\r\n"));
    EXPECT_EQ(typed("show ip protocols"), "\r\n");  // no routing process: one empty line
    // Cleared first, so the value checked below can only come from this command. Here the result
    // is the console state, and the returned text is ignored.
    device().Console_State.clear();
    typed("show ip arp");
    EXPECT_EQ(device().Console_State, "SHOWARP");
}

TEST_F(Show_IP_Test, EigrpNeighborsHeadingNamesTheProcessRun) {
    // The braces give the list the field's own 16-bit type. One, two and three digits show that
    // the number is printed without padding, and each pass overwrites the same slot.
    for (const int16_t process : {int16_t{5}, int16_t{10}, int16_t{100}}) {
        device().Routing.Eigrp_As[1] = process;
        EXPECT_TRUE(typed("show ip eigrp neighbors")
                        .starts_with("\r\nIP-EIGRP neighbors for process " + std::to_string(process) + "\r\n"))
            << process;
    }
}

}  // namespace
}  // namespace show_test
