#pragma once
// Labs that more than one table of fault-injection rows builds.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/config_files.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {

// A lab whose routers can reload from their saved configuration (the
// reload's question is answered No) and whose lines start once it is
// cabled.
class Reloading_Lab : public Late_Keepalive_Lab {
public:
    Reloading_Lab() { state.set_dialogues(&dialogues); }
    ~Reloading_Lab() override { state.set_dialogues(nullptr); }

    void reload(const std::string& host) {
        boxes.queue_answer(platform::MessageResult::No);
        exec(host, "reload");
        type(host, {"", "enable", "configure terminal"});
    }

    config_files::Config_File_Dialogues dialogues;
};

// One end of an ISDN cable: the router, its SPID and the number that
// reaches it.
struct Isdn_End {
    std::string host, spid, number;
};

// A basic-ni ISDN cable between the routers' Bri0 ports, the ends' keys
// as given.
inline void cable_isdn(Lab& lab, const Isdn_End& first, const Isdn_End& second) {
    shell::Cable_Record& isdn = lab.cable(lab[first.host], "Bri0", lab[second.host], "Bri0", "ISDN");
    isdn.IsdnSwitchType = "basic-ni";
    isdn.Dev1Spid1 = first.spid;
    isdn.Dev2Spid1 = second.spid;
    isdn.Dev1Dial1 = first.number;
    isdn.Dev2Dial1 = second.number;
}

// R1 and R2 (2503s) with PCk at 192.168.k.10 on Rk's Ethernet0, and one
// ISDN cable between their BRIs (R1 5551000, R2 5552000).
inline void add_bri_pair(Lab& lab) {
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        lab.add_named_router("R" + n, "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
        lab.add_named_station("PC" + n, "192.168." + n + ".10", "192.168." + n + ".1");
        lab.cable(lab["R" + n], "Ethernet0", lab["PC" + n], "Ethernet0", "Ethernet");
    }
    cable_isdn(lab, {"R1", "0155510000101", "5551000"}, {"R2", "0155520000101", "5552000"});
}

// Rk's end of that pair as the lab books set it: the far router's CHAP
// user, Ethernet0 192.168.k.1/24, and BRI0 172.16.99.k/24 with PPP and
// CHAP, its SPID, a dialer map to the far BRI marked "broadcast" and
// dialer group 1, both opened. The dialer list, the idle time and the
// routing are each lab's own.
inline void address_bri_end(Lab& lab, int k) {
    const std::string n = std::to_string(k);
    const std::string far = k == 1 ? "2" : "1";
    const std::string host = "R" + n;
    lab.type(host, {"username R" + far + " password cisco", "isdn switch-type basic-ni"});
    lab.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
    lab.on_interface(host, "bri0",
                     {"ip address 172.16.99." + n + " 255.255.255.0", "encapsulation ppp", "ppp authentication chap",
                      "isdn spid1 01555" + n + "0000101",
                      "dialer map ip 172.16.99." + far + " name R" + far + " broadcast 555" + far + "000",
                      "dialer-group 1", "no shutdown"});
}

