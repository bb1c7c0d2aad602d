// Access-list displays and the saved form of lists, translation rules, DHCP
// pools and interface filters: the saved text replayed through the real
// command table rebuilds the same settings.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "simulator/show/access_list_displays.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace show_test {
namespace {

// Types configuration lines through the command table and checks both the access-list displays and
// the text written for saving. The replay tests follow one path: type the settings, build the
// saved text, start again with a fresh 2600, replay the text, and compare the records. Saving
// works on a copy, so the device under test is left as it was. Replaying sets the mode once and
// then lets the lines themselves move between modes, so their order in the script matters.
class Filter_Displays : public commands_test::Command_Test {
protected:
    // Starting in global configuration mode lets the tests type settings without "configure
    // terminal" first.
    void SetUp() override {
        make_2600();
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
    }

    void type_all(const std::vector<std::string>& lines) {
        // A refused line is reported by its text and the remaining lines are still typed, so one
        // run shows all refusals.
        for (const std::string& line : lines) EXPECT_TRUE(type_line(line).accepted) << line;
    }

    std::string save_form() {
        Device_Record copy = device();
        // The state is changed on the copy alone; the device keeps its own console state and can
        // go on taking commands.
        copy.Console_State = "SAVING";
        return global::Build_Running_Config(copy);
    }

