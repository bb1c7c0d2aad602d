/*
 * Builds the OSPF show texts from state the router already holds: its interfaces, neighbour table
 * and link-state database. Questions such as whether a link is point-to-point or a neighbour is
 * adjacent go to the routing functions, so the displays follow their answers and hold no second
 * set of rules. The tables are read from index 1, with counts bounded first. The builders return
 * finished text, and the display of one interface also passes on an error text when its name does
 * not parse. Dead times depend on the tick count handed in, and database rows on random draws, so
 * an unchanged record can print differently.
 */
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
#include "simulator/routing/ospf_election.h"
#include "simulator/routing/router_id.h"
#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";
constexpr std::size_t kMaxDisplayAreas = 5;

// Counts the ports and the logical interfaces stored after them, limited to the array's last
// index. A negative sum needs no care, since the loops start at 1 and would not run.
int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

// The part of interface_total that holds the ports. An index above it is a logical interface,
// which is how the interface list tells the two apart.
int topology_total(const Device_Record& device) {
    return std::min<int>(device.Interface_Count, device.Interfaces.last());
}

// The areas of the OSPF interfaces in first-seen order; a sixth is left out
// and the router's first such display says so in the log.
std::vector<std::string> area_table(const Device_Record& device) {
    // Shared by all routers and kept while the program runs, so each device number is logged once
    // and not again with every display.
    static std::set<int16_t> logged;
    std::vector<std::string> areas;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!is_true(port.Ospf_Enabled)) continue;
        // This test stands before the limit, so a further interface in an area already listed does
        // not count as a sixth area.
        if (std::find(areas.begin(), areas.end(), port.Ospf_Area) != areas.end()) continue;
        if (areas.size() >= kMaxDisplayAreas) {
            if (logged.insert(device.Device_Number).second)
                strovan_log::log_failure("build show ip ospf", "", 9, "Subscript out of range");
            // The loop goes on after the limit is reached; areas left out here are missing both
            // from the area count and from the blocks and database sections built from this list.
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
        // An OSPF interface whose area is still empty is not counted, not even when the area asked
        // for is empty too.
        if (is_true(port.Ospf_Enabled) && !port.Ospf_Area.empty() && port.Ospf_Area == area) ++count;
    }
    return count;
}

// Bounds the stored count to the size of the database, so that the loops over Ospf_Database stay
// inside it.
int database_size(const Device_Record& device) {
    return std::clamp<int>(device.Routing.Ospf_Lsa_Count, 0, Routing_Record::kMaxLsas);
}

// The backbone and the other areas share this block. The caller passes the number of SPF runs as
// ready text, since it is a fixed figure and not a counter in the record.
std::string area_block(const Device_Record& device, const std::string& area, const char* spf_runs) {
    std::string out;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    line("        Number of interfaces in this area is " + std::to_string(interfaces_in_area(device, area)));
    line("        Area has no authentication");
    line(std::string("        SPF algorithm executed ") + spf_runs + " times");
    line("        Area ranges are");
    // The ranges of all areas are in one list, so those of other areas are passed over. The stored
    // mask is turned into a prefix length for the text after the slash.
    for (const OSPF_Area_Range_Record& range : device.Ospf_Area_Ranges) {
        if (range.Area != area) continue;
        line("           " + range.Network + "/" +
             std::to_string(ip_routines::Return_Subnet_Slash(std::string_view(range.Mask))) + " Passive Advertise");
    }
    int lsas = 0;
    for (int d = 1; d <= database_size(device); ++d) {
        // Counts database entries of whatever type by their area text, so the spelling of the area
        // in the entry must match the interface's.
        if (device.Routing.Ospf_Database[d].Area == area) ++lsas;
    }
    line("        Number of LSA " + std::to_string(lsas) + ". Checksum Sum 0x2212D");
    line("        Number of DCbitless LSA 0");
    line("        Number of indication LSA 0");
    line("        Number of DoNotAge LSA 0");
    return out;
}

// The process IDs are a table read from 1, and the displays name its first entry.
std::string process_number(const Device_Record& device) { return std::to_string(device.Routing.Ospf_Process_Ids[1]); }

