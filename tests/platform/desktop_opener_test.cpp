/*
 * Checks what may be handed to the desktop: web addresses through open_web, and files through
 * open_file. A scripted opener stands in for the desktop, records what passed the checks and
 * returns a result the test sets, so a refusal before the desktop can be told from a failure of
 * it. The opener and the message boxes are installed through global pointers, which are put back
 * to null before the local objects go.
 */
#include "platform/desktop_opener.h"
#include "platform/message_box.h"
#include "platform/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(DesktopOpener, OpensOnlyHttpAndHttpsAddresses) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://www.tesselt.example/runtime/", true},
        {"http://www.tesselt.example/a?b=c", true},
        {"HTTPS://WWW.TESSELT.EXAMPLE/", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"ftp://files.tesselt.example/runtime.tar", false},
        {"http://", false},
        {"https:relative/path", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A fresh opener per address, so the recorded count belongs to this case alone: a refused
        // address must not reach the record at all.
        platform::ScriptedDesktopOpener opener;
        EXPECT_EQ(opener.open_web(c.address), c.opened) << c.address;
        EXPECT_EQ(opener.opened().size(), c.opened ? 1u : 0u) << c.address;
        EXPECT_EQ(platform::is_web_address(c.address), c.opened) << c.address;
    }
}

TEST(DesktopOpener, ReportsWhatTheDesktopDid) {
    platform::ScriptedDesktopOpener opener;
    opener.set_result(false);
    EXPECT_FALSE(opener.open_web("https://www.tesselt.example/"));
    // The address passed the check and was handed on, so it is recorded even though the result is
    // false.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://www.tesselt.example/"});

    platform::set_desktop_opener(&opener);
    EXPECT_EQ(&platform::desktop_opener(), &opener);
    // Null brings back the default opener. Without this the global pointer would outlive the local
    // opener.
    platform::set_desktop_opener(nullptr);
    EXPECT_NE(&platform::desktop_opener(), &opener);
    EXPECT_FALSE(platform::desktop_opener().open_web("https://www.tesselt.example/"));
}

}  // namespace

TEST(DesktopOpener, OpensOnlyExistingRegularFilesByTheirAbsolutePath) {
    platform::testing::ScopedSuiteFolders folders;
    const std::filesystem::path page = folders.home() / "Help.htm";
    std::ofstream(page) << "<html></html>";
    platform::ScriptedDesktopOpener opener;
    EXPECT_FALSE(opener.open_file(""));
    EXPECT_FALSE(opener.open_file((folders.home() / "missing.htm").string()));
    // The folder exists but is not a regular file.
    EXPECT_FALSE(opener.open_file(folders.home().string()));
    EXPECT_TRUE(opener.open_file(page.string()));
    EXPECT_EQ(opener.opened_files(), std::vector<std::string>{page.string()});
    // Files and web addresses are recorded in separate lists.
    EXPECT_TRUE(opener.opened().empty());
}

// A file that no program opens (.htm, .pdf without a viewer) is named to the
// user with its kind; a missing file is the caller's to report.
TEST(DesktopOpener, SaysSoWhenNoProgramOpensAFile) {
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    platform::ScriptedDesktopOpener opener;
    opener.set_result(false);
    for (const char* name : {"Help.htm", "Strovan_Docs.pdf"}) {
        SCOPED_TRACE(name);
        // The recorder lives through both rounds; cleared here, the count of one below belongs to
        // this file.
        boxes.clear();
        const std::filesystem::path file = folders.home() / name;
        std::ofstream(file) << "x";
        EXPECT_FALSE(opener.open_file(file.string()));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, platform::No_Program_Title);
        EXPECT_NE(boxes.shown()[0].text.find(file.string()), std::string::npos);
        // The kind is the extension with its dot, in quotes: for Help.htm the text holds ".htm"
        // files.
        EXPECT_NE(boxes.shown()[0].text.find("\"" + file.extension().string() + "\" files"), std::string::npos);
    }
    boxes.clear();
    EXPECT_FALSE(opener.open_file((folders.home() / "missing.pdf").string()));
    EXPECT_TRUE(boxes.shown().empty());
    platform::set_message_boxes(nullptr);
}
