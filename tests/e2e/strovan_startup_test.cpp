// Strovan's start-up as a user meets it: the real program, copied into a
// temporary program folder with stand-in companion programs, started headless
// with its own suite data and settings folders.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/platform/qt_app.h"

namespace {

namespace fs = std::filesystem;

constexpr int start_timeout_ms = 20000;
constexpr int end_timeout_ms = 10000;

void write_program(const fs::path& path, const std::string& script) {
    std::ofstream(path, std::ios::binary) << script;
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

bool channel_running() { return platform::local_channel::is_running("Tesselt Strovan", "instance"); }

class StrovanStartup : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        fs::create_directories(program);
        const fs::path built = TESSELT_PROGRAM_DIR;
        fs::copy_file(built / "strovan", program / "strovan");
        fs::permissions(program / "strovan", fs::perms::owner_all);
        if (fs::exists(built / "strovanlang.bdb")) fs::copy_file(built / "strovanlang.bdb", program / "strovanlang.bdb");
        write_program(program / "drillbook", "#!/bin/sh\nexit 0\n");
        write_program(program / "topocraft", "#!/bin/sh\nexit 0\n");
    }

    void TearDown() override {
        for (auto& process : processes) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(end_timeout_ms);
        }
        // A killed program leaves its socket file behind.
        QLocalServer::removeServer(
            QString::fromStdString(platform::local_channel::server_name("Tesselt Strovan", "instance")));
    }

    // The test's own TESSELT_HOME and TESSELT_CONFIG, no display.
    QProcessEnvironment environment(bool ask_offscreen = true) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (ask_offscreen) env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    QProcess& start(const QStringList& arguments = {}, bool ask_offscreen = true) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        process.setProcessEnvironment(environment(ask_offscreen));
        process.setWorkingDirectory(QString::fromStdString(folders.home().string()));
        process.start(QString::fromStdString((program / "strovan").string()), arguments);
        EXPECT_TRUE(process.waitForStarted(start_timeout_ms));
        return process;
    }

    // Collects what a running program writes to stderr until text shows up.
    bool wait_for_stderr(QProcess& process, QByteArray& seen, const char* text) {
        return QTest::qWaitFor(
            [&] {
                seen += process.readAllStandardError();
                return seen.contains(text);
            },
            end_timeout_ms);
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(StrovanStartup, FirstRunStartsRigcheckAndEnds) {
    const fs::path marker = folders.home() / "rigcheck-ran";
    write_program(program / "rigcheck", "#!/bin/sh\necho \"$#\" > '" + marker.string() + ".part' && mv '" +
                                             marker.string() + ".part' '" + marker.string() + "'\n");

    QProcess& strovan = start();
    ASSERT_TRUE(strovan.waitForFinished(start_timeout_ms));
    EXPECT_EQ(strovan.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(strovan.exitCode(), 0);
    // Headless, the welcome box goes to stderr and is answered with OK.
    EXPECT_TRUE(strovan.readAllStandardError().contains("Welcome to the Tesselt Strovan."));
    EXPECT_FALSE(channel_running());

    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, end_timeout_ms));
    std::ifstream ran(marker);
    std::string argument_count;
    ran >> argument_count;
    EXPECT_EQ(argument_count, "0");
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
    EXPECT_TRUE(wait_for_stderr(first, seen, "brought forward by another start")) << seen.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    // The second start ended before it settled a language.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "");
}

TEST_F(StrovanStartup, WithoutADisplayItRunsOffscreen) {
    platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    QProcess& strovan = start({}, /*ask_offscreen=*/false);
    ASSERT_TRUE(QTest::qWaitFor(channel_running, start_timeout_ms)) << strovan.readAllStandardError().toStdString();
    EXPECT_EQ(strovan.state(), QProcess::Running);
}

}  // namespace
