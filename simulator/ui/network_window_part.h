#pragma once
// The main window's network part: the patch panel and the packet services
// of its simulation, installed as the consoles' Network_Services. The load
// starts the panel's keepalive timer (Load_Patch_Panel); every other step of
// the load goes to the parts it was given.

#include <memory>
#include <string>

#include "simulator/network/network_part.h"
#include "simulator/ui/main_window.h"

namespace ui {

class Network_Window_Part : public Main_Window_Parts {
public:
    // Installs the network services in the window's simulation; others
    // (may be null) does the load's other steps.
    explicit Network_Window_Part(frmMain& main, Main_Window_Parts* others = nullptr);
    ~Network_Window_Part() override;
    Network_Window_Part(const Network_Window_Part&) = delete;
    Network_Window_Part& operator=(const Network_Window_Part&) = delete;

    network::Network_Part& Network() { return *network_; }

    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override;
    void Find_Ports_That_Are_Connected(frmDocument& window) override;
    std::string Return_My_model_and_componenets(frmDocument& window) override;
    void Load_Patch_Panel() override;
    void Find_Telnet_Program(Strovan_State& state) override;
    void Enable_Telnet_Access(Strovan_State& state) override;
    void Open_Telnet_Session(Strovan_State& state, std::string& label) override;
    void Show_Remote_Toolbar(int left_px, int top_px) override;
    void Main_Window_Reloading(Strovan_State& state) override;

private:
    frmMain& main_;
    Main_Window_Parts defaults_;
    Main_Window_Parts* others_;
    std::unique_ptr<network::Network_Part> network_;
};

}  // namespace ui
