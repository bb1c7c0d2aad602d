// The shipped language table: the compiled strovanlang.bdb of the program folder
// against its source and the list of text numbers the simulator uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/text.h"
#include "simulator/shell/language_table.h"
#include "tools/langtable/langtable.h"

namespace {

const std::filesystem::path program_folder = TESSELT_PROGRAM_DIR;
const std::filesystem::path lang_source_folder = std::filesystem::path(TESSELT_SOURCE_DIR) / "data" / "lang";

// The order is a rule of this file: the same index selects the language in tables and in an
// entry's texts. Index 0 is used directly as English, 2 as Portuguese and 4 as Japanese.
constexpr const char* languages[] = {"English", "Spanish", "Portuguese", "Korean", "Japanese"};

// Names kept alike in every language: the product caption (175), the device
// words of the window captions (176 to 178) and the lab catalogue's name
// (517, 520).
const std::set<int> same_in_every_language{175, 176, 177, 178, 517, 520};

// Binary mode keeps the bytes unchanged, which the byte comparison of the dump test needs. A file
// that cannot be opened gives an empty string, so callers have to check for that.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Blank lines and lines starting with # are skipped. A line that does not begin with a number
// makes std::stoi throw, which fails the test. A missing list gives an empty vector.
std::vector<int> required_numbers() {
    std::vector<int> numbers;
    std::ifstream in(lang_source_folder / "required-numbers.txt");
    for (std::string line; std::getline(in, line);) {
        const std::string trimmed = text::trim_blanks(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        numbers.push_back(std::stoi(trimmed));
    }
    return numbers;
}

std::vector<langtable::Entry> source_entries() {
    std::vector<langtable::Entry> entries;
    langtable::Problems problems;
    langtable::parse_source(read_file(lang_source_folder / "strovanlang.txt"), "strovanlang.txt", entries,
                            problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    return entries;
}

class ShippedLanguageTable : public ::testing::Test {
protected:
    // Loading from a folder without the file gives a table in which all numbers read as empty, so
    // its absence is caught here first. A fatal failure in SetUp also keeps the test body from
    // running.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(program_folder / shell::language_table_file_name));
        for (std::size_t i = 0; i < std::size(languages); ++i)
            tables[i] = shell::load_language_table(program_folder, languages[i]);
    }
    shell::LanguageTable tables[std::size(languages)];
};

TEST_F(ShippedLanguageTable, EveryUsedNumberHasFiveTexts) {
    const auto numbers = required_numbers();
    // Without this check a missing or nearly empty list would let the loops below pass with little
    // or nothing compared.
    ASSERT_GT(numbers.size(), 100u);
    for (int n : numbers) {
        for (std::size_t i = 0; i < std::size(languages); ++i) {
            // find gives null for a number outside the table and a pointer to an empty string for
            // an unused one inside it, so the two cases are told apart.
            const std::string* text = tables[i].find(n);
            ASSERT_NE(text, nullptr) << n << " is outside the " << languages[i] << " table";
            EXPECT_FALSE(text->empty()) << "text " << n << " is empty in " << languages[i];
        }
    }
}

TEST_F(ShippedLanguageTable, OtherLanguagesAreNotCopiesOfTheEnglish) {
    for (int n : required_numbers()) {
        const std::string& english = tables[0][n];
        // English texts of up to three bytes are skipped, since short ones such as "OK" can
        // rightly be the same in another language.
        if (english.size() <= 3 || same_in_every_language.count(n)) continue;
        for (std::size_t i = 1; i < std::size(languages); ++i)
            EXPECT_NE(tables[i][n], english) << "text " << n << " in " << languages[i] << " is the English one";
    }
    // The exceptions are real exceptions: they stay alike somewhere.
    for (int n : same_in_every_language) EXPECT_EQ(tables[2][n], tables[0][n]) << n;
}

TEST_F(ShippedLanguageTable, MainWindowCaptionsKeepTheirDesignWordingInEnglish) {
    // Loaded texts have lost their outer blanks, so the design caption must be trimmed before the
    // two can match.
    for (const auto& entry : shell::main_window_captions)
        EXPECT_EQ(tables[0][entry.text_number], text::trim_blanks(entry.design_caption)) << entry.control;
    EXPECT_EQ(tables[0][296], "Show Commands");
}

TEST_F(ShippedLanguageTable, TheCaptionPassSetsEveryControlInJapanese) {
    // Names and captions are copied into strings, so the list does not depend on the string_view
    // staying valid after the callback returns.
    std::vector<std::pair<std::string, std::string>> set;
    EXPECT_TRUE(shell::apply_main_window_captions(
        tables[4], [&](std::string_view control, const std::string& caption) { set.emplace_back(control, caption); }));
    ASSERT_EQ(set.size(), shell::main_window_captions.size());
    EXPECT_EQ(set.front(), (std::pair<std::string, std::string>{"mnuFile", "\x83\x74\x83\x40\x83\x43\x83\x8B(&F)"}));
    EXPECT_EQ(codepage::to_utf8(set.back().second, codepage::Codepage::Cp932), "リモート コントロール");
}

TEST_F(ShippedLanguageTable, ColumnsConvertBackToTheirSource) {
    const auto entries = source_entries();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        for (std::size_t i = 0; i < std::size(languages); ++i) {
            // Each column is converted from its own code page. The source text is trimmed because
            // loading trims the table's text too.
            EXPECT_EQ(codepage::to_utf8(tables[i][entry.number], shell::language_codepage(languages[i])),
                      text::trim_blanks(entry.texts[i]))
                << "text " << entry.number << " in " << languages[i];
        }
    }
}

TEST_F(ShippedLanguageTable, AJapaneseRunReadsTheJapaneseColumnAsCp932) {
    // This call fills the global Language_Text. The table is copied and the global reset at once,
    // before an ASSERT can end the test and leave Japanese texts behind for later tests.
    Various_Functions::Load_Language_Table("Japanese", program_folder);
    const auto japanese = shell::Language_Text;
    shell::Language_Text = shell::LanguageTable();

    const auto entries = source_entries();
    const auto quit = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.number == 151; });
    ASSERT_NE(quit, entries.end());
    const std::string& bytes = japanese[151];
    // Shift-JIS bytes, not UTF-8: "Tesselt Strovan " then the lead byte of the first kana.
    ASSERT_GT(bytes.size(), 17u);
    // The product name and its blank fill indexes 0 to 15, so index 16 is the first kana. Hiragana
    // begin with 0x82 in Shift-JIS but with 0xE3 in UTF-8.
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 0x82);
    EXPECT_EQ(bytes, codepage::from_utf8(quit->texts[4], codepage::Codepage::Cp932));
    EXPECT_EQ(codepage::to_utf8(bytes, codepage::Codepage::Cp932), quit->texts[4]);
}

}  // namespace

namespace {

TEST(ShippedLanguageTableFile, DumpingItAndCompilingTheDumpGivesTheSameBytes) {
    const std::string bytes = read_file(program_folder / shell::language_table_file_name);
    ASSERT_FALSE(bytes.empty());
    std::vector<langtable::Entry> entries;
    langtable::Problems problems;
    // Records without a number and a cut end are dumped as # lines, which the parser skips. The
    // bytes can match only if the shipped file has none of these besides the heading, which the
    // compiler writes itself.
    langtable::parse_source(langtable::dump_table(bytes), "dump", entries, problems);
    EXPECT_EQ(langtable::compile_table(entries, problems), bytes);
    EXPECT_TRUE(problems.empty());
}

}  // namespace
