/*
 * Runs the topology reader over fixture files and inline text, then compares the records it
 * returns and the problems it lists. The tests go through read_topology_file or read_topology_text
 * and inspect one TopologyFile: counts in General, a vector per section kind, and problems. The
 * PrintTo overloads turn a record into readable text when a comparison fails, while the small
 * helpers build expected records and search the problem list. Well-formed input must give exact
 * records; damaged input must still give records, with a problem for what was dropped or changed.
 */
#include "topology/topology_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_support.h"

namespace topology {

// Readable failures: a section printed as the keys it holds.
namespace {
// An absent coordinate prints as "(none)", so a failure message tells it apart from a coordinate
// of 0.
std::string show(const std::optional<int16_t>& v) { return v ? std::to_string(*v) : "(none)"; }
}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the section types. In an unnamed namespace elsewhere they would be passed over and
// the fallback printing used.
void PrintTo(const RouterSection& r, std::ostream* os) {
    *os << "[Router" << r.number << (r.present ? "" : " missing") << "] Hostname=" << r.Hostname
        << " Devicename=" << r.Devicename << " Series=" << r.Series << " Model=" << r.Model
        << " Ethernet=" << format_port_value(r.Ethernet) << " FastEthernet=" << format_port_value(r.FastEthernet)
        << " GigabitEthernet=" << format_port_value(r.GigabitEthernet) << " Token=" << format_port_value(r.Token)
        << " Serial=" << format_port_value(r.Serial) << " Bri=" << format_port_value(r.Bri)
        << " xpos=" << show(r.xpos) << " ypos=" << show(r.ypos) << " DCE=" << format_dce_list(r.DCE)
        << " PRI=" << r.PRI;
}

// Switch port counts are plain numbers without a slot form, so they are streamed directly instead
// of going through format_port_value.
void PrintTo(const SwitchSection& s, std::ostream* os) {
    *os << "[Switch" << s.number << (s.present ? "" : " missing") << "] Hostname=" << s.Hostname
        << " Devicename=" << s.Devicename << " Series=" << s.Series << " Model=" << s.Model
        << " Ethernet=" << s.Ethernet << " FastEthernet=" << s.FastEthernet << " GigabitEthernet=" << s.GigabitEthernet
        << " Token=" << s.Token << " Serial=" << s.Serial << " Bri=" << s.Bri << " xpos=" << show(s.xpos)
        << " ypos=" << show(s.ypos);
}

void PrintTo(const PcSection& p, std::ostream* os) {
    *os << "[PC" << p.number << (p.present ? "" : " missing") << "] Name=" << p.Name
        << " Devicename=" << p.Devicename << " xpos=" << show(p.xpos) << " ypos=" << show(p.ypos);
}

void PrintTo(const ConnectorSection& c, std::ostream* os) {
    *os << "[Connector" << c.number << (c.present ? "" : " missing") << "] connectortype=" << c.connectortype
        << " caption=" << c.caption;
    // Ends are numbered from 1 to match the keys dev1name, dev2name and so on. Skipping empty ends
    // keeps a two-ended link short, although the array has room for a full cloud.
    for (int k = 1; k <= Max_Cloud_Members; ++k)
        if (!c.dev[k].name.empty() || !c.dev[k].interface_text.empty())
            *os << " dev" << k << "=" << c.dev[k].name << "/" << c.dev[k].interface_text;
    *os << " IsdnSwitchType=" << c.IsdnSwitchType << " NumOfDevices=" << show(c.NumOfDevices);
}

}  // namespace topology

