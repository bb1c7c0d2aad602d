#pragma once
// The "show ip" family: the dispatcher on the third word, the interface
// displays (all interfaces, one interface, the brief table) and the routing
// table with its one-address form. The builders read the working copy and
// return their whole text with CR LF line ends.

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/console/command_context.h"
#include "simulator/devices/device_record.h"

class Strovan_State;

namespace platform {
class RandomSource;
}

namespace show_ip_module {

// Stores the chosen display in Output_Text of the working copy ("arp" names
// the console follow-up "SHOWARP" instead).
void IP_Show(Strovan_State& state, Command_Context& context);

void IP_Show_Int(Strovan_State& state, Command_Context& context);
std::string Build_Show_IP_Int(Device_Record& device);
std::string Build_Show_IP_Int_Specific(Device_Record& device, const std::string& name_word,
                                       const std::string& number_word);
std::string Build_Show_IP_Int_Brief(const Device_Record& device);

// One classful network of the listing.
struct Classful_Route_Group {
    std::string Network;
    int16_t Prefix_Length = 0;
    std::vector<Route_Entry> Routes;  // in listing order; no limit
    int32_t Subnet_Count = 0;
    int32_t Route_Count = 0;
    int32_t Mask_Count = 0;
    int16_t Subnetted = kFalse;
};

// What a route display needs besides the record: the random figures and the
// simulated seconds that route ages count from.
struct Route_Display_Context {
    platform::RandomSource& random;
    int32_t now = 0;
};

// "show ip route" (address empty) or "show ip route <address>". The area
// ranges' covered routes are recomputed in the record.
std::string Build_Routing_Table(Device_Record& device, const std::string& address, const Route_Display_Context& how);
std::vector<Classful_Route_Group> Build_Route_Groups(Device_Record& device);
std::string Build_Show_IP_Route_Entry(const Device_Record& device, const std::vector<Classful_Route_Group>& groups,
                                      const std::string& address, const Route_Display_Context& how);

}  // namespace show_ip_module
