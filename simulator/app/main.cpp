// Strovan, the network simulator.

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_arguments.h"
#include "platform/timer_service.h"
#include "platform/ui/qt_desktop_opener.h"
#include "platform/ui/qt_file_dialogs.h"
#include "platform/window_presence.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/routing/routing_services.h"
#include "simulator/shell/single_instance.h"
#include "simulator/shell/startup.h"
#include "platform/ui/fonts.h"
#include "simulator/ui/main_window.h"
#include "simulator/ui/qt_message_boxes.h"
#include "simulator/ui/startup_windows.h"
#include "simulator/ui/station_address_window.h"
#include "platform/ui/termination_signals.h"

namespace {

// For looking at the window without a desktop: TESSELT_SCREENSHOT=<file.png>
// writes a picture of the main window shortly after it is shown.
void schedule_screenshot(ui::Startup_Windows& windows) {
    const QString path = qEnvironmentVariable("TESSELT_SCREENSHOT");
    if (path.isEmpty()) return;
    QTimer::singleShot(1500, [&windows, path] {
        if (ui::frmMain* main = windows.main_window()) {
            if (!main->grab().save(path)) qWarning("Strovan: could not write the screenshot %s", qPrintable(path));
        }
    });
}

// Without a display nobody sees a window come forward: the second start says
// where the running one can be reached.
void report_other_instance() {
    const std::string folder = platform::suite_data_folder().string();
    const int port = shell::Channel_Instance_Guard::running_port();
    if (port > 0) {
        std::fprintf(stderr,
                     "Another Strovan is already running for the data folder %s and serving on port %d: reach its "
                     "consoles with 'telnet 127.0.0.1 %d'. This start ends.\n",
                     folder.c_str(), port, port);
    } else {
        std::fprintf(stderr,
                     "Another Strovan is already running for the data folder %s; its telnet server does not listen "
                     "yet. This start ends.\n",
                     folder.c_str());
    }
}

// False when the telnet access server could not listen (its reason is already said).
bool report_headless_port(int port) {
    if (port <= 0) {
        std::fprintf(stderr,
                     "Strovan ends: without a display its consoles are reached only by telnet, and its telnet server "
                     "could not listen.\n");
        return false;
    }
    std::fprintf(stderr,
                 "Strovan runs without a display, serving on port %d. Reach the device consoles with "
                 "'telnet 127.0.0.1 %d'. Ctrl-C stops it.\n",
                 port, port);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    ui::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; the rest is Strovan's command line.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status =
            platform::settle_arguments(arguments, shell::strovan_usage(), shell::command_line_refusal))
        return *status;
    platform::qt::quit_on_termination_signals();
    platform::qt::install_font_substitutions();

    ui::Qt_Message_Boxes qt_boxes;
    qt_boxes.set_program_title(shell::Program_Title);
    // Nobody can answer a dialog in an offscreen run: boxes go to stderr and take their first button.
    if (!ui::runs_without_user()) platform::set_message_boxes(&qt_boxes);
    platform::qt::Qt_Desktop_Opener opener;
    platform::set_desktop_opener(&opener);
    platform::qt::Qt_File_Dialogs file_dialogs;
    if (!ui::runs_without_user()) platform::set_file_dialogs(&file_dialogs);

    platform::QtTimerService timers;
    shell::Channel_Instance_Guard instance(ui::bring_windows_forward);
    ui::Startup_Windows windows(timers, &qt_boxes);
    instance.answer_port([&windows] { return windows.telnet_port(); });
    Router_Executors router_executors;
    windows.set_executors(&router_executors);
    execute_cmd::Set_Originator_Session_Closer(&network::Telnet_Session_Links::Close_Originator_Session);
    if (!ui::runs_without_user()) execute_cmd::Set_Station_Dialog_Opener(&ui::Station_Address_Window::Show_Modal);
    Routing_Table_Services routing;
    windows.set_routing(&routing);
    config_files::Config_File_Dialogues config_dialogues;
    windows.set_dialogues(&config_dialogues);
    windows.set_configuration_sets([](shell::Strovan_Shell& shell) -> std::unique_ptr<shell::Configuration_Sets> {
        return std::make_unique<config_sets::Configuration_Set_Files>(shell);
    });

    // Companions a headless run starts (the Drillbook it hands over to when
    // nothing is handed in) run unseen: they end with this run, however it ends.
    if (ui::runs_without_user()) platform::announce_unseen_companions();

    shell::Startup_Services services{.instance = instance,
                                     .message_boxes = platform::message_boxes(),
                                     .processes = platform::process_starter(),
                                     .timers = timers,
                                     .program_folder = platform::program_folder(),
                                     .seed_random = shell::seed_process_random,
                                     .has_user = !ui::runs_without_user(),
                                     .run_to_end =
                                         [](const std::string& program,
                                            const std::vector<std::pair<std::string, std::string>>& environment) {
                                             return platform::run_to_end(program, {}, environment,
                                                                         platform::qt::termination_requested);
                                         },
                                     .stop_requested = platform::qt::termination_requested};

    const shell::Startup_Result startup =
        frmsystemcheck::Form_Load(shell::command_line_text(arguments), services, windows);
    if (startup.Outcome == shell::Startup_Outcome::Another_Instance && ui::runs_without_user()) {
        report_other_instance();
        return 0;
    }
    if (startup.Outcome == shell::Startup_Outcome::Components_Missing) return 1;
    if (startup.Outcome != shell::Startup_Outcome::Run) return 0;
    // Stopped while it was starting: nothing more to run.
    if (platform::qt::termination_requested()) return 0;
    // Without a display the telnet access server is the only way in: a run
    // nobody can reach ends with an error rather than serving no one.
    if (ui::runs_without_user() && !report_headless_port(windows.telnet_port())) return 1;
    // A plain start opens the sample, not the kept lab: say that it exists and
    // how it comes back, before the user's work in this run goes elsewhere.
    if (const std::string notice = shell::Kept_Lab_Notice(); !notice.empty()) std::fputs(notice.c_str(), stderr);
    schedule_screenshot(windows);

    // Companion programs find the main window by its title: "show" brings it forward
    // as the instance channel does, "close" acts as its close box, "quit" ends at once.
    platform::window_presence::Announcement presence;
    if (ui::frmMain* main = windows.main_window()) {
        presence.on_show(ui::bring_windows_forward);
        presence.on_close([main] { main->close(); });
        presence.on_quit([] { QCoreApplication::quit(); });
        presence.announce(main->windowTitle().toStdString());
        QObject::connect(main, &QWidget::windowTitleChanged, main,
                         [&presence](const QString& title) { presence.announce(title.toStdString()); });
    }
    const int code = app.exec();
    // Ended other than by the window's own quit (Ctrl-C, SIGTERM, a "quit"
    // from a companion), which has kept the lab already: the devices'
    // configurations are kept now, and the user is told where (the event loop
    // has ended, so no command runs).
    if (ui::frmMain* main = windows.main_window(); main && main->Shell().Quit_Confirmed == 0)
        std::fputs(shell::Save_At_Stop_Report(main->Shell()).c_str(), stderr);
    return code;
}
