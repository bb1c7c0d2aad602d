// Every way a configuration line reaches a device, in one table: typed at
// the console, pasted, a teacher's start set handed in, a file merged or
// loaded over the device, "copy startup-config running-config", "copy tftp
// running-config", a kept lab taken up again and a configuration set chosen
// in the menu. Each takes the same lines, white space of any kind included,
// and leaves every interface shut or open as a real router would: a merge
// changes only what its lines say; a device that comes up from a text opens
// the interfaces the text names unless it shuts them, and one it never names
// keeps its default. The setup dialogue's script and the tftp copies that
// fail end the same way: every console of the lab goes on at its prompt and
// the lab still answers. Then kept folders touched by an editor: they load
// unless a line is really lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/safe_path.h"
#include "platform/shell_ini.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_menus.h"
#include "simulator/commands/config_sets.h"
#include "simulator/console/device_window.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/network/network_part.h"
#include "simulator/routing/routing_services.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/paste_config.h"
#include "simulator/show/running_config.h"
#include "tests/commands/loaded_lab_fixture.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The ways in.
enum class Path {
    Typed,           // at the console, a tab key and all
    Pasted,          // the paste window
    Start_Set,       // a teacher's set handed in through load.ini
    Merge_File,      // Load Single Device Config, merged
    Overwrite_File,  // Load Single Device Config over the device
    Copy_Startup,    // copy startup-config running-config
    Copy_Tftp,       // copy tftp running-config, from the station's tftp store
    Kept_Lab,        // a kept lab's folder handed in as ./run.sh --resume hands it
    Config_Set,      // Load Multi Devices Configs
    Reload,          // reload, answered No: the device restarts from its saved text
    Setup_Script,    // the setup dialogue after a reload of the setup lab, its script applied
    Tftp_No_File,    // copy tftp running-config through its questions, a file the server lacks
    Tftp_No_Server,  // copy tftp running-config from an address nobody answers at
    Tftp_No_Host,    // copy tftp running-config from a name that is no known host
    Startup_From_Tftp_No_File,  // copy tftp startup-config, a file the server lacks
    Running_To_Tftp_No_Server,  // copy running-config tftp to an address nobody answers at
};

const char* name_of(Path path) {
    switch (path) {
        case Path::Typed: return "typed";
        case Path::Pasted: return "pasted";
        case Path::Start_Set: return "a start set";
        case Path::Merge_File: return "a file merged";
        case Path::Overwrite_File: return "a file over the device";
        case Path::Copy_Startup: return "copy startup-config running-config";
        case Path::Copy_Tftp: return "copy tftp running-config";
        case Path::Kept_Lab: return "a kept lab";
        case Path::Config_Set: return "a configuration set";
        case Path::Reload: return "a reload";
        case Path::Setup_Script: return "the setup dialogue's script";
        case Path::Tftp_No_File: return "copy tftp running-config, no such file";
        case Path::Tftp_No_Server: return "copy tftp running-config, no server there";
        case Path::Tftp_No_Host: return "copy tftp running-config, no such host";
        case Path::Startup_From_Tftp_No_File: return "copy tftp startup-config, no such file";
        case Path::Running_To_Tftp_No_Server: return "copy running-config tftp, no server there";
    }
    return "?";
}

class Replay_Paths_Test : public Loaded_Lab_Test {
protected:
    void SetUp() override {
        load_lab(Topology, 2);
        if (HasFatalFailure()) return;
        state.set_network(&panel);
        state.set_routing(&routing);
        panel.set_seams(&seams);
        panel.Start_Keepalive_Timer();
        platform::set_file_dialogs(&dialogs);
        shell.Start_Timer1();
    }
    void TearDown() override {
        platform::set_file_dialogs(nullptr);
        panel.Stop_Keepalive_Timer();
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
        state.set_routing(nullptr);
        state.set_network(nullptr);
        Loaded_Lab_Test::TearDown();
    }

