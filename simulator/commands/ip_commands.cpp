/*
 * Carries out the "ip" and "ipx" command lines by changing the device record, or the record of the
 * interface being configured. The second expanded word picks the setting, the negate flag picks
 * between setting and removing, and later words supply the values. Replies are left on the device,
 * and refused input mostly leaves the setting as it was. Most changes are complete when the
 * handler returns, but a new static route is only checked for its exit here and then handed on
 * through Console_State. The record tables count their entries from 1, so an index or slot of 0
 * means that nothing was found. The functions in the last two namespaces work on a device record
 * without a running command, and the handlers build on them.
 */
#include "simulator/commands/ip_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/dhcp_commands.h"
#include "simulator/commands/interface_names.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/commands/nat_commands.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_defaults.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace execute_cmd {

namespace {

bool valid_mask(const std::string& word) { return ip_routines::Is_Subnet_Mask_Valid(std::string_view(word)); }

// Each direction has one slot, so a list typed for "in" replaces the earlier "in" list and leaves
// "out" alone. The list itself is not looked up, so a group can name a list that does not exist
// yet.
void access_group(Command_Run& run, Interface_Record& port) {
    Device_Record& device = run.device;
    const std::string& list = run.context.Command_Words[3];
    const std::string& direction = run.context.Command_Words[4];
    // The negated form needs only the direction. The list typed before it is not compared with the
    // stored one: the slot is emptied whichever list it holds.
    if (is_true(run.context.Negate_Flag)) {
        if (direction == "in" || direction == "out") {
            const int slot = direction == "in" ? Interface_Record::kAccessGroupIn : Interface_Record::kAccessGroupOut;
            port.Access_Group[slot].clear();
            port.Access_Group_Direction[slot].clear();
        } else {
            reply(device, "please specify whether it is in or out");
        }
        return;
    }
    // Only numbers are limited: 199 passes and 200 is refused, while a list given by a name goes
    // through unchecked.
    if (text::is_numeric(list) && text::val(list) >= 200) {
        reply(device, "Bad access list");
        return;
    }
    if (direction == "in") {
        port.Access_Group[Interface_Record::kAccessGroupIn] = list;
        port.Access_Group_Direction[Interface_Record::kAccessGroupIn] = "IN";
    } else if (direction == "out") {
        port.Access_Group[Interface_Record::kAccessGroupOut] = list;
        port.Access_Group_Direction[Interface_Record::kAccessGroupOut] = "OUT";
    } else {
        reply(device, kCrLf + "%Incomplete Command.");
    }
}

// "ip access-list extended NAME": opens the named list for its entries, a
// new one when no list has that name and the table has room.
void named_access_list(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (context.Expanded_Words[3] != "extended") return;
    const std::string& name = context.Command_Words[4];
    // The count is capped at the table's size so that the search cannot index past the last entry.
    const int count = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    int found = 0;
    for (int k = 1; k <= count && found == 0; ++k) {
        if (device.Access_Lists[k].Name == name) found = k;
    }
    // Negation is handled before the creation step, so "no" with an unknown name neither adds a
    // list nor gives a reply.
    if (is_true(context.Negate_Flag)) {
        if (found != 0) remove_table_entry(device.Access_Lists, device.Access_List_Count, found);
        return;
    }
    if (found == 0) {
        Access_List_Record list;
        list.Name = name;
        list.List_Type = "EXTENDED";
        // A full table ends the command before the mode changes, so the console never enters list
        // mode without a list behind it.
        if (!add_table_entry(device.Access_Lists, device.Access_List_Count, std::move(list))) {
            refuse_full_table(device, Device_Record::kMaxAccessLists, "access lists");
            return;
        }
        // The new list is taken to be the last entry, which relies on the count having been raised
        // by the successful add.
        found = device.Access_List_Count;
    }
    // The entries typed next need to know their list, so its index is stored together with the
    // change of mode.
    device.Acl_Mode_List = static_cast<int16_t>(found);
    Set_Mode(device, global::Mode_Access_List);
}

// Handles the network type, the priority and the cost. The type is stored in capitals without
// being checked against known types, while the other two must be numbers that fit an int16_t.
void ospf_setting(Command_Run& run, Interface_Record& port) {
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[3];
    if (keyword == "network") {
        // The negated form is the only way to take the type off again.
        port.Ospf_Network_Type = is_true(context.Negate_Flag) ? "" : text::ucase(context.Expanded_Words[4]);
        return;
    }
    if (is_true(context.Negate_Flag)) {
        // Each negation restores its own setting's start value.
        if (keyword == "priority") port.Ospf_Priority = 1;
        // Clearing the typed mark lets the cost follow the bandwidth again. The cost is worked out
        // at once, because otherwise the old typed value would stay until the next bandwidth
        // command.
        if (keyword == "cost") {
            port.Ospf_Cost_Typed = false;
            port.Ospf_Cost = Ospf_Cost_Of_Bandwidth(run.device.Interfaces, port);
        }
        return;
    }
    if (keyword != "priority" && keyword != "cost") return;
    const std::string& word = context.Command_Words[4];
    if (!text::is_numeric(word)) {
        Invalid_Input_Marker(run);
        return;
    }
    const std::optional<int16_t> value = word_as_i16(word);
    // A numeric word that gives no int16_t value is dropped without a reply, and the old setting
    // stays.
    if (!value) return;
    (keyword == "priority" ? port.Ospf_Priority : port.Ospf_Cost) = *value;
    // The mark keeps a later bandwidth command from overwriting the cost typed here.
    if (keyword == "cost") port.Ospf_Cost_Typed = true;
}

std::string summary_text(const Summary_Address_Record& entry) {
    return entry.Address + "/" + std::to_string(ip_routines::Return_Subnet_Slash(entry.Mask));
}

// Address, mask and type must all match as stored. An as_number of "-1" matches any AS, which the
// RIP form uses because its command line carries no AS.
void remove_summaries(DynTable<Summary_Address_Record>& list, const std::string& address, const std::string& mask,
                      const std::string& type, const std::string& as_number) {
    // Runs from the end because an erase moves the later entries down; going forwards would skip
    // the entry after each erased one.
    for (int k = list.last(); k >= 1; --k) {
        const Summary_Address_Record& entry = list[k];
        if (entry.Address != address || entry.Mask != mask || entry.Summary_Type != type) continue;
        // The AS is compared as text, so the stored number 100 is matched by the word "100".
        if (as_number != "-1" && std::to_string(entry.Summary_AS) != as_number) continue;
        list.erase(k);
    }
}

void add_summary(DynTable<Summary_Address_Record>& list, const std::string& address, const std::string& mask,
                 const std::string& type, int32_t as_number) {
    // One entry per summary, however often it is typed or replayed.
    for (const Summary_Address_Record& entry : list) {
        // The AS is part of the identity: the same EIGRP summary under AS 10 and AS 20 makes two
        // entries.
        if (entry.Address == address && entry.Mask == mask && entry.Summary_Type == type &&
            entry.Summary_AS == as_number) {
            return;
        }
    }
    Summary_Address_Record entry;
    entry.Address = address;
    entry.Mask = mask;
    entry.Summary_Type = type;
    entry.Summary_AS = as_number;
    list.push_back(std::move(entry));
}

// The two protocols place their words differently. RIP has the address in word 4 and the mask in
// word 5; EIGRP has the AS in word 4, the address in word 5 and the mask in word 6. Entries are
// told apart by type, "R" for RIP and "D" for EIGRP.
void summary_address(Command_Run& run, Interface_Record& port) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    // An interface without an address takes no summaries, and the negated form is ignored there
    // too.
    if (port.Ip_Address.empty()) return;
    DynTable<Summary_Address_Record>& list = port.Summary_Addresses;
    const std::string& keyword = context.Expanded_Words[3];
    const std::string& w4 = context.Command_Words[4];
    const std::string& w5 = context.Command_Words[5];
    const std::string& w6 = context.Command_Words[6];
    if (is_true(context.Negate_Flag)) {
        if (keyword == "rip") remove_summaries(list, w4, w5, "R", "-1");
        if (keyword == "eigrp") remove_summaries(list, w5, w6, "D", w4);
        return;
    }
    if (keyword == "rip") {
        for (const Summary_Address_Record& entry : list) {
            if (entry.Summary_Type != "R" || !Various_Functions::Address_In_Network(w4, entry.Address, entry.Mask)) {
                continue;
            }
            reply(device, kCrLf + "IP-RIP: No summary for " + w4 + "/" +
                              std::to_string(ip_routines::Return_Subnet_Slash(w5)) + ". Summary " +
                              summary_text(entry) + " already on interface.");
            return;
        }
        if (ip_routines::Return_Subnet_Slash(w5) < ip_routines::Return_Classful_Prefix(w4)) {
            reply(device, kCrLf + " Summary mask must be greater or equal to major net");
            return;
        }
        // RIP has no AS, so 0 is stored to keep the duplicate test in add_summary the same for
        // both types.
        add_summary(list, w4, w5, "R", 0);
    } else if (keyword == "eigrp") {
        const std::optional<int32_t> as_number = text::to_i32(w4);
        // The AS must be a numeric word that converts to an int32_t above zero; 0 and overflowing
        // numbers get the input marker.
        if (!text::is_numeric(w4) || !as_number || *as_number <= 0) {
            run.state.Caret_Column = 41;
            Invalid_Input_Marker(run);
            return;
        }
        if (!valid_mask(w6)) {
            reply(device, kCrLf + "IP-EIGRP: Discontiguous mask is not supported");
            return;
        }
        add_summary(list, w5, w6, "D", *as_number);
    }
}

