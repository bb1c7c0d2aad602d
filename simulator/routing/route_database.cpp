#include "simulator/routing/route_database.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/devices/line_rules.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_summarization.h"
#include "simulator/routing/static_routes.h"

namespace routing {

namespace {

constexpr int16_t kCountLimit = std::numeric_limits<int16_t>::max();
constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

// Stores entry at slot count + 1, growing the table when its bound is
// reached. False (and one log line) only when the 16-bit count is full.
bool append_counted(DynTable<Route_Entry>& table, int16_t& count, const Route_Entry& entry, const char* procedure) {
    if (count < 0 || count >= kCountLimit) {
        strovan_log::log_failure(procedure, "frmDocument", 6, "Overflow");
        return false;
    }
    if (count >= table.last()) table.redim(count + 1);
    ++count;
    // Assigned into the slot, whose texts keep their storage.
    table[count] = entry;
    return true;
}

// Per network text the best candidate so far, in a flat open-addressing
// table reused from call to call: the calculation runs twice every five
// seconds on every router.
class Best_By_Network {
public:
    struct Best {
        int16_t dist = 0;
        int32_t metric = 0;
        int index = 0;  // 0: free slot
    };

    void reset(int entries) {
        std::size_t size = 16;
        while (size < static_cast<std::size_t>(entries) * 2) size *= 2;
        slots_.assign(size, Best{});
        mask_ = size - 1;
    }

    // The slot number of net; its slot is free (index 0) when net is new.
    std::size_t find(const DynTable<Route_Entry>& candidates, const std::string& net) const {
        std::size_t at = std::hash<std::string_view>{}(net) & mask_;
        while (slots_[at].index != 0 && candidates[slots_[at].index].NET_PORTION != net) at = (at + 1) & mask_;
        return at;
    }
    Best& operator[](std::size_t at) { return slots_[at]; }

private:
    std::vector<Best> slots_;
    std::size_t mask_ = 0;
};

// Per interface slot whether routes may leave by it, read once per walk
// over the candidates.
class Usable_Interfaces {
public:
    explicit Usable_Interfaces(const Device_Record& device) {
        if (device.Device_Type != "router") return;
        const int last = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
        usable_.assign(static_cast<std::size_t>(std::max(last, 0)) + 1, true);
        for (int i = 1; i <= last; ++i) usable_[static_cast<std::size_t>(i)] = Interface_Carries_Routes(device, i);
    }
    bool operator()(int interface_number) const {
        return interface_number <= 0 || static_cast<std::size_t>(interface_number) >= usable_.size() ||
               usable_[static_cast<std::size_t>(interface_number)];
    }

private:
    std::vector<bool> usable_;
};

// Removes the candidates the test picks, from the back so that a removal
// does not move the ones still to see; true when one went.
template <class Pick>
bool remove_candidates(Device_Record& device, Pick&& pick) {
    bool removed = false;
    for (int i = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last()); i >= 1; --i) {
        if (!pick(device.Candidate_Routes[i])) continue;
        remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, i);
        removed = true;
    }
    if (removed) device.Candidate_Index.invalidate();
    return removed;
}

}  // namespace

bool Interface_Carries_Routes(const Device_Record& device, int interface_number) {
    if (device.Device_Type != "router" || interface_number <= 0) return true;
    if (interface_number > device.Interface_Count + device.Logical_Interface_Count) return true;
    const Interface_Record* port = device.Interfaces.find(interface_number);
    if (port == nullptr) return true;
    // A PRI group's BRI channels carry calls while shut.
    const bool shut = port->Shutdown == kTrue && !Carries_Calls_While_Shut(device, *port);
    return !shut && port->Line_Protocol == "up";
}

bool Withdraw_Routes_Through_Down_Interfaces(Device_Record& device) {
    if (device.Device_Type != "router") return false;
    const Usable_Interfaces usable(device);
    return remove_candidates(device, [&](const Route_Entry& route) { return !usable(route.interface_number); });
}

void Withdraw_Routes_From(Device_Record& device, const std::string& next_hop, int16_t admin_dist) {
    if (next_hop.empty()) return;
    remove_candidates(device, [&](const Route_Entry& route) {
        return route.Admin_Dist == admin_dist && route.next_hop == next_hop;
    });
}

bool Is_Protocol_Route(const std::string& protocol, const std::string& route_type) {
    if (protocol == "rip") return route_type == "R";
    if (protocol == "igrp") return route_type == "I";
    if (protocol == "eigrp") return route_type == "D" || route_type.rfind("D ", 0) == 0;
    if (protocol == "ospf") return route_type == "O" || route_type.rfind("O ", 0) == 0;
    if (protocol == "isis") return route_type == "i" || route_type.rfind("i ", 0) == 0;
    if (protocol == "bgp") return route_type == "B";
    return false;
}

