// "?" help and TAB completion at the console, typed key by key: the lists
// after a blank and after a word, completion with and without "no", LINE
// arguments, and the 5000-style switch whose "?" is answered on Enter.

#include <algorithm>
#include <filesystem>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

constexpr int16_t kCtrlA = 1, kTab = 9, kEnter = 13, kQuestion = 63;

// One line of a list after a blank: the keyword in 24 columns and its help.
std::string help_line(const std::string& keyword) {
    std::string line = "\r\n" + keyword;
    line.append(24 - keyword.size(), ' ');
    return line + "help for " + keyword;
}

// One entry of a completion list: the keyword in 20 columns.
std::string completion(const std::string& keyword) { return keyword + std::string(20 - keyword.size(), ' '); }

std::string cat_heading() { return "\r\nCommands: \r\n" + std::string(70, '-') + "\r\n"; }

class HelpTest : public Console_Test {
protected:
    void SetUp() override {
        Console_Test::SetUp();
        std::vector<Command_Path_Record> table = test_table();
        table.push_back(path("router", "ethemode", {"description", "LINE"}));
        table.push_back(path("Switch5000", "susermode", {"show", "port"}));
        table.push_back(path("Switch5000", "susermode", {"set", "length", "WORD"}));
        Install_Command_Parser(std::make_unique<Parser_Class>(table));
    }

    // A router in Ethernet interface configuration mode, its prompt shown.
    frmDocument& interface_router() {
        frmDocument& router = woken_router();
        type(router, "enable\nconfigure terminal\ninterface e0\n");
        EXPECT_EQ(input(router), "Router(config-if)#");
        return router;
    }

    // A 5000-style switch logged in (its login password is empty).
    frmDocument& logged_in_cat() {
        frmDocument& cat = *state.Add_Device_Window();
        cat.Add_Router_Series_Model("5000", "5002");
        std::string type_word = "Switch5000";
        cat.set_device_type(type_word);
        key(cat, kEnter);
        EXPECT_EQ(input(cat), "Console>");
        return cat;
    }
};

TEST_F(HelpTest, QuestionMarkListsWhatMayFollow) {
    struct Case {
        std::string typed;
        std::string printed;
        std::string help_marker;
    };
    const std::string first_words =
        help_line("show") + help_line("systat") + help_line("enable") + help_line("ping") + help_line("copy");
    const std::vector<Case> cases = {
        // Every first word of the mode with its help.
        {"", "\r\nRouter>?" + first_words, ""},
        {"no", "\r\nRouter>no?" + first_words, ""},
        // After a blank: the next words with their help.
        {"show ", "\r\nRouter>show ?" + help_line("version") + help_line("ip"), ""},
        {"sh ", "\r\nRouter>sh ?" + help_line("version") + help_line("ip"), ""},
        // After a word: the keywords that complete it, then an empty line.
        {"s", "\r\nRouter>s?\r\n" + completion("show") + completion("systat") + "\r\n", "questionmark"},
        {"show v", "\r\nRouter>show v?\r\n" + completion("version") + "\r\n", "questionmark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        frmDocument& router = woken_router();
        type(router, c.typed);
        EXPECT_EQ(printed(router, [&] { key(router, kQuestion); }), c.printed);
        // The line stays as typed, without the "?".
        EXPECT_EQ(input(router), "Router>" + c.typed);
        EXPECT_EQ(router.Record.Help_Marker, c.help_marker);
        EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0], c.typed);
    }
}

TEST_F(HelpTest, NoWordsAreLeftOutOfTheNextWordList) {
    frmDocument& router = interface_router();
    type(router, "no ip ");
    EXPECT_EQ(printed(router, [&] { key(router, kQuestion); }),
              "\r\nRouter(config-if)#no ip ?" + help_line("address"));
    EXPECT_EQ(input(router), "Router(config-if)#no ip ");
}

TEST_F(HelpTest, FreeTextArgumentGetsNoList) {
    frmDocument& router = interface_router();
    type(router, "description link to ");
    EXPECT_EQ(printed(router, [&] { key(router, kQuestion); }), "\r\nRouter(config-if)#description link to ?");
    type(router, "hq");
    EXPECT_EQ(printed(router, [&] { key(router, kQuestion); }), "");
    EXPECT_EQ(input(router), "Router(config-if)#description link to hq");
}