// "ip name-server": each address given is added once, in order; the "no"
// form takes the named servers, or all of them, away.
void name_servers(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    std::vector<std::string>& servers = device.Ip_Name_Servers;
    if (is_true(context.Negate_Flag)) {
        // A bare "no ip name-server" empties the list, and the loop below then has no word to work
        // on.
        if (context.Command_Words[3].empty()) servers.clear();
        // The index is tested before the word is read, which keeps a line that fills every word
        // from reading past the last one.
        for (int k = 3; k <= Max_Context_Words && !context.Command_Words[k].empty(); ++k) {
            std::erase(servers, context.Command_Words[k]);
        }
        return;
    }
    for (int k = 3; k <= Max_Context_Words && !context.Command_Words[k].empty(); ++k) {
        const std::string& address = context.Command_Words[k];
        // Addresses are taken one at a time, so those before a bad one stay added. If the second
        // of three is invalid, the first is kept and the third is not looked at.
        if (!ip_routines::Is_IP_Valid(std::string_view(address))) {
            Invalid_Input_At_Word(run, k);
            return;
        }
        // Known addresses are skipped before the size test, so retyping one while the list is full
        // is not refused.
        if (std::find(servers.begin(), servers.end(), address) != servers.end()) continue;
        if (servers.size() >= Device_Record::kMaxNameServers) {
            refuse_full_table(device, Device_Record::kMaxNameServers, "name servers");
            return;
        }
        servers.push_back(address);
    }
}

