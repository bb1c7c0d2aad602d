#pragma once
// The router's CDP settings commands and the "show cdp" displays. Both work
// on the working copy; the neighbour table they show is filled by reception
// and aged by the CDP timer of the device window.

#include <cstdint>
#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace cdp_module {

// "cdp run | timer N | holdtime N | advertise-v2 | enable", each also with
// "no". A number out of range answers the invalid-input text and keeps the
// old value; a "no" form resets the value whatever its number.
void Exec_CDP(Device_Record& device, const Command_Context& context);

// Seconds left of neighbour k's holdtime at that reading of the seconds
// counter, within 0 and the holdtime (the counter may have wrapped since).
int32_t Remaining_Holdtime(const Device_Record& device, const Cdp_Neighbor& neighbour, int16_t tick_count);

// The displays, built from the record at that reading of the seconds counter.
std::string Build_Show_CDP_Neighbors(const Device_Record& device, int16_t tick_count);
std::string Build_Show_CDP_Entry(const Device_Record& device, const Cdp_Neighbor& neighbour, int16_t tick_count);

// Chooses the display by the third word, stores it in Output_Text and empties
// the third expanded word.
void CDP_Show(Strovan_State& state, Command_Context& context);

}  // namespace cdp_module
