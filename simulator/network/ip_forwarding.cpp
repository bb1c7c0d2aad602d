// IP forwarding: chooses a route from the window's own routing table,
// resolves the next hop's MAC address and puts the packet on the wire.

#include <algorithm>
#include <cstdint>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/network/network_part.h"
#include "simulator/network/port_view.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

uint32_t address_number(std::string_view address) {
    const double n = ip_routines::Converted_Dotted_Decimal_To_Integer(address);
    return n <= 0 ? 0U : static_cast<uint32_t>(static_cast<uint64_t>(n) & 0xFFFFFFFFULL);
}

uint32_t prefix_mask(int prefix) {
    if (prefix <= 0) return 0;
    if (prefix >= 32) return 0xFFFFFFFFU;
    return static_cast<uint32_t>(0xFFFFFFFFULL << (32 - prefix));
}

// The latest entry learned for the address: a neighbour heard again with
// another MAC address (another station given the address) is reached at the
// MAC it has now, not at the one it was first heard with.
const Arp_Entry* arp_entry_for(const Window_Tables& tables, const std::string& address) {
    for (int k = std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); k >= 1; --k)
        if (tables.Arp_Table[k].IP_Address == address) return &tables.Arp_Table[k];
    return nullptr;
}

bool begins_with(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

int16_t Longest_Match_Route(const Device_Record& device, const std::string& address) {
    const uint32_t destination = address_number(address);
    int16_t best = 0;
    int best_length = -1;
    const int routes = std::clamp<int>(device.Routing_Table_Count, 0, device.Routing_Table.last());
    for (int slot = 1; slot <= routes; ++slot) {
        const Route_Entry& route = device.Routing_Table[slot];
        const int length = static_cast<int>(text::val(route.Slash_Mask));
        if (length <= best_length) continue;
        if ((destination & prefix_mask(length)) == address_number(route.NET_PORTION)) {
            best = static_cast<int16_t>(slot);
            best_length = length;
        }
    }
    return best;
}

int16_t Find_Interface_For_Address(const Device_Record& device, const std::string& address) {
    const uint32_t wanted = address_number(address);
    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Ip_Address.empty() || port.Subnet_Mask.empty()) continue;
        const uint32_t mask = address_number(port.Subnet_Mask);
        if ((wanted & mask) == (address_number(port.Ip_Address) & mask)) return static_cast<int16_t>(i);
    }
    return 0;
}

