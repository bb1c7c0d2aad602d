// Traffic across the two-router network: a ping end to end with address
// resolution, looped routes against the TTL and the delivery bound, "show
// arp", and the cases reception must get right.

#include <gtest/gtest.h>
#include <pthread.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "simulator/network/debug_output.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

// Each test builds two routers with a station behind each, sends a packet in, and reads the
// outcome from shared state once the call returns, because a delivery and everything it triggers
// finish inside that call. Forwarding tests also record each delivery in a list, so they can count
// hops and check the MACs and TTLs seen on the way. Reception cases skip the sender: they either
// place a packet straight at a cable end or send one, then check the same network. The packet
// under way lives in one shared slot, which holds the last answer after a send and must be filled
// before a direct hand-in.
const std::string kCrLf = "\r\n";

std::string pad24(const std::string& address) { return address + std::string(24 - address.size(), ' '); }

// Counts lines, not occurrences, so a line with the text twice adds one, and a log that does not
// exist counts as 0. The whole file is read, so an exact count holds only if nothing earlier wrote
// the same text to it.
int log_lines_with(const std::string& needle) {
    std::ifstream in(strovan_log::log_path());
    std::string line;
    int count = 0;
    while (std::getline(in, line))
        if (line.find(needle) != std::string::npos) ++count;
    return count;
}

// Runs the work on a thread with a stack of the given size.
void run_with_stack(std::size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // pthread_create takes. The work therefore travels through the void pointer and is cast back
    // to its const type here.
    auto body = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    // The const_cast only fits the argument to void*; the thread body never changes the work. If
    // the thread can't be created, ASSERT_EQ leaves this helper alone and the calling test goes on
    // to its own checks.
    ASSERT_EQ(pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work)), 0);
    // The join must come before the return: the work is held by reference and its captures live in
    // the caller's frame.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

class Forwarding : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the folders exist before the
    // network does and outlast it.
    platform::testing::ScopedSuiteFolders folders;
    Two_Router_Network net;
    std::vector<std::pair<std::string, Packet_Record>> wire;  // (sender "RouterN/Interface", packet)

    void SetUp() override {
        // The observer is set after the network is built, so the list holds only what tests send.
        // Each packet is stored as a copy, which keeps it as it was at that delivery while the
        // shared current packet goes on changing.
        net.panel.Delivery_Observer = [this](const std::string& device, const std::string& interface,
                                             const Packet_Record& packet) {
            // The observer sees the far end; keep the kind and the MACs.
            wire.emplace_back(device + "/" + interface, packet);
        };
    }
    // Counts every kind of packet that arrived at this end, ARP and error messages included; a
    // test that wants one kind must filter the list itself.
    int deliveries_to(const frmDocument& window, const std::string& interface) const {
        const std::string end = Network_Fixture::name_of(window) + "/" + interface;
        return static_cast<int>(std::count_if(wire.begin(), wire.end(), [&](const auto& d) { return d.first == end; }));
    }
};

TEST_F(Forwarding, PingAcrossTwoRoutersResolvesAndAnswersInsideTheCall) {
    auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *request);

    EXPECT_EQ(net.pc1.Record.Output_Text, "!!!!!");
    EXPECT_EQ(net.pc1.Record.Output_Ready, kTrue);
    EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
    EXPECT_EQ(net.state.Current_Packet().Packet_Kind, "PING-REPLY");
    EXPECT_EQ(net.state.Current_Packet().Destination_IP, "10.1.1.10");
    EXPECT_EQ(net.state.Current_Packet().Source_IP, "10.2.2.10");

    const Window_Tables& r1 = net.r1.Tables;
    bool learned = false;
    // ARP slots are numbered from 1 to Arp_Count. Both the address and the MAC must match in the
    // same slot, and |= keeps a hit from being lost to later slots.
    for (int k = 1; k <= r1.Arp_Count; ++k)
        learned |= r1.Arp_Table[k].IP_Address == "10.1.1.10" &&
                   r1.Arp_Table[k].MAC_Address == Network_Fixture::port(net.pc1, "Ethernet0").Mac_Address;
    EXPECT_TRUE(learned);

    // Both serial crossings (request and reply) carry the no-resolution MAC.
    int serial = 0;
    for (const auto& [end, packet] : wire) {
        // The slash ties the match to the interface part of "RouterN/Interface". Ethernet
        // deliveries are skipped, since they carry resolved MACs or ARP broadcasts.
        if (end.find("/Serial0") == std::string::npos) continue;
        ++serial;
        EXPECT_EQ(packet.Destination_MAC, "AAAA.AAAA.AAAA") << end << " " << packet.Packet_Kind;
    }
    // One delivery is the request arriving at R2 and the other the reply arriving at R1. Any ARP
    // exchange over the serial line would push the count above 2.
    EXPECT_EQ(serial, 2);
    // The answer started with a full TTL: 15, less one per router on the way back.
    EXPECT_EQ(net.state.Current_Packet().TTL, 15 - 3);
}

