// Spanning tree per VLAN on a 2950 (SW1) and a 3550 (SW2) joined by two
// cables, SW1 Fa0/11-SW2 Fa0/11 and SW1 Fa0/12-SW2 Fa0/12, with VLAN 20
// made in SW2's VLAN database. Both links in VLAN 1: SW2 (the higher
// address) has Fa0/11 as its root port and blocks Fa0/12, and its VLAN 20
// ports form a tree of their own with SW2 as root; the root link failing
// and coming back moves the blocking. The links in different VLANs close
// no loop: nothing blocks, and each VLAN keeps its own link.
//
// A 3550 and two 2950s in a triangle of 802.1Q trunks, VTP server and
// clients, VLANs 10, 20 and 30 on access ports and a 2621 on a stick: one
// tree per VLAN over the trunks, one root per VLAN that every switch names,
// and a loop through an access link and a trunk blocked in that VLAN alone.
//
// The 5002's trunk and port displays after each "set": every field is what
// the switch holds, and the saved set holds the same.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/config_files.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_switch_labs.h"

namespace fault_injection {
namespace {

class Stp_Vlan_Lab : public Keepalive_Lab {
public:
    // A station on a switch port, in the subnet of its VLAN.
    void add_station_on(const std::string& host, const std::string& address, const std::string& sw, int port) {
        frmDocument& window = add_station();
        name(host, window);
        type(host, {"", "ipconfig /ip " + address + " 255.255.255.0"});
        cable(window, "Ethernet0", (*this)[sw], "FastEthernet0/" + std::to_string(port), "Ethernet");
    }
    void make_vlan_20(const std::string& sw) {
        type(sw, {"end", "vlan database", "vlan 20 name INSIDE", "exit", "configure terminal"});
    }
    void into_vlan_20(const std::string& sw, int port) {
        on_interface(sw, "fastethernet0/" + std::to_string(port), {"switchport access vlan 20"});
    }
};

// VLAN 1: PC1 on SW1 Fa0/1 (10.1.1.11), PC5 on SW2 Fa0/5 (10.1.1.15).
// VLAN 20 on SW2 Fa0/1-3: PC21-PC23 (10.20.0.21-23). With links_split,
// SW1 has VLAN 20 too, with PC24 on its Fa0/4 (10.20.0.24), and both ends
// of the Fa0/12 link are in VLAN 20.
std::unique_ptr<Lab> switch_pair(bool links_split) {
    auto lab = std::make_unique<Stp_Vlan_Lab>();
    // Bridge addresses are drawn at random: this draw gives the 2950 the
    // lower one, as in the lab (checked by the first step).
    lab->random = platform::SeededRandom(1);
    lab->add_named_switch("SW1", "2950");
    lab->add_named_switch("SW2", "3550");
    Stp_Vlan_Lab& l = *lab;
    for (int port : {11, 12})
        l.cable(l["SW1"], "FastEthernet0/" + std::to_string(port), l["SW2"], "FastEthernet0/" + std::to_string(port),
                "Ethernet");
    l.add_station_on("PC1", "10.1.1.11", "SW1", 1);
    l.add_station_on("PC5", "10.1.1.15", "SW2", 5);
    for (int k = 1; k <= 3; ++k) l.add_station_on("PC2" + std::to_string(k), "10.20.0.2" + std::to_string(k), "SW2", k);
    if (links_split) l.add_station_on("PC24", "10.20.0.24", "SW1", 4);
    l.mark_cabled_ports();
    l.make_vlan_20("SW2");
    for (int k = 1; k <= 3; ++k) l.into_vlan_20("SW2", k);
    if (links_split) {
        l.make_vlan_20("SW1");
        l.into_vlan_20("SW1", 4);
        l.into_vlan_20("SW1", 12);
        l.into_vlan_20("SW2", 12);
    }
    return lab;
}

// The state word of a port's row in a spanning-tree display ("" when the
// port has no row).
std::string row_state(const std::string& display, int port) {
    const std::string start = "\r\nFa0/" + std::to_string(port) + " ";
    const std::size_t at = display.find(start);
    if (at == std::string::npos) return {};
    const std::string row = display.substr(at + 2, display.find("\r\n", at + 2) - at - 2);
    for (const char* state : {"FWD", "BLK", "LIS", "LRN"})
        if (has(row, std::string(" ") + state + " ")) return state;
    return "?";
}

// The block of one VLAN's tree in "show spanning-tree", up to the next
// block.
std::string vlan_block(const std::string& display, const std::string& vlan) {
    const std::size_t at = display.find("\r\nVlan " + vlan + "\r\n");
    if (at == std::string::npos) return {};
    return display.substr(at, display.find("\r\nVlan ", at + 2) - at);
}

// The switch's tree for the VLAN has exactly these ports in these states,
// in "show spanning-tree" and in "show spanning-tree vlan <n>" (which shows
// that tree alone), and the switch is (or is not) that tree's root.
Expectation tree(const std::string& sw, const std::string& vlan, const std::vector<std::pair<int, std::string>>& rows,
                 bool root) {
    return [=](Lab& lab) -> std::string {
        const std::string all = lab.exec(sw, "show spanning-tree");
        const std::string alone = lab.exec(sw, "show spanning-tree vlan " + vlan);
        std::string found;
        for (const std::string& block : {vlan_block(all, vlan), vlan_block(alone, vlan)}) {
            if (block.empty()) {
                found += sw + " shows no tree for VLAN " + vlan + ":" + all + alone + "\n";
                continue;
            }
            for (int port = 1; port <= 24; ++port) {
                std::string expected;
                for (const auto& [p, state] : rows)
                    if (p == port) expected = state;
                const std::string shown = row_state(block, port);
                if (shown != expected)
                    found += sw + " VLAN " + vlan + " Fa0/" + std::to_string(port) + " shows \"" + shown + "\", not \"" +
                             expected + "\":" + block + "\n";
            }
            if (has(block, "This bridge is the root") != root)
                found += sw + " VLAN " + vlan + (root ? " is not" : " is") + " its own root:" + block + "\n";
        }
        if (has(alone, "\r\nVlan ") && has(alone.substr(alone.find("\r\nVlan ") + 2), "\r\nVlan "))
            found += sw + " \"show spanning-tree vlan " + vlan + "\" shows more than one tree:" + alone + "\n";
        return found;
    };
}

Expectation no_tree(const std::string& sw, const std::string& vlan) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(sw, "show spanning-tree vlan " + vlan);
        if (has(shown, "\r\n\r\nSpanning tree instance for vlan " + vlan + " does not exist.") && !has(shown, "\r\nVlan "))
            return {};
        return sw + " shows a tree for VLAN " + vlan + ":" + shown;
    };
}

