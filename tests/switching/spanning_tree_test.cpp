#include <gtest/gtest.h>

#include "simulator/show/cat_displays.h"
#include "simulator/show/switch1900_displays.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

// Two 2950s cabled Fa0/1-Fa0/1 and Fa0/2-Fa0/2; PC1 on SW1 Fa0/3, PC2 on SW2 Fa0/3.
class Loop_Network : public Switch_Fixture {
public:
    explicit Loop_Network(const std::string& topology = "loop.top")
        : sw1(add_switch("2950")), sw2(add_switch("2950")), pc1(station("10.1.1.10")), pc2(station("10.1.1.11")) {
        state.Topology_File = topology;
        cable(sw1, port_name(1), sw2, port_name(1), "Ethernet");
        cable(sw1, port_name(2), sw2, port_name(2), "Ethernet");
        cable(pc1, "Ethernet0", sw1, port_name(3), "Ethernet");
        cable(pc2, "Ethernet0", sw2, port_name(3), "Ethernet");
        load_steps();
        panel.Start_Keepalive_Timer();
    }
    frmDocument& higher() { return sw1.Record.Base_Mac_Address > sw2.Record.Base_Mac_Address ? sw1 : sw2; }
    frmDocument& lower() { return sw1.Record.Base_Mac_Address > sw2.Record.Base_Mac_Address ? sw2 : sw1; }
    frmDocument& sw1;
    frmDocument& sw2;
    frmDocument& pc1;
    frmDocument& pc2;
};

TEST(Spanning_Tree, StartValuesPerModel) {
    Switch_Fixture net;
    frmDocument& s2950 = net.add_switch("2950");
    frmDocument& s3550 = net.add_switch("3550");
    frmDocument& s1912 = net.add_switch("1912");
    net.load_steps();
    EXPECT_EQ(s2950.Record.Stp_Bridge_Priority, "32768");
    EXPECT_EQ(s3550.Record.Stp_Bridge_Priority, "32769");
    EXPECT_EQ(s2950.Record.Interfaces[1].Stp.STP_Cost, 100);
    EXPECT_EQ(s2950.Record.Interfaces[1].Stp.STP_Priority, "100");
    EXPECT_EQ(s1912.Record.Interfaces[1].Stp.STP_Cost, 0);
    EXPECT_EQ(s1912.Record.Interfaces[1].Stp.STP_Priority, "32");
    EXPECT_EQ(s1912.Record.Interfaces[1].Stp.STP_Root_ID, s1912.Record.Base_Mac_Address);
    EXPECT_FALSE(s1912.Record.Base_Mac_Address.empty());
}

TEST(Spanning_Tree, ALoopIsBlockedOnTheHigherBridgeAndCdpStillPasses) {
    Loop_Network net;
    Network_Fixture::port(net.lower(), Switch_Fixture::port_name(5)).Shutdown = kTrue;
    net.advance_seconds(10);
    // Spanning tree blocks the port in its part of the tree alone: the
    // port's shutdown is the user's.
    const Interface_Record& blocked = Network_Fixture::port(net.higher(), Switch_Fixture::port_name(2));
    EXPECT_EQ(blocked.Shutdown, kFalse);
    EXPECT_EQ(blocked.Stp_Blocked, kTrue);
    EXPECT_EQ(Network_Fixture::port(net.higher(), Switch_Fixture::port_name(1)).Shutdown, kFalse);
    EXPECT_EQ(net.lower().Record.Stp_Root_Port, "1/0");
    EXPECT_EQ(net.lower().Record.Stp_Root_Cost, 1);
    // The user's shutdown stays, and is no spanning-tree block.
    const Interface_Record& user = Network_Fixture::port(net.lower(), Switch_Fixture::port_name(5));
    EXPECT_EQ(user.Shutdown, kTrue);
    EXPECT_EQ(user.Stp_Blocked, kFalse);
    // CDP frames still cross the blocked port.
    net.higher().Record.Cdp_Neighbor_Count = 0;
    net.advance_seconds(60);
    bool heard_on_blocked = false;
    for (int k = 1; k <= net.higher().Record.Cdp_Neighbor_Count; ++k)
        if (net.higher().Record.Cdp_Neighbors[k].Local_Port == 2) heard_on_blocked = true;
    EXPECT_TRUE(heard_on_blocked);
    EXPECT_TRUE(net.ping(net.pc1, "10.1.1.11"));
}

