#pragma once
// What a new physical interface of each kind starts with on its line, and
// the start values of an existing interface by its kind: "no bandwidth" and
// "no ip ospf cost" go back to them, and the running configuration writes a
// bandwidth only where it differs.

#include <cstdint>
#include <string>

#include "simulator/devices/interface_record.h"

struct Line_Start {
    const char* media;
    const char* layer2_type;
    const char* encapsulation;      // the default one and the one in use
    const char* ipx_encapsulation;  // nullptr: left as it is
    const char* bandwidth;          // nullptr: left as it is (none)
    int16_t ospf_cost;
};

inline constexpr Line_Start Serial_Start{"SERIAL", "HDLC", "HDLC", "HDLC", "1544", 64};
inline constexpr Line_Start Ethernet_Start{"ETHERNET", "ETHERNET", "ARPA", "NOVELL-ETHER", "10000", 10};
inline constexpr Line_Start Fast_Ethernet_Start{"ETHERNET", "ETHERNET", "ARPA", "NOVELL-ETHER", "100000", 1};
inline constexpr Line_Start Gigabit_Ethernet_Start{"ETHERNET", "ETHERNET", "ARPA", nullptr, "100000000", 1};
inline constexpr Line_Start Bri_Start{"BRI", "HDLC", "HDLC", nullptr, nullptr, 1500};

// The start values of the interface's kind; nullptr for the logical kinds,
// which start without bandwidth and cost.
const Line_Start* Line_Start_Of(const Interface_Record& port);

std::string Start_Bandwidth(const Interface_Record& port);
int16_t Start_Ospf_Cost(const Interface_Record& port);
// The start cost of any interface of the device: a sub-interface starts
// with its main interface's kind's cost.
int16_t Start_Ospf_Cost(const DynTable<Interface_Record>& interfaces, const Interface_Record& port);
// The start bandwidth of any interface of the device: a sub-interface's is
// its main interface's kind's, a loopback's and a dialer's their own.
std::string Start_Bandwidth(const DynTable<Interface_Record>& interfaces, const Interface_Record& port);
// The bandwidth in use: the one typed, else the start one.
std::string Bandwidth_In_Use(const DynTable<Interface_Record>& interfaces, const Interface_Record& port);
// The OSPF cost the bandwidth in use gives: 100 Mbit/s divided by it (10
// for 10 Mbit/s Ethernet, 1 for FastEthernet, 64 for a T1 serial), at least
// 1; an interface without a bandwidth keeps its kind's start cost.
int16_t Ospf_Cost_Of_Bandwidth(const DynTable<Interface_Record>& interfaces, const Interface_Record& port);
