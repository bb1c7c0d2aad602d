// The designer's language table: topocraftlang.bdb by number in the column of
// Language_Name, and the shipped table against its source.

#include <set>

#include "platform/codepage.h"
#include "platform/language_table_file.h"
#include "platform/text.h"
#include "tests/designer/topocraft_services_fixture.h"
#include "tools/langtable/langtable.h"

namespace {

namespace fs = std::filesystem;

// Builds one record in the order number, note, English, Spanish, Portuguese, Korean, Japanese.
// Only the English text has blanks around it: the tests expect "one en" from " one en ", which
// shows that the loader trims.
langfile::LanguageRecord record(const std::string& number, const std::string& prefix) {
    return {number, "note", " " + prefix + " en ", prefix + " es", prefix + " pt", prefix + " ko", prefix + " ja"};
}

// Joins the records in the given order without sorting them or dropping duplicates, so a test can
// place bad or repeated numbers exactly where it needs them.
std::string table_of(const std::vector<langfile::LanguageRecord>& records) {
    std::string bytes;
    for (const auto& r : records) langfile::append_language_record(bytes, r);
    return bytes;
}

// The size of the table follows from the count of records, not from the highest number: the upper
// bound is the count plus one. Number 5 therefore fits with four records but not with three, where
// the load stops with error 9 and keeps the texts read so far.
TEST_F(TopocraftServices, ANumberPastTheTableStopsTheLoadThere) {
    write_file(program_folder() / "topocraftlang.bdb",
               table_of({record("1", "one"), record("2", "two"), record("5", "five"), record("3", "three")}));
    designer::Load_Language_Table(program_folder());
    // Four records: numbers 0 to 5 exist; with three records (1, 2, 5) only 0 to 4.
    EXPECT_EQ(designer::Language_Texts.upper_bound(), 5);

    write_file(program_folder() / "topocraftlang.bdb",
               table_of({record("1", "one"), record("2", "two"), record("5", "five")}));
    designer::Load_Language_Table(program_folder());
    EXPECT_EQ(designer::Language_Texts.upper_bound(), 4);
    EXPECT_EQ(designer::Language_Texts[1], "one en");
    EXPECT_EQ(designer::Language_Texts[2], "two en");
    // No record has the number 4, but it lies within the bounds and reads as an empty text.
    EXPECT_EQ(designer::Language_Texts[4], "");
    const auto lines = log_lines();
    // The log covers both loads, so a single line also shows that the first one went through
    // without an error.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[12-15-2026 - 13:05:09] - [Loading][Language/writefile] - 9 - Subscript out of range");
}

TEST_F(TopocraftServices, TheLanguageNameChoosesTheColumn) {
    // Records whose number is no number, such as the heading "ID" or "x", are passed over without
    // an error, and blanks around a number are ignored.
    write_file(program_folder() / "topocraftlang.bdb",
               table_of({record("ID", "heading"), record("1", "one"), record(" 2 ", "two"), record("x", "skip"),
                         record("", "blank"), record("2", "again")}));
    // The name is matched without regard to case, and a language the table does not have, such as
    // German, falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"KOREAN", "one ko"}, {"Korean", "one ko"}, {"German", "one en"}, {"", "one en"},
        {"spanish", "one es"}, {"Portuguese", "one pt"}, {"japanese", "one ja"},
    };
    for (const auto& [name, expected] : cases) {
        designer::Language_Name = name;
        designer::Load_Language_Table(program_folder());
        EXPECT_EQ(designer::Language_Texts[1], expected) << name;
    }
    EXPECT_EQ(designer::Language_Texts[2], "again ja");  // the later record of a number wins
    // Six records plus one: the skipped and repeated records count towards the size as well.
    EXPECT_EQ(designer::Language_Texts.upper_bound(), 7);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftServices, AMissingTableIsLoggedAndLeavesNoTexts) {
    designer::Load_Language_Table(program_folder());
    EXPECT_TRUE(designer::Language_Texts.empty());
    // The lookup with find reports a missing text by nullptr and logs nothing, unlike the index on
    // the next line.
    EXPECT_EQ(designer::Language_Texts.find(1), nullptr);
    EXPECT_EQ(designer::Language_Texts[1], "");  // a logged failure, not a crash
    const auto lines = log_lines();
    // One line from the load and one from the indexed read.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[12-15-2026 - 13:05:09] - [Loading][Language/openfile] - 53 - File not found");
}

// "1e12" is accepted as a number but is too large to convert, so the log shows error 6 instead of
// the error 9 of a number merely past the end. The record before it is already stored and stays.
TEST_F(TopocraftServices, ANumberTooLargeForTheTableIsAnOverflow) {
    write_file(program_folder() / "topocraftlang.bdb", table_of({record("1", "one"), record("1e12", "big")}));
    designer::Load_Language_Table(program_folder());
    EXPECT_EQ(designer::Language_Texts[1], "one en");
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_NE(log_lines()[0].find("[Loading][Language/writefile] - 6 - Overflow"), std::string::npos);
}

