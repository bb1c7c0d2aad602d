#pragma once
// The windows of Strovan's start-up: the splash, the main window it hands over
// to, bringing them forward when the program is started again, and the choice
// of Qt platform when there is no display.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/timer_service.h"
#include "simulator/console/console_hooks.h"
#include "simulator/shell/startup.h"
#include "simulator/ui/main_window.h"

namespace ui {

class Qt_Message_Boxes;
class frmMain;
class Network_Window_Part;
class Telnet_Access_Part;
class Tool_Windows_Part;

// Before the QApplication exists: with no display to talk to (and no platform
// asked for), run on Qt's offscreen platform.
void use_offscreen_platform_without_display();
// After it exists: true when no user can answer a dialog (offscreen runs).
bool runs_without_user();

// Raises the program's visible windows; run when another start asks for it.
void bring_windows_forward();

class Startup_Windows : public shell::Startup_Views {
public:
    // timers run the main window and its device consoles; boxes, when given,
    // learn the run's code page once the language is settled.
    explicit Startup_Windows(platform::TimerService& timers, Qt_Message_Boxes* boxes = nullptr);
    ~Startup_Windows() override;

    std::unique_ptr<shell::Splash_View> make_splash(const shell::Startup_Result& startup) override;
    // Makes frmMain and runs its load (which shows it). With no topology handed
    // in, the program folder's sample topology is opened. Quitting from the
    // main window ends the event loop.
    void show_main_window(const shell::Startup_Result& startup) override;

    // Executors for the main window's consoles; set before the main window is shown.
    void set_executors(Executors* executors) { executors_ = executors; }
    void set_routing(Routing_Services* routing) { routing_ = routing; }
    void set_dialogues(Console_Dialogues* dialogues) { dialogues_ = dialogues; }
    void set_configuration_sets(decltype(Main_Window_Services::make_configuration_sets) make) {
        make_configuration_sets_ = std::move(make);
    }

    // The main window once it is shown, else nullptr.
    frmMain* main_window() const { return main_window_.get(); }
    // The port the telnet access server listens on; 0 when it does not listen.
    int telnet_port() const;

private:
    platform::TimerService& timers_;
    Qt_Message_Boxes* boxes_;
    Executors* executors_ = nullptr;
    Routing_Services* routing_ = nullptr;
    Console_Dialogues* dialogues_ = nullptr;
    decltype(Main_Window_Services::make_configuration_sets) make_configuration_sets_;
    std::unique_ptr<frmMain> main_window_;
    // Goes before the window whose simulation it serves; the telnet part
    // hands it the load's network step.
    std::unique_ptr<Network_Window_Part> network_part_;
    // The tool windows; the telnet part hands them the load's telnet-program
    // and remote-toolbar steps.
    std::unique_ptr<Tool_Windows_Part> tools_part_;
    // Goes before the window whose simulation it serves.
    std::unique_ptr<Telnet_Access_Part> telnet_part_;
};

}  // namespace ui
