/*
 * Turns protocol names into route code letters and back, both ways through one table.
 */
#include "simulator/routing/protocol_codes.h"

#include <string_view>
#include <utility>

#include "platform/text.h"

namespace IP_Functions {

namespace {

// Replacement order matters: "EIGRP" must go before "IGRP" is looked for.
constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
    {"RIP", "R"}, {"EIGRP", "D"}, {"OSPF", "O"}, {"ISIS", "i"}, {"IGRP", "I"}, {"BGP", "B"},
};

// The search resumes after the inserted text, so a replacement is not itself replaced.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

}  // namespace

// The caller's string is upper-cased too; "ospf 1" returns "O 1".
std::string Return_Protocol_Code(std::string& name) {
    name = text::ucase(name);
    std::string code = name;
    for (const auto& [protocol, letter] : kCodes) replace_all(code, protocol, letter);
    return code;
}

// Case matters: "i" gives ISIS, "I" gives IGRP. Unknown codes return unchanged.
std::string Return_Protocol_Name(const std::string& code) {
    for (const auto& [protocol, letter] : kCodes) {
        if (code == letter) return std::string(protocol);
    }
    return code;
}

}  // namespace IP_Functions
