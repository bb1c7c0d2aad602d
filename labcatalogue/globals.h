#pragma once
// Window and shell utilities of the catalogue's windows: finding the simulator's
// window among the announced titles, closing lab document page windows by title.

#include <string>
#include <vector>

namespace platform {
class TimerService;
}

namespace drillbook::globals {

// Whether a window title is the simulator's: it holds "strovan" and "tesselt", or
// "ardenhall" and "strovan" but not "drillbook" (any case).
bool simulator_title_qualifies(const std::string& title);

// The remembered simulator window; set by the first qualifying title and then kept.
const std::string& Simulator_Window_Title();
bool simulator_window_found();
// One title of the enumeration; false stops it.
bool Find_Simulator_Window(const std::string& title);
// Runs Find_Simulator_Window over the titles others announce, in their order.
void find_simulator_among(const std::vector<std::string>& titles);
void find_simulator_window();
// Forgets the remembered window (tests only: a run remembers it once).
void reset_simulator_window();

// Lets events run for two seconds, then brings the remembered simulator window
// forward; a window that is gone (or none remembered) is passed over.
void Wait_And_Activate_Simulator(platform::TimerService& timers);

// Posts "close" to the lab document page windows; a blank title closes nothing else.
void Close_Lab_Pdf_Windows(const std::string& title);
void Close_Chapter_Window();

}  // namespace drillbook::globals
