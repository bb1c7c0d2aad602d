/*
 * Pins down how a component list in an XML-like text becomes a table of components and how a
 * version text is split into four numbers. Most list tests pass a literal list through one helper
 * that uses fixed folders, then compare the resulting slots; the attribute and version rules are
 * checked directly from case tables. The later tests call the file-reading entry point with a list
 * in the fixture's program folder, or with none, and also look at the message boxes and the
 * progress steps.
 */
#include "checker/component_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/checker/checker_fixture.h"

namespace {

using namespace checker;
using checker_test::write_file;

// Keeps the size of each advance in call order, so a test can compare the whole sequence and not
// just a total.
struct Counting_Bar : Bar_Progress {
    void Advance_Bar(int n) override { steps.push_back(n); }
    std::vector<int> steps;
};

// The three folders differ, so an expected path shows which placeholder was replaced. None ends in
// a slash, because the separator comes from the list: "%TESSELTDIR%\" becomes "/opt/tesselt/".
const Placeholder_Folders test_folders{"/opt/tesselt", "/usr/lib/x86_64-linux-gnu", "/usr"};

// Each test with its own program folder and settings.
class ComponentList : public ::testing::Test, protected checker_test::Checker_Test {};

// Fixed folders keep the results independent of the machine. The bar's steps are dropped here.
Component_Table read(const std::string& list) {
    Component_Table table = new_component_table();
    Counting_Bar bar;
    read_component_list(list, test_folders, table, bar);
    return table;
}

TEST_F(ComponentList, ASecondProductTakesOverWhatItsTagsDoNotSet) {
    const Component_Table table = read(
        "<systemSearch><product name=\"First\">"
        "<registryEntry root=\"HKEY_CURRENT_USER\" key=\"\\Software\\VB and VBA Program Settings\\tesselt\\Settings\" "
        "value=\"language\" type=\"REG_SZ\" data=\"English\"/>"
        "<fileEntry name=\"a.so.1\" dir=\"%SYSTEMDIR%\\\" version=\"1.0.0.0\"/>"
        "<remedy source=\"web\" location=\"https://www.tesselt.example/a/\"/></product>"
        "<product name=\"Second\"><fileEntry name=\"b.dat\" dir=\"%TESSELTDIR%\\\" version=\"\"/></product>"
        "</systemSearch>");
    ASSERT_EQ(table.size(), 3u);
    const Component_Spec& second = table[1];
    EXPECT_EQ(second.Display_Name, "Second");
    EXPECT_EQ(second.Root, Root_Current_User);
    EXPECT_EQ(second.Key, "\\Software\\VB and VBA Program Settings\\tesselt\\Settings");
    EXPECT_EQ(second.Value_Name, "language");
    EXPECT_EQ(second.Value_Type, Type_String);
    EXPECT_EQ(second.Data, "English");
    EXPECT_EQ(second.File_Name, "b.dat");
    EXPECT_EQ(second.Folder, "/opt/tesselt/");
    EXPECT_EQ(second.Version, "");
    EXPECT_EQ(second.Source, "web");
    EXPECT_EQ(second.Location, "https://www.tesselt.example/a/");
    EXPECT_EQ(second.Found, 0);
    EXPECT_EQ(table[0].Folder, "/usr/lib/x86_64-linux-gnu/");
    EXPECT_EQ(table[2].Display_Name, "");  // the empty last slot
}

TEST_F(ComponentList, AProductWithoutANameIsReplacedByTheNext) {
    const Component_Table table = read(
        "<product name=\"One\"></product><product><fileEntry name=\"x\"/></product>"
        "<product name=\"Three\"></product>");
    // Three products are closed but only two are kept; the third slot is the empty one at the end.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].Display_Name, "One");
    EXPECT_EQ(table[1].Display_Name, "Three");
    EXPECT_EQ(table[1].File_Name, "x");  // carried over from the nameless one
}

TEST_F(ComponentList, ATagSpreadOverSeveralLinesIsReadWhole) {
    // Line breaks stand inside the opening, file and closing tags, and loose text stands between
    // them; neither may reach the values.
    const Component_Table table = read(
        "junk before <product\r\n   name=\"Split\"\r\n>\r\ntext <fileEntry\r\nname=\"libx.so.2\"\r\n"
        "dir=\"%WINDIR%\\lib\\\"\r\nversion=\"2.0.0.0\"/>\r\n</product\r\n>");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Display_Name, "Split");
    EXPECT_EQ(table[0].File_Name, "libx.so.2");
    EXPECT_EQ(table[0].Folder, "/usr/lib/");
    EXPECT_EQ(table[0].Version, "2.0.0.0");
}

