#pragma once
// The designer's part that adds devices through dialogs: the WAN and slot
// router dialogs for Add_Router (installed as the canvas routines'
// Router_Modules) and the device wizard (installed as the dialog routines'
// Wizard). The dialogs are shown through an Adding_Window, the Qt views in
// designer/ui or a test's own.

#include <filesystem>

#include "designer/adding/device_wizard.h"
#include "designer/adding/router_dialogs.h"
#include "designer/canvas/canvas_controller.h"
#include "designer/window/routines.h"

namespace designer {

// Shows a dialog modally and returns once it has closed.
class Adding_Window {
public:
    virtual ~Adding_Window() = default;
    virtual void show_wan_dialog(frmAddWanRouter& dialog) = 0;
    virtual void show_slot_dialog(frmAddSlotRouter& dialog) = 0;
    virtual void show_device_wizard(FrmDeviceWiz& wizard) = 0;
};

struct Adding_Services {
    std::filesystem::path Program_Folder;  // the catalogue and models.bdb
    Screen_Twips Screen;
};

class Device_Adding_Part : public Canvas_Routines, public Dialog_Routines {
public:
    Device_Adding_Part(Canvas_Controller& canvas, Adding_Services services);

    void set_window(Adding_Window* window) { window_ = window; }

    // "wan" or "slot" for Current_Router; false when the router is not kept
    // (Cancel, the close box, no window to answer it).
    bool Show_Router_Module_Dialog(const std::string& kind) override;
    // Shown over the main window with the canvas's wizard-open flag set.
    void Show_Device_Wizard() override;
    void Show_Legend() override {}
    void Show_About() override {}

private:
    Canvas_Controller& canvas_;
    Adding_Services services_;
    Adding_Window* window_ = nullptr;
};

}  // namespace designer
