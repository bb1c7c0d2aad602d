// swapin: started by the updater after it unpacked a new copy of itself.
#include <QCoreApplication>
#include <QThread>
#include <optional>

#include "platform/program_arguments.h"
#include "updater/swap.h"
#include "updater/update_run.h"

// Does one swap in the folder this program lies in. The application object comes first because
// applicationDirPath and processEvents need it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const std::optional<int> status = platform::settle_no_arguments(
            {argv + 1, argv + argc}, "swapin",
            "puts the updater that updates downloaded in place of the running one (updates starts it)"))
        return *status;
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    updater::swap_updater(folder, updater::default_presence(), [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents returns early when nothing is pending; the sleep keeps the wait from
        // spinning the processor.
        QThread::msleep(50);
    });
    return 0;
}
