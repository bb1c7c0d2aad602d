#pragma once
// Traffic between simulated devices: the patch panel (the wiring), IP
// forwarding, router and station reception with the link-level control
// frames, address resolution and the layer-2 timer that keeps line protocols
// up. One Network_Part serves one simulation; it is installed as the
// console's Network_Services.
//
// Every delivery is one synchronous call chain: a sender fills
// Current_Packet and calls packet_into_panel, the far window's reception
// copies the packet out at once and may itself send (an answer, a forwarded
// copy, an ARP request) before the first call returns. The chain is bounded
// (kMaxDeliveryDepth): a looped flood cannot exhaust the stack. Packet copies
// live on the heap; a nested delivery costs a few hundred bytes of stack.
//
// Work that later parts of the simulator take over (frame relay, NAT, access
// lists, dial-on-demand tests, switch and routing-protocol reception, DHCP,
// IPX forwarding, the telnet hand-over, OSPF link-state
// sends) goes through Network_Seams; the defaults drop, allow or do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/console/console_hooks.h"
#include "simulator/devices/line_rules.h"
#include "simulator/devices/network_records.h"
#include "simulator/shell/cable_table.h"

class frmDocument;
class Strovan_State;
struct Clock_Record;
struct Device_Record;
struct Interface_Record;

namespace network {

class Network_Part;
struct Port_View;

// What the panel sees of the shell's cable table: the table and its count,
// read at every delivery (a topology reload refills them in place).
struct Cable_View {
    const shell::Cable_Table_Type* Cable_Table = nullptr;
    const int16_t* Cable_Count = nullptr;
};

// The telnet block of a ping answer never carries the target's password:
// "NO" (no vty login), "NOPASS" (login without a password) or this marker.
inline constexpr char kVtyPasswordRequired[] = "PASSWORD-REQUIRED";

// The link without address resolution (serial links, stations without a MAC).
inline constexpr char kNoResolutionMac[] = "AAAA.AAAA.AAAA";
inline constexpr char kBroadcastMac[] = "FFFF.FFFF.FFFF";

// Seams for the parts that come later. Each default is the behaviour until
// then: frames for the frame-relay cloud, switches' reception and IPX
// forwarding are dropped, no translation happens, access lists allow,
// nothing is interesting to dial for, the rest does nothing.
class Network_Seams {
public:
    virtual ~Network_Seams() = default;
    // Frame relay.
    virtual void Packet_into_Frame_Switch(Network_Part& panel, std::string& device_name,
                                          std::string& interface_name) {}
    virtual bool Is_Ip_in_Frame_Map(frmDocument& window, int16_t interface_index, const std::string& address) {
        return false;
    }
    virtual void Send_Frame_Relay_Packet(frmDocument& window, std::string& target) {}
    // Switch reception (every switch but a 3550 routing IP).
    virtual void packet_from_patch_panel_to_switch(frmDocument& window, std::string& interface_name) {}
    // The switches' console follow-ups, timer work and load step.
    virtual void switch_ip_ping_execute(frmDocument& window) {}
    virtual void Add_Permanent_MAC(frmDocument& window) {}
    virtual void Add_Restricted_MAC(frmDocument& window) {}
    virtual void build_mac_table(frmDocument& window) {}
    virtual void Delete_NVRAM(frmDocument& window) {}
    virtual void Send_VTP_Packet(frmDocument& window) {}
    virtual void Send_STP_BPDU_Packets(frmDocument& window) {}
    virtual void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {}
    // NAT: outbound translation of Current_Packet on interface i (true when
    // it translated), and the reverse translation of an arriving packet.
    virtual bool Handle_Nat_Packet(frmDocument& window, int16_t interface_index) { return false; }
    virtual void Reverse_Nat(frmDocument& window, int16_t interface_index, Packet_Record& packet) {}
    // Access lists.
    virtual bool Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, const std::string& list) { return true; }
    virtual bool Inbound_Access_List_Allows(frmDocument& window, int16_t interface_index, Packet_Record& packet) {
        return true;
    }
    // Dial on demand: does Current_Packet bring up the dialled link?
    virtual bool Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string& protocol) {
        return false;
    }
    // Routing-protocol reception of an update addressed to the device.
    virtual void Routing_Protocol_Reception(frmDocument& window, int16_t interface_index, Packet_Record& packet) {}
    // DHCP answer (Current_Packet holds the request).
    virtual void Handle_DHCP_Request(frmDocument& window, int16_t interface_index) {}
    // IPX forwarding.
    virtual void ipx_route_packet(frmDocument& window, Packet_Record& packet) {}
    // The telnet password step on the originating window (Current_Packet
    // holds the reply, its telnet block the target's number). By default the
    // console's installed telnet links take it.
    virtual void Finish_Telnet(frmDocument& window);
    // A configuration text received by TFTP into the running configuration.
    virtual void Load_Configuration_Text(frmDocument& window, const std::string& configuration) {}
    // OSPF work of the layer-2 timer.
    virtual void OSPF_USABILITY_Function(frmDocument& window) {}
    virtual void Send_OSPF_LSA(frmDocument& window, int16_t lsa_type, int16_t interface_index) {}
    virtual void Execute_Wait_Timer(frmDocument& window, const std::string& command) {}
    // A line of the window went down (silent or shut): what the routing side
    // held through it leaves now.
    virtual void Line_Went_Down(frmDocument& window, int16_t interface_index) {}
};

