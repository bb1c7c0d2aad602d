// Topocraft, the topology designer.

#include <QApplication>
#include <QPixmap>
#include <QSessionManager>
#include <QTimer>
#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

#include "designer/services/language_table.h"
#include "designer/document/topology_document.h"
#include "designer/ui/designer_parts.h"
#include "designer/ui/main_window_view.h"
#include "designer/window/command_line.h"
#include "designer/window/startup.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_arguments.h"
#include "platform/timer_service.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt_desktop_opener.h"
#include "platform/ui/qt_file_dialogs.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/termination_signals.h"

namespace {

// Qt dialogs in the code page of the language the run settled on.
class Designer_Message_Boxes : public platform::MessageBoxService {
public:
    platform::MessageResult show(const std::string& text, const std::string& title, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        boxes_.set_codepage(designer::language_codepage(designer::Language_Name));
        return boxes_.show(text, title, icon, buttons);
    }

private:
    platform::qt::Qt_Message_Boxes boxes_;
};

void bring_windows_forward() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

// For looking at the window without a desktop: TESSELT_SCREENSHOT=<file.png>
// writes a picture of the main window shortly after it is shown.
void schedule_screenshot(designer::Qt_Startup_Windows& windows) {
    const QString path = qEnvironmentVariable("TESSELT_SCREENSHOT");
    if (path.isEmpty()) return;
    QTimer::singleShot(1500, [&windows, path] {
        if (designer::frmMain_View* main = windows.main_window()) {
            if (!main->grab().save(path)) qWarning("Topocraft: could not write the screenshot %s", qPrintable(path));
        }
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; the rest is the designer's command line.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status =
            platform::settle_arguments(arguments, designer::designer_usage(), designer::command_line_refusal))
        return *status;
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::quit_on_termination_signals();
    platform::qt::install_font_substitutions();
    std::string command_line;
    for (const std::string& argument : arguments) command_line += (command_line.empty() ? "" : " ") + argument;

    Designer_Message_Boxes qt_boxes;
    // Nobody can answer a dialog in an offscreen run: boxes go to stderr and take their first button.
    if (!platform::qt::runs_without_user()) platform::set_message_boxes(&qt_boxes);
    // Help Topics and Users Manual open their documents with the desktop's programs.
    platform::qt::Qt_Desktop_Opener opener;
    platform::set_desktop_opener(&opener);

    platform::qt::Qt_File_Dialogs file_dialogs;
    if (!platform::qt::runs_without_user()) platform::set_file_dialogs(&file_dialogs);

    platform::QtTimerService timers;
    designer::Channel_Designer_Instance instance(timers, bring_windows_forward);
    // The run outlives the windows that show it.
    designer::Designer_Run run;
    designer::Qt_Startup_Windows windows;
    platform::SystemWallClock wall_clock;
    designer::Steady_Handoff_Clock handoff_clock;
    designer::Startup_Services services{.Boxes = platform::message_boxes(),
                                        .Processes = platform::process_starter(),
                                        .Timers = timers,
                                        .Program_Folder = platform::program_folder(),
                                        .Data_Folder = platform::suite_data_folder(),
                                        .Instance = &instance,
                                        .Screen = designer::primary_screen_size(),
                                        .Has_User = !platform::qt::runs_without_user(),
                                        .Run_To_End =
                                            [](const std::string& program,
                                               const std::vector<std::pair<std::string, std::string>>& environment) {
                                                return platform::run_to_end(program, {}, environment,
                                                                            platform::qt::termination_requested);
                                            },
                                        .Stop_Requested = platform::qt::termination_requested};
    // The parts built over the main window exist before its load, which may read a topology.
    designer::Designer_Parts parts({.Boxes = platform::message_boxes(),
                                    .Dialogs = platform::file_dialogs(),
                                    .Processes = platform::process_starter(),
                                    .Clock = wall_clock,
                                    .Wait_Clock = handoff_clock,
                                    .Program_Folder = platform::program_folder(),
                                    .Data_Folder = platform::suite_data_folder(),
                                    .Program_File = QCoreApplication::applicationFilePath().toStdString(),
                                    .Screen = services.Screen,
                                    .Pdf_Fallback = QString::fromStdString(
                                        (platform::suite_data_folder() / "Topology.pdf").string())});
    services.Before_Load = [&](designer::Designer_Run& started) { parts.build(started, windows); };
    designer::Main(command_line, services, windows, run);
    if (run.Components_Missing) return 1;
    if (run.Outcome != designer::Startup_Outcome::Run || platform::qt::termination_requested()) return 0;
    schedule_screenshot(windows);
    // Logging off closes the designer without its question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&run](QSessionManager&) {
        if (run.Main && !run.Main->unloaded()) run.Main->close(designer::Unload_Session_End);
    });
    const int code = app.exec();
    // A termination signal ends the loop: the window closes without its question.
    if (run.Main && !run.Main->unloaded()) run.Main->close(designer::Unload_Terminated);
    return code;
}
