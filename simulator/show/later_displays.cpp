/*
 * Placeholder builders for the BGP displays: each ignores its device and returns empty text.
 */
#include "simulator/show/later_displays.h"

namespace cmds_show {

std::string Build_Show_IP_BGP(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Summary(const Device_Record&) { return {}; }

}  // namespace cmds_show
