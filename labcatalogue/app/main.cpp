// Drillbook, the lab catalogue.

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

#include "labcatalogue/form1.h"
#include "labcatalogue/startup.h"
#include "labcatalogue/ui/drillbook_windows.h"
#include "platform/desktop_opener.h"
#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/instance_lock.h"
#include "platform/local_channel.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/program_arguments.h"
#include "platform/timer_service.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt_desktop_opener.h"
#include "platform/ui/qt_file_dialogs.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/window_presence.h"

namespace {

// Tries until it works or five seconds pass.
bool retry_for_five_seconds(const std::function<bool()>& attempt) {
    for (int waited = 0; waited < 5000; waited += 100) {
        if (attempt()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGPIPE, SIG_IGN);
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    if (const std::optional<int> status = platform::settle_no_arguments(
            {argv + 1, argv + argc}, "drillbook",
            "the lab catalogue: it hands labs to Strovan, grades them and installs lab packages"))
        return *status;
    platform::qt::install_font_substitutions();
    app.setQuitOnLastWindowClosed(false);

    platform::qt::Qt_Message_Boxes qt_boxes;
    qt_boxes.set_program_title(drillbook::program_title(drillbook::read_branding(platform::program_folder().string())));
    // Nobody can answer a dialog in an offscreen run: boxes go to stderr and take their first button.
    if (!platform::qt::runs_without_user()) platform::set_message_boxes(&qt_boxes);
    // Without a user every file dialog is cancelled.
    platform::qt::Qt_File_Dialogs qt_dialogs;
    if (!platform::qt::runs_without_user()) platform::set_file_dialogs(&qt_dialogs);
    platform::qt::Qt_Desktop_Opener opener;
    platform::set_desktop_opener(&opener);
    platform::QtTimerService timers;

    // One Drillbook per suite data folder: a later start (the user's, or the
    // simulator's when it opens with no lab) brings the first forward and ends.
    platform::Instance_Lock instance;
    if (instance.try_lock(platform::instance_lock_path(drillbook::Dde_Application)) ==
        platform::Instance_Lock::Result::Taken_By_Another) {
        // The first may have started a moment ago and not serve its channel yet.
        const bool answered = retry_for_five_seconds([] {
            return platform::local_channel::execute(drillbook::Dde_Application, drillbook::Dde_Topic,
                                                    drillbook::Activate_Command, 1000);
        });
        std::fprintf(stderr, "Drillbook is already running for this data folder%s.\n",
                     answered ? "; it was brought forward" : "");
        return 0;
    }

    // The simulator closes Drillbook with "qexit" when it quits. A second Drillbook
    // finds the channel taken and serves nothing.
    platform::local_channel::Server channel(drillbook::Dde_Application, drillbook::Dde_Topic);
    platform::window_presence::Announcement presence;

    drillbook_ui::Drillbook_Start start(platform::program_folder().string());
    drillbook::Start_Drillbook(start, timers, platform::program_folder().string());
    drillbook_ui::Form1* form = start.main_window();
    if (!form) return 1;

    // Every word is accepted; only "qexit" does anything, and "activate" from a later start.
    channel.on_other([form](const std::string& word) { form->logic().Form_LinkExecute(word); });
    channel.on(drillbook::Activate_Command, [form] {
        form->showNormal();
        form->raise();
        form->activateWindow();
    });
    channel.listen();
    presence.on_show([form] {
        form->show();
        form->raise();
        form->activateWindow();
    });
    presence.on_close([form] { form->close(); });
    presence.on_quit([] { QCoreApplication::quit(); });
    presence.announce(form->logic().caption());

    // Started unseen by a headless simulator: nobody could see or stop this
    // Drillbook once the simulator has gone, so it goes too.
    QTimer owner_watch;
    if (platform::qt::runs_without_user()) {
        QObject::connect(&owner_watch, &QTimer::timeout, &app, [] {
            if (platform::unseen_owner_gone()) QCoreApplication::quit();
        });
        owner_watch.start(500);
    }

    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QCoreApplication::quit);
    form->setAttribute(Qt::WA_QuitOnClose, true);
    app.setQuitOnLastWindowClosed(true);
    return app.exec();
}
