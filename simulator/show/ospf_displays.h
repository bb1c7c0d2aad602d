#pragma once
// The OSPF members of the "show ip" family: the process, its neighbours (in
// rows and in detail), its interfaces (all, or one by type and number) and
// its link-state database, all read from the working copy. The router ID
// they and the BGP displays show is the one the router goes by (or would
// take now, before a process took one); a display never fixes it.

#include <cstdint>
#include <string>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

namespace platform {
class RandomSource;
}

namespace cmds_show {

std::string Find_Router_ID(const Device_Record& device);

std::string Build_Show_IP_OSPF(const Device_Record& device);
// tick_count: the seconds counter the dead times are measured against.
std::string Build_Show_OSPF_Neighbors(const Device_Record& device, int16_t tick_count);
std::string Build_Show_OSPF_Neighbors_Detail(const Device_Record& device, int16_t tick_count);
std::string Build_Show_IP_OSPF_Interface(Device_Record& device);
// Words 5 and 6 name the interface; an unknown one leaves the caret reply.
std::string Build_Show_IP_OSPF_Interface_Specific(Device_Record& device, Command_Context& context,
                                                  int16_t& caret_column);
// Sequence numbers and checksums are drawn at random on every call.
std::string Build_Show_OSPF_Database(Device_Record& device, platform::RandomSource& random);

}  // namespace cmds_show
