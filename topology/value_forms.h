#pragma once
// The value forms of a topology file, read and written. Readers never throw and
// never give up on a whole value for one bad part: each parser returns what it
// could use and one message per thing it could not (messages name the value, not
// the section or key; the file reader adds those).
//
// Forms:
//   N          count or position: " 2", "-5" (a blank stands where a minus would)
//   D          plain decimal: "2", "-5"
//   slot list  slot/count items joined by ",": "0/2,1/4"; empty when no item
//   DCE list   slot/port items joined by ",": "0/0,1/2"; empty when no item
//   DLCI row   eight numbers, each followed by ", ": "100, 0, 0, 0, 0, 0, 0, 0, "
//   host name  "Router 1", "Switch 1", "PC 1" (the section is "Router1" ...)

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topology {

template <class T>
struct Parsed {
    std::optional<T> value;           // nothing when the value cannot be used at all
    std::vector<std::string> errors;  // one per bad part; empty when all was well
    bool clean() const { return value.has_value() && errors.empty(); }
};

// Limits the readers of the suite accept.
inline constexpr int Max_Slot = 4;       // module slots 0..4 in slot lists and DCE lists
inline constexpr int Max_Dce_Port = 16;  // serial ports 0..16 in a DCE list
inline constexpr int Dlci_Columns = 8;   // values in one DLCI row

struct SlotCount {
    int16_t slot = 0;
    int16_t count = 0;
    bool operator==(const SlotCount&) const = default;
};

// A router's port key: a plain count (fixed router) or a slot list (slot router).
// An empty value is a plain count of 0 (and an empty slot list: no items).
struct PortValue {
    bool slot_list = false;        // written as slot/count items
    int16_t count = 0;             // the plain count; 0 for a slot list
    std::vector<SlotCount> items;  // in file order
    int total() const;             // ports of this kind over all slots
    bool operator==(const PortValue&) const = default;
};

struct DceItem {
    int16_t slot = 0;  // 0 also for the fixed serial ports
    int16_t port = 0;
    bool operator==(const DceItem&) const = default;
};

using DlciRow = std::array<int16_t, Dlci_Columns>;  // columns 1..8 at indexes 0..7

// Counts of [General]: the number the text starts with (0 when it starts with
// none, an empty value too), to the nearest whole number, halves to even. Trailing
// junk is reported but the leading number is still the count, as every reader
// takes it; a count outside 16 bits gives no value.
Parsed<int16_t> parse_count(std::string_view text);

// N and D forms read whole: the value must be a number whose nearest whole number
// (halves to even) fits 16 bits; empty is an error.
Parsed<int16_t> parse_whole(std::string_view text);

// The same for 32 bits (a colour).
Parsed<int32_t> parse_whole_long(std::string_view text);

// A port count of a switch: empty is 0, otherwise a whole number of 0 or more.
Parsed<int16_t> parse_port_count(std::string_view text);

// A router's port key: a value holding "/" or "," is a slot list, anything else a
// port count (empty is 0). A bad list item is reported and left out.
Parsed<PortValue> parse_port_value(std::string_view text);

// A DCE list; bad items are reported and left out. Items are slot/port with the
// slot 0..4 and the port 0..16.
Parsed<std::vector<DceItem>> parse_dce_list(std::string_view text);

// A DLCI row: split at every ","; the first eight parts, trimmed, are the values
// and must be whole 16-bit numbers; later parts (the writer ends the row with
// ", ") are ignored. A row of fewer than eight parts or with a bad value gives no
// value.
Parsed<DlciRow> parse_dlci_row(std::string_view text);

// Writing forms.
std::string format_n(int value);
std::string format_d(long long value);
std::string format_slot_list(const std::vector<SlotCount>& items);
std::string format_port_value(const PortValue& value);  // slot list or N
std::string format_dce_list(const std::vector<DceItem>& items);
std::string format_dlci_row(const DlciRow& row);

enum class DeviceKind { Router, Switch, PC };

// "Router1" / "Switch1" / "PC1" and the host names "Router 1" / "Switch 1" / "PC 1".
std::string section_name(DeviceKind kind, int number);
std::string connector_section_name(int number);
std::string host_name(DeviceKind kind, int number);

}  // namespace topology