void Withdraw_Protocol_Routes(Device_Record& device, const std::string& protocol) {
    remove_candidates(device, [&](const Route_Entry& route) { return Is_Protocol_Route(protocol, route.Route_Type); });
    if (protocol == "bgp") {
        for (int i = 1; i <= std::min<int>(device.Bgp_Table_Count, device.Bgp_Table.last()); ++i)
            device.Bgp_Table[i] = Route_Entry{};
        device.Bgp_Table_Count = 0;
    }
    Calculate_Routing_Table(device);
}

bool Is_Own_Address(const Device_Record& device, const std::string& address) {
    if (address.empty()) return false;
    const int last = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    for (int i = 1; i <= last; ++i)
        if (device.Interfaces[i].Ip_Address == address) return true;
    return false;
}

void Reapply_Summaries(Device_Record& device) {
    const int last = device.Interface_Count < device.Interfaces.last() ? device.Interface_Count
                                                                          : device.Interfaces.last();
    for (int i = 1; i <= last; ++i) {
        DynTable<Summary_Address_Record>& list = device.Interfaces[i].Summary_Addresses;
        for (int k = 1; k <= list.last(); ++k) {
            Route_Summarization::Collect_Summarized_Routes(list[k], device);
            Route_Summarization::Build_Summary_Route(list[k], device, static_cast<int16_t>(i));
        }
    }
}

Route_Entry New_Route_Entry(const Route_Offer& offer) {
    Route_Entry route;
    route.Admin_Dist = offer.Admin_Dist;
    route.Slash_Mask = std::to_string(offer.Slash_Mask);
    route.metric = offer.metric;
    route.NET_PORTION = offer.NET_PORTION;
    route.Out_Interface = offer.Out_Interface;
    route.Route_Type = offer.Route_Type;
    route.Age = 1;
    route.out_interface_IP = offer.out_interface_IP;
    route.next_hop = offer.next_hop;
    route.interface_number = offer.interface_number;
    route.Out_Interface_Number = offer.interface_number;
    return route;
}

bool Keeps_Path_Per_Next_Hop(const std::string& route_type) {
    if (route_type.empty()) return false;
    const char code = route_type[0];
    return code == 'O' || code == 'D' || code == 'i' || code == 'I' || code == 'R';
}

namespace {

// A path that can carry traffic now: not through the router itself, not
// withdrawn, not over a line that is down or shut, not held unreachable.
bool usable_path(const Device_Record& device, const Route_Entry& route) {
    return !Is_Own_Address(device, route.next_hop) && route.Admin_Dist != Route_Entry::kWithdrawnDistance &&
           Interface_Carries_Routes(device, route.interface_number) && !Is_Possibly_Down(route);
}

bool may_share(const Route_Entry& route) {
    if (route.next_hop.empty() || route.Area_Range_Mark == 3) return false;
    return Keeps_Path_Per_Next_Hop(route.Route_Type) || route.Route_Type == "R";
}

}  // namespace

Equal_Cost_Paths::Equal_Cost_Paths(const Device_Record& device) : device_(device) {
    const int count = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last());
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (may_share(route)) by_network_[route.NET_PORTION].push_back(i);
    }
}

std::vector<const Route_Entry*> Equal_Cost_Paths::others(const Route_Entry& route) const {
    std::vector<const Route_Entry*> paths;
    if (!may_share(route) || Is_Possibly_Down(route)) return paths;
    const auto found = by_network_.find(route.NET_PORTION);
    if (found == by_network_.end()) return paths;
    for (const int i : found->second) {
        if (paths.size() + 1 >= kMaxEqualCostPaths) break;
        const Route_Entry& other = device_.Candidate_Routes[i];
        if (other.Slash_Mask != route.Slash_Mask || other.Route_Type != route.Route_Type ||
            other.Admin_Dist != route.Admin_Dist || other.metric != route.metric)
            continue;
        if (other.next_hop == route.next_hop && other.Out_Interface == route.Out_Interface) continue;
        if (!usable_path(device_, other)) continue;
        // Two offers of one path (a refresh that came as a copy) count once.
        const bool seen = std::any_of(paths.begin(), paths.end(), [&](const Route_Entry* path) {
            return path->next_hop == other.next_hop && path->Out_Interface == other.Out_Interface;
        });
        if (!seen) paths.push_back(&other);
    }
    return paths;
}

