// Topocraft as the simulator and a user meet it: the real program, copied into
// a temporary program folder, started headless with its own suite data and
// settings folders.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <filesystem>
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

constexpr char app[] = "Tesselt Topocraft";
constexpr char viewer_topic[] = "tesstopocraft";
// A normal designer's topic carries its window caption.
constexpr char editor_topic[] = "tesstopocraft-editor Tesselt Topocraft";

class TopocraftProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        fs::create_directories(program);
        const fs::path built = TESSELT_PROGRAM_DIR;
        for (const char* file : {"topocraft", "topocraftlang.bdb", "sample.top"})
            if (fs::exists(built / file)) fs::copy_file(built / file, program / file);
        if (!fs::exists(program / "sample.top"))
            fs::copy_file(fs::path(TESSELT_SOURCE_DIR) / "data/topologies/sample.top", program / "sample.top");
        fs::copy_file(program / "sample.top", folders.home() / "copy.top");
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    }

    void TearDown() override {
        for (auto& process : processes) e2e::end_if_running(*process);
        for (const char* topic : {viewer_topic, editor_topic})
            QLocalServer::removeServer(QString::fromStdString(platform::local_channel::server_name(app, topic)));
    }

    QProcess& start(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        EXPECT_TRUE(e2e::start_program(process, program / "topocraft", folders.home(), arguments, extra));
        return process;
    }

    static bool serving(const char* topic) {
        return QTest::qWaitFor([&] { return platform::local_channel::is_running(app, topic); }, start_timeout_ms);
    }

    QString viewer_file() const { return QString::fromStdString((folders.home() / "copy.top").string()); }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program = folders.root() / "program";
    std::vector<std::unique_ptr<QProcess>> processes;
};

}  // namespace

TEST_F(TopocraftProgram, AViewerEndsOnQexitWithoutAQuestion) {
    QProcess& viewer = start({viewer_file()});
    ASSERT_TRUE(serving(viewer_topic));
    EXPECT_FALSE(platform::local_channel::execute(app, viewer_topic, "status"));  // answered and ignored
    EXPECT_EQ(viewer.state(), QProcess::Running);
    EXPECT_TRUE(platform::local_channel::execute(app, viewer_topic, "QEXIT"));
    ASSERT_TRUE(viewer.waitForFinished(end_timeout_ms));
    EXPECT_EQ(viewer.exitCode(), 0);
    EXPECT_FALSE(viewer.readAllStandardError().contains("Are you sure"));
}

TEST_F(TopocraftProgram, ASecondViewerEndsTheFirstAndStays) {
    QProcess& first = start({viewer_file()});
    ASSERT_TRUE(serving(viewer_topic));
    QProcess& second = start({viewer_file()});
    ASSERT_TRUE(first.waitForFinished(start_timeout_ms));
    ASSERT_TRUE(serving(viewer_topic));
    QTest::qWait(500);
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_TRUE(platform::local_channel::execute(app, viewer_topic, "qexit"));
    EXPECT_TRUE(second.waitForFinished(end_timeout_ms));
}

TEST_F(TopocraftProgram, ASecondNormalDesignerEndsAtOnceAndTheViewerIsNotDisturbed) {
    QProcess& first = start({});
    ASSERT_TRUE(serving(editor_topic));
    QProcess& viewer = start({viewer_file()});
    ASSERT_TRUE(serving(viewer_topic));
    QProcess& second = start({});
    ASSERT_TRUE(second.waitForFinished(start_timeout_ms));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(viewer.state(), QProcess::Running);
}

TEST_F(TopocraftProgram, NormalDesignersOfDifferentCaptionsRunSideBySide) {
    QProcess& first = start({});
    ASSERT_TRUE(serving(editor_topic));
    // The neutral edition has a caption of its own: it finds no designer of that caption.
    const fs::path picture = folders.home() / "neutral.png";
    QProcessEnvironment extra;
    extra.insert("TESSELT_SCREENSHOT", QString::fromStdString(picture.string()));
    QProcess& neutral = start({"default"}, extra);
    // The picture is taken once the start-up has run past the single-instance rule.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(picture) && fs::file_size(picture) > 0; }, start_timeout_ms));
    EXPECT_EQ(neutral.state(), QProcess::Running);
    EXPECT_EQ(first.state(), QProcess::Running);
    // A second one of the neutral edition meets the first and ends.
    QProcess& second = start({"default"});
    ASSERT_TRUE(second.waitForFinished(start_timeout_ms));
    EXPECT_EQ(neutral.state(), QProcess::Running);
}

TEST_F(TopocraftProgram, ALanguageSwitchIsStoredTheLogIsSetUpAndAScreenshotWritten) {
    const fs::path picture = folders.home() / "shot.png";
    QProcessEnvironment extra;
    extra.insert("TESSELT_SCREENSHOT", QString::fromStdString(picture.string()));
    QProcess& designer = start({"/j"}, extra);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(picture) && fs::file_size(picture) > 0; }, start_timeout_ms));
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "Japanese");
    EXPECT_EQ(platform::GetSetting("tesselt", "settings", "topocraftefs"), "524288");
    EXPECT_TRUE(fs::exists(folders.home() / "log" / "topocraft_error.log"));
    designer.terminate();  // a termination signal closes without the question
    EXPECT_TRUE(designer.waitForFinished(end_timeout_ms));
}

// The first start without a display: nobody could press Rigcheck's Continue,
// so the designer runs it as a check-only child and waits for it; with every
// component found it comes up itself and the check is recorded, with one
// missing it says so and ends with an error. No Rigcheck is left running.
TEST_F(TopocraftProgram, AFirstStartWithoutADisplayChecksAndLeavesNothingWaiting) {
    const fs::path built = TESSELT_PROGRAM_DIR;
    // The command and language tables are among the components Rigcheck looks for.
    for (const char* file : {"rigcheck", "filespecs.xml", "mscon43.dll"}) fs::copy_file(built / file, program / file);
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "a component missing");
        platform::DeleteSetting("tesselt", "Settings", "syscheck");
        if (complete) fs::copy_file(built / "strovanlang.bdb", program / "strovanlang.bdb");
        QProcess& designer = start({});
        QByteArray said;
        if (complete) {
            ASSERT_TRUE(serving(editor_topic)) << designer.readAllStandardError().toStdString();
            EXPECT_EQ(e2e::processes_from(program), std::vector<pid_t>{static_cast<pid_t>(designer.processId())});
            designer.terminate();
            EXPECT_TRUE(designer.waitForFinished(end_timeout_ms));
        } else {
            ASSERT_TRUE(designer.waitForFinished(start_timeout_ms));
            EXPECT_EQ(designer.exitCode(), 1);
            EXPECT_TRUE(e2e::processes_from(program).empty());
        }
        said = designer.readAllStandardError();
        EXPECT_TRUE(said.contains("Rigcheck now verifies")) << said.toStdString();
        EXPECT_EQ(said.contains("You have everything we need."), complete) << said.toStdString();
        EXPECT_EQ(said.contains("Rigcheck found runtime components missing"), !complete) << said.toStdString();
        EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck").empty(), !complete);
    }
}
