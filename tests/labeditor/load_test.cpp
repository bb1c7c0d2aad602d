/*
 * Checks loading a lab package into the editor: where files are extracted, how the lab INI is
 * rewritten to point at them, and what happens when changes are pending or the package is
 * malformed. The good package is made by the editor itself in SetUp, so those tests cover a full
 * save and load. The bad ones are written entry by entry through the package functions. Refused or
 * cancelled loads are judged by what stayed the same, mainly the tree's root title.
 */
#include "kitwright_fixture.h"

#include "package/lab_ini.h"

namespace kitwright_test {
namespace {

using platform::MessageResult;

using KitwrightLoad = KitwrightTest;

// Starts its tests with a saved Labs.lab and a newly loaded editor.
class KitwrightLoadPackage : public KitwrightTest {
protected:
    void SetUp() override {
        KitwrightTest::SetUp();
        build_demo_tab();
        package = folders.root() / "Labs.lab";
        dialogs.queue(package.string());
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // package file as present.
        ASSERT_TRUE(editor->cmdCreatePck_Click());
        // Replaces the editor that built the tab, so the load starts from one with no unsaved
        // edits of its own.
        editor = std::make_unique<kitwright::frmAddLabs>(view, dialogs);
        editor->Form_Load();
        // Drops the boxes of the setup, because the first test expects loading to show none.
        boxes.clear();
    }
    fs::path package;
};

TEST_F(KitwrightLoadPackage, ExtractsAndPointsTheIniAtTheFiles) {
    dialogs.queue(package.string());
    editor->cmdLoadLabPck_Click();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    // The folder is named after the package file without its extension, then after the section.
    // Documents and pictures go to "common", while topology and NWC files go to a folder per lab.
    const fs::path base = home() / "KitwrightLabs" / "Labs" / "Routing";
    EXPECT_EQ(read_file(base / "common" / "guide.pdf"), read_file(src() / "guide.pdf"));
    EXPECT_EQ(read_file(base / "common" / "pic.gif"), read_file(src() / "pic.gif"));
    // The .rtr files were never picked by hand. They travel with their set: lab1.nwc brings
    // lab11.rtr and lab12.rtr, and start.nwc brings start1.rtr and start2.rtr.
    for (const char* name : {"net.top", "lab1.nwc", "lab11.rtr", "lab12.rtr", "start.nwc", "start1.rtr", "start2.rtr"}) {
        EXPECT_EQ(read_file(base / "Lab 1" / name), read_file(src() / name)) << name;
    }
    // Both labs use a net.top, and the folder per lab keeps the two copies apart.
    EXPECT_EQ(read_file(base / "Lab 2" / "net.top"), read_file(src() / "net.top"));
    labpackage::classINI lab_ini;
    lab_ini.Filename(ini().string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link0"), (base / "common" / "guide.pdf").string());
    // Both labs share guide.pdf, so Link0 and Link1 name the same extracted file.
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Link1"), (base / "common" / "guide.pdf").string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "TopFile0"), (base / "Lab 1" / "net.top").string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "NWCFile0"), (base / "Lab 1" / "lab1.nwc").string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "LoadNWCFile0"), (base / "Lab 1" / "start.nwc").string());
    EXPECT_EQ(lab_ini.Read_INI("General", "NumOfSections"), "1");
    EXPECT_FALSE(fs::exists(home() / "KitwrightLabs" / "Labs" / "Kitwright.ini")) << "moved to the editor's INI";
    EXPECT_FALSE(fs::exists(package.string() + ".pck"));

    std::vector<std::string> texts_in_tree;
    for (int n : editor->tree().in_order()) texts_in_tree.push_back(editor->tree().node(n).text);
    EXPECT_EQ(texts_in_tree, (std::vector<std::string>{"Demo Tab", "Routing", "Lab 1", "Lab 2"}));
    EXPECT_EQ(editor->caption(), "Tesselt Kitwright - Labs.lab");

    // Saves the loaded tab under the same file name in another folder. The entry names and their
    // order must match the first package; the contents are not compared here.
    const fs::path again = folders.root() / "again" / "Labs.lab";
    fs::create_directories(again.parent_path());
    dialogs.queue(again.string());
    ASSERT_TRUE(editor->cmdCreatePck_Click());
    EXPECT_EQ(entry_names(again), entry_names(package));

    // Loading twice leaves the same files.
    dialogs.queue(package.string());
    editor->cmdLoadLabPck_Click();
    // The second load reuses the same folders: the path is unchanged and not moved to a new one
    // beside it.
    EXPECT_EQ(lab_ini.Read_INI("Section0", "TopFile1"), (base / "Lab 2" / "net.top").string());
}

TEST_F(KitwrightLoadPackage, PendingChangesAreAskedAboutFirst) {
    editor->cmdEditTab_Click();
    editor->control("txtTab").text = "Changed";
    editor->cmdEditTab_Click();
    ASSERT_TRUE(editor->changes());
    boxes.queue_answer(MessageResult::Cancel);
    // The package is queued although Cancel should stop the load. If the question were skipped,
    // the load could go through, and both checks below would notice.
    dialogs.queue(package.string());
    editor->cmdLoadLabPck_Click();
    EXPECT_EQ(editor->tree().node(editor->tree().root()).text, "Changed");
    EXPECT_FALSE(fs::exists(home() / "KitwrightLabs"));
}

TEST_F(KitwrightLoad, BadPackagesChangeNothing) {
    // The title "Kept" marks the state before loading. Finding it in the root after each case
    // shows that the tree was not replaced.
    write_file(ini(), "[General]\r\nTabTitle=Kept\r\n");
    editor->Form_Load();
    struct Case {
        const char* file;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string message;
    };
    // One broken rule per package: the lab list must be the first entry, names must not contain a
    // path, there must be at least one entry, and the counts must fit the files. The last case
    // claims 99999 labs but brings two files besides its list.
    const Case cases[] = {
        {"First.lab", {{"guide.pdf", "%PDF"}, {"Kitwright.ini", "[General]\r\n"}}, "First.lab is invalid or corrupt\r\n\r\nIts first entry is not its lab list: guide.pdf."},
        {"Climb.lab", {{"Kitwright.ini", "[General]\r\n"}, {"../evil.pdf", "x"}}, "Climb.lab is invalid or corrupt\r\n\r\nAn entry name is not a plain file name: ../evil.pdf."},
        {"Empty.lab", {}, "Empty.lab: .lab file is empty"},
        // Counts that do not match the files: the walk could not place them.
        {"Huge.lab",
         {{"Kitwright.ini", "[General]\r\nTabTitle=Huge\r\n[Section0]\r\nSectionName=S\r\nNumberOfEntries=99999\r\n"
                            "Lab0=One\r\nOptFiles0=0\r\n"},
          {"guide.pdf", "%PDF"},
          {"net.top", "[General]\r\n"}},
         "Huge.lab is invalid or corrupt\r\n\r\nIts lab list does not match its files: "},
    };
    for (const auto& c : cases) {
        labpackage::Lab_Package record;
        // Names and contents are parallel lists, so the two must be appended together.
        for (const auto& [name, content] : c.entries) {
            record.File_Names.push_back(name);
            record.File_Contents.push_back(content);
        }
        labpackage::write_package_file(record, (folders.root() / c.file).string(), nullptr);
        // Makes front() below the first box of this case and not of an earlier one.
        boxes.clear();
        EXPECT_FALSE(editor->Load_Lab_Package((folders.root() / c.file).string())) << c.file;
        ASSERT_FALSE(boxes.shown().empty()) << c.file;
        // The reason is named as the catalogue names it; a count's own wording follows the colon.
        const std::string& shown = boxes.shown().front().text;
        // A message ending in a space is only the beginning of the expected text, as in the
        // Huge.lab case. The others must match in full.
        if (c.message.back() == ' ') {
            EXPECT_EQ(shown.rfind(c.message, 0), 0u) << shown;
        } else {
            EXPECT_EQ(shown, c.message) << c.file;
        }
        EXPECT_EQ(editor->tree().node(editor->tree().root()).text, "Kept") << c.file;
        EXPECT_FALSE(fs::exists(folders.root() / "evil.pdf"));
    }
}

}  // namespace
}  // namespace kitwright_test
