// Configuration sets: the set file's exact bytes, the device files beside it,
// the confirmation before loading, and failures that change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/safe_path.h"
#include "platform/file_dialog.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_menus.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

using platform::MessageResult;

// The console windows, message boxes, folders and timers come from the base; this fixture adds the
// command table, a shell over the shared state and the set files that work through that shell.
// Tests type into windows, write a set to the home folder, change something and read the set back.
// The order of the members matters: sets is built from shell, so shell must stand before it, and
// on the way out sets is destroyed first, which is why tests that hand it to the shell take it
// back again.
class Config_Sets_Test : public Command_Test {
protected:
    void SetUp() override {
        // The parser has to be in place before the first Type_Text, since typed lines go through
        // it. A table that fails to load stops the test here, where the cause is plain, and
        // TearDown still runs.
        Install_Command_Parser(std::make_unique<Parser_Class>(command_table_path()));
        ASSERT_EQ(Command_Parser().load_problem(), "");
        state.set_executors(&executors);
        // Each message is replaced by its number, so expected texts such as "text 132" pin which
        // message is shown and not its wording.
        state.Language_Text = [](int number) -> std::optional<std::string> { return "text " + std::to_string(number); };
    }
    void TearDown() override {
        // The executors are a member of this fixture and the state belongs to the base, which
        // outlives them, so the pointer is taken back first.
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    frmDocument& new_router(const std::string& hostname) {
        frmDocument& window = add_device_window("2500", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
        // The name is typed as a user would type it. The closing "end" leaves the console in
        // privileged mode, so later lines can start at "conf t" without another "enable".
        window.Type_Text("\nenable\nconf t\nhostname " + hostname + "\nend\n");
        return window;
    }

    // Routers, then a 2950 switch and a station, as a topology orders them.
    void build(int routers) {
        // Routers come first, so device numbers follow from the count: build(2) makes routers 1
        // and 2, the switch 3 and the station 4.
        for (int n = 1; n <= routers; ++n) new_router("R" + std::to_string(n));
        add_device_window("2950", "2950", {}, "Switch2900");
        add_device_window("PC", "PC", {}, "pc");
        // Adding windows here is followed by setting the shell's counts by hand. They must agree
        // with the windows above, as the set's header is expected to carry them: build(2) gives 2
        // + 1 + 1 = 4 devices.
        shell.Number_Of_Routers = static_cast<int16_t>(routers);
        shell.Number_Of_Switches = 1;
        shell.Number_Of_PCs = 1;
    }

    Router_Executors executors;
    shell::Strovan_Shell shell{state};
    config_sets::Configuration_Set_Files sets{shell};
};

TEST_F(Config_Sets_Test, ASetIsItsCountsAndOneDeviceFileEachBesideIt) {
    build(2);
    const std::string path = (folders.home() / "lab.nwc").string();
    ASSERT_TRUE(sets.Write_Set(path));
    // The header is compared byte for byte, uneven spaces before "=" and the closing blank line
    // included, so tidying the format fails here.
    EXPECT_EQ(platform::read_whole_file(path).value_or(""),
              "Number of Devices =4\r\nNumber of Routers =2\r\nNumber of Switches=1\r\nNumber of PCs=1\r\n\r\n");
    for (int n = 1; n <= 4; ++n) {
        const std::filesystem::path device = folders.home() / ("lab" + std::to_string(n) + ".rtr");
        // A device file is the device's saved text with one more line end after it, so a file ends
        // in CRLF even where the saved text does not.
        EXPECT_EQ(platform::read_whole_file(device).value_or(""),
                  config_files::Save_Form_Text(state.Device_Form(n)->Record) + "\r\n")
            << n;
    }
    // The number goes between the set's name and the new extension, and the folder part is kept as
    // given. A number of two digits is written whole.
    EXPECT_EQ(config_sets::Device_File_Path("C:\\sets\\day.nwc", 12), "C:\\sets\\day12.rtr");
}

TEST_F(Config_Sets_Test, LoadingAsksFirstAndCancelChangesNothing) {
    build(3);
    const std::string path = (folders.home() / "three.nwc").string();
    ASSERT_TRUE(sets.Write_Set(path));
    // The same set into a topology of fewer routers: the counts differ.
    shell.Number_Of_Routers = 2;
    // The file still says R1 for this device, so its name tells afterwards whether the load
    // touched it.
    state.Device_Form(1)->Type_Text("conf t\nhostname Changed\nend\n");
    // Answers are queued before the call that shows the box, because the scripted box takes them
    // as it opens.
    boxes.queue_answer(MessageResult::Cancel);
    EXPECT_FALSE(sets.Read_Set(path));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The question is three messages on three lines, the later two pushed in by fixed runs of
    // spaces; the layout is part of what is checked.
    EXPECT_EQ(boxes.shown()[0].text,
              "text 132\r\n       text 133\r\n" + std::string(30, ' ') + "text 134");
    EXPECT_EQ(boxes.shown()[0].title, "text 135");
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "Changed");

    boxes.queue_answer(MessageResult::Ok);
    EXPECT_TRUE(sets.Read_Set(path));
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "R1");
    // The list still holds the cancelled question and the confirmed one, so the closing message is
    // looked for at its end.
    EXPECT_EQ(boxes.shown().back().title, "text 342");
    // The flag that marks a copy into the running configuration must be down after a load, or it
    // would still speak of a copy to whatever runs next.
    EXPECT_EQ(state.Copy_To_Running, 0);
}

