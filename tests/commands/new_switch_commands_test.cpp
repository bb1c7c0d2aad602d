// The 2950/3550-style switch executor and its displays, typed through the
// real command table on switches built as the topology loader builds them.

#include <gtest/gtest.h>

#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/show/new_switch_displays.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Types command lines at a simulated switch and checks three things each may leave behind: the
// text printed, the fields of the device record, and the console state or context words meant for
// a follow-up step. A test normally calls make_switch first and then types lines in order, because
// the command mode reached by one line decides how the next is read. The last group of tests also
// saves the device as configuration text, builds a fresh switch, replays the text and expects the
// same text back. The record behind device() is the shared state throughout.
class New_Switch_Test : public Command_Test {
protected:
    // A 2950 with 12 FastEthernet and 2 Gigabit ports (Vlan 1 is interface
    // 15), or a 3550 with 24 FastEthernet ports; in privileged mode.
    void make_switch(const std::string& model = "2950", int fast_ports = 12, int gigabit_ports = 2) {
        frmDocument* window = state.Add_Device_Window();
        // Any model other than "3550" takes the 2900-series path, so a misspelt model name would
        // still build a switch rather than stop the test.
        std::string type = model == "3550" ? "Switch3550" : "Switch2900";
        window->set_device_type(type);
        window->Add_Router_Series_Model(model == "3550" ? "3550" : "2900", model);
        window->createinterface("FASTETHERNET", std::to_string(fast_ports));
        // With gigabit_ports at 0 no Gigabit ports are created, so the Vlan interface moves down:
        // 12 + 2 ports put it at 15, while 24 + 0 put it at 25.
        if (gigabit_ports > 0) window->createinterface("GIGETHERNET", std::to_string(gigabit_ports));
        int16_t number = window->MyrouterNum;
        window->set_the_router_number(number);
        // This assignment replaces whatever an earlier make_switch left, which is what lets a test
        // call it twice and start again from a fresh switch. The mode has to be set afterwards,
        // since it is held in the device record and would be overwritten here.
        device() = window->Record;
        execute_cmd::Set_Mode(device(), global::Mode_Privileged);
    }

    // Accepted means the command table took the line, not that the command succeeded: refusals
    // such as a full VLAN table or an unknown VLAN number also pass this check and are told apart
    // by the returned text. The check does not stop the test, so one refused line can cause later
    // failures too.
    std::string typed(const std::string& line) {
        const Typed_Result result = type_line(line);
        EXPECT_TRUE(result.accepted) << line;
        return result.output;
    }
    // Outputs are dropped, so use this only for lines whose text does not matter. Modes carry over
    // from line to line and past the end of the call; "end" is needed before show commands typed
    // at the privileged level.
    void typed_all(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) typed(line);
    }
    // The index counts from 1 and follows the order of creation: FastEthernet 0/3 is port(3),
    // Gigabit ports come after the FastEthernet ones, and Vlan 1 follows the last physical port.
    Interface_Record& port(int n) { return device().Interfaces[n]; }
};

TEST_F(New_Switch_Test, VlanDatabaseModeAddsAndRenames) {
    make_switch();
    typed("vlan database");
    EXPECT_EQ(prompt(), "Switch(vlan)#");
    // The default name pads the number to four digits, so 10 becomes VLAN0010.
    EXPECT_EQ(typed("vlan 10"), kCrLf + "VLAN 10 added:" + kCrLf + "    Name:VLAN0010");
    // Adding a VLAN that already exists prints nothing and takes no second slot. The count is 1
    // because the built-in VLAN 1 is not counted.
    EXPECT_EQ(typed("vlan 10"), "");
    EXPECT_EQ(device().Switch_Settings.Vlan_Count, 1);
    // A rename keeps the name as typed, as a new VLAN's name is kept.
    typed("vlan 10 name Sales");
    EXPECT_EQ(device().Switch_Settings.Vlan_Table[1].Vlan_Name, "Sales");
    EXPECT_EQ(typed("vlan 20 name Sales"), kCrLf + "VLAN 20 added:" + kCrLf + "    Name:Sales");
    EXPECT_EQ(typed("apply"), kCrLf + "APPLY completed." + kCrLf);
    EXPECT_EQ(typed("abort"), kCrLf + "You will need to update the program for this command to work." + kCrLf);
    // Removal closes the gap in the table: VLAN 20 was in slot 2 and moves to slot 1, so a slot
    // index must not be kept across a removal.
    typed("no vlan 10");
    EXPECT_EQ(device().Switch_Settings.Vlan_Count, 1);
    EXPECT_EQ(device().Switch_Settings.Vlan_Table[1].Vlan_Number, 20);
    EXPECT_EQ(device().Console_State, "SENDVTP");
}

