// Interface creation: names, numbers, kinds, DCE ends, MAC addresses and the
// initial line state.

#include <regex>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

using InterfaceTest = Console_Test;

// The interface table counts from 1, so the loop runs from 1 up to and including Interface_Count;
// a device without ports gives an empty list.
std::vector<std::string> names(const Device_Record& r) {
    std::vector<std::string> out;
    for (int i = 1; i <= r.Interface_Count; ++i) out.push_back(r.Interfaces[i].Interface_Name);
    return out;
}

std::vector<std::string> numbers(const Device_Record& r) {
    std::vector<std::string> out;
    for (int i = 1; i <= r.Interface_Count; ++i) out.push_back(r.Interfaces[i].Interface_Number);
    return out;
}

// Each row gets a fresh window, so its ports start at slot 1. The count comes in two forms: "2"
// asks for two ports, "0/2" for two ports in slot 0. For serial ports the slot changes only the
// name: Serial0 becomes Serial0/0, while the numbers stay "0" and "1".
TEST_F(InterfaceTest, NamesAndNumbersByKindAndDevice) {
    struct Case {
        std::string device_type, series, model, kind, count;
        std::vector<std::string> names, numbers;
    };
    // One BRI port fills three table entries, the port itself and its channels :1 and :2, so "0/2"
    // yields six entries numbered 1 to 6. TOKENRING and PRI add no entries, hence the empty lists.
    const std::vector<Case> cases = {
        {"", "2600", "2621", "SERIAL", "2", {"Serial0", "Serial1"}, {"0", "1"}},
        {"", "2600", "2621", "SERIAL", "0/2", {"Serial0/0", "Serial0/1"}, {"0", "1"}},
        {"", "2600", "2621", "FASTETHERNET", "2", {"FastEthernet0/0", "FastEthernet0/1"}, {"0", "1"}},
        {"", "1700", "1720", "FASTETHERNET", "2", {"FastEthernet0", "FastEthernet1"}, {"1", "2"}},
        {"", "3600", "3620", "FASTETHERNET", "1/2", {"FastEthernet1/0", "FastEthernet1/1"}, {"1", "2"}},
        {"", "2500", "2501", "ETHERNET", "2", {"Ethernet0", "Ethernet1"}, {"0", "1"}},
        {"Switch1900", "1900", "1912", "FASTETHERNET", "2", {"FastEthernet0/26", "FastEthernet0/27"}, {"1", "2"}},
        {"Switch2900", "2900", "2950", "FASTETHERNET", "2", {"FastEthernet0/1", "FastEthernet0/2"}, {"1", "2"}},
        {"Switch3550", "3500", "3550", "GIGETHERNET", "2", {"GigabitEthernet0/1", "GigabitEthernet0/2"}, {"1", "2"}},
        {"Switch5000", "5000", "5002", "FASTETHERNET", "4", {"1/1", "1/2", "2/1", "2/2"}, {"1", "2", "3", "4"}},
        {"Switch1900", "1900", "1912", "ETHERNET", "2", {"Ethernet0/1", "Ethernet0/2"}, {"0", "1"}},
        {"", "2500", "2503", "BRI", "1", {"Bri0", "Bri0:1", "Bri0:2"}, {"1", "2", "3"}},
        {"", "2500", "2503", "BRI", "0/2", {"Bri0/0", "Bri0/0:1", "Bri0/0:2", "Bri0/1", "Bri0/1:1", "Bri0/1:2"},
         {"1", "2", "3", "4", "5", "6"}},
        {"", "2500", "2501", "TOKENRING", "2", {}, {}},
        {"", "3600", "3640", "PRI", "1", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device_type + " " + c.kind + " " + c.count);
        frmDocument& window = *state.Add_Device_Window();
        window.Record.Device_Type = c.device_type;
        // Type, series and model must be set before createinterface, because the names depend on
        // them: two FASTETHERNET ports are FastEthernet0/0 and 0/1 on a 2621 but FastEthernet0/26
        // and 0/27 on a Switch1900.
        window.Add_Router_Series_Model(c.series, c.model);
        window.createinterface(c.kind, c.count);
        EXPECT_EQ(names(window.Record), c.names);
        EXPECT_EQ(numbers(window.Record), c.numbers);
        // PRI leaves its trace in this flag instead of in the table. Flags in these records are -1
        // when set and 0 when clear.
        EXPECT_EQ(window.Record.Controller_T1, c.kind == "PRI" ? -1 : 0);
        // The register is filled in even for the kinds that add no port, such as TOKENRING.
        EXPECT_EQ(window.Record.Config_Register, "0X2102");
    }
}

