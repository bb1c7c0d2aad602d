/*
 * Hands hand-built frames straight to one switch port and reads back what the switch kept: its MAC
 * and ARP tables, its CDP neighbours or the port's line state. One_Switch gives most tests a fresh
 * switch, so the counts they check start from nothing. The last test instead cables four switches
 * in a mesh and pings through them, to show that a flood no tree stops still ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/strovan_log.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/switching/switching.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

// One switch of the model with a frame handed to one of its ports.
struct One_Switch : Switch_Fixture {
    explicit One_Switch(const std::string& model) : sw(add_switch(model)) { load_steps(); }
    // The switch reads the frame from the shared Current_Packet, so it has to be put there before
    // the call. It is a copy, so a test can change its own packet and send it again.
    void receive(const Packet_Record& packet, const std::string& port) {
        state.Current_Packet() = packet;
        switches().packet_from_patch_panel_to_switch(sw, port);
    }
    frmDocument& sw;
};

// The frame carries no VLAN tag until a test sets VLAN_List. The source MAC and IP are the parts
// the tables learn from.
Packet_Record frame_from(const std::string& mac, const std::string& ip) {
    Packet_Record p;
    p.Protocol = "IP";
    p.Packet_Kind = "PING-REQUEST";
    p.Source_MAC = mac;
    p.Source_IP = ip;
    p.Destination_IP = "10.9.9.9";
    p.Destination_MAC = "FFFF.FFFF.FFFF";
    return p;
}

TEST(Reception, A1912DropsAForeignVlanOnAnAccessPortAndTakesItOnATrunk) {
    One_Switch net("1912");
    Packet_Record p = frame_from("0000.0000.0005", "10.1.1.5");
    p.VLAN_List = "5";
    net.sw.Record.Interfaces[1].Trunk_Mode = "Off";
    net.receive(p, "Ethernet0/1");
    // A dropped frame must leave no trace: learning its source would already put the station in
    // the wrong VLAN.
    EXPECT_EQ(net.sw.Tables.Switch_MAC_Count, 0);
    // An auto port whose far end offers a trunk trunks.
    net.sw.Record.Interfaces[1].Trunk_Mode = "auto";
    net.sw.Record.Interfaces[1].Trunk_Peer_Mode = "desirable";
    // The port name is in lower case here on purpose: it must find the same port as Ethernet0/1
    // above.
    net.receive(p, "ethernet0/1");
    ASSERT_EQ(net.sw.Tables.Switch_MAC_Count, 1);
    EXPECT_EQ(net.sw.Tables.Switch_MAC_Table[1].Vlan, "5");  // the VLAN of its tag
    EXPECT_EQ(net.sw.Tables.Arp_Count, 1);
    EXPECT_EQ(net.sw.Tables.Arp_Table[1].Interface_Number, "1");
}

// Where a frame enters a switch port its VLAN is decided once, on every
// model alike: an access port takes an untagged frame, or one tagged with
// its own VLAN, into its VLAN and drops one tagged with another; a trunk
// takes a tagged frame into the tag's VLAN and an untagged one into the
// native VLAN 1, whatever access VLAN the port had before.
TEST(Reception, APortPlacesAFrameInAVlanByItsTag) {
    struct Case {
        std::string model, trunk_mode, port_vlan, tag;
        // For example, a 2950 trunk whose port VLAN is 10 learns an untagged frame in VLAN 1, not
        // in 10.
        std::string learnt;  // the VLAN learnt, empty when dropped
    };
    const Case cases[] = {
        {"2950", "Off", "10", "", "10"},
        {"2950", "Off", "10", "10", "10"},
        {"2950", "Off", "1", "10", ""},
        {"2950", "Off", "10", "20", ""},
        {"2950", "on", "10", "", "1"},
        {"2950", "on", "10", "20", "20"},
        {"3550", "on", "1", "1", "1"},
        {"1912", "Off", "3", "", "3"},
        {"1912", "Off", "3", "4", ""},
        {"1912", "on", "3", "", "1"},
        {"5002", "Off", "10", "", "10"},
        {"5002", "Off", "10", "20", ""},
        {"5002", "on", "10", "", "1"},
        {"5002", "on", "10", "20", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model + " " + c.trunk_mode + " port in VLAN " + c.port_vlan + ", tag \"" + c.tag + "\"");
        One_Switch net(c.model);
        // Index 2 is a differently named port on each model, so the frame is sent to
        // port.Interface_Name and not to a fixed name.
        Interface_Record& port = net.sw.Record.Interfaces[2];
        port.Trunk_Mode = c.trunk_mode;
        port.Vlan = c.port_vlan;
        // The 2950 and 3550 pass only the VLANs of their table.
        Switch_Settings& settings = net.sw.Record.Switch_Settings;
        // The count is raised before it is used as the index, so the new VLANs go after those
        // already in the table. VLANs 3 and 4 are not added, yet the 1912 rows still expect VLAN 3
        // to be learnt.
        for (const int16_t vlan : {10, 20}) settings.Vlan_Table[++settings.Vlan_Count].Vlan_Number = vlan;
        // The trunk's parts in the VLANs' trees forward.
        if (c.trunk_mode == "on")
            for (const char* vlan : {"10", "20"}) *Stp_Part_Of(port, vlan).blocked = kFalse;
        Packet_Record p = frame_from("0000.0000.0009", "10.1.1.9");
        p.VLAN_List = c.tag;
        net.receive(p, port.Interface_Name);
        if (c.learnt.empty()) {
            EXPECT_EQ(net.sw.Tables.Switch_MAC_Count, 0);
        } else {
            ASSERT_EQ(net.sw.Tables.Switch_MAC_Count, 1);
            EXPECT_EQ(net.sw.Tables.Switch_MAC_Table[1].Vlan, c.learnt);
        }
    }
}

TEST(Reception, ShutPortsHearNothingBlockedPortsOnlyCdp) {
    One_Switch net("2950");
    Interface_Record& port = net.sw.Record.Interfaces[2];
    port.Shutdown = kTrue;
    Packet_Record cdp;
    cdp.CDP_Info.CDP_Flag = kTrue;
    cdp.CDP_Info.CDP_Device_ID = "R1";
    net.receive(cdp, "FastEthernet0/2");
    EXPECT_EQ(net.sw.Record.Cdp_Neighbor_Count, 0);
    // Opened by the user, blocked by spanning tree alone.
    port.Shutdown = kFalse;
    // The block is a flag apart from Shutdown. Data frames must teach the switch nothing here,
    // while the CDP frame refused on the shut port is now taken.
    port.Stp_Blocked = kTrue;
    net.receive(frame_from("0000.0000.0007", "10.1.1.7"), "FastEthernet0/2");
    EXPECT_EQ(net.sw.Tables.Switch_MAC_Count, 0);
    net.receive(cdp, "FastEthernet0/2");
    ASSERT_EQ(net.sw.Record.Cdp_Neighbor_Count, 1);
    // The frame set no port ID, so Fas0/2 is the receiving port's own name in its short form.
    EXPECT_EQ(net.sw.Record.Cdp_Neighbors[1].CDP_Block.CDP_Port_ID, "Fas0/2");
    EXPECT_EQ(net.sw.Record.Cdp_Neighbors[1].Local_Port, 2);
}

TEST(Reception, KeepalivesOfAnotherEncapsulationLeaveTheLineAlone) {
    One_Switch net("1912");
    Interface_Record& port = net.sw.Record.Interfaces[1];
    port.Layer2_State = 3;
    Packet_Record keepalive;
    keepalive.Keepalive_Flag = kTrue;
    keepalive.L2_Encapsulation = "HDLC";
    net.receive(keepalive, "Ethernet0/1");
    EXPECT_EQ(port.Layer2_State, 3);
    // Taking the port's own type makes the encapsulations match whatever the model's default is;
    // only then does the state go from 3 to 0.
    keepalive.L2_Encapsulation = port.Layer2_Type;
    net.receive(keepalive, "Ethernet0/1");
    EXPECT_EQ(port.Layer2_State, 0);
}

TEST(Reception, FullTablesTakeNoNewEntry) {
    One_Switch net("2950");
    for (int k = 1; k <= 30; ++k) {
        const std::string n = std::to_string(k);
        // Zeros pad the last MAC group to four digits, so 7 gives 0007 and 30 gives 0030, and each
        // frame brings a new station.
        net.receive(frame_from("0000.0000." + std::string(4 - n.size(), '0') + n, "10.1.1." + n), "FastEthernet0/1");
    }
    // Thirty frames must be enough to fill the MAC table: with kMacTableLast above 30 this check
    // would fail.
    EXPECT_EQ(net.sw.Tables.Switch_MAC_Count, switching::Switch_Part::kMacTableLast);
    EXPECT_EQ(net.sw.Tables.Arp_Count, 30);
}

TEST(Reception, CdpShortNames) {
    EXPECT_EQ(switching::Cdp_Short_Name("FastEthernet0/1"), "Fas0/1");
    EXPECT_EQ(switching::Cdp_Short_Name("Ethernet0/10"), "Eth0/10");
    EXPECT_EQ(switching::Cdp_Short_Name("Ethernet0"), "Eth0");
    EXPECT_EQ(switching::Cdp_Short_Name("Serial0.1"), "Serial0.1");
}

TEST(Reception, AMeshThatNeverBlocksEndsABroadcastAtTheHandOverBound) {
    Switch_Fixture net;
    net.state.Topology_File = "Brackwell8-1.top";
    std::vector<frmDocument*> sw;
    for (int k = 0; k < 4; ++k) sw.push_back(&net.add_switch("2950"));
    // Each switch's next free port. The six cables use ports 1 to 3 on every switch, which leaves
    // port 5 of the first one for the station.
    std::vector<int> next(4, 1);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            net.cable(*sw[i], Switch_Fixture::port_name(next[i]++), *sw[j], Switch_Fixture::port_name(next[j]++),
                      "Ethernet");
    frmDocument& pc = net.station("10.1.1.10");
    net.cable(pc, "Ethernet0", *sw[0], Switch_Fixture::port_name(5), "Ethernet");
    net.load_steps();
    // Starts true, so the check below passes only if the ping really ran and failed. No station
    // has the address 10.1.1.99.
    bool reached = true;
    on_thread_with_stack(4 << 20, [&] { reached = net.ping(pc, "10.1.1.99"); });
    EXPECT_FALSE(reached);
    EXPECT_GT(net.switches().Dropped_Copies(), 0);
    // The bound on hand-overs ends the flood; the 10 leaves room for a few deliveries beyond it.
    EXPECT_LE(net.panel.Deliveries(), switching::Switch_Part::kMaxHandOvers + 10);
    std::ifstream log(strovan_log::log_path());
    int lines = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("packet_from_patch_panel_to_switch") != std::string::npos) ++lines;
    // However many copies were dropped, the log names the function once. The whole file is
    // counted, so an earlier line with that name would count too.
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace switching_test