Expectation root_port(const std::string& sw, const std::string& port) {
    return [=](Lab& lab) -> std::string {
        const std::string held = lab[sw].Record.Stp_Root_Port;
        return held == port ? std::string() : sw + "'s root port is " + held + ", not " + port;
    };
}

Expectation lower_address(const std::string& low, const std::string& high) {
    return [=](Lab& lab) -> std::string {
        if (lab[low].Record.Base_Mac_Address < lab[high].Record.Base_Mac_Address) return {};
        return low + " " + lab[low].Record.Base_Mac_Address + " is not below " + high + " " +
               lab[high].Record.Base_Mac_Address;
    };
}

const std::vector<std::pair<int, std::string>> kVlan20OnSw2 = {{1, "FWD"}, {2, "FWD"}, {3, "FWD"}};

Row both_links_in_vlan_1_row() {
    const std::vector<Expectation> converged = {
        lower_address("SW1", "SW2"),
        tree("SW1", "1", {{1, "FWD"}, {11, "FWD"}, {12, "FWD"}}, true),
        tree("SW2", "1", {{5, "FWD"}, {11, "FWD"}, {12, "BLK"}}, false),
        root_port("SW2", "FastEthernet0/11"),
        tree("SW2", "20", kVlan20OnSw2, true),
        no_tree("SW1", "20"),
        no_tree("SW2", "30"),
        station_pings("PC1", "10.1.1.15"),
        station_pings("PC21", "10.20.0.23")};
    return {"2950 and 3550 with two links in VLAN 1 and VLAN 20 ports on the 3550: Fa0/12 blocks in VLAN 1",
            [] { return switch_pair(false); },
            {{"converged", nullptr, 40, converged},
             // The root link fails: Fa0/12 takes over after listening and
             // learning (two forward delays), and blocks again once the link
             // is back.
             {"SW1 Fa0/11 shut", [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/11", {"shutdown"}); }, 45,
              {tree("SW2", "1", {{5, "FWD"}, {12, "FWD"}}, false), root_port("SW2", "FastEthernet0/12"),
               tree("SW2", "20", kVlan20OnSw2, true), station_pings("PC1", "10.1.1.15")}},
             {"SW1 Fa0/11 opened", [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/11", {"no shutdown"}); }, 45,
              converged}}};
}

Row links_in_different_vlans_row() {
    const std::vector<Expectation> converged = {
        tree("SW1", "1", {{1, "FWD"}, {11, "FWD"}}, true),
        tree("SW1", "20", {{4, "FWD"}, {12, "FWD"}}, true),
        tree("SW2", "1", {{5, "FWD"}, {11, "FWD"}}, false),
        tree("SW2", "20", {{1, "FWD"}, {2, "FWD"}, {3, "FWD"}, {12, "FWD"}}, false),
        station_pings("PC1", "10.1.1.15"),
        station_pings("PC24", "10.20.0.21")};
    return {"2950 and 3550 with one link in VLAN 1 and one in VLAN 20: no loop, nothing blocks",
            [] { return switch_pair(true); },
            {{"converged", nullptr, 40, converged},
             {"SW2 Fa0/11 shut", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/11", {"shutdown"}); }, 30,
              {tree("SW2", "20", {{1, "FWD"}, {2, "FWD"}, {3, "FWD"}, {12, "FWD"}}, false),
               station_pings("PC1", "10.1.1.15", false), station_pings("PC24", "10.20.0.22")}},
             {"SW2 Fa0/11 opened", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/11", {"no shutdown"}); }, 45,
              converged}}};
}

// ---- A triangle of trunks ---------------------------------------------------------

// SW1 (3550, VTP server) Fa0/11-SW2 Fa0/11, SW1 Fa0/12-SW3 Fa0/11 and
// SW2 Fa0/12-SW3 Fa0/12, all trunks; VLANs 10, 20 and 30 made on SW1 and
// learned by the clients SW2 and SW3 (2950s). R1 (2621) on SW1's trunk
// Fa0/1 routes 192.168.10.0, .20.0 and .30.0 (.1 each). PC11 on SW2 Fa0/1
// and PC12 on SW3 Fa0/1 in VLAN 10, PC21 on SW2 Fa0/2 in VLAN 20, PC31 on
// SW3 Fa0/2 in VLAN 30.
std::unique_ptr<Lab> trunk_triangle() {
    auto lab = std::make_unique<Stp_Vlan_Lab>();
    // This draw gives SW1 the lowest bridge address and SW3 the highest
    // (checked by the first step).
    lab->random = platform::SeededRandom(3);
    Stp_Vlan_Lab& l = *lab;
    l.add_named_switch("SW1", "3550");
    l.add_named_switch("SW2", "2950");
    l.add_named_switch("SW3", "2950");
    frmDocument& router = l.add_named_router("R1", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}});
    l.cable(l["SW1"], "FastEthernet0/11", l["SW2"], "FastEthernet0/11", "Ethernet");
    l.cable(l["SW1"], "FastEthernet0/12", l["SW3"], "FastEthernet0/11", "Ethernet");
    l.cable(l["SW2"], "FastEthernet0/12", l["SW3"], "FastEthernet0/12", "Ethernet");
    l.cable(router, "FastEthernet0/0", l["SW1"], "FastEthernet0/1", "Ethernet");
    const struct {
        const char* host;
        const char* address;
        const char* sw;
        int port;
        const char* vlan;
    } stations[] = {{"PC11", "192.168.10.11", "SW2", 1, "10"},
                    {"PC12", "192.168.10.12", "SW3", 1, "10"},
                    {"PC21", "192.168.20.21", "SW2", 2, "20"},
                    {"PC31", "192.168.30.31", "SW3", 2, "30"}};
    for (const auto& pc : stations) {
        const std::string address = pc.address;
        l.add_named_station(pc.host, address, address.substr(0, address.rfind('.')) + ".1");
        l.cable(l[pc.host], "Ethernet0", l[pc.sw], "FastEthernet0/" + std::to_string(pc.port), "Ethernet");
    }
    l.mark_cabled_ports();
    l.type("SW1", {"vtp domain LAB", "vtp mode server", "vlan 10", "vlan 20", "vlan 30"});
    for (const char* host : {"SW2", "SW3"}) l.type(host, {"vtp domain LAB", "vtp mode client"});
    l.on_interface("SW1", "fastethernet0/1", {"switchport mode trunk"});
    for (const char* host : {"SW1", "SW2", "SW3"})
        for (const char* port : {"fastethernet0/11", "fastethernet0/12"})
            l.on_interface(host, port, {"switchport mode trunk"});
    for (const auto& pc : stations)
        l.on_interface(pc.sw, "fastethernet0/" + std::to_string(pc.port),
                       {"switchport access vlan " + std::string(pc.vlan)});
    l.on_interface("R1", "fastethernet0/0", {"no shutdown"});
    for (const char* vlan : {"10", "20", "30"})
        l.on_interface("R1", "fastethernet0/0." + std::string(vlan),
                       {"encapsulation dot1q " + std::string(vlan),
                        "ip address 192.168." + std::string(vlan) + ".1 255.255.255.0"});
    return lab;
}

