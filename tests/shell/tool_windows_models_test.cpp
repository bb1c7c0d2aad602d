// The tool windows' models: the telnet program search and chooser, the remote
// toolbar's topology chooser, and the telnet setup and tutorial wizards over a
// stand-in telnet server.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>
#include <set>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "simulator/console/command_parser.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/language_table_file.h"
#include "simulator/shell/remote_toolbar.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/telnet_program.h"
#include "simulator/shell/telnet_wizards.h"
#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// Two routers joined Ethernet 0 to Ethernet 0. The counts in the General section match the
// sections that follow, and a successful load leaves Devices_Loaded at 2.
constexpr char Two_Routers[] =
    "[General]\nNumberOfRouters= 2\nNumberOfSwitches= 0\nNumberOfPCs= 0\nNumberOfConnectors= 1\n"
    "[Router1]\nHostname=Router 1\nSeries=2500\nModel=2501\nEthernet= 1\nSerial= 2\n"
    "[Router2]\nHostname=Router 2\nSeries=2500\nModel=2501\nEthernet= 1\nSerial= 2\n"
    "[Connector1]\ndev1name=Router 1\ndev2name=Router 2\ndev1interface=Ethernet 0\nconnectortype=Ethernet\n"
    "dev2interface=Ethernet 0\n";

// Creates the missing parent folders and gives the owner execute permission, so that a search
// along a path can accept the file as a program. The script itself does nothing.
void make_program(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n";
    fs::permissions(file, fs::perms::owner_all);
}

// Reads the stored setting back, so that a test can check what was saved apart from the command
// string held in memory.
std::string telnet_home() { return platform::GetSetting("tesselt", "Settings", "telnethome"); }

// Stands in for the telnet access server: a started client connects at once
// and is bound to the pending device as the server binds it.
class Fake_Telnet : public shell::Wizard_Telnet {
public:
    explicit Fake_Telnet(Strovan_State& state) : state_(state) {}
    std::vector<std::string> opened;
    std::vector<int16_t> closed;
    int standard_interface = 0;
    // When false, an opened session is still recorded in opened, but no client takes a slot, as if
    // the telnet program had failed to connect.
    bool clients_connect = true;

    // A client of another user, bound to a device or not.
    int16_t connect(int16_t device) {
        // The count is raised before use, so the first client gets slot 1. Closing a session does
        // not lower the count, so a later client gets a fresh slot and tests can tell old and new
        // sessions apart by number.
        const int16_t slot = ++state_.Telnet_Slot_Count;
        Telnet_Session& session = state_.Telnet_Sessions[slot];
        session = Telnet_Session{};
        session.Remote_Address = "127.0.0.1";
        // Device 0 leaves the session unbound: it has an address, but Bound_Device and Active keep
        // their defaults.
        if (device > 0) {
            session.Bound_Device = std::to_string(device);
            session.Active = -1;
        }
        return slot;
    }
    void Open_Telnet_Session(std::string& label) override {
        opened.push_back(label);
        if (!clients_connect) return;
        const int16_t pending = state_.Pending_Device;
        // A pending value of 9999 connects a client bound to no device and stays pending, so
        // whoever set it has to clear it. A real device number binds the client and is used up:
        // with 2 pending, the new session is bound to "2" and Pending_Device goes back to 0.
        connect(pending == 9999 ? 0 : pending);
        if (pending != 9999) state_.Pending_Device = 0;
    }
    void Close_Session(int16_t slot) override {
        // The slot is noted before the session is reset. An empty Remote_Address afterwards marks
        // the slot as closed.
        closed.push_back(slot);
        state_.Telnet_Sessions[slot] = Telnet_Session{};
    }
    void Standard_Interface() override { ++standard_interface; }

private:
    Strovan_State& state_;
};

