#include "simulator/routing/packet_output.h"

#include <memory>

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/line_rules.h"

namespace routing {

namespace {

std::string upper_prefix(const std::string& name, std::size_t length) {
    return text::ucase(name.substr(0, length));
}

// Shutdown, dial test, access list, debug lines and the hand-off of one copy.
void send_one(frmDocument& window, int16_t interface_number) {
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;
    if (!record.Interfaces.in_range(interface_number)) return;
    // A shut interface sends nothing, nor does a sub-interface of a shut one.
    if (Closed_To_Traffic(record, interface_number)) return;
    // A BRI's update crosses an open call, or dials when the dialer list
    // names it; the network part marks it for the call.
    if (upper_prefix(record.Interfaces[interface_number].Interface_Name, 3) == "BRI" &&
        !state.network().Dial_Out(window, interface_number))
        return;
    if (!record.Interfaces[interface_number].Access_Group_Direction[Interface_Record::kAccessGroupOut].empty()) {
        std::string list = record.Interfaces[interface_number].Access_Group[Interface_Record::kAccessGroupOut];
        if (state.network().Access_List_Allows_Packet_To_Be_Sent(window, list) != kTrue) return;
    }
    if (state.Current_Packet().Packet_Kind == "RIP" && is_true(record.Debug_Rip)) {
        state.network().Output_Debug_Ip_Rip_Sending(window, interface_number);
    }
    std::string device_name = "Router" + std::to_string(record.Device_Number);
    // A sub-interface hands over its own name: the patch panel carries the
    // update over its parent's cable, tagged with the sub-interface's VLAN.
    std::string interface_name = record.Interfaces[interface_number].Interface_Name;
    state.network().packet_into_panel(state, device_name, interface_name);
}

// The dialer's pool member among the topology interfaces, 0 when none.
int16_t pool_member(const Device_Record& record, const Interface_Record& dialer) {
    const std::string pool = text::trim_blanks(dialer.Dialer.Dialer_Pool);
    const int last = record.Interface_Count < record.Interfaces.last() ? record.Interface_Count
                                                                          : record.Interfaces.last();
    for (int i = 1; i <= last; ++i) {
        if (record.Interfaces[i].Dialer.Dialer_Pool == pool) return static_cast<int16_t>(i);
    }
    return 0;
}

}  // namespace

std::vector<std::string> Broadcast_Dlcis(const Interface_Record& port) {
    std::vector<std::string> dlcis;
    std::string list;
    for (int k = 1; k <= port.Frame_Map_Count && k <= Interface_Record::kMaxFrameRelayMaps; ++k) {
        const Frame_Map_Record& map = port.Frame_Relay_Maps[k];
        if (!is_true(map.Broadcast)) continue;
        list += "," + map.Map_Dlci;
        dlcis.push_back(map.Map_Dlci);
    }
    for (int k = 1; k <= port.Dlci_Count && k <= Interface_Record::kMaxDlcis; ++k) {
        // A plain text search: "10" counts as taken once ",100" is listed.
        if (list.find(port.Dlcis[k]) != std::string::npos) continue;
        list += "," + port.Dlcis[k];
        dlcis.push_back(port.Dlcis[k]);
    }
    return dlcis;
}

void Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number) {
    Device_Record& record = window.Record;
    if (!record.Interfaces.in_range(interface_number)) return;
    Strovan_State& state = window.State();
    // Kept off the stack: a packet carries whole route and LSA lists.
    const auto as_given = std::make_unique<Packet_Record>(state.Current_Packet());

    const Interface_Record& port = record.Interfaces[interface_number];
    std::vector<std::string> dlcis;
    if (port.Encapsulation == "FRAME-RELAY") dlcis = Broadcast_Dlcis(port);

    if (upper_prefix(port.Interface_Name, 6) == "DIALER") {
        const int16_t member = pool_member(record, port);
        if (member == 0) return;
        interface_number = member;
    }

    if (dlcis.empty()) {
        send_one(window, interface_number);
        return;
    }
    for (const std::string& dlci : dlcis) {
        // Receivers reuse the one packet: each DLCI gets the packet as given.
        state.Current_Packet() = *as_given;
        state.Current_Packet().DLCI = dlci;
        send_one(window, interface_number);
    }
}

}  // namespace routing
