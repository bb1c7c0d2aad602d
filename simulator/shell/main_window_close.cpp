// Closing the main window: the end of the simulator, or one half of a topology
// reload (which asks nothing and tells nobody).

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/shell_ini.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {

std::string single_text(double value) {
    const float single = static_cast<float>(value);
    if (std::isfinite(single) && single == std::trunc(single) && std::fabs(single) < 1e15f) {
        return std::to_string(static_cast<long long>(single));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(single));
    return buffer;
}

void Strovan_Shell::MDIForm_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
    if (Reloading_Topology != 0) {
        int16_t unload_cancel = 0;
        MDIForm_Unload(unload_cancel);
        return;
    }
    if (Quit_Confirmed == 0) {
        Message_Text = global::Language_Text(Quit_Question_Text);
        Message_Title = global::Language_Text(Quit_Title_Text);
        const platform::MessageResult answer = state_.Message_Boxes.show(
            Message_Text, Message_Title, platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer == platform::MessageResult::No) {
            Cancel = -1;
            return;
        }
    }
    if (!keep_lab_before_quitting()) {
        Quit_Confirmed = 0;
        Cancel = -1;
        return;
    }
    // Drillbook first, then Topocraft; a companion that is not running is
    // passed over without a word.
    companions_->Execute("Tesselt Drillbook", "tessdrillbook", "qexit");
    companions_->Execute("Tesselt Topocraft", "tesstopocraft", "qexit");
    Quit_Confirmed = -1;
    view_->Unload_All_Windows();
}

void Strovan_Shell::MDIForm_Unload(int16_t& Cancel, const std::optional<Main_Window_Geometry>& geometry) {
    if (geometry && !geometry->Minimised) {
        platform::SaveSetting(Settings_App, Settings_Section, "MainLeft", single_text(geometry->Left));
        platform::SaveSetting(Settings_App, Settings_Section, "MainTop", single_text(geometry->Top));
        platform::SaveSetting(Settings_App, Settings_Section, "MainWidth", single_text(geometry->Width));
        platform::SaveSetting(Settings_App, Settings_Section, "MainHeight", single_text(geometry->Height));
    }
    // A reload takes only the main window with its device windows, which the
    // next load replaces.
    if (Reloading_Topology != 0) return;
    Stop_Timer1();
    view_->Unload_All_Windows();
}

}  // namespace shell
