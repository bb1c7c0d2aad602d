// VLANs across trunks on 2950s and 3550s, one table over the switching labs:
// the classic triangle (a 3550 VTP server, two 2950 clients, a router on a
// stick, stations in VLANs 10, 20 and 30) with the root placed on each
// switch in turn by the draw of bridge addresses; a mesh of four switches;
// two switches joined by a redundant pair of trunks with the VLAN typed in
// the same pass as the trunks; a VLAN added to running trunks, then deleted
// and made again; a router and stations on VLAN 10 access ports of
// different switches. Every lab first runs with its ports in VLAN 1, as a
// lab loads, and is configured while it runs.
//
// After each step, in every VLAN: each switch shows exactly the ports that
// an independent reckoning of the tree blocks (the port with the worse path
// to that VLAN's root), the display and the forwarding agree, a broadcast
// reaches every switch and every device of the VLAN once and no other, no
// switch lists an address of a VLAN behind two ports, and every station
// reaches every device of its VLAN.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/test_support.h"
#include "platform/text.h"
#include "simulator/devices/stp_tree.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_switch_labs.h"

namespace fault_injection {
namespace {

// A device of a VLAN that the VLAN's stations must reach: its host, its
// address in the VLAN, and whether it is a station (which pings too).
struct Member {
    std::string host, address;
    bool station = true;
};

class Trunk_Lab : public Keepalive_Lab {
public:
    std::vector<std::string> switches;
    std::map<std::string, std::vector<Member>> vlans;  // by VLAN number

