/*
 * Keeps a switch's VLAN table as a dense array and answers range questions about typed numbers.
 * Adding and removing both start with Find_Vlan, and a real change ends in count_change, which
 * moves the VTP revision; clearing the table leaves the revision alone. The command-level
 * Remove_Vlan only turns a typed word into a number for the table's own routine.
 */
#include "simulator/commands/vlan_table.h"

#include <algorithm>

#include "platform/text.h"
#include "simulator/console/command_context.h"

namespace {

// Empty or non-numeric text gives no value rather than 0, so a missing number can't pass for a
// real one.
std::optional<int32_t> number_of(const std::string& s) {
    const std::string trimmed = text::trim_blanks(s);
    if (trimmed.empty() || !text::is_numeric(trimmed)) return std::nullopt;
    return text::to_i32(text::val(trimmed));
}

// Limits the stored count to the table's size, so loops over the slots can't run past the array.
int used_slots(const Switch_Settings& settings) {
    return std::clamp<int>(settings.Vlan_Count, 0, Switch_Settings::kMaxVlans);
}

// A server numbers the versions of its VLAN table: each change made there
// is one revision more, which its advertisements carry and its displays
// show. A client or a transparent switch keeps the revision it has.
void count_change(Switch_Settings& settings) {
    if (settings.Vtp_Mode != "Server" && settings.Vtp_Mode != "server") return;
    // Stops at 32767 rather than going past what a signed 16-bit number holds.
    if (settings.Vtp_Revision < INT16_MAX) ++settings.Vtp_Revision;
}

}  // namespace

namespace Various_Functions {

// The range is cut at its first dash and both ends belong to it: "2-10" takes 2 and 10 but not 11.
// With a leading dash the low end is empty, which gives false.
bool Is_Number_In_Range(const std::string& number, const std::string& range) {
    if (number.empty() || range.empty()) return false;
    const auto dash = range.find('-');
    if (dash == std::string::npos) return false;
    const auto low = number_of(range.substr(0, dash));
    const auto high = number_of(range.substr(dash + 1));
    const auto n = number_of(number);
    if (!low || !high || !n) return false;
    return *low <= *n && *n <= *high;
}

void Remove_Vlan(Switch_Settings& settings, const Command_Context& context) {
    const auto n = number_of(context.Command_Words[2]);
    // Checked before the cast, which would wrap: 65537 would become 1 and take VLAN 1 away.
    if (!n || *n < INT16_MIN || *n > INT16_MAX) return;
    switch_vlans::Remove_Vlan(settings, static_cast<int16_t>(*n));
}

}  // namespace Various_Functions

namespace switch_vlans {

int16_t Find_Vlan(const Switch_Settings& settings, int16_t number) {
    for (int i = 1; i <= used_slots(settings); ++i)
        if (settings.Vlan_Table[i].Vlan_Number == number) return static_cast<int16_t>(i);
    return 0;
}

Vlan_Change Add_Vlan(Switch_Settings& settings, int16_t number, const std::string& name, Existing_Vlan rule) {
    if (const int16_t slot = Find_Vlan(settings, number); slot != 0) {
        // Returns before count_change, so repeating a command doesn't raise the revision.
        if (rule == Existing_Vlan::Keep || settings.Vlan_Table[slot].Vlan_Name == name) return Vlan_Change::Unchanged;
        settings.Vlan_Table[slot].Vlan_Name = name;
        count_change(settings);
        return Vlan_Change::Renamed;
    }
    if (used_slots(settings) >= Switch_Settings::kMaxVlans) return Vlan_Change::Table_Full;
    settings.Vlan_Count = static_cast<int16_t>(used_slots(settings) + 1);
    Vlan_Entry& entry = settings.Vlan_Table[settings.Vlan_Count];
    entry.Vlan_Number = number;
    entry.Vlan_Name = name;
    count_change(settings);
    return Vlan_Change::Added;
}

bool Remove_Vlan(Switch_Settings& settings, int16_t number) {
    const int16_t slot = Find_Vlan(settings, number);
    if (slot == 0) return false;
    const int last = used_slots(settings);
    // Closes the gap: removing slot 2 of 4 copies 3 to 2 and 4 to 3, and the count becomes 3.
    for (int i = slot; i < last; ++i) settings.Vlan_Table[i] = settings.Vlan_Table[i + 1];
    settings.Vlan_Count = static_cast<int16_t>(last - 1);
    count_change(settings);
    return true;
}

void Clear_Vlans(Switch_Settings& settings) {
    // The count bounds this loop, so it is zeroed only afterwards.
    for (int i = 1; i <= used_slots(settings); ++i) settings.Vlan_Table[i] = Vlan_Entry{};
    settings.Vlan_Count = 0;
}

}  // namespace switch_vlans
