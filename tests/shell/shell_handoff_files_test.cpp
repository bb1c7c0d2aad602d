#include "simulator/shell/handoff_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/test_support.h"

namespace {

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

    write_file(shell::load_file_path(), "[general]\r\ntop=/labs/lab2.top\r\n");
    request = shell::read_load_file(shell::load_file_path());
    EXPECT_EQ(request.Top, "/labs/lab2.top");
    EXPECT_EQ(request.LoadNWC, "");
    EXPECT_EQ(request.Startup, "");
}

}  // namespace
