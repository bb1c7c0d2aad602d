/*
 * Gives each test its own main window and records what that window asks of the outside. SetUp
 * prepares the startup data, the language table and the parser, but builds no window; load() does
 * that through make(), connects the recorders and runs the form's load. A test can therefore
 * change the startup data or the table first and have the load see it. Services and recorders are
 * fixture members, so they can still be read after the window is gone. The table, its lookup and
 * the parser are shared by the whole process, and TearDown resets them.
 */
#pragma once
// frmMain on Qt's offscreen platform over manual services: simulated time,
// scripted message boxes and program starts, a language table whose text n
// reads "T<n>", and a one-command parser ("show version") whose runs are
// recorded with the device number of the working copy.

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/widgets_app.h"
#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/shell_ini.h"
#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/ui/main_window.h"
#include "simulator/console/command_parser.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/language_table_file.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/telnet_program.h"
#include "simulator/ui/device_window_view.h"

namespace main_window_test {

namespace fs = std::filesystem;

using ui_test::widgets_app;

// A language table file whose text n is "T<n>" in every column, numbers 0..last.
inline std::string numbered_table_bytes(int last) {
    std::string bytes;
    for (int n = 0; n <= last; ++n) {
        std::string text("T");
        text += std::to_string(n);
        // The same text fills all five text columns, so the expected captions do not depend on the
        // language chosen. The bound is inclusive: a last of 399 appends 400 records.
        shell::append_language_record(bytes, {std::to_string(n), "", text, text, text, text, text});
    }
    return bytes;
}

// Two routers, a 2950 switch and a station, the switch cabled to the station.
inline const char* const Four_Device_Topology =
    "[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 1\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 1\r\n"
    "[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
    "[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\nSerial= 2\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nSeries=2900\r\nModel=2950\r\nFastEthernet= 12\r\n"
    "[PC1]\r\nName=PC 1\r\n"
    "[Connector1]\r\ndev1name=Switch 1\r\ndev1interface=Fast Ethernet 0/2\r\nconnectortype=Ethernet\r\n"
    "dev2name=PC 1\r\ndev2interface=Ethernet 0\r\n";

// Records what the load and the telnet interface ask of the other parts.
struct Recording_Parts : ui::Main_Window_Parts {
    // Window numbers in the order of the calls, so a test comparing the whole list also catches a
    // repeated or misplaced call.
    std::vector<int> stp_devices, port_devices;
    int telnet_listens = 0, patch_panel_loads = 0;
    std::vector<std::string> telnet_sessions;
    std::vector<std::pair<int, int>> remote_toolbar_at;
    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override {
        stp_devices.push_back(window.MyrouterNum);
    }
    void Find_Ports_That_Are_Connected(frmDocument& window) override { port_devices.push_back(window.MyrouterNum); }
    std::string Return_My_model_and_componenets(frmDocument& window) override {
        // Joins the model and the window number, so a description shows which window it was made
        // from: a 2950 in window 3 gives "2950 of 3".
        return window.Record.Model + " of " + std::to_string(window.MyrouterNum);
    }
    void Load_Patch_Panel() override { ++patch_panel_loads; }
    void Enable_Telnet_Access(Strovan_State&) override { ++telnet_listens; }
    void Open_Telnet_Session(Strovan_State&, std::string& label) override { telnet_sessions.push_back(label); }
    void Show_Remote_Toolbar(int left_px, int top_px) override { remote_toolbar_at.emplace_back(left_px, top_px); }
    // The telnet program search of a run with a user; with telnet_path set it
    // searches that PATH for real, so what is missing is said in a box.
    int telnet_searches = 0;
    std::string telnet_path;
    void Find_Telnet_Program(Strovan_State& state) override {
        ++telnet_searches;
        if (!telnet_path.empty())
            shell::Find_Telnet_Program_At_Load(state.Telnet_Command, state.Telnet_Missing_Told, state.Message_Boxes,
                                               true, telnet_path);
    }
};

// Runs of the one command, by the device number the working copy held.
struct Recording_Executors : Executors {
    std::vector<int> ran_on;
    void Execute_Command(Strovan_State& state) override {
        // Read at the moment the command runs, so it shows which device had been made current by
        // then: a command typed in window 2 must add 2.
        ran_on.push_back(state.Current_Device_Record().Device_Number);
    }
};

struct Recording_Companions : shell::Companion_Link {
    std::vector<std::string> sent;
    bool Execute(const std::string& app, const std::string& topic, const std::string& command) override {
        sent.push_back(app + "|" + topic + "|" + command);
        // Every message is recorded before it is answered with false, so a caller that gave up
        // after the first false would leave a shorter list.
        return false;
    }
};

inline std::unique_ptr<Parser_Class> show_version_parser() {
    std::vector<Command_Path_Record> records;
    // One path for each kind of device, since the kind is the first word of the path. For a router
    // it reads router, usermode, show, version, <cr>, in Words 1 to 5; Words 0 is not filled, and
    // only Words 1 carries the marker.
    for (const char* type : {"router", "Switch2900", "pc"}) {
        Command_Path_Record show_version;
        show_version.Words[1].Marker = std::string(command_table::Valid_Marker);
        show_version.Words[1].Keyword = type;
        show_version.Words[2].Keyword = "usermode";
        show_version.Words[3].Keyword = "show";
        show_version.Words[4].Keyword = "version";
        show_version.Words[5].Keyword = "<cr>";
        records.push_back(show_version);
    }
    return std::make_unique<Parser_Class>(std::move(records));
}

class Main_Window_Test : public ::testing::Test {
protected:
    void SetUp() override {
        widgets_app();
        strovan_log::install_table_fault_hook();
        fs::create_directories(program);
        use_language_table(numbered_table_bytes(600));
        // The lambda reads Language_Text at each call, so a table put in later by
        // use_language_table is picked up without setting the lookup again.
        global::Set_Language_Text_Lookup([](int number) { return shell::Language_Text[number]; });
        startup.Program_Folder = program.string() + "/";
        startup.Version_Text = "6";
        startup.Current_Language = "English";
        startup.Drillbook_Command = (program / "drillbook").string();
        startup.Designer_Command = (program / "topocraft").string();
        startup.Topology_File = write_topology("four.top", Four_Device_Topology);
        Install_Command_Parser(show_version_parser());
    }