// Adding and removing take different paths. An added route has only its next hop checked here and
// is stored later, while a removal changes the tables at once and shows the marker when no route
// matched.
void static_route(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (!is_true(context.Negate_Flag)) {
        // An exit interface ("serial 0", "serial0", "s0/0") must name one of
        // the router's interfaces; the caret stands under the word that does not.
        const std::string& exit_word = context.Command_Words[5];
        // A valid address is accepted without an interface lookup. Anything else must resolve,
        // with word 6 supplying the number when it was typed apart, as in "serial 0".
        if (!ip_routines::Is_IP_Valid(std::string_view(exit_word)) &&
            Various_Functions::Find_Interface(device, exit_word, context.Command_Words[6]) == 0) {
            Invalid_Input_At_Word(run, context.Command_Words[6].empty() ? 5 : 6);
            return;
        }
        // The routing side checks and stores the route after the command.
        device.Console_State = device.Help_Marker == "space_questionmark" ? "IPROUTE?" : "IPROUTE";
        return;
    }
    if (!Various_Functions::Remove_IP_Route(device, context.Command_Words[3], context.Command_Words[4],
                                            context.Command_Words[5], context.Command_Words[6])) {
        Invalid_Input_Marker(run);
    }
}

}  // namespace

// Picks the setting by the second word. A keyword that matches no branch falls through without a
// reply, so a new setting needs its own branch here.
void Ip_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    const bool negated = is_true(context.Negate_Flag);
    Interface_Record* port = current_interface(device);
    // The interface words act on the interface being configured; without
    // one they do nothing.
    if (keyword == "access-group") {
        if (port != nullptr) access_group(run, *port);
    } else if (keyword == "address") {
        if (port == nullptr) return;
        if (negated) {
            // An empty Ip_Address is what marks an interface as unaddressed: the overlap and
            // lookup loops below skip it on that test alone, whatever the derived network fields
            // still hold.
            port->Ip_Address.clear();
            port->Subnet_Mask.clear();
        } else {
            IP_Functions::IP_Address_Set_Interface(device, context.Command_Words[3], context.Command_Words[4]);
        }
    } else if (keyword == "access-list") {
        named_access_list(run);
    } else if (keyword == "host") {
        if (negated) {
            Various_Functions::Remove_IP_Host(device, context.Typed_Words[3]);
        } else if (!context.Command_Words[4].empty()) {
            // A false result means that the name was new and could not be appended. A known name
            // just has its address replaced, so that case works with a full table too.
            if (!Various_Functions::Set_IP_Host(device, context.Typed_Words[3], context.Command_Words[4]))
                refuse_full_table(device, device.Ip_Host_Count, "host names");
        }
    } else if (keyword == "domain-lookup") {
        device.Ip_Domain_Lookup = to_flag(!negated);
    } else if (keyword == "domain-name") {
        if (negated) device.Ip_Domain_Name.clear();
        else if (!context.Typed_Words[3].empty()) device.Ip_Domain_Name = context.Typed_Words[3];
    } else if (keyword == "name-server") {
        name_servers(run);
    } else if (keyword == "default-gateway") {
        // Kept and shown as the devices do; a router that routes sends by its
        // routing table, not by this address.
        const std::string& gateway = context.Command_Words[3];
        if (negated) device.Switch_Settings.Default_Gateway.clear();
        else if (ip_routines::Is_IP_Valid(std::string_view(gateway))) device.Switch_Settings.Default_Gateway = gateway;
        else Invalid_Input_At_Word(run, 3);
    } else if (keyword == "routing" || keyword == "classless" || keyword == "subnet-zero") {
        // The simulated router always routes, forwards classless and takes
        // subnet zero: turning one off would be a line it does not act on.
        if (negated) refuse_fixed_setting(device, "ip " + keyword);
    } else if (keyword == "http") {
        if (context.Expanded_Words[3] == "server") device.Ip_Http_Server = to_flag(!negated);
    } else if (keyword == "ospf") {
        if (port != nullptr) ospf_setting(run, *port);
    } else if (keyword == "summary-address") {
        if (port != nullptr) summary_address(run, *port);
    } else if (keyword == "router") {
        if (port != nullptr && context.Expanded_Words[3] == "isis") {
            // "no ip router isis" is the only way to take IS-IS off the
            // interface again.
            port->Isis_Tag = negated ? "" : context.Command_Words[4];
            port->Ip_Router_Isis = to_flag(!negated);
        }
    } else if (keyword == "route") {
        static_route(run);
    } else if (keyword == "nat") {
        Parse_IP_NAT(run);
    } else if (keyword == "dhcp") {
        Ip_Dhcp_Command(run);
    }
}

