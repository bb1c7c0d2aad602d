// The designer's main window without a window: start-up, command lines,
// layout, scrolling, closing, menus and the canvas control arrays.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/services/language_table.h"
#include "designer/services/wait_progress.h"
#include "designer/window/main_window.h"
#include "designer/window/startup.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/timer_service.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace fs = std::filesystem;
using designer::Canvas_Array;
using platform::MessageResult;

namespace {

// Language texts and other program data come from the built folder named at compile time; tests
// that need a folder they can write to switch to program_folder().
const fs::path built_folder = TESSELT_PROGRAM_DIR;

// Records what the start-up asks of its windows and draws nothing. The splash counts as visible
// from show_splash until unload_splash, and the null view lets the main form run with no window
// attached.
class Fake_Windows : public designer::Startup_Windows {
public:
    void show_splash(designer::Splash&) override { splash_shown = true; }
    bool splash_visible() const override { return splash_shown && !splash_unloaded; }
    void unload_splash() override { splash_unloaded = true; }
    designer::Main_View* make_main_view(designer::frmMain&) override { return nullptr; }
    void show_main_window() override { main_shown = true; }
    bool splash_shown = false, splash_unloaded = false, main_shown = false;
};

// Stands in for the topology file routines: records calls, saves nothing.
class Stand_In_Documents : public designer::Topology_Routines {
public:
    explicit Stand_In_Documents(designer::Design& design) : design_(design) {}
    void Open_Top(std::string& path) override { calls.push_back("open " + path); }
    // Success depends on the design having a file name. With save_as empty an unnamed design stays
    // unnamed and the result is false, which plays a cancelled save dialog; with save_as set the
    // design takes that name, as after a confirmed one.
    bool Save_Topology(int ask, std::string& name, int) override {
        calls.push_back("save " + std::to_string(ask) + " " + name);
        if (!save_as.empty()) design_.Topology_File_Name = save_as;
        return !design_.Topology_File_Name.empty();
    }
    // The comma operator records the call first and then returns 3.
    int Print_Topology() override { return calls.push_back("print"), 3; }
    void Load_Into_Strovan() override { calls.push_back("load"); }
    bool Convert_Old_Design() override { return calls.push_back("convert"), true; }
    void Read_Startup_Topology() override { calls.push_back("read"); }
    std::vector<std::string> calls;
    std::string save_as;

private:
    designer::Design& design_;
};

class TopocraftMainWindow : public TopocraftServices {
protected:
    // Clock reads the manual timer service, so waits during start-up pass in simulated
    // milliseconds and the tests can measure them without real delay.
    designer::Startup_Services services() {
        return {.Boxes = boxes,
                .Processes = processes,
                .Timers = timers,
                .Clock = [this] { return timers.now_ms(); },
                .Program_Folder = built_folder,
                .Data_Folder = folders.home()};
    }
    // The run's design once Main has made one, else the fixture's.
    designer::Design& d() { return run.Design_Data ? *run.Design_Data : *design; }
    // Returns the form that Main made, even when the run ended, as after a tutorial. A first run
    // that ends makes no form, so the first-run tests call Main themselves and look at run.
    designer::frmMain& start(const std::string& command_line) {
        auto s = services();
        designer::Main(command_line, s, windows, run);
        return *run.Main;
    }
    // The form is built directly in the caller's variable, with no copy or move, so its address is
    // fixed from the start. It shares the design that d() gives at that moment and skips
    // everything Main does, including loading the language table.
    designer::frmMain make_main() {
        return designer::frmMain(d(), {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                           .Data_Folder = folders.home()});
    }

    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter processes;
    platform::ManualTimerService timers;
    Fake_Windows windows;
    // Declared last and so destroyed first, while the boxes, timers and windows it was started
    // with still exist.
    designer::Designer_Run run;
};

}  // namespace

