// Spanning tree: every five seconds each switch sends a BPDU out of its
// designated ports; each port keeps what the segment's designated bridge
// sent (root, cost to it, that bridge and its port). From that a switch
// chooses its root port and, port by port, whether it is the segment's
// designated port; every other port would close a loop and blocks at once.
// Ties go as the protocol has them: root path cost, then the sending
// bridge, then the sending port. Each VLAN has a tree of its own
// (simulator/devices/stp_tree.h): a loop within one VLAN blocks there, and
// links in different VLANs never close one.
//
// The tree also heals: a port whose link is down, or that has heard nothing
// to confirm its root for the maximum age, forgets that root; a blocked port
// that the tree places again passes through listening and learning to
// forwarding, and so does a link between switches that comes back up. A port
// the user shut down takes no part at all.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/stp_stage.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

constexpr int kMaxAge = 20;  // seconds a port keeps a root that no BPDU confirms

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

bool new_style(const Device_Record& device) { return device.Model == "2950" || device.Model == "3550"; }

// The port's own root data as a port starts with: itself the root, at the
// model's own port cost.
void own_root(const Device_Record& device, Interface_Record& port) {
    Stp_Port_Record& stp = port.Stp;
    stp.STP_Cost = new_style(device) ? 100 : 0;
    stp.STP_Root_ID = device.Base_Mac_Address;
    stp.STP_Root_Priority = "32768";
    stp.STP_Bridge_ID.clear();
    stp.STP_Bridge_Port = 0;
    port.Stp_Flag = kFalse;
}

// What a BPDU offers: its root priority travels as the BPDU's priority.
Stp_Offer bpdu_offer(const Stp_Port_Record& bpdu) {
    return {number(bpdu.STP_Priority), bpdu.STP_Root_ID, bpdu.STP_Cost, bpdu.STP_Bridge_ID, bpdu.STP_Bridge_Port};
}

bool never_blocks(const Strovan_State& state) { return state.Topology_File.find("Brackwell8-1.top") != std::string::npos; }

void block(Interface_Record& port) {
    port.Shutdown = kTrue;
    port.Stp_Blocked = kTrue;
    port.Stp.STP_Port = 0;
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

bool Switch_Part::leads_to_a_switch(frmDocument& window, const Interface_Record& port) {
    network::Network_Part* panel = panel_of(window);
    if (panel == nullptr) return false;
    const frmDocument* far = panel->Far_End_Window("Router" + std::to_string(window.Record.Device_Number),
                                                   port.Interface_Name);
    return far != nullptr && is_switch_device(far->Record);
}

void Switch_Part::Age_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const int16_t now = window.State().Tick_Count;
    const bool blocks = !never_blocks(window.State());
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        const bool stale = port.Stp_Flag == kTrue && platform::elapsed_ticks(port.Stp.STP_Time, now) > kMaxAge;
        // A link between switches going down changes the tree.
        if (!Stp_In_Tree(port) && port.Stp_Flag == kTrue) topology_changed();
        if (!Stp_In_Tree(port) || stale) own_root(device, port);
        if (Stp_In_Tree(port)) continue;
        port.Stp.STP_Port = 0;
        Forget_Learned_Addresses(window.Tables, static_cast<int16_t>(i));
        // A link to another switch that went down comes back blocking: it
        // forwards only after listening and learning, once the tree has
        // placed it, so that it never forwards beside the port that took its
        // place. A port the user shut is no longer spanning tree's.
        if (blocks && port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Stp_Blocked != kTrue &&
            leads_to_a_switch(window, port))
            block(port);
    }
}

void Switch_Part::Release_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const std::vector<Stp_Role> roles = Stp_Roles(device);
    for (int b = 1; b <= port_count(device); ++b) {
        Interface_Record& blocked = device.Interfaces[b];
        if (blocked.Stp_Blocked != kTrue || !Stp_In_Tree(blocked)) continue;
        if (roles[b] == Stp_Role::Alternate && !never_blocks(window.State())) {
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

void Switch_Part::send_bpdu(frmDocument& window, int16_t index) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr) return;
    const Interface_Record* port = device.Interfaces.find(index);
    if (port == nullptr || index > port_count(device)) return;
    const Stp_Tree_View view = Stp_View_Of(device, Stp_Instance_Of(*port));
    if (view.roles[index] != Stp_Role::Designated) return;
    auto bpdu = std::make_unique<Packet_Record>();
    Packet_Record& packet = *bpdu;
    packet.Packet_Kind = "STP-Packet";
    packet.Destination_IP = "255.255.255.255";
    packet.Destination_MAC = network::kBroadcastMac;
    packet.TTL = 6;
    packet.Source_IP = device.Switch_Settings.Management_Address;
    packet.STP_Info.STP_Time = window.State().Tick_Count;
    packet.STP_Info.STP_Cost = static_cast<int16_t>(std::clamp(view.own.cost, -32768, 32767));
    packet.STP_Info.STP_Priority = view.priority;
    packet.STP_Info.STP_Root_ID = view.own.root;
    packet.STP_Info.STP_Port = index;
    packet.STP_Info.STP_Bridge_ID = device.Base_Mac_Address;
    packet.STP_Info.STP_Bridge_Port = index;
    packet.L2_Encapsulation = port->Layer2_Type;
    packet.VLAN = port->Vlan;
    const std::string name = port->Interface_Name;
    window.State().Current_Packet() = packet;
    hand_over(*panel, window, name);
}

