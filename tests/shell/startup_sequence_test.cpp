/*
 * Runs the start-up as a whole and checks what it settles and in which order it acts. Most tests
 * prepare settings and files in the fixture's folders, call run(), and then look at the returned
 * Startup_Result and at the recorded boxes, processes, seeds and window events. Tables of cases
 * cover the language, the brand word, the first run with and without a display, and the companion
 * programs. The fixture starts out as an installed suite with its runtime check done, so a test of
 * the first run has to delete syscheck first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_set_swap.h"
#include "platform/settings.h"
#include "platform/strovan_log.h"
#include "simulator/shell/splash.h"
#include "simulator/shell/startup.h"
#include "startup_fixture.h"

namespace {

using namespace startup_testing;
using shell::Startup_Outcome;

const std::string welcome_text =
    "Welcome to the Tesselt Strovan.  Since this is the first time you are running the program we would like "
    "to run a system runtime checker. This program will verify you have all the important runtimes required "
    "to execute this program.\r\n\r\nThe Tesselt Strovan will exit while this program runs.  Click OK to "
    "continue.";
const std::string unsupported_text =
    "Only US-English, Japanese, and Spanish are supported in this version.\r\n\r\nLanguage setting will be "
    "reset to US-English.";

// The stored language, or nothing when the setting was never written.
std::optional<std::string> stored_language() {
    // Goes through all settings instead of reading one, because the cases must tell a language
    // never written from one stored as an empty string.
    for (const auto& [key, value] : platform::GetAllSettings("tesselt", "Settings"))
        if (key == "language") return value;
    return std::nullopt;
}

// ---- Language -------------------------------------------------------------

struct LanguageCase {
    // An empty string here is written as an empty setting, which is a different case from nullptr.
    const char* stored;  // nullptr: no setting
    const char* command_line;
    const char* language;
    // What the settings hold after the start: nullopt when it must not have written a language at
    // all.
    std::optional<std::string> stored_after;
    bool message;
};

// Joins the start-up fixture with the parameter, so SetUp and TearDown run around each row.
class StartupLanguage : public Startup_Test, public ::testing::WithParamInterface<LanguageCase> {};

// Even a refused language must not stop the start: the outcome is Run in each row, and a message
// box is the one sign of the reset.
TEST_P(StartupLanguage, SettingAndSwitchesSettleTheLanguage) {
    const LanguageCase& c = GetParam();
    if (c.stored) platform::SaveSetting("tesselt", "Settings", "language", c.stored);

    const shell::Startup_Result result = run(c.command_line);

    EXPECT_EQ(result.Outcome, Startup_Outcome::Run);
    EXPECT_EQ(result.Current_Language, c.language);
    EXPECT_EQ(stored_language(), c.stored_after);
    if (c.message) {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, "Unsupported Language");
        EXPECT_EQ(boxes.shown()[0].text, unsupported_text);
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
    } else {
        EXPECT_TRUE(boxes.shown().empty());
    }
}

// A switch wins over the stored language and is stored in its place. It takes either slash, either
// letter case and blanks around it. A stored name that is refused is overwritten with English and
// reported, whereas an empty one means English without a message and stays empty. A command line
// that is not exactly one switch is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupLanguage,
    ::testing::Values(
        LanguageCase{nullptr, "", "English", std::nullopt, false},  // nothing stored for the default
        LanguageCase{"Spanish", "", "Spanish", "Spanish", false},
        LanguageCase{"Korean", "", "Korean", "Korean", false},
        LanguageCase{"", "/J", "Japanese", "Japanese", false},
        LanguageCase{"English", "\\J", "Japanese", "Japanese", false},
        LanguageCase{"", "/j ", "Japanese", "Japanese", false},  // the line is trimmed
        LanguageCase{"", "  \\j", "Japanese", "Japanese", false},
        LanguageCase{"Spanish", "/K", "Korean", "Korean", false},
        LanguageCase{"", "\\K", "Korean", "Korean", false},
        LanguageCase{"", " /k", "Korean", "Korean", false},
        LanguageCase{"", "\\k", "Korean", "Korean", false},
        LanguageCase{"Portuguese", "", "English", "English", true},  // a column the start-up refuses
        LanguageCase{"english", "", "English", "English", true},     // exact case only
        LanguageCase{"Klingon", "", "English", "English", true},
        LanguageCase{"Klingon", "/J", "Japanese", "Japanese", false},  // the switch comes first
        LanguageCase{"", "/J DEFAULT", "English", "", false},          // switch and brand: neither
        LanguageCase{"", "-J", "English", "", false},
        LanguageCase{"", "/JK", "English", "", false}));

// ---- Brand ------------------------------------------------------------------

struct BrandCase {
    // Passed on exactly as written, blanks included, since these decide some of the rows.
    const char* command_line;
    const char* code;
    const char* caption;
};

// Needs the fixture because the captions are checked on the splash as well as in the result.
class StartupBrand : public Startup_Test, public ::testing::WithParamInterface<BrandCase> {};

TEST_P(StartupBrand, OnlyTheExactWordSelectsTheBrand) {
    const BrandCase& c = GetParam();
    // Gives text 175 an English version only, which is enough here because no row sets another
    // language.
    write_language_table({{"175", "", "Strovan v", "", "", "", ""}});
    const shell::Startup_Result result = run(c.command_line);
    EXPECT_EQ(result.Brand_Code, c.code);
    EXPECT_EQ(result.Brand_Caption, c.caption);
    // An empty code means no brand. The splash then shows text 175 with the version directly after
    // it, "Strovan v" and "6", while the main window's caption has a blank between them.
    const std::string expected_caption = *c.code ? c.caption : "Strovan v6";
    EXPECT_EQ(windows.splash_caption, expected_caption);
    EXPECT_EQ(shell::frmMain_Caption(result),
              *c.code ? c.caption : "Strovan v 6 -- Control Panel --- BETA 2");
}

// Case and blanks count here, unlike with the language switches: "/j " is taken as a switch, but
// "DEFAULT " is no brand.
INSTANTIATE_TEST_SUITE_P(Cases, StartupBrand,
                         ::testing::Values(BrandCase{"DEFAULT", "DEFAULT", "Company Name Here v6.00"},
                                           BrandCase{"default", "", ""}, BrandCase{" DEFAULT", "", ""},
                                           BrandCase{"DEFAULT ", "", ""}, BrandCase{"", "", ""}));

// The version text leaves out zeros at the end, so 6.0.0 is "6" and 7.1.0 is "7.1", but keeps the
// one in the middle of 6.0.5, "6.05". The brand's caption has two digits after the point in every
// row: "v6.00", "v7.10".
TEST(StartupVersion, VersionTextAndBrandCaptionFollowTheVersion) {
    struct Case {
        shell::Program_Version version;
        const char* text;
        const char* brand;
    };
    for (const Case& c : {Case{{6, 0, 0}, "6", "Company Name Here v6.00"},
                          Case{{6, 2, 3}, "6.23", "Company Name Here v6.23"},
                          Case{{6, 0, 5}, "6.05", "Company Name Here v6.05"},
                          Case{{7, 1, 0}, "7.1", "Company Name Here v7.10"}}) {
        EXPECT_EQ(shell::version_text(c.version), c.text);
        EXPECT_EQ(shell::choose_brand("DEFAULT", c.version).Brand_Caption, c.brand);
    }
}

// A start's arguments are checked before anything starts: the command line
// as a whole is the brand word, one language switch or nothing; --help,
// --version, a stray word or two of the taken ones together are refused.
TEST(StartupArguments, OnlyTheBrandWordOrOneSwitchIsTaken) {
    struct Case {
        std::vector<std::string> arguments;
        bool taken;
    };
    // No arguments at all are fine. "/J " passes because blanks around a switch are dropped, and
    // two accepted words together are refused although each would pass alone.
    const Case cases[] = {
        {{}, true},           {{"DEFAULT"}, true},        {{"/J"}, true},        {{"\\k"}, true},
        {{"/J "}, true},      {{"--version"}, false},     {{"default"}, false},  {{"/J", "DEFAULT"}, false},
        {{"lab.top"}, false}, {{"--resume"}, false},
    };
    for (const Case& c : cases) {
        const std::string refusal = shell::command_line_refusal(c.arguments);
        // An empty refusal means the arguments are accepted; otherwise it holds the reason.
        EXPECT_EQ(refusal.empty(), c.taken) << shell::command_line_text(c.arguments);
        const platform::Argument_Check check =
            platform::check_arguments(c.arguments, shell::strovan_usage(), shell::command_line_refusal);
        // The general check gets the same function and must agree with it: a refused line yields
        // an exit status, an accepted one yields none, which lets the program go on.
        EXPECT_EQ(check.exit_status.has_value(), !c.taken) << shell::command_line_text(c.arguments);
    }
    const platform::Argument_Check help =
        platform::check_arguments({"--help"}, shell::strovan_usage(), shell::command_line_refusal);
    EXPECT_EQ(help.exit_status, 0);
    // rfind with start 0 can match at the very beginning only, so this tests that the help begins
    // with the usage line.
    EXPECT_EQ(help.output.rfind("Usage: strovan [DEFAULT | /J | /K]\n", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("./run.sh --resume"), std::string::npos) << help.output;
}

// ---- Single instance and first run -------------------------------------------

TEST_F(Startup_Test, SecondInstanceEndsBeforeAnythingElse) {
    // Everything is prepared so that a start going on would leave traces: a first run with
    // Rigcheck present would show the welcome and start a process, and "/J" would store a
    // language. The empty checks below therefore mean that the start really ended at the guard.
    guard.first = false;
    platform::DeleteSetting("tesselt", "Settings", "syscheck");
    write_file(program / shell::Rigcheck_File);

    const shell::Startup_Result result = run("/J");

    EXPECT_EQ(result.Outcome, Startup_Outcome::Another_Instance);
    EXPECT_EQ(guard.claims, 1);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(processes.started().empty());
    EXPECT_EQ(stored_language(), std::nullopt);  // the switch is not taken
    EXPECT_TRUE(windows.events.empty());
    EXPECT_TRUE(seeds.empty());
}

// A configuration set whose save the end of the last run cut short: the next
// start finishes it (a second start, while the first one runs, leaves it).
TEST_F(Startup_Test, AStartFinishesASetSaveTheLastRunLeftHalfDone) {
    const fs::path sets = folders.home() / "sets";
    fs::create_directories(sets);
    // Each file holds "old " and its own name, so the content shows later which version is in
    // place.
    for (const char* name : {"lab.nwc", "lab1.rtr", "lab2.rtr"}) write_file(sets / name, std::string("old ") + name);
    const std::vector<platform::Swap_File> next = {{"lab.nwc", "new lab.nwc"}, {"lab1.rtr", "new lab1.rtr"}};
    int steps = 0;
    // Stopped once the first old file has gone aside.
    ASSERT_EQ(platform::Swap_File_Set(sets, next, {"lab2.rtr"}, platform::Set_Swap_Journal(),
                                      [&] { return ++steps < 8; }),
              platform::Swap_Result::Stopped);
    // Makes sure the swap stopped at the point wanted: the old file is away and the new one not
    // yet in place. Without this the rest could pass with nothing to finish.
    ASSERT_FALSE(fs::exists(sets / "lab.nwc"));

    // A start that is refused must not touch the set, since the running instance may be working on
    // it.
    guard.first = false;
    run();
    EXPECT_FALSE(fs::exists(sets / "lab.nwc"));

    // The first instance completes the swap and does not go back to the old files: lab2.rtr is
    // gone and lab.nwc has its new content.
    guard.first = true;
    run();
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(sets)) names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lab.nwc", "lab1.rtr"}));
    std::ifstream in(sets / "lab.nwc");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "new lab.nwc");
    // Nothing may be left in the journal, or a later start would find work to finish again.
    EXPECT_TRUE(fs::is_empty(platform::Set_Swap_Journal()));
}

struct FirstRunCase {
    const char* syscheck;  // nullptr: not set
    bool rigcheck_present;
    // The result the scripted starter gives when asked to start Rigcheck.
    bool rigcheck_starts;
    Startup_Outcome outcome;
    // Whether the welcome is expected. It comes before the attempt to start Rigcheck, so it is
    // shown even when that attempt fails.
    bool welcome;
};

// Covers starts with a display, where Rigcheck is started as a process of its own.
class StartupFirstRun : public Startup_Test, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(StartupFirstRun, HandsTheFirstRunToRigcheck) {
    const FirstRunCase& c = GetParam();
    // SetUp has stored "done", so the setting goes first. A null row then leaves it unset, while
    // "" stores it empty, and both have to count as a first run.
    platform::DeleteSetting("tesselt", "Settings", "syscheck");
    if (c.syscheck) platform::SaveSetting("tesselt", "Settings", "syscheck", c.syscheck);
    if (c.rigcheck_present) write_file(program / shell::Rigcheck_File);
    processes.set_result(c.rigcheck_starts);

    const shell::Startup_Result result = run();

    EXPECT_EQ(result.Outcome, c.outcome);
    // The check for an empty list comes first, because a start without a welcome may have shown no
    // box to look at.
    const bool welcomed = !boxes.shown().empty() && boxes.shown()[0].text == welcome_text;
    EXPECT_EQ(welcomed, c.welcome);
    if (c.welcome) {
        EXPECT_EQ(boxes.shown()[0].title, "Tesselt Strovan");
        EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
        // The starter lists the attempt even when it is told to fail, so this holds for the row in
        // which Rigcheck cannot start.
        ASSERT_EQ(processes.started().size(), 1u);
        EXPECT_EQ(processes.started()[0].program, (program / "rigcheck").string());
        EXPECT_TRUE(processes.started()[0].arguments.empty());
    } else {
        EXPECT_TRUE(processes.started().empty());
    }
    // After a handover the program ends without any window. In the other rows, including the
    // failed start, it must get as far as the main window.
    if (c.outcome == Startup_Outcome::First_Run_Handover) {
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(windows.events.empty());  // no splash, no main window
    } else {
        EXPECT_EQ(windows.events.back(), "main shown");
    }
}

// Rigcheck is asked for only if the setting is absent or empty and the file is there. Without the
// file the start goes on and shows no welcome.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFirstRun,
    ::testing::Values(FirstRunCase{nullptr, true, true, Startup_Outcome::First_Run_Handover, true},
                      FirstRunCase{"", true, true, Startup_Outcome::First_Run_Handover, true},
                      FirstRunCase{nullptr, false, true, Startup_Outcome::Run, false},
                      FirstRunCase{"done", true, true, Startup_Outcome::Run, false},
                      // A Rigcheck that cannot start would end every start here.
                      FirstRunCase{nullptr, true, false, Startup_Outcome::Run, true}));

// Without a display the check runs as a child the start waits for, told to
// check only; the start itself then goes on, so whatever serves is the program
// that was started. Nothing is handed over.
TEST_F(Startup_Test, WithoutADisplayTheFirstRunWaitsForTheCheckAndGoesOn) {
    // This text differs from the one shown with a display: it does not say that the program will
    // exit, because here it goes on after the check.
    const std::string headless_welcome =
        "Welcome to the Tesselt Strovan.  Since this is the first time you are running the program, the system "
        "runtime checker Rigcheck now verifies you have all the important runtimes required to execute this "
        "program.  The Tesselt Strovan starts once the check is complete.";
    struct Row {
        const char* name;
        const char* syscheck;  // nullptr: not set
        bool rigcheck_present;
        std::optional<int> check_ends;  // Rigcheck's exit code; nullopt: could not run, or did not end by itself
        bool check_records;             // Rigcheck writes syscheck
        bool stopped;                   // told to stop while the check ran
        Startup_Outcome outcome;
        bool checked;  // Rigcheck was run
        std::vector<std::string> boxes;
    };
    // The exit code decides: 0 goes on, whether or not the result was recorded, and 1 ends the
    // start with a second message. Without an exit code the stop request decides between Stopped
    // and Run. In the last two rows Rigcheck must not run at all, so their exit code and record
    // are never used.
    const Row rows[] = {
        {"complete", nullptr, true, 0, true, false, Startup_Outcome::Run, true, {headless_welcome}},
        {"empty setting", "", true, 0, true, false, Startup_Outcome::Run, true, {headless_welcome}},
        // syscheck could not be written: the next start checks again.
        {"complete, not recorded", nullptr, true, 0, false, false, Startup_Outcome::Run, true, {headless_welcome}},
        {"components missing", nullptr, true, 1, false, false, Startup_Outcome::Components_Missing, true,
         {headless_welcome, shell::Components_Missing_Message}},
        // As a Rigcheck that cannot be started with a display: every start would end here.
        {"could not run", nullptr, true, std::nullopt, false, false, Startup_Outcome::Run, true, {headless_welcome}},
        {"stopped", nullptr, true, std::nullopt, false, true, Startup_Outcome::Stopped, true, {headless_welcome}},
        {"no Rigcheck", nullptr, false, 0, true, false, Startup_Outcome::Run, false, {}},
        {"checked before", "done", true, 0, true, false, Startup_Outcome::Run, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one fixture, so the setting, the Rigcheck file and the recorders are
        // reset for each. They are assigned and not replaced because views keeps a reference to
        // windows.
        platform::DeleteSetting("tesselt", "Settings", "syscheck");
        if (row.syscheck) platform::SaveSetting("tesselt", "Settings", "syscheck", row.syscheck);
        fs::remove(program / shell::Rigcheck_File);
        if (row.rigcheck_present) write_file(program / shell::Rigcheck_File);
        boxes = platform::ScriptedMessageBoxes();
        processes = platform::ScriptedProcessStarter();
        windows = Window_Log();

        has_user = false;
        bool stop = false;
        std::vector<std::string> checked;
        // Plays the child process. It refers to variables of this pass of the loop, so each row
        // sets it again before calling run().
        run_to_end = [&](const std::string& program_file,
                         const std::vector<std::pair<std::string, std::string>>& environment) {
            checked.push_back(program_file);
            // Exactly this one variable is passed to the child; it is how Rigcheck learns that it
            // should check and not start anything itself.
            EXPECT_EQ(environment, (std::vector<std::pair<std::string, std::string>>{{"TESSELT_CHECK_ONLY", "1"}}));
            if (row.check_records) platform::SaveSetting("tesselt", "Settings", "syscheck", "12/17/2026");
            // The stop arrives while the child runs, so the start can notice it only by asking
            // stop_requested after the check returns.
            stop = row.stopped;
            return row.check_ends;
        };
        stop_requested = [&] { return stop; };

        const shell::Startup_Result result = run();

        EXPECT_EQ(result.Outcome, row.outcome);
        // Checks the number of runs as well as the path: one entry when the check was due, none
        // otherwise.
        EXPECT_EQ(checked, row.checked ? std::vector<std::string>{(program / "rigcheck").string()}
                                       : std::vector<std::string>{});
        EXPECT_TRUE(processes.started().empty());  // nothing is handed over
        std::vector<std::string> shown;
        for (const auto& box : boxes.shown()) {
            shown.push_back(box.text);
            EXPECT_EQ(box.title, "Tesselt Strovan");
        }
        // Compares texts and order together, so with missing components the welcome has to come
        // before the message about them.
        EXPECT_EQ(shown, row.boxes);
        // Components_Missing and Stopped both have to end the start before the splash is made.
        if (row.outcome == Startup_Outcome::Run) {
            ASSERT_FALSE(windows.events.empty());
            EXPECT_EQ(windows.events.back(), "main shown");
        } else {
            EXPECT_TRUE(windows.events.empty());  // no splash, no main window
        }
    }
}

TEST_F(Startup_Test, SyscheckUnderEitherSpellingOfTheSectionCounts) {
    // The fixture's own entry has to go, or the start would find that one and the test would show
    // nothing about the other spelling.
    platform::DeleteSetting("tesselt", "Settings", "syscheck");
    platform::SaveSetting("TESSELT", "settings", "SYSCHECK", "done");
    // With Rigcheck present, a syscheck that was not found would lead to a handover, so the
    // outcome Run proves that the setting counted.
    write_file(program / shell::Rigcheck_File);
    EXPECT_EQ(run().Outcome, Startup_Outcome::Run);
    EXPECT_TRUE(processes.started().empty());
}

// ---- Settled values ------------------------------------------------------------

TEST_F(Startup_Test, InterfaceModeFromTelnetVer) {
    struct Case {
        const char* value;
        int16_t mode;
    };
    // The mode is 0 for a missing or empty setting and for exactly "NO", and -1 for everything
    // else. Lower case or a blank in front is enough to make it another value: "no" and " NO" both
    // give -1.
    for (const Case& c : {Case{nullptr, 0}, Case{"", 0}, Case{"NO", 0}, Case{"no", -1}, Case{"YES", -1},
                          Case{" NO", -1}, Case{"0", -1}}) {
        // This setting is kept under "Tesselt Strovan", not under "tesselt" as the language is. It
        // is deleted first so that the null row does not see a value from the row before.
        platform::DeleteSetting("Tesselt Strovan", "Settings", "TelnetVer");
        if (c.value) platform::SaveSetting("Tesselt Strovan", "Settings", "TelnetVer", c.value);
        EXPECT_EQ(run().Telnet_Mode, c.mode) << (c.value ? c.value : "(none)");
    }
}

TEST_F(Startup_Test, CompanionProgramsAreLocatedInTheProgramFolder) {
    struct Case {
        bool drillbook, topocraft;
        std::vector<std::string> messages;
    };
    const std::string drillbook_missing =
        "The Drillbook could not be found. Make sure you are running the program from the correct "
        "Installation Directory.";
    const std::string topocraft_missing =
        "The Topocraft could not be found. Make sure you are running the program from the correct "
        "Installation Directory.";
    // Covers the four combinations. When both programs are missing there are two boxes, the one
    // for the Drillbook first.
    for (const Case& c : {Case{true, true, {}}, Case{false, true, {drillbook_missing}},
                          Case{true, false, {topocraft_missing}},
                          Case{false, false, {drillbook_missing, topocraft_missing}}}) {
        // SetUp has created both files, and earlier rows may have left some, so each row starts
        // from an empty state.
        fs::remove(program / "drillbook");
        fs::remove(program / "topocraft");
        if (c.drillbook) write_file(program / "drillbook");
        if (c.topocraft) write_file(program / "topocraft");
        // The boxes add up over runs, and the comparison below expects those of this row alone.
        boxes.clear();

        const shell::Startup_Result result = run();

        // The command is the full path when the file was found and an empty string when it was
        // not.
        EXPECT_EQ(result.Drillbook_Command, c.drillbook ? (program / "drillbook").string() : "");
        EXPECT_EQ(result.Designer_Command, c.topocraft ? (program / "topocraft").string() : "");
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown()) {
            texts.push_back(box.text);
            EXPECT_EQ(box.title, "Tesselt Strovan");
        }
        EXPECT_EQ(texts, c.messages);
    }
}

TEST_F(Startup_Test, AFolderNamedLikeACompanionIsNoProgram) {
    fs::remove(program / "drillbook");
    // A test for mere existence would accept this folder. It has to count as missing, with an
    // empty command and one message.
    fs::create_directories(program / "drillbook");
    EXPECT_EQ(run().Drillbook_Command, "");
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(Startup_Test, FontsAndVersionFollowTheLanguage) {
    // After the number and an unused field come the texts in English, Spanish, Portuguese, Korean
    // and Japanese. Text 175 is the caption and 389 the version text used for Japanese.
    write_language_table({{"175", "", "en caption", "", "", "ko caption", "ja caption"},
                          {"389", "", "en 389", "es 389", "pt 389", "ko 389", "ja 389"}});
    struct Case {
        const char* command_line;
        const char* version;
        const char* font_after_splash;
        const char* splash_caption;
    };
    // The row without a switch must come first: a switch is stored, so after "/K" an empty command
    // line would give Korean. The splash joins caption and version, which makes "ko caption6", and
    // for Japanese "ja caption" and "ja 389" run together.
    for (const Case& c : {Case{"", "6", "Times New Roman", "en caption6"},
                          Case{"/K", "6", "Times New Roman", "ko caption6"},
                          Case{"/J", "ja 389", "MS UI Gothic", "ja captionja 389"}}) {
        const shell::Startup_Result result = run(c.command_line);
        EXPECT_EQ(result.Version_Text, c.version);
        EXPECT_EQ(result.Message_Font, c.font_after_splash);
        EXPECT_EQ(windows.splash_caption, c.splash_caption);
    }
    // The start-up routine alone gives Korean the gothic font; the splash takes it back.
    shell::Startup_Result settled;
    // Fields not named here, such as the clock and the random seed, keep their defaults.
    shell::Startup_Services services{.instance = guard, .message_boxes = boxes, .processes = processes,
                                     .timers = timers, .program_folder = program};
    beginning::Initialize_Program("/K", services, settled);
    EXPECT_EQ(settled.Message_Font, "MS UI Gothic");
}

TEST_F(Startup_Test, TheWholeSequenceInOrder) {
    // A log from an earlier run, which the start has to delete. The check after the run shows that
    // no new one is made until there is something to write.
    write_file(folders.home() / "Strovan.log", "an old line\n");
    const shell::Startup_Result result = run();

    EXPECT_EQ(result.Outcome, Startup_Outcome::Run);
    EXPECT_EQ(result.Program_Folder, program.string() + "/");
    // The random generator is seeded once, with a fixed value, so each start has the same
    // sequence.
    EXPECT_EQ(seeds, std::vector<uint32_t>{22});
    EXPECT_FALSE(fs::exists(folders.home() / "Strovan.log"));
    // The caption is set before the splash is shown, and the splash is gone before the main window
    // appears.
    EXPECT_EQ(windows.events, (std::vector<std::string>{"splash made", "caption", "splash shown",
                                                        "splash unloaded", "main shown"}));
    // The manual clock moves only with the timers, so the time can be compared exactly: the whole
    // delay is the splash's wait.
    EXPECT_EQ(windows.main_shown_at_ms, shell::Splash_Wait_Ms);
    EXPECT_EQ(windows.main_window_startup.Current_Language, "English");
    EXPECT_EQ(windows.main_window_startup.Topology_File, "");

    // From now on a table index out of range is a line in the new log.
    platform::report_table_fault(12, 1, 10);
    std::ifstream log(strovan_log::log_path());
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("Subscript out of range"), std::string::npos);
}

TEST_F(Startup_Test, MissingLanguageTableLeavesEveryTextEmpty) {
    // No table file was written for this test. Text 175 is therefore empty, the splash shows the
    // bare version "6", and the start still reaches its normal outcome.
    const shell::Startup_Result result = run();
    EXPECT_EQ(windows.splash_caption, "6");
    EXPECT_EQ(global::Language_Text(175), "");
    EXPECT_EQ(result.Outcome, Startup_Outcome::Run);
}

}  // namespace