std::string uptime(int32_t seconds) {
    return text::trim_blanks(Various_Functions::Return_Uptime_Text(seconds, 2));
}

// The "Dead 40" in interface_block is fixed text, so a change here has to be made there as well.
constexpr int kDeadInterval = 40;  // seconds

bool point_to_point(const Device_Record& device, const Interface_Record& port) {
    return routing::Ospf_Point_To_Point(device, port);
}

std::string network_type(const Device_Record& device, const Interface_Record& port) {
    // The order decides: a loopback is named before the point-to-point test, and Frame Relay
    // counts as NON_BROADCAST only while no network type is configured. What is left is BROADCAST.
    if (port.Media == "LOOPBACK") return "LOOPBACK";
    if (point_to_point(device, port)) return "POINT_TO_POINT";
    if (port.Ospf_Network_Type.empty() && routing::Ospf_Frame_Relay(device, port)) return "NON_BROADCAST";
    return "BROADCAST";
}

// The interface's part in the election: "DR", "BDR" or "DROTHER" once it is
// over, "WAITING" before; a point-to-point link has none.
std::string interface_state(const Device_Record& device, const Interface_Record& port) {
    if (!is_true(port.Ospf_Enabled)) return "DOWN";
    if (port.Media == "LOOPBACK") return "LOOPBACK";
    if (point_to_point(device, port)) return "POINT_TO_POINT";
    // Stands before the address comparisons, so a Dr field that names no router is not matched
    // against the port's own address. From here on the election is over, and a port that is
    // neither DR nor BDR is DROTHER.
    if (!routing::Ospf_Names_Router(port.Ospf_Dr)) return "WAITING";
    if (port.Ip_Address == port.Ospf_Dr) return "DR";
    if (port.Ip_Address == port.Ospf_Bdr) return "BDR";
    return "DROTHER";
}

// Neighbours are tied to their port by its name, not by an index. The result points into the
// device record, and it is null when no interface has that name, so callers test it first.
const Interface_Record* interface_of(const Device_Record& device, const Ospf_Neighbor_Record& nb) {
    for (int i = 1; i <= interface_total(device); ++i)
        if (device.Interfaces[i].Interface_Name == nb.Interface_Name) return &device.Interfaces[i];
    return nullptr;
}

// The router ID of the router serving at the address on the port: the
// router itself or a neighbour heard there.
std::string router_at(const Device_Record& device, const Interface_Record& port, const std::string& address) {
    if (address == port.Ip_Address) return device.Ospf_Router_Id;
    const Routing_Record& r = device.Routing;
    // A neighbour must match in port and in address, as the same address could be stored for
    // another interface.
    for (int j = 1; j <= std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors); ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Name == port.Interface_Name && nb.Interface_Address == address) return nb.Neighbor_Id;
    }
    // With no neighbour heard at that address the ID is unknown, and the address is shown in its
    // place.
    return address;
}

bool adjacent(const Device_Record& device, const Ospf_Neighbor_Record& nb) {
    const Interface_Record* port = interface_of(device, nb);
    // A neighbour whose interface is gone counts as not adjacent, so it reads "2WAY" and not
    // "FULL".
    return port != nullptr && routing::Ospf_Adjacent(device, *port, nb);
}

// "FULL/DR", "2WAY/DROTHER", "FULL/  -" on a point-to-point link.
std::string neighbour_state(const Device_Record& device, const Ospf_Neighbor_Record& nb) {
    const Interface_Record* port = interface_of(device, nb);
    std::string role = "  -";
    if (port != nullptr && !point_to_point(device, *port)) {
        // The role is the neighbour's, not this router's: its address is compared with the DR and
        // BDR that the port has on record. A neighbour without a port keeps the dash.
        role = nb.Interface_Address == port->Ospf_Dr    ? "DR"
               : nb.Interface_Address == port->Ospf_Bdr ? "BDR"
                                                        : "DROTHER";
    }
    return (adjacent(device, nb) ? "FULL/" : "2WAY/") + role;
}

