// Router and station reception: what an arriving packet is for, decided in
// one fixed order of tests, with the link-level control frames (ISDN set-up,
// keepalives, CDP) consumed on the way.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/enable_secret.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/vlan_tag.h"
#include "simulator/network/cdp_table.h"
#include "simulator/network/network_part.h"
#include "simulator/network/ping_answer.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

}  // namespace

bool Takes_Frames_As_Switch(const Device_Record& device) {
    return text::left(device.Device_Type, 6) == "Switch" &&
           !(device.Device_Type == "Switch3550" && device.Switch_Settings.Ip_Routing == kTrue);
}

namespace {

int all_interfaces(const Device_Record& device) { return Various_Functions::interface_slot_limit(device); }
int topology_interfaces(const Device_Record& device) {
    return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
}

// The peer's name must hold a user's name, and its response that user's
// password without regard to case, or be exactly the kept text of this
// device's enable secret (the peer keeps the same secret). A response that
// begins with the peer's kept secret also passes when that secret is the
// user's password: the secret itself never goes on the line.
bool chap_passes(const Device_Record& device, const Packet_Record& packet) {
    const std::string name = text::lcase(packet.CHAP_Name);
    const std::string response = text::lcase(packet.CHAP_Response);
    const std::string_view peer_secret = enable_secret::Leading_Kept_Text(packet.CHAP_Response);
    for (int i = 1; i <= std::min<int>(device.User_Count, Device_Record::kMaxUsers); ++i) {
        if (name.find(text::lcase(device.User_Names[i])) == std::string::npos) continue;
        if (response.find(text::lcase(device.User_Passwords[i])) != std::string::npos ||
            packet.CHAP_Response == device.Enable_Secret ||
            (!peer_secret.empty() && enable_secret::Matches(peer_secret, device.User_Passwords[i])))
            return true;
    }
    return false;
}

// Steps 1 to 4 of the link-level control traffic; true ends reception.
bool link_level_control(frmDocument& window, int16_t r, const Packet_Record& packet) {
    Device_Record& device = window.Record;
    Interface_Record& port = device.Interfaces[r];
    // 1. ISDN set-up packet.
    if (packet.ISDN_Info.Call_Flag == kTrue) {
        port.Isdn_Call_Counter = 0;
        port.Isdn_Active = kTrue;
        if (port.Spoofing == kTrue) {
            if (Interface_Record* channel = First_B_Channel(device, r)) {
                channel->Line_Protocol = "up";
                channel->Status = "up";
            }
        }
    }
    // 2. BRI idle count.
    if (text::ucase(port.Media) == "BRI") {
        ++port.Isdn_Call_Counter;
        if (port.Isdn_Call_Counter > 3) port.Isdn_Active = kFalse;
        if (port.Isdn_Call_Counter > 100) port.Isdn_Call_Counter = 5;
    }
    // 3. Keepalive.
    if (packet.Keepalive_Flag == kTrue) {
        if (packet.L2_Encapsulation != port.Layer2_Type) return true;
        if (packet.PPP_Auth != port.Ppp_Authentication) return true;
        port.Ppp_Authenticated = kTrue;
        if (text::ucase(port.Layer2_Type) == "PPP" &&
            (text::ucase(port.Ppp_Authentication) == "CHAP" || packet.PPP_Auth == "CHAP")) {
            // The link is up only when each end passes the other's check: a
            // peer that failed ours says so in its keepalives, and then this
            // end's line stays down too, whichever end opened last.
            if (!chap_passes(device, packet)) port.Ppp_Authenticated = kFalse;
            else if (packet.PPP_Authenticated != kFalse) port.Layer2_State = 0;
            return true;
        }
        bool mapped = false;
        const auto maps_hold = [&](const Interface_Record& p) {
            for (int m = 1; m <= std::min<int>(p.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); ++m)
                if (p.Frame_Relay_Maps[m].Map_Dlci == packet.DLCI && p.Frame_Relay_Maps[m].Map_Address == packet.Source_IP)
                    return true;
            return false;
        };
        mapped = maps_hold(port);
        int16_t parent_index = r;
        if (port.Is_Subinterface == kTrue) {
            parent_index = port.Parent_Interface;
            if (const Interface_Record* parent = device.Interfaces.find(parent_index); parent && maps_hold(*parent))
                mapped = true;
        }
        Interface_Record* parent = device.Interfaces.find(parent_index);
        if (parent == nullptr) return true;
        if (!mapped && !packet.Source_IP.empty() && !packet.Keepalive_DLCI.empty() && packet.Keepalive_DLCI != "0" &&
            parent->No_Inverse_Arp == kFalse && parent->Frame_Map_Count < Interface_Record::kMaxFrameRelayMaps) {
            ++parent->Frame_Map_Count;
            Frame_Map_Record& map = parent->Frame_Relay_Maps[parent->Frame_Map_Count];
            map.Map_Dlci = packet.DLCI;
            map.Map_Encapsulation = packet.L2_Encapsulation;
            map.Map_Address = packet.Source_IP;
            map.Map_Kind = "dynamic";
            map.Broadcast = kTrue;
        }
        // The circuit the keepalive came by is alive.
        for (int j = 1; j <= Interface_Record::kMaxLmiDlcis; ++j)
            if (!packet.DLCI.empty() && parent->Lmi_Dlcis[j] == packet.DLCI) parent->Lmi_Dlci_Silence[j] = 0;
        if (text::ucase(parent->Layer2_Type) == "PPP" && packet.PPP_Authenticated == 0) return true;
        if (port.Is_Subinterface == kTrue) parent->Layer2_State = 0;
        // The parent may be the port itself; read the port afresh.
        Interface_Record& receiving = device.Interfaces[r];
        if (receiving.Clock_Rate.empty() && receiving.Is_Dce == kTrue) return true;
        receiving.Layer2_State = 0;
        return true;
    }
    // 4. CDP frame.
    if (packet.CDP_Info.CDP_Flag == kTrue) {
        Record_Cdp_Neighbor(device, packet, r, window.State().Tick_Count);
        return true;
    }
    return false;
}

}  // namespace

