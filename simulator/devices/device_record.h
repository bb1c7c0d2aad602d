#pragma once
// The whole state of one simulated device (router, switch or station). Each
// device window owns one; commands work on the working copy
// (Simulation::Current_Device_Record). Every assignment is a deep copy.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fixed_table.h"
#include "simulator/devices/interface_record.h"
#include "simulator/devices/network_records.h"
#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"
#include "simulator/devices/route_index.h"
#include "simulator/devices/routing_record.h"

// One numbered or named IP access list; lines in slots 1..Entry_Count.
struct Access_List_Record {
    static constexpr int kMaxEntries = 8;

    int16_t Number = 0;  // 0 for a named list
    std::string Name;
    std::string List_Type;  // "STANDARD" or "EXTENDED"
    platform::FixedTable<std::string, kMaxEntries> Entry_Action;  // "PERMIT" or "DENY"
    int16_t Entry_Count = 0;
    platform::FixedTable<std::string, kMaxEntries> Entry_Destination;
    platform::FixedTable<std::string, kMaxEntries> Entry_Destination_Wildcard;
    platform::FixedTable<std::string, kMaxEntries> Entry_Source;
    platform::FixedTable<std::string, kMaxEntries> Entry_Source_Wildcard;
    platform::FixedTable<std::string, kMaxEntries> Entry_Protocol;
    platform::FixedTable<std::string, kMaxEntries> Entry_Port;  // normalised service word
    platform::FixedTable<std::string, kMaxEntries> Entry_Text;
    platform::FixedTable<int16_t, kMaxEntries> Entry_Log;
    platform::FixedTable<int16_t, kMaxEntries> Entry_Matches;

    friend bool operator==(const Access_List_Record&, const Access_List_Record&) = default;
};

struct Cdp_Settings_Record {
    int16_t Cdp_Run = kFalse;
    int32_t Cdp_Timer = 0;     // seconds between advertisements
    int32_t Cdp_Holdtime = 0;  // seconds
    int16_t Cdp_Advertise_V2 = kFalse;

    friend bool operator==(const Cdp_Settings_Record&, const Cdp_Settings_Record&) = default;
};

struct Clock_Record {
    int16_t Hour = 0;
    int16_t Minute = 0;
    int16_t Second = 0;
    std::string Month;
    std::string Day;
    std::string Year;
    int16_t Set_Stamp = 0;  // Tick_Count when the clock was set

    friend bool operator==(const Clock_Record&, const Clock_Record&) = default;
};

struct Dialer_List_Record {
    int16_t List_Number = 0;
    std::string Protocol;
    std::string Action;  // "permit" or "deny"
    std::string Access_List;  // empty = none

    friend bool operator==(const Dialer_List_Record&, const Dialer_List_Record&) = default;
};

// One DHCP pool; Pool_Options holds default router, DNS server, domain name
// and NetBIOS name server joined with ":" (":::" for a new pool).
struct Dhcp_Pool_Record {
    std::string Pool_Name;
    std::string Pool_Network;
    std::string Pool_Mask;
    std::string Pool_Options;

    friend bool operator==(const Dhcp_Pool_Record&, const Dhcp_Pool_Record&) = default;
};

struct History_Record {
    static constexpr int kHistorySlots = 100;

    platform::FixedTable<std::string, kHistorySlots> Exec_History;
    int16_t Exec_History_Count = 0;
    int16_t Exec_History_Wrapped = kFalse;
    int16_t History_Size = 0;
    platform::FixedTable<std::string, kHistorySlots> Config_History;
    int16_t Config_History_Count = 0;
    int16_t Config_History_Wrapped = kFalse;
    int16_t Recall_Index = 0;
    std::string Saved_Line;

    friend bool operator==(const History_Record&, const History_Record&) = default;
};

// "ip host" entry.
struct Ip_Host_Record {
    std::string Host_Name;
    std::string Address;

    friend bool operator==(const Ip_Host_Record&, const Ip_Host_Record&) = default;
};

struct Logging_Record {
    std::string Host;
    std::string Facility;
    std::string History;

    friend bool operator==(const Logging_Record&, const Logging_Record&) = default;
};

// "ip nat pool".
struct Nat_Pool_Record {
    std::string Pool_Name;
    std::string Pool_Start;
    std::string Pool_End;
    std::string Pool_Netmask;

    friend bool operator==(const Nat_Pool_Record&, const Nat_Pool_Record&) = default;
};

struct Nat_Record {
    int16_t Overload = kFalse;
    std::string Source_Kind;  // "STATIC", "LIST", "INTERFACE" or empty
    std::string Static_Local;
    std::string Static_Global;
    int16_t Overload_Interface = 0;
    std::string Second_Kind;  // "STATIC" when a second static translation exists
    std::string Second_Static_Local;
    std::string Second_Static_Global;
    Nat_Pool_Record Pool;
    int16_t Source_List = 0;
    // The side word ("outside") each rule was typed with; empty for "inside".
    std::string Source_Side;
    std::string Static_Side;
    std::string Second_Static_Side;

