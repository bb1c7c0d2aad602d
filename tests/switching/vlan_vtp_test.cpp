#include <gtest/gtest.h>

#include "simulator/commands/vlan_table.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/switching/switching.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

// "May this port pass VLAN v", one rule for every model: an access port its
// own VLAN only (a 5002's default allowed list "1-1005" notwithstanding); a
// port that trunks now, VLAN 1 and the VLANs its switch holds that its list
// allows; whether a negotiating port trunks follows the far end's offer.
struct Pass_Case {
    const char* model;
    const char* trunk_mode;
    const char* peer;  // what the far end offers
    const char* allowed;
    const char* access;
    const char* vlan;
    bool trunks;
    bool passes;
};

TEST(Port_Passes_Vlan, OneRuleForEveryModel) {
    const Pass_Case cases[] = {
        {"2950", "Off", "", "", "10", "10", false, true},            // access port of its own VLAN
        {"2950", "Off", "", "", "10", "20", false, false},
        {"2950", "Off", "", "", "30", "30", false, false},           // its VLAN deleted: inactive
        {"2950", "Off", "", "", "1", "1", false, true},
        {"2950", "Off", "on", "", "1", "10", false, false},          // an access port never negotiates
        {"2950", "on", "", "", "1", "10", true, true},               // a trunk, VLAN 10 in the table
        {"2950", "on", "", "", "1", "30", true, false},              // a VLAN the switch lacks
        {"1912", "Off", "", "", "5", "5", false, true},              // 1912 access port
        {"1912", "Off", "", "", "5", "1", false, false},
        {"1912", "Off", "", "1", "5", "300", false, false},          // an allowed list makes no trunk
        {"1912", "on", "", "", "1", "30", true, true},               // keeps no VLAN database
        {"1912", "auto", "", "", "1", "10", false, false},           // auto alone does not trunk
        {"1912", "auto", "on", "", "1", "10", true, true},
        {"5002", "Off", "", "1-1005", "10", "10", false, true},      // the default list is no trunk
        {"5002", "Off", "", "1-1005", "10", "20", false, false},
        {"5002", "Off", "", "1-1005", "10", "1", false, false},
        {"5002", "Off", "", "10-20", "20", "1", false, false},       // no substring match
        {"5002", "on", "", "1-1005", "1", "20", true, true},
        {"5002", "on", "", "1-1005", "1", "30", true, false},        // not held by the switch
        {"5002", "on", "", "1-9,11-1005", "1", "10", true, false},   // cleared from the list
        {"5002", "on", "", "1,10", "1", "1", true, true},
        {"5002", "nonegotiate", "", "1-1005", "1", "10", true, true},
        {"5002", "desirable", "on", "1-1005", "1", "10", true, true},
        {"5002", "desirable", "auto", "1-1005", "1", "10", true, true},
        {"5002", "desirable", "", "1-1005", "10", "10", false, true},  // no offer: an access port
        {"5002", "desirable", "", "1-1005", "10", "1", false, false},
        {"5002", "auto", "desirable", "1-1005", "1", "20", true, true},
        {"5002", "auto", "auto", "1-1005", "1", "20", false, false},
        {"5002", "off", "on", "1-1005", "1", "20", false, false},
    };
    for (const Pass_Case& c : cases) {
        Device_Record device;
        device.Model = c.model;
        device.Interface_Count = 1;
        for (int16_t vlan : {10, 20}) switch_vlans::Add_Vlan(device.Switch_Settings, vlan, "", switch_vlans::Existing_Vlan::Rename);
        Interface_Record& port = device.Interfaces[1];
        port.Trunk_Mode = c.trunk_mode;
        port.Trunk_Peer_Mode = c.peer;
        port.Trunk_Allowed_Vlans = c.allowed;
        port.Vlan = c.access;
        const std::string label = std::string(c.model) + " " + c.trunk_mode + " facing [" + c.peer + "] [" + c.allowed +
                                  "] VLAN " + c.access + " passing " + c.vlan;
        EXPECT_EQ(Stp_Port_Is_Trunk(port), c.trunks) << label;
        EXPECT_EQ(Port_Passes_Vlan(device, port, c.vlan), c.passes) << label;
        // Spanning tree places the port in the trees of the VLANs it passes;
        // a 1912's trunk has none for a VLAN outside its table (1, 10, 20).
        const std::string vlan = c.vlan;
        const bool tabled = vlan == "1" || vlan == "10" || vlan == "20";
        EXPECT_EQ(Stp_Port_In_Vlan(device, port, c.vlan), c.passes && (!c.trunks || tabled)) << label;
    }
}

