#pragma once
// Who a device is and who may use it: host name, banner, local users, line
// passwords and logins and how they are shown, the lines themselves, the
// software clock and a serial line's clock rate, logging targets and NTP.

#include <optional>
#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Hostname_Command(Command_Run& run);
void Banner_Command(Command_Run& run);
void Username_Command(Command_Run& run);
void Password_Command(Command_Run& run);
void Login_Command(Command_Run& run);
void Line_Command(Command_Run& run);
void Clock_Command(Command_Run& run);
void Logging_Command(Command_Run& run);
void Ntp_Command(Command_Run& run);
void Service_Command(Command_Run& run);

// The password a line gives from its word `at` on ("7" and a type-7 text
// stand for the password they encrypt); nothing, with the device's refusal
// printed, for a "7" followed by a text that is no type-7 text.
std::optional<std::string> Typed_Password(Command_Run& run, int at);

}  // namespace execute_cmd

namespace Various_Functions {

// Removes the first local user named exactly like Typed_Words 2.
void Remove_Username(Device_Record& device, const Command_Context& context);

// "clock set hh:mm:ss day month year"; a time without two colons or with a
// part that is no number stores nothing (logged for the command).
void Set_Clock(Device_Record& device, const Command_Context& context, int16_t tick_count);

}  // namespace Various_Functions
