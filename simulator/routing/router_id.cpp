/*
 * Picks the address a router is known by and holds to it. An ID stored earlier is kept while some
 * interface still has that address; otherwise the highest loopback address, or failing that the
 * highest of all interfaces, is chosen afresh. Of the public functions, only Find_Ospf_Router_ID
 * writes to the record.
 */
#include "simulator/routing/router_id.h"

#include <algorithm>

namespace routing {

namespace {

int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

bool one_of_own_addresses(const Device_Record& device, const std::string& address) {
    for (int i = 1; i <= interface_total(device); ++i)
        if (device.Interfaces[i].Ip_Address == address) return true;
    return false;
}

// The highest address among the interfaces that are up, addressed and, when
// loopbacks_only, loopbacks.
std::string highest_address(const Device_Record& device, bool loopbacks_only) {
    // Starting from 0 with a strict comparison, an address that reads as 0 is never chosen.
    uint32_t best = 0;
    std::string chosen;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || port.Ip_Address.empty()) continue;
        if (loopbacks_only && port.Media != "LOOPBACK") continue;
        const uint32_t value = Router_ID_Value(port.Ip_Address);
        if (value > best) {
            best = value;
            chosen = port.Ip_Address;
        }
    }
    return chosen;
}

}  // namespace

uint32_t Router_ID_Value(const std::string& address) {
    uint32_t value = 0;
    uint32_t part = 0;
    int dots = 0;
    bool digits = false;
    for (const char ch : address) {
        if (ch == '.') {
            if (!digits || part > 255) return 0;
            value = (value << 8) | part;
            part = 0;
            digits = false;
            ++dots;
        } else if (ch >= '0' && ch <= '9') {
            part = part * 10 + static_cast<uint32_t>(ch - '0');
            // Testing after each digit keeps part small, so a long run of digits cannot overflow
            // it.
            if (part > 255) return 0;
            digits = true;
        } else {
            return 0;
        }
    }
    // Four pieces mean three dots with digits after the last one, so "10.0.0" and "10.0.0." both
    // give 0.
    if (dots != 3 || !digits) return 0;
    return (value << 8) | part;
}

std::string Choose_Router_ID(const Device_Record& device) {
    const std::string loopback = highest_address(device, true);
    return loopback.empty() ? highest_address(device, false) : loopback;
}

std::string Router_ID_In_Use(const Device_Record& device) {
    const std::string& taken = device.Ospf_Router_Id;
    // The empty test matters: an interface without an address would match an empty ID.
    if (!taken.empty() && one_of_own_addresses(device, taken)) return taken;
    return Choose_Router_ID(device);
}

std::string Find_Ospf_Router_ID(Device_Record& device) {
    device.Ospf_Router_Id = Router_ID_In_Use(device);
    return device.Ospf_Router_Id;
}

}  // namespace routing
