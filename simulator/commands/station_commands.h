#pragma once
// The station's own command shell: its TFTP file listing, address and
// gateway configuration, telnet and tracert hand-offs and the version line.
// Every station line passes here first and then through the router dispatch.

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Execute_PC_Command(Strovan_State& state, Command_Context& context);

// The domain names the station's address display shows.
inline constexpr char kStationDnsSuffix[] = "lab.tesselt.net";
inline constexpr char kAdapterDnsSuffix[] = "campus.tesselt.net";

}  // namespace execute_cmd
