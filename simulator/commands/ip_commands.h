#pragma once
// The "ip" and "ipx" handlers and the procedures that own what they change:
// the interface address with its overlap test, static-route removal, the
// static host table and the search for the interface of an address.

#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Ip_Command(Command_Run& run);
void Ipx_Command(Command_Run& run);

}  // namespace execute_cmd

namespace IP_Functions {

// Gives the current interface address A and mask M after checking both and
// that A lies in no other interface's subnet; the reply says why not.
void IP_Address_Set_Interface(Device_Record& device, const std::string& address, const std::string& mask);

}  // namespace IP_Functions

namespace Various_Functions {

// True when the address lies in the subnet of the other address and mask.
bool Address_In_Network(const std::string& address, const std::string& network, const std::string& mask);

// "no ip route N M H [n]": removes the static route with that network, mask
// and next hop (an exit interface typed as a type word and a number, or
// abbreviated, is matched by the interface it names) and withdraws its
// static candidate routes. False when no static route matched: nothing is
// withdrawn then.
bool Remove_IP_Route(Device_Record& device, const std::string& network, const std::string& mask,
                     const std::string& next_hop, const std::string& interface_number);

// Every entry of that name (exact) gets the address; a new name takes the
// next free slot, none when the table is full.
// False when the name is new and the table can take no more.
bool Set_IP_Host(Device_Record& device, const std::string& name, const std::string& address);
// Removes the first entry named exactly like the name.
void Remove_IP_Host(Device_Record& device, const std::string& name);
// The address of the first entry whose name in lower case is the name; "none".
std::string Lookup_IP_Host(const Device_Record& device, const std::string& name);

// The first interface whose subnet holds the address; 0 when none.
int16_t Find_Interface_For_Address(const Device_Record& device, const std::string& address);

}  // namespace Various_Functions
