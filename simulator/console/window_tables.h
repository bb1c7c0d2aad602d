#pragma once
// Tables that every device window keeps beside its device record: the ARP
// table, the switch MAC table, NAT translations, deferred OSPF link-state
// sends and the paths EIGRP and IS-IS use. The window owns them; the packet,
// switching and routing code fills them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fixed_table.h"
#include "simulator/devices/route_records.h"

namespace routing {
struct Ospf_Process;
}

struct Arp_Entry {
    int16_t Age = 0;
    std::string Interface_Number;
    std::string Interface_Name;
    std::string IP_Address;
    std::string MAC_Address;
    std::string Entry_Type;  // "Permanent" for a switch's restricted entry
    std::string Entry_VLAN;

    friend bool operator==(const Arp_Entry&, const Arp_Entry&) = default;
};

struct Switch_MAC_Entry {
    std::string Vlan;
    std::string MAC_Address;
    int16_t Port_Index = 0;
    std::string Entry_Type;  // "STATIC" or empty

    friend bool operator==(const Switch_MAC_Entry&, const Switch_MAC_Entry&) = default;
};

struct Nat_Translation {
    std::string Inside_Global;
    std::string Inside_Local;
    std::string Outside_Local;
    std::string Outside_Global;
    std::string NAT_Protocol;
    // A tcp session's ports (empty for the other rows): the inside host's,
    // the one it has on the outside, and the outside host's.
    std::string Inside_Local_Port;
    std::string Inside_Global_Port;
    std::string Outside_Port;

    friend bool operator==(const Nat_Translation&, const Nat_Translation&) = default;
};

// A link-state send waiting for its tick ("LSA2:" .. "LSA5:" and an
// interface number); it leaves the queue once it has run.
struct Pending_Lsa {
    int32_t Due_Tick = 0;
    std::string Lsa_Text;
    bool Running = false;  // the layer-2 timer is running it now

    friend bool operator==(const Pending_Lsa&, const Pending_Lsa&) = default;
};

// A path EIGRP or IS-IS took for a network it advertises, as its last look
// found it: the identity of the winning candidate, so that the protocol can
// tell when it is gone.
struct Vector_Path {
    int16_t Admin_Dist = 0;
    std::string Network;
    std::string Slash_Mask;
    std::string Out_Interface;
    std::string Next_Hop;
    // A route of another source that the router brings into the protocol.
    bool Redistributed = false;

    friend bool operator==(const Vector_Path&, const Vector_Path&) = default;
};

// A neighbour's word that a network is lost, received on an interface and
// answered with this router's own path once the news has gone round.
struct Vector_Query {
    int16_t Interface = 0;
    std::string Network;

    friend bool operator==(const Vector_Query&, const Vector_Query&) = default;
};

struct Vector_Protocol_State {
    std::vector<Vector_Path> Paths;
    std::vector<Vector_Query> Queries;
    // The metric of each network the protocol advertised at the last look,
    // by network: a network whose metric changed since is told at once.
    std::map<std::string, int32_t> Metrics;
};

struct Window_Tables {
    static constexpr int kArpSlots = 100;
    static constexpr int kSwitchMacLast = 20;
    static constexpr int kNatTranslationLast = 5;

    platform::FixedTable<Arp_Entry, kArpSlots> Arp_Table;
    int16_t Arp_Count = 0;
    std::string Arrival_Interface_Name;
    int16_t Arrival_Interface_Number = 0;  // index of a packet being forwarded
    platform::FixedTable<Switch_MAC_Entry, kSwitchMacLast, 0> Switch_MAC_Table;
    int16_t Switch_MAC_Count = 0;
    platform::FixedTable<Nat_Translation, kNatTranslationLast, 0> Nat_Translations;
    int16_t Nat_Translation_Count = 0;
    // Telnet sessions this window has opened, for the next one's own port.
    int32_t Telnet_Ports_Used = 0;
    // Deferred link-state sends in the order placed. A queue, not a few
    // slots: an area border router gathers a request per interface and type
    // within seconds, and one overwritten request is a summary never sent.
    std::vector<Pending_Lsa> Pending_Lsas;
    int32_t CDP_Counter = 0;
    int16_t Ntp_Send_Count = 0;
    // CDP-timer ticks since an unsynchronised NTP client last polled.
    int16_t Ntp_Poll_Ticks = 0;
    int16_t Last_Bgp_Update_Time = 0;
    // The OSPF process of the window: its link-state database, the
    // advertisements it originates and its last route calculation. Kept
    // beside the record, so that a command's copy of the record never
    // overwrites what flooding brought in meanwhile.
    std::shared_ptr<routing::Ospf_Process> Ospf;
    // OSPF tables found full (bit per table), logged once each.
    uint8_t Ospf_Full_Logged = 0;
    // The paths EIGRP and IS-IS use, kept beside the record for the same
    // reason, and the losses their neighbours asked about.
    Vector_Protocol_State Eigrp_Paths;
    Vector_Protocol_State Isis_Paths;
    // The routes RIP advertised as reachable when it last looked: what it
    // no longer has of them it announces unreachable (rip_protocol.h).
    std::vector<Route_Entry> Rip_Advertised;
};