    frmDocument& r1() { return *state.Device_Form(1); }
    frmDocument& pc1() { return *state.Device_Form(2); }

    // The console at privileged mode, whatever it stood at.
    void privileged() { r1().Type_Text(r1().Record.Cli_Mode > global::Mode_Privileged ? "\nend\n" : "\nenable\n"); }
    void typed(const std::string& keys) {
        privileged();
        r1().Type_Text(keys);
    }

    // "shut" or "open", by the interface's name.
    std::string shut_state(const std::string& name) {
        const Device_Record& record = r1().Record;
        for (int slot = 1; slot <= record.Interface_Count; ++slot)
            if (record.Interfaces[slot].Interface_Name == name) return is_true(record.Interfaces[slot].Shutdown) ? "shut" : "open";
        return "missing";
    }
    std::string shut_states() {
        return "Ethernet0 " + shut_state("Ethernet0") + ", Serial0 " + shut_state("Serial0") + ", Serial1 " +
               shut_state("Serial1");
    }
    std::string shown() {
        privileged();
        const std::size_t before = r1().txtout().Text.size();
        r1().Type_Text("show running-config\n");
        for (int page = 0; page < 20 && r1().txtin().Text == "--MORE--"; ++page) r1().Type_Text(" ");
        return r1().txtout().Text.substr(before);
    }

    // load.ini as it is written, picked up by the next tick.
    void hand_in(const std::string& load_ini) {
        view.refused.clear();
        ASSERT_TRUE(platform::write_file_replacing(shell::load_file_path(), load_ini));
        timers.advance(1000);
        ASSERT_FALSE(fs::exists(shell::load_file_path()));
    }
    void hand_in_kept(const fs::path& folder) {
        const shell::Load_Request note = shell::read_load_file(folder / shell::Resume_File_Name);
        std::string ini = "[General]\r\nTop=" + note.Top + "\r\nLoadNWC=" + note.LoadNWC + "\r\n";
        if (note.Saved && !note.Saved->empty())
            ini += "Startup=" + note.Startup + "\r\nSaved=" + shell::saved_list_text(*note.Saved) + "\r\n";
        hand_in(ini);
    }

