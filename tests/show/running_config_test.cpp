#include "simulator/show/running_config.h"

#include <gtest/gtest.h>

#include "simulator/show/show_command.h"
#include "tests/commands/command_fixture.h"

namespace show_test {
namespace {

using commands_test::Command_Test;

const std::string kFreshRouter =
    "\r\n"
    "!\r\n"
    "Version 12.1\r\n"
    "service timestamps debug uptime\r\n"
    "service timestamps log uptime\r\n"
    "no service password-encryption\r\n"
    "!\r\n"
    "hostname Router\r\n"
    "!\r\n!\r\n!\r\n"
    "ip subnet-zero\r\n"
    "!\r\n!\r\n!\r\n"
    "!\r\n"
    "interface FastEthernet0/0\r\n"
    " no ip address\r\n"
    " no ip directed-broadcast\r\n"
    " shutdown\r\n"
    "!\r\n"
    "interface Serial0/0\r\n"
    " no ip address\r\n"
    " no ip directed-broadcast\r\n"
    " shutdown\r\n"
    "!\r\n"
    "!\r\n"
    "ip classless\r\n"
    "no ip http server\r\n"
    "!\r\n"
    "!\r\n"
    "line con 0\r\n"
    " transport input none\r\n"
    "line aux 0\r\n"
    "line vty 0 4\r\n"
    "!\r\n"
    "no scheduler allocate\r\n"
    "end\r\n";

// The builder's text for the record, in display or save form.
std::string built(Device_Record device, bool save_form) {
    device.Console_State = save_form ? "SAVING" : "";
    return global::Build_Running_Config(device);
}

// The text between "hostname" and the first interface block.
std::string global_lines(const std::string& text) {
    const std::size_t start = text.find("\r\n", text.find("hostname ")) + 2;
    return text.substr(start, text.find("\r\ninterface ") + 2 - start);
}

class Running_Config_Test : public Command_Test {
protected:
    void SetUp() override { make_2600(); }
};

TEST_F(Running_Config_Test, FreshRouterGivesTheHeaderAndTheFixedGlobalLines) {
    EXPECT_EQ(built(device(), false), kFreshRouter);
    EXPECT_EQ(built(device(), true), kFreshRouter);
    device().Hostname = "";
    EXPECT_NE(built(device(), false).find("\r\nhostname \r\n"), std::string::npos);
}

TEST_F(Running_Config_Test, EnableSecretIsTheOnlyDifferenceBetweenTheForms) {
    device().Enable_Secret = "Djtdp";  // "Cisco" as typed
    device().Enable_Password = "pass";
    const std::string display = built(device(), false);
    const std::string save = built(device(), true);
    const std::string display_line = "enable secret 5 $kqw$2314prt$mvc93xz\r\n";
    const std::string save_line = "enable secret Cisco\r\n";
    ASSERT_NE(display.find(display_line), std::string::npos);
    ASSERT_NE(save.find(save_line), std::string::npos);
    std::string display_as_save = display;
    display_as_save.replace(display.find(display_line), display_line.size(), save_line);
    EXPECT_EQ(display_as_save, save);
    EXPECT_NE(save.find(save_line + "enable password pass\r\n!\r\n"), std::string::npos);

    device().Enable_Secret = "other";
    EXPECT_NE(built(device(), false).find(display_line), std::string::npos);
    device().Enable_Secret.clear();
    EXPECT_EQ(built(device(), false).find("enable secret"), std::string::npos);
    EXPECT_EQ(built(device(), true).find("enable secret"), std::string::npos);
}

TEST_F(Running_Config_Test, GlobalLinesInTheirOrder) {
    Device_Record& d = device();
    d.User_Count = 2;
    d.User_Names[1] = "alice";
    d.User_Passwords[1] = "a1";
    d.User_Names[2] = "bob";
    d.User_Passwords[2] = "b2";
    d.Ip_Host_Count = 2;
    d.Ip_Hosts[1] = {"short", "10.0.0.1"};
    d.Ip_Hosts[2] = {"abcdefghijklmnopqrstuvwxyz", "10.0.0.2"};
    d.Controller_T1 = kTrue;
    d.Ipx_Routing = kTrue;
    EXPECT_EQ(global_lines(built(d, false)),
              "!\r\n"
              "username alice password a1\r\n"
              "username bob password b2\r\n"
              "!\r\n!\r\n!\r\n"
              "ip subnet-zero\r\n"
              "ip host short 10.0.0.1\r\n"
              "ip host abcdefghijklmnopqrstuvwxyz 10.0.0.2\r\n"
              "!\r\n!\r\n!\r\n"
              "controller T1 0/0\r\n"
              "!\r\n!\r\n!\r\n!\r\n!\r\n"
              "ipx routing \r\n"
              "!\r\n");

    d.T1_Settings = {"anything", "x", "1-23"};
    d.Ipx_Routing_Node = "0000.0c11.2222";
    EXPECT_NE(built(d, false).find("controller T1 0/0\r\n framing esf\r\n linecode b8zs\r\n"
                                   " pri-group timeslots 1-24\r\n!\r\n!\r\n!\r\n!\r\n!\r\n"
                                   "ipx routing 0000.0c11.2222\r\n!\r\n"),
              std::string::npos);
}

TEST_F(Running_Config_Test, HostLineKeepsTheWholeNameBeforeItsAddress) {
    for (const std::size_t length : {1u, 24u, 25u, 30u}) {
        const std::string name(length, 'h');
        device().Ip_Host_Count = 1;
        device().Ip_Hosts[1] = {name, "1.1.1.1"};
        EXPECT_NE(built(device(), true).find("\r\nip host " + name + " 1.1.1.1\r\n"), std::string::npos) << length;
    }
}

TEST_F(Running_Config_Test, SwitchLinesAppearOnlyOnTheirSwitches) {
    Device_Record& d = device();
    d.Switch_Settings.Ip_Routing = kTrue;  // a router never has it set; the builder shows what is stored
    d.Switch_Settings.Default_Gateway = "10.1.1.254";
    d.Switch_Settings.Name_Server_1 = "10.1.1.1";
    d.Switch_Settings.Name_Server_2 = "0.0.0.0";
    const std::string router = built(d, false);
    EXPECT_EQ(router.find("spanning-tree"), std::string::npos);
    EXPECT_NE(router.find("hostname Router\r\nip name-server 10.1.1.1\r\n"), std::string::npos);

    for (const char* type : {"Switch2900", "Switch3550"}) {
        d.Device_Type = type;
        EXPECT_NE(built(d, false).find("ip subnet-zero\r\nip routing\r\nspanning-tree extend system-id\r\n"
                                       "ip default-gateway 10.1.1.254\r\n!\r\n"),
                  std::string::npos)
            << type;
    }
    d.Device_Type = "SWITCH2900";  // the parser's word is not the record's
    EXPECT_EQ(built(d, false).find("spanning-tree"), std::string::npos);

    d.Switch_Settings.Name_Server_1 = "0.0.0.0";
    EXPECT_EQ(built(d, false).find("name-server"), std::string::npos);
}

TEST_F(Running_Config_Test, CountsPastTheirTablesWriteWhatExistsAndLogTheRest) {
    Device_Record& d = device();
    d.User_Count = 6;
    for (int k = 1; k <= 5; ++k) {
        d.User_Names[k] = "u" + std::to_string(k);
        d.User_Passwords[k] = "p";
    }
    d.Ip_Host_Count = 16;
    for (int k = 1; k <= 15; ++k) d.Ip_Hosts[k] = {"h" + std::to_string(k), "1.1.1.1"};
    const std::string text = built(d, false);
    EXPECT_NE(text.find("username u5 password p\r\n!\r\n"), std::string::npos);
    EXPECT_NE(text.find("ip host h15 1.1.1.1\r\n!\r\n"), std::string::npos);
    const std::vector<std::string> log = log_lines();
    ASSERT_EQ(log.size(), 2u);
    for (const std::string& line : log) EXPECT_NE(line.find("build running config()"), std::string::npos);
}

TEST_F(Running_Config_Test, ShowRunningConfigBuildsTheDisplayForm) {
    device().Enable_Secret = "Djtdp";
    struct Case {
        int16_t mode;
        std::string keyword;
        std::string output;
    };
    const Case cases[] = {
        {3, "running-config", "\r\nBuilding configuration...\r\n" + built(device(), false)},
        {4, "running-config", "\r\nBuilding configuration...\r\n" + built(device(), false)},
        {2, "running-config", ""},
        {3, "flash", ""},
        {3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        device().Cli_Mode = c.mode;
        device().Output_Text = "old";
        device().Output_Ready = kFalse;
        context_for("show " + c.keyword, {"show", c.keyword});
        global::Show_Command(state, context());
        EXPECT_EQ(device().Output_Text, c.output);
        EXPECT_EQ(device().Output_Ready, kTrue);
    }
}

}  // namespace
}  // namespace show_test
