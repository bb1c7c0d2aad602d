#include "simulator/ui/network_window_part.h"

namespace ui {

Network_Window_Part::Network_Window_Part(frmMain& main, Main_Window_Parts* others)
    : main_(main), others_(others ? others : &defaults_) {
    shell::Strovan_Shell& shell = main_.Shell();
    network_ = std::make_unique<network::Network_Part>(
        main_.State(), network::Cable_View{&shell.Cable_Table, &shell.Cable_Count});
    main_.State().set_network(network_.get());
}

Network_Window_Part::~Network_Window_Part() { main_.State().set_network(nullptr); }

void Network_Window_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    others_->Initialize_STP_Interfaces_To_Defaults(window);
}
void Network_Window_Part::Find_Ports_That_Are_Connected(frmDocument& window) {
    others_->Find_Ports_That_Are_Connected(window);
}
std::string Network_Window_Part::Return_My_model_and_componenets(frmDocument& window) {
    return others_->Return_My_model_and_componenets(window);
}
void Network_Window_Part::Load_Patch_Panel() {
    network_->Start_Keepalive_Timer();
    others_->Load_Patch_Panel();
}
void Network_Window_Part::Find_Telnet_Program(Strovan_State& state) { others_->Find_Telnet_Program(state); }
void Network_Window_Part::Enable_Telnet_Access(Strovan_State& state) { others_->Enable_Telnet_Access(state); }
void Network_Window_Part::Open_Telnet_Session(Strovan_State& state, std::string& label) {
    others_->Open_Telnet_Session(state, label);
}
void Network_Window_Part::Show_Remote_Toolbar(int left_px, int top_px) { others_->Show_Remote_Toolbar(left_px, top_px); }
void Network_Window_Part::Main_Window_Reloading(Strovan_State& state) {
    network_->Stop_Keepalive_Timer();
    others_->Main_Window_Reloading(state);
}

}  // namespace ui
