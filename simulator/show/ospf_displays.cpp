#include "simulator/show/ospf_displays.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/routing/router_id.h"
#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";
constexpr std::size_t kMaxDisplayAreas = 5;

int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

int topology_total(const Device_Record& device) {
    return std::min<int>(device.Interface_Count, device.Interfaces.last());
}

// The areas of the OSPF interfaces in first-seen order; a sixth is left out
// and the router's first such display says so in the log.
std::vector<std::string> area_table(const Device_Record& device) {
    static std::set<int16_t> logged;
    std::vector<std::string> areas;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled)) continue;
        if (std::find(areas.begin(), areas.end(), port.Ospf_Area) != areas.end()) continue;
        if (areas.size() >= kMaxDisplayAreas) {
            if (logged.insert(device.Device_Number).second)
                strovan_log::log_failure("build show ip ospf", "", 9, "Subscript out of range");
            continue;
        }
        areas.push_back(port.Ospf_Area);
    }
    return areas;
}

int interfaces_in_area(const Device_Record& device, const std::string& area) {
    int count = 0;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (is_true(port.Ospf_Enabled) && !port.Ospf_Area.empty() && port.Ospf_Area == area) ++count;
    }
    return count;
}

int database_size(const Device_Record& device) {
    return std::clamp<int>(device.Routing.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
}

std::string area_block(const Device_Record& device, const std::string& area, const char* spf_runs) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    line("        Number of interfaces in this area is " + std::to_string(interfaces_in_area(device, area)));
    line("        Area has no authentication");
    line(std::string("        SPF algorithm executed ") + spf_runs + " times");
    line("        Area ranges are");
    for (const OSPF_Area_Range_Record& range : device.Ospf_Area_Ranges) {
        if (range.Area != area) continue;
        line("           " + range.Network + "/" +
             std::to_string(ip_routines::Return_Subnet_Slash(std::string_view(range.Mask))) + " Passive Advertise");
    }
    int lsas = 0;
    for (int d = 1; d <= database_size(device); ++d) {
        if (device.Routing.Ospf_Database[d].Area == area) ++lsas;
    }
    line("        Number of LSA " + std::to_string(lsas) + ". Checksum Sum 0x2212D");
    line("        Number of DCbitless LSA 0");
    line("        Number of indication LSA 0");
    line("        Number of DoNotAge LSA 0");
    return out;
}

std::string process_number(const Device_Record& device) { return std::to_string(device.Routing.Ospf_Process_Ids[1]); }

std::string uptime(int32_t seconds) {
    return text::trim_blanks(Various_Functions::Return_Uptime_Text(seconds, 2));
}

// "DR" for the designated router itself, "DROTHER" beside one, else the
// configured network type.
std::string interface_state(const Interface_Record& port) {
    if (port.Ip_Address == port.Ospf_Dr) return "DR";
    if (port.Ospf_Dr != "0.0.0.0") return "DROTHER";
    return port.Ospf_Network_Type;
}

// The area an OSPF interface is in; another interface shows the area of the
// first network statement.
std::string interface_area(const Device_Record& device, const Interface_Record& port) {
    return is_true(port.Ospf_Enabled) ? port.Ospf_Area : device.Routing.Ospf_Networks[1].Area;
}

std::string database_row(const Ospf_Lsa_Record& entry, platform::RandomSource& random) {
    const std::string& link = entry.Lsa_Type == 3 ? entry.Link_Network : entry.Link_ID;
    const std::string age = "     " + std::to_string(entry.Age);
    return (link + "        ").substr(0, 16) + (entry.Adv_Router + "          ").substr(0, 16) +
           age.substr(age.size() - 4) + "   0x8000000" + Return_Random_Number(random, 9, 1) + "    0x" +
           Return_Random_Number(random, 9999, 1111) + " " + kCrLf;
}