// A sixteenth VLAN is refused with the reason, and a port is not put into
// a VLAN the switch could not create.
TEST_F(New_Switch_Test, ASixteenthVlanIsRefusedWithAMessage) {
    make_switch();
    typed("configure terminal");
    // Numbers 2 to 16 are exactly fifteen VLANs, which fills the table; VLAN 99 below is then the
    // sixteenth.
    for (int n = 2; n <= 16; ++n) typed("vlan " + std::to_string(n));
    EXPECT_EQ(device().Switch_Settings.Vlan_Count, 15);
    const std::string full = kCrLf + "% Table full: this device keeps at most 15 VLANs; the line is not kept";
    EXPECT_EQ(typed("vlan 99"), full);
    typed("interface fastethernet 0/3");
    const std::string before = port(3).Vlan;
    // Assigning a port to a missing VLAN normally creates it, so this path has to meet the same
    // limit as the vlan command and leave the port where it was.
    EXPECT_EQ(typed("switchport access vlan 99"), full);
    EXPECT_EQ(port(3).Vlan, before);
    EXPECT_EQ(device().Switch_Settings.Vlan_Count, 15);
}

TEST_F(New_Switch_Test, VlanDisplaysWrapPortListsAndListTheTypes) {
    make_switch();
    const std::string header = kCrLf + kCrLf + "VLAN Name                             Status    Ports" + kCrLf +
                               "---- -------------------------------- --------- -------------------------------" +
                               kCrLf;
    // The continuation lines start under the Ports column: 4 + 32 + 9 characters for number, name
    // and status, each followed by one space, make 48.
    const std::string blanks(48, ' ');
    // Four ports fit on a line, so the 14 ports wrap as 4, 4, 4 and 2. The two Gigabit ports are
    // listed as Fa0/13 and Fa0/14.
    const std::string default_row = "1    default                          active    Fa0/1, Fa0/2, Fa0/3, Fa0/4" +
                                    kCrLf + blanks + "Fa0/5, Fa0/6, Fa0/7, Fa0/8" + kCrLf + blanks +
                                    "Fa0/9, Fa0/10, Fa0/11, Fa0/12" + kCrLf + blanks + "Fa0/13, Fa0/14";
    const std::string built_in = "1002 fddi-default                     active" + kCrLf +
                                 "1003 token-ring-default               active" + kCrLf +
                                 "1004 fddinet-default                  active" + kCrLf +
                                 "1005 trnet-default                    active" + kCrLf;
    EXPECT_EQ(typed("sh vl br"), header + default_row + kCrLf + built_in);

    typed_all({"configure terminal", "vlan 10 name eng", "vlan 20", "interface fastethernet 0/3",
               "switchport access vlan 10", "end"});
    const std::string brief = typed("show vlan brief");
    // The name column with its space is 33 wide: "eng" takes 30 blanks and "VLAN0020" takes 25.
    // VLAN 20 has no ports, so its row ends after the status padding.
    EXPECT_NE(brief.find(kCrLf + "10   eng" + std::string(30, ' ') + "active    Fa0/3" + kCrLf + kCrLf +
                         "20   VLAN0020" + std::string(25, ' ') + "active    " + kCrLf + "1002 fddi-default"),
              std::string::npos)
        << brief;
    // Fa0/3 now belongs to VLAN 10, so the default VLAN's list closes up and Fa0/5 moves onto its
    // first line.
    EXPECT_NE(brief.find("Fa0/1, Fa0/2, Fa0/4, Fa0/5" + kCrLf), std::string::npos);

    const std::string full = typed("show vlan");
    // The SAID is 100000 plus the VLAN number, giving 100010 for VLAN 10 and 101005 for VLAN 1005
    // in the tail below.
    EXPECT_NE(full.find("1    enet  100001     1500  -      -      -        -    -        0      0" + kCrLf +
                        "10   enet  100010     1500  -      -      -        -    -        0      0" + kCrLf +
                        "20   enet  100020     1500"),
              std::string::npos)
        << full;
    const std::string tail = "1005 trnet 101005     1500  -      -      -        ibm  -        0      0" + kCrLf + kCrLf;
    EXPECT_EQ(full.substr(full.size() - tail.size()), tail);

    EXPECT_EQ(typed("show vlan id 1"), header);
    EXPECT_EQ(typed("show vlan id 10"),
              header + "10   eng" + std::string(30, ' ') + "active    Fa0/3" + kCrLf + kCrLf +
                  "VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2" + kCrLf +
                  "---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------" + kCrLf +
                  "10   enet  100010     1500  -      -      -        -    -        0      0" + kCrLf);
    // The word "id" may be left out. An unknown number gets the invalid input marker as its
    // output, although the table accepts the line.
    EXPECT_EQ(typed("show vlan 20").substr(0, header.size()), header);
    EXPECT_NE(typed("show vlan 30").find("% Invalid input detected at '^' marker."), std::string::npos);
}