// Follows one ordinary start from the notices to the running timer, then checks what a second
// loading of the canvas controls does.
TEST_F(TopocraftMainWindow, StartsWithNoticesCaptionPaletteBlankPageArraysAndTimer) {
    designer::frmMain& main = start("");
    ASSERT_EQ(run.Outcome, designer::Startup_Outcome::Run);
    EXPECT_TRUE(windows.main_shown);
    EXPECT_TRUE(windows.splash_unloaded);
    const std::vector<std::string> notices{"Loading... Additional Commands", "Loading... Language Settings",
                                           "Loading... Language Database",   "Loading... Menus",
                                           "Loading... Devices",             "Loading... Finalizing Settings",
                                           "Loading... Completed"};
    EXPECT_EQ(run.Splash_Form.history(), notices);
    EXPECT_EQ(main.Caption, designer::Language_Texts[35]);
    EXPECT_EQ(main.Caption, "Tesselt Topocraft");
    EXPECT_EQ(designer::Language_Name, "English");
    EXPECT_TRUE(boxes.shown().empty());

    const auto& nodes = main.TreeView.nodes();
    ASSERT_EQ(nodes.size(), 64u);
    std::vector<std::string> headings;
    for (const auto& node : nodes) {
        EXPECT_FALSE(node.Expanded) << node.Key;
        // A node without a parent is a top-level heading; the others hang below a heading or a
        // family.
        if (node.Parent.empty()) headings.push_back(node.Text);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Routers", "Switches", "Connectors", "Other Devices"}));
    // Keys are case-sensitive: r4500 is a model and R4500 the family it belongs to. Folding the
    // case would make the two collide.
    ASSERT_NE(main.TreeView.find("r4500"), nullptr);
    ASSERT_NE(main.TreeView.find("R4500"), nullptr);
    EXPECT_EQ(main.TreeView.find("r4500")->Parent, "R4500");
    EXPECT_EQ(main.TreeView.find("s1912")->Parent, "S1900");
    EXPECT_EQ(nodes.front().Key, "Routers");
    EXPECT_EQ(nodes.back().Key, "r4500");

    EXPECT_EQ(read_file(folders.home() / "device.htm"), "<html><title>Blank</title></html>\r\n");
    EXPECT_EQ(main.wbDeviceInfo_Address, "file://" + (folders.home() / "device.htm").generic_string());

    for (Canvas_Array array : {Canvas_Array::imgRouter1, Canvas_Array::imgSwitch1, Canvas_Array::imgPC1,
                               Canvas_Array::lblHostName, Canvas_Array::lblSwitchName, Canvas_Array::lblPC}) {
        // upper_bound is the last index, not a count, so each of these arrays holds 201 controls,
        // 0 to 200.
        EXPECT_EQ(main.upper_bound(array), 200);
        for (int i = 0; i <= 200; ++i) EXPECT_FALSE(main.control(array, i)->Visible);
    }
    EXPECT_EQ(main.upper_bound(Canvas_Array::LineArray), 600);
    EXPECT_EQ(main.upper_bound(Canvas_Array::imgFrame), 10);
    EXPECT_EQ(main.upper_bound(Canvas_Array::lblframe), 10);
    // Lines lie beneath every image and label; clouds above the devices.
    const auto& z = main.z_order();
    // Six device and label arrays of 201 give 1206, the lines add 601, and imgFrame and lblframe
    // add 11 each: 1829 elements. The list runs from the bottom up, so the lines fill the first
    // 601 places.
    EXPECT_EQ(z.size(), 6u * 201 + 601 + 22);
    for (std::size_t i = 0; i < 601; ++i) EXPECT_EQ(z[i].Array, Canvas_Array::LineArray);
    EXPECT_EQ(z.back(), (designer::Canvas_Element{Canvas_Array::lblframe, 10}));
    EXPECT_EQ(main.Device_Tooltip, designer::Language_Texts[100]);

    EXPECT_TRUE(log_lines().empty());
    // The controls already exist after the start. Loading them again must leave the arrays as they
    // are and write a single log line, not one for each control.
    main.Load_Canvas_Controls();
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Loading][Image200]"), std::string::npos);
    EXPECT_EQ(main.upper_bound(Canvas_Array::imgRouter1), 200);

    ASSERT_TRUE(main.Timer1_Enabled());
    EXPECT_EQ(main.Timer1_Interval, 500);
    const int16_t before = main.Timer1_Ticks;
    // 1500 ms at an interval of 500 ms gives three ticks.
    timers.advance(1500);
    EXPECT_EQ(main.Timer1_Ticks, before + 3);
    // The counter runs from 0 to 14999. One more tick takes it back to 0, which also keeps it
    // within int16_t.
    main.Timer1_Ticks = 14999;
    timers.advance(500);
    EXPECT_EQ(main.Timer1_Ticks, 0);
}

TEST_F(TopocraftMainWindow, FirstRunHandsOverToRigcheckAndEnds) {
    // A missing syscheck setting is what marks a first run.
    platform::DeleteSetting("tesselt", "Settings", "syscheck");
    write_file(program_folder() / "rigcheck", "#!/bin/sh\n");
    auto s = services();
    // The copy of the services is changed before Main so that Rigcheck is looked for in the folder
    // the test has just written to.
    s.Program_Folder = program_folder();
    designer::Main("", s, windows, run);
    EXPECT_EQ(run.Outcome, designer::Startup_Outcome::End);
    EXPECT_TRUE(run.First_Run_Handover);
    EXPECT_EQ(run.Main, nullptr);
    EXPECT_FALSE(windows.main_shown);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Tesselt Topocraft");
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with these words.
    EXPECT_EQ(boxes.shown()[0].text.rfind("Welcome to the Tesselt Topocraft.  Since this is the first time", 0), 0u);
    EXPECT_NE(boxes.shown()[0].text.find("\r\n\r\nThe Tesselt Topocraft will exit while this program runs."),
              std::string::npos);
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, (program_folder() / "rigcheck").string());
    EXPECT_TRUE(processes.started()[0].arguments.empty());
    EXPECT_TRUE(fs::exists(folders.home() / "log" / "topocraft_error.log"));
}