TEST_F(Forwarding, SecondPingUsesTheCacheAndSendsNoArp) {
    auto first = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *first);
    // Drops the first ping's deliveries, ARP among them, so that the checks below see the second
    // ping alone.
    wire.clear();
    auto second = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *second);
    EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
    for (const auto& [end, packet] : wire) EXPECT_NE(packet.Packet_Kind, "ARP-REQUEST") << end;
    // The request ends at R1, R2 and PC2, and the reply at R2, R1 and PC1. The exact count also
    // catches an ARP reply, which the loop above would let through.
    EXPECT_EQ(wire.size(), 6U);  // three hops each way
}

TEST_F(Forwarding, LoopedStaticRoutesCrossTheSerialCableFifteenTimes) {
    Network_Fixture::route(net.r1, "S", "9.9.9.0", 24, "Serial0", "10.0.0.2");
    Network_Fixture::route(net.r2, "S", "9.9.9.0", 24, "Serial0", "10.0.0.1");
    auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("9.9.9.9"));
    // Cleared so that the answer checked below can only come from this send.
    net.panel.Probe_Answer = {};
    net.send_from(net.r1, *request);
    const auto crossings = [&](const std::string& kind) {
        return std::count_if(wire.begin(), wire.end(), [&](const auto& d) { return d.second.Packet_Kind == kind; });
    };
    EXPECT_EQ(deliveries_to(net.r1, "Serial0") + deliveries_to(net.r2, "Serial0"), 16);
    EXPECT_EQ(crossings("PING-REQUEST"), 15);
    // The router where the time ran out (the 15th crossing ends at R2) tells the sender.
    EXPECT_EQ(crossings("TIME-EXCEEDED"), 1);
    EXPECT_EQ(net.panel.Probe_Answer.Kind, "TIME-EXCEEDED");
    EXPECT_EQ(net.panel.Probe_Answer.Address, "10.0.0.2");
    EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
    // No log line means that the TTL ended the loop and the delivery bound was not reached.
    EXPECT_EQ(log_lines_with("Packet into panel()"), 0);
}

TEST_F(Forwarding, EndlessLoopStopsAtTheDepthBoundWithOneLogLine) {
    Network_Fixture::route(net.r1, "S", "9.9.9.0", 24, "Serial0", "10.0.0.2");
    Network_Fixture::route(net.r2, "S", "9.9.9.0", 24, "Serial0", "10.0.0.1");
    // Each delivery runs inside the one before, so the loop uses stack at every crossing. The work
    // runs on a 4 MiB stack (4 << 20 = 4194304 bytes), which has to hold the full permitted depth;
    // raising the bound or the size of a frame needs this checked again.
    run_with_stack(4U << 20, [&] {
        // With a TTL of 32767 the hop limit does not stop the loop first, so the depth bound has
        // to.
        auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("9.9.9.9", 32767));
        net.send_from(net.r1, *request);
    });
    // The deepest nesting equals the number of serial arrivals because the loop is one unbroken
    // chain: every crossing is one level deeper than the last, and the packet that would exceed
    // the bound is not delivered.
    EXPECT_EQ(net.panel.Deepest_Nesting(), network::Network_Part::kMaxDeliveryDepth);
    EXPECT_EQ(deliveries_to(net.r1, "Serial0") + deliveries_to(net.r2, "Serial0"),
              network::Network_Part::kMaxDeliveryDepth);
    EXPECT_EQ(log_lines_with("Packet into panel()"), 1);
    // The next delivery works again, and a second overflow logs again.
    auto ping = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    // A normal ping succeeding here shows that the nesting level is unwound after the overflow; a
    // level left at the bound would block this delivery.
    net.send_from(net.pc1, *ping);
    EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
}

