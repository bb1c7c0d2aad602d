/*
 * Checks how the command parser matches a typed line against a table of commands and what it then
 * answers. A test writes a small table as text, has it compiled into records, and passes lines to
 * Parse_Commands, each starting with the device type and mode that the console puts before the
 * typed words. Those two are levels 1 and 2, so the first typed word is level 3. The replies,
 * caret and flags are read back afterwards and belong to the last line parsed, so they must be
 * read before the next call. The closing test runs one table through two parsers, with and without
 * shortcuts, and expects equal answers.
 */
#include "simulator/console/parser_class.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/console/table_source.h"

namespace {

using console_test::crlf_line;
using console_test::field20;
using console_test::parser_for;

// A heading in brackets names the device type and mode for the commands below it. Lines with a
// question mark attach help text to a keyword, and only the plain lines become records, so this
// table has two.
constexpr std::string_view show_table = R"(
[router privmode]
? show    = Show running system information
? version = System hardware and software status
? ip      = IP information
? route   = IP routing table
show version
show ip route
)";

// Full_Command expands every word and keeps the device type and mode. Tabbed_Reply leaves those
// two out and completes just the last word, so "sh ver" becomes "sh version" with "sh" as typed.
// The <cr> entry says that the command can end here.
TEST(Parser, AbbreviatedCommandExpandsAndExecutes) {
    Parser_Class parser = parser_for(show_table);
    parser.Parse_Commands("router privmode sh ver");
    EXPECT_EQ(parser.Full_Command(), "router privmode show version");
    EXPECT_EQ(parser.Should_Execute(), "True");
    EXPECT_EQ(parser.Tabbed_Reply(), "sh version");
    EXPECT_EQ(parser.Space_Question_Reply(), crlf_line("<cr>", ""));
    EXPECT_EQ(parser.Ambiguous(), 0);
    EXPECT_EQ(parser.Is_Line_Commmand(), 0);
}

// The caret is an offset from 0 into the whole line, device type and mode included. In "router
// privmode shw ver" the typed text starts at 16, so the "w" is at 18.
struct Caret_Case {
    std::string_view line;
    int16_t caret;
};

TEST(Parser, CaretMarksFirstCharacterNoKeywordContinues) {
    const Caret_Case cases[] = {
        {"router privmode shw ver", 18},   // third letter of "shw"
        {"router privmode show xyz", 21},  // "x": no keyword begins like "xyz"
        {"router privmode xyz", 16},       // no keyword starts with "x"
        {"router privmode show ip rxt", 25},  // "x", the first letter no keyword continues
        {"switch1900 privmode show", 0},   // no record of that device type
    };
    // One parser serves all the lines, so the last case also shows that the caret is reset: it
    // must be 0 right after a line that gave 25.
    Parser_Class parser = parser_for(show_table);
    for (const Caret_Case& c : cases) {
        parser.Parse_Commands(c.line);
        EXPECT_EQ(parser.Should_Execute(), "False") << c.line;
        EXPECT_EQ(parser.Carrot_Count(), c.caret) << c.line;
    }
}

// Two kinds of flag meet here: ambiguous is a number, -1 or 0, while execute is the text "True" or
// "False".
struct Ambiguity_Case {
    std::string_view line;
    int16_t ambiguous;
    std::string_view execute;
    std::string_view tabbed;
};

TEST(Parser, AmbiguityIsJudgedAtTheLastWord) {
    Parser_Class parser = parser_for(R"(
[router globmode]
interface WORD:word
ip routing
)");
    // In "i routing" the interface record answers the tab key, because its WORD placeholder
    // accepts "routing"; hence "i word". A lone "i" fits both interface and ip, so the tab key
    // leaves it as typed, while "in" already fits interface alone.
    const Ambiguity_Case cases[] = {
        // "interface" alone names no interface: it stops short.
        {"router globmode i", -1, "False", "i"},
        {"router globmode in", 0, "False", "interface"},
        {"router globmode int", 0, "False", "interface"},
        {"router globmode interface", 0, "False", "interface"},
        {"router globmode i routing", 0, "True", "i word"},  // level 3 is not the last word
        {"router globmode int e0", 0, "True", "int word"},  // the interface rule
        {"router globmode ip", 0, "False", "ip"},
        {"router globmode ip r", 0, "True", "ip routing"},
    };
    for (const Ambiguity_Case& c : cases) {
        parser.Parse_Commands(c.line);
        EXPECT_EQ(parser.Ambiguous(), c.ambiguous) << c.line;
        EXPECT_EQ(parser.Should_Execute(), c.execute) << c.line;
        EXPECT_EQ(parser.Tabbed_Reply(), c.tabbed) << c.line;
    }
}