// Without a display nobody could press Rigcheck's Continue: the check runs as
// a child that checks only, nothing is left running, and the start goes on
// once the check is complete (or ends with an error when it found components
// missing, or when it was told to stop meanwhile).
TEST_F(TopocraftMainWindow, AHeadlessFirstRunWaitsForACheckOnlyRigcheck) {
    struct Row {
        const char* name;
        std::optional<int> ended;  // Rigcheck's exit code; nullopt: it did not end by itself
        bool records;              // it recorded a complete check
        bool stop;                 // the program is told to stop meanwhile
        bool runs, components_missing;
    };
    // Only an exit code of 1 reports missing components. In the third row there is neither an exit
    // code nor a stored record, yet the start goes on; the same missing exit code ends the run in
    // the fourth row because a stop was requested.
    const Row rows[] = {
        {"the check is complete", 0, true, false, true, false},
        {"components missing", 1, false, false, false, true},
        {"Rigcheck did not end by itself", std::nullopt, false, false, true, false},
        {"stopped meanwhile", std::nullopt, false, true, false, false},
    };
    write_file(program_folder() / "rigcheck", "#!/bin/sh\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row must look like a first run again. The setting may have been saved by the row
        // before, and the boxes, run and windows still hold that row's results.
        platform::DeleteSetting("tesselt", "Settings", "syscheck");
        boxes.clear();
        run = designer::Designer_Run();
        windows = Fake_Windows();
        std::vector<std::pair<std::string, std::string>> given;
        std::string ran;
        auto s = services();
        s.Program_Folder = program_folder();
        s.Has_User = false;
        // Plays Rigcheck inside the test: it notes the program and the environment it was given,
        // stores the setting a finished check would store, and returns the row's exit code.
        s.Run_To_End = [&](const std::string& program, const std::vector<std::pair<std::string, std::string>>& env) {
            ran = program;
            given = env;
            if (row.records) platform::SaveSetting("tesselt", "Settings", "syscheck", "done");
            return row.ended;
        };
        s.Stop_Requested = [&] { return row.stop; };
        designer::Main("", s, windows, run);
        EXPECT_EQ(ran, (program_folder() / "rigcheck").string());
        EXPECT_EQ(given, (std::vector<std::pair<std::string, std::string>>{{"TESSELT_CHECK_ONLY", "1"}}));
        // The check must go through Run_To_End alone; a process started the ordinary way would be
        // left running.
        EXPECT_TRUE(processes.started().empty());
        EXPECT_FALSE(run.First_Run_Handover);
        EXPECT_EQ(run.Outcome == designer::Startup_Outcome::Run, row.runs);
        EXPECT_EQ(windows.main_shown, row.runs);
        EXPECT_EQ(run.Components_Missing, row.components_missing);
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown()[0].text, designer::First_Run_Headless_Message);
        // The first box announces the check in every row. Only the last box tells whether
        // components are missing, and when there is just one box the two are the same.
        const bool told_missing = boxes.shown().back().text == designer::Components_Missing_Message;
        EXPECT_EQ(told_missing, row.components_missing);
    }
}

TEST_F(TopocraftMainWindow, ANamedExistingFileShowsNoSplashButStillWaits) {
    write_file(folders.home() / "net.top", "[General]\r\n");
    const std::string path = (folders.home() / "net.top").string();
    designer::frmMain& main = start(path);
    EXPECT_FALSE(windows.splash_shown);
    EXPECT_TRUE(run.Splash_Form.history().empty());
    // The manual clock starts with the fixture, so this is the simulated time the whole start
    // took.
    EXPECT_GE(timers.now_ms(), 3000);  // the settle wait and the wait before showing
    // A named topology takes its title from text 203, where an ordinary start uses text 35.
    EXPECT_EQ(main.Caption, designer::Language_Texts[203] + "      [net.top]");
    // File_Mode in the design is -1 for true and 0 for false, while the parsed command line holds
    // a plain bool.
    EXPECT_EQ(d().File_Mode, -1);
    EXPECT_EQ(d().Topology_File_Name, path);
}

// One command line and what the parser should make of it; empty strings stand for parts that were
// not given.
struct Command_Line_Case {
    std::string line, language, topology, word;
    bool parsed, file_mode;
};

TEST_F(TopocraftMainWindow, CommandLinesGiveLanguageTopologyAndWord) {
    // A path may hold spaces and runs to its file ending, so "net one.top default" splits into the
    // path and the word "default". A closing "/k" becomes the word "k" and sets no language, but
    // "/e default" after a path does set one. "/jx" is a word, not a switch. tutorial.ini is kept
    // as the topology yet leaves File_Mode false, unlike Net.INI.
    const Command_Line_Case cases[] = {
        {"/k /home/u/Labs/net one.top default", "Korean", "/home/u/Labs/net one.top", "default", true, true},
        {"/home/u/a.top /e default", "English", "/home/u/a.top", "default", true, true},
        {"/home/u/a.top /k", "", "/home/u/a.top", "k", true, true},
        {"/jx", "", "", "jx", true, false},
        {"/J", "Japanese", "", "", true, false},
        {"x", "", "", "", false, false},
        {"", "", "", "", false, false},
        {"/home/u/Net.INI", "", "/home/u/Net.INI", "", true, true},
        {"/home/u/lab/tutorial.ini", "", "/home/u/lab/tutorial.ini", "", true, false},
    };
    for (const auto& c : cases) {
        const designer::Command_Line parsed = designer::parse_command_line(c.line);
        EXPECT_EQ(parsed.Parsed, c.parsed) << c.line;
        EXPECT_EQ(parsed.Language_Name, c.language) << c.line;
        EXPECT_EQ(parsed.Topology_File_Name, c.topology) << c.line;
        EXPECT_EQ(parsed.Program_Word, c.word) << c.line;
        EXPECT_EQ(parsed.File_Mode, c.file_mode) << c.line;
    }
    // The name is what follows the last slash or backslash. Without either, as with "n.top", the
    // title stays as it was.
    EXPECT_EQ(designer::caption_with_file("T", "/home/u/a b.top"), "T      [a b.top]");
    EXPECT_EQ(designer::caption_with_file("T", "c:\\labs\\n.top"), "T      [n.top]");
    EXPECT_EQ(designer::caption_with_file("T", "n.top"), "T");
}