TEST_F(Forwarding, ShowArpListsOwnAndLearnedAddressesAndClearArpEmptiesIt) {
    auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *request);
    net.r1.Make_Active_Router();
    const std::string r1_mac = Network_Fixture::port(net.r1, "Ethernet0").Mac_Address;
    const std::string pc1_mac = Network_Fixture::port(net.pc1, "Ethernet0").Mac_Address;
    const std::string header =
        kCrLf + "Protocol  Address          Age (min)  Hardware Addr   Type   Interface" + kCrLf;
    // The router's own address shows "-" where a learned entry shows its age in minutes.
    const std::string own = "Internet  " + pad24("10.1.1.1") + "-   " + r1_mac + "  ARPA   Ethernet0" + kCrLf;
    // PC1 is the only learned entry although the ping went on to PC2, because the serial crossing
    // resolves no address.
    EXPECT_EQ(net.panel.Show_Arp_Text(net.r1),
              header + own + "Internet  " + pad24("10.1.1.10") + "0   " + pc1_mac + "  ARPA   Ethernet0" + kCrLf);

    // The console state stands for the command in progress. The builder writes the text to the
    // window and must set the state back to empty, as the clear command does below.
    net.r1.Record.Console_State = "SHOWARP";
    net.panel.Build_Show_Arp(net.r1);
    EXPECT_NE(net.r1.txtout().Text.find("10.1.1.10"), std::string::npos);
    EXPECT_EQ(net.r1.Record.Console_State, "");

    net.r1.Record.Console_State = "CLEARARP";
    net.panel.Clear_Arp_Table(net.r1);
    EXPECT_EQ(net.r1.Tables.Arp_Count, 0);
    EXPECT_EQ(net.r1.Record.Console_State, "");
    // The own line survives the clearing although Arp_Count is 0, so it is not one of the entries
    // held in the table.
    EXPECT_EQ(net.panel.Show_Arp_Text(net.r1), header + own);
}

TEST_F(Forwarding, ArpAgeIsTheSecondsCounterInMinutesWhenLearned) {
    // 150 / 60 = 2.5 is a tie, and the expected age is 2 where rounding halves up would give 3.
    net.state.Tick_Count = 150;  // 2.5 minutes: halves go to even
    auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.1.1.1"));
    net.send_from(net.pc1, *request);
    // Stops the test if nothing was learned, since slot 1 would then hold no entry worth checking.
    ASSERT_GE(net.r1.Tables.Arp_Count, 1);
    EXPECT_EQ(net.r1.Tables.Arp_Table[1].Age, 2);
    EXPECT_EQ(net.panel.Return_Arp_Entry(net.r1, Network_Fixture::index_of(net.r1, "Ethernet0")), "10.1.1.10");
}

TEST_F(Forwarding, AFullArpTableStoresNoMoreEntries) {
    Window_Tables& tables = net.r1.Tables;
    // The addresses must differ, because a repeated pair is not stored and the table would not
    // fill.
    for (int k = 1; k <= Window_Tables::kArpSlots; ++k) network::Learn_Arp_Entry(net.r1, "10.9.0." + std::to_string(k), "MAC", 1);
    ASSERT_EQ(tables.Arp_Count, Window_Tables::kArpSlots);
    network::Learn_Arp_Entry(net.r1, "10.1.1.10", "0000.0000.0001", 1);
    EXPECT_EQ(tables.Arp_Count, Window_Tables::kArpSlots);
    // The last slot still holds the 100th address, so a full table turns the newcomer away and
    // overwrites nothing.
    EXPECT_EQ(tables.Arp_Table[Window_Tables::kArpSlots].IP_Address, "10.9.0.100");
    // The same pair again adds nothing; a new MAC for a known address does.
    net.r2.Tables.Arp_Count = 0;
    network::Learn_Arp_Entry(net.r2, "10.2.2.10", "A", 1);
    network::Learn_Arp_Entry(net.r2, "10.2.2.10", "A", 1);
    network::Learn_Arp_Entry(net.r2, "10.2.2.10", "B", 1);
    // The address and MAC together decide what counts as a duplicate. The first "A" is stored, the
    // second is skipped, and "B" takes a new slot beside "A", which gives 2.
    EXPECT_EQ(net.r2.Tables.Arp_Count, 2);
}