    void TearDown() override {
        // The window goes first, then the deletions it left pending, while the parser and the
        // language table are still in place for any code that runs as they are destroyed.
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Install_Command_Parser(nullptr);
        shell::Language_Text = shell::LanguageTable();
        global::Set_Language_Text_Lookup(nullptr);
    }

    // Uses the language set at the time of the call. A test that switches to Japanese sets
    // Current_Language first, then calls this again before load().
    void use_language_table(const std::string& bytes) {
        shell::Language_Text = shell::LanguageTable::from_bytes(bytes, startup.Current_Language);
    }

    std::string write_topology(const std::string& name, const std::string& text) {
        const fs::path path = folders.home() / name;
        // Binary mode keeps each \r\n as written; text mode on Windows would turn it into \r\r\n.
        // The stream is a temporary, so the file is closed before its path is returned. A file of
        // the same name is replaced.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    ui::frmMain& make() {
        // The new window is built before the assignment destroys an old one, so tests call
        // main.reset() first to avoid having two at once.
        main = std::make_unique<ui::frmMain>(
            startup, ui::Main_Window_Services{.timers = timers,
                                              .clock = clock,
                                              .random = random,
                                              .message_boxes = boxes,
                                              .processes = processes,
                                              .create_command_parser =
                                                  [] { Install_Command_Parser(show_version_parser()); }});
        // The window gets plain pointers to fixture members. They are set before MDIForm_Load
        // runs, so the calls made during the load are recorded too.
        main->set_parts(&parts);
        main->State().set_executors(&executors);
        main->Shell().set_companions(&companions);
        return *main;
    }

    // Builds a window only if there is none; a test that needs a fresh one resets main beforehand.
    ui::frmMain& load() {
        if (!main) make();
        main->MDIForm_Load();
        return *main;
    }

    strovan_ui::Device_Window_View& view(int n) {
        strovan_ui::Device_Window_View* v = main->device_view(n);
        // EXPECT is used because ASSERT cannot return from a function with a result. The number
        // must belong to an open device window, 1 to 4 with Four_Device_Topology.
        EXPECT_NE(v, nullptr) << "device window " << n;
        return *v;
    }

    std::string log_text() const {
        std::ifstream in(strovan_log::log_path());
        std::stringstream all;
        // If there is no log file, nothing is copied and the result is empty, which tests read as
        // nothing logged.
        all << in.rdbuf();
        return all.str();
    }

    platform::testing::ScopedSuiteFolders folders;
    // Initialised from folders, so it has to be declared after it.
    fs::path program = folders.root() / "program";
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    Recording_Parts parts;
    Recording_Executors executors;
    Recording_Companions companions;
    shell::Startup_Result startup;
    // Declared last, so it would be destroyed before the services and recorders it refers to.
    std::unique_ptr<ui::frmMain> main;
};

}  // namespace main_window_test