// Two switches of one model joined by two cables: on the switch that is not
// the root, the root port (the cheaper path, the earlier port on equal paths)
// forwards and the other port of the pair blocks.
TEST(Spanning_Tree, TheRootPortForwardsAndTheOtherPortOfTheLoopBlocks) {
    struct Case {
        const char* model;
        int first, second;  // port numbers of the two cables
    };
    const Case cases[] = {{"1912", 13, 14}, {"1912", 1, 2}, {"5002", 1, 2}, {"2950", 1, 2}, {"1912", 1, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " ports " + std::to_string(c.first) + ", " + std::to_string(c.second));
        Switch_Fixture net;
        net.state.Topology_File = "loop.top";
        frmDocument& a = net.add_switch(c.model);
        frmDocument& b = net.add_switch(c.model);
        for (int port : {c.first, c.second}) {
            net.cable(a, a.Record.Interfaces[port].Interface_Name, b, b.Record.Interfaces[port].Interface_Name,
                      "Ethernet");
        }
        net.load_steps();
        net.panel.Start_Keepalive_Timer();
        // The links listen and learn first (2 x 15 s).
        net.advance_seconds(40);
        frmDocument& other = a.Record.Base_Mac_Address > b.Record.Base_Mac_Address ? a : b;
        const Device_Record& d = other.Record;
        const Interface_Record& first = d.Interfaces[c.first];
        const Interface_Record& second = d.Interfaces[c.second];
        ASSERT_NE(first.Stp_Blocked == kTrue, second.Stp_Blocked == kTrue) << "exactly one port blocks";
        const Interface_Record& forwarding = first.Stp_Blocked == kTrue ? second : first;
        EXPECT_EQ(d.Stp_Root_Port, forwarding.Interface_Name);
        EXPECT_EQ(forwarding.Shutdown, kFalse);
        // The root port is the cheaper path to the root (the cost heard plus
        // the port's own: 10 on Fast Ethernet, 19 on Ethernet); on equal
        // paths the one to the root's lower port, here the earlier port.
        const auto path_cost = [](const Interface_Record& p) {
            return p.Stp.STP_Cost + (p.Interface_Name.find("Fast") != std::string::npos ? 10 : 19);
        };
        if (path_cost(first) == path_cost(second)) EXPECT_EQ(second.Stp_Blocked, kTrue) << "the later port";
        else EXPECT_EQ(&forwarding, path_cost(first) < path_cost(second) ? &first : &second) << "the cheaper path";
        if (std::string(c.model) == "1912") {
            Device_Record shown = d;
            const std::string text = Switch_commands::Show_Switch_Spantree(shown);
            const Interface_Record& blocked = &forwarding == &first ? second : first;
            EXPECT_NE(text.find("Root port is " + forwarding.Interface_Name + ","), std::string::npos) << text;
            EXPECT_NE(text.find("Port " + blocked.Interface_Name + " of VLAN1 is Blocking"), std::string::npos) << text;
            EXPECT_NE(text.find("Port " + forwarding.Interface_Name + " of VLAN1 is Forwarding"), std::string::npos) << text;
        }
        // The root bridge blocks nothing and is its own root port.
        frmDocument& root = &other == &a ? b : a;
        EXPECT_EQ(root.Record.Stp_Root_Port, "1/0");
        EXPECT_NE(root.Record.Interfaces[c.first].Stp_Blocked, kTrue);
        EXPECT_NE(root.Record.Interfaces[c.second].Stp_Blocked, kTrue);
    }
}

// A 5002 beside another switch: what spanning tree hears and computes on its
// uplink is no port cost the user set. Its saved configuration and its port
// displays stay as they were; a cost the user sets is saved, shown and
// weighed as the port's own.
TEST(Spanning_Tree, A5002SavesOnlyThePortCostTheUserSet) {
    for (const char* neighbour : {"2950", "3550", "5002"}) {
        SCOPED_TRACE(std::string("5002 beside a ") + neighbour);
        Switch_Fixture net;
        frmDocument& cat = net.add_switch("5002");
        frmDocument& other = net.add_switch(neighbour);
        net.cable(cat, "2/1", other, other.Record.Interfaces[3].Interface_Name, "Ethernet");
        net.load_steps();
        net.panel.Start_Keepalive_Timer();
        const std::string saved = Cat_Commands::Build_Cat_Config_Commands(cat.Record);
        const std::string port_shown = Cat_Commands::Show_Cat_Spantree_Ports(cat.Record, "2/1");
        net.advance_seconds(60);
        ASSERT_EQ(cat.Record.Interfaces[3].Stp_Flag, kTrue) << "a BPDU was heard on 2/1";
        EXPECT_EQ(Cat_Commands::Build_Cat_Config_Commands(cat.Record), saved);
        EXPECT_EQ(saved.find("set spantree portcost"), std::string::npos) << saved;
        EXPECT_EQ(Cat_Commands::Show_Cat_Spantree_Ports(cat.Record, "2/1"), port_shown);

        cat.Record.Interfaces[3].Stp_Port_Cost = 40;
        net.advance_seconds(60);
        EXPECT_NE(Cat_Commands::Build_Cat_Config_Commands(cat.Record).find("set spantree portcost 2/1 40\r\n"),
                  std::string::npos);
        EXPECT_NE(Cat_Commands::Show_Cat_Spantree_Ports(cat.Record, "2/1").find(" 2/1      1     forwarding        40"),
                  std::string::npos);
        // Where the 5002 is not the root, its root path runs over the cost set.
        if (cat.Record.Stp_Root_Port == "2/1") EXPECT_GE(cat.Record.Stp_Root_Cost, 40);
    }
}

