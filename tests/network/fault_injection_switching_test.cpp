// Switched and dial-up labs with a fault injected: a triangle of 2950s whose
// spanning tree fails over when a link is shut and heals when it opens, VTP
// server and clients whose ports keep their VLANs when the server adds one,
// a station whose gateway is unreachable, an address taken off a router, and
// a CHAP mismatch that keeps a dial-up line down. The rows run like the
// routed ones, with the same check after every step.

#include <string>

#include "platform/text.h"
#include "simulator/switching/switching.h"
#include "tests/network/fault_injection.h"

namespace fault_injection {
namespace {

// A lab with switches and stations: the panel's Ethernet keepalives run, and
// every device is woken and named as it is added.
class Switch_Lab : public Lab {
public:
    Switch_Lab() { panel.Start_Keepalive_Timer(); }
    ~Switch_Lab() override { panel.Stop_Keepalive_Timer(); }

    frmDocument& add_named_switch(const std::string& host) {
        frmDocument& window = add_switch("2950");
        name(host, window);
        seams.Switches().Initialize_STP_Interfaces_To_Defaults(window);
        type(host, {"", "enable", "configure terminal", "hostname " + host});
        return window;
    }
    frmDocument& add_named_station(const std::string& host, const std::string& address, const std::string& gateway) {
        frmDocument& window = add_station();
        name(host, window);
        type(host, {"", "ipconfig /ip " + address + " 255.255.255.0", "ipconfig /dg " + gateway});
        return window;
    }
    // The cable's far end of a device's interface: host and interface name.
    std::pair<std::string, std::string> far_end(const std::string& host, const std::string& interface) {
        const std::string own = name_of((*this)[host]);
        for (int k = 1; k <= cable_count; ++k) {
            const shell::Cable_Record& c = cable_table[k];
            const bool first = text::equals_ignore_case(c.dev1name, own) && text::equals_ignore_case(c.dev1interface, interface);
            const bool second = text::equals_ignore_case(c.dev2name, own) && text::equals_ignore_case(c.dev2interface, interface);
            if (!first && !second) continue;
            const std::string far_name = first ? c.dev2name : c.dev1name;
            for (const auto& [far_host, window] : devices())
                if (name_of(*window) == far_name) return {far_host, first ? c.dev2interface : c.dev1interface};
        }
        return {};
    }
};

const std::string kSwitches[] = {"SW1", "SW2", "SW3"};

// The switch of the triangle that blocks a port, and that port ("" when none).
std::pair<std::string, std::string> blocked_port(Lab& lab) {
    for (const std::string& host : kSwitches) {
        const Device_Record& d = lab[host].Record;
        for (int i = 1; i <= d.Interface_Count; ++i)
            if (d.Interfaces[i].Stp_Blocked == kTrue) return {host, d.Interfaces[i].Interface_Name};
    }
    return {};
}

std::string short_port(const std::string& name) { return "fastethernet" + name.substr(name.find('0')); }

// The faulted link of the triangle row: the blocking switch's root port and
// its far end, found once converged.
struct Triangle_Fault {
    std::string blocking, blocked, root_port, far_host, far_port;
};

// SW1 Fa0/1-SW2 Fa0/1, SW2 Fa0/2-SW3 Fa0/2, SW3 Fa0/1-SW1 Fa0/2; a 2621 on
// SW1 Fa0/12, stations on SW2 and SW3 Fa0/5.
std::unique_ptr<Switch_Lab> triangle() {
    auto lab = std::make_unique<Switch_Lab>();
    for (const std::string& host : kSwitches) lab->add_named_switch(host);
    frmDocument& router = lab->add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    lab->add_named_station("PC2", "10.1.1.12", "10.1.1.1");
    lab->add_named_station("PC3", "10.1.1.13", "10.1.1.1");
    Switch_Lab& l = *lab;
    l.cable(l["SW1"], "FastEthernet0/1", l["SW2"], "FastEthernet0/1", "Ethernet");
    l.cable(l["SW2"], "FastEthernet0/2", l["SW3"], "FastEthernet0/2", "Ethernet");
    l.cable(l["SW3"], "FastEthernet0/1", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/12", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW2"], "FastEthernet0/5", "Ethernet");
    l.cable(l["PC3"], "Ethernet0", l["SW3"], "FastEthernet0/5", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("R1", "fastethernet0/0", {"ip address 10.1.1.1 255.255.255.0", "no shutdown"});
    return lab;
}

// Every ping of the router's answered.
Expectation answers_all(const std::string& host, const std::string& address) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "ping " + address);
        if (has(shown, "Success rate is 100 percent (5/5)")) return {};
        return host + " ping " + address + " lost replies:" + shown;
    };
}

