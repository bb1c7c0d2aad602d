// The route every sender offers for the network of each interface it sends
// on, and the rule that a shut interface sends no routing packet.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/isis_protocol.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_advertisements.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// A panel that counts what it was handed, by interface.
class Counting_Panel : public Network_Services {
public:
    std::vector<std::string> sent_on;
    // Only the interface name is kept. The current packet is left as it is, so a test that sends
    // repeatedly has to reset it itself.
    void packet_into_panel(Strovan_State&, std::string&, std::string& interface_name) override {
        sent_on.push_back(interface_name);
    }
};

class Own_Network_Routes : public Routing_Test {
protected:
    void SetUp() override {
        Routing_Test::SetUp();
        state.set_network(&panel);
        window = &router_window(1, "R1");
        Device_Record& d = window->Record;
        address(d.Interfaces[1], "10.1.1.1", "255.255.255.0", 24, "10.1.1.0");  // Serial0
        d.Logical_Interface_Count = 1;
        // Sub-interfaces sit in the same array directly behind the physical interfaces, so the
        // first one is at Interface_Count + 1.
        Interface_Record& sub = d.Interfaces[d.Interface_Count + 1];
        sub.Interface_Name = "Serial0.1";
        sub.Media = "SUBINT";
        sub.Is_Subinterface = kTrue;
        sub.Parent_Interface = 1;
        sub.Subinterface_Number = "1";
        address(sub, "10.5.5.1", "255.255.255.0", 24, "10.5.5.0");
    }
    void TearDown() override {
        Routing_Test::TearDown();
        // The panel is destroyed with the fixture, so the state must not keep its address.
        state.set_network(nullptr);
    }
    Counting_Panel panel;
    frmDocument* window = nullptr;
};

