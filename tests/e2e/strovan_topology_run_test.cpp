// Strovan running headless on a topology: the real program, copied with its
// data into a temporary program folder, started offscreen with its own suite
// data and settings folders. It opens the topology handed in through load.txt
// (the bundled sample, as ./run.sh hands it), keeps running, reloads through
// load.ini, and ends cleanly on SIGTERM or SIGINT. With nothing handed in it
// opens an empty main window and hands over to Drillbook.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/types.h>

#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::end_timeout_ms;
using e2e::start_timeout_ms;

class StrovanTopologyRun : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        e2e::make_program_folder(program);
        e2e::copy_sample_topology(program);
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
        // Headless runs serve telnet; a port of their own keeps parallel tests apart.
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(e2e::free_port()));
    }

    void TearDown() override {
        if (strovan) e2e::end_if_running(*strovan);
        e2e::remove_instance_socket();
    }

    QProcess& start_with_sample() {
        e2e::hand_in_sample_topology(program, folders.home());
        return start();
    }

    QProcess& start() {
        strovan = std::make_unique<QProcess>();
        EXPECT_TRUE(e2e::start_headless(*strovan, program, folders.home()));
        return *strovan;
    }

    // Waits until the program's stderr shows text; everything read is kept in seen.
    bool wait_for_stderr(const std::string& text, int timeout_ms = start_timeout_ms) {
        return e2e::wait_for_stderr(*strovan, seen, text, timeout_ms);
    }

    static std::string loaded_line(const fs::path& topology, int windows) {
        return "topology \"" + topology.string() + "\" loaded, " + std::to_string(windows) + " device windows";
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::unique_ptr<QProcess> strovan;
    QByteArray seen;
};

TEST_F(StrovanTopologyRun, OpensTheSampleAndRunsUntilASignalEndsIt) {
    for (const int signal_number : {SIGTERM, SIGINT}) {
        seen.clear();
        QProcess& process = start_with_sample();
        ASSERT_TRUE(wait_for_stderr(loaded_line(program / "sample.top", 5))) << seen.toStdString();
        // The caption pass has written the language back.
        EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "English");
        EXPECT_EQ(process.state(), QProcess::Running);

        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal_number), 0);
        ASSERT_TRUE(process.waitForFinished(end_timeout_ms)) << signal_number;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signal_number;
        EXPECT_EQ(process.exitCode(), 0) << signal_number;
        // A stop order asks nobody and tells the companions nothing.
        seen += process.readAllStandardError();
        EXPECT_FALSE(seen.contains("Are you sure")) << seen.toStdString();
        EXPECT_FALSE(platform::local_channel::is_running("Tesselt Strovan", "instance"));
    }
}

TEST_F(StrovanTopologyRun, AHandedInTopologyIsOpened) {
    const fs::path lab = folders.home() / "lab.top";
    std::ofstream(lab, std::ios::binary)
        << "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n";
    std::ofstream(folders.home() / "load.txt") << "lab.top\r\n";
    start();
    ASSERT_TRUE(wait_for_stderr(loaded_line(lab, 1))) << seen.toStdString();
    EXPECT_FALSE(seen.contains("sample.top"));
}

TEST_F(StrovanTopologyRun, WithoutATopologyTheWindowIsEmptyAndDrillbookIsStarted) {
    const fs::path marker = folders.home() / "drillbook-ran";
    e2e::write_program(program / "drillbook", "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    start();
    ASSERT_TRUE(wait_for_stderr(loaded_line("", 0))) << seen.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, end_timeout_ms));
    EXPECT_EQ(strovan->state(), QProcess::Running);
}

TEST_F(StrovanTopologyRun, WithoutATopologyOrDrillbookTheMissingDrillbookIsTold) {
    fs::remove(program / "drillbook");
    start();
    ASSERT_TRUE(wait_for_stderr(loaded_line("", 0))) << seen.toStdString();
    EXPECT_TRUE(seen.contains("The Drillbook could not be found")) << seen.toStdString();
    EXPECT_EQ(strovan->state(), QProcess::Running);
}

// Every step of the load works on the sample: the log receives nothing.
TEST_F(StrovanTopologyRun, LoadingTheSampleLogsNoFailure) {
    start_with_sample();
    ASSERT_TRUE(wait_for_stderr(loaded_line(program / "sample.top", 5))) << seen.toStdString();
    std::ifstream log(folders.home() / "Strovan.log", std::ios::binary);
    const std::string logged{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_EQ(logged, "");
}

TEST_F(StrovanTopologyRun, LoadIniReloadsWithAnotherTopology) {
    start_with_sample();
    ASSERT_TRUE(wait_for_stderr(loaded_line(program / "sample.top", 5))) << seen.toStdString();

    const fs::path other = folders.home() / "other.top";
    std::ofstream(other, std::ios::binary)
        << "[General]\r\nNumberOfRouters= 1\r\nNumberOfPCs= 1\r\n"
           "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n[PC1]\r\nName=PC 1\r\n";
    {
        // Written aside and moved in, so the timer never reads half a file.
        std::ofstream(folders.home() / "load.ini.part") << "[General]\r\nTop=" << other.string() << "\r\n";
        fs::rename(folders.home() / "load.ini.part", folders.home() / "load.ini");
    }
    ASSERT_TRUE(wait_for_stderr(loaded_line(other, 2))) << seen.toStdString();
    EXPECT_FALSE(fs::exists(folders.home() / "load.ini"));
    EXPECT_EQ(strovan->state(), QProcess::Running);
    // The reload asked nothing.
    EXPECT_FALSE(seen.contains("Are you sure")) << seen.toStdString();
}

}  // namespace