TEST_F(HelpTest, TabCompletesTheLastWord) {
    struct Case {
        bool interface_mode;
        std::string typed;
        std::string line_after;  // the input line after TAB, prompt included
        std::string printed;
    };
    const std::vector<Case> cases = {
        // Only the last word is completed; the words before it stay as typed.
        {false, "sh ver", "Router>sh version ", ""},
        {false, "sh", "Router>show ", ""},
        {false, "show  ip r", "Router>show ip route ", ""},
        // Ambiguous, unknown or blank: the line is printed again and stays.
        {false, "s", "Router>s", "\r\nRouter>s"},
        {false, "xyz", "Router>xyz", "\r\nRouter>xyz"},
        {false, "", "Router>", "\r\nRouter>"},
        // "no" in front is kept.
        {true, "no sh", "Router(config-if)#no shutdown ", ""},
        {true, "no  ip addr", "Router(config-if)#no ip address ", ""},
        {true, "no ip addr", "Router(config-if)#no ip address ", ""},
        {true, "no", "Router(config-if)#no", ""},
        {true, "no ", "Router(config-if)#no ", ""},
        {true, "nos", "Router(config-if)#nos", ""},
        {true, "no xyz", "Router(config-if)#no xyz", "\r\nRouter(config-if)#no xyz"},
        // Free text is never completed.
        {true, "description up", "Router(config-if)#description up", ""},
        {true, "description link to", "Router(config-if)#description link to", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        frmDocument& router = c.interface_mode ? interface_router() : woken_router();
        type(router, c.typed);
        EXPECT_EQ(printed(router, [&] { key(router, kTab); }), c.printed);
        EXPECT_EQ(input(router), c.line_after);
        EXPECT_EQ(router.Record.Help_Marker, "tab");
    }
}

TEST_F(HelpTest, CompletedLineRunsAndKeepsTheCaretFromItsEnd) {
    frmDocument& router = woken_router();
    type(router, "sh ver");
    key(router, kCtrlA);  // caret to the start: six characters from the end
    key(router, kTab);
    EXPECT_EQ(input(router), "Router>sh version ");
    EXPECT_EQ(router.Cursor_Offset, 6);
    EXPECT_EQ(router.txtin().SelStart, static_cast<int>(input(router).size()) - 6);
    key(router, kEnter);
    ASSERT_FALSE(executor.runs.empty());
    EXPECT_EQ(executor.runs.back().command, "show version");
}

TEST_F(HelpTest, CatSwitchAnswersQuestionMarkOnEnter) {
    frmDocument& cat = logged_in_cat();
    key(cat, kQuestion);
    // The "?" is typed into the line; nothing is printed yet.
    EXPECT_EQ(input(cat), "Console>?");
    EXPECT_EQ(printed(cat, [&] { key(cat, kEnter); }),
              "\r\n?" + cat_heading() + "show                    help for show" + help_line("set"));
    EXPECT_EQ(input(cat), "Console>");
    EXPECT_TRUE(executor.runs.empty());

    type(cat, "s?");
    EXPECT_EQ(printed(cat, [&] { key(cat, kEnter); }), "s" + cat_heading() + completion("show") + completion("set"));
    EXPECT_EQ(input(cat), "Console>s");

    type(cat, "et ?");
    EXPECT_EQ(printed(cat, [&] { key(cat, kEnter); }), "\r\n?" + help_line("length"));
    EXPECT_EQ(input(cat), "Console>set ");
}

TEST_F(HelpTest, CatSwitchTabCompletesLikeARouter) {
    frmDocument& cat = logged_in_cat();
    type(cat, "sh p");
    key(cat, kTab);
    EXPECT_EQ(input(cat), "Console>sh port ");
}

TEST_F(HelpTest, RealCommandTableAnswers) {
    Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
    ASSERT_EQ(Command_Parser().load_problem(), "");

    // Every first word of the user mode, in table order, each in 24 columns
    // followed by its help text.
    std::string expected = "\r\nRouter>?";
    std::vector<std::string> listed;
    for (int r = 1; r <= Command_Parser().record_count(); ++r) {
        const Command_Path_Record& record = Command_Parser().record(r);
        if (record.Words[1].Keyword != "router" || record.Words[2].Keyword != "usermode") continue;
        const std::string& keyword = record.Words[3].Keyword;
        if (std::find(listed.begin(), listed.end(), keyword) != listed.end()) continue;
        listed.push_back(keyword);
        ASSERT_LE(keyword.size(), 24u);
        expected += "\r\n" + keyword + std::string(24 - keyword.size(), ' ') + record.Words[3].Help_Text;
    }
    ASSERT_GE(listed.size(), 5u);
    frmDocument& router = woken_router();
    EXPECT_EQ(printed(router, [&] { key(router, kQuestion); }), expected);

    type(router, "sh ver");
    key(router, kTab);
    EXPECT_EQ(input(router), "Router>sh version ");
    key(router, kEnter);
    EXPECT_EQ(executor.runs.back().command, "show version");
}

}  // namespace
}  // namespace console_test
