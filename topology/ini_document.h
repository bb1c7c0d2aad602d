#pragma once
// A whole INI text held in memory, so that a topology file is read once and then
// looked up key by key without touching the file again.
//
// The lines are understood as the private-profile routines understand them (the
// same rules as platform/ini.h):
// - "[name]" opens a section; text after "]" is ignored, a header without "]"
//   takes the rest of its line as name; blanks and tabs around the name are dropped;
// - "key=value" sets a key in the current section; blanks and tabs around key and
//   value are dropped and one pair of surrounding double quotes is removed from
//   the value ("Key = value" and "key=value" read the same);
// - lines starting with ";" are comments; empty lines are skipped;
// - line ends are LF with any number of CRs before it (CR LF, CR CR LF); a UTF-8
//   byte-order mark at the very start is skipped;
// - section and key names match without regard to case (ASCII letters); the first
//   section and the first key of a name count, later ones are noted;
// - every other byte is kept as it is (ANSI code-page texts pass through untouched).

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "topology/problem.h"

namespace topology {

struct IniEntry {
    std::string key;    // as written, trimmed
    std::string value;  // trimmed, quotes removed; may hold any byte
    int line = 0;
};

struct IniSection {
    std::string name;  // as written, trimmed
    int line = 0;
    std::vector<IniEntry> entries;  // file order; duplicates of a key are kept but never found
    // Lower-cased key -> index in entries of its first entry, so a lookup costs
    // the same in a section of ten keys as in one of a hundred thousand.
    std::unordered_map<std::string, std::size_t> first_entry;
};

class IniDocument {
public:
    static IniDocument parse(std::string_view bytes);

    const std::vector<IniSection>& sections() const { return sections_; }

    // The first section of that name, nullptr when missing.
    const IniSection* find_section(std::string_view name) const;
    bool has_section(std::string_view name) const { return find_section(name) != nullptr; }

    // The first entry of that key in the first section of that name, nullptr when missing.
    const IniEntry* find_entry(std::string_view section, std::string_view key) const;

    // The value, empty when the section or key is missing.
    std::string value(std::string_view section, std::string_view key) const;

    // Lines that set nothing and names given twice, in file order.
    const std::vector<Problem>& notes() const { return notes_; }

private:
    std::vector<IniSection> sections_;
    std::unordered_map<std::string, std::size_t> first_section_;  // lower-cased name -> index
    std::vector<Problem> notes_;
};

}  // namespace topology
