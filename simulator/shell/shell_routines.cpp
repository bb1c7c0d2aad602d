/*
 * Turns a device name into "Router" plus a number that runs through routers, switches and PCs in
 * that order. A kind word with a number in range is tried first, then the devices' own names; a
 * name that fits neither stays as it was.
 */
#include "simulator/shell/shell_routines.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace Various_Functions {
namespace {

std::string remove_all(std::string text, std::string_view word) {
    // The search goes on from the place of the removal, so a word formed by joining the two sides
    // stays: "RouRouterter" becomes "Router". The word must not be empty, or the loop would not
    // end.
    std::size_t pos = 0;
    while ((pos = text.find(word, pos)) != std::string::npos) text.erase(pos, word.size());
    return text;
}

// The first device 1..Devices_Loaded whose own name is exactly the name.
std::optional<int> device_by_name(const std::string& name, const Device_Naming& naming) {
    if (!naming.Device_Names) return std::nullopt;
    // Slot 0 is not searched, and the cap keeps k within Max_Device_Windows whatever count is
    // passed in.
    const int last = std::min<int>(naming.Devices_Loaded, shell::Max_Device_Windows);
    for (int k = 1; k <= last; ++k) {
        if ((*naming.Device_Names)[k] == name) return k;
    }
    return std::nullopt;
}

}  // namespace

std::string Normalize_Device_Name(std::string& name, const Device_Naming& naming, bool* number_unreadable) {
    if (number_unreadable) *number_unreadable = false;
    const std::string lower = text::lcase(name);

    // The kind word in lower case finds the kind; the capitalised word is what is
    // removed to leave the number.
    struct Kind {
        std::string_view search;
        std::string_view word;
        int count;
        int offset;
    };
    // Each offset is the number of devices before that kind: with 3 routers and 2 switches,
    // "Switch2" becomes "Router5" and "PC1" becomes "Router6".
    const Kind kinds[] = {
        {"router", "Router", naming.Number_Of_Routers, 0},
        {"switch", "Switch", naming.Number_Of_Switches, naming.Number_Of_Routers},
        {"pc", "PC", naming.Number_Of_PCs, naming.Number_Of_Routers + naming.Number_Of_Switches},
    };
    bool unreadable = false;
    for (const Kind& kind : kinds) {
        if (lower.find(kind.search) == std::string::npos) continue;
        std::optional<int16_t> n = text::to_i16(remove_all(name, kind.word));
        if (!n) {
            unreadable = true;
        } else if (*n <= kind.count) {
            name = "Router" + std::to_string(*n + kind.offset);
            return name;
        }
        // The first kind word found decides; a number too high for it goes on to the search by own
        // name, not to the next kind.
        break;
    }
    if (std::optional<int> k = device_by_name(name, naming)) {
        name = "Router" + std::to_string(*k);
        return name;
    }
    // Set only when the own names failed too; a readable number that is out of range leaves it
    // false.
    if (number_unreadable) *number_unreadable = unreadable;
    return name;
}

}  // namespace Various_Functions
