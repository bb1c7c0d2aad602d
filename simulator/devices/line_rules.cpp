/*
 * Answers from the device record alone whether a port or a switch's management address is shut.
 * The PRI exemption is tested before any shut flag, so it outranks both a port's own state and its
 * parent's.
 */
#include "simulator/devices/line_rules.h"

#include "platform/text.h"
#include "simulator/devices/interface_names.h"

bool Carries_Calls_While_Shut(const Device_Record& device, const Interface_Record& port) {
    return device.Pri_Group == kTrue && text::left(port.Interface_Name, 3) == "Bri";
}

bool Closed_To_Traffic(const Device_Record& device, int16_t i) {
    const Interface_Record* port = device.Interfaces.find(i);
    // An index with no interface behind it reads as not closed.
    if (port == nullptr || i < 1 || Carries_Calls_While_Shut(device, *port)) return false;
    if (port->Shutdown == kTrue) return true;
    // A port that names itself as parent has had its flag tested above; otherwise one level up is
    // examined, no further.
    if (port->Is_Subinterface != kTrue || port->Parent_Interface == i) return false;
    const Interface_Record* parent = device.Interfaces.find(port->Parent_Interface);
    return parent != nullptr && parent->Shutdown == kTrue;
}

bool Management_Interface_Shut(const Device_Record& device) {
    if (device.Device_Type != "Switch2900" && device.Device_Type != "Switch3550") return false;
    const std::string& address = device.Switch_Settings.Management_Address;
    if (address.empty()) return false;
    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        // Addresses are compared as text, and the first VLAN interface holding this one settles
        // the answer.
        if (text::ucase(text::left(port.Interface_Name, 4)) == "VLAN" && port.Ip_Address == address) return port.Shutdown == kTrue;
    }
    return false;
}
