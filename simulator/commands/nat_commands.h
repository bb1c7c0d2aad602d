#pragma once
// "ip nat": the one address-translation rule of a router (static pairs, a
// pool with an access list, or an access list with the outgoing interface's
// address) and the inside or outside side of the interface being configured.

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

// The "ip" handler's "nat" word.
void Parse_IP_NAT(Command_Run& run);

}  // namespace execute_cmd
