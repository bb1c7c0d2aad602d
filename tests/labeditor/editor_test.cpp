/*
 * Drives the lab editor through its click handlers and table functions, then checks the tree, the
 * lab records, the control states and the boxes shown. A test typically writes a lab INI or calls
 * build_demo_tab, sets control texts, queues answers for boxes and file dialogs, and calls a
 * handler. Answers have to be queued first, because the handler asks for them before it returns.
 * Several buttons open a mode on one click and save on the next, so the order of clicks matters.
 * Reading the boxes through texts() also discards them, which is why some tests call it without
 * using the result.
 */
#include "kitwright_fixture.h"

#include "package/lab_ini.h"
#include "labeditor/startup.h"
#include "platform/folders.h"

namespace kitwright_test {
namespace {

using kitwright::Control_State;
using platform::MessageResult;

using KitwrightEditor = KitwrightTest;

TEST_F(KitwrightEditor, TreeIsBuiltFromTheLabIni) {
    struct Case {
        const char* name;
        std::string ini;
        std::vector<std::string> nodes;  // texts in display order
        size_t records;                  // beyond the two empty ones
    };
    // Sections are read from Section0 upwards until a number is missing: with no Section1, title C
    // of Section2 is never reached. Inside a section a gap does not stop the reading: with
    // NumberOfEntries=3 and no Lab1, both L0 and L2 load. A count that is not a number yields no
    // labs but keeps the section. The first text is the tab title, whose node exists even when the
    // title is empty.
    const Case cases[] = {
        {"gap ends the sections",
         "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=A\r\nNumberOfEntries=1\r\nLab0=L\r\n"
         "[Section2]\r\nSectionName=C\r\n",
         {"T", "A", "L"}, 1},
        {"empty lab title skipped",
         "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=A\r\nNumberOfEntries=3\r\nLab0=L0\r\nLab2=L2\r\n",
         {"T", "A", "L0", "L2"}, 2},
        {"count not a number", "[Section0]\r\nSectionName=A\r\nNumberOfEntries=x\r\nLab0=L0\r\n", {"", "A"}, 0},
        {"no ini", "", {""}, 0},
    };
    for (const auto& c : cases) {
        // An empty text means "no file". The INI of the case before must be removed, or its
        // sections would be loaded again.
        if (c.ini.empty()) fs::remove(ini());
        else write_file(ini(), c.ini);
        // Takes the table back to its two empty records, so the size checked below is 2 plus the
        // labs of this case, for example 2 + 2 = 4 in the second one.
        editor->KeyArrayInitialize();
        editor->CreateNewTree("");
        std::vector<std::string> texts;
        for (int n : editor->tree().in_order()) texts.push_back(editor->tree().node(n).text);
        EXPECT_EQ(texts, c.nodes) << c.name;
        EXPECT_EQ(editor->labkeys().size(), 2 + c.records) << c.name;
    }
}

TEST_F(KitwrightEditor, LabValuesAreTrimmedAndKeysGoOnAcrossRebuilds) {
    write_file(ini(), "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName= A \r\nNumberOfEntries=1\r\n"
                      "Lab0= L \r\nTopFile0= /x/net.top \r\nPicture0=p.gif\r\nNWCFile0=g.nwc\r\n");
    editor->KeyArrayInitialize();
    editor->CreateNewTree("");
    const auto& first = editor->labkeys().back();
    EXPECT_EQ(first.Key, "K1");
    EXPECT_EQ(first.TopFile, "/x/net.top");
    // Counts the optional files that are set: the picture and the NWC file make 2. The topology
    // file does not count.
    EXPECT_EQ(first.OptFiles, 2);
    // A section's key is "O" followed by its title, trimmed and in capitals, so " A " is found as
    // "OA". The root is node 1, which makes the first section node 2.
    EXPECT_EQ(editor->tree().find("OA"), 2);
    editor->CreateNewTree("");
    // The table is not initialized again before the second build, and the key numbering carries
    // on, so the same lab comes back as K2 and not as K1.
    EXPECT_EQ(editor->labkeys().back().Key, "K2");
}

TEST_F(KitwrightEditor, LabTableOperations) {
    editor->KeyArrayInitialize();
    // The two empty records hold indexes 0 and 1, so K1, K2 and K3 land at 2, 3 and 4.
    for (const char* key : {"K1", "K2", "K3"}) editor->KeyArrayInsert(key, "t", "", "", "d", "", "p.gif", "");
    // Empty arguments leave the stored values alone: the picture given at insertion survives this
    // update. With the NWC file added, the count of optional files goes from 1 to 2.
    EXPECT_TRUE(editor->KeyArrayUpdate("K2", "", "", "g.nwc", "", "", "", "4"));
    const auto& k2 = editor->labkeys()[3];
    EXPECT_EQ(k2.Picture, "p.gif");
    EXPECT_EQ(k2.OptFiles, 2);
    EXPECT_EQ(k2.LinkPage, "4");
    // Keys are compared with their case, and -1 reports that there is no match.
    EXPECT_EQ(editor->KeyArraySearch("k2"), -1);
    EXPECT_TRUE(editor->KeyArrayDelete("K2"));
    // Deleting closes the gap, so K3 moves down from index 4 to 3. An index, or the reference k2
    // taken above, no longer stands for K2 after this.
    EXPECT_EQ(editor->labkeys()[3].Key, "K3");
    EXPECT_EQ(editor->labkeys().size(), 4u);
    // An unknown key is reported as false by both delete and update; update does not insert a
    // record for it.
    EXPECT_FALSE(editor->KeyArrayDelete("K9"));
    EXPECT_FALSE(editor->KeyArrayUpdate("K9", "t", "", "", "", "", "", ""));
}

TEST_F(KitwrightEditor, PageNumberKeepsOnlyNumbers) {
    editor->SetPageNumber(" 12 ");
    EXPECT_EQ(editor->pending_page(), "12");
    editor->SetPageNumber("twelve");
    // Text that is not a number is ignored, and the page accepted before stays pending. Spaces
    // around a number are dropped, as the 12 above shows.
    EXPECT_EQ(editor->pending_page(), "12");
}

TEST_F(KitwrightEditor, ModesSetTheControls) {
    editor->Form_Load();
    struct Expect {
        const char* mode;
        const char* control;
        std::string caption;
        bool enabled, visible;
    };
    // A row names the mode to enter, the control to look at and the state expected there. The rows
    // run in order on one editor, so a mode is entered from the state the row before left behind.
    // The pairs show the switch of captions: "Add Lab" turns the button into "Save Lab", and "Save
    // Lab" turns it back and hides Cancel.
    const Expect table[] = {
        {"Add Lab", "cmdAddLab", "Save Lab", false, true},   {"Add Lab", "cmdCancel", "Cancel", true, true},
        {"Add Lab", "cmdBrowse", "Browse...", true, true},  {"Save Lab", "cmdAddLab", "Add Lab", true, true},
        {"Save Lab", "cmdCancel", "Cancel", true, false},   {"Add Section", "cmdAddSection", "Save Section", false, true},
        {"Cancel", "cmdAddSection", "Add Section", true, true}, {"Edit Lab", "cmdEdit", "Save Lab", false, true},
        {"Save Edit Lab", "cmdEdit", "Edit Lab", false, true},
    };
    for (const auto& e : table) {
        editor->Set_Form_Mode(e.mode);
        const Control_State& c = editor->control(e.control);
        EXPECT_EQ(c.caption, e.caption) << e.mode << " " << e.control;
        EXPECT_EQ(c.visible, e.visible) << e.mode << " " << e.control;
        // Enabled is compared for the lab, cancel and browse buttons. For these two the value in
        // the table has no effect, so a change there will not make the test fail.
        if (std::string(e.control) != "cmdAddSection" && std::string(e.control) != "cmdEdit") {
            EXPECT_EQ(c.enabled, e.enabled) << e.mode << " " << e.control;
        }
    }
    editor->Set_Form_Mode("Add Lab");
    EXPECT_EQ(editor->default_button(), "cmdAddLab");
    EXPECT_FALSE(editor->control("txtLabname").locked);
    // rfind with start position 0 can match only at the beginning, so this checks how the
    // instructions start and leaves the rest of the wording open.
    EXPECT_EQ(editor->control("lblInstructions").caption.rfind("Please select a title for your lab", 0), 0u);
    editor->Set_Form_Mode("Add Section");
    EXPECT_EQ(editor->default_button(), "cmdAddSection");
    EXPECT_EQ(editor->focus(), "txtSection");

    // An unknown or differently written mode changes nothing.
    editor->Set_Form_Mode("Edit Lab");
    // Both values are copies, so later mode changes cannot alter them. Edit Lab has just set the
    // caption to "Save Lab".
    const auto before = editor->control("cmdEdit").caption;
    const auto default_before = editor->default_button();
    editor->Set_Form_Mode("save lab");
    editor->Set_Form_Mode("Save");
    EXPECT_EQ(editor->control("cmdEdit").caption, before);
    EXPECT_EQ(editor->default_button(), default_before);
    // The mode "Save Lab" hides Cancel, as the table above shows. Still seeing it proves that
    // "save lab" was not taken for that mode.
    EXPECT_TRUE(editor->control("cmdCancel").visible);
}

TEST_F(KitwrightEditor, FirstSectionGoesIntoAddLabAndDuplicatesAreRefused) {
    editor->Form_Load();
    EXPECT_EQ(editor->control("cmdEditTab").caption, "Save") << "an empty tab opens its title";
    editor->control("txtTab").text = "Demo Tab";
    editor->cmdEditTab_Click();
    EXPECT_EQ(editor->control("cmdAddSection").caption, "Save Section");
    editor->control("txtSection").text = "routing";
    editor->cmdAddSection_Click();
    // The title is stored with a capital first letter, "routing" as "Routing", while the key has
    // it all in capitals.
    EXPECT_EQ(editor->tree().node(editor->tree().find("OROUTING")).text, "Routing");
    EXPECT_EQ(editor->control("cmdAddLab").caption, "Save Lab") << "straight into Add Lab";
    // Leaves the add-lab mode that the first section led into. The next click on cmdAddSection
    // opens the section entry, and the one after the new text tries to save it.
    editor->cmdCancel_Click();
    editor->cmdAddSection_Click();
    editor->control("txtSection").text = "ROUTING";
    texts();
    editor->cmdAddSection_Click();
    EXPECT_EQ(texts(), std::vector<std::string>{"You may not have duplicate Section Titles"});
    // The root and "Routing". "ROUTING" is refused because titles that differ only in case count
    // as duplicates.
    EXPECT_EQ(editor->tree().count(), 2u);
    EXPECT_TRUE(editor->changes());
}

TEST_F(KitwrightEditor, SaveLabNeedsTitleDocumentAndTopology) {
    editor->Form_Load();
    editor->control("txtTab").text = "T";
    editor->cmdEditTab_Click();
    editor->control("txtSection").text = "S";
    editor->cmdAddSection_Click();
    texts();
    // Saving the first section has already opened add-lab mode, so this click tries to save an
    // empty lab. The focus goes to the first field still missing: the title here, then the
    // document button once a title is there. A refused save stays in this mode, so enter_lab can
    // go on from it.
    editor->cmdAddLab_Click();
    EXPECT_EQ(texts(), std::vector<std::string>{"One or more required fields have not been filled out"});
    EXPECT_EQ(editor->focus(), "txtLabname");
    editor->control("txtLabname").text = "lab";
    editor->cmdAddLab_Click();
    EXPECT_EQ(editor->focus(), "cmdBrowse");
    enter_lab("lab one", "guide.pdf", "net.top");
    const int lab = editor->tree().find("K1");
    // find returns 0 when there is no such key, so 0 is never a usable node.
    ASSERT_NE(lab, 0);
    EXPECT_EQ(editor->tree().node(lab).text, "Lab one");
    EXPECT_EQ(editor->control("lblFile").caption, "guide.pdf");
    EXPECT_EQ(editor->control("lblTopFile").caption, "net.top");
    EXPECT_EQ(editor->control("cmdAddLab").caption, "Add Lab");
}

TEST_F(KitwrightEditor, EditingKeepsStoredValues) {
    build_demo_tab();
    const int lab = editor->tree().find("K1");
    // Selecting a node in the tree does not call the handler here, so the test does both: select
    // sets the node that is current, and node_click lets the editor react to it.
    editor->tree().select(lab);
    editor->node_click(lab);
    editor->cmdEdit_Click();
    EXPECT_EQ(editor->control("cmdEdit").caption, "Save Lab");
    editor->control("txtLabname").text = "First";
    editor->cmdEdit_Click();
    // The cast relies on K1 being in the table; a result of -1 would become a huge index.
    const auto& r = editor->labkeys()[static_cast<size_t>(editor->KeyArraySearch("K1"))];
    EXPECT_EQ(editor->tree().node(lab).text, "First");
    EXPECT_EQ(r.Picture, at("pic.gif"));
    EXPECT_EQ(r.NWCFile, at("lab1.nwc"));
    // Picture, grading set and loading set, none of them touched by the edit, which changed the
    // title alone.
    EXPECT_EQ(r.OptFiles, 3);
    EXPECT_EQ(editor->control("cmdEdit").caption, "Edit Lab");
}

TEST_F(KitwrightEditor, DeletingAndTabTitleSetTheChangesFlag) {
    write_file(ini(), "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=A\r\nNumberOfEntries=1\r\nLab0=L\r\n"
                      "[Section1]\r\nSectionName=B\r\n");
    editor->Form_Load();
    EXPECT_FALSE(editor->changes());
    const int empty_section = editor->tree().find("OB");
    editor->tree().select(empty_section);
    editor->node_click(empty_section);
    EXPECT_TRUE(editor->control("cmdDelete").enabled);
    // The handler works from the node it is given: the tree still has section B selected, yet
    // Delete follows section A, which holds a lab.
    editor->node_click(editor->tree().find("OA"));
    EXPECT_FALSE(editor->control("cmdDelete").enabled) << "a section with labs cannot be deleted";
    editor->tree().select(editor->tree().find("K1"));
    // Deleting asks for confirmation, and this is the answer to it. The lab has to leave both the
    // tree and the record table, which are checked separately below.
    boxes.queue_answer(MessageResult::Yes);
    editor->cmdDelete_Click();
    EXPECT_EQ(editor->tree().find("K1"), 0);
    EXPECT_EQ(editor->KeyArraySearch("K1"), -1);
    EXPECT_TRUE(editor->changes());

    // The first editor already has changes pending, so its flag could not show what a new title
    // does. A new editor starts from the INI with its own flag.
    auto fresh = std::make_unique<kitwright::frmAddLabs>(view, dialogs);
    fresh->Form_Load();
    fresh->cmdEditTab_Click();
    fresh->control("txtTab").text = "New title";
    fresh->cmdEditTab_Click();
    EXPECT_TRUE(fresh->changes());
    auto third = std::make_unique<kitwright::frmAddLabs>(view, dialogs);
    third->Form_Load();
    boxes.queue_answer(MessageResult::Yes);
    third->cmdDeleteAll_Click();
    EXPECT_TRUE(third->changes());
    EXPECT_EQ(third->tree().count(), 1u);
    EXPECT_TRUE(fs::exists(ini())) << "Delete All leaves the lab INI";
}

TEST_F(KitwrightEditor, PickersRefuseFilesThatDoNotFitTheirRole) {
    write_file(src() / "notes.docx", "PK");
    write_file(src() / "shot.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(24, '\0'));
    write_file(src() / "fake.gif", "not a picture");
    // The set declares 3 devices, but its parts add up to 2 + 0 + 0 = 2.
    write_file(src() / "bad.nwc", "Number of Devices =3\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n");
    build_demo_tab();
    // build_demo_tab ends with a saved lab, so add-lab mode has to be opened again before files
    // are picked.
    editor->cmdAddLab_Click();
    texts();
    dialogs.queue(at("notes.docx"));
    editor->cmdBrowse_Click();
    // The document picker opens on every kind a lab document may be.
    EXPECT_EQ(dialogs.calls().back().filter, "Lab Documents (*.doc *.pdf *.txt);;Word Document (*.doc);;"
                                             "Portable Document Format (*.pdf);;Text File (*.txt)");
    dialogs.queue(at("shot.png"));
    editor->cmdBrowsePicture_Click();
    dialogs.queue(at("fake.gif"));
    editor->cmdBrowsePicture_Click();
    // A metafile has no picture header the probe knows: an invalid image, whatever its name.
    write_file(src() / "drawing.wmf", std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0'));
    dialogs.queue(at("drawing.wmf"));
    editor->cmdBrowsePicture_Click();
    // The four refusals in the order of the picks: the docx, the png, the fake gif and the
    // metafile. The png is a known picture kind that the editor does not accept, so it gets the
    // message about file types, while the last two have no header the probe recognises.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please choose a document file (.doc, .pdf, .txt).",
                                                 "Please choose a picture file (.bmp, .jpg, .gif).",
                                                 "The image you have selected appears to be invalid.",
                                                 "The image you have selected appears to be invalid."}));
    // Nor does the picker offer metafiles.
    EXPECT_EQ(dialogs.calls().back().filter, "Bitmap (*.bmp);;JPEG (*.jpg);;GIF (*.gif)");
    EXPECT_EQ(editor->control("lblFile").caption, "");
    EXPECT_EQ(editor->control("lblPictureFile").caption, "");

