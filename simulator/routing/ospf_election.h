#pragma once
// How OSPF treats each kind of link, and the designated-router election of
// a multi-access link, read from the router's record:
//
// - a serial or BRI line with HDLC or PPP, a point-to-point sub-interface
//   and an interface typed "ip ospf network point-to-point" have one
//   neighbour at the far end: no designated router, adjacent at once;
// - Ethernet, frame-relay main and multipoint interfaces, and anything typed
//   "ip ospf network broadcast", are multi-access: the routers elect a
//   designated router (DR) and a backup (BDR), and only those two become
//   adjacent with everyone. A frame-relay cloud keeps its circuits as
//   point-to-point links to each neighbour (spokes never hear each other),
//   so there every neighbour is adjacent whatever the election says.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace routing {

// A DR or BDR field that names a router ("" and "0.0.0.0" name none).
bool Ospf_Names_Router(const std::string& address);

bool Ospf_Point_To_Point(const Device_Record& device, const Interface_Record& port);
// A frame-relay interface, or a sub-interface of one.
bool Ospf_Frame_Relay(const Device_Record& device, const Interface_Record& port);
// Whether the router is adjacent with the neighbour heard on the port.
bool Ospf_Adjacent(const Device_Record& device, const Interface_Record& port, const Ospf_Neighbor_Record& nb);

// The election on interface n (RFC 2328 9.4): among the router (when its
// priority is above 0) and the neighbours heard there with a priority
// above 0, the BDR is the best of those that declare themselves BDR and
// not DR, else the best of all that do not declare themselves DR; the DR
// the best of those that declare themselves DR, else the new BDR; when the
// router's own role changed, once more. Best: the highest priority, then
// the highest router ID as a number. A router that arrives later finds a
// DR and a BDR declared and does not take over. Writes Ospf_Dr and
// Ospf_Bdr (interface addresses, "" for none).
void Elect_Designated_Router(Device_Record& device, int16_t n, const std::string& router_id);

}  // namespace routing
