#pragma once
// Who a device says it is: the hostname command.

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Hostname_Command(Command_Run& run);

}  // namespace execute_cmd
