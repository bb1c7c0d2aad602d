/*
 * Builds small topology texts, reads them into a cable table and checks the records, the count,
 * the log lines and the clouds handed to the patch panel. The reader asks for device models
 * through links that the fixture answers from a map, because the model decides how an interface
 * text is stored. Later tests take the steps that work on such records: turning a device name into
 * the number-based form "Router<n>", and marking the ports of a device that a cable record names.
 * Record 1 is the first one used, so a record has the number of its connector section.
 */
#include "simulator/shell/cable_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/shell/shell_routines.h"
#include "tests/shell/shell_topology_text.h"
#include "topology/topology_file.h"

namespace {

using shell::Cable_Record;
using shell_test::Topology_Text;

struct Cable_Fixture {
    std::map<int, std::string> models;  // device number -> model
    // Numbers of the connector sections that the reader passed on as clouds, in reading order.
    std::vector<int> clouds;
    shell::Cable_Table_Type table;
    // No reading leaves -1 here, so a test that expects 0 also proves that the reader wrote the
    // count.
    int16_t count = -1;

    // Both lambdas hold the fixture's address, so the links must not outlive it; read() uses them
    // for the length of one call.
    shell::Cable_Reader_Links links() {
        return {[this](int n) -> std::optional<std::string> {
                    // The lookup uses find, as operator[] would add an empty model for an unknown
                    // number and a device without a window could no longer be told from a known
                    // one.
                    auto it = models.find(n);
                    if (it == models.end()) return std::nullopt;
                    return it->second;
                },
                [this](int16_t k, const topology::ConnectorSection&) { clouds.push_back(k); }};
    }
    // Neither the table nor the count is reset here, so a second call on the same fixture shows
    // what the reader itself clears.
    void read(const std::string& text) {
        topology::TopologyFile file = topology::read_topology_text(text, topology::ReadOptions::simulator());
        shell::read_connector_ini_info(file, table, count, links());
    }
};

TEST(ShellCableTable, RouterToSwitchCableHasNumberedEndsAfterNormalising) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    // Devices are numbered routers first, then switches: with one router, Switch 1 is device 2.
    f.models = {{1, "2501"}, {2, "1912"}};
    f.read(Topology_Text()
               .general(1, 1, 0, 1)
               .cable(1, "Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Ethernet 0/1")
               .str());
    ASSERT_EQ(f.count, 1);

    shell::Device_Names_Table names;
    names[1] = "Router1";
    names[2] = "Switch1";
    // The numbers are routers, switches, PCs and all devices. Switch1 therefore becomes Router2,
    // since 1 router + switch 1 = 2.
    Various_Functions::Device_Naming naming{1, 1, 0, 2, &names};
    Cable_Record& r = f.table[1];
    // The name is changed in place inside the table record, so the whole record can be compared
    // afterwards.
    Various_Functions::Normalize_Device_Name(r.dev1name, naming);
    Various_Functions::Normalize_Device_Name(r.dev2name, naming);

    Cable_Record expected;
    expected.dev1name = "Router1";
    expected.dev1interface = "Ethernet0";
    expected.connectortype = "Ethernet";
    expected.dev2name = "Router2";
    expected.dev2interface = "Ethernet0/1";
    EXPECT_EQ(r, expected);  // the seven ISDN fields stay empty
}

