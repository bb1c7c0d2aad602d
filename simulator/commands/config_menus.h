#pragma once
// The File menu's configuration commands: one device loaded (merged or over
// its defaults) or saved, and the configuration sets of every device. Each
// asks for its file through the platform's file dialogs; the dialogs start in
// the suite data folder (the autosave twin in its autosave folder), then in
// the folder used last.

#include <filesystem>
#include <string>

namespace shell {
class Strovan_Shell;
}

namespace config_menus {

class Config_Menus {
public:
    explicit Config_Menus(shell::Strovan_Shell& shell) : shell_(shell) {}

    void mnu_load_config_merge_Click() { load_single_device(false); }
    void mnu_load_router_config_Click() { load_single_device(true); }
    void mnu_save_router_config_Click();
    void mnu_load_network_config_Click() { load_set(false); }
    void mnu_load_autosaved_config_Click() { load_set(true); }
    void mnu_save_entire_config_Click();

private:
    void load_single_device(bool overwrite);
    void load_set(bool autosave);
    std::filesystem::path start_folder() const;
    std::string choose(bool save, const std::string& filter_name, const std::string& pattern,
                       const std::filesystem::path& folder);
    bool may_replace(const std::string& path, int caption);
    void report_not_written(const std::string& path);

    shell::Strovan_Shell& shell_;
    std::filesystem::path last_folder_;
};

}  // namespace config_menus
