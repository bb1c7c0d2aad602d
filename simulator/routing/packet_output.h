#pragma once
// The one way out for routing-protocol packets: per frame-relay DLCI, through
// the pool member of a dialer interface, past the BRI dial test and the
// outbound access list, with the "debug ip rip" lines, to the patch panel.

#include <cstdint>
#include <string>
#include <vector>

class frmDocument;
struct Interface_Record;

namespace routing {

// The DLCIs a frame-relay interface sends on: broadcast maps in order, then
// the interface DLCIs whose text is not yet in the list.
std::vector<std::string> Broadcast_Dlcis(const Interface_Record& port);

// Sends the window's Current_Packet out of interface_number (replaced by the
// pool member's number on a dialer interface).
void Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number);

}  // namespace routing
