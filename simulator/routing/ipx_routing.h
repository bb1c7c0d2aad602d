#pragma once
// IPX on a router, apart from the IP route database: the candidate list fed
// by the router's own IPX interfaces ("C") and by IPX RIP ("R"), its ageing,
// the table chosen from it, the IPX RIP sender and receiver, and IPX
// forwarding by that table. Everything works on the window's own record.
//
// The lists never grow past their fixed sizes (15 candidates, 10 table
// routes, 10 entries per update): what does not fit is left out with one log
// line. An IPX address without "." belongs to no network and matches none.

#include <cstdint>
#include <optional>
#include <string>

class frmDocument;
struct Device_Record;
struct Packet_Record;

namespace routing {

// What a source offers to the candidate list.
struct Ipx_Route_Offer {
    std::string Out_Interface;
    int16_t Admin_Dist = 0;  // 0 connected, 120 IPX RIP; also decides the route code
    int32_t Hops = 0;
    int16_t Interface_Index = 0;
    std::string Network;  // network.node
    std::string Next_Hop;
};

// The network number of an IPX address (the text before its first "."),
// none for a text without ".".
std::optional<std::string> Ipx_Network_Of(const std::string& address);
// Both addresses name a network, and the same one.
bool Same_Ipx_Network(const std::string& a, const std::string& b);

// Refreshes (Age 0, nothing else) every candidate with the offer's distance
// and address text, or appends the offer with Age 1; an offer on an
// interface that is down or shut is refused.
void update_ipx_routes(Device_Record& device, const Ipx_Route_Offer& offer);

// Removes at once every candidate (connected, learnt or the router's own)
// on an interface that is down or shut (Interface_Carries_Routes); true when
// one was removed. The line timer's seam runs it when a line goes down, and
// every table calculation runs it first, so the table never lists a network
// or route of a dead line; they come back by IPX RIP once the line is up.
bool Withdraw_IPX_Routes_Through_Down_Interfaces(Device_Record& device);

// The schedule's four steps, every ten seconds while IPX routing is on.
void Routes_For_IPX_Connected_Interfaces(Device_Record& device);
void Routes_For_IPX_RIP(frmDocument& window);
void Maintain_IPX_Routing_Table(Device_Record& device);
void Calculate_IPX_Routing_Table(Device_Record& device);

// An IPX RIP update received on interface r.
void Receive_IPX_Update(frmDocument& window, int16_t r, Packet_Record& packet);

// Forwards an IPX packet by the window's IPX table (the last route to the
// destination's network wins) and hands it to the patch panel; changes the
// packet in place. Packets without a route or TTL left are dropped.
void ipx_route_packet(frmDocument& window, Packet_Record& packet);

}  // namespace routing
