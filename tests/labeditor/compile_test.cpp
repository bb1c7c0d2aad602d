/*
 * Compiles lab packages through the editor's own click handlers and reads the written file, the
 * lab INI and the messages back. A test builds the demo tab, queues the answers that file dialogs
 * and message boxes will need, and only then clicks, because the handlers ask for them while they
 * run. The fixture's editor, dialogs, boxes and view are shared by all steps of a test. texts() is
 * called just before the step under test, so that the next call gives that step's messages alone.
 * The refusal tests also check what must survive: the previous package, the unsaved-changes flag
 * and the log.
 */
#include "kitwright_fixture.h"

#include "package/lab_ini.h"
#include "labeditor/set_check.h"

namespace kitwright_test {
namespace {

using platform::MessageResult;

using KitwrightCompile = KitwrightTest;

// Compared as a whole, so the spelling and the lone carriage return between the sentences have to
// stay as the program shows them.
const std::string kMessageC =
    "lab12.rtr not found\rPlese make sure all .rtr files are in the same directory as their corresponding .nwc file";

TEST_F(KitwrightCompile, DemoTabGivesTheEntriesInWriterOrder) {
    build_demo_tab();
    const fs::path target = folders.root() / "out" / "Labs.lab";
    // The folder has to exist before the save dialog's answer points into it.
    fs::create_directories(target.parent_path());
    dialogs.queue(target.string());
    texts();
    ASSERT_TRUE(editor->cmdCreatePck_Click()) << ::testing::PrintToString(texts());
    // The INI comes first, then the first lab's files, each .nwc set followed by its device files,
    // then the second lab's. The start set is stored under the ending .nwcl.
    EXPECT_EQ(entry_names(target),
              (std::vector<std::string>{"Kitwright.ini", "guide.pdf", "net.top", "pic.gif", "lab1.nwc", "lab11.rtr",
                                        "lab12.rtr", "start.nwcl", "start1.rtr", "start2.rtr", "guide.pdf", "net.top"}));
    const auto record = labpackage::read_package_file(target.string(), nullptr, codec::Decode_Flavour::Specific);
    // Entries are counted from 1, so 11 is the second guide.pdf and 8 is start.nwcl. A repeated
    // guide.pdf is kept by name only, while the repeated net.top carries its content again.
    EXPECT_EQ(record.content(11), "") << "the second guide.pdf is a name-only entry";
    EXPECT_EQ(record.content(12), read_file(src() / "net.top"));
    EXPECT_EQ(record.content(8), read_file(src() / "start.nwc"));

    const std::string ini_text = read_file(ini());
    const std::vector<std::string> order{"TabTitle=Demo Tab", "SectionName=Routing", "NumberOfEntries=2", "Lab0=Lab 1",
                                         "Link0=", "LinkPage0=", "TopFile0=", "Picture0=", "OptFiles0=3", "NWCFile0=",
                                         "LoadNWCFile0=", "Description0=Lab 1 description", "Lab1=Lab 2", "OptFiles1=0"};
    // Each search starts at the previous match, so the lines must appear in this order; other
    // lines may stand between them.
    size_t from = 0;
    for (const auto& line : order) {
        const size_t found = ini_text.find(line, from);
        ASSERT_NE(found, std::string::npos) << line << "\n" << ini_text;
        from = found;
    }
    EXPECT_EQ(ini_text.find("NumOfSections"), std::string::npos);
    // The package's first entry is the same text as the INI on disk.
    EXPECT_EQ(record.content(1), ini_text);
    EXPECT_EQ(editor->caption(), "Tesselt Kitwright - Labs.lab");
    // A successful compile counts as saving, so the changes flag is cleared.
    EXPECT_FALSE(editor->changes());
    EXPECT_EQ(dialogs.calls().back().title, "Save as...");
    EXPECT_EQ(dialogs.calls().back().filter, "Lab Package (*.lab)");
    EXPECT_TRUE(dialogs.calls().back().save);
    EXPECT_GE(view.save_status_shown, 1);
}

TEST_F(KitwrightCompile, ConfigurationSetChecks) {
    // One set file with the device files beside it. An empty message means nothing is shown, and
    // "C" stands for the text about the missing second device.
    struct Case {
        const char* name;
        std::string set;
        std::vector<std::string> device_files;
        bool accepted;
        std::string message;  // the set's path is put before it
    };
    // Consistent counts: 2 devices are 2 routers, 0 switches and 0 PCs.
    const std::string header = "Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n";
    // In the third case 3 devices stand against 2 + 0 + 0, so it is refused before device files
    // matter. A stray line is refused ahead of the counts but tolerated after them, and capitals
    // and blanks around the numbers make no difference.
    const Case cases[] = {
        {"as written", header, {"x1.rtr", "x2.rtr"}, true, ""},
        {"second device missing", header, {"x1.rtr"}, false, "C"},
        {"devices do not add up",
         "Number of Devices =3\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n", {}, false,
         "\r\nis an invalid .nwc file.  Number of Devices does not add up"},
        {"capitals and blanks",
         "NUMBER OF DEVICES = 2 \r\nNUMBER OF ROUTERS = 1\r\nNUMBER OF SWITCHES= 1\r\nNUMBER OF PCS=0\r\n",
         {"x1.rtr", "x2.rtr"}, true, ""},
        {"stray line", "hello\r\n" + header, {}, false, "\r\nis an invalid .nwc file."},
        {"stray last line", header + "hello", {"x1.rtr", "x2.rtr"}, true, ""},
    };
    for (const auto& c : cases) {
        // A folder for each case keeps one case's device files from satisfying another.
        const fs::path folder = folders.root() / "sets" / c.name;
        write_file(folder / "x.nwc", c.set);
        for (const auto& file : c.device_files) write_file(folder / file, "hostname R\r\n");
        texts();
        EXPECT_EQ(kitwright::Verify_And_Collect_RTR((folder / "x.nwc").string(), ""), c.accepted) << c.name;
        const auto shown = texts();
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty()) << c.name;
        } else if (c.message == "C") {
            EXPECT_EQ(shown, std::vector<std::string>{"x2.rtr not found\rPlese make sure all .rtr files are in the "
                                                      "same directory as their corresponding .nwc file"});
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{(folder / "x.nwc").string() + c.message}) << c.name;
        }
    }
    // Each ".nwc" in the name is replaced by the number and ".rtr", so a doubled ending gives the
    // number twice.
    EXPECT_EQ(kitwright::device_file_name("lab.nwc.nwc", 1), "lab1.rtr1.rtr");
    // The 1 belongs to the set's name and the 2 is the device number.
    EXPECT_EQ(kitwright::device_file_name("lab1.nwc", 2), "lab12.rtr");

    write_file(folders.root() / "sets" / "empty.nwc", "");
    // An empty set is put to the user as a question: Yes accepts it and No refuses it.
    boxes.queue_answer(MessageResult::Yes);
    EXPECT_TRUE(kitwright::Verify_And_Collect_RTR((folders.root() / "sets" / "empty.nwc").string(), ""));
    boxes.queue_answer(MessageResult::No);
    EXPECT_FALSE(kitwright::Verify_And_Collect_RTR((folders.root() / "sets" / "empty.nwc").string(), ""));
    EXPECT_EQ(boxes.shown().back().text, (folders.root() / "sets" / "empty.nwc").string() + " is empty");
}

