/*
 * Checks the command table tool in both directions: source text is compiled to records, and
 * records are dumped back to source text. Most round trips compare the records with
 * table_difference, which gives an empty text when they agree, because a dump may word the help
 * declarations differently from the source it came from. The compile tests look at single words of
 * the records and at the diagnostics with their line numbers. Some dump tests change compiled
 * records by hand to reach states that no source produces.
 */
#include "tools/cmdtable/cmdtable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/console/table_source.h"

namespace {

using console_test::diagnostics_text;

// Written in the shape the dumper writes, so it comes back unchanged.
constexpr std::string_view canonical = R"([router usermode]
? enable  = Turn on privileged commands
? show    = Show running system information
? version = System hardware and software status
? logout  = Exit from the EXEC

enable
show version

[router globmode]
? interface               = Select an interface to configure
? serial                  = Serial
? <0-6>                   = Serial interface number
? ip                      = Global IP configuration subcommands
? route                   = Establish static routes
? A.B.C.D                 = Destination prefix
? A.B.C.D A.B.C.D         = Destination prefix mask
? A.B.C.D A.B.C.D A.B.C.D = Forwarding router's address
? description             = Interface specific description
? LINE                    = Up to 80 characters describing this interface

interface serial <0-6>:word ...
ip route A.B.C.D:ip A.B.C.D:mask A.B.C.D:ip
description LINE:line

[router usermode]
logout
)";

// Takes the long way round: text, records, encoded bytes, loaded records, text.
TEST(Cmdtable, CompileLoadDumpReproducesTheSource) {
    const cmdtable::Compile_Result compiled = cmdtable::compile_text(canonical);
    ASSERT_TRUE(compiled.clean()) << diagnostics_text(compiled);
    const command_table::Read_Result loaded = cmdtable::load_bytes(cmdtable::encode(compiled.records));
    // Compared before the dump, so that a fault in encoding or loading is not taken for one in
    // dumping.
    ASSERT_EQ(console_test::table_difference(loaded.records, compiled.records), "");
    // The header has to be off, since the source above has none and the texts are compared whole.
    const cmdtable::Dump_Result dumped = cmdtable::dump(loaded.records, {.header = false});
    EXPECT_TRUE(dumped.warnings.empty());
    // The source has two usermode sections with globmode between them. Both must come back in
    // place, as merging them would move the logout record.
    EXPECT_EQ(dumped.text, canonical);
}

TEST(Cmdtable, SourceLinesBecomeRecordsInOrder) {
    const std::vector<Command_Path_Record> records = console_test::compile_table(canonical);
    ASSERT_EQ(records.size(), 6u);
    // Records count from 0, in source order: enable, show version, interface, ip route. Within a
    // record, word 1 is the device type, word 2 the mode, and the command starts at word 3, so
    // "ip" is 3, "route" 4 and the three addresses 5 to 7.
    const Command_Path_Record& route = records[3];
    EXPECT_EQ(route.Words[1].Marker, "1");
    EXPECT_EQ(route.Words[1].Keyword, "router");
    EXPECT_EQ(route.Words[2].Keyword, "globmode");
    EXPECT_EQ(route.Words[4].Help_Text, "Establish static routes");
    // The kind is written ":ip" in the source and held in capitals in the record.
    EXPECT_EQ(route.Words[5].Argument_Kind, "IP");
    EXPECT_EQ(route.Words[5].Help_Text, "Destination prefix");
    EXPECT_EQ(route.Words[6].Argument_Kind, "MASK");
    // The same placeholder gets another help here because one A.B.C.D stands before it, which
    // matches the longer declaration.
    EXPECT_EQ(route.Words[6].Help_Text, "Destination prefix mask");
    EXPECT_EQ(route.Words[7].Help_Text, "Forwarding router's address");
    // A complete command ends in "<cr>", right after its last word, and the level behind it stays
    // empty.
    EXPECT_EQ(route.Words[8].Keyword, "<cr>");
    EXPECT_EQ(route.Words[8].Help_Text, "");
    EXPECT_EQ(route.Words[9].Keyword, "");
    // "..." leaves the command without an end.
    EXPECT_EQ(records[2].Words[5].Keyword, "<0-6>");
    EXPECT_EQ(records[2].Words[6].Keyword, "");
    // The last record comes from the second usermode section, yet finds the help declared in the
    // first one.
    EXPECT_EQ(records[5].Words[2].Keyword, "usermode");
    EXPECT_EQ(records[5].Words[3].Help_Text, "Exit from the EXEC");
}

