// Labs whose network changes under the routers: an interface shut by a
// command (Ethernet, serial, a frame-relay spoke) under RIP, EIGRP and OSPF,
// a routing protocol removed while another still runs, and a NAT
// configuration typed twice. A shut line is down within the second: its
// connected network, the routes through it and the neighbours on it leave
// then, and the protocols take the other path within their own timers. The
// rows run like the other fault-injection rows, with the same checks after
// every step.

#include <functional>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/shell/cable_table.h"
#include "simulator/wan/frame_relay_cloud.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

std::function<void(Lab&)> typed_on(const std::vector<std::string>& routers, const std::string& line) {
    return [=](Lab& lab) {
        for (const std::string& router : routers) lab.type(router, {line});
    };
}

// The interface's status and line protocol are both down.
Expectation line_down(const std::string& host, const std::string& interface) {
    return [=](Lab& lab) -> std::string {
        const Device_Record& d = lab[host].Record;
        for (int i = 1; i <= d.Interface_Count + d.Logical_Interface_Count; ++i) {
            const Interface_Record& port = d.Interfaces[i];
            if (port.Interface_Name != interface) continue;
            if (port.Status == "down" && port.Line_Protocol == "down") return {};
            return host + " " + interface + " is " + port.Status + ", line protocol " + port.Line_Protocol;
        }
        return host + " has no " + interface;
    };
}

// ---- Labs -------------------------------------------------------------------------

// R1 S0 - R2 S0 10.12.12.0/24, R2 S1 - R3 S0 10.23.23.0/24, each router's
// Loopback0 192.168.k.1/24; R3's Ethernet0 192.168.30.1/24 is cabled to a
// station (PC3 192.168.30.10) so that its line is up.
std::unique_ptr<Keepalive_Lab> chain_with_lan(const std::vector<std::string>& routing) {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3");
    lab->add_named_station("PC3", "192.168.30.10", "192.168.30.1");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->cable((*lab)["R3"], "Ethernet0", (*lab)["PC3"], "Ethernet0", "Ethernet");
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet0", {"ip address 192.168.30.1 255.255.255.0", "no shutdown"});
    for (int k = 1; k <= 3; ++k) {
        const std::string host = "R" + std::to_string(k);
        lab->on_interface(host, "loopback0", {"ip address 192.168." + std::to_string(k) + ".1 255.255.255.0"});
        for (const std::string& line : routing) lab->type(host, {line});
    }
    return lab;
}