// Both parsers hold the same three commands in a different order. The match for a fully typed "ip"
// must come out the same in both, while the help lists at the end do depend on the order.
TEST(Parser, ExactKeywordIsNeverAmbiguousWhateverTheFileOrder) {
    Parser_Class ip_first = parser_for(R"(
[router globmode]
? ip  = Global IP configuration subcommands
? ipx = Novell/IPX global configuration commands
ip routing
ip route WORD:word
ipx routing
)");
    Parser_Class ipx_first = parser_for(R"(
[router globmode]
? ip  = Global IP configuration subcommands
? ipx = Novell/IPX global configuration commands
ipx routing
ip routing
ip route WORD:word
)");
    ip_first.Parse_Commands("router globmode ip");
    ipx_first.Parse_Commands("router globmode ip");
    EXPECT_EQ(ip_first.Ambiguous(), 0);
    EXPECT_EQ(ipx_first.Ambiguous(), 0);
    EXPECT_EQ(ip_first.Full_Command(), "router globmode ip");
    // A keyword typed in full names itself, whichever record comes first:
    // "ip routing" never runs as "ipx routing".
    EXPECT_EQ(ipx_first.Full_Command(), "router globmode ip");
    ipx_first.Parse_Commands("router globmode ip routing");
    EXPECT_EQ(ipx_first.Full_Command(), "router globmode ip routing");
    EXPECT_EQ(ipx_first.Should_Execute(), "True");
    ipx_first.Parse_Commands("router globmode ip ");
    EXPECT_EQ(ipx_first.Space_Question_Reply().find("ipx"), std::string::npos);
    // Two of the three records start with exactly "ip". A count of 3 would mean that the ipx
    // record had been kept as a partial match.
    EXPECT_EQ(ip_first.Return_Command_Count(), 2);
    EXPECT_EQ(ipx_first.Return_Command_Count(), 2);

    // "ip" is contained in "ipx", so neither help list takes it again.
    ipx_first.Parse_Commands("router globmode i");
    EXPECT_EQ(ipx_first.Question_Reply(), field20("ipx"));
    ipx_first.Parse_Commands("router globmode ");
    EXPECT_EQ(ipx_first.Space_Question_Reply(), crlf_line("ipx", "Novell/IPX global configuration commands"));
    // Here "ip" is listed first, and "ipx" is not contained in it, so both entries appear.
    ip_first.Parse_Commands("router globmode i");
    EXPECT_EQ(ip_first.Question_Reply(), field20("ip") + field20("ipx"));
}

// Question_Reply completes the word being typed, and Space_Question_Reply lists what may follow
// it. Nothing in the first table is longer than "show", so the first reply is empty. The second
// reply has no "route", which belongs one level further down, after "ip".
TEST(Parser, QuestionAfterCompleteKeywordListsOnlyLongerKeywords) {
    Parser_Class plain = parser_for(show_table);
    plain.Parse_Commands("router privmode show");
    EXPECT_EQ(plain.Question_Reply(), "");
    EXPECT_EQ(plain.Space_Question_Reply(),
              crlf_line("version", "System hardware and software status") + crlf_line("ip", "IP information"));

    Parser_Class longer = parser_for(R"(
[router privmode]
show version
showcase now
)");
    longer.Parse_Commands("router privmode show");
    EXPECT_EQ(longer.Question_Reply(), field20("showcase"));
}

// The help line for "version" must not show up, since that word only occurs as a second word, and
// the commands of privmode must stay out as well. The lists are built from the records that fit
// the mode, not from the help lines.
TEST(Parser, EmptyLineListsEveryFirstWordOfTheMode) {
    Parser_Class parser = parser_for(R"(
[router usermode]
? disable = Turn off privileged commands
? enable  = Turn on privileged commands
? show    = Show running system information
? version = System hardware and software status
disable
enable
show version
[router privmode]
? configure = Enter configuration mode
? terminal  = Configure from the terminal
configure terminal
)");
    parser.Parse_Commands("router usermode ");
    EXPECT_EQ(parser.Space_Question_Reply(), crlf_line("disable", "Turn off privileged commands") +
                                                 crlf_line("enable", "Turn on privileged commands") +
                                                 crlf_line("show", "Show running system information"));
    // With nothing typed, the last word of the line is the mode itself, and that is what the tab
    // key returns.
    EXPECT_EQ(parser.Tabbed_Reply(), "usermode");
    EXPECT_EQ(parser.Should_Execute(), "False");
}

