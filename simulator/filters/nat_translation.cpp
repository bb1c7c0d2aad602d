// Address translation on the outside interfaces: the source of a packet
// leaving, the destination of one coming back, and the window's table of the
// translations made (five slots; a new one on a full table takes slot 1).

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/filters/traffic_filters.h"

namespace filters {

namespace {

// What a translation is kept apart by: its addresses, its protocol and,
// for a tcp session, the inside host's port.
struct Translation_Key {
    std::string global, local, outside, protocol, local_port;
};

bool matches(const Nat_Translation& entry, const Translation_Key& key) {
    return entry.Inside_Global == key.global && entry.Inside_Local == key.local && entry.Outside_Global == key.outside &&
           entry.NAT_Protocol == key.protocol && entry.Inside_Local_Port == key.local_port;
}

// The slot of the translation in the table, a new one when there is none
// (the bool says which).
std::pair<Nat_Translation*, bool> translation_slot(Window_Tables& tables, const Translation_Key& key) {
    const int count = std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast);
    for (int k = 1; k <= count; ++k) {
        if (matches(tables.Nat_Translations[k], key)) return {&tables.Nat_Translations[k], false};
    }
    if (count >= Window_Tables::kNatTranslationLast) return {&tables.Nat_Translations[1], true};
    tables.Nat_Translation_Count = static_cast<int16_t>(count + 1);
    return {&tables.Nat_Translations[count + 1], true};
}

// The outside port of a new session: its own port unless another session
// already has that one on the same global address (overload keeps the
// sessions of many inside hosts apart by their ports).
std::string free_global_port(const Window_Tables& tables, const Nat_Translation& slot, const std::string& global,
                             const std::string& local_port) {
    const std::optional<int32_t> wanted = text::is_numeric(local_port) ? text::to_i32(text::val(local_port)) : std::nullopt;
    if (!wanted) return local_port;
    const int count = std::clamp<int>(tables.Nat_Translation_Count, 0, Window_Tables::kNatTranslationLast);
    for (int32_t port = *wanted; port < *wanted + 1000; ++port) {
        const std::string text_port = std::to_string(port);
        bool taken = false;
        for (int k = 1; k <= count && !taken; ++k) {
            const Nat_Translation& entry = tables.Nat_Translations[k];
            taken = &entry != &slot && entry.Inside_Global == global && entry.Inside_Global_Port == text_port;
        }
        if (!taken) return text_port;
    }
    return local_port;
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
    // A telnet is a tcp session even where it rides on an echo request.
    const bool session = current.Telnet_Info.Telnet_Flag == kTrue || !current.Port.empty() ||
                         text::left(current.Packet_Kind, 4) != "PING";
    // Only a session the inside host opened is told apart by its port; an
    // answer to an outside host's session keeps the port that host gave.
    const std::string local_port = current.Packet_Kind == "PING-REPLY" ? std::string() : current.Session_Port;
    const Translation_Key key{global, source, destination, session ? "tcp " : "icmp", local_port};
    auto [entry, made] = translation_slot(window.Tables, key);
    if (made) {
        *entry = Nat_Translation{};
        entry->Inside_Local = source;
        entry->Outside_Global = destination;
        entry->Outside_Local = destination;
        entry->NAT_Protocol = key.protocol;
        entry->Inside_Global = global;
        entry->Inside_Local_Port = key.local_port;
        entry->Inside_Global_Port = free_global_port(window.Tables, *entry, global, key.local_port);
        if (!key.local_port.empty()) entry->Outside_Port = current.Port.empty() ? "23" : current.Port;
    }
    current.Source_IP = global;
    current.NAT_Address = global;
    if (!local_port.empty()) current.Session_Port = entry->Inside_Global_Port;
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
    // A session's answer goes to the inside host whose port it names; an
    // echo reply (no port) to the first that pinged that outside host.
    for (int k = 1; k <= count && !own_answer; ++k) {
        const Nat_Translation& entry = tables.Nat_Translations[k];
        if (entry.Outside_Global == source && entry.Inside_Global == destination && global == destination &&
            entry.Inside_Global_Port == packet.Session_Port) {
            destination = entry.Inside_Local;
            packet.Session_Port = entry.Inside_Local_Port;
            break;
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
    auto [entry, made] = translation_slot(tables, Translation_Key{global, destination, source, "icmp", {}});
    if (made) *entry = Nat_Translation{};
    entry->Inside_Local = destination;
    entry->Outside_Global = source;
    entry->Outside_Local = source;
    entry->Inside_Global = global;
    entry->NAT_Protocol = "icmp";
    Packet_Record& current = window.State().Current_Packet();
    current.Source_IP = global;
    current.NAT_Address = global;
}

}  // namespace filters
