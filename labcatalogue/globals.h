#pragma once
// Window and shell utilities of the catalogue's windows: finding the simulator's
// window among the announced titles, closing lab document page windows by title.

#include <string>
#include <vector>

namespace platform {
class TimerService;
}

namespace drillbook::globals {

inline constexpr char Simulator_Program[] = "strovan";
inline constexpr char Load_Lab_Title[] = "Load Lab";
inline constexpr char Simulator_Not_Running_Text[] =
    "Strovan is not running, so the lab cannot load yet.\r\n\r\nStart Strovan now? It loads the lab as it starts.";
inline constexpr char Lab_Waits_Text[] = "The lab loads the next time Strovan starts.";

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

// A running Strovan for this suite data folder: its one-instance channel answers.
bool simulator_running();

// After a lab was handed over in load.ini: with no Strovan running to take it,
// asks whether to start Strovan (which takes the lab as it starts) and starts
// it from the program folder, or says that the lab waits for the next start.
// True when Strovan runs or was started.
bool offer_simulator_start();

// Lets events run for two seconds, then brings the remembered simulator window
// forward; a window that is gone (or none remembered) is passed over.
void Wait_And_Activate_Simulator(platform::TimerService& timers);

// Posts "close" to the lab document page windows; a blank title closes nothing else.
void Close_Lab_Pdf_Windows(const std::string& title);
void Close_Chapter_Window();

}  // namespace drillbook::globals
