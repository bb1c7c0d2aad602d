#pragma once
// The enable secret is kept one-way, as MD5-crypt text ("$1$", a salt, "$"
// and 22 characters of the crypt alphabet): the running configuration, the
// saved file and the grading dump show it, and nothing gives the secret back.
// The salt is taken from the secret itself, so the same secret gives the same
// text on every device and after every reload (grading compares texts).

#include <string>
#include <string_view>

namespace enable_secret {

// MD5-crypt of a password with a salt (at most its first 8 characters count,
// up to any "$"): "$1$<salt>$<22 characters>".
std::string Md5_Crypt(std::string_view password, std::string_view salt);

// The kept text of a secret typed in the clear.
std::string Kept_Text(std::string_view typed);

// True for a text of the kept form: "$1$", 1 to 8 salt characters, "$" and
// 22 characters, all of the crypt alphabet.
bool Is_Kept_Text(std::string_view text);

// The kept text a longer text begins with (a CHAP response: the kept secret
// followed by a user's password); empty when it begins with none.
std::string_view Leading_Kept_Text(std::string_view text);

// True when a typed entry is the secret the kept text stands for.
bool Matches(std::string_view kept, std::string_view typed);

}  // namespace enable_secret
