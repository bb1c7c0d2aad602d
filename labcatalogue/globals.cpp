/*
 * Recognises the simulator's window by its title and keeps the first match in two variables that
 * serve the whole process. A search fills them, Wait_And_Activate_Simulator reads them, and
 * reset_simulator_window empties them. Windows are reached by words posted to a title, while the
 * question whether Strovan runs goes to its instance channel, so the one answer does not depend on
 * the other.
 */
#include "labcatalogue/globals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/folders.h"
#include "platform/local_channel.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "platform/window_presence.h"

namespace drillbook::globals {

namespace {

std::string remembered_title;
bool found = false;

// The search minds case, so both the title and the word must already be in lower case.
bool has(const std::string& lower_title, const char* word) { return lower_title.find(word) != std::string::npos; }

}  // namespace

bool simulator_title_qualifies(const std::string& title) {
    const std::string lower = text::lcase(title);
    return (has(lower, "strovan") && has(lower, "tesselt")) ||
           (has(lower, "ardenhall") && has(lower, "strovan") && !has(lower, "drillbook"));
}

const std::string& Simulator_Window_Title() { return remembered_title; }
bool simulator_window_found() { return found; }

// Once a window is remembered every further title returns true unchanged, so a later search cannot
// replace it.
bool Find_Simulator_Window(const std::string& title) {
    if (found || !simulator_title_qualifies(title)) return true;
    remembered_title = title;
    found = true;
    return false;
}

void find_simulator_among(const std::vector<std::string>& titles) {
    for (const auto& title : titles) {
        if (!Find_Simulator_Window(title)) break;
    }
}

void find_simulator_window() { find_simulator_among(platform::window_presence::list_titles()); }

void reset_simulator_window() {
    remembered_title.clear();
    found = false;
}

bool simulator_running() { return platform::local_channel::is_running("Tesselt Strovan", "instance"); }

bool offer_simulator_start() {
    if (simulator_running()) return true;
    auto& boxes = platform::message_boxes();
    const auto answer = boxes.show(Simulator_Not_Running_Text, Load_Lab_Title, platform::MessageIcon::Question,
                                   platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) {
        boxes.show(Lab_Waits_Text, Load_Lab_Title, platform::MessageIcon::Information, platform::MessageButtons::Ok);
        return false;
    }
    const std::string program = (platform::program_folder() / Simulator_Program).string();
    std::error_code error;
    // With the error code a failed file test reads as false instead of throwing, and ends in the
    // same warning as a failed start.
    if (std::filesystem::is_regular_file(program, error) && platform::process_starter().start(program, {})) return true;
    boxes.show("Strovan could not be started from " + program + ". Start Strovan yourself: it loads the lab as it starts.",
               Load_Lab_Title, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return false;
}

void Wait_And_Activate_Simulator(platform::TimerService& timers) {
    timers.wait_serving_events(2000);
    // The title is read after the wait, so a window found by an event served meanwhile is used
    // too.
    if (!remembered_title.empty()) platform::window_presence::post(remembered_title, "show");
}

void Close_Lab_Pdf_Windows(const std::string& title) {
    namespace presence = platform::window_presence;
    const bool ardenhall = presence::post("Ardenhall Strovan Lab", "close");
    const bool tesselt = presence::post("Tesselt Strovan\xC2\xAE Lab", "close");
    // Both posts are made before this test; joined in one condition, a first success would skip
    // the second window.
    if (ardenhall || tesselt) return;
    const std::string trimmed = text::trim_blanks(title);
    if (!trimmed.empty()) presence::post(trimmed, "close");
}

void Close_Chapter_Window() { platform::window_presence::post("Ardenhall Strovan Chapter", "close"); }

}  // namespace drillbook::globals
