/*
 * Decides how a port behaves as an OSPF link and who leads it. The link type comes from the
 * configured network type first and the hardware second, and Ospf_Adjacent builds on it together
 * with the DR and BDR stored on the port. Elect_Designated_Router fills those two fields from the
 * port and the neighbour table, so adjacency on a multi-access port follows from the last
 * election.
 */
#include "simulator/routing/ospf_election.h"

#include <algorithm>
#include <vector>

#include "simulator/routing/router_id.h"

namespace routing {

namespace {

// One router standing for election, with the roles it claims for itself. self marks this router,
// whose claims can change between passes.
struct Candidate {
    int16_t priority = 0;
    uint32_t id = 0;
    std::string address;
    bool says_dr = false;
    bool says_bdr = false;
    bool self = false;
};

// A strict comparison: on a full tie the candidate found earlier stays. Anyone beats an empty
// place.
bool better(const Candidate& a, const Candidate* b) {
    if (b == nullptr) return true;
    if (a.priority != b->priority) return a.priority > b->priority;
    return a.id > b->id;
}

}  // namespace

bool Ospf_Names_Router(const std::string& address) { return !address.empty() && address != "0.0.0.0"; }

bool Ospf_Frame_Relay(const Device_Record& device, const Interface_Record& port) {
    if (port.Encapsulation == "FRAME-RELAY") return true;
    // A sub-interface inherits frame relay from its parent; the test against &port covers a port
    // that names itself as parent.
    const Interface_Record* parent =
        is_true(port.Is_Subinterface) ? device.Interfaces.find(port.Parent_Interface) : nullptr;
    return parent != nullptr && parent != &port && parent->Encapsulation == "FRAME-RELAY";
}

bool Ospf_Point_To_Point(const Device_Record& device, const Interface_Record& port) {
    const std::string& type = port.Ospf_Network_Type;
    if (type == "POINT-TO-POINT" || type == "POINT-TO-MULTIPOINT") return true;
    if (type == "BROADCAST" || type == "NON-BROADCAST") return false;
    // Without a configured type, a sub-interface goes by its own flag and never by its media.
    if (is_true(port.Is_Subinterface)) return is_true(port.Point_To_Point);
    return (port.Media == "SERIAL" || port.Media == "BRI") && !Ospf_Frame_Relay(device, port);
}

bool Ospf_Adjacent(const Device_Record& device, const Interface_Record& port, const Ospf_Neighbor_Record& nb) {
    if (Ospf_Point_To_Point(device, port)) return true;
    if (!Ospf_Names_Router(port.Ospf_Dr)) return false;  // still waiting for the election
    const auto serving = [&](const std::string& address) {
        return address == port.Ospf_Dr || (Ospf_Names_Router(port.Ospf_Bdr) && address == port.Ospf_Bdr);
    };
    return serving(port.Ip_Address) || serving(nb.Interface_Address);
}

void Elect_Designated_Router(Device_Record& device, int16_t n, const std::string& router_id) {
    if (!device.Interfaces.in_range(n)) return;
    Interface_Record& port = device.Interfaces[n];
    std::vector<Candidate> candidates;
    if (port.Ospf_Priority > 0 && !port.Ip_Address.empty()) {
        candidates.push_back({port.Ospf_Priority, Router_ID_Value(router_id), port.Ip_Address,
                              port.Ospf_Dr == port.Ip_Address, port.Ospf_Bdr == port.Ip_Address, true});
    }
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Name != port.Interface_Name || nb.Interface_Address.empty() || nb.Priority <= 0) continue;
        // A neighbour that shares the router's own address or ID is a
        // typing slip, not a second router to elect.
        if (nb.Interface_Address == port.Ip_Address || nb.Neighbor_Id == router_id) continue;
        candidates.push_back({nb.Priority, Router_ID_Value(nb.Neighbor_Id), nb.Interface_Address,
                              nb.DR == nb.Interface_Address, nb.BDR == nb.Interface_Address, false});
    }
    std::string dr;
    std::string bdr;
    // A second pass lets the router's new role count. Take two new routers with equal priority and
    // IDs 1 and 2: on router 2 the first pass makes it DR with no backup; now declared DR, it is
    // passed over as backup in the second, and router 1 gets that place.
    for (int pass = 0; pass < 2; ++pass) {
        const Candidate* backup = nullptr;
        bool declared = false;
        for (const Candidate& c : candidates) {
            if (c.says_dr) continue;
            // The first one that declares itself BDR displaces any undeclared favourite, whatever
            // their priorities.
            if (c.says_bdr && (!declared || better(c, backup))) {
                backup = &c;
                declared = true;
            } else if (!declared && better(c, backup)) {
                backup = &c;
            }
        }
        const Candidate* designated = nullptr;
        for (const Candidate& c : candidates)
            if (c.says_dr && better(c, designated)) designated = &c;
        if (designated == nullptr) designated = backup;
        dr = designated != nullptr ? designated->address : std::string();
        // One router cannot hold both places, so the backup stays empty when it was moved up to
        // DR.
        bdr = backup != nullptr && backup != designated ? backup->address : std::string();
        bool changed = false;
        for (Candidate& c : candidates) {
            if (!c.self) continue;
            const bool now_dr = c.address == dr;
            const bool now_bdr = c.address == bdr;
            changed = now_dr != c.says_dr || now_bdr != c.says_bdr;
            c.says_dr = now_dr;
            c.says_bdr = now_bdr;
        }
        if (!changed) break;
    }
    port.Ospf_Dr = dr;
    port.Ospf_Bdr = bdr;
}

}  // namespace routing
