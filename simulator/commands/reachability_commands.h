#pragma once
// Ping, traceroute and telnet: each prepares one request in Current_Packet
// and names the console follow-up ("PINGING", "TRACEROUTE", "IPXPINGING")
// that sends it and prints the outcome. The station shell and the copy
// commands start their requests through the same builder.

#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Ping_Command(Command_Run& run);
void Traceroute_Command(Command_Run& run);
void Telnet_Command(Command_Run& run);

// "You are only allowed one telnet connection in this version." when the
// device already takes part in a telnet session between devices: a box at
// the local keyboard, the command's output for a telnet client. True when
// the new attempt is refused.
bool Refuse_Second_Telnet(Command_Run& run);

}  // namespace execute_cmd

namespace IP_Functions {

// Fills Current_Packet with a PING-REQUEST to host (a host name is replaced
// by its address in the caller's variable) and names the follow-up; extra is
// a port (numeric), a TFTP payload, or the extended ping's answers while
// Console_State is "EXTENDED-PING". An unknown host leaves its message and
// no follow-up.
void Do_Ping(Strovan_State& state, std::string& host, std::string& extra);
// An IPX echo from the interface last selected.
void Do_IPX_Ping(Strovan_State& state, std::string& address);

}  // namespace IP_Functions
