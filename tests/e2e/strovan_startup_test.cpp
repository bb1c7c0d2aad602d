// Strovan's start-up as a user meets it: the real program, copied into a
// temporary program folder with stand-in companion programs, started headless
// with its own suite data and settings folders.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>

#include "platform/instance_lock.h"
#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::end_timeout_ms;
using e2e::start_timeout_ms;
using e2e::write_program;

bool channel_running() { return platform::local_channel::is_running("Tesselt Strovan", "instance"); }

class StrovanStartup : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        e2e::make_program_folder(program);
        // Headless runs serve telnet; a port of their own keeps parallel tests apart.
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(e2e::free_port()));
    }

    void TearDown() override {
        for (auto& process : processes) e2e::end_if_running(*process);
        e2e::remove_instance_socket();
    }

    QProcess& start(const QStringList& arguments = {}, bool ask_offscreen = true) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        EXPECT_TRUE(e2e::start_headless(process, program, folders.home(), arguments, ask_offscreen));
        return process;
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::vector<std::unique_ptr<QProcess>> processes;
};

// Without a display the first run's check is no hand-over: Strovan runs
// Rigcheck, told to check only, waits for it and then serves itself.
TEST_F(StrovanStartup, FirstRunWaitsForRigcheckToCheckOnlyAndServesItself) {
    const fs::path marker = folders.home() / "rigcheck-ran";
    write_program(program / "rigcheck", "#!/bin/sh\nsleep 1\necho \"$# $TESSELT_CHECK_ONLY\" > '" + marker.string() +
                                             ".part' && mv '" + marker.string() + ".part' '" + marker.string() +
                                             "'\n");

    QProcess& strovan = start();
    QByteArray said;
    ASSERT_TRUE(e2e::wait_for_stderr(strovan, said, "serving on port", start_timeout_ms)) << said.toStdString();
    // Headless, the welcome goes to stderr and asks for no click.
    EXPECT_TRUE(said.contains("Welcome to the Tesselt Strovan.")) << said.toStdString();
    EXPECT_FALSE(said.contains("Click OK to continue.")) << said.toStdString();
    EXPECT_EQ(strovan.state(), QProcess::Running);
    EXPECT_TRUE(channel_running());

    // The check had ended before Strovan went on.
    ASSERT_TRUE(fs::exists(marker));
    std::ifstream ran(marker);
    std::string argument_count, check_only;
    ran >> argument_count >> check_only;
    EXPECT_EQ(argument_count, "0");
    EXPECT_EQ(check_only, "1");
}

TEST_F(StrovanStartup, SecondStartBringsTheFirstForwardAndEnds) {
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    write_program(program / "rigcheck", "#!/bin/sh\nexit 0\n");
    std::ofstream(folders.home() / "lab.top") << "[Routers]\n";
    std::ofstream(folders.home() / "load.txt") << "lab.top\r\n";

    QProcess& first = start();
    ASSERT_TRUE(QTest::qWaitFor(channel_running, start_timeout_ms));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folders.home() / "load.txt"); }, end_timeout_ms));

    QProcess& second = start({"/J"});
    ASSERT_TRUE(second.waitForFinished(end_timeout_ms));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    QByteArray seen;
    EXPECT_TRUE(e2e::wait_for_stderr(first, seen, "brought forward by another start", end_timeout_ms))
        << seen.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    // The second start ended before it settled a language.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "");
}

// Started together, exactly one runs: the others find the lock taken and end.
TEST_F(StrovanStartup, SeveralStartsAtOnceLeaveOneRunning) {
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    constexpr int starts = 3;
    for (int k = 0; k < starts; ++k) start();
    auto running = [&] {
        int n = 0;
        for (auto& process : processes) n += process->state() != QProcess::NotRunning;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return running() == 1; }, start_timeout_ms)) << running();
    for (auto& process : processes) {
        if (process->state() != QProcess::NotRunning) continue;
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor(channel_running, start_timeout_ms));
    EXPECT_EQ(running(), 1);
}