class Tool_Models : public Shell_Fixture {
protected:
    Tool_Models() : telnet(state) {
        std::string bytes;
        // Fills the table so that record n reads "Tn" in its text columns. A test can then name
        // the expected message by number, for example "T567" for record 567, without depending on
        // real wording.
        for (int n = 0; n <= 600; ++n) {
            const std::string text = "T" + std::to_string(n);
            shell::append_language_record(bytes, {std::to_string(n), "", text, text, text, text, text});
        }
        shell::Language_Text = shell::LanguageTable::from_bytes(bytes, "English");
        program = folders.root() / "program";
        // The wizards refuse to move to a page whose file is missing, so every page the tests
        // visit has to exist on disk.
        for (const char* page : {"wiz1.htm", "wiz2.htm", "wiz3.htm", "wiz4.htm", "tutorial1.htm", "tutorial2.htm",
                                 "tutorial3.htm", "tutorial4.htm", "tutorial5.htm", "tutorial6.htm", "tutorial7.htm",
                                 "hollintutorial1.htm"}) {
            fs::create_directories(program / "labs");
            std::ofstream(program / "labs" / page) << "<p>" << page << "</p>";
        }
    }
    // The language table is shared by the whole process, so it is emptied here to keep these texts
    // out of later tests.
    ~Tool_Models() override { shell::Language_Text = shell::LanguageTable(); }

    shell::frmsetupwiz setup_wizard() {
        // The callback counts how often the wizard asks for the tutorial, without opening one.
        return shell::frmsetupwiz({state, telnet, boxes, opener, [this] { ++tutorials; }}, program);
    }
    std::unique_ptr<shell::frmtutorialwizard> tutorial() {
        // The two /opt paths are the designer and the lab catalogue. They need not exist, since
        // the scripted starter records what would be launched.
        return std::make_unique<shell::frmtutorialwizard>(
            shell::frmtutorialwizard::Services{shell, telnet, boxes, processes, opener, timers, nullptr}, program,
            "/opt/topocraft", "/opt/drillbook");
    }

    fs::path program;
    Fake_Telnet telnet;
    platform::ScriptedDesktopOpener opener;
    platform::ScriptedProcessStarter processes;
    int tutorials = 0;
};

// ---- The telnet program ----

TEST_F(Tool_Models, TheDefaultCommandIsATerminalRunningTelnetFromThePath) {
    const fs::path first = folders.root() / "first", second = folders.root() / "second";
    make_program(second / "xterm");
    make_program(second / "telnet");
    // The first folder does not exist yet and the middle entry is relative. Neither may stop the
    // search from reaching the programs in the second folder.
    const std::string path = first.string() + ":relative:" + second.string();
    EXPECT_EQ(shell::Default_Telnet_Command(path), (second / "xterm").string() + " -e " + (second / "telnet").string());
    // A terminal now turns up in the earlier folder while telnet stays in the later one, which
    // shows that the two programs need not share a folder.
    make_program(first / "x-terminal-emulator");
    EXPECT_EQ(shell::Default_Telnet_Command(path),
              (first / "x-terminal-emulator").string() + " -e " + (second / "telnet").string());
    // Without telnet, or without a terminal, there is none.
    EXPECT_EQ(shell::Default_Telnet_Command(first.string()), "");
    // The opposite gap to the check above: here telnet is present and the terminal is missing.
    const fs::path only_telnet = folders.root() / "only";
    make_program(only_telnet / "telnet");
    EXPECT_EQ(shell::Default_Telnet_Command(only_telnet.string()), "");
}

TEST_F(Tool_Models, TheSearchAtLoadKeepsTheSettingSavesWhatItFindsAndReportsNothingFound) {
    const fs::path bin = folders.root() / "bin";
    make_program(bin / "xterm");
    make_program(bin / "telnet");
    std::string command;
    // No setting is stored yet, so the search runs, and its result goes both to the command and to
    // the setting.
    shell::Find_Telnet_Program(command, boxes, bin.string());
    EXPECT_EQ(command, (bin / "xterm").string() + " -e " + (bin / "telnet").string());
    EXPECT_EQ(telnet_home(), command);

    // A stored setting wins over the search. It is taken as it stands, even though it names no
    // existing file and the path given holds no programs.
    platform::SaveSetting("tesselt", "Settings", "telnethome", "my client IP");
    shell::Find_Telnet_Program(command, boxes, (folders.root() / "none").string());
    EXPECT_EQ(command, "my client IP");

    // With the setting gone the search runs again, finds nothing, and has to empty the command
    // left over from the step before.
    platform::DeleteSetting("tesselt", "Settings", "telnethome");
    shell::Find_Telnet_Program(command, boxes, (folders.root() / "none").string());
    EXPECT_EQ(command, "");
    // The count covers all three searches, so it also shows that the first two said nothing.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T567");
    EXPECT_EQ(boxes.shown()[0].title, "T568");
}

