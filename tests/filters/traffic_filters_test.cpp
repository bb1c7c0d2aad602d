// Access lists, address translation and the DHCP answer on a headless
// network whose panel runs the simulation's own seams; lists, rules and
// pools are typed at the routers' consoles through the real command table.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/station_address_dialog.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/filters/traffic_filters.h"
#include "simulator/show/access_list_displays.h"
#include "tests/network/network_fixture.h"

namespace filters_test {
namespace {

const std::string kCrLf = "\r\n";

// A delivery as the panel hands it over: the receiving end and the packet.
struct Sent {
    std::string device;
    std::string interface;
    Packet_Record packet;
};

// R1, a 2621: FastEthernet0/0 10.1.1.1/24 (inside) to PC1 10.1.1.10,
// Serial0/0 200.0.0.1/30 (outside) to R2, a 2501: Serial0 200.0.0.2/30,
// Ethernet0 172.16.2.1/24 to PC2 172.16.2.10. R2 knows 200.0.0.8/29 by R1
// and nothing of 10.1.1.0.
class Filter_Network : public ::testing::Test, public network_test::Network_Fixture {
protected:
    Filter_Network()
        : r1(add_router("2621", {{"FASTETHERNET", "1"}, {"SERIAL", "0/1"}})),
          r2(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}})),
          pc1(add_station()),
          pc2(add_station()) {
        // The seams, the parser and the executors go in before anything is typed, because the
        // console commands at the end of this constructor run through them.
        panel.set_seams(&seams);
        Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        cable(r1, "Serial0/0", r2, "Serial0", "Serial");
        cable(r1, "FastEthernet0/0", pc1, "Ethernet0", "Ethernet");
        cable(r2, "Ethernet0", pc2, "Ethernet0", "Ethernet");
        address(r1, "FastEthernet0/0", "10.1.1.1", "255.255.255.0");
        address(r1, "Serial0/0", "200.0.0.1", "255.255.255.252");
        address(r2, "Serial0", "200.0.0.2", "255.255.255.252");
        address(r2, "Ethernet0", "172.16.2.1", "255.255.255.0");
        address(pc1, "Ethernet0", "10.1.1.10", "255.255.255.0");
        address(pc2, "Ethernet0", "172.16.2.10", "255.255.255.0");
        for (frmDocument* w : {&r1, &r2, &pc1, &pc2}) connected_routes(*w);
        route(r1, "S", "172.16.2.0", 24, "Serial0/0", "200.0.0.2");
        route(r2, "S", "200.0.0.8", 29, "Serial0", "200.0.0.1");
        route(pc1, "S", "0.0.0.0", 0, "Ethernet0", "10.1.1.1");
        route(pc2, "S", "0.0.0.0", 0, "Ethernet0", "172.16.2.1");
        // Deliveries are kept in order of arrival, so a test can examine them after send_from has
        // returned.
        panel.Delivery_Observer = [this](const std::string& device, const std::string& interface,
                                         const Packet_Record& packet) { sent.push_back({device, interface, packet}); };
        // The empty line wakes the console before "enable". Both routers are left in configuration
        // mode, which the tests rely on when they type their first command.
        for (frmDocument* w : {&r1, &r2}) type(*w, {"", "enable", "configure terminal"});
    }
    // The seams and executors are members of this class and are destroyed before its bases, so the
    // panel and the state must let go of their pointers here. The parser is installed through a
    // free function and would otherwise stay in place for the next test.
    ~Filter_Network() {
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
        panel.set_seams(nullptr);
    }

    static void type(frmDocument& window, const std::vector<std::string>& lines) {
        // The newline stands for Enter, so an empty string sends a bare Enter.
        for (const std::string& line : lines) window.Type_Text(line + "\n");
    }
    static std::string screen(frmDocument& window) { return window.txtout().Text; }

    // The packets R1 sent out of Serial0/0, as R2 received them.
    std::vector<Packet_Record> out_of_r1_serial() const {
        std::vector<Packet_Record> out;
        // Devices are named in the order they are added, which makes r2 "Router2".
        for (const Sent& s : sent)
            if (s.device == "Router2" && s.interface == "Serial0") out.push_back(s.packet);
        return out;
    }

    // Judges a packet from source to destination against R1's list.
    bool allows(const std::string& list, const std::string& source, const std::string& destination,
                const std::string& kind, const std::string& port = "", bool telnet = false) {
        Packet_Record packet;
        packet.Protocol = "IP";
        packet.Source_IP = source;
        packet.Destination_IP = destination;
        packet.Packet_Kind = kind;
        packet.Port = port;
        packet.Telnet_Info.Telnet_Flag = telnet ? kTrue : kFalse;
        // The filter takes the router and the list as arguments but reads the packet from the
        // state, so it must be placed there first. It stays there after the call, and a matching
        // entry's counter rises as it would for real traffic.
        state.Current_Packet() = packet;
        return filters::Access_List_Allows_Packet_To_Be_Sent(r1, list);
    }

    engine::Engine_Seams seams;
    Router_Executors executors;
    // Members are initialised in the order they are declared, so this order fixes the device
    // names: r2 is "Router2" and pc1 is "Router3". Tests compare against those names, and
    // reordering these lines would break them.
    frmDocument& r1;
    frmDocument& r2;
    frmDocument& pc1;
    frmDocument& pc2;
    std::vector<Sent> sent;
};

