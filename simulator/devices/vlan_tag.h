#pragma once
// Which VLAN a frame is in, answered where it enters a port, and the 802.1Q
// tag it carries when it leaves one. The tag on the wire (Packet_Record's
// VLAN_List, empty when untagged) is the frame's only VLAN mark: a switch
// writes it for each port it sends out of, the patch panel writes it for
// every other sender from the interface the frame leaves by, and the
// receiving port reads it once.

#include <optional>
#include <string>

#include "simulator/devices/device_record.h"

// The native VLAN of every trunk: its frames cross untagged, and an
// untagged frame on a trunk is in it.
inline constexpr const char* kNativeVlan = "1";

// The VLAN number of a tag or port VLAN as decimal text ("010" gives "10");
// empty when it is no number.
std::string Vlan_Number_Text(const std::string& vlan);

// The VLAN a switch port takes a frame of that tag into: on a trunk the
// tag's VLAN, the native VLAN when untagged; on an access port the port's
// VLAN, whether the frame is untagged or tagged with that VLAN. Nothing for
// a frame an access port drops (tagged with another VLAN) or a tag that is
// no VLAN number.
std::optional<std::string> Frame_Vlan_At_Switch_Port(const Interface_Record& port, const std::string& tag);

// The tag of a frame of the VLAN leaving a switch port: the VLAN on a trunk,
// none for the native VLAN and none out of an access port.
std::string Tag_Out_Of_Switch_Port(const Interface_Record& port, const std::string& vlan);

// The tag of a frame a router or station sends out of the interface (a
// sub-interface by its own name): the VLAN of its encapsulation, none for
// the native VLAN and none out of an interface without one.
std::string Tag_Out_Of_Interface(const Interface_Record& interface);

// The interface of a router or station that takes in a frame arriving with
// the tag on the physical interface (1-based slot): the interface, or one of
// its sub-interfaces, whose encapsulation names the tag's VLAN; for an
// untagged frame (or one of the native VLAN) the sub-interface of the
// native VLAN if there is one, else the physical interface. 0 when nothing
// there takes a frame of that VLAN: the frame is dropped.
int16_t Interface_Taking_Tag(const Device_Record& device, int16_t physical, const std::string& tag);
