#pragma once
// The number and text rules the programs rely on. Use these wherever a rule says
// "numeric", "as a 16-bit number", "trimmed" or "position of", instead of ad-hoc
// std::stoi or std::string::find: the rules differ from the C++ ones in small ways
// that show in device output.
//
// Positions are 1-based, as the rules are written; 0 means "not found".
// "Blank" is the space character only; tabs are not blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Plain decimal text as a number: optional blanks around it, an optional sign,
// digits with at most one decimal point (at least one digit), and an optional
// exponent ("e" or "E", optional sign, digits). Empty or blank-only text is not
// numeric. Hexadecimal ("&HFF"), thousands separators, currency signs and
// trailing or bracketed signs are not accepted either.
bool is_numeric(std::string_view s);

// The number that text starts with, 0 when it starts with none. Blanks, tabs and
// line feeds are skipped wherever they appear ("1 2" reads 12); reading stops at
// the first character that cannot continue the number ("12abc" reads 12).
// "&H" and "&O" introduce hexadecimal and octal whole numbers; up to four hex
// digits read as a signed 16-bit value and up to eight as a signed 32-bit value
// ("&HFFFF" reads -1).
double val(std::string_view s);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double round_half_even(double x);

// Conversion to a 16/32-bit value: nothing when the text is not numeric (see above)
// or the rounded value does not fit. Fractions round half to even.
std::optional<int16_t> to_i16(std::string_view s);
std::optional<int32_t> to_i32(std::string_view s);
std::optional<int16_t> to_i16(double x);
std::optional<int32_t> to_i32(double x);

// A number as text with the leading blank of a non-negative number (" 5", "-5",
// " 1.5", " .5"); fractions show up to 15 significant digits.
std::string str_number(long long n);
std::string str_number(double x);

// Blanks only.
std::string trim_blanks(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// Every blank out, wherever it stands ("Router 1" -> "Router1").
std::string without_blanks(std::string_view s);

// Position (from 1) of needle in haystack at or after position start1, 0 when
// absent. An empty needle is found at start1 when start1 lies within the haystack.
// A start below 1 counts as 1.
int instr(int start1, std::string_view haystack, std::string_view needle);
inline int instr(std::string_view haystack, std::string_view needle) {
    return instr(1, haystack, needle);
}

// Substrings never reach outside the text: too large lengths or starts shorten the
// result; a start below 1 counts as 1; a negative length means "to the end".
std::string mid(std::string_view s, int start1, int length = -1);
std::string left(std::string_view s, int length);
std::string right(std::string_view s, int length);
// The first "count" characters of a UTF-8 text (a name the user typed): a
// character of several bytes is never cut. A byte outside UTF-8 counts as one.
std::string left_characters(std::string_view s, int count);

// ASCII letters only; other bytes (code-page texts) stay as they are.
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);
bool equals_ignore_case(std::string_view a, std::string_view b);

// The words of a text between runs of blanks; no empty words.
std::vector<std::string> split_words(std::string_view s);

// Lines of a text whose line ends may be CR LF, LF or CR; a last line without an
// end counts when it is not empty.
std::vector<std::string> split_lines(std::string_view text);

// A text for one line of a log file: control bytes (line ends and tabs too, so
// outside input can never start a line of its own) and bytes that are not part of
// a UTF-8 character are written as \xNN (two upper-case hex digits).
std::string escape_for_log(std::string_view s);

}  // namespace text
