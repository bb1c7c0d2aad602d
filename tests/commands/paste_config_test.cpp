// The paste configuration window's model over real consoles: the pasted text
// goes to temp.rtr with "end" and is merged into the focused device.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/folders.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/language_table_file.h"
#include "simulator/shell/paste_config.h"
#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;

// Drives the paste window's model against real device consoles and checks what a click on OK
// leaves behind: the file, the changed device, the message boxes and whether the window closed. A
// test makes devices, sets the focused number in the shared state, builds a window, fills
// txtconfig and calls cmdok_Click, which writes temp.rtr and hands it to the replay callback given
// at construction. The last test skips the window and types comment lines straight into the
// consoles.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Paste_Config : public Config_Files_Test {
protected:
    void SetUp() override {
        Config_Files_Test::SetUp();
        std::string bytes;
        // Every text column of record n holds "T" and n, so a box that shows "T593" proves record
        // 593 was looked up. The range must reach the highest record a test expects, here 594.
        for (int n = 0; n <= 600; ++n) {
            const std::string text = "T" + std::to_string(n);
            shell::append_language_record(bytes, {std::to_string(n), "", text, text, text, text, text});
        }
        shell::Language_Text = shell::LanguageTable::from_bytes(bytes, "English");
    }
    void TearDown() override {
        // The table is global to the program, so it is emptied again lest later tests read these
        // "T" texts.
        shell::Language_Text = shell::LanguageTable();
        Config_Files_Test::TearDown();
    }

    shell::frmpasteconfigs window() {
        return shell::frmpasteconfigs(state, platform::suite_data_folder(),
                                      [](frmDocument& device, const fs::path& file) {
                                          // The real loader runs in merge mode, so the tests can
                                          // check the device's own record and not just the file.
                                          config_files::LoadRouterConfigFromFile(device, file, false,
                                                                                 config_files::Start::Merge);
                                      });
    }
};

TEST_F(Paste_Config, OkWritesTheOwnerOnlyFileAndMergesItIntoTheFocusedDevice) {
    new_2501();
    frmDocument& second = new_2501();
    // The second of two devices has the focus, so a merge into the wrong one would show as a
    // changed name on device 1.
    state.Current_Device_Record().Device_Number = 2;
    shell::frmpasteconfigs paste = window();
    paste.txtconfig = "hostname X";
    paste.cmdok_Click();

    const fs::path file = platform::suite_data_folder() / "temp.rtr";
    EXPECT_EQ(file_text(file), "hostname X\r\nend\r\n");
    struct stat info {};
    // Stops the test on failure, since the mode would otherwise be read from a struct that stat
    // never filled.
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; 0600 leaves read and write to the owner and nothing to
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(second.Record.Hostname, "X");
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "Router");
    EXPECT_TRUE(paste.Closed);
    EXPECT_TRUE(boxes.shown().empty());

    // A second paste replaces the file; a text ending in a line break gives an empty line.
    shell::frmpasteconfigs again = window();
    again.txtconfig = "hostname Y\r\n";
    again.cmdok_Click();
    EXPECT_EQ(file_text(file), "hostname Y\r\n\r\nend\r\n");
    EXPECT_EQ(second.Record.Hostname, "Y");
}

TEST_F(Paste_Config, WithoutAFocusedDeviceOrTextNothingIsWritten) {
    new_2501();
    const fs::path file = platform::suite_data_folder() / "temp.rtr";
    // Only one device exists, so 0 and 7 both match none; each pass adds one box, which makes the
    // two counted below.
    for (int number : {0, 7}) {
        state.Current_Device_Record().Device_Number = static_cast<int16_t>(number);
        shell::frmpasteconfigs paste = window();
        paste.txtconfig = "hostname X";
        paste.cmdok_Click();
        EXPECT_FALSE(paste.Closed);
        EXPECT_FALSE(fs::exists(file));
    }
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "T593");
    EXPECT_EQ(boxes.shown()[0].title, "T594");

    // Device 1 exists, so now only the missing text can hold the click back.
    state.Current_Device_Record().Device_Number = 1;
    shell::frmpasteconfigs empty = window();
    empty.cmdok_Click();
    EXPECT_FALSE(empty.Closed);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Paste_Config, AnUnwritableFileIsReportedAndTheTextStays) {
    new_2501();
    state.Current_Device_Record().Device_Number = 1;
    const fs::path blocked = platform::suite_data_folder() / "blocked";
    // Opening a folder for writing fails whatever rights the test runs with, root included.
    fs::create_directories(blocked / "temp.rtr");  // a folder where the file belongs
    // The callback fails the test if it runs at all: after a failed write there must be no replay.
    shell::frmpasteconfigs paste(state, blocked, [](frmDocument&, const fs::path&) { FAIL() << "no replay"; });
    paste.txtconfig = "hostname X";
    paste.cmdok_Click();
    EXPECT_FALSE(paste.Closed);
    EXPECT_EQ(paste.txtconfig, "hostname X");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, (blocked / "temp.rtr").string() + "T575");
    EXPECT_EQ(boxes.shown()[0].title, "T576");
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// A pasted configuration's comments: a line whose first non-blank character
// is "!" is taken silently in every mode of every device kind.
TEST_F(Config_Files_Test, EveryKindTakesCommentLinesSilentlyInEveryMode) {
    struct Case {
        std::string model;
        // Each entry moves the console to the next mode to try.
        std::vector<std::string> modes;
    };
    // The entries run in order on one console, so each depends on the mode the one before it left;
    // an "exit" steps back so that the next command is accepted, and is itself a mode to try.
    const Case cases[] = {
        {"2501",
         {"", "enable", "configure terminal", "interface serial 0", "interface serial 0.1 point-to-point", "exit",
          "router rip", "exit", "route-map A permit 10", "exit", "line con 0"}},
        {"2950", {"", "enable", "vlan database", "exit", "configure terminal", "interface fastethernet 0/1", "exit",
                  "line con 0"}},
        {"3550", {"", "enable", "configure terminal", "interface fastethernet 0/1", "exit", "line vty 0 4"}},
        {"1912", {"", "enable", "configure terminal", "interface ethernet 0/2", "exit", "line console"}},
        {"5002", {"", "enable\n"}},  // its enable asks for the (empty) password
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        frmDocument& device = c.model == "5002" ? new_5002() : woken(c.model);
        if (c.model == "5002") typed(device, "\n");  // its login asks for the (empty) password
        for (const std::string& keys : c.modes) {
            SCOPED_TRACE(keys);
            // An empty entry types nothing and tries the mode the console starts in. "enable\n"
            // gains a second line end here, which answers the password question.
            if (!keys.empty()) typed(device, keys + "\n");
            // Prompt and mode are copied once per entry, before any comment is typed, so all three
            // comments are held to the same starting point.
            const std::string prompt = device.txtin().Text;
            const int16_t mode = device.Record.Cli_Mode;
            for (const std::string comment : {"!", "! a note", "   !indented note"}) {
                // The echo must be all there is: at the prompt "Router#", typing "!" gives a line
                // break and "Router#!", with no error text after it.
                EXPECT_EQ(typed(device, comment + "\n"), "\r\n" + prompt + comment) << comment;
                EXPECT_EQ(device.txtin().Text, prompt);
                // Checked besides the prompt, so a mode change that leaves the prompt's text alike
                // is caught too.
                EXPECT_EQ(device.Record.Cli_Mode, mode);
            }
        }
    }
}

}  // namespace
}  // namespace commands_test