TEST(Parser, WordArgumentMovesTheCaretToTheRefusedWordAfterIt) {
    Parser_Class parser = parser_for(R"(
[router globmode]
hostname WORD:word
)");
    parser.Parse_Commands("router globmode hostname foo bar");
    EXPECT_EQ(parser.Should_Execute(), "False");
    // Counted from 0, "hostname" starts at 16, "foo" at 25 and "bar" at 29.
    EXPECT_EQ(parser.Carrot_Count(), 29);  // "b": the taken argument "foo" moves the caret past itself

    parser.Parse_Commands("router globmode hostname R1");
    // The command runs, but Full_Command carries the placeholder and not the name. A caller that
    // needs "R1" has to take it from the typed line, since Question_Reply gives it in lower case
    // too.
    EXPECT_EQ(parser.Should_Execute(), "True");
    // Keywords take part in matching lower-cased, placeholders included.
    EXPECT_EQ(parser.Full_Command(), "router globmode hostname word");
    EXPECT_EQ(parser.Tabbed_Reply(), "hostname word");
    EXPECT_EQ(parser.Question_Reply(), field20("r1"));
}

TEST(Parser, EarlierExactMatchKeepsWordArgumentsOut) {
    Parser_Class parser = parser_for(R"(
[router globmode]
router rip
router WORD:word now
)");
    // The first "router" is the device type, the second the command. "rip" matches the first
    // record exactly, which shuts out the WORD record at that level, and the first record has no
    // place for "now". "ospf" matches no keyword, so the WORD record takes it and the line runs.
    parser.Parse_Commands("router globmode router rip now");
    EXPECT_EQ(parser.Should_Execute(), "False");
    parser.Parse_Commands("router globmode router ospf now");
    EXPECT_EQ(parser.Should_Execute(), "True");
    EXPECT_EQ(parser.Full_Command(), "router globmode router word now");
}

TEST(Parser, LineArgumentTakesTheRestOfTheLine) {
    Parser_Class parser = parser_for(R"(
[router ethemode]
? description = Interface specific description
? LINE        = Up to 80 characters describing this interface
? set         = Set a value
? now         = At once
description LINE:line
set LINE:line now
)");
    parser.Parse_Commands("router ethemode description link to the core");
    // A line command is reported through this flag and not through Should_Execute. Code that tests
    // only Should_Execute would turn down a valid description.
    EXPECT_EQ(parser.Is_Line_Commmand(), -1);
    EXPECT_EQ(parser.Should_Execute(), "False");  // the console executes it as a line command
    EXPECT_EQ(parser.Full_Command(), "router ethemode description");

    parser.Parse_Commands("router ethemode description x");
    // One blank, the "x" and 24 blanks put the help text 26 characters into the line. The address
    // reply in a later test fills the same width: one blank, 8 characters and 17 blanks.
    EXPECT_EQ(parser.Question_Reply(), "\r\n x" + std::string(24, ' ') + "Up to 80 characters describing this interface");
    // A word that begins the placeholder is a keyword match, not free text.
    parser.Parse_Commands("router ethemode description l");
    EXPECT_EQ(parser.Question_Reply(), field20("LINE"));
    EXPECT_EQ(parser.Is_Line_Commmand(), 0);

    // A keyword after the free text ends the line command; its level keeps its index.
    parser.Parse_Commands("router ethemode set abc now");
    EXPECT_EQ(parser.Is_Line_Commmand(), 0);
    EXPECT_EQ(parser.Should_Execute(), "True");
    // The level taken by the free text adds an empty word, which leaves two blanks between "set"
    // and "now".
    EXPECT_EQ(parser.Full_Command(), "router ethemode set  now");
}

// full holds what was accepted before the first refused word, so a failing case also shows how far
// the match came.
struct Address_Case {
    std::string_view line;
    std::string_view execute;
    std::string_view full;
};