bool Equal_Cost_Paths::another_leaves_by(const Route_Entry& route, int16_t i) const {
    const std::vector<const Route_Entry*> paths = others(route);
    return std::any_of(paths.begin(), paths.end(), [i](const Route_Entry* path) { return path->interface_number == i; });
}

void update_routes(Device_Record& device, const Route_Offer& offer, int32_t now) {
    strovan_log::Procedure procedure("Update Routes()", "frmDocument");
    // A path whose next hop is the router itself leads nowhere: whatever
    // source offers it (a protocol's copy of the router's own
    // advertisements among them), it never becomes a candidate.
    // Nor does one that leaves by a line that is down or shut: it would
    // stand for a path that carries nothing.
    if (Is_Own_Address(device, offer.next_hop) || !Interface_Carries_Routes(device, offer.interface_number)) {
        Reapply_Summaries(device);
        return;
    }
    const std::string key =
        Candidate_Route_Index::key(offer.Admin_Dist, offer.NET_PORTION, offer.Slash_Mask, offer.Out_Interface);
    const std::vector<int>& found =
        device.Candidate_Index.find(device.Candidate_Routes, device.Candidate_Route_Count, key);
    // A protocol that keeps a path per next hop refreshes only the path of
    // the neighbour that offers it: a second neighbour on the same interface
    // (two routers on one LAN) is a second path, equal or not.
    std::vector<int> matches;
    matches.reserve(found.size());
    for (const int index : found) {
        const Route_Entry& route = device.Candidate_Routes[index];
        if (!Keeps_Path_Per_Next_Hop(offer.Route_Type) || !Keeps_Path_Per_Next_Hop(route.Route_Type) ||
            route.next_hop == offer.next_hop || Is_Own_Address(device, route.next_hop))
            matches.push_back(index);
    }
    if (!matches.empty()) {
        for (const int index : matches) {
            Route_Entry& route = device.Candidate_Routes[index];
            // One that leads through an address the router has taken since
            // takes the offer's path.
            if (Is_Own_Address(device, route.next_hop)) {
                const int32_t created = route.Created_Time;
                route = New_Route_Entry(offer);
                route.Created_Time = created;
            } else if (route.next_hop == offer.next_hop) {
                // The source's latest word stands: a neighbour that
                // advertises the route again with another metric, better or
                // worse, changes the path's metric, and the next calculation
                // weighs the paths anew.
                route.metric = offer.metric;
                route.Route_Type = offer.Route_Type;
                route.out_interface_IP = offer.out_interface_IP;
            }
            route.Age = 0;
            route.Router_ID = offer.Router_ID;
        }
    } else {
        Route_Entry route = New_Route_Entry(offer);
        route.Router_ID = offer.Router_ID;
        route.Created_Time = now;
        if (append_counted(device.Candidate_Routes, device.Candidate_Route_Count, route, "Update Routes()")) {
            device.Candidate_Index.appended(device.Candidate_Route_Count, key, device.Candidate_Route_Count);
        }
    }
    Reapply_Summaries(device);
}

void Withdraw_Unaddressed_Connected_Routes(Device_Record& device) {
    bool removed = false;
    // Backwards, so that a removal does not move the candidates still to see.
    for (int i = std::min<int>(device.Candidate_Route_Count, device.Candidate_Routes.last()); i >= 1; --i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (route.Route_Type != "C") continue;
        const Interface_Record* port = device.Interfaces.find(route.interface_number);
        // A connected network belongs to the address that makes it: once the
        // interface has lost that address, or holds another network, the
        // route leaves at once instead of ageing out.
        const bool still_addressed = port != nullptr && !text::trim_blanks(port->Ip_Address).empty() &&
                                     port->Network_Address == route.NET_PORTION &&
                                     std::to_string(port->Prefix_Length) == route.Slash_Mask;
        if (still_addressed) continue;
        remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, i);
        removed = true;
    }
    if (removed) device.Candidate_Index.invalidate();
}