class Network_Part : public Network_Services {
public:
    // Deliveries nested deeper than this are dropped (as on an uncabled
    // port); legitimate chains stay far below it.
    static constexpr int kMaxDeliveryDepth = 1000;
    static constexpr int16_t kKeepaliveInterval = 2000;  // ms
    // The TTL every ping answer leaves with, as a request starts.
    static constexpr int16_t kPingTtl = 15;

    Network_Part(Strovan_State& state, Cable_View cables);
    ~Network_Part() override;
    Network_Part(const Network_Part&) = delete;
    Network_Part& operator=(const Network_Part&) = delete;

    Strovan_State& State() { return state_; }
    // The caller keeps ownership; nullptr goes back to the defaults.
    void set_seams(Network_Seams* seams);
    Network_Seams& seams() { return *seams_; }
    void set_cables(Cable_View cables) { cables_ = cables; }

    // ---- Exchange flags (-1 set) ---------------------------------------------------
    int16_t Ping_Reply_Received = 0;
    int16_t Arp_Reply_Received = 0;
    int16_t Destination_Unreachable = 0;
    // Clears the reply flag when a ping, trace or telnet ends, whichever
    // way it ends: while the flag is set every switch stops flooding, and
    // the routing updates of the whole network stop at the switches.
    class Reply_Flag_Reset {
    public:
        explicit Reply_Flag_Reset(int16_t& flag) : flag_(flag) {}
        ~Reply_Flag_Reset() { flag_ = 0; }
        Reply_Flag_Reset(const Reply_Flag_Reset&) = delete;
        Reply_Flag_Reset& operator=(const Reply_Flag_Reset&) = delete;

    private:
        int16_t& flag_;
    };

    // What a router on the way sent back for a ping request that went no
    // further: "TIME-EXCEEDED" (its time to live ran out there),
    // "NET-UNREACHABLE" (no route) or "HOST-UNREACHABLE" (a host on its own
    // Ethernet did not answer for its address), and the address it answered
    // from. Set by reception at the device the request came from; the ping
    // routine clears it before each request it sends.
    struct Probe_Answer_Record {
        std::string Kind;
        std::string Address;
    };
    Probe_Answer_Record Probe_Answer;

    // ---- Patch panel ----------------------------------------------------------------
    void packet_into_panel(Strovan_State& state, std::string& device_name, std::string& interface_name) override;
    void packet_into_panel(std::string& device_name, std::string& interface_name);
    // Whether a cable ends at that device and interface (names in any case;
    // the interface name is not cut at ".").
    bool Is_Interface_Connected(const std::string& device_name, const std::string& interface_name) const;
    // The window at the far end of the first cable that ends at that device
    // and interface; nullptr when none does.
    const frmDocument* Far_End_Window(const std::string& device_name, const std::string& interface_name);
    // The interface at the far end of that cable and the device it belongs
    // to; both nullptr when no cable ends there or its far interface is gone.
    struct Far_End {
        const Device_Record* device = nullptr;
        const Interface_Record* port = nullptr;
    };
    Far_End Far_End_Port(const std::string& device_name, const std::string& interface_name);
    // The panel's keepalive timer (every 2 s: both ends of every Ethernet
    // cable hear one on their own interface).
    void Start_Keepalive_Timer();
    void Stop_Keepalive_Timer();
    void TimerEthernetKeepAlive_Timer();