// The designer takes no option: a word beginning with "-" is refused before
// the start unless it names a file; its grammar takes every other word.
TEST_F(TopocraftMainWindow, AStartRefusesAnOptionButNotAFileOrAWord) {
    write_file(folders.home() / "-dash.top", "[General]\r\n");
    const std::string dash_file = (folders.home() / "-dash.top").string();
    struct Case {
        std::vector<std::string> arguments;
        bool taken;
    };
    const Case cases[] = {
        {{}, true},
        {{"/k", "/home/u/net one.top", "default"}, true},
        {{"/home/u/a.top", "/k"}, true},
        {{"jx"}, true},
        {{"--version"}, false},
        {{"/home/u/a.top", "-x"}, false},
    };
    // The refusal is a message to show, so an empty string means that the arguments are taken.
    for (const Case& c : cases)
        EXPECT_EQ(designer::command_line_refusal(c.arguments).empty(), c.taken) << c.arguments.size();
    EXPECT_EQ(designer::command_line_refusal({dash_file}), "");
    // A request for help is answered with the usage text and exit status 0, so it is not treated
    // as a refused option.
    const platform::Argument_Check help =
        platform::check_arguments({"-h"}, designer::designer_usage(), designer::command_line_refusal);
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.output.rfind("Usage: topocraft [/J | /K | /E]", 0), 0u) << help.output;
}

TEST_F(TopocraftMainWindow, ASwitchIsStoredAndTheViewerTakesThePathAsTyped) {
    // One command line carries all three parts. The switch must reach the stored setting as well
    // as the running program, so that later starts keep the language.
    designer::frmMain& main = start("/k /home/u/Labs/net one.top default");
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "language"), "Korean");
    EXPECT_EQ(designer::Language_Name, "Korean");
    EXPECT_EQ(d().Topology_File_Name, "/home/u/Labs/net one.top");
    EXPECT_EQ(d().File_Mode, -1);
    EXPECT_EQ(main.command_line().Program_Word, "default");
    EXPECT_EQ(designer::Ui_Font_Name, "MS UI Gothic");
    // With a topology named on the command line the form acts as a viewer, so the parts used for
    // editing are hidden.
    EXPECT_FALSE(main.menu("mnuFile")->Visible);
    EXPECT_FALSE(main.TreeView1.Visible);
    EXPECT_FALSE(main.menu("mnu_Manual")->Visible);
    // The viewer writes no information page.
    EXPECT_FALSE(fs::exists(folders.home() / "device.htm"));
}

TEST_F(TopocraftMainWindow, ATutorialShowsItsNoticeAndEnds) {
    // Main ends the run here but has already made the form, so run.Main can still be examined
    // below.
    start("/home/u/lab/tutorial.ini");
    EXPECT_EQ(run.Outcome, designer::Startup_Outcome::End);
    EXPECT_EQ(d().File_Mode, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, designer::Language_Texts[105]);
    EXPECT_EQ(boxes.shown()[0].title, designer::Language_Texts[103]);
    EXPECT_TRUE(run.Main->ended());
    EXPECT_FALSE(run.Main->TreeView1.Visible);
}

// A window that reports its size whenever it is shown or refreshed, as a real
// one does.
class Reporting_View : public designer::Main_View {
public:
    // Calls Form_Resize from inside refresh and show_window, which the form itself calls during a
    // layout pass; this is how a pass could come to start another one.
    explicit Reporting_View(designer::frmMain& main) : main_(main) {}
    void refresh() override { report(); }
    void show_popup(const std::string&) override {}
    void show_window() override {
        ++shown;
        report();
    }
    void end_program() override { ++ended; }
    int shown = 0, ended = 0, reports = 0;

private:
    void report() {
        ++reports;
        // The first report gives a width of 11761 and later ones 11762, so the size settles after
        // two. The limit of 1000 stops the recursion if passes do nest, and the test then fails on
        // its count instead of running out of stack.
        if (reports < 1000) main_.Form_Resize(8310, 11760 + std::min(reports, 2), 7600);
    }
    designer::frmMain& main_;
};

