#pragma once
// Addressing and port selection of the IOS-like switches: the management
// address, default gateway and name servers, and the two port look-ups.
// Everything works on the working copy and prints nothing itself: messages
// go to Output_Text with Output_Ready -1.

#include <cstdint>
#include <string>

class Strovan_State;
struct Device_Record;
struct Switch_Settings;

namespace Switch_commands {

// "ip address <address> <mask>" and "no ip address".
void Set_Switch_IP_Address(Strovan_State& state, const std::string& address, const std::string& mask);
// "ip default-gateway <address>": stores it and names the default-route follow-up.
void Set_Switch_Default_Gateway(Strovan_State& state, const std::string& gateway);
// "ip name-server <address>" and "no ip name-server <address>" (1900 style).
void Set_Switch_Name_Server(Strovan_State& state, const std::string& address);
void Remove_Switch_Name_Server(Strovan_State& state, const std::string& address);

// The 1900-style port's index for "interface <type> <number>" without
// selecting it: Interface_Count + 1 when nothing matches (1 with no ports).
// A port name without "/" leaves the caret message as the command's output.
int16_t Switch_Port_Lookup(Strovan_State& state, const std::string& type_word, const std::string& number_word);
// "interface <port>" on the 1900: enters the port's configuration mode.
void Select_Switch_Port(Strovan_State& state, const std::string& type_word, const std::string& number_word);

// A port name ("fa0/26", "ethernet" "0/2", "E 0/5") as an index into the
// working copy's interfaces; Interface_Count + 1 when no port matches.
int16_t Find_Port_Index(Strovan_State& state, const std::string& port_word, const std::string& next_word);
// The same look-up on any record, without a caret message: 0 when no port
// matches or the name holds no "/".
int16_t Port_Index_Of(const Device_Record& device, const std::string& port_word, const std::string& next_word);

// An address in the switches' dotted form "H.H.H": three groups of one to
// four hexadecimal digits.
bool Is_Mac_Address(const std::string& word);
// The fixed addresses of the address table as the configuration keeps them.
// An address typed again is kept once, with its new port and VLAN; false
// when the table is full.
bool Keep_Fixed_Mac(Switch_Settings& settings, const std::string& mac, const std::string& vlan, int16_t port,
                    bool restricted = false);
void Forget_Fixed_Mac(Switch_Settings& settings, const std::string& mac);

}  // namespace Switch_commands
