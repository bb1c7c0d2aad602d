/*
 * Translates the language table between its source text and its binary records. On the way in,
 * parse_source collects complete blocks as entries and compile_table sorts them by number,
 * converts each column to its code page and appends the records. On the way out, dump_table reads
 * the records and writes text that parse_source accepts. Problems are gathered in a list shared by
 * both compile steps instead of stopping at the first, so a result counts only while that list is
 * empty.
 */
#include "tools/langtable/langtable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/language_table_file.h"
#include "tools/langtable/code_page.h"

namespace langtable {

namespace {

// Two more records than the highest number (heading, and number 0) must still
// stay within what the loader can count.
constexpr int highest_number = static_cast<int>(langfile::language_record_limit) - 2;

// The result points into the argument's storage, which must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Empty text is refused, so std::stoi is not handed an empty string.
bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string origin_of(std::string_view file_name, int line) {
    return std::string(file_name) + ":" + std::to_string(line);
}

// "a\r\nb\n" gives "a" and "b": the last line end adds no empty line. Blank lines in between are
// kept so that line numbers stay right.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Readable form of bytes that do not convert: ASCII kept, the rest as \xNN.
std::string escaped(std::string_view bytes) {
    std::string out;
    // As unsigned char, byte 0xE9 prints as \xE9; a negative char would be widened and print as
    // FFFFFFE9.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// A field that does not convert is still shown, in escaped form, so one bad text does not stop the
// dump.
std::string to_utf8(std::string_view bytes, std::string_view code_page) {
    if (auto text = code_page_to_utf8(bytes, code_page)) return *text;
    return escaped(bytes);
}

}  // namespace

// The seven names stand in field order: number, note, then the five columns.
std::array<std::string, 7> heading_record() {
    return {"ID", "Note", "English", "Spanish", "Portuguese", "Korean", "Japanese"};
}

// Works as a small state machine: block is empty while a "[number]" line is awaited, and otherwise
// holds the open text, with next_key telling which column line must come next. The five keys must
// come in column_keys order, but blank lines and "#" lines may stand between them. Only a block
// with all five reaches entries.
void parse_source(std::string_view source, std::string_view file_name, std::vector<Entry>& entries,
                  Problems& problems) {
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);

    std::optional<Entry> block;
    std::size_t next_key = 0;
    int line_number = 0;
    for (std::string_view line : split_lines(source)) {
        ++line_number;
        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == '#') continue;

        if (block) {
            const std::string_view key = column_keys[next_key];
            // Compares the untrimmed line, so an indented key is not accepted; the size test keeps
            // the look at the ":" in range.
            if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
                std::string_view value = line.substr(key.size() + 1);
                // Only one space belongs to the syntax: "en:  Hi" gives the text " Hi", and spaces
                // at the end are kept too.
                if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                block->texts[next_key] = std::string(value);
                if (++next_key == column_count) {
                    entries.push_back(std::move(*block));
                    block.reset();
                }
                continue;
            }
            // The unfinished block is dropped. If the line starts with "[", it falls through and
            // opens the next block; otherwise it is skipped.
            problems.push_back(origin_of(file_name, line_number) + ": expected the \"" + std::string(key) +
                               ":\" line of text " + std::to_string(block->number));
            block.reset();
            if (trimmed.front() != '[') continue;
        }

        if (trimmed.front() != '[') {
            problems.push_back(origin_of(file_name, line_number) + ": expected \"[number]\" to start a text");
            continue;
        }
        const auto close = trimmed.find(']');
        const std::string_view digits = close == std::string_view::npos ? std::string_view() : trimmed.substr(1, close - 1);
        // At most five digits reach std::stoi, so the largest value is 99999, which fits an int
        // and is then refused by the range test. A missing "]" leaves digits empty and is refused
        // as well.
        if (!all_digits(digits) || digits.size() > 5 || std::stoi(std::string(digits)) > highest_number) {
            problems.push_back(origin_of(file_name, line_number) + ": \"" + std::string(trimmed) +
                               "\" does not start with a text number from 0 to " + std::to_string(highest_number));
            continue;
        }
        block.emplace();
        block->number = std::stoi(std::string(digits));
        block->note = std::string(trim(trimmed.substr(close + 1)));
        block->origin = origin_of(file_name, line_number);
        next_key = 0;
    }
    if (block)
        problems.push_back(block->origin + ": text " + std::to_string(block->number) + " ends before its \"" +
                           std::string(column_keys[next_key]) + ":\" line");
}

