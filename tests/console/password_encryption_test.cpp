// The type-7 texts of "service password-encryption": the devices' own
// texts read back to their passwords, and every password shown that way
// read back to itself.

#include <gtest/gtest.h>

#include "simulator/console/password_encryption.h"

namespace console_test {
namespace {

using password_encryption::Decrypted_Text;
using password_encryption::Encrypted_Text;
using password_encryption::Typed_Password;

TEST(Password_Encryption, TheDevicesTextsReadBackToTheirPasswords) {
    struct Case {
        const char* text;
        const char* password;
    };
    const Case cases[] = {
        {"02050D480809", "cisco"},
        {"0822455D0A16", "cisco"},
        {"094F471A1A0A", "cisco"},
        {"121A0C041104", "cisco"},
        {"02050d480809", "cisco"},  // hexadecimal digits of either case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto password = Decrypted_Text(c.text);
        ASSERT_TRUE(password.has_value());
        EXPECT_EQ(*password, c.password);
    }
}

TEST(Password_Encryption, EveryPasswordShownReadsBackToItself) {
    for (const char* password : {"a", "cisco", "Lab Pass 12", "conpw", "!@#$%^&*()_+-=[]{};:,.<>/?~`|", "0123456789abcdefghijklmnopqrstuvwxyz"}) {
        SCOPED_TRACE(password);
        const std::string text = Encrypted_Text(password);
        // Two decimal digits below 16, then two upper-case hexadecimal digits a character.
        ASSERT_EQ(text.size(), 2 + 2 * std::string(password).size());
        EXPECT_LT(std::stoi(text.substr(0, 2)), 16);
        EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(Decrypted_Text(text), std::optional<std::string>(password));
        // The same password gives the same text each time (saved files stay the same).
        EXPECT_EQ(Encrypted_Text(password), text);
    }
}

TEST(Password_Encryption, TextsThatAreNoType7TextsAreRefused) {
    for (const char* text : {"", "0", "02", "02050D48080", "0205ZZ", "AB050D480809", "99050D480809"}) {
        EXPECT_FALSE(Decrypted_Text(text).has_value()) << text;
    }
    // Texts that read back to a NUL, a line end or DEL would give a password
    // no line of a saved file can hold.
    for (const std::string& bad : {std::string("cis\0co", 6), std::string("cis\r\nco"), std::string("a\x7F")}) {
        std::string text = Encrypted_Text(bad);
        EXPECT_FALSE(Decrypted_Text(text).has_value()) << text;
    }
}

TEST(Password_Encryption, ALineGivesItsPasswordPlainOrAfterSeven) {
    EXPECT_EQ(Typed_Password("cisco", ""), std::optional<std::string>("cisco"));
    EXPECT_EQ(Typed_Password("7", ""), std::optional<std::string>("7"));  // "7" alone is a password
    EXPECT_EQ(Typed_Password("7", "02050D480809"), std::optional<std::string>("cisco"));
    EXPECT_FALSE(Typed_Password("7", "cisco").has_value());
}

}  // namespace
}  // namespace console_test
