#pragma once
// Command-line preparation: what a device window does with a typed line before
// the console asks the parser about it (Enter, "?" and TAB).
//
// The line is normalised (runs of blanks become one blank, blanks at both ends
// go), its words are stored in the command context in three forms, the parse
// line "<device type> <mode name> <line>" is handed to the parser, and the
// parser's expanded words come back into the context. Access-list numbers are
// the one thing the command table cannot describe directly: in global
// configuration mode of a router the number is replaced by "<1-99>" or
// "<100-199>" for the parser, and restored in the expanded words.

#include <cstdint>
#include <string>
#include <string_view>

#include "simulator/console/command_context.h"
#include "simulator/console/parser_class.h"

namespace console {

struct Prepared_Line {
    std::string Parse_Line;     // exactly what the parser was given
    bool Acl_Rewritten = false;  // the access-list number was replaced by its token
    bool Words_Dropped = false;  // the line had more than 26 words; the rest is not in the word arrays
};

// True for a character that separates words: a blank, a tab and the other
// white space an editor may leave in a line.
bool Is_Blank_Character(char c);

// Runs of blanks become one blank; blanks at both ends are removed. A tab
// (or other white space) counts as a blank: typed at the console, the tab
// key completes the word before it and the next word follows after one
// blank, so a line that holds one, pasted or replayed from a file, is taken
// as the same line with its tabs as blanks. Other characters are kept as typed.
std::string Normalize_Command_Line(std::string_view line);

// A line whose first non-blank character is "!" is a comment, as in every
// configuration a device prints: any device takes it in any mode and does
// nothing with it.
bool Is_Comment_Line(std::string_view line);

// The window's part of preparation. `line` holds the normalised line on return.
// `Saved_Acl_Number` is the window's own, kept from call to call. The context's
// Action_Argument, Negate_Flag, Command_Device_Type and Saved_Input_Lines are
// not touched. Every call ends with a fresh parse, so the parser's results
// always describe this line.
Prepared_Line Prepare_to_Parse(std::string& line, std::string_view Device_Type, int16_t Cli_Mode,
                               std::string& Saved_Acl_Number, Command_Context& context, Parser_Class& parser);

// A position in the parse line as a column on the console line, where the
// prompt (hostname and mode suffix) stands in front of the typed text instead
// of the device type and mode name. Never left of the prompt's end.
int16_t Caret_Column_On_Console(int16_t parse_line_position, std::string_view Device_Type, int16_t Cli_Mode,
                                std::string_view Hostname);

// The parse-line position of the first character of word k (from 1) of a
// normalised line: where an executor that refuses that word puts the caret.
// A word past the line's end stands one blank after it.
int16_t Parse_Line_Position_Of_Word(std::string_view normalized_line, int word, std::string_view Device_Type,
                                    int16_t Cli_Mode);

}  // namespace console

namespace execute_cmd {

// Writes "% Invalid input detected at '^' marker." with the caret under the
// bad character into Output_Text (replacing what was there) and sets
// Output_Ready. A Caret_Column above 0 is converted from a parse-line position
// to a console column first and stored back, so a second call for the same
// command converts the converted column again.
void Invalid_Input_Marker(int16_t& Caret_Column, std::string_view Device_Type, int16_t Cli_Mode,
                          std::string_view Hostname, std::string& Output_Text, int16_t& Output_Ready);

// The same on a device record (the working copy while a command runs).
template <class Record>
void Invalid_Input_Marker(Record& record, int16_t& Caret_Column) {
    Invalid_Input_Marker(Caret_Column, record.Device_Type, record.Cli_Mode, record.Hostname, record.Output_Text,
                         record.Output_Ready);
}

// The same with the caret under the first character of word k (from 1) of
// the command's line: for a word the command table takes but the command
// refuses. The console line still shows the "no " that preparation took off.
template <class Record, class Context>
void Invalid_Input_At_Word(Record& record, int16_t& Caret_Column, const Context& context, int word) {
    int position =
        console::Parse_Line_Position_Of_Word(context.Normalized_Line, word, record.Device_Type, record.Cli_Mode);
    if (context.Negate_Flag == -1) position += 3;
    Caret_Column = static_cast<int16_t>(position);
    Invalid_Input_Marker(record, Caret_Column);
}

}  // namespace execute_cmd
