/*
 * Turns typed interface words into slots of a device's interface table, and keeps the display
 * order of those slots. Parsing picks a full type name from the first letter, builds the wanted
 * name from the number, and searches the slots in use without regard to case; slot 0 means not
 * found. Physical ports fill the first Interface_Count slots and logical interfaces follow, which
 * the renumbering and the MAC search rely on.
 */
#include "simulator/devices/interface_names.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Character at 1-based position, nothing before the start or past the end.
std::optional<char> char_at(const std::string& word, int position) {
    if (position < 1 || position > static_cast<int>(word.size())) return std::nullopt;
    return word[static_cast<std::size_t>(position - 1)];
}

// The name wanted when the number is part of the type word itself ("e0",
// "fa0/12", "s0/0.1", "bri0:1"); nothing when a character it needs lies
// before the start of the word.
std::optional<std::string> name_from_type_word(const std::string& prefix, const std::string& type_word) {
    std::optional<char> last;
    std::optional<char> before;
    std::string tail;
    // With a dot, the two characters before it give the number and the text after it is added back
    // at the end: "S0/0.1" yields '0', '/' and tail "1", hence "SERIAL0.1".
    if (const int dot = text::instr(type_word, "."); dot > 0) {
        last = char_at(type_word, dot - 1);
        before = char_at(type_word, dot - 2);
        tail = text::mid(type_word, dot + 1);
    } else {
        const int length = static_cast<int>(type_word.size());
        last = char_at(type_word, length);
        before = char_at(type_word, length - 1);
    }
    if (!last || !before) return std::nullopt;

    std::string wanted;
    // Two digits in a row are taken as a two-digit port: "FA0/12" gives "FastEthernet0/" plus
    // "12".
    if (is_digit(*before)) {
        wanted = prefix + *before + *last;
    } else if (*before == ':') {
        // For "BRI0:1" the digit wanted lies before the colon, third from the end, giving "BRI0:1"
        // again.
        const std::optional<char> third = char_at(type_word, static_cast<int>(type_word.size()) - 2);
        if (!third) return std::nullopt;
        wanted = prefix + *third + ":" + *last;
    } else {
        wanted = prefix + *last;
    }
    if (!tail.empty()) wanted += "." + tail;
    return wanted;
}

}  // namespace

