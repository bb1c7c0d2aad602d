// The 1900-style switch typed at through the real command table: its
// commands, its displays, its configuration text and the replay of its
// saved form.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/parser_class.h"
#include "simulator/show/switch1900_displays.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

// The match is on exact characters, case and line ends included, so an expected part that spans
// lines has to spell out each "\r\n".
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// SW1, a 1912; PC1 10.1.1.10 on Ethernet0/1, PC2 10.1.1.11 on Ethernet0/2.
class Switch1900 : public ::testing::Test, public Switch_Fixture {
protected:
    // The parser and the executors are installed before anything is typed, and the cables are laid
    // before load_steps(), which marks the cabled ports. The last line leaves SW1 in global
    // configuration mode. Tests therefore begin with configuration commands, and those that need a
    // display type "end" first.
    Switch1900() : sw1(add_switch("1912")), pc1(station("10.1.1.10")), pc2(station("10.1.1.11")) {
        Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        cable(pc1, "Ethernet0", sw1, "Ethernet0/1", "Ethernet");
        cable(pc2, "Ethernet0", sw1, "Ethernet0/2", "Ethernet");
        load_steps();
        type(sw1, {"", "enable", "configure terminal"});
    }
    // The state holds a pointer to the executors member, which is destroyed after this body has
    // run. Clearing the pointer here keeps the state from pointing at a dead object while the base
    // fixture is torn down.
    ~Switch1900() override {
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // What the lines printed.
    static std::string type(frmDocument& window, const std::vector<std::string>& lines) {
        // The screen only grows while lines are typed, so remembering its length lets the function
        // return just the new part, echoed prompt and command included.
        const std::size_t before = window.txtout().Text.size();
        for (const std::string& line : lines) {
            // The newline stands for Enter. The page loop stops after 100 blanks, so a display
            // that never leaves its pause fails the test instead of hanging it.
            window.Type_Text(line + "\n");
            // Long displays pause at "--MORE--"; a blank shows the next page.
            for (int page = 0; page < 100 && window.Record.Paused == kTrue; ++page) window.Type_Text(" ");
        }
        const std::string& screen = window.txtout().Text;
        // When a command has left the screen shorter than it was, the old length is no valid
        // offset and substr would throw, so the whole screen is returned.
        return screen.size() >= before ? screen.substr(before) : screen;
    }
    // Built from the record directly, so it neither needs privileged mode nor adds anything to the
    // screen.
    std::string running() { return Switch_commands::Build_Switch_Running_Config(sw1.Record); }

    Router_Executors executors;
    frmDocument& sw1;
    frmDocument& pc1;
    frmDocument& pc2;
};

// The configuration of a fresh 1912, line by line.
std::string fresh_configuration() {
    // The text is compared as a whole, so each empty line and each "!" counts. The sum in the loop
    // gives 17 "!" lines before the first port.
    std::string text = kCrLf + "Building configuration..." + kCrLf + "Current configuration:" + kCrLf;
    for (int i = 0; i < 2 + 1 + 4 + 4 + 5 + 1; ++i) text += "!" + kCrLf;
    for (int n = 1; n <= 12; ++n) text += "interface Ethernet0/" + std::to_string(n) + kCrLf + kCrLf + "!" + kCrLf;
    // The two fast ports are numbered 26 and 27, not 13 and 14, and each is followed by two "!"
    // lines where an Ethernet port has one.
    for (int n = 26; n <= 27; ++n)
        text += "interface FastEthernet0/" + std::to_string(n) + kCrLf + kCrLf + "!" + kCrLf + "!" + kCrLf;
    return text + "line console" + kCrLf + "!" + kCrLf + "End" + kCrLf;
}

// With nothing configured, the running form and the saved form are the same text. They part once a
// name or a password is set, since the running form puts quotes around it and the saved form does
// not.
TEST_F(Switch1900, FreshSwitchConfigurationAndPrompt) {
    EXPECT_EQ(running(), fresh_configuration());
    EXPECT_EQ(config_files::Save_Form_Text(sw1.Record), fresh_configuration());
    type(sw1, {"end", "disable"});
    EXPECT_EQ(sw1.Prompt(), ">");
}

// The cases run in order on one switch and build on each other. The third name server is refused
// because the two before it fill both places, and "interface e5" still shows the config-if prompt
// because e0/2 was selected just before.
TEST_F(Switch1900, AddressingAndPortSelection) {
    struct Case {
        std::string line, shown, prompt;
    } cases[] = {
        {"hostname SW1", "", "SW1(config)#"},
        {"ip address 10.1.1.5 255.255.255.0", "", "SW1(config)#"},
        {"ip address 10.1.1.6", "% Incomplete command.", "SW1(config)#"},
        {"ip name-server 10.1.1.100", "", "SW1(config)#"},
        {"ip name-server 10.1.1.101", "", "SW1(config)#"},
        {"ip name-server 10.1.1.102",
         "Error: Both DNS servers are configured. Please remove a configured" + kCrLf +
             "DNS server before assigning a new one.",
         "SW1(config)#"},
        {"interface e0/2", "", "SW1(config-if)#"},
        {"interface e5", "% Invalid input detected at '^' marker.", "SW1(config-if)#"},
        {"interface E 0/3", "", "SW1(config-if)#"},
    };
    for (const Case& c : cases) {
        const std::string shown = type(sw1, {c.line});
        // An empty expectation means that the line must succeed silently, which is checked by the
        // absence of any "%" in what was printed.
        if (!c.shown.empty()) EXPECT_TRUE(holds(shown, c.shown)) << c.line << shown;
        else EXPECT_FALSE(holds(shown, "%")) << c.line << shown;
        EXPECT_EQ(sw1.Prompt(), c.prompt) << c.line;
    }
    EXPECT_EQ(sw1.Record.Switch_Settings.Management_Address, "10.1.1.5");
    EXPECT_EQ(sw1.Record.Current_Interface, 3);
}

// Both stations start in VLAN 1 and reach each other. Moving PC2's port to VLAN 10 cuts the ping,
// and moving it back restores it, so the displays are checked against real forwarding.
TEST_F(Switch1900, VlanMembershipSeparatesTheStations) {
    EXPECT_TRUE(ping(pc1, "10.1.1.11"));
    type(sw1, {"hostname SW1", "vlan 10 name Sales", "interface e0/2", "vlan-membership static 10", "end"});
    const std::string vlans = type(sw1, {"show vlan"});
    // Port numbers are folded into ranges: with port 2 gone from 1-12, the default VLAN lists "1,
    // 3-12" and then the named ports.
    EXPECT_TRUE(holds(vlans, "1    default          Enabled    1, 3-12, AUI, A, B" + kCrLf)) << vlans;
    EXPECT_TRUE(holds(vlans, "10   Sales            Enabled    2" + kCrLf)) << vlans;
    EXPECT_TRUE(holds(vlans, "10   Ethernet       100010 1500   0      1      1        Unkn 0      0" + kCrLf));
    const std::string members = type(sw1, {"show vlan-membership"});
    EXPECT_TRUE(holds(members, "   2       10       Static" + kCrLf)) << members;
    // A line of three blanks stands between port 12 and the AUI, A and B rows, and the expected
    // text includes it.
    EXPECT_TRUE(holds(members, "   12       1       Static" + kCrLf + "   " + kCrLf + "   AUI      1       Static" + kCrLf +
                                   "   A        1       Static" + kCrLf + "   B        1       Static" + kCrLf))
        << members;
    EXPECT_TRUE(holds(type(sw1, {"show vlan 99"}), kCrLf + "Error: Invalid VLAN 99"));
    EXPECT_FALSE(ping(pc1, "10.1.1.11"));
    // The second "vlan 10" keeps the name; "no vlan-membership" moves the port back.
    type(sw1, {"configure terminal", "vlan 10 name Other", "interface e0/2", "no vlan-membership static 10", "exit"});
    // Index 1 holds VLAN 10, the first one added: the table counts from 1 and the default VLAN
    // takes no place in it.
    EXPECT_EQ(sw1.Record.Switch_Settings.Vlan_Table[1].Vlan_Name, "Sales");
    EXPECT_EQ(port(sw1, "Ethernet0/2").Vlan, "1");
    EXPECT_TRUE(ping(pc1, "10.1.1.11"));
}

// Of the five lines typed first, three add a VLAN; "abc" and 40000 add none. Without a name, a
// VLAN gets "VLAN" and its number padded to four digits, so 5 becomes VLAN0005.
TEST_F(Switch1900, VlanTableRules) {
    type(sw1, {"vlan 5", "vlan 1002", "vlan 7 name Lab", "vlan abc", "vlan 40000"});
    const Switch_Settings& s = sw1.Record.Switch_Settings;
    ASSERT_EQ(s.Vlan_Count, 3);
    EXPECT_EQ(s.Vlan_Table[1].Vlan_Name, "VLAN0005");
    EXPECT_EQ(s.Vlan_Table[2].Vlan_Name, "VLAN1002");
    EXPECT_EQ(s.Vlan_Table[3].Vlan_Name, "Lab");
    // These are 15 attempts, 100 to 114, with three places taken already. VLANs 100 to 111 fill
    // places 4 to 15, and 112, 113 and 114 find the table full.
    for (int n = 100; n < 115; ++n) type(sw1, {"vlan " + std::to_string(n)});
    EXPECT_EQ(s.Vlan_Count, 15);
    EXPECT_EQ(s.Vlan_Table[15].Vlan_Number, 111);
    const std::string vtp = type(sw1, {"end", "show vtp"});
    // The VTP count is the table's count plus five, here 15 + 5 = 20.
    EXPECT_TRUE(holds(vtp, "     Number of existing VLANs: 20" + kCrLf)) << vtp;
    const std::string vlans = type(sw1, {"show vlan"});
    EXPECT_TRUE(holds(vlans, "111  VLAN0111         Enabled    " + kCrLf)) << vlans;
    EXPECT_TRUE(holds(vlans, "1    default          Enabled    1-12, AUI, A, B" + kCrLf)) << vlans;
    // Numbers that do not fit are logged under the executor's label.
    std::ifstream log(strovan_log::log_path());
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(holds(logged, "exec Switch cmd()")) << logged;
}

// The same sum as with a full table: 3 added VLANs + 5 = 8.
TEST_F(Switch1900, ThreeVlansCountEightInVtp) {
    type(sw1, {"vlan 2", "vlan 3", "vlan 4", "end"});
    EXPECT_TRUE(holds(type(sw1, {"show vtp"}), "     Number of existing VLANs: 8" + kCrLf));
}

TEST_F(Switch1900, EnableSecretIsKeptOneWayAndShownAsItsKeptText) {
    // The secret is kept only in its one-way form, while the password is kept as typed. Although
    // it is typed for level 1, both texts below print the password as level 15.
    type(sw1, {"enable secret level 15 ab", "enable password level 1 Pw"});
    const std::string kept = enable_secret::Kept_Text("ab");
    EXPECT_EQ(sw1.Record.Enable_Secret, kept);
    EXPECT_EQ(sw1.Record.Enable_Password, "Pw");
    EXPECT_TRUE(holds(config_files::Save_Form_Text(sw1.Record), "enable secret 5 " + kept + kCrLf));
    EXPECT_TRUE(holds(config_files::Save_Form_Text(sw1.Record), "enable password level 15 Pw" + kCrLf));
    const std::string shown = type(sw1, {"end", "show running-config"});
    EXPECT_TRUE(holds(shown, "enable secret 5 " + kept + kCrLf)) << shown;
    EXPECT_TRUE(holds(shown, "enable password level 15 \"Pw\"" + kCrLf)) << shown;
    // Typed back on a switch without a secret, the shown line gives the
    // same secret, which the console's enable check takes as it was first
    // typed; an older save's form is taken only from a replayed file.
    sw1.Record.Enable_Secret.clear();
    type(sw1, {"configure terminal"});
    // "bc" is not a kept text. The line is taken without an error message, yet the secret stays
    // empty, so silence at the console does not mean that a secret was stored.
    EXPECT_FALSE(holds(type(sw1, {"enable secret 5 bc"}), "% Invalid input"));
    EXPECT_EQ(sw1.Record.Enable_Secret, "");
    EXPECT_FALSE(holds(type(sw1, {"enable secret 5 " + kept}), "% Invalid input"));
    EXPECT_EQ(sw1.Record.Enable_Secret, kept);
    // "disable" comes first because "enable" asks for the secret only on the way up from user
    // mode. The last line, "ab", answers that question, and the "#" prompt shows that it matched
    // the kept text.
    type(sw1, {"end", "disable", "enable", "ab"});
    EXPECT_EQ(sw1.Prompt(), "#");
}

TEST_F(Switch1900, UncabledPortsAreSuspendedAndGetTheirDuplex) {
    const std::string shown = type(sw1, {"end", "show interfaces"});
    EXPECT_TRUE(holds(shown, "Ethernet0/3 Is Suspended - No - linkbeat" + kCrLf)) << shown;
    EXPECT_TRUE(holds(shown, "Ethernet0/1 Enabled" + kCrLf));
    EXPECT_TRUE(holds(shown, "Duplex setting: Half Duplex" + kCrLf));
    EXPECT_TRUE(holds(shown, "FastEthernet0/26 Is Suspended - No - linkbeat" + kCrLf + "Hardware is Built-in 100Base-TX"));
    // A fresh configuration has no duplex lines. They are there once "show interfaces" has run, so
    // these checks have to follow the display: Full on the 100Base-TX port, Half on Ethernet0/3.
    EXPECT_EQ(port(sw1, "FastEthernet0/26").Duplex, "Full");
    EXPECT_TRUE(holds(running(), "interface Ethernet0/3" + kCrLf + "  duplex Half" + kCrLf));
    const std::string one = type(sw1, {"show interfaces ethernet 0/3"});
    EXPECT_TRUE(holds(one, "0/3" + kCrLf + kCrLf + "Ethernet0/3 Is Suspended - No - linkbeat" + kCrLf)) << one;
    // The one-port form writes "Half duplex" with a small d, while the full listing contains "Half
    // Duplex", and the comparison tells them apart.
    EXPECT_TRUE(holds(one, "Duplex setting: Half duplex" + kCrLf));
    // Selecting a port for configuration changes the CLI mode. The mode is remembered here to show
    // that a display naming a port that does not exist leaves it alone.
    const int16_t mode = sw1.Record.Cli_Mode;
    const std::string none = type(sw1, {"show interfaces e0/30"});
    EXPECT_TRUE(holds(none, "% Invalid input detected at '^' marker.")) << none;
    EXPECT_EQ(sw1.Record.Cli_Mode, mode);
}

TEST_F(Switch1900, SpanningTreeTrunkAndVersionDisplays) {
    // This switch and its cable arrive after the constructor's load_steps(), so the cabled ports
    // have to be marked again before the trunk is configured.
    cable(sw1, "FastEthernet0/26", add_switch("1912"), "FastEthernet0/26", "Ethernet");
    mark_cabled_ports();
    type(sw1, {"interface fa0/26", "trunk on", "end"});
    // Trunk A is FastEthernet0/26, which was just switched on. Trunk B is FastEthernet0/27, still
    // untouched, and so reads Off with an unknown encapsulation.
    EXPECT_TRUE(holds(type(sw1, {"show trunk a"}), "DISL state: on, Trunking: on, Encapsulation type: ISL" + kCrLf));
    EXPECT_TRUE(holds(type(sw1, {"show trunk b"}), "DISL state: Off, Trunking: Off, Encapsulation type: Unknown"));
    const std::string tree = type(sw1, {"show spantree"});
    // Path cost follows the port's speed, 100 for Ethernet and 10 for FastEthernet, and ports
    // without a cable are listed as Forwarding too.
    EXPECT_TRUE(holds(tree, "Port Ethernet0/3 of VLAN1 is Forwarding" + kCrLf + "   Port path cost 100, Port priority 128"))
        << tree;
    EXPECT_TRUE(holds(tree, "Port FastEthernet0/27 of VLAN1 is Forwarding" + kCrLf + "   Port path cost 10, Port priority 128"));
    const std::string version = type(sw1, {"show version"});
    EXPECT_TRUE(holds(version, "Switch 1912 (TOSS) processor with 2048K/1024K bytes of simulated memory" + kCrLf));
    // The 14 interfaces are the 12 Ethernet ports and the two FastEthernet ports.
    EXPECT_TRUE(holds(version, "14 Fixed Ethernet/IEEE 802.3 interface(s)" + kCrLf + "Base Ethernet Address: "));
    const std::string ip = type(sw1, {"show ip"});
    EXPECT_TRUE(holds(ip, "Management VLAN: 1" + kCrLf + "Domain Name: " + kCrLf + "Name server 1: 0.0.0.0" + kCrLf));
    EXPECT_TRUE(holds(running(), "interface FastEthernet0/26" + kCrLf + kCrLf + "!" + kCrLf + "!" + kCrLf + "  trunk On" +
                                     kCrLf + "!" + kCrLf));
}

TEST_F(Switch1900, VtpForms) {
    // A new switch is already a VTP server, so the bare command only reports that. With "pruning
    // enable" added the line has something to change, and the report must not appear.
    const std::string already = type(sw1, {"vtp server"});
    EXPECT_TRUE(holds(already, "Device mode already VTP SERVER.")) << already;
    EXPECT_FALSE(holds(type(sw1, {"vtp server pruning enable"}), "already"));
    // One line may set both the domain and the mode. Pruning is still on from the line typed
    // above, which is why it is expected below without being typed again.
    type(sw1, {"vtp domain Lab client", "vtp password secret1", "vtp trap enable"});
    const Switch_Settings& s = sw1.Record.Switch_Settings;
    EXPECT_EQ(s.Vtp_Domain, "Lab");
    EXPECT_EQ(s.Vtp_Mode, "Client");
    EXPECT_EQ(s.Vtp_Pruning, kTrue);
    EXPECT_EQ(s.Vtp_Trap, kTrue);
    EXPECT_EQ(s.Vtp_Password, "secret1");
    const std::string text = running();
    EXPECT_TRUE(holds(text, "!" + kCrLf + "!" + kCrLf + "vtp domain \"Lab\"" + kCrLf + "vtp Client" + kCrLf +
                                "vtp pruning enable" + kCrLf + "vtp trap enable" + kCrLf + "vtp password secret1" +
                                kCrLf + "!" + kCrLf));
}

TEST_F(Switch1900, SavedFormReplaysToTheSameSwitch) {
    type(sw1, {"hostname SW1", "ip address 10.1.1.5 255.255.255.0", "ip default-gateway 10.1.1.1",
               "ip domain-name lab.local", "ip name-server 10.1.1.100", "enable secret level 15 ab",
               "enable password level 15 Pw", "vlan 10 name Sales", "vlan 20", "vtp domain Lab", "vtp transparent",
               "interface e0/2", "vlan-membership static 10", "duplex full", "description Sales port",
               "port secure max-mac-count 5", "interface e0/4", "shutdown", "interface fa0/27", "trunk on",
               "vlan-membership static 20", "line console", "password Con1", "end"});
    // The saved form has to read back as typed commands, so it has no quotes; the grading dump of
    // the same record writes the host name with them.
    const std::string saved = config_files::Save_Form_Text(sw1.Record);
    EXPECT_FALSE(holds(saved, "\""));
    EXPECT_TRUE(holds(saved, "hostname SW1" + kCrLf));
    EXPECT_TRUE(holds(config_files::Grading_Dump_Text(sw1.Record), "hostname \"SW1\"" + kCrLf));

    frmDocument& copy = add_switch("1912");
    state.set_dialogues(nullptr);
    config_files::LoadRouterConfigFromText(copy, saved, config_files::Presentation::Quiet, config_files::Start::Merge);
    // Loading and saving again must give the identical text. Comparing the settings afterwards
    // also catches a field that the text does not mention.
    EXPECT_EQ(config_files::Save_Form_Text(copy.Record), saved);
    // The file carries the kept text, not "ab". Equality here shows that the replay stored it as
    // it stood and did not convert it a second time.
    EXPECT_EQ(copy.Record.Enable_Secret, enable_secret::Kept_Text("ab"));
    EXPECT_EQ(copy.Record.Switch_Settings, sw1.Record.Switch_Settings);
}

TEST_F(Switch1900, MacEntriesGoToTheFollowUpsAndTheTable) {
    type(sw1, {"mac-address-table permanent 0010.1111.2222 ethernet 0/3",
               "mac-address-table restricted static 0010.3333.4444 e0/4", "end"});
    const std::string table = type(sw1, {"show mac-address-table"});
    EXPECT_TRUE(holds(table, "0010.1111.2222")) << table;
    // A restricted entry is kept where the 1912's display reads it.
    EXPECT_TRUE(holds(table, "0010.3333.4444    STATIC     Ethernet0/4")) << table;
    // A command that needs a second step leaves its name in Console_State. An empty state means
    // that the follow-ups have finished and the next line is read as an ordinary command.
    EXPECT_EQ(sw1.Record.Console_State, "");
}

TEST_F(Switch1900, LinesLeftToTheRouterDispatch) {
    type(sw1, {"end"});
    // "show trunk" on a switch without ports A and B, or for a trunk other
    // than A and B, prints nothing.
    sw1.Record.Model = "1924";
    // The whole result is compared: a line end and the echoed command at the "#" prompt, so even
    // one extra character of output would fail.
    EXPECT_EQ(type(sw1, {"show trunk a"}), kCrLf + "#show trunk a");
    sw1.Record.Model = "1912";
    // Only the trunks A and B exist: any other letter prints nothing.
    EXPECT_EQ(type(sw1, {"show trunk c"}), kCrLf + "#show trunk c");
}

TEST_F(Switch1900, DeleteNvramAsksThenRestoresTheFactorySwitch) {
    type(sw1, {"hostname SW1", "vlan 10", "ip name-server 10.1.1.100", "ip name-server 10.1.1.101", "interface e0/2",
               "vlan-membership static 10", "end"});
    const std::string asked = type(sw1, {"delete nvram"});
    // The question is put in the input line rather than on the screen, so it is looked for in
    // txtin(); the printed text serves only as the failure message.
    EXPECT_TRUE(holds(sw1.txtin().Text, "Reset system with factory defaults, [Y]es or [N]o?")) << asked;
    const std::string reset = type(sw1, {"y"});
    EXPECT_TRUE(holds(reset, "Tesselt Operating Simulation System (TOSS) for C1900 Console")) << reset;
    EXPECT_TRUE(holds(reset, "      CLI session with the switch is open."));
    // The reset also clears the host name and ends privileged mode, so the bare ">" replaces
    // "SW1#", and "enable" is needed before the displays.
    EXPECT_EQ(sw1.Prompt(), ">");
    type(sw1, {"enable"});
    EXPECT_TRUE(holds(type(sw1, {"show vlan"}), "1    default          Enabled    1-12, AUI, A, B" + kCrLf));
    // The name servers are free again, as on a new switch, and fill again.
    EXPECT_TRUE(holds(type(sw1, {"show ip"}), "Name server 1: 0.0.0.0" + kCrLf + "Name server 2: 0.0.0.0" + kCrLf));
    type(sw1, {"configure terminal", "ip name-server 10.1.1.102", "end"});
    // Both places were filled before the reset. The new address landing in the first one shows
    // that they were really freed, not just displayed as 0.0.0.0.
    EXPECT_EQ(sw1.Record.Switch_Settings.Name_Server_1, "10.1.1.102");
}

}  // namespace
}  // namespace switching_test
