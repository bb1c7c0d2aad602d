#include "platform/ui/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::qt {

namespace {

volatile std::sig_atomic_t requested = 0;
// The handler may only write to a descriptor; the event loop reads the other end.
int wake_fds[2] = {-1, -1};

extern "C" void on_termination_signal(int) {
    requested = 1;
    const char byte = 1;
    if (wake_fds[0] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(wake_fds[0], &byte, 1);
    }
}

}  // namespace

void quit_on_termination_signals() {
    if (wake_fds[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wake_fds) != 0) {
        wake_fds[0] = wake_fds[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(wake_fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        [[maybe_unused]] const ssize_t got = ::read(wake_fds[1], buffer, sizeof buffer);
        // exit(), not quit(): a stop order from outside asks no window
        // whether it may close.
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool termination_requested() { return requested != 0; }

}  // namespace platform::qt
