/*
 * Checks how a typed interface name is matched to a slot of a device's interface table, and how
 * positions and the lowest MAC address are worked out from that table. The name tests fill a
 * record by hand, call a Various_Functions routine directly and turn the returned slot back into a
 * name; the renumbering test types commands through run() instead. Slots count from 1, with the
 * physical ports first and the logical interfaces after them, and slot 0 stands for no match.
 */
#include "simulator/commands/interface_names.h"

#include <gtest/gtest.h>

#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

class Interface_Names_Test : public Command_Test {
protected:
    void SetUp() override {
        device() = Device_Record{};
        device().Device_Type = "router";
        for (const char* name : {"Ethernet0", "Ethernet10", "FastEthernet0/0", "FastEthernet0/1", "FastEthernet0/12",
                                 "Serial1", "Serial0/1", "Serial0.1", "Bri0", "Bri0:1"}) {
            add_port(name, "ETHERNET", "0", "", "ARPA", "ETHERNET");
        }
        add_logical("Loopback0");
        add_logical("Loopback1");
        add_logical("Vlan 1");
    }

    // The count must go up before the index is formed. With the ten ports of SetUp the first call
    // writes slot 10 + 1 = 11; indexing first would overwrite the last port in slot 10.
    void add_logical(const std::string& name) {
        Device_Record& d = device();
        ++d.Logical_Interface_Count;
        d.Interfaces[d.Interface_Count + d.Logical_Interface_Count].Interface_Name = name;
    }

    // An empty string stands for slot 0, so a table row with an empty expected name means that
    // nothing was found.
    std::string name_of(int16_t slot) { return slot == 0 ? std::string() : device().Interfaces[slot].Interface_Name; }
};

TEST_F(Interface_Names_Test, ParseInterfaceNameBuildsTheWantedName) {
    struct Case {
        // The parser takes both words by reference and changes them. The type word comes back in
        // capitals, and number_after is what the number holds afterwards: "loopback0" with no
        // number returns "0", while "e0" leaves it empty.
        std::string type_word, number, found, number_after;
    };
    const Case cases[] = {
        {"e0", "", "Ethernet0", ""},
        {"ethernet", "0", "Ethernet0", "0"},
        {"e10", "", "Ethernet10", ""},
        {"fastethernet", "0/1", "FastEthernet0/1", "0/1"},
        {"fa0/12", "", "FastEthernet0/12", ""},
        {"fastethernet", "1/0", "FastEthernet0/0", "1/0"},  // the slot number is lost
        {"serial", "0/1", "Serial0/1", "0/1"},              // the name with its slot comes first
        {"s0/1", "", "Serial0/1", ""},
        {"serial", "1/1", "Serial1", "1/1"},                // no Serial1/1: the older rule
        {"s0.1", "", "Serial0.1", ""},
        {"s0/0.1", "", "Serial0.1", ""},
        {"bri0:1", "", "Bri0:1", ""},
        {"bri", "0", "Bri0", "0"},
        {"loopback0", "", "Loopback0", "0"},
        {"loopback", "1", "Loopback1", "1"},
        {"vlan", "1", "Vlan 1", "1"},
        {"FA0/1", "", "FastEthernet0/1", ""},
        {"e", "", "", ""},       // a one-letter word without a number names nothing
        {"s.1", "", "", ""},     // "." too near the start
        {"serial", "9", "", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type_word + " " + c.number);
        std::string type_word = c.type_word;
        std::string number = c.number;
        // Lowered for each case, so the check at the end of the loop shows that this call gave no
        // reply. A name that is merely not found, such as "serial 9", stays silent too.
        device().Output_Ready = kFalse;
        const int16_t slot = Various_Functions::Parse_Interface_Name(device(), type_word, number);
        EXPECT_EQ(name_of(slot), c.found);
        EXPECT_EQ(type_word, text::ucase(c.type_word));
        EXPECT_EQ(number, c.number_after);
        EXPECT_EQ(device().Output_Ready, kFalse);
    }
}

