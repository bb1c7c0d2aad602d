// The VLAN of every frame, decided where it enters a port and tagged for
// the port it leaves by. A router on a stick routes between its VLAN, a
// plain LAN and a WAN beyond it: what it sends out of a plain interface is
// untagged, what it sends out of a sub-interface carries that VLAN, its ARP
// requests, answers and pings alike. A trunk made from an access port takes
// its untagged frames into the native VLAN 1 and shows them so. A switch
// learns the source of every frame it takes in, replies crossing a trunk in
// another VLAN than 1 too.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/test_support.h"
#include "platform/text.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

class Vlan_Lab : public Keepalive_Lab {
public:
    // A station on a switch's port (FastEthernet0/<port>).
    void station_on(const std::string& host, const std::string& address, const std::string& gateway,
                    const std::string& sw, int port) {
        add_named_station(host, address, gateway);
        cable((*this)[host], "Ethernet0", (*this)[sw], "FastEthernet0/" + std::to_string(port), "Ethernet");
    }
    // The links that may carry tagged frames, named by both ends (host and
    // interface as cabled); every other link carries only untagged ones.
    std::set<std::pair<std::string, std::string>> tagged_links;
};

Vlan_Lab& vlan_lab(Lab& lab) { return static_cast<Vlan_Lab&>(lab); }

// The MAC address of the host's interface.
std::string mac_of(Lab& lab, const std::string& host, const std::string& interface) {
    const Device_Record& device = lab[host].Record;
    for (int i = 1; i <= device.Interface_Count + device.Logical_Interface_Count; ++i)
        if (text::equals_ignore_case(device.Interfaces[i].Interface_Name, interface)) return device.Interfaces[i].Mac_Address;
    return {};
}

// The switch's "show mac-address-table" lists the host interface's address
// under the VLAN on the port.
Expectation listed(const std::string& sw, const std::string& host, const std::string& interface,
                   const std::string& vlan, const std::string& port) {
    return [=](Lab& lab) -> std::string {
        const std::string mac = mac_of(lab, host, interface);
        const std::string shown = lab.exec(sw, "show mac-address-table");
        if (!mac.empty() && has(shown, "   " + vlan + "    " + mac + "    DYNAMIC    " + port + "\r\n")) return {};
        return sw + " does not list " + host + "'s " + mac + " under VLAN " + vlan + " on " + port + ":" + shown;
    };
}

// Each station's ping of the address is answered, and no frame of the
// exchange crosses a link outside the lab's tagged links with a tag.
Expectation answered_untagged(const std::string& host, const std::string& address) {
    return [=](Lab& base) -> std::string {
        Vlan_Lab& lab = vlan_lab(base);
        std::map<std::string, std::string> host_of;
        for (const auto& [name, window] : lab.devices()) host_of[Lab::name_of(*window)] = name;
        std::string tagged;
        lab.panel.Delivery_Observer = [&](const std::string& device, const std::string& interface,
                                          const Packet_Record& packet) {
            if (packet.VLAN_List.empty()) return;
            const std::pair<std::string, std::string> end{host_of[device], text::ucase(interface)};
            if (lab.tagged_links.count(end) == 0 && tagged.empty())
                tagged = " a " + packet.Packet_Kind + " reached " + end.first + " " + interface + " tagged " +
                         packet.VLAN_List + ".";
        };
        std::string found = station_pings(host, address)(lab);
        lab.panel.Delivery_Observer = nullptr;
        if (!tagged.empty()) found += host + " ping " + address + ":" + tagged;
        return found;
    };
}

// ---- The stick with a plain LAN and a WAN beyond it -------------------------------------

