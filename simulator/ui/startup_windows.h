#pragma once
// The windows of Strovan's start-up: the splash, the main window it hands over
// to, bringing them forward when the program is started again, and the choice
// of Qt platform when there is no display.

#include <QMainWindow>
#include <memory>

#include "simulator/shell/startup.h"

namespace ui {

class Qt_Message_Boxes;

// Before the QApplication exists: with no display to talk to (and no platform
// asked for), run on Qt's offscreen platform.
void use_offscreen_platform_without_display();
// After it exists: true when no user can answer a dialog (offscreen runs).
bool runs_without_user();

// Raises the program's visible windows; run when another start asks for it.
void bring_windows_forward();

// Stands in for frmMain until the main window exists: the captioned frame.
class Placeholder_Main_Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Placeholder_Main_Window(const shell::Startup_Result& startup);
};

class Startup_Windows : public shell::Startup_Views {
public:
    // boxes, when given, learn the run's code page once the language is settled.
    explicit Startup_Windows(Qt_Message_Boxes* boxes = nullptr);
    ~Startup_Windows() override;

    std::unique_ptr<shell::Splash_View> make_splash(const shell::Startup_Result& startup) override;
    void show_main_window(const shell::Startup_Result& startup) override;

private:
    Qt_Message_Boxes* boxes_;
    std::unique_ptr<Placeholder_Main_Window> main_window_;
};

}  // namespace ui
