#pragma once
// The command table compiler and dumper: readable source (data/commands/*.cmd,
// described in data/commands/README.md) to the records of mscon43.dll, and
// back. The build runs mscon_compile; tests call these functions in-process.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/console/command_table_file.h"

namespace cmdtable {

// One source file: its name (for messages) and its UTF-8 text.
struct Source_File {
    std::string name;
    std::string text;
};

struct Diagnostic {
    std::string file;
    int line = 0;  // 0 when the message is about the table as a whole
    bool error = true;
    std::string message;

    // "file:line: error: message"
    std::string to_string() const;
};

struct Compile_Result {
    std::vector<Command_Path_Record> records;
    std::vector<Diagnostic> diagnostics;

    bool ok() const;     // no errors (warnings allowed)
    bool clean() const;  // no diagnostics at all
};

// Sources are read one after the other in the order given, as if joined; a
// section header opens every file. Records come out in source order.
Compile_Result compile(const std::vector<Source_File>& sources);
Compile_Result compile_text(std::string_view text, std::string_view name = "<text>");

// The file's bytes for the records, and the records of a file's bytes.
std::string encode(const std::vector<Command_Path_Record>& records);
command_table::Read_Result load_bytes(std::string_view bytes);
command_table::Read_Result load_file(const std::filesystem::path& file);

struct Dump_Options {
    bool header = true;  // start with a comment that explains the format
};

struct Dump_Result {
    std::string text;                   // UTF-8 source text
    std::vector<std::string> warnings;  // what the source cannot say about these records
};

// Source text that compiles back to the same records when `warnings` is
// empty. Records of one device type and mode in a row make one section; help
// texts are declared once per keyword and mode, with the shortest preceding
// words that tell different help texts of one keyword apart.
Dump_Result dump(const std::vector<Command_Path_Record>& records, const Dump_Options& options = {});

// File helpers for the programs. Writing goes through a temporary file in the
// same folder, so a failed run never leaves half a table behind.
bool read_file(const std::filesystem::path& file, std::string& bytes, std::string& error);
bool write_file(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace cmdtable
