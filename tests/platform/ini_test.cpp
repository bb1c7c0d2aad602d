/*
 * Checks the INI reader and writer on real files in a temporary home folder, first directly and
 * then through the global module's routines built around the same kind of file. Most tests write
 * exact bytes, call one routine and compare either the value read or the whole file afterwards, so
 * line ends and untouched lines count too. The shell routines at the end are checked with
 * recorders in place of message boxes and started programs. Those recorders are set through global
 * pointers and have to be unset before they are destroyed.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/shell_ini.h"
#include "platform/test_support.h"

namespace {

namespace ini = platform::ini;

// Binary mode on both sides, so CR and LF are compared just as they stand in the file.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all(const std::filesystem::path& path, const std::string& content) {
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the next call reads it.
    std::ofstream(path, std::ios::binary) << content;
}

// The members are initialized in the order they are declared: the folders must exist before path
// is built from them, and file is built from path.
class IniFile : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    std::filesystem::path path = folders.home() / "lab.top";
    std::string file = path.string();
};

TEST_F(IniFile, ReadsWithPrivateProfileRules) {
    write_all(path,
              "; a comment\r\n"
              "[General]\r\n"
              "Routers = 3  \r\n"
              "Title=\"  quoted value  \"\r\n"
              "Half=\"open\r\n"
              "Empty=\r\n"
              "NoEquals\r\n"
              "routers=duplicate\r\n"
              "[ Router1 ]\r\n"
              "Model=2501\r\n"
              "[general]\r\n"
              "Later=ignored\r\n");
    // Section and key match without regard to case, spaces around the value are dropped, and the
    // first of two equal keys wins over "routers=duplicate".
    EXPECT_EQ(ini::read_value(file, "GENERAL", "routers"), "3");
    EXPECT_EQ(ini::read_value(file, "General", "Title"), "  quoted value  ");
    // Quotes are taken off only as a pair, so a lone opening quote stays part of the value.
    EXPECT_EQ(ini::read_value(file, "General", "Half"), "\"open");
    EXPECT_EQ(ini::read_value(file, "General", "Empty"), "");
    // A line without "=" is no key, which differs from "Empty=": that one exists and gives an
    // empty string.
    EXPECT_EQ(ini::read_value(file, "General", "NoEquals"), std::nullopt);
    // The spaces inside "[ Router1 ]" do not belong to the section's name.
    EXPECT_EQ(ini::read_value(file, "router1", "MODEL"), "2501");
    EXPECT_EQ(ini::read_value(file, "General", "Later"), std::nullopt);  // first section wins
    EXPECT_EQ(ini::read_value(file, "General", "Model"), std::nullopt);
    EXPECT_EQ(ini::read_value(file, "Missing", "Model"), std::nullopt);
    EXPECT_EQ(ini::read_value((folders.home() / "none.ini").string(), "General", "Routers"), std::nullopt);

    auto section = ini::read_section(file, "general");
    ASSERT_EQ(section.size(), 5u);
    // The key comes back as the file spells it, without the space before "=".
    EXPECT_EQ(section[0], (std::pair<std::string, std::string>{"Routers", "3"}));
}

TEST_F(IniFile, WritesKeepTheRestOfTheFile) {
    write_all(path,
              "; keep me\r\n"
              "[General]\r\n"
              "Routers=3\r\n"
              "\r\n"
              "[Router1]\r\n"
              "Model=2501\r\n");
    // The line is found without regard to case but rewritten with the caller's spelling, so
    // Routers=3 becomes ROUTERS=4.
    ASSERT_TRUE(ini::write_value(file, "general", "ROUTERS", "4"));       // replace in place
    // The new key goes right after the section's last key, ahead of the blank line that parts it
    // from [Router1].
    ASSERT_TRUE(ini::write_value(file, "General", "Switches", "1"));      // add to the section
    ASSERT_TRUE(ini::write_value(file, "Connector1", "Type", "Serial"));  // add a section
    EXPECT_EQ(read_all(path),
              "; keep me\r\n"
              "[General]\r\n"
              "ROUTERS=4\r\n"
              "Switches=1\r\n"
              "\r\n"
              "[Router1]\r\n"
              "Model=2501\r\n"
              "[Connector1]\r\n"
              "Type=Serial\r\n");
}

TEST_F(IniFile, CreatesMissingFileAndKeepsLineEndStyle) {
    ASSERT_TRUE(ini::write_value(file, "General", "Top", "/labs/a.top"));
    // A file made from nothing gets CRLF line ends.
    EXPECT_EQ(read_all(path), "[General]\r\nTop=/labs/a.top\r\n");

    std::filesystem::path unix_file = folders.home() / "unix.ini";
    write_all(unix_file, "[A]\nx=1");  // no final line end
    ASSERT_TRUE(ini::write_value(unix_file.string(), "a", "y", "2"));
    // The file's LF style is kept, and the unfinished last line is ended first; otherwise the new
    // key would run on as "x=1y=2".
    EXPECT_EQ(read_all(unix_file), "[A]\nx=1\ny=2\n");
}

TEST_F(IniFile, RefusesWritesThatWouldBreakTheLayout) {
    // Written as it is, this value would end its line and start a section of its own. The next
    // ones would likewise be read back as another key or section, or have no name.
    EXPECT_FALSE(ini::write_value(file, "General", "Top", "a\r\n[Evil]"));
    EXPECT_FALSE(ini::write_value(file, "General", "a=b", "1"));
    EXPECT_FALSE(ini::write_value(file, "Gen]eral", "a", "1"));
    EXPECT_FALSE(ini::write_value(file, "", "a", "1"));
    EXPECT_FALSE(ini::write_value(file, "General", " ", "1"));
    // A refused write does not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
    // Missing folders are not created for the file.
    EXPECT_FALSE(ini::write_value((folders.home() / "no-folder" / "x.ini").string(), "A", "b", "1"));
}

TEST_F(IniFile, DeletesKeysAndSections) {
    write_all(path, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    EXPECT_TRUE(ini::delete_key(file, "a", "X"));
    EXPECT_TRUE(ini::delete_section(file, "b"));
    EXPECT_EQ(read_all(path), "[A]\r\ny=2\r\n");
    // With no file there is no key to remove, so this counts as success.
    EXPECT_TRUE(ini::delete_key((folders.home() / "none.ini").string(), "A", "x"));
}

TEST_F(IniFile, AWriteKeepsEveryOtherKeyByteExact) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* after;
    };
    // In the third case the new line ends in CRLF although the line just before it ends in LF: the
    // style is not taken from the neighbouring line. The doubled CR after k=v and the spaces
    // around w's value stay as they were.
    const Case cases[] = {
        // A stray CR ending the last line is its line end, before and after the write.
        {"[s]\nk=v\r", "t", "x", "[s]\nk=v\r\n[t]\nx=1\n"},
        {"[s]\nk=v\r", "s", "x", "[s]\nk=v\r\nx=1\n"},
        {"[s]\r\nk=v\r\r\n[u]\nw= w \n", "u", "x", "[s]\r\nk=v\r\r\n[u]\nw= w \nx=1\r\n"},
        {"[s]\nk=v", "s", "k2", "[s]\nk=v\nk2=1\n"},
    };
    for (const Case& c : cases) {
        write_all(path, c.before);
        // Both keys are read before and after the write. Where the file has no [u], both reads
        // give nullopt and still have to agree.
        const auto k_before = ini::read_value(file, "s", "k");
        const auto w_before = ini::read_value(file, "u", "w");
        ASSERT_TRUE(ini::write_value(file, c.section, c.key, "1")) << c.before;
        EXPECT_EQ(read_all(path), c.after) << c.before;
        EXPECT_EQ(ini::read_value(file, "s", "k"), k_before) << c.before;
        EXPECT_EQ(ini::read_value(file, "u", "w"), w_before) << c.before;
    }
    write_all(path, "[s]\nk=v\r");
    EXPECT_EQ(ini::read_value(file, "s", "k"), "v");
}

TEST_F(IniFile, DeletingAKeyRemovesEveryCopy) {
    write_all(path, "[A]\r\nx=1\r\ny=2\r\nX=3\r\n[B]\r\nx=4\r\n[a]\r\nx=5\r\n");
    EXPECT_TRUE(ini::delete_key(file, "a", "x"));
    // Copies go from both [A] and [a], whatever their case, while the emptied [a] header and the
    // key in [B] stay. Had only x=1 been removed, the next read would have found X=3.
    EXPECT_EQ(read_all(path), "[A]\r\ny=2\r\n[B]\r\nx=4\r\n[a]\r\n");
    EXPECT_EQ(ini::read_value(file, "A", "x"), std::nullopt);
    EXPECT_EQ(ini::read_value(file, "B", "x"), "4");

    write_all(path, "[A]\r\nx=1\r\n[B]\r\nz=3\r\n[a]\r\nx=5\r\n");
    // Both sections of that name go; a remaining [a] would become the first match and bring x=5 to
    // light.
    EXPECT_TRUE(ini::delete_section(file, "A"));
    EXPECT_EQ(read_all(path), "[B]\r\nz=3\r\n");
}

TEST_F(IniFile, DeletingFromAFileThatCannotBeReadIsNoSuccess) {
    // Unlike a missing file, this path exists but cannot be read, so whether the key is there is
    // unknown and the deletes return false.
    std::filesystem::create_directory(path);  // a folder where the file should be
    EXPECT_FALSE(ini::delete_key(file, "A", "x"));
    EXPECT_FALSE(ini::delete_section(file, "A"));
    EXPECT_FALSE(ini::write_value(file, "A", "x", "1"));
    EXPECT_EQ(ini::read_value(file, "A", "x"), std::nullopt);
}

// ---- the global module's INI routines ----

class GlobalIni : public IniFile {
protected:
    // Sixty and Long are longer than the two readers' limits of 49 and 199 characters, so the
    // tests can see the cut.
    void SetUp() override {
        write_all(path,
                  "[General]\r\n"
                  "Name=  Lab one\r\n"
                  "Sixty=" + std::string(60, 'x') + "\r\n"
                  "Long=" + std::string(250, 'y') + "\r\n"
                  "Path=C:\\labs\r\n"
                  "Empty=\r\n");
        platform::set_message_boxes(&boxes);
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the global pointer does not outlast
        // boxes.
        platform::set_message_boxes(nullptr);
        global::Set_Language_Text_Lookup(nullptr);
    }
    platform::ScriptedMessageBoxes boxes;
};

TEST_F(GlobalIni, ReadIniValueCutsAndRejectsBackslashes) {
    EXPECT_EQ(global::Read_INI_Value("general", "NAME", file), "Lab one");
    EXPECT_EQ(global::Read_INI_Value("General", "Sixty", file), std::string(49, 'x'));
    // A value with a backslash is given as empty by this reader. The caller can't tell that from
    // an empty or missing key, a missing file or a folder.
    EXPECT_EQ(global::Read_INI_Value("General", "Path", file), "");
    EXPECT_EQ(global::Read_INI_Value("General", "Empty", file), "");
    EXPECT_EQ(global::Read_INI_Value("General", "Missing", file), "");
    EXPECT_EQ(global::Read_INI_Value("General", "Name", folders.home().string()), "");  // a folder
    EXPECT_EQ(global::Read_INI_Value("General", "Name", file + ".missing"), "");
}

TEST_F(GlobalIni, ReadIniLongValueKeepsBackslashes) {
    EXPECT_EQ(global::Read_INI_Long_Value("General", "Long", file), std::string(199, 'y'));
    // The long reader returns the same value whole, so paths have to be read with this one.
    EXPECT_EQ(global::Read_INI_Long_Value("General", "Path", file), "C:\\labs");
    EXPECT_EQ(global::Read_INI_Long_Value("General", "Missing", file), "");
}

TEST_F(GlobalIni, BackslashPathsNameTheSameFile) {
    // Only the last separator is a backslash; the mixed path still has to lead to the fixture's
    // file.
    std::string windows_style = folders.home().string() + "\\lab.top";
    EXPECT_EQ(global::Read_INI_Value("General", "Name", windows_style), "Lab one");
    EXPECT_EQ(platform::native_path("Labs\\Lab1\\A.top"), "Labs/Lab1/A.top");
}

TEST_F(GlobalIni, FailedWriteShowsTheLanguageWarning) {
    // The lookup turns a number into "text <number>", so the box shows which language texts were
    // asked for: 562 for the message and 563 for the title.
    global::Set_Language_Text_Lookup([](int n) { return "text " + std::to_string(n); });
    global::Write_INI_Value("General", "Name", "two", file);
    EXPECT_EQ(global::Read_INI_Value("General", "Name", file), "two");
    EXPECT_TRUE(boxes.shown().empty());

    // The folder "missing" does not exist, so the write fails.
    global::Write_INI_Value("General", "Name", "x", (folders.home() / "missing" / "a.ini").string());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "text 562");
    EXPECT_EQ(boxes.shown()[0].title, "text 563");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Warning);
}

// ---- the global module's shell routines ----

TEST(GlobalShell, ErrorTexts) {
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"}, {3, "Path not found"}, {5, "Access denied"}, {8, "Out of memory"},
        {11, "Invalid EXE file or error in EXE image"}, {26, "A sharing violation occurred"},
        {27, "Incomplete or invalid file association"}, {28, "DDE Time out"},
        {29, "DDE transaction failed"}, {30, "DDE busy"}, {32, "DLL not found"},
        {0, "Unknown error"}, {1, "Unknown error"}, {4, "Unknown error"}, {-7, "Unknown error"}};
    // With false the text is only returned; no box is shown, as the empty record below confirms.
    for (auto [code, message] : cases) EXPECT_EQ(global::Return_Shell_Error_Text(code, false), message);
    // rfind with position 0 matches only at the start, so this compares the beginning of the text
    // and leaves the rest open.
    EXPECT_EQ(global::Return_Shell_Error_Text(31, false).rfind(
                  "Please install the Adobe Acrobat Reader to view PDF files.  You can download this "
                  "program from http",
                  0),
              0u);
    EXPECT_TRUE(boxes.shown().empty());

    global::Return_Shell_Error_Text(2, true);
    // 42 lies above 32, where the shell's results mean success, so the single box below comes from
    // code 2.
    global::Return_Shell_Error_Text(42, true);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "File not found");
    EXPECT_EQ(boxes.shown()[0].title, "Error:");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
    platform::set_message_boxes(nullptr);
}

TEST(GlobalShell, OpensThroughTheDesktopOpenerWithAnArgumentList) {
    platform::testing::ScopedSuiteFolders folders;
    std::filesystem::path manual = folders.home() / "My Manual.pdf";
    write_all(manual, "%PDF");
    platform::ScriptedProcessStarter starter;
    platform::set_process_starter(&starter);

    EXPECT_GT(global::Shell_Open_File(folders.home().string() + "\\My Manual.pdf", ""), 32);
    // A missing file gives 2, the "File not found" code, without starting a program.
    EXPECT_EQ(global::Shell_Open_File((folders.home() / "missing.pdf").string(), ""), 2);
    global::Shell_Open_Document("https://example.org/page.html");
    starter.set_result(false);
    // The file exists but the program could not be started, which gives 31, the code with the PDF
    // reader text.
    EXPECT_EQ(global::Shell_Open_File(manual.string(), ""), 31);

    // The manual, the web page and the failed last start; the missing file is not among them.
    ASSERT_EQ(starter.started().size(), 3u);
    EXPECT_EQ(starter.started()[0].program, "xdg-open");
    // The path is one argument despite the space in "My Manual.pdf", and its backslash has become
    // a slash.
    EXPECT_EQ(starter.started()[0].arguments, std::vector<std::string>{manual.string()});
    EXPECT_EQ(starter.started()[1].arguments, std::vector<std::string>{"https://example.org/page.html"});
    platform::set_process_starter(nullptr);
}

}  // namespace
