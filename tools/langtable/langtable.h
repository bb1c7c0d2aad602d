#pragma once
// Compiler and dumper of the simulator's language table.
//
// Source (UTF-8 text, see data/lang/README.md): one block per text number,
//
//   [151] quit question
//   en: Are you sure you want to exit?
//   es: ...
//   pt: ...
//   ko: ...
//   ja: ...
//
// Compiled: the binary records of strovanlang.bdb, each column converted to its
// ANSI code page (CP1252, CP1252, CP1252, CP949, CP932).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace langtable {

inline constexpr std::size_t column_count = 5;
// Source keys and the ANSI code page of each column, in record order (fields 3..7).
inline constexpr std::array<std::string_view, column_count> column_keys{"en", "es", "pt", "ko", "ja"};
inline constexpr std::array<std::string_view, column_count> column_code_pages{"CP1252", "CP1252", "CP1252",
                                                                               "CP949", "CP932"};
inline constexpr std::array<std::string_view, column_count> column_names{"English", "Spanish", "Portuguese",
                                                                          "Korean", "Japanese"};

struct Entry {
    int number = 0;
    std::string note;                                // field 2; where the text is used
    std::array<std::string, column_count> texts;     // UTF-8, in column_keys order
    std::string origin;                              // "file:line" of the block, for messages
};

// Every problem found, as "file:line: message"; empty when all went well.
using Problems = std::vector<std::string>;

// Appends the blocks of one source file to entries.
void parse_source(std::string_view source, std::string_view file_name, std::vector<Entry>& entries,
                  Problems& problems);

// The table file for the entries: a heading record, then one record for every
// number from the lowest (0 or 1) to the highest, in order, numbers without an
// entry as empty records. A table of N records lets the loader keep numbers up
// to N + 1, so covering every number keeps the highest one inside the table.
// Duplicate numbers, numbers outside 0..32764, texts that the column's code page
// cannot hold exactly and texts over 65535 bytes are problems.
std::string compile_table(const std::vector<Entry>& entries, Problems& problems);

struct DumpOptions {
    bool skip_empty = false;  // leave out numbered records whose five texts and note are empty
};

// The table file as source text: numbered records as blocks (texts converted back
// to UTF-8), other records and a cut-short end as comment lines. Compiling the
// dump of a compiled table gives the same bytes again.
std::string dump_table(std::string_view bytes, DumpOptions options = {});

// The heading record that every compiled table starts with.
std::array<std::string, 7> heading_record();

}  // namespace langtable
