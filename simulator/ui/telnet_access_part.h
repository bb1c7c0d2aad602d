#pragma once
// The main window's telnet part: the telnet access server of its simulation,
// the View menu's two interface modes and the Tools menu's Classroom Control
// Panel. It is the main window's Main_Window_Parts for the telnet steps of
// the load and hands every other step to the parts it was given.

#include <memory>
#include <string>

#include "simulator/console/telnet_server.h"
#include "simulator/ui/main_window.h"

namespace ui {

class Telnet_Access_Part : public Main_Window_Parts {
public:
    // Installs the menu commands on the window; others (may be null) does
    // the load's other steps.
    explicit Telnet_Access_Part(frmMain& main, Main_Window_Parts* others = nullptr);
    ~Telnet_Access_Part() override;
    Telnet_Access_Part(const Telnet_Access_Part&) = delete;
    Telnet_Access_Part& operator=(const Telnet_Access_Part&) = delete;

    Telnet_Access_Server& Server() { return *server_; }
    const Telnet_Access_Server& Server() const { return *server_; }

    // ---- Main_Window_Parts ---------------------------------------------------------
    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override;
    void Find_Ports_That_Are_Connected(frmDocument& window) override;
    std::string Return_My_model_and_componenets(frmDocument& window) override;
    void Load_Patch_Panel() override;
    void Find_Telnet_Program(Strovan_State& state) override;
    void Enable_Telnet_Access(Strovan_State& state) override;
    void Open_Telnet_Session(Strovan_State& state, std::string& label) override;
    void Show_Remote_Toolbar(int left_px, int top_px) override;
    void Unload_Remote_Toolbar_Window() override;
    void Main_Window_Reloading(Strovan_State& state) override;
    void Topology_Refused(Strovan_State& state, const std::string& text) override;

    // ---- The menu commands -----------------------------------------------------------
    void mnu_standard_interface_Click();
    void mnu_telnet_Interface_Click();
    void mnu_classroom_panel_Click();

private:
    void set_checked(const char* control, bool checked);
    void show_mode_toolbar_buttons();
    std::string caption() const;

    frmMain& main_;
    Main_Window_Parts defaults_;
    Main_Window_Parts* others_;
    std::unique_ptr<Telnet_Access_Server> server_;
};

}  // namespace ui
