// Spanning tree: every five seconds each switch sends a BPDU out of its
// designated ports; each port keeps what the segment's designated bridge
// sent (root, cost to it, that bridge and its port). From that a switch
// chooses its root port and, port by port, whether it is the segment's
// designated port; every other port would close a loop and blocks at once.
// Ties go as the protocol has them: root path cost, then the sending
// bridge, then the sending port. Each VLAN has a tree of its own
// (simulator/devices/stp_tree.h): a loop within one VLAN blocks there, and
// links in different VLANs never close one. A trunk sends and hears a BPDU
// for each VLAN it carries, tagged with that VLAN, and is blocked or
// forwards in each VLAN's tree apart: an access port that a tree blocks
// stops whole, a trunk only for that VLAN's frames.
//
// The tree also heals: a port whose link is down, or that has heard nothing
// to confirm its root for the maximum age, forgets that root; a blocked port
// that the tree places again passes through listening and learning to
// forwarding, and so does a link between switches that comes back up, and a
// VLAN's part that starts on a running link to another switch (a VLAN made
// or learnt while the trunks run, a port moved to another VLAN). A port the
// user shut down takes no part at all.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/stp_stage.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/devices/vlan_tag.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

constexpr int kMaxAge = 20;  // seconds a port keeps a root that no BPDU confirms

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

bool new_style(const Device_Record& device) { return device.Model == "2950" || device.Model == "3550"; }

// A part's own root data as a port starts with: itself the root, at the
// model's own port cost.
void own_root(const Device_Record& device, const Stp_Part& part) {
    Stp_Port_Record& stp = *part.stp;
    stp.STP_Cost = new_style(device) ? 100 : 0;
    stp.STP_Root_ID = device.Base_Mac_Address;
    stp.STP_Root_Priority = "32768";
    stp.STP_Bridge_ID.clear();
    stp.STP_Bridge_Port = 0;
    *part.heard = kFalse;
}

void own_root(const Device_Record& device, Interface_Record& port) {
    own_root(device, Stp_Part{&port.Stp, &port.Stp_Flag, &port.Stp_Blocked});
}

// A part that starts: its own root data, heard nothing; on a link to
// another switch blocked, so that it forwards only after listening and
// learning, once the tree has placed it.
void start_part(const Device_Record& device, const Stp_Part& part, bool blocked) {
    own_root(device, part);
    *part.blocked = blocked ? kTrue : kFalse;
    part.stp->STP_Port = 0;
}

// Every part of the port: its own (its access VLAN's, or VLAN 1's on a
// trunk) first, then a trunk's others. The own part follows the VLAN it
// belongs to: moved to another VLAN's tree, it starts there anew. The
// trunk's entries follow the VLANs it carries now: one for a VLAN it no
// longer carries goes, one for a new VLAN starts. starts_blocked tells
// whether a part that starts on this port starts blocked.
std::vector<Stp_Part> parts_of(const Device_Record& device, Interface_Record& port,
                              const std::function<bool()>& starts_blocked) {
    const Stp_Part own{&port.Stp, &port.Stp_Flag, &port.Stp_Blocked};
    const std::string own_vlan = Stp_Instance_Of(port);
    if (!port.Stp_Own_Vlan.empty() && port.Stp_Own_Vlan != own_vlan) start_part(device, own, starts_blocked());
    port.Stp_Own_Vlan = own_vlan;
    std::vector<Stp_Part> parts{own};
    if (!Stp_Port_Is_Trunk(port)) {
        port.Stp_Vlans.clear();
        return parts;
    }
    const std::vector<std::string> vlans = Stp_Vlans_Of(device, port);
    for (auto it = port.Stp_Vlans.begin(); it != port.Stp_Vlans.end();) {
        if (std::find(vlans.begin() + 1, vlans.end(), it->first) == vlans.end()) it = port.Stp_Vlans.erase(it);
        else ++it;
    }
    for (std::size_t k = 1; k < vlans.size(); ++k) {
        const bool fresh = port.Stp_Vlans.find(vlans[k]) == port.Stp_Vlans.end();
        const Stp_Part part = Stp_Part_Of(port, vlans[k]);
        if (fresh) start_part(device, part, starts_blocked());
        parts.push_back(part);
    }
    return parts;
}

// What a BPDU offers: its root priority travels as the BPDU's priority.
Stp_Offer bpdu_offer(const Stp_Port_Record& bpdu) {
    return {number(bpdu.STP_Priority), bpdu.STP_Root_ID, bpdu.STP_Cost, bpdu.STP_Bridge_ID, bpdu.STP_Bridge_Port};
}

bool never_blocks(const Strovan_State& state) { return state.Topology_File.find("Brackwell8-1.top") != std::string::npos; }

