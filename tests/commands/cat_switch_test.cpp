// The 5000-style switch's command line typed into a console over the real
// command table: levels, set and clear commands, displays, the saved
// configuration and its replay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/commands/cat_executor.h"
#include "simulator/show/cat_displays.h"
#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

// Each test opens a simulated switch window, types lines through line(), and compares both the
// text that comes back and the fields left in the window's Record. Some tests write Record fields
// directly first, to reach states that would take many lines to type, or call the Cat_Commands
// display and list functions without a console. State builds up within a window, so the order of
// the typed lines matters: later expectations rest on what earlier lines stored. The last tests
// turn a Record into its saved text and feed that text to a second switch, so displays, setters
// and the saved form have to agree.
class Cat_Switch_Test : public Config_Files_Test {
protected:
    // What a line printed after its echo.
    static std::string line(frmDocument& window, const std::string& text) {
        // The prompt is read before typing because lines such as "disable" or "set system name"
        // change it, and the echo carries the prompt that was there when the line was typed.
        const std::string echo = kCrLf + window.Record.prompt() + text;
        std::string shown = typed(window, text + "\n");
        // Long displays stop at "--MORE--": a blank pages on.
        for (int page = 0; page < 100 && window.Record.Paused == kTrue; ++page) shown += typed(window, " ");
        // The echo is cut only when the output really begins with it. Otherwise the whole text is
        // returned, so a changed echo shows up as a failed comparison with "" rather than being
        // hidden.
        if (shown.rfind(echo, 0) == 0) shown.erase(0, echo.size());
        return shown;
    }
    // The index runs through both modules in order: 1/1 and 1/2 are 1 and 2, and port n of module
    // 2 is n + 2. So 2/1 is 3, 2/5 is 7 and 2/12 is 14.
    static Interface_Record& port(frmDocument& window, int index) { return window.Record.Interfaces[index]; }
    // Each line, as the replay types it ("^C" made ";"), parses at the privileged level.
    void expect_every_line_parses(const std::string& saved) {
        for (const std::string& raw : text::split_lines(saved)) {
            std::string l = text::trim_blanks(raw);
            if (l.empty()) continue;
            // Each pass makes the line one character shorter and puts in no new mark, so the loop
            // ends. "set banner motd ^CHi^C" becomes "set banner motd ;Hi;".
            for (std::size_t at = l.find("^C"); at != std::string::npos; at = l.find("^C")) l.replace(at, 2, ";");
            SCOPED_TRACE(l);
            // The line goes straight to the parser with mode 28, the level of the enabled prompt,
            // so this checks acceptance of the words and not the effect of the command.
            console::Prepare_to_Parse(l, "Switch5000", 28, saved_acl_number, context(), Command_Parser());
            Parser_Class& parser = Command_Parser();
            // A line passes if the parser would execute it or takes it as a line command, and in
            // both cases only if no word was ambiguous. Should_Execute answers with text, hence
            // the comparison with "True".
            EXPECT_TRUE((parser.Should_Execute() == "True" || parser.Is_Line_Commmand() == kTrue) &&
                        parser.Ambiguous() == 0);
        }
    }
};

// Walks through the three levels by number: 26 before the first return, 27 at the user prompt and
// 28 at the enabled prompt.
TEST_F(Cat_Switch_Test, LevelsAndPrompts) {
    frmDocument& sw = new_5002();
    EXPECT_EQ(sw.Record.Cli_Mode, 26);
    typed(sw, "\n");
    EXPECT_EQ(sw.Record.prompt(), "Console>");
    EXPECT_EQ(sw.Record.Cli_Mode, 27);
    EXPECT_TRUE(holds(line(sw, "disable"), kCrLf + "Unknown command \"disable\".  Use 'help' for more info." + kCrLf));
    EXPECT_EQ(line(sw, "show config"), "");
    // Changes are made at the privileged level only.
    EXPECT_TRUE(holds(line(sw, "set system name core"), "% Invalid input detected at '^' marker."));
    EXPECT_EQ(sw.Record.Hostname, "Console");
    line(sw, "enable");
    // "enable" stops in state 2, and the empty return that follows completes the step to mode 28.
    // Tests that type "enable" themselves need that second return.
    EXPECT_EQ(sw.Record.Password_State, 2);
    typed(sw, "\n");
    EXPECT_EQ(sw.Record.prompt(), "Console> (enable) ");
    EXPECT_EQ(sw.Record.Cli_Mode, 28);
    EXPECT_EQ(line(sw, "disable"), "");
    EXPECT_EQ(sw.Record.prompt(), "Console>");
    line(sw, "enable");
    typed(sw, "\n");
    // The banner is put into the record directly, so the text after "exit" can be checked without
    // relying on the banner command.
    sw.Record.Banner_Motd = "Welcome";
    EXPECT_TRUE(holds(line(sw, "exit"), kCrLf + "Session Disconnected..." + kCrLf + kCrLf +
                                            "Tesselt Operating Simulation Systems (TOSS) Console" + kCrLf +
                                            "Welcome" + kCrLf));
    // Leaving puts both the mode and the password state back to their starting values, so the next
    // session again begins with a return.
    EXPECT_EQ(sw.Record.Cli_Mode, 26);
    EXPECT_EQ(sw.Record.Password_State, 1);
}

