// Password prompts, typed key by key: the router's enable secret and enable
// password, the console-line login, the 1900-style switch, the 5000-style
// login and enable prompts and its "set password" dialogue; and that an
// entry never shows up anywhere.

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/enable_secret.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

// Drives the password prompts of simulated consoles key by key and checks mode, input line,
// printed text and stored fields afterwards. The fixture's executor answers "enable" by setting
// Password_State, and the console then takes the next keys as an entry until Enter. What
// Password_State means depends on the device: on a router 1 is the enable prompt and 2 the console
// line's login; on the 5000-style switch 1 is the login and 2, with Console_State
// "Enable-Password", the enable prompt. Secrets are stored as Kept_Text and checked with Matches,
// whose own tests come first.
constexpr int16_t kBackspace = 8, kEnter = 13;

// The file is read afresh on each call, so the result holds what was logged up to then. A file
// that cannot be opened gives an empty text, so a test that something is absent should also look
// for something that must be there.
std::string log_text() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// "enable" in user mode as the router executor does it: straight to the
// privileged mode without passwords, otherwise the prompt.
class Enable_Executor : public Test_Executor {
public:
    void Execute_Command(Strovan_State& state) override {
        Device_Record& device = state.Current_Device_Record();
        // Only "enable" typed in mode 2 is handled here; any other command, or "enable" in another
        // mode, goes to the base executor.
        if (state.Current_Command_Context.Expanded_Words[1] == "enable" && device.Cli_Mode == 2) {
            // Blanks are trimmed first, so a field holding only blanks counts as no password.
            if (text::trim_blanks(device.Enable_Secret).empty() && text::trim_blanks(device.Enable_Password).empty()) {
                device.Cli_Mode = 3;
                // The suffix is kept apart from the mode and has to change with it, or the prompt
                // would still show user mode.
                device.Prompt_Suffix = global::prompt_suffix_for(3);
            } else {
                // The count starts again with each prompt; without this, tries from an earlier
                // "enable" would count against the new one.
                device.Password_Attempts = 0;
                device.Password_State = 1;
            }
            return;
        }
        Test_Executor::Execute_Command(state);
    }
};

class PasswordTest : public Console_Test {
protected:
    void SetUp() override {
        Console_Test::SetUp();
        // The parser is replaced as a whole, so the new table starts from the base one and adds
        // the 1900-style "enable" to it. The base SetUp has to run first, or it could put its own
        // parser and executors back.
        std::vector<Command_Path_Record> table = test_table();
        table.push_back(path("Switch1900", "usermode", {"enable"}));
        Install_Command_Parser(std::make_unique<Parser_Class>(table));
        state.set_executors(&enable_executor);
    }

    // A router with an enable secret and/or password, at its enable prompt.
    frmDocument& router_at_enable_prompt(const std::string& secret, const std::string& password) {
        frmDocument& router = woken_router();
        // The secret is stored in its one-way form and the password as typed. Give at least one of
        // the two: with both empty the executor goes straight to mode 3 and the checks below fail.
        if (!secret.empty()) router.Record.Enable_Secret = enable_secret::Kept_Text(secret);
        router.Record.Enable_Password = password;
        type(router, "enable\n");
        EXPECT_EQ(router.Record.Password_State, 1);
        EXPECT_EQ(input(router), "Password:");
        return router;
    }

    // No Enter is needed to wake this device: it stands at its login prompt, Password_State 1, as
    // soon as its type is set.
    frmDocument& cat_switch() {
        frmDocument& cat = *state.Add_Device_Window();
        cat.Add_Router_Series_Model("5000", "5002");
        std::string type_word = "Switch5000";
        cat.set_device_type(type_word);
        return cat;
    }

    Enable_Executor enable_executor;
};

