#include "simulator/shell/single_instance.h"

namespace shell {
namespace {
constexpr int activate_timeout_ms = 3000;
}

Channel_Instance_Guard::Channel_Instance_Guard(std::function<void()> bring_forward)
    : server_(Program_Title, Instance_Topic), bring_forward_(std::move(bring_forward)) {
    server_.on(Activate_Command, [this] {
        if (bring_forward_) bring_forward_();
    });
}

bool Channel_Instance_Guard::claim() {
    if (server_.listen()) return true;
    // No socket could be made and nobody answers: run unguarded rather than not at all.
    if (!platform::local_channel::is_running(Program_Title, Instance_Topic)) return true;
    // The second instance ends even when the first cannot come forward.
    platform::local_channel::execute(Program_Title, Instance_Topic, Activate_Command, activate_timeout_ms);
    return false;
}

}  // namespace shell
