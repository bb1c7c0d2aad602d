// Strovan's start-up as a user meets it: the real program, copied into a
// temporary program folder with stand-in companion programs, started headless
// with its own suite data and settings folders.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
