/*
 * Turns passwords into type-7 text and back for configuration lines. Encrypted_Text and
 * Decrypted_Text step through the same key in the same way, wrapping at its end, so the second XOR
 * restores each character. Shown_Password builds the tail of a displayed line, and Typed_Password
 * takes such a tail apart when it is typed in again. Nothing is kept between calls.
 */
#include "simulator/console/password_encryption.h"

#include <cctype>
#include <cstdio>

namespace password_encryption {

namespace {

constexpr std::string_view kKey = "dsfd;kfoA,.iyewrkldJKDHSUBsgvca69834ncxv9873254k;fg87";

// The devices start somewhere in the first sixteen places of the key.
constexpr int kStartingPoints = 16;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

// The start is the byte sum modulo 16: "ab" sums to 97 + 98 = 195, and 195 % 16 = 3, so its text
// begins with "03".
std::string Encrypted_Text(std::string_view password) {
    unsigned sum = 0;
    for (const char c : password) sum += static_cast<unsigned char>(c);
    const int start = static_cast<int>(sum % kStartingPoints);
    // Room for two characters and the terminator, which suffices because the start is at most 15
    // and an XORed byte at most FF.
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02d", start);
    std::string text = buffer;
    for (std::size_t k = 0; k < password.size(); ++k) {
        const unsigned char key = static_cast<unsigned char>(kKey[(start + k) % kKey.size()]);
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(password[k]) ^ key);
        text += buffer;
    }
    return text;
}

std::optional<std::string> Decrypted_Text(std::string_view text) {
    if (text.size() < 4 || text.size() % 2 != 0) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(text[0])) || !std::isdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    const std::size_t start = static_cast<std::size_t>((text[0] - '0') * 10 + (text[1] - '0'));
    // Encrypted_Text writes only starts 0 to 15, but a typed text may name any position inside the
    // key.
    if (start >= kKey.size()) return std::nullopt;
    std::string password;
    for (std::size_t at = 2, k = 0; at < text.size(); at += 2, ++k) {
        const int high = hex_value(text[at]);
        const int low = hex_value(text[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        const unsigned char key = static_cast<unsigned char>(kKey[(start + k) % kKey.size()]);
        const unsigned char plain = static_cast<unsigned char>((high * 16 + low) ^ key);
        // A typed text is outside input: a control byte (a NUL, a line end)
        // would be kept as the password and break the saved file's lines.
        if (plain < 0x20 || plain == 0x7F) return std::nullopt;
        password += static_cast<char>(plain);
    }
    return password;
}

std::optional<std::string> Typed_Password(const std::string& first, const std::string& second) {
    // A "7" with no word after it is itself the password.
    if (first != "7" || second.empty()) return first;
    return Decrypted_Text(second);
}

std::string Shown_Password(const std::string& password, bool encrypted) {
    return encrypted ? "7 " + Encrypted_Text(password) : password;
}

}  // namespace password_encryption