Expectation one_port_blocks(bool expected) {
    return [=](Lab& lab) -> std::string {
        int blocked = 0;
        for (const std::string& host : kSwitches) {
            const Device_Record& d = lab[host].Record;
            for (int i = 1; i <= d.Interface_Count; ++i) blocked += d.Interfaces[i].Stp_Blocked == kTrue ? 1 : 0;
        }
        if (blocked == (expected ? 1 : 0)) return {};
        return std::to_string(blocked) + " ports of the triangle block";
    };
}

Row triangle_row() {
    auto fault = std::make_shared<Triangle_Fault>();
    Row row{"2950 triangle, a root port's link shut", [] { return std::unique_ptr<Lab>(triangle()); }, {}};
    row.steps.push_back({"converged", nullptr, 60,
                         {one_port_blocks(true), answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13")}});
    row.steps.push_back({"the far end of the blocking switch's root port shut",
                         [fault](Lab& lab) {
                             auto& l = static_cast<Switch_Lab&>(lab);
                             std::tie(fault->blocking, fault->blocked) = blocked_port(lab);
                             ASSERT_FALSE(fault->blocking.empty());
                             fault->root_port = lab[fault->blocking].Record.Stp_Root_Port;
                             std::tie(fault->far_host, fault->far_port) = l.far_end(fault->blocking, fault->root_port);
                             ASSERT_FALSE(fault->far_host.empty()) << fault->root_port;
                             l.on_interface(fault->far_host, short_port(fault->far_port), {"shutdown"});
                         },
                         20,
                         {[fault](Lab& lab) -> std::string {
                              // On its way: not forwarding yet, but no longer blocking.
                              const std::string stage = lab.exec(fault->blocking, "show spanning-tree");
                              const std::string row = "Fa0/" + fault->blocked.substr(fault->blocked.find('/') + 1);
                              const std::size_t at = stage.find(row + " ");
                              if (at == std::string::npos) return fault->blocking + " lists no " + row + ":" + stage;
                              const std::string line = stage.substr(at, stage.find("\r\n", at) - at);
                              if (has(line, " LIS ") || has(line, " LRN ")) return {};
                              return fault->blocking + " shows " + line;
                          },
                          [fault](Lab& lab) -> std::string {
                              const std::string shown = lab.exec(fault->blocking, "show interfaces " + short_port(fault->root_port));
                              if (has(shown, fault->root_port + " is down, line protocol is down")) return {};
                              return fault->blocking + " " + fault->root_port + " whose far end is shut:" + shown;
                          },
                          [fault](Lab& lab) -> std::string {
                              const std::string tree = lab.exec(fault->far_host, "show spanning-tree");
                              const std::string row = "Fa0/" + fault->far_port.substr(fault->far_port.find('/') + 1) + " ";
                              if (!has(tree, row)) return {};
                              return fault->far_host + " still lists its shut " + fault->far_port + ":" + tree;
                          }}});
    row.steps.push_back({"failed over", nullptr, 30,
                         {one_port_blocks(false), answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13"),
                          [fault](Lab& lab) -> std::string {
                              const Interface_Record& port = network_test::Network_Fixture::port(lab[fault->blocking], fault->blocked);
                              if (port.Shutdown == kFalse && lab[fault->blocking].Record.Stp_Root_Port == fault->blocked) return {};
                              return fault->blocking + " " + fault->blocked + " does not forward as the root port";
                          }}});
    row.steps.push_back({"the link opened again",
                         [fault](Lab& lab) {
                             lab.on_interface(fault->far_host, short_port(fault->far_port),
                                                                        {"no shutdown"});
                         },
                         30, {one_port_blocks(true), answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13")}});
    return row;
}

// ---- VTP ---------------------------------------------------------------------------

std::string access_vlan(Lab& lab, const std::string& host) {
    return network_test::Network_Fixture::port(lab[host], "FastEthernet0/5").Vlan;
}

// SW1 serves domain LAB with VLANs 10 and 20, trunked to the clients SW2 and
// SW3, whose Fa0/5 are in VLAN 10 and 20; SW3 keeps a VLAN 30 of its own.
std::unique_ptr<Lab> vtp_lab() {
    auto lab = std::make_unique<Switch_Lab>();
    for (const std::string& host : kSwitches) lab->add_named_switch(host);
    Switch_Lab& l = *lab;
    l.cable(l["SW1"], "FastEthernet0/1", l["SW2"], "FastEthernet0/1", "Ethernet");
    l.cable(l["SW1"], "FastEthernet0/2", l["SW3"], "FastEthernet0/1", "Ethernet");
    l.mark_cabled_ports();
    l.type("SW1", {"vtp domain LAB", "vtp mode server", "vlan 10", "vlan 20"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
    l.on_interface("SW1", "fastethernet0/2", {"switchport mode trunk"});
    const std::pair<const char*, const char*> clients[] = {{"SW2", "10"}, {"SW3", "20"}};
    for (const auto& [host, vlan] : clients) {
        l.type(host, {"vtp domain LAB", "vtp mode client"});
        l.on_interface(host, "fastethernet0/1", {"switchport mode trunk"});
        l.on_interface(host, "fastethernet0/5", {"switchport access vlan " + std::string(vlan)});
    }
    return lab;
}

Expectation keeps_port_vlan(const std::string& host, const std::string& vlan) {
    return [=](Lab& lab) -> std::string {
        std::string failure;
        if (access_vlan(lab, host) != vlan) failure += host + " Fa0/5 is in VLAN " + access_vlan(lab, host) + ". ";
        const std::string config = lab.exec(host, "show running-config");
        if (!has(config, "interface FastEthernet0/5\r\n switchport access vlan " + vlan + "\r\n"))
            failure += host + " lost its access line:" + config;
        return failure;
    };
}

Expectation knows_vlan(const std::string& host, int vlan) {
    return [=](Lab& lab) -> std::string {
        const Switch_Settings& s = lab[host].Record.Switch_Settings;
        for (int k = 1; k <= s.Vlan_Count; ++k)
            if (s.Vlan_Table[k].Vlan_Number == vlan) return {};
        return host + " does not know VLAN " + std::to_string(vlan);
    };
}

Row vtp_row() {
    Row row{"VTP server and clients, a VLAN added on the server", [] { return vtp_lab(); }, {}};
    row.steps.push_back({"advertised",
                         nullptr,
                         35,
                         {knows_vlan("SW2", 10), knows_vlan("SW3", 20), keeps_port_vlan("SW2", "10"),
                          keeps_port_vlan("SW3", "20")}});
    row.steps.push_back({"VLAN 30 added on the server",
                         [](Lab& lab) { lab.type("SW1", {"vlan 30"}); },
                         35,
                         {knows_vlan("SW2", 30), knows_vlan("SW3", 30), keeps_port_vlan("SW2", "10"),
                          keeps_port_vlan("SW3", "20")}});
    row.steps.push_back({"the server's Fa0/5 moved to VLAN 30",
                         [](Lab& lab) {
                             lab.on_interface("SW1", "fastethernet0/5",
                                                                        {"switchport access vlan 30"});
                         },
                         35, {keeps_port_vlan("SW2", "10"), keeps_port_vlan("SW3", "20")}});
    return row;
}

// ---- A station whose gateway does not answer ------------------------------------------

// PC1 192.168.10.11 (gateway 192.168.10.1, which nothing holds) and PC2
// 192.168.20.12 on one 2950, in one VLAN.
std::unique_ptr<Lab> stations_without_gateway() {
    auto lab = std::make_unique<Switch_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_switch("SW1");
    l.add_named_station("PC1", "192.168.10.11", "192.168.10.1");
    l.add_named_station("PC2", "192.168.20.12", "192.168.20.1");
    l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.mark_cabled_ports();
    return lab;
}

// A station's ping: answered or not.
Expectation station_pings(const std::string& host, const std::string& address, bool answered) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"ping " + address});
        if (has(shown, "Reply from " + address) == answered) return {};
        return host + " ping " + address + (answered ? " got no reply:" : " was answered:") + shown;
    };
}

Row station_row() {
    Row row{"stations of two subnets on one VLAN, the gateway unreachable", [] { return stations_without_gateway(); }, {}};
    // Each station has heard the other (their gateway requests flood the
    // VLAN); still neither sends past its own subnet but to its gateway.
    row.steps.push_back({"both asked for their gateways",
                         [](Lab& lab) {
                             lab.type("PC2", {"ping 192.168.10.11"});
                             lab.type("PC1", {"ping 192.168.20.12"});
                         },
                         5,
                         {station_pings("PC1", "192.168.20.12", false), station_pings("PC2", "192.168.10.11", false)}});
    row.steps.push_back({"PC2 moved into PC1's subnet",
                         [](Lab& lab) { lab.type("PC2", {"ipconfig /ip 192.168.10.12 255.255.255.0"}); },
                         10, {station_pings("PC1", "192.168.10.12", true)}});
    return row;
}

// ---- An address taken off a router -----------------------------------------------------

std::unique_ptr<Lab> addressed_2621() {
    auto lab = std::make_unique<Switch_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_switch("SW1");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("R1", "fastethernet0/0", {"ip address 10.1.1.1 255.255.255.0", "no shutdown"});
    return lab;
}

Row no_address_row() {
    Row row{"2621 FastEthernet0/0 address removed", [] { return addressed_2621(); }, {}};
    row.steps.push_back({"addressed", nullptr, 10, {holds("R1", "10.1.1.0", "C")}});
    row.steps.push_back({"no ip address",
                         [](Lab& lab) {
                             lab.on_interface("R1", "fastethernet0/0", {"no ip address"});
                         },
                         10,
                         {lacks("R1", "10.1.1.0"), [](Lab& lab) -> std::string {
                              const std::string shown = lab.exec("R1", "show ip route");
                              if (!has(shown, "10.1.1.0")) return {};
                              return "R1 still shows the network:" + shown;
                          }}});
    row.steps.push_back({"another address",
                         [](Lab& lab) {
                             lab.on_interface("R1", "fastethernet0/0",
                                                                        {"ip address 10.2.2.1 255.255.255.0"});
                         },
                         10, {holds("R1", "10.2.2.0", "C"), lacks("R1", "10.1.1.0")}});
    return row;
}

// ---- CHAP over a dial-on-demand ISDN line -------------------------------------------

// R1 and R2 (2503s) joined by an ISDN cable, PPP with CHAP on both BRIs; R2
// holds R1's password as typed in `r2_password_for_r1`.
std::unique_ptr<Lab> isdn_chap(const std::string& r2_password_for_r1) {
    auto lab = std::make_unique<Lab>();
    Lab& l = *lab;
    for (const char* host : {"R1", "R2"}) l.add_named_router(host, "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    shell::Cable_Record& isdn = l.cable(l["R1"], "Bri0", l["R2"], "Bri0", "ISDN");
    isdn.IsdnSwitchType = "basic-ni";
    isdn.Dev1Spid1 = "0155510000101";
    isdn.Dev2Spid1 = "0155520000101";
    isdn.Dev1Dial1 = "5552000";
    isdn.Dev2Dial1 = "5551000";
    l.mark_cabled_ports();
    const struct {
        const char* host;
        std::string peer, password, address, spid, dial;
    } ends[] = {{"R1", "R2", "cisco", "10.2.2.1", "0155510000101", "5552000"},
                {"R2", "R1", r2_password_for_r1, "10.2.2.2", "0155520000101", "5551000"}};
    for (const auto& end : ends) {
        l.type(end.host, {"username " + end.peer + " password " + end.password, "isdn switch-type basic-ni",
                          "dialer-list 1 protocol ip permit"});
        l.on_interface(end.host, "bri0",
                       {"ip address " + end.address + " 255.255.255.0", "encapsulation ppp", "ppp authentication chap",
                        "isdn spid1 " + end.spid, "dialer string " + end.dial, "dialer-group 1", "no shutdown"});
    }
    return lab;
}

Row chap_row(bool matching) {
    Row row{matching ? "ISDN dial-up, CHAP passwords matching" : "ISDN dial-up, CHAP passwords mismatched",
            [matching] { return isdn_chap(matching ? "cisco" : "other"); },
            {}};
    row.steps.push_back({"keepalives exchanged", nullptr, 10, {pings("R1", "10.2.2.2", matching)}});
    row.steps.push_back({"dialled again", nullptr, 10,
                         {pings("R1", "10.2.2.2", matching), pings("R2", "10.2.2.1", matching),
                          [matching](Lab& lab) -> std::string {
                              const Interface_Record& channel = lab["R1"].Record.Interfaces[network_test::Network_Fixture::index_of(lab["R1"], "Bri0") + 1];
                              if ((channel.Line_Protocol == "up") == matching) return {};
                              return "R1's B channel is " + channel.Line_Protocol;
                          }}});
    return row;
}

class Switched_Fault_Injection : public ::testing::TestWithParam<int> {};

TEST_P(Switched_Fault_Injection, TheLabHealsAndNoRouterRoutesThroughItself) {
    const Row rows[] = {triangle_row(), vtp_row(), station_row(), no_address_row(), chap_row(false), chap_row(true)};
    run_row(rows[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Rows, Switched_Fault_Injection, ::testing::Range(0, 6));

}  // namespace
}  // namespace fault_injection
