/*
 * Checks that a show command reaches the right text builder, first by handing the executor a line
 * together with its expanded words, then by typing lines through the real command table. A test
 * sets fields on the fixture's device, runs a line, and compares Output_Text with what the builder
 * returns for that same record, or with literal text. Builder results are taken after the run, so
 * both sides see one device state. Settings made on the device stay until the test ends, so the
 * order of calls within a test matters.
 */
#include "simulator/show/show_command.h"

#include <gtest/gtest.h>

#include <functional>

#include "simulator/show/access_list_displays.h"
#include "simulator/show/cdp_module.h"
#include "simulator/show/clns_displays.h"
#include "simulator/show/ipx_displays.h"
#include "simulator/show/running_config.h"
#include "simulator/show/show_displays.h"
#include "simulator/show/show_ip_displays.h"
#include "simulator/show/wan_displays.h"
#include "tests/console/table_source.h"
#include "tests/show/show_fixture.h"

namespace show_test {
namespace {

class Show_Dispatcher_Test : public Show_Test {
protected:
    void SetUp() override {
        make_2501();
        bring_up(device().Interfaces[1], "10.0.0.1", 30);
        device().Clock = Clock_Record{10, 20, 30, "May", "1", "2004", 0};
        device().Ntp.Master = kTrue;
        device().History.History_Size = 10;
        state.Tick_Count = 42;
        device().Cli_Mode = global::Mode_Privileged;
    }

