/*
 * Builds the program's windows in start-up order: the splash first, then the main window with its
 * parts chained behind it. The parts hold references to the window and to each other, so creation
 * and teardown order matter. Quitting on the last closed window is off until the main window has
 * loaded.
 */
#include "simulator/ui/startup_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#include <system_error>

#include "platform/folders.h"
#include "platform/ui/headless.h"
#include "simulator/shell/language_table.h"
#include "simulator/ui/main_window.h"
#include "simulator/ui/network_window_part.h"
#include "simulator/ui/qt_message_boxes.h"
#include "simulator/ui/splash_window.h"
#include "simulator/ui/telnet_access_part.h"
#include "simulator/ui/tool_windows.h"

namespace ui {

void use_offscreen_platform_without_display() { platform::qt::use_offscreen_platform_without_display(); }

bool runs_without_user() { return platform::qt::runs_without_user(); }

void bring_windows_forward() {
    qInfo("%s: brought forward by another start", shell::Program_Title);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        // A minimized window has to be restored first, since raising it alone would leave it
        // minimized.
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

Startup_Windows::Startup_Windows(platform::TimerService& timers, Qt_Message_Boxes* boxes)
    : timers_(timers), boxes_(boxes) {
    // The splash closes before the main window opens; that is no reason to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

Startup_Windows::~Startup_Windows() = default;

// The run's language fixes the code page, which goes to the message boxes, if there are any, and
// to the splash.
std::unique_ptr<shell::Splash_View> Startup_Windows::make_splash(const shell::Startup_Result& startup) {
    const auto codepage = shell::language_codepage(startup.Current_Language);
    if (boxes_) boxes_->set_codepage(codepage);
    return std::make_unique<Splash_Window>(startup.Version_Text, codepage);
}

void Startup_Windows::show_main_window(const shell::Startup_Result& startup) {
    shell::Startup_Result run = startup;
    // With no screen the consoles are only reachable by telnet: run in telnet
    // mode for this run without storing it as the user's choice.
    if (runs_without_user()) run.Telnet_Mode = -1;
    // A repeated call takes down the old parts in reverse order of creation, and before the old
    // window, because they refer to it. On the first call these resets do nothing.
    telnet_part_.reset();
    tools_part_.reset();
    network_part_.reset();
    main_window_ = std::make_unique<frmMain>(run, Main_Window_Services{.timers = timers_, .executors = executors_, .routing = routing_, .dialogues = dialogues_, .make_configuration_sets = make_configuration_sets_});
    network_part_ = std::make_unique<Network_Window_Part>(*main_window_);
    tools_part_ = std::make_unique<Tool_Windows_Part>(*main_window_, network_part_.get());
    telnet_part_ = std::make_unique<Telnet_Access_Part>(*main_window_, tools_part_.get());
    tools_part_->set_telnet(telnet_part_.get());
    // The window talks only to the telnet part, which passes on the steps it does not handle to
    // the tools part. The chain must be in place before MDIForm_Load runs those steps.
    main_window_->set_parts(telnet_part_.get());
    // Queued, so that a signal sent during the load still ends the program: quit() called before
    // the event loop runs would have no effect.
    QObject::connect(main_window_.get(), &frmMain::all_windows_unloaded, QCoreApplication::instance(),
                     &QCoreApplication::quit, Qt::QueuedConnection);
    main_window_->MDIForm_Load();
    QApplication::setQuitOnLastWindowClosed(true);
}

int Startup_Windows::telnet_port() const { return telnet_part_ ? telnet_part_->Server().Listening_Port() : 0; }

}  // namespace ui
