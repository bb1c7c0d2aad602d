// Timer1 of the main window: the simulator's seconds counter and the mailbox of
// the companion programs.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/shell_ini.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "platform/timer_service.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {

void Strovan_Shell::Start_Timer1() {
    if (timer1_ != 0 && state_.Timers.active(timer1_)) return;
    timer1_ = state_.Timers.start(1000, [this] { Timer1_Timer(); });
}

void Strovan_Shell::Stop_Timer1() {
    if (timer1_ != 0) state_.Timers.stop(timer1_);
    timer1_ = 0;
}

void Strovan_Shell::Timer1_Timer() {
    if (in_timer1_) return;
    in_timer1_ = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{in_timer1_};

    // 1. The seconds counter: 32767 is followed by 2.
    state_.Tick_Count = platform::next_tick(state_.Tick_Count);
    ++state_.Seconds_Count;

    // 2. Autosave. It borrows the working copy device by device, so it waits
    // for a tick on which no command is running.
    if (Autosave_Seconds != 0 && state_.Tick_Count % Autosave_Seconds == 0) autosave_due_ = true;
    if (autosave_due_ && !Busy()) {
        autosave_due_ = false;
        write_autosave();
    }

    // 3. and 4. The hand-off files; a reload is the tick's last action.
    read_connect_handoff();
    read_load_handoff();
}

void Strovan_Shell::write_autosave() {
    autosave_failure_.clear();
    if (write_day_set()) {
        autosave_failing_ = false;
        return;
    }
    // A log on the same full disk is not where the user looks: said where
    // the user is, once until an autosave succeeds again.
    if (autosave_failing_) return;
    autosave_failing_ = true;
    view_->Autosave_Failed("The autosave could not be written: " +
                           (autosave_failure_.empty() ? std::string("the set could not be saved") : autosave_failure_) +
                           ". The devices' configurations are not saved there until it can be; each autosave tries "
                           "again.");
}

std::optional<std::filesystem::path> Strovan_Shell::write_day_set() {
    std::error_code error;
    const std::filesystem::path autosave = platform::suite_data_folder() / "autosave";
    // A save that cannot be made says why, once; the next due tick tries again.
    const auto failed = [this](const std::filesystem::path& folder,
                               const std::error_code& why) -> std::optional<std::filesystem::path> {
        autosave_failure_ = folder.string() + ": " + why.message();
        strovan_log::log_failure("Timer1", "frmMain", 75, "Path/File access error (" + autosave_failure_ + ")");
        return std::nullopt;
    };
    std::filesystem::create_directories(autosave, error);
    if (error) return failed(autosave, error);
    const platform::DateTime today = state_.Clock.now();
    // Month and day only: each autosave of a day replaces the one before.
    const std::filesystem::path day = autosave / (std::to_string(today.month) + "-" + std::to_string(today.day));
    // A set in the day folder that this run did not write is an earlier
    // run's, the only copy of its work when it ended in a crash: it is kept
    // aside ("3-7-earlier-1", ...) where the autosave's Open dialog shows it.
    if (day != autosave_day_written_ && std::filesystem::exists(day / "r.nwc", error)) {
        bool kept = false;
        for (int n = 1; n <= 9999 && !kept; ++n) {
            const std::filesystem::path aside = day.string() + "-earlier-" + std::to_string(n);
            if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
            std::filesystem::rename(day, aside, error);
            if (error) return failed(day, error);  // never overwritten
            kept = true;
        }
        if (!kept) return failed(day, std::make_error_code(std::errc::file_exists));
    }
    std::filesystem::create_directories(day, error);
    if (error) return failed(day, error);
    autosave_day_written_ = day;
    const std::filesystem::path set = day / "r.nwc";
    if (!configuration_sets_->Save_Entire_Config(set.string())) {
        autosave_failure_ = configuration_sets_->Last_Failure();
        return std::nullopt;
    }
    return set;
}

void Strovan_Shell::read_connect_handoff() {
    const std::filesystem::path path = connect_file_path();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    if (std::optional<Connect_Request> request = read_connect_file(path)) {
        std::optional<int> n = connect_device_number(*request, Number_Of_Routers, Number_Of_Switches);
        // A line that names no device window is dropped with its file.
        if (n && Device_Window(*n) != nullptr) {
            const int16_t device = static_cast<int16_t>(*n);
            view_->Bring_Device_Forward(device);
            state_.Current_Device_Record().Device_Number = device;
            state_.Pending_Device = device;
            if (state_.Telnet_Mode == -1) {
                std::string label = "Device" + std::to_string(device);
                view_->Open_Telnet_Session(label);
            }
        }
    }
    delete_handoff_file(path);
}

void Strovan_Shell::refuse_handoff(const std::string& path, const std::string& why, int text, int title,
                                   const std::string& label) {
    // One log line: the reasons one after the other.
    std::string logged = why;
    for (std::size_t at = logged.find("\r\n"); at != std::string::npos; at = logged.find("\r\n", at))
        logged.replace(at, 2, at > 0 && logged[at - 1] == ':' ? " " : "; ");
    strovan_log::log_failure(label, "frmMain", 0, "\"" + path + "\" not loaded: " + logged);
    view_->Topology_Refused(global::Language_Text(text) + "\r\n\r\n" + path + "\r\n" + why,
                            global::Language_Text(title));
}

