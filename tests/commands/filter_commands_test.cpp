// Access lists, address translation and DHCP pools typed through the real
// command table: what each line stores, the limits and their messages, the
// named-list and DHCP pool modes.

#include <gtest/gtest.h>

#include "simulator/commands/access_list_commands.h"
#include "simulator/commands/mode_commands.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Types access-list, address translation and DHCP pool lines on a 2600 and checks what each leaves
// in the device record, what it prints and which prompt follows. Lines go through typed, or
// straight to type_line or run where the command table is expected to refuse them. The record's
// tables count from slot 1, and within a test the lines build on one another, so the order of the
// steps matters. Loops that reuse a list empty the table first.
class Filter_Commands : public Command_Test {
protected:
    // The device has to exist before its name and mode are set. Starting in global configuration
    // mode lets the tests type configuration lines at once, and the name R1 is what the prompt
    // checks expect.
    void SetUp() override {
        make_2600();
        device().Hostname = "R1";
        execute_cmd::Set_Mode(device(), global::Mode_Global_Config);
    }

    // Accepted means that the command table took the line, not that the command carried it out: a
    // line may pass here and still return "% Invalid input" or "% Table full". The check does not
    // stop the test, so the output is returned either way.
    std::string typed(const std::string& line) {
        const Typed_Result result = type_line(line);
        EXPECT_TRUE(result.accepted) << line;
        return result.output;
    }

    // The reference stands for a slot, not for a particular list. When a list is removed and later
    // ones move up, the same slot shows another list.
    const Access_List_Record& list(int slot) { return device().Access_Lists[slot]; }
};

// One typed line and the fields expected in the first entry of the list it creates. Empty text
// means that the field is stored empty, not that it goes unchecked.
struct Extended_Case {
    const char* line;
    const char* protocol;
    const char* service;
    const char* source;
    const char* source_wildcard;
    const char* destination;
    const char* destination_wildcard;
    const char* text;
    int16_t log;
};

TEST_F(Filter_Commands, ExtendedLinesStoreProtocolServiceAddressesAndText) {
    const Extended_Case cases[] = {
        {"access-list 150 permit tcp any host 10.1.1.1 eq www", "TCP", "WWW", "0.0.0.0", "255.255.255.255",
         "10.1.1.1", "0.0.0.0", "150 permit tcp any host 10.1.1.1 eq www", kFalse},
        {"access-list 150 permit tcp any eq 80 any", "TCP", "WWW", "0.0.0.0", "255.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 permit tcp any eq 80 any", kFalse},
        {"access-list 150 permit udp any any eq rip", "UDP", "RIP", "0.0.0.0", "255.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 permit udp any any eq rip", kFalse},
        {"access-list 150 permit udp any any log", "UDP", "", "0.0.0.0", "255.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 permit udp any any log", kTrue},
        {"access-list 150 permit icmp any any echo-reply", "ICMP", "PING-REPLY", "0.0.0.0", "255.255.255.255",
         "0.0.0.0", "255.255.255.255", "150 permit icmp any any echo-reply", kFalse},
        {"access-list 150 deny icmp any host 172.16.2.10 echo", "ICMP", "PING", "0.0.0.0", "255.255.255.255",
         "172.16.2.10", "0.0.0.0", "150 deny   icmp any host 172.16.2.10 echo", kFalse},
        {"access-list 150 deny ip 10.0.0.0 0.255.255.255 any", "IP", "", "10.0.0.0", "0.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 deny   ip 10.0.0.0 0.255.255.255 any", kFalse},
        {"access-list 150 permit eigrp any any", "EIGRP", "EIGRP", "0.0.0.0", "255.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 permit eigrp any any", kFalse},
        {"access-list 150 permit 47 any any", "", "", "0.0.0.0", "255.255.255.255", "0.0.0.0", "255.255.255.255",
         "150 permit 47 any any", kFalse},
        {"access-list 150 per tc an an eq telnet", "TCP", "TELNET", "0.0.0.0", "255.255.255.255", "0.0.0.0",
         "255.255.255.255", "150 permit tcp any any eq telnet", kFalse},
    };
    for (const Extended_Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case uses number 150, so without emptying the table the second line would join the
        // first as entry 2 and the checks on entry 1 would read the wrong line.
        device().Access_List_Count = 0;
        device().Access_Lists[1] = Access_List_Record{};
        EXPECT_EQ(typed(c.line), "");
        ASSERT_EQ(device().Access_List_Count, 1);
        const Access_List_Record& l = list(1);
        EXPECT_EQ(l.Number, 150);
        EXPECT_EQ(l.List_Type, "EXTENDED");
        // Stops the test here if the entry was not stored, since the checks below read entry 1.
        ASSERT_EQ(l.Entry_Count, 1);
        EXPECT_EQ(l.Entry_Protocol[1], c.protocol);
        EXPECT_EQ(l.Entry_Port[1], c.service);
        EXPECT_EQ(l.Entry_Source[1], c.source);
        EXPECT_EQ(l.Entry_Source_Wildcard[1], c.source_wildcard);
        EXPECT_EQ(l.Entry_Destination[1], c.destination);
        EXPECT_EQ(l.Entry_Destination_Wildcard[1], c.destination_wildcard);
        EXPECT_EQ(l.Entry_Text[1], c.text);
        EXPECT_EQ(l.Entry_Log[1], c.log);
    }
}

