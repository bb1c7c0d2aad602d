#pragma once
// Pieces the routing protocols share: the interface total, the classful
// network-statement test, the Ethernet test of the per-hop amounts, an
// update's route list that is never written past, the sending interface's
// own-network candidate route, and the ageing of a neighbour table by
// seconds-counter stamps.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/timer_service.h"
#include "simulator/devices/device_record.h"

class frmDocument;
struct Packet_Record;

namespace routing {

struct Redistributed;

int Interface_Total(const Device_Record& device);

// Whether the address's classful network is one of the statements 1..count
// of a classful protocol (RIP, IGRP, EIGRP).
bool Classful_List_Covers(const platform::FixedTable<std::string, Routing_Record::kMaxNetworks>& list, int16_t count,
                          const std::string& address);

// A name beginning "E" (a name beginning "FastEthernet" does not).
bool Ethernet_Name(const std::string& name);

// Appends a route; a full update leaves it out with one log line under label.
void Append_Update_Route(Packet_Record& update, const Route_Entry& route, const char* label);

// Sends the routes, then the redistributed ones, in as many copies of
// header as they fill (an update holds thirty routes): a router with more
// networks than one update holds still advertises every one. At least one
// update goes out; send may deliver it at once.
void Send_Split_Updates(const Packet_Record& header, const std::vector<Route_Entry>& routes,
                        const Redistributed& redistributed, const std::function<void(const Packet_Record&)>& send);

// The protocol's candidate route, metric 200, for the network of sending
// interface i (named with its sub-interface number).
void Offer_Own_Network_Route(frmDocument& window, int16_t i, int16_t distance, const std::string& code);

// Interface i of the router went down: its EIGRP and IS-IS neighbours leave
// with the routes they gave, every candidate through a line that is down or shut leaves, and
// the routing table is calculated again at once; so do the IPX candidates and
// table.
void Line_Went_Down(Device_Record& device, int16_t i);

// Drops the entries 1..count whose stamp is more than limit seconds old,
// across the counter's wrap as well; the rest keep their order.
template <class Table, class Entry>
void Drop_Silent_Entries(Table& table, int16_t& count, int capacity, int16_t Entry::*stamp, int16_t now, int limit) {
    const int used = std::clamp<int>(count, 0, capacity);
    int kept = 0;
    for (int k = 1; k <= used; ++k) {
        if (platform::elapsed_ticks(table[k].*stamp, now) > limit) continue;
        ++kept;
        if (kept != k) table[kept] = table[k];
    }
    for (int k = kept + 1; k <= used; ++k) table[k] = Entry{};
    count = static_cast<int16_t>(kept);
}

}  // namespace routing
