// Sets handed in over load.ini to a lab of every kind of device (a 2501, a
// 1912, a 5002, a 3550 and a station): a teacher's start set, as Drillbook
// hands it, loads whatever the console would take typed; a kept lab's folder,
// which the suite wrote itself, loads only whole, and one of its files cut at
// any line end is named by its place in the folder while the running lab
// stays as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/safe_path.h"
#include "platform/shell_ini.h"
#include "platform/strovan_log.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/shell_routines.h"
#include "tests/commands/command_fixture.h"
#include "tests/commands/loaded_lab_fixture.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Handed_Sets_Test : public Loaded_Lab_Test {
protected:
    void SetUp() override {
        load_lab(Topology, 5);
        if (!HasFatalFailure()) shell.Start_Timer1();
    }

    // load.ini as it is written, picked up by the next tick.
    void hand_in(const std::string& load_ini) {
        view.refused.clear();
        ASSERT_TRUE(platform::write_file_replacing(shell::load_file_path(), load_ini));
        timers.advance(1000);
        ASSERT_FALSE(fs::exists(shell::load_file_path()));
    }
    // What device n shows of its configuration, paged through to its end.
    std::string shown(int n) {
        frmDocument& window = *state.Device_Form(n);
        const bool cat = window.Record.Device_Type == "Switch5000";
        window.Type_Text(cat ? "\nenable\n\n" : "\nenable\n");
        const std::size_t before = window.txtout().Text.size();
        // The 5000 family has no running configuration to show: its VLANs show in "show vlan".
        window.Type_Text(cat ? "show vlan\n" : "show running-config\n");
        for (int page = 0; page < 20 && window.Record.Paused != kFalse; ++page) window.Type_Text(" ");
        return window.txtout().Text.substr(before);
    }
    // Every device's save form and saved configuration: the lab as it runs.
    std::vector<std::string> lab_state() {
        std::vector<std::string> texts;
        for (int n = 1; n <= state.Devices_Loaded; ++n) {
            const Device_Record& record = state.Device_Form(n)->Record;
            texts.push_back(config_files::Save_Form_Text(record) + "|" + record.Startup_Config);
        }
        return texts;
    }
    std::string text_of(const fs::path& path) { return platform::read_whole_file(path).value_or("<none>"); }

    static constexpr const char* Topology =
        "[General]\r\nNumberOfRouters= 1\r\nNumberOfSwitches= 3\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 0\r\n"
        "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
        "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=1900\r\nModel=1912\r\nEthernet= 12\r\n"
        "FastEthernet= 2\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
        "[Switch2]\r\nHostname=Switch 2\r\nDevicename=SW2\r\nSeries=5000\r\nModel=5002\r\nEthernet= 0\r\n"
        "FastEthernet= 14\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
        "[Switch3]\r\nHostname=Switch 3\r\nDevicename=SW3\r\nSeries=3500\r\nModel=3550\r\nEthernet= 0\r\n"
        "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
        "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n";

};

