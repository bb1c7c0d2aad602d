#include "simulator/routing/static_routes.h"

#include <algorithm>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/route_database.h"

namespace routing {

namespace {

const std::string kDefaultNetwork = "0.0.0.0";

bool is_default_route(const std::string& network, const std::string& mask) {
    return network == kDefaultNetwork && mask == kDefaultNetwork;
}

int16_t prefix_of(const Static_Route_Entry& entry) {
    return is_default_route(entry.Network, entry.Mask) ? int16_t{0} : ip_routines::Return_Subnet_Slash(entry.Mask);
}

// The slot a stored interface-form next hop names, 0 when the text is no
// interface name.
int16_t interface_of(Device_Record& device, const std::string& next_hop) {
    return Various_Functions::Find_Interface(device, next_hop, "");
}

struct Exit {
    int16_t index = 0;
    std::string name;
};

// The route leaves by the interface whose network holds its next hop, a
// sub-interface included: that is where the next hop is resolved (a dot1q
// sub-interface asks in its VLAN, a frame-relay one over its own circuit),
// where the neighbour is listed and what the route is shown under.
Exit exit_by(const Device_Record& device, int index) {
    if (!device.Interfaces.in_range(index)) return {};
    return {static_cast<int16_t>(index), device.Interfaces[index].Interface_Name};
}

double network_number(const std::string& address, int16_t prefix) {
    const double mask = ip_routines::Converted_Dotted_Decimal_To_Integer(ip_routines::Return_Subnet(prefix));
    return ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(address), mask);
}

// The connected route of the routing table that holds the next hop (the
// last such route), as the interface the static route leaves by.
std::optional<Exit> connected_exit(const Device_Record& device, const std::string& next_hop) {
    std::optional<Exit> found;
    for (int i = 1; i <= device.Routing_Table_Count && i <= device.Routing_Table.last(); ++i) {
        const Route_Entry& route = device.Routing_Table[i];
        if (route.Route_Type != "C") continue;
        const double prefix = text::val(route.Slash_Mask);
        if (prefix < 0 || prefix > 32) continue;
        const auto length = static_cast<int16_t>(prefix);
        if (network_number(next_hop, length) != ip_routines::Converted_Dotted_Decimal_To_Integer(route.NET_PORTION)) {
            continue;
        }
        found = exit_by(device, route.interface_number);
    }
    return found;
}

// Where a stored route leaves while it can be used; nothing while it cannot.
std::optional<Exit> usable_exit(Device_Record& device, const Static_Route_Entry& entry) {
    if (ip_routines::Is_IP_Valid(std::string_view(entry.Next_Hop))) return connected_exit(device, entry.Next_Hop);
    const int16_t slot = interface_of(device, entry.Next_Hop);
    if (slot == 0 || device.Interfaces[slot].Line_Protocol != "up") return std::nullopt;
    return Exit{slot, device.Interfaces[slot].Interface_Name};
}

Route_Offer offer_for(const Static_Route_Entry& entry, const Exit& exit) {
    Route_Offer offer;
    offer.NET_PORTION = entry.Network;
    offer.Out_Interface = exit.name;
    offer.next_hop = entry.Next_Hop;
    offer.Slash_Mask = prefix_of(entry);
    offer.Admin_Dist = static_cast<int16_t>(text::val(entry.Distance));
    offer.Route_Type = "S";
    offer.metric = 1;
    offer.interface_number = exit.index;
    return offer;
}

// Withdraws the candidates of this route, all of them or those that leave by
// another interface than keep_interface.
void withdraw(Device_Record& device, const Static_Route_Entry& entry, const std::string* keep_interface) {
    const auto distance = static_cast<int16_t>(text::val(entry.Distance));
    const std::string slash = std::to_string(prefix_of(entry));
    for (int i = 1; i <= device.Candidate_Route_Count && i <= device.Candidate_Routes.last(); ++i) {
        Route_Entry& route = device.Candidate_Routes[i];
        if (route.Route_Type != "S" || route.Admin_Dist != distance || route.NET_PORTION != entry.Network ||
            route.Slash_Mask != slash || route.next_hop != entry.Next_Hop) {
            continue;
        }
        if (keep_interface != nullptr && route.Out_Interface == *keep_interface) continue;
        route.Admin_Dist = Route_Entry::kWithdrawnDistance;
    }
}

void offer_if_usable(Device_Record& device, const Static_Route_Entry& entry, int32_t now) {
    const std::optional<Exit> exit = usable_exit(device, entry);
    if (!exit) {
        withdraw(device, entry, nullptr);
        return;
    }
    withdraw(device, entry, &exit->name);
    update_routes(device, offer_for(entry, *exit), now);
}

// A station's or switch's gateway: the last addressed interface whose
// network holds the next hop, else none (index 0).
Exit gateway_exit(const Device_Record& device, const std::string& next_hop, const Exit& interface_form) {
    if (!ip_routines::Is_IP_Valid(std::string_view(next_hop))) return interface_form;
    Exit found;
    const int limit = Various_Functions::interface_slot_limit(device);
    for (int i = 1; i <= limit; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Ip_Address.empty()) continue;
        const double mask = ip_routines::Converted_Dotted_Decimal_To_Integer(port.Subnet_Mask);
        if (ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(port.Ip_Address), mask) ==
            ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(next_hop), mask)) {
            found = exit_by(device, i);
        }
    }
    return found;
}

