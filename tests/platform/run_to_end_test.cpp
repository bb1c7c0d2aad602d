// A program run as a child and waited for: its exit code, the variables it is
// given, and a stop order that leaves nothing running.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/types.h>

#include "platform/process.h"
#include "platform/test_support.h"
#include "tests/platform/qt_app.h"

namespace {

namespace fs = std::filesystem;

void write_script(const fs::path& path, const std::string& body) {
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before it is run.
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
}

TEST(RunToEnd, GivesTheExitCodeOfAProgramThatEndsByItself) {
    ensure_qt_app();
    platform::testing::ScopedSuiteFolders folders;
    const fs::path script = folders.root() / "child";
    struct Row {
        const char* name;
        const char* body;  // empty: no program there
        std::optional<int> ended;
    };
    // In the variables row either failed test leads to exit 7; otherwise the status 0 of the tests
    // is the script's own. A child killed by a signal has no exit code, hence nullopt.
    const Row rows[] = {
        {"complete", "exit 0", 0},
        {"found something missing", "exit 1", 1},
        {"given the variables", "[ \"$TESSELT_CHECK_ONLY\" = 1 ] && [ \"$SECOND\" = 'two words' ] || exit 7", 0},
        {"no arguments", "[ $# -eq 0 ] || exit 7", 0},
        {"killed", "kill -9 $$", std::nullopt},
        {"missing", "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(script);
        if (*row.body) write_script(script, row.body);
        EXPECT_EQ(platform::run_to_end(script.string(), {}, {{"TESSELT_CHECK_ONLY", "1"}, {"SECOND", "two words"}},
                                       [] { return false; }),
                  row.ended);
    }
}

TEST(RunToEnd, AStopOrderEndsTheChildAndLeavesNothingRunning) {
    ensure_qt_app();
    platform::testing::ScopedSuiteFolders folders;
    const fs::path script = folders.root() / "child";
    const fs::path pid_file = folders.root() / "child.pid";
    // The pid is written to a .part file and renamed, so the stop condition never sees a
    // half-written one. exec keeps the pid, so the recorded number is that of sleep itself.
    write_script(script, "echo $$ > '" + pid_file.string() + ".part' && mv '" + pid_file.string() + ".part' '" +
                             pid_file.string() + "'\nexec sleep 60");

    // Told to stop once the child runs.
    EXPECT_EQ(platform::run_to_end(script.string(), {}, {}, [&] { return fs::exists(pid_file); }), std::nullopt);
    pid_t child = 0;
    std::ifstream(pid_file) >> child;
    // kill on pid 0 would address the test's own process group and succeed, so an unread pid must
    // stop here.
    ASSERT_GT(child, 0);
    // Signal 0 just asks whether the pid exists; a child ended but not waited for would still be
    // found.
    EXPECT_NE(::kill(child, 0), 0);  // ended and reaped
}

}  // namespace
