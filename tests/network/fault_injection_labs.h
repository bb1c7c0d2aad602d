#pragma once
// Labs that more than one table of fault-injection rows builds.

#include <memory>
#include <string>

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

}  // namespace fault_injection
