// The router executor behind a device console, typed at key by key over the
// command table the build writes.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/show/new_switch_displays.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Typed keys run through the parser loaded from the command table and on into the executors that
// state points to. The tests drive a window with typed() and then check two things: the text added
// to the screen, and the fields of the window's Record.
class Console_Model_Test : public Command_Test {
protected:
    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        // A table that fails to load is fatal here, so gtest skips the test body, while TearDown
        // still runs.
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
    }
    void TearDown() override {
        // state was given the address of a member of this fixture, so the pointer is cleared
        // before that member is destroyed.
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // A 2600 with FastEthernet0/0 and Serial0/0, woken with Return.
    frmDocument& new_2600() {
        frmDocument* window = state.Add_Device_Window();
        window->Add_Router_Series_Model("2600", "2621");
        // The order of these two calls matters: the tests expect FastEthernet0/0 at index 1 of
        // Record.Interfaces and Serial0/0 at index 2.
        window->createinterface("FASTETHERNET", "1");
        window->createinterface("SERIAL", "0/1");
        int16_t number = window->MyrouterNum;
        window->set_the_router_number(number);
        std::string type = "router";
        window->set_device_type(type);
        // 13 is the carriage return code. With this key already handled, each test starts at the
        // "Router>" prompt.
        int16_t enter = 13;
        window->txtin_KeyPress(enter);
        return *window;
    }

    // The screen text that typing `keys` adds.
    static std::string typed(frmDocument& window, const std::string& keys) {
        // The old length marks where the new text starts, so this relies on the screen text only
        // growing. If it became shorter than before, substr would throw std::out_of_range. The
        // prompt waiting for input is in txtin and has to be checked there.
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(keys);
        return window.txtout().Text.substr(before);
    }

    Router_Executors executors;
};

// Walks into and out of two subinterfaces and checks the prompt after each line, then checks that
// both were recorded behind the two physical interfaces.
TEST_F(Console_Model_Test, SubinterfacesKeyByKey) {
    frmDocument& router = new_2600();
    // Interfaces is read from index 1 here. These asserts fix the physical ones at 1 and 2, which
    // is why the subinterfaces are looked up at 3 and 4 below.
    ASSERT_EQ(router.Record.Interfaces[1].Interface_Name, "FastEthernet0/0");
    ASSERT_EQ(router.Record.Interfaces[2].Interface_Name, "Serial0/0");
    EXPECT_EQ(router.txtin().Text, "Router>");

    struct Step {
        std::string keys;
        std::string input_line;
    };
    const Step steps[] = {
        {"enable\n", "Router#"},
        {"conf t\n", "Router(config)#"},
        {"interface fa0/0.10\n", "Router(config-subif)#"},
        {"exit\n", "Router(config)#"},
        {"interface s0/0.1 point-to-point\n", "Router(config-subif)#"},
        {"exit\n", "Router(config)#"},
        {"end\n", "Router#"},
    };
    for (const Step& step : steps) {
        typed(router, step.keys);
        EXPECT_EQ(router.txtin().Text, step.input_line) << step.keys;
    }
    // Leaving subinterface mode must not drop the entry. The check is fatal because indexes 3 and
    // 4 mean nothing unless both subinterfaces exist.
    ASSERT_EQ(router.Record.Logical_Interface_Count, 2);
    EXPECT_EQ(router.Record.Interfaces[3].Interface_Name, "FastEthernet0/0.10");
    EXPECT_EQ(router.Record.Interfaces[4].Interface_Name, "Serial0/0.1");
    // Only the first 13 characters have to agree, so a subinterface's address may differ from its
    // parent's from the 14th on.
    EXPECT_EQ(router.Record.Interfaces[3].Mac_Address.substr(0, 13), router.Record.Interfaces[1].Mac_Address.substr(0, 13));
}

// The same line is accepted with "point-to-point" in SubinterfacesKeyByKey. Without it the mode
// must not change and no interface may be left behind.
TEST_F(Console_Model_Test, SerialSubinterfaceWithoutLinkTypeIsIncomplete) {
    frmDocument& router = new_2600();
    typed(router, "enable\nconf t\n");
    // The whole addition is compared: a line break, the prompt with the echoed line, then the
    // answer with no line break after it.
    EXPECT_EQ(typed(router, "interface s0/0.1\n"), "\r\nRouter(config)#interface s0/0.1\r\nIncomplete Command.");
    EXPECT_EQ(router.txtin().Text, "Router(config)#");
    EXPECT_EQ(router.Record.Logical_Interface_Count, 0);
}