TEST_F(TopocraftMainWindow, ALayoutPassNeverStartsAnotherInsideItself) {
    // The tutorial's pass shows the window, which reports its size back.
    d().Topology_File_Name = "/home/u/lab/tutorial.ini";
    designer::frmMain tutorial = make_main();
    Reporting_View tutorial_view(tutorial);
    tutorial.set_view(&tutorial_view);
    tutorial.Form_Resize(8310, 11760, 7600);
    // Shown once and ended once: the size reported back during the pass must not run the tutorial
    // branch again.
    EXPECT_EQ(tutorial_view.shown, 1);
    EXPECT_EQ(tutorial_view.ended, 1);
    EXPECT_LT(tutorial_view.reports, 5);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, designer::Language_Texts[105]);

    // An ordinary pass refreshes the window, which reports a new width: the layout
    // follows the last size reported, without nesting and without end.
    d().Topology_File_Name.clear();
    designer::frmMain main = make_main();
    Reporting_View view(main);
    main.set_view(&view);
    main.Form_Resize(8310, 11760, 7600);
    EXPECT_LT(view.reports, 5);
    // 11762 comes only from the second report or a later one, so the form did take up sizes that
    // arrived while it was laying out.
    EXPECT_EQ(main.Inner_Width, 11762);
    EXPECT_EQ(main.Vscroll.Left, 11762 - main.Vscroll.Width);
    EXPECT_EQ(view.ended, 0);
}

TEST_F(TopocraftMainWindow, LayoutFollowsTheOuterHeight) {
    designer::frmMain main = make_main();
    // The arguments are the outer height, the inner width and the inner height. The same form is
    // laid out twice, so the second set of values must not depend on the first.
    main.Form_Resize(7500, 11760, 6800);
    EXPECT_EQ(main.TreeView1.Height, 6015);
    EXPECT_EQ(main.lblInfo.Top, 6380);
    main.Form_Resize(8310, 11760, 7600);
    EXPECT_EQ(main.TreeView1.Height, 3215);
    EXPECT_EQ(main.TreeView1.Top, 360);
    EXPECT_EQ(main.lblInfo.Top, 3560);
    EXPECT_EQ(main.wbDeviceInfo.Top, 3935);
    // The page panel fills what is left below its top edge: 7600 - 3935 = 3665.
    EXPECT_EQ(main.wbDeviceInfo.Height, 7600 - 3935);
    EXPECT_EQ(main.Vscroll.Left, 11760 - 255);
    EXPECT_EQ(main.Hscroll.Top, 7600 - 255);
    EXPECT_EQ(main.Hscroll.Left, 3255);
    EXPECT_EQ(main.Picture1.Left, main.Hscroll.Left + main.Hscroll.Width);
    EXPECT_EQ(main.sLine3.X1, 3277);
    main.Form_MouseDown(1);
    EXPECT_EQ(main.TreeView1.Top, 360);
}

TEST_F(TopocraftMainWindow, ScrollingMovesOnlyVisibleCanvasElements) {
    designer::frmMain main = make_main();
    main.Load_Canvas_Controls();
    main.Form_Resize(8310, 11760, 7600);
    // Set after the layout pass to get round numbers: a bar value of 10 shifts by 8000 * 10 / 100
    // = 800.
    main.Canvas_Scroll_Width = 8000;
    auto* router = main.control(Canvas_Array::imgRouter1, 0);
    router->Visible = true;
    router->Left = 5000;
    auto* label = main.control(Canvas_Array::lblHostName, 3);
    label->Visible = true;
    label->Left = 6000;
    auto* hidden = main.control(Canvas_Array::imgSwitch1, 1);
    // Left invisible on purpose; its position must still be 100 after the scroll.
    hidden->Left = 100;
    auto* line = main.line(2);
    *line = {true, 4000, 10, 6000, 20, 0, ""};
    d().Canvas.imgBGimage = {true, 3500, 0, 100, 100, "", "", "", 0};
    // Copies of the fixed parts of the window, compared at the end to show that scrolling there
    // and back leaves them in place.
    const auto label1 = main.Label1, info = main.lblInfo, tree = main.TreeView1, picture = main.Picture1;
    const auto separator = main.sLine2;

    main.Hscroll_Value = 10;
    main.Hscroll_Scroll();
    // 5000 - 800 = 4200. The label, both ends of the line and the background picture move by the
    // same 800, and the vertical coordinates stay.
    EXPECT_EQ(router->Left, 4200);
    EXPECT_EQ(label->Left, 5200);
    EXPECT_EQ(line->X1, 3200);
    EXPECT_EQ(line->X2, 5200);
    EXPECT_EQ(line->Y1, 10);
    EXPECT_EQ(d().Canvas.imgBGimage.Left, 2700);
    EXPECT_EQ(hidden->Left, 100);
    // The shift follows from the change since the last handled value, so a repeated event with the
    // same value amounts to zero.
    main.Hscroll_Scroll();  // the same value again moves nothing
    EXPECT_EQ(router->Left, 4200);
    // Going from 10 back to 0 shifts by 800 the other way and restores the starting positions.
    main.Hscroll_Value = 0;
    main.Hscroll_Scroll();
    EXPECT_EQ(router->Left, 5000);
    EXPECT_EQ(line->X1, 4000);
    EXPECT_EQ(main.Label1.Left, label1.Left);
    EXPECT_EQ(main.lblInfo.Left, info.Left);
    EXPECT_EQ(main.TreeView1.Left, tree.Left);
    EXPECT_EQ(main.Picture1.Left, picture.Left);
    EXPECT_EQ(main.sLine2.X1, separator.X1);
}

