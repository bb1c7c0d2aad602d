/*
 * Converts whole strings between UTF-8 and a code page with iconv, giving either the full result
 * or nothing. Both public functions go through convert, which opens and closes its own descriptor,
 * so no state is kept between calls. An encoding name that iconv does not know gives the same
 * empty result as a character that cannot be converted.
 */
#include "tools/langtable/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <string>
#include <vector>

namespace langtable {

namespace {

std::optional<std::string> convert(std::string_view input, const std::string& to, const std::string& from) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

    std::string out;
    // The extra 16 bytes leave room even for empty input, which converts to an empty string.
    std::vector<char> buffer(4 * input.size() + 16);
    std::string in_copy(input);
    char* in_ptr = in_copy.data();
    std::size_t in_left = in_copy.size();
    bool ok = true;
    while (in_left > 0) {
        char* out_ptr = buffer.data();
        std::size_t out_left = buffer.size();
        const std::size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        out.append(buffer.data(), buffer.size() - out_left);
        if (rc == static_cast<std::size_t>(-1)) {
            // The full buffer is already appended and iconv has advanced in_ptr, so the next round
            // goes on from there.
            if (errno == E2BIG) continue;
            ok = false;  // EILSEQ or EINVAL: a character the target lacks, or broken input
            break;
        }
        if (rc > 0) {  // irreversible (approximate) conversions are not exact
            ok = false;
            break;
        }
    }
    if (ok) {  // flush any shift state
        char* out_ptr = buffer.data();
        std::size_t out_left = buffer.size();
        if (iconv(cd, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) ok = false;
        out.append(buffer.data(), buffer.size() - out_left);
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> utf8_to_code_page(std::string_view utf8, std::string_view code_page) {
    auto bytes = convert(utf8, std::string(code_page), "UTF-8");
    if (!bytes) return std::nullopt;
    // Converting back catches a substitution that iconv made without counting it.
    const auto back = convert(*bytes, "UTF-8", std::string(code_page));
    if (!back || *back != utf8) return std::nullopt;
    return bytes;
}

std::optional<std::string> code_page_to_utf8(std::string_view bytes, std::string_view code_page) {
    return convert(bytes, "UTF-8", std::string(code_page));
}

}  // namespace langtable
