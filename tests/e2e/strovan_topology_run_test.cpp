// Strovan running headless on a topology: the real program, copied with its
// data into a temporary program folder, started offscreen with its own suite
// data and settings folders. It opens the bundled sample topology when nothing
// is handed in, keeps running, reloads through load.ini, and ends cleanly on
// SIGTERM or SIGINT.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/types.h>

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

class StrovanTopologyRun : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        fs::create_directories(program);
        const fs::path built = TESSELT_PROGRAM_DIR;
        fs::copy_file(built / "strovan", program / "strovan");
        fs::permissions(program / "strovan", fs::perms::owner_all);
        for (const char* data : {"strovanlang.bdb", "mscon43.dll", "sample.top"}) {
            if (fs::exists(built / data)) fs::copy_file(built / data, program / data);
        }
        // The sample topology is part of the source tree; the build copies it.
        if (!fs::exists(program / "sample.top"))
            fs::copy_file(fs::path(TESSELT_SOURCE_DIR) / "data/topologies/sample.top", program / "sample.top");
        write_program(program / "drillbook", "#!/bin/sh\nexit 0\n");
        write_program(program / "topocraft", "#!/bin/sh\nexit 0\n");
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    }

    void TearDown() override {
        if (strovan && strovan->state() != QProcess::NotRunning) {
            strovan->kill();
            strovan->waitForFinished(end_timeout_ms);
        }
        QLocalServer::removeServer(
            QString::fromStdString(platform::local_channel::server_name("Tesselt Strovan", "instance")));
    }

    QProcess& start() {
        strovan = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        strovan->setProcessEnvironment(env);
        strovan->setWorkingDirectory(QString::fromStdString(folders.home().string()));
        strovan->start(QString::fromStdString((program / "strovan").string()), {});
        EXPECT_TRUE(strovan->waitForStarted(start_timeout_ms));
        return *strovan;
    }

    // Waits until the program's stderr shows text; everything read is kept in seen.
    bool wait_for_stderr(const std::string& text, int timeout_ms = start_timeout_ms) {
        return QTest::qWaitFor(
            [&] {
                seen += strovan->readAllStandardError();
                return seen.contains(QByteArray::fromStdString(text));
            },
            timeout_ms);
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
        QProcess& process = start();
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

TEST_F(StrovanTopologyRun, AHandedInTopologyWinsOverTheSample) {
    const fs::path lab = folders.home() / "lab.top";
    std::ofstream(lab, std::ios::binary)
        << "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n";
    std::ofstream(folders.home() / "load.txt") << "lab.top\r\n";
    start();
    ASSERT_TRUE(wait_for_stderr(loaded_line(lab, 1))) << seen.toStdString();
    EXPECT_FALSE(seen.contains("sample.top"));
}

TEST_F(StrovanTopologyRun, LoadIniReloadsWithAnotherTopology) {
    start();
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