// What is missing is said: telnet itself, or only a terminal to run it in;
// and nothing at all in a run without a display.
TEST_F(Tool_Models, TheSearchAtLoadSaysWhatIsMissingAndNothingWithoutAUser) {
    const fs::path only_telnet = folders.root() / "only";
    make_program(only_telnet / "telnet");
    const fs::path only_terminal = folders.root() / "terminal";
    make_program(only_terminal / "xterm");
    struct Case {
        const char* name;
        std::string path;
        bool tell_user;
        std::string text;  // empty: no message
        std::string title;  // the title names what is missing too
    };
    // When telnet itself is found, the message carries its full path. When telnet is missing the
    // text is the same with or without a terminal, because the terminal is of no use alone.
    const Case cases[] = {
        {"telnet without a terminal", only_telnet.string(), true, "T597 " + (only_telnet / "telnet").string(), "T598"},
        {"a terminal without telnet", only_terminal.string(), true, "T567", "T568"},
        {"neither", (folders.root() / "none").string(), true, "T567", "T568"},
        {"telnet without a terminal, no display", only_telnet.string(), false, "", ""},
        {"neither, no display", (folders.root() / "none").string(), false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Starts with a leftover value, to prove that a failed search clears the command rather
        // than leaving it untouched.
        std::string command = "stale";
        shell::Find_Telnet_Program(command, boxes, c.path, c.tell_user);
        EXPECT_EQ(command, "");
        // Nothing is stored on failure, so a later load is free to search again.
        EXPECT_EQ(telnet_home(), "");
        if (c.text.empty()) {
            EXPECT_TRUE(boxes.shown().empty());
            continue;
        }
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].title, c.title);
    }
}

// Every main window load searches, a reload for the next lab too; what is missing
// is said at the first load of the run only, and a program found later is taken.
TEST_F(Tool_Models, TheLoadsOfOneRunSayWhatIsMissingOnce) {
    const fs::path only_telnet = folders.root() / "only";
    make_program(only_telnet / "telnet");
    const fs::path both = folders.root() / "both";
    make_program(both / "xterm");
    make_program(both / "telnet");
    struct Load {
        std::string path;
        bool has_user;
        size_t boxes;  // boxes shown so far in the run
        std::string command;
    };
    // The first load has no user and must not use up the one message, so the second load still
    // shows it. The fourth load lacks more than the second did, yet stays silent because the user
    // was already told. The fifth finds both programs and fills the command.
    const Load loads[] = {
        {only_telnet.string(), false, 0, ""},  // a run without a display never tells
        {only_telnet.string(), true, 1, ""},
        {only_telnet.string(), true, 1, ""},
        {(folders.root() / "none").string(), true, 1, ""},
        {both.string(), true, 1, (both / "xterm").string() + " -e " + (both / "telnet").string()},
    };
    std::string command;
    bool told = false;
    for (size_t n = 0; n < std::size(loads); ++n) {
        SCOPED_TRACE("load " + std::to_string(n + 1));
        // The flag told lives outside the loop and carries over from load to load. Resetting it
        // between loads would bring the message back.
        shell::Find_Telnet_Program_At_Load(command, told, boxes, loads[n].has_user, loads[n].path);
        EXPECT_EQ(boxes.shown().size(), loads[n].boxes);
        EXPECT_EQ(command, loads[n].command);
    }
    // The single box comes from the second load, so it names the telnet that was found there and
    // not the later, emptier folder.
    EXPECT_EQ(boxes.shown()[0].text, "T597 " + (only_telnet / "telnet").string());
}