std::string database_sections(const Device_Record& device, const std::string& area, platform::RandomSource& random) {
    std::string rows[5];
    for (int d = 1; d <= database_size(device); ++d) {
        const Ospf_Lsa_Record& entry = device.Routing.Ospf_Database[d];
        if (entry.Area != area || entry.Lsa_Type < 1 || entry.Lsa_Type > 4) continue;
        rows[entry.Lsa_Type] += database_row(entry, random);
    }
    const bool backbone = area == "0";
    const std::string header = "Link ID         ADV Router      Age         Seq#       Checksum";
    const std::string titles[5] = {"", "         Router Link States (Area " + area + (backbone ? ") " : ")"),
                                   "         Net Link States (Area " + area + ")",
                                   "         Summary Net Link States (Area " + area + ")",
                                   "         Summary ASB Link States (Area " + area + ")"};
    const std::string headers[5] = {"", header + " Link count", backbone ? header + " " : header, header, header};
    std::string out;
    for (int type = 1; type <= 4; ++type) {
        if (rows[type].empty()) continue;
        out += kCrLf + kCrLf + titles[type] + kCrLf + kCrLf + headers[type] + kCrLf + rows[type];
    }
    return out;
}

}  // namespace

std::string Find_Router_ID(Device_Record& device) { return routing::Find_Ospf_Router_ID(device); }

std::string Build_Show_IP_OSPF(const Device_Record& device) {
    const std::vector<std::string> areas = area_table(device);
    const std::string n = std::to_string(areas.size());
    std::string out = kCrLf;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    line(" Routing Process \"ospf " + process_number(device) + "\" with ID " + device.Ospf_Router_Id);
    line(" Supports only single TOS(TOS0) routes");
    if (is_true(device.Ospf_Area_Border)) line(" It is an area border router");
    if (is_true(device.Ospf_As_Boundary)) line(" It is an autonomous system boundary router");
    line(" SPF schedule delay 5 secs, Hold time between two SPFs 10 secs");
    line(" Minimum LSA interval 5 secs. Minimum LSA arrival 1 secs");
    line(" Number of external LSA 0. Checksum Sum 0x0");
    line(" Number of DCbitless external LSA 0");
    line(" Number of DoNotAge external LSA 0");
    line(" Number of areas in this router is " + n + ". " + n + " normal 0 stub 0 nssa");
    line("    Area BACKBONE(0)");
    out += area_block(device, "0", "4");
    for (const std::string& area : areas) {
        if (area == "0") continue;
        line("    Area " + area);
        out += area_block(device, area, "3");
    }
    return out;
}

std::string Build_Show_OSPF_Neighbors(const Device_Record& device, int16_t tick_count) {
    std::string out = kCrLf + "Neighbor ID     Pri   State           Dead Time   Address         Interface" + kCrLf;
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        const std::string pad(nb.Neighbor_Id.size() < 16 ? 16 - nb.Neighbor_Id.size() : 0, ' ');
        // Counted across the seconds counter's wrap.
        const std::string dead = uptime(platform::elapsed_ticks(nb.State_Stamp, tick_count));
        out += nb.Neighbor_Id + pad + std::to_string(nb.Priority) + "     FULL/" + std::string(11, ' ') + dead +
               "    " + nb.Interface_Address + std::string(9, ' ') + nb.Interface_Name + kCrLf;
    }
    return out;
}

std::string Build_Show_OSPF_Neighbors_Detail(const Device_Record& device) {
    std::string out = kCrLf;
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    const Interface_Record& first = device.Interfaces[1];
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        out += " Neighbor " + nb.Neighbor_Id + ", interface address " + nb.Interface_Address + kCrLf;
        // The area the neighbour's hellos name.
        out += "    In the area " + nb.Area + " via interface " + nb.Interface_Name + kCrLf;
        out += "    Neighbor priority is " + std::to_string(nb.Priority) + ", State is FULL, 6 state changes" + kCrLf;
        out += "    DR is " + first.Ospf_Dr + " BDR is " + first.Ospf_Bdr + kCrLf;
        out += "    Options 2" + kCrLf;
        out += "    Dead timer due in " + uptime(((nb.State_Stamp % 15) + 15) % 15) + kCrLf;
    }
    return out;
}

