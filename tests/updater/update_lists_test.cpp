/*
 * Pairs an installed list with a downloaded one, both written as INI text into the fixture's
 * folder, and checks what Product_Lists makes of them. The usual path is local() and remote() to
 * write the two files, read_lists() to compare them, then Listed_Products or rows() for the
 * outcome. Failures arrive as exceptions, which failure_of() turns into text. The recording test
 * goes one step further and reads the rewritten local list back from disk. Version parsing and
 * printing are also checked by themselves, without files.
 */
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "updater/update_lists.h"
#include "updater_support.h"

namespace {
namespace fs = std::filesystem;
using updater::Product_Lists;
using updater_test::write_text;

class UpdateLists : public ::testing::Test {
protected:
    // The message box hook is global and points at a member of this fixture, so TearDown must
    // clear it before boxes is destroyed; otherwise a later dialog would use a dead object.
    void SetUp() override { platform::set_message_boxes(&boxes); }
    void TearDown() override { platform::set_message_boxes(nullptr); }
    // The slash at the end matters, because a bare file name is appended to the result, as in
    // folder() + "updates.ini".
    std::string folder() const { return folders.home().string() + "/"; }
    void local(const std::string& text) { write_text(folders.home() / "updates.ini", text); }
    void remote(const std::string& text) { write_text(folders.home() / "updates.temp.ini", text); }
    // An empty result means that the lists were read. Only Update_Failure is caught, so another
    // exception type fails the test by itself.
    std::string failure_of(Product_Lists& lists) {
        try {
            lists.read_lists();
        } catch (const updater::Update_Failure& failure) {
            return failure.what();
        }
        return "";
    }
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
};

TEST_F(UpdateLists, OffersOnlyNewerVersionsAndOtherNames) {
    struct Case {
        std::string installed, downloaded, name;
        bool offered;
    };
    // Versions compare as numbers, so 1.10 is 1.1 and older than 1.9. Names compare by case: demo
    // is a product the local list lacks and is offered at the same 2.1. An empty installed version
    // acts like 0, which makes 0.5 newer but 0 not.
    const Case cases[] = {{"2.1", "2.1", "Demo", false}, {"2.1", "2.2", "Demo", true}, {"2.1", "2.0", "Demo", false},
                          {"1.9", "1.10", "Demo", false}, {"2.1", "2.1", "demo", true}, {"", "0.5", "Demo", true},
                          {"", "0", "Demo", false}};
    for (const Case& c : cases) {
        // The local list uses CRLF and the downloaded one LF, so both line endings are covered.
        local("[general]\r\nnumberofproducts=1\r\n[product1]\r\nname=Demo\r\nversion=" + c.installed + "\r\npath=\r\n");
        remote("[general]\nnumberofproducts=1\n[product1]\nname=" + c.name + "\nversion=" + c.downloaded +
               "\nsize=3\ndate=06-01-2026\npath=\n");
        Product_Lists lists(folder());
        lists.read_lists();
        EXPECT_EQ(lists.Listed_Products.size(), c.offered ? 1u : 0u) << c.installed << " " << c.downloaded;
    }
}

TEST_F(UpdateLists, RowsShowShortestVersionAndSize) {
    local("[general]\nnumberofproducts=0\n");
    // Tools has no size, date or path key and still gets a row.
    remote("[general]\nnumberofproducts=2\n[product1]\nname=Demo\nversion=1.50\nsize=12\ndate=d1\npath=\n"
           "[product2]\nname=Tools\nversion=2\n");
    Product_Lists lists(folder());
    lists.read_lists();
    ASSERT_EQ(lists.rows().size(), 2u);
    EXPECT_EQ(lists.rows()[0].version, "1.5");
    EXPECT_EQ(lists.rows()[0].size, "12 KB");
    EXPECT_EQ(lists.rows()[1].version, "2");
    EXPECT_EQ(lists.rows()[1].date, "<no date>");
    EXPECT_EQ(lists.rows()[1].name, "Tools");
}

TEST_F(UpdateLists, FailuresGiveTheirTexts) {
    struct Case {
        std::string local, remote, failure;
    };
    const std::string one = "[general]\nnumberofproducts=1\n[product1]\nname=A\nversion=1\n";
    // An empty local text means an absent file. The count and the size both fail at 32768, one
    // above the signed 16-bit maximum. In the last case each size fits, but 20000 + 20000 = 40000
    // does not, so the sum is bounded too.
    const Case cases[] = {
        {"", "[general]\nnumberofproducts=0\n", "updates.ini not found.  Please reinstall software."},
        {one, "<html>error</html>", "Error Reading INI File"},
        {one, "[general]\nnumberofproducts=1\n[product1]\nname=A\n", "Error Reading INI File"},
        {one, "[general]\nnumberofproducts=1\n[product1]\nname=A\nversion=\n", "Error Reading INI File"},
        {one, "[general]\nnumberofproducts=1\n[product1]\nname=A\nversion=2,1\n", "Error Reading INI File"},
        {one, "[general]\nnumberofproducts=1\n[product1]\nname=A\nversion=2\nsize=32768\n", "Error Reading INI File"},
        {"[general]\nnumberofproducts=32768\n", "[general]\nnumberofproducts=0\n", "Error Reading INI File"},
        {"[general]\n", "[general]\nnumberofproducts=0\n", "Error Reading INI File"},
        {one, "[general]\nnumberofproducts=2\n[product1]\nname=B\nversion=2\nsize=20000\n[product2]\nname=C\nversion=2\nsize=20000\n",
         "Error Reading INI File"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote, so the cases do not depend on their order.
        fs::remove(folders.home() / "updates.ini");
        if (!c.local.empty()) local(c.local);
        remote(c.remote);
        Product_Lists lists(folder());
        EXPECT_EQ(failure_of(lists), c.failure) << c.local << c.remote;
    }
    // Only the list without a count says so first.
    boxes.clear();
    local(one);
    remote("<html>error</html>");
    Product_Lists lists(folder());
    // Only the box matters here; failure_of() keeps the exception from ending the test.
    failure_of(lists);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Error retrieving updates");
    EXPECT_EQ(boxes.shown()[0].title, "Tesselt Updates");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
}

TEST_F(UpdateLists, RecordingRewritesOrAppends) {
    local("[general]\r\nnumberofproducts=1\r\n[product1]\r\nname=Demo\r\nversion=2.1\r\npath=\r\n");
    remote("[general]\nnumberofproducts=3\n[product1]\nname=Demo\nversion=2.2\nsize=1\ndate=06-01-2026\npath=\n"
           "[product2]\nname=Tools\nversion=1.0\nsize=4\ndate=d\npath=tools\n"
           "[product3]\nname=Tools\nversion=1.5\nsize=5\ndate=d2\npath=tools2\n");
    Product_Lists lists(folder());
    lists.read_lists();
    ASSERT_EQ(lists.Listed_Products.size(), 3u);
    // The first Tools appends product2 with 1.0. The second rewrites that section to 1.5 and
    // tools2 and also appends product3, so the count goes from 1 to 3.
    for (auto& product : lists.Listed_Products) lists.update_local_ini(product);
    const std::string file = folder() + "updates.ini";
    auto value = [&](const char* section, const char* key) {
        // An absent key reads as <missing>, which keeps it apart from a key with an empty value,
        // such as the path of product1.
        return platform::ini::read_value(file, section, key).value_or("<missing>");
    };
    EXPECT_EQ(value("product1", "version"), "2.2");
    EXPECT_EQ(value("product1", "size"), "1");
    EXPECT_EQ(value("product1", "date"), "06-01-2026");
    EXPECT_EQ(value("product1", "path"), "");
    // Each recording of a name the local list lacks appends a section.
    EXPECT_EQ(value("general", "numberofproducts"), "3");
    EXPECT_EQ(value("product3", "version"), "1.5");
    EXPECT_EQ(value("product2", "name"), "Tools");
    EXPECT_EQ(value("product2", "version"), "1.5");
    EXPECT_EQ(value("product2", "path"), "tools2");
    // Pins the key order of an appended section: version comes second and date third.
    EXPECT_EQ(platform::ini::read_section(file, "product2")[1].first, "version");
    EXPECT_EQ(platform::ini::read_section(file, "product2")[2].first, "date");
}

TEST_F(UpdateLists, VersionTextIgnoresLocaleAndIsShortest) {
    // One variable serves the whole test and is read only after a successful parse, so what a
    // refused text leaves in it is not checked.
    float version = 0;
    EXPECT_TRUE(updater::parse_version("2.1", version));
    EXPECT_EQ(updater::version_text(version), "2.1");
    EXPECT_FALSE(updater::parse_version("2,1", version));
    EXPECT_FALSE(updater::parse_version("<no verson>", version));
    EXPECT_TRUE(updater::parse_version(" 1.10 ", version));
    EXPECT_EQ(updater::version_text(version), "1.1");
    EXPECT_EQ(updater::version_text(3.0f), "3");
}

}  // namespace
