/*
 * Checks which folders the suite uses and how single settings travel to and from one settings.ini
 * file. The tests that need folders hold a ScopedSuiteFolders object, which points the environment
 * at a root of its own and puts the old values back when it goes out of scope. Settings are saved
 * through the platform functions, then compared both through those functions and as raw file
 * bytes, so the stored format is pinned as well as the behaviour.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/folders.h"
#include "platform/test_support.h"

namespace {

// Binary mode keeps the carriage returns, which the comparison with the exact file text depends
// on. A file that cannot be opened gives an empty string.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Folders, FollowTheEnvironment) {
    platform::testing::ScopedSuiteFolders folders;
    EXPECT_EQ(platform::suite_data_folder(), folders.home());
    EXPECT_EQ(platform::settings_path(), folders.config() / "settings.ini");

    std::filesystem::remove_all(folders.home());
    EXPECT_TRUE(std::filesystem::is_directory(platform::suite_data_folder()));  // made again on demand

    ::unsetenv("TESSELT_HOME");
    ::unsetenv("TESSELT_CONFIG");
    ::setenv("XDG_DATA_HOME", (folders.root() / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folders.root() / "cfg").c_str(), 1);
    // With both TESSELT variables gone, the XDG folders are used, each with a "tesselt" folder
    // below it.
    EXPECT_EQ(platform::suite_data_folder(), folders.root() / "data" / "tesselt");
    EXPECT_EQ(platform::settings_path(), folders.root() / "cfg" / "tesselt" / "settings.ini");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(Folders, ScopedFoldersRestoreTheEnvironment) {
    ::setenv("TESSELT_HOME", "/outer/home", 1);
    ::unsetenv("TESSELT_CONFIG");
    // Declared outside the inner block because the path is needed after the scoped object has been
    // destroyed.
    std::filesystem::path root;
    {
        platform::testing::ScopedSuiteFolders folders;
        root = folders.root();
        EXPECT_TRUE(std::filesystem::is_directory(folders.home()));
    }
    EXPECT_STREQ(std::getenv("TESSELT_HOME"), "/outer/home");
    // A variable that was unset before must be unset again, not left behind as an empty string.
    EXPECT_EQ(std::getenv("TESSELT_CONFIG"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(root));
    ::unsetenv("TESSELT_HOME");
}

TEST(Folders, ProgramFolderIsTheExecutablesUnlessSet) {
    EXPECT_TRUE(std::filesystem::exists(platform::program_folder() / "platform_tests"));
    platform::set_program_folder("/opt/elsewhere");
    EXPECT_EQ(platform::program_folder(), "/opt/elsewhere");
    // The override belongs to the whole process and would otherwise outlast this test.
    platform::set_program_folder({});
}

TEST(Settings, RoundTripInOneFileWithCaseFreeNames) {
    platform::testing::ScopedSuiteFolders folders;
    // Nothing is stored yet, so the fallback passed as the last argument comes back.
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "portnum", "23"), "23");
    ASSERT_TRUE(platform::SaveSetting("tesselttest", "Strovan", "portnum", "2323"));
    ASSERT_TRUE(platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", "YES"));
    EXPECT_EQ(platform::GetSetting("TESSELTTEST", "strovan", "PortNum"), "2323");
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "telnetver"), "YES");
    // Program and section are joined by a slash into one heading, sections follow the order of
    // saving, and lines end in CR LF.
    EXPECT_EQ(read_all(folders.config() / "settings.ini"),
              "[tesselttest/Strovan]\r\nportnum=2323\r\n[Tesselt Strovan/Settings]\r\nTelnetVer=YES\r\n");

    ASSERT_TRUE(platform::SaveSetting("tesselttest", "Strovan", "savetimer", "  padded \"x\"  "));
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "savetimer"), "  padded \"x\"  ");
    // A value that is itself in quotes must keep them, so reading may not simply strip an outer
    // pair.
    ASSERT_TRUE(platform::SaveSetting("tesselttest", "Strovan", "Quoted", "\"q\""));
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "quoted"), "\"q\"");
    // A line break would split the entry in the file, so the save is refused. The count of 3 is
    // portnum, savetimer and Quoted.
    EXPECT_FALSE(platform::SaveSetting("tesselttest", "Strovan", "bad", "two\nlines"));
    EXPECT_EQ(platform::GetAllSettings("tesselttest", "Strovan").size(), 3u);

    EXPECT_TRUE(platform::DeleteSetting("tesselttest", "Strovan", "PORTNUM"));
    EXPECT_EQ(platform::GetSetting("tesselttest", "Strovan", "portnum", "23"), "23");
    // Without a key the whole section goes, while the section of the other program stays.
    EXPECT_TRUE(platform::DeleteSetting("tesselttest", "Strovan"));
    EXPECT_TRUE(platform::GetAllSettings("tesselttest", "Strovan").empty());
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer"), "YES");
}

TEST(Settings, SeesEditsMadeBetweenCalls) {
    platform::testing::ScopedSuiteFolders folders;
    ASSERT_TRUE(platform::SaveSetting("tesselt", "Main", "Language", "English"));
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next read. That read must give Korean, not the English saved before, and must accept
    // bare LF line ends and a heading in other case.
    std::ofstream(folders.config() / "settings.ini", std::ios::binary) << "[TESSELT/main]\nlanguage=Korean\n";
    EXPECT_EQ(platform::GetSetting("tesselt", "Main", "Language"), "Korean");
}

}  // namespace
