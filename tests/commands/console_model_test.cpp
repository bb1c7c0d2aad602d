// The router executor behind a device console, typed at key by key over the
// command table the build writes.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

class Console_Model_Test : public Command_Test {
protected:
    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
    }
    void TearDown() override {
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // A 2600 with FastEthernet0/0 and Serial0/0, woken with Return.
    frmDocument& new_2600() {
        frmDocument* window = state.Add_Device_Window();
        window->Add_Router_Series_Model("2600", "2621");
        window->createinterface("FASTETHERNET", "1");
        window->createinterface("SERIAL", "0/1");
        int16_t number = window->MyrouterNum;
        window->set_the_router_number(number);
        std::string type = "router";
        window->set_device_type(type);
        int16_t enter = 13;
        window->txtin_KeyPress(enter);
        return *window;
    }

    // The screen text that typing `keys` adds.
    static std::string typed(frmDocument& window, const std::string& keys) {
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(keys);
        return window.txtout().Text.substr(before);
    }

    Router_Executors executors;
};

TEST_F(Console_Model_Test, SubinterfacesKeyByKey) {
    frmDocument& router = new_2600();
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
    ASSERT_EQ(router.Record.Logical_Interface_Count, 2);
    EXPECT_EQ(router.Record.Interfaces[3].Interface_Name, "FastEthernet0/0.10");
    EXPECT_EQ(router.Record.Interfaces[4].Interface_Name, "Serial0/0.1");
    EXPECT_EQ(router.Record.Interfaces[3].Mac_Address.substr(0, 13), router.Record.Interfaces[1].Mac_Address.substr(0, 13));
}

TEST_F(Console_Model_Test, SerialSubinterfaceWithoutLinkTypeIsIncomplete) {
    frmDocument& router = new_2600();
    typed(router, "enable\nconf t\n");
    EXPECT_EQ(typed(router, "interface s0/0.1\n"), "\r\nRouter(config)#interface s0/0.1\r\nIncomplete Command.");
    EXPECT_EQ(router.txtin().Text, "Router(config)#");
    EXPECT_EQ(router.Record.Logical_Interface_Count, 0);
}

TEST_F(Console_Model_Test, ExitFromPrivilegedModePrintsTheLoginTextAndWaitsForReturn) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    const std::string shown = typed(router, "exit\n");
    EXPECT_NE(shown.find(execute_cmd::Console_Login_Text()), std::string::npos);
    EXPECT_EQ(router.Record.Console_State, "WAITING-FOR-A-RETURN");
    EXPECT_EQ(router.Record.Cli_Mode, 2);
    typed(router, "show");  // swallowed until Return
    EXPECT_EQ(router.Record.Console_State, "WAITING-FOR-A-RETURN");
    EXPECT_EQ(router.txtin().Text.find("show"), std::string::npos);
}

TEST_F(Console_Model_Test, ShowRunningConfigPrintsTheBuilderText) {
    frmDocument& router = new_2600();
    typed(router, "enable\n");
    const std::string shown = typed(router, "show running-config\n");
    EXPECT_NE(shown.find("\r\nBuilding configuration...\r\n\r\n!\r\nVersion 12.1\r\n"), std::string::npos);
    EXPECT_NE(shown.find("hostname Router\r\n"), std::string::npos);
}

}  // namespace
}  // namespace commands_test
