#include "drillbook_fixture.h"

#include "labcatalogue/form1.h"
#include "labcatalogue/installer.h"
#include "labcatalogue/lab_grader.h"
#include "package/lab_ini.h"
#include "platform/file_dialog.h"

namespace drillbook_test {
namespace {

using namespace drillbook;

class RecordingView : public Installer_View {
public:
    void show_progress() override { ++shown; }
    void progress(int16_t percent) override { last_percent = percent; }
    void create_new_tree(const std::string& folder) override { trees.push_back(folder); }
    int shown = 0;
    int16_t last_percent = -1;
    std::vector<std::string> trees;
};

using DrillbookInstaller = DrillbookTest;

TEST_F(DrillbookInstaller, DemoPackageIsExtractedRegisteredAndMoved) {
    const auto entries = demo_entries();
    write_package(home() / "Demo.lab", entries);
    RecordingView view;
    ASSERT_TRUE(Search_Lab_Packages(view));

    const fs::path lab = home() / "MyLabs" / "Demo" / "Routing" / "Lab 12";
    EXPECT_EQ(read_file(home() / "MyLabs" / "Demo" / "Routing" / "common" / "guide.pdf"), entries[1].content);
    for (size_t n = 2; n < entries.size(); ++n) {
        std::string name = entries[n].name;
        if (name == "start.nwcl") name = "start.nwc";
        EXPECT_EQ(read_file(lab / name), entries[n].content) << name;
    }
    EXPECT_FALSE(fs::exists(lab / "start.nwcl"));
    labpackage::classINI ini;
    ini.Filename((home() / "MyLabs" / "Demo" / "LabSettings.ini").string());
    EXPECT_EQ(ini.Read_INI("Section1", "Link0"), (home() / "MyLabs/Demo/Routing/common/guide.pdf").string());
    EXPECT_EQ(ini.Read_INI("Section1", "TopFile0"), (lab / "net.top").string());
    EXPECT_EQ(ini.Read_INI("Section1", "NWCFile0"), (lab / "lab1.nwc").string());
    EXPECT_EQ(ini.Read_INI("Section1", "LoadNWCFile0"), (lab / "start.nwc").string());
    EXPECT_EQ(ini.Read_INI("Section1", "Lab0"), "Lab 1/2");
    EXPECT_EQ(ini.Read_INI("General", "NumOfSections"), "2");
    EXPECT_EQ(ini.Read_INI("Section0", "TopFile0"), "");

    EXPECT_FALSE(fs::exists(home() / "Demo.lab"));
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Demo.lab"));
    EXPECT_FALSE(fs::exists(home() / "Demo.lab.pck"));
    EXPECT_EQ(tab_titles(), std::vector<std::string>{"Demo Labs"});
    labpackage::classINI list;
    list.Filename(tab_list_file());
    EXPECT_EQ(list.Read_INI("Tab1", "IniPath"), "MyLabs/Demo/");
    EXPECT_EQ(view.trees, std::vector<std::string>{(home() / "MyLabs" / "Demo").string() + "/"});
    EXPECT_EQ(view.last_percent, 100);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DrillbookInstaller, RefusedPackagesWriteNothing) {
    struct Case {
        const char* file;
        std::vector<Entry> entries;
        const char* reason;
    };
    auto evil = demo_entries();
    evil[1].name = "..\\..\\..\\..\\..\\escape.txt";
    auto slash = demo_entries();
    slash[4].name = "../lab11.rtr";
    auto capital = demo_entries();
    capital[0].name = "Kitwright.INI";
    const std::vector<Case> cases{
        {"Evil.lab", evil, "An entry name is not a plain file name: ..\\..\\..\\..\\..\\escape.txt."},
        {"Slash.lab", slash, "An entry name is not a plain file name: ../lab11.rtr."},
        {"Capital.lab", capital, "Its first entry is not its lab list: Kitwright.INI."},
        {"...lab.lab", demo_entries(), "Its name gives no folder name."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.clear();
        write_package(home() / c.file, c.entries);
        RecordingView view;
        EXPECT_FALSE(Install_Lab_Package((home() / c.file).string(), view));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, std::string(c.file) + " is invalid or corrupt\r\n\r\n" + c.reason);
        EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
        EXPECT_TRUE(view.trees.empty());
    }
    EXPECT_FALSE(fs::exists(home().parent_path() / "escape.txt"));
    for (const auto& entry : fs::recursive_directory_iterator(folders.root())) {
        EXPECT_NE(entry.path().filename(), "escape.txt");
        EXPECT_NE(entry.path().filename(), "LabSettings.ini.tmp");
    }
    EXPECT_FALSE(fs::exists(home() / "MyLabs" / "Evil"));
    EXPECT_NE(log_text().find("[Extracting Lab][pckLoad]"), std::string::npos);
    labpackage::classINI list;
    list.Filename(tab_list_file());
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "0");
}

// Damaged packages handed to the start's scan among readable ones: each refused
// package is named with its reason, leaves nothing in MyLabs and stays where it
// lay, and the installed packages and the readable ones keep their labs.
TEST_F(DrillbookInstaller, DamagedPackagesAreNamedAndLeaveTheInstalledOnes) {
    RecordingView view;
    write_package(home() / "Demo.lab", demo_entries());
    ASSERT_TRUE(Search_Lab_Packages(view));
    ASSERT_TRUE(boxes.shown().empty());
    const std::string demo_ini_text = read_file(home() / "MyLabs" / "Demo" / "LabSettings.ini");

    write_package(home() / "Good.lab", demo_entries("Good Labs"));
    const std::string good = read_file(home() / "Good.lab");
    write_file(home() / "Half.lab", good.substr(0, good.size() / 2));
    std::string noise(4096, '\0');
    uint32_t seed = 7;
    for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    write_file(home() / "Noise.lab", noise);
    write_file(home() / "Zero.lab", "");
    write_package(home() / "Empty.lab", {});
    auto huge = demo_entries("Huge");
    huge[0].content = "[General]\r\nTabTitle=Huge\r\n[Section0]\r\nSectionName=Routing\r\nNumberOfEntries=99999\r\n"
                      "Lab0=One\r\nOptFiles0=2\r\n";
    write_package(home() / "Huge.lab", huge);
    auto three = demo_entries("Three");
    three[0].content = "[General]\r\nTabTitle=Three\r\n[Section0]\r\nSectionName=Routing\r\nNumberOfEntries=3\r\n"
                       "Lab0=One\r\nOptFiles0=2\r\nLab1=Two\r\nLab2=Three\r\n";
    write_package(home() / "Three.lab", three);
    auto wordy = demo_entries("Wordy");
    wordy[0].content = "[General]\r\nTabTitle=Wordy\r\n[Section0]\r\nSectionName=Routing\r\nNumberOfEntries=one\r\n";
    write_package(home() / "Wordy.lab", wordy);
    auto short_list = demo_entries("Short");
    short_list[0].content = "[General]\r\nTabTitle=Short\r\n[Section0]\r\nSectionName=Routing\r\nNumberOfEntries=0\r\n";
    write_package(home() / "Short.lab", short_list);
    auto partial = demo_entries("Partial");
    partial.resize(partial.size() - 3);  // the loading set and its files are missing
    write_package(home() / "Partial.lab", partial);
    write_package(home() / "Copy.lab", demo_entries("Demo Labs"));  // a second tab of that title
    write_package(home() / "Demo.lab", demo_entries("Renamed"));     // another tab into Demo's folder

    boxes.clear();
    ASSERT_TRUE(Search_Lab_Packages(view));
    struct Expected {
        const char* file;
        std::string text;  // the message, or its start where the codec gives the reason
        bool whole;
    };
    const std::string corrupt = " is invalid or corrupt\r\n\r\n";
    const std::string counts = corrupt + "Its lab list does not match its files: ";
    const std::vector<Expected> expected{
        {"Copy.lab", "Copy.lab was not installed:\r\na tab titled \"Demo Labs\" is already installed.\r\n\r\n"
                     "Error:  Duplicate Tab names not allowed", true},
        {"Demo.lab", "Demo.lab was not installed:\r\nits folder MyLabs/Demo holds the tab \"Demo Labs\"", true},
        {"Empty.lab", "Empty.lab: .lab file is empty", true},
        {"Half.lab", "Half.lab" + corrupt, false},
        {"Huge.lab", "Huge.lab" + counts + "Section0 gives NumberOfEntries=99999, which is no number of labs.", true},
        {"Noise.lab", "Noise.lab" + corrupt, false},
        {"Partial.lab", "Partial.lab" + counts + "the files of lab \"Lab 1/2\" in Section1 are incomplete.", true},
        {"Short.lab", "Short.lab" + counts + "it holds more files than its lab list names (guide.pdf).", true},
        {"Three.lab", "Three.lab" + counts + "Section0 lists 3 labs, the package holds the files of 1.", true},
        {"Wordy.lab", "Wordy.lab" + counts + "Section0 gives NumberOfEntries=one, which is no number of labs.", true},
        {"Zero.lab", "Zero.lab: .lab file is empty", true},
    };
    ASSERT_EQ(boxes.shown().size(), expected.size());
    for (size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(expected[n].file);
        const std::string& shown = boxes.shown()[n].text;
        if (expected[n].whole) EXPECT_EQ(shown, expected[n].text);
        else EXPECT_GT(shown.size(), expected[n].text.size()) << shown;
        EXPECT_EQ(shown.rfind(expected[n].text, 0), 0u) << shown;
        const bool empty = expected[n].text.ends_with(".lab file is empty");
        EXPECT_EQ(boxes.shown()[n].icon, empty ? platform::MessageIcon::None : platform::MessageIcon::Error);
        // Refused packages stay where they lay; nothing of them goes to LabPacks.
        EXPECT_TRUE(fs::exists(home() / expected[n].file));
        EXPECT_FALSE(fs::exists(home() / (std::string(expected[n].file) + ".pck")));
        EXPECT_NE(log_text().find(expected[n].file), std::string::npos);
    }
    // MyLabs holds the installed package and the readable one, nothing else.
    std::vector<std::string> installed;
    for (const auto& entry : fs::directory_iterator(home() / "MyLabs")) installed.push_back(entry.path().filename().string());
    std::sort(installed.begin(), installed.end());
    EXPECT_EQ(installed, (std::vector<std::string>{"Demo", "Good"}));
    EXPECT_EQ(read_file(home() / "MyLabs" / "Demo" / "LabSettings.ini"), demo_ini_text);
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Good.lab"));
    EXPECT_FALSE(fs::exists(home() / "Good.lab"));
    EXPECT_EQ(tab_titles(), (std::vector<std::string>{"Demo Labs", "Good Labs"}));

    // The same package once more replaces its files and keeps its one tab.
    for (const auto& e : expected) fs::remove(home() / e.file);
    write_package(home() / "Demo.lab", demo_entries());
    boxes.clear();
    ASSERT_TRUE(Search_Lab_Packages(view));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(tab_titles(), (std::vector<std::string>{"Demo Labs", "Good Labs"}));
    EXPECT_EQ(read_file(home() / "MyLabs" / "Demo" / "LabSettings.ini"), demo_ini_text);
}

TEST_F(DrillbookInstaller, EmptySectionsDoNotShiftTheWalk) {
    auto entries = demo_entries();
    entries[0].content =
        "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=A\r\nNumberOfEntries=1\r\nLab0=One\r\nOptFiles0=0\r\n"
        "[Section1]\r\nSectionName=Gap\r\nNumberOfEntries=-1\r\n"
        "[Section2]\r\nSectionName=B\r\nNumberOfEntries=1\r\nLab0=Two\r\nOptFiles0=1\r\n";
    entries = {entries[0], {"a.pdf", "A"}, {"a.top", "AT"}, {"b.txt", "B"}, {"b.top", "BT"}, {"b.nwc", "BN"},
               {"b1.rtr", "R"}};
    write_package(home() / "Gaps.lab", entries);
    RecordingView view;
    ASSERT_TRUE(Install_Lab_Package((home() / "Gaps.lab").string(), view));
    const fs::path root = home() / "MyLabs" / "Gaps";
    EXPECT_EQ(read_file(root / "A" / "One" / "a.top"), "AT");
    EXPECT_EQ(read_file(root / "B" / "common" / "b.txt"), "B");
    EXPECT_EQ(read_file(root / "B" / "Two" / "b1.rtr"), "R");
    labpackage::classINI ini;
    ini.Filename((root / "LabSettings.ini").string());
    EXPECT_EQ(ini.Read_INI("Section2", "NWCFile0"), (root / "B" / "Two" / "b.nwc").string());
    EXPECT_EQ(ini.Read_INI("General", "NumOfSections"), "3");
}

TEST_F(DrillbookInstaller, SharedDocumentsAndTitlesAsFolders) {
    auto entries = demo_entries();
    entries[0].content =
        "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=S/1\r\nNumberOfEntries=2\r\nLab0=..\r\nOptFiles0=0\r\n"
        "Lab1=x\\y\r\nOptFiles1=0\r\n";
    entries = {entries[0], {"doc.pdf", "DOC"}, {"a.top", "A"}, {"doc.pdf", ""}, {"b.top", "B"}};
    write_package(home() / "Shared.lab", entries);
    RecordingView view;
    ASSERT_TRUE(Install_Lab_Package((home() / "Shared.lab").string(), view));
    const fs::path root = home() / "MyLabs" / "Shared" / "S1";
    EXPECT_EQ(read_file(root / "common" / "doc.pdf"), "DOC");
    EXPECT_EQ(read_file(root / "_" / "a.top"), "A");
    EXPECT_EQ(read_file(root / "x_y" / "b.top"), "B");
}

TEST_F(DrillbookInstaller, AddTabAsksForALabPackage) {
    fs::create_directories(home() / "Elsewhere");
    write_package(home() / "Elsewhere" / "Demo.lab", demo_entries());
    platform::ScriptedFileDialogs dialogs;
    platform::set_file_dialogs(&dialogs);
    RecordingView view;
    EXPECT_FALSE(Add_New_Lab_Pack(view));
    dialogs.queue_answer((home() / "Elsewhere" / "Demo.lab").string());
    fs::create_directories(home() / "LabPacks");
    EXPECT_TRUE(Add_New_Lab_Pack(view));
    platform::set_file_dialogs(nullptr);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].start_folder.string(), home().string() + "/");
    const auto& open = dialogs.shown()[1];
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.start_folder, home() / "LabPacks");
    EXPECT_EQ(open.title + "|" + open.filter_name + " (" + open.pattern + ")", "Open Lab Package...|Lab Package (*.lab)");
    EXPECT_TRUE(fs::exists(home() / "Elsewhere" / "Demo.lab"));
    EXPECT_TRUE(fs::exists(home() / "MyLabs" / "Demo" / "LabSettings.ini"));
}