// The root a switch's tree of the VLAN names: "<priority> <address>".
std::string shown_root(Lab& lab, const std::string& sw, const std::string& vlan) {
    const std::string block = vlan_block(lab.exec(sw, "show spanning-tree vlan " + vlan), vlan);
    const std::string priority_mark = "  Root ID    Priority    ";
    const std::string address_mark = "             Address     ";
    const std::size_t p = block.find(priority_mark);
    const std::size_t a = block.find(address_mark, p);
    if (p == std::string::npos || a == std::string::npos) return {};
    const auto field = [&](std::size_t at) { return block.substr(at, block.find("\r\n", at) - at); };
    return field(p + priority_mark.size()) + " " + field(a + address_mark.size());
}

// Every switch names the same root for the VLAN: SW1, at the VLAN's
// priority (32768 and the VLAN as the system ID extension).
Expectation one_root(const std::string& vlan) {
    return [=](Lab& lab) -> std::string {
        const long priority = vlan == "1" ? 32768 : 32768 + std::stol(vlan);
        const std::string expected = std::to_string(priority) + " " + lab["SW1"].Record.Base_Mac_Address;
        std::string found;
        for (const char* sw : {"SW1", "SW2", "SW3"})
            if (const std::string root = shown_root(lab, sw, vlan); root != expected)
                found += std::string(sw) + " names \"" + root + "\" the root of VLAN " + vlan + ", not \"" + expected + "\". ";
        return found;
    };
}

