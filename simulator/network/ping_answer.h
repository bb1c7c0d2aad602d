#pragma once
// What a device adds to its answer to a ping request: its hop line when the
// request traces a route, and its telnet answer when the request opens a
// session. Shared by router and station reception and the switches'
// management address.

#include <string>

struct Device_Record;
struct Packet_Record;

namespace network {

// port_address: the address of the interface the request arrived on. The
// telnet answer never carries the vty password: "NO", "NOPASS" or the
// password-required marker.
void Add_Trace_And_Telnet_Answer(const Device_Record& device, const std::string& port_address, Packet_Record& packet);

}  // namespace network