    // The text reaches R1 the way named; an empty text stands for the
    // device's own: its saved configuration, its file as the File menu or a
    // set writes it, its kept lab as a stop keeps it.
    void deliver(Path path, const std::string& text) {
        const fs::path files = folders.home() / "files";
        fs::create_directories(files);
        state.Current_Device_Record().Device_Number = 1;
        switch (path) {
            case Path::Typed: {
                typed("configure terminal\n");
                r1().Type_Text(text);
                r1().Type_Text("\nend\n");
                break;
            }
            case Path::Pasted: {
                shell::frmpasteconfigs paste(state, platform::suite_data_folder(),
                                             [](frmDocument& window, const fs::path& file) {
                                                 config_files::LoadRouterConfigFromFile(
                                                     window, file, false, config_files::Start::Merge);
                                             });
                paste.txtconfig = text;
                paste.cmdok_Click();
                break;
            }
            case Path::Start_Set: {
                const fs::path package = folders.home() / "MyLabs" / "lab";
                fs::create_directories(package);
                ASSERT_TRUE(platform::write_file_replacing(package / "lab.top", Topology));
                ASSERT_TRUE(platform::write_file_replacing(package / "start.nwc", config_sets::Set_Header(1, 0, 1)));
                ASSERT_TRUE(platform::write_file_replacing(package / "start1.rtr", text));
                ASSERT_TRUE(platform::write_file_replacing(package / "start2.rtr", "!\r\n"));
                hand_in("[General]\r\nTop=" + (package / "lab.top").string() + "\r\nLoadNWC=" +
                        (package / "start.nwc").string() + "\r\n");
                ASSERT_TRUE(view.refused.empty()) << view.refused[0];
                break;
            }
            case Path::Merge_File:
            case Path::Overwrite_File: {
                const fs::path file = files / "r1.rtr";
                if (text.empty()) {
                    dialogs.queue_answer(file.string());
                    menus.mnu_save_router_config_Click();
                } else {
                    ASSERT_TRUE(platform::write_file_replacing(file, text));
                }
                dialogs.queue_answer(file.string());
                if (path == Path::Merge_File) menus.mnu_load_config_merge_Click();
                else menus.mnu_load_router_config_Click();
                break;
            }
            case Path::Copy_Startup:
                if (!text.empty()) r1().Record.Startup_Config = text;
                typed("copy startup-config running-config\n");
                break;
            case Path::Copy_Tftp: {
                Device_Record& station = pc1().Record;
                station.Tftp_File_Count = 1;
                station.Tftp_Files[1].File_Name = "r1.cfg";
                // As an upload stores a text that begins with its line end:
                // the transfer's own character (the CR) is not kept, and the
                // one after "$" in a download is the transfer's again.
                station.Tftp_Files[1].File_Text = "\n" + text;
                typed("copy tftp running-config 192.168.1.10 r1.cfg\n");
                break;
            }
            case Path::Kept_Lab: {
                const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
                ASSERT_FALSE(kept.folder.empty()) << kept.failure;
                // A kept lab's file edited by hand.
                if (!text.empty()) {
                    ASSERT_TRUE(platform::write_file_replacing(kept.folder / "r1.rtr", text));
                }
                hand_in_kept(kept.folder);
                ASSERT_TRUE(view.refused.empty()) << view.refused[0];
                break;
            }
            case Path::Config_Set: {
                const fs::path set = files / "set.nwc";
                if (text.empty()) {
                    ASSERT_TRUE(sets.Save_Entire_Config(set.string()));
                } else {
                    ASSERT_TRUE(platform::write_file_replacing(set, config_sets::Set_Header(1, 0, 1)));
                    ASSERT_TRUE(platform::write_file_replacing(files / "set1.rtr", text));
                    ASSERT_TRUE(platform::write_file_replacing(files / "set2.rtr", "!\r\n"));
                }
                sets.Load_Multi_Device_Configs(set.string());
                break;
            }
            case Path::Reload:
                if (!text.empty()) r1().Record.Startup_Config = text;
                boxes.queue_answer(platform::MessageResult::No);
                typed("reload\n");
                break;
            case Path::Setup_Script:
                // Neither serial port configured (the lab's 2501 lists
                // them first), Ethernet0 addressed, selection 2, then
                // Return to get started.
                boxes.queue_answer(platform::MessageResult::No);
                typed("reload\n");
                ASSERT_EQ(r1().Record.Console_State, "SETUP-WIZARD");
                r1().Type_Text("yes\nno\nno\nR1\nsesame\nplain\nvtypass\nno\n\n\n\n\n\n"
                               "no\nno\n\n\n192.168.1.1\n255.255.255.0\n\n\n");
                break;
            case Path::Tftp_No_File:
                typed("copy tftp running-config\n192.168.1.10\nnosuchfile\n");
                break;
            case Path::Tftp_No_Server:
                typed("copy tftp running-config\n192.168.1.99\nr1.cfg\n");
                break;
            case Path::Tftp_No_Host:
                typed("copy tftp running-config\nnohost\nr1.cfg\n");
                break;
            case Path::Startup_From_Tftp_No_File:
                typed("copy tftp startup-config\n192.168.1.10\nnosuchfile\n");
                break;
            case Path::Running_To_Tftp_No_Server:
                typed("copy running-config tftp\n192.168.1.99\nr1.cfg\n");
                break;
        }
    }

    // R1's Ethernet0 on the station's segment, open, for the tftp copy; the
    // station answers at 192.168.1.10.
    void cable_ready() {
        typed("configure terminal\ninterface Ethernet0\nip address 192.168.1.1 255.255.255.0\nno shutdown\nend\n");
        pc1().Type_Text("\nipconfig /ip 192.168.1.10 255.255.255.0\n");
        // The line up, and the station's address learnt as a first ping
        // learns it.
        timers.advance(10000);
        typed("ping 192.168.1.10\n");
        timers.advance(3000);
    }

