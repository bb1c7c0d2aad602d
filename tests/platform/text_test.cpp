/*
 * Pins the text rules on which typed commands and files depend: reading and writing numbers,
 * trimming, positions counted from 1, case, word splitting and escaping for the log. The functions
 * are called directly and share no state, so the tests can run in any order. Larger sets of inputs
 * stand in tables, and a loop sends each row through the function and names the row when it fails.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// One input with the result expected from four functions. They may disagree on purpose: " 12abc"
// is not numeric and converts to no integer, yet val still reads the leading 12.
struct NumberCase {
    const char* input;
    bool numeric;
    // Reading stops at the first character that does not fit, but blanks are skipped, so "1 2"
    // gives 12. Hex of four digits is taken as a signed 16-bit value: &HFFFF is -1, while &H10000
    // is 65536.
    double val;
    // Empty when the text is not numeric or the rounded value does not fit. "32767.5" rounds to
    // 32768, which is too large here but fits the 32-bit result.
    std::optional<int16_t> i16;
    std::optional<int32_t> i32;
};

// The awkward inputs the programs meet in typed commands and files.
const NumberCase number_cases[] = {
    {"12", true, 12, 12, 12},
    {" 12 ", true, 12, 12, 12},
    {" 12abc", false, 12, std::nullopt, std::nullopt},
    {"1e3", true, 1000, 1000, 1000},
    {"1E+3", true, 1000, 1000, 1000},
    {"1e", false, 1, std::nullopt, std::nullopt},
    {"32767", true, 32767, 32767, 32767},
    {"32767.5", true, 32767.5, std::nullopt, 32768},
    {"32768", true, 32768, std::nullopt, 32768},
    {"-32768", true, -32768, -32768, -32768},
    {"-32769", true, -32769, std::nullopt, -32769},
    {"2.5", true, 2.5, 2, 2},
    {"3.5", true, 3.5, 4, 4},
    {"-2.5", true, -2.5, -2, -2},
    {".5", true, 0.5, 0, 0},
    {"5.", true, 5, 5, 5},
    {"+7", true, 7, 7, 7},
    {"2147483648", true, 2147483648.0, std::nullopt, std::nullopt},
    {"&HFF", false, 255, std::nullopt, std::nullopt},
    {"&HFFFF", false, -1, std::nullopt, std::nullopt},
    {"&H10000", false, 65536, std::nullopt, std::nullopt},
    {"", false, 0, std::nullopt, std::nullopt},
    {" ", false, 0, std::nullopt, std::nullopt},
    {".", false, 0, std::nullopt, std::nullopt},
    {"-", false, 0, std::nullopt, std::nullopt},
    {"1.2.3", false, 1.2, std::nullopt, std::nullopt},
    {"1 2", false, 12, std::nullopt, std::nullopt},
    {"\t5", false, 5, std::nullopt, std::nullopt},
    {"1,000", false, 1, std::nullopt, std::nullopt},
    {"abc", false, 0, std::nullopt, std::nullopt},
    {"1e400", true, INFINITY, std::nullopt, std::nullopt},
};

TEST(Text, NumberRules) {
    for (const NumberCase& c : number_cases) {
        SCOPED_TRACE(std::string("input \"") + c.input + "\"");
        EXPECT_EQ(text::is_numeric(c.input), c.numeric);
        // Also holds for the 1e400 row, where both sides are infinity.
        EXPECT_DOUBLE_EQ(text::val(c.input), c.val);
        EXPECT_EQ(text::to_i16(c.input), c.i16);
        EXPECT_EQ(text::to_i32(c.input), c.i32);
    }
}

TEST(Text, RoundHalfEvenAndConversionFromNumbers) {
    // A half goes to the even neighbour, so 0.5 and 2.5 go down to 0 and 2 while 1.5 goes up to 2.
    // Other fractions go to the nearest whole number.
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                               {2.4999, 2}, {2.5001, 3}, {-3.7, -4}};
    for (auto [in, out] : cases) EXPECT_EQ(text::round_half_even(in), out) << in;
    EXPECT_EQ(text::to_i16(32767.4), 32767);
    // The range is checked after rounding: -32768.5 becomes the even -32768 and fits, while
    // -32768.6 becomes -32769 and gives no value.
    EXPECT_EQ(text::to_i16(-32768.5), -32768);
    EXPECT_EQ(text::to_i16(-32768.6), std::nullopt);
    EXPECT_EQ(text::to_i32(NAN), std::nullopt);
}

TEST(Text, StrNumberHasLeadingBlankWhenNotNegative) {
    // The blank stands where a minus sign would be, so code that joins such numbers to text must
    // expect it.
    EXPECT_EQ(text::str_number(5LL), " 5");
    EXPECT_EQ(text::str_number(0LL), " 0");
    EXPECT_EQ(text::str_number(-5LL), "-5");
    EXPECT_EQ(text::str_number(1.5), " 1.5");
    // The zero before the decimal point is left out, with or without a sign.
    EXPECT_EQ(text::str_number(0.5), " .5");
    EXPECT_EQ(text::str_number(-0.25), "-.25");
    EXPECT_EQ(text::str_number(100.0), " 100");
    EXPECT_EQ(text::str_number(1e20), " 1E+20");
}

TEST(Text, TrimOnlyBlanks) {
    EXPECT_EQ(text::trim_blanks("  a b  "), "a b");
    // Only the space character counts as a blank, so tabs stay at the ends.
    EXPECT_EQ(text::trim_blanks("\ta\t"), "\ta\t");
    EXPECT_EQ(text::ltrim("  a "), "a ");
    EXPECT_EQ(text::rtrim("  a "), "  a");
    EXPECT_EQ(text::trim_blanks("   "), "");
    // Blanks inside the text go as well, which brings differently spaced interface names to one
    // form.
    EXPECT_EQ(text::without_blanks(" Fast  Ethernet 0/1 "), "FastEthernet0/1");
    EXPECT_EQ(text::without_blanks("\ta\t"), "\ta\t");
    EXPECT_EQ(text::without_blanks("   "), "");
}

TEST(Text, OneBasedPositionsAndSubstrings) {
    EXPECT_EQ(text::instr(1, "abcabc", "bc"), 2);
    // The start is a position from 1 and the result counts from the beginning of the text, not
    // from the start: the match at 2 is passed over and the one at 5 is found.
    EXPECT_EQ(text::instr(3, "abcabc", "bc"), 5);
    EXPECT_EQ(text::instr(6, "abcabc", "bc"), 0);
    EXPECT_EQ(text::instr(1, "abc", "x"), 0);
    // A start of 0 is read as 1. An empty pattern is found at the start itself, except in an empty
    // text, and 0 means not found.
    EXPECT_EQ(text::instr(0, "abc", "a"), 1);
    EXPECT_EQ(text::instr(2, "abc", ""), 2);
    EXPECT_EQ(text::instr(1, "", ""), 0);
    EXPECT_EQ(text::instr(9, "abc", "a"), 0);

    EXPECT_EQ(text::mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(text::mid("abcdef", 5), "ef");
    // A count that runs past the end is cut to what is there, and a start behind the end gives an
    // empty text.
    EXPECT_EQ(text::mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(text::mid("abcdef", 7, 1), "");
    EXPECT_EQ(text::mid("abcdef", 0, 2), "ab");
    EXPECT_EQ(text::left("abc", 2), "ab");
    EXPECT_EQ(text::left("abc", 5), "abc");
    EXPECT_EQ(text::left("abc", -1), "");
    // A typed name is cut at characters, never inside one.
    const struct {
        const char* text;
        // Counts characters, not bytes: four characters of the "Caf\xC3\xA9" row are five bytes.
        // Bytes that are not valid UTF-8 count as one character each, so \xFF\xFE and "a" make
        // three.
        int count;
        const char* expected;
    } characters[] = {
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"ルーティング演習集", 6, "ルーティング"},
        {"ルーティング", 16, "ルーティング"},
        {"演習 1 スタティック ルート", 8, "演習 1 スタテ"},
        {"Caf\xC3\xA9" "s", 4, "Caf\xC3\xA9"},
        {"\xFF\xFE" "ab", 3, "\xFF\xFE" "a"},
    };
    for (const auto& c : characters)
        EXPECT_EQ(text::left_characters(c.text, c.count), c.expected) << c.text << " " << c.count;
    EXPECT_EQ(text::right("abc", 2), "bc");
    EXPECT_EQ(text::right("abc", 9), "abc");
}

TEST(Text, CaseAndWords) {
    // Only ASCII letters change case, so a byte above 127 is never altered.
    EXPECT_EQ(text::ucase("Show ip \xC4"), "SHOW IP \xC4");  // code-page bytes stay
    EXPECT_EQ(text::lcase("SHOW IP"), "show ip");
    EXPECT_TRUE(text::equals_ignore_case("General", "GENERAL"));
    EXPECT_FALSE(text::equals_ignore_case("General", "Genera"));
    EXPECT_EQ(text::split_words("  show   ip route "), (std::vector<std::string>{"show", "ip", "route"}));
    EXPECT_TRUE(text::split_words("   ").empty());
}

}  // namespace

TEST(Text, LogLinesShowControlAndNonTextBytesEscaped) {
    const struct {
        // Held as std::string because one input contains a NUL byte, at which a plain C string
        // would end.
        std::string in, out;
    } cases[] = {
        {"Router 1", "Router 1"},
        {"line\r\nnext", "line\\x0D\\x0Anext"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"tab\there\x7f", "tab\\x09here\\x7F"},
        {"caf\xc3\xa9 \xe2\x80\x94 ok", "caf\xc3\xa9 \xe2\x80\x94 ok"},       // UTF-8 text stays
        {"cp1252 \xe9t\xe9", "cp1252 \\xE9t\\xE9"},                         // not UTF-8
        {"\xc3", "\\xC3"},                                                   // a cut character
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                                 // a surrogate
        {"\xf0\x9f\x98\x80!", "\xf0\x9f\x98\x80!"},                           // four bytes
        {"\x89PNG\x1a\n", "\\x89PNG\\x1A\\x0A"},
    };
    // Valid UTF-8 passes unchanged, while a broken sequence is escaped byte by byte, so the
    // surrogate \xED\xA0\x80 becomes three escapes.
    for (const auto& c : cases) EXPECT_EQ(text::escape_for_log(c.in), c.out) << c.out;
}
