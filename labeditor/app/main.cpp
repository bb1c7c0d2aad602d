// Kitwright, the lab package editor.

#include <QApplication>
#include <csignal>
#include <optional>

#include "labeditor/startup.h"
#include "labeditor/ui/kitwright_windows.h"
#include "platform/message_box.h"
#include "platform/program_arguments.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt_message_boxes.h"

int main(int argc, char* argv[]) {
    // A write to a closed pipe now returns an error; by default the signal would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    // A returned status means the arguments already settled the run, so the program ends before a
    // window is made.
    if (const std::optional<int> status = platform::settle_no_arguments(
            {argv + 1, argv + argc}, "kitwright",
            "the lab package editor (packages are opened from its File menu)"))
        return *status;
    platform::qt::install_font_substitutions();

    // Lives in main's frame, so the registered pointer stays valid until exec() has returned.
    platform::qt::Qt_Message_Boxes qt_boxes;
    // Nobody can answer a dialog in an offscreen run: boxes go to stderr and take their first button.
    if (!platform::qt::runs_without_user()) platform::set_message_boxes(&qt_boxes);
    kitwright_ui::Qt_File_Dialogs dialogs;

    kitwright_ui::Kitwright_Start start(dialogs);
    kitwright::Start_Kitwright(start);
    if (!start.editor()) return 1;
    start.editor()->setAttribute(Qt::WA_QuitOnClose, true);
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    return app.exec();
}
