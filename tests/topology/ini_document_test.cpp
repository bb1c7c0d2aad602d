/*
 * Feeds small INI texts to IniDocument::parse and checks what can be read back. One parameterized
 * test takes a table of texts and looks up a single section and key in each, through both
 * find_entry and value. Two plain tests cover what lookups do not show: the notes gathered for
 * lines that set nothing or repeat a name, and the order, spelling and line numbers of the stored
 * sections and entries.
 */
#include "topology/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using topology::IniDocument;

struct LookupCase {
    const char* name;
    // A std::string rather than a pointer, so that a text can hold a NUL byte in its middle.
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;  // nothing: the key is not found
};

class IniLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookup, FindsValueAsTheProfileRoutinesDo) {
    const LookupCase& c = GetParam();
    IniDocument doc = IniDocument::parse(c.text);
    const topology::IniEntry* e = doc.find_entry(c.section, c.key);
    // A missing key and a key with an empty value both read as "" through value(); only the null
    // entry tells them apart. So empty_value expects an engaged optional holding "", while
    // missing_key expects nullopt.
    if (!c.expected) {
        EXPECT_EQ(e, nullptr);
        EXPECT_EQ(doc.value(c.section, c.key), "");
        return;
    }
    // Must be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, *c.expected);
    EXPECT_EQ(doc.value(c.section, c.key), *c.expected);
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores. A repeated section hides its later body entirely: with [A] k=1 then [a] j=3,
// looking up j in A finds nothing. The NUL case passes length 10 because the text would otherwise
// end at the NUL, after "k=a".
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLookup,
    ::testing::Values(
        LookupCase{"plain", "[General]\r\nNumberOfRouters= 2\r\n", "General", "NumberOfRouters", "2"},
        LookupCase{"section_case", "[General]\r\nNumberOfRouters= 2\r\n", "GENERAL", "NumberOfRouters", "2"},
        LookupCase{"key_case", "[General]\r\nNumberOfRouters= 2\r\n", "general", "numberofrouters", "2"},
        LookupCase{"cloud_key_case", "[Connector1]\nNumOfDevices=3\n", "Connector1", "NumofDevices", "3"},
        LookupCase{"blanks_around_equals", "[General]\nNumberOfRouters = 2\n", "General", "NumberOfRouters", "2"},
        LookupCase{"tabs_and_indent", "  [General]  \n\tNumberOfRouters\t=\t2\t\n", "General", "NumberOfRouters", "2"},
        LookupCase{"lf_only", "[A]\nx=1\n[B]\nx=2", "B", "x", "2"},
        LookupCase{"last_line_unended", "[A]\r\nx=1\r\ny=last", "A", "y", "last"},
        LookupCase{"cr_cr_lf", "[General]\r\r\nNumberOfRouters= 2\r\r\n", "General", "NumberOfRouters", "2"},
        LookupCase{"cr_cr_lf_section", "[Router1]\r\r\nModel=2501\r\r\n", "router1", "model", "2501"},
        LookupCase{"inner_blanks_kept", "[Colors]\nBG Image=C:\\pics\\a b.bmp\n", "colors", "bg image", "C:\\pics\\a b.bmp"},
        LookupCase{"caption_blanks", "[Connector1]\nCaption = R2S0 - R1S0\n", "Connector1", "caption", "R2S0 - R1S0"},
        LookupCase{"empty_value", "[Router2]\nDCE=\n", "Router2", "DCE", ""},
        LookupCase{"equals_in_value", "[A]\nk=a=b\n", "A", "k", "a=b"},
        LookupCase{"quotes_removed", "[A]\nk=\"quoted text\"\n", "A", "k", "quoted text"},
        LookupCase{"single_quote_kept", "[A]\nk=\"half\n", "A", "k", "\"half"},
        LookupCase{"ansi_bytes_kept", "[A]\nk=Caf\xE9 \xC4\n", "A", "k", "Caf\xE9 \xC4"},
        LookupCase{"ansi_names_exact", "[\xC4rea]\nk=1\n", "\xC4REA", "K", "1"},
        LookupCase{"first_key_counts", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        LookupCase{"first_section_counts", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "k", "1"},
        LookupCase{"later_duplicate_section_unseen", "[A]\nk=1\n[a]\nj=3\n", "A", "j", std::nullopt},
        LookupCase{"comment_skipped", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
        LookupCase{"bom_skipped", "\xEF\xBB\xBF[General]\nNumberOfPCs= 1\n", "General", "NumberOfPCs", "1"},
        LookupCase{"header_without_bracket", "[A\nk=1\n", "A", "k", "1"},
        LookupCase{"text_after_bracket", "[A] junk\nk=1\n", "A", "k", "1"},
        LookupCase{"missing_key", "[A]\nk=1\n", "A", "other", std::nullopt},
        LookupCase{"missing_section", "[A]\nk=1\n", "B", "k", std::nullopt},
        LookupCase{"key_of_other_section", "[A]\nk=1\n[B]\nj=2\n", "A", "j", std::nullopt},
        LookupCase{"key_before_any_section", "k=1\n[A]\n", "A", "k", std::nullopt},
        LookupCase{"empty_file", "", "General", "NumberOfRouters", std::nullopt},
        LookupCase{"nul_byte_kept", std::string("[A]\nk=a\0b\n", 10), "A", "k", std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(IniDocument, NotesLinesThatSetNothingAndNamesGivenTwice) {
    IniDocument doc = IniDocument::parse(
        "orphan=1\r\n[A]\r\nk=1\r\nno equals here\r\n=value\r\nK=2\r\n[a]\r\n[B\r\n");
    const auto& notes = doc.notes();
    // Stops the test here on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].line, 1);
    EXPECT_EQ(notes[0].key, "orphan");
    EXPECT_EQ(notes[1].line, 4);
    EXPECT_EQ(notes[1].section, "A");
    EXPECT_EQ(notes[2].line, 5);
    EXPECT_EQ(notes[3].line, 6);
    EXPECT_EQ(notes[3].text, "line 6: [A] K: key given again; only the one of line 3 is read");
    EXPECT_EQ(notes[4].line, 7);
    EXPECT_EQ(notes[4].text, "line 7: [a] section given again; only the one of line 2 is read");
    EXPECT_EQ(notes[5].line, 8);
}

TEST(IniDocument, KeepsSectionsAndKeysInFileOrderWithTheirSpelling) {
    IniDocument doc = IniDocument::parse("[General]\nNumberOfRouters= 1\n[Router1]\nHostname=Router 1\nxpos= 5\n");
    ASSERT_EQ(doc.sections().size(), 2u);
    EXPECT_EQ(doc.sections()[1].name, "Router1");
    EXPECT_EQ(doc.sections()[1].line, 3);
    ASSERT_EQ(doc.sections()[1].entries.size(), 2u);
    EXPECT_EQ(doc.sections()[1].entries[0].key, "Hostname");
    EXPECT_EQ(doc.sections()[1].entries[1].key, "xpos");
    // The blank after the equals sign is dropped from the stored value.
    EXPECT_EQ(doc.sections()[1].entries[1].value, "5");
    // Line numbers count from 1 over the whole text, headers included, and do not restart in each
    // section.
    EXPECT_EQ(doc.sections()[1].entries[1].line, 5);
}

}  // namespace
