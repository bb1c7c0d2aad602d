// Timer1 of the main window: the simulator's seconds counter and the mailbox of
// the companion programs.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/folders.h"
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

void Strovan_Shell::write_autosave() { write_day_set(); }

std::optional<std::filesystem::path> Strovan_Shell::Save_At_Stop() {
    if (state_.Devices_Loaded <= 0) return std::nullopt;
    std::optional<std::filesystem::path> set = write_day_set();
    if (!set) return std::nullopt;
    // Whole paths (the next start may run in another folder), written whole
    // or not at all: a start never reads half a note.
    std::error_code error;
    const std::filesystem::path topology = std::filesystem::absolute(platform::native_path(state_.Topology_File), error);
    const std::filesystem::path whole_set = std::filesystem::absolute(*set, error);
    std::string note = "[General]\r\nTop=" + topology.string() + "\r\nLoadNWC=" + whole_set.string() + "\r\n";
    // The saved configurations live only in the devices: without them a
    // resumed router's reload would lose the lab. A folder that could not be
    // written is not named, and the resume brings back the running ones.
    const std::filesystem::path saved = whole_set.parent_path() / "startup";
    if (configuration_sets_->Save_Startup_Configs(saved.string())) {
        if (std::filesystem::is_directory(saved, error)) note += "Startup=" + saved.string() + "\r\n";
    } else {
        strovan_log::log_failure("Timer1", "frmMain", 75, "Path/File access error (" + saved.string() + ")");
    }
    if (!platform::write_file_replacing(resume_file_path(), note)) {
        strovan_log::log_failure("Timer1", "frmMain", 75, "Path/File access error (" + resume_file_path().string() + ")");
    }
    return whole_set;
}

std::string Save_At_Stop_Report(Strovan_Shell& shell) {
    if (shell.State().Devices_Loaded <= 0) return {};
    const std::optional<std::filesystem::path> set = shell.Save_At_Stop();
    if (!set) return "Strovan stopped: the configuration of the devices could not be saved (Strovan.log says why).\n";
    return "Strovan stopped: the configuration of every device is saved in " + set->string() +
           ".\nTo start again from it: ./run.sh --resume (it copies " + resume_file_path().string() + " to " +
           load_file_path().string() +
           ", which hands the topology, that set and the devices' saved configurations to the next start).\n";
}

std::optional<std::filesystem::path> Strovan_Shell::write_day_set() {
    std::error_code error;
    const std::filesystem::path autosave = platform::suite_data_folder() / "autosave";
    // A save that cannot be made says why, once; the next due tick tries again.
    const auto failed = [](const std::filesystem::path& folder,
                           const std::error_code& why) -> std::optional<std::filesystem::path> {
        strovan_log::log_failure("Timer1", "frmMain", 75,
                                 "Path/File access error (" + folder.string() + ": " + why.message() + ")");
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
    if (!configuration_sets_->Save_Entire_Config(set.string())) return std::nullopt;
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

void Strovan_Shell::read_load_handoff() {
    const std::filesystem::path path = load_file_path();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    // The reload destroys every device window: never while a command or a wait
    // runs in one of them. The file stays for a later tick.
    if (Busy()) return;
    const Load_Request request = read_load_file(path);
    std::string running_set = std::move(Lab_Config_Set);
    std::string running_startup = std::move(Lab_Startup_Folder);
    Lab_Config_Set = request.LoadNWC;
    Lab_Startup_Folder = request.Startup;
    delete_handoff_file(path);
    if (request.Top.empty() || !std::filesystem::is_regular_file(platform::native_path(request.Top), error)) return;
    view_->Set_Main_Window_On_Top(true);
    view_->Set_Main_Window_On_Top(false);
    // A file that holds no topology leaves the running lab whole, its set too.
    if (!Various_Functions::Reload_Topology(*this, request.Top)) {
        Lab_Config_Set = std::move(running_set);
        Lab_Startup_Folder = std::move(running_startup);
    }
}

}  // namespace shell