// A lab taken up again from its set comes back as its devices come up:
// each console in user mode, one with a login waiting to ask its password,
// whatever mode the replay's last line left.
TEST_F(Config_Sets_Test, ALoadedSetLeavesEachConsoleAtItsLogin) {
    build(2);
    // The enable secret and the console password differ on purpose: the login below has to take
    // "con", not "top". The second router gets no login and serves as the contrast.
    state.Device_Form(1)->Type_Text("conf t\nenable secret top\nline console 0\nlogin\npassword con\nend\n");
    const std::string path = (folders.home() / "kept.nwc").string();
    ASSERT_TRUE(sets.Write_Set(path));
    boxes.queue_answer(MessageResult::Ok);
    ASSERT_TRUE(sets.Read_Set(path));
    frmDocument& guarded = *state.Device_Form(1);
    EXPECT_EQ(guarded.Record.Cli_Mode, global::Mode_User);
    EXPECT_EQ(guarded.Record.Console_State, "WAITING-FOR-A-RETURN");
    // The return wakes the waiting console, which asks for the password before it shows a prompt.
    guarded.Type_Text("\n");
    EXPECT_EQ(guarded.txtin().Text, "Password:");
    guarded.Type_Text("con\n");
    EXPECT_EQ(guarded.txtin().Text, "R1>");
    frmDocument& open = *state.Device_Form(2);
    EXPECT_EQ(open.Record.Cli_Mode, global::Mode_User);
    // Without a login the second console stands at its user prompt at once, with no key typed.
    EXPECT_EQ(open.txtin().Text, "R2>");
}

