#pragma once
// Interface summary addresses ("ip summary-address rip|eigrp") and OSPF area
// ranges ("area ... range"): the routes each covers, the summary route, and
// the questions the update senders and displays ask. Every procedure takes
// the record it works on.

#include <cstdint>
#include <string>

#include "simulator/devices/device_record.h"

namespace Route_Summarization {

// ---- Summary addresses --------------------------------------------------------
// Appends an entry ("rip" gives "R", "eigrp" "D") and computes it against the
// device with the interface being configured. False for an AS text that is no
// whole number.
bool Add_Summary_Address(DynTable<Summary_Address_Record>& list, const std::string& address,
                         const std::string& mask, const std::string& protocol, const std::string& as_text,
                         Device_Record& device, int16_t interface_index);
// Removes every entry with that address and mask whose AS is as_text ("-1":
// any AS); the position after a removal is examined again.
bool Remove_Summary_Address(DynTable<Summary_Address_Record>& list, const std::string& address,
                            const std::string& mask, const std::string& as_text);
// "address/prefix" of the last entry in the address's classful network, "".
std::string Summary_Prefix_For_Network(const DynTable<Summary_Address_Record>& list, const std::string& address);
bool Is_Mask_Shorter_Than_Classful(const std::string& address, const std::string& mask);
bool Is_Route_Covered_By_Summary(const Summary_Address_Record& entry, const Route_Entry& route,
                                 const Device_Record& device);
void Collect_Summarized_Routes(Summary_Address_Record& entry, const Device_Record& device);
void Build_Summary_Route(Summary_Address_Record& entry, const Device_Record& device, int16_t interface_index);
bool Is_Route_Covered_On_Interface(const Route_Entry& route, const Device_Record& device, int16_t interface_index);
bool Is_Route_Summarized(const Route_Entry& route, const Device_Record& device);

// The command texts of "ip summary-address" on the interface being
// configured; empty when it was taken or ignored.
std::string Summary_Address_Command(Device_Record& device, int16_t interface_index, const std::string& protocol,
                                    const std::string& as_text, const std::string& address,
                                    const std::string& mask, bool negate);

// ---- OSPF area ranges -----------------------------------------------------------
bool Add_OSPF_Area_Range(Device_Record& device, const std::string& network, const std::string& mask,
                         const std::string& area);
// Removes every matching entry; the position after a removal is examined
// again.
void Remove_OSPF_Area_Range(Device_Record& device, const std::string& network, const std::string& mask,
                            const std::string& area);
bool OSPF_Area_Range_Exists(const Device_Record& device, const std::string& network, const std::string& mask,
                            const std::string& area);
// "" for a contiguous mask, else "% OSPF: Dis-contigous mask <mask> not supported".
std::string Check_Contiguous_Mask(const std::string& network, const std::string& mask);
bool Is_Route_In_OSPF_Range(const OSPF_Area_Range_Record& range, const Route_Entry& route,
                            const Device_Record& device);
void Collect_OSPF_Range_Routes(OSPF_Area_Range_Record& range, const Device_Record& device);
bool OSPF_Area_Has_Range_Routes(OSPF_Area_Range_Record& range, const Device_Record& device);
// The command text of "[no] area <area> range <network> <mask>"; empty when
// the range was taken, removed or already there.
std::string Area_Range_Command(Device_Record& device, const std::string& area, const std::string& network,
                               const std::string& mask, bool negate);
// Removes the "SUMMARY" entries of an LSA packet's list; the position after
// a removal is examined again.
void Remove_Summary_LSAs(Packet_Record& packet);

}  // namespace Route_Summarization
