/*
 * Carries out the router configuration lines: routing processes, their network lists,
 * redistribution, OSPF areas and route maps. Router_Command sets the CLI mode, and later lines
 * find their process through it: Network_Command switches on the mode, and Set_Redistribution
 * turns it into a one-letter code. Route maps work in a similar way, with Route_Map_Command
 * setting the current map and entry for the match and set lines that follow. The settings sit in
 * fixed tables used from slot 1. Several changes then start a route or LSA sender, but only for a
 * device with its own window.
 */
#include "simulator/commands/routing_commands.h"

#include "simulator/commands/bgp_commands.h"
#include "simulator/commands/dhcp_commands.h"

#include <cmath>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/routing/ospf.h"
#include "simulator/routing/protocol_codes.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/route_summarization.h"

namespace {

using execute_cmd::Command_Run;
using execute_cmd::kCrLf;
using execute_cmd::reply;

const std::string kIncomplete = "\r\n% Incomplete command.\r\n";

// The prompt suffix is derived from the mode, so both are set together; changing Cli_Mode alone
// would leave the old prompt showing.
void enter_mode(Device_Record& device, int16_t mode) {
    device.Cli_Mode = mode;
    device.Prompt_Suffix = global::prompt_suffix_for(mode);
}

// A process number: the typed number taken down to the whole number at or
// below it. A number too big for 16 bits is logged and not stored.
std::optional<int16_t> process_number(const std::string& word) {
    // Floored before the range check, so "100.9" becomes 100. "70000" does not fit 16 bits and
    // gives nullopt, which leaves the caller's stored number alone.
    const double value = std::floor(text::val(word));
    std::optional<int16_t> number = text::to_i16(value);
    if (!number) strovan_log::log_failure("exec cmd", "", 6, "Overflow");
    return number;
}

// A 32-bit number that a line needs; a failure is logged and ends the line.
std::optional<int32_t> word_as_i32(const std::string& word) {
    // The log code tells the two failures apart: 6 for a number outside 32 bits, 13 for text that
    // is not a number at all.
    std::optional<int32_t> value = text::to_i32(text::trim_blanks(word));
    if (!value) {
        strovan_log::log_failure("exec cmd", "", text::is_numeric(word) ? 6 : 13,
                                 text::is_numeric(word) ? "Overflow" : "Type mismatch");
    }
    return value;
}

// The device's own window; none for a record that has no window (a test's
// working copy), which then starts no sender.
frmDocument* own_window(Command_Run& run) {
    const int16_t number = run.device.Device_Number;
    if (number < 1 || number > run.state.Devices_Loaded) return nullptr;
    return run.state.Device_Form(number);
}

void remove_slot(platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t& count,
                 const std::string& key) {
    // The count is capped at the table size, so the shift below cannot read past the last slot.
    const int last = std::min<int>(count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        if (list[k] != key) continue;
        // Closes the gap and keeps the order. With four entries and the key in slot 2, slots 3 and
        // 4 move to 2 and 3, slot 4 is cleared and the count becomes 3. A key that is not in the
        // list changes nothing.
        for (int j = k; j < last; ++j) list[j] = list[j + 1];
        list[last].clear();
        --count;
        return;
    }
}

// Adds the classful network of the address to a RIP, IGRP or EIGRP list.
// False when the address was refused (the reply is left).
bool add_classful(Command_Run& run, const std::string& address,
                  platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t& count,
                  int16_t& enabled) {
    if (!ip_routines::Is_IP_Valid(std::string_view(address))) {
        reply(run.device, "\r\n% Invalid input detected at '^' marker.");
        return false;
    }
    const std::string network = ip_routines::Get_Classful_Network(address);
    const int last = std::min<int>(count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        // A duplicate also gives false, but without a reply. The callers that start a sender on
        // true therefore do not start it again for a network already listed.
        if (list[k] == network) return false;
    }
    if (count >= Routing_Record::kMaxNetworks) {
        execute_cmd::refuse_full_table(run.device, Routing_Record::kMaxNetworks, "networks per routing process");
        return false;
    }
    // Slots count from 1, so the count is raised first and then names the new slot. The process is
    // enabled here, by its first stored network; entering the mode does not do that for RIP, IGRP
    // or EIGRP.
    ++count;
    list[count] = network;
    enabled = kTrue;
    return true;
}

// The area of an OSPF network statement as stored: a number that fits 16
// bits as its decimal text, a dotted area as the number it spells.
std::optional<std::string> ospf_area_text(const std::string& area) {
    if (ip_routines::Is_IP_Valid(std::string_view(area))) {
        const double value = ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(area));
        return std::to_string(static_cast<long long>(value));
    }
    if (!text::is_numeric(area)) return std::nullopt;
    // The 16-bit limit holds only for plain numbers: "32767" is accepted and "32768" refused,
    // while a dotted area may be larger. A fraction rounds half to even, so "2.5" becomes "2".
    const std::optional<int16_t> number = text::to_i16(text::round_half_even(text::val(area)));
    if (!number || *number < 0) return std::nullopt;
    return std::to_string(*number);
}

