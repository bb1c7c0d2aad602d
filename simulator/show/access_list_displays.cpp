/*
 * Builds the access-list and NAT displays as strings, reading the device record and the window's
 * tables without changing either. The access-list displays share one bounded list count and two
 * block builders, which put a heading above one line for each entry. The NAT display picks by word
 * between the translation table, where static pairs come before the window's translations, and a
 * statistics block that mixes live values with fixed text. Tables are read from index 1, with
 * stored counts capped at the table size first.
 */
#include "simulator/show/access_list_displays.h"

#include <optional>

#include "platform/text.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";

// The callers loop from 1 up to and including this value, so the cap keeps them inside the table.
// A negative count passes through and the loops then do not run.
int list_count(const Device_Record& device) {
    return std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
}

std::string entry_line(const std::string& text, int16_t matches) {
    return "    " + text + " (" + std::to_string(matches) + " matches)" + kCrLf;
}

// A list without entries still gives its heading line.
std::string standard_block(const Access_List_Record& list) {
    std::string out = "Standard IP access list " + std::to_string(list.Number) + kCrLf;
    const int entries = std::min<int>(list.Entry_Count, Access_List_Record::kMaxEntries);
    for (int e = 1; e <= entries; ++e) out += entry_line(list.Entry_Text[e], list.Entry_Matches[e]);
    return out;
}

// The whole-table form names a list by its name where it has one. Every line
// is shown as stored, so a numbered list's lines read alike whatever its type
// and whichever display lists it.
std::string extended_block(const Access_List_Record& list, bool whole_table) {
    const std::string number = std::to_string(list.Number);
    // List 101 named WEB is headed "WEB" in the whole-table form and "101" when asked for by
    // number.
    std::string out = "Extended IP access list " + (whole_table && !list.Name.empty() ? list.Name : number) + kCrLf;
    const int entries = std::min<int>(list.Entry_Count, Access_List_Record::kMaxEntries);
    for (int e = 1; e <= entries; ++e) out += entry_line(list.Entry_Text[e], list.Entry_Matches[e]);
    return out;
}

// The last interface among the topology's whose side is that one.
std::string side_interface(const Device_Record& device, const char* side) {
    std::string name;
    // Only slots up to Interface_Count are searched, so logical interfaces numbered after them are
    // not considered. With no match the result is empty.
    const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
    for (int i = 1; i <= last; ++i) {
        if (device.Interfaces[i].Nat_Side == side) name = device.Interfaces[i].Interface_Name;
    }
    return name;
}

std::string translations(const Device_Record& device, const Window_Tables& tables) {
    const Nat_Record& nat = device.Nat;
    std::string out = kCrLf + "Pro  Inside global     Inside local      Outside local      Outside global" + kCrLf;
    // The static pairs first; the translations made only beside a list or
    // interface rule.
    if (Nat_First_Static(nat) || nat.Source_Kind == "STATIC") {
        const auto static_line = [](const std::string& global, const std::string& local) {
            return "---    " + global + "         " + local + "                ---                 ---" + kCrLf;
        };
        out += static_line(nat.Static_Global, nat.Static_Local);
        if (nat.Second_Kind == "STATIC") out += static_line(nat.Second_Static_Global, nat.Second_Static_Local);
        // With static pairs and no dynamic rule the display ends here, whatever the window's
        // tables hold.
        if (!Nat_Dynamic_Rule(nat)) return out;
    }
    // The last index is itself a usable slot, and a negative count becomes 0.
    const int count = std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast);
    for (int k = 1; k <= count; ++k) {
        const Nat_Translation& entry = tables.Nat_Translations[k];
        const std::string protocol = entry.NAT_Protocol.empty() ? std::string("icmp") : entry.NAT_Protocol;
        // The inside global port decides the form: when set, the entry takes one line, when empty,
        // the five-line group below.
        if (!entry.Inside_Global_Port.empty()) {
            // A tcp session: one line, each address with its own port.
            out += protocol + entry.Inside_Global + ":" + entry.Inside_Global_Port + "      " + entry.Inside_Local +
                   ":" + entry.Inside_Local_Port + "      " + entry.Outside_Local + ":" + entry.Outside_Port +
                   "       " + entry.Outside_Global + ":" + entry.Outside_Port + kCrLf;
            continue;
        }
        // Ports 2 to 6 give the suffixes ":9392" to ":9396", so one entry makes five lines, each
        // with the same port on all four addresses.
        for (int port = 2; port <= 6; ++port) {
            const std::string p = ":939" + std::to_string(port);
            out += protocol + entry.Inside_Global + p + "      " + entry.Inside_Local + p + "      " +
                   entry.Outside_Local + p + "       " + entry.Outside_Global + p + kCrLf;
        }
        out += kCrLf + kCrLf;
    }
    return out;
}

