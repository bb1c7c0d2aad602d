/*
 * Keeps the values of the wait window, calls the change handler after accepted writes and then
 * lets waiting events run for the bar and the status, while a counter shared by all instances
 * tells whether one is shown.
 */
#include "designer/services/wait_progress.h"

#include "platform/timer_service.h"

namespace designer {

namespace {
int shown_windows = 0;
}

Wait_Progress::Wait_Progress(platform::TimerService* events) : events_(events) {}

// A window still shown calls the change handler from here, so whatever the handler uses must
// outlive this object.
Wait_Progress::~Wait_Progress() { unload(); }

int Wait_Progress::MaxValue() const { return display_on_ ? maximum_ : 0; }

void Wait_Progress::MaxValue(int value) {
    if (!display_on_) return;
    maximum_ = value > 0 ? value : 100;
    if (value_ > maximum_) value_ = maximum_;
    changed();
}

int Wait_Progress::BarValue() const { return display_on_ ? value_ : 0; }

bool Wait_Progress::BarValue(int increment) {
    if (!display_on_) return true;
    // Widened so that the sum cannot overflow. With a maximum of 200 and the bar at 50, adding 25
    // gives 75 and "37 %", the fraction dropped.
    const long long next = static_cast<long long>(value_) + increment;
    if (next < 0 || next > maximum_) {
        if (maximum_ < 100) return false;
        value_ = 100;
    } else {
        value_ = static_cast<int>(next);
        percent_text_ = std::to_string(static_cast<long long>(value_) * 100 / maximum_) + " %";
    }
    changed();
    let_events_run();
    return true;
}

std::string Wait_Progress::StatusText() const { return display_on_ ? status_ : std::string(); }

void Wait_Progress::StatusText(const std::string& status) {
    if (!display_on_) return;
    status_ = status;
    changed();
    let_events_run();
}

void Wait_Progress::show() {
    if (shown_) return;
    shown_ = true;
    ++shown_windows;
    changed();
}

void Wait_Progress::unload() {
    if (!shown_) return;
    shown_ = false;
    --shown_windows;
    changed();
}

bool Wait_Progress::any_shown() { return shown_windows > 0; }

void Wait_Progress::let_events_run() {
    if (events_) events_->wait_serving_events(0);
}

void Wait_Progress::changed() {
    if (changed_) changed_();
}

}  // namespace designer
