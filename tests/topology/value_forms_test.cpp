/*
 * Tests the conversions between single values of a topology file and their text, mostly through
 * tables of text, expected value and expected number of errors. A Parsed result carries an
 * optional value and a list of errors, and the two are independent: a usable value may come with
 * errors. The last tests go the other way, checking the written forms and reading several of them
 * back.
 */
#include "topology/value_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace topology;

// One table for the number forms: which parser, the text, the value it must give
// (nothing: unusable) and how many errors it must report.
struct NumberCase {
    // Picks the parser in parser_for: "count", "whole" or "long"; any other word means a switch
    // port count.
    const char* form;
    std::string text;
    std::optional<long long> value;
    std::size_t errors;
};

std::function<Parsed<long long>(std::string_view)> parser_for(const std::string& form) {
    // The parsers return different number types. Widening them to long long lets one table and one
    // comparison serve them all, and an empty value stays empty instead of turning into 0.
    auto widen = [](auto p) {
        Parsed<long long> r;
        if (p.value) r.value = *p.value;
        r.errors = p.errors;
        return r;
    };
    // Capturing by copy matters here, since widen is a local and the returned function outlives
    // this call.
    if (form == "count") return [=](std::string_view t) { return widen(parse_count(t)); };
    if (form == "whole") return [=](std::string_view t) { return widen(parse_whole(t)); };
    if (form == "long") return [=](std::string_view t) { return widen(parse_whole_long(t)); };
    return [=](std::string_view t) { return widen(parse_port_count(t)); };
}

class NumberForms : public ::testing::TestWithParam<NumberCase> {};

// Value and errors are checked separately because they can occur together: the count "2abc" gives
// 2 and one error.
TEST_P(NumberForms, ReadAsTheReadersDo) {
    const NumberCase& c = GetParam();
    Parsed<long long> r = parser_for(c.form)(c.text);
    EXPECT_EQ(r.value, c.value) << c.form << " \"" << c.text << "\"";
    EXPECT_EQ(r.errors.size(), c.errors) << c.form << " \"" << c.text << "\"";
}

// Halves in a count go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while a whole number
// drops the fraction and 12.5 gives 12. Empty text is 0 for counts and ports but an error for a
// whole number. Counts and whole numbers end at 16 bits, colours at 32.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberForms,
    ::testing::Values(
        // Counts of [General]: the leading number, 0 for none.
        NumberCase{"count", " 2", 2, 0}, NumberCase{"count", "", 0, 0},
        NumberCase{"count", "-3", -3, 0}, NumberCase{"count", "2.5", 2, 0},
        NumberCase{"count", "3.5", 4, 0}, NumberCase{"count", "2abc", 2, 1},
        NumberCase{"count", "abc", 0, 1}, NumberCase{"count", "32767", 32767, 0},
        NumberCase{"count", "99999", std::nullopt, 1}, NumberCase{"count", "-32769", std::nullopt, 1},
        // N and D read whole.
        NumberCase{"whole", " 6795", 6795, 0}, NumberCase{"whole", "-150", -150, 0},
        NumberCase{"whole", "0", 0, 0}, NumberCase{"whole", "12.5", 12, 0},
        NumberCase{"whole", "", std::nullopt, 1}, NumberCase{"whole", "12x", std::nullopt, 1},
        NumberCase{"whole", "x", std::nullopt, 1}, NumberCase{"whole", "40000", std::nullopt, 1},
        NumberCase{"whole", "-32768", -32768, 0}, NumberCase{"whole", "1 2", std::nullopt, 1},
        // Colours.
        NumberCase{"long", "255", 255, 0}, NumberCase{"long", "-2147483636", -2147483636LL, 0},
        NumberCase{"long", "red", std::nullopt, 1}, NumberCase{"long", "4294967296", std::nullopt, 1},
        // Switch port counts.
        NumberCase{"port", "", 0, 0}, NumberCase{"port", " 12", 12, 0},
        NumberCase{"port", "-1", std::nullopt, 1}, NumberCase{"port", "0/2", std::nullopt, 1}));

