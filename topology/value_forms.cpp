/*
 * Turns the text of topology values into numbers, slot pairs and rows, and writes them back in the
 * same forms. Each reader ignores blanks around a value and collects messages in Parsed as it
 * goes. The strict number check in whole stands under the single numbers, both halves of a list
 * item and the DLCI columns; parse_count instead takes the leading number of a text. Slot lists
 * and DCE lists run through one parse_list and differ in item type and limits. No state is kept
 * between calls.
 */
#include "topology/value_forms.h"

#include "platform/text.h"
#include "topology/problem.h"

namespace topology {
namespace {

// Whole-number conversion with the reason for a failure.
template <class T>
Parsed<T> whole(std::string_view text, const char* range) {
    Parsed<T> r;
    std::string t = text::trim_blanks(text);
    // Tested before is_numeric so that a blank value gets its own message. Callers that take blank
    // as 0 must settle that before they come here, as parse_port_count does.
    if (t.empty()) {
        r.errors.push_back("no value where a number belongs");
        return r;
    }
    if (!text::is_numeric(t)) {
        r.errors.push_back(in_quotes(t) + " is not a number");
        return r;
    }
    // The size of T picks the converter: two bytes go to to_i16, anything else to to_i32. Text
    // that is no number has been refused by now, so an empty result is reported as a range
    // failure.
    std::optional<T> v;
    if constexpr (sizeof(T) == 2) v = text::to_i16(t);
    else v = text::to_i32(t);
    if (!v) {
        r.errors.push_back(in_quotes(t) + " lies outside " + range);
        return r;
    }
    r.value = *v;
    return r;
}

constexpr const char* Range16 = "-32768 to 32767";

// The parts are views into the given text, which must outlive them. There is always one part more
// than there are commas: "0/2,1/4," gives "0/2", "1/4" and an empty part, and empty text gives one
// empty part.
std::vector<std::string_view> split_commas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        std::size_t comma = text.find(',', pos);
        parts.push_back(text.substr(pos, comma == std::string_view::npos ? comma : comma - pos));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    return parts;
}

// One "a/b" item of a slot list or DCE list; the limits are inclusive.
struct PairLimits {
    const char* what;         // "slot/count" or "slot/port"
    const char* second_name;  // "count" or "port"
    // The lower limit is not kept here because parse_pair takes 0 for both halves.
    int second_max;
};

std::optional<std::pair<int16_t, int16_t>> parse_pair(std::string_view item, const PairLimits& limits,
                                                      std::vector<std::string>& errors) {
    std::string t = text::trim_blanks(item);
    std::size_t slash = t.find('/');
    if (slash == std::string::npos) {
        errors.push_back("item " + in_quotes(t) + " is not " + limits.what);
        return std::nullopt;
    }
    auto slot = whole<int16_t>(std::string_view(t).substr(0, slash), Range16);
    auto second = whole<int16_t>(std::string_view(t).substr(slash + 1), Range16);
    // The messages from whole are dropped and one message naming the item takes their place, so a
    // refused item adds exactly one error.
    if (!slot.value || !second.value) {
        errors.push_back("item " + in_quotes(t) + " is not " + limits.what + " in numbers");
        return std::nullopt;
    }
    if (*slot.value < 0 || *slot.value > Max_Slot) {
        errors.push_back("item " + in_quotes(t) + ": slot " + std::to_string(*slot.value) +
                         " lies outside 0 to " + std::to_string(Max_Slot));
        return std::nullopt;
    }
    // The same item can pass in one list and fail in the other: "1/17" is a valid slot/count, but
    // as slot/port it exceeds 16.
    if (*second.value < 0 || *second.value > limits.second_max) {
        errors.push_back("item " + in_quotes(t) + ": " + limits.second_name + " " +
                         std::to_string(*second.value) + " lies outside 0 to " +
                         std::to_string(limits.second_max));
        return std::nullopt;
    }
    return std::make_pair(*slot.value, *second.value);
}

// Items of a list; an empty item is reported (the writers never leave one), except
// that a single trailing comma is let pass.
template <class Item>
Parsed<std::vector<Item>> parse_list(std::string_view text, const PairLimits& limits) {
    Parsed<std::vector<Item>> r;
    // The list exists from the start, even if every item turns out bad, and parse_port_value
    // relies on that when it dereferences the result.
    r.value.emplace();
    std::string t = text::trim_blanks(text);
    if (t.empty()) return r;
    auto parts = split_commas(t);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (text::trim_blanks(parts[i]).empty()) {
            // In "0/2,,1/4" the second of three parts is empty and is reported. In "0/2," the
            // empty part is the last one and passes. A lone "," is still reported once, for its
            // first part.
            if (i + 1 != parts.size())
                r.errors.push_back("empty item " + std::to_string(i + 1) + " in the list");
            continue;
        }
        if (auto pair = parse_pair(parts[i], limits, r.errors))
            r.value->push_back(Item{pair->first, pair->second});
    }
    return r;
}

}  // namespace

int PortValue::total() const {
    if (!slot_list) return count;
    // Summed as int because several 16-bit counts together can exceed 16 bits; "0/2,1/4" gives 6.
    int sum = 0;
    for (const SlotCount& s : items) sum += s.count;
    return sum;
}