bool Ppp_Authentication_Failed(const Interface_Record& port) {
    return text::ucase(port.Layer2_Type) == "PPP" && port.Ppp_Authenticated == kFalse;
}

Interface_Record* First_B_Channel(Device_Record& device, int16_t bri) {
    const Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr || bri < 1 || bri + 1 > all_interfaces(device)) return nullptr;
    Interface_Record* channel = device.Interfaces.find(bri + 1);
    if (channel == nullptr || channel->Interface_Name.rfind(port->Interface_Name + ":", 0) != 0) return nullptr;
    return channel;
}

void Call_Up(Device_Record& device, int16_t bri) {
    Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr) return;
    if (port->Spoofing != kTrue) port->Call_Idle_Seconds = 0;
    port->Spoofing = kTrue;
    // The call's own B channel comes up; its shut state is its BRI's, which a
    // call never changes (a shut BRI takes no call in the first place).
    if (Interface_Record* channel = First_B_Channel(device, bri)) {
        channel->Status = "up";
        channel->Line_Protocol = "up";
    }
}

void End_Call(Device_Record& device, int16_t bri) {
    Interface_Record* port = device.Interfaces.find(bri);
    if (port == nullptr) return;
    port->Spoofing = kFalse;
    port->Call_Idle_Seconds = 0;
    for (int k = bri + 1; k <= bri + 2 && k <= all_interfaces(device); ++k) {
        Interface_Record& channel = device.Interfaces[k];
        if (text::left(channel.Interface_Name, 3) != "Bri") break;
        channel.Status = "down";
        channel.Line_Protocol = "down";
    }
}

int Call_Idle_Limit(const Interface_Record& bri) {
    const std::string typed = text::trim_blanks(bri.Idle_Timeout);
    const int seconds = text::is_numeric(typed) ? static_cast<int>(text::val(typed)) : 0;
    return seconds > 0 ? seconds : 120;
}

