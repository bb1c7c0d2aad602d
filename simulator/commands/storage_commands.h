#pragma once
// Saving, showing, erasing, copying and reloading a device's configuration
// (copy, write, erase, reload, config-register, and "boot" and "system",
// which are accepted and change nothing), and switching debugging on and
// off and clearing dynamic tables (debug, undebug, clear).
//
// The saved configuration is one text, Startup_Config; the running one is
// built on demand. Copies to and from a tftp server are prepared as a ping
// to the server; the transfer itself runs after the command, and its
// direction flags are set only once the ping builder has accepted the host.

#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Copy_Command(Command_Run& run);
void Write_Command(Command_Run& run);
void Erase_Command(Command_Run& run);
void Reload_Command(Command_Run& run);
void Config_Register_Command(Command_Run& run);
void No_Effect_Command(Command_Run& run);
void Debug_Command(Command_Run& run);
void Undebug_Command(Command_Run& run);
void Clear_Command(Command_Run& run);

}  // namespace execute_cmd

namespace Various_Functions {

// "0x" and at most eight hexadecimal digits (lower case), at most ten
// characters in all; on success the word is left without its "0x".
bool Is_Register_Valid(std::string& word);

}  // namespace Various_Functions
