#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/routing/packet_output.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// A patch panel that records what it was handed; access lists and dial
// tests answer as told.
class Recording_Panel : public Network_Services {
public:
    struct Send {
        std::string device, interface_name, dlci;
        int16_t pri_flag = 0;
        friend bool operator==(const Send&, const Send&) = default;
    };
    std::vector<Send> sends;
    int debug_lines = 0;
    int16_t allow = kTrue;
    int16_t interesting = kFalse;

    void packet_into_panel(Strovan_State& state, std::string& device_name, std::string& interface_name) override {
        sends.push_back({device_name, interface_name, state.Current_Packet().DLCI, state.Current_Packet().PRI_Flag});
        // A receiver reuses the one packet.
        state.Current_Packet().DLCI = "spoilt";
        state.Current_Packet().Packet_Kind = "spoilt";
    }
    int16_t Access_List_Allows_Packet_To_Be_Sent(frmDocument&, std::string&) override { return allow; }
    int16_t Is_Packet_Interesting(frmDocument&, int16_t, std::string) override { return interesting; }
    // Whether an update may leave by a BRI is the network part's decision.
    std::vector<int16_t> dial_asked;
    bool dial = false;
    bool Dial_Out(frmDocument&, int16_t interface_number) override {
        dial_asked.push_back(interface_number);
        return dial;
    }
    void Output_Debug_Ip_Rip_Sending(frmDocument&, int16_t) override { ++debug_lines; }
};

class Packet_Output_Test : public Routing_Test {
protected:
    void SetUp() override {
        Routing_Test::SetUp();
        state.set_network(&panel);
        window = &router_window(4, "R4");
    }
    void TearDown() override {
        Routing_Test::TearDown();
        state.set_network(nullptr);
    }

    std::vector<Recording_Panel::Send> send(int16_t interface_number, const std::string& kind = "RIP") {
        panel.sends.clear();
        state.Current_Packet() = Packet_Record{};
        state.Current_Packet().Packet_Kind = kind;
        state.Current_Packet().DLCI = "given";
        routing::Send_Packet_Out_Interface_To_Network(*window, interface_number);
        return panel.sends;
    }

    Interface_Record& serial0() { return window->Record.Interfaces[1]; }

    void map(int16_t broadcast, const std::string& dlci) {
        Interface_Record& port = serial0();
        ++port.Frame_Map_Count;
        port.Frame_Relay_Maps[port.Frame_Map_Count].Broadcast = broadcast;
        port.Frame_Relay_Maps[port.Frame_Map_Count].Map_Dlci = dlci;
    }
    void interface_dlci(const std::string& dlci) {
        Interface_Record& port = serial0();
        port.Dlcis[++port.Dlci_Count] = dlci;
    }

    Recording_Panel panel;
    frmDocument* window = nullptr;
};

std::vector<std::string> dlcis(const std::vector<Recording_Panel::Send>& sends) {
    std::vector<std::string> out;
    for (const auto& s : sends) out.push_back(s.dlci);
    return out;
}

TEST_F(Packet_Output_Test, FrameRelayDlcis) {
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, std::string>> maps;
        std::vector<std::string> interface_dlcis;
        std::vector<std::string> sent_on;
    };
    const std::vector<Case> cases = {
        {"two broadcast maps", {{kTrue, "102"}, {kTrue, "103"}}, {}, {"102", "103"}},
        {"no broadcast map", {{kFalse, "105"}}, {"201"}, {"201"}},
        {"a taken text", {{kTrue, "100"}}, {"10"}, {"100"}},
        {"maps and interface DLCIs", {{kTrue, "102"}, {kTrue, "103"}}, {"103", "104"}, {"102", "103", "104"}},
        {"nothing to send on", {}, {}, {"given"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Interface_Record& port = serial0();
        port = Interface_Record{};
        port.Interface_Name = "Serial0";
        port.Encapsulation = "FRAME-RELAY";
        for (const auto& [broadcast, dlci] : c.maps) map(broadcast, dlci);
        for (const std::string& dlci : c.interface_dlcis) interface_dlci(dlci);
        const auto sends = send(1);
        EXPECT_EQ(dlcis(sends), c.sent_on);
        for (const auto& s : sends) {
            EXPECT_EQ(s.device, "Router4");
            EXPECT_EQ(s.interface_name, "Serial0");
        }
    }
    // With "debug ip rip" every copy writes its lines.
    window->Record.Debug_Rip = kTrue;
    panel.debug_lines = 0;
    send(1);
    EXPECT_EQ(panel.debug_lines, 1);  // the last case left no maps: one send
    map(kTrue, "102");
    map(kTrue, "103");
    send(1);
    EXPECT_EQ(panel.debug_lines, 3);
    send(1, "OSPF");
    EXPECT_EQ(panel.debug_lines, 3);
    window->Record.Debug_Rip = kFalse;
    send(1);
    EXPECT_EQ(panel.debug_lines, 3);
}

TEST_F(Packet_Output_Test, DialerBriAccessListAndSubInterfaces) {
    Device_Record& d = window->Record;
    // A dialer interface sends through its pool member.
    d.Logical_Interface_Count = 2;
    d.Interfaces[4].Interface_Name = "Dialer1";
    d.Interfaces[4].Dialer.Dialer_Pool = "1";
    int16_t dialer = 4;
    EXPECT_TRUE(send(dialer).empty());
    d.Interfaces[2].Dialer.Dialer_Pool = "1";
    d.Interfaces[2].Interface_Name = "BRI0";
    // Open: a shut interface sends nothing, whatever the device's PRI group.
    d.Interfaces[1].Shutdown = kFalse;
    d.Interfaces[2].Shutdown = kFalse;
    d.Pri_Group = kTrue;
    panel.dial = true;
    const auto via_pool = send(dialer);
    ASSERT_EQ(via_pool.size(), 1u);
    EXPECT_EQ(via_pool[0].interface_name, "BRI0");
    EXPECT_EQ(panel.dial_asked, std::vector<int16_t>{2});

    // A BRI's update leaves only when the network part lets it (over a
    // call, or placing one); other interfaces never ask.
    panel.dial = false;
    EXPECT_TRUE(send(2).empty());
    panel.dial = true;
    EXPECT_EQ(send(2).size(), 1u);
    panel.dial_asked.clear();
    send(1);
    EXPECT_TRUE(panel.dial_asked.empty());

    // An outbound list that refuses stops the packet before any debug line.
    d.Debug_Rip = kTrue;
    d.Interfaces[1].Access_Group[2] = "101";
    d.Interfaces[1].Access_Group_Direction[2] = "OUT";
    panel.allow = kFalse;
    panel.debug_lines = 0;
    EXPECT_TRUE(send(1).empty());
    EXPECT_EQ(panel.debug_lines, 0);
    panel.allow = kTrue;
    EXPECT_EQ(send(1).size(), 1u);

    // A sub-interface hands over its own name: the patch panel carries the
    // update over its parent's cable, tagged for the sub-interface.
    d.Interfaces[5].Interface_Name = "Serial0.1";
    d.Interfaces[5].Is_Subinterface = kTrue;
    d.Interfaces[5].Parent_Interface = 1;
    const auto sub = send(5);
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].interface_name, "Serial0.1");
}

}  // namespace
}  // namespace routing_test
