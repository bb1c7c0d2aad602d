/*
 * Tests the component check from the list file to the window. The smaller tests call the registry
 * reader, the version comparison and the progress bar directly; the others write a component list,
 * run a System_Check and read what the recording view, the scripted message boxes, process starter
 * and opener collected. Before each test the fixture sets up a machine on which all five listed
 * components are present, and a test then takes away or alters what it needs. The list has to be
 * written before start(), and an answer queued before the click that asks for it.
 */
#include "checker/component_check.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "checker/registry.h"
#include "checker/system_check.h"
#include "platform/settings.h"
#include "tests/checker/checker_fixture.h"

namespace {

using namespace checker;
using checker_test::Product;
using checker_test::Recording_View;
using checker_test::install_library;
using checker_test::write_file;
namespace fs = std::filesystem;

// Written without a leading backslash, while the key in the list entry below has one; the tests
// need both forms to reach the same settings.
constexpr char settings_key[] = "Software\\VB and VBA Program Settings\\tesselt\\Settings";
const std::string language_entry =
    "<registryEntry root=\"HKEY_CURRENT_USER\" key=\"\\Software\\VB and VBA Program Settings\\tesselt\\Settings\" "
    "value=\"language\" type=\"REG_SZ\" data=\"English\"/>";

// The Checker_Test base creates the program and library folders in its constructor, so they exist
// by the time SetUp writes into them.
class ComponentCheck : public ::testing::Test, protected checker_test::Checker_Test {
protected:
    void SetUp() override {
        install_library(libraries, "libQt6Core.so.6", "libQt6Core.so.6.4.2");
        install_library(libraries, "libQt6Widgets.so.6", "libQt6Widgets.so.6.4.2");
        install_library(libraries, "libssl.so.3", "libssl.so.3.0.11");
        // Carries no version, so its product below asks for none and the file only has to be
        // there.
        write_file(program / "strovanlang.bdb", "table");
        platform::SaveSetting("tesselt", "Settings", "language", "English");
    }

    // The order fixes the row numbers the tests use: 0 is the setting, 1 and 2 the Qt libraries, 3
    // OpenSSL and 4 the language table.
    std::vector<Product> five_components() {
        // The setting first: the products after it take over its registry entry,
        // but their file tests decide.
        return {{.name = "Language setting", .registry = language_entry},
                {.name = "Qt 6 Core", .file = "libQt6Core.so.6", .version = "6.4.0.0"},
                {.name = "Qt 6 Widgets", .file = "libQt6Widgets.so.6", .version = "6.4.0.0"},
                {.name = "OpenSSL", .file = "libssl.so.3", .version = "3.0.0.0"},
                {.name = "Language table", .file = "strovanlang.bdb", .dir = "%TESSELTDIR%\\", .version = ""}};
    }

    // Replaces any earlier System_Check but keeps the view and the scripted services. Events and
    // message boxes therefore pile up over several starts unless the test clears them.
    System_Check& start() {
        check = std::make_unique<System_Check>(services(), view);
        check->Start_Rigcheck();
        return *check;
    }

    int visible_acquire_buttons() const {
        int count = 0;
        // A button counts only when its row is visible as well, since a hidden row may keep the
        // state of an earlier check.
        for (const Row_Layout& row : view.last.Rows) count += row.Visible && row.Acquire_Visible;
        return count;
    }

