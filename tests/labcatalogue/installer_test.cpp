#include "drillbook_fixture.h"

#include "labcatalogue/installer.h"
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
    labpackage::classINI list;
    list.Filename(tab_list_file());
    EXPECT_EQ(list.Read_INI("General", "NumOfTabs"), "1");
    EXPECT_EQ(list.Read_INI("Tab1", "Title"), "Demo Labs");
    EXPECT_EQ(list.Read_INI("Tab1", "IniPath"), "MyLabs/Demo/");
    EXPECT_EQ(view.trees, std::vector<std::string>{(home() / "MyLabs" / "Demo").string() + "/"});
    EXPECT_EQ(view.last_percent, 100);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(DrillbookInstaller, RefusedPackagesWriteNothing) {
    struct Case {
        const char* file;
        std::vector<Entry> entries;
    };
    auto evil = demo_entries();
    evil[1].name = "..\\..\\..\\..\\..\\escape.txt";
    auto slash = demo_entries();
    slash[4].name = "../lab11.rtr";
    auto capital = demo_entries();
    capital[0].name = "Kitwright.INI";
    const std::vector<Case> cases{{"Evil.lab", evil}, {"Slash.lab", slash}, {"Capital.lab", capital},
                                  {"...lab.lab", demo_entries()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        boxes.clear();
        write_package(home() / c.file, c.entries);
        RecordingView view;
        EXPECT_FALSE(Install_Lab_Package((home() / c.file).string(), view));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, std::string(c.file) + " is invalid or corrupt");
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

TEST_F(DrillbookInstaller, EmptyAndUndecodablePackages) {
    write_package(home() / "Empty.lab", {});
    write_file(home() / "Junk.lab", "not a package");
    RecordingView view;
    EXPECT_FALSE(Install_Lab_Package((home() / "Empty.lab").string(), view));
    EXPECT_FALSE(Install_Lab_Package((home() / "Junk.lab").string(), view));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, ".lab file is empty");
    EXPECT_FALSE(fs::exists(home() / "MyLabs" / "Junk"));
    // A failed package is moved all the same.
    ASSERT_TRUE(Search_Lab_Packages(view));
    EXPECT_TRUE(fs::exists(home() / "LabPacks" / "Junk.lab"));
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

}  // namespace
}  // namespace drillbook_test
