#pragma once
// swapin's work: asks the running updater to quit, waits for its window to go, and
// moves "updates.new" over "updates" in folder with one rename. "updates.new" is
// kept when the replace fails, so the next run can try again.
#include <functional>
#include <string>

namespace updater {
class Presence;

struct Swap_Result {
    bool quit_posted = false;
    bool swapped = false;
};

// pump lets events run while waiting (at most 2 s on the monotonic clock).
Swap_Result swap_updater(const std::string& folder, Presence& presence, const std::function<void()>& pump);

}  // namespace updater