    // As a configuration file is loaded: every line, trimmed, typed from
    // global configuration mode ("!" lines are comments).
    void replay(const std::string& script) {
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
        std::size_t start = 0;
        while (start < script.size()) {
            const std::size_t end = script.find("\r\n", start);
            // The last line may lack a line end. The search then gives npos, the rest of the
            // script is taken as the line, and start moves to the end to stop the loop.
            const std::string line =
                text::trim_blanks(script.substr(start, end == std::string::npos ? std::string::npos : end - start));
            start = end == std::string::npos ? script.size() : end + 2;
            // "end" is skipped because it would leave configuration mode, and a test may type more
            // settings after the replay.
            if (line.empty() || line == "!" || line == "end") continue;
            EXPECT_TRUE(type_line(line).accepted) << line;
        }
    }
};

TEST_F(Filter_Displays, WholeTableAndOneNumber) {
    type_all({"access-list 101 deny ip any host 10.1.1.101", "access-list 5 permit any", "access-list 5 deny host 10.1.1.1",
              "ip access-list extended web", "permit tcp any any eq www", "exit"});
    // Lists are stored in the order typed: 101 is in slot 1 and list 5 in slot 2. The count
    // therefore belongs to "permit any", the first entry of list 5.
    device().Access_Lists[2].Entry_Matches[1] = 3;
    // The display puts list 5 before 101 although it was typed later. "deny" is padded to the
    // width of "permit", and entries of a named list carry no number in front.
    EXPECT_EQ(cmds_show::Build_Show_Access_Lists(device()),
              "\r\nStandard IP access list 5\r\n    5 permit any (3 matches)\r\n    5 deny   host 10.1.1.1 (0 matches)\r\n"
              "Extended IP access list 101\r\n    101 deny   ip any host 10.1.1.101 (0 matches)\r\n"
              "Extended IP access list web\r\n    permit tcp any any eq www (0 matches)\r\n");
    EXPECT_EQ(cmds_show::Build_Show_Access_List_Number(device(), "101"),
              "\r\nExtended IP access list 101\r\n    101 deny   ip any host 10.1.1.101 (0 matches)\r\n");
    // For a number without a list the builder still returns its opening line end, while the typed
    // command below prints nothing at all.
    EXPECT_EQ(cmds_show::Build_Show_Access_List_Number(device(), "7"), "\r\n");

    execute_cmd::Set_Mode(device(), global::Mode_Privileged);
    EXPECT_EQ(type_line("show access-lists 200").output, "");
    EXPECT_EQ(type_line("show access-lists 5").output,
              "\r\nStandard IP access list 5\r\n    5 permit any (3 matches)\r\n    5 deny   host 10.1.1.1 (0 matches)\r\n");
}

TEST_F(Filter_Displays, ListsTranslationPoolsAndInterfaceFiltersReplayToTheSameSettings) {
    type_all({"access-list 1 permit 10.1.1.0 0.0.0.255", "access-list 101 deny icmp any host 172.16.2.10 echo",
              "access-list 101 permit ip any any log", "access-list 150 permit tcp any eq 80 any",
              "ip access-list extended web", "permit tcp any host 10.1.1.1 eq www", "deny udp any any eq rip", "exit",
              "ip dhcp pool lan", "network 10.1.1.0 255.255.255.0", "default-router 10.1.1.1", "domain-name corp",
              "netbios-name-server 10.1.1.5", "exit", "ip dhcp pool empty", "exit",
              "ip nat pool internet 200.0.0.9 200.0.0.14 netmask 255.255.255.248",
              "ip nat inside source list 1 pool internet", "interface fa0/0", "ip nat inside", "ip access-group web in",
              "interface serial 0/0", "ip nat outside", "ip access-group 101 out", "end"});
    // Kept as a copy because make_2600 below replaces the device's settings, and the replayed
    // records need something to be compared with.
    const Device_Record configured = device();
    const std::string script = save_form();
    // The longer strings cover several lines at once, so they fix the order of the sections as
    // well as their wording. Interface lines are looked up one by one.
    for (const char* expected :
         {"ip dhcp pool lan\r\n network 10.1.1.0 255.255.255.0\r\n default-router 10.1.1.1\r\n domain-name corp\r\n"
          " netbios-name-server 10.1.1.5\r\nip dhcp pool empty\r\nip nat pool internet 200.0.0.9 200.0.0.14 netmask "
          "255.255.255.248\r\nip nat inside source list 1 pool internet\r\nip classless\r\n",
          "access-list 1 permit 10.1.1.0 0.0.0.255\r\naccess-list 101 deny   icmp any host 172.16.2.10 echo\r\n"
          "access-list 101 permit ip any any log\r\naccess-list 150 permit tcp any eq 80 any\r\n"
          "ip access-list extended web\r\n permit tcp any host 10.1.1.1 eq www\r\n deny   udp any any eq rip\r\n!\r\n",
          " ip nat inside\r\n", " ip access-group web in\r\n", " ip access-group 101 out\r\n", " ip nat outside\r\n"}) {
        EXPECT_NE(script.find(expected), std::string::npos) << expected << script;
    }

    make_2600();
    replay(script);
    // Equal text alone would not reveal a setting that the saved form fails to write, so the
    // records are compared as well.
    EXPECT_EQ(save_form(), script);
    EXPECT_EQ(device().Access_Lists, configured.Access_Lists);
    EXPECT_EQ(device().Access_List_Count, configured.Access_List_Count);
    EXPECT_EQ(device().Nat, configured.Nat);
    EXPECT_EQ(device().Dhcp_Pools, configured.Dhcp_Pools);
    // The pool named "empty" has no settings but still counts, so its header line must survive the
    // round trip.
    EXPECT_EQ(device().Dhcp_Pool_Count, 2);
    // Slots 1 and 2 are fa0/0 and serial 0/0, the two interfaces that were given a translation
    // side and an access group.
    for (int slot = 1; slot <= 2; ++slot) {
        EXPECT_EQ(device().Interfaces[slot].Nat_Side, configured.Interfaces[slot].Nat_Side);
        EXPECT_EQ(device().Interfaces[slot].Access_Group, configured.Interfaces[slot].Access_Group);
        EXPECT_EQ(device().Interfaces[slot].Access_Group_Direction, configured.Interfaces[slot].Access_Group_Direction);
    }
}

TEST_F(Filter_Displays, InterfaceAndStaticTranslationLines) {
    type_all({"ip nat inside source list 2 interface serial 0/0 overload"});
    EXPECT_NE(save_form().find("ip nat inside source list 2 interface Serial0/0 overload\r\n"), std::string::npos);
    const std::string script = save_form();
    make_2600();
    replay(script);
    EXPECT_EQ(device().Nat.Source_Kind, "INTERFACE");
    // The interface is kept as its slot number: Serial0/0 is slot 2 on this router.
    EXPECT_EQ(device().Nat.Overload_Interface, 2);
    EXPECT_EQ(device().Nat.Overload, kTrue);

    // A static pair typed after it stands beside the interface rule, and a
    // second typing of both changes nothing: the pair is written first, the
    // rule after it, and the replay gives the same translation setup.
    type_all({"ip nat inside source static 10.1.1.10 200.0.0.10"});
    // Both are typed again in the opposite order, so the saved order below cannot simply follow
    // the order of typing.
    type_all({"ip nat inside source list 2 interface serial 0/0 overload",
              "ip nat inside source static 10.1.1.10 200.0.0.10"});
    const std::string twice = save_form();
    EXPECT_NE(twice.find("ip nat inside source static 10.1.1.10 200.0.0.10\r\n"
                         "ip nat inside source list 2 interface Serial0/0 overload\r\n"),
              std::string::npos)
        << twice;
    // The second search starts one character past the first hit, so npos means the static line was
    // written exactly once.
    EXPECT_EQ(twice.find("ip nat inside source static", twice.find("ip nat inside source static") + 1), std::string::npos);
    const Nat_Record typed = device().Nat;
    EXPECT_EQ(typed.Source_Kind, "INTERFACE");
    EXPECT_EQ(typed.Second_Kind, "");
    make_2600();
    replay(twice);
    EXPECT_EQ(device().Nat, typed);
}

}  // namespace
}  // namespace show_test
