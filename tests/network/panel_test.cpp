// The patch panel's wiring rules and the link-level control frames that
// reception turns into interface state.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

// Fixture for the wiring tests: two routers on one panel, with an observer that notes where
// packets come out. Tests wire cables first, then send by device and port name, and judge the
// panel by what was heard.
class Panel : public ::testing::Test {
protected:
    Panel() {
        // The constructor body runs after all members are built, so heard already exists when the
        // observer captures this, although it is declared after net.
        net.panel.Delivery_Observer = [this](const std::string& device, const std::string& interface,
                                             const Packet_Record&) { heard.push_back(device + "/" + interface); };
    }
    // Only the names are passed; the packet itself is whatever Current_Packet holds, so tests fill
    // that first. The panel gets modifiable copies, and nothing it does to the names can reach the
    // caller's strings.
    void send(const std::string& device, const std::string& interface) {
        std::string d = device, i = interface;
        net.panel.packet_into_panel(d, i);
    }
    // Every port of both routers open: a shut one sends nothing.
    void open_ports() {
        // Interfaces are used from index 1, so Interface_Count is itself the last index to visit.
        for (frmDocument* r : {&r1, &r2})
            for (int i = 1; i <= r->Record.Interface_Count; ++i) r->Record.Interfaces[i].Shutdown = kFalse;
    }
    // Declared ahead of net, so it is set up before the network and torn down after it.
    platform::testing::ScopedSuiteFolders folders;
    Network_Fixture net;
    // Initialisation follows declaration order, which makes r1 "Router1" and r2 "Router2", the
    // names the tests spell out. Swapping these two lines would swap the names.
    frmDocument& r1 = net.add_router();
    frmDocument& r2 = net.add_router();
    // Deliveries in order, as "device/interface" of the receiving end, not the sending one.
    std::vector<std::string> heard;
};