TEST_F(New_Switch_Test, DuplexWaitsForASpeedAndTheStatusTableShowsBoth) {
    make_switch();
    // Only port 2 gets a cable, so the status table below has one connected row to compare with
    // the unconnected ones.
    port(2).Cable_Connected = kTrue;
    typed_all({"configure terminal", "interface fastethernet 0/3"});
    EXPECT_EQ(typed("duplex full"), kCrLf + "Duplex will not be set until speed is set to non-auto value" + kCrLf);
    // The refused duplex must leave no trace in the record; otherwise it would take effect
    // unannounced once a speed is set.
    EXPECT_EQ(port(3).Duplex, "");
    typed("speed 100");
    EXPECT_EQ(typed("duplex full"), "");
    EXPECT_EQ(port(3).Duplex, "full");
    typed("end");
    const std::string status = typed("sh int status");
    // The header is 69 characters, and the line break before and after it adds 4, hence 73.
    EXPECT_EQ(status.substr(0, 73),
              kCrLf + "Port    Name               Status       Vlan       Duplex  Speed Type" + kCrLf);
    // The "a-" prefix appears on the connected port with nothing configured. A duplex set by hand
    // prints plain, as Fa0/3 shows, and an unconnected port with no setting prints "auto".
    EXPECT_NE(status.find("Fa0/2" + std::string(23, ' ') + "connected    " + " 1" + "          a-full" +
                          "  a-100 10/100BaseTX" + kCrLf),
              std::string::npos)
        << status;
    EXPECT_NE(status.find("Fa0/3" + std::string(23, ' ') + "notconnect   " + " 1" + std::string(12, ' ') + "full" +
                          "   auto 10/100BaseTX" + kCrLf),
              std::string::npos);
    EXPECT_NE(status.find("Fa0/4" + std::string(23, ' ') + "notconnect   " + " 1" + "            auto" +
                          "   auto 10/100BaseTX" + kCrLf),
              std::string::npos);
    // The longer port name takes one blank less: 6 + 22 and 5 + 23 both put the status at column
    // 28.
    EXPECT_NE(status.find("Fa0/10" + std::string(22, ' ') + "notconnect"), std::string::npos);
}