TEST_F(Filter_Network, StaticTranslationLetsTheStationReachTheFarSide) {
    type(r1, {"interface fastethernet 0/0", "ip nat inside", "interface serial 0/0", "ip nat outside", "exit",
              "ip nat inside source static 10.1.1.10 200.0.0.10"});
    Packet_Record ping = ping_request("172.16.2.10");
    send_from(pc1, ping);
    EXPECT_EQ(panel.Ping_Reply_Received, kTrue);
    const std::vector<Packet_Record> out = out_of_r1_serial();
    // An empty list must end the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front().Source_IP, "200.0.0.10");
    EXPECT_EQ(out.front().NAT_Address, "200.0.0.10");
    // The whole ping makes a single translation. Slots count from 1, and the assertion stops the
    // test before slot 1 is read if nothing was made.
    ASSERT_EQ(r1.Tables.Nat_Translation_Count, 1);
    EXPECT_EQ(r1.Tables.Nat_Translations[1].Inside_Local, "10.1.1.10");
    EXPECT_EQ(r1.Tables.Nat_Translations[1].Outside_Global, "172.16.2.10");
    EXPECT_EQ(r1.Tables.Nat_Translations[1].NAT_Protocol, "icmp");

    type(r1, {"end", "show ip nat translations"});
    EXPECT_NE(screen(r1).find("Pro  Inside global     Inside local      Outside local      Outside global" + kCrLf +
                              "---    200.0.0.10         10.1.1.10                ---                 ---"),
              std::string::npos)
        << screen(r1);
    type(r1, {"show ip nat statistics"});
    // The one translation counted is the entry the ping made, shown as dynamic and extended. The
    // configured static rule adds nothing to the static figure.
    EXPECT_NE(screen(r1).find("Total active translations: 1 (0 static, 1 dynamic; 1 extended)" + kCrLf +
                              "Outside interfaces:  Serial0/0" + kCrLf + "Inside interfaces:  FastEthernet0/0" + kCrLf),
              std::string::npos)
        << screen(r1);
    EXPECT_NE(screen(r1).find("Access list + 0interface  refcount 0 "), std::string::npos);
    // Clearing empties the table of live translations but does not unconfigure the rule, which is
    // why the "no" form is typed before the second ping.
    type(r1, {"clear ip nat translation *"});
    EXPECT_EQ(r1.Tables.Nat_Translation_Count, 0);

    // Without the translation the far side cannot answer the inside address.
    type(r1, {"configure terminal", "no ip nat inside source static 10.1.1.10 200.0.0.10"});
    Packet_Record again = ping_request("172.16.2.10");
    send_from(pc1, again);
    EXPECT_EQ(panel.Ping_Reply_Received, 0);
}

