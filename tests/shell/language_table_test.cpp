/*
 * Small tables are built in memory from made-up records, loaded, and then queried for texts,
 * bounds and faults. Most tests call LanguageTable::from_bytes directly, while those about files
 * go through Load_Language_Table, which replaces the global Language_Text. The fixture records
 * out-of-range lookups through the table fault hook and puts both the hook and the global back
 * after each test. Tests that read the log create a ScopedSuiteFolders first. The last tests cover
 * fonts, code pages and the pass that hands the main window its captions.
 */
#include "simulator/shell/language_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fixed_table.h"
#include "platform/strovan_log.h"
#include "platform/test_support.h"
#include "simulator/shell/language_table_file.h"

namespace {

// A record whose columns say which language they belong to: "en 12", "es 12", ...
shell::LanguageRecord record(const std::string& number, const std::string& tag = "") {
    // The tag replaces the number in the texts, so two records with one number can be told apart:
    // record("2", "first") has "en first" in its English column.
    const std::string t = tag.empty() ? number : tag;
    return {number, "note", "en " + t, "es " + t, "pt " + t, "ko " + t, "ja " + t};
}

// No heading record is added, so the record counts in the tests are just the number of records
// passed in.
std::string table_bytes(const std::vector<shell::LanguageRecord>& records) {
    std::string bytes;
    for (const auto& r : records) shell::append_language_record(bytes, r);
    return bytes;
}

// A log that does not exist gives an empty list, which the tests take as nothing having been
// logged.
std::vector<std::string> log_lines() {
    std::ifstream in(strovan_log::log_path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is a global that outlives the test, and the lambda holds a pointer to this
        // fixture. TearDown must clear it before the fixture is destroyed.
        platform::table_fault_hook() = [this](int index, int first, int last) {
            faults.emplace_back(index, first, last);
        };
    }
    void TearDown() override {
        platform::table_fault_hook() = nullptr;
        // Load_Language_Table leaves its result in this global, so it is emptied for the next
        // test.
        shell::Language_Text = shell::LanguageTable();
    }

    std::vector<std::tuple<int, int, int>> faults;
};

TEST_F(LanguageTableTest, TheLanguageChoosesTheColumnInAnyLetterCase) {
    const std::string bytes = table_bytes({record("1")});
    // Letter case does not matter, but the name is not trimmed: "Japanese " with a blank at its
    // end is as unknown as "French", and both fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"", "en 1"},         {"English", "en 1"},  {"spanish", "es 1"},   {"PORTUGUESE", "pt 1"},
        {"KoReAn", "ko 1"},   {"Japanese", "ja 1"}, {"French", "en 1"},    {"Japanese ", "en 1"},
    };
    for (auto [language, expected] : cases)
        EXPECT_EQ(shell::LanguageTable::from_bytes(bytes, language)[1], expected) << '"' << language << '"';
}

TEST_F(LanguageTableTest, TheTableHoldsNumbersZeroToRecordsPlusOne) {
    // Three records numbered 1, 2 and 900: entries 0 to 4; 900 is dropped.
    const auto table = shell::LanguageTable::from_bytes(table_bytes({record("1"), record("2"), record("900")}), "");
    EXPECT_EQ(table.records_read(), 3u);
    EXPECT_EQ(table.upper_bound(), 4);
    EXPECT_EQ(table[1], "en 1");
    EXPECT_EQ(table[2], "en 2");
    // These numbers lie inside the bounds but have no record. They read as an empty text, not as
    // null, and cause no fault.
    for (int n : {0, 3, 4}) {
        ASSERT_NE(table.find(n), nullptr) << n;
        EXPECT_EQ(*table.find(n), "") << n;
    }
    EXPECT_TRUE(faults.empty());

    // Each number is looked up twice but gives one fault. Only operator[] reports it and returns
    // an empty text, while find just returns null.
    for (int n : {5, 900, -1}) {
        EXPECT_EQ(table.find(n), nullptr) << n;
        EXPECT_EQ(table[n], "") << n;
    }
    const std::vector<std::tuple<int, int, int>> expected{{5, 0, 4}, {900, 0, 4}, {-1, 0, 4}};
    EXPECT_EQ(faults, expected);
}

TEST_F(LanguageTableTest, ARecordNumberedOneAboveTheCountStillFits) {
    // N records accept N + 1; N + 2 is outside.
    const auto table =
        shell::LanguageTable::from_bytes(table_bytes({record("x"), record("4"), record("5")}), "spanish");
    // The record numbered "x" stores nothing but is counted, so three records allow numbers up to
    // 4, and 5 is dropped.
    EXPECT_EQ(table[4], "es 4");
    EXPECT_EQ(table.find(5), nullptr);
}

