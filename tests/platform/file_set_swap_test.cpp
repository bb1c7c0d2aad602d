// A group of files replaced as a whole: stopped at every step in turn (as the
// end of the program would stop it) and then mended as the next start mends
// it, the folder holds exactly the old group or exactly the new one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file_set_swap.h"
#include "platform/safe_path.h"
#include "platform/test_support.h"
#include "tests/platform/descriptor_limit.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Every entry of a folder, hidden ones too, with its bytes ("<folder>" for a folder).
Files folder_files(const fs::path& folder) {
    Files files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        files[entry.path().filename().string()] = platform::read_whole_file(entry.path()).value_or("<folder>");
    return files;
}

std::vector<platform::Swap_File> as_swap(const Files& files, const std::string& main) {
    std::vector<platform::Swap_File> list{{main, files.at(main)}};
    for (const auto& [name, text] : files)
        if (name != main) list.push_back({name, text});
    return list;
}

class File_Set_Swap : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void put(const Files& files) {
        for (const auto& [name, text] : files) ASSERT_TRUE(platform::write_file_replacing(folder / name, text));
    }
    platform::Swap_Result swap(const Files& next, const std::vector<std::string>& retired,
                               const platform::Swap_Step_Gate& gate = {}) {
        return platform::Swap_File_Set(folder, as_swap(next, "lab.nwc"), retired, journal, gate);
    }

    platform::testing::ScopedSuiteFolders folders;
    fs::path folder = folders.home() / "sets";
    fs::path journal = folders.home() / "set-swaps";
};

TEST_F(File_Set_Swap, StoppedAtEveryStepTheNextStartLeavesTheOldOrTheNewGroup) {
    const Files other = {{"notes.txt", "not the set's"}, {"lab.top", "[General]\r\n"}};
    const Files old_set = {{"lab.nwc", "old header 5"}, {"lab1.rtr", "old 1"}, {"lab2.rtr", "old 2"},
                           {"lab3.rtr", "old 3"},       {"lab4.rtr", "old 4"}, {"lab5.rtr", "old 5"}};
    const Files new_set = {{"lab.nwc", "new header 3"}, {"lab1.rtr", "new 1"}, {"lab2.rtr", "new 2"},
                           {"lab3.rtr", "new 3"}};
    const Files bigger_set = {{"lab.nwc", "new header 6"}, {"lab1.rtr", "new 1"}, {"lab2.rtr", "new 2"},
                              {"lab3.rtr", "new 3"},       {"lab4.rtr", "new 4"}, {"lab5.rtr", "new 5"},
                              {"lab6.rtr", "new 6"}};
    struct Case {
        const char* name;
        Files before;  // the set there before the save (beside `other`)
        Files after;
        std::vector<std::string> retired;
    };
    const Case cases[] = {
        {"fewer devices than before", old_set, new_set, {"lab4.rtr", "lab5.rtr"}},
        {"more devices than before", old_set, bigger_set, {}},
        {"the first save", {}, new_set, {}},
    };
    for (const Case& c : cases) {
        Files old_folder = other, new_folder = other;
        old_folder.insert(c.before.begin(), c.before.end());
        new_folder.insert(c.after.begin(), c.after.end());

        // How many steps a whole swap takes.
        int steps = 0;
        fs::remove_all(folder);
        fs::create_directories(folder);
        put(old_folder);
        ASSERT_EQ(swap(c.after, c.retired, [&] { return ++steps, true; }), platform::Swap_Result::Done);
        ASSERT_EQ(folder_files(folder), new_folder);
        ASSERT_GT(steps, 8);

        bool saw_old = false, saw_new = false;
        for (int stop = 0; stop <= steps; ++stop) {
            SCOPED_TRACE(std::string(c.name) + ", stopped before step " + std::to_string(stop + 1));
            fs::remove_all(folder);
            fs::remove_all(journal);
            fs::create_directories(folder);
            put(old_folder);
            int step = 0;
            const platform::Swap_Result result = swap(c.after, c.retired, [&] { return step++ < stop; });
            EXPECT_EQ(result, stop < steps ? platform::Swap_Result::Stopped : platform::Swap_Result::Done);

            platform::Finish_Interrupted_Swaps(journal);  // the next start
            const Files now = folder_files(folder);
            EXPECT_TRUE(now == old_folder || now == new_folder) << ::testing::PrintToString(now);
            saw_old = saw_old || now == old_folder;
            saw_new = saw_new || now == new_folder;
            EXPECT_TRUE(folder_files(journal).empty());
        }
        EXPECT_TRUE(saw_old);
        EXPECT_TRUE(saw_new);
    }
}

