// "show ip ospf database" over a database holding every kind of
// advertisement: router, network and summary rows under their area, the
// boundary-router summaries in a section of their own, and the externals
// once after all areas, each with its tag.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/clock.h"
#include "simulator/devices/records.h"
#include "simulator/show/ospf_displays.h"

namespace {

// Builds a small OSPF database by hand and checks the order and wording of the sections in its
// display. This helper makes one advertisement, using the id for both the link ID and its network,
// and the test appends six of them to a device with one interface in area 0. The positions of the
// section titles in the text then show their order, and single rows are checked within their
// section.
Ospf_Lsa_Record row(int16_t type, const std::string& area, const std::string& id, const std::string& adv,
                    int16_t age) {
    Ospf_Lsa_Record entry;
    entry.Lsa_Type = type;
    entry.Area = area;
    entry.Link_ID = id;
    entry.Link_Network = id;
    entry.Adv_Router = adv;
    entry.Age = age;
    return entry;
}

TEST(Ospf_Database_Display, EveryKindOfAdvertisementHasItsSection) {
    auto device = std::make_unique<Device_Record>();
    device->Interface_Count = 1;
    Interface_Record& port = device->Interfaces[1];
    port.Interface_Name = "Serial0";
    port.Ip_Address = "10.23.23.3";
    port.Ospf_Enabled = kTrue;
    port.Ospf_Area = "0";
    device->Routing.Ospf_Process_Ids[1] = 1;
    // Types 1, 3 and 4 belong to area 0. The two type 5 rows have an empty area, since externals
    // are not tied to one.
    const Ospf_Lsa_Record rows[] = {
        row(1, "0", "10.23.23.2", "10.23.23.2", 40), row(1, "0", "10.31.31.3", "10.31.31.3", 140),
        row(3, "0", "10.0.5.0", "10.34.0.4", 5), row(4, "0", "10.45.0.5", "10.34.0.4", 5),
        row(5, "", "172.16.1.0", "10.45.0.5", 12), row(5, "", "192.168.11.0", "10.45.0.5", 12)};
    for (const Ospf_Lsa_Record& entry : rows) {
        ++device->Routing.Ospf_Lsa_Count;
        device->Routing.Ospf_Database[device->Routing.Ospf_Lsa_Count] = entry;
    }
    // A fixed seed keeps the generated columns the same from run to run.
    platform::SeededRandom random{3};
    const std::string shown = cmds_show::Build_Show_OSPF_Database(*device, random);

    const std::string header = "Link ID         ADV Router      Age         Seq#       Checksum";
    // This title has a blank after its closing bracket, unlike the two summary titles, and its
    // header alone ends in "Link count".
    const std::size_t routers = shown.find("\r\n\r\n         Router Link States (Area 0) \r\n\r\n" + header + " Link count\r\n");
    const std::size_t summaries = shown.find("\r\n\r\n         Summary Net Link States (Area 0)\r\n\r\n" + header + "\r\n");
    const std::size_t boundary = shown.find("\r\n\r\n         Summary ASB Link States (Area 0)\r\n\r\n" + header + "\r\n");
    const std::size_t externals =
        shown.find("\r\n\r\n                Type-5 AS External Link States\r\n\r\n" + header + " Tag\r\n");
    // These must stop the test on failure: npos is the largest position, so a missing section
    // could still pass an ordering check below.
    ASSERT_NE(routers, std::string::npos) << shown;
    ASSERT_NE(summaries, std::string::npos) << shown;
    ASSERT_NE(boundary, std::string::npos) << shown;
    ASSERT_NE(externals, std::string::npos) << shown;
    EXPECT_LT(routers, summaries);
    EXPECT_LT(summaries, boundary);
    EXPECT_LT(boundary, externals);
    // The search starts at the boundary-router title, so the row cannot be matched in an earlier
    // section.
    EXPECT_NE(shown.find("\r\n10.45.0.5       10.34.0.4          5   0x8000000", boundary), std::string::npos) << shown;
    // The external rows end with their tag, after the checksum's blank.
    EXPECT_TRUE(std::regex_search(shown.substr(externals),
                                  std::regex("\r\n172\\.16\\.1\\.0      10\\.45\\.0\\.5         12   0x8000000[1-9]    "
                                             "0x\\d{4} 0\r\n192\\.168\\.11\\.0    10\\.45\\.0\\.5         12   ")))
        << shown;
    // Nothing else follows the externals.
    EXPECT_EQ(shown.find("Link States", shown.find(" Tag\r\n", externals)), std::string::npos) << shown;
}

}  // namespace
