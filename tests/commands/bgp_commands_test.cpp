// The BGP process's neighbour and network lists typed through the real
// command table on the working copy, their refusals and limits, and
// "clear ip bgp *".

#include <gtest/gtest.h>

#include <tuple>

#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

const std::string kInvalid = "\r\n% Invalid input detected at '^' marker.";

// Starts each test inside "router bgp 100" on a 2600. Tests that need another mode leave it with
// "exit" or "end".
class Bgp_Commands_Test : public Command_Test {
protected:
    void SetUp() override {
        make_2600();
        type_all({"enable", "configure terminal", "router bgp 100"});
    }
    // Stands for set-up lines that must parse. It checks acceptance alone, so a line the command
    // answers with an error message would still pass.
    void type_all(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(type_line(line).accepted);
        }
    }
    const Routing_Record& r() { return device().Routing; }
};

TEST_F(Bgp_Commands_Test, NeighboursAreKeyedByAddressAndKeepTheirFirstAs) {
    struct Case {
        std::string line;
        int count;        // neighbours afterwards
        std::string as;   // remote AS of the last one
    };
    // The rows run in order on one device. A repeated address adds nothing and does not change the
    // stored AS, so 300 leaves 200 in place. An address without an AS is stored with an empty one.
    // Removing an unknown address changes nothing and is no error.
    const Case cases[] = {
        {"neighbor 10.0.0.2 remote-as 200", 1, "200"},
        {"neighbor 10.0.0.2 remote-as 200", 1, "200"},
        {"neighbor 10.0.0.2 remote-as 300", 1, "200"},
        {"neighbor 10.0.0.3", 2, ""},
        {"neighbor 10.0.0.4 remote-as", 3, ""},
        {"neighbor 10.0.0.5 remote-as 65000", 4, "65000"},
        {"no neighbor 10.0.0.3", 3, "65000"},
        {"no neighbor 10.9.9.9", 3, "65000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Typed_Result typed = type_line(c.line);
        EXPECT_TRUE(typed.accepted);
        EXPECT_EQ(typed.output, "");
        EXPECT_EQ(device().Console_State, "BGP-UPDATE");
        // Emptied so that the next line has to set it again. A line that changes no entry, such as
        // a duplicate, is expected to set it too.
        device().Console_State.clear();
        // The lists count from 1, so the index c.count is the last entry. ASSERT stops the test
        // before a wrong count is used as an index.
        ASSERT_EQ(r().Bgp_Neighbor_Count, c.count);
        EXPECT_EQ(r().Bgp_Neighbors[c.count].Remote_As, c.as);
    }
    EXPECT_EQ(r().Bgp_Neighbors[2].Address, "10.0.0.4");
    EXPECT_EQ(r().Bgp_Neighbors[4], Bgp_Neighbor_Record{});
    // The process runs from "router bgp" on: a router with neighbours alone
    // still takes their routes.
    EXPECT_TRUE(is_true(r().Bgp_Enabled));
}

TEST_F(Bgp_Commands_Test, TheProceduresRefuseWhatTheTableCannot) {
    // Spelled out past the parser: the procedures' own checks.
    EXPECT_EQ(run("neighbor 300.1.1.1 remote-as 5", {"neighbor", "300.1.1.1", "remote-as", "5"}), kInvalid);
    // An unknown word in place of "remote-as" is not refused here: the neighbour is stored, with
    // an empty AS.
    EXPECT_EQ(run("neighbor 10.0.0.2 other 5", {"neighbor", "10.0.0.2", "other", "5"}), "");
    EXPECT_EQ(r().Bgp_Neighbor_Count, 1);
    EXPECT_EQ(r().Bgp_Neighbors[1].Remote_As, "");
    // The mask has a zero octet between set ones, so it is not contiguous; the next address has
    // three octets. Both are refused before anything is stored.
    EXPECT_EQ(run("network 10.1.1.0 mask 255.0.255.0", {"network", "10.1.1.0", "mask", "255.0.255.0"}), kInvalid);
    EXPECT_EQ(run("network 1.2.3", {"network", "1.2.3"}), kInvalid);
    EXPECT_EQ(r().Bgp_Network_Count, 0);
    // The typed line never gets that far: the table refuses it.
    EXPECT_FALSE(type_line("neighbor 300.1.1.1 remote-as 5").accepted);
    EXPECT_EQ(r().Bgp_Neighbor_Count, 1);
}

TEST_F(Bgp_Commands_Test, AnAsOutsideOneTo65535IsRefusedAndStoresNothing) {
    struct Case {
        std::string line;
        bool refused;
        int count;       // neighbours afterwards
        std::string as;  // remote AS of the last one
    };
    // Refused rows come first, while the list is empty, so a stored entry would show in the count.
    // Both ends of the range, 1 and 65535, are taken, and leaving the number out is not an error.
    const Case cases[] = {
        {"neighbor 10.0.0.2 remote-as 70000", true, 0, ""},
        {"neighbor 10.0.0.2 remote-as 0", true, 0, ""},
        {"neighbor 10.0.0.2 remote-as 1.5", true, 0, ""},
        {"neighbor 10.0.0.2 remote-as abc", true, 0, ""},
        {"neighbor 10.0.0.2 remote-as 65535", false, 1, "65535"},
        {"neighbor 10.0.0.3 remote-as 1", false, 2, "1"},
        {"neighbor 10.0.0.4 remote-as", false, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Typed_Result typed = type_line(c.line);
        // A refused number still parses: the table accepts the line and the command itself answers
        // with the error text.
        EXPECT_TRUE(typed.accepted);
        EXPECT_EQ(typed.output, c.refused ? kInvalid : "");
        ASSERT_EQ(r().Bgp_Neighbor_Count, c.count);
        // With a count of 0 this reads slot 0, which holds no neighbour and has to stay empty.
        EXPECT_EQ(r().Bgp_Neighbors[c.count].Remote_As, c.as);
    }

    type_all({"exit"});
    // Runs on the process created as AS 100. A refused number leaves that AS in place, while an
    // accepted one replaces it. The fraction in 200.7 is dropped, giving 200, whereas a
    // neighbour's 1.5 is refused.
    for (const auto& [line, refused, as] : std::initializer_list<std::tuple<std::string, bool, std::string>>{
             {"router bgp 70000", true, "100"},
             {"router bgp 0", true, "100"},
             {"router bgp -5", true, "100"},
             {"router bgp 65535", false, "65535"},
             {"router bgp 200.7", false, "200"},
         }) {
        SCOPED_TRACE(line);
        // An accepted line moves to BGP mode, so the mode is put back before the next "router bgp"
        // is typed.
        device().Cli_Mode = global::Mode_Global_Config;
        const Typed_Result typed = type_line(line);
        EXPECT_EQ(typed.output.find("% Invalid input detected at '^' marker.") != std::string::npos, refused)
            << typed.output;
        EXPECT_EQ(device().Cli_Mode, refused ? global::Mode_Global_Config : global::Mode_Bgp);
        EXPECT_EQ(r().Bgp_As, as);
    }
}

TEST_F(Bgp_Commands_Test, NetworksTakeTheClassfulFormWithoutAMask) {
    struct Case {
        std::string line;
        std::string output;
        int count;
        Bgp_Network_Record last;
    };
    const Case cases[] = {
        {"network 172.16.5.0", "", 1, {"172.16.0.0", "255.255.0.0"}},
        {"network 172.16.9.9", "", 1, {"172.16.0.0", "255.255.0.0"}},
        {"network 10.1.1.0 mask 255.255.255.0", "", 2, {"10.1.1.0", "255.255.255.0"}},
        {"network 10.1.1.0 mask 255.255.0.0", "", 2, {"10.1.1.0", "255.255.255.0"}},
        {"network 192.168.7.9", "", 3, {"192.168.7.0", "255.255.255.0"}},
        {"network 9.9.9.9", "", 4, {"9.0.0.0", "255.0.0.0"}},
        // Classes D and E have no classful mask.
        {"network 224.1.1.0", kInvalid, 4, {"9.0.0.0", "255.0.0.0"}},
        {"network 240.0.0.0", kInvalid, 4, {"9.0.0.0", "255.0.0.0"}},
        {"no network 172.16.200.1", "", 3, {"9.0.0.0", "255.0.0.0"}},
        {"no network 10.1.1.0 mask 255.255.255.0", "", 2, {"9.0.0.0", "255.0.0.0"}},
        {"no network 10.0.0.0", "", 2, {"9.0.0.0", "255.0.0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Typed_Result typed = type_line(c.line);
        EXPECT_TRUE(typed.accepted);
        EXPECT_EQ(typed.output, c.output);
        // Expected after refused networks as well, here the class D and E rows.
        EXPECT_EQ(device().Console_State, "BGP-UPDATE");
        device().Console_State.clear();
        ASSERT_EQ(r().Bgp_Network_Count, c.count);
        EXPECT_EQ(r().Bgp_Networks[c.count], c.last);
    }
    EXPECT_EQ(r().Bgp_Networks[1].Network, "192.168.7.0");
    EXPECT_EQ(r().Bgp_Networks[3], Bgp_Network_Record{});
    EXPECT_TRUE(is_true(r().Bgp_Enabled));
}

// An eleventh neighbour or network is refused on the console, saying why;
// nothing of it is stored.
TEST_F(Bgp_Commands_Test, AnEleventhEntryIsRefusedWithAMessage) {
    std::string neighbour_answer, network_answer;
    for (int k = 1; k <= 11; ++k) {
        neighbour_answer = type_line("neighbor 10.0.0." + std::to_string(k) + " remote-as " + std::to_string(k)).output;
        network_answer = type_line("network 10." + std::to_string(k) + ".0.0 mask 255.255.0.0").output;
    }
    EXPECT_EQ(r().Bgp_Neighbor_Count, 10);
    EXPECT_EQ(r().Bgp_Network_Count, 10);
    EXPECT_EQ(r().Bgp_Neighbors[10].Address, "10.0.0.10");
    EXPECT_EQ(r().Bgp_Networks[10].Network, "10.10.0.0");
    EXPECT_EQ(neighbour_answer, "\r\n% Table full: this device keeps at most 10 BGP neighbors; the line is not kept");
    EXPECT_EQ(network_answer, "\r\n% Table full: this device keeps at most 10 BGP networks; the line is not kept");
    // The refusal is told on the console alone and leaves no line in the log.
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(Bgp_Commands_Test, ClearingBgpEmptiesTheTableAndIdlesEveryNeighbour) {
    type_all({"neighbor 10.0.0.1 remote-as 1", "neighbor 10.0.0.2 remote-as 2", "neighbor 10.0.0.3 remote-as 3",
              "end"});
    Device_Record& d = device();
    // The state a running process would build up is written straight into the record. Each list
    // starts at index 1, and the "C" route is there to show that routes of other types are spared.
    for (int k = 1; k <= 3; ++k) d.Routing.Bgp_Neighbors[k].Established = kTrue;
    d.Bgp_Table_Count = 2;
    d.Bgp_Table[1].NET_PORTION = "10.1.0.0";
    d.Bgp_Table[1].ASPath = "1 ";
    d.Bgp_Table[2].NET_PORTION = "10.2.0.0";
    d.Candidate_Route_Count = 2;
    d.Candidate_Routes[1].Route_Type = "B";
    d.Candidate_Routes[2].Route_Type = "C";
    d.Routing_Table_Count = 1;
    d.Routing_Table[1].Route_Type = "B";

    EXPECT_EQ(type_line("clear ip bgp *").output, "      ");
    EXPECT_EQ(d.Bgp_Table_Count, 0);
    EXPECT_EQ(d.Bgp_Table[1].NET_PORTION, "");
    EXPECT_EQ(d.Bgp_Table[1].ASPath, "");
    // BGP routes are not deleted at once: in both the candidate and the routing table their age is
    // set to kRemoveAge, which marks them for removal. The "C" route keeps its age of 0.
    EXPECT_EQ(d.Candidate_Routes[1].Age, Route_Entry::kRemoveAge);
    EXPECT_EQ(d.Candidate_Routes[2].Age, 0);
    EXPECT_EQ(d.Routing_Table[1].Age, Route_Entry::kRemoveAge);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(is_true(d.Routing.Bgp_Neighbors[k].Established));

    // With the process gone the same command is still accepted but prints nothing, not the six
    // spaces from before.
    type_all({"configure terminal", "no router bgp", "end"});
    EXPECT_EQ(type_line("clear ip bgp *").output, "");
}

// A help row as "?" lists it.
std::string help_row(const std::string& word, const std::string& help) {
    return "\r\n" + word + std::string(word.size() < 24 ? 24 - word.size() : 0, ' ') + help;
}

TEST_F(Bgp_Commands_Test, TheBgpLinesParseAndListTheirHelpInTheDevicesOrder) {
    // The flag tells whether the line is complete as typed. "remote-as" may end the line, but
    // "mask" may not, which agrees with the <cr> rows expected further down.
    for (const auto& [line, mode, complete] : std::initializer_list<std::tuple<std::string, int16_t, bool>>{
             {"neighbor 10.0.0.2", global::Mode_Bgp, true},
             {"neighbor 10.0.0.2 remote-as", global::Mode_Bgp, true},
             {"neighbor 10.0.0.2 remote-as 200", global::Mode_Bgp, true},
             {"network 10.0.0.0 mask 255.255.255.0", global::Mode_Bgp, true},
             {"network 10.0.0.0 mask", global::Mode_Bgp, false},
             {"synchronization", global::Mode_Bgp, true},
             {"show ip bgp", global::Mode_Privileged, true},
             {"show ip bgp neighbors", global::Mode_Privileged, true},
             {"show ip bgp summary", global::Mode_User, true},
             {"clear ip bgp *", global::Mode_Privileged, true},
         }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(prepare_and_check(line, mode), complete);
    }
    EXPECT_TRUE(prepare_and_check("sh ip bgp nei", global::Mode_Privileged));
    // Words count from 1, so index 4 is the abbreviated "nei" written out in full. It reads what
    // the call on the line above left in the context.
    EXPECT_EQ(context().Expanded_Words[4], "neighbors");

    Parser_Class& parser = real_parser();
    // "router bgpmode" is the prefix under which the parser keeps the lines of BGP mode. The reply
    // lists what may follow the words parsed so far, so each question needs its own Parse_Commands
    // call first.
    parser.Parse_Commands("router bgpmode ");
    const std::string words = parser.Space_Question_Reply();
    const std::size_t exit = words.find(help_row("exit", "Exit from routing protocol configuration mode"));
    const std::size_t neighbor = words.find(help_row("neighbor", "Specify a neighbor router"));
    const std::size_t network = words.find(help_row("network", "Enable routing on an IP network"));
    EXPECT_LT(exit, neighbor) << words;
    EXPECT_LT(neighbor, network) << words;
    // A row that is not found gives npos, the largest value. Together with the two comparisons
    // above, this check proves that the three rows are present and in order.
    EXPECT_NE(network, std::string::npos) << words;
    parser.Parse_Commands("router bgpmode neighbor ");
    EXPECT_EQ(parser.Space_Question_Reply(), help_row("A.B.C.D", "Neighbor address"));
    parser.Parse_Commands("router bgpmode neighbor 10.0.0.2 ");
    // Compared as a whole, so an extra or reordered row fails. <cr> is listed because the address
    // alone already makes a complete line.
    EXPECT_EQ(parser.Space_Question_Reply(), help_row("remote-as", "Specify a BGP neighbor") + help_row("<cr>", ""));
    parser.Parse_Commands("router bgpmode neighbor 10.0.0.2 remote-as ");
    EXPECT_EQ(parser.Space_Question_Reply(), help_row("<1-65535>", "AS of remote neighbor") + help_row("<cr>", ""));
    parser.Parse_Commands("router bgpmode network 10.0.0.0 ");
    EXPECT_EQ(parser.Space_Question_Reply(), help_row("mask", "Network mask") + help_row("<cr>", ""));
    parser.Parse_Commands("router bgpmode network 10.0.0.0 mask ");
    // No <cr> here: once "mask" is typed, its value is required.
    EXPECT_EQ(parser.Space_Question_Reply(), help_row("A.B.C.D", "Network mask"));
}

}  // namespace
}  // namespace commands_test
