// The address tests of access-list lines and the service word of a packet.

#include <gtest/gtest.h>

#include "simulator/devices/access_list_matching.h"
#include "simulator/devices/network_records.h"

namespace {

TEST(Access_List_Matching, AddressesAgainstNetworkAndWildcard) {
    struct Case {
        const char* address;
        const char* network;
        const char* wildcard;
        bool matches;
    };
    const Case cases[] = {
        {"10.1.1.1", "0.0.0.0", "255.255.255.255", true},
        {"10.1.1.1", "10.1.1.0", "0.0.0.255", true},
        {"10.1.2.1", "10.1.1.0", "0.0.0.255", false},
        {"10.1.1.1", "10.1.1.1", "0.0.0.0", true},
        {"10.1.1.2", "10.1.1.1", "0.0.0.0", false},
        {"172.16.5.9", "172.16.0.0", "0.0.255.255", true},
        {"10.1.1.6", "10.1.1.4", "0.0.0.2", true},
        {"10.1.1.5", "10.1.1.4", "0.0.0.2", false},
        {"10.1.1.1", "", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Various_Functions::Address_Matches_Wildcard(c.address, c.network, c.wildcard), c.matches)
            << c.address << " " << c.network << " " << c.wildcard;
    }
}

TEST(Access_List_Matching, ServiceWordsInTheirOrder) {
    struct Case {
        const char* kind;
        const char* port;
        const char* data;
        bool telnet;
        const char* service;
    };
    // The first rows fill several fields at once to fix precedence: data beats port 80 and the
    // ping kind, giving TFTP, and the Telnet flag also beats the kind. A port without a name, such
    // as 67, comes back as its own text, while DHCP-REQUEST gives an empty word.
    const Case cases[] = {
        {"PING-REQUEST", "80", "config.txt", false, "TFTP"}, {"PING-REQUEST", "", "", true, "TELNET"},
        {"", "21", "", false, "FTP"},                        {"", "80", "", false, "WWW"},
        {"PING-REQUEST", "", "", false, "PING"},             {"PING-REPLY", "", "", false, "PING-REPLY"},
        {"RIP", "", "", false, "RIP"},                       {"NTP-REPLY", "", "", false, "NTP"},
        {"IGRP", "", "", false, "IGRP"},                     {"EIGRP", "", "", false, "EIGRP"},
        {"OSPFHELLO", "", "", false, "OSPF"},                {"", "67", "", false, "67"},
        {"DHCP-REQUEST", "", "", false, ""},                {"TIME-EXCEEDED", "", "", false, "TIME-EXCEEDED"},
        {"NET-UNREACHABLE", "", "", false, "UNREACHABLE"},   {"HOST-UNREACHABLE", "", "", false, "UNREACHABLE"},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps one row's fields from leaking into the next.
        Packet_Record packet;
        packet.Packet_Kind = c.kind;
        packet.Port = c.port;
        packet.Result_Text = c.data;
        packet.Telnet_Info.Telnet_Flag = c.telnet ? kTrue : kFalse;
        EXPECT_EQ(Various_Functions::Return_Packet_Protocol(packet), c.service) << c.kind << " " << c.port;
    }
}

}  // namespace