// A start set is the teacher's text: each hand-written form loads and the
// device shows what its file says; only what is no text at all is refused,
// and then the running lab stays as it was.
TEST_F(Handed_Sets_Test, AStartSetATeacherWroteLoadsAsTheConsoleTakesIt) {
    // Installed as Drillbook installs a lab package: no note of a kept lab.
    const fs::path package = folders.home() / "MyLabs" / "pack" / "lab1";
    struct Row {
        const char* name;
        int device;
        std::string file;
        std::vector<std::string> shown;  // what the device then shows
        const char* refused = nullptr;   // else: the reason it is refused
        bool missing = false;
    };
    const std::string address = "interface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\n";
    const std::vector<Row> rows = {
        {"a router's interface block only", 1,
         "interface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\n no shutdown\r\n",
         {"hostname Router\r\n", address}},
        {"abbreviated, as the console takes them", 1, "host CR1\r\nint e0\r\n ip add 192.168.9.1 255.255.255.0\r\nend\r\n",
         {"hostname CR1\r\n", address}},
        {"a whole file without its last line end", 1,
         "hostname CR1\r\ninterface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\nend",
         {"hostname CR1\r\n", address}},
        {"a UTF-8 byte-order mark", 1, "\xEF\xBB\xBFhostname CR1\r\ninterface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\nend\r\n",
         {"hostname CR1\r\n", address}},
        {"a byte-order mark and lines ended by LF alone", 1, "\xEF\xBB\xBFhost CR2\nint e0\n ip add 192.168.9.1 255.255.255.0",
         {"hostname CR2\r\n", address}},
        {"a 1912 file without End", 2, "hostname Access\r\nip address 10.1.1.2 255.255.255.0\r\n",
         {"hostname \"Access\"\r\n", "ip address 10.1.1.2 255.255.255.0\r\n"}},
        {"a 5002 file of one set vlan line", 3, "set vlan 2 2/1-4\r\n", {"2    VLAN0002", "active    2/1-4\r\n"}},
        {"a 3550 file of an interface block only", 4, "interface FastEthernet0/1\r\n description Uplink\r\n",
         {"hostname Switch\r\n", "interface FastEthernet0/1\r\n description Uplink\r\n"}},
        {"a station's address line", 5, "ipconfig /ip 10.1.1.20 255.255.255.0", {"10.1.1.20"}},
        {"NUL bytes", 1, std::string("hostname CR1\r\n\0\0\0\0end\r\n", 20), {}, "start1.rtr is damaged: it holds NUL bytes"},
        {"a binary file", 1, "\x7f" "ELF\x02\x01\x01\x03\x04", {}, "start1.rtr is damaged: it is no text"},
        {"an empty file", 3, "", {}, "SW2 (device 3): start3.rtr is empty"},
        {"a file that is not there", 4, "", {}, "SW3 (device 4): start4.rtr is missing", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(package);
        fs::create_directories(package);
        ASSERT_TRUE(platform::write_file_replacing(package / "lab1.top", Topology));
        ASSERT_TRUE(platform::write_file_replacing(package / "start.nwc", config_sets::Set_Header(1, 3, 1)));
        for (int n = 1; n <= 5; ++n) {
            const fs::path file = package / ("start" + std::to_string(n) + ".rtr");
            ASSERT_TRUE(platform::write_file_replacing(file, n == row.device ? row.file : std::string("!\r\n")));
            if (n == row.device && row.missing) fs::remove(file);
        }
        const std::vector<std::string> before = lab_state();
        hand_in("[General]\r\nTop=" + (package / "lab1.top").string() + "\r\nLoadNWC=" +
                (package / "start.nwc").string() + "\r\n");
        if (row.refused) {
            ASSERT_EQ(view.refused.size(), 1u);
            EXPECT_TRUE(holds(view.refused[0], row.refused)) << view.refused[0];
            EXPECT_EQ(lab_state(), before);
            continue;
        }
        ASSERT_TRUE(view.refused.empty()) << view.refused[0];
        const std::string screen = row.device == 5 ? state.Device_Form(5)->Record.Interfaces[1].Ip_Address
                                                   : shown(row.device);
        for (const std::string& part : row.shown) EXPECT_TRUE(holds(screen, part)) << part << " in:\n" << screen;
    }
}


// The same teacher's set chosen in the File menu's Load Multi Devices
// Configs loads too: a byte-order mark, no last line end, no hostname.
TEST_F(Handed_Sets_Test, AStartSetATeacherWroteLoadsFromTheMenu) {
    const fs::path package = folders.home() / "MyLabs" / "pack" / "lab2";
    fs::create_directories(package);
    ASSERT_TRUE(platform::write_file_replacing(package / "start.nwc", config_sets::Set_Header(1, 3, 1)));
    const std::vector<std::string> files = {"\xEF\xBB\xBFint e0\r\n ip add 192.168.9.1 255.255.255.0",
                                            "hostname Access\r\nip address 10.1.1.2 255.255.255.0",
                                            "set vlan 2 2/1-4", "\xEF\xBB\xBFinterface FastEthernet0/1\n description Uplink",
                                            "ipconfig /ip 10.1.1.20 255.255.255.0"};
    for (int n = 1; n <= 5; ++n)
        ASSERT_TRUE(platform::write_file_replacing(package / ("start" + std::to_string(n) + ".rtr"), files[n - 1]));
    sets.Load_Multi_Device_Configs((package / "start.nwc").string());
    EXPECT_TRUE(holds(shown(1), "interface Ethernet0\r\n ip address 192.168.9.1 255.255.255.0\r\n"));
    EXPECT_EQ(state.Device_Form(2)->Record.Hostname, "Access");
    EXPECT_TRUE(holds(shown(3), "active    2/1-4\r\n"));
    EXPECT_TRUE(holds(shown(4), "interface FastEthernet0/1\r\n description Uplink\r\n"));
    EXPECT_EQ(state.Device_Form(5)->Record.Interfaces[1].Ip_Address, "10.1.1.20");
}

// A kept lab's folder, which the suite wrote itself, is whole only with the
// last lines the suite writes. Each device file and each saved configuration
// of every kind, cut at each of its line ends and handed in as ./run.sh
// --resume <folder> hands it, is named by its place in the folder and loads
// nothing: the running lab, the kept labs and the note stay as they were.
// The folder whole brings every device back as it was kept.
TEST_F(Handed_Sets_Test, AKeptFolderCutAtAnyLineEndIsNamedAndLoadsNothing) {
    boxes.queue_answer(platform::MessageResult::Yes);
    boxes.queue_answer(platform::MessageResult::Yes);
    state.Device_Form(1)->Type_Text("\nenable\nconf t\nhostname KeptR1\ninterface Ethernet0\nip address 10.1.1.1 "
                                    "255.255.255.0\nexit\nip route 0.0.0.0 0.0.0.0 10.1.1.254\nline vty 0 4\npassword "
                                    "cisco\nlogin\nend\ncopy running-config startup-config\n\n");
    // The 5000 saves what it keeps when it reloads; the 1900 keeps its
    // configuration through a reload and has none saved apart.
    state.Device_Form(2)->Type_Text("\nenable\nconfigure terminal\nhostname KeptSW1\nip address 10.1.1.2 255.255.255.0\n"
                                    "exit\nreload\n");
    state.Device_Form(3)->Type_Text("\nenable\n\nset system name KeptSW2\nset vlan 2 2/1-4\nreload\n");
    state.Device_Form(4)->Type_Text("\nenable\nconf t\nhostname KeptSW3\ninterface FastEthernet0/1\ndescription Uplink\n"
                                    "end\ncopy running-config startup-config\n\n");
    state.Device_Form(5)->Type_Text("\nipconfig /ip 10.1.1.20 255.255.255.0\n");
    const std::vector<std::string> kept_state = lab_state();
    for (int n : {1, 3, 4}) ASSERT_FALSE(state.Device_Form(n)->Record.Startup_Config.empty()) << n;
    const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
    ASSERT_EQ(kept.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << kept.failure;
    // As ./run.sh --resume <folder> hands the folder in.
    const shell::Load_Request note = shell::read_load_file(kept.folder / shell::Resume_File_Name);
    ASSERT_TRUE(note.Saved);
    EXPECT_EQ(*note.Saved, (std::vector<int>{1, 3, 4}));
    const std::string resume = "[General]\r\nTop=" + note.Top + "\r\nLoadNWC=" + note.LoadNWC + "\r\nStartup=" +
                               note.Startup + "\r\nSaved=" + shell::saved_list_text(*note.Saved) + "\r\n";

    // Other work runs meanwhile.
    for (int n : {1, 4}) state.Device_Form(n)->Type_Text("conf t\nhostname Running" + std::to_string(n) + "\nend\n");
    const std::vector<std::string> running = lab_state();
    const std::string resume_note = text_of(shell::resume_file_path());
    const auto kept_count = [] {
        std::error_code error;
        return std::distance(fs::directory_iterator(shell::kept_folder(), error), fs::directory_iterator());
    };
    const auto kept_before = kept_count();

    const char* names[] = {"R1", "SW1", "SW2", "SW3", "PC1"};
    std::map<std::string, int> cuts;  // by file
    for (int n = 1; n <= 5; ++n) {
        for (const std::string& place : {"r" + std::to_string(n) + ".rtr", "startup/r" + std::to_string(n) + ".rtr"}) {
            const fs::path file = kept.folder / place;
            if ((n == 2 || n == 5) && place.rfind("startup", 0) == 0) continue;  // nothing saved apart
            const std::string whole = text_of(file);
            ASSERT_NE(whole, "<none>") << place;
            for (std::size_t p = whole.find('\n'); p != std::string::npos && p + 1 < whole.size(); p = whole.find('\n', p + 1)) {
                // A file of a kind with a closing word that keeps every line
                // up to it lost nothing: an editor's trim, which loads (the
                // replay paths test proves it). A station's and a 5000's have
                // none, and are cut there too.
                const bool closing_word = n != 3 && n != 5;
                if (closing_word && whole.find_first_not_of("\r\n", p + 1) == std::string::npos) continue;
                SCOPED_TRACE(place + " cut after byte " + std::to_string(p + 1) + " of " + std::to_string(whole.size()));
                ASSERT_TRUE(platform::write_file_replacing(file, whole.substr(0, p + 1)));
                hand_in(resume);
                ASSERT_EQ(view.refused.size(), 1u);
                const std::string said = std::string(names[n - 1]) + " (device " + std::to_string(n) + "): " + place + " is cut off";
                EXPECT_TRUE(holds(view.refused[0], said)) << view.refused[0];
                EXPECT_EQ(lab_state(), running);
                EXPECT_EQ(text_of(shell::resume_file_path()), resume_note);
                EXPECT_EQ(kept_count(), kept_before);
                ++cuts[place];
                if (HasFailure()) return;
            }
            ASSERT_TRUE(platform::write_file_replacing(file, whole));
        }
    }
    EXPECT_EQ(cuts.size(), 8u);
    EXPECT_GT(cuts["r1.rtr"], 20);
    EXPECT_GT(cuts["startup/r1.rtr"], 20);
    EXPECT_GT(cuts["r3.rtr"], 10);
    EXPECT_GT(cuts["r2.rtr"], 40);

    // Whole, the folder brings the lab back as it was kept; the running lab
    // is kept first.
    hand_in(resume);
    ASSERT_TRUE(view.refused.empty()) << view.refused[0];
    EXPECT_EQ(lab_state(), kept_state);
    EXPECT_EQ(kept_count(), kept_before + 1);
    EXPECT_TRUE(holds(shown(1), "hostname KeptR1\r\n"));
}

// An autosave is the suite's own too: chosen in the menu, one cut is named
// and nothing of it is loaded; whole, it loads.
TEST_F(Handed_Sets_Test, AnAutosaveCutIsNamedInTheMenuAndLoadsNothing) {
    state.Device_Form(1)->Type_Text("\nenable\nconf t\nhostname Saved1\nend\n");
    shell.Autosave_Seconds = 1;
    timers.advance(1000);
    shell.Autosave_Seconds = 0;
    const fs::path day = folders.home() / "autosave" / "3-7";
    const std::string whole = text_of(day / "r1.rtr");
    ASSERT_TRUE(holds(whole, "hostname Saved1\r\n")) << whole;
    state.Device_Form(1)->Type_Text("conf t\nhostname Running1\nend\n");
    const std::vector<std::string> running = lab_state();

    ASSERT_TRUE(platform::write_file_replacing(day / "r1.rtr", whole.substr(0, whole.find("hostname"))));
    const std::size_t shown_before = boxes.shown().size();
    sets.Load_Multi_Device_Configs((day / "r.nwc").string());
    ASSERT_EQ(boxes.shown().size(), shown_before + 1);
    EXPECT_TRUE(holds(boxes.shown().back().text, "R1 (device 1): r1.rtr is cut off: it ends before its closing \"end\" line"))
        << boxes.shown().back().text;
    EXPECT_EQ(lab_state(), running);

    ASSERT_TRUE(platform::write_file_replacing(day / "r1.rtr", whole));
    sets.Load_Multi_Device_Configs((day / "r.nwc").string());
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "Saved1");
}

}  // namespace
}  // namespace commands_test