TEST_F(New_Switch_Test, TheManagementAddressLivesOnTheVlanInterface) {
    make_switch();
    EXPECT_EQ(port(15).Interface_Name, "Vlan 1");
    // An address typed on a physical port of a 2950 must not become the management address; only
    // the Vlan interface sets it.
    typed_all({"configure terminal", "interface fastethernet 0/4", "ip address 10.1.1.9 255.255.255.0"});
    EXPECT_EQ(device().Switch_Settings.Management_Address, "");
    typed_all({"interface vlan 1", "ip address 10.1.1.5 255.255.255.0"});
    // The address is held twice, in the switch settings and in the Vlan interface's own record.
    // Both are set by one command and both must be cleared by "no ip address", or the two would
    // disagree.
    EXPECT_EQ(device().Switch_Settings.Management_Address, "10.1.1.5");
    EXPECT_EQ(device().Switch_Settings.Management_Netmask, "255.255.255.0");
    EXPECT_EQ(port(15).Ip_Address, "10.1.1.5");
    typed("end");
    const std::string shown = typed("show interfaces vlan 1");
    EXPECT_NE(shown.find(kCrLf + "Vlan 1 is "), std::string::npos);
    EXPECT_NE(shown.find("  Hardware is CPU Interface, address is "), std::string::npos);
    EXPECT_NE(shown.find("  Internet address is 10.1.1.5 /24" + kCrLf), std::string::npos) << shown;
    EXPECT_NE(typed("show interfaces fastethernet 0/99").find("% Invalid input detected at '^' marker."),
              std::string::npos);
    typed_all({"configure terminal", "interface vlan 1", "no ip address"});
    EXPECT_EQ(device().Switch_Settings.Management_Address, "");
    EXPECT_EQ(port(15).Ip_Address, "");
}

// The default gateway's follow-up reads a default route through the typed
// gateway (the words it reads are rewritten from the typed ones).
TEST_F(New_Switch_Test, TheDefaultGatewayNamesADefaultRouteThroughIt) {
    for (const char* model : {"2950", "3550"}) {
        SCOPED_TRACE(model);
        make_switch(model, model == std::string("3550") ? 24 : 12, model == std::string("3550") ? 0 : 2);
        typed_all({"configure terminal", "ip default-gateway 10.5.5.1"});
        EXPECT_EQ(device().Switch_Settings.Default_Gateway, "10.5.5.1");
        EXPECT_EQ(device().Console_State, "IPROUTE");
        EXPECT_EQ(context().Command_Words[3], "0.0.0.0");
        EXPECT_EQ(context().Command_Words[4], "0.0.0.0");
        EXPECT_EQ(context().Command_Words[5], "10.5.5.1");
        EXPECT_EQ(context().Command_Words[6], "");
    }
}

TEST_F(New_Switch_Test, ATwentyFourPortSwitchStillGetsItsVlanInterfaces) {
    make_switch("2950", 24, 0);
    EXPECT_EQ(device().Logical_Interface_Count, 1);
    // With 24 ports and no Gigabit ports the Vlan 1 interface follows at 24 + 1 = 25.
    EXPECT_EQ(port(25).Interface_Name, "Vlan 1");
    typed_all({"configure terminal", "interface vlan 1", "ip address 10.1.1.5 255.255.255.0", "interface vlan 10"});
    // Entering an interface for a VLAN without one appends a new logical interface at 26 and makes
    // it current. The management address set on Vlan 1 stays as it was.
    EXPECT_EQ(device().Logical_Interface_Count, 2);
    EXPECT_EQ(device().Current_Interface, 26);
    EXPECT_EQ(device().Switch_Settings.Management_Address, "10.1.1.5");
}

TEST_F(New_Switch_Test, TrunksListTheConfiguredVlans) {
    make_switch();
    typed_all({"configure terminal", "vlan 10", "vlan 20", "interface fastethernet 0/1", "switchport mode trunk",
               "interface fastethernet 0/2", "switchport mode trunk", "end"});
    EXPECT_EQ(port(1).Trunk_Mode, "on");
    const std::string trunks = typed("show interfaces trunk");
    for (const std::string name : {"Fa0/1", "Fa0/2"}) {
        // The list of VLANs on a trunk starts with 1, which is not in the configured table,
        // followed by the configured VLANs in order.
        EXPECT_NE(trunks.find(name + "      1,10,20" + kCrLf), std::string::npos) << trunks;
        EXPECT_NE(trunks.find(name + "     on           802.1q         not-trunking  1"), std::string::npos);
    }
    // Only trunk ports are listed; naming a port, as below, narrows the display to that one.
    EXPECT_EQ(trunks.find("Fa0/3"), std::string::npos);
    const std::string one = typed("show interfaces fa0/2 trunk");
    EXPECT_EQ(one.find("Fa0/1"), std::string::npos);
    EXPECT_NE(one.find("Fa0/2      1-4094" + kCrLf), std::string::npos) << one;
    const std::string switchport = typed("show interfaces fa0/2 switchport");
    // The two lines are 11 and 23 characters, and three line breaks of 2 bring the prefix to 40.
    EXPECT_EQ(switchport.substr(0, 40), kCrLf + "Name: Fa0/2" + kCrLf + "Switchport:     Enabled" + kCrLf);
    // The test connects no cable, so the configured mode is trunk while the operational mode stays
    // down.
    EXPECT_NE(switchport.find("Administrative mode: trunk" + kCrLf + "Operational mode: down" + kCrLf),
              std::string::npos);
    // An access port is no trunk, a "no" form returns a port to its first values.
    typed_all({"configure terminal", "interface fastethernet 0/1", "switchport mode access"});
    EXPECT_EQ(port(1).Trunk_Mode, "Off");
    typed("no switchport mode");
    EXPECT_EQ(port(1).Switchport_Mode, "");
}

