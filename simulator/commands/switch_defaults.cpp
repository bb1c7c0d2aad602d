/*
 * Puts a switch record back to the state its family starts in, chosen by the Device_Type text. The
 * settings structure is replaced first, then the family's own values are filled in, then the
 * physical ports are reset in place. Last, the two IOS-style types have their logical interfaces
 * cut back to one at most. Interface names and the port count stay as they are.
 */
#include "simulator/commands/switch_defaults.h"

#include <algorithm>

#include "simulator/devices/device_record.h"

namespace switch_defaults {

void Reset_Switch_To_Factory(Device_Record& record) {
    const std::string type = record.Device_Type;
    const bool ios_style = type == "Switch2900" || type == "Switch3550";
    if (!ios_style && type != "Switch1900" && type != "Switch5000") return;

    // The values the device window gives each family when it is made.
    Switch_Settings& settings = record.Switch_Settings;
    // Has to come before the assignments below, because it discards the whole structure, the VLAN
    // table included.
    settings = Switch_Settings{};
    settings.Management_Vlan = 1;
    settings.Vtp_Mode = "Server";
    if (type == "Switch5000") {
        for (std::string* address : {&settings.Management_Address, &settings.Default_Gateway,
                                     &settings.Broadcast_Address, &settings.Management_Netmask,
                                     &settings.Sl0_Address, &settings.Sl0_Destination}) {
            *address = "0.0.0.0";
        }
        settings.Sc0_Up = kTrue;
    } else {
        settings.Name_Server_1 = "0.0.0.0";
        settings.Name_Server_2 = "0.0.0.0";
        if (ios_style) settings.Vtp_Domain = "bigdomain";
    }
    record.Cdp_Settings = {kTrue, 60, 180, kTrue};

    // Slots start at 1, and a count beyond the table is cut to its last slot, so the loop stays
    // inside it.
    const int ports = std::clamp<int>(record.Interface_Count, 0, record.Interfaces.last());
    for (int slot = 1; slot <= ports; ++slot) {
        Interface_Record& port = record.Interfaces[slot];
        port.Vlan = "1";
        port.Switchport_Mode = type == "Switch3550" ? "dynamic desirable" : "";
        port.Switchport_Flag = kFalse;
        port.Trunk_Encapsulation.clear();
        port.Speed.clear();
        port.Duplex.clear();
        port.Port_Secure_Max_Mac_Count = 0;
        port.Port_Security = kFalse;
        port.Cdp_Enabled = kTrue;
        port.Cat_Port_Text.clear();
        port.Cat_Port_Security.clear();
        port.Cat_Port_Name.clear();
    }

    // A 2950/3550 keeps its built-in VLAN 1 interface, back as it was made;
    // the VLAN interfaces added later go with the other logical ones.
    if (!ios_style) return;
    // Logical interfaces follow the physical ones: with 24 ports the VLAN interface is looked for
    // in slot 25.
    const int first_logical = record.Interface_Count + 1;
    if (record.Interface_Count < 0 || first_logical > record.Interfaces.last() ||
        record.Interfaces[first_logical].Interface_Name != "Vlan 1") {
        record.Logical_Interface_Count = 0;
        return;
    }
    record.Logical_Interface_Count = 1;
    // Interface_Name is left alone, since the next reset recognises the slot by it.
    Interface_Record& vlan = record.Interfaces[first_logical];
    vlan.Description.clear();
    vlan.Ip_Address.clear();
    vlan.Subnet_Mask.clear();
    vlan.Prefix_Length = 0;
    vlan.Network_Address.clear();
    vlan.Shutdown = kTrue;
    vlan.Status = "down";
    vlan.Line_Protocol = "down";
}

}  // namespace switch_defaults
