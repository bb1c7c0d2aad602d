// Device configuration files and the reload, typed at a console over the
// command table the build writes: what a saved file holds, what a load and a
// reload leave in the record, and that failures change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/safe_path.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/show/running_config.h"
#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

using platform::MessageResult;

// Covers both cases of a reload answered No. With nothing saved, R7 is lost and the default name
// returns; with R2 saved and R9 only running, R2 returns.
TEST_F(Config_Files_Test, ReloadAnsweredNoBootsAndReturnsToTheSavedConfiguration) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconf t\nhostname R7\nend\n");
    // The answer is queued before the keys are typed, because the question is asked and answered
    // while typed() is still handling the reload line.
    boxes.queue_answer(MessageResult::No);
    std::string shown = typed(router, "reload\n");
    for (const char* part : {"Simulated Bootstrap, Version 5.0, RELEASE SOFTWARE",
                             "C2500 Simulated processor with 20480 Kbytes of main memory",
                             "TOSS (tm) 2500 Simulator (C2500-enterprise), Version 5.0, RELEASE SOFTWARE",
                             "1 Ethernet/IEEE 802.3 interface(s)", "2 Serial network interface(s)"}) {
        EXPECT_TRUE(holds(shown, part)) << part;
    }
    EXPECT_EQ(router.txtin().Text, "Router>");
    EXPECT_EQ(router.Record.Reload_Reason, "");
    EXPECT_EQ(router.Reload_Busy, 0);

    // The reload left the console at user level, so enable comes first. Write memory stands
    // between the two hostnames on purpose: the saved configuration then says R2 while the running
    // one says R9.
    typed(router, "enable\nconf t\nhostname R2\nend\nwrite memory\nconf t\nhostname R9\nend\n");
    boxes.queue_answer(MessageResult::No);
    typed(router, "enable\nreload\n");
    EXPECT_EQ(router.txtin().Text, "R2>");
    // Replaying the saved configuration must leave both of these at 0 when it ends.
    EXPECT_EQ(state.Copy_To_Running, 0);
    EXPECT_EQ(router.Config_Replay_Active, 0);
}

// Takes one router through the three answers in turn, using the hostname to show which
// configuration survived. The order matters, as each step starts from the startup configuration
// and the mode the step before left.
TEST_F(Config_Files_Test, ReloadAnswersYesKeepsAndSavesNoRestartsCancelReturns) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconf t\nhostname Kept\nend\n");

    // A reload called off leaves the console in the mode it was in.
    boxes.queue_answer(MessageResult::Cancel);
    // Nothing has been saved yet, so an empty Startup_Config afterwards shows that Cancel did not
    // save on its way out.
    typed(router, "reload\n");
    EXPECT_EQ(router.txtin().Text, "Kept#");
    EXPECT_EQ(router.Record.Startup_Config, "");

    boxes.queue_answer(MessageResult::Yes);
    const std::string shown = typed(router, "reload\n");
    EXPECT_TRUE(holds(shown, "\r\nBuilding simulated configuration...\r\n[OK]"));
    EXPECT_EQ(router.txtin().Text, "Kept>");
    EXPECT_TRUE(holds(router.Record.Startup_Config, "hostname Kept"));

    // Lost is typed but never saved, so answering No has to bring back Kept, which the Yes above
    // stored.
    typed(router, "enable\nconf t\nhostname Lost\nend\n");
    boxes.queue_answer(MessageResult::No);
    typed(router, "reload\n");
    EXPECT_EQ(router.txtin().Text, "Kept>");
    // Three reloads must have asked exactly three questions. The check is fatal because the lines
    // below index into the list.
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown()[0].text, "text 287");
    EXPECT_EQ(boxes.shown()[0].title, "text 288");
}