// The dead timer counts down from the dead interval since the last hello.
std::string dead_time(const Ospf_Neighbor_Record& nb, int16_t tick_count) {
    // Ticks are taken off seconds directly, so one tick counts as one second. A hello 12 ticks ago
    // leaves 28; after 50 ticks the result would be -10 and is held at 0.
    return uptime(std::max(0, kDeadInterval - platform::elapsed_ticks(nb.Last_Heard, tick_count)));
}

std::string or_none(const std::string& address) { return routing::Ospf_Names_Router(address) ? address : "0.0.0.0"; }

std::string padded(const std::string& text, std::size_t width) {
    // Longer text is not cut but gets one blank, so the columns may shift but do not run together.
    // "FULL/DR" has 7 characters and gets 9 blanks for a width of 16.
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text + " ";
}

// The area an OSPF interface is in; another interface shows the area of the
// first network statement.
std::string interface_area(const Device_Record& device, const Interface_Record& port) {
    return is_true(port.Ospf_Enabled) ? port.Ospf_Area : device.Routing.Ospf_Networks[1].Area;
}

std::string database_row(const Ospf_Lsa_Record& entry, platform::RandomSource& random) {
    // Type 3 entries are listed by the network they describe, the other types by their link ID.
    const std::string& link = entry.Lsa_Type == 3 ? entry.Link_Network : entry.Link_ID;
    const std::string age = "     " + std::to_string(entry.Age);
    // The age is set to the right in four places: 7 becomes "   7". The five blanks put before it
    // make sure there are four characters to cut. The sequence number is seven fixed digits and
    // one drawn digit, and the checksum is drawn as well, so each row uses up two random numbers.
    return (link + "        ").substr(0, 16) + (entry.Adv_Router + "          ").substr(0, 16) +
           age.substr(age.size() - 4) + "   0x8000000" + Return_Random_Number(random, 9, 1) + "    0x" +
           Return_Random_Number(random, 9999, 1111) + " " + kCrLf;
}

std::string database_sections(const Device_Record& device, const std::string& area, platform::RandomSource& random) {
    // One text per LSA type, with place 0 unused so that the type is the index. Type 5 entries are
    // passed over here because Build_Show_OSPF_Database lists them after the areas.
    std::string rows[5];
    for (int d = 1; d <= database_size(device); ++d) {
        const Ospf_Lsa_Record& entry = device.Routing.Ospf_Database[d];
        if (entry.Area != area || entry.Lsa_Type < 1 || entry.Lsa_Type > 4) continue;
        // Rows are made in database order and printed by type, so the random numbers are drawn in
        // the order of the database and not in that of the screen.
        rows[entry.Lsa_Type] += database_row(entry, random);
    }
    // The backbone's headings differ from the other areas' in a trailing blank: after the router
    // title and after the net column line.
    const bool backbone = area == "0";
    const std::string header = "Link ID         ADV Router      Age         Seq#       Checksum";
    const std::string titles[5] = {"", "         Router Link States (Area " + area + (backbone ? ") " : ")"),
                                   "         Net Link States (Area " + area + ")",
                                   "         Summary Net Link States (Area " + area + ")",
                                   "         Summary ASB Link States (Area " + area + ")"};
    const std::string headers[5] = {"", header + " Link count", backbone ? header + " " : header, header, header};
    std::string out;
    for (int type = 1; type <= 4; ++type) {
        // A type without entries gets no title and no header, so an area with an empty database
        // adds nothing at all.
        if (rows[type].empty()) continue;
        out += kCrLf + kCrLf + titles[type] + kCrLf + kCrLf + headers[type] + kCrLf + rows[type];
    }
    return out;
}

}  // namespace

// Leaves the choice to the routing code, so that a display shows the ID that code reports as in
// use.
std::string Find_Router_ID(const Device_Record& device) { return routing::Router_ID_In_Use(device); }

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
    // The number comes from the areas that OSPF interfaces are in, at most five, and each of them
    // is given as normal.
    line(" Number of areas in this router is " + n + ". " + n + " normal 0 stub 0 nssa");
    line("    Area BACKBONE(0)");
    // The backbone's block is printed even when no interface is in area 0. The loop below skips
    // "0" so that it does not come twice.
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
        // The subtraction is guarded because sizes are unsigned: for an ID longer than 16
        // characters it would wrap round to a huge number of blanks.
        const std::string pad(nb.Neighbor_Id.size() < 16 ? 16 - nb.Neighbor_Id.size() : 0, ' ');
        out += nb.Neighbor_Id + pad + padded(std::to_string(nb.Priority), 6) + padded(neighbour_state(device, nb), 16) +
               dead_time(nb, tick_count) + "    " + nb.Interface_Address + std::string(9, ' ') + nb.Interface_Name +
               kCrLf;
    }
    return out;
}

