// The image button's faces, events and properties; the browser window's layout.
// (The PDF viewer window's logic is tested with it, in tests/pdfviewer/.)

#include <gtest/gtest.h>

#include "labcatalogue/image_button.h"
#include "labcatalogue/browser_window.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {
namespace {

using drillbook::Button_Face;
using drillbook::Mouse_Button;

// Writes the button's events into one string, so a test can compare their order as well as their
// number. The handlers hold this object's address: it must not be copied or moved, and must live
// as long as the button raises events.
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
    // False stands for a release away from the caption: the button comes up, but no click follows.
    button.lblCaption_MouseUp(Mouse_Button::Left, false);
    EXPECT_EQ(log.text, "ButtonDown;ButtonUp;");
}

TEST(ImageButton, HoverFollowsThePointerAndDisabledRaisesNothing) {
    drillbook::CMDButton button("cmdGo");
    Event_Log log(button);
    button.pointer_inside(true);
    EXPECT_EQ(button.face(), Button_Face::Over);
    // The pointer is already inside, so a second report raises no second MouseOver.
    button.pointer_inside(true);
    button.lblCaption_MouseDown(Mouse_Button::Left);
    button.lblCaption_MouseUp(Mouse_Button::Left);
    // The hover flag is still set: the up face stays until the pointer leaves and returns.
    button.tmrChkStatus_Timer();
    EXPECT_EQ(button.face(), Button_Face::Up);
    button.pointer_inside(false);
    // MouseOver on entering, three events from the press and release, and a last ButtonUp when the
    // pointer leaves.
    EXPECT_EQ(log.text, "MouseOver;ButtonDown;ButtonUp;Click;ButtonUp;");
    log.text.clear();
    button.Enabled(false);
    // Entering, pressing and releasing while disabled raise nothing and leave the up face.
    button.pointer_inside(true);
    button.lblCaption_MouseDown(Mouse_Button::Left);
    button.lblCaption_MouseUp(Mouse_Button::Left);
    EXPECT_EQ(log.text, "");
    EXPECT_EQ(button.face(), Button_Face::Up);
    button.Enabled(true);
    // The pointer has been inside since before the button was enabled; the timer notices that and
    // shows the hover face without a new entry.
    button.tmrChkStatus_Timer();
    EXPECT_EQ(button.face(), Button_Face::Over);
}

TEST(ImageButton, PropertiesPersistOnlyWhatDiffersFromTheDefaults) {
    drillbook::CMDButton button("cmdGo");
    Event_Log log(button);
    drillbook::Property_Bag bag;
    button.WriteProperties(bag);
    // Everything still has its default, so nothing is written.
    EXPECT_TRUE(bag.empty());
    button.Caption("Go");
    button.WriteProperties(bag);
    EXPECT_EQ(bag, (drillbook::Property_Bag{{"Caption", "Go"}}));
    // Sizes are rounded to whole numbers: 10.6 is stored as "11" and read back as 11.
    button.FontSize(10.6);
    button.Bold(true);
    button.ForeColor(255);
    button.Enabled(false);
    // Enabled is missing on purpose: changing it raises no PropertyChanged, although it is stored
    // in the bag below.
    EXPECT_EQ(log.text, "changed Caption;changed FontSize;changed Bold;changed ForeColor;");
    button.WriteProperties(bag);
    EXPECT_EQ(bag, (drillbook::Property_Bag{
                       {"Caption", "Go"}, {"FontSize", "11"}, {"Bold", "True"}, {"ForeColor", "255"}, {"Enabled", "False"}}));
    // Another name shows where the caption comes from: the bag's "Go" replaces it, and an empty
    // bag brings "cmdOther" back.
    drillbook::CMDButton copy("cmdOther");
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.Caption(), "Go");
    EXPECT_EQ(copy.FontSize(), 11);
    EXPECT_TRUE(copy.Bold());
    EXPECT_FALSE(copy.Italic());
    EXPECT_EQ(copy.FontName(), "Tahoma");
    EXPECT_EQ(copy.ForeColor(), 255u);
    EXPECT_FALSE(copy.Enabled());
    // Keys that are absent mean defaults, so reading an empty bag resets earlier values instead of
    // leaving them.
    copy.ReadProperties({});
    EXPECT_EQ(copy.Caption(), "cmdOther");
    EXPECT_TRUE(copy.Enabled());
    const auto place = drillbook::CMDButton::caption_place(1905, 330, 300);
    EXPECT_EQ(place.top, 35);
    // The caption takes the full width it is given.
    EXPECT_EQ(place.width, 1905);
}

TEST(BrowserWindow, LayoutCentresTheButton) {
    const auto l = drillbook::browser_layout(7290, 7515);
    // 6075 / 2 gives 3037, as integer division drops the half.
    EXPECT_EQ(l.button_left, (7290 - 1215) / 2);
    EXPECT_EQ(l.button_top, 7515 - 875);
    // 7290 less 150; the height below is 7515 less 1000, which leaves room for the button row.
    EXPECT_EQ(l.browser_width, 7140);
    EXPECT_EQ(l.browser_height, 6515);
    // The position is not held at zero: (1000 - 1215) / 2 is -107.5, cut towards zero to -107.
    EXPECT_EQ(drillbook::browser_layout(1000, 2000).button_left, -107);
}

}  // namespace
}  // namespace drillbook_test