// The 1900-style switch asks its own question; Yes prints its banner with
// the configuration retained, No leaves everything as it was.
TEST_F(Config_Files_Test, The1900ReloadDialogueIsTypedAndAnswered) {
    frmDocument& sw = woken("1912");
    typed(sw, "enable\nconfigure terminal\nhostname Core\nexit\n");
    boxes.queue_answer(MessageResult::No);
    std::string shown = typed(sw, "reload\n");
    EXPECT_FALSE(holds(shown, "% Invalid input")) << shown;
    EXPECT_TRUE(holds(shown, "This command resets the switch.  All configured system parameters and\r\n"
                             "static addresses will be retained.  All dynamic addresses will be removed.\r\n"
                             "Reset system, [Y]es or [N]o?\r\n"))
        << shown;
    // This line appears only in the Yes case further down, so its absence here shows that No did
    // not restart the switch.
    EXPECT_FALSE(holds(shown, "CLI session with the switch is open."));
    // An empty Console_State means the question is no longer pending, so the next typed line is
    // read as a command and not as an answer.
    EXPECT_EQ(sw.Record.Console_State, "");
    EXPECT_EQ(sw.Reload_Busy, 0);

    typed(sw, "enable\n");
    boxes.queue_answer(MessageResult::Yes);
    shown = typed(sw, "reload\n");
    EXPECT_TRUE(holds(shown, "      CLI session with the switch is open.\r\n"
                             "      To end the CLI session, enter [Exit].\r\n"));
    // The name was never saved by a command, yet it outlasts the restart, while the command level
    // does drop from privileged to user.
    EXPECT_EQ(sw.Record.Hostname, "Core");
    EXPECT_EQ(sw.Record.Cli_Mode, global::Mode_User);
    typed(sw, "enable\n");
    EXPECT_EQ(sw.Record.Cli_Mode, global::Mode_Privileged);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "text 286");
}

// The 5000-style switch reloads as a router does and comes back at its own
// user level, where its commands still answer.
TEST_F(Config_Files_Test, The5000ReloadReturnsToItsUserLevel) {
    frmDocument& sw = woken("5002");
    typed(sw, "\nenable\n\n");
    // Checked before the reload, so that the user level found afterwards is a real drop and not a
    // login that never took place.
    ASSERT_EQ(sw.Record.Cli_Mode, global::Mode_Switch_Enable);
    typed(sw, "set system name lab1\n");
    boxes.queue_answer(MessageResult::Yes);
    const std::string shown = typed(sw, "reload\n");
    EXPECT_FALSE(holds(shown, "% Invalid input")) << shown;
    EXPECT_TRUE(holds(shown, "Simulated Bootstrap, Version 5.0, RELEASE SOFTWARE")) << shown;
    EXPECT_EQ(sw.Record.Cli_Mode, global::Mode_Switch_User);
    // The name set above was not saved by hand; answering Yes is what carries it through the
    // restart into the prompt.
    EXPECT_EQ(sw.txtin().Text, "lab1>");
    const std::string enabled = typed(sw, "enable\n\n");
    EXPECT_EQ(sw.Record.Cli_Mode, global::Mode_Switch_Enable) << enabled;
}

// Runs the save-and-replay cycle three times, since a secret altered a little by each replay could
// still pass after a single one. Every round ends at the privileged prompt, which is where the
// next reload is typed.
TEST_F(Config_Files_Test, TheSecretAndStaticRoutesSurviveRepeatedReloads) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconf t\nenable secret Sekr1t\nend\nwrite memory\n");
    // This is the stored form, not necessarily the typed word. If a replay took it for plain text
    // and encoded it again, the comparison after the loop would fail.
    const std::string secret = router.Record.Enable_Secret;
    ASSERT_FALSE(secret.empty());
    for (int round = 0; round < 3; ++round) {
        boxes.queue_answer(MessageResult::No);
        typed(router, "reload\n");
        // The secret still guards privileged mode.
        EXPECT_EQ(typed(router, "enable\n").find("Password:") != std::string::npos ||
                      router.txtin().Text == "Password:", true);
        typed(router, "Sekr1t\n");
        EXPECT_EQ(router.txtin().Text, "Router#");
    }
    EXPECT_EQ(router.Record.Enable_Secret, secret);
    EXPECT_EQ(router.txtin().Text, "Router#");
}

