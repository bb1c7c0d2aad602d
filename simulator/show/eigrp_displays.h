#pragma once
// "show ip eigrp neighbors [details]", "topology" and "interfaces": tables
// in the devices' own layout, with rows from the EIGRP neighbour table and
// the interface list and fixed timer and queue figures.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace cmds_show {

// tick: the seconds counter; details: the fifth keyword was "details".
std::string Build_Show_EIGRP_Neighbors(const Device_Record& device, int16_t tick, bool details);
// Empty while the router runs no EIGRP.
std::string Build_Show_EIGRP_Topology(const Device_Record& device);
std::string Build_Show_EIGRP_Interfaces(const Device_Record& device);

}  // namespace cmds_show
