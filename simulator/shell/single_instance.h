#pragma once
// One running Strovan per user and suite data folder. The first instance takes
// an exclusive lock file in the suite data folder and serves a local channel; a
// later start finds the lock taken, sends "activate" over the channel and ends,
// and the first brings its window forward. The lock makes two starts at the
// same moment safe (exactly one gets it); the channel alone could not, since
// both may find it free. Works whatever the window's caption is.

#include <functional>
#include <string>

#include "platform/instance_lock.h"
#include "platform/local_channel.h"
#include "simulator/shell/startup.h"

namespace shell {

inline constexpr char Instance_Topic[] = "instance";
inline constexpr char Activate_Command[] = "activate";
// Asked of the running instance: the port its telnet access server listens on.
inline constexpr char Port_Query[] = "port";

class Channel_Instance_Guard : public Instance_Guard {
public:
    // bring_forward runs in the first instance at every later start.
    explicit Channel_Instance_Guard(std::function<void()> bring_forward);
    bool claim() override;
    // The running instance answers a later start's port question with port()
    // (0 while its telnet access server does not listen).
    void answer_port(std::function<int()> port);
    // A later start: the port the running instance serves telnet on; 0 when it
    // does not listen or does not answer.
    static int running_port();

private:
    platform::Instance_Lock lock_;
    platform::local_channel::Server server_;
    std::function<void()> bring_forward_;
};

}  // namespace shell
