// The configuration handlers on the working copy, lines typed through the
// real command table: what each stores, what it answers, and what it leaves
// alone.

#include <gtest/gtest.h>

#include "simulator/commands/ip_commands.h"
#include "simulator/commands/storage_commands.h"
#include "simulator/console/enable_secret.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// This is the closing sentence of a refusal. Tests look for it with holds, because the output
// around it varies with the line typed.
const std::string kCaret = "% Invalid input detected at '^' marker.";

// Letter case counts, and an empty part is found in any text. A table that uses an empty string
// for "refused" must therefore look for kCaret instead, as ReloadTexts does.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test starts in global configuration on a 2600 whose slot 1 is FastEthernet0/0 and slot 2 is
// Serial0/0; ports added later take slot 3 and up. Lines are typed, then the device record, the
// answer or the running configuration built from the record is checked. The bandwidths and OSPF
// costs set up here are the values that "no bandwidth" and "no ip ospf cost" must bring back, and
// the serial port is the clocking end so that it takes a clock rate.
class Configuration_Test : public Command_Test {
protected:
    void SetUp() override {
        make_2600();
        device().Interfaces[2].Is_Dce = kTrue;
        device().Interfaces[1].Bandwidth = "100000";
        device().Interfaces[1].Ospf_Cost = 10;
        device().Interfaces[2].Bandwidth = "1544";
        device().Interfaces[2].Ospf_Cost = 64;
        to_mode(global::Mode_Global_Config);
    }

    // Puts the device into a mode without typing. The prompt suffix is set along with the mode so
    // that the two agree. The current interface is not touched: a test that needs one sets it
    // itself.
    void to_mode(int16_t mode) {
        device().Cli_Mode = mode;
        device().Prompt_Suffix = global::prompt_suffix_for(mode);
    }

    // Types the lines in order; the output of the last one.
    std::string typed(std::initializer_list<std::string> lines) {
        std::string last;
        for (const std::string& line : lines) {
            const Typed_Result result = type_line(line);
            EXPECT_TRUE(result.accepted) << line;
            last = result.output;
        }
        return last;
    }

    // Built afresh from the record at each call, so a text kept from an earlier call does not
    // follow later changes.
    std::string config() { return global::Build_Running_Config(device()); }

    // A reference into the live record: tests use it to read what a command stored and also to
    // plant state that no command here produces.
    Interface_Record& port(int slot) { return device().Interfaces[slot]; }
};

TEST_F(Configuration_Test, UsersAreAddedReplacedAndRemovedByExactName) {
    // Step by step: a and b are added, "A" matches nobody because case counts, removing a moves b
    // down to place 1, and c without a password is not stored. One user is left.
    typed({"username a password pa", "username b password pb", "no username A", "no username a", "username c"});
    EXPECT_EQ(device().User_Count, 1);
    EXPECT_EQ(device().User_Names[1], "b");
    EXPECT_EQ(device().User_Passwords[1], "pb");
    // Four more names beside b fill the table to its limit of five.
    for (const char* name : {"c", "d", "e", "f"}) typed({std::string("username ") + name + " password Pw"});
    EXPECT_EQ(device().User_Count, 5);
    // A sixth is refused with the reason; it takes no other user's place.
    EXPECT_EQ(typed({"username g password Pw"}),
              kCrLf + "% Table full: this device keeps at most 5 usernames; the line is not kept");
    EXPECT_EQ(device().User_Names[5], "f");
    // A name kept takes its new password.
    typed({"username f password Other"});
    EXPECT_EQ(device().User_Count, 5);
    EXPECT_EQ(device().User_Passwords[5], "Other");
}

TEST_F(Configuration_Test, ALoggedFailureNeverCarriesThePassword) {
    // A count beyond the five places makes the command fail inside its handler, which is what puts
    // the typed line in the log.
    device().User_Count = 7;
    type_line("username u password p");
    const std::vector<std::string> log = log_lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(holds(log[0], "cmd: username u password *****")) << log[0];
    // The space after "p" belongs to the check: it looks for the password standing as a word of
    // its own.
    EXPECT_FALSE(holds(log[0], "password p ")) << log[0];
}

TEST_F(Configuration_Test, LinePasswordsAndLogins) {
    // On the vty lines "login" may come before the password; both are in force at the end.
    typed({"line vty 0 4", "login", "password Vty1"});
    EXPECT_EQ(device().Cli_Mode, global::Mode_Line_Vty);
    EXPECT_EQ(device().Vty_Login, kTrue);
    EXPECT_EQ(device().Vty_Password, "Vty1");
    // On the console the order matters: without a password "login" is answered with this notice.
    EXPECT_EQ(typed({"line con 0", "login"}), "\r\nlogin disabled on line 0 until password is set.");
    typed({"password Con1", "no login", "line aux 0", "password Aux1", "login"});
    EXPECT_EQ(device().Console_Login, kFalse);  // "no login" takes it away
    EXPECT_EQ(device().Console_Password, "Con1");
    EXPECT_EQ(device().Aux_Password, "Aux1");
    EXPECT_EQ(device().Aux_Login, kTrue);
    typed({"no password"});
    EXPECT_EQ(device().Aux_Password, "");

    // "line" outside global configuration does nothing.
    typed({"interface s0/0"});
    // The handler is called directly because the line is expected to do nothing here, and typed
    // would insist that it be accepted.
    run("line vty 0 4", {"line", "vty", "0", "4"});
    EXPECT_EQ(device().Cli_Mode, global::Mode_Serial);

    // On a 2950 the vty lines run up to 15, and the notice names them line by line; the first and
    // the last are checked.
    device().Model = "2950";
    to_mode(global::Mode_Line_Vty);
    device().Vty_Password.clear();
    const std::string shown = run("login", {"login"});
    EXPECT_TRUE(holds(shown, "\r\nlogin disabled on line 0 until password is set."));
    EXPECT_TRUE(holds(shown, "\r\nlogin disabled on line 15 until password is set."));
}