// A save that fails (no descriptor left, a full disk) leaves the old set and
// nothing of itself: no hidden folder, no note.
TEST_F(File_Set_Swap, AFailedSwapLeavesTheOldGroupAndNothingElse) {
    const Files old_set = {{"lab.nwc", "old header"}, {"lab1.rtr", "old 1"}};
    const Files new_set = {{"lab.nwc", "new header"}, {"lab1.rtr", std::string(4096, 'x')}};
    put(old_set);
    {
        testing_support::Descriptor_Squeeze squeeze;
        squeeze.fill();
        EXPECT_EQ(swap(new_set, {}), platform::Swap_Result::Failed);
        EXPECT_TRUE(errno == EMFILE || errno == ENFILE) << errno;
    }
    EXPECT_EQ(folder_files(folder), old_set);
    EXPECT_TRUE(folder_files(journal).empty());
}

// A start that cannot put the new group in place keeps it and its note for
// the next start, instead of dropping both; a note whose folder is gone goes.
TEST_F(File_Set_Swap, AMendThatCannotFinishKeepsTheNewGroupForTheNextStart) {
    const Files old_set = {{"lab.nwc", "old header"}, {"lab1.rtr", "old 1"}};
    const Files new_set = {{"lab.nwc", "new header"}, {"lab1.rtr", "new 1"}};
    put(old_set);
    int steps = 0;
    // Stopped with the old files aside and nothing new placed yet.
    EXPECT_EQ(swap(new_set, {}, [&steps] { return ++steps < 9; }), platform::Swap_Result::Stopped);
    ASSERT_FALSE(fs::exists(folder / "lab1.rtr"));
    ASSERT_FALSE(fs::exists(folder / "lab.nwc"));
    // Something in the way of one new file.
    fs::create_directories(folder / "lab1.rtr");
    ASSERT_TRUE(platform::write_file_replacing(folder / "lab1.rtr" / "in the way", "x"));
    platform::Finish_Interrupted_Swaps(journal);
    EXPECT_EQ(folder_files(journal).size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "lab.nwc"));  // the main file waits for the whole group
    fs::remove_all(folder / "lab1.rtr");
    platform::Finish_Interrupted_Swaps(journal);
    EXPECT_EQ(folder_files(folder), new_set);
    EXPECT_TRUE(folder_files(journal).empty());

    // The next swap's folder is removed before the start that would mend it.
    EXPECT_EQ(swap(old_set, {}, [&steps] { return ++steps < 9 + 9; }), platform::Swap_Result::Stopped);
    fs::remove_all(folder);
    platform::Finish_Interrupted_Swaps(journal);
    EXPECT_TRUE(folder_files(journal).empty());
}

// A save whose undo cannot put an old file back says so (its new group waits
// for the next start), and what comes after decides which group stands at the
// next start: the newer one, never the stale group over a later save.
TEST_F(File_Set_Swap, AFailedUndoNeverPutsItsGroupOverALaterSave) {
    const Files old_set = {{"lab.nwc", "old header"}, {"lab1.rtr", "old 1"}};
    const Files failed_set = {{"lab.nwc", "failed header"}, {"lab1.rtr", "failed 1"}};
    const Files later_set = {{"lab.nwc", "later header"}, {"lab1.rtr", "later 1"}, {"lab2.rtr", "later 2"}};
    struct Case {
        const char* name;
        std::function<void()> after;  // between the failed save and the next start
        Files standing;               // the folder after the next start
    };
    const std::vector<Case> cases = {
        {"a good save follows", [&] { EXPECT_EQ(swap(later_set, {}), platform::Swap_Result::Done); }, later_set},
        {"a good save of fewer devices follows",
         [&] { EXPECT_EQ(swap(old_set, {}), platform::Swap_Result::Done); }, old_set},
        {"the set is written by another hand",
         [&] {
             for (const auto& [name, text] : later_set) ASSERT_TRUE(platform::write_file_replacing(folder / name, text));
         },
         later_set},
        {"nothing follows", [] {}, failed_set},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::remove_all(journal);
        fs::create_directories(folder);
        put(old_set);
        // Once the old files are aside, something takes lab1.rtr's place: the
        // new file cannot go there, and neither can the old one go back.
        bool blocked = false;
        const platform::Swap_Result result = swap(failed_set, {}, [&] {
            if (!blocked && !fs::exists(folder / "lab.nwc") && !fs::exists(folder / "lab1.rtr")) {
                fs::create_directories(folder / "lab1.rtr");
                blocked = platform::write_file_replacing(folder / "lab1.rtr" / "in the way", "x");
            }
            return true;
        });
        ASSERT_TRUE(blocked);
        EXPECT_EQ(result, platform::Swap_Result::Pending) << "the old set is not whole: no \"nothing changed\"";
        EXPECT_EQ(folder_files(journal).size(), 1u);
        fs::remove_all(folder / "lab1.rtr");  // what was in the way goes

        c.after();
        platform::Finish_Interrupted_Swaps(journal);  // the next start
        EXPECT_EQ(folder_files(folder), c.standing);
        EXPECT_TRUE(folder_files(journal).empty());
    }
}

}  // namespace
