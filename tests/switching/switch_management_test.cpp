/*
 * Calls the switch part and the command functions directly, without typing at a console or
 * installing a command parser. A test fills in what the parser would have left, meaning the words
 * of the command context, the current packet or the console state. It then calls one function and
 * reads the result from the device record, its tables or the screen. Functions that take only the
 * state work on the current device, so Make_Active_Router() has to come before them. Each test
 * builds its own network as a local object, and nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "simulator/commands/cat_commands.h"
#include "simulator/commands/switch_commands.h"
#include "simulator/commands/vlan_table.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

class Managed_Sample : public Sample_Network {
public:
    Managed_Sample() {
        Switch_Settings& s = sw1.Record.Switch_Settings;
        s.Management_Address = "10.1.1.5";
        s.Management_Netmask = "255.255.255.0";
    }
    // The switch's ping follow-up for a prepared request; the console's text.
    std::string switch_ping(frmDocument& sw, const std::string& target, const std::string& first_word = "ping") {
        // The context's words count from 1: the command stands at 1 and the target at 2. Starting
        // from an empty context keeps words of an earlier ping from being read again.
        state.Current_Command_Context = Command_Context{};
        state.Current_Command_Context.Expanded_Words[1] = first_word;
        state.Current_Command_Context.Command_Words[2] = target;
        state.Current_Packet() = ping_request(target);
        // Both outputs are emptied first, so what is returned belongs to this ping alone even when
        // a test pings twice.
        sw.Record.Output_Text.clear();
        sw.Set_Screen("");
        switches().switch_ip_ping_execute(sw);
        // The ping writes its heading to the screen and leaves the result line in Output_Text, so
        // the two are joined in the order a user would read them.
        return sw.txtout().Text + sw.Record.Output_Text;
    }
};

TEST(Switch_Ping, OwnAddressTouchesNoCable) {
    Managed_Sample net;
    int deliveries = 0;
    // The observer runs for deliveries between devices. A count of zero therefore proves that the
    // switch answered itself, which the five "!" alone would not show.
    net.panel.Delivery_Observer = [&](const std::string&, const std::string&, const Packet_Record&) { ++deliveries; };
    const std::string shown = net.switch_ping(net.sw1, "10.1.1.5");
    EXPECT_EQ(deliveries, 0);
    EXPECT_NE(shown.find("!!!!!"), std::string::npos);
}

TEST(Switch_Ping, AStationAnswersAndAnotherNetworkWithoutGatewayDoesNot) {
    Managed_Sample net;
    std::string shown = net.switch_ping(net.sw1, "10.1.1.10");
    EXPECT_NE(shown.find(kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf +
                         "Sending 5, 100-byte ICMP Echos to 10.1.1.10, timeout is 2 seconds:" + kCrLf),
              std::string::npos)
        << shown;
    // The record holds the result alone, without the heading, and the match is exact, so the
    // round-trip figures are part of what is fixed here.
    EXPECT_EQ(net.sw1.Record.Output_Text,
              "!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms");
    EXPECT_EQ(net.sw1.Record.Output_Ready, kTrue);
    net.switch_ping(net.sw1, "10.2.2.2");
    EXPECT_EQ(net.sw1.Record.Output_Text,
              "....." + kCrLf + "Success rate is 0 percent (0/5)");
}

TEST(Switch_Ping, TheGatewayIsResolvedFromTheManagementAddress) {
    Managed_Sample net;
    net.sw1.Record.Switch_Settings.Default_Gateway = "10.1.1.1";
    // R1 answers for a far network through a loopback.
    Interface_Record& loop = Network_Fixture::add_logical(net.r1, "Loopback0");
    // The loopback is set up by hand: address, mask, line protocol and its connected route. No
    // command or timer runs here to enter them.
    loop.Ip_Address = "10.9.9.9";
    loop.Subnet_Mask = "255.255.255.0";
    loop.Line_Protocol = "up";
    Network_Fixture::route(net.r1, "C", "10.9.9.0", 24, "Loopback0", "", "10.9.9.9");
    net.switch_ping(net.sw1, "10.9.9.9");
    EXPECT_EQ(net.sw1.Record.Output_Text.substr(0, 5), "!!!!!");
    bool gateway_known = false;
    for (int i = 1; i <= net.sw1.Tables.Arp_Count; ++i)
        if (net.sw1.Tables.Arp_Table[i].IP_Address == "10.1.1.1") gateway_known = true;
    EXPECT_TRUE(gateway_known);
}

TEST(Switch_Ping, The5000FormsAndTraceroute) {
    Switch_Fixture net;
    // The 5002 names its ports by module and number, so the cable goes to "1/1" rather than to a
    // FastEthernet name.
    frmDocument& cat = net.add_switch("5002");
    frmDocument& pc = net.station("10.1.1.10");
    net.cable(pc, "Ethernet0", cat, "1/1", "Ethernet");
    net.load_steps();
    Switch_Settings& s = cat.Record.Switch_Settings;
    s.Management_Address = "10.1.1.5";
    s.Management_Netmask = "255.255.255.0";
    net.state.Current_Command_Context = Command_Context{};
    // The context stays empty in this test, so the address in the answer comes from the prepared
    // packet.
    net.state.Current_Packet() = Network_Fixture::ping_request("10.1.1.10");
    cat.Set_Screen("");
    net.switches().switch_ip_ping_execute(cat);
    EXPECT_EQ(cat.Record.Output_Text, kCrLf + "10.1.1.10 is alive");
    // This model prints one sentence instead of the five marks and the success rate, and it has no
    // "Type escape sequence" heading.
    EXPECT_EQ(cat.txtout().Text.find("Type escape"), std::string::npos);
    net.state.Current_Packet() = Network_Fixture::ping_request("10.2.2.2");
    net.switches().switch_ip_ping_execute(cat);
    EXPECT_EQ(cat.Record.Output_Text, kCrLf + "no answer from 10.2.2.2");
}

TEST(Switch_Ping, TelnetToASwitchNeverCarriesItsPassword) {
    Managed_Sample net;
    net.sw1.Record.Vty_Login = kTrue;
    net.sw1.Record.Vty_Password = "cisco";
    Packet_Record request = Network_Fixture::ping_request("10.1.1.5");
    // A telnet attempt travels as a ping request with this flag set, so its answer comes back as
    // an ordinary PING-REPLY.
    request.Telnet_Info.Telnet_Flag = kTrue;
    std::vector<Packet_Record> replies;
    net.panel.Delivery_Observer = [&](const std::string&, const std::string&, const Packet_Record& p) {
        // Requests pass the observer as well, so only replies are kept. The loop below then checks
        // each observed copy, not just the last one.
        if (p.Packet_Kind == "PING-REPLY") replies.push_back(p);
    };
    net.send_from(net.pc1, request);
    ASSERT_FALSE(replies.empty());
    for (const Packet_Record& p : replies) {
        // The reply says only that a password is required, and names the device that asks for it.
        // The password itself stays in the switch's record.
        EXPECT_EQ(p.Telnet_Info.Vty_State, network::kVtyPasswordRequired);
        EXPECT_EQ(p.Telnet_Info.Target_Device, net.sw1.Record.Device_Number);
    }
    // Login is still demanded but there is no password left to check, which gives the separate
    // state "NOPASS". The earlier replies are dropped so that back() is one from the second
    // attempt.
    net.sw1.Record.Vty_Password.clear();
    replies.clear();
    net.send_from(net.pc1, request);
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back().Telnet_Info.Vty_State, "NOPASS");
}

TEST(Switch_Ping, AManagementFrameFromAnotherVlanGetsNoAnswer) {
    Managed_Sample net;
    EXPECT_TRUE(net.ping(net.pc1, "10.1.1.5"));
    // Port 2 is PC1's. With it in VLAN 10, PC1's frames no longer share a VLAN with the management
    // address.
    Network_Fixture::port(net.sw1, Switch_Fixture::port_name(2)).Vlan = "10";
    // The first ping may have left entries in the switch's ARP table. Emptying it makes the second
    // ping start afresh, so the outcome depends on the VLAN alone.
    net.sw1.Tables.Arp_Count = 0;
    EXPECT_FALSE(net.ping(net.pc1, "10.1.1.5"));
}

TEST(Mac_Table, TheAddersAndThe1900Layout) {
    Switch_Fixture net;
    frmDocument& s2950 = net.add_switch("2950");
    frmDocument& s1912 = net.add_switch("1912");
    net.load_steps();
    Command_Context& context = net.state.Current_Command_Context;
    // 2950 static form: words as typed.
    s2950.Make_Active_Router();
    context = Command_Context{};
    for (auto [k, w] : std::vector<std::pair<int, std::string>>{
             {1, "mac-address-table"}, {2, "static"}, {3, "0000.AAAA.0001"}, {4, "vlan"}, {5, "1"},
             {6, "interface"}, {7, "fastethernet"}, {8, "0/4"}}) {
        // Only Typed_Words keeps the capitals. The table is expected to hold "0000.AAAA.0001", so
        // the adder must take the address from there and not from the lower-case words.
        context.Command_Words[k] = text::lcase(w);
        context.Typed_Words[k] = w;
        context.Expanded_Words[k] = text::lcase(w);
    }
    net.switches().Add_Permanent_MAC(s2950);
    ASSERT_EQ(s2950.Tables.Switch_MAC_Count, 1);
    EXPECT_EQ(s2950.Tables.Switch_MAC_Table[1].MAC_Address, "0000.AAAA.0001");
    EXPECT_EQ(s2950.Tables.Switch_MAC_Table[1].Port_Index, 4);
    EXPECT_EQ(s2950.Tables.Switch_MAC_Table[1].Entry_Type, "STATIC");
    // A line naming no port adds nothing.
    context.Command_Words[8] = "0/40";
    net.switches().Add_Permanent_MAC(s2950);
    EXPECT_EQ(s2950.Tables.Switch_MAC_Count, 1);
    // 1900 permanent and restricted forms from the line the executor left.
    s1912.Make_Active_Router();
    context = Command_Context{};
    // The port's VLAN is set in the window's record and in the current device's record, so the
    // adder finds VLAN 5 whichever of the two it reads.
    s1912.Record.Interfaces[2].Vlan = "5";
    net.state.Current_Device_Record().Interfaces[2].Vlan = "5";
    // The 1900 forms do not use the numbered words. They take one string with the address, the
    // port type and the port number.
    context.Action_Argument = "0000.bbbb.0002 ethernet 0/2";
    net.switches().Add_Permanent_MAC(s1912);
    ASSERT_EQ(s1912.Tables.Switch_MAC_Count, 1);
    // The line names no VLAN; the entry takes it from port 2.
    EXPECT_EQ(s1912.Tables.Switch_MAC_Table[1].Vlan, "5");
    EXPECT_EQ(s1912.Tables.Switch_MAC_Table[1].Port_Index, 2);
    // A restricted static entry lands where the 1912's display reads.
    context.Action_Argument = "0000.cccc.0003 ethernet 0/2";
    net.switches().Add_Restricted_MAC(s1912);
    EXPECT_EQ(s1912.Tables.Arp_Count, 0);
    ASSERT_EQ(s1912.Tables.Switch_MAC_Count, 2);
    // The 1912 prints the VLAN layout: both fixed entries are listed.
    s1912.Set_Screen("");
    context.Action_Argument.clear();
    net.switches().build_mac_table(s1912);
    EXPECT_NE(s1912.txtout().Text.find("   5    0000.bbbb.0002    STATIC     Ethernet0/2" + kCrLf), std::string::npos)
        << s1912.txtout().Text;
    EXPECT_NE(s1912.txtout().Text.find("   5    0000.cccc.0003    STATIC     Ethernet0/2" + kCrLf), std::string::npos)
        << s1912.txtout().Text;
    // A model with the 1900 layout keeps its fixed entries where that
    // layout reads them.
    s1912.Record.Model = "3550";
    context.Action_Argument = "0000.bbbb.0004 ethernet 0/2";
    net.switches().Add_Restricted_MAC(s1912);
    ASSERT_EQ(s1912.Tables.Arp_Count, 1);
    EXPECT_EQ(s1912.Tables.Arp_Table[1].Entry_Type, "Permanent");
    EXPECT_EQ(s1912.Tables.Arp_Table[1].Interface_Name, "Ethernet0/2");
    s1912.Set_Screen("");
    net.switches().build_mac_table(s1912);
    EXPECT_NE(s1912.txtout().Text.find("Number of permanent addresses : 1" + kCrLf +
                                       "Number of restricted static addresses : 0" + kCrLf +
                                       "Number of dynamic addresses : 0" + kCrLf),
              std::string::npos);
    // This layout prints the address in capitals although it was given as "0000.bbbb.0004".
    EXPECT_NE(s1912.txtout().Text.find("0000.BBBB.0004    Ethernet0/2       Permanent    All" + kCrLf),
              std::string::npos)
        << s1912.txtout().Text;
    s1912.Record.Model = "1912";
    // A full table takes nothing more.
    s1912.Tables.Switch_MAC_Count = switching::Switch_Part::kMacTableLast;
    net.switches().Add_Permanent_MAC(s1912);
    EXPECT_EQ(s1912.Tables.Switch_MAC_Count, switching::Switch_Part::kMacTableLast);
}

TEST(Delete_Nvram, YesResetsNoRestoresOtherAnswersWait) {
    Switch_Fixture net;
    frmDocument& sw = net.add_switch("1912");
    net.load_steps();
    sw.Record.Hostname = "Core";
    sw.Record.Interfaces[3].Vlan = "7";
    sw.Record.Switch_Settings.Vtp_Domain = "lab";
    switch_vlans::Add_Vlan(sw.Record.Switch_Settings, 7, "x", switch_vlans::Existing_Vlan::Keep);
    // The function works in steps chosen by Console_State. In this state it puts the question and
    // moves on to kNvramQuestionState, and later calls take the first command word as the answer.
    sw.Record.Console_State = "DELETE-NVRAM";
    net.state.Current_Command_Context = Command_Context{};
    net.state.Current_Command_Context.Command_Words[1] = "delete";
    sw.Set_Screen("");
    net.switches().Delete_NVRAM(sw);
    // The question stands in the line's prompt; the switch keeps its name.
    EXPECT_EQ(sw.Record.Console_State, frmDocument::kNvramQuestionState);
    EXPECT_EQ(sw.txtin().Text, "Reset system with factory defaults, [Y]es or [N]o?");
    EXPECT_EQ(sw.Record.Hostname, "Core");
    // The answer comes in the context's words, as the console's Enter hands
    // it over. One that is neither answer keeps the question.
    net.state.Current_Command_Context.Command_Words[1] = "q";
    net.switches().Delete_NVRAM(sw);
    EXPECT_EQ(sw.Record.Console_State, frmDocument::kNvramQuestionState);
    EXPECT_EQ(sw.Record.Hostname, "Core");
    net.state.Current_Command_Context.Command_Words[1] = "n";
    net.switches().Delete_NVRAM(sw);
    EXPECT_EQ(sw.Record.Hostname, "Core");
    EXPECT_EQ(sw.Record.Console_State, "");
    // Back at the command line with its prompt.
    EXPECT_EQ(sw.txtin().Text, sw.Prompt());
    // rfind with position 0 can match only at the start, so this checks that the prompt begins
    // with "Core".
    EXPECT_EQ(sw.Prompt().rfind("Core", 0), 0u);

    // After "n" the state is empty, so the command has to be started again, question first, before
    // "y" counts as an answer.
    sw.Record.Console_State = "DELETE-NVRAM";
    net.state.Current_Command_Context.Command_Words[1] = "delete";
    net.switches().Delete_NVRAM(sw);
    net.state.Current_Command_Context.Command_Words[1] = "y";
    net.switches().Delete_NVRAM(sw);
    EXPECT_NE(sw.txtout().Text.find("Tesselt Operating Simulation System (TOSS) for C1900 Console"), std::string::npos);
    EXPECT_EQ(sw.txtin().Text, ">");
    EXPECT_EQ(sw.Record.Hostname, "");
    EXPECT_EQ(sw.Record.Interfaces[3].Vlan, "1");
    EXPECT_EQ(sw.Record.Switch_Settings.Vlan_Count, 0);
    // The VTP domain outlives the reset, while the host name, the port's VLAN and the VLAN table
    // go back to their defaults.
    EXPECT_EQ(sw.Record.Switch_Settings.Vtp_Domain, "lab");
    EXPECT_EQ(sw.Record.Console_State, "");
}

TEST(Switch_Commands, AddressGatewayNameServersAndPortLookups) {
    Switch_Fixture net;
    frmDocument& sw = net.add_switch("1912");
    sw.Make_Active_Router();
    Device_Record& d = net.state.Current_Device_Record();
    Switch_commands::Set_Switch_IP_Address(net.state, "10.1.1.2", "");
    // An empty mask counts as a missing word: the message is printed and no address is stored.
    EXPECT_EQ(d.Output_Text, "% Incomplete command." + kCrLf);
    EXPECT_EQ(d.Switch_Settings.Management_Address, "");
    Switch_commands::Set_Switch_IP_Address(net.state, "10.1.1.2", "255.255.0.255");
    EXPECT_EQ(d.Switch_Settings.Management_Address, "");
    Switch_commands::Set_Switch_IP_Address(net.state, "10.1.1.2", "255.255.255.0");
    EXPECT_EQ(d.Switch_Settings.Management_Address, "10.1.1.2");
    Switch_commands::Set_Switch_Default_Gateway(net.state, "10.1.1.1");
    // The gateway is handed on as a static route: the state names the follow-up, and word 5 is
    // where the next hop stands in "ip route network mask next-hop".
    EXPECT_EQ(d.Console_State, "IPROUTE");
    EXPECT_EQ(net.state.Current_Command_Context.Command_Words[5], "10.1.1.1");
    for (const char* a : {"1.1.1.1", "2.2.2.2"}) Switch_commands::Set_Switch_Name_Server(net.state, a);
    d.Output_Text.clear();
    Switch_commands::Set_Switch_Name_Server(net.state, "3.3.3.3");
    EXPECT_EQ(d.Output_Text, "Error: Both DNS servers are configured. Please remove a configured" + kCrLf +
                                 "DNS server before assigning a new one." + kCrLf);
    Switch_commands::Remove_Switch_Name_Server(net.state, "1.1.1.1");
    Switch_commands::Set_Switch_Name_Server(net.state, "3.3.3.3");
    EXPECT_EQ(d.Switch_Settings.Name_Server_1, "3.3.3.3");

    // Ports are indexed in the order they are listed, so FastEthernet0/26 follows the 12 Ethernet
    // ports and has index 13.
    EXPECT_EQ(Switch_commands::Find_Port_Index(net.state, "fa0/26", ""), 13);
    EXPECT_EQ(Switch_commands::Find_Port_Index(net.state, "ethernet", "0/2"), 2);
    // A port that is not found gives one more than the last index, not 0 or -1, so a caller must
    // compare the result with Interface_Count before using it.
    EXPECT_EQ(Switch_commands::Find_Port_Index(net.state, "e0/30", ""), d.Interface_Count + 1);
    for (auto [type, number] : std::vector<std::pair<std::string, std::string>>{
             {"e0/5", ""}, {"ethernet", "0/5"}, {"E", "0/5"}}) {
        // Cleared in each round, so that a spelling that selects nothing cannot pass on the port
        // chosen by the one before it.
        d.Current_Interface = 0;
        Switch_commands::Select_Switch_Port(net.state, type, number);
        EXPECT_EQ(d.Current_Interface, 5) << type;
        EXPECT_EQ(d.Cli_Mode, 21);
    }
    Switch_commands::Select_Switch_Port(net.state, "f0/26", "");
    // Selecting a port also sets the mode by its kind, 21 for Ethernet and 22 for FastEthernet.
    EXPECT_EQ(d.Cli_Mode, 22);
    // The lookup finds port 7 but does not select it: the current interface is still 13, from
    // f0/26 above.
    EXPECT_EQ(Switch_commands::Switch_Port_Lookup(net.state, "e0/7", ""), 7);
    EXPECT_EQ(d.Current_Interface, 13);
    d.Output_Text.clear();
    Switch_commands::Select_Switch_Port(net.state, "e5", "");
    EXPECT_NE(d.Output_Text.find("% Invalid input detected at '^' marker."), std::string::npos);
}

TEST(Vtp_Commands, DomainModeTrapAndPruning) {
    Switch_Fixture net;
    frmDocument& s2950 = net.add_switch("2950");
    frmDocument& s5002 = net.add_switch("5002");
    frmDocument& s1912 = net.add_switch("1912");
    s2950.Make_Active_Router();
    Device_Record& d = net.state.Current_Device_Record();
    Cat_Commands::Set_VTP_Domain(net.state, "lab", "");
    // With no domain set before, the message names the old one as NULL.
    EXPECT_EQ(d.Output_Text, kCrLf + "Changing VTP domain from NULL to lab");
    EXPECT_EQ(d.Switch_Settings.Vtp_Domain_Set, kTrue);
    s5002.Make_Active_Router();
    Cat_Commands::Set_VTP_Domain(net.state, "lab", "server");
    EXPECT_EQ(net.state.Current_Device_Record().Output_Text, kCrLf + kCrLf + "VTP domain lab modified" + kCrLf);
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Mode, "Server");
    net.state.Current_Device_Record().Output_Text.clear();
    // An unknown mode rejects the whole line, so the valid domain beside it is not stored either
    // and nothing is printed.
    Cat_Commands::Set_VTP_Domain(net.state, "other", "bogus");
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Domain, "lab");
    EXPECT_EQ(net.state.Current_Device_Record().Output_Text, "");
    s1912.Make_Active_Router();
    // Set to false beforehand so that the check below means something: on the 1912 the domain is
    // stored without announcing any output.
    net.state.Current_Device_Record().Output_Ready = kFalse;
    Cat_Commands::Set_VTP_Domain(net.state, "Lab", "");
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Domain, "Lab");
    EXPECT_EQ(net.state.Current_Device_Record().Output_Ready, kFalse);
    Cat_Commands::Set_VTP_Trap(net.state, "enable");
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Trap, kTrue);
    // An empty word does not switch the trap off; the earlier setting stays.
    Cat_Commands::Set_VTP_Trap(net.state, "");
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Trap, kTrue);
    Cat_Commands::Set_VTP_Pruning(net.state, "enable");
    Cat_Commands::Set_VTP_Pruning(net.state, "disable");
    EXPECT_EQ(net.state.Current_Device_Record().Switch_Settings.Vtp_Pruning, kFalse);
}

}  // namespace
}  // namespace switching_test