TEST_F(Configuration_Test, ClockSetAndClockRate) {
    to_mode(global::Mode_Privileged);
    // The tick count is stored beside the time that was set, so the record tells from which moment
    // the clock runs on.
    state.Tick_Count = 321;
    typed({"clock set 10:20:30 1 May 2004"});
    // The day was typed before the month, yet the record holds the month first and the day and
    // year as text.
    EXPECT_EQ(device().Clock, (Clock_Record{10, 20, 30, "May", "1", "2004", 321}));
    // A time without seconds passes the table but does not change the clock, so the hour stays 10.
    typed({"clock set 11:22 2 June 2005"});
    EXPECT_EQ(device().Clock.Hour, 10);

    to_mode(global::Mode_Global_Config);
    typed({"interface s0/0", "clock rate 64000"});
    EXPECT_EQ(port(2).Clock_Rate, "64000");
    typed({"no clock rate"});
    EXPECT_EQ(port(2).Clock_Rate, "");
    // The end of the link that does not supply the clock ignores the rate: nothing is stored and
    // nothing is said.
    port(2).Is_Dce = kFalse;
    EXPECT_EQ(typed({"clock rate 64000"}), "");
    EXPECT_EQ(port(2).Clock_Rate, "");
}

TEST_F(Configuration_Test, LoggingAndNtp) {
    typed({"logging 10.0.0.9", "logging facility local7", "logging history warnings"});
    EXPECT_EQ(device().Logging, (Logging_Record{"10.0.0.9", "local7", "warnings"}));
    // The key is typed in mixed case and kept in lower case, both in the record and in the written
    // configuration.
    typed({"ntp master 3", "ntp authenticate", "ntp authentication-key 7 md5 KeyText", "ntp trusted-key 7",
           "ntp server 10.0.0.5"});
    EXPECT_EQ(device().Ntp.Master, kTrue);
    EXPECT_EQ(device().Ntp.Master_Stratum, 3);
    EXPECT_EQ(device().Ntp.Authenticate, kTrue);
    EXPECT_EQ(device().Ntp.Authentication_Key_Number, 7);
    EXPECT_EQ(device().Ntp.Authentication_Key, "keytext");
    EXPECT_EQ(device().Ntp.Trusted_Key, 7);
    EXPECT_EQ(device().Ntp.Server, "10.0.0.5");
    // The handler leaves this word in the console state as well as storing the settings.
    EXPECT_EQ(device().Console_State, "NTP");
    const std::string text = config();
    // The configuration has its own order, whatever the order of typing: facility and history
    // first, the logging host last.
    EXPECT_TRUE(holds(text, "logging facility local7\r\nlogging history warnings\r\nlogging 10.0.0.9\r\n"));
    // The clock-period line was never typed. It is written between the trusted key and the server,
    // and a change to that order shows up here.
    EXPECT_TRUE(holds(text, "!\r\nntp master 3\r\nntp authenticate\r\nntp authentication-key 7 md5 keytext\r\n"
                            "ntp trusted-key 7\r\nntp clock-period 17179810\r\nntp server 10.0.0.5\r\n"
                            "no scheduler allocate\r\n"));
}

TEST_F(Configuration_Test, ShutdownAnswersOnlyWhenTheStateChanges) {
    typed({"interface s0/0"});
    EXPECT_EQ(typed({"no shutdown"}), "\r\n%LINK-3-UPDOWN: Interface Serial0/0, changed state to up");
    EXPECT_EQ(port(2).Status, "up");
    // The port is already up, so repeating the command is silent; the same holds for a second
    // "shutdown" below.
    EXPECT_EQ(typed({"no shutdown"}), "");
    EXPECT_EQ(typed({"shutdown"}), "\r\n%LINK-5-CHANGED: Interface Serial0/0, changed state to administratively down");
    EXPECT_EQ(typed({"shutdown"}), "");

    // A frame-relay interface names its DLCIs as they go.
    typed({"no shutdown", "encapsulation frame-relay"});
    // The DLCIs are planted in places 1 and 2, as the arrays count from 1. Two of them give two
    // extra lines, each with the trailing space that the comparison includes.
    port(2).Dlci_Count = 2;
    port(2).Dlcis[1] = "102";
    port(2).Dlcis[2] = "103";
    EXPECT_EQ(typed({"shutdown"}),
              "\r\n%LINK-5-CHANGED: Interface Serial0/0, changed state to administratively down"
              "\r\n23:46:41: %FR-5-DLCICHANGE: Interface Serial0/0- DLCI 102 state changed to DELETED "
              "\r\n23:46:41: %FR-5-DLCICHANGE: Interface Serial0/0- DLCI 103 state changed to DELETED ");
}

