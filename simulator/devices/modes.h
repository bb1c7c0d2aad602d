#pragma once
// Command-line modes of every device: the mode numbers kept in Cli_Mode, the
// prompt suffix of each mode and the mode name that becomes the second word of
// the parse line, so that the command table can offer each mode its own
// commands.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fixed_table.h"

namespace global {

// Mode numbers. Numbers that are not listed (0, 18-20, 23-25, 30, 31, 34-38,
// 43-45) are not modes: they have no suffix and no name.
inline constexpr int16_t Mode_No_Login = 1;             // "Press Enter"; nothing enters it
inline constexpr int16_t Mode_User = 2;                 // user exec; a fresh device starts here
inline constexpr int16_t Mode_Privileged = 3;           // privileged exec
inline constexpr int16_t Mode_Global_Config = 4;        // global configuration
inline constexpr int16_t Mode_Ethernet = 5;             // router Ethernet or loopback interface
inline constexpr int16_t Mode_Serial = 6;               // serial interface
inline constexpr int16_t Mode_Bri = 7;                  // BRI interface
inline constexpr int16_t Mode_Rip = 8;                  // router rip
inline constexpr int16_t Mode_Igrp = 9;                 // router igrp
inline constexpr int16_t Mode_Eigrp = 10;               // router eigrp
inline constexpr int16_t Mode_Ospf = 11;                // router ospf
inline constexpr int16_t Mode_Line_Console = 12;        // line console
inline constexpr int16_t Mode_Line_Vty = 13;            // line vty
inline constexpr int16_t Mode_Line_Aux = 14;            // line aux
inline constexpr int16_t Mode_Bgp = 15;                 // router bgp
inline constexpr int16_t Mode_Isis = 16;                // router isis
inline constexpr int16_t Mode_Route_Map = 17;           // route-map
inline constexpr int16_t Mode_Switch_Ethernet = 21;     // Ethernet port of the 1900-style switch
inline constexpr int16_t Mode_Switch_Fast_Ethernet = 22;  // 1900 FastEthernet; any 2950/3550 interface
inline constexpr int16_t Mode_Switch_Password = 26;     // 5000-style switch waiting for its password
inline constexpr int16_t Mode_Switch_User = 27;         // 5000-style user mode
inline constexpr int16_t Mode_Switch_Enable = 28;       // 5000-style privileged mode
inline constexpr int16_t Mode_Subinterface = 29;        // sub-interface
inline constexpr int16_t Mode_Telnet = 32;              // "#"; nothing enters it
inline constexpr int16_t Mode_Vlan_Database = 33;       // VLAN database of 2950/3550-style switches
inline constexpr int16_t Mode_Dialer = 39;              // dialer interface
inline constexpr int16_t Mode_Controller = 40;          // controller T1
inline constexpr int16_t Mode_Access_List = 41;         // named extended access list
inline constexpr int16_t Mode_Dhcp = 42;                // DHCP pool

inline constexpr int16_t First_Mode_Slot = 0;
inline constexpr int16_t Last_Mode_Slot = 45;

// Suffix shown after the hostname in each mode, slots 0..45. Empty until
// Initialize_Mode_Tables runs at start, and never changed afterwards.
using Prompt_Suffix_Slots = platform::FixedTable<std::string, Last_Mode_Slot, First_Mode_Slot>;
inline Prompt_Suffix_Slots Prompt_Suffix_Table;

// Fills Prompt_Suffix_Table; slots that are not modes get the empty text.
void Initialize_Mode_Tables();

// Suffix of a mode, read from Prompt_Suffix_Table. A number outside 0..45 is
// reported as a table fault and reads as the empty text.
const std::string& prompt_suffix_for(int16_t mode);

}  // namespace global

namespace Various_Functions {

// Mode name of a mode number for a device-type word. Only the exact word "pc"
// (case-sensitive) uses the shorter station list; every other word uses the
// main list. A number without a name gives the empty text.
std::string Return_Mode_Name(std::string_view device_type, int16_t mode);

}  // namespace Various_Functions
