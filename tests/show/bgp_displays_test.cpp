// "show ip bgp", "show ip bgp neighbors" and "show ip bgp summary": the
// header and rows with their column cuts and best marks, the established and
// idle neighbour blocks, and the summary rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "simulator/show/bgp_displays.h"
#include "tests/show/show_fixture.h"

namespace show_test {
namespace {

const std::string kTableHeader =
    "\r\nBGP table version is 8, local router ID is 10.12.12.2\r\n"
    "Status codes: s suppressed, d damped, h history, * valid, > best, i - internal\r\n"
    "Origin codes: i - IGP, e - EGP, ? - incomplete\r\n"
    "\r\n"
    "   Network          Next Hop            Metric LocPrf Weight Path\r\n";

class Bgp_Displays_Test : public Show_Test {
protected:
    // The address set here reaches the expected texts twice: as the router ID in the table and
    // summary, and as the local host of a neighbour whose Local_Interface is 1.
    void SetUp() override {
        make_2501();
        bring_up(device().Interfaces[1], "10.12.12.2", 24);
    }
    // Appends one table entry without marking it best, since the builder has to work that out. The
    // path keeps its trailing blank, which separates it from the origin code: "100 " prints as
    // "100 i", and an empty path leaves just "i".
    void entry(const std::string& network, const std::string& prefix, const std::string& next_hop,
               const std::string& path, int32_t metric = 1) {
        Device_Record& d = device();
        // The count is raised before it is used as the index, so the first entry lands in slot 1.
        ++d.Bgp_Table_Count;
        Route_Entry& e = d.Bgp_Table[d.Bgp_Table_Count];
        e.NET_PORTION = network;
        e.Slash_Mask = prefix;
        e.next_hop = next_hop;
        e.ASPath = path;
        e.metric = metric;
    }
    // Returns a reference into the device's own array, so a test can fill in more fields
    // afterwards and the next build shows them.
    Bgp_Neighbor_Record& neighbor(const std::string& address, const std::string& as, bool established) {
        Routing_Record& r = device().Routing;
        ++r.Bgp_Neighbor_Count;
        Bgp_Neighbor_Record& n = r.Bgp_Neighbors[r.Bgp_Neighbor_Count];
        n.Address = address;
        n.Remote_As = as;
        n.Established = established ? kTrue : kFalse;
        return n;
    }
};

// With no neighbours the neighbour display is empty, while the other two still print their
// headings. The unset AS number leaves the blank before the line end in place.
TEST_F(Bgp_Displays_Test, ARouterWithoutBgpShowsOnlyTheFixedLines) {
    EXPECT_EQ(cmds_show::Build_Show_IP_BGP(device()), kTableHeader);
    EXPECT_EQ(cmds_show::Build_Show_IP_BGP_Neighbors(device()), "");
    EXPECT_EQ(cmds_show::Build_Show_IP_BGP_Summary(device(), random),
              "\r\nBGP router identifier 10.12.12.2, local AS number \r\n0 BGP AS-PATH entries\r\n"
              "0 BGP community entries\r\n\r\n"
              "Neighbor        V    AS MsgRcvd MsgSent   TblVer  InQ OutQ Up/Down  State/PfxRcd\r\n"
              "\r\nTotal number of neighbors 0\r\n");
    // A display shows the ID the router would take, without taking it.
    EXPECT_EQ(device().Ospf_Router_Id, "");
}

TEST_F(Bgp_Displays_Test, RowsCutTheirColumnsAndMarkTheBestEntryPerNetwork) {
    entry("192.168.2.0", "24", "0.0.0.0", "", 0);
    entry("192.168.2.0", "24", "10.12.12.1", "100 ");   // the own entry wins
    entry("172.16.1.0", "24", "10.12.12.1", "100 ");
    entry("172.16.1.0", "24", "10.13.13.1", "100 ");    // equal: the later wins
    entry("10.0.0.0", "8", "10.12.12.1", "100 ");       // the shorter path wins
    entry("10.0.0.0", "8", "10.13.13.1", "300 100 ");
    entry("172.30.200.128", "25", "10.12.12.1", "100 ");  // cut after 15 characters
    EXPECT_EQ(cmds_show::Build_Show_IP_BGP(device()),
              kTableHeader +
                  "*> 192.168.2.0/24   0.0.0.0                  0         32768 i\r\n"
                  "*  192.168.2.0/24   10.12.12.1               1             0 100 i\r\n"
                  "*  172.16.1.0/24    10.12.12.1               1             0 100 i\r\n"
                  "*> 172.16.1.0/24    10.13.13.1               1             0 100 i\r\n"
                  "*> 10.0.0.0/8       10.12.12.1               1             0 100 i\r\n"
                  "*  10.0.0.0/8       10.13.13.1               1             0 300 100 i\r\n"
                  "*> 172.30.200.128/  10.12.12.1               1             0 100 i\r\n");
}

TEST_F(Bgp_Displays_Test, NeighboursShowTheirBlockByState) {
    // The idle neighbour is added first so that its block opens the text. A later block is
    // preceded by an empty line, which the next search checks.
    neighbor("10.13.13.3", "300", false);
    Bgp_Neighbor_Record& up = neighbor("10.12.12.1", "100", true);
    up.Remote_Router_Id = "172.16.1.1";
    up.Foreign_Host = "10.12.12.1";
    up.Local_Interface = 1.0F;
    const std::string text = cmds_show::Build_Show_IP_BGP_Neighbors(device());
    // An idle first block starts at once.
    EXPECT_TRUE(text.starts_with(" BGP neighbor is 10.13.13.3,  remote AS 300, external link\r\n"
                                 "  BGP version 4, remote router ID 0.0.0.0\r\n  BGP State = Idle\r\n"))
        << text;
    // One search string spans the end of the idle block and the start of the established one, so
    // it also proves that nothing stands between them.
    EXPECT_NE(text.find("  External BGP neighbor not directly connected.\r\n  No active TCP connection\r\n\r\n"
                        "\r\nBGP neighbor is 10.12.12.1,  remote AS 100, external link\r\n"
                        "  BGP version 4, remote router ID 172.16.1.1\r\n"
                        "  BGP state = Established, up for 00:55:56\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Connection state is ESTAB, I/O status: 1, unread input bytes: 0\r\n"
                        "Local host: 10.12.12.2, Local port: 179\r\n"
                        "Foreign host: 10.12.12.1, Foreign port: 11026\r\n\r\n"
                        "Enqueued packets for retransmit: 0, input: 0  mis-ordered: 0 (0 bytes)\r\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("Sent: 81 (retransmit: 0, fastretransmit: 0), with data: 59, total data bytes: 137\r\n"
                               "\r\n"));
    EXPECT_NE(text.find("\r\nRetrans            59          0             0x0\r\n"), std::string::npos);
    // 21 lines for the idle block, 51 for the established one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 72);

    // An interface number that names no interface shows no local host.
    up.Local_Interface = 40.0F;
    // The reference still points into the device, so the changed interface number takes effect in
    // this second build. The line stays, with nothing between "host: " and the comma.
    EXPECT_NE(cmds_show::Build_Show_IP_BGP_Neighbors(device()).find("\r\nLocal host: , Local port: 179\r\n"),
              std::string::npos);
}

TEST_F(Bgp_Displays_Test, TheSummaryListsEveryNeighbourWithItsState) {
    device().Routing.Bgp_As = "200";
    neighbor("10.12.12.1", "100", true);
    // The AS column holds five characters and keeps the last ones, so "4200000" appears as "00000"
    // in the expected row.
    neighbor("10.13.13.3", "4200000", false);
    // An established neighbour shows its updates and the prefixes its last
    // one brought; an idle one shows none.
    device().Routing.Bgp_Neighbors[1].Messages_Received = 12;
    device().Routing.Bgp_Neighbors[1].Messages_Sent = 11;
    device().Routing.Bgp_Neighbors[1].Prefixes_Received = 3;
    // The idle neighbour gets a sent count of 4 so that the 0 in its row shows the counter is held
    // back, not merely unset.
    device().Routing.Bgp_Neighbors[2].Messages_Sent = 4;
    const std::string text = cmds_show::Build_Show_IP_BGP_Summary(device(), random);
    EXPECT_TRUE(text.starts_with("\r\nBGP router identifier 10.12.12.2, local AS number 200\r\n"
                                 "2 BGP AS-PATH entries\r\n0 BGP community entries\r\n\r\n"))
        << text;
    // The Up/Down time varies, so the pattern accepts minutes 00 to 05 and one or two digits of
    // seconds. Everything else in both rows is fixed, including the column widths.
    EXPECT_TRUE(std::regex_search(
        text, std::regex("\r\n10\\.12\\.12\\.1      4   100      12      11        0    0    0 00:0[0-5]:[0-9]{1,2}        3\r\n"
                         "10\\.13\\.13\\.3      4 00000       0       0        0    0    0 00:0[0-5]:[0-9]{1,2} Idle\r\n"
                         "\r\nTotal number of neighbors 2\r\n$")))
        << text;
}

}  // namespace
}  // namespace show_test
