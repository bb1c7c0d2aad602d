/*
 * Edits a device's BGP neighbour and network tables and carries out the BGP clear command. Both
 * tables start at slot 1 and are paired with a count, which is clamped to the table's size before
 * it bounds a loop. Adding checks the operands, then looks for a duplicate, then for room, and
 * writes at count + 1; removing closes the gap at the first match. Neighbor_Command picks between
 * the two by the negate flag. Refresh_BGP_Routes works on the same record and then hands over to
 * the device's window for the maintenance pass.
 */
#include "simulator/commands/bgp_commands.h"

#include <algorithm>
#include <string>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"

namespace {

using execute_cmd::Command_Run;

const std::string kInvalidInput = "\r\n% Invalid input detected at '^' marker.";

// Clamped because the stored count bounds the loops and picks the slot to append to; a negative or
// oversized one would index outside the table.
int neighbor_count(const Routing_Record& r) {
    return std::clamp<int>(r.Bgp_Neighbor_Count, 0, Routing_Record::kMaxBgpNeighbors);
}

int network_count(const Routing_Record& r) {
    return std::clamp<int>(r.Bgp_Network_Count, 0, Routing_Record::kMaxBgpNetworks);
}

// The classful mask of an address; empty for classes D and E.
std::string classful_mask(const std::string& address) {
    const std::string letter = ip_routines::Return_IP_Class(address);
    if (letter == "A") return "255.0.0.0";
    if (letter == "B") return "255.255.0.0";
    if (letter == "C") return "255.255.255.0";
    return {};
}

// The network a "network" line names: the classful network without a mask
// word, else the address as typed.
std::string network_key(const Command_Context& c) {
    return c.Command_Words[3].empty() ? ip_routines::Get_Classful_Network(c.Command_Words[2]) : c.Typed_Words[2];
}

// An AS number as the devices take it: a whole number from 1 to 65535.
bool is_as_number(const std::string& word) {
    // The length test must come before std::stoi, which throws when a number does not fit an int.
    // Five digits reach 99999 at most, and the range test refuses what lies above 65535.
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::stoi(word);
    return value >= 1 && value <= 65535;
}

// Removes slot k of 1..count; the later entries move up, the last slot empties.
template <class Table>
void remove_slot(Table& table, int16_t& count, int k) {
    // With a count of 3 and k = 1, slots 2 and 3 move to 1 and 2, slot 3 is emptied and the count
    // becomes 2. k must lie within the count; both callers take it from a loop bounded by that
    // count.
    const int last = std::clamp<int>(count, 0, Table::last);
    for (int j = k; j < last; ++j) table[j] = table[j + 1];
    table[last] = {};
    count = static_cast<int16_t>(last - 1);
}

}  // namespace

