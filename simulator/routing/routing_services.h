#pragma once
// The routing part as the consoles and the device timers reach it: static
// routes, the connected-route pass, ageing and the routing-table calculation
// on a window's own record, and the routing-packet output. The protocols'
// steps of the five-second schedule do nothing until their parts fill them.

#include "simulator/console/console_hooks.h"

class Routing_Table_Services : public Routing_Services {
public:
    void set_ip_route(frmDocument& window, std::string& network, std::string& mask, std::string& next_hop,
                      std::string& distance) override;
    void Routes_For_Connected_Interfaces(frmDocument& window) override;
    void Maintain_Routing_Table(frmDocument& window) override;
    void Calculate_Routing_Table(frmDocument& window) override;
    void Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number) override;
};