TEST(EnableSecretText, Md5CryptGivesTheKnownTexts) {
    struct Case {
        std::string password;
        std::string salt;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Hello world!", "saltstring", "$1$saltstri$YMyguxXMBpd2TEZ.vS/3q1"},  // only 8 salt characters count
        {"password", "saltsalt", "$1$saltsalt$qjXMvbEw8oaL.CzflDtaK/"},
        {"cisco", "abcd", "$1$abcd$2hDGYdE0UrwK2pqoiF6BB1"},
        {"cisco", "abcd$ignored", "$1$abcd$2hDGYdE0UrwK2pqoiF6BB1"},
        {"", "abcd", "$1$abcd$CwbBDotm4UoKv5fATTtzT."},
        {"p", "x", "$1$x$hiN0EG1U2OVhvWQBid7j81"},
        {"a much longer secret of 40 characters!!", "a.b/", "$1$a.b/$DAjZWKlIzq059eBdPEhxF/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // The salt ends at the first "$" or after 8 characters, whichever comes first:
        // "saltstring" is used as "saltstri", and "abcd$ignored" gives the same text as "abcd".
        EXPECT_EQ(enable_secret::Md5_Crypt(c.password, c.salt), c.text);
        // Matches gets no salt of its own; the kept text carries the one to use.
        EXPECT_TRUE(enable_secret::Matches(c.text, c.password));
        EXPECT_FALSE(enable_secret::Matches(c.text, c.password + "x"));
    }
}

TEST(EnableSecretText, KeptTextIsOneWaySaltedFromTheSecretAndShapedLikeMd5Crypt) {
    const std::vector<std::string> secrets = {"cisco", "Cisco", "s3cret", "class", "a", "x y", std::string(40, 'z')};
    std::vector<std::string> texts;
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        const std::string kept = enable_secret::Kept_Text(secret);
        EXPECT_EQ(kept, enable_secret::Kept_Text(secret));  // the same on every device
        // The parts are "$1$", a salt of 4, a "$" and a digest of 22 characters, 30 in all. That
        // puts the second separator at index 7.
        ASSERT_EQ(kept.size(), 3u + 4u + 1u + 22u);
        EXPECT_EQ(kept.substr(0, 3), "$1$");
        EXPECT_EQ(kept[7], '$');
        // Computing the text again from the salt found inside it shows that Kept_Text is plain
        // Md5_Crypt with a salt of its own choosing.
        EXPECT_EQ(kept, enable_secret::Md5_Crypt(secret, kept.substr(3, 4)));
        EXPECT_TRUE(enable_secret::Is_Kept_Text(kept));
        EXPECT_TRUE(enable_secret::Matches(kept, secret));
        // For the secret "a" this means that the letter occurs nowhere in the text. The result
        // cannot vary between runs, because the salt depends on the secret alone.
        EXPECT_EQ(kept.find(secret), std::string::npos);
        for (const std::string& other : secrets)
            if (other != secret) EXPECT_FALSE(enable_secret::Matches(kept, other)) << other;
        texts.push_back(kept);
    }
    // std::unique finds only neighbouring duplicates, so the texts are sorted first. It returns
    // the end when no two are equal.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
}

TEST(EnableSecretText, OnlyTheMd5CryptShapeIsAKeptText) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"$1$abcd$2hDGYdE0UrwK2pqoiF6BB1", true},
        {"$1$saltsalt$qjXMvbEw8oaL.CzflDtaK/", true},
        {"$1$x$hiN0EG1U2OVhvWQBid7j81", true},
        {"$1$saltsalty$qjXMvbEw8oaL.CzflDtaK/", false},  // salt too long
        {"$1$$2hDGYdE0UrwK2pqoiF6BB1", false},           // no salt
        {"$1$abcd$2hDGYdE0UrwK2pqoiF6BB", false},        // digest too short
        {"$1$abcd$2hDGYdE0UrwK2pqoiF6BB12", false},      // digest too long
        {"$1$ab!d$2hDGYdE0UrwK2pqoiF6BB1", false},       // not the crypt alphabet
        {"$1$abcd$2hDGYdE0UrwK2pqoiF6B-1", false},
        {"$5$abcd$2hDGYdE0UrwK2pqoiF6BB1", false},
        {"$kqw$2314prt$mvc93xz", false},  // an older display's fixed text
        {"$1$Lwq.", false},
        {"cisco", false},
        {"", false},
    };
    // The letters of "class" belong to the crypt alphabet too, so only the fixed digest length of
    // 22 tells where the kept text stops and the password begins. A malformed text matches no
    // password, not even the common "cisco".
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(enable_secret::Is_Kept_Text(text), kept) << text;
        if (!kept) EXPECT_FALSE(enable_secret::Matches(text, "cisco")) << text;
        // Followed by a password, as a CHAP response carries it, a kept
        // text is still found at its head.
        if (kept) EXPECT_EQ(enable_secret::Leading_Kept_Text(text + "class"), text) << text;
    }
    // A kept text counts only at the very start: the one behind "class" is not found, and one cut
    // short gives an empty result.
    for (const std::string head : {"", "cisco", "class$1$abcd$2hDGYdE0UrwK2pqoiF6BB1", "$1$abcd$2hDG", "$kqw$2314prt$mvc93xz"})
        EXPECT_EQ(enable_secret::Leading_Kept_Text(head), "") << head;
}