// "ipx routing" works on the whole device, while "ipx network" needs an interface. Routing must be
// on before a network can be set, but a network can be taken off without it.
void Ipx_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    if (keyword == "routing") {
        if (is_true(context.Negate_Flag)) {
            device.Ipx_Routing = kFalse;
        } else {
            device.Ipx_Routing = kTrue;
            // A node given (as a saved configuration gives it) is kept; else
            // the lowest interface address is the node.
            const std::string& node = context.Typed_Words[3];
            device.Ipx_Routing_Node = node.empty() ? Various_Functions::Return_Lowest_MAC_Address(device) : node;
        }
        return;
    }
    // Network is an interface setting, so it is refused in global configuration and below, as is
    // any other keyword.
    if (keyword != "network" || device.Cli_Mode <= global::Mode_Global_Config) {
        Invalid_Input_Marker(run);
        return;
    }
    Interface_Record* port = current_interface(device);
    if (port == nullptr) return;
    if (is_true(context.Negate_Flag)) {
        // The negated form takes the network off the interface again.
        port->Ipx_Network.clear();
        port->Ipx_Node.clear();
        port->Ipx_Enabled = kFalse;
        return;
    }
    // Tested before the encapsulation and network are written, so a refused command changes
    // nothing on the interface.
    if (!is_true(device.Ipx_Routing)) {
        reply(device, kCrLf + "%Must give \"ipx routing\" command first" + kCrLf);
        return;
    }
    // Kept in capitals like the kinds' own defaults, so that the saved line
    // reads back to the same setting.
    if (!context.Command_Words[4].empty()) port->Ipx_Encapsulation = text::ucase(context.Expanded_Words[5]);
    const std::string& network = context.Command_Words[3];
    port->Ipx_Network = network;
    const char first = port->Interface_Name.empty() ? '\0' : port->Interface_Name[0];
    // The node is the network in capitals, a dot and a MAC address, so network "1a" gives "1A."
    // followed by the address. Interfaces whose names start with E or F use their own MAC address.
    if (first == 'E' || first == 'F') {
        port->Ipx_Node = text::ucase(network) + "." + port->Mac_Address;
    } else {
        // Other kinds borrow the MAC address of the first interface whose name starts with E. The
        // search is capped by both the interface count and the slot limit, and Ipx_Node keeps its
        // earlier value when no such interface exists.
        const int16_t physical = std::min<int16_t>(device.Interface_Count, Various_Functions::interface_slot_limit(device));
        for (int16_t slot = 1; slot <= physical; ++slot) {
            const Interface_Record& main = device.Interfaces[slot];
            if (!main.Interface_Name.empty() && main.Interface_Name[0] == 'E') {
                port->Ipx_Node = text::ucase(network) + "." + main.Mac_Address;
                break;
            }
        }
    }
    port->Ipx_Enabled = kTrue;
}

}  // namespace execute_cmd

