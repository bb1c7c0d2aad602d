/*
 * Source texts go through parse_source and compile_table, and the resulting bytes are checked by
 * loading them with shell::LanguageTable, by reading the raw records, or by dumping them and
 * compiling the dump again. Both steps report mistakes in a Problems list that the caller owns.
 * Faults of layout are found while parsing, whereas repeated numbers and characters that a code
 * page lacks are found while compiling. The tests of mistakes therefore look at the list after the
 * step that should have filled it.
 */
#include "tools/langtable/langtable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "simulator/shell/language_table.h"
#include "simulator/shell/language_table_file.h"

namespace {

// Numbers 1, 2 and 4 to 6 are left out so that the gap filling can be seen. The second text has CR
// LF line ends and extra blanks around its note, none of which may reach the compiled records.
const char* const sample_source =
    "# two texts with a gap between them\n"
    "[3] menu File\n"
    "en: &File\n"
    "es: &Archivo\n"
    "pt: &Arquivo\n"
    "ko: 파일(&F)\n"
    "ja: ファイル(&F)\n"
    "\n"
    "[7]   quit question  \r\n"
    "en: Are you sure?\r\n"
    "es: ¿Está seguro?\r\n"
    "pt: Tem certeza?\r\n"
    "ko: 종료하시겠습니까?\r\n"
    "ja: 終了しますか？\r\n";

// Entries are returned even when problems were found, so the caller has to look at the list before
// relying on them.
std::vector<langtable::Entry> parse(const std::string& source, langtable::Problems& problems) {
    std::vector<langtable::Entry> entries;
    langtable::parse_source(source, "test.txt", entries, problems);
    return entries;
}

std::string compile_ok(const std::string& source) {
    langtable::Problems problems;
    const auto entries = parse(source, problems);
    const std::string bytes = langtable::compile_table(entries, problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    return bytes;
}

TEST(LangTableCompiler, CompiledTextsLoadInEveryColumnInItsCodePage) {
    const std::string bytes = compile_ok(sample_source);
    const std::pair<const char*, const char*> expected[] = {
        {"English", "Are you sure?"},      {"Spanish", "¿Está seguro?"},  {"Portuguese", "Tem certeza?"},
        {"Korean", "종료하시겠습니까?"}, {"Japanese", "終了しますか？"},
    };
    // A loaded table holds one language's column, hence a new load for each name. Its texts keep
    // the bytes of that column's code page and must be converted before they can be compared with
    // UTF-8 literals.
    for (auto [language, text] : expected) {
        const auto table = shell::LanguageTable::from_bytes(bytes, language);
        EXPECT_EQ(codepage::to_utf8(table[7], shell::language_codepage(language)), text) << language;
    }
    const auto japanese = shell::LanguageTable::from_bytes(bytes, "Japanese");
    EXPECT_EQ(japanese[3], "\x83\x74\x83\x40\x83\x43\x83\x8B(&F)");  // CP932 bytes as stored
}

TEST(LangTableCompiler, EveryNumberUpToTheHighestGetsARecordAfterTheHeading) {
    const auto records = shell::read_language_records(compile_ok(sample_source)).records;
    // The source has two texts, but the gaps are filled up to 7, and 7 records plus the heading
    // make 8. With the heading at index 0, a record's index equals its text number.
    ASSERT_EQ(records.size(), 8u);  // heading, 1..7
    EXPECT_EQ(records[0], langtable::heading_record());
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(records[static_cast<std::size_t>(n)][0], std::to_string(n));
    EXPECT_EQ(records[3][1], "menu File");
    EXPECT_EQ(records[7][1], "quit question");
    // A number absent from the source still keeps its place: the number field is filled, while the
    // note and five texts are empty.
    EXPECT_EQ(records[5], (shell::LanguageRecord{"5", "", "", "", "", "", ""}));

    // A high number still lands inside the table the loader builds.
    const std::string high = compile_ok("[573]\nen: a\nes: b\npt: c\nko: d\nja: e\n");
    // The heading and numbers 1 to 573 make 574 records. The loader accepts numbers up to one more
    // than the record count, here 575, so 573 fits.
    EXPECT_EQ(shell::LanguageTable::from_bytes(high, "")[573], "a");
}

TEST(LangTableCompiler, DumpingAndCompilingAgainGivesTheSameBytes) {
    const std::string bytes = compile_ok(sample_source);
    const std::string dump = langtable::dump_table(bytes);
    EXPECT_NE(dump.find("[7] quit question\nen: Are you sure?\nes: ¿Está seguro?\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("[5]\nen:\nes:\npt:\nko:\nja:\n"), std::string::npos) << dump;
    // The dump writes the unused numbers with empty texts, and these compile to the same records
    // as the gaps did.
    EXPECT_EQ(compile_ok(dump), bytes);

    // Leaving out text 5 loses nothing, because the compiler fills the numbers below the highest
    // one again.
    const std::string short_dump = langtable::dump_table(bytes, {.skip_empty = true});
    EXPECT_EQ(short_dump.find("[5]"), std::string::npos);
    EXPECT_EQ(compile_ok(short_dump), bytes);
}

TEST(LangTableCompiler, DumpShowsRecordsWithoutANumberAndACutEnd) {
    std::string bytes;
    shell::append_language_record(bytes, {"Heading", "", "English", "", "", "", ""});
    shell::append_language_record(bytes, {" 2 ", "", "two", "dos", "dois", "둘", "二"});
    // The literal is split because a hex escape takes in every hex digit after it, so the 1 and 2
    // would otherwise join the zero. The length of 4 is needed because the text contains a zero
    // byte.
    bytes += std::string("\x05\x00" "12", 4);
    const std::string dump = langtable::dump_table(bytes);
    EXPECT_NE(dump.find("# Heading |  | English |  |  |  | \n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("[2]\nen: two\nes: dos\npt: dois\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("# 4 bytes at the end do not form a whole record"), std::string::npos) << dump;
}

TEST(LangTableCompiler, MistakesInTheSourceAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[1]\nen: a\npt: c\n", "test.txt:3: expected the \"es:\" line of text 1"},
        {"[1]\nen: a\nes: b\npt: c\nko: d\n", "test.txt:1: text 1 ends before its \"ja:\" line"},
        {"hello\n", "test.txt:1: expected \"[number]\" to start a text"},
        {"[x1]\n", "test.txt:1: \"[x1]\" does not start with a text number"},
        {"[32765]\n", "does not start with a text number from 0 to 32764"},
        {"[1\n", "does not start with a text number"},
        {"[1]\nen: a\nes: b\npt: c\nko: d\nja: e\nfr: f\n", "test.txt:7: expected \"[number]\""},
    };
    for (auto [source, expected] : cases) {
        langtable::Problems problems;
        parse(source, problems);
        ASSERT_FALSE(problems.empty()) << source;
        EXPECT_NE(problems.front().find(expected), std::string::npos) << problems.front();
    }
}

TEST(LangTableCompiler, DuplicatesAndTextsTheCodePageCannotHoldStopTheCompile) {
    const std::pair<std::string, const char*> cases[] = {
        {"[1]\nen: a\nes: b\npt: c\nko: d\nja: e\n[1]\nen: a\nes: b\npt: c\nko: d\nja: e\n",
         "test.txt:7: text 1 is given again (first at test.txt:1)"},
        {"[2]\nen: a\nes: b\npt: c\nko: d\nja: ¿e?\n", "the ja text of 2 cannot be written in CP932 exactly"},
        {"[2]\nen: a\nes: 한\npt: c\nko: d\nja: e\n", "the es text of 2 cannot be written in CP1252 exactly"},
        {"[2]\nen: a\nes: b\npt: c\nko: ナ\xEF\xBD\xB0\nja: e\n", "the ko text of 2 cannot be written in CP949"},
        {"[2] caf\xC3\xA9 \xE2\x86\x92 menu\nen: a\nes: b\npt: c\nko: d\nja: e\n", "the note cannot be written"},
    };
    for (const auto& [source, expected] : cases) {
        langtable::Problems problems;
        const auto entries = parse(source, problems);
        // The list must be empty here, otherwise the first problem checked below could come from
        // the parser and not from compile_table.
        ASSERT_TRUE(problems.empty()) << problems.front();
        langtable::compile_table(entries, problems);
        ASSERT_FALSE(problems.empty()) << source;
        EXPECT_NE(problems.front().find(expected), std::string::npos) << problems.front();
    }
}

}  // namespace
