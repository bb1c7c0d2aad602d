// What a damaged or hostile installation and hand-off give at start-up: the
// program goes on every time, with a log line or a message where something was
// refused, and never aborts or stalls.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/folders.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/command_table_file.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/single_instance.h"
#include "simulator/shell/splash.h"
#include "tests/platform/qt_app.h"
#include "tests/shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using shell_test::Topology_Text;

// Gives the same bytes for the same seed, so a failure can be repeated. The unsigned sum wraps by
// definition, and the top byte is used because the low bits of such a generator repeat quickly.
std::string random_bytes(std::size_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

class ShellLoadingCases : public shell_test::Shell_Fixture {
protected:
    // The program folder and the message boxes are global settings. They point to a folder of this
    // test and to the scripted boxes, so the tables can be damaged without touching the built
    // ones.
    void SetUp() override {
        fs::create_directories(program);
        platform::set_program_folder(program);
        platform::set_message_boxes(&boxes);
    }
    // Runs before the fixture is destroyed, so the global pointer to boxes is cleared while the
    // object still exists. The parser and the language table are dropped too, as the next test
    // would otherwise go on with them.
    void TearDown() override {
        Install_Command_Parser(nullptr);
        shell::Language_Text = shell::LanguageTable();
        platform::set_message_boxes(nullptr);
        platform::set_program_folder({});
    }

    // A log that does not exist reads as an empty text, so the searches simply find nothing.
    std::string log_text() const {
        std::ifstream in(folders.home() / "Strovan.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // May use folders here, since the base class is complete before this member is built.
    fs::path program = folders.root() / "program";
};

TEST_F(ShellLoadingCases, DamagedTablesGiveEmptyTablesALogLineAndAMessage) {
    const fs::path built = TESSELT_PROGRAM_DIR;
    std::ifstream shipped_in(built / "mscon43.dll", std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(shipped_in), std::istreambuf_iterator<char>()};
    // Stops the test if the built table was not found; with an empty text the size less 7 below
    // would wrap round to a huge number.
    ASSERT_GT(shipped.size(), 1000u);

    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
        {"truncated", [&](const fs::path& f) { write(f, shipped.substr(0, shipped.size() - 7)); }},
        {"random bytes", [&](const fs::path& f) { write(f, random_bytes(100000, 99)); }},
    };
    for (const Case& c : cases) {
        for (const char* table : {"mscon43.dll", "strovanlang.bdb"}) {
            SCOPED_TRACE(std::string(table) + ": " + c.name);
            // The case before may have left a folder under either name, so remove_all is used
            // instead of remove.
            fs::remove_all(program / "mscon43.dll");
            fs::remove_all(program / "strovanlang.bdb");
            // A sound command table is put back before one of the two is damaged. Without it the
            // rounds for the language table would also get the message about the commands.
            write(program / "mscon43.dll", shipped);
            fs::remove_all(program / table);
            // The log and the recorded boxes are cleared for each round, so that the checks see
            // this damage alone.
            fs::remove(folders.home() / "Strovan.log");
            boxes.clear();
            c.make(program / table);

            // With no parser installed, Command_Parser() has to read the table file again rather
            // than answer from the round before.
            Install_Command_Parser(nullptr);
            Various_Functions::Load_Language_Table("English", program);
            const int records = Command_Parser().record_count();
            if (std::string(table) == "mscon43.dll") {
                // A damaged command table is refused as a whole, with no records kept, and is
                // reported both in the log and in one box.
                EXPECT_EQ(records, 0);
                EXPECT_NE(log_text().find("Class_Initialize() - Parser_Class - "), std::string::npos) << log_text();
                ASSERT_EQ(boxes.shown().size(), 1u);
                EXPECT_EQ(boxes.shown()[0].title, Command_Table_Problem_Title);
            } else {
                // The language table holds what it can use; a folder is no table at all.
                if (std::string(c.name) == "a folder")
                    EXPECT_NE(log_text().find("Get Lang for ID() - 53 - File not found"), std::string::npos)
                        << log_text();
                // Trouble with the language table is never worth a box, whatever the damage.
                EXPECT_TRUE(boxes.shown().empty());
            }
        }
    }
}

TEST_F(ShellLoadingCases, AHundredThousandKeysInOneSectionLoadWithoutAStall) {
    std::string keys;
    for (int k = 0; k < 100000; ++k) keys += "Key" + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
    // The keys come right after router 1, which should still load with its model and without a
    // message.
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501", {{"Ethernet", " 1"}}).raw(keys));
    EXPECT_EQ(shell.Device_Windows_Created, 1);
    EXPECT_EQ(window(1).Record.Model, "2501");
    EXPECT_TRUE(boxes.shown().empty());
}

// The claimed 32767 routers with one switch and two PCs would add up to 32770, more than a signed
// 16-bit number can hold. Limiting each count first gives 201 + 1 + 2 = 204.
TEST_F(ShellLoadingCases, HugeCountsAreBoundedAndNoSumOverflows) {
    Topology_Text t;
    t.section("General", {{"NumberOfRouters", " 32767"}, {"NumberOfSwitches", " 1"}, {"NumberOfPCs", " 2"}});
    for (int n = 1; n <= 201; ++n) t.router(n, "2500", "2501", {{"Ethernet", " 1"}});
    t.switch_(1, "2900", "2950", {{"FastEthernet", " 12"}}).pc(1).pc(2);
    load(t);
    // The counts stop at the sections any reader reads (201 of each kind).
    EXPECT_EQ(shell.Number_Of_Routers, 201);
    EXPECT_EQ(shell.Number_Of_Devices, 204);
    EXPECT_EQ(state.Total_Devices, 204);
    // Windows have their own limit of 200, so the last four of the 204 devices have none.
    EXPECT_EQ(shell.Device_Windows_Created, 200);
    EXPECT_NE(log_text().find("NumberOfRouters: a count of 32767 is above the limit of 201"), std::string::npos)
        << log_text();
    // The telnet menu lists devices 1 to Total_Devices (at most 200): every window.
    for (int n = 1; n <= 200; ++n) EXPECT_NE(shell.Device_Window(n), nullptr) << n;
    EXPECT_GE(state.Total_Devices, shell.Device_Windows_Created);

    // Values at and beyond the 16-bit limits, one below zero and one with an exponent. Whatever
    // becomes of the reload, the total must stay between 0 and 3 x 201 = 603 and equal the sum of
    // its parts.
    for (const char* count : {" 32767", " 99999", "-32768", " 1e9"}) {
        Topology_Text big;
        big.section("General", {{"NumberOfRouters", count}, {"NumberOfSwitches", count}, {"NumberOfPCs", count}});
        Various_Functions::Reload_Topology(shell, write_topology(big, "big.top"));
        EXPECT_GE(shell.Number_Of_Devices, 0) << count;
        EXPECT_LE(shell.Number_Of_Devices, 603) << count;
        EXPECT_EQ(shell.Number_Of_Devices,
                  shell.Number_Of_Routers + shell.Number_Of_Switches + shell.Number_Of_PCs) << count;
    }
}

TEST_F(ShellLoadingCases, NoLoadTxtOpensNoTopology) {
    EXPECT_EQ(shell::take_load_hand_in(folders.home()), "");
    fs::create_directories(folders.home() / "load.txt");  // a folder of that name is no hand-in either
    EXPECT_EQ(shell::take_load_hand_in(folders.home()), "");
    // An empty path is a normal start without a lab: no devices, and no message either.
    state.Topology_File = "";
    shell.Load_Simulation();
    EXPECT_EQ(shell.Device_Windows_Created, 0);
    EXPECT_EQ(shell.Number_Of_Devices, 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShellLoadingCases, OfTwoStartsOnlyOneRuns) {
    ensure_qt_app();
    // Both guards live at the same time, so the second claim meets the one that the first still
    // holds. The Qt application is made before them.
    shell::Channel_Instance_Guard first(nullptr), second(nullptr);
    EXPECT_TRUE(first.claim());
    EXPECT_FALSE(second.claim());
}

}  // namespace
