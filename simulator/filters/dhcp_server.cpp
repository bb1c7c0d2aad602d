// The DHCP answer: a reply out of the interface the request came in on. It
// names the server and the requester but offers no address.

#include <memory>

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/filters/traffic_filters.h"

namespace filters {

void Handle_DHCP_Request(frmDocument& window, int16_t interface_index) {
    const Interface_Record* port = window.Record.Interfaces.find(interface_index);
    if (port == nullptr) return;
    Strovan_State& state = window.State();
    // Packets are large: the copy lives on the heap.
    auto reply = std::make_unique<Packet_Record>(state.Current_Packet());
    reply->Protocol = "IP";
    reply->Packet_Kind = "DHCP-REPLY";
    reply->Source_IP = port->Ip_Address;
    reply->Destination_IP = "255.255.255.255";
    reply->Destination_MAC = reply->Source_MAC;
    reply->Source_MAC = port->Mac_Address;
    state.Current_Packet() = *reply;
    std::string device_name = "Router" + std::to_string(window.Record.Device_Number);
    std::string interface_name = port->Interface_Name;
    state.network().packet_into_panel(state, device_name, interface_name);
}

}  // namespace filters
