// The main window's companion, document, web and print items over scripted services.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/test_support.h"
#include "simulator/shell/about_box.h"
#include "simulator/shell/companion_menus.h"
#include "tests/shell/recording_tool_windows.h"
#include "simulator/shell/language_table.h"

namespace {

using companion_test::Recording_Tools;

using platform::MessageButtons;
using platform::MessageResult;

// Stands in for the printer: returns whatever result the test has set and counts the calls, so a
// test can tell a refused print from a failed one.
class Scripted_Printer : public shell::Snapshot_Printer {
public:
    shell::Snapshot_Result Print_Main_Window() override {
        ++prints;
        return result;
    }
    shell::Snapshot_Result result;
    int prints = 0;
};

// Stands in for the manual viewer. The error code is handed back with every result, and the path
// is recorded even when the open is set to fail.
class Scripted_Manual : public shell::Manual_Viewer {
public:
    Result Open(const std::string& path, int& code) override {
        opened.push_back(path);
        code = error_code;
        return result;
    }
    Result result = Result::Opened;
    int error_code = 0;
    std::vector<std::string> opened;
};

// Each test works in a temporary program folder, where files exist only if touch() made them. The
// scripted services live in the fixture and not in the menus object, so what they record adds up
// over several menus() calls until a test clears it.
class CompanionMenus : public ::testing::Test {
protected:
    // Expected texts are compared with entries of the shared language table, so English is loaded
    // before each test.
    void SetUp() override {
        Various_Functions::Load_Language_Table("English", TESSELT_PROGRAM_DIR);
        std::filesystem::create_directories(folder());
    }
    std::filesystem::path folder() const { return suite_.root() / "program"; }
    // Creates the parent folders as well, so a name may include a subfolder.
    void touch(const std::string& name) {
        std::filesystem::create_directories((folder() / name).parent_path());
        std::ofstream(folder() / name) << "x";
    }
    // Builds a new menus object on each call from the fixture's current values. A change to
    // designer therefore needs a new call, while connected, settings and the remote mark are read
    // through callbacks when the menus ask for them.
    shell::Companion_Menus menus(const std::string& language = "English", std::string topology = {},
                                 bool with_tools = true) {
        shell::Companion_Menu_Context context;
        context.Program_Folder = folder().string() + "/";
        context.Current_Language = language;
        context.Designer_Command = designer;
        context.Drillbook_Command = "/p/drillbook";
        // The name is captured by copy, because the parameter is gone by the time the menu item
        // asks for it.
        context.topology_file = [topology] { return topology; };
        shell::Companion_Menu_Services services{processes, opener, boxes};
        services.printer = &printer;
        services.manual = &manual;
        services.internet_connected = [this] { return connected; };
        // A key that was never set yields an empty string, the same as a blank setting.
        services.web_setting = [this](const std::string& key) { return settings[key]; };
        services.remote_mark = [this] { return remote_mark; };
        services.set_remote_mark = [this](bool mark) { remote_mark = mark; };
        services.tools = with_tools ? &tools : nullptr;
        return shell::Companion_Menus(context, services);
    }

    platform::testing::ScopedSuiteFolders suite_;
    platform::ScriptedProcessStarter processes;
    platform::ScriptedDesktopOpener opener;
    platform::ScriptedMessageBoxes boxes;
    Recording_Tools tools;
    Scripted_Printer printer;
    Scripted_Manual manual;
    std::map<std::string, std::string> settings;
    std::string designer = "/p/topocraft";
    bool connected = true;
    bool remote_mark = false;
};

TEST_F(CompanionMenus, NewGridplanHintsInEnglishOnlyThenStartsTopocraftWithoutArguments) {
    // The byte 0x99 is the trade mark sign in Windows-1252, so the expected text is in that
    // encoding and not in UTF-8.
    const std::string hint =
        "The Tesselt Topocraft\x99 will now automatically load.\r\n\r\n1. After creating and saving your Gridplan, "
        "select the \"Load Gridplan into Simulator\" option under the File menu.\r\n2. Note: When you \"Load "
        "Gridplan into Simulator\", it will clear the current Gridplan and reset all Faldrics.\r\n";
    menus("English", "/x/sample.top").mnu_Create_Topology_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, hint);
    EXPECT_EQ(boxes.shown()[0].title, "New Gridplan");
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, "/p/topocraft");
    // A topology is loaded, yet its name must not be passed on: the designer starts with an empty
    // plan.
    EXPECT_TRUE(processes.started()[0].arguments.empty());

    boxes.clear();
    menus("Spanish").mnu_Create_Topology_Click();
    EXPECT_TRUE(boxes.shown().empty());
    // The count includes the English start above, because only the boxes were cleared. Spanish
    // skips the hint but still starts the program.
    EXPECT_EQ(processes.started().size(), 2u);
}

