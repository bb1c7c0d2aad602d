#pragma once
// Small rules the switching files share.

#include <algorithm>
#include <string>

#include "simulator/devices/device_record.h"

namespace switching {

// Ports are the topology's interfaces; the ones commands add after them
// (the "Vlan 1" interface) are no switch ports.
inline int port_count(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

inline bool is_switch_device(const Device_Record& device) { return !device.Device_Type.empty() && device.Device_Type[0] == 'S'; }

}  // namespace switching
