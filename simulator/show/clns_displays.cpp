/*
 * Turns the IS-IS part of a device record into the text of four show commands. The two neighbour
 * displays share heading and neighbour_line and differ in what follows each row: the router type
 * alone, or the type with area address and uptime. A row also needs the interface table, as snpa
 * looks there for the port on the neighbour's network. The interface display mixes port states
 * from the record with constant lines, and the database display is constant throughout. Nothing
 * here changes the record.
 */
#include "simulator/show/clns_displays.h"

#include <algorithm>

#include "platform/timer_service.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/show/show_displays.h"

namespace cmds_show {

namespace {

const std::string kCrLf = "\r\n";
// The columns start at 0, 15, 27, 47, 54 and 64. neighbour_line pads its fields to these widths,
// so a change here needs the same change there.
const std::string kHeader = "System Id      Interface   SNPA                State  Holdtime  Type Protocol";

// Shortens but does not pad, so callers append blanks first: "Ethernet0" plus ten blanks is 19
// characters, which are then cut to a column of 12.
std::string cut(const std::string& value, std::size_t width) { return value.substr(0, std::min(width, value.size())); }

// Physical and logical interfaces are counted together and read from slot 1; the table's own limit
// wins when the two counts add up to more.
int interface_total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

// The MAC address of the interface whose network holds the neighbour's
// address; a link without one (serial) shows "*HDLC*".
std::string snpa(const Device_Record& device, const std::string& address) {
    const double neighbour = ip_routines::Converted_Dotted_Decimal_To_Integer(address);
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Ip_Address.empty() || port.Subnet_Mask.empty()) continue;
        const double mask = ip_routines::Converted_Dotted_Decimal_To_Integer(port.Subnet_Mask);
        const double own = ip_routines::Converted_Dotted_Decimal_To_Integer(port.Ip_Address);
        if (ip_routines::Boolean_And(neighbour, mask) != ip_routines::Boolean_And(own, mask)) continue;
        if (port.Mac_Address.empty()) break;
        std::string mac = port.Mac_Address;
        // Fourteen is the width of the serial text below, which keeps the State column in line.
        if (mac.size() < 14) mac.resize(14, ' ');
        return mac;
    }
    return "*HDLC*        ";
}

std::string neighbour_line(const Device_Record& device, const Isis_Neighbor_Record& n, int16_t tick) {
    const int holdtime = platform::elapsed_ticks(n.Holdtime, tick);
    return cut(n.System_Id + std::string(11, ' '), 15) + cut(n.Interface_Name + std::string(10, ' '), 12) +
           snpa(device, n.Address) + "      Up     " + cut(std::to_string(holdtime) + std::string(8, ' '), 10);
}

// An unset type (0) counts as level 1 and 2. A value outside the known ones gives an empty text,
// which Build_Show_CLNS_Neighbors tests for.
std::string type_text(int16_t is_type) {
    switch (is_type) {
    case 0:
    case Routing_Record::kIsisLevel1And2: return "L1L2 IS-IS";
    case Routing_Record::kIsisLevel1: return "L1   IS-IS";
    case Routing_Record::kIsisLevel2Only: return "L2   IS-IS";
    default: return {};
    }
}

std::string heading(const Device_Record& device) {
    return kCrLf + "area " + std::to_string(device.Routing.Isis_Tag) + ":" + kCrLf + kHeader + kCrLf;
}

// Bounds the stored count so that the loops from 1 stay inside the neighbour table; a negative
// count gives no rows.
int adjacency_count(const Routing_Record& r) {
    return std::clamp<int>(r.Isis_Neighbor_Count, 0, Routing_Record::kMaxIsisNeighbors);
}

}  // namespace

std::string Build_Show_CLNS_Neighbors(const Device_Record& device, int16_t tick) {
    std::string out = heading(device);
    const Routing_Record& r = device.Routing;
    const std::string type = type_text(r.Isis_Is_Type);
    for (int k = 1; k <= adjacency_count(r); ++k) {
        out += neighbour_line(device, r.Isis_Neighbors[k], tick);
        if (!type.empty()) out += type + kCrLf;
    }
    return out;
}