    // Deliveries made since the part was built, and the deepest nesting seen.
    int64_t Deliveries() const { return deliveries_; }
    int Deepest_Nesting() const { return deepest_; }
    // Outermost deliveries begun so far: a part that counts its hand-overs
    // per outermost delivery starts afresh when this changes.
    int64_t Outermost_Deliveries() const { return outermost_; }
    // Called for every packet the panel hands to a far window, with the
    // sending device's name and interface; for tests and measurements.
    std::function<void(const std::string& device_name, const std::string& interface_name,
                       const Packet_Record& packet)>
        Delivery_Observer;
    // A frame a switch port took in: the sending end as the sender named it
    // (a router's sub-interface by its own name; empty for a keepalive),
    // the receiving switch and port, the VLAN the switch took the frame
    // into, and the nesting of the delivery (1 for an outermost one, so
    // that a copy sent on is told from the frame it came of). For tests.
    struct Frame_Entry {
        std::string_view from_device, from_interface, to_device, to_interface, vlan;
        int depth = 0;
        const Packet_Record& packet;
    };
    std::function<void(const Frame_Entry&)> Frame_Entry_Observer;
    // Called by a switch's reception once one of its ports has taken the
    // frame in and the frame's VLAN is known.
    void Frame_Entered(const Device_Record& device, const std::string& port, const std::string& vlan,
                       const Packet_Record& packet) const;

    // ---- Forwarding and reception ---------------------------------------------------
    void ip_route_packet(frmDocument& window, Packet_Record& packet) override;
    // The follow-up of ping, traceroute, telnet and the TFTP reachability
    // check: routes the prepared request and prints the outcome.
    void ip_ping_execute(frmDocument& window) override;
    void ipx_ping_execute(frmDocument& window) override;
    void packet_from_patch_panel_to_router(frmDocument& window, std::string& interface_name);

    // The filters as the consoles and the routing senders ask for them: the
    // seams' access lists and dial test, and the window's translation table.
    int16_t Access_List_Allows_Packet_To_Be_Sent(frmDocument& window, std::string& list_number) override;
    int16_t Is_Packet_Interesting(frmDocument& window, int16_t interface_number, std::string protocol) override;
    void Clear_IP_NAT_Translations(frmDocument& window) override;

    // ---- Dialled calls (dialled_calls.cpp) ------------------------------------------
    // A call is one call: up at both ends of its ISDN cable or at neither.
    // A routing update (Current_Packet) leaving by a BRI: crosses an open
    // call, dials when the dialer list names it.
    bool Dial_Out(frmDocument& window, int16_t interface_number) override;
    // A packet that crossed a dialled call reached interface r: the call is
    // up there and at the caller's end.
    void Connect_Call(frmDocument& window, int16_t r);
    // Either end hangs up: both ends are down at once.
    void Hang_Up_Call(Device_Record& device, int16_t interface_number) override;

    // ---- Address resolution -----------------------------------------------------------
    void Do_Broadcast_ARP(frmDocument& window, std::string& temp_string, int16_t& matched_route,
                          int16_t& good_matched_route);
    void Build_Show_Arp(frmDocument& window) override;
    std::string Show_Arp_Text(frmDocument& window);
    void Clear_Arp_Table(frmDocument& window) override;
    std::string Return_Arp_Entry(frmDocument& window, int16_t interface_index);

    // ---- Layer-2 timer ----------------------------------------------------------------
    void TimerLayer2_Work(frmDocument& window) override;
    void TimerLayer2_Timer(frmDocument& window);
    // Every second: a router's interface shut by a command, or whose cable's
    // far end is, and still up goes down now, not when its keepalives have
    // been missed.
    void TimerLine_Work(frmDocument& window) override;
    void Link_Came_Up(frmDocument& window, const std::string& interface_name) override;
    // Takes interface i down (status and line protocol), says so on the
    // console and tells the protocols; shut: the user shut it. The Fast
    // Ethernet sub-interfaces of a main interface go down with it.
    void Take_Line_Down(frmDocument& window, int16_t i, bool shut);
    // A frame-relay sub-interface's line protocol follows the state of its
    // circuits (slots of the main interface's cloud row): down at once,
    // through Take_Line_Down, when none is active any more (a point-to-point
    // one has one circuit, a multipoint one those it uses), up when one is
    // active again. The sub-interface's status stays up.
    void follow_circuit(frmDocument& window, int16_t i, const std::vector<int>& slots);