TEST_F(Console_Model_Test, ExitFromPrivilegedModePrintsTheLoginTextAndWaitsForReturn) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    const std::string shown = typed(router, "exit\n");
    // The expected text comes from the function itself, so a change of wording there does not
    // break this test.
    EXPECT_NE(shown.find(execute_cmd::Console_Login_Text()), std::string::npos);
    EXPECT_EQ(router.Record.Console_State, "WAITING-FOR-A-RETURN");
    EXPECT_EQ(router.Record.Cli_Mode, 2);
    typed(router, "show");  // swallowed until Return
    EXPECT_EQ(router.Record.Console_State, "WAITING-FOR-A-RETURN");
    // Swallowed keys must not appear on the input line either, or they would become the start of
    // the first command after waking.
    EXPECT_EQ(router.txtin().Text.find("show"), std::string::npos);
}

TEST_F(Console_Model_Test, ShowRunningConfigPrintsTheBuilderText) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    const std::string shown = typed(router, "show running-config\n");
    // The leading line break ends the echoed command, so the heading must follow it directly. find
    // is used because the rest of the configuration comes after.
    EXPECT_NE(shown.find("\r\nBuilding configuration...\r\n\r\n!\r\nVersion 12.1\r\n"), std::string::npos);
    EXPECT_NE(shown.find("hostname Router\r\n"), std::string::npos);
}