namespace {

// A router's address on another Ethernet or serial line that the user shut
// answers nothing: the network behind it is gone. A line that is only down
// (no cable yet, a silent far end) keeps answering, as it did, so a lab's
// unplugged LAN address still answers a ping. Dial-up, dialer and loopback
// interfaces keep answering for their calls.
bool unreachable_address(const Device_Record& device, int i, int16_t r) {
    if (device.Device_Type != "router" || i == r) return false;
    const Interface_Record& port = device.Interfaces[i];
    const std::string kind = text::ucase(text::left(port.Interface_Name, 3));
    if (kind == "BRI" || kind == "DIA" || kind == "LOO") return false;
    return port.Shutdown == kTrue;
}

bool lab22(const Strovan_State& state) { return text::right(state.Topology_File, 9) == "lab22.top"; }

// An Ethernet frame addressed to another station's MAC address: a switch
// floods a frame whose destination it has not placed, and every interface
// but the addressed one lets it pass by unread.
bool addressed_elsewhere(const Device_Record& device, int16_t r, const Packet_Record& packet) {
    const std::string& mac = packet.Destination_MAC;
    if (mac.empty() || mac == kBroadcastMac || mac == kNoResolutionMac) return false;
    const Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || port->Mac_Address.empty()) return false;
    for (int i = 1; i <= all_interfaces(device); ++i)
        if (text::equals_ignore_case(device.Interfaces[i].Mac_Address, mac)) return false;
    return true;
}

// The address a frame's sender gave is a neighbour's only when it lies in
// the receiving Ethernet interface's network: a routed packet carries a far
// host's address with the last router's MAC, and a station of another
// subnet on the same wire is no neighbour either.
bool neighbour_address(const Device_Record& device, int16_t r, const std::string& address) {
    const Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || port->Mac_Address.empty() || port->Ip_Address.empty() || port->Subnet_Mask.empty() ||
        !ip_routines::Is_IP_Valid(std::string_view(address)))
        return true;
    const double mask = ip_routines::Converted_Dotted_Decimal_To_Integer(port->Subnet_Mask);
    return ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(address), mask) ==
           ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(port->Ip_Address), mask);
}

bool resolved(const Window_Tables& tables, const std::string& address) {
    for (int k = 1; k <= std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); ++k)
        if (tables.Arp_Table[k].IP_Address == address && !tables.Arp_Table[k].MAC_Address.empty()) return true;
    return false;
}

bool own_address(const Device_Record& device, const std::string& address) {
    if (address.empty()) return false;
    for (int i = 1; i <= all_interfaces(device); ++i)
        if (device.Interfaces[i].Ip_Address == address) return true;
    return false;
}

bool known(const Window_Tables& tables, const std::string& address) {
    for (int k = 1; k <= std::min<int>(tables.Arp_Count, Window_Tables::kArpSlots); ++k)
        if (tables.Arp_Table[k].IP_Address == address) return true;
    return false;
}

// A reply is addressed to the device that asked. A request is heard by
// every device on the wire: it adds its sender only where it asks for one
// of the device's own addresses, and elsewhere refreshes a sender known
// already.
bool learns_sender(const Device_Record& device, const Window_Tables& tables, int16_t r, const Packet_Record& packet) {
    const Interface_Record* port = device.Interfaces.find(r);
    const bool resolution = packet.Packet_Kind == "ARP-REQUEST" || packet.Packet_Kind == "ARP-REPLY";
    if (port == nullptr || port->Mac_Address.empty()) return resolution || !resolved(tables, packet.Source_IP);
    if (packet.Packet_Kind == "ARP-REPLY") return true;
    if (packet.Packet_Kind != "ARP-REQUEST") return false;
    return own_address(device, packet.Destination_IP) || known(tables, packet.Source_IP);
}

// Whether the sender chose this router as the next hop: the frame names
// its MAC address (frames for another station's address never get this
// far), or it came over a line without MAC addresses (serial lines, frame
// relay), where what arrives is meant for the far end. A broadcast frame,
// or one sent without an address resolved, reached the router only
// because the wire brings every frame to every port.
bool chosen_as_next_hop(const Device_Record& device, int16_t r, const Packet_Record& packet) {
    const Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || port->Mac_Address.empty()) return true;
    const std::string& mac = packet.Destination_MAC;
    return !mac.empty() && mac != kBroadcastMac && mac != kNoResolutionMac;
}

}  // namespace

