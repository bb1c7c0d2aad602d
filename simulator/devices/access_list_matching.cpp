/*
 * Decides whether a dotted address falls under a network and wildcard pair, and names the service
 * a simulated packet carries. Both tests only read their arguments and keep no state between
 * calls. The address test turns its three texts into octets and compares them under a mask; the
 * service test is a chain of checks whose order settles the answer.
 */
#include "simulator/devices/access_list_matching.h"

#include <array>

#include "platform/text.h"
#include "simulator/devices/network_records.h"

namespace Various_Functions {

namespace {

// The four octets of a dotted text; a missing or out-of-range octet is 0.
std::array<int, 4> octets_of(std::string_view dotted) {
    std::array<int, 4> octets{};
    std::size_t start = 0;
    for (int k = 0; k < 4 && start <= dotted.size(); ++k) {
        const std::size_t dot = dotted.find('.', start);
        const std::string_view piece =
            dotted.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        const double value = text::val(piece);
        // A fraction is cut off and a value outside 1..255 becomes 0, so "300" reads as 0 and the
        // result fits the 8-bit masks built from it.
        octets[static_cast<std::size_t>(k)] = value >= 1 && value <= 255 ? static_cast<int>(value) : 0;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return octets;
}

bool begins_with(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

bool Address_Matches_Wildcard(std::string_view address, std::string_view network, std::string_view wildcard) {
    if (wildcard == "255.255.255.255" && network == "0.0.0.0") return true;
    const std::array<int, 4> a = octets_of(address);
    const std::array<int, 4> n = octets_of(network);
    const std::array<int, 4> d = octets_of(wildcard);
    for (std::size_t k = 0; k < 4; ++k) {
        // A wildcard octet of 15 gives the mask 240: 37 and 32 then agree (both leave 32), while
        // 48 does not.
        const int must_agree = 255 - d[k];
        if ((a[k] & must_agree) != (n[k] & must_agree)) return false;
    }
    return true;
}

std::string Return_Packet_Protocol(const Packet_Record& packet) {
    const std::string& kind = packet.Packet_Kind;
    // The first check that holds wins, so a packet with result text is "TFTP" even when its port
    // is "80".
    if (!packet.Result_Text.empty()) return "TFTP";
    if (packet.Telnet_Info.Telnet_Flag == kTrue) return "TELNET";
    if (packet.Port == "21") return "FTP";
    if (packet.Port == "80") return "WWW";
    if (kind == "PING-REQUEST") return "PING";
    if (kind == "PING-REPLY") return "PING-REPLY";
    if (kind == "TIME-EXCEEDED") return "TIME-EXCEEDED";
    if (kind == "NET-UNREACHABLE" || kind == "HOST-UNREACHABLE") return "UNREACHABLE";
    for (const char* word : {"RIP", "NTP", "IGRP", "EIGRP", "OSPF"}) {
        if (begins_with(kind, word)) return word;
    }
    return packet.Port;
}

}  // namespace Various_Functions
