/*
 * Hands out the current time and random numbers from an installed source, or from a system one
 * made on first use.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {
namespace {

int draw(std::mt19937& engine, int low, int high) {
    // The distribution requires low <= high. A range of one value returns without using the
    // engine, so it does not advance a seeded sequence.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine);
}

// Returns the pointer by reference, so set_wall_clock can assign through the call.
WallClock*& installed_clock() {
    static WallClock* clock = nullptr;
    return clock;
}

RandomSource*& installed_random() {
    static RandomSource* source = nullptr;
    return source;
}

}  // namespace

DateTime SystemWallClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library counts years from 1900 and months from 0: tm_year 100 with tm_mon 0 is January
    // 2000.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

int SeededRandom::next_int(int low, int high) { return draw(engine_, low, high); }

SystemRandom::SystemRandom() : engine_(std::random_device{}()) {}

int SystemRandom::next_int(int low, int high) { return draw(engine_, low, high); }

WallClock& wall_clock() {
    static SystemWallClock system;
    // The installed object is used in place, not copied, so it must live until another one or
    // nullptr is set.
    return installed_clock() ? *installed_clock() : system;
}

RandomSource& random_source() {
    static SystemRandom system;
    return installed_random() ? *installed_random() : system;
}

void set_wall_clock(WallClock* clock) { installed_clock() = clock; }
void set_random_source(RandomSource* source) { installed_random() = source; }

}  // namespace platform