std::string Build_Show_OSPF_Neighbors_Detail(const Device_Record& device, int16_t tick_count) {
    std::string out = kCrLf;
    const Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    for (int j = 1; j <= count; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        // Null when no interface has the neighbour's interface name. The DR and BDR lines below
        // then pass empty text to or_none instead of reading the port.
        const Interface_Record* port = interface_of(device, nb);
        out += " Neighbor " + nb.Neighbor_Id + ", interface address " + nb.Interface_Address + kCrLf;
        // The area the neighbour's hellos name.
        out += "    In the area " + nb.Area + " via interface " + nb.Interface_Name + kCrLf;
        out += "    Neighbor priority is " + std::to_string(nb.Priority) + ", State is " +
               (adjacent(device, nb) ? "FULL" : "2WAY") + ", 6 state changes" + kCrLf;
        // The DR and BDR of the link the neighbour was heard on.
        out += "    DR is " + or_none(port != nullptr ? port->Ospf_Dr : "") + " BDR is " +
               or_none(port != nullptr ? port->Ospf_Bdr : "") + kCrLf;
        out += "    Options 2" + kCrLf;
        out += "    Dead timer due in " + dead_time(nb, tick_count) + kCrLf;
    }
    return out;
}

namespace {

// One interface's block. The list writes its adjacency lines with the
// neighbour's address against the bracket; the display of one interface
// writes them as the router does, the ID and two blanks.
std::string interface_block(const Device_Record& device, const Interface_Record& port, const std::string& router_id,
                            bool one_interface) {
    const Routing_Record& r = device.Routing;
    const int neighbours = std::clamp<int>(r.Ospf_Neighbor_Count, 0, Routing_Record::kMaxOspfNeighbors);
    const std::string state = interface_state(device, port);
    std::string out;
    auto line = [&out](const std::string& text) { out += text + kCrLf; };
    int heard = 0;
    // The neighbours are gone through before anything is printed, because the two counts stand
    // above the adjacency lines. With three heard and two adjacent, the counts read 3 and 2 and
    // two lines follow.
    std::vector<std::string> adjacent_lines;
    for (int j = 1; j <= neighbours; ++j) {
        const Ospf_Neighbor_Record& nb = r.Ospf_Neighbors[j];
        if (nb.Interface_Name != port.Interface_Name) continue;
        ++heard;
        if (!adjacent(device, nb)) continue;
        // Stays empty for a neighbour that is neither DR nor BDR and on a point-to-point link,
        // which has no such roles; the adjacency line then ends after the name.
        std::string role;
        if (!point_to_point(device, port) && port.Ospf_Dr == nb.Interface_Address) {
            role = "(Designated Router)";
        } else if (!point_to_point(device, port) && port.Ospf_Bdr == nb.Interface_Address) {
            role = "(Backup Designated Router)";
        }
        adjacent_lines.push_back(one_interface ? "    Adjacent with neighbor " + nb.Neighbor_Id + (role.empty() ? "" : "  " + role)
                                               : "  Adjacent with neighbor " + nb.Interface_Address + role);
    }
    line(port.Interface_Name + " is " + port.Status + ", line protocol is " + port.Line_Protocol);
    line("  Internet Address " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + " , Area " +
         interface_area(device, port));
    line("  Process ID " + process_number(device) + ", Router ID " + router_id + ", Network Type " +
         network_type(device, port) + ", Cost: " + std::to_string(port.Ospf_Cost));
    line("  Transmit Delay is 1 sec, State " + state + ", Priority " + std::to_string(port.Ospf_Priority));
    // Without an elected DR, or on a point-to-point link, both designated router lines are left
    // out. The line about a missing backup therefore appears only where there is a DR.
    if (!point_to_point(device, port) && routing::Ospf_Names_Router(port.Ospf_Dr)) {
        line("  Designated Router (ID) " + router_at(device, port, port.Ospf_Dr) + ", Interface address " +
             port.Ospf_Dr);
        if (routing::Ospf_Names_Router(port.Ospf_Bdr)) {
            line("  Backup Designated router (ID) " + router_at(device, port, port.Ospf_Bdr) + ", Interface address " +
                 port.Ospf_Bdr);
        } else {
            line("  No backup designated router on this network");
        }
    }
    line("  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5");
    line("    Hello due in 00:00:02");
    line("  Neighbor Count is " + std::to_string(heard) + ", Adjacent neighbor count is " +
         std::to_string(adjacent_lines.size()));
    for (const std::string& text : adjacent_lines) line(text);
    line("  Suppress hello for 0 neighbor(s)");
    return out;
}

}  // namespace

