#pragma once
// The few fields of an interface that a send needs, copied out of the
// device record: a nested delivery may change the record, and a whole
// interface record is too large to keep on the stack of every nesting level.

#include <cstdint>
#include <string>

#include "simulator/devices/interface_record.h"

namespace network {

struct Port_View {
    std::string Name;
    std::string Ip_Address;
    std::string Layer2_Type;
    std::string Mac_Address;
    std::string Line_Protocol;
    std::string Nat_Side;
    std::string Outbound_List;       // empty when no outbound list is set
    bool Has_Outbound_List = false;
    std::string Lmi_Type;
    std::string First_Dlci;

    explicit Port_View(const Interface_Record& port)
        : Name(port.Interface_Name),
          Ip_Address(port.Ip_Address),
          Layer2_Type(port.Layer2_Type),
          Mac_Address(port.Mac_Address),
          Line_Protocol(port.Line_Protocol),
          Nat_Side(port.Nat_Side),
          Outbound_List(port.Access_Group[Interface_Record::kAccessGroupOut]),
          Has_Outbound_List(!port.Access_Group_Direction[Interface_Record::kAccessGroupOut].empty()),
          Lmi_Type(port.Lmi_Type),
          First_Dlci(port.Dlcis[1]) {}
};

}  // namespace network
