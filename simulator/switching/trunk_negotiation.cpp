// Trunk negotiation: a port whose mode negotiates ("desirable", "auto")
// trunks by what the far end of its link offers, as a real pair settles it
// over its links: "desirable" with a far end in "on", "desirable" or
// "auto", "auto" with one in "on" or "desirable". Every switch port hears
// the offer of its link's far end at each tick; a far end that is no switch,
// one the user shut down, a port that does not negotiate ("off",
// "nonegotiate", an access port) and a port without a link offer nothing.

#include "simulator/console/device_window.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

void Switch_Part::Negotiate_Trunks(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    const std::string device_name = "Router" + std::to_string(device.Device_Number);
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        std::string offer;
        if (panel != nullptr && port.Cable_Connected == kTrue && !Shut_Down_By_Command(port)) {
            const network::Network_Part::Far_End far = panel->Far_End_Port(device_name, port.Interface_Name);
            if (far.port != nullptr && is_switch_device(*far.device) && !Shut_Down_By_Command(*far.port))
                offer = Trunk_Offer(*far.port);
        }
        if (offer == port.Trunk_Peer_Mode) continue;
        const bool trunked = Stp_Port_Is_Trunk(port);
        port.Trunk_Peer_Mode = offer;
        if (Stp_Port_Is_Trunk(port) == trunked) continue;
        // The port now carries other VLANs: what was learnt behind it may
        // belong to another VLAN, and the trees it takes part in changed.
        Forget_Learned_Addresses(window.Tables, static_cast<int16_t>(i));
        topology_changed();
    }
}

}  // namespace switching
