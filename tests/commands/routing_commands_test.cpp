// The routing-process commands typed through the real command table on the
// working copy: processes, network statements, redistribution records, route
// maps, and the replay of the routing section of the running configuration.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "simulator/routing/protocol_codes.h"
#include "simulator/routing/router_id.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Types router commands into a fixture-built 2600 and checks the prompt, the output and the
// numbered slots of the device record that result. Tests built on this fixture start in global
// configuration mode, and each typed line acts on the mode and records left by the one before, so
// the order of lines inside a test matters. One test rebuilds the router halfway to replay its own
// configuration text. The plain tests at the end skip the command table and call the protocol code
// and router ID functions directly, on hand-filled device records where one is needed.
class Routing_Commands_Test : public Command_Test {
protected:
    void SetUp() override {
        make_2600();
        type_all({"enable", "configure terminal"});
    }
    // Checks acceptance only, not output, and carries on after a refused line. The trace names the
    // line that failed. Tests that need the output or expect a refusal call type_line themselves.
    void type_all(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(type_line(line).accepted);
        }
    }
    // Searches slots 1 to 6 for the process code and falls back to slot 0 when none matches, so a
    // missing record shows up as failed field checks rather than a null.
    const Redistribution_Record& record_of(const std::string& code) {
        for (int k = 1; k <= 6; ++k) {
            if (device().Routing.Redistribution[k].Process_Code == code) return device().Routing.Redistribution[k];
        }
        return device().Routing.Redistribution[0];
    }
};

