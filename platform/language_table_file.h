#pragma once
// The record layout of the language table files strovanlang.bdb and
// topocraftlang.bdb, also used by the designer's model feature file models.bdb.
// Header-only so that the programs, the table compilers and the dumpers share
// this one reader and writer.
//
// The file is records back to back, nothing before, between or after them.
// A record is seven strings; a string is a 16-bit little-endian byte count
// followed by that many bytes of ANSI text (no terminator, no padding):
//   1 text number (decimal digits, blanks around it allowed)
//   2 not read by the programs (the compiler keeps a note there)
//   3 English  4 Spanish  5 Portuguese  6 Korean  7 Japanese
// (models.bdb keeps other texts in the same seven fields.)

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace langfile {

inline constexpr int language_record_fields = 7;
using LanguageRecord = std::array<std::string, language_record_fields>;

// The loader counts records in a signed 16-bit counter and sizes the table to
// the count plus one, so no more records than this can ever be used.
inline constexpr std::size_t language_record_limit = 32766;

struct LanguageRecordRead {
    std::vector<LanguageRecord> records;  // complete records, in file order
    std::size_t trailing_bytes = 0;       // bytes of a last record that the end cut short
    bool over_limit = false;              // reading stopped at language_record_limit
};

inline LanguageRecordRead read_language_records(std::string_view bytes) {
    LanguageRecordRead result;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (result.records.size() == language_record_limit) {
            result.over_limit = true;
            break;
        }
        LanguageRecord record;
        std::size_t at = pos;
        bool whole = true;
        for (auto& field : record) {
            if (bytes.size() - at < 2) {
                whole = false;
                break;
            }
            const auto count = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
            at += 2;
            if (bytes.size() - at < count) {
                whole = false;
                break;
            }
            field.assign(bytes.substr(at, count));
            at += count;
        }
        if (!whole) {
            result.trailing_bytes = bytes.size() - pos;
            break;
        }
        result.records.push_back(std::move(record));
        pos = at;
    }
    return result;
}

// False (and nothing appended) when a field is longer than a 16-bit count allows.
inline bool append_language_record(std::string& out, const LanguageRecord& record) {
    for (const auto& field : record)
        if (field.size() > 0xFFFF) return false;
    for (const auto& field : record) {
        out.push_back(static_cast<char>(field.size() & 0xFF));
        out.push_back(static_cast<char>((field.size() >> 8) & 0xFF));
        out.append(field);
    }
    return true;
}

}  // namespace langfile
