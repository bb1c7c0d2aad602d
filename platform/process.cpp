#include "platform/process.h"

#include <QProcess>
#include <QStringList>

namespace platform {
namespace {

ProcessStarter*& installed() {
    static ProcessStarter* starter = nullptr;
    return starter;
}

}  // namespace

bool DetachedProcessStarter::start(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& working_folder) {
    QStringList args;
    for (const std::string& argument : arguments) args << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), args,
                                   QString::fromStdString(working_folder));
}

ProcessStarter& process_starter() {
    static DetachedProcessStarter detached;
    return installed() ? *installed() : detached;
}

void set_process_starter(ProcessStarter* starter) { installed() = starter; }

}  // namespace platform
