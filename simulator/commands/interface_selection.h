#pragma once
// The "interface" command: chooses the interface that the following
// configuration commands act on (Current_Interface) and enters the
// configuration mode of its kind. Four of its selectors create a logical
// interface on first use: sub-interfaces, loopbacks, VLAN interfaces and
// dialer interfaces. Logical interfaces follow the main ones in the
// interface table and are never removed.
//
// The routing of the typed name ignores the mode and the "no" form: "no
// interface e0" selects exactly like "interface e0".

#include <cstdint>
#include <string>

#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

namespace execute_cmd {

// What a selector found. Kind is "ETHERNET", "SERIAL", "BRI", "VLAN",
// "SUBINT", "LOOPBACK" or "DIALER"; Index the interface's slot.
struct Interface_Selection {
    bool Found = false;
    std::string Kind;
    int16_t Index = 0;
};

// The "interface" handler.
void Interface_Command(Command_Run& run);

// The mode an interface kind is configured in; the current mode for any
// other kind.
int16_t Interface_Mode_For_Kind(const Device_Record& device, const std::string& kind);

// Selectors. Word A and word B are Command_Words 2 and 3 (3 and 4 for the
// range form). Failures leave their reply in Output_Text.
Interface_Selection Parse_Interface(Device_Record& device, const std::string& word_a, const std::string& word_b);
Interface_Selection Parse_Interface_Range(Device_Record& device, const Command_Context& context,
                                          const std::string& word_a, const std::string& word_b);
Interface_Selection Find_BRI_Interface(const Device_Record& device);
Interface_Selection Parse_Subinterface(Device_Record& device, const Command_Context& context,
                                       const std::string& word_a, const std::string& word_b);
Interface_Selection Parse_Loopback_Interface(Device_Record& device, const std::string& word_a,
                                             const std::string& word_b);
Interface_Selection Parse_Vlan_Interface(Device_Record& device, const std::string& word_a,
                                         const std::string& word_b);
Interface_Selection Parse_Dialer_Interface(Device_Record& device, const std::string& word_a,
                                           const std::string& word_b);

}  // namespace execute_cmd