// The part stops: an access port passes nothing, a trunk nothing of the
// part's VLAN. Only the part records it; the port's shutdown is the user's.
void block(const Stp_Part& part) {
    *part.blocked = kTrue;
    part.stp->STP_Port = 0;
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

bool Switch_Part::far_end_in_tree(frmDocument& window, const Interface_Record& port) {
    network::Network_Part* panel = panel_of(window);
    if (panel == nullptr) return true;
    const network::Network_Part::Far_End far =
        panel->Far_End_Port("Router" + std::to_string(window.Record.Device_Number), port.Interface_Name);
    if (far.port == nullptr || far.device == nullptr || !is_switch_device(*far.device)) return true;
    return Stp_In_Tree(*far.port);
}

void Switch_Part::Age_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const int16_t now = window.State().Tick_Count;
    const bool blocks = !never_blocks(window.State());
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        const bool in_tree = Stp_In_Tree(port);
        const auto starts_blocked = [&] { return blocks && in_tree && leads_to_a_switch(window, port); };
        const std::vector<Stp_Part> parts = parts_of(device, port, starts_blocked);
        for (const Stp_Part& part : parts) {
            const bool stale = *part.heard == kTrue && platform::elapsed_ticks(part.stp->STP_Time, now) > kMaxAge;
            // A link between switches going down changes the tree.
            if (!in_tree && *part.heard == kTrue) topology_changed();
            if (!in_tree || stale) own_root(device, part);
        }
        if (in_tree) continue;
        // A link that is down (its cable gone or silent, or shut at this
        // end) is taken in afresh when it comes up again (Place_STP_Links).
        port.Stp_Link_Seen = kFalse;
        for (const Stp_Part& part : parts) part.stp->STP_Port = 0;
        Forget_Learned_Addresses(window.Tables, static_cast<int16_t>(i));
        // Meanwhile a link to another switch passes nothing in any tree.
        if (!blocks || port.Cable_Connected != kTrue || !leads_to_a_switch(window, port)) continue;
        for (const Stp_Part& part : parts)
            if (*part.blocked != kTrue) block(part);
    }
}

void Switch_Part::Place_STP_Links(frmDocument& window) {
    Device_Record& device = window.Record;
    const bool blocks = !never_blocks(window.State());
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        if (port.Stp_Link_Seen == kTrue || !Stp_In_Tree(port)) continue;
        // A link is up at both ends at once: an end that was opened waits
        // for the far end to hear it again, so the two listen and learn in
        // step however long the far end took to notice the outage.
        if (!far_end_in_tree(window, port)) continue;
        port.Stp_Link_Seen = kTrue;
        // A link that came up starts every part of its port afresh: towards
        // another switch blocked, to listen and learn before it forwards (at
        // both ends, whichever end came up, after any outage, a load or a
        // reload); towards a router or a station forwarding at once.
        const bool towards_switch = leads_to_a_switch(window, port);
        const bool blocked = blocks && towards_switch;
        for (const Stp_Part& part : parts_of(device, port, [blocked] { return blocked; }))
            start_part(device, part, blocked);
        Forget_Learned_Addresses(window.Tables, static_cast<int16_t>(i));
        if (towards_switch) topology_changed();
    }
}

void Switch_Part::Release_STP_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const bool blocks = !never_blocks(window.State());
    for (const std::string& vlan : Stp_Instances(device)) {
        const Stp_Tree_View view = Stp_View_Of(device, vlan);
        for (int b = 1; b <= port_count(device); ++b) {
            Interface_Record& port = device.Interfaces[b];
            if (view.roles[b] == Stp_Role::Out) continue;
            const Stp_Part part = Stp_Part_Of(port, vlan);
            if (*part.blocked != kTrue) continue;
            if (view.roles[b] == Stp_Role::Alternate && blocks) {
                part.stp->STP_Port = 0;  // back to blocking; a later release starts over
                continue;
            }
            if (++part.stp->STP_Port <= kStpListeningTicks + kStpLearningTicks) continue;
            part.stp->STP_Port = 0;
            *part.blocked = kFalse;
            topology_changed();
        }
    }
}

void Switch_Part::send_bpdu(frmDocument& window, int16_t index, const std::string& vlan) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr) return;
    const Interface_Record* port = device.Interfaces.find(index);
    if (port == nullptr || index > port_count(device)) return;
    const Stp_Tree_View view = Stp_View_Of(device, vlan);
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
    // On a trunk each VLAN's BPDU is tagged with its VLAN, as its frames
    // are (VLAN 1's goes untagged).
    packet.VLAN_List = Tag_Out_Of_Switch_Port(*port, vlan);
    const std::string name = port->Interface_Name;
    window.State().Current_Packet() = packet;
    hand_over(*panel, window, name);
}