TEST_F(Filter_Network, OutboundListRefusesThePingAndCountsIt) {
    // List 5 is created first so that list 101 takes the second place. Access_Lists is indexed by
    // order of creation, not by list number, hence Access_Lists[2] below.
    type(r1, {"access-list 5 permit any", "access-list 101 deny icmp any host 172.16.2.10 echo",
              "access-list 101 permit ip any any", "interface serial 0/0", "ip access-group 101 out", "end"});
    // The ping starts at R1 itself, so this also shows that the outbound list judges the router's
    // own packets.
    Packet_Record ping = ping_request("172.16.2.10");
    send_from(r1, ping);
    EXPECT_EQ(panel.Destination_Unreachable, kTrue);
    EXPECT_EQ(panel.Ping_Reply_Received, 0);
    // One ping counts as five matches on the entry that decides it.
    EXPECT_EQ(r1.Record.Access_Lists[2].Entry_Matches[1], 5);
    Packet_Record other = ping_request("172.16.2.1");
    send_from(r1, other);
    EXPECT_EQ(panel.Ping_Reply_Received, kTrue);
    EXPECT_EQ(r1.Record.Access_Lists[2].Entry_Matches[2], 5);

    type(r1, {"show access-lists"});
    // List 5 is bound to no interface, so its line still shows 0 matches.
    EXPECT_NE(screen(r1).find("Standard IP access list 5" + kCrLf + "    5 permit any (0 matches)" + kCrLf +
                              "Extended IP access list 101" + kCrLf +
                              "    101 deny   icmp any host 172.16.2.10 echo (5 matches)" + kCrLf +
                              "    101 permit ip any any (5 matches)" + kCrLf),
              std::string::npos)
        << screen(r1);
}

TEST_F(Filter_Network, ListsJudgeByServiceSourceAndExistence) {
    // The lists separate the ways a packet can be judged: 101 by service, 102 by protocol, 2 by
    // source alone, and "named" through a list identified by a word. List 99, used in the table,
    // is deliberately never created.
    type(r1, {"access-list 101 deny tcp any any eq www", "access-list 101 permit ip any any",
              "access-list 102 permit tcp any any", "access-list 2 permit host 10.1.1.10",
              "ip access-list extended named", "permit udp any any", "exit",
              // Ports no simulated service uses match only a packet to that
              // port; a named port matches its own service alone.
              "access-list 103 deny tcp any any eq 443", "access-list 103 deny udp any any eq domain",
              "access-list 103 deny tcp any eq 20 any eq smtp", "access-list 103 deny tcp any any eq ftp",
              "access-list 103 permit ip any any"});
    struct Case {
        const char* list;
        const char* source;
        const char* destination;
        const char* kind;
        const char* port;
        bool telnet;
        bool allowed;
    };
    const Case cases[] = {
        {"101", "10.1.1.10", "172.16.2.10", "TCP", "80", false, false},
        {"101", "10.1.1.10", "172.16.2.10", "TCP", "", true, true},
        {"101", "10.1.1.10", "172.16.2.10", "PING-REQUEST", "", false, true},
        {"102", "10.1.1.10", "172.16.2.10", "TCP", "21", false, true},
        {"102", "10.1.1.10", "172.16.2.10", "TCP", "", true, true},
        {"102", "0.0.0.0", "255.255.255.255", "DHCP-REQUEST", "67", false, false},
        {"2", "10.1.1.10", "172.16.2.10", "PING-REQUEST", "", false, true},
        {"2", "10.1.1.11", "10.1.1.10", "PING-REQUEST", "", false, false},
        {"named", "10.1.1.10", "172.16.2.10", "NTP", "", false, true},
        {"named", "10.1.1.10", "172.16.2.10", "PING-REQUEST", "", false, false},
        {"99", "10.1.1.10", "172.16.2.10", "PING-REQUEST", "", false, false},
        {"103", "10.1.1.10", "172.16.2.10", "TCP", "", true, true},
        {"103", "10.1.1.10", "172.16.2.10", "TCP", "80", false, true},
        {"103", "10.1.1.10", "172.16.2.10", "NTP", "", false, true},
        {"103", "10.1.1.10", "172.16.2.10", "RIP", "", false, true},
        {"103", "10.1.1.10", "172.16.2.10", "PING-REQUEST", "", false, true},
        {"103", "10.1.1.10", "172.16.2.10", "TCP", "443", false, false},
        {"103", "10.1.1.10", "172.16.2.10", "TCP", "25", false, false},
        {"103", "10.1.1.10", "172.16.2.10", "TCP", "21", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allows(c.list, c.source, c.destination, c.kind, c.port, c.telnet), c.allowed)
            << c.list << " " << c.source << " " << c.kind << " " << c.port;
    }
    // An inbound group naming no list filters nothing; a list that matches
    // nothing drops without marking the destination unreachable.
    Packet_Record arriving;
    arriving.Source_IP = "10.1.1.10";
    arriving.Destination_IP = "172.16.2.10";
    arriving.Packet_Kind = "PING-REQUEST";
    // The group is written straight into the interface record, which lets it name list 98 although
    // no such list exists. A missing list lets the packet in here, whereas asking directly for
    // missing list 99 above refuses it.
    network_test::Network_Fixture::port(r1, "FastEthernet0/0").Access_Group[Interface_Record::kAccessGroupIn] = "98";
    EXPECT_TRUE(filters::Inbound_Access_List_Allows(r1, 1, arriving));
    network_test::Network_Fixture::port(r1, "FastEthernet0/0").Access_Group[Interface_Record::kAccessGroupIn] = "named";
    // The flag is cleared by hand so that the check after the call speaks for that call alone.
    panel.Destination_Unreachable = 0;
    // "named" permits udp only, so the ping matches no line and is dropped by the end of the list.
    EXPECT_FALSE(filters::Inbound_Access_List_Allows(r1, 1, arriving));
    EXPECT_EQ(panel.Destination_Unreachable, 0);
    // List 3 refuses by a line that matches, and this kind of refusal does mark the destination
    // unreachable, unlike the one before it.
    type(r1, {"access-list 3 deny any"});
    network_test::Network_Fixture::port(r1, "FastEthernet0/0").Access_Group[Interface_Record::kAccessGroupIn] = "3";
    EXPECT_FALSE(filters::Inbound_Access_List_Allows(r1, 1, arriving));
    EXPECT_EQ(panel.Destination_Unreachable, kTrue);
}

