// Links that are shut or lost: a shut interface or sub-interface neither
// sends nor takes in (a frame-relay hub's main interface, a point-to-point
// and a multipoint sub-interface, a sub-interface on a stick); a circuit
// lost at a spoke shows at the hub, multipoint and point-to-point alike,
// and comes back with the spoke; a dialled call is up at both ends or at
// neither. The rows run like the other fault-injection rows, with the same
// checks after every step.

#include <memory>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// ---- A frame-relay hub with three spokes ------------------------------------------------

enum class Hub_Port { Point_To_Point, Multipoint, Multipoint_Subinterface };

// The hub's address towards spoke k (2..4) and the spoke's own.
std::string hub_address(Hub_Port kind, int k) {
    return kind == Hub_Port::Point_To_Point ? "10.1." + std::to_string(k) + ".1" : "10.1.0.1";
}
std::string spoke_address(Hub_Port kind, int k) {
    const std::string n = std::to_string(k);
    return kind == Hub_Port::Point_To_Point ? "10.1." + n + "." + n : "10.1.0." + n;
}

// The hub R1 (2501) and spokes R2, R3, R4 (2501s) on one cloud: the hub
// reaches spoke k on DLCI 10k, the spoke the hub on k01. Rk's LAN is
// 192.168.k.0/24 with PCk at .10. The hub's frame relay is one
// point-to-point sub-interface per spoke (Serial0.10k, 10.1.k.0/24, the
// spoke on Serial0.k01), its main interface (10.1.0.0/24, static maps), or
// a multipoint sub-interface Serial0.1 with the three DLCIs. EIGRP 100
// everywhere; each spoke has a default route to the hub. The hub's Serial1
// (DCE) reaches the ISP (200.1.1.0/30) and takes the default route there
// with PAT for the LANs (inside: the LAN and the frame relay).
std::unique_ptr<Lab> frame_relay_hub(Hub_Port kind) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    for (int k = 2; k <= 4; ++k) l.add_named_router("R" + std::to_string(k));
    l.add_named_router("ISP");
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        l.add_named_station("PC" + n, "192.168." + n + ".10", "192.168." + n + ".1");
        l.cable(l["R" + n], "Ethernet0", l["PC" + n], "Ethernet0", "Ethernet");
    }
    l.cable(l["R1"], "Serial1", l["ISP"], "Serial0", "Serial");
    load_frame_relay_cloud(l, {"R1", "R2", "R3", "R4"},
                           {{0, 102, 103, 104}, {201, 0, 0, 0}, {301, 0, 0, 0}, {401, 0, 0, 0}});
    l.start_lines();
    for (int k = 1; k <= 4; ++k) {
        const std::string host = "R" + std::to_string(k);
        wan::Find_Frame_Relay_Ports(l[host]);
        l.on_interface(host, "serial0", {"encapsulation frame-relay", "no shutdown"});
    }
    switch (kind) {
    case Hub_Port::Point_To_Point:
        for (int k = 2; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            l.on_interface("R1", "serial0.10" + n + " point-to-point",
                           {"ip address 10.1." + n + ".1 255.255.255.0", "frame-relay interface-dlci 10" + n,
                            "ip nat inside"});
        }
        break;
    case Hub_Port::Multipoint:
        l.on_interface("R1", "serial0", {"ip address 10.1.0.1 255.255.255.0", "ip nat inside"});
        for (int k = 2; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            l.on_interface("R1", "serial0", {"frame-relay map ip 10.1.0." + n + " 10" + n + " broadcast"});
        }
        break;
    case Hub_Port::Multipoint_Subinterface:
        l.on_interface("R1", "serial0.1 multipoint", {"ip address 10.1.0.1 255.255.255.0", "ip nat inside"});
        for (int k = 2; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            l.on_interface("R1", "serial0.1",
                           {"frame-relay interface-dlci 10" + n, "frame-relay map ip 10.1.0." + n + " 10" + n + " broadcast"});
        }
        break;
    }
    l.on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "ip nat inside", "no shutdown"});
    l.on_interface("R1", "serial1",
                   {"ip address 200.1.1.1 255.255.255.252", "clock rate 64000", "ip nat outside", "no shutdown"});
    l.on_interface("ISP", "serial0", {"ip address 200.1.1.2 255.255.255.252", "no shutdown"});
    l.type("R1", {"access-list 1 permit 192.168.0.0 0.0.255.255", "ip nat inside source list 1 interface serial1 overload",
                  "ip route 0.0.0.0 0.0.0.0 200.1.1.2", "router eigrp 100", "network 10.0.0.0", "network 192.168.1.0",
                  "exit"});
    for (int k = 2; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        if (kind == Hub_Port::Point_To_Point) {
            l.on_interface(host, "serial0." + n + "01 point-to-point",
                           {"ip address " + spoke_address(kind, k) + " 255.255.255.0", "frame-relay interface-dlci " + n + "01"});
        } else {
            l.on_interface(host, "serial0",
                           {"ip address " + spoke_address(kind, k) + " 255.255.255.0",
                            "frame-relay map ip 10.1.0.1 " + n + "01 broadcast"});
        }
        l.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
        l.type(host, {"router eigrp 100", "network 10.0.0.0", "network 192.168." + n + ".0", "exit",
                      "ip route 0.0.0.0 0.0.0.0 " + hub_address(kind, k)});
    }
    return lab;
}

