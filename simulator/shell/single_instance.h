#pragma once
// One running Strovan per user and suite data folder. The first instance serves
// a local channel; a later start finds it there, sends "activate" and ends, and
// the first brings its window forward. Works whatever the window's caption is.

#include <functional>
#include <string>

#include "platform/local_channel.h"
#include "simulator/shell/startup.h"

namespace shell {

inline constexpr char Instance_Topic[] = "instance";
inline constexpr char Activate_Command[] = "activate";

class Channel_Instance_Guard : public Instance_Guard {
public:
    // bring_forward runs in the first instance at every later start.
    explicit Channel_Instance_Guard(std::function<void()> bring_forward);
    bool claim() override;

private:
    platform::local_channel::Server server_;
    std::function<void()> bring_forward_;
};

}  // namespace shell
