#pragma once
// The simulated OSPF of a router, on its window's own record: hellos and the
// neighbour table with the DR/BDR choice, the usability pass that decides the
// OSPF interfaces and areas, link-state packets (router, network and summary
// entries), their processing into the link-state database, and the "O",
// "O IA" and "O E2" candidate routes taken straight from that database.
//
// The model has no adjacency states and no shortest-path calculation: each
// receiver merges the entries it gets (the first copy of an entry wins) and
// passes the packet on within the area. Every flood carries its origin, and a
// router passes a flood on only once, so a loop of routers ends the flood.
//
// An entry stands for a route only while the neighbour it came through is
// heard. A router that loses a neighbour marks the entries held through it
// with the maximum age and tells its other neighbours, who do the same for
// the entries they hold through it; the neighbour's return gives them their
// path back the same way. Stub areas get a default route from their border
// router.

#include <cstdint>
#include <string>

class frmDocument;
struct Packet_Record;

namespace routing {

// Hellos every ten seconds on each OSPF interface.
void Send_OSPF_HELLO(frmDocument& window);
// A hello received on interface n: the neighbour entry, the DR/BDR choice on
// multi-access links, and the router LSA (deferred network LSA on the DR).
void Add_Ospf_Neighbors(frmDocument& window, const Packet_Record& hello, int16_t n);
// Drops neighbours silent for more than 35 seconds, and with them the
// routes through them.
void Maintain_Ospf_Neighbors(frmDocument& window);

// Which interfaces run OSPF and in which area, the area types, the router ID
// and the area-border and AS-boundary flags.
void OSPF_USABILITY_Function(frmDocument& window);
// A deferred request ("LSA2:" .. "LSA5:" and an interface number).
void Execute_Wait_Timer(frmDocument& window, const std::string& request);

// Builds and floods one link-state packet of type 1, 2 or 3 for interface n
// and hands the router's own copy to its database.
void Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t n);
// Merges the link-state packet in Current_Packet, received on interface n.
void Process_OSPF_LSAs(frmDocument& window, int16_t n);
// The database and the redistribution into OSPF as candidate routes.
void Add_OSPF_Routes(frmDocument& window);

// The reception rows of "OSPFHELLO" and "LSA".
void Receive_OSPF_Hello(frmDocument& window, int16_t r, Packet_Record& packet);
void Receive_OSPF_LSA(frmDocument& window, int16_t r, Packet_Record& packet);

// Figures of the link-state flooding since the program started: the deepest
// nesting of link-state receptions, and how many received copies a router
// did not pass on because it had passed that flood on already.
struct Lsa_Flood_Figures {
    int deepest_nesting = 0;
    long held_back = 0;
};
Lsa_Flood_Figures Flood_Figures();
void Reset_Flood_Figures();

}  // namespace routing