// Returns bytes even when it has added problems, with the failed fields left empty, so the caller
// must look at problems before using them. The map holds pointers into entries, which must not
// change during the call.
std::string compile_table(const std::vector<Entry>& entries, Problems& problems) {
    std::map<int, const Entry*> by_number;
    for (const auto& entry : entries) {
        if (entry.number < 0 || entry.number > highest_number) {
            problems.push_back(entry.origin + ": text number " + std::to_string(entry.number) + " is outside 0 to " +
                               std::to_string(highest_number));
            continue;
        }
        // The first entry of a number wins; emplace leaves it in place, so the message can name
        // where it came from.
        const auto [it, inserted] = by_number.emplace(entry.number, &entry);
        if (!inserted)
            problems.push_back(entry.origin + ": text " + std::to_string(entry.number) + " is given again (first at " +
                               it->second->origin + ")");
    }

    std::string bytes;
    langfile::append_language_record(bytes, heading_record());
    if (by_number.empty()) return bytes;

    // Entries 2 and 4 alone give the records 1, 2, 3 and 4, where 1 and 3 hold nothing but their
    // number. Record 0 is written only when an entry uses it.
    const int lowest = by_number.begin()->first == 0 ? 0 : 1;
    const int highest = by_number.rbegin()->first;
    for (int number = lowest; number <= highest; ++number) {
        langfile::LanguageRecord record;
        record[0] = std::to_string(number);
        const auto found = by_number.find(number);
        if (found != by_number.end()) {
            const Entry& entry = *found->second;
            if (auto note = utf8_to_code_page(trim(entry.note), "CP1252")) {
                record[1] = *note;
            } else {
                problems.push_back(entry.origin + ": the note cannot be written in CP1252");
            }
            for (std::size_t column = 0; column < column_count; ++column) {
                auto converted = utf8_to_code_page(entry.texts[column], column_code_pages[column]);
                if (!converted) {
                    problems.push_back(entry.origin + ": the " + std::string(column_keys[column]) + " text of " +
                                       std::to_string(number) + " cannot be written in " +
                                       std::string(column_code_pages[column]) + " exactly");
                    // Goes on to the next column, so every text of the entry that does not convert
                    // is reported.
                    continue;
                }
                // Fields 0 and 1 are number and note, so column 0 (en) goes to field 2 and column
                // 4 (ja) to field 6.
                record[column + 2] = std::move(*converted);
            }
        }
        if (!langfile::append_language_record(bytes, record))
            problems.push_back("text " + std::to_string(number) + " is longer than 65535 bytes");
    }
    return bytes;
}

std::string dump_table(std::string_view bytes, DumpOptions options) {
    const auto read = langfile::read_language_records(bytes);
    std::string out;
    for (const auto& record : read.records) {
        const std::string_view number = trim(record[0]);
        // The heading record lands here and becomes a "#" line, which parse_source skips;
        // compile_table writes a heading of its own.
        if (!all_digits(number)) {
            out += "#";
            for (std::size_t field = 0; field < record.size(); ++field) {
                out += field == 0 ? " " : " | ";
                out += to_utf8(record[field], field >= 2 ? column_code_pages[field - 2] : "CP1252");
            }
            out += "\n\n";
            continue;
        }
        // Starts after the number, which is filled in every record that gets this far.
        const bool empty = std::all_of(record.begin() + 1, record.end(), [](const std::string& f) { return f.empty(); });
        if (options.skip_empty && empty) continue;

        out += "[" + std::string(number) + "]";
        const std::string note = to_utf8(record[1], "CP1252");
        if (!trim(note).empty()) out += " " + std::string(trim(note));
        out += "\n";
        for (std::size_t column = 0; column < column_count; ++column) {
            const std::string text = to_utf8(record[column + 2], column_code_pages[column]);
            // The space written after ":" is the one parse_source removes, so a text with a
            // leading space survives the round trip.
            out += std::string(column_keys[column]) + ":" + (text.empty() ? "" : " " + text) + "\n";
        }
        out += "\n";
    }
    if (read.over_limit)
        out += "# the records after record " + std::to_string(langfile::language_record_limit) +
               " are beyond what the simulator reads\n";
    if (read.trailing_bytes > 0)
        out += "# " + std::to_string(read.trailing_bytes) + " bytes at the end do not form a whole record\n";
    return out;
}

}  // namespace langtable
