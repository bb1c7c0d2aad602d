#pragma once
// Stopping the simulator from outside: SIGTERM and SIGINT end its event loop,
// so a headless run (whose consoles are reached by telnet) ends cleanly, its
// windows and device consoles unloaded in order, with exit code 0. Nothing is
// asked and nothing is sent to the companion programs: the signal is the
// answer already.

namespace platform::qt {

// Once, after the QApplication exists. A signal that arrives while a nested
// loop runs (the splash's wait, a message box) ends that loop too.
void quit_on_termination_signals();

// True once SIGTERM or SIGINT has arrived, also before the main event loop
// started (the caller then does not start it).
bool termination_requested();

}  // namespace platform::qt
