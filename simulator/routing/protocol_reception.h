#pragma once
// Reception of routing-protocol updates addressed to a router: the packet's
// kind word selects one receiver from a table, in the order "RIP", "IPX",
// "IGRP", "EIGRP", "BGP", "OSPFHELLO", "LSA", "ISISHELLO", "ISIS". A
// protocol plugs in by giving its row a receiver; a row without one ignores
// the packet.

#include <cstdint>
#include <string>
#include <string_view>

class frmDocument;
struct Packet_Record;
struct Route_Entry;

namespace routing {

// window: the receiving router; r: the receiving interface; packet: the
// received copy (its route metrics may be rewritten).
using Protocol_Receiver = void (*)(frmDocument& window, int16_t r, Packet_Record& packet);

struct Reception_Row {
    std::string_view kind;
    Protocol_Receiver receiver;
};

// The receiver of a kind word; nullptr when none.
Protocol_Receiver Find_Receiver(std::string_view kind);

void Routing_Protocol_Reception(frmDocument& window, int16_t r, Packet_Record& packet);

// The receivers built so far.
void Receive_RIP_Update(frmDocument& window, int16_t r, Packet_Record& packet);
void Receive_IGRP_Update(frmDocument& window, int16_t r, Packet_Record& packet);

// The metric an IGRP route is recorded with on an interface whose name
// begins "E" (ethernet) or not.
int32_t Igrp_Received_Metric(int32_t metric, bool ethernet);

// Hands one received route to the route database with the receiving
// interface as way out and the sender as next hop; a metric beyond 16 bits is
// logged and not offered.
bool Offer_Received_Route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry,
                          int16_t distance, const std::string& code, int32_t metric);

}  // namespace routing
