// Leaving a running lab by hand in the window interface (File > Load
// Gridplan, File > Exit, the close box) keeps it first, as a stop does, and
// says where; a lab whose work cannot be kept is not left without a word.

#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QStatusBar>

#include <fstream>

#include "platform/file_dialog.h"
#include "platform/safe_path.h"
#include "simulator/commands/config_sets.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/ui/tool_windows.h"
#include "tests/ui/main_window_fixture.h"

namespace main_window_test {
namespace {

// Leaves a lab that has unsaved work by each way the window offers and checks that the work is
// kept first. load_with_work builds a main window and renames router 1 to "Typed1"; a test then
// loads another lab, hands one in or exits. kept_router_1 follows the note in the resume file back
// to the kept configuration, where that name must turn up. Two tests block the keeping to see that
// the lab is not lost silently. File dialogs and message boxes are scripted, so answers must be
// queued before the action that asks.
class Leaving_Lab_Test : public Main_Window_Test {
protected:
    void SetUp() override {
        Main_Window_Test::SetUp();
        platform::set_file_dialogs(&dialogs);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the tool windows refer to the main window, so they go before
        // the base class tears down, and the dialogs pointer is cleared before the member it
        // points to is destroyed.
        tools.reset();
        platform::set_file_dialogs(nullptr);
        Main_Window_Test::TearDown();
    }
    // The main window with the configuration sets the program uses, its lab
    // given work: router 1 renamed as if typed.
    void drop_window() {
        // The tool windows were built on *main, so they have to go before it.
        tools.reset();
        main.reset();
    }
    ui::frmMain& load_with_work() {
        drop_window();
        main = std::make_unique<ui::frmMain>(
            startup,
            ui::Main_Window_Services{
                .timers = timers,
                .clock = clock,
                .random = random,
                .message_boxes = boxes,
                .processes = processes,
                .create_command_parser = [] { Install_Command_Parser(show_version_parser()); },
                .make_configuration_sets = [](shell::Strovan_Shell& shell) -> std::unique_ptr<shell::Configuration_Sets> {
                    // Real configuration files are used in place of a stub, because the tests read
                    // the kept router configuration back from disk.
                    return std::make_unique<config_sets::Configuration_Set_Files>(shell);
                }});
        // The tool windows own File > Load Gridplan and the remote toolbar.
        tools = std::make_unique<ui::Tool_Windows_Part>(*main, &parts);
        // Parts, executors and companions are connected before MDIForm_Load, so that they are in
        // place when the lab loads.
        main->set_parts(tools.get());
        main->State().set_executors(&executors);
        main->Shell().set_companions(&companions);
        main->MDIForm_Load();
        // Device window 1 exists only once the form has loaded. Changing its record directly has
        // the effect of a typed hostname command without going through the parser.
        main->Shell().Device_Window(1)->Record.Hostname = "Typed1";
        return *main;
    }
    // Router 1's kept configuration in the lab resume.ini names.
    std::string kept_router_1() {
        // The resume file names the kept lab's .nwc file, and r1.rtr lies in the same folder. With
        // no name noted, or no readable file, the result is an empty string, so a search for the
        // hostname simply fails.
        const shell::Load_Request note = shell::read_load_file(shell::resume_file_path());
        if (note.LoadNWC.empty()) return {};
        return platform::read_whole_file(fs::path(note.LoadNWC).parent_path() / "r1.rtr").value_or("");
    }
    // Nothing can be kept: a file stands where the kept labs' folder goes.
    void block_keeping() { std::ofstream(folders.home() / "kept") << "in the way"; }

