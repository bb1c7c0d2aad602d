// Spanning tree and the links between switches, on 2950s.
//
// A port's shutdown is the user's alone: a port spanning tree blocks, moved
// to another VLAN while its link is down, never turns into a typed
// "shutdown" (not in the running configuration, not in a saved one), and
// once the far end comes back it listens, learns and forwards in the new
// VLAN's tree.
//
// Every link between switches that comes up (after an outage of any length,
// a load, a reload) goes through listening and learning at both ends, in
// step, before anything passes; a port to a station forwards at once.

#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// Two 2950s and a station on each, cabled as the row asks; the lines start
// only once the lab is cabled, as a loaded topology's do. SW1 is the switch
// with the higher bridge address: where the two are joined twice, its
// Fa0/12 is the port that blocks.
class Stp_Link_Lab : public Reloading_Lab {
public:
    explicit Stp_Link_Lab(const std::vector<int>& links) {
        frmDocument& a = add_switch("2950");
        frmDocument& b = add_switch("2950");
        for (frmDocument* window : {&a, &b}) seams.Switches().Initialize_STP_Interfaces_To_Defaults(*window);
        const bool a_higher = a.Record.Base_Mac_Address > b.Record.Base_Mac_Address;
        name("SW1", a_higher ? a : b);
        name("SW2", a_higher ? b : a);
        for (const char* host : {"SW1", "SW2"}) type(host, {"", "enable", "configure terminal", std::string("hostname ") + host});
        for (int port : links) {
            const std::string name = "FastEthernet0/" + std::to_string(port);
            cable((*this)["SW1"], name, (*this)["SW2"], name, "Ethernet");
        }
        add_station_on("PC1", "10.1.1.11", "SW1");
        add_station_on("PC2", "10.1.1.12", "SW2");
        start_lines();
    }

    void add_station_on(const std::string& host, const std::string& address, const std::string& sw) {
        frmDocument& window = add_station();
        name(host, window);
        type(host, {"", "ipconfig /ip " + address + " 255.255.255.0"});
        cable(window, "Ethernet0", (*this)[sw], "FastEthernet0/1", "Ethernet");
    }

    // The switch restarts from its saved configuration, then stands in
    // configuration mode again.
    void reload_switch(const std::string& host) {
        boxes.queue_answer(platform::MessageResult::No);
        exec(host, "reload");
        type(host, {"", "enable", "configure terminal"});
    }
};

// The state word of a port's row in "show spanning-tree vlan <n>" ("" when
// the port has no row).
std::string row_state(const std::string& display, int port) {
    const std::string start = "\r\nFa0/" + std::to_string(port) + " ";
    const std::size_t at = display.find(start);
    if (at == std::string::npos) return {};
    const std::string row = display.substr(at + 2, display.find("\r\n", at + 2) - at - 2);
    for (const char* state : {"FWD", "BLK", "LIS", "LRN"})
        if (has(row, std::string(" ") + state + " ")) return state;
    return "?";
}

// The port's state in the VLAN's tree as the switch shows it.
Expectation port_state(const std::string& sw, int port, const std::string& state, const std::string& vlan = "1") {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(sw, "show spanning-tree vlan " + vlan);
        const std::string found = row_state(shown, port);
        if (found == state) return {};
        return sw + " Fa0/" + std::to_string(port) + " in VLAN " + vlan + " shows \"" + found + "\", not \"" + state +
               "\":" + shown;
    };
}

// The port's section of the running configuration (up to the next "!"),
// and whether it says "shutdown".
std::string port_section(const std::string& config, int port) {
    const std::size_t at = config.find("interface FastEthernet0/" + std::to_string(port) + "\r\n");
    if (at == std::string::npos) return {};
    return config.substr(at, config.find("!", at) - at);
}

Expectation not_shut_in_config(const std::string& sw, int port) {
    return [=](Lab& lab) -> std::string {
        const std::string running = lab.exec(sw, "show running-config");
        const std::string section = port_section(running, port);
        if (section.empty()) return sw + " shows no section for Fa0/" + std::to_string(port) + ":" + running;
        if (has(section, " shutdown")) return sw + " running configuration shuts Fa0/" + std::to_string(port) + ":" + section;
        return {};
    };
}

// What "write memory" keeps holds no "shutdown" for the port.
Expectation not_shut_when_kept(const std::string& sw, int port) {
    return [=](Lab& lab) -> std::string {
        lab.exec(sw, "write memory");
        const std::string section = port_section(lab[sw].Record.Startup_Config, port);
        if (has(section, " shutdown")) return sw + " saved configuration shuts Fa0/" + std::to_string(port) + ":" + section;
        return {};
    };
}

Expectation interface_up(const std::string& sw, int port) {
    return shows(sw, "show interfaces fastethernet0/" + std::to_string(port),
                 "FastEthernet0/" + std::to_string(port) + " is up, line protocol is up");
}

Expectation no_copies_dropped() {
    return [](Lab& lab) -> std::string {
        const int64_t dropped = lab.seams.Switches().Dropped_Copies();
        return dropped == 0 ? std::string() : std::to_string(dropped) + " copies of a looping frame were dropped";
    };
}

// A station's ping typed at once: a broadcast (its ARP request) that would
// circle a loop whose ports forwarded before the tree has run.
Expectation broadcast_stays_put(const std::string& host, const std::string& address) {
    return [=](Lab& lab) -> std::string {
        lab.type(host, {"ping " + address});
        return no_copies_dropped()(lab);
    };
}

// Both ends of the link show the same state.
std::vector<Expectation> both_ends(int port, const std::string& state) {
    return {port_state("SW1", port, state), port_state("SW2", port, state)};
}

