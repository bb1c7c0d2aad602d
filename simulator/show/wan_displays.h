#pragma once
// The router's WAN displays: show frame-relay (pvc, map, lmi, route,
// traffic), show controllers and show isdn status. Each builder reads a
// device record and returns the whole display; apart from the interfaces'
// frame-relay, ISDN and cable data the texts are the devices' fixed ones.

#include <cstdint>
#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;
namespace platform {
class RandomSource;
}

namespace cmds_show {

std::string Build_Show_Controllers(const Device_Record& device);
// The serial controller dump, whatever kind the interface is.
std::string Build_Show_Controllers_Serial(const Device_Record& device, int16_t interface_slot);
// Thirteen counters of the active circuits are drawn from random.
std::string Build_Show_Frame_Relay_PVC(const Device_Record& device, platform::RandomSource& random);
std::string Build_Show_Frame_Relay_Map(const Device_Record& device);
std::string Build_Show_Frame_Relay_LMI(const Device_Record& device);
std::string Build_Show_Frame_Relay_Route(const Device_Record& device);
std::string Build_Show_Frame_Relay_Traffic(const Device_Record& device);

}  // namespace cmds_show

namespace isdn {

// "show isdn status" into the working copy's output; any other third word
// leaves it as the dispatcher set it.
void Show_ISDN(Strovan_State& state, Command_Context& context);
std::string Show_ISDN_Status(const Device_Record& device);

}  // namespace isdn
