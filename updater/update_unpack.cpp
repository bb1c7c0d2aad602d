/*
 * Unpacks a verified package's record into its product folder, entry by entry, and reports
 * progress to the view. The package is read whole and decoded first, so an unreadable or malformed
 * one fails before anything is written. Each entry's name is then checked, its sub-folders are
 * made, its content is written and its permissions are set. An exception ends the run at the
 * failing entry, and entries already written stay.
 */
#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <filesystem>

#include "package/lab_package.h"
#include "platform/safe_path.h"
#include "updater/update_run.h"

namespace updater {
namespace fs = std::filesystem;
namespace {

// A control character in a name shown in a message would garble the box.
std::string printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    return out;
}

bool starts_executable(std::string_view content) {
    // The literal is split because "\x7fE" would be read as one longer hex escape. Content shorter
    // than four bytes is fine, as substr clamps the length.
    return content.substr(0, 4) == std::string_view("\x7f" "ELF", 4) || content.substr(0, 2) == "#!";
}

// The updater's own program at the top of the folder, in any case.
bool is_updater_name(std::string_view name) {
    constexpr std::string_view own = "updates";
    if (name.size() != own.size()) return false;
    for (size_t i = 0; i < own.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != own[i]) return false;
    return true;
}

}  // namespace

// Only a whole part equal to ".." is refused: "a/../b" fails, "a..b" passes. Empty parts and an
// empty path pass too.
bool stays_inside(std::string_view path) {
    if (!path.empty() && (path.front() == '\\' || path.front() == '/')) return false;
    if (path.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool unpack_files(const std::string& folder, const std::string& package, Run_View& view) {
    view.progress(0);
    view.percent("0");
    const auto bytes = platform::read_whole_file(package);
    if (!bytes) throw Update_Failure("\r\nCould not read " + package);
    labpackage::Lab_Package record;
    try {
        record = labpackage::read_record(*bytes);
    } catch (const codec::Codec_Error& error) {
        throw Update_Failure("\r\n" + error.description);
    }
    const size_t last = record.entry_count();
    bool updater_replaced = false;
    // Slot 0 is never unpacked, even when the record's lower bound is 0.
    for (size_t slot = std::max<size_t>(1, record.Lower_Bound); slot <= last; ++slot) {
        view.pump();
        std::string name = record.name(slot);
        if (name.empty()) continue;
        const std::string refused =
            "\r\nThe package entry " + printable(name) + " would be written outside the product folder.";
        if (!stays_inside(name) || !platform::join_under(folder, name)) throw Update_Failure(refused);
        // Sub-folders one level at a time, each checked on its own way down.
        const size_t last_separator = name.find_last_of("\\/");
        if (last_separator != std::string::npos) {
            // For "a\b\c.txt" this makes "a", then "a\b"; the file name itself is left for the
            // write below.
            for (size_t at = name.find_first_of("\\/"); at != std::string::npos && at <= last_separator;
                 at = name.find_first_of("\\/", at + 1)) {
                const auto sub = platform::join_under(folder, name.substr(0, at));
                if (!sub) throw Update_Failure(refused);
                std::error_code error;
                if (!fs::is_directory(*sub, error) && !fs::create_directory(*sub, error))
                    throw Update_Failure("Could not create directory" + sub->string() + "/");
            }
        }
        // The new program goes beside the current one instead of over it; the return value tells
        // the caller it is there.
        if (is_updater_name(name)) updater_replaced = true, name = "updates.new";
        const auto target = platform::join_under(folder, name);
        if (!target) throw Update_Failure(refused);
        const std::string& content = record.content(slot);
        // "updates.new" takes its mode from the installed "updates", other entries from the file
        // they replace. This must be read before the write; lstat keeps a symbolic link's target
        // from supplying the mode.
        const fs::path mode_source = name == "updates.new" ? fs::path(folder) / "updates" : *target;
        struct stat old_mode {};
        const bool had_mode = ::lstat(mode_source.c_str(), &old_mode) == 0 && S_ISREG(old_mode.st_mode);
        if (!platform::write_file_replacing(*target, content))
            throw Update_Failure("\r\nCould not write " + printable(target->string()));
        if (had_mode) {
            ::chmod(target->c_str(), old_mode.st_mode & 07777);
        } else if (starts_executable(content)) {
            struct stat now {};
            // Execute is granted only where read is: 0644 gives 0444 >> 2 = 0111, so 0755; 0640
            // becomes 0750.
            if (::stat(target->c_str(), &now) == 0)
                ::chmod(target->c_str(), (now.st_mode & 07777) | ((now.st_mode & 0444) >> 2));
        }
        // Progress counts slots, not bytes: slot 1 of 3 shows 33%. Skipped empty names report
        // nothing.
        const long p = std::lround(static_cast<double>(slot) / static_cast<double>(last) * 100);
        view.percent(std::to_string(p) + "%");
        view.progress(static_cast<int>(p));
    }
    return updater_replaced;
}

}  // namespace updater