bool is_routing_mode(int16_t mode) { return !IP_Functions::Process_Code_Of_Mode(mode).empty(); }

}  // namespace

namespace Switch_commands {

int16_t Find_Port_Index(Device_Record& device, const std::string& type_word, const std::string& number_word) {
    const int16_t slot = Various_Functions::Find_Interface(device, type_word, number_word);
    // Any result outside 1 to Interface_Count becomes 0, so callers have a single "no such port"
    // value to test before they use the index.
    return slot >= 1 && slot <= device.Interface_Count ? slot : int16_t{0};
}

}  // namespace Switch_commands

namespace IP_Functions {

// These codes also mark the owner of a redistribution slot. IGRP is "I" and IS-IS is "i", so they
// must be compared with case kept. Modes that belong to no routing process give empty text, which
// is what is_routing_mode tests.
std::string Process_Code_Of_Mode(int16_t mode) {
    switch (mode) {
    case global::Mode_Rip: return "R";
    case global::Mode_Igrp: return "I";
    case global::Mode_Eigrp: return "D";
    case global::Mode_Ospf: return "O";
    case global::Mode_Bgp: return "B";
    case global::Mode_Isis: return "i";
    default: return {};
    }
}

void Add_RIP_Network(Command_Run& run, const std::string& address) {
    strovan_log::Procedure procedure("add rip network");
    Routing_Record& r = run.device.Routing;
    if (!add_classful(run, address, r.Rip_Networks, r.Rip_Network_Count, r.Rip_Enabled)) return;
    // Reached only when a new network was stored. A record without a window keeps the network but
    // starts no sender.
    if (frmDocument* window = own_window(run)) run.state.routing().Routes_For_Protocols(*window, "RIP", "120");
}

void Add_IGRP_Network(Command_Run& run, const std::string& address) {
    strovan_log::Procedure procedure("add igrp network");
    Routing_Record& r = run.device.Routing;
    if (!add_classful(run, address, r.Igrp_Networks, r.Igrp_Network_Count, r.Igrp_Enabled)) {
        return;
    }
    if (frmDocument* window = own_window(run)) run.state.routing().Routes_For_IGRP(*window);
}

void Add_EIGRP_Network(Command_Run& run, const std::string& address) {
    strovan_log::Procedure procedure("add eigrp network");
    Routing_Record& r = run.device.Routing;
    // The result is not needed: storing the network is the whole job, and no sender is started
    // from here as it is for RIP and IGRP.
    add_classful(run, address, r.Eigrp_Networks, r.Eigrp_Network_Count, r.Eigrp_Enabled);
}

void Add_OSPF_Network(Command_Run& run, std::string& address, std::string& wildcard, std::string& area) {
    strovan_log::Procedure procedure("add ospf network");
    if (address.empty() || wildcard.empty() || area.empty()) {
        reply(run.device, "\r\n% Incomplete commmand.");
        return;
    }
    // The area is converted before anything is stored, so a bad address, wildcard or area refuses
    // the line with the tables unchanged.
    const std::optional<std::string> area_text = ospf_area_text(area);
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(wildcard)) ||
        !area_text) {
        reply(run.device, "\r\n% Invalid input detected at '^' marker.");
        return;
    }
    const std::string network = ip_routines::Integer_To_Dotted_Decimal(ip_routines::Wildcard_NAND(
        ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(address)),
        ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(wildcard))));
    Routing_Record& r = run.device.Routing;
    const int last = std::min<int>(r.Ospf_Network_Count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        // Entries are told apart by the reduced network. A repeat returns here, before the
        // enabling and the usability pass below.
        if (r.Ospf_Networks[k].Network == network) return;
    }
    if (r.Ospf_Network_Count >= Routing_Record::kMaxNetworks) {
        execute_cmd::refuse_full_table(run.device, Routing_Record::kMaxNetworks, "networks per routing process");
    } else {
        ++r.Ospf_Network_Count;
        Ospf_Network_Entry& entry = r.Ospf_Networks[r.Ospf_Network_Count];
        entry.Network = network;
        entry.Wildcard = wildcard;
        entry.Area = *area_text;
    }
    r.Ospf_Enabled = kTrue;
    if (frmDocument* window = own_window(run)) run.state.routing().OSPF_USABILITY_Function(*window);
}

