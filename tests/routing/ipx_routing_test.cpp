// IPX routing on one router's record: candidates and their ageing, the
// table choice, the IPX RIP sender (split horizon, one copy per frame-relay
// circuit), the receiver and forwarding, against a panel that keeps copies.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "simulator/routing/ipx_routing.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

// Keeps a copy of every packet handed over, with the interface it left by.
class Copying_Panel : public Network_Services {
public:
    struct Copy {
        std::string interface_name;
        Packet_Record packet;
    };
    std::vector<Copy> copies;

    // The copy has to be taken before the current packet is wiped, or the stored entry would hold
    // a blank packet. Copies pile up in sending order until a test clears the list, so a test that
    // sends more than once empties it between rounds.
    void packet_into_panel(Strovan_State& state, std::string&, std::string& interface_name) override {
        copies.push_back({interface_name, state.Current_Packet()});
        state.Current_Packet() = Packet_Record{};  // receivers reuse the one packet
    }
};

// Reads the log from its start on each call, so the result is a running total and not the number
// of lines since the last call. A log that cannot be opened gives 0, because the first getline
// fails.
int log_line_count() {
    std::ifstream log(strovan_log::log_path());
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

// The defaults describe a network one hop away, heard on interface 1. Out_Interface is Serial0
// whatever index is passed, so a test that needs another way out has to overwrite that name
// itself.
routing::Ipx_Route_Offer offer(int16_t distance, const std::string& network, int16_t hops = 1,
                               const std::string& next_hop = "4B.000C.0000.0002", int16_t index = 1) {
    routing::Ipx_Route_Offer o;
    o.Out_Interface = "Serial0";
    o.Admin_Dist = distance;
    o.Hops = hops;
    o.Interface_Index = index;
    o.Network = network;
    o.Next_Hop = next_hop;
    return o;
}

class Ipx_Routing_Test : public Routing_Test {
protected:
    void SetUp() override {
        Routing_Test::SetUp();
        state.set_network(&panel);
        window = &router_window(2, "R2");
        record().Ipx_Routing = kTrue;
        // Open and up: a line that is down or shut carries no IPX route.
        for (Interface_Record* port : {&serial0(), &serial1(), &ethernet0()}) {
            port->Shutdown = kFalse;
            port->Status = "up";
            port->Line_Protocol = "up";
        }
    }
    void TearDown() override {
        Routing_Test::TearDown();
        // The state was given the address of a fixture member, not a copy. Taking it back here
        // keeps the state from pointing at a panel that is destroyed with the fixture.
        state.set_network(nullptr);
    }

    Device_Record& record() { return window->Record; }
    // Positions count from 1, and the same number serves as Interface_Index in the offers: 1 is
    // Serial0, 2 is Serial1, 3 is Ethernet0.
    Interface_Record& serial0() { return record().Interfaces[1]; }
    Interface_Record& serial1() { return record().Interfaces[2]; }
    Interface_Record& ethernet0() { return record().Interfaces[3]; }

    // "ipx network" on an up interface.
    static void ipx(Interface_Record& port, const std::string& network, const std::string& mac = "000C.1234.5670") {
        port.Line_Protocol = "up";
        port.Status = "up";
        port.Ipx_Network = network;
        // Network "4B" with the default node part gives "4B.000C.1234.5670". The text before the
        // first dot is what counts as the network, so the dot added here is essential.
        port.Ipx_Node = network + "." + mac;
    }

    // Rows come out in table order as code, network, hops and next hop, for example "R 4A.1 1
    // 4B.000C.0000.0002". Comparing the whole list therefore checks the order and the number of
    // routes too.
    std::vector<std::string> table() {
        std::vector<std::string> rows;
        for (int k = 1; k <= record().Ipx_Route_Count; ++k) {
            const Ipx_Route_Record& r = record().Ipx_Routes[k];
            rows.push_back(r.Route_Code + " " + r.Network + " " + std::to_string(r.Hops) + " " + r.Next_Hop);
        }
        return rows;
    }

    std::vector<std::string> update_networks(const Packet_Record& p) {
        std::vector<std::string> out;
        for (int e = 1; e <= p.IPX_Route_Count; ++e) out.push_back(p.IPX_Routes[e].Network);
        return out;
    }

    platform::testing::ScopedSuiteFolders folders;  // the error log of this test alone
    Copying_Panel panel;
    frmDocument* window = nullptr;
};

TEST(Ipx_Network, OnlyAnAddressWithADotNamesANetwork) {
    EXPECT_EQ(routing::Ipx_Network_Of("4A.000C.1234.5670"), "4A");
    EXPECT_EQ(routing::Ipx_Network_Of("4A"), std::nullopt);
    EXPECT_EQ(routing::Ipx_Network_Of(""), std::nullopt);
    EXPECT_TRUE(routing::Same_Ipx_Network("4A.1", "4A.2"));
    // Equal texts are not enough: without a dot neither side names a network, so two identical
    // strings still count as different. The last case of the table test below rests on this.
    EXPECT_FALSE(routing::Same_Ipx_Network("4A", "4A"));
    EXPECT_FALSE(routing::Same_Ipx_Network("4A.1", "4B.1"));
    EXPECT_FALSE(routing::Same_Ipx_Network("", ""));
}

TEST_F(Ipx_Routing_Test, TheTableKeepsTheBestCandidatePerNetwork) {
    struct Case {
        const char* what;
        std::vector<routing::Ipx_Route_Offer> offers;
        std::vector<std::string> rows;
    };
    // Distance 0 yields a C row and 120 an R row. A candidate can push out only those listed after
    // it, which is why connected before RIP leaves one row and RIP before connected leaves two.
    // Hops matter as well: 4E.1 has distance 0 but 5 hops, and it loses to 4E.2 with distance 120
    // and 1 hop. Equal distance and hops keep both, as with 4B.1 and 4B.2.
    const std::vector<Case> cases = {
        {"connected first supersedes the later RIP candidate",
         {offer(0, "4A.1", 0, "null"), offer(120, "4A.1")},
         {"C 4A.1 0 null"}},
        {"a RIP candidate listed before the connected one marks nothing",
         {offer(120, "4A.1"), offer(0, "4A.1", 0, "null")},
         {"R 4A.1 1 4B.000C.0000.0002", "C 4A.1 0 null"}},
        {"RIP candidates for one network differing in the node",
         {offer(120, "4B.1"), offer(120, "4B.2", 1, "4C.9")},
         {"R 4B.1 1 4B.000C.0000.0002", "R 4B.2 1 4C.9"}},
        {"the same address heard again keeps its first next hop",
         {offer(120, "4C.1"), offer(120, "4C.1", 1, "4D.7")},
         {"R 4C.1 1 4B.000C.0000.0002"}},
        {"a nearer route with more hops stays out and marks nothing",
         {offer(0, "4E.1", 5, "null"), offer(120, "4E.2", 1)},
         {"R 4E.2 1 4B.000C.0000.0002"}},
        {"networks without a dot never meet",
         {offer(0, "4F", 0, "null"), offer(120, "4F")},
         {"C 4F 0 null", "R 4F 1 4B.000C.0000.0002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the count to 0 is enough to drop the former case's candidates. The route table
        // needs no reset, since the calculation builds it anew from the candidates.
        record().Ipx_Learned_Route_Count = 0;
        for (const auto& o : c.offers) routing::update_ipx_routes(record(), o);
        routing::Calculate_IPX_Routing_Table(record());
        EXPECT_EQ(table(), c.rows);
    }
    // A refresh only resets the age.
    record().Ipx_Learned_Routes[1].Age = 9;
    // The candidates are still those of the last case, so position 1 is the distance 0 entry for
    // 4F. This offer matches it in spite of different hops, next hop and index, and none of those
    // three replaces the stored value.
    routing::update_ipx_routes(record(), offer(0, "4F", 7, "x", 3));
    EXPECT_EQ(record().Ipx_Learned_Routes[1].Age, 0);
    EXPECT_EQ(record().Ipx_Learned_Routes[1].Hops, 0);
    EXPECT_EQ(record().Ipx_Learned_Routes[1].Interface_Index, 1);
}

TEST_F(Ipx_Routing_Test, FullListsLeaveTheRestOutWithALogLine) {
    // There is room for 15 candidates and 10 routes. The sixteenth offer is refused and writes one
    // line; the calculation then places ten of the 15 winners and writes one line for each of the
    // other five, so the running total is 1 + 5 = 6.
    for (int n = 1; n <= 16; ++n) routing::update_ipx_routes(record(), offer(120, std::to_string(n) + ".1"));
    EXPECT_EQ(record().Ipx_Learned_Route_Count, 15);
    EXPECT_EQ(log_line_count(), 1);
    routing::Calculate_IPX_Routing_Table(record());
    EXPECT_EQ(record().Ipx_Route_Count, 10);
    EXPECT_EQ(record().Ipx_Routes[10].Network, "10.1");
    EXPECT_EQ(log_line_count(), 6);  // winners 11 to 15
}

TEST_F(Ipx_Routing_Test, AgeingRemovesTheSilentCandidates) {
    struct Case {
        const char* what;
        std::vector<int16_t> ages;
        std::vector<int> counts;  // after passes 1..10
    };
    // A pass adds 1 to the age, and a candidate goes in the pass that would bring it to 9: from 1
    // that is pass 8, from 0 pass 9. With {1, 0, 0}, pass 8 removes the first; the second slides
    // into position 1 unaged at 7 while the third reaches 8. Pass 9 then removes the third and
    // pass 10 the second, giving 2, 1, 0.
    const std::vector<Case> cases = {
        {"added and never refreshed: the eighth pass", {1}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
        {"refreshed last: the ninth pass", {0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        // The second moves up into the position just walked and is aged a pass late.
        {"two adjacent expiring together", {1, 1}, {2, 2, 2, 2, 2, 2, 2, 1, 0, 0}},
        {"one behind the expired one", {1, 0, 0}, {3, 3, 3, 3, 3, 3, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().Ipx_Learned_Route_Count = 0;
        for (std::size_t k = 0; k < c.ages.size(); ++k) {
            routing::update_ipx_routes(record(), offer(120, std::to_string(k) + ".1"));
            // The age is written after the offer so that a case starts from a known value and does
            // not depend on the one a new candidate is given.
            record().Ipx_Learned_Routes[static_cast<int>(k) + 1].Age = c.ages[k];
        }
        std::vector<int> counts;
        for (int pass = 1; pass <= 10; ++pass) {
            routing::Maintain_IPX_Routing_Table(record());
            counts.push_back(record().Ipx_Learned_Route_Count);
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(Ipx_Routing_Test, ConnectedRoutesComeFromUpInterfacesWithAnAddress) {
    ipx(serial0(), "4B");
    ipx(ethernet0(), "4A");
    ipx(serial1(), "4D");
    // This must follow the ipx() call, which sets the line up again.
    serial1().Line_Protocol = "down";
    routing::Routes_For_IPX_Connected_Interfaces(record());
    EXPECT_EQ(table(), (std::vector<std::string>{"C 4B.000C.1234.5670 0 null", "C 4A.000C.1234.5670 0 null"}));
    EXPECT_EQ(record().Ipx_Routes[2].Out_Interface, "Ethernet0");
    // Table position and interface position differ: Serial1 is skipped, so the second route
    // belongs to the third interface.
    EXPECT_EQ(record().Ipx_Routes[2].Out_Interface_Number, 3);
}

// A line down or shut keeps nothing: what it had leaves as it goes down
// (or at the next calculation, however it went down), nothing is learnt or
// refreshed on it, and its network comes back once it is up.
TEST_F(Ipx_Routing_Test, ALineDownOrShutKeepsNoIpxRoute) {
    ipx(serial0(), "4B");
    ipx(ethernet0(), "4C");
    // Builds four routes, two per interface: connected 4B and learned 4A on Serial0, connected 4C
    // and learned 4E on Ethernet0. Serial0 has to be up when this runs, because offers on a line
    // that is down are not taken.
    const auto fill = [&] {
        record().Ipx_Learned_Route_Count = 0;
        routing::Routes_For_IPX_Connected_Interfaces(record());
        routing::update_ipx_routes(record(), offer(120, "4A.000C.0000.0001", 1, "4B.000C.0000.0001", 1));
        routing::update_ipx_routes(record(), offer(120, "4E.000C.0000.0001", 1, "4C.000C.0000.0001", 3));
        routing::Calculate_IPX_Routing_Table(record());
        // ASSERT_EQ leaves only the lambda, so after a failure here the test is marked failed but
        // the calling loop carries on.
        ASSERT_EQ(record().Ipx_Route_Count, 4);
    };
    const std::vector<std::string> left = {"C 4C.000C.1234.5670 0 null", "R 4E.000C.0000.0001 1 4C.000C.0000.0001"};
    struct Case {
        const char* what;
        const char* line_protocol;
        int16_t shut;
        bool told;  // the line timer's seam ran
    };
    // The two ways must end alike. Line_Went_Down clears the candidates and the table by itself,
    // while the untold cases leave it to the next calculation to notice the state of the port. In
    // the last case the line still reads up, so Shutdown alone has to be enough.
    for (const Case& c : {Case{"line down, told", "down", kFalse, true}, Case{"shut, told", "down", kTrue, true},
                          Case{"line down, not told", "down", kFalse, false},
                          Case{"shut while the line reads up", "up", kTrue, false}}) {
        SCOPED_TRACE(c.what);
        serial0().Shutdown = kFalse;
        serial0().Line_Protocol = "up";
        fill();
        serial0().Line_Protocol = c.line_protocol;
        serial0().Shutdown = c.shut;
        if (c.told) {
            routing::Line_Went_Down(record(), 1);
        } else {
            routing::Calculate_IPX_Routing_Table(record());
        }
        EXPECT_EQ(table(), left);
        EXPECT_EQ(record().Ipx_Learned_Route_Count, 2);
        // Nothing is taken or refreshed on it meanwhile.
        routing::update_ipx_routes(record(), offer(120, "4A.000C.0000.0001", 1, "4B.000C.0000.0001", 1));
        routing::Routes_For_IPX_Connected_Interfaces(record());
        // The sender also offers the addresses of the interfaces it sends on as candidates, so
        // from here on only the table is compared and not the number of candidates.
        routing::Routes_For_IPX_RIP(*window);
        EXPECT_EQ(table(), left);
    }
    // Up again: its network is back at the next connected pass.
    serial0().Shutdown = kFalse;
    serial0().Line_Protocol = "up";
    // The connected pass recalculates the table itself. 4B now stands last because its old
    // candidate was removed and the new one is added behind those that survived on Ethernet0.
    routing::Routes_For_IPX_Connected_Interfaces(record());
    EXPECT_EQ(table(), (std::vector<std::string>{"C 4C.000C.1234.5670 0 null", "R 4E.000C.0000.0001 1 4C.000C.0000.0001",
                                                 "C 4B.000C.1234.5670 0 null"}));
}

TEST_F(Ipx_Routing_Test, TheSenderAppliesSplitHorizonAndAddsItsOwnAddress) {
    ipx(serial0(), "4B");
    ipx(ethernet0(), "4C");
    serial1().Line_Protocol = "up";  // up, no IPX address: sends nothing
    routing::Routes_For_IPX_Connected_Interfaces(record());
    // 4A is learned on Serial0, the port where 4B is connected. Split horizon must therefore hold
    // back both on Serial0, leaving only 4C there, while Ethernet0 advertises both and leaves out
    // its own 4C.
    routing::update_ipx_routes(record(), offer(120, "4A.000C.0000.0001", 1, "4B.000C.0000.0001", 1));
    routing::Calculate_IPX_Routing_Table(record());
    routing::Routes_For_IPX_RIP(*window);

    ASSERT_EQ(panel.copies.size(), 2u);
    const Packet_Record& on_serial = panel.copies[0].packet;
    EXPECT_EQ(panel.copies[0].interface_name, "Serial0");
    EXPECT_EQ(update_networks(on_serial), (std::vector<std::string>{"4C.000C.1234.5670"}));
    EXPECT_EQ(on_serial.Packet_Kind, "IPX");
    EXPECT_EQ(on_serial.Protocol, "IP");
    EXPECT_EQ(on_serial.Destination_IP, "255.255.255.255");
    // Although the packet travels as protocol IP to a broadcast address, its source field holds
    // the IPX address of the sending port. The receiver compares the network in this field with
    // that of its own interface.
    EXPECT_EQ(on_serial.Source_IP, "4B.000C.1234.5670");
    EXPECT_EQ(on_serial.Update_Flag, 1);
    EXPECT_EQ(on_serial.Sender_Out_Interface, "Serial0");
    const Packet_Record& on_ethernet = panel.copies[1].packet;
    EXPECT_EQ(update_networks(on_ethernet), (std::vector<std::string>{"4B.000C.1234.5670", "4A.000C.0000.0001"}));
    EXPECT_EQ(on_ethernet.Source_MAC, "000C.1234.5670");
    EXPECT_EQ(on_ethernet.L2_Encapsulation, ethernet0().Layer2_Type);

    EXPECT_TRUE(is_true(serial0().Ipx_Enabled));
    EXPECT_FALSE(is_true(serial1().Ipx_Enabled));
    // Own addresses as R candidates, superseded by the connected ones.
    EXPECT_EQ(record().Ipx_Learned_Route_Count, 5);
    // Positions 1 to 3 are connected 4B, connected 4C and learned 4A. The sender has appended
    // Serial0's own address at 4 and Ethernet0's at 5. Both repeat a network that an earlier
    // connected candidate holds, so five candidates still give three routes.
    EXPECT_EQ(record().Ipx_Learned_Routes[4].Route_Code, "R");
    EXPECT_EQ(record().Ipx_Learned_Routes[4].Next_Hop, "4B.000C.1234.5670");
    routing::Calculate_IPX_Routing_Table(record());
    EXPECT_EQ(record().Ipx_Route_Count, 3);

    // An interface with nothing to advertise still sends, with no entries.
    record().Ipx_Route_Count = 1;  // only 4B, connected on Serial0
    panel.copies.clear();
    // The remaining route keeps the name Serial0 and interface number 1, but position 1 is now
    // Ethernet0. The expected counts, 1 and then 0, hold only if split horizon compares interface
    // names and not positions.
    std::swap(record().Interfaces[1], record().Interfaces[3]);  // Ethernet first, then Serial0
    routing::Routes_For_IPX_RIP(*window);
    ASSERT_EQ(panel.copies.size(), 2u);
    EXPECT_EQ(panel.copies[0].packet.IPX_Route_Count, 1);
    EXPECT_EQ(panel.copies[1].packet.IPX_Route_Count, 0);
}

TEST_F(Ipx_Routing_Test, FrameRelaySendsOneCopyPerCircuit) {
    struct Case {
        const char* what;
        std::vector<std::pair<int16_t, std::string>> maps;
        std::vector<std::string> interface_dlcis;
        std::vector<std::string> sent_on;
    };
    // Circuits come from the maps marked broadcast, then from the interface's own DLCI list, and a
    // number found in both is used once. The pair "100" and "10" guards against matching by part
    // of a text, which would lose "10". With no circuit at all nothing is sent, not even one copy
    // without a DLCI.
    const std::vector<Case> cases = {
        {"broadcast map and interface DLCI", {{kTrue, "102"}, {kFalse, "103"}}, {"104"}, {"102", "104"}},
        {"DLCIs are whole texts", {{kTrue, "100"}}, {"10"}, {"100", "10"}},
        {"a DLCI both mapped and listed goes once", {{kTrue, "102"}, {kTrue, "102"}}, {"102", "103"}, {"102", "103"}},
        {"neither maps nor DLCIs", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Interface_Record& port = serial0();
        port.Encapsulation = "FRAME-RELAY";
        // The port is shared by all the cases, so both counts go back to 0; otherwise circuits of
        // the former case would be sent on too.
        port.Frame_Map_Count = 0;
        port.Dlci_Count = 0;
        ipx(port, "4B");
        for (const auto& [broadcast, dlci] : c.maps) {
            ++port.Frame_Map_Count;
            port.Frame_Relay_Maps[port.Frame_Map_Count].Broadcast = broadcast;
            port.Frame_Relay_Maps[port.Frame_Map_Count].Map_Dlci = dlci;
        }
        for (const std::string& dlci : c.interface_dlcis) port.Dlcis[++port.Dlci_Count] = dlci;
        panel.copies.clear();
        routing::Routes_For_IPX_RIP(*window);
        std::vector<std::string> dlcis;
        for (const auto& copy : panel.copies) dlcis.push_back(copy.packet.DLCI);
        EXPECT_EQ(dlcis, c.sent_on);
    }
    // The next interface, not on frame relay, carries no circuit along.
    ipx(ethernet0(), "4C");
    // Serial0 is still on frame relay with address 4B and without circuits, as the last case left
    // it. This makes 201 its only circuit, so exactly one copy per interface is expected.
    serial0().Dlcis[++serial0().Dlci_Count] = "201";
    panel.copies.clear();
    routing::Routes_For_IPX_RIP(*window);
    ASSERT_EQ(panel.copies.size(), 2u);
    EXPECT_EQ(panel.copies[0].packet.DLCI, "201");
    EXPECT_EQ(panel.copies[1].packet.DLCI, "");
}

TEST_F(Ipx_Routing_Test, TheReceiverTakesUpdatesFromItsOwnNetworkOnly) {
    ipx(serial0(), "4B");
    Packet_Record update;
    update.Packet_Kind = "IPX";
    update.Source_IP = "4B.000C.9999.0001";
    update.Update_Flag = 1;
    update.IPX_Route_Count = 2;
    update.IPX_Routes[1].Network = "4C.000C.9999.0001";
    update.IPX_Routes[2].Network = "4D.000C.9999.0001";

    struct Case {
        const char* what;
        int16_t interface_index;
        std::string source;
        int16_t routing;
        int taken;
    };
    // The first four cases each break one condition, and the update is then dropped whole; the
    // last meets them all and both entries are taken. That case must stay last: the checks after
    // the loop read its candidates and reuse its source address and its routing switch.
    const std::vector<Case> cases = {
        {"another network", 1, "4E.000C.9999.0001", kTrue, 0},
        {"no IPX address on the interface", 2, "4B.000C.9999.0001", kTrue, 0},
        {"IPX routing off", 1, "4B.000C.9999.0001", kFalse, 0},
        {"a sender without a network", 1, "4B", kTrue, 0},
        {"the same network", 1, "4B.000C.9999.0001", kTrue, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record().Ipx_Learned_Route_Count = 0;
        record().Ipx_Routing = c.routing;
        update.Source_IP = c.source;
        routing::Routing_Protocol_Reception(*window, c.interface_index, update);
        EXPECT_EQ(record().Ipx_Learned_Route_Count, c.taken);
    }
    // The second entry of the update. Its next hop is the source address of the packet and its
    // interface the one the packet arrived on.
    const Ipx_Route_Record& learned = record().Ipx_Learned_Routes[2];
    EXPECT_EQ(learned.Network, "4D.000C.9999.0001");
    EXPECT_EQ(learned.Route_Code, "R");
    EXPECT_EQ(learned.Admin_Dist, 120);
    EXPECT_EQ(learned.Hops, 1);
    EXPECT_EQ(learned.Next_Hop, "4B.000C.9999.0001");
    EXPECT_EQ(learned.Out_Interface, "Serial0");
    EXPECT_EQ(learned.Interface_Index, 1);

    // Learned on a sub-interface, the route names the main interface.
    record().Logical_Interface_Count = 1;
    // Position 4 is the first one behind the three physical interfaces, which is where
    // sub-interfaces are kept. It gets network 4B as well, so the same update is accepted on it.
    record().Interfaces[4].Interface_Name = "Serial0.7";
    record().Interfaces[4].Is_Subinterface = kTrue;
    ipx(record().Interfaces[4], "4B");
    record().Ipx_Learned_Route_Count = 0;
    routing::Routing_Protocol_Reception(*window, 4, update);
    EXPECT_EQ(record().Ipx_Learned_Routes[1].Out_Interface, "Serial0");
}

TEST_F(Ipx_Routing_Test, ForwardingTakesTheLastRouteAndSpendsTheTtl) {
    ipx(serial0(), "4B");
    ipx(serial1(), "4D");
    routing::update_ipx_routes(record(), offer(120, "4C.1", 1, "4B.2", 1));
    routing::update_ipx_routes(record(), offer(120, "4C.2", 1, "4D.2", 2));
    routing::Calculate_IPX_Routing_Table(record());
    // Both offers named Serial0, so the second route is pointed at Serial1 by hand. This has to
    // come after the calculation, which would rebuild the row and lose the name.
    record().Ipx_Routes[2].Out_Interface = "Serial1";

    struct Case {
        const char* what;
        std::string destination;
        int16_t ttl;
        std::string source;
        bool sent;
    };
    // Both routes lead to network 4C with equal distance and hops, so both are in the table, and
    // leaving by Serial1 shows that the later one is used. TTL 10 goes out as 9 and 3 as 2. The
    // case with -1 shows that a test for exactly 0 would not do.
    const std::vector<Case> cases = {
        {"the later route carries it", "4C.000C.0000.0009", 10, "", true},
        {"a source it came with stays", "4C.000C.0000.0009", 3, "4A.7", true},
        {"no route", "4E.000C.0000.0009", 10, "", false},
        {"no network in the destination", "4C", 10, "", false},
        {"TTL spent", "4C.000C.0000.0009", 0, "", false},
        {"TTL stepped past 0", "4C.000C.0000.0009", -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.copies.clear();
        Packet_Record packet;
        packet.Protocol = "IPX";
        packet.Packet_Kind = "PING-REQUEST";
        packet.Destination_IP = c.destination;
        packet.Source_IP = c.source;
        packet.TTL = c.ttl;
        routing::ipx_route_packet(*window, packet);
        // An ASSERT and not an EXPECT, because the lines below index the first copy and would read
        // past an empty list.
        ASSERT_EQ(panel.copies.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        const Packet_Record& sent = panel.copies[0].packet;
        EXPECT_EQ(panel.copies[0].interface_name, "Serial1");
        EXPECT_EQ(sent.Sender_Out_Interface, "Serial1");
        EXPECT_EQ(sent.TTL, c.ttl - 1);
        // A packet without a source gets the address of the interface it leaves by, here
        // "4D.000C.1234.5670"; one that has a source keeps it.
        EXPECT_EQ(sent.Source_IP, c.source.empty() ? serial1().Ipx_Node : c.source);
        EXPECT_EQ(sent.Protocol, "IPX");
    }
}

}  // namespace
}  // namespace routing_test
