// swapin: started by the updater after it unpacked a new copy of itself.
#include <QCoreApplication>
#include <QThread>

#include "updater/swap.h"
#include "updater/update_run.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string folder = QCoreApplication::applicationDirPath().toStdString();
    updater::swap_updater(folder, updater::default_presence(), [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    });
    return 0;
}
