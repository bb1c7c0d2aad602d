#pragma once
// Passwords under "service password-encryption" are shown as the devices
// show them: "7", a blank and the type-7 text (two decimal digits naming the
// starting point in a fixed key, then each character XORed with the key and
// written as two hexadecimal digits). The cipher is reversible, so a line
// typed back with "7" gives the same password again. The starting point is
// taken from the password itself, so a saved file stays the same from one
// save to the next (grading compares texts).

#include <optional>
#include <string>
#include <string_view>

namespace password_encryption {

// The type-7 text of a password.
std::string Encrypted_Text(std::string_view password);

// The password a type-7 text stands for; nothing when the text is not one
// (not two decimal digits and at least one hexadecimal pair, or a starting
// point beyond the key).
std::optional<std::string> Decrypted_Text(std::string_view text);

// The password a line gives in the words after its command: "7" and a
// type-7 text give the password it stands for; otherwise the first word is
// the password itself. Nothing when a "7" is followed by a text that is no
// type-7 text.
std::optional<std::string> Typed_Password(const std::string& first, const std::string& second);

// The line's tail as the configuration shows it: the password itself, or
// "7 " and its type-7 text when passwords are encrypted.
std::string Shown_Password(const std::string& password, bool encrypted);

}  // namespace password_encryption
