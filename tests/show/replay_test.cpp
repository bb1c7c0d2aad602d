// The save form of the running configuration is a replay script: every line
// must parse in the mode it is replayed in, through the real command table.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace show_test {
namespace {

using commands_test::Command_Test;

class Replay_Test : public Command_Test {
protected:
    // A 2600 with every global setting the builder writes.
    void make_configured_router() {
        make_2600();
        Device_Record& d = device();
        d.Enable_Secret = "Djtdp";
        d.Enable_Password = "pass";
        d.User_Count = 2;
        d.User_Names[1] = "alice";
        d.User_Passwords[1] = "Secret1";
        d.User_Names[2] = "bob";
        d.User_Passwords[2] = "x";
        d.Ip_Host_Count = 2;
        d.Ip_Hosts[1] = {"branch", "10.0.0.1"};
        d.Ip_Hosts[2] = {"averyveryverylongremotehostname", "10.0.0.2"};
        d.Controller_T1 = kTrue;
        d.T1_Settings = {"esf", "b8zs", "1-24"};
        d.Ipx_Routing = kTrue;
        d.Ipx_Routing_Node = "000c.1234.5670";
    }

    std::string save_form() {
        Device_Record copy = device();
        copy.Console_State = "SAVING";
        return global::Build_Running_Config(copy);
    }

    // Replays the text line by line in global configuration mode, as a
    // configuration file is loaded: "!" lines are comments, a line that
    // begins with a blank belongs to the block its header opened.
    void replay_expecting_every_line_to_parse(const std::string& script) {
        int16_t block_mode = global::Mode_Global_Config;
        std::size_t start = 0;
        int lines = 0;
        while (start < script.size()) {
            const std::size_t end = script.find("\r\n", start);
            const std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? script.size() : end + 2;
            if (text::trim_blanks(line).empty() || text::trim_blanks(line) == "!") continue;
            ++lines;
            if (line[0] == ' ') {
                EXPECT_TRUE(prepare_and_check(text::trim_blanks(line), block_mode))
                    << "mode " << block_mode << ": " << line;
                continue;
            }
            execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
            std::string typed = line;
            if (typed.compare(0, 3, "no ") == 0) typed = typed.substr(3);
            EXPECT_TRUE(prepare_and_check(typed, global::Mode_Global_Config)) << line;
            type_line(line);
            block_mode = device().Cli_Mode;
            // The controller's own mode comes with the controller commands.
            if (block_mode == global::Mode_Global_Config && line.compare(0, 11, "controller ") == 0) {
                block_mode = global::Mode_Controller;
            }
        }
        EXPECT_GT(lines, 0);
    }
};

TEST_F(Replay_Test, EveryLineOfAFreshRoutersSaveFormParses) {
    make_2600();
    replay_expecting_every_line_to_parse(save_form());
}

TEST_F(Replay_Test, EveryGlobalLineOfAConfiguredRouterParses) {
    make_configured_router();
    const std::string script = save_form();
    ASSERT_NE(script.find("enable secret Cisco\r\n"), std::string::npos);
    ASSERT_NE(script.find(" pri-group timeslots 1-24\r\n"), std::string::npos);
    make_2600();
    replay_expecting_every_line_to_parse(script);
}

TEST_F(Replay_Test, EnableSecretAndPasswordSurviveASaveAndReplay) {
    make_2600();
    device().Enable_Secret = "Djtdp";
    device().Enable_Password = "pass";
    const std::string script = save_form();
    make_2600();
    replay_expecting_every_line_to_parse(script);
    EXPECT_EQ(device().Enable_Secret, "Djtdp");
    EXPECT_EQ(device().Enable_Password, "pass");
    EXPECT_EQ(save_form(), script);
}

}  // namespace
}  // namespace show_test