void Routes_For_Connected_Interfaces(Device_Record& device, int32_t now) {
    strovan_log::Procedure procedure("Routes for connected Interfaces()", "frmDocument");
    if (device.Device_Type == "Switch1900") return;
    const int total = device.Interface_Count + device.Logical_Interface_Count;
    Withdraw_Unaddressed_Connected_Routes(device);
    Withdraw_Routes_Through_Down_Interfaces(device);
    for (int i = 1; i <= total && i <= device.Interfaces.last(); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || text::trim_blanks(port.Ip_Address).empty()) continue;
        Route_Offer offer;
        offer.NET_PORTION = port.Network_Address;
        // The name of a sub-interface already carries its suffix.
        offer.Out_Interface = port.Interface_Name;
        offer.Slash_Mask = port.Prefix_Length;
        offer.Admin_Dist = 0;
        offer.Route_Type = "C";
        offer.metric = 1;
        offer.out_interface_IP = port.Ip_Address;
        offer.interface_number = static_cast<int16_t>(i);
        update_routes(device, offer, now);
    }
    Calculate_Routing_Table(device);
    if (device.Device_Type == "router") Offer_Reachable_Static_Routes(device, now);
}

void Withdraw_Routes_Via(Device_Record& device, const std::string& next_hop, const std::string& out_interface,
                         int16_t admin_dist, const std::string& network) {
    remove_candidates(device, [&](const Route_Entry& route) {
        return route.Admin_Dist == admin_dist && route.next_hop == next_hop && route.Out_Interface == out_interface &&
               (network.empty() || route.NET_PORTION == network);
    });
}

void Maintain_Routing_Table(Device_Record& device) {
    strovan_log::Procedure procedure("Maintain Routing Table()", "frmDocument");
    const int16_t count = device.Candidate_Route_Count;
    for (int i = 1; i <= count && i <= device.Candidate_Routes.last(); ++i) {
        Route_Entry& route = device.Candidate_Routes[i];
        // Ages are steps, not clock readings: a wrap of the seconds counter
        // cannot disturb them.
        route.Age = static_cast<int16_t>(route.Age < kCountLimit - kAgeStep ? route.Age + kAgeStep : kCountLimit);
        if (route.Route_Type == "S" && route.Age != kMarkedStaticAge) route.Age = 0;
        if (route.NET_PORTION.empty() || route.Admin_Dist == Route_Entry::kWithdrawnDistance) {
            route.Age = Route_Entry::kRemoveAge;
        }
        // A learnt RIP route keeps RIP's own timers: possibly down after its
        // invalid time, removed at its flush time.
        if (route.Age > (Is_Rip_Learnt(route) ? kRipFlushAge - 1 : kAgeLimit)) {
            remove_table_entry(device.Candidate_Routes, device.Candidate_Route_Count, i);
            break;
        }
    }
    Reapply_Summaries(device);
}

void Calculate_Routing_Table(Device_Record& device) {
    strovan_log::Procedure procedure("Calculate Routing Table()", "frmDocument");
    const int count = device.Candidate_Route_Count < device.Candidate_Routes.last() ? device.Candidate_Route_Count
                                                                                     : device.Candidate_Routes.last();
    device.Routing_Table_Count = 0;
    for (int i = 1; i <= count && i <= device.Routing_Table.last(); ++i) device.Routing_Table[i].NET_PORTION = "0";

    // One forward pass: a candidate is superseded when an earlier one for
    // its network is strictly better (lower distance, or equal distance and
    // lower metric); the winner of a network is the last of its best.
    thread_local Best_By_Network best;
    thread_local std::vector<std::size_t> slot_of;
    best.reset(count);
    slot_of.resize(static_cast<std::size_t>(count) + 1);
    const Usable_Interfaces usable(device);
    for (int i = 1; i <= count; ++i) {
        Route_Entry& route = device.Candidate_Routes[i];
        route.Superseded = kFalse;
        // A candidate through an address the router has taken since it was
        // offered stands for no path; nor does one withdrawn and waiting for
        // the ageing pass, or one whose line is down or shut.
        if (Is_Own_Address(device, route.next_hop) || route.Admin_Dist == Route_Entry::kWithdrawnDistance ||
            !usable(route.interface_number)) {
            slot_of[i] = kNoSlot;
            continue;
        }
        slot_of[i] = best.find(device.Candidate_Routes, route.NET_PORTION);
        Best_By_Network::Best& b = best[slot_of[i]];
        if (b.index != 0 && (b.dist < route.Admin_Dist || (b.dist == route.Admin_Dist && b.metric < route.metric))) {
            route.Superseded = kTrue;
        } else {
            b = {route.Admin_Dist, route.metric, i};
        }
    }
    for (int i = 1; i <= count; ++i) {
        const Route_Entry& route = device.Candidate_Routes[i];
        if (slot_of[i] == kNoSlot || best[slot_of[i]].index != i) continue;
        append_counted(device.Routing_Table, device.Routing_Table_Count, route, "Calculate Routing Table()");
    }
}

}  // namespace routing
