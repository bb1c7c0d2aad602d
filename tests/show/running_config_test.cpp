/*
 * Checks the configuration text that global::Build_Running_Config writes from a device record, by
 * comparing it with literal lines. A test fills in fields of the record that the fixture holds,
 * builds the text through built(), and then compares the whole of it, a slice cut out by
 * global_lines() or between(), or a fragment that has to be present or absent. Lines end in CRLF
 * and the separator lines of "!" count as part of the expected output, so order and spacing are
 * tested as well as content. One test goes through global::Show_Command instead, to tie the
 * builder to the console command. Changes to the record last until the end of a test, so later
 * checks in the same test build on earlier ones.
 */
#include "simulator/show/running_config.h"

#include <gtest/gtest.h>

#include "simulator/console/enable_secret.h"
#include "simulator/show/show_command.h"
#include "tests/commands/command_fixture.h"

namespace show_test {
namespace {

using commands_test::Command_Test;

// Expected text for the record as SetUp leaves it. It starts with an empty line, and the runs of
// "!" differ in length from place to place, so a separator added or dropped in the builder makes
// the comparison fail.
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
    // The record is taken by value, so setting Console_State here leaves the fixture's device as
    // it was, and a test can build both forms in turn from the same record.
    device.Console_State = save_form ? "SAVING" : "";
    return global::Build_Running_Config(device);
}

// The text between "hostname" and the first interface block.
std::string global_lines(const std::string& text) {
    // The slice starts after the CRLF that ends the hostname line; the 2 skips that CRLF. The text
    // has to contain a hostname line and an interface block, as neither search result is checked.
    const std::size_t start = text.find("\r\n", text.find("hostname ")) + 2;
    // The marker begins with the CRLF that closes the last global line, and adding 2 keeps that
    // CRLF in the slice. With start at 100 and the marker found at 150, the length is 52.
    return text.substr(start, text.find("\r\ninterface ") + 2 - start);
}

// Gives each test a newly made 2600. The tests rely on its slots: Interfaces[1] is FastEthernet0/0
// and Interfaces[2] is Serial0/0, so logical interfaces are placed from slot 3 on.
class Running_Config_Test : public Command_Test {
protected:
    void SetUp() override { make_2600(); }
};

// The display and save forms have to be identical for an unconfigured router. An empty hostname
// still gets its line, which then ends in the space after the keyword.
TEST_F(Running_Config_Test, FreshRouterGivesTheHeaderAndTheFixedGlobalLines) {
    EXPECT_EQ(built(device(), false), kFreshRouter);
    EXPECT_EQ(built(device(), true), kFreshRouter);
    device().Hostname = "";
    EXPECT_NE(built(device(), false).find("\r\nhostname \r\n"), std::string::npos);
}

// The secret line carries the text made by Kept_Text, the same in both forms, and stands directly
// before the enable password line.
TEST_F(Running_Config_Test, EnableSecretShowsItsKeptTextInBothForms) {
    device().Enable_Password = "pass";
    for (const std::string secret : {"Cisco", "other"}) {
        SCOPED_TRACE(secret);
        device().Enable_Secret = enable_secret::Kept_Text(secret);
        const std::string line = "enable secret 5 " + device().Enable_Secret + "\r\n";
        const std::string display = built(device(), false);
        EXPECT_EQ(display, built(device(), true));
        EXPECT_NE(display.find(line + "enable password pass\r\n!\r\n"), std::string::npos) << display;
        // The typed word itself must not appear in the output. This works as a check because
        // neither sample word occurs elsewhere in the configuration.
        EXPECT_EQ(display.find(secret), std::string::npos);
    }
    // An empty Enable_Secret means no line at all, even though the enable password is still set.
    device().Enable_Secret.clear();
    EXPECT_EQ(built(device(), false).find("enable secret"), std::string::npos);
    EXPECT_EQ(built(device(), true).find("enable secret"), std::string::npos);
}

// Fills the global section and compares it whole, which fixes the order: users, subnet-zero,
// hosts, controller, IPX. The tables are filled from index 1, with the count equal to the last
// used index.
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
    // At this point T1_Settings and the IPX node are unset, so the controller line has no lines
    // under it and "ipx routing " keeps its trailing space.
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

