/*
 * Works out the suite's folders from environment variables, with a place under the home folder as
 * the last resort. A variable set to an empty string counts as unset. The variables are read again
 * on each call, and only suite_data_folder creates what it returns.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path& program_folder_override() {
    static fs::path folder;
    return folder;
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path home_folder() {
    std::string home = env("HOME");
    return home.empty() ? fs::temp_directory_path() : fs::path(home);
}

// $OVERRIDE, else $XDG_BASE/tesselt, else ~/<fallback>/tesselt.
fs::path per_user_folder(const char* override_name, const char* xdg_name, const char* fallback) {
    // The override is taken as it stands, without "tesselt" added: TESSELT_HOME=/data gives /data,
    // while XDG_DATA_HOME=/data gives /data/tesselt.
    if (std::string value = env(override_name); !value.empty()) return value;
    if (std::string value = env(xdg_name); !value.empty()) return fs::path(value) / "tesselt";
    return home_folder() / fallback / "tesselt";
}

}  // namespace

fs::path program_folder() {
    if (!program_folder_override().empty()) return program_folder_override();
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Without a readable /proc link, the current folder stands in.
    if (error) return fs::current_path(error);
    return exe.parent_path();
}

void set_program_folder(const fs::path& folder) { program_folder_override() = folder; }

fs::path suite_data_folder() {
    fs::path folder = per_user_folder("TESSELT_HOME", "XDG_DATA_HOME", ".local/share");
    std::error_code error;
    // Creates missing parents too; an existing folder is no error.
    fs::create_directories(folder, error);
    return folder;
}

fs::path settings_path() {
    return per_user_folder("TESSELT_CONFIG", "XDG_CONFIG_HOME", ".config") / "settings.ini";
}

std::string native_path(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

}  // namespace platform
