#pragma once
// The CDP neighbour table every device kind keeps from the CDP frames it receives.

#include <cstdint>
#include <string>

struct Device_Record;
struct Packet_Record;

namespace network {

// The short port name of a CDP entry: "Serial0" gives "Ser0", "FastEthernet0/1"
// "Fas0/1"; sub-interfaces keep their name.
std::string Cdp_Short_Name(const std::string& name);

// Refreshes the neighbour heard on the port (1-based), or enters it; a full
// table takes no new neighbour.
void Record_Cdp_Neighbor(Device_Record& device, const Packet_Record& packet, int16_t port, int16_t now);

}  // namespace network
