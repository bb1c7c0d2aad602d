// A 5000-style switch configured from its own command line keeps its VLANs
// apart and carries them over a trunk it sets or negotiates with a 2950 or
// another 5002; the rule "may this port pass VLAN v" is the same on every
// model, so a 2950 and a 1912 keep their access ports' VLANs apart too.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/devices/stp_tree.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

// Switches whose consoles take typed lines: the command table and the
// executors installed.
class Typed_Switches : public Switch_Fixture {
public:
    Typed_Switches() {
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_dialogues(&dialogues);
    }
    ~Typed_Switches() {
        state.set_dialogues(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    // A 5002 as the designer makes it: 1/1, 1/2 and 2/1-2/12.
    frmDocument& add_5002() {
        frmDocument& window = *state.Add_Device_Window();
        window.MyrouterNum = state.Devices_Loaded;
        std::string type = "Switch5000";
        window.set_device_type(type);
        window.Add_Router_Series_Model("5000", "5002");
        window.createinterface("FASTETHERNET", "14");
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        return window;
    }

    // What the lines printed, long displays paged through.
    static std::string type(frmDocument& window, const std::vector<std::string>& lines) {
        const std::size_t before = window.txtout().Text.size();
        for (const std::string& line : lines) {
            window.Type_Text(line + "\n");
            for (int page = 0; page < 100 && window.Record.Paused == kTrue; ++page) window.Type_Text(" ");
        }
        const std::string& screen = window.txtout().Text;
        return screen.size() >= before ? screen.substr(before) : screen;
    }
    // A 5002 woken and at its privileged level.
    static void wake_5002(frmDocument& window) { type(window, {"", "enable", ""}); }
    // A 2950 at its global configuration level with VLAN 10 made.
    static void prepare_2950(frmDocument& window) {
        type(window, {"", "enable", "vlan database", "vlan 10", "exit", "configure terminal"});
    }

    Router_Executors executors;
    config_files::Config_File_Dialogues dialogues;
};

// SW1 a 5002 (1/1, 1/2, 2/1-2/12), SW2 a 2950; SW1 1/1 to SW2 Fa0/1; PC1
// 10.1.1.10 on 2/1, PC2 10.1.1.11 on 2/2, PC3 10.1.1.12 on SW2 Fa0/2.
class Cat_Trunk_Network : public Typed_Switches {
public:
    Cat_Trunk_Network() : sw1(add_5002()), sw2(add_switch("2950")) {
        pc1 = &station("10.1.1.10");
        pc2 = &station("10.1.1.11");
        pc3 = &station("10.1.1.12");
        cable(sw1, "1/1", sw2, port_name(1), "Ethernet");
        cable(*pc1, "Ethernet0", sw1, "2/1", "Ethernet");
        cable(*pc2, "Ethernet0", sw1, "2/2", "Ethernet");
        cable(*pc3, "Ethernet0", sw2, port_name(2), "Ethernet");
        load_steps();
    }

    frmDocument& sw1;
    frmDocument& sw2;
    frmDocument* pc1 = nullptr;
    frmDocument* pc2 = nullptr;
    frmDocument* pc3 = nullptr;
};

TEST(Cat_Trunk, TheVlanOfAPortReachesTheSameVlanAcrossTheTrunkOnly) {
    Cat_Trunk_Network net;
    net.sw1.Type_Text("\nenable\n\n");
    net.sw1.Type_Text("set vtp domain lab mode server\nset vlan 10 name eng\nset vlan 20\n");
    net.sw1.Type_Text("set vlan 10 2/1\nset vlan 20 2/2\nset trunk 1/1 on\n");
    ASSERT_EQ(net.sw1.Record.Interfaces[1].Trunk_Mode, "on");
    ASSERT_EQ(net.sw1.Record.Interfaces[3].Vlan, "10");
    // SW2's side as its own commands would leave it: Fa0/1 a trunk, Fa0/2 in VLAN 10.
    Device_Record& sw2 = net.sw2.Record;
    sw2.Interfaces[1].Trunk_Mode = "on";
    sw2.Interfaces[2].Vlan = "10";
    switch_vlans::Add_Vlan(sw2.Switch_Settings, 10, "VLAN0010", switch_vlans::Existing_Vlan::Rename);
    // VLAN 10's tree starts on the trunk blocked and forwards after
    // listening and learning, the link kept up by its keepalives.
    net.panel.Start_Keepalive_Timer();
    net.advance_seconds(35);
    EXPECT_TRUE(net.ping(*net.pc1, "10.1.1.12"));
    EXPECT_FALSE(net.ping(*net.pc2, "10.1.1.12"));
    net.panel.Stop_Keepalive_Timer();
}

// ---- One switch, four stations in one subnet, three VLANs ----------------------------

// PC1 in VLAN 10, PC2 in VLAN 20, PC3 in VLAN 10, PC4 left in VLAN 1, on
// the first four access ports of one switch of the model; the 5002 is
// configured by its own "set vlan" lines.
class Four_Stations : public Typed_Switches {
public:
    explicit Four_Stations(const std::string& model) : sw(model == "5002" ? add_5002() : add_switch(model)) {
        const std::vector<std::string> vlans = {"10", "20", "10", "1"};
        for (int n = 1; n <= 4; ++n) {
            frmDocument& pc = station("10.1.1.1" + std::to_string(n));
            pcs.push_back(&pc);
            cable(pc, "Ethernet0", sw, port_of(model, n), "Ethernet");
        }
        load_steps();
        if (model == "5002") {
            wake_5002(sw);
            type(sw, {"set vlan 10 2/1", "set vlan 20 2/2", "set vlan 10 2/3"});
            return;
        }
        Switch_Settings& settings = sw.Record.Switch_Settings;
        for (int16_t vlan : {10, 20}) switch_vlans::Add_Vlan(settings, vlan, "", switch_vlans::Existing_Vlan::Rename);
        for (int n = 1; n <= 4; ++n) port(sw, port_of(model, n)).Vlan = vlans[static_cast<std::size_t>(n - 1)];
    }
    static std::string port_of(const std::string& model, int n) {
        if (model == "5002") return "2/" + std::to_string(n);
        if (model == "1912") return "Ethernet0/" + std::to_string(n);
        return port_name(n);
    }

    frmDocument& sw;
    std::vector<frmDocument*> pcs;
};

TEST(Cat_Vlans, StationsReachTheStationsOfTheirOwnVlanOnly) {
    const struct {
        int from, to;
        bool reaches;
    } pairs[] = {{1, 2, false}, {1, 3, true}, {1, 4, false}, {2, 4, false}, {2, 3, false}, {3, 4, false},
                 {2, 1, false}, {3, 1, true}, {4, 1, false}, {4, 2, false}, {4, 3, false}, {3, 2, false}};
    for (const std::string model : {"5002", "2950", "1912"}) {
        Four_Stations net(model);
        if (model == "5002") {
            ASSERT_EQ(net.sw.Record.Interfaces[3].Vlan, "10");
            ASSERT_EQ(net.sw.Record.Interfaces[4].Vlan, "20");
        }
        // The stations' lines kept up by the link keepalives.
        net.panel.Start_Keepalive_Timer();
        net.advance_seconds(40);
        net.panel.Stop_Keepalive_Timer();
        for (const auto& pair : pairs) {
            const std::string target = "10.1.1.1" + std::to_string(pair.to);
            EXPECT_EQ(net.ping(*net.pcs[static_cast<std::size_t>(pair.from - 1)], target), pair.reaches)
                << model << ": PC" << pair.from << " to PC" << pair.to;
        }
    }
}

// ---- A 5002 and a 2950 joined by 1/1 - Fa0/1 ------------------------------------------

// On SW1 (5002): PC1 10.1.1.10 on 2/1 in VLAN 1, PC10 10.1.1.20 on 2/2 in
// VLAN 10. On SW2 (2950): PC2 10.1.1.11 on Fa0/2 in VLAN 1, PC20
// 10.1.1.21 on Fa0/3 in VLAN 10. One subnet, so that only the VLANs keep
// the stations apart.
class Cat_And_2950 : public Typed_Switches {
public:
    Cat_And_2950() : sw1(add_5002()), sw2(add_switch("2950")) {
        pc1 = &station("10.1.1.10");
        pc10 = &station("10.1.1.20");
        pc2 = &station("10.1.1.11");
        pc20 = &station("10.1.1.21");
        cable(sw1, "1/1", sw2, port_name(1), "Ethernet");
        cable(*pc1, "Ethernet0", sw1, "2/1", "Ethernet");
        cable(*pc10, "Ethernet0", sw1, "2/2", "Ethernet");
        cable(*pc2, "Ethernet0", sw2, port_name(2), "Ethernet");
        cable(*pc20, "Ethernet0", sw2, port_name(3), "Ethernet");
        load_steps();
        wake_5002(sw1);
        type(sw1, {"set vlan 10 2/2"});
        prepare_2950(sw2);
        type(sw2, {"interface fastethernet0/3", "switchport access vlan 10", "exit"});
    }

    frmDocument& sw1;
    frmDocument& sw2;
    frmDocument* pc1 = nullptr;
    frmDocument* pc10 = nullptr;
    frmDocument* pc2 = nullptr;
    frmDocument* pc20 = nullptr;
};

// What a ping left on the link out of the 5002's 1/1: the VLAN tag of every
// ARP and ping frame, "untagged" for one without.
std::vector<std::string> tags_out_of(Cat_And_2950& net, frmDocument& from, const std::string& target) {
    std::vector<std::string> tags;
    const std::string sender = Switch_Fixture::name_of(net.sw1);
    net.panel.Delivery_Observer = [&](const std::string& device, const std::string& interface, const Packet_Record& p) {
        if (device != sender || interface != "1/1") return;
        if (p.Packet_Kind.rfind("ARP", 0) != 0 && p.Packet_Kind.rfind("PING", 0) != 0) return;
        tags.push_back(p.VLAN_List.empty() ? "untagged" : p.VLAN_List);
    };
    net.ping(from, target);
    net.panel.Delivery_Observer = nullptr;
    return tags;
}

struct Cat_2950_Case {
    std::vector<std::string> cat_lines;  // after "set trunk 1/1"
    bool trunk_2950;                     // "switchport mode trunk", else access
    bool cat_trunks;
    std::optional<bool> vlan_1_crosses;   // none: a mismatch the real pair leaves broken
    std::optional<bool> vlan_10_crosses;
};

TEST(Cat_Trunk, NegotiatedWithA2950InEachMode) {
    const Cat_2950_Case cases[] = {
        {{"on", "dot1q"}, true, true, true, true},
        {{"desirable dot1q"}, true, true, true, true},
        {{"auto", "dot1q"}, true, true, true, true},
        {{"nonegotiate dot1q"}, true, true, true, true},
        {{"off"}, true, false, true, false},
        {{}, true, true, true, true},  // the port as made negotiates in auto
        {{}, false, false, true, false},
        {{"desirable dot1q"}, false, false, true, false},
        {{"auto"}, false, false, true, false},
        {{"on dot1q"}, false, true, std::nullopt, std::nullopt},
        {{"nonegotiate"}, false, true, std::nullopt, std::nullopt},
    };
    for (const Cat_2950_Case& c : cases) {
        std::string label = "set trunk 1/1";
        for (const std::string& line : c.cat_lines) label += " " + line;
        label += c.trunk_2950 ? " facing a 2950 trunk" : " facing a 2950 access port";
        Cat_And_2950 net;
        for (const std::string& line : c.cat_lines) net.type(net.sw1, {"set trunk 1/1 " + line});
        net.type(net.sw2, {"interface fastethernet0/1",
                           c.trunk_2950 ? "switchport mode trunk" : "switchport mode access", "end"});
        net.panel.Start_Keepalive_Timer();
        // Negotiation, then listening and learning in each VLAN's tree.
        net.advance_seconds(45);
        net.panel.Stop_Keepalive_Timer();
        const Interface_Record& uplink = net.sw1.Record.Interfaces[1];
        EXPECT_EQ(Stp_Port_Is_Trunk(uplink), c.cat_trunks) << label;
        EXPECT_EQ(Stp_Port_Is_Trunk(net.sw2.Record.Interfaces[1]), c.trunk_2950) << label;
        // The displays say what the forwarding does.
        const std::string trunk = net.type(net.sw1, {"show trunk 1/1"});
        EXPECT_NE(trunk.find(c.cat_trunks ? "  trunking      1" : "  not-trunking  1"), std::string::npos)
            << label << trunk;
        const std::string port = net.type(net.sw1, {"show port 1/1"});
        EXPECT_NE(port.find(std::string("connected   ") + (c.cat_trunks ? "trunk    " : "1        ") + "normal"),
                  std::string::npos)
            << label << port;
        const std::string ports = net.type(net.sw1, {"show port"});
        EXPECT_NE(ports.find(kCrLf + "1/1   " + std::string(19, ' ') + "connected  " +
                             (c.cat_trunks ? "trunk      " : "1          ")),
                  std::string::npos)
            << label << ports;
        if (c.vlan_1_crosses) {
            EXPECT_EQ(net.ping(*net.pc1, "10.1.1.11"), *c.vlan_1_crosses) << label;
        }
        if (c.vlan_10_crosses) {
            const std::vector<std::string> tags = tags_out_of(net, *net.pc10, "10.1.1.21");
            EXPECT_EQ(net.panel.Ping_Reply_Received == kTrue, *c.vlan_10_crosses) << label;
            // VLAN 10 leaves the 5002 tagged, on a trunk only.
            for (const std::string& tag : tags) EXPECT_EQ(tag, "10") << label;
            EXPECT_EQ(!tags.empty(), c.cat_trunks) << label;
            // Neither VLAN reaches the other's station across the link.
            EXPECT_FALSE(net.ping(*net.pc10, "10.1.1.11")) << label;
            EXPECT_FALSE(net.ping(*net.pc1, "10.1.1.21")) << label;
            EXPECT_FALSE(net.ping(*net.pc2, "10.1.1.20")) << label;
        }
    }
}

// The 5002's own way to stop trunking: "set trunk 1/1 off" after a
// negotiated trunk ends it at once, and the far end's change of mode ends
// it at the next exchange.
TEST(Cat_Trunk, ATrunkEndsWithEitherEndsMode) {
    Cat_And_2950 net;
    net.type(net.sw1, {"set trunk 1/1 desirable dot1q"});
    net.type(net.sw2, {"interface fastethernet0/1", "switchport mode trunk"});
    net.panel.Start_Keepalive_Timer();
    net.advance_seconds(45);
    ASSERT_TRUE(net.ping(*net.pc10, "10.1.1.21"));
    net.type(net.sw2, {"switchport mode access"});
    net.advance_seconds(10);
    EXPECT_FALSE(Stp_Port_Is_Trunk(net.sw1.Record.Interfaces[1]));
    EXPECT_FALSE(net.ping(*net.pc10, "10.1.1.21"));
    EXPECT_FALSE(net.ping(*net.pc10, "10.1.1.11"));
    net.type(net.sw2, {"switchport mode trunk"});
    net.advance_seconds(45);
    EXPECT_TRUE(net.ping(*net.pc10, "10.1.1.21"));
    net.type(net.sw1, {"set trunk 1/1 off"});
    EXPECT_FALSE(Stp_Port_Is_Trunk(net.sw1.Record.Interfaces[1]));
    EXPECT_NE(net.type(net.sw1, {"show trunk 1/1"}).find(" 1/1      off          dot1q          not-trunking  1"),
              std::string::npos);
    net.panel.Stop_Keepalive_Timer();
}

// ---- Two 5002s joined by 1/1 - 1/1 -------------------------------------------------------

// PC1 10.1.1.10 on SW1 2/1 (VLAN 1), PC10 10.1.1.20 on SW1 2/2 (VLAN 10);
// PC2 10.1.1.11 on SW2 2/1 (VLAN 1), PC20 10.1.1.21 on SW2 2/2 (VLAN 10).
class Two_Cats : public Typed_Switches {
public:
    Two_Cats() : sw1(add_5002()), sw2(add_5002()) {
        pc1 = &station("10.1.1.10");
        pc10 = &station("10.1.1.20");
        pc2 = &station("10.1.1.11");
        pc20 = &station("10.1.1.21");
        cable(sw1, "1/1", sw2, "1/1", "Ethernet");
        cable(*pc1, "Ethernet0", sw1, "2/1", "Ethernet");
        cable(*pc10, "Ethernet0", sw1, "2/2", "Ethernet");
        cable(*pc2, "Ethernet0", sw2, "2/1", "Ethernet");
        cable(*pc20, "Ethernet0", sw2, "2/2", "Ethernet");
        load_steps();
        for (frmDocument* sw : {&sw1, &sw2}) {
            wake_5002(*sw);
            type(*sw, {"set vlan 10 2/2"});
        }
    }
    frmDocument& sw1;
    frmDocument& sw2;
    frmDocument* pc1 = nullptr;
    frmDocument* pc10 = nullptr;
    frmDocument* pc2 = nullptr;
    frmDocument* pc20 = nullptr;
};

TEST(Cat_Trunk, TwoCatsNegotiateAsARealPairDoes) {
    const struct {
        const char* mode1;
        const char* mode2;
        bool trunk1, trunk2;
    } cases[] = {
        {"on", "auto", true, true},          {"desirable", "auto", true, true},
        {"desirable", "desirable", true, true}, {"auto", "auto", false, false},
        {"auto", "on", true, true},          {"nonegotiate", "nonegotiate", true, true},
        {"nonegotiate", "desirable", true, false}, {"off", "desirable", false, false},
        {"off", "on", false, true},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.mode1) + " facing " + c.mode2;
        Two_Cats net;
        net.type(net.sw1, {std::string("set trunk 1/1 ") + c.mode1});
        net.type(net.sw2, {std::string("set trunk 1/1 ") + c.mode2});
        net.panel.Start_Keepalive_Timer();
        net.advance_seconds(45);
        net.panel.Stop_Keepalive_Timer();
        EXPECT_EQ(Stp_Port_Is_Trunk(net.sw1.Record.Interfaces[1]), c.trunk1) << label;
        EXPECT_EQ(Stp_Port_Is_Trunk(net.sw2.Record.Interfaces[1]), c.trunk2) << label;
        EXPECT_NE(net.type(net.sw2, {"show trunk 1/1"}).find(c.trunk2 ? "  trunking  " : "  not-trunking  "),
                  std::string::npos)
            << label;
        if (c.trunk1 != c.trunk2) continue;  // a mismatch the real pair leaves broken
        EXPECT_TRUE(net.ping(*net.pc1, "10.1.1.11")) << label;
        EXPECT_EQ(net.ping(*net.pc10, "10.1.1.21"), c.trunk1) << label;
        EXPECT_FALSE(net.ping(*net.pc10, "10.1.1.11")) << label;
        EXPECT_FALSE(net.ping(*net.pc1, "10.1.1.21")) << label;
    }
}

}  // namespace
}  // namespace switching_test