    static constexpr const char* Topology =
        "[General]\r\nNumberOfRouters= 1\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 1\r\n"
        "[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
        "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
        "[Connector1]\r\ndev1name=Router 1\r\ndev2name=PC 1\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
        "dev2interface=Ethernet 0\r\ncaption=R1-PC1\r\n";

    network::Network_Part panel{state, network::Cable_View{&shell.Cable_Table, &shell.Cable_Count}};
    engine::Engine_Seams seams;
    Routing_Table_Services routing;
    platform::ScriptedFileDialogs dialogs;
    config_menus::Config_Menus menus{shell};
};

// Tabs where an editor or a teacher puts them: between words, in front of a
// line, after a blank, alone on a line. Typed, the tab key completes the
// keyword before it and the next word follows after a blank; in a file, a
// tab stands between words as a blank does. Every way in takes every line.
TEST_F(Replay_Paths_Test, EveryWayInTakesTheSameLinesWhateverTheirWhiteSpace) {
    const std::string text =
        "hostname\tCR1\r\n"
        "ip\thost\tPC1 192.168.1.10\r\n"
        "\t\r\n"
        "access-list\t1 permit 192.168.1.0 0.0.0.255\r\n"
        "interface\tEthernet0\r\n"
        "\tip address 192.168.1.1 255.255.255.0\r\n"
        " \tno shutdown\r\n"
        "router rip\r\n"
        "\tnetwork\t192.168.1.0\r\n"
        "end\r\n";
    for (const Path path : {Path::Typed, Path::Pasted, Path::Start_Set, Path::Merge_File, Path::Overwrite_File,
                            Path::Copy_Startup, Path::Copy_Tftp, Path::Kept_Lab, Path::Config_Set, Path::Reload}) {
        SCOPED_TRACE(name_of(path));
        // A lab as it starts, R1 reset to its factory state; the tftp copy
        // needs its Ethernet0 open towards the station.
        hand_in("[General]\r\nTop=" + (lab / "lab.top").string() + "\r\n");
        if (path == Path::Copy_Tftp) cable_ready();
        deliver(path, path == Path::Typed ? text.substr(0, text.rfind("end")) : text);
        if (HasFatalFailure()) return;
        const std::string screen = shown();
        EXPECT_EQ(r1().Record.Hostname, "CR1");
        for (const char* part : {"interface Ethernet0\r\n ip address 192.168.1.1 255.255.255.0\r\n",
                                 "router rip\r\n network 192.168.1.0\r\n", "ip host PC1 192.168.1.10\r\n",
                                 "access-list 1 permit 192.168.1.0 0.0.0.255\r\n"}) {
            EXPECT_TRUE(holds(screen, part)) << part << " in:\n" << screen;
        }
        EXPECT_EQ(shut_state("Ethernet0"), "open");
    }
}