    friend bool operator==(const Nat_Record&, const Nat_Record&) = default;
};

// The static pairs translate beside a list or interface rule, and before
// it: the first while it is set, the second while both are.
inline bool Nat_First_Static(const Nat_Record& nat) { return !nat.Static_Local.empty() && !nat.Static_Global.empty(); }
inline bool Nat_Second_Static(const Nat_Record& nat) {
    return Nat_First_Static(nat) && nat.Second_Kind == "STATIC" && !nat.Second_Static_Local.empty();
}
// A list or interface rule is configured.
inline bool Nat_Dynamic_Rule(const Nat_Record& nat) { return nat.Source_Kind == "LIST" || nat.Source_Kind == "INTERFACE"; }

// A station's own IP settings.
struct Pc_Config_Record {
    int16_t Use_Dhcp = kFalse;
    std::string Ip_Address;
    std::string Subnet_Mask;
    std::string Default_Gateway;

    friend bool operator==(const Pc_Config_Record&, const Pc_Config_Record&) = default;
};

struct T1_Settings_Record {
    std::string Framing;
    std::string Linecode;
    std::string Timeslots;

    friend bool operator==(const T1_Settings_Record&, const T1_Settings_Record&) = default;
};

// A match or set clause of a route-map entry; the route-map commands give
// the texts and numbers their meaning (match: kind in Number_2; set: kind in
// Number_1).
struct Route_Map_Clause {
    std::string Text_1;
    std::string Text_2;
    std::string Text_3;
    int16_t Number_1 = 0;
    int16_t Number_2 = 0;

    friend bool operator==(const Route_Map_Clause&, const Route_Map_Clause&) = default;
};

// A named route map. Entry slots 1..5 are used, slot 0 is the spare taken
// when all five are in use; entry slot 5 has no set clause.
struct Route_Map_Record {
    static constexpr int kEntryLast = 5;
    static constexpr int kSetClauseLast = 4;

    std::string Map_Name;  // empty = free slot
    platform::FixedTable<int16_t, kEntryLast, 0> Sequence_Numbers;  // 0 = free entry
    platform::FixedTable<int16_t, kEntryLast, 0> Deny_Flags;        // -1 deny, 0 permit
    platform::FixedTable<Route_Map_Clause, kEntryLast, 0> Match_Clauses;
    platform::FixedTable<Route_Map_Clause, kSetClauseLast, 0> Set_Clauses;

    friend bool operator==(const Route_Map_Record&, const Route_Map_Record&) = default;
};

// Data of the in-simulation telnet login in progress; the same layout as the
// packet's Telnet_Info.
struct Telnet_Login_Record {
    std::string Banner;
    int16_t Telnet_Flag = kFalse;
    std::string Target_Password;  // "NO", "NOPASS" or the target's vty password
    int16_t Target_Device = 0;
    std::string Target_Hostname;

    friend bool operator==(const Telnet_Login_Record&, const Telnet_Login_Record&) = default;
};

// One in-simulation telnet session of the device.
struct Telnet_Session_Entry {
    std::string Host_Name;
    int16_t Session_Number = 0;
    std::string Address;  // as typed after "telnet"
    std::string Source_Address;
    int16_t Peer_Device = 0;
    // Who the session is, kept while the list is renumbered: the
    // originator's entry and the target's carry the same one, and the
    // session's line at the target goes by it, so two sessions from one
    // device into the same target each have a line.
    int16_t Session_Id = 0;

    friend bool operator==(const Telnet_Session_Entry&, const Telnet_Session_Entry&) = default;
};

// A station's TFTP server store entry.
struct Tftp_File_Record {
    std::string File_Name;
    std::string File_Text;

    friend bool operator==(const Tftp_File_Record&, const Tftp_File_Record&) = default;
};

struct Device_Record {
    // Limits of the fixed tables.
    static constexpr int kMaxAccessLists = 10;
    static constexpr int kMaxCdpNeighbors = 15;
    static constexpr int kMaxDialerLists = 10;
    static constexpr int kMaxDhcpPools = 5;
    static constexpr int kMaxIpxRoutes = 10;
    static constexpr int kMaxIpxLearnedRoutes = 15;
    static constexpr int kRouteMapLast = 5;  // slots 1..5; slot 0 is the spare
    static constexpr int kMaxStaticRoutes = 20;
    static constexpr int kMaxOpenTelnetSessions = 5;
    static constexpr int kMaxTftpFiles = 10;
    static constexpr int kMaxUsers = 5;

