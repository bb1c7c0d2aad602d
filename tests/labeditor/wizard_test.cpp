/*
 * Exercises the Getting Started wizard through its logic object, without windows, and then the
 * startup and clean-up functions around it. The wizard collects its answers page by page and, on
 * the last Next, hands the lab to the editor, which stays disabled until the wizard is finished or
 * cancelled. File choices and message answers are scripted, so each must be queued before the
 * click that uses it. Results are read from the lab ini, the stored settings and the editor's
 * tree.
 */
#include "kitwright_fixture.h"

#include "package/lab_ini.h"
#include "labeditor/startup.h"
#include "labeditor/wizard.h"
#include "platform/settings.h"

namespace kitwright_test {
namespace {

using platform::MessageResult;

class KitwrightWizard : public KitwrightTest {
protected:
    // The base set-up comes first because it provides the editor, which must be loaded before a
    // wizard is built on it. Messages shown during loading are dropped, so a test sees only its
    // own.
    void SetUp() override {
        KitwrightTest::SetUp();
        editor->Form_Load();
        wizard = std::make_unique<kitwright::frmWizard>(*editor, dialogs);
        wizard->Form_Load();
        boxes.clear();
    }
    std::unique_ptr<kitwright::frmWizard> wizard;
};

// Walks the pages in order: 0 welcome, 1 tab title, 2 section and lab title, 3 document and
// topology, 4 optional files, 5 description, 6 finish. A Next that is refused leaves the page
// number as it was.
TEST_F(KitwrightWizard, EmptyPagesStayAndFinishHandsTheLabOver) {
    EXPECT_FALSE(editor->enabled());
    EXPECT_EQ(wizard->caption(), "Tesselt Kitwright - Getting Started Wizard");
    wizard->chkShowMe = false;
    wizard->cmdNext_Click();
    // The show-me choice is stored on leaving the welcome page, not at the end, so it holds even
    // if the wizard is abandoned later.
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "KitwrightWiz"), "0");
    wizard->cmdNext_Click();
    EXPECT_EQ(wizard->page(), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Please fill out all of the information on this screen"});
    wizard->txtTabTitle = "Demo Tab";
    wizard->cmdNext_Click();
    wizard->txtSection = "Routing";
    wizard->txtLabTitle = "  ";
    wizard->cmdNext_Click();
    EXPECT_EQ(wizard->page(), 3) << "a title of blanks passes";
    wizard->txtLabTitle = "Lab 1";
    dialogs.queue(at("guide.pdf"));
    wizard->cmdBrowseLab_Click();
    wizard->cmdNext_Click();
    EXPECT_EQ(wizard->page(), 3) << "no topology yet";
    texts();
    dialogs.queue(at("net.top"));
    wizard->cmdBrowseTop_Click();
    wizard->cmdNext_Click();
    ASSERT_EQ(wizard->page(), 4);
    dialogs.queue(at("start.nwc"));
    wizard->cmdBrowseLoadNwc_Click();
    // Clearing must empty the label. The file is then picked again, so that the count of optional
    // files below comes to three: the network to load, the one to grade and the picture.
    wizard->cmdClearLoadNwc_Click();
    EXPECT_EQ(wizard->lblLoadNwcFile, "");
    dialogs.queue(at("start.nwc"));
    wizard->cmdBrowseLoadNwc_Click();
    dialogs.queue(at("lab1.nwc"));
    wizard->cmdBrowseGradeNwc_Click();
    dialogs.queue(at("pic.gif"));
    wizard->cmdBrowsePicFile_Click();
    EXPECT_EQ(wizard->lblPicFile, "pic.gif");
    wizard->cmdNext_Click();
    EXPECT_EQ(wizard->lab().OptFiles, 3);
    wizard->txtDescription = "  The first lab.  ";
    wizard->cmdNext_Click();
    EXPECT_EQ(wizard->next_caption(), "Finish");
    wizard->cmdNext_Click();
    EXPECT_TRUE(wizard->unloaded());
    EXPECT_TRUE(editor->enabled());
    EXPECT_EQ(editor->control("chkWizStartup").text, "0");

    labpackage::classINI lab_ini;
    lab_ini.Filename(ini().string());
    EXPECT_EQ(lab_ini.Read_INI("Section0", "NumberOfEntries"), "1");
    // The blanks typed around the description are trimmed on the way to the ini.
    EXPECT_EQ(lab_ini.Read_INI("Section0", "Description0"), "The first lab.");
    EXPECT_EQ(lab_ini.Read_INI("Section0", "OptFiles0"), "3");
    // The raw text is searched, which proves that these keys are absent and not merely empty.
    EXPECT_EQ(read_file(ini()).find("LinkPage0"), std::string::npos);
    EXPECT_EQ(read_file(ini()).find("NumOfSections"), std::string::npos);
    EXPECT_EQ(editor->tree().node(editor->tree().root()).text, "Demo Tab");
    // A section's tree key is "O" followed by its name in capitals; find returns 0 when there is
    // no such node.
    EXPECT_NE(editor->tree().find("OROUTING"), 0);
    EXPECT_EQ(editor->control("cmdEditTab").caption, "Edit");
}

// The titles keep their first 16 characters, whatever the script: a name in
// Japanese is never cut inside a character.
TEST_F(KitwrightWizard, TitlesKeepSixteenCharactersOfAnyScript) {
    // The second title has 8 characters but takes 24 bytes in UTF-8, so a limit counted in bytes
    // would cut it. The third is cut after exactly 16 characters, the blank included.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Routing Labs For Beginners", "Routing Labs For"},
        {"ルーティング演習", "ルーティング演習"},
        {"スタティック ルートとデフォルト ルート", "スタティック ルートとデフォルト"},
    };
    for (const auto& c : cases) {
        // Each case needs a new wizard, since the previous one has already moved on to page 3.
        wizard = std::make_unique<kitwright::frmWizard>(*editor, dialogs);
        wizard->Form_Load();
        wizard->cmdNext_Click();
        wizard->txtTabTitle = c.typed;
        wizard->cmdNext_Click();
        wizard->txtSection = c.typed;
        wizard->txtLabTitle = c.typed;
        wizard->cmdNext_Click();
        ASSERT_EQ(wizard->page(), 3) << c.typed;
        EXPECT_EQ(wizard->lab().TabTitle, c.kept);
        EXPECT_EQ(wizard->lab().SectionName, c.kept);
        EXPECT_EQ(wizard->lab().Lab, c.kept);
    }
}