// The declaration that matches the most words before the keyword wins. In "d e b x" all three
// declarations of x fit, and "e b x" is taken; in "a b x" the longest that fits is "b x".
TEST(Cmdtable, MostPrecedingWordsDecideTheHelp) {
    const std::vector<Command_Path_Record> records = console_test::compile_table(R"(
# the declarations may follow the commands that use them
[router globmode]
a b x
c b x
d e b x
? a = A
? b = B
? c = C
? d = D
? e = E
? x     = plain
? b x   = after b
? e b x = after e b
)");
    ASSERT_EQ(records.size(), 3u);
    // With the command starting at word 3, x is word 5 after two words and word 6 after three.
    EXPECT_EQ(records[0].Words[5].Help_Text, "after b");
    EXPECT_EQ(records[1].Words[5].Help_Text, "after b");
    EXPECT_EQ(records[2].Words[6].Help_Text, "after e b");
}

// Help crosses the files both ways: "clock" is used in the first and declared in the second,
// "show" the other way round.
TEST(Cmdtable, FilesAreReadInOrderAndShareTheirModesHelp) {
    const cmdtable::Compile_Result result = cmdtable::compile({
        {"one.cmd", "[router privmode]\n? show = Show running system information\nshow clock\n"},
        {"two.cmd", "# comment\n[router privmode]\n? clock = Display the system clock\nshow version ...\n"},
    });
    // No help is declared for "version", which is worth a warning, so the check is for ok(), which
    // warnings do not spoil.
    ASSERT_TRUE(result.ok()) << diagnostics_text(result);
    ASSERT_EQ(result.records.size(), 2u);
    EXPECT_EQ(result.records[0].Words[4].Help_Text, "Display the system clock");
    EXPECT_EQ(result.records[1].Words[3].Help_Text, "Show running system information");
    EXPECT_EQ(result.records[1].Words[5].Keyword, "");
}

// One faulty source and the error it must give. An empty message marks a source that must give no
// error, and its line is then not looked at.
struct Bad_Source {
    std::string_view text;
    std::string_view message;  // part of the one error
    int line;
};

// Each mistake must give exactly one error, without others following from it.
TEST(Cmdtable, MistakesAreErrorsWithTheirLine) {
    const Bad_Source cases[] = {
        {"show version\n", "before any section header", 1},
        {"? show = Show\n", "help line before any section header", 1},
        {"[Router privmode]\n", "lower case", 1},
        {"[router]\n", "names a device type and a mode", 1},
        {"[router privmode\n", "section header", 1},
        {"[router privmode]\n? show Show\n", "keyword = help text", 2},
        {"[router privmode]\n? show = A\n? show = B\n", "already declared at test.cmd:2", 3},
        {"[router privmode]\nshow ... version\n", "may only end", 2},
        {"[router privmode]\na b c d e f g h i j k l m n\n", "at most 14 words", 2},
        {"[router privmode]\nshow \xE6\xBC\xA2\n", "CP1252", 2},
        {"[router privmode]\nshow\n", "", 0},
        {"[router privmode]\n? ~ = x\n", "empty level", 2},
    };
    for (const Bad_Source& c : cases) {
        // The name given here is the one the duplicate help message quotes, as "test.cmd:2".
        const cmdtable::Compile_Result result = cmdtable::compile_text(c.text, "test.cmd");
        std::vector<cmdtable::Diagnostic> errors;
        for (const auto& d : result.diagnostics) {
            // Warnings are left out of the count: the lone "show" has no help declared, which is a
            // warning and not an error.
            if (d.error) errors.push_back(d);
        }
        if (c.message.empty()) {
            EXPECT_TRUE(errors.empty()) << c.text;
            continue;
        }
        // Has to end the test on failure, as errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.text << diagnostics_text(result);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
        EXPECT_EQ(errors[0].line, c.line) << c.text;
        // One error is enough to withhold the records altogether.
        EXPECT_TRUE(result.records.empty());
    }
}