    // Bounds of the dynamic tables in a fresh record.
    static constexpr int kInterfaceSlots = 24;
    static constexpr int kRoutingTableSlots = 50;
    static constexpr int kCandidateRouteSlots = 80;
    static constexpr int kBgpTableSlots = 50;
    // The host table starts with this many slots and grows as names are added.
    static constexpr int kIpHostSlots = 15;
    // "ip name-server" keeps at most this many servers, as the devices do.
    static constexpr int kMaxNameServers = 6;

    // A default-constructed record is the fresh record: everything 0, false
    // or empty except Cli_Mode 2, Hostname "Router", Prompt_Suffix ">" and
    // the dynamic tables Interfaces 1..24, Routing_Table 1..50,
    // Candidate_Routes 1..80 and Bgp_Table 1..50 with empty entries.
    Device_Record();
    Device_Record(const Device_Record&);
    Device_Record(Device_Record&&) noexcept;
    Device_Record& operator=(const Device_Record&);
    Device_Record& operator=(Device_Record&&) noexcept;
    ~Device_Record();

    // The console prompt: Hostname followed by Prompt_Suffix.
    std::string prompt() const { return Hostname + Prompt_Suffix; }

    platform::FixedTable<Access_List_Record, kMaxAccessLists> Access_Lists;
    int16_t Access_List_Count = 0;
    int16_t Acl_Mode_List = 0;
    std::string Aux_Password;
    int16_t Aux_Login = kFalse;
    std::string Banner_Motd;
    int16_t Bgp_Synchronization = kFalse;
    DynTable<Route_Entry> Bgp_Table;
    int16_t Bgp_Table_Count = 0;
    Cdp_Settings_Record Cdp_Settings;
    platform::FixedTable<Cdp_Neighbor, kMaxCdpNeighbors> Cdp_Neighbors;
    int16_t Cdp_Neighbor_Count = 0;
    Clock_Record Clock;
    std::string Config_Register;
    int16_t Console_Login = kFalse;
    std::string Console_Password;
    std::string Prompt_Suffix = ">";
    int16_t Current_Interface = 0;
    std::string Current_Interface_Name;
    std::string Current_Interface_Kind;    // "ETHERNET" / "FASTETHERNET" (switch port selection)
    int16_t Current_Interface_Number = 0;  // set with Current_Interface_Kind
    std::string Banner_Delimiter;
    int16_t Debug_Igrp_Events = kFalse;
    int16_t Debug_Igrp_Transactions = kFalse;
    int16_t Debug_Rip = kFalse;
    int16_t Debug_Ppp_Negotiation = kFalse;
    int16_t Debug_Isdn_Q931 = kFalse;
    int16_t Debug_Dialer_Events = kFalse;
    int16_t Debug_Dialer_Packets = kFalse;
    std::string Device_Type;     // "router", "pc", "Switch1900", "Switch2900", "Switch3550", "Switch5000"
    std::string Device_Summary;  // model-and-interfaces text
    platform::FixedTable<Dialer_List_Record, kMaxDialerLists> Dialer_Lists;
    int16_t Dialer_List_Count = 0;
    int16_t Current_Dhcp_Pool = 0;
    int16_t Dhcp_Pool_Count = 0;
    platform::FixedTable<Dhcp_Pool_Record, kMaxDhcpPools> Dhcp_Pools;
    std::string Enable_Password;  // the 5000-style switch: the login password
    int16_t Enable_Password_Level = 0;
    int16_t Password_Encryption = kFalse;  // "service password-encryption": passwords shown as type 7
    std::string Console_State;
    int16_t Password_State = 0;
    int16_t Controller_T1 = kFalse;
    History_Record History;
    std::string Hostname = "Router";
    std::string Own_Hostname;
    int16_t Ip_Host_Count = 0;
    DynTable<Ip_Host_Record> Ip_Hosts;
    // Host-name lookups ("no ip domain-lookup" turns them off), the default
    // domain and the name servers, in the order they were given.
    int16_t Ip_Domain_Lookup = kTrue;
    std::string Ip_Domain_Name;
    std::vector<std::string> Ip_Name_Servers;
    DynTable<Interface_Record> Interfaces;
    int16_t Interface_Range_Count = 0;
    int16_t Ip_Http_Server = kFalse;
    DynTable<Route_Entry> Routing_Table;
    DynTable<Route_Entry> Candidate_Routes;
    int16_t Routing_Table_Count = 0;
    int16_t Candidate_Route_Count = 0;
    Candidate_Route_Index Candidate_Index;  // lookup cache of Candidate_Routes
    platform::FixedTable<Ipx_Route_Record, kMaxIpxRoutes> Ipx_Routes;
    int16_t Ipx_Route_Count = 0;
    platform::FixedTable<Ipx_Route_Record, kMaxIpxLearnedRoutes> Ipx_Learned_Routes;
    int16_t Ipx_Learned_Route_Count = 0;
    std::string Ipx_Routing_Node;
    int16_t Ipx_Routing = kFalse;
    std::string Isdn_Switch_Type;  // global "isdn switch-type"
    Logging_Record Logging;
    std::string Base_Mac_Address;
    int16_t Cli_Mode = 2;
    std::string Model;
    int16_t Device_Number = 0;
    Nat_Record Nat;
    Ntp_Record Ntp;
    int16_t Logical_Interface_Count = 0;
    int16_t Interface_Count = 0;
    DynTable<OSPF_Area_Range_Record> Ospf_Area_Ranges;
    std::string Ospf_Router_Id;
    int16_t Ospf_Area_Border = kFalse;
    int16_t Ospf_As_Boundary = kFalse;
    std::string Ospf_Priority_Text;  // carried by every OSPF hello
    std::string Help_Marker;         // "tab", "questionmark", "space_questionmark"
    int16_t Password_Attempts = 0;
    int16_t Paused = kFalse;
    std::string Pending_Output;
    Pc_Config_Record Pc_Ip_Config;
    T1_Settings_Record T1_Settings;
    std::string Reload_Reason;
    platform::FixedTable<Route_Map_Record, kRouteMapLast, 0> Route_Maps;
    int16_t Current_Route_Map = 0;
    int16_t Current_Route_Map_Entry = 0;
    Routing_Record Routing;
    // MD5-crypt text, never the clear secret (the 5000 family keeps its
    // enable password here, alike).
    std::string Enable_Secret;
    int16_t Enable_Secret_Level = 0;
    std::string Series;
    std::string Output_Text;
    int16_t Output_Ready = kFalse;
    std::string Startup_Config;  // empty = none saved
    int16_t Static_Route_Count = 0;
    platform::FixedTable<Static_Route_Entry, kMaxStaticRoutes> Static_Routes;
    std::string Stp_Root_Priority;
    std::string Stp_Root_Address;
    std::string Stp_Bridge_Priority;
    int16_t Stp_Root_Cost = 0;
    std::string Stp_Root_Port;
    ::Switch_Settings Switch_Settings;
    Telnet_Login_Record Telnet_Login;
    int16_t Telnet_Originator = 0;
    int16_t Telnet_Target = 0;
    // The sessions this device opened (active or suspended): the ones "show
    // sessions", "resume" and "disconnect" concern.
    platform::FixedTable<Telnet_Session_Entry, kMaxOpenTelnetSessions> Open_Telnet_Sessions;
    int16_t Open_Telnet_Count = 0;
    // The number of the session opened or taken up last (0: none yet).
    int16_t Recent_Telnet_Session = 0;
    // The sessions other devices opened into this one, by vty line: the
    // ones "show users" lists. Host_Name is this device's own name.
    platform::FixedTable<Telnet_Session_Entry, kMaxOpenTelnetSessions> Incoming_Telnet_Sessions;
    int16_t Incoming_Telnet_Count = 0;
    platform::FixedTable<Tftp_File_Record, kMaxTftpFiles> Tftp_Files;
    int16_t Tftp_File_Count = 0;
    platform::FixedTable<std::string, kMaxUsers> User_Names;
    int16_t User_Count = 0;
    platform::FixedTable<std::string, kMaxUsers> User_Passwords;
    int16_t Pri_Group = kFalse;
    int16_t Vty_Login = kFalse;
    std::string Vty_Password;

