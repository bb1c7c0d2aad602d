#pragma once
// Wall-clock time and random numbers come through these two interfaces, so a test
// fixes the date and the dice. The programs ask platform::wall_clock() and
// platform::random_source(); a test installs its own for its duration.

#include <cstdint>
#include <random>

namespace platform {

struct DateTime {
    int year = 2000, month = 1, day = 1;      // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;     // 24-hour clock
    bool operator==(const DateTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime now() const = 0;  // local time
};

class SystemWallClock : public WallClock {
public:
    DateTime now() const override;
};

class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(DateTime time = {}) : time_(time) {}
    DateTime now() const override { return time_; }
    void set(DateTime time) { time_ = time; }

private:
    DateTime time_;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included (high < low gives low).
    virtual int next_int(int low, int high) = 0;
};

// Repeats its sequence for the same seed: for tests.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed = 1) : engine_(seed) {}
    int next_int(int low, int high) override;

private:
    std::mt19937 engine_;
};

class SystemRandom : public RandomSource {
public:
    SystemRandom();
    int next_int(int low, int high) override;

private:
    std::mt19937 engine_;
};

// The installed clock and random source; the system ones when none is installed.
WallClock& wall_clock();
RandomSource& random_source();
// The caller keeps ownership; nullptr returns to the system one.
void set_wall_clock(WallClock* clock);
void set_random_source(RandomSource* source);

}  // namespace platform
