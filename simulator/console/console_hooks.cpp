/*
 * Gives the hook classes the behaviour they have when no derived class overrides a routine. Most
 * bodies are empty, so control returns to the caller at once with the window, its record and any
 * reference argument unchanged. Those that return a value pick one that lets the caller carry on.
 * Two bodies do more: the five-second work forwards to the routing schedule, and the dial check
 * reads the window's interface record. The hook classes hold no data, and an override replaces one
 * routine while the others keep these bodies.
 */
#include "simulator/console/console_hooks.h"

#include "simulator/console/device_window.h"
#include "simulator/console/timer5_schedule.h"

// Every default does nothing: the part that owns the routine installs the
// real one, and until then the console behaves as if the routine had nothing
// to do.

void Executors::Execute_Command(Strovan_State&) {}
void Executors::Execute_Switch_Command(Strovan_State&) {}
void Executors::Execute_New_Switch_Command(Strovan_State&) {}
void Executors::Execute_Big_Switch_Command(Strovan_State&) {}
void Executors::Show_Command(Strovan_State&) {}
// Leaves Console_State as it finds it. run_extended_ping takes only an empty state as a refusal,
// so a console still in "EXTENDED-PING" goes on to "PINGING" and calls the ping execute hook.
void Executors::Do_Ping(Strovan_State&, std::string&, std::string&) {}

void Console_Dialogues::password_handle(frmDocument&, int16_t) {}
void Console_Dialogues::Set_Cat_Password(frmDocument&, int16_t) {}
// The key is a reference so that an implementation can consume it by setting it to 0, as
// Device_Console_Dialogues does for a typed character. Here it stays non-zero and is left to the
// input line.
void Console_Dialogues::Continue_Extended_Ping(frmDocument&, int16_t&) {}
void Console_Dialogues::PArse_Setup_KeySTroke(frmDocument&, int16_t&) {}
void Console_Dialogues::Break_Off_Setup(frmDocument&) {}
void Console_Dialogues::Handle_Yes_No_Prompts(frmDocument&, int16_t) {}
void Console_Dialogues::Do_Banner(frmDocument&, std::string&) {}
void Console_Dialogues::Store_History_Line(frmDocument&) {}
void Console_Dialogues::Previous_History_Entry(frmDocument&) {}
void Console_Dialogues::Next_History_Entry(frmDocument&) {}
void Console_Dialogues::Tab_Completion(frmDocument&) {}
// True asks for the console's redraw, which is right when nothing was drawn here; false would
// claim that the key is finished.
bool Console_Dialogues::Question_Help(frmDocument&, int16_t&) { return true; }
void Console_Dialogues::Cat_Enter_Help(frmDocument&) {}
void Console_Dialogues::Do_Reload(frmDocument&) {}
void Console_Dialogues::LoadRouterConfig(frmDocument&, std::string&) {}

void Telnet_Links::Finish_Telnet(frmDocument&) {}
void Telnet_Links::Suspend_Telnet_Session(frmDocument&) {}
void Telnet_Links::Check_Telnet_Password(frmDocument&) {}
void Telnet_Links::Abandon_Telnet_Login(frmDocument&) {}
void Telnet_Links::Return_To_Telnet_Session(frmDocument&, std::string&) {}
void Telnet_Links::End_Sessions_For_Reload(frmDocument&) {}

void Telnet_Server_Link::Send_To_Slot(int16_t, std::string_view) {}
// Lines wider than this are scrolled, so with 80 a line of 80 columns still fits and one of 81
// does not.
int Telnet_Server_Link::Slot_Terminal_Width(int16_t) const { return 80; }
int Telnet_Server_Link::Slot_Terminal_Height(int16_t) const { return 24; }
// A constant count agrees with the empty Send_To_Slot: two readings are equal, so nothing appears
// to have been sent between them.
uint64_t Telnet_Server_Link::Slot_Send_Count(int16_t) const { return 0; }