TEST_F(Routing_Commands_Test, ProcessesAnswerAndStoreTheirNumbers) {
    struct Case {
        std::string line;
        std::string output;
        std::string prompt;
    };
    // Order matters: the first three lines must leave the prompt at global configuration, which
    // can only be seen before a later line enters router mode. A bare "router igrp" is silent
    // where eigrp and ospf print a message, and 100.7 is taken as process 100.
    const Case cases[] = {
        {"router eigrp", "\r\n% Incomplete command.\r\n", "Router(config)#"},
        {"router igrp", "", "Router(config)#"},
        {"router ospf", "\r\n% Incomplete command.\r\n", "Router(config)#"},
        {"router eigrp 100.7", "", "Router(config-router)#"},
        {"router ospf 5", "", "Router(config-router)#"},
        {"router igrp 7", "", "Router(config-router)#"},
        {"router rip", "", "Router(config-router)#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(type_line(c.line).output, c.output);
        EXPECT_EQ(prompt(), c.prompt);
    }
    // Zero is refused as a process number, and the checks below show that slot 1 still holds the
    // 100 stored earlier.
    EXPECT_NE(type_line("router eigrp 0").output.find("% Invalid input detected at '^' marker."), std::string::npos);
    EXPECT_EQ(device().Routing.Eigrp_As[1], 100);
    EXPECT_EQ(device().Routing.Ospf_Process_Ids[1], 5);
    EXPECT_EQ(device().Routing.Igrp_As[1], 7);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(Routing_Commands_Test, NetworksKeepOneClassfulEntryAndOspfAreas) {
    type_all({"router rip", "network 10.1.1.1", "network 10.200.0.0", "network 172.16.5.1", "network 192.168.1.77",
              "no network 172.16.9.9"});
    EXPECT_EQ(device().Routing.Rip_Network_Count, 2);
    EXPECT_EQ(device().Routing.Rip_Networks[1], "10.0.0.0");
    EXPECT_EQ(device().Routing.Rip_Networks[2], "192.168.1.0");
    EXPECT_TRUE(is_true(device().Routing.Rip_Enabled));
    type_all({"router ospf 1", "network 10.1.1.1 0.0.255.255 area 0", "network 10.2.0.0 0.0.255.255 area 0.0.0.1",
              "network 10.3.0.0 0.0.255.255 area 000"});
    ASSERT_EQ(device().Routing.Ospf_Network_Count, 3);
    EXPECT_EQ(device().Routing.Ospf_Networks[1].Network, "10.1.0.0");
    EXPECT_EQ(device().Routing.Ospf_Networks[2].Area, "1");
    EXPECT_EQ(device().Routing.Ospf_Networks[3].Area, "0");
    // An area that is neither in range nor dotted is refused before anything is stored, so the
    // count stays at 3.
    EXPECT_NE(type_line("network 10.4.0.0 0.0.255.255 area 99999").output.find("'^' marker"), std::string::npos);
    EXPECT_EQ(device().Routing.Ospf_Network_Count, 3);
    // Typed from inside the OSPF process: removing RIP clears both its enabled flag and its
    // network list.
    type_all({"no router rip"});
    EXPECT_FALSE(is_true(device().Routing.Rip_Enabled));
    EXPECT_EQ(device().Routing.Rip_Network_Count, 0);
}

TEST_F(Routing_Commands_Test, RedistributionRecordsFollowTheLines) {
    // Only the routing protocols with a process number take numbered slots. Connected and static
    // lie between igrp and eigrp here, yet eigrp lands in slot 3, and static is kept as a flag
    // instead.
    type_all({"router rip", "network 10.0.0.0", "redistribute ospf 1", "default-metric 30", "redistribute igrp 2",
              "redistribute connected", "redistribute static subnets", "distance 90", "redistribute eigrp 5 route-map MyMap",
              "default-information originate"});
    const Redistribution_Record& rip = record_of("R");
    EXPECT_EQ(rip.Redistribute_Protocols[1], "O");
    EXPECT_EQ(rip.Redistribute_Values[1], 1);
    EXPECT_EQ(rip.Redistribute_Protocols[2], "I");
    EXPECT_EQ(rip.Redistribute_Protocols[3], "D");
    // The default metric is held apart from the metric of the redistribute lines, so it keeps its
    // 30 although later lines change the other one.
    EXPECT_EQ(rip.Default_Metric, "30");
    EXPECT_EQ(rip.Metric, 16);  // the last redistribute line reset it to RIP's seed
    EXPECT_TRUE(is_true(rip.Redistribute_Static));
    EXPECT_TRUE(is_true(rip.Subnets));
    EXPECT_EQ(rip.Distance[0], "90");
    // The map name typed as MyMap is stored in lower case here, while the route-map command itself
    // keeps the case as typed.
    EXPECT_EQ(rip.Route_Map_Name, "mymap");
    EXPECT_TRUE(is_true(rip.Default_Information));
    // Removing a redistributed protocol empties its slot without moving the others, so igrp stays
    // in slot 2. The network list, by contrast, closes up.
    type_all({"no redistribute ospf 1", "no distance 90"});
    EXPECT_TRUE(record_of("R").Redistribute_Protocols[1].empty());
    EXPECT_EQ(record_of("R").Redistribute_Protocols[2], "I");
    EXPECT_TRUE(record_of("R").Distance[0].empty());

    type_all({"distribute-list 10 in serial 0/0", "distribute-list 10 in serial 0/0"});
    EXPECT_EQ(record_of("R").Distribute_Lists[1].Access_List, "10");
    EXPECT_TRUE(record_of("R").Distribute_Lists[2].Direction.empty());  // kept once
    // An interface the router does not have is refused, and no half-filled entry may be left in
    // slot 2.
    EXPECT_NE(type_line("distribute-list 11 out serial 9").output.find("'^' marker"), std::string::npos);
    EXPECT_TRUE(record_of("R").Distribute_Lists[2].Direction.empty());
    // The configuration writes the interface by its full name, Serial0/0, whatever spacing was
    // typed.
    const std::string config = global::Build_Running_Config(device());
    EXPECT_NE(config.find(" distribute-list 10 in Serial0/0\r\n"), std::string::npos) << config;
    type_all({"no distribute-list 10 in serial 0/0"});
    // Comparing with a default-built entry checks every field that equality covers, not just the
    // list number.
    EXPECT_EQ(record_of("R").Distribute_Lists[1], Distribute_List_Entry{});
    // Reports each logged line as its own failure, so the text of the log appears in the test
    // result.
    for (const std::string& line : log_lines()) ADD_FAILURE() << line;
}

TEST_F(Routing_Commands_Test, RouteMapsSelectEntriesAndKeepClauses) {
    // With neither action nor number given, the first entry becomes a permit with sequence 10.
    EXPECT_EQ(type_line("route-map Blue").output, "");
    EXPECT_EQ(prompt(), "Router(config-route-map)#");
    EXPECT_EQ(device().Route_Maps[1].Map_Name, "Blue");
    EXPECT_EQ(device().Route_Maps[1].Sequence_Numbers[1], 10);
    EXPECT_FALSE(is_true(device().Route_Maps[1].Deny_Flags[1]));
    type_all({"match ip address 10", "match ip address 10.0.0.0", "match ip route-source 100", "match ip route-source 5",
              "set metric 40"});
    const Route_Map_Record& map = device().Route_Maps[1];
    EXPECT_EQ(map.Match_Clauses[1].Text_1, "10.0.0.0");
    EXPECT_EQ(map.Match_Clauses[1].Text_2, "5");
    EXPECT_EQ(map.Match_Clauses[1].Number_2, 4);
    EXPECT_EQ(map.Set_Clauses[1].Text_3, "40");
    type_all({"exit"});
    // Once the map exists, its bare name no longer selects an entry, even though there is only
    // one.
    EXPECT_EQ(type_line("route-map Blue").output, "\r\n% Please specify the entry by its sequence\r\n");
    // The second "deny 20" must reopen entry 2 instead of adding another, which is why the
    // sequence number in slot 3 is still 0.
    type_all({"route-map Blue deny 20", "exit", "route-map Blue deny 20"});
    EXPECT_EQ(device().Current_Route_Map_Entry, 2);
    EXPECT_TRUE(is_true(device().Route_Maps[1].Deny_Flags[2]));
    EXPECT_EQ(device().Route_Maps[1].Sequence_Numbers[3], 0);
    // Map names are told apart by case, so "blue" opens a second map beside "Blue".
    type_all({"exit", "route-map blue"});
    EXPECT_EQ(device().Route_Maps[2].Map_Name, "blue");
}

TEST_F(Routing_Commands_Test, TheRoutingSectionReplaysToTheSameRecord) {
    type_all({"router rip", "version 2", "network 10.0.0.0", "network 172.16.0.0", "redistribute igrp 1 metric 3",
              "redistribute static", "route-map red", "default-information originate", "router igrp 1",
              "network 10.0.0.0", "redistribute rip", "router eigrp 100", "network 192.168.1.0",
              "redistribute ospf 2", "router ospf 2", "network 10.1.1.1 0.0.255.255 area 0.0.0.1",
              "area 0 range 10.1.0.0 255.255.0.0", "area 1 range 172.16.0.0 255.255.0.0", "end"});
    // Taken as a copy, because the router is built anew before the comparison.
    const Routing_Record before = device().Routing;
    // Area ranges sit on the device outside the routing record, so comparing that record would
    // miss them. The lambda reads the current device on each call and can serve before and after
    // the rebuild.
    auto ranges = [this] {
        std::string listed;
        for (const OSPF_Area_Range_Record& range : device().Ospf_Area_Ranges)
            listed += range.Area + " " + range.Network + " " + range.Mask + ";";
        return listed;
    };
    const std::string ranges_before = ranges();
    EXPECT_EQ(ranges_before, "0 10.1.0.0 255.255.0.0;1 172.16.0.0 255.255.0.0;");
    const std::string config = global::Build_Running_Config(device());
    const std::size_t from = config.find("\r\n!\r\nrouter rip\r\n");
    // Must stop the test here: with npos as the start, substr would throw.
    ASSERT_NE(from, std::string::npos) << config;
    // The second search begins at the section's start, and subtracting that start turns the end
    // position into a length. The closing marker is left out.
    const std::string section = config.substr(from, config.find("\r\n!\r\nip classless", from) - from);

    // Starts from a fresh router, so whatever the comparisons find can only have come from the
    // replayed text.
    make_2600();
    type_all({"enable", "configure terminal"});
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the newline and leaves the carriage return of each "\r\n", which would
        // otherwise be typed as part of the command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line == "!") continue;
        SCOPED_TRACE(line);
        EXPECT_TRUE(type_line(line).accepted);
    }
    Routing_Record after = device().Routing;
    EXPECT_EQ(after, before) << section;
    EXPECT_EQ(ranges(), ranges_before) << section;
    // Compares the whole configuration, not just the replayed section, so a side effect elsewhere
    // shows up too.
    EXPECT_EQ(global::Build_Running_Config(device()), config);
}

TEST_F(Routing_Commands_Test, AreaTypesTakeFreeSlotsAndRangesRefuseBrokenMasks) {
    type_all({"router ospf 1", "area 1 stub", "area 2 nssa no-summary", "area 1.1.1.1 stub", "area 3 stub no-summary"});
    const auto& types = device().Routing.Ospf_Area_Types;
    EXPECT_EQ(types[1].Area + "/" + types[1].Type, "1/STUB");
    EXPECT_EQ(types[2].Area + "/" + types[2].Type, "2/NSSANO-SUMMARY");
    EXPECT_EQ(types[3].Area + "/" + types[3].Type, "3/STUBNO-SUMMARY");
    EXPECT_TRUE(types[4].Area.empty());
    // Removal empties the slot in place, so area 2 must still be found in slot 2.
    type_all({"no area 1 stub"});
    EXPECT_TRUE(device().Routing.Ospf_Area_Types[1].Area.empty());
    EXPECT_EQ(device().Routing.Ospf_Area_Types[2].Area, "2");

    const Typed_Result refused = type_line("area 0 range 10.0.0.0 255.0.255.0");
    EXPECT_NE(refused.output.find("% OSPF: Dis-contigous mask 255.0.255.0 not supported"), std::string::npos)
        << refused.output;
    EXPECT_EQ(device().Ospf_Area_Ranges.size(), 0);
    // The same range typed twice is kept once, so a single "no" line empties the list.
    type_all({"area 0 range 10.1.0.0 255.255.0.0", "area 0 range 10.1.0.0 255.255.0.0"});
    EXPECT_EQ(device().Ospf_Area_Ranges.size(), 1);
    type_all({"no area 0 range 10.1.0.0 255.255.0.0"});
    EXPECT_EQ(device().Ospf_Area_Ranges.size(), 0);
}

TEST(Protocol_Codes, NamesAndCodes) {
    struct Case {
        std::string name;
        std::string code;
    };
    for (const Case& c : {Case{"rip", "R"}, Case{"eigrp", "D"}, Case{"igrp", "I"}, Case{"ospf", "O"}, Case{"isis", "i"},
                          Case{"bgp", "B"}, Case{"static", "STATIC"}}) {
        // The lookup takes its argument by reference and turns it to upper case, so it gets a copy
        // that the next check can inspect.
        std::string name = c.name;
        EXPECT_EQ(IP_Functions::Return_Protocol_Code(name), c.code);
        EXPECT_EQ(name, text::ucase(c.name));
    }
    // Codes differ by case alone: "i" is ISIS and "I" is IGRP, so they must not be folded. "C"
    // comes back unchanged.
    EXPECT_EQ(IP_Functions::Return_Protocol_Name("i"), "ISIS");
    EXPECT_EQ(IP_Functions::Return_Protocol_Name("I"), "IGRP");
    EXPECT_EQ(IP_Functions::Return_Protocol_Name("C"), "C");
}

// The routers' rule: the highest loopback that is up, else the highest
// interface that is up, each address compared as the number it stands for.
TEST(Router_Id, TheHighestLoopbackElseTheHighestAddressAsANumber) {
    struct Port {
        const char* address;
        const char* media;
        const char* line;
    };
    struct Case {
        std::vector<Port> ports;
        std::string chosen;
    };
    const Port loopback_1111{"1.1.1.1", "LOOPBACK", "up"};
    for (const Case& c : {
             Case{{{"10.0.0.1", "ETHERNET", "up"}, {"10.12.0.1", "SERIAL", "up"}, loopback_1111}, "1.1.1.1"},
             Case{{{"192.168.1.1", "ETHERNET", "up"}, {"200.0.0.1", "SERIAL", "up"}}, "200.0.0.1"},
             Case{{{"10.0.0.10", "ETHERNET", "up"}, {"10.0.1.1", "SERIAL", "up"}}, "10.0.1.1"},
             Case{{{"10.10.1.1", "ETHERNET", "up"}, {"10.1.100.1", "SERIAL", "up"}}, "10.10.1.1"},
             Case{{{"255.255.255.1", "ETHERNET", "up"}, {"172.16.100.200", "SERIAL", "up"}}, "255.255.255.1"},
             // A loopback that is shut gives way to the other interfaces.
             Case{{{"10.0.0.1", "ETHERNET", "up"}, {"1.1.1.1", "LOOPBACK", "down"}}, "10.0.0.1"},
             Case{{{"10.0.0.1", "ETHERNET", "down"}, {"3.3.3.3", "LOOPBACK", "up"}, {"172.20.1.1", "LOOPBACK", "up"}},
                  "172.20.1.1"},
             Case{{{"10.0.0.1", "ETHERNET", "down"}, {"", "LOOPBACK", "up"}}, ""},
         }) {
        // Each case needs its own device, since an ID once taken is kept on the record and could
        // carry over into the next.
        Device_Record device;
        device.Interface_Count = static_cast<int16_t>(c.ports.size());
        device.Interfaces.redim(device.Interface_Count);
        for (std::size_t i = 0; i < c.ports.size(); ++i) {
            // The case list counts from 0 and the device's interfaces from 1.
            Interface_Record& port = device.Interfaces[static_cast<int>(i) + 1];
            port.Ip_Address = c.ports[i].address;
            port.Media = c.ports[i].media;
            port.Line_Protocol = c.ports[i].line;
        }
        EXPECT_EQ(routing::Choose_Router_ID(device), c.chosen) << c.ports.front().address;
        EXPECT_EQ(routing::Find_Ospf_Router_ID(device), c.chosen) << c.ports.front().address;
        // Find_Ospf_Router_ID must also have stored its answer on the device.
        EXPECT_EQ(device.Ospf_Router_Id, c.chosen);
    }
}

// Once taken, the ID stays while it is one of the router's addresses, up or
// not; displays and RIP read it without taking one.
TEST(Router_Id, TakenOnceAndKeptWhileItIsAnAddress) {
    Device_Record device;
    device.Interface_Count = 2;
    device.Interfaces.redim(2);
    device.Interfaces[1].Ip_Address = "10.0.0.1";
    device.Interfaces[1].Line_Protocol = "up";
    // Has to run before the first Find_Ospf_Router_ID call: it shows that reading gives an answer
    // while the stored ID stays empty.
    EXPECT_EQ(routing::Router_ID_In_Use(device), "10.0.0.1");
    EXPECT_EQ(device.Ospf_Router_Id, "");
    EXPECT_EQ(routing::Find_Ospf_Router_ID(device), "10.0.0.1");
    // Adds a loopback that a new choice would prefer and takes down the interface that gave the
    // ID. The ID must survive both, while Choose_Router_ID, which ignores the one already taken,
    // answers 9.9.9.9.
    device.Interfaces[2].Ip_Address = "9.9.9.9";
    device.Interfaces[2].Media = "LOOPBACK";
    device.Interfaces[2].Line_Protocol = "up";
    device.Interfaces[1].Line_Protocol = "down";
    EXPECT_EQ(routing::Find_Ospf_Router_ID(device), "10.0.0.1");
    EXPECT_EQ(routing::Router_ID_In_Use(device), "10.0.0.1");
    EXPECT_EQ(routing::Choose_Router_ID(device), "9.9.9.9");
    device.Interfaces[1].Ip_Address = "10.0.0.2";
    EXPECT_EQ(routing::Find_Ospf_Router_ID(device), "9.9.9.9");
}

TEST(Router_Id, AddressesAsNumbers) {
    // The first octet is the highest byte: 200 is 0xC8, giving 0xC8000001.
    EXPECT_EQ(routing::Router_ID_Value("200.0.0.1"), 0xC8000001u);
    EXPECT_EQ(routing::Router_ID_Value("10.0.1.1"), 0x0A000101u);
    EXPECT_EQ(routing::Router_ID_Value("255.255.255.255"), 0xFFFFFFFFu);
    // Anything but four dotted numbers up to 255 counts as 0, including an empty part, a fifth
    // part or a trailing space.
    for (const char* odd : {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1..2.3", "a.b.c.d", "1.2.3.4 "})
        EXPECT_EQ(routing::Router_ID_Value(odd), 0u) << odd;
}

}  // namespace
}  // namespace commands_test
