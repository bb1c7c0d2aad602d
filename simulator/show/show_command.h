#pragma once
// The show dispatcher: the single entry for "show" on routers and on the
// switches whose own executor leaves a "show" line to the router executor.
// The second keyword picks the display, whose text is left in Output_Text of
// the working copy with Output_Ready -1 (also when nothing matches).
//
// The displays arrive one by one; today it answers "running-config", and
// every other request leaves an empty output.

#include "simulator/console/command_context.h"

class Strovan_State;

namespace global {

void Show_Command(Strovan_State& state, Command_Context& context);

}  // namespace global
