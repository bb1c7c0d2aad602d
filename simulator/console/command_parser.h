#pragma once
// The one parser object shared by every device console and telnet session.
//
// Command_Parser() returns it. The first call creates it from mscon43.dll in
// the program folder; the main window makes that call while it loads, so the
// table is read once at start and any problem with the file is logged then.
// When the file is missing or damaged the parser still exists with an empty table: every
// line is then invalid and "?" offers nothing, but no console fails; a message
// tells the user once.
//
// Tests and tools may install a parser over a table of their own.

#include <filesystem>
#include <memory>

#include "simulator/console/parser_class.h"

Parser_Class& Command_Parser();

// The message shown when the first Command_Parser() call meets a problem with
// the table file (followed by the problem itself).
inline constexpr char Command_Table_Problem_Text[] =
    "The command table could not be loaded, so the device consoles will accept no command. "
    "Reinstall the program to repair it.\r\n\r\n";
inline constexpr char Command_Table_Problem_Title[] = "Command table";

// The table file the first Command_Parser() call reads.
std::filesystem::path Command_Table_Path();

// Replaces the shared parser and hands back the one it replaces (tests; a null
// pointer means the next Command_Parser() call creates one again from the
// program folder).
std::unique_ptr<Parser_Class> Install_Command_Parser(std::unique_ptr<Parser_Class> parser);
