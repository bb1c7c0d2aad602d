/*
 * Loads the switching tables of frame-relay clouds and moves packets through them. Loading checks
 * a connector's members and stores the cloud in the simulation, and port marking then copies the
 * DLCIs onto the interfaces that belong to it. For sending, Send_Frame_Relay_Packet picks an
 * interface and DLCI from a map or a route, stamps the packet and gives it to the panel;
 * Packet_into_Frame_Switch finds the sender's cloud and delivers to the far member. The packet
 * travels in the state's Current_Packet, so each routine works on a copy and writes it back just
 * before the next step. Clouds, members and interfaces are numbered from 1, and 0 means none.
 */
#include "simulator/wan/frame_relay_cloud.h"

#include <algorithm>
#include <memory>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/simulation.h"
#include "simulator/network/network_part.h"

namespace wan {

namespace {

constexpr char kLoadLabel[] = "load frame switch config()";
constexpr char kPanelForm[] = "frmPatchPanel";
// The source MAC of a frame sent by map.
constexpr char kFrameRelayMac[] = "AAA.AAA.AAA.AAA";

// Returns nothing, so the loader can log and leave in a single return statement.
void skip_cloud(int16_t connector, const std::string& why) {
    strovan_log::log_failure(kLoadLabel, kPanelForm, 9,
                             "Subscript out of range (connector " + std::to_string(connector) + ": " + why +
                                 "; the cloud is not loaded)");
}


// Must give the same form as the names stored in a cloud, since they are compared as whole
// strings: device number 3 gives "Router3".
std::string router_name(const Device_Record& device) { return "Router" + std::to_string(device.Device_Number); }

}  // namespace

void load_frame_switch_config(Simulation& simulation, int16_t connector, const topology::ConnectorSection& section,
                              const Various_Functions::Device_Naming& naming) {
    Frame_Switch_Table& clouds = simulation.Frame_Relay_Clouds;
    // Connectors are read in ascending order: a lower one is a new topology.
    if (clouds.Frame_Switch_Count > 0 &&
        connector <= text::val(clouds.Frame_Switches[clouds.Frame_Switch_Count].Connector_Number)) {
        // An equal number starts afresh too: with clouds 2 and 5 stored, either 5 or 2 clears the
        // table, while 6 is added. Skipped connectors are not stored and so do not count in this
        // comparison.
        clouds.Frame_Switches.clear();
        clouds.Frame_Switch_Count = 0;
    }
    // Tested after the reset, so a full table from the earlier topology cannot refuse the first
    // cloud of a new one.
    if (clouds.Frame_Switch_Count >= Frame_Switch_Table::kMaxClouds) return skip_cloud(connector, "more than 10 clouds");
    // A section without a count becomes 0 and is refused by the next test, which also keeps every
    // later index inside the member arrays.
    const int members = section.NumOfDevices.value_or(0);
    if (members < 1 || members > Frame_Switch::kMaxMembers)
        return skip_cloud(connector, std::to_string(members) + " members");
    // Filled as a local and moved into the table only at the end, so a member refused halfway
    // leaves no partial cloud behind.
    Frame_Switch cloud;
    cloud.Connector_Number = std::to_string(connector);
    cloud.Device_Count = static_cast<int16_t>(members);
    for (int i = 1; i <= members; ++i) {
        if (!section.Line_Read[i]) return skip_cloud(connector, "member " + std::to_string(i) + " has no whole DLCI row");
        std::string name = text::without_blanks(section.dev[i].name);
        bool unreadable = false;
        // Rewrites the name in place and reports through the flag when it cannot be read.
        Various_Functions::Normalize_Device_Name(name, naming, &unreadable);
        // Positions count from 1, so the text after the six letters of "Router" starts at 7:
        // "Router12" gives "12". Anything not numeric becomes 0 and fails the range test below.
        const std::string digits = text::mid(name, 7);
        const double number = text::is_numeric(digits) ? text::val(digits) : 0;
        if (unreadable || text::left(name, 6) != "Router" || number < 1 || number > naming.Devices_Loaded)
            return skip_cloud(connector, "member " + std::to_string(i) + " names no device");
        cloud.Device_Names[i] = name;
        cloud.Device_Interfaces[i] = text::without_blanks(section.dev[i].interface_text);
        // The whole row is copied, including columns beyond the member count. That is why the
        // switching code checks the column against Device_Count before using it.
        for (int k = 1; k <= Frame_Switch::kMaxMembers; ++k) cloud.DLCI_Table[i][k] = std::to_string(section.DLCI[i][k]);
    }
    // Counted up first, so the first cloud lands in slot 1 and the count is also the index of the
    // last one.
    ++clouds.Frame_Switch_Count;
    clouds.Frame_Switches[clouds.Frame_Switch_Count] = std::move(cloud);
}

void Frame_Switch_Loader::load_frame_switch_config(int16_t connector, const topology::ConnectorSection& section) {
    // The naming holds a pointer to the shell's device names, so it is good only while the shell
    // lives; here it lasts for this one call.
    Various_Functions::Device_Naming naming{shell_.Number_Of_Routers, shell_.Number_Of_Switches, shell_.Number_Of_PCs,
                                            shell_.State().Devices_Loaded, &shell_.Device_Names};
    wan::load_frame_switch_config(shell_.State().simulation(), connector, section, naming);
}

void Packet_into_Frame_Switch(network::Network_Part& panel, const std::string& device_name,
                              const std::string& interface_name) {
    Strovan_State& state = panel.State();
    Frame_Switch_Table& clouds = state.simulation().Frame_Relay_Clouds;
    // A copy, so a packet dropped on the way leaves Current_Packet as it was.
    auto packet = std::make_unique<Packet_Record>(state.Current_Packet());

    Frame_Switch* cloud = nullptr;
    int d = 0;
    for (int c = 1; c <= std::min<int>(clouds.Frame_Switch_Count, Frame_Switch_Table::kMaxClouds) && !cloud; ++c) {
        Frame_Switch& candidate = clouds.Frame_Switches[c];
        for (int i = 1; i <= std::min<int>(candidate.Device_Count, Frame_Switch::kMaxMembers); ++i) {
            if (candidate.Device_Interfaces[i] == interface_name && candidate.Device_Names[i] == device_name) {
                cloud = &candidate;
                d = i;
                break;
            }
        }
    }
    if (cloud == nullptr) return;
    // Finds the column of the sender's row that holds the DLCI. The column number is also the far
    // member's number; 0 means the DLCI is not in the row, and the lowest column wins if it occurs
    // twice.
    const auto column_of = [&](const std::string& dlci) {
        for (int k = 1; k <= Frame_Switch::kMaxMembers; ++k)
            if (cloud->DLCI_Table[d][k] == dlci) return k;
        return 0;
    };
    int k = column_of(packet->DLCI);
    if (k != 0) {
        // Keeps the DLCI as the sender knows it, before it is rewritten below. A keepalive whose
        // own DLCI is not in the row falls back on this field.
        packet->Keepalive_DLCI = packet->DLCI;
    } else if (packet->Protocol == "KEEPALIVE" && !packet->Keepalive_DLCI.empty() && packet->Keepalive_DLCI != "0") {
        k = column_of(packet->Keepalive_DLCI);
    }
    if (k == 0 || k > cloud->Device_Count) return;
    // Marked before the keepalive test, so even a keepalive that is dropped opens the way back.
    // Member 1's first keepalive to member 2 sets [1][2] and stops; member 2's then sets [2][1],
    // finds [1][2] set and gets through.
    cloud->PVC_Seen[d][k] = kTrue;
    // The far end answers keepalives only on a circuit it has used itself.
    if (packet->Protocol == "KEEPALIVE" && !is_true(cloud->PVC_Seen[k][d])) return;
    // Row and column change places. If row 1 has 102 in column 2 and row 2 has 201 in column 1, a
    // packet from member 1 with 102 goes to member 2 carrying 201.
    packet->DLCI = cloud->DLCI_Table[k][d];
    const std::string& far_device = cloud->Device_Names[k];
    std::string far_interface = cloud->Device_Interfaces[k];
    const std::string digits = text::mid(far_device, 7);
    const std::optional<int16_t> number = text::is_numeric(digits) ? text::to_i16(text::val(digits)) : std::nullopt;
    frmDocument* window = number ? state.Device_Form(*number, "Packet into Frame Switch()") : nullptr;
    if (window == nullptr) return;
    // Written back only now that a receiving window is known; the call below delivers it before
    // this function returns.
    state.Current_Packet() = *packet;
    panel.packet_from_patch_panel_to_router(*window, far_interface);
}

bool Determine_if_interface_is_connected_to_frame_Switch(const Simulation& simulation, const std::string& device_name,
                                                         const std::string& interface_name) {
    const Frame_Switch_Table& clouds = simulation.Frame_Relay_Clouds;
    for (int c = 1; c <= std::min<int>(clouds.Frame_Switch_Count, Frame_Switch_Table::kMaxClouds); ++c) {
        const Frame_Switch& cloud = clouds.Frame_Switches[c];
        for (int i = 1; i <= std::min<int>(cloud.Device_Count, Frame_Switch::kMaxMembers); ++i)
            if (cloud.Device_Names[i] == device_name && cloud.Device_Interfaces[i] == interface_name) return true;
    }
    return false;
}

// Each matching cloud overwrites the whole row of DLCIs, so when several list the interface the
// last one stays. An unknown slot does nothing.
void Store_DLCI_Values(const Simulation& simulation, Device_Record& device, int16_t interface_slot) {
    Interface_Record* port = device.Interfaces.find(interface_slot);
    if (port == nullptr) return;
    const Frame_Switch_Table& clouds = simulation.Frame_Relay_Clouds;
    const std::string name = router_name(device);
    for (int c = 1; c <= std::min<int>(clouds.Frame_Switch_Count, Frame_Switch_Table::kMaxClouds); ++c) {
        const Frame_Switch& cloud = clouds.Frame_Switches[c];
        for (int i = 1; i <= std::min<int>(cloud.Device_Count, Frame_Switch::kMaxMembers); ++i) {
            if (cloud.Device_Names[i] != name || cloud.Device_Interfaces[i] != port->Interface_Name) continue;
            for (int k = 1; k <= Frame_Switch::kMaxMembers; ++k) port->Lmi_Dlcis[k] = cloud.DLCI_Table[i][k];
            // Leaves only the member loop; the remaining clouds are still searched.
            break;
        }
    }
}

void Find_Frame_Relay_Ports(frmDocument& window) {
    Device_Record& device = window.Record;
    const Simulation& simulation = window.State().simulation();
    const std::string name = router_name(device);
    // The count is held within the slots that exist, so a wrong count in a record cannot lead
    // outside the array.
    for (int i = 1; i <= std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); ++i) {
        Interface_Record& port = device.Interfaces[i];
        // A cabled interface is passed over entirely; its frame-relay flag keeps the value it had.
        if (is_true(port.Cable_Connected)) continue;
        if (Determine_if_interface_is_connected_to_frame_Switch(simulation, name, port.Interface_Name)) {
            port.Frame_Relay_Connected = kTrue;
            Store_DLCI_Values(simulation, device, static_cast<int16_t>(i));
        } else {
            port.Frame_Relay_Connected = kFalse;
        }
    }
}

