/*
 * Connects the network panel's calls to the parts that do the work. The overrides hold next to no
 * logic: they drop an argument the part does not need, find the concrete panel, or run two steps
 * in order. Switch calls go to the switches_ member, while the other groups go to free functions
 * of the wan, filters, routing and config_files namespaces. Those functions get the window and
 * work on the device record and simulation state they reach through it. Results go back to the
 * panel as the part gave them.
 */
#include "simulator/engine/engine_seams.h"

#include "simulator/commands/config_files.h"
#include "simulator/filters/traffic_filters.h"
#include "simulator/routing/ipx_routing.h"
#include "simulator/routing/lost_routes.h"
#include "simulator/routing/ospf.h"
#include "simulator/routing/protocol_parts.h"
#include "simulator/routing/protocol_reception.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/wan/frame_relay_cloud.h"

// Each group below forwards to the part that owns it; a group still on the
// base class keeps the panel's default (drop, allow or nothing).

namespace engine {

using Base = network::Network_Seams;

// ---- Frame relay ------------------------------------------------------------

void Engine_Seams::Packet_into_Frame_Switch(network::Network_Part& panel, std::string& device_name,
                                            std::string& interface_name) {
    wan::Packet_into_Frame_Switch(panel, device_name, interface_name);
}

bool Engine_Seams::Is_Ip_in_Frame_Map(frmDocument& window, int16_t, const std::string& address) {
    // The interface index is left unnamed because the lookup takes the whole device record: the
    // answer is the same whichever interface asks. Any result other than 0 counts as found.
    return wan::Is_Ip_in_Frame_Map(window.Record, address) != 0;
}

void Engine_Seams::Send_Frame_Relay_Packet(frmDocument& window, std::string& target) {
    // The window's state gives the network by a more general type, and the frame relay part needs
    // the concrete panel. With another kind of network behind it the cast gives null and nothing
    // is sent.
    if (auto* panel = dynamic_cast<network::Network_Part*>(&window.State().network()))
        wan::Send_Frame_Relay_Packet(*panel, window, target);
}

// ---- Switch reception -------------------------------------------------------

void Engine_Seams::packet_from_patch_panel_to_switch(frmDocument& window, std::string& interface_name) {
    // This call and the other switch calls below share the one switches_ object, the same one
    // Switches() hands out, so whatever it keeps between calls is common to the switches of the
    // simulation and lives as long as this object.
    switches_.packet_from_patch_panel_to_switch(window, interface_name);
}
void Engine_Seams::switch_ip_ping_execute(frmDocument& window) { switches_.switch_ip_ping_execute(window); }
void Engine_Seams::Add_Permanent_MAC(frmDocument& window) { switches_.Add_Permanent_MAC(window); }
void Engine_Seams::Add_Restricted_MAC(frmDocument& window) { switches_.Add_Restricted_MAC(window); }
void Engine_Seams::build_mac_table(frmDocument& window) { switches_.build_mac_table(window); }
void Engine_Seams::Delete_NVRAM(frmDocument& window) { switches_.Delete_NVRAM(window); }
void Engine_Seams::Send_VTP_Packet(frmDocument& window) { switches_.Send_VTP_Packet(window); }
void Engine_Seams::Send_STP_BPDU_Packets(frmDocument& window) { switches_.Send_STP_BPDU_Packets(window); }
void Engine_Seams::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    switches_.Initialize_STP_Interfaces_To_Defaults(window);
}

// ---- Address translation ----------------------------------------------------

bool Engine_Seams::Handle_Nat_Packet(frmDocument& window, int16_t interface_index) {
    return filters::Handle_Nat_Packet(window, interface_index);
}

void Engine_Seams::Reverse_Nat(frmDocument& window, int16_t interface_index, Packet_Record& packet) {
    // The interface index stops here: the translation part works from the window and the packet
    // alone.
    filters::Reverse_Nat(window, packet);
}

// ---- Access lists -----------------------------------------------------------

bool Engine_Seams::Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, const std::string& list) {
    // The packet is no argument: the filter judges the simulation's current packet, so the caller
    // must have made it current first. A list that does not exist refuses the packet.
    return filters::Access_List_Allows_Packet_To_Be_Sent(window, list);
}

bool Engine_Seams::Inbound_Access_List_Allows(frmDocument& window, int16_t interface_index, Packet_Record& packet) {
    // Here the packet is handed over by the caller, and an interface without a usable inbound list
    // lets it through, the opposite of the outbound answer above.
    return filters::Inbound_Access_List_Allows(window, interface_index, packet);
}

// ---- Dial on demand ---------------------------------------------------------

bool Engine_Seams::Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string& protocol) {
    // The protocol must come in upper case, since the filter compares it with upper-cased
    // dialer-list text: "ip" would match no entry.
    return filters::Is_Packet_Interesting(window, interface_index, protocol);
}

// ---- Routing-protocol reception ---------------------------------------------

void Engine_Seams::Routing_Protocol_Reception(frmDocument& window, int16_t interface_index, Packet_Record& packet) {
    routing::Routing_Protocol_Reception(window, interface_index, packet);
}

// ---- DHCP -------------------------------------------------------------------

void Engine_Seams::Handle_DHCP_Request(frmDocument& window, int16_t interface_index) {
    filters::Handle_DHCP_Request(window, interface_index);
}

// ---- IPX forwarding ---------------------------------------------------------

void Engine_Seams::ipx_route_packet(frmDocument& window, Packet_Record& packet) {
    routing::ipx_route_packet(window, packet);
}

// ---- OSPF work of the layer-2 timer -----------------------------------------

void Engine_Seams::OSPF_USABILITY_Function(frmDocument& window) { routing::OSPF_USABILITY_Function(window); }

void Engine_Seams::Line_Went_Down(frmDocument& window, int16_t interface_index) {
    // This goes first because the settling below is told only the window, not the interface, and
    // so depends on the lost line already being dealt with.
    routing::Line_Went_Down(window, interface_index);
    // EIGRP and IS-IS tell at once what left with the line.
    routing::Settle_Lost_Routes(window);
}

void Engine_Seams::Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t interface_index) {
    // The LSA type comes before the interface, and both are int16_t, so the compiler accepts them
    // swapped without a word.
    routing::Send_OSPF_LSA(window, lsa_type, interface_index);
}

// ---- Configuration by TFTP --------------------------------------------------

void Engine_Seams::Load_Configuration_Text(frmDocument& window, const std::string& configuration) {
    // "copy tftp running-config": the file's lines merge into the running
    // configuration as any other replay takes them.
    config_files::LoadRouterConfigFromText(window, configuration, config_files::Presentation::Tftp,
                                           config_files::Start::Merge);
}

// ---- Waits of the layer-2 timer ---------------------------------------------

void Engine_Seams::Execute_Wait_Timer(frmDocument& window, const std::string& command) {
    routing::Execute_Wait_Timer(window, command);
}

}  // namespace engine