TEST_F(ComponentList, AListWithoutProductsLeavesOneEmptyComponent) {
    // A product is stored when its closing tag is read. This one is never closed, so its name must
    // not appear in the table.
    const Component_Table table = read("<systemSearch>\r\n<product name=\"never stored\">\r\n</systemSearch>");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Display_Name, "");
}

TEST_F(ComponentList, GetAttributeRules) {
    struct Case {
        const char* tag;
        int kind;
        const char* value;
    };
    // Only one placeholder is replaced per value, and not simply the leftmost: %WINDIR% gives way
    // to both others wherever it stands. Placeholders match in any letter case, but root and type
    // names must match exactly, otherwise their text comes back unchanged. A known root comes back
    // as the decimal text of its signed 32-bit value. Entities stay undecoded, and a value without
    // a closing double quote reads as empty, as does a kind outside the known range.
    const Case cases[] = {
        {"<fileEntry name=\"a\" dir=\"%TESSELTDIR%\\labs\\\"/>", Attr_Dir, "/opt/tesselt/labs/"},
        {"<fileEntry dir=\"%windir%\\system\\\"/>", Attr_Dir, "/usr/system/"},
        {"<fileEntry dir=\"%TESSELTDIR%%WINDIR%\"/>", Attr_Dir, "/opt/tesselt%WINDIR%"},
        {"<fileEntry dir=\"%WINDIR%%SYSTEMDIR%\"/>", Attr_Dir, "%WINDIR%/usr/lib/x86_64-linux-gnu"},
        {"<remedy location=\"%SystemDir%\\setup\"/>", Attr_Location, "/usr/lib/x86_64-linux-gnu/setup"},
        {"<fileEntry name=\"%TESSELTDIR%\"/>", Attr_Name, "%TESSELTDIR%"},
        {"<registryEntry root=\"HKEY_CURRENT_USER\"/>", Attr_Root, "-2147483647"},
        {"<registryEntry root=\"HKEY_LOCAL_MACHINE\"/>", Attr_Root, "-2147483646"},
        {"<registryEntry root=\"hkey_current_user\"/>", Attr_Root, "hkey_current_user"},
        {"<registryEntry type=\"REG_DWORD\"/>", Attr_Type, "4"},
        {"<registryEntry type=\"REG_MULTI_SZ\"/>", Attr_Type, "7"},
        {"<registryEntry type=\"reg_sz\"/>", Attr_Type, "reg_sz"},
        // The first "name=" counts, even inside a longer attribute name.
        {"<product displayname=\"Shown\" name=\"Real\">", Attr_Name, "Shown"},
        {"<product NAME=\"Upper\">", Attr_Name, "Upper"},
        {"<product name='single'>", Attr_Name, ""},
        {"<product name=\"open>", Attr_Name, ""},
        {"<product name=\"a &amp; b\">", Attr_Name, "a &amp; b"},
        {"<product>", Attr_Name, ""},
        {"<product name=\"x\">", 10, ""},
        {"<product name=\"x\">", -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Get_Attribute(c.tag, c.kind, test_folders), c.value) << c.tag;
}

TEST_F(ComponentList, RootsAndTypesOutsideTheirTablesBecomeZero) {
    // Text that Get_Attribute passes through unchanged ends as 0 in the table. That includes
    // "-2147483647", although it is the very text HKEY_CURRENT_USER is turned into: only the name
    // is accepted in a list.
    const Component_Table table = read(
        "<product name=\"A\"><registryEntry root=\"hkey_current_user\" type=\"\" data=\"x\"/></product>"
        "<product name=\"B\"><registryEntry root=\"-2147483647\" type=\"REG_FOO\" data=\"x\"/></product>"
        "<product name=\"C\"><registryEntry root=\"HKEY_USERS\" type=\"REG_BINARY\" data=\"x\"/></product>");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].Root, 0);
    EXPECT_EQ(table[0].Value_Type, 0);
    EXPECT_EQ(table[1].Root, 0);
    EXPECT_EQ(table[1].Value_Type, 0);
    EXPECT_EQ(table[2].Root, Root_Users);
    EXPECT_EQ(table[2].Value_Type, 3);
}

