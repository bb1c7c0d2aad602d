// The lab window: what it shows of a lab, Load Lab's question and hand-over, View
// Lab's document and page, and when it closes itself.

#include <gtest/gtest.h>

#include "labcatalogue/form1.h"
#include "labcatalogue/installer.h"
#include "labcatalogue/lab_window.h"
#include "pdfviewer/pdf_viewer.h"
#include "package/lab_ini.h"
#include "platform/desktop_opener.h"
#include "platform/timer_service.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {
namespace {

// Keeps the files and pages the viewer asks for, in order, in place of a real PDF control.
class Recording_Pdf : public pdfviewer::Pdf_Viewer_View {
public:
    void LoadFile(const std::string& path) override { files.push_back(path); }
    void setCurrentPage(int page) override { pages.push_back(page); }
    std::vector<std::string> files;
    std::vector<int> pages;
};

// Writes every window call into one string, so a test checks the order as well as the calls
// themselves. A picture loads exactly when its file exists.
class Recording_Lab_View : public drillbook::Lab_Window_View {
public:
    bool load_picture(const std::string& file) override { return fs::exists(file); }
    void hide() override { calls += "hide;"; }
    void show() override { calls += "show;"; }
    void unload() override { calls += "unload;"; }
    pdfviewer::Pdf_Viewer* show_pdf_viewer() override {
        calls += "pdf;";
        return &viewer;
    }
    void unload_pdf_viewer() override { calls += "pdf-unload;"; }
    void focus_pdf_viewer() override { calls += "pdf-focus;"; }
    std::string calls;
    Recording_Pdf pdf;
    // A real viewer on top of the recording control. pdf must stay declared before it, because
    // members are built in that order and the viewer is built on pdf.
    pdfviewer::Pdf_Viewer viewer{pdf, pdfviewer::drillbook_pdf_viewer()};
};

class LabWindow : public DrillbookTest {
protected:
    // Installs a real package, so the windows read the same files an installed lab has. The
    // remembered lab name lives outside the fixture and is cleared, or a name left by an earlier
    // test would carry over.
    void SetUp() override {
        DrillbookTest::SetUp();
        platform::set_desktop_opener(&opener);
        write_package(home() / "Demo.lab", demo_entries());
        drillbook::Installer_View quiet;
        ASSERT_TRUE(drillbook::Install_Lab_Package((home() / "Demo.lab").string(), quiet));
        drillbook::remembered_lab_name().clear();
    }
    // The opener is a member of this fixture, so the global pointer must be reset before the
    // fixture is destroyed.
    void TearDown() override {
        platform::set_desktop_opener(nullptr);
        DrillbookTest::TearDown();
    }
    // Section1 is the section shown as "Routing", and the digit at the end of a key is the lab's
    // place in it. Tests call open_main afterwards so that the form loads the new value.
    void set_lab_value(const std::string& key, const std::string& value) {
        labpackage::classINI ini;
        ini.Filename((home() / "MyLabs" / "Demo" / "LabSettings.ini").string());
        ini.Write_INI("Section1", key, value);
    }
    // The main window with the demo lab selected.
    void open_main() {
        // Can be called again within a test: the tabs are rebuilt rather than added, so there are
        // still four nodes and node 3 is still the lab.
        form.LoadTabs();
        ASSERT_EQ(form.nodes().size(), 4u);
        form.tree_click(3);
    }
    fs::path guide() const { return home() / "MyLabs" / "Demo" / "Routing" / "common" / "guide.pdf"; }