TEST_F(Console_Model_Test, AddressesIpxAndSubinterfacesAnswerAsTheDeviceDoes) {
    frmDocument& router = new_2600();
    typed(router, "enable\nconf t\ninterface fa0/0\nip address 10.1.1.1 255.255.255.0\n");
    typed(router, "interface s0/0\n");
    EXPECT_EQ(typed(router, "ip address 10.1.1.2 255.255.255.252\n"),
              "\r\nRouter(config-if)#ip address 10.1.1.2 255.255.255.252\r\n10.1.1.0 overlaps with FastEthernet0/0\r\n");
    // 300 does not fit in an octet, yet the answer is the incomplete-command text and not the
    // invalid-input marker.
    EXPECT_EQ(typed(router, "ip address 300.1.1.1 255.0.0.0\n"),
              "\r\nRouter(config-if)#ip address 300.1.1.1 255.0.0.0\r\n% Incomplete command.");
    // Neither refused line may leave an address on the serial interface.
    EXPECT_EQ(router.Record.Interfaces[2].Ip_Address, "");

    typed(router, "interface fa0/0\n");
    EXPECT_EQ(typed(router, "ipx network 1a\n"),
              "\r\nRouter(config-if)#ipx network 1a\r\n%Must give \"ipx routing\" command first\r\n");
    // The interface is selected again after the global "ipx routing" line, so that the network
    // line applies to FastEthernet0/0.
    typed(router, "ipx routing\ninterface fa0/0\nipx network 1a\n");
    typed(router, "interface fa0/0.10\nencapsulation dot1q 10\nend\n");
    const std::string config = global::Build_Running_Config(router.Record);
    // The encapsulation was never typed, so NOVELL-ETHER is the default the builder writes out.
    EXPECT_NE(config.find("\r\n ipx network 1a encapsulation NOVELL-ETHER\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("\r\ninterface FastEthernet0/0.10\r\n encapsulation dot1q 10\r\n"), std::string::npos)
        << config;
}

// The steps share one router and build on each other: "write" saves a configuration, the confirmed
// erase removes it, and so "write erase" then finds none. Reordering them changes the expected
// answers.
TEST_F(Console_Model_Test, SavingErasingReloadingAndDebugging) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    struct Step {
        std::string keys;
        std::string shown;  // a part of what the keys add to the screen
    };
    const Step steps[] = {
        {"write\n", "\r\nBuilding configuration...\r\n[OK]\r\n"},
        // The question waits on the input line; Return confirms it.
        {"erase startup-config\n", "erase startup-config"},
        {"\n", "Continue? [confirm]\r\n[OK]\r\nErase of nvram: complete\r\n"},
        {"write erase\n", "\r\n%% Non-volatile configuration memory is not present\r\n"},
        {"reload in 90\n", "Reload scheduled in 1 hours and 29 minutes\r\n"},
        {"reload in 0\n", "% Invalid input detected at '^' marker."},
        {"debug ip rip\n", "\r\nRIP protocol debugging is on"},
        {"undebug all\n", "\r\nAll possible debugging has been turned off"},
        {"conf t\nconfig-register 0x21g2\n", "% Invalid input detected at '^' marker."},
    };
    for (const Step& step : steps) {
        const std::string shown = typed(router, step.keys);
        EXPECT_NE(shown.find(step.shown), std::string::npos) << step.keys << shown;
    }
    EXPECT_EQ(router.Record.Startup_Config, "");
    // "debug ip rip" turned this on, and "undebug all" must clear the flag as well as print its
    // message.
    EXPECT_EQ(router.Record.Debug_Rip, kFalse);
    // "g" is not a hexadecimal digit, so 0x21g2 is refused and must not reach the register.
    EXPECT_EQ(router.Record.Config_Register, "0X2102");
    // 90 minutes shows as 1 hours and 29 minutes on the screen and is stored with 28. The refused
    // "reload in 0" must leave this text in place.
    EXPECT_EQ(router.Record.Reload_Reason, "Reload scheduled in 1 hours and 28 minutes\r\nReload reason:    \r\n");
}

TEST_F(Console_Model_Test, BannerAndEnablePasswordDialogues) {
    frmDocument& router = new_2600();
    typed(router, "enable\nconf t\n");
    // The character after "motd" becomes the delimiter. It ends the text typed next and is not
    // stored with it, and the running configuration prints ^C in its place.
    EXPECT_NE(typed(router, "banner motd #\n").find("Enter the text followed by the '#' to finish"), std::string::npos);
    typed(router, "Authorised staff only#\n");
    EXPECT_EQ(router.Record.Banner_Motd, "Authorised staff only");
    EXPECT_EQ(router.txtin().Text, "Router(config)#");
    EXPECT_NE(global::Build_Running_Config(router.Record).find("banner motd ^C\r\nAuthorised staff only^C\r\n"),
              std::string::npos);

    // The first "enable" needed no password. "disable" drops back to user mode so that the second
    // one has to ask, and Password_State is 1 while it waits for the answer.
    typed(router, "enable secret Sesame\nend\ndisable\nenable\n");
    EXPECT_EQ(router.Record.Password_State, 1);
    typed(router, "Sesame\n");
    EXPECT_EQ(router.txtin().Text, "Router#");
}

TEST_F(Console_Model_Test, CopyToTftpAsksForHostAndFileThenPingsTheHost) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    // Each question takes the place of the prompt on the input line, and the next line typed is
    // taken as its answer, not as a command.
    typed(router, "copy running-config tftp\n");
    EXPECT_EQ(router.Record.Console_State, "SKIP-PROMPT-TFTP-RUN");
    EXPECT_EQ(router.txtin().Text, "Address or name of remote host []?");
    typed(router, "10.0.0.5\n");
    EXPECT_EQ(router.txtin().Text, "Destination filename []?");
    typed(router, "r1.cfg\n");
    // The reachability check goes to the host; without a network part
    // nothing answers and the copy flag waits for it.
    EXPECT_EQ(state.Current_Packet().Destination_IP, "10.0.0.5");
    EXPECT_EQ(state.Current_Packet().Packet_Kind, "PING-REQUEST");
    EXPECT_EQ(state.Tftp_Copy_Out, kTrue);
    // The prompt returns at once, although the ping is unanswered and the copy still pending.
    EXPECT_EQ(router.txtin().Text, "Router#");
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// "help" typed at each kind of device, at every level it is offered.
TEST_F(Console_Model_Test, HelpPrintsTheHelpTextOnEveryDevice) {
    const std::string help = newswitch::Show_Help_Text();
    // This also guards the searches below: an empty help text would be found in any output, and
    // every case would pass.
    ASSERT_EQ(help.substr(0, 2), kCrLf);
    struct Case {
        const char* model;
        std::vector<std::string> levels;  // the keys that lead to the next level
    };
    const Case cases[] = {
        {"2501", {"\n", "enable\n", "configure terminal\n", "interface ethernet 0\n", "interface serial 0\n"}},
        {"1912", {"\n", "enable\n", "configure terminal\n", "interface ethernet 0/1\n", "interface fastethernet 0/26\n"}},
        {"2950", {"\n", "enable\n", "configure terminal\n", "interface fastethernet 0/1\n"}},
        {"3550", {"\n", "enable\n", "configure terminal\n", "interface fastethernet 0/1\n"}},
        {"5002", {"\n", "enable\n\n"}},
        {"pc", {"\n"}},
    };
    for (const Case& c : cases) {
        frmDocument& window = add_model_window(c.model);
        // The keys add up on one window, each entry going on from where the last one left it. The
        // first entry is a bare Return, so help is also tried before "enable".
        for (const std::string& keys : c.levels) {
            typed(window, keys);
            // Built after the keys are typed, so a failure names the model and the prompt actually
            // reached.
            SCOPED_TRACE(std::string(c.model) + " " + window.txtin().Text);
            const std::string shown = typed(window, "help\n");
            EXPECT_NE(shown.find(help), std::string::npos) << shown;
        }
    }
}

}  // namespace
}  // namespace commands_test
