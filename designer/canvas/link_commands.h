#pragma once
// The link entries of the designer: the device popup's "Add Connection to:"
// and "Remove Connection to:" submenus (filled before the popup opens, each
// entry carrying what its click acts on), the connector drop's dialogs and the
// Wizard menu's connection wizard, all through Link_Dialogs. Installed as the
// canvas's Popup_Menus and Link_Dialogs and as the window's connection Wizard.

#include <cstdint>
#include <functional>
#include <string>

#include "designer/canvas/canvas_controller.h"
#include "designer/links/link_dialogs.h"
#include "designer/window/routines.h"

namespace designer {

class Link_Commands : public Canvas_Routines, public Connection_Routines {
public:
    Link_Commands(frmMain& main, Link_Dialogs& dialogs, std::function<void()> refresh = nullptr);

    void Adjust_Popup_Menu(const std::string& kind, int16_t& index) override;
    void Fill_Free_Interface_Menu(const std::string& kind, int16_t& index) override;
    void Show_Link_Dialog(const std::string& link_kind) override;
    void Show_Connection_Wizard() override;
    void Show_FrameRelay_Params() override {}

    // A click on an entry of the two submenus; false for any other name.
    bool run_popup_command(const std::string& name);

    // The submenu entries' names: "<array>(<index>)".
    static constexpr char Add_Menu[] = "mnuPopAddConn";
    static constexpr char Add_Entry[] = "mnuPopAddConnDev";
    static constexpr char Remove_Menu[] = "mnu_removeconnection";
    static constexpr char Remove_Entry[] = "mnu_device1";

    // An entry's data as kept in its menu item's Tag, and back.
    static std::string to_tag(const Popup_Link_Entry& entry);
    static Popup_Link_Entry from_tag(const std::string& caption, const std::string& tag);

private:
    void fill(const char* submenu, const char* array, const std::vector<Popup_Link_Entry>& entries);
    void refresh();

    frmMain& main_;
    Link_Dialogs& dialogs_;
    std::function<void()> refresh_;
};

}  // namespace designer