std::vector<Expectation> operator+(std::vector<Expectation> a, const std::vector<Expectation>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Row blocked_port_moved_while_down_row() {
    return {"the blocked port of two 2950s moved to VLAN 10 while its link is down",
            [] { return std::make_unique<Stp_Link_Lab>(std::vector<int>{11, 12}); },
            {{"converged", nullptr, 40,
              {port_state("SW1", 12, "BLK"), port_state("SW1", 11, "FWD"), port_state("SW2", 12, "FWD"),
               not_shut_in_config("SW1", 12), station_pings("PC1", "10.1.1.12")}},
             {"SW2 Fa0/12 shut", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/12", {"shutdown"}); }, 20,
              {not_shut_in_config("SW1", 12)}},
             {"SW1 Fa0/12 moved to VLAN 10",
              [](Lab& lab) {
                  lab.type("SW1", {"vlan 10"});
                  lab.on_interface("SW1", "fastethernet0/12", {"switchport access vlan 10"});
              },
              1,
              {not_shut_in_config("SW1", 12), not_shut_when_kept("SW1", 12)}},
             {"SW2 Fa0/12 opened", [](Lab& lab) { lab.on_interface("SW2", "fastethernet0/12", {"no shutdown"}); }, 5,
              {port_state("SW1", 12, "LIS", "10"), interface_up("SW1", 12), not_shut_in_config("SW1", 12)}},
             {"listening and learning", nullptr, 55,
              {port_state("SW1", 12, "FWD", "10"), port_state("SW1", 11, "FWD"), interface_up("SW1", 12),
               not_shut_in_config("SW1", 12), not_shut_when_kept("SW1", 12), station_pings("PC1", "10.1.1.12")}}}};
}

// SW1's end of the single link shut for the seconds given, then opened:
// both ends listen, then learn, then forward, nothing passing before.
Row flapped_link_row(int seconds) {
    const std::vector<Expectation> forwarding = both_ends(12, "FWD") + std::vector<Expectation>{
                                                                            station_pings("PC1", "10.1.1.12"),
                                                                            no_copies_dropped()};
    return {"a link between two 2950s shut for " + std::to_string(seconds) + " s",
            [] { return std::make_unique<Stp_Link_Lab>(std::vector<int>{12}); },
            {{"converged", nullptr, 40, forwarding},
             {"SW1 Fa0/12 shut", [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/12", {"shutdown"}); }, seconds,
              {station_pings("PC1", "10.1.1.12", false)}},
             {"SW1 Fa0/12 opened", [](Lab& lab) { lab.on_interface("SW1", "fastethernet0/12", {"no shutdown"}); }, 4,
              both_ends(12, "LIS") + std::vector<Expectation>{station_pings("PC1", "10.1.1.12", false)}},
             {"learning", nullptr, 24,
              both_ends(12, "LRN") + std::vector<Expectation>{station_pings("PC1", "10.1.1.12", false)}},
             {"forwarding", nullptr, 17, forwarding}}};
}

// Three 2950-joined links closing a loop (two switches joined twice), as a
// topology loads them: nothing forwards between the switches before the tree
// has run, then the loop is blocked; a reload of either switch takes its
// links through listening and learning again at both ends.
Row loop_loaded_and_reloaded_row() {
    const std::vector<Expectation> converged = {port_state("SW1", 12, "BLK"), port_state("SW1", 11, "FWD"),
                                                port_state("SW2", 11, "FWD"), port_state("SW2", 12, "FWD"),
                                                station_pings("PC1", "10.1.1.12"), no_copies_dropped()};
    // The ports listen from the moment their links come up; the one that
    // would close the loop blocks once the root's BPDUs are heard.
    const std::vector<Expectation> listening = {port_state("SW1", 11, "LIS"), port_state("SW1", 12, "BLK"),
                                                port_state("SW2", 11, "LIS"), port_state("SW2", 12, "LIS"),
                                                port_state("SW1", 1, "FWD"), port_state("SW2", 1, "FWD"),
                                                station_pings("PC1", "10.1.1.12", false), no_copies_dropped()};
    const auto reload = [](const std::string& host) {
        return [host](Lab& lab) { static_cast<Stp_Link_Lab&>(lab).reload_switch(host); };
    };
    return {"two 2950s joined twice, loaded and reloaded",
            [] { return std::make_unique<Stp_Link_Lab>(std::vector<int>{11, 12}); },
            {{"loaded", nullptr, 0, {broadcast_stays_put("PC1", "10.1.1.99")}},
             {"listening", nullptr, 4, listening},
             {"converged", nullptr, 36, converged},
             {"SW2 reloaded", reload("SW2"), 0, {broadcast_stays_put("PC2", "10.1.1.98")}},
             {"listening after SW2's reload", nullptr, 4, listening},
             {"converged after SW2's reload", nullptr, 36, converged},
             {"SW1 reloaded", reload("SW1"), 4, listening},
             {"converged after SW1's reload", nullptr, 36, converged}}};
}

std::vector<Row> stp_link_rows() {
    return {blocked_port_moved_while_down_row(), flapped_link_row(5), flapped_link_row(12), flapped_link_row(25),
            loop_loaded_and_reloaded_row()};
}

class Stp_Link_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Stp_Link_Fault_Injection, LinksBetweenSwitchesListenAndLearnAndShutdownIsTheUsers) {
    run_row(stp_link_rows().at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Stp_Link_Fault_Injection, ::testing::Range<std::size_t>(0, stp_link_rows().size()));

}  // namespace
}  // namespace fault_injection
