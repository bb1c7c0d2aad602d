#pragma once
// The 1900-style switch's command executor: every line that changes the
// switch (ports, addressing, passwords, VLANs, VTP, MAC entries, the tftp
// copy and the NVRAM reset) and the switch's own displays. The router
// executor calls it first for every line of a 1900-style switch; the lines it
// does not handle (enable, configure, hostname, exit, ping, ...) go on to the
// router's own dispatch. It never prints: text goes to Output_Text and waiting
// work is named in Console_State.

class Strovan_State;
struct Command_Context;

namespace Switch_commands {

// True when the line was handled here.
bool Execute_Switch_Command(Strovan_State& state, Command_Context& context);

}  // namespace Switch_commands
