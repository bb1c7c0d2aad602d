/*
 * Tests two helpers of the editor: the probe that reads a picture's kind and size from its header,
 * and the page chooser for PDF documents. The picture files are mostly built byte by byte, so each
 * layout the probe must handle is visible here. The chooser is tested for the pages it accepts,
 * for handing a page to the editor, and for its layout when the window is resized.
 */
#include "kitwright_fixture.h"

#include "labeditor/image_handler.h"
#include "labeditor/page_chooser.h"

namespace kitwright_test {
namespace {

// Builds binary content from byte values, followed by pad zero bytes that a test can then
// overwrite by offset.
std::string bytes(std::initializer_list<int> values, size_t pad = 0) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    out.resize(out.size() + pad, '\0');
    return out;
}

TEST(PictureProbe, KindsAndSizes) {
    platform::testing::ScopedSuiteFolders folders;
    std::string bmp40 = bytes({'B', 'M'}, 30);
    // Offset 14 holds the header size, and the sizes are stored low byte first: the width at 18 is
    // 0x80 + 2 * 256 = 640, the height at 22 is 0xE0 + 1 * 256 = 480.
    bmp40[14] = 40, bmp40[18] = static_cast<char>(0x80), bmp40[19] = 2, bmp40[22] = static_cast<char>(0xE0), bmp40[23] = 1;
    std::string bmp12 = bytes({'B', 'M'}, 30);
    // The 12-byte header has 16-bit sizes, so the height sits at offset 20 and not at 22.
    bmp12[14] = 12, bmp12[18] = 100, bmp12[20] = 50;
    std::string bmp108 = bytes({'B', 'M'}, 30);
    // Recognised as a bitmap, but no size is read for this header length: the width byte is set to
    // 100 and 0 is still expected.
    bmp108[14] = 108, bmp108[18] = 100;
    std::string png = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, 24);
    // PNG stores the high byte first: the width ends at offset 19 with 2 * 256 + 0x80 = 640, the
    // height at 23 with 256 + 0xE0 = 480.
    png[18] = 2, png[19] = static_cast<char>(0x80), png[22] = 1, png[23] = static_cast<char>(0xE0);
    std::string jpeg = bytes({0xFF, 0xD8, 0xFF, 0xE0}, 16);
    // The frame header gives the height before the width, both with the high byte first: 1, 0xE0
    // is 480 and 2, 0x80 is 640.
    jpeg += bytes({0xFF, 0xC0, 0, 17, 8, 1, 0xE0, 2, 0x80});
    std::string far_jpeg = bytes({0xFF, 0xD8}, 300);
    far_jpeg[280] = static_cast<char>(0xFF), far_jpeg[281] = static_cast<char>(0xC0);
    struct Case {
        const char* name;
        std::string content;
        bool recognised;
        std::string kind;
        int32_t height, width;
    };
    // Height comes before width in these rows. A known signature is enough to be recognised; when
    // the size cannot be read, as with the two-byte i.jpg, both numbers are 0.
    const Case cases[] = {
        {"pic.gif", read_file(fs::path(TESSELT_SOURCE_DIR) / "tests/labeditor/fixtures/pic.gif"), true, "gif", 480, 640},
        {"a.bmp", bmp40, true, "bmp", 480, 640},
        {"b.bmp", bmp12, true, "bmp", 50, 100},
        {"c.bmp", bmp108, true, "bmp", 0, 0},
        {"d.png", png, true, "png", 480, 640},
        {"e.jpg", jpeg, true, "jpg", 480, 640},
        {"f.jpg", far_jpeg, true, "jpg", 0, 0},
        {"g.wmf", bytes({0xD7, 0xCD, 0xC6, 0x9A}, 40), false, "", 0, 0},
        {"h.gif", "GI", false, "", 0, 0},
        {"i.jpg", bytes({0xFF, 0xD8}), true, "jpg", 0, 0},
    };
    for (const auto& c : cases) {
        write_file(folders.root() / c.name, c.content);
        // A new object per case, so values from the picture before cannot satisfy the checks.
        // Unrecognised files must leave it with an empty kind and zero sizes.
        kitwright::Image_Info info;
        EXPECT_EQ(kitwright::Get_Image_Info((folders.root() / c.name).string(), info), c.recognised) << c.name;
        EXPECT_EQ(info.kind, c.kind) << c.name;
        EXPECT_EQ(info.height, c.height) << c.name;
        EXPECT_EQ(info.width, c.width) << c.name;
    }
    kitwright::Image_Info info;
    EXPECT_FALSE(kitwright::Get_Image_Info((folders.root() / "missing.gif").string(), info));
}

using KitwrightEditor = KitwrightTest;

// The suite name also appears in the editor tests. GoogleTest wants one fixture class per suite,
// and the alias names KitwrightTest in both places.
TEST_F(KitwrightEditor, PageChooserKeepsItsPageAndHandsItOver) {
    kitwright::frmDocPreview chooser(*editor);
    EXPECT_FALSE(chooser.set_LoadDocument(at("missing.pdf")));
    EXPECT_EQ(chooser.txtPage(), "");
    ASSERT_TRUE(chooser.set_LoadDocument(at("guide.pdf")));
    EXPECT_EQ(chooser.caption(), "PDF View");
    EXPECT_EQ(chooser.txtPage(), "1");
    // Pages run from 1 to 32000. A refused entry leaves the last accepted page in place.
    for (const char* bad : {"0", "32001", "word", ""}) {
        EXPECT_FALSE(chooser.txtPage_Change(bad)) << bad;
        EXPECT_EQ(chooser.txtPage(), "1") << bad;
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const std::pair<const char*, int> rounding[] = {{"12", 12}, {"2.5", 2}, {"3.5", 4}, {"32000", 32000}};
    for (const auto& [typed, page] : rounding) {
        EXPECT_TRUE(chooser.txtPage_Change(typed));
        EXPECT_EQ(chooser.cmdSetPage_Click(), page) << typed;
    }
    chooser.txtPage_Change("7");
    // Returning passes the page on to the editor as text, without a click on cmdSetPage first.
    chooser.cmdReturn_Click();
    EXPECT_EQ(editor->pending_page(), "7");

    const kitwright::frmDocPreview::Layout start;
    // The viewer takes the full inner width, 790, and 570 - 80 = 490 of the height. The cancel
    // button ends 8 short of the right edge: 790 - 81 - 8 = 701.
    const auto wide = kitwright::frmDocPreview::resize(start, 800, 600, 790, 570);
    EXPECT_EQ(wide.viewer_width, 790);
    EXPECT_EQ(wide.viewer_height, 490);
    EXPECT_EQ(wide.cancel_left, 790 - 81 - 8);
    // At 500 by 300 the layout passed in keeps its sizes, so the results are compared with wide
    // and not with start.
    const auto narrow = kitwright::frmDocPreview::resize(wide, 500, 300, 490, 270);
    EXPECT_EQ(narrow.viewer_width, wide.viewer_width);
    EXPECT_EQ(narrow.viewer_height, wide.viewer_height);
    EXPECT_EQ(narrow.line_end, wide.line_end);
}

}  // namespace
}  // namespace kitwright_test