TEST_F(Cat_Switch_Test, ShowDispatchTexts) {
    frmDocument& sw = enabled_5002();
    const std::string help = kCrLf + "Show vtp commands:" + kCrLf + std::string(77, '-') + kCrLf +
                             "show vtp domain           Show VTP domain information" + kCrLf +
                             "show vtp help             Show this message" + kCrLf +
                             "show vtp statistics       Show VTP statistics" + kCrLf;
    EXPECT_TRUE(holds(line(sw, "show vtp"), help));
    EXPECT_TRUE(holds(line(sw, "show vtp help"), help));
    EXPECT_EQ(line(sw, "show vtp statistics"), "");
    EXPECT_EQ(line(sw, "show spantree backbonefast"), kCrLf + "Backbonefast is not enabled.");
    EXPECT_TRUE(holds(line(sw, "show port 3/1"), "Console> (enable) show port ddf" + kCrLf + "Usage: show port" +
                                                     kCrLf + "show port <mod_num>" + kCrLf +
                                                     "show port <mod_num/port_num>" + kCrLf));
    // A display for a port the switch does not have is silent, while "set trunk" and "clear trunk"
    // for the same port answer with "Unknown command".
    EXPECT_EQ(line(sw, "show trunk 9/9"), "");
    const std::string domain = line(sw, "show vtp domain");
    // No domain has been set yet, so the row begins with blanks where a name would stand.
    EXPECT_TRUE(holds(domain, kCrLf + std::string(14, ' ') + "                   1            2           Server       " +
                                  kCrLf))
        << domain;
    EXPECT_TRUE(holds(domain, kCrLf + "5          1023             0               disabled" + kCrLf));
    const std::string version = line(sw, "show version");
    EXPECT_TRUE(holds(version, "WS-C5002 Tesselt Operating Simulation Software (TOSS), Version 5.0"));
    EXPECT_TRUE(holds(version, "Uptime is 0 days, 0 hours, 0 minute(s)" + kCrLf));
}