TEST_F(Forwarding, APingDoesNotLeaveByALineThatIsDown) {
    // First resolve, so the station's default route takes the cache path.
    auto first = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *first);
    ASSERT_EQ(net.panel.Ping_Reply_Received, kTrue);
    // The first ping left the resolution cached, so a failure now comes from the line state and
    // not from an ARP request that went unanswered.
    Network_Fixture::port(net.pc1, "Ethernet0").Line_Protocol = "down";
    auto second = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    net.send_from(net.pc1, *second);
    // The flag was kTrue after the first ping, so 0 also shows that a result does not linger from
    // one send to the next.
    EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
    Network_Fixture::port(net.r1, "Serial0").Line_Protocol = "down";
    auto third = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
    // This ping starts at R1 and heads for R2, so PC1's line, still down, plays no part; only R1's
    // serial line can stop it.
    net.send_from(net.r1, *third);
    EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
}

TEST_F(Forwarding, LongestPrefixWinsAndTheArrivalRuleSparesStaticRoutes) {
    Device_Record& r = net.r1.Record;
    // Empties the table by its count, so the three routes added below are the only candidates.
    r.Routing_Table_Count = 0;
    Network_Fixture::route(net.r1, "R", "10.0.0.0", 8, "Serial0", "10.0.0.2", "10.0.0.1");
    Network_Fixture::route(net.r1, "C", "10.1.1.0", 24, "Ethernet0", "", "10.1.1.1");
    Network_Fixture::route(net.r1, "S", "0.0.0.0", 0, "Ethernet0", "10.1.1.10");
    // 10.1.1.10 leaves by the /24; 10.7.0.1 by the /8 over the serial line.
    auto a = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.1.1.10"));
    net.send_from(net.r1, *a);
    EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
    wire.clear();
    auto b = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.7.0.1"));
    b->Source_IP = "10.1.1.1";
    net.send_from(net.r1, *b);
    // Must be an ASSERT: front() on an empty vector is undefined.
    ASSERT_FALSE(wire.empty());
    EXPECT_EQ(wire.front().first, "Router2/Serial0");
    // Brought by the wire to Serial0 (not sent to R1), the RIP route would
    // send it back: dropped.
    wire.clear();
    net.r1.Tables.Arrival_Interface_Number = Network_Fixture::index_of(net.r1, "Serial0");
    auto c = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.7.0.1"));
    net.panel.ip_route_packet(net.r1, *c);
    EXPECT_TRUE(wire.empty());
    // Routing clears the arrival number even when it drops the packet; a number left behind would
    // make the next packet look as if it had come in on Serial0.
    EXPECT_EQ(net.r1.Tables.Arrival_Interface_Number, 0);
}

// A station sends a packet for 10.9.9.9 on R1's Ethernet, whose route to it
// leads back out of Ethernet0 to a next hop beside the station: sent to
// R1's MAC address the packet goes back out, one TTL step lower; broadcast
// on the wire it goes nowhere.
TEST_F(Forwarding, APacketSentToTheRouterMayLeaveWhereItCameInOneTheWireBroughtMayNot) {
    // The next hop is PC1's own address, so a packet that is forwarded turns up again at the
    // sender's cable end, where the loop below counts it.
    Network_Fixture::route(net.r1, "R", "10.9.0.0", 16, "Ethernet0", "10.1.1.10", "10.1.1.1");
    const std::string station = Network_Fixture::name_of(net.pc1) + "/Ethernet0";
    for (const bool sent_to_r1 : {true, false}) {
        SCOPED_TRACE(sent_to_r1 ? "sent to R1" : "broadcast");
        wire.clear();
        Packet_Record p = Network_Fixture::ping_request("10.9.9.9");
        p.Source_IP = "10.1.1.10";
        p.Source_MAC = Network_Fixture::port(net.pc1, "Ethernet0").Mac_Address;
        // The destination MAC is the only difference between the two passes, so it alone decides
        // whether the packet may go back out.
        p.Destination_MAC = sent_to_r1 ? Network_Fixture::port(net.r1, "Ethernet0").Mac_Address : "FFFF.FFFF.FFFF";
        p.L2_Encapsulation = "ETHERNET";
        // The panel works on the shared current packet, so that is filled first; p stays behind as
        // the packet as it was sent.
        net.state.Current_Packet() = p;
        std::string device = Network_Fixture::name_of(net.pc1);
        std::string name = "Ethernet0";
        net.panel.packet_into_panel(device, name);
        int back = 0;
        for (const auto& [end, packet] : wire) {
            // Other traffic may reach PC1 as well, such as R1 asking for its MAC address, so both
            // the end and the kind are checked.
            if (end != station || packet.Packet_Kind != "PING-REQUEST") continue;
            ++back;
            // Compared with the local copy, since forwarding may have changed the shared packet by
            // now.
            EXPECT_EQ(packet.TTL, p.TTL - 1);
        }
        EXPECT_EQ(back, sent_to_r1 ? 1 : 0);
    }
}