TEST_F(Tool_Models, TheChooserStoresTheBrowsedProgramWithItsPortOrTheDefault) {
    platform::ScriptedFileDialogs dialogs;
    std::string command = "old";
    int port = 2323;
    // The port comes through a callback, and the path for the default search points to a folder
    // without programs, so the result does not depend on what the test machine has installed.
    shell::frmChangeTelnet chooser(command, {boxes, dialogs, [&port] { return port; },
                                             (folders.root() / "none").string()});
    chooser.Form_Load();
    EXPECT_EQ(chooser.Label4, "old");
    EXPECT_FALSE(chooser.TextBox1_Enabled);
    // No answer is queued, which the scripted dialog treats as a cancel. The shown command must
    // stay as it was.
    chooser.CommandButton4_Click();  // cancelled
    EXPECT_EQ(chooser.Label4, "old");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].start_folder, fs::path("/usr/bin"));
    dialogs.queue_answer("/usr/bin/telnet");
    chooser.CommandButton4_Click();
    chooser.CheckBox1_Click();
    chooser.CheckBox1_Click();
    EXPECT_TRUE(chooser.TextBox1_Enabled);
    chooser.CommandButton2_Click();
    EXPECT_TRUE(chooser.Closed);
    // Two blanks stand before IP because the text box content itself begins with one, as the check
    // for port 23 below shows.
    EXPECT_EQ(command, "/usr/bin/telnet  IP 2323");
    EXPECT_EQ(telnet_home(), "/usr/bin/telnet  IP 2323");

    // Port 23 is the standard telnet port, so the number is left out: 2323 gives "IP 2323", while
    // 23 gives just "IP".
    port = 23;
    shell::frmChangeTelnet standard_port(command, {boxes, dialogs, [&port] { return port; }});
    dialogs.queue_answer("/usr/bin/telnet");
    standard_port.CommandButton4_Click();
    EXPECT_EQ(standard_port.TextBox1, " IP");

    // There is no port callback here, so taking the default must work without asking for a port.
    shell::frmChangeTelnet defaults(command, {boxes, dialogs, nullptr, (folders.root() / "none").string()});
    defaults.CommandButton3_Click();
    // The default search finds nothing, so the stored program is wiped from both the command and
    // the setting, and the user is told. The count of one also shows that the two choosers before
    // this one raised no message.
    EXPECT_EQ(command, "");
    EXPECT_EQ(telnet_home(), "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T564");
    EXPECT_EQ(boxes.shown()[0].title, "T565");
}

// ---- The topology chooser ----

TEST_F(Tool_Models, ACancelledTopologyDialogChangesNothingAChosenOneReloads) {
    std::ofstream(folders.home() / "one.top")
        << "[General]\nNumberOfRouters= 1\nNumberOfSwitches= 0\nNumberOfPCs= 0\nNumberOfConnectors= 0\n"
           "[Router1]\nHostname=Router 1\nSeries=2500\nModel=2501\nEthernet= 1\n";
    // Loads a one-router lab first, so that there is a running state which the cancelled dialog
    // could damage.
    state.Topology_File = (folders.home() / "one.top").string();
    shell.Load_Simulation();
    ASSERT_EQ(state.Devices_Loaded, 1);
    const std::string loaded = state.Topology_File;
    const int16_t devices = state.Devices_Loaded;
    platform::ScriptedFileDialogs dialogs;
    // With no answer queued the dialog counts as cancelled, and the result is false.
    EXPECT_FALSE(shell::Choose_Topology(shell, dialogs));
    EXPECT_EQ(state.Topology_File, loaded);
    EXPECT_EQ(state.Devices_Loaded, devices);
    EXPECT_EQ(view.reloads, 0);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].pattern, "*.top");

    const fs::path other = folders.home() / "two.top";
    std::ofstream(other) << Two_Routers;
    dialogs.queue_answer(other.string());
    state.Telnet_Slot_Count = 3;
    EXPECT_TRUE(shell::Choose_Topology(shell, dialogs));
    EXPECT_EQ(view.reloads, 1);
    EXPECT_EQ(state.Topology_File, other.string());
    // The chosen path is kept in the shell as well as in the state, and both must agree after a
    // reload.
    EXPECT_EQ(shell.Last_Chosen_File, other.string());
    EXPECT_EQ(state.Devices_Loaded, 2);
}

