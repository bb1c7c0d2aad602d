#pragma once
// A headless network: device windows built as the topology loader builds
// them, cables, addresses and routes set in code, manual timers and the
// one-second counter. No command is typed; the records are filled directly.
// Used by the network tests and the packet-delivery benchmark; later traffic
// work (ping, routing protocols, switches) builds on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/network/network_part.h"
#include "simulator/shell/cable_table.h"

namespace network_test {

class Network_Fixture {
public:
    Network_Fixture() {
        global::Initialize_Mode_Tables();
        state.set_network(&panel);
        tick_timer_ = timers.start(1000, [this] { state.Tick_Count = platform::next_tick(state.Tick_Count); });
    }
    ~Network_Fixture() {
        timers.stop(tick_timer_);
        state.Unload_Device_Windows();
        state.set_network(nullptr);
    }
    Network_Fixture(const Network_Fixture&) = delete;
    Network_Fixture& operator=(const Network_Fixture&) = delete;

    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    shell::Cable_Table_Type cable_table;
    int16_t cable_count = 0;
    network::Network_Part panel{state, network::Cable_View{&cable_table, &cable_count}};

    // A router of the model with its ports made as the loader makes them
    // ("ETHERNET"/"SERIAL"/... and counts); dce names the serial ports that
    // are DCE ends ("0", "0,1").
    frmDocument& add_router(const std::string& model = "2501",
                            const std::vector<std::pair<std::string, std::string>>& ports = {{"ETHERNET", "1"},
                                                                                             {"SERIAL", "2"}},
                            const std::string& dce = "") {
        frmDocument& window = new_window();
        window.Add_Router_Series_Model(model.substr(0, 2) + "00", model);
        state.Pending_Action_Text = dce;
        for (const auto& [kind, count] : ports) window.createinterface(kind, count);
        state.Pending_Action_Text.clear();
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        std::string type = "router";
        window.set_device_type(type);
        return window;
    }

    // A station: one Ethernet0, made while it is still a router.
    frmDocument& add_station() {
        frmDocument& window = new_window();
        window.createinterface("ETHERNET", "1");
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        std::string type = "pc";
        window.set_device_type(type);
        return window;
    }

    // A switch as the loader builds it: type before the ports (they are named
    // by it), then the model, the ports and the number ("Vlan 1" on a 2950
    // and 3550). Models "2950", "3550", "1912", "5002".
    frmDocument& add_switch(const std::string& model = "2950") {
        frmDocument& window = new_window();
        std::string type = model == "1912" ? "Switch1900" : model == "5002" ? "Switch5000"
                           : model == "3550" ? "Switch3550" : "Switch2900";
        const std::string series = model == "1912" ? "1900" : model == "5002" ? "5000" : model == "3550" ? "3550"
                                                                                                          : "2900";
        window.set_device_type(type);
        window.Add_Router_Series_Model(series, model);
        if (model == "1912") {
            window.createinterface("ETHERNET", "12");
            window.createinterface("FASTETHERNET", "2");
        } else if (model == "5002") {
            window.createinterface("FASTETHERNET", "10");
        } else {
            window.createinterface("FASTETHERNET", model == "3550" ? "24" : "12");
            window.createinterface("GIGETHERNET", "2");
        }
        int16_t number = window.MyrouterNum;
        window.set_the_router_number(number);
        return window;
    }
    // The load's last steps: every device's cabled ports marked.
    void mark_cabled_ports() {
        for (int n = 1; n <= state.Devices_Loaded; ++n)
            if (frmDocument* w = state.Device_Form(n)) shell::Mark_Cabled_Ports(cable_table, cable_count, w->Record);
    }

    frmDocument& device(int n) { return *state.Device_Form(n); }
    static std::string name_of(const frmDocument& window) { return "Router" + std::to_string(window.Record.Device_Number); }

    // One cable between two ends, as the loader stores it.
    shell::Cable_Record& cable(const frmDocument& a, const std::string& a_interface, const frmDocument& b,
                               const std::string& b_interface, const std::string& type) {
        ++cable_count;
        shell::Cable_Record& c = cable_table[cable_count];
        c = shell::Cable_Record{};
        c.dev1name = name_of(a);
        c.dev1interface = a_interface;
        c.dev2name = name_of(b);
        c.dev2interface = b_interface;
        c.connectortype = type;
        return c;
    }

    static int16_t index_of(const frmDocument& window, const std::string& name) {
        for (int i = 1; i <= window.Record.Interface_Count + window.Record.Logical_Interface_Count; ++i)
            if (window.Record.Interfaces[i].Interface_Name == name) return static_cast<int16_t>(i);
        return 0;
    }
    static Interface_Record& port(frmDocument& window, const std::string& name) {
        return window.Record.Interfaces[index_of(window, name)];
    }

    // An interface after the topology's (loopback, sub-interface ...).
    static Interface_Record& add_logical(frmDocument& window, const std::string& name) {
        Device_Record& d = window.Record;
        ++d.Logical_Interface_Count;
        Interface_Record& p = d.Interfaces[d.Interface_Count + d.Logical_Interface_Count];
        p.Interface_Name = name;
        return p;
    }