// The row of a port in a switch's tree of the VLAN names the designated
// bridge: the given switch, at the VLAN's priority.
Expectation designated_bridge(const std::string& sw, const std::string& vlan, int port, const std::string& bridge) {
    return [=](Lab& lab) -> std::string {
        const std::string block = vlan_block(lab.exec(sw, "show spanning-tree vlan " + vlan), vlan);
        const std::size_t at = block.find("\r\nFa0/" + std::to_string(port) + " ");
        const std::string row = at == std::string::npos ? "" : block.substr(at + 2, block.find("\r\n", at + 2) - at - 2);
        const long priority = vlan == "1" ? 32768 : 32768 + std::stol(vlan);
        const std::string expected = " 0 " + std::to_string(priority) + " " + lab[bridge].Record.Base_Mac_Address + " ";
        if (has(row, expected)) return {};
        return sw + " VLAN " + vlan + " Fa0/" + std::to_string(port) + " does not name " + bridge + " (" + expected +
               "):" + row;
    };
}

Expectation no_copies_dropped() {
    return [](Lab& lab) -> std::string {
        const int64_t dropped = lab.seams.Switches().Dropped_Copies();
        return dropped == 0 ? std::string() : std::to_string(dropped) + " copies of a looping frame were dropped";
    };
}

