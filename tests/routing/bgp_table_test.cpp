// The BGP table on a router's own record: entries added and refreshed by
// network, prefix and next hop, one removal per maintenance pass, the best
// entry per network offered as a "B" candidate (with synchronization only
// when another route covers it), and the receiver of updates with its peer
// check and neighbour bookkeeping.

#include <gtest/gtest.h>

#include "simulator/routing/bgp_protocol.h"
#include "tests/routing/routing_fixture.h"

namespace routing_test {
namespace {

using routing::Route_Offer;

// Offers carry the prefix as a number while table entries keep it as text, so 24 here is compared
// as "24" later. Network, prefix and next hop form the key; the rest stays the same unless a test
// alters it.
Route_Offer bgp_offer(const std::string& network, int16_t prefix, const std::string& next_hop, int32_t metric = 1) {
    Route_Offer offer;
    offer.NET_PORTION = network;
    offer.Out_Interface = "Serial0";
    offer.next_hop = next_hop;
    offer.Slash_Mask = prefix;
    offer.Admin_Dist = routing::kBgpTableDistance;
    offer.Route_Type = "B";
    offer.metric = metric;
    offer.out_interface_IP = "10.12.12.2";
    offer.interface_number = 1;
    return offer;
}

class Bgp_Table_Test : public Routing_Test {
protected:
    void SetUp() override {
        Routing_Test::SetUp();
        make_2501();
        address(device().Interfaces[1], "10.12.12.2", "255.255.255.0", 24, "10.12.12.0");
        address(device().Interfaces[3], "192.168.2.1", "255.255.255.0", 24, "192.168.2.0");
        device().Routing.Bgp_Enabled = kTrue;
        device().Routing.Bgp_As = "200";
        device().Routing.Bgp_Neighbor_Count = 1;
        // Starts not established and with its later fields empty, so a test can tell what an
        // update filled in.
        device().Routing.Bgp_Neighbors[1] = Bgp_Neighbor_Record{"10.12.12.1", kFalse, "100", "", "", 0.0F};
        device().Routing.Bgp_Network_Count = 1;
        device().Routing.Bgp_Networks[1] = Bgp_Network_Record{"192.168.2.0", "255.255.255.0"};
    }
    Device_Record& d() { return device(); }
    // A window holding the router as configured so far.
    frmDocument& configured_window() {
        // Copied first and written back after router_window, so the settings made on d() hold
        // whatever that call puts there. The receiver's results are read from window.Record, and
        // changes to d() belong before this call.
        Device_Record configured = d();
        configured.Device_Number = 1;
        frmDocument& window = router_window(1, "R2");
        d() = configured;
        window.Record = configured;
        return window;
    }
    int candidates_of(const std::string& code) {
        int n = 0;
        // Walks the live part alone, 1 to Candidate_Route_Count, so a test that sets the count to
        // 0 starts again from none.
        for (int i = 1; i <= d().Candidate_Route_Count; ++i) n += d().Candidate_Routes[i].Route_Type == code ? 1 : 0;
        return n;
    }
    // An update from that source and AS carrying the routes.
    static Packet_Record update_from(const std::string& source, const std::string& as,
                                     std::initializer_list<Route_Entry> routes) {
        Packet_Record update;
        update.Packet_Kind = "BGP";
        update.Source_IP = source;
        update.BGP_AS = as;
        // The address before the comma is what the receiver is expected to record as the
        // neighbour's Remote_Router_Id.
        update.AS_Path = "172.16.1.1,";
        for (const Route_Entry& route : routes) update.Routes[++update.Route_Count] = route;
        return update;
    }
    // A route of an update as the sender copies it from its routing table.
    static Route_Entry carried(const std::string& network, const std::string& prefix, const std::string& next_hop,
                               const std::string& path) {
        Route_Entry e;
        e.NET_PORTION = network;
        e.Slash_Mask = prefix;
        e.next_hop = next_hop;
        e.ASPath = path;
        e.metric = 1;
        e.Admin_Dist = 20;
        return e;
    }
};

TEST_F(Bgp_Table_Test, EntriesAreKeyedByNetworkPrefixAndNextHop) {
    routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 24, "10.12.12.1"), "100 ");
    ASSERT_EQ(d().Bgp_Table_Count, 1);
    // A reference into the table, so the checks after the refresh read the same entry as it then
    // stands.
    const Route_Entry& first = d().Bgp_Table[1];
    EXPECT_EQ(first.Age, 1);
    EXPECT_EQ(first.Slash_Mask, "24");
    EXPECT_EQ(first.ASPath, "100 ");
    EXPECT_EQ(first.Out_Interface_Number, 1);
    // A new entry whose next hop is a neighbour marks it established.
    EXPECT_TRUE(is_true(d().Routing.Bgp_Neighbors[1].Established));

