#pragma once
// The show dispatcher: the single entry for "show" on routers and on the
// switches whose own executor leaves a "show" line to the router executor.
// The second keyword picks the display, whose text is left in Output_Text of
// the working copy with Output_Ready -1 (also when nothing matches).
//
// Displays whose subsystems come later (access lists, frame relay,
// controllers, CLNS and IS-IS, the protocol members of "show ip", "show isdn",
// "show cdp") answer nothing yet; "show arp" names the console follow-up
// "SHOWARP".

#include "simulator/console/command_context.h"

class Strovan_State;

namespace global {

void Show_Command(Strovan_State& state, Command_Context& context);

}  // namespace global
