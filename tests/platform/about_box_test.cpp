// The shared About box without a window: Pad_Left, the version text, the
// caption after the owner's current caption and the height fitting.

#include <gtest/gtest.h>

#include "platform/about_box.h"

namespace {

// The fill text goes in once for each missing character and is not cut to the width: "ab" to width
// 5 lacks 3, so "xy" is put in three times and the result is 8 long. The text is trimmed before it
// is measured, so " 7 " lacks two.
TEST(AboutBox, PadLeft) {
    struct Case {
        const char* text;
        int width;
        const char* fill;
        const char* padded;
    };
    const Case cases[] = {
        {"0", 2, "0", "00"},      {"112", 4, "0", "0112"},   {"123", 2, "0", "123"},
        {" 7 ", 3, "0", "007"},   {"15", 2, "0", "15"},      {"ab", 5, "xy", "xyxyxyab"},
        {"", 2, "0", "00"},       {"9", 0, "0", "9"},        {"9", -3, "0", "9"},
        {"5", 3, "", "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Pad_Left(c.text, c.width, c.fill), c.padded) << c.text;
}

TEST(AboutBox, VersionTextAndCaption) {
    EXPECT_EQ(platform::About_Version_Text({6, 0, 112}), "v.6.00.0112");
    EXPECT_EQ(platform::About_Version_Text({2, 15, 3}), "v.2.15.0003");
    // The field widths are minimums: the second number is padded to two digits and the third to
    // four, and longer ones stay whole.
    EXPECT_EQ(platform::About_Version_Text({2, 123, 3}), "v.2.123.0003");
    EXPECT_EQ(platform::About_Version_Text({1, 0, 12345}), "v.1.00.12345");
    const platform::About_Box box = platform::Load_About_Box("Tesselt Topocraft - lab1.top", {6, 0, 0});
    EXPECT_EQ(box.Caption, "About Tesselt Topocraft - lab1.top");
    EXPECT_EQ(box.lblVersion, "v.6.00.0000");
    EXPECT_EQ(box.cmdOk, "Ok");
    EXPECT_FALSE(box.lblEula.empty());
}

TEST(AboutBox, HeightGrowsAtLeastOnceToTheButtonsFoot) {
    // Inside: the Ok button's top + height + 135 = 4740.
    EXPECT_EQ(platform::About_Fitted_Height(4740, 405), 5145);
    // The result less the second argument must reach 4740. Here 6000 - 405 = 5595 is already
    // enough, yet one unit is added.
    EXPECT_EQ(platform::About_Fitted_Height(6000, 405), 6001);
    EXPECT_EQ(platform::About_Fitted_Height(4740, 0), 4741);
}

}  // namespace
