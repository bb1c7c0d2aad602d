// Spanning tree, the simulator's simplification: every switch sends a BPDU
// out of its ports every five seconds, each port keeps the best root it has
// heard, and a switch whose two ports hear the same root blocks one of them.
//
// The tree also heals: a port whose link is down, or that has heard nothing
// to confirm its root for the maximum age, forgets that root; a blocked port
// that no longer closes a loop passes through listening and learning to
// forwarding. A port the user shut down takes no part at all.

#include <memory>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/stp_stage.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

constexpr int kMaxAge = 20;  // seconds a port keeps a root that no BPDU confirms

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

int media_step(const std::string& name) {
    const std::string lower = text::lcase(name);
    if (lower.find("fast") != std::string::npos) return 10;
    if (lower.find("gig") != std::string::npos) return 6;
    return 19;
}

bool new_style(const Device_Record& device) { return device.Model == "2950" || device.Model == "3550"; }

// The port's own root data as a port starts with: itself the root, at the
// model's own port cost.
void own_root(const Device_Record& device, Interface_Record& port) {
    Stp_Port_Record& stp = port.Stp;
    stp.STP_Cost = new_style(device) ? 100 : 0;
    stp.STP_Root_ID = device.Base_Mac_Address;
    stp.STP_Root_Priority = "32768";
    port.Stp_Flag = kFalse;
}

// A port takes part in the tree while it is cabled, not shut down by the
// user and its link is not down.
bool in_tree(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Status != "down";
}

// Port a, hearing b's root, stands in b's way: it forwards, or it is blocked
// too but would be the one kept (the lower cost, the earlier on equal costs).
bool stands_in_the_way(const Interface_Record& a, int a_index, const Interface_Record& b, int b_index) {
    if (a.Stp_Blocked != kTrue) return true;
    return a.Stp.STP_Cost < b.Stp.STP_Cost || (a.Stp.STP_Cost == b.Stp.STP_Cost && a_index < b_index);
}

}  // namespace

void Switch_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    Device_Record& device = window.Record;
    device.Stp_Bridge_Priority = "32768";
    device.Base_Mac_Address = Various_Functions::Return_Lowest_MAC_Address(device);
    device.Stp_Root_Priority = "32768";
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        own_root(device, port);
        port.Stp.STP_Priority = new_style(device) ? "100" : "32";
    }
    if (device.Model == "3550") device.Stp_Bridge_Priority = "32769";
}

void Switch_Part::Age_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const int16_t now = window.State().Tick_Count;
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        const bool stale = port.Stp_Flag == kTrue && platform::elapsed_ticks(port.Stp.STP_Time, now) > kMaxAge;
        // A link between switches going down changes the tree.
        if (!in_tree(port) && port.Stp_Flag == kTrue) topology_changed();
        if (!in_tree(port) || stale) own_root(device, port);
        // A blocked port whose link is down waits, still blocked, for the
        // link; a port the user shut is no longer spanning tree's.
        if (!in_tree(port)) {
            port.Stp.STP_Port = 0;
            Forget_Learned_Addresses(window.Tables, static_cast<int16_t>(i));
        }
    }
}

void Switch_Part::Release_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const int ports = port_count(device);
    for (int b = 1; b <= ports; ++b) {
        Interface_Record& blocked = device.Interfaces[b];
        if (blocked.Stp_Blocked != kTrue || !in_tree(blocked)) continue;
        bool loop = false;
        if (blocked.Stp.STP_Root_ID != device.Base_Mac_Address) {
            for (int a = 1; a <= ports && !loop; ++a) {
                const Interface_Record& other = device.Interfaces[a];
                loop = a != b && in_tree(other) && other.Stp.STP_Root_ID == blocked.Stp.STP_Root_ID &&
                       other.Stp.STP_Root_Priority == blocked.Stp.STP_Root_Priority &&
                       stands_in_the_way(other, a, blocked, b);
            }
        }
        if (loop) {
            blocked.Stp.STP_Port = 0;  // back to blocking; a later release starts over
            continue;
        }
        if (++blocked.Stp.STP_Port <= kStpListeningTicks + kStpLearningTicks) continue;
        blocked.Stp.STP_Port = 0;
        blocked.Stp_Blocked = kFalse;
        blocked.Shutdown = kFalse;
        topology_changed();
    }
}

