// Configuration sets that cannot be written whole: a disk that fills half way
// keeps the earlier set as it was, and the autosave of a new run keeps the
// set of the run before (perhaps one that crashed) aside.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/file_set_swap.h"
#include "platform/safe_path.h"
#include "platform/shell_ini.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/show/running_config.h"
#include "simulator/show/switch1900_displays.h"
#include "tests/commands/command_fixture.h"
#include "tests/commands/loaded_lab_fixture.h"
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

// A lab of two routers and a station loaded from its topology, whose work a
// stop or a hand-off keeps under kept/ of the suite data folder.
class Kept_Lab_Test : public Loaded_Lab_Test {
protected:
    void SetUp() override { load_lab(topology_text(), 3); }
    // The lab loaded again, as the next run starts it.
    void load_again() {
        ASSERT_TRUE(Various_Functions::Reload_Topology(shell, (lab / "lab.top").string()));
        ASSERT_EQ(state.Devices_Loaded, 3);
    }
    static std::string topology_text() {
        return "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 0\r\n"
               "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
               "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
               "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n";
    }
    // The work of a run: both routers named, the first saved under another name.
    void type_work(const std::string& name) {
        state.Device_Form(1)->Type_Text("\nenable\nconf t\nhostname Saved" + name + "\nend\ncopy running-config startup-config\n\n");
        for (int n = 1; n <= 2; ++n)
            state.Device_Form(n)->Type_Text("\nenable\nconf t\nhostname " + name + std::to_string(n) + "\nend\n");
        state.Device_Form(3)->Type_Text("\nipconfig /dg 10.9.9.9\n");
    }
    std::string hostname(int n) { return state.Device_Form(n)->Record.Hostname; }
    std::string resume_note() { return platform::read_whole_file(shell::resume_file_path()).value_or("<none>"); }
    // Every kept lab's folder with its files, and the note.
    std::map<std::string, std::map<std::string, std::string>> kept_labs() {
        std::map<std::string, std::map<std::string, std::string>> labs;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(shell::kept_folder(), error)) {
            if (entry.is_directory()) labs[entry.path().filename().string()] = folder_files(entry.path());
            else labs[""][entry.path().filename().string()] = platform::read_whole_file(entry.path()).value_or("");
        }
        return labs;
    }
    std::string kept_file(const fs::path& folder, const std::string& name) {
        return platform::read_whole_file(folder / name).value_or("<none>");
    }

};