TEST(Parser, AddressArgumentsExpandToTheTypedValue) {
    Parser_Class parser = parser_for(R"(
[router ethemode]
ip address A.B.C.D:ip A.B.C.D:mask
[router ospfmode]
network A.B.C.D:ip A.B.C.D:wcard area WORD:word
)");
    const Address_Case cases[] = {
        {"router ethemode ip address 10.0.0.1 255.255.255.0", "True",
         "router ethemode ip address 10.0.0.1 255.255.255.0"},
        {"router ethemode ip add 10.0.0.1 255.255.255.1", "False", "router ethemode ip address 10.0.0.1"},
        {"router ethemode ip address 300.0.0.1 255.255.255.0", "False", "router ethemode ip address"},
        {"router ospfmode network 10.0.0.0 0.0.0.255 area 0", "True",
         "router ospfmode network 10.0.0.0 0.0.0.255 area word"},
        {"router ospfmode network 10.0.0.0 255.0.0.0 area 0", "False", "router ospfmode network 10.0.0.0"},
    };
    for (const Address_Case& c : cases) {
        parser.Parse_Commands(c.line);
        EXPECT_EQ(parser.Should_Execute(), c.execute) << c.line;
        EXPECT_EQ(parser.Full_Command(), c.full) << c.line;
    }
    // The mask has not been typed yet, so the address is the last word and is echoed back with no
    // help text.
    parser.Parse_Commands("router ethemode ip address 10.0.0.1");
    EXPECT_EQ(parser.Question_Reply(), "\r\n 10.0.0.1" + std::string(17, ' '));
}

TEST(Parser, LongLinesAreMatchedOnTheirFirstWords) {
    Parser_Class parser = parser_for(show_table);
    std::string line = "router privmode";
    for (int i = 0; i < 30; ++i) line += " show";
    parser.Parse_Commands(line);
    EXPECT_EQ(parser.Should_Execute(), "False");
    EXPECT_EQ(parser.Tabbed_Reply(), "");
    // The line has 32 words, of which 17 are kept: the device type, the mode and the first 15 of
    // the 30 repeats. Asking for a later word gives an empty string.
    EXPECT_EQ(parser.parse_word(17), "show");
    EXPECT_EQ(parser.parse_word(18), "");
}

// A parser built without records must still answer. The caret is 0, the same as for a device type
// that the table does not know.
TEST(Parser, EmptyTableAnswersEveryLineAsInvalid) {
    Parser_Class parser;
    parser.Parse_Commands("router privmode show version");
    EXPECT_EQ(parser.record_count(), 0);
    EXPECT_EQ(parser.Should_Execute(), "False");
    EXPECT_EQ(parser.Carrot_Count(), 0);
    EXPECT_EQ(parser.Full_Command(), "");
    EXPECT_EQ(parser.Space_Question_Reply(), "");
}

TEST(Parser, LevelMatchTableCountsEveryKind) {
    Parser_Class parser = parser_for(show_table);
    parser.Parse_Commands("router privmode sh ver");
    const std::string table = parser.Return_Level_Matches();
    EXPECT_EQ(table.substr(0, 31), "Level -- Find, partial, exact\r\n");
    // The columns are found, partial and exact. "router" is exact in both records, "sh" is partial
    // in both, and "ver" fits only one. The line break in front of each pattern ties the level
    // number to the start of a row.
    EXPECT_NE(table.find("\r\n1        2,   0,   2\r\n"), std::string::npos);
    EXPECT_NE(table.find("\r\n3        2,   2,   0\r\n"), std::string::npos);
    EXPECT_NE(table.find("\r\n4        1,   1,   0\r\n"), std::string::npos);
}

TEST(Parser, CheckCmdLowerCasesTheWordInPlace) {
    Parser_Class parser = parser_for(show_table);
    std::string word = "  SHOW ";
    // The word is trimmed and lower-cased through the reference, so the caller's string changes.
    // The other arguments are the level and the record, both counted from 1.
    EXPECT_TRUE(parser.check_cmd(word, 3, 1));
    EXPECT_EQ(word, "show");
    std::string other = "x";
    // Level 17 lies past the words of record 1, and record 99 past the two in the table; both
    // calls must simply return false.
    EXPECT_FALSE(parser.check_cmd(other, 17, 1));
    EXPECT_FALSE(parser.check_cmd(other, 3, 99));
}