// Dial on demand: false drops the packet. Otherwise the packet carries the
// dial marker and the number to call. The dialer maps are looked up for the
// neighbour the packet is handed to (peer), as an Ethernet resolves the
// next hop and not the far destination; a route that names only the
// interface (no peer) reaches the one router the BRI's single map names,
// and a broadcast (a routing update) goes by the maps marked "broadcast".
// An open call carries every packet for a peer it reaches; the dialer list
// decides only what dials and what keeps the call from idling.
bool Network_Part::dial_on_demand(frmDocument& window, Packet_Record& packet, int16_t out_index, int16_t dialer_index,
                                  const std::string& peer, bool broadcast) {
    Device_Record& device = window.Record;
    bool dial = false;
    const Interface_Record* bri_port = device.Interfaces.find(out_index);
    if (bri_port == nullptr) return false;
    const Interface_Record& bri = *bri_port;
    // PPP authentication fails on every call over this line (or over the
    // dialer interface it serves): it never comes up.
    if (Ppp_Authentication_Failed(bri)) return false;
    if (const Interface_Record* dialer = device.Interfaces.find(dialer_index);
        dialer_index != 0 && dialer && Ppp_Authentication_Failed(*dialer))
        return false;
    std::string number;
    const auto choose_number = [&]() -> bool {
        if (!bri.Dialer.Dialer_String.empty()) {
            number = bri.Dialer.Dialer_String;
            return true;
        }
        if (bri.Dialer_Map_Count > 0) {
            const int maps = std::min<int>(bri.Dialer_Map_Count, Interface_Record::kMaxDialerMaps);
            bool matched = false;
            for (int m = 1; m <= maps; ++m) {
                if (broadcast ? bri.Dialer_Maps[m].Broadcast == kTrue : bri.Dialer_Maps[m].Map_Address == peer) {
                    number = bri.Dialer_Maps[m].Dial_String;
                    matched = true;
                }
            }
            if (!matched && !broadcast && peer.empty() && maps == 1) {
                number = bri.Dialer_Maps[1].Dial_String;
                matched = true;
            }
            return matched;
        }
        if (const Interface_Record* dialer = device.Interfaces.find(dialer_index); dialer_index != 0 && dialer) {
            number = dialer->Dialer.Dialer_String;
            return true;
        }
        return false;
    };
    const auto dialer_debug = [&] {
        const Packet_Record& current = state_.Current_Packet();
        if (device.Debug_Dialer_Events == kTrue)
            window.output_text(kCrLf + "Dialing cause: " + bri.Interface_Name + ": ip (s=" + current.Source_IP +
                               ", d=" + current.Destination_IP + ")");
        if (device.Debug_Dialer_Packets == kTrue)
            window.output_text(kCrLf + bri.Interface_Name + ": ip (s=" + current.Source_IP + ", d=" +
                               current.Destination_IP + ") 444 bytes, interesting (ip PERMIT)");
    };
    // Whether the packet keeps the call from idling: what the dialer list
    // names (it would dial for it).
    bool interesting = true;
    if (bri.Spoofing == kTrue) {
        state_.Current_Packet() = packet;
        interesting = seams_->Is_Packet_Interesting(window, out_index, "IP");
        if (interesting) dialer_debug();
        // A call up carries only what reaches a peer it was made to.
        if (!choose_number()) return false;
        dial = true;
    } else if (text::instr(state_.Topology_File, "lab22.top") > 0 && device.Device_Number == 2) {
        dial = true;
        number = bri.Dialer.Dialer_String;
    } else {
        if (bri.Isdn_Active != kTrue) return false;
        state_.Current_Packet() = packet;
        if (!seams_->Is_Packet_Interesting(window, out_index, "IP")) return false;
        if (device.Debug_Isdn_Q931 == kTrue)
            window.output_text(kCrLf + "TX -> SETUP pd = 8 callref = 0x04" + kCrLf + "Bearer Capability i = 0x8890" +
                               kCrLf + "Channel ID i = 0x83" + kCrLf + "Called Party Number i = 0x80, '" +
                               bri.Dialer.Dialer_String + "'" + kCrLf);
        dialer_debug();
        dial = choose_number();
    }
    if (!dial) return false;
    // Interesting traffic keeps the call from idling down.
    if (interesting) {
        for (const int16_t i : {out_index, dialer_index})
            if (Interface_Record* port = device.Interfaces.find(i); i != 0 && port) port->Call_Idle_Seconds = 0;
    }
    if (device.Pri_Group == kTrue) packet.PRI_Flag = kTrue;
    if (packet.Dial_Kind != "DIALREPLY") packet.Dial_Kind = "DIALREQUEST";
    packet.ISDN_Info.Dialed_Number = number;
    return true;
}

int16_t Network_Part::Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, std::string& list_number) {
    return to_flag(seams_->Access_List_Allows_Packet_To_Be_Sent(window, list_number));
}

int16_t Network_Part::Is_Packet_Interesting(frmDocument& window, int16_t interface_number, std::string protocol) {
    return to_flag(seams_->Is_Packet_Interesting(window, interface_number, protocol));
}

// The slots keep their old translations until new ones overwrite them.
void Network_Part::Clear_IP_NAT_Translations(frmDocument& window) { window.Tables.Nat_Translation_Count = 0; }

bool Network_Part::outbound_allowed(frmDocument& window, const Port_View& port) {
    if (!port.Has_Outbound_List || seams_->Access_List_Allows_Packet_To_Be_Sent(window, port.Outbound_List)) return true;
    Destination_Unreachable = kTrue;
    return false;
}

