#pragma once
// The simulated OSPF of a router, on its window's own record: hellos and the
// neighbour table with the DR/BDR choice, the usability pass that decides the
// OSPF interfaces and areas, and a link-state protocol proper:
//
// - every router originates, per area it is in, one router advertisement
//   that lists its links that are up (point-to-point links to neighbours,
//   links to the designated router of a multi-access network, stub
//   networks); a designated router originates a network advertisement with
//   the routers on its link; an area border router originates summaries of
//   each area into the others (a default alone into a totally stubby area);
//   a router that redistributes into OSPF originates external
//   advertisements;
// - advertisements carry sequence numbers and ages; a router takes a copy
//   that is newer than the one it holds, passes it on within its flooding
//   scope and never passes on one it holds already; one that reaches the
//   maximum age leaves the databases;
// - a new neighbour gets the router's whole database and answers with what
//   the router lacks, so a router that restarts relearns everything;
// - the routes are the shortest paths (Dijkstra) over the two-way links of
//   each area, with every equal-cost next hop; inter-area routes go through
//   the border routers' summaries, external routes through the boundary
//   router that announced them.
//
// The process's state is one record, Ospf_Process (ospf_process.h), owned
// by the device's window (Window_Tables::Ospf). The device record keeps what
// the displays read: the database's rows as "show ip ospf database" shows
// them (Ospf_Database), the neighbour table, and each interface's DR and
// BDR. The files: ospf_neighbours.cpp (hellos, neighbours, the election of
// ospf_election.h, the database exchange), ospf_database.cpp (the
// advertisements, their flooding and ageing), ospf_routes.cpp (the shortest
// paths and the routes) and ospf.cpp (the rounds that bring them up to
// date).

#include <cstdint>
#include <string>

class frmDocument;
struct Packet_Record;

namespace routing {

// Hellos every ten seconds on each OSPF interface.
void Send_OSPF_HELLO(frmDocument& window);
// A hello received on interface n: the neighbour entry, the DR/BDR choice on
// multi-access links, and the router's advertisements brought up to date.
void Add_Ospf_Neighbors(frmDocument& window, const Packet_Record& hello, int16_t n);
// Drops neighbours silent for more than 35 seconds (a lost DR gives way to
// its backup); the routes through them leave with the next calculation.
void Maintain_Ospf_Neighbors(frmDocument& window);

// Which interfaces run OSPF and in which area, the area types, the router ID
// and the area-border and AS-boundary flags; then the advertisements, their
// ageing and the routes brought up to date. Without OSPF configured, a
// process that ran is taken down: its advertisements are withdrawn and its
// routes leave.
void OSPF_USABILITY_Function(frmDocument& window);
// A deferred request ("LSA2:" .. "LSA5:" and an interface number).
void Execute_Wait_Timer(frmDocument& window, const std::string& request);

// Brings the router's own advertisements up to date (the type and interface
// name what asked for it) and floods those that changed.
void Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t n);
// The link-state packet in Current_Packet, received on interface n.
void Process_OSPF_LSAs(frmDocument& window, int16_t n);
// The routes of the last calculation offered again (they never age out
// while they hold), after a calculation when the database changed.
void Add_OSPF_Routes(frmDocument& window);

// The reception rows of "OSPFHELLO" and "LSA".
void Receive_OSPF_Hello(frmDocument& window, int16_t r, Packet_Record& packet);
void Receive_OSPF_LSA(frmDocument& window, int16_t r, Packet_Record& packet);

// Figures of the link-state flooding since the program started: the deepest
// nesting of link-state receptions, and how many flooded copies a router
// received that were no newer than the one it held (and so went no further).
struct Lsa_Flood_Figures {
    int deepest_nesting = 0;
    long held_back = 0;
    long calculations = 0;  // shortest-path calculations run
    long received = 0;      // link-state packets received
};
Lsa_Flood_Figures Flood_Figures();
void Reset_Flood_Figures();

}  // namespace routing
