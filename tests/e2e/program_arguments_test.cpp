// Every program of the suite, started as a user may start it: an option it
// does not take ends it at once with a one-line usage on stderr and an error
// status, and nothing of it starts (its suite data folder stays empty); --help
// prints what it takes and ends with 0; a start as the suite makes it runs.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/local_channel.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/window_presence.h"
#include "tests/e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;
using e2e::end_timeout_ms;
using e2e::start_timeout_ms;

class Program_Arguments : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_qt_app();
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
    }
    void TearDown() override {
        for (auto& process : processes) e2e::end_if_running(*process);
        e2e::remove_instance_socket();
    }

    QProcess& start(const fs::path& program, const QStringList& arguments, const QProcessEnvironment& extra = {}) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess& process = *processes.back();
        EXPECT_TRUE(e2e::start_program(process, program, folders.home(), arguments, extra)) << program;
        return process;
    }
    // Runs the program to its end; its exit code, stdout and stderr.
    struct Ended {
        int code = -1;
        std::string out, err;
    };
    Ended run(const fs::path& program, const QStringList& arguments) {
        QProcess& process = start(program, arguments);
        Ended ended;
        if (!process.waitForFinished(start_timeout_ms)) return ended;
        ended.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        ended.out = process.readAllStandardOutput().toStdString();
        ended.err = process.readAllStandardError().toStdString();
        return ended;
    }
    void empty_home() {
        for (const fs::directory_entry& entry : fs::directory_iterator(folders.home())) fs::remove_all(entry.path());
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path program_folder = folders.root() / "program";
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(Program_Arguments, EachProgramRefusesAnOptionItDoesNotTakeSaysItsUsageAndStillStarts) {
    const fs::path built = TESSELT_PROGRAM_DIR;
    // Strovan from a program folder of its own, with companions that end at once.
    e2e::make_program_folder(program_folder);
    e2e::copy_sample_topology(program_folder);
    fs::copy_file(built / "swapin", program_folder / "swapin");
    const int port = e2e::free_port();
    ASSERT_NE(port, 0);
    platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));

    // How a normal start shows it has come up; the process may have ended by itself.
    using Started = std::function<bool(QProcess&, QByteArray& said)>;
    const auto serves = [](const char* app, const char* topic) -> Started {
        return [app, topic](QProcess&, QByteArray&) {
            return QTest::qWaitFor([&] { return platform::local_channel::is_running(app, topic); }, start_timeout_ms);
        };
    };
    struct Row {
        fs::path program;
        QStringList refused;  // an option it does not take
        QStringList normal;   // a start as the suite or a user makes it
        QProcessEnvironment extra;
        Started started;
    };
    QProcessEnvironment check_only;
    check_only.insert("TESSELT_CHECK_ONLY", "1");
    const QString sample = QString::fromStdString((program_folder / "sample.top").string());
    const std::vector<Row> rows = {
        {program_folder / "strovan", {"--version"}, {"DEFAULT"}, {},
         [](QProcess& p, QByteArray& said) {
             return e2e::wait_for_stderr(p, said, "serving on port", start_timeout_ms);
         }},
        {built / "topocraft", {"--version"}, {sample}, {}, serves("Tesselt Topocraft", "tesstopocraft")},
        {built / "drillbook", {"--help-all"}, {}, {}, serves("Tesselt Drillbook", "tessdrillbook")},
        {built / "kitwright", {"-x"}, {}, {},
         [this](QProcess&, QByteArray&) {
             return QTest::qWaitFor([&] { return fs::exists(folders.home() / "log" / "kitwright_error.log"); },
                                    start_timeout_ms);
         }},
        {built / "updates", {"--check"}, {}, {},
         [](QProcess&, QByteArray&) {
             return QTest::qWaitFor(
                 [] {
                     for (const std::string& title : platform::window_presence::list_titles())
                         if (title == "Tesselt Updates") return true;
                     return false;
                 },
                 start_timeout_ms);
         }},
        // A check-only Rigcheck, as Strovan and Topocraft run it without a display: it checks and ends.
        {built / "rigcheck", {"--version"}, {}, check_only,
         [](QProcess& p, QByteArray& said) {
             return p.waitForFinished(start_timeout_ms) && (said += p.readAllStandardError()).contains("Rigcheck: ");
         }},
        // With no new updater beside it, swapin has nothing to put in place and ends.
        {program_folder / "swapin", {"--now"}, {}, {},
         [](QProcess& p, QByteArray&) { return p.waitForFinished(start_timeout_ms) && p.exitCode() == 0; }},
    };
    for (const Row& row : rows) {
        const std::string name = row.program.filename().string();
        SCOPED_TRACE(name);
        empty_home();

        const Ended refused = run(row.program, row.refused);
        EXPECT_EQ(refused.code, 2) << refused.err;
        const std::string refusal = name + ": ";
        const std::size_t at = refused.err.find(refusal);
        ASSERT_NE(at, std::string::npos) << refused.err;
        const std::string line = refused.err.substr(at, refused.err.find('\n', at) - at);
        EXPECT_NE(line.find(row.refused.front().toStdString()), std::string::npos) << line;
        EXPECT_NE(line.find("Usage: " + name), std::string::npos) << line;
        EXPECT_TRUE(fs::is_empty(folders.home())) << "something started";

        const Ended help = run(row.program, {"--help"});
        EXPECT_EQ(help.code, 0) << help.err;
        EXPECT_EQ(help.out.rfind("Usage: " + name, 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--help"), std::string::npos) << help.out;
        EXPECT_TRUE(fs::is_empty(folders.home())) << "something started";

        QProcess& normal = start(row.program, row.normal, row.extra);
        QByteArray said;
        EXPECT_TRUE(row.started(normal, said)) << said.toStdString() << normal.readAllStandardError().toStdString();
        e2e::end_if_running(normal);
        e2e::remove_instance_socket();
    }
}

}  // namespace
