#pragma once
// The router ID that RIP and OSPF updates, the OSPF hellos and BGP carry.

#include <string>

#include "simulator/devices/device_record.h"

namespace routing {

// Among the topology interfaces that are up and addressed, the address whose
// digits without the dots make the largest number (compared in 64 bits, so
// every address takes part); the first of equals. Stored in Ospf_Router_Id;
// empty when no interface qualifies. The interfaces added by configuration
// (loopbacks, sub-interfaces) count only when no topology interface
// qualifies: a router whose only addresses are on them (a frame-relay hub
// with point-to-point sub-interfaces) still has an ID.
std::string Find_Ospf_Router_ID(Device_Record& device);

}  // namespace routing
