#pragma once
// The frame-relay clouds of a topology and the router side of frame relay.
// A cloud is a switching table kept in the simulation (Frame_Relay_Clouds):
// a frame from a member's interface is switched by its DLCI to the member
// that circuit reaches, its DLCI rewritten to the one that member uses for
// the circuit back, and delivered to that device window inside the sender's
// call. A keepalive crosses a circuit only once the far member has sent
// anything over it (PVC_Seen).

#include <cstdint>
#include <string>

#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"
#include "topology/topology_file.h"

class frmDocument;
struct Device_Record;
struct Simulation;

namespace network {
class Network_Part;
}

namespace wan {

// Adds connector `connector`'s cloud. A connector number not above the last
// one loaded starts a new topology: the clouds of the earlier one go. A cloud
// with members named by no device, with a member without a whole DLCI row,
// or beyond the tenth is skipped with a log line.
void load_frame_switch_config(Simulation& simulation, int16_t connector, const topology::ConnectorSection& section,
                              const Various_Functions::Device_Naming& naming);

// The shell's reader of clouds: names members as the patch panel does.
class Frame_Switch_Loader : public shell::Patch_Panel_Link {
public:
    explicit Frame_Switch_Loader(shell::Strovan_Shell& shell) : shell_(shell) {}
    void load_frame_switch_config(int16_t connector, const topology::ConnectorSection& section) override;

private:
    shell::Strovan_Shell& shell_;
};

// Switches Current_Packet, sent from that device and interface (already
// cut at "."), through its cloud and delivers it; an unknown port or DLCI
// drops it.
void Packet_into_Frame_Switch(network::Network_Part& panel, const std::string& device_name,
                              const std::string& interface_name);
// Whether some cloud has that device and interface as a member.
bool Determine_if_interface_is_connected_to_frame_Switch(const Simulation& simulation, const std::string& device_name,
                                                         const std::string& interface_name);
// Copies the member's row of every cloud that lists the interface into its Lmi_Dlcis.
void Store_DLCI_Values(const Simulation& simulation, Device_Record& device, int16_t interface_slot);
// The frame-relay half of the port marking at a load: an uncabled interface
// that belongs to a cloud gets Frame_Relay_Connected and its DLCIs.
void Find_Frame_Relay_Ports(frmDocument& window);

// The interface whose frame-relay maps hold the address (a map with a DLCI
// wins); 0 when none does.
int16_t Is_Ip_in_Frame_Map(const Device_Record& device, const std::string& address);
// Sends Current_Packet by frame relay to the target: an address, or an
// address, ":" and the routing-table slot of the route it follows.
void Send_Frame_Relay_Packet(network::Network_Part& panel, frmDocument& window, const std::string& target);

}  // namespace wan