// Only the list shrinks. The process stays enabled even when its last network goes; the negated
// form of Router_Command is what turns it off.
void Remove_RIP_Network(Device_Record& device, const std::string& address) {
    remove_slot(device.Routing.Rip_Networks, device.Routing.Rip_Network_Count, ip_routines::Get_Classful_Network(address));
}

void Remove_IGRP_Network(Device_Record& device, const std::string& address) {
    remove_slot(device.Routing.Igrp_Networks, device.Routing.Igrp_Network_Count,
                ip_routines::Get_Classful_Network(address));
}

void Remove_EIGRP_Network(Device_Record& device, const std::string& address) {
    remove_slot(device.Routing.Eigrp_Networks, device.Routing.Eigrp_Network_Count,
                ip_routines::Get_Classful_Network(address));
}

// Rewrites the caller's address to the reduced network before searching. Invalid words end the
// call without a reply, and the area plays no part in the match.
void Remove_OSPF_Network(Device_Record& device, std::string& address, const std::string& wildcard) {
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(wildcard))) {
        return;
    }
    address = ip_routines::Integer_To_Dotted_Decimal(
        ip_routines::Wildcard_NAND(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(address)),
                                   ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(wildcard))));
    Routing_Record& r = device.Routing;
    const int last = std::min<int>(r.Ospf_Network_Count, Routing_Record::kMaxNetworks);
    for (int k = 1; k <= last; ++k) {
        if (r.Ospf_Networks[k].Network != address) continue;
        for (int j = k; j < last; ++j) r.Ospf_Networks[j] = r.Ospf_Networks[j + 1];
        // Clearing the network is enough to retire the slot: it now lies beyond the count, and
        // Add_OSPF_Network fills all three fields when it uses the slot again.
        r.Ospf_Networks[last].Network.clear();
        --r.Ospf_Network_Count;
        return;
    }
}

