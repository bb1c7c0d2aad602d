#include "simulator/show/later_displays.h"

namespace cmds_show {

std::string Build_Show_CLNS_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_CLNS_Neighbors_Detail(const Device_Record&) { return {}; }
std::string Build_Show_CLNS_Interface(const Device_Record&) { return {}; }
std::string Build_Show_ISIS_Database(const Device_Record&) { return {}; }
std::string Build_Show_Controllers(const Device_Record&) { return {}; }
std::string Build_Show_Controllers_Serial(const Device_Record&, int16_t) { return {}; }
std::string Build_Show_Frame_Relay_PVC(const Device_Record&) { return {}; }
std::string Build_Show_Frame_Relay_Map(const Device_Record&) { return {}; }
std::string Build_Show_Frame_Relay_LMI(const Device_Record&) { return {}; }
std::string Build_Show_Frame_Relay_Route(const Device_Record&) { return {}; }
std::string Build_Show_Frame_Relay_Traffic(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_IP_BGP_Summary(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Topology(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Interfaces(const Device_Record&) { return {}; }
std::string Build_Show_EIGRP_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF_Interface(const Device_Record&) { return {}; }
std::string Build_Show_IP_OSPF_Interface_Specific(const Device_Record&, const Command_Context&) { return {}; }
std::string Build_Show_OSPF_Neighbors(const Device_Record&) { return {}; }
std::string Build_Show_OSPF_Neighbors_Detail(const Device_Record&) { return {}; }
std::string Build_Show_OSPF_Database(const Device_Record&) { return {}; }

}  // namespace cmds_show

namespace isdn {
void Show_ISDN(Strovan_State&, Command_Context&) {}
}  // namespace isdn