    // The stored values differ on purpose from the expected ones. Once the settings are filled in,
    // the builder writes fixed framing, linecode and timeslot lines, so "1-23" here still gives
    // "1-24".
    d.T1_Settings = {"anything", "x", "1-23"};
    d.Ipx_Routing_Node = "0000.0c11.2222";
    EXPECT_NE(built(d, false).find("controller T1 0/0\r\n framing esf\r\n linecode b8zs\r\n"
                                   " pri-group timeslots 1-24\r\n!\r\n!\r\n!\r\n!\r\n!\r\n"
                                   "ipx routing 0000.0c11.2222\r\n!\r\n"),
              std::string::npos);
}

TEST_F(Running_Config_Test, HostLineKeepsTheWholeNameBeforeItsAddress) {
    // The lengths lie on both sides of 24 and 25, so a name that was cut or padded to a fixed
    // width would show up. Exactly one space has to separate name and address at each length.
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

    // For both switch types the routing, spanning-tree and gateway lines have to follow
    // subnet-zero directly, in this order and with nothing between them.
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

// Sets each count one higher than the number of entries filled in: 6 for 5 users and 16 for 15
// hosts. The builder has to stop at the last existing entry and go on with the rest of the text.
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
    // The "!" straight after the last real entry shows that the surplus count added no line, not
    // even an empty one.
    EXPECT_NE(text.find("username u5 password p\r\n!\r\n"), std::string::npos);
    EXPECT_NE(text.find("ip host h15 1.1.1.1\r\n!\r\n"), std::string::npos);
    const std::vector<std::string> log = log_lines();
    // A single build is made in this test, and it leaves two log entries, matching the two counts
    // that are too high.
    ASSERT_EQ(log.size(), 2u);
    for (const std::string& line : log) EXPECT_NE(line.find("build running config()"), std::string::npos);
}