std::string hub_port_name(Hub_Port kind) {
    switch (kind) {
    case Hub_Port::Point_To_Point: return "point-to-point sub-interfaces";
    case Hub_Port::Multipoint: return "a multipoint main interface";
    case Hub_Port::Multipoint_Subinterface: return "a multipoint sub-interface";
    }
    return {};
}

// The hub's interface that reaches spoke k.
std::string hub_interface(Hub_Port kind, int k) {
    switch (kind) {
    case Hub_Port::Point_To_Point: return "Serial0.10" + std::to_string(k);
    case Hub_Port::Multipoint: return "Serial0";
    case Hub_Port::Multipoint_Subinterface: return "Serial0.1";
    }
    return {};
}

// Nothing went out to the ISP: the hub translated no ping.
Expectation nothing_translated() { return shows("R1", "show ip nat translations", "icmp", false); }

// The hub shows the circuit to spoke k active or inactive, on the
// interface that carries it.
Expectation circuit(Hub_Port kind, int k, bool active) {
    return shows("R1", "show frame-relay pvc",
                 "DLCI = 10" + std::to_string(k) + ", DLCI USAGE = LOCAL, PVC STATUS = " +
                     (active ? "ACTIVE" : "INACTIVE") + ", INTERFACE = " + hub_interface(kind, k) + "\r\n");
}

Expectation interface_state(const std::string& host, const std::string& interface, const std::string& state) {
    return shows(host, "show interfaces " + interface, interface + " is " + state + "\r\n");
}

// ---- Shut means shut ------------------------------------------------------------------

// A hub interface shut: what a spoke sends it is not taken in (its
// pings are not routed on, to the other spoke or out to the ISP), and it
// sends nothing (the spoke's routes through it leave); opened, traffic
// crosses again.
Row shut_hub_port_row(Hub_Port kind, const std::string& shut, const std::string& shown) {
    const std::vector<Expectation> crossing = {station_pings("PC4", "192.168.2.10"), station_pings("PC2", "192.168.4.10"),
                                               holds("R4", "192.168.1.0", "D"), nothing_translated()};
    return {"A frame-relay hub with " + hub_port_name(kind) + ": " + shut + " shut takes in and sends nothing",
            [kind] { return frame_relay_hub(kind); },
            {{"converged", nullptr, 60, crossing},
             {"R1 " + shut + " shut", typing("R1", shut, "shutdown"), 5,
              {station_pings("PC4", "192.168.2.10", false), nothing_translated(),
               interface_state("R1", shown, "administratively down, line protocol is down")}},
             // The spoke hears no hello of the hub's any more.
             {"hold time over", nullptr, 15,
              {lacks("R4", "192.168.1.0"), station_pings("PC4", "192.168.2.10", false), nothing_translated()}},
             {"R1 " + shut + " opened", typing("R1", shut, "no shutdown"), 30, crossing}}};
}

