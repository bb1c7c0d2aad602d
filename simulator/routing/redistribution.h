#pragma once
// Redistribution into routing updates: what every update sender appends to
// its update after its own routes, by the settings of its process
// ("redistribute", "default-metric", "distance", "default-information").
// Distribute lists and route maps are looked up but change no update.

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/devices/device_record.h"

class frmDocument;

namespace routing {

// What an update of the process that owns code carries by redistribution,
// leaving by interface_number: every candidate route whose code's first
// letter is among the process's sources (the redistributed protocols other
// than code itself, static routes after "redistribute static" or
// "default-information originate", and the connected networks a source
// protocol covers: Redistribution_Takes), in order, with the process's
// metric and code, and how their distance is set; no split horizon. Under
// RIP, "default-information originate" sends a default route first.
struct Redistributed {
    std::vector<Route_Entry> routes;
    bool first_is_default = false;  // RIP's originated default, which keeps its own distance
    bool own_distance = false;      // a typed distance set each; else they take the update's first route's
};
Redistributed Redistributed_Routes(frmDocument& window, int16_t interface_number, const std::string& code);

// Appends routes [first, first + count) of redistributed to the update, as
// many as fit.
void Append_Redistributed(Packet_Record& update, const Redistributed& redistributed, std::size_t first,
                          std::size_t count);

// The source letters of a redistribution entry owned by the process code:
// the redistributed protocols other than code, "S" after "redistribute
// static", "C" after "redistribute connected".
std::string Redistributed_Sources(const Redistribution_Record& entry, const std::string& code);

// Every source that the process code redistributes (Redistributed_Sources,
// and static routes with "default-information originate"); empty when it
// redistributes nothing.
std::string Redistribution_Sources_Of(const Device_Record& device, const std::string& code);

// Whether RIP sends a default route of its own ("default-information
// originate" under "router rip"), whatever the router's table holds.
bool Originates_Rip_Default(const Device_Record& device);

// Whether the interface takes part in the protocol of the code letter ("R",
// "I", "D", "O", "i") by that protocol's own statements.
bool Protocol_Covers_Interface(const Device_Record& device, char code, const Interface_Record& port);

// Whether a redistribution into the process code with those sources takes
// the route: a route of a source protocol (one RIP holds possibly down
// excepted), and a connected network that a source protocol covers or that
// "redistribute connected" names, unless the process code runs on it itself.
bool Redistribution_Takes(const Device_Record& device, const std::string& sources, const std::string& code,
                          const Route_Entry& route);

// The candidate routes a redistribution into the process code takes now
// (Redistribution_Sources_Of, Redistribution_Takes); none when it
// redistributes nothing.
std::vector<Route_Entry> Redistributed_Candidates(const Device_Record& device, const std::string& code);

// True when the address lies in base under the wildcard (set bits are
// ignored); false when any of the three is no dotted address.
bool Address_Matches_Wildcard(const std::string& address, const std::string& base, const std::string& wildcard);

// True when the window's standard access list of that number permits the
// address; an entry typed with "log" prints its access-log line first.
bool Standard_Access_List_Allows(frmDocument& window, int16_t interface_number, const std::string& address,
                                 const std::string& list_number);

// The slot of the route map of that name, 0 when none.
int16_t Check_Route_Map_on_Interface(frmDocument& window, int16_t interface_number, const std::string& map_name);

}  // namespace routing
