/*
 * Turns the VLAN tag of a frame into a VLAN number and back where the frame enters or leaves a
 * port. One pair of functions serves switch ports, the other router and station interfaces. VLANs
 * are compared only after Vlan_Number_Text has normalised them, so that "010" and "10" are equal.
 */
#include "simulator/devices/vlan_tag.h"

#include <algorithm>

#include "platform/text.h"
#include "simulator/devices/stp_tree.h"

std::string Vlan_Number_Text(const std::string& vlan) {
    const std::string trimmed = text::trim_blanks(vlan);
    // Digits only: "-5" or "1.5" gives empty text, which the callers read as no VLAN number.
    if (trimmed.empty() || !text::is_numeric(trimmed) || trimmed.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return std::to_string(static_cast<long>(text::val(trimmed)));
}

std::optional<std::string> Frame_Vlan_At_Switch_Port(const Interface_Record& port, const std::string& tag) {
    const std::string tagged = Vlan_Number_Text(tag);
    // Refused here so that an empty number further down can only mean an untagged frame.
    if (!tag.empty() && tagged.empty()) return std::nullopt;
    if (Stp_Port_Is_Trunk(port)) return tagged.empty() ? std::string(kNativeVlan) : tagged;
    // An access port is in one VLAN; a frame tagged with another one is not
    // its to take.
    if (!tagged.empty() && tagged != Vlan_Number_Text(port.Vlan)) return std::nullopt;
    return port.Vlan;
}

std::string Tag_Out_Of_Switch_Port(const Interface_Record& port, const std::string& vlan) {
    if (!Stp_Port_Is_Trunk(port)) return {};
    const std::string number = Vlan_Number_Text(vlan);
    return number == kNativeVlan ? std::string{} : number;
}

std::string Tag_Out_Of_Interface(const Interface_Record& interface) {
    const std::string number = Vlan_Number_Text(interface.Dot1q[Interface_Record::kDot1qVlan]);
    return number == kNativeVlan ? std::string{} : number;
}

int16_t Interface_Taking_Tag(const Device_Record& device, int16_t physical, const std::string& tag) {
    std::string wanted = Vlan_Number_Text(tag);
    if (!tag.empty() && wanted.empty()) return 0;
    if (wanted.empty()) wanted = kNativeVlan;
    const int last = std::clamp<int>(device.Interface_Count + device.Logical_Interface_Count, 0, device.Interfaces.last());
    const auto takes = [&](int slot) {
        return Vlan_Number_Text(device.Interfaces[slot].Dot1q[Interface_Record::kDot1qVlan]) == wanted;
    };
    if (physical >= 1 && physical <= last && takes(physical)) return physical;
    // The lowest slot wins when two sub-interfaces name the same VLAN.
    for (int slot = 1; slot <= last; ++slot)
        if (slot != physical && device.Interfaces[slot].Parent_Interface == physical && takes(slot))
            return static_cast<int16_t>(slot);
    // Untagged, the physical interface takes the frame whatever its own encapsulation says; tag
    // "20" with no taker gives 0.
    return wanted == kNativeVlan ? physical : int16_t{0};
}