void Network_Part::ip_route_packet(frmDocument& window, Packet_Record& packet) {
    Device_Record& device = window.Record;
    Window_Tables& tables = window.Tables;
    Device_Record& working = state_.Current_Device_Record();
    std::string device_name = "Router" + std::to_string(device.Device_Number);

    // 1. Longest matching prefix; the lowest slot among equals.
    if (device.Routing_Table_Count > 0) working.Output_Ready = kTrue;
    const int16_t best = Longest_Match_Route(device, packet.Destination_IP);
    // 2. No route, or a packet that only the wire brought here going back
    // onto that wire (static routes excepted).
    if (best == 0) {
        tables.Arrival_Interface_Number = 0;
        return;
    }
    // Copied: the exchanges below may rebuild the routing table.
    const Route_Entry route = device.Routing_Table[best];
    if (route.Route_Type != "S" && route.interface_number == tables.Arrival_Interface_Number) {
        tables.Arrival_Interface_Number = 0;
        return;
    }
    const auto ttl_drop = [&] {
        working.Output_Text.clear();
        working.Output_Ready = kTrue;
    };

    // 3. Frame relay.
    if (const Interface_Record* fr = device.Interfaces.find(route.interface_number); fr && fr->Encapsulation == "FRAME-RELAY") {
        if (packet.TTL == 0) return ttl_drop();
        if (fr->Line_Protocol != "up") return;
        std::string target = seams_->Is_Ip_in_Frame_Map(window, route.interface_number, packet.Destination_IP)
                                 ? packet.Destination_IP
                                 : route.next_hop;
        target += ":" + std::to_string(best);
        state_.Current_Packet() = packet;
        seams_->Send_Frame_Relay_Packet(window, target);
        return;
    }
    // 4. TTL.
    if (packet.TTL == 0) return ttl_drop();

    // 5. A dialer interface leaves by its pool's BRI.
    int16_t out_index = route.interface_number;
    int16_t dialer_index = 0;
    if (const Interface_Record* out = device.Interfaces.find(out_index);
        out && text::ucase(text::left(out->Interface_Name, 6)) == "DIALER") {
        dialer_index = out_index;
        const std::string pool = text::trim_blanks(out->Dialer.Dialer_Pool);
        out_index = 0;
        for (int i = 1; i <= std::min<int>(device.Interface_Count, device.Interfaces.last()); ++i) {
            if (device.Interfaces[i].Dialer.Dialer_Pool == pool) {
                out_index = static_cast<int16_t>(i);
                break;
            }
        }
        if (out_index == 0) return;
    }
    const Interface_Record* out_port = device.Interfaces.find(out_index);
    if (out_port == nullptr) return;

    // 6. Dial on demand over a BRI.
    bool dial = false;
    if (text::ucase(text::left(out_port->Interface_Name, 3)) == "BRI") {
        // The neighbour the packet is handed to: the route's next hop, the
        // destination itself on the BRI's own subnet, nobody named when the
        // route names only the interface.
        std::string peer = packet.Destination_IP;
        if (route.Route_Type != "C")
            peer = ip_routines::Is_IP_Valid(std::string_view{route.next_hop}) ? route.next_hop : std::string();
        if (!dial_on_demand(window, packet, out_index, dialer_index, peer)) return;
        dial = true;
    }

    // 7. A known neighbour, when the destination itself is the next hop: a
    // route through a next-hop address sends to that address (a station to
    // its gateway) even when the far host's address is known.
    const bool through_next_hop = route.Route_Type != "C" && ip_routines::Is_IP_Valid(std::string_view{route.next_hop}) &&
                                  route.next_hop != packet.Destination_IP;
    if (const Arp_Entry* entry = arp_entry_for(tables, packet.Destination_IP);
        entry && !entry->MAC_Address.empty() && (dial || !through_next_hop))
        packet.Destination_MAC = entry->MAC_Address;
    // (The latest entry with the address decides; one without a MAC leaves
    // the packet as it is.)

    // 8. A static route to an interface resolved through the cache.
    bool entry_path = false;
    std::optional<Arp_Entry> remembered;
    if (route.Route_Type == "S" && !route.Out_Interface.empty() && !begins_with(route.Out_Interface, "S")) {
        if (const Arp_Entry* entry = arp_entry_for(tables, route.out_interface_IP)) {
            packet.Destination_MAC = entry->MAC_Address.empty() ? std::string(kNoResolutionMac) : entry->MAC_Address;
            entry_path = true;
            remembered = *entry;
        }
    }
    // 9. Links that need no resolution.
    if (!entry_path) {
        if (begins_with(route.Out_Interface, "S") || route.Out_Interface.empty() ||
            (device.Device_Type == "pc" && route.Route_Type == "C" && packet.Source_MAC.empty()))
            packet.Destination_MAC = kNoResolutionMac;
    }
    // 10. and 11. Resolve the next hop.
    if (!dial && packet.Destination_MAC.empty()) {
        std::string wanted = route.Route_Type == "C" ? packet.Destination_IP : route.next_hop;
        if (route.Route_Type == "S") entry_path = true;
        bool named_interface = false;
        if (!ip_routines::Is_IP_Valid(std::string_view{wanted})) {
            const std::string lower = text::lcase(wanted);
            for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
                const Interface_Record& port = device.Interfaces[i];
                if (text::lcase(port.Interface_Name) != lower) continue;
                named_interface = true;
                wanted = port.Ip_Address;
                out_index = static_cast<int16_t>(i);
                entry_path = false;
                if (packet.Source_IP.empty()) packet.Source_IP = port.Ip_Address;
            }
        }
        const auto look_up = [&] {
            if (const Arp_Entry* entry = arp_entry_for(tables, wanted)) {
                packet.Destination_MAC = entry->MAC_Address;
                remembered = *entry;
                return true;
            }
            return false;
        };
        if (!look_up() && !named_interface) {
            state_.Current_Packet() = packet;
            Arp_Reply_Received = 0;
            std::string request = "AA" + wanted;
            int16_t matched = entry_path ? int16_t{99} : best;
            int16_t good = best;
            Do_Broadcast_ARP(window, request, matched, good);
            Arp_Reply_Received = 0;
            look_up();
        }
    }

    // 12. and 13. The entry path: the interface that learned the neighbour.
    if (entry_path) {
        if (!remembered) return;
        const auto j = static_cast<int16_t>(text::val(remembered->Interface_Number));
        const Interface_Record* j_port = device.Interfaces.find(j);
        if (j_port == nullptr) return;
        const Port_View port(*j_port);
        packet.Sender_Out_Interface = remembered->Interface_Number;
        if (packet.Source_IP.empty()) packet.Source_IP = port.Ip_Address;
        packet.L2_Encapsulation = port.Layer2_Type;
        packet.Source_MAC = port.Mac_Address;
        packet.Keepalive_Flag = 0;
        --packet.TTL;
        if (packet.Source_MAC.empty()) packet.Source_MAC = kNoResolutionMac;
        // A ping does not leave by a line that is down, whichever path it takes.
        if (begins_with(packet.Packet_Kind, "PING") && port.Line_Protocol != "up" && packet.PRI_Flag == 0) return;
        state_.Current_Packet() = packet;
        if (port.Nat_Side == "OUTSIDE") seams_->Handle_Nat_Packet(window, j);
        if (!outbound_allowed(window, port)) return;
        std::string interface_name = port.Name;
        packet_into_panel(device_name, interface_name);
        return;
    }

    // 14. The route path.
    const Interface_Record* i_port = device.Interfaces.find(out_index);
    if (i_port == nullptr) return;
    const Port_View port(*i_port);
    packet.Sender_Out_Interface = route.Out_Interface;
    if (begins_with(packet.Packet_Kind, "PING") && port.Line_Protocol != "up" && packet.PRI_Flag == 0) return;
    if (packet.Source_IP.empty()) {
        if (route.Route_Type == "S") {
            // A route to an interface (over a call: nothing resolved it
            // above) leaves from that interface's address.
            const int16_t from = ip_routines::Is_IP_Valid(std::string_view{route.next_hop})
                                     ? Find_Interface_For_Address(device, route.next_hop)
                                     : route.interface_number;
            const Interface_Record* source = device.Interfaces.find(from);
            if (source == nullptr || from == 0) return;
            packet.Source_IP = source->Ip_Address;
        } else if (ip_routines::Is_IP_Valid(std::string_view{route.out_interface_IP})) {
            packet.Source_IP = route.out_interface_IP;
        } else {
            std::string type_word = route.out_interface_IP;
            std::string number;
            const Interface_Record* source = device.Interfaces.find(Various_Functions::Parse_Interface_Name(device, type_word, number));
            if (source == nullptr) {
                working.Output_Text = kCrLf + "% Invalid input detected at '^' marker." + kCrLf;
                working.Output_Ready = kTrue;
                return;
            }
            packet.Source_IP = source->Ip_Address;
        }
    }
    packet.L2_Encapsulation = port.Layer2_Type;
    if (port.Layer2_Type == "FRAME-RELAY") {
        packet.LMI_Type = port.Lmi_Type;
        packet.Keepalive_DLCI = port.First_Dlci;
    }
    packet.Source_MAC = port.Mac_Address;
    packet.Keepalive_Flag = 0;
    --packet.TTL;
    if (port.Nat_Side == "OUTSIDE") {
        state_.Current_Packet() = packet;
        // The translated source goes on the wire, or the far side would
        // answer the inside address.
        if (seams_->Handle_Nat_Packet(window, out_index)) {
            packet.NAT_Address = state_.Current_Packet().NAT_Address;
            packet.Source_IP = state_.Current_Packet().Source_IP;
            packet.Session_Port = state_.Current_Packet().Session_Port;
        }
    }
    state_.Current_Packet() = packet;
    if (!outbound_allowed(window, port)) return;
    std::string interface_name = port.Name;
    packet_into_panel(device_name, interface_name);
}

}  // namespace network
