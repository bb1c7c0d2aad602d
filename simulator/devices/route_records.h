#pragma once
// Route-side records kept in the device record and carried by routing
// updates: routes, static routes, IPX routes, interface summary addresses,
// OSPF area ranges and OSPF link-state entries. Their contents are filled and
// read by the routing code; only their layout lives here.

#include <cstdint>
#include <string>

#include "simulator/devices/record_basics.h"

// One route of the candidate list, the routing table, the BGP table or a
// routing update. Two routes are the same route when Admin_Dist, NET_PORTION,
// Slash_Mask and Out_Interface agree.
struct Route_Entry {
    static constexpr int16_t kWithdrawnDistance = 1000;  // removed by the next ageing pass
    static constexpr int16_t kRemoveAge = 100;            // marked for removal

    int16_t Admin_Dist = 0;
    int16_t Superseded = kFalse;
    int16_t Age = 0;
    std::string ASPath;      // BGP table entries only
    std::string Route_Type;  // "C", "S", "R", "I", "D", "O", "O IA", "O E2", "i", "i L1", "i L2", "B"
    std::string Slash_Mask;  // prefix length as decimal digits
    int32_t metric = 0;
    std::string next_hop;
    int16_t interface_number = 0;
    std::string Out_Interface;
    std::string out_interface_IP;
    int16_t Out_Interface_Number = 0;
    int16_t Area_Range_Mark = 0;
    std::string Router_ID;
    std::string NET_PORTION;  // dotted network address
    int32_t Created_Time = 0;  // Tick_Count when the entry was added

    friend bool operator==(const Route_Entry&, const Route_Entry&) = default;
};

// One "ip route" entry: four texts as typed; Distance is "1" when none was typed.
struct Static_Route_Entry {
    std::string Network;
    std::string Mask;
    std::string Next_Hop;
    std::string Distance;

    friend bool operator==(const Static_Route_Entry&, const Static_Route_Entry&) = default;
};

// One IPX route: the route display's columns and the IPX route calculation's own.
struct Ipx_Route_Record {
    int16_t Admin_Dist = 0;  // 0 connected, 120 IPX RIP
    int16_t Superseded = kFalse;
    int16_t Age = 0;
    std::string Route_Code;  // "C" connected, "R" learned by IPX RIP
    std::string Network;     // network, "." and node where one is known
    int32_t Hops = 0;
    int16_t Interface_Index = 0;
    std::string Next_Hop;  // network.node of the next router; "null" for connected networks
    std::string Out_Interface;
    int16_t Out_Interface_Number = 0;

    friend bool operator==(const Ipx_Route_Record&, const Ipx_Route_Record&) = default;
};

// One "ip summary-address" entry of an interface.
struct Summary_Address_Record {
    std::string Address;
    std::string Mask;
    std::string Summary_Type;  // "R" RIP, "D" EIGRP
    int32_t Covered_Count = 0;
    DynTable<Route_Entry> Covered_Routes;  // copies of the covered routes, entries 1..Covered_Count
    Route_Entry Summary_Route;
    int32_t Summary_AS = 0;  // EIGRP autonomous system; 0 for RIP

    friend bool operator==(const Summary_Address_Record&, const Summary_Address_Record&) = default;
};

// One OSPF "area ... range" entry.
struct OSPF_Area_Range_Record {
    std::string Network;
    std::string Mask;
    int32_t Range_Route_Count = 0;
    DynTable<Route_Entry> Range_Routes;  // copies of the covered routes, entries 1..Range_Route_Count
    std::string Area;

    friend bool operator==(const OSPF_Area_Range_Record&, const OSPF_Area_Range_Record&) = default;
};

// One OSPF link-state entry: of the database and of an LSA packet.
struct Ospf_Lsa_Record {
    int16_t Lsa_Type = 0;  // 1 router, 2 network, 3 summary
    std::string Area;
    std::string Mask;
    std::string Priority;
    std::string DR;
    std::string BDR;
    std::string Link_ID;
    std::string Link_Network;
    std::string Link_Router_ID;  // "SUMMARY" marks a range summary
    int16_t Age = 0;
    int16_t In_Interface = 0;
    std::string Adv_Router;
    int16_t Cost = 0;  // the metric that flooding raises

    friend bool operator==(const Ospf_Lsa_Record&, const Ospf_Lsa_Record&) = default;
};
