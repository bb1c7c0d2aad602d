/*
 * Starts other programs in two ways: detached, through the starter that process_starter() hands
 * out, or as a child that run_to_end waits for inside an event loop. The installed starter is one
 * pointer shared by the whole process, with the detached starter standing in while it is null.
 * Separately, an environment variable carries this process's id to what it starts, so
 * announce_unseen_companions has to run before a start for the new program to inherit the mark.
 */
#include "platform/process.h"

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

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
    // The whole text must be a number: "4711x" leaves end at the x and is refused. kill() reads 0
    // and negative ids as process groups, and our own id means that we set the mark ourselves.
    if (*end != '\0' || pid <= 1 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests for the process. A failure with EPERM means that it
    // exists under another user, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::optional<int> run_to_end(const std::string& program, const std::vector<std::string>& arguments,
                              const std::vector<std::pair<std::string, std::string>>& environment,
                              const std::function<bool()>& stop) {
    QStringList args;
    for (const std::string& argument : arguments) args << QString::fromStdString(argument);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Calling an empty std::function throws, so a caller without a stop condition is handled here.
    auto stopped = [&stop] { return stop && stop(); };

    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&child, &loop](QProcess::ProcessError error) {
        // errorOccurred also reports trouble such as a failed read or write while the child runs
        // on; that must not end the wait.
        if (error == QProcess::FailedToStart || child.state() == QProcess::NotRunning) loop.quit();
    });
    // A stop order may come as a flag only (a signal handler cannot reach this
    // loop): look now and then.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &stopped] {
        if (stopped()) loop.quit();
    });
    look.start(100);
    child.start(QString::fromStdString(program), args);
    if (!child.waitForStarted(-1)) return std::nullopt;
    // The loop also ends when the whole program is told to end (every running loop is).
    while (child.state() != QProcess::NotRunning && !stopped()) loop.exec();
    // Still running here means that stop() came true. The child gets two seconds to end when
    // asked, then is killed, and the last wait collects it before its QProcess goes out of scope.
    if (child.state() != QProcess::NotRunning) {
        child.terminate();
        if (!child.waitForFinished(2000)) {
            child.kill();
            child.waitForFinished(-1);
        }
        return std::nullopt;
    }
    // After a crash exitCode() has no meaning, so it is read for a normal exit only.
    if (child.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return child.exitCode();
}

ProcessStarter& process_starter() {
    static DetachedProcessStarter detached;
    return installed() ? *installed() : detached;
}

void set_process_starter(ProcessStarter* starter) { installed() = starter; }

}  // namespace platform
