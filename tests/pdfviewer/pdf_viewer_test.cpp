// The PDF viewer window's logic that Drillbook and Kitwright share: the toolbar
// option kept in each program's own setting, the document, the page and the layout.

#include "pdfviewer/pdf_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, since opening an output stream does not make them.
void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Stands in for the window and logs the document calls in order, so a test can compare the whole
// sequence as one string. The check box state is kept apart from the log.
class Recording_Pdf : public pdfviewer::Pdf_Viewer_View {
public:
    void LoadFile(const std::string& path) override { log += "load " + path + ";"; }
    void setShowToolbar(bool show) override { log += show ? "toolbar on;" : "toolbar off;"; }
    void setCurrentPage(int page) override { log += "page " + std::to_string(page) + ";"; }
    void set_check(bool ticked) override { check = ticked; }
    std::string log;
    // Starts ticked, so that finding it unticked proves Form_Load has set it.
    bool check = true;
};

class PdfViewer : public ::testing::Test {
protected:
    fs::path home() const { return folders.home(); }
    platform::testing::ScopedSuiteFolders folders;
};

TEST_F(PdfViewer, OptionDocumentAndPage) {
    Recording_Pdf pdf;
    {
        pdfviewer::Pdf_Viewer viewer(pdf, pdfviewer::drillbook_pdf_viewer());
        // With nothing saved yet, the toolbar option loads as off.
        viewer.Form_Load();
        EXPECT_FALSE(viewer.ToolbarDisplay());
        EXPECT_FALSE(pdf.check);
        const fs::path guide = home() / "Docs" / "Guide.PDF";
        write_file(guide, "%PDF-1.4");
        // The surrounding blanks are trimmed. The file is loaded under its name as typed, which
        // matters where file names are case-sensitive, while the caption and LoadDocument give it
        // in lower case. The toolbar state is applied again after the load.
        viewer.set_LoadDocument(" " + guide.string() + " ");
        EXPECT_EQ(viewer.caption(), "PDF Viewer: guide.pdf");
        EXPECT_EQ(viewer.LoadDocument(), text::lcase(guide.string()));
        EXPECT_EQ(pdf.log, "load " + guide.string() + ";toolbar off;");
        // A missing file and an empty path are ignored, and the document already open stays.
        viewer.set_LoadDocument((home() / "missing.pdf").string());
        viewer.set_LoadDocument("");
        EXPECT_EQ(viewer.caption(), "PDF Viewer: guide.pdf");
        pdf.log.clear();
        // Text that is not a number causes no page call; blanks around a number are accepted.
        for (const char* page : {"abc", "", " 7 "}) viewer.set_SetPageNumber(page);
        EXPECT_EQ(pdf.log, "page 7;");
        viewer.chkShowToolbar_Click(true);
        // Unloading must come before the setting is read below, and before a second viewer can
        // pick the choice up.
        viewer.Form_Unload();
    }
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "drillbookpdftool"), "True");
    pdfviewer::Pdf_Viewer again(pdf, pdfviewer::drillbook_pdf_viewer());
    again.Form_Load();
    EXPECT_TRUE(again.ToolbarDisplay());
    EXPECT_TRUE(pdf.check);
    // A stored value that is not a valid boolean counts as off and raises no error.
    platform::SaveSetting("tesselt", "Settings", "kitwrightpdftool", "garbage");
    pdfviewer::Pdf_Viewer kit(pdf, pdfviewer::kitwright_pdf_viewer());
    kit.Form_Load();
    EXPECT_FALSE(kit.ToolbarDisplay());
}

TEST_F(PdfViewer, LayoutKeepsItsMinimumBelow640By480Pixels) {
    // The arguments are the outer width and height, the inner width and height, and the button
    // width, in twips. The button's left edge is 11880 - 1215 - 55 = 10610, and the viewer height
    // comes to 7335.
    const auto big = pdfviewer::pdf_layout(12000, 9000, 11880, 8600, 1215);
    EXPECT_EQ(big.line_end, 11640);
    EXPECT_EQ(big.viewer_width, 11880);
    EXPECT_EQ(big.return_left, 11880 - 1215 - 55);
    EXPECT_EQ(big.return_top, 8600 - 554);
    EXPECT_EQ(big.check_top, big.return_top);
    EXPECT_EQ(big.footer_y, 8600 - 665);
    EXPECT_EQ(big.viewer_height, 8600 - 665 - 360 - 240);
    // The minimum is 640 by 480 pixels at 15 twips each, so 9600 by 7200. The borders, 3000 - 2880
    // = 120 and 2000 - 1600 = 400, are still taken off, which puts the button's top at 6246.
    const auto small = pdfviewer::pdf_layout(3000, 2000, 2880, 1600, 1215);
    EXPECT_EQ(small.viewer_width, 9600 - 120);
    EXPECT_EQ(small.return_top, 7200 - 400 - 554);
}

TEST_F(PdfViewer, TheTwoProgramsDifferInSettingAndButton) {
    const pdfviewer::Pdf_Viewer_Kind drillbook = pdfviewer::drillbook_pdf_viewer();
    const pdfviewer::Pdf_Viewer_Kind kitwright = pdfviewer::kitwright_pdf_viewer();
    EXPECT_EQ(drillbook.setting, "drillbookpdftool");
    EXPECT_EQ(drillbook.return_caption, "Return");
    EXPECT_TRUE(drillbook.return_bold);
    EXPECT_EQ(kitwright.setting, "kitwrightpdftool");
    EXPECT_EQ(kitwright.return_caption, "Ok");
    EXPECT_FALSE(kitwright.return_bold);
    EXPECT_EQ(kitwright.return_left, 6120);
    EXPECT_EQ(kitwright.return_top, 5400);
    EXPECT_EQ(kitwright.return_height, 360);
    // Each program reads and writes only its own setting.
    class Quiet : public pdfviewer::Pdf_Viewer_View {} view;
    // The view needs no overrides here, because the test looks at the saved settings alone.
    pdfviewer::Pdf_Viewer kit(view, kitwright);
    kit.Form_Load();
    kit.chkShowToolbar_Click(true);
    kit.Form_Unload();
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "kitwrightpdftool"), "True");
    // Reading a setting that was never saved gives an empty string, which shows that the other
    // program's option was left untouched.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "drillbookpdftool"), "");
}

}  // namespace