// The stored route of that network, mask and next hop (an interface next
// hop however it was spelt), 0 when there is none.
int stored_route(Device_Record& device, const std::string& network, const std::string& mask,
                 const std::string& next_hop) {
    const int16_t slot = ip_routines::Is_IP_Valid(std::string_view(next_hop)) ? int16_t{0} : interface_of(device, next_hop);
    const int count = std::min<int>(device.Static_Route_Count, Device_Record::kMaxStaticRoutes);
    for (int k = 1; k <= count; ++k) {
        const Static_Route_Entry& entry = device.Static_Routes[k];
        if (entry.Network != network || entry.Mask != mask) continue;
        if (text::lcase(entry.Next_Hop) == text::lcase(next_hop)) return k;
        if (slot != 0 && !ip_routines::Is_IP_Valid(std::string_view(entry.Next_Hop)) &&
            interface_of(device, entry.Next_Hop) == slot)
            return k;
    }
    return 0;
}

}  // namespace

std::string set_ip_route(Device_Record& device, std::string& network, std::string& mask, std::string& next_hop,
                         std::string& distance, int32_t now) {
    strovan_log::Procedure procedure("set ip route()", "frmDocument");
    bool valid = true;
    if (!is_default_route(network, mask)) {
        // The default route skips only these two checks.
        if (!ip_routines::Is_IP_Valid(std::string_view(network))) valid = false;
        if (!ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) valid = false;
    }
    Exit interface_form;
    if (valid && !ip_routines::Is_IP_Valid(std::string_view(next_hop))) {
        const int16_t slot = Various_Functions::Find_Interface(device, next_hop, distance);
        if (slot == 0) {
            valid = false;
        } else {
            interface_form = {slot, device.Interfaces[slot].Interface_Name};
            next_hop += distance;
            distance.clear();
        }
    }
    if (!valid) return kInvalidInputLine;

    if (distance.empty()) {
        distance = "1";
    } else {
        const std::optional<int16_t> value = text::to_i16(distance);
        if (!value || *value < 0) return kInvalidInputLine;
        distance = std::to_string(*value);
    }
    // A device keeps one route per network, mask and next hop: the line
    // typed again changes only its distance, and a single "no ip route"
    // removes it.
    if (const int same = stored_route(device, network, mask, next_hop); same != 0) {
        Static_Route_Entry& stored = device.Static_Routes[same];
        device.Console_State.clear();
        if (text::val(stored.Distance) == text::val(distance)) return {};
        withdraw(device, stored, nullptr);
        stored.Distance = distance;
        const Static_Route_Entry entry = stored;
        if (device.Device_Type == "router") {
            offer_if_usable(device, entry, now);
            Calculate_Routing_Table(device);
        } else {
            update_routes(device, offer_for(entry, gateway_exit(device, entry.Next_Hop, interface_form)), now);
        }
        return {};
    }
    if (device.Static_Route_Count >= Device_Record::kMaxStaticRoutes) return kStaticTableFullLine;

    const Static_Route_Entry entry{network, mask, next_hop, distance};
    add_table_entry(device.Static_Routes, device.Static_Route_Count, entry);
    device.Console_State.clear();

    if (device.Device_Type == "router") {
        offer_if_usable(device, entry, now);
        Calculate_Routing_Table(device);
    } else {
        update_routes(device, offer_for(entry, gateway_exit(device, next_hop, interface_form)), now);
    }
    return {};
}

void Offer_Reachable_Static_Routes(Device_Record& device, int32_t now) {
    const int16_t count = device.Static_Route_Count;
    for (int k = 1; k <= count && k <= Device_Record::kMaxStaticRoutes; ++k) {
        const Static_Route_Entry entry = device.Static_Routes[k];
        offer_if_usable(device, entry, now);
    }
}

}  // namespace routing