TEST_F(Filter_Commands, StandardLinesOperandsHostNamesAndLog) {
    device().Ip_Host_Count = 1;
    device().Ip_Hosts[1] = {"branch", "10.9.9.9"};
    typed("access-list 10 permit any");
    typed("access-list 10 deny host 10.1.1.1 log");
    typed("access-list 10 permit 10.1.1.1");
    typed("access-list 10 permit 10.2.0.0 0.0.255.255 log");
    typed("access-list 10 deny host branch");
    ASSERT_EQ(list(1).Entry_Count, 5);
    EXPECT_EQ(list(1).List_Type, "STANDARD");
    EXPECT_EQ(list(1).Entry_Text[1], "10 permit any");
    EXPECT_EQ(list(1).Entry_Source_Wildcard[1], "255.255.255.255");
    EXPECT_EQ(list(1).Entry_Text[2], "10 deny   host 10.1.1.1 log");
    EXPECT_EQ(list(1).Entry_Action[2], "DENY");
    EXPECT_EQ(list(1).Entry_Log[2], kTrue);
    // An address typed without a wildcard matches that one host. The log flag of entry 2 must not
    // carry over to this entry.
    EXPECT_EQ(list(1).Entry_Source_Wildcard[3], "0.0.0.0");
    EXPECT_EQ(list(1).Entry_Log[3], kFalse);
    EXPECT_EQ(list(1).Entry_Text[4], "10 permit 10.2.0.0 0.0.255.255 log");
    EXPECT_EQ(list(1).Entry_Source[5], "10.9.9.9");
    // The command table takes any word as a host name; it is the command that fails to resolve it.
    // The line is refused whole, so the count stays at 5.
    EXPECT_NE(typed("access-list 10 deny host nowhere").find("% Invalid input detected at '^' marker."),
              std::string::npos);
    EXPECT_EQ(list(1).Entry_Count, 5);
}