TEST_F(Cat_Switch_Test, VlansPortsAndTheirDisplay) {
    frmDocument& sw = enabled_5002();
    EXPECT_TRUE(holds(line(sw, "set vtp domain lab mode server"), kCrLf + kCrLf + "VTP domain lab modified" + kCrLf));
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_Mode, "Server");
    EXPECT_TRUE(holds(line(sw, "set vlan 10 name eng"), kCrLf + "Vlan 10 configuration successful" + kCrLf));
    // The name is already held by VLAN 10, so VLAN 20 is refused as a whole. It is made by the
    // next line, which gives no name and gets one built from the number padded to four digits.
    EXPECT_TRUE(holds(line(sw, "set vlan 20 name eng"),
                      kCrLf + "Duplicate VLAN name eng" + kCrLf + "Vlan configuration failed (18)" + kCrLf));
    line(sw, "set vlan 20");
    // Table entries are counted from 1 in the order they were made, not by VLAN number: VLAN 10 is
    // entry 1 and VLAN 20 is entry 2.
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Table[2].Vlan_Name, "VLAN0020");
    // A line without a name keeps the name.
    line(sw, "set vlan 10");
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Table[1].Vlan_Name, "eng");
    EXPECT_EQ(line(sw, "set vlan 10 2/1"), "");
    line(sw, "set vlan 20 2/2");
    // A range and a list of ports, as the switch writes them itself.
    EXPECT_EQ(line(sw, "set vlan 20 2/3-4"), "");
    // Port 2/12 exists and 2/13 does not. The whole range or list is refused before any port
    // moves, which is why 2/12 (index 14) and, after the next line, 2/9 (index 11) are still in
    // VLAN 1.
    EXPECT_TRUE(holds(line(sw, "set vlan 20 2/12-13"), "TYPO there is not port"));
    EXPECT_TRUE(holds(line(sw, "set vlan 20 2/9,2/99"), "TYPO there is not port"));
    EXPECT_EQ(port(sw, 11).Vlan, "1");
    EXPECT_EQ(port(sw, 14).Vlan, "1");
    // A VLAN the switch lacks is made for its ports; VLAN 1 is always there.
    EXPECT_TRUE(holds(line(sw, "set vlan 30 2/5"), kCrLf + "Vlan 30 configuration successful" + kCrLf));
    EXPECT_EQ(port(sw, 7).Vlan, "30");
    EXPECT_EQ(line(sw, "set vlan 1 2/5"), "");
    EXPECT_EQ(port(sw, 7).Vlan, "1");
    // The count covers 10, 20 and 30. VLAN 1 is not counted, and VLAN 30 stays although its only
    // port has gone back to VLAN 1.
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Count, 3);
    const std::string shown = line(sw, "show vlan");
    // Continued port lists line up under the port column: 38 characters of number and name, then
    // 10 of state, make 48.
    const std::string cont = kCrLf + std::string(48, ' ');
    EXPECT_TRUE(holds(shown, "1    default                          active    1/1-2" + cont + "2/5-12" + kCrLf)) << shown;
    EXPECT_TRUE(holds(shown, "10   eng" + std::string(30, ' ') + "active    2/1" + kCrLf));
    EXPECT_TRUE(holds(shown, "20   VLAN0020" + std::string(25, ' ') + "active    2/2-4" + kCrLf)) << shown;
    EXPECT_TRUE(holds(shown, "10   enet  100010     1500  -      -      -      -    -        0      0" + kCrLf));

    // Runs and single ports of the Ethernet module, module 1 split.
    for (int i : {5, 6, 9}) port(sw, i).Vlan = "10";
    port(sw, 2).Vlan = "10";
    // Calling the display directly avoids the echo and the paging that line() has to deal with.
    const std::string split = Cat_Commands::Show_Cat_Vlan(sw.Record);
    EXPECT_TRUE(holds(split, "active    1/1" + cont + "2/5-6,2/8-12" + kCrLf)) << split;
    EXPECT_TRUE(holds(split, "active    1/2" + cont + "2/1,2/3-4, 2/7" + kCrLf)) << split;
}

TEST_F(Cat_Switch_Test, ASixteenthVlanChangesNothing) {
    frmDocument& sw = enabled_5002();
    // Numbers 2 to 16 make fifteen VLANs, which fills the table, so VLAN 99 below would be the
    // sixteenth.
    for (int n = 2; n <= 16; ++n) line(sw, "set vlan " + std::to_string(n));
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Count, 15);
    EXPECT_FALSE(holds(line(sw, "set vlan 99"), "configuration successful"));
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Count, 15);
}