// Answering No keeps the wizard open. Answering Yes unloads it, enables the editor and stores "1",
// because the show-me box was left ticked.
TEST_F(KitwrightWizard, CancelAndHelpTexts) {
    boxes.queue_answer(MessageResult::No);
    EXPECT_FALSE(wizard->cmdCancel_Click());
    EXPECT_FALSE(wizard->unloaded());
    wizard->question_Click("lab");
    EXPECT_EQ(boxes.shown().back().icon, platform::MessageIcon::Information);
    // rfind with position 0 tests only whether the text starts this way.
    EXPECT_EQ(wizard->page_text(0).rfind("Welcome to the Kitwright Getting Started Wizard.  ", 0), 0u);
    boxes.queue_answer(MessageResult::Yes);
    EXPECT_TRUE(wizard->cmdCancel_Click());
    EXPECT_TRUE(wizard->unloaded());
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "KitwrightWiz"), "1");
    EXPECT_EQ(editor->control("chkWizStartup").text, "1");
    EXPECT_TRUE(editor->enabled());
}

TEST_F(KitwrightWizard, PickersRefuseWrongFiles) {
    // The file carries a PNG signature and is still refused, as the picker takes only the three
    // listed picture types.
    write_file(src() / "pic.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(24, '\0'));
    dialogs.queue(at("pic.png"));
    wizard->cmdBrowsePicFile_Click();
    dialogs.queue(at("net.top"));
    wizard->cmdBrowseLab_Click();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please choose a picture file (.bmp, .jpg, .gif).",
                                                 "Please choose a document file (.doc, .pdf, .txt)."}));
    // A refused file leaves its label empty.
    EXPECT_EQ(wizard->lblPicFile, "");
    EXPECT_EQ(wizard->lblLabFile, "");
}

// Records the order of the startup calls as one string. Only the wizard's last step has no
// trailing blank, which is why the expected strings without a wizard end in one.
class Recording_Start : public kitwright::Startup_View {
public:
    void load_editor() override { steps += "editor "; }
    void load_wizard() override { steps += "wizard "; }
    void load_progress() override { steps += "progress "; }
    void show_editor() override { steps += "show-editor "; }
    void show_wizard() override { steps += "show-wizard"; }
    std::string steps;
};

// The wizard appears when nothing is stored or the value is exactly "1"; another text such as
// "yes" counts as off.
TEST(KitwrightStart, WizardSettingDecidesTheWizard) {
    platform::testing::ScopedSuiteFolders folders;
    struct Case {
        const char* stored;  // nullptr: nothing stored
        const char* steps;
    };
    const Case cases[] = {
        {nullptr, "editor wizard progress show-editor show-wizard"},
        {"1", "editor wizard progress show-editor show-wizard"},
        {"0", "editor progress show-editor "},
        {"yes", "editor progress show-editor "},
    };
    for (const auto& c : cases) {
        // Removes what the previous case stored, so that the nullptr case really starts without a
        // value.
        platform::DeleteSetting("Tesselt Strovan", "Settings", "KitwrightWiz");
        if (c.stored) platform::SaveSetting("Tesselt Strovan", "Settings", "KitwrightWiz", c.stored);
        Recording_Start start;
        kitwright::Start_Kitwright(start);
        EXPECT_EQ(start.steps, c.steps) << (c.stored ? c.stored : "none");
    }
    EXPECT_TRUE(fs::exists(folders.home() / "log" / "kitwright_error.log"));
}

// A filled folder goes with its contents, even when named with a trailing slash, and a second call
// on the missing folder is silent. A folder elsewhere is kept and reported in a message.
TEST(KitwrightStart, DeleteLabFolder) {
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    write_file(folders.home() / "KitwrightLabs" / "A" / "B" / "c.txt", "x");
    kitwright::Delete_Lab_Folder((folders.home() / "KitwrightLabs").string() + "/");
    EXPECT_FALSE(fs::exists(folders.home() / "KitwrightLabs"));
    kitwright::Delete_Lab_Folder((folders.home() / "KitwrightLabs").string());
    EXPECT_TRUE(boxes.shown().empty());
    write_file(folders.root() / "outside" / "x", "x");
    kitwright::Delete_Lab_Folder((folders.root() / "outside").string());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Could not delete " + (folders.root() / "outside").string());
    EXPECT_TRUE(fs::exists(folders.root() / "outside" / "x"));
    // The boxes are local to this test, so the global pointer must be cleared before they go.
    platform::set_message_boxes(nullptr);
}

}  // namespace
}  // namespace kitwright_test