TEST(DrillbookPackageName, OnlySafeFolderNames) {
    EXPECT_EQ(package_folder_name("Demo.lab"), "Demo");
    EXPECT_EQ(package_folder_name("A.lab.lab"), "A");
    EXPECT_EQ(package_folder_name(".lab"), "");
    EXPECT_EQ(package_folder_name("...lab"), "");
    EXPECT_EQ(package_folder_name("a:b.lab"), "");
    EXPECT_EQ(package_folder_name(" x .lab"), "");
}


// One package file name, its versions installed one after another as a user
// drops them in: what Grade My Lab grades by, what lies in the tab's folder,
// and whether correct work grades as correct, whatever the answer files' line ends.
namespace reinstall {

struct Version {
    std::string grading_set;  // the grading set's name, without ".nwc"
    std::string eol;          // the answer files' line end
    bool breaks = false;      // a section whose folder cannot be made: the walk fails part-way
};

std::vector<Entry> package(const Version& v) {
    const std::string section = v.breaks ? "LabSettings.ini" : "Routing";
    return {{"Kitwright.ini", "[General]\r\nTabTitle=Window Labs\r\nNumOfSections=1\r\n[Section0]\r\nSectionName=" + section +
                                  "\r\nNumberOfEntries=1\r\nLab0=Lab 1\r\nLink0=guide.pdf\r\nTopFile0=net.top\r\nNWCFile0=" +
                                  v.grading_set + ".nwc\r\nOptFiles0=1\r\n"},
            {"guide.pdf", "%PDF-1.4 guide"},
            {"net.top", "[General]\r\nNumberOfRouters= 2\r\n"},
            {v.grading_set + ".nwc", "Number of Devices =2" + v.eol},
            {v.grading_set + "1.rtr", "hostname ALPHA" + v.eol + "!" + v.eol},
            {v.grading_set + "2.rtr", "hostname BETA" + v.eol + "!" + v.eol}};
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> lab_files(const std::string& set) {
    std::vector<std::string> files{"LabSettings.ini", "Routing/Lab 1/" + set + "1.rtr", "Routing/Lab 1/" + set + "2.rtr",
                                   "Routing/Lab 1/" + set + ".nwc", "Routing/Lab 1/net.top", "Routing/common/guide.pdf"};
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace reinstall

TEST_F(DrillbookInstaller, AReinstallGradesByTheNewVersionAndAFailedOneChangesNothing) {
    using reinstall::Version;
    write_file(grademe_file(), "*** Other ***,blank\r\nLab O,mylabs/other/o\r\n");
    struct Row {
        const char* name;
        Version version;
        bool installed;
        std::string grading_set;  // the one the tab grades by afterwards
    };
    const Row rows[] = {
        {"first install, CR LF answers", {"lab1", "\r\n"}, true, "lab1"},
        {"reinstall, another grading set", {"answer", "\r\n"}, true, "answer"},
        {"reinstall, LF answers", {"answer", "\n"}, true, "answer"},
        {"reinstall that fails part-way", {"broken", "\r\n", true}, false, "answer"},
        {"reinstall, the first grading set again", {"lab1", "\r\n"}, true, "lab1"},
    };
    Form1_View main_view;
    Form1 form(main_view);
    RecordingView view;
    const fs::path package = home() / "WindowLabs.lab";
    const fs::path tab = home() / "MyLabs" / "WindowLabs";
    // Correct work, dumped by the simulator as it dumps: CR LF.
    write_file(home() / "Completed_labs" / "temp1.rtr", "hostname ALPHA\r\n!\r\ninterface Serial0\r\n");
    write_file(home() / "Completed_labs" / "temp2.rtr", "hostname BETA\r\n!\r\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        write_package(package, reinstall::package(row.version));
        EXPECT_EQ(Install_Lab_Package(package.string(), view), row.installed);
        EXPECT_EQ(boxes.shown().size(), row.installed ? 0u : 1u);
        form.LoadTabs();

        EXPECT_EQ(tab_titles(), std::vector<std::string>{"Window Labs"});
        EXPECT_EQ(grademe_lines(), (std::vector<std::string>{"*** Other ***,blank", "Lab O,mylabs/other/o",
                                                             "*** Window Labs ***,blank",
                                                             "Lab 1,mylabs/windowlabs/routing/lab 1/" + row.grading_set}));
        EXPECT_EQ(reinstall::files_under(tab), reinstall::lab_files(row.grading_set));
        // Nothing of an old version is left beside the tab.
        std::vector<std::string> in_mylabs;
        for (const auto& entry : fs::directory_iterator(home() / "MyLabs")) in_mylabs.push_back(entry.path().filename());
        EXPECT_EQ(in_mylabs, std::vector<std::string>{"WindowLabs"});

        const auto list = read_grade_list(grademe_file());
        EXPECT_EQ(std::count(list.rows.begin(), list.rows.end(), "Lab 1"), 1);
        const int grade_row = grade_row_for(list.rows, "Window Labs", "Lab 1");
        ASSERT_GE(grade_row, 0);
        const Grading_Result graded = Grade_My_Lab(grade_row, {});
        EXPECT_FALSE(graded.stopped);
        EXPECT_EQ(graded.result, "\r\n\r\n");
        EXPECT_NE(graded.html.find(Congratulations_Text), std::string::npos);
    }
    // The LF version's answers were written as they came.
    write_package(package, reinstall::package({"answer", "\n"}));
    ASSERT_TRUE(Install_Lab_Package(package.string(), view));
    EXPECT_EQ(read_file(tab / "Routing" / "Lab 1" / "answer1.rtr"), "hostname ALPHA\n!\n");
}

}  // namespace
}  // namespace drillbook_test
