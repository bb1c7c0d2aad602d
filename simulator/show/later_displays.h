#pragma once
// Displays the show dispatcher already names but whose subsystems come
// later: the BGP members of the "show ip" family. Each answers nothing until
// its subsystem fills it in; the dispatcher's rows stay as they are.

#include <cstdint>
#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace cmds_show {

// The "show ip" displays of the protocols ("show ip protocols":
// show_ip_protocols.h).
std::string Build_Show_IP_BGP(const Device_Record& device);
std::string Build_Show_IP_BGP_Neighbors(const Device_Record& device);
std::string Build_Show_IP_BGP_Summary(const Device_Record& device);

}  // namespace cmds_show