namespace Various_Functions {

int16_t interface_slot_limit(const Device_Record& device) {
    // The two 16-bit counts are added as int, and the clamp keeps loops up to this limit inside
    // the table even if the counts exceed it.
    const int total = static_cast<int>(device.Interface_Count) + static_cast<int>(device.Logical_Interface_Count);
    return static_cast<int16_t>(std::clamp(total, 0, device.Interfaces.last()));
}

// Both words are changed for the caller: type_word is left in upper case, and for loopbacks and
// dialers number_text gains the digits found in type_word. Only an unknown first letter writes an
// error to the device; a known type without a matching slot just returns 0. Callers that must
// leave the device's output alone go through Find_Interface.
int16_t Parse_Interface_Name(Device_Record& device, std::string& type_word, std::string& number_text) {
    type_word = text::ucase(type_word);

    std::string prefix;
    const char letter = type_word.empty() ? '\0' : type_word[0];
    switch (letter) {
        case 'E': prefix = "ETHERNET"; break;
        case 'S': prefix = "SERIAL"; break;
        case 'B': prefix = "BRI"; break;
        // This prefix already carries the slot, so only the port number may be added to it.
        case 'F': prefix = "FastEthernet0/"; break;
        case 'L': prefix = "LOOPBACK"; break;
        case 'D': prefix = "DIALER"; break;
        case 'V': prefix = "VLAN "; break;
        default:
            device.Output_Text = "\r\n\r\n% Invalid input detected at '^' marker.\r\n";
            device.Output_Ready = kTrue;
            return 0;
    }

    const int16_t limit = interface_slot_limit(device);
    const auto slot_named = [&](const std::string& name) -> int16_t {
        // Both sides are lowered because the prefixes mix "ETHERNET" and "FastEthernet0/" styles;
        // the lowest matching slot is returned.
        const std::string name_lower = text::lcase(name);
        for (int16_t slot = 1; slot <= limit; ++slot) {
            if (text::lcase(device.Interfaces[slot].Interface_Name) == name_lower) return slot;
        }
        return 0;
    };

    // Slotted routers (2600s) name their ports "Serial0/0": the name with its
    // slot kept is looked for first, so "serial 0/0" and "s0/0" reach them,
    // and the older rule below still serves every name it always found.
    // Loopback and dialer numbers may have several digits and no slot.
    const bool logical_only = letter == 'L' || letter == 'D';
    if (!logical_only && letter != 'V') {
        std::string number = number_text;
        // When the number was typed against the type, as in "S0/0", it is cut out from the first
        // digit on, giving "0/0".
        if (number.empty()) {
            const std::size_t digit = type_word.find_first_of("0123456789");
            if (digit != std::string::npos) number = type_word.substr(digit);
        }
        if (text::instr(number, "/") > 0) {
            // The number still holds its slot here, so the F prefix with its own "0/" would
            // produce "FastEthernet0/0/1".
            const std::string kind = letter == 'F' ? "FASTETHERNET" : prefix;
            if (const int16_t slot = slot_named(kind + number); slot != 0) return slot;
        }
    }

    std::string wanted;
    if (logical_only) {
        // "LO10" with an empty number gives "LOOPBACK10"; digits in the type word go after those
        // already in number_text.
        for (char c : type_word)
            if (is_digit(c)) number_text += c;
        wanted = prefix + number_text;
    } else if (!number_text.empty() && is_digit(number_text.back())) {
        // The slot is dropped, so "E" with "0/1" looks for "ETHERNET1", and "F" with "0/12" for
        // "FastEthernet0/12".
        if (const int slash = text::instr(number_text, "/"); slash > 0) {
            wanted = prefix + text::mid(number_text, slash + 1);
        } else {
            wanted = prefix + number_text;
        }
    } else {
        const std::optional<std::string> built = name_from_type_word(prefix, type_word);
        if (!built) return 0;
        wanted = *built;
    }

    return slot_named(wanted);
}

// Removes the longest run of leading letters that agrees with the type chosen by the first letter,
// so "fa0/1" and "FastEthernet0/1" both give "0/1". A word of another type comes back whole. The
// caller's word is changed too: it loses its blanks.
std::string Strip_Interface_Type(std::string& word) {
    std::string type;
    switch (word.empty() ? '\0' : text::ucase(word.substr(0, 1))[0]) {
        case 'E': type = "ETHERNET"; break;
        case 'B': type = "BRI"; break;
        case 'S': type = "SERIAL"; break;
        case 'F': type = "FASTETHERNET"; break;
        case 'V': type = "VLAN"; break;
        default: break;
    }
    word = text::without_blanks(word);
    const std::string upper = text::ucase(word);
    std::size_t position = 0;
    while (position < upper.size() && position < type.size() && upper[position] == type[position]) ++position;
    return word.substr(position);
}

// Numbers each physical port followed by its own sub-interfaces, then the dialers, then the
// loopbacks. With two ports, slot 3 under port 1, slot 4 a loopback and slot 5 under port 2, the
// order becomes slots 1, 3, 2, 5, 4. A logical slot that fits none of these groups keeps its old
// Position.
void Renumber_Interfaces(Device_Record& device) {
    const int16_t physical = std::clamp<int16_t>(device.Interface_Count, 0, static_cast<int16_t>(device.Interfaces.last()));
    const int16_t limit = interface_slot_limit(device);
    int16_t counter = 0;
    for (int16_t main_slot = 1; main_slot <= physical; ++main_slot) {
        device.Interfaces[main_slot].Position = ++counter;
        for (int16_t slot = physical + 1; slot <= limit; ++slot) {
            Interface_Record& logical = device.Interfaces[slot];
            if (logical.Parent_Interface == main_slot) logical.Position = ++counter;
        }
    }
    for (const char* group : {"Dialer", "Lo"}) {
        const std::string prefix = group;
        for (int16_t slot = physical + 1; slot <= limit; ++slot) {
            Interface_Record& logical = device.Interfaces[slot];
            // This comparison is case-sensitive, unlike the name search, so it depends on stored
            // names beginning exactly "Dialer" or "Lo".
            if (logical.Interface_Name.compare(0, prefix.size(), prefix) == 0) logical.Position = ++counter;
        }
    }
}

std::string Return_Lowest_MAC_Address(const Device_Record& device) {
    // This start value is also the result when no physical port has an address that sorts below
    // it; the comparison is by text, not by number.
    std::string lowest = "9999.9999.9999";
    const int16_t physical = std::clamp<int16_t>(device.Interface_Count, 0, static_cast<int16_t>(device.Interfaces.last()));
    for (int16_t slot = 1; slot <= physical; ++slot) {
        const std::string& mac = device.Interfaces[slot].Mac_Address;
        if (!mac.empty() && mac < lowest) lowest = mac;
    }
    return lowest;
}

// Looks up a slot without leaving a trace: the words are taken by value, so the parser changes
// only copies, and the output text and flag it may set are put back afterwards.
int16_t Find_Interface(Device_Record& device, std::string type_word, std::string number_text) {
    const std::string saved_text = device.Output_Text;
    const int16_t saved_ready = device.Output_Ready;
    const int16_t slot = Parse_Interface_Name(device, type_word, number_text);
    device.Output_Text = saved_text;
    device.Output_Ready = saved_ready;
    return slot;
}

}  // namespace Various_Functions
