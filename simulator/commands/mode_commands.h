#pragma once
// Handlers that move the console between CLI modes and look after its
// sessions: configure, exit, end, disable, logout, disconnect, resume,
// terminal, show (the executor's part), the RIP "version" word, and enable
// with the enable password and secret.

#include <string>

#include "simulator/commands/execute_cmd.h"

class frmDocument;

namespace execute_cmd {

// Printed by exit and logout in user and privileged mode; the console then
// waits for Return ("WAITING-FOR-A-RETURN"). The word Router in it is fixed.
std::string Console_Login_Text();

void Configure_Command(Command_Run& run);
void Exit_Command(Command_Run& run);
void End_Command(Command_Run& run);
void Disable_Command(Command_Run& run);
void Logout_Command(Command_Run& run);
void Disconnect_Command(Command_Run& run);
void Resume_Command(Command_Run& run);
void Terminal_Command(Command_Run& run);
void Show_Branch(Command_Run& run);
void Version_Command(Command_Run& run);
void Enable_Commands(Command_Run& run);

// Sets Cli_Mode and the prompt suffix of that mode together.
void Set_Mode(Device_Record& device, int16_t mode);

// The closing steps of an in-simulation telnet session on the originating
// window (its session count, its telnet links, its own host name and prompt
// back). The in-simulation telnet installs them; until then "exit" on a
// target ends the session on the target's side only.
using Originator_Session_Closer = void (*)(frmDocument& originator);
void Set_Originator_Session_Closer(Originator_Session_Closer closer);

}  // namespace execute_cmd
