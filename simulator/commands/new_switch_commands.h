#pragma once
// The 2950/3550-style switch executor: the layer in front of the router
// executor that answers VLAN database mode, the switchport, speed and duplex
// settings of ports, the switch's own IP settings, VTP, the MAC address
// table and the switch displays. Lines it does not take (configure,
// interface, hostname, ping, most "show" lines ...) go on to the router
// executor's chain.

#include "simulator/console/command_context.h"

class Strovan_State;

namespace newswitch {

// True when the line was handled; false lets the router executor run it.
bool Execute_New_Switch_Command(Strovan_State& state, Command_Context& context);

// "vlan <n> [name <x>]" (word 2 the number, word 4 the name): adds the VLAN
// or renames an existing one; a full table takes nothing and says nothing.
void Add_Vlan_Database_Entry(Strovan_State& state, const Command_Context& context);

}  // namespace newswitch
