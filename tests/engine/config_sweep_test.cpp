// Every configuration line a device takes is kept: each complete path of the
// command table in a configuration mode (and each set or clear command of
// the 5000-style switch) is typed with typical arguments on a device just
// entered into that mode, and the saved form of its configuration must then
// differ from the one before — unless the line enters or leaves a mode or
// asks for more, is refused, or stands in the short reviewed list below of
// commands that change nothing a configuration keeps. A line that sets what
// the device already has counts as kept when its "no" form, or a sibling
// line typed first, changes the saved form and the line changes it again.
// Paths that only begin longer ones are there for their negated forms and
// are not typed alone. Each mode is entered with what its lines need (an
// interface's address, a routing process's first network).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/commands/table_paths.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/enable_secret.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/network/network_part.h"
#include "simulator/routing/routing_services.h"
#include "simulator/shell/cable_table.h"
#include "simulator/show/running_config.h"
#include "tests/commands/config_files_fixture.h"

namespace engine_test {
namespace {

using commands_test::Config_Files_Test;

// Lines that are taken and keep nothing by the devices' own rules, by path
// ("type mode words" as the table spells them, "<cr>" left off), each with
// its reason. One entry may stand for several device kinds and modes.
struct Kept_Nothing {
    std::vector<std::string> where;  // "type mode" prefixes
    std::string words;
    std::string reason;
};

const std::vector<std::string> kIos = {"router globmode", "switch2900 globmode", "switch3550 globmode"};
const std::vector<std::string> kLines = {"router consmode",     "router vtymode",     "router auxmode",
                                         "switch2900 consmode", "switch2900 vtymode", "switch2900 auxmode",
                                         "switch3550 consmode", "switch3550 vtymode", "switch3550 auxmode"};
const std::vector<std::string> kRouterPorts = {"router ethemode", "router serimode", "router brimode",
                                               "router dialermode", "router subintmode"};

const std::vector<Kept_Nothing> kKeptNothing = {
    // The fixed header and global lines: every configuration shows them.
    {kIos, "version WORD", "the header's version line is fixed"},
    {kIos, "service timestamps debug uptime", "a fixed header line"},
    {kIos, "service timestamps log uptime", "a fixed header line"},
    {kIos, "scheduler allocate", "no executor word: every configuration ends with no scheduler allocate"},
    {kIos, "ip classless", "an ip word that does nothing; every configuration shows ip classless"},
    {kIos, "ip subnet-zero", "an ip word that does nothing; every configuration shows ip subnet-zero"},
    {{"switch2900 globmode", "switch3550 globmode"}, "spanning-tree extend system-id", "always shown on these switches"},
    {kLines, "transport input none", "no executor word: the console line always shows it, the others have no transports"},
    {kRouterPorts, "ip directed-broadcast", "an ip word that does nothing; router interfaces always show no ip directed-broadcast"},
    {{"router ethemode"}, "ip directed broadcast", "as ip directed-broadcast"},
    // Words the router takes and that change nothing.
    {{"router globmode"}, "ip routing", "an ip word that does nothing: a router always routes"},
    {{"router globmode"}, "boot system LINE", "boot and system are taken and change nothing"},
    {{"router globmode"}, "ip access-list standard WORD", "named standard lists do not exist"},
    {{"router globmode"}, "access-list <200-2699> LINE", "no lists of these numbers exist"},
    {{"router globmode"}, "ntp clock-period <0-4294967295>", "the clock period is the router's own, written fixed with a server"},
    {{"router isismode"}, "network A.B.C.D", "IS-IS takes its interfaces by ip router isis, not by network lines"},
    {{"router rmapmode"}, "match route-type WORD", "route maps match no route types"},
    {{"router controllermode"}, "framing sf", "the controller keeps only esf framing"},
    {{"router controllermode"}, "linecode ami", "the controller keeps only the b8zs line code"},
    {{"router serimode"}, "clock rate <300-8000000>", "only the DCE end of a serial cable takes a clock rate"},
    {{"switch2900 fastethermode", "switch3550 fastethermode"}, "ip route-cache", "switch ports cache no routes"},
    {{"switch2900 vlanmode", "switch3550 vlanmode"}, "abort", "answers with its own text and keeps nothing"},
    {{"switch2900 vlanmode", "switch3550 vlanmode"}, "apply", "the VLAN database is kept as it is typed"},
    {{"switch5000 switchmode"}, "set port flowcontrol <mod/port> <value>", "taken, does nothing"},
    {{"switch5000 switchmode"}, "set port level <mod/port> <value>", "taken, does nothing"},
    {{"switch5000 switchmode"}, "set port negotiation <mod/port> <value>", "taken, does nothing"},
    {{"switch5000 switchmode"}, "set port trap <mod/port> <value>", "taken, does nothing"},
    {{"switch5000 switchmode"}, "set spantree portvlancost <mod/port> <value>",
     "sets the switch's root cost, which spanning tree itself keeps"},
    {{"switch5000 switchmode"}, "set spantree portvlanpri <mod/port> <value>",
     "sets the switch's root priority, which spanning tree itself keeps"},
};

const std::map<std::string, std::string>& kept_nothing() {
    static const std::map<std::string, std::string> paths = [] {
        std::map<std::string, std::string> list;
        for (const Kept_Nothing& entry : kKeptNothing) {
            for (const std::string& where : entry.where) list[where + " " + entry.words] = entry.reason;
        }
        return list;
    }();
    return paths;
}

// The answers with which a device refuses a line.
bool refused(const std::string& printed) {
    for (const char* refusal : {"% Invalid input", "Incomplete command", "% Ambiguous command", "Unknown command",
                                "Usage:", "TYPO", "does not exist", "Error:", "% IP addresses may not be",
                                "Cannot add/modify", "Invalid", "will not be set", "Must give",
                                "the line is not kept"}) {
        if (printed.find(refusal) != std::string::npos) return true;
    }
    return false;
}

struct Sweep_Mode {
    const char* type;   // the device-type word of the table
    const char* mode;   // the mode name of the table
    const char* model;  // "router" builds a router with every kind of port
    std::vector<std::string> lines;  // typed from the first prompt; the last enters the mode
};

std::vector<std::string> with_ospf(std::vector<std::string> lines) {
    lines.insert(lines.begin(),
                 {"configure terminal", "ipx routing", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
    return lines;
}

const std::vector<Sweep_Mode>& sweep_modes() {
    static const std::vector<Sweep_Mode> modes = [] {
        std::vector<Sweep_Mode> list = {
            // A translation's pool is there before the rules that name it.
            {"router", "globmode", "router",
             {"configure terminal", "ip nat pool lab1 10.9.9.1 10.9.9.10 netmask 255.255.255.0"}},
            // Interfaces with an address, on a router that runs OSPF (whose
            // interface lines an interface shows only then).
            {"router", "ethemode", "router", with_ospf({"interface ethernet 0", "ip address 10.1.1.1 255.255.255.0"})},
            {"router", "serimode", "router", with_ospf({"interface serial 0", "ip address 10.0.0.1 255.255.255.0"})},
            {"router", "serimode", "router",
             with_ospf({"interface serial 0", "ip address 10.0.0.1 255.255.255.0", "encapsulation frame-relay"})},
            {"router", "brimode", "router", with_ospf({"interface bri 0", "ip address 10.2.2.1 255.255.255.0"})},
            {"router", "dialermode", "router", with_ospf({"interface dialer 1", "ip address 10.3.3.1 255.255.255.0"})},
            {"router", "subintmode", "router",
             with_ospf({"interface fastethernet 0/0.1", "ip address 10.4.4.1 255.255.255.0"})},
            // A 2600 keeps a trunk encapsulation on its Fast Ethernet ports.
            {"router", "ethemode", "2621", with_ospf({"interface fastethernet 0/0", "ip address 10.1.1.1 255.255.255.0"})},
            {"router", "subintmode", "2621",
             with_ospf({"interface fastethernet 0/0.1", "ip address 10.4.4.1 255.255.255.0"})},
            {"router", "subintmode", "router",
             with_ospf({"interface serial 1", "encapsulation frame-relay", "interface serial 1.1 multipoint",
                        "ip address 10.5.5.1 255.255.255.0"})},
            // Each routing process with its first network, which makes it shown.
            {"router", "ripmode", "router", {"configure terminal", "router rip", "network 10.0.0.0"}},
            {"router", "igrpmode", "router", {"configure terminal", "router igrp 1", "network 10.0.0.0"}},
            {"router", "eigrpmode", "router", {"configure terminal", "router eigrp 1", "network 10.0.0.0"}},
            {"router", "ospfmode", "router",
             {"configure terminal", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0"}},
            {"router", "bgpmode", "router", {"configure terminal", "router bgp 1"}},
            {"router", "isismode", "router", {"configure terminal", "router isis", "net 49.0001.1111.1111.1111.00"}},
            {"router", "consmode", "router", {"configure terminal", "line console 0"}},
            {"router", "vtymode", "router", {"configure terminal", "line vty 0 4"}},
            {"router", "auxmode", "router", {"configure terminal", "line aux 0"}},
            {"router", "rmapmode", "router", {"configure terminal", "route-map lab1 permit 10"}},
            {"router", "controllermode", "router", {"configure terminal", "controller t1 0"}},
            {"router", "aclmode", "router", {"configure terminal", "ip access-list extended lab1"}},
            {"router", "dhcpmode", "router", {"configure terminal", "ip dhcp pool lab1"}},
            {"switch1900", "globmode", "1912", {"configure terminal"}},
            {"switch1900", "ethermode", "1912", {"configure terminal", "interface ethernet 0/1"}},
            {"switch1900", "fastethermode", "1912", {"configure terminal", "interface fastethernet 0/26"}},
            {"switch1900", "consmode", "1912", {"configure terminal", "line console"}},
            {"switch5000", "switchmode", "5002", {}},
        };
        for (const char* model : {"2950", "3550"}) {
            const char* type = std::string(model) == "2950" ? "switch2900" : "switch3550";
            list.push_back({type, "globmode", model, {"configure terminal"}});
            list.push_back({type, "fastethermode", model, {"configure terminal", "interface fastethernet 0/1"}});
            list.push_back({type, "vlanmode", model, {"vlan database"}});
            list.push_back({type, "consmode", model, {"configure terminal", "line console 0"}});
            list.push_back({type, "vtymode", model, {"configure terminal", "line vty 0 4"}});
            list.push_back({type, "auxmode", model, {"configure terminal", "line aux 0"}});
        }
        return list;
    }();
    return modes;
}

// The sweep's way into a mode ("type mode" as the table spells them): the
// first one listed, or the one of the model named.
const Sweep_Mode* sweep_mode_for(const std::string& where, const std::string& model = {}) {
    for (const Sweep_Mode& mode : sweep_modes()) {
        if (std::string(mode.type) + " " + mode.mode == where && (model.empty() || model == mode.model)) return &mode;
    }
    return nullptr;
}

using table_paths::Path;

// A typical value for an argument: one a student would type, and where the
// command has a default, a value other than it.
std::string typical_value(const Path& path, std::size_t at) {
    const std::string& placeholder = path.words[at];
    const std::string& kind = path.kinds[at];
    const std::string before = at > 0 ? path.words[at - 1] : std::string();
    const std::string after = at + 1 < path.words.size() ? path.words[at + 1] : std::string();
    const auto has = [&](const char* word) {
        for (const std::string& w : path.words) {
            if (w == word) return true;
        }
        return false;
    };
    // The access-list numbers the console puts its range tokens for.
    if (placeholder == "<1-99>" && kind.empty()) return "10";
    if (placeholder == "<100-199>" && kind.empty()) return "110";
    if (has("summary-address") && (kind == "ip" || kind == "mask")) {
        return at > 0 && path.kinds[at - 1] == "ip" ? "255.255.0.0" : "10.1.0.0";
    }
    if (has("ipx") && before == "network") return "1a";
    if (const auto value = table_paths::value_by_kind(path, at)) return *value;
    // The secret as a saved file or the display holds it: kept one-way.
    if (before == "5" && has("secret")) return enable_secret::Kept_Text("lab1");
    if (placeholder == "H.H.H") return "0000.1111.2222";
    if (placeholder == "A.B.C.D") return "10.1.1.1";
    if (placeholder == "0x0-0xFFFF") return "0x2142";
    if (placeholder == "XX.XXXX.XXXX.XXXX.XXXX.XX") return "49.0001.1111.1111.1111.00";
    if (placeholder == "hh:mm:ss") return "10:20:30";
    if (placeholder == "MONTH") return "March";
    if (before == "eq") return has("udp") ? "69" : "23";
    // A fixed address's port: type and number, or joined.
    if (before == "H.H.H" && placeholder == "WORD") return after == "WORD" ? "fastethernet" : "fa0/1";
    if (at >= 2 && path.words[at - 2] == "H.H.H" && before == "WORD") return "0/1";
    if (before == "host") return "r9";
    // A route map's clauses name an access list, a next hop or a kind.
    if (before == "next-hop") return "10.1.1.2";
    if (before == "route-source" || (before == "address" && has("match"))) return "10";
    if (before == "version") return "2";
    if (before == "route-type") return "internal";
    if (before == "rate") return "64000";
    if (before == "area") return "1";
    // An interface named by type and number in two words.
    if ((before == "in" || before == "out" || before == "interface") && after == "WORD") {
        return path.type == "router" || path.type == "switch1900" ? "ethernet" : "fastethernet";
    }
    if (at >= 2 && before == "WORD" &&
        (path.words[at - 2] == "in" || path.words[at - 2] == "out" || path.words[at - 2] == "interface")) {
        return path.type == "router" ? "0" : "0/1";
    }
    if (before == "in" || before == "out") return path.type == "router" ? "e0" : "e0/1";
    if (path.type == "router") {
        if (before == "ethernet" || before == "serial" || before == "bri") return "0";
        if (before == "fastethernet") return "0/0";
        if (before == "dialer" || before == "loopback") return "1";
    }
    if (path.type == "switch1900") {
        if (before == "ethernet") return "0/1";
        if (before == "fastethernet") return "0/26";
        if (before == "interface") return "e0/1";
    }
    if (path.type == "switch2900" || path.type == "switch3550") {
        if (before == "fastethernet") return "0/1";
        if (before == "interface") return "fa0/1";
    }
    // A number: 20 where the range holds it (no command's default), else
    // the range's low end.
    if (placeholder.size() >= 5 && placeholder.front() == '<' && placeholder.back() == '>') {
        const std::size_t dash = placeholder.find('-', 1);
        if (dash != std::string::npos) {
            const std::string low = placeholder.substr(1, dash - 1);
            const std::string high = placeholder.substr(dash + 1, placeholder.size() - dash - 2);
            if (text::is_numeric(low) && text::is_numeric(high)) {
                if (text::val(low) <= 20 && text::val(high) >= 20) return "20";
                return low;
            }
        }
    }
    return "lab1";
}

// The 5000-style switch's set and clear commands, whose "<value>" words
// each mean something of their own: the line a student types for each.
const std::map<std::string, std::string>& cat_lines() {
    static const std::map<std::string, std::string> lines = {
        {"clear trunk <mod/port> <vlans>", "clear trunk 1/1 100-200"},
        {"set banner motd <text>", "set banner motd #Lab switch#"},
        {"set interface sc0 <address>", "set interface sc0 10.1.1.5"},
        {"set interface sc0 <address> <netmask>", "set interface sc0 10.1.1.5 255.255.255.0"},
        {"set interface sl0 <address>", "set interface sl0 10.2.2.1"},
        {"set interface sl0 <address> <dest>", "set interface sl0 10.2.2.1 10.2.2.2"},
        {"set port disable <mod/port>", "set port disable 2/3"},
        {"set port duplex <mod/port> <value>", "set port duplex 2/3 half"},
        {"set port enable <mod/port>", "set port enable 2/3"},
        {"set port flowcontrol <mod/port> <value>", "set port flowcontrol 2/3 off"},
        {"set port level <mod/port> <value>", "set port level 2/3 high"},
        {"set port membership <mod/port> <value>", "set port membership 2/3 dynamic"},
        {"set port name <mod/port> <value>", "set port name 2/3 desk"},
        {"set port name <mod/port> <value> <name>", "set port name 2/3 front desk"},
        {"set port negotiation <mod/port> <value>", "set port negotiation 2/3 disable"},
        {"set port protocol <mod/port> <value>", "set port protocol 2/3 ip off"},
        {"set port security <mod/port> <value>", "set port security 2/3 enable"},
        {"set port speed <mod/port> <value>", "set port speed 2/3 10"},
        {"set port trap <mod/port> <value>", "set port trap 2/3 enable"},
        {"set prompt <prompt>", "set prompt Lab>"},
        {"set spantree priority <priority>", "set spantree priority 4096"},
        {"set spantree portcost <mod/port> <value>", "set spantree portcost 2/3 50"},
        {"set spantree portpri <mod/port> <value>", "set spantree portpri 2/3 20"},
        {"set spantree portvlancost <mod/port> <value>", "set spantree portvlancost 2/3 50"},
        {"set spantree portvlanpri <mod/port> <value>", "set spantree portvlanpri 2/3 20"},
        {"set system name <name>", "set system name Lab5"},
        {"set trunk <mod/port> <value>", "set trunk 1/2 on"},
        {"set trunk <mod/port> <value> <value>", "set trunk 1/2 desirable isl"},
        {"set trunk <mod/port> <value> <value> <value>", "set trunk 1/2 desirable isl 1-20"},
        {"set vlan <vlan>", "set vlan 10"},
        {"set vlan <vlan> name <name>", "set vlan 10 name Sales"},
        {"set vlan <vlan> name <name> type ethernet mtu <mtu> <said-and-state>",
         "set vlan 10 name Sales type ethernet mtu 1500 said 100010 state active"},
        {"set port disable <mod/port> <value>", "set port disable 2/3 all"},
        {"set port enable <mod/port> <value>", "set port enable 2/3 all"},
        {"set vlan <vlan> <mod/port>", "set vlan 10 2/1-4"},
        {"set vtp domain <domain>", "set vtp domain Lab"},
        {"set vtp domain <domain> mode <mode>", "set vtp domain Lab mode transparent"},
        {"set vtp mode client", "set vtp mode client"},
        {"set vtp mode transparent", "set vtp mode transparent"},
        {"set vtp passwd <password>", "set vtp passwd vtppw"},
        {"set vtp pruning enable", "set vtp pruning enable"},
        {"set vtp v2 enable", "set vtp v2 enable"},
    };
    return lines;
}

// Consoles with the routing and network follow-ups of the whole program, so
// that what a line leaves to them (a static route, a fixed address) is kept
// as the program keeps it.
class Config_Sweep_Test : public Config_Files_Test {
protected:
    void SetUp() override {
        Config_Files_Test::SetUp();
        state.set_routing(&routing);
        state.set_network(&panel);
        panel.set_seams(&seams);
    }
    void TearDown() override {
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
        state.set_network(nullptr);
        state.set_routing(nullptr);
        Config_Files_Test::TearDown();
    }

    Routing_Table_Services routing;
    engine::Engine_Seams seams;
    shell::Cable_Table_Type cable_table;
    int16_t cable_count = 0;
    network::Network_Part panel{state, network::Cable_View{&cable_table, &cable_count}};

    static std::map<std::pair<std::string, std::string>, std::vector<Path>> declared_paths() {
        return table_paths::declared_paths(real_parser());
    }

    frmDocument& build(const std::string& model) {
        if (model == "5002") {
            frmDocument& window = enabled_5002();
            seams.Initialize_STP_Interfaces_To_Defaults(window);
            return window;
        }
        frmDocument& window =
            model == "2621"   ? add_device_window("2600", "2621", {{"FASTETHERNET", "2"}, {"SERIAL", "2"}})
            : model == "router"
                ? add_device_window("2500", "2503",
                                    {{"ETHERNET", "1"}, {"FASTETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}, {"PRI", "1"}})
                : add_model_window(model);
        if (model != "router" && model != "2621") seams.Initialize_STP_Interfaces_To_Defaults(window);
        window.Type_Text("\nenable\n");
        return window;
    }

    // Each mode the sweep enters but the 5000-style switch's (whose set
    // and clear commands have no bare forms): its declared paths, a device
    // just entered into it, and the device's record then.
    void for_each_ios_mode(
        const std::function<void(const std::vector<Path>&, frmDocument&, const Device_Record&)>& visit) {
        const auto paths = declared_paths();
        for (const Sweep_Mode& mode : sweep_modes()) {
            if (std::string(mode.type) == "switch5000") continue;
            frmDocument& window = build(mode.model);
            for (const std::string& line : mode.lines) window.Type_Text(line + "\n");
            const Device_Record entered = window.Record;
            visit(paths.at({mode.type, mode.mode}), window, entered);
        }
    }

    // The line typed for a path; empty when the sweep does not type it.
    static std::string typed_line(const Path& path) {
        // Negated forms remove what other lines keep; "help" is a display;
        // "interface" selects a port of the mode's own kind.
        for (const char* first : {"no", "exit", "end", "help", "interface"}) {
            if (path.words.front() == first) return {};
        }
        if (path.type == "switch5000") {
            if (path.words.front() != "set" && path.words.front() != "clear") return {};
            std::string key;
            for (const std::string& w : path.words) key += (key.empty() ? "" : " ") + w;
            const auto found = cat_lines().find(key);
            if (found != cat_lines().end()) return found->second;
            for (const std::string& kind : path.kinds) {
                if (!kind.empty()) return {};  // no typical line for its values: reported
            }
            return key;
        }
        std::string line;
        for (std::size_t at = 0; at < path.words.size(); ++at) {
            const bool number_token = path.words[at] == "<1-99>" || path.words[at] == "<100-199>";
            line += (line.empty() ? "" : " ") +
                    (path.kinds[at].empty() && !number_token ? path.words[at] : typical_value(path, at));
        }
        return line;
    }
};

// A path that only begins longer paths of its mode ("description" before
// "description LINE") is there for its negated form.
bool is_stem(const Path& path, const std::vector<Path>& mode_paths) {
    for (const Path& other : mode_paths) {
        if (other.words.size() <= path.words.size()) continue;
        if (std::equal(path.words.begin(), path.words.end(), other.words.begin())) return true;
    }
    return false;
}

// The paths of the mode that differ from this one in one keyword only.
std::vector<const Path*> siblings(const Path& path, const std::vector<Path>& mode_paths) {
    std::vector<const Path*> found;
    for (const Path& other : mode_paths) {
        if (other.words.size() != path.words.size() || other.words == path.words) continue;
        int differing = 0;
        bool keywords = true;
        for (std::size_t k = 0; k < path.words.size(); ++k) {
            if (other.words[k] == path.words[k]) continue;
            ++differing;
            keywords = keywords && path.kinds[k].empty() && other.kinds[k].empty();
        }
        if (differing == 1 && keywords) found.push_back(&other);
    }
    return found;
}

TEST_F(Config_Sweep_Test, EveryConfigurationLineTakenIsKeptOrListedAsKeepingNothing) {
    const auto paths = declared_paths();
    // Per path: the line typed, and whether some way into its mode took it
    // and whether one kept it.
    struct Outcome {
        std::string line;
        bool taken = false;
        bool kept = false;
    };
    std::map<std::string, Outcome> outcomes;
    std::vector<std::string> problems;
    int typed_lines = 0;
    for (const Sweep_Mode& mode : sweep_modes()) {
        const auto found = paths.find({mode.type, mode.mode});
        ASSERT_NE(found, paths.end()) << mode.type << " " << mode.mode;
        frmDocument& window = build(mode.model);
        for (const std::string& line : mode.lines) window.Type_Text(line + "\n");
        const Device_Record entered = window.Record;
        for (const Path& path : found->second) {
            if (is_stem(path, found->second)) continue;
            const std::string line = typed_line(path);
            if (line.empty()) {
                if (path.type == "switch5000" && (path.words.front() == "set" || path.words.front() == "clear")) {
                    problems.push_back(path.key() + "  [no typical line]");
                }
                continue;
            }
            Outcome& outcome = outcomes[path.key()];
            outcome.line = line;
            window.Record = entered;
            const std::string before = config_files::Save_Form_Text(window.Record);
            const std::string printed = typed(window, line + "\n");
            ++typed_lines;
            if (refused(printed)) continue;
            // A line that entered or left a mode, or that asks for more
            // (a banner's text, a password's dialogue), is judged by what
            // follows it.
            if (window.Record.Cli_Mode != entered.Cli_Mode || !window.Record.Console_State.empty()) continue;
            outcome.taken = true;
            bool kept = config_files::Save_Form_Text(window.Record) != before;
            if (!kept) {
                // A line that sets what the device has from the factory is
                // kept when its "no" form changes the saved form and the line
                // then puts it back.
                window.Record = entered;
                const std::string negated = typed(window, "no " + line + "\n");
                const std::string after_no = config_files::Save_Form_Text(window.Record);
                if (!refused(negated) && window.Record.Cli_Mode == entered.Cli_Mode && after_no != before) {
                    typed(window, line + "\n");
                    kept = config_files::Save_Form_Text(window.Record) == before;
                }
            }
            if (!kept) {
                // Or when, typed after a sibling (the same words but for one
                // keyword: "vtp pruning enable" for "vtp pruning disable")
                // that changed the saved form, it changes it again.
                for (const Path* sibling : siblings(path, found->second)) {
                    window.Record = entered;
                    const std::string first = typed_line(*sibling);
                    if (first.empty() || refused(typed(window, first + "\n"))) continue;
                    if (window.Record.Cli_Mode != entered.Cli_Mode) continue;
                    const std::string after_sibling = config_files::Save_Form_Text(window.Record);
                    if (after_sibling == before) continue;
                    typed(window, line + "\n");
                    if (config_files::Save_Form_Text(window.Record) != after_sibling) {
                        kept = true;
                        break;
                    }
                }
            }
            outcome.kept = outcome.kept || kept;
        }
    }
    for (const auto& [key, outcome] : outcomes) {
        if (!outcome.taken) continue;
        const bool listed = kept_nothing().count(key) > 0;
        if (!outcome.kept && !listed) problems.push_back(key + "  [taken, kept nothing: " + outcome.line + "]");
        if (outcome.kept && listed) problems.push_back(key + "  [listed, but kept: " + outcome.line + "]");
    }
    for (const auto& [key, reason] : kept_nothing()) {
        const auto outcome = outcomes.find(key);
        if (outcome == outcomes.end() || !outcome->second.taken) problems.push_back(key + "  [listed, never taken]");
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_GT(typed_lines, 2000);
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << outcomes.size() << " paths:\n" << joined;
}

// The "no" forms of what a device has from the factory, reviewed against
// the devices: each one taken is shown in the saved form (as "no ip
// domain-lookup" adds its line), and that text replayed into a factory
// device of the same model gives the same saved form; one the simulated
// device does not act on is refused with a message saying the line is not
// kept, and changes nothing. "type mode" as the table spells them; the model
// and the way in are the sweep's own for that mode (the first one listed).
enum class No_Answer { Kept, Refused };

struct No_Form {
    std::string where;
    std::string line;
    No_Answer answer;
};

const std::vector<No_Form>& default_on_no_forms() {
    using enum No_Answer;
    static const std::vector<No_Form> lines = [] {
        std::vector<No_Form> list = {
            {"router globmode", "no ip domain-lookup", Kept},
            {"router globmode", "no ip routing", Refused},
            {"router globmode", "no ip classless", Refused},
            {"router globmode", "no ip subnet-zero", Refused},
            {"router globmode", "no cdp run", Kept},
            {"router globmode", "no cdp advertise-v2", Kept},
            {"router ethemode", "no cdp enable", Kept},
        };
        for (const char* global : {"router globmode", "switch2900 globmode", "switch3550 globmode"}) {
            list.push_back({global, "no service timestamps debug uptime", Refused});
            list.push_back({global, "no service timestamps log uptime", Refused});
        }
        return list;
    }();
    return lines;
}

TEST_F(Config_Sweep_Test, EveryDefaultOnNoFormTakenIsShownSavedAndReplayed) {
    std::vector<std::string> problems;
    for (const No_Form& form : default_on_no_forms()) {
        const Sweep_Mode* mode = sweep_mode_for(form.where);
        ASSERT_NE(mode, nullptr) << form.where;
        frmDocument& window = build(mode->model);
        for (const std::string& line : mode->lines) window.Type_Text(line + "\n");
        const std::string before = config_files::Save_Form_Text(window.Record);
        const std::string printed = typed(window, form.line + "\n");
        const std::string saved = config_files::Save_Form_Text(window.Record);
        const std::string where = form.where + " \"" + form.line + "\"";
        if (form.answer == No_Answer::Refused) {
            if (printed.find("% ") == std::string::npos || printed.find("the line is not kept") == std::string::npos)
                problems.push_back(where + "  [not refused: " + printed + "]");
            if (saved != before) problems.push_back(where + "  [refused, but changed the configuration]");
            continue;
        }
        if (refused(printed)) problems.push_back(where + "  [refused: " + printed + "]");
        if (saved.find(form.line + "\r\n") == std::string::npos) problems.push_back(where + "  [not shown]");
        frmDocument& fresh = build(mode->model);
        config_files::LoadRouterConfigFromText(fresh, saved, config_files::Presentation::Quiet,
                                               config_files::Start::Merge);
        if (config_files::Save_Form_Text(fresh.Record) != saved) problems.push_back(where + "  [not replayed]");
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << joined;
}

// Each bounded table a student fills by typing, filled past the size it
// had: every line is kept (its saved form shows it) or refused at once with
// a "%" message that says why, and a refused line changes nothing. A table
// whose size cost nothing grows and keeps them all.
struct Full_Table_Row {
    const char* table;
    const char* model;
    std::vector<std::string> setup;  // typed from the privileged prompt
    const char* line;                // the k-th line: "%d" stands for k
    const char* shown;               // what the saved form holds once it is kept
    int typed;                       // lines typed
    int kept;                        // the first lines that are always kept
    int base = 0;                    // added to k
};

std::string nth(const char* pattern, int k) {
    std::string text = pattern;
    for (std::size_t at = text.find("%d"); at != std::string::npos; at = text.find("%d", at)) {
        const std::string number = std::to_string(k);
        text.replace(at, 2, number);
        at += number.size();
    }
    return text;
}

const std::vector<Full_Table_Row>& full_table_rows() {
    const std::vector<std::string> conf = {"configure terminal"};
    static const std::vector<Full_Table_Row> rows = {
        {"ip hosts", "router", conf, "ip host h%d 10.0.%d.1", "\r\nip host h%d 10.0.%d.1\r\n", 20, 20},
        {"name servers", "router", conf, "ip name-server 10.2.2.%d", "\r\nip name-server 10.2.2.%d\r\n", 8, 6},
        {"static routes", "router",
         {"configure terminal", "interface ethernet 0", "ip address 10.1.1.1 255.255.255.0", "no shutdown", "exit"},
         "ip route 192.168.%d.0 255.255.255.0 10.1.1.2", "\r\nip route 192.168.%d.0 255.255.255.0 10.1.1.2\r\n", 23, 20},
        {"access-list lines", "router", conf, "access-list 10 permit 10.%d.0.0 0.0.255.255",
         "\r\naccess-list 10 permit 10.%d.0.0 0.0.255.255\r\n", 10, 8},
        {"access lists", "router", conf, "access-list %d permit any", "\r\naccess-list %d permit any\r\n", 12, 10},
        {"usernames", "router", conf, "username u%d password p%d", "\r\nusername u%d password p%d\r\n", 7, 5},
        {"DHCP pools", "router", conf, "ip dhcp pool pool%d\nnetwork 10.%d.0.0 255.255.0.0\nend\nconfigure terminal",
         "\r\nip dhcp pool pool%d\r\n", 7, 5},
        {"NAT static translations", "router", conf, "ip nat inside source static 10.1.1.%d 200.1.1.%d",
         "\r\nip nat inside source static 10.1.1.%d 200.1.1.%d\r\n", 4, 2},
        {"frame-relay maps", "router", {"configure terminal", "interface serial 0", "encapsulation frame-relay"},
         "frame-relay map ip 10.0.0.%d %d broadcast", "\r\n frame-relay map ip 10.0.0.%d %d broadcast\r\n", 12, 10, 100},
        {"DLCIs", "router", {"configure terminal", "interface serial 0", "encapsulation frame-relay"},
         "frame-relay interface-dlci %d", "\r\n frame-relay interface-dlci %d\r\n", 11, 9, 100},
        {"RIP networks", "router", {"configure terminal", "router rip"}, "network 192.168.%d.0",
         "\r\n network 192.168.%d.0\r\n", 12, 10},
        {"OSPF networks", "router", {"configure terminal", "router ospf 1"}, "network 192.168.%d.0 0.0.0.255 area 0",
         "\r\n network 192.168.%d.0 0.0.0.255 area 0\r\n", 12, 10},
        {"BGP neighbors", "router", {"configure terminal", "router bgp 100"}, "neighbor 10.0.0.%d remote-as 200",
         "\r\n neighbor 10.0.0.%d remote-as 200\r\n", 12, 10},
        {"route maps", "router", conf, "route-map M%d permit 10\nend\nconfigure terminal", "\r\nroute-map M%d permit 10\r\n",
         7, 5},
        {"dialer maps", "router", {"configure terminal", "interface bri 0", "ip address 10.9.9.1 255.255.255.0"},
         "dialer map ip 10.9.9.%d name r%d 5550%d", "\r\n dialer map ip 10.9.9.%d name r%d 5550%d\r\n", 7, 5},
        {"1900 VLANs", "1912", conf, "vlan %d name V%d", "vlan %d name V%d", 17, 14, 1},
        {"1900 fixed addresses", "1912", conf, "mac-address-table permanent 0000.0000.%d ethernet 0/1",
         "0000.0000.%d", 23, 20, 1000},
        {"2950 VLANs", "2950", {"vlan database"}, "vlan %d name V%d", "V%d", 17, 14, 1},
    };
    return rows;
}

// The devices' answers to a line that a full table cannot take.
bool says_the_table_is_full(const std::string& printed) {
    for (const char* answer : {"% Table full: ", "% Static route table full", "% No more than ", "not allowed to enter more"}) {
        if (printed.find(answer) != std::string::npos) return true;
    }
    return false;
}

TEST_F(Config_Sweep_Test, AFullTableKeepsTheLineOrRefusesItWithAMessage) {
    std::vector<std::string> problems;
    for (const Full_Table_Row& row : full_table_rows()) {
        frmDocument& window = build(row.model);
        for (const std::string& line : row.setup) window.Type_Text(line + "\n");
        int kept = 0;
        for (int k = 1; k <= row.typed; ++k) {
            const int n = k + row.base;
            const std::string before = config_files::Save_Form_Text(window.Record);
            const std::string printed = typed(window, nth(row.line, n) + "\n");
            const std::string after = config_files::Save_Form_Text(window.Record);
            const std::string where = std::string(row.table) + " line " + std::to_string(k) + " \"" + nth(row.line, n) + "\"";
            if (after.find(nth(row.shown, n)) != std::string::npos) {
                ++kept;
                continue;
            }
            if (k <= row.kept) problems.push_back(where + "  [not kept: " + printed + "]");
            else if (!says_the_table_is_full(printed))
                problems.push_back(where + "  [dropped without a message: " + printed + "]");
            else if (after != before) problems.push_back(where + "  [refused, but changed the configuration]");
        }
        EXPECT_GE(kept, row.kept) << row.table;
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << joined;
}

// A path whose complete forms all need more words, and that is declared
// only negated ("no description"), typed alone is refused with the
// device's answer to a line that stops short, and changes nothing; its "no"
// form is still taken.
TEST_F(Config_Sweep_Test, APathTypedWithoutTheArgumentsItNeedsIsIncomplete) {
    std::vector<std::string> problems;
    std::set<std::string> checked;
    for_each_ios_mode([&](const std::vector<Path>& mode_paths, frmDocument& window, const Device_Record& entered) {
        for (const Path& negated : mode_paths) {
            if (negated.words.size() < 2 || negated.words.front() != "no") continue;
            const Path bare{negated.type, negated.mode, {negated.words.begin() + 1, negated.words.end()},
                            {negated.kinds.begin() + 1, negated.kinds.end()}};
            if (std::any_of(bare.kinds.begin(), bare.kinds.end(), [](const std::string& k) { return !k.empty(); }))
                continue;
            const bool declared = std::any_of(mode_paths.begin(), mode_paths.end(),
                                              [&](const Path& p) { return p.words == bare.words; });
            if (declared || !is_stem(bare, mode_paths)) continue;
            std::string line;
            for (const std::string& w : bare.words) line += (line.empty() ? "" : " ") + w;
            checked.insert(bare.key());
            window.Record = entered;
            const std::string before = config_files::Save_Form_Text(window.Record);
            const std::string printed = typed(window, line + "\n");
            if (printed.find("%Incomplete command. ") == std::string::npos)
                problems.push_back(bare.key() + "  [not refused: " + printed + "]");
            if (config_files::Save_Form_Text(window.Record) != before) problems.push_back(bare.key() + "  [changed]");
            // A DHCP option's negated line names its address too: without
            // one the command itself answers with the caret.
            const bool own_refusal = bare.mode == "dhcpmode";
            if (!own_refusal && refused(typed(window, "no " + line + "\n")))
                problems.push_back(bare.key() + "  [no form refused]");
        }
    });
    // The paths named in the complaint, among the ones the table gives.
    for (const char* key : {"router globmode hostname", "router ethemode description", "router serimode clock rate",
                            "router ripmode default-metric", "router vtymode password",
                            "switch2900 fastethermode speed", "switch2900 fastethermode switchport mode",
                            "switch2900 globmode enable secret"}) {
        EXPECT_EQ(checked.count(key), 1u) << key;
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << joined;
}

// The lines students type without arguments, reviewed against the devices:
// each is taken (no refusal, no error-log line) or answers that it stops
// short, on the device and in the mode named. "type mode" as the table spells
// them; the model is the sweep's own for that mode (the first one listed).
enum class Bare_Answer { Taken, Incomplete, Refused };

struct Bare_Line {
    std::string where;  // "type mode"
    std::string line;
    Bare_Answer answer;
    std::string model = {};  // empty: the sweep's first model for the mode
};

const std::vector<Bare_Line>& bare_lines() {
    using enum Bare_Answer;
    static const std::vector<Bare_Line> lines = [] {
        std::vector<Bare_Line> list = {
            {"router globmode", "no enable password", Taken},
            {"router globmode", "no enable secret", Taken},
            {"router globmode", "service password-encryption", Taken},
            {"router globmode", "no service password-encryption", Taken},
            {"router globmode", "ntp master", Taken},
            {"router globmode", "no hostname", Taken},
            {"router globmode", "access-list 1", Incomplete},
            {"router globmode", "access-list 101", Incomplete},
            {"router globmode", "interface", Incomplete},
            {"router globmode", "int", Incomplete},
            {"router globmode", "enable password", Incomplete},
            {"router globmode", "hostname", Incomplete},
            {"router globmode", "ntp server", Incomplete},
            {"router ethemode", "encapsulation ppp", Refused, "2621"},
            {"router ethemode", "encapsulation ppp", Refused},
            {"router serimode", "encapsulation ppp", Taken},
            {"switch1900 globmode", "ip address", Incomplete},
            {"switch1900 globmode", "no ip address", Taken},
            {"switch1900 globmode", "interface", Incomplete},
            {"switch1900 globmode", "vtp pruning enable", Taken},
            {"switch1900 ethermode", "port secure", Taken},
            {"switch1900 ethermode", "no port secure", Taken},
            {"switch1900 ethermode", "port secure max-mac-count 10", Taken},
            {"switch1900 ethermode", "no port secure max-mac-count", Taken},
            {"switch1900 ethermode", "port", Incomplete},
            {"switch1900 fastethermode", "port secure", Taken},
        };
        for (const char* type : {"router", "switch2900", "switch3550"}) {
            const std::string global = std::string(type) + " globmode";
            for (const char* line : {"service timestamps", "service timestamps debug", "service timestamps log",
                                     "service timestamps debug uptime", "no scheduler allocate"}) {
                list.push_back({global, line, Taken});
            }
            list.push_back({global, "service", Incomplete});
        }
        for (const char* port : {"router ethemode", "router serimode", "router brimode", "router dialermode",
                                 "router subintmode", "switch2900 fastethermode", "switch3550 fastethermode"}) {
            list.push_back({port, "ip address", Incomplete});
            list.push_back({port, "no ip address", Taken});
        }
        for (const char* global : {"switch2900 globmode", "switch3550 globmode"}) {
            list.push_back({global, "vtp pruning", Taken});
            list.push_back({global, "no vtp pruning", Taken});
            list.push_back({global, "no enable password", Taken});
            list.push_back({global, "interface", Incomplete});
            list.push_back({global, "vtp", Incomplete});
        }
        for (const char* line : {"router consmode", "router vtymode", "switch2900 vtymode"}) {
            list.push_back({line, "password", Incomplete});
            list.push_back({line, "no password", Taken});
        }
        return list;
    }();
    return lines;
}

std::size_t error_log_lines() {
    std::ifstream log(strovan_log::log_path());
    std::size_t lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

TEST_F(Config_Sweep_Test, EachReviewedBareLineIsTakenOrIncompleteAsOnTheDevices) {
    std::vector<std::string> problems;
    for (const Bare_Line& bare : bare_lines()) {
        const Sweep_Mode* mode = sweep_mode_for(bare.where, bare.model);
        ASSERT_NE(mode, nullptr) << bare.where << " " << bare.model;
        frmDocument& window = build(mode->model);
        for (const std::string& line : mode->lines) window.Type_Text(line + "\n");
        const int16_t entered = window.Record.Cli_Mode;
        const std::size_t logged = error_log_lines();
        const std::string printed = typed(window, bare.line + "\n");
        const std::string where = bare.where + " " + mode->model + " \"" + bare.line + "\"";
        switch (bare.answer) {
            case Bare_Answer::Taken:
                if (refused(printed)) problems.push_back(where + "  [refused: " + printed + "]");
                if (error_log_lines() != logged) problems.push_back(where + "  [logged an error]");
                break;
            case Bare_Answer::Incomplete:
                if (printed.find("Incomplete command.") == std::string::npos)
                    problems.push_back(where + "  [not incomplete: " + printed + "]");
                if (window.Record.Cli_Mode != entered) problems.push_back(where + "  [left its mode]");
                break;
            case Bare_Answer::Refused:
                if (printed.find("% Invalid input detected at '^' marker.") == std::string::npos)
                    problems.push_back(where + "  [not refused: " + printed + "]");
                break;
        }
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << joined;
}

const std::set<std::string> kNumberedProcesses = {"router globmode router bgp", "router globmode router eigrp",
                                                  "router globmode router ospf"};

// Every bare path of the table (complete with keywords alone, and the
// beginning of longer paths) is taken where the sweep enters its mode: no
// refusal and no error-log line.
TEST_F(Config_Sweep_Test, EveryBarePathOfTheTableIsTaken) {
    std::vector<std::string> problems;
    std::set<std::string> checked;
    for_each_ios_mode([&](const std::vector<Path>& mode_paths, frmDocument& window, const Device_Record& entered) {
        for (const Path& path : mode_paths) {
            if (!is_stem(path, mode_paths) || path.words.front() == "interface") continue;
            if (std::any_of(path.kinds.begin(), path.kinds.end(), [](const std::string& k) { return !k.empty(); }))
                continue;
            if (!checked.insert(path.key()).second) continue;
            const std::string line = typed_line(path);
            if (line.empty()) continue;
            window.Record = entered;
            const std::size_t logged = error_log_lines();
            const std::string printed = typed(window, line + "\n");
            // These routing processes need their number; the command itself
            // says the line is incomplete.
            const bool own_answer = kNumberedProcesses.count(path.key()) > 0 &&
                                    printed == "\r\nRouter(config)#" + line + "\r\n% Incomplete command.\r\n";
            if (refused(printed) && !own_answer) problems.push_back(path.key() + "  [refused: " + printed + "]");
            if (error_log_lines() != logged) problems.push_back(path.key() + "  [logged an error]");
        }
    });
    for (const char* key : {"router globmode service timestamps", "router globmode ntp master",
                            "switch2900 globmode vtp pruning", "switch3550 globmode service timestamps",
                            "switch1900 ethermode port secure"}) {
        EXPECT_EQ(checked.count(key), 1u) << key;
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << joined;
}

// Every beginning of a path that the table does not declare complete, typed
// with typical arguments, answers that the command is incomplete and
// changes nothing: a command word without its keywords or arguments
// ("interface", "access-list 10", "ip address", "ip address 10.1.1.1").
TEST_F(Config_Sweep_Test, EveryBeginningOfAPathIsIncomplete) {
    std::vector<std::string> problems;
    std::set<std::string> checked;
    for_each_ios_mode([&](const std::vector<Path>& mode_paths, frmDocument& window, const Device_Record& entered) {
        std::set<std::vector<std::string>> complete;
        for (const Path& path : mode_paths) complete.insert(path.words);
        for (const Path& path : mode_paths) {
            if (path.words.front() == "no") continue;  // a negated beginning may stand for its whole line
            for (std::size_t length = 1; length < path.words.size(); ++length) {
                const Path beginning{path.type, path.mode, {path.words.begin(), path.words.begin() + length},
                                     {path.kinds.begin(), path.kinds.begin() + length}};
                // A LINE argument takes the rest of the line, and any word typed fills it.
                if (complete.count(beginning.words) > 0 || beginning.kinds.back() == "line") continue;
                if (!checked.insert(beginning.key()).second) continue;
                const std::string line = typed_line(beginning);
                if (line.empty()) continue;
                window.Record = entered;
                const std::string before = config_files::Save_Form_Text(window.Record);
                const std::string printed = typed(window, line + "\n");
                if (printed.find("Incomplete command.") == std::string::npos)
                    problems.push_back(beginning.key() + "  [" + line + ": " + printed + "]");
                else if (config_files::Save_Form_Text(window.Record) != before)
                    problems.push_back(beginning.key() + "  [changed]");
            }
        }
    });
    for (const char* key : {"router globmode interface", "router globmode access-list <1-99>",
                            "router ethemode ip address", "switch2900 fastethermode ip address",
                            "switch1900 globmode ip address", "router globmode enable password"}) {
        EXPECT_EQ(checked.count(key), 1u) << key;
    }
    std::string joined;
    for (const std::string& p : problems) joined += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << checked.size() << ":\n" << joined;
}

}  // namespace
}  // namespace engine_test
