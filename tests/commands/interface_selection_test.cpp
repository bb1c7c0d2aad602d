/*
 * Runs "interface" command lines against a small router or switch and checks what they select,
 * create or refuse. A line goes through run() together with its expanded command words; the tests
 * then read the reply, the CLI mode, the current slot and the logical interface count from the
 * device record. An existing interface is selected again, while a missing logical one is added
 * behind the ports if its name is accepted and the table has room. Modes are compared as plain
 * numbers, where 4 is the global configuration mode that SetUp leaves the device in.
 */
#include "simulator/commands/interface_selection.h"
#include "simulator/commands/mode_commands.h"

#include <gtest/gtest.h>

#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

const std::string kInvalid = "\r\nInvalid Command";
const std::string kIncomplete = "\r\nIncomplete Command.";

class Interface_Selection_Test : public Command_Test {
protected:
    void SetUp() override {
        make_2600();
        // The lines under test are typed in configuration mode, so a refused line is recognised by
        // the mode still being 4.
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
    }

    // Slot 0 means that no interface is selected and is reported as an empty name.
    std::string selected_name() {
        const int16_t slot = device().Current_Interface;
        return slot == 0 ? std::string() : device().Interfaces[slot].Interface_Name;
    }

    // Returns a reference into the device's table, so tests can also change a record through it. A
    // missing name fails the test but still yields a dummy record, which lets the remaining checks
    // run without reading a wrong slot.
    Interface_Record& named(const std::string& name) {
        for (int slot = 1; slot <= device().Interface_Count + device().Logical_Interface_Count; ++slot) {
            if (device().Interfaces[slot].Interface_Name == name) return device().Interfaces[slot];
        }
        ADD_FAILURE() << "no interface " << name;
        static Interface_Record none;
        return none;
    }

    // A 2950: FastEthernet0/1 to 0/12 and its "Vlan 1" interface.
    void make_2950() {
        // Drops the router that SetUp built. The new record also loses its mode, which is why the
        // mode is set again at the end.
        device() = Device_Record{};
        device().Device_Type = "Switch2900";
        device().Model = "2950";
        for (int port = 1; port <= 12; ++port) {
            add_port("FastEthernet0/" + std::to_string(port), "ETHERNET", std::to_string(port), "", "ARPA", "ETHERNET");
        }
        device().Logical_Interface_Count = 1;
        // The first slot after the twelve ports, 12 + 1, in line with a logical count of 1.
        Interface_Record& vlan = device().Interfaces[13];
        vlan.Interface_Name = "Vlan 1";
        vlan.Media = "ETHERNET";
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
    }
};

