/*
 * Compiles table source held in a test into records or a ready parser, and builds the padded texts
 * that parser replies are compared with. Compile problems surface as failures of the calling test,
 * with the diagnostics as the message. A comparison of two tables returns a description of the
 * first difference.
 */
#pragma once
// Small command tables for the console tests, written as source text and
// compiled in the test.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "simulator/console/parser_class.h"
#include "tools/cmdtable/cmdtable.h"

namespace console_test {

inline std::string diagnostics_text(const cmdtable::Compile_Result& result) {
    std::string out;
    for (const auto& d : result.diagnostics) out += d.to_string() + "\n";
    return out;
}

// Compiles source text; a compile error fails the calling test.
inline std::vector<Command_Path_Record> compile_table(std::string_view source) {
    // EXPECT is used because ASSERT cannot return from a function that yields a value; after a
    // failure the records are still handed back.
    cmdtable::Compile_Result result = cmdtable::compile_text(source, "test.cmd");
    EXPECT_TRUE(result.ok()) << diagnostics_text(result);
    return std::move(result.records);
}

inline Parser_Class parser_for(std::string_view source) { return Parser_Class(compile_table(source)); }

// Where two tables first differ, for a readable failure; empty when equal.
inline std::string table_difference(const std::vector<Command_Path_Record>& a,
                                    const std::vector<Command_Path_Record>& b) {
    // Equal sizes are settled first, so the loop can index both tables.
    if (a.size() != b.size()) return std::to_string(a.size()) + " records against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        for (int slot = 0; slot <= 16; ++slot) {
            if (a[i].Words[slot] == b[i].Words[slot]) continue;
            return "record " + std::to_string(i + 1) + " slot " + std::to_string(slot) + ": '" +
                   a[i].Words[slot].Keyword + "' / '" + a[i].Words[slot].Help_Text + "' against '" +
                   b[i].Words[slot].Keyword + "' / '" + b[i].Words[slot].Help_Text + "'";
        }
        // Reached when the records differ although their word slots agree.
        return "record " + std::to_string(i + 1) + ": header texts";
    }
    return {};
}

// Pads the keyword to 24 characters; a longer one is followed directly by its help.
inline std::string crlf_line(std::string_view keyword, std::string_view help) {
    std::string line = "\r\n";
    line += keyword;
    if (keyword.size() < 24) line.append(24 - keyword.size(), ' ');
    line += help;
    return line;
}

// Pads to 20 characters and leaves longer words uncut.
inline std::string field20(std::string_view word) {
    std::string out(word);
    if (out.size() < 20) out.append(20 - out.size(), ' ');
    return out;
}

}  // namespace console_test
