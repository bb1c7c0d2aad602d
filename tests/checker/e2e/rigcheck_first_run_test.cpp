// The suite's first run: strovan hands over to rigcheck, which checks the
// shipped component list, records the check and announces its window; the next
// strovan start then runs and serves its device menu over telnet.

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

TEST_F(RigcheckFirstRun, HandsOverRecordsTheCheckAndTheNextStartRuns) {
    ASSERT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    const std::string day_before = today();

    ASSERT_TRUE(e2e::start_headless(strovan, program, folders.home()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strovan.state() == QProcess::NotRunning; }, e2e::start_timeout_ms));
    EXPECT_TRUE(strovan.readAllStandardError().contains("Welcome to the Tesselt Strovan."));

    // Rigcheck finds every component on a machine that built the suite, records
    // the day and announces its window.
    ASSERT_TRUE(QTest::qWaitFor(rigcheck_announced, e2e::start_timeout_ms));
    const std::string recorded = platform::GetSetting("tesselt", "Settings", "syscheck");
    EXPECT_TRUE(recorded == day_before || recorded == today()) << recorded;
    EXPECT_TRUE(presence::post(rigcheck_title, "show"));
    EXPECT_TRUE(presence::post(rigcheck_title, "quit"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !rigcheck_announced(); }, e2e::end_timeout_ms));

    ASSERT_TRUE(e2e::start_headless(strovan, program, folders.home()));
    ASSERT_TRUE(e2e::Wait_For_Telnet_Port(strovan, port)) << strovan.readAllStandardError().toStdString();
    const auto client = e2e::Wait_For_Device_Menu(port, e2e::start_timeout_ms);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(strovan.state(), QProcess::Running) << strovan.readAllStandardError().toStdString();
    EXPECT_NE(client->screen().find("Tesselt Strovan Device Menu"), std::string::npos) << client->screen();
    EXPECT_FALSE(strovan.readAllStandardError().contains("Welcome to the Tesselt Strovan."));
}

// ./run.sh on a machine without a display: nobody presses Continue, so Rigcheck
// goes on by itself and the simulator it starts serves the device menu.
TEST_F(RigcheckFirstRun, AnUnattendedFirstRunEndsAtTheDeviceMenu) {
    e2e::hand_in_sample_topology(program, folders.home());
    QProcessEnvironment env = e2e::headless_environment();
    env.insert("TESSELT_UNATTENDED", "1");
    strovan.setProcessEnvironment(env);
    strovan.setProcessChannelMode(QProcess::ForwardedChannels);
    strovan.setWorkingDirectory(QString::fromStdString(folders.home().string()));
    strovan.start(QString::fromStdString((program / "strovan").string()));
    ASSERT_TRUE(strovan.waitForStarted(e2e::start_timeout_ms));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strovan.state() == QProcess::NotRunning; }, e2e::start_timeout_ms));

    const auto client = e2e::Wait_For_Device_Menu(port, 3 * e2e::start_timeout_ms);
    const bool served = client != nullptr;
    const std::string menu = served ? client->screen() : std::string();
    // The simulator Rigcheck started is no child of ours.
    QProcess::execute("pkill", {"-f", QString::fromStdString((program / "strovan").string())});
    ASSERT_TRUE(served);
    EXPECT_NE(menu.find("Tesselt Strovan Device Menu"), std::string::npos) << menu;
    EXPECT_NE(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    EXPECT_FALSE(rigcheck_announced());
}

}  // namespace
