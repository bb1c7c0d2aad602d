/*
 * Runs the modal dialogs that add devices. Each call builds a dialog on the stack, loads it and
 * hands it to the Adding_Window, which must return only once the dialog has closed and must not
 * keep the reference. With no window set, nothing is shown.
 */
#include "designer/adding/adding_part.h"

#include <utility>

namespace designer {

Device_Adding_Part::Device_Adding_Part(Canvas_Controller& canvas, Adding_Services services)
    : canvas_(canvas), services_(std::move(services)) {}

bool Device_Adding_Part::Show_Router_Module_Dialog(const std::string& kind) {
    if (!window_) return false;
    if (kind == "wan") {
        frmAddWanRouter dialog(canvas_);
        dialog.Form_Load();
        window_->show_wan_dialog(dialog);
        // Result is read after the window returns; an outcome other than OK counts as not kept.
        return dialog.Result == Router_Dialog_Result::OK;
    }
    if (kind == "slot") {
        frmAddSlotRouter dialog(canvas_);
        dialog.Form_Load();
        window_->show_slot_dialog(dialog);
        return dialog.Result == Router_Dialog_Result::OK;
    }
    return false;
}

void Device_Adding_Part::Show_Device_Wizard() {
    // One wizard at a time: it is modal, and a second one would clear the flag of the first.
    if (!window_ || canvas_.Device_Wizard_Open) return;
    FrmDeviceWiz wizard(canvas_, services_.Program_Folder, services_.Screen);
    wizard.Form_Load();
    canvas_.Device_Wizard_Open = true;
    window_->show_device_wizard(wizard);
    canvas_.Device_Wizard_Open = false;
}

}  // namespace designer