TEST_F(ComponentList, VersionPartRules) {
    struct Case {
        const char* version;
        int parts[4];
    };
    // Parts 0 and 1 are counted from the front, parts 2 and 3 from the last dot. With fewer than
    // three dots the same piece can therefore serve twice: "10.20" gives 20 as part 1 and again as
    // part 3, while part 2 stays 0. Only leading digits count, so "3x" is 3 and "b" is 0.
    const Case cases[] = {
        {"1.2.3.4", {1, 2, 3, 4}},
        {"6.4.0.0", {6, 4, 0, 0}},
        {"6.4.2", {6, 4, 4, 2}},  // between the one before the last and the last
        {"3", {3, 0, 0, 0}},
        {"10.20", {10, 20, 0, 20}},
        {"", {0, 0, 0, 0}},
        {"1a.b.3x.04", {1, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        for (int n = 0; n < 4; ++n) EXPECT_EQ(Version_Part(n, c.version), c.parts[n]) << c.version << " part " << n;
    }
    EXPECT_EQ(Version_Part(4, "1.2.3.4"), 0);
    EXPECT_EQ(Version_Part(-1, "1.2.3.4"), 0);
}

TEST_F(ComponentList, AMissingListIsError110) {
    Component_Table table = new_component_table();
    Counting_Bar bar;
    EXPECT_EQ(Read_File_Specs(program, services().folders, table, bar, boxes), Specs_Not_Opened);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "The system cannot open the device or file specified.");
    EXPECT_EQ(boxes.shown()[0].title, "Error");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
    // A failed read leaves the table at the size it had when new.
    EXPECT_EQ(table.size(), 2u);

    // A folder at the list's path exists but cannot be read as a list, so it must give the same
    // result as a missing file.
    std::filesystem::create_directory(program / List_File);
    EXPECT_EQ(Read_File_Specs(program, services().folders, table, bar, boxes), Specs_Not_Opened);
}

TEST_F(ComponentList, TheBarAdvancesByOnePerTag) {
    write_file(program / List_File, "<systemSearch><product name=\"A\"></product></systemSearch>");
    Component_Table table = new_component_table();
    Counting_Bar bar;
    EXPECT_EQ(Read_File_Specs(program, services().folders, table, bar, boxes), Specs_Read);
    // Comparing the full sequence catches an added, dropped or reordered step even if the sum
    // stays 13.
    EXPECT_EQ(bar.steps, (std::vector<int>{1, 2, 5, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(table[0].Display_Name, "A");
}

TEST_F(ComponentList, PlaceholderFoldersOfTheProgram) {
    // The trailing slash passed in must be gone from the result, since the list writes its own
    // separator after the placeholder.
    const Placeholder_Folders found = placeholder_folders(program.string() + "/");
    EXPECT_EQ(found.Tesseltdir, program.string());
    EXPECT_FALSE(found.Systemdir.empty());
    EXPECT_NE(found.Systemdir.back(), '/');
    EXPECT_EQ(found.Windir, "/usr");
}

}  // namespace
