/*
 * Runs the menu commands that load or save one device's configuration or a whole set. Each command
 * first settles which device windows it works on, then asks for a file through choose, which
 * remembers the folder for the next dialog. An empty path means the dialog was cancelled and ends
 * the command. Saves then complete the extension, ask before replacing a file and report a failed
 * write. The replaying and writing themselves are left to config_files and the shell's
 * configuration sets.
 */
#include "simulator/commands/config_menus.h"

#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/strovan_shell.h"

namespace config_menus {
namespace {

namespace fs = std::filesystem;

constexpr char kRouterFiles[] = "Router Files";
constexpr char kRouterPattern[] = "*.rtr";
constexpr char kSetFiles[] = "Network Configuration Files";
constexpr char kSetPattern[] = "*.nwc";

// A name typed without an extension gets the one of the dialog's filter, so
// the file shows in the next Open dialog.
std::string with_extension(const std::string& path, const char* extension) {
    // Whatever follows the last dot of the file name counts as an extension: "lab" becomes
    // "lab.rtr", but "lab.v2" stays as it is.
    return fs::path(path).has_extension() ? path : path + extension;
}

// The device whose console had the focus last (the first device before any
// console had it); nullptr without devices.
frmDocument* focused_device(Strovan_State& state, const char* caller) {
    if (state.Devices_Loaded <= 0) return nullptr;
    int n = state.Current_Device_Record().Device_Number;
    // Device numbers run from 1 to Devices_Loaded; a number outside that range falls back to
    // device 1, which exists because the count was checked above.
    if (n < 1 || n > state.Devices_Loaded) n = 1;
    return state.Device_Form(n, caller);
}

}  // namespace

fs::path Config_Menus::start_folder() const {
    return last_folder_.empty() ? platform::suite_data_folder() : last_folder_;
}

std::string Config_Menus::choose(bool save, const std::string& filter_name, const std::string& pattern,
                                 const fs::path& folder) {
    platform::FileDialogRequest request;
    request.save = save;
    request.title = save ? "Save As" : "Open";
    request.filter_name = filter_name;
    request.pattern = pattern;
    request.start_folder = folder;
    const std::string chosen = platform::file_dialogs().choose(request);
    // Cancelling keeps the remembered folder. Router and set dialogs share it, so a file picked in
    // one moves the start of the other.
    if (!chosen.empty()) last_folder_ = fs::path(chosen).parent_path();
    return chosen;
}

bool Config_Menus::may_replace(const std::string& path, int caption) {
    std::error_code error;
    // With the error_code overload a failed lookup throws nothing and counts as "not there", so no
    // question is asked and the write itself shows whether the path can be used.
    if (!fs::exists(path, error)) return true;
    Strovan_State& state = shell_.State();
    return state.Message_Boxes.show(config_files::Language_Text_Or_Empty(state, 140),
                                    config_files::Language_Text_Or_Empty(state, caption), platform::MessageIcon::None,
                                    platform::MessageButtons::OkCancel) == platform::MessageResult::Ok;
}

void Config_Menus::report_not_written(const std::string& path) {
    Strovan_State& state = shell_.State();
    state.Message_Boxes.show(path + config_files::Language_Text_Or_Empty(state, 575),
                             config_files::Language_Text_Or_Empty(state, 576), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
}

void Config_Menus::load_single_device(bool overwrite) {
    Strovan_State& state = shell_.State();
    // With no device at all, a blank router takes the configuration.
    frmDocument* window = focused_device(state, overwrite ? "load router config()" : "load router config merge()");
    // The blank router is only for an empty lab. When devices are loaded but no window was found,
    // the command ends at the next check instead of adding one.
    if (window == nullptr && state.Devices_Loaded <= 0) window = shell_.Add_Blank_Router_Window();
    if (window == nullptr) return;
    const std::string path = choose(false, kRouterFiles, kRouterPattern, start_folder());
    if (path.empty()) return;
    // Merged, only what the file says changes; over the device, it comes up
    // from the file as from its saved text.
    config_files::LoadRouterConfigFromFile(*window, path, overwrite,
                                           overwrite ? config_files::Start::Boot : config_files::Start::Merge);
}

void Config_Menus::mnu_save_router_config_Click() {
    Strovan_State& state = shell_.State();
    frmDocument* window = focused_device(state, "create new router()");
    if (window == nullptr) return;
    std::string path = choose(true, kRouterFiles, kRouterPattern, start_folder());
    if (path.empty()) return;
    // The extension must be complete before may_replace, so that the question concerns the file
    // really written: for "lab" it looks for "lab.rtr".
    path = with_extension(path, ".rtr");
    if (!may_replace(path, 316)) return;
    if (!config_files::SaveRouterConfig(*window, path)) report_not_written(path);
}

void Config_Menus::load_set(bool autosave) {
    Strovan_State& state = shell_.State();
    if (state.Devices_Loaded <= 0 && shell_.Add_Blank_Router_Window() == nullptr) return;
    // The autosave command starts in its own folder whatever was used last, yet a file chosen
    // there still becomes the remembered folder.
    const fs::path folder = autosave ? platform::suite_data_folder() / "autosave" : start_folder();
    const std::string path = choose(false, kSetFiles, kSetPattern, folder);
    if (path.empty()) return;
    shell_.configuration_sets().Load_Multi_Device_Configs(path);
}

void Config_Menus::mnu_save_entire_config_Click() {
    Strovan_State& state = shell_.State();
    std::string path = choose(true, kSetFiles, kSetPattern, start_folder());
    if (path.empty()) return;
    path = with_extension(path, ".nwc");
    if (!may_replace(path, 315)) return;
    // A failure returns here, so the closing message appears only after a save that reported
    // success.
    if (!shell_.configuration_sets().Save_Entire_Config(path)) {
        report_not_written(path);
        return;
    }
    state.Message_Boxes.show(config_files::Language_Text_Or_Empty(state, 141),
                             config_files::Language_Text_Or_Empty(state, 344), platform::MessageIcon::None,
                             platform::MessageButtons::Ok);
}

}  // namespace config_menus
