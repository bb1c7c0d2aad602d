#pragma once
// The "Please Wait..." window's state: a status line, a progress bar from 0 to
// a maximum and the whole percentage. A switch decides whether the other
// properties act at all, so a caller can run the same code with the window off:
// while it is off, writes change nothing and reads give 0 or "".
//
// Writing the bar value or the status lets pending events run (through the
// timer service) so the window repaints at once. While a Wait_Progress is
// shown, the main window takes no commands (any_shown()).

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TimerService;
}

namespace designer {

class Wait_Progress {
public:
    // The service that lets pending events run; none lets nothing run.
    explicit Wait_Progress(platform::TimerService* events = nullptr);
    ~Wait_Progress();
    Wait_Progress(const Wait_Progress&) = delete;
    Wait_Progress& operator=(const Wait_Progress&) = delete;

    bool SetDisplayOn() const { return display_on_; }
    void SetDisplayOn(bool on) { display_on_ = on; }

    int MaxValue() const;
    // A maximum not above 0 becomes 100.
    void MaxValue(int value);

    int BarValue() const;
    // Adds to the bar. A value that leaves 0..maximum sets the bar to 100 and
    // keeps the old percentage; when 100 is outside the range too, nothing
    // changes and the result is false (the caller's failure).
    bool BarValue(int increment);

    std::string StatusText() const;
    void StatusText(const std::string& status);

    // The percentage label's text ("7 %"), whatever the switch.
    const std::string& Percent_Text() const { return percent_text_; }

    // Shown modeless over the main window; unloading ends it.
    void show();
    void unload();
    bool shown() const { return shown_; }
    static bool any_shown();

    // The view repaints on every change.
    void set_changed_handler(std::function<void()> handler) { changed_ = std::move(handler); }

    static constexpr const char* caption = "Please Wait...";

private:
    void let_events_run();
    void changed();

    platform::TimerService* events_;
    bool display_on_ = false;
    bool shown_ = false;
    int maximum_ = 100;
    int value_ = 0;
    std::string status_;
    std::string percent_text_;
    std::function<void()> changed_;
};

}  // namespace designer
