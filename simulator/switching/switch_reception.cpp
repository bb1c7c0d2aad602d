// A frame arriving at a switch port: its VLAN, learning, the frames for the
// switch itself, VTP, and forwarding out of one port or flooding.

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/line_rules.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/devices/vlan_tag.h"
#include "simulator/network/cdp_table.h"
#include "simulator/network/network_part.h"
#include "simulator/network/ping_answer.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

const std::string kCrLf = "\r\n";

// The copy's tag for the port it leaves by: a trunk tags the frame's VLAN
// (the native VLAN crosses untagged); an access port sends it untagged.
void tag(Packet_Record& packet, const Interface_Record& out, const std::string& frame_vlan) {
    packet.VLAN_List = Tag_Out_Of_Switch_Port(out, frame_vlan);
}

// The sender learning of the ARP table: an entry with the sender's address,
// or else its MAC, is enough; a full table keeps what it has.
void learn_sender(frmDocument& window, const Packet_Record& packet, int16_t r) {
    if (packet.Source_IP.empty() && packet.Source_MAC.empty()) return;
    Window_Tables& tables = window.Tables;
    const int count = std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots);
    for (int i = 1; i <= count; ++i)
        if (tables.Arp_Table[i].IP_Address == packet.Source_IP) return;
    for (int i = 1; i <= count; ++i)
        if (tables.Arp_Table[i].MAC_Address == packet.Source_MAC) return;
    if (count >= Window_Tables::kArpSlots) return;
    tables.Arp_Count = static_cast<int16_t>(count + 1);
    Arp_Entry& entry = tables.Arp_Table[tables.Arp_Count];
    const double minutes = (static_cast<double>(window.State().Tick_Count) - entry.Age) / 60.0;
    entry.Age = static_cast<int16_t>(text::round_half_even(minutes));
    entry.Interface_Number = std::to_string(r);
    entry.Interface_Name = window.Record.Interfaces[r].Interface_Name;
    entry.IP_Address = packet.Source_IP;
    entry.MAC_Address = packet.Source_MAC;
}

// An address is learnt in the frame's VLAN behind the port it came in by;
// heard in that VLAN behind another port, its learnt entry moves there.
void learn_mac(Window_Tables& tables, const Packet_Record& packet, int16_t r, const std::string& frame_vlan) {
    if (packet.Source_MAC.empty()) return;
    const int count = std::clamp<int>(tables.Switch_MAC_Count, 0, Switch_Part::kMacTableLast);
    for (int i = 1; i <= count; ++i) {
        Switch_MAC_Entry& entry = tables.Switch_MAC_Table[i];
        if (entry.MAC_Address != packet.Source_MAC || entry.Vlan != frame_vlan) continue;
        if (entry.Port_Index == r) return;
        if (!entry.Entry_Type.empty()) continue;
        entry.Port_Index = r;
        return;
    }
    if (count >= Switch_Part::kMacTableLast) return;
    tables.Switch_MAC_Count = static_cast<int16_t>(count + 1);
    Switch_MAC_Entry& entry = tables.Switch_MAC_Table[tables.Switch_MAC_Count];
    entry = Switch_MAC_Entry{};
    entry.Port_Index = r;
    entry.MAC_Address = packet.Source_MAC;
    entry.Vlan = frame_vlan;
}

// A frame of a VLAN the switch does not hold goes nowhere
// (Switch_Holds_Vlan); one whose VLAN is no number is left to the ports.
bool vlan_exists(const Device_Record& device, const std::string& vlan) {
    if (vlan.empty() || !text::is_numeric(vlan)) return true;
    return Switch_Holds_Vlan(device, vlan);
}

bool is_client(const Switch_Settings& s) { return s.Vtp_Mode == "Client" || s.Vtp_Mode == "client"; }
bool is_transparent(const Switch_Settings& s) { return s.Vtp_Mode == "Transparent" || s.Vtp_Mode == "transparent"; }

}  // namespace

bool Switch_Part::hand_over(network::Network_Part& panel, frmDocument& window, const std::string& port_name) {
    if (panel.Outermost_Deliveries() != serial_) {
        serial_ = panel.Outermost_Deliveries();
        hand_overs_ = 0;
        bound_logged_ = false;
    }
    if (++hand_overs_ > kMaxHandOvers) {
        ++dropped_;
        if (!bound_logged_) {
            bound_logged_ = true;
            strovan_log::log_failure("packet_from_patch_panel_to_switch", "frmDocument", 28, "Out of stack space");
        }
        return false;
    }
    std::string device_name = "Router" + std::to_string(window.Record.Device_Number);
    std::string interface_name = port_name;
    panel.packet_into_panel(device_name, interface_name);
    return true;
}