std::string statistics(const Device_Record& device, const Window_Tables& tables) {
    const Nat_Record& nat = device.Nat;
    // One bounded count fills three places: 3 translations read as 3 total, 3 dynamic and 3
    // extended.
    const std::string c = std::to_string(std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast));
    std::string out = kCrLf + "Total active translations: " + c + " (0 static, " + c + " dynamic; " + c + " extended)" +
                      kCrLf;
    out += "Outside interfaces:  " + side_interface(device, "OUTSIDE") + kCrLf;
    out += "Inside interfaces:  " + side_interface(device, "INSIDE") + kCrLf;
    out += "Hits: 5  Misses: 5" + kCrLf + "Expired translations: 5" + kCrLf + "Dynamic mappings:" + kCrLf +
           (nat.Source_Side == "outside" ? "-- Outside Source" : "-- Inside Source") + kCrLf;
    // Without an interface rule no interface is named.
    const Interface_Record* port = nat.Overload_Interface > 0 && nat.Overload_Interface <= device.Interfaces.last()
                                       ? &device.Interfaces[nat.Overload_Interface]
                                       : nullptr;
    out += "Access list + " + std::to_string(nat.Source_List) + "interface " + (port ? port->Interface_Name : "") +
           " refcount 0 " + kCrLf;
    return out;
}

}  // namespace

std::string Build_Show_Access_Lists(const Device_Record& device) {
    std::string out = kCrLf;
    // Two passes put the standard lists before the extended ones, each group in table order. A
    // list of another type appears in neither.
    for (int k = 1; k <= list_count(device); ++k) {
        if (device.Access_Lists[k].List_Type == "STANDARD") out += standard_block(device.Access_Lists[k]);
    }
    for (int k = 1; k <= list_count(device); ++k) {
        if (device.Access_Lists[k].List_Type == "EXTENDED") out += extended_block(device.Access_Lists[k], true);
    }
    return out;
}

std::string Build_Show_Access_List_Number(const Device_Record& device, const std::string& word) {
    std::string out = kCrLf;
    const std::optional<int16_t> number = text::to_i16(text::trim_blanks(word));
    // A word that gives no number leaves just the opening blank line.
    if (!number) return out;
    for (int k = 1; k <= list_count(device); ++k) {
        const Access_List_Record& list = device.Access_Lists[k];
        // The search goes on after a match, so lists sharing a number are all shown.
        if (list.Number != *number) continue;
        if (list.List_Type == "STANDARD") out += standard_block(list);
        if (list.List_Type == "EXTENDED") out += extended_block(list, false);
    }
    return out;
}

std::string Show_IP_NAt(const Device_Record& device, const Window_Tables& tables, const std::string& word) {
    // The comparison is exact and case-sensitive, so an abbreviated or capitalised word matches
    // neither display.
    if (word == "translations") return translations(device, tables);
    if (word == "statistics") return statistics(device, tables);
    return {};
}

}  // namespace cmds_show