TEST_F(PasswordTest, RouterEnablePromptAcceptsTheSecretFirst) {
    struct Case {
        std::string secret;
        std::string password;
        std::string entry;  // "\b" stands for Backspace
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"cisco", "", "cisco", true},
        {"cisco", "", "djtdp", false},  // the stored form is not the secret
        {"cisco", "", "Cisco", false},
        {"cisco", "class", "cisco", true},
        {"cisco", "class", "class", false},  // with a secret, only the secret
        {"", "class", "class", true},
        {"", "class", "clas", false},
        {"", "class", "clasx\bs", false},  // Backspace is part of the entry
        {"", "class", "", false},
    };
    // Each case gets a router of its own, so a refused entry does not use up tries of the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE("secret '" + c.secret + "' password '" + c.password + "' entry '" + c.entry + "'");
        frmDocument& router = router_at_enable_prompt(c.secret, c.password);
        const std::string out = printed(router, [&] {
            // "clasx\bs" reaches the prompt as 7 characters. An editing prompt would turn it into
            // "class" and accept it; this one compares all 7 and refuses.
            for (char ch : c.entry) key(router, ch == '\b' ? kBackspace : static_cast<int16_t>(ch));
            EXPECT_EQ(input(router), "Password:");
            key(router, kEnter);
        });
        // The printed text is the same for an accepted and a refused entry: the prompt's row
        // without any of the typed characters.
        EXPECT_EQ(out, "\r\nPassword:");
        if (c.accepted) {
            EXPECT_EQ(router.Record.Cli_Mode, 3);
            EXPECT_EQ(router.Record.Password_State, 0);
            EXPECT_EQ(input(router), "Router#");
        } else {
            EXPECT_EQ(router.Record.Cli_Mode, 2);
            EXPECT_EQ(router.Record.Password_State, 1);
            EXPECT_EQ(input(router), "Password:");
        }
    }
}