// A display prints its own device's state only: a fixed address typed on a
// 1912 leaves its words for the switch's follow-up, and neither a router's
// show hosts nor its show users prints them, as typed or after a set whose
// last device file ends with that line is loaded.
TEST_F(Config_Sets_Test, ADisplayShowsNothingTypedOnAnotherDevice) {
    frmDocument& router = new_router("R1");
    // The switch is the second device, so its file in the set below is fixed2.rtr, the last one
    // replayed.
    frmDocument& sw = add_model_window("1912");
    sw.Type_Text("\nenable\nconfigure terminal\nmac-address-table permanent 0000.5555.6666 ethernet 0/7\nend\n");
    shell.Number_Of_Routers = 1;
    shell.Number_Of_Switches = 1;
    // Gives back just what the two show commands add. The empty line and "enable" come first
    // because a loaded set leaves the console in user mode, and the length is taken after them so
    // that older text is not searched.
    const auto displays = [&] {
        router.Type_Text("\nenable\n");
        const std::size_t before = router.txtout().Text.size();
        router.Type_Text("show hosts\nshow users\n");
        return router.txtout().Text.substr(before);
    };
    const std::string typed = displays();
    EXPECT_EQ(typed.find("5555"), std::string::npos) << typed;
    // Finding the command itself proves that the slice holds the display; an empty slice would
    // pass the check above for the wrong reason.
    EXPECT_NE(typed.find("show users"), std::string::npos) << typed;

    const std::string path = (folders.home() / "fixed.nwc").string();
    ASSERT_TRUE(sets.Write_Set(path));
    // The address must really be in the switch's file, or the load would replay nothing that could
    // leak into the router's displays.
    ASSERT_NE(platform::read_whole_file(folders.home() / "fixed2.rtr").value_or("").find("0000.5555.6666"),
              std::string::npos);
    boxes.queue_answer(MessageResult::Ok);
    ASSERT_TRUE(sets.Read_Set(path));
    const std::string loaded = displays();
    EXPECT_EQ(loaded.find("5555"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("show users"), std::string::npos) << loaded;
}

TEST_F(Config_Sets_Test, AFailedWriteLeavesNoHalfSet) {
    build(1);
    const std::string path = (folders.home() / "missing-folder" / "lab.nwc").string();
    // The folder is not there and Write_Set does not make it, so the write fails and no set file
    // appears.
    EXPECT_FALSE(sets.Write_Set(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(sets.Read_Set(path));  // a missing set is passed over silently
    // Neither the failed write nor the missing set opens a box; telling the user of a failed save
    // is left to the menu command.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Config_Sets_Test, TheAutosaveWritesTheDaysSetOnItsTick) {
    build(2);
    shell.set_configuration_sets(&sets);
    shell.Autosave_Seconds = 60;
    shell.Start_Timer1();
    // The set goes into a folder for the day below "autosave", under the fixed name r, so its
    // device files are r1.rtr to r4.rtr.
    const std::filesystem::path day = folders.home() / "autosave" / "3-7" / "r.nwc";
    // The scripted timers count milliseconds: 59 seconds bring nothing, and one more reaches the
    // 60 of Autosave_Seconds.
    timers.advance(59 * 1000);
    EXPECT_FALSE(std::filesystem::exists(day));
    timers.advance(1000);
    EXPECT_EQ(platform::read_whole_file(day).value_or(""),
              "Number of Devices =4\r\nNumber of Routers =2\r\nNumber of Switches=1\r\nNumber of PCs=1\r\n\r\n");
    EXPECT_TRUE(std::filesystem::exists(day.parent_path() / "r4.rtr"));
    shell.Stop_Timer1();
    // The set files are destroyed before the shell, so the shell must not keep the pointer.
    shell.set_configuration_sets(nullptr);
}

// Records the command words sent to companions and which dump files were
// complete at that moment.
class Recording_Companions : public shell::Companion_Link {
public:
    explicit Recording_Companions(std::filesystem::path folder) : folder_(std::move(folder)) {}
    bool Execute(const std::string& app, const std::string& topic, const std::string& command) override {
        int complete = 0;
        for (int n = 1; n <= 4; ++n) {
            // A file that is missing reads as empty text and so is not counted as complete.
            const std::string text =
                platform::read_whole_file(folder_ / ("temp" + std::to_string(n) + ".rtr")).value_or("");
            // A finished dump ends in CRLF. The length is tested first because size() - 2 would
            // wrap round for a text shorter than two characters.
            if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") ++complete;
        }
        // One string holds the whole message and the count, so a single comparison checks the
        // receiver, the word and the moment it was sent.
        sent.push_back(app + "|" + topic + "|" + command + "|" + std::to_string(complete));
        return false;  // the grader is not running
    }
    std::vector<std::string> sent;

private:
    std::filesystem::path folder_;
};

TEST_F(Config_Sets_Test, TheGradingDumpWritesEveryDeviceThenTellsTheGrader) {
    build(2);
    const std::filesystem::path folder = folders.home() / "Completed_labs";
    Recording_Companions companions(folder);
    shell.set_configuration_sets(&sets);
    shell.set_companions(&companions);

    // Other words write nothing and tell nobody.
    for (const char* word : {"", "qexit", "dump", "qdump "}) shell.MDIForm_LinkExecute(word);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(companions.sent.empty());

    shell.MDIForm_LinkExecute("QDump");
    // The 4 at the end is the proof of order: all four dumps were complete when the grader was
    // told.
    ASSERT_EQ(companions.sent, (std::vector<std::string>{"Tesselt Drillbook|tessgrader|qtmpdone|4"}));
    // A station's dump is the builder's text with its saved file's lines.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(platform::read_whole_file(folder / ("temp" + std::to_string(n) + ".rtr")).value_or(""),
                  config_files::Grading_Dump_Text(state.Device_Form(n)->Record) + "\r\n")
            << n;
    }
    const std::string router = platform::read_whole_file(folder / "temp1.rtr").value_or("");
    EXPECT_NE(router.find("hostname R1\r\n"), std::string::npos);
    // Seven characters are "end" and two line ends, 3 + 2 + 2: the configuration's last line, then
    // the blank line that closes the file.
    EXPECT_EQ(router.substr(router.size() - 7), "end\r\n\r\n");

    // A file that cannot be written leaves nothing stale to grade; the rest
    // are written and the grader is still told.
    std::filesystem::remove(folder / "temp2.rtr");
    // A folder under the dump's name makes writing that file impossible. It is expected to be gone
    // afterwards, so nothing is left there under the name of a dump.
    std::filesystem::create_directory(folder / "temp2.rtr");
    state.Device_Form(1)->Type_Text("conf t\nhostname Again\nend\n");
    shell.MDIForm_LinkExecute("qdump");
    EXPECT_FALSE(std::filesystem::exists(folder / "temp2.rtr"));
    EXPECT_NE(platform::read_whole_file(folder / "temp1.rtr").value_or("").find("hostname Again\r\n"), std::string::npos);
    EXPECT_EQ(companions.sent.size(), 2u);

    shell.set_companions(nullptr);
    shell.set_configuration_sets(nullptr);
}

// The File menu's commands over scripted file dialogs.
class Config_Menus_Test : public Config_Sets_Test {
protected:
    void SetUp() override {
        // The base goes first, since the menus need its parser and executors. TearDown undoes the
        // steps in reverse, so the dialogs and the set files are let go before the base clears up.
        Config_Sets_Test::SetUp();
        platform::set_file_dialogs(&dialogs);
        shell.set_configuration_sets(&sets);
    }
    void TearDown() override {
        shell.set_configuration_sets(nullptr);
        platform::set_file_dialogs(nullptr);
        Config_Sets_Test::TearDown();
    }
    // The menu commands for a single device act on the device whose number is in the current
    // record, so setting that number is enough to choose it.
    void focus(int n) { state.Current_Device_Record().Device_Number = static_cast<int16_t>(n); }
    // One line for each box, so a comparison covers the wording, the titles, the order and that no
    // further box was shown.
    std::string box_texts() const {
        std::string all;
        for (const platform::ShownMessageBox& box : boxes.shown()) all += box.text + "|" + box.title + "\n";
        return all;
    }

    platform::ScriptedFileDialogs dialogs;
    config_menus::Config_Menus menus{shell};
};

TEST_F(Config_Menus_Test, SaveSingleDeviceWritesTheFocusedDeviceAndAsksBeforeReplacing) {
    build(2);
    focus(2);
    const std::filesystem::path home = folders.home();
    // The name is given without an extension and the file is read back as second.rtr, so the
    // command adds it.
    dialogs.queue_answer((home / "second").string());
    menus.mnu_save_router_config_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].save);
    EXPECT_EQ(dialogs.shown()[0].pattern, "*.rtr");
    EXPECT_EQ(dialogs.shown()[0].start_folder, home);
    const std::string saved = platform::read_whole_file(home / "second.rtr").value_or("");
    EXPECT_NE(saved.find("hostname R2\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(boxes.shown().empty());

    // Again under that name: asked first; Cancel keeps the old bytes.
    state.Device_Form(2)->Type_Text("enable\nconf t\nhostname Changed\nend\n");
    dialogs.queue_answer((home / "second.rtr").string());
    boxes.queue_answer(MessageResult::Cancel);
    menus.mnu_save_router_config_Click();
    // The question is the sole box: a cancelled save brings no success message after it.
    EXPECT_EQ(box_texts(), "text 140|text 316\n");
    EXPECT_EQ(platform::read_whole_file(home / "second.rtr").value_or(""), saved);
    // The dialog starts where the last file was chosen.
    EXPECT_EQ(dialogs.shown()[1].start_folder, home);

    // A folder that does not exist: reported, no success message.
    boxes.clear();
    dialogs.queue_answer((home / "missing" / "x.rtr").string());
    menus.mnu_save_router_config_Click();
    // The path and the message are joined without a space between them.
    EXPECT_EQ(box_texts(), (home / "missing" / "x.rtr").string() + "text 575|text 576\n");
}

TEST_F(Config_Menus_Test, LoadSingleDeviceMergesOrOverwritesTheFocusedDevice) {
    build(2);
    focus(1);
    const std::filesystem::path file = folders.home() / "one.rtr";
    // The file sets an address but no host name. That difference tells the two commands apart: a
    // merge leaves the name alone, an overwrite loses it.
    ASSERT_TRUE(platform::write_file_replacing(
        file, "interface Ethernet0\r\nip address 10.9.9.1 255.255.255.0\r\nend\r\n"));
    state.Device_Form(1)->Type_Text("enable\nconf t\nhostname Kept\nend\n");
    dialogs.queue_answer(file.string());
    menus.mnu_load_config_merge_Click();
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "Kept");
    EXPECT_NE(global::Build_Running_Config(state.Device_Form(1)->Record).find("ip address 10.9.9.1 255.255.255.0"),
              std::string::npos);

    dialogs.queue_answer(file.string());
    menus.mnu_load_router_config_Click();
    // Overwriting starts from a fresh configuration, so the name typed before falls back to the
    // default "Router" while the file's address is in place.
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "Router");
    EXPECT_NE(global::Build_Running_Config(state.Device_Form(1)->Record).find("ip address 10.9.9.1 255.255.255.0"),
              std::string::npos);
    EXPECT_EQ(state.Device_Form(2)->Record.Hostname, "R2");

    // Cancelled: nothing happens.
    menus.mnu_load_router_config_Click();
    EXPECT_EQ(dialogs.shown().back().title, "Open");
}

