#pragma once
// The main window's network part: the patch panel and the packet services
// of its simulation, installed as the consoles' Network_Services. The load
// installs the simulation's traffic parts (engine::Engine_Seams) and
// starts the panel's keepalive timer (Load_Patch_Panel); a reload stops it
// until the next load; telnet between devices is installed with it, and the
// reader of frame-relay clouds with the ports' frame-relay marking. The
// other steps of the load keep their defaults.

#include <memory>

#include "simulator/engine/engine_seams.h"
#include "simulator/network/network_part.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/ui/main_window.h"
#include "simulator/wan/frame_relay_cloud.h"

namespace ui {

class Network_Window_Part : public Main_Window_Parts {
public:
    // Installs the network services in the window's simulation.
    explicit Network_Window_Part(frmMain& main);
    ~Network_Window_Part() override;
    Network_Window_Part(const Network_Window_Part&) = delete;
    Network_Window_Part& operator=(const Network_Window_Part&) = delete;

    network::Network_Part& Network() { return *network_; }

    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override;
    void Load_Patch_Panel() override;
    // The frame-relay half: uncabled ports of a cloud get their DLCIs.
    void Find_Ports_That_Are_Connected(frmDocument& window) override;
    void Main_Window_Reloading(Strovan_State& state) override;

private:
    frmMain& main_;
    engine::Engine_Seams seams_;
    wan::Frame_Switch_Loader clouds_;
    std::unique_ptr<network::Network_Part> network_;
    std::unique_ptr<network::Telnet_Session_Links> telnet_;
};

}  // namespace ui
