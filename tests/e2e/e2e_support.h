#pragma once
// What the end-to-end tests share: a temporary program folder holding a copy
// of the built strovan with stand-ins for its companion programs, and a
// headless start of it there.

#include <QByteArray>
#include <QHostAddress>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTcpServer>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include "platform/local_channel.h"
#include "tests/platform/qt_app.h"

namespace e2e {

namespace fs = std::filesystem;

constexpr int start_timeout_ms = 20000;
// Bounds for a program that never answers: a loaded machine (a 2-core CI runner
// building beside the tests) may take several seconds to end one that does.
constexpr int end_timeout_ms = 30000;

// A shell script the program can start as one of its companions.
// Two 2501s, Serial0 to Serial0 (router 1's end the DCE when router1_dce is "0/0"),
// each Ethernet0 cabled to a station: R1 to PC1, R2 to PC2.
inline std::string Two_2501s_Topology(const char* router1_dce) {
    return std::string(
        "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 2\r\nNumberOfConnectors= 3\r\n"
        "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
        "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=" +
        std::string(router1_dce) +
        "\r\n"
        "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
        "FastEthernet= 0\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 2\r\nBri= 0\r\nDCE=\r\n"
        "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
        "[PC2]\r\nName=PC 2\r\nDevicename=PC2\r\n"
        "[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\nconnectortype=Serial\r\n"
        "dev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n"
        "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Router 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
        "dev2interface=Ethernet 0\r\ncaption=PC1-R1E0\r\n"
        "[Connector3]\r\ndev1name=PC 2\r\ndev2name=Router 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
        "dev2interface=Ethernet 0\r\ncaption=PC2-R2E0\r\n");
}

inline void write_program(const fs::path& path, const std::string& script) {
    std::ofstream(path, std::ios::binary) << script;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// A fresh program folder: the built program, its language table, and
// companions that start and end at once, so none of the real ones runs.
inline void make_program_folder(const fs::path& program) {
    fs::create_directories(program);
    const fs::path built = TESSELT_PROGRAM_DIR;
    fs::copy_file(built / "strovan", program / "strovan");
    fs::permissions(program / "strovan", fs::perms::owner_all);
    if (fs::exists(built / "strovanlang.bdb")) fs::copy_file(built / "strovanlang.bdb", program / "strovanlang.bdb");
    write_program(program / "drillbook", "#!/bin/sh\nexit 0\n");
    write_program(program / "topocraft", "#!/bin/sh\nexit 0\n");
}

// The data the program opens a topology with, the bundled sample included.
inline void copy_sample_topology(const fs::path& program) {
    const fs::path built = TESSELT_PROGRAM_DIR;
    for (const char* data : {"mscon43.dll", "sample.top"}) {
        if (fs::exists(built / data)) fs::copy_file(built / data, program / data);
    }
    // The sample topology is part of the source tree; the build copies it.
    if (!fs::exists(program / "sample.top"))
        fs::copy_file(fs::path(TESSELT_SOURCE_DIR) / "data/topologies/sample.top", program / "sample.top");
}

// Hands the sample topology to the next start through load.txt in the suite
// data folder, as ./run.sh does: without it the program opens no topology.
inline void hand_in_sample_topology(const fs::path& program, const fs::path& suite_folder) {
    std::ofstream(suite_folder / "load.txt", std::ios::binary) << (program / "sample.top").string() << "\n";
}

// The test's own environment without a display; offscreen unless the program
// is to find that out for itself.
inline QProcessEnvironment headless_environment(bool ask_offscreen = true) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.remove("TESSELT_UNATTENDED");
    if (ask_offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Starts program/strovan headless in the working folder; true once it runs.
inline bool start_headless(QProcess& process, const fs::path& program, const fs::path& working_folder,
                           const QStringList& arguments = {}, bool ask_offscreen = true) {
    process.setProcessEnvironment(headless_environment(ask_offscreen));
    process.setWorkingDirectory(QString::fromStdString(working_folder.string()));
    process.start(QString::fromStdString((program / "strovan").string()), arguments);
    return process.waitForStarted(start_timeout_ms);
}

// Starts any program of the suite headless (offscreen) in the working folder,
// with the variables of extra added to its environment; true once it runs.
inline bool start_program(QProcess& process, const fs::path& program, const fs::path& working_folder,
                          const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    QProcessEnvironment env = headless_environment();
    for (const QString& key : extra.keys()) env.insert(key, extra.value(key));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(QString::fromStdString(working_folder.string()));
    process.start(QString::fromStdString(program.string()), arguments);
    return process.waitForStarted(start_timeout_ms);
}

inline void end_if_running(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(end_timeout_ms);
}

// A killed program leaves its instance socket file behind.
inline void remove_instance_socket() {
    QLocalServer::removeServer(
        QString::fromStdString(platform::local_channel::server_name("Tesselt Strovan", "instance")));
}

// Collects what a running program writes to stderr until text shows up.
inline bool wait_for_stderr(QProcess& process, QByteArray& seen, const std::string& text, int timeout_ms) {
    return QTest::qWaitFor(
        [&] {
            seen += process.readAllStandardError();
            return seen.contains(QByteArray::fromStdString(text));
        },
        timeout_ms);
}

// The processes whose program file lies directly in folder (a test's own
// program folder: whatever of the suite still runs from there).
inline std::vector<pid_t> processes_from(const fs::path& folder) {
    std::vector<pid_t> found;
    std::error_code error;
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code link_error;
        const fs::path exe = fs::read_symlink(it->path() / "exe", link_error);
        if (!link_error && exe.parent_path() == folder) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

// A local port nobody listens on just now, claimed for this test process: tests
// run in parallel, and a program started on a port takes seconds to bind it, so
// two tests handed the same free port would talk to each other's program. The
// claim is a file naming the claiming process; a claim whose process has gone
// is taken over.
inline int free_port() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
        const int port = probe.serverPort();
        probe.close();
        const fs::path claim = fs::temp_directory_path() / ("tesselt-test-port-" + std::to_string(port));
        int fd = ::open(claim.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (fd < 0) {
            pid_t owner = 0;
            std::ifstream(claim) >> owner;
            if (owner > 0 && (owner == ::getpid() || ::kill(owner, 0) == 0)) continue;
            fs::remove(claim);
            fd = ::open(claim.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
            if (fd < 0) continue;
        }
        const std::string pid = std::to_string(::getpid());
        const bool written = ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
        ::close(fd);
        if (written) return port;
    }
    return 0;
}

}  // namespace e2e