// A stop keeps the lab in a folder of its own that neither the autosave nor a
// later run writes or moves; a run with nothing typed leaves it the kept lab;
// a run with work keeps its own beside it, and resume.ini names the newest.
TEST_F(Kept_Lab_Test, AStopKeepsTheLabWhereNoAutosaveOrLaterRunReachesIt) {
    type_work("First");
    const shell::Strovan_Shell::Kept_Lab first = shell.Save_At_Stop();
    ASSERT_EQ(first.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << first.failure;
    EXPECT_EQ(first.folder.parent_path(), folders.home() / "kept");
    EXPECT_EQ(first.folder.filename(), "2024-03-07_14-05-09");
    EXPECT_EQ(kept_file(first.folder, "lab.top"), topology_text());
    EXPECT_NE(kept_file(first.folder, "r1.rtr").find("hostname First1"), std::string::npos);
    EXPECT_NE(kept_file(first.folder, "r3.rtr").find("ipconfig /dg 10.9.9.9"), std::string::npos);
    EXPECT_NE(kept_file(first.folder / "startup", "r1.rtr").find("hostname SavedFirst"), std::string::npos);
    // Only the first router saved its configuration: the note says so.
    const std::string note = "[General]\r\nTop=" + (first.folder / "lab.top").string() + "\r\nLoadNWC=" +
                             (first.folder / "r.nwc").string() + "\r\nStartup=" + (first.folder / "startup").string() +
                             "\r\nSaved=1\r\n";
    EXPECT_EQ(resume_note(), note);
    // The folder's own note names its files relative to the folder.
    EXPECT_EQ(kept_file(first.folder, "resume.ini"),
              "[General]\r\nTop=lab.top\r\nLoadNWC=r.nwc\r\nStartup=startup\r\nSaved=1\r\n");
    const auto kept = kept_labs();

    // The next run's autosave, every second, of the same lab and day.
    load_again();
    shell.Autosave_Seconds = 1;
    shell.Start_Timer1();
    timers.advance(3000);
    type_work("Later");
    timers.advance(2000);
    shell.Stop_Timer1();
    EXPECT_TRUE(fs::exists(folders.home() / "autosave" / "3-7" / "r.nwc"));
    EXPECT_EQ(kept_labs(), kept);

    // A plain start ended at once: nothing to keep, the kept lab stays.
    load_again();
    EXPECT_EQ(hostname(1), "Router");
    const shell::Strovan_Shell::Kept_Lab idle = shell.Save_At_Stop();
    EXPECT_EQ(idle.outcome, shell::Strovan_Shell::Keep_Outcome::Unchanged);
    EXPECT_EQ(idle.folder, first.folder);
    EXPECT_EQ(kept_labs(), kept);
    EXPECT_NE(shell::Save_At_Stop_Report(shell).find("nothing was changed in this run"), std::string::npos);

    // A run with work keeps it beside the first; the note names the newest.
    type_work("Second");
    const shell::Strovan_Shell::Kept_Lab second = shell.Save_At_Stop();
    ASSERT_EQ(second.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << second.failure;
    EXPECT_EQ(second.folder.filename(), "2024-03-07_14-05-09-2");
    EXPECT_EQ(kept_labs()[first.folder.filename().string()], kept.at(first.folder.filename().string()));
    EXPECT_NE(resume_note().find("LoadNWC=" + (second.folder / "r.nwc").string()), std::string::npos);
    // Kept again with nothing more typed: unchanged.
    EXPECT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Unchanged);

    // The oldest go past ten, never the one the note names.
    for (int n = 3; n <= 13; ++n) {
        type_work("Run" + std::to_string(n));
        ASSERT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Kept);
    }
    auto now = kept_labs();
    now.erase("");
    EXPECT_EQ(now.size(), 10u);
    EXPECT_FALSE(now.count(first.folder.filename().string()));
    EXPECT_EQ(shell::current_kept_lab(), folders.home() / "kept" / "2024-03-07_14-05-09-13");
}

// What a stop cut short by SIGKILL left half written is never a kept lab, and
// goes at the next keep; a stop that fails on a full disk says why, in its
// report and in the log, and the lab kept before stays whole.
TEST_F(Kept_Lab_Test, AStopThatFailsKeepsTheLabBeforeAndSaysWhy) {
    type_work("First");
    ASSERT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Kept);
    const auto kept = kept_labs();
    const std::string note = resume_note();

    type_work("Lost");
    // The second router's file is larger than the disk has room for.
    std::string lines = "conf t\n";
    for (int n = 1; n <= 99; ++n) lines += "access-list " + std::to_string(n) + " permit 10.0." + std::to_string(n) + ".0 0.0.0.255\n";
    for (const char* port : {"ethernet 0", "serial 0", "serial 1"})
        lines += std::string("interface ") + port + "\ndescription " + std::string(200, 'd') + "\nexit\n";
    state.Device_Form(2)->Type_Text(lines + "end\n");
    {
        const std::size_t room = 1200;
        ASSERT_LT(config_files::Save_Form_Text(state.Device_Form(1)->Record).size(), room);
        ASSERT_GT(config_files::Save_Form_Text(state.Device_Form(2)->Record).size(), room);
        File_Size_Limit full(room);
        strovan_log::delete_log();
        const std::string report = shell::Save_At_Stop_Report(shell);
        EXPECT_NE(report.find("could not be saved: "), std::string::npos) << report;
        EXPECT_NE(report.find(std::strerror(EFBIG)), std::string::npos) << report;
        EXPECT_NE(report.find("Strovan.log has the line"), std::string::npos) << report;
        EXPECT_NE(report.find("The lab kept before stays as it was"), std::string::npos) << report;
    }
    const std::string log = platform::read_whole_file(strovan_log::log_path()).value_or("");
    EXPECT_NE(log.find(std::strerror(EFBIG)), std::string::npos) << log;
    EXPECT_EQ(kept_labs(), kept);
    EXPECT_EQ(resume_note(), note);

    // A stop killed half way through its save.
    fs::create_directories(shell::kept_folder() / ".partial-2024-03-07_14-05-09-2");
    std::ofstream(shell::kept_folder() / ".partial-2024-03-07_14-05-09-2" / "r.nwc") << "Number of Dev";
    EXPECT_EQ(kept_labs().size(), kept.size() + 1);
    EXPECT_EQ(resume_note(), note);
    ASSERT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Kept);
    EXPECT_FALSE(fs::exists(shell::kept_folder() / ".partial-2024-03-07_14-05-09-2"));
    EXPECT_NE(kept_file(*shell::current_kept_lab(), "r1.rtr").find("hostname Lost1"), std::string::npos);
}

