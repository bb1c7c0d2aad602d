/*
 * Compares the interfaces of one device with both ends of the loaded cables and writes the outcome
 * into its record, so it has to run after the cable reader has filled the table.
 */
#include <algorithm>

#include "platform/text.h"
#include "simulator/shell/cable_table.h"

namespace shell {

void Mark_Cabled_Ports(const Cable_Table_Type& Cable_Table, int16_t Cable_Count, Device_Record& record) {
    const std::string device_name = "Router" + std::to_string(record.Device_Number);
    const int cables = std::clamp<int>(Cable_Count, 0, Max_Cables);
    // Both counts are clamped to their tables, so a negative count means no passes and a too large
    // one stays in range.
    const int ports = std::clamp<int>(record.Interface_Count, 0, record.Interfaces.last());
    for (int i = 1; i <= ports; ++i) {
        Interface_Record& port = record.Interfaces[i];
        const auto ends_here = [&](const std::string& name, const std::string& interface) {
            return name == device_name && text::equals_ignore_case(interface, port.Interface_Name);
        };
        bool cabled = false;
        for (int k = 1; k <= cables && !cabled; ++k) {
            const Cable_Record& cable = Cable_Table[k];
            cabled = ends_here(cable.dev1name, cable.dev1interface) || ends_here(cable.dev2name, cable.dev2interface);
        }
        port.Cable_Connected = to_flag(cabled);
    }
}

}  // namespace shell
