/*
 * Implements number and text rules on byte strings, without using the locale. Numeric text goes
 * through number_prefix, which finds how far a number reaches, and then parse_number, which
 * converts exactly that stretch; is_numeric demands that the stretch cover everything, while val
 * accepts any prefix. The integer conversions add rounding and range checks on top. The functions
 * keep no state, and those returning strings build new ones, so the views passed in need to live
 * only for the call.
 */
#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace text {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Length of the longest decimal number at the start of s: sign, digits, point,
// digits, exponent. 0 when s does not start with a number. The exponent counts
// only when it has digits; exponent letters are e/E, and d/D too when allow_d.
std::size_t number_prefix(std::string_view s, bool allow_d) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    // A sign or point alone, such as "-.", is no number, while "5." and ".5" are.
    if (digits == 0) return 0;
    if (i < s.size()) {
        char e = lower(s[i]);
        if (e == 'e' || (allow_d && e == 'd')) {
            // Looks ahead with j and moves i only once an exponent digit is found: "12e+" gives 2,
            // "12e+3" gives 5.
            std::size_t j = i + 1;
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
            std::size_t exp_start = j;
            while (j < s.size() && is_digit(s[j])) ++j;
            if (j > exp_start) i = j;
        }
    }
    return i;
}

// Reads a number that number_prefix accepted in full.
double parse_number(std::string_view s) {
    std::string clean;
    clean.reserve(s.size());
    for (char c : s) {
        if (c == '+' && clean.empty()) continue;  // from_chars takes no plus sign
        // from_chars knows only e as the exponent letter, so "1d3" becomes "1e3" and reads 1000.
        clean += (c == 'd' || c == 'D') ? 'e' : c;
    }
    double value = 0;
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars leaves value untouched on a range error, so the result is picked from the signs:
    // "1e999" gives infinity, "-1e-999" gives -0.0.
    if (error == std::errc::result_out_of_range) {
        bool negative = !clean.empty() && clean[0] == '-';
        std::size_t e = clean.find_first_of("eE");
        bool tiny = e != std::string::npos && e + 1 < clean.size() && clean[e + 1] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return value;
}

double radix_value(std::string_view s, int radix) {
    uint64_t value = 0;
    int digits = 0;
    for (char c : s) {
        int d = hex_digit(c);
        // Sixteen hex digits fill 64 bits exactly, so stopping there keeps value from overflowing.
        // Any other character ends the number without an error.
        if (d < 0 || d >= radix || digits >= 16) break;
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        ++digits;
    }
    // Short literals are 16- or 32-bit signed values, as the desktop read them.
    if (value <= 0xFFFF && (radix == 16 ? digits <= 4 : digits <= 6))
        return static_cast<int16_t>(static_cast<uint16_t>(value));
    // The digit count decides as well as the value: "FFFF" has already returned -1, but "0FFFF"
    // has five digits and gives 65535 here. The value test is still needed for octal, where eleven
    // digits can hold 33 bits.
    if (value <= 0xFFFFFFFFu && (radix == 16 ? digits <= 8 : digits <= 11))
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<double>(value);
}

}  // namespace

bool is_numeric(std::string_view s) {
    std::string_view body = s;
    while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    // Exponent letter d is refused here, so "1d3" is not numeric although val reads it as 1000.
    return !body.empty() && number_prefix(body, false) == body.size();
}

double val(std::string_view s) {
    std::string clean;
    clean.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n') clean += c;
    // The size test guards clean[1]. An ampersand with any other letter falls through and yields
    // 0, since no number starts with it.
    if (clean.size() >= 2 && clean[0] == '&') {
        char kind = lower(clean[1]);
        if (kind == 'h') return radix_value(std::string_view(clean).substr(2), 16);
        if (kind == 'o') return radix_value(std::string_view(clean).substr(2), 8);
    }
    std::size_t n = number_prefix(clean, true);
    return n == 0 ? 0.0 : parse_number(std::string_view(clean).substr(0, n));
}

