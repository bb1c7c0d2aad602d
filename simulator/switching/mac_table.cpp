// The fixed entries of the switch's address tables and "show mac-address-table".

#include <algorithm>
#include <string_view>

#include "platform/text.h"
#include "simulator/commands/switch_commands.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

const std::string kCrLf = "\r\n";

struct Line_Parts {
    std::string mac, type, number;
};

// The 1900-style line text: MAC address, port type and port number.
Line_Parts split_line(const std::string& line) {
    Line_Parts parts;
    const auto first = line.find(' ');
    if (first == std::string::npos) {
        parts.mac = text::trim_blanks(line);
        return parts;
    }
    parts.mac = text::trim_blanks(line.substr(0, first));
    const auto second = line.find(' ', first + 1);
    if (second == std::string::npos) {
        parts.type = text::trim_blanks(line.substr(first + 1));
        return parts;
    }
    parts.type = text::trim_blanks(line.substr(first + 1, second - first - 1));
    parts.number = text::trim_blanks(line.substr(second + 1));
    return parts;
}

// A port index that names a port of the working copy, else 0.
int16_t named_port(Strovan_State& state, const std::string& type, const std::string& number) {
    const int16_t index = Switch_commands::Find_Port_Index(state, type, number);
    return index >= 1 && index <= port_count(state.Current_Device_Record()) ? index : int16_t{0};
}

std::string short_port_name(std::string name) {
    for (auto at = name.find("stEthernet"); at != std::string::npos; at = name.find("stEthernet"))
        name.erase(at, 10);
    return name;
}

// The models whose "show mac-address-table" lists the learned-address
// table; the others list the address table reception keeps with senders.
bool lists_learned_table(const Device_Record& device) { return device.Model == "1912" || device.Model == "2950"; }

// A fixed entry goes into the table the model's display reads, so that every
// entry typed is an entry shown. A full table takes nothing more.
void add_fixed_entry(frmDocument& window, int16_t port, const std::string& mac, const std::string& vlan) {
    Strovan_State& state = window.State();
    Window_Tables& tables = window.Tables;
    if (lists_learned_table(window.Record)) {
        // A saved entry replayed after a reload is the entry the table holds.
        for (int i = 1; i <= std::clamp<int>(tables.Switch_MAC_Count, 0, Switch_Part::kMacTableLast); ++i) {
            const Switch_MAC_Entry& held = tables.Switch_MAC_Table[i];
            if (!held.Entry_Type.empty() && held.Port_Index == port && text::lcase(held.MAC_Address) == text::lcase(mac))
                return;
        }
        if (tables.Switch_MAC_Count >= Switch_Part::kMacTableLast) return;
        ++tables.Switch_MAC_Count;
        Switch_MAC_Entry& entry = tables.Switch_MAC_Table[tables.Switch_MAC_Count];
        entry.Port_Index = port;
        entry.MAC_Address = mac;
        entry.Entry_Type = "STATIC";
        entry.Vlan = vlan;
        return;
    }
    const Interface_Record& p = state.Current_Device_Record().Interfaces[port];
    for (int i = 1; i <= std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots); ++i) {
        const Arp_Entry& held = tables.Arp_Table[i];
        if (!held.Entry_Type.empty() && held.Interface_Name == p.Interface_Name &&
            text::lcase(held.MAC_Address) == text::lcase(mac))
            return;
    }
    if (tables.Arp_Count >= Window_Tables::kArpSlots) return;
    ++tables.Arp_Count;
    Arp_Entry& entry = tables.Arp_Table[tables.Arp_Count];
    entry = Arp_Entry{};
    entry.Age = state.Tick_Count;
    entry.Interface_Number = p.Interface_Name;
    entry.Interface_Name = p.Interface_Name;
    entry.MAC_Address = mac;
    entry.Entry_Type = "Permanent";
    entry.Entry_VLAN = vlan;
}

// Removes the entries 1..count the test picks, closing the gaps; the new count.
template <class Table, class Picks>
int16_t drop_entries(Table& table, int count, Picks picks) {
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (picks(table[i])) continue;
        if (++kept != i) table[kept] = table[i];
    }
    for (int i = kept + 1; i <= count; ++i) table[i] = {};
    return static_cast<int16_t>(kept);
}

// A fixed address taken back leaves the live table as well as the saved
// configuration; learned entries of the same address stay.
void forget_fixed_entry(Window_Tables& tables, const std::string& mac) {
    const std::string wanted = text::lcase(mac);
    tables.Arp_Count = drop_entries(tables.Arp_Table, std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots),
                                    [&](const Arp_Entry& entry) {
                                        return !entry.Entry_Type.empty() && text::lcase(entry.MAC_Address) == wanted;
                                    });
    tables.Switch_MAC_Count =
        drop_entries(tables.Switch_MAC_Table, std::clamp<int>(tables.Switch_MAC_Count, 0, Switch_Part::kMacTableLast),
                     [&](const Switch_MAC_Entry& entry) {
                         return !entry.Entry_Type.empty() && text::lcase(entry.MAC_Address) == wanted;
                     });
}

// A line taken back hands over "no" and the address: its live entry goes.
bool forgot_fixed_entry(frmDocument& window) {
    const std::string& argument = window.State().Current_Command_Context.Action_Argument;
    if (argument.rfind("no ", 0) != 0) return false;
    forget_fixed_entry(window.Tables, text::trim_blanks(argument.substr(3)));
    return true;
}

}  // namespace