void Switch_Part::packet_from_patch_panel_to_switch(frmDocument& window, const std::string& interface_name) {
    network::Network_Part* panel_ptr = panel_of(window);
    if (panel_ptr == nullptr) return;
    // A link that came up passes nothing before spanning tree has taken it in.
    Place_STP_Links(window);
    network::Network_Part& panel = *panel_ptr;
    Strovan_State& state = window.State();
    Device_Record& device = window.Record;
    Window_Tables& tables = window.Tables;
    // The frames a switch consumes itself (BPDUs, keepalives, CDP) are read
    // in place: nothing is sent before they end. Everything else works on a
    // private copy, because every send overwrites the global packet.
    const Packet_Record& incoming = state.Current_Packet();

    // 1. The receiving port and the frame's VLAN.
    const int ports = port_count(device);
    int16_t r = 0;
    for (int i = 1; i <= ports && r == 0; ++i)
        if (text::equals_ignore_case(device.Interfaces[i].Interface_Name, interface_name)) r = static_cast<int16_t>(i);
    if (r == 0) return;
    std::string frame_vlan;
    // A VTP advertisement heard on a port the tree blocks: taken in, never
    // passed on (the loop the block breaks would carry it round for ever).
    bool vtp_blocked = false;
    {
        const Interface_Record& port = device.Interfaces[r];
        // The frame's VLAN, decided here once from its tag and the port; an
        // access port drops a frame tagged with another VLAN.
        const std::optional<std::string> entered = Frame_Vlan_At_Switch_Port(port, incoming.VLAN_List);
        if (!entered) return;
        frame_vlan = *entered;
        // 2. A port spanning tree blocked still hears CDP and BPDUs (so that
        // it learns when it no longer closes a loop) and VTP, which belongs
        // to the trunk, not to a VLAN's tree: a client learns its domain's
        // VLANs while its new trunk still listens and learns. A port shut
        // down by a command hears nothing.
        const bool heard_when_blocked = incoming.CDP_Info.CDP_Flag == kTrue || incoming.Packet_Kind == "STP-Packet" ||
                                        incoming.Packet_Kind == "VTP-Packet";
        if (Shut_Down_By_Command(port)) return;
        if (!Stp_Port_Is_Trunk(port) && port.Stp_Blocked == kTrue && !heard_when_blocked) return;
        // A trunk that one VLAN's tree blocks takes in no frame of that VLAN;
        // its other VLANs' frames and its keepalives go on.
        if (!heard_when_blocked && incoming.Keepalive_Flag != kTrue && !Stp_Forwards(device, port, frame_vlan)) return;
        vtp_blocked = incoming.Packet_Kind == "VTP-Packet" && !Stp_Forwards(device, port, frame_vlan);
    }
    panel.Frame_Entered(device, device.Interfaces[r].Interface_Name, frame_vlan, incoming);
    // 3. Learning.
    learn_mac(tables, incoming, r, frame_vlan);
    // 4. and 5. Frames for the switch itself.
    if (incoming.Packet_Kind == "STP-Packet") {
        Process_STP_Packet(window, r, frame_vlan);
        return;
    }
    if (incoming.Keepalive_Flag == kTrue) {
        Interface_Record& port = device.Interfaces[r];
        if (port.Layer2_Type == incoming.L2_Encapsulation) port.Layer2_State = 0;
        return;
    }
    if (incoming.CDP_Info.CDP_Flag == kTrue) {
        network::Record_Cdp_Neighbor(device, incoming, r, window.State().Tick_Count);
        return;
    }
    // Frames stay in their VLAN: one of a VLAN the switch does not hold
    // goes nowhere (the management address's VLAN is 1 or one it holds).
    if (incoming.Packet_Kind != "VTP-Packet" && !vlan_exists(device, frame_vlan)) return;
    auto owned = std::make_unique<Packet_Record>(incoming);
    Packet_Record& packet = *owned;
    const auto write_back = [&] { state.Current_Packet() = packet; };
    // 6.
    learn_sender(window, packet, r);
    // 7. The management address.
    const Switch_Settings& settings = device.Switch_Settings;
    if (packet.Protocol == "IP" && !settings.Management_Address.empty() &&
        packet.Destination_IP == settings.Management_Address) {
        // A shut management interface answers nothing; a broadcast asking
        // for its address goes on through the VLAN like any other.
        if (Management_Interface_Shut(device)) {
            if (packet.Destination_MAC != network::kBroadcastMac) return;
        } else {
            if (!frame_vlan.empty() && text::to_i16(text::val(frame_vlan)).value_or(-1) != settings.Management_Vlan)
                return;
            if (answer_management(panel, window, packet, r, frame_vlan)) return;
        }
    }
    // 8. VTP.
    bool vtp_frame = false;
    if (packet.Packet_Kind == "VTP-Packet") {
        if (!Stp_Port_Is_Trunk(device.Interfaces[r]) &&
            !(is_client(device.Switch_Settings) && device.Switch_Settings.Vtp_Domain == packet.VTP_Info.VTP_Domain))
            return;
        write_back();
        Process_VTP_Packet(window);
        if (vtp_blocked) return;
        vtp_frame = true;
        if (is_transparent(device.Switch_Settings) && device.Switch_Settings.Vtp_V2 == kFalse) return;
    }
    // 9. Reply guards.
    const auto arp_guard = [&] {
        return text::left(packet.Packet_Kind, 3) == "ARP" && panel.Arp_Reply_Received == kTrue;
    };
    const auto ping_guard = [&] {
        return text::left(packet.Packet_Kind, 4) == "PING" && panel.Ping_Reply_Received == kTrue;
    };
    if (arp_guard() || ping_guard()) return;
    const auto flags_clear = [&] { return panel.Ping_Reply_Received == 0 && panel.Arp_Reply_Received == 0; };
    // A port passes the frame by the one rule of every model that spanning
    // tree follows too: a port that trunks now, the VLANs it carries; any
    // other port, its own VLAN.
    const auto passes = [&](const Interface_Record& out) { return Port_Passes_Vlan(device, out, frame_vlan); };
    // Copies out of every qualifying port but the receiving one. An unknown
    // destination gets none once an awaited reply has arrived, a broadcast
    // none once an awaited address reply has; a VTP advertisement leaves on
    // trunks only.
    const auto flood = [&](bool broadcast) {
        for (int i = 1; i <= ports; ++i) {
            const Interface_Record& out = device.Interfaces[i];
            if (i == r || !passes(out)) continue;
            tag(packet, out, frame_vlan);
            const bool guarded = broadcast ? arp_guard() : !flags_clear();
            if (guarded || !Stp_Forwards(device, out, frame_vlan) || out.Cable_Connected == kFalse) continue;
            if (broadcast && vtp_frame && !Stp_Port_Is_Trunk(out)) continue;
            const std::string out_name = out.Interface_Name;
            write_back();
            hand_over(panel, window, out_name);
        }
    };
    // 10. Forwarding.
    if (packet.Destination_MAC != network::kBroadcastMac && !packet.Source_MAC.empty()) {
        for (int i = 1; i <= std::clamp<int>(tables.Arp_Count, 0, Window_Tables::kArpSlots); ++i) {
            const Arp_Entry& entry = tables.Arp_Table[i];
            if (packet.Destination_MAC.empty() || entry.MAC_Address != packet.Destination_MAC ||
                entry.IP_Address != packet.Destination_IP)
                continue;
            const auto out_index = text::to_i16(text::val(entry.Interface_Number));
            if (!text::is_numeric(entry.Interface_Number) || !out_index || *out_index < 1 || *out_index > ports) continue;
            const Interface_Record& out = device.Interfaces[*out_index];
            if (!passes(out)) continue;
            tag(packet, out, frame_vlan);
            if (arp_guard() || !Stp_Forwards(device, out, frame_vlan) || out.Cable_Connected == kFalse) continue;
            const std::string out_name = out.Interface_Name;
            write_back();
            hand_over(panel, window, out_name);
            return;
        }
        flood(false);
        return;
    }
    flood(true);
}

