#pragma once
// Displays the show dispatcher already names but whose subsystems come
// later: access lists, CLNS and IS-IS, controllers, frame relay, and the
// "show ip", "show isdn" and "show cdp" families. Each answers nothing until
// its subsystem fills it in; the dispatcher's rows stay as they are.

#include <cstdint>
#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace cmds_show {

std::string Build_Show_Access_Lists(const Device_Record& device);
// word: the list number or name as typed.
std::string Build_Show_Access_List_Number(const Device_Record& device, const std::string& word);
std::string Build_Show_CLNS_Neighbors(const Device_Record& device);
std::string Build_Show_CLNS_Neighbors_Detail(const Device_Record& device);
std::string Build_Show_CLNS_Interface(const Device_Record& device);
std::string Build_Show_ISIS_Database(const Device_Record& device);
std::string Build_Show_Controllers(const Device_Record& device);
std::string Build_Show_Controllers_Serial(const Device_Record& device, int16_t interface_slot);
std::string Build_Show_Frame_Relay_PVC(const Device_Record& device);
std::string Build_Show_Frame_Relay_Map(const Device_Record& device);
std::string Build_Show_Frame_Relay_LMI(const Device_Record& device);
std::string Build_Show_Frame_Relay_Route(const Device_Record& device);
std::string Build_Show_Frame_Relay_Traffic(const Device_Record& device);

}  // namespace cmds_show

// These store their own output in the working copy.
namespace show_ip_module {
void IP_Show(Strovan_State& state, Command_Context& context);
}
namespace isdn {
void Show_ISDN(Strovan_State& state, Command_Context& context);
}
namespace cdp_module {
void CDP_Show(Strovan_State& state, Command_Context& context);
}