TEST_F(Panel, EthernetKeepalivesReachBothEndsOfEthernetCablesOnly) {
    for (int k = 0; k < 5; ++k)
        net.cable(r1, "Ethernet" + std::to_string(k), r2, "Ethernet" + std::to_string(k), "Ethernet");
    net.cable(r1, "FastEthernet0/0", r2, "GigabitEthernet0/1", "Ethernet");
    net.cable(r1, "Serial0", r2, "Serial0", "Serial");
    open_ports();
    net.panel.TimerEthernetKeepAlive_Timer();
    // Five cables with two Ethernet ends each give 10. The mixed cable adds 1 for its
    // FastEthernet0/0 end and none for GigabitEthernet0/1, and the serial cable adds none: 11.
    EXPECT_EQ(heard.size(), 11U);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Router1/FastEthernet0/0"), heard.end());
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "Router2/GigabitEthernet0/1"), heard.end());
    // Each end hears its own keepalive: nothing crosses.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Router1/Ethernet0"), heard.end());
    // An end whose far end is shut down hears none: its link is down.
    Network_Fixture::port(r2, "Ethernet0").Shutdown = kTrue;
    // The list only grows, so it must be emptied before a second round can be counted by itself.
    heard.clear();
    net.panel.TimerEthernetKeepAlive_Timer();
    // One fewer than 11: Router1/Ethernet0 falls silent because its far end is shut.
    // Router2/Ethernet0 still hears its own, since the check looks at the other end of the cable.
    EXPECT_EQ(heard.size(), 10U);
    EXPECT_EQ(std::find(heard.begin(), heard.end(), "Router1/Ethernet0"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Router2/Ethernet0"), heard.end());
}

TEST_F(Panel, SubInterfacesUseTheMainCableAndNamesMatchInAnyCase) {
    net.cable(r1, "Serial0", r2, "Serial1", "Serial");
    open_ports();
    // An empty packet carries no ISDN call and no frame relay encapsulation, so the cable alone
    // decides where it goes.
    net.state.Current_Packet() = Packet_Record{};
    send("Router1", "Serial0.1");
    send("router1", "serial0");
    send("Router2", "SERIAL1");
    send("Router2", "Serial0");
    // Four sends give three deliveries. Serial0.1 and serial0 both leave by the Serial0 cable,
    // SERIAL1 comes back the other way, and Router2's Serial0 has no cable. The names heard have
    // the cable's spelling, not the sender's.
    EXPECT_EQ(heard, (std::vector<std::string>{"Router2/Serial1", "Router2/Serial1", "Router1/Serial0"}));
    // A port shut by a command sends nothing.
    heard.clear();
    Network_Fixture::port(r1, "Serial0").Shutdown = kTrue;
    send("Router1", "Serial0");
    send("Router2", "Serial1");
    // Shutdown is checked on the sending side: Router1 sends nothing, yet the packet from Router2
    // is still delivered to the shut port.
    EXPECT_EQ(heard, std::vector<std::string>{"Router1/Serial0"});
    EXPECT_TRUE(net.panel.Is_Interface_Connected("router2", "serial1"));
    // Unlike sending, this query does not fall back from a sub-interface to its main cable, though
    // it too ignores case.
    EXPECT_FALSE(net.panel.Is_Interface_Connected("Router2", "Serial1.1"));
    EXPECT_FALSE(net.panel.Is_Interface_Connected("Router2", "Serial0"));
}

TEST_F(Panel, IsdnSetUpPacketsPassTheSwitchTypeAndSpidChecks) {
    struct Case {
        const char* name;
        std::string cable_type, packet_type, spid;
        int16_t pri;
        bool delivered;
    };
    // Switch types match in any case. The SPID is compared when a basic packet meets a basic
    // cable; a primary cable takes a basic packet with any SPID, but not the reverse. The PRI flag
    // passes a packet whose type and SPID both differ.
    const Case cases[] = {
        {"matching", "BASIC-NI", "basic-ni", "0101", 0, true},
        {"wrong spid", "BASIC-NI", "BASIC-NI", "9999", 0, false},
        {"basic-ni on a primary cable, any spid", "PRIMARY-5ESS", "basic-ni", "9999", 0, true},
        {"primary on a basic cable", "BASIC-NI", "primary-5ess", "0101", 0, false},
        {"pri device", "BASIC-5ESS", "BASIC-NI", "9999", kTrue, true},
    };
    for (const Case& c : cases) {
        // Forgets the previous case's cable, so that each case is judged on one cable between the
        // two Bri0 ports.
        net.cable_count = 0;
        shell::Cable_Record& cable = net.cable(r1, "Bri0", r2, "Bri0", "ISDN");
        cable.IsdnSwitchType = c.cable_type;
        // The packet's SPID1 is held against the sender's end of the cable: "0101" passes and
        // "9999" does not.
        cable.Dev1Spid1 = "0101";
        cable.Dev1Dial1 = "5551234";
        // A refused set-up packet goes on as an ordinary one, which needs
        // the far end's number dialled: it has none.
        cable.Dev2Dial1 = "5552345";
        Packet_Record& p = net.state.Current_Packet();
        // The packet is shared and outlives a send, so it is blanked before each case; otherwise
        // fields from the last case would carry over.
        p = Packet_Record{};
        p.ISDN_Info.Call_Flag = kTrue;
        p.ISDN_Info.Switch_Type = c.packet_type;
        p.ISDN_Info.SPID1 = c.spid;
        p.PRI_Flag = c.pri;
        p.Sender_Out_Interface = "Bri0";
        heard.clear();
        send("Router1", "Bri0");
        EXPECT_EQ(heard.size(), c.delivered ? 1U : 0U) << c.name;
    }
}

TEST_F(Panel, DialLinksReachTheEndWhoseNumberWasDialled) {
    // Each end's key is the number that reaches it: R1 is 5551234, R2 5552345.
    shell::Cable_Record& cable = net.cable(r1, "Bri0", r2, "Bri0", "ISDN");
    cable.Dev1Dial1 = "5551234";
    cable.Dev2Dial1 = "5552345";
    cable.Dev2Spid1 = "0202";
    Packet_Record& p = net.state.Current_Packet();
    p = Packet_Record{};
    p.Sender_Out_Interface = "Bri0";
    // A number that belongs to nobody, then the caller's own. Call_Flag is still unset, so these
    // are ordinary packets and the dialled number alone stops them.
    for (const char* wrong : {"5550000", "5551234"}) {
        net.state.Current_Packet().ISDN_Info.Dialed_Number = wrong;
        send("Router1", "Bri0");
        EXPECT_TRUE(heard.empty()) << wrong;
    }
    net.state.Current_Packet().ISDN_Info.Dialed_Number = "5552345";
    net.state.Current_Packet().ISDN_Info.Call_Flag = kTrue;
    // The test gives the cable no such switch type, so delivery rests on the dialled number.
    net.state.Current_Packet().ISDN_Info.Switch_Type = "OTHER";
    send("Router1", "Bri0");
    ASSERT_EQ(heard.size(), 1U);
    // The called end hears its own SPID and the number that calls back.
    EXPECT_EQ(net.state.Current_Packet().ISDN_Info.SPID2, "0202");
    // The number is turned round on the way: R1 dialled 5552345, and R2 receives 5551234, so an
    // answer sent with the packet as it stands finds its way back.
    EXPECT_EQ(net.state.Current_Packet().ISDN_Info.Dialed_Number, "5551234");
    EXPECT_EQ(net.state.Current_Packet().ISDN_Info.Call_Flag, 0);
}

// Stands in for the frame relay cloud: it records each frame handed over and passes nothing on, so
// a test can tell the cloud path from the cable path.
class Cloud_Seams : public network::Network_Seams {
public:
    std::vector<std::string> frames;
    void Packet_into_Frame_Switch(network::Network_Part&, std::string& device, std::string& interface) override {
        frames.push_back(device + "/" + interface);
    }
};

TEST_F(Panel, FrameRelayFramesGoToTheCloudNotTheCable) {
    Cloud_Seams cloud;
    net.panel.set_seams(&cloud);
    net.cable(r1, "Serial0", r2, "Serial0", "Serial");
    net.state.Current_Packet() = Packet_Record{};
    net.state.Current_Packet().L2_Encapsulation = "FRAME-RELAY";
    // The cable is in place and would fit, so an empty heard list shows that the encapsulation is
    // looked at before the cable. The cloud gets the main interface name, Serial0 for Serial0.2.
    send("Router1", "Serial0.2");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(cloud.frames, std::vector<std::string>{"Router1/Serial0"});
    // The panel holds a plain pointer to a local object, and net outlives this function, so the
    // pointer is taken back before cloud goes out of scope.
    net.panel.set_seams(nullptr);
}

TEST_F(Panel, ACableEndNamingNoWindowDropsThePacketWithALogLine) {
    shell::Cable_Record& cable = net.cable(r1, "Serial0", r2, "Serial0", "Serial");
    open_ports();
    // Only Router1 and Router2 exist. The names cover a number far too high, zero, no number at
    // all and a plausible number without a device.
    for (const char* far : {"Router999", "Router0", "RouterX", "Router7"}) {
        cable.dev2name = far;
        net.state.Current_Packet() = Packet_Record{};
        send("Router1", "Serial0");
    }
    EXPECT_TRUE(heard.empty());
    std::ifstream log(strovan_log::log_path());
    std::string line;
    int lines = 0;
    while (std::getline(log, line)) lines += line.find("Packet into panel()") != std::string::npos;
    // One line for each of the four dropped packets. The count relies on a log that holds no such
    // line from before the test.
    EXPECT_EQ(lines, 4);
}

// ---- Link-level control frames ----------------------------------------------------

class Link_Level : public ::testing::Test {
protected:
    // Goes straight to reception, past the cables, so interface is the receiving port. The packet
    // is taken by value and copied into the shared one, so a test can deliver the same object
    // again whatever reception did to it.
    void deliver(Packet_Record packet, frmDocument& to, const std::string& interface) {
        net.state.Current_Packet() = packet;
        std::string name = interface;
        net.panel.packet_from_patch_panel_to_router(to, name);
    }
    platform::testing::ScopedSuiteFolders folders;
    Two_Router_Network net;
};

TEST_F(Link_Level, CdpFramesMakeAndRefreshOneNeighbourPerPort) {
    Packet_Record cdp;
    cdp.CDP_Info.CDP_Flag = kTrue;
    cdp.CDP_Info.CDP_Device_ID = "R1";
    cdp.CDP_Info.CDP_Address = "10.0.0.1";
    cdp.CDP_Info.CDP_Port_ID = "Serial0";
    net.state.Tick_Count = 40;
    deliver(cdp, net.r2, "Serial0");
    ASSERT_EQ(net.r2.Record.Cdp_Neighbor_Count, 1);
    EXPECT_EQ(net.r2.Record.Cdp_Neighbors[1].CDP_Block.CDP_Port_ID, "Ser0");
    // The entry is tied to the index of the port that heard the frame; that is how the same device
    // on another port gets its own entry.
    EXPECT_EQ(net.r2.Record.Cdp_Neighbors[1].Local_Port, Network_Fixture::index_of(net.r2, "Serial0"));
    cdp.CDP_Info.CDP_Address = "10.0.0.5";
    net.state.Tick_Count = 100;
    deliver(cdp, net.r2, "Serial0");
    // Same device on the same port: the entry is overwritten with the new address and tick 100
    // instead of a second one being added.
    ASSERT_EQ(net.r2.Record.Cdp_Neighbor_Count, 1);
    EXPECT_EQ(net.r2.Record.Cdp_Neighbors[1].CDP_Block.CDP_Address, "10.0.0.5");
    EXPECT_EQ(net.r2.Record.Cdp_Neighbors[1].Last_Heard, 100);
    deliver(cdp, net.r2, "Ethernet0");
    // The frame still names Serial0, yet the entry reads Eth0: the stored text is the short form
    // of the receiving port, not of the sender's.
    EXPECT_EQ(net.r2.Record.Cdp_Neighbors[2].CDP_Block.CDP_Port_ID, "Eth0");
    EXPECT_EQ(net.r2.Tables.Arp_Count, 0);  // control frames teach no addresses
}

TEST_F(Link_Level, FrameRelayKeepalivesTeachOneDynamicMap) {
    Interface_Record& s = Network_Fixture::port(net.r2, "Serial0");
    s.Layer2_Type = "FRAME-RELAY";
    Packet_Record keepalive;
    keepalive.Keepalive_Flag = kTrue;
    keepalive.L2_Encapsulation = "FRAME-RELAY";
    keepalive.DLCI = "102";
    keepalive.Keepalive_DLCI = "102";
    keepalive.Source_IP = "10.0.0.1";
    deliver(keepalive, net.r2, "Serial0");
    deliver(keepalive, net.r2, "Serial0");
    // The second, identical keepalive finds the map already there, so the count stays at 1.
    ASSERT_EQ(s.Frame_Map_Count, 1);
    EXPECT_EQ(s.Frame_Relay_Maps[1], (Frame_Map_Record{kTrue, "102", "FRAME-RELAY", "10.0.0.1", "dynamic"}));
    // DLCI "0" teaches nothing, even with a source address not seen before.
    keepalive.Keepalive_DLCI = "0";
    keepalive.Source_IP = "10.0.0.9";
    deliver(keepalive, net.r2, "Serial0");
    EXPECT_EQ(s.Frame_Map_Count, 1);
    // With inverse ARP off, the new DLCI 103 is not learned either, while the map learned earlier
    // stays.
    s.No_Inverse_Arp = kTrue;
    keepalive.Keepalive_DLCI = "103";
    deliver(keepalive, net.r2, "Serial0");
    EXPECT_EQ(s.Frame_Map_Count, 1);
}

TEST_F(Link_Level, BriIdleCountDropsTheLineWithTheThirdPacketAfterASetUp) {
    Device_Record& d = net.r2.Record;
    Interface_Record& bri = Network_Fixture::port(net.r2, "Serial1");
    // Media makes this port a BRI line; its name remains Serial1.
    bri.Media = "BRI";
    bri.Shutdown = kFalse;
    Packet_Record setup;
    setup.ISDN_Info.Call_Flag = kTrue;
    deliver(setup, net.r2, "Serial1");
    EXPECT_EQ(bri.Isdn_Active, kTrue);
    // The set-up itself counts as 1. Two more packets bring the counter to 3 with the line still
    // active, and the next one makes it 4 and drops the line.
    EXPECT_EQ(bri.Isdn_Call_Counter, 1);
    Packet_Record other;
    deliver(other, net.r2, "Serial1");
    deliver(other, net.r2, "Serial1");
    EXPECT_EQ(bri.Isdn_Active, kTrue);
    deliver(other, net.r2, "Serial1");
    EXPECT_EQ(bri.Isdn_Call_Counter, 4);
    EXPECT_EQ(bri.Isdn_Active, kFalse);
    EXPECT_EQ(d.Interface_Count, 3);
}

TEST_F(Link_Level, KeepaliveOnASubInterfaceKeepsTheMainInterfaceUp) {
    Interface_Record& sub = Network_Fixture::add_logical(net.r2, "Serial0.1");
    sub.Is_Subinterface = kTrue;
    sub.Parent_Interface = Network_Fixture::index_of(net.r2, "Serial0");
    sub.Layer2_Type = "HDLC";
    // The keepalive arrives on Serial0 and carries VLAN "7", which is what links it to this
    // sub-interface.
    sub.Dot1q[Interface_Record::kDot1qVlan] = "7";
    Interface_Record& main = Network_Fixture::port(net.r2, "Serial0");
    // Both start from a non-zero state, so the zeros at the end can only come from the keepalive.
    main.Layer2_State = 3;
    sub.Layer2_State = 3;
    Packet_Record keepalive;
    keepalive.Keepalive_Flag = kTrue;
    keepalive.L2_Encapsulation = "HDLC";
    keepalive.VLAN_List = "7";
    deliver(keepalive, net.r2, "Serial0");
    EXPECT_EQ(main.Layer2_State, 0);
    EXPECT_EQ(sub.Layer2_State, 0);
}

TEST_F(Link_Level, A2950PortHearsItsOwnKeepalives) {
    net.r2.Record.Device_Type = "Switch2900";
    Interface_Record& e = Network_Fixture::port(net.r2, "Ethernet0");
    e.Layer2_State = 3;
    Packet_Record keepalive;
    keepalive.Keepalive_Flag = kTrue;
    keepalive.L2_Encapsulation = "ETHERNET";
    // The lower-case name also checks that reception finds the port in any case.
    deliver(keepalive, net.r2, "ethernet0");
    EXPECT_EQ(e.Layer2_State, 0);
}

TEST_F(Link_Level, DialMarkersCompleteACallOnTheAnsweringInterface) {
    Network_Fixture::port(net.r2, "Serial0").Dialer.Dialer_String = "5552000";
    // A copy, not a reference: the later comparison needs the values from before the call.
    const Interface_Record next_before = Network_Fixture::port(net.r1, "Serial1");
    Packet_Record request = Network_Fixture::ping_request("10.0.0.2");
    request.Dial_Kind = "DIALREQUEST";
    // Request and answer both run inside this call, so Current_Packet holds the reply afterwards.
    // Its dialled number is the dialer string set on R2's Serial0.
    net.send_from(net.r1, request);
    const Packet_Record& reply = net.state.Current_Packet();
    EXPECT_EQ(reply.Dial_Kind, "DIALREPLY");
    EXPECT_EQ(reply.ISDN_Info.Dialed_Number, "5552000");
    // Back at the caller: the own interface is spoofing. The interface in
    // the next slot is no B channel of it: the call leaves it as it was.
    EXPECT_EQ(Network_Fixture::port(net.r1, "Serial0").Spoofing, kTrue);
    const Interface_Record& next = Network_Fixture::port(net.r1, "Serial1");
    EXPECT_EQ(next.Shutdown, next_before.Shutdown);
    EXPECT_EQ(next.Line_Protocol, next_before.Line_Protocol);
    EXPECT_EQ(next.Status, next_before.Status);
}

}  // namespace
}  // namespace network_test
