#pragma once
// One thing found wrong in a topology file. Reading never stops at a problem: the
// reader notes it and goes on, and each program decides which problems matter to it
// (the designer gives up on a bad position; the simulator never reads positions).

#include <string>
#include <string_view>

namespace topology {

struct Problem {
    std::string section;  // as the file's readers name it ("Router1"); empty for the whole file
    std::string key;      // empty when the problem is about a whole section or line
    int line = 0;         // 1-based line of the file, 0 when not tied to one line
    std::string text;     // complete message, ready for a log: "[Router1] xpos: ..."
};

// Builds the complete message from its parts.
Problem make_problem(std::string section, std::string key, int line, const std::string& message);

// A value as the messages show it: in double quotes.
inline std::string in_quotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

}  // namespace topology
