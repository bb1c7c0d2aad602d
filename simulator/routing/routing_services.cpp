/*
 * Forwards the calls that consoles and device timers make through the Routing_Services interface
 * to the free functions of namespace routing. The class holds no state of its own: what a call
 * works on comes with the window, as its Record or its State(). Some routing functions take the
 * whole window and others just the record, and each method hands over what its function needs.
 * Three methods do more than forward: set_ip_route wraps the store of a static route in the passes
 * a station needs, and the maintain and calculate steps of the IP table each run a second routing
 * function after the first.
 */
#include "simulator/routing/routing_services.h"

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/bgp_protocol.h"
#include "simulator/routing/ospf.h"
#include "simulator/routing/eigrp_protocol.h"
#include "simulator/routing/ipx_routing.h"
#include "simulator/routing/isis_protocol.h"
#include "simulator/routing/lost_routes.h"
#include "simulator/routing/packet_output.h"
#include "simulator/routing/protocol_advertisements.h"
#include "simulator/routing/rip_protocol.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/static_routes.h"

// next_hop and distance come back as stored. For a route by interface, "ethernet" and "0" are
// joined to "ethernet0", and the emptied distance then becomes "1".
void Routing_Table_Services::set_ip_route(frmDocument& window, std::string& network, std::string& mask,
                                          std::string& next_hop, std::string& distance) {
    const int32_t now = window.State().Seconds_Count;
    // A station's address and gateway hold as soon as they are typed: its
    // network and its gateway route are in its table for the next ping, not
    // only after its next timer tick.
    const bool station = window.Record.Device_Type == "pc";
    if (station) routing::Routes_For_Connected_Interfaces(window.Record, now);
    const std::string message = routing::set_ip_route(window.Record, network, mask, next_hop, distance, now);
    // For a device that is no router, routing::set_ip_route offers the route without calculating
    // the table, so that is done here. It runs after a rejected line too, so the connected pass
    // above still takes effect.
    if (station) routing::Calculate_Routing_Table(window.Record);
    // routing::set_ip_route clears this only when it takes the route; an invalid line or a full
    // table returns earlier, so those cases are cleared here.
    window.Record.Console_State.clear();
    if (!message.empty()) window.output_text(message);
}

void Routing_Table_Services::Routes_For_Protocols(frmDocument& window, std::string protocol, std::string metric) {
    // The routing:: prefix is needed here and in the forwards below: inside the class the bare
    // name finds the member first, which would then call itself without end.
    routing::Routes_For_Protocols(window, protocol, metric);
}

void Routing_Table_Services::Routes_For_IGRP(frmDocument& window) { routing::Routes_For_IGRP(window); }

void Routing_Table_Services::Routes_For_EIGRP(frmDocument& window) { routing::Routes_For_EIGRP(window); }

void Routing_Table_Services::Maintain_Eigrp_Neighbors(frmDocument& window) {
    routing::Maintain_Eigrp_Neighbors(window);
}

void Routing_Table_Services::Send_ISIS_HELLO(frmDocument& window) { routing::Send_ISIS_HELLO(window); }

void Routing_Table_Services::Routes_For_ISIS(frmDocument& window) { routing::Routes_For_ISIS(window); }

void Routing_Table_Services::Maintain_isis_Neighbors(frmDocument& window) {
    routing::Maintain_isis_Neighbors(window);
}

void Routing_Table_Services::Routes_For_Connected_Interfaces(frmDocument& window) {
    routing::Routes_For_Connected_Interfaces(window);
}

void Routing_Table_Services::Maintain_Routing_Table(frmDocument& window) {
    routing::Maintain_Routing_Table(window.Record);
    routing::Rip_Route_Timers(window);
}

// set_ip_route calls the routing:: calculation directly, so its recalculation does not pass
// through the settling step here.
void Routing_Table_Services::Calculate_Routing_Table(frmDocument& window) {
    routing::Calculate_Routing_Table(window.Record);
    // What the new table changed for EIGRP and IS-IS (a path lost, a
    // metric grown or shrunk, a network come) is told now.
    routing::Settle_Lost_Routes(window);
}

// interface_number is a non-const reference, so a caller must pass an int16_t variable; a literal
// or an int does not bind.
void Routing_Table_Services::Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number) {
    routing::Send_Packet_Out_Interface_To_Network(window, interface_number);
}

// ---- OSPF ---------------------------------------------------------------------------

void Routing_Table_Services::Add_OSPF_Routes(frmDocument& window) { routing::Add_OSPF_Routes(window); }

void Routing_Table_Services::OSPF_USABILITY_Function(frmDocument& window) {
    routing::OSPF_USABILITY_Function(window);
}

void Routing_Table_Services::Send_OSPF_HELLO(frmDocument& window) { routing::Send_OSPF_HELLO(window); }

void Routing_Table_Services::Maintain_Ospf_Neighbors(frmDocument& window) {
    routing::Maintain_Ospf_Neighbors(window);
}

// ---- IPX ----------------------------------------------------------------------------

void Routing_Table_Services::Routes_For_IPX_Connected_Interfaces(frmDocument& window) {
    routing::Routes_For_IPX_Connected_Interfaces(window.Record);
}

void Routing_Table_Services::Routes_For_IPX_RIP(frmDocument& window) { routing::Routes_For_IPX_RIP(window); }

void Routing_Table_Services::Maintain_IPX_Routing_Table(frmDocument& window) {
    routing::Maintain_IPX_Routing_Table(window.Record);
}

void Routing_Table_Services::Calculate_IPX_Routing_Table(frmDocument& window) {
    routing::Calculate_IPX_Routing_Table(window.Record);
}

// ---- BGP ----------------------------------------------------------------------------

void Routing_Table_Services::Routes_For_BGP(frmDocument& window) { routing::Routes_For_BGP(window); }

void Routing_Table_Services::Maintain_BGP_Routing_Table(frmDocument& window) {
    routing::Maintain_BGP_Routing_Table(window.Record);
}

void Routing_Table_Services::Calculate_BGP_Routing_Table(frmDocument& window) {
    // The clock is kept in the window's State(), not in the record, so it is passed beside it.
    routing::Calculate_BGP_Routing_Table(window.Record, window.State().Seconds_Count);
}
