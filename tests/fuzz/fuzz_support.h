#pragma once
// What the fuzz entry points share: a private suite data folder (for the log
// and any file written) set up once per process, so fuzzing never touches the
// user's own folders.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz {

inline const std::filesystem::path& private_folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("tesselt-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        ::setenv("TESSELT_HOME", f.c_str(), 1);
        ::setenv("TESSELT_CONFIG", f.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(private_folder(), ignored);
        });
        return f;
    }();
    return folder;
}

}  // namespace fuzz
