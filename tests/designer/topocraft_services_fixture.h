#pragma once
// Every designer services test runs with its own suite data and settings
// folders, the first-run check marked done, the wall clock at 15 Dec 2026
// 13:05:09, the designer's error log opened, a fresh design and an empty
// language table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "designer/core/design.h"
#include "designer/services/catalogue.h"
#include "designer/services/language_table.h"
#include "platform/clock.h"
#include "platform/error_maintenance.h"
#include "platform/settings.h"
#include "platform/test_support.h"

class TopocraftServices : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
        platform::set_wall_clock(&clock);
        ErrorMaintenance::Init_Error_Log(ErrorMaintenance::topocraft_names);
        ErrorMaintenance::install_table_fault_hook();
        designer::Language_Texts = designer::Language_Table();
        designer::Language_Name.clear();
        designer::set_page_service(nullptr);
    }
    void TearDown() override {
        designer::set_page_service(nullptr);
        designer::Language_Texts = designer::Language_Table();
        platform::table_fault_hook() = nullptr;
        platform::set_wall_clock(nullptr);
    }

    static std::string read_file(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write_file(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file of the suite data folder, its folders made.
    std::filesystem::path put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = folders.home() / name;
        std::filesystem::create_directories(path.parent_path());
        write_file(path, bytes);
        return path;
    }
    std::filesystem::path log_path() const { return folders.home() / "log" / "topocraft_error.log"; }
    // The lines of the error log, without their CR LF.
    std::vector<std::string> log_lines() const {
        std::vector<std::string> lines;
        const std::string bytes = read_file(log_path());
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const auto end = bytes.find("\r\n", pos);
            if (end == std::string::npos) {
                lines.push_back(bytes.substr(pos));
                break;
            }
            lines.push_back(bytes.substr(pos, end - pos));
            pos = end + 2;
        }
        return lines;
    }
    // A private program folder for files a test writes itself.
    std::filesystem::path program_folder() const {
        const auto folder = folders.root() / "program";
        std::filesystem::create_directories(folder);
        return folder;
    }

    platform::testing::ScopedSuiteFolders folders;
    platform::FixedWallClock clock{platform::DateTime{2026, 12, 15, 13, 5, 9}};
    std::unique_ptr<designer::Design> design = designer::make_design();
};