TEST_F(Cat_Switch_Test, ManagementInterfaceForms) {
    frmDocument& sw = enabled_5002();
    struct Case {
        std::string line;
        std::string output;  // empty: silent
    };
    // All cases run on one switch, so the address from the first must outlive the refused ones: a
    // missing mask, an octet above 255 and a mask whose ones are not in one run. VLAN 1 is refused
    // like VLAN 5, because only VLANs made by the user are looked up here.
    const std::vector<Case> cases = {
        {"set interface sc0 10.1.1.5 255.255.255.0", ""},
        {"set interface sc0 10.1.1.1", kCrLf + "% Incomplete command."},
        {"set interface sc0 300.1.1.1 255.0.0.0", kCrLf + "% Incomplete command."},
        {"set interface sc0 10.1.1.1 255.0.255.0", kCrLf + "% Incomplete command."},
        {"set interface sc0 5", kCrLf + "VLAN 5 does not exist." + kCrLf},
        {"set interface sc0 1", kCrLf + "VLAN 1 does not exist." + kCrLf},
        {"set interface sc0 down", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(line(sw, c.line), c.output);
    }
    EXPECT_EQ(sw.Record.Switch_Settings.Management_Address, "10.1.1.5");
    EXPECT_EQ(sw.Record.Switch_Settings.Management_Netmask, "255.255.255.0");
    EXPECT_EQ(sw.Record.Switch_Settings.Sc0_Up, kFalse);
    // The line refused in the table above is taken once its VLAN exists.
    line(sw, "set vlan 5");
    line(sw, "set interface sc0 5");
    EXPECT_EQ(sw.Record.Switch_Settings.Sc0_Vlan, "5");
}

TEST_F(Cat_Switch_Test, BannerNameAndPortSettings) {
    frmDocument& sw = enabled_5002();
    line(sw, "set banner motd #Welcome all#");
    EXPECT_EQ(sw.Record.Banner_Motd, "Welcome all");
    // The first character of the text is the delimiter. Here that is "W", which does not occur a
    // second time, so the usage is printed and the old banner stays.
    EXPECT_TRUE(holds(line(sw, "set banner motd Welcome"), kCrLf + "Usage: set banner motd<c>[text]<c>" + kCrLf +
                                                             "       (<c> is a delimiting character)" + kCrLf));
    EXPECT_EQ(sw.Record.Banner_Motd, "Welcome all");
    line(sw, "set system name Lab1");
    // Names keep the case they are typed in.
    EXPECT_EQ(sw.Record.prompt(), "Lab1> (enable) ");
    EXPECT_EQ(sw.Record.Hostname, "Lab1");
    EXPECT_TRUE(holds(line(sw, "set port name 1/1 Uplink to core"), kCrLf + "Port 1/1 name set." + kCrLf));
    // This field keeps the first ten characters, here up to and including the blank after "to".
    // The saved form is not cut this way: a later test gets the eleven characters of "Lab Printer"
    // back whole.
    EXPECT_EQ(port(sw, 1).Cat_Port_Text, "Uplink to ");
    line(sw, "set port duplex 1/1 full");
    // "fast" is no duplex word, so the line must leave the "full" set just before.
    line(sw, "set port duplex 1/1 fast");
    EXPECT_EQ(port(sw, 1).Duplex, "full");
    line(sw, "set port disable 2/1");
    EXPECT_EQ(port(sw, 3).Shutdown, kTrue);
    EXPECT_TRUE(holds(line(sw, "show port 2/1"), kCrLf + " 2/1  disabled                                     Yes      disabled 10" + kCrLf));
    line(sw, "set port enable 2/1");
    EXPECT_EQ(port(sw, 3).Shutdown, kFalse);
    line(sw, "set vtp v2 enable");
    line(sw, "set vtp pruning enable");
    line(sw, "set vtp passwd secret");
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_V2, kTrue);
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_Pruning, kTrue);
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_Password, "secret");
    // The two blanks in the answer enclose the empty domain name, since this switch was given
    // none.
    EXPECT_TRUE(holds(line(sw, "set vtp mode transparent"), kCrLf + kCrLf + "VTP domain  modified" + kCrLf));
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_Mode, "transparent");
}

TEST_F(Cat_Switch_Test, TrunkModesListsAndDisplay) {
    frmDocument& sw = enabled_5002();
    // A server without a domain refuses a VLAN list, but a trunk mode, as in the next line, is
    // still taken. The list commands further down therefore come after "set vtp domain".
    EXPECT_TRUE(holds(line(sw, "set trunk 1/1 10-20"),
                      kCrLf + "Cannot add/modify VLANs on a VTP server without a domain name." + kCrLf));
    line(sw, "set trunk 1/1 on");
    EXPECT_EQ(port(sw, 1).Trunk_Mode, "on");
    const std::string shown = line(sw, "show trunk 1/1");
    EXPECT_TRUE(holds(shown, kCrLf + " 1/1      on           isl            not-trunking  1" + kCrLf)) << shown;
    EXPECT_TRUE(holds(shown, kCrLf + " 1/1      1-1005" + kCrLf));
    EXPECT_TRUE(holds(shown, kCrLf + " 1/1      1" + kCrLf));
    EXPECT_TRUE(holds(line(sw, "set trunk 9/9 on"), "Unknown command \"set\".  Use 'help' for more info."));

    line(sw, "set vtp domain lab");
    // "set trunk" only adds to the list. 10-20 is already inside 1-1005, so the list does not
    // change.
    EXPECT_TRUE(holds(line(sw, "set trunk 2/1 10-20"), "Port(s) 2/1 allowed vlans modified to 1-1005." + kCrLf));
    // Clearing the full range leaves VLAN 1 in place, so the answer speaks of 2-1005 and the list
    // becomes "1".
    EXPECT_TRUE(holds(line(sw, "clear trunk 1/1 1-1005"), kCrLf + "Removing Vlan(s) 2-1005 from allowed list." + kCrLf +
                                                               "Port 1/1 allowed vlans modified to 1." + kCrLf));
    EXPECT_TRUE(holds(line(sw, "set trunk 1/1 isl 5-10"),
                      kCrLf + "Adding vlans 5-10 to allowed list." + kCrLf +
                          "Please use the 'clear trunk' command to remove vlans from allowed list." + kCrLf +
                          "Port(s) 1/1 allowed vlans modified to 1,5-10."));
    EXPECT_EQ(port(sw, 1).Trunk_Encapsulation, "isl");
    // 8 lies in 5-10, so that entry grows to 5-12. 3 lies in no entry and is put at the end, so
    // the list is not kept in number order.
    line(sw, "set trunk 1/1 8-12,3");
    EXPECT_EQ(port(sw, 1).Trunk_Allowed_Vlans, "1,5-12,3");
}

