#include "simulator/show/later_displays.h"

namespace cmds_show {

std::string Build_Show_IP_BGP(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Summary(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF_Interface(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF_Interface_Specific(const Device_Record&, const Command_Context&) { return {}; }
std::string Build_Show_OSPF_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_OSPF_Neighbors_Detail(const Device_Record&) { return {}; }
std::string Build_Show_OSPF_Database(const Device_Record&) { return {}; }

}  // namespace cmds_show