TEST_F(Config_Menus_Test, SetsFromTheMenusAndTheAutosaveTwin) {
    build(1);
    const std::filesystem::path home = folders.home();
    // As with a single device, the name comes without its extension; the set becomes lab.nwc and
    // its first device file lab1.rtr.
    dialogs.queue_answer((home / "lab").string());
    menus.mnu_save_entire_config_Click();
    EXPECT_TRUE(std::filesystem::exists(home / "lab.nwc"));
    EXPECT_TRUE(std::filesystem::exists(home / "lab1.rtr"));
    EXPECT_EQ(box_texts(), "text 141|text 344\n");

    // A set that cannot be written says so instead of the success message.
    boxes.clear();
    dialogs.queue_answer((home / "nowhere" / "lab.nwc").string());
    menus.mnu_save_entire_config_Click();
    EXPECT_EQ(box_texts(), (home / "nowhere" / "lab.nwc").string() + "text 575|text 576\n");

    // This dialog has no answer queued and is cancelled; the call is there to show that it opens
    // in the autosave folder and lists sets.
    menus.mnu_load_autosaved_config_Click();
    EXPECT_EQ(dialogs.shown().back().start_folder, home / "autosave");
    EXPECT_EQ(dialogs.shown().back().pattern, "*.nwc");
    boxes.clear();
    state.Device_Form(1)->Type_Text("enable\nconf t\nhostname Other\nend\n");
    dialogs.queue_answer((home / "lab.nwc").string());
    // Loading a set from the menu still asks first, so this answer lets it go on.
    boxes.queue_answer(MessageResult::Ok);
    menus.mnu_load_network_config_Click();
    EXPECT_EQ(state.Device_Form(1)->Record.Hostname, "R1");
}

}  // namespace
}  // namespace commands_test