// Three 2501s cabled in a triangle, R1 S0 - R2 S0, R2 S1 - R3 S0 and
// R3 S1 - R1 S1, the clock on R1 S0, R2 S1 and R3 S1.
inline void add_serial_triangle(Lab& lab) {
    lab.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab.add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab.add_named_router("R3", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab.cable(lab["R1"], "Serial0", lab["R2"], "Serial0", "Serial");
    lab.cable(lab["R2"], "Serial1", lab["R3"], "Serial0", "Serial");
    lab.cable(lab["R3"], "Serial1", lab["R1"], "Serial1", "Serial");
}

// The triangle's links 10.12.12.0/24, 10.23.23.0/24 and 10.31.31.0/24,
// router k at .k, opened.
inline void address_serial_triangle(Lab& lab) {
    lab.on_interface("R1", "serial0", {"ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab.on_interface("R1", "serial1", {"ip address 10.31.31.1 255.255.255.0", "no shutdown"});
    lab.on_interface("R2", "serial0", {"ip address 10.12.12.2 255.255.255.0", "no shutdown"});
    lab.on_interface("R2", "serial1", {"ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab.on_interface("R3", "serial0", {"ip address 10.23.23.3 255.255.255.0", "no shutdown"});
    lab.on_interface("R3", "serial1", {"ip address 10.31.31.3 255.255.255.0", "clock rate 64000", "no shutdown"});
}

// R1 S0 10.1.12.1/24 - R2 S0 10.1.12.2/24 in RIP, R2 S1 10.2.23.2/24 -
// R3 S0 10.2.23.3/24 in OSPF; R2 redistributes OSPF into RIP at metric 2
// and RIP into OSPF. PC1 172.16.1.10 on R1 Ethernet0 172.16.1.1/24, PC3
// far_lan.10 on R3 Ethernet0 far_lan.1/24, in OSPF. With mark_ports the
// cabled ports are marked before any line is typed.
inline std::unique_ptr<Lab> rip_ospf_boundary(const std::string& far_lan, bool mark_ports) {
    auto lab = std::make_unique<Keepalive_Lab>();
    lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    lab->add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    lab->add_named_router("R3");
    lab->add_named_station("PC1", "172.16.1.10", "172.16.1.1");
    lab->add_named_station("PC3", far_lan + ".10", far_lan + ".1");
    lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
    lab->cable((*lab)["R2"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
    lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
    lab->cable((*lab)["R3"], "Ethernet0", (*lab)["PC3"], "Ethernet0", "Ethernet");
    if (mark_ports) lab->mark_cabled_ports();
    lab->on_interface("R1", "serial0", {"ip address 10.1.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R1", "ethernet0", {"ip address 172.16.1.1 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial0", {"ip address 10.1.12.2 255.255.255.0", "no shutdown"});
    lab->on_interface("R2", "serial1", {"ip address 10.2.23.2 255.255.255.0", "clock rate 64000", "no shutdown"});
    lab->on_interface("R3", "serial0", {"ip address 10.2.23.3 255.255.255.0", "no shutdown"});
    lab->on_interface("R3", "ethernet0", {"ip address " + far_lan + ".1 255.255.255.0", "no shutdown"});
    lab->type("R1", {"router rip", "network 10.0.0.0", "network 172.16.0.0", "exit"});
    lab->type("R2", {"router rip", "network 10.1.12.0", "redistribute ospf 1 metric 2", "exit", "router ospf 1",
                     "network 10.2.23.0 0.0.0.255 area 0", "redistribute rip subnets", "exit"});
    lab->type("R3", {"router ospf 1", "network 10.2.23.0 0.0.0.255 area 0",
                     "network " + far_lan + ".0 0.0.0.255 area 0", "exit"});
    return lab;
}

// ---- Link flaps --------------------------------------------------------------------

// Each router of hosts holds every network of the list that is not its own,
// reachable (not possibly down).
inline Expectation every_network(const std::vector<std::string>& hosts, const std::vector<std::string>& networks) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const std::string& host : hosts) {
            for (const std::string& network : networks) {
                const Route_Entry* route = table_route(lab, host, network);
                if (route == nullptr) {
                    found += host + " lacks " + network + "\n";
                } else if (route->Route_Type == "R" && route->metric >= 16) {
                    found += host + " holds " + network + " possibly down via " + route->next_hop + "\n";
                }
            }
        }
        return found;
    };
}

// One end of a link: the router and its interface.
struct Link_End {
    std::string host;
    std::string interface;
};
using Link = std::pair<Link_End, Link_End>;

// A seeded run of flaps: every 20 seconds one end of a link picked at
// random is shut and the end shut before is opened; at the end the last
// one is opened too. The draws are the generator's own (not a library
// distribution's), so that every platform runs the same sequence.
inline std::vector<Step> flaps(const std::vector<Link>& links, uint32_t seed, int count) {
    std::mt19937 draw(seed);
    std::vector<Step> steps;
    Link_End shut;
    std::size_t last = links.size();
    for (int n = 1; n <= count; ++n) {
        std::size_t link = draw() % links.size();
        if (link == last) link = (link + 1) % links.size();
        last = link;
        const Link_End end = draw() % 2 == 0 ? links[link].first : links[link].second;
        const Link_End opened = shut;
        steps.push_back({"flap " + std::to_string(n) + ": " + end.host + " " + end.interface + " shut" +
                             (opened.host.empty() ? "" : ", " + opened.host + " " + opened.interface + " opened"),
                         [=](Lab& lab) {
                             if (!opened.host.empty()) lab.on_interface(opened.host, opened.interface, {"no shutdown"});
                             lab.on_interface(end.host, end.interface, {"shutdown"});
                         },
                         20,
                         {}});
        shut = end;
    }
    steps.push_back({"every line open: " + shut.host + " " + shut.interface + " opened",
                     [=](Lab& lab) { lab.on_interface(shut.host, shut.interface, {"no shutdown"}); }, 0, {}});
    return steps;
}

// A frame-relay hub on one multipoint interface, no routing protocol yet:
// HUB (R1) Serial0 10.1.123.1/24 with a map to each spoke (DLCI 102 to R2,
// 103 to R3); the spokes R2 and R3 on Serial0 10.1.123.k/24, each with maps
// to both other routers on its one circuit to the hub (DLCI k01). A
// station PCk on each router's Ethernet0 LAN 192.168.k.0/24 (router .1,
// station .10).
inline std::unique_ptr<Lab> frame_relay_hub() {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    for (int k = 1; k <= 3; ++k) lab->add_named_router("R" + std::to_string(k));
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->add_named_station("PC" + n, "192.168." + n + ".10", "192.168." + n + ".1");
        lab->cable((*lab)["R" + n], "Ethernet0", (*lab)["PC" + n], "Ethernet0", "Ethernet");
    }
    load_frame_relay_cloud(*lab, {"R1", "R2", "R3"}, {{0, 102, 103}, {201, 0, 0}, {301, 0, 0}});
    lab->start_lines();
    for (int k = 1; k <= 3; ++k) wan::Find_Frame_Relay_Ports((*lab)["R" + std::to_string(k)]);
    lab->on_interface("R1", "serial0",
                      {"encapsulation frame-relay", "ip address 10.1.123.1 255.255.255.0",
                       "frame-relay map ip 10.1.123.2 102 broadcast", "frame-relay map ip 10.1.123.3 103 broadcast",
                       "no shutdown"});
    for (int k = 2; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const std::string other = k == 2 ? "3" : "2";
        lab->on_interface("R" + n, "serial0",
                          {"encapsulation frame-relay", "ip address 10.1.123." + n + " 255.255.255.0",
                           "frame-relay map ip 10.1.123.1 " + n + "01 broadcast",
                           "frame-relay map ip 10.1.123." + other + " " + n + "01 broadcast", "no shutdown"});
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        lab->on_interface("R" + n, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
    }
    return lab;
}

}  // namespace fault_injection
