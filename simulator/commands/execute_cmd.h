#pragma once
// The router command executor: carries out one accepted command line of any
// device console on the working copy of the device record.
//
// The console calls it once per accepted line, after it has copied the
// window's record into the working copy, and copies the record back when it
// returns; it then prints Output_Text when Output_Ready is -1 and runs the
// follow-up named in Console_State. Handlers never print, wait or send: they
// leave their text in Output_Text (every text they build begins with CR LF,
// because the console has echoed the command without ending its line) and
// name waiting work in Console_State.
//
// Station lines go to the station shell first and then through the router
// dispatch; switch lines go to their family's executor and reach the router
// dispatch only when it did not handle them; every line typed in named
// access-list mode goes to the named-list handler. Then the first keyword
// selects the handler. A keyword without a handler changes nothing and prints
// nothing.

#include <string>
#include <string_view>

#include "simulator/console/command_context.h"
#include "simulator/console/console_hooks.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace execute_cmd {

// What a handler works on. A wait or message box inside a command lets other
// consoles run and may change the working copy; a handler that needs one
// re-reads the record afterwards.
struct Command_Run {
    Strovan_State& state;
    Command_Context& context;
    Device_Record& device;  // the working copy
};

using Command_Handler = void (*)(Command_Run& run);

struct Dispatch_Entry {
    std::string_view keyword;
    Command_Handler handler;  // nullptr: not built yet, the line does nothing
};

// The 73 first keywords in the order they are compared.
const Dispatch_Entry* Dispatch_Table_Begin();
const Dispatch_Entry* Dispatch_Table_End();

// The handler of a first keyword (exact comparison), nullptr when the word
// has none or its handler is not built.
Command_Handler Find_Handler(std::string_view first_keyword);

// Carries out one accepted line on state.Current_Device_Record().
void Execute_Command(Strovan_State& state, Command_Context& context);

// The caret message "% Invalid input detected at '^' marker." for the line
// being run.
void Invalid_Input_Marker(Command_Run& run);

// The same with the caret under the first character of word k (from 1) of the
// line: for a word the command table takes but the command refuses.
void Invalid_Input_At_Word(Command_Run& run, int word);

// The 5000-style switch's answer to a word it does not know (word 1 named).
void Cat_Unknown_Command(Device_Record& device, const Command_Context& context);

}  // namespace execute_cmd

// The router executor as the console calls it.
class Router_Executors : public Executors {
public:
    void Execute_Command(Strovan_State& state) override;
    void Show_Command(Strovan_State& state) override;
    void Do_Ping(Strovan_State& state, std::string& host, std::string& extra) override;
};
