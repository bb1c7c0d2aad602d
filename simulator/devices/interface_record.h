#pragma once
// One interface of a simulated device: identity, addressing, layer-2,
// dialer and ISDN, switch-port, OSPF and IS-IS settings and line state.
// A fresh entry is all empty, 0 or false except Ppp_Authenticated; interface
// creation gives new interfaces their kind's values.

#include <cstdint>
#include <map>
#include <string>

#include "platform/fixed_table.h"
#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"

// Spanning-tree values of a switch port; the same layout travels in a BPDU
// (Packet_Record::STP_Info), so the two copy into each other whole.
struct Stp_Port_Record {
    int16_t STP_Time = 0;
    int16_t STP_Cost = 0;
    std::string STP_Priority;  // port priority shown ("32"; "100" on 2950/3550)
    std::string STP_Root_ID;   // designated bridge
    int16_t STP_Port = 0;
    std::string STP_Root_Priority;  // "32768"
    // The bridge that sent the BPDU and its port: on a port, the designated
    // bridge and port of the segment heard; they break ties of root and cost.
    std::string STP_Bridge_ID;
    int16_t STP_Bridge_Port = 0;

    friend bool operator==(const Stp_Port_Record&, const Stp_Port_Record&) = default;
};

// A trunk's part in the tree of a VLAN other than VLAN 1: what the port
// heard there (Stp_Port_Record's STP_Port counts its release as on a port)
// and whether that tree blocks it. VLAN 1's part is the port's own Stp,
// Stp_Flag and Stp_Blocked, as an access port's part in its VLAN's tree is.
struct Stp_Vlan_Record {
    Stp_Port_Record Stp;
    int16_t Stp_Flag = kFalse;
    int16_t Stp_Blocked = kFalse;

    friend bool operator==(const Stp_Vlan_Record&, const Stp_Vlan_Record&) = default;
};

// "dialer map" entry.
struct Dialer_Map_Record {
    int16_t Broadcast = kFalse;
    std::string Map_Address;
    std::string Map_Name;
    std::string Map_Option;  // stays empty
    std::string Dial_String;

    friend bool operator==(const Dialer_Map_Record&, const Dialer_Map_Record&) = default;
};

// "frame-relay map" entry (and maps learned dynamically).
struct Frame_Map_Record {
    int16_t Broadcast = kFalse;
    std::string Map_Dlci;
    std::string Map_Encapsulation;  // "cisco" unless "ietf" was given
    std::string Map_Address;
    std::string Map_Kind;  // "static" for configured maps, "dynamic" otherwise

    friend bool operator==(const Frame_Map_Record&, const Frame_Map_Record&) = default;
};

// Dialer and ISDN settings of an interface.
struct Dialer_Record {
    int16_t Dialer_Group = 0;
    std::string Dialer_String;
    std::string Dialer_Pool;
    std::string Remote_Name;
    std::string Isdn_Switch_Type;  // the interface's own "isdn switch-type"
    std::string Spid1;
    std::string Spid2;

    friend bool operator==(const Dialer_Record&, const Dialer_Record&) = default;
};

struct Interface_Record {
    static constexpr int kAccessGroupSlots = 2;   // slot 1 inbound, slot 2 outbound
    static constexpr int kMaxLmiDlcis = 8;
    static constexpr int kMaxDialerMaps = 5;
    static constexpr int kMaxDlcis = 9;
    static constexpr int kMaxFrameRelayMaps = 10;
    static constexpr int kDot1qLast = 2;          // slots 0..2: 0 keyword, 1 VLAN number

    static constexpr int kAccessGroupIn = 1;
    static constexpr int kAccessGroupOut = 2;
    static constexpr int kDot1qKeyword = 0;
    static constexpr int kDot1qVlan = 1;

    Interface_Record();
    Interface_Record(const Interface_Record&);
    Interface_Record(Interface_Record&&) noexcept;
    Interface_Record& operator=(const Interface_Record&);
    Interface_Record& operator=(Interface_Record&&) noexcept;
    ~Interface_Record();

