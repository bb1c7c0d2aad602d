// A 5000-style switch configured from its own command line carries the
// VLANs it was given over a trunk to a 2950.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

// SW1 a 5002 (1/1, 1/2, 2/1-2/12), SW2 a 2950; SW1 1/1 to SW2 Fa0/1; PC1
// 10.1.1.10 on 2/1, PC2 10.1.1.11 on 2/2, PC3 10.1.1.12 on SW2 Fa0/2.
class Cat_Trunk_Network : public Switch_Fixture {
public:
    Cat_Trunk_Network() : sw1(add_5002()), sw2(add_switch("2950")) {
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_dialogues(&dialogues);
        pc1 = &station("10.1.1.10");
        pc2 = &station("10.1.1.11");
        pc3 = &station("10.1.1.12");
        cable(sw1, "1/1", sw2, port_name(1), "Ethernet");
        cable(*pc1, "Ethernet0", sw1, "2/1", "Ethernet");
        cable(*pc2, "Ethernet0", sw1, "2/2", "Ethernet");
        cable(*pc3, "Ethernet0", sw2, port_name(2), "Ethernet");
        load_steps();
    }
    ~Cat_Trunk_Network() {
        state.set_dialogues(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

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

    Router_Executors executors;
    config_files::Config_File_Dialogues dialogues;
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

}  // namespace
}  // namespace switching_test
