#pragma once
// "show clns neighbors [detail]", "show clns interface" and "show isis
// database": the IS-IS adjacencies in the devices' layout, and the
// interface and link-state texts, which are largely fixed.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace cmds_show {

// tick: the seconds counter.
std::string Build_Show_CLNS_Neighbors(const Device_Record& device, int16_t tick);
std::string Build_Show_CLNS_Neighbors_Detail(const Device_Record& device, int16_t tick);
std::string Build_Show_CLNS_Interface(const Device_Record& device);
std::string Build_Show_ISIS_Database(const Device_Record& device);

}  // namespace cmds_show
