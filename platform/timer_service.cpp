/*
 * Runs repeating timers either on a simulated clock or on Qt's event loop, and does the arithmetic
 * of a wrapping seconds counter. In both services a handler may wait, which serves the other
 * timers from within it, and a running flag keeps it from being entered again. Handlers may also
 * stop their own timer, so each call holds a shared reference until it returns.
 */
#include "platform/timer_service.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace platform {

// ---- ManualTimerService ----

int ManualTimerService::start(int interval_ms, std::function<void()> handler) {
    int id = next_id_++;
    // A disabled timer uses up an id but is not stored. An interval of 0 would also keep the
    // catch-up loop in run_until from ending.
    if (interval_ms > 0)
        timers_[id] = Timer{interval_ms, now_ + interval_ms,
                            std::make_shared<std::function<void()>>(std::move(handler))};
    return id;
}

void ManualTimerService::stop(int id) { timers_.erase(id); }

bool ManualTimerService::active(int id) const { return timers_.count(id) != 0; }

void ManualTimerService::wait_serving_events(int ms) { run_until(now_ + std::max(ms, 0)); }

void ManualTimerService::advance(int64_t ms) { run_until(now_ + std::max<int64_t>(ms, 0)); }

void ManualTimerService::run_until(int64_t target) {
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Timer& t = it->second;
            if (t.running || t.due > target) continue;
            // Strictly less keeps the lower id when due times are equal.
            if (next == timers_.end() || t.due < next->second.due) next = it;
        }
        if (next == timers_.end()) break;

        int id = next->first;
        Timer& timer = next->second;
        // A waiting handler may have moved the clock past this due time; it must not go back.
        now_ = std::max(now_, timer.due);
        timer.due += timer.interval;
        timer.running = true;
        auto handler = timer.handler;  // the handler may stop its own timer
        (*handler)();

        // Looked up again because the handler may have erased the entry, leaving the timer
        // reference dangling.
        auto again = timers_.find(id);
        if (again == timers_.end()) continue;
        // With interval 100, a handler started at 100 that waits 250 ends at 350; due moves from
        // 200 to 400.
        again->second.running = false;
        // Ticks missed while the handler waited are dropped, as a busy window drops them.
        while (again->second.due < now_) again->second.due += again->second.interval;
    }
    // A nested wait may already have passed target.
    now_ = std::max(now_, target);
}

// ---- QtTimerService ----

struct QtTimerService::Entry {
    QTimer* timer = nullptr;
    std::function<void()> handler;
    bool running = false;
};

QtTimerService::QtTimerService() = default;

QtTimerService::~QtTimerService() {
    for (auto& [id, entry] : timers_) {
        entry->timer->stop();
        entry->timer->deleteLater();
    }
}

int QtTimerService::start(int interval_ms, std::function<void()> handler) {
    int id = next_id_++;
    if (interval_ms <= 0) return id;
    auto entry = std::make_shared<Entry>();
    entry->timer = new QTimer;
    entry->handler = std::move(handler);
    // A strong reference would keep the handler alive in the connection after stop().
    std::weak_ptr<Entry> weak = entry;
    QObject::connect(entry->timer, &QTimer::timeout, entry->timer, [weak] {
        std::shared_ptr<Entry> self = weak.lock();  // keeps the handler alive if stopped inside
        // Drops ticks that arrive while the handler waits in a nested event loop.
        if (!self || self->running) return;
        self->running = true;
        self->handler();
        self->running = false;
    });
    entry->timer->start(interval_ms);
    timers_[id] = std::move(entry);
    return id;
}

void QtTimerService::stop(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->timer->stop();
    // The timer may be the one whose signal is running right now.
    it->second->timer->deleteLater();
    timers_.erase(it);
}

bool QtTimerService::active(int id) const { return timers_.count(id) != 0; }

void QtTimerService::wait_serving_events(int ms) {
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- seconds counter ----

int16_t next_tick(int16_t tick) { return tick == 32767 ? int16_t{2} : static_cast<int16_t>(tick + 1); }

// From 32766 to 3 gives 3 - 32766 + 32766 = 3, the steps being 32767, 2 and 3.
int elapsed_ticks(int16_t from, int16_t to) {
    // After a wrap the counter runs through 32766 values (2..32767).
    return to >= from ? to - from : to - from + 32766;
}

}  // namespace platform
