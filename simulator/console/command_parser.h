#pragma once
// The one parser object shared by every device console and telnet session.
//
// Command_Parser() returns it. The first call creates it from mscon43.dll in
// the program folder; the main window makes that call while it loads, so the
// table is read once at start and any problem with the file is logged then.
// When the file is missing the parser still exists with an empty table: every
// line is then invalid and "?" offers nothing, but no console fails.
//
// Tests and tools may install a parser over a table of their own.

#include <filesystem>
#include <memory>

#include "simulator/console/parser_class.h"

Parser_Class& Command_Parser();

// The table file the first Command_Parser() call reads.
std::filesystem::path Command_Table_Path();

// Replaces the shared parser and hands back the one it replaces (tests; a null
// pointer means the next Command_Parser() call creates one again from the
// program folder).
std::unique_ptr<Parser_Class> Install_Command_Parser(std::unique_ptr<Parser_Class> parser);
