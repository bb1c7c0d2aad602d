/*
 * Puts a downloaded updater in place of the old one: swap_updater posts "quit" to the window
 * titled kTitle, polls the window titles until it is gone or two seconds have passed, and then
 * tries the rename in either case.
 */
#include "updater/swap.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "updater/update_lists.h"
#include "updater/update_run.h"

namespace updater {
namespace {

bool same_title(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool updater_present(Presence& presence) {
    for (const auto& title : presence.titles())
        if (same_title(title, kTitle)) return true;
    return false;
}

}  // namespace

Swap_Result swap_updater(const std::string& folder, Presence& presence, const std::function<void()>& pump) {
    Swap_Result result;
    if (updater_present(presence)) {
        result.quit_posted = presence.post(kTitle, "quit");
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
            if (pump) pump();
            if (!updater_present(presence)) break;
        }
    }
    const std::filesystem::path base(folder);
    const auto fresh = base / "updates.new", current = base / "updates";
    std::error_code error;
    // symlink_status does not follow links, so a link named "updates.new" is not moved; a missing
    // file ends here too, with swapped still false.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(fresh, error))) return result;
    result.swapped = std::rename(fresh.c_str(), current.c_str()) == 0;
    return result;
}

}  // namespace updater