// After a lab handed in with its start set (or a resumed run), a topology
// the user opens by hand comes up with its own devices, asking nothing about
// a set it was never given; a file refused as no topology leaves the running
// lab with its set.
TEST_F(Tool_Models, ATopologyOpenedByHandStartsFromItsOwnDevices) {
    struct Case {
        const char* what;
        std::string text;     // the chosen file
        bool reloaded;
    };
    const Case cases[] = {
        {"the bundled kind of topology", Two_Routers, true},
        {"a file that holds no topology", "not a topology\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
        // Makes the running lab look as if it had been handed in with its start set. The paths are
        // only compared as strings here.
        shell.Lab_Config_Set = (folders.home() / "lab1.nwc").string();
        shell.Lab_Startup_Folder = (folders.home() / "startup").string();
        // Cleared after the lab is loaded, so that the checks below count just what the chooser
        // causes.
        sets.loaded.clear();
        view.reloads = 0;
        const int16_t running = state.Devices_Loaded;
        const fs::path chosen = folders.home() / "chosen.top";
        std::ofstream(chosen) << c.text;
        platform::ScriptedFileDialogs dialogs;
        dialogs.queue_answer(chosen.string());
        // True means that a file was chosen, not that it was loaded: the refused file returns true
        // as well.
        EXPECT_TRUE(shell::Choose_Topology(shell, dialogs));
        EXPECT_EQ(view.reloads, c.reloaded ? 1 : 0);
        // The streamed front() is evaluated only when the check fails, and then the list is not
        // empty.
        EXPECT_TRUE(sets.loaded.empty()) << sets.loaded.front();
        if (c.reloaded) {
            EXPECT_EQ(state.Devices_Loaded, 2);
            EXPECT_EQ(shell.Lab_Config_Set, "");
            EXPECT_EQ(shell.Lab_Startup_Folder, "");
            // A later reload of it brings no set either.
            Various_Functions::Reload_Topology(shell, chosen.string());
            EXPECT_TRUE(sets.loaded.empty());
        } else {
            // The refused file must leave the device count of the running lab alone, which is 1
            // here against the 2 of the accepted topology.
            EXPECT_EQ(state.Devices_Loaded, running);
            EXPECT_EQ(shell.Lab_Config_Set, (folders.home() / "lab1.nwc").string());
            EXPECT_EQ(shell.Lab_Startup_Folder, (folders.home() / "startup").string());
        }
        EXPECT_TRUE(boxes.shown().empty());
    }
}

// ---- The setup wizard ----

TEST_F(Tool_Models, TheSetupWizardTestsTheTelnetProgramAndClosesOnlyItsTestSession) {
    // Another user takes slot 1 before the wizard starts, so the wizard's test client lands in
    // slot 2 and closing the wrong session would show.
    const int16_t other_user = telnet.connect(0);
    shell::frmsetupwiz wizard = setup_wizard();
    wizard.Form_Load();
    EXPECT_EQ(wizard.Page(), 1);
    EXPECT_TRUE(wizard.CheckBox1);  // setupwiz absent
    wizard.CommandButton1_Click();
    EXPECT_EQ(wizard.Page(), 2);
    EXPECT_TRUE(telnet.opened.empty());
    // The test client is started on the way from page 2 to page 3, not earlier.
    wizard.CommandButton1_Click();
    EXPECT_EQ(wizard.Page(), 3);
    // A twip is 1/1440 inch, so this is about 1.7 inches. Page 4 uses 4935, about 3.4 inches.
    EXPECT_EQ(wizard.Browser_Height_Twips, 2500);
    EXPECT_EQ(telnet.opened, std::vector<std::string>{"SETUP1"});
    // 9999 asks for a client that is bound to no device. It stays pending while the wizard waits
    // for the user's answer.
    EXPECT_EQ(state.Pending_Device, 9999);

    // Page 3 needs a yes or no before Next moves on; without one the user gets a message and the
    // page stays.
    wizard.CommandButton1_Click();  // no answer
    EXPECT_EQ(wizard.Page(), 3);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T533");
    EXPECT_EQ(boxes.shown()[0].title, "T534");

    // The yes answer turns Next into the finishing step: the following click closes the wizard
    // instead of moving to page 4.
    wizard.OptionButton1_Click();
    EXPECT_EQ(wizard.Next_Caption, "T499");
    wizard.CommandButton1_Click();
    EXPECT_TRUE(wizard.Closed);
    ASSERT_EQ(telnet.closed.size(), 1u);
    EXPECT_NE(telnet.closed[0], other_user);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "setupwiz"), "NO");
    EXPECT_EQ(state.Pending_Device, 0);
}

