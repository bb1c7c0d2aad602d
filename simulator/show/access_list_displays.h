#pragma once
// "show access-lists" and "show ip nat": the access lists with their match
// counters, and the address-translation rule with the window's translations.

#include <string>

#include "simulator/console/window_tables.h"
#include "simulator/devices/device_record.h"

namespace cmds_show {

std::string Build_Show_Access_Lists(const Device_Record& device);
// word: the list number as typed.
std::string Build_Show_Access_List_Number(const Device_Record& device, const std::string& word);

// word: "statistics" or "translations"; any other word gives "". The rule
// comes from the device, the translations from its window's tables.
std::string Show_IP_NAt(const Device_Record& device, const Window_Tables& tables, const std::string& word);

}  // namespace cmds_show
