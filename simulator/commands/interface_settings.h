#pragma once
// Settings of the interface being configured (Current_Interface): bandwidth,
// description, encapsulation and shutdown, with their negated forms. With no
// interface selected they do nothing.

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Bandwidth_Command(Command_Run& run);
void Description_Command(Command_Run& run);
void Encapsulation_Command(Command_Run& run);
void Shutdown_Command(Command_Run& run);

}  // namespace execute_cmd