TEST_F(Interface_Selection_Test, OneLineOnAFreshRouter) {
    // Each row starts from a router with two ports and nothing created. VLAN names hold exactly
    // four digits: 5 is padded to "Vlan0005" and 12345 keeps its last four as "Vlan2345". A new
    // serial subinterface needs point-to-point or multipoint and is otherwise incomplete, while an
    // Ethernet one needs neither. With no BRI port in the table, "bri0:1" is ignored without a
    // message.
    struct Case {
        std::string line;
        std::string output;
        int16_t mode;
        std::string selected;  // empty: nothing selected
        int16_t logical_count;
    };
    const Case cases[] = {
        {"interface fa0/0", "", 5, "FastEthernet0/0", 0},
        {"interface fastethernet 0/0", "", 5, "FastEthernet0/0", 0},
        {"no interface fa0/0", "", 5, "FastEthernet0/0", 0},
        {"interface serial 0/0", "", 6, "Serial0/0", 0},
        {"interface s0", kInvalid, 4, "", 0},
        {"interface gigabitethernet0/1", kInvalid, 4, "", 0},
        {"interface", kInvalid, 4, "", 0},
        {"interface fa0/0.10", "", 29, "FastEthernet0/0.10", 1},
        {"interface s0/0.1", kIncomplete, 4, "", 0},
        {"interface s0/0.1 point-to-point", "", 29, "Serial0/0.1", 1},
        {"interface serial 0/0.2 multipoint", "", 29, "Serial0/0.2", 1},
        {"interface fastethernet0.1", "", 29, "FastEthernet0/0.1", 1},
        {"interface e 0.1", "", 29, "FastEthernet0/0.1", 1},
        {"interface gigabitethernet0/1.1", kInvalid, 4, "", 0},
        {"interface dialer1.1", kInvalid, 4, "", 0},
        {"interface loopback 0", "", 5, "Loopback0", 1},
        {"interface lo12", "", 5, "Loopback12", 1},
        {"interface dialer 1", "", 39, "Dialer1", 1},
        {"interface vlan 5", "", 22, "Vlan0005", 1},
        {"interface vlan 12345", "", 22, "Vlan2345", 1},
        {"interface bri0:1", "", 4, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Rebuilds the router, since an interface made by an earlier row would change both the
        // selection and the logical count.
        SetUp();
        EXPECT_EQ(run(c.line, {"interface"}), c.output);
        EXPECT_EQ(device().Cli_Mode, c.mode);
        EXPECT_EQ(device().Prompt_Suffix, global::prompt_suffix_for(c.mode));
        EXPECT_EQ(selected_name(), c.selected);
        EXPECT_EQ(device().Logical_Interface_Count, c.logical_count);
        // Creating an interface must leave the port count alone, because the slots of logical
        // interfaces are reckoned from it.
        EXPECT_EQ(device().Interface_Count, 2);
    }
}

TEST_F(Interface_Selection_Test, NewLogicalInterfacesTakeTheirKindsDefaults) {
    run("interface fa0/0.10", {"interface"});
    run("interface s0/0.1 point-to-point", {"interface"});
    run("interface loopback 0", {"interface"});
    run("interface dialer 1", {"interface"});
    run("interface vlan 5", {"interface"});

    // An Ethernet subinterface starts up and takes its address from the parent. Parent_Interface
    // holds the parent's slot, here 1, and the parent is flagged in turn as having subinterfaces.
    const Interface_Record& fast_sub = named("FastEthernet0/0.10");
    EXPECT_EQ(fast_sub.Media, "SUBINT");
    EXPECT_EQ(fast_sub.Encapsulation, "ARPA");
    EXPECT_EQ(fast_sub.Layer2_Type, "ETHERNET");
    EXPECT_EQ(fast_sub.Mac_Address, "000C.1234.5671");
    EXPECT_EQ(fast_sub.Status, "up");
    EXPECT_EQ(fast_sub.Line_Protocol, "up");
    EXPECT_EQ(fast_sub.Parent_Interface, 1);
    EXPECT_EQ(fast_sub.Subinterface_Number, "10");
    EXPECT_TRUE(is_true(fast_sub.Is_Subinterface) && is_true(fast_sub.Cable_Connected) && is_true(fast_sub.Cdp_Enabled));
    EXPECT_FALSE(is_true(fast_sub.Point_To_Point) || is_true(fast_sub.Shutdown));
    EXPECT_TRUE(is_true(named("FastEthernet0/0").Has_Subinterfaces));

    // The same command on a serial port gives other defaults: no address, HDLC and a state of
    // down. The point-to-point keyword sets No_Inverse_Arp along with Point_To_Point.
    const Interface_Record& serial_sub = named("Serial0/0.1");
    EXPECT_EQ(serial_sub.Encapsulation, "HDLC");
    EXPECT_EQ(serial_sub.Layer2_Type, "HDLC");
    EXPECT_EQ(serial_sub.Mac_Address, "");
    EXPECT_EQ(serial_sub.Status, "down");
    EXPECT_EQ(serial_sub.Line_Protocol, "down");
    EXPECT_TRUE(is_true(serial_sub.Point_To_Point) && is_true(serial_sub.No_Inverse_Arp));
    EXPECT_EQ(serial_sub.Parent_Interface, 2);

    // A loopback is up and connected from the start, but CDP stays off.
    const Interface_Record& loopback = named("Loopback0");
    EXPECT_EQ(loopback.Media, "LOOPBACK");
    EXPECT_EQ(loopback.Encapsulation, "ARPA");
    EXPECT_EQ(loopback.Status, "up");
    EXPECT_FALSE(is_true(loopback.Cdp_Enabled) || is_true(loopback.Shutdown));
    EXPECT_TRUE(is_true(loopback.Cable_Connected));

    // A dialer, unlike the loopback, begins shut down.
    const Interface_Record& dialer = named("Dialer1");
    EXPECT_EQ(dialer.Media, "DIALER");
    EXPECT_EQ(dialer.Encapsulation, "HDLC");
    EXPECT_EQ(dialer.Line_Protocol, "down");
    EXPECT_TRUE(is_true(dialer.Shutdown));

    const Interface_Record& vlan = named("Vlan0005");
    EXPECT_EQ(vlan.Media, "VLAN");
    // The number is kept as typed; the padding to four digits applies to the name alone.
    EXPECT_EQ(vlan.Vlan, "5");
    EXPECT_EQ(vlan.Status, "");
    EXPECT_EQ(vlan.Position, 0);  // VLAN interfaces are not renumbered
}

// The first line for an interface creates it and the later spellings must find it, so ten lines
// leave four logical interfaces.
TEST_F(Interface_Selection_Test, SelectingAgainCreatesNothing) {
    const std::pair<std::string, std::string> lines[] = {
        {"interface loopback 0", "Loopback0"},    {"interface loopback0", "Loopback0"},
        {"interface lo0", "Loopback0"},           {"interface s0/0.1 multipoint", "Serial0/0.1"},
        {"interface s0/0.1", "Serial0/0.1"},      {"interface serial0/0.1", "Serial0/0.1"},
        {"interface dialer 1", "Dialer1"},        {"interface dialer1", "Dialer1"},
        {"interface vlan 5", "Vlan0005"},         {"interface vlan5", "Vlan0005"},
    };
    for (const auto& [line, name] : lines) {
        EXPECT_EQ(run(line, {"interface"}), "") << line;
        EXPECT_EQ(selected_name(), name) << line;
    }
    EXPECT_EQ(device().Logical_Interface_Count, 4);
    // Created as multipoint. The two later lines carry no keyword; they are accepted because the
    // subinterface exists, and they leave its type as it was.
    EXPECT_FALSE(is_true(named("Serial0/0.1").Point_To_Point));
}

// The three lines fail in different ways, as invalid, as incomplete and without a message, yet
// each must leave slot 2 and the serial mode in place.
TEST_F(Interface_Selection_Test, FailedSelectionKeepsTheCurrentInterfaceAndMode) {
    run("interface serial 0/0", {"interface"});
    ASSERT_EQ(device().Cli_Mode, 6);
    for (const char* line : {"interface s9", "interface s0/0.7", "interface bri0:1"}) {
        run(line, {"interface"});
        EXPECT_EQ(device().Current_Interface, 2) << line;
        EXPECT_EQ(device().Cli_Mode, 6) << line;
        EXPECT_EQ(device().Prompt_Suffix, "(config-if)#") << line;
    }
}

// The address is the parent's with its last digit raised by one as a number, so 9 becomes 10 and
// the text gains a character. A last character that is not a decimal digit leaves the address
// empty and writes a log entry, but the subinterface is still created and selected.
TEST_F(Interface_Selection_Test, SubinterfaceAddressFollowsTheParentsLastDigit) {
    named("FastEthernet0/0").Mac_Address = "000C.1234.5679";
    run("interface fa0/0.1", {"interface"});
    EXPECT_EQ(named("FastEthernet0/0.1").Mac_Address, "000C.1234.56710");  // grows to 15 characters

    named("FastEthernet0/0").Mac_Address = "000C.1234.567A";
    run("interface fa0/0.2", {"interface"});
    EXPECT_EQ(named("FastEthernet0/0.2").Mac_Address, "");
    EXPECT_EQ(selected_name(), "FastEthernet0/0.2");
    const std::vector<std::string> log = log_lines();
    // One entry, from the second parent alone: going from 9 to 10 is not treated as an error.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("parse subinterface()"), std::string::npos);
}

TEST_F(Interface_Selection_Test, FullInterfaceTableCreatesNothing) {
    // Two ports and 22 loopbacks fill the 24 slots of the table.
    for (int n = 0; n < 22; ++n) run("interface loopback " + std::to_string(n), {"interface"});
    ASSERT_EQ(device().Logical_Interface_Count, 22);
    // Selects a port before the snapshot, so that a refused line which still moved the selection
    // or the mode would show up in the comparison.
    run("interface serial 0/0", {"interface"});
    const Device_Record before = device();
    for (const char* line : {"interface loopback 99", "interface fa0/0.5", "interface dialer 3", "interface vlan 7"}) {
        const std::string output = run(line, {"interface"});
        EXPECT_FALSE(output.empty()) << line;
        // The reply is expected to differ, so both output fields are levelled first. Comparing the
        // whole record then catches a half-made interface or a raised count.
        device().Output_Text = before.Output_Text;
        device().Output_Ready = before.Output_Ready;
        EXPECT_EQ(device(), before) << line;
    }
    EXPECT_EQ(run("interface loopback 21", {"interface"}), "");  // an existing one is still found
}

TEST_F(Interface_Selection_Test, NameStoredWithABlankIsFoundWithoutIt) {
    // Blanks in the stored name are ignored when matching, and the port is still recognised as
    // Ethernet, hence mode 5.
    named("FastEthernet0/0").Interface_Name = "FastEthernet 0/0";
    run("interface fa0/0", {"interface"});
    EXPECT_EQ(device().Current_Interface, 1);
    EXPECT_EQ(device().Cli_Mode, 5);
}

// The channels have table entries of their own, yet naming one selects "Bri0". The serial form
// with a channel number ends there as well.
TEST_F(Interface_Selection_Test, BriChannelsSelectTheBriInterface) {
    add_port("Bri0", "BRI", "1", "", "HDLC", "HDLC");
    add_port("Bri0:1", "BRI", "2", "", "HDLC", "HDLC");
    add_port("Bri0:2", "BRI", "3", "", "HDLC", "HDLC");
    for (const char* line : {"interface bri0:1", "interface bri0:2", "interface serial0/0:23"}) {
        // Cleared for each line, otherwise the selection left by the previous one could make this
        // one pass.
        device().Current_Interface = 0;
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
        EXPECT_EQ(run(line, {"interface"}), "") << line;
        EXPECT_EQ(selected_name(), "Bri0") << line;
        EXPECT_EQ(device().Cli_Mode, 7) << line;
    }
}

TEST_F(Interface_Selection_Test, SwitchPortsAndRanges) {
    // range_count is the number of ports after the first: 1 to 6 gives 5 and 3 to 6 gives 3. The
    // last row ends with a count of 6 and no selection, so a count above zero does not by itself
    // mean that a range is selected.
    struct Case {
        std::string line;
        std::vector<std::string> expanded;
        std::string selected;
        int16_t range_count;
        std::string output;
    };
    const Case cases[] = {
        {"interface fastethernet0/1", {"interface"}, "FastEthernet0/1", 0, ""},
        {"interface v1", {"interface"}, "Vlan 1", 0, ""},
        {"interface vlan 1", {"interface"}, "Vlan 1", 0, ""},
        {"interface range fa0/1 - 6", {"interface", "range"}, "FastEthernet0/1", 5, ""},
        {"interface range fastethernet 0/3 - 6", {"interface", "range"}, "FastEthernet0/3", 3, ""},
        {"interface range fa0/40 - 6", {"interface", "range"}, "", 6, kInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        make_2950();
        EXPECT_EQ(run(c.line, c.expanded), c.output);
        EXPECT_EQ(selected_name(), c.selected);
        EXPECT_EQ(device().Interface_Range_Count, c.range_count);
        // On the switch a port and "Vlan 1" share mode 22, whereas a router's FastEthernet port
        // uses mode 5.
        EXPECT_EQ(device().Cli_Mode, c.selected.empty() ? 4 : 22);
        // "Vlan 1" is found under its stored name; no second interface with a padded name may be
        // added.
        EXPECT_EQ(device().Logical_Interface_Count, 1);
    }
}

}  // namespace
}  // namespace commands_test
