// Configuration sets that cannot be written whole: a disk that fills half way
// keeps the earlier set as it was, and the autosave of a new run keeps the
// set of the run before (perhaps one that crashed) aside.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>

#include "platform/file_set_swap.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "tests/commands/command_fixture.h"
#include "tests/platform/descriptor_limit.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;

// Every file of a folder (not below it) with its bytes.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        files[entry.path().filename().string()] = platform::read_whole_file(entry.path()).value_or("<folder>");
    return files;
}

// Files may grow to `bytes` only, as on a disk that is full beyond that.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~File_Size_Limit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

class Config_Set_Failures : public Command_Test {
protected:
    void SetUp() override {
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
        for (int n = 1; n <= 3; ++n) {
            frmDocument& window = add_device_window("2500", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
            window.Type_Text("\nenable\nconf t\nhostname R" + std::to_string(n) + "\nend\n");
        }
        shell.Number_Of_Routers = 3;
        fs::create_directories(set_folder);
    }
    void TearDown() override {
        shell.Stop_Timer1();
        shell.set_configuration_sets(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }
    void rename_routers(const std::string& prefix) {
        for (int n = 1; n <= 3; ++n)
            state.Device_Form(n)->Type_Text("conf t\nhostname " + prefix + std::to_string(n) + "\nend\n");
    }

    // Where the tests keep their set, lab.nwc.
    const fs::path set_folder = folders.home() / "sets";
    const std::string set_path = (set_folder / "lab.nwc").string();
    Router_Executors executors;
    shell::Strovan_Shell shell{state};
    config_sets::Configuration_Set_Files sets{shell};
};

TEST_F(Config_Set_Failures, ADiskFillingHalfWayKeepsTheEarlierSetWhole) {
    const fs::path& folder = set_folder;
    const std::string& path = set_path;
    ASSERT_TRUE(sets.Write_Set(path));
    const std::map<std::string, std::string> earlier = folder_files(folder);
    ASSERT_EQ(earlier.size(), 4u);

    // The second router's file is now far larger than the others: the disk
    // takes the first device's file and not the second's.
    rename_routers("New");
    std::string lines = "conf t\n";
    for (int n = 1; n <= 200; ++n) lines += "access-list 1 permit 10.0." + std::to_string(n) + ".0 0.0.0.255\n";
    state.Device_Form(2)->Type_Text(lines + "end\n");
    const std::size_t small = config_files::Save_Form_Text(state.Device_Form(1)->Record).size();
    const std::size_t large = config_files::Save_Form_Text(state.Device_Form(2)->Record).size();
    ASSERT_LT(small + 100, large);
    {
        File_Size_Limit full(static_cast<rlim_t>(small + 100));
        EXPECT_FALSE(sets.Write_Set(path));
    }
    // The earlier set, every file as it was, and nothing else beside it.
    EXPECT_EQ(folder_files(folder), earlier);

    // With room again the new set replaces the whole earlier one.
    ASSERT_TRUE(sets.Write_Set(path));
    const std::map<std::string, std::string> now = folder_files(folder);
    ASSERT_EQ(now.size(), 4u);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(now.at("lab" + std::to_string(n) + ".rtr"),
                  config_files::Save_Form_Text(state.Device_Form(n)->Record) + "\r\n");
    }
}

TEST_F(Config_Set_Failures, AFailedFirstSaveLeavesNothing) {
    const fs::path folder = folders.home() / "sets";
    fs::create_directories(folder);
    {
        File_Size_Limit full(10);
        EXPECT_FALSE(sets.Write_Set((folder / "lab.nwc").string()));
    }
    EXPECT_TRUE(folder_files(folder).empty());
}

// Saves that fail for want of descriptors or of room each leave the earlier
// set whole, nothing hidden beside it, and one line in the log.
TEST_F(Config_Set_Failures, FailedSavesLeaveNoHiddenFolderAndLogOneLineEach) {
    const fs::path& folder = set_folder;
    const std::string& path = set_path;
    ASSERT_TRUE(sets.Write_Set(path));
    const std::map<std::string, std::string> earlier = folder_files(folder);
    rename_routers("New");
    const auto log_line_count = [] {
        std::ifstream in(strovan_log::log_path());
        int lines = 0;
        for (std::string line; std::getline(in, line);) lines += line.find("Save Entire Config") != std::string::npos;
        return lines;
    };
    const struct {
        const char* name;
        std::function<bool()> save;
    } failures[] = {
        {"no descriptor left",
         [&] {
             testing_support::Descriptor_Squeeze squeeze;
             squeeze.fill();
             return sets.Write_Set(path);
         }},
        {"a full disk",
         [&] {
             // Room for a line of the (emptied) log, none for a device file.
             EXPECT_GT(config_files::Save_Form_Text(state.Device_Form(1)->Record).size(), 400u);
             File_Size_Limit full(400);
             return sets.Write_Set(path);
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        strovan_log::delete_log();
        EXPECT_FALSE(failure.save());
        EXPECT_EQ(folder_files(folder), earlier);
        EXPECT_EQ(log_line_count(), 1);
        EXPECT_TRUE(folder_files(platform::Set_Swap_Journal()).empty());
    }
}

// A set saved over one made for more devices takes the device files it no
// longer has with it.
TEST_F(Config_Set_Failures, ASetOfFewerDevicesRetiresTheOlderSetsOtherFiles) {
    const fs::path& folder = set_folder;
    const std::string& path = set_path;
    ASSERT_TRUE(platform::write_file_replacing(folder / "lab.nwc", config_sets::Set_Header(5, 0, 0)));
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(platform::write_file_replacing(folder / ("lab" + std::to_string(n) + ".rtr"), "old\r\n"));
    ASSERT_TRUE(platform::write_file_replacing(folder / "lab.top", "[General]\r\n"));
    ASSERT_TRUE(sets.Write_Set(path));
    std::vector<std::string> names;
    for (const auto& [name, text] : folder_files(folder)) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"lab.nwc", "lab.top", "lab1.rtr", "lab2.rtr", "lab3.rtr"}));
}

