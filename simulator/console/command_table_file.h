#pragma once
// The command table file mscon43.dll and its records.
//
// The file is a plain run of records, no header, count or trailer. Every text
// is a 16-bit little-endian byte count followed by that many bytes of ANSI
// (CP1252) text; an empty text is 00 00. One record is 127 texts:
//
//   texts   1-8    Header_Texts             stored, never read
//   texts   9-127  Words slots 0..16        seven texts each:
//                  Marker, Keyword, Help_Text, Argument_Kind, Spare_Texts 1-3
//
// Slot 1 holds the device-type word and the marker that makes the record
// valid, slot 2 the mode name, slots 3..16 the command's words (an extended
// access-list line with a host and a port on both ends and "log" needs all
// fourteen); slot 0 is carried but never read.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fixed_table.h"

struct Command_Word_Entry {
    std::string Marker;         // read only in slot 1: non-empty = valid record
    std::string Keyword;        // keyword, argument placeholder, or "<cr>"
    std::string Help_Text;
    std::string Argument_Kind;  // "", "WORD", "LINE", "IP", "MASK", "WCARD"
    std::array<std::string, 3> Spare_Texts;

    friend bool operator==(const Command_Word_Entry&, const Command_Word_Entry&) = default;
};

struct Command_Path_Record {
    std::array<std::string, 8> Header_Texts;
    platform::FixedTable<Command_Word_Entry, 16, 0> Words;

    friend bool operator==(const Command_Path_Record&, const Command_Path_Record&) = default;
};

namespace command_table {

inline constexpr int Texts_Per_Record = 127;
inline constexpr int First_Command_Level = 3;
inline constexpr int Last_Command_Level = 16;
// The record count is a signed 16-bit number.
inline constexpr int Max_Records = 32767;

// What the marker of a valid record holds in the tables we write.
inline constexpr std::string_view Valid_Marker = "1";

inline constexpr std::string_view File_Name = "mscon43.dll";

enum class Read_Status {
    Loaded,        // every record read (a table may still be empty)
    Missing,       // no file of that name
    Unreadable,    // not a regular file, no permission, a read error, or too large
    Too_Many,      // more valid records than the 16-bit count holds
};

// No table we write comes near this; a larger file is not a command table.
inline constexpr std::uintmax_t Max_File_Bytes = 64u * 1024u * 1024u;

struct Read_Result {
    Read_Status status = Read_Status::Loaded;
    std::vector<Command_Path_Record> records;  // valid records in file order
    int skipped_records = 0;                   // records with an empty slot-1 marker
    bool truncated = false;                    // the file ended inside a record
    std::string error;                         // why the table is empty, or what was dropped
};

// Reads a table from its bytes. Records whose slot-1 marker is empty are
// skipped; a record cut short by the end of the data is dropped whole.
Read_Result read_table_bytes(std::string_view bytes);
Read_Result read_table_file(const std::filesystem::path& file);

// The bytes of one record / of a whole table. A text longer than 65535 bytes
// cannot be stored and is cut at that length.
void append_record_bytes(std::string& out, const Command_Path_Record& record);
std::string table_bytes(const std::vector<Command_Path_Record>& records);

}  // namespace command_table
