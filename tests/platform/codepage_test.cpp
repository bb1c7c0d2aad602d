#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

using codepage::Codepage;

TEST(Codepage, RoundTripsEachCodePage) {
    const struct {
        Codepage cp;
        std::string bytes, utf8;
    } cases[] = {
        {Codepage::Cp1252, "Caf\xE9 \x80 \x93ok\x94", "Caf\u00E9 \u20AC \u201Cok\u201D"},
        {Codepage::Cp949, "\xC7\xD1\xB1\xB9\xBE\xEE", "\uD55C\uAD6D\uC5B4"},
        {Codepage::Cp932, "\x93\xFA\x96\x7B\x8C\xEA", "\u65E5\u672C\u8A9E"},
        {Codepage::Cp1252, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codepage::to_utf8(c.bytes, c.cp), c.utf8);
        EXPECT_EQ(codepage::from_utf8(c.utf8, c.cp), c.bytes);
    }
}

TEST(Codepage, BadInputBecomesReplacementCharacters) {
    // 0x81 has no character in CP1252; a lone lead byte ends a CP932 text.
    EXPECT_EQ(codepage::to_utf8("a\x81" "b", Codepage::Cp1252), "a\uFFFDb");
    EXPECT_EQ(codepage::to_utf8("a\x93", Codepage::Cp932), "a\uFFFD");
    // Characters the code page lacks, and broken UTF-8, one "?" each.
    EXPECT_EQ(codepage::from_utf8("x\u0101y\u65E5z", Codepage::Cp1252), "x?y?z");
    EXPECT_EQ(codepage::from_utf8("a\xC3" "b\xFF", Codepage::Cp1252), "a?b?");
    std::string big(10000, '\xE9');
    EXPECT_EQ(codepage::to_utf8(big).size(), 20000u);
}

}  // namespace
