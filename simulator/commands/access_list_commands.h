#pragma once
// The access-list table of a router and the commands that fill and empty it:
// numbered standard lists (1-99), numbered extended lists (100-199) and named
// extended lists edited in named-list mode, at most 10 lists of at most 8
// lines each. Every line is stored with its action, source and destination
// address and wildcard, protocol, normalised service word, display text and
// log flag; the packet filters read them.

#include <array>
#include <cstdint>
#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

// "access-list N ...": a standard or extended line, or "no access-list N".
void Access_List_Command(Command_Run& run);

}  // namespace execute_cmd

namespace Various_Functions {

inline constexpr char kTooManyLinesText[] = "Sorry you are not allowed to enter more than 8 lines in the current version.";
inline constexpr char kUnsupportedListText[] =
    "I am sorry we currently support standard and extended access lists only.";

// The lower-case words of a line, slots 1..kAclWords (slot 0 unused; words
// past the line are empty).
inline constexpr int kAclWords = 13;
using Acl_Words = std::array<std::string, kAclWords + 2>;

// Reads one address operand ("any", "host A", "host NAME", "A", "A W",
// "NAME", "NAME W"; names from the host table) at the 1-based position and
// advances the position past it. False when the operand cannot be read: then
// address, wildcard and position are left as they were.
bool Parse_Access_List_Address(const Acl_Words& words, const Device_Record& device, std::string& address,
                               std::string& wildcard, int& position);

// One standard line of a numbered list (word 2 the number, word 3 the action).
void Add_Access_List_Entry(execute_cmd::Command_Run& run);

// One extended line: of a numbered list (word 2 the number, word 3 the
// action) or, in named-list mode, of the list being edited (word 1 the
// action); in that mode also "exit" and the negated line that removes one.
void Add_Named_Access_List_Entry(Strovan_State& state, Command_Context& context);

// Removes the list whose number (as decimal text) or name equals the key.
void Remove_Access_List(Device_Record& device, const std::string& key);

}  // namespace Various_Functions
