/*
 * Checks the repeating timers in two forms, one whose clock moves only when told and one driven by
 * the Qt event loop, and the seconds counter that wraps. The manual service makes exact firing
 * times and orders testable, while the Qt test can only ask for lower bounds because real time
 * passes. Both are held to the same rule: a handler may wait while other timers run, but it is not
 * entered again before it returns.
 */
#include "platform/timer_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qt_app.h"

namespace {

using platform::ManualTimerService;

TEST(ManualTimers, FireByDueTimeThenRegistrationOrder) {
    ManualTimerService timers;
    std::vector<std::string> fired;
    auto record = [&](std::string name) {
        // The name is copied because the parameter is gone by the time the timer fires. The time
        // is read inside the handler, so it shows when the tick was due and not where the advance
        // ends.
        return [&, name] { fired.push_back(name + "@" + std::to_string(timers.now_ms())); };
    };
    // Registered slowest first, so ties show registration order, not interval order.
    timers.start(5000, record("five"));
    timers.start(1000, record("one"));
    timers.start(2000, record("two"));
    timers.advance(10000);

    auto count = [&](const std::string& name) {
        int n = 0;
        // True only if the entry starts with the name and "@"; the comparison adds 1 or 0.
        for (const auto& f : fired) n += f.rfind(name + "@", 0) == 0;
        return n;
    };
    EXPECT_EQ(count("one"), 10);
    EXPECT_EQ(count("two"), 5);
    EXPECT_EQ(count("five"), 2);
    const std::vector<std::string> first = {"one@1000", "one@2000", "two@2000", "one@3000",
                                            "one@4000", "two@4000", "five@5000", "one@5000"};
    // At 5000 "five" comes before "one" although its interval is longer, because it was registered
    // first.
    EXPECT_EQ(std::vector<std::string>(fired.begin(), fired.begin() + 8), first);
    const std::vector<std::string> last = {"five@10000", "one@10000", "two@10000"};
    EXPECT_EQ(std::vector<std::string>(fired.end() - 3, fired.end()), last);
    EXPECT_EQ(timers.now_ms(), 10000);
}

TEST(ManualTimers, HandlersMayStopAndStartTimersDuringAdvance) {
    ManualTimerService timers;
    int a = 0, b = 0, c = 0, self = 0;
    int b_id = 0, self_id = 0;
    // The handler captures b_id by reference and reads it when it runs, so it sees the value
    // assigned further down.
    timers.start(1000, [&] {
        if (++a == 1) {
            timers.stop(b_id);                        // due at the same moment, not yet run
            timers.start(500, [&] { ++c; });          // falls due inside this advance
        }
    });
    b_id = timers.start(1000, [&] { ++b; });
    self_id = timers.start(700, [&] {
        ++self;
        timers.stop(self_id);
    });
    timers.advance(3000);
    // Runs at 1000, 2000 and 3000. The second timer was due at 1000 too, but was stopped before
    // its turn and so stays at 0.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 4);  // 1500, 2000, 2500, 3000
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(timers.active(b_id));
    EXPECT_FALSE(timers.active(self_id));
    timers.stop(b_id);  // stopping twice is harmless
}

TEST(ManualTimers, WaitInsideAHandlerLetsTheOtherTimersRun) {
    ManualTimerService timers;
    std::vector<std::string> fired;
    int depth = 0, max_depth = 0, waits = 0;
    timers.start(1000, [&] {
        max_depth = std::max(max_depth, ++depth);
        fired.push_back("waiter@" + std::to_string(timers.now_ms()));
        // Only the first run waits. The wait moves the clock from 1000 to 2500 and serves the
        // other timer meanwhile.
        if (waits++ == 0) timers.wait_serving_events(1500);
        --depth;
    });
    timers.start(300, [&] { fired.push_back("other@" + std::to_string(timers.now_ms())); });

    timers.advance(1000);
    const std::vector<std::string> expected = {
        "other@300",  "other@600",  "other@900",  "waiter@1000", "other@1200",
        "other@1500", "other@1800", "other@2100", "other@2400"};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(max_depth, 1);  // its own tick at 2000 was skipped, not run inside itself
    // The wait carried the clock past the 1000 asked for, and the advance does not set it back.
    EXPECT_EQ(timers.now_ms(), 2500);

    fired.clear();
    timers.advance(500);
    // The skipped tick does not shift the rhythm: the waiter is due at 3000, not 1000 after its
    // wait ended.
    EXPECT_EQ(fired, (std::vector<std::string>{"other@2700", "waiter@3000", "other@3000"}));
}

TEST(ManualTimers, DisabledIntervalNeverRuns) {
    ManualTimerService timers;
    int runs = 0;
    int id = timers.start(0, [&] { ++runs; });
    // An interval of 0 still hands out a usable id, but the timer is never active.
    EXPECT_NE(id, 0);
    timers.advance(10000);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(timers.active(id));
}

TEST(SecondsCounter, WrapsFrom32767To2) {
    EXPECT_EQ(platform::next_tick(0), 1);
    EXPECT_EQ(platform::next_tick(32766), 32767);
    // After the wrap the counter goes on at 2, so 0 and 1 do not come back and one full cycle has
    // 32766 values.
    EXPECT_EQ(platform::next_tick(32767), 2);
    const struct {
        int16_t from, to;
        int elapsed;
    } cases[] = {{0, 1, 1}, {5, 5, 0}, {100, 160, 60}, {32767, 2, 1}, {32760, 60, 66}, {32766, 3, 3}};
    // A smaller end value means one wrap. From 32760 to 60 there are 7 steps to 32767, 1 to 2 and
    // 58 to 60, which makes 66.
    for (auto c : cases) EXPECT_EQ(platform::elapsed_ticks(c.from, c.to), c.elapsed) << c.from << "->" << c.to;
}

TEST(QtTimers, RunFromTheEventLoopWithoutReentry) {
    ensure_qt_app();
    platform::QtTimerService timers;
    int depth = 0, max_depth = 0, waiter_runs = 0, other_runs = 0;
    int waiter = timers.start(1, [&] {
        max_depth = std::max(max_depth, ++depth);
        // Waits 30 ms inside a 1 ms timer, long enough for its own next tick to fall due during
        // the wait. A nested run would raise max_depth to 2.
        if (waiter_runs++ == 0) timers.wait_serving_events(30);
        --depth;
    });
    int other = timers.start(1, [&] { ++other_runs; });
    timers.wait_serving_events(60);
    EXPECT_GE(waiter_runs, 1);
    EXPECT_GE(other_runs, 1);
    EXPECT_EQ(max_depth, 1);
    EXPECT_TRUE(timers.active(other));
    timers.stop(waiter);
    timers.stop(other);
    EXPECT_FALSE(timers.active(waiter));
    int before = other_runs;
    // Gives the event loop time in which a timer that was not really stopped would run again.
    timers.wait_serving_events(5);
    EXPECT_EQ(other_runs, before);
}

}  // namespace
