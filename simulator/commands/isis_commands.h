#pragma once
// The IS-IS settings: network entity titles ("net" under "router isis"),
// the router's level ("is-type") and an interface's level ("isis
// circuit-type"). A title added makes the device's own window send its
// IS-IS updates at once, with the record as it was before the command.

#include <cstdint>
#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Net_Command(Command_Run& run);
void Is_Type_Command(Command_Run& run);
// "isis circuit-type" at an interface.
void Isis_Command(Command_Run& run);

}  // namespace execute_cmd

namespace IP_Functions {

void Add_ISIS_Net(execute_cmd::Command_Run& run);
void Remove_ISIS_Net(Device_Record& device, const std::string& title);

// The level code of a level keyword: "level-1" 1, "level-1-2" 12,
// "level-2-only" 2; 0 for any other word.
int16_t Isis_Level_Code(const std::string& keyword);

}  // namespace IP_Functions