void Forget_Learned_Addresses(Window_Tables& tables, int16_t port) {
    // Fixed entries stay; learned ones behind the port (every port for 0)
    // go, the later ones moving down a slot.
    const std::string number = std::to_string(port);
    tables.Arp_Count = drop_entries(tables.Arp_Table, std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots),
                                    [&](const Arp_Entry& entry) {
                                        return entry.Entry_Type.empty() && (port == 0 || entry.Interface_Number == number);
                                    });
    tables.Switch_MAC_Count =
        drop_entries(tables.Switch_MAC_Table, std::clamp<int>(tables.Switch_MAC_Count, 0, Switch_Part::kMacTableLast),
                     [&](const Switch_MAC_Entry& entry) {
                         return entry.Entry_Type.empty() && (port == 0 || entry.Port_Index == port);
                     });
}

void Switch_Part::Add_Permanent_MAC(frmDocument& window) {
    Strovan_State& state = window.State();
    const Command_Context& context = state.Current_Command_Context;
    Device_Record& working = state.Current_Device_Record();
    window.Record.Console_State.clear();
    if (forgot_fixed_entry(window)) return;
    std::string mac, vlan;
    int16_t port = 0;
    // The expanded words are emptied once a switch executor has run, so the
    // static form is told by the typed word (any abbreviation of "static").
    const std::string& form = context.Command_Words[2];
    const bool static_form = (working.Model == "2950" || working.Model == "3550") && !form.empty() &&
                             std::string_view("static").substr(0, form.size()) == form;
    if (static_form) {
        mac = context.Typed_Words[3];
        vlan = context.Command_Words[5];
        port = named_port(state, context.Command_Words[7], context.Command_Words[8]);
    } else {
        const Line_Parts parts = split_line(context.Action_Argument);
        mac = parts.mac;
        port = named_port(state, parts.type, parts.number);
        if (port != 0) vlan = working.Interfaces[port].Vlan;
    }
    // A line naming no port adds nothing.
    if (port == 0) return;
    add_fixed_entry(window, port, mac, vlan);
}

void Switch_Part::Add_Restricted_MAC(frmDocument& window) {
    Strovan_State& state = window.State();
    window.Record.Console_State.clear();
    if (forgot_fixed_entry(window)) return;
    const Line_Parts parts = split_line(state.Current_Command_Context.Action_Argument);
    const int16_t port = named_port(state, parts.type, parts.number);
    if (port == 0) return;
    add_fixed_entry(window, port, parts.mac, state.Current_Device_Record().Interfaces[port].Vlan);
}

void Switch_Part::build_mac_table(frmDocument& window) {
    Strovan_State& state = window.State();
    Device_Record& device = window.Record;
    device.Console_State.clear();
    const Window_Tables& tables = window.Tables;
    std::string out;
    if (lists_learned_table(device)) {
        // The executor hands the filter word over with the action.
        const std::string filter = state.Current_Command_Context.Action_Argument;
        out = kCrLf + "          Mac Address Table" + kCrLf + "------------------------------------------" + kCrLf +
              "Vlan    Mac Address       Type       Ports" + kCrLf + "----    -----------       ----       -----" +
              kCrLf;
        const int count = std::clamp<int>(tables.Switch_MAC_Count, 0, kMacTableLast);
        int shown = 0;
        for (int i = 1; i <= count; ++i) {
            const Switch_MAC_Entry& entry = tables.Switch_MAC_Table[i];
            const bool fixed = !entry.Entry_Type.empty();
            if (!filter.empty() && !(filter == "dynamic" && !fixed) && !(filter == "static" && fixed)) continue;
            const Interface_Record* port = entry.Port_Index >= 1 && entry.Port_Index <= port_count(device)
                                               ? &device.Interfaces[entry.Port_Index]
                                               : nullptr;
            // A fixed entry is in the VLAN it was typed with, an address
            // learnt over a trunk in the VLAN of its frame; one learnt on an
            // access port in the port's VLAN now.
            const bool own_vlan = fixed || (port != nullptr && Stp_Port_Is_Trunk(*port));
            const std::string vlan = own_vlan && !entry.Vlan.empty() ? entry.Vlan : port ? port->Vlan : std::string{};
            out += "   " + vlan + "    " + entry.MAC_Address + "    " +
                   (fixed ? "STATIC     " : "DYNAMIC    ") + (port ? short_port_name(port->Interface_Name) : "") + kCrLf;
            ++shown;
        }
        const int total = filter.empty() ? count : shown;
        out += kCrLf + "Total Mac Addresses for this criterion: " + std::to_string(total) + kCrLf;
    } else {
        const int count = std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots);
        int permanent = 0, dynamic = 0;
        for (int i = 1; i <= count; ++i) {
            const std::string& type = tables.Arp_Table[i].Entry_Type;
            if (text::ucase(type) == "PERMANENT") ++permanent;
            else if (type.empty()) ++dynamic;
        }
        out = kCrLf + "Number of permanent addresses : " + std::to_string(permanent) + kCrLf +
              "Number of restricted static addresses : 0" + kCrLf + "Number of dynamic addresses : " +
              std::to_string(dynamic) + kCrLf + kCrLf +
              "Address           Dest Interface    Type         Source Interface List" + kCrLf +
              "----------------------------------------------------------------------" + kCrLf + kCrLf;
        for (int i = 1; i <= count; ++i) {
            const Arp_Entry& entry = tables.Arp_Table[i];
            out += text::ucase(entry.MAC_Address) + "    " + text::left(entry.Interface_Name + std::string(15, ' '), 18) +
                   (entry.Entry_Type.empty() ? "Dynamic      All" : entry.Entry_Type + "    All") + kCrLf;
        }
    }
    window.output_text(out);
}

}  // namespace switching