// A hand-off whose set, saved configurations, topology or load.ini cannot be
// loaded whole is refused before anything is replaced: the message and the
// log line name each file and why, the running lab and the kept lab stay.
// A sound one keeps the running lab's work first, as a stop does, and the
// new lab's autosave keeps the day's set of the lab before aside.
TEST_F(Kept_Lab_Test, AHandOffIsRefusedWholeOrKeepsTheRunningLabFirst) {
    type_work("Kept");
    ASSERT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Kept);
    load_again();
    type_work("Running");
    shell.Autosave_Seconds = 1;
    shell.Start_Timer1();
    timers.advance(1000);

    // The lab handed in, sound: its set and saved configurations.
    const fs::path handed = folders.home() / "handed";
    fs::create_directories(handed);
    ASSERT_TRUE(platform::write_file_replacing(handed / "lab.top", topology_text()));
    std::map<std::string, std::string> sound;
    sound["lab.nwc"] = config_sets::Set_Header(2, 0, 1);
    sound["lab1.rtr"] = "hostname Handed1\r\ninterface Ethernet0\r\n ip address 10.1.1.1 255.255.255.0\r\nend\r\n\r\n";
    sound["lab2.rtr"] = "hostname Handed2\r\nend\r\n\r\n";
    sound["lab3.rtr"] = "\r\nipconfig /dg 10.1.1.1\r\n\r\n";
    const auto hand_in = [&](const std::map<std::string, std::string>& files) {
        fs::remove_all(handed / "set");
        fs::create_directories(handed / "set" / "startup");
        for (const auto& [name, text] : files) ASSERT_TRUE(platform::write_file_replacing(handed / "set" / name, text));
        // A kept lab's folder, with its own note: each file is whole only as the suite writes it.
        ASSERT_TRUE(platform::write_file_replacing(handed / "set" / "resume.ini", "[General]\r\nTop=lab.top\r\nLoadNWC=lab.nwc\r\n"));
        ASSERT_TRUE(platform::write_file_replacing(handed / "set" / "startup" / "r1.rtr", "hostname Boot1\r\nend\r\n\r\n"));
    };
    const std::string top = (handed / "lab.top").string();
    const std::string set = (handed / "set" / "lab.nwc").string();
    const std::string startup = (handed / "set" / "startup").string();
    // As a kept lab's note says it: the first router had a saved configuration.
    const std::string good_note =
        "[General]\r\nTop=" + top + "\r\nLoadNWC=" + set + "\r\nStartup=" + startup + "\r\nSaved=1\r\n";
    ASSERT_EQ(::mkfifo((handed / "pipe.top").c_str(), 0600), 0);
    fs::create_directories(handed / "folder.top");
    ASSERT_TRUE(platform::write_file_replacing(handed / "general.top", "[General]\r\n"));

    const auto with = [&](const std::string& name, const std::string& text) {
        auto files = sound;
        files[name] = text;
        return files;
    };
    const auto without = [&](const std::string& name) {
        auto files = sound;
        files.erase(name);
        return files;
    };
    std::string nul_before_hostname = sound["lab1.rtr"];
    nul_before_hostname.insert(0, std::string(4, '\0'));
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::string load_ini;
        const char* title;
        std::string named;   // the path the message names
        const char* reason;
        std::string startup_file;  // replaces startup/r1.rtr when not empty
        bool startup_gone = false;  // startup/r1.rtr deleted
    };
    // A router's file cut at a line end before its hostname line: its header only.
    const std::string header_only = "!\r\nVersion 12.1\r\nservice timestamps debug uptime\r\n";
    const std::vector<Case> cases = {
        {"a set that is missing", sound, "[General]\r\nTop=" + top + "\r\nLoadNWC=" + handed.string() + "/gone.nwc\r\n",
         "T621", handed.string() + "/gone.nwc", "(the configuration set) is missing"},
        {"load.ini with NUL bytes", sound, good_note.substr(0, 12) + std::string(3, '\0') + good_note.substr(12), "T596",
         shell::load_file_path().string(), "the file is damaged: it holds NUL bytes"},
        {"a device file cut in half", with("lab1.rtr", sound["lab1.rtr"].substr(0, 30)), good_note, "T621", set,
         "R1 (device 1): lab1.rtr is cut off: it ends before its closing \"end\" line"},
        {"NUL bytes before hostname", with("lab1.rtr", nul_before_hostname), good_note, "T621", set,
         "R1 (device 1): lab1.rtr is damaged: it holds NUL bytes"},
        {"a device file missing", without("lab3.rtr"), good_note, "T621", set, "PC1 (device 3): lab3.rtr is missing"},
        {"a device file of 0 bytes", with("lab2.rtr", ""), good_note, "T621", set,
         "R2 (device 2): lab2.rtr is empty"},
        {"a saved configuration of 0 bytes", sound, good_note, "T621", set,
         "R1 (device 1): startup/r1.rtr is empty: it holds not one line (its saved configuration)",
         std::string(1, '\0')},
        {"Top= a file that is missing", sound,
         "[General]\r\nTop=" + (handed / "gone.top").string() + "\r\nLoadNWC=" + set + "\r\nStartup=" + startup + "\r\n",
         "T596", (handed / "gone.top").string(), "the file is missing"},
        {"a saved configuration cut", sound, good_note, "T621", set,
         "R1 (device 1): startup/r1.rtr is cut off: it ends before its closing \"end\" line (its saved configuration)",
         "hostname Bo"},
        {"a saved configuration cut at a line end", sound, good_note, "T621", set,
         "R1 (device 1): startup/r1.rtr is cut off: it ends before its closing \"end\" line (its saved configuration)",
         "hostname Boot1\r\n"},
        {"a saved configuration the note names, missing", sound, good_note, "T621", set,
         "R1 (device 1): startup/r1.rtr is missing (its saved configuration)", "", true},
        {"a device file cut before its hostname line", with("lab1.rtr", header_only), good_note, "T621", set,
         "R1 (device 1): lab1.rtr is cut off: it ends before its closing \"end\" line"},
        {"a router's file of blank lines only", with("lab2.rtr", "\r\n\r\n\r\n"), good_note, "T621", set,
         "R2 (device 2): lab2.rtr is cut off: it ends before its closing \"end\" line"},
        {"a station's file cut before its closing empty line", with("lab3.rtr", "\r\nipconfig /dg 10.1.1.1\r\n"), good_note,
         "T621", set, "PC1 (device 3): lab3.rtr is cut off: it ends before the empty line that closes it"},
        {"the set file cut before its closing empty line", with("lab.nwc", config_sets::Set_Header(2, 0, 1).substr(0, 40)),
         good_note, "T621", set, "(the configuration set) is cut off: it ends before the empty line that closes it"},
        {"a Saved= line that names no devices", sound,
         "[General]\r\nTop=" + top + "\r\nLoadNWC=" + set + "\r\nStartup=" + startup + "\r\nSaved=1,x\r\n", "T596",
         shell::load_file_path().string(), "the file is damaged: its Saved= line is no list of device numbers"},
        {"a [General]-only load.ini", sound, "[General]\r\n", "T596", shell::load_file_path().string(),
         "it names no topology"},
        {"a [General]-only topology", sound, "[General]\r\nTop=" + (handed / "general.top").string() + "\r\n", "T596",
         (handed / "general.top").string(), "the file names no device"},
        {"Top= a folder", sound, "[General]\r\nTop=" + (handed / "folder.top").string() + "\r\n", "T596",
         (handed / "folder.top").string(), "it is a folder, not a topology file"},
        {"Top= a FIFO", sound, "[General]\r\nTop=" + (handed / "pipe.top").string() + "\r\n", "T596",
         (handed / "pipe.top").string(), "it is a pipe (FIFO), not a topology file"},
        {"Top= /dev/zero", sound, "[General]\r\nTop=/dev/zero\r\n", "T596", "/dev/zero",
         "it is a device, not a topology file"},
    };
    const auto kept = kept_labs();
    const std::string note = resume_note();
    const std::string running_set = shell.Lab_Config_Set;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_in(c.files);
        // A single NUL stands for a file of no bytes at all.
        if (!c.startup_file.empty())
            ASSERT_TRUE(platform::write_file_replacing(handed / "set" / "startup" / "r1.rtr",
                                                       c.startup_file == std::string(1, '\0') ? "" : c.startup_file));
        if (c.startup_gone) fs::remove(handed / "set" / "startup" / "r1.rtr");
        view.refused.clear();
        strovan_log::delete_log();
        ASSERT_TRUE(platform::write_file_replacing(shell::load_file_path(), c.load_ini));
        timers.advance(1000);
        EXPECT_FALSE(fs::exists(shell::load_file_path()));
        ASSERT_EQ(view.refused.size(), 1u);
        const std::string text = view.refused[0];
        const std::string opening = std::string(c.title) + "|T" + std::to_string(std::string(c.title) == "T621" ? 620 : 595) +
                                    "\r\n\r\n" + c.named + "\r\n";
        EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        const std::string log = platform::read_whole_file(strovan_log::log_path()).value_or("");
        EXPECT_NE(log.find("\"" + c.named + "\" not loaded: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        // The running lab as it was, and the kept lab.
        EXPECT_EQ(hostname(1), "Running1");
        EXPECT_EQ(state.Device_Form(3)->Record.Pc_Ip_Config.Default_Gateway, "10.9.9.9");
        EXPECT_EQ(shell.Lab_Config_Set, running_set);
        EXPECT_EQ(kept_labs(), kept);
        EXPECT_EQ(resume_note(), note);
    }

    // The sound hand-off: the running lab's work is kept first.
    hand_in(sound);
    view.refused.clear();
    ASSERT_TRUE(platform::write_file_replacing(shell::load_file_path(), good_note));
    timers.advance(1000);
    EXPECT_TRUE(view.refused.empty()) << view.refused[0];
    EXPECT_EQ(hostname(1), "Handed1");
    EXPECT_EQ(state.Device_Form(1)->Record.Startup_Config, "hostname Boot1\r\nend\r\n");
    const std::optional<fs::path> running = shell::current_kept_lab();
    ASSERT_TRUE(running);
    EXPECT_EQ(kept_labs().size(), kept.size() + 1);
    EXPECT_NE(kept_file(*running, "r1.rtr").find("hostname Running1"), std::string::npos);
    EXPECT_NE(kept_file(*running / "startup", "r1.rtr").find("hostname SavedRunning"), std::string::npos);
    // The new lab's first autosave keeps the day's set of the lab before aside.
    const fs::path day = folders.home() / "autosave" / "3-7";
    timers.advance(1000);
    EXPECT_NE(platform::read_whole_file(day.string() + "-earlier-1/r1.rtr").value_or("").find("hostname Running1"),
              std::string::npos);
    EXPECT_NE(platform::read_whole_file(day / "r1.rtr").value_or("").find("hostname Handed1"), std::string::npos);
}

