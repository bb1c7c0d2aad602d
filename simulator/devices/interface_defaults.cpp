/*
 * Finds the start bandwidth and OSPF cost of an interface and derives a cost from the bandwidth in
 * use. The lookup by media and name picks a shared constant row, and the one-argument functions
 * read from it. The overloads that also take the interface table first send a sub-interface to its
 * parent, then fall back on the interface itself.
 */
#include "simulator/devices/interface_defaults.h"

#include <algorithm>
#include <cstdint>

const Line_Start* Line_Start_Of(const Interface_Record& port) {
    if (port.Media == "SERIAL") return &Serial_Start;
    if (port.Media == "BRI") return &Bri_Start;
    if (port.Media != "ETHERNET") return nullptr;
    const std::string& name = port.Interface_Name;
    // The match must be at the start of the name, so "FastEthernet0/1" does not count as
    // "Ethernet".
    if (name.rfind("Ethernet", 0) == 0) return &Ethernet_Start;
    if (name.rfind("GigabitEthernet", 0) == 0) return &Gigabit_Ethernet_Start;
    // FastEthernet ports, also those a 5000-style switch names "1/1".
    return &Fast_Ethernet_Start;
}

std::string Start_Bandwidth(const Interface_Record& port) {
    const Line_Start* start = Line_Start_Of(port);
    // The BRI row has a null bandwidth, which must not reach the std::string constructor.
    return start != nullptr && start->bandwidth != nullptr ? start->bandwidth : "";
}

int16_t Start_Ospf_Cost(const Interface_Record& port) {
    const Line_Start* start = Line_Start_Of(port);
    return start != nullptr ? start->ospf_cost : 0;
}

int16_t Start_Ospf_Cost(const DynTable<Interface_Record>& interfaces, const Interface_Record& port) {
    if (port.Media == "SUBINT") {
        // A missing parent, or a sub-interface that names itself as parent, falls through to the
        // plain lookup, which gives 0 for "SUBINT".
        if (const Interface_Record* parent = interfaces.find(port.Parent_Interface); parent && parent != &port) {
            return Start_Ospf_Cost(*parent);
        }
    }
    return Start_Ospf_Cost(port);
}

std::string Start_Bandwidth(const DynTable<Interface_Record>& interfaces, const Interface_Record& port) {
    if (port.Media == "SUBINT") {
        if (const Interface_Record* parent = interfaces.find(port.Parent_Interface); parent && parent != &port) {
            return Start_Bandwidth(*parent);
        }
    }
    if (port.Media == "LOOPBACK") return "8000000";
    if (port.Media == "DIALER") return "56";
    return Start_Bandwidth(port);
}

std::string Bandwidth_In_Use(const DynTable<Interface_Record>& interfaces, const Interface_Record& port) {
    return port.Bandwidth.empty() ? Start_Bandwidth(interfaces, port) : port.Bandwidth;
}

int16_t Ospf_Cost_Of_Bandwidth(const DynTable<Interface_Record>& interfaces, const Interface_Record& port) {
    const std::string bandwidth = Bandwidth_In_Use(interfaces, port);
    int64_t kbits = 0;
    for (const char ch : bandwidth) {
        // One character that is not a digit voids the whole number, and the start cost is used
        // instead.
        if (ch < '0' || ch > '9') {
            kbits = 0;
            break;
        }
        // The cap at 2^40 keeps the next multiplication by ten within 64 bits, however long the
        // digit text is.
        kbits = std::min<int64_t>(kbits * 10 + (ch - '0'), int64_t{1} << 40);
    }
    if (kbits <= 0) return Start_Ospf_Cost(interfaces, port);
    // 1544 gives 64 and 56 gives 1785; 100000000 divides to 0 and is raised to 1, while 1 gives
    // 100000 and is cut to 32767, the largest int16_t.
    return static_cast<int16_t>(std::clamp<int64_t>(100000 / kbits, 1, 32767));
}