TEST_F(StrovanStartup, WithoutADisplayItRunsOffscreen) {
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    QProcess& strovan = start({}, /*ask_offscreen=*/false);
    ASSERT_TRUE(QTest::qWaitFor(channel_running, start_timeout_ms)) << strovan.readAllStandardError().toStdString();
    EXPECT_EQ(strovan.state(), QProcess::Running);
}

}  // namespace

namespace {

bool port_serves(int port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(2000);
}

// Headless, every start says what a person can do, and a run nobody can reach
// does not go on. On the first run too, the started process is the one that
// serves, and stopping it leaves nothing of the suite running.
TEST_F(StrovanStartup, HeadlessStartsSayWhereToTelnetAndEndWhenNobodyCouldReachThem) {
    struct Row {
        const char* name;
        bool first_run;        // syscheck empty, Rigcheck present
        bool port_taken;       // another program listens on the port
        bool another_serving;  // a Strovan already serves this data folder
        bool ends;             // ends by itself (else runs until stopped)
        int exit_code;
        bool drillbook_started;  // handed over to (nothing was handed in)
        std::vector<std::string> said;  // "<port>" stands for the port
        std::vector<std::string> not_said;
        int stop_signal = SIGTERM;  // for a run that goes on until stopped
        bool components_missing = false;  // on a first run: the command table is not there
    };
    const Row rows[] = {
        // The real Rigcheck checks and records; the run serves until Ctrl-C.
        {"first run", true, false, false, false, 0, true,
         {"serving on port <port>. Reach the device consoles with 'telnet 127.0.0.1 <port>'",
          "Welcome to the Tesselt Strovan.", "Rigcheck now verifies", "You have everything we need."},
         {"Click OK to continue."},
         SIGINT},
        // The check lists what it misses; Strovan ends with an error and records nothing.
        {"first run, a component missing", true, false, false, true, 1, false,
         {"Rigcheck: missing Command table", "Rigcheck found runtime components missing"},
         {"serving on port"},
         SIGTERM,
         true},
        {"port taken", false, true, false, true, 1, true,
         {"could not listen on port <port>: another program is using that port.",
          "Strovan ends: without a display its consoles are reached only by telnet"},
         {"serving on port"}},
        {"second start", false, false, true, true, 0, false,
         {"Another Strovan is already running for the data folder", "serving on port <port>",
          "'telnet 127.0.0.1 <port>'"},
         {}},
        {"nothing handed in", false, false, false, false, 0, true,
         {"serving on port <port>. Reach the device consoles with 'telnet 127.0.0.1 <port>'"},
         {}},
    };
    const fs::path drillbook_ran = folders.home() / "drillbook-ran";
    auto drillbook_serving = [] { return platform::local_channel::is_running("Tesselt Drillbook", "tessdrillbook"); };
    // Every Drillbook holds its data folder's lock for as long as it runs.
    auto drillbook_gone = [] {
        platform::Instance_Lock lock;
        return lock.try_lock(platform::instance_lock_path("Tesselt Drillbook")) == platform::Instance_Lock::Result::Held;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (auto& process : processes) e2e::end_if_running(*process);
        processes.clear();
        e2e::remove_instance_socket();
        fs::remove(drillbook_ran);
        fs::remove(program / "rigcheck");
        for (const char* file : {"filespecs.xml", "mscon43.dll", "sample.top"}) fs::remove(program / file);
        const int port = e2e::free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
        if (row.first_run) {
            platform::DeleteSetting("tesselt", "Settings", "syscheck");
            const fs::path built = TESSELT_PROGRAM_DIR;
            fs::copy_file(built / "rigcheck", program / "rigcheck");
            fs::copy_file(built / "filespecs.xml", program / "filespecs.xml");
            // The command table is one of the components Rigcheck looks for.
            e2e::copy_sample_topology(program);
            if (row.components_missing) fs::remove(program / "mscon43.dll");
        } else {
            platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
        }
        // The real Drillbook, run unseen as the run hands over to it; the marker holds its process id.
        write_program(program / "drillbook", "#!/bin/sh\necho $$ > '" + drillbook_ran.string() + ".part' && mv '" +
                                                 drillbook_ran.string() + ".part' '" + drillbook_ran.string() +
                                                 "'\nexec '" + (fs::path(TESSELT_PROGRAM_DIR) / "drillbook").string() +
                                                 "' \"$@\"\n");
        QTcpServer squatter;
        if (row.port_taken) {
            ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
        }
        auto with_port = [port](std::string text) {
            for (size_t at; (at = text.find("<port>")) != std::string::npos;) text.replace(at, 6, std::to_string(port));
            return text;
        };
        std::vector<pid_t> serving_before;  // the run already serving, which goes on
        if (row.another_serving) {
            // The first runs a lab, so it hands over to no Drillbook.
            e2e::copy_sample_topology(program);
            e2e::hand_in_sample_topology(program, folders.home());
            QProcess& first = start();
            QByteArray seen;
            ASSERT_TRUE(e2e::wait_for_stderr(first, seen, "serving on port", start_timeout_ms)) << seen.toStdString();
            serving_before.push_back(static_cast<pid_t>(first.processId()));
        }

        QProcess& strovan = start();
        QByteArray said;
        if (row.ends) {
            ASSERT_TRUE(strovan.waitForFinished(start_timeout_ms));
            said = strovan.readAllStandardError();
            EXPECT_EQ(strovan.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(strovan.exitCode(), row.exit_code) << said.toStdString();
        } else {
            ASSERT_TRUE(e2e::wait_for_stderr(strovan, said, with_port(row.said[0]), start_timeout_ms))
                << said.toStdString();
            ASSERT_TRUE(QTest::qWaitFor(drillbook_serving, start_timeout_ms));
            // The started process itself serves: no other program of the suite runs.
            EXPECT_EQ(e2e::processes_from(program), std::vector<pid_t>{static_cast<pid_t>(strovan.processId())});
            EXPECT_TRUE(port_serves(port));
            ::kill(static_cast<pid_t>(strovan.processId()), row.stop_signal);
            ASSERT_TRUE(strovan.waitForFinished(end_timeout_ms));
            said += strovan.readAllStandardError();
            EXPECT_EQ(strovan.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(strovan.exitCode(), 0);
            EXPECT_FALSE(port_serves(port));
        }
        for (const std::string& text : row.said) EXPECT_TRUE(said.contains(with_port(text))) << said.toStdString();
        for (const std::string& text : row.not_said) EXPECT_FALSE(said.contains(with_port(text))) << said.toStdString();
        if (row.drillbook_started) {
            // Started as the run began; it may come up after a run that ended at once.
            ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(drillbook_ran); }, start_timeout_ms));
            pid_t drillbook = 0;
            std::ifstream(drillbook_ran) >> drillbook;
            ASSERT_GT(drillbook, 0);
            // No Drillbook is left running unseen after the run.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(drillbook, 0) != 0; }, end_timeout_ms)) << drillbook;
            if (::kill(drillbook, 0) == 0) ::kill(drillbook, SIGKILL);
        } else {
            EXPECT_FALSE(fs::exists(drillbook_ran));
        }
        EXPECT_TRUE(QTest::qWaitFor(drillbook_gone, end_timeout_ms));
        // Nothing of the suite is left running: no Strovan, no Rigcheck.
        EXPECT_TRUE(QTest::qWaitFor([&] { return e2e::processes_from(program) == serving_before; }, end_timeout_ms))
            << e2e::processes_from(program).size();
        if (row.first_run)
            EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck").empty(), row.components_missing);
    }
}

}  // namespace
