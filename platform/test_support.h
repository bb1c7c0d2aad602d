#pragma once
// For tests: a fresh suite data folder and settings folder for the test's
// duration (TESSELT_HOME and TESSELT_CONFIG point into one new temporary folder),
// removed afterwards with the variables restored. XDG_RUNTIME_DIR is unset
// meanwhile, so the local channel's sockets lie in that folder too and go with it.
//
//   TEST(Something, Works) {
//       platform::testing::ScopedSuiteFolders folders;
//       ... folders.home() / "load.ini" ...
//   }

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace platform::testing {

class ScopedSuiteFolders {
public:
    ScopedSuiteFolders()
        : old_home_(get("TESSELT_HOME")), old_config_(get("TESSELT_CONFIG")), old_runtime_(get("XDG_RUNTIME_DIR")) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesselt-test-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) root_ = made;
        std::error_code ignored;
        std::filesystem::create_directories(home(), ignored);
        std::filesystem::create_directories(config(), ignored);
        ::setenv("TESSELT_HOME", home().c_str(), 1);
        ::setenv("TESSELT_CONFIG", config().c_str(), 1);
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~ScopedSuiteFolders() {
        restore("TESSELT_HOME", old_home_);
        restore("TESSELT_CONFIG", old_config_);
        restore("XDG_RUNTIME_DIR", old_runtime_);
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    ScopedSuiteFolders(const ScopedSuiteFolders&) = delete;
    ScopedSuiteFolders& operator=(const ScopedSuiteFolders&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path home() const { return root_ / "home"; }      // the suite data folder
    std::filesystem::path config() const { return root_ / "config"; }  // holds settings.ini

private:
    static std::optional<std::string> get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

    std::optional<std::string> old_home_, old_config_, old_runtime_;
    std::filesystem::path root_;
};

}  // namespace platform::testing
