/*
 * Takes the designer from a bare process to a shown main window. Main opens the error log, shows a
 * splash unless a file was named, settles the first-run check, then builds the design and the main
 * window into the run and loads them; wherever the start stops it sets Outcome to End.
 * Channel_Designer_Instance owns one channel server at a time and uses it to find and signal an
 * earlier designer or viewer. The waits run in short slices through the timer service, so events
 * are served meanwhile.
 */
#include "designer/window/startup.h"

#include <chrono>
#include <system_error>

#include "platform/error_maintenance.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace designer {

const char* const First_Run_Message =
    "Welcome to the Tesselt Topocraft.  Since this is the first time you are running the program we would like "
    "to run a system runtime checker. This program will verify you have all the important runtimes required to "
    "execute this program.\r\n\r\nThe Tesselt Topocraft will exit while this program runs.  Click ok to continue.";

const char* const First_Run_Headless_Message =
    "Welcome to the Tesselt Topocraft.  Since this is the first time you are running the program, the system "
    "runtime checker Rigcheck now verifies you have all the important runtimes required to execute this "
    "program.  The Tesselt Topocraft starts once the check is complete.";
const char* const Components_Missing_Message =
    "Rigcheck found runtime components missing that the Tesselt Topocraft needs (see its results above), so the "
    "Tesselt Topocraft ends.  Install them and start it again: it checks again until the check is complete.";

namespace {

constexpr int settle_wait_ms = 2000;
constexpr int shown_wait_ms = 1000;
constexpr int viewer_handover_ms = 5000;
constexpr int poll_ms = 50;

void log_channel_problem(const std::string& problem) {
    ErrorMaintenance::Log_Error("Single Instance", "Main", 0, problem);
}

// Takes the whole line as one path, so further arguments make it fail. A query that fails counts
// as no file instead of throwing.
bool names_regular_file(const std::string& command_line) {
    if (command_line.empty()) return false;
    std::error_code error;
    const std::filesystem::path path(command_line);
    if (!std::filesystem::is_regular_file(path, error)) return false;
    // A hidden file does not count.
    const std::string name = path.filename().string();
    return name.empty() || name[0] != '.';
}

}  // namespace

// The text is stored before Changed fires so that a repaint reads the new notice, and events run
// last so that the repaint can happen while loading still holds the thread.
void Splash::LoadNotice(const std::string& text) {
    if (!display_on_) return;
    notice_ = "Loading... " + text::trim_blanks(text);
    history_.push_back(notice_);
    if (Changed) Changed();
    if (Let_Events_Run) Let_Events_Run();
}

int64_t steady_clock_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The end is fixed once, so time spent in event handlers counts towards the wait: 120 ms runs as
// slices of 50, 50 and 20. Only the clock ends the loop, so an injected clock has to advance.
void wait_serving_events_for(platform::TimerService& timers, const Monotonic_Clock& clock, int wait_ms) {
    const int64_t end = clock() + wait_ms;
    for (int64_t now = clock(); now < end; now = clock())
        timers.wait_serving_events(static_cast<int>(std::min<int64_t>(end - now, poll_ms)));
}

