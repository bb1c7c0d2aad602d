#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <signal.h>
#include <unistd.h>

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

namespace {
constexpr char kUnseenOwner[] = "TESSELT_UNSEEN_OWNER";
}  // namespace

void announce_unseen_companions() { ::setenv(kUnseenOwner, std::to_string(::getpid()).c_str(), 1); }

bool unseen_owner_gone() {
    const char* owner = std::getenv(kUnseenOwner);
    if (!owner || !*owner) return false;
    char* end = nullptr;
    const long pid = std::strtol(owner, &end, 10);
    if (*end != '\0' || pid <= 1 || pid == ::getpid()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

ProcessStarter& process_starter() {
    static DetachedProcessStarter detached;
    return installed() ? *installed() : detached;
}

void set_process_starter(ProcessStarter* starter) { installed() = starter; }

}  // namespace platform
