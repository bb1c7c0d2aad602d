#pragma once
// The periodic senders of the routing protocols, on a device window's own
// record. Each decides which interfaces take part in its protocol (the
// interface flag that reception then checks), sends one update per taking
// interface with redistribution appended, and offers a candidate route of
// its own code for each sending interface's network.

#include <cstdint>
#include <string>
#include <vector>

class frmDocument;
struct Interface_Record;
struct Packet_Record;
struct Route_Entry;

namespace routing {

struct Redistributed;

// protocol "RIP" (distance "120") or "OSPF" ("110"). A RIP update goes out
// by the common routing-packet output; an OSPF run does nothing here (OSPF
// has advertisements of its own).
void Routes_For_Protocols(frmDocument& window, const std::string& protocol, const std::string& distance);

// Sends the routes, then the redistributed ones, out of interface i in as
// many RIP updates as they fill (thirty routes each): a router with more
// networks than one update holds still advertises every one. At least one
// update goes out.
void Send_Rip_Updates(frmDocument& window, int16_t i, const std::vector<Route_Entry>& routes,
                      const Redistributed& redistributed);

// The header of a broadcast update of the kind leaving by the interface,
// with no routes yet.
void Fill_Update_Header(Packet_Record& update, const Interface_Record& port, const std::string& kind);

// IGRP: straight to the patch panel, with the IGRP debug lines.
void Routes_For_IGRP(frmDocument& window);

}  // namespace routing