    // Address, mask and "no shutdown"; the line comes up with the next
    // keepalives, or at once with up = true.
    Interface_Record& address(frmDocument& window, const std::string& name, const std::string& ip,
                              const std::string& mask, bool up = true) {
        Interface_Record& p = port(window, name);
        p.Ip_Address = ip;
        p.Subnet_Mask = mask;
        p.Prefix_Length = ip_routines::Return_Subnet_Slash(mask);
        p.Network_Address = ip_routines::Return_Network_Address(ip, mask);
        p.Shutdown = kFalse;
        p.Layer2_State = 0;
        if (up) {
            p.Status = "up";
            p.Line_Protocol = "up";
        }
        return p;
    }

    // A routing-table entry as the routing core would make it.
    static void route(frmDocument& window, const std::string& type, const std::string& network, int prefix,
                      const std::string& out_interface, const std::string& next_hop = "",
                      const std::string& out_interface_ip = "") {
        Device_Record& d = window.Record;
        ++d.Routing_Table_Count;
        Route_Entry& r = d.Routing_Table[d.Routing_Table_Count];
        r = Route_Entry{};
        r.Route_Type = type;
        r.NET_PORTION = network;
        r.Slash_Mask = std::to_string(prefix);
        r.Out_Interface = out_interface;
        r.interface_number = out_interface.empty() ? int16_t{0} : index_of(window, out_interface);
        r.Out_Interface_Number = r.interface_number;
        r.next_hop = next_hop;
        r.out_interface_IP = out_interface_ip;
    }
    // The connected route of every addressed interface.
    static void connected_routes(frmDocument& window) {
        for (int i = 1; i <= window.Record.Interface_Count; ++i) {
            const Interface_Record& p = window.Record.Interfaces[i];
            if (p.Ip_Address.empty()) continue;
            route(window, "C", p.Network_Address, p.Prefix_Length, p.Interface_Name, "", p.Ip_Address);
        }
    }

    void advance_seconds(int seconds) { timers.advance(int64_t{seconds} * 1000); }

    // A fresh ping request as the ping command builds it.
    static Packet_Record ping_request(const std::string& destination, int16_t ttl = 15) {
        Packet_Record p;
        p.Protocol = "IP";
        p.Packet_Kind = "PING-REQUEST";
        p.Destination_IP = destination;
        p.TTL = ttl;
        p.Ping_Count = "5";
        p.Ping_Size = "100";
        p.Ping_Timeout = "2";
        return p;
    }

    // Sends a packet from the window as the ping executor does: the arrival
    // interface emptied, the flags cleared, the packet through forwarding.
    void send_from(frmDocument& window, Packet_Record& packet) {
        window.Tables.Arrival_Interface_Name.clear();
        window.Tables.Arrival_Interface_Number = 0;
        panel.Ping_Reply_Received = 0;
        panel.Arp_Reply_Received = 0;
        panel.Destination_Unreachable = 0;
        window.Record.Output_Text.clear();
        window.Record.Output_Ready = kFalse;
        panel.ip_route_packet(window, packet);
    }

private:
    frmDocument& new_window() {
        frmDocument* window = state.Add_Device_Window();
        window->MyrouterNum = state.Devices_Loaded;
        return *window;
    }

    int tick_timer_ = 0;
};

// The two-router network: R1 Serial0 (DCE, clock rate 64000) 10.0.0.1/30 to
// R2 Serial0 10.0.0.2/30; R1 Ethernet0 10.1.1.1/24 to PC1 10.1.1.10 (gateway
// 10.1.1.1); R2 Ethernet0 10.2.2.1/24 to PC2 10.2.2.10; static routes to the
// far LANs; every line up.
class Two_Router_Network : public Network_Fixture {
public:
    Two_Router_Network() : r1(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0")),
                           r2(add_router()),
                           pc1(add_station()),
                           pc2(add_station()) {
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        cable(r1, "Ethernet0", pc1, "Ethernet0", "Ethernet");
        cable(r2, "Ethernet0", pc2, "Ethernet0", "Ethernet");
        address(r1, "Serial0", "10.0.0.1", "255.255.255.252").Clock_Rate = "64000";
        address(r2, "Serial0", "10.0.0.2", "255.255.255.252");
        address(r1, "Ethernet0", "10.1.1.1", "255.255.255.0");
        address(r2, "Ethernet0", "10.2.2.1", "255.255.255.0");
        address(pc1, "Ethernet0", "10.1.1.10", "255.255.255.0");
        address(pc2, "Ethernet0", "10.2.2.10", "255.255.255.0");
        for (frmDocument* w : {&r1, &r2, &pc1, &pc2}) connected_routes(*w);
        route(r1, "S", "10.2.2.0", 24, "Serial0", "10.0.0.2");
        route(r2, "S", "10.1.1.0", 24, "Serial0", "10.0.0.1");
        route(pc1, "S", "0.0.0.0", 0, "Ethernet0", "10.1.1.1");
        route(pc2, "S", "0.0.0.0", 0, "Ethernet0", "10.2.2.1");
    }

    frmDocument& r1;
    frmDocument& r2;
    frmDocument& pc1;
    frmDocument& pc2;
};

}  // namespace network_test
