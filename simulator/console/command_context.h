#pragma once
// The command being prepared or executed, as the executors read it: the
// normalised line and its words in three forms (lower case, as typed, and as
// the parser expanded them).
//
// Where it lives: the simulator's state object (the one that owns the working
// copy of the device record) holds Current_Command_Context, the one context
// that preparation fills and every executor reads, together with Caret_Column;
// a test builds a fresh one. Each telnet session keeps a saved Command_Context
// of its own; the console copies a session's context in and out whole around
// each of its keys. Contexts are plain values: copying one copies everything.

#include <cstdint>
#include <string>

#include "platform/fixed_table.h"

struct Command_Context {
    // Left by an executor for the deferred console action it names.
    std::string Action_Argument;
    // -1 when the typed line began with "no " (the console strips those three
    // characters before preparation, so no word array holds the "no").
    int16_t Negate_Flag = 0;
    // Device_Type of the device whose command runs; set by the console.
    std::string Command_Device_Type;
    // Slot 0: the partly typed line of the console session owning this context.
    platform::FixedTable<std::string, 4, 0> Saved_Input_Lines;
    // The caret of that line (characters between it and the line's end), so
    // clients sharing a console each keep their own.
    int16_t Saved_Cursor_Offset = 0;
    // The typed line after blank collapsing and trimming, access-list numbers as typed.
    std::string Normalized_Line;
    // Words 1..26 of the normalised line: lower case / as typed / as expanded
    // by the parser (full keyword, typed IP, MASK or WCARD value, the table's
    // placeholder for a WORD argument, empty for a LINE argument).
    platform::FixedTable<std::string, 26> Command_Words;
    platform::FixedTable<std::string, 26> Typed_Words;
    platform::FixedTable<std::string, 26> Expanded_Words;

    friend bool operator==(const Command_Context&, const Command_Context&) = default;
};

// A normalised line holds at most this many words.
inline constexpr int Max_Context_Words = 26;