// R1 with Ethernet0 and Serial0 open, saved, then Serial0 shut by the
// student. Each way in leaves every interface as a real router would.
TEST_F(Replay_Paths_Test, EachWayInLeavesTheShutStateAsARealRouterWould) {
    struct Row {
        const char* name;
        std::vector<Path> paths;
        std::string text;      // empty: the device's own (saved, kept, written)
        std::string expected;  // shut_states() after it
    };
    const std::string all_shut = "Ethernet0 shut, Serial0 shut, Serial1 shut";
    const std::string as_it_was = "Ethernet0 open, Serial0 shut, Serial1 shut";
    const std::string named = "interface Ethernet0\r\n ip address 192.168.1.1 255.255.255.0\r\n";
    const std::vector<Row> rows = {
        // A merge changes only what its lines say.
        {"a merge of an access list", {Path::Typed, Path::Pasted, Path::Merge_File, Path::Copy_Tftp},
         "access-list 1 permit any\r\n", as_it_was},
        {"the saved configuration merged back", {Path::Copy_Startup}, "", as_it_was},
        {"a merge that names the shut interface", {Path::Pasted, Path::Merge_File, Path::Copy_Tftp},
         "interface Serial0\r\n description Backup\r\n", as_it_was},
        {"a merge that opens it", {Path::Pasted, Path::Merge_File, Path::Copy_Tftp},
         "interface Serial0\r\n no shutdown\r\n", "Ethernet0 open, Serial0 open, Serial1 shut"},
        // A device that comes up from a text names nothing: every interface
        // keeps its default (a router's start shut).
        {"a host name only, into a device reset or new",
         {Path::Start_Set, Path::Overwrite_File, Path::Kept_Lab, Path::Reload}, "hostname CR1\r\nend\r\n", all_shut},
        // A set into the running lab resets nothing: what it never names
        // stays as it was.
        {"a host name only, as a set into the running lab", {Path::Config_Set}, "hostname CR1\r\nend\r\n", as_it_was},
        // An interface it names comes up unless it shuts it.
        {"an interface block without a shutdown line, into a device reset or new",
         {Path::Start_Set, Path::Overwrite_File, Path::Kept_Lab, Path::Reload}, named + "end\r\n",
         "Ethernet0 open, Serial0 shut, Serial1 shut"},
        {"a block that names Serial0 and one that shuts Ethernet0",
         {Path::Start_Set, Path::Overwrite_File, Path::Kept_Lab, Path::Reload, Path::Config_Set},
         "interface Serial0\r\n description Backup\r\ninterface Ethernet0\r\n shutdown\r\nend\r\n",
         "Ethernet0 shut, Serial0 open, Serial1 shut"},
        {"an interface named twice, shut in its first block", {Path::Start_Set, Path::Overwrite_File, Path::Reload},
         "interface Serial1\r\n shutdown\r\ninterface Ethernet0\r\ninterface Serial1\r\n description Spare\r\nend\r\n",
         "Ethernet0 open, Serial0 shut, Serial1 shut"},
    };
    for (const Row& row : rows) {
        for (const Path path : row.paths) {
            SCOPED_TRACE(std::string(row.name) + ", " + name_of(path));
            hand_in("[General]\r\nTop=" + (lab / "lab.top").string() + "\r\n");
            cable_ready();
            typed("configure terminal\ninterface Serial0\nip address 10.0.0.1 255.255.255.252\nno shutdown\nend\n"
                  "copy running-config startup-config\n\nconfigure terminal\ninterface Serial0\nshutdown\nend\n");
            ASSERT_EQ(shut_states(), as_it_was);
            ASSERT_TRUE(holds(r1().Record.Startup_Config, "interface Serial0\r\n ip address 10.0.0.1"));
            deliver(path, row.text);
            if (HasFatalFailure()) return;
            EXPECT_EQ(shut_states(), row.expected);
        }
    }
}

