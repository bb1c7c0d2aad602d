#pragma once
// The five-second timer's schedule of a device window: what runs on every
// tick, on every second tick (10 s) and on every sixth tick (30 s). It only
// decides what runs when; the steps belong to the routing and network parts
// installed in the window's state.

class frmDocument;

namespace device_timers {

// One tick, on the window's own record and counters.
void Timer5Second_Schedule(frmDocument& window);

}  // namespace device_timers
