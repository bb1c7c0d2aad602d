/*
 * Checks the writer against the reader. Text in the designer's form is read with
 * read_topology_text, passed to write_topology_text and must come back unchanged to the byte. The
 * remaining tests change or build a TopologyFile directly and look at what is written for it,
 * mainly which counts, sections and keys appear.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "topology/topology_file.h"
#include "topology/topology_writer.h"

namespace topology {
namespace {

// Binary mode preserves the CR LF line ends that the byte comparison needs. A file that cannot be
// opened gives an empty string.
std::string source_file(const std::string& name) {
    std::ifstream in(std::string(TESSELT_SOURCE_DIR) + "/data/topologies/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A slot router, a three-member cloud, an ISDN link and a background colour.
const char* const wan_design =
    "[General]\r\nNumberOfRouters= 3\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 2\r\n"
    "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=3600\r\nModel=3640\r\nEthernet=0/1\r\n"
    "FastEthernet=\r\nGigabitEthernet=\r\nSerial=0/2,1/4\r\nBri=2/1\r\nxpos= 3500\r\nypos=-20\r\nDCE=0/1,1/3\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2503\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 1\r\nxpos= 6000\r\nypos= 100\r\nDCE=\r\n"
    "[Router3]\r\nHostname=Router 3\r\nDevicename=R3\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
    "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nxpos= 6000\r\nypos= 3000\r\nDCE=\r\n"
    "[Connector1]\r\nConnectorType=FrameRelay\r\ncaption=Frame 1\r\nNumOfDevices=3\r\nxpos=4000\r\nypos=2000\r\n"
    "dev1name=Router 1\r\ndev1interface=Serial 0/0\r\ndev2name=Router 2\r\ndev2interface=Serial 0\r\n"
    "dev3name=Router 3\r\ndev3interface=Serial 0\r\n"
    "Line1=0, 102, 103, 0, 0, 0, 0, 0, \r\nLine2=201, 0, 203, 0, 0, 0, 0, 0, \r\n"
    "Line3=301, 302, 0, 0, 0, 0, 0, 0, \r\nLine4=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine5=0, 0, 0, 0, 0, 0, 0, 0, \r\n"
    "Line6=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine7=0, 0, 0, 0, 0, 0, 0, 0, \r\nLine8=0, 0, 0, 0, 0, 0, 0, 0, \r\n"
    "[Connector2]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Bri 2/0\r\nconnectortype=BRI\r\n"
    "dev2interface=Bri 0\r\ncaption=R1B2/0-R2B0\r\nToolTip=R1B2/0-R2B0\r\nIsdnSwitchType=basic-ni\r\n"
    "Dev1Dial1=7782001\r\nDev1Spid1=32177820010100\r\nDev1Spid2=\r\nDev2Dial1=7782002\r\n"
    "Dev2Spid1=32177820020100\r\nDev2Spid2=\r\n"
    "[Colors]\r\nBG Color=255\r\n";

// The two texts complement each other: the sample has plain links and fixed routers, while
// wan_design adds a cloud and a slot router. Small differences in form count as well. The slot
// router has no Token key, and a cloud's xpos has no space before the number while a router's has
// one.
TEST(TopologyWriter, FilesWrittenBySuiteComeBackByteForByte) {
    for (const std::string& text : {source_file("sample.top"), std::string(wan_design)}) {
        const TopologyFile file = read_topology_text(text, ReadOptions::designer());
        EXPECT_EQ(write_topology_text(file), text);
    }
}

// A [Colors] section appears only once there is something to put in it. With just an image set, BG
// Image follows the header directly.
TEST(TopologyWriter, EmptyDesignIsGeneralOnly) {
    TopologyFile empty;
    EXPECT_EQ(write_topology_text(empty),
              "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 0\r\n");
    empty.Colors.BG_Image = "/home/u/bg.png";
    EXPECT_NE(write_topology_text(empty).find("[Colors]\r\nBG Image=/home/u/bg.png\r\n"), std::string::npos);
}

// The vectors decide, not General. It claims 7 routers but two records exist, so 2 is written;
// removing the last PC lowers that count to 1 and takes its section away.
TEST(TopologyWriter, CountsAreTheSectionsWritten) {
    TopologyFile file = read_topology_text(source_file("sample.top"), ReadOptions::designer());
    file.General.NumberOfRouters = 7;  // stale counts never reach the file
    file.PCs.pop_back();
    const std::string out = write_topology_text(file);
    EXPECT_NE(out.find("NumberOfRouters= 2\r\n"), std::string::npos);
    EXPECT_NE(out.find("NumberOfPCs= 1\r\n"), std::string::npos);
    EXPECT_EQ(out.find("[PC2]"), std::string::npos);
}

TEST(TopologyWriter, LinkTypesDecideTheIsdnKeys) {
    const struct {
        const char* type;
        bool isdn_keys;
    } cases[] = {{"BRI", true}, {"ISDN", true}, {"Serial", false}, {"bri", false}, {"Ethernet", false}};
    for (const auto& c : cases) {
        TopologyFile file;
        ConnectorSection link;
        // Only the text is set and kind stays at its default, so the text alone must decide.
        // Letter case matters: "BRI" brings the ISDN keys and "bri" does not, even though a switch
        // type is present in each case.
        link.connectortype = c.type;
        link.IsdnSwitchType = "basic-5ess";
        file.Connectors.push_back(link);
        EXPECT_EQ(write_topology_text(file).find("IsdnSwitchType=basic-5ess") != std::string::npos, c.isdn_keys)
            << c.type;
    }
}

}  // namespace
}  // namespace topology
