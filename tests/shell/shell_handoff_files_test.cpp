/*
 * Writes the two small files by which other programs reach the shell, reads them back and checks
 * what they are taken to mean. A connect file goes through two steps, reading the request and then
 * turning it into a device number with the counts of routers and switches. A load file is read in
 * one step into a request whose fields stay empty for keys that are absent.
 */
#include "simulator/shell/handoff_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/test_support.h"

namespace {

// Binary mode keeps the written CR LF pairs as they are on every platform, and the old content is
// dropped.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(ShellHandoffFiles, ConnectLineNamesADeviceNumber) {
    platform::testing::ScopedSuiteFolders folders;
    struct Case {
        std::string bytes;
        int routers, switches;
        std::optional<int> device;
    };
    // Switch 2 after three routers is 3 + 2 = 5, and PC 1 after three routers and two switches is
    // 3 + 2 + 1 = 6. The lower-case "switch 2" is not taken as a switch and gives the bare number
    // 2. Extra blanks do no harm and a second line is ignored. A kind without a usable number, or
    // 40000, gives no device.
    const std::vector<Case> cases = {
        {"Switch 2\r\n", 3, 0, 5},  {"PC 1\r\n", 3, 2, 6},      {"switch 2\r\n", 3, 0, 2},
        {"Router 3\r\n", 3, 2, 3},  {"Router  4 \r\nPC 1", 5, 0, 4}, {"5", 3, 2, 5},
        {"", 3, 0, std::nullopt},   {"Switch\r\n", 3, 0, std::nullopt}, {"PC x\r\n", 3, 0, std::nullopt},
        {"Switch 40000\r\n", 3, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        write_file(shell::connect_file_path(), c.bytes);
        std::optional<shell::Connect_Request> request = shell::read_connect_file(shell::connect_file_path());
        // An existing file gives a request even when it is empty; only the number is then absent.
        // No request at all means that there is no file.
        ASSERT_TRUE(request);
        EXPECT_EQ(shell::connect_device_number(*request, c.routers, c.switches), c.device);
    }
    EXPECT_TRUE(shell::delete_handoff_file(shell::connect_file_path()));
    EXPECT_FALSE(shell::read_connect_file(shell::connect_file_path()));
    EXPECT_TRUE(shell::delete_handoff_file(shell::connect_file_path()));  // nothing there is fine
}

TEST(ShellHandoffFiles, LoadFileGivesTopologyAndSet) {
    platform::testing::ScopedSuiteFolders folders;
    EXPECT_EQ(shell::load_file_path(), folders.home() / "load.ini");
    write_file(shell::load_file_path(),
               "[General]\r\nTop=/labs/lab 1/lab1.top\r\nLoadNWC=/labs/lab 1/lab1.nwc\r\n"
               "Startup=/labs/lab 1/startup\r\n");
    shell::Load_Request request = shell::read_load_file(shell::load_file_path());
    EXPECT_EQ(request.Top, "/labs/lab 1/lab1.top");
    EXPECT_EQ(request.LoadNWC, "/labs/lab 1/lab1.nwc");
    EXPECT_EQ(request.Startup, "/labs/lab 1/startup");

    // Section and key are in lower case here, and the keys left out must come back empty, not with
    // the values of the file read before.
    write_file(shell::load_file_path(), "[general]\r\ntop=/labs/lab2.top\r\n");
    request = shell::read_load_file(shell::load_file_path());
    EXPECT_EQ(request.Top, "/labs/lab2.top");
    EXPECT_EQ(request.LoadNWC, "");
    EXPECT_EQ(request.Startup, "");
    // A note without a Saved line is not a damaged one: no list, and no mark that it was
    // unreadable.
    EXPECT_FALSE(request.Saved);
    EXPECT_FALSE(request.Saved_Unreadable);
}

// A kept lab's note lists the devices whose saved configurations it holds,
// read whole however long the list; a list that names no devices is damaged.
TEST(ShellHandoffFiles, TheSavedListNamesDevicesByNumber) {
    platform::testing::ScopedSuiteFolders folders;
    // The full range of device numbers, 1 to 200, to show that a long list is not cut short.
    std::vector<int> every;
    for (int n = 1; n <= 200; ++n) every.push_back(n);
    struct Row {
        std::string line;  // the Saved line, or nothing
        std::optional<std::vector<int>> saved;
    };
    // An empty list is valid and means no devices. One bad entry spoils the whole list: "1,,2"
    // gives nothing, not 1 and 2, and 0, 201 and -1 lie outside the range.
    const Row rows[] = {
        {"Saved=1,3", std::vector<int>{1, 3}},
        {"Saved= 2 , 7 ", std::vector<int>{2, 7}},
        {"Saved=", std::vector<int>{}},
        {"Saved=" + shell::saved_list_text(every), every},
        {"Saved=1,x", std::nullopt},
        {"Saved=1,,2", std::nullopt},
        {"Saved=0", std::nullopt},
        {"Saved=201", std::nullopt},
        {"Saved=-1", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line.substr(0, 40));
        write_file(shell::load_file_path(), "[General]\r\nTop=/labs/lab.top\r\n" + row.line + "\r\n");
        const shell::Load_Request request = shell::read_load_file(shell::load_file_path());
        EXPECT_EQ(request.Saved, row.saved);
        // Each row has a Saved line, so having no list here must go together with the unreadable
        // mark.
        EXPECT_EQ(request.Saved_Unreadable, !row.saved);
    }
    EXPECT_EQ(shell::saved_list_text({1, 3, 12}), "1,3,12");
}

}  // namespace
