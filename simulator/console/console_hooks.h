#pragma once
// What the device console calls in the other parts of the simulator. Each
// part installs its implementation in Strovan_State; until one is installed
// the console runs against the defaults here, which do nothing and log
// nothing, so a word that no part answers yet leaves no output and no change.
//
// The routines keep the names the rest of the simulator knows them by. A
// routine that works on one device window gets that window; the working copy,
// the packet and the command context are reached through the window's state
// (frmDocument::State()).

#include <cstdint>
#include <string>
#include <string_view>

class frmDocument;
class Strovan_State;
struct Device_Record;
struct Packet_Record;

// Command executors. The console calls Execute_Command once per complete
// line, on the working copy, and acts on what it leaves there: Output_Text
// with Output_Ready -1, a follow-up in Console_State. Execute_Command
// dispatches stations, the three switch families and the named-access-list
// mode itself; the other entries are there so that each family's executor
// can be installed on its own.
class Executors {
public:
    virtual ~Executors() = default;
    virtual void Execute_Command(Strovan_State& state);
    // 1900 style.
    virtual void Execute_Switch_Command(Strovan_State& state);
    // 2950/3550 style.
    virtual void Execute_New_Switch_Command(Strovan_State& state);
    // 5000 style.
    virtual void Execute_Big_Switch_Command(Strovan_State& state);
    virtual void Show_Command(Strovan_State& state);
    // The ping builder (IP_Functions.Do_Ping) on the working copy, for the
    // console's extended ping: host and extra as the command would give them
    // (extra: "IP,target,count,size,timeout[,source]" while Console_State is
    // "EXTENDED-PING"). It leaves "PINGING" in Console_State when the packet
    // is ready, an empty state and its message when it refuses the host.
    virtual void Do_Ping(Strovan_State& state, std::string& host, std::string& extra);
};

// The console's own dialogues and helpers that come with the passwords,
// dialogues, setup, reload, configuration-file and history/help work.
class Console_Dialogues {
public:
    virtual ~Console_Dialogues() = default;
    // Passwords: every key while Password_State is above 0, and while
    // Console_State is "Switch-Password" / "Switch-Enable-Password".
    virtual void password_handle(frmDocument& window, int16_t key);
    virtual void Set_Cat_Password(frmDocument& window, int16_t key);
    // "EXTENDED-PING" and "SETUP-WIZARD" take the key and decide what happens
    // to it; a key left non-zero from the window's own input line is then
    // edited into that line by the line itself.
    virtual void Continue_Extended_Ping(frmDocument& window, int16_t& key);
    virtual void PArse_Setup_KeySTroke(frmDocument& window, int16_t& key);
    // The setup dialogue goes unanswered (the client it was asking has
    // left): nothing it asked is applied, and the console is back at its
    // prompt, silently.
    virtual void Break_Off_Setup(frmDocument& window);
    // "YES-NO": the confirmation sees the key first; the console then handles
    // the same key as an ordinary key.
    virtual void Handle_Yes_No_Prompts(frmDocument& window, int16_t key);
    // "BANNER": Enter hands over the line just ended.
    virtual void Do_Banner(frmDocument& window, std::string& banner_line);
    // History: Enter offers Command_Line before it runs; Ctrl-P / Ctrl-N
    // (and the Up / Down arrows) recall into Command_Line.
    virtual void Store_History_Line(frmDocument& window);
    virtual void Previous_History_Entry(frmDocument& window);
    virtual void Next_History_Entry(frmDocument& window);
    // TAB and "?". Question_Help returns false when it has finished the key
    // itself (the console then skips its redraw); true lets the redraw run.
    virtual void Tab_Completion(frmDocument& window);
    virtual bool Question_Help(frmDocument& window, int16_t& key);
    // Enter on a "Switch5000" whose line ends in "?" (Command_Line already
    // without the "?").
    virtual void Cat_Enter_Help(frmDocument& window);
    // The "RELOAD" and "LOADING-CONFIG" follow-ups.
    virtual void Do_Reload(frmDocument& window);
    virtual void LoadRouterConfig(frmDocument& window, std::string& myfile);
};