namespace IP_Functions {

// Sets the address of the interface being configured together with the values derived from it. All
// checks come before the first write, so a refused address leaves the old one fully in place.
void IP_Address_Set_Interface(Device_Record& device, const std::string& address, const std::string& mask) {
    strovan_log::Procedure procedure("ip address set interface");
    Interface_Record* port = execute_cmd::current_interface(device);
    if (port == nullptr) return;
    if (text::trim_blanks(mask).empty() || text::trim_blanks(address).size() > 15 ||
        !ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        execute_cmd::reply(device, execute_cmd::kCrLf + "% Incomplete command.");
        return;
    }
    // Two interfaces of a device may not share a network, except on a device of type "pc", which
    // skips the test.
    if (device.Device_Type != "pc") {
        const int16_t limit = Various_Functions::interface_slot_limit(device);
        for (int16_t slot = 1; slot <= limit; ++slot) {
            const Interface_Record& other = device.Interfaces[slot];
            // The interface itself is skipped; otherwise it could not be given another address
            // within its present network.
            if (slot == device.Current_Interface || other.Ip_Address.empty()) continue;
            if (!Various_Functions::Address_In_Network(address, other.Ip_Address, other.Subnet_Mask)) continue;
            execute_cmd::reply(device, execute_cmd::kCrLf + other.Network_Address + " overlaps with " +
                                           other.Interface_Name + execute_cmd::kCrLf);
            return;
        }
    }
    ip_routines::Create_Subnet_Slash(mask, port->Prefix_Length);
    port->Ip_Address = address;
    port->Subnet_Mask = mask;
    port->Network_Number = ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(address)),
                                                    ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(mask)));
    port->Network_Address = ip_routines::Integer_To_Dotted_Decimal(port->Network_Number);
}

}  // namespace IP_Functions

