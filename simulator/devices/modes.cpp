/*
 * Turns a mode number into the prompt suffix and the mode name used for command lookup. Both come
 * from one constant list, but by different paths: suffixes are copied into the shared
 * Prompt_Suffix_Table, which must be filled before prompts are read, while names are searched in
 * the list on each call and need no set-up. Stations take their names from a separate short
 * switch.
 */
#include "simulator/devices/modes.h"

#include <array>
#include <utility>

namespace {

// The two views point at string literals, so entries own no text and stay valid for the whole run.
struct Mode_Entry {
    int16_t mode;
    std::string_view name;
    std::string_view suffix;
};

// One list for names and suffixes, so the two can never drift apart.
constexpr std::array<Mode_Entry, 29> mode_entries{{
    {global::Mode_No_Login, "nologmode", "Press Enter"},
    {global::Mode_User, "usermode", ">"},
    {global::Mode_Privileged, "privmode", "#"},
    {global::Mode_Global_Config, "globmode", "(config)#"},
    {global::Mode_Ethernet, "ethemode", "(config-if)#"},
    {global::Mode_Serial, "serimode", "(config-if)#"},
    {global::Mode_Bri, "brimode", "(config-if)#"},
    {global::Mode_Rip, "ripmode", "(config-router)#"},
    {global::Mode_Igrp, "igrpmode", "(config-router)#"},
    {global::Mode_Eigrp, "eigrpmode", "(config-router)#"},
    {global::Mode_Ospf, "ospfmode", "(config-router)#"},
    {global::Mode_Line_Console, "consmode", "(config-line)#"},
    {global::Mode_Line_Vty, "vtymode", "(config-line)#"},
    {global::Mode_Line_Aux, "auxmode", "(config-line)#"},
    {global::Mode_Bgp, "bgpmode", "(config-router)#"},
    {global::Mode_Isis, "isismode", "(config-router)#"},
    {global::Mode_Route_Map, "rmapmode", "(config-route-map)#"},
    {global::Mode_Switch_Ethernet, "ethermode", "(config-if)#"},
    {global::Mode_Switch_Fast_Ethernet, "fastethermode", "(config-if)#"},
    {global::Mode_Switch_Password, "passwordmode", "Enter password:"},
    {global::Mode_Switch_User, "susermode", ">"},
    {global::Mode_Switch_Enable, "switchmode", "> (enable) "},
    {global::Mode_Subinterface, "subintmode", "(config-subif)#"},
    {global::Mode_Telnet, "telnetmode", "#"},
    {global::Mode_Vlan_Database, "vlanmode", "(vlan)#"},
    {global::Mode_Dialer, "dialermode", "(config-if)#"},
    {global::Mode_Controller, "controllermode", "(config-controller)#"},
    {global::Mode_Access_List, "aclmode", "(config-ext-nacl)#"},
    {global::Mode_Dhcp, "dhcpmode", "(dhcp-config)#"},
}};

// Stations know only user, global and interface configuration; their
// privileged mode shares the user mode's commands.
std::string_view station_mode_name(int16_t mode) {
    switch (mode) {
    case global::Mode_User:
    case global::Mode_Privileged: return "usermode";
    case global::Mode_Global_Config: return "globmode";
    case global::Mode_Ethernet: return "ethemode";
    // Any other mode has no station name: serial, mode 6, gives the empty text here but "serimode"
    // in the main list.
    default: return {};
    }
}

std::string_view main_mode_name(int16_t mode) {
    // Each mode number occurs once in the list, so the order of entries does not affect the
    // result.
    for (const auto& entry : mode_entries)
        if (entry.mode == mode) return entry.name;
    return {};
}

}  // namespace

namespace global {

void Initialize_Mode_Tables() {
    // Clearing first leaves the slots that no entry names empty, and makes a second run give the
    // same table.
    Prompt_Suffix_Table.clear();
    for (const auto& entry : mode_entries) Prompt_Suffix_Table[entry.mode] = std::string(entry.suffix);
}

const std::string& prompt_suffix_for(int16_t mode) {
    // The const view selects the read-only subscript, so looking up a suffix cannot alter the
    // table.
    return std::as_const(Prompt_Suffix_Table)[mode];
}

}  // namespace global

namespace Various_Functions {

std::string Return_Mode_Name(std::string_view device_type, int16_t mode) {
    // For mode 3, "pc" gives "usermode" while "PC" gives "privmode", because the comparison is
    // exact. The result is an owned copy.
    return std::string(device_type == "pc" ? station_mode_name(mode) : main_mode_name(mode));
}

}  // namespace Various_Functions