void Network_Services::ip_ping_execute(frmDocument&) {}
// run_extended_ping calls this for models 1912, 2950 and 5002 and ip_ping_execute for the others,
// so a replacement for one does not serve both.
void Network_Services::switch_ip_ping_execute(frmDocument&) {}
void Network_Services::ipx_ping_execute(frmDocument&) {}
void Network_Services::Clear_Arp_Table(frmDocument&) {}
void Network_Services::Clear_IP_NAT_Translations(frmDocument&) {}
std::string Network_Services::Return_Arp_Entry(frmDocument&, int16_t) { return {}; }
void Network_Services::Build_Show_Arp(frmDocument&) {}
void Network_Services::Add_Permanent_MAC(frmDocument&) {}
void Network_Services::Add_Restricted_MAC(frmDocument&) {}
void Network_Services::build_mac_table(frmDocument&) {}
void Network_Services::Delete_NVRAM(frmDocument&) {}
void Network_Services::Send_NTP_Packet(frmDocument&) {}
void Network_Services::Send_VTP_Packet(frmDocument&) {}
void Network_Services::packet_into_panel(Strovan_State&, std::string&, std::string&) {}
void Network_Services::ip_route_packet(frmDocument&, Packet_Record&) {}
// An override hides this call completely; unless it calls the schedule itself, the routing steps
// stop running from this timer.
void Network_Services::Timer5Second_Work(frmDocument& window) { device_timers::Timer5Second_Schedule(window); }
void Network_Services::TimerCDP_Work(frmDocument&) {}
void Network_Services::TimerLayer2_Work(frmDocument&) {}
void Network_Services::Send_STP_BPDU_Packets(frmDocument&) {}
// The answer is -1 and not 0 because callers read -1 as permission; 0 would hold packets back.
int16_t Network_Services::Access_List_Allows_Packet_To_Be_Sent(frmDocument&, std::string&) { return -1; }
// Defaults the opposite way to the access list test: 0 is a refusal, so no packet brings up a
// link.
int16_t Network_Services::Is_Packet_Interesting(frmDocument&, int16_t, std::string) { return 0; }
// Without dial on demand a BRI places no call; one already up carries the update.
bool Network_Services::Dial_Out(frmDocument& window, int16_t interface_number) {
    // A number with no entry yields a null pointer, which the next line turns into false.
    const Interface_Record* port = window.Record.Interfaces.find(interface_number);
    // The null test has to come first, since && then skips the read of Spoofing. An entry whose
    // Spoofing is kTrue gives true; any other value gives false. Current_Packet is not marked
    // here.
    return port != nullptr && port->Spoofing == kTrue;
}
void Network_Services::Fake_PRI_Interface_UP(frmDocument&) {}
void Network_Services::Output_Debug_Ip_Rip_Sending(frmDocument&, int16_t) {}
void Network_Services::Output_Debug_Ip_Rip_Receiving(frmDocument&, int16_t) {}
void Network_Services::Debug_IGRP_Events(frmDocument&, int16_t) {}
void Network_Services::Debug_IGRP_Transactions_Sending(frmDocument&, int16_t) {}
void Network_Services::output_Debug_Ip_Igrp_Events_Received(frmDocument&, int16_t) {}
void Network_Services::output_Debug_IP_Igrp_Transactions_Receive(frmDocument&, int16_t, int16_t, int32_t) {}

void Routing_Services::set_ip_route(frmDocument&, std::string&, std::string&, std::string&, std::string&) {}
void Routing_Services::Routes_For_BGP(frmDocument&) {}
void Routing_Services::Routes_For_Protocols(frmDocument&, std::string, std::string) {}
void Routing_Services::Routes_For_ISIS(frmDocument&) {}
void Routing_Services::Maintain_isis_Neighbors(frmDocument&) {}
void Routing_Services::Add_OSPF_Routes(frmDocument&) {}
void Routing_Services::Routes_For_IGRP(frmDocument&) {}
void Routing_Services::Routes_For_Connected_Interfaces(frmDocument&) {}
void Routing_Services::OSPF_USABILITY_Function(frmDocument&) {}
void Routing_Services::Routes_For_EIGRP(frmDocument&) {}
void Routing_Services::Maintain_Eigrp_Neighbors(frmDocument&) {}
void Routing_Services::Send_OSPF_HELLO(frmDocument&) {}
void Routing_Services::Send_ISIS_HELLO(frmDocument&) {}
void Routing_Services::Maintain_Ospf_Neighbors(frmDocument&) {}
void Routing_Services::Maintain_BGP_Routing_Table(frmDocument&) {}
void Routing_Services::Maintain_Routing_Table(frmDocument&) {}
void Routing_Services::Routes_For_IPX_Connected_Interfaces(frmDocument&) {}
void Routing_Services::Routes_For_IPX_RIP(frmDocument&) {}
void Routing_Services::Maintain_IPX_Routing_Table(frmDocument&) {}
void Routing_Services::Calculate_IPX_Routing_Table(frmDocument&) {}
void Routing_Services::Calculate_Routing_Table(frmDocument&) {}
void Routing_Services::Calculate_BGP_Routing_Table(frmDocument&) {}
// The number is a reference so that an implementation can put the pool member in place of a dialer
// interface; here it keeps its value.
void Routing_Services::Send_Packet_Out_Interface_To_Network(frmDocument&, int16_t&) {}

void Shell_Links::routergotfocus(int16_t&) {}
void Shell_Links::Change_Devices(std::string&) {}
void Shell_Links::Show_About_Window() {}