TEST_F(Filter_Network, PermittedLineWithLogPrintsTheLogLine) {
    type(r1, {"access-list 1 permit any log"});
    EXPECT_TRUE(allows("1", "10.1.1.10", "172.16.2.10", "PING-REQUEST"));
    // The log line is the last text on the screen with no line break after it, so everything past
    // the final break is that line. The 2 skips the break itself.
    const std::string clock = screen(r1).substr(screen(r1).rfind(kCrLf) + 2);
    // substr throws when it starts beyond the end of the string, so a shorter line must stop the
    // test before substr(8).
    ASSERT_GE(clock.size(), 8u);
    EXPECT_EQ(clock.substr(2, 1), ":");
    // The first eight characters are the time of day, which varies from run to run, so the
    // comparison starts after them.
    EXPECT_EQ(clock.substr(8), ":  %SEC-6-IPACCESSLOGDP: list 1 permitted  10.1.1.10 -> 172.16.2.10 (8/0), 5 packets");
    EXPECT_EQ(r1.Record.Access_Lists[1].Entry_Matches[1], 5);
    // Counters stop at the largest 16-bit value.
    r1.Record.Access_Lists[1].Entry_Matches[1] = 32765;
    // The call would add 5 to 32765 and give 32770, which is past 32767. Its answer is ignored
    // because the counter is what matters here.
    allows("1", "10.1.1.10", "172.16.2.10", "PING-REQUEST");
    EXPECT_EQ(r1.Record.Access_Lists[1].Entry_Matches[1], 32767);
}

TEST_F(Filter_Network, ListTranslationFillsFiveSlotsThenReusesTheFirst) {
    type(r1, {"access-list 1 permit any", "ip nat pool internet 200.0.0.9 200.0.0.14 netmask 255.255.255.248",
              "ip nat inside source list 1 pool internet"});
    for (int host = 1; host <= 6; ++host) {
        Packet_Record packet;
        packet.Source_IP = "10.1.1." + std::to_string(20 + host);
        packet.Destination_IP = "172.16.2.10";
        packet.Packet_Kind = "PING-REQUEST";
        state.Current_Packet() = packet;
        EXPECT_TRUE(filters::Handle_Nat_Packet(r1, 2));
        EXPECT_EQ(state.Current_Packet().Source_IP, "200.0.0.9");
    }
    EXPECT_EQ(r1.Tables.Nat_Translation_Count, 5);
    // The sixth host, .26, has replaced .21 in slot 1, while slot 2 still holds the second host,
    // .22. The count stays at 5.
    EXPECT_EQ(r1.Tables.Nat_Translations[1].Inside_Local, "10.1.1.26");
    EXPECT_EQ(r1.Tables.Nat_Translations[2].Inside_Local, "10.1.1.22");
    const std::string shown = cmds_show::Show_IP_NAt(r1.Record, r1.Tables, "translations");
    for (int k = 2; k <= 6; ++k) {
        const std::string port = ":939" + std::to_string(k);
        EXPECT_NE(shown.find("icmp200.0.0.9" + port + "      10.1.1.26" + port + "      172.16.2.10" + port +
                             "       172.16.2.10" + port + kCrLf),
                  std::string::npos)
            << shown;
    }
}

