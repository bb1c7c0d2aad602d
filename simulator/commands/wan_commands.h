#pragma once
// The WAN commands of a router: frame relay on serial interfaces and
// sub-interfaces, ISDN, dialer and PPP settings, dialer lists, and the T1
// controller of a router with a PRI module. They only store values; the
// frame-relay cloud, the dialling and the PPP exchange happen in the packet
// services, which read what is stored here.

#include <cstdint>
#include <string>

#include "simulator/commands/execute_cmd.h"

class frmDocument;

namespace execute_cmd {

void Frame_Relay_Command(Command_Run& run);
void Isdn_Command(Command_Run& run);
void Dialer_Command(Command_Run& run);
void Dialer_Group_Command(Command_Run& run);
void Dialer_List_Command(Command_Run& run);
void Ppp_Command(Command_Run& run);
void Controller_Command(Command_Run& run);
void Framing_Command(Command_Run& run);
void Linecode_Command(Command_Run& run);
void Pri_Group_Command(Command_Run& run);

}  // namespace execute_cmd

namespace Various_Functions {

// A static map from words 4 to 7 of the current command on Current_Interface.
void Add_Frame_Relay_Map(Device_Record& device, const Command_Context& context);
// Removes the map of that interface whose address is word 4 and whose DLCI
// is word 5 (read as numbers).
void Remove_Frame_Relay_Map(Device_Record& device, const Command_Context& context, int16_t interface_slot);
void Remove_Interface_Dlci(Device_Record& device, const std::string& dlci);
// The PPP negotiation trace of that interface, printed by "no shutdown"
// while PPP negotiation debugging is on. The installed route names the
// address the device learned on the interface.
std::string Show_PPP_Negotiation_Debug(Strovan_State& state, const Device_Record& device, int16_t interface_slot);

}  // namespace Various_Functions

namespace isdn {

// Removes the dialer-list entries of that number and, when the line names
// one, of that protocol (a list keeps one entry per protocol).
void Remove_Dialer_List(Device_Record& device, const Command_Context& context);

}  // namespace isdn