TEST_F(InterfaceTest, KindValues) {
    frmDocument& router = *state.Add_Device_Window();
    router.Add_Router_Series_Model("3600", "3640");
    // BRI comes last on purpose of the indexing: it takes slots 5, 6 and 7, so the four kinds
    // before it occupy exactly one slot each and row i of the expectations belongs to slot i + 1.
    for (const char* kind : {"SERIAL", "ETHERNET", "FASTETHERNET", "GIGETHERNET", "BRI"}) {
        router.createinterface(kind, "1");
    }
    struct Expect {
        std::string media, layer2, encapsulation, ipx, bandwidth;
        int16_t cost;
    };
    // The first three costs agree with 100000 divided by the bandwidth and rounded down: 100000 /
    // 1544 is 64.77, giving 64, and 100000 / 10000 gives 10. The GIGETHERNET and BRI costs do not
    // follow from their bandwidth text, so they are fixed expectations.
    const std::vector<Expect> expected = {
        {"SERIAL", "HDLC", "HDLC", "HDLC", "1544", 64},
        {"ETHERNET", "ETHERNET", "ARPA", "NOVELL-ETHER", "10000", 10},
        {"ETHERNET", "ETHERNET", "ARPA", "NOVELL-ETHER", "100000", 1},
        {"ETHERNET", "ETHERNET", "ARPA", "", "100000000", 1},
        {"BRI", "HDLC", "HDLC", "HDLC", "", 1500},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Interface_Record& port = router.Record.Interfaces[static_cast<int>(i) + 1];
        EXPECT_EQ(port.Media, expected[i].media);
        EXPECT_EQ(port.Layer2_Type, expected[i].layer2);
        EXPECT_EQ(port.Encapsulation, expected[i].encapsulation);
        EXPECT_EQ(port.Default_Encapsulation, expected[i].encapsulation);
        EXPECT_EQ(port.Ipx_Encapsulation, expected[i].ipx);
        EXPECT_EQ(port.Bandwidth, expected[i].bandwidth);
        EXPECT_EQ(port.Ospf_Cost, expected[i].cost);
        EXPECT_EQ(port.Position, static_cast<int16_t>(i + 1));
        // A router's ports all end up administratively down.
        EXPECT_EQ(port.Shutdown, -1);
        EXPECT_EQ(port.Status, "down");
        EXPECT_EQ(port.Line_Protocol, "down");
        EXPECT_EQ(port.Layer2_State, 4);
        EXPECT_EQ(port.Cdp_Enabled, -1);
        EXPECT_EQ(port.Ospf_Priority, 1);
        EXPECT_EQ(port.Ospf_Dr, "0.0.0.0");
    }
    EXPECT_EQ(router.Record.Interfaces[1].Lmi_Type, "CISCO");
    EXPECT_EQ(router.Record.Interfaces[2].Vlan, "1");
    EXPECT_EQ(router.Record.Interfaces[3].Trunk_Mode, "Off");
    EXPECT_EQ(router.Record.Interfaces[6].Ipx_Encapsulation, "");  // Bri0:1
}