bool Switch_Part::answer_management(network::Network_Part& panel, frmDocument& window, Packet_Record& packet,
                                    int16_t r, const std::string& frame_vlan) {
    Device_Record& device = window.Record;
    const auto reply_out = [&] {
        const Interface_Record& port = device.Interfaces[r];
        tag(packet, port, frame_vlan);
        const std::string port_name = port.Interface_Name;
        window.State().Current_Packet() = packet;
        hand_over(panel, window, port_name);
    };
    const std::string kind = packet.Packet_Kind;
    if (kind == "PING-REQUEST") {
        const Interface_Record& port = device.Interfaces[r];
        packet.Protocol = "IP";
        packet.Packet_Kind = "PING-REPLY";
        std::swap(packet.Source_IP, packet.Destination_IP);
        packet.Destination_MAC = packet.Source_MAC;
        packet.Source_MAC = port.Mac_Address;
        packet.Sender_Out_Interface = std::to_string(r);
        --packet.TTL;
        network::Add_Trace_And_Telnet_Answer(device, port.Ip_Address, packet);
        reply_out();
        return true;
    }
    if (kind == "PING-REPLY") {
        device.Output_Text = "!!!!!";
        panel.Ping_Reply_Received = kTrue;
        device.Output_Ready = kTrue;
        if (packet.Telnet_Info.Telnet_Flag != kTrue) return true;
        const std::string& vty = packet.Telnet_Info.Vty_State;
        if (vty == "NO") {
            device.Output_Text = kCrLf + "Telnet not available";
        } else if (vty == "NOPASS") {
            device.Output_Text = kCrLf + "password required, but none set";
        } else {
            // The session starts only once the password step accepts the
            // target's password; until then the switch's own console answers.
            window.State().Current_Packet() = packet;
            panel.seams().Finish_Telnet(window);
        }
        return true;
    }
    if (kind == "ARP-REQUEST") {
        // Answered out of the receiving port: the switch's own routing table
        // could only reach an uncabled VLAN interface.
        packet.Protocol = "IP";
        packet.Packet_Kind = "ARP-REPLY";
        std::swap(packet.Source_IP, packet.Destination_IP);
        packet.Destination_MAC = packet.Source_MAC;
        packet.Source_MAC = device.Interfaces[r].Mac_Address;
        reply_out();
        return true;
    }
    if (kind == "ARP-REPLY") {
        panel.Arp_Reply_Received = kTrue;
        return true;
    }
    return false;
}

}  // namespace switching
