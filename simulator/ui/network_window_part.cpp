/*
 * Connects the packet simulation to the main window for as long as the part lives. Construction
 * hands raw pointers to its own members to the shell and the state, the load and reload steps
 * start and stop the keepalive timer, and destruction takes the pointers back.
 */
#include "simulator/ui/network_window_part.h"

#include "simulator/network/telnet_sessions.h"

namespace ui {

Network_Window_Part::Network_Window_Part(frmMain& main) : main_(main), clouds_(main.Shell()) {
    shell::Strovan_Shell& shell = main_.Shell();
    shell.set_patch_panel(&clouds_);
    network_ = std::make_unique<network::Network_Part>(
        main_.State(), network::Cable_View{&shell.Cable_Table, &shell.Cable_Count});
    network_->set_seams(&seams_);
    main_.State().set_network(network_.get());
    telnet_ = std::make_unique<network::Telnet_Session_Links>();
    main_.State().set_telnet_links(telnet_.get());
}

// Clears the borrowed pointers before the members behind them are freed, so the window must
// outlive this part.
Network_Window_Part::~Network_Window_Part() {
    main_.Shell().set_patch_panel(nullptr);
    main_.State().set_telnet_links(nullptr);
    main_.State().set_network(nullptr);
}

void Network_Window_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    seams_.Initialize_STP_Interfaces_To_Defaults(window);
}

void Network_Window_Part::Find_Ports_That_Are_Connected(frmDocument& window) { wan::Find_Frame_Relay_Ports(window); }

void Network_Window_Part::Load_Patch_Panel() { network_->Start_Keepalive_Timer(); }

void Network_Window_Part::Main_Window_Reloading(Strovan_State&) { network_->Stop_Keepalive_Timer(); }

}  // namespace ui