TEST_F(CompanionMenus, AFailedOrEmptyCompanionStartIsReportedWithItsPath) {
    // From here on each start fails. The attempt is still recorded, which is why the count further
    // down is 1 and not 0.
    processes.set_result(false);
    menus("Spanish").mnu_Create_Topology_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The program could not be started: /p/topocraft");
    // An empty command is reported like a failed start but must never reach the process starter.
    designer.clear();
    boxes.clear();
    menus("Spanish").mnu_Create_Topology_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(processes.started().size(), 1u);  // the empty command was not started

    // The updater has to exist, or the item would stop at its "could not be found" message and
    // never try to start it.
    touch("updates");
    boxes.clear();
    menus().mnu_check_updates_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Program Not Started");
    EXPECT_EQ(boxes.shown()[0].text, "The program could not be started: " + (folder() / "updates").string());

    // Drillbook stays silent.
    boxes.clear();
    menus().mnuDrillbook_Click();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CompanionMenus, MissingFilesAreReported) {
    menus().mnu_check_updates_Click();
    menus().mnu_Manual_Click();
    menus().mnu_readme_Click();
    menus().mnuHelpContents_Click();  // silent
    // Four items were chosen but three boxes appear, since a missing help file gives no message.
    // The boxes come in the order of the clicks.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "The update application could not be found.");
    EXPECT_EQ(boxes.shown()[0].title, "Check for Updates");
    EXPECT_EQ(boxes.shown()[1].text, "The file Strovan_Docs.pdf could not be found in the program folder.");
    EXPECT_EQ(boxes.shown()[1].title, "File Not Found");
    EXPECT_EQ(boxes.shown()[2].text, "The file Strovan_Readme.txt could not be found in the program folder.");
    EXPECT_TRUE(processes.started().empty());
    EXPECT_TRUE(opener.opened_files().empty());
    EXPECT_TRUE(manual.opened.empty());
}

TEST_F(CompanionMenus, PresentFilesOpen) {
    for (const char* name : {"updates", "Strovan_Docs.pdf", "Strovan_Readme.txt", "Help.htm"}) touch(name);
    menus().mnu_check_updates_Click();
    menus().mnu_Manual_Click();
    menus().mnu_readme_Click();
    menus().mnuHelpContents_Click();
    EXPECT_TRUE(boxes.shown().empty());
    // Each item has its own way of opening: the updater is started as a process, the manual goes
    // to the viewer, and the readme and help page go to the desktop opener.
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, (folder() / "updates").string());
    EXPECT_EQ(manual.opened, std::vector<std::string>{(folder() / "Strovan_Docs.pdf").string()});
    EXPECT_EQ(opener.opened_files(), (std::vector<std::string>{(folder() / "Strovan_Readme.txt").string(),
                                                               (folder() / "Help.htm").string()}));
}

TEST_F(CompanionMenus, AManualTheViewerCannotShowOffersThePdfReaderPage) {
    touch("Strovan_Docs.pdf");
    manual.result = shell::Manual_Viewer::Result::Unsupported;
    // Answers are queued before the click, because the scripted box replies at once while the menu
    // item is running.
    boxes.queue_answer(MessageResult::Yes);
    menus().mnu_Manual_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, shell::Language_Text[570]);
    EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::YesNo);
    // Web pages are recorded in opened(), apart from the local files in opened_files().
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://www.tesselt.example/pdf-reader/"});

    manual.result = shell::Manual_Viewer::Result::Failed;
    // A failure, unlike an unsupported viewer, shows the message for its code and offers no page;
    // code 2 reads "File not found".
    manual.error_code = 2;
    boxes.clear();
    menus().mnu_Manual_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "File not found");
    EXPECT_EQ(boxes.shown()[0].title, "Error:");
}

TEST_F(CompanionMenus, TutorialWizardNeedsTheStandAloneLabsTopologyByItsExactName) {
    // The comparison is case sensitive: "Default.ini" is turned away with a message, and
    // "default.ini" opens the wizard.
    menus("English", "/x/Default.ini").mnu_Tutorial_Wizard_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "This tutorial is only available when the Stand Alone Labs are loaded.");
    EXPECT_EQ(boxes.shown()[0].title, "Tesselt Strovan");
    EXPECT_TRUE(tools.calls.empty());
    menus("English", "/x/default.ini").mnu_Tutorial_Wizard_Click();
    EXPECT_EQ(tools.calls, std::vector<std::string>{"tutorial Telnet Tutorial Wizard"});
}