void Network_Part::packet_from_patch_panel_to_router(frmDocument& window, std::string& interface_name) {
    Device_Record& device = window.Record;
    Window_Tables& tables = window.Tables;
    // 1. and 2.
    tables.Arrival_Interface_Name = interface_name;
    if (Takes_Frames_As_Switch(device)) {
        // Until switch port reception comes, a 2950/3550's port hears its own
        // layer-2 keepalives here, so that its line stays up.
        const bool ios_switch = device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550";
        if (ios_switch && state_.Current_Packet().Keepalive_Flag == kTrue) {
            const std::string upper = text::ucase(interface_name);
            for (int i = 1; i <= topology_interfaces(device); ++i) {
                Interface_Record& port = device.Interfaces[i];
                // A port the user shut down hears nothing, so its line goes down.
                if (text::ucase(port.Interface_Name) == upper && !Shut_Down_By_Command(port) &&
                    port.Layer2_Type == state_.Current_Packet().L2_Encapsulation)
                    port.Layer2_State = 0;
            }
        }
        seams_->packet_from_patch_panel_to_switch(window, interface_name);
        return;
    }
    // 3. A private copy: every send below overwrites the global.
    auto owned = std::make_unique<Packet_Record>(state_.Current_Packet());
    Packet_Record& packet = *owned;
    if (packet.Packet_Kind == "STP-Packet") return;
    // 4. The receiving interface.
    int16_t r = 0;
    const std::string upper = text::ucase(interface_name);
    for (int i = 1; i <= topology_interfaces(device) && r == 0; ++i)
        if (text::ucase(device.Interfaces[i].Interface_Name) == upper) r = static_cast<int16_t>(i);
    if (r == 0) return;
    // 5. A shut interface hears nothing.
    if (Closed_To_Traffic(device, r)) return;
    // 6. Frame relay: the DLCI names the (sub-)interface of this port that
    // uses it, by "frame-relay interface-dlci" or else by a static map (a
    // multipoint sub-interface may name its spokes either way); a DLCI no
    // interface names is the port's own.
    if (packet.L2_Encapsulation == "FRAME-RELAY" || packet.L2_Encapsulation == "IETF") {
        const int16_t arrival = r;
        int16_t by_dlci = 0;
        int16_t by_map = 0;
        for (int i = 1; i <= all_interfaces(device); ++i) {
            const Interface_Record& port = device.Interfaces[i];
            if (i != arrival && port.Parent_Interface != arrival) continue;
            if (Names_Interface_Dlci(port, packet.DLCI)) by_dlci = static_cast<int16_t>(i);
            else if (by_map == 0 && Names_Static_Map_Dlci(port, packet.DLCI)) by_map = static_cast<int16_t>(i);
        }
        if (by_dlci != 0) r = by_dlci;
        else if (by_map != 0) r = by_map;
    }
    // 7.
    tables.Arrival_Interface_Number = 0;
    // 8. The tag names the (sub-)interface that takes the frame in, among
    // the receiving interface's own; then it is gone: what the router
    // passes on or answers is tagged for the interface it leaves by. A
    // router or station drops a frame of a VLAN nothing there is in (a
    // routing 3550 takes it on the port).
    if (r <= device.Interface_Count) {
        const int16_t taker = Interface_Taking_Tag(device, r, packet.VLAN_List);
        if (taker != 0) r = taker;
        else if (device.Device_Type == "router" || device.Device_Type == "pc") return;
    }
    packet.VLAN_List.clear();
    // The DLCI or the VLAN may have named a sub-interface the user shut:
    // it hears nothing either, keepalives included.
    if (Closed_To_Traffic(device, r)) return;
    // 10. Link-level control frames.
    if (link_level_control(window, r, packet)) return;
    // 11.
    if (packet.Packet_Kind == "VTP-Packet") return;
    // The frames of the wire that are not addressed to this device.
    if (addressed_elsewhere(device, r, packet)) return;
    // 12. Learn the sender. On a line with MAC addresses only address
    // resolution names a sender's own MAC address: any other packet may bear
    // the MAC of the last router it passed (one routed onto the wire its
    // source is on), and the device asks for the address itself when it has
    // something to send there. A line without MAC addresses takes its peer
    // from the first packet that names it.
    if (neighbour_address(device, r, packet.Source_IP) && learns_sender(device, tables, r, packet))
        Learn_Arp_Entry(window, packet.Source_IP, packet.Source_MAC, r);
    // 13. Inbound access list.
    if (!device.Interfaces[r].Access_Group[Interface_Record::kAccessGroupIn].empty() &&
        !seams_->Inbound_Access_List_Allows(window, r, packet))
        return;
    // Outside to inside translation comes after the outside interface's
    // inbound list, which judges the public addresses the packet came with
    // (as the outbound list there judges them after inside to outside
    // translation); from here on the packet is routed to the inside address.
    if (device.Interfaces[r].Nat_Side == "OUTSIDE") seams_->Reverse_Nat(window, r, packet);
    // 14.
    if (packet.Protocol == "IP") return receive_ip(window, r, packet);
    if (packet.Protocol == "IPX") return receive_ipx(window, r, packet);
}

