/*
 * Matches routing-table entries against summary addresses, which each interface holds, and OSPF
 * area ranges, which the device holds. The two command functions check what was typed and answer
 * with a message or an empty text; a new entry is stored first and then filled from the routing
 * table. For a summary address the covered routes are collected before the summary route is built
 * from them. They stay inside the entry, where the two interface queries read them, so those
 * answers are as fresh as the last collection.
 */
#include "simulator/routing/route_summarization.h"

#include <optional>

#include "platform/text.h"
#include "simulator/devices/ip_routines.h"

namespace Route_Summarization {

namespace {

const std::string kCrLf = "\r\n";

int32_t whole_number(const std::string& text_value) {
    const std::optional<int32_t> value = text::to_i32(text::trim_blanks(text_value));
    return value ? *value : 0;
}

int16_t prefix_of(const std::string& mask) { return ip_routines::Return_Subnet_Slash(mask); }

// Network AND mask as a dotted text.
std::string masked(const std::string& address, const std::string& mask) {
    return ip_routines::Integer_To_Dotted_Decimal(
        ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(address),
                                 ip_routines::Converted_Dotted_Decimal_To_Integer(mask)));
}

bool listed(const platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& networks, int16_t count,
            const std::string& classful) {
    for (int k = 1; k <= count && k <= Routing_Record::kMaxNetworks; ++k) {
        if (networks[k] == classful) return true;
    }
    return false;
}

int topology_interfaces(const Device_Record& device) {
    return device.Interface_Count < device.Interfaces.last() ? device.Interface_Count : device.Interfaces.last();
}

}  // namespace

bool Add_Summary_Address(DynTable<Summary_Address_Record>& list, const std::string& address,
                         const std::string& mask, const std::string& protocol, const std::string& as_text,
                         Device_Record& device, int16_t interface_index) {
    if (!text::is_numeric(as_text)) return false;
    Summary_Address_Record entry;
    entry.Address = address;
    entry.Mask = mask;
    entry.Summary_Type = protocol == "rip" ? "R" : "D";
    entry.Summary_AS = whole_number(as_text);
    // One entry per summary, however often it is typed.
    for (const Summary_Address_Record& kept : list) {
        if (kept.Address == entry.Address && kept.Mask == entry.Mask && kept.Summary_Type == entry.Summary_Type &&
            kept.Summary_AS == entry.Summary_AS) {
            return true;
        }
    }
    list.push_back(std::move(entry));
    // The local entry has been moved from, so the work goes on with the stored one, reached
    // through its new last index.
    Summary_Address_Record& added = list[list.last()];
    // Collecting must come first: the summary route takes its distance, age and metric from the
    // covered routes.
    Collect_Summarized_Routes(added, device);
    Build_Summary_Route(added, device, interface_index);
    return true;
}

bool Remove_Summary_Address(DynTable<Summary_Address_Record>& list, const std::string& address,
                            const std::string& mask, const std::string& as_text) {
    if (!text::is_numeric(as_text) || list.empty()) return false;
    const int32_t as_value = whole_number(as_text);
    bool removed = false;
    int k = 1;
    while (k <= list.last()) {
        const Summary_Address_Record& entry = list[k];
        if ((entry.Summary_AS == as_value || as_value == -1) && entry.Address == address && entry.Mask == mask) {
            list.erase(k);
            removed = true;
            continue;  // the entry that moved up is examined too
        }
        ++k;
    }
    return removed;
}

std::string Summary_Prefix_For_Network(const DynTable<Summary_Address_Record>& list, const std::string& address) {
    std::string result;
    const std::string classful = ip_routines::Get_Classful_Network(address);
    for (const Summary_Address_Record& entry : list) {
        if (ip_routines::Get_Classful_Network(entry.Address) == classful) {
            result = entry.Address + "/" + std::to_string(prefix_of(entry.Mask));
        }
    }
    return result;
}

bool Is_Mask_Shorter_Than_Classful(const std::string& address, const std::string& mask) {
    const std::string ip_class = ip_routines::Return_IP_Class(ip_routines::Get_Classful_Network(address));
    const int16_t prefix = prefix_of(mask);
    if (ip_class == "A") return prefix < 8;
    if (ip_class == "B") return prefix < 16;
    if (ip_class == "C") return prefix < 24;
    return false;
}

bool Is_Route_Covered_By_Summary(const Summary_Address_Record& entry, const Route_Entry& route,
                                 const Device_Record& device) {
    const std::string classful = ip_routines::Get_Classful_Network(route.NET_PORTION);
    const Routing_Record& r = device.Routing;
    if (entry.Summary_Type == "R") {
        if (!listed(r.Rip_Networks, r.Rip_Network_Count, classful)) return false;
    } else if (entry.Summary_Type == "D") {
        if (!listed(r.Eigrp_Networks, r.Eigrp_Network_Count, classful)) return false;
    } else {
        return false;
    }
    if (text::val(route.Slash_Mask) < prefix_of(entry.Mask)) return false;
    return masked(route.NET_PORTION, entry.Mask) == entry.Address;
}

