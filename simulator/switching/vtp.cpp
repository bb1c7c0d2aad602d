// VLAN membership of a port and the VTP exchange: a server of a domain
// advertises its VLAN table on its trunks; the other switches of the domain
// adopt the VLAN definitions. Which VLAN a port belongs to is each switch's
// own configuration: an advertisement never moves a receiver's ports.

#include <memory>

#include "platform/text.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/stp_tree.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

bool is_transparent(const Switch_Settings& s) { return s.Vtp_Mode == "Transparent" || s.Vtp_Mode == "transparent"; }
bool is_server(const Switch_Settings& s) { return s.Vtp_Mode == "Server" || s.Vtp_Mode == "server"; }

}  // namespace

network::Network_Part* panel_of(frmDocument& window) {
    return dynamic_cast<network::Network_Part*>(&window.State().network());
}

void Switch_Part::Send_VTP_Packet(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    if (panel == nullptr) return;
    Device_Record& device = window.Record;
    const Switch_Settings& settings = device.Switch_Settings;
    if (!is_switch_device(device) || settings.Vtp_Domain == "bigdomain" || settings.Vtp_Domain.empty() ||
        !is_server(settings))
        return;
    auto advert = std::make_unique<Packet_Record>();
    Packet_Record& packet = *advert;
    Vtp_Info_Record& vtp = packet.VTP_Info;
    vtp.VTP_Domain = settings.Vtp_Domain;
    vtp.VTP_Time = window.State().Tick_Count;
    const int vlans = std::clamp<int>(settings.Vlan_Count, 0, Vtp_Info_Record::kMaxVlans);
    for (int i = 1; i <= vlans; ++i) vtp.Vlans[i] = settings.Vlan_Table[i];
    vtp.Vlan_Count = static_cast<int16_t>(vlans);
    // Slot k: the VLAN of port k + 1; a port whose VLAN is not a number is
    // left out (0), and so is every port past the advertisement's room.
    const int ports = port_count(device);
    for (int k = 0; k < ports && k <= Vtp_Info_Record::kPortVlanLast; ++k) {
        const std::string& vlan = device.Interfaces[k + 1].Vlan;
        const auto number = text::is_numeric(vlan) ? text::to_i16(text::val(vlan)) : std::nullopt;
        vtp.Port_Vlans[k] = number && *number > 0 ? *number : int16_t{0};
    }
    vtp.VTP_Password = settings.Vtp_Password;
    vtp.VTP_V2 = settings.Vtp_V2 == kTrue ? kTrue : kFalse;
    vtp.VTP_Pruning = settings.Vtp_Pruning == kTrue ? kTrue : kFalse;
    // The server's own revision, which each change of its table raised: a
    // switch that adopts shows the server's number.
    vtp.VTP_Revision = settings.Vtp_Revision;
    packet.Packet_Kind = "VTP-Packet";
    packet.Destination_IP = "255.255.255.255";
    packet.Destination_MAC = network::kBroadcastMac;
    packet.TTL = 10;
    packet.Source_IP = settings.Management_Address;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        packet.L2_Encapsulation = port.Layer2_Type;
        if (!Stp_Port_Is_Trunk(port)) continue;
        const std::string name = port.Interface_Name;
        window.State().Current_Packet() = packet;
        hand_over(*panel, window, name);
    }
}

void Switch_Part::Process_VTP_Packet(frmDocument& window) {
    const auto copy = std::make_unique<Packet_Record>(window.State().Current_Packet());
    const Vtp_Info_Record& vtp = copy->VTP_Info;
    Device_Record& device = window.Record;
    Switch_Settings& settings = device.Switch_Settings;
    if (vtp.VTP_Domain != settings.Vtp_Domain || vtp.VTP_Revision < settings.Vtp_Revision) return;
    if (is_transparent(settings)) return;
    // A switch with a password adopts only advertisements that carry it, and
    // never takes the sender's password for its own.
    if (!settings.Vtp_Password.empty() && vtp.VTP_Password != settings.Vtp_Password) return;
    settings.Vtp_Revision = vtp.VTP_Revision;
    settings.Vtp_Pruning = vtp.VTP_Pruning == kTrue ? kTrue : kFalse;
    settings.Vtp_V2 = vtp.VTP_V2 == kTrue ? kTrue : kFalse;
    const int vlans = std::clamp<int>(vtp.Vlan_Count, 0, Switch_Settings::kMaxVlans);
    switch_vlans::Clear_Vlans(settings);
    for (int i = 1; i <= vlans; ++i) settings.Vlan_Table[i] = vtp.Vlans[i];
    settings.Vlan_Count = static_cast<int16_t>(vlans);
    // The sender's Port_Vlans describe the sender's own ports; a receiver's
    // ports keep their access VLANs and the lines that set them.
}

}  // namespace switching
