#pragma once
// The designer's entry Main: the error log, the splash, the first-run hand-off
// to Rigcheck, then the main window's start-up. It runs over injected services
// (message boxes, process start, timers, a monotonic clock) so a test drives the
// whole sequence without a window; the Qt side supplies the windows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/window/main_window.h"
#include "platform/local_channel.h"
#include "platform/process.h"

namespace designer {

inline constexpr char Rigcheck_File[] = "rigcheck";
// The local channel the simulator reaches a viewer on ("qexit" when it quits).
inline constexpr char Channel_App[] = "Tesselt Topocraft";
inline constexpr char Viewer_Topic[] = "tesstopocraft";
// Normal designers answer on a topic of their own, so the two kinds never meet; the
// topic carries the window caption, since a designer finds another by its caption.
inline constexpr char Editor_Topic[] = "tesstopocraft-editor";
std::string editor_topic(const std::string& caption);
inline constexpr char Come_Forward_Command[] = "activate";

extern const char* const First_Run_Message;
// Without a display, where nobody could press Rigcheck's buttons: the check runs
// as a child that checks only, while the designer waits for it.
extern const char* const First_Run_Headless_Message;
extern const char* const Components_Missing_Message;
// Set in Rigcheck's environment for such a check: it starts nothing, ends with
// its check and says by its exit code whether the check was complete (0).
inline constexpr char Rigcheck_Check_Only_Variable[] = "TESSELT_CHECK_ONLY";

// The splash's notice.
class Splash {
public:
    bool SetDisplayOn() const { return display_on_; }
    void SetDisplayOn(bool on) { display_on_ = on; }
    // "Loading... " and the trimmed text while the display is on; "" when off.
    std::string LoadNotice() const { return display_on_ ? notice_ : std::string(); }
    void LoadNotice(const std::string& text);
    // Every notice written while the display was on, for tests.
    const std::vector<std::string>& history() const { return history_; }
    std::function<void()> Changed;  // the view repaints
    std::function<void()> Let_Events_Run;

private:
    bool display_on_ = false;
    std::string notice_ = "Loading...";
    std::vector<std::string> history_;
};

// Milliseconds from a fixed point; never goes back and never wraps at midnight.
using Monotonic_Clock = std::function<int64_t()>;
int64_t steady_clock_ms();

// The windows of the start-up, made by the Qt side.
class Startup_Windows {
public:
    virtual ~Startup_Windows() = default;
    virtual void show_splash(Splash& splash) = 0;
    virtual bool splash_visible() const = 0;
    virtual void unload_splash() = 0;
    // The main window's view over the model; the model exists until the program ends.
    virtual Main_View* make_main_view(frmMain& model) = 0;
    virtual void show_main_window() = 0;
};

enum class Startup_Outcome { Run, End };

struct Designer_Run;

struct Startup_Services {
    platform::MessageBoxService& Boxes;
    platform::ProcessStarter& Processes;
    platform::TimerService& Timers;
    Monotonic_Clock Clock = steady_clock_ms;
    std::filesystem::path Program_Folder;
    std::filesystem::path Data_Folder;
    Designer_Instance* Instance = nullptr;
    Screen_Size Screen = {};
    Installed_Routines Routines = {};
    // Runs once the main window exists and before its load reads a topology, so
    // that the parts built over the window (links, canvas, topology files) are
    // installed in time for the start-up read.
    std::function<void(Designer_Run&)> Before_Load = nullptr;
    // False without a display. The first run's check then runs to its end
    // through Run_To_End (the program, the variables added to its
    // environment; its exit code, nullopt when it did not end by itself),
    // which gives up once Stop_Requested comes true.
    bool Has_User = true;
    std::function<std::optional<int>(const std::string& program,
                                     const std::vector<std::pair<std::string, std::string>>& environment)>
        Run_To_End = nullptr;
    std::function<bool()> Stop_Requested = nullptr;
};

struct Designer_Run {
    std::unique_ptr<Design> Design_Data;
    std::unique_ptr<frmMain> Main;
    Splash Splash_Form;
    Startup_Outcome Outcome = Startup_Outcome::Run;
    bool First_Run_Handover = false;
    bool Components_Missing = false;  // without a display: the check found some missing
};

// The whole start-up; the run keeps the design and the main window for the
// program's lifetime. Outcome End: nothing is left to run.
void Main(const std::string& command_line, Startup_Services& services, Startup_Windows& windows, Designer_Run& run);

// Waits until wait_ms have passed by the clock, letting events run meanwhile.
void wait_serving_events_for(platform::TimerService& timers, const Monotonic_Clock& clock, int wait_ms);

// One designer of each kind over the local channel.
class Channel_Designer_Instance : public Designer_Instance {
public:
    Channel_Designer_Instance(platform::TimerService& timers, std::function<void()> come_forward);
    bool claim_editor(const std::string& caption) override;
    bool claim_viewer(std::function<void(const std::string&)> on_command) override;

private:
    platform::TimerService& timers_;
    std::function<void()> come_forward_;
    std::unique_ptr<platform::local_channel::Server> server_;
};

}  // namespace designer
