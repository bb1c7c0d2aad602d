#include "simulator/ui/startup_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>
#include <QtGlobal>

#include "simulator/shell/language_table.h"
#include "simulator/ui/qt_message_boxes.h"
#include "simulator/ui/splash_window.h"

namespace ui {

void use_offscreen_platform_without_display() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool runs_without_user() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void bring_windows_forward() {
    qInfo("%s: brought forward by another start", shell::Program_Title);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

Placeholder_Main_Window::Placeholder_Main_Window(const shell::Startup_Result& startup) {
    const auto codepage = shell::language_codepage(startup.Current_Language);
    setWindowTitle(window_text(shell::frmMain_Caption(startup), codepage));
    auto* centre = new QLabel(this);
    centre->setAlignment(Qt::AlignCenter);
    if (!startup.Topology_File.empty()) centre->setText(QString::fromStdString(startup.Topology_File));
    setCentralWidget(centre);
    resize(800, 600);
}

Startup_Windows::Startup_Windows(Qt_Message_Boxes* boxes) : boxes_(boxes) {
    // The splash closes before the main window opens; that is no reason to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

Startup_Windows::~Startup_Windows() = default;

std::unique_ptr<shell::Splash_View> Startup_Windows::make_splash(const shell::Startup_Result& startup) {
    const auto codepage = shell::language_codepage(startup.Current_Language);
    if (boxes_) boxes_->set_codepage(codepage);
    return std::make_unique<Splash_Window>(startup.Version_Text, codepage);
}

void Startup_Windows::show_main_window(const shell::Startup_Result& startup) {
    main_window_ = std::make_unique<Placeholder_Main_Window>(startup);
    main_window_->show();
    QApplication::setQuitOnLastWindowClosed(true);
}

}  // namespace ui