// Saves one router to a file and boots another from it, then compares the save forms of the two
// records, which covers everything that form writes without naming each field.
TEST_F(Config_Files_Test, ASavedRouterLoadsIntoAFreshOneWithTheSameSaveForm) {
    frmDocument& source = new_2501();
    source.Record.Banner_Motd = "Keep out";
    typed(source, "enable\nconf t\nhostname Edge\ninterface Ethernet0\n"
                  "ip address 10.1.1.1 255.255.255.0\nexit\ninterface Serial1\nshutdown\nend\n");
    const std::filesystem::path file = home() / "edge.rtr";
    ASSERT_TRUE(config_files::SaveRouterConfig(source, file));
    const std::optional<std::string> bytes = platform::read_whole_file(file);
    ASSERT_TRUE(bytes);
    // The file is the save form plus one more line end. The form itself closes with "end" and a
    // line end, so the file shows an empty line after "end", as the next check expects.
    EXPECT_EQ(*bytes, config_files::Save_Form_Text(source.Record) + "\r\n");
    EXPECT_TRUE(holds(*bytes, "end\r\n\r\n"));
    // The banner is written between ^C marks: its text starts on the line after the first mark,
    // and the closing mark follows the last character directly, so no line end is added to the
    // text.
    EXPECT_TRUE(holds(*bytes, "banner motd ^C\r\nKeep out^C\r\n")) << *bytes;

    frmDocument& target = new_2501();
    // The target is given a different name first, so that equal save forms prove the load replaced
    // what was there.
    typed(target, "enable\nconf t\nhostname Old\nend\n");
    ASSERT_TRUE(config_files::LoadRouterConfigFromFile(target, file, true, config_files::Start::Boot));
    EXPECT_EQ(config_files::Save_Form_Text(target.Record), config_files::Save_Form_Text(source.Record));
    EXPECT_TRUE(holds(target.txtout().Text, "Press Enter to Start"));
    EXPECT_EQ(state.Copy_To_Running, 0);
    EXPECT_EQ(target.Config_Replay_Active, 0);
}

// The leading "!" gives the test its force. If a reader did not split at one of these line ends,
// the whole text would be a single comment line and the hostname would not be set.
TEST_F(Config_Files_Test, ReadersAcceptEveryLineEnd) {
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        frmDocument& router = new_2501();
        config_files::LoadRouterConfigFromText(router, "!" + end + "hostname Ends" + end + "end" + end,
                                               config_files::Presentation::Quiet, config_files::Start::Merge);
        EXPECT_EQ(router.Record.Hostname, "Ends");
    }
}

// A file a teacher's editor wrote: a UTF-8 byte-order mark before its first
// line, and its last line without a line end, loaded from the menu's file.
TEST_F(Config_Files_Test, AByteOrderMarkAndALastLineWithoutItsEndLoad) {
    for (const std::string end : {"\r\n", "\n", ""}) {
        frmDocument& router = new_2501();
        const std::filesystem::path file = home() / "teacher.rtr";
        // Left in place, the three mark bytes would be joined to "host" and spoil the first
        // command. With the empty end, the address line has no terminator, so a reader that
        // dropped unfinished lines would lose the address.
        ASSERT_TRUE(platform::write_file_replacing(file, "\xEF\xBB\xBFhost Marked\r\nint e0\r\n ip add 10.5.5.1 255.255.255.0" + end));
        ASSERT_TRUE(config_files::LoadRouterConfigFromFile(router, file, false, config_files::Start::Merge));
        EXPECT_EQ(router.Record.Hostname, "Marked");
        // Entry 1 of Interfaces is Ethernet0, the port that "int e0" selected.
        EXPECT_EQ(router.Record.Interfaces[1].Ip_Address, "10.5.5.1");
    }
}

// Tries two failures that take different paths, a path that does not exist and one that exists but
// is no file, and checks that each shows its own message and returns false.
TEST_F(Config_Files_Test, AMissingOrUnreadableFileChangesNothing) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconf t\nhostname Stay\nend\n");
    const std::filesystem::path missing = home() / "none.rtr";
    EXPECT_FALSE(config_files::LoadRouterConfigFromFile(router, missing, true, config_files::Start::Boot));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, missing.string() + ": the file could not be found.");
    EXPECT_EQ(boxes.shown()[0].title, "Configuration File Not Found");

    const std::filesystem::path folder = home() / "a-folder.rtr";
    // A folder with a configuration file's name is found but cannot be read as a file, so the
    // title differs from that of the missing file.
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(config_files::LoadRouterConfigFromFile(router, folder, true, config_files::Start::Boot));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].title, "Configuration Not Loaded");

    // Although both loads asked for a boot, the router keeps its name and even its privileged
    // prompt: the failure is found before the device is touched.
    EXPECT_EQ(router.Record.Hostname, "Stay");
    EXPECT_EQ(state.Copy_To_Running, 0);
    EXPECT_EQ(router.txtin().Text, "Stay#");
}

