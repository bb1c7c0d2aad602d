/*
 * Checks the path helpers against a folder, base, that holds a subfolder and two links leading out
 * to a sibling folder, outside. Names are cleaned into or tested as one component, or joined under
 * base; the removing, writing and flushing calls work on the tree itself. SetUp builds the same
 * tree afresh for each test, and some tests prove their point by looking at outside or by counting
 * base's entries afterwards.
 */
#include "platform/safe_path.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/test_support.h"

namespace {

namespace fs = std::filesystem;

class SafePath : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    fs::path base() const { return folders.home() / "target"; }
    fs::path outside() const { return folders.home() / "outside"; }
    void SetUp() override {
        fs::create_directories(base() / "sub");
        fs::create_directories(outside());
        fs::create_directory_symlink(outside(), base() / "link");
        // SetUp does not make the target file, so this link dangles: a write that followed it
        // would create outside/file.
        fs::create_symlink(outside() / "file", base() / "filelink");
    }
};

TEST_F(SafePath, SafeComponentMakesOneName) {
    // A slash is dropped, a backslash, colon or control character becomes an underscore, and outer
    // dots and spaces go; a name with nothing left, such as "..", turns into one underscore. The
    // length 6 keeps the bytes after the embedded zero.
    const std::pair<std::string, std::string> cases[] = {
        {"CCNA Labs", "CCNA Labs"},    {"a/b", "ab"},        {"a\\b:c", "a_b_c"},
        {std::string("a\0b\tc\x7f", 6), "a_b_c_"},           {" .lab. ", "lab"},
        {"", "_"},                      {".", "_"},           {"..", "_"},
        {"/", "_"},                     {" ../.. ", "_"},     {"Übung 1", "Übung 1"},
    };
    for (const auto& [title, expected] : cases) EXPECT_EQ(platform::safe_component(title), expected) << title;
}

TEST_F(SafePath, BareNames) {
    for (std::string name : {"guide.pdf", "lab 1.top", "..x", "x.."}) EXPECT_TRUE(platform::is_bare_name(name)) << name;
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", "C:x", std::string("a\0b", 3), "a\nb"}) {
        EXPECT_FALSE(platform::is_bare_name(name)) << name;
    }
}

TEST_F(SafePath, JoinUnderAcceptsRelativeNames) {
    // Both kinds of slash part a name, and empty or "." parts fall away, so the fourth name gives
    // sub/x. The folders need not exist yet, as with new/deeper.
    const std::pair<std::string, fs::path> cases[] = {
        {"ok.txt", base() / "ok.txt"},
        {"sub\\ok.txt", base() / "sub" / "ok.txt"},
        {"new/deeper\\x.htm", base() / "new" / "deeper" / "x.htm"},
        {"sub\\\\.\\x", base() / "sub" / "x"},
        {"..x", base() / "..x"},
    };
    for (const auto& [name, expected] : cases) {
        const auto joined = platform::join_under(base(), name);
        ASSERT_TRUE(joined) << name;
        EXPECT_EQ(*joined, expected);
    }
}

TEST_F(SafePath, JoinUnderRefusesWhatLeavesTheFolder) {
    // sub/../x would end inside base and is refused all the same: a ".." part is not resolved. A
    // link is refused both as the last part and on the way.
    for (const std::string& name : std::vector<std::string>{"", "..\\x", "/etc/x", "\\x", "a\\..\\..\\x", "sub/../x", "C:x", "a:b",
                             std::string("a\0b", 3), "a\tb", "link\\x", "link/deeper/x", "filelink", "\\", "./."}) {
        EXPECT_FALSE(platform::join_under(base(), name)) << name;
    }
}

TEST_F(SafePath, RemoveTreeInsideNeverLeavesTheFolder) {
    std::ofstream(outside() / "keep") << "x";
    fs::create_directories(base() / "tab" / "deep");
    fs::create_directory_symlink(outside(), base() / "tab" / "deep" / "out");
    EXPECT_FALSE(platform::remove_tree_inside(base(), base()));
    EXPECT_FALSE(platform::remove_tree_inside(base(), base() / ".."));
    EXPECT_FALSE(platform::remove_tree_inside(base(), outside()));
    // Begins with base's own path but resolves to outside, so comparing the start of the text
    // would not do.
    EXPECT_FALSE(platform::remove_tree_inside(base(), base() / "sub" / ".." / ".." / "outside"));
    EXPECT_TRUE(platform::remove_tree_inside(base(), base() / "link"));  // the link only
    EXPECT_TRUE(platform::remove_tree_inside(base(), base() / "tab"));
    EXPECT_FALSE(fs::exists(base() / "tab"));
    // The link out lay deep in the removed tree and pointed here; the kept file shows that it was
    // not followed.
    EXPECT_TRUE(fs::exists(outside() / "keep"));
    EXPECT_TRUE(fs::exists(base() / "sub"));
}

TEST_F(SafePath, WriteFileReplacingReplacesLinksAndKeepsOnFailure) {
    EXPECT_TRUE(platform::write_file_replacing(base() / "filelink", "new"));
    EXPECT_FALSE(fs::is_symlink(base() / "filelink"));
    EXPECT_FALSE(fs::exists(outside() / "file"));
    EXPECT_EQ(platform::read_whole_file(base() / "filelink"), "new");
    EXPECT_FALSE(platform::write_file_replacing(base() / "sub", "x"));  // a folder stays
    EXPECT_TRUE(fs::is_directory(base() / "sub"));
    EXPECT_FALSE(platform::write_file_replacing(base() / "none" / "x", "x"));
    EXPECT_FALSE(platform::read_whole_file(base() / "sub"));
    EXPECT_FALSE(platform::read_whole_file(base() / "missing"));
    // sub, link and filelink make 3: the failed writes left no draft behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(base()), fs::directory_iterator()), 3);
}

// The durable write keeps the same promises, and the flushes of a folder
// tree pass over links and fail only where nothing can be opened.
TEST_F(SafePath, DurableWritesAndFlushedTrees) {
    EXPECT_TRUE(platform::write_file_durably(base() / "note", "first"));
    EXPECT_TRUE(platform::write_file_durably(base() / "note", "second"));
    EXPECT_EQ(platform::read_whole_file(base() / "note"), "second");
    EXPECT_FALSE(platform::write_file_durably(base() / "sub", "x"));
    EXPECT_FALSE(platform::write_file_durably(base() / "none" / "x", "x"));
    // No draft is left beside the note.
    EXPECT_EQ(std::distance(fs::directory_iterator(base()), fs::directory_iterator()), 4);
    std::ofstream(base() / "sub" / "file") << "bytes";
    // The tree holds a link to outside and a dangling one; neither may make the flush fail.
    EXPECT_TRUE(platform::sync_tree(base()));
    EXPECT_TRUE(platform::sync_folder(base()));
    EXPECT_FALSE(platform::sync_tree(base() / "none"));
    EXPECT_FALSE(platform::sync_folder(base() / "none"));
}

}  // namespace
