/*
 * Drives the main window's logic, Form1, through a recording view in place of real windows, and
 * checks its tabs, tree, buttons, message boxes and the files it leaves under home(). A test lays
 * out packages or a tab list there, loads the tabs, picks a tree node and calls a button's
 * handler. Questions are answered from a queue in `boxes`, so an answer has to be queued before
 * the click that asks. The last test checks how the simulator's window title is chosen and needs
 * no form.
 */
#include "drillbook_fixture.h"

#include "labcatalogue/form1.h"
#include "labcatalogue/globals.h"
#include "labcatalogue/installer.h"
#include "package/lab_ini.h"
#include "platform/file_dialog.h"
#include "platform/folders.h"
#include "platform/local_channel.h"
#include "platform/timer_service.h"

namespace drillbook_test {
namespace {

using namespace drillbook;

class RecordingForm : public Form1_View {
public:
    // Answers whether the file exists, so that a picture missing from the disk looks to Form1 like
    // one that failed to load.
    bool set_logo(const std::string& file) override {
        logos.push_back(file);
        return fs::exists(file);
    }
    bool set_icon(const std::string& file) override {
        icons.push_back(file);
        return fs::exists(file);
    }
    void set_caption(const std::string& caption) override { this->caption = caption; }
    void close_window() override { ++closed; }
    void navigate(const std::string& url) override { this->url = url; }
    // Each attempt is kept, failed ones too, so a test can tell a picture that was tried from one
    // that was never asked for.
    std::vector<std::string> logos, icons;
    std::string caption, url;
    int closed = 0;
};

// Counts the progress window's showings and whether it is open now.
class Progress_Count : public Form1_View {
public:
    // `shown` only grows while `open` goes up and down, so `open` back at 0 means that each
    // showing was followed by a hiding.
    void show_progress() override { ++shown, ++open; }
    void hide_progress() override { --open; }
    int shown = 0, open = 0;
};

class DrillbookMainWindow : public DrillbookTest {
protected:
    void SetUp() override {
        DrillbookTest::SetUp();
        // Handed to the form as the program's own folder, so that branding and shipped pictures
        // are looked up apart from the user's files in home().
        program = folders.root() / "program";
        fs::create_directories(program);
    }
    // Writes a package, installs it without any window and removes the package file again, so that
    // only its installed tab remains. Form_Load takes in packages it finds in home(), and a
    // leftover file would be one. A failed assertion here ends this helper but not the test that
    // called it.
    void install(const std::string& file, const std::string& title) {
        write_package(home() / file, demo_entries(title));
        Installer_View quiet;
        ASSERT_TRUE(Install_Lab_Package((home() / file).string(), quiet));
        fs::remove(home() / file);
    }
    // Gives the index that tree_click takes. The first node with the text wins, and -1 means that
    // no node has it.
    int node_of(const Form1& form, const std::string& text) {
        for (size_t n = 0; n < form.nodes().size(); ++n) {
            if (form.nodes()[n].text == text) return static_cast<int>(n);
        }
        return -1;
    }
    fs::path program;
    RecordingForm view;
};

TEST_F(DrillbookMainWindow, LoadBuildsTabsTreeAndButtons) {
    // Nothing installs this package beforehand: Form_Load finds it in home() and installs it,
    // which is where the tab checked below comes from.
    write_package(home() / "Demo.lab", demo_entries());
    Form1 form(view);
    form.Form_Load(program.string());
    EXPECT_EQ(view.caption, "Drillbook");
    EXPECT_EQ(form.about_caption(), "About Drillbook");
    ASSERT_EQ(form.tabs().size(), 1u);
    EXPECT_EQ(form.tabs()[0].name, "Tab1");
    EXPECT_EQ(form.title_label(), "Demo Labs");
    // The order is fixed: the tab's root, the section without labs, the Routing section, then its
    // lab. Other tests rely on this when they click node 3.
    ASSERT_EQ(form.nodes().size(), 4u);
    EXPECT_EQ(form.nodes()[0].key, "ADD");
    EXPECT_EQ(form.nodes()[1].key, "OEMPTY");
    // A section's key is an "O" before its name in capitals, so "Routing" gives "OROUTING", and
    // the lab names that key as its parent.
    EXPECT_EQ(form.nodes()[2].key, "OROUTING");
    EXPECT_EQ(form.nodes()[3].text, "Lab 1/2");
    EXPECT_EQ(form.nodes()[3].parent, "OROUTING");
    EXPECT_TRUE(form.nodes()[0].expanded && form.nodes()[1].expanded);
    EXPECT_FALSE(form.load_enabled());
    EXPECT_EQ(view.url, "file://" + program.string() + "/strovan_home.htm");
    // A heading line for the tab comes first, then one line per lab with its name and its folder
    // in lower case. The slash of "Lab 1/2" cannot stand in a folder name, so the folder is "lab
    // 12".
    EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Demo Labs ***,blank", "Lab 1/2,mylabs/demo/routing/lab 12/lab1"}));

    // The clicks go from the lab to the root, to a section and back to the lab, so both buttons
    // have to be switched off again as well as on. A form that only ever enabled them would pass
    // the first click and fail the second.
    for (const auto& [node, enabled] : std::vector<std::pair<int, bool>>{{3, true}, {0, false}, {2, false}, {3, true}}) {
        form.tree_click(node);
        EXPECT_EQ(form.load_enabled(), enabled);
        EXPECT_EQ(form.grade_enabled(), enabled);
    }
}

TEST_F(DrillbookMainWindow, LoadLabWritesTheHandOffOnlyOnOk) {
    install("Demo.lab", "Demo Labs");
    Form1 form(view);
    form.LoadTabs();
    form.tree_click(3);
    // Cancel comes first, while no load.ini exists yet, so its absence afterwards shows that the
    // question is asked before anything is written.
    boxes.queue_answer(platform::MessageResult::Cancel);
    form.cmdLoadLab_Click();
    EXPECT_FALSE(fs::exists(home() / "load.ini"));
    EXPECT_EQ(boxes.shown().back().title, "Load Gridplan");
    EXPECT_EQ(boxes.shown().back().text, "This will load the corresponding lab and Gridplan into the Simulator.");
    boxes.queue_answer(platform::MessageResult::Ok);
    form.cmdLoadLab_Click();
    labpackage::classINI load;
    load.Filename((home() / "load.ini").string());
    // The hand-off holds full paths, with the folder names in their installed case, unlike the
    // lower-case paths of the gradable list.
    EXPECT_EQ(load.Read_INI("General", "Top"), (home() / "MyLabs/Demo/Routing/Lab 12/net.top").string());
    EXPECT_EQ(load.Read_INI("General", "LoadNWC"), (home() / "MyLabs/Demo/Routing/Lab 12/start.nwc").string());
}

// Grade Lab and Load Lab say why nothing happens when no lab is chosen or the
// lab cannot be graded; a new tab's tree leaves no button enabled for a lab it
// does not show.
TEST_F(DrillbookMainWindow, GradeAndLoadSayWhyNothingHappens) {
    // Two tabs are needed because one case selects the other tab and comes back.
    install("Demo.lab", "Demo Labs");
    install("Other.lab", "Other Labs");
    Form1 form(view);
    form.LoadTabs();
    const int lab = node_of(form, "Lab 1/2");
    // One row per state of the tree. Both handlers are called even where their buttons are
    // disabled, so they have to check the chosen node themselves.
    struct Case {
        const char* name;
        int node;  // -1: the tree as a tab selection leaves it
        bool wipe_gradable_list;
        std::string grade_text, load_text;  // the first box each button shows
    };
    // The row that empties the gradable list stands last, because the file is not filled again for
    // a row after it.
    const Case cases[] = {
        {"the tab's root", 0, false, Choose_Lab_Text, Choose_Lab_Text},
        {"a section", node_of(form, "Routing"), false, Choose_Lab_Text, Choose_Lab_Text},
        {"after another tab was selected", -1, false, Choose_Lab_Text, Choose_Lab_Text},
        {"a lab the gradable list lacks", lab, true, "The lab \"Lab 1/2\" has no grading set: it cannot be graded.",
         "This will load the corresponding lab and Gridplan into the Simulator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.wipe_gradable_list) write_file(grademe_file(), "");
        if (c.node >= 0) {
            form.tree_click(c.node);
        } else {
            // The lab is clicked first so that both buttons are on. Going to tab 1 and back builds
            // the tree anew with no lab chosen, and the buttons must not keep their state from the
            // old tree.
            form.tree_click(lab);
            ASSERT_TRUE(form.grade_enabled());
            form.select_tab(1);
            form.select_tab(0);
            EXPECT_FALSE(form.grade_enabled());
            EXPECT_FALSE(form.load_enabled());
        }
        // Cleared before each handler, so that box 0 is the first one this handler shows.
        boxes.clear();
        // The result is -1 when no grading begins, be it for want of a chosen lab or of a grading
        // set.
        EXPECT_EQ(form.cmdGradeLab_Click(), -1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.grade_text);
        EXPECT_EQ(boxes.shown()[0].title, "Drillbook");
        boxes.clear();
        // In the last row the first box is the load question itself. Cancel answers it, so
        // load.ini stays absent there too.
        boxes.queue_answer(platform::MessageResult::Cancel);
        form.cmdLoadLab_Click();
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown()[0].text, c.load_text);
        EXPECT_FALSE(fs::exists(home() / "load.ini"));
    }
}

// Load Lab with no Strovan running: the lab waits in load.ini, and the student
// is offered to start Strovan, which takes it as it starts.
TEST_F(DrillbookMainWindow, LoadLabWithoutStrovanOffersToStartIt) {
    // The program folder is a setting shared by the whole process. The destructor clears it even
    // when a failed assertion leaves the test early.
    struct Program_Folder {
        explicit Program_Folder(const fs::path& folder) { platform::set_program_folder(folder); }
        ~Program_Folder() { platform::set_program_folder({}); }
    } program_folder(program);
    install("Demo.lab", "Demo Labs");
    Form1 form(view);
    form.LoadTabs();
    form.tree_click(node_of(form, "Lab 1/2"));
    const std::string strovan = (program / "strovan").string();
    // `texts` leaves out the Load Gridplan question, which comes first in each row, and `starts`
    // counts the programs started.
    struct Case {
        const char* name;
        bool running, installed;
        platform::MessageResult answer;  // to the offer
        std::vector<std::string> texts;  // the boxes after the Load Gridplan question
        size_t starts;
    };
    // Declining gives two boxes, the offer and the note that the lab waits. Accepting gives the
    // offer alone and one start. With the program file absent, accepting gives the offer and the
    // failure text, and no start is counted. With the simulator running there is no offer at all.
    const Case cases[] = {
        {"declined", false, true, platform::MessageResult::No,
         {globals::Simulator_Not_Running_Text, globals::Lab_Waits_Text}, 0},
        {"accepted", false, true, platform::MessageResult::Yes, {globals::Simulator_Not_Running_Text}, 1},
        {"accepted, Strovan missing", false, false, platform::MessageResult::Yes,
         {globals::Simulator_Not_Running_Text,
          "Strovan could not be started from " + strovan + ". Start Strovan yourself: it loads the lab as it starts."},
         0},
        {"Strovan running", true, true, platform::MessageResult::Yes, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // load.ini and the program file are left over from the row before. Without their removal
        // the check for load.ini at the end could pass on an old file, and the "missing" row would
        // find a program to start.
        fs::remove(home() / "load.ini");
        fs::remove(strovan);
        if (c.installed) write_file(strovan, "#!/bin/sh\n");
        // The simulator counts as running only when this server listens, so the other rows have
        // the object but no one answering.
        platform::local_channel::Server simulator("Tesselt Strovan", "instance");
        if (c.running) {
            ASSERT_TRUE(simulator.listen());
        }
        // A new starter for each row, so that the count of started programs begins at zero.
        platform::ScriptedProcessStarter starts;
        platform::set_process_starter(&starts);
        boxes.clear();
        // The answers are used in the order queued: Ok for the Load Gridplan question, then the
        // row's answer for the offer. With the simulator running, the second one is not asked for.
        boxes.queue_answer(platform::MessageResult::Ok);
        boxes.queue_answer(c.answer);
        form.cmdLoadLab_Click();
        std::vector<std::string> texts;
        // Starts at 1 to pass over the Load Gridplan question.
        for (size_t n = 1; n < boxes.shown().size(); ++n) texts.push_back(boxes.shown()[n].text);
        EXPECT_EQ(texts, c.texts);
        ASSERT_EQ(starts.started().size(), c.starts);
        if (c.starts) {
            EXPECT_EQ(starts.started()[0].program, strovan);
        }
        // Holds for each row, also when the offer is declined or the start fails: the lab is
        // handed over whatever becomes of the offer.
        EXPECT_TRUE(fs::exists(home() / "load.ini"));
        platform::set_process_starter(&starter);
    }
}

// Add Tab: the progress window follows the chosen package's decoding; it never
// stands over the Open dialog while the user picks.
TEST_F(DrillbookMainWindow, AddTabShowsProgressOnlyOnceAPackageIsChosen) {
    // Stands in for the Open dialog and looks, at the moment a file is asked for, whether the
    // progress window is open. An empty answer list returns an empty path, which means the user
    // cancelled.
    class Watching_Dialogs : public platform::FileDialogService {
    public:
        explicit Watching_Dialogs(const Progress_Count& view) : view_(view) {}
        std::string choose(const platform::FileDialogRequest&) override {
            // Once true it stays true, so a later dialog without the progress window cannot hide
            // an earlier one with it.
            progress_open_while_choosing = progress_open_while_choosing || view_.open > 0;
            const std::string answer = answers.empty() ? std::string() : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            return answer;
        }
        std::vector<std::string> answers;
        bool progress_open_while_choosing = false;

    private:
        const Progress_Count& view_;
    };
    // The package lies in a folder of its own, so the path given by the dialog is what leads to
    // it.
    fs::create_directories(home() / "Elsewhere");
    write_package(home() / "Elsewhere" / "Demo.lab", demo_entries());
    // Hides the fixture's recording view, since this test counts showings and hidings instead.
    Progress_Count view;
    Watching_Dialogs dialogs(view);
    platform::set_file_dialogs(&dialogs);
    Form1 form(view);
    form.cmdAddTab_Click();  // cancelled
    EXPECT_EQ(view.shown, 0);
    dialogs.answers.push_back((home() / "Elsewhere" / "Demo.lab").string());
    form.cmdAddTab_Click();
    // `dialogs` is local to this test, so the service is let go of before it is destroyed.
    platform::set_file_dialogs(nullptr);
    EXPECT_FALSE(dialogs.progress_open_while_choosing);
    // Two clicks but one showing: the cancelled one never opened the window, and the other closed
    // it again.
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.open, 0);
    ASSERT_EQ(form.tabs().size(), 1u);
    EXPECT_EQ(form.tabs()[0].caption, "Demo Labs");
}

TEST_F(DrillbookMainWindow, DuplicateTabsAreReportedAndLeaveTheListOnly) {
    // A tab list edited by hand: the installer itself refuses a second tab of a title.
    install("Demo.lab", "Demo Labs");
    // The copy keeps its settings file and with it the title "Demo Labs", so two folders now claim
    // the same tab title.
    fs::copy(home() / "MyLabs" / "Demo", home() / "MyLabs" / "Demo2", fs::copy_options::recursive);
    ASSERT_TRUE(Register_Lab_Tab((home() / "MyLabs" / "Demo2").string()));
    install("Third.lab", "Third");
    Form1 form(view);
    form.LoadTabs();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              " The following Tabs were not loaded:\n\n- Demo Labs\n\nError:  Duplicate Tab names not allowed");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Warning);
    // Three tabs were registered and the second was dropped. "Third" moves up from Tab3 to Tab2,
    // and the saved list is renumbered with it, its count going from 3 to 2.
    ASSERT_EQ(form.tabs().size(), 2u);
    EXPECT_EQ(form.tabs()[1].name, "Tab2");
    EXPECT_EQ(form.tabs()[1].caption, "Third");
    labpackage::classINI list;
    list.Filename(tab_list_file());
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "2");
    EXPECT_EQ(list.Read_INI("Tab2", "Title"), "Third");
    // Only the entry in the list goes. The refused tab's folder and files stay on the disk.
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "Demo2" / "LabSettings.ini"));
}

