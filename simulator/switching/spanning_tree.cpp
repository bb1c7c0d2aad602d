// Spanning tree: every five seconds each switch sends a BPDU out of its
// designated ports; each port keeps what the segment's designated bridge
// sent (root, cost to it, that bridge and its port). From that a switch
// chooses its root port and, port by port, whether it is the segment's
// designated port; every other port would close a loop and blocks at once.
// Ties go as the protocol has them: root path cost, then the sending
// bridge, then the sending port.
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
    stp.STP_Bridge_ID.clear();
    stp.STP_Bridge_Port = 0;
    port.Stp_Flag = kFalse;
}

// A port takes part in the tree while it is cabled, not shut down by the
// user and its link is not down.
bool in_tree(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Status != "down";
}

// What a bridge offers on a segment, compared field by field, the lower
// winning: the root (its priority, then its address), the cost to reach it,
// the sending bridge and the sending port.
struct Offer {
    double root_priority = 0;
    std::string root;
    int cost = 0;
    std::string bridge;
    int port = 0;
};

bool better(const Offer& a, const Offer& b) {
    if (a.root_priority != b.root_priority) return a.root_priority < b.root_priority;
    if (a.root != b.root) return a.root < b.root;
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.bridge != b.bridge) return a.bridge < b.bridge;
    return a.port < b.port;
}

// What the port heard from the segment's designated bridge.
Offer heard_offer(const Stp_Port_Record& stp) {
    return {number(stp.STP_Root_Priority), stp.STP_Root_ID, stp.STP_Cost, stp.STP_Bridge_ID, stp.STP_Bridge_Port};
}

// What a BPDU offers: its root priority travels as the BPDU's priority.
Offer bpdu_offer(const Stp_Port_Record& bpdu) {
    return {number(bpdu.STP_Priority), bpdu.STP_Root_ID, bpdu.STP_Cost, bpdu.STP_Bridge_ID, bpdu.STP_Bridge_Port};
}

enum class Role { Out, Root, Designated, Alternate };

// The bridge's view of the tree from what its ports heard: the root port
// (the best path to the best root: root, then the path's cost, then the
// sender's bridge and port, then the own port), what the bridge offers, and
// each port's role: a port on which the bridge offers better than what it
// heard is the segment's designated port; any other port but the root port
// would close a loop and blocks.
struct Tree_View {
    int root_index = 0;
    std::string root_port = "1/0";
    Offer own;  // bridge and port left to each port
    std::string priority = "32768";
    std::vector<Role> roles;  // by port, slot 0 unused
};

Tree_View view_of(const Device_Record& device) {
    Tree_View view;
    const int ports = port_count(device);
    view.roles.assign(static_cast<std::size_t>(ports) + 1, Role::Out);
    view.own = {number("32768"), device.Base_Mac_Address, 1, device.Base_Mac_Address, 0};
    Offer best_path;
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!in_tree(port) || port.Stp_Flag != kTrue) continue;
        Offer path = heard_offer(port.Stp);
        if (path.root == device.Base_Mac_Address) continue;
        const Offer root_only{path.root_priority, path.root, 0, {}, 0};
        const Offer own_root_only{view.own.root_priority, view.own.root, 0, {}, 0};
        if (!better(root_only, own_root_only)) continue;
        path.cost += media_step(port.Interface_Name);
        if (view.root_index == 0 || better(path, best_path)) {
            best_path = path;
            view.root_index = i;
        }
    }
    if (view.root_index != 0) {
        const Interface_Record& root = device.Interfaces[view.root_index];
        view.root_port = root.Interface_Name;
        view.priority = root.Stp.STP_Root_Priority;
        view.own = {best_path.root_priority, best_path.root, best_path.cost, device.Base_Mac_Address, 0};
    }
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!in_tree(port)) continue;
        if (i == view.root_index) {
            view.roles[i] = Role::Root;
            continue;
        }
        Offer mine = view.own;
        mine.port = i;
        const bool designated = port.Stp_Flag != kTrue || better(mine, heard_offer(port.Stp));
        view.roles[i] = designated ? Role::Designated : Role::Alternate;
    }
    return view;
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
        if (!in_tree(port) && port.Stp_Flag == kTrue) topology_changed();
        if (!in_tree(port) || stale) own_root(device, port);
        if (in_tree(port)) continue;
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
    const Tree_View view = view_of(device);
    for (int b = 1; b <= port_count(device); ++b) {
        Interface_Record& blocked = device.Interfaces[b];
        if (blocked.Stp_Blocked != kTrue || !in_tree(blocked)) continue;
        if (view.roles[b] == Role::Alternate && !never_blocks(window.State())) {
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
    const Tree_View view = view_of(device);
    const Interface_Record* port = device.Interfaces.find(index);
    if (port == nullptr || index > port_count(device) || view.roles[index] != Role::Designated) return;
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
    if (port == nullptr || r > port_count(device) || !in_tree(*port)) return;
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
    const Offer offered = bpdu_offer(heard);
    // A port that heard nothing holds what this bridge offers there.
    Offer kept = heard_offer(stp);
    if (port->Stp_Flag != kTrue) {
        kept = view_of(device).own;
        kept.port = r;
    }
    // The segment's designated bridge speaks for it: what it sends now
    // replaces what it sent before, worse or not (its own path changed).
    const bool same_sender = port->Stp_Flag == kTrue && !heard.STP_Bridge_ID.empty() &&
                             heard.STP_Bridge_ID == stp.STP_Bridge_ID && heard.STP_Bridge_Port == stp.STP_Bridge_Port;
    bool answer = false;
    if (better(offered, kept) || same_sender) {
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
    const Tree_View view = view_of(device);
    device.Stp_Root_Address = view.own.root;
    device.Stp_Root_Cost = static_cast<int16_t>(std::clamp(view.own.cost, -32768, 32767));
    device.Stp_Root_Port = view.root_port;
    if (!device.Stp_Root_Priority.empty() && number(view.priority) < number(device.Stp_Root_Priority))
        device.Stp_Root_Priority = view.priority;
    if (never_blocks(window.State())) return;
    // A port that would close a loop stops at once; one that may forward
    // goes through listening and learning at the ticks (Release_STP_Ports).
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        if (view.roles[i] != Role::Alternate) continue;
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
