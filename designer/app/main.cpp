// Topocraft, the topology designer.

#include <QApplication>
#include <QDate>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QSessionManager>
#include <QTimer>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "designer/adding/adding_part.h"
#include "designer/canvas/canvas_controller.h"
#include "designer/document/topology_document.h"
#include "designer/canvas/link_commands.h"
#include "designer/links/link_dialogs.h"
#include "designer/links/links.h"
#include "designer/services/language_table.h"
#include "designer/ui/adding_views.h"
#include "designer/ui/canvas_window.h"
#include "designer/ui/dce_dialog.h"
#include "designer/ui/frame_relay_dialogs.h"
#include "designer/ui/info_windows.h"
#include "designer/ui/link_dialogs_view.h"
#include "designer/ui/main_window_view.h"
#include "designer/ui/qt_printer.h"
#include "designer/window/startup.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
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
    QApplication::setQuitOnLastWindowClosed(false);
    platform::qt::quit_on_termination_signals();
    platform::qt::install_font_substitutions();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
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
    // The parts built over the main window exist before its load, which may read a topology.
    std::unique_ptr<designer::Dce_Dialog_Chooser> dce_chooser;
    std::unique_ptr<designer::Links> links;
    std::unique_ptr<designer::Canvas_Controller> canvas;
    std::unique_ptr<designer::Qt_Canvas_Window> canvas_window;
    std::unique_ptr<designer::Qt_Printer_Service> printer;
    std::unique_ptr<designer::Topology_Document> document;
    std::unique_ptr<designer::Link_Dialogs> link_dialogs;
    std::unique_ptr<designer::Qt_Link_Dialog_Views> link_views;
    std::unique_ptr<designer::Link_Commands> link_commands;
    std::unique_ptr<designer::Qt_Frame_Relay_Routines> frame_relay;
    std::unique_ptr<designer::Device_Adding_Part> adding;
    std::unique_ptr<designer::Qt_Adding_Window> adding_window;
    std::unique_ptr<designer::Info_Windows> info_windows;
    // Each dialog part installs its own entries here (see the routine parts).
    designer::Canvas_Routine_Parts canvas_routines;
    designer::Dialog_Routine_Parts dialog_routines;
    designer::Connection_Routine_Parts connection_routines;
    platform::SystemWallClock wall_clock;
    designer::Steady_Handoff_Clock handoff_clock;
    designer::Startup_Services services{.Boxes = platform::message_boxes(),
                                        .Processes = platform::process_starter(),
                                        .Timers = timers,
                                        .Program_Folder = platform::program_folder(),
                                        .Data_Folder = platform::suite_data_folder(),
                                        .Instance = &instance,
                                        .Screen = designer::primary_screen_size()};
    services.Before_Load = [&](designer::Designer_Run& started) {
        designer::frmMain_View* main_view = windows.main_window();
        dce_chooser = std::make_unique<designer::Dce_Dialog_Chooser>(main_view);
        links = std::make_unique<designer::Links>(*started.Design_Data, platform::message_boxes(), dce_chooser.get());
        canvas = std::make_unique<designer::Canvas_Controller>(
            *started.Main, *links,
            designer::Canvas_Services{platform::message_boxes(), platform::program_folder(),
                                      platform::suite_data_folder()});
        if (main_view) {
            canvas_window = std::make_unique<designer::Qt_Canvas_Window>(*main_view);
            canvas->set_window(canvas_window.get());
            main_view->set_canvas_controller(canvas.get());
        }
        printer = std::make_unique<designer::Qt_Printer_Service>(
            main_view, QString::fromStdString((platform::suite_data_folder() / "Topology.pdf").string()));
        document = std::make_unique<designer::Topology_Document>(
            *started.Main, *canvas, *links,
            designer::Document_Services{.Boxes = platform::message_boxes(),
                                        .Dialogs = platform::file_dialogs(),
                                        .Processes = platform::process_starter(),
                                        .Clock = wall_clock,
                                        .Wait_Clock = handoff_clock,
                                        .Program_Folder = platform::program_folder(),
                                        .Data_Folder = platform::suite_data_folder(),
                                        .Printer = printer.get(),
                                        .Beep = [] { QApplication::beep(); },
                                        .Short_Date = [] {
                                            return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)
                                                .toStdString();
                                        },
                                        .Picture_Size = [](const std::string& path)
                                            -> std::optional<std::pair<float, float>> {
                                            const QSize size = QImageReader(QString::fromStdString(path)).size();
                                            if (!size.isValid()) return std::nullopt;
                                            // 15 twips a pixel at the desktop's 96 dpi.
                                            return std::pair{size.width() * 15.0f, size.height() * 15.0f};
                                        }});
        info_windows = std::make_unique<designer::Info_Windows>(
            *started.Main, *links, main_view,
            designer::Info_Window_Services{.Boxes = platform::message_boxes(),
                                           .Processes = platform::process_starter(),
                                           .Program_File = QCoreApplication::applicationFilePath().toStdString(),
                                           .Data_Home = designer::User_Data_Home(),
                                           .Link_Dialogs = &canvas_routines,
                                           .Wizard = &dialog_routines});
        canvas_routines.Device_Stats = info_windows.get();
        dialog_routines.Help = info_windows.get();
        canvas->set_routines(&canvas_routines);
        // The router dialogs and the device wizard; the wizard places by the screen's size in twips.
        adding = std::make_unique<designer::Device_Adding_Part>(
            *canvas, designer::Adding_Services{platform::program_folder(),
                                               {services.Screen.Width * 15, services.Screen.Height * 15}});
        adding_window = std::make_unique<designer::Qt_Adding_Window>(main_view);
        adding->set_window(adding_window.get());
        canvas_routines.Router_Modules = adding.get();
        dialog_routines.Wizard = adding.get();
        designer::frmMain* main_window = started.Main.get();
        link_dialogs = std::make_unique<designer::Link_Dialogs>(
            *links, designer::Link_Dialog_Services{
                        .Boxes = platform::message_boxes(),
                        .Show_Device_Wizard =
                            [main_window] {
                                if (main_window->routines().Dialogs) main_window->routines().Dialogs->Show_Device_Wizard();
                            },
                        .Show_Frame_Relay_Connect =
                            [main_window] {
                                if (main_window->routines().Connections)
                                    main_window->routines().Connections->Show_Frame_Relay_Connect();
                            }});
        link_views = std::make_unique<designer::Qt_Link_Dialog_Views>(main_view);
        link_dialogs->set_views(link_views.get());
        link_commands = std::make_unique<designer::Link_Commands>(*main_window, *link_dialogs, [main_view] {
            if (main_view) main_view->refresh();
        });
        canvas_routines.Popup_Menus = link_commands.get();
        canvas_routines.Link_Dialogs = link_commands.get();
        connection_routines.Wizard = link_commands.get();
        canvas->Popup_Commands = [commands = link_commands.get()](const std::string& name) {
            return commands->run_popup_command(name);
        };
        designer::Installed_Routines routines = started.Main->routines();
        routines.Topology = document.get();
        routines.Settings = info_windows.get();
        routines.Dialogs = &dialog_routines;
        frame_relay = std::make_unique<designer::Qt_Frame_Relay_Routines>(
            *links, platform::message_boxes(), platform::suite_data_folder(), main_view, canvas_window.get());
        connection_routines.Frame_Relay = frame_relay.get();
        routines.Connections = &connection_routines;
        started.Main->set_routines(routines);
    };
    designer::Main(command_line, services, windows, run);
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