TEST_F(PasswordTest, ThreeWrongEnableEntriesEndThePrompt) {
    struct Case {
        std::string series;
        std::string model;
        std::string device_type;
        std::string wrong_answer;  // printed for each wrong entry
        std::string user_prompt;
    };
    const std::vector<Case> cases = {
        {"2600", "2621", "router", "\r\nPassword:", "Router>"},
        {"1900", "1912", "Switch1900", "\r\nPassword:\r\nIncorrect password\r\n", ">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device_type);
        frmDocument& device = new_router(c.series, c.model);
        std::string type_word = c.device_type;
        device.set_device_type(type_word);
        // This Enter wakes the console, since the device comes from new_router and not from
        // woken_router.
        key(device, kEnter);
        device.Record.Enable_Secret = enable_secret::Kept_Text("s3cret");
        type(device, "enable\n");
        ASSERT_EQ(device.Record.Password_State, 1);

        // Both entries are typed within one capture, so the answer must appear exactly twice with
        // nothing in between.
        EXPECT_EQ(printed(device, [&] { type(device, "one\ntwo\n"); }), c.wrong_answer + c.wrong_answer);
        EXPECT_EQ(device.Record.Password_State, 1);  // two wrong entries leave the prompt open
        EXPECT_EQ(input(device), "Password:");

        // The third wrong entry gets the usual answer first and "% Bad secrets" after it. Then the
        // prompt closes and the device stays in user mode.
        EXPECT_EQ(printed(device, [&] { type(device, "three\n"); }), c.wrong_answer + "\r\n% Bad secrets");
        EXPECT_EQ(device.Record.Password_State, 0);
        EXPECT_EQ(device.Record.Cli_Mode, 2);
        EXPECT_EQ(input(device), c.user_prompt);

        // A new "enable" starts a fresh prompt with fresh tries.
        type(device, "enable\ns3cret\n");
        EXPECT_EQ(device.Record.Cli_Mode, 3);
    }
}

TEST_F(PasswordTest, ConsoleLineLoginAllowsAnyNumberOfTries) {
    frmDocument& router = woken_router();
    router.Record.Console_Password = "line";
    // In this state the next Enter asks for the line password instead of showing the prompt, which
    // gives Password_State 2.
    router.Record.Console_State = "WAITING-FOR-A-RETURN";
    key(router, kEnter);
    ASSERT_EQ(router.Record.Password_State, 2);
    // Six tries are twice what the enable prompt allows, so a limit of three shared by both
    // prompts would show here.
    for (int attempt = 1; attempt <= 6; ++attempt) type(router, "wrong\n");
    EXPECT_EQ(router.Record.Password_State, 2);
    EXPECT_EQ(input(router), "Password:");
    // The enable password does not open the console line.
    router.Record.Enable_Password = "class";
    type(router, "class\n");
    EXPECT_EQ(router.Record.Password_State, 2);
    type(router, "line\n");
    EXPECT_EQ(router.Record.Password_State, 0);
    // The line password leads to user mode only; mode 3 still needs "enable".
    EXPECT_EQ(router.Record.Cli_Mode, 2);
    EXPECT_EQ(input(router), "Router>");
}

TEST_F(PasswordTest, AnEntryIsNeverShownStoredOrLogged) {
    // The mixed letters and digit are not part of any other text used here, so finding them
    // anywhere means the entry got out.
    const std::string secret = "Zq7xW";
    Recording_Telnet_Server telnet;
    state.set_telnet_server(&telnet);
    frmDocument& router = woken_router();
    // A telnet client watches this console.
    state.Telnet_Slot_Count = 1;
    state.Telnet_Sessions[1].Bound_Device = std::to_string(router.Record.Device_Number);
    state.Telnet_Sessions[1].Socket_Index = 1;

    router.Record.Enable_Secret = enable_secret::Kept_Text(secret);
    type(router, "enable\n");
    for (char ch : secret) {
        key(router, static_cast<int16_t>(ch));
        EXPECT_EQ(input(router), "Password:");
    }
    EXPECT_EQ(router.Typed_Text, secret);  // collected only here
    key(router, kEnter);
    EXPECT_EQ(router.Record.Cli_Mode, 3);
    // This entry makes sure the log has something in it, written after the password was typed; the
    // search for "test step" below proves that it was read back.
    strovan_log::log_failure("test step", "frmDocument", 9, "Subscript out of range");

    EXPECT_TRUE(router.Typed_Text.empty());
    EXPECT_EQ(screen(router).find(secret), std::string::npos);
    EXPECT_EQ(input(router).find(secret), std::string::npos);
    for (const auto& [slot, text] : telnet.sent) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    // The loop above would pass on an empty list, so this makes sure that the client was sent
    // something.
    EXPECT_FALSE(telnet.sent.empty());
    const History_Record& history = router.Record.History;
    // The history slots, like the typed words below, are counted from 1, hence the inclusive upper
    // bound.
    for (int n = 1; n <= History_Record::kHistorySlots; ++n) {
        EXPECT_EQ(history.Exec_History[n].find(secret), std::string::npos);
        EXPECT_EQ(history.Config_History[n].find(secret), std::string::npos);
    }
    EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0].find(secret), std::string::npos);
    for (int n = 1; n <= Max_Context_Words; ++n) {
        EXPECT_EQ(state.Current_Command_Context.Typed_Words[n].find(secret), std::string::npos);
    }
    const std::string log = log_text();
    EXPECT_NE(log.find("test step"), std::string::npos);
    EXPECT_EQ(log.find(secret), std::string::npos);
    state.set_telnet_server(nullptr);
}

