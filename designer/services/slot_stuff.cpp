/*
 * Turns option lists from the catalogue into readable texts, and chosen texts back into port
 * counts. The Describe functions split a list, translate its items and write the result over the
 * same template field. The Apply functions take the digit and the capital letter of each choice
 * and change the matching counter: WAN cards in the template, modules in the slots of the current
 * router. Current_Router must therefore already be the router being added when modules are
 * applied.
 */
#include "designer/services/slot_stuff.h"

#include <algorithm>
#include <cctype>

#include "designer/services/catalogue.h"
#include "designer/services/language_table.h"
#include "platform/error_maintenance.h"
#include "platform/text.h"

namespace designer {

namespace {

constexpr int wan_positions = 4;
constexpr int slot_positions = 10;

void log_failure(const Log_Place& place, int32_t number, const std::string& description) {
    ErrorMaintenance::Log_Error(place.category, place.location, number, description);
}

// The cast is needed because std::isdigit is undefined for negative values other than EOF, and a
// byte above 127 can be negative as a char.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The slot's count field and port-table size for a type letter of a module text.
struct Slot_Port_Kind {
    int16_t Designer_Slot::*count;
    int ports;
};

// The letters are capitals, as in the display texts, not the lower-case ones of the catalogue. The
// entries are static, so the returned pointer stays valid; null means a letter without a port
// table.
const Slot_Port_Kind* slot_port_kind(char type) {
    static constexpr Slot_Port_Kind ethernet{&Designer_Slot::Ethernet_Count, max_ethernet_ports};
    static constexpr Slot_Port_Kind serial{&Designer_Slot::Serial_Count, max_serial_ports};
    static constexpr Slot_Port_Kind fast{&Designer_Slot::FastEthernet_Count, max_fast_ethernet_ports};
    static constexpr Slot_Port_Kind gigabit{&Designer_Slot::GigabitEthernet_Count, max_gigabit_ethernet_ports};
    static constexpr Slot_Port_Kind bri{&Designer_Slot::Bri_Count, max_bri_ports};
    switch (type) {
        case 'E': return &ethernet;
        case 'S': return &serial;
        case 'F': return &fast;
        case 'G': return &gigabit;
        case 'B': return &bri;
        default: return nullptr;
    }
}

struct Module {
    int count = 0;
    char type = 0;
};

// "1Ethernet" (at least a digit and a letter) as a module.
bool parse_module(std::string_view s, Module& module) {
    // Only one digit is read, so a module has at most 9 ports: "1Ethernet" becomes count 1 and
    // type 'E'. On false the module is left untouched.
    if (s.size() < 2 || !is_digit(s[0])) return false;
    module = {s[0] - '0', s[1]};
    return true;
}

// Whether a slot's module text is one of the slot dialog's non-module choices.
bool is_empty_slot(const std::string& module_text) {
    // instr counts from 1 and gives 0 when there is no comma, so comma + 1 is the first character
    // after it, and a text without a comma is compared whole.
    const int comma = text::instr(module_text, ",");
    const std::string choice = comma ? text::mid(module_text, comma + 1) : module_text;
    for (int number : {82, 83}) {
        // Using find() instead of [] means that a table without these numbers logs no fault here.
        const std::string* caption = Language_Texts.find(number);
        if (!caption) continue;
        const std::string wanted = number == 82 ? text::without_blanks(*caption) : *caption;
        if (!wanted.empty() && text::equals_ignore_case(choice, wanted)) return true;
    }
    return false;
}

}  // namespace

// A text already in display form comes back unchanged, because its second character is a blank.
// Describe_Slot_Router relies on this for joined items.
std::string translate_option_item(std::string_view item) {
    if (item.size() < 2) return std::string(item);
    const char* word = nullptr;
    switch (item[1]) {
        case 'g': word = "Gigabit Ethernet"; break;
        case 'f': word = "Fast Ethernet"; break;
        case 'e': word = "Ethernet"; break;
        case 's': word = "Serial"; break;
        case 'b': word = "Bri"; break;
        default: return std::string(item);
    }
    return std::string(1, item[0]) + " " + word;
}

// With four positions and stop_when_empty false, "1s,2e" gives "1s", "2e", "" and "". A rest under
// three characters is an item by itself and needs no comma, whereas "1e:1s" before the last
// position needs one behind it.
bool split_option_list(std::string_view list, int max_items, bool stop_when_empty, std::vector<std::string>& items) {
    items.clear();
    std::string rest(list);
    for (int position = 1; position <= max_items; ++position) {
        if (rest.empty()) {
            if (stop_when_empty) break;
            items.emplace_back();
            continue;
        }
        if (rest.size() < 3 || position == max_items) {
            items.push_back(rest);
            rest.clear();
            continue;
        }
        const auto comma = rest.find(',');
        if (comma == std::string::npos) return false;
        items.push_back(rest.substr(0, comma));
        rest = text::trim_blanks(rest.substr(comma + 1));
    }
    return true;
}

bool Describe_Wan_Router(Design& design, const Log_Place& place) {
    Router_Template_Record& t = design.Router_Template;
    std::vector<std::string> items;
    if (!split_option_list(t.Wan_Options, wan_positions, false, items)) {
        log_failure(place, 5, "Invalid procedure call or argument: WAN options \"" + t.Wan_Options + "\" of " + t.Model);
        return false;
    }
    std::string display;
    for (const auto& item : items) display += translate_option_item(item) + ",";
    display.pop_back();
    t.Wan_Options = display;
    show_device_page(t.Model, 1);
    return true;
}

bool Describe_Slot_Router(Design& design, const Log_Place& place) {
    Router_Template_Record& t = design.Router_Template;
    std::vector<std::string> items;
    if (!split_option_list(t.Slot_Options, slot_positions, true, items) || items.empty()) {
        log_failure(place, 5, "Invalid procedure call or argument: slot options \"" + t.Slot_Options + "\" of " + t.Model);
        return false;
    }
    std::string display;
    for (auto& item : items) {
        // In "1e:1s" the colon is at index 2; mid counts from 1, so a start of 4 gives "1s". The
        // joined text then passes the translation below unchanged.
        if (const auto colon = item.find(':'); colon != std::string::npos)
            item = translate_option_item(item.substr(0, colon)) + " and " +
                   translate_option_item(text::mid(item, static_cast<int>(colon) + 2, 2));
        display += translate_option_item(item) + ",";
    }
    t.Slot_Options = display;
    show_device_page(t.Model, 1);
    return true;
}

bool Apply_Wan_Options(Design& design, const std::string& first, const std::string& second, const Log_Place& place) {
    Router_Template_Record& t = design.Router_Template;
    bool ok = true;
    for (const std::string& choice : {first, second}) {
        const std::string card = text::without_blanks(choice);
        if (card.size() < 2) continue;
        // "2 Serial" without blanks is "2Serial": 2 ports of type 'S'. A card without a leading
        // digit adds 0.
        const int ports = is_digit(card[0]) ? card[0] - '0' : 0;
        int16_t* count = nullptr;
        int limit = 0;
        switch (card[1]) {
            case 'S': count = &t.Serial_Count; limit = max_serial_ports; break;
            case 'B': count = &t.Bri_Count; limit = max_bri_ports; break;
            case 'E': count = &t.Ethernet_Count; limit = max_ethernet_ports; break;
            default: continue;
        }
        // Tested before the write, so a refused card leaves its counter alone and the other card
        // is still handled. The sum is an int, so it cannot wrap at 16 bits before the test.
        if (*count + ports > limit) {
            log_failure(place, 6, "Overflow: the card \"" + choice + "\" passes the port table of " + t.Model);
            ok = false;
            continue;
        }
        *count = static_cast<int16_t>(*count + ports);
    }
    Set_Connection_Arrays(design, true);
    return ok;
}

bool Apply_Slot_Options(Design& design, const std::vector<std::string>& module_texts, const Log_Place& place) {
    Designer_Router& router = design.Routers[design.Current_Router];
    int slots = design.Router_Template.Slot_Count;
    bool ok = true;
    if (slots > max_slots) {
        log_failure(place, 9, "Subscript out of range: " + std::to_string(slots) + " slots");
        slots = max_slots;
        ok = false;
    }
    for (int s = 0; s < slots; ++s) {
        // A slot for which no text was supplied gets an empty text, which parse_module refuses and
        // the loop logs.
        const std::string t = static_cast<std::size_t>(s) < module_texts.size() ? module_texts[static_cast<std::size_t>(s)] : std::string();
        if (!t.empty() && is_empty_slot(t)) continue;

        Module modules[2];
        int module_count = 0;
        bool well_formed;
        if (t.find(':') == std::string::npos) {
            well_formed = parse_module(text::mid(t, 3), modules[0]);
            module_count = 1;
        } else {
            const std::string from3 = text::trim_blanks(text::mid(t, 3));
            const std::string after = text::trim_blanks(from3.substr(from3.find(':') + 1));
            well_formed = parse_module(from3, modules[0]) && parse_module(after, modules[1]);
            module_count = 2;
        }
        // Counts are checked before anything is stored, so a joined module with one bad half
        // changes nothing. A letter without a port table passes and takes up the slot without
        // setting a counter.
        for (int m = 0; well_formed && m < module_count; ++m) {
            const Slot_Port_Kind* kind = slot_port_kind(modules[m].type);
            if (kind && modules[m].count > kind->ports) well_formed = false;
        }
        if (!well_formed) {
            log_failure(place, 13, "Type mismatch: module \"" + t + "\" for slot " + std::to_string(s));
            ok = false;
            continue;
        }
        ++router.Slot_Count;
        Designer_Slot& slot = router.Slots[s];
        for (int m = 0; m < module_count; ++m)
            if (const Slot_Port_Kind* kind = slot_port_kind(modules[m].type))
                slot.*(kind->count) = static_cast<int16_t>(modules[m].count);
    }
    Size_Slot_Port_Arrays(design);
    return ok;
}

void Size_Slot_Port_Arrays(Design& design) {
    Designer_Router& router = design.Routers[design.Current_Router];
    const int slots = std::min<int>(design.Router_Template.Slot_Count, max_slots);
    for (int s = 0; s < slots; ++s) {
        Designer_Slot& slot = router.Slots[s];
        auto size = [](std::vector<std::string>& list, int16_t count) {
            // One element more than the count, so ports can be indexed from 1: two ports give
            // elements 0 to 2. A count of 0 leaves the list as it is, while a positive one wipes
            // the texts it held.
            if (count > 0) list.assign(static_cast<std::size_t>(count) + 1, std::string());
        };
        size(slot.Ports.Ethernet, slot.Ethernet_Count);
        size(slot.Ports.Serial, slot.Serial_Count);
        size(slot.Ports.FastEthernet, slot.FastEthernet_Count);
        size(slot.Ports.GigabitEthernet, slot.GigabitEthernet_Count);
        size(slot.Ports.Bri, slot.Bri_Count);
    }
}

}  // namespace designer
