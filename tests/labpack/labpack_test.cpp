/*
 * Runs the labpack command line tool inside the test process, with string streams in place of its
 * output and error streams. Exit code 0 means success, 1 a failed command and 2 wrong usage. Input
 * files are written to a temporary home folder first.
 */
#include "tools/labpack/labpack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/test_support.h"

namespace {

struct Tool_Run {
    int code;
    std::string out, err;
};

class Labpack : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    std::string path(const std::string& name) { return (folders.home() / name).string(); }
    Tool_Run run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int code = labpack::run(args, out, err);
        return {code, out.str(), err.str()};
    }
};

TEST_F(Labpack, FailuresPrintOneErrorLine) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(path("plain.txt")) << "plain text";
    std::ofstream(path("a.txt")) << "a";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"encode", path("missing"), path("out")},
         "error -2147221504: Source file does not exist (clsHuffman.EncodeFile())\n"},
        {{"decode", "--progress", path("plain.txt"), path("out")},
         "error -2147221504: The data either was not compressed with HE3 or is corrupt (identification string "
         "not found) (HuffmanDecode())\n"},
        {{"pack", path("out.lab"), path("a.txt"), path("gone.txt")},
         "error 53: File not found: " + path("gone.txt") + " (labpack pack)\n"},
        {{"list", path("plain.txt")},
         "error -2147221504: The data either was not compressed with HE3 or is corrupt (identification string "
         "not found) (HuffmanDecode())\n"},
    };
    for (const auto& [args, message] : cases) {
        const Tool_Run result = run(args);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.err, message);
    }
    // A failed command leaves no output behind, not even pack, whose first input did exist.
    EXPECT_FALSE(std::filesystem::exists(path("out")));
    EXPECT_FALSE(std::filesystem::exists(path("out.lab")));
    EXPECT_EQ(run({}).code, 2);
    EXPECT_EQ(run({"encode", path("a.txt")}).code, 2);
    EXPECT_EQ(run({"bogus"}).err.rfind("usage: labpack", 0), 0u);
}

TEST_F(Labpack, PacksListsAndUnpacks) {
    std::ofstream(path("Kitwright.ini")) << "[General]\r\n";
    std::ofstream(path("guide.pdf")) << "%PDF";
    // A plain path is stored under its file name; "name=path" sets the stored name, whose
    // backslash becomes a folder when unpacked.
    EXPECT_EQ(run({"pack", path("tab.lab"), path("Kitwright.ini"), "docs\\guide.pdf=" + path("guide.pdf")}).code, 0);
    const Tool_Run listed = run({"list", path("tab.lab")});
    // The sizes are in bytes: "[General]" is 9 and the line end 2, which makes 11.
    EXPECT_EQ(listed.out, "Kitwright.ini\t11\ndocs\\guide.pdf\t4\n");
    EXPECT_EQ(run({"unpack", path("tab.lab"), path("product")}).code, 0);
    std::ifstream in(folders.home() / "product" / "docs" / "guide.pdf");
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "%PDF");
    const Tool_Run progress = run({"encode", "--progress", path("tab.lab"), path("twice.he3")});
    EXPECT_EQ(progress.code, 0);
    // Progress must end on 100, whatever steps came before.
    EXPECT_EQ(progress.out.substr(progress.out.size() - 4), "100\n");
}

}  // namespace
