#pragma once
// The 5000-style switch's displays and its saved configuration. Each builder
// reads a device record and returns its whole text with CR LF line ends;
// none prints or changes the record. Ports are interfaces 1..Interface_Count:
// "1/1" and "1/2" of the supervisor module, then "2/1" onwards.

#include <cstdint>
#include <string>

struct Device_Record;

namespace Cat_Commands {

// "show version": seconds is the simulator's seconds counter.
std::string Show_Cat_Version(const Device_Record& device, int32_t seconds);
std::string Show_Cat_Interface(const Device_Record& device);
std::string Show_Cat_Vlan(const Device_Record& device);
// "show port": every port.
std::string Show_Cat_Port(const Device_Record& device);
std::string Show_Cat_VTP_Domain(const Device_Record& device);

// "show config" (privileged level only; the dispatcher decides).
std::string Show_Cat_Config(const Device_Record& device);
// "show trunk <port>": empty when no port has that name.
std::string Show_Cat_Trunk(const Device_Record& device, const std::string& port_word);
// "show trunk": every port that trunks now, in port order.
std::string Show_Cat_Trunks(const Device_Record& device);
// "show port <port>": the usage text when no port has that name.
std::string Show_Cat_Port_Number(const Device_Record& device, const std::string& port_word);

// Spanning tree, one instance (VLAN 1).
std::string Show_Cat_Spantree(const Device_Record& device);
// "show spantree <port>": the header lines only when no port has that name.
std::string Show_Cat_Spantree_Ports(const Device_Record& device, const std::string& port_word);
std::string Show_Cat_Spantree_Blockedports(const Device_Record& device);
// Empty when no port has that name.
std::string Show_Cat_Spantree_Portvlancost(const Device_Record& device, const std::string& port_word);
std::string Show_Cat_Spantree_Summary(const Device_Record& device);

// The saved configuration: set and clear lines that replay to the same
// switch at the privileged level (a banner delimited by "^C").
std::string Build_Cat_Config_Commands(const Device_Record& device);

// The port of that exact name among the ports (1-based), 0 when none.
int Cat_Port_Index(const Device_Record& device, const std::string& port_word);

}  // namespace Cat_Commands