// The triangle's trees: the trunks under every VLAN, SW3's Fa0/12 (the
// higher bridge's end of the link between the two clients) blocked in each;
// each VLAN's access ports under that VLAN alone.
std::vector<Expectation> triangle_converged() {
    std::vector<Expectation> expected = {lower_address("SW1", "SW2"), lower_address("SW2", "SW3")};
    const std::map<std::string, std::vector<std::pair<int, std::string>>> sw2_access = {
        {"1", {}}, {"10", {{1, "FWD"}}}, {"20", {{2, "FWD"}}}, {"30", {}}};
    const std::map<std::string, std::vector<std::pair<int, std::string>>> sw3_access = {
        {"1", {}}, {"10", {{1, "FWD"}}}, {"20", {}}, {"30", {{2, "FWD"}}}};
    for (const char* vlan : {"1", "10", "20", "30"}) {
        std::vector<std::pair<int, std::string>> sw2 = {{11, "FWD"}, {12, "FWD"}};
        std::vector<std::pair<int, std::string>> sw3 = {{11, "FWD"}, {12, "BLK"}};
        sw2.insert(sw2.end(), sw2_access.at(vlan).begin(), sw2_access.at(vlan).end());
        sw3.insert(sw3.end(), sw3_access.at(vlan).begin(), sw3_access.at(vlan).end());
        expected.push_back(one_root(vlan));
        expected.push_back(tree("SW1", vlan, {{1, "FWD"}, {11, "FWD"}, {12, "FWD"}}, true));
        expected.push_back(tree("SW2", vlan, sw2, false));
        expected.push_back(tree("SW3", vlan, sw3, false));
        expected.push_back(designated_bridge("SW3", vlan, 12, "SW2"));
        expected.push_back(designated_bridge("SW3", vlan, 11, "SW1"));
    }
    for (const Expectation& reach : {station_pings("PC11", "192.168.10.12"), station_pings("PC11", "192.168.20.21"),
                                     station_pings("PC12", "192.168.30.31"), station_pings("PC31", "192.168.10.11")})
        expected.push_back(reach);
    expected.push_back(no_copies_dropped());
    return expected;
}

