#pragma once
// The routing-process commands: "router" (entering and removing a process),
// "network" by mode, the redistribution family ("redistribute", "distance",
// "default-metric", "default-information", "distribute-list"), route maps
// with "match" and "set", and "synchronization". They keep the routing block
// of the working copy; the protocols read it on their timers. A command that
// starts a sender at once calls it on the device's own window, which still
// holds the record as it was before the command.

#include <cstdint>
#include <string>

#include "simulator/commands/execute_cmd.h"

namespace execute_cmd {

void Router_Command(Command_Run& run);
void Network_Command(Command_Run& run);
// "redistribute", "distance", "default-metric", "default-information",
// "distribute-list"; and "route-map" typed in a routing-process mode.
void Redistribution_Command(Command_Run& run);
// "route-map" elsewhere, "match", "set".
void Route_Map_Branch(Command_Run& run);
void Match_Command(Command_Run& run);
void Set_Command(Command_Run& run);
void Synchronization_Command(Command_Run& run);
// "area" under router ospf: stub and NSSA types, and area ranges.
void Area_Command(Command_Run& run);

}  // namespace execute_cmd

namespace IP_Functions {

void Add_RIP_Network(execute_cmd::Command_Run& run, const std::string& address);
void Add_IGRP_Network(execute_cmd::Command_Run& run, const std::string& address);
void Add_EIGRP_Network(execute_cmd::Command_Run& run, const std::string& address);
void Add_OSPF_Network(execute_cmd::Command_Run& run, std::string& address, std::string& wildcard, std::string& area);
void Remove_RIP_Network(Device_Record& device, const std::string& address);
void Remove_IGRP_Network(Device_Record& device, const std::string& address);
void Remove_EIGRP_Network(Device_Record& device, const std::string& address);
void Remove_OSPF_Network(Device_Record& device, std::string& address, const std::string& wildcard);

void Set_Redistribution(execute_cmd::Command_Run& run);
void Route_Map_Command(execute_cmd::Command_Run& run);
void Route_Map_Match(execute_cmd::Command_Run& run);
void Route_Map_Set(execute_cmd::Command_Run& run);

// The owner code of a routing-process mode ("R" for router rip ...); empty
// outside them.
std::string Process_Code_Of_Mode(int16_t mode);

}  // namespace IP_Functions

namespace Switch_commands {

// The slot of the physical interface that a type word and a number name;
// 0 when none does.
int16_t Find_Port_Index(Device_Record& device, const std::string& type_word, const std::string& number_word);

}  // namespace Switch_commands