namespace Various_Functions {

namespace {

// The interface a typed next hop names ("serial 0", "s0", "Serial0/0"), 0
// when it names none or is an address.
int16_t interface_of_next_hop(const Device_Record& device, const std::string& next_hop, const std::string& number) {
    // The empty test also guards the first-letter access below.
    if (next_hop.empty() || ip_routines::Is_IP_Valid(std::string_view(next_hop))) return 0;
    // Only a word of an interface type goes to the resolver, which writes a
    // reply for any other word and otherwise leaves the record alone.
    const char letter = text::ucase(next_hop.substr(0, 1))[0];
    if (std::string_view("ESBFLV").find(letter) == std::string_view::npos) return 0;
    std::string type_word = next_hop;
    std::string number_text = number;
    // The resolver gets copies of both words, because the search below still needs them as typed.
    if (const int16_t slot = Parse_Interface_Name(const_cast<Device_Record&>(device), type_word, number_text)) return slot;
    // Slot routers' names keep their slot ("Serial0/0"): the typed type word,
    // whole or abbreviated, and the typed number.
    const std::string typed = text::lcase(next_hop + number);
    const std::size_t digits = typed.find_first_of("0123456789");
    // A name needs letters before its number: a word with no digit, or one starting with a digit,
    // names no interface here.
    if (digits == std::string::npos || digits == 0) return 0;
    const std::string kind = typed.substr(0, digits);
    const std::string rest = typed.substr(digits);
    const int16_t limit = interface_slot_limit(device);
    for (int16_t slot = 1; slot <= limit; ++slot) {
        const std::string name = text::lcase(device.Interfaces[slot].Interface_Name);
        const std::size_t name_digits = name.find_first_of("0123456789");
        // The whole number must agree, while the type may be shortened. "s0/1" splits into "s" and
        // "0/1", which finds "Serial0/1" but not "Serial0/10".
        if (name_digits == std::string::npos || name.substr(name_digits) != rest) continue;
        if (name.compare(0, kind.size(), kind) == 0) return slot;
    }
    return 0;
}

// Treats different spellings of one hop as equal: the same text in any case, a stored hop that
// resolves to the typed slot, or the full name of that slot's interface.
bool same_next_hop(const Device_Record& device, const std::string& stored, const std::string& typed,
                   int16_t typed_slot) {
    if (text::lcase(stored) == text::lcase(typed)) return true;
    // This must come before the slot comparison. A stored address also resolves to 0, so without
    // it an unresolved typed hop would match every route that goes by address.
    if (typed_slot == 0) return false;
    return interface_of_next_hop(device, stored, "") == typed_slot ||
           text::lcase(stored) == text::lcase(device.Interfaces[typed_slot].Interface_Name);
}

}  // namespace

bool Address_In_Network(const std::string& address, const std::string& network, const std::string& mask) {
    if (!ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_IP_Valid(std::string_view(network)) ||
        !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        return false;
    }
    return ip_routines::Return_Network_Address(address, std::string_view(mask)) ==
           ip_routines::Return_Network_Address(network, std::string_view(mask));
}

// Removes the first static route with this network, mask and hop, and withdraws the candidate
// routes made from it. It returns false, with nothing changed, when the network or mask is invalid
// or no route matches.
bool Remove_IP_Route(Device_Record& device, const std::string& network, const std::string& mask,
                     const std::string& next_hop, const std::string& interface_number) {
    strovan_log::Procedure procedure("remove ip route");
    if (!ip_routines::Is_IP_Valid(std::string_view(network)) || !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        return false;
    }
    const int16_t typed_slot = interface_of_next_hop(device, next_hop, interface_number);
    const int count = std::min<int>(device.Static_Route_Count, Device_Record::kMaxStaticRoutes);
    int found = 0;
    for (int k = 1; k <= count && found == 0; ++k) {
        const Static_Route_Entry& entry = device.Static_Routes[k];
        if (entry.Network == network && entry.Mask == mask && same_next_hop(device, entry.Next_Hop, next_hop, typed_slot)) {
            found = k;
        }
    }
    if (found == 0) return false;

    // The candidates are compared with the hop as the route stored it, which may be spelled
    // differently from the typed one.
    const std::string stored_hop = device.Static_Routes[found].Next_Hop;
    const std::string prefix = std::to_string(ip_routines::Return_Subnet_Slash(mask));
    const int candidates = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int k = 1; k <= candidates; ++k) {
        Route_Entry& route = device.Candidate_Routes[k];
        // Only static candidates ("S") are considered, so a route to the same network from another
        // source stays. The prefix is compared as text, for example "24".
        if (route.Route_Type != "S" || route.NET_PORTION != network || route.Slash_Mask != prefix) continue;
        if (!same_next_hop(device, route.next_hop, stored_hop, interface_of_next_hop(device, stored_hop, ""))) continue;
        // Each matching candidate is marked with the removal age and the withdrawn distance and
        // keeps its place in the table; only the static route entry itself is taken out here.
        route.Age = Route_Entry::kRemoveAge;
        route.Admin_Dist = Route_Entry::kWithdrawnDistance;
    }
    remove_table_entry(device.Static_Routes, device.Static_Route_Count, found);
    return true;
}

