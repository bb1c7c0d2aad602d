// The image button's faces, events and properties; the PDF viewer's option,
// document, page and layout; the browser window's layout.

#include <gtest/gtest.h>

#include "labcatalogue/image_button.h"
#include "labcatalogue/pdf_viewer.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {
namespace {

using drillbook::Button_Face;
using drillbook::Mouse_Button;

struct Event_Log {
    explicit Event_Log(drillbook::CMDButton& button) {
        button.Click = [this] { text += "Click;"; };
        button.ButtonDown = [this] { text += "ButtonDown;"; };
        button.ButtonUp = [this] { text += "ButtonUp;"; };
        button.MouseOver = [this] { text += "MouseOver;"; };
        button.PropertyChanged = [this](const std::string& name) { text += "changed " + name + ";"; };
    }
    std::string text;
};

TEST(ImageButton, LeftPressAndReleaseClickRightDoesNothing) {
    drillbook::CMDButton button("cmdGo");
    Event_Log log(button);
    button.lblCaption_MouseDown(Mouse_Button::Right);
    button.lblCaption_MouseUp(Mouse_Button::Right);
    EXPECT_EQ(log.text, "");
    button.lblCaption_MouseDown(Mouse_Button::Left);
    EXPECT_EQ(button.face(), Button_Face::Down);
    button.lblCaption_MouseUp(Mouse_Button::Left);
    EXPECT_EQ(button.face(), Button_Face::Up);
    EXPECT_EQ(log.text, "ButtonDown;ButtonUp;Click;");
    log.text.clear();
    button.lblCaption_MouseDown(Mouse_Button::Left);
    button.lblCaption_MouseUp(Mouse_Button::Left, false);
    EXPECT_EQ(log.text, "ButtonDown;ButtonUp;");
}

TEST(ImageButton, HoverFollowsThePointerAndDisabledRaisesNothing) {
    drillbook::CMDButton button("cmdGo");
    Event_Log log(button);
    button.pointer_inside(true);
    EXPECT_EQ(button.face(), Button_Face::Over);
    button.pointer_inside(true);
    button.lblCaption_MouseDown(Mouse_Button::Left);
    button.lblCaption_MouseUp(Mouse_Button::Left);
    // The hover flag is still set: the up face stays until the pointer leaves and returns.
    button.tmrChkStatus_Timer();
    EXPECT_EQ(button.face(), Button_Face::Up);
    button.pointer_inside(false);
    EXPECT_EQ(log.text, "MouseOver;ButtonDown;ButtonUp;Click;ButtonUp;");
    log.text.clear();
    button.Enabled(false);
    button.pointer_inside(true);
    button.lblCaption_MouseDown(Mouse_Button::Left);
    button.lblCaption_MouseUp(Mouse_Button::Left);
    EXPECT_EQ(log.text, "");
    EXPECT_EQ(button.face(), Button_Face::Up);
    button.Enabled(true);
    button.tmrChkStatus_Timer();
    EXPECT_EQ(button.face(), Button_Face::Over);
}

TEST(ImageButton, PropertiesPersistOnlyWhatDiffersFromTheDefaults) {
    drillbook::CMDButton button("cmdGo");
    Event_Log log(button);
    drillbook::Property_Bag bag;
    button.WriteProperties(bag);
    EXPECT_TRUE(bag.empty());
    button.Caption("Go");
    button.WriteProperties(bag);
    EXPECT_EQ(bag, (drillbook::Property_Bag{{"Caption", "Go"}}));
    button.FontSize(10.6);
    button.Bold(true);
    button.ForeColor(255);
    button.Enabled(false);
    EXPECT_EQ(log.text, "changed Caption;changed FontSize;changed Bold;changed ForeColor;");
    button.WriteProperties(bag);
    EXPECT_EQ(bag, (drillbook::Property_Bag{
                       {"Caption", "Go"}, {"FontSize", "11"}, {"Bold", "True"}, {"ForeColor", "255"}, {"Enabled", "False"}}));
    drillbook::CMDButton copy("cmdOther");
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Caption(), "Go");
    EXPECT_EQ(copy.FontSize(), 11);
    EXPECT_TRUE(copy.Bold());
    EXPECT_FALSE(copy.Italic());
    EXPECT_EQ(copy.FontName(), "Tahoma");
    EXPECT_EQ(copy.ForeColor(), 255u);
    EXPECT_FALSE(copy.Enabled());
    copy.ReadProperties({});
    EXPECT_EQ(copy.Caption(), "cmdOther");
    EXPECT_TRUE(copy.Enabled());
    const auto place = drillbook::CMDButton::caption_place(1905, 330, 300);
    EXPECT_EQ(place.top, 35);
    EXPECT_EQ(place.width, 1905);
}

