#pragma once
// Drillbook's start: the error log, the splash with its notices and its
// one-second wait, the PDF reader adjustment, the progress and main windows.

#include <string>

namespace platform {
class TimerService;
}

namespace drillbook {

// What the start asks of the windows, in this order.
class Startup_View {
public:
    virtual ~Startup_View() = default;
    virtual void show_splash() {}
    virtual void set_notice(const std::string& /*notice*/) {}
    virtual void load_progress() {}
    // Loads the main window, which runs its whole load.
    virtual void load_main() {}
    virtual void show_main() {}
    virtual void unload_splash() {}
};

// The splash label for a notice: "Loading... " and the trimmed text.
std::string load_notice_text(const std::string& text);

// Copies the shipped first tab list and gradable list from the program folder into
// the suite data folder when they are missing there.
void copy_first_start_files(const std::string& program_folder);

void Start_Drillbook(Startup_View& view, platform::TimerService& timers, const std::string& program_folder);

}  // namespace drillbook