TEST_F(PasswordTest, HelpKeysAtATelnetLoginAreJustCharacters) {
    frmDocument& router = woken_router();
    router.Record.Console_State = "TELNET-PASSWORD";
    router.Set_Input_Line("Password:");
    const std::string out = printed(router, [&] {
        type(router, "se");
        key(router, 63);  // "?"
        type(router, "cr");
        key(router, 9);  // TAB
        type(router, "t");
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(input(router), "Password:");
    // At this prompt the entry collects in Command_Line, not in Typed_Text, and "?" and TAB stay
    // in it as characters. No Enter is pressed, so the text is still there to compare.
    EXPECT_EQ(router.Command_Line, "se?cr\tt");
    // The parser never saw it, so no log line can show it.
    for (int n = 1; n <= Max_Context_Words; ++n) EXPECT_TRUE(state.Current_Command_Context.Typed_Words[n].empty());
}

TEST_F(PasswordTest, CatSwitchLoginAndEnable) {
    frmDocument& cat = cat_switch();
    // On this switch Enable_Password holds the login password, and Enable_Secret what its enable
    // prompt asks for.
    cat.Record.Enable_Password = "log";
    cat.Record.Enable_Secret = enable_secret::Kept_Text("ena");  // kept one-way like a router's secret
    ASSERT_EQ(cat.Record.Password_State, 1);

    EXPECT_EQ(printed(cat, [&] { type(cat, "nope\n"); }), "\r\nEnter password:\r\nSorry. Try again.\r\n");
    EXPECT_EQ(input(cat), "Enter password:");
    // The comparison minds case, so both entries are wrong. With "nope" that makes three, the
    // number that would have closed a router's enable prompt.
    type(cat, "Log\nLOG\n");
    EXPECT_EQ(cat.Record.Password_State, 1);  // no limit
    EXPECT_EQ(printed(cat, [&] { type(cat, "log\n"); }), "\r\nEnter password:");
    // Mode 27 is the switch's normal mode and 28 its enable mode, as the prompts show.
    EXPECT_EQ(cat.Record.Cli_Mode, 27);
    EXPECT_EQ(input(cat), "Console>");

    struct Case {
        std::string entry;
        int16_t mode;
        std::string printed;
        std::string input;
    };
    const std::vector<Case> cases = {
        {"ena", 28, "", "Console> (enable) "},
        {"en", 27, "\r\n% Bad secrets", "Console>"},  // one try only
        {"fna", 27, "\r\n% Bad secrets", "Console>"},
    };
    // An entry closes the prompt whether it is right or wrong, so mode, suffix and both state
    // fields are set again for each case. "en" shows that the beginning of the secret is not
    // enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // What the switch's "enable" leaves.
        cat.Record.Cli_Mode = 27;
        cat.Record.Prompt_Suffix = global::prompt_suffix_for(26);
        cat.Record.Password_State = 2;
        cat.Record.Console_State = "Enable-Password";
        EXPECT_EQ(printed(cat, [&] { type(cat, c.entry + "\n"); }), c.printed);
        EXPECT_EQ(cat.Record.Cli_Mode, c.mode);
        EXPECT_EQ(cat.Record.Password_State, 0);
        EXPECT_EQ(input(cat), c.input);
    }
}

TEST_F(PasswordTest, CatSwitchRefusedEnableDoesNotOpenTheEnableModeOnTheNextLogin) {
    frmDocument& cat = cat_switch();
    // No login password is set, so Enter alone logs in.
    key(cat, kEnter);  // empty login password
    ASSERT_EQ(cat.Record.Cli_Mode, 27);
    cat.Record.Enable_Secret = enable_secret::Kept_Text("ena");
    cat.Record.Password_State = 2;
    cat.Record.Console_State = "Enable-Password";
    type(cat, "wrong\n");
    // The refusal has to clear this. If "Enable-Password" stayed, the login further down could be
    // taken for an enable entry and end in mode 28 instead of 27.
    EXPECT_EQ(cat.Record.Console_State, "");
    // "quit": back to the login prompt.
    state.Current_Command_Context.Command_Words[1] = "quit";
    cat.Record.Cli_Mode = 26;
    cat.Record.Password_State = 1;
    key(cat, kEnter);
    EXPECT_EQ(cat.Record.Cli_Mode, 27);
}

TEST_F(PasswordTest, CatSwitchPasswordChange) {
    struct Case {
        std::string state;
        std::string keys;
        std::string printed;
        std::string login_after;
        std::string enable_after;
        int16_t mode_after;
    };
    // "Switch-Password" changes the login password and "Switch-Enable-Password" the secret; the
    // other one must stay as it was. A change that succeeds ends in mode 28, while a wrong old
    // password or a mismatch leaves mode 27 and both passwords alone. A wrong old password ends
    // the dialogue at once, without asking for a new one.
    const std::vector<Case> cases = {
        {"Switch-Password", "old\nnew\nnew\n",
         "\r\nEnter old password\r\nEnter new password:\r\nPassword Changed.", "new", "oldena", 28},
        {"Switch-Enable-Password", "oldena\nnew\nnew\n",
         "\r\nEnter old password:\r\nEnter new password:\r\nPassword Changed.", "old", "new", 28},
        {"Switch-Password", "bad\n", "\r\nSorry password incorrect.", "old", "oldena", 27},
        {"Switch-Password", "old\nnew\nnex\n",
         "\r\nEnter old password\r\nEnter new password:\r\nMismatch - password unchanged.", "old", "oldena", 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + " " + c.keys);
        frmDocument& cat = cat_switch();
        cat.Record.Enable_Password = "old";
        cat.Record.Enable_Secret = enable_secret::Kept_Text("oldena");
        type(cat, "old\n");
        ASSERT_EQ(cat.Record.Cli_Mode, 27);
        cat.Record.Console_State = c.state;

        key(cat, 'x');
        key(cat, kBackspace);  // no editing here either
        EXPECT_EQ(cat.Typed_Text, "x\b");
        EXPECT_EQ(input(cat), "Enter old password:");
        // Without this the entry would be "x\bold", and the right old password would be refused.
        cat.Typed_Text.clear();
        EXPECT_EQ(printed(cat, [&] { type(cat, c.keys); }), c.printed);
        EXPECT_EQ(cat.Record.Enable_Password, c.login_after);
        // The stored secret cannot be compared as text, so Matches checks it, and the next line
        // makes sure the plain word is not in it.
        EXPECT_TRUE(enable_secret::Matches(cat.Record.Enable_Secret, c.enable_after));
        EXPECT_EQ(cat.Record.Enable_Secret.find(c.enable_after), std::string::npos);
        EXPECT_EQ(cat.Record.Cli_Mode, c.mode_after);
        EXPECT_EQ(cat.Record.Console_State, "");
        // The step and both buffers go back to empty after success and failure alike, so a later
        // dialogue starts at its first question and no typed password stays in the window.
        EXPECT_EQ(cat.Cat_Password_Step, 0);
        EXPECT_TRUE(cat.Typed_Text.empty());
        EXPECT_TRUE(cat.Cat_New_Password.empty());
        // The cases end in different modes, so the expected prompt is taken from the device
        // itself.
        EXPECT_EQ(input(cat), cat.Prompt());
    }
}

// Typing leaves the question as it is, and only Enter moves on to the next one. The last entry
// gets no Enter, so the test ends with the dialogue still open at its third question.
TEST_F(PasswordTest, CatSwitchPasswordChangeShowsEachStepsQuestion) {
    frmDocument& cat = cat_switch();
    cat.Record.Enable_Password = "old";
    type(cat, "old\n");
    cat.Record.Console_State = "Switch-Password";
    type(cat, "old\n");
    EXPECT_EQ(input(cat), "Enter new password:");
    type(cat, "n");
    EXPECT_EQ(input(cat), "Enter new password:");
    key(cat, kEnter);
    EXPECT_EQ(input(cat), "Retype new password:");
    type(cat, "n");
    EXPECT_EQ(input(cat), "Retype new password:");
}

}  // namespace
}  // namespace console_test
