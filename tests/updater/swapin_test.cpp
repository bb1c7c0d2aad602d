#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include "platform/safe_path.h"
#include "platform/test_support.h"
#include "platform/window_presence.h"
#include "updater/swap.h"
#include "updater/update_run.h"
#include "updater_support.h"

namespace {
namespace fs = std::filesystem;
using updater_test::write_text;

// Plays an updater window that is listed until it is told to quit. The title is listed in capitals
// while the quit has to be addressed to "Tesselt Updates", so the two spellings differ in case.
struct Closing_Presence : updater::Presence {
    bool open = true;
    int lookups = 0;
    std::vector<std::string> titles() override {
        ++lookups;
        return open ? std::vector<std::string>{"TESSELT UPDATES"} : std::vector<std::string>{};
    }
    bool post(const std::string& title, const std::string& word) override {
        if (title == "Tesselt Updates" && word == "quit") open = false;
        return true;
    }
};

class Swapin : public ::testing::Test {
protected:
    fs::path folder() const { return folders.home(); }
    platform::testing::ScopedSuiteFolders folders;
};

TEST_F(Swapin, QuitsTheUpdaterThenReplacesIt) {
    write_text(folder() / "updates", "old");
    write_text(folder() / "updates.new", "new");
    Closing_Presence presence;
    const auto result = updater::swap_updater(folder().string(), presence, {});
    EXPECT_TRUE(result.quit_posted);
    EXPECT_TRUE(result.swapped);
    EXPECT_EQ(platform::read_whole_file(folder() / "updates"), "new");
    EXPECT_FALSE(fs::exists(folder() / "updates.new"));
}

// Without updates.new the old program stays untouched; without an old program the new file is
// simply put in place, which still counts as swapped.
TEST_F(Swapin, NothingToSwapOrNoTarget) {
    Closing_Presence presence;
    write_text(folder() / "updates", "old");
    EXPECT_FALSE(updater::swap_updater(folder().string(), presence, {}).swapped);
    EXPECT_EQ(platform::read_whole_file(folder() / "updates"), "old");
    fs::remove(folder() / "updates");
    write_text(folder() / "updates.new", "new");
    EXPECT_TRUE(updater::swap_updater(folder().string(), presence, {}).swapped);
    EXPECT_EQ(platform::read_whole_file(folder() / "updates"), "new");
}

TEST_F(Swapin, FailedReplaceKeepsTheNewFile) {
    // A folder that is not empty can't be replaced by a file, which makes the replace fail without
    // relying on file permissions.
    fs::create_directories(folder() / "updates" / "busy");
    write_text(folder() / "updates.new", "new");
    Closing_Presence presence;
    EXPECT_FALSE(updater::swap_updater(folder().string(), presence, {}).swapped);
    EXPECT_EQ(platform::read_whole_file(folder() / "updates.new"), "new");
}

// The real program, copied into a folder of its own, against a window announced here.
class SwapinProgram : public Swapin {
protected:
    void SetUp() override {
        updater_test::ensure_application();
        // Run from a copy, so the files it replaces are those of the temporary folder, not of the
        // build folder.
        fs::copy_file(fs::path(TESSELT_PROGRAM_DIR) / "swapin", folder() / "swapin");
    }
    // True means that the program ended within 60 seconds, not that it succeeded: the exit code is
    // not looked at, so the tests judge by the files left.
    bool run_swapin() {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(folder().string()));
        process.start(QString::fromStdString((folder() / "swapin").string()), {});
        if (!process.waitForStarted(10000)) return false;
        // Polled, not waited for: the window announced here must answer meanwhile.
        const QDeadlineTimer deadline(60000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 25);
            process.waitForFinished(25);
        }
        // A program still running at the deadline gives false and is killed when the QProcess is
        // destroyed.
        return process.state() == QProcess::NotRunning;
    }
};

TEST_F(SwapinProgram, ReplacesWithoutAnUpdater) {
    write_text(folder() / "updates.new", "new");
    ASSERT_TRUE(run_swapin());
    EXPECT_EQ(platform::read_whole_file(folder() / "updates"), "new");
    EXPECT_FALSE(fs::exists(folder() / "updates.new"));
}

TEST_F(SwapinProgram, AsksTheUpdaterToQuitFirst) {
    write_text(folder() / "updates", "old");
    write_text(folder() / "updates.new", "new");
    platform::window_presence::Announcement window;
    bool quit = false;
    bool swapped_before_quit = false;
    window.on_quit([&] {
        quit = true;
        // Recorded at the moment the quit arrives: if updates.new were already gone, the file
        // would have been replaced under a running updater.
        swapped_before_quit = !fs::exists(folder() / "updates.new");
        // Takes the announced window away, as an updater that really quits would.
        window.withdraw();
    });
    ASSERT_TRUE(window.announce("Tesselt Updates"));
    ASSERT_TRUE(run_swapin());
    EXPECT_TRUE(quit);
    EXPECT_FALSE(swapped_before_quit);
    EXPECT_EQ(platform::read_whole_file(folder() / "updates"), "new");
}

TEST_F(SwapinProgram, KeepsTheNewFileWhenTheReplaceFails) {
    fs::create_directories(folder() / "updates" / "busy");
    write_text(folder() / "updates.new", "new");
    ASSERT_TRUE(run_swapin());
    EXPECT_EQ(platform::read_whole_file(folder() / "updates.new"), "new");
}

}  // namespace