    // Runs the executor on a line given with its expanded words; the output
    // and whether the ready flag came up.
    std::string shown(const std::string& line, const std::vector<std::string>& expanded) {
        // The marker exposes a run that leaves Output_Text alone: the caller then gets "old" back
        // and not the text of the call before.
        device().Output_Text = "old";
        run(line, expanded);
        // This has to be an EXPECT, since the ASSERT macros return void and cannot stand in a
        // function that returns a string. After a failure the text still goes back to the caller's
        // comparison.
        EXPECT_EQ(device().Output_Ready, kTrue) << line;
        return device().Output_Text;
    }
};

TEST_F(Show_Dispatcher_Test, EachWordReachesItsDisplay) {
    struct Row {
        std::string line;
        std::vector<std::string> expanded;
        // A callable and not a finished string, so the builder runs at the comparison, after the
        // executor, and not while the table is being filled.
        std::function<std::string()> expected;
    };
    // A reference and not a copy: the lambdas below must read the record as the executor left it.
    const Device_Record& d = device();
    const Row rows[] = {
        {"show access-lists", {"show", "access-lists"}, [&] { return cmds_show::Build_Show_Access_Lists(d); }},
        {"show flash", {"show", "flash"}, [&] { return parsecmd::Build_Show_Flash(d); }},
        {"show clns neighbors", {"show", "clns", "neighbors"}, [&] { return cmds_show::Build_Show_CLNS_Neighbors(d, 0); }},
        {"show clock", {"show", "clock"}, [] { return "\r\n*10:21:12 UTC May 1 2004"; }},
        {"show controllers", {"show", "controllers"}, [&] { return cmds_show::Build_Show_Controllers(d); }},
        {"show isis database", {"show", "isis", "database"}, [&] { return cmds_show::Build_Show_ISIS_Database(d); }},
        {"show hosts", {"show", "hosts"}, [&] { return "\r\n" + cmds_show::Build_Show_Hosts(d); }},
        {"show users", {"show", "users"}, [] { return "\r\n"; }},
        {"show arp", {"show", "arp"}, [] { return ""; }},
        {"show version", {"show", "version"}, [&] { return global::Build_Show_Version(d, 42); }},
        {"show history", {"show", "history"}, [&] { return main_bas::Build_Show_History(d); }},
        {"show protocols", {"show", "protocols"}, [&] { return main_bas::Build_Show_Protocols(d); }},
        {"show running-config",
         {"show", "running-config"},
         [&] { return "\r\nBuilding configuration...\r\n" + global::Build_Running_Config(d); }},
        {"show frame-relay pvc", {"show", "frame-relay", "pvc"}, [] { return "\r\n\r\n"; }},
        {"show ntp status", {"show", "ntp", "status"}, [&] { return parsecmd::Build_Show_NTP_Status(d, 42); }},
        {"show ntp associations",
         {"show", "ntp", "associations"},
         [&] { return cmds_show::Build_Show_NTP_Associations(d); }},
        {"show ntp associations detail",
         {"show", "ntp", "associations", "detail"},
         [&] { return cmds_show::Build_Show_NTP_Associations_Detail(d, 42); }},
        {"show ntp associations x", {"show", "ntp", "associations", "x"}, [] { return ""; }},
        {"show sessions", {"show", "sessions"}, [] { return "\r\n% No connections open"; }},
        {"show startup-config",
         {"show", "startup-config"},
         [] { return "\r\n%% Non-volatile configuration memory is not present"; }},
        {"show configuration",
         {"show", "configuration"},
         [] { return "\r\n%% Non-volatile configuration memory is not present"; }},
        {"show interfaces", {"show", "interfaces"}, [&] { return main_bas::Build_Show_Interfaces(d); }},
        {"show ip route", {"show", "ip", "route"}, [&] {
             // The expected table is built from a copy of the device with a random source of its
             // own, so building it can neither change the fixture's record nor use up draws from
             // another source.
             platform::SeededRandom random;
             Device_Record copy = d;
             return show_ip_module::Build_Routing_Table(copy, "", {random, 0});
         }},
        {"show ipx interface brief",
         {"show", "ipx", "interface", "brief"},
         [&] { return Ipx_Module::Build_Show_IPX_Interface_Brief(d); }},
        {"show ipx interface", {"show", "ipx", "interface"}, [&] { return Ipx_Module::Build_Show_IPX_Interface(d); }},
        {"show ipx traffic", {"show", "ipx", "traffic"}, [] { return ""; }},
        {"show isdn status", {"show", "isdn", "status"}, [&] { return isdn::Show_ISDN_Status(d); }},
        {"show cdp neighbors", {"show", "cdp", "neighbors"}, [&] { return cdp_module::Build_Show_CDP_Neighbors(d, 0); }},
        {"show terminal", {"show", "terminal"}, [&] { return cmds_show::Build_Show_Terminal(d); }},
        {"show whoami", {"show", "whoami"}, [] { return ""; }},
        {"show frame-relay svc", {"show", "frame-relay", "svc"}, [] { return ""; }},
        {"show isis", {"show", "isis", "x"}, [] { return ""; }},
        {"show clns x", {"show", "clns", "x"}, [] { return ""; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // The show arp row leaves SHOWARP behind. Without this reset the rows after it would still
        // find that value and fail the check at the end of the loop.
        device().Console_State.clear();
        const std::string output = shown(row.line, row.expanded);
        EXPECT_EQ(output, row.expected());
        EXPECT_EQ(device().Console_State, row.line == "show arp" ? "SHOWARP" : "");
    }
    // Every display above that draws nothing logs nothing either.
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(Show_Dispatcher_Test, SavedConfigurationSessionsHostsAndAccessLists) {
    device().Startup_Config = "hostname R1\r\nend\r\n";
    // The byte count is the length of the saved text with its line ends: 11 + 2 for the host name
    // line and 3 + 2 for the end line make 18.
    EXPECT_EQ(shown("show startup-config", {"show", "startup-config"}),
              "\r\nCurrent configuration : 18 bytes\r\nhostname R1\r\nend\r\n");
    // The second spelling has to give the same text as the first.
    EXPECT_EQ(shown("show configuration", {"show", "configuration"}),
              "\r\nCurrent configuration : 18 bytes\r\nhostname R1\r\nend\r\n");

    // User mode still raises the ready flag, which shown() checks, but prints none of the three
    // configurations. No later line of this test sets the mode back.
    device().Cli_Mode = global::Mode_User;
    for (const char* word : {"running-config", "startup-config", "configuration"}) {
        EXPECT_EQ(shown(std::string("show ") + word, {"show", word}), "") << word;
    }

    Telnet_Session_Entry session{"R2", 1, "10.0.0.2", "10.0.0.1", 2};
    // The entry goes into the list of sessions opened from this router. The users display further
    // down must not count it.
    ASSERT_TRUE(add_table_entry(device().Open_Telnet_Sessions, device().Open_Telnet_Count, session));
    EXPECT_EQ(shown("show sessions", {"show", "sessions"}), cmds_show::Build_Show_Sessions(device()));

    Ip_Host_Record host{"Branch", "10.0.0.2"};
    ASSERT_TRUE(add_table_entry(device().Ip_Hosts, device().Ip_Host_Count, host));
    // What a switch left in the shared context for its follow-up is no part
    // of this router's displays.
    context_for("show hosts branch", {"show", "hosts", "*"});
    // Set after the context is built for the line, and shaped like a switch's argument, so that
    // any use of it would show up in the host display.
    context().Action_Argument = "0000.5555.6666 ethernet 0/7";
    // The executor is called directly here and not through shown(), which would take the line
    // anew. The flag is put down by hand because the direct call skips the helper.
    device().Output_Ready = kFalse;
    execute_cmd::Execute_Command(state, context());
    // The executor puts one line break ahead of the builder's own, which is why two stand before
    // the entry. The lookup also ignores case: the line says branch, the table Branch.
    EXPECT_EQ(device().Output_Text, "\r\n\r\nBranch                   (perm, OK)  0   IP    10.0.0.2\r\n");
    EXPECT_EQ(shown("show users", {"show", "users"}), "\r\n");

    // A number below 200 that names no list shows the empty display; 200 and
    // more show nothing at all.
    for (const char* list : {"199", "NAME"}) {
        // Both rows pass the same expanded words, with "*" for the free argument, so the list's
        // number or name has to come from the line itself.
        EXPECT_EQ(shown(std::string("show access-lists ") + list, {"show", "access-lists", "*"}), "\r\n") << list;
    }
    for (const char* list : {"200", "40000"}) {
        // 40000 is also above 32767, the largest signed 16-bit number, so the comparison with 200
        // has to cope with values beyond that range.
        EXPECT_EQ(shown(std::string("show access-lists ") + list, {"show", "access-lists", "*"}), "") << list;
    }
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(Show_Dispatcher_Test, UnknownInterfacesGetTheCaret) {
    // The caret stands under the interface word the display cannot find.
    const std::string prompt = device().Hostname + device().Prompt_Suffix;
    // The caret's column is the prompt's length plus the offset of the refused word: "show " is 5
    // characters and "controllers " is 12, which makes 17.
    EXPECT_EQ(shown("show controllers x9", {"show", "controllers", "*"}),
              "\r\n" + std::string(prompt.size() + 17, ' ') + "^\r\n% Invalid input detected at '^' marker.\r\n");
    // Here the kind of interface is known and the number is not, so the caret moves on past
    // "serial ", 7 more characters: 17 + 7 = 24.
    EXPECT_EQ(shown("show controllers serial 7", {"show", "controllers", "serial", "*"}),
              "\r\n" + std::string(prompt.size() + 24, ' ') + "^\r\n% Invalid input detected at '^' marker.\r\n");
    state.Caret_Column = 0;  // the parser gives the other refusals their caret; none here
    EXPECT_TRUE(shown("show controllers serial 0", {"show", "controllers", "serial", "*"})
                    .starts_with("\r\nHD unit 0, idb = 0x1AE828, driver structure at 0x1B4BA0\r\n"));
    // With the column at 0 the refusal has no caret line, only the message.
    EXPECT_EQ(shown("show interfaces serial 7", {"show", "interfaces", "serial", "*"}),
              "\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_TRUE(shown("show interfaces serial 0", {"show", "interfaces", "serial", "*"})
                    .starts_with("\r\nSerial0 is up, line protocol is up\r\n"));

    // Stations answer no show line at all.
    device().Device_Type = "pc";
    device().Output_Text = "old";
    // Uses run() and not shown(), because shown() would report the lowered ready flag as a failure
    // and that flag is what this case expects.
    run("show version", {"show", "version"});
    EXPECT_EQ(device().Output_Ready, kFalse);
}

// Lines typed through the shipped command table.
TEST_F(Show_Dispatcher_Test, TypedLinesAndTheirHelp) {
    struct Case {
        // Goes straight into the device's Cli_Mode. The rows with 2 are typed in user mode.
        int16_t mode;
        const char* line;
        bool accepted;
        // Only the beginning of the output is given, so a row need not repeat a whole display that
        // its own test already covers.
        const char* starts;
    };
    const Case cases[] = {
        {3, "sh ver", true, "\r\n\r\nTesselt Operating Simulation Software\r\n"},
        {2, "show version", true, "\r\n\r\nTesselt Operating Simulation Software\r\n"},
        {3, "show interfaces serial 0", true, "\r\nSerial0 is up, line protocol is up\r\n"},
        {2, "sh int s 0", true, "\r\nSerial0 is up, line protocol is up\r\n"},
        {3, "show interfaces", true, "\r\nSerial0 is up"},
        {3, "show ipx interface brief", true, "\r\nInterface            IPX Network"},
        {3, "sh ipx int b", true, "\r\nInterface            IPX Network"},
        {3, "show ntp status", true, "\r\nClock is synchronized, stratum 1"},
        {3, "show ntp associations detail", true, "\r\n127.127.7.1 configured"},
        {2, "show clock", true, "\r\n*10:21:12 UTC May 1 2004"},
        {2, "show terminal", true, "\r\nLine 0"},
        {3, "show startup-config", true, "\r\n%% Non-volatile"},
        // User mode takes the configuration displays and prints nothing.
        {2, "show startup-config", true, ""},
        {2, "show running-config", true, ""},
        {2, "show configuration", true, ""},
        {3, "show access-lists 10", true, ""},
        {3, "show hosts branch", true, "\r\n"},
        {3, "show controllers serial 0", true, ""},
        {3, "show frame-relay pvc", true, ""},
        {3, "show clns neighbors detail", true, ""},
        {3, "show interfaces bri 0 1 2", true, ""},  // no BRI on a 2501: the caret message
        {3, "sh int s0", true, "\r\nSerial0 is up, line protocol is up\r\n"},
        {3, "sh int ser 0", true, "\r\nSerial0 is up, line protocol is up\r\n"},
        {3, "sh int e0", true, "\r\nEthernet0 is administratively down"},
        {3, "sh int bri0 1 2", true, ""},
        // The fixture's record has CDP off.
        {2, "show cdp", true, "\r\n% CDP is not enabled"},
        {3, "sh cdp nei det", true, ""},
        {3, "show cdp neighbors", true, "\r\nCapability Codes: R - Router"},
        {3, "show cdp entry *", true, ""},
        {3, "show cdp entry R2", true, ""},
        {2, "sh cdp int", true, "\r\nCDP not running\r\n"},
        {3, "show cdp traffic", true, "\r\n        Packets output: 415, Input: 514"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The mode has to be in place before the line is typed, since the same words can give
        // different output in the two modes.
        device().Cli_Mode = c.mode;
        const Typed_Result result = type_line(c.line);
        EXPECT_EQ(result.accepted, c.accepted);
        if (c.accepted) {
            // Asking for position 0 pins the text to the very start of the output. A match further
            // on fails too.
            EXPECT_EQ(result.output.find(c.starts), 0u) << result.output;
        }
    }

    Parser_Class& parser = real_parser();
    // The trailing space matters: it ends the word show, so the reply lists what may follow it.
    // The reply belongs to the line parsed last, so it is copied before the next line is parsed.
    parser.Parse_Commands("router usermode show ");
    const std::string user_words = parser.Space_Question_Reply();
    parser.Parse_Commands("router privmode show ");
    const std::string priv_words = parser.Space_Question_Reply();
    // Each word in alphabetical order; "?" offers the configuration displays
    // in user mode too, where they print nothing.
    const std::vector<std::string> user = {"access-lists", "arp", "clns", "clock", "configuration", "controllers",
                                           "flash", "frame-relay", "history", "hosts", "interfaces", "ipx", "isis",
                                           "ntp", "protocols", "running-config", "sessions", "startup-config",
                                           "terminal", "users", "version"};
    std::size_t at = 0;
    for (const std::string& word : user) {
        // The line break in front and the space behind make this match a whole word at the start
        // of a help line, not a part of a longer word or of a description.
        const std::size_t found = user_words.find("\r\n" + word + " ");
        ASSERT_NE(found, std::string::npos) << word << user_words;
        // The 1 lets the first word stand at position 0 while at is still 0. For later words the
        // test means not before the previous one, and two different words cannot match at the same
        // place. Further words in the reply do not fail the loop.
        EXPECT_GT(found + 1, at) << word;
        at = found;
    }
    EXPECT_NE(user_words.find(console_test::crlf_line("version", "System hardware and software status")),
              std::string::npos);
    EXPECT_NE(user_words.find(console_test::crlf_line("history", "Display the session command history")),
              std::string::npos);
    // The privileged list is only sampled: the configuration words are compared with their
    // alphabetical neighbours, which is enough to show that they were sorted in and not added at
    // the end.
    const std::size_t configuration = priv_words.find("\r\nconfiguration ");
    const std::size_t controllers = priv_words.find("\r\ncontrollers ");
    const std::size_t running = priv_words.find("\r\nrunning-config ");
    const std::size_t sessions = priv_words.find("\r\nsessions ");
    const std::size_t startup = priv_words.find("\r\nstartup-config ");
    const std::size_t terminal = priv_words.find("\r\nterminal ");
    ASSERT_NE(configuration, std::string::npos);
    EXPECT_LT(configuration, controllers);
    EXPECT_LT(running, sessions);
    EXPECT_LT(sessions, startup);
    EXPECT_LT(startup, terminal);
}

}  // namespace
}  // namespace show_test