TEST_F(Forwarding, TracerouteProbesCollectOneHopLinePerRouter) {
    auto probe = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.0.0.2"));
    // A text in this field turns the ping into a traceroute probe. It does not appear in the
    // result: the hop lines take its place.
    probe->Traceroute_Text = "Type escape sequence to abort.";
    net.send_from(net.pc1, *probe);
    EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
    EXPECT_EQ(net.state.Current_Packet().Traceroute_Text,
              " 1 10.1.1.1 0 msec 16 msec 0 msec" + kCrLf + " 2 10.0.0.2 20 msec 16 msec *" + kCrLf);
    EXPECT_EQ(net.state.Current_Packet().Hop_Number, 2);
}

// One case of what reception does with a packet handed in at a cable end.
struct Reception_Case {
    // Becomes part of the generated test's name, so it must be unique within the list and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // The act and the check share nothing but the network they are handed, so whatever the check
    // needs must be left in it.
    std::function<void(Two_Router_Network&)> act;
    std::function<void(Two_Router_Network&)> check;
};

class Reception_Cases : public ::testing::TestWithParam<Reception_Case> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

// Hands the packet in at the cable end of the sending device, which is named rather than the
// receiver. The sender's own routing and address resolution are skipped, so the packet must
// already carry its MACs and encapsulation.
void deliver(Two_Router_Network& net, const Packet_Record& packet, frmDocument& from, const std::string& interface) {
    net.state.Current_Packet() = packet;
    std::string device = Network_Fixture::name_of(from);
    std::string name = interface;
    net.panel.packet_into_panel(device, name);
}

// Builds on a ping request and fills in R1 as the sender. The destination MAC stays as
// ping_request sets it, and an answer goes back to 10.1.1.1.
Packet_Record from_r1(Two_Router_Network& net, const std::string& kind, const std::string& destination) {
    Packet_Record p = Network_Fixture::ping_request(destination);
    p.Packet_Kind = kind;
    p.Source_IP = "10.1.1.1";
    p.Source_MAC = Network_Fixture::port(net.r1, "Ethernet0").Mac_Address;
    p.L2_Encapsulation = "ETHERNET";
    return p;
}

TEST_P(Reception_Cases, Behave) {
    // Built anew for each case, so one case's shut ports, full tables or clock settings can't
    // reach another.
    Two_Router_Network net;
    GetParam().act(net);
    GetParam().check(net);
}

