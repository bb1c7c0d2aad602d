// Switch lines typed at the console over the real command table, with the
// follow-ups the console runs after them: fixed MAC entries and the table
// display, and a telnet session opened from a switch.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/routing/routing_services.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

class Typed_Switch_Lines : public ::testing::Test, public Sample_Network {
protected:
    Typed_Switch_Lines() {
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_routing(&routing);
        state.set_telnet_links(&links);
        panel.Start_Keepalive_Timer();
    }
    ~Typed_Switch_Lines() override {
        state.set_telnet_links(nullptr);
        state.set_routing(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }
    static std::string type(frmDocument& window, const std::string& keys) {
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(keys);
        return window.txtout().Text.substr(before);
    }
    Router_Executors executors;
    Routing_Table_Services routing;
    network::Telnet_Session_Links links;
};

TEST_F(Typed_Switch_Lines, TheFilterWordOfTheMacTableDisplayIsApplied) {
    ASSERT_TRUE(ping(pc1, "10.1.1.11"));
    type(sw1, "\nenable\nconfigure terminal\nmac-address-table static 0000.1111.2222 vlan 1 interface "
              "fastethernet 0/9\nend\n");
    const std::string all = type(sw1, "show mac-address-table\n");
    EXPECT_NE(all.find("0000.1111.2222    STATIC"), std::string::npos) << all;
    EXPECT_NE(all.find("DYNAMIC"), std::string::npos) << all;

    const std::string fixed = type(sw1, "show mac-address-table static\n");
    EXPECT_NE(fixed.find("0000.1111.2222    STATIC"), std::string::npos) << fixed;
    EXPECT_EQ(fixed.find("DYNAMIC"), std::string::npos) << fixed;
    EXPECT_NE(fixed.find("Total Mac Addresses for this criterion: 1" + kCrLf), std::string::npos) << fixed;

    const std::string learned = type(sw1, "show mac-address-table dyn\n");
    EXPECT_EQ(learned.find("STATIC"), std::string::npos) << learned;
    EXPECT_NE(learned.find("DYNAMIC"), std::string::npos) << learned;

    // An entry shows the VLAN it was typed with; typed again (as a saved
    // configuration replays it after a reload) it stays one entry.
    for (int round = 0; round < 2; ++round) {
        type(sw1, "configure terminal\nvlan 10\nmac-address-table static 0000.aaaa.bbbb vlan 10 interface "
                  "fastethernet 0/8\nend\n");
    }
    const std::string typed_vlan = type(sw1, "show mac-address-table static\n");
    EXPECT_NE(typed_vlan.find("   10    0000.aaaa.bbbb    STATIC     Fa0/8"), std::string::npos) << typed_vlan;
    EXPECT_NE(typed_vlan.find("Total Mac Addresses for this criterion: 2" + kCrLf), std::string::npos) << typed_vlan;
}

// An entry typed is an entry shown, whichever table the model lists.
TEST_F(Typed_Switch_Lines, EveryFixedMacEntryTypedIsShown) {
    struct Case {
        const char* model;
        const char* line;
        const char* shown;
    };
    const Case cases[] = {
        {"3550", "mac-address-table static 0000.1111.2222 vlan 1 interface fastethernet 0/9", "0000.1111.2222"},
        {"2950", "mac-address-table static 0000.1111.2222 vlan 1 interface fastethernet 0/9", "0000.1111.2222"},
        {"1912", "mac-address-table restricted static 0000.3333.4444 ethernet 0/6", "0000.3333.4444"},
        {"1912", "mac-address-table permanent 0000.5555.6666 ethernet 0/6", "0000.5555.6666"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.line);
        frmDocument& sw = add_switch(c.model);
        load_steps();
        type(sw, "\nenable\nconfigure terminal\n");
        const std::string typed = type(sw, std::string(c.line) + "\n");
        EXPECT_EQ(typed.find("% Invalid input"), std::string::npos) << typed;
        type(sw, "end\n");
        const std::string shown = type(sw, "show mac-address-table\n");
        EXPECT_NE(text::ucase(shown).find(text::ucase(c.shown)), std::string::npos) << shown;

        // Taken back, it leaves both the live table and the saved form.
        type(sw, "configure terminal\nno " + std::string(c.line) + "\nend\n");
        const std::string gone = type(sw, "show mac-address-table\n");
        EXPECT_EQ(text::ucase(gone).find(text::ucase(c.shown)), std::string::npos) << gone;
        const std::string saved = type(sw, "show running-config\n");
        EXPECT_EQ(text::ucase(saved).find(text::ucase(c.shown)), std::string::npos) << saved;
    }
}

// The switch asks for the password itself; only the accepted password
// makes its console the router's.
TEST_F(Typed_Switch_Lines, TelnetFromASwitchAsksThePasswordAtTheSwitch) {
    r1.Record.Hostname = "R1";
    r1.Record.Vty_Password = "pw1";
    r1.Record.Vty_Login = kTrue;
    type(sw1, "\nenable\nconfigure terminal\ninterface vlan 1\nip address 10.1.1.5 255.255.255.0\nno shutdown\nend\n");
    type(r1, "\n");
    const std::size_t router_screen = r1.txtout().Text.size();

    type(sw1, "telnet 10.1.1.1\n");
    ASSERT_EQ(sw1.Record.Console_State, "TELNET-PASSWORD");
    EXPECT_EQ(sw1.Record.Telnet_Target, 0);
    EXPECT_EQ(sw1.txtin().Text, "Password:");

    type(sw1, "pw1\n");
    EXPECT_EQ(r1.txtout().Text.size(), router_screen) << r1.txtout().Text.substr(router_screen);
    EXPECT_EQ(sw1.Record.Telnet_Target, r1.Record.Device_Number);
    EXPECT_EQ(r1.Vty_Originators(), std::vector<int16_t>{sw1.Record.Device_Number});
    ASSERT_EQ(r1.Vty_Lines().size(), 1u);
    const Vty_Line line = r1.Vty_Lines().front();
    EXPECT_EQ(sw1.txtin().Text, "R1>");

    // The lines typed now reach the session's line at the router, shown at
    // the switch; the router's own console keeps its mode. Without an
    // enable password the session's line stays in user mode.
    type(sw1, "enable\n");
    EXPECT_EQ(r1.Vty_Input_Line(line), "R1>");
    EXPECT_NE(sw1.txtout().Text.find("% No password set"), std::string::npos);
    r1.Record.Enable_Password = "en1";
    type(sw1, "enable\nen1\n");
    EXPECT_EQ(r1.Record.Cli_Mode, global::Mode_User);
    EXPECT_EQ(r1.Vty_Input_Line(line), "R1#");
    EXPECT_EQ(sw1.txtin().Text, "R1#");
}

TEST_F(Typed_Switch_Lines, AWrongTelnetPasswordLeavesTheSwitchItsOwnConsole) {
    r1.Record.Vty_Password = "pw1";
    r1.Record.Vty_Login = kTrue;
    type(sw1, "\nenable\nconfigure terminal\ninterface vlan 1\nip address 10.1.1.5 255.255.255.0\nend\n");
    type(sw1, "telnet 10.1.1.1\n");
    type(sw1, "nope\n");
    EXPECT_EQ(sw1.Record.Telnet_Target, 0);
    EXPECT_EQ(sw1.Record.Console_State, "");
    EXPECT_EQ(sw1.txtin().Text, "Switch#");
    EXPECT_EQ(sw1.Record.Open_Telnet_Count, 0);
}

}  // namespace
}  // namespace switching_test