    platform::FixedTable<std::string, kAccessGroupSlots> Access_Group;
    platform::FixedTable<std::string, kAccessGroupSlots> Access_Group_Direction;  // "IN" / "OUT"
    std::string Bandwidth;
    int16_t Cdp_Enabled = kFalse;
    std::string Clock_Rate;
    int16_t Frame_Relay_Connected = kFalse;
    platform::FixedTable<std::string, kMaxLmiDlcis> Lmi_Dlcis;
    // Per circuit of Lmi_Dlcis: layer-2 ticks since its far end was last
    // heard; a circuit silent for more than three is not active.
    platform::FixedTable<int16_t, kMaxLmiDlcis> Lmi_Dlci_Silence;
    std::string Description;
    platform::FixedTable<Dialer_Map_Record, kMaxDialerMaps> Dialer_Maps;
    int16_t Dialer_Map_Count = 0;
    int16_t Dlci_Count = 0;
    platform::FixedTable<std::string, kMaxDlcis> Dlcis;
    platform::FixedTable<std::string, kMaxDlcis> Dlci_Encapsulation;  // "IETF" or empty
    std::string Duplex;
    int16_t Eigrp_Update_Flag = kFalse;
    std::string Encapsulation;
    std::string Default_Encapsulation;
    std::string Fast_Idle;
    int16_t No_Inverse_Arp = kFalse;
    int16_t Frame_Map_Count = 0;
    platform::FixedTable<Frame_Map_Record, kMaxFrameRelayMaps> Frame_Relay_Maps;
    int16_t Has_Subinterfaces = kFalse;
    std::string Idle_Timeout;
    int16_t Igrp_Update_Flag = kFalse;
    std::string Media;  // "SERIAL", "ETHERNET", "BRI", "LOOPBACK", "SUBINT", "DIALER", "VLAN"
    std::string Interface_Number;
    std::string Interface_Name;  // a sub-interface's name carries its ".n" suffix
    std::string Ip_Address;
    int16_t Prefix_Length = 0;
    std::string Network_Address;
    double Network_Number = 0.0;
    std::string Ipx_Node;  // network.node
    std::string Ipx_Encapsulation;
    std::string Ipx_Network;
    int16_t Ipx_Enabled = kFalse;  // set by "ipx network"
    int16_t Ip_Router_Isis = kFalse;
    std::string Isis_Tag;
    int16_t Isis_Circuit_Type = 0;  // 1 level-1, 2 level-2-only, 12 level-1-2, 0 none
    int16_t Cable_Connected = kFalse;
    int16_t Is_Subinterface = kFalse;
    int16_t Is_Dce = kFalse;
    platform::FixedTable<std::string, kDot1qLast, 0> Dot1q;
    Dialer_Record Dialer;
    int16_t Layer2_State = 0;
    std::string Layer2_Type;
    int16_t Isdn_Call_Counter = 0;  // packets since the last ISDN set-up packet
    int16_t Isdn_Active = kFalse;   // ISDN line up ("ACTIVE")
    int16_t Spoofing = kFalse;      // dialled call completed, "up (spoofing)"
    int16_t Call_Idle_Seconds = 0;  // while a call is up: since interesting traffic last left by it
    std::string Line_Protocol;
    std::string Lmi_Type;
    std::string Mac_Address;
    std::string Switchport_Mode;
    std::string Cat_Port_Text;      // CatOS "set port name"
    std::string Cat_Port_Security;  // CatOS "set port security": "enable", "disable" or empty
    std::string Nat_Side;       // "INSIDE", "OUTSIDE" or empty
    int16_t Ospf_Enabled = kFalse;
    int16_t Ospf_Priority = 0;
    int16_t Ospf_Cost = 0;  // in use: typed, else what the bandwidth gives
    bool Ospf_Cost_Typed = false;  // "ip ospf cost" holds it against bandwidth changes
    std::string Ospf_Area;
    std::string Ospf_Area_Type;
    std::string Ospf_Dr;   // "0.0.0.0" = none
    std::string Ospf_Bdr;  // "0.0.0.0" = none
    std::string Ospf_Network_Type;
    int16_t Parent_Interface = 0;
    int16_t Port_Secure_Max_Mac_Count = 0;
    int16_t Port_Security = kFalse;  // 2950/3550 "switchport port-security"
    std::string Ppp_Authentication;  // "CHAP", "PAP" or empty
    // True unless the last CHAP check on the interface failed; starts true so
    // that an interface that never checked does not announce a failure.
    int16_t Ppp_Authenticated = kTrue;
    int16_t Isdn_Flag = 0;
    std::string Status;  // "up", "down", "administratively down"
    int16_t Point_To_Point = kFalse;
    int16_t Rip_Enabled = kFalse;
    int16_t Shutdown = kFalse;
    int16_t Position = 0;
    std::string Speed;
    Stp_Port_Record Stp;
    int16_t Stp_Flag = kFalse;
    int16_t Stp_Blocked = kFalse;
    // A trunk's parts in the trees of the other VLANs it carries, by VLAN
    // number as decimal text; spanning tree keeps them, nothing saves them.
    std::map<std::string, Stp_Vlan_Record> Stp_Vlans;
    // The VLAN whose tree the port's own Stp, Stp_Flag and Stp_Blocked are a
    // part of (its access VLAN, or VLAN 1 on a trunk), as spanning tree last
    // saw it; empty until then. A port moved to another VLAN's tree starts
    // that part anew.
    std::string Stp_Own_Vlan;
    // -1 once spanning tree has taken in the port's link as it is now up;
    // 0 for a link that came up since (a load, a reload, "no shutdown" at
    // either end, keepalives heard again), whose every part spanning tree
    // starts afresh before the port passes anything.
    int16_t Stp_Link_Seen = kFalse;
    // The 5000-style port cost "set spantree portcost" gave; 0 while none was
    // given. Apart from Stp, which spanning tree fills from what it hears, so
    // that a cost the switch computes never passes for one the user set.
    int16_t Stp_Port_Cost = 0;
    std::string Subnet_Mask;
    std::string Subinterface_Number;
    DynTable<Summary_Address_Record> Summary_Addresses;
    int16_t Switchport_Flag = kFalse;  // -1 = routed port ("no switchport" on a 3550)
    std::string Trunk_Mode;
    std::string Trunk_Encapsulation;
    std::string Trunk_Allowed_Vlans;
    // What the far end of the port's link offers in trunk negotiation, as
    // the port last heard it: "on", "desirable" or "auto" from a switch port
    // in that mode; empty from a port that does not negotiate a trunk (an
    // access port, "off", "nonegotiate"), from a router or a station, or
    // with no link. A port in "desirable" or "auto" trunks by it
    // (Stp_Port_Is_Trunk); switches refresh it every tick, nothing saves it.
    std::string Trunk_Peer_Mode;
    std::string Vlan;
    std::string Cat_Port_Name;  // CatOS "set port membership" (not the port's name)