void Main(const std::string& command_line, Startup_Services& services, Startup_Windows& windows, Designer_Run& run) {
    // 1.
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
    ErrorMaintenance::install_table_fault_hook();

    // 2.-3.
    Splash& splash = run.Splash_Form;
    // Kept in the run's splash and holding services by reference, so services must outlive any
    // later notice.
    splash.Let_Events_Run = [&services] { services.Timers.wait_serving_events(0); };
    if (text::trim_blanks(command_line).empty() || !names_regular_file(command_line)) {
        splash.SetDisplayOn(true);
        windows.show_splash(splash);
    }

    // 4.-5. The first run hands over to Rigcheck, which records the check.
    const std::filesystem::path rigcheck = services.Program_Folder / Rigcheck_File;
    std::error_code error;
    // Reads the setting anew at each call, since Rigcheck may have written it between two calls.
    const auto check_recorded = [] { return !platform::GetSetting("tesselt", "settings", "syscheck").empty(); };
    if (!check_recorded() && std::filesystem::is_regular_file(rigcheck, error) && !services.Has_User) {
        // Rigcheck's window would wait unseen for a Continue nobody can press,
        // long after this start has ended: the check runs while we wait for
        // it, and the start goes on once it is complete.
        services.Boxes.show(First_Run_Headless_Message, Program_Title, platform::MessageIcon::None,
                            platform::MessageButtons::Ok);
        const std::optional<int> ended =
            services.Run_To_End ? services.Run_To_End(rigcheck.string(), {{Rigcheck_Check_Only_Variable, "1"}})
                                : std::nullopt;
        // Asked after the run because Run_To_End also gives up on a stop request. Without a stop,
        // an exit code of 1 and no record means missing components, while 0, nullopt or a recorded
        // check lets the start go on.
        const bool stopped = services.Stop_Requested && services.Stop_Requested();
        // A check that could not run or did not end by itself records nothing:
        // the start goes on as when Rigcheck is missing.
        run.Components_Missing = !stopped && ended && *ended != 0 && !check_recorded();
        if (run.Components_Missing)
            services.Boxes.show(Components_Missing_Message, Program_Title, platform::MessageIcon::None,
                                platform::MessageButtons::Ok);
        // This end comes before the design and the main window are built, so run.Main is still
        // null here.
        if (stopped || run.Components_Missing) {
            windows.unload_splash();
            run.Outcome = Startup_Outcome::End;
            return;
        }
    } else if (!check_recorded() && std::filesystem::is_regular_file(rigcheck, error)) {
        services.Boxes.show(First_Run_Message, Program_Title, platform::MessageIcon::None,
                            platform::MessageButtons::Ok);
        services.Processes.start(rigcheck.string(), {});
        windows.unload_splash();
        run.First_Run_Handover = true;
        run.Outcome = Startup_Outcome::End;
        return;
    }

    // 6. A shown splash ends the wait at once.
    const int64_t deadline = services.Clock() + settle_wait_ms;
    while (!windows.splash_visible() && services.Clock() < deadline)
        services.Timers.wait_serving_events(
            static_cast<int>(std::min<int64_t>(deadline - services.Clock(), poll_ms)));

    // 7.
    run.Design_Data = make_design();
    Main_Services main_services{.Boxes = services.Boxes,
                                .Timers = services.Timers,
                                .Program_Folder = services.Program_Folder,
                                .Data_Folder = services.Data_Folder,
                                .Instance = services.Instance,
                                .Notice = [&splash](const std::string& text) { splash.LoadNotice(text); },
                                .Screen = services.Screen};
    run.Main = std::make_unique<frmMain>(*run.Design_Data, std::move(main_services));
    run.Main->set_routines(services.Routines);
    run.Main->set_view(windows.make_main_view(*run.Main));
    if (services.Before_Load) services.Before_Load(run);
    run.Main->Form_Load(command_line);
    if (run.Main->ended()) {
        windows.unload_splash();
        run.Outcome = Startup_Outcome::End;
        return;
    }

    // 8.-10.
    wait_serving_events_for(services.Timers, services.Clock, shown_wait_ms);
    if (run.Main->ended()) {
        windows.unload_splash();
        run.Outcome = Startup_Outcome::End;
        return;
    }
    windows.show_main_window();
    windows.unload_splash();
    run.Main->Form_Resize();
    if (run.Main->ended()) run.Outcome = Startup_Outcome::End;
}

// ---------------------------------------------------------------------------

Channel_Designer_Instance::Channel_Designer_Instance(platform::TimerService& timers,
                                                     std::function<void()> come_forward)
    : timers_(timers), come_forward_(std::move(come_forward)) {}

// A caption of Main gives "tesstopocraft-editor Main". The caption is not trimmed here, so other
// users of the topic must trim it as claim_editor does.
std::string editor_topic(const std::string& caption) { return std::string(Editor_Topic) + " " + caption; }

// True lets this designer go on, serving the topic or, after a channel failure, without a server.
// False means another designer holds the topic and was sent the activate command, whether or not
// it answered.
bool Channel_Designer_Instance::claim_editor(const std::string& caption) {
    const std::string topic = editor_topic(text::trim_blanks(caption));
    server_ = std::make_unique<platform::local_channel::Server>(Channel_App, topic);
    // Set before listen so that no command can arrive without its handler. It captures this, so
    // the object must stay in place while the server lives.
    server_->on(Come_Forward_Command, [this] {
        if (come_forward_) come_forward_();
    });
    server_->on_problem(log_channel_problem);
    if (server_->listen()) return true;
    if (!server_->served_elsewhere()) {
        // The channel failed, nobody answered on it: this designer runs alone
        // rather than ending as if another one ran.
        server_.reset();
        return true;
    }
    server_.reset();
    platform::local_channel::execute(Channel_App, topic, Come_Forward_Command);
    return false;
}

// True means an earlier viewer was found, not that this one serves the topic: it is also the
// result when the topic stays taken. False covers both a first viewer and a failed channel.
bool Channel_Designer_Instance::claim_viewer(std::function<void(const std::string&)> on_command) {
    // Each try replaces server_ with a fresh one. The handler copies on_command because it
    // outlives this call.
    auto serve = [&] {
        server_ = std::make_unique<platform::local_channel::Server>(Channel_App, Viewer_Topic);
        server_->on("qexit", [on_command] { on_command("qexit"); });
        server_->on_problem(log_channel_problem);
        return server_->listen();
    };
    if (serve()) return false;
    // A channel that failed is no earlier viewer to replace.
    if (!server_->served_elsewhere()) {
        server_.reset();
        return false;
    }
    // An earlier viewer: it closes on "qexit"; take the topic once it is free.
    platform::local_channel::execute(Channel_App, Viewer_Topic, "qexit");
    for (int waited = 0; waited < viewer_handover_ms; waited += poll_ms) {
        timers_.wait_serving_events(poll_ms);
        if (serve()) return true;
    }
    server_.reset();
    return true;
}

}  // namespace designer