// Telnet between simulated devices.
class Telnet_Links {
public:
    virtual ~Telnet_Links() = default;
    // The answer to a connection attempt carried a vty password: the
    // password step opens on the originating window (the answer is in
    // Current_Packet).
    virtual void Finish_Telnet(frmDocument& originator);
    // Ctrl-^ then "x" on a console telnetted into another device.
    virtual void Suspend_Telnet_Session(frmDocument& originator);
    // Enter while Console_State is "TELNET-PASSWORD".
    virtual void Check_Telnet_Password(frmDocument& originator);
    // The password step goes unanswered (the client it was asking has
    // left): the session that waited for it goes from both lists, as after
    // a wrong password, and the originator is back at its prompt.
    virtual void Abandon_Telnet_Login(frmDocument& originator);
    // The "RESUME-TELNET" follow-up.
    virtual void Return_To_Telnet_Session(frmDocument& originator, std::string& session_number);
    // The device restarts: every session into it is closed (its originator
    // is told and gets its own prompt back) and every session it opened ends.
    virtual void End_Sessions_For_Reload(frmDocument& device);
};

// The telnet access server for real telnet clients: sends one text to the
// client of a session slot, one character per byte, unchanged.
class Telnet_Server_Link {
public:
    virtual ~Telnet_Server_Link() = default;
    virtual void Send_To_Slot(int16_t slot, std::string_view text);
    // Columns of the slot's terminal: input lines wider than it are scrolled.
    virtual int Slot_Terminal_Width(int16_t slot) const;
    // Rows of the slot's terminal: a page shown to it must fit them.
    virtual int Slot_Terminal_Height(int16_t slot) const;
    // Texts sent to the slot so far: a console that drew the slot's input
    // line knows from it whether anything came after.
    virtual uint64_t Slot_Send_Count(int16_t slot) const;
};

// Packet delivery, switching and network services run as follow-ups and in
// the window's timers.
class Network_Services {
public:
    virtual ~Network_Services() = default;
    virtual void ip_ping_execute(frmDocument& window);
    virtual void switch_ip_ping_execute(frmDocument& window);
    virtual void ipx_ping_execute(frmDocument& window);
    virtual void Clear_Arp_Table(frmDocument& window);
    // "clear ip nat translation *": the window's dynamic NAT translations go.
    virtual void Clear_IP_NAT_Translations(frmDocument& window);
    // The address of the last ARP entry learned on that interface slot;
    // empty when none.
    virtual std::string Return_Arp_Entry(frmDocument& window, int16_t interface_slot);
    virtual void Build_Show_Arp(frmDocument& window);
    virtual void Add_Permanent_MAC(frmDocument& window);
    virtual void Add_Restricted_MAC(frmDocument& window);
    virtual void build_mac_table(frmDocument& window);
    virtual void Delete_NVRAM(frmDocument& window);
    virtual void Send_NTP_Packet(frmDocument& window);
    virtual void Send_VTP_Packet(frmDocument& window);
    // Hands Current_Packet to the far end of the cable on that interface of
    // the device named "Router" & number.
    virtual void packet_into_panel(Strovan_State& state, std::string& device_name,
                                   std::string& interface_name);
    // Routes a packet of the window's own through its routing table (the
    // source address filled from the leaving interface when empty).
    virtual void ip_route_packet(frmDocument& window, Packet_Record& packet);
    // The protocol work of the window's timers. The default five-second work
    // is the routing schedule (device_timers::Timer5Second_Schedule); a part
    // that replaces it calls that schedule from its own.
    virtual void Timer5Second_Work(frmDocument& window);
    virtual void TimerCDP_Work(frmDocument& window);
    virtual void TimerLayer2_Work(frmDocument& window);
    // The one-second line check of a window (administrative shutdown).
    virtual void TimerLine_Work(frmDocument& window) {}
    // The link on that interface of the window came up at this end ("no
    // shutdown", a reload, "set port enable"): the far end's spanning tree
    // takes it in afresh. Neither end's line is set here: each comes up when
    // its keepalive reception accepts what the other sends.
    virtual void Link_Came_Up(frmDocument& window, const std::string& interface_name) {}
    // Spanning-tree hellos of a switch, every five seconds.
    virtual void Send_STP_BPDU_Packets(frmDocument& window);
    // -1 when the window's access list of that number lets Current_Packet out.
    // Until access lists exist every packet may go.
    virtual int16_t Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, std::string& list_number);
    // -1 when the packet may bring up a dial-on-demand link on that
    // interface. Until dialer lists exist no packet is interesting.
    virtual int16_t Is_Packet_Interesting(frmDocument& window, int16_t interface_number, std::string protocol);
    // A routing update (Current_Packet) about to leave by a dial-on-demand
    // BRI: true when it goes, marked for the call it crosses or places
    // (Current_Packet is changed so). Until dial on demand exists only a
    // call already up carries it.
    virtual bool Dial_Out(frmDocument& window, int16_t interface_number);
    // The dialled call over that interface (a BRI or a dialer interface of
    // the device's record, which may be the working copy a command holds)
    // is hung up: it ends at both ends at once.
    virtual void Hang_Up_Call(Device_Record& device, int16_t interface_number) {}
    // The "debug ip rip" lines of an update leaving by that interface.
    virtual void Output_Debug_Ip_Rip_Sending(frmDocument& window, int16_t interface_number);
    // The other debug lines of routing updates, read from Current_Packet:
    // "debug ip rip" on reception, "debug ip igrp events / transactions"
    // on sending and reception (route: the entry, metric: as recorded).
    virtual void Output_Debug_Ip_Rip_Receiving(frmDocument& window, int16_t interface_number);
    virtual void Debug_IGRP_Events(frmDocument& window, int16_t interface_number);
    virtual void Debug_IGRP_Transactions_Sending(frmDocument& window, int16_t interface_number);
    virtual void output_Debug_Ip_Igrp_Events_Received(frmDocument& window, int16_t interface_number);
    virtual void output_Debug_IP_Igrp_Transactions_Receive(frmDocument& window, int16_t interface_number,
                                                           int16_t route, int32_t metric);
    // The PRI channels' bring-up messages of a first "pri-group", on the window's console.
    virtual void Fake_PRI_Interface_UP(frmDocument& window);
};