    dialogs.queue(at("lab1.nwc"));
    editor->cmdBrowsenwc_Click();
    EXPECT_EQ(editor->control("lblNwcFile").caption, "lab1.nwc");
    dialogs.queue(at("bad.nwc"));
    editor->cmdBrowsenwc_Click();
    EXPECT_EQ(editor->control("lblNwcFile").caption, "") << "a refused set drops the earlier choice";

    // A PDF asks for a page; Yes opens the chooser.
    boxes.queue_answer(MessageResult::Yes);
    dialogs.queue(at("guide.pdf"));
    editor->cmdBrowse_Click();
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().back().title, "Question");
    EXPECT_EQ(boxes.shown().back().text, "Do you wish a particular page opened with this document?");
    // Exactly one chooser: the PDFs picked in build_demo_tab were answered with No.
    EXPECT_EQ(view.choosers, std::vector<std::string>{at("guide.pdf")});
    EXPECT_EQ(dialogs.calls().back().title, "Browse");
    EXPECT_EQ(dialogs.calls().back().folder, home().string() + "/");
    EXPECT_EQ(editor->default_button(), "cmdAddLab");
}

TEST_F(KitwrightEditor, ClosingAsksWhileChangesArePending) {
    build_demo_tab();
    ASSERT_TRUE(editor->changes());
    // The result tells whether the window may close. Cancel keeps it open, and No lets it close
    // with the changes dropped.
    boxes.queue_answer(MessageResult::Cancel);
    EXPECT_FALSE(editor->Form_QueryUnload());
    // Yes with a save that writes nothing keeps the window too.
    boxes.queue_answer(MessageResult::Yes);
    EXPECT_FALSE(editor->Form_QueryUnload());
    boxes.queue_answer(MessageResult::No);
    EXPECT_TRUE(editor->Form_QueryUnload());
}

