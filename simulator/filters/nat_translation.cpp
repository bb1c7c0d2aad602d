// Address translation on the outside interfaces: the source of a packet
// leaving, the destination of one coming back, and the window's table of the
// translations made (five slots; a new one on a full table takes slot 1).

#include <algorithm>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/filters/traffic_filters.h"

namespace filters {

namespace {

// The slot of the translation (global, local, outside) in the table, a new
// one when there is none.
Nat_Translation& translation_slot(Window_Tables& tables, const std::string& global, const std::string& local,
                                  const std::string& outside) {
    const int count = std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast);
    for (int k = 1; k <= count; ++k) {
        Nat_Translation& entry = tables.Nat_Translations[k];
        if (entry.Inside_Global == global && entry.Inside_Local == local && entry.Outside_Global == outside) {
            return entry;
        }
    }
    if (count >= Window_Tables::kNatTranslationLast) return tables.Nat_Translations[1];
    tables.Nat_Translation_Count = static_cast<int16_t>(count + 1);
    return tables.Nat_Translations[count + 1];
}

std::string interface_address(const Device_Record& device, int16_t index) {
    const Interface_Record* port = device.Interfaces.find(index);
    return port == nullptr ? std::string() : port->Ip_Address;
}

}  // namespace

bool Handle_Nat_Packet(frmDocument& window, int16_t interface_index) {
    const Nat_Record& nat = window.Record.Nat;
    Packet_Record& current = window.State().Current_Packet();
    const std::string source = current.Source_IP;
    const std::string destination = current.Destination_IP;
    std::string global;
    // A host with a static pair keeps its own global address; only the
    // others share the list's or the interface's.
    if (Nat_First_Static(nat) && source == nat.Static_Local) {
        global = nat.Static_Global;
    } else if (Nat_Second_Static(nat) && source == nat.Second_Static_Local) {
        global = nat.Second_Static_Global;
    } else {
        if (!Nat_Dynamic_Rule(nat)) return false;
        const std::string kind = nat.Source_Kind;
        if (!Access_List_Allows_Packet_To_Be_Sent(window, std::to_string(nat.Source_List))) return false;
        global = kind == "LIST" ? window.Record.Nat.Pool.Pool_Start : interface_address(window.Record, interface_index);
    }
    Nat_Translation& entry = translation_slot(window.Tables, global, source, destination);
    entry.Inside_Local = source;
    entry.Outside_Global = destination;
    entry.Outside_Local = destination;
    entry.NAT_Protocol = text::left(current.Packet_Kind, 4) == "PING" ? "icmp" : "tcp ";
    entry.Inside_Global = global;
    current.Source_IP = global;
    current.NAT_Address = global;
    return true;
}

void Reverse_Nat(frmDocument& window, Packet_Record& packet) {
    const Nat_Record& nat = window.Record.Nat;
    Window_Tables& tables = window.Tables;
    const std::string source = packet.Source_IP;
    std::string& destination = packet.Destination_IP;
    std::string global;
    if (Nat_First_Static(nat) && destination == nat.Static_Global) {
        global = nat.Static_Global;
    } else if (Nat_Second_Static(nat) && destination == nat.Second_Static_Global) {
        global = nat.Second_Static_Global;
    } else if (nat.Source_Kind == "INTERFACE") {
        global = interface_address(window.Record, nat.Overload_Interface);
    } else if (nat.Source_Kind == "LIST") {
        global = nat.Pool.Pool_Start;
    }
    // Translated to the outside interface's own address, the router's own
    // traffic (its telnet, its ping) leaves untranslated and its answer
    // comes back without the translated address: it is the router's, not
    // that of an inside host that talked to the same outside host.
    const bool own_answer = nat.Source_Kind == "INTERFACE" && packet.NAT_Address.empty() && destination == global;
    const int count = std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast);
    for (int k = 1; k <= count && !own_answer; ++k) {
        const Nat_Translation& entry = tables.Nat_Translations[k];
        if (entry.Outside_Global == source && entry.Inside_Global == destination && global == destination) {
            destination = entry.Inside_Local;
        }
    }
    // An outside host pinging a static global address reaches the inside host.
    if (packet.Packet_Kind != "PING-REQUEST" || !Nat_First_Static(nat)) return;
    if (destination == nat.Static_Global) {
        destination = nat.Static_Local;
    } else if (Nat_Second_Static(nat) && destination == nat.Second_Static_Global) {
        destination = nat.Second_Static_Local;
    } else {
        return;
    }
    Nat_Translation& entry = translation_slot(tables, global, destination, source);
    entry.Inside_Local = destination;
    entry.Outside_Global = source;
    entry.Outside_Local = source;
    entry.Inside_Global = global;
    Packet_Record& current = window.State().Current_Packet();
    current.Source_IP = global;
    current.NAT_Address = global;
}

}  // namespace filters