std::string Build_Show_CLNS_Neighbors_Detail(const Device_Record& device, int16_t tick) {
    std::string out = heading(device);
    const Routing_Record& r = device.Routing;
    for (int k = 1; k <= adjacency_count(r); ++k) {
        const Isis_Neighbor_Record& n = r.Isis_Neighbors[k];
        out += neighbour_line(device, n, tick) + type_text(r.Isis_Is_Type) + kCrLf;
        // With a four-digit area the first seven characters of the NET are the area address:
        // "49.0001.0000.0000.0001.00" gives "49.0001".
        out += "  Area Address(es): " + cut(n.Net, 7) + kCrLf;
        out += "  Uptime: " + Various_Functions::Return_Uptime_Text(platform::elapsed_ticks(n.Up_Since, tick), 2) + kCrLf;
    }
    return out;
}

std::string Build_Show_CLNS_Interface(const Device_Record& device) {
    std::string out = kCrLf;
    for (int i = 1; i <= interface_total(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        out += port.Interface_Name;
        // Shutdown is tested first and so overrides the other states. BRI ports are then judged by
        // Spoofing, without reading Status or Line_Protocol.
        if (port.Shutdown == kTrue) {
            out += " is administratively down, line protocol is down";
        } else if (port.Interface_Name.rfind("Bri", 0) == 0) {
            out += is_true(port.Spoofing) ? " is up (spoofing), line protocol is up" : " is down, line protocol is down";
        } else {
            out += " is " + port.Status + ", line protocol is " + port.Line_Protocol;
        }
        out += kCrLf;
        for (const char* line : {"  Checksums enabled, MTU 1497, Encapsulation SAP", "  ERPDUs enabled, min. interval 10 msec.",
                                 "  CLNS fast switching enabled", "  CLNS SSE switching disabled",
                                 "  DEC compatibility mode OFF for this interface", "  Next ESH/ISH in 19 seconds",
                                 "  Routing Protocol: IS-IS"}) {
            out += line + kCrLf;
        }
        // A port without a circuit type (0) is shown as level-1-2, and an unknown value leaves the
        // line out.
        switch (port.Isis_Circuit_Type) {
        case 0:
        case Routing_Record::kIsisLevel1And2: out += "    Circuit Type: level-1-2" + kCrLf; break;
        case Routing_Record::kIsisLevel1: out += "    Circuit Type: level-1" + kCrLf; break;
        case Routing_Record::kIsisLevel2Only: out += "    Circuit Type: level-2" + kCrLf; break;
        default: break;
        }
        for (const char* line : {"    Interface number 0x1, local circuit ID 0x1",
                                 "    Level-1 Metric: 10, Priority: 64, Circuit ID: Router.01",
                                 "    Number of active level-1 adjacencies: 1",
                                 "    Level-2 Metric: 10, Priority: 64, Circuit ID: Router.01",
                                 "    Number of active level-2 adjacencies: 1", "    Next IS-IS LAN Level-1 Hello in 4 seconds",
                                 "    Next IS-IS LAN Level-2 Hello in 2 seconds"}) {
            out += line + kCrLf;
        }
    }
    return out;
}

// The parameter has no name because the record is not read: each router shows the same entries.
std::string Build_Show_ISIS_Database(const Device_Record&) {
    const std::string header = "LSPID                 LSP Seq Num  LSP Checksum  LSP Holdtime      ATT/P/OL";
    std::string out;
    for (const std::string& line :
         {std::string("IS-IS Level-1 Link State Database:"), header,
          std::string("Router.00-00        * 0x0000000A   0x4329        994               0/0/0"),
          std::string("IS-IS Level-2 Link State Database:"), header,
          std::string("Router.00-00        * 0x0000000C   0xA4C5        942               0/0/0"),
          std::string("Router.00-00          0x00000008   0xBE51        972               0/0/0"),
          std::string("Router.01-00          0x00000005   0x1CAE        937               0/0/0")}) {
        out += kCrLf + line;
    }
    return out + kCrLf;
}

}  // namespace cmds_show