// R1 (2621) Fa0/0 a trunk to SW1 Fa0/1, Fa0/0.10 192.168.10.1/24 in VLAN
// 10; Fa0/1 192.168.50.1/24 to SW2; S0 10.0.12.1/24 to R2 (2501) S0
// 10.0.12.2/24; R2 E0 192.168.30.1/24 to SW3. PC1 192.168.10.11 on SW1
// Fa0/2 in VLAN 10, PC2 192.168.50.12 on SW2 Fa0/2, PC3 192.168.30.13 on
// SW3 Fa0/2; static routes both ways.
std::unique_ptr<Lab> stick_with_lan_and_wan() {
    auto lab = std::make_unique<Vlan_Lab>();
    Vlan_Lab& l = *lab;
    for (const char* sw : {"SW1", "SW2", "SW3"}) l.add_named_switch(sw);
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}}, "0");
    l.add_named_router("R2");
    l.cable(l["R1"], "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["R1"], "FastEthernet0/1", l["SW2"], "FastEthernet0/1", "Ethernet");
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.cable(l["R2"], "Ethernet0", l["SW3"], "FastEthernet0/1", "Ethernet");
    l.station_on("PC1", "192.168.10.11", "192.168.10.1", "SW1", 2);
    l.station_on("PC2", "192.168.50.12", "192.168.50.1", "SW2", 2);
    l.station_on("PC3", "192.168.30.13", "192.168.30.1", "SW3", 2);
    l.tagged_links = {{"R1", "FASTETHERNET0/0"}, {"SW1", "FASTETHERNET0/1"}};
    l.mark_cabled_ports();
    l.type("SW1", {"vlan 10"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
    l.on_interface("SW1", "fastethernet0/2", {"switchport access vlan 10"});
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    l.on_interface("R1", "fastethernet0/0.10", {"encapsulation dot1q 10", "ip address 192.168.10.1 255.255.255.0"});
    l.on_interface("R1", "fastethernet0/1", {"ip address 192.168.50.1 255.255.255.0", "no shutdown"});
    l.on_interface("R1", "serial0", {"ip address 10.0.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.type("R1", {"ip route 192.168.30.0 255.255.255.0 10.0.12.2"});
    l.on_interface("R2", "serial0", {"ip address 10.0.12.2 255.255.255.0", "no shutdown"});
    l.on_interface("R2", "ethernet0", {"ip address 192.168.30.1 255.255.255.0", "no shutdown"});
    l.type("R2", {"ip route 0.0.0.0 0.0.0.0 10.0.12.1"});
    return lab;
}

Row stick_row() {
    return {"a router on a stick with a plain LAN and a WAN beyond it",
            [] { return stick_with_lan_and_wan(); },
            {{"converged", nullptr, 45,
              {answered_untagged("PC1", "192.168.50.12"), answered_untagged("PC2", "192.168.10.11"),
               answered_untagged("PC1", "192.168.30.13"), answered_untagged("PC3", "192.168.10.11"),
               answered_untagged("PC2", "192.168.30.13"), pings("R1", "192.168.50.12"),
               pings("R1", "192.168.10.11"), pings("R2", "192.168.10.11"),
               // The router's frames into VLAN 10 are learnt in VLAN 10; what
               // it routes onto the plain LAN is learnt in VLAN 1.
               listed("SW1", "R1", "FastEthernet0/0.10", "10", "Fa0/1"), listed("SW2", "R1", "FastEthernet0/1", "1", "Fa0/1")}}}};
}

// ---- A trunk made from an access port ----------------------------------------------------

// SW1 (2950): VLAN 10, Fa0/1 first an access port of VLAN 10, then a trunk
// to R1 (2621) Fa0/0 192.168.1.1/24 with Fa0/0.10 192.168.10.1/24 in VLAN
// 10; PC1 192.168.1.3 on Fa0/2, left in VLAN 1.
std::unique_ptr<Lab> trunk_from_access_port() {
    auto lab = std::make_unique<Vlan_Lab>();
    Vlan_Lab& l = *lab;
    l.add_named_switch("SW1");
    l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.cable(l["R1"], "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.station_on("PC1", "192.168.1.3", "192.168.1.1", "SW1", 2);
    l.tagged_links = {{"R1", "FASTETHERNET0/0"}, {"SW1", "FASTETHERNET0/1"}};
    l.mark_cabled_ports();
    l.type("SW1", {"vlan 10"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport access vlan 10", "switchport mode trunk"});
    l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
    l.on_interface("R1", "fastethernet0/0.10", {"encapsulation dot1q 10", "ip address 192.168.10.1 255.255.255.0"});
    return lab;
}

Row trunk_from_access_row() {
    return {"a trunk made from an access port, the native network on the router's main interface",
            [] { return trunk_from_access_port(); },
            {{"converged", nullptr, 40,
              {pings("R1", "192.168.1.3"), answered_untagged("PC1", "192.168.1.1"),
               listed("SW1", "R1", "FastEthernet0/0", "1", "Fa0/1"), listed("SW1", "PC1", "Ethernet0", "1", "Fa0/2"),
               shows("SW1", "show interfaces trunk", "Fa0/1      1,10\r\n"),
               shows("SW1", "show interfaces trunk", "trunking      1\r\n")}}}};
}

// ---- A reply across a trunk in VLAN 10 ---------------------------------------------------

// SW1 Fa0/1 - SW2 Fa0/1 a trunk (2950s); PC1 on SW1 Fa0/2 and PC3 on SW2
// Fa0/2 in VLAN 10; PC2 on SW1 Fa0/3 and PC4 on SW2 Fa0/3 in VLAN 1.
std::unique_ptr<Lab> trunk_pair() {
    auto lab = std::make_unique<Vlan_Lab>();
    Vlan_Lab& l = *lab;
    l.add_named_switch("SW1");
    l.add_named_switch("SW2");
    l.cable(l["SW1"], "FastEthernet0/1", l["SW2"], "FastEthernet0/1", "Ethernet");
    l.station_on("PC1", "192.168.10.11", "192.168.10.1", "SW1", 2);
    l.station_on("PC3", "192.168.10.13", "192.168.10.1", "SW2", 2);
    l.station_on("PC2", "192.168.1.12", "192.168.1.1", "SW1", 3);
    l.station_on("PC4", "192.168.1.14", "192.168.1.1", "SW2", 3);
    l.tagged_links = {{"SW1", "FASTETHERNET0/1"}, {"SW2", "FASTETHERNET0/1"}};
    l.mark_cabled_ports();
    for (const char* sw : {"SW1", "SW2"}) {
        l.type(sw, {"vlan 10"});
        l.on_interface(sw, "fastethernet0/1", {"switchport mode trunk"});
        l.on_interface(sw, "fastethernet0/2", {"switchport access vlan 10"});
    }
    return lab;
}

Row trunk_reply_row() {
    // Only the one station's ping runs: the far station's address reaches
    // the near switch in its replies alone.
    const auto clear_tables = [](Lab& lab) {
        for (const char* sw : {"SW1", "SW2"}) lab.exec(sw, "clear mac-address-table");
    };
    return {"replies crossing a trunk in VLAN 10 and in VLAN 1",
            [] { return trunk_pair(); },
            {{"converged, the tables cleared", clear_tables, 45, {}},
             {"PC1 pings PC3, PC2 pings PC4", nullptr, 0,
              {answered_untagged("PC1", "192.168.10.13"), answered_untagged("PC2", "192.168.1.14")}},
             // Learnt addresses stay while their stations are heard within
             // the ageing time.
             {"ten seconds later", nullptr, 10,
              {listed("SW1", "PC3", "Ethernet0", "10", "Fa0/1"), listed("SW2", "PC1", "Ethernet0", "10", "Fa0/1"),
               listed("SW1", "PC1", "Ethernet0", "10", "Fa0/2"), listed("SW1", "PC4", "Ethernet0", "1", "Fa0/1"),
               listed("SW2", "PC2", "Ethernet0", "1", "Fa0/1")}}}};
}

class Vlan_Frame_Fault_Injection : public ::testing::TestWithParam<int> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Vlan_Frame_Fault_Injection, EveryFrameIsInTheVlanItsPortsSay) {
    const Row rows[] = {stick_row(), trunk_from_access_row(), trunk_reply_row()};
    run_row(rows[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Rows, Vlan_Frame_Fault_Injection, ::testing::Range(0, 3));

}  // namespace
}  // namespace fault_injection