TEST(Vlan_Table, AddRenameKeepRemoveAndAFullTable) {
    Switch_Settings settings;
    using switch_vlans::Existing_Vlan;
    using switch_vlans::Vlan_Change;
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 10, "ten", Existing_Vlan::Rename), Vlan_Change::Added);
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 20, "twenty", Existing_Vlan::Rename), Vlan_Change::Added);
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 30, "thirty", Existing_Vlan::Rename), Vlan_Change::Added);
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 10, "eng", Existing_Vlan::Keep), Vlan_Change::Unchanged);
    EXPECT_EQ(settings.Vlan_Table[1].Vlan_Name, "ten");
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 10, "eng", Existing_Vlan::Rename), Vlan_Change::Renamed);
    EXPECT_EQ(settings.Vlan_Table[1].Vlan_Name, "eng");
    EXPECT_EQ(settings.Vlan_Count, 3);
    EXPECT_TRUE(switch_vlans::Remove_Vlan(settings, 20));
    EXPECT_EQ(settings.Vlan_Count, 2);
    EXPECT_EQ(settings.Vlan_Table[1].Vlan_Number, 10);
    EXPECT_EQ(settings.Vlan_Table[2].Vlan_Number, 30);
    EXPECT_EQ(switch_vlans::Find_Vlan(settings, 30), 2);
    EXPECT_FALSE(switch_vlans::Remove_Vlan(settings, 99));
    for (int16_t n = 100; settings.Vlan_Count < Switch_Settings::kMaxVlans; ++n)
        switch_vlans::Add_Vlan(settings, n, "", Existing_Vlan::Rename);
    const Switch_Settings full = settings;
    EXPECT_EQ(switch_vlans::Add_Vlan(settings, 999, "x", Existing_Vlan::Rename), Vlan_Change::Table_Full);
    EXPECT_EQ(settings, full);
    // "no vlan 30" by the command's words.
    Command_Context context;
    context.Command_Words[2] = "30";
    Various_Functions::Remove_Vlan(settings, context);
    EXPECT_EQ(switch_vlans::Find_Vlan(settings, 30), 0);
    EXPECT_EQ(settings.Vlan_Count, Switch_Settings::kMaxVlans - 1);
}

// A server's VLAN changes are its configuration revisions: an addition, a
// rename and a removal count, a name it already has does not; a client
// and a transparent switch keep their revision.
TEST(Vlan_Table, AServersChangesAreItsRevisions) {
    using switch_vlans::Existing_Vlan;
    struct Case {
        const char* mode;
        int revision;
    };
    for (const Case c : {Case{"Server", 4}, Case{"server", 4}, Case{"Client", 0}, Case{"transparent", 0}}) {
        Switch_Settings settings;
        settings.Vtp_Mode = c.mode;
        switch_vlans::Add_Vlan(settings, 10, "SALES", Existing_Vlan::Rename);
        switch_vlans::Add_Vlan(settings, 20, "ADMIN", Existing_Vlan::Rename);
        switch_vlans::Add_Vlan(settings, 20, "ADMIN", Existing_Vlan::Rename);
        switch_vlans::Add_Vlan(settings, 10, "Sales", Existing_Vlan::Keep);
        switch_vlans::Add_Vlan(settings, 10, "Sales", Existing_Vlan::Rename);
        switch_vlans::Remove_Vlan(settings, 20);
        switch_vlans::Remove_Vlan(settings, 30);
        EXPECT_EQ(settings.Vtp_Revision, c.revision) << c.mode;
    }
}

TEST(Vlan_Table, CreationValuesOfTheSwitchFamilies) {
    Switch_Fixture net;
    const Switch_Settings& s2950 = net.add_switch("2950").Record.Switch_Settings;
    EXPECT_EQ(s2950.Vtp_Domain, "bigdomain");
    EXPECT_EQ(s2950.Vtp_Mode, "Server");
    EXPECT_EQ(s2950.Name_Server_1, "0.0.0.0");
    EXPECT_EQ(s2950.Management_Vlan, 1);
    EXPECT_EQ(s2950.Vlan_Count, 0);
    const Switch_Settings& s1912 = net.add_switch("1912").Record.Switch_Settings;
    EXPECT_EQ(s1912.Vtp_Domain, "");
    const Switch_Settings& s5002 = net.add_switch("5002").Record.Switch_Settings;
    EXPECT_EQ(s5002.Management_Address, "0.0.0.0");
    EXPECT_EQ(s5002.Vtp_Mode, "Server");
    EXPECT_EQ(s5002.Name_Server_1, "");
}

