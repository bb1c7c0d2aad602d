#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace codepage {
namespace {

const char* iconv_name(Codepage cp) {
    switch (cp) {
        case Codepage::Cp1252: return "CP1252";
        case Codepage::Cp949: return "CP949";
        case Codepage::Cp932: return "CP932";
    }
    return "CP1252";
}

// Bytes of the UTF-8 character that starts with lead (1 for a stray byte).
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// Converts what it can; an unconvertible or cut-off sequence becomes one
// replacement and the conversion goes on after it (after one byte of a code-page
// text, after the whole character of a UTF-8 text).
std::string convert(std::string_view input, const char* to, const char* from, std::string_view replacement) {
    const bool from_utf8 = std::string_view(from) == "UTF-8";
    std::string output;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return output;
    char buffer[4096];
    char* in = const_cast<char*>(input.data());
    std::size_t in_left = input.size();
    while (in_left > 0) {
        char* out = buffer;
        std::size_t out_left = sizeof buffer;
        std::size_t result = iconv(cd, &in, &in_left, &out, &out_left);
        output.append(buffer, static_cast<std::size_t>(out - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        output.append(replacement);  // EILSEQ or EINVAL
        std::size_t skip = 1;
        if (from_utf8) {
            std::size_t length = utf8_length(static_cast<unsigned char>(in[0]));
            while (skip < length && skip < in_left && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        in += skip;
        in_left -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &out, &out_left);  // closing shift sequence, if any
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    iconv_close(cd);
    return output;
}

// Plain ASCII reads the same in every code page here and in UTF-8: the
// usual text (every keystroke's line) needs no converter.
bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string to_utf8(std::string_view bytes, Codepage from) {
    if (is_ascii(bytes)) return std::string(bytes);
    return convert(bytes, "UTF-8", iconv_name(from), "\xEF\xBF\xBD");
}

std::string from_utf8(std::string_view utf8, Codepage to) {
    if (is_ascii(utf8)) return std::string(utf8);
    return convert(utf8, iconv_name(to), "UTF-8", "?");
}

}  // namespace codepage