// Routing table and routing protocols.
class Routing_Services {
public:
    virtual ~Routing_Services() = default;
    // Words 3 to 6 of the command: network, mask, next hop or interface,
    // distance.
    virtual void set_ip_route(frmDocument& window, std::string& network, std::string& mask,
                              std::string& next_hop, std::string& distance);
    virtual void Routes_For_BGP(frmDocument& window);
    // The steps of the five-second schedule, on the window's own record.
    virtual void Routes_For_Protocols(frmDocument& window, std::string protocol, std::string metric);
    virtual void Routes_For_ISIS(frmDocument& window);
    virtual void Maintain_isis_Neighbors(frmDocument& window);
    virtual void Add_OSPF_Routes(frmDocument& window);
    virtual void Routes_For_IGRP(frmDocument& window);
    virtual void Routes_For_Connected_Interfaces(frmDocument& window);
    virtual void OSPF_USABILITY_Function(frmDocument& window);
    virtual void Routes_For_EIGRP(frmDocument& window);
    virtual void Maintain_Eigrp_Neighbors(frmDocument& window);
    virtual void Send_OSPF_HELLO(frmDocument& window);
    virtual void Send_ISIS_HELLO(frmDocument& window);
    virtual void Maintain_Ospf_Neighbors(frmDocument& window);
    virtual void Maintain_BGP_Routing_Table(frmDocument& window);
    virtual void Maintain_Routing_Table(frmDocument& window);
    virtual void Routes_For_IPX_Connected_Interfaces(frmDocument& window);
    virtual void Routes_For_IPX_RIP(frmDocument& window);
    virtual void Maintain_IPX_Routing_Table(frmDocument& window);
    virtual void Calculate_IPX_Routing_Table(frmDocument& window);
    virtual void Calculate_Routing_Table(frmDocument& window);
    virtual void Calculate_BGP_Routing_Table(frmDocument& window);
    // Sends Current_Packet out of that interface of the window (a dialer
    // interface is replaced by its pool member).
    virtual void Send_Packet_Out_Interface_To_Network(frmDocument& window, int16_t& interface_number);
};

// The main window.
class Shell_Links {
public:
    virtual ~Shell_Links() = default;
    // The input line of window device_number got the focus.
    virtual void routergotfocus(int16_t& device_number);
    // Brings forward the window whose caption without its first character is
    // the text ("PC" becomes "Station").
    virtual void Change_Devices(std::string& caption);
    // The About window, modal; "hostname copyright" at the local keyboard.
    virtual void Show_About_Window();
};