TEST_F(Configuration_Test, ShutdownIsTheUsersAloneAndLeavesSpanningTreesBlockAlone) {
    typed({"interface s0/0", "no shutdown"});
    // A port spanning tree blocks is not shut down.
    port(2).Stp_Blocked = kTrue;
    // The port is held by spanning tree, not by the user, and Shut_Down_By_Command has to tell the
    // two apart.
    EXPECT_FALSE(Shut_Down_By_Command(port(2)));
    // The block does not count as a shutdown, so the command still changes the state and still
    // announces it.
    EXPECT_EQ(typed({"shutdown"}), "\r\n%LINK-5-CHANGED: Interface Serial0/0, changed state to administratively down");
    EXPECT_TRUE(Shut_Down_By_Command(port(2)));
    EXPECT_EQ(port(2).Stp_Blocked, kTrue);
    // "no shutdown" opens the port and leaves the tree's part to spanning
    // tree, which takes the link that came up in afresh.
    port(2).Stp_Link_Seen = kTrue;
    typed({"no shutdown"});
    EXPECT_EQ(port(2).Shutdown, kFalse);
    EXPECT_FALSE(Shut_Down_By_Command(port(2)));
    EXPECT_EQ(port(2).Stp_Blocked, kTrue);
    EXPECT_EQ(port(2).Stp_Link_Seen, kFalse);
}

TEST_F(Configuration_Test, ShutdownWithPppDebuggingTellsTheNegotiation) {
    typed({"interface s0/0", "encapsulation ppp", "no shutdown"});
    device().Debug_Ppp_Negotiation = kTrue;
    const std::string shown = typed({"shutdown"});
    // The checks pick out pieces of the output, so other negotiation lines may stand between them.
    EXPECT_TRUE(holds(shown, "\r\n00:05:39: Se0/0 IPCP: State is Closed\r\n"));
    EXPECT_TRUE(holds(shown, "\r\n00:05:39: Se0/0 PPP: Phase is DOWN [0 sess, 1 load]"
                             "\r\n00:05:39: Se0/0 IPCP: Remove route to "));
}

TEST_F(Configuration_Test, ShutdownOfABriTakesItsChannels) {
    // The interface takes slot 3 and its two channels slots 4 and 5. Just the interface is named
    // below, and the channels have to follow it both ways.
    add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
    add_port("Bri0:1", "BRI", "1", "", "HDLC", "HDLC");
    add_port("Bri0:2", "BRI", "2", "", "HDLC", "HDLC");
    typed({"interface bri 0", "no shutdown"});
    EXPECT_EQ(port(4).Shutdown, kFalse);
    EXPECT_EQ(port(5).Shutdown, kFalse);
    typed({"shutdown"});
    EXPECT_EQ(port(4).Shutdown, kTrue);
    EXPECT_EQ(port(5).Shutdown, kTrue);
    // With a PRI group on the device "no shutdown" has no effect here: it answers nothing and slot
    // 3 stays shut.
    device().Pri_Group = kTrue;
    EXPECT_EQ(typed({"no shutdown"}), "");
    EXPECT_EQ(port(3).Shutdown, kTrue);
}

TEST_F(Configuration_Test, DescriptionAndBandwidth) {
    typed({"interface fa0/0", "description Link to  HQ", "bandwidth 512"});
    // The two spaces typed before "HQ" come back as one.
    EXPECT_EQ(port(1).Description, "Link to HQ");
    EXPECT_EQ(port(1).Bandwidth, "512");
    EXPECT_TRUE(holds(config(), "interface FastEthernet0/0\r\n description Link to HQ\r\n bandwidth 512\r\n"));
    // Without its text the line is incomplete and changes nothing.
    EXPECT_FALSE(type_line("description").accepted);
    EXPECT_EQ(port(1).Description, "Link to HQ");
    typed({"no description", "no bandwidth"});
    EXPECT_EQ(port(1).Description, "");
    EXPECT_EQ(port(1).Bandwidth, "100000");  // the kind's own again
    // A bandwidth equal to the port's own is not written, so the line disappears from the
    // configuration once it is negated.
    EXPECT_FALSE(holds(config(), " bandwidth"));

    // Without an interface, or outside an interface mode, nothing changes.
    device().Current_Interface = 0;
    to_mode(global::Mode_Ethernet);
    run("description x", {"description"});
    run("bandwidth 9", {"bandwidth"});
    run("shutdown", {"shutdown"});
    device().Current_Interface = 1;
    to_mode(global::Mode_Global_Config);
    run("description y", {"description"});
    EXPECT_EQ(port(1).Description, "");
    EXPECT_EQ(port(1).Bandwidth, "100000");
}