TEST(Cmdtable, DoubtfulSourceGivesWarnings) {
    const cmdtable::Compile_Result result = cmdtable::compile_text(R"([router privmode]
? unused = Nobody uses this
show Version
[router nosuchmode]
? exit = Exit
exit
)");
    EXPECT_TRUE(result.ok());
    std::vector<std::string> warnings;
    for (const auto& d : result.diagnostics) {
        EXPECT_FALSE(d.error);
        warnings.push_back(d.to_string());
    }
    // The order is part of the check and does not follow the line numbers: what is noticed while
    // reading comes first, then the words without help, then the help without a use. "<text>"
    // stands in when compile_text is given no name.
    const std::vector<std::string> expected = {
        "<text>:3: warning: keyword 'Version' has capitals: the caret cannot find partial matches in it",
        "<text>:4: warning: 'nosuchmode' is not a mode name the simulator uses",
        "<text>:3: warning: no help for 'show' in [router privmode]",
        "<text>:3: warning: no help for 'Version' in [router privmode]",
        "<text>:2: warning: help for 'unused' in [router privmode] is used by no command",
    };
    EXPECT_EQ(warnings, expected);
}

// Sources are UTF-8, while the records hold single CP1252 bytes.
TEST(Cmdtable, HelpTextsTravelInTheAnsiCodePage) {
    const std::vector<Command_Path_Record> records =
        console_test::compile_table("[router privmode]\n? show = Zeigt den Status an \xE2\x80\x93 \xC3\xA9t\xC3\xA9\nshow\n");
    ASSERT_EQ(records.size(), 1u);
    // The dash shrinks from three bytes to the one byte 96 and each accented letter from two bytes
    // to E9. The dump below has to turn them back into UTF-8.
    EXPECT_EQ(records[0].Words[3].Help_Text, "Zeigt den Status an \x96 \xE9t\xE9");
    const cmdtable::Dump_Result dumped = cmdtable::dump(records, {.header = false});
    EXPECT_NE(dumped.text.find("\xE2\x80\x93 \xC3\xA9t\xC3\xA9"), std::string::npos);
}

TEST(Cmdtable, DumpNamesWhatTheSourceCannotSay) {
    std::vector<Command_Path_Record> records = console_test::compile_table("[router privmode]\n? show = S\nshow\n");
    ASSERT_EQ(records.size(), 1u);
    // Four values are set by hand that the source format has no place for: a header text, a spare
    // text, another marker and a keyword at level 0. Each must give its own warning.
    records[0].Header_Texts[2] = "x";
    records[0].Words[3].Spare_Texts[0] = "y";
    records[0].Words[1].Marker = "valid";
    records[0].Words[0].Keyword = "z";
    const cmdtable::Dump_Result dumped = cmdtable::dump(records);
    EXPECT_EQ(dumped.warnings.size(), 4u);
    // The header explains the format; the rest is still written.
    EXPECT_EQ(dumped.text.substr(0, 2), "# ");
    // Searched for rather than compared whole, because the header stands before it.
    EXPECT_NE(dumped.text.find("[router privmode]\n? show = S\n\nshow\n"), std::string::npos);
}

