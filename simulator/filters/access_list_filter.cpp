// Access-list evaluation: the first matching line decides, no match denies.

#include <algorithm>
#include <limits>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/access_list_matching.h"
#include "simulator/filters/traffic_filters.h"
#include "simulator/network/network_part.h"
#include "simulator/show/show_displays.h"

namespace filters {

namespace {

const std::string kCrLf = "\r\n";

enum class Direction { Outbound, Inbound };

// The slot of the list a number or name selects, the last one in table
// order; 0 when none does.
int16_t find_list(const Device_Record& device, const std::string& list) {
    // Slot 0 can stand for "none" because the search starts at 1. The loop does not stop at a hit,
    // which is what makes the last one win.
    int16_t found = 0;
    const int count = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    for (int k = 1; k <= count; ++k) {
        const Access_List_Record& entry = device.Access_Lists[k];
        // The tests for 0 and for an empty name keep unset fields from matching: without them the
        // text "0" would select an unnumbered list, and an interface with no access group would
        // select a list without a name.
        const bool by_number = entry.Number != 0 && std::to_string(entry.Number) == list;
        const bool by_name = !entry.Name.empty() && entry.Name == list;
        if (by_number || by_name) found = static_cast<int16_t>(k);
    }
    return found;
}

// The word a line is judged by: its service word, else its protocol.
const std::string& line_word(const Access_List_Record& list, int line) {
    return list.Entry_Port[line].empty() ? list.Entry_Protocol[line] : list.Entry_Port[line];
}

// The word must be in upper case and the service in lower case, as the callers pass them. "TCP"
// covers only the services named here, by number or by name, so "23" and "telnet" pass but "25"
// does not.
bool covers(const std::string& word, const std::string& service) {
    const auto any_of = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return service == w; });
    };
    // An IP line covers every service, even an empty one.
    if (word == "IP") return true;
    if (word == "TCP") return any_of({"23", "telnet", "21", "ftp", "80", "www"});
    if (word == "UDP") return any_of({"123", "ntp", "rip", "tftp", "69"});
    if (word == "ICMP") return any_of({"echo-reply", "echo", "ping", "ping-reply", "time-exceeded", "unreachable"});
    if (word == "PING") return any_of({"ping", "echo", "ping-reply"});
    if (word == "PING-REPLY") return service == "ping-reply";
    if (word == "TELNET") return any_of({"23", "telnet"});
    if (word == "FTP") return any_of({"21", "ftp"});
    if (word == "WWW") return any_of({"80", "www"});
    if (word == "TFTP") return any_of({"69", "tftp"});
    if (word == "NTP") return any_of({"123", "ntp"});
    if (word.empty()) return false;
    // Any other word covers just the service of the same name: "OSPF" covers "ospf".
    return text::lcase(word) == service;
}

bool line_matches(const Access_List_Record& list, int line, const Packet_Record& packet) {
    if (!Various_Functions::Address_Matches_Wildcard(packet.Source_IP, list.Entry_Source[line],
                                                     list.Entry_Source_Wildcard[line])) {
        return false;
    }
    // A standard list judges by source alone, so its lines are never tested for destination or
    // service.
    if (list.List_Type == "STANDARD") return true;
    if (!Various_Functions::Address_Matches_Wildcard(packet.Destination_IP, list.Entry_Destination[line],
                                                     list.Entry_Destination_Wildcard[line])) {
        return false;
    }
    return covers(line_word(list, line), text::lcase(Various_Functions::Return_Packet_Protocol(packet)));
}

// Counters stop at the largest 16-bit value.
void count_matches(Access_List_Record& list, int line, int added) {
    int16_t& matches = list.Entry_Matches[line];
    // The sum is made as an int, so it cannot wrap before the cap: 32765 + 5 gives 32770, stored
    // as 32767.
    matches = static_cast<int16_t>(std::min<int>(matches + added, std::numeric_limits<int16_t>::max()));
}

// The log line goes to the judging window's console, timed by its own clock.
void log_line(frmDocument& window, const Access_List_Record& list, int line, const std::string& decision,
              const Packet_Record& packet) {
    const std::string clock = parsecmd::Return_Clock_Time(window.Record.Clock, window.State().Tick_Count);
    window.output_text(kCrLf + text::mid(clock, 2, 8) + ":  %SEC-6-IPACCESSLOGDP: list " + std::to_string(list.Number) +
                       decision + list.Entry_Protocol[line] + " " + packet.Source_IP + " -> " + packet.Destination_IP +
                       " (8/0), 5 packets");
}

// A packet no line matched keeps both flags false. That reads as denied, yet callers can tell it
// from a denial by a line.
struct Verdict {
    bool matched = false;
    bool permitted = false;
};