TEST_F(TopocraftMainWindow, ClosingAsksOnlyAboutAPlacedDesign) {
    designer::Language_Name = "English";
    // These forms are made without Main, so the table has to be loaded here for the texts compared
    // below.
    designer::Load_Language_Table(built_folder);
    {
        designer::frmMain main = make_main();
        d().add_device(designer::Device_Kind::Router);
        boxes.queue_answer(MessageResult::Cancel);
        // False means that the close was refused: the design and the form stay as they were.
        EXPECT_FALSE(main.close(designer::Unload_Form_Control));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, designer::Language_Texts[206]);
        EXPECT_EQ(boxes.shown()[0].title, designer::Language_Texts[207]);
        EXPECT_EQ(d().Device_Count, 1);
        EXPECT_FALSE(main.unloaded());
        // Logging off or a termination signal closes without the question.
        EXPECT_TRUE(main.close(designer::Unload_Terminated));
        // Still one box, the one from the cancelled close before it.
        EXPECT_EQ(boxes.shown().size(), 1u);
    }
    boxes.clear();
    {
        designer::frmMain main = make_main();
        // The router placed above is still in the design, so it is File_Mode alone that makes this
        // close silent. It is set back to 0 so that the next block depends only on the design
        // being empty.
        d().File_Mode = -1;
        EXPECT_TRUE(main.close(designer::Unload_Form_Control));
        d().File_Mode = 0;
    }
    d().clear();
    {
        designer::frmMain main = make_main();
        EXPECT_TRUE(main.close(designer::Unload_Form_Control));
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TopocraftMainWindow, QexitClosesOnlyAViewerAndQueuesDuringStartUp) {
    // The path makes this form a viewer, the only kind that qexit may close.
    designer::frmMain& main = start("/home/u/a.top");
    main.Form_LinkExecute("status");
    EXPECT_FALSE(main.unloaded());
    // The command is matched without regard to case; an unknown one such as "status" is ignored.
    main.Form_LinkExecute("QEXIT");
    EXPECT_TRUE(main.unloaded());
    EXPECT_TRUE(boxes.shown().empty());

    designer::frmMain editor(d(), {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                       .Data_Folder = folders.home()});
    // The second form shares the first one's design, so clearing File_Mode turns it into an
    // editor, which must stay open.
    d().File_Mode = 0;
    editor.Form_LinkExecute("qexit");
    EXPECT_FALSE(editor.unloaded());
}

TEST_F(TopocraftMainWindow, AQexitArrivingDuringStartUpStopsItAtTheNextNotice) {
    // The notice handler is passed to the constructor before the form exists, so it reaches the
    // form through this pointer, which stays null until construction is over.
    designer::frmMain* seen = nullptr;
    designer::frmMain main(d(), {.Boxes = boxes,
                                     .Timers = timers,
                                     .Program_Folder = built_folder,
                                     .Data_Folder = folders.home(),
                                     .Notice = [&](const std::string& text) {
                                         // The handler gets the bare text; the "Loading... " seen
                                         // in the splash history is not part of it.
                                         if (text == "Language Database" && seen) seen->Form_LinkExecute("qexit");
                                     }});
    seen = &main;
    // Form_Load returns false when it was stopped on the way. The canvas arrays are still at upper
    // bound 0, so the stop came before the step that loads them.
    EXPECT_FALSE(main.Form_Load("/home/u/a.top"));
    EXPECT_TRUE(main.unloaded());
    EXPECT_EQ(main.upper_bound(Canvas_Array::imgRouter1), 0);
}

TEST_F(TopocraftMainWindow, RecentFilesSkipEntriesWithoutAFolder) {
    // Of the four entries, b.top has no folder and notes.txt is not a topology, so two remain.
    // They close up: the file stored as mru2 appears as the second menu entry with number 2.
    platform::SaveSetting("tesselt", "qdesigner", "mru0", "/home/u/labs/a.top");
    platform::SaveSetting("tesselt", "qdesigner", "mru1", "b.top");
    platform::SaveSetting("tesselt", "qdesigner", "mru2", "/home/u/labs/c.top");
    platform::SaveSetting("tesselt", "qdesigner", "mru3", "/home/u/labs/notes.txt");
    designer::frmMain& main = start("");
    EXPECT_EQ(main.menu("mnu_MRU0")->Caption, "1: a.top");
    // The caption shows only the file name; the full path needed to open the file is kept in Tag.
    EXPECT_EQ(main.menu("mnu_MRU0")->Tag, "/home/u/labs/a.top");
    EXPECT_EQ(main.menu("mnu_MRU1")->Caption, "2: c.top");
    EXPECT_TRUE(main.menu("mnu_MRU1")->Visible);
    EXPECT_FALSE(main.menu("mnu_MRU2")->Visible);
    EXPECT_TRUE(main.menu("mnu_Line_postmru")->Visible);

    platform::SaveSetting("tesselt", "qdesigner", "mru0", "");
    // An empty first entry leaves the whole list empty, although mru2 was given a valid path
    // above.
    EXPECT_TRUE(designer::read_recent_files().empty());
}

