// Switched and dial-up labs with a fault injected: a triangle of 2950s whose
// spanning tree fails over when a link is shut and heals when it opens, VTP
// server and clients whose ports keep their VLANs when the server adds one,
// a station whose gateway is unreachable, an address taken off a router, a
// CHAP mismatch that keeps a dial-up line down; the spanning tree's
// tie-break on the segment away from the root and the repair of a root link
// (no loop after any second); a router on a stick whose station's port
// leaves its VLAN or whose VLAN is deleted; a station of another subnet
// beside a router without a route to it; the sample lab's first ping past
// the gateway, with each station given its gateway before or after its
// address; a switch port shut under a router and under a trunk with
// sub-interfaces (down at the next second, both displays agreeing); ISDN
// dialer maps to the far router's number (and to its own, which reaches
// no one); two stations telnetting through overload translation. The rows
// run like the routed ones, with the same check after every step.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/switching/switching.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// A lab with switches and stations: the panel's Ethernet keepalives run, and
// every device is woken and named as it is added.
class Switch_Lab : public Keepalive_Lab {
public:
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

// A port in the tree: cabled, its link up and not shut by the user (a link
// between switches that is down waits blocked for its link).
bool in_tree(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && port.Status != "down" && !Shut_Down_By_Command(port);
}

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
            for (int i = 1; i <= d.Interface_Count; ++i)
                blocked += d.Interfaces[i].Stp_Blocked == kTrue && in_tree(d.Interfaces[i]) ? 1 : 0;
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
    // The returning link comes back blocking and forwards after listening
    // and learning (two forward delays of 15 s), counted from the tick after
    // its line came up.
    row.steps.push_back({"the link opened again",
                         [fault](Lab& lab) {
                             lab.on_interface(fault->far_host, short_port(fault->far_port),
                                                                        {"no shutdown"});
                         },
                         40, {one_port_blocks(true), answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13")}});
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

// How each BRI dials the far router: its number as the dialer string, a
// dialer map to the far address with that number, or (what reaches no one)
// a map with the BRI's own number.
enum class Dialling { String, Map_To_Far, Map_To_Own };

// R1 (5551000) and R2 (5552000), 2503s on one ISDN cable whose keys name the
// number that reaches each end; PPP with CHAP on both BRIs; R2 holds R1's
// password as typed in `r2_password_for_r1`.
std::unique_ptr<Lab> isdn_lab(const std::string& r2_password_for_r1, Dialling dialling) {
    auto lab = std::make_unique<Lab>();
    Lab& l = *lab;
    for (const char* host : {"R1", "R2"}) l.add_named_router(host, "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    cable_isdn(l, {"R1", "0155510000101", "5551000"}, {"R2", "0155520000101", "5552000"});
    l.mark_cabled_ports();
    const struct {
        const char* host;
        std::string peer, password, address, far_address, spid, own, far;
    } ends[] = {{"R1", "R2", "cisco", "10.2.2.1", "10.2.2.2", "0155510000101", "5551000", "5552000"},
                {"R2", "R1", r2_password_for_r1, "10.2.2.2", "10.2.2.1", "0155520000101", "5552000", "5551000"}};
    for (const auto& end : ends) {
        l.type(end.host, {"username " + end.peer + " password " + end.password, "isdn switch-type basic-ni",
                          "dialer-list 1 protocol ip permit"});
        const std::string dial = dialling == Dialling::String
                                     ? "dialer string " + end.far
                                     : "dialer map ip " + end.far_address + " name " + end.peer + " broadcast " +
                                           (dialling == Dialling::Map_To_Far ? end.far : end.own);
        l.on_interface(end.host, "bri0",
                       {"ip address " + end.address + " 255.255.255.0", "encapsulation ppp", "ppp authentication chap",
                        "isdn spid1 " + end.spid, dial, "dialer-group 1", "no shutdown"});
    }
    return lab;
}

Row chap_row(bool matching) {
    Row row{matching ? "ISDN dial-up, CHAP passwords matching" : "ISDN dial-up, CHAP passwords mismatched",
            [matching] { return isdn_lab(matching ? "cisco" : "other", Dialling::String); },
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

// ---- Spanning tree's tie-break and repair ---------------------------------------------

// The switches of a lab, for the loop check.
std::vector<std::string> switch_hosts(Lab& lab) {
    std::vector<std::string> hosts;
    for (const auto& [host, window] : lab.devices())
        if (!window->Record.Device_Type.empty() && window->Record.Device_Type[0] == 'S') hosts.push_back(host);
    return hosts;
}

bool forwards(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && port.Shutdown != kTrue && port.Stp_Blocked != kTrue &&
           port.Status != "down";
}

// No set of switch-to-switch links whose both ends forward closes a loop.
Expectation loop_free() {
    return [](Lab& lab) -> std::string {
        auto& l = static_cast<Switch_Lab&>(lab);
        const std::vector<std::string> hosts = switch_hosts(lab);
        std::map<std::string, std::string> parent;
        for (const std::string& h : hosts) parent[h] = h;
        const std::function<std::string(const std::string&)> root = [&](const std::string& h) {
            return parent[h] == h ? h : parent[h] = root(parent[h]);
        };
        std::string found;
        for (const std::string& host : hosts) {
            const Device_Record& d = lab[host].Record;
            for (int i = 1; i <= d.Interface_Count; ++i) {
                const Interface_Record& port = d.Interfaces[i];
                if (!forwards(port)) continue;
                const auto [far_host, far_port] = l.far_end(host, port.Interface_Name);
                if (!parent.contains(far_host) || far_host + far_port < host + port.Interface_Name) continue;
                if (!forwards(network_test::Network_Fixture::port(lab[far_host], far_port))) continue;
                const std::string a = root(host), b = root(far_host);
                if (a == b) found += host + " " + port.Interface_Name + " - " + far_host + " " + far_port + " closes a loop. ";
                else parent[a] = b;
            }
        }
        return found;
    };
}

// Steps that wait one second each, the loop check after every one, and the
// expectations after the last.
void settle(Row& row, const std::string& what, const std::function<void(Lab&)>& act, int seconds,
            std::vector<Expectation> at_end) {
    for (int s = 1; s <= seconds; ++s) {
        Step step{what + ", second " + std::to_string(s), s == 1 ? act : nullptr, 1, {loop_free()}};
        if (s == seconds) step.expect.insert(step.expect.end(), at_end.begin(), at_end.end());
        row.steps.push_back(std::move(step));
    }
}

// A triangle whose segment away from the root joins two switches one hop
// from it: SW2 the root (the lowest bridge address), SW1 the next, SW3 the
// highest; SW1 Fa0/1-SW2 Fa0/1, SW2 Fa0/2-SW3 Fa0/2,
// SW3 Fa0/1-SW1 Fa0/2; a 2621 on SW1 Fa0/12, stations on SW2 and SW3 Fa0/5.
std::unique_ptr<Switch_Lab> ordered_triangle() {
    auto lab = std::make_unique<Switch_Lab>();
    std::vector<frmDocument*> made;
    for (int n = 0; n < 3; ++n) {
        made.push_back(&lab->add_switch("2950"));
        lab->seams.Switches().Initialize_STP_Interfaces_To_Defaults(*made.back());
    }
    std::sort(made.begin(), made.end(), [](frmDocument* a, frmDocument* b) {
        return a->Record.Base_Mac_Address < b->Record.Base_Mac_Address;
    });
    Switch_Lab& l = *lab;
    const char* names[] = {"SW2", "SW1", "SW3"};
    for (int n = 0; n < 3; ++n) {
        l.name(names[n], *made[n]);
        l.type(names[n], {"", "enable", "configure terminal", std::string("hostname ") + names[n]});
    }
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.add_named_station("PC2", "10.1.1.12", "10.1.1.1");
    l.add_named_station("PC3", "10.1.1.13", "10.1.1.1");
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

Expectation blocks_only(const std::string& host, const std::string& port) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const std::string& sw : kSwitches) {
            const Device_Record& d = lab[sw].Record;
            for (int i = 1; i <= d.Interface_Count; ++i) {
                const bool blocked = d.Interfaces[i].Stp_Blocked == kTrue && in_tree(d.Interfaces[i]);
                const bool wanted = sw == host && d.Interfaces[i].Interface_Name == port;
                if (blocked != wanted)
                    found += sw + " " + d.Interfaces[i].Interface_Name + (blocked ? " blocks. " : " does not block. ");
            }
        }
        return found;
    };
}

Expectation root_port_is(const std::string& host, const std::string& port) {
    return [=](Lab& lab) -> std::string {
        const Device_Record& d = lab[host].Record;
        if (d.Stp_Root_Port == port && forwards(network_test::Network_Fixture::port(lab[host], port))) return {};
        return host + "'s root port is " + d.Stp_Root_Port + ", not a forwarding " + port;
    };
}

Row tie_break_row() {
    Row row{"2950 triangle, the tie-break on the segment away from the root and the root link's repair",
            [] { return std::unique_ptr<Lab>(ordered_triangle()); }, {}};
    // A lab's ports forward from the load until the first BPDUs have been
    // weighed; the loop check begins once converged.
    row.steps.push_back({"started", nullptr, 59, {}});
    settle(row, "converged", nullptr, 1,
           {blocks_only("SW3", "FastEthernet0/1"), root_port_is("SW1", "FastEthernet0/1"),
            root_port_is("SW3", "FastEthernet0/2"), answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13")});
    // SW1's root link fails: SW3's blocked port takes over the segment; the
    // stations are reached through SW3 after the two forward delays (30 s),
    // counted once SW1's line has gone down (four silent keepalives) and SW3
    // has heard that SW1 no longer reaches the root (one BPDU tick).
    settle(row, "SW2 Fa0/1 shut",
           [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/1", {"shutdown"}); }, 45,
           {blocks_only("", ""), root_port_is("SW1", "FastEthernet0/2"), answers_all("R1", "10.1.1.12"),
            answers_all("R1", "10.1.1.13")});
    // The root link back: SW1's root port listens and learns before it
    // forwards, while SW3's port stops as soon as SW1 offers the better path.
    settle(row, "SW2 Fa0/1 opened again",
           [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/1", {"no shutdown"}); }, 40,
           {blocks_only("SW3", "FastEthernet0/1"), root_port_is("SW1", "FastEthernet0/1"),
            answers_all("R1", "10.1.1.12"), answers_all("R1", "10.1.1.13")});
    return row;
}

// ---- Router on a stick: a port moved out of its VLAN, a VLAN deleted -----------------------

// A 2621 with Fa0/0.10 (192.168.10.1) and Fa0/0.20 (192.168.20.1) on SW1's
// trunk Fa0/1; PC1 192.168.10.11 on Fa0/2 in VLAN 10, PC2 192.168.20.12 on
// Fa0/3 in VLAN 20.
std::unique_ptr<Lab> router_on_a_stick() {
    auto lab = std::make_unique<Switch_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_switch("SW1");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.add_named_station("PC1", "192.168.10.11", "192.168.10.1");
    l.add_named_station("PC2", "192.168.20.12", "192.168.20.1");
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.mark_cabled_ports();
    l.type("SW1", {"vlan 10", "vlan 20"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
    l.on_interface("SW1", "fastethernet0/2", {"switchport access vlan 10"});
    l.on_interface("SW1", "fastethernet0/3", {"switchport access vlan 20"});
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    l.on_interface("R1", "fastethernet0/0.10", {"encapsulation dot1q 10", "ip address 192.168.10.1 255.255.255.0"});
    l.on_interface("R1", "fastethernet0/0.20", {"encapsulation dot1q 20", "ip address 192.168.20.1 255.255.255.0"});
    return lab;
}

Row vlan_row() {
    Row row{"router on a stick, a station's port moved to another VLAN and its VLAN deleted",
            [] { return router_on_a_stick(); }, {}};
    row.steps.push_back({"converged", nullptr, 15,
                         {station_pings("PC1", "192.168.20.12", true), station_pings("PC2", "192.168.20.1", true),
                          [](Lab& lab) -> std::string {
                              const std::string shown = lab.exec("R1", "show ip route");
                              if (has(shown, "C    192.168.10.0 is directly connected, FastEthernet0/0.10\r\n") &&
                                  has(shown, "C    192.168.20.0 is directly connected, FastEthernet0/0.20\r\n")) {
                                  return {};
                              }
                              return "R1 does not name its sub-interfaces:" + shown;
                          }}});
    row.steps.push_back({"PC2's port moved to VLAN 10",
                         [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/3", {"switchport access vlan 10"}); },
                         5,
                         {station_pings("PC1", "192.168.20.12", false), station_pings("PC2", "192.168.20.1", false),
                          station_pings("PC1", "192.168.20.12", false)}});
    row.steps.push_back({"back in VLAN 20",
                         [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/3", {"switchport access vlan 20"}); },
                         5, {station_pings("PC1", "192.168.20.12", true), station_pings("PC2", "192.168.20.1", true)}});
    row.steps.push_back({"VLAN 20 deleted", [](Lab& lab) { lab.type("SW1", {"no vlan 20"}); }, 5,
                         {station_pings("PC1", "192.168.20.12", false), station_pings("PC2", "192.168.20.1", false)}});
    row.steps.push_back({"VLAN 20 made again", [](Lab& lab) { lab.type("SW1", {"vlan 20"}); }, 5,
                         {station_pings("PC1", "192.168.20.12", true), station_pings("PC2", "192.168.20.1", true)}});
    return row;
}

// ---- A station whose gateway does not exist, behind a working router --------------------------

// A 2621 at 192.168.10.1 on SW1 Fa0/1 (VLAN 1); PC1 192.168.10.11 (gateway
// 192.168.10.1) and PC2 192.168.20.12 (gateway 192.168.20.1, which nothing
// holds) on the same VLAN. The router has no route to 192.168.20.0.
std::unique_ptr<Lab> station_beside_a_router() {
    auto lab = std::make_unique<Switch_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_switch("SW1");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.add_named_station("PC1", "192.168.10.11", "192.168.10.1");
    l.add_named_station("PC2", "192.168.20.12", "192.168.20.1");
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("R1", "fastethernet0/0", {"ip address 192.168.10.1 255.255.255.0", "no shutdown"});
    return lab;
}

Expectation station_traces(const std::string& host, const std::string& address, bool answered) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"tracert " + address});
        if (has(shown, "*  *  *") != answered) return {};
        return host + " tracert " + address + (answered ? " got no answer:" : " was answered:") + shown;
    };
}

Row gateway_row() {
    Row row{"a station of another subnet beside a router that has no route to it",
            [] { return station_beside_a_router(); }, {}};
    row.steps.push_back({"both asked for their gateways",
                         [](Lab& lab) {
                             lab.type("PC2", {"ping 192.168.10.11"});
                             lab.type("PC1", {"ping 192.168.10.1"});
                         },
                         5,
                         {station_pings("PC1", "192.168.20.12", false),
                          // The gateway has no route there and says so.
                          [](Lab& lab) -> std::string {
                              const std::string shown = lab.type("PC1", {"tracert 192.168.20.12"});
                              if (has(shown, "\r\n 1 192.168.10.1 reports: Destination net unreachable.\r\n"))
                                  return {};
                              return "PC1 tracert 192.168.20.12 does not end on its gateway's report:" + shown;
                          },
                          station_pings("PC2", "192.168.10.11", false), station_pings("PC1", "192.168.10.1", true),
                          [](Lab& lab) -> std::string {
                              const std::string shown = lab.exec("R1", "show ip route");
                              if (!has(shown, "192.168.20.")) return {};
                              return "R1 routes to PC2's subnet:" + shown;
                          }}});
    return row;
}

// ---- The sample lab --------------------------------------------------------------------------

// The sample topology: R1 and R2 (2501s) joined Serial0-Serial0 (R1 the
// DCE), R1 Ethernet0 on SW1 Fa0/1, PC1 on Fa0/2 and PC2 on Fa0/3; R2's
// LAN 192.168.2.0 behind it, static routes both ways.
std::unique_ptr<Lab> sample_lab() {
    auto lab = std::make_unique<Switch_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    l.add_named_router("R2", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
    l.add_named_switch("SW1");
    for (const char* host : {"PC1", "PC2"}) l.name(host, l.add_station());
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.cable(l["R1"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
    l.on_interface("R1", "serial0", {"ip address 192.168.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.type("R1", {"ip route 192.168.2.0 255.255.255.0 192.168.12.2"});
    l.on_interface("R2", "serial0", {"ip address 192.168.12.2 255.255.255.0", "no shutdown"});
    l.on_interface("R2", "loopback0", {"ip address 192.168.2.1 255.255.255.0"});
    l.type("R2", {"ip route 192.168.1.0 255.255.255.0 192.168.12.1"});
    return lab;
}

// Each station given its address and gateway, in the order named.
void address_stations(Lab& lab, bool gateway_first) {
    const std::pair<const char*, const char*> stations[] = {{"PC1", "192.168.1.10"}, {"PC2", "192.168.1.11"}};
    for (const auto& [host, address] : stations) {
        const std::string ip = std::string("ipconfig /ip ") + address + " 255.255.255.0";
        const std::string dg = "ipconfig /dg 192.168.1.1";
        if (gateway_first) lab.type(host, {"", dg, ip});
        else lab.type(host, {"", ip, dg});
    }
}

// The station's first ping past its gateway: at most the first echo lost.
Expectation first_ping_answered(const std::string& host, const std::string& address) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"ping " + address});
        if (has(shown, "Received = 5") || has(shown, "Received = 4")) return {};
        return host + " ping " + address + " lost its echoes:" + shown;
    };
}

Row sample_row(bool gateway_first) {
    Row row{gateway_first ? "the sample lab, each station given its gateway before its address"
                          : "the sample lab, the first ping past the gateway",
            [] { return sample_lab(); }, {}};
    row.steps.push_back({"routers up", nullptr, 15, {}});
    // The stations ping at once, before their own next timer tick.
    row.steps.push_back({"stations addressed", [gateway_first](Lab& lab) { address_stations(lab, gateway_first); }, 0,
                         {first_ping_answered("PC2", "192.168.2.1"), first_ping_answered("PC1", "192.168.2.1"),
                          station_traces("PC1", "192.168.2.1", true), station_pings("PC2", "192.168.2.1", true)}});
    row.steps.push_back({"a while later", nullptr, 20,
                         {station_pings("PC1", "192.168.2.1", true), station_pings("PC2", "192.168.2.1", true),
                          station_traces("PC2", "192.168.2.1", true)}});
    return row;
}

// A station's route for one network stands beside its gateway: "ipconfig"
// still shows the gateway, pings past it still go through it, the station
// holds both routes, and its saved file keeps the gateway as its gateway.
Row station_route_row() {
    Row row{"the sample lab, a station given a route for one network beside its gateway",
            [] { return sample_lab(); }, {}};
    row.steps.push_back({"routers up", nullptr, 15, {}});
    row.steps.push_back(
        {"PC1 given a route for 10.9.9.0",
         [](Lab& lab) {
             address_stations(lab, false);
             lab.type("PC1", {"ip route 10.9.9.0 255.255.255.0 192.168.1.254"});
         },
         0,
         {[](Lab& lab) -> std::string {
              const std::string shown = lab.type("PC1", {"ipconfig"});
              if (has(shown, "Default Gateway . . . . . . . . . : 192.168.1.1\r\n")) return {};
              return "PC1's gateway moved:" + shown;
          },
          [](Lab& lab) -> std::string {
              const Device_Record& pc = lab["PC1"].Record;
              std::string routes;
              for (int k = 1; k <= std::min<int>(pc.Static_Route_Count, Device_Record::kMaxStaticRoutes); ++k)
                  routes += pc.Static_Routes[k].Network + " " + pc.Static_Routes[k].Mask + " " +
                            pc.Static_Routes[k].Next_Hop + ";";
              if (routes == "0.0.0.0 0.0.0.0 192.168.1.1;10.9.9.0 255.255.255.0 192.168.1.254;") return {};
              return "PC1's routes: " + routes;
          },
          [](Lab& lab) -> std::string {
              const std::string saved = config_files::Save_Form_Text(lab["PC1"].Record);
              if (has(saved, "ip route 10.9.9.0 255.255.255.0 192.168.1.254\r\n") &&
                  has(saved, "ipconfig /dg 192.168.1.1\r\n") && !has(saved, "ipconfig /dg 192.168.1.254"))
                  return {};
              return "PC1's saved file: " + saved;
          },
          station_pings("PC1", "192.168.2.1", true)}});
    return row;
}

// ---- A switch port shut under routers ---------------------------------------------------

// A 2621 on a stick (router_on_a_stick) and a 2501 whose Ethernet0
// (192.168.10.2) is on SW1 Fa0/4 in VLAN 10.
std::unique_ptr<Lab> routers_under_a_switch() {
    auto lab = router_on_a_stick();
    auto& l = static_cast<Switch_Lab&>(*lab);
    frmDocument& r2 = l.add_named_router("R2");
    l.cable(r2, "Ethernet0", l["SW1"], "FastEthernet0/4", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("SW1", "fastethernet0/4", {"switchport access vlan 10"});
    l.on_interface("R2", "ethernet0", {"ip address 192.168.10.2 255.255.255.0", "no shutdown"});
    return lab;
}

// The interface's state in "show ip interface brief" and in "show
// interfaces <name>": both the one expected ("up" or "down", status and line
// protocol alike).
Expectation line_shown(const std::string& host, const std::string& interface, const std::string& typed,
                       const std::string& state) {
    return [=](Lab& lab) -> std::string {
        std::string failure;
        const std::string brief = lab.exec(host, "show ip interface brief");
        const std::size_t at = brief.find(interface + " ");
        const std::string row = at == std::string::npos ? std::string() : brief.substr(at, brief.find("\r\n", at) - at);
        const std::string padded = state == "up" ? "up                    up" : "down                  down";
        if (!has(row, padded)) failure += host + " brief shows \"" + row + "\". ";
        const std::string full = lab.exec(host, "show interfaces " + typed);
        if (!has(full, interface + " is " + state + ", line protocol is " + state + "\r\n"))
            failure += host + " show interfaces " + typed + ":" + full.substr(0, 120);
        return failure;
    };
}

Row switch_port_shut_row() {
    Row row{"a 2950 port shut under a 2501 and under a 2621 trunk", [] { return routers_under_a_switch(); }, {}};
    const std::vector<Expectation> working = {
        holds("R1", "192.168.10.0", "C"), holds("R1", "192.168.20.0", "C"), holds("R2", "192.168.10.0", "C"),
        line_shown("R2", "Ethernet0", "ethernet0", "up"), line_shown("R1", "FastEthernet0/0.10", "fastethernet0/0.10", "up"),
        station_pings("PC1", "192.168.20.12", true), pings("R2", "192.168.10.1")};
    row.steps.push_back({"converged", nullptr, 15, working});
    // At the next one-second tick, not after missed keepalives.
    row.steps.push_back({"SW1 Fa0/1 and Fa0/4 shut",
                         [](Lab& lab) {
                             lab.on_interface("SW1", "fastethernet0/1", {"shutdown"});
                             lab.on_interface("SW1", "fastethernet0/4", {"shutdown"});
                         },
                         1,
                         {lacks("R1", "192.168.10.0"), lacks("R1", "192.168.20.0"), lacks("R2", "192.168.10.0"),
                          line_shown("R2", "Ethernet0", "ethernet0", "down"),
                          line_shown("R1", "FastEthernet0/0", "fastethernet0/0", "down"),
                          line_shown("R1", "FastEthernet0/0.10", "fastethernet0/0.10", "down"),
                          line_shown("R1", "FastEthernet0/0.20", "fastethernet0/0.20", "down"),
                          [](Lab& lab) -> std::string {
                              const std::string said = lab["R2"].txtout().Text;
                              if (has(said, "%LINEPROTO-5-UPDOWN: Line protocol on Interface Ethernet0, changed state to down"))
                                  return {};
                              return "R2 did not say its line went down";
                          },
                          pings("R2", "192.168.10.1", false)}});
    row.steps.push_back({"still shut", nullptr, 20,
                         {lacks("R1", "192.168.20.0"), lacks("R2", "192.168.10.0"),
                          line_shown("R2", "Ethernet0", "ethernet0", "down"),
                          line_shown("R1", "FastEthernet0/0.20", "fastethernet0/0.20", "down")}});
    row.steps.push_back({"opened again",
                         [](Lab& lab) {
                             lab.on_interface("SW1", "fastethernet0/1", {"no shutdown"});
                             lab.on_interface("SW1", "fastethernet0/4", {"no shutdown"});
                         },
                         6, working});
    return row;
}

// ---- ISDN dialling the far router's number ------------------------------------------------

// The router's ping: all answered, or none and no round trip reported.
Expectation dial_ping(const std::string& host, const std::string& address, bool answered) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "ping " + address);
        if (answered && has(shown, "Success rate is 100 percent")) return {};
        if (!answered && has(shown, "Success rate is 0 percent (0/5)") && !has(shown, "round-trip")) return {};
        return host + " ping " + address + ":" + shown;
    };
}

Expectation isdn_calls(const std::string& host, bool call) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show isdn status");
        if (has(shown, call ? "1 Active Layer 3 Call(s)" : "0 Active Layer 3 Call(s)")) return {};
        return host + " show isdn status:" + shown;
    };
}

Row isdn_dial_row(bool far_number) {
    Row row{far_number ? "ISDN dialer maps to the far router's number" : "ISDN dialer maps to each router's own number",
            [far_number] { return isdn_lab("cisco", far_number ? Dialling::Map_To_Far : Dialling::Map_To_Own); }, {}};
    row.steps.push_back({"keepalives exchanged", nullptr, 10,
                         {dial_ping("R1", "10.2.2.2", far_number), isdn_calls("R1", far_number),
                          dial_ping("R2", "10.2.2.1", far_number)}});
    return row;
}

// ---- Telnet through address translation ----------------------------------------------------

// Edge (2621): Fa0/0 192.168.1.1 inside on SW1 Fa0/1, Serial0 200.1.1.1
// outside (the DCE), overload on Serial0 for access list 1, a default route to ISP
// (2501: Serial0 200.1.1.2, Loopback0 172.16.1.1, vty password and login);
// PC1 .11 on Fa0/2, PC2 .12 on Fa0/3.
// Telnet between devices as the program runs it: the session links and the
// closer of "exit" at the target installed.
class Telnet_Lab : public Switch_Lab {
public:
    Telnet_Lab() {
        state.set_telnet_links(&links_);
        execute_cmd::Set_Originator_Session_Closer(&network::Telnet_Session_Links::Close_Originator_Session);
    }
    ~Telnet_Lab() override {
        execute_cmd::Set_Originator_Session_Closer(nullptr);
        state.set_telnet_links(nullptr);
    }

private:
    network::Telnet_Session_Links links_;
};

std::unique_ptr<Lab> nat_overload_lab() {
    auto lab = std::make_unique<Telnet_Lab>();
    Switch_Lab& l = *lab;
    l.add_named_switch("SW1");
    frmDocument& edge = l.add_named_router("Edge", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}}, "0");
    frmDocument& isp = l.add_named_router("ISP");
    l.add_named_station("PC1", "192.168.1.11", "192.168.1.1");
    l.add_named_station("PC2", "192.168.1.12", "192.168.1.1");
    l.cable(edge, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["PC1"], "Ethernet0", l["SW1"], "FastEthernet0/2", "Ethernet");
    l.cable(l["PC2"], "Ethernet0", l["SW1"], "FastEthernet0/3", "Ethernet");
    l.cable(edge, "Serial0", isp, "Serial0", "Serial");
    l.mark_cabled_ports();
    l.on_interface("Edge", "fastethernet0/0", {"ip address 192.168.1.1 255.255.255.0", "ip nat inside", "no shutdown"});
    l.on_interface("Edge", "serial0",
                   {"ip address 200.1.1.1 255.255.255.0", "ip nat outside", "clock rate 64000", "no shutdown"});
    l.type("Edge", {"access-list 1 permit 192.168.1.0 0.0.0.255", "ip nat inside source list 1 interface serial0 overload",
                    "ip route 0.0.0.0 0.0.0.0 200.1.1.2"});
    l.on_interface("ISP", "serial0", {"ip address 200.1.1.2 255.255.255.0", "no shutdown"});
    l.on_interface("ISP", "loopback0", {"ip address 172.16.1.1 255.255.255.0"});
    l.type("ISP", {"line vty 0 4", "password cisco", "login", "exit"});
    return lab;
}

// The lines of a display that hold the text.
int lines_with(const std::string& shown, const std::string& part) {
    int found = 0;
    for (std::size_t at = shown.find(part); at != std::string::npos; at = shown.find(part, at + part.size())) ++found;
    return found;
}

// ISP's vty lines: so many, each from the outside address, and no line
// held for a session that is gone.
Expectation isp_users(int sessions) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec("ISP", "show users");
        const std::size_t held = lab["ISP"].Vty_Originators().size();
        if (lines_with(shown, " vty ") == sessions && lines_with(shown, "200.1.1.1") == sessions &&
            !has(shown, "192.168.") && held == static_cast<std::size_t>(sessions))
            return {};
        return "ISP show users, " + std::to_string(sessions) + " sessions wanted (" + std::to_string(held) +
               " vty lines held):" + shown;
    };
}

// Edge's tcp translation of each station's session, each its own outside port.
Expectation tcp_rows(const std::vector<std::string>& stations) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec("Edge", "show ip nat translations");
        std::string failure;
        std::vector<std::string> ports;
        for (const std::string& station : stations) {
            const std::size_t at = shown.find("tcp 200.1.1.1:");
            std::size_t row_at = std::string::npos;
            for (std::size_t k = at; k != std::string::npos; k = shown.find("tcp 200.1.1.1:", k + 1)) {
                const std::string row = shown.substr(k, shown.find("\r\n", k) - k);
                if (has(row, " " + station + ":") && has(row, "200.1.1.2:23       200.1.1.2:23")) row_at = k;
            }
            if (row_at == std::string::npos) {
                failure += "no tcp row for " + station + ". ";
                continue;
            }
            const std::size_t port_at = row_at + std::string("tcp 200.1.1.1:").size();
            ports.push_back(shown.substr(port_at, shown.find(' ', port_at) - port_at));
        }
        if (ports.size() == 2 && ports[0] == ports[1]) failure += "both sessions have port " + ports[0] + ". ";
        if (lines_with(shown, "tcp ") != static_cast<int>(stations.size())) failure += "other tcp rows. ";
        return failure.empty() ? failure : failure + shown;
    };
}