// Every replay path and every tftp copy that fails, from R1 with Ethernet0
// and Serial0 open, saved, then Serial0 shut (the setup lab's router with
// Ethernet0 open and nothing saved): the configuration afterwards
// is what was replayed (an interface shut only where the text or the script
// says so), every console of the lab answers its next command with its
// prompt, and the station still reaches R1.
TEST_F(Replay_Paths_Test, EveryReplayPathEndsWithEveryConsoleAtItsPromptAndTheLabAnswering) {
    struct Row {
        const char* name;
        std::vector<Path> paths;
        std::string text;      // the configuration replayed, where the path takes one
        std::string expected;  // shut_states() after it
        std::string hostname;
        std::string shown;     // on R1's console meanwhile, where the copy has something to say
    };
    const std::string as_it_was = "Ethernet0 open, Serial0 shut, Serial1 shut";
    const std::string text =
        "hostname CR1\r\ninterface Ethernet0\r\n ip address 192.168.1.1 255.255.255.0\r\ninterface Serial0\r\n"
        " description Backup\r\ninterface Serial1\r\n ip address 10.0.1.1 255.255.255.252\r\n no shutdown\r\nend\r\n";
    const std::vector<Row> rows = {
        {"a merge opens only what its lines open",
         {Path::Pasted, Path::Merge_File, Path::Copy_Tftp, Path::Copy_Startup},
         text, "Ethernet0 open, Serial0 shut, Serial1 open", "CR1", ""},
        {"a device that comes up from the text opens what it names",
         {Path::Overwrite_File, Path::Start_Set}, text, "Ethernet0 open, Serial0 open, Serial1 open", "CR1", ""},
        {"a set into the running lab opens what it names", {Path::Config_Set}, text,
         "Ethernet0 open, Serial0 open, Serial1 open", "CR1", ""},
        {"the setup script opens the interface it addresses and shuts the others", {Path::Setup_Script}, "",
         "Ethernet0 open, Serial0 shut, Serial1 shut", "R1", ""},
        {"a copy of a file the server lacks changes nothing", {Path::Tftp_No_File, Path::Startup_From_Tftp_No_File}, "",
         as_it_was, "Router", "Error opening tftp://192.168.1.10/nosuchfile"},
        {"a copy from an address nobody answers at changes nothing",
         {Path::Tftp_No_Server, Path::Running_To_Tftp_No_Server}, "", as_it_was, "Router",
         "Error opening tftp://192.168.1.99/r1.cfg"},
        {"a copy from a name no host has changes nothing", {Path::Tftp_No_Host}, "", as_it_was, "Router",
         "% Unrecognized host or address, or protocol not running."},
    };
    const fs::path setup_lab = lab / "lab6.top";
    ASSERT_TRUE(platform::write_file_replacing(setup_lab, Topology));
    for (const Row& row : rows) {
        for (const Path path : row.paths) {
            SCOPED_TRACE(std::string(row.name) + ", " + name_of(path));
            // Only the first router of the setup lab asks the questions.
            hand_in("[General]\r\nTop=" + (path == Path::Setup_Script ? setup_lab : lab / "lab.top").string() + "\r\n");
            cable_ready();
            // The setup lab's router starts with nothing saved, so its
            // reload comes up with every interface shut.
            if (path != Path::Setup_Script) {
                typed("configure terminal\ninterface Serial0\nip address 10.0.0.1 255.255.255.252\nno shutdown\nend\n"
                      "copy running-config startup-config\n\nconfigure terminal\ninterface Serial0\nshutdown\nend\n");
                ASSERT_EQ(shut_states(), as_it_was);
            }
            const std::string saved = r1().Record.Startup_Config;
            const std::string station_prompt = pc1().txtin().Text;
            ASSERT_FALSE(station_prompt.empty());
            const std::size_t before = r1().txtout().Text.size();
            deliver(path, row.text);
            if (HasFatalFailure()) return;
            // A file's replay starts the screen afresh.
            const std::string& all = r1().txtout().Text;
            const std::string screen = all.size() >= before ? all.substr(before) : all;
            if (!row.shown.empty()) EXPECT_TRUE(holds(screen, row.shown)) << screen;
            EXPECT_EQ(r1().Record.Hostname, row.hostname);
            EXPECT_EQ(shut_states(), row.expected);
            if (path == Path::Setup_Script) {
                // The script becomes the saved configuration, as it runs.
                const std::string running = global::Build_Running_Config(r1().Record);
                EXPECT_EQ(r1().Record.Startup_Config, running);
                const std::size_t block = running.find("interface Ethernet0");
                ASSERT_NE(block, std::string::npos) << running;
                EXPECT_FALSE(holds(running.substr(block, running.find('!', block) - block), " shutdown")) << running;
            } else if (row.hostname == "Router") {
                EXPECT_EQ(r1().Record.Startup_Config, saved);
            }

            // Every console of the lab answers its next command with its
            // prompt.
            r1().Type_Text("show clock\n");
            EXPECT_EQ(r1().txtin().Text, r1().Prompt());
            EXPECT_EQ(r1().txtin().Text.rfind(row.hostname, 0), 0u) << r1().txtin().Text;
            pc1().Type_Text("ipconfig\n");
            EXPECT_EQ(pc1().txtin().Text, station_prompt);
            // And the lab answers: the station reaches R1 (its address set
            // again where a handed-in lab started it afresh).
            pc1().Type_Text("ipconfig /ip 192.168.1.10 255.255.255.0\n");
            timers.advance(10000);
            const std::size_t station_before = pc1().txtout().Text.size();
            pc1().Type_Text("ping 192.168.1.1\n");
            timers.advance(3000);
            const std::string pinged = pc1().txtout().Text.substr(station_before);
            EXPECT_TRUE(holds(pinged, "Packets: Sent = 5, Received = 5")) << pinged;
            EXPECT_EQ(pc1().txtin().Text, station_prompt);
        }
    }
}

