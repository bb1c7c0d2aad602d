// Address resolution: each device window's ARP cache, the request that
// fills it, "show arp" and "clear arp".

#include <algorithm>
#include <cmath>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/network/network_part.h"
#include "simulator/network/port_view.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

int topology_interfaces(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// The own-address column: the address, 17 blanks, cut to 24 characters.
std::string own_address_column(const std::string& address) { return text::left(address + std::string(17, ' '), 24); }

}  // namespace

void Learn_Arp_Entry(frmDocument& window, const std::string& address, const std::string& mac, int16_t k) {
    Window_Tables& tables = window.Tables;
    for (int i = 1; i <= tables.Arp_Count; ++i) {
        const Arp_Entry& entry = tables.Arp_Table[i];
        if (entry.IP_Address == address && entry.MAC_Address == mac) return;
    }
    // A full table keeps what it has.
    if (tables.Arp_Count >= Window_Tables::kArpSlots) return;
    ++tables.Arp_Count;
    Arp_Entry& entry = tables.Arp_Table[tables.Arp_Count];
    entry.Interface_Number = std::to_string(k);
    const Interface_Record* port = window.Record.Interfaces.find(k);
    entry.Interface_Name = port ? port->Interface_Name : std::string{};
    entry.IP_Address = address;
    entry.MAC_Address = mac;
    // Minutes since the slot's own stamp: 0 for a fresh or cleared slot.
    const double minutes = (static_cast<double>(window.State().Tick_Count) - entry.Age) / 60.0;
    entry.Age = static_cast<int16_t>(text::round_half_even(minutes));
}

void Network_Part::Do_Broadcast_ARP(frmDocument& window, std::string& temp_string, int16_t& matched_route,
                                    int16_t& good_matched_route) {
    if (text::left(temp_string, 2) != "AA") return;
    bool all_interfaces = false;
    if (matched_route == 99) {
        matched_route = good_matched_route;
        all_interfaces = true;
    }
    Device_Record& device = window.Record;
    std::string device_name = "Router" + std::to_string(device.Device_Number);
    const auto request = [&](const Port_View& port) {
        Packet_Record& current = state_.Current_Packet();
        current.Destination_IP = temp_string.substr(2);
        current.Destination_MAC = kBroadcastMac;
        current.Packet_Kind = "ARP-REQUEST";
        current.Sender_Out_Interface = port.Name;
        current.L2_Encapsulation = port.Layer2_Type;
        current.Source_MAC = port.Mac_Address;
        current.Keepalive_Flag = 0;
        current.Protocol = "IP";
        current.TTL = 1;
    };

    if (all_interfaces) {
        // An address in the network of one of the device's interfaces is
        // asked for there alone, as a real router asks for a next hop: a
        // sub-interface's request goes out of its parent's port in its own
        // VLAN, and no other wire hears it. The wire the last packet came
        // by is asked too when the address lies on it: a next hop beside the
        // sender of a packet being routed back that way.
        const int16_t holder = Find_Interface_For_Address(device, temp_string.substr(2));
        if (const Interface_Record* held = device.Interfaces.find(holder); holder != 0 && held != nullptr) {
            const Port_View port(*held);
            request(port);
            state_.Current_Packet().Source_IP = port.Ip_Address;
            std::string interface_name = port.Name;
            packet_into_panel(device_name, interface_name);
            return;
        }
        for (int i = 1; i <= topology_interfaces(device); ++i) {
            // Copied: the exchange below may change the record's interfaces.
            const Port_View port(device.Interfaces[i]);
            if (port.Ip_Address.empty()) continue;
            if (port.Name == window.Tables.Arrival_Interface_Name && i != holder) continue;
            request(port);
            state_.Current_Packet().Source_IP = port.Ip_Address;
            std::string interface_name = port.Name;
            packet_into_panel(device_name, interface_name);
        }
        return;
    }

    const Route_Entry* route = device.Routing_Table.find(matched_route);
    if (route == nullptr) return;
    const Interface_Record* out = device.Interfaces.find(route->interface_number);
    if (out == nullptr) return;
    const Port_View port(*out);
    const std::string source = route->out_interface_IP;
    request(port);
    Packet_Record& current = state_.Current_Packet();
    current.Sender_Out_Interface = route->Out_Interface;
    current.Source_IP = source;
    std::string interface_name = port.Name;
    packet_into_panel(device_name, interface_name);
}

std::string Network_Part::Show_Arp_Text(frmDocument& window) {
    const Device_Record& device = window.Record;
    std::string out = kCrLf + "Protocol  Address          Age (min)  Hardware Addr   Type   Interface" + kCrLf;
    for (int i = 1; i <= topology_interfaces(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Media != "ETHERNET" || port.Ip_Address.empty()) continue;
        out += "Internet  " + own_address_column(port.Ip_Address) + "-   " + port.Mac_Address + "  ARPA   " +
               port.Interface_Name + kCrLf;
    }
    // Own addresses are read from the working copy, which holds this device
    // while its console runs the follow-up.
    const Device_Record& working = state_.Current_Device_Record();
    const auto own_address = [&](const std::string& address) {
        for (int i = 1; i <= topology_interfaces(working); ++i)
            if (working.Interfaces[i].Ip_Address == address) return true;
        return false;
    };
    const Window_Tables& tables = window.Tables;
    for (int k = 1; k <= std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); ++k) {
        const Arp_Entry& entry = tables.Arp_Table[k];
        if (entry.MAC_Address.empty() || own_address(entry.IP_Address)) continue;
        std::string address = entry.IP_Address;
        if (address.size() < 24) address.append(24 - address.size(), ' ');
        out += "Internet  " + address + std::to_string(entry.Age) + "   " + entry.MAC_Address + "  ARPA   " +
               entry.Interface_Name + kCrLf;
    }
    return out;
}

void Network_Part::Build_Show_Arp(frmDocument& window) {
    window.output_text(Show_Arp_Text(window));
    window.Record.Console_State.clear();
}

void Network_Part::Clear_Arp_Table(frmDocument& window) {
    Window_Tables& tables = window.Tables;
    if (text::left(text::ucase(state_.Current_Device_Record().Device_Type), 6) == "SWITCH") {
        for (int k = 1; k <= std::min<int>(tables.Switch_MAC_Count, Window_Tables::kSwitchMacLast); ++k) {
            Switch_MAC_Entry& entry = tables.Switch_MAC_Table[k];
            entry.Vlan.clear();
            entry.MAC_Address.clear();
            entry.Entry_Type.clear();
            entry.Port_Index = 0;
        }
        tables.Switch_MAC_Count = 0;
    }
    for (int k = 1; k <= std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); ++k) {
        Arp_Entry& entry = tables.Arp_Table[k];
        entry.Age = 0;
        entry.Interface_Number.clear();
        entry.IP_Address.clear();
        entry.MAC_Address.clear();
    }
    tables.Arp_Count = 0;
    window.Record.Console_State.clear();
}

std::string Network_Part::Return_Arp_Entry(frmDocument& window, int16_t interface_index) {
    std::string found;
    const Window_Tables& tables = window.Tables;
    for (int k = 1; k <= std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); ++k) {
        const Arp_Entry& entry = tables.Arp_Table[k];
        if (text::val(entry.Interface_Number) == interface_index) found = entry.IP_Address;
    }
    return found;
}

}  // namespace network
