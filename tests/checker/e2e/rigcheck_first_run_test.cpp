// The suite's first run without a display: strovan runs rigcheck, which checks
// the shipped component list and records the check, waits for it and then serves
// its device menu over telnet itself. Rigcheck started by hand and unattended
// goes on by itself and starts the simulator.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/window_presence.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;
namespace presence = platform::window_presence;

constexpr char rigcheck_title[] = "Tesselt Rigcheck";

bool rigcheck_announced() {
    const std::vector<std::string> titles = presence::list_titles();
    return std::find(titles.begin(), titles.end(), rigcheck_title) != titles.end();
}

std::string today() { return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toStdString(); }

class RigcheckFirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        e2e::make_program_folder(program);
        e2e::copy_sample_topology(program);
        const fs::path built = TESSELT_PROGRAM_DIR;
        fs::copy_file(built / "rigcheck", program / "rigcheck");
        fs::copy_file(built / "filespecs.xml", program / "filespecs.xml");
        port = e2e::free_port();
        ASSERT_NE(port, 0);
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
    }

    void TearDown() override {
        if (rigcheck_announced()) presence::post(rigcheck_title, "quit");
        e2e::end_if_running(strovan);
        e2e::remove_instance_socket();
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    QProcess strovan;
    int port = 0;
};

TEST_F(RigcheckFirstRun, AHeadlessFirstRunChecksRecordsAndServesItself) {
    ASSERT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    const std::string day_before = today();

    ASSERT_TRUE(e2e::start_headless(strovan, program, folders.home()));
    ASSERT_TRUE(e2e::Wait_For_Telnet_Port(strovan, port)) << strovan.readAllStandardError().toStdString();
    const auto client = e2e::Wait_For_Device_Menu(port, e2e::start_timeout_ms);
    ASSERT_NE(client, nullptr);
    EXPECT_NE(client->screen().find("Tesselt Strovan Device Menu"), std::string::npos) << client->screen();
    // The program started is the one serving; Rigcheck checked, recorded the day and ended unseen.
    EXPECT_EQ(strovan.state(), QProcess::Running);
    EXPECT_EQ(e2e::processes_from(program), std::vector<pid_t>{static_cast<pid_t>(strovan.processId())});
    const std::string recorded = platform::GetSetting("tesselt", "Settings", "syscheck");
    EXPECT_TRUE(recorded == day_before || recorded == today()) << recorded;
    EXPECT_FALSE(rigcheck_announced());

    // Ctrl-C stops it, and nothing of the suite is left.
    ::kill(static_cast<pid_t>(strovan.processId()), SIGINT);
    ASSERT_TRUE(strovan.waitForFinished(e2e::end_timeout_ms));
    EXPECT_EQ(strovan.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(strovan.exitCode(), 0);
    EXPECT_TRUE(strovan.readAllStandardError().contains("Welcome to the Tesselt Strovan."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return e2e::processes_from(program).empty(); }, e2e::end_timeout_ms));

    // The next start checks nothing.
    ASSERT_TRUE(e2e::start_headless(strovan, program, folders.home()));
    ASSERT_TRUE(e2e::Wait_For_Telnet_Port(strovan, port)) << strovan.readAllStandardError().toStdString();
    EXPECT_FALSE(strovan.readAllStandardError().contains("Welcome to the Tesselt Strovan."));
}

// Rigcheck started by hand where nobody can press Continue: with everything
// found it goes on by itself, and the simulator it starts serves the device menu.
TEST_F(RigcheckFirstRun, AnUnattendedRigcheckStartsTheSimulator) {
    e2e::hand_in_sample_topology(program, folders.home());
    QProcess rigcheck;
    QProcessEnvironment env = e2e::headless_environment();
    env.insert("TESSELT_UNATTENDED", "1");
    rigcheck.setProcessEnvironment(env);
    rigcheck.setProcessChannelMode(QProcess::ForwardedChannels);
    rigcheck.setWorkingDirectory(QString::fromStdString(folders.home().string()));
    rigcheck.start(QString::fromStdString((program / "rigcheck").string()));
    ASSERT_TRUE(rigcheck.waitForStarted(e2e::start_timeout_ms));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rigcheck.state() == QProcess::NotRunning; }, e2e::start_timeout_ms));

    const auto client = e2e::Wait_For_Device_Menu(port, 3 * e2e::start_timeout_ms);
    const bool served = client != nullptr;
    const std::string menu = served ? client->screen() : std::string();
    // The simulator Rigcheck started is no child of ours.
    for (const pid_t left : e2e::processes_from(program)) ::kill(left, SIGKILL);
    ASSERT_TRUE(served);
    EXPECT_NE(menu.find("Tesselt Strovan Device Menu"), std::string::npos) << menu;
    EXPECT_NE(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    EXPECT_FALSE(rigcheck_announced());
}

}  // namespace