// The suite's own files name every interface and shut only what was shut:
// a lab saved with interfaces open and shut comes back the same through every
// way a device comes up from a file, and the saved text of an open port
// holds no "no shutdown" that a merge would open a shut port with.
TEST_F(Replay_Paths_Test, TheSuitesOwnFilesBringBackEachInterfaceOpenOrShut) {
    const std::string kept = "Ethernet0 open, Serial0 shut, Serial1 open";
    for (const Path path : {Path::Overwrite_File, Path::Kept_Lab, Path::Config_Set, Path::Reload}) {
        SCOPED_TRACE(name_of(path));
        hand_in("[General]\r\nTop=" + (lab / "lab.top").string() + "\r\n");
        cable_ready();
        typed("configure terminal\nhostname Own\ninterface Serial0\nip address 10.0.0.1 255.255.255.252\nno shutdown\n"
              "shutdown\ninterface Serial1\nip address 10.0.1.1 255.255.255.252\nno shutdown\nend\n"
              "copy running-config startup-config\n\n");
        ASSERT_EQ(shut_states(), kept);
        const std::string saved = r1().Record.Startup_Config;
        EXPECT_FALSE(holds(saved, "no shutdown")) << saved;
        EXPECT_TRUE(holds(saved, "interface Serial0\r\n ip address 10.0.0.1 255.255.255.252\r\n no ip "
                                 "directed-broadcast\r\n shutdown\r\n!\r\ninterface Serial1\r\n ip address "
                                 "10.0.1.1 255.255.255.252\r\n no ip directed-broadcast\r\n!\r\n"))
            << saved;
        if (path == Path::Config_Set) {
            // Where the device does not start again from its defaults, what
            // the set says is still what it gets.
            const fs::path set = folders.home() / "files" / "own.nwc";
            fs::create_directories(set.parent_path());
            ASSERT_TRUE(sets.Save_Entire_Config(set.string()));
            typed("configure terminal\ninterface Serial0\nno shutdown\ninterface Serial1\nshutdown\nend\n");
            ASSERT_EQ(shut_states(), "Ethernet0 open, Serial0 open, Serial1 shut");
            sets.Load_Multi_Device_Configs(set.string());
        } else {
            deliver(path, "");
        }
        if (HasFatalFailure()) return;
        EXPECT_EQ(r1().Record.Hostname, "Own");
        EXPECT_EQ(shut_states(), kept);
    }
}