TEST_F(Running_Config_Test, ShowRunningConfigBuildsTheDisplayForm) {
    device().Enable_Secret = enable_secret::Kept_Text("Cisco");
    struct Case {
        int16_t mode;
        std::string keyword;
        std::string output;
    };
    // The expected texts are built here, before the loop changes Cli_Mode. The built text starts
    // with a CRLF of its own, so an empty line follows the "Building configuration..." heading.
    // The same keyword gives output in modes 3 and 4 but nothing in mode 2.
    const Case cases[] = {
        {3, "running-config", "\r\nBuilding configuration...\r\n" + built(device(), false)},
        {4, "running-config", "\r\nBuilding configuration...\r\n" + built(device(), false)},
        {2, "running-config", ""},
        {3, "whoami", ""},  // a word no row answers
        {3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        device().Cli_Mode = c.mode;
        // Both output fields start with values that would fail the checks. An empty result thus
        // proves that old text was cleared, and Output_Ready has to be set even when the command
        // prints nothing.
        device().Output_Text = "old";
        device().Output_Ready = kFalse;
        // The context has to be prepared before each call, since Show_Command reads the words of
        // the command from it. The empty keyword is passed as a second, empty word.
        context_for("show " + c.keyword, {"show", c.keyword});
        global::Show_Command(state, context());
        EXPECT_EQ(device().Output_Text, c.output);
        EXPECT_EQ(device().Output_Ready, kTrue);
    }
}

// The text between two lines of a built configuration, both included.
std::string between(const std::string& text, const std::string& first, const std::string& last) {
    const std::size_t start = text.find(first);
    // A missing marker is returned as readable text, such as "(no ip classless)", so the failed
    // comparison names the marker that was not found instead of throwing from substr.
    if (start == std::string::npos) return "(no " + first + ")";
    // The search begins at the first marker, so an earlier copy of the last marker is ignored.
    // That lets a common line such as "!" serve as the end of a block.
    const std::size_t end = text.find(last, start);
    if (end == std::string::npos) return "(no " + last + ")";
    // With start at 10, end at 50 and a last marker of 12 characters, the length is 52, which
    // takes in the closing marker.
    return text.substr(start, end + last.size() - start);
}

// Covers a serial port with maps and two subinterfaces. Values stored in capitals, such as
// "FRAME-RELAY", "IETF" and "IN", are expected in lower case in the output.
TEST_F(Running_Config_Test, FrameRelayBlocksAndTheirSubinterfaces) {
    Device_Record& d = device();
    Interface_Record& serial = d.Interfaces[2];
    serial.Encapsulation = "FRAME-RELAY";
    serial.Layer2_Type = "IETF";
    serial.Lmi_Type = "ansi";
    serial.Has_Subinterfaces = kTrue;
    serial.Frame_Map_Count = 3;
    // The three maps cover the cases. The first is static with the leading flag set and ends in
    // "broadcast", the second is dynamic and must leave no line, and the third is static with the
    // flag clear and ends after its number, 104.
    serial.Frame_Relay_Maps[1] = {kTrue, "102", "cisco", "10.0.0.2", "static"};
    serial.Frame_Relay_Maps[2] = {kFalse, "103", "cisco", "10.0.0.3", "dynamic"};
    serial.Frame_Relay_Maps[3] = {kFalse, "104", "cisco", "10.0.0.4", "static"};
    serial.No_Inverse_Arp = kTrue;
    d.Logical_Interface_Count = 2;
    Interface_Record& point = d.Interfaces[3];
    point.Interface_Name = "Serial0/0.1";
    point.Media = "SUBINT";
    // The parent is given by its slot number, here 2 for Serial0/0. The blocks of the
    // subinterfaces follow the block of that port.
    point.Parent_Interface = 2;
    point.Subinterface_Number = "1";
    point.Point_To_Point = kTrue;
    point.Encapsulation = "FRAME-RELAY";
    point.Ip_Address = "10.1.0.1";
    point.Subnet_Mask = "255.255.255.252";
    point.Dlci_Count = 1;
    point.Dlcis[1] = "201";
    point.Dlci_Encapsulation[1] = "IETF";
    point.Access_Group[1] = "10";
    point.Access_Group_Direction[1] = "IN";
    point.Access_Group[2] = "20";
    point.Access_Group_Direction[2] = "OUT";
    // Point_To_Point stays unset here, which makes the heading end in "multipoint". With no
    // address, map or access group stored, the block is only its heading, without even a "no ip
    // address" line.
    Interface_Record& multi = d.Interfaces[4];
    multi.Interface_Name = "Serial0/0.2";
    multi.Media = "SUBINT";
    multi.Parent_Interface = 2;
    multi.Subinterface_Number = "2";
    multi.Encapsulation = "FRAME-RELAY";
    // Cdp_Enabled is set on both subinterfaces, and the expected blocks hold no CDP line.
    point.Cdp_Enabled = kTrue;
    multi.Cdp_Enabled = kTrue;
    EXPECT_EQ(between(built(d, false), "interface Serial0/0\r\n", "ip classless"),
              "interface Serial0/0\r\n"
              " no ip address\r\n"
              " encapsulation frame-relay ietf\r\n"
              " frame-relay lmi-type ansi\r\n"
              " frame-relay map ip 10.0.0.2 102 broadcast\r\n"
              " frame-relay map ip 10.0.0.4 104\r\n"
              " no frame-relay inverse-arp\r\n"
              " shutdown\r\n"
              "!\r\n"
              "interface Serial0/0.1 point-to-point\r\n"
              " ip address 10.1.0.1 255.255.255.252\r\n"
              " frame-relay interface-dlci 201 ietf\r\n"
              " ip access-group 10 in\r\n"
              " ip access-group 20 out\r\n"
              "!\r\n"
              "interface Serial0/0.2 multipoint\r\n"
              "!\r\n"
              "!\r\n"
              "ip classless");
}

TEST_F(Running_Config_Test, BriDialerAndPriBlocks) {
    Device_Record& d = device();
    d.Interface_Count = 0;
    // The 2600's ports are replaced by an empty table and a zero count, so the three ports added
    // next take slots 1 to 3 and the dialer interfaces can use 4 and 5.
    d.Interfaces = DynTable<Interface_Record>(24);
    for (const char* name : {"Bri0", "Bri0:1", "Bri0:2"}) add_port(name, "BRI", "0", "", "HDLC", "HDLC");
    Interface_Record& bri = d.Interfaces[1];
    bri.Encapsulation = "PPP";
    bri.Ppp_Authentication = "CHAP";
    // The fields appear in the output as group 1, the dial string, pool 1, an empty remote name
    // that gives no line, the switch type and the two SPIDs. On a BRI port the pool is written as
    // "dialer pool-member 1", while on Dialer1 the same field becomes "dialer pool 1".
    bri.Dialer = {1, "5551234", "1", "", "basic-ni", "0835866201", "0835866401"};
    bri.Idle_Timeout = "60";
    bri.Fast_Idle = "10";
    bri.Dialer_Map_Count = 2;
    // The first map has its flag and a name, so "broadcast" and "name R2" come before the number.
    // The second has neither, and its number follows the address directly.
    bri.Dialer_Maps[1] = {kTrue, "10.0.0.2", "R2", "", "5552000"};
    bri.Dialer_Maps[2] = {kFalse, "10.0.0.3", "", "", "5553000"};
    d.Logical_Interface_Count = 2;
    for (int slot : {4, 5}) {
        Interface_Record& dialer = d.Interfaces[slot];
        // The two spellings show that the interface name is written as stored, without a change of
        // case.
        dialer.Interface_Name = slot == 4 ? "Dialer1" : "DIALER2";
        dialer.Media = "DIALER";
        dialer.Encapsulation = "PPP";
        dialer.Cdp_Enabled = kTrue;  // as a dialer interface is made
    }
    d.Interfaces[4].Dialer = {2, "5554000", "1", "R4", "", "", ""};
    d.Interfaces[4].Ppp_Authentication = "PAP";
    d.Interfaces[4].Shutdown = kTrue;
    d.Interfaces[5].Ip_Address = "10.5.0.1";
    d.Interfaces[5].Subnet_Mask = "255.255.255.0";
    const std::string text = built(d, false);
    // The whole run of blocks is compared because the separators are uneven: a "!" follows Bri0
    // and the last dialer, but none stands between Dialer1 and DIALER2. Dialer1 is shut down and
    // DIALER2 is not, and each state gets its own line.
    EXPECT_EQ(between(text, "interface Bri0\r\n", "ip classless"),
              "interface Bri0\r\n"
              " no ip address\r\n"
              " no ip directed-broadcast\r\n"
              " dialer string 5551234\r\n"
              " dialer-group 1\r\n"
              " isdn switch-type basic-ni\r\n"
              " isdn spid1 0835866201\r\n"
              " isdn spid2 0835866401\r\n"
              " dialer idle-timeout 60\r\n"
              " dialer fast-idle 10\r\n"
              " dialer pool-member 1\r\n"
              " dialer map ip 10.0.0.2 broadcast name R2 5552000\r\n"
              " dialer map ip 10.0.0.3 5553000\r\n"
              " encapsulation ppp\r\n"
              " ppp authentication chap\r\n"
              " shutdown\r\n"
              "!\r\n"
              "interface Dialer1\r\n"
              " no ip address\r\n"
              " encapsulation ppp\r\n"
              " dialer pool 1\r\n"
              " dialer remote-name R4\r\n"
              " dialer string 5554000\r\n"
              " dialer-group 2\r\n"
              " ppp authentication pap\r\n"
              " shutdown\r\n"
              "interface DIALER2\r\n"
              " ip address 10.5.0.1 255.255.255.0\r\n"
              " encapsulation ppp\r\n"
              " no shutdown\r\n"
              "!\r\n"
              "ip classless");
    // The channel entries Bri0:1 and Bri0:2 sit in the interface table but get no block of their
    // own.
    EXPECT_EQ(text.find("Bri0:1"), std::string::npos);

    // A PRI group takes the BRI's dialer lines and Bri0's PPP lines, and
    // brings the 24 channel blocks.
    d.Pri_Group = kTrue;
    const std::string pri = built(d, false);
    EXPECT_EQ(between(pri, "interface Bri0\r\n", "!\r\n"),
              "interface Bri0\r\n no ip address\r\n no ip directed-broadcast\r\n shutdown\r\n!\r\n");
    EXPECT_NE(pri.find("!\r\ninterface Serial0/0:0\r\n no ip address\r\n no ip directed-broadcast\r\n!\r\n"),
              std::string::npos);
    // The channels run from 0 to 23, which makes 24, and the last one has to stand directly before
    // the first dialer interface.
    EXPECT_NE(pri.find("interface Serial0/0:23\r\n no ip address\r\n no ip directed-broadcast\r\n!\r\n"
                       "interface Dialer1\r\n"),
              std::string::npos);
}

TEST_F(Running_Config_Test, ServicesListsAndLines) {
    Device_Record& d = device();
    d.Nat.Source_Kind = "STATIC";
    d.Nat.Static_Local = "10.1.1.2";
    d.Nat.Static_Global = "200.1.1.2";
    d.Nat.Second_Kind = "STATIC";
    d.Nat.Second_Static_Local = "10.1.1.3";
    d.Nat.Second_Static_Global = "200.1.1.3";
    d.Ip_Http_Server = kTrue;
    d.Static_Route_Count = 2;
    // A final value of "1" is left out of the route line, while the "200" of the second route is
    // written at its end.
    d.Static_Routes[1] = {"0.0.0.0", "0.0.0.0", "10.0.0.2", "1"};
    d.Static_Routes[2] = {"10.9.0.0", "255.255.0.0", "Serial0/0", "200"};
    d.Access_List_Count = 3;
    // The extended list is put in slot 1 ahead of the standard one in slot 2, yet the standard
    // list is expected first. The output is thus ordered by type before slot.
    d.Access_Lists[1].List_Type = "EXTENDED";
    d.Access_Lists[1].Name = "web";
    d.Access_Lists[1].Entry_Count = 1;
    d.Access_Lists[1].Entry_Text[1] = "permit tcp any any eq www";
    d.Access_Lists[2].List_Type = "STANDARD";
    d.Access_Lists[2].Entry_Count = 2;
    // Entries of an unnamed list already begin with their list number, so the line is "access-list
    // " plus the stored text. The named list instead gets a heading, with its entries indented by
    // one space.
    d.Access_Lists[2].Entry_Text[1] = "10 permit 10.0.0.0 0.255.255.255";
    d.Access_Lists[2].Entry_Text[2] = "10 deny any";
    d.Access_Lists[3].List_Type = "EXTENDED";
    d.Access_Lists[3].Entry_Count = 1;
    d.Access_Lists[3].Entry_Text[1] = "101 permit ip any any";
    // The timer is stored before the holdtime but written after it: 30 becomes "cdp timer 30" and
    // 120 "cdp holdtime 120". The two cleared flags give the two "no cdp" lines.
    d.Cdp_Settings = {kFalse, 30, 120, kFalse};
    d.Dialer_List_Count = 1;
    d.Dialer_Lists[1] = {1, "ip", "permit", ""};
    d.Isdn_Switch_Type = "basic-ni";
    d.Banner_Motd = "Keep out";
    d.Aux_Login = kTrue;
    d.Aux_Password = "auxpw";
    EXPECT_EQ(between(built(d, false), "ip nat inside", "line con 0\r\n"),
              "ip nat inside source static 10.1.1.2 200.1.1.2\r\n"
              "ip nat inside source static 10.1.1.3 200.1.1.3\r\n"
              "ip classless\r\n"
              "ip http server\r\n"
              "ip route 0.0.0.0 0.0.0.0 10.0.0.2\r\n"
              "ip route 10.9.0.0 255.255.0.0 Serial0/0 200\r\n"
              "access-list 10 permit 10.0.0.0 0.255.255.255\r\n"
              "access-list 10 deny any\r\n"
              "ip access-list extended web\r\n"
              " permit tcp any any eq www\r\n"
              "access-list 101 permit ip any any\r\n"
              "!\r\n"
              "no cdp advertise-v2\r\n"
              "cdp holdtime 120\r\n"
              "cdp timer 30\r\n"
              "no cdp run\r\n"
              "dialer-list 1 protocol ip permit\r\n"
              "!\r\n"
              "isdn switch-type basic-ni\r\n"
              "banner motd ^C\r\n"
              "Keep out^C\r\n"
              "line con 0\r\n");
    EXPECT_NE(built(d, false).find("line aux 0\r\n login\r\n password auxpw\r\nline vty 0 4\r\n"), std::string::npos);

    struct Nat_Case {
        std::string kind, pool_name;
        int16_t overload;
        std::string lines;
    };
    // Pool names that could be mistaken for something else are included: "inside" is also a
    // keyword and "10" is a number, and both are written as names. A pool called "0" counts as
    // none and gives no lines.
    const Nat_Case nat_cases[] = {
        {"LIST", "inside", kFalse,
         "ip nat pool inside 200.1.1.1 200.1.1.9 netmask 255.255.255.0\r\nip nat inside source list 1 pool inside\r\n"},
        {"LIST", "10", kFalse,
         "ip nat pool 10 200.1.1.1 200.1.1.9 netmask 255.255.255.0\r\nip nat inside source list 1 pool 10\r\n"},
        {"LIST", "0", kFalse, ""},
        {"INTERFACE", "", kFalse, "ip nat inside source list 1 interface Serial0/0 \r\n"},
        {"INTERFACE", "", kTrue, "ip nat inside source list 1 interface Serial0/0 overload\r\n"},
        {"", "", kFalse, ""},
    };
    for (const Nat_Case& c : nat_cases) {
        // The record is reset for each case, as the static translations set earlier, or the values
        // of the case before, would otherwise reach the output.
        d.Nat = Nat_Record{};
        d.Nat.Source_Kind = c.kind;
        d.Nat.Pool = {c.pool_name, "200.1.1.1", "200.1.1.9", "255.255.255.0"};
        d.Nat.Source_List = 1;
        // The interface is a slot number, so 2 is written as Serial0/0. Without overload the line
        // keeps a space after the interface name.
        d.Nat.Overload_Interface = 2;
        d.Nat.Overload = c.overload;
        const std::string text = built(d, true);
        // The NAT lines begin after the pair of "!" lines that closes the interface section, and 6
        // is the length of that pair. When no NAT is configured, "ip classless" follows at once
        // and the slice is empty.
        const std::size_t start = text.find("!\r\n!\r\n", text.find("interface Serial0/0")) + 6;
        EXPECT_EQ(text.substr(start, text.find("ip classless") - start), c.lines) << c.kind << c.pool_name;
    }
    EXPECT_EQ(log_lines().size(), 0u);  // a named pool is no failure
}

TEST_F(Running_Config_Test, SwitchPortsVlanInterfacesAndStations) {
    Device_Record& d = device();
    d.Device_Type = "Switch2900";
    d.Model = "2950";
    Interface_Record& port = d.Interfaces[1];
    port.Switchport_Mode = "access";
    port.Vlan = "10";
    port.Speed = "100";
    port.Duplex = "full";
    d.Interfaces[2].Shutdown = kFalse;
    d.Logical_Interface_Count = 2;
    // The names "Vlan 1" and "Vlan0010" are written as stored. Neither slot has Shutdown set here;
    // the block without an address is expected to read "shutdown" and the one with an address "no
    // shutdown".
    d.Interfaces[3].Interface_Name = "Vlan 1";
    d.Interfaces[4].Interface_Name = "Vlan0010";
    d.Interfaces[4].Ip_Address = "10.1.1.2";
    d.Interfaces[4].Subnet_Mask = "255.255.255.0";
    d.Switch_Settings.Vlan_Count = 2;
    d.Switch_Settings.Vlan_Table[1] = {10, "Sales"};
    // A VLAN with an empty name gets only its number, without the word "name".
    d.Switch_Settings.Vlan_Table[2] = {20, ""};
    d.Static_Route_Count = 1;
    d.Static_Routes[1] = {"0.0.0.0", "0.0.0.0", "10.1.1.1", "1"};
    const std::string display = built(d, false);
    EXPECT_EQ(between(display, "interface FastEthernet0/0", "!\r\n"),
              "interface FastEthernet0/0\r\n switchport mode access\r\n switchport access vlan 10\r\n"
              " speed 100\r\n duplex full\r\n shutdown\r\n!\r\n");
    EXPECT_EQ(between(display, "interface Vlan 1", "vlan 20\r\n"),
              "interface Vlan 1\r\n no ip address\r\n no ip route-cache\r\n shutdown\r\n"
              "interface Vlan0010\r\n ip address 10.1.1.2 255.255.255.0\r\n no ip route-cache\r\n no shutdown\r\n"
              "\r\nvlan 10 name Sales\r\n\r\nvlan 20\r\n");
    EXPECT_NE(built(d, true).find(" no ip route-cache\r\n no shutdown\r\n"), std::string::npos);
    // A route is stored, but a switch must not write it. The space at the end of the searched text
    // matters, because " no ip route-cache" in the VLAN blocks would match without it.
    EXPECT_EQ(display.find("ip route "), std::string::npos);
    // A switch of this type has its vty lines numbered 0 to 15, where the router text has 0 to 4.
    EXPECT_NE(display.find("line vty 0 15\r\n"), std::string::npos);

    d.Device_Type = "pc";
    const std::string station = built(d, false);
    // The expected ending is 11 characters long: two CRLF pairs, "end" and "exit". No CRLF follows
    // "exit", so the text of a station stops right there.
    EXPECT_EQ(station.substr(station.size() - 11), "\r\nend\r\nexit");
}

}  // namespace
}  // namespace show_test
