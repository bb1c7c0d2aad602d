#pragma once
// The clear command of privileged exec.

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

// "clear arp" names the console follow-up that empties the ARP table.
void Clear_Command(Command_Run& run);

}  // namespace execute_cmd