Row trunk_triangle_row() {
    // An access link in VLAN 10, SW1 Fa0/5-SW2 Fa0/5, beside the trunk
    // SW1 Fa0/11-SW2 Fa0/11 that carries VLAN 10 too: at equal cost SW2
    // takes the root's lower port, Fa0/5, as its VLAN 10 root port, and its
    // trunk Fa0/11 blocks in VLAN 10 alone while it forwards VLANs 1, 20
    // and 30.
    const auto access_link = [](Lab& lab) {
        for (const char* sw : {"SW1", "SW2"}) lab.on_interface(sw, "fastethernet0/5", {"switchport access vlan 10"});
        lab.cable(lab["SW1"], "FastEthernet0/5", lab["SW2"], "FastEthernet0/5", "Ethernet");
        lab.mark_cabled_ports();
    };
    const std::vector<Expectation> looped = {
        tree("SW2", "10", {{1, "FWD"}, {5, "FWD"}, {11, "BLK"}, {12, "FWD"}}, false),
        tree("SW2", "20", {{2, "FWD"}, {11, "FWD"}, {12, "FWD"}}, false),
        tree("SW2", "1", {{11, "FWD"}, {12, "FWD"}}, false),
        tree("SW1", "10", {{1, "FWD"}, {5, "FWD"}, {11, "FWD"}, {12, "FWD"}}, true),
        tree("SW3", "10", {{1, "FWD"}, {11, "FWD"}, {12, "BLK"}}, false),
        one_root("10"),
        station_pings("PC11", "192.168.10.12"),
        station_pings("PC11", "192.168.20.21"),
        station_pings("PC21", "192.168.30.31"),
        no_copies_dropped()};
    return {"a 3550 and two 2950s in a triangle of trunks: a tree per VLAN, one root, SW3 Fa0/12 blocked",
            [] { return trunk_triangle(); },
            // The trunks listen and learn first (2 x 15 s); the clients
            // learn the VLANs from the server's next advertisement (every
            // 30 s); each VLAN's tree then starts on the trunks blocked and
            // forwards after listening and learning again.
            {{"converged", nullptr, 100, triangle_converged()},
             {"an access link in VLAN 10 beside the trunk SW1-SW2", access_link, 40, looped},
             // The access link fails: the trunk takes VLAN 10 over after
             // listening and learning.
             {"SW2 Fa0/5 shut", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/5", {"shutdown"}); }, 45,
              {tree("SW2", "10", {{1, "FWD"}, {11, "FWD"}, {12, "FWD"}}, false), station_pings("PC11", "192.168.10.12"),
               station_pings("PC11", "192.168.30.31"), no_copies_dropped()}},
             {"SW2 Fa0/5 opened", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/5", {"no shutdown"}); }, 45,
              looped}}};
}

// ---- The 5002's trunk and port displays --------------------------------------------

// CAT (5002) 2/12 cabled to SW1 (2950) Fa0/12, a trunk; PC1 on CAT 2/10.
std::unique_ptr<Lab> cat_lab() {
    auto lab = std::make_unique<Stp_Vlan_Lab>();
    Stp_Vlan_Lab& l = *lab;
    add_5002(l, "CAT");
    l.add_named_switch("SW1", "2950");
    l.add_named_station("PC1", "10.1.1.11", "10.1.1.1");
    l.cable(l["CAT"], "2/12", l["SW1"], "FastEthernet0/12", "Ethernet");
    l.cable(l["PC1"], "Ethernet0", l["CAT"], "2/10", "Ethernet");
    l.mark_cabled_ports();
    l.on_interface("SW1", "fastethernet0/12", {"switchport mode trunk"});
    return lab;
}

// The display holds each of the texts and the saved set each of the lines.
Expectation cat_holds(const std::string& command, const std::vector<std::string>& texts,
                      const std::vector<std::string>& saved_lines) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = cat_show(lab, "CAT", command);
        const std::string saved = config_files::Save_Form_Text(lab["CAT"].Record);
        std::string found;
        for (const std::string& text : texts)
            if (!has(shown, text)) found += "\"" + command + "\" does not show \"" + text + "\":" + shown + "\n";
        for (const std::string& line : saved_lines)
            if (!has(saved, "\r\n" + line + "\r\n")) found += "the saved set lacks \"" + line + "\"\n";
        return found;
    };
}

const std::string kCrLf = "\r\n";

// " 2/12" and the trunk display's column gap; the rule under a heading.
const std::string kTrunkPort = " 2/12     ";
const std::string kTrunkRule = "--------  " + std::string(69, '-');

