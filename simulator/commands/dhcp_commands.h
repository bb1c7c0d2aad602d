#pragma once
// DHCP pools of a router: "ip dhcp pool NAME" selects or makes a pool and
// enters DHCP pool mode, where "network", "default-router", "dns-server",
// "domain-name" and "netbios-name-server" set it; "no ip dhcp pool NAME"
// removes it. Pool_Options keeps the four options joined with ":".

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

// The "ip" handler's "dhcp" word.
void Ip_Dhcp_Command(Command_Run& run);
// The four option words of DHCP pool mode.
void Default_Router_Command(Command_Run& run);
void Dns_Server_Command(Command_Run& run);
void Domain_Name_Command(Command_Run& run);
void Netbios_Name_Server_Command(Command_Run& run);

}  // namespace execute_cmd

namespace IP_Functions {

// The current pool takes network word 2 and mask word 3 when both are valid.
void Set_Dhcp_Pool_Network(execute_cmd::Command_Run& run);
// Removes the pool named by word 4; later pools move up.
void Remove_Dhcp_Pool(Device_Record& device, const std::string& name);

}  // namespace IP_Functions
