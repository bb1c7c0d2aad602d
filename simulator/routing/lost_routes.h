#pragma once
// EIGRP and IS-IS tell their neighbours at once what they lose, instead of
// letting it age out while the neighbours pass it round the loop they make.
//
// Each protocol remembers the path it took for every network it advertises.
// When that path is gone (its line went down, its neighbour fell silent or
// said the network is lost), the router keeps none of the other paths its
// neighbours gave for the network, since any of them may lead back through
// itself, and sends the network as unreachable on every interface of the
// protocol. A neighbour that took its own path through the sender does the
// same in turn; one that did not answers with its path once the news has
// gone round, so the asking router learns the way round at once. The
// protocol's own periodic updates bring back whatever else still holds.
// A route the router redistributes into the protocol is one of its paths
// as well: when its source loses it, the neighbours hear so at once.
// Likewise a network the router reaches at another metric than at its last
// look (a neighbour's path grew longer or shorter, a network came) goes out
// at once with its new metric, so that a change crosses the network within
// a few of the five-second timer's ticks instead of one periodic update per
// hop.

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct Device_Record;
struct Packet_Record;
struct Route_Entry;
struct Vector_Protocol_State;
struct Window_Tables;
class frmDocument;

namespace routing {

// The metric of a network said to be unreachable (the protocols' delay of
// all ones); a receiver never stores it.
inline constexpr int32_t kUnreachableMetric = INT32_MAX;

// What one protocol brings to the exchange.
struct Vector_Protocol {
    int16_t distance;                       // 90, 115
    const char* update_code;                // "EIGRP", "ISIS": the code of an update's entries
    Vector_Protocol_State Window_Tables::*state;
    bool (*runs)(const Device_Record& device);
    // Whether interface i sends and takes the protocol's updates now.
    bool (*takes_part)(const Device_Record& device, int16_t i);
    // Whether a routing-table entry is one the protocol advertises.
    bool (*advertises)(const Device_Record& device, const Route_Entry& route);
    // The update header of interface i and the routes it advertises there
    // (only those to the networks named, when they are given), however many
    // updates they fill.
    void (*fill)(const Device_Record& device, int16_t i, Packet_Record& header, std::vector<Route_Entry>& routes,
                 const std::set<std::string>* only);
    // Sends the update out of interface i as the protocol sends its own.
    void (*send)(frmDocument& window, int16_t i, const Packet_Record& update);
    // The distance of the routes other routers redistributed into the
    // protocol (0: none), which leave with a path like the rest.
    int16_t external_distance = 0;
    // The routes of other sources the router brings into the protocol
    // itself (null: none). When one leaves, the router tells its neighbours
    // as it tells a path of its own lost, so that no copy of it goes on
    // round a loop of the protocol.
    std::vector<Route_Entry> (*redistributes)(const Device_Record& device) = nullptr;
};

const Vector_Protocol& Eigrp_Vector();
const Vector_Protocol& Isis_Vector();

// After an update received on interface r: the networks it names as
// unreachable leave by that neighbour, the paths now in use are noted, a
// path lost or a metric changed is told on, and the networks asked about
// are answered later.
// Safe in the middle of a delivery.
void Settle_Received_Update(frmDocument& window, const Vector_Protocol& protocol, int16_t r,
                            const Packet_Record& update);

// Notes the paths in use of both protocols, tells on those lost and the
// metrics changed since the last look, and then lets every router answer
// what it was asked. For the timers (every routing-table calculation of the
// five-second timer among them) and seams, never from inside a delivery.
void Settle_Lost_Routes(frmDocument& window);

}  // namespace routing