// The mark decides what the toggle does. When clear, the toolbar is shown and the mark set; when
// set, the toolbar is unloaded and the mark cleared. Each call here uses a new menus object, so
// the state can only be carried by the mark itself.
TEST_F(CompanionMenus, RemoteControlTogglesOnItsMarkAndButtonNineteenOnlyShows) {
    menus().Remote_Control_Toggle();
    EXPECT_TRUE(remote_mark);
    menus().Remote_Control_Toggle();
    EXPECT_FALSE(remote_mark);
    menus().Show_Remote_Toolbar();
    // Showing the toolbar this way leaves the mark clear, so the next toggle would show it again
    // and not unload it.
    EXPECT_FALSE(remote_mark);
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"remote shown", "remote unloaded", "remote shown"}));
}

TEST_F(CompanionMenus, ToolWindowItemsAndTheJapaneseCatalogue) {
    auto english = menus();
    english.mnu_Available_commands_Click();
    english.mnu_Change_Telnet_Click();
    english.mnu_setup_wizard_Click();
    english.mnu_tech_support_Click();
    // In Japanese the item opens the browser window with an empty address in place of starting the
    // program, so the process list stays empty until the English click below.
    menus("Japanese").mnuDrillbook_Click();
    // The support page was never created in the folder, so its path is passed on without a check
    // that the file exists.
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"commands", "chooser", "setup wizard",
                                                     "browser " + (folder() / "labs/techsupport.htm").string() + " 0",
                                                     "browser  10000"}));
    EXPECT_TRUE(processes.started().empty());
    menus().mnuDrillbook_Click();
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, "/p/drillbook");
}

TEST_F(CompanionMenus, WebPagesComeFromSettingsOnlyWhenHttpOrHttps) {
    // A setting with another scheme than http or https is ignored and the built-in page is used,
    // whereas the https home page below is taken as it stands.
    settings[shell::Feedback_Page_Key] = "file:///etc/passwd";
    settings[shell::Home_Page_Key] = "https://home.example/";
    auto items = menus();
    EXPECT_EQ(items.Web_Page(shell::Feedback_Page_Key), "https://www.tesselt.example/feedback/");
    EXPECT_EQ(items.Web_Page(shell::Home_Page_Key), "https://home.example/");
    items.mnu_submit_feedback_Click();
    items.mnu_tesselt_home_page_Click();
    // Queued after the first two clicks so that it answers the third. Those two had no queued
    // answer and went on to open their pages, which gives three boxes but two opened pages.
    boxes.queue_answer(MessageResult::Cancel);
    items.mnu_web_update_Click();
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"https://www.tesselt.example/feedback/", "https://home.example/"}));
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].title, "Tesselt on the Web");
    EXPECT_NE(boxes.shown()[2].text.find("https://www.tesselt.example/updates/."), std::string::npos);
}

TEST_F(CompanionMenus, HomePageWithoutAConnectionAsksFirstAndItsCancelEnds) {
    connected = false;
    // Cancel at the connection question ends the item before its usual box and before any page is
    // opened.
    boxes.queue_answer(MessageResult::Cancel);
    menus().mnu_tesselt_home_page_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "No Internet Connection Found");
    EXPECT_TRUE(opener.opened().empty());
    boxes.clear();
    menus().mnu_tesselt_home_page_Click();
    // With nothing queued the item carries on: first the connection question, then the usual box,
    // then the page.
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(opener.opened().size(), 1u);
}