// The classic RIP chain of four 2501s: R1 S0 - R2 S0 10.1.12.0/24, R2 S1 -
// R3 S0 10.2.23.0/24, R3 S1 - R4 S0 10.3.34.0/24 (DCE on the first end of
// each); PC1 192.168.1.10 on R1 Ethernet0 192.168.1.1/24, PC4 192.168.4.10
// on R4 Ethernet0 192.168.4.1/24; RIP version 1 on every network.
std::unique_ptr<Keepalive_Lab> rip_chain_of_four() {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R4");
    lab->add_named_station("PC1", "192.168.1.10", "192.168.1.1");
    lab->add_named_station("PC4", "192.168.4.10", "192.168.4.1");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->cable((*lab)["R3"], "Serial1", (*lab)["R4"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
    lab->cable((*lab)["R4"], "Ethernet0", (*lab)["PC4"], "Ethernet0", "Ethernet");
    lab->on_interface("R1", "serial0", {"ip address 10.1.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.1.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.2.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.2.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "serial1", {"ip address 10.3.34.3 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R4", "serial0", {"ip address 10.3.34.4 255.255.255.0", "no shutdown"});
    lab->on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R4", "ethernet0", {"ip address 192.168.4.1 255.255.255.0", "no shutdown"});
    lab->type("R1", {"router rip", "network 10.0.0.0", "network 192.168.1.0", "exit"});
    lab->type("R2", {"router rip", "network 10.0.0.0", "exit"});
    lab->type("R3", {"router rip", "network 10.0.0.0", "exit"});
    lab->type("R4", {"router rip", "network 10.0.0.0", "network 192.168.4.0", "exit"});
    return lab;
}

// R1 S0 10.12.0.1/24 - R2 S0 10.12.0.2/24, R2 Loopback0 172.21.1.1/24; eBGP
// between them, with a network statement on R2 only.
std::unique_ptr<Lab> bgp_pair_one_network() {
    auto lab = std::make_unique<Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->on_interface("R1", "serial0", {"ip address 10.12.0.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.0.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "loopback0", {"ip address 172.21.1.1 255.255.255.0"});
    lab->type("R1", {"router bgp 65001", "neighbor 10.12.0.2 remote-as 65002", "exit"});
    lab->type("R2", {"router bgp 65002", "neighbor 10.12.0.1 remote-as 65001",
                     "network 172.21.1.0 mask 255.255.255.0", "exit"});
    return lab;
}

// The triangle R1 S0 - R2 S0 10.12.12.0/24, R2 S1 - R3 S0 10.23.23.0/24,
// R3 S1 - R1 S1 10.31.31.0/24 (DCE on the first end of each), loopbacks
// 192.168.k.1/24, and the routing lines the row gives router k.
std::unique_ptr<Lab> triangle(const std::function<std::vector<std::string>(const std::string& k)>& routing) {
    auto lab = std::make_unique<Lab>();
    add_serial_triangle(*lab);
    address_serial_triangle(*lab);
    for (int k = 1; k <= 3; ++k) {
        const std::string host = "R" + std::to_string(k);
        lab->on_interface(host, "loopback0", {"ip address 192.168." + std::to_string(k) + ".1 255.255.255.0"});
        for (const std::string& line : routing(std::to_string(k))) lab->type(host, {line});
    }
    return lab;
}

std::unique_ptr<Lab> eigrp_triangle() {
    return triangle([](const std::string& k) -> std::vector<std::string> {
        return {"router eigrp 10", "network 10.0.0.0", "network 192.168." + k + ".0", "exit"};
    });
}

// A frame-relay hub R1 and spokes R2 and R3 on one cloud (R1 DLCIs 102 and
// 103, the spokes 201 and 301), 10.0.0.k/24 on each Serial0, loopbacks
// 192.168.k.1/24; EIGRP 10 over all of it.
std::unique_ptr<Lab> frame_relay_hub() {
    auto lab = std::make_unique<Lab>();
    for (int k = 1; k <= 3; ++k) lab->add_named_router("R" + std::to_string(k));
    topology::ConnectorSection cloud;
    cloud.present = true;
    cloud.connectortype = "FrameRelay";
    cloud.NumOfDevices = 3;
    const std::vector<std::vector<int16_t>> rows = {{0, 102, 103}, {201, 0, 0}, {301, 0, 0}};
    for (int k = 1; k <= 3; ++k) {
        cloud.dev[k] = {lab->name_of((*lab)["R" + std::to_string(k)]), "Serial0"};
        for (int c = 1; c <= 3; ++c) cloud.DLCI[k][c] = rows[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(c - 1)];
        cloud.Line_Read[k] = true;
    }
    Various_Functions::Device_Naming naming{3, 0, 0, lab->state.Devices_Loaded, nullptr};
    wan::load_frame_switch_config(lab->state.simulation(), 1, cloud, naming);
    for (int k = 1; k <= 3; ++k) {
        const std::string host = "R" + std::to_string(k);
        shell::Mark_Cabled_Ports(lab->cable_table, lab->cable_count, (*lab)[host].Record);
        wan::Find_Frame_Relay_Ports((*lab)[host]);
        lab->on_interface(host, "serial0",
                          {"encapsulation frame-relay", "ip address 10.0.0." + std::to_string(k) + " 255.255.255.0",
                           "no shutdown"});
        lab->on_interface(host, "loopback0", {"ip address 192.168." + std::to_string(k) + ".1 255.255.255.0"});
        lab->type(host, {"router eigrp 10", "network 10.0.0.0", "network 192.168." + std::to_string(k) + ".0", "exit"});
    }
    return lab;
}

// R1 - R2 - R3 on serials (10.12.12.0/24, 10.23.23.0/24), loopbacks
// 192.168.k.1/24, IS-IS on every interface and one more protocol on top.
std::unique_ptr<Lab> chain_with_isis(const std::vector<std::vector<std::string>>& per_router) {
    auto lab = std::make_unique<Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    for (int k = 1; k <= 3; ++k) {
        const std::string host = "R" + std::to_string(k);
        lab->on_interface(host, "loopback0", {"ip address 192.168." + std::to_string(k) + ".1 255.255.255.0"});
        lab->type(host, {"router isis", "net 49.0001.0000.0000.000" + std::to_string(k) + ".00", "exit"});
        for (const std::string& interface : {"serial0", "serial1", "loopback0"}) {
            if ((k == 1 && interface == std::string("serial1")) || (k == 3 && interface == std::string("serial1")))
                continue;
            lab->on_interface(host, interface, {"ip router isis"});
        }
        for (const std::string& line : per_router[static_cast<std::size_t>(k - 1)]) lab->type(host, {line});
    }
    return lab;
}

// R1 Ethernet0 192.168.1.1/24 inside with PC1 192.168.1.20 and PC2
// 192.168.1.21 on a 2950; R1 Serial0 200.1.1.1/24 outside to R2 200.1.1.2.
// R1 translates PC1 statically to 200.1.1.20 and every other inside host
// to its Serial0 address; the NAT lines are typed twice.
std::unique_ptr<Lab> nat_typed_twice() {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2");
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    lab->add_named_station("PC1", "192.168.1.20", "192.168.1.1");
    lab->add_named_station("PC2", "192.168.1.21", "192.168.1.1");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Ethernet0", sw, "FastEthernet0/1", "Ethernet");
    lab->cable((*lab)["PC1"], "Ethernet0", sw, "FastEthernet0/2", "Ethernet");
    lab->cable((*lab)["PC2"], "Ethernet0", sw, "FastEthernet0/3", "Ethernet");
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->mark_cabled_ports();
    lab->on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "ip nat inside", "no shutdown"});
    lab->on_interface("R1", "serial0",
                      {"ip address 200.1.1.1 255.255.255.0", "ip nat outside", "clock rate 64000", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 200.1.1.2 255.255.255.0", "no shutdown"});
    const std::initializer_list<std::string> nat = {"access-list 1 permit 192.168.1.0 0.0.0.255",
                                                    "ip nat inside source static 192.168.1.20 200.1.1.20",
                                                    "ip nat inside source list 1 interface serial0 overload"};
    lab->type("R1", nat);
    lab->type("R1", nat);
    lab->type("R1", {"ip route 0.0.0.0 0.0.0.0 200.1.1.2"});
    return lab;
}

// Whether the router keeps the address among its IS-IS neighbours.
Expectation isis_neighbor(const std::string& host, const std::string& address, bool present = true) {
    return [=](Lab& lab) -> std::string {
        const Routing_Record& r = lab[host].Record.Routing;
        bool found = false;
        for (int k = 1; k <= r.Isis_Neighbor_Count; ++k) found = found || r.Isis_Neighbors[k].Address == address;
        if (found == present) return {};
        return host + (present ? " has no IS-IS neighbour " : " still has the IS-IS neighbour ") + address;
    };
}

// ---- Rows -------------------------------------------------------------------------

std::vector<Row> change_rows() {
    std::vector<Row> rows;

    const std::vector<std::string> rip = {"router rip", "network 10.0.0.0", "network 192.168.30.0", "exit"};
    rows.push_back(
        {"RIP chain, the far LAN shut",
         [=] { return chain_with_lan(rip); },
         {{"converged", nullptr, 120,
           {holds("R1", "192.168.30.0", "R", "10.12.12.2"), holds("R3", "192.168.30.0", "C"),
            pings("R1", "192.168.30.1")}},
          // Within the second: the line is down, its network gone from the
          // router, which neither advertises nor answers for it any more.
          {"R3 Ethernet0 shut", typing("R3", "ethernet0", "shutdown"), 1,
           {line_down("R3", "Ethernet0"), lacks("R3", "192.168.30.0"), pings("R1", "192.168.30.1", false),
            shows("R3", "show ip route", "192.168.30.0", false)}},
          // R3 says so at once (metric 16), and R2 passes it on: both hold
          // the network possibly down until RIP's flush time.
          {"the others hear it", nullptr, 0,
           {possibly_down("R2", "192.168.30.0", "10.23.23.3"), possibly_down("R1", "192.168.30.0", "10.12.12.2")}},
          {"R2 and R1 flush it", nullptr, 265, {lacks("R1", "192.168.30.0"), lacks("R2", "192.168.30.0")}},
          {"R3 Ethernet0 opened", typing("R3", "ethernet0", "no shutdown"), 90,
           {holds("R3", "192.168.30.0", "C"), holds("R1", "192.168.30.0", "R", "10.12.12.2"),
            pings("R1", "192.168.30.1")}}}});

    // A serial shut on the side the routes arrive by, and on the far side.
    rows.push_back(
        {"RIP chain, a serial shut",
         [=] { return chain_with_lan(rip); },
         {{"converged", nullptr, 120, {holds("R1", "192.168.30.0", "R", "10.12.12.2")}},
          {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 1,
           {line_down("R2", "Serial1"), lacks("R2", "10.23.23.0"), lacks("R2", "192.168.30.0")}},
          // R3 misses R2's keepalives and takes its side down as well.
          {"R3 hears nothing", nullptr, 10,
           {line_down("R3", "Serial0"), lacks("R3", "10.12.12.0"), lacks("R3", "10.23.23.0")}},
          {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 90,
           {holds("R1", "192.168.30.0", "R", "10.12.12.2"), holds("R3", "10.12.12.0", "R", "10.23.23.2"),
            pings("R1", "192.168.30.1")}}}});

    rows.push_back(
        {"EIGRP triangle, the direct link shut",
         eigrp_triangle,
         {{"converged", nullptr, 40,
           {holds("R1", "192.168.2.0", "D", "10.12.12.2"), holds("R2", "192.168.1.0", "D", "10.12.12.1"),
            holds("R3", "192.168.1.0", "D", "10.31.31.1")}},
          // R1 takes the way through R3 at once; R2 when it has missed R1's
          // keepalives, well within EIGRP's hold time. The shut link's own
          // network is nowhere: R3's path to it led over that link.
          {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 1,
           {line_down("R1", "Serial0"), holds("R1", "192.168.2.0", "D", "10.31.31.3"), lacks("R1", "10.12.12.0")}},
          {"R2 fails over", nullptr, 15,
           {holds("R2", "192.168.1.0", "D", "10.23.23.3"), lacks("R2", "10.12.12.0"), lacks("R3", "10.12.12.0"),
            pings("R2", "192.168.1.1"),
            shows("R1", "show ip eigrp neighbors", "10.12.12.2", false)}},
          {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 30,
           {holds("R1", "192.168.2.0", "D", "10.12.12.2"), holds("R2", "192.168.1.0", "D", "10.12.12.1")}}}});

    // OSPF's own calculation is its part; a shut line's networks leave here.
    rows.push_back(
        {"OSPF chain, a serial shut",
         [] {
             return chain_with_lan({"router ospf 1", "network 10.0.0.0 0.255.255.255 area 0",
                                    "network 192.168.0.0 0.0.255.255 area 0", "exit"});
         },
         {{"converged", nullptr, 60, {holds("R1", "192.168.3.0", "O", "10.12.12.2"), holds("R3", "192.168.1.0", "O")}},
          {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 1,
           {line_down("R2", "Serial1"), lacks("R2", "10.23.23.0"), lacks("R2", "192.168.3.0"),
            holds("R2", "192.168.1.0", "O", "10.12.12.1")}},
          {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 60,
           {holds("R1", "192.168.3.0", "O", "10.12.12.2"), holds("R3", "192.168.1.0", "O")}}}});

    rows.push_back(
        {"Frame-relay hub, a spoke shut",
         frame_relay_hub,
         {{"converged", nullptr, 60,
           {holds("R1", "192.168.2.0", "D", "10.0.0.2"), holds("R1", "192.168.3.0", "D", "10.0.0.3"),
            pings("R1", "192.168.2.1")}},
          {"R2 Serial0 shut", typing("R2", "serial0", "shutdown"), 1,
           {line_down("R2", "Serial0"), lacks("R2", "10.0.0.0"), lacks("R2", "192.168.1.0")}},
          // The hub's line stays up for R3; R2's routes go with R2's silence
          // (EIGRP's hold time), and its circuit is no longer active.
          {"the hub notices", nullptr, 25,
           {lacks("R1", "192.168.2.0"), holds("R1", "192.168.3.0", "D", "10.0.0.3"), pings("R1", "192.168.2.1", false),
            shows("R1", "show frame-relay pvc", "DLCI = 102, DLCI USAGE = LOCAL, PVC STATUS = ACTIVE", false),
            shows("R1", "show frame-relay pvc", "DLCI = 103, DLCI USAGE = LOCAL, PVC STATUS = ACTIVE")}},
          {"R2 Serial0 opened", typing("R2", "serial0", "no shutdown"), 40,
           {holds("R1", "192.168.2.0", "D", "10.0.0.2"), pings("R1", "192.168.2.1"),
            shows("R1", "show frame-relay pvc", "DLCI = 102, DLCI USAGE = LOCAL, PVC STATUS = ACTIVE")}}}});

    rows.push_back(
        {"IS-IS chain, a serial shut",
         [] { return chain_with_isis({{}, {}, {}}); },
         {{"converged", nullptr, 120,
           {holds("R1", "192.168.3.0", "i L2", "10.12.12.2"), isis_neighbor("R2", "10.23.23.3")}},
          // The neighbour on the shut line goes with it, and what it gave.
          {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 1,
           {line_down("R2", "Serial1"), isis_neighbor("R2", "10.23.23.3", false), lacks("R2", "192.168.3.0"),
            lacks("R2", "10.23.23.0"), holds("R2", "192.168.1.0", "i L2", "10.12.12.1")}},
          {"R3 hears nothing", nullptr, 10,
           {line_down("R3", "Serial0"), isis_neighbor("R3", "10.23.23.2", false), lacks("R3", "192.168.1.0")}},
          {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 120,
           {holds("R1", "192.168.3.0", "i L2", "10.12.12.2"), holds("R3", "192.168.1.0", "i L2", "10.23.23.2"),
            pings("R1", "192.168.3.1")}}}});

    // IGRP (100) wins over IS-IS (115) while it runs; removed, it takes its
    // routes with it and IS-IS's take their place at once.
    rows.push_back(
        {"IGRP removed, IS-IS takes over",
         [] {
             const std::vector<std::string> igrp = {"router igrp 10", "network 10.0.0.0", "network 192.168.1.0",
                                                    "network 192.168.2.0", "network 192.168.3.0", "exit"};
             return chain_with_isis({igrp, igrp, igrp});
         },
         {{"converged", nullptr, 130,
           {holds("R1", "192.168.3.0", "I", "10.12.12.2"), holds("R3", "192.168.1.0", "I", "10.23.23.2")}},
          {"no router igrp", typed_on({"R1", "R2", "R3"}, "no router igrp 10"), 0,
           {holds("R1", "192.168.2.0", "i L2", "10.12.12.2"), holds("R3", "192.168.2.0", "i L2", "10.23.23.2"),
            holds("R1", "10.23.23.0", "i L2")}},
          // IS-IS passes on what its tables now hold as soon as they hold it,
          // at its next updates at the latest.
          {"IS-IS fills in", nullptr, 35,
           {holds("R1", "192.168.3.0", "i L2", "10.12.12.2"), holds("R3", "192.168.1.0", "i L2", "10.23.23.2"),
            pings("R1", "192.168.3.1"), shows("R1", "show ip route", "\nI ", false)}}}});

    // BGP (18) wins over IS-IS while it runs; its neighbours are
    // established and counted; removed, IS-IS takes over at once.
    rows.push_back(
        {"BGP removed, IS-IS takes over",
         [] {
             return chain_with_isis({{"router bgp 100", "network 192.168.1.0", "neighbor 10.12.12.2 remote-as 200", "exit"},
                                     {"router bgp 200", "network 192.168.2.0", "neighbor 10.12.12.1 remote-as 100",
                                      "neighbor 10.23.23.3 remote-as 300", "exit"},
                                     {"router bgp 300", "network 192.168.3.0", "neighbor 10.23.23.2 remote-as 200", "exit"}});
         },
         {{"converged", nullptr, 120,
           {holds("R1", "192.168.2.0", "B", "10.12.12.2"), holds("R3", "192.168.2.0", "B", "10.23.23.2"),
            shows("R2", "show ip bgp summary", " Active", false), shows("R2", "show ip bgp summary", " Idle", false),
            shows("R2", "show ip bgp summary", "       0       0        0", false),
            shows("R2", "show ip bgp summary", "10.12.12.1      4   100")}},
          {"no router bgp", [](Lab& lab) {
               lab.type("R1", {"no router bgp 100"});
               lab.type("R2", {"no router bgp 200"});
               lab.type("R3", {"no router bgp 300"});
           },
           0,
           {holds("R1", "192.168.2.0", "i L2", "10.12.12.2"), holds("R3", "192.168.2.0", "i L2", "10.23.23.2"),
            holds("R2", "192.168.1.0", "i L2", "10.12.12.1")}},
          {"and stays so", nullptr, 60,
           {holds("R1", "192.168.2.0", "i L2", "10.12.12.2"), shows("R1", "show ip route", "\nB ", false),
            // No entry row is left (the header names R2's ID, its loopback
            // 192.168.2.1).
            shows("R2", "show ip bgp", "\r\n*", false)}}}});

    // The lab books' RIP chain: the far LAN shut, then opened again while
    // the others still hold it; each hop relearns it within an update.
    rows.push_back(
        {"RIP chain of four, the far LAN shut and opened",
         rip_chain_of_four,
         {{"converged", nullptr, 150,
           {holds("R1", "192.168.4.0", "R", "10.1.12.2"), shows("R1", "show ip route", "192.168.4.0 [120/3] via 10.1.12.2"),
            station_pings("PC1", "192.168.4.10")}},
          {"R4 Ethernet0 shut", typing("R4", "ethernet0", "shutdown"), 2,
           {lacks("R4", "192.168.4.0"), possibly_down("R3", "192.168.4.0", "10.3.34.4"),
            possibly_down("R2", "192.168.4.0", "10.2.23.3"), possibly_down("R1", "192.168.4.0", "10.1.12.2"),
            pings("R1", "192.168.4.1", false)}},
          // Held, not dropped and not made reachable again, past the
          // invalid time of the last update before the shut.
          {"held", nullptr, 180, {possibly_down("R1", "192.168.4.0", "10.1.12.2")}},
          {"R4 Ethernet0 opened", typing("R4", "ethernet0", "no shutdown"), 100,
           {holds("R3", "192.168.4.0", "R", "10.3.34.4"), holds("R1", "192.168.4.0", "R", "10.1.12.2"),
            shows("R1", "show ip route", "192.168.4.0 [120/3] via 10.1.12.2"), station_pings("PC1", "192.168.4.10")}},
          // Never dropped while its source still sends it.
          {"and stays", nullptr, 300,
           {holds("R1", "192.168.4.0", "R", "10.1.12.2"), station_pings("PC1", "192.168.4.10")}}}});

    // A serial link in the middle shut: each side hears of the far networks'
    // loss at once, flushes them, and relearns them after the repair.
    rows.push_back(
        {"RIP chain of four, the middle serial shut and opened",
         rip_chain_of_four,
         {{"converged", nullptr, 150, {holds("R1", "192.168.4.0", "R", "10.1.12.2"), holds("R4", "192.168.1.0", "R")}},
          {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 2,
           {line_down("R2", "Serial1"), lacks("R2", "192.168.4.0"), possibly_down("R1", "192.168.4.0", "10.1.12.2"),
            possibly_down("R1", "10.3.34.0", "10.1.12.2")}},
          // R3 takes its side down when R2's keepalives stop.
          {"R3 hears nothing", nullptr, 15,
           {line_down("R3", "Serial0"), lacks("R3", "192.168.1.0"), possibly_down("R4", "192.168.1.0", "10.3.34.3")}},
          {"flushed", nullptr, 250, {lacks("R1", "192.168.4.0"), lacks("R4", "192.168.1.0")}},
          {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 100,
           {holds("R1", "192.168.4.0", "R", "10.1.12.2"), holds("R4", "192.168.1.0", "R", "10.3.34.3"),
            station_pings("PC1", "192.168.4.10")}}}});

    // With a second way round, the way a shut line took comes back through
    // the third router within an update: the news of the loss holds only
    // the routes that came through that line.
    rows.push_back(
        {"RIP triangle, the direct link shut",
         [] {
             return triangle([](const std::string& k) -> std::vector<std::string> {
                 return {"router rip", "network 10.0.0.0", "network 192.168." + k + ".0", "exit"};
             });
         },
         {{"converged", nullptr, 150,
           {holds("R1", "192.168.2.0", "R", "10.12.12.2"), holds("R2", "192.168.1.0", "R", "10.12.12.1")}},
          {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 45,
           {line_down("R1", "Serial0"), holds("R1", "192.168.2.0", "R", "10.31.31.3"),
            holds("R2", "192.168.1.0", "R", "10.23.23.3"), pings("R1", "192.168.2.1"), pings("R2", "192.168.1.1")}},
          {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 60,
           {holds("R1", "192.168.2.0", "R", "10.12.12.2"), holds("R2", "192.168.1.0", "R", "10.12.12.1"),
            holds("R3", "192.168.1.0", "R", "10.31.31.1"), shows("R1", "show ip route", "possibly down", false)}}}});

    // A default route that RIP originates reaches the next router in one
    // update and makes it the gateway of last resort.
    rows.push_back(
        {"RIP default-information originate",
         rip_chain_of_four,
         {{"converged", nullptr, 150, {shows("R1", "show ip route", "Gateway of last resort is not set")}},
          {"R2 originates a default",
           [](Lab& lab) { lab.type("R2", {"router rip", "default-information originate", "exit"}); }, 35,
           {holds("R1", "0.0.0.0", "R", "10.1.12.2"),
            shows("R1", "show ip route", "Gateway of last resort is 10.1.12.2 to network 0.0.0.0"),
            shows("R1", "show ip route", "R*   0.0.0.0 [120/1] via 10.1.12.2"), holds("R3", "0.0.0.0", "R", "10.2.23.2"),
            lacks("R2", "0.0.0.0")}},
          // Passed on like any RIP route, one more hop an update; R1 reaches
          // through it what RIP does not carry (R2's unadvertised loopback).
          {"passed on", [](Lab& lab) { lab.on_interface("R2", "loopback0", {"ip address 172.20.2.1 255.255.255.0"}); },
           30,
           {holds("R4", "0.0.0.0", "R", "10.3.34.3"), shows("R4", "show ip route", "R*   0.0.0.0 [120/2] via 10.3.34.3"),
            lacks("R1", "172.20.2.0"), pings("R1", "172.20.2.1")}}}});

    // Redistributing a protocol takes the connected networks it covers too:
    // R3 learns R1's side of the boundary and answers R1 itself.
    rows.push_back(
        {"RIP and OSPF redistributed both ways",
         [] { return rip_ospf_boundary("172.31.3", false); },
         {{"converged", nullptr, 120,
           {holds("R3", "10.1.12.0", "O E2", "10.2.23.2"), holds("R3", "172.16.1.0", "O E2", "10.2.23.2"),
            holds("R1", "172.31.3.0", "R", "10.1.12.2"), holds("R1", "10.2.23.0", "R", "10.1.12.2"),
            pings("R1", "172.31.3.1"), pings("R3", "10.1.12.1"), station_pings("PC1", "172.31.3.10")}}}});

    // A BGP router with a neighbour and no networks of its own still takes
    // its peer's routes.
    rows.push_back(
        {"BGP without networks",
         bgp_pair_one_network,
         {{"converged", nullptr, 40,
           {holds("R1", "172.21.1.0", "B", "10.12.0.2"), shows("R1", "show ip bgp", "172.21.1.0"),
            shows("R1", "show ip bgp summary", "10.12.0.2"), pings("R1", "172.21.1.1")}}}});

    rows.push_back(
        {"NAT lines typed twice",
         nat_typed_twice,
         {{"converged", nullptr, 30,
           {station_pings("PC1", "200.1.1.2"), station_pings("PC2", "200.1.1.2"),
            shows("R1", "show ip nat translations", "200.1.1.20:9392      192.168.1.20:9392"),
            shows("R1", "show ip nat translations", "200.1.1.1:9392      192.168.1.21:9392"),
            shows("R1", "show ip nat translations", "200.1.1.1:9392      192.168.1.20", false),
            shows("R1", "show running-config", "ip nat inside source static 192.168.1.20 200.1.1.20\r\nip nat inside source list 1 interface Serial0 overload")}}}});
    return rows;
}

class Change_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Change_Fault_Injection, ALineOrAProtocolThatGoesTakesItsRoutesAtOnce) { run_row(change_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Change_Fault_Injection, ::testing::Range<std::size_t>(0, change_rows().size()));

}  // namespace
}  // namespace fault_injection
