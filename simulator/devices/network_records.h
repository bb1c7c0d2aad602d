#pragma once
// Records that the packet, switching and network-service code shares with
// the device record: the simulated packet and its blocks, CDP neighbours,
// the NTP settings (also the packet's NTP block) and the switch part of a
// device.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/fixed_table.h"
#include "simulator/devices/interface_record.h"
#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"

// One VLAN of a switch's table. VLANs 1 and 1002-1005 are built in, not stored.
struct Vlan_Entry {
    int16_t Vlan_Number = 0;
    std::string Vlan_Name;

    friend bool operator==(const Vlan_Entry&, const Vlan_Entry&) = default;
};

// An address typed into a switch's address table ("mac-address-table
// permanent" or "static"): kept with the configuration so that a save and a
// reload give it back.
struct Fixed_Mac_Entry {
    std::string Mac_Address;  // as typed
    std::string Vlan;         // the VLAN typed with "static"; empty for "permanent"
    int16_t Port_Index = 0;   // the port, a position of the interface table
    int16_t Restricted = kFalse;  // 1900 "mac-address-table restricted static"

    friend bool operator==(const Fixed_Mac_Entry&, const Fixed_Mac_Entry&) = default;
};

// The switch part of a device record.
struct Switch_Settings {
    static constexpr int kMaxVlans = 15;
    static constexpr int kMaxFixedMacs = 20;

    std::string Broadcast_Address;
    std::string Default_Gateway;
    std::string Domain_Name;
    int16_t Sc0_Up = kFalse;
    int16_t Ip_Routing = kFalse;  // 3550 "ip routing"
    std::string Management_Address;
    int16_t Management_Vlan = 0;
    std::string Name_Server_1;  // "0.0.0.0" = none
    std::string Name_Server_2;
    std::string Sl0_Address;
    std::string Sl0_Destination;
    std::string Management_Netmask;
    std::string Sc0_Vlan;
    platform::FixedTable<Vlan_Entry, kMaxVlans> Vlan_Table;
    int16_t Vlan_Count = 0;
    int16_t Vtp_Domain_Set = kFalse;
    int16_t Vtp_V2 = kFalse;
    std::string Vtp_Domain;  // "bigdomain" = none (shown as "NULL")
    std::string Vtp_Mode;    // "Server", "Client", "Transparent"
    int16_t Vtp_Pruning = kFalse;
    int16_t Vtp_Trap = kFalse;
    std::string Vtp_Password;
    int16_t Vtp_Revision = 0;
    platform::FixedTable<Fixed_Mac_Entry, kMaxFixedMacs> Fixed_Macs;
    int16_t Fixed_Mac_Count = 0;

    friend bool operator==(const Switch_Settings&, const Switch_Settings&) = default;
};

// NTP settings of a device; the same record is the packet's NTP block.
struct Ntp_Record {
    int16_t Authenticate = kFalse;
    int16_t Authentication_Key_Number = 0;
    std::string Authentication_Key;  // lower case, as the ntp command stores it
    int16_t Master = kFalse;
    std::string Server;  // empty = none
    int16_t Master_Stratum = 0;
    std::string Time_Text;  // time carried by an NTP reply
    int16_t Trusted_Key = 0;

    friend bool operator==(const Ntp_Record&, const Ntp_Record&) = default;
};

// CDP block of a packet, kept whole in each CDP neighbour entry.
struct Cdp_Info_Record {
    int16_t CDP_Flag = kFalse;  // -1 marks a CDP frame
    std::string CDP_Version;
    std::string CDP_Device_ID;
    std::string CDP_Port_ID;
    std::string CDP_Interface_Number;
    std::string CDP_Platform;
    std::string CDP_Capabilities;  // "R" or " T S"
    std::string CDP_Address;
    float CDP_Device_Number = 0.0F;

    friend bool operator==(const Cdp_Info_Record&, const Cdp_Info_Record&) = default;
};

// One CDP neighbour. In an entry made by reception, CDP_Block.CDP_Port_ID
// holds the short name of the receiving interface, not the sender's port.
struct Cdp_Neighbor {
    Cdp_Info_Record CDP_Block;
    int16_t Last_Heard = 0;  // seconds counter when last heard
    int16_t Local_Port = 0;  // index of the receiving interface
    float Neighbor_Device_Number = 0.0F;

    friend bool operator==(const Cdp_Neighbor&, const Cdp_Neighbor&) = default;
};

struct Isdn_Info_Record {
    int16_t Call_Flag = kFalse;  // -1 marks an ISDN set-up packet
    std::string Switch_Type;
    std::string SPID1;
    std::string SPID2;
    std::string Dialed_Number;

    friend bool operator==(const Isdn_Info_Record&, const Isdn_Info_Record&) = default;
};

// Telnet block of a packet; the device record's Telnet_Login has the same
// layout under other names (see copy_telnet_block).
struct Telnet_Info_Record {
    std::string Telnet_Banner;
    int16_t Telnet_Flag = kFalse;  // -1: a telnet attempt
    std::string Vty_State;         // "NO", "NOPASS" or the target's vty password
    int16_t Target_Device = 0;
    std::string Target_Hostname;
    // The originator's address as the target saw it (translated on its way).
    std::string Caller_Address;