struct PortCase {
    std::string text;
    PortValue expected;
    std::size_t errors;
};

class PortValues : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortValues, ReadCountOrSlotList) {
    const PortCase& c = GetParam();
    Parsed<PortValue> r = parse_port_value(c.text);
    // The lines below dereference the value, so the test must stop here without one. Texts that
    // give no value are tested in UnusableCountGivesNoValue.
    ASSERT_TRUE(r.value) << c.text;
    EXPECT_EQ(r.value->slot_list, c.expected.slot_list) << c.text;
    EXPECT_EQ(r.value->count, c.expected.count) << c.text;
    EXPECT_EQ(r.value->items, c.expected.items) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
}

// A slash or a comma makes the text a slot list. In "0/2,junk,9/1,1/x,2/-1,3/3" the first and last
// items survive and the four between them give one error each. An empty item in the middle is an
// error, but a single trailing comma is not. "1,2" is a list whose two items both fail, which
// leaves an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, PortValues,
    ::testing::Values(PortCase{" 2", {false, 2, {}}, 0}, PortCase{"", {false, 0, {}}, 0},
                      PortCase{"0/2,1/4", {true, 0, {{0, 2}, {1, 4}}}, 0},
                      PortCase{"1/4", {true, 0, {{1, 4}}}, 0},
                      PortCase{"0/1, 3/2", {true, 0, {{0, 1}, {3, 2}}}, 0},
                      PortCase{"0/2,junk,9/1,1/x,2/-1,3/3", {true, 0, {{0, 2}, {3, 3}}}, 4},
                      PortCase{"0/2,,1/4", {true, 0, {{0, 2}, {1, 4}}}, 1},
                      PortCase{"0/2,", {true, 0, {{0, 2}}}, 0},
                      PortCase{"1,2", {true, 0, {}}, 2}));

// A bad plain count has nothing to fall back on and gives no value, whereas a bad slot list still
// gives the items that could be read.
TEST(PortValues, UnusableCountGivesNoValue) {
    EXPECT_FALSE(parse_port_value("one").value);
    EXPECT_FALSE(parse_port_value("-2").value);
    EXPECT_EQ(parse_port_value("0/2,1/4").value->total(), 6);
}

struct DceCase {
    std::string text;
    std::vector<DceItem> expected;
    std::size_t errors;
};

class DceLists : public ::testing::TestWithParam<DceCase> {};

TEST_P(DceLists, ReadSlotPortItems) {
    const DceCase& c = GetParam();
    Parsed<std::vector<DceItem>> r = parse_dce_list(c.text);
    ASSERT_TRUE(r.value);
    EXPECT_EQ(*r.value, c.expected) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
}

// Slot 4 and port 16 are the highest accepted. In "0/0,x,3/40,5/1,,1/1" the errors are x, port 40,
// slot 5 and the empty item, so two items remain. "0/0/1" is refused as one item, not read as 0/0.
INSTANTIATE_TEST_SUITE_P(
    Table, DceLists,
    ::testing::Values(DceCase{"", {}, 0}, DceCase{"0/0", {{0, 0}}, 0},
                      DceCase{"0/1,1/3", {{0, 1}, {1, 3}}, 0},
                      DceCase{"4/16", {{4, 16}}, 0},
                      DceCase{"0/0,x,3/40,5/1,,1/1", {{0, 0}, {1, 1}}, 4},
                      DceCase{"0/0/1", {}, 1}, DceCase{"a/b", {}, 1}));

struct DlciCase {
    std::string text;
    std::optional<DlciRow> expected;
    std::size_t errors;
};

class DlciRows : public ::testing::TestWithParam<DlciCase> {};