// The station address window's DHCP choice, as the user clicks it.
void choose_dhcp(Strovan_State& state) {
    // The dialog is driven without a window: the option is set as a click would set it, and Ok()
    // then carries out the choice.
    execute_cmd::Station_Address_Dialog dialog(state);
    dialog.Selected = execute_cmd::Station_Address_Dialog::Option::Dhcp;
    dialog.Ok();
}

TEST_F(Filter_Network, RouterWithAPoolAnswersTheStationsRequest) {
    // The opener must be in place before "winipcfg" is typed, since that command brings up the
    // address dialog through it.
    execute_cmd::Set_Station_Dialog_Opener(choose_dhcp);
    type(pc1, {"winipcfg"});
    std::size_t replies = 0;
    // No router has a pool yet, so the first request must go unanswered.
    for (const Sent& s : sent) replies += s.packet.Packet_Kind == "DHCP-REPLY" ? 1 : 0;
    EXPECT_EQ(replies, 0u);

    type(r1, {"ip dhcp pool lan", "network 10.1.1.0 255.255.255.0", "default-router 10.1.1.1", "end"});
    // Earlier deliveries are dropped so that the count below covers the second request alone.
    sent.clear();
    type(pc1, {"winipcfg"});
    // The opener is set through a free function and outlives this test. It is removed before the
    // assertions because a failed ASSERT returns at once and would skip a later reset.
    execute_cmd::Set_Station_Dialog_Opener(nullptr);
    std::vector<Sent> answers;
    for (const Sent& s : sent)
        if (s.packet.Packet_Kind == "DHCP-REPLY") answers.push_back(s);
    ASSERT_EQ(answers.size(), 1u);
    // The station pc1 was the third device added, hence "Router3".
    EXPECT_EQ(answers[0].device, "Router3");
    EXPECT_EQ(answers[0].interface, "Ethernet0");
    EXPECT_EQ(answers[0].packet.Source_MAC, r1.Record.Interfaces[1].Mac_Address);
    EXPECT_EQ(answers[0].packet.Source_IP, "10.1.1.1");
    // The reply is broadcast at the IP level but carries the station's own MAC address, so the two
    // destination fields differ.
    EXPECT_EQ(answers[0].packet.Destination_IP, "255.255.255.255");
    EXPECT_EQ(answers[0].packet.Destination_MAC, pc1.Record.Interfaces[1].Mac_Address);
    EXPECT_EQ(answers[0].packet.Port, "67");
    EXPECT_EQ(pc1.Record.Interfaces[1].Ip_Address, "10.1.1.10");
}

TEST_F(Filter_Network, DialerListsDecideWhatIsInteresting) {
    Interface_Record& dialer = add_logical(r1, "Dialer1");
    dialer.Dialer.Dialer_Group = 2;
    dialer.Dialer.Dialer_Pool = "1";
    // The dialer and the serial port are tied together by giving both the same pool, "1".
    network_test::Network_Fixture::port(r1, "Serial0/0").Dialer.Dialer_Pool = "1";
    state.Current_Packet() = ping_request("172.16.2.10");
    // Group 2 has no dialer list yet, and without one nothing counts as interesting.
    EXPECT_FALSE(filters::Is_Packet_Interesting(r1, 2, "IP"));
    // The list is entered directly in the record, so the count has to be raised along with it.
    // Slots start at 1; the entry's 2 is the dialer group, and its empty last field means that no
    // access list is consulted.
    r1.Record.Dialer_List_Count = 1;
    r1.Record.Dialer_Lists[1] = {2, "ip", "permit", ""};
    EXPECT_TRUE(filters::Is_Packet_Interesting(r1, 2, "IP"));
    type(r1, {"access-list 7 deny any"});
    // Once the entry names list 7, that list's deny decides, although the entry itself still says
    // permit.
    r1.Record.Dialer_Lists[1].Access_List = "7";
    EXPECT_FALSE(filters::Is_Packet_Interesting(r1, 2, "IP"));
}

}  // namespace
}  // namespace filters_test
