// updates: the suite's updater, started by "Check For Updates".
#include <QApplication>
#include <optional>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/program_arguments.h"
#include "platform/timer_service.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/qt_desktop_opener.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/window_presence.h"
#include "updater/ui/updater_windows.h"

int main(int argc, char* argv[]) {
    // Must come before QApplication is constructed, since Qt chooses its platform plugin there.
    platform::qt::use_offscreen_platform_without_display();
    QApplication app(argc, argv);
    if (const std::optional<int> status = platform::settle_no_arguments(
            {argv + 1, argv + argc}, "updates",
            "looks for updates of the suite and installs them"))
        return *status;
    platform::qt::install_font_substitutions();
    platform::qt::Qt_Message_Boxes boxes;
    // Without a user nobody could close a Qt box, so the Qt boxes are installed only when somebody
    // can answer them.
    if (!platform::qt::runs_without_user()) platform::set_message_boxes(&boxes);
    platform::qt::Qt_Desktop_Opener opener;
    platform::set_desktop_opener(&opener);

    std::string folder = platform::program_folder();
    if (folder.empty() || folder.back() != '/') folder += '/';
    // The order of these three matters: client is given timers, and window is given both. Locals
    // are destroyed in reverse, so window goes first and timers last.
    platform::QtTimerService timers;
    updater::Qt_Http_Client client(&timers);
    updater_ui::frm_available window(folder, client, timers);

    // swapin finds us by this title and asks us to quit before it replaces us.
    platform::window_presence::Announcement presence;
    // Both handlers are set before announce makes the title known, so a request cannot arrive
    // while there is nothing to answer it.
    presence.on_show([&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    presence.on_quit([] { QCoreApplication::quit(); });
    presence.announce(updater::kTitle);
    window.show();
    return app.exec();
}
