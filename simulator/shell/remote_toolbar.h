#pragma once
// The remote control toolbar frmremote without its window, and its topology
// chooser, which the File menu's Load Gridplan runs as well.

#include <string>

#include "platform/file_dialog.h"
#include "platform/process.h"
#include "simulator/shell/startup.h"

namespace shell {

class Strovan_Shell;

// Language texts of the toolbar: caption, heading, buttons 1 to 7, the load
// button, the check box, the close button and the hidden-window caption.
inline constexpr int Remote_Caption_Text = 482;
inline constexpr int Remote_Heading_Text = 483;
inline constexpr int Remote_On_Top_Text = 484;
inline constexpr int Remote_First_Button_Text = 485;  // 485..491: buttons 1 to 7
inline constexpr int Remote_Show_Main_Text = 546;
inline constexpr int Remote_Close_Text = 547;
inline constexpr int Remote_Load_Topology_Text = 574;

// What the toolbar asks of the windows.
class Remote_Toolbar_Host {
public:
    virtual ~Remote_Toolbar_Host() = default;
    virtual bool Main_Window_Visible() = 0;
    virtual void Show_Main_Window() = 0;
    virtual void Hide_Main_Window() = 0;
    // The Devices submenu of routers (0), switches (1) or stations (2) at button n.
    virtual void Popup_Device_Menu(int kind, int button) = 0;
    virtual void Standard_Interface() = 0;
    virtual void Telnet_Interface() = 0;
    // The lab page browser as the Japanese lab catalogue.
    virtual void Show_Lab_Browser() = 0;
    virtual void Set_Remote_Mark(bool ticked) = 0;
    virtual void Set_On_Top(bool on_top) = 0;
};

// frmremote.CmdChangeTopFile_Click: an Open dialog for a topology; a chosen
// file is loaded in place of the running one. False when cancelled.
bool Choose_Topology(Strovan_Shell& shell, platform::FileDialogService& dialogs);

class frmremote {
public:
    frmremote(Strovan_Shell& shell, Remote_Toolbar_Host& host, platform::ProcessStarter& processes,
              const Startup_Result& startup);

    void Form_Load();
    void Command_Click(int n);  // buttons 1 to 7
    void Check1_Click(bool ticked) { host_.Set_On_Top(ticked); }
    // The topology chooser through the platform's file dialogs.
    void CmdChangeTopFile_Click();
    // Every unload: the Window menu's mark goes and a hidden main window shows
    // (not when the program ends).
    void Form_QueryUnload(bool program_ending);

    std::string Caption, Heading, Check_Caption, Close_Caption, Load_Caption;
    std::string Button_Caption[8];  // 1..7

private:
    Strovan_Shell& shell_;
    Remote_Toolbar_Host& host_;
    platform::ProcessStarter& processes_;
    Startup_Result startup_;
};

}  // namespace shell