// With ten kept labs, a hand-off naming the oldest (as ./run.sh --resume
// <folder> hands it in) over a running lab with work: keeping the running
// lab retires another folder, never the one handed in, and the lab loaded is
// the one checked. The folder's own note, copied by hand as load.ini, names
// its files relative to that folder: refused with a message, nothing lost.
TEST_F(Kept_Lab_Test, AHandOffNamingTheOldestKeptLabLoadsIt) {
    std::vector<fs::path> folders_kept;
    for (int n = 1; n <= 10; ++n) {
        type_work("Lab" + std::to_string(n));
        const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
        ASSERT_EQ(kept.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << kept.failure;
        folders_kept.push_back(kept.folder);
    }
    const fs::path oldest = folders_kept.front();
    const auto oldest_files = kept_labs().at(oldest.filename().string());
    type_work("Running");
    shell.Start_Timer1();

    struct Row {
        const char* name;
        std::string load_ini;
        bool loads;
    };
    const Row rows[] = {
        {"the folder's own note copied by hand", kept_file(oldest, "resume.ini"), false},
        {"its files named where the folder is",
         "[General]\r\nTop=" + (oldest / "lab.top").string() + "\r\nLoadNWC=" + (oldest / "r.nwc").string() +
             "\r\nStartup=" + (oldest / "startup").string() + "\r\n",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view.refused.clear();
        ASSERT_TRUE(platform::write_file_replacing(shell::load_file_path(), row.load_ini));
        timers.advance(1000);
        EXPECT_FALSE(fs::exists(shell::load_file_path()));
        // The folder handed in is there, as it was kept.
        EXPECT_EQ(kept_labs()[oldest.filename().string()], oldest_files);
        auto labs = kept_labs();
        labs.erase("");
        EXPECT_LE(labs.size(), 10u);
        if (!row.loads) {
            ASSERT_EQ(view.refused.size(), 1u);
            EXPECT_NE(view.refused[0].find("the file is missing"), std::string::npos) << view.refused[0];
            EXPECT_EQ(hostname(1), "Running1");
            continue;
        }
        EXPECT_TRUE(view.refused.empty()) << view.refused[0];
        EXPECT_EQ(hostname(1), "Lab11");
        EXPECT_EQ(hostname(2), "Lab12");
        EXPECT_NE(state.Device_Form(1)->Record.Startup_Config.find("hostname SavedLab1\r\n"), std::string::npos);
        EXPECT_EQ(state.Device_Form(3)->Record.Pc_Ip_Config.Default_Gateway, "10.9.9.9");
        // The running lab was kept first, and is the newest.
        ASSERT_TRUE(shell::current_kept_lab());
        EXPECT_NE(kept_file(*shell::current_kept_lab(), "r1.rtr").find("hostname Running1"), std::string::npos);
        // The second oldest made room.
        EXPECT_FALSE(fs::exists(folders_kept[1]));
    }
}

// A kept folder's own note names its files relative to itself: the folder
// renamed or copied brings back its own devices. A stop killed in its last
// step leaves a draft of resume.ini and an eleventh folder; the next keep
// removes both.
TEST_F(Kept_Lab_Test, AKeptFolderIsFoundWhereItIsAndTheNextKeepCleansUp) {
    type_work("First");
    const shell::Strovan_Shell::Kept_Lab first = shell.Save_At_Stop();
    ASSERT_EQ(first.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << first.failure;
    const fs::path elsewhere = folders.home() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::copy(first.folder, elsewhere / "copied", fs::copy_options::recursive);
    fs::rename(first.folder, folders.home() / "kept" / "mine");
    for (const fs::path& folder : {folders.home() / "kept" / "mine", elsewhere / "copied"}) {
        SCOPED_TRACE(folder.string());
        const shell::Load_Request note = shell::read_load_file(folder / "resume.ini");
        EXPECT_EQ(note.Top, (folder / "lab.top").string());
        EXPECT_EQ(note.LoadNWC, (folder / "r.nwc").string());
        EXPECT_EQ(note.Startup, (folder / "startup").string());
        EXPECT_EQ(note.Saved, std::vector<int>{1});
        EXPECT_TRUE(sets.Check_Set(note.LoadNWC, note.Startup, {"router", "router", "pc"}, note.Saved).empty());
    }

    // What a stop killed after its rename left: a draft of the note and one
    // folder more than are kept (ten earlier labs, each with its note).
    const fs::path kept_root = folders.home() / "kept";
    for (int n = 10; n <= 19; ++n) {
        const fs::path earlier = kept_root / ("2020-01-01_00-00-" + std::to_string(n));
        fs::create_directories(earlier);
        std::ofstream(earlier / "resume.ini") << "[General]\r\nTop=lab.top\r\nLoadNWC=r.nwc\r\n";
    }
    std::ofstream(kept_root / ".resume.ini.tmp-4242-1") << "[General]\r\nTop=";
    // A retirement a kill cut short: the kept lab renamed, its note gone, the rest left.
    fs::create_directories(kept_root / ".retiring-2020-01-01_00-00-09" / "startup");
    std::ofstream(kept_root / ".retiring-2020-01-01_00-00-09" / "r1.rtr") << "hostname Old\r\n";
    type_work("Next");
    ASSERT_EQ(shell.Save_At_Stop().outcome, shell::Strovan_Shell::Keep_Outcome::Kept);
    EXPECT_FALSE(fs::exists(kept_root / ".resume.ini.tmp-4242-1"));
    EXPECT_FALSE(fs::exists(kept_root / ".retiring-2020-01-01_00-00-09"));
    // The lab retired now is gone whole, and every dated folder left holds its note.
    EXPECT_FALSE(fs::exists(kept_root / "2020-01-01_00-00-10"));
    for (const fs::directory_entry& entry : fs::directory_iterator(kept_root)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind(".retiring-", 0), 0u) << name;
        if (entry.is_directory() && name != "mine") EXPECT_TRUE(fs::exists(entry.path() / "resume.ini")) << name;
    }
    auto labs = kept_labs();
    labs.erase("");
    labs.erase("mine");  // named by the user: no kept lab of this code's
    EXPECT_EQ(labs.size(), 10u);
}

// kept/ holds what the student put there beside the kept labs: copies of a
// kept lab under names of their own (a kept lab's note in each), a folder
// named like a kept lab without its note. Eleven keeps later each is there
// as it was, and of the suite's own labs the ten newest stay.
TEST_F(Kept_Lab_Test, TheStudentsOwnFoldersInKeptStayThroughElevenKeeps) {
    // Later than every name below: the student's copies are the oldest folders.
    clock.set(platform::DateTime{2027, 1, 5, 9, 0, 0});
    type_work("First");
    const shell::Strovan_Shell::Kept_Lab first = shell.Save_At_Stop();
    ASSERT_EQ(first.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << first.failure;
    const fs::path kept_root = shell::kept_folder();
    const std::vector<std::string> copies = {"2026-12-17_10-30-05 (copy)", "1st try", "2026-01-01_00-00-00-mine",
                                             "2026-01-01_00-00-00-02"};
    for (const std::string& name : copies) fs::copy(first.folder, kept_root / name, fs::copy_options::recursive);
    fs::create_directories(kept_root / "2026-01-01_00-00-01");
    std::ofstream(kept_root / "2026-01-01_00-00-01" / "notes.txt") << "my own notes\r\n";
    std::map<std::string, std::map<std::string, std::string>> students;
    for (const auto& [name, files] : kept_labs())
        if (!name.empty() && name != first.folder.filename().string()) students[name] = files;
    ASSERT_EQ(students.size(), copies.size() + 1);

    std::vector<fs::path> suite_labs = {first.folder};
    for (int n = 1; n <= 11; ++n) {
        clock.set(platform::DateTime{2027, 1, 5, 9, 0, n});
        type_work("Run" + std::to_string(n));
        const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
        ASSERT_EQ(kept.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << kept.failure;
        suite_labs.push_back(kept.folder);
    }
    auto labs = kept_labs();
    labs.erase("");
    for (const auto& [name, files] : students) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(labs.count(name));
        EXPECT_EQ(labs[name], files);
        labs.erase(name);
    }
    EXPECT_TRUE(fs::exists(kept_root / "1st try" / "startup" / "r1.rtr"));
    // The suite's own: the two oldest went.
    EXPECT_EQ(labs.size(), 10u);
    for (std::size_t k = 0; k < suite_labs.size(); ++k)
        EXPECT_EQ(labs.count(suite_labs[k].filename().string()), k < 2 ? 0u : 1u) << suite_labs[k];
}

// Every writer of a file the suite keeps ends it with the lines its
// completeness is judged by: each kind's device file as a set writes it, and
// each saved configuration as "write memory", the setup dialogue, a reload
// or a tftp copy of a 1900's file leaves it. A saved configuration of blanks
// only (the setup lab's, before its dialogue is answered) is not kept at all.
TEST_F(Kept_Lab_Test, EveryWriterOfAKeptFileEndsItWithItsClosingLines) {
    struct Row {
        const char* model;
        const char* type;   // the device type the file is judged as
        bool saved;         // a saved configuration (else the device file)
        std::function<std::string(const Device_Record&)> text;
    };
    const auto save_form = [](const Device_Record& r) { return config_files::Save_Form_Text(r); };
    const auto written = [](const Device_Record& r) { return global::Build_Running_Config(r); };
    const Row rows[] = {
        {"2501", "router", false, save_form},
        {"2950", "Switch2900", false, save_form},
        {"3550", "Switch3500", false, save_form},
        {"1912", "Switch1900", false, save_form},
        {"5002", "Switch5000", false, save_form},
        {"pc", "pc", false, save_form},
        {"2501", "router", true, written},  // write memory, the setup dialogue
        {"3550", "Switch3550", true, written},
        {"1912", "Switch1900", true, written},  // a reload that keeps
        {"5002", "Switch5000", true, save_form},
        // A router's saved configuration copied by tftp from a 1900's upload.
        {"1912", "router", true, [](const Device_Record& r) { return Switch_commands::Build_Switch_Running_Config(r); }},
    };
    for (const Row& row : rows) {
        for (const char* hostname : {"", "Named"}) {
            SCOPED_TRACE(std::string(row.model) + (row.saved ? " saved" : " device file") + " named '" + hostname + "'");
            frmDocument& window = add_model_window(row.model);
            if (*hostname) window.Record.Hostname = hostname;
            const std::string file = row.text(window.Record) + "\r\n";
            EXPECT_EQ(config_sets::Written_File_Damage(file, row.type), "") << file;
            const std::string type = row.type;
            if (type == "Switch5000" || type == "pc") {
                // No closing word: cut before its last line end, it is no
                // longer whole.
                EXPECT_NE(config_sets::Written_File_Damage(file.substr(0, file.size() - 2), row.type), "") << file;
                continue;
            }
            // Its closing word as its last line that holds text shows it
            // whole, the empty line after it trimmed or not; cut before that
            // line, it is not.
            EXPECT_EQ(config_sets::Written_File_Damage(file.substr(0, file.size() - 2), row.type), "") << file;
            const std::size_t closing = text::lcase(file).rfind("\nend");
            ASSERT_NE(closing, std::string::npos) << file;
            EXPECT_NE(config_sets::Written_File_Damage(file.substr(0, closing + 1), row.type), "") << file;
        }
    }

    type_work("Blank");
    state.Device_Form(2)->Record.Startup_Config = std::string(16, ' ');
    const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
    ASSERT_EQ(kept.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << kept.failure;
    EXPECT_FALSE(fs::exists(kept.folder / "startup" / "r2.rtr"));
    const shell::Load_Request note = shell::read_load_file(kept.folder / "resume.ini");
    EXPECT_EQ(note.Saved, std::vector<int>{1});
    EXPECT_TRUE(sets.Check_Set(note.LoadNWC, note.Startup, {"router", "router", "pc"}, note.Saved).empty());
}

// An autosave that cannot be written says so where the user looks, once
// until one succeeds again, and not only in the log.
TEST_F(Config_Set_Failures, AFailingAutosaveIsToldOnceUntilOneSucceeds) {
    struct Told : shell::Shell_View {
        std::vector<std::string> said;
        void Autosave_Failed(const std::string& text) override { said.push_back(text); }
    } view;
    shell.set_view(&view);
    shell.set_configuration_sets(&sets);
    shell.Autosave_Seconds = 1;
    shell.Start_Timer1();
    timers.advance(1000);
    EXPECT_TRUE(view.said.empty());
    {
        // Room for the set file, none for a device file.
        rename_routers("Full");
        File_Size_Limit full(400);
        timers.advance(3000);
    }
    ASSERT_EQ(view.said.size(), 1u);
    EXPECT_EQ(view.said[0].rfind("The autosave could not be written: ", 0), 0u) << view.said[0];
    EXPECT_NE(view.said[0].find(std::strerror(EFBIG)), std::string::npos) << view.said[0];
    timers.advance(1000);
    EXPECT_EQ(view.said.size(), 1u);
    {
        File_Size_Limit full(400);
        timers.advance(1000);
    }
    EXPECT_EQ(view.said.size(), 2u);
    shell.Stop_Timer1();
    shell.set_view(nullptr);
}

}  // namespace
}  // namespace commands_test