void Switch_Part::Send_STP_BPDU_Packets(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr || !is_switch_device(device)) return;
    Age_STP_Ports(window);
    Find_Loops_In_STP_Config(window);
    Release_STP_Ports(window);
    if (int64_t& seen = changes_seen_[device.Device_Number]; seen != topology_changes_) {
        Forget_Learned_Addresses(window.Tables, 0);
        seen = topology_changes_;
    }
    // Designated ports send, forwarding or still on their way to it; a root
    // port and a blocked port hear.
    const int ports = port_count(device);
    for (int i = 1; i <= ports; ++i) send_bpdu(window, static_cast<int16_t>(i));
}

void Switch_Part::Process_STP_Packet(frmDocument& window, int16_t r) {
    Device_Record& device = window.Record;
    Interface_Record* port = device.Interfaces.find(r);
    // A blocked port still hears BPDUs: that is how it learns that it no
    // longer closes a loop. A port out of the tree (shut by the user, its
    // link not yet up) hears nothing: the loop check could not weigh it.
    if (port == nullptr || r > port_count(device) || !Stp_In_Tree(*port)) return;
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
    const Stp_Offer offered = bpdu_offer(heard);
    // A port that heard nothing holds what this bridge offers there.
    Stp_Offer kept = Stp_Heard_Offer(stp);
    if (port->Stp_Flag != kTrue) {
        kept = Stp_View_Of(device, Stp_Instance_Of(*port)).own;
        kept.port = r;
    }
    // The segment's designated bridge speaks for it: what it sends now
    // replaces what it sent before, worse or not (its own path changed).
    const bool same_sender = port->Stp_Flag == kTrue && !heard.STP_Bridge_ID.empty() &&
                             heard.STP_Bridge_ID == stp.STP_Bridge_ID && heard.STP_Bridge_Port == stp.STP_Bridge_Port;
    bool answer = false;
    if (Stp_Better(offered, kept) || same_sender) {
        stp.STP_Root_ID = heard.STP_Root_ID;
        stp.STP_Root_Priority = heard.STP_Priority;
        stp.STP_Cost = heard.STP_Cost;
        stp.STP_Bridge_ID = heard.STP_Bridge_ID;
        stp.STP_Bridge_Port = heard.STP_Bridge_Port;
        stp.STP_Time = now;
        port->Stp_Flag = kTrue;
    } else {
        // A worse offer from another bridge: this port is the segment's
        // designated port and tells it so at once.
        answer = true;
    }
    Find_Loops_In_STP_Config(window);
    if (answer) {
        // The answer goes out through the global packet; the BPDU it answers
        // is left there as it came.
        const auto received = std::make_unique<Packet_Record>(window.State().Current_Packet());
        send_bpdu(window, r);
        window.State().Current_Packet() = *received;
    }
}

void Switch_Part::Find_Loops_In_STP_Config(frmDocument& window) {
    Device_Record& device = window.Record;
    // The device's root data are VLAN 1's tree's, the one the management
    // VLAN and the trunks run in.
    const Stp_Tree_View view = Stp_View_Of(device, "1");
    device.Stp_Root_Address = view.own.root;
    device.Stp_Root_Cost = static_cast<int16_t>(std::clamp(view.own.cost, -32768, 32767));
    device.Stp_Root_Port = view.root_port;
    if (!device.Stp_Root_Priority.empty() && number(view.priority) < number(device.Stp_Root_Priority))
        device.Stp_Root_Priority = view.priority;
    if (never_blocks(window.State())) return;
    // A port that would close a loop stops at once; one that may forward
    // goes through listening and learning at the ticks (Release_STP_Ports).
    const std::vector<Stp_Role> roles = Stp_Roles(device);
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        if (roles[i] != Stp_Role::Alternate) continue;
        if (port.Stp_Blocked == kTrue) {
            port.Stp.STP_Port = 0;
            continue;
        }
        // A port the user shut down stays the user's: spanning tree marks
        // only ports it shuts itself, so "no shutdown" and the running
        // configuration can tell the two apart.
        if (port.Shutdown == kTrue) continue;
        block(port);
        topology_changed();
    }
}

}  // namespace switching
