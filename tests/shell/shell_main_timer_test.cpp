/*
 * Exercises the shell's one-second timer, which counts the seconds, writes autosaves and takes in
 * the connect and load files. A test loads a lab, puts a hand-off file in place or sets an
 * interval, and then ticks either through the manual timer service, which needs Start_Timer1, or
 * by calling Timer1_Timer directly. The results are read from the state, the device windows and
 * the recorders of the fixture. The later tests concern reloads: when a new topology replaces the
 * running lab, when it is refused without touching that lab, and when it has to wait.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "simulator/shell/handoff_files.h"
#include "simulator/shell/shell_routines.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::Topology_Text;

class ShellMainTimer : public shell_test::Shell_Fixture {
protected:
    void write_file(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Three routers and two switches, each with one Ethernet port.
    Topology_Text five_devices() {
        Topology_Text t;
        t.general(3, 2, 1, 0);
        for (int n = 1; n <= 3; ++n) t.router(n, "2500", "2501", {{"Ethernet", " 1"}});
        for (int n = 1; n <= 2; ++n) t.switch_(n, "1900", "1912");
        t.pc(1);
        return t;
    }
};

// After 32767 the counter goes on at 2, so 0 and 1 do not come back by counting. Code that waits
// for an exact value has to allow for this.
TEST_F(ShellMainTimer, SecondsCounterWrapsFrom32767To2) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    shell.Start_Timer1();
    timers.advance(1000);
    EXPECT_EQ(state.Tick_Count, 1);
    timers.advance(2000);
    EXPECT_EQ(state.Tick_Count, 3);

    // Set one below the top so that four ticks show the last value, the jump and two normal steps.
    state.Tick_Count = 32766;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        shell.Timer1_Timer();
        seen.push_back(state.Tick_Count);
    }
    EXPECT_EQ(seen, (std::vector<int>{32767, 2, 3, 4}));
}

TEST_F(ShellMainTimer, AReloadStartsTheCounterAgain) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    state.Tick_Count = 500;
    Various_Functions::Reload_Topology(shell, state.Topology_File);
    EXPECT_EQ(state.Tick_Count, 0);
    // The flag has to be down again after a reload.
    EXPECT_EQ(shell.Reloading_Topology, 0);
}

TEST_F(ShellMainTimer, AutosaveWritesTheDaySetWhenDue) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    shell.Autosave_Seconds = 60;
    shell.Start_Timer1();
    timers.advance(59000);
    EXPECT_TRUE(sets.saved.empty());
    timers.advance(1000);
    // The folder is named after month and day without leading zeros; the fixed clock says 7 March,
    // hence "3-7".
    const std::filesystem::path day = folders.home() / "autosave" / "3-7";
    // Nothing was saved at 59 seconds and one set at 60. The set has a fixed name inside the day's
    // folder, so a later autosave on that day gets the same path.
    ASSERT_EQ(sets.saved, (std::vector<std::string>{(day / "r.nwc").string()}));
    EXPECT_TRUE(std::filesystem::is_directory(day));
    timers.advance(60000);
    EXPECT_EQ(sets.saved.size(), 2u);

    // After the wrap the next one falls due when the counter is at 60 again.
    state.Tick_Count = 32760;  // the last one before the wrap was written here
    sets.saved.clear();
    // From 32760, seven ticks reach 32767, the next gives 2 and 58 more give 60: 7 + 1 + 58 = 66.
    // Of the values passed, 60 is the one that is due.
    for (int i = 0; i < 66; ++i) shell.Timer1_Timer();
    EXPECT_EQ(state.Tick_Count, 60);
    EXPECT_EQ(sets.saved.size(), 1u);
}

// The interval is left as the shell sets it at the start. Two minutes of ticks must then neither
// save nor create the folder.
TEST_F(ShellMainTimer, NoAutosaveFolderWithoutAnInterval) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    for (int i = 0; i < 120; ++i) shell.Timer1_Timer();
    EXPECT_TRUE(sets.saved.empty());
    EXPECT_FALSE(std::filesystem::exists(folders.home() / "autosave"));
}

// An autosave whose folder cannot be made writes one log line each time it
// falls due, and no set.
TEST_F(ShellMainTimer, AnAutosaveWithoutItsFolderLogsOneLineEachTime) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    // A plain file of that name makes it impossible to create the folder, whoever runs the test.
    write_file(folders.home() / "autosave", "a file where the folder belongs");
    shell.Autosave_Seconds = 2;
    // Counts just the log lines that name the timer, as the log may hold others; each comparison
    // adds 0 or 1.
    const auto autosave_lines = [] {
        int lines = 0;
        for (const std::string& line : shell_test::log_lines()) lines += line.find("Timer1") != std::string::npos;
        return lines;
    };
    // With an interval of 2, four ticks are due twice, at 2 and at 4, which gives the two lines
    // expected below.
    for (int i = 0; i < 4; ++i) shell.Timer1_Timer();
    EXPECT_TRUE(sets.saved.empty());
    EXPECT_EQ(autosave_lines(), 2);
}

TEST_F(ShellMainTimer, AutosaveWaitsWhileTheShellIsBusy) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    shell.Autosave_Seconds = 2;
    // Brings the counter to 1, so that the tick inside the block is the one on which the save
    // falls due.
    shell.Timer1_Timer();
    {
        // The shell is busy for as long as this guard lives; the closing brace ends that.
        shell::Strovan_Shell::Busy_Guard busy(shell);
        shell.Timer1_Timer();  // due, but a command is running
        EXPECT_TRUE(sets.saved.empty());
    }
    // The save that was held back is not lost but written on the first tick after the command.
    shell.Timer1_Timer();
    EXPECT_EQ(sets.saved.size(), 1u);
}

TEST_F(ShellMainTimer, ConnectFileBringsTheNamedDeviceForward) {
    load(five_devices());
    struct Case {
        std::string line;
        std::vector<int> forward;
        int16_t device;  // current device and pending device afterwards
    };
    // The rows depend on their order. Switch 2 is 3 + 2 = 5 and PC 1 is 3 + 2 + 1 = 6, while the
    // lower-case word leaves the plain number 2. Switch 9 would be device 12, which does not
    // exist, so the current device is still 1 from the row before, and the empty file leaves it
    // there too.
    const std::vector<Case> cases = {
        {"Switch 2\r\n", {5}, 5},  {"PC 1\r\n", {6}, 6},   {"switch 2\r\n", {2}, 2},
        {"Router 1\r\n", {1}, 1},  {"Switch 9\r\n", {}, 1}, {"", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared for each row, so that an empty list means that this file brought nothing
        // forward.
        view.brought_forward.clear();
        write_file(shell::connect_file_path(), c.line);
        shell.Timer1_Timer();
        EXPECT_EQ(view.brought_forward, c.forward);
        EXPECT_EQ(state.Current_Device_Record().Device_Number, c.device);
        EXPECT_EQ(state.Pending_Device, c.device);
        // The file is removed even when it named no device; otherwise the same useless line would
        // be read again on each tick.
        EXPECT_FALSE(std::filesystem::exists(shell::connect_file_path()));
    }
    // Telnet mode is off here, so none of the rows may open a session.
    EXPECT_TRUE(view.telnet_sessions.empty());
}

TEST_F(ShellMainTimer, ConnectFileInTelnetModeStartsTheTelnetProgram) {
    load(five_devices());
    // In this mode the device is still made the pending one, but a session labelled "Device5" is
    // opened for it.
    state.Telnet_Mode = -1;
    write_file(shell::connect_file_path(), "Switch 2\r\n");
    shell.Timer1_Timer();
    EXPECT_EQ(state.Pending_Device, 5);
    EXPECT_EQ(view.telnet_sessions, (std::vector<std::string>{"Device5"}));
}

TEST_F(ShellMainTimer, LoadFileRebuildsTheDevicesWithTheNamedTopology) {
    load(five_devices());
    shell.Start_Timer1();
    // Lets the counter reach 5, so that the 0 found after the reload is a reset and not the
    // starting value.
    timers.advance(5000);
    const std::string second = write_topology(Topology_Text()
                                                  .general(1, 0, 1, 1)
                                                  .router(1, "2600", "2620", {{"FastEthernet", " 1"}})
                                                  .pc(1)
                                                  .cable(1, "Ethernet", "Router 1", "Ethernet 0", "PC 1", "Ethernet 0"),
                                              "second.top");
    write_file(shell::load_file_path(), "[General]\r\nTop=" + second + "\r\nLoadNWC=/labs/second.nwc\r\n");
    // One tick is enough: the file is found, removed and acted on within the same second.
    timers.advance(1000);

    EXPECT_FALSE(std::filesystem::exists(shell::load_file_path()));
    EXPECT_EQ(view.reloads, 1);
    // The main window is put on top for the reload and released afterwards, in that order.
    EXPECT_EQ(view.on_top, (std::vector<bool>{true, false}));
    EXPECT_EQ(state.Topology_File, second);
    EXPECT_EQ(shell.Last_Chosen_File, second);
    EXPECT_EQ(state.Tick_Count, 0);
    // One router and one PC replace the six devices, so the PC is now device 2 and number 3 has no
    // window left.
    EXPECT_EQ(state.Devices_Loaded, 2);
    EXPECT_EQ(window(1).Record.Model, "2620");
    EXPECT_EQ(window(2).Record.Device_Type, "pc");
    EXPECT_EQ(shell.Device_Window(3), nullptr);
    EXPECT_EQ(shell.Cable_Count, 1);
    // The cable was written as "Ethernet 0", but router 1 is now a 2620, so the reader has used
    // the model of the new lab and not that of the old 2501.
    EXPECT_EQ(shell.Cable_Table[1].dev1interface, "FastEthernet0/0");
    EXPECT_EQ(shell.Cable_Table[1].dev2name, "Router2");
    EXPECT_EQ(shell.Lab_Config_Set, "/labs/second.nwc");
    EXPECT_EQ(sets.loaded, (std::vector<std::string>{"/labs/second.nwc"}));
    EXPECT_EQ(companions.sent.size(), 0u);  // a reload tells nobody
    // The timer has to survive the reload that it started itself; one second later it counts from
    // 0 to 1.
    timers.advance(1000);
    EXPECT_EQ(state.Tick_Count, 1);
}

// Refused whole: the set it names is not remembered for the running lab's
// next load either.
TEST_F(ShellMainTimer, LoadFileNamingAMissingTopologyIsRefusedWhole) {
    load(five_devices());
    // Set and startup folder of the running lab differ from those in the load file, so a value
    // taken over by mistake would show.
    shell.Lab_Config_Set = "/labs/running.nwc";
    shell.Lab_Startup_Folder = "/labs/running-startup";
    write_file(shell::load_file_path(), "[General]\r\nTop=" + (folders.home() / "gone.top").string() +
                                            "\r\nLoadNWC=/labs/lab.nwc\r\nStartup=/labs/startup\r\n");
    shell.Timer1_Timer();
    // A refused load file is removed as well, so the message does not come back each second.
    EXPECT_FALSE(std::filesystem::exists(shell::load_file_path()));
    EXPECT_EQ(view.reloads, 0);
    EXPECT_EQ(state.Devices_Loaded, 6);
    EXPECT_EQ(shell.Lab_Config_Set, "/labs/running.nwc");
    EXPECT_EQ(shell.Lab_Startup_Folder, "/labs/running-startup");
    EXPECT_TRUE(sets.loaded.empty());
    // Said on the screen and in the log.
    ASSERT_EQ(view.refused.size(), 1u);
    // The message gives the path and, on the next line, the reason.
    EXPECT_NE(view.refused[0].find((folders.home() / "gone.top").string() + "\r\nthe file is missing"), std::string::npos)
        << view.refused[0];
    const std::vector<std::string> log = shell_test::log_lines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("gone.top\" not loaded: the file is missing"), std::string::npos) << log.back();
}

// Damaged topologies handed to a running lab through load.ini: what holds no
// topology, and what the reader finds damaged (cut off, a section or a device
// missing, a count out of range, NUL bytes), leaves the six devices and their
// set, and says why (on the screen, to the telnet clients through the view,
// and in the log); a sound file with any line ends is loaded.
TEST_F(ShellMainTimer, LoadFileWithADamagedTopologyKeepsTheRunningLab) {
    // Made by a fixed rule, so each run tests the same bytes.
    std::string random_bytes;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245u + 12345u;
        random_bytes.push_back(static_cast<char>(x >> 24));
    }
    std::string crcrlf = Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501", {{"Ethernet", " 2"}}).str();
    // Turns each CR LF into CR CR LF. The search goes on three characters later, behind the whole
    // group; from one later it would find the same pair again and never end.
    for (std::size_t at = crcrlf.find("\r\n"); at != std::string::npos; at = crcrlf.find("\r\n", at + 3))
        crcrlf.insert(at, "\r");
    std::string cr_only = Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501", {{"Ethernet", " 2"}}).str();
    // Takes out the LF and leaves a lone CR as the line end.
    for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at + 1))
        cr_only.erase(at + 1, 1);
    const std::string sound = Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501", {{"Ethernet", " 2"}}).str();
    std::string with_nul = sound;
    // Puts three NUL bytes into the middle of the model number, so the damage lies inside a value.
    with_nul.insert(with_nul.find("2501") + 2, std::string(3, '\0'));
    // Two routers are announced, but only the section of the second one is there.
    const std::string without_router1 = Topology_Text().general(2, 0, 0, 0).router(2, "2500", "2501").str();
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;  // empty: the topology is loaded
    };
    // The reason is a part of the text expected both on the screen and in the log; an empty one
    // marks a file that must load. The file that is too large passes the limit by just the 11
    // bytes of its first line. The cut in the router falls two characters after "Model=", so the
    // line has a key but not its full end.
    const std::vector<Case> cases = {
        {"empty file", "", "the file is empty"},
        {"blank lines", "\r\n\r\n  \r\n", "the file is empty"},
        {"random bytes", random_bytes, "no [General] section"},
        {"another kind of file", "[Settings]\r\nlanguage=English\r\n", "no [General] section"},
        {"too large", "[General]\r\n" + std::string(topology::Max_Topology_Bytes, ';'), "more than the"},
        {"CR CR LF line ends", crcrlf, ""},
        {"CR line ends", cr_only, ""},
        {"cut off in [General]", "[General]\r\nNumberOfRouters= 2\r\nNumberOf", "the file is cut off"},
        {"cut off in a router", sound.substr(0, sound.find("Model=") + 8), "the file is cut off"},
        {"a router's section missing", without_router1, "[Router1] section missing"},
        {"a negative count", Topology_Text().general(-2, 0, 1, 0).pc(1).str(), "is below 0"},
        {"a count out of range", Topology_Text().general(300, 0, 0, 0).router(1, "2500", "2501").str(),
         "above the limit"},
        {"a count that is no number",
         Topology_Text()
             .section("General", {{"NumberOfRouters", " two"}, {"NumberOfSwitches", " 0"}, {"NumberOfPCs", " 0"}})
             .str(),
         "\"two\" is not a plain number"},
        {"a connector to a missing device",
         Topology_Text()
             .general(1, 0, 1, 1)
             .router(1, "2500", "2501", {{"Ethernet", " 1"}})
             .pc(1)
             .cable(1, "Ethernet", "Router 1", "Ethernet 0", "PC 9", "Ethernet 0")
             .str(),
         "\"PC 9\" names no device"},
        {"NUL bytes", with_nul, "NUL byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.Lab_Config_Set = "/labs/running.nwc";
        // A row that loads replaces the lab, so each round starts again with the six devices.
        ASSERT_TRUE(Various_Functions::Reload_Topology(shell, write_topology(five_devices())));
        // A mark on the running device: a rebuilt window would have lost it, even if the number of
        // devices were the same.
        window(1).Record.Hostname = "KEEPME";
        // Forgets the reload that set up this round. Assigning a new value keeps the object at its
        // address, which the shell still points to.
        view = shell_test::Recording_View{};
        const std::string damaged = write_topology(Topology_Text().raw(c.bytes), "damaged.top");
        write_file(shell::load_file_path(), "[General]\r\nTop=" + damaged + "\r\nLoadNWC=/labs/damaged.nwc\r\n");
        shell.Timer1_Timer();
        EXPECT_FALSE(std::filesystem::exists(shell::load_file_path()));
        if (std::string(c.reason).empty()) {
            EXPECT_TRUE(view.refused.empty());
            EXPECT_EQ(state.Devices_Loaded, 1);
            // The two odd line ends must not only be accepted but read correctly: the Ethernet
            // count of 2 gives two ports.
            EXPECT_EQ(interface_names(1), (std::vector<std::string>{"Ethernet0", "Ethernet1"}));
            EXPECT_EQ(window(1).Record.Model, "2501");
            continue;
        }
        EXPECT_EQ(view.reloads, 0);
        EXPECT_EQ(state.Devices_Loaded, 6);
        EXPECT_EQ(window(1).Record.Hostname, "KEEPME");
        EXPECT_EQ(shell.Number_Of_Routers, 3);
        EXPECT_NE(shell.Device_Window(6), nullptr);
        EXPECT_NE(state.Topology_File, damaged);
        EXPECT_EQ(shell.Lab_Config_Set, "/labs/running.nwc");
        ASSERT_EQ(view.refused.size(), 1u);
        // Finding the text at position 0 means that the message starts with it: title T596, then
        // text T595, a blank line and the path.
        EXPECT_EQ(view.refused[0].rfind("T596|T595\r\n\r\n" + damaged + "\r\n", 0), 0u) << view.refused[0];
        EXPECT_NE(view.refused[0].find(c.reason), std::string::npos) << view.refused[0];
        const std::vector<std::string> log = shell_test::log_lines();
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find(c.reason), std::string::npos) << log.back();
    }
}

// The remote toolbar's chooser goes through the same check.
TEST_F(ShellMainTimer, AReloadOfAFileWithoutATopologyKeepsTheLab) {
    load(five_devices());
    const std::string empty = write_topology(Topology_Text(), "empty.top");
    // Here the refusal also reaches the caller as a false result, while the view is told in the
    // same way as for a load file.
    EXPECT_FALSE(Various_Functions::Reload_Topology(shell, empty));
    EXPECT_EQ(view.reloads, 0);
    EXPECT_EQ(state.Devices_Loaded, 6);
    EXPECT_EQ(view.refused.size(), 1u);
}

TEST_F(ShellMainTimer, LoadFileWaitsWhileACommandRuns) {
    load(five_devices());
    const std::string second = write_topology(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"), "b.top");
    write_file(shell::load_file_path(), "[General]\r\nTop=" + second + "\r\n");
    {
        shell::Strovan_Shell::Busy_Guard busy(shell);
        shell.Timer1_Timer();
        EXPECT_EQ(view.reloads, 0);
        // While the shell is busy the file is left in place, as that is what makes the load happen
        // later.
        EXPECT_TRUE(std::filesystem::exists(shell::load_file_path()));
        EXPECT_NE(shell.Device_Window(6), nullptr);
    }
    shell.Timer1_Timer();
    EXPECT_EQ(view.reloads, 1);
    EXPECT_EQ(state.Devices_Loaded, 1);
    EXPECT_FALSE(std::filesystem::exists(shell::load_file_path()));
}

// A message box inside the load lets the timer run; a load.ini arriving then
// waits until the load has finished.
TEST_F(ShellMainTimer, NoReloadFromInsideALoad) {
    Topology_Text big;
    big.general(201, 0, 0, 0);
    // 201 routers are one more than there can be device windows, and a load of that size brings up
    // one message box.
    for (int n = 1; n <= 201; ++n) big.router(n, "2500", "2501");
    const std::string small = write_topology(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"), "s.top");

    class Ticking_Boxes : public platform::MessageBoxService {
    public:
        shell::Strovan_Shell* shell = nullptr;
        int boxes = 0;
        platform::MessageResult show(const std::string&, const std::string&, platform::MessageIcon,
                                     platform::MessageButtons buttons) override {
            ++boxes;
            // Calls the timer from within the load itself, with load.ini already waiting. A reload
            // at this point would pull the devices away from under the load in progress.
            shell->Timer1_Timer();  // the box's event loop runs the timer
            return platform::first_button(buttons);
        }
    } ticking;
    ticking.shell = &shell;
    // The shell of the fixture works with scripted boxes, so a second state and shell are built
    // here on the ticking ones.
    Strovan_State other(timers, clock, random, ticking);
    shell::Strovan_Shell busy_shell(other);
    // Needed before the load, as show() goes through this pointer without testing it.
    ticking.shell = &busy_shell;
    busy_shell.set_view(&view);
    write_file(shell::load_file_path(), "[General]\r\nTop=" + small + "\r\n");
    other.Topology_File = write_topology(big, "big.top");
    busy_shell.Load_Simulation();
    EXPECT_EQ(ticking.boxes, 1);
    // The tick inside the box has started no reload, and the big lab was loaded to its end with
    // all 201 devices.
    EXPECT_EQ(view.reloads, 0);
    EXPECT_EQ(other.Devices_Loaded, 201);
    // The first tick after the load finds the file still there and swaps in the lab with one
    // router.
    busy_shell.Timer1_Timer();
    EXPECT_EQ(view.reloads, 1);
    EXPECT_EQ(other.Devices_Loaded, 1);
}

// The topologies the suite ships replace a running lab: none of them holds
// anything the damage check refuses.
TEST_F(ShellMainTimer, TheShippedTopologiesReplaceARunningLab) {
    const std::filesystem::path data = std::filesystem::path(TESSELT_SOURCE_DIR) / "data/topologies";
    for (const std::filesystem::path& file :
         {data / "sample.top", data / "fixtures/wan.top", data / "fixtures/cloud.top", data / "fixtures/spaced.top"}) {
        SCOPED_TRACE(file.string());
        // Each file has to replace a running lab of six devices, not the one loaded from the file
        // before.
        ASSERT_TRUE(Various_Functions::Reload_Topology(shell, write_topology(five_devices())));
        view = shell_test::Recording_View{};
        EXPECT_TRUE(Various_Functions::Reload_Topology(shell, file.string()));
        // If this fails, the first refusal is printed; the test for empty is there because the
        // message is evaluated beside it and an empty list has no first entry.
        EXPECT_TRUE(view.refused.empty()) << (view.refused.empty() ? "" : view.refused[0]);
        EXPECT_EQ(state.Topology_File, file.string());
    }
}

}  // namespace
