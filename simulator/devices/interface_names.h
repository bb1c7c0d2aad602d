#pragma once
// Small routines over the interface table of a device record: the one
// resolver of an interface typed as a type word and a number, the cut of a
// type-name prefix off a typed word, the display order of interface listings
// and the lowest MAC address of the main interfaces.
//
// The resolver's name rules are a shared contract: show commands, static
// routes, NAT and packet routing all address interfaces through it, so a name
// it cannot build is a name none of them can address.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace Various_Functions {

// Slots 1 to Interface_Count + Logical_Interface_Count that exist in the
// table (a count that runs past the table stops at its end).
int16_t interface_slot_limit(const Device_Record& device);

// The slot of the interface named by a type word and a number text
// ("fastethernet" "0/1", "s0", "loopback" "0"), 0 when none matches.
// type_word is upper-cased in place; for a loopback the digits of the type
// word are appended to number_text. A first letter other than E, S, B, F, L
// and V leaves the invalid-input reply in Output_Text.
int16_t Parse_Interface_Name(Device_Record& device, std::string& type_word, std::string& number_text);

// The same resolution for code that names an interface on its own (a stored
// route, a display): no reply is left in Output_Text, and the words are not
// changed.
int16_t Find_Interface(Device_Record& device, std::string type_word, std::string number_text);

// The typed word without its interface type prefix ("fa0/0.1" gives
// "0/0.1"); blanks are removed from the word in place.
std::string Strip_Interface_Type(std::string& word);

// Gives every main interface, followed by its sub-interfaces, then the dialer
// and loopback interfaces their listing position (Position). VLAN interfaces
// keep theirs.
void Renumber_Interfaces(Device_Record& device);

// The lowest Mac_Address of the main interfaces; "9999.9999.9999" when none
// has one.
std::string Return_Lowest_MAC_Address(const Device_Record& device);

}  // namespace Various_Functions