TEST_F(Tool_Models, AnsweringNoOffersATryAgainAndTheTroubleshootingPage) {
    platform::SaveSetting("tesselt", "Settings", "setupwiz", "NO");
    shell::frmsetupwiz wizard = setup_wizard();
    wizard.Form_Load();
    EXPECT_FALSE(wizard.CheckBox1);
    wizard.CommandButton1_Click();
    wizard.CommandButton1_Click();
    // The no answer changes both buttons: Next now leads to the troubleshooting page, and the
    // close button becomes the one for trying again.
    wizard.OptionButton2_Click();
    EXPECT_EQ(wizard.Next_Caption, "T500");
    EXPECT_EQ(wizard.Close_Caption, "T535");
    wizard.OptionButton1_Click();
    EXPECT_EQ(wizard.Close_Caption, "T535");  // the yes answer changes only the next button
    // Trying again starts a second client, forgets the answer and puts both captions back, so the
    // user has to answer anew for the second attempt.
    wizard.CommandButton2_Click();            // try again
    EXPECT_EQ(telnet.opened.size(), 2u);
    EXPECT_EQ(wizard.Chosen, shell::frmsetupwiz::Answer::None);
    EXPECT_EQ(wizard.Close_Caption, "T495");
    EXPECT_EQ(wizard.Next_Caption, "T494");
    wizard.OptionButton2_Click();
    wizard.CommandButton1_Click();
    EXPECT_EQ(wizard.Page(), 4);
    EXPECT_EQ(wizard.Browser_Height_Twips, 4935);
    EXPECT_EQ(wizard.Next_Caption, "T325");
    // The first attempt's client counts too: leaving the test has to close the sessions of both
    // attempts, not just the latest one.
    EXPECT_EQ(telnet.closed.size(), 2u);  // both test clients
    // On the troubleshooting page Next ends the wizard and hands over to the tutorial through the
    // callback.
    wizard.CommandButton1_Click();
    EXPECT_TRUE(wizard.Closed);
    EXPECT_EQ(tutorials, 1);
    EXPECT_EQ(boxes.shown().back().text, "T501");
    EXPECT_EQ(boxes.shown().back().title, "T492");
}

TEST_F(Tool_Models, TheWizardPanesFollowOnlyTheirOwnPagesAndWebAddresses) {
    shell::frmsetupwiz wizard = setup_wizard();
    wizard.Form_Load();
    // CLASSICVIEW is not a page file but a word in the place of one. It calls the telnet side's
    // Standard_Interface and shows page 4.
    wizard.Navigate((program / "labs" / "CLASSICVIEW").string());
    EXPECT_EQ(telnet.standard_interface, 1);
    EXPECT_EQ(wizard.Page(), 4);
    wizard.Navigate((program / "labs" / "wiz2.htm").string());
    EXPECT_EQ(wizard.Page(), 2);
    // Covers a file outside the labs folder, the same as a file URL, a script address, and missing
    // pages inside the folder, one of them reached through "..". The page is checked after every
    // address, so a single accepted one would be named in the failure.
    for (const std::string address : {std::string("/etc/passwd"), std::string("file:///etc/passwd"),
                                      std::string("javascript:alert(1)"), (program / "labs" / "missing.htm").string(),
                                      (program / "labs" / ".." / "labs" / "none.htm").string()}) {
        wizard.Navigate(address);
        EXPECT_EQ(wizard.Page(), 2) << address;
    }
    wizard.Navigate("https://www.tesselt.example/support/");
    // The list holds exactly one address, so none of the refused ones above was passed to the
    // desktop either.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://www.tesselt.example/support/"});
    EXPECT_EQ(wizard.Page(), 2);
}

// ---- The tutorial ----

// What the consoles send to each telnet slot.
struct Recording_Server : Telnet_Server_Link {
    std::map<int16_t, std::string> sent;
    // Text is appended per slot, so a test can look for a whole command although it arrives in
    // pieces. A slot that was sent nothing reads as an empty string.
    void Send_To_Slot(int16_t slot, std::string_view text) override { sent[slot] += text; }
};

