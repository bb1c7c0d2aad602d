#pragma once
// Every timer of every program runs through a TimerService. The programs use the
// Qt one; tests use the manual one and advance simulated time, so no test sleeps.
//
// A handler never runs inside itself: when its own timer falls due while it waits
// (wait_serving_events), that tick is skipped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class TimerService {
public:
    virtual ~TimerService() = default;
    // Calls handler every interval_ms from now on; returns the timer's id (never 0).
    // An interval of 0 or less gives a timer that never runs, as a disabled timer.
    virtual int start(int interval_ms, std::function<void()> handler) = 0;
    // A stopped timer never fires again, also when it was due in the same pass.
    virtual void stop(int id) = 0;
    virtual bool active(int id) const = 0;
    // Lets time pass while other timers, sockets and hand-offs run.
    virtual void wait_serving_events(int ms) = 0;
};

// Simulated time. advance(ms) fires every timer that falls due within the window,
// earliest due time first, timers started earlier first among equal ones; the list
// is read again after every handler, so a handler may stop timers or start new
// ones (a new one fires in the same window when it falls due in it).
class ManualTimerService : public TimerService {
public:
    int start(int interval_ms, std::function<void()> handler) override;
    void stop(int id) override;
    bool active(int id) const override;
    // From a handler: the other timers run meanwhile, simulated time moves on.
    void wait_serving_events(int ms) override;

    void advance(int64_t ms);
    int64_t now_ms() const { return now_; }

private:
    struct Timer {
        int64_t interval = 0;
        int64_t due = 0;
        std::shared_ptr<std::function<void()>> handler;
        bool running = false;
    };
    void run_until(int64_t target);

    std::map<int, Timer> timers_;  // by id, which is registration order
    int next_id_ = 1;
    int64_t now_ = 0;
};

// QTimer-driven; wait_serving_events runs a nested event loop. Needs a
// QCoreApplication (or QApplication) in the process.
class QtTimerService : public TimerService {
public:
    QtTimerService();
    ~QtTimerService() override;
    int start(int interval_ms, std::function<void()> handler) override;
    void stop(int id) override;
    bool active(int id) const override;
    void wait_serving_events(int ms) override;

private:
    struct Entry;
    std::map<int, std::shared_ptr<Entry>> timers_;
    int next_id_ = 1;
};

// The simulator's 16-bit seconds counter: 0 at load, +1 per second, and 32767 is
// followed by 2, so after the first wrap it runs through 2..32767.
int16_t next_tick(int16_t tick);
// Seconds from one reading of the counter to a later one, across at most one wrap.
int elapsed_ticks(int16_t from, int16_t to);

}  // namespace platform