Parsed<int16_t> parse_count(std::string_view text) {
    Parsed<int16_t> r;
    std::string t = text::trim_blanks(text);
    if (t.empty()) {
        r.value = 0;
        return r;
    }
    auto v = text::to_i16(text::val(t));
    if (!v) {
        r.errors.push_back(in_quotes(t) + " lies outside " + Range16);
        return r;
    }
    r.value = *v;
    // The value is already set, so trailing junk leaves both a value and an error: "12abc" counts
    // as 12 while clean() is false.
    if (!text::is_numeric(t))
        r.errors.push_back(in_quotes(t) + " is not a plain number; read as " + std::to_string(*v));
    return r;
}

Parsed<int16_t> parse_whole(std::string_view text) { return whole<int16_t>(text, Range16); }

Parsed<int32_t> parse_whole_long(std::string_view text) {
    return whole<int32_t>(text, "-2147483648 to 2147483647");
}

Parsed<int16_t> parse_port_count(std::string_view text) {
    if (text::trim_blanks(text).empty()) return Parsed<int16_t>{int16_t{0}, {}};
    Parsed<int16_t> r = parse_whole(text);
    if (r.value && *r.value < 0) {
        r.errors.push_back("a port count of " + std::to_string(*r.value) + " is below 0");
        // The value is withdrawn as well as reported, so a caller that looks only at value never
        // sees a negative count.
        r.value.reset();
    }
    return r;
}

Parsed<PortValue> parse_port_value(std::string_view text) {
    Parsed<PortValue> r;
    std::string t = text::trim_blanks(text);
    if (t.find('/') == std::string::npos && t.find(',') == std::string::npos) {
        Parsed<int16_t> count = parse_port_count(t);
        r.errors = std::move(count.errors);
        if (count.value) r.value = PortValue{false, *count.value, {}};
        return r;
    }
    // 32767 is the largest int16_t, so for a slot list the upper check in parse_pair never refuses
    // a count that whole let through.
    auto items = parse_list<SlotCount>(t, PairLimits{"slot/count", "count", 32767});
    r.errors = std::move(items.errors);
    // A slot list always yields a value: "9/1" gives an empty list and one error, whereas a bad
    // plain count gives no value.
    r.value = PortValue{true, 0, std::move(*items.value)};
    return r;
}

Parsed<std::vector<DceItem>> parse_dce_list(std::string_view text) {
    return parse_list<DceItem>(text, PairLimits{"slot/port", "port", Max_Dce_Port});
}

Parsed<DlciRow> parse_dlci_row(std::string_view text) {
    Parsed<DlciRow> r;
    auto parts = split_commas(text);
    // Tested with "less than" because a written row ends in ", " and so splits into nine parts,
    // the last one blank.
    if (parts.size() < Dlci_Columns) {
        r.errors.push_back("a DLCI row needs 8 values, " + in_quotes(text::trim_blanks(text)) +
                           " holds " + std::to_string(text::trim_blanks(text).empty() ? 0 : parts.size()));
        return r;
    }
    DlciRow row{};
    bool all = true;
    for (int c = 0; c < Dlci_Columns; ++c) {
        auto v = parse_whole(parts[static_cast<std::size_t>(c)]);
        if (!v.value) {
            all = false;
            // The loop goes on after a bad column so that each one gets its message. Taking
            // front() is valid because whole adds a message whenever it gives no value.
            r.errors.push_back("column " + std::to_string(c + 1) + ": " + v.errors.front());
            continue;
        }
        row[static_cast<std::size_t>(c)] = *v.value;
    }
    if (all) r.value = row;
    return r;
}

std::string format_n(int value) { return text::str_number(static_cast<long long>(value)); }

std::string format_d(long long value) { return std::to_string(value); }

std::string format_slot_list(const std::vector<SlotCount>& items) {
    std::string out;
    for (const SlotCount& s : items) {
        if (!out.empty()) out += ',';
        out += std::to_string(s.slot) + "/" + std::to_string(s.count);
    }
    return out;
}

// An empty slot list is written as empty text, which parse_port_value reads back as a plain count
// of 0, so slot_list does not survive that round trip.
std::string format_port_value(const PortValue& value) {
    return value.slot_list ? format_slot_list(value.items) : format_n(value.count);
}

std::string format_dce_list(const std::vector<DceItem>& items) {
    std::string out;
    for (const DceItem& d : items) {
        if (!out.empty()) out += ',';
        out += std::to_string(d.slot) + "/" + std::to_string(d.port);
    }
    return out;
}

std::string format_dlci_row(const DlciRow& row) {
    std::string out;
    for (int16_t v : row) out += std::to_string(v) + ", ";
    return out;
}

std::string section_name(DeviceKind kind, int number) {
    switch (kind) {
        case DeviceKind::Router: return "Router" + std::to_string(number);
        case DeviceKind::Switch: return "Switch" + std::to_string(number);
        case DeviceKind::PC: return "PC" + std::to_string(number);
    }
    // Reached only for a kind without a case above. A new DeviceKind needs a case here and in
    // host_name, or its names come out empty.
    return {};
}

std::string connector_section_name(int number) { return "Connector" + std::to_string(number); }

std::string host_name(DeviceKind kind, int number) {
    switch (kind) {
        case DeviceKind::Router: return "Router " + std::to_string(number);
        case DeviceKind::Switch: return "Switch " + std::to_string(number);
        case DeviceKind::PC: return "PC " + std::to_string(number);
    }
    return {};
}

}  // namespace topology