namespace BGP_Mod {

void Add_BGP_Neighbors(Command_Run& run) {
    strovan_log::Procedure procedure("add BGP neighbors");
    const Command_Context& c = run.context;
    const std::string& address = c.Command_Words[2];
    if (!ip_routines::Is_IP_Valid(std::string_view(address))) return execute_cmd::reply(run.device, kInvalidInput);
    // Any word containing "remo" counts, so "remote" works as well as "remote-as".
    const bool remote_as = c.Command_Words[3].find("remo") != std::string::npos;
    // An AS out of range would be stored, shown and saved as typed.
    if (remote_as && !c.Command_Words[4].empty() && !is_as_number(c.Command_Words[4])) {
        return execute_cmd::reply(run.device, kInvalidInput);
    }
    Routing_Record& r = run.device.Routing;
    const int used = neighbor_count(r);
    for (int k = 1; k <= used; ++k) {
        if (r.Bgp_Neighbors[k].Address == address) return;
    }
    if (used >= Routing_Record::kMaxBgpNeighbors) {
        execute_cmd::refuse_full_table(run.device, Routing_Record::kMaxBgpNeighbors, "BGP neighbors");
        return;
    }
    Bgp_Neighbor_Record& entry = r.Bgp_Neighbors[used + 1];
    // The slot is reset before it is filled, so nothing left there by an earlier use, such as an
    // Established flag, reaches the new neighbour.
    entry = Bgp_Neighbor_Record{};
    entry.Address = address;
    r.Bgp_Neighbor_Count = static_cast<int16_t>(used + 1);
    if (remote_as && text::is_numeric(c.Command_Words[4])) {
        entry.Remote_As = c.Typed_Words[4];
    }
}

void Remove_BGP_Neighbor(Command_Run& run) {
    Routing_Record& r = run.device.Routing;
    const std::string& key = run.context.Typed_Words[2];
    for (int k = 1; k <= neighbor_count(r); ++k) {
        if (r.Bgp_Neighbors[k].Address != key) continue;
        remove_slot(r.Bgp_Neighbors, r.Bgp_Neighbor_Count, k);
        // The loop must stop after a removal, because the later entries have moved up a slot. An
        // address that is not listed changes nothing.
        return;
    }
}

void Add_BGP_Network(Command_Run& run) {
    strovan_log::Procedure procedure("add BGP network");
    const Command_Context& c = run.context;
    Device_Record& device = run.device;
    const std::string& address = c.Command_Words[2];
    if (!ip_routines::Is_IP_Valid(std::string_view(address))) return execute_cmd::reply(device, kInvalidInput);
    std::string mask;
    if (c.Command_Words[3].empty()) {
        mask = classful_mask(address);
        // Classes D and E have no classful mask: a stored empty mask could
        // not be written back as a line that replays.
        if (mask.empty()) return execute_cmd::reply(device, kInvalidInput);
    } else {
        // Any third word moves the mask to the fourth, which must be a valid subnet mask before
        // anything is stored.
        mask = c.Command_Words[4];
        if (!ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) return execute_cmd::reply(device, kInvalidInput);
    }
    const std::string network = network_key(c);
    Routing_Record& r = device.Routing;
    const int used = network_count(r);
    for (int k = 1; k <= used; ++k) {
        // The network text alone is the key and the mask takes no part, just as in
        // Remove_BGP_Network.
        if (r.Bgp_Networks[k].Network == network) return;
    }
    if (used >= Routing_Record::kMaxBgpNetworks) {
        execute_cmd::refuse_full_table(run.device, Routing_Record::kMaxBgpNetworks, "BGP networks");
    } else {
        r.Bgp_Networks[used + 1] = Bgp_Network_Record{network, mask};
        r.Bgp_Network_Count = static_cast<int16_t>(used + 1);
    }
    r.Bgp_Enabled = kTrue;
}

void Remove_BGP_Network(Command_Run& run) {
    Routing_Record& r = run.device.Routing;
    const std::string key = network_key(run.context);
    for (int k = 1; k <= network_count(r); ++k) {
        if (r.Bgp_Networks[k].Network != key) continue;
        remove_slot(r.Bgp_Networks, r.Bgp_Network_Count, k);
        return;
    }
}

void Refresh_BGP_Routes(Command_Run& run) {
    Device_Record& device = run.device;
    const int entries = std::clamp<int>(device.Bgp_Table_Count, 0, device.Bgp_Table.last());
    for (int i = 1; i <= entries; ++i) {
        device.Bgp_Table[i].NET_PORTION.clear();
        device.Bgp_Table[i].ASPath.clear();
    }
    device.Bgp_Table_Count = 0;
    const auto mark = [](auto& table, int16_t count) {
        for (int i = 1; i <= std::clamp<int>(count, 0, table.last()); ++i) {
            // The route stays in its table for now: the age only marks it, and the maintenance
            // pass takes it out. Routes of other types keep their age.
            if (table[i].Route_Type == "B") table[i].Age = Route_Entry::kRemoveAge;
        }
    };
    mark(device.Candidate_Routes, device.Candidate_Route_Count);
    mark(device.Routing_Table, device.Routing_Table_Count);
    // Emptied once before the loop appends to it, so three neighbours print six blanks. Without
    // neighbours nothing here raises Output_Ready.
    device.Output_Text.clear();
    Routing_Record& r = device.Routing;
    for (int k = 1; k <= neighbor_count(r); ++k) {
        r.Bgp_Neighbors[k].Established = kFalse;
        device.Output_Text += "  ";
        device.Output_Ready = kTrue;
    }
    // The window's own record gets these changes only with the copy-back
    // after the command; the marked routes go at the latest with the timers'
    // next pass.
    const int16_t number = device.Device_Number;
    // A device number outside the loaded range has no window to maintain; the changes made above
    // to the working copy stand.
    if (number < 1 || number > run.state.Devices_Loaded) return;
    if (frmDocument* window = run.state.Device_Form(number)) run.state.routing().Maintain_Routing_Table(*window);
}

}  // namespace BGP_Mod

namespace execute_cmd {

void Neighbor_Command(Command_Run& run) {
    if (is_true(run.context.Negate_Flag)) {
        BGP_Mod::Remove_BGP_Neighbor(run);
    } else {
        BGP_Mod::Add_BGP_Neighbors(run);
    }
    // Set after either branch, so a line that was refused or changed nothing asks for the
    // follow-up too.
    run.device.Console_State = "BGP-UPDATE";
}

}  // namespace execute_cmd
