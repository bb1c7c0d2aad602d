#pragma once
// RIP's own timers and news on top of the route database. A learnt route
// whose neighbour announces it unreachable (metric 16), or stops sending it
// for the invalid time, is "possibly down": it stays in the table with
// metric 16, is advertised so, and is held until the flush time; while it is
// held only the neighbour that gave it can bring it back. A router that
// stops reaching a network it advertised says so at once: a triggered update
// with metric 16 on every RIP interface, which its neighbours pass on the
// same way.

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/devices/device_record.h"

class frmDocument;
struct Packet_Record;

namespace routing {

// A metric of 16 is unreachable.
inline constexpr int32_t kRipInfinity = 16;
// In ageing steps (+3 per 10-second pass): 180 s without an update make a
// learnt route invalid (possibly down), 240 s flush it.
inline constexpr int16_t kRipInvalidAge = 54;
inline constexpr int16_t kRipFlushAge = 72;

// A route learnt from a neighbour's RIP update ("R" with a next hop).
bool Is_Rip_Learnt(const Route_Entry& route);
// A learnt RIP route that is unreachable and held.
bool Is_Possibly_Down(const Route_Entry& route);

// Whether one of the RIP network statements covers the address (by its
// classful network).
bool Rip_Covers(const Routing_Record& r, const std::string& address);

// Whether the interface keeps split horizon: not on a main interface with
// frame-relay encapsulation, whose one subnet reaches spokes that can hear
// each other only through it; on its sub-interfaces and everywhere else.
// RIP follows it (EIGRP keeps split horizon everywhere), and "show ip
// interface" says it.
bool Split_Horizon_Enabled(const Interface_Record& port);

// Whether interface r takes RIP updates now: RIP runs, and the interface is
// up, addressed and covered. It need not wait for its own next RIP run.
bool Rip_Takes_Updates_On(const Device_Record& device, int16_t r);

// The routes RIP now advertises as reachable: the connected networks its
// statements cover, the learnt routes below metric 16 and what it
// redistributes.
std::vector<Route_Entry> Rip_Reachable_Routes(const Device_Record& device);

// What RIP advertised as reachable when it last looked (the window's
// Rip_Advertised) and no longer does goes out at once with metric 16 on
// every RIP interface, except back to where a lost learnt route came from;
// then what it advertises now is kept for the next look. It looks after
// every change that can take a route away and on every five-second tick, so
// a loss that reaches RIP from elsewhere (a redistributed protocol's route
// gone) is told within the tick.
void Announce_Rip_Losses(frmDocument& window);

// Takes one route of a RIP update received on interface r: a reachable one is
// offered and sets the metric of the path it refreshes from the same
// neighbour; another neighbour's, on that interface or another, is a path of
// its own (up to four equal ones are used together); nothing is taken while
// the network is held possibly down from another source. An unreachable one
// makes the path from that same neighbour possibly down. True when it made a
// route possibly down.
bool Take_Rip_Route(frmDocument& window, int16_t r, const Packet_Record& packet, const Route_Entry& entry);

// After each ageing pass: the learnt routes that reached the invalid time
// become possibly down, and the loss is announced.
void Rip_Route_Timers(frmDocument& window);

// Interface i went down (see the record's Line_Went_Down), and RIP announces
// what left with it.
void Line_Went_Down(frmDocument& window, int16_t i);

// The connected-route pass of the five-second timer, with RIP announcing what
// a line found down or shut there took with it.
void Routes_For_Connected_Interfaces(frmDocument& window);

}  // namespace routing