TEST_F(New_Switch_Test, AccessVlansAreCreatedForEveryPortOfARange) {
    make_switch();
    // The switch has physical ports up to 14, yet a range to 20 is accepted; the excess is ignored
    // when the range is applied.
    typed_all({"configure terminal", "interface range fastethernet 0/11 - 20"});
    // The whole output is compared, so the VLAN is announced once for the range and not once per
    // port.
    EXPECT_EQ(typed("switchport access vlan 30"), kCrLf + "% Access VLAN does not exist. Creating vlan 30" + kCrLf);
    // A VLAN created through a port is named with the bare number, unlike the vlan command, which
    // would give VLAN0030.
    EXPECT_EQ(device().Switch_Settings.Vlan_Table[1].Vlan_Name, "30");
    for (int n = 11; n <= 14; ++n) EXPECT_EQ(port(n).Vlan, "30") << n;
    EXPECT_EQ(port(15).Vlan, "");  // the range stops at the last port
    EXPECT_EQ(port(10).Vlan, "1");
    EXPECT_EQ(typed("switchport access vlan 30"), "");
    // The "no" form puts the port back into VLAN 1 and does not leave the field empty.
    typed("no switchport access vlan");
    EXPECT_EQ(port(12).Vlan, "1");
}

TEST_F(New_Switch_Test, VtpStatusAndDomain) {
    make_switch();
    const std::string status = typed("show vtp status");
    EXPECT_NE(status.find("VTP Operating Mode              : Server" + kCrLf), std::string::npos) << status;
    EXPECT_NE(status.find("VTP Domain Name                 : bigdomain" + kCrLf), std::string::npos);
    // The five are VLAN 1 and the built-in 1002 to 1005. VLANs 2, 3 and 4 added below bring the
    // total to 8.
    EXPECT_NE(status.find("Number of existing VLANs        : 5" + kCrLf + kCrLf), std::string::npos);
    typed("configure terminal");
    // The domain as typed; a server's VLAN change is one revision, a
    // client's none.
    EXPECT_EQ(typed("vtp domain CampusLab"), kCrLf + "Changing VTP domain from NULL to CampusLab");
    typed_all({"vlan 2", "vtp mode client", "vtp pruning enable", "vlan 3", "vlan 4", "end"});
    const std::string after = typed("show vtp status");
    EXPECT_NE(after.find("VTP Operating Mode              : Client" + kCrLf), std::string::npos);
    EXPECT_NE(after.find("VTP Domain Name                 : CampusLab" + kCrLf), std::string::npos);
    // Only VLAN 2 was added while the switch was still a server. VLANs 3 and 4 came after the
    // change to client, so they raise the VLAN total but not the revision.
    EXPECT_NE(after.find("Configuration Revision          : 1" + kCrLf), std::string::npos) << after;
    EXPECT_NE(after.find("Number of existing VLANs        : 8" + kCrLf), std::string::npos);
    EXPECT_NE(after.find("VTP Pruning Mode                : Enabled" + kCrLf), std::string::npos);
    // The mode is also accepted without the word "mode". The saved configuration uses this short
    // form, so a replay depends on it.
    typed_all({"configure terminal", "vtp transparent"});
    EXPECT_EQ(device().Switch_Settings.Vtp_Mode, "Transparent");
    EXPECT_EQ(device().Console_State, "SENDVTP");
}