// A station opens a session to ISP with the password typed.
std::function<void(Lab&)> telnet_from(const std::string& station, const std::string& password) {
    return [=](Lab& lab) { lab.type(station, {"telnet 200.1.1.2", password}); };
}

Expectation in_session(const std::string& station, bool session) {
    return [=](Lab& lab) -> std::string {
        // The station's prompt names the device its session is in.
        const std::string prompt = lab[station].Prompt();
        if ((prompt.rfind("ISP", 0) == 0) == session) return {};
        return station + (session ? " is not in a session with ISP" : " is still in a session") + ":" +
               lab[station].txtout().Text.substr(lab[station].txtout().Text.size() > 400 ? lab[station].txtout().Text.size() - 400 : 0);
    };
}

Row nat_telnet_row() {
    Row row{"two stations telnetting through overload translation", [] { return nat_overload_lab(); }, {}};
    row.steps.push_back({"converged", nullptr, 15,
                         {station_pings("PC1", "172.16.1.1", true), station_pings("PC2", "172.16.1.1", true)}});
    row.steps.push_back({"PC2 telnets to ISP", telnet_from("PC2", "cisco"), 1,
                         {in_session("PC2", true), isp_users(1), tcp_rows({"192.168.1.12"})}});
    row.steps.push_back({"PC1 telnets to ISP too", telnet_from("PC1", "cisco"), 1,
                         {in_session("PC1", true), in_session("PC2", true), isp_users(2),
                          tcp_rows({"192.168.1.12", "192.168.1.11"})}});
    row.steps.push_back({"PC2 closes its session", [](Lab& lab) { lab.type("PC2", {"exit"}); }, 1,
                         {in_session("PC2", false), in_session("PC1", true), isp_users(1)}});
    row.steps.push_back({"PC1 closes its session", [](Lab& lab) { lab.type("PC1", {"exit"}); }, 1,
                         {in_session("PC1", false), isp_users(0)}});
    row.steps.push_back({"PC2 refused: a wrong password", telnet_from("PC2", "wrong"), 1,
                         {in_session("PC2", false), isp_users(0)}});
    row.steps.push_back({"PC2 again, and PC1", [](Lab& lab) {
                             telnet_from("PC2", "cisco")(lab);
                             telnet_from("PC1", "cisco")(lab);
                         },
                         1, {in_session("PC2", true), in_session("PC1", true), isp_users(2)}});
    return row;
}

class Switched_Fault_Injection : public ::testing::TestWithParam<int> {};

TEST_P(Switched_Fault_Injection, TheLabHealsAndNoRouterRoutesThroughItself) {
    const Row rows[] = {triangle_row(),         vtp_row(),           station_row(),        no_address_row(),
                        chap_row(false),        chap_row(true),      tie_break_row(),      vlan_row(),
                        gateway_row(),          sample_row(false),   sample_row(true),     station_route_row(),
                        switch_port_shut_row(), isdn_dial_row(true), isdn_dial_row(false), nat_telnet_row()};
    run_row(rows[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Rows, Switched_Fault_Injection, ::testing::Range(0, 16));

}  // namespace
}  // namespace fault_injection