TEST_F(KitwrightEditor, UnloadKeepsOnlyTheWorkingFoldersInUse) {
    // Two working folders, of which the INI below refers to "Used" through Link0. That link is
    // what saves it from being removed at unload.
    write_file(home() / "KitwrightLabs" / "Used" / "S" / "common" / "guide.pdf", "%PDF");
    write_file(home() / "KitwrightLabs" / "Old" / "x.top", "x");
    write_file(ini(), "[General]\r\nTabTitle=T\r\n[Section0]\r\nSectionName=S\r\nNumberOfEntries=1\r\nLab0=L\r\nLink0=" +
                          (home() / "KitwrightLabs" / "Used" / "S" / "common" / "guide.pdf").string() + "\r\n");
    editor->Form_Load();
    editor->control("chkWizStartup").text = "1";
    editor->Form_Unload();
    EXPECT_TRUE(fs::exists(home() / "KitwrightLabs" / "Used"));
    EXPECT_FALSE(fs::exists(home() / "KitwrightLabs" / "Old"));
    labpackage::classINI settings;
    EXPECT_EQ(kitwright::Get_Wizard_Setting(), 1);
}

TEST_F(KitwrightEditor, TabStripAndHelp) {
    editor->Form_Load();
    editor->TabStrip1_Click(1);
    EXPECT_TRUE(editor->control("fraOptFiles").visible);
    EXPECT_FALSE(editor->control("fraReqFiles").visible);
    texts();
    editor->TabStrip1_Click(2);
    EXPECT_EQ(texts(), std::vector<std::string>{"Invalid Tab Selection 2"});
    // Without a help.pdf in the program folder the view is not called, so help stays empty. Once
    // the file exists, the same click hands over its path and the title.
    platform::set_program_folder(folders.root());
    editor->lblHelp_Click();
    EXPECT_EQ(view.help, "");
    write_file(folders.root() / "help.pdf", "%PDF");
    editor->lblHelp_Click();
    EXPECT_EQ(view.help, (folders.root() / "help.pdf").string() + "|Kitwright Help");
    // The program folder is set outside the fixture, so nothing else would undo it before the next
    // test runs.
    platform::set_program_folder("");
}

}  // namespace
}  // namespace kitwright_test