std::string Build_Show_IP_OSPF_Interface(Device_Record& device) {
    if (!is_true(device.Routing.Ospf_Enabled)) return {};
    const std::string router_id = Find_Router_ID(device);
    const std::string p = process_number(device);
    const Routing_Record& r = device.Routing;
    const int neighbours = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    std::string out = kCrLf;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    for (int i = 1; i <= topology_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || port.Ip_Address.empty()) continue;
        const std::string state = interface_state(port);
        std::vector<std::string> adjacent;
        for (int j = 1; j <= neighbours; ++j) {
            const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
            if (nb.Interface_Name != port.Interface_Name) continue;
            std::string text = "  Adjacent with neighbor " + nb.Interface_Address;
            if (port.Ospf_Dr == nb.Interface_Address) {
                text += "(Designated Router)";
            } else if (port.Ospf_Bdr == nb.Interface_Address) {
                text += "(Backup Designated Router)";
            }
            adjacent.push_back(text);
        }
        line(port.Interface_Name + " is " + port.Status + ", line protocol is " + port.Line_Protocol);
        line("  Internet Address " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + " , Area " + interface_area(device, port));
        line("  Process ID " + p + ", Router ID " + router_id + ", Network Type " + state +
             ", Cost: " + std::to_string(port.Ospf_Cost));
        line("  Transmit Delay is 1 sec, State " + state + ", Priority " + std::to_string(port.Ospf_Priority));
        if (port.Ospf_Dr != "0.0.0.0") {
            line("  Designated Router (ID) " + port.Ospf_Dr + ", Interface address " + port.Ip_Address);
            line("  Backup Designated router (ID) " + port.Ospf_Bdr + ", Interface address " + port.Ip_Address);
        }
        line("  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5");
        line("    Hello due in 00:00:02");
        const std::string n = std::to_string(adjacent.size());
        line("  Neighbor Count is " + n + ", Adjacent neighbor count is " + n);
        for (const std::string& text : adjacent) line(text);
        line("  Suppress hello for 0 neighbor(s)");
    }
    return out;
}

std::string Build_Show_IP_OSPF_Interface_Specific(Device_Record& device, Command_Context& context,
                                                  int16_t& caret_column) {
    if (!is_true(device.Routing.Ospf_Enabled)) return {};
    const std::string router_id = Find_Router_ID(device);
    std::string type_word = context.Command_Words[5];
    std::string number_word = context.Command_Words[6];
    const int16_t k = Various_Functions::Parse_Interface_Name(device, type_word, number_word);
    if (k == 0) {
        execute_cmd::Invalid_Input_Marker(device, caret_column);
        return device.Output_Text;
    }
    const Interface_Record& port = device.Interfaces[k];
    if (port.Line_Protocol != "up" || port.Ip_Address.empty()) return {};
    const std::string n = std::to_string(device.Routing.Ospf_Neighbor_Count);
    std::string out = kCrLf;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    line(port.Interface_Name + " is " + port.Status + ", line protocol is " + port.Line_Protocol);
    line("  Internet Address " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + " , Area " +
         interface_area(device, port));
    line("  Process ID " + process_number(device) + ", Router ID " + router_id +
         ", Network Type BROADCAST, Cost: " + std::to_string(port.Ospf_Cost));
    line("  Transmit Delay is 1 sec, State DR, Priority " + std::to_string(port.Ospf_Priority));
    line("  Designated Router (ID) " + router_id + ", Interface address " + port.Ip_Address);
    line("  Backup Designated router (ID) 1.1.1.2, Interface address " + port.Ip_Address);
    line("  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5");
    line("    Hello due in 00:00:02");
    line("  Neighbor Count is " + n + ", Adjacent neighbor count is " + n);
    line("    Adjacent with neighbor 1.1.1.2  (Backup Designated Router)");
    line("  Suppress hello for 0 neighbor(s)");
    return out;
}

std::string Build_Show_OSPF_Database(Device_Record& device, platform::RandomSource& random) {
    const std::string router_id = Find_Router_ID(device);
    const std::vector<std::string> areas = area_table(device);
    std::string out = kCrLf + kCrLf + "       OSPF Router with ID (" + router_id + ") (Process ID " +
                      process_number(device) + ")";
    out += database_sections(device, "0", random);
    for (const std::string& area : areas) {
        if (area != "0") out += database_sections(device, area, random);
    }
    // The externals belong to no area: one section after the areas, each
    // row with its tag.
    std::string externals;
    for (int d = 1; d <= database_size(device); ++d) {
        const Ospf_Lsa_Record& entry = device.Routing.Ospf_Database[d];
        if (entry.Lsa_Type != 5) continue;
        std::string row = database_row(entry, random);
        externals += row.substr(0, row.size() - kCrLf.size()) + "0" + kCrLf;
    }
    if (!externals.empty()) {
        out += kCrLf + kCrLf + "                Type-5 AS External Link States" + kCrLf + kCrLf +
               "Link ID         ADV Router      Age         Seq#       Checksum Tag" + kCrLf + externals;
    }
    return out;
}

}  // namespace cmds_show
