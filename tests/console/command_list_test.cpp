// The Available Commands list: written from the command table sources, read
// back with bounds, and filtered as the window filters it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "simulator/shell/available_commands.h"
#include "tools/cmdtable/cmdtable.h"
#include "tools/cmdtable/command_list.h"

namespace {

using shell::Command_List_Entry;

// Compiles table source text and turns the resulting records into list entries. The check on the
// result is non-fatal, so after a compile error the caller still compares whatever records came
// back and both failures are reported.
std::vector<Command_List_Entry> list_of(const std::string& source) {
    const cmdtable::Compile_Result result = cmdtable::compile_text(source);
    EXPECT_TRUE(result.ok());
    return cmdtable::command_list(result.records);
}

bool listed(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Thirteen command lines give nine entries. The two ethemode lines differ only in the argument
// kinds after the colon, which the list drops, so they collapse into one; the serimode, ripmode
// and pc lines leave no entry.
TEST(Command_List, OneEntryPerCommandLineWithTheListsModeAndDeviceWords) {
    const std::vector<Command_List_Entry> entries = list_of(
        "[router usermode]\n"
        "enable\n"
        "ping WORD:word\n"
        "[router globmode]\n"
        "hostname WORD:word\n"
        "interface ethernet ...\n"
        "[router ethemode]\n"
        "ip address A.B.C.D:ip A.B.C.D:mask\n"
        "ip address A.B.C.D:word A.B.C.D:word\n"
        "[router serimode]\n"
        "ip address A.B.C.D:ip A.B.C.D:mask\n"
        "[router ripmode]\n"
        "network A.B.C.D:ip\n"
        "[pc usermode]\n"
        "ping WORD:word\n"
        "[switch5000 susermode]\n"
        "enable\n"
        "[switch5000 switchmode]\n"
        "show port\n"
        "[switch1900 privmode]\n"
        "show vlan\n"
        "[switch2900 fastethermode]\n"
        "switchport mode access\n");
    // The first word of an entry is the mode as the table source has it, the third is the mode the
    // window filters on. Here susermode becomes usermode, switchmode becomes privmode, and
    // ethemode and fastethermode both become interface. The trailing dots of "interface ethernet
    // ..." are gone and switch5000 is listed as 5002.
    const std::vector<Command_List_Entry> expected{
        {"usermode", "enable", "usermode", "router"},
        {"usermode", "ping WORD", "usermode", "router"},
        {"globmode", "hostname WORD", "globmode", "router"},
        {"globmode", "interface ethernet", "globmode", "router"},
        {"ethemode", "ip address A.B.C.D A.B.C.D", "interface", "router"},
        {"susermode", "enable", "usermode", "5002"},
        {"switchmode", "show port", "privmode", "5002"},
        {"privmode", "show vlan", "privmode", "1900"},
        {"fastethermode", "switchport mode access", "interface", "2900"},
    };
    EXPECT_EQ(entries, expected);
}

// The second entry has blanks around its command and device words, so an equal result also shows
// that neither writing nor reading trims them.
TEST(Command_List, FileRoundTripStopsAtACutRecordAndAtTheCountLimit) {
    const std::vector<Command_List_Entry> entries{{"usermode", "enable", "usermode", "router"},
                                                  {"globmode", " hostname WORD ", "globmode", " router "}};
    const std::string bytes = shell::encode_command_list(entries);
    EXPECT_EQ(shell::read_command_list_bytes(bytes), entries);
    // Tries each cut from one byte up to one short of the whole. The second record is incomplete
    // at all of them, so at most the first entry may come back, and then it must be intact, not
    // partly filled.
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        const std::vector<Command_List_Entry> read = shell::read_command_list_bytes(bytes.substr(0, cut));
        EXPECT_LE(read.size(), 1u) << cut;
        if (!read.empty()) {
            EXPECT_EQ(read[0], entries[0]);
        }
    }
    // A count that runs past the end.
    EXPECT_TRUE(shell::read_command_list_bytes(std::string("\xff\xff" "abc", 5)).empty());

    // The buffer holds 32770 whole records, so no cut record ends the reading early and the size
    // read back must be the limit itself.
    std::string many;
    for (int i = 0; i < 32770; ++i) shell::append_command_list_entry(many, entries[0]);
    EXPECT_EQ(shell::read_command_list_bytes(many).size(), shell::Max_Command_List_Entries);
    EXPECT_TRUE(shell::read_command_list_file("/nonexistent/strovancmd.bdb").empty());
}

// Clicks on a mode or device change the filter words, and a submit applies them to the list. The
// window keeps its state from step to step, so the order of the steps matters.
TEST(Command_List, TheWindowFiltersByDeviceAndMode) {
    shell::frmCommands window;
    // The blanks are part of the test: " router " must still match the device filter, "privmode "
    // must not match the mode filter, and a command made only of blanks must not be shown.
    window.Set_Command_List({{"", "enable", "usermode", "router"},
                             {"", "hostname WORD", "globmode", " router "},
                             {"", "show version", "privmode ", "router"},
                             {"", "  ", "usermode", "router"},
                             {"", "show port", "privmode", "5002"},
                             {"", "enable", "usermode", "5002"}});
    EXPECT_EQ(window.Device_Filter, "router");
    EXPECT_EQ(window.Mode_Filter, "usermode");
    // Setting the list selects the default filters but shows nothing until the first submit.
    EXPECT_TRUE(window.List_Items.empty());
    // Two submits in a row must still leave a single "enable", so each submit fills the list anew
    // instead of adding to it.
    window.cmdSubmit_Click();
    window.cmdSubmit_Click();
    EXPECT_EQ(window.List_Items, (std::vector<std::string>{"enable"}));
    window.Mode_Click(shell::frmCommands::Mode::All);
    window.cmdSubmit_Click();
    EXPECT_EQ(window.List_Items, (std::vector<std::string>{"enable", "hostname WORD", "show version"}));
    window.Mode_Click(shell::frmCommands::Mode::Privileged);
    window.cmdSubmit_Click();
    EXPECT_TRUE(window.List_Items.empty());  // the mode word with a blank is listed under All Modes only

    // This device has no mode choice: both its privmode and usermode commands are listed, in the
    // order of the source list, although Privileged was the last mode clicked.
    window.Device_Click(shell::frmCommands::Device::Switch5002);
    EXPECT_FALSE(window.Mode_Frame_Visible);
    window.cmdSubmit_Click();
    EXPECT_EQ(window.List_Items, (std::vector<std::string>{"show port", "enable"}));
    window.Device_Click(shell::frmCommands::Device::Switch2950);
    EXPECT_TRUE(window.Mode_Frame_Visible);
    // The mode filter is back at usermode, not at the Privileged choice made earlier.
    EXPECT_EQ(window.Mode_Filter, "usermode");
    window.cmdClear_Click();
    EXPECT_TRUE(window.List_Items.empty());
}

// The list the build writes from the shipped command table.
TEST(Command_List, TheShippedListAnswersTheRoutersModes) {
    shell::frmCommands window;
    window.Form_Load(TESSELT_PROGRAM_DIR, "English", "", "");
    // Stops here when no list was loaded, since the negative check on "hostname WORD" further down
    // would pass on an empty list.
    ASSERT_FALSE(window.Command_List.empty());
    EXPECT_TRUE(window.List_Items.empty());
    window.cmdSubmit_Click();
    EXPECT_TRUE(listed(window.List_Items, "enable"));
    EXPECT_TRUE(listed(window.List_Items, "show version"));
    EXPECT_TRUE(listed(window.List_Items, "ping WORD"));
    EXPECT_FALSE(listed(window.List_Items, "hostname WORD"));
    window.Mode_Click(shell::frmCommands::Mode::Configuration);
    window.cmdSubmit_Click();
    EXPECT_TRUE(listed(window.List_Items, "hostname WORD"));
    window.Mode_Click(shell::frmCommands::Mode::Interface);
    window.cmdSubmit_Click();
    // Counts the rows instead of looking for one, because source lines that differ only in
    // argument kinds share this text and must show up once.
    EXPECT_EQ(std::count(window.List_Items.begin(), window.List_Items.end(), "ip address A.B.C.D A.B.C.D"), 1);
    window.Device_Click(shell::frmCommands::Device::Switch5002);
    EXPECT_FALSE(window.Mode_Frame_Visible);
}

}  // namespace