    platform::ScriptedFileDialogs dialogs;
    std::unique_ptr<ui::Tool_Windows_Part> tools;
};

// Both ways to load a gridplan have to behave alike, so the same checks run for each. The name in
// the trace tells which one failed.
TEST_F(Leaving_Lab_Test, LoadGridplanByHandKeepsTheRunningLabFirstAndSaysWhereOnTheStatusLine) {
    struct Row {
        const char* name;
        bool from_toolbar;  // the remote toolbar's load button, else File > Load Gridplan
    };
    for (const Row row : {Row{"File > Load Gridplan", false}, Row{"the remote toolbar", true}}) {
        SCOPED_TRACE(row.name);
        // Clears what the first row kept; otherwise the second row could pass on the first one's
        // files.
        fs::remove_all(folders.home() / "kept");
        boxes.clear();
        ui::frmMain& window = load_with_work();
        const std::string one_router = write_topology(
            "one.top",
            "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n");
        dialogs.queue_answer(one_router);
        if (row.from_toolbar) {
            tools->Show_Remote_Toolbar();
            tools->Remote()->Button(8)->click();
        } else {
            window.control("mnu_Load_Network")->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_NE(kept_router_1().find("hostname Typed1"), std::string::npos) << kept_router_1();
        const std::optional<fs::path> kept = shell::current_kept_lab();
        // Stops here when there is no kept lab, since the path is dereferenced below.
        ASSERT_TRUE(kept);
        EXPECT_TRUE(boxes.shown().empty());
        const std::string said = window.sbStatusBar()->currentMessage().toStdString();
        EXPECT_NE(said.find("kept in " + kept->string()), std::string::npos) << said;
        EXPECT_NE(said.find("./run.sh --resume"), std::string::npos) << said;
        // The new lab runs.
        EXPECT_EQ(window.State().Devices_Loaded, 1);
        EXPECT_EQ(window.State().Topology_File, one_router);
    }
}

// A lab handed in (load.ini, as Drillbook and Topocraft hand theirs) keeps
// the running lab as Load Gridplan does, and the status line says where.
TEST_F(Leaving_Lab_Test, AHandOffSaysWhereTheRunningLabIsKept) {
    ui::frmMain& window = load_with_work();
    const std::string one_router = write_topology(
        "one.top", "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n");
    // The file is opened in binary mode so that the \r\n line ends are written unchanged. The
    // temporary stream closes at the end of the statement, so the hand-off is complete before the
    // timers move.
    std::ofstream(shell::load_file_path(), std::ios::binary) << "[General]\r\nTop=" << one_router << "\r\n";
    // Nothing is clicked here: the main window finds the hand-off from a timer, and the manual
    // timers run only when advanced.
    timers.advance(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(window.State().Topology_File, one_router);
    EXPECT_NE(kept_router_1().find("hostname Typed1"), std::string::npos) << kept_router_1();
    const std::optional<fs::path> kept = shell::current_kept_lab();
    ASSERT_TRUE(kept);
    const std::string said = window.sbStatusBar()->currentMessage().toStdString();
    EXPECT_NE(said.find("kept in " + kept->string()), std::string::npos) << said;
}

// A topology is chosen, but a file stands where the kept folder belongs. The load has to be given
// up with one message, and the running lab has to stay as it was.
TEST_F(Leaving_Lab_Test, ALabThatCannotBeKeptStaysWhenAnotherIsChosen) {
    ui::frmMain& window = load_with_work();
    block_keeping();
    dialogs.queue_answer(write_topology("one.top", "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nModel=2501\r\n"));
    window.control("mnu_Load_Network")->trigger();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("the work of the running lab could not be kept first"), std::string::npos)
        << boxes.shown()[0].text;
    // Still the four devices of the old lab, not the single router of the chosen one; the typed
    // name shows that the old lab was not reloaded either.
    EXPECT_EQ(window.State().Devices_Loaded, 4);
    EXPECT_EQ(window.Shell().Device_Window(1)->Record.Hostname, "Typed1");
}

TEST_F(Leaving_Lab_Test, ExitAndTheCloseBoxKeepTheLabAndSayWhere) {
    struct Row {
        const char* name;
        bool by_menu;
    };
    for (const Row row : {Row{"File > Exit", true}, Row{"the close box", false}}) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folders.home() / "kept");
        boxes.clear();
        ui::frmMain& window = load_with_work();
        // The two ways ask with different buttons: the menu's question is answered with Ok, the
        // close box's with Yes.
        boxes.queue_answer(row.by_menu ? platform::MessageResult::Ok : platform::MessageResult::Yes);
        if (row.by_menu) window.control("mnuFileExit")->trigger();
        else window.close();

        EXPECT_FALSE(window.isVisible());
        EXPECT_NE(kept_router_1().find("hostname Typed1"), std::string::npos) << kept_router_1();
        // The question, then where the lab is kept.
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[1].icon, platform::MessageIcon::Information);
        const std::optional<fs::path> kept = shell::current_kept_lab();
        ASSERT_TRUE(kept);
        // The message names the .nwc file inside the kept folder, the one a user would open to go
        // on.
        EXPECT_NE(boxes.shown()[1].text.find("is saved in " + (*kept / "r.nwc").string()), std::string::npos)
            << boxes.shown()[1].text;
        drop_window();
    }
}

// The first Yes answers the usual question about leaving; the second answer is for the box that
// says the lab could not be saved. Only Yes to both closes the window, and No must leave the lab
// running.
TEST_F(Leaving_Lab_Test, ExitOverALabThatCannotBeKeptAsksAgain) {
    for (const auto answer : {platform::MessageResult::No, platform::MessageResult::Yes}) {
        boxes.clear();
        companions.sent.clear();
        drop_window();
        ui::frmMain& window = load_with_work();
        // The previous pass left a plain file named "kept"; remove_all deletes a file as well as a
        // folder, so each pass sets up the obstacle afresh.
        fs::remove_all(folders.home() / "kept");
        block_keeping();
        boxes.queue_answer(platform::MessageResult::Yes);
        boxes.queue_answer(answer);
        const bool closed = window.close();

        const bool leaves = answer == platform::MessageResult::Yes;
        EXPECT_EQ(closed, leaves);
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[1].buttons, platform::MessageButtons::YesNo);
        EXPECT_NE(boxes.shown()[1].text.find("could not be saved"), std::string::npos) << boxes.shown()[1].text;
        // Quit_Confirmed holds -1 for yes and 0 for no. After a No it must be back at 0, although
        // the first question was answered with Yes.
        EXPECT_EQ(window.Shell().Quit_Confirmed, leaves ? -1 : 0);
        // The companions hear of the exit only when the window really leaves; a refused exit must
        // send them nothing.
        EXPECT_EQ(companions.sent.empty(), !leaves);
    }
}

}  // namespace
}  // namespace main_window_test