// A row is all or nothing, unlike the lists above: one bad value leaves no row, so the optionals
// are compared whole.
TEST_P(DlciRows, ReadEightValues) {
    const DlciCase& c = GetParam();
    Parsed<DlciRow> r = parse_dlci_row(c.text);
    EXPECT_EQ(r.value, c.expected) << c.text;
    EXPECT_EQ(r.errors.size(), c.errors) << c.text;
}

// Values after the eighth are ignored without an error. Too few give a single error however many
// are lacking, and "1, x, 3, 4, 5, 6, 7, " gives two, for the x and for the lacking eighth value.
INSTANTIATE_TEST_SUITE_P(
    Table, DlciRows,
    ::testing::Values(
        DlciCase{"0, 102, 103, 0, 0, 0, 0, 0,", DlciRow{0, 102, 103, 0, 0, 0, 0, 0}, 0},
        DlciCase{"1,2,3,4,5,6,7,8", DlciRow{1, 2, 3, 4, 5, 6, 7, 8}, 0},
        DlciCase{"1, 2, 3, 4, 5, 6, 7, 8, 9, 10", DlciRow{1, 2, 3, 4, 5, 6, 7, 8}, 0},
        DlciCase{"1, 2, 3", std::nullopt, 1}, DlciCase{"", std::nullopt, 1},
        DlciCase{"1, x, 3, 4, 5, 6, 7, ", std::nullopt, 2},
        DlciCase{"1, 2, 3, 4, 5, 6, 7, 99999,", std::nullopt, 1}));

TEST(ValueForms, WrittenFormsReadBack) {
    // The space stands where a minus sign would, which is why -150 has none.
    EXPECT_EQ(format_n(2), " 2");
    EXPECT_EQ(format_n(0), " 0");
    EXPECT_EQ(format_n(-150), "-150");
    EXPECT_EQ(format_d(-2147483636LL), "-2147483636");

    std::vector<SlotCount> slots{{0, 2}, {1, 4}};
    EXPECT_EQ(format_slot_list(slots), "0/2,1/4");
    EXPECT_EQ(format_slot_list({}), "");
    EXPECT_EQ(parse_port_value(format_slot_list(slots)).value->items, slots);
    EXPECT_EQ(format_port_value(PortValue{false, 3, {}}), " 3");
    // An empty slot list is written as empty text, which reads back as a plain count of 0, so the
    // slot_list mark does not survive this one case.
    EXPECT_EQ(format_port_value(PortValue{true, 0, {}}), "");

    std::vector<DceItem> dce{{0, 0}, {1, 2}};
    EXPECT_EQ(format_dce_list(dce), "0/0,1/2");
    EXPECT_EQ(*parse_dce_list(format_dce_list(dce)).value, dce);

    DlciRow row{0, 102, 103, 0, 0, 0, 0, -5};
    // The separator also follows the last value. The parser must accept that ending, as the next
    // line checks.
    EXPECT_EQ(format_dlci_row(row), "0, 102, 103, 0, 0, 0, 0, -5, ");
    EXPECT_EQ(parse_dlci_row(format_dlci_row(row)).value, row);

    // Both ends of the 16-bit range and the values around the change of sign, where the leading
    // space comes and goes.
    for (int v : {-32768, -1, 0, 1, 32767}) EXPECT_EQ(parse_whole(format_n(v)).value, v);
}

// Section names join kind and number, while host names put a space between them. Connector ends
// refer to devices by the spaced form, so the two must not be mixed up.
TEST(ValueForms, NamesOfSectionsAndHosts) {
    EXPECT_EQ(section_name(DeviceKind::Router, 3), "Router3");
    EXPECT_EQ(section_name(DeviceKind::Switch, 1), "Switch1");
    EXPECT_EQ(section_name(DeviceKind::PC, 12), "PC12");
    EXPECT_EQ(connector_section_name(7), "Connector7");
    EXPECT_EQ(host_name(DeviceKind::Router, 3), "Router 3");
    EXPECT_EQ(host_name(DeviceKind::PC, 12), "PC 12");
}

}  // namespace