namespace {

using namespace topology;

// With an empty name the result is the topologies folder itself, which MissingOrEmptyFile uses as
// a path that exists but is not a file.
std::string fixture(const std::string& name) {
    return std::string(TESSELT_SOURCE_DIR) + "/data/topologies/" + name;
}

// Joined with one problem per line, for streaming into an assertion so that a failure shows what
// the reader did report.
std::string problems_of(const TopologyFile& f) {
    std::string all;
    for (const Problem& p : f.problems) all += p.text + "\n";
    return all;
}

// Section and key must match exactly, while words may stand anywhere in the text. An empty key
// therefore finds only problems filed without a key, such as a missing section.
bool has_problem(const TopologyFile& f, const std::string& section, const std::string& key,
                 const std::string& words) {
    return std::any_of(f.problems.begin(), f.problems.end(), [&](const Problem& p) {
        return p.section == section && p.key == key && p.text.find(words) != std::string::npos;
    });
}

// Expected record of a fixed router with one Ethernet and two Serial ports. PortValue{false, 2,
// {}} is a plain count of 2 with no slot items; port types not set here keep their default of no
// ports.
RouterSection fixed_2501(int n, const char* devicename, int16_t x, int16_t y, std::vector<DceItem> dce) {
    RouterSection r;
    r.number = n;
    r.present = true;
    r.Hostname = host_name(DeviceKind::Router, n);
    r.Devicename = devicename;
    r.Series = "2500";
    r.Model = "2501";
    r.Ethernet = PortValue{false, 1, {}};
    r.Serial = PortValue{false, 2, {}};
    r.xpos = x;
    r.ypos = y;
    r.DCE = std::move(dce);
    return r;
}

// Expected two-ended connector. The kind is derived from the text by connector_kind, so comparing
// with this record does not test that mapping on its own; the WAN and connector type tests name
// the kinds outright.
ConnectorSection link(int i, const char* kind, const char* n1, const char* i1, const char* n2, const char* i2,
                      const char* caption) {
    ConnectorSection c;
    c.number = i;
    c.present = true;
    c.connectortype = kind;
    c.kind = connector_kind(kind);
    c.caption = caption;
    c.dev[1] = ConnectorEnd{n1, i1};
    c.dev[2] = ConnectorEnd{n2, i2};
    return c;
}

// Pins each record of sample.top as a whole, so a field the reader fills by mistake shows up as
// well as one it misses.
TEST(TopologyFile, SampleReadsBackExactly) {
    TopologyFile f = read_topology_file(fixture("sample.top"));
    ASSERT_TRUE(f.file_read);
    EXPECT_TRUE(f.problems.empty()) << problems_of(f);

    EXPECT_EQ(f.General, (GeneralSection{2, 1, 2, 4}));
    // Two routers, one switch and two PCs make 5; the four connectors are not devices.
    EXPECT_EQ(f.device_count(), 5);

    // ASSERT and not EXPECT, because the test goes on to index the vector and a short one would be
    // read past its end.
    ASSERT_EQ(f.Routers.size(), 2u);
    EXPECT_EQ(f.Routers[0], fixed_2501(1, "R1", 4935, 1485, {{0, 0}}));
    EXPECT_EQ(f.Routers[1], fixed_2501(2, "R2", 8520, 1485, {}));
    EXPECT_FALSE(f.Routers[0].is_slot_router());

    // Built field by field, so Ethernet, Token, Serial and Bri stay at their defaults and must
    // come back equal to them.
    SwitchSection sw;
    sw.number = 1;
    sw.present = true;
    sw.Hostname = "Switch 1";
    sw.Devicename = "SW1";
    sw.Series = "2900";
    sw.Model = "2950";
    sw.FastEthernet = 12;
    sw.GigabitEthernet = 2;
    sw.xpos = 4935;
    sw.ypos = 3900;
    ASSERT_EQ(f.Switches.size(), 1u);
    EXPECT_EQ(f.Switches[0], sw);

    ASSERT_EQ(f.PCs.size(), 2u);
    EXPECT_EQ(f.PCs[0], (PcSection{1, true, "PC 1", "PC1", 3720, 6210}));
    EXPECT_EQ(f.PCs[1], (PcSection{2, true, "PC 2", "PC2", 6255, 6210}));

    ASSERT_EQ(f.Connectors.size(), 4u);
    EXPECT_EQ(f.Connectors[0], link(1, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0", "R1S0-R2S0"));
    EXPECT_EQ(f.Connectors[1],
              link(2, "Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/1", "R1E0-S1EFast0/1"));
    EXPECT_EQ(f.Connectors[2],
              link(3, "Ethernet", "PC 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/2", "PC1,E0-S1EFast0/2"));
    EXPECT_EQ(f.Connectors[3],
              link(4, "Ethernet", "PC 2", "Ethernet 0", "Switch 1", "Fast Ethernet 0/3", "PC2,E0-S1EFast0/3"));

    // The sample holds no [Colors] section, as the text rebuilt in the next test shows, so this
    // record must stay at its defaults.
    EXPECT_EQ(f.Colors, ColorsSection{});
    // Lookups take the section number, not the index: router(2) is Routers[1]. Numbers outside the
    // records, here 3 and 0, give a null pointer.
    EXPECT_EQ(f.router(2), &f.Routers[1]);
    EXPECT_EQ(f.router(3), nullptr);
    EXPECT_EQ(f.connector(0), nullptr);
}

// The designer's writing order and value forms, line by line, from the records.
TEST(TopologyFile, SampleLinesAreTheWrittenForms) {
    // Binary mode keeps CR LF as it stands in the file; text mode on Windows would turn it into LF
    // and the checks below would fail.
    std::ifstream in(fixture("sample.top"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    // The first LF must be the one inside the first CR LF. With no CR LF at all, npos + 1 wraps to
    // 0 and the comparison fails for this text too. Later line ends are covered by the full
    // comparison at the end.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "CR LF line ends";
    // A blank line in CR LF text shows up as LF, CR, LF.
    EXPECT_EQ(text.find("\n\r\n"), std::string::npos) << "no blank lines";

    TopologyFile f = read_topology_text(text);
    // format_n puts a space before a number that is not negative, so a count of 2 gives
    // "NumberOfRouters= 2". Strings follow the equals sign directly.
    std::string expected = "[General]\r\nNumberOfRouters=" + format_n(f.General.NumberOfRouters) +
                           "\r\nNumberOfSwitches=" + format_n(f.General.NumberOfSwitches) +
                           "\r\nNumberOfPCs=" + format_n(f.General.NumberOfPCs) +
                           "\r\nNumberOfConnectors=" + format_n(f.General.NumberOfConnectors) + "\r\n";
    // Key order matters, since the result is compared as one string. The coordinates are
    // dereferenced without a check, which relies on sample.top giving xpos and ypos for each
    // device.
    for (const RouterSection& r : f.Routers) {
        expected += "[" + section_name(DeviceKind::Router, r.number) + "]\r\nHostname=" + r.Hostname +
                    "\r\nDevicename=" + r.Devicename + "\r\nSeries=" + r.Series + "\r\nModel=" + r.Model +
                    "\r\nEthernet=" + format_port_value(r.Ethernet) +
                    "\r\nFastEthernet=" + format_port_value(r.FastEthernet) +
                    "\r\nGigabitEthernet=" + format_port_value(r.GigabitEthernet) +
                    "\r\nToken=" + format_port_value(r.Token) + "\r\nSerial=" + format_port_value(r.Serial) +
                    "\r\nBri=" + format_port_value(r.Bri) + "\r\nxpos=" + format_n(*r.xpos) +
                    "\r\nypos=" + format_n(*r.ypos) + "\r\nDCE=" + format_dce_list(r.DCE) + "\r\n";
    }
    for (const SwitchSection& s : f.Switches) {
        expected += "[" + section_name(DeviceKind::Switch, s.number) + "]\r\nHostname=" + s.Hostname +
                    "\r\nDevicename=" + s.Devicename + "\r\nSeries=" + s.Series + "\r\nModel=" + s.Model +
                    "\r\nEthernet=" + format_n(s.Ethernet) + "\r\nFastEthernet=" + format_n(s.FastEthernet) +
                    "\r\nGigabitEthernet=" + format_n(s.GigabitEthernet) + "\r\nToken=" + format_n(s.Token) +
                    "\r\nSerial=" + format_n(s.Serial) + "\r\nBri=" + format_n(s.Bri) +
                    "\r\nxpos=" + format_n(*s.xpos) + "\r\nypos=" + format_n(*s.ypos) + "\r\n";
    }
    for (const PcSection& p : f.PCs) {
        expected += "[" + section_name(DeviceKind::PC, p.number) + "]\r\nName=" + p.Name +
                    "\r\nDevicename=" + p.Devicename + "\r\nxpos=" + format_n(*p.xpos) +
                    "\r\nypos=" + format_n(*p.ypos) + "\r\n";
    }
    // The keys do not come in pairs: both names first, then dev1interface, connectortype and
    // dev2interface. Only plain links occur here; clouds and ISDN links carry further keys.
    for (const ConnectorSection& c : f.Connectors) {
        expected += "[" + connector_section_name(c.number) + "]\r\ndev1name=" + c.dev[1].name +
                    "\r\ndev2name=" + c.dev[2].name + "\r\ndev1interface=" + c.dev[1].interface_text +
                    "\r\nconnectortype=" + c.connectortype + "\r\ndev2interface=" + c.dev[2].interface_text +
                    "\r\ncaption=" + c.caption + "\r\n";
    }
    // Comparing the full text also catches a key or section of the file that the records would
    // silently lose.
    EXPECT_EQ(text, expected);
}

// Covers what the sample lacks: ports given by slot, a cloud with DLCI rows, an ISDN link and a
// background. None of it may raise a problem.
TEST(TopologyFile, SlotRouterCloudIsdnAndBackground) {
    TopologyFile f = read_topology_file(fixture("fixtures/wan.top"));
    EXPECT_TRUE(f.problems.empty()) << problems_of(f);
    ASSERT_EQ(f.Routers.size(), 3u);

    const RouterSection& hub = f.Routers[0];
    EXPECT_TRUE(hub.is_slot_router());
    // A slot list holds slot and port count pairs and leaves count at 0, so here slot 0 has one
    // port.
    EXPECT_EQ(hub.Ethernet, (PortValue{true, 0, {{0, 1}}}));
    // A port type without ports is a plain count of 0 even on a slot router, not a slot list
    // without items.
    EXPECT_EQ(hub.FastEthernet, (PortValue{false, 0, {}}));
    EXPECT_EQ(hub.Serial, (PortValue{true, 0, {{0, 2}, {1, 4}}}));
    // Slot 0 has 2 ports and slot 1 has 4, so the total over the slots is 6.
    EXPECT_EQ(hub.Serial.total(), 6);
    EXPECT_EQ(hub.Bri, (PortValue{true, 0, {{2, 1}}}));
    // DCE items are slot and port, not slot and count: port 1 of slot 0 and port 3 of slot 1.
    EXPECT_EQ(hub.DCE, (std::vector<DceItem>{{0, 1}, {1, 3}}));
    EXPECT_EQ(f.Routers[1].Devicename, "Spoke A");
    EXPECT_EQ(f.Routers[1].Bri.count, 1);

    ASSERT_EQ(f.Connectors.size(), 2u);
    const ConnectorSection& cloud = f.Connectors[0];
    EXPECT_EQ(cloud.kind, ConnectorKind::FrameRelay);
    EXPECT_EQ(cloud.connectortype, "FrameRelay");
    EXPECT_EQ(cloud.caption, "Frame 1");
    EXPECT_EQ(cloud.NumOfDevices, 3);
    EXPECT_EQ(cloud.member_count(), 3);
    EXPECT_EQ(cloud.xpos, 5400);
    EXPECT_EQ(cloud.ypos, 3000);
    EXPECT_EQ(cloud.dev[1], (ConnectorEnd{"Router 1", "Serial 0/0"}));
    EXPECT_EQ(cloud.dev[3], (ConnectorEnd{"Router 3", "Serial 0"}));
    // The cloud has three members, so the fourth end must be left at its default.
    EXPECT_EQ(cloud.dev[4], ConnectorEnd{});
    // Row first, then column, both counted from 1. A row text starting "0, 102, 103" puts 102 into
    // [1][2] and 103 into [1][3].
    EXPECT_EQ(cloud.DLCI[1][2], 102);
    EXPECT_EQ(cloud.DLCI[1][3], 103);
    EXPECT_EQ(cloud.DLCI[2][1], 201);
    EXPECT_EQ(cloud.DLCI[3][1], 301);
    EXPECT_EQ(cloud.DLCI[3][8], 0);
    // Eight rows are expected although the cloud has three members. Line_Read tells a row that was
    // read as zeros from one that was never filled.
    for (int r = 1; r <= 8; ++r) EXPECT_TRUE(cloud.Line_Read[r]) << r;

    const ConnectorSection& isdn = f.Connectors[1];
    EXPECT_EQ(isdn.kind, ConnectorKind::Isdn);
    // The text stays as written in the file while kind holds its meaning; "ISDN" leads to the same
    // kind in ConnectorTypesAndClouds.
    EXPECT_EQ(isdn.connectortype, "BRI");
    EXPECT_TRUE(isdn.is_link());
    EXPECT_EQ(isdn.dev[2], (ConnectorEnd{"Router 1", "Bri 2/0"}));
    EXPECT_EQ(isdn.ToolTip, "R2B0-R1B2/0");
    EXPECT_EQ(isdn.IsdnSwitchType, "basic-ni");
    EXPECT_EQ(isdn.Dev1Dial1, "5551000");
    EXPECT_EQ(isdn.Dev1Spid1, "0155510000101");
    EXPECT_EQ(isdn.Dev1Spid2, "");
    EXPECT_EQ(isdn.Dev2Dial1, "5552000");
    EXPECT_EQ(isdn.Dev2Spid1, "0155520000101");

    // The doubled backslashes are C++ escapes. The value holds single ones, and the default
    // options keep them unchanged.
    EXPECT_EQ(f.Colors.BG_Image, "C:\\Tesselt\\backgrounds\\campus.bmp");
    // This value does not fit in 16 bits, so colours need a wider number than coordinates and
    // counts.
    EXPECT_EQ(f.Colors.BG_Color, 16777215);
}

// Spacing, letter case of keys and left-out keys may differ from the designer's own output without
// raising a problem.
TEST(TopologyFile, HandWrittenFormReadsTheSame) {
    TopologyFile f = read_topology_file(fixture("fixtures/spaced.top"));
    EXPECT_TRUE(f.problems.empty()) << problems_of(f);
    EXPECT_EQ(f.General, (GeneralSection{2, 0, 1, 2}));
    ASSERT_EQ(f.Routers.size(), 2u);
    EXPECT_EQ(f.Routers[0].Hostname, "Router 1");
    // One byte, E9, comes back as it was read; the reader does not convert names to UTF-8.
    EXPECT_EQ(f.Routers[0].Devicename, "Caf\xE9");
    EXPECT_EQ(f.Routers[0].Serial.count, 1);
    EXPECT_EQ(f.Routers[0].FastEthernet, PortValue{});  // missing key: no ports
    EXPECT_EQ(f.Routers[0].DCE, (std::vector<DceItem>{{0, 0}}));
    // An empty Devicename is accepted without a problem, unlike an empty coordinate.
    EXPECT_EQ(f.Routers[1].Devicename, "");
    // Negative coordinates are valid and must keep their sign.
    EXPECT_EQ(f.Routers[1].xpos, -150);
    ASSERT_EQ(f.PCs.size(), 1u);
    EXPECT_EQ(f.PCs[0].Name, "PC 1");
    EXPECT_EQ(f.Connectors[0].connectortype, "Serial");  // key written "ConnectorType"
    EXPECT_EQ(f.Connectors[0].caption, "R1S0 - R2S0");
    EXPECT_EQ(f.Connectors[1].kind, ConnectorKind::Ethernet);
}

// One bad value must not cost the rest of the file. Each check pairs the value that remains with
// the problem that explains it.
TEST(TopologyFile, BrokenFileIsReadAsFarAsItGoes) {
    TopologyFile f = read_topology_file(fixture("fixtures/broken.top"));
    ASSERT_TRUE(f.file_read);
    const std::string all = problems_of(f);

    // Counts: the leading number where there is one, 0 where not, nothing past 16 bits.
    EXPECT_EQ(f.General, (GeneralSection{3, 0, 2, 0}));
    EXPECT_TRUE(has_problem(f, "General", "NumberOfSwitches", "\"abc\" is not a plain number")) << all;
    EXPECT_TRUE(has_problem(f, "General", "NumberOfPCs", "read as 2")) << all;
    EXPECT_TRUE(has_problem(f, "General", "NumberOfConnectors", "outside -32768 to 32767")) << all;
    // The connector count was outside 16 bits and became 0, so no connector section is taken up.
    EXPECT_TRUE(f.Connectors.empty());

    ASSERT_EQ(f.Routers.size(), 3u);
    const RouterSection& r1 = f.Routers[0];
    EXPECT_TRUE(r1.present);
    // An unusable plain count leaves the port type at its default of no ports.
    EXPECT_EQ(r1.Ethernet, PortValue{});
    EXPECT_TRUE(has_problem(f, "Router1", "Ethernet", "\"one\" is not a number")) << all;
    // One value with three complaints: a junk item, a slot beyond 4, and a slot list on a fixed
    // router. The good item 0/2 is kept in spite of them.
    EXPECT_EQ(r1.Serial, (PortValue{true, 0, {{0, 2}}}));
    EXPECT_TRUE(has_problem(f, "Router1", "Serial", "item \"junk\" is not slot/count")) << all;
    EXPECT_TRUE(has_problem(f, "Router1", "Serial", "slot 9 lies outside 0 to 4")) << all;
    EXPECT_TRUE(has_problem(f, "Router1", "Serial", "on a fixed router")) << all;
    // Coordinates are stricter than the counts in [General]. "12x" does not become 12 but leaves
    // the optional empty, so it cannot be taken for a real position.
    EXPECT_FALSE(r1.xpos);
    EXPECT_TRUE(has_problem(f, "Router1", "xpos", "\"12x\" is not a number")) << all;
    EXPECT_TRUE(has_problem(f, "Router1", "ypos", "missing")) << all;
    // Items are judged singly: the one naming port 40 is dropped and its valid neighbours stay.
    EXPECT_EQ(r1.DCE, (std::vector<DceItem>{{0, 0}, {1, 1}}));
    EXPECT_TRUE(has_problem(f, "Router1", "DCE", "port 40 lies outside 0 to 16")) << all;

    // A section that is absent still gets a record, marked not present. This keeps router n at
    // index n - 1, so Router3 is still found at Routers[2].
    EXPECT_FALSE(f.Routers[1].present);
    EXPECT_TRUE(has_problem(f, "Router2", "", "section missing although NumberOfRouters is 3")) << all;

    const RouterSection& r3 = f.Routers[2];
    EXPECT_TRUE(has_problem(f, "Router3", "Ethernet", "a plain count on a slot router")) << all;
    EXPECT_TRUE(has_problem(f, "Router3", "xpos", "\"40000\" lies outside")) << all;
    // "no value" means the key stands there with nothing after it; "missing" means that the key
    // itself is absent.
    EXPECT_TRUE(has_problem(f, "Router3", "ypos", "no value")) << all;
    EXPECT_FALSE(r3.ypos);

    ASSERT_EQ(f.PCs.size(), 2u);
    EXPECT_EQ(f.PCs[0].xpos, 10);
    EXPECT_TRUE(f.PCs[1].present);
    EXPECT_TRUE(has_problem(f, "PC2", "xpos", "missing")) << all;

    // The surplus section is reported but adds no record, since the vector above still holds three
    // routers.
    EXPECT_TRUE(has_problem(f, "Router9", "", "lies beyond NumberOfRouters (3 read)")) << all;
    EXPECT_TRUE(has_problem(f, "Router9", "", "a line without \"=\"")) << all;
    EXPECT_FALSE(f.Colors.BG_Color);
    EXPECT_TRUE(has_problem(f, "Colors", "BG Color", "\"red\" is not a number")) << all;

    // Every problem names where it was found.
    for (const Problem& p : f.problems) EXPECT_FALSE(p.section.empty()) << p.text;
    // The pointer leads into f.problems, which is not changed after this, so it stays valid for
    // the checks below.
    const Problem* xpos = nullptr;
    for (const Problem& p : f.problems)
        if (p.section == "Router1" && p.key == "xpos") xpos = &p;
    ASSERT_NE(xpos, nullptr);
    EXPECT_EQ(xpos->line, 12);
    // The full wording is pinned here once: line, section, key, then the complaint. The other
    // checks look only for a part of it.
    EXPECT_EQ(xpos->text, "line 12: [Router1] xpos: \"12x\" is not a number");
}

// One row of the count table: a complete key line, the number of router records it must lead to,
// and the expected complaint.
struct CountCase {
    // The whole line and not just the number, so that rows can also vary the letter case of the
    // key and the spaces around the equals sign.
    const char* counts;
    std::size_t routers_read;
    const char* problem;  // words of the problem on NumberOfRouters, "" for none
};

class GeneralCounts : public ::testing::TestWithParam<CountCase> {};

// The text has no router sections at all, so the records come from the count alone. Their numbers
// must run from 1 without a gap.
TEST_P(GeneralCounts, BoundTheSectionsRead) {
    const CountCase& c = GetParam();
    TopologyFile f = read_topology_text(std::string("[General]\r\n") + c.counts + "\r\n");
    EXPECT_EQ(f.Routers.size(), c.routers_read);
    for (std::size_t n = 0; n < f.Routers.size(); ++n) EXPECT_EQ(f.Routers[n].number, static_cast<int>(n + 1));
    if (*c.problem) {
        EXPECT_TRUE(has_problem(f, "General", "NumberOfRouters", c.problem)) << problems_of(f);
    }
}

// The limit itself passes: 201 gives 201 records without a complaint about the count, while 32767
// is cut to 201. "1e9" is understood as a number, but it lies outside 16 bits and therefore gives
// 0, not the limit.
INSTANTIATE_TEST_SUITE_P(Table, GeneralCounts,
                         ::testing::Values(CountCase{"NumberOfRouters= 2", 2, ""},
                                           CountCase{"numberofrouters = 2", 2, ""},
                                           CountCase{"NumberOfRouters=", 0, ""},
                                           CountCase{"NumberOfRouters= -5", 0, "below 0"},
                                           CountCase{"NumberOfRouters= 201", 201, ""},
                                           CountCase{"NumberOfRouters= 32767", 201, "above the limit of 201"},
                                           CountCase{"NumberOfRouters= 1e9", 0, "outside"}));

// Tells "could not be read" from "read, but empty": only the first clears file_read.
TEST(TopologyFile, MissingOrEmptyFile) {
    TopologyFile missing = read_topology_file(fixture("no-such-file.top"));
    EXPECT_FALSE(missing.file_read);
    EXPECT_EQ(missing.General, GeneralSection{});
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].text.find("cannot open"), std::string::npos);

    // A folder needs its own case, because on Linux a stream can open one and fail only at the
    // first read.
    TopologyFile folder = read_topology_file(fixture(""));
    EXPECT_FALSE(folder.file_read);

    // Empty text counts as read, and the missing [General] section is then an ordinary problem.
    TopologyFile empty = read_topology_text("");
    EXPECT_TRUE(empty.file_read);
    EXPECT_EQ(empty.device_count(), 0);
    EXPECT_TRUE(has_problem(empty, "General", "", "section missing"));
}

TEST(TopologyFile, AFileAboveTheSizeLimitIsRefusedUnread) {
    platform::testing::ScopedSuiteFolders folders;
    const std::string path = (folders.home() / "huge.top").string();
    {
        // The inner block closes the stream, so the bytes are on disk before the reader opens the
        // file.
        std::ofstream out(path, std::ios::binary);
        out << "[General]\r\nNumberOfRouters= 1\r\n";
        // The two lines above take 31 bytes, so this filler brings the file to 31 bytes over the
        // limit. They are valid on purpose: a reader that took in only the front would report one
        // router.
        out << std::string(topology::Max_Topology_Bytes, ';');
    }
    TopologyFile huge = read_topology_file(path);
    EXPECT_FALSE(huge.file_read);
    EXPECT_EQ(huge.General, GeneralSection{});
    ASSERT_EQ(huge.problems.size(), 1u);
    EXPECT_NE(huge.problems[0].text.find("a file of its kind may hold; not read"), std::string::npos)
        << huge.problems[0].text;
}

// Each connector section shows a different lack, and the text uses bare LF to show that CR LF is
// not required.
TEST(TopologyFile, ConnectorTypesAndClouds) {
    TopologyFile f = read_topology_text(
        "[General]\nNumberOfConnectors= 5\n"
        "[Connector1]\ndev1name=Router 1\ndev2name=Switch 1\ndev1interface=Ethernet 0\n"
        "connectortype=ethernet\ndev2interface=Ethernet 0/1\n"
        "[Connector2]\ndev1name=Router 1\ndev1interface=Serial 0\nconnectortype=ISDN\n"
        "[Connector3]\nConnectorType=FrameRelay\nNumOfDevices=9\nxpos=3000\nypos=2000\n"
        "dev1name=Router 1\ndev1interface=Serial 0\ndev9name=Router 9\n"
        "Line1=1, 2, 3\nLine2=0, 0, 0, 0, 0, 0, 0, 0, \n"
        "[Connector4]\nConnectorType=FrameRelay\nNumOfDevices=\n"
        "[Connector5]\n");
    const std::string all = problems_of(f);
    ASSERT_EQ(f.Connectors.size(), 5u);

    // Type names are matched with their letter case, unlike keys, so "ethernet" has no kind. The
    // text is still kept as written.
    EXPECT_EQ(f.Connectors[0].kind, ConnectorKind::None);
    EXPECT_EQ(f.Connectors[0].connectortype, "ethernet");
    EXPECT_EQ(f.Connectors[0].dev[2].interface_text, "Ethernet 0/1");
    EXPECT_TRUE(has_problem(f, "Connector1", "connectortype", "none of Ethernet")) << all;

    EXPECT_EQ(f.Connectors[1].kind, ConnectorKind::Isdn);
    EXPECT_TRUE(has_problem(f, "Connector2", "dev2name", "no device")) << all;

    const ConnectorSection& cloud = f.Connectors[2];
    // The number stays as the file gave it, while member_count is held to the 8 ends that exist.
    // Loops over dev must use member_count.
    EXPECT_EQ(cloud.NumOfDevices, 9);
    EXPECT_EQ(cloud.member_count(), 8);
    EXPECT_TRUE(has_problem(f, "Connector3", "NumOfDevices", "a cloud of 9 members")) << all;
    EXPECT_EQ(cloud.dev[1].name, "Router 1");
    EXPECT_TRUE(has_problem(f, "Connector3", "dev2name", "no device")) << all;
    // Three values do not fill a row of eight, so the row counts as unread. Line2 holds only zeros
    // but is complete, so it counts as read.
    EXPECT_FALSE(cloud.Line_Read[1]);
    EXPECT_TRUE(has_problem(f, "Connector3", "Line1", "needs 8 values")) << all;
    EXPECT_TRUE(cloud.Line_Read[2]);
    EXPECT_TRUE(has_problem(f, "Connector3", "Line3", "member 3 has no DLCI row")) << all;

    EXPECT_EQ(f.Connectors[3].member_count(), 0);
    EXPECT_TRUE(has_problem(f, "Connector4", "NumOfDevices", "no value")) << all;
    EXPECT_TRUE(has_problem(f, "Connector4", "xpos", "missing")) << all;

    // A bare section header is enough for present; what it lacks is reported key by key.
    EXPECT_TRUE(f.Connectors[4].present);
    EXPECT_TRUE(has_problem(f, "Connector5", "connectortype", "missing")) << all;
}

// The same text is read under both option sets, because the simulator accepts shorter values than
// the designer.
TEST(TopologyFile, SimulatorViewCutsValues) {
    std::string long_name(60, 'x');
    std::string text = "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nDevicename=" + long_name +
                       "\r\nModel=" + std::string(48, 'm') + " tail\r\nSeries=C:\\2500\r\nxpos= 1\r\nypos= 1\r\n";
    TopologyFile designer = read_topology_text(text, ReadOptions::designer());
    EXPECT_EQ(designer.Routers[0].Devicename, long_name);
    EXPECT_EQ(designer.Routers[0].Series, "C:\\2500");

    TopologyFile simulator = read_topology_text(text, ReadOptions::simulator());
    EXPECT_EQ(simulator.Routers[0].Devicename, std::string(49, 'x'));
    // The model text is 53 characters long. A cut at 49 leaves 48 letters and a space, and
    // trimming then removes the space; trimming before the cut would leave it in place.
    EXPECT_EQ(simulator.Routers[0].Model, std::string(48, 'm'));  // cut, then trimmed
    EXPECT_EQ(simulator.Routers[0].Series, "");

    // The default options have a limit too, only a wider one: 300 characters come back as 254.
    TopologyFile cut = read_topology_text("[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nDevicename=" +
                                          std::string(300, 'y') + "\r\n");
    EXPECT_EQ(cut.Routers[0].Devicename.size(), 254u);
}

// Damaged copies of the fixtures never stop the reader and never read past the limits.
TEST(TopologyFile, RandomDamageNeverBreaksTheReader) {
    static const char noise_bytes[] = "[]=,/ \r\n0123456789-.xX\\\"\xE9\0";
    // The length is given explicitly because the bytes include a zero, where construction from the
    // pointer alone would stop. Subtracting 1 drops only the terminator the compiler adds.
    const std::string noise(noise_bytes, sizeof noise_bytes - 1);
    // A fixed seed makes each run repeat the same damage, so a failure can be reproduced. Taking
    // remainders instead of using library distributions keeps the sequence independent of the
    // standard library.
    std::mt19937 random(20240611);
    for (const char* name : {"sample.top", "fixtures/wan.top"}) {
        std::ifstream in(fixture(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string original = bytes.str();
        // Without this check a fixture that failed to open would leave nothing to damage, and the
        // rounds would pass without testing much.
        ASSERT_FALSE(original.empty()) << name;
        for (int round = 0; round < 200; ++round) {
            std::string damaged = original;
            int edits = 1 + static_cast<int>(random() % 20);
            // Erasing can use up the text, and the remainder by size() below must never divide by
            // zero.
            for (int e = 0; e < edits && !damaged.empty(); ++e) {
                std::size_t at = random() % damaged.size();
                switch (random() % 3) {
                    case 0: damaged[at] = noise[random() % noise.size()]; break;
                    // The length may run past the end, since erase stops there by itself; only the
                    // start must lie inside the string.
                    case 1: damaged.erase(at, 1 + random() % 8); break;
                    default: damaged.insert(at, 1, noise[random() % noise.size()]); break;
                }
            }
            // Which problems appear is not checked, as the damage is random. The read has to
            // return and keep to the limits below, whatever the counts now say.
            TopologyFile f = read_topology_text(damaged);
            EXPECT_LE(f.Routers.size(), static_cast<std::size_t>(Max_Routers));
            EXPECT_LE(f.Switches.size(), static_cast<std::size_t>(Max_Switches));
            EXPECT_LE(f.PCs.size(), static_cast<std::size_t>(Max_PCs));
            EXPECT_LE(f.Connectors.size(), static_cast<std::size_t>(Max_Connectors));
            for (const ConnectorSection& c : f.Connectors) EXPECT_LE(c.member_count(), Max_Cloud_Members);
        }
    }
}

}  // namespace