class Tutorial : public Tool_Models {
protected:
    void SetUp() override {
        // The state keeps a pointer to a member of this fixture, so TearDown has to take it back
        // before the member is gone.
        state.set_telnet_server(&server);
        // Consoles that take the typing and answer no command.
        Install_Command_Parser(std::make_unique<Parser_Class>(std::vector<Command_Path_Record>{}));
        const fs::path file = folders.home() / "default.ini";
        std::ofstream(file) << Two_Routers;
        state.Topology_File = file.string();
        shell.Load_Simulation();
        // The tests below address devices 1 and 2 directly, so a failed load has to stop the test
        // here.
        ASSERT_EQ(state.Devices_Loaded, 2);
    }
    // Next until page 6.
    void to_demonstration(shell::frmtutorialwizard& wizard) {
        // Five clicks lead from page 1 to page 6, passing the designer page, whose program start
        // is only recorded. A failed ASSERT leaves this helper but not the calling test.
        for (int i = 0; i < 5; ++i) wizard.CommandButton1_Click();
        ASSERT_EQ(wizard.Page(), 6);
    }
    void TearDown() override {
        // The parser is installed for the whole process, so it is removed again to keep the empty
        // command set out of other tests.
        Install_Command_Parser(nullptr);
        state.set_telnet_server(nullptr);
    }
    // What the console of device n sent to the demonstration's client.
    std::string screen(int n) { return server.sent[wizard_session(n)]; }
    // Assumes that the demonstration's clients take consecutive slots in device order. With
    // first_demo_slot at 2, device 1 is in slot 2 and device 2 in slot 3.
    int16_t wizard_session(int n) { return static_cast<int16_t>(n + first_demo_slot - 1); }
    Recording_Server server;
    int first_demo_slot = 1;
    static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Tutorial, TheDemonstrationTypesBothConfigurationsThroughItsOwnSessions) {
    // This user takes slot 1 and is bound to device 1, the same console the demonstration will
    // type on. The demonstration's own clients therefore start at slot 2.
    const int16_t other_user = telnet.connect(1);
    first_demo_slot = 2;
    auto wizard = tutorial();
    // Set before loading, because Form_Load takes the window caption from the mode text.
    wizard->set_menu_mode("Telnet Tutorial Wizard");
    wizard->Form_Load(nullptr);
    EXPECT_EQ(wizard->Caption, "Telnet Tutorial Wizard");
    EXPECT_TRUE(wizard->CheckBox1);
    for (int i = 0; i < 3; ++i) wizard->CommandButton1_Click();
    wizard->CommandButton1_Click();  // page 4: the designer
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, "/opt/topocraft");
    EXPECT_EQ(processes.started()[0].arguments, std::vector<std::string>{(program / "tutorial.ini").string()});
    wizard->CommandButton1_Click();
    ASSERT_EQ(wizard->Page(), 6);

    // The click returns only when the demonstration is over, so the difference between the two
    // clock readings is its whole length.
    const int64_t start = timers.now_ms();
    wizard->CommandButton1_Click();
    // The sum is 242 steps of 100 ms, so at least 24,200 ms must pass on the timer service's
    // clock. It is a lower bound, which leaves room for further pauses.
    EXPECT_GE(timers.now_ms() - start, (4 + 93 + 93 + 6 + 23 + 23) * 100);
    EXPECT_EQ(telnet.opened, (std::vector<std::string>{"Router1", "Router2"}));
    // The two scripts differ in host name and ping target, so text typed into the wrong console
    // would fail one of these four checks.
    EXPECT_TRUE(holds(screen(1), "hostname Router1"));
    EXPECT_TRUE(holds(screen(1), "ping 1.1.1.2"));
    EXPECT_TRUE(holds(screen(2), "hostname Router2"));
    EXPECT_TRUE(holds(screen(2), "ping 1.1.1.1"));
    // Demo_Session is indexed by device number, starting at 1, and holds the slot of that device's
    // client.
    EXPECT_EQ(wizard->Demo_Session[1], 2);
    EXPECT_EQ(wizard->Demo_Session[2], 3);
    // The user already at the console sees what the demonstration typed
    // there, as everyone at a console does; nothing went through its session.
    EXPECT_TRUE(holds(server.sent[other_user], "hostname Router1"));
    EXPECT_EQ(state.Device_Form(1)->Pending_Line(other_user), "");
    EXPECT_EQ(wizard->Page(), 7);
    EXPECT_EQ(wizard->Next_Caption, "T499");
    EXPECT_TRUE(wizard->Next_Enabled);
    EXPECT_FALSE(wizard->Demonstration_Running);
    EXPECT_EQ(state.Pending_Device, 0);
    EXPECT_TRUE(boxes.shown().empty());

    // Copied before Finish, so that the comparison below does not depend on what closing does to
    // the wizard's own record.
    const int16_t own[] = {wizard->Demo_Session[1], wizard->Demo_Session[2]};
    wizard->CommandButton1_Click();  // Finish
    EXPECT_EQ(telnet.closed, (std::vector<int16_t>{own[0], own[1]}));
    // Closing a slot empties its address, so an address that is still there proves the other
    // user's session was left open.
    EXPECT_FALSE(state.Telnet_Sessions[other_user].Remote_Address.empty());
    EXPECT_FALSE(wizard->Window_Open());
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "tutorialwiz"), "YES");
    EXPECT_EQ(wizard->Mode_Text, "Telnet Tutorial Wizard");  // Finish keeps the mode text
}