TEST(Is_Number_In_Range, Cases) {
    EXPECT_TRUE(Various_Functions::Is_Number_In_Range("50", "2-100"));
    EXPECT_FALSE(Various_Functions::Is_Number_In_Range("1", "2-100"));
    EXPECT_TRUE(Various_Functions::Is_Number_In_Range("100", "2-100"));
    EXPECT_FALSE(Various_Functions::Is_Number_In_Range("5", "5"));
    EXPECT_FALSE(Various_Functions::Is_Number_In_Range("", "2-100"));
    EXPECT_FALSE(Various_Functions::Is_Number_In_Range("x", "2-100"));
}

// Two 2950s trunked on Fa0/1; stations on Fa0/2 (VLAN 10) of both and Fa0/3
// (VLAN 20) of the second.
class Trunk_Network : public Switch_Fixture {
public:
    Trunk_Network()
        : sw1(add_switch("2950")), sw2(add_switch("2950")), a(station("10.1.1.10")), b(station("10.1.1.11")),
          c(station("10.1.1.12")) {
        cable(sw1, port_name(1), sw2, port_name(1), "Ethernet");
        cable(a, "Ethernet0", sw1, port_name(2), "Ethernet");
        cable(b, "Ethernet0", sw2, port_name(2), "Ethernet");
        cable(c, "Ethernet0", sw2, port_name(3), "Ethernet");
        load_steps();
        for (frmDocument* sw : {&sw1, &sw2}) {
            // A 2950's ports and trunks carry only the VLANs of its database.
            for (int16_t vlan : {10, 20})
                switch_vlans::Add_Vlan(sw->Record.Switch_Settings, vlan, "", switch_vlans::Existing_Vlan::Keep);
            port(*sw, port_name(1)).Trunk_Mode = "on";
            port(*sw, port_name(2)).Vlan = "10";
        }
        port(sw2, port_name(3)).Vlan = "20";
    }
    frmDocument& sw1;
    frmDocument& sw2;
    frmDocument& a;
    frmDocument& b;
    frmDocument& c;
};

TEST(Trunks, CarryEachVlanAndKeepThemApart) {
    Trunk_Network net;
    // VLAN 10's tree starts on the trunk blocked and forwards after
    // listening and learning.
    net.advance_seconds(35);
    EXPECT_TRUE(net.ping(net.a, "10.1.1.11"));
    EXPECT_FALSE(net.ping(net.a, "10.1.1.12"));
}

// Server and client of domain "lab" trunked on Fa0/1.
class Vtp_Network : public Switch_Fixture {
public:
    Vtp_Network() : server(add_switch("2950")), client(add_switch("2950")) {
        cable(server, port_name(1), client, port_name(1), "Ethernet");
        load_steps();
        for (frmDocument* sw : {&server, &client}) port(*sw, port_name(1)).Trunk_Mode = "on";
        // The trunk listens and learns (2 x 15 s) before it carries anything.
        panel.Start_Keepalive_Timer();
        advance_seconds(40);
        for (frmDocument* sw : {&server, &client}) sw->Record.Switch_Settings.Vtp_Domain = "lab";
        Switch_Settings& s = server.Record.Switch_Settings;
        s.Vtp_Revision = 3;
        switch_vlans::Add_Vlan(s, 10, "eng", switch_vlans::Existing_Vlan::Rename);
        server.Record.Interfaces[3].Vlan = "10";
        client.Record.Switch_Settings.Vtp_Mode = "Client";
    }
    frmDocument& server;
    frmDocument& client;
};

