#pragma once
// The pure tests behind access lists and wildcard network statements: does
// an address fall under a network and wildcard, and which service word does
// a simulated packet carry, named as access-list lines store it.

#include <string>
#include <string_view>

struct Packet_Record;

namespace Various_Functions {

// True when every octet of the address agrees with the network's octet in
// the bits the wildcard octet leaves clear. Octets outside 1..255 read as 0;
// "0.0.0.0" with "255.255.255.255" matches every address.
bool Address_Matches_Wildcard(std::string_view address, std::string_view network, std::string_view wildcard);

// "TFTP", "TELNET", "FTP", "WWW", "PING", "PING-REPLY", "RIP", "NTP", "IGRP",
// "EIGRP", "OSPF", else the packet's port text (possibly empty).
std::string Return_Packet_Protocol(const Packet_Record& packet);

}  // namespace Various_Functions