// Reads the whole line word by word and applies each keyword it knows to the slot owned by the
// current routing process. One line can therefore set several things, and a later word can replace
// what an earlier one set. Saved process lines such as "route-map NAME" come through here too.
void Set_Redistribution(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& c = run.context;
    const bool negated = is_true(c.Negate_Flag);
    const std::string owner = Process_Code_Of_Mode(device.Cli_Mode);
    // The starting metric depends on the process that receives the routes, not on the one they
    // come from: 16 in RIP, 20 in OSPF, 1 in BGP and 0 in the others. It is applied further down,
    // when a source protocol is named.
    int32_t seed = 0;
    if (owner == "R") seed = 16;
    if (owner == "O") seed = 20;
    if (owner == "B") seed = 1;

    Routing_Record& routing = device.Routing;
    int slot = 0;
    int free_slot = 0;
    // The process's own slot wins over a free one, even when the free one comes first: with slot 1
    // empty and "O" in slot 2, OSPF gets slot 2. The test for an empty owner keeps a blank slot
    // from passing as an owned one. Six process codes share six slots, so each can have its own.
    for (int k = 1; k <= 6; ++k) {
        const std::string& code = routing.Redistribution[k].Process_Code;
        if (code == owner && !owner.empty()) {
            slot = k;
            break;
        }
        if (code.empty() && free_slot == 0) free_slot = k;
    }
    if (slot == 0) slot = free_slot;
    Redistribution_Record& entry = routing.Redistribution[slot];
    entry.Process_Code = owner;

    // Looking ahead from a late keyword could run past the word table, so the index stops at the
    // last word.
    const auto word = [&c](int k) -> const std::string& { return c.Command_Words[std::min(k, Max_Context_Words)]; };
    for (int p = 1; p <= 10; ++p) {
        const std::string keyword = c.Expanded_Words[p];
        if (keyword == "static") {
            entry.Redistribute_Static = negated ? kFalse : kTrue;
        } else if (keyword == "connected") {
            entry.Redistribute_Connected = negated ? kFalse : kTrue;
        } else if (keyword == "subnets") {
            entry.Subnets = negated ? kFalse : kTrue;
        } else if (keyword == "default-information") {
            if (c.Expanded_Words[p + 1] == "originate") entry.Default_Information = negated ? kFalse : kTrue;
        } else if (keyword == "route-map") {
            if (!word(p + 1).empty()) entry.Route_Map_Name = negated ? std::string() : word(p + 1);
        } else if (keyword == "distribute-list") {
            // The words after the keyword are list, direction, port type and port number.
            // "distribute-list 5 in ethernet 0" gives list "5", direction "in" and the slot of
            // ethernet 0. An unknown port ends the line before any list is touched.
            Distribute_List_Entry wanted;
            wanted.Access_List = word(p + 1);
            wanted.Direction = word(p + 2);
            wanted.Interface_Number = Switch_commands::Find_Port_Index(device, word(p + 3), word(p + 4));
            if (wanted.Interface_Number == 0) {
                execute_cmd::Invalid_Input_Marker(run);
                return;
            }
            // A process keeps one list per direction and interface: the
            // line typed last replaces it; the negated line removes the
            // list it names.
            int target = 0;
            for (int k = 1; k <= Redistribution_Record::kMaxDistributeLists; ++k) {
                const Distribute_List_Entry& held = entry.Distribute_Lists[k];
                if (held.Direction == wanted.Direction && held.Interface_Number == wanted.Interface_Number) {
                    target = k;
                    break;
                }
            }
            if (negated) {
                // The whole entry must match, list included: while list 5 is held for a direction
                // and port, negating list 7 there leaves list 5 in force.
                if (target != 0 && entry.Distribute_Lists[target] == wanted)
                    entry.Distribute_Lists[target] = Distribute_List_Entry{};
            } else if (target != 0) {
                entry.Distribute_Lists[target] = wanted;
            } else {
                for (int k = 1; k <= Redistribution_Record::kMaxDistributeLists; ++k) {
                    // An empty direction marks a free slot. The first one is taken, and the break
                    // keeps the list from being copied into the others as well.
                    if (entry.Distribute_Lists[k].Direction.empty()) {
                        entry.Distribute_Lists[k] = wanted;
                        break;
                    }
                }
            }
        } else if (keyword == "default-metric" || keyword == "metric") {
            // A bare "no default-metric" removes the line; a bare
            // "default-metric" is incomplete. Neither leaves a log line.
            if (word(p + 1).empty()) {
                if (negated) {
                    entry.Default_Metric.clear();
                } else {
                    reply(device, kIncomplete);
                }
                return;
            }
            // The metric is one number (RIP, OSPF) or five (bandwidth, delay,
            // reliability, load and MTU of IGRP and EIGRP): all of them are
            // kept as typed, the first is the metric given to routes.
            std::string metrics = word(p + 1);
            // For "default-metric 10000 100 255 1 1500" the text keeps all five numbers and Metric
            // becomes 10000. The limit on k matters: word() repeats the last word for any higher
            // index, so a numeric last word would never end the loop.
            for (int k = p + 2; k <= Max_Context_Words && text::is_numeric(word(k)); ++k) metrics += " " + word(k);
            entry.Default_Metric = metrics;
            const std::optional<int32_t> metric = word_as_i32(word(p + 1));
            if (!metric) return;
            entry.Metric = *metric;
        } else if (keyword == "distance") {
            // The words fill the slots in order: "distance 90 170" puts "90" in slot 0 and "170"
            // in slot 1. The negated line empties every slot, whatever numbers follow it.
            for (int k = 0; k <= Redistribution_Record::kDistanceLast; ++k) {
                entry.Distance[k] = negated ? std::string() : word(p + 1 + k);
            }
        } else {
            // Any word not matched above is tried as a protocol name. Return_Protocol_Code gets a
            // copy it can change, and the tests below use that copy, not the keyword.
            std::string name = keyword;
            const std::string code = Return_Protocol_Code(name);
            // Sets the receiving process's starting metric again. Words are read left to right, so
            // a "metric" later on the same line still replaces it.
            if (code.size() == 1) entry.Metric = seed;
            int code_slot = 0;
            // A protocol already listed keeps its slot, so typing it again updates its number
            // instead of adding a second entry. Only when it is not found is the first empty slot
            // taken.
            for (int k = 1; k <= Redistribution_Record::kMaxRedistributed && code_slot == 0; ++k) {
                if (entry.Redistribute_Protocols[k] == code) code_slot = k;
            }
            for (int k = 1; k <= Redistribution_Record::kMaxRedistributed && code_slot == 0; ++k) {
                if (entry.Redistribute_Protocols[k].empty()) code_slot = k;
            }
            if (code_slot == 0) continue;
            if (negated) {
                entry.Redistribute_Protocols[code_slot].clear();
                entry.Redistribute_Values[code_slot] = 0;
            } else if (name == "RIP") {
                entry.Redistribute_Protocols[code_slot] = "R";
            } else if (name == "IGRP" || name == "EIGRP" || name == "OSPF" || name == "ISIS" || name == "BGP") {
                entry.Redistribute_Protocols[code_slot] = code;
                // IS-IS's area tag may be left out ("redistribute isis
                // subnets"); only a number typed is read as one.
                if (name == "ISIS" && !text::is_numeric(word(p + 1))) continue;
                const std::optional<int32_t> number = word_as_i32(word(p + 1));
                // A number that cannot be read ends the whole line here, so words after it, such
                // as "subnets", are not applied.
                if (!number) return;
                entry.Redistribute_Values[code_slot] = *number;
            }
        }
    }
}