double round_half_even(double x) {
    // Infinity minus its own floor would be NaN, so such values leave early.
    if (!std::isfinite(x)) return x;
    double whole = std::floor(x);
    double fraction = x - whole;
    if (fraction > 0.5) return whole + 1;
    if (fraction < 0.5) return whole;
    // An exact half goes to the even neighbour. For -2.5 the floor is -3 with fraction 0.5; -3 is
    // odd, so the result is -2.
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

std::optional<int32_t> to_i32(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    double r = round_half_even(x);
    // The range is tested after rounding and before the cast, which would be undefined outside it:
    // 2147483647.4 still fits, 2147483647.5 rounds up and does not.
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<int16_t> to_i16(double x) {
    auto v = to_i32(x);
    if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

std::optional<int32_t> to_i32(std::string_view s) {
    if (!is_numeric(s)) return std::nullopt;
    // parse_number does not skip blanks, so they go first. Text too large for a double arrives as
    // infinity and ends as nullopt.
    return to_i32(parse_number(trim_blanks(s)));
}

std::optional<int16_t> to_i16(std::string_view s) {
    if (!is_numeric(s)) return std::nullopt;
    return to_i16(parse_number(trim_blanks(s)));
}

std::string str_number(long long n) {
    return n < 0 ? std::to_string(n) : std::string(" ").append(std::to_string(n));
}

std::string str_number(double x) {
    // Whole values below 1e15 print as integers, which fits the cast and turns -0.0 into " 0".
    // From 1e15 on the general format takes over and gives " 1E+15".
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15)
        return str_number(static_cast<long long>(x));
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::general, 15);
    std::string digits(buffer, error == std::errc() ? end : buffer);
    for (char& c : digits) c = upper(c);
    // The desktop wrote fractions without their leading zero: " .5", "-.5".
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    else if (digits.rfind("-0.", 0) == 0) digits.erase(1, 1);
    return digits[0] == '-' ? digits : " " + digits;
}

std::string ltrim(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    // Text of blanks only has no such position and becomes empty.
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

std::string rtrim(std::string_view s) {
    std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(0, i + 1));
}

std::string trim_blanks(std::string_view s) { return rtrim(ltrim(s)); }

std::string without_blanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ') out.push_back(c);
    return out;
}

int instr(int start1, std::string_view haystack, std::string_view needle) {
    if (start1 < 1) start1 = 1;
    auto start = static_cast<std::size_t>(start1 - 1);
    // Covers an empty haystack too, and makes an empty needle beyond the end count as absent,
    // where find could report a match.
    if (start >= haystack.size()) return 0;
    std::size_t at = haystack.find(needle, start);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string mid(std::string_view s, int start1, int length) {
    if (start1 < 1) start1 = 1;
    auto start = static_cast<std::size_t>(start1 - 1);
    // substr throws for a start past the end, so that case returns early. A length beyond the end
    // is cut by substr itself.
    if (start >= s.size()) return {};
    return std::string(s.substr(start, length < 0 ? std::string_view::npos
                                                  : static_cast<std::size_t>(length)));
}

std::string left(std::string_view s, int length) {
    return length <= 0 ? std::string() : std::string(s.substr(0, static_cast<std::size_t>(length)));
}

std::string left_characters(std::string_view s, int count) {
    std::size_t end = 0;
    for (int taken = 0; taken < count && end < s.size(); ++taken) {
        // Past the lead byte to the next byte that is not a continuation (10xxxxxx).
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(s.substr(0, end));
}

std::string right(std::string_view s, int length) {
    if (length <= 0) return {};
    auto n = static_cast<std::size_t>(length);
    // The comparison comes first because s.size() - n would wrap around for a longer n.
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}

std::string ucase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

std::string lcase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        // After trailing blanks i equals start, and nothing is added.
        if (i > start) words.emplace_back(s.substr(start, i - start));
    }
    return words;
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one end, so "a\r\n\nb" gives "a", an empty line and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

namespace {

// The length of the UTF-8 character starting at s[at], or 0 when none starts there.
std::size_t utf8_length(std::string_view s, std::size_t at) {
    // char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Lower second bytes would encode a value that fits in two bytes; the 0xF0 case below does
        // the same for three.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Anything higher would lie beyond U+10FFFF, the last code point.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A character cut off at the end of the text is refused before its missing bytes are read.
    if (at + length > s.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string escape_for_log(std::string_view s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (std::size_t at = 0; at < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[at]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        // Control bytes and 0x7F get length 0 and fall through to the hex form.
        if (const std::size_t length = c >= 0x80 ? utf8_length(s, at) : 0) {
            out.append(s.substr(at, length));
            at += length;
            continue;
        }
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 0x0F];
        // Only one byte is consumed, so the bytes after a broken lead byte are judged afresh: 0xE9
        // followed by "t" gives "\xE9t".
        ++at;
    }
    return out;
}

}  // namespace text