int16_t Is_Ip_in_Frame_Map(const Device_Record& device, const std::string& address) {
    int16_t found = 0;
    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        for (int m = 1; m <= std::min<int>(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); ++m) {
            const Frame_Map_Record& map = port.Frame_Relay_Maps[m];
            if (map.Map_Address != address) continue;
            // Remembered in case no map with a DLCI turns up. With DLCI-less maps on slots 2 and 4
            // the answer is 4; if slot 3 has one with a DLCI, the search ends there with 3.
            found = static_cast<int16_t>(i);
            if (!map.Map_Dlci.empty()) return found;
            break;
        }
    }
    return found;
}

// A map for the address decides both interface and DLCI; the route is the fallback when no map
// exists. With neither, nothing is sent and Current_Packet is untouched.
void Send_Frame_Relay_Packet(network::Network_Part& panel, frmDocument& window, const std::string& target) {
    Device_Record& device = window.Record;
    Strovan_State& state = window.State();
    std::string address = target;
    int route_slot = 0;
    if (const std::size_t colon = target.find(':'); colon != std::string::npos) {
        address = target.substr(0, colon);
        route_slot = static_cast<int>(text::val(target.substr(colon + 1)));
    }
    int16_t b = Is_Ip_in_Frame_Map(device, address);
    const Frame_Map_Record* map = nullptr;
    if (const Interface_Record* port = device.Interfaces.find(b); b != 0 && port) {
        for (int m = 1; m <= std::min<int>(port->Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps) && !map; ++m)
            if (port->Frame_Relay_Maps[m].Map_Address == address) map = &port->Frame_Relay_Maps[m];
    }
    const Route_Entry* route = route_slot > 0 && route_slot <= device.Routing_Table_Count
                                   ? device.Routing_Table.find(route_slot)
                                   : nullptr;
    std::string dlci;
    if (route != nullptr && map == nullptr) {
        // No map names a circuit here, so the first DLCI of the route's interface is taken.
        b = route->interface_number;
        if (const Interface_Record* port = device.Interfaces.find(b); b != 0 && port) dlci = port->Dlcis[1];
    } else if (map != nullptr) {
        dlci = map->Map_Dlci;
    }
    const Interface_Record* out = b != 0 ? device.Interfaces.find(b) : nullptr;
    if (out == nullptr) return;

    auto packet = std::make_unique<Packet_Record>(state.Current_Packet());
    packet->Sender_Out_Interface = out->Interface_Name;
    // A source address already in the packet is kept. Otherwise the first one that is not empty is
    // used: the sending interface's, then that of the route's interface, then the address recorded
    // in the route.
    if (packet->Source_IP.empty()) packet->Source_IP = out->Ip_Address;
    // A map learnt on a main interface that holds no address (its
    // sub-interfaces do) still sends from the interface the route leaves by:
    // a static route's own, a learnt route's recorded address.
    if (const Interface_Record* by = route ? device.Interfaces.find(route->interface_number) : nullptr;
        packet->Source_IP.empty() && by != nullptr)
        packet->Source_IP = by->Ip_Address;
    if (packet->Source_IP.empty() && route != nullptr) packet->Source_IP = route->out_interface_IP;
    packet->L2_Encapsulation = "FRAME-RELAY";
    packet->LMI_Type = out->Lmi_Type;
    packet->DLCI = dlci;
    packet->Source_MAC = kFrameRelayMac;
    --packet->TTL;
    packet->Keepalive_Flag = 0;
    // Stored before the access list is asked, because that call receives only the window and the
    // list. A refused packet therefore leaves Current_Packet already stamped, with its TTL
    // lowered.
    state.Current_Packet() = *packet;
    if (!out->Access_Group_Direction[Interface_Record::kAccessGroupOut].empty() &&
        !panel.seams().Access_List_Allows_Packet_To_Be_Sent(window, out->Access_Group[Interface_Record::kAccessGroupOut]))
        return;
    std::string device_name = router_name(device);
    std::string interface_name = out->Interface_Name;
    panel.packet_into_panel(device_name, interface_name);
}

}  // namespace wan