void Route_Map_Command(Command_Run& run) {
    Device_Record& device = run.device;
    Command_Context& c = run.context;
    // The name is taken and compared exactly as typed, so maps whose names differ in case are
    // different maps.
    const std::string name = c.Typed_Words[2];
    int slot = 0;
    for (int k = 1; k <= Device_Record::kRouteMapLast; ++k) {
        if (!name.empty() && device.Route_Maps[k].Map_Name == name) {
            slot = k;
            break;
        }
    }
    if (slot != 0) {
        if (is_true(c.Negate_Flag)) device.Route_Maps[slot] = Route_Map_Record{};
        // Only a new map has defaults. For one that already exists, a line with neither an action
        // nor a sequence number does not say which entry is meant.
        if (c.Command_Words[3].empty() && c.Command_Words[4].empty()) {
            reply(device, kCrLf + "% Please specify the entry by its sequence" + kCrLf);
            return;
        }
    } else {
        for (int k = 1; k <= Device_Record::kRouteMapLast && slot == 0; ++k) {
            if (device.Route_Maps[k].Map_Name.empty()) slot = k;
        }
        if (slot == 0) {
            execute_cmd::refuse_full_table(device, Device_Record::kRouteMapLast, "route maps");
            return;
        }
        if (c.Command_Words[3].empty()) {
            // The defaults are written into the words, so a new map named alone follows the same
            // path below as "permit 10" typed in full.
            c.Expanded_Words[3] = "permit";
            c.Command_Words[4] = "10";
        }
    }
    device.Current_Route_Map = static_cast<int16_t>(slot);
    Route_Map_Record& map = device.Route_Maps[slot];
    map.Map_Name = name;
    const std::optional<int16_t> sequence = execute_cmd::word_as_i16(c.Command_Words[4]);
    if (!sequence) return;
    // The typed sequence number is looked for first, and only then a free entry, marked by
    // sequence 0. With 10 and 20 held, typing 20 selects entry 2 again and typing 30 takes entry
    // 3.
    int entry = -1;
    for (int k = 1; k <= Route_Map_Record::kEntryLast && entry < 0; ++k) {
        if (map.Sequence_Numbers[k] == *sequence) entry = k;
    }
    for (int k = 1; k <= Route_Map_Record::kEntryLast && entry < 0; ++k) {
        if (map.Sequence_Numbers[k] == 0) entry = k;
    }
    if (entry < 0) {
        execute_cmd::refuse_full_table(device, Route_Map_Record::kEntryLast, "entries per route map");
        return;
    }
    // Together with Current_Route_Map this tells later match and set lines where to write.
    device.Current_Route_Map_Entry = static_cast<int16_t>(entry);
    // The two flags are set only by their own words, so a line with neither keeps the entry's
    // present action.
    if (c.Expanded_Words[3] == "permit") map.Deny_Flags[entry] = kFalse;
    if (c.Expanded_Words[3] == "deny") map.Deny_Flags[entry] = kTrue;
    map.Sequence_Numbers[entry] = *sequence;
    enter_mode(device, global::Mode_Route_Map);
}

// Writes into the clause of the current map and entry. Number_2 records the kind of match: 1
// interface, 2 access list, 3 next hop, 4 route source, 5 metric. It holds one value, so the line
// typed last decides the kind.
void Route_Map_Match(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& c = run.context;
    const int16_t slot = device.Current_Route_Map;
    const int16_t d = device.Current_Route_Map_Entry;
    // Both positions come from the device record, not from this line, so they are checked before
    // they index the tables.
    if (slot < 0 || slot > Device_Record::kRouteMapLast || d < 0 || d > Route_Map_Record::kEntryLast) return;
    Route_Map_Record& map = device.Route_Maps[slot];
    Route_Map_Clause& clause = map.Match_Clauses[d];
    const std::string& kind = c.Expanded_Words[2];
    if (kind == "interface") {
        const int16_t position = Switch_commands::Find_Port_Index(device, c.Command_Words[3], c.Command_Words[4]);
        if (position == 0) {
            execute_cmd::Invalid_Input_Marker(run);
            return;
        }
        if (is_true(c.Negate_Flag)) {
            for (int k = 1; k <= Route_Map_Record::kEntryLast; ++k) {
                if (map.Match_Clauses[k].Number_1 == position) map.Match_Clauses[k].Number_1 = 0;
            }
            return;
        }
        for (int k = 1; k <= Route_Map_Record::kEntryLast; ++k) {
            if (map.Match_Clauses[k].Number_1 == position) return;
        }
        for (int k = 1; k <= Route_Map_Record::kEntryLast; ++k) {
            Route_Map_Clause& free = map.Match_Clauses[k];
            if (free.Text_1.empty() && free.Text_2.empty() && free.Number_1 == 0) {
                free.Number_1 = position;
                clause.Number_2 = 1;
                return;
            }
        }
        return;
    }
    const std::string& value = kind == "metric" ? c.Command_Words[3] : c.Command_Words[4];
    if (kind == "ip" && c.Expanded_Words[3] == "address") {
        // An access list, by number or by name, decides which routes match.
        if (value.empty()) return;
        clause.Text_1 = c.Typed_Words[4];
        clause.Number_2 = 2;
    } else if (kind == "ip" && c.Expanded_Words[3] == "next-hop") {
        if (!ip_routines::Is_IP_Valid(std::string_view(value))) return;
        clause.Text_1 = value;
        clause.Number_2 = 3;
    } else if (kind == "ip" && c.Expanded_Words[3] == "route-source") {
        const std::optional<int16_t> list = text::to_i16(value);
        // Only the numbers 1 to 99, the standard access lists, are taken here. "100" or a list
        // name leaves the clause unchanged and gives no reply.
        if (!list || *list < 1 || *list > 99) return;
        clause.Text_2 = value;
        clause.Number_2 = 4;
    } else if (kind == "metric") {
        clause.Text_3 = value;
        clause.Number_2 = 5;
    }
}