    friend bool operator==(const Interface_Record&, const Interface_Record&) = default;
};

inline bool Frame_Relay_Circuit_Heard(const Interface_Record& port, int slot) {
    return slot < 1 || slot > Interface_Record::kMaxLmiDlcis || port.Lmi_Dlci_Silence[slot] <= 3;
}

// A DLCI the interface names by "frame-relay interface-dlci".
inline bool Names_Interface_Dlci(const Interface_Record& port, const std::string& dlci) {
    if (dlci.empty()) return false;
    for (int d = 1; d <= port.Dlci_Count && d <= Interface_Record::kMaxDlcis; ++d)
        if (port.Dlcis[d] == dlci) return true;
    return false;
}

// A DLCI the interface names by a "frame-relay map" typed on it. Maps that
// inverse ARP learnt name no circuit of their own: they follow the DLCIs.
inline bool Names_Static_Map_Dlci(const Interface_Record& port, const std::string& dlci) {
    if (dlci.empty()) return false;
    for (int m = 1; m <= port.Frame_Map_Count && m <= Interface_Record::kMaxFrameRelayMaps; ++m)
        if (port.Frame_Relay_Maps[m].Map_Kind == "static" && port.Frame_Relay_Maps[m].Map_Dlci == dlci) return true;
    return false;
}

// The circuits a frame-relay interface uses: what "frame-relay
// interface-dlci" and its static maps name. A multipoint sub-interface
// built either way takes its circuits' frames and is up while one of them
// is active.
inline bool Uses_Dlci(const Interface_Record& port, const std::string& dlci) {
    return Names_Interface_Dlci(port, dlci) || Names_Static_Map_Dlci(port, dlci);
}

inline bool Uses_Any_Dlci(const Interface_Record& port) {
    if (port.Dlci_Count > 0) return true;
    for (int m = 1; m <= port.Frame_Map_Count && m <= Interface_Record::kMaxFrameRelayMaps; ++m)
        if (port.Frame_Relay_Maps[m].Map_Kind == "static" && !port.Frame_Relay_Maps[m].Map_Dlci.empty()) return true;
    return false;
}

// Shut down by a command: what a running configuration writes as "shutdown".
// Shutdown is the command's alone; spanning tree keeps whether it blocks a
// port in the port's parts of the VLANs' trees (simulator/devices/stp_tree.h)
// and never writes here.
inline bool Shut_Down_By_Command(const Interface_Record& port) { return port.Shutdown == kTrue; }