// Gives an existing name its new address, or appends the name when no entry has it. Names are
// compared with their case, and false is returned only when the append fails.
bool Set_IP_Host(Device_Record& device, const std::string& name, const std::string& address) {
    const int count = std::min<int>(device.Ip_Host_Count, device.Ip_Hosts.last());
    bool matched = false;
    for (int k = 1; k <= count; ++k) {
        if (device.Ip_Hosts[k].Host_Name != name) continue;
        device.Ip_Hosts[k].Address = address;
        matched = true;
    }
    // The devices keep as many names as are typed: so does the table, up to
    // what its count can number.
    return matched || append_table_entry(device.Ip_Hosts, device.Ip_Host_Count, Ip_Host_Record{name, address});
}

// Takes out the first entry with exactly this name and stops, which suffices because Set_IP_Host
// does not append a name already present. An unknown name is ignored.
void Remove_IP_Host(Device_Record& device, const std::string& name) {
    const int count = std::min<int>(device.Ip_Host_Count, device.Ip_Hosts.last());
    for (int k = 1; k <= count; ++k) {
        if (device.Ip_Hosts[k].Host_Name != name) continue;
        remove_table_entry(device.Ip_Hosts, device.Ip_Host_Count, k);
        return;
    }
}

// Only the stored name is put in lower case, so the caller must pass the name in lower case
// already. A failed lookup gives the word "none", not an empty string.
std::string Lookup_IP_Host(const Device_Record& device, const std::string& name) {
    const int count = std::min<int>(device.Ip_Host_Count, device.Ip_Hosts.last());
    for (int k = 1; k <= count; ++k) {
        if (text::lcase(device.Ip_Hosts[k].Host_Name) == name) return device.Ip_Hosts[k].Address;
    }
    return "none";
}

// Finds the interface whose own network contains the address. The lowest slot wins when several
// match, and 0 means that none does.
int16_t Find_Interface_For_Address(const Device_Record& device, const std::string& address) {
    const int16_t limit = interface_slot_limit(device);
    for (int16_t slot = 1; slot <= limit; ++slot) {
        const Interface_Record& port = device.Interfaces[slot];
        if (!port.Ip_Address.empty() && Address_In_Network(address, port.Ip_Address, port.Subnet_Mask)) return slot;
    }
    return 0;
}

}  // namespace Various_Functions
