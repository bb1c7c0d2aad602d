#pragma once
// The simulated BGP on a window's own record: the BGP table kept apart from
// the candidate list (learned and own networks, ageing, the best entry per
// network offered as a "B" candidate with distance 18 and metric 99), the
// update sender that routes one update to each configured neighbour, and the
// receiver of those updates.

#include <cstdint>
#include <string>

#include "simulator/routing/route_database.h"

class frmDocument;
struct Device_Record;
struct Packet_Record;

namespace routing {

// The BGP table holds at most this many entries.
inline constexpr int kBgpTableLimit = 50;
// Distance of an entry in the BGP table and in updates; of a "B" candidate.
inline constexpr int16_t kBgpTableDistance = 20;
inline constexpr int16_t kBgpRouteDistance = 18;
inline constexpr int32_t kBgpRouteMetric = 99;
// Seconds between two update rounds of one router.
inline constexpr int kBgpUpdateSpacing = 5;

// Refreshes every entry with the offer's distance, network, prefix and next
// hop (Age 0, nothing else changes) or appends one (Age 1). A new entry
// marks the neighbours whose address is its next hop as established. The
// offer's Router_ID is not used. A full table takes nothing and logs.
void update_BGP_routes(Device_Record& device, const Route_Offer& offer, const std::string& as_path);

// One ageing pass: +3 on each entry until one has an empty network or is
// above 64; that one is removed and the pass ends.
void Maintain_BGP_Routing_Table(Device_Record& device);

// Marks the entries beaten by another of the same network and offers the
// best ones (at most 30) to the candidate list; with synchronization only
// those some routing-table route covers.
void Calculate_BGP_Routing_Table(Device_Record& device, int32_t now);

// One update round to every neighbour, at most one per five seconds.
void Routes_For_BGP(frmDocument& window);

// An update that arrived on interface r.
void Receive_BGP_Update(frmDocument& window, int16_t r, Packet_Record& packet);

}  // namespace routing