// No type in the parser's reach begins with this letter, so the parser itself writes the reply and
// raises Output_Ready, besides returning 0.
TEST_F(Interface_Names_Test, UnknownTypeLetterRepliesWithTheCaretMessage) {
    std::string type_word = "gigabitethernet";
    std::string number = "0/1";
    EXPECT_EQ(Various_Functions::Parse_Interface_Name(device(), type_word, number), 0);
    EXPECT_EQ(device().Output_Text, "\r\n\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_EQ(device().Output_Ready, kTrue);
}

TEST_F(Interface_Names_Test, ParseInterfaceNameStopsAtTheEndOfTheTable) {
    // Ten ports plus 100 would send the search to slot 110. "Serial1" is met early, in slot 6, but
    // "loopback 7" matches nothing, so that search has to stop at the table's end and return 0.
    device().Logical_Interface_Count = 100;  // a count past the table's 24 slots
    std::string type_word = "serial";
    std::string number = "1";
    EXPECT_EQ(name_of(Various_Functions::Parse_Interface_Name(device(), type_word, number)), "Serial1");
    type_word = "loopback";
    number = "7";
    EXPECT_EQ(Various_Functions::Parse_Interface_Name(device(), type_word, number), 0);
}

// The type is cut up to the number, so "fa0/0.1" gives "0/0.1" and a bare "serial" gives an empty
// string. A dialer name comes back whole.
TEST(Strip_Interface_Type, CutsTheTypePrefix) {
    const std::pair<std::string, std::string> cases[] = {
        {"e0.1", "0.1"},          {"fa0/0.1", "0/0.1"},       {"fastethernet0/0.1", "0/0.1"},
        {"ser0/1.2", "0/1.2"},    {"dialer1.1", "dialer1.1"}, {"serial", ""},
        {"s 0/0.1", "0/0.1"},     {"", ""},                   {"vlan10", "10"},
    };
    for (const auto& [word, expected] : cases) {
        std::string typed = word;
        EXPECT_EQ(Various_Functions::Strip_Interface_Type(typed), expected) << word;
        // The argument is changed as well: blanks are taken out of the caller's string, as for "s
        // 0/0.1".
        EXPECT_EQ(typed.find(' '), std::string::npos);
    }
}

// The interfaces are created in nearly the reverse of the expected order, so positions cannot
// simply follow creation. The subinterface is made last, yet gets position 2, right behind its
// parent.
TEST_F(Command_Test, RenumberPutsSubinterfacesAfterTheirParentThenDialersThenLoopbacks) {
    make_2600();
    run("interface loopback 0", {"interface"});
    run("interface dialer 1", {"interface"});
    run("interface fa0/0.1", {"interface"});
    const std::pair<std::string, int16_t> expected[] = {
        {"FastEthernet0/0", 1}, {"FastEthernet0/0.1", 2}, {"Serial0/0", 3}, {"Dialer1", 4}, {"Loopback0", 5}};
    for (const auto& [name, position] : expected) {
        bool seen = false;
        // Two ports and three created interfaces make five slots. The search goes by name because
        // Position, not the slot, is under test.
        for (int slot = 1; slot <= 5; ++slot) {
            if (device().Interfaces[slot].Interface_Name != name) continue;
            EXPECT_EQ(device().Interfaces[slot].Position, position) << name;
            seen = true;
        }
        EXPECT_TRUE(seen) << name;
    }
}

TEST_F(Command_Test, LowestMacAddressOfTheMainInterfaces) {
    device() = Device_Record{};
    // With no interfaces the result is this highest starting value, not an empty string.
    EXPECT_EQ(Various_Functions::Return_Lowest_MAC_Address(device()), "9999.9999.9999");
    add_port("Ethernet0", "ETHERNET", "0", "000C.4521.1002", "ARPA", "ETHERNET");
    add_port("Ethernet1", "ETHERNET", "1", "000C.1777.9001", "ARPA", "ETHERNET");
    // A port without an address must be passed over, since an empty string would sort below both
    // real addresses.
    add_port("Serial0", "SERIAL", "0", "", "HDLC", "HDLC");
    device().Logical_Interface_Count = 1;
    device().Interfaces[4].Mac_Address = "000C.0000.0001";  // logical ones do not count
    EXPECT_EQ(Various_Functions::Return_Lowest_MAC_Address(device()), "000C.1777.9001");
}

}  // namespace
}  // namespace commands_test