// Interface texts as the designer or a hand may write them, on either end.
TEST(ShellCableTable, InterfaceSpellingsBecomeSimulatorNames) {
    platform::testing::ScopedSuiteFolders folders;
    struct Case {
        std::string model;  // model of router 1
        int end;
        std::string written;
        std::string stored;
    };
    // The two ends follow different rules for an unnumbered slot on a 2501: "Fast Ethernet 0"
    // gives "FastEthernet0/0" on end 1 but "FastEthernet0" on end 2, and "FastEthernet 0", without
    // the inner blank, gives the reverse. On the 2620 and 2621 a plain "Ethernet 1" becomes port 1
    // of slot 0, "FastEthernet0/1", while a 2611 keeps "Ethernet1". A change to one end's rule
    // must not be copied to the other.
    const std::vector<Case> cases = {
        {"2501", 1, "Fe 0/26", "FastEthernet0/26"},
        {"2501", 2, "Fe 0/27", "FastEthernet0/27"},
        {"2501", 1, "Fe 0/5", "FastEthernet0/5"},
        {"2501", 1, "Fast Ethernet 0", "FastEthernet0/0"},
        {"2501", 2, "Fast Ethernet 0", "FastEthernet0"},
        {"2501", 2, "FastEthernet 0", "FastEthernet0/0"},
        {"2501", 1, "FastEthernet 0", "FastEthernet0"},
        {"2620", 1, "Ethernet 1", "FastEthernet0/1"},
        {"2621", 2, "Ethernet 0", "FastEthernet0/0"},
        {"2620", 1, "FastEthernet0/1", "FastEthernet0/1"},
        {"2620", 2, "Fast Ethernet 0/1", "FastEthernet0/1"},
        {"2621", 1, "FastEthernet 0/1", "FastEthernet0/1"},
        {"2611", 1, "Ethernet 1", "Ethernet1"},
        {"2620", 1, "Serial 0", "Serial0"},
        {"2501", 1, "Fa 1/2", "1/2"},  // a 5002's supervisor port
        {"2501", 2, "Fa 2/3", "2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + " end " + std::to_string(c.end) + " " + c.written);
        // Router 1, of the model under test, sits on the end under test.
        Cable_Fixture f;
        // A fresh fixture for each row keeps one model per device number. Router 2 stays a 2501 on
        // "Serial 1", so just the end under test varies.
        f.models = {{1, c.model}, {2, "2501"}};
        const bool first = c.end == 1;
        // For end 2 the same two ends are swapped: Router 2 is written first and Router 1, with
        // the text under test, second.
        f.read(Topology_Text()
                   .general(2, 0, 0, 1)
                   .cable(1, "Ethernet", first ? "Router 1" : "Router 2", first ? c.written : "Serial 1",
                          first ? "Router 2" : "Router 1", first ? "Serial 1" : c.written)
                   .str());
        EXPECT_EQ(first ? f.table[1].dev1interface : f.table[1].dev2interface, c.stored);
    }
}

// Connector type "BRI" is stored as "ISDN", so later code has one type to test for. The optional
// keys are copied as text, which keeps long SPID numbers whole.
TEST(ShellCableTable, IsdnCableKeepsItsKeysAndBriIsStoredAsIsdn) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    f.models = {{1, "2503"}, {2, "2503"}};
    f.read(Topology_Text()
               .general(2, 0, 0, 2)
               .cable(1, "BRI", "Router 1", "Bri 0", "Router 2", "Bri 0",
                      {{"IsdnSwitchType", "basic-ni"},
                       {"Dev1Spid1", "51055510000001"},
                       {"Dev1Spid2", "51055510010001"},
                       {"Dev2Spid1", "51055520000001"},
                       {"Dev2Spid2", "51055520010001"},
                       {"Dev1Dial1", "5551000"},
                       {"Dev2Dial1", "5552000"}})
               .cable(2, "ISDN", "Router 1", "Bri 1", "Router 2", "Bri 1",
                      {{"IsdnSwitchType", "basic-5ess"}, {"Dev1Spid1", "1"}, {"Dev2Spid1", "2"}})
               .str());
    ASSERT_EQ(f.count, 2);
    const Cable_Record& bri = f.table[1];
    EXPECT_EQ(bri.connectortype, "ISDN");
    EXPECT_EQ(bri.dev1interface, "Bri0");
    EXPECT_EQ(bri.IsdnSwitchType, "basic-ni");
    EXPECT_EQ(bri.Dev1Spid1, "51055510000001");
    EXPECT_EQ(bri.Dev1Spid2, "51055510010001");
    EXPECT_EQ(bri.Dev2Spid1, "51055520000001");
    EXPECT_EQ(bri.Dev2Spid2, "51055520010001");
    EXPECT_EQ(bri.Dev1Dial1, "5551000");
    EXPECT_EQ(bri.Dev2Dial1, "5552000");
    const Cable_Record& isdn = f.table[2];
    EXPECT_EQ(isdn.connectortype, "ISDN");
    // The second cable gives no second SPIDs while the first one does, so empty fields here show
    // that nothing is carried over from the record before.
    EXPECT_EQ(isdn.Dev1Spid2, "");
    EXPECT_EQ(isdn.Dev2Spid2, "");
}