void Route_Map_Set(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& c = run.context;
    const int16_t slot = device.Current_Route_Map;
    const int16_t d = device.Current_Route_Map_Entry;
    // The entry is checked against the size of Set_Clauses, which has its own limit apart from the
    // one for match clauses.
    if (slot < 0 || slot > Device_Record::kRouteMapLast || d < 0 || d > Route_Map_Record::kSetClauseLast) return;
    // Number_1 records the kind of action: 1 next hop, 2 precedence, 3 metric, 4 metric type. The
    // last three share Text_3, so its text can only be read together with Number_1, and a later
    // set line replaces the earlier kind.
    Route_Map_Clause& clause = device.Route_Maps[slot].Set_Clauses[d];
    const std::string& kind = c.Expanded_Words[2];
    if (kind == "ip" && c.Expanded_Words[3] == "precedence") {
        clause.Text_3 = c.Command_Words[4];
        clause.Number_1 = 2;
    } else if (kind == "ip" && c.Expanded_Words[3] == "next-hop") {
        if (!ip_routines::Is_IP_Valid(std::string_view(c.Command_Words[4]))) return;
        clause.Text_1 = c.Command_Words[4];
        clause.Number_1 = 1;
    } else if (kind == "metric") {
        clause.Text_3 = c.Command_Words[3];
        clause.Number_1 = 3;
    } else if (kind == "metric-type") {
        clause.Text_3 = c.Command_Words[3];
        clause.Number_1 = 4;
    }
}

}  // namespace IP_Functions

namespace execute_cmd {

void Router_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& c = run.context;
    // A 3550 routes only after IP routing is turned on. The test comes first, so the negated forms
    // are refused as well.
    if (device.Device_Type == "Switch3550" && !is_true(device.Switch_Settings.Ip_Routing)) {
        reply(device, "\r\nIP routing not enabled");
        return;
    }
    const std::string& protocol = c.Expanded_Words[2];
    const std::string& word = c.Command_Words[3];
    Routing_Record& r = device.Routing;

    if (is_true(c.Negate_Flag)) {
        // The interface loops stop at the smaller of the interface count and the device's slot
        // limit.
        const int16_t physical = std::min(device.Interface_Count, Various_Functions::interface_slot_limit(device));
        if (protocol == "rip") {
            r.Rip_Enabled = kFalse;
            // Setting the count to zero is enough to drop the networks. The old texts stay in the
            // table, but the list code reads only up to the count and overwrites them as new
            // networks are added.
            r.Rip_Network_Count = 0;
            for (int i = 1; i <= physical; ++i) device.Interfaces[i].Rip_Enabled = kFalse;
        } else if (protocol == "igrp") {
            r.Igrp_Enabled = kFalse;
            r.Igrp_Network_Count = 0;
            for (int i = 1; i <= physical; ++i) device.Interfaces[i].Igrp_Update_Flag = kFalse;
        } else if (protocol == "eigrp") {
            r.Eigrp_Enabled = kFalse;
            r.Eigrp_Network_Count = 0;
            r.Eigrp_Neighbor_Count = 0;
        } else if (protocol == "ospf") {
            r.Ospf_Enabled = kFalse;
            r.Ospf_Network_Count = 0;
        } else if (protocol == "bgp") {
            r.Bgp_Enabled = kFalse;
            r.Bgp_As.clear();
            r.Bgp_Neighbor_Count = 0;
            r.Bgp_Network_Count = 0;
        } else if (protocol == "isis") {
            r.Isis_Enabled = kFalse;
            r.Isis_Tag = 0;
            r.Isis_Neighbor_Count = 0;
        }
        // The protocol's routes go with it, so that another source's routes
        // for the same networks take their place now.
        routing::Withdraw_Protocol_Routes(device, protocol);
        return;
    }

