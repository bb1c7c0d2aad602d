/*
 * Hands "clear arp" on through Console_State; any other word changes nothing.
 */
#include "simulator/commands/clear_commands.h"

namespace execute_cmd {

void Clear_Command(Command_Run& run) {
    if (run.context.Expanded_Words[2] == "arp") run.device.Console_State = "CLEARARP";
}

}  // namespace execute_cmd
