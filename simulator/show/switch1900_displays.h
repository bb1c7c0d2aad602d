#pragma once
// The 1900-style switch's own texts: its running configuration (shown,
// copied to a tftp server, saved and graded) and its displays of the switch,
// its ports, VLANs, trunks, spanning tree and VTP. Each returns the finished
// text (lines end in CR LF, most texts begin with one); the executor puts it
// into Output_Text. The 1912 layout is assumed for the two fast ports:
// interfaces 13 and 14 are A (FastEthernet0/26) and B (FastEthernet0/27).

#include <cstdint>
#include <string>

struct Device_Record;

namespace Switch_commands {

// The configuration text "show running-config" prints; the enable secret is
// written as its kept one-way text.
std::string Build_Switch_Running_Config(const Device_Record& device);

std::string Show_Version_Switch(const Device_Record& device, int32_t seconds);
// Both fill an empty duplex setting of the ports shown ("Full" on the fast
// ports, "Half" on the others).
std::string Show_Switch_Interfaces(Device_Record& device);
// One port, by its index (1..Interface_Count).
std::string Show_Switch_Interface_Specific(Device_Record& device, int16_t index);
std::string Show_Switch_IP(const Device_Record& device);
std::string Show_Switch_CDP_Interface();

std::string Show_Switch_Vlan(const Device_Record& device);
// "show vlan <n>": the number as typed.
std::string Show_Switch_Vlan_Number(const Device_Record& device, const std::string& number);
std::string Show_Switch_Vlan_Membership(const Device_Record& device);
// "show trunk A" or "B"; empty on models without those ports.
std::string Show_Switch_Trunk(const Device_Record& device, const std::string& letter);
// Gives ports without a path cost their default cost (10 fast, 100 others).
std::string Show_Switch_Spantree(Device_Record& device);
std::string Show_Switch_VTP(const Device_Record& device);
std::string Show_Switch_VTP_Statistics();

}  // namespace Switch_commands
