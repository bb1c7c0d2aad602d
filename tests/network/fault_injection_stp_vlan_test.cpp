// Spanning tree per VLAN on a 2950 (SW1) and a 3550 (SW2) joined by two
// cables, SW1 Fa0/11-SW2 Fa0/11 and SW1 Fa0/12-SW2 Fa0/12, with VLAN 20
// made in SW2's VLAN database. Both links in VLAN 1: SW2 (the higher
// address) has Fa0/11 as its root port and blocks Fa0/12, and its VLAN 20
// ports form a tree of their own with SW2 as root; the root link failing
// and coming back moves the blocking. The links in different VLANs close
// no loop: nothing blocks, and each VLAN keeps its own link.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"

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
            {{"converged", nullptr, 30, converged},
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
            {{"converged", nullptr, 30, converged},
             {"SW2 Fa0/11 shut", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/11", {"shutdown"}); }, 30,
              {tree("SW2", "20", {{1, "FWD"}, {2, "FWD"}, {3, "FWD"}, {12, "FWD"}}, false),
               station_pings("PC1", "10.1.1.15", false), station_pings("PC24", "10.20.0.22")}},
             {"SW2 Fa0/11 opened", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/11", {"no shutdown"}); }, 45,
              converged}}};
}

std::vector<Row> stp_vlan_rows() { return {both_links_in_vlan_1_row(), links_in_different_vlans_row()}; }

class Stp_Vlan_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Stp_Vlan_Fault_Injection, EachVlanHasItsTreeAfterEveryStep) { run_row(stp_vlan_rows().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Rows, Stp_Vlan_Fault_Injection, ::testing::Range<std::size_t>(0, stp_vlan_rows().size()));

}  // namespace
}  // namespace fault_injection