// The shortcuts (runs of records passed over together, cached help-list
// lookups) must give exactly what the plain record-by-record scan gives.
TEST(Parser, ShortcutsGiveThePlainScanResults) {
    // Commands of one mode are split over separate sections here, with other modes between them,
    // and several are prefixes of longer ones, such as "show ip route" and "show ip route
    // summary". Skipping and caching have to cope with both.
    std::string source = R"(
[switch1900 privmode]
show version
show vlan
[router usermode]
enable
show version
[router privmode]
show version
show ip route
show ip interface brief
show interfaces WORD:word
configure terminal
copy running-config startup-config
[router globmode]
hostname WORD:word
interface WORD:word
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
ip routing
ipx routing
access-list <1-99> permit A.B.C.D:ip A.B.C.D:wcard
access-list <1-99> permit any
description LINE:line
[router privmode]
show clock
show clock detail
show ipx route
show ip route
show ip route summary
show ip route static
show ip route connected
show ip protocols
show ip protocols summary
show ip interface brief
show ip interface
setup
show ipx interface
[pc usermode]
ping A.B.C.D:ip
)";
    // Forty equal records in a row give the shortcuts a long run to pass over. The globmode
    // records added next sit right behind it, so a jump that went too far would lose the matches
    // for "ipxl". Their keywords are 38, 39 and 22 characters long, on both sides of 24.
    for (int i = 0; i < 40; ++i) source += "[router ripmode]\nnetwork WORD:word\n";
    source += "[router globmode]\nipxlongkeywordthatgoesbeyondtwentyfour now\nipxlongkeywordthatgoesbeyondtwentyfourx\n"
              "ipxlongkeywordthatgoesbeyondtwentyfour later x\nipxlongkeywordthatgoesbeyondtwentyfour later y\n"
              "ipxtwentytwocharacters later x\nipxtwentytwocharacters later y\n";
    std::vector<Command_Path_Record> records = console_test::compile_table(source);
    // Line breaks inside a help text, and a keyword with a blank inside.
    records[2].Words[3].Help_Text = "Turn on\r\nshow privileged commands";
    records.push_back(records[3]);
    // Typed lines are split at blanks, so "show me" arrives as two words and can't equal this
    // single keyword. All changes to the records are made before the two parsers are built, so
    // both see the same table.
    records.back().Words[3].Keyword = "show me";
    Parser_Class fast(records);
    Parser_Class plain(records);
    plain.set_shortcuts(false);

    // The list mixes whole, shortened and refused commands with odd input: an empty line, a
    // missing mode, a doubled device type, capitals, a typed "<cr>", and the same words with and
    // without a blank at the end. "router privmode s" comes twice, with many lines in between, so
    // an answer left over from another line would show.
    const std::vector<std::string> lines = {
        "router privmode sh ver", "router privmode show ip", "router privmode s", "router privmode ",
        "router privmode show interfaces e0", "router privmode co", "router privmode show ip rout xx",
        "router usermode en", "router usermode ", "router globmode i", "router globmode ip route 10.0.0.0 "
        "255.0.0.0 10.1.1.1", "router globmode access-list <1-99> permit 10.0.0.0 0.0.0.255",
        "router globmode access-list <1-99> p", "router globmode description a b c", "router globmode",
        "router", "", "router ripmode network 10.0.0.0", "switch1900 privmode show v", "pc usermode ping 1.1.1.1",
        "router ROUTER privmode", "router privmode SHOW VER", "router privmode <cr>", "r privmode show",
        "router privmode show ip interface brief extra words here and more and more and more",
        "router usermode s", "router usermode sh", "router globmode ipxl", "router globmode ipxlongkeywordthatgoesbeyondtwentyfour",
        "router globmode ipxt", "router globmode ipxtwentytwocharacters",
        "router globmode ipxlongkeywordthatgoesbeyondtwentyfourx ", "router privmode show me",
        "router privmode show", "router privmode show ", "router privmode show ip", "router privmode show ip ",
        "router privmode show ip r", "router privmode sh ip ro s", "router privmode sh i", "router privmode show ipx",
        "router privmode show ip route", "router privmode show ip route x", "router privmode show ip int",
        "router privmode show c", "router privmode show clock d", "router privmode s ip", "router privmode s",
        "router privmode se", "router privmode show ip protocols summary", "router privmode show ip zz",
    };
    for (const std::string& line : lines) {
        fast.Parse_Commands(line);
        plain.Parse_Commands(line);
        EXPECT_EQ(fast.Full_Command(), plain.Full_Command()) << line;
        EXPECT_EQ(fast.Should_Execute(), plain.Should_Execute()) << line;
        EXPECT_EQ(fast.Tabbed_Reply(), plain.Tabbed_Reply()) << line;
        EXPECT_EQ(fast.Question_Reply(), plain.Question_Reply()) << line;
        EXPECT_EQ(fast.Space_Question_Reply(), plain.Space_Question_Reply()) << line;
        EXPECT_EQ(fast.Ambiguous(), plain.Ambiguous()) << line;
        EXPECT_EQ(fast.Is_Line_Commmand(), plain.Is_Line_Commmand()) << line;
        EXPECT_EQ(fast.Carrot_Count(), plain.Carrot_Count()) << line;
        EXPECT_EQ(fast.Return_Command_Count(), plain.Return_Command_Count()) << line;
        // The counts per level are compared as well, so records passed over together must leave
        // the same totals as records tried one by one.
        EXPECT_EQ(fast.Return_Level_Matches(), plain.Return_Level_Matches()) << line;
    }
}

}  // namespace
