#pragma once
// Strovan's start-up: the start-up form frmsystemcheck (never shown) takes the
// brand from the command line, runs beginning::Initialize_Program and shows the
// splash, whose load hands over to the main window. Everything here runs over
// injected services (message boxes, process start, the running-instance guard,
// timers, a monotonic clock) so a test drives the whole sequence without a GUI;
// the Qt side supplies only the windows (Startup_Views).
//
// What the sequence settles is kept in Startup_Result, which the main window
// reads for the rest of the run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_arguments.h"
#include "platform/timer_service.h"

namespace shell {

// The program title: message captions, the settings application of the
// interface mode, and the name other programs reach us under.
inline constexpr char Program_Title[] = "Tesselt Strovan";

struct Program_Version {
    int major = 0, minor = 0, revision = 0;
};
inline constexpr Program_Version Strovan_Version{6, 0, 0};

// The companion programs in the program folder.
inline constexpr char Rigcheck_File[] = "rigcheck";
inline constexpr char Drillbook_File[] = "drillbook";
inline constexpr char Topocraft_File[] = "topocraft";
// Set in Rigcheck's environment when it is to check and record only: it then
// starts nothing, ends once its check has, and its exit code says whether the
// check was complete (0) or found components missing.
inline constexpr char Rigcheck_Check_Only_Variable[] = "TESSELT_CHECK_ONLY";

// The random-number generator is seeded with this fixed value, so a run's
// "random" MAC addresses and the like repeat from start to start.
inline constexpr uint32_t Random_Seed = 22;

// The exact texts of the start-up messages.
extern const char* const First_Run_Message;
// The same welcome without a display, where there is no box to click and the
// check runs while this program waits for it.
extern const char* const First_Run_Headless_Message;
// Without a display: the check found components missing.
extern const char* const Components_Missing_Message;
extern const char* const Unsupported_Language_Title;
extern const char* const Unsupported_Language_Message;
extern const char* const Drillbook_Missing_Message;
extern const char* const Topocraft_Missing_Message;

enum class Startup_Outcome {
    Run,                 // the main window is up; the program runs
    Another_Instance,    // another instance was asked to come forward; end now
    First_Run_Handover,  // Rigcheck was started; end now
    Components_Missing,  // without a display: Rigcheck found components missing; end with an error
    Stopped,             // told to stop from outside while Rigcheck checked; end now
};

struct Startup_Result {
    Startup_Outcome Outcome = Startup_Outcome::Run;

    std::string Program_Folder;  // with its final "/"
    std::string Version_Text;
    std::string Current_Language;  // "English", "Spanish", "Korean" or "Japanese"
    std::string Message_Font;
    int16_t Telnet_Mode = 0;         // flag: -1 telnet interface, 0 window interface
    std::string Drillbook_Command;   // full path, empty when the program is missing
    std::string Designer_Command;    // full path of Topocraft, empty when missing
    std::string Brand_Code;          // "" or "DEFAULT"
    std::string Brand_Caption;

    // Set by the splash: the topology the main window loads ("" for none).
    std::string Topology_File;
};

// The whole command line as one text: the arguments joined by single blanks.
std::string command_line_text(const std::vector<std::string>& arguments);

// Brand: the whole line compared, exact case, not trimmed.
struct Brand {
    std::string Brand_Code;
    std::string Brand_Caption;
};
Brand choose_brand(const std::string& command_line, Program_Version version = Strovan_Version);

// "Japanese" or "Korean" for a language switch (the line trimmed of blanks
// first), "" otherwise.
std::string language_switch(const std::string& command_line);

// What Strovan's command line takes: nothing, the brand word or one language
// switch, the line as a whole. Anything else is refused before the start.
const platform::Program_Usage& strovan_usage();
std::string command_line_refusal(const std::vector<std::string>& arguments);

// major + minor / 10 + revision / 100 as a number without blanks: 6.2.3 gives
// "6.23", 6.0.0 gives "6".
std::string version_text(Program_Version version);

// The languages a run accepts, in exact case.
bool is_supported_language(const std::string& language);

// The main window's caption: language text 175, a blank, the version and the
// beta suffix; Japanese without the suffix; the brand caption when a brand is set.
std::string frmMain_Caption(const Startup_Result& startup);

// Keeps the program to one running instance.
class Instance_Guard {
public:
    virtual ~Instance_Guard() = default;
    // True when no other instance runs (this one then answers later starts for
    // as long as the guard lives). False when another runs; it has been asked
    // to bring its window forward.
    virtual bool claim() = 0;
};

// The splash window as the start-up logic drives it.
class Splash_View {
public:
    virtual ~Splash_View() = default;
    // The caption in the language's code page.
    virtual void set_caption(const std::string& caption) = 0;
    // Repaint and show, without waiting.
    virtual void show_now() = 0;
    virtual void unload() = 0;
};

// The windows of the start-up, made by the Qt side.
class Startup_Views {
public:
    virtual ~Startup_Views() = default;
    virtual std::unique_ptr<Splash_View> make_splash(const Startup_Result& startup) = 0;
    // Shows the main window without waiting; it reads the result.
    virtual void show_main_window(const Startup_Result& startup) = 0;
};

// Milliseconds from a fixed point; never goes back and never wraps at midnight.
using Monotonic_Clock = std::function<int64_t()>;
int64_t steady_clock_ms();

struct Startup_Services {
    Instance_Guard& instance;
    platform::MessageBoxService& message_boxes;
    platform::ProcessStarter& processes;
    platform::TimerService& timers;
    Monotonic_Clock clock = steady_clock_ms;
    std::filesystem::path program_folder;
    Program_Version version = Strovan_Version;
    // Seeds the process's random numbers; nothing when empty.
    std::function<void(uint32_t seed)> seed_random = nullptr;
    // False without a display: nobody can click a box, so messages do not ask to.
    bool has_user = true;
    // Without a display the first run's check runs as a child this program waits
    // for, rather than a program it hands over to: whatever serves then is the
    // program that was started, where it was started. Runs the program with the
    // variables added to its environment and gives its exit code, nullopt when it
    // could not start or did not end by itself (see platform::run_to_end).
    std::function<std::optional<int>(const std::string& program,
                                     const std::vector<std::pair<std::string, std::string>>& environment)>
        run_to_end = nullptr;
    // True once this program has been told to stop from outside.
    std::function<bool()> stop_requested = nullptr;
};

// Installs a generator seeded with seed as platform::random_source().
void seed_process_random(uint32_t seed);

}  // namespace shell

namespace beginning {

// The start-up routine, after the brand is chosen (result carries it in). Ends
// early with Another_Instance or First_Run_Handover; without a display, where the
// first run's check is waited for, with Components_Missing or Stopped.
void Initialize_Program(const std::string& command_line, shell::Startup_Services& services,
                        shell::Startup_Result& result);

}  // namespace beginning

namespace frmsystemcheck {

// The start-up form's load: brand, start-up routine, then the splash, which
// shows the main window. Returns once the main window is shown, or at once when
// the program is to end (the result's Outcome says which).
shell::Startup_Result Form_Load(const std::string& command_line, shell::Startup_Services& services,
                                shell::Startup_Views& views);

}  // namespace frmsystemcheck