// The first matching line of the list decides, with its counter and log line.
Verdict evaluate(frmDocument& window, int16_t slot, const Packet_Record& packet, Direction direction) {
    Access_List_Record& list = window.Record.Access_Lists[slot];
    const bool standard = list.List_Type == "STANDARD";
    // The stored count is capped at the table size, so a count too large cannot lead the loop past
    // the last entry.
    const int count = std::min<int>(list.Entry_Count, Access_List_Record::kMaxEntries);
    for (int line = 1; line <= count; ++line) {
        if (!line_matches(list, line, packet)) continue;
        const bool permitted = list.Entry_Action[line] == "PERMIT";
        const bool icmp = list.Entry_Protocol[line] == "ICMP";
        if (is_true(list.Entry_Log[line])) {
            const char* word = permitted ? " permitted " : (standard && direction == Direction::Inbound ? " denied" : " denied ");
            log_line(window, list, line, word, packet);
        }
        // Outbound, only a permit by a standard ICMP line counts 1; inbound
        // the standard lines count ICMP as 1, the extended ones as 5.
        int added = 5;
        if (direction == Direction::Outbound) {
            if (standard && permitted && icmp) added = 1;
        } else if (standard) {
            added = icmp ? 1 : 5;
        } else {
            // So an inbound packet matched by an extended TCP line adds 1, while outbound the same
            // line adds 5.
            added = icmp ? 5 : 1;
        }
        count_matches(list, line, added);
        // Returning here keeps later lines out of it: their counters and log lines stay untouched,
        // so the order of the entries decides the result.
        return {true, permitted};
    }
    return {};
}

bool is_list(const Access_List_Record& list) { return list.List_Type == "STANDARD" || list.List_Type == "EXTENDED"; }

}  // namespace

bool Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, const std::string& list) {
    const int16_t slot = find_list(window.Record, list);
    // A list that is missing or of neither known type refuses the packet before any counter moves.
    if (slot == 0 || !is_list(window.Record.Access_Lists[slot])) return false;
    // Judged on a copy: a log line may let other windows run.
    const Packet_Record packet = window.State().Current_Packet();
    return evaluate(window, slot, packet, Direction::Outbound).permitted;
}

bool Inbound_Access_List_Allows(frmDocument& window, int16_t interface_index, const Packet_Record& packet) {
    const Interface_Record* port = window.Record.Interfaces.find(interface_index);
    if (port == nullptr) return true;
    const int16_t slot = find_list(window.Record, port->Access_Group[Interface_Record::kAccessGroupIn]);
    // Unlike the outbound check, no usable list means no filtering: the packet passes.
    if (slot == 0 || !is_list(window.Record.Access_Lists[slot])) return true;
    const Verdict verdict = evaluate(window, slot, packet, Direction::Inbound);
    // Only a line that denies raises Destination_Unreachable. A packet that reaches the end of the
    // list unmatched is refused below with the flag left as it was.
    if (verdict.matched && !verdict.permitted) {
        if (auto* panel = dynamic_cast<network::Network_Part*>(&window.State().network())) {
            panel->Destination_Unreachable = kTrue;
        }
    }
    return verdict.permitted;
}

bool Is_Protocol_Covered_In_Access_List(const frmDocument& window, int16_t list_index, int16_t line,
                                        std::string& service) {
    // The caller's own string is changed to lower case, also when the checks below then fail.
    service = text::lcase(service);
    const Access_List_Record* list = window.Record.Access_Lists.find(list_index);
    if (list == nullptr || line < 1 || line > Access_List_Record::kMaxEntries) return false;
    return covers(line_word(*list, line), service);
}

bool Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string& protocol) {
    const Device_Record& device = window.Record;
    const Interface_Record* port = device.Interfaces.find(interface_index);
    if (port == nullptr) return false;
    std::string group;
    // The port's own dialer group comes before its pool. With neither, the group stays empty and
    // the packet is not interesting.
    if (port->Dialer.Dialer_Group != 0) {
        group = std::to_string(port->Dialer.Dialer_Group);
    } else if (!port->Dialer.Dialer_Pool.empty()) {
        // A pool member dials for the dialer interface of its pool.
        bool found = false;
        // Logical interfaces follow the physical ones in the table: with 4 physical and 2 logical
        // ones, slots 5 and 6 are searched.
        const int first = device.Interface_Count + 1;
        const int last = std::min<int>(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
        for (int i = first; i <= last; ++i) {
            if (device.Interfaces[i].Dialer.Dialer_Pool != port->Dialer.Dialer_Pool) continue;
            // When several logical interfaces share the pool, the group of the last one stands.
            group = std::to_string(device.Interfaces[i].Dialer.Dialer_Group);
            found = true;
        }
        if (!found) return false;
    }
    if (group.empty() || device.Dialer_List_Count <= 0) return false;
    // One permitting entry is enough, but the loop goes on to the end, so each further matching
    // entry that names an access list still has it evaluated.
    bool interesting = false;
    const int count = std::min<int>(device.Dialer_List_Count, Device_Record::kMaxDialerLists);
    for (int k = 1; k <= count; ++k) {
        // Copied: the access list below may print and let other windows run.
        const Dialer_List_Record entry = window.Record.Dialer_Lists[k];
        if (std::to_string(entry.List_Number) != group || text::ucase(entry.Action) != "PERMIT" ||
            text::ucase(entry.Protocol) != protocol) {
            continue;
        }
        // An entry without an access list makes the protocol interesting by itself. With one, the
        // current packet is judged as if it were being sent, which also moves that list's counters
        // and may write its log line.
        if (entry.Access_List.empty() || Access_List_Allows_Packet_To_Be_Sent(window, entry.Access_List)) {
            interesting = true;
        }
    }
    return interesting;
}

}  // namespace filters