TEST_F(Configuration_Test, EncapsulationKeepsSubinterfacesInStep) {
    // The sub-interface is made first and takes slot 3; the encapsulation set on its parent
    // afterwards has to reach it, type included.
    typed({"interface s0/0.1 multipoint", "interface s0/0", "encapsulation frame-relay ietf"});
    EXPECT_EQ(port(2).Encapsulation, "FRAME-RELAY");
    EXPECT_EQ(port(2).Layer2_Type, "IETF");
    EXPECT_EQ(port(3).Encapsulation, "FRAME-RELAY");
    EXPECT_EQ(port(3).Layer2_Type, "IETF");

    // HDLC takes the maps of this link and its sub-interfaces only.
    for (int slot : {1, 2, 3}) {
        port(slot).Frame_Map_Count = 1;
        port(slot).Frame_Relay_Maps[1] = {kTrue, "102", "cisco", "10.0.0.2", "static"};
    }
    typed({"encapsulation hdlc"});
    EXPECT_EQ(port(2).Encapsulation, "HDLC");
    EXPECT_EQ(port(2).Frame_Map_Count, 0);
    EXPECT_EQ(port(3).Frame_Map_Count, 0);
    EXPECT_EQ(port(1).Frame_Map_Count, 1);

    typed({"encapsulation ppp", "no encapsulation hdlc"});
    EXPECT_EQ(port(2).Encapsulation, "HDLC");
    typed({"encapsulation ppp", "no encapsulation ppp"});
    EXPECT_EQ(port(2).Encapsulation, "PPP");
    EXPECT_TRUE(holds(config(), " encapsulation ppp\r\n"));

    typed({"interface fa0/0", "encapsulation isl 20"});
    EXPECT_EQ(port(1).Dot1q[Interface_Record::kDot1qVlan], "20");
    // On the 2500 series "isl" stores no VLAN while "dot1q" does. The field is emptied first so
    // that the 20 from above cannot be mistaken for a result.
    device().Series = "2500";
    port(1).Dot1q[Interface_Record::kDot1qVlan].clear();
    typed({"encapsulation isl 30"});
    EXPECT_EQ(port(1).Dot1q[Interface_Record::kDot1qVlan], "");
    typed({"encapsulation dot1q 30"});
    EXPECT_EQ(port(1).Dot1q[Interface_Record::kDot1qKeyword], "dot1q");
    EXPECT_EQ(port(1).Dot1q[Interface_Record::kDot1qVlan], "30");
}