    const bool numeric = text::is_numeric(word);
    if (protocol == "rip") {
        enter_mode(device, global::Mode_Rip);
    } else if (protocol == "igrp") {
        if (word.empty()) return;
        if (!numeric) return Invalid_Input_Marker(run);
        enter_mode(device, global::Mode_Igrp);
        // The mode has already changed at this point. A number too big for 16 bits is only logged:
        // the user is in IGRP mode and the earlier AS number stays.
        if (const auto number = process_number(word)) r.Igrp_As[1] = *number;
    } else if (protocol == "eigrp") {
        if (word.empty()) return reply(device, kIncomplete);
        if (!numeric || text::round_half_even(text::val(word)) <= 0) return Invalid_Input_Marker(run);
        enter_mode(device, global::Mode_Eigrp);
        // Runs each time the EIGRP process is entered, not just the first, so typing the line
        // again forgets the neighbours held.
        r.Eigrp_Neighbor_Count = 0;
        if (const auto number = process_number(word)) r.Eigrp_As[1] = *number;
    } else if (protocol == "ospf") {
        if (word.empty()) return reply(device, kIncomplete);
        if (!numeric) return Invalid_Input_Marker(run);
        enter_mode(device, global::Mode_Ospf);
        if (const auto number = process_number(word)) r.Ospf_Process_Ids[1] = *number;
    } else if (protocol == "bgp") {
        if (word.empty()) return reply(device, kIncomplete);
        // Only AS numbers the devices take: any other would be stored and saved.
        const double as = numeric ? std::floor(text::val(word)) : 0;
        if (as < 1 || as > 65535) return Invalid_Input_Marker(run);
        enter_mode(device, global::Mode_Bgp);
        r.Bgp_As = text::trim_blanks(text::str_number(as));
        // The process runs from here on: a router with neighbours and no
        // networks of its own still takes its peers' routes.
        r.Bgp_Enabled = kTrue;
        device.Console_State = "BGP-UPDATE";
    } else if (protocol == "isis") {
        // The tag is optional here, unlike the numbers of the other processes; only a word that is
        // present but not numeric is refused.
        if (!word.empty() && !numeric) return Invalid_Input_Marker(run);
        enter_mode(device, global::Mode_Isis);
        r.Isis_Enabled = kTrue;
        if (!word.empty()) {
            // Rounded half to even, where process_number rounds down: "3.5" gives tag 4. A tag too
            // big is logged, the old one stays, and the process still starts.
            const std::optional<int16_t> tag = text::to_i16(text::round_half_even(text::val(word)));
            if (tag) {
                r.Isis_Tag = *tag;
            } else {
                strovan_log::log_failure("exec cmd", "", 6, "Overflow");
            }
        }
        if (frmDocument* window = own_window(run)) run.state.routing().Routes_For_ISIS(*window);
    }
}

// The same "network" word means something different in each mode, so the mode alone picks the
// handler. In a mode without a case the line does nothing.
void Network_Command(Command_Run& run) {
    Command_Context& c = run.context;
    const bool negated = is_true(c.Negate_Flag);
    const std::string& address = c.Command_Words[2];
    switch (run.device.Cli_Mode) {
    case global::Mode_Rip:
        return negated ? IP_Functions::Remove_RIP_Network(run.device, address)
                       : IP_Functions::Add_RIP_Network(run, address);
    case global::Mode_Igrp:
        return negated ? IP_Functions::Remove_IGRP_Network(run.device, address)
                       : IP_Functions::Add_IGRP_Network(run, address);
    case global::Mode_Eigrp:
        return negated ? IP_Functions::Remove_EIGRP_Network(run.device, address)
                       : IP_Functions::Add_EIGRP_Network(run, address);
    case global::Mode_Ospf:
        if (negated) return IP_Functions::Remove_OSPF_Network(run.device, c.Command_Words[2], c.Command_Words[3]);
        return IP_Functions::Add_OSPF_Network(run, c.Command_Words[2], c.Command_Words[3], c.Command_Words[5]);
    case global::Mode_Dhcp:
        if (!negated) IP_Functions::Set_Dhcp_Pool_Network(run);
        return;
    case global::Mode_Bgp:
        if (negated) {
            BGP_Mod::Remove_BGP_Network(run);
        } else {
            BGP_Mod::Add_BGP_Network(run);
        }
        // Asked for after both adding and removing, since either one changes what the BGP process
        // has to announce.
        run.device.Console_State = "BGP-UPDATE";
        return;
    default:
        return;
    }
}