    platform::ScriptedDesktopOpener opener;
    drillbook::Form1_View main_view;
    drillbook::Form1 form{main_view};
    platform::ManualTimerService timers;
    Recording_Lab_View view;
};

TEST_F(LabWindow, ShowsTheSelectedLab) {
    set_lab_value("Description0", "Two routers");
    open_main();
    drillbook::Lab_Window window(view, form, timers);
    window.Form_Load();
    EXPECT_EQ(window.caption(), form.caption() + " - Demo Labs");
    EXPECT_EQ(window.section(), "Routing");
    EXPECT_EQ(window.lab_name(), "Lab 1/2");
    EXPECT_EQ(window.description(), "Two routers");
    EXPECT_EQ(window.picture(), "");
    EXPECT_NE(std::string(drillbook::Lab_Instructions).find("click the \"View Lab\" button.  If you"), std::string::npos);
}

// Text that is no number, or a number out of range such as 0, -3 or 40000, opens page 1. Blanks
// around a number do not matter, so " 12 " opens page 12.
TEST_F(LabWindow, PageTextsOpenTheirPage) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"abc", 1}, {"0", 1}, {"-3", 1}, {"40000", 1}, {" 12 ", 12}, {"", 1}};
    for (const auto& [text, page] : cases) {
        set_lab_value("LinkPage0", text);
        open_main();
        drillbook::Lab_Window window(view, form, timers);
        window.Form_Load();
        // Drops pages set while loading, so that only the click is counted.
        view.pdf.pages.clear();
        window.Command3_Click();
        ASSERT_EQ(view.pdf.pages.size(), 1u) << text;
        EXPECT_EQ(view.pdf.pages[0], page) << text;
    }
    EXPECT_EQ(view.viewer.LabName(), "Lab 1/2");
    EXPECT_EQ(view.pdf.files.back(), guide().string());
    EXPECT_EQ(drillbook::remembered_lab_name(), "Lab 1/2");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LabWindow, MissingPdfAndOtherDocuments) {
    open_main();
    // Removed after the tree is loaded, so the lab still names a guide that is gone. The viewer is
    // then unloaded without having been shown.
    fs::remove(guide());
    drillbook::Lab_Window window(view, form, timers);
    window.Form_Load();
    window.Command3_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "An Important PDF could not be found!");
    EXPECT_EQ(boxes.shown()[0].title, "Missing PDF");
    EXPECT_EQ(view.calls, "pdf-unload;");

    const fs::path notes = home() / "MyLabs" / "Demo" / "notes.DOC";
    // A document that is not a PDF goes to the desktop opener. While its file is missing the click
    // does nothing and shows no message, unlike a missing PDF.
    set_lab_value("Link0", notes.string());
    open_main();
    drillbook::Lab_Window other(view, form, timers);
    other.Form_Load();
    other.Command3_Click();
    EXPECT_TRUE(opener.opened_files().empty());
    write_file(notes, "doc");
    other.Command3_Click();
    EXPECT_EQ(opener.opened_files().size(), 1u);
    set_lab_value("Link0", "");
    open_main();
    drillbook::Lab_Window empty(view, form, timers);
    empty.Form_Load();
    empty.Command3_Click();
    // With an empty link neither count moves: nothing is opened and no box is added.
    EXPECT_EQ(opener.opened_files().size(), 1u);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(LabWindow, LoadLabAsksThenHandsTheLabOver) {
    open_main();
    form.tree_click(3);
    drillbook::Lab_Window window(view, form, timers);
    window.Form_Load();
    // The answer must be queued before the click, since the question is asked during it.
    boxes.queue_answer(platform::MessageResult::No);
    window.Command1_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "This will load the lab information into the simulator.\r\nDo you wish to continue?");
    EXPECT_EQ(boxes.shown()[0].title, "Load Topology");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(view.calls, "hide;show;");
    EXPECT_FALSE(fs::exists(home() / "load.ini"));
    // After the refused question the window stays open on a deactivation, while a freshly loaded
    // one closes on it.
    window.Form_Deactivate();
    EXPECT_FALSE(window.unloaded());

    boxes.queue_answer(platform::MessageResult::Yes);
    const int64_t before = timers.now_ms();
    window.Command1_Click();
    // The hand-over waits at least two seconds, measured on the test's own timer service.
    EXPECT_GE(timers.now_ms() - before, 2000);
    labpackage::classINI load;
    load.Filename((home() / "load.ini").string());
    // The lab is named "Lab 1/2", but its folder has no slash, as that would split the path.
    const fs::path lab = home() / "MyLabs" / "Demo" / "Routing" / "Lab 12";
    EXPECT_EQ(load.Read_INI("General", "Top"), (lab / "net.top").string());
    EXPECT_EQ(load.Read_INI("General", "LoadNWC"), (lab / "start.nwc").string());
    EXPECT_TRUE(form.grade_enabled());
    EXPECT_TRUE(window.unloaded());
    // The first two calls belong to the refusal. After Yes the window hides and unloads without
    // showing again.
    EXPECT_EQ(view.calls, "hide;show;hide;unload;");
}

// One deactivation and two Cancel clicks give just two unloads, so a window that has unloaded does
// not do it again. Cancel works even before Form_Load.
TEST_F(LabWindow, ClosesOnDeactivationUnlessBusyAndOnCancel) {
    open_main();
    drillbook::Lab_Window window(view, form, timers);
    window.Form_Load();
    window.Form_Deactivate();
    EXPECT_TRUE(window.unloaded());
    drillbook::Lab_Window again(view, form, timers);
    again.Command2_Click();
    again.Command2_Click();
    EXPECT_EQ(view.calls, "unload;unload;");
}

}  // namespace
}  // namespace drillbook_test