void Collect_Summarized_Routes(Summary_Address_Record& entry, const Device_Record& device) {
    // List and count are reset together and grow together, so a repeated collection does not pile
    // up old routes.
    entry.Covered_Routes.clear();
    entry.Covered_Count = 0;
    for (int i = 1; i <= device.Routing_Table_Count && i <= device.Routing_Table.last(); ++i) {
        const Route_Entry& route = device.Routing_Table[i];
        if (!Is_Route_Covered_By_Summary(entry, route, device)) continue;
        entry.Covered_Routes.push_back(route);
        ++entry.Covered_Count;
    }
}

// Fills the summary route from the covered routes and the interface it is configured on. Needs
// Covered_Routes and Covered_Count to be current.
void Build_Summary_Route(Summary_Address_Record& entry, const Device_Record& device, int16_t interface_index) {
    Route_Entry& summary = entry.Summary_Route;
    // With nothing covered, distance, age and metric keep the values they had, while the network,
    // mask and type below are still written.
    if (entry.Covered_Count > 0) {
        const Route_Entry* lowest = nullptr;
        for (const Route_Entry& route : entry.Covered_Routes) {
            // The <= lets the later of equal metrics win: with metrics 3, 1, 1 the third route
            // supplies distance and age.
            if (lowest == nullptr || route.metric <= lowest->metric) lowest = &route;
        }
        summary.Admin_Dist = lowest->Admin_Dist;
        summary.Age = lowest->Age;
        // A lowest metric of 1 is stored as 0; other values pass unchanged, so 2 stays 2.
        summary.metric = lowest->metric == 1 ? 0 : lowest->metric;
    }
    summary.NET_PORTION = entry.Address;
    summary.Slash_Mask = std::to_string(prefix_of(entry.Mask));
    // An index outside the interface table leaves name and addresses alone, though the number
    // itself is still stored afterwards.
    if (device.Interfaces.in_range(interface_index)) {
        const Interface_Record& port = device.Interfaces[interface_index];
        summary.Out_Interface = port.Interface_Name;
        summary.out_interface_IP = port.Ip_Address;
        summary.next_hop = port.Ip_Address;
    }
    summary.Out_Interface_Number = interface_index;
    summary.Route_Type = entry.Summary_Type;
}

bool Is_Route_Covered_On_Interface(const Route_Entry& route, const Device_Record& device, int16_t interface_index) {
    if (!device.Interfaces.in_range(interface_index)) return false;
    for (const Summary_Address_Record& entry : device.Interfaces[interface_index].Summary_Addresses) {
        for (const Route_Entry& covered : entry.Covered_Routes) {
            if (covered.NET_PORTION == route.NET_PORTION) return true;
        }
    }
    return false;
}

// Asks whether the route's network is that of a summary route itself, not whether a summary covers
// it. A summary that covers no route is passed over, and summaries on logical interfaces are not
// looked at.
bool Is_Route_Summarized(const Route_Entry& route, const Device_Record& device) {
    const int last = topology_interfaces(device);
    for (int i = 1; i <= last; ++i) {
        for (const Summary_Address_Record& entry : device.Interfaces[i].Summary_Addresses) {
            if (entry.Covered_Count >= 1 && entry.Summary_Route.NET_PORTION == route.NET_PORTION) return true;
        }
    }
    return false;
}

std::string Summary_Address_Command(Device_Record& device, int16_t interface_index, const std::string& protocol,
                                    const std::string& as_text, const std::string& address,
                                    const std::string& mask, bool negate) {
    if (!device.Interfaces.in_range(interface_index)) return {};
    Interface_Record& port = device.Interfaces[interface_index];
    // Without an address on the interface, both the plain and the negated form are ignored without
    // a message.
    if (port.Ip_Address.empty()) return {};
    DynTable<Summary_Address_Record>& list = port.Summary_Addresses;
    if (negate) {
        // RIP entries are stored with AS 0, so removal passes -1 to match whatever number is
        // stored.
        Remove_Summary_Address(list, address, mask, protocol == "rip" ? "-1" : as_text);
        return {};
    }
    if (protocol == "rip") {
        const std::string existing = Summary_Prefix_For_Network(list, address);
        if (!existing.empty()) {
            return kCrLf + "IP-RIP: No summary for " + address + "/" + std::to_string(prefix_of(mask)) +
                   ". Summary " + existing + " already on interface.";
        }
        if (Is_Mask_Shorter_Than_Classful(address, mask)) {
            return kCrLf + " Summary mask must be greater or equal to major net";
        }
        Add_Summary_Address(list, address, mask, "rip", "0", device, interface_index);
        return {};
    }
    const std::optional<int32_t> as_value = text::to_i32(as_text);
    if (!as_value || *as_value <= 0) {
        return kCrLf + "% Invalid input detected at '^' marker." + kCrLf;
    }
    if (!ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        return kCrLf + "IP-EIGRP: Discontiguous mask is not supported";
    }
    Add_Summary_Address(list, address, mask, "eigrp", as_text, device, interface_index);
    return {};
}

