#include "simulator/routing/router_id.h"

#include <algorithm>
#include <cstdint>

namespace routing {

namespace {

// The digits of the address read as one number; 12 digits at most, so it
// always fits.
uint64_t dotless_value(const std::string& address) {
    uint64_t value = 0;
    for (const char ch : address) {
        if (ch >= '0' && ch <= '9') value = value * 10 + static_cast<uint64_t>(ch - '0');
    }
    return value;
}

// The best of the interfaces first..last.
std::string best_of(const Device_Record& device, int first, int last) {
    uint64_t best = 0;
    std::string chosen;
    for (int i = first; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || port.Ip_Address.empty()) continue;
        const uint64_t value = dotless_value(port.Ip_Address);
        if (value > best) {
            best = value;
            chosen = port.Ip_Address;
        }
    }
    return chosen;
}

}  // namespace

std::string Find_Ospf_Router_ID(Device_Record& device) {
    const int topology = std::min(static_cast<int>(device.Interface_Count), device.Interfaces.last());
    std::string chosen = best_of(device, 1, topology);
    if (chosen.empty()) {
        const int total = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
        chosen = best_of(device, topology + 1, total);
    }
    device.Ospf_Router_Id = chosen;
    return chosen;
}

}  // namespace routing