TEST_F(KitwrightCompile, MissingDeviceFileStopsBeforeAnythingIsWritten) {
    build_demo_tab();
    // lab12.rtr is the second device of lab1.nwc, so the set check fails during the compile.
    fs::remove(src() / "lab12.rtr");
    const fs::path target = folders.root() / "Labs.lab";
    dialogs.queue(target.string());
    texts();
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{kMessageC});
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::exists(ini())) << "the lab INI is rewritten first";
    // Nothing was saved, so the changes still count as unsaved.
    EXPECT_TRUE(editor->changes());
}

TEST_F(KitwrightCompile, FailedEncodeKeepsThePreviousPackageAndTheChanges) {
    build_demo_tab();
    const fs::path target = folders.root() / "Labs.lab";
    dialogs.queue(target.string());
    ASSERT_TRUE(editor->cmdCreatePck_Click());
    // The bytes of the good package, to be compared after the failed attempt on the same path.
    const std::string before = read_file(target);
    editor->control("txtLabDescription").text = "x";
    editor->cmdAddLab_Click();
    enter_lab("Lab 3", "guide.pdf", "net.top");
    ASSERT_TRUE(editor->changes());
    // Makes the next encode fail, after the checks have passed and the target has been chosen.
    view.fail_encode = true;
    dialogs.queue(target.string());
    texts();
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{target.string() + ": the lab package could not be saved."});
    EXPECT_EQ(read_file(target), before);
    EXPECT_TRUE(editor->changes());
    // The flag must drop on failure too, not just after a finished encode.
    EXPECT_FALSE(editor->encoding());
    // The log keeps the underlying error, while the user sees only that the package could not be
    // saved.
    EXPECT_NE(read_file(ErrorMaintenance::Error_Log_File()).find("[Saving][Create Pack] - 7 - Out of memory"),
              std::string::npos);
}