// A cloud section still uses up its number: its record holds the type but no ends, and cable 3 is
// stored at index 3, not moved down to 2.
TEST(ShellCableTable, FrameRelayCloudGoesToThePatchPanelAndTheNextCablesAreRead) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    f.models = {{1, "2501"}, {2, "2501"}, {3, "2501"}};
    f.read(Topology_Text()
               .general(3, 0, 0, 3)
               .cable(1, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0")
               .section("Connector2", {{"ConnectorType", "FrameRelay"},
                                       {"NumOfDevices", " 2"},
                                       {"dev1name", "Router 1"},
                                       {"dev1interface", "Serial 1"},
                                       {"dev2name", "Router 3"},
                                       {"dev2interface", "Serial 0"},
                                       {"Line1", "0, 102, 0, 0, 0, 0, 0, 0, "},
                                       {"Line2", "201, 0, 0, 0, 0, 0, 0, 0, "}})
               .cable(3, "Serial", "Router 2", "Serial 1", "Router 3", "Serial 1")
               .str());
    // The link is called once, with the section's number 2, and not for the serial cables on
    // either side of it.
    EXPECT_EQ(f.clouds, std::vector<int>{2});
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.table[2].connectortype, "FrameRelay");
    EXPECT_EQ(f.table[2].dev1name, "");  // a cloud names no cable end
    EXPECT_EQ(f.table[3].dev1name, "Router2");
    EXPECT_EQ(f.table[3].dev2interface, "Serial1");
}

// The same table is read into three times with 2, 1 and 0 cables. Each shorter topology must blank
// the records that it no longer fills, not just lower the count.
TEST(ShellCableTable, ReadingAgainLeavesNothingOfTheEarlierTopology) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    f.models = {{1, "2503"}, {2, "2503"}};
    f.read(Topology_Text()
               .general(2, 0, 0, 2)
               .cable(1, "ISDN", "Router 1", "Bri 0", "Router 2", "Bri 0", {{"Dev1Spid1", "111"}})
               .cable(2, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0")
               .str());
    ASSERT_EQ(f.count, 2);
    f.read(Topology_Text()
               .general(2, 0, 0, 1)
               .cable(1, "Ethernet", "Router 1", "Ethernet 0", "Router 2", "Ethernet 0")
               .str());
    EXPECT_EQ(f.count, 1);
    // Record 1 is filled again by a cable without SPIDs, so the "111" of the first reading has to
    // be gone.
    EXPECT_EQ(f.table[1].Dev1Spid1, "");
    // Index 2 lies above the new count, yet it must equal a default record, as code that looks
    // past the count would otherwise find an old cable.
    EXPECT_EQ(f.table[2], Cable_Record{});

    f.read(Topology_Text().general(2, 0, 0, 0).str());
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.table[1], Cable_Record{});
}

// The section of connector 1 is present, but the number of sections to read comes from [General].
// Without that number nothing is read and the count becomes 0.
TEST(ShellCableTable, MissingConnectorCountGivesAnEmptyTable) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    f.read(Topology_Text()
               .section("General", {{"NumberOfRouters", " 2"}})
               .cable(1, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0")
               .str());
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.table[1], Cable_Record{});
}