INSTANTIATE_TEST_SUITE_P(
    Network, Reception_Cases,
    ::testing::Values(
        Reception_Case{"ArpRequestForAForeignAddressIsDropped",
                       [](Two_Router_Network& net) {
                           deliver(net, from_r1(net, "ARP-REQUEST", "10.1.1.99"), net.r1, "Ethernet0");
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.panel.Arp_Reply_Received, 0);
                           // The request itself is the only delivery; a reply from PC1 would make
                           // it 2.
                           EXPECT_EQ(net.panel.Deliveries(), 1);
                       }},
        Reception_Case{"ArpRequestForTheOwnAddressIsAnswered",
                       [](Two_Router_Network& net) {
                           deliver(net, from_r1(net, "ARP-REQUEST", "10.1.1.10"), net.r1, "Ethernet0");
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.panel.Arp_Reply_Received, kTrue);
                           // R1 stores the answering station in its first slot, which shows that
                           // the reply was taken in as well as sent.
                           EXPECT_EQ(net.r1.Tables.Arp_Table[1].IP_Address, "10.1.1.10");
                       }},
        Reception_Case{"BroadcastPingToAStationIsAnswered",
                       [](Two_Router_Network& net) {
                           deliver(net, from_r1(net, "PING-REQUEST", "255.255.255.255"), net.r1, "Ethernet0");
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
                           EXPECT_EQ(net.r1.Record.Output_Text, "!!!!!");
                       }},
        Reception_Case{"AShutInterfaceDropsEverything",
                       [](Two_Router_Network& net) {
                           Network_Fixture::port(net.r1, "Ethernet0").Shutdown = kTrue;
                           auto request = std::make_unique<Packet_Record>(Network_Fixture::ping_request("10.2.2.10"));
                           net.send_from(net.pc1, *request);
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
                           EXPECT_EQ(net.pc1.Record.Output_Text, "");
                           // An empty ARP table shows that R1 dropped the station's ARP request
                           // before learning from it, so the ping itself had no MAC to go to.
                           EXPECT_EQ(net.r1.Tables.Arp_Count, 0);
                       }},
        Reception_Case{"StationTftpUploadThenRequestReturnsTheFile",
                       [](Two_Router_Network& net) {
                           Packet_Record upload = Network_Fixture::ping_request("10.1.1.10");
                           // A "$" marks an upload and splits the file name from the text; the
                           // request below has a name without "$" and so asks for the file.
                           upload.Result_Text = "r1-confg$\r\nhostname R1";
                           net.send_from(net.r1, upload);
                           // The word tells the receiving router where the returned file goes. It
                           // is set after the upload because only the request brings a file back.
                           net.state.Current_Command_Context.Command_Words[3] = "startup-config";
                           Packet_Record request = Network_Fixture::ping_request("10.1.1.10");
                           request.Result_Text = "r1-confg";
                           net.send_from(net.r1, request);
                       },
                       [](Two_Router_Network& net) {
                           ASSERT_EQ(net.pc1.Record.Tftp_File_Count, 1);
                           EXPECT_EQ(net.pc1.Record.Tftp_Files[1].File_Name, "r1-confg");
                           // The carriage return after the "$" is dropped and the line feed kept.
                           // The answer puts name, "$" and this text together again, and the
                           // leading line feed goes only when the text becomes the startup
                           // configuration.
                           EXPECT_EQ(net.pc1.Record.Tftp_Files[1].File_Text, "\nhostname R1");
                           EXPECT_EQ(net.state.Current_Packet().Result_Text, "r1-confg$\nhostname R1");
                           EXPECT_EQ(net.r1.Record.Startup_Config, "hostname R1");
                           EXPECT_EQ(net.panel.Ping_Reply_Received, kTrue);
                       }},
        Reception_Case{"TftpRequestForAMissingFileFails",
                       [](Two_Router_Network& net) {
                           Packet_Record request = Network_Fixture::ping_request("10.1.1.10");
                           request.Result_Text = "none";
                           net.send_from(net.r1, request);
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.state.Current_Packet().Result_Text, "FAILED");
                           EXPECT_EQ(net.panel.Ping_Reply_Received, 0);
                       }},
        Reception_Case{"TftpUploadIntoAFullTableFails",
                       [](Two_Router_Network& net) {
                           // Only the count is raised, with no files stored, as the count is what
                           // marks the table as full.
                           net.pc1.Record.Tftp_File_Count = Device_Record::kMaxTftpFiles;
                           Packet_Record upload = Network_Fixture::ping_request("10.1.1.10");
                           upload.Result_Text = "late$\r\ntext";
                           net.send_from(net.r1, upload);
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.pc1.Record.Tftp_File_Count, Device_Record::kMaxTftpFiles);
                           EXPECT_EQ(net.state.Current_Packet().Result_Text, "FAILED");
                       }},
        Reception_Case{"TelnetAnswerNeverCarriesThePassword",
                       [](Two_Router_Network& net) {
                           net.r2.Record.Vty_Login = kTrue;
                           net.r2.Record.Vty_Password = "cisco";
                           Packet_Record telnet = Network_Fixture::ping_request("10.0.0.2");
                           telnet.Telnet_Info.Telnet_Flag = kTrue;
                           net.send_from(net.r1, telnet);
                       },
                       [](Two_Router_Network& net) {
                           const Telnet_Info_Record& block = net.state.Current_Packet().Telnet_Info;
                           // The answer tells the caller that a password is needed and which
                           // device asks, while R1's Telnet_Target stays 0: no session is open
                           // yet.
                           EXPECT_EQ(block.Vty_State, network::kVtyPasswordRequired);
                           EXPECT_EQ(block.Target_Device, net.r2.Record.Device_Number);
                           // The window keeps its own number.
                           EXPECT_EQ(net.r1.MyrouterNum, net.r1.Record.Device_Number);
                           EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
                       }},
        Reception_Case{"TelnetWithoutVtyLoginIsNotAvailable",
                       [](Two_Router_Network& net) {
                           Packet_Record telnet = Network_Fixture::ping_request("10.0.0.2");
                           // R2's vty login is not switched on in this case, and that alone
                           // changes the outcome from the case above.
                           telnet.Telnet_Info.Telnet_Flag = kTrue;
                           net.send_from(net.r1, telnet);
                       },
                       [](Two_Router_Network& net) {
                           EXPECT_EQ(net.r1.Record.Output_Text, kCrLf + "Telnet not available");
                       }},
        Reception_Case{"WebRequestWithoutHttpServerIsNotAnswered",
                       [](Two_Router_Network& net) {
                           Packet_Record web = Network_Fixture::ping_request("10.0.0.2");
                           // The port turns the ping into a web request, so R2 withholds the reply
                           // it would give to a plain ping.
                           web.Port = "80";
                           net.send_from(net.r1, web);
                       },
                       [](Two_Router_Network& net) { EXPECT_EQ(net.panel.Ping_Reply_Received, 0); }},
        Reception_Case{"RipDebugPrintsTheSentUpdate",
                       [](Two_Router_Network& net) {
                           net.r1.Record.Debug_Rip = kTrue;
                           Packet_Record& update = net.state.Current_Packet();
                           // Starts from an empty record so that no field of an earlier packet
                           // shows up in the printed update.
                           update = Packet_Record{};
                           update.Packet_Kind = "RIP";
                           update.Route_Count = 1;
                           // Routes are numbered from 1, so a Route_Count of 1 covers this slot.
                           update.Routes[1].NET_PORTION = "10.1.1.0";
                           update.Routes[1].metric = 1;
                           // Called directly: nothing is sent, and the text comes from the current
                           // packet and the interface given by its index.
                           network::Output_Debugging_Information(net.r1, Network_Fixture::index_of(net.r1, "Serial0"));
                       },
                       [](Two_Router_Network& net) {
                           const std::string& screen = net.r1.txtout().Text;
                           EXPECT_NE(screen.find(kCrLf + "RIP: sending update to 255.255.255.255 via Serial0 (10.0.0.1)" +
                                                 kCrLf + " subnet 10.1.1.0, metric 1" + kCrLf),
                                     std::string::npos);
                       }},
        Reception_Case{"NtpMasterAnswersWithItsRunningTime",
                       [](Two_Router_Network& net) {
                           net.r2.Record.Ntp.Master = kTrue;
                           net.r2.Record.Ntp.Master_Stratum = 1;
                           // The running time counts from this stamp, so with 0 the whole tick
                           // count has elapsed: 3725 = 1 * 3600 + 2 * 60 + 5.
                           net.r2.Record.Clock.Set_Stamp = 0;
                           net.state.Tick_Count = 3725;  // 1 h 2 min 5 s later
                           Packet_Record ntp = Network_Fixture::ping_request("10.0.0.2");
                           ntp.Packet_Kind = "NTP";
                           ntp.TTL = 5;
                           net.r1.Record.Console_State = "NTP";
                           net.send_from(net.r1, ntp);
                       },
                       [](Two_Router_Network& net) {
                           // The hours, minutes and seconds are written without leading zeros, so
                           // 01:02:05 reads "1:2:5". The date behind them is the clock's own, as
                           // the case sets none.
                           EXPECT_EQ(net.r1.Record.Ntp.Time_Text, "1:2:5:1:March:1993");
                           EXPECT_EQ(net.r1.Record.Console_State, "");
                       }}),
    [](const ::testing::TestParamInfo<Reception_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace network_test