// An entry that holds either end of the new range is widened to cover it: 7 lies in 5-10, so
// adding 2-7 gives 2-10. If no entry holds an end, the range is appended as it is. A range that
// cannot be read gives an empty result.
TEST(Cat_Allowed_Vlans, MergeTakesTheFirstEntryHoldingAnEnd) {
    struct Case {
        std::string list, entry, merged;
    };
    const std::vector<Case> cases = {
        {"1", "1-10", "1-10"},          {"1-10", "5", "1-10"},         {"5-10", "2-7", "2-10"},
        {"1,5-10", "8-20", "1,5-20"},   {"1", "30", "1,30"},           {"1-4,20-30", "10-12", "1-4,20-30,10-12"},
        {"1", "1001-1005", "1,1001-1005"}, {"7", "7", "7"},            {"1-4", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " + " + c.entry);
        EXPECT_EQ(Cat_Commands::Merge_Allowed_Vlans(c.list, c.entry), c.merged);
    }
}

// Both bounds are included. An entry may be dropped, shortened or split in two: 1-1005 without 5
// is 1-4,6-1005. If nothing would remain the result is "1", yet VLAN 1 is not otherwise kept, as
// removing 1-1004 leaves just 1005. The case given out of order comes back in ascending order, and
// an unreadable entry empties the whole result.
TEST(Cat_Allowed_Vlans, RemovalCutsSplitsAndDropsEntries) {
    struct Case {
        std::string list;
        int low, high;
        std::string left;
    };
    const std::vector<Case> cases = {
        {"1-4,5-10,11-1005", 5, 10, "1-4,11-1005"},
        {"1-6,7,8-1005", 7, 7, "1-6,8-1005"},
        {"1-1005", 5, 5, "1-4,6-1005"},
        {"1-1005", 1, 1004, "1005"},
        {"11-1005,1-4", 3, 20, "1-2,21-1005"},
        {"5-10", 1, 20, "1"},
        {"1-4", 7, 9, "1-4"},
        {"1-4,x", 2, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(Cat_Commands::Remove_Allowed_Vlans(c.list, c.low, c.high), c.left);
    }
}

TEST_F(Cat_Switch_Test, ClearTrunkReportsTheNewList) {
    frmDocument& sw = enabled_5002();
    struct Case {
        std::string list, vlans, left;
    };
    const std::vector<Case> cases = {
        {"1-4,5-10,11-1005", "5-10", "1-4,11-1005"},
        {"1-6,7,8-1005", "7", "1-6,8-1005"},
        {"1-1005", "5", "1-4,6-1005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The list is written into the record so each case starts from exactly these entries. No
        // VTP domain is set here, and "clear trunk" works without one, unlike "set trunk" with a
        // list.
        port(sw, 3).Trunk_Allowed_Vlans = c.list;
        EXPECT_TRUE(holds(line(sw, "clear trunk 2/1 " + c.vlans),
                          kCrLf + "removing vlans " + c.vlans + " to allowed list." + kCrLf +
                              "Please use the 'clear trunk' command to remove vlans from allowed list." + kCrLf +
                              "Port(s) 2/1 allowed vlans modified to " + c.left + "."));
        EXPECT_EQ(port(sw, 3).Trunk_Allowed_Vlans, c.left);
    }
    EXPECT_TRUE(holds(line(sw, "clear trunk 9/9 5"), "Unknown command \"clear\".  Use 'help' for more info."));
}

TEST_F(Cat_Switch_Test, SpanningTreeSettingsAndDisplays) {
    frmDocument& sw = enabled_5002();
    for (int i = 1; i <= 14; ++i) port(sw, i).Stp.STP_Priority = "32";
    // Cables are marked on 1/1 and 2/1, the two ports whose rows and counts are checked below.
    port(sw, 1).Cable_Connected = kTrue;
    port(sw, 3).Cable_Connected = kTrue;
    port(sw, 3).Stp_Flag = kTrue;
    EXPECT_TRUE(holds(line(sw, "show spantree"), kCrLf + " 1/1      1     forwarding        19        32   disabled" + kCrLf));
    // 63 is the highest priority taken. 64 leaves the value at 32 but clears Stp_Flag, whereas a
    // word that is no number leaves the flag alone, so the flag is set again before that case.
    line(sw, "set spantree portpri 2/1 64");
    EXPECT_EQ(port(sw, 3).Stp.STP_Priority, "32");
    EXPECT_EQ(port(sw, 3).Stp_Flag, kFalse);
    port(sw, 3).Stp_Flag = kTrue;
    line(sw, "set spantree portpri 2/1 high");  // no number: nothing changes
    EXPECT_EQ(port(sw, 3).Stp_Flag, kTrue);
    // 40000 is above 32767, the largest signed 16-bit value. The cost stays 0 and the flag is
    // untouched.
    line(sw, "set spantree portcost 2/1 40000");  // fits no 16-bit cost
    EXPECT_EQ(port(sw, 3).Stp_Port_Cost, 0);
    EXPECT_EQ(port(sw, 3).Stp_Flag, kTrue);
    line(sw, "set spantree portpri 2/1 63");
    EXPECT_TRUE(holds(line(sw, "show spantree"), kCrLf + " 2/1      1     forwarding        19        63   disabled" + kCrLf));
    line(sw, "set spantree portcost 2/1 19");
    // After the cost line the priority is shown as 32 again, although 63 was displayed just before
    // it.
    EXPECT_TRUE(holds(line(sw, "show spantree 2/1"), kCrLf + " 2/1      1     forwarding        19        32   disabled" + kCrLf));
    // No port is in VLAN 7, so the headings come without a row.
    EXPECT_EQ(line(sw, "show spantree 7"),
              kCrLf + "Port      Vlan  Port-State     Cost   Priority  Fast-Start  Group-Method" + kCrLf +
                  "--------- ----  -------------  -----  --------  ----------  ------------" + kCrLf);
    line(sw, "set spantree priority 4096");
    const std::string shown = line(sw, "show spantree");
    EXPECT_TRUE(holds(shown, "Designated Root Priority    4096" + kCrLf));
    line(sw, "set spantree portvlancost 2/1 10");
    // The root cost is shown as one less than the port's VLAN cost, so 10 gives 9.
    EXPECT_TRUE(holds(line(sw, "show spantree"), "Designated Root Cost        9" + kCrLf));
    // A port the user disabled is disabled, not blocked by spanning tree:
    // it is no blocked port and takes no part in the tree.
    line(sw, "set port disable 2/1");
    EXPECT_TRUE(holds(line(sw, "show spantree"), " 2/1      1     disabled          19"));
    const std::string blocked = line(sw, "show spantree blockedports");
    EXPECT_FALSE(holds(blocked, " 2/1   (T)   1"));
    EXPECT_TRUE(holds(blocked, "Number of blocked ports (segments) in the system : 0" + kCrLf));
    // With 2/1 disabled, 1/1 is the one connected port left, which gives the single forwarding
    // port and the single active one.
    EXPECT_TRUE(holds(line(sw, "show spantree summary"),
                      "   1         0         0        0          1         1" + kCrLf));
    EXPECT_TRUE(holds(line(sw, "show spantree portvlancost 2/2"), "Port 2/2 VLANS 1-1005 have path cost 100" + kCrLf));
}

TEST_F(Cat_Switch_Test, ClearConfigAllGivesTheDefaultsBack) {
    frmDocument& sw = enabled_5002();
    // Each line moves a setting away from its default, so the checks after the clearing cannot
    // pass merely because nothing was changed.
    for (const char* l : {"set system name core", "set vtp domain lab", "set vlan 10 name eng", "set vlan 10 2/1",
                          "set trunk 2/2 on", "set interface sc0 10.1.1.5 255.255.255.0", "set vtp v2 enable",
                          "set port duplex 2/3 half"})
        line(sw, l);
    EXPECT_EQ(line(sw, "clear config all"), "");
    // The name goes back to its default, but the session stays at the privileged level.
    EXPECT_EQ(sw.Record.prompt(), "Console> (enable) ");
    const Device_Record& d = sw.Record;
    EXPECT_EQ(d.Switch_Settings.Vlan_Count, 0);
    EXPECT_EQ(d.Switch_Settings.Vtp_Domain, "");
    // VTP version 2 is not among the settings that clearing resets: it stays as the line above set
    // it.
    EXPECT_EQ(d.Switch_Settings.Vtp_V2, kTrue);
    EXPECT_EQ(d.Interfaces[3].Vlan, "1");
    EXPECT_EQ(d.Interfaces[4].Trunk_Mode, "auto");
    EXPECT_EQ(d.Interfaces[5].Duplex, "auto");
    const std::string config = line(sw, "show config");
    EXPECT_TRUE(holds(config, kCrLf + "set system name Console" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "set vtp mode server" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "set interface sc0 1   " + kCrLf));
    // VLAN 1002 directly after VLAN 1 shows that VLAN 10 has left the configuration.
    EXPECT_TRUE(holds(config, kCrLf + "set vlan 1 name default type ethernet mtu 1500 said 100001 state active" + kCrLf +
                                  "set vlan 1002 name"));
}

TEST_F(Cat_Switch_Test, ConfigurationDisplayFollowsTheRecord) {
    frmDocument& sw = enabled_5002();
    line(sw, "set vtp domain lab");
    line(sw, "set vlan 10 name eng");
    sw.Record.Interfaces[5].Trunk_Allowed_Vlans = "1-10";
    const std::string config = Cat_Commands::Show_Cat_Config(sw.Record);
    EXPECT_EQ(config.substr(0, 2), kCrLf);
    // "End" and the two characters of the line end make five.
    EXPECT_EQ(config.substr(config.size() - 5), "End" + kCrLf);
    EXPECT_TRUE(holds(config, kCrLf + "set interface sc0 1 0.0.0.0 0.0.0.0 0.0.0.0" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "set vlan 10 name eng type ethernet mtu 1500 said 100010 state active" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "#vlan 10" + kCrLf + "set spantree enable     10" + kCrLf));
    // A port as it came negotiates in "auto".
    EXPECT_TRUE(holds(config, kCrLf + "set trunk 1/1  auto isl 1,1001-1005" + kCrLf));
    // Because "set trunk" only adds, the display first clears everything but VLAN 1 and then adds
    // the list. Without the clear line, adding 1-10 to the default 1-1005 would change nothing.
    EXPECT_TRUE(holds(config, kCrLf + "clear trunk 2/3 2-1005" + kCrLf + "set trunk 2/3  auto      1-10" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "set spantree portvlanpri 2/10 0" + kCrLf));
    EXPECT_TRUE(holds(config, kCrLf + "set spantree portvlancost 2/12 cost 99" + kCrLf));
    // The display breaks this long line inside the word "active", so both pieces are matched
    // together with the line end between them.
    EXPECT_TRUE(holds(config, "state activ" + kCrLf + "e bridge 0x0 stp ieee" + kCrLf));
}

TEST_F(Cat_Switch_Test, SavedConfigurationReplaysToTheSameSwitch) {
    frmDocument& sw = enabled_5002();
    // The order of the trunk lines matters: clearing leaves "1", and adding 5-10 then gives
    // "1,5-10". The domain has to come before the list is added, and the semicolon in the banner
    // tests the delimiter on replay.
    for (const char* l : {"set vtp domain lab", "set vlan 5 name sales", "set banner motd #Hello; there#",
                          "set interface sc0 10.1.1.5 255.255.255.0", "clear trunk 2/3 2-1005", "set trunk 2/3 on",
                          "set trunk 2/3 5-10", "set system name core"})
        line(sw, l);
    EXPECT_EQ(port(sw, 5).Trunk_Allowed_Vlans, "1,5-10");
    // One unbroken range makes the saved form need a single clear line, 11-1005, which is exactly
    // what 1-10 lacks from 1-1005.
    port(sw, 5).Trunk_Allowed_Vlans = "1-10";
    const std::string saved = config_files::Save_Form_Text(sw.Record);
    EXPECT_EQ(saved.substr(0, 2), kCrLf);
    EXPECT_TRUE(holds(saved, kCrLf + "set prompt core>" + kCrLf + "set banner motd ^CHello; there^C" + kCrLf));
    EXPECT_TRUE(holds(saved, kCrLf + "set vlan 5 name sales type ethernet mtu 1500 said 100005 state active" + kCrLf));
    // A new port's trunk settings need no line; a changed list clears what
    // it leaves out, and the port's own trunk state follows.
    EXPECT_FALSE(holds(saved, "trunk 2/1 "));
    EXPECT_TRUE(holds(saved, kCrLf + "clear trunk 2/3 11-1005" + kCrLf + "set trunk 2/3 on" + kCrLf));
    EXPECT_EQ(saved.substr(saved.size() - 2), kCrLf);

    expect_every_line_parses(saved);

    frmDocument& fresh = new_5002();
    config_files::LoadRouterConfigFromText(fresh, saved, config_files::Presentation::Quiet, config_files::Start::Merge);
    const Device_Record& d = fresh.Record;
    EXPECT_EQ(d.Hostname, "core");
    // The semicolon inside the text must not end the banner when the saved line is replayed.
    EXPECT_EQ(d.Banner_Motd, "Hello; there");
    EXPECT_EQ(d.Switch_Settings.Vtp_Domain, "lab");
    EXPECT_EQ(d.Switch_Settings.Management_Address, "10.1.1.5");
    // This stops the test at once if the count is wrong, since the checks on table entry 1 mean
    // something only when one VLAN was stored.
    ASSERT_EQ(d.Switch_Settings.Vlan_Count, 1);
    EXPECT_EQ(d.Switch_Settings.Vlan_Table[1].Vlan_Number, 5);
    EXPECT_EQ(d.Switch_Settings.Vlan_Table[1].Vlan_Name, "sales");
    EXPECT_EQ(d.Interfaces[5].Trunk_Mode, "on");
    EXPECT_EQ(d.Interfaces[5].Trunk_Allowed_Vlans, "1-10");
    EXPECT_EQ(d.Interfaces[3].Trunk_Allowed_Vlans, "1-1005");

    // A fresh switch's and a cleared switch's saved lines parse too.
    line(fresh, "clear config all");
    expect_every_line_parses(config_files::Save_Form_Text(new_5002().Record));
    expect_every_line_parses(config_files::Save_Form_Text(fresh.Record));
}

// Every setting a set or clear line stores is written back as the line that
// sets it, in the device's own words and with names as typed, and that line
// typed into a new switch gives the same saved form.
TEST_F(Cat_Switch_Test, EverySettingIsSavedAsTheLineThatSetsIt) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    // Most pairs are equal, which shows that upper and lower case survive. The "#Hi#" banner
    // differs because the saved form writes "^C" as the delimiter whatever was typed.
    const Case cases[] = {
        {"set system name CAT5", "set system name CAT5"},
        {"set prompt Edge>", "set prompt Edge>"},
        {"set vtp domain LabDom", "set vtp domain LabDom"},
        {"set vtp passwd word1", "set vtp passwd word1"},
        {"set banner motd ^CHello; there^C", "set banner motd ^CHello; there^C"},
        {"set banner motd #Hi#", "set banner motd ^CHi^C"},
        {"set interface sl0 10.1.1.1 10.1.1.2", "set interface sl0 10.1.1.1 10.1.1.2"},
        {"set port speed 2/2 100", "set port speed 2/2 100"},
        {"set port security 2/2 enable", "set port security 2/2 enable"},
        {"set port membership 2/2 dynamic", "set port membership 2/2 dynamic"},
        {"set port duplex 2/2 full", "set port duplex 2/2 full"},
        {"set port disable 2/2", "set port disable 2/2"},
        {"set port name 2/2 Lab Printer", "set port name 2/2 Lab Printer"},
        {"set spantree portcost 2/2 30", "set spantree portcost 2/2 30"},
        {"set spantree portpri 2/2 10", "set spantree portpri 2/2 10"},
        {"set trunk 2/2 dot1q", "set trunk 2/2 dot1q"},
        {"set trunk 1/1 nonnegotiate", "set trunk 1/1 nonnegotiate"},
        {"clear trunk 1/2 100-1005", "clear trunk 1/2 100-1005"},
        {"clear trunk 2/4 7", "clear trunk 2/4 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets its own pair of switches, so a setting from one case cannot turn up in
        // the saved text of another.
        frmDocument& sw = enabled_5002();
        line(sw, c.typed);
        const std::string saved = config_files::Save_Form_Text(sw.Record);
        EXPECT_TRUE(holds(saved, kCrLf + c.saved + kCrLf)) << saved;
        frmDocument& fresh = enabled_5002();
        line(fresh, c.saved);
        // Comparing the whole text, not just the one line, also catches a saved line that changes
        // some other setting when it is typed back.
        EXPECT_EQ(config_files::Save_Form_Text(fresh.Record), saved);
    }
    // A banner delimited by the "^C" mark keeps no part of the mark, however
    // often it is typed back.
    frmDocument& sw = enabled_5002();
    // "^C" counts as one delimiter of two characters. If "^" alone were the delimiter, the banner
    // here would be "C" instead of empty.
    line(sw, "set banner motd ^C^C");
    EXPECT_EQ(sw.Record.Banner_Motd, "");
    // sl0 needs two addresses. With just one the line is refused and the stored address stays
    // 0.0.0.0.
    EXPECT_TRUE(holds(line(sw, "set interface sl0 10.1.1.1"), kCrLf + "% Incomplete command."));
    EXPECT_EQ(sw.Record.Switch_Settings.Sl0_Address, "0.0.0.0");
    // A prompt of the suffix alone leaves the system its name.
    line(sw, "set prompt Edge>");
    line(sw, "set prompt >");
    EXPECT_EQ(sw.Record.Hostname, "Edge");
}

}  // namespace
}  // namespace commands_test
