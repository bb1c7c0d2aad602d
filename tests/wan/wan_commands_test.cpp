// The WAN commands on the working copy: what each stores, its limits and
// messages, and the mends of the dialer commands.

#include "simulator/commands/wan_commands.h"
#include "simulator/show/wan_displays.h"
#include "tests/commands/command_fixture.h"

namespace wan_test {
namespace {

const std::string kInvalid = "% Invalid input detected at '^' marker.";

class Wan_Commands : public commands_test::Command_Test {
protected:
    // A 2600 with a BRI, in the mode of the interface at slot.
    void in_interface(int16_t slot, int16_t mode) {
        make_2600();
        add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
        device().Current_Interface = slot;
        device().Cli_Mode = mode;
    }
    // The port is looked up again on each call, so a test that changes Current_Interface gets the
    // new port from the next call on.
    Interface_Record& current() { return device().Interfaces[device().Current_Interface]; }
    // The line is really run, so a line that is accepted leaves its settings behind. The expanded
    // list holds the keywords; a leading "no" appears in the typed line and not in that list.
    bool invalid(const std::string& line, const std::vector<std::string>& expanded) {
        return run(line, expanded).find(kInvalid) != std::string::npos;
    }
};

// Accepted values run from 16 to 1007, and both ends and their outer neighbours 15 and 1008 are
// tried. The typed order 16, 1007, 16, 102 gives a count of 3, since a DLCI already held is not
// added twice.
TEST_F(Wan_Commands, InterfaceDlcisKeepTheirRangeCountAndIetfMarks) {
    in_interface(2, global::Mode_Serial);
    EXPECT_TRUE(invalid("frame-relay interface-dlci 15", {"frame-relay", "interface-dlci"}));
    EXPECT_TRUE(invalid("frame-relay interface-dlci 1008", {"frame-relay", "interface-dlci"}));
    EXPECT_EQ(run("frame-relay interface-dlci 16", {"frame-relay", "interface-dlci"}), "");
    run("frame-relay interface-dlci 1007 ietf", {"frame-relay", "interface-dlci"});
    run("frame-relay interface-dlci 16", {"frame-relay", "interface-dlci"});
    run("frame-relay interface-dlci 102", {"frame-relay", "interface-dlci"});
    EXPECT_EQ(current().Dlci_Count, 3);
    // The IETF mark is the DLCI's own: the interface keeps its encapsulation.
    EXPECT_EQ(current().Layer2_Type, "HDLC");
    // Removing the first entry moves the later ones down: 1007 goes from slot 2 to slot 1 and
    // takes its IETF mark along, 102 goes to slot 2, and slot 3 is emptied. The parallel arrays
    // must shift together or a mark would land on the wrong DLCI.
    run("no frame-relay interface-dlci 16", {"frame-relay", "interface-dlci"});
    EXPECT_EQ(current().Dlcis[1], "1007");
    EXPECT_EQ(current().Dlci_Encapsulation[1], "IETF");
    EXPECT_EQ(current().Dlcis[2], "102");
    EXPECT_EQ(current().Dlcis[3], "");
    // Ten new DLCIs are offered while two are held. Seven of them fit, which brings the count to
    // its limit of 9.
    for (int d = 200; d < 210; ++d) run("frame-relay interface-dlci " + std::to_string(d), {"frame-relay", "interface-dlci"});
    EXPECT_EQ(current().Dlci_Count, 9);

    // A point-to-point sub-interface keeps one DLCI, the last given.
    current().Is_Subinterface = kTrue;
    current().Point_To_Point = kTrue;
    // Nine DLCIs are held at this point; the point-to-point rule replaces them with 300 in slot 1,
    // so the full table does not block the new one.
    run("frame-relay interface-dlci 300", {"frame-relay", "interface-dlci"});
    EXPECT_EQ(current().Dlci_Count, 1);
    EXPECT_EQ(current().Dlcis[1], "300");
}

TEST_F(Wan_Commands, FrameRelayMapsAddUpdateAndRemoveByAddressAndDlci) {
    in_interface(2, global::Mode_Serial);
    const std::vector<std::string> map = {"frame-relay", "map", "ip"};
    run("frame-relay map ip 10.1.1.2 102 broadcast ietf", map);
    Frame_Map_Record& first = current().Frame_Relay_Maps[1];
    EXPECT_EQ(first, (Frame_Map_Record{kTrue, "102", "ietf", "10.1.1.2", "static"}));
    // The same address and DLCI update the map in place: the encapsulation turns from ietf to
    // cisco and the count stays 1. The first field stays kTrue although this line leaves out
    // "broadcast".
    run("frame-relay map ip 10.1.1.2 102 cisco", map);
    EXPECT_EQ(current().Frame_Map_Count, 1);
    EXPECT_EQ(current().Frame_Relay_Maps[1], (Frame_Map_Record{kTrue, "102", "cisco", "10.1.1.2", "static"}));
    EXPECT_EQ(run("frame-relay map ip 10.1.1.3 1028", map), "");
    run("frame-relay map ip 10.1.1.3 15", map);
    run("frame-relay map ip 10.1.1.300 200", map);
    EXPECT_EQ(current().Frame_Map_Count, 1);
    run("frame-relay map ip 10.1.1.3 1027", map);
    for (int k = 0; k < 10; ++k) run("frame-relay map ip 10.1.2." + std::to_string(k) + " 200", map);
    EXPECT_EQ(current().Frame_Map_Count, 10);
    // DLCI 102 is in use but the address is not, and a match on the DLCI alone must not remove a
    // map.
    run("no frame-relay map ip 10.9.9.9 102", map);
    EXPECT_EQ(current().Frame_Map_Count, 10);
    run("no frame-relay map ip 10.1.1.2 102", map);
    EXPECT_EQ(current().Frame_Map_Count, 9);
    EXPECT_EQ(current().Frame_Relay_Maps[1].Map_Address, "10.1.1.3");
    EXPECT_EQ(current().Frame_Relay_Maps[10], Frame_Map_Record{});

    run("no frame-relay lmi-type ansi", {"frame-relay", "lmi-type", "ansi"});
    EXPECT_EQ(current().Lmi_Type, "ansi");
    // The field holds the negative, so "no" sets it to kTrue and the plain line clears it.
    run("no frame-relay inverse-arp", {"frame-relay", "inverse-arp"});
    EXPECT_EQ(current().No_Inverse_Arp, kTrue);
    run("frame-relay inverse-arp", {"frame-relay", "inverse-arp"});
    EXPECT_EQ(current().No_Inverse_Arp, kFalse);
}

TEST_F(Wan_Commands, IsdnSwitchTypesAndSpidsGoToTheirFields) {
    make_2600();
    add_port("Bri0", "BRI", "0", "", "HDLC", "HDLC");
    device().Cli_Mode = global::Mode_Global_Config;
    // The bare word with no keyword after it is refused as invalid input.
    EXPECT_TRUE(invalid("isdn", {"isdn"}));
    run("isdn switch-type basic-ni", {"isdn", "switch-type", "basic-ni"});
    EXPECT_EQ(device().Isdn_Switch_Type, "basic-ni");
    run("no isdn switch-type basic-ni", {"isdn", "switch-type", "basic-ni"});
    EXPECT_EQ(device().Isdn_Switch_Type, "");

    device().Cli_Mode = global::Mode_Bri;
    device().Current_Interface = 3;
    // Typed on the BRI, the switch type goes to the port and also to the device, which was empty
    // since the negated line above.
    run("isdn switch-type basic-5ess", {"isdn", "switch-type", "basic-5ess"});
    EXPECT_EQ(current().Dialer.Isdn_Switch_Type, "basic-5ess");
    EXPECT_EQ(device().Isdn_Switch_Type, "basic-5ess");
    run("isdn spid1 0155510000101", {"isdn", "spid1"});
    run("isdn spid2 0155510000201", {"isdn", "spid2"});
    // Clearing the second SPID must leave the first one alone.
    run("no isdn spid2 0155510000201", {"isdn", "spid2"});
    EXPECT_EQ(current().Dialer.Spid1, "0155510000101");
    EXPECT_EQ(current().Dialer.Spid2, "");
    // Other modes store nothing.
    device().Cli_Mode = global::Mode_Serial;
    // Current_Interface still points at the BRI in slot 3, so if the mode were not checked the 999
    // would overwrite that port's Spid1.
    run("isdn spid1 999", {"isdn", "spid1"});
    EXPECT_EQ(current().Dialer.Spid1, "0155510000101");
}

TEST_F(Wan_Commands, DialerSettingsMapsGroupsAndLists) {
    in_interface(3, global::Mode_Bri);
    run("dialer string 5551234", {"dialer", "string"});
    EXPECT_EQ(current().Dialer.Dialer_String, "5551234");
    // Twelve digits are over the limit for a dialer string, while the seven above were accepted.
    EXPECT_TRUE(invalid("dialer string 555123456789", {"dialer", "string"}));
    run("dialer pool-member 1", {"dialer", "pool-member"});
    run("dialer idle-timeout 120", {"dialer", "idle-timeout"});
    run("dialer fast-idle 20", {"dialer", "fast-idle"});
    // The name is stored in lower case, R3 as "r3", and the names in dialer maps are treated the
    // same way. Comparisons with a hostname have to allow for that.
    run("dialer remote-name R3", {"dialer", "remote-name"});
    EXPECT_EQ(current().Dialer.Dialer_Pool, "1");
    // The two timeouts live on the interface record itself, whereas pool, string and remote name
    // live in its Dialer part.
    EXPECT_EQ(current().Idle_Timeout, "120");
    EXPECT_EQ(current().Fast_Idle, "20");
    EXPECT_EQ(current().Dialer.Remote_Name, "r3");

    const std::vector<std::string> map = {"dialer", "map", "ip"};
    EXPECT_TRUE(invalid("dialer map ip 10.1.1.300", map));
    run("dialer map ip 10.1.1.2 name R2 broadcast 5551234", map);
    // "broadcast" may stand before or after the name. Here it comes first and is therefore among
    // the expanded words, and the map must come out the same as with the other order.
    run("dialer map ip 10.1.1.3 broadcast name R3 5553000", {"dialer", "map", "ip", "10.1.1.3", "broadcast"});
    run("dialer map ip 10.1.1.4 name R4 5554000", map);
    EXPECT_EQ(current().Dialer_Maps[1], (Dialer_Map_Record{kTrue, "10.1.1.2", "r2", "", "5551234"}));
    EXPECT_EQ(current().Dialer_Maps[2], (Dialer_Map_Record{kTrue, "10.1.1.3", "r3", "", "5553000"}));
    // Without "broadcast" the first field is kFalse; the other two maps have it as kTrue.
    EXPECT_EQ(current().Dialer_Maps[3], (Dialer_Map_Record{kFalse, "10.1.1.4", "r4", "", "5554000"}));
    // The map of the address named goes, and its slot is emptied.
    run("no dialer map ip 10.1.1.2", map);
    EXPECT_EQ(current().Dialer_Map_Count, 2);
    EXPECT_EQ(current().Dialer_Maps[1].Map_Address, "10.1.1.3");
    EXPECT_EQ(current().Dialer_Maps[3], Dialer_Map_Record{});
    for (int k = 0; k < 5; ++k) run("dialer map ip 10.2.2." + std::to_string(k), map);
    EXPECT_EQ(current().Dialer_Map_Count, 5);

    run("dialer-group 1", {"dialer-group"});
    EXPECT_EQ(current().Dialer.Dialer_Group, 1);
    EXPECT_TRUE(invalid("dialer-group 10", {"dialer-group"}));
    // The negated line needs no number, and 0 stands for no group.
    run("no dialer-group", {"dialer-group"});
    EXPECT_EQ(current().Dialer.Dialer_Group, 0);
    EXPECT_TRUE(invalid("dialer bogus", {"dialer", "bogus"}));

    // Typed again for its address and number, a map is replaced whole.
    run("no dialer map ip 10.2.2.2", map);
    // Address and number match slot 1, so that slot is overwritten. The line has no "broadcast",
    // which turns the flag from kTrue to kFalse: nothing of the old map is kept.
    run("dialer map ip 10.1.1.3 name R3 5553000", map);
    run("dialer map ip 10.1.1.3 name R3 5553001", map);
    EXPECT_EQ(current().Dialer_Map_Count, 5);
    EXPECT_EQ(current().Dialer_Maps[1], (Dialer_Map_Record{kFalse, "10.1.1.3", "r3", "", "5553000"}));
    EXPECT_EQ(current().Dialer_Maps[5], (Dialer_Map_Record{kFalse, "10.1.1.3", "r3", "", "5553001"}));

    // One line per list and protocol: the line typed last replaces it.
    device().Cli_Mode = global::Mode_Global_Config;
    run("dialer-list 1 protocol ip permit", {"dialer-list", "1", "protocol", "ip", "permit"});
    // The access list number 101 goes to the record's fourth field and the action stays "permit",
    // so the entry has to be read by both fields.
    run("dialer-list 1 protocol ip list 101", {"dialer-list", "1", "protocol", "ip", "list"});
    run("dialer-list 2 protocol ip deny", {"dialer-list", "2", "protocol", "ip", "deny"});
    run("dialer-list 2 protocol ipx permit", {"dialer-list", "2", "protocol", "ipx", "permit"});
    EXPECT_TRUE(invalid("dialer-list 12 protocol ip permit", {"dialer-list", "12", "protocol", "ip", "permit"}));
    // The three entries are list 1 ip, list 2 ip and list 2 ipx. The refused list 12 adds none.
    EXPECT_EQ(device().Dialer_List_Count, 3);
    EXPECT_EQ(device().Dialer_Lists[1], (Dialer_List_Record{1, "ip", "permit", "101"}));
    // The negated line removes its list's protocol, whatever decision it names.
    run("no dialer-list 1 protocol ip permit", {"dialer-list", "1", "protocol", "ip", "permit"});
    EXPECT_EQ(device().Dialer_List_Count, 2);
    // List 2's ip entry has moved down from slot 2 to slot 1, and the old last slot is emptied.
    EXPECT_EQ(device().Dialer_Lists[1], (Dialer_List_Record{2, "ip", "deny", ""}));
    EXPECT_EQ(device().Dialer_Lists[3], Dialer_List_Record{});
    // "no dialer-list 2" removes the whole list.
    run("no dialer-list 2", {"dialer-list", "2"});
    // Both entries of list 2, ip and ipx, went with the one line.
    EXPECT_EQ(device().Dialer_List_Count, 0);
    EXPECT_EQ(device().Dialer_Lists[1], Dialer_List_Record{});
}

TEST_F(Wan_Commands, PppAuthenticationAndTheControllerLines) {
    in_interface(2, global::Mode_Serial);
    run("ppp authentication chap", {"ppp", "authentication", "chap"});
    // The method is kept in upper case although it is typed in lower case.
    EXPECT_EQ(current().Ppp_Authentication, "CHAP");
    run("no ppp authentication chap", {"ppp", "authentication", "chap"});
    EXPECT_EQ(current().Ppp_Authentication, "");

    device().Cli_Mode = global::Mode_Global_Config;
    // Without the T1 hardware flag the line changes no mode. The flag is set next, and e1 is still
    // refused with it.
    run("controller t1 0/0", {"controller", "t1", "0/0"});
    EXPECT_EQ(device().Cli_Mode, global::Mode_Global_Config);
    device().Controller_T1 = kTrue;
    run("controller e1 0/0", {"controller", "e1", "0/0"});
    EXPECT_EQ(device().Cli_Mode, global::Mode_Global_Config);
    EXPECT_EQ(run("controller T1 0/0", {"controller", "T1", "0/0"}), "");
    EXPECT_EQ(device().Cli_Mode, global::Mode_Controller);
    EXPECT_EQ(device().Prompt_Suffix, "(config-controller)#");
    run("framing sf", {"framing", "sf"});
    run("linecode ami", {"linecode", "ami"});
    EXPECT_EQ(device().T1_Settings.Framing, "");
    run("no framing esf", {"framing", "esf"});
    run("no linecode b8zs", {"linecode", "b8zs"});
    // The negated lines for esf and b8zs store those values, while the plain sf and ami lines
    // before them left the framing empty. The third field, the timeslots, is still untouched.
    EXPECT_EQ(device().T1_Settings, (T1_Settings_Record{"esf", "b8zs", ""}));
    run("pri-group timeslots 1-23", {"pri-group", "timeslots"});
    EXPECT_EQ(device().Pri_Group, kTrue);
    EXPECT_EQ(device().T1_Settings.Timeslots, "1-23");
    // No timeslots need to be given: the flag and the stored range are cleared together.
    run("no pri-group", {"pri-group"});
    EXPECT_EQ(device().Pri_Group, kFalse);
    EXPECT_EQ(device().T1_Settings.Timeslots, "");
}

TEST_F(Wan_Commands, IsdnStatusFollowsTheSwitchTypesSpidsAndCalls) {
    make_2600();
    // Each BRI comes with its two channel ports, :1 and :2, but the status shows one section per
    // BRI. Bri0 lands in slot 3, which is where the SPID is set below.
    for (const char* name : {"Bri0", "Bri0:1", "Bri0:2", "Bri1", "Bri1:1", "Bri1:2"}) add_port(name, "BRI", "0", "", "HDLC", "HDLC");
    std::string status = isdn::Show_ISDN_Status(device());
    EXPECT_NE(status.find("\r\n **** No Global ISDN Switchtype currently defined ****\r\nISDN BRI0 interface\r\n"
                          "        dsl 0, interface ISDN Switchtype = none\r\n    Layer 1 Status:\r\n        DEACTIVATED\r\n"),
              std::string::npos)
        << status;
    EXPECT_NE(status.find("ISDN BRI1 interface"), std::string::npos);
    // A global switch type together with a SPID on Bri0 takes layer 1 from DEACTIVATED to TESTING
    // and brings up the layer 2 lines.
    device().Isdn_Switch_Type = "basic-ni";
    device().Interfaces[3].Dialer.Spid1 = "0155510000101";
    status = isdn::Show_ISDN_Status(device());
    EXPECT_NE(status.find("        TESTING\r\n    Layer 2 Status:\r\n        TEI = 64, Ces = 1, SAPI = 0, State = "
                          "MULTIPLE_FRAME_ESTABLISHED\r\n        TEI 64, ces = 1, state = 5(init)\r\n"),
              std::string::npos)
        << status;
    // With a PRI group the BRI sections vanish from the status, although the BRI ports are still
    // on the device, and Serial0/0:23 is shown instead.
    device().Pri_Group = kTrue;
    status = isdn::Show_ISDN_Status(device());
    EXPECT_EQ(status.find("ISDN BRI"), std::string::npos);
    EXPECT_NE(status.find("ISDN Serial0/0:23 interface"), std::string::npos);
    EXPECT_EQ(run("show isdn active", {"show", "isdn", "active"}), "");
}

}  // namespace
}  // namespace wan_test
