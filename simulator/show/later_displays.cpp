#include "simulator/show/later_displays.h"

namespace cmds_show {

std::string Build_Show_CLNS_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_CLNS_Neighbors_Detail(const Device_Record&) { return {}; }
std::string Build_Show_CLNS_Interface(const Device_Record&) { return {}; }
std::string Build_Show_ISIS_Database(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Summary(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Topology(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Interfaces(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Neighbors(const Device_Record&) { return {}; }

}  // namespace cmds_show
