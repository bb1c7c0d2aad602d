#pragma once
// The network seams of the whole simulation. The patch panel calls one
// Network_Seams object; each traffic part (access lists and translation,
// frame relay and dialling, switches, routing protocols, IPX) fills its own
// group of forwards here, so the panel never links the parts themselves and
// the main window and the headless tests install the same object.

#include <cstdint>
#include <string>

#include "simulator/network/network_part.h"
#include "simulator/switching/switching.h"

namespace engine {

class Engine_Seams : public network::Network_Seams {
public:
    // Frame relay.
    void Packet_into_Frame_Switch(network::Network_Part& panel, std::string& device_name,
                                  std::string& interface_name) override;
    bool Is_Ip_in_Frame_Map(frmDocument& window, int16_t interface_index, const std::string& address) override;
    void Send_Frame_Relay_Packet(frmDocument& window, std::string& target) override;

    // Switch reception.
    void packet_from_patch_panel_to_switch(frmDocument& window, std::string& interface_name) override;
    void switch_ip_ping_execute(frmDocument& window) override;
    void Add_Permanent_MAC(frmDocument& window) override;
    void Add_Restricted_MAC(frmDocument& window) override;
    void build_mac_table(frmDocument& window) override;
    void Delete_NVRAM(frmDocument& window) override;
    void Send_VTP_Packet(frmDocument& window) override;
    void Send_STP_BPDU_Packets(frmDocument& window) override;
    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override;
    switching::Switch_Part& Switches() { return switches_; }

    // Address translation.
    bool Handle_Nat_Packet(frmDocument& window, int16_t interface_index) override;
    void Reverse_Nat(frmDocument& window, int16_t interface_index, Packet_Record& packet) override;

    // Access lists.
    bool Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, const std::string& list) override;
    bool Inbound_Access_List_Allows(frmDocument& window, int16_t interface_index, Packet_Record& packet) override;

    // Dial on demand.
    bool Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string& protocol) override;

    // Routing-protocol reception.
    void Routing_Protocol_Reception(frmDocument& window, int16_t interface_index, Packet_Record& packet) override;

    // DHCP.
    void Handle_DHCP_Request(frmDocument& window, int16_t interface_index) override;

    // IPX forwarding.
    void ipx_route_packet(frmDocument& window, Packet_Record& packet) override;

    // OSPF work of the layer-2 timer.
    void OSPF_USABILITY_Function(frmDocument& window) override;
    void Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t interface_index) override;
    void Line_Went_Down(frmDocument& window, int16_t interface_index) override;

    // Configuration received by TFTP; waits of the layer-2 timer.
    void Load_Configuration_Text(frmDocument& window, const std::string& configuration) override;
    void Execute_Wait_Timer(frmDocument& window, const std::string& command) override;

private:
    switching::Switch_Part switches_;
};

}  // namespace engine