std::string Build_Show_IP_OSPF_Interface(Device_Record& device) {
    // Tests the router's OSPF switch, not that of an interface. With OSPF off the text is empty,
    // without even the leading line break.
    if (!is_true(device.Routing.Ospf_Enabled)) return {};
    const std::string router_id = Find_Router_ID(device);
    std::string out = kCrLf;
    // The topology interfaces that are up and addressed, then the
    // sub-interfaces that run OSPF.
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Line_Protocol != "up" || port.Ip_Address.empty()) continue;
        // Ports pass here even when they do not run OSPF; their block shows the state "DOWN" and
        // the area of the first network statement. A logical interface must be a sub-interface and
        // run OSPF, so other logical interfaces are not listed.
        if (i > topology_total(device) && (!is_true(port.Ospf_Enabled) || !is_true(port.Is_Subinterface))) continue;
        out += interface_block(device, port, router_id, false);
    }
    return out;
}

std::string Build_Show_IP_OSPF_Interface_Specific(Device_Record& device, Command_Context& context,
                                                  int16_t& caret_column) {
    if (!is_true(device.Routing.Ospf_Enabled)) return {};
    const std::string router_id = Find_Router_ID(device);
    // Counting from 1, words 5 and 6 of "show ip ospf interface ethernet 0" are the type and the
    // number.
    std::string type_word = context.Command_Words[5];
    std::string number_word = context.Command_Words[6];
    const int16_t k = Various_Functions::Parse_Interface_Name(device, type_word, number_word);
    if (k == 0) {
        execute_cmd::Invalid_Input_Marker(device, caret_column);
        // The marker's text is read back from Output_Text and returned, so the caller receives the
        // error the same way as a display.
        return device.Output_Text;
    }
    const Interface_Record& port = device.Interfaces[k];
    // The same condition as in the list: an interface that is down or has no address gives empty
    // text. Whether it runs OSPF or is a sub-interface is not asked here.
    if (port.Line_Protocol != "up" || port.Ip_Address.empty()) return {};
    return kCrLf + interface_block(device, port, router_id, true);
}

std::string Build_Show_OSPF_Database(Device_Record& device, platform::RandomSource& random) {
    const std::string router_id = Find_Router_ID(device);
    const std::vector<std::string> areas = area_table(device);
    std::string out = kCrLf + kCrLf + "       OSPF Router with ID (" + router_id + ") (Process ID " +
                      process_number(device) + ")";
    // The backbone comes first wherever its interfaces stand, and the loop then leaves it out. Its
    // entries are looked up even if no interface is in area 0.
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
        // The row ends in a blank and a line break. The break is cut off by its length, the tag
        // "0" is put behind the blank, and the break is added again.
        externals += row.substr(0, row.size() - kCrLf.size()) + "0" + kCrLf;
    }
    if (!externals.empty()) {
        out += kCrLf + kCrLf + "                Type-5 AS External Link States" + kCrLf + kCrLf +
               "Link ID         ADV Router      Age         Seq#       Checksum Tag" + kCrLf + externals;
    }
    return out;
}

}  // namespace cmds_show
