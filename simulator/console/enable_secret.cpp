/*
 * Turns a secret into salted MD5-crypt text of the form $1$salt$digest and checks typed secrets
 * against such text. Making kept text derives a four-character salt from the secret and hands both
 * to the hashing routine. Checking goes the other way: the text's shape is tested first, then the
 * typed secret is hashed again with the salt inside it and the two texts are compared. Nothing is
 * stored between calls.
 */
#include "simulator/console/enable_secret.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace enable_secret {

namespace {

constexpr std::string_view kAlphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kMagic = "$1$";
constexpr std::size_t kMaxSalt = 8;
constexpr std::size_t kShownSalt = 4;
constexpr std::size_t kDigestChars = 22;

using Digest = std::array<unsigned char, 16>;

class Md5 {
public:
    Md5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr); }
    Md5& add(std::string_view bytes) {
        EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
        return *this;
    }
    // The cap at 16 lets a caller pass all the bytes it still needs; a larger count adds the whole
    // digest once.
    Md5& add(const Digest& digest, std::size_t count = 16) {
        EVP_DigestUpdate(context_.get(), digest.data(), std::min<std::size_t>(count, digest.size()));
        return *this;
    }
    // Finalises the context, so nothing may be added to this object afterwards.
    Digest done() {
        Digest digest{};
        EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
        return digest;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

// Writes the lowest six bits first: value 65 with count 2 gives "//", index 1 twice.
void append_64(std::string& out, uint32_t value, int count) {
    for (; count > 0; --count, value >>= 6) out += kAlphabet[value & 63];
}

bool all_of_alphabet(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

}  // namespace

std::string Md5_Crypt(std::string_view password, std::string_view salt) {
    // Cuts at the first '$' or after eight characters, so a salt followed by '$' and a digest
    // works too.
    salt = salt.substr(0, std::min(salt.find('$'), kMaxSalt));

    const Digest alternate = Md5().add(password).add(salt).add(password).done();
    Md5 first;
    first.add(password).add(kMagic).add(salt);
    // A 20-byte password adds 16 bytes of the alternate digest, then 4.
    for (std::size_t left = password.size(); left > 0; left -= std::min<std::size_t>(left, 16))
        first.add(alternate, left);
    // Walks the bits of the length from the lowest: length 5 (binary 101) adds NUL, the first
    // character, NUL. The NUL needs its explicit length, or the view would be empty.
    for (std::size_t bits = password.size(); bits != 0; bits >>= 1)
        first.add((bits & 1) != 0 ? std::string_view("\0", 1) : password.substr(0, 1));
    Digest digest = first.done();

    // The thousand rounds only make guessing slow.
    for (int round = 0; round < 1000; ++round) {
        Md5 next;
        if ((round & 1) != 0) {
            next.add(password);
        } else {
            next.add(digest);
        }
        if (round % 3 != 0) next.add(salt);
        if (round % 7 != 0) next.add(password);
        if ((round & 1) != 0) {
            next.add(digest);
        } else {
            next.add(password);
        }
        digest = next.done();
    }

    std::string out = std::string(kMagic) + std::string(salt) + "$";
    const auto triple = [&digest](int a, int b, int c) {
        return (uint32_t{digest[a]} << 16) | (uint32_t{digest[b]} << 8) | uint32_t{digest[c]};
    };
    append_64(out, triple(0, 6, 12), 4);
    append_64(out, triple(1, 7, 13), 4);
    append_64(out, triple(2, 8, 14), 4);
    append_64(out, triple(3, 9, 15), 4);
    // The last triple wraps round to byte 5, which leaves byte 11 to fill two characters: 5 * 4 +
    // 2 = 22, as kDigestChars expects.
    append_64(out, triple(4, 10, 5), 4);
    append_64(out, digest[11], 2);
    return out;
}

// The same secret gives the same text each time, 30 characters long.
std::string Kept_Text(std::string_view typed) {
    // The salt comes from a digest of the secret, so it tells nothing the
    // kept text does not already carry.
    const Digest seed = Md5().add("enable secret salt:").add(typed).done();
    std::string salt;
    for (std::size_t k = 0; k < kShownSalt; ++k) salt += kAlphabet[seed[k] & 63];
    return Md5_Crypt(typed, salt);
}

bool Is_Kept_Text(std::string_view text) {
    if (text.substr(0, kMagic.size()) != kMagic) return false;
    const std::string_view rest = text.substr(kMagic.size());
    const std::size_t mark = rest.find('$');
    if (mark == std::string_view::npos || mark == 0 || mark > kMaxSalt) return false;
    const std::string_view digest = rest.substr(mark + 1);
    return digest.size() == kDigestChars && all_of_alphabet(rest.substr(0, mark)) && all_of_alphabet(digest);
}

std::string_view Leading_Kept_Text(std::string_view text) {
    if (text.substr(0, kMagic.size()) != kMagic) return {};
    const std::size_t mark = text.find('$', kMagic.size());
    if (mark == std::string_view::npos) return {};
    // A text that ends early gives a shorter head, which the length test in Is_Kept_Text refuses.
    // The result points into the caller's text.
    const std::string_view head = text.substr(0, mark + 1 + kDigestChars);
    return Is_Kept_Text(head) ? head : std::string_view{};
}

bool Matches(std::string_view kept, std::string_view typed) {
    if (!Is_Kept_Text(kept)) return false;
    // Passes everything after the magic as salt and relies on Md5_Crypt to cut it at '$'.
    return Md5_Crypt(typed, kept.substr(kMagic.size())) == kept;
}

}  // namespace enable_secret