TEST(Spanning_Tree, UnderTheNamedTopologyNothingBlocksAndTheFloodEnds) {
    Loop_Network net("C:\\labs\\Brackwell8-1.top");
    net.advance_seconds(10);
    for (frmDocument* sw : {&net.sw1, &net.sw2})
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(sw->Record.Interfaces[i].Stp_Blocked, kFalse);
    bool reached = false;
    on_thread_with_stack(4 << 20, [&] { reached = net.ping(net.pc1, "10.1.1.11"); });
    EXPECT_TRUE(reached);
}

TEST(Spanning_Tree, ABpduOfAWorsePriorityIsNeverAccepted) {
    Switch_Fixture net;
    frmDocument& sw = net.add_switch("1912");
    net.load_steps();
    sw.Record.Interfaces[1].Cable_Connected = kTrue;  // BPDUs come by cable
    Packet_Record& bpdu = net.state.Current_Packet();
    bpdu = Packet_Record{};
    bpdu.STP_Info.STP_Root_ID = "0000.0000.0001";
    bpdu.STP_Info.STP_Priority = "40000";
    bpdu.STP_Info.STP_Cost = 1;
    net.switches().Process_STP_Packet(sw, 1, "1");
    EXPECT_EQ(sw.Record.Interfaces[1].Stp.STP_Root_ID, sw.Record.Base_Mac_Address);
    bpdu.STP_Info.STP_Priority = "32768";
    net.switches().Process_STP_Packet(sw, 1, "1");
    EXPECT_EQ(sw.Record.Interfaces[1].Stp.STP_Root_ID, "0000.0000.0001");
    EXPECT_EQ(sw.Record.Interfaces[1].Stp_Flag, kTrue);
    // A lone switch is its own root.
    net.switches().Send_STP_BPDU_Packets(sw);
    EXPECT_EQ(sw.Record.Stp_Root_Address, "0000.0000.0001");
    EXPECT_EQ(sw.Record.Stp_Root_Port, "Ethernet0/1");
    EXPECT_EQ(sw.Record.Stp_Root_Cost, 1 + 19);
}

// A root that no BPDU confirms for the maximum age (20 s) is forgotten: the
// port is its own root again, counted across the wrap of the seconds counter.
TEST(Spanning_Tree, AgeingForgetsAfterTheMaximumAgeAcrossTheCounterWrap) {
    Switch_Fixture net;
    frmDocument& sw = net.add_switch("1912");
    net.load_steps();
    Interface_Record& port = sw.Record.Interfaces[1];
    port.Cable_Connected = kTrue;
    port.Stp_Link_Seen = kTrue;  // a link the tree took in long ago
    port.Stp.STP_Root_ID = "0000.0000.0001";
    port.Stp.STP_Root_Priority = "32768";
    port.Stp.STP_Time = 32760;
    port.Stp_Flag = kTrue;
    net.state.Tick_Count = 10;  // 16 s later, after the wrap
    Packet_Record& bpdu = net.state.Current_Packet();
    bpdu = Packet_Record{};
    bpdu.STP_Info.STP_Root_ID = "FFFF.FFFF.FFFF";
    bpdu.STP_Info.STP_Priority = "32768";
    net.switches().Process_STP_Packet(sw, 1, "1");
    EXPECT_EQ(port.Stp_Flag, kTrue);
    EXPECT_EQ(port.Stp.STP_Root_ID, "0000.0000.0001");
    net.state.Tick_Count = 20;  // 26 s
    net.switches().Process_STP_Packet(sw, 1, "1");
    EXPECT_EQ(port.Stp_Flag, kFalse);
    EXPECT_EQ(port.Stp.STP_Root_ID, sw.Record.Base_Mac_Address);
    // The five-second tick forgets as well, without a BPDU.
    port.Stp.STP_Root_ID = "0000.0000.0001";
    port.Stp.STP_Time = 20;
    port.Stp_Flag = kTrue;
    net.state.Tick_Count = 41;
    net.switches().Send_STP_BPDU_Packets(sw);
    EXPECT_EQ(port.Stp.STP_Root_ID, sw.Record.Base_Mac_Address);
    EXPECT_EQ(sw.Record.Stp_Root_Port, "1/0");
}

}  // namespace
}  // namespace switching_test
