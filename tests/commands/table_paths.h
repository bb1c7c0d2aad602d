#pragma once
// The complete paths of the command table, as tests that walk every command
// of a mode read them.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "simulator/console/parser_class.h"

namespace table_paths {

struct Path {
    std::string type, mode;
    std::vector<std::string> words;  // as the table spells them, "<cr>" left off
    std::vector<std::string> kinds;  // argument kind per word, empty for keywords
    std::string key() const {
        std::string k = type + " " + mode;
        for (const std::string& w : words) k += " " + w;
        return k;
    }
};

// Every complete path of the table, grouped by device type and mode.
inline std::map<std::pair<std::string, std::string>, std::vector<Path>> declared_paths(Parser_Class& parser) {
    std::map<std::pair<std::string, std::string>, std::vector<Path>> paths;
    for (int r = 1; r <= parser.record_count(); ++r) {
        const Command_Path_Record& record = parser.record(r);
        Path path{record.Words[1].Keyword, record.Words[2].Keyword, {}, {}};
        bool complete = false;
        for (int n = command_table::First_Command_Level; n <= command_table::Last_Command_Level; ++n) {
            const Command_Word_Entry& word = record.Words[n];
            if (word.Keyword == "<cr>") {
                complete = true;
                break;
            }
            if (word.Keyword.empty()) break;
            path.words.push_back(word.Keyword);
            path.kinds.push_back(text::lcase(word.Argument_Kind));
        }
        if (complete && !path.words.empty()) paths[{path.type, path.mode}].push_back(std::move(path));
    }
    return paths;
}

// A typical value by argument kind: a mask, a wildcard, a line of text, an
// address (a second address right after a first is its mask). Nothing for
// the kinds whose value depends on the command.
inline std::optional<std::string> value_by_kind(const Path& path, std::size_t at) {
    const std::string& kind = path.kinds[at];
    const std::string before = at > 0 ? path.words[at - 1] : std::string();
    if (kind == "mask") return "255.255.255.0";
    if (kind == "wcard") return "0.0.0.255";
    if (kind == "line") return "lab text";
    if (kind == "ip") {
        if (at > 0 && path.kinds[at - 1] == "ip") return "255.255.255.0";
        if (before == "route") return "10.2.2.0";
        return before == "host" ? "10.9.9.9" : "10.1.1.1";
    }
    return std::nullopt;
}

}  // namespace table_paths
