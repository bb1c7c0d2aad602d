#pragma once
// The routing-protocol block of a device record (Device_Record::Routing): the
// settings of the router configuration modes and the neighbour and
// link-state tables the protocols learn. One process of each protocol per
// device; the process-number tables use slot 1.

#include <cstdint>
#include <string>

#include "platform/fixed_table.h"
#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"

struct Eigrp_Neighbor_Record {
    std::string Address;         // key
    std::string Interface_Name;  // the sender's interface name from its update
    int16_t Last_Heard = 0;
    int16_t Srtt = 0;
    std::string Mask;
    int16_t Up_Since = 0;

    friend bool operator==(const Eigrp_Neighbor_Record&, const Eigrp_Neighbor_Record&) = default;
};

struct Isis_Neighbor_Record {
    std::string Address;         // key: source address of the hellos
    std::string Net;
    std::string Interface_Name;  // the neighbour's sending interface
    int16_t Holdtime = 0;        // seconds-counter stamp of the last hello
    int16_t Up_Since = 0;
    std::string System_Id;       // the neighbour's host name
    int16_t Spare = 0;

    friend bool operator==(const Isis_Neighbor_Record&, const Isis_Neighbor_Record&) = default;
};

struct Ospf_Neighbor_Record {
    std::string Neighbor_Id;
    std::string Interface_Address;  // source address of the hellos; with Interface_Name the key
    std::string Interface_Name;     // receiving interface
    int16_t State_Stamp = 0;
    int16_t Priority = 0;
    std::string Area;
    std::string Mask;
    std::string DR;
    std::string BDR;
    int16_t Last_Heard = 0;
    int16_t Cost = 0;

    friend bool operator==(const Ospf_Neighbor_Record&, const Ospf_Neighbor_Record&) = default;
};

// "network" statement under router ospf.
struct Ospf_Network_Entry {
    std::string Network;
    std::string Wildcard;
    std::string Area;
    std::string Spare;

    friend bool operator==(const Ospf_Network_Entry&, const Ospf_Network_Entry&) = default;
};

// "area" type under router ospf; empty Area = free slot.
struct Ospf_Area_Type_Entry {
    std::string Area;
    std::string Type;  // "STUB", "STUBNO-SUMMARY", "NSSA", "NSSANO-SUMMARY"

    friend bool operator==(const Ospf_Area_Type_Entry&, const Ospf_Area_Type_Entry&) = default;
};

struct Distribute_List_Entry {
    std::string Access_List;
    int16_t Interface_Number = 0;  // index into Interfaces; 0 = unused
    std::string Direction;         // lower case; empty = free entry

    friend bool operator==(const Distribute_List_Entry&, const Distribute_List_Entry&) = default;
};

// Redistribution, distance and default-metric settings of one routing process.
struct Redistribution_Record {
    static constexpr int kDistanceLast = 3;  // slots 0..3: value, source, wildcard, list
    static constexpr int kMaxDistributeLists = 5;
    static constexpr int kMaxRedistributed = 6;

    std::string Process_Code;  // route code of the owning process; empty = free
    platform::FixedTable<std::string, kDistanceLast, 0> Distance;
    platform::FixedTable<Distribute_List_Entry, kMaxDistributeLists> Distribute_Lists;
    platform::FixedTable<std::string, kMaxRedistributed> Redistribute_Protocols;  // route codes
    platform::FixedTable<int32_t, kMaxRedistributed> Redistribute_Values;        // 0 = none
    std::string Default_Metric;  // as typed, printed by the running configuration
    int32_t Metric = 0;          // metric given to redistributed routes
    int16_t Redistribute_Connected = kFalse;
    int16_t Redistribute_Static = kFalse;
    std::string Route_Map_Name;
    int16_t Default_Information = kFalse;  // "default-information originate"
    int16_t Subnets = kFalse;

    friend bool operator==(const Redistribution_Record&, const Redistribution_Record&) = default;
};

struct Bgp_Neighbor_Record {
    std::string Address;
    int16_t Established = kFalse;
    std::string Remote_As;
    std::string Foreign_Host;      // source address of the last update
    std::string Remote_Router_Id;  // router ID from the last update
    float Local_Interface = 0.0F;  // number of the interface the updates arrive on
    int32_t Messages_Received = 0;  // updates taken from the neighbour
    int32_t Messages_Sent = 0;      // updates sent to it
    int16_t Prefixes_Received = 0;  // routes its last update brought