TEST_F(Own_Network_Routes, ASubInterfaceIsNamedOnceByEverySender) {
    struct Case {
        const char* protocol;
        std::function<void(Routing_Record&)> configure;
        std::function<void(frmDocument&)> run;
        const char* code;
    };
    // An empty code means that no route of its own is expected from that sender; the others give
    // the Route_Type their candidate must carry.
    const std::vector<Case> cases = {
        {"RIP", [](Routing_Record& r) { r.Rip_Enabled = kTrue; r.Rip_Networks[1] = "10.0.0.0"; r.Rip_Network_Count = 1; },
         [](frmDocument& w) { routing::Routes_For_Protocols(w, "RIP", "120"); }, "R"},
        {"OSPF",
         [](Routing_Record& r) {
             r.Ospf_Enabled = kTrue;
             r.Ospf_Networks[1] = {"10.0.0.0", "0.255.255.255", "0", ""};
             r.Ospf_Network_Count = 1;
         },
         // OSPF describes its networks in its link-state advertisements:
         // its sender offers no route for a network of its own.
         [](frmDocument& w) { routing::Routes_For_Protocols(w, "OSPF", "110"); }, ""},
        {"IGRP", [](Routing_Record& r) { r.Igrp_Enabled = kTrue; r.Igrp_Networks[1] = "10.0.0.0"; r.Igrp_Network_Count = 1; },
         [](frmDocument& w) { routing::Routes_For_IGRP(w); }, "I"},
        {"EIGRP",
         [](Routing_Record& r) { r.Eigrp_Enabled = kTrue; r.Eigrp_Networks[1] = "10.0.0.0"; r.Eigrp_Network_Count = 1; },
         [](frmDocument& w) { routing::Routes_For_EIGRP(w); }, "D"},
        {"IS-IS", [](Routing_Record& r) { r.Isis_Enabled = kTrue; }, [](frmDocument& w) { routing::Routes_For_ISIS(w); },
         "i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        Device_Record& d = window->Record;
        // Clears the former protocol's settings, so that only the sender under test is configured
        // and its candidates start from an empty list.
        d.Routing = Routing_Record{};
        d.Candidate_Route_Count = 0;
        // IS-IS is configured without network statements, so its interfaces are chosen by this
        // flag.
        for (int i = 1; i <= d.Interface_Count + d.Logical_Interface_Count; ++i) d.Interfaces[i].Ip_Router_Isis = kTrue;
        c.configure(d.Routing);
        c.run(*window);
        const Route_Entry* own = nullptr;
        for (int k = 1; k <= d.Candidate_Route_Count; ++k) {
            const Route_Entry& route = d.Candidate_Routes[k];
            if (route.NET_PORTION == "10.5.5.0" && (route.Route_Type == c.code || std::string(c.code).empty()))
                own = &route;
        }
        if (std::string(c.code).empty()) {
            EXPECT_EQ(own, nullptr);
            continue;
        }
        ASSERT_NE(own, nullptr);
        // The interface name already contains the sub-interface number, which is also stored
        // separately as "1". A sender that appended it again would give "Serial0.1.1" and fail
        // here.
        EXPECT_EQ(own->Out_Interface, "Serial0.1");
        EXPECT_EQ(own->interface_number, d.Interface_Count + 1);
    }
}

TEST_F(Own_Network_Routes, AShutInterfaceSendsNoRoutingPacket) {
    struct Case {
        const char* what;
        std::function<void(Device_Record&)> set;
        int16_t sent_from;
        bool sent;
    };
    const int16_t sub = 4;
    // Being shut is inherited: the sub-interface stays quiet when its parent is shut, though its
    // own flag is untouched. A PRI group alone does not lift the rule for a serial port, nor does
    // the name Bri0 alone.
    const std::vector<Case> cases = {
        {"an interface up", [](Device_Record&) {}, 1, true},
        {"a shut interface", [](Device_Record& d) { d.Interfaces[1].Shutdown = kTrue; }, 1, false},
        {"a sub-interface", [](Device_Record&) {}, sub, true},
        {"a shut sub-interface", [&](Device_Record& d) { d.Interfaces[sub].Shutdown = kTrue; }, sub, false},
        {"a sub-interface of a shut interface", [](Device_Record& d) { d.Interfaces[1].Shutdown = kTrue; }, sub, false},
        // Only a PRI group's BRI channels carry their calls while shut.
        {"a shut interface of a device with a PRI group",
         [](Device_Record& d) {
             d.Interfaces[1].Shutdown = kTrue;
             d.Pri_Group = kTrue;
         },
         1, false},
        {"a shut BRI of a device with a PRI group",
         [](Device_Record& d) {
             d.Interfaces[1].Interface_Name = "Bri0";
             d.Interfaces[1].Shutdown = kTrue;
             d.Interfaces[1].Spoofing = kTrue;
             d.Pri_Group = kTrue;
         },
         1, true},
        {"a shut BRI",
         [](Device_Record& d) {
             d.Interfaces[1].Interface_Name = "Bri0";
             d.Interfaces[1].Shutdown = kTrue;
         },
         1, false},
    };
    // A full copy of the record, put back before each case, because the cases change shutdown
    // flags, the interface name and the PRI group.
    const Device_Record start = window->Record;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->Record = start;
        c.set(window->Record);
        panel.sent_on.clear();
        state.Current_Packet() = Packet_Record{};
        state.Current_Packet().Packet_Kind = "ISISHELLO";
        int16_t out = c.sent_from;
        routing::Send_Packet_Out_Interface_To_Network(*window, out);
        EXPECT_EQ(panel.sent_on.size(), c.sent ? 1u : 0u);
    }
    // The IS-IS hello sender tests nothing itself: the output path keeps
    // the shut interface quiet.
    window->Record = start;
    window->Record.Routing.Isis_Enabled = kTrue;
    // Only Serial0 takes part in IS-IS here, so the sub-interface adds no hello and the final list
    // has a single entry.
    window->Record.Interfaces[1].Ip_Router_Isis = kTrue;
    window->Record.Interfaces[1].Shutdown = kTrue;
    panel.sent_on.clear();
    routing::Send_ISIS_HELLO(*window);
    EXPECT_TRUE(panel.sent_on.empty());
    // The same call is repeated with the port open. Without this the silence above could as well
    // come from a setup in which no hello is sent at all.
    window->Record.Interfaces[1].Shutdown = kFalse;
    routing::Send_ISIS_HELLO(*window);
    EXPECT_EQ(panel.sent_on, std::vector<std::string>{"Serial0"});
}

}  // namespace
}  // namespace routing_test