TEST_F(Configuration_Test, AccessGroupsAnswerAndBothAreSaved) {
    typed({"interface fa0/0"});
    struct Case {
        std::string line;
        std::string answer;
    };
    // The cases run in order on one interface. The first three are taken by the table and refused
    // by the handler: no direction, a number that is not an access list for this use, and a
    // removal without direction. The last two fill places 1 and 2, which the checks below rely on.
    const Case cases[] = {
        {"ip access-group 10", "\r\n%Incomplete Command."},
        {"ip access-group 250 in", "Bad access list"},
        {"no ip access-group 10", "please specify whether it is in or out"},
        {"ip access-group mylist in", ""},
        {"ip access-group 101 out", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(typed({c.line}), c.answer) << c.line;
    EXPECT_EQ(port(1).Access_Group[1], "mylist");
    // The direction is kept in capitals although it was typed and is written in small letters.
    EXPECT_EQ(port(1).Access_Group_Direction[2], "OUT");
    EXPECT_TRUE(holds(config(), " ip access-group mylist in\r\n ip access-group 101 out\r\n"));
    typed({"no ip access-group mylist in"});
    // Removing the first list empties its place; the second is still written.
    EXPECT_EQ(port(1).Access_Group_Direction[1], "");
    EXPECT_TRUE(holds(config(), " ip access-group 101 out\r\n"));
}

TEST_F(Configuration_Test, AddressesKeepTheirNetworkWhenRemoved) {
    typed({"interface fa0/0", "ip address 10.1.1.1 255.0.0.0", "ip address 10.1.1.9 255.0.0.0"});
    EXPECT_EQ(port(1).Ip_Address, "10.1.1.9");  // re-addressing the same interface is no overlap
    EXPECT_EQ(port(1).Prefix_Length, 8);
    EXPECT_EQ(port(1).Network_Address, "10.0.0.0");
    typed({"no ip address"});
    EXPECT_EQ(port(1).Ip_Address, "");
    EXPECT_EQ(port(1).Prefix_Length, 8);
    EXPECT_EQ(port(1).Network_Address, "10.0.0.0");
    EXPECT_EQ(Various_Functions::Find_Interface_For_Address(device(), "10.2.3.4"), 0);
    typed({"ip address 10.1.1.1 255.0.0.0"});
    EXPECT_EQ(Various_Functions::Find_Interface_For_Address(device(), "10.2.3.4"), 1);
}

TEST_F(Configuration_Test, HostTable) {
    // The second "Name" replaces the address of the first, and "third" has no address and adds
    // nothing, so two entries remain.
    typed({"ip host Name 10.0.0.1", "ip host other 10.0.0.2", "ip host Name 10.0.0.3", "ip host third"});
    EXPECT_EQ(device().Ip_Host_Count, 2);
    EXPECT_EQ(device().Ip_Hosts[1].Address, "10.0.0.3");
    // Looking a name up ignores case, but removing one does not: "no ip host name" just below
    // leaves "Name" where it is.
    EXPECT_EQ(Various_Functions::Lookup_IP_Host(device(), "name"), "10.0.0.3");
    typed({"no ip host name"});
    EXPECT_EQ(device().Ip_Host_Count, 2);
    typed({"no ip host Name"});
    EXPECT_EQ(device().Ip_Host_Count, 1);
    // Removal closes the gap, so the entry that was second is now first.
    EXPECT_EQ(device().Ip_Hosts[1].Host_Name, "other");
    typed({"no ip host other"});
    EXPECT_EQ(Various_Functions::Lookup_IP_Host(device(), "other"), "none");
    // The table grows: a sixteenth name and more are kept.
    for (int k = 1; k <= 20; ++k) typed({"ip host h" + std::to_string(k) + " 10.0.0." + std::to_string(k)});
    EXPECT_EQ(device().Ip_Host_Count, 20);
    EXPECT_EQ(Various_Functions::Lookup_IP_Host(device(), "h16"), "10.0.0.16");
    EXPECT_NE(config().find("ip host h20 10.0.0.20\r\n"), std::string::npos);
    // Only a count at its end refuses a new name, and says so; a name held
    // still takes a new address.
    Device_Record& hosts = device();
    // The table is enlarged before the count is raised, so that each place up to the count exists.
    // The count is a 16-bit number and 32767 is its highest value; one more entry could not be
    // counted.
    hosts.Ip_Hosts.redim(INT16_MAX);
    hosts.Ip_Host_Count = INT16_MAX;
    hosts.Ip_Hosts[INT16_MAX] = Ip_Host_Record{"last", "10.0.0.99"};
    EXPECT_NE(typed({"ip host more 10.0.1.1"}).find("% Table full"), std::string::npos);
    EXPECT_EQ(hosts.Ip_Host_Count, INT16_MAX);
    // Replacing an address needs no new place, so it works even at the limit.
    EXPECT_EQ(typed({"ip host last 10.0.1.2"}).find("% Table full"), std::string::npos);
    EXPECT_EQ(Various_Functions::Lookup_IP_Host(hosts, "last"), "10.0.1.2");
}

TEST_F(Configuration_Test, OspfSettingsAndTheirNegations) {
    typed({"interface s0/0", "ip ospf cost 50", "ip ospf priority 5", "ip ospf network point-to-point"});
    EXPECT_EQ(port(2).Ospf_Cost, 50);
    EXPECT_EQ(port(2).Ospf_Priority, 5);
    EXPECT_EQ(port(2).Ospf_Network_Type, "POINT-TO-POINT");
    typed({"no ip ospf network"});
    EXPECT_EQ(port(2).Ospf_Network_Type, "");
    // The priority goes back to its default of 1, and the cost of 50 set earlier must not be
    // disturbed by it.
    typed({"ip ospf network point-to-point", "no ip ospf priority"});
    EXPECT_EQ(port(2).Ospf_Priority, 1);
    EXPECT_EQ(port(2).Ospf_Cost, 50);
    typed({"no ip ospf cost"});
    // This is the port's own cost as the fixture gave it.
    EXPECT_EQ(port(2).Ospf_Cost, 64);
    EXPECT_TRUE(holds(run("ip ospf cost x", {"ip", "ospf", "cost"}), kCaret));

    // Written whatever the line protocol, once OSPF runs.
    typed({"ip address 10.0.0.1 255.255.255.252", "ip ospf cost 70"});
    device().Routing.Ospf_Enabled = kTrue;
    EXPECT_EQ(port(2).Line_Protocol, "down");
    EXPECT_TRUE(holds(config(), " ip ospf cost 70\r\n ip ospf network point-to-point\r\n"));
}

TEST_F(Configuration_Test, SummaryAddresses) {
    typed({"interface fa0/0", "ip summary-address rip 10.0.0.0 255.0.0.0"});
    // last() is the highest place in use, so 0 means that nothing was stored. The summary is
    // dropped because the interface has no address.
    EXPECT_EQ(port(1).Summary_Addresses.last(), 0);  // no address yet
    typed({"ip address 10.1.1.1 255.255.255.0", "ip summary-address rip 10.0.0.0 255.0.0.0"});
    ASSERT_EQ(port(1).Summary_Addresses.last(), 1);
    EXPECT_EQ(typed({"ip summary-address rip 10.1.0.0 255.255.0.0"}),
              "\r\nIP-RIP: No summary for 10.1.0.0/16. Summary 10.0.0.0/8 already on interface.");
    EXPECT_EQ(typed({"ip summary-address rip 172.16.0.0 255.0.0.0"}),
              "\r\n Summary mask must be greater or equal to major net");
    // Zero is not accepted as an autonomous system number.
    EXPECT_TRUE(holds(typed({"ip summary-address eigrp 0 10.0.0.0 255.0.0.0"}), kCaret));
    typed({"ip summary-address eigrp 100 172.16.0.0 255.255.0.0"});
    EXPECT_TRUE(holds(config(), " ip summary-address rip 10.0.0.0 255.0.0.0\r\n"
                                " ip summary-address eigrp 100 172.16.0.0 255.255.0.0\r\n"));
    typed({"no ip summary-address eigrp 100 172.16.0.0 255.255.0.0", "no ip summary-address rip 10.0.0.0 255.0.0.0"});
    EXPECT_EQ(port(1).Summary_Addresses.last(), 0);
}

TEST_F(Configuration_Test, StaticRoutesGoToTheRoutingSideAndAreRemovedExactly) {
    typed({"ip route 10.9.0.0 255.255.0.0 10.0.0.2"});
    // The handler does not store the route. It leaves this word in the console state for the
    // routing side, so the tables below have to be filled by hand.
    EXPECT_EQ(device().Console_State, "IPROUTE");
    EXPECT_EQ(device().Static_Route_Count, 0);

    Device_Record& d = device();
    d.Static_Route_Count = 2;
    d.Static_Routes[1] = {"10.9.0.0", "255.255.0.0", "10.0.0.2", "1"};
    d.Static_Routes[2] = {"10.8.0.0", "255.255.0.0", "Serial0/0", "1"};
    d.Candidate_Route_Count = 3;
    d.Candidate_Routes[1].Route_Type = "S";
    d.Candidate_Routes[1].NET_PORTION = "10.9.0.0";
    d.Candidate_Routes[1].Slash_Mask = "16";
    d.Candidate_Routes[1].next_hop = "10.0.0.2";
    d.Candidate_Routes[2].Route_Type = "R";  // a learned route through the same next hop stays
    d.Candidate_Routes[2].NET_PORTION = "10.7.0.0";
    d.Candidate_Routes[2].Slash_Mask = "16";
    d.Candidate_Routes[2].next_hop = "10.0.0.2";
    d.Candidate_Routes[3].Route_Type = "S";
    d.Candidate_Routes[3].NET_PORTION = "10.8.0.0";
    d.Candidate_Routes[3].Slash_Mask = "16";
    d.Candidate_Routes[3].next_hop = "Serial0/0";

    // A next hop that is only similar matches nothing and withdraws nothing.
    EXPECT_TRUE(holds(typed({"no ip route 10.9.0.0 255.255.0.0 10.0.0.20"}), kCaret));
    EXPECT_EQ(d.Candidate_Routes[1].Admin_Dist, 0);
    typed({"no ip route 10.9.0.0 255.255.0.0 10.0.0.2"});
    EXPECT_EQ(d.Static_Route_Count, 1);
    // The candidate is marked and not deleted: its distance says withdrawn and its age says it is
    // due for removal, while its place in the table stays.
    EXPECT_EQ(d.Candidate_Routes[1].Admin_Dist, Route_Entry::kWithdrawnDistance);
    EXPECT_EQ(d.Candidate_Routes[1].Age, Route_Entry::kRemoveAge);
    EXPECT_EQ(d.Candidate_Routes[2].Admin_Dist, 0);
    // An exit interface typed in two words finds the stored name.
    typed({"no ip route 10.8.0.0 255.255.0.0 serial 0/0"});
    EXPECT_EQ(d.Static_Route_Count, 0);
    EXPECT_EQ(d.Candidate_Routes[3].Admin_Dist, Route_Entry::kWithdrawnDistance);
}

TEST_F(Configuration_Test, IpxRoutingAndNetworks) {
    // This port takes slot 3. Its address is lower than the 000C.1234.5670 of FastEthernet0/0,
    // which makes it the choice when no node is given.
    add_port("Ethernet0", "ETHERNET", "0", "000C.1111.2222", "ARPA", "ETHERNET");
    typed({"ipx routing"});
    EXPECT_EQ(device().Ipx_Routing_Node, "000C.1111.2222");  // the lowest MAC
    // A node given is kept as typed: a saved configuration gives it back.
    typed({"ipx routing 0000.0C11.2223"});
    EXPECT_EQ(device().Ipx_Routing_Node, "0000.0C11.2223");
    typed({"interface s0/0", "ipx network 1a"});
    // The network is turned to capitals and joined to the lowest MAC address, not to the routing
    // node typed above. The FastEthernet port below uses its own address.
    EXPECT_EQ(port(2).Ipx_Node, "1A.000C.1111.2222");
    EXPECT_EQ(port(2).Ipx_Enabled, kTrue);
    typed({"interface fa0/0", "ipx network 2b encapsulation sap"});
    EXPECT_EQ(port(1).Ipx_Node, "2B.000C.1234.5670");
    EXPECT_EQ(port(1).Ipx_Encapsulation, "SAP");
    typed({"interface loopback 1", "ip router isis tag1"});
    EXPECT_EQ(port(4).Ip_Router_Isis, kTrue);
    typed({"no ip router isis"});
    EXPECT_EQ(port(4).Ip_Router_Isis, kFalse);
    typed({"interface s0/0", "no ipx network"});
    EXPECT_EQ(port(2).Ipx_Network, "");
    EXPECT_EQ(port(2).Ipx_Enabled, kFalse);
    typed({"no ipx routing"});
    EXPECT_EQ(device().Ipx_Routing, kFalse);
    // Turning routing off keeps the networks already given, in the form they were typed, but a new
    // one is refused until routing is on again.
    EXPECT_EQ(port(1).Ipx_Network, "2b");
    EXPECT_TRUE(holds(typed({"interface fa0/0", "ipx network 3"}), "%Must give \"ipx routing\" command first"));
}

// A ping builder that takes one host.
class Accepting_Ping : public Router_Executors {
public:
    // The copy commands hand the host and their payload to the ping and then read the console
    // state: "PINGING" means that the host was taken. Any other host leaves the state empty, which
    // stands for a refused one.
    void Do_Ping(Strovan_State& state, std::string& host, std::string& extra) override {
        hosts.push_back(host);
        payloads.push_back(extra);
        state.Current_Device_Record().Console_State = host == "10.0.0.5" ? "PINGING" : "";
    }
    std::vector<std::string> hosts;
    std::vector<std::string> payloads;
};

TEST_F(Configuration_Test, CopiesSetTheirTransferOnlyForAHostThePingTakes) {
    Accepting_Ping ping;
    // The ping builder is a local of this test, so the pointer is taken back at the end, before
    // the object goes away.
    state.set_executors(&ping);
    to_mode(global::Mode_Privileged);
    typed({"copy startup-config running-config"});
    EXPECT_EQ(device().Console_State, "");  // nothing saved, nothing to load
    EXPECT_EQ(typed({"copy startup-config tftp 10.0.0.5 r1.cfg"}), "\r\nNo NVRAM configuration present\r\n");

    EXPECT_TRUE(holds(typed({"copy running-config startup-config"}), "Destination filename [startup-config]?"));
    EXPECT_EQ(device().Startup_Config, config());
    device().Startup_Config = "saved text";
    // The saved text exists by now, so the refused host is the one reason why the transfer flag
    // stays down.
    typed({"copy startup-config tftp 10.9.9.9 r1.cfg"});
    EXPECT_EQ(state.Tftp_Copy_Out, kFalse);
    typed({"copy startup-config tftp 10.0.0.5 r1.cfg"});
    EXPECT_EQ(state.Tftp_Copy_Out, kTrue);
    // An outgoing copy sends the file name and the configuration, parted by "$". An incoming one,
    // below, sends the name alone.
    EXPECT_EQ(ping.payloads.back(), "r1.cfg$saved text");
    typed({"copy tftp startup-config 10.0.0.5 r1.cfg"});
    EXPECT_EQ(state.Tftp_Copy_In, kTrue);
    // Both incoming copies raise Tftp_Copy_In; this flag tells whether the text is meant for the
    // startup or the running configuration.
    EXPECT_EQ(state.Copy_To_Running, kFalse);
    EXPECT_EQ(ping.payloads.back(), "r1.cfg");
    typed({"copy tftp running-config 10.0.0.5 r1.cfg"});
    EXPECT_EQ(state.Copy_To_Running, kTrue);

    // The flag is lowered by hand so that the next command has to raise it itself.
    state.Copy_To_Running = kFalse;
    typed({"copy startup-config running-config"});
    // The load is not carried out on the spot: the text waits in Pending_Action_Text, and the
    // console state says what is to be done with it.
    EXPECT_EQ(device().Console_State, "LOADING-CONFIG");
    EXPECT_EQ(state.Pending_Action_Text, "saved text");
    EXPECT_EQ(state.Copy_To_Running, kTrue);
    state.set_executors(nullptr);
}

TEST_F(Configuration_Test, WriteAndErase) {
    to_mode(global::Mode_Privileged);
    EXPECT_EQ(typed({"write terminal"}), config());
    typed({"write memory"});
    EXPECT_EQ(device().Startup_Config, config());
    // The confirmation is printed together with its result, and no key is awaited.
    EXPECT_EQ(typed({"erase nvram:"}), "\r\nErasing the nvram filesystem will remove all files! Continue? [confirm]"
                                       "\r\n[OK]\r\nErase of nvram: complete\r\n");
    EXPECT_EQ(device().Startup_Config, "");
    // The erase above emptied the startup configuration, so a second one has nothing to remove and
    // says so.
    EXPECT_EQ(typed({"erase startup-config"}), "\r\n%% Non-volatile configuration memory is not present\r\n");
    // A bare "write" saves the configuration again, which gives "write erase" something to erase.
    // Its answer is shorter than that of "erase nvram:".
    typed({"write"});
    EXPECT_EQ(typed({"write erase"}),
              "\r\nErasing the nvram filesystem will remove all files! Continue? [confirm]\r\n[OK]");
    EXPECT_EQ(device().Startup_Config, "");
}

TEST_F(Configuration_Test, ReloadTexts) {
    to_mode(global::Mode_Privileged);
    struct Case {
        std::string minutes;
        std::string shown;  // empty: refused
    };
    // The time shown is one minute less than asked: 90 becomes 89, which is 1 hour and 29 minutes,
    // and 1 becomes 0. Zero, negative numbers, words and a clock form are refused.
    const Case cases[] = {
        {"90", "Reload scheduled in 1 hours and 29 minutes"},
        {"10", "Reload scheduled in 0 hours and 9 minutes"},
        {"60", "Reload scheduled in 0 hours and 59 minutes"},
        {"1", "Reload scheduled in 0 hours and 0 minutes"},
        {"0", ""},
        {"-5", ""},
        {"abc", ""},
        {"1:30", ""},
    };
    for (const Case& c : cases) {
        const std::string shown = typed({"reload in " + c.minutes});
        EXPECT_TRUE(holds(shown, c.shown.empty() ? kCaret : c.shown)) << c.minutes << shown;
    }
    // The words after the minutes become the reason, followed by two spaces.
    EXPECT_TRUE(holds(typed({"reload in 5 new image"}), "Reload reason: new image  \r\n"));
    typed({"reload"});
    EXPECT_EQ(device().Console_State, "RELOAD");
    // The line keeps its mode until the device restarts.
    EXPECT_EQ(device().Cli_Mode, global::Mode_Privileged);
}

TEST_F(Configuration_Test, ConfigurationRegister) {
    struct Case {
        std::string word;
        std::string stored;  // empty: refused
    };
    // A value needs the 0x in front and hex digits after it. No digits at all is still taken,
    // while nine digits, a letter beyond f or a missing prefix are refused.
    const Case cases[] = {{"0x2102", "0x2102"}, {"0x2142", "0x2142"}, {"0x", "0x"},       {"2102", ""},
                          {"0x21g2", ""},       {"0x123456789", ""},  {"0x2", "0x2"}};
    for (const Case& c : cases) {
        // A marker is set before each case, so a refused word shows as a register left unchanged.
        device().Config_Register = "before";
        const std::string shown = typed({"config-register " + c.word});
        EXPECT_EQ(device().Config_Register, c.stored.empty() ? "before" : c.stored) << c.word;
        EXPECT_EQ(holds(shown, kCaret), c.stored.empty()) << c.word;
    }
    // With this value no line is written, even with a capital X, so the comparison ignores case.
    device().Config_Register = "0X2102";
    EXPECT_FALSE(holds(config(), "config-register"));
    device().Config_Register = "0x2142";
    EXPECT_TRUE(holds(config(), "\r\nconfig-register 0x2142\r\nno scheduler allocate\r\n"));
}

TEST_F(Configuration_Test, DebugFlags) {
    to_mode(global::Mode_Privileged);
    struct Case {
        std::string line;
        int16_t Device_Record::*flag;
        std::string subject;
    };
    // Each row holds a pointer to the flag's member, so one loop can type the command, read the
    // answer and check the flag for all of them.
    const Case cases[] = {
        {"debug ip rip", &Device_Record::Debug_Rip, "RIP protocol debugging is "},
        {"debug ip igrp events", &Device_Record::Debug_Igrp_Events, "IGRP event debugging is "},
        {"debug ip igrp transactions", &Device_Record::Debug_Igrp_Transactions, "IGRP protocol debugging is "},
        {"debug dialer events", &Device_Record::Debug_Dialer_Events, "Dialer event debugging is "},
        {"debug dialer packets", &Device_Record::Debug_Dialer_Packets, "Dialer packet debugging is "},
        {"debug isdn q931", &Device_Record::Debug_Isdn_Q931, "ISDN q931 protocol debugging is "},
        {"debug ppp negotiation", &Device_Record::Debug_Ppp_Negotiation, "PPP protocol negotiation debugging is "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed({c.line}), "\r\n" + c.subject + "on");
        EXPECT_EQ(device().*c.flag, kTrue) << c.line;
        EXPECT_EQ(typed({"no " + c.line}), "\r\n" + c.subject + "off");
        EXPECT_EQ(device().*c.flag, kFalse) << c.line;
        // The flag is left on again, so that "no debug all" after the loop has something to turn
        // off.
        typed({c.line});
    }
    EXPECT_EQ(typed({"debug all"}), "");
    EXPECT_EQ(device().Debug_Isdn_Q931, kTrue);
    EXPECT_EQ(typed({"no debug all"}), "\r\nAll possible debugging has been turned off");
    for (const Case& c : cases) EXPECT_EQ(device().*c.flag, kFalse) << c.line;
    typed({"debug dialer events"});
    EXPECT_EQ(typed({"undebug all"}), "\r\nAll possible debugging has been turned off");
    EXPECT_EQ(device().Debug_Dialer_Events, kFalse);
}

TEST_F(Configuration_Test, ClearCommands) {
    to_mode(global::Mode_Privileged);
    typed({"clear arp-cache"});
    EXPECT_EQ(device().Console_State, "CLEARARP");
    device().Console_State.clear();
    device().Routing_Table_Count = 4;
    device().Candidate_Route_Count = 5;
    // The star clears the routing table and the candidates alike.
    typed({"clear ip route *"});
    EXPECT_EQ(device().Routing_Table_Count, 0);
    EXPECT_EQ(device().Candidate_Route_Count, 0);

    Interface_Record& serial = port(2);
    // Two learned maps stand before the static one. Clearing removes them and moves the static map
    // from place 3 to place 1, where the check finds it.
    serial.Frame_Map_Count = 3;
    serial.Frame_Relay_Maps[1] = {kFalse, "101", "cisco", "10.0.0.1", "dynamic"};
    serial.Frame_Relay_Maps[2] = {kFalse, "102", "cisco", "10.0.0.2", "dynamic"};
    serial.Frame_Relay_Maps[3] = {kTrue, "103", "cisco", "10.0.0.3", "static"};
    typed({"clear frame-relay inarp"});
    ASSERT_EQ(serial.Frame_Map_Count, 1);
    EXPECT_EQ(serial.Frame_Relay_Maps[1].Map_Dlci, "103");
    EXPECT_EQ(typed({"clear counters"}), "");
}

// Counts the About windows asked for.
class About_Counter : public Shell_Links {
public:
    void Show_About_Window() override { ++shown; }
    int shown = 0;
};

TEST_F(Configuration_Test, TheAboutWindowAnswersOnlyTheLocalKeyboard) {
    About_Counter shell;
    state.set_shell(&shell);
    // This host name also opens the About window, as long as the line comes from the local
    // keyboard.
    typed({"hostname copyright"});
    EXPECT_EQ(shell.shown, 1);
    // A slot other than 0 stands for a telnet session. The name is still set there, but no window
    // opens.
    state.Current_Telnet_Slot = 3;
    typed({"hostname copyright"});
    EXPECT_EQ(shell.shown, 1);
    EXPECT_EQ(device().Hostname, "copyright");
    state.Current_Telnet_Slot = 0;
    // The counter is a local object, so the state lets go of it before the test ends.
    state.set_shell(nullptr);
}

TEST_F(Configuration_Test, EnableSecretIsKeptOneWayWhateverTheSource) {
    typed({"enable secret s3cret"});
    // The expected text is worked out by the same function, so equal secrets must give equal
    // texts.
    const std::string kept = enable_secret::Kept_Text("s3cret");
    EXPECT_EQ(device().Enable_Secret, kept);
    // An older display's fixed text, and texts of other kinds, say nothing
    // of the secret.
    typed({"enable secret 5 $kqw$2314prt$mvc93xz", "enable secret 5 $1$.i/", "enable secret 5 $1$.i/91.0u06/a"});
    EXPECT_EQ(device().Enable_Secret, kept);
    const std::string shown = config();
    EXPECT_TRUE(holds(shown, "enable secret 5 " + kept + "\r\n"));
    EXPECT_FALSE(holds(shown, "s3cret"));
    // The line shown, typed back, gives the same secret.
    typed({"enable secret other", "enable secret 5 " + kept});
    EXPECT_EQ(device().Enable_Secret, kept);
    EXPECT_EQ(config(), shown);
}

}  // namespace
}  // namespace commands_test