    // ---- Switches (their part is behind the seams) -------------------------------------
    void switch_ip_ping_execute(frmDocument& window) override { seams_->switch_ip_ping_execute(window); }
    void Add_Permanent_MAC(frmDocument& window) override { seams_->Add_Permanent_MAC(window); }
    void Add_Restricted_MAC(frmDocument& window) override { seams_->Add_Restricted_MAC(window); }
    void build_mac_table(frmDocument& window) override { seams_->build_mac_table(window); }
    void Delete_NVRAM(frmDocument& window) override { seams_->Delete_NVRAM(window); }
    void Send_VTP_Packet(frmDocument& window) override { seams_->Send_VTP_Packet(window); }
    void Send_STP_BPDU_Packets(frmDocument& window) override { seams_->Send_STP_BPDU_Packets(window); }
    void Fake_PRI_Interface_UP(frmDocument& window) override;

    // ---- CDP timer and NTP client ------------------------------------------------------
    void TimerCDP_Work(frmDocument& window) override;
    // One CDP frame out of every eligible interface (per DLCI on frame relay).
    void Send_CDP_Frames(frmDocument& window);
    void Send_NTP_Packet(frmDocument& window) override;
    // A client not yet synchronised asks its server again every 20 s (run
    // by the CDP timer), so a request that found no way there or no answer
    // is not the last one.
    void Poll_NTP_Server(frmDocument& window);
    // The window's clock from a reply's "h:m:s:day:month:year"; a malformed
    // text leaves the clock as it was, logs one line and gives false.
    bool Set_The_Time(frmDocument& window, const std::string& time_text);

    // ---- Debug lines of routing updates (debug_output.h) ------------------------------
    void Output_Debug_Ip_Rip_Sending(frmDocument& window, int16_t interface_number) override;
    void Output_Debug_Ip_Rip_Receiving(frmDocument& window, int16_t interface_number) override;
    void Debug_IGRP_Events(frmDocument& window, int16_t interface_number) override;
    void Debug_IGRP_Transactions_Sending(frmDocument& window, int16_t interface_number) override;
    void output_Debug_Ip_Igrp_Events_Received(frmDocument& window, int16_t interface_number) override;
    void output_Debug_IP_Igrp_Transactions_Receive(frmDocument& window, int16_t interface_number, int16_t route,
                                                   int32_t metric) override;

private:
    // False when the panel would drop the packet before any work: no cable
    // at the sending interface, which is neither a BRI nor frame relay.
    bool reaches_the_panel(const Packet_Record& packet, const std::string& device_name,
                           const std::string& interface_name) const;
    void receive_ip(frmDocument& window, int16_t r, Packet_Record& packet);
    void receive_ipx(frmDocument& window, int16_t r, Packet_Record& packet);
    void ping_answer(frmDocument& window, int16_t r, Packet_Record& packet);
    void ping_reply(frmDocument& window, Packet_Record& packet);
    // A router's answer to a ping request it cannot pass on, sent from the
    // receiving interface's address back to the request's source.
    void answer_undelivered(frmDocument& window, int16_t r, const Packet_Record& request, const std::string& kind);
    // The first answer of that kind reaching the device a request came from.
    void note_probe_answer(const Packet_Record& answer);
    void ntp_answer(frmDocument& window, int16_t r, Packet_Record& packet);
    // The request to the server the record names, handed to IP forwarding.
    void send_ntp_request(frmDocument& window, const Ntp_Record& configured);
    void tftp_service(Device_Record& device, Packet_Record& packet);
    bool dial_on_demand(frmDocument& window, Packet_Record& packet, int16_t out_index, int16_t dialer_index,
                        const std::string& peer, bool broadcast = false);
    // The BRI at the far end of a BRI's ISDN cable: cabled false without a
    // cable, window nullptr when no device is there, bri 0 when it is no BRI.
    struct Call_End {
        frmDocument* window = nullptr;
        int16_t bri = 0;
        bool cabled = false;
    };
    Call_End far_call_end(const Device_Record& device, int16_t bri);
    // True when a call up at this BRI has no far end up any more (the far
    // device was reloaded or removed, the cable is gone).
    bool call_lost(const Device_Record& device, int16_t bri);
    bool outbound_allowed(frmDocument& window, const Port_View& port);
    void deliver(std::string& device_name, std::string& interface_name);
    // True when the router sends by an interface closed to traffic.
    bool sent_by_closed_interface(const std::string& device_name, const std::string& interface_name);
    void Process_ISDN_Dialer_Pool_Packet(Device_Record& device, int16_t interface_index);
    frmDocument* far_window(const std::string& device_name, int offset);
    // Far_End_Port's answer, writable for the panel's own use.
    struct Far_Port {
        Device_Record* device = nullptr;
        Interface_Record* port = nullptr;
    };
    Far_Port far_port(const std::string& device_name, const std::string& interface_name);
    // Current_Packet's tag for the interface a router or station sends it
    // out of; a switch's own tag stays.
    void tag_for_interface(const std::string& device_name, const std::string& interface_name);
    void hand_to_window(const std::string& device_name, std::string& interface_name, int name_offset);
    void keepalive_to(const shell::Cable_Record& cable, int end);
    // True when the interface at the cable's other end is shut down by a command.
    bool far_end_shut(const shell::Cable_Record& cable, int end);
    // The same for the cable of a device's interface; false without a cable
    // and on ISDN cables, whose calls have rules of their own.
    bool cable_far_end_shut(const std::string& device_name, const std::string& interface_name);

