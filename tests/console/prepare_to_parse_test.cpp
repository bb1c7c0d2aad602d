/*
 * Runs typed console lines through Prepare_to_Parse against a small table compiled in the test.
 * Each check looks at the line handed to the parser, the word arrays left in the context, the
 * remembered access-list number and the parser's verdict. The Prepare fixture keeps the typed
 * line, context, saved number and parser alive between calls, so a test that prepares several
 * lines also sees what earlier ones left behind. Separate tests cover blank handling and the
 * conversion of a parse position into a console column; those that need the mode tables initialize
 * them first.
 */
#include "simulator/console/prepare_to_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/devices/modes.h"
#include "tests/console/table_source.h"

namespace {

// A section heading holds the device and mode words that begin a parse line, so "show version" is
// found as "router privmode show version". The two access-list ranges are separate keywords, which
// is why a typed number has to be turned into the right one before parsing.
constexpr std::string_view table = R"(
[router privmode]
show ip route
show version
[router globmode]
access-list <1-99> permit any
access-list <1-99> permit A.B.C.D:ip
access-list <100-199> deny ip any any
access-list <100-199> permit ip any any
hostname WORD:word
)";

class Prepare : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the context and the saved access-list
    // number start empty every time and carry over only between calls inside one test.
    Prepare() : parser_(console_test::parser_for(table)) {}

    // The line is kept in typed_ because Prepare_to_Parse rewrites it in place, and tests read the
    // cleaned text there afterwards. Mode 4 is global configuration, 3 privileged and 5 an
    // Ethernet interface, as the expected parse lines show.
    console::Prepared_Line prepare(std::string line, std::string_view device = "router", int16_t mode = 4) {
        typed_ = std::move(line);
        return console::Prepare_to_Parse(typed_, device, mode, saved_acl_, context_, parser_);
    }
    // Words are counted from 1. Asking for one slot more than the line has words also proves that
    // the slot behind the last word is empty.
    std::vector<std::string> words(const platform::FixedTable<std::string, 26>& slots, int count) const {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back(slots[i]);
        return out;
    }

    Parser_Class parser_;
    Command_Context context_;
    std::string saved_acl_;
    std::string typed_;
};

// Typed_Words keep the letter case, Command_Words are lower-cased and Expanded_Words hold the
// table's keywords. The parse line keeps the typed case and still executes, so matching must
// ignore case.
TEST_F(Prepare, BlanksCollapseAndWordsKeepThreeForms) {
    const console::Prepared_Line prepared = prepare("  SHOW    ip  Route ", "router", 3);
    EXPECT_EQ(typed_, "SHOW ip Route");
    EXPECT_EQ(context_.Normalized_Line, "SHOW ip Route");
    EXPECT_EQ(prepared.Parse_Line, "router privmode SHOW ip Route");
    EXPECT_EQ(words(context_.Typed_Words, 4), (std::vector<std::string>{"SHOW", "ip", "Route", ""}));
    EXPECT_EQ(words(context_.Command_Words, 4), (std::vector<std::string>{"show", "ip", "route", ""}));
    EXPECT_EQ(words(context_.Expanded_Words, 4), (std::vector<std::string>{"show", "ip", "route", ""}));
    EXPECT_EQ(parser_.Should_Execute(), "True");
}

TEST(Normalize, EveryRunOfBlanksBecomesOne) {
    EXPECT_EQ(console::Normalize_Command_Line("show    ip  route"), "show ip route");
    EXPECT_EQ(console::Normalize_Command_Line("   "), "");
    // The long run shows that collapsing does not stop after a fixed number of blanks.
    EXPECT_EQ(console::Normalize_Command_Line("a" + std::string(300, ' ') + "b"), "a b");
}

// A tab, and any other white space a file may hold, separates words as a
// blank does: in front of a line, between words, beside blanks, alone.
TEST(Normalize, TabsAndOtherWhiteSpaceAreBlanks) {
    EXPECT_EQ(console::Normalize_Command_Line("a\t b"), "a b");
    EXPECT_EQ(console::Normalize_Command_Line("\tip address 10.0.0.1 255.0.0.0"), "ip address 10.0.0.1 255.0.0.0");
    EXPECT_EQ(console::Normalize_Command_Line(" \t network 10.0.0.0\t"), "network 10.0.0.0");
    EXPECT_EQ(console::Normalize_Command_Line("ip\thost\tPC1\v10.0.0.5\f"), "ip host PC1 10.0.0.5");
    EXPECT_EQ(console::Normalize_Command_Line("\t\r"), "");
    EXPECT_TRUE(console::Is_Comment_Line("\t! a comment"));
}