    // Declared before the check, which keeps using the view after its construction; members are
    // destroyed in reverse order, so the view outlives it.
    Recording_View view;
    std::unique_ptr<System_Check> check;
};

TEST_F(ComponentCheck, EverythingFoundRecordsTodayAndOffersToContinue) {
    write_list(five_components());
    start();

    EXPECT_EQ(view.last.Note, "Look below for the search results!  You have everything we need.");
    EXPECT_EQ(view.last.Perform_Caption, "Continue");
    // The fixture's fixed clock makes the date predictable, written as month, day and year. The
    // section is in lower case here and capitalised in the other tests, and both must find the
    // value.
    EXPECT_EQ(platform::GetSetting("tesselt", "settings", "syscheck"), "03/07/2026");
    EXPECT_EQ(visible_acquire_buttons(), 0);
    ASSERT_EQ(view.last.Rows.size(), 5u);
    EXPECT_EQ(view.last.Rows[0].Display_Name, "Language setting");
    EXPECT_TRUE(boxes.shown().empty());
    // Compares the whole sequence, so an extra or swapped call fails. Layouts and bar drawings are
    // recorded elsewhere and do not appear in it.
    EXPECT_EQ(view.events, (std::vector<std::string>{"hide main", "show dialog", "center main", "pump events",
                                                     "unload dialog", "show main"}));
    // Rows 855 twips apart from 2280; the window grows until the button fits.
    EXPECT_EQ(view.last.Rows[0].Top, 2280);
    EXPECT_EQ(view.last.Rows[1].Top, 3135);
    EXPECT_EQ(view.last.Rows[1].Check_Top, 3060);
    EXPECT_EQ(view.last.Line3_Top, 6270);
    EXPECT_EQ(view.last.Line4_Top, 6285);
    // 50 below the second line. The window height then follows from the button's top, its height,
    // a margin of 25 and the frame.
    EXPECT_EQ(view.last.Perform_Top, 6335);
    EXPECT_EQ(view.last.Perform_Left, (view.last.inner_width() - Perform_Width) / 2);
    EXPECT_EQ(view.last.Height, 6335 + Perform_Height + 25 + Main_Frame_Height);
}

TEST_F(ComponentCheck, TwoOfFiveMissingOffersARetest) {
    fs::remove(libraries / "libssl.so.3.0.11");  // the link is left dangling
    // The stored value no longer equals the "English" the list demands, so the setting counts as
    // the second missing component.
    platform::SaveSetting("tesselt", "Settings", "language", "Spanish");
    write_list(five_components());
    start();

    EXPECT_EQ(view.last.Note, "Look below for the search results!  You are missing 2 required components.");
    EXPECT_EQ(view.last.Perform_Caption, "Perform Retest");
    EXPECT_EQ(visible_acquire_buttons(), 2);
    EXPECT_TRUE(view.last.Rows[0].Acquire_Visible);
    EXPECT_TRUE(view.last.Rows[3].Acquire_Visible);
    // A check that finds something missing must not leave a date behind.
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
}

TEST_F(ComponentCheck, RegistryValuesMatchTrimmedButWithCase) {
    struct Case {
        const char* stored;  // nullptr: no value
        const char* data;
        bool found;
    };
    // Blanks around the stored value are ignored, but a difference in case is not. A deleted value
    // and an empty one both fail to match.
    const Case cases[] = {
        {"  English ", "English", true},
        {"english", "English", false},
        {"English", "English", true},
        {nullptr, "English", false},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        // Removes what SetUp or the previous case stored; otherwise the case without a value would
        // still read it.
        platform::DeleteSetting("tesselt", "Settings", "language");
        if (c.stored) platform::SaveSetting("tesselt", "Settings", "language", c.stored);
        // The empty last element closes the table, as in the other hand-made tables here.
        Component_Table table = {{.Display_Name = "Setting",
                                  .Root = Root_Current_User,
                                  .Key = std::string("\\") + settings_key,
                                  .Value_Name = "language",
                                  .Data = c.data},
                                 {}};
        Search_Bar bar;
        // The check reports that it is done for missing components too; the result for each one is
        // in Found.
        EXPECT_EQ(Check_Components(table, bar), Check_Done);
        EXPECT_EQ(table[0].Found != 0, c.found) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(ComponentCheck, RegistryKeysOutsideTheSettingsStoreReadNothing) {
    // Set to something else beforehand, so the test can tell a value that was read from a variable
    // left alone.
    std::string text = "left";
    EXPECT_EQ(Registry_Read(Root_Current_User, settings_key, "LANGUAGE", text), Registry_Found);
    EXPECT_EQ(text, "English");
    // Neither the key nor the value name depends on case.
    EXPECT_EQ(Registry_Read(Root_Current_User, "SOFTWARE\\vb and vba program settings\\Tesselt\\settings",
                            "language", text),
              Registry_Found);
    // One reason for each miss: the wrong root, no root, another key, a key one level too short,
    // one level too deep, the name "default", and a name never stored.
    const struct {
        int32_t root;
        const char* key;
        const char* value;
    } absent[] = {
        {Root_Local_Machine, settings_key, "language"},
        {0, settings_key, "language"},
        {Root_Current_User, "Software\\Other\\tesselt\\Settings", "language"},
        {Root_Current_User, "Software\\VB and VBA Program Settings\\tesselt", "language"},
        {Root_Current_User, "Software\\VB and VBA Program Settings\\tesselt\\Settings\\Deeper", "language"},
        {Root_Current_User, settings_key, "default"},
        {Root_Current_User, settings_key, "nothing"},
    };
    for (const auto& a : absent) {
        text = "left";
        EXPECT_EQ(Registry_Read(a.root, a.key, a.value, text), Registry_Not_Found) << a.key << " " << a.value;
        // A miss has to empty the text and not merely return its code.
        EXPECT_EQ(text, "");
    }
    // Both writes must have no effect: the first names another root, the second the value name
    // "default". The language from SetUp remains the only setting.
    Registry_Write(Root_Local_Machine, settings_key, "syscheck", "x", Type_String);
    Registry_Write(Root_Current_User, settings_key, "default", "x", Type_String);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    EXPECT_TRUE(platform::GetAllSettings("tesselt", "Settings").size() == 1);
}

TEST_F(ComponentCheck, FileVersionsAreAtLeastTheListedOnes) {
    // A name with three version numbers is filled up with a zero to four parts.
    EXPECT_EQ(installed_version_text(libraries / "libQt6Core.so.6"), "6.4.2.0");
    EXPECT_EQ(installed_version_text(libraries / "libssl.so.3"), "3.0.11.0");
    // No version for a file whose name carries none, nor for one that does not exist.
    EXPECT_EQ(installed_version_text(program / "strovanlang.bdb"), std::nullopt);
    EXPECT_EQ(installed_version_text(libraries / "libnone.so.1"), std::nullopt);
    // 70000 does not fit into 16 bits and wraps to 70000 - 65536 = 4464. The part that is not a
    // number counts as 0, as do the two that are absent.
    install_library(libraries, "libodd.so", "libodd.so.70000.x");
    EXPECT_EQ(installed_version_text(libraries / "libodd.so"), "4464.0.0.0");  // a signed 16-bit part

    struct Case {
        const char* required;
        bool found;
    };
    for (const Case& c : {Case{"6.4.0.0", true}, Case{"6.5.0.0", false}, Case{"6.4.2.0", true},
                          Case{"6.4.2.1", false}, Case{"5.15.9.0", true}, Case{"7.0.0.0", false}}) {
        Component_Table table = {{.Display_Name = "Qt 6 Core",
                                  .File_Name = "libQt6Core.so.6",
                                  .Folder = libraries.string() + "/",
                                  .Version = c.required},
                                 {}};
        Search_Bar bar;
        Check_Components(table, bar);
        EXPECT_EQ(table[0].Found != 0, c.found) << c.required;
    }
    EXPECT_TRUE(version_meets("6.4.2.0", "6.4.2.0"));
    // Compared as numbers: as text, "10" would sort before "9" and the newer version would fail.
    EXPECT_TRUE(version_meets("10.0.0.0", "9.9.9.9"));
    EXPECT_FALSE(version_meets("1.2.3.4", "1.2.3.5"));
}

TEST_F(ComponentCheck, TheFileTestDecidesWhenAComponentHasBoth) {
    // The first row has wrong registry data but its file exists; the second has the right data and
    // no file. Their results show that the registry does not count once a file is named. A row
    // with neither test is not found, nor is a file without a version when one is wanted.
    Component_Table table = {
        {.Display_Name = "Both, file there", .Root = Root_Current_User, .Key = settings_key,
         .Value_Name = "language", .Data = "Other", .File_Name = "strovanlang.bdb", .Folder = program.string() + "/"},
        {.Display_Name = "Both, file gone", .Root = Root_Current_User, .Key = settings_key,
         .Value_Name = "language", .Data = "English", .File_Name = "gone.bdb", .Folder = program.string() + "/"},
        {.Display_Name = "Neither"},
        {.Display_Name = "Version wanted, none carried", .File_Name = "strovanlang.bdb",
         .Folder = program.string() + "/", .Version = "1.0.0.0"},
        {}};
    Search_Bar bar;
    EXPECT_EQ(Check_Components(table, bar), Check_Done);
    // Found holds -1 for yes, so other tests compare it with 0 and not with 1.
    EXPECT_EQ(table[0].Found, -1);
    EXPECT_EQ(table[1].Found, 0);
    EXPECT_EQ(table[2].Found, 0);
    EXPECT_EQ(table[3].Found, 0);
    EXPECT_EQ(bar.TheBar(), 8);
}

TEST_F(ComponentCheck, AFileThatCannotBeReadStopsTheInspection) {
    // Root reads every file whatever its permissions; a socket opens for nobody.
    const fs::path unreadable = program / "locked.bdb";
    // An ordinary user is kept out by removing all permissions, which would not stop root.
    if (::geteuid() != 0) {
        write_file(unreadable, "x");
        fs::permissions(unreadable, fs::perms::none);
    } else {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure was zeroed and one byte is held back, so the path always ends in a zero
        // byte.
        std::strncpy(address.sun_path, unreadable.c_str(), sizeof address.sun_path - 1);
        // Binding is what creates the file in the folder, and it stays there after the descriptor
        // is closed.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    write_list({{.name = "Locked", .file = "locked.bdb", .dir = "%TESSELTDIR%\\", .version = ""}});
    start();

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "Problems occured whilst inspecting the system for the necessary required components, you may not "
              "have a high enough access level on this account to run this program.  Please switch to an "
              "administrative account, by either you logging in as one, or by requesting an administrator for "
              "assistance.  Email support at support@tesselt.example for further assitance on the matter.");
    EXPECT_EQ(boxes.shown()[0].title, "Error");
    // The inspection stopped before any result, so the caption is still the first one, no row is
    // shown and no date is stored.
    EXPECT_EQ(view.last.Perform_Caption, "Perform Test");
    EXPECT_FALSE(view.last.Rows[0].Visible);
    EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
}

TEST_F(ComponentCheck, WithoutTheListTheFirstLayoutStays) {
    start();
    // No list was written, so two messages come in this order: the system's own about the file,
    // then the one about the package.
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "The system cannot open the device or file specified.");
    EXPECT_EQ(boxes.shown()[0].title, "Error");
    EXPECT_EQ(boxes.shown()[1].text,
              "The source file is missing or corrupt, which leaves this software inoperable.  Please redownload "
              "the package or email support at support@tesselt.example for assitance on the matter.");
    EXPECT_EQ(boxes.shown()[1].title, "Error");
    EXPECT_EQ(boxes.shown()[1].icon, platform::MessageIcon::Error);
    EXPECT_EQ(view.last.Perform_Caption, "Perform Test");
    EXPECT_EQ(view.last.Note, "Look below for the search results!");
    EXPECT_FALSE(view.last.Rows[0].Visible);
    EXPECT_EQ(view.last.Height, Main_First_Height);
    // Compared with a complete check, centring the window and pumping events are absent, but the
    // dialog is still unloaded and the main window shown again.
    EXPECT_EQ(view.events, (std::vector<std::string>{"hide main", "show dialog", "unload dialog", "show main"}));
}

// A list cut short names only some of the components: whatever it names is
// found, it is reported as corrupt and no check is recorded.
TEST_F(ComponentCheck, AListCutShortIsCorruptAndRecordsNoCheck) {
    const std::string whole = component_list(five_components());
    // Searching again one character after the first hit finds the start of the second product.
    const std::size_t second_product = whole.find("<product", whole.find("<product") + 1);
    const std::size_t closing = whole.find("</systemSearch>");
    // Each length is how much of the list is kept. Adding 5 to the second product's start leaves
    // "<prod" at the end, and adding 6 to the closing tag's start leaves "</syst".
    const struct {
        const char* name;
        std::size_t length;
    } cuts[] = {
        {"after the first product", second_product},
        {"inside a tag", second_product + 5},
        {"before the closing tag", closing},
        {"inside the closing tag", closing + 6},
        {"half way", whole.size() / 2},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        // The boxes collect over the loop, and each cut has to show exactly one.
        boxes.clear();
        write_file(program / "filespecs.xml", whole.substr(0, cut.length));
        start();
        ASSERT_EQ(boxes.shown().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the text.
        EXPECT_EQ(boxes.shown()[0].text.rfind("The source file is missing or corrupt", 0), 0u);
        EXPECT_NE(view.last.Note, "Look below for the search results!  You have everything we need.");
        EXPECT_NE(view.last.Perform_Caption, "Continue");
        EXPECT_EQ(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
    }
    // Whole again, with blank lines after the closing tag: the check is recorded.
    boxes.clear();
    // Blank text after the closing tag is allowed. Since every cut left the date empty, the one
    // found below must come from this run.
    write_file(program / "filespecs.xml", whole + "\r\n  \r\n");
    start();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(view.last.Perform_Caption, "Continue");
    EXPECT_NE(platform::GetSetting("tesselt", "Settings", "syscheck"), "");
}

TEST_F(ComponentCheck, AListWithoutProductsShowsOneMissingRow) {
    write_file(program / "filespecs.xml", "<systemSearch>\r\n</systemSearch>\r\n");
    start();
    // An empty list still gives one row, shown as not found and counted as missing, so the check
    // cannot pass for want of anything to test.
    ASSERT_EQ(view.last.Rows.size(), 1u);
    EXPECT_TRUE(view.last.Rows[0].Visible);
    EXPECT_FALSE(view.last.Rows[0].Found);
    EXPECT_EQ(view.last.Note, "Look below for the search results!  You are missing 1 required components.");
    EXPECT_EQ(view.last.Height, Main_Results_Height);
}

TEST_F(ComponentCheck, ARetestOfAShorterListHidesTheRowsLeftOver) {
    write_list(five_components());
    start();
    // Has no effect on the click below: everything was found, so the button leads to the end of
    // the program and not to another check.
    write_list({five_components()[0]});
    check->cmdPerform_Click();  // reads "Continue": asks, and ends
    EXPECT_EQ(view.events.back(), "unload all");

    // A separate check with its own view, because the first has already ended.
    Recording_View second_view;
    System_Check second(services(), second_view);
    write_list(five_components());
    // One missing library makes the button offer a retest, so the next click reads the list again.
    fs::remove(libraries / "libQt6Core.so.6");
    second.Start_Rigcheck();
    EXPECT_EQ(second_view.last.Perform_Caption, "Perform Retest");
    write_list({five_components()[2]});
    second.cmdPerform_Click();
    // The rows made for the longer list are kept and only hidden: row 0 is reused for the single
    // product, and rows 1 to 4 must not be visible.
    ASSERT_EQ(second_view.last.Rows.size(), 5u);
    EXPECT_TRUE(second_view.last.Rows[0].Visible);
    EXPECT_EQ(second_view.last.Rows[0].Display_Name, "Qt 6 Widgets");
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(second_view.last.Rows[i].Visible) << i;
    EXPECT_EQ(second_view.last.Perform_Caption, "Continue");
}

TEST_F(ComponentCheck, ContinueStartsTheSimulatorOfTheProgramFolderOnYes) {
    write_list(five_components());
    write_file(program / "strovan", "");
    for (platform::MessageResult answer : {platform::MessageResult::Yes, platform::MessageResult::No}) {
        // Events, started processes and boxes are emptied so that each answer is judged alone.
        view.events.clear();
        processes = {};
        boxes.clear();
        start();
        // Queued after start(), which shows no box when everything is found, so the answer goes to
        // the question asked by the click.
        boxes.queue_answer(answer);
        check->cmdPerform_Click();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text,
                  "The Tesselt Rigcheck is about to quit, would you like to have it launch the Tesselt Strovan for "
                  "you?");
        EXPECT_EQ(boxes.shown()[0].title, "Rigcheck");
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Question);
        if (answer == platform::MessageResult::Yes) {
            ASSERT_EQ(processes.started().size(), 1u);
            EXPECT_EQ(processes.started()[0].program, (program / "strovan").string());
            EXPECT_TRUE(processes.started()[0].arguments.empty());
            EXPECT_EQ(processes.started()[0].working_folder, program.string());
        } else {
            EXPECT_TRUE(processes.started().empty());
        }
        // The program ends whichever answer is given; the answer decides only whether the
        // simulator is started first.
        EXPECT_EQ(view.events.back(), "unload all");
    }
}

TEST_F(ComponentCheck, TheSimulatorIsTheFirstFileEndingInItsName) {
    Recording_View unused;
    System_Check finder(services(), unused);
    // With no match the plain name in the program folder is returned, whether or not such a file
    // exists.
    EXPECT_EQ(finder.Find_Simulator_Exe(), (program / "strovan").string());  // none there
    // A folder whose name has the right ending and sorts first, yet must be passed over. Of the
    // files, "strovan.bak" ends differently and "old-strovan" comes before "strovan" by name,
    // though it was written later.
    fs::create_directory(program / "a-strovan");
    write_file(program / "strovan", "");
    write_file(program / "old-strovan", "");
    write_file(program / "strovan.bak", "");
    EXPECT_EQ(finder.Find_Simulator_Exe(), (program / "old-strovan").string());
}

TEST_F(ComponentCheck, AcquireOpensWebPagesOrStartsThePackagedInstaller) {
    fs::remove(libraries / "libQt6Core.so.6");
    fs::remove(libraries / "libQt6Widgets.so.6");
    fs::remove(libraries / "libssl.so.3");
    std::vector<Product> list = five_components();
    // Row 2 gets an address that is not a web page, and row 3 becomes a packaged installer with a
    // Windows-style path.
    list[2].location = "file:///etc/passwd";
    list[3].source = "packaged";
    list[3].location = "%TESSELTDIR%\\setup\\install-ssl";
    write_list(list);
    start();
    ASSERT_EQ(visible_acquire_buttons(), 3);

    // Declining leaves the button enabled and opens nothing, so the same row can be tried again in
    // the loop below.
    boxes.queue_answer(platform::MessageResult::No);
    check->cmdAcquire_Click(1);
    EXPECT_TRUE(view.last.Rows[1].Acquire_Enabled);
    EXPECT_TRUE(opener.opened().empty());

    for (int i : {1, 2, 3}) {
        boxes.queue_answer(platform::MessageResult::Yes);
        check->cmdAcquire_Click(i);
        // The button is disabled after a yes in all three rows, including row 2, whose address is
        // not opened.
        EXPECT_FALSE(view.last.Rows[i].Acquire_Enabled) << i;
    }
    ASSERT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(boxes.shown()[0].text,
              "We need to go out to the internet to complete your request.  Your default web browser will open and "
              "be directed to the Vendor's address so that you can acquire the necessary files that you need.\r\n"
              "Is this ok?");
    EXPECT_EQ(boxes.shown()[3].text,
              "The file necessary has already been packaged with your installation.\r\nWould you like to run it?");
    EXPECT_EQ(boxes.shown()[3].title, "Rigcheck");
    // Only row 1's address reached the browser; the file address of row 2 is missing from the
    // list.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://www.tesselt.example/runtime/"});
    ASSERT_EQ(processes.started().size(), 1u);
    // The folder placeholder has been replaced and the backslashes have become slashes.
    EXPECT_EQ(processes.started()[0].program, (program / "setup/install-ssl").string());
    EXPECT_TRUE(processes.started()[0].arguments.empty());
    EXPECT_EQ(processes.started()[0].working_folder, program.string());
    EXPECT_EQ(view.last.Perform_Caption, "Perform Retest");  // no check of its own

    // There are five rows, numbered 0 to 4. A number beyond them is ignored without a message.
    check->cmdAcquire_Click(7);  // no such row
    EXPECT_EQ(boxes.shown().size(), 4u);
}

TEST_F(ComponentCheck, TheBarIsClampedAndItsWidthsFollowThePercentage) {
    struct Case {
        int set, value, blue;
        bool white;
    };
    // The blue width is the percentage of 5790, rounded, with halves going to the even number: 5
    // gives 289.5 and so 290, while 15 gives 868.5 and so 868. Values outside 0 to 100 are clamped
    // before the width is worked out, and the white text disappears only at 100.
    for (const Case& c : {Case{0, 0, 0, true}, Case{1, 1, 58, true}, Case{5, 5, 290, true}, Case{15, 15, 868, true},
                          Case{33, 33, 1911, true}, Case{100, 100, 5790, false}, Case{150, 100, 5790, false},
                          Case{-4, 0, 0, true}}) {
        Search_Bar bar;
        bar.set_TheBar(c.set);
        EXPECT_EQ(bar.TheBar(), c.value) << c.set;
        EXPECT_EQ(bar.layout().Blue_Width, c.blue) << c.set;
        EXPECT_EQ(bar.layout().Blue_Text, std::to_string(c.value) + " %");
        EXPECT_EQ(bar.layout().White_Visible, c.white) << c.set;
        // The white part starts 105 to the right of the blue edge, and its width is what the blue
        // leaves of 5790.
        EXPECT_EQ(bar.layout().White_Left, c.blue + 105);
        EXPECT_EQ(bar.layout().White_Width, 5790 - c.blue);
    }

    // 150 components push the bar past its end, so this shows that the clamp also holds during a
    // real check: no drawing is wider than the full bar, and the last one reads 100.
    std::vector<Product> many(150, Product{.name = "Language table", .file = "strovanlang.bdb",
                                           .dir = "%TESSELTDIR%\\", .version = ""});
    write_list(many);
    start();
    int highest = 0;
    for (const Bar_Layout& bar : view.bars) highest = std::max(highest, bar.Blue_Width);
    EXPECT_EQ(highest, Bar_Full_Width);
    EXPECT_EQ(view.bars.back().Blue_Text, "100 %");
    EXPECT_EQ(check->bar().TheBar(), 100);
}

TEST_F(ComponentCheck, TheFirstCheckEndingIsToldOnce) {
    int told = 0;
    // Built by hand and not through start(), because the callback has to be set before the check
    // runs.
    check = std::make_unique<System_Check>(services(), view);
    check->on_first_check_ended([&] { ++told; });
    check->Start_Rigcheck();  // no list: the check ends all the same
    EXPECT_EQ(told, 1);
    // The caption still offers a test, so this click runs a second check, which must not call the
    // callback again.
    check->cmdPerform_Click();
    EXPECT_EQ(told, 1);
}

}  // namespace
