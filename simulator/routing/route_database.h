#pragma once
// The route database of a device: offers into the candidate list, the
// connected routes of up and addressed interfaces, ageing, and the choice of
// one winner per network for the routing table. All of it works on the record
// it is given (the device window's own record when the timers run).
//
// Nothing is lost for want of room: the candidate list and the routing table
// grow past their first bounds (80 and 50); only a 16-bit count that is full
// refuses an entry, with one log line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "simulator/devices/device_record.h"

namespace routing {

// What a source offers: the arguments of update_routes.
struct Route_Offer {
    std::string NET_PORTION;
    std::string Out_Interface;
    std::string next_hop;
    int16_t Slash_Mask = 0;
    int16_t Admin_Dist = 0;
    std::string Route_Type;
    int32_t metric = 0;
    std::string out_interface_IP;
    int16_t interface_number = 0;
    std::string Router_ID;
};

// The entry an offer makes when nothing matches it: Age 1, the offer's
// interface as both interface numbers, no creation time.
Route_Entry New_Route_Entry(const Route_Offer& offer);

// Ageing: +3 per pass; expired above 24; 100 marks removal; a static route
// that carried the removal mark reaches 103.
inline constexpr int16_t kAgeStep = 3;
inline constexpr int16_t kAgeLimit = 24;
inline constexpr int16_t kMarkedStaticAge = 103;

// Refreshes every candidate with the offer's identity (Age 0, Router_ID) or
// appends it (Age 1, Created_Time = now), then re-applies the summaries. A
// candidate refreshed by the source that gave it (the same next hop) takes
// the offer's metric and code: the path costs what its source says now. An
// offer through one of the device's own addresses, or leaving by an
// interface that carries no routes, changes nothing.
void update_routes(Device_Record& device, const Route_Offer& offer, int32_t now);

// Removes every connected candidate whose interface no longer holds the
// address that makes its network (the address removed or replaced).
void Withdraw_Unaddressed_Connected_Routes(Device_Record& device);

// First the withdrawal above, then one "C" offer per interface whose line
// protocol is up and that has an address; then the routing-table
// calculation. On a router, static routes then follow reachability (see
// static_routes.h). A "Switch1900" gets nothing.
void Routes_For_Connected_Interfaces(Device_Record& device, int32_t now);

// Removes at once every candidate of the distance that leads through the
// next hop on the interface (to the network, when one is named): the
// protocol knows that path is gone, and its routes leave at the next
// calculation instead of ageing out.
void Withdraw_Routes_Via(Device_Record& device, const std::string& next_hop, const std::string& out_interface,
                         int16_t admin_dist, const std::string& network = {});

// Removes at once every candidate of the distance whose next hop is the
// address, whatever interface it leaves by: a neighbour that fell silent
// takes the routes it gave with it.
void Withdraw_Routes_From(Device_Record& device, const std::string& next_hop, int16_t admin_dist);

// Whether a route leaving by the interface slot can carry traffic: on a
// router, a slot that is administratively shut or whose line protocol is not
// up carries none. A slot of no interface (0: no way out of its own) and
// every slot of another kind of device count as usable.
bool Interface_Carries_Routes(const Device_Record& device, int interface_number);

// Removes at once every candidate that leaves by an interface that carries
// no routes (see above); true when one was removed. A line that goes down
// takes its connected network and every route through it with it, instead
// of leaving them to age out.
bool Withdraw_Routes_Through_Down_Interfaces(Device_Record& device);

// The route codes a routing protocol ("rip", "igrp", "eigrp", "ospf",
// "isis", "bgp") gives its routes.
bool Is_Protocol_Route(const std::string& protocol, const std::string& route_type);

// A protocol that is removed takes its routes with it: every candidate of
// its codes leaves at once (for BGP the BGP table too), and the routing table
// is calculated again so that another source's routes take their place.
void Withdraw_Protocol_Routes(Device_Record& device, const std::string& protocol);

// One ageing pass: removes at most one expired or marked candidate, then
// re-applies the summaries.
void Maintain_Routing_Table(Device_Record& device);

// Rebuilds the routing table: per network the candidate with the lowest
// distance, then metric, the later of equals; Superseded marks every
// candidate beaten by an earlier one. A candidate through one of the
// device's own addresses, one withdrawn (distance 1000) and one leaving by
// an interface that carries no routes take no part. Linear in the
// candidates.
void Calculate_Routing_Table(Device_Record& device);

// Equal-cost paths. A dynamic protocol keeps up to four paths to a network
// when they share its code, distance and metric: the routing table holds
// one of them (the one traffic takes), the others stand beside it in the
// candidate list and take its place at once when it is lost.
inline constexpr std::size_t kMaxEqualCostPaths = 4;

// Whether routes of the code keep a path per next hop: an offer of another
// neighbour on the same interface is a path of its own, not a refresh of the
// first one's, so two routers on one LAN give two paths that age apart
// (static and connected routes have no such paths).
bool Keeps_Path_Per_Next_Hop(const std::string& route_type);

// The candidates of a device by network, looked up once per caller, so that
// a walk over the routing table finds each route's other paths in a few
// steps. Valid while the candidate list is unchanged.
class Equal_Cost_Paths {
public:
    explicit Equal_Cost_Paths(const Device_Record& device);
    // The other paths of a routing-table route (not itself): usable
    // candidates of its network, prefix length, code, distance and metric
    // through another next hop or interface, in list order, so that with the
    // route itself they are at most kMaxEqualCostPaths. None for connected,
    // static and summary routes, nor for a RIP route held possibly down.
    std::vector<const Route_Entry*> others(const Route_Entry& route) const;
    // Whether another of the route's equal-cost paths leaves by interface
    // i: split horizon then keeps the route out of i's updates as well, so
    // that a neighbour never takes back a path that runs through itself.
    bool another_leaves_by(const Route_Entry& route, int16_t i) const;

private:
    const Device_Record& device_;
    std::unordered_map<std::string, std::vector<int>> by_network_;
};

// Whether the address is one of the device's own interface addresses. No
// route through such a next hop is ever a candidate or a winner.
bool Is_Own_Address(const Device_Record& device, const std::string& address);

// The summaries of the topology interfaces, recomputed against the table.
void Reapply_Summaries(Device_Record& device);

}  // namespace routing
