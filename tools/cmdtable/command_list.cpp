/*
 * Makes one pass over the records and turns each into a list entry. The keywords at levels 1 and 2
 * are mapped to a device word and a mode word, and the command levels are joined into the text.
 * Both mapping helpers return an empty string for a name they do not cover, and the loop takes
 * that as the signal to skip the record. The resulting entries can then be written out as
 * tab-separated lines.
 */
#include "tools/cmdtable/command_list.h"

#include <array>
#include <set>
#include <string_view>
#include <tuple>

#include "simulator/devices/modes.h"

namespace cmdtable {

namespace {

struct Device_Name {
    std::string_view table_word;
    std::string_view list_word;
};
constexpr std::array<Device_Name, 4> device_names{{
    {"router", "router"},
    {"switch1900", "1900"},
    {"switch2900", "2900"},
    {"switch5000", "5002"},
}};

// Modes whose prompt is an interface's ("(config-if)#", "(config-subif)#"),
// named here so the list does not depend on the mode table's order.
constexpr std::array<std::string_view, 10> interface_modes{"ethemode",    "serimode",      "brimode",
                                                            "ethermode",   "fastethermode", "subintmode",
                                                            "dialermode",  "gigmode",       "gigethermode",
                                                            "vlanintmode"};

std::string list_device(std::string_view table_word) {
    for (const Device_Name& name : device_names)
        if (name.table_word == table_word) return std::string(name.list_word);
    return {};
}

// Fixed names are tried first; the prompt lookup runs only for a name that none of them match.
std::string list_mode(std::string_view mode) {
    if (mode == "usermode" || mode == "privmode" || mode == "globmode") return std::string(mode);
    if (mode == "susermode") return "usermode";
    if (mode == "switchmode") return "privmode";
    for (std::string_view name : interface_modes)
        if (name == mode) return "interface";
    // A mode added later counts by its prompt.
    global::Initialize_Mode_Tables();
    for (int16_t slot = global::First_Mode_Slot; slot <= global::Last_Mode_Slot; ++slot) {
        // Slot names are looked up as a router's, whatever device the record belongs to.
        if (Various_Functions::Return_Mode_Name("router", slot) != mode) continue;
        const std::string& suffix = global::prompt_suffix_for(slot);
        // The prefixes stop before the closing parenthesis, so "(config-if)#" and a longer form
        // such as "(config-if-range)#" both match.
        if (suffix.starts_with("(config-if") || suffix.starts_with("(config-subif")) return "interface";
    }
    return {};
}

}  // namespace

std::vector<shell::Command_List_Entry> command_list(const std::vector<Command_Path_Record>& records) {
    std::vector<shell::Command_List_Entry> entries;
    std::set<std::tuple<std::string, std::string, std::string>> listed;
    for (const Command_Path_Record& record : records) {
        const std::string device = list_device(record.Words[1].Keyword);
        const std::string mode = list_mode(record.Words[2].Keyword);
        if (device.empty() || mode.empty()) continue;
        std::string text;
        for (int level = command_table::First_Command_Level; level <= command_table::Last_Command_Level; ++level) {
            const std::string& word = record.Words[level].Keyword;
            if (word.empty() || word == "<cr>" || word == "~" || word == "...") continue;
            // The space goes in only before a second or later word, so skipped levels leave no
            // gaps: "show", "", "version", "<cr>" gives "show version".
            if (!text.empty()) text += ' ';
            text += word;
        }
        if (text.empty()) continue;
        // The key holds the mapped mode, so the same text under ethemode and serimode counts as
        // one "interface" entry, and the first record's source mode is the one kept.
        if (!listed.emplace(device, mode, text).second) continue;
        entries.push_back({record.Words[2].Keyword, text, mode, device});
    }
    return entries;
}

std::string dump_command_list(const std::vector<shell::Command_List_Entry>& entries) {
    std::string out;
    for (const shell::Command_List_Entry& entry : entries)
        out += entry.Device_Word + '\t' + entry.Mode_Word + '\t' + entry.Leading_Text + '\t' + entry.Command_Text + '\n';
    return out;
}

}  // namespace cmdtable