    friend bool operator==(const Telnet_Info_Record&, const Telnet_Info_Record&) = default;
};

// VTP advertisement block.
struct Vtp_Info_Record {
    static constexpr int kMaxVlans = 15;     // slots 1..Vlan_Count
    static constexpr int kPortVlanLast = 23; // slot k: access VLAN of port k+1 (0: not carried)

    std::string VTP_Domain;
    int16_t VTP_Revision = 0;
    int16_t VTP_Time = 0;
    platform::FixedTable<Vlan_Entry, kMaxVlans> Vlans;
    platform::FixedTable<int16_t, kPortVlanLast, 0> Port_Vlans;
    int16_t Vlan_Count = 0;
    int16_t VTP_V2 = kFalse;
    int16_t VTP_Pruning = kFalse;
    std::string VTP_Password;

    friend bool operator==(const Vtp_Info_Record&, const Vtp_Info_Record&) = default;
};

namespace routing {
struct Ospf_Lsa_Bundle;
}

// The simulated packet. A fresh record is all empty text and zero. It is
// large: keep copies off the stack where they can nest (packet delivery).
struct Packet_Record {
    static constexpr int kMaxLsas = 20;
    static constexpr int kMaxRoutes = 30;
    static constexpr int kMaxIpxRoutes = 10;

    // Positions in OSPF_Hello.
    static constexpr int kHelloArea = 1;
    static constexpr int kHelloMask = 2;
    static constexpr int kHelloPriority = 3;
    static constexpr int kHelloDr = 4;
    static constexpr int kHelloBdr = 5;
    static constexpr int kHelloUnused = 6;
    static constexpr int kHelloSubtype = 7;  // "HELLO", "LSA1", "LSA2"

    Packet_Record();
    Packet_Record(const Packet_Record&);
    Packet_Record(Packet_Record&&) noexcept;
    Packet_Record& operator=(const Packet_Record&);
    Packet_Record& operator=(Packet_Record&&) noexcept;
    ~Packet_Record();

    std::string BGP_AS;
    std::string AS_Path;  // the BGP sender's router ID followed by ","
    int16_t OSPF_Cost = 0;
    std::string Ping_Size;
    std::string DLCI;
    std::string Keepalive_DLCI;
    int16_t Update_Flag = 0;
    Isdn_Info_Record ISDN_Info;
    std::string Dial_Kind;  // "DIALREQUEST", "DIALREPLY" or empty
    int16_t ISIS_Level = 0;
    std::string ISIS_NET;
    std::string ISIS_Value;
    std::string Destination_IP;
    int16_t Route_Count = 0;
    int16_t IPX_Route_Count = 0;
    std::string Source_IP;
    int16_t PRI_Flag = 0;
    std::string L2_Encapsulation;
    int16_t Keepalive_Flag = 0;
    std::string Source_MAC;
    std::string Destination_MAC;
    Cdp_Info_Record CDP_Info;
    std::string Protocol;  // "IP", "IPX", "KEEPALIVE"
    std::string Packet_Kind;
    std::string LMI_Type;
    std::string NAT_Address;
    Ntp_Record NTP_Info;
    std::string OSPF_Router_ID;
    platform::FixedTable<std::string, kHelloSubtype> OSPF_Hello;
    std::string Link_Address;
    std::string Advertising_Router;
    std::string Link_Mask;
    platform::FixedTable<Ospf_Lsa_Record, kMaxLsas> LSA_Entries;
    int16_t LSA_Count = 0;
    std::string PPP_Auth;
    std::string CHAP_Name;
    std::string CHAP_Response;
    int16_t PPP_Authenticated = 0;
    std::string Port;
    // A telnet session's port at its originating end: the source port of the
    // request and the destination port of its answer. Address translation
    // with overload gives it the port it has on the outside.
    std::string Session_Port;
    std::string Ping_Count;
    platform::FixedTable<Route_Entry, kMaxRoutes> Routes;
    // tftp: a request carries the bare file name, an upload and an answer
    // the file name, "$" and the text; "FAILED" when the transfer failed.
    std::string Result_Text;
    platform::FixedTable<Ipx_Route_Record, kMaxIpxRoutes> IPX_Routes;
    std::string Sender_Out_Interface;
    Stp_Port_Record STP_Info;
    Telnet_Info_Record Telnet_Info;
    std::string Ping_Timeout;
    std::string Traceroute_Text;
    int16_t Hop_Number = 0;
    // The 802.1Q tag the frame carries on the wire: a VLAN number as text,
    // empty for an untagged frame. It is the frame's only VLAN mark: the
    // sender writes it for the port the frame leaves by (a switch for its
    // trunks, the patch panel for every other device by the interface it
    // sends from), and the receiving port reads it once to place the frame
    // in a VLAN (an untagged frame on a trunk is in the native VLAN, 1).
    std::string VLAN_List;
    int16_t TTL = 0;
    Vtp_Info_Record VTP_Info;
    // The link-state advertisements an OSPF packet carries (whole
    // advertisements, shared by every copy of the packet; none on others).
    std::shared_ptr<const routing::Ospf_Lsa_Bundle> Ospf_Lsas;

    friend bool operator==(const Packet_Record&, const Packet_Record&) = default;
};
