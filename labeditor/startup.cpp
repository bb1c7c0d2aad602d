/*
 * Runs the start sequence through the Startup_View interface, so the order of the windows is fixed
 * here while the windows themselves live elsewhere. It also reads and stores the wizard setting
 * and deletes a lab folder, reporting a failed deletion both to the user and to the error log.
 */
#include "labeditor/startup.h"

#include <filesystem>
#include <system_error>

#include "platform/error_maintenance.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/safe_path.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace kitwright {

namespace fs = std::filesystem;

int32_t Get_Wizard_Setting() {
    const std::string stored = text::trim_blanks(platform::GetSetting("Tesselt Strovan", "Settings", "KitwrightWiz", "1"));
    // Filters out text such as "yes" or "1.5" before the conversion.
    if (stored.empty() || stored.find_first_not_of("-0123456789") != std::string::npos) return -1;
    const auto value = text::to_i32(stored);
    return value ? *value : -1;
}

bool Save_Wizard_Setting(int16_t state) {
    return platform::SaveSetting("Tesselt Strovan", "Settings", "KitwrightWiz", std::to_string(state));
}

void Delete_Lab_Folder(const std::string& folder) {
    fs::path path = platform::native_path(folder);
    while (path.has_filename() == false && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    std::error_code error;
    // Looks at a link itself, not its target, so a dangling link still counts as present. A folder
    // that is already gone ends quietly.
    if (!fs::exists(fs::symlink_status(path, error))) return;
    if (platform::remove_tree_inside(platform::suite_data_folder(), path)) return;
    platform::message_boxes().show("Could not delete " + folder, "Kitwright", platform::MessageIcon::Warning,
                                   platform::MessageButtons::Ok);
    ErrorMaintenance::Log_Error("Delete Lab Folder", "DeleteFolder", 75, "Path/File access error");
}

int32_t Start_Kitwright(Startup_View& view) {
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::kitwright_names);
    // Read once, so that loading and showing the wizard follow the same answer.
    const int32_t wizard = Get_Wizard_Setting();
    view.load_editor();
    if (wizard == 1) view.load_wizard();
    view.load_progress();
    view.show_editor();
    if (wizard == 1) view.show_wizard();
    return wizard;
}

}  // namespace kitwright