void Network_Part::receive_ip(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    Window_Tables& tables = window.Tables;
    // Accept rule.
    bool for_me = false;
    int16_t own = 0;
    if (packet.Destination_IP == "255.255.255.255") {
        for_me = true;
    } else if (packet.Destination_IP == "224.0.0.5" && device.Routing.Ospf_Enabled == kTrue) {
        for_me = true;
    } else if (!packet.Destination_IP.empty()) {
        // An empty destination (a switch pinging without a gateway) is no
        // interface's address, not even an unaddressed one's.
        for (int i = 1; i <= all_interfaces(device) && !for_me; ++i) {
            if (device.Interfaces[i].Ip_Address == packet.Destination_IP && !unreachable_address(device, i, r)) {
                for_me = true;
                own = static_cast<int16_t>(i);
            }
        }
    }
    // A packet that crossed a dialled call: the call is up at this end and
    // at the caller's, unless the caller failed this end's CHAP check (the
    // call is torn down before any of its traffic passes). The dial marker
    // belongs to the call: a packet passed on beyond it is an ordinary
    // packet again.
    if (!packet.Dial_Kind.empty()) {
        if (Ppp_Authentication_Failed(device.Interfaces[r])) return;
        Connect_Call(window, r);
        if (!for_me) packet.Dial_Kind.clear();
    }
    const std::string receiving_address = device.Interfaces[r].Ip_Address;
    if (!for_me) {
        if (packet.Packet_Kind == "ARP-REQUEST" || packet.Packet_Kind == "ARP-REPLY") return;
        // A station is no router: what is not its own it does not pass on.
        if (device.Device_Type == "pc") return;
        if (packet.Packet_Kind == "PING-REQUEST" && !packet.Traceroute_Text.empty()) {
            if (text::instr(packet.Traceroute_Text, "escape") > 0) {
                packet.Traceroute_Text = " 1 " + receiving_address + " 0 msec 16 msec 0 msec" + kCrLf;
                packet.Hop_Number = 1;
            } else {
                ++packet.Hop_Number;
                packet.Traceroute_Text += " " + std::to_string(packet.Hop_Number) + " " + receiving_address +
                                          " 20 msec 16 msec 16 msec" + kCrLf;
            }
        }
        // A packet sent to this router is routed wherever its route leads,
        // back out of the interface it came in by too (a station whose
        // gateway is not the best exit, a frame-relay hub between two
        // spokes); its time to live bounds any loop. One the wire merely
        // brought here must not go back onto that wire: every station there
        // heard it already, and each router would send it round again.
        const bool chosen = chosen_as_next_hop(device, r, packet);
        // A ping request sent to this router that it cannot pass on is
        // answered from here: no route (the network is unreachable), or its
        // time to live ran out on the way (a trace names this hop so). A
        // request only the wire brought here is not this router's to answer.
        const bool answers = chosen && packet.Packet_Kind == "PING-REQUEST" && !receiving_address.empty();
        std::optional<Route_Entry> route;
        if (answers) {
            if (const int16_t slot = Longest_Match_Route(device, packet.Destination_IP); slot != 0)
                route = device.Routing_Table[slot];
        }
        const int16_t arriving_ttl = packet.TTL;
        if (answers && !route) answer_undelivered(window, r, packet, "NET-UNREACHABLE");
        else if (answers && arriving_ttl <= 0) answer_undelivered(window, r, packet, "TIME-EXCEEDED");
        packet.Source_MAC.clear();
        packet.Destination_MAC.clear();
        tables.Arrival_Interface_Number = chosen ? int16_t{0} : r;
        const std::string destination = packet.Destination_IP;
        ip_route_packet(window, packet);
        // A host of a network on this router's own Ethernet that did not
        // answer for its address.
        if (answers && route && arriving_ttl > 0 && route->Route_Type == "C" &&
            !resolved(tables, destination)) {
            if (const Interface_Record* out = device.Interfaces.find(route->interface_number);
                out && !out->Mac_Address.empty())
                answer_undelivered(window, r, packet, "HOST-UNREACHABLE");
        }
        return;
    }

    // For this device: dispatch.
    if (text::ucase(device.Interfaces[r].Media) == "BRI" && lab22(state_)) {
        Interface_Record& port = device.Interfaces[r];
        if (port.Dialer.Spid1.empty()) port.Dialer.Spid1 = packet.ISDN_Info.SPID2;
        if (port.Dialer.Dialer_String.empty()) port.Dialer.Dialer_String = packet.ISDN_Info.Dialed_Number;
        TimerLayer2_Timer(window);
    }
    const std::string& kind = packet.Packet_Kind;
    if (kind == "ARP-REQUEST") {
        packet.Protocol = "IP";
        packet.Packet_Kind = "ARP-REPLY";
        std::swap(packet.Source_IP, packet.Destination_IP);
        packet.Destination_MAC = packet.Source_MAC;
        packet.Source_MAC = device.Interfaces[r].Mac_Address;
        ip_route_packet(window, packet);
        return;
    }
    if (kind == "ARP-REPLY") {
        Arp_Reply_Received = kTrue;
        return;
    }
    if (packet.Dial_Kind == "DIALREQUEST") {
        // A caller that failed our CHAP check is not answered: the call is
        // torn down before any of its traffic passes.
        if (Ppp_Authentication_Failed(device.Interfaces[r])) return;
        packet.Dial_Kind = "DIALREPLY";
        if (const Interface_Record* o = device.Interfaces.find(own)) packet.ISDN_Info.Dialed_Number = o->Dialer.Dialer_String;
    } else if (packet.Dial_Kind == "DIALREPLY") {
        // The BRI it came by is up already; a dialer interface it was
        // addressed to completes its call as well. Arriving through a
        // broadcast address there is no own interface to complete.
        if (const Interface_Record* o = device.Interfaces.find(own);
            own != 0 && o != nullptr && text::ucase(text::left(o->Interface_Name, 6)) == "DIALER")
            Call_Up(device, own);
    }
    if (kind == "DHCP-REQUEST" && device.Dhcp_Pool_Count > 0) {
        state_.Current_Packet() = packet;
        seams_->Handle_DHCP_Request(window, r);
        return;
    }
    if (kind == "PING-REQUEST") return ping_answer(window, r, packet);
    if (kind == "PING-REPLY") return ping_reply(window, packet);
    if (kind == "TIME-EXCEEDED" || kind == "NET-UNREACHABLE" || kind == "HOST-UNREACHABLE")
        return note_probe_answer(packet);
    if (kind == "RIP" || kind == "IPX" || kind == "IGRP" || kind == "EIGRP" || kind == "BGP" || kind == "OSPFHELLO" ||
        kind == "LSA" || kind == "ISISHELLO" || kind == "ISIS")
        seams_->Routing_Protocol_Reception(window, r, packet);
    if (kind == "NTP") return ntp_answer(window, r, packet);
    if (kind == "NTP-REPLY" && !packet.NTP_Info.Time_Text.empty()) {
        Set_The_Time(window, packet.NTP_Info.Time_Text);
        device.Ntp.Time_Text = packet.NTP_Info.Time_Text;
        // A poll's answer may come while the console waits for something else.
        if (device.Console_State == "NTP") device.Console_State.clear();
    }
}

