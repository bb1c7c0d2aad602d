#pragma once
// "show interfaces": every interface of a router in listing order (and the
// 24 channels of a configured PRI), or the block of one named interface.
// Only names, states, addresses, bandwidth and encapsulation come from the
// record; the counters are fixed texts.

#include <string>

#include "simulator/devices/device_record.h"

class Strovan_State;

namespace main_bas {

std::string Build_Show_Interfaces(const Device_Record& device);

// The block of the interface named by word3 and word4 (the third and fourth
// words of the line; "bri0" "1" "2" adds the B channels) on the working copy.
// An unknown name leaves the caret message in Output_Text and returns it.
std::string Build_Show_Interfaces_Specific(Strovan_State& state, std::string word3, std::string word4);

}  // namespace main_bas