TEST(Cmdtable, DumpSinglesOutDifferentHelpsOfOneWord) {
    // Records made by hand: one keyword with three help texts in three places.
    std::vector<Command_Path_Record> records =
        console_test::compile_table("[router globmode]\na k\nb k\nb c k\n? a = A\n? b = B\n? c = C\n? k = K\n");
    ASSERT_EQ(records.size(), 3u);
    // The last word is now "K" after a, "K after b" right after b, and "K after c" in "b c k", so
    // one plain declaration no longer serves all three.
    records[1].Words[4].Help_Text = "K after b";
    records[2].Words[5].Help_Text = "K after c";
    const cmdtable::Dump_Result dumped = cmdtable::dump(records, {.header = false});
    EXPECT_TRUE(dumped.warnings.empty());
    const cmdtable::Compile_Result again = cmdtable::compile_text(dumped.text);
    ASSERT_TRUE(again.clean()) << diagnostics_text(again) << dumped.text;
    // The records are compared, as the dump is free to choose which of the three texts becomes the
    // plain declaration.
    EXPECT_EQ(console_test::table_difference(again.records, records), "") << dumped.text;

    // The same words in the same place with two texts cannot be written.
    records[0].Words[3].Help_Text = "other A";
    // Copies the record with "other A", then gives the copy "A" again. Both have "a" as first word
    // of the same mode, with no word before it that a declaration could use to tell them apart.
    records.push_back(records[0]);
    records.back().Words[3].Help_Text = "A";
    EXPECT_FALSE(cmdtable::dump(records).warnings.empty());
}

// In the first source "deep" is the help in three of four places, but the command "k" has no word
// before it and can only use the plain declaration. In the second, "x k" and "z x k" share the
// word before k and differ in help, so the longer context must be written out.
TEST(Cmdtable, DumpFindsDeclarationsForNestedContexts) {
    const std::string_view sources[] = {
        // A first word fixes the plain declaration, though deeper ones are more.
        "[router globmode]\n? a = A\n? b = B\n? c = C\n? k = first\n? a k = deep\n"
        "k\na k\nb a k\nc a k\n",
        // The word before it is not enough: one more word tells them apart.
        "[router globmode]\n? v = V\n? w = W\n? x = X\n? z = Z\n? k = usual\n? x k = after x\n"
        "? z x k = usual\nz x k\nw k\nv k\nx k\n",
    };
    for (std::string_view source : sources) {
        const std::vector<Command_Path_Record> records = console_test::compile_table(source);
        const cmdtable::Dump_Result dumped = cmdtable::dump(records, {.header = false});
        EXPECT_TRUE(dumped.warnings.empty()) << source;
        const cmdtable::Compile_Result again = cmdtable::compile_text(dumped.text);
        EXPECT_TRUE(again.clean()) << diagnostics_text(again) << dumped.text;
        // Equal records are what counts; the dump may reach them with other declarations than the
        // source used.
        EXPECT_EQ(console_test::table_difference(again.records, records), "") << dumped.text;
    }
}

TEST(Cmdtable, ShippedSourcesCompileCleanlyAndSurviveADump) {
    std::vector<cmdtable::Source_File> sources;
    // The order of the names sets the order of the records.
    for (const char* name : {"router-exec.cmd", "router-show.cmd", "router-global.cmd", "router-interface.cmd",
                             "router-routing.cmd", "router-line.cmd", "router-submodes.cmd", "station.cmd"}) {
        cmdtable::Source_File source;
        source.name = name;
        std::string error;
        ASSERT_TRUE(cmdtable::read_file(std::string(TESSELT_SOURCE_DIR) + "/data/commands/" + name, source.text,
                                        error))
            << error;
        sources.push_back(std::move(source));
    }
    // Compiled in one call, so that files with sections of the same mode share their help.
    const cmdtable::Compile_Result compiled = cmdtable::compile(sources);
    ASSERT_TRUE(compiled.clean()) << diagnostics_text(compiled);

    const cmdtable::Dump_Result dumped = cmdtable::dump(compiled.records);
    EXPECT_TRUE(dumped.warnings.empty());
    // The dump carries its header here, so this also checks that the compiler reads past it.
    const cmdtable::Compile_Result again = cmdtable::compile_text(dumped.text);
    ASSERT_TRUE(again.clean()) << diagnostics_text(again);
    EXPECT_EQ(console_test::table_difference(again.records, compiled.records), "");
    // A second dump must repeat the first exactly: the tool's own output is a form that no longer
    // changes.
    EXPECT_EQ(cmdtable::dump(again.records).text, dumped.text);
}

}  // namespace