    // The same key refreshes and keeps what was stored first.
    Route_Offer again = bgp_offer("172.16.1.0", 24, "10.12.12.1", 7);
    // Interface, metric and path all differ from the first offer, so the checks below show that a
    // refresh takes over none of them and just moves Age from 1 to 0.
    again.Out_Interface = "Serial1";
    routing::update_BGP_routes(d(), again, "300 100 ");
    ASSERT_EQ(d().Bgp_Table_Count, 1);
    EXPECT_EQ(first.Age, 0);
    EXPECT_EQ(first.metric, 1);
    EXPECT_EQ(first.ASPath, "100 ");
    EXPECT_EQ(first.Out_Interface, "Serial0");

    // Another next hop or prefix is another entry; an empty network none.
    routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 24, "10.13.13.1"), "");
    routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 16, "10.12.12.1"), "");
    routing::update_BGP_routes(d(), bgp_offer("", 24, "10.12.12.1"), "");
    EXPECT_EQ(d().Bgp_Table_Count, 3);
}

TEST_F(Bgp_Table_Test, AFullTableTakesNoFiftyFirstEntry) {
    // The 51 networks all differ, so none is a refresh: 50 fill the table and the last is left out
    // with one log line, without overwriting slot 50.
    for (int k = 1; k <= 51; ++k) {
        routing::update_BGP_routes(d(), bgp_offer("10." + std::to_string(k) + ".0.0", 16, "10.12.12.1"), "");
    }
    EXPECT_EQ(d().Bgp_Table_Count, 50);
    EXPECT_EQ(d().Bgp_Table[50].NET_PORTION, "10.50.0.0");
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("update BGP routes() - frmDocument - 9 - Subscript out of range"), std::string::npos)
        << lines[0];
}

TEST_F(Bgp_Table_Test, MaintenanceRemovesOneExpiredEntryPerPass) {
    for (const char* network : {"10.1.0.0", "10.2.0.0", "10.3.0.0", "10.4.0.0"}) {
        routing::update_BGP_routes(d(), bgp_offer(network, 16, "10.12.12.1"), "");
    }
    // Three entries are equally expired, so three passes are needed. A pass that removes one ages
    // nothing, which is why the fourth entry still has Age 0 after all three.
    for (int i = 1; i <= 3; ++i) d().Bgp_Table[i].Age = 64;
    d().Bgp_Table[4].Age = 0;
    // First pass: entry 1 goes, the others are not aged.
    routing::Maintain_BGP_Routing_Table(d());
    ASSERT_EQ(d().Bgp_Table_Count, 3);
    EXPECT_EQ(d().Bgp_Table[1].NET_PORTION, "10.2.0.0");
    EXPECT_EQ(d().Bgp_Table[1].Age, 64);
    // The entries behind the gap move down: what was entry 4 now sits in slot 3.
    EXPECT_EQ(d().Bgp_Table[3].Age, 0);
    routing::Maintain_BGP_Routing_Table(d());
    routing::Maintain_BGP_Routing_Table(d());
    ASSERT_EQ(d().Bgp_Table_Count, 1);
    EXPECT_EQ(d().Bgp_Table[1].NET_PORTION, "10.4.0.0");
    EXPECT_EQ(d().Bgp_Table[1].Age, 0);
    // Unrefreshed from 0, an entry goes on the 22nd pass.
    for (int pass = 1; pass <= 21; ++pass) routing::Maintain_BGP_Routing_Table(d());
    EXPECT_EQ(d().Bgp_Table_Count, 1);
    routing::Maintain_BGP_Routing_Table(d());
    EXPECT_EQ(d().Bgp_Table_Count, 0);
}

