// Rigcheck, the runtime component checker.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <optional>

#include "checker/system_check.h"
#include "checker/ui/rigcheck_windows.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_arguments.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt_desktop_opener.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/window_presence.h"

int main(int argc, char* argv[]) {
    // Started by another program, we may outlive the pipe it gave us for stderr:
    // a message written there then must not end the check.
    std::signal(SIGPIPE, SIG_IGN);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    if (const std::optional<int> status = platform::settle_no_arguments(
            {argv + 1, argv + argc}, "rigcheck",
            "checks the runtime components the suite needs (with TESSELT_CHECK_ONLY=1 in the environment it only checks, says what it found and ends: status 0 when nothing is missing)"))
        return *status;
    platform::qt::install_font_substitutions();

    platform::qt::Qt_Message_Boxes qt_boxes;
    // Nobody can answer a dialog in an offscreen run: boxes go to stderr and take their first button.
    if (!platform::qt::runs_without_user()) platform::set_message_boxes(&qt_boxes);
    platform::qt::Qt_Desktop_Opener opener;
    platform::set_desktop_opener(&opener);

    const auto program_folder = platform::program_folder();
    checker_ui::Rigcheck_Windows windows({.message_boxes = platform::message_boxes(),
                                          .processes = platform::process_starter(),
                                          .opener = platform::desktop_opener(),
                                          .clock = platform::wall_clock(),
                                          .program_folder = program_folder,
                                          .folders = checker::placeholder_folders(program_folder)});
    QObject::connect(&windows, &checker_ui::Rigcheck_Windows::all_unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    // Others find the main window by its title once the first check has ended.
    platform::window_presence::Announcement presence;
    presence.on_show([&windows] {
        windows.main_window().show();
        windows.main_window().raise();
        windows.main_window().activateWindow();
    });
    presence.on_close([&windows] { windows.main_window().close(); });
    presence.on_quit([] { QCoreApplication::quit(); });
    const bool check_only = !qEnvironmentVariableIsEmpty(checker::Check_Only_Variable);
    windows.check().on_first_check_ended([&presence, &windows, check_only] {
        if (check_only) {
            // The simulator waiting for us reads the result; nobody is to see a window.
            QTimer::singleShot(0, &windows, [&windows] {
                const checker::Main_Layout& layout = windows.check().layout();
                for (const checker::Row_Layout& row : layout.Rows) {
                    if (row.Visible && !row.Found)
                        std::fprintf(stderr, "Rigcheck: missing %s\n", row.Display_Name.c_str());
                }
                std::fprintf(stderr, "Rigcheck: %s\n", layout.Note.c_str());
                QCoreApplication::exit(layout.Perform_Caption == checker::Continue_Caption ? 0 : 1);
            });
            return;
        }
        presence.announce(checker::Window_Title);
        // An unattended run (./run.sh on a machine without a display) has nobody to press a
        // button: with everything found the check goes on as Continue would (its question
        // takes its first button, so the simulator is started); with something missing the
        // results stay on stderr and Rigcheck ends.
        if (!platform::qt::runs_without_user() || qEnvironmentVariableIsEmpty("TESSELT_UNATTENDED")) return;
        QTimer::singleShot(0, &windows, [&windows] {
            std::fprintf(stderr, "Rigcheck: %s\n", windows.check().layout().Note.c_str());
            if (windows.check().layout().Perform_Caption == checker::Continue_Caption) {
                windows.check().cmdPerform_Click();
            } else {
                QCoreApplication::quit();
            }
        });
    });

    windows.Start_Rigcheck();
    if (windows.unloaded()) return 0;
    return app.exec();
}