// A kept folder an editor re-saved: trimmed of its last empty line, of its
// final line end, written with other line ends, loads as the lab it is; a
// station's file has no closing word, so only its empty line shows it
// whole; a file cut before its closing line is named and loads nothing. A
// saved configuration of blanks only, as earlier versions kept the setup
// lab's, is an empty one.
TEST_F(Replay_Paths_Test, KeptFoldersAnEditorReSavedLoadUnlessALineIsLost) {
    typed("configure terminal\nhostname KeptR1\ninterface Ethernet0\nip address 192.168.1.1 255.255.255.0\n"
          "no shutdown\nend\ncopy running-config startup-config\n\n");
    pc1().Type_Text("\nipconfig /ip 192.168.1.10 255.255.255.0\n");
    const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
    ASSERT_EQ(kept.outcome, shell::Strovan_Shell::Keep_Outcome::Kept) << kept.failure;
    const std::string r1_file = platform::read_whole_file(kept.folder / "r1.rtr").value_or("");
    const std::string saved_file = platform::read_whole_file(kept.folder / "startup" / "r1.rtr").value_or("");
    const std::string set_file = platform::read_whole_file(kept.folder / "r.nwc").value_or("");
    const std::string pc_file = platform::read_whole_file(kept.folder / "r2.rtr").value_or("");
    ASSERT_TRUE(r1_file.size() > 6 && r1_file.substr(r1_file.size() - 7) == "end\r\n\r\n") << r1_file;
    const std::string saved_text = r1().Record.Startup_Config;

    const auto trimmed = [](std::string text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
        return text;
    };
    const auto lf_only = [](std::string text) {
        std::erase(text, '\r');
        return text;
    };
    struct Row {
        const char* name;
        std::string file;  // relative to the kept folder
        std::string text;
        const char* refused = nullptr;
    };
    const std::vector<Row> rows = {
        {"the empty line after end trimmed", "r1.rtr", r1_file.substr(0, r1_file.size() - 2)},
        {"every line end after end trimmed", "r1.rtr", trimmed(r1_file)},
        {"written with LF line ends", "r1.rtr", lf_only(r1_file)},
        {"written with LF line ends, trimmed", "r1.rtr", trimmed(lf_only(r1_file))},
        {"blank lines after end", "r1.rtr", r1_file + "\r\n\r\n"},
        {"the saved configuration trimmed", "startup/r1.rtr", trimmed(saved_file)},
        {"the set file trimmed", "r.nwc", trimmed(set_file)},
        {"a saved configuration of blanks only", "startup/r1.rtr", std::string(16, ' ') + "\r\n"},
        {"cut before its end line", "r1.rtr", r1_file.substr(0, r1_file.rfind("end")),
         "R1 (device 1): r1.rtr is cut off: it ends before its closing \"end\" line"},
        {"the saved configuration cut before its end line", "startup/r1.rtr", saved_file.substr(0, saved_file.rfind("end")),
         "R1 (device 1): startup/r1.rtr is cut off: it ends before its closing \"end\" line"},
        {"a station's file trimmed", "r2.rtr", trimmed(pc_file),
         "PC1 (device 2): r2.rtr is cut off: it ends before the empty line that closes it"},
        {"the set file cut in its counts", "r.nwc", set_file.substr(0, set_file.find("Number of PCs")),
         "(the configuration set) is cut off"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path copy = kept.folder.parent_path() / "edited";
        fs::remove_all(copy);
        fs::copy(kept.folder, copy, fs::copy_options::recursive);
        ASSERT_TRUE(platform::write_file_replacing(copy / row.file, row.text));
        // Another lab runs meanwhile.
        hand_in("[General]\r\nTop=" + (lab / "lab.top").string() + "\r\n");
        hand_in_kept(copy);
        if (row.refused) {
            ASSERT_EQ(view.refused.size(), 1u);
            EXPECT_TRUE(holds(view.refused[0], row.refused)) << view.refused[0];
            EXPECT_EQ(r1().Record.Hostname, "Router");
            continue;
        }
        ASSERT_TRUE(view.refused.empty()) << view.refused[0];
        EXPECT_EQ(r1().Record.Hostname, "KeptR1");
        EXPECT_EQ(shut_state("Ethernet0"), "open");
        EXPECT_EQ(pc1().Record.Interfaces[1].Ip_Address, "192.168.1.10");
        if (row.file == std::string("startup/r1.rtr") && row.text.find("end") == std::string::npos) {
            EXPECT_EQ(r1().Record.Startup_Config, "");
        } else {
            EXPECT_EQ(r1().Record.Startup_Config, saved_text);
        }
    }
}

}  // namespace
}  // namespace commands_test