// A file with too many records is refused while it is being read, before the current table is
// touched, so the old texts remain.
TEST_F(TopocraftServices, MoreRecordsThanTheLoaderCanCountAreARefusedRead) {
    designer::Language_Texts.texts() = {"", "kept"};
    std::string bytes;
    // The loop includes the limit itself and so writes one record more than is allowed.
    for (std::size_t i = 0; i <= langfile::language_record_limit; ++i) langfile::append_language_record(bytes, record("1", "x"));
    write_file(program_folder() / "topocraftlang.bdb", bytes);
    designer::Load_Language_Table(program_folder());
    EXPECT_EQ(designer::Language_Texts[1], "kept");
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_NE(log_lines()[0].find("[Loading][Language/readfile] - 6 - Overflow"), std::string::npos);
}

// The shipped table.

const fs::path built_folder = TESSELT_PROGRAM_DIR;
const fs::path lang_sources = fs::path(TESSELT_SOURCE_DIR) / "data" / "lang";

// Reads one number from each line, skipping blank lines and those that start with #. A missing
// file gives an empty list, which the test below rejects, and a line that does not begin with a
// number makes std::stoi throw.
std::vector<int> required_numbers() {
    std::vector<int> numbers;
    std::ifstream in(lang_sources / "topocraft-required-numbers.txt");
    for (std::string line; std::getline(in, line);) {
        const std::string trimmed = text::trim_blanks(line);
        if (!trimmed.empty() && trimmed[0] != '#') numbers.push_back(std::stoi(trimmed));
    }
    return numbers;
}

TEST_F(TopocraftServices, TheShippedTableHoldsEveryUsedNumberInFiveLanguages) {
    const auto numbers = required_numbers();
    ASSERT_FALSE(numbers.empty());
    const char* languages[] = {"English", "Spanish", "Portuguese", "Korean", "Japanese"};
    std::vector<designer::Language_Table> tables;
    for (const char* language : languages) {
        designer::Language_Name = language;
        designer::Load_Language_Table(built_folder);
        // Stored as a copy, because the next load replaces the texts in the shared table.
        tables.push_back(designer::Language_Texts);
    }
    EXPECT_TRUE(log_lines().empty());
    for (int n : numbers) {
        for (std::size_t i = 0; i < tables.size(); ++i) {
            // Checked with find first, so a missing number ends the test with its language named
            // before the index is used.
            ASSERT_NE(tables[i].find(n), nullptr) << n << " in " << languages[i];
            EXPECT_FALSE(tables[i][n].empty()) << n << " in " << languages[i];
            // The port kinds of the wizard's module description keep the English word where a language uses it.
            const bool port_kind = n >= 172 && n <= 175;
            // A text equal to the English one counts as untranslated. English itself, texts of up
            // to three bytes, and numbers 172 to 175 are exempt, as those may rightly be the same.
            if (i > 0 && tables[0][n].size() > 3 && !port_kind) {
                EXPECT_NE(tables[i][n], tables[0][n]) << n << " in " << languages[i] << " is the English text";
            }
        }
    }
    EXPECT_EQ(tables[0][82], "Select Module");
    EXPECT_EQ(tables[0][83], "None");
    // Texts are held in the code page of their language, so the Japanese one is converted to UTF-8
    // before it is compared with the literal.
    EXPECT_EQ(codepage::to_utf8(tables[4][83], designer::language_codepage("Japanese")), "なし");
}

// Two round trips must give the shipped bytes: compiling the source text, and dumping the shipped
// table, parsing the dump and compiling that. Together they show that the shipped table is up to
// date with its source and that a dump loses nothing.
TEST_F(TopocraftServices, TheShippedTableDumpsAndCompilesToTheSameBytes) {
    const std::string bytes = read_file(built_folder / "topocraftlang.bdb");
    ASSERT_FALSE(bytes.empty());
    std::vector<langtable::Entry> entries;
    langtable::Problems problems;
    langtable::parse_source(read_file(lang_sources / "topocraftlang.txt"), "topocraftlang.txt", entries, problems);
    EXPECT_EQ(langtable::compile_table(entries, problems), bytes);
    // Emptied so that the second pass compiles only what came out of the dump. The list of
    // problems is kept, so the check at the end covers both passes.
    entries.clear();
    langtable::parse_source(langtable::dump_table(bytes), "dump", entries, problems);
    EXPECT_EQ(langtable::compile_table(entries, problems), bytes);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