// A bad end costs one log line and neither drops the cable nor stops the loop. A number without a
// model is logged with error 9, an end whose number is no number with error 13.
TEST(ShellCableTable, EndOnARouterWithoutWindowIsLoggedAndTheReadingGoesOn) {
    platform::testing::ScopedSuiteFolders folders;
    Cable_Fixture f;
    // Two routers, one switch and one PC take the numbers 1 to 4 in that order, so 9 is missing
    // from the map.
    f.models = {{1, "2620"}, {2, "2501"}, {3, "1912"}, {4, "PC"}};
    f.read(Topology_Text()
               .general(2, 1, 1, 3)
               .cable(1, "Ethernet", "Router 9", "Ethernet 0", "Router 1", "Ethernet 0")
               .cable(2, "Ethernet", "Router x", "Ethernet 0", "Router 2", "Ethernet 0")
               .cable(3, "Ethernet", "Router 1", "Ethernet 1", "Switch 1", "Ethernet 0/1")
               .str());
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.table[1].dev1name, "Router9");
    // Router 1 is a 2620 here, so "Ethernet 0" is stored as port 0 of slot 0.
    EXPECT_EQ(f.table[1].dev2interface, "FastEthernet0/0");  // the other end still gets its rule
    EXPECT_EQ(f.table[3].dev1interface, "FastEthernet0/1");
    const auto lines = shell_test::log_lines();
    // Three cables give two lines: the third has two known ends and adds none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("load frmMain() - frmMain - 9 - Subscript out of range"), std::string::npos);
    EXPECT_NE(lines[1].find("load frmMain() - frmMain - 13 - Type mismatch"), std::string::npos);
}

// All 401 sections exist and the count says 401, so the stop at 400 comes from the limit of the
// table and not from a missing section.
TEST(ShellCableTable, NoRecordBeyondFourHundredIsWritten) {
    platform::testing::ScopedSuiteFolders folders;
    Topology_Text t;
    t.general(2, 0, 0, 401);
    for (int k = 1; k <= 401; ++k) t.cable(k, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0");
    Cable_Fixture f;
    f.models = {{1, "2501"}, {2, "2501"}};
    f.read(t.str());
    EXPECT_EQ(f.count, 400);
    // The last allowed record is filled completely, which rules out a limit that stops one too
    // early.
    EXPECT_EQ(f.table[400].dev2name, "Router2");
    const auto lines = shell_test::log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("connectors after 400 are not read"), std::string::npos);
}

TEST(ShellNormalizeDeviceName, NamesResolveToDeviceNumbers) {
    shell::Device_Names_Table names;
    // Device numbers start at 1, so the empty text at index 0 is a filler that the loop below
    // skips.
    const char* own[] = {"", "Router1", "Router2", "Router3", "Switch1", "Core", "PC1", "PC2", "PC3", "PC4"};
    for (int k = 1; k <= 9; ++k) names[k] = own[k];
    // Three routers, two switches and four PCs make nine devices: routers are 1 to 3, switches 4
    // and 5, PCs 6 to 9. The naming keeps a pointer to names, so entries changed further down are
    // seen by later calls.
    Various_Functions::Device_Naming naming{3, 2, 4, 9, &names};
    struct Case {
        std::string name, result;
        bool unreadable;
    };
    // Switch1 gives 3 + 1 = 4 and PC4 gives 3 + 2 + 4 = 9. Switch3 exceeds the two switches and
    // stays as it is, while Router4 stays too although there are three routers. Core is found as
    // the own name of device 5, but CoreA is not, so the whole name has to match. The lower-case
    // router2 is the one row reported as unreadable.
    const std::vector<Case> cases = {
        {"Router2", "Router2", false},  {"Switch1", "Router4", false}, {"PC4", "Router9", false},
        {"Switch3", "Switch3", false},  {"Core", "Router5", false},    {"Router4", "Router4", false},
        {"router2", "router2", true},   {"Nowhere", "Nowhere", false}, {"CoreA", "CoreA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        bool unreadable = false;
        std::string result = Various_Functions::Normalize_Device_Name(name, naming, &unreadable);
        // The result arrives twice, as the return value and in the argument itself, and callers
        // may use either.
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(name, c.result);
        EXPECT_EQ(unreadable, c.unreadable);
    }
    // A device whose own name holds a kind word is found by that name.
    names[5] = "EdgeRouter";
    std::string edge = "EdgeRouter";
    // Starts as true so that the check below proves the call clears the flag on success.
    bool unreadable = true;
    EXPECT_EQ(Various_Functions::Normalize_Device_Name(edge, naming, &unreadable), "Router5");
    EXPECT_FALSE(unreadable);
    // A switch number beyond the switches, whose name is a device's own name.
    names[6] = "Switch3";
    std::string third = "Switch3";
    // The same text stayed "Switch3" in the table above; now that device 6 bears that name, the
    // search by own name finds it. The last argument may be left out.
    EXPECT_EQ(Various_Functions::Normalize_Device_Name(third, naming), "Router6");
}

}  // namespace

