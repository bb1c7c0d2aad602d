#pragma once
// The router ID that OSPF (its hellos, advertisements and election) and BGP
// go by, and that RIP updates carry.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace routing {

// A dotted address as the 32-bit number it stands for (0 for a text that
// is not four dotted pieces), so that 200.0.0.1 outranks 192.168.1.1 and
// 10.0.1.1 outranks 10.0.0.10.
uint32_t Router_ID_Value(const std::string& address);

// The routers' own rule: the highest address of a loopback whose line is
// up; without one, the highest address of any interface whose line is up;
// the first of equals; empty when no interface qualifies. Reads only.
std::string Choose_Router_ID(const Device_Record& device);

// The ID the router goes by: the one it took, while that is still one of
// its addresses (a line going down or a loopback added later does not
// rename the router to its neighbours); otherwise Choose_Router_ID. Reads
// only: a display or a RIP update never fixes the ID.
std::string Router_ID_In_Use(const Device_Record& device);

// Router_ID_In_Use, taken: stored in Ospf_Router_Id, where it stays until
// the router reloads (its record starts again empty). The OSPF and BGP
// processes take it when they first need it.
std::string Find_Ospf_Router_ID(Device_Record& device);

}  // namespace routing