    Strovan_State& state_;
    Cable_View cables_;
    Network_Seams defaults_;
    Network_Seams* seams_;
    std::unique_ptr<Packet_Record> keepalive_packet_;
    std::string Cable_Side;
    // The sending end of the delivery being made, kept for Frame_Entered
    // while a frame observer is installed.
    std::string sending_device_, sending_interface_;
    int keepalive_timer_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
    bool depth_logged_ = false;
    int64_t deliveries_ = 0;
    int64_t outermost_ = 0;
};

// The device takes frames in at switch ports (and tags what it sends
// itself): a switch, unless a 3550 routes.
bool Takes_Frames_As_Switch(const Device_Record& device);

// The window's interface whose network holds the address (0: none).
int16_t Find_Interface_For_Address(const Device_Record& device, const std::string& address);

// The slot of the route forwarding takes to the address: the longest
// matching prefix, the lowest slot among equals; 0 when none matches.
int16_t Longest_Match_Route(const Device_Record& device, const std::string& address);
// A shut interface, or a sub-interface of a shut one, neither takes in nor
// sends: reception drops what arrives on it (also once a DLCI or a VLAN has
// named the sub-interface) and the panel drops what a router sends by it.
// The rule is the devices' (simulator/devices/line_rules.h), which the
// routing senders ask too.
using ::Closed_To_Traffic;
// True when a PPP interface's last CHAP check of its peer failed: a call
// over it cannot complete, so no traffic passes.
bool Ppp_Authentication_Failed(const Interface_Record& port);
// A dialled call over the interface (a BRI or a dialer interface) is up:
// "up (spoofing)", a BRI's first B channel up, its idle time starting
// afresh. No other interface's state changes with it. Ending it takes the call and the B channels down.
void Call_Up(Device_Record& device, int16_t bri);
// A BRI's first B channel: the slot after it, named after it; null for any
// other interface.
Interface_Record* First_B_Channel(Device_Record& device, int16_t bri);
void End_Call(Device_Record& device, int16_t bri);
// The seconds a call over the BRI stays up without interesting traffic: its
// "dialer idle-timeout", 120 unless one is set.
int Call_Idle_Limit(const Interface_Record& bri);
// The same for an interface of the device: a BRI serving a dialer interface
// idles by that interface's timer.
int Call_Idle_Limit(const Device_Record& device, int16_t interface_number);
// The BRI that carries an interface's calls: a BRI itself, the pool member
// of a dialer interface; 0 for any other interface.
int16_t Call_Bri(const Device_Record& device, int16_t interface_number);
// The dialer interface a BRI serves through its dialer pool; 0 when none.
int16_t Pool_Dialer(const Device_Record& device, int16_t bri);
// "h:m:s:day:month:year" of a clock running since its stamp.
std::string Running_Clock_Text(const Clock_Record& clock, int16_t tick_count);
// The ARP learning rule: a new entry for (address, MAC) heard on interface k,
// unless one holds both already. A full table stores nothing.
void Learn_Arp_Entry(frmDocument& window, const std::string& address, const std::string& mac, int16_t k);

}  // namespace network
