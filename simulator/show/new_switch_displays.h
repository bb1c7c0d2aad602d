#pragma once
// The displays of the 2950/3550-style switches: VLANs, interfaces,
// switchport and trunk reports, the status table, spanning tree, VTP status,
// and the help text that routers print as well. Each returns its whole text
// (lines end in CR LF, most texts begin with one); the caller stores it.
// Ports are shown as "Fa0/" and their index, whatever their own name.

#include <cstdint>
#include <string>

struct Device_Record;

namespace newswitch {

std::string Show_Vlan_New_Switch(const Device_Record& device);
std::string Show_Vlan_Brief_New_Switch(const Device_Record& device);
// "show vlan id <n>" and "show vlan <n>": the header alone for a VLAN the
// table does not hold (the built-in ones included).
std::string Show_Vlan_Id_New_Switch(const Device_Record& device, const std::string& vlan);

// One interface (1-based index), as "show interfaces" prints it.
std::string Build_Interface_Text_New_Switch(const Device_Record& device, int16_t index);
std::string Show_Interfaces_New_Switch(const Device_Record& device);
std::string Show_Interfaces_Switchport(const Device_Record& device);
std::string Show_Interfaces_Switchport_Specific(const Device_Record& device, int16_t index);
std::string Show_Interfaces_Trunk(const Device_Record& device);
std::string Show_Interfaces_Trunk_Specific(const Device_Record& device, int16_t index);
std::string Show_Interfaces_Status(const Device_Record& device);

// Every tree of the switch, VLAN 1's first; or, given a VLAN, that VLAN's
// tree alone (a VLAN without ports in the tree has none).
std::string Show_Spanning_Tree_New_Switch(const Device_Record& device, const std::string& vlan = "");
std::string Show_Vtp_Status_New_Switch(const Device_Record& device);
std::string Show_Help_Text();

}  // namespace newswitch