// The blank at the end tells the parser that the mode word is finished and no command word has
// begun, so the completed text is still the mode name.
TEST_F(Prepare, EmptyLineLeavesABlankAtTheEndOfTheParseLine) {
    const console::Prepared_Line prepared = prepare("", "router", 3);
    EXPECT_EQ(prepared.Parse_Line, "router privmode ");
    EXPECT_EQ(context_.Command_Words[1], "");
    EXPECT_EQ(parser_.Tabbed_Reply(), "privmode");
}

// saved_after is the remembered number once the row has run. The rows share one fixture, so it may
// come from an earlier row.
struct Acl_Case {
    std::string_view line;
    std::string_view device;
    int16_t mode;
    std::string_view parse_line;
    std::string_view expanded_number;
    std::string_view saved_after;
    std::string_view execute;
};

// Row order matters: "acc 99" leaves 99 as the saved number, and the rows after it expect 99
// because a line that is not rewritten leaves the saved number alone. Moving or removing that row
// changes what they must expect.
TEST_F(Prepare, AccessListNumberIsRewrittenOnlyForRoutersInGlobalConfiguration) {
    const Acl_Case cases[] = {
        {"access-list 150 deny ip any any", "router", 4, "router globmode access-list <100-199> deny ip any any",
         "150", "150", "True"},
        {"access-list 10 permit any", "router", 4, "router globmode access-list <1-99> permit any", "10", "10",
         "True"},
        {"access-list 10", "router", 4, "router globmode access-list <1-99> ", "10", "10", "False"},
        {"acc 99 permit 10.1.1.1", "router", 4, "router globmode acc <1-99> permit 10.1.1.1", "99", "99", "True"},
        {"access-list 250 permit any", "router", 4, "router globmode access-list 250 permit any", "", "99",
         "False"},
        {"access-list abc permit any", "router", 4, "router globmode access-list abc permit any", "", "99",
         "False"},
        {"access-list 99999 permit any", "router", 4, "router globmode access-list 99999 permit any", "", "99",
         "False"},
        {"access-list 10 permit any", "Switch2900", 4, "Switch2900 globmode access-list 10 permit any", "", "99",
         "False"},
        {"access-list 10 permit any", "router", 5, "router ethemode access-list 10 permit any", "", "99",
         "False"},
        // The placeholder typed by hand stands for itself, not for an earlier number.
        {"access-list <1- permit any", "router", 4, "router globmode access-list <1- permit any", "<1-", "99",
         "True"},
    };
    for (const Acl_Case& c : cases) {
        const console::Prepared_Line prepared = prepare(std::string(c.line), c.device, c.mode);
        EXPECT_EQ(prepared.Parse_Line, c.parse_line) << c.line;
        EXPECT_EQ(context_.Expanded_Words[2], c.expanded_number) << c.line;
        // Cuts the second word out of the row's line. For "access-list 10" there is no second
        // blank, so the length becomes huge and substr stops at the end, giving "10". The typed
        // number has to survive even where the parse line carries a placeholder.
        EXPECT_EQ(context_.Typed_Words[2], std::string(c.line).substr(c.line.find(' ') + 1,
                                                                     c.line.find(' ', c.line.find(' ') + 1) -
                                                                         c.line.find(' ') - 1))
            << c.line;
        EXPECT_EQ(saved_acl_, c.saved_after) << c.line;
        EXPECT_EQ(parser_.Should_Execute(), c.execute) << c.line;
    }
}

TEST_F(Prepare, ExpandedWordsFollowTheParser) {
    prepare("acc 150 d ip a an");
    // The number comes back as typed although the parser saw <100-199>, while the shortened words
    // become full keywords.
    EXPECT_EQ(words(context_.Expanded_Words, 7),
              (std::vector<std::string>{"access-list", "150", "deny", "ip", "any", "any", ""}));
    prepare("host R1");
    // A free word expands to its placeholder in lower case, so a command that needs the actual
    // name must read Typed_Words.
    EXPECT_EQ(words(context_.Expanded_Words, 2), (std::vector<std::string>{"hostname", "word"}));
    EXPECT_EQ(context_.Typed_Words[2], "R1");
}