// A port is a DCE end when the comma-separated list names it. Without a slot in the count, "0/1"
// and "1" both hit the second port, but "1/1" hits none. With count "1/4" the ports are 1/0 to
// 1/3, so "0/1" is passed over and "1/3" sets the fourth flag.
TEST_F(InterfaceTest, SerialPortsInTheDceListAreDceEnds) {
    const std::vector<std::tuple<std::string, std::string, std::vector<int16_t>>> cases = {
        {"2", "0/1", {0, -1}},
        {"2", "1", {0, -1}},
        {"0/2", "0/0,0/1", {-1, -1}},
        {"3", "", {0, 0, 0}},
        {"2", "1/1", {0, 0}},
        // A slot router's ports match only their own slot's form.
        {"1/4", "0/1,1/3", {0, 0, 0, -1}},
    };
    for (const auto& [count, dce, expected] : cases) {
        frmDocument& router = *state.Add_Device_Window();
        // createinterface takes the DCE list from this shared text and not from an argument, so it
        // has to be set before the call, and again for each row because the state is shared
        // between the windows.
        state.Pending_Action_Text = dce;
        router.createinterface("SERIAL", count);
        std::vector<int16_t> flags;
        for (int i = 1; i <= router.Record.Interface_Count; ++i) flags.push_back(router.Record.Interfaces[i].Is_Dce);
        EXPECT_EQ(flags, expected) << count << " / " << dce;
    }
}

TEST_F(InterfaceTest, SummaryCountsTheTopologyInterfacesByKind) {
    struct Case {
        std::string model;
        std::vector<std::pair<std::string, std::string>> kinds;  // kind, count
        std::string type;
        std::string expected;
    };
    // The order of the kinds in the summary is fixed and not that of creation: the 2621 gets its
    // FastEthernet ports first, yet reads "2S 2Fe". A BRI port counts once although it fills three
    // entries, and the gigabit ports of the 2950 do not appear.
    const std::vector<Case> cases = {
        {"2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "router", "2501:1E 2S"},
        {"2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}}, "router", "2503:1E 2S 1B"},
        {"2621", {{"FASTETHERNET", "2"}, {"SERIAL", "0/2"}}, "router", "2621:2S 2Fe"},
        {"2600", {}, "router", "2600:"},
        {"2950", {{"FASTETHERNET", "2"}, {"GIGETHERNET", "2"}}, "Switch2900", "2950:2Fe"},
        {"", {{"ETHERNET", "1"}}, "pc", "PC 1E"},
    };
    for (const Case& c : cases) {
        frmDocument& device = *state.Add_Device_Window();
        // Routers and PCs create their ports with an empty type and receive "router" or "pc" only
        // for the summary. A switch needs its type from the start, since port names depend on it.
        device.Record.Device_Type = c.type == "router" || c.type == "pc" ? "" : c.type;
        device.Add_Router_Series_Model("", c.model);
        for (const auto& [kind, count] : c.kinds) device.createinterface(kind, count);
        device.Record.Device_Type = c.type;
        EXPECT_EQ(device.Return_My_model_and_componenets(), c.expected) << c.model;
        EXPECT_EQ(device.Record.Device_Summary, c.expected);
    }
}

TEST_F(InterfaceTest, RandomAddressesComeFromTheInjectedSource) {
    // Both groups after the prefix are numbers from 1000 to 9999, so a group cannot start with 0.
    // The length is 4 + 1 + 4 + 1 + 4 = 14 characters.
    const std::regex form("000C\\.[1-9][0-9]{3}\\.[1-9][0-9]{3}");
    frmDocument& a = *state.Add_Device_Window();
    a.createinterface("FASTETHERNET", "3");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::regex_match(a.Record.Interfaces[i].Mac_Address, form));
    EXPECT_EQ(a.Record.Interfaces[1].Mac_Address.size(), 14u);

    // The same seed draws the same addresses.
    platform::SeededRandom again{7};
    // The second state shares timers, clock and boxes with the fixture but draws from its own
    // source. The addresses can agree only while both states make the same draws in the same
    // order, here one window followed by three ports.
    Strovan_State other{timers, clock, again, boxes};
    frmDocument& b = *other.Add_Device_Window();
    b.createinterface("FASTETHERNET", "3");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(a.Record.Interfaces[i].Mac_Address, b.Record.Interfaces[i].Mac_Address);
}

TEST_F(InterfaceTest, TwelvePortSwitchSharesOneBaseAddress) {
    frmDocument& sw = *state.Add_Device_Window();
    std::string type = "Switch1900";
    sw.set_device_type(type);
    sw.Add_Router_Series_Model("1900", "1912");
    sw.createinterface("ETHERNET", "12");
    sw.createinterface("FASTETHERNET", "2");
    const Device_Record& r = sw.Record;
    // The first 13 of the 14 characters are common to the twelve Ethernet ports, and the last is
    // the port number as a hex digit: port 9 ends in 9, port 10 in A, port 12 in C.
    const std::string base = r.Interfaces[1].Mac_Address.substr(0, 13);
    const std::vector<std::string> endings = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r.Interfaces[i].Mac_Address, base + endings[i - 1]) << i;
    // Every port of a switch is up, not shut down, in VLAN 1.
    for (int i = 1; i <= r.Interface_Count; ++i) {
        EXPECT_EQ(r.Interfaces[i].Shutdown, 0);
        EXPECT_EQ(r.Interfaces[i].Status, "up");
        EXPECT_EQ(r.Interfaces[i].Line_Protocol, "up");
        EXPECT_EQ(r.Interfaces[i].Vlan, "1");
    }
    // Slot 13 follows the twelve Ethernet ports, but the uplink's name does not come from its
    // slot: it is 0/26, as on a switch where it is the first port.
    EXPECT_EQ(r.Interfaces[13].Interface_Name, "FastEthernet0/26");
}