TEST_F(DrillbookMainWindow, DeleteTabAsksThenRemovesTheTabAndItsLabs) {
    install("One.lab", "One");
    install("Two.lab", "Two");
    Form1 form(view);
    form.LoadTabs();
    // Delete Tab works on the selected tab, and tabs stand in the order they were installed, so
    // index 0 is "One".
    form.select_tab(0);
    // With No the folder has to be still there, and the same click is then repeated with Yes.
    boxes.queue_answer(platform::MessageResult::No);
    form.cmdDeleteTab_Click();
    EXPECT_EQ(boxes.shown().back().text, "Are you sure you want to delete One and all of its related files?");
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "One"));
    boxes.queue_answer(platform::MessageResult::Yes);
    form.cmdDeleteTab_Click();
    EXPECT_FALSE(fs::exists(home() / "MyLabs" / "One"));
    ASSERT_EQ(form.tabs().size(), 1u);
    EXPECT_EQ(form.tabs()[0].caption, "Two");
    // The deleted tab's heading and lab lines leave the gradable list as well, so no line points
    // at a folder that is gone.
    EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Two ***,blank", "Lab 1/2,mylabs/two/routing/lab 12/lab1"}));
}

// A tab count of 110 digits is no count of tabs: the list is said to be
// damaged, as a damaged package is, and no tab is loaded.
TEST_F(DrillbookMainWindow, ATabCountNoListCanHoldSaysTheListIsDamaged) {
    const std::string count(110, '9');
    write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=" + count + "\r\n[Tab1]\r\nTitle=One\r\nIniPath=MyLabs/One/\r\n");
    Form1 form(view);
    form.LoadTabs();
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The message shows the first 20 of the 110 digits followed by "...", so an absurd count
    // cannot swell the box.
    EXPECT_EQ(boxes.shown()[0].text, tab_list_file() + " is invalid or corrupt\r\n\r\nIts number of tabs (NumOfTabs=" +
                                         count.substr(0, 20) + "...) is no count of tabs: the file is damaged.");
    EXPECT_TRUE(form.tabs().empty());
    EXPECT_NE(log_text().find("[LoadTabs - Main][Form1]"), std::string::npos);
}