TEST_F(Config_Set_Failures, TheFirstAutosaveOfARunKeepsTheEarlierRunsSetAside) {
    const fs::path autosave = folders.home() / "autosave";
    const fs::path day = autosave / "3-7";
    // The run before ended in a crash; its autosave is the only copy of its work.
    fs::create_directories(day);
    const std::map<std::string, std::string> crashed = {
        {"r.nwc", config_sets::Set_Header(3, 0, 0)},
        {"r1.rtr", "hostname Lost1\r\n"},
        {"r2.rtr", "hostname Lost2\r\n"},
        {"r3.rtr", "hostname Lost3\r\n"}};
    for (const auto& [name, text] : crashed) ASSERT_TRUE(platform::write_file_replacing(day / name, text));

    shell.set_configuration_sets(&sets);
    shell.Autosave_Seconds = 60;
    shell.Start_Timer1();
    timers.advance(60 * 1000);
    EXPECT_EQ(folder_files(autosave / "3-7-earlier-1"), crashed);
    EXPECT_NE(platform::read_whole_file(day / "r1.rtr").value_or("").find("hostname R1"), std::string::npos);

    // This run's later autosaves replace its own set, nothing more is kept.
    rename_routers("Later");
    timers.advance(60 * 1000);
    EXPECT_NE(platform::read_whole_file(day / "r1.rtr").value_or("").find("hostname Later1"), std::string::npos);
    EXPECT_FALSE(fs::exists(autosave / "3-7-earlier-2"));
    shell.Stop_Timer1();

    // The next run keeps this one aside too, beside the first.
    const std::map<std::string, std::string> first_run = folder_files(day);
    shell::Strovan_Shell next_run{state};
    next_run.Number_Of_Routers = 3;
    next_run.set_configuration_sets(&sets);
    next_run.Autosave_Seconds = 60;
    next_run.Start_Timer1();
    timers.advance(60 * 1000);
    next_run.Stop_Timer1();
    next_run.set_configuration_sets(nullptr);
    EXPECT_EQ(folder_files(autosave / "3-7-earlier-1"), crashed);
    EXPECT_EQ(folder_files(autosave / "3-7-earlier-2"), first_run);
    EXPECT_TRUE(fs::exists(day / "r.nwc"));
}

}  // namespace
}  // namespace commands_test
