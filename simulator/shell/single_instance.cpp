#include "simulator/shell/single_instance.h"

#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "platform/strovan_log.h"

namespace shell {
namespace {
constexpr int activate_timeout_ms = 3000;
// The holder of the lock may have started a moment ago and not serve its
// channel yet.
constexpr int channel_wait_ms = 5000;
constexpr int channel_poll_ms = 50;
}  // namespace

Channel_Instance_Guard::Channel_Instance_Guard(std::function<void()> bring_forward)
    : server_(Program_Title, Instance_Topic), bring_forward_(std::move(bring_forward)) {
    server_.on(Activate_Command, [this] {
        if (bring_forward_) bring_forward_();
    });
    server_.on_problem([](const std::string& problem) {
        strovan_log::log_failure("Main", "frmMain", 0, problem);
    });
}

bool Channel_Instance_Guard::claim() {
    switch (lock_.try_lock(platform::instance_lock_path(Program_Title))) {
        case platform::Instance_Lock::Result::Held:
            // Any socket left under the channel's name is a dead instance's: listen() replaces it.
            server_.listen();
            return true;
        case platform::Instance_Lock::Result::Taken_By_Another:
            for (int waited = 0; waited < channel_wait_ms; waited += channel_poll_ms) {
                if (platform::local_channel::is_running(Program_Title, Instance_Topic)) {
                    // The second instance ends even when the first cannot come forward.
                    platform::local_channel::execute(Program_Title, Instance_Topic, Activate_Command,
                                                     activate_timeout_ms);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(channel_poll_ms));
            }
            return false;
        case platform::Instance_Lock::Result::Unavailable:
            break;
    }
    // No lock can be had here (a read-only or lockless folder): the channel alone decides.
    if (server_.listen()) return true;
    // No socket could be made and nobody answers: run unguarded rather than not at all.
    if (!platform::local_channel::is_running(Program_Title, Instance_Topic)) return true;
    platform::local_channel::execute(Program_Title, Instance_Topic, Activate_Command, activate_timeout_ms);
    return false;
}

void Channel_Instance_Guard::answer_port(std::function<int()> port) {
    server_.on_query(Port_Query, [port = std::move(port)] { return std::to_string(port ? port() : 0); });
}

int Channel_Instance_Guard::running_port() {
    const auto answer = platform::local_channel::query(Program_Title, Instance_Topic, Port_Query, activate_timeout_ms);
    if (!answer) return 0;
    try {
        return std::stoi(*answer);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace shell