// The client takes the server's VLAN definitions; its ports stay in the
// VLANs its own configuration gave them, whatever the server's ports hold.
TEST(Vtp, AClientOfTheDomainAdoptsTheServersTableAndKeepsItsPorts) {
    Vtp_Network net;
    net.client.Record.Interfaces[5].Vlan = "10";
    net.switches().Send_VTP_Packet(net.server);
    const Switch_Settings& c = net.client.Record.Switch_Settings;
    EXPECT_EQ(c.Vtp_Revision, 4);
    ASSERT_EQ(c.Vlan_Count, 1);
    EXPECT_EQ(c.Vlan_Table[1].Vlan_Number, 10);
    EXPECT_EQ(c.Vlan_Table[1].Vlan_Name, "eng");
    EXPECT_EQ(net.client.Record.Interfaces[3].Vlan, "1");
    EXPECT_EQ(net.client.Record.Interfaces[5].Vlan, "10");
}

TEST(Vtp, ANewerClientAnotherPasswordOrANonNumericPortChangeNothingTheyShouldNot) {
    {
        Vtp_Network net;
        net.client.Record.Switch_Settings.Vtp_Revision = 5;
        net.switches().Send_VTP_Packet(net.server);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 0);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vtp_Revision, 5);
    }
    {
        Vtp_Network net;
        net.client.Record.Switch_Settings.Vtp_Password = "secret";
        net.server.Record.Switch_Settings.Vtp_Password = "other";
        net.switches().Send_VTP_Packet(net.server);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 0);
        net.server.Record.Switch_Settings.Vtp_Password = "secret";
        net.switches().Send_VTP_Packet(net.server);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 1);
    }
    {
        Vtp_Network net;
        net.server.Record.Switch_Settings.Vtp_Password = "theirs";
        net.server.Record.Interfaces[5].Vlan = "abc";
        net.client.Record.Interfaces[5].Vlan = "7";
        net.switches().Send_VTP_Packet(net.server);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vtp_Password, "");
        EXPECT_EQ(net.client.Record.Interfaces[5].Vlan, "7");
        EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 1);
    }
}

TEST(Vtp, ATransparentSwitchWithoutVersionTwoDoesNotRelay) {
    Switch_Fixture net;
    frmDocument& server = net.add_switch("2950");
    frmDocument& middle = net.add_switch("2950");
    frmDocument& client = net.add_switch("2950");
    net.cable(server, Switch_Fixture::port_name(1), middle, Switch_Fixture::port_name(1), "Ethernet");
    net.cable(middle, Switch_Fixture::port_name(2), client, Switch_Fixture::port_name(1), "Ethernet");
    net.load_steps();
    for (frmDocument* sw : {&server, &middle, &client})
        for (int i = 1; i <= 2; ++i) sw->Record.Interfaces[i].Trunk_Mode = "on";
    // The trunks listen and learn (2 x 15 s) before they carry anything.
    net.panel.Start_Keepalive_Timer();
    net.advance_seconds(40);
    for (frmDocument* sw : {&server, &middle, &client}) sw->Record.Switch_Settings.Vtp_Domain = "lab";
    switch_vlans::Add_Vlan(server.Record.Switch_Settings, 10, "eng", switch_vlans::Existing_Vlan::Rename);
    middle.Record.Switch_Settings.Vtp_Mode = "transparent";
    client.Record.Switch_Settings.Vtp_Mode = "Client";
    net.switches().Send_VTP_Packet(server);
    EXPECT_EQ(middle.Record.Switch_Settings.Vlan_Count, 0);
    EXPECT_EQ(client.Record.Switch_Settings.Vlan_Count, 0);
    middle.Record.Switch_Settings.Vtp_V2 = kTrue;
    net.switches().Send_VTP_Packet(server);
    EXPECT_EQ(middle.Record.Switch_Settings.Vlan_Count, 0);
    EXPECT_EQ(client.Record.Switch_Settings.Vlan_Count, 1);
}

TEST(Vtp, NoDomainOrNoServerSendsNothing) {
    for (const char* mode : {"Client", "client", "Transparent", "transparent"}) {
        Vtp_Network net;
        net.server.Record.Switch_Settings.Vtp_Mode = mode;
        net.switches().Send_VTP_Packet(net.server);
        EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 0) << mode;
    }
    Vtp_Network net;
    net.server.Record.Switch_Settings.Vtp_Mode = "server";
    net.switches().Send_VTP_Packet(net.server);
    EXPECT_EQ(net.client.Record.Switch_Settings.Vlan_Count, 1);
}

}  // namespace
}  // namespace switching_test