void Network_Part::ping_answer(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    const Interface_Record& port = device.Interfaces[r];
    packet.Protocol = "IP";
    packet.Packet_Kind = "PING-REPLY";
    std::swap(packet.Source_IP, packet.Destination_IP);
    packet.Source_MAC = port.Mac_Address;
    // Addressed by forwarding, which resolves the way back: the request's
    // destination MAC is this device's own.
    packet.Destination_MAC.clear();
    // The answer starts afresh: turned around with the request's remaining
    // TTL it could not come back across more than half the request's hops.
    packet.TTL = kPingTtl;
    Add_Trace_And_Telnet_Answer(device, port.Ip_Address, packet);
    if (packet.Port == "80" && device.Ip_Http_Server == kFalse) return;
    if (device.Device_Type == "pc" && !packet.Result_Text.empty()) tftp_service(device, packet);
    ip_route_packet(window, packet);
}

void Network_Part::answer_undelivered(frmDocument& window, int16_t r, const Packet_Record& request,
                                      const std::string& kind) {
    Device_Record& device = window.Record;
    const Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || port->Ip_Address.empty() || request.Source_IP.empty()) return;
    auto owned = std::make_unique<Packet_Record>();
    Packet_Record& answer = *owned;
    answer.Protocol = "IP";
    answer.Packet_Kind = kind;
    answer.Source_IP = port->Ip_Address;
    answer.Destination_IP = request.Source_IP;
    answer.TTL = kPingTtl;
    // The router's own request, come back to it round a loop.
    if (own_address(device, answer.Destination_IP)) return note_probe_answer(answer);
    window.Tables.Arrival_Interface_Number = 0;
    ip_route_packet(window, answer);
}