void Switch_Part::Send_STP_BPDU_Packets(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr || !is_switch_device(device)) return;
    Negotiate_Trunks(window);
    Age_STP_Ports(window);
    Place_STP_Links(window);
    Find_Loops_In_STP_Config(window);
    Release_STP_Ports(window);
    if (int64_t& seen = changes_seen_[device.Device_Number]; seen != topology_changes_) {
        Forget_Learned_Addresses(window.Tables, 0);
        seen = topology_changes_;
    }
    // Designated ports send, forwarding or still on their way to it; a root
    // port and a blocked port hear.
    const int ports = port_count(device);
    for (int i = 1; i <= ports; ++i) {
        const Interface_Record* port = device.Interfaces.find(i);
        if (port == nullptr) continue;
        for (const std::string& vlan : Stp_Vlans_Of(device, *port)) send_bpdu(window, static_cast<int16_t>(i), vlan);
    }
}

void Switch_Part::Process_STP_Packet(frmDocument& window, int16_t r, const std::string& frame_vlan) {
    // A BPDU on a link that just came up is heard once the tree has taken
    // the link in.
    Place_STP_Links(window);
    Device_Record& device = window.Record;
    Interface_Record* port = device.Interfaces.find(r);
    // A blocked port still hears BPDUs: that is how it learns that it no
    // longer closes a loop. A port out of the tree (shut by the user, its
    // link not yet up) hears nothing: the loop check could not weigh it.
    if (port == nullptr || r > port_count(device) || !Stp_In_Tree(*port)) return;
    const Packet_Record& incoming = window.State().Current_Packet();
    // The tree the BPDU belongs to: the VLAN the port took it in (on a
    // trunk the one it is tagged with, the native VLAN when untagged), on an
    // access port the port's.
    std::string vlan = Stp_Instance_Of(*port);
    if (Stp_Port_Is_Trunk(*port)) {
        vlan = Vlan_Number_Text(frame_vlan);
        if (vlan.empty() || !Stp_Port_In_Vlan(device, *port, vlan)) return;
    }
    const Stp_Port_Record heard = incoming.STP_Info;
    const Stp_Part part = Stp_Part_Of(*port, vlan);
    Stp_Port_Record& stp = *part.stp;
    if (stp.STP_Root_Priority.empty()) stp.STP_Root_Priority = device.Stp_Bridge_Priority;
    if (stp.STP_Root_ID.empty()) stp.STP_Root_ID = device.Base_Mac_Address;
    const int16_t now = window.State().Tick_Count;
    // A root that nothing confirmed for the maximum age is forgotten before
    // the new BPDU is weighed (the seconds counter wraps: the difference is
    // taken wrap-aware).
    if (*part.heard == kTrue && platform::elapsed_ticks(stp.STP_Time, now) > kMaxAge) own_root(device, part);
    // A BPDU that names this switch as the root teaches it nothing: no path
    // to itself is better than being the root, and a root that took one
    // would stop sending on that port.
    if (heard.STP_Root_ID == device.Base_Mac_Address) return;
    const Stp_Offer offered = bpdu_offer(heard);
    // A port that heard nothing holds what this bridge offers there.
    Stp_Offer kept = Stp_Heard_Offer(stp);
    if (*part.heard != kTrue) {
        kept = Stp_View_Of(device, vlan).own;
        kept.port = r;
    }
    // The segment's designated bridge speaks for it: what it sends now
    // replaces what it sent before, worse or not (its own path changed).
    const bool same_sender = *part.heard == kTrue && !heard.STP_Bridge_ID.empty() &&
                             heard.STP_Bridge_ID == stp.STP_Bridge_ID && heard.STP_Bridge_Port == stp.STP_Bridge_Port;
    bool answer = false;
    if (Stp_Better(offered, kept) || same_sender) {
        stp.STP_Root_ID = heard.STP_Root_ID;
        stp.STP_Root_Priority = heard.STP_Priority;
        stp.STP_Cost = heard.STP_Cost;
        stp.STP_Bridge_ID = heard.STP_Bridge_ID;
        stp.STP_Bridge_Port = heard.STP_Bridge_Port;
        stp.STP_Time = now;
        *part.heard = kTrue;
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
        send_bpdu(window, r, vlan);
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
    for (const std::string& vlan : Stp_Instances(device)) {
        const Stp_Tree_View tree = vlan == "1" ? view : Stp_View_Of(device, vlan);
        for (int i = 1; i <= port_count(device); ++i) {
            if (tree.roles[i] != Stp_Role::Alternate) continue;
            Interface_Record& port = device.Interfaces[i];
            const Stp_Part part = Stp_Part_Of(port, vlan);
            if (*part.blocked == kTrue) {
                part.stp->STP_Port = 0;
                continue;
            }
            block(part);
            topology_changed();
        }
    }
}

}  // namespace switching