    friend bool operator==(const Bgp_Neighbor_Record&, const Bgp_Neighbor_Record&) = default;
};

// BGP "network" statement; Mask is the classful mask when none was given.
struct Bgp_Network_Record {
    std::string Network;
    std::string Mask;

    friend bool operator==(const Bgp_Network_Record&, const Bgp_Network_Record&) = default;
};

struct Routing_Record {
    static constexpr int kMaxNetworks = 10;  // per protocol
    static constexpr int kEigrpAsSlots = 5;
    static constexpr int kIgrpAsSlots = 2;
    static constexpr int kOspfProcessSlots = 10;
    static constexpr int kMaxEigrpNeighbors = 20;
    static constexpr int kMaxOspfNeighbors = 20;
    static constexpr int kMaxIsisNeighbors = 6;
    static constexpr int kMaxIsisNets = 4;
    static constexpr int kMaxLsas = 30;
    static constexpr int kMaxOspfAreaTypes = 5;
    static constexpr int kRedistributionLast = 7;  // slots 1..6 by owner; 0 when none is free
    static constexpr int kMaxBgpNeighbors = 10;
    static constexpr int kMaxBgpNetworks = 10;

    // Isis_Is_Type and Interface_Record::Isis_Circuit_Type values.
    static constexpr int16_t kIsisLevel1 = 1;
    static constexpr int16_t kIsisLevel2Only = 2;
    static constexpr int16_t kIsisLevel1And2 = 12;

    Routing_Record();
    Routing_Record(const Routing_Record&);
    Routing_Record(Routing_Record&&) noexcept;
    Routing_Record& operator=(const Routing_Record&);
    Routing_Record& operator=(Routing_Record&&) noexcept;
    ~Routing_Record();

    int16_t Eigrp_Enabled = kFalse;
    int16_t Eigrp_Network_Count = 0;
    platform::FixedTable<int16_t, kEigrpAsSlots> Eigrp_As;
    platform::FixedTable<std::string, kMaxNetworks> Eigrp_Networks;
    platform::FixedTable<Eigrp_Neighbor_Record, kMaxEigrpNeighbors> Eigrp_Neighbors;
    int16_t Eigrp_Neighbor_Count = 0;
    platform::FixedTable<std::string, kMaxNetworks> Igrp_Networks;
    int16_t Igrp_Network_Count = 0;
    int16_t Igrp_Enabled = kFalse;
    platform::FixedTable<int16_t, kIgrpAsSlots> Igrp_As;
    int16_t Isis_Enabled = kFalse;
    int16_t Isis_Tag = 0;
    platform::FixedTable<std::string, kMaxIsisNets> Isis_Nets;
    int16_t Isis_Net_Count = 0;
    int16_t Isis_Is_Type = 0;
    platform::FixedTable<Isis_Neighbor_Record, kMaxIsisNeighbors> Isis_Neighbors;
    int16_t Isis_Neighbor_Count = 0;
    platform::FixedTable<Ospf_Neighbor_Record, kMaxOspfNeighbors> Ospf_Neighbors;
    int16_t Ospf_Neighbor_Count = 0;
    platform::FixedTable<Ospf_Network_Entry, kMaxNetworks> Ospf_Networks;
    int16_t Ospf_Network_Count = 0;
    int16_t Ospf_Lsa_Count = 0;
    platform::FixedTable<Ospf_Lsa_Record, kMaxLsas> Ospf_Database;
    platform::FixedTable<Ospf_Area_Type_Entry, kMaxOspfAreaTypes> Ospf_Area_Types;
    int16_t Ospf_Enabled = kFalse;
    platform::FixedTable<int16_t, kOspfProcessSlots> Ospf_Process_Ids;
    int16_t Rip_Enabled = kFalse;
    int16_t Rip_Version_2 = kFalse;
    platform::FixedTable<std::string, kMaxNetworks> Rip_Networks;
    int16_t Rip_Network_Count = 0;
    platform::FixedTable<Redistribution_Record, kRedistributionLast, 0> Redistribution;
    int16_t Bgp_Enabled = kFalse;
    std::string Bgp_As;
    platform::FixedTable<Bgp_Neighbor_Record, kMaxBgpNeighbors> Bgp_Neighbors;
    int16_t Bgp_Neighbor_Count = 0;
    platform::FixedTable<Bgp_Network_Record, kMaxBgpNetworks> Bgp_Networks;
    int16_t Bgp_Network_Count = 0;

    friend bool operator==(const Routing_Record&, const Routing_Record&) = default;
};