void Network_Part::note_probe_answer(const Packet_Record& answer) {
    if (!Probe_Answer.Kind.empty()) return;
    Probe_Answer.Kind = answer.Packet_Kind;
    Probe_Answer.Address = answer.Source_IP;
    if (answer.Packet_Kind != "TIME-EXCEEDED") Destination_Unreachable = kTrue;
}

void Add_Trace_And_Telnet_Answer(const Device_Record& device, const std::string& port_address, Packet_Record& packet) {
    if (!packet.Traceroute_Text.empty()) {
        if (text::instr(packet.Traceroute_Text, "escape") > 0) {
            packet.Hop_Number = 1;
            packet.Traceroute_Text = " 1 " + port_address + " 20 msec 16 msec *" + kCrLf;
        } else {
            ++packet.Hop_Number;
            packet.Traceroute_Text += " " + std::to_string(packet.Hop_Number) + " " + port_address +
                                      " 20 msec 16 msec *" + kCrLf;
        }
    }
    if (packet.Telnet_Info.Telnet_Flag == kTrue) {
        // The answer is already turned around: its destination is the
        // caller as this device sees it, translated on its way or not.
        packet.Telnet_Info.Caller_Address = packet.Destination_IP;
        // The password itself stays on the target; the originator's password
        // step reads it from there.
        packet.Telnet_Info.Vty_State = "NO";
        if (device.Vty_Login == kTrue) {
            if (!device.Vty_Password.empty()) {
                packet.Telnet_Info.Vty_State = kVtyPasswordRequired;
                // Its own name, also while its console shows another
                // device's in a session of its own.
                packet.Telnet_Info.Target_Hostname = device.Hostname;
                packet.Telnet_Info.Target_Device = device.Device_Number;
                packet.Telnet_Info.Telnet_Banner = device.Banner_Motd;
            } else {
                packet.Telnet_Info.Vty_State = "NOPASS";
            }
        }
    }
}

void Network_Part::tftp_service(Device_Record& device, Packet_Record& packet) {
    const int dollar = text::instr(packet.Result_Text, "$");
    if (dollar == 0) {
        // A request for a file by its name.
        const std::string name = packet.Result_Text;
        packet.Result_Text = "FAILED";
        for (int k = 1; k <= std::min<int>(device.Tftp_File_Count, Device_Record::kMaxTftpFiles); ++k) {
            if (device.Tftp_Files[k].File_Name == name) {
                packet.Result_Text = name + "$" + device.Tftp_Files[k].File_Text;
                break;
            }
        }
        return;
    }
    // An upload: the name, "$" and the text (the character after "$" is
    // the transfer's own and is not stored).
    if (device.Tftp_File_Count >= Device_Record::kMaxTftpFiles) {
        packet.Result_Text = "FAILED";
        return;
    }
    ++device.Tftp_File_Count;
    Tftp_File_Record& file = device.Tftp_Files[device.Tftp_File_Count];
    const int length = static_cast<int>(packet.Result_Text.size());
    file.File_Name = text::left(packet.Result_Text, dollar - 1);
    file.File_Text = text::right(packet.Result_Text, std::max(0, length - dollar - 1));
    packet.Result_Text.clear();
}

