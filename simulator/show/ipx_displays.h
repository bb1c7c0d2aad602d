#pragma once
// The IPX displays of a router: per-interface settings, the one-line-per-
// interface brief table and the IPX routing table, with the network-number
// cut that the IPX packet and routing code shares.

#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace platform {
class RandomSource;
}

namespace Ipx_Module {

// "show ipx ...": stores the chosen display in Output_Text of the working
// copy ("interface", "interface brief", "route", "traffic"); other words
// store nothing.
void Show_IPX_Command(Strovan_State& state, Command_Context& context);

std::string Build_Show_IPX_Interface(const Device_Record& device);
std::string Build_Show_IPX_Interface_Brief(const Device_Record& device);
// The first number of a learned route's brackets is drawn afresh per row.
std::string Build_IPX_Routing_Table(const Device_Record& device, platform::RandomSource& random);

// The network number of an IPX address (the text before its first "."); an
// address without "." is all network.
std::string Return_IPX_Network(const std::string& address);

}  // namespace Ipx_Module
