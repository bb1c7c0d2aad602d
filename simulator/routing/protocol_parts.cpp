#include "simulator/routing/protocol_parts.h"

#include "platform/strovan_log.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/route_database.h"

namespace routing {

int Interface_Total(const Device_Record& device) {
    return std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
}

bool Ethernet_Name(const std::string& name) { return !name.empty() && name[0] == 'E'; }

void Append_Update_Route(Packet_Record& update, const Route_Entry& route, const char* label) {
    if (update.Route_Count >= Packet_Record::kMaxRoutes) {
        strovan_log::log_failure(label, "frmDocument", 9, "Subscript out of range");
        return;
    }
    ++update.Route_Count;
    update.Routes[update.Route_Count] = route;
}

void Line_Went_Down(Device_Record& device, int16_t i) {
    Forget_Eigrp_Neighbors_On(device, i);
    Withdraw_Routes_Through_Down_Interfaces(device);
    Calculate_Routing_Table(device);
}

void Offer_Own_Network_Route(frmDocument& window, int16_t i, int16_t distance, const std::string& code) {
    const Interface_Record& sent = window.Record.Interfaces[i];
    Route_Offer offer;
    offer.NET_PORTION = sent.Network_Address;
    // A sub-interface's name already carries its number ("Serial0.1").
    offer.Out_Interface = sent.Interface_Name;
    offer.Slash_Mask = sent.Prefix_Length;
    offer.Admin_Dist = distance;
    offer.Route_Type = code;
    offer.metric = 200;
    offer.out_interface_IP = sent.Ip_Address;
    offer.interface_number = i;
    update_routes(window.Record, offer, window.State().Seconds_Count);
}

}  // namespace routing