void Network_Part::ping_reply(frmDocument& window, Packet_Record& packet) {
    Device_Record& device = window.Record;
    device.Output_Text = "!!!!!";
    Ping_Reply_Received = kTrue;
    device.Output_Ready = kTrue;
    if (packet.Telnet_Info.Telnet_Flag == kTrue) {
        const std::string& vty = packet.Telnet_Info.Vty_State;
        if (vty == "NO") {
            device.Output_Text = kCrLf + "Telnet not available";
        } else if (vty == "NOPASS") {
            device.Output_Text = kCrLf + "password required, but none set";
        } else {
            // The reply carries the target's number for the password step;
            // the session itself starts only when the password is accepted.
            state_.Current_Packet() = packet;
            seams_->Finish_Telnet(window);
        }
    }
    if (packet.Result_Text.empty()) return;
    const int dollar = text::instr(packet.Result_Text, "$");
    if (dollar == 0 || packet.Result_Text == "FAILED") {
        Ping_Reply_Received = 0;
        return;
    }
    const int length = static_cast<int>(packet.Result_Text.size());
    const std::string file_text = text::right(packet.Result_Text, std::max(0, length - dollar - 1));
    const std::string target = text::left(state_.Current_Command_Context.Command_Words[3], 3);
    if (target == "sta") device.Startup_Config = file_text;
    else if (target == "run") seams_->Load_Configuration_Text(window, file_text);
}

void Network_Part::ntp_answer(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    const Ntp_Record& ntp = device.Ntp;
    // A master answers at whatever stratum it was given (it shows 1 in any
    // case); its clients show the stratum below it.
    if (ntp.Master != kTrue) return;
    if (ntp.Authenticate == kTrue &&
        (packet.NTP_Info.Authentication_Key_Number != ntp.Authentication_Key_Number ||
         packet.NTP_Info.Authentication_Key != ntp.Authentication_Key || packet.NTP_Info.Trusted_Key != ntp.Trusted_Key))
        return;
    const Interface_Record& port = device.Interfaces[r];
    packet.L2_Encapsulation = port.Layer2_Type;
    packet.Source_MAC = port.Mac_Address;
    packet.Keepalive_Flag = 0;
    packet.CDP_Info.CDP_Flag = 0;
    std::swap(packet.Source_IP, packet.Destination_IP);
    packet.Protocol = "IP";
    packet.Packet_Kind = "NTP-REPLY";
    packet.Destination_MAC.clear();
    packet.Sender_Out_Interface = port.Interface_Name;
    packet.NTP_Info.Time_Text = Running_Clock_Text(device.Clock, state_.Tick_Count);
    ip_route_packet(window, packet);
}

// The server's running time: its clock base plus the seconds since it was set.
std::string Running_Clock_Text(const Clock_Record& clock, int16_t tick_count) {
    const int since = platform::elapsed_ticks(clock.Set_Stamp, tick_count);
    const long total = long{clock.Hour} * 3600 + long{clock.Minute} * 60 + clock.Second + since;
    const long seconds_of_day = total % 86400;
    return std::to_string(seconds_of_day / 3600) + ":" + std::to_string(seconds_of_day % 3600 / 60) + ":" +
           std::to_string(seconds_of_day % 60) + ":" + clock.Day + ":" + clock.Month + ":" + clock.Year;
}

void Network_Part::receive_ipx(frmDocument& window, int16_t r, Packet_Record& packet) {
    Device_Record& device = window.Record;
    bool for_me = packet.Destination_IP == "255.255.255.255";
    const std::string wanted = text::trim_blanks(packet.Destination_IP);
    for (int i = 1; i <= topology_interfaces(device) && !for_me; ++i)
        if (text::trim_blanks(device.Interfaces[i].Ipx_Node) == wanted) for_me = true;
    if (!for_me) {
        --packet.TTL;
        seams_->ipx_route_packet(window, packet);
        return;
    }
    if (packet.Packet_Kind == "PING-REQUEST") {
        packet.Protocol = "IPX";
        packet.Packet_Kind = "PING-REPLY";
        std::swap(packet.Source_IP, packet.Destination_IP);
        packet.Source_MAC = device.Interfaces[r].Mac_Address;
        seams_->ipx_route_packet(window, packet);
    } else if (packet.Packet_Kind == "PING-REPLY") {
        device.Output_Text = "!!!!!";
        Ping_Reply_Received = kTrue;
        device.Output_Ready = kTrue;
    }
}

}  // namespace network
