#pragma once
// The traffic filters of a router, run by the patch panel through the
// engine's seams: access lists judging packets that leave or arrive (with
// their match counters and log lines), the dial-on-demand test of the dialer
// lists, address translation on the outside interfaces with the window's
// translation table, and the DHCP answer to a station's request.
//
// Everything works on the judging window's own record and tables, never on
// the working copy, and on Current_Packet (outbound) or reception's own copy
// of the arriving packet (inbound).

#include <cstdint>
#include <string>

class frmDocument;
struct Packet_Record;

namespace filters {

// True when the list (its number as decimal text, or its name) lets
// Current_Packet out. A list that does not exist lets nothing out.
bool Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, const std::string& list);

// The inbound list of that interface judges the arriving packet; a list that
// does not exist lets everything in. A denial sets the panel's
// Destination_Unreachable (a ping prints "U"); a packet no line matches is
// dropped without it.
bool Inbound_Access_List_Allows(frmDocument& window, int16_t interface_index, const Packet_Record& packet);

// Whether the line of the list (slot, line number) covers the packet's
// service word, which is lower-cased in place.
bool Is_Protocol_Covered_In_Access_List(const frmDocument& window, int16_t list_index, int16_t line,
                                        std::string& service);

// Whether the dialer lists let Current_Packet bring up the dialled link of
// that interface (protocol "IP").
bool Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string& protocol);

// Translates Current_Packet's source on its way out of that interface; true
// when it did (Source_IP and NAT_Address then hold the translated address).
bool Handle_Nat_Packet(frmDocument& window, int16_t interface_index);

// Translates an arriving packet's destination back to the inside address.
void Reverse_Nat(frmDocument& window, Packet_Record& packet);

// Answers the DHCP request in Current_Packet out of the interface it came in on.
void Handle_DHCP_Request(frmDocument& window, int16_t interface_index);

}  // namespace filters