TEST_F(Prepare, NoWordOfALongerEarlierLineLingers) {
    prepare("a b c d e f g h i j k l m n");
    EXPECT_EQ(context_.Command_Words[14], "n");
    prepare("show version", "router", 3);
    // The 14 words of the first line reach beyond the two of the second, so slots 3 to 26, the end
    // of the arrays, must be emptied by the second call.
    for (int i = 3; i <= 26; ++i) {
        EXPECT_EQ(context_.Command_Words[i], "") << i;
        EXPECT_EQ(context_.Typed_Words[i], "") << i;
        EXPECT_EQ(context_.Expanded_Words[i], "") << i;
    }
}

TEST_F(Prepare, OverlongLineKeepsTwentySixWordsAndStillParses) {
    prepare("show version", "router", 3);
    // Making the verdict "True" first proves that the "False" at the end belongs to the overlong
    // line and is not left over.
    ASSERT_EQ(parser_.Should_Execute(), "True");
    std::string line = "show";
    for (int i = 2; i <= 30; ++i) line += " w" + std::to_string(i);
    const console::Prepared_Line prepared = prepare(line, "router", 3);
    EXPECT_TRUE(prepared.Words_Dropped);
    EXPECT_EQ(context_.Typed_Words[26], "w26");
    // The limit of 26 concerns the word arrays; the normalized line and the parse line still carry
    // all 30 words.
    EXPECT_EQ(context_.Normalized_Line, line);
    EXPECT_EQ(parser_.parse_line(), "router privmode " + line);
    EXPECT_EQ(parser_.Should_Execute(), "False");
}

// These fields share the context with the word arrays, so preparation may not clear the context as
// a whole.
TEST_F(Prepare, PreparationLeavesTheConsoleFieldsAlone) {
    context_.Negate_Flag = -1;
    context_.Action_Argument = "0000.1111.2222";
    context_.Command_Device_Type = "router";
    context_.Saved_Input_Lines[0] = "sh";
    prepare("show version", "router", 3);
    EXPECT_EQ(context_.Negate_Flag, -1);
    EXPECT_EQ(context_.Action_Argument, "0000.1111.2222");
    EXPECT_EQ(context_.Command_Device_Type, "router");
    EXPECT_EQ(context_.Saved_Input_Lines[0], "sh");
}

struct Caret_Column_Case {
    int16_t position;
    std::string_view hostname;
    int16_t mode;
    int16_t column;
};

// The column is the position, less the device and mode words with their blanks, plus the prompt
// length. "router privmode " has 16 characters and "R1#" has 3, so 18 gives 5; 15 would give 2 and
// is raised to 3. "Router(config)#" has 15, so 24 gives 23.
TEST(Caret_Column, ParsePositionBecomesAConsoleColumn) {
    global::Initialize_Mode_Tables();
    const Caret_Column_Case cases[] = {
        {18, "R1", 3, 5},  // "R1#shw ver": the third letter of "shw"
        {15, "R1", 3, 3},  // never left of the prompt's end
        {24, "Router", 4, 24 - 16 + 15},
    };
    for (const Caret_Column_Case& c : cases) {
        EXPECT_EQ(console::Caret_Column_On_Console(c.position, "router", c.mode, c.hostname), c.column) << c.position;
    }
}

TEST(Invalid_Input_Marker, CaretLineUnderTheBadCharacter) {
    global::Initialize_Mode_Tables();
    int16_t caret = 18;
    std::string output = "earlier output";
    int16_t ready = 0;
    // The caret is converted in place, the earlier output is replaced, and ready is set to -1.
    // Column 5 puts five blanks in front of the caret.
    execute_cmd::Invalid_Input_Marker(caret, "router", 3, "R1", output, ready);
    EXPECT_EQ(output, "\r\n     ^\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_EQ(ready, -1);
    EXPECT_EQ(caret, 5);

    // A second call converts the converted column again.
    execute_cmd::Invalid_Input_Marker(caret, "router", 3, "R1", output, ready);
    // Taken as a parse position, 5 gives 5 - 16 + 3 = -8, which is raised to the prompt's end at
    // 3. A caller must therefore pass a fresh parse position each time.
    EXPECT_EQ(caret, 3);

    // Position 0 means there is no place to point at, so the caret line is left out and the
    // message stands alone.
    caret = 0;
    execute_cmd::Invalid_Input_Marker(caret, "router", 3, "R1", output, ready);
    EXPECT_EQ(output, "\r\n% Invalid input detected at '^' marker.\r\n");
}

}  // namespace
