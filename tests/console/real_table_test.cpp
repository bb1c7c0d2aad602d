// The command table the build writes into the program folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "simulator/console/command_table_file.h"
#include "simulator/console/parser_class.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/devices/modes.h"
#include "tests/console/table_source.h"
#include "tools/cmdtable/cmdtable.h"

namespace {

using console_test::crlf_line;

// Despite its extension the file is read as command table records, by Parser_Class as well as by
// read_table_file. TESSELT_PROGRAM_DIR has to be defined when the tests are compiled.
const std::filesystem::path table_file = std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll";

// Loads the table once and shares the parser among the tests of this suite. The parser keeps the
// result of its last parse, so a test has to parse its own line before it reads a reply or
// verdict, or it would see that of another test.
class Real_Table : public testing::Test {
protected:
    static void SetUpTestSuite() { parser_ = new Parser_Class(table_file); }
    // The suite owns the parser through a plain pointer, so it is deleted here and reset to null,
    // ready for a repeated run of the suite to load it again.
    static void TearDownTestSuite() {
        delete parser_;
        parser_ = nullptr;
    }

    static Parser_Class* parser_;
};

Parser_Class* Real_Table::parser_ = nullptr;

TEST_F(Real_Table, LoadsWithoutProblems) {
    EXPECT_EQ(parser_->load_problem(), "");
    // A lower bound rather than an exact count, so commands can be added to the table without
    // touching this test, while a nearly empty table still fails.
    EXPECT_GT(parser_->record_count(), 50);
    // The file is read a second time without the parser, because the round trip below needs the
    // records themselves and the reader's own account of truncation and skipped records.
    const command_table::Read_Result read = command_table::read_table_file(table_file);
    EXPECT_FALSE(read.truncated);
    EXPECT_EQ(read.skipped_records, 0);
    // The dump compiles back to the very same records.
    const cmdtable::Dump_Result dumped = cmdtable::dump(read.records);
    EXPECT_TRUE(dumped.warnings.empty());
    const cmdtable::Compile_Result again = cmdtable::compile_text(dumped.text);
    EXPECT_TRUE(again.clean());
    // The comparison returns a text instead of a yes or no, so a failure names the first record
    // and slot that differ.
    EXPECT_EQ(console_test::table_difference(again.records, read.records), "");
}

// One typed line and its expected outcome in one mode. The same text may appear under several
// modes with different outcomes, as "conf t" does under 2 and 3.
struct Line_Case {
    int16_t mode;
    std::string_view typed;
    std::string_view execute;  // as the console decides: (Should_Execute or line command) and not ambiguous
    std::string_view expanded;  // Expanded_Words joined by blanks, up to the last non-empty one
};

TEST_F(Real_Table, LinesOfEachModeParse) {
    const Line_Case cases[] = {
        {2, "en", "yes", "enable"},
        {2, "sh ver", "yes", "show version"},
        {2, "show running-config", "yes", "show running-config"},  // prints nothing there
        {2, "conf t", "no", ""},
        {2, "logout", "yes", "logout"},
        {3, "conf t", "yes", "configure terminal"},
        {3, "sh run", "yes", "show running-config"},
        {3, "disable", "yes", "disable"},
        {3, "e", "no", "enable"},  // ambiguous: enable, exit; the first record names the word
        {3, "ex", "yes", "exit"},
        {4, "hostname R1", "yes", "hostname word"},
        {4, "hostname", "no", "hostname"},  // incomplete: only "no hostname" stands alone
        {4, "int fa 0/0", "yes", "interface fastethernet <0-6>"},
        {4, "interface loopback 0", "yes", "interface loopback <0-2147483647>"},
        {4, "int e0", "yes", "interface"},
        {4, "end", "yes", "end"},
        {4, "access-list 150 deny ip any any", "yes", "access-list 150 deny ip any any"},
        {4, "access-list 10 permit 192.168.1.0 0.0.0.255", "yes", "access-list 10 permit 192.168.1.0 0.0.0.255"},
        {4, "access-list 101 permit ip host 10.1.1.1 10.2.0.0 0.0.255.255", "yes",
         "access-list 101 permit ip host 10.1.1.1 10.2.0.0 0.0.255.255"},
        {4, "access-list 10 permit 192.168.1.0 0.0.0.254", "no", "access-list 10 permit 192.168.1.0"},
        {4, "no hostname", "yes", "no hostname"},
        {5, "ip address 10.0.0.1 255.255.255.0", "yes", "ip address 10.0.0.1 255.255.255.0"},
        {5, "no sh", "yes", "no shutdown"},
        {5, "description uplink to the core", "yes", "description"},
        {5, "description", "no", "description"},
        {5, "no description", "yes", "no description"},
        {5, "exit", "yes", "exit"},
        {5, "hostname R1", "no", ""},  // the console retries it in global configuration mode
        {6, "shut", "yes", "shutdown"},
        {7, "shutdown", "yes", "shutdown"},
        {29, "ip address 10.0.0.1 255.255.255.0", "yes", "ip address 10.0.0.1 255.255.255.0"},
        {39, "no ip address", "yes", "no ip address"},
        {2, "disconnect 1", "yes", "disconnect word"},
        {2, "terminal history size 20", "yes", "terminal history size <0-256>"},
        {3, "configure", "yes", "configure"},
        {3, "resume", "yes", "resume"},
        {4, "enable secret abc", "yes", "enable secret"},
        {4, "ip host branch 10.0.0.1", "yes", "ip host word 10.0.0.1"},
        {4, "service timestamps log uptime", "yes", "service timestamps log uptime"},
        {4, "controller t1 0/0", "yes", "controller t1 0/0"},
        {8, "version 2", "yes", "version <1-2>"},
        {13, "exit", "yes", "exit"},
        {40, "pri-group timeslots 1-24", "yes", "pri-group timeslots <1-24>"},
    };
    for (const Line_Case& c : cases) {
        std::string line(c.typed);
        // A new context and saved number for each row keep the rows independent, so they can be
        // reordered or extended freely; the parser is the one thing they share.
        Command_Context context;
        std::string saved_acl;
        console::Prepare_to_Parse(line, "router", c.mode, saved_acl, context, *parser_);
        // Should_Execute answers with the text "True", whereas Is_Line_Commmand uses -1 for yes.
        // Ambiguity overrides both: "e" in mode 3 already has "enable" as its expansion but must
        // not run.
        const bool executable =
            (parser_->Should_Execute() == "True" || parser_->Is_Line_Commmand() == -1) && parser_->Ambiguous() == 0;
        EXPECT_EQ(executable ? "yes" : "no", c.execute) << c.mode << " " << c.typed;
        std::string expanded;
        // Twelve slots are enough for the rows here, the longest of which has eight words. Empty
        // slots are skipped rather than ending the loop, so an expanded word behind a gap would
        // still show up and fail the comparison.
        for (int i = 1; i <= 12; ++i) {
            if (context.Expanded_Words[i].empty()) continue;
            if (!expanded.empty()) expanded += ' ';
            expanded += context.Expanded_Words[i];
        }
        EXPECT_EQ(expanded, c.expanded) << c.mode << " " << c.typed;
    }
}

// Parse_Commands is called directly here, so each text must already have the form Prepare_to_Parse
// gives it: device word, mode word, and a placeholder in place of an access-list number. The blank
// at the end asks for the words that may follow; without it the last word would still count as
// being typed. Replies are compared whole, so order, padding and surplus entries matter as well.
TEST_F(Real_Table, HelpListsLookLikeTheDevice) {
    parser_->Parse_Commands("router usermode ");
    EXPECT_EQ(parser_->Space_Question_Reply(),
              crlf_line("disable", "Turn off privileged commands") +
                  crlf_line("disconnect", "Disconnect an existing network connection") +
                  crlf_line("enable", "Turn on privileged commands") + crlf_line("exit", "Exit from the EXEC") +
                  crlf_line("help", "Description of the interactive help system") +
                  crlf_line("logout", "Exit from the EXEC") + crlf_line("ping", "Send echo messages") +
                  crlf_line("resume", "Resume an active network connection") +
                  crlf_line("show", "Show running system information") +
                  crlf_line("telnet", "Open a telnet connection") +
                  crlf_line("terminal", "Set terminal line parameters") +
                  crlf_line("traceroute", "Trace route to destination"));

    parser_->Parse_Commands("router globmode interface ");
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("bri", "ISDN Basic Rate Interface") +
                                                   crlf_line("dialer", "Dialer interface") +
                                                   crlf_line("ethernet", "IEEE 802.3") +
                                                   crlf_line("fastethernet", "FastEthernet IEEE 802.3") +
                                                   crlf_line("gigabitethernet", "GigabitEthernet IEEE 802.3z") +
                                                   crlf_line("loopback", "Loopback interface") +
                                                   crlf_line("serial", "Serial"));
    parser_->Parse_Commands("router globmode interface serial ");
    // The question after "serial" shows the range itself as the keyword, the same kind of text
    // that Expanded_Words receives for a typed interface number.
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("<0-6>", "Serial interface number"));

    // Keywords are listed lower-cased; placeholders as the devices show them.
    parser_->Parse_Commands("router globmode access-list <100-199> permit ip any ");
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("A.B.C.D", "Destination address") +
                                                   crlf_line("any", "Any destination host") +
                                                   crlf_line("host", "A single destination host"));
    parser_->Parse_Commands("router globmode access-list <1-99> deny 10.0.0.0 ");
    // The <cr> entry stands last and says that the line may end here: a deny entry with an address
    // is complete without wildcard bits. Its help is empty, yet the keyword is still padded to the
    // help column.
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("A.B.C.D", "Wildcard bits") +
                                                   crlf_line("log", "Log matches against this entry") +
                                                   crlf_line("<cr>", ""));

    parser_->Parse_Commands("router ethemode ip address 10.0.0.1 ");
    // No <cr> is listed, because an address without its mask is not a complete command.
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("A.B.C.D", "IP subnet mask"));
    // An address needs its address: no <cr> after "ip address", on any port.
    for (const char* mode : {"ethemode", "serimode", "brimode", "dialermode", "subintmode"}) {
        // The table has a section of its own for each port mode, so a change made to one of them
        // can miss the others; the loop checks five.
        parser_->Parse_Commands(std::string("router ") + mode + " ip address ");
        EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("A.B.C.D", "IP address")) << mode;
    }
    // Ethernet ports take no PPP framing.
    parser_->Parse_Commands("router ethemode encapsulation ");
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("dot1q", "IEEE 802.1Q Virtual LAN") +
                                                   crlf_line("isl", "Inter Switch Link - Virtual LAN encapsulation"));

    parser_->Parse_Commands("router privmode ping ipx ");
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("WORD", "Ping destination IPX address"));
    parser_->Parse_Commands("router privmode show ipx ");
    EXPECT_EQ(parser_->Space_Question_Reply(), crlf_line("interface", "IPX interface status and configuration") +
                                                   crlf_line("route", "IPX routing table") +
                                                   crlf_line("traffic", "IPX protocol statistics"));
}

TEST_F(Real_Table, CaretOnTheConsoleLine) {
    global::Initialize_Mode_Tables();
    std::string line = "shw ver";
    Command_Context context;
    std::string saved_acl;
    console::Prepare_to_Parse(line, "router", 3, saved_acl, context, *parser_);
    // "router privmode " takes 16 characters and "sh" two more, so the parse stops at position 18,
    // the "w" that fits no keyword. Taking off the 16 and adding the three of "R1#" gives column
    // 5, right under that letter on the console.
    EXPECT_EQ(parser_->Carrot_Count(), 18);
    EXPECT_EQ(console::Caret_Column_On_Console(parser_->Carrot_Count(), "router", 3, "R1"), 5);
}

}  // namespace