TEST_F(CompanionMenus, PrintAsksThenReportsWhatBecameOfThePicture) {
    using Kind = shell::Snapshot_Result::Kind;
    struct Case {
        Kind kind;
        const char* pdf_path;
        std::string text, title;
    };
    // The table can use Language_Text directly because SetUp has already loaded English. The two
    // failures differ in the table entry used and in the number and words put after it.
    const std::vector<Case> cases{
        {Kind::Printed, "", shell::Language_Text[144], "Print Complete"},
        {Kind::Saved_Pdf, "/h/Strovan-snapshot-20260101-000000.pdf",
         "No printer was found. The picture was saved as a PDF file: /h/Strovan-snapshot-20260101-000000.pdf",
         "Print Complete"},
        {Kind::Invalid_Picture, "", shell::Language_Text[282] + "481, Invalid picture", "Print Error"},
        {Kind::Printer_Error, "", shell::Language_Text[283] + "482, Printer error", "Print Error"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        printer.result.kind = c.kind;
        printer.result.pdf_path = c.pdf_path;
        // Yes answers the first box, the question. The second box is the report, chosen by the
        // result the printer gave.
        boxes.queue_answer(MessageResult::Yes);
        menus().mnuPrint_Click();
        ASSERT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(boxes.shown()[0].title, "Print Snapshot");
        EXPECT_EQ(boxes.shown()[1].text, c.text);
        EXPECT_EQ(boxes.shown()[1].title, c.title);
    }
    boxes.clear();
    boxes.queue_answer(MessageResult::No);
    menus().mnuPrint_Click();
    EXPECT_EQ(boxes.shown().size(), 1u);
    // One print for each of the four cases; answering No adds none and shows no report.
    EXPECT_EQ(printer.prints, 4);
}

TEST(AboutBox, ContentFollowsLanguageVersionAndTheHiddenWord) {
    Various_Functions::Load_Language_Table("English", TESSELT_PROGRAM_DIR);
    const shell::About_Box_Content plain = shell::Load_About_Box("English", {6, 0, 0}, "copyright", "Times New Roman");
    EXPECT_EQ(plain.Caption, "About Tesselt Strovan\x99");
    // The minor and revision numbers are joined behind the point without a separator: 6, 0, 0
    // gives 6.00, and 6, 1, 2 further down gives 6.12.
    EXPECT_EQ(plain.Version, " v. 6.00");
    EXPECT_EQ(plain.Title, "Tesselt\xAE Proudly Presents:         The Tesselt Strovan\xAE");
    EXPECT_FALSE(plain.Credits_Shown);
    EXPECT_EQ(plain.Sys_Info_Caption, "System Info...");
    const shell::About_Box_Content credits = shell::Load_About_Box("English", {6, 1, 2}, "glimvexor", "x");
    EXPECT_TRUE(credits.Credits_Shown);
    EXPECT_NE(credits.Disclosure, plain.Disclosure);
    EXPECT_EQ(credits.Version, " v. 6.12");
    // The Japanese caption is read from the loaded table, so the table must be switched as well as
    // the language name.
    Various_Functions::Load_Language_Table("Japanese", TESSELT_PROGRAM_DIR);
    EXPECT_EQ(shell::Load_About_Box("Japanese", {6, 0, 0}, "", "MS UI Gothic").Caption, shell::Language_Text[375]);
}

TEST(AboutBox, SystemInfoStartsTheFirstProgramOnThePathOrSaysItIsMissing) {
    // The language table is shared by the tests, and the one before this leaves it in Japanese, so
    // English is loaded again.
    Various_Functions::Load_Language_Table("English", TESSELT_PROGRAM_DIR);
    platform::testing::ScopedSuiteFolders suite;
    platform::ScriptedProcessStarter processes;
    platform::ScriptedMessageBoxes boxes;
    const std::filesystem::path bin = suite.root() / "bin";
    std::filesystem::create_directories(bin);
    // The folder given as the search path exists but is empty, so nothing can be started and the
    // message appears.
    shell::Start_Sys_Info(bin.string(), processes, boxes);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The system information program is not available on this computer.");
    EXPECT_EQ(boxes.shown()[0].title, "System Information");
    EXPECT_TRUE(processes.started().empty());

    // Not executable: not a program.
    std::ofstream(bin / "kinfocenter") << "#!/bin/sh\n";
    // Files made by a stream have no execute permission. Only hardinfo is given it on the next
    // line, so the search must pass over kinfocenter.
    std::ofstream(bin / "hardinfo") << "#!/bin/sh\n";
    std::filesystem::permissions(bin / "hardinfo", std::filesystem::perms::owner_all);
    boxes.clear();
    // The leading colons put two empty entries in front of the folder, and the search has to get
    // past them.
    shell::Start_Sys_Info("::" + bin.string(), processes, boxes);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(processes.started().size(), 1u);
    EXPECT_EQ(processes.started()[0].program, (bin / "hardinfo").string());
    EXPECT_TRUE(processes.started()[0].arguments.empty());

    processes.set_result(false);
    shell::Start_Sys_Info(bin.string(), processes, boxes);
    // The program is found this time but fails to start, and that must be reported with a box too.
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