TEST_F(Config_Files_Test, AFailedSaveKeepsTheOldFile) {
    frmDocument& router = new_2501();
    // The parent folder does not exist, and a save is expected to fail rather than create it.
    EXPECT_FALSE(config_files::SaveRouterConfig(router, home() / "no-such-folder" / "r.rtr"));
    const std::filesystem::path file = home() / "kept.rtr";
    { std::ofstream(file) << "old bytes"; }
    // Write permission is taken from the folder, not from the file. The file itself could still be
    // overwritten in place, so the save fails only if it works by putting a new file in the
    // folder, which is what keeps the old bytes whole.
    std::filesystem::permissions(home(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = config_files::SaveRouterConfig(router, file);
    // Restored before the checks, so that the home folder can be written and removed again
    // whatever they find.
    std::filesystem::permissions(home(), std::filesystem::perms::owner_all);
    // Root is not bound by permission bits, so its save may succeed. The old bytes are therefore
    // compared only when the save really failed.
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
    }
    if (!written) {
        EXPECT_EQ(platform::read_whole_file(file).value_or(""), "old bytes");
    }
}

// The startup configuration says Saved and the running one Other, so the name shows which was
// applied. Unlike a reload, the copy leaves the console at its privileged prompt.
TEST_F(Config_Files_Test, CopyStartupToRunningReplaysQuietlyAndClearsItsFlags) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconf t\nhostname Saved\nend\nwrite memory\nconf t\nhostname Other\nend\n");
    const std::string shown = typed(router, "copy startup-config running-config\n");
    EXPECT_TRUE(holds(shown, "Loading Configuration File..."));
    EXPECT_FALSE(holds(shown, "DONE!"));
    EXPECT_EQ(router.Record.Hostname, "Saved");
    EXPECT_EQ(router.txtin().Text, "Saved#");
    EXPECT_EQ(state.Copy_To_Running, 0);
}

