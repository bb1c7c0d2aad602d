#pragma once
// What the designer's command line asks for: a language switch, a topology (or
// tutorial) file to view and a program-mode word.
//
// Switches and extensions are searched in a lower-cased copy of the line, but
// the path is taken from the line as typed: file names are case-sensitive.

#include <string>
#include <vector>

#include "platform/program_arguments.h"

namespace designer {

struct Command_Line {
    bool Parsed = false;          // the trimmed line is longer than one character
    std::string Language_Name;    // the accepted switch's language, "" for none
    std::string Topology_File_Name;
    bool File_Mode = false;
    bool Tutorial = false;        // the line holds "tutorial.ini": viewer layout, not File_Mode
    std::string Program_Word;     // "" for none
    std::vector<std::string> Notices;  // "Top File", "Program Mode" as they are reached
};

Command_Line parse_command_line(const std::string& command_line);

// What the designer takes, for --help; and the check of a start's arguments:
// the designer takes no option, so a word beginning with "-" that names no
// file is refused (every other word keeps the grammar above).
const platform::Program_Usage& designer_usage();
std::string command_line_refusal(const std::vector<std::string>& arguments);

// The text after the last "/" or "\"; "" when the path holds neither.
std::string file_name_part(const std::string& path);

// "<caption>      [<file name>]", or the caption alone for a path without a folder.
std::string caption_with_file(const std::string& caption, const std::string& path);

struct Recent_File {
    std::string Caption;  // "1: a.top"
    std::string Path;     // the entry's tag
};

// The recently used topology files of [tesselt/qdesigner] mru0 to mru4: the first
// empty value ends the list; a value without a folder, or whose file name holds
// neither ".top" nor ".ini", is skipped.
std::vector<Recent_File> read_recent_files();
// The File menu's entries of these paths, numbered from 1, at most five: only a
// path with a folder whose file name holds ".top" or ".ini" in any letter case.
std::vector<Recent_File> recent_files_of(const std::vector<std::string>& paths);

}  // namespace designer
