#pragma once
// The splash window's load: caption, message font, the load.txt topology
// hand-in, two seconds on screen, then the main window.

#include <filesystem>
#include <string>

#include "platform/timer_service.h"
#include "simulator/shell/startup.h"

namespace shell {

inline constexpr char Load_Hand_In_File[] = "load.txt";
inline constexpr int Splash_Wait_Ms = 2000;

// Consumes <folder>/load.txt: its first line (up to the first CR or LF) names
// the topology to open. The file is deleted whether or not it is usable. Gives
// the topology's path, or "" when there is no load.txt or it names no existing
// file. Backslashes name the same path with "/"; a relative name is taken from
// the folder (the programs' current folder).
std::string take_load_hand_in(const std::filesystem::path& folder);

// The splash caption: language text 175 followed by the version, or the brand
// caption when a brand is set.
std::string splash_caption(const Startup_Result& startup);

// Waits until wait_ms have passed by the monotonic clock, letting timers,
// sockets and window events run meanwhile.
void wait_serving_events_for(platform::TimerService& timers, const Monotonic_Clock& clock, int wait_ms);

}  // namespace shell

namespace frmSplash {

// Steps of the splash load up to (not including) showing the main window: sets
// the caption and the message font, takes over load.txt from the suite data
// folder into startup.Topology_File, shows the splash for two seconds and
// unloads it.
void Form_Load(shell::Startup_Result& startup, shell::Splash_View& view, platform::TimerService& timers,
               const shell::Monotonic_Clock& clock);

}  // namespace frmSplash