namespace {

// A port counts as cabled if a record within the count names this device and this interface, on
// either end. Router 1 is therefore first in record 1 and second in record 2, where "ethernet0"
// also shows that letter case is ignored.
TEST(ShellCabledPorts, EveryTopologyInterfaceIsMarkedFromTheCableTable) {
    shell::Cable_Table_Type table;
    table[1] = Cable_Record{.dev1name = "Router1", .dev1interface = "Serial0", .connectortype = "Serial",
                            .dev2name = "Router2", .dev2interface = "Serial0"};
    table[2] = Cable_Record{.dev1name = "Router3", .dev1interface = "Ethernet0", .connectortype = "Ethernet",
                            .dev2name = "Router1", .dev2interface = "ethernet0"};
    table[3] = Cable_Record{.dev1name = "Router1", .dev1interface = "Serial1", .connectortype = "Serial",
                            .dev2name = "Router2", .dev2interface = "Serial1"};  // beyond the count

    Device_Record router;
    router.Device_Number = 1;
    // Each flag starts as kTrue, so a kFalse afterwards can only have been written by the marking.
    for (const char* name : {"Serial0", "Serial1", "Ethernet0"}) {
        ++router.Interface_Count;
        router.Interfaces[router.Interface_Count].Interface_Name = name;
        router.Interfaces[router.Interface_Count].Cable_Connected = kTrue;
    }
    // Logical interfaces follow the physical ones, so with three physical ports the first logical
    // one sits at index 4.
    router.Interfaces[4].Interface_Name = "Loopback0";  // a logical interface keeps its flag
    router.Interfaces[4].Cable_Connected = kTrue;
    router.Logical_Interface_Count = 1;

    // With a count of 2 the third record is not looked at, and Serial1 loses its flag although
    // that record names it.
    shell::Mark_Cabled_Ports(table, 2, router);
    EXPECT_EQ(router.Interfaces[1].Cable_Connected, kTrue);
    EXPECT_EQ(router.Interfaces[2].Cable_Connected, kFalse);
    EXPECT_EQ(router.Interfaces[3].Cable_Connected, kTrue);
    EXPECT_EQ(router.Interfaces[4].Cable_Connected, kTrue);

    // Same ports, now as device 2 and with all three records in reach: Serial1 is set again, and
    // Ethernet0, which was set for device 1, is cleared.
    router.Device_Number = 2;
    shell::Mark_Cabled_Ports(table, 3, router);
    EXPECT_EQ(router.Interfaces[1].Cable_Connected, kTrue);
    EXPECT_EQ(router.Interfaces[2].Cable_Connected, kTrue);
    EXPECT_EQ(router.Interfaces[3].Cable_Connected, kFalse);

    router.Device_Number = 9;
    // Device 9 is in no record, so the three physical flags are cleared even though the search
    // runs over 397 empty records.
    shell::Mark_Cabled_Ports(table, 400, router);  // empty records match nothing
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(router.Interfaces[i].Cable_Connected, kFalse);
}

}  // namespace
