#pragma once
// Redistribution into routing updates: what every update sender appends to
// its update after its own routes, by the settings of its process
// ("redistribute", "default-metric", "distance", "default-information").
// Distribute lists and route maps are looked up but change no update.

#include <cstdint>
#include <string>

class frmDocument;

namespace routing {

// Appends to the window's Current_Packet every candidate route whose code's
// first letter is among the sources of the process that owns code: the
// redistributed protocols other than code itself, and static routes after
// "redistribute static/connected" or "default-information originate". The
// route goes out with the process's metric and code; no split horizon.
// interface_number: the interface the update leaves by.
void Add_Redistributed_Routes(frmDocument& window, int16_t interface_number, const std::string& code);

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