// Stores the range without looking for a duplicate; Area_Range_Command makes that test and the
// mask test beforehand.
bool Add_OSPF_Area_Range(Device_Record& device, const std::string& network, const std::string& mask,
                         const std::string& area) {
    OSPF_Area_Range_Record range;
    range.Network = network;
    range.Mask = mask;
    range.Area = area;
    device.Ospf_Area_Ranges.push_back(std::move(range));
    Collect_OSPF_Range_Routes(device.Ospf_Area_Ranges[device.Ospf_Area_Ranges.last()], device);
    return true;
}

void Remove_OSPF_Area_Range(Device_Record& device, const std::string& network, const std::string& mask,
                            const std::string& area) {
    int k = 1;
    while (k <= device.Ospf_Area_Ranges.last()) {
        const OSPF_Area_Range_Record& range = device.Ospf_Area_Ranges[k];
        if (range.Area == area && range.Network == network && range.Mask == mask) {
            device.Ospf_Area_Ranges.erase(k);
            continue;
        }
        ++k;
    }
}

bool OSPF_Area_Range_Exists(const Device_Record& device, const std::string& network, const std::string& mask,
                            const std::string& area) {
    for (const OSPF_Area_Range_Record& range : device.Ospf_Area_Ranges) {
        if (range.Area == area && range.Network == network && range.Mask == mask) return true;
    }
    return false;
}

std::string Check_Contiguous_Mask(const std::string&, const std::string& mask) {
    if (ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) return {};
    return "% OSPF: Dis-contigous mask " + mask + " not supported";
}

bool Is_Route_In_OSPF_Range(const OSPF_Area_Range_Record& range, const Route_Entry& route,
                            const Device_Record& device) {
    const std::string classful = ip_routines::Get_Classful_Network(route.NET_PORTION);
    const Routing_Record& r = device.Routing;
    // rfind with position 0 tests only the start of the text, so a code beginning with "O"
    // qualifies at once. Other routes qualify when their classful network is among the OSPF
    // networks, which lets a connected route in.
    bool qualifies = route.Route_Type.rfind("O", 0) == 0;
    for (int k = 1; !qualifies && k <= r.Ospf_Network_Count && k <= Routing_Record::kMaxNetworks; ++k) {
        qualifies = r.Ospf_Networks[k].Network == classful;
    }
    if (!qualifies) return false;
    // The slot must be checked before it is used as an index; a route with no valid interface
    // belongs to no range.
    if (!device.Interfaces.in_range(route.Out_Interface_Number)) return false;
    if (device.Interfaces[route.Out_Interface_Number].Ospf_Area != range.Area) return false;
    if (text::val(route.Slash_Mask) < prefix_of(range.Mask)) return false;
    return masked(route.NET_PORTION, range.Mask) == range.Network;
}

void Collect_OSPF_Range_Routes(OSPF_Area_Range_Record& range, const Device_Record& device) {
    range.Range_Routes.clear();
    range.Range_Route_Count = 0;
    for (int i = 1; i <= device.Routing_Table_Count && i <= device.Routing_Table.last(); ++i) {
        const Route_Entry& route = device.Routing_Table[i];
        if (!Is_Route_In_OSPF_Range(range, route, device)) continue;
        range.Range_Routes.push_back(route);
        ++range.Range_Route_Count;
    }
}

// Collects anew before answering, so the result follows the current routing table and the range's
// stored list is rewritten as a side effect.
bool OSPF_Area_Has_Range_Routes(OSPF_Area_Range_Record& range, const Device_Record& device) {
    Collect_OSPF_Range_Routes(range, device);
    return range.Range_Route_Count > 0;
}

std::string Area_Range_Command(Device_Record& device, const std::string& area, const std::string& network,
                               const std::string& mask, bool negate) {
    if (negate) {
        Remove_OSPF_Area_Range(device, network, mask, area);
        return {};
    }
    if (OSPF_Area_Range_Exists(device, network, mask, area)) return {};
    std::string message = Check_Contiguous_Mask(network, mask);
    if (!message.empty()) return message;
    Add_OSPF_Area_Range(device, network, mask, area);
    return {};
}

void Remove_Summary_LSAs(Packet_Record& packet) {
    int k = 1;
    while (k <= packet.LSA_Count && k <= Packet_Record::kMaxLsas) {
        if (packet.LSA_Entries[k].Link_Router_ID == "SUMMARY") {
            // k stays where it is after a removal; the loop counts on remove_table_entry closing
            // the gap and lowering LSA_Count.
            remove_table_entry(packet.LSA_Entries, packet.LSA_Count, k);
            continue;
        }
        ++k;
    }
}

}  // namespace Route_Summarization