    friend bool operator==(const Device_Record&, const Device_Record&) = default;
};

// The packet's telnet block and the record's Telnet_Login share one layout
// under different names; they copy position by position.
Telnet_Login_Record to_telnet_login(const Telnet_Info_Record& block);
Telnet_Info_Record to_telnet_info(const Telnet_Login_Record& login);

// The sessions a line may show, take up and end: the device's own on its
// console, none on the line of a session another device opened into it
// (sessions from there would chain).
int16_t Line_Telnet_Count(const Device_Record& device);
// The session a bare "resume" or "disconnect" takes: the one opened or taken
// up last while it is still listed, else the newest; 0 when there is none.
int16_t Recent_Telnet_Session(const Device_Record& device);
// Entry `number` of the device's session list has gone (the later ones moved
// up a place): the recent session's number follows its entry.
void Telnet_Session_Removed(Device_Record& device, int number);
// The identity of the session the console is in (its keys go to that
// session's line at the target); 0 when it is in none.
int16_t Active_Telnet_Session_Id(const Device_Record& device);
// An identity none of the device's listed sessions has.
int16_t Free_Telnet_Session_Id(const Device_Record& device);

namespace global {

// Builds a fresh record and assigns it to the record passed in. The window's
// load step then sets its own values (CDP, clock, history size).
void Initialize_Device_Record(Device_Record& record);

}  // namespace global