TEST_F(InterfaceTest, A3550PortIsDynamicDesirableAndA5002TrunksAllVlans) {
    frmDocument& s3550 = *state.Add_Device_Window();
    std::string type = "Switch3500";
    s3550.set_device_type(type);
    s3550.createinterface("FASTETHERNET", "1");
    EXPECT_EQ(s3550.Record.Interfaces[1].Switchport_Mode, "dynamic desirable");
    frmDocument& cat = *state.Add_Device_Window();
    type = "Switch5000";
    cat.set_device_type(type);
    cat.Add_Router_Series_Model("5000", "5002");
    cat.createinterface("FASTETHERNET", "1");
    EXPECT_EQ(cat.Record.Interfaces[1].Trunk_Allowed_Vlans, "1-1005");
}

TEST_F(InterfaceTest, CountZeroChangesNothing) {
    frmDocument& router = *state.Add_Device_Window();
    // This is a copy and not a reference, so the comparison below detects a change to any field
    // the record's equality covers. The register staying empty shows that a zero count does less
    // than an unsupported kind, which still sets it.
    const Device_Record before = router.Record;
    router.createinterface("SERIAL", "0");
    router.createinterface("ETHERNET", "0/0");
    EXPECT_EQ(router.Record, before);
    EXPECT_EQ(router.Record.Config_Register, "");
}

TEST_F(InterfaceTest, LaterCallsResetEarlierPortsAndTheTableStopsAtItsLastSlot) {
    frmDocument& router = *state.Add_Device_Window();
    router.createinterface("SERIAL", "2");
    // Port 1 is brought up by hand so that the reset is visible: adding one Ethernet port puts it
    // back to shut down and "down".
    router.Record.Interfaces[1].Shutdown = 0;
    router.Record.Interfaces[1].Status = "up";
    router.createinterface("ETHERNET", "1");
    EXPECT_EQ(router.Record.Interfaces[1].Shutdown, -1);
    EXPECT_EQ(router.Record.Interfaces[1].Status, "down");

    // Three slots are taken, so only 21 of the 40 ports fit, in slots 4 to 24. Ethernet numbering
    // starts again at 0 in slot 4, which makes slot 24 Ethernet20.
    router.createinterface("ETHERNET", "40");
    EXPECT_EQ(router.Record.Interface_Count, 24);
    EXPECT_EQ(router.Record.Interfaces.last(), 24);
    EXPECT_EQ(router.Record.Interfaces[24].Interface_Name, "Ethernet20");
}

}  // namespace
}  // namespace console_test