std::string Set_Problems_Text(const std::vector<Set_Problem>& problems, const std::vector<std::string>& names,
                              const std::string& set) {
    // Each file by its place in the set's folder: a kept lab's saved
    // configuration "startup/r1.rtr" is not the running one "r1.rtr" beside it.
    const std::filesystem::path folder = std::filesystem::path(platform::native_path(set)).parent_path();
    const auto place = [&](const std::string& path) {
        const std::filesystem::path relative = std::filesystem::path(platform::native_path(path)).lexically_relative(folder);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        return inside ? relative.generic_string() : std::filesystem::path(path).filename().string();
    };
    std::string why;
    constexpr std::size_t Shown = 12;
    for (std::size_t i = 0; i < problems.size() && i < Shown; ++i) {
        const Set_Problem& p = problems[i];
        if (!why.empty()) why += "\r\n";
        if (p.device > 0) {
            const bool named = p.device <= static_cast<int>(names.size()) && !names[p.device - 1].empty();
            why += (named ? names[p.device - 1] + " (device " : "device (") + std::to_string(p.device) + "): " +
                   place(p.path) + " " + p.reason;
        } else {
            why += p.path + " " + p.reason;
        }
    }
    if (problems.size() > Shown) why += "\r\n(and " + std::to_string(problems.size() - Shown) + " more)";
    return why;
}

void Strovan_Shell::read_load_handoff() {
    const std::filesystem::path path = load_file_path();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    // The reload destroys every device window: never while a command or a wait
    // runs in one of them. The file stays for a later tick.
    if (Busy()) return;
    constexpr std::uintmax_t Max_Load_File = 64 * 1024;
    const platform::File_Read bytes = platform::read_regular_file(path, Max_Load_File);
    const Load_Request request = read_load_file(path);
    delete_handoff_file(path);
    // Whatever is refused leaves the running lab whole, its set too.
    if (!bytes) {
        refuse_handoff(path.string(), bytes.error.empty() ? "the file cannot be read" : bytes.error,
                       Topology_Refused_Text, Topology_Refused_Title);
        return;
    }
    if (bytes.bytes.find('\0') != std::string::npos) {
        refuse_handoff(path.string(), "the file is damaged: it holds NUL bytes", Topology_Refused_Text,
                       Topology_Refused_Title);
        return;
    }
    if (request.Saved_Unreadable) {
        refuse_handoff(path.string(), "the file is damaged: its Saved= line is no list of device numbers",
                       Topology_Refused_Text, Topology_Refused_Title);
        return;
    }
    if (request.Top.empty()) {
        refuse_handoff(path.string(), "it names no topology (no Top= line in its [General] section)",
                       Topology_Refused_Text, Topology_Refused_Title);
        return;
    }
    const std::filesystem::file_status top = std::filesystem::status(platform::native_path(request.Top), error);
    if (!std::filesystem::exists(top)) {
        // Refused whole: a set meant for a topology that never came would be
        // loaded into the running lab's devices at its next load.
        refuse_handoff(request.Top, "the file is missing", Topology_Refused_Text, Topology_Refused_Title);
        return;
    }
    // A folder, a pipe or a device is never opened: a pipe would wait for a
    // writer, a device give bytes without end.
    if (!std::filesystem::is_regular_file(top)) {
        const char* kind = std::filesystem::is_directory(top) ? "a folder"
                           : std::filesystem::is_fifo(top)    ? "a pipe (FIFO)"
                           : std::filesystem::is_character_file(top) || std::filesystem::is_block_file(top)
                               ? "a device"
                               : "no regular file";
        refuse_handoff(request.Top, std::string("it is ") + kind + ", not a topology file", Topology_Refused_Text,
                       Topology_Refused_Title);
        return;
    }
    view_->Set_Main_Window_On_Top(true);
    view_->Set_Main_Window_On_Top(false);
    if (!Accept_Topology(request.Top)) return;
    // The set is checked whole before anything is replaced: a lab that came
    // back in part would pass for the lab itself, and be kept as it.
    if (!request.LoadNWC.empty() || !request.Startup.empty()) {
        const Topology_Plan plan = plan_topology(accepted_->second);
        std::vector<std::string> names, types;
        for (const std::vector<Device_Plan>* kind : {&plan.routers, &plan.switches, &plan.pcs}) {
            for (const Device_Plan& d : *kind) {
                names.push_back(d.name);
                types.push_back(d.device_type);
            }
        }
        const std::vector<Set_Problem> problems =
            configuration_sets_->Check_Set(request.LoadNWC, request.Startup, types, request.Saved);
        if (!problems.empty()) {
            const std::string why = Set_Problems_Text(problems, names, request.LoadNWC.empty() ? request.Startup : request.LoadNWC);
            accepted_.reset();
            refuse_handoff(request.LoadNWC.empty() ? request.Startup : request.LoadNWC, why, Set_Refused_Text,
                           Set_Refused_Title);
            return;
        }
    }
    // The running lab's work is kept, as a stop keeps it, before another
    // lab replaces it; a lab whose work cannot be kept stays.
    // Keeping it retires the oldest kept labs, never one this hand-off names.
    const Kept_Lab kept = Keep_Running_Lab(false, {request.Top, request.LoadNWC, request.Startup});
    if (kept.outcome == Keep_Outcome::Failed) {
        accepted_.reset();
        refuse_handoff(request.Top, "the work of the running lab could not be kept first: " + kept.failure,
                       Topology_Refused_Text, Topology_Refused_Title);
        return;
    }
    Lab_Config_Set = request.LoadNWC;
    Lab_Startup_Folder = request.Startup;
    Various_Functions::Reload_Accepted_Topology(*this, request.Top);
    Tell_Where_Kept(kept);
}

}  // namespace shell