TEST_F(Bgp_Table_Test, TheBestEntryPerNetworkIsOfferedAsARouteOfItsOwnKind) {
    struct Case {
        const char* name;
        int32_t first_metric;
        int32_t second_metric;
        std::string offered_next_hop;
    };
    // With metrics 1 and 5 the second entry loses and is marked; with 5 and 1 it becomes the best
    // and the first stays unmarked; with 1 and 1 it also wins, so an equal metric is enough to
    // take over.
    for (const Case& c : {Case{"lower metric first", 1, 5, "10.12.12.1"}, Case{"lower metric later", 5, 1, "10.13.13.1"},
                          Case{"a tie: the later", 1, 1, "10.13.13.1"}}) {
        SCOPED_TRACE(c.name);
        // Emptied by count alone, so old records stay in the slots. The first case leaves slot 2
        // marked, and the next two need it unmarked again.
        d().Bgp_Table_Count = 0;
        d().Candidate_Route_Count = 0;
        routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 24, "10.12.12.1", c.first_metric), "");
        routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 24, "10.13.13.1", c.second_metric), "");
        routing::Calculate_BGP_Routing_Table(d(), 0);
        ASSERT_EQ(candidates_of("B"), 1);
        const Route_Entry& b = d().Candidate_Routes[d().Candidate_Route_Count];
        EXPECT_EQ(b.next_hop, c.offered_next_hop);
        EXPECT_EQ(b.Admin_Dist, 18);
        // The offered metric is 99, not the winning entry's 1: metrics decide between BGP entries
        // but are not carried over to the candidate.
        EXPECT_EQ(b.metric, 99);
        EXPECT_EQ(b.Slash_Mask, "24");
        // Only an entry beaten by an earlier one is marked.
        EXPECT_EQ(d().Bgp_Table[2].Superseded, c.offered_next_hop == "10.12.12.1" ? kTrue : kFalse);
        EXPECT_EQ(d().Bgp_Table[1].Superseded, kFalse);
    }
}

TEST_F(Bgp_Table_Test, SynchronizationWaitsForAnotherRouteToTheNetwork) {
    d().Bgp_Synchronization = kTrue;
    routing::update_BGP_routes(d(), bgp_offer("172.16.1.0", 24, "10.12.12.1"), "100 ");
    routing::Calculate_BGP_Routing_Table(d(), 0);
    EXPECT_EQ(candidates_of("B"), 0);
    // A static route covering the network lets it go at the next calculation.
    ++d().Routing_Table_Count;
    Route_Entry& covering = d().Routing_Table[d().Routing_Table_Count];
    covering.Route_Type = "S";
    covering.NET_PORTION = "172.16.0.0";
    covering.Slash_Mask = "16";
    routing::Calculate_BGP_Routing_Table(d(), 0);
    EXPECT_EQ(candidates_of("B"), 1);
    // Without synchronization nothing is needed.
    d().Bgp_Synchronization = kFalse;
    // Both lists are emptied: this one takes the covering route away, the other drops the
    // candidate of the last calculation, so the 1 counted below is new.
    d().Routing_Table_Count = 0;
    d().Candidate_Route_Count = 0;
    routing::Calculate_BGP_Routing_Table(d(), 0);
    EXPECT_EQ(candidates_of("B"), 1);
}

TEST_F(Bgp_Table_Test, AtMostThirtyBestRoutesAreOfferedInOneCalculation) {
    // The table holds 50 entries and takes all 31 networks, so the limit met here is that of the
    // calculation, which logs one line for the 31st.
    for (int k = 1; k <= 31; ++k) {
        routing::update_BGP_routes(d(), bgp_offer("10." + std::to_string(k) + ".0.0", 16, "10.12.12.1"), "");
    }
    routing::Calculate_BGP_Routing_Table(d(), 0);
    EXPECT_EQ(candidates_of("B"), 30);
    const std::vector<std::string> lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Calculate BGP Routing Table()"), std::string::npos) << lines[0];
}