TEST_F(KitwrightCompile, RefusalsBeforeTheDialog) {
    editor->Form_Load();
    texts();
    // A tab title alone is not enough; without sections or labs the compile stops before a dialog
    // opens.
    editor->control("txtTab").text = "T";
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{"There are no Sections or Labs to save."});
    build_demo_tab();
    // Opens the tab title for editing, which blocks the compile until the second click further
    // down closes it.
    editor->cmdEditTab_Click();
    texts();
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{"Please save your Tab Title before continuing."});
    editor->cmdEditTab_Click();
    // A cancelled dialog changes nothing and logs nothing.
    const std::string log_before = read_file(ErrorMaintenance::Error_Log_File());
    // No file name is queued this time, which acts as a cancelled dialog.
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(read_file(ErrorMaintenance::Error_Log_File()), log_before);
    EXPECT_TRUE(editor->changes());
}

TEST_F(KitwrightCompile, DifferentFilesOfOneNameAndUnreadableFilesStopTheCompile) {
    build_demo_tab();
    // Same name as the demo tab's guide but other content, so one package entry cannot stand for
    // both.
    write_file(src() / "other" / "guide.pdf", "%PDF-1.4 another");
    editor->cmdAddLab_Click();
    editor->control("txtLabname").text = "Lab 3";
    dialogs.queue((src() / "other" / "guide.pdf").string());
    boxes.queue_answer(MessageResult::No);
    editor->cmdBrowse_Click();
    dialogs.queue(at("net.top"));
    editor->cmdBrowseTop_Click();
    editor->cmdAddLab_Click();
    const fs::path target = folders.root() / "Labs.lab";
    dialogs.queue(target.string());
    texts();
    // Adding the lab was allowed; the clash is found only at the compile, before the target is
    // written.
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{"guide.pdf: two different files of this name cannot go into one package."});
    EXPECT_FALSE(fs::exists(target));

    // Deleting the clashing lab, with Yes to the question, clears the first error so that the next
    // compile can reach the missing file.
    boxes.queue_answer(MessageResult::Yes);
    editor->cmdDelete_Click();
    fs::remove(src() / "net.top");
    dialogs.queue(target.string());
    texts();
    EXPECT_FALSE(editor->cmdCreatePck_Click());
    EXPECT_EQ(texts(), std::vector<std::string>{at("net.top") + ": the file could not be read."});
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(KitwrightCompile, TrimWhiteSpace) {
    // The length is given because the text begins with a NUL, which would otherwise end it at
    // once. Control characters and blanks go from both ends, while the blank inside "a b" stays.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {" \t\r\n", ""}, {std::string("\0\b a b \r\n", 8), "a b"}, {"x", "x"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(kitwright::Trim_White_Space(in), out);
}

}  // namespace
}  // namespace kitwright_test
