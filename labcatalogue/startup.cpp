/*
 * Brings the program up in one fixed sequence, each step finishing before the next begins. The
 * first-start files are put in place before the main window loads, and the splash stays up until
 * the main window is shown. Every notice passes through load_notice_text before it reaches the
 * view.
 */
#include "labcatalogue/startup.h"

#include <filesystem>
#include <system_error>

#include "labcatalogue/catalogue_lists.h"
#include "labcatalogue/registry_tools.h"
#include "platform/error_maintenance.h"
#include "platform/safe_path.h"
#include "platform/text.h"
#include "platform/timer_service.h"

namespace drillbook {

namespace fs = std::filesystem;

std::string load_notice_text(const std::string& text) { return "Loading... " + text::trim_blanks(text); }

void copy_first_start_files(const std::string& program_folder) {
    const fs::path shipped = program_folder;
    const struct { const char* from; std::string to; } files[] = {
        {"LabSettings.ini", tab_list_file()}, {"GradeMeLabs.txt", grademe_file()}};
    for (const auto& file : files) {
        std::error_code error;
        // A file already in place is kept, so changes made to it survive later starts.
        if (fs::exists(file.to, error)) continue;
        const auto bytes = platform::read_whole_file(shipped / file.from);
        // A shipped file that cannot be read is skipped, and the start goes on without it.
        if (!bytes) continue;
        // The target folder may not exist on a first start, so it is made before the write.
        fs::create_directories(fs::path(file.to).parent_path(), error);
        platform::write_file_replacing(file.to, *bytes);
    }
}

void Start_Drillbook(Startup_View& view, platform::TimerService& timers, const std::string& program_folder) {
    ErrorMaintenance::Init_Error_Log(ErrorMaintenance::drillbook_names);
    copy_first_start_files(program_folder);
    view.show_splash();
    timers.wait_serving_events(1000);
    view.set_notice(load_notice_text("PDF settings"));
    Adobe_Maintenance();
    view.set_notice(load_notice_text("Lab settings"));
    view.load_progress();
    view.set_notice(load_notice_text("Core settings"));
    view.load_main();
    view.set_notice(load_notice_text("Done"));
    view.show_main();
    view.unload_splash();
}

}  // namespace drillbook