TEST_F(Bgp_Table_Test, TheReceiverTakesRoutesFromPeersAndRecordsTheSender) {
    frmDocument& window = configured_window();
    // The third route points back here.
    Packet_Record update = update_from("10.12.12.1", "100",
                                       {carried("172.16.1.0", "24", "", "100 "),
                                        carried("172.16.2.0", "24", "10.99.99.9", "100 "),
                                        carried("192.168.9.0", "24", "10.12.12.2", "100 ")});
    routing::Receive_BGP_Update(window, 1, update);
    const Device_Record& w = window.Record;
    ASSERT_EQ(w.Bgp_Table_Count, 3);
    EXPECT_EQ(w.Bgp_Table[1].next_hop, "10.12.12.1");  // no next hop: the sender
    EXPECT_EQ(w.Bgp_Table[2].next_hop, "10.99.99.9");  // another AS: its own next hop
    EXPECT_EQ(w.Bgp_Table[2].ASPath, "100 ");
    EXPECT_EQ(w.Bgp_Table[3].NET_PORTION, "192.168.2.0");  // the own network
    EXPECT_EQ(w.Bgp_Table[3].next_hop, "0.0.0.0");
    EXPECT_EQ(w.Bgp_Table[3].metric, 0);
    EXPECT_EQ(w.Bgp_Table[3].Out_Interface, "Ethernet0");
    const Bgp_Neighbor_Record& peer = w.Routing.Bgp_Neighbors[1];
    EXPECT_TRUE(is_true(peer.Established));
    EXPECT_EQ(peer.Foreign_Host, "10.12.12.1");
    EXPECT_EQ(peer.Remote_Router_Id, "172.16.1.1");
    EXPECT_EQ(peer.Local_Interface, 1.0F);
}

TEST_F(Bgp_Table_Test, AnUpdateFromTheSameAsTakesTheSenderAsNextHop) {
    d().Routing.Bgp_Neighbors[1].Remote_As = "200";
    frmDocument& window = configured_window();
    Packet_Record update = update_from("10.12.12.1", "200", {carried("172.16.2.0", "24", "10.99.99.9", "")});
    routing::Receive_BGP_Update(window, 1, update);
    ASSERT_GE(window.Record.Bgp_Table_Count, 1);
    EXPECT_EQ(window.Record.Bgp_Table[1].next_hop, "10.12.12.1");
}

TEST_F(Bgp_Table_Test, OnlyConfiguredPeersFillTheTable) {
    struct Case {
        const char* name;
        std::string source;
        std::string as;
        bool taken;
    };
    for (const Case& c : {Case{"a neighbour's address", "10.12.12.1", "999", true},
                          Case{"a neighbour's AS from a loopback", "1.1.1.1", "100", true},
                          Case{"a stranger", "10.12.12.7", "999", false}}) {
        SCOPED_TRACE(c.name);
        frmDocument& window = configured_window();
        Packet_Record update = update_from(c.source, c.as, {carried("172.16.1.0", "24", "", "")});
        routing::Receive_BGP_Update(window, 1, update);
        // 2 is the carried route plus the own network; a stranger's update leaves 0, so the own
        // network is not added either.
        EXPECT_EQ(window.Record.Bgp_Table_Count, c.taken ? 2 : 0);
        // Closes this case's window so that the next case opens router 1 anew; the reference above
        // must not be used after this.
        state.Unload_Device_Windows();
    }
}

TEST_F(Bgp_Table_Test, AStoppedProcessKeepsItsTableButStillRecordsTheSender) {
    d().Routing.Bgp_Enabled = kFalse;
    frmDocument& window = configured_window();
    // The empty AS does not match the neighbour's 100, so the sender is recognised by its address
    // alone.
    Packet_Record update = update_from("10.12.12.1", "", {carried("172.16.1.0", "24", "", "")});
    routing::Receive_BGP_Update(window, 1, update);
    EXPECT_EQ(window.Record.Bgp_Table_Count, 0);
    EXPECT_TRUE(is_true(window.Record.Routing.Bgp_Neighbors[1].Established));
}

}  // namespace
}  // namespace routing_test