// Dirties a record of each model, resets it, and sorts the fields into three groups: those
// returned to their defaults, those kept because they belong to the saved configuration, and those
// that describe the hardware and cabling.
TEST_F(Config_Files_Test, TheResetNamesEachModelAndKeepsTheSavedConfiguration) {
    struct Case {
        std::string model, hostname;
    };
    const Case cases[] = {{"2501", "Router"}, {"5002", "Console"}, {"2950", "Switch"}, {"3550", "Switch"}, {"1912", ""}};
    for (const Case& c : cases) {
        frmDocument& window = add_model_window(c.model);
        // A copy taken before any change, whereas record below is a reference to the live one.
        // Defaults that may differ by model are compared with this copy instead of with fixed
        // values.
        const Device_Record built = window.Record;
        Device_Record& record = window.Record;
        record.Hostname = "Named";
        record.Startup_Config = "\r\nhostname Named\r\n";
        record.Enable_Secret = "Tfls";
        record.Static_Route_Count = 2;
        record.Dialer_List_Count = 1;
        record.Config_Register = "0X2142";
        record.Ip_Host_Count = 1;
        record.Routing.Ospf_Enabled = kTrue;
        record.Interfaces[1].Description = "typed";
        record.Interfaces[1].Cable_Connected = kTrue;
        // With true the enable secret survives the reset; the second call below passes false and
        // the secret is cleared. Startup_Config is kept either way.
        config_files::Initialize_Router_to_Defaults(window, true);
        EXPECT_EQ(record.Hostname, c.hostname) << c.model;
        EXPECT_EQ(record.Startup_Config, "\r\nhostname Named\r\n");
        EXPECT_EQ(record.Enable_Secret, "Tfls");
        EXPECT_EQ(record.Static_Route_Count, 0);  // the replay adds them again
        EXPECT_EQ(record.Dialer_List_Count, 0);
        EXPECT_EQ(record.Config_Register, "0X2102");
        EXPECT_EQ(record.Ip_Host_Count, 0);
        EXPECT_EQ(record.Routing.Ospf_Enabled, built.Routing.Ospf_Enabled);
        EXPECT_EQ(record.Interfaces[1].Description, "");
        EXPECT_EQ(record.Interfaces[1].Cable_Connected, kTrue);  // the cabling stays
        EXPECT_EQ(record.Interface_Count, built.Interface_Count);
        EXPECT_EQ(record.Interfaces[1].Bandwidth, built.Interfaces[1].Bandwidth);
        config_files::Initialize_Router_to_Defaults(window, false);
        EXPECT_EQ(record.Enable_Secret, "");
        EXPECT_EQ(record.Startup_Config, "\r\nhostname Named\r\n");
    }
    // The check must find the command on an indented line and must not take "enable password" for
    // it.
    EXPECT_TRUE(config_files::Sets_Enable_Secret("\r\n enable secret 5 $1$x\r\n"));
    EXPECT_FALSE(config_files::Sets_Enable_Secret("\r\nenable password p\r\n"));
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

// A banner typed at the console comes back whole from every device's saved
// form: text on the banner line itself, a final line end, an empty first
// line, blanks at either end and the loader's own delimiter in the text.
TEST_F(Config_Files_Test, EveryTypedBannerComesBackFromTheSavedForm) {
    struct Banner {
        std::vector<std::string> typed;  // the lines after "banner motd #"
        std::string stored;
    };
    // A delimiter on its own line makes the line end before it part of the banner: "Hello" then
    // "#" stores "Hello\r\n", while "Welcome#" stores no line end. An empty first line is stored
    // as a leading line end, and a "!" line inside a banner is text, not a comment.
    const Banner banners[] = {
        {{"Welcome#"}, "Welcome"},
        {{"Line one", "Line two#"}, "Line one\r\nLine two"},
        {{"Hello", "#"}, "Hello\r\n"},
        {{"", "Keep out; staff only", "#"}, "\r\nKeep out; staff only\r\n"},
        {{"  two blanks  ", "!", "last#"}, "  two blanks  \r\n!\r\nlast"},
        {{"a;b#"}, "a;b"},
    };
    for (const char* model : {"2501", "2950", "3550", "1912"}) {
        for (const Banner& banner : banners) {
            SCOPED_TRACE(std::string(model) + " " + banner.stored);
            frmDocument& source = woken(model);
            typed(source, "enable\nconfigure terminal\nhostname Edge\nbanner motd #\n");
            for (const std::string& line : banner.typed) typed(source, line + "\n");
            typed(source, "end\n");
            // Checked before anything is saved, so that a mismatch further down points to saving
            // or loading and not to the typing.
            ASSERT_EQ(source.Record.Banner_Motd, banner.stored);
            ASSERT_EQ(source.Record.Console_State, "");
            const std::string saved = config_files::Save_Form_Text(source.Record);

            frmDocument& target = woken(model);
            config_files::LoadRouterConfigFromText(target, saved, config_files::Presentation::Quiet,
                                                   config_files::Start::Merge);
            EXPECT_EQ(target.Record.Banner_Motd, banner.stored);
            EXPECT_EQ(target.Record.Hostname, "Edge");
            EXPECT_EQ(target.Record.Console_State, "");
            // Saving the loaded record must give the same text again, so repeated saves and loads
            // do not add or lose line ends.
            EXPECT_EQ(config_files::Save_Form_Text(target.Record), saved);
        }
    }
}

// A text that ends inside a banner leaves the console out of its banner
// state: the next typed line is a command again.
TEST_F(Config_Files_Test, ATextEndingInsideABannerLeavesTheBannerState) {
    frmDocument& router = new_2501();
    typed(router, "enable\n");
    // The closing ^C never comes. The hostname before the banner still takes effect, while the
    // unfinished banner text is dropped instead of being stored in part.
    config_files::LoadRouterConfigFromText(router, "hostname Cut\r\nbanner motd ^C\r\nno end mark\r\n",
                                           config_files::Presentation::Quiet, config_files::Start::Merge);
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_EQ(router.Record.Banner_Motd, "");
    EXPECT_EQ(router.Typed_Text, "");
    // Left at its privileged prompt, like any replay.
    EXPECT_EQ(router.Prompt(), "Cut#");
    // A console still collecting a banner would swallow these two lines as text, and the name
    // would stay Cut.
    typed(router, "configure terminal\nhostname Next\n");
    EXPECT_EQ(router.Record.Hostname, "Next");
}

// Answered No, a reload replays the saved configuration: a banner that ends
// with a line end is kept.
TEST_F(Config_Files_Test, ABannerSurvivesTheReload) {
    for (const char* model : {"2501", "2950", "3550"}) {
        SCOPED_TRACE(model);
        frmDocument& device = woken(model);
        typed(device, "enable\nconfigure terminal\nbanner motd #\nAuthorised staff only\n#\nend\n"
                      "copy running-config startup-config\n");
        ASSERT_EQ(device.Record.Banner_Motd, "Authorised staff only\r\n");
        // An empty startup configuration would leave the reload nothing to restore, so the test
        // stops here in that case.
        ASSERT_FALSE(device.Record.Startup_Config.empty());
        // Only the running banner is changed, so the first text can come back from nowhere but the
        // saved configuration.
        typed(device, "configure terminal\nbanner motd #\nchanged#\nend\n");
        boxes.queue_answer(MessageResult::No);
        typed(device, "reload\n");
        EXPECT_EQ(device.Record.Banner_Motd, "Authorised staff only\r\n");
        EXPECT_EQ(device.Record.Console_State, "");
    }
}

}  // namespace
}  // namespace commands_test
