#pragma once
// The switches' share of the traffic: port reception (VLANs, learning,
// BPDUs, keepalives, CDP, the management address, VTP intake and relay,
// forwarding and flooding), spanning tree, VTP, the MAC address table, the
// switch ping and the 1900-style factory reset. Everything works on the
// window's own record and tables and sends through the window's patch panel
// (the Network_Part installed as the simulation's Network_Services).
//
// Switches never count a TTL down, so a flood in a loop of switches that
// spanning tree has not (yet) blocked would circulate without end, and a
// mesh multiplies its copies. Besides the panel's depth bound, one
// Switch_Part counts the hand-overs switches make within one outermost
// delivery and drops further copies past kMaxHandOvers.

#include <cstdint>
#include <map>
#include <string>

#include "simulator/network/cdp_table.h"

class frmDocument;
struct Packet_Record;
struct Device_Record;
struct Interface_Record;
struct Window_Tables;

namespace network {
class Network_Part;
}

namespace switching {

// The short port name of a CDP entry ("FastEthernet0/1" gives "Fas0/1").
using network::Cdp_Short_Name;

class Switch_Part {
public:
    static constexpr int64_t kMaxHandOvers = 20000;
    static constexpr int kMacTableLast = 20;

    // ---- Reception ------------------------------------------------------------------
    void packet_from_patch_panel_to_switch(frmDocument& window, const std::string& interface_name);

    // ---- Spanning tree ------------------------------------------------------------------
    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window);
    void Send_STP_BPDU_Packets(frmDocument& window);
    // The BPDU in Current_Packet, taken in at the port (1-based) in the VLAN
    // the port placed it in.
    void Process_STP_Packet(frmDocument& window, int16_t port, const std::string& vlan);
    void Find_Loops_In_STP_Config(frmDocument& window);
    // Every tick before the BPDUs: ports out of the tree, and ports whose
    // root no BPDU confirmed for the maximum age, forget their root.
    void Age_STP_Ports(frmDocument& window);
    // Before the switch passes or sends anything: every port whose link came
    // up since spanning tree last saw it (Interface_Record::Stp_Link_Seen)
    // starts its parts afresh, blocked towards another switch.
    void Place_STP_Links(frmDocument& window);
    // Every tick: a blocked port that no longer closes a loop moves one tick
    // on through listening and learning, and forwards at the end.
    void Release_STP_Ports(frmDocument& window);

    // ---- Trunk negotiation ------------------------------------------------------------
    // Every tick, before spanning tree: each port takes what the far end of
    // its link offers (Trunk_Peer_Mode), which decides whether a port in a
    // negotiating mode trunks (Stp_Port_Is_Trunk). A port that starts or
    // stops trunking forgets what it learnt, and the trees change.
    void Negotiate_Trunks(frmDocument& window);

    // ---- VTP ----------------------------------------------------------------------------
    void Send_VTP_Packet(frmDocument& window);
    void Process_VTP_Packet(frmDocument& window);

    // ---- MAC address table (console follow-ups) -----------------------------------------
    void Add_Permanent_MAC(frmDocument& window);
    void Add_Restricted_MAC(frmDocument& window);
    void build_mac_table(frmDocument& window);

    // ---- Management ping and the factory reset --------------------------------------------
    void switch_ip_ping_execute(frmDocument& window);
    void Delete_NVRAM(frmDocument& window);
    void Initialize_Switch_to_Defaults(frmDocument& window);

    // Copies dropped because a delivery exceeded kMaxHandOvers, since the part was built.
    int64_t Dropped_Copies() const { return dropped_; }

private:
    // Hands Current_Packet out of the window's port, counted against the bound;
    // false when the bound dropped it.
    bool hand_over(network::Network_Part& panel, frmDocument& window, const std::string& port_name);
    // Ping, ARP and their replies addressed to the management address; false
    // for any other kind, which goes on like any frame.
    bool answer_management(network::Network_Part& panel, frmDocument& window, Packet_Record& packet, int16_t r,
                           const std::string& frame_vlan);
    // The default gateway's MAC address into the ARP table, asked from the
    // management address out of every open, cabled port until one answers.
    void resolve_gateway(network::Network_Part& panel, frmDocument& window, const std::string& gateway);

    // The VLAN's BPDU out of the port (1-based) when the port is that
    // tree's designated port.
    void send_bpdu(frmDocument& window, int16_t index, const std::string& vlan);
    // Whether the port's cable leads to another switch.
    bool leads_to_a_switch(frmDocument& window, const Interface_Record& port);
    // Whether the far end of a port's link, when it is a switch, has the link up
    // too (a port to anything else has nothing to wait for).
    bool far_end_in_tree(frmDocument& window, const Interface_Record& port);

    // A port of some switch left the tree, blocked, or began to forward:
    // every switch forgets its learned addresses at its next tick, since the
    // paths they point to may be gone (what the change notices of the
    // protocol achieve).
    void topology_changed() { ++topology_changes_; }

    int64_t topology_changes_ = 0;
    std::map<int16_t, int64_t> changes_seen_;  // by device number
    int64_t serial_ = -1;
    int64_t hand_overs_ = 0;
    bool bound_logged_ = false;
    int64_t dropped_ = 0;
};

// Forgets the addresses learned behind a port (a port whose link went down),
// or behind every port for 0 (the tree changed): the stations are reached
// by flooding until heard anew.
void Forget_Learned_Addresses(Window_Tables& tables, int16_t port);

// The panel the window sends through; nullptr when the simulation has none.
network::Network_Part* panel_of(frmDocument& window);

}  // namespace switching
