// IPX forwarding by the window's IPX routing table.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/strovan_log.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/ipx_routing.h"

namespace routing {

void ipx_route_packet(frmDocument& window, Packet_Record& packet) {
    strovan_log::Procedure procedure("ipx route packet", "frmDocument");
    Device_Record& device = window.Record;
    const std::optional<std::string> network = Ipx_Network_Of(packet.Destination_IP);
    if (!network) return;
    const Ipx_Route_Record* chosen = nullptr;
    const int count = std::clamp<int>(device.Ipx_Route_Count, 0, Device_Record::kMaxIpxRoutes);
    for (int k = 1; k <= count; ++k) {
        if (Ipx_Network_Of(device.Ipx_Routes[k].Network) == network) chosen = &device.Ipx_Routes[k];
    }
    if (chosen == nullptr) return;
    // Reception takes one from a packet it passes on as well, so a TTL can
    // step past 0: anything not above it is spent.
    if (packet.TTL <= 0) return;
    const Interface_Record* out = device.Interfaces.find(chosen->Out_Interface_Number);
    if (out == nullptr) return;
    packet.Sender_Out_Interface = chosen->Out_Interface;
    if (packet.Source_IP.empty()) packet.Source_IP = out->Ipx_Node;
    packet.L2_Encapsulation = out->Layer2_Type;
    packet.Source_MAC = out->Mac_Address;
    packet.Keepalive_Flag = 0;
    packet.Protocol = "IPX";
    --packet.TTL;
    Strovan_State& state = window.State();
    state.Current_Packet() = packet;
    std::string device_name = "Router" + std::to_string(device.Device_Number);
    std::string interface_name = out->Interface_Name;
    state.network().packet_into_panel(state, device_name, interface_name);
}

}  // namespace routing
