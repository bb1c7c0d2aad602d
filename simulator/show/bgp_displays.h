#pragma once
// "show ip bgp", "show ip bgp neighbors" and "show ip bgp summary": the BGP
// table with a best mark per network, a mostly fixed status block per
// neighbour (established or idle) and one summary row per neighbour, in the
// devices' own layout.

#include <string>

#include "platform/clock.h"
#include "simulator/devices/device_record.h"

namespace cmds_show {

// Both choose the router ID (stored in the record).
std::string Build_Show_IP_BGP(Device_Record& device);
std::string Build_Show_IP_BGP_Summary(Device_Record& device, platform::RandomSource& random);
// Empty without neighbours.
std::string Build_Show_IP_BGP_Neighbors(const Device_Record& device);

}  // namespace cmds_show