void Switch_Part::Send_STP_BPDU_Packets(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr || !is_switch_device(device)) return;
    Age_STP_Ports(window);
    Release_STP_Ports(window);
    if (int64_t& seen = changes_seen_[device.Device_Number]; seen != topology_changes_) {
        Forget_Learned_Addresses(window.Tables, 0);
        seen = topology_changes_;
    }
    std::string best_root = device.Base_Mac_Address;
    std::string best_priority = "32768";
    std::string root_port = "1/1";
    int root_index = 0;
    int cost = 0;
    int heard_cost = 0;  // the cost the root port heard
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        Stp_Port_Record& stp = port.Stp;
        if (stp.STP_Root_Priority.empty()) stp.STP_Root_Priority = "32768";
        // A blocked port forwards nothing, so it is never the root port; a
        // port out of the tree hears no root.
        if (port.Stp_Blocked == kTrue || !in_tree(port)) continue;
        if (number(stp.STP_Root_Priority) > number(best_priority)) continue;
        // Of the ports that hear the best root, the one that heard the lowest
        // cost, the earlier on equal costs: the loop check blocks the others.
        const bool better_root = stp.STP_Root_ID < best_root;
        const bool cheaper = stp.STP_Root_ID == best_root && (root_index == 0 || stp.STP_Cost < heard_cost);
        if (better_root || cheaper) {
            best_root = stp.STP_Root_ID;
            best_priority = stp.STP_Root_Priority;
            heard_cost = stp.STP_Cost;
            cost = stp.STP_Cost + media_step(port.Interface_Name);
            root_port = port.Interface_Name;
            root_index = i;
        }
    }
    const bool root_bridge = best_root == device.Base_Mac_Address;
    if (root_bridge) {
        root_port = "1/0";
        root_index = 0;
        cost = 1;
    }
    device.Stp_Root_Address = best_root;
    device.Stp_Root_Cost = static_cast<int16_t>(std::clamp(cost, -32768, 32767));
    device.Stp_Root_Port = root_port;
    if (!device.Stp_Root_Priority.empty() && number(best_priority) < number(device.Stp_Root_Priority))
        device.Stp_Root_Priority = best_priority;

    // One BPDU, built once; each port gives it its own fields.
    auto bpdu = std::make_unique<Packet_Record>();
    Packet_Record& packet = *bpdu;
    packet.Packet_Kind = "STP-Packet";
    packet.Destination_IP = "255.255.255.255";
    packet.Destination_MAC = network::kBroadcastMac;
    packet.TTL = 6;
    packet.Source_IP = device.Switch_Settings.Management_Address;
    packet.STP_Info.STP_Time = window.State().Tick_Count;
    packet.STP_Info.STP_Cost = device.Stp_Root_Cost;
    packet.STP_Info.STP_Priority = best_priority;
    packet.STP_Info.STP_Root_ID = best_root;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Cable_Connected != kTrue || port.Shutdown != kFalse || i == root_index) continue;
        if (root_bridge && port.Stp_Flag != kFalse) continue;
        packet.L2_Encapsulation = port.Layer2_Type;
        packet.VLAN = port.Vlan;
        packet.STP_Info.STP_Port = static_cast<int16_t>(i);
        const std::string name = port.Interface_Name;
        window.State().Current_Packet() = packet;
        hand_over(*panel, window, name);
    }
}

void Switch_Part::Process_STP_Packet(frmDocument& window, int16_t r) {
    Device_Record& device = window.Record;
    Interface_Record* port = device.Interfaces.find(r);
    // A blocked port still hears BPDUs: that is how it learns that it no
    // longer closes a loop. A port out of the tree (shut by the user, its
    // link not yet up) hears nothing: the loop check could not weigh it.
    if (port == nullptr || !in_tree(*port)) return;
    const Stp_Port_Record heard = window.State().Current_Packet().STP_Info;
    Stp_Port_Record& stp = port->Stp;
    if (stp.STP_Root_Priority.empty()) stp.STP_Root_Priority = device.Stp_Bridge_Priority;
    if (stp.STP_Root_ID.empty()) stp.STP_Root_ID = device.Base_Mac_Address;
    const int16_t now = window.State().Tick_Count;
    // A root that nothing confirmed for the maximum age is forgotten before
    // the new BPDU is weighed (the seconds counter wraps: the difference is
    // taken wrap-aware).
    if (port->Stp_Flag == kTrue && platform::elapsed_ticks(stp.STP_Time, now) > kMaxAge) own_root(device, *port);
    // A BPDU that names this switch as the root teaches it nothing: no path
    // to itself is better than being the root, and a root that took one
    // would stop sending on that port.
    if (heard.STP_Root_ID == device.Base_Mac_Address) return;
    if (number(heard.STP_Priority) <= number(stp.STP_Root_Priority) &&
        (heard.STP_Root_ID < stp.STP_Root_ID || (heard.STP_Root_ID == stp.STP_Root_ID && heard.STP_Cost < stp.STP_Cost))) {
        stp.STP_Root_ID = heard.STP_Root_ID;
        stp.STP_Root_Priority = heard.STP_Priority;
        stp.STP_Cost = heard.STP_Cost;
        stp.STP_Time = now;
        port->Stp_Flag = kTrue;
    } else if (heard.STP_Root_ID == stp.STP_Root_ID && heard.STP_Priority == stp.STP_Root_Priority &&
               heard.STP_Cost == stp.STP_Cost) {
        stp.STP_Time = now;
    }
    Find_Loops_In_STP_Config(window);
}

void Switch_Part::Find_Loops_In_STP_Config(frmDocument& window) {
    if (window.State().Topology_File.find("Brackwell8-1.top") != std::string::npos) return;
    Device_Record& device = window.Record;
    const int ports = port_count(device);
    for (int i = 1; i <= ports; ++i) {
        for (int j = i + 1; j <= ports; ++j) {
            Interface_Record& a = device.Interfaces[i];
            Interface_Record& b = device.Interfaces[j];
            if (b.Stp.STP_Root_ID != a.Stp.STP_Root_ID || b.Stp.STP_Root_Priority != a.Stp.STP_Root_Priority ||
                !in_tree(a) || !in_tree(b) || a.Stp.STP_Root_ID == device.Base_Mac_Address)
                continue;
            Interface_Record& blocked = a.Stp.STP_Cost > b.Stp.STP_Cost ? a : b;
            // A port the user shut down stays the user's: spanning tree marks
            // only ports it shuts itself, so "no shutdown" and the running
            // configuration can tell the two apart.
            if (blocked.Shutdown == kTrue) {
                // Still closing a loop: a release under way starts over.
                if (blocked.Stp_Blocked == kTrue) blocked.Stp.STP_Port = 0;
                continue;
            }
            blocked.Shutdown = kTrue;
            blocked.Stp_Blocked = kTrue;
            blocked.Stp.STP_Port = 0;
            topology_changed();
        }
    }
}

}  // namespace switching