// The port display's first row for 2/10: no name, the status, the VLAN
// column and the duplex.
std::string port_row(const std::string& status, const std::string& vlan, const std::string& duplex) {
    return kCrLf + " 2/10     " + std::string(12, ' ') + "     " + status + " " + (vlan + std::string(9, ' ')).substr(0, 9) +
           "normal " + duplex + "  auto 10/100BaseTX" + kCrLf;
}

// The port display's security row for 2/10 (interface index 19).
std::string security_row(const std::string& security, const std::string& shutdown) {
    return kCrLf + " 2/10 " + security + std::string(37, ' ') + shutdown + "disabled 19" + kCrLf;
}

Row cat_displays_row() {
    const auto typing_at_cat = [](const std::string& line) {
        return [line](Lab& lab) { lab.type("CAT", {line}); };
    };
    Row row{"a 5002's trunk and port displays show what it holds after each set", [] { return cat_lab(); }, {}};
    const struct {
        std::string line;
        std::string command;
        std::vector<std::string> texts;
        std::vector<std::string> saved;
    } table[] = {
        {"set trunk 2/12 on dot1q",
         "show trunk 2/12",
         {kTrunkPort + "on           dot1q          trunking      1" + kCrLf, kCrLf + kTrunkPort + "1-1005" + kCrLf,
          "management domain" + kCrLf + kTrunkRule + kCrLf + kTrunkPort + "1" + kCrLf,
          "not pruned" + kCrLf + kTrunkRule + kCrLf + kTrunkPort + "1"},
         {"set trunk 2/12 on dot1q"}},
        {"set vtp domain lab", "show trunk 2/12", {}, {"set vtp domain lab"}},
        {"set vlan 10",
         "show trunk 2/12",
         {"management domain" + kCrLf + kTrunkRule + kCrLf + kTrunkPort + "1,10" + kCrLf,
          "not pruned" + kCrLf + kTrunkRule + kCrLf + kTrunkPort + "1,10"},
         {}},
        {"set port security 2/10 enable",
         "show port 2/10",
         {security_row("enabled ", "No       "), port_row("connected  ", "1", "")},
         {"set port security 2/10 enable"}},
        {"set vlan 10 2/10", "show port 2/10", {port_row("connected  ", "10", "")}, {}},
        {"set port duplex 2/10 full", "show port 2/10", {port_row("connected  ", "10", "full")},
         {"set port duplex 2/10 full"}},
        {"set port disable 2/10",
         "show port 2/10",
         {port_row("disabled   ", "10", "full"), security_row("enabled ", "Yes      ")},
         {"set port disable 2/10"}},
        {"set port enable 2/10", "show port 2/10", {port_row("connected  ", "10", "full"), security_row("enabled ", "No       ")}, {}},
        {"set port security 2/10 disable", "show port 2/10", {security_row("disabled", "No       ")}, {}},
        {"set trunk 2/12 off",
         "show trunk 2/12",
         {kTrunkPort + "off          dot1q          not-trunking  1" + kCrLf},
         {}},
    };
    // Each set is shown once a VLAN it adds has gone through listening and
    // learning on the trunk (2 x 15 s).
    for (const auto& step : table)
        row.steps.push_back({step.line, typing_at_cat(step.line), 35, {cat_holds(step.command, step.texts, step.saved)}});
    return row;
}

std::vector<Row> stp_vlan_rows() {
    return {both_links_in_vlan_1_row(), links_in_different_vlans_row(), trunk_triangle_row(), cat_displays_row()};
}

class Stp_Vlan_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Stp_Vlan_Fault_Injection, EachVlanHasItsTreeAfterEveryStep) { run_row(stp_vlan_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Stp_Vlan_Fault_Injection, ::testing::Range<std::size_t>(0, stp_vlan_rows().size()));

}  // namespace
}  // namespace fault_injection