void Redistribution_Command(Command_Run& run) { IP_Functions::Set_Redistribution(run); }

// Handles two kinds of line: "area N range NETWORK MASK", kept by Route_Summarization, and area
// types such as stub, kept in Ospf_Area_Types. The third word decides between them, for the
// negated forms too.
void Area_Command(Command_Run& run) {
    Command_Context& c = run.context;
    Device_Record& device = run.device;
    Routing_Record& r = device.Routing;
    const std::string& area = c.Command_Words[2];
    const bool range = c.Expanded_Words[3] == "range";
    if (is_true(c.Negate_Flag)) {
        if (range) return Route_Summarization::Remove_OSPF_Area_Range(device, c.Command_Words[4], c.Command_Words[5], area);
        for (int k = 1; k <= Routing_Record::kMaxOspfAreaTypes; ++k) {
            if (r.Ospf_Area_Types[k].Area == area) r.Ospf_Area_Types[k] = Ospf_Area_Type_Entry{};
        }
        return;
    }
    if (range) {
        const std::string& network = c.Command_Words[4];
        const std::string& mask = c.Command_Words[5];
        // A range already held ends the line here, so typing it again sends no further LSAs.
        if (Route_Summarization::OSPF_Area_Range_Exists(device, network, mask, area)) return;
        // Empty text means the mask was accepted; anything else is the message to show, and the
        // range is not added.
        const std::string refusal = Route_Summarization::Check_Contiguous_Mask(network, mask);
        if (!refusal.empty()) {
            device.Output_Text = refusal;
            device.Output_Ready = kTrue;
            return;
        }
        if (!Route_Summarization::Add_OSPF_Area_Range(device, network, mask, area)) return;
        frmDocument* window = own_window(run);
        // Without a window the range stays stored, but there is nothing to send it from.
        if (window == nullptr) return;
        const int last = std::min<int>(device.Interface_Count, device.Interfaces.last());
        for (int i = 1; i <= last; ++i) {
            if (!is_true(device.Interfaces[i].Ospf_Enabled)) continue;
            // The window sends from its own record, which must hold the range.
            window->Make_Router_Active();
            // Type 3 is OSPF's summary LSA. One goes out for each interface that runs OSPF; the
            // others were skipped above.
            routing::Send_OSPF_LSA(*window, 3, static_cast<int16_t>(i));
        }
        return;
    }
    if (!text::is_numeric(area)) return;
    // The two words are joined in upper case with nothing between them: "area 1 stub no-summary"
    // is stored as "STUBNO-SUMMARY". A word with no expanded form is taken as typed.
    const std::string type = text::ucase(c.Expanded_Words[3].empty() ? c.Command_Words[3] : c.Expanded_Words[3]) +
                             text::ucase(c.Expanded_Words[4].empty() ? c.Command_Words[4] : c.Expanded_Words[4]);
    // An area has one type: typed again (or replayed), its slot takes the
    // latest one.
    for (int k = 1; k <= Routing_Record::kMaxOspfAreaTypes; ++k) {
        if (r.Ospf_Area_Types[k].Area != area) continue;
        r.Ospf_Area_Types[k].Type = type;
        return;
    }
    // Reached only when the area has no type yet, so the first free slot cannot create a second
    // entry for the same area.
    for (int k = 1; k <= Routing_Record::kMaxOspfAreaTypes; ++k) {
        Ospf_Area_Type_Entry& slot = r.Ospf_Area_Types[k];
        if (!slot.Area.empty()) continue;
        slot.Area = area;
        slot.Type = type;
        return;
    }
}

void Route_Map_Branch(Command_Run& run) {
    // A process's saved " route-map NAME" line names the map its
    // redistribution uses; anywhere else the word selects a map entry.
    if (is_routing_mode(run.device.Cli_Mode)) return IP_Functions::Set_Redistribution(run);
    IP_Functions::Route_Map_Command(run);
}

// Match and set lines carry no map name: they act on the map and entry that Route_Map_Command last
// selected.
void Match_Command(Command_Run& run) { IP_Functions::Route_Map_Match(run); }
void Set_Command(Command_Run& run) { IP_Functions::Route_Map_Set(run); }

void Synchronization_Command(Command_Run& run) {
    // Kept on the device itself, not in its Routing record, and the negated "router bgp" branch
    // above does not reset it.
    run.device.Bgp_Synchronization = is_true(run.context.Negate_Flag) ? kFalse : kTrue;
}

}  // namespace execute_cmd