TEST_F(New_Switch_Test, ShowDispatchAndItsFalseResults) {
    make_switch();
    EXPECT_EQ(typed("show startup-config"),
              kCrLf + "%% Non-volatile configuration memory is not present" + kCrLf);
    EXPECT_EQ(typed("show spanning-tree vlan 10"), kCrLf + kCrLf + "Spanning tree instance for vlan 10 does not exist.");
    EXPECT_EQ(typed("show spanning-tree vlan 1").substr(0, 10), kCrLf + "Vlan 1" + kCrLf);
    typed("show mac-address-table");
    // The command leaves its work to a follow-up step: it sets the console state and marks the
    // output as not ready, so the printed text is not checked here.
    EXPECT_EQ(device().Console_State, "MAC-TABLE");
    EXPECT_EQ(device().Output_Ready, kFalse);
    EXPECT_NE(typed("show running-config").find("hostname Switch"), std::string::npos);
    EXPECT_NE(typed("show version"), "");
    EXPECT_EQ(typed("help"), newswitch::Show_Help_Text());
}

TEST_F(New_Switch_Test, TheHelpTextOnARouter) {
    make_2600();
    const std::string help = run("help");
    EXPECT_EQ(help.substr(0, 63), kCrLf + "Help may be requested at any point in a command by entering" + kCrLf);
    EXPECT_NE(help.find("   (e.g. 'show pr?'.)" + kCrLf), std::string::npos);
    int lines = 0;
    // Counts line breaks, stepping past each by its length of 2, so two in a row count as two and
    // an empty line is included in the 12.
    for (std::size_t at = help.find(kCrLf); at != std::string::npos; at = help.find(kCrLf, at + 2)) ++lines;
    EXPECT_EQ(lines, 12);
}

TEST_F(New_Switch_Test, A3550KeepsItsLayer2PortsFreeOfAddresses) {
    make_switch("3550", 24, 0);
    typed_all({"configure terminal", "interface fastethernet 0/3"});
    // A 3550 port starts as a layer 2 port, and the refusal must leave its address empty.
    EXPECT_EQ(typed("ip address 10.1.1.1 255.255.255.0"),
              "% IP addresses may not be configured on L2 links." + kCrLf + kCrLf);
    EXPECT_EQ(port(3).Ip_Address, "");
    typed("no switchport");
    // The flag reads the other way round from its name: kTrue means "no switchport" was typed and
    // the port may take an address.
    EXPECT_EQ(port(3).Switchport_Flag, kTrue);
    typed("ip address 10.1.1.1 255.255.255.0");
    EXPECT_EQ(port(3).Ip_Address, "10.1.1.1");
    // An address on a routed physical port is the port's own and must not be taken for the
    // management address, which still comes from the Vlan interface.
    EXPECT_EQ(device().Switch_Settings.Management_Address, "");
    typed_all({"interface vlan 1", "ip address 10.2.2.2 255.255.255.0"});
    EXPECT_EQ(device().Switch_Settings.Management_Address, "10.2.2.2");
    EXPECT_EQ(port(25).Ip_Address, "10.2.2.2");
    typed("ip routing");
    EXPECT_EQ(device().Switch_Settings.Ip_Routing, kTrue);
    typed("no ip routing");
    EXPECT_EQ(device().Switch_Settings.Ip_Routing, kFalse);
    typed_all({"interface fastethernet 0/5", "switchport port-security maximum 12"});
    EXPECT_EQ(port(5).Port_Secure_Max_Mac_Count, 12);
    // A maximum out of range is dropped and the earlier value of 12 kept, not replaced by a limit
    // or by zero.
    typed("switchport port-security maximum 99999");
    EXPECT_EQ(port(5).Port_Secure_Max_Mac_Count, 12);
}