class Recording_Pdf : public drillbook::Pdf_Viewer_View {
public:
    void LoadFile(const std::string& path) override { log += "load " + path + ";"; }
    void setShowToolbar(bool show) override { log += show ? "toolbar on;" : "toolbar off;"; }
    void setCurrentPage(int page) override { log += "page " + std::to_string(page) + ";"; }
    void set_check(bool ticked) override { check = ticked; }
    std::string log;
    bool check = true;
};

class PdfViewer : public DrillbookTest {};

TEST_F(PdfViewer, OptionDocumentAndPage) {
    Recording_Pdf pdf;
    {
        drillbook::Pdf_Viewer viewer(pdf, drillbook::drillbook_pdf_viewer());
        viewer.Form_Load();
        EXPECT_FALSE(viewer.ToolbarDisplay());
        EXPECT_FALSE(pdf.check);
        const fs::path guide = home() / "Docs" / "Guide.PDF";
        write_file(guide, "%PDF-1.4");
        viewer.set_LoadDocument(" " + guide.string() + " ");
        EXPECT_EQ(viewer.caption(), "PDF Viewer: guide.pdf");
        EXPECT_EQ(viewer.LoadDocument(), text::lcase(guide.string()));
        EXPECT_EQ(pdf.log, "load " + guide.string() + ";toolbar off;");
        viewer.set_LoadDocument((home() / "missing.pdf").string());
        viewer.set_LoadDocument("");
        EXPECT_EQ(viewer.caption(), "PDF Viewer: guide.pdf");
        pdf.log.clear();
        for (const char* page : {"abc", "", " 7 "}) viewer.set_SetPageNumber(page);
        EXPECT_EQ(pdf.log, "page 7;");
        viewer.chkShowToolbar_Click(true);
        viewer.Form_Unload();
    }
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "drillbookpdftool"), "True");
    drillbook::Pdf_Viewer again(pdf, drillbook::drillbook_pdf_viewer());
    again.Form_Load();
    EXPECT_TRUE(again.ToolbarDisplay());
    EXPECT_TRUE(pdf.check);
    platform::SaveSetting("tesselt", "Settings", "kitwrightpdftool", "garbage");
    drillbook::Pdf_Viewer kit(pdf, drillbook::kitwright_pdf_viewer());
    kit.Form_Load();
    EXPECT_FALSE(kit.ToolbarDisplay());
}

TEST_F(PdfViewer, LayoutKeepsItsMinimumBelow640By480Pixels) {
    const auto big = drillbook::pdf_layout(12000, 9000, 11880, 8600, 1215);
    EXPECT_EQ(big.line_end, 11640);
    EXPECT_EQ(big.viewer_width, 11880);
    EXPECT_EQ(big.return_left, 11880 - 1215 - 55);
    EXPECT_EQ(big.return_top, 8600 - 554);
    EXPECT_EQ(big.check_top, big.return_top);
    EXPECT_EQ(big.footer_y, 8600 - 665);
    EXPECT_EQ(big.viewer_height, 8600 - 665 - 360 - 240);
    const auto small = drillbook::pdf_layout(3000, 2000, 2880, 1600, 1215);
    EXPECT_EQ(small.viewer_width, 9600 - 120);
    EXPECT_EQ(small.return_top, 7200 - 400 - 554);
}

TEST(BrowserWindow, LayoutCentresTheButton) {
    const auto l = drillbook::browser_layout(7290, 7515);
    EXPECT_EQ(l.button_left, (7290 - 1215) / 2);
    EXPECT_EQ(l.button_top, 7515 - 875);
    EXPECT_EQ(l.browser_width, 7140);
    EXPECT_EQ(l.browser_height, 6515);
    EXPECT_EQ(drillbook::browser_layout(1000, 2000).button_left, -107);
}

}  // namespace
}  // namespace drillbook_test
