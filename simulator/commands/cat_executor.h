#pragma once
// The 5000-style switch's command line: a flat set/clear/show language at
// two levels (27 ">", 28 "> (enable) ") after a log-in level (26). The
// executor works on the working copy only and prints nothing itself: text
// goes to Output_Text with Output_Ready -1, dialogues are named in
// Console_State. Lines it does not take ("ping", "telnet", "help", unknown
// set words) go on to the router executor.

#include <string>

class Strovan_State;
struct Command_Context;
struct Device_Record;

namespace Cat_Commands {

// True when the line was handled.
bool Execute_Big_Switch_Command(Strovan_State& state, Command_Context& context);

// Every "show" line; one that matches nothing prints an empty text.
void Show_Cat_Command(Strovan_State& state, Command_Context& context);

// "clear config all": the switch's configuration back to its defaults.
void Clear_Cat_Config(Device_Record& device);

// An allowed-VLAN list ("1-4,11-1005") with one entry of a VLAN list
// ("7" or "5-10") merged in: the first entry holding either end widens to
// the other, otherwise the entry is appended. Empty when the entry is no
// number or range.
std::string Merge_Allowed_Vlans(const std::string& list, const std::string& entry);

// The list without the VLANs low..high, ascending; "1" when nothing is left.
// Empty when the list holds an entry that is no number or range.
std::string Remove_Allowed_Vlans(const std::string& list, int low, int high);

}  // namespace Cat_Commands