TEST_F(LanguageTableTest, TheLaterOfTwoRecordsWithOneNumberWins) {
    // The two records numbered 2 are not neighbours, so the later one has to overwrite by number
    // and not by position.
    const auto table = shell::LanguageTable::from_bytes(
        table_bytes({record("2", "first"), record("3"), record("2", "second"), record("4")}), "korean");
    EXPECT_EQ(table[2], "ko second");
}

TEST_F(LanguageTableTest, NumberFieldsAndTextsLoseTheirBlanks) {
    // The blanks around the number must go too, or " 3 " would not be stored as entry 3.
    shell::LanguageRecord padded{" 3 ", "", "  About  ", "", "", "", ""};
    shell::LanguageRecord tabbed{"4", "", "\tkept\t", "", "", "", ""};
    const auto table = shell::LanguageTable::from_bytes(
        table_bytes({padded, tabbed, record("abc"), record(""), record("   "), record("2")}), "");
    EXPECT_EQ(table[3], "About");
    EXPECT_EQ(table[4], "\tkept\t");  // only blanks are trimmed
    EXPECT_EQ(table[2], "en 2");
    // Records without a number store nothing but still count: 6 records, entries 0 to 7.
    EXPECT_EQ(table.upper_bound(), 7);
    for (int n : {0, 1, 5, 6, 7}) EXPECT_EQ(table[n], "") << n;
}

TEST_F(LanguageTableTest, ARecordCutShortAtTheEndIsIgnored) {
    const std::string whole = table_bytes({record("1"), record("2"), record("3")});
    const std::string last = table_bytes({record("4")});
    // The fourth record is cut after each of its bytes but the last. Had a partial record been
    // counted, the upper bound would be 5 instead of 4.
    for (std::size_t cut = 1; cut < last.size(); ++cut) {
        const auto table = shell::LanguageTable::from_bytes(whole + last.substr(0, cut), "japanese");
        EXPECT_EQ(table.records_read(), 3u) << cut;
        EXPECT_EQ(table.upper_bound(), 4) << cut;
        EXPECT_EQ(table[3], "ja 3") << cut;
        EXPECT_EQ(table[4], "") << cut;
    }
}

TEST_F(LanguageTableTest, AnEmptyFileGivesOnlyEmptyTexts) {
    const auto table = shell::LanguageTable::from_bytes("", "");
    // An empty file is still a table with bounds: zero records give entries 0 and 1. Number 96 is
    // therefore out of range and reports a fault, unlike after a missing file.
    EXPECT_TRUE(table.has_bounds());
    EXPECT_EQ(table.upper_bound(), 1);
    EXPECT_EQ(table[0], "");
    EXPECT_EQ(table[1], "");
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(table[96], "");
    EXPECT_EQ(faults.size(), 1u);
}

TEST_F(LanguageTableTest, AMissingFileIsLoggedAndEveryNumberReadsEmpty) {
    platform::testing::ScopedSuiteFolders folders;
    // The folder itself is created, so the table file is the one thing missing when the load runs.
    const auto empty_folder = folders.root() / "no-table-here";
    std::filesystem::create_directories(empty_folder);

    Various_Functions::Load_Language_Table("English", empty_folder);
    // A table without bounds accepts any number, even a negative one, and answers with an empty
    // text and no fault.
    EXPECT_FALSE(shell::Language_Text.has_bounds());
    for (int n : {0, 1, 573, 32767, -5}) {
        ASSERT_NE(shell::Language_Text.find(n), nullptr) << n;
        EXPECT_EQ(shell::Language_Text[n], "") << n;
    }
    EXPECT_TRUE(faults.empty());

    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" -- Get Lang for ID() - 53 - File not found"), std::string::npos) << lines[0];
}