// A tab list's count against the sections it holds. Above them the list is
// damaged: that is said once, the tabs it holds load, and the list is
// written with them numbered from 1 and their count, so that the next start
// says nothing and the next install numbers right. Equal or below, the
// counted tabs load, nothing is said, and the file stays as it was.
TEST_F(DrillbookMainWindow, ATabCountAboveItsSectionsIsADamagedListAndTheSectionsLoad) {
    // The number is given apart from the position in the row, so that a row can leave a gap, such
    // as 1, 2 and 4.
    struct Section {
        int number;
        std::string title;
    };
    struct Case {
        const char* name;
        std::string count;
        std::vector<Section> sections;
        std::vector<std::string> loaded;        // the captions, tabs Tab1, Tab2, ... in order
        std::vector<std::string> told;          // every message box's text
        std::vector<std::string> list_titles;   // the list's titles afterwards, Tab1 on
        std::string list_count;                 // its NumOfTabs afterwards
        bool list_unchanged;
    };
    // The text names the count the file claims, 3000, and the sections really found, 3.
    const std::string damaged3 = Short_Tab_List_Text(tab_list_file(), "3000", 3);
    const std::string duplicates = " The following Tabs were not loaded:\n\n- One\n\nError:  Duplicate Tab names not allowed";
    // With sections 1, 2 and 4 under a count of 4, "Four" loads as Tab3 and the count becomes 3.
    // In the duplicate row the first box speaks of 3 sections, as the second "One" is dropped only
    // afterwards, and the written count is 2. In the "below" row Tab3 stays in the file although
    // it is not loaded.
    const Case cases[] = {
        {"far above", "3000", {{1, "One"}, {2, "Two"}, {3, "Three"}}, {"One", "Two", "Three"}, {damaged3},
         {"One", "Two", "Three"}, "3", false},
        {"above, with a gap", "4", {{1, "One"}, {2, "Two"}, {4, "Four"}}, {"One", "Two", "Four"},
         {Short_Tab_List_Text(tab_list_file(), "4", 3)}, {"One", "Two", "Four"}, "3", false},
        {"above, with a duplicate", "10", {{1, "One"}, {2, "One"}, {3, "Two"}}, {"One", "Two"},
         {Short_Tab_List_Text(tab_list_file(), "10", 3), duplicates}, {"One", "Two"}, "2", false},
        {"above, no section at all", "5", {}, {}, {Short_Tab_List_Text(tab_list_file(), "5", 0)}, {}, "0", false},
        {"equal", "3", {{1, "One"}, {2, "Two"}, {3, "Three"}}, {"One", "Two", "Three"}, {}, {"One", "Two", "Three"},
         "3", true},
        {"below", "2", {{1, "One"}, {2, "Two"}, {3, "Three"}}, {"One", "Two"}, {}, {"One", "Two", "Three"}, "2", true},
        {"zero", "0", {{1, "One"}}, {}, {}, {"One"}, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string list = "[General]\r\nNumOfTabs=" + c.count + "\r\n";
        for (const Section& section : c.sections) {
            list += "[Tab" + std::to_string(section.number) + "]\r\nTitle=" + section.title + "\r\nIniPath=MyLabs/" +
                    section.title + "/\r\n";
            // Each title gets a settings file with no sections, enough for its tab to load.
            write_file(home() / "MyLabs" / section.title / "LabSettings.ini",
                       "[General]\r\nTabTitle=" + section.title + "\r\nNumOfSections=0\r\n");
        }
        write_file(home() / "LabSettings.ini", list);
        // Boxes and log are not cleared between rows. These marks separate what this row adds from
        // what earlier rows left.
        const std::size_t boxes_before = boxes.shown().size();
        const std::size_t log_before = log_text().size();

        Form1 form(view);
        form.LoadTabs();

        std::vector<std::string> captions;
        for (std::size_t k = 0; k < form.tabs().size(); ++k) {
            // Loaded tabs are named without gaps from Tab1, whatever numbers their sections had in
            // the file.
            EXPECT_EQ(form.tabs()[k].name, "Tab" + std::to_string(k + 1));
            captions.push_back(form.tabs()[k].caption);
        }
        EXPECT_EQ(captions, c.loaded);
        std::vector<std::string> told;
        for (std::size_t k = boxes_before; k < boxes.shown().size(); ++k) told.push_back(boxes.shown()[k].text);
        EXPECT_EQ(told, c.told);
        // The damage message comes first where there is one, and it is an error, while the
        // duplicates message is a warning.
        if (!c.told.empty() && c.told.front() != duplicates) {
            EXPECT_EQ(boxes.shown()[boxes_before].icon, platform::MessageIcon::Error);
            EXPECT_NE(log_text().find("[LoadTabs - Main][Form1]", log_before), std::string::npos);
        }
        if (c.list_unchanged) {
            // Compared as whole text, so even a rewrite with the same values in another layout
            // would fail.
            EXPECT_EQ(read_file(home() / "LabSettings.ini"), list);
        } else {
            labpackage::classINI written;
            written.Filename(tab_list_file());
            EXPECT_EQ(written.Read_INI("General", "NumOfTabs"), c.list_count);
            std::vector<std::string> titles;
            // Stops at the first number without a section, so a gap left in the written list would
            // cut the titles short and fail the comparison.
            for (int k = 1; written.Has_Section("Tab" + std::to_string(k)); ++k) {
                titles.push_back(written.Read_INI("Tab" + std::to_string(k), "Title"));
                // The path has to move along with its title: "Four", renumbered from Tab4 to Tab3,
                // still points to MyLabs/Four/.
                EXPECT_EQ(written.Read_INI("Tab" + std::to_string(k), "IniPath"), "MyLabs/" + titles.back() + "/");
            }
            EXPECT_EQ(titles, c.list_titles);
            // Read again, the list is whole: nothing more is said.
            const std::size_t said = boxes.shown().size();
            Form1 again(view);
            again.LoadTabs();
            EXPECT_EQ(boxes.shown().size(), said);
            EXPECT_EQ(again.tabs().size(), c.loaded.size());
        }
    }
}

TEST_F(DrillbookMainWindow, MissingTabCountAndOddSections) {
    // With no NumOfTabs at all the general loading error is shown, not the text for a damaged
    // list.
    write_file(home() / "LabSettings.ini", "[General]\r\n");
    Form1 form(view);
    form.LoadTabs();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Error Loading Tabs");
    EXPECT_NE(log_text().find("[LoadTabs - Main][Form1]"), std::string::npos);
    // Three oddities at once. "Net" has a count that is no number and gets no labs. "NET" gives
    // the same key as "Net", so it is logged and dropped together with its lab "Hidden". "Last"
    // has a blank Lab1, which is skipped, leaving A and C.
    write_file(home() / "Odd" / "LabSettings.ini",
               "[General]\r\nTabTitle=Odd\r\n[Section0]\r\nSectionName=Net\r\nNumberOfEntries=x\r\n"
               "[Section1]\r\nSectionName=NET\r\nNumberOfEntries=1\r\nLab0=Hidden\r\n"
               "[Section2]\r\nSectionName=Last\r\nNumberOfEntries=3\r\nLab0=A\r\nLab1= \r\nLab2=C\r\n");
    form.CreateNewTree((home() / "Odd").string());
    std::vector<std::string> texts;
    for (const auto& node : form.nodes()) texts.push_back(node.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Odd", "Net", "Last", "A", "C"}));
    EXPECT_NE(log_text().find("NET"), std::string::npos);
    // An empty path is refused with a message box of its own.
    form.CreateNewTree("");
    EXPECT_EQ(boxes.shown().back().text, "CreateNewTree(): Invalid IniPath");
}

TEST_F(DrillbookMainWindow, BrandingStopsAtAPictureThatFails) {
    // The logo named here does not exist but the icon does, so an icon left untried can only be
    // due to the failed logo.
    write_file(program / "drillbooksetup.ini", "[General]\r\nCaption=Tesselt Strovan Drillbook\r\nLogo=none.gif\r\nIcon=i.png\r\n");
    write_file(program / "i.png", "x");
    Form1 form(view);
    form.Load_Branding_Setup(program.string());
    EXPECT_EQ(view.caption, "Tesselt Strovan Drillbook");
    // The caption is the program's title, which message boxes without a title show.
    EXPECT_EQ(program_title(read_branding(program.string())), "Tesselt Strovan Drillbook");
    EXPECT_EQ(view.logos.size(), 1u);
    EXPECT_TRUE(view.icons.empty());
    // Now that the logo exists, the same call gets past it and reaches the icon.
    write_file(program / "none.gif", "x");
    form.Load_Branding_Setup(program.string());
    ASSERT_EQ(view.icons.size(), 1u);
    // Shipped pictures are found in the program folder, not the suite data folder.
    EXPECT_EQ(view.icons[0], (program / "i.png").string());
    EXPECT_EQ(form.branding_file("lab.gif"), (program / "lab.gif").string());
    // Without a setup file: "Drillbook", and no picture is tried.
    fs::remove(program / "drillbooksetup.ini");
    // A new view, because the first one still holds the pictures tried above.
    RecordingForm plain;
    Form1 unbranded(plain);
    unbranded.Load_Branding_Setup(program.string());
    EXPECT_EQ(plain.caption, "Drillbook");
    EXPECT_EQ(program_title(read_branding(program.string())), "Drillbook");
    EXPECT_TRUE(plain.logos.empty() && plain.icons.empty());
}

TEST_F(DrillbookMainWindow, QexitClosesInAnyCase) {
    Form1 form(view);
    // An unknown command returns false and leaves the window open. The known one is accepted in
    // capitals too.
    EXPECT_FALSE(form.Form_LinkExecute("qdump"));
    EXPECT_EQ(view.closed, 0);
    EXPECT_TRUE(form.Form_LinkExecute("QEXIT"));
    EXPECT_EQ(view.closed, 1);
}

TEST_F(DrillbookMainWindow, ResizeSnapsAndSplitterKeepsItsLimits) {
    Form1 form(view);
    // Widths up to 12900 become 12980 while 12901 is kept, and heights up to 9060 become 9100
    // while 9061 is kept. So a window asked for at 12900 ends up wider than one asked for at
    // 12901.
    const struct { int w, h, want_w, want_h; } sizes[] = {
        {10000, 9060, 12980, 9100}, {12901, 9061, 12901, 9061}, {12900, 9099, 12980, 9099}};
    for (const auto& s : sizes) {
        const Layout l = form.Form_Resize(s.w, s.h);
        EXPECT_EQ(l.width, s.want_w);
        EXPECT_EQ(l.height, s.want_h);
        // The last button is placed from the right edge of the bar and the one before it from the
        // last, each 1095 + 125 = 1220 further left.
        EXPECT_EQ(l.button_left[5] + 1095 + 125, l.bar_width);
        EXPECT_EQ(l.button_left[4] + 1095 + 125, l.button_left[5]);
    }
    // The last size above gave a width of 12980, so `inner` is 12740.
    const int inner = form.layout().width - 240;
    // Moves are measured from the point where the slider was grabbed, here 10.
    form.slider_down(10);
    form.slider_move(10 - 3600, inner);
    EXPECT_EQ(form.layout().slider_left, 4485);
    // A move of 2485 to the left takes the slider from 4485 to 2000. The browser then begins 50
    // further right, at 2050, and takes the rest: 12740 - 2050 = 10690.
    form.slider_move(10 - 2485, inner);
    form.slider_up(inner);
    EXPECT_EQ(form.layout().slider_left, 2000);
    EXPECT_EQ(form.layout().tree_width, 290);
    EXPECT_EQ(form.layout().browser_left, 2050);
    EXPECT_EQ(form.layout().browser_width, inner - 2050);
}

TEST(DrillbookGlobals, SimulatorTitleRule) {
    // Case does not matter and text may follow the name. The second maker's title is turned down
    // when it is Drillbook's own, and the product word alone is not enough.
    const struct { const char* title; bool qualifies; } titles[] = {
        {"Tesselt Strovan", true},          {"Tesselt Strovan Drillbook", true}, {"Ardenhall Strovan", true},
        {"Ardenhall Strovan Drillbook", false}, {"Strovan", false},                {"tesselt strovan\xC2\xAE Lab", true}};
    for (const auto& t : titles) EXPECT_EQ(globals::simulator_title_qualifies(t.title), t.qualifies) << t.title;
    // The title found is shared by the whole process, so one left by earlier code would decide
    // this test.
    globals::reset_simulator_window();
    // The first title that qualifies wins: "Kitwright" is passed over and the third is not
    // reached.
    globals::find_simulator_among({"Kitwright", "Tesselt Strovan", "Ardenhall Strovan"});
    EXPECT_EQ(globals::Simulator_Window_Title(), "Tesselt Strovan");
    // A title once found is kept. A later search does not replace it until it is reset.
    globals::find_simulator_among({"Ardenhall Strovan"});
    EXPECT_EQ(globals::Simulator_Window_Title(), "Tesselt Strovan");
    // Nobody serves the title here: the wait ends and the activation is passed over.
    platform::ManualTimerService timers;
    globals::Wait_And_Activate_Simulator(timers);
    // The wait gives up after 2000 ms on the manual clock, so the test itself does not sleep.
    EXPECT_EQ(timers.now_ms(), 2000);
    globals::reset_simulator_window();
}

}  // namespace
}  // namespace drillbook_test