TEST_F(TopocraftMainWindow, MenusInOrderWithTheirCaptionsAndUninstalledRoutinesDisabled) {
    designer::frmMain& main = start("");
    std::vector<std::string> bar;
    // An empty parent name gives the top level, that is, the menu bar; hidden menus are left out.
    for (const auto* item : main.entries(""))
        if (item->Visible) bar.push_back(item->Caption);
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Wizard", "&Help"}));
    EXPECT_EQ(main.menu("mnuSaveAs")->Caption, "Save &As");
    EXPECT_EQ(main.menu("mnuFile_LoadStrovan")->Caption, "&Load Gridplan into Tesselt Strovan");
    EXPECT_FALSE(main.menu("mnuOpen")->Enabled);
    EXPECT_FALSE(main.menu("mnuAbout")->Enabled);
    EXPECT_FALSE(main.menu("mnuCwiz")->Enabled);
    EXPECT_TRUE(main.menu("mnuNew")->Enabled);
    // False means that the command was not run, here because no topology routines are installed
    // yet. mnuNew needs none and is enabled from the start.
    EXPECT_FALSE(main.run_menu("mnuOpen"));
    Stand_In_Documents documents(d());
    main.set_routines({.Topology = &documents});
    EXPECT_TRUE(main.menu("mnuOpen")->Enabled);
    // True means that the command was taken, even though an empty design gets only a message.
    EXPECT_TRUE(main.run_menu("mnuPrint"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Please draw or load a topology");
    EXPECT_EQ(boxes.shown()[0].title, main.Caption);
}

TEST_F(TopocraftMainWindow, SaveRefusesAnEmptyDesign) {
    designer::frmMain& main = start("");
    Stand_In_Documents documents(d());
    main.set_routines({.Topology = &documents});
    for (const char* entry : {"mnuSave", "mnuSaveAs"}) {
        boxes.clear();
        EXPECT_TRUE(main.run_menu(entry));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Your current design has no devices.");
        EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
    }
    // The refusal comes before the topology routines are called, so no save is recorded for either
    // entry.
    EXPECT_TRUE(documents.calls.empty());
    d().add_device(designer::Device_Kind::Router);
    // The routine puts this name into the design, and the caption must pick it up once the save
    // reports success.
    documents.save_as = "/home/u/labs/net1.top";
    EXPECT_TRUE(main.run_menu("mnuSaveAs"));
    EXPECT_EQ(main.Caption, designer::Language_Texts[35] + "      [net1.top]");
}

TEST_F(TopocraftMainWindow, FileNewCancelNoAndACancelledSave) {
    designer::frmMain& main = start("");
    Stand_In_Documents documents(d());
    main.set_routines({.Topology = &documents});
    // Places a router and a station that name each other as peers, so a reset has counts, both
    // ends of a connection and a visible picture to clear. The caption "changed" shows whether the
    // reset reached the title.
    auto place = [&] {
        d().add_device(designer::Device_Kind::Router);
        d().Routers[1].Ethernet_Count = 1;
        d().Routers[1].Ports.Ethernet_Peers[0][0] = "PC 1, Ethernet0";
        d().add_device(designer::Device_Kind::Station);
        d().Stations[1].Ethernet_Peer = "Router 1, Ethernet0";
        main.control(Canvas_Array::imgRouter1, 0)->Visible = true;
        main.Caption = "changed";
    };
    place();
    boxes.queue_answer(MessageResult::Cancel);
    EXPECT_TRUE(main.run_menu("mnuNew"));
    EXPECT_EQ(boxes.shown().back().text, designer::Language_Texts[106]);
    EXPECT_EQ(boxes.shown().back().title, designer::Language_Texts[107]);
    EXPECT_EQ(d().Device_Count, 2);

    boxes.queue_answer(MessageResult::Yes);  // the save dialog is cancelled: the design stays
    EXPECT_TRUE(main.run_menu("mnuNew"));
    // The routine was called with -1 and an empty name. The design has no file name and save_as is
    // empty, so it returned false and the new design was given up.
    EXPECT_EQ(documents.calls.back(), "save -1 ");
    EXPECT_EQ(d().Device_Count, 2);
    EXPECT_EQ(main.Caption, "changed");

    boxes.queue_answer(MessageResult::No);
    EXPECT_TRUE(main.run_menu("mnuNew"));
    EXPECT_EQ(d().Device_Count, 0);
    EXPECT_EQ(d().Router_Count, 0);
    EXPECT_EQ(d().Station_Count, 0);
    EXPECT_TRUE(d().Routers[1].Ports.Ethernet_Peers[0][0].empty());
    EXPECT_TRUE(d().Stations[1].Ethernet_Peer.empty());
    EXPECT_FALSE(main.control(Canvas_Array::imgRouter1, 0)->Visible);
    // The pictures are hidden, not unloaded, so the arrays keep their full size for the next
    // design.
    EXPECT_EQ(main.upper_bound(Canvas_Array::imgRouter1), 200);
    EXPECT_EQ(main.Caption, designer::Language_Texts[35]);
    // Numbering starts again from 1, as the counters were cleared together with the devices.
    EXPECT_EQ(d().next_host_name(designer::Device_Kind::Router), "Router 1");
    EXPECT_TRUE(log_lines().empty());
    EXPECT_FALSE(main.busy());
}

TEST_F(TopocraftMainWindow, ClearInterfaceConnectionsEmptiesSlotPortsToo) {
    d().Routers[4].Slot_Count = 2;
    d().Routers[4].Slots[1].Serial_Count = 2;
    // The first index is the slot and the second the port, so this is Serial1/1, while [0][0]
    // below is a port of the router itself.
    d().Routers[4].Ports.Serial_Peers[1][1] = "Router 2, Serial1/1";
    d().Routers[4].Serial_Count = 1;
    d().Routers[4].Ports.Serial_Peers[0][0] = "Router 3, Serial0";
    // No station has been placed, so the clearing has to go through the whole table and not stop
    // at the station count.
    d().Stations[200].Ethernet_Peer = "x";
    designer::Clear_Interface_Connections(d());
    EXPECT_TRUE(d().Routers[4].Ports.Serial_Peers[1][1].empty());
    EXPECT_TRUE(d().Routers[4].Ports.Serial_Peers[0][0].empty());
    EXPECT_TRUE(d().Stations[200].Ethernet_Peer.empty());
}

TEST_F(TopocraftMainWindow, TheScreenCheckWarnsBelow600Pixels) {
    // The height of 576 is below the limit of 600. The form is made directly because the fixture's
    // services give no screen size.
    designer::frmMain main(d(), {.Boxes = boxes, .Timers = timers, .Program_Folder = built_folder,
                                     .Data_Folder = folders.home(), .Screen = {1024, 576}});
    main.Form_Load("");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              designer::Language_Texts[266] + " : 1024x576\r\n" + designer::Language_Texts[267]);
    EXPECT_EQ(boxes.shown()[0].title, designer::Language_Texts[268]);
}

TEST_F(TopocraftMainWindow, MenusTakeNoCommandWhileTheProgressWindowRuns) {
    designer::frmMain& main = start("");
    d().add_device(designer::Device_Kind::Router);
    {
        // The progress window is not handed to the form, so busy() has to learn of it from shared
        // state. The inner block ends its life, after which the menus work again.
        designer::Wait_Progress wait;
        wait.show();
        EXPECT_TRUE(main.busy());
        EXPECT_FALSE(main.run_menu("mnuNew"));
        EXPECT_FALSE(main.run_menu("mnuExit"));
    }
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(main.busy());
    boxes.queue_answer(MessageResult::Cancel);
    // The command runs and asks its question; the queued Cancel then keeps the form open, so a
    // true result does not mean that it closed.
    EXPECT_TRUE(main.run_menu("mnuExit"));
    EXPECT_FALSE(main.unloaded());
}

TEST_F(TopocraftMainWindow, APaletteNodeThatCannotBeAddedIsLoggedAndTheNextTried) {
    designer::Palette palette;
    int error = 0;
    std::string description;
    // add reports a failure through its result and the two output arguments and logs nothing
    // itself, as the empty log further down shows.
    EXPECT_FALSE(palette.add("r9999", "9999", "router", "R9900", error, description));  // no such parent
    EXPECT_FALSE(palette.add("x", "x", "printer", "", error, description));             // no such picture
    designer::Populate_TreeView(palette);
    EXPECT_EQ(palette.nodes().size(), 64u);
    EXPECT_TRUE(log_lines().empty());
    designer::Populate_TreeView(palette);  // every key is taken now
    EXPECT_EQ(palette.nodes().size(), 64u);
    const auto lines = log_lines();
    // One line for each of the 64 rejected keys: a failed node does not stop the ones after it,
    // and the palette keeps its first set.
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_NE(lines[0].find("[Loading][PopTree] - 35602 - Key is not unique in collection"), std::string::npos);
}

TEST_F(TopocraftMainWindow, WaitsThreeTicksAcrossTheWrapAndPastAnOverrunTarget) {
    designer::frmMain& main = start("");
    ASSERT_TRUE(main.Timer1_Enabled());
    main.Timer1_Ticks = 14999;
    main.Wait_Timer_Ticks();
    // From 14999 the three ticks give 0, 1 and 2, so the target has to be worked out with the
    // wrap.
    EXPECT_EQ(main.Timer1_Ticks, 2);

    // A handler run inside the wait moves the counter past the target tick.
    main.Timer1_Ticks = 100;
    bool jumped = false;
    int jump = 0;
    // The handler stops its own timer by its number, so jump is declared first and captured by
    // reference; it is filled before the handler can fire.
    jump = timers.start(100, [&] {
        if (jumped) return;
        jumped = true;
        // The wait began at 100 with 103 as its target, and the counter now skips from 100 to 105.
        // A wait for exactly 103 would go on through almost a whole round of 15000 ticks.
        main.Timer1_Ticks = 105;
        timers.stop(jump);
    });
    const int64_t before = timers.now_ms();
    main.Wait_Timer_Ticks();
    EXPECT_TRUE(jumped);
    // The wait ends before another tick is counted, and the limit below on simulated time confirms
    // that it did not go round.
    EXPECT_EQ(main.Timer1_Ticks, 105);
    EXPECT_LT(timers.now_ms() - before, 2000);
}