TEST_F(LanguageTableTest, LoadingReplacesTheWholeTableFromTheProgramFolder) {
    platform::testing::ScopedSuiteFolders folders;
    // Truncating makes the second call replace the file completely. The stream is closed when the
    // lambda returns, so the bytes are on disk before the load reads them.
    const auto write = [&](const std::vector<shell::LanguageRecord>& records) {
        std::ofstream out(folders.root() / shell::language_table_file_name, std::ios::binary | std::ios::trunc);
        const std::string bytes = table_bytes(records);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    write({record("1"), record("2"), record("3")});
    Various_Functions::Load_Language_Table("Japanese", folders.root());
    EXPECT_EQ(shell::Language_Text[3], "ja 3");

    write({record("1")});
    Various_Functions::Load_Language_Table("", folders.root());
    EXPECT_EQ(shell::Language_Text[1], "en 1");
    // One record gives entries 0 to 2. If anything of the earlier three-record table had stayed,
    // number 3 would still be found.
    EXPECT_EQ(shell::Language_Text.find(3), nullptr);
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(LanguageTableTest, RecordsBeyondTheCounterLimitAreLoggedAndLeftOut) {
    platform::testing::ScopedSuiteFolders folders;
    // There is one record more than the limit. The empty ones have no number but count all the
    // same, which puts the record numbered 8 just past the last one read.
    std::vector<shell::LanguageRecord> records(shell::language_record_limit + 1, shell::LanguageRecord{});
    records[0] = record("7");
    records.back() = record("8");
    const auto table = shell::LanguageTable::from_bytes(table_bytes(records), "");
    EXPECT_EQ(table.records_read(), shell::language_record_limit);
    // The bound is the record count plus one, so the limit is 32766 records.
    EXPECT_EQ(table.upper_bound(), 32767);
    EXPECT_EQ(table[7], "en 7");
    // Number 8 is well inside the bounds and reads empty because its record was left out.
    EXPECT_EQ(table[8], "");
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Get Lang for ID() - 6 - Overflow"), std::string::npos) << lines[0];
}

TEST(LanguageFonts, OnlyJapaneseKeepsTheGothicFontAfterTheSplash) {
    // The columns are the language, the font at startup and the font after the splash. Unlike the
    // choice of the text column, the font choice depends on letter case: "japanese" gets the
    // default font both times.
    const std::tuple<const char*, std::string_view, std::string_view> cases[] = {
        {"English", shell::default_message_font, shell::default_message_font},
        {"Spanish", shell::default_message_font, shell::default_message_font},
        {"Korean", shell::gothic_message_font, shell::default_message_font},
        {"Japanese", shell::gothic_message_font, shell::gothic_message_font},
        {"japanese", shell::default_message_font, shell::default_message_font},
    };
    for (auto [language, startup, splash] : cases) {
        EXPECT_EQ(shell::startup_message_font(language), startup) << language;
        EXPECT_EQ(shell::splash_message_font(language), splash) << language;
    }
}

TEST(LanguageColumns, EachColumnHasItsCodePage) {
    EXPECT_EQ(shell::language_codepage("English"), codepage::Codepage::Cp1252);
    EXPECT_EQ(shell::language_codepage("Spanish"), codepage::Codepage::Cp1252);
    EXPECT_EQ(shell::language_codepage("Korean"), codepage::Codepage::Cp949);
    EXPECT_EQ(shell::language_codepage("JAPANESE"), codepage::Codepage::Cp932);
    // An unknown language gets the code page of the English column, which is also the column it
    // reads.
    EXPECT_EQ(shell::language_codepage("Klingon"), codepage::Codepage::Cp1252);
}

}  // namespace

namespace {

class CaptionPass : public LanguageTableTest {
protected:
    // Each caption set is noted as "control=caption" in the order of the pass, and completed
    // receives the result of the pass.
    std::vector<std::string> run(const shell::LanguageTable& table, bool& completed) {
        std::vector<std::string> controls;
        completed = shell::apply_main_window_captions(table, [&](std::string_view control, const std::string& caption) {
            controls.push_back(std::string(control) + "=" + caption);
        });
        return controls;
    }
};

TEST_F(CaptionPass, ATableWithTooFewRecordsEndsThePassAtTheFirstMissingNumber) {
    // 100 records: entries 0 to 101. The pass sets 1 and 68, then stops at 390.
    std::vector<shell::LanguageRecord> records(100, shell::LanguageRecord{});
    // The number field decides where a text goes, not the place in the vector, so 68 can be the
    // second record.
    records[0] = record("1");
    records[1] = record("68");
    records[2] = record("9");
    // The starting value is the opposite of the expected one, so the check below fails if the
    // result is never stored.
    bool completed = true;
    const auto controls = run(shell::LanguageTable::from_bytes(table_bytes(records), ""), completed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(controls, (std::vector<std::string>{"mnuFile=en 1", "mnu_load_router_config=en 68"}));
    // One fault shows that the pass ended at 390 and did not go on to try the numbers after it.
    EXPECT_EQ(faults, (std::vector<std::tuple<int, int, int>>{{390, 0, 101}}));
}

TEST_F(CaptionPass, WithoutATableFileEveryCaptionIsEmptyAndThePassCompletes) {
    bool completed = false;
    const auto controls = run(shell::LanguageTable(), completed);
    EXPECT_TRUE(completed);
    // This has to be an ASSERT, because the next line reads index 35 and a shorter list would be
    // read past its end.
    ASSERT_EQ(controls.size(), 38u);
    EXPECT_EQ(controls[35], "tbToolBar.Buttons(17)=");
    EXPECT_TRUE(faults.empty());
}

}  // namespace
