#pragma once
// Static routes ("ip route"): the checks and the store of set_ip_route, and
// on routers the rule that a static route is offered only while it can be
// used: while its next hop lies in a connected network of the routing table
// (leaving by that interface, a sub-interface by its parent), or, for a
// route by interface, while that interface's line protocol is up. A route
// that cannot be used is withdrawn (Admin_Dist 1000) and comes back by
// itself once its next hop's network exists. Stations and switches keep
// their default gateway as given, on the interface found when it was set.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace routing {

inline const std::string kInvalidInputLine = "\r\n% Invalid input detected at '^' marker.\r\n";
inline const std::string kStaticTableFullLine = "\r\n% Static route table full\r\n";

// Checks and stores the route of words 3..6 and offers it. next_hop and
// distance are rewritten as stored (interface form, default distance "1").
// Returns what the console prints (the caret message, the full-table
// message), empty when the route was taken.
std::string set_ip_route(Device_Record& device, std::string& network, std::string& mask, std::string& next_hop,
                         std::string& distance, int32_t now);

// The router's pass over Static_Routes after each connected-route pass.
void Offer_Reachable_Static_Routes(Device_Record& device, int32_t now);

}  // namespace routing
