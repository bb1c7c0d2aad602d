#pragma once
// The VLAN table of a switch (Switch_Settings::Vlan_Table, slots 1..Vlan_Count
// in creation order) and the number rules the trunk checks share. The three
// switch executors and VTP change the table only through these routines, so
// its invariants hold everywhere: a number occurs once, the used slots stay
// contiguous, a full table takes nothing more.

#include <cstdint>
#include <string>

#include "simulator/devices/network_records.h"

struct Command_Context;
struct Device_Record;

namespace Various_Functions {

// True when both texts are given, the range holds "-", and low <= number <= high
// (texts that are not numbers give false).
bool Is_Number_In_Range(const std::string& number, const std::string& range);

// "no vlan <n>": the number is word 2 of the command; the first entry of that
// number goes and the later ones move down.
void Remove_Vlan(Switch_Settings& settings, const Command_Context& context);

}  // namespace Various_Functions

namespace switch_vlans {

// How a creating command treats a number already in the table: the
// 2950/3550- and 5000-style commands rename the entry, the 1900-style keeps it.
enum class Existing_Vlan { Rename, Keep };

enum class Vlan_Change { Added, Renamed, Unchanged, Table_Full };

// Slot of the first entry with that number, 0 when none.
int16_t Find_Vlan(const Switch_Settings& settings, int16_t number);

// Creates the VLAN, or treats an existing one by the family's rule (a name
// it already has is no change). A full table (15 entries) changes nothing
// and says so. Each change on a VTP server is one configuration revision
// more (Vtp_Revision); so is each removal below.
Vlan_Change Add_Vlan(Switch_Settings& settings, int16_t number, const std::string& name, Existing_Vlan rule);

// Removes the first entry of that number; later entries move down one slot.
// False when the number is not in the table.
bool Remove_Vlan(Switch_Settings& settings, int16_t number);

// The table emptied as a reset empties it (entries cleared, count 0).
void Clear_Vlans(Switch_Settings& settings);

}  // namespace switch_vlans