// The hub's main interface shut: its sub-interfaces send nothing either,
// so each spoke's circuit goes inactive and its point-to-point
// sub-interface's line protocol down, before any hold time.
Row shut_hub_main_row() {
    const Hub_Port kind = Hub_Port::Point_To_Point;
    return {"A frame-relay hub's main interface shut: its point-to-point sub-interfaces send nothing either",
            [kind] { return frame_relay_hub(kind); },
            {{"converged", nullptr, 60, {station_pings("PC4", "192.168.2.10"), holds("R4", "192.168.1.0", "D")}},
             {"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 10,
              {interface_state("R4", "Serial0.401", "up, line protocol is down"), lacks("R4", "192.168.1.0"),
               lacks("R4", "0.0.0.0"), station_pings("PC4", "192.168.2.10", false), nothing_translated()}},
             {"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 30,
              {interface_state("R4", "Serial0.401", "up, line protocol is up"), holds("R4", "192.168.1.0", "D"),
               station_pings("PC4", "192.168.2.10")}}}};
}

// A router on a stick: R1 (2621) Fa0/0 trunks to SW1 (2950) Fa0/1, with
// Fa0/0.10 (192.168.10.1/24) and Fa0/0.20 (192.168.20.1/24) for VLANs 10
// and 20; PC10 on SW1 Fa0/2 in VLAN 10, PC20 on Fa0/3 in VLAN 20. What R1
// routes out of Fa0/0.10 is counted by access list 110 there.
std::unique_ptr<Lab> router_on_a_stick() {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    l.add_named_switch("SW1");
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.add_named_station("PC10", "192.168.10.10", "192.168.10.1");
    l.add_named_station("PC20", "192.168.20.10", "192.168.20.1");
    l.cable(l["R1"], "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC10"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["PC20"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.mark_cabled_ports();
    l.type("SW1", {"vtp domain LAB", "vtp mode server", "vlan 10", "vlan 20"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
    l.on_interface("SW1", "fastethernet0/2", {"switchport access vlan 10"});
    l.on_interface("SW1", "fastethernet0/3", {"switchport access vlan 20"});
    l.type("R1", {"access-list 110 permit icmp any any"});
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    l.on_interface("R1", "fastethernet0/0.10",
                   {"encapsulation dot1q 10", "ip address 192.168.10.1 255.255.255.0", "ip access-group 110 out"});
    l.on_interface("R1", "fastethernet0/0.20", {"encapsulation dot1q 20", "ip address 192.168.20.1 255.255.255.0"});
    return lab;
}

// The matches access list 110 has counted, from "show access-lists".
int counted(Lab& lab) {
    const std::string shown = lab.exec("R1", "show access-lists");
    const std::string entry = "permit icmp any any (";
    const std::size_t at = shown.find(entry);
    return at == std::string::npos ? -1 : std::stoi(shown.substr(at + entry.size()));
}

// PC20's pings to PC10 are counted out of Fa0/0.10 while Fa0/0.20 is
// open; shut, it takes in none of them (none is counted); opened, they
// cross again.
Row shut_stick_row() {
    auto noted = std::make_shared<int>(-1);
    const Expectation note = [noted](Lab& lab) -> std::string {
        *noted = counted(lab);
        return *noted > 0 ? std::string() : "R1's access list 110 counted " + std::to_string(*noted);
    };
    const Expectation none_counted = [noted](Lab& lab) -> std::string {
        const int now = counted(lab);
        return now == *noted ? std::string()
                             : "R1 routed what came in by its shut Fa0/0.20: " + std::to_string(now - *noted) + " counted";
    };
    return {"A router on a stick: a shut dot1q sub-interface takes in nothing",
            router_on_a_stick,
            {{"converged", nullptr, 60,
              {station_pings("PC20", "192.168.10.10"), station_pings("PC10", "192.168.20.10"), note}},
             {"R1 Fa0/0.20 shut", typing("R1", "fastethernet0/0.20", "shutdown"), 5,
              {station_pings("PC20", "192.168.10.10", false), none_counted}},
             {"R1 Fa0/0.20 opened", typing("R1", "fastethernet0/0.20", "no shutdown"), 10,
              {station_pings("PC20", "192.168.10.10"), station_pings("PC10", "192.168.20.10")}}}};
}

// ---- A circuit lost at a spoke ------------------------------------------------------------

// R3's Serial0 shut: at the next status the hub shows the circuit
// inactive. A point-to-point sub-interface has no other path: its line
// protocol goes down at once and R3's networks leave with it; a
// multipoint port stays up for the other spokes, and R3's networks leave
// when EIGRP's hold time is over. R3 opened: all comes back.
Row lost_circuit_row(Hub_Port kind) {
    const bool point_to_point = kind == Hub_Port::Point_To_Point;
    const std::string port = hub_interface(kind, 3);
    std::vector<Expectation> lost = {circuit(kind, 3, false), circuit(kind, 2, true),
                                     interface_state("R1", port, point_to_point ? "up, line protocol is down"
                                                                                : "up, line protocol is up"),
                                     station_pings("PC1", "192.168.2.10")};
    // Before EIGRP's hold time: only the point-to-point line has taken
    // R3's networks away.
    if (point_to_point) {
        lost.push_back(lacks("R1", "192.168.3.0"));
        lost.push_back(lacks("R1", "10.1.3.0"));
    }
    const std::vector<Expectation> whole = {circuit(kind, 3, true), interface_state("R1", port, "up, line protocol is up"),
                                            holds("R1", "192.168.3.0", "D", spoke_address(kind, 3)),
                                            station_pings("PC1", "192.168.3.10"), station_pings("PC3", "192.168.2.10")};
    return {"A frame-relay hub with " + hub_port_name(kind) + ": a circuit lost at a spoke shows at once and comes back",
            [kind] { return frame_relay_hub(kind); },
            {{"converged", nullptr, 60, whole},
             {"R3 Serial0 shut", typing("R3", "serial0", "shutdown"), 10, lost},
             {"hold time over", nullptr, 15,
              {lacks("R1", "192.168.3.0"), circuit(kind, 3, false), station_pings("PC1", "192.168.3.10", false),
               station_pings("PC1", "192.168.4.10")}},
             {"R3 Serial0 opened", typing("R3", "serial0", "no shutdown"), 30, whole}}};
}

// ---- A call is one call ---------------------------------------------------------------

// R1 and R2 (2503s) dial each other over their BRIs (172.16.99.k/24, PPP
// with CHAP, a dialer map to the far BRI, dialer group 1); PCk on Rk's
// Ethernet0 (192.168.k.0/24); R1 hangs up after 60 idle seconds, R2 after
// the default 120. The dialer list is the row's, and so is the routing: a
// static route to the far LAN, or EIGRP 100 over the BRIs.
struct Dial_Case {
    std::string name;
    std::vector<std::string> dialer_list;  // global lines on both routers
    bool eigrp;                            // else static routes
};

std::unique_ptr<Lab> dial_on_demand(const Dial_Case& dial) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    l.add_named_router("R2", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
    l.add_named_station("PC2", "192.168.2.10", "192.168.2.1");
    l.cable(l["R1"], "Ethernet0", l["PC1"], "Ethernet0", "Ethernet");
    l.cable(l["R2"], "Ethernet0", l["PC2"], "Ethernet0", "Ethernet");
    cable_isdn(l, {"R1", "0155510000101", "5551000"}, {"R2", "0155520000101", "5552000"});
    l.mark_cabled_ports();
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        const std::string far = k == 1 ? "2" : "1";
        const std::string host = "R" + n;
        l.type(host, {"username R" + far + " password cisco", "isdn switch-type basic-ni"});
        for (const std::string& line : dial.dialer_list) l.type(host, {line});
        l.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
        l.on_interface(host, "bri0",
                       {"ip address 172.16.99." + n + " 255.255.255.0", "encapsulation ppp", "ppp authentication chap",
                        "isdn spid1 01555" + n + "0000101",
                        "dialer map ip 172.16.99." + far + " name R" + far + " broadcast 555" + far + "000",
                        "dialer-group 1", "no shutdown"});
        if (dial.eigrp)
            l.type(host, {"router eigrp 100", "network 172.16.0.0", "network 192.168." + n + ".0", "exit"});
        else
            l.type(host, {"ip route 192.168." + far + ".0 255.255.255.0 172.16.99." + far});
    }
    l.on_interface("R1", "bri0", {"dialer idle-timeout 60"});
    return lab;
}

Expectation isdn_calls(const std::string& host, bool call) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show isdn status");
        if (has(shown, call ? "1 Active Layer 3 Call(s)" : "0 Active Layer 3 Call(s)")) return {};
        return host + " show isdn status:" + shown;
    };
}

// The call is up at both ends, or at neither.
std::vector<Expectation> call_at_both_ends(bool up) { return {isdn_calls("R1", up), isdn_calls("R2", up)}; }

std::vector<Expectation> with(std::vector<Expectation> list, const std::vector<Expectation>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// A ping dials; when R1's idle time is over the call ends at both ends, and
// the next packet, from either side, dials again.
Row idle_call_row() {
    const Dial_Case dial{"static routes", {"dialer-list 1 protocol ip permit"}, false};
    return {"Dial-on-demand with static routes: one end's idle timeout ends the call at both ends; the next packet dials again",
            [dial] { return dial_on_demand(dial); },
            {{"lines up", nullptr, 30, call_at_both_ends(false)},
             {"PC1 pings PC2", nullptr, 0, with({station_pings("PC1", "192.168.2.10")}, call_at_both_ends(true))},
             {"R1's idle time over", nullptr, 70, call_at_both_ends(false)},
             {"PC2 pings PC1", nullptr, 0, with({station_pings("PC2", "192.168.1.10")}, call_at_both_ends(true))},
             {"idle time over again", nullptr, 70, call_at_both_ends(false)},
             {"PC1 pings PC2 again", nullptr, 0, with({station_pings("PC1", "192.168.2.10")}, call_at_both_ends(true))}}};
}

// EIGRP over the BRIs. With a dialer list that names ip its updates are
// interesting: they dial, and hold the call up at both ends for good (the
// classic lab's lesson). With one that denies EIGRP they dial nothing and
// keep no call up, but they cross a call a ping has made.
Row routed_call_row(const Dial_Case& dial, bool updates_hold) {
    const std::vector<Expectation> learnt = {holds("R1", "192.168.2.0", "D", "172.16.99.2"),
                                             holds("R2", "192.168.1.0", "D", "172.16.99.1")};
    Row row{"Dial-on-demand with EIGRP over the call, " + dial.name, [dial] { return dial_on_demand(dial); }, {}};
    if (updates_hold) {
        row.steps.push_back({"updates sent", nullptr, 65, with(learnt, call_at_both_ends(true))});
        row.steps.push_back({"past both idle times", nullptr, 200,
                             with(with(learnt, call_at_both_ends(true)), {station_pings("PC1", "192.168.2.10")})});
        return row;
    }
    row.steps.push_back({"updates sent", nullptr, 65, with({lacks("R1", "192.168.2.0")}, call_at_both_ends(false))});
    row.steps.push_back({"R1 pings R2's BRI", nullptr, 0, with({pings("R1", "172.16.99.2")}, call_at_both_ends(true))});
    row.steps.push_back({"updates across the call", nullptr, 35, with(learnt, call_at_both_ends(true))});
    row.steps.push_back({"R1's idle time over", nullptr, 30, call_at_both_ends(false)});
    return row;
}

TEST(FaultInjectionLinks, ACallIsUpAtBothEndsOrAtNeither) {
    const Row rows[] = {
        idle_call_row(),
        routed_call_row({"a dialer list that names ip: the updates hold the call up", {"dialer-list 1 protocol ip permit"}, true},
                        true),
        routed_call_row({"a dialer list that denies EIGRP: the updates cross an open call but let it idle",
                         {"access-list 101 deny eigrp any any", "access-list 101 permit ip any any",
                          "dialer-list 1 protocol ip list 101"},
                         true},
                        false),
    };
    for (const Row& row : rows) run_row(row);
}

TEST(FaultInjectionLinks, AShutInterfaceOrSubinterfaceNeitherSendsNorTakesIn) {
    const Row rows[] = {
        shut_hub_port_row(Hub_Port::Point_To_Point, "serial0.104", "Serial0.104"),
        shut_hub_port_row(Hub_Port::Multipoint_Subinterface, "serial0.1", "Serial0.1"),
        shut_hub_main_row(),
        shut_stick_row(),
    };
    for (const Row& row : rows) run_row(row);
}

TEST(FaultInjectionLinks, ACircuitLostAtASpokeShowsAtTheHubAndComesBack) {
    for (const Hub_Port kind : {Hub_Port::Point_To_Point, Hub_Port::Multipoint, Hub_Port::Multipoint_Subinterface})
        run_row(lost_circuit_row(kind));
}

}  // namespace
}  // namespace fault_injection