// Host names stand wherever an address does, in numbered and named lists;
// a line with both ports is matched on its destination port.
TEST_F(Filter_Commands, HostNamesAndBothPortsAreTakenAsTyped) {
    device().Ip_Host_Count = 1;
    device().Ip_Hosts[1] = {"r9", "10.9.9.9"};
    struct Case {
        const char* line;
        const char* source;
        const char* destination;
        const char* service;
        const char* text;
    };
    const Case cases[] = {
        {"access-list 104 permit ip host r9 any", "10.9.9.9", "0.0.0.0", "", "104 permit ip host r9 any"},
        {"access-list 104 permit tcp any host r9 eq 23", "0.0.0.0", "10.9.9.9", "TELNET",
         "104 permit tcp any host r9 eq 23"},
        {"access-list 101 permit tcp any eq 80 host 10.1.1.1 eq 23", "0.0.0.0", "10.1.1.1", "TELNET",
         "101 permit tcp any eq 80 host 10.1.1.1 eq 23"},
        {"access-list 101 permit udp host r9 eq tftp any eq ntp", "10.9.9.9", "0.0.0.0", "NTP",
         "101 permit udp host r9 eq tftp any eq ntp"},
        {"access-list 11 permit r9", "10.9.9.9", "", "", "11 permit r9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        device().Access_List_Count = 0;
        device().Access_Lists[1] = Access_List_Record{};
        EXPECT_EQ(typed(c.line), "");
        ASSERT_EQ(list(1).Entry_Count, 1);
        EXPECT_EQ(list(1).Entry_Source[1], c.source);
        EXPECT_EQ(list(1).Entry_Destination[1], c.destination);
        EXPECT_EQ(list(1).Entry_Port[1], c.service);
        EXPECT_EQ(list(1).Entry_Text[1], c.text);
    }

    // The same operands in named-list mode, where the lines carry no list number. The name is
    // resolved as a source in the first entry and as a destination in the second.
    device().Access_List_Count = 0;
    device().Access_Lists[1] = Access_List_Record{};
    typed("ip access-list extended web");
    EXPECT_EQ(typed("permit tcp host r9 any eq www"), "");
    EXPECT_EQ(typed("deny ip any host r9"), "");
    ASSERT_EQ(list(1).Entry_Count, 2);
    EXPECT_EQ(list(1).Entry_Source[1], "10.9.9.9");
    EXPECT_EQ(list(1).Entry_Port[1], "WWW");
    EXPECT_EQ(list(1).Entry_Destination[2], "10.9.9.9");
}

// Any port 0-65535 and the names "?" lists are taken; a port no simulated
// traffic uses is stored as its number, which only a packet to that port
// would carry, so the line matches none of the simulated services. Other
// words are refused and store nothing.
TEST_F(Filter_Commands, PortNumbersAndListedNamesAreTakenOthersRefused) {
    struct Port_Case {
        const char* line;
        const char* service;  // stored; nullptr: refused
    };
    // A service name is stored only where port and protocol fit together: www over TCP is WWW, but
    // over UDP it stays "80". Names without a simulated service become numbers, such as smtp to
    // "25". 65535 is the highest port, so 65536 is refused. In the last case the bad source port
    // refuses the line even though its destination port is good.
    const Port_Case cases[] = {
        {"access-list 120 permit tcp any any eq 443", "443"},
        {"access-list 120 permit tcp any any eq smtp", "25"},
        {"access-list 120 permit udp any any eq domain", "53"},
        {"access-list 120 permit tcp any any eq 21", "FTP"},
        {"access-list 120 permit tcp any any eq telnet", "TELNET"},
        {"access-list 120 permit udp any any eq 69", "TFTP"},
        {"access-list 120 permit udp any any eq www", "80"},
        {"access-list 120 permit tcp any eq 443 any eq 23", "TELNET"},
        {"access-list 120 permit tcp any eq 20 any", "20"},
        {"access-list 120 permit tcp any any eq 65536", nullptr},
        {"access-list 120 permit tcp any any eq gopher", nullptr},
        {"access-list 120 permit tcp any eq http any eq 23", nullptr},
    };
    for (const Port_Case& c : cases) {
        SCOPED_TRACE(c.line);
        device().Access_List_Count = 0;
        device().Access_Lists[1] = Access_List_Record{};
        const std::string shown = typed(c.line);
        // The table has already accepted these lines, so the refusal comes from the command as
        // output. The list must not be created either, hence a count of 0 rather than a list
        // without entries.
        if (c.service == nullptr) {
            EXPECT_NE(shown.find("% Invalid input detected at '^' marker."), std::string::npos);
            EXPECT_EQ(device().Access_List_Count, 0);
            continue;
        }
        EXPECT_EQ(shown, "");
        ASSERT_EQ(list(1).Entry_Count, 1);
        EXPECT_EQ(list(1).Entry_Port[1], c.service);
    }
    device().Access_List_Count = 0;
    device().Access_Lists[1] = Access_List_Record{};
    typed("ip access-list extended web");
    EXPECT_EQ(typed("permit tcp any any eq 8080"), "");
    // 80800 is above 65535, so the entry stored just before stays the only one.
    EXPECT_NE(typed("permit tcp any any eq 80800").find("% Invalid input"), std::string::npos);
    ASSERT_EQ(list(1).Entry_Count, 1);
    EXPECT_EQ(list(1).Entry_Port[1], "8080");
}

TEST_F(Filter_Commands, LimitsOfEightLinesAndTenListsAndOtherNumbers) {
    // Eight lines fill the list to its limit; the ninth is answered with the message and leaves
    // entry 8 as it was.
    for (int k = 1; k <= 8; ++k) typed("access-list 5 permit host 10.0.0." + std::to_string(k));
    EXPECT_EQ(typed("access-list 5 permit any"),
              kCrLf + "Sorry you are not allowed to enter more than 8 lines in the current version.");
    EXPECT_EQ(list(1).Entry_Count, 8);
    EXPECT_EQ(list(1).Entry_Source[8], "10.0.0.8");

    // Lists 6 to 14 are nine more, which with list 5 makes the ten the device keeps.
    for (int n = 6; n <= 14; ++n) typed("access-list " + std::to_string(n) + " permit any");
    EXPECT_EQ(device().Access_List_Count, 10);
    // An eleventh list is refused with the reason, not dropped without a word.
    EXPECT_EQ(typed("access-list 15 permit any"),
              kCrLf + "% Table full: this device keeps at most 10 access lists; the line is not kept");
    EXPECT_EQ(device().Access_List_Count, 10);

    // On the local screen the refusal is a message box; over telnet it is output.
    EXPECT_EQ(typed("access-list 250 permit any"), "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "I am sorry we currently support standard and extended access lists only.");
    // From here on the session counts as telnet, so the same refusal must come back as text. The
    // message box check has to come before this line.
    state.Current_Telnet_Slot = 3;
    EXPECT_EQ(typed("access-list 250 permit any"),
              kCrLf + "I am sorry we currently support standard and extended access lists only.");
    EXPECT_EQ(device().Access_List_Count, 10);

    // Removing list 5 from slot 1 moves the others up, so list 6 is now first. Typed again, list 5
    // goes to the end, in slot 10, with one entry and no matches: neither its eight old lines nor
    // the former contents of that slot come back.
    typed("no access-list 5");
    EXPECT_EQ(device().Access_List_Count, 9);
    EXPECT_EQ(list(1).Number, 6);
    typed("access-list 5 permit any");
    EXPECT_EQ(list(10).Entry_Count, 1);
    EXPECT_EQ(list(10).Entry_Matches[1], 0);
}

TEST_F(Filter_Commands, NamedListModeAddsRemovesAndExits) {
    typed("ip access-list extended web");
    EXPECT_EQ(prompt(), "R1(config-ext-nacl)#");
    typed("permit tcp any host 10.1.1.1 eq www");
    typed("deny ip any any log");
    typed("permit ip any any");
    ASSERT_EQ(device().Access_List_Count, 1);
    EXPECT_EQ(list(1).Name, "web");
    // A named list has number 0, and its entry text has no number in front.
    EXPECT_EQ(list(1).Number, 0);
    EXPECT_EQ(list(1).Entry_Text[1], "permit tcp any host 10.1.1.1 eq www");
    EXPECT_EQ(list(1).Entry_Port[1], "WWW");
    // The entry to remove is found by its text. The third entry moves up to second place with all
    // its fields: its log flag must be false, where the removed entry had it set.
    typed("no deny ip any any log");
    ASSERT_EQ(list(1).Entry_Count, 2);
    EXPECT_EQ(list(1).Entry_Text[2], "permit ip any any");
    EXPECT_EQ(list(1).Entry_Log[2], kFalse);
    typed("exit");
    EXPECT_EQ(prompt(), "R1(config)#");
    EXPECT_EQ(device().Acl_Mode_List, 0);

    // A global line leaves the named list.
    typed("ip access-list extended web");
    // Acl_Mode_List holds the slot of the list being edited, and 0 when none is. Opening "web"
    // again finds slot 1 instead of adding a second list of that name.
    EXPECT_EQ(device().Acl_Mode_List, 1);
    typed("hostname R9");
    EXPECT_EQ(prompt(), "R9(config)#");
    EXPECT_EQ(device().Acl_Mode_List, 0);
    typed("no ip access-list extended web");
    EXPECT_EQ(device().Access_List_Count, 0);
}

TEST_F(Filter_Commands, TranslationRulesAndSides) {
    typed("ip nat inside source static 10.1.1.10 200.0.0.10");
    typed("ip nat inside source static 10.1.1.11 200.0.0.11");
    // Two pairs are kept: a third is refused rather than put in the second's place.
    EXPECT_EQ(typed("ip nat inside source static 10.1.1.12 200.0.0.12"),
              kCrLf + "% Table full: this device keeps at most 2 static translations; the line is not kept");
    // A reference to the live record, so the checks after each later line see its effect.
    const Nat_Record& nat = device().Nat;
    EXPECT_EQ(nat.Source_Kind, "STATIC");
    EXPECT_EQ(nat.Static_Local, "10.1.1.10");
    EXPECT_EQ(nat.Second_Kind, "STATIC");
    EXPECT_EQ(nat.Second_Static_Global, "200.0.0.11");
    // Removing a pair takes that pair only: one not held changes nothing, and
    // the second moves up when the first leaves, so it still translates.
    typed("no ip nat inside source static 10.1.1.12 200.0.0.12");
    EXPECT_EQ(nat.Static_Local, "10.1.1.10");
    EXPECT_EQ(nat.Second_Static_Local, "10.1.1.11");
    typed("no ip nat inside source static 10.1.1.10 200.0.0.10");
    EXPECT_EQ(nat.Source_Kind, "STATIC");
    EXPECT_EQ(nat.Static_Local, "10.1.1.11");
    EXPECT_EQ(nat.Static_Global, "200.0.0.11");
    EXPECT_EQ(nat.Second_Kind, "");
    EXPECT_TRUE(Nat_First_Static(nat));
    // The pair left in first place stays there, so the new one becomes the second. Removing it
    // must leave the first untouched.
    typed("ip nat inside source static 10.1.1.10 200.0.0.10");
    typed("no ip nat inside source static 10.1.1.10 200.0.0.10");
    EXPECT_EQ(nat.Static_Local, "10.1.1.11");
    EXPECT_EQ(nat.Second_Kind, "");
    typed("no ip nat inside source static 10.1.1.11 200.0.0.11");
    EXPECT_EQ(nat.Source_Kind, "");
    EXPECT_EQ(nat.Static_Local, "");

    typed("ip nat pool internet 200.0.0.20 200.0.0.30 netmask 255.255.255.0");
    typed("ip nat inside source list 1 pool internet");
    EXPECT_EQ(nat.Source_Kind, "LIST");
    EXPECT_EQ(nat.Source_List, 1);
    EXPECT_EQ(nat.Pool.Pool_Name, "internet");
    EXPECT_EQ(nat.Pool.Pool_Start, "200.0.0.20");
    // The table refuses the address; the command itself keeps only the name.
    EXPECT_FALSE(type_line("ip nat pool p1 10.0.0.1 10.0.0.300 netmask 255.255.255.0").accepted);
    run("ip nat pool internet 10.0.0.1 10.0.0.300 netmask 255.255.255.0", {"ip", "nat", "pool"});
    EXPECT_EQ(nat.Pool.Pool_Name, "internet");
    EXPECT_EQ(nat.Pool.Pool_End, "200.0.0.30");
    // One pool and one list or interface rule are kept: others are refused
    // while they stand.
    EXPECT_NE(typed("ip nat pool p1 10.0.0.1 10.0.0.30 netmask 255.255.255.0").find("% Table full"), std::string::npos);
    EXPECT_EQ(nat.Pool.Pool_Start, "200.0.0.20");
    EXPECT_NE(typed("ip nat inside source list 7 interface serial 0/0 overload").find("% Table full"),
              std::string::npos);
    EXPECT_EQ(nat.Source_List, 1);
    // The list rule has to go before the interface rule can be typed, since only one of the two is
    // kept; the same interface line was refused just above.
    typed("no ip nat inside source list 1 pool internet");

    typed("ip nat inside source list 7 interface serial 0/0 overload");
    EXPECT_EQ(nat.Source_Kind, "INTERFACE");
    EXPECT_EQ(nat.Source_List, 7);
    // The rule keeps the interface as its slot in the device's table: FastEthernet0/0 is slot 1
    // and Serial0/0 slot 2.
    EXPECT_EQ(nat.Overload_Interface, 2);
    EXPECT_EQ(nat.Overload, kTrue);
    typed("ip nat inside source list 7 interface Serial0/0");
    EXPECT_EQ(nat.Overload, kTrue);
    // The table takes the interface name, and the command refuses it because the device has no
    // such port.
    EXPECT_NE(typed("ip nat inside source list 7 interface serial 0/5").find("% Invalid input detected"),
              std::string::npos);

    typed("interface fastethernet 0/0");
    typed("ip nat inside");
    EXPECT_EQ(device().Interfaces[1].Nat_Side, "INSIDE");
    typed("no ip nat outside");
    EXPECT_EQ(device().Interfaces[1].Nat_Side, "");
}

TEST_F(Filter_Commands, DhcpPoolModeAndOptions) {
    typed("ip dhcp pool lan");
    EXPECT_EQ(prompt(), "R1(dhcp-config)#");
    typed("network 10.1.1.0 255.255.255.0");
    typed("default-router 10.1.1.1");
    typed("domain-name corp");
    ASSERT_EQ(device().Dhcp_Pool_Count, 1);
    const Dhcp_Pool_Record& pool = device().Dhcp_Pools[1];
    EXPECT_EQ(pool.Pool_Network, "10.1.1.0");
    EXPECT_EQ(pool.Pool_Mask, "255.255.255.0");
    // The options are one text with fields parted by colons: the default router first, the domain
    // name third and the name server for NetBIOS last. Fields not set stay empty, which leaves two
    // colons together here.
    EXPECT_EQ(pool.Pool_Options, "10.1.1.1::corp:");
    EXPECT_NE(typed("no default-router").find("% Invalid input detected"), std::string::npos);
    typed("no default-router 10.9.9.9");
    typed("no netbios-name-server 10.0.0.9");
    EXPECT_EQ(pool.Pool_Options, "::corp:10.0.0.9");
    EXPECT_FALSE(type_line("network 10.1.1.0 255.0.255.0").accepted);
    EXPECT_NE(run("network 10.1.1.0 255.0.255.0").find("% Invalid input detected"), std::string::npos);
    EXPECT_EQ(pool.Pool_Mask, "255.255.255.0");

    typed("exit");
    // Opening a pool by a name already held goes back to that pool, so the count stays at 1.
    typed("ip dhcp pool lan");
    EXPECT_EQ(device().Dhcp_Pool_Count, 1);
    typed("exit");
    typed("ip dhcp pool second");
    typed("exit");
    // The second pool moves into slot 1, and the slot it leaves must equal a fresh record, so
    // nothing of it lingers beyond the count.
    typed("no ip dhcp pool lan");
    EXPECT_EQ(prompt(), "R1(config)#");
    ASSERT_EQ(device().Dhcp_Pool_Count, 1);
    EXPECT_EQ(device().Dhcp_Pools[1].Pool_Name, "second");
    EXPECT_EQ(device().Dhcp_Pools[2], Dhcp_Pool_Record{});
}

}  // namespace
}  // namespace commands_test