    frmDocument& add_trunk_switch(const std::string& host, const std::string& model) {
        switches.push_back(host);
        return add_named_switch(host, model);
    }
    // A station on a switch's access port of the VLAN (the line is typed
    // by the row).
    void add_member_station(const std::string& host, const std::string& address, const std::string& sw, int port,
                            const std::string& vlan) {
        add_named_station(host, address, address.substr(0, address.rfind('.')) + ".1");
        cable((*this)[host], "Ethernet0", (*this)[sw], "FastEthernet0/" + std::to_string(port), "Ethernet");
        vlans[vlan].push_back({host, address, true});
    }
    // Switch to switch: a's port pa to b's port pb.
    void link(const std::string& a, int pa, const std::string& b, int pb) {
        cable((*this)[a], "FastEthernet0/" + std::to_string(pa), (*this)[b], "FastEthernet0/" + std::to_string(pb),
              "Ethernet");
    }
    void trunk(const std::string& sw, int port) {
        std::vector<std::string> lines;
        if ((*this)[sw].Record.Model == "3550") lines.push_back("switchport trunk encapsulation dot1q");
        lines.push_back("switchport mode trunk");
        type(sw, {"interface fastethernet0/" + std::to_string(port)});
        for (const std::string& line : lines) type(sw, {line});
        type(sw, {"exit"});
    }
    // The far end of a device's interface: host and interface name.
    std::pair<std::string, std::string> far_end(const std::string& device_name, const std::string& interface) {
        return cable_far_end(*this, device_name, interface);
    }
    bool is_switch(const std::string& host) const {
        return std::find(switches.begin(), switches.end(), host) != switches.end();
    }
};

Trunk_Lab& trunk_lab(Lab& lab) { return static_cast<Trunk_Lab&>(lab); }

int port_number(const std::string& name) { return std::stoi(name.substr(name.rfind('/') + 1)); }

// ---- The tree reckoned from the lab ------------------------------------------------

// A trunk between two switches, seen from one end.
struct Trunk_End {
    std::string sw;
    int port = 0;
    std::string peer;
    int peer_port = 0;
};

std::vector<Trunk_End> trunk_ends(Trunk_Lab& lab) {
    std::vector<Trunk_End> ends;
    for (const std::string& sw : lab.switches) {
        const Device_Record& d = lab[sw].Record;
        for (int i = 1; i <= d.Interface_Count; ++i) {
            const Interface_Record& port = d.Interfaces[i];
            if (!Stp_Port_Is_Trunk(port) || !Stp_In_Tree(port)) continue;
            const auto [peer, peer_interface] = lab.far_end(Lab::name_of(lab[sw]), port.Interface_Name);
            if (peer.empty() || !lab.is_switch(peer)) continue;
            ends.push_back({sw, i, peer, port_number(peer_interface)});
        }
    }
    return ends;
}

// The ports of switch-to-switch trunks that the VLAN's tree blocks, as
// 802.1D places them: every bridge at the VLAN's priority, so the lowest
// bridge address is the root; each other bridge's root port is its best
// path (cost, then the sender's address, the sender's port, its own port);
// on each link the end with the better offer (cost, address, port) is
// designated; every other port blocks.
std::set<std::pair<std::string, int>> reckoned_blocks(Trunk_Lab& lab) {
    const std::vector<Trunk_End> ends = trunk_ends(lab);
    std::map<std::string, std::string> address;
    for (const std::string& sw : lab.switches) address[sw] = lab[sw].Record.Base_Mac_Address;
    const std::string root = *std::min_element(lab.switches.begin(), lab.switches.end(),
                                               [&](const auto& a, const auto& b) { return address[a] < address[b]; });
    constexpr int kFar = 1 << 20;
    std::map<std::string, int> cost;
    for (const std::string& sw : lab.switches) cost[sw] = sw == root ? 0 : kFar;
    std::map<std::string, int> root_port;
    for (std::size_t pass = 0; pass <= lab.switches.size(); ++pass) {
        for (const std::string& sw : lab.switches) {
            if (sw == root) continue;
            std::tuple<int, std::string, int, int> best{kFar, "", 0, 0};
            for (const Trunk_End& end : ends) {
                if (end.sw != sw || cost[end.peer] >= kFar) continue;
                const std::tuple<int, std::string, int, int> path{cost[end.peer] + 10, address[end.peer], end.peer_port,
                                                                   end.port};
                if (path < best) best = path;
            }
            cost[sw] = std::get<0>(best);
            root_port[sw] = std::get<3>(best);
        }
    }
    std::set<std::pair<std::string, int>> blocked;
    for (const Trunk_End& end : ends) {
        if (end.sw != root && root_port[end.sw] == end.port) continue;
        const auto mine = std::make_tuple(cost[end.sw], address[end.sw], end.port);
        const auto theirs = std::make_tuple(cost[end.peer], address[end.peer], end.peer_port);
        if (theirs < mine) blocked.insert({end.sw, end.port});
    }
    return blocked;
}

// ---- What the switches show and do -------------------------------------------------

// In every VLAN of the lab (and VLAN 1): every switch lists each of its
// trunks to another switch, blocked exactly where the reckoned tree blocks
// it and forwarding elsewhere, its other ports of the VLAN forwarding; and
// the forwarding of frames follows the same state.
Expectation trees_as_reckoned() {
    return [](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        const std::set<std::pair<std::string, int>> blocked = reckoned_blocks(lab);
        std::vector<std::string> vlans{"1"};
        for (const auto& [vlan, members] : lab.vlans) vlans.push_back(vlan);
        std::set<std::pair<std::string, int>> trunks;
        for (const Trunk_End& end : trunk_ends(lab)) trunks.insert({end.sw, end.port});
        std::string found;
        for (const std::string& vlan : vlans) {
            for (const std::string& sw : lab.switches) {
                const std::map<int, std::string> states = shown_states(lab, sw, vlan);
                const Device_Record& device = lab[sw].Record;
                for (const auto& [sw_port, port] : trunks) {
                    if (sw_port != sw) continue;
                    const auto shown = states.find(port);
                    const std::string expected = blocked.count({sw, port}) != 0 ? "BLK" : "FWD";
                    if (shown == states.end() || shown->second != expected)
                        found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(port) + " shows \"" +
                                 (shown == states.end() ? "" : shown->second) + "\", not \"" + expected + "\". ";
                }
                for (const auto& [port, state] : states) {
                    if (trunks.count({sw, port}) == 0 && state != "FWD")
                        found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(port) + " shows " + state + ". ";
                    const bool forwards = Stp_Forwards(device, device.Interfaces[port], vlan);
                    if (forwards != (state == "FWD"))
                        found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(port) + " shows " + state + " but " +
                                 (forwards ? "forwards" : "does not forward") + ". ";
                }
            }
        }
        return found;
    };
}

// A broadcast of each VLAN, sent by the VLAN's first station, reaches each
// other device of the VLAN once and no device outside the VLAN, and no
// switch drops copies of a looping frame.
Expectation broadcasts_once() {
    return [](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        std::string found;
        for (const auto& [vlan, members] : lab.vlans) {
            const Member& from = members.front();
            const std::string sender = Lab::name_of(lab[from.host]);
            const std::string unused = from.address.substr(0, from.address.rfind('.')) + ".99";
            // The panel names the receiving end of each copy.
            std::map<std::string, std::string> host_of;
            for (const auto& [host, window] : lab.devices()) host_of[Lab::name_of(*window)] = host;
            const auto [first_switch, first_port] = lab.far_end(Lab::name_of(lab[from.host]), "Ethernet0");
            int sent = 0;
            std::map<std::string, int> heard;
            lab.panel.Delivery_Observer = [&](const std::string& device, const std::string& interface,
                                              const Packet_Record& packet) {
                if (packet.Packet_Kind != "PING-REQUEST" || packet.Destination_IP != unused) return;
                const std::string& host = host_of[device];
                if (host == first_switch && text::equals_ignore_case(interface, first_port)) ++sent;
                ++heard[host];
            };
            // The station pings an address nobody holds: each of its
            // requests is one broadcast.
            lab.type(from.host, {"ping " + unused});
            lab.panel.Delivery_Observer = nullptr;
            if (sent == 0) {
                found += from.host + " sent no broadcast in VLAN " + vlan + ". ";
                continue;
            }
            std::set<std::string> expected;
            for (const Member& m : members)
                if (m.host != from.host) expected.insert(m.host);
            // A switch hears a copy on each of its ports that a neighbour
            // forwards onto, blocked or not; the devices at the edge hear
            // what the tree lets through.
            for (const auto& [host, window] : lab.devices()) {
                if (lab.is_switch(host)) continue;
                const int wanted = expected.count(host) != 0 ? sent : 0;
                if (host != from.host && heard[host] != wanted)
                    found += host + " heard " + std::to_string(heard[host]) + " copies of " + std::to_string(sent) +
                             " broadcasts of VLAN " + vlan + " from " + from.host + ". ";
            }
        }
        if (lab.seams.Switches().Dropped_Copies() != 0) found += "copies of a looping frame were dropped. ";
        return found;
    };
}

// No switch lists an address of one VLAN behind two ports, in its table
// and (a 2950) in "show mac-address-table".
Expectation each_address_behind_one_port() {
    return [](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        std::string found;
        for (const std::string& sw : lab.switches) {
            const Window_Tables& tables = lab[sw].Tables;
            std::map<std::pair<std::string, std::string>, int16_t> seen;
            for (int i = 1; i <= tables.Switch_MAC_Count; ++i) {
                const Switch_MAC_Entry& entry = tables.Switch_MAC_Table[i];
                const auto [at, fresh] = seen.try_emplace({entry.Vlan, entry.MAC_Address}, entry.Port_Index);
                if (!fresh && at->second != entry.Port_Index)
                    found += sw + " holds " + entry.MAC_Address + " of VLAN " + entry.Vlan + " behind two ports. ";
            }
            if (lab[sw].Record.Model != "2950") continue;
            const std::string shown = lab.exec(sw, "show mac-address-table");
            std::map<std::pair<std::string, std::string>, std::string> listed;
            std::size_t at = 0;
            while ((at = shown.find("DYNAMIC    ", at)) != std::string::npos) {
                const std::size_t start = shown.rfind("\r\n", at) + 2;
                const std::string row = shown.substr(start, shown.find("\r\n", at) - start);
                std::istringstream words(row);
                std::string vlan, mac, type, port;
                words >> vlan >> mac >> type >> port;
                const auto [was, fresh] = listed.try_emplace({vlan, mac}, port);
                if (!fresh && was->second != port)
                    found += sw + " lists " + mac + " of VLAN " + vlan + " on " + was->second + " and " + port + ". ";
                at += 11;
            }
        }
        return found;
    };
}

// Every device of a VLAN reaches every other device of its VLAN.
Expectation members_reach_each_other() {
    return [](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        std::string found;
        for (const auto& [vlan, members] : lab.vlans) {
            for (const Member& from : members) {
                for (const Member& to : members) {
                    if (from.host == to.host) continue;
                    const Expectation reach = from.station ? station_pings(from.host, to.address)
                                                           : pings(from.host, to.address);
                    found += reach(lab);
                }
            }
        }
        return found;
    };
}

std::vector<Expectation> all_right() {
    return {trees_as_reckoned(), broadcasts_once(), each_address_behind_one_port(), members_reach_each_other()};
}

// The switch is the lowest bridge address of the lab: the root of every
// VLAN's tree.
Expectation root_is(const std::string& root) {
    return [=](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        for (const std::string& sw : lab.switches)
            if (sw != root && lab[sw].Record.Base_Mac_Address < lab[root].Record.Base_Mac_Address)
                return sw + " " + lab[sw].Record.Base_Mac_Address + " is below " + root + " " +
                       lab[root].Record.Base_Mac_Address;
        return {};
    };
}

// None of the switches' trunks to another switch forwards the VLAN yet (its
// tree is still listening or learning there), and no frame looped.
Expectation not_yet_forwarding(const std::string& vlan) {
    return [=](Lab& base) -> std::string {
        Trunk_Lab& lab = trunk_lab(base);
        std::string found;
        for (const Trunk_End& end : trunk_ends(lab)) {
            const std::map<int, std::string> states = shown_states(lab, end.sw, vlan);
            const auto shown = states.find(end.port);
            const Device_Record& device = lab[end.sw].Record;
            if (shown == states.end() || shown->second == "FWD" ||
                Stp_Forwards(device, device.Interfaces[end.port], vlan))
                found += end.sw + " Fa0/" + std::to_string(end.port) + " already forwards VLAN " + vlan + ". ";
        }
        if (lab.seams.Switches().Dropped_Copies() != 0) found += "copies of a looping frame were dropped. ";
        return found;
    };
}

// Lines typed at a router under a sub-interface on a stick.
void stick(Lab& lab, const std::string& router, const std::string& vlan) {
    lab.on_interface(router, "fastethernet0/0." + vlan,
                     {"encapsulation dot1q " + vlan, "ip address 192.168." + vlan + ".1 255.255.255.0"});
}

// ---- The triangle ------------------------------------------------------------------------

// SW1 (3550, VTP server) Fa0/11-SW2 Fa0/11, SW1 Fa0/12-SW3 Fa0/11 and
// SW2 Fa0/12-SW3 Fa0/12; R1 (2621) on SW1 Fa0/1 on a stick; PC11 on SW2
// Fa0/1 and PC12 on SW3 Fa0/1 in VLAN 10, PC21 on SW2 Fa0/2 in VLAN 20,
// PC31 on SW3 Fa0/2 in VLAN 30; PC41 and PC42 on Fa0/3 of SW2 and SW3
// for a VLAN added later. The seed draws the bridge addresses.
std::unique_ptr<Lab> triangle(uint32_t seed) {
    auto lab = std::make_unique<Trunk_Lab>();
    lab->random = platform::SeededRandom(seed);
    Trunk_Lab& l = *lab;
    l.add_trunk_switch("SW1", "3550");
    l.add_trunk_switch("SW2", "2950");
    l.add_trunk_switch("SW3", "2950");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.link("SW1", 11, "SW2", 11);
    l.link("SW1", 12, "SW3", 11);
    l.link("SW2", 12, "SW3", 12);
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.add_member_station("PC11", "192.168.10.11", "SW2", 1, "10");
    l.add_member_station("PC12", "192.168.10.12", "SW3", 1, "10");
    l.add_member_station("PC21", "192.168.20.21", "SW2", 2, "20");
    l.add_member_station("PC31", "192.168.30.31", "SW3", 2, "30");
    l.add_named_station("PC41", "192.168.40.41", "192.168.40.1");
    l.add_named_station("PC42", "192.168.40.42", "192.168.40.1");
    l.cable(l["PC41"], "Ethernet0", l["SW2"], "FastEthernet0/3", "Ethernet");
    l.cable(l["PC42"], "Ethernet0", l["SW3"], "FastEthernet0/3", "Ethernet");
    for (const char* vlan : {"10", "20", "30"}) l.vlans[vlan].push_back({"R1", std::string("192.168.") + vlan + ".1", false});
    l.mark_cabled_ports();
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    return lab;
}

// The triangle as the lab has it, typed while it runs: the VTP domain and
// the VLANs on the server, the clients, the trunks, the stations' ports and
// the router's sub-interfaces.
void configure_triangle(Lab& base) {
    Trunk_Lab& l = trunk_lab(base);
    l.type("SW1", {"vtp domain LAB", "vtp mode server", "vlan 10", "vlan 20", "vlan 30"});
    for (const char* host : {"SW2", "SW3"}) l.type(host, {"vtp domain LAB", "vtp mode client"});
    for (const char* host : {"SW1", "SW2", "SW3"})
        for (int port : {11, 12}) l.trunk(host, port);
    l.trunk("SW1", 1);
    const std::pair<const char*, int> ports[] = {{"SW2", 1}, {"SW3", 1}, {"SW2", 2}, {"SW3", 2}};
    const char* vlans[] = {"10", "10", "20", "30"};
    for (int k = 0; k < 4; ++k)
        l.on_interface(ports[k].first, "fastethernet0/" + std::to_string(ports[k].second),
                       {std::string("switchport access vlan ") + vlans[k]});
    for (const char* vlan : {"10", "20", "30"}) stick(l, "R1", vlan);
}

// The lab runs a while with every port in VLAN 1 (its loop blocked there),
// is configured, and is right once the clients have the VLANs (the server
// advertises every 30 s) and each VLAN's tree has gone through listening
// and learning (2 x 15 s); and still a minute later.
std::vector<Step> configured_while_running(const std::function<void(Lab&)>& configure, int settle,
                                           std::vector<Expectation> first) {
    const std::vector<Expectation> converged = all_right();
    first.insert(first.begin(), converged.begin(), converged.end());
    return {{"running in VLAN 1", nullptr, 40, {}},
            {"configured", configure, settle, first},
            {"a minute later", nullptr, 60, converged}};
}

Row triangle_row(const std::string& root, uint32_t seed) {
    return {"the triangle with " + root + " the root",
            [seed] { return triangle(seed); },
            configured_while_running(configure_triangle, 75, {root_is(root)})};
}

// A VLAN made on the server while the triangle's trunks run (and its ports
// and the router's sub-interface): its trunk ports listen and learn before
// they forward, and nothing loops meanwhile. Deleted, the VLAN's tree
// leaves the trunks; made again, it starts over.
Row vlan_added_row() {
    const auto add_vlan_40 = [](Lab& base) {
        Trunk_Lab& l = trunk_lab(base);
        l.type("SW1", {"vlan 40"});
        l.on_interface("SW2", "fastethernet0/3", {"switchport access vlan 40"});
        l.on_interface("SW3", "fastethernet0/3", {"switchport access vlan 40"});
        stick(l, "R1", "40");
        l.vlans["40"] = {{"PC41", "192.168.40.41"}, {"PC42", "192.168.40.42"}, {"R1", "192.168.40.1", false}};
    };
    Row row{"the triangle with SW2 the root, a VLAN added to its running trunks, deleted and made again",
            [] { return triangle(13); },
            configured_while_running(configure_triangle, 75, {root_is("SW2")})};
    row.steps.push_back({"VLAN 40 made on the server", add_vlan_40, 10, {not_yet_forwarding("40")}});
    row.steps.push_back({"VLAN 40 through listening and learning", nullptr, 30, all_right()});
    row.steps.push_back({"VLAN 40 deleted on the server", [](Lab& lab) { lab.type("SW1", {"no vlan 40"}); }, 10,
                         {[](Lab& lab) -> std::string {
                             std::string found;
                             for (const char* sw : {"SW1", "SW2", "SW3"})
                                 for (const auto& [port, state] : shown_states(lab, sw, "40"))
                                     if (port >= 11) found += std::string(sw) + " still runs VLAN 40 on Fa0/" +
                                                              std::to_string(port) + ". ";
                             return found;
                         }}});
    row.steps.push_back({"VLAN 40 made again", [](Lab& lab) { lab.type("SW1", {"vlan 40"}); }, 10,
                         {not_yet_forwarding("40")}});
    row.steps.push_back({"VLAN 40 through listening and learning again", nullptr, 30, all_right()});
    return row;
}

// ---- A mesh of four switches -------------------------------------------------------------

// SW1 (3550, VTP server), SW2 (3550), SW3 and SW4 (2950s) each trunked to
// each other: SWi's Fa0/(8+j) to SWj's Fa0/(8+i). R1 on SW1 Fa0/1 on a
// stick for VLANs 10, 20, 30 and 99; PC10A on SW3 Fa0/1 and PC10B on SW4
// Fa0/1 in VLAN 10, PC20 on SW2 Fa0/2 in VLAN 20, PC30 on SW4 Fa0/2 in
// VLAN 30, PC99 on SW3 Fa0/2 in VLAN 99.
std::unique_ptr<Lab> mesh() {
    auto lab = std::make_unique<Trunk_Lab>();
    lab->random = platform::SeededRandom(5);
    Trunk_Lab& l = *lab;
    l.add_trunk_switch("SW1", "3550");
    l.add_trunk_switch("SW2", "3550");
    l.add_trunk_switch("SW3", "2950");
    l.add_trunk_switch("SW4", "2950");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j) l.link("SW" + std::to_string(i), 8 + j, "SW" + std::to_string(j), 8 + i);
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.add_member_station("PC10A", "192.168.10.11", "SW3", 1, "10");
    l.add_member_station("PC10B", "192.168.10.12", "SW4", 1, "10");
    l.add_member_station("PC20", "192.168.20.21", "SW2", 2, "20");
    l.add_member_station("PC30", "192.168.30.31", "SW4", 2, "30");
    l.add_member_station("PC99", "192.168.99.91", "SW3", 2, "99");
    for (const char* vlan : {"10", "20", "30", "99"})
        l.vlans[vlan].push_back({"R1", std::string("192.168.") + vlan + ".1", false});
    l.mark_cabled_ports();
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    return lab;
}

void configure_mesh(Lab& base) {
    Trunk_Lab& l = trunk_lab(base);
    l.type("SW1", {"vtp domain LAB", "vtp mode server", "vlan 10", "vlan 20", "vlan 30", "vlan 99"});
    for (const char* host : {"SW2", "SW3", "SW4"}) l.type(host, {"vtp domain LAB", "vtp mode client"});
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (i != j) l.trunk("SW" + std::to_string(i), 8 + j);
    l.trunk("SW1", 1);
    const struct {
        const char* sw;
        int port;
        const char* vlan;
    } ports[] = {{"SW3", 1, "10"}, {"SW4", 1, "10"}, {"SW2", 2, "20"}, {"SW4", 2, "30"}, {"SW3", 2, "99"}};
    for (const auto& p : ports)
        l.on_interface(p.sw, "fastethernet0/" + std::to_string(p.port), {std::string("switchport access vlan ") + p.vlan});
    for (const char* vlan : {"10", "20", "30", "99"}) stick(l, "R1", vlan);
}

// ---- Two switches, a redundant pair of trunks ----------------------------------------------

// SW1 (2950) Fa0/11-SW2 (3550) Fa0/11 and Fa0/12-Fa0/12; PC1 on SW1 Fa0/1
// and PC2 on SW2 Fa0/1, in VLAN 11 once configured.
std::unique_ptr<Lab> redundant_pair() {
    auto lab = std::make_unique<Trunk_Lab>();
    lab->random = platform::SeededRandom(1);
    Trunk_Lab& l = *lab;
    l.add_trunk_switch("SW1", "2950");
    l.add_trunk_switch("SW2", "3550");
    l.link("SW1", 11, "SW2", 11);
    l.link("SW1", 12, "SW2", 12);
    l.add_member_station("PC1", "192.168.11.1", "SW1", 1, "11");
    l.add_member_station("PC2", "192.168.11.2", "SW2", 1, "11");
    l.mark_cabled_ports();
    return lab;
}

// On each switch in one pass: the host name, the VLAN, both trunks, the
// station's port, back to the privileged level.
void configure_pair(Lab& lab) {
    for (const char* sw : {"SW1", "SW2"}) {
        const bool is_3550 = lab[sw].Record.Model == "3550";
        std::vector<std::string> lines = {"end", "configure terminal", "hostname " + std::string(sw), "vlan 11"};
        for (const char* port : {"fastethernet0/11", "fastethernet0/12"}) {
            lines.push_back(std::string("interface ") + port);
            if (is_3550) lines.push_back("switchport trunk encapsulation dot1q");
            lines.push_back("switchport mode trunk");
        }
        for (const char* line : {"interface fastethernet0/1", "switchport access vlan 11", "end"}) lines.push_back(line);
        for (const std::string& line : lines) lab.type(sw, {line});
        lab.type(sw, {"configure terminal"});
    }
}

// ---- A router and stations on VLAN 10 access ports of two switches -----------------------

// SW1 Fa0/12-SW2 Fa0/12 (2950s), a trunk; VLAN 10 on both. R1 (2501) on
// SW1 Fa0/1 192.168.10.1, R3 on SW2 Fa0/1 192.168.10.3, PC1 on SW2 Fa0/5
// 192.168.10.11 (gateway .1), all in VLAN 10.
std::unique_ptr<Lab> routers_on_access_ports() {
    auto lab = std::make_unique<Trunk_Lab>();
    Trunk_Lab& l = *lab;
    l.add_trunk_switch("SW1", "2950");
    l.add_trunk_switch("SW2", "2950");
    l.add_named_router("R1");
    l.add_named_router("R3");
    l.link("SW1", 12, "SW2", 12);
    l.cable(l["R1"], "Ethernet0", l["SW1"], "FastEthernet0/1", "Ethernet");
    l.cable(l["R3"], "Ethernet0", l["SW2"], "FastEthernet0/1", "Ethernet");
    l.add_member_station("PC1", "192.168.10.11", "SW2", 5, "10");
    l.vlans["10"].push_back({"R1", "192.168.10.1", false});
    l.vlans["10"].push_back({"R3", "192.168.10.3", false});
    l.mark_cabled_ports();
    l.on_interface("R1", "ethernet0", {"ip address 192.168.10.1 255.255.255.0", "no shutdown"});
    l.on_interface("R3", "ethernet0", {"ip address 192.168.10.3 255.255.255.0", "no shutdown"});
    return lab;
}

void configure_routers_on_access_ports(Lab& base) {
    Trunk_Lab& l = trunk_lab(base);
    for (const char* sw : {"SW1", "SW2"}) {
        l.type(sw, {"vlan 10"});
        l.trunk(sw, 12);
        l.on_interface(sw, "fastethernet0/1", {"switchport access vlan 10"});
    }
    l.on_interface("SW2", "fastethernet0/5", {"switchport access vlan 10"});
}

std::vector<Row> vlan_trunk_rows() {
    return {triangle_row("SW1", 3),
            triangle_row("SW2", 13),
            triangle_row("SW3", 15),
            vlan_added_row(),
            {"a mesh of four switches, VLANs 10, 20, 30 and 99 from a VTP server", [] { return mesh(); },
             configured_while_running(configure_mesh, 75, {})},
            {"two switches with a redundant pair of trunks, the VLAN typed in the same pass",
             [] { return redundant_pair(); }, configured_while_running(configure_pair, 40, {})},
            {"a router and stations on VLAN 10 access ports of two switches", [] { return routers_on_access_ports(); },
             configured_while_running(configure_routers_on_access_ports, 40,
                                      {listed_in_vlan("SW1", "PC1", "10"), listed_in_vlan("SW1", "R3", "10"),
                                       listed_in_vlan("SW2", "R1", "10")})}};
}

class Vlan_Trunk_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Vlan_Trunk_Fault_Injection, EveryVlanBlocksItsLoopAndKeepsItsFrames) { run_row(vlan_trunk_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Vlan_Trunk_Fault_Injection, ::testing::Range<std::size_t>(0, vlan_trunk_rows().size()));

}  // namespace
}  // namespace fault_injection