TEST_F(New_Switch_Test, MacTableCommandsNameThePermanentFollowUp) {
    make_switch();
    typed("configure terminal");
    // Both forms hand their values on as one blank-separated string, with the keywords "vlan" and
    // "interface" left out; the follow-up has to read it by position.
    typed("mac-address-table static 0000.1111.2222 vlan 1 interface fastethernet 0/4");
    EXPECT_EQ(context().Action_Argument, "0000.1111.2222 1 fastethernet");
    EXPECT_EQ(device().Console_State, "MAC-PERMANENT");
    typed("mac-address-table permanent 0000.1111.3333 fastethernet 0/5");
    EXPECT_EQ(context().Action_Argument, "0000.1111.3333 fastethernet 0/5");
}

TEST_F(New_Switch_Test, SpanningTreeRowsShowBlockedAndRootBridges) {
    make_switch();
    // The spanning tree fields are filled in by hand and the display is called directly, so this
    // test covers only how the record is printed, not how a root is chosen.
    Device_Record& d = device();
    d.Base_Mac_Address = "0001.0001.0001";
    // The root address equals the switch's own base address, and that makes it the root; changing
    // it at the end of the test removes the root line.
    d.Stp_Root_Address = "0001.0001.0001";
    d.Stp_Root_Priority = "32768";
    d.Stp_Bridge_Priority = "32768";
    for (int n : {1, 2}) {
        port(n).Cable_Connected = kTrue;
        port(n).Stp.STP_Priority = "100";
        port(n).Stp.STP_Cost = 19;
        port(n).Stp.STP_Root_ID = "0001.0001.0001";
        port(n).Stp.STP_Root_Priority = "32768";
    }
    port(2).Stp_Blocked = kTrue;
    const std::string tree = newswitch::Show_Spanning_Tree_New_Switch(d);
    EXPECT_NE(tree.find("             This bridge is the root" + kCrLf), std::string::npos);
    // The port identifier joins priority and port number, so priority 100 on port 1 prints as
    // 100.1.
    EXPECT_NE(tree.find("Fa0/1            100.1           19 FWD         0 32768 0001.0001.0001 100.1" + kCrLf),
              std::string::npos)
        << tree;
    // The root bridge's ports are designated: one the tree still holds is
    // on its way to forwarding, listening, then learning.
    EXPECT_NE(tree.find("Fa0/2            100.2           19 LIS         0 "), std::string::npos) << tree;
    port(2).Stp.STP_Port = 4;
    EXPECT_NE(newswitch::Show_Spanning_Tree_New_Switch(d).find("Fa0/2            100.2           19 LRN         0 "),
              std::string::npos);
    // Ports without a cable get no row. The trailing blank keeps the search from depending on
    // longer port names.
    EXPECT_EQ(tree.find("Fa0/3 "), std::string::npos);
    d.Stp_Root_Address = "0002.0002.0002";
    EXPECT_EQ(newswitch::Show_Spanning_Tree_New_Switch(d).find("This bridge is the root"), std::string::npos);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// Adds the round trip of save and replay to the switch fixture. Comparing saved text before and
// after shows both that each written line can be typed back and that it restores the setting it
// came from.
class New_Switch_Replay_Test : public New_Switch_Test {
protected:
    std::string save_form() { return config_files::Save_Form_Text(device()); }

    // As a configuration file is loaded: from global configuration mode,
    // every line trimmed ("!" lines are comments), each in the mode the
    // replay has reached.
    void replay(const std::string& script) {
        // Starting in global configuration mode stands in for "configure terminal", which the
        // replay does not type itself.
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
        for (const std::string& raw : text::split_lines(script)) {
            const std::string line = text::trim_blanks(raw);
            // Only a line consisting of "!" alone is skipped; any other text, including one that
            // starts with "!", is typed as a command.
            if (line.empty() || line == "!") continue;
            // The mode in the failure message is read after the line was typed, so it shows where
            // the replay stands at that point.
            EXPECT_TRUE(type_line(line).accepted) << "mode " << device().Cli_Mode << ": " << line;
        }
    }
};

TEST_F(New_Switch_Replay_Test, A2950SavedFormReplaysToItself) {
    make_switch();
    typed_all({"configure terminal", "hostname SW1", "vtp domain lab", "vtp mode client", "vlan 10 name eng",
               "vlan 20", "interface fastethernet 0/1", "switchport mode trunk",
               "switchport trunk encapsulation dot1q", "interface fastethernet 0/3", "description to PC1",
               "switchport access vlan 10", "speed 100", "duplex full", "switchport port-security maximum 5",
               "interface fastethernet 0/4", "shutdown", "interface vlan 1", "ip address 10.1.1.5 255.255.255.0",
               "no shutdown", "exit", "ip name-server 10.1.1.53", "end"});
    const std::string saved = save_form();
    for (const std::string line :
         {" switchport mode trunk", " switchport trunk encapsulation dot1q", " switchport access vlan 10",
          " speed 100", " duplex full", " switchport port-security maximum 5", " description to PC1",
          " vtp Client", " vtp domain lab", "interface Vlan 1", " ip address 10.1.1.5 255.255.255.0",
          " no shutdown", "vlan 10 name eng", "vlan 20 name VLAN0020"}) {
        // Each expected line is searched with its line break, so it must end exactly there.
        // Sub-commands carry one leading blank, which the replay trims. VLAN 20 was typed without
        // a name but is saved with its default one.
        EXPECT_NE(saved.find(line + kCrLf), std::string::npos) << line;
    }
    EXPECT_NE(saved.find("interface FastEthernet0/4" + kCrLf + " shutdown" + kCrLf), std::string::npos) << saved;

    // Building the switch again discards every setting, so whatever the second save contains can
    // only have come from the replay.
    make_switch();
    replay(saved);
    EXPECT_EQ(save_form(), saved);
    // Equal text alone would miss a field the saved form does not show, so some fields are checked
    // in the record as well.
    EXPECT_EQ(device().Switch_Settings.Management_Address, "10.1.1.5");
    EXPECT_EQ(device().Interfaces[1].Trunk_Mode, "on");
}

TEST_F(New_Switch_Replay_Test, AFresh2950And3550ReplayToThemselves) {
    for (const char* model : {"2950", "3550"}) {
        make_switch(model, model == std::string("3550") ? 24 : 12, model == std::string("3550") ? 0 : 2);
        const std::string saved = save_form();
        // A switch whose VTP settings were never touched writes no vtp lines at all.
        EXPECT_EQ(saved.find("vtp"), std::string::npos) << model;
        make_switch(model, model == std::string("3550") ? 24 : 12, model == std::string("3550") ? 0 : 2);
        replay(saved);
        EXPECT_EQ(save_form(), saved) << model;
        EXPECT_EQ(device().Interfaces[2].Trunk_Mode, "Off") << model;
    }
}

TEST_F(New_Switch_Replay_Test, AConfigured3550ReplaysToItself) {
    make_switch("3550", 24, 0);
    typed_all({"configure terminal", "ip routing", "vtp domain core", "vlan 30 name voice",
               "interface fastethernet 0/2", "switchport mode trunk", "interface fastethernet 0/3",
               "no switchport", "ip address 192.168.3.1 255.255.255.0", "interface fastethernet 0/4",
               "switchport access vlan 30", "speed 10", "duplex half", "interface vlan 1",
               "ip address 10.1.1.2 255.255.255.0", "end"});
    const std::string saved = save_form();
    // The order matters: "no switchport" has to come before the address, because a 3550 refuses an
    // address on a layer 2 port and the replay would lose it.
    EXPECT_NE(saved.find("interface FastEthernet0/3" + kCrLf + " no switchport" + kCrLf +
                         " switchport mode dynamic desirable" + kCrLf + " ip address 192.168.3.1 255.255.255.0"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("ip routing" + kCrLf), std::string::npos);
    // Only the domain was typed, but the mode is saved along with it, here the default Server.
    EXPECT_NE(saved.find(" vtp Server" + kCrLf + " vtp domain core" + kCrLf), std::string::npos);

    make_switch("3550", 24, 0);
    replay(saved);
    EXPECT_EQ(save_form(), saved);
    EXPECT_EQ(device().Interfaces[3].Ip_Address, "192.168.3.1");
    EXPECT_EQ(device().Interfaces[2].Trunk_Mode, "on");
    // Port 5 was never configured, so its saved default lines must not turn it into a trunk on
    // replay.
    EXPECT_EQ(device().Interfaces[5].Trunk_Mode, "Off");
}

}  // namespace
}  // namespace commands_test
