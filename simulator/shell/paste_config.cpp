/*
 * Writes the pasted text to a file and hands that file, with the chosen device's window, to the
 * loader given at construction. The device is settled before anything is written, and Closed is
 * set only at the very end, so an early return leaves the window open with its text.
 */
#include "simulator/shell/paste_config.h"

#include <system_error>

#include "platform/safe_path.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/language_table.h"

namespace shell {

frmpasteconfigs::frmpasteconfigs(Strovan_State& state, std::filesystem::path data_folder, Loader loader)
    : state_(state), data_folder_(std::move(data_folder)), loader_(std::move(loader)) {}

void frmpasteconfigs::cmdok_Click() {
    if (txtconfig.empty()) return;
    const int n = state_.Current_Device_Record().Device_Number;
    // The range is tested before Device_Form is asked, so 0 or a number above Devices_Loaded
    // counts as no device.
    frmDocument* window = n >= 1 && n <= state_.Devices_Loaded ? state_.Device_Form(n, "cmdok Click") : nullptr;
    if (window == nullptr) {
        state_.Message_Boxes.show(Language_Text[No_Device_Chosen_Text], Language_Text[No_Device_Chosen_Title],
                                  platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    const std::filesystem::path file = File();
    std::error_code error;
    std::filesystem::create_directories(data_folder_, error);
    // The pasted lines may hold passwords.
    if (!platform::write_file_replacing(file, txtconfig + "\r\nend\r\n", true)) {
        state_.Message_Boxes.show(file.string() + Language_Text[Not_Written_Text], Language_Text[Not_Written_Title],
                                  platform::MessageIcon::None, platform::MessageButtons::Ok);
        return;
    }
    // An empty loader is allowed: the file is still written and the window closes without a
    // replay.
    if (loader_) loader_(*window, file);
    Closed = true;
}

}  // namespace shell