TEST_F(Tutorial, WithoutAClientNothingIsTypedAndTheWizardLandsOnTheLastPage) {
    // The sessions are still asked for, but no client ever takes a slot.
    telnet.clients_connect = false;
    auto wizard = tutorial();
    wizard->Form_Load(nullptr);
    to_demonstration(*wizard);
    wizard->CommandButton1_Click();
    EXPECT_FALSE(holds(screen(1), "config t"));
    // One message covers both routers; the user is not told once for each.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T560");
    EXPECT_EQ(boxes.shown()[0].title, "T561");
    // The failure does not strand the user on the demonstration page: the wizard goes on to the
    // last page with Next usable again.
    EXPECT_EQ(wizard->Page(), 7);
    EXPECT_TRUE(wizard->Next_Enabled);
    wizard->CommandButton2_Click();  // Close clears the mode text
    EXPECT_EQ(wizard->Mode_Text, "");
}

TEST_F(Tutorial, ClosingTheWindowStopsTheTypingAtTheNextCharacter) {
    auto wizard = tutorial();
    wizard->Form_Load(nullptr);
    to_demonstration(*wizard);
    // The window closes two seconds into the demonstration, in phase 1.
    int ticks = 0;
    // The timer fires inside the click below, because the demonstration's waits serve timers. The
    // twentieth tick of 100 ms comes at 2000 ms, and the equality test makes the window close just
    // once.
    const int closer = timers.start(100, [&] {
        if (++ticks == 20) wizard->Form_Unload();
    });
    wizard->CommandButton1_Click();
    // The callback refers to local variables, so it is stopped before they go out of scope.
    timers.stop(closer);
    // The wizard object outlives its closed window, so its state can still be read here.
    EXPECT_FALSE(wizard->Demonstration_Running);
    EXPECT_TRUE(holds(screen(1), "config t"));
    EXPECT_FALSE(holds(screen(1), "hostname"));  // never reached
    // The window closed at about 2000 ms, while a full demonstration takes over 24 seconds.
    // Staying below 3000 shows that the remaining typing was dropped, not played out unseen.
    EXPECT_LT(timers.now_ms(), 3000);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Tutorial, TheLinkWordsStartTheCatalogueOrOpenTheDocuments) {
    auto wizard = tutorial();
    wizard->Form_Load(nullptr);
    // Makes program starts fail, so that the link has to report the catalogue it could not start,
    // with its path in the message.
    processes.set_result(false);
    wizard->Navigate((program / "labs" / "DRILLBOOK").string());
    EXPECT_EQ(processes.started().back().program, "/opt/drillbook");
    EXPECT_EQ(wizard->Page(), 7);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T590 /opt/drillbook");
    EXPECT_EQ(boxes.shown()[0].title, "T591");

    // Goes back to page 2, so that the next check can tell whether the missing manual moves the
    // wizard off its page.
    wizard->Navigate((program / "labs" / "tutorial2.htm").string());
    wizard->Navigate((program / "labs" / "USERMANUAL").string());  // no manual in the folder
    EXPECT_EQ(wizard->Page(), 2);
    EXPECT_EQ(boxes.shown().back().text, "T130");
    EXPECT_EQ(boxes.shown().back().title, "T340");
    // This word leads to a page of its own in the labs folder rather than to an outside program.
    wizard->Navigate((program / "labs" / "HOLLINLAB").string());
    EXPECT_TRUE(wizard->Current_Address.ends_with("hollintutorial1.htm"));
    EXPECT_EQ(boxes.shown().size(), 3u);
    const std::size_t shown = boxes.shown().size();
    // In capitals this word raised the message about the missing manual. In small letters it is
    // just an unknown page and is ignored without a message.
    wizard->Navigate((program / "labs" / "usermanual").string());  // the words are case-sensitive
    EXPECT_EQ(boxes.shown().size(), shown);
}

}  // namespace
}  // namespace shell_test
