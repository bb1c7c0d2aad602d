#pragma once
// The routing part as the consoles and the device timers reach it: static
// routes, the connected-route pass, ageing and the routing-table calculation
// on a window's own record, the routing-packet output, and the protocols'
// steps of the five-second schedule.

#include "simulator/console/console_hooks.h"

class Routing_Table_Services : public Routing_Services {
public:
    void set_ip_route(frmDocument& window, std::string& network, std::string& mask, std::string& next_hop,
                      std::string& distance) override;
    void Routes_For_Protocols(frmDocument& window, std::string protocol, std::string metric) override;
    void Routes_For_IGRP(frmDocument& window) override;
    void Routes_For_EIGRP(frmDocument& window) override;
    void Maintain_Eigrp_Neighbors(frmDocument& window) override;
    void Send_ISIS_HELLO(frmDocument& window) override;
    void Routes_For_ISIS(frmDocument& window) override;
    void Maintain_isis_Neighbors(frmDocument& window) override;
    void Routes_For_Connected_Interfaces(frmDocument& window) override;
    void Maintain_Routing_Table(frmDocument& window) override;
    void Calculate_Routing_Table(frmDocument& window) override;
    void Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number) override;
    // OSPF.
    void Add_OSPF_Routes(frmDocument& window) override;
    void OSPF_USABILITY_Function(frmDocument& window) override;
    void Send_OSPF_HELLO(frmDocument& window) override;
    void Maintain_Ospf_Neighbors(frmDocument& window) override;
    // IPX.
    void Routes_For_IPX_Connected_Interfaces(frmDocument& window) override;
    void Routes_For_IPX_RIP(frmDocument& window) override;
    void Maintain_IPX_Routing_Table(frmDocument& window) override;
    void Calculate_IPX_Routing_Table(frmDocument& window) override;
    // BGP.
    void Routes_For_BGP(frmDocument& window) override;
    void Maintain_BGP_Routing_Table(frmDocument& window) override;
    void Calculate_BGP_Routing_Table(frmDocument& window) override;
};
