// The command table and the executors agree: every complete command path the
// table declares, typed with valid arguments in its mode on a device of its
// kind, runs without the caret message, and the displays among them print
// something (or name the console action that prints) unless they are listed
// below as printing nothing. "?" and TAB are built from the same table, so
// what they offer is what the device takes.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/commands/table_paths.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/commands/switch_commands.h"
#include "simulator/routing/static_routes.h"
#include "simulator/show/access_list_displays.h"
#include "simulator/show/running_config.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// One way into a mode: the device kind, its model and the lines typed from
// user mode (the last one enters the mode).
struct Mode_Entry {
    const char* type;  // the device-type word of the table
    const char* mode;  // the mode name of the table
    std::vector<std::string> lines;
};

const std::vector<Mode_Entry>& mode_entries() {
    static const std::vector<Mode_Entry> entries = {
        {"router", "usermode", {}},
        {"router", "privmode", {"enable"}},
        {"router", "globmode", {"enable", "configure terminal"}},
        {"router", "ethemode", {"enable", "configure terminal", "interface ethernet 0"}},
        {"router", "serimode", {"enable", "configure terminal", "interface serial 0"}},
        {"router", "brimode", {"enable", "configure terminal", "interface bri 0"}},
        {"router", "dialermode", {"enable", "configure terminal", "interface dialer 1"}},
        {"router", "subintmode", {"enable", "configure terminal", "interface fastethernet 0/0.1"}},
        {"router", "ripmode", {"enable", "configure terminal", "router rip"}},
        {"router", "igrpmode", {"enable", "configure terminal", "router igrp 1"}},
        {"router", "eigrpmode", {"enable", "configure terminal", "router eigrp 1"}},
        {"router", "ospfmode", {"enable", "configure terminal", "router ospf 1"}},
        {"router", "bgpmode", {"enable", "configure terminal", "router bgp 1"}},
        {"router", "isismode", {"enable", "configure terminal", "router isis"}},
        {"router", "consmode", {"enable", "configure terminal", "line console 0"}},
        {"router", "vtymode", {"enable", "configure terminal", "line vty 0 4"}},
        {"router", "auxmode", {"enable", "configure terminal", "line aux 0"}},
        {"router", "rmapmode", {"enable", "configure terminal", "route-map lab1 permit 10"}},
        {"router", "controllermode", {"enable", "configure terminal", "controller t1 0"}},
        {"router", "aclmode", {"enable", "configure terminal", "ip access-list extended lab1"}},
        {"router", "dhcpmode", {"enable", "configure terminal", "ip dhcp pool lab1"}},
        {"pc", "usermode", {}},
        {"switch1900", "usermode", {}},
        {"switch1900", "privmode", {"enable"}},
        {"switch1900", "globmode", {"enable", "configure terminal"}},
        {"switch1900", "ethermode", {"enable", "configure terminal", "interface ethernet 0/1"}},
        {"switch1900", "fastethermode", {"enable", "configure terminal", "interface fastethernet 0/26"}},
        {"switch1900", "consmode", {"enable", "configure terminal", "line console"}},
        {"switch5000", "susermode", {}},
        {"switch5000", "switchmode", {}},
    };
    return entries;
}

// The 2950 and 3550 share their modes.
const std::vector<Mode_Entry>& ios_switch_entries() {
    static const std::vector<Mode_Entry> entries = [] {
        std::vector<Mode_Entry> list;
        for (const char* type : {"switch2900", "switch3550"}) {
            list.push_back({type, "usermode", {}});
            list.push_back({type, "privmode", {"enable"}});
            list.push_back({type, "globmode", {"enable", "configure terminal"}});
            list.push_back({type, "fastethermode", {"enable", "configure terminal", "interface fastethernet 0/1"}});
            list.push_back({type, "vlanmode", {"enable", "vlan database"}});
            list.push_back({type, "consmode", {"enable", "configure terminal", "line console 0"}});
            list.push_back({type, "vtymode", {"enable", "configure terminal", "line vty 0 4"}});
            list.push_back({type, "auxmode", {"enable", "configure terminal", "line aux 0"}});
        }
        return list;
    }();
    return entries;
}

// Display paths the devices answer with nothing (the executors' own rule,
// not a missing handler): "type mode words" as the table spells them.
const std::set<std::string>& silent_paths() {
    static const std::set<std::string> paths = {
        // User mode shows no configuration.
        "router usermode show running-config",
        "router usermode show startup-config",
        "router usermode show configuration",
        // Only the trunks A and B exist.
        "switch1900 usermode show trunk WORD",
        "switch1900 privmode show trunk WORD",
        // Nothing to list on a device without neighbours, routing processes,
        // frame-relay circuits or counted traffic of that kind.
        "router usermode show cdp entry *",
        "router usermode show cdp entry WORD",
        "router usermode show cdp neighbors detail",
        "router usermode show frame-relay lmi",
        "router usermode show frame-relay svc",
        "router usermode show ip bgp neighbors",
        "router usermode show ip eigrp interfaces",
        "router usermode show ip eigrp topology",
        "router usermode show ip ospf interface",
        "router usermode show ip ospf interface ethernet <0-6>",
        "router usermode show ip ospf interface fastethernet <0-6>",
        "router usermode show ip ospf interface loopback <0-2147483647>",
        "router usermode show ip ospf interface serial <0-6>",
        "router usermode show ip ospf interface WORD",
        "router usermode show ipx traffic",
        "router privmode show cdp entry *",
        "router privmode show cdp entry WORD",
        "router privmode show cdp neighbors detail",
        "router privmode show frame-relay lmi",
        "router privmode show frame-relay svc",
        "router privmode show ip bgp neighbors",
        "router privmode show ip eigrp interfaces",
        "router privmode show ip eigrp topology",
        "router privmode show ip ospf interface",
        "router privmode show ip ospf interface ethernet <0-6>",
        "router privmode show ip ospf interface fastethernet <0-6>",
        "router privmode show ip ospf interface loopback <0-2147483647>",
        "router privmode show ip ospf interface serial <0-6>",
        "router privmode show ip ospf interface WORD",
        "router privmode show ipx traffic",
        "switch1900 usermode show cdp entry WORD",
        "switch1900 usermode show cdp neighbors detail",
        "switch1900 privmode show cdp entry WORD",
        "switch1900 privmode show cdp neighbors detail",
        "switch5000 susermode show spantree portstate",
        "switch5000 susermode show spantree statistics",
        "switch5000 susermode show spantree uplinkfast",
        "switch5000 susermode show vtp statistics",
        "switch5000 switchmode show spantree portstate",
        "switch5000 switchmode show spantree statistics",
        "switch5000 switchmode show spantree uplinkfast",
        "switch5000 switchmode show vtp statistics",
        // The history list is the console's; this device has typed nothing.
        "router usermode show history",
        "router privmode show history",
        "switch2900 usermode show history",
        "switch2900 privmode show history",
        "switch3550 usermode show history",
        "switch3550 privmode show history",
        // The configuration and flash listings need the privileged level.
        "switch5000 susermode show config",
        "switch5000 susermode show flash",
        "switch5000 switchmode show flash",
        // A station shows only its saved configurations.
        "pc usermode show WORD",
    };
    return paths;
}

// Paths declared so that the command itself answers with its refusal: a
// DHCP option negated without its address gives the caret.
const std::set<std::string>& own_refusal_paths() {
    static const std::set<std::string> paths = {
        "router dhcpmode no default-router",
        "router dhcpmode no dns-server",
        // "disable" at the user level of the 5000-style switch is the
        // executor's "Unknown command".
        "switch5000 susermode disable",
    };
    return paths;
}

// Paths the device takes only while it loads a saved configuration (the
// save form writes the secret already scrambled).
const std::set<std::string>& loading_paths() {
    static const std::set<std::string> paths = {
        "switch1900 globmode enable secret 5 WORD",
    };
    return paths;
}

using table_paths::Path;

bool is_range(const std::string& word, long& low) {
    if (word.size() < 5 || word.front() != '<' || word.back() != '>') return false;
    const std::size_t dash = word.find('-', 1);
    if (dash == std::string::npos) return false;
    try {
        low = std::stol(word.substr(1, dash - 1));
    } catch (...) {
        return false;
    }
    return true;
}

// A valid value for an argument, from its placeholder and the words before it.
std::string value_for(const Path& path, std::size_t at, const std::vector<std::string>& typed) {
    const std::string& placeholder = path.words[at];
    const std::string before = at > 0 ? path.words[at - 1] : std::string();
    const auto has = [&](const char* word) {
        for (const std::string& w : path.words) {
            if (w == word) return true;
        }
        return false;
    };
    if (const auto value = table_paths::value_by_kind(path, at)) return *value;
    if (placeholder == "H.H.H") return "0000.1111.2222";
    if (placeholder == "<mod/port>") return "2/1";
    if (placeholder == "<vlan>" || placeholder == "<vlans>") return "1";
    if (placeholder == "<host>" || placeholder == "<address>" || placeholder == "<dest>") return "10.1.1.1";
    if (placeholder == "<netmask>") return "255.255.255.0";
    if (placeholder == "hh:mm:ss") return "10:20:30";
    if (placeholder == "MONTH") return "March";
    if (placeholder == "mmm") return "5";
    if (placeholder == "A.B.C.D") return "10.1.1.1";
    if (placeholder == "0x0-0xFFFF") return "0x2102";
    if (placeholder == "XX.XXXX.XXXX.XXXX.XXXX.XX") return "49.0001.1111.1111.1111.00";
    if (before == "eq") return has("udp") ? "69" : "23";
    // An interface named in one word.
    if (placeholder == "WORD" && before == "controllers") return "s0";
    // A static route's exit interface in one word.
    if (placeholder == "WORD" && at > 0 && has("route") && path.kinds[at - 1] == "mask") return "serial0";
    // A fixed address's port: type and number, or joined.
    if (before == "H.H.H" && placeholder == "WORD") {
        return at + 1 < path.words.size() && path.words[at + 1] == "WORD" ? "fastethernet" : "fa0/1";
    }
    if (at >= 2 && path.words[at - 2] == "H.H.H" && before == "WORD") return "0/1";
    if (before == "host") return "r9";
    if (before == "area") return "0";
    if (before == "disconnect" || before == "resume") return "1";
    // An interface named by type and number in two words.
    const std::string after = at + 1 < path.words.size() ? path.words[at + 1] : std::string();
    if ((before == "in" || before == "out" || before == "interface") && after == "WORD") {
        return path.type == "switch1900" ? "ethernet" : path.type == "router" ? "ethernet" : "fastethernet";
    }
    if (at >= 2 && path.words[at - 1] == "WORD" && (path.words[at - 2] == "in" || path.words[at - 2] == "out" ||
                                                    path.words[at - 2] == "interface")) {
        return path.type == "router" ? "0" : path.type == "switch1900" ? "0/1" : "0/1";
    }
    if (before == "in" || before == "out") return path.type == "router" ? "e0" : "e0/1";
    // The B channels of a BRI port.
    if (after == "1" && before == "interfaces") return "bri0";
    if (path.type == "router") {
        if (before == "ethernet" || before == "serial" || before == "bri") return "0";
        if (before == "fastethernet") return "0/0";
        if (before == "dialer") return "1";
        if (before == "loopback") return "0";
    }
    if (path.type == "switch1900") {
        if (before == "ethernet") return "0/1";
        if (before == "fastethernet") return "0/26";
        if (before == "interfaces" || before == "interface") return "e0/1";
    }
    if (path.type == "switch2900" || path.type == "switch3550") {
        if (before == "fastethernet") return "0/1";
        if (before == "interfaces" || before == "interface") return "fa0/1";
    }
    if (before == "interfaces" || before == "interface") return "e0";
    long low = 0;
    if (is_range(placeholder, low)) return std::to_string(low == 0 && before != "eq" ? 1 : low);
    (void)typed;
    return "lab1";
}

class Command_Agreement_Test : public Command_Test {
protected:
    static std::map<std::pair<std::string, std::string>, std::vector<Path>> declared_paths() {
        return table_paths::declared_paths(real_parser());
    }

    // A device of the kind with every interface the paths name, in the mode.
    void enter(const Mode_Entry& entry) {
        const std::string type = entry.type;
        frmDocument* window = nullptr;
        if (type == "router") {
            window = &add_device_window("2500", "2503",
                                        {{"ETHERNET", "1"}, {"FASTETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"},
                                         {"PRI", "1"}});
        } else if (type == "pc") {
            window = &add_model_window("pc");
        } else {
            window = &add_model_window(type == "switch1900"   ? "1912"
                                       : type == "switch2900" ? "2950"
                                       : type == "switch3550" ? "3550"
                                                              : "5002");
        }
        device() = window->Record;
        device().Hostname = type == "pc" ? "" : "Lab";
        execute_cmd::Set_Mode(device(), type == "switch5000" ? global::Mode_Switch_User : global::Mode_User);
        if (type == "router") {
            // The names and interfaces the paths' arguments refer to.
            for (const char* line : {"enable", "configure terminal", "ip host r9 10.9.9.9", "interface loopback 0",
                                     "exit", "interface dialer 1", "exit", "end", "disable"}) {
                ASSERT_TRUE(type_line(line).accepted) << line;
            }
        }
        if (std::string(entry.mode) == "switchmode") execute_cmd::Set_Mode(device(), global::Mode_Switch_Enable);
        // A route for the removal paths to remove (routes are stored by a
        // console follow-up that these lines do not run).
        device().Static_Route_Count = 1;
        device().Static_Routes[1] = Static_Route_Entry{"10.2.2.0", "255.255.255.0", "10.1.1.1", ""};
        for (const std::string& line : entry.lines) {
            ASSERT_TRUE(type_line(line).accepted) << entry.type << " " << entry.mode << ": " << line;
        }
        ASSERT_EQ(Various_Functions::Return_Mode_Name(text::lcase(device().Device_Type) == "router"
                                                          ? std::string("router")
                                                          : text::lcase(device().Device_Type),
                                                      device().Cli_Mode),
                  entry.mode)
            << entry.type;
    }

    // Types every path of the mode on a fresh copy of the entered device;
    // the problems found, one line each.
    std::vector<std::string> check_mode(const Mode_Entry& entry, const std::vector<Path>& paths) {
        std::vector<std::string> problems;
        enter(entry);
        const Device_Record entered = device();
        for (const Path& path : paths) {
            device() = entered;
            std::vector<std::string> typed;
            std::string line;
            for (std::size_t at = 0; at < path.words.size(); ++at) {
                typed.push_back(path.kinds[at].empty() ? path.words[at] : value_for(path, at, typed));
                line += (line.empty() ? "" : " ") + typed.back();
            }
            // A removal is typed after what it removes.
            if (path.words.front() == "no") type_line(line.substr(3));
            if (loading_paths().count(path.key())) state.Copy_To_Running = kTrue;
            Typed_Result result = type_line(line);
            state.Copy_To_Running = kFalse;
            const auto refused = [](const Typed_Result& r) {
                return r.output.find("% Invalid input") != std::string::npos ||
                       r.output.find("Unknown command") != std::string::npos;
            };
            if (!result.accepted) {
                problems.push_back(path.key() + "  [not parsed: " + line + "]");
                continue;
            }
            // A path without its value is there for the negated form.
            if (refused(result) && path.words.front() != "no") {
                device() = entered;
                const Typed_Result negated = type_line("no " + line);
                if (negated.accepted && !refused(negated)) continue;
            }
            if (refused(result) && !own_refusal_paths().count(path.key())) {
                problems.push_back(path.key() + "  [refused: " + line + "]");
                continue;
            }
            const bool display = path.words.front() == "show";
            const bool shows = !result.output.empty() || !device().Console_State.empty();
            const bool silent = silent_paths().count(path.key()) > 0;
            if (display && !shows && !silent) problems.push_back(path.key() + "  [prints nothing: " + line + "]");
            if (display && shows && silent) problems.push_back(path.key() + "  [listed as silent: " + line + "]");
        }
        return problems;
    }

    void check_all(const std::vector<Mode_Entry>& entries, const std::set<std::string>& types) {
        auto paths = declared_paths();
        std::vector<std::string> problems;
        std::set<std::pair<std::string, std::string>> covered;
        for (const Mode_Entry& entry : entries) {
            if (types.count(entry.type) == 0) continue;
            const auto found = paths.find({entry.type, entry.mode});
            ASSERT_NE(found, paths.end()) << entry.type << " " << entry.mode;
            covered.insert(found->first);
            const std::vector<std::string> more = check_mode(entry, found->second);
            problems.insert(problems.end(), more.begin(), more.end());
        }
        // Every mode of these device types in the table has a way in above.
        for (const auto& [key, list] : paths) {
            if (types.count(key.first) && !covered.count(key)) problems.push_back(key.first + " " + key.second + "  [no way into the mode]");
        }
        std::string joined;
        for (const std::string& p : problems) joined += p + "\n";
        EXPECT_TRUE(problems.empty()) << problems.size() << " paths disagree:\n" << joined;
    }
};

// The forms of the words that name a port or an interface, and the words of
// the IP commands that only need to be taken. Every accepted form is taken
// (typed in global configuration, a display at the privileged level; no
// caret) and shown back as typed; every refused form gets the caret under the
// word it is refused on.
struct Typed_Form {
    const char* model;   // "2503" (router), "2950" or "3550"
    std::string line;    // typed in global configuration; a display at the privileged level
    std::string shown;   // accepted: what the device shows back; refused: the refused word
    bool accepted;
};

const Typed_Form kTypedForms[] = {
    // Port numbers 0-65535 and the names "?" lists, either end, any operand.
    {"2503", "access-list 150 permit tcp any any eq 443", "150 permit tcp any any eq 443", true},
    {"2503", "access-list 150 permit tcp any any eq 25", "150 permit tcp any any eq 25", true},
    {"2503", "access-list 150 permit tcp any any eq 0", "150 permit tcp any any eq 0", true},
    {"2503", "access-list 150 permit tcp any any eq 65535", "150 permit tcp any any eq 65535", true},
    {"2503", "access-list 150 permit udp any any eq domain", "150 permit udp any any eq domain", true},
    {"2503", "access-list 150 permit tcp any any eq smtp", "150 permit tcp any any eq smtp", true},
    {"2503", "access-list 150 permit tcp any any eq www", "150 permit tcp any any eq www", true},
    {"2503", "access-list 150 permit udp any any eq rip", "150 permit udp any any eq rip", true},
    {"2503", "access-list 150 permit tcp any eq 20 any eq 21", "150 permit tcp any eq 20 any eq 21", true},
    {"2503", "access-list 150 permit tcp any eq ftp any", "150 permit tcp any eq ftp any", true},
    {"2503", "access-list 150 permit tcp host 10.1.1.1 eq 20 host 10.2.2.2 eq 21",
     "150 permit tcp host 10.1.1.1 eq 20 host 10.2.2.2 eq 21", true},
    {"2503", "access-list 150 deny tcp 10.1.1.0 0.0.0.255 eq 20 10.2.2.0 0.0.0.255 eq 21 log",
     "150 deny   tcp 10.1.1.0 0.0.0.255 eq 20 10.2.2.0 0.0.0.255 eq 21 log", true},
    {"2503", "access-list 150 permit tcp any any eq 65536", "65536", false},
    {"2503", "access-list 150 permit tcp any any eq http", "http", false},
    {"2503", "access-list 150 permit tcp any eq gopher any eq 21", "gopher", false},
    {"2503", "access-list 150 permit tcp host 10.1.1.1 eq 20 host 10.2.2.2 eq 99999", "99999", false},
    {"2503", "access-list 150 permit tcp any host nowhere eq 21", "nowhere", false},
    {"2503", "access-list 10 permit host nowhere", "nowhere", false},
    // An exit interface as "interface" takes it: two words, joined, abbreviated.
    {"2503", "ip route 10.9.9.0 255.255.255.0 serial 0", "ip route 10.9.9.0 255.255.255.0 serial0", true},
    {"2503", "ip route 10.9.9.0 255.255.255.0 serial0", "ip route 10.9.9.0 255.255.255.0 serial0", true},
    {"2503", "ip route 10.9.9.0 255.255.255.0 s0", "ip route 10.9.9.0 255.255.255.0 s0", true},
    {"2503", "ip route 10.9.9.0 255.255.255.0 s1", "ip route 10.9.9.0 255.255.255.0 s1", true},
    {"2503", "ip route 10.9.9.0 255.255.255.0 e0", "ip route 10.9.9.0 255.255.255.0 e0", true},
    {"2503", "ip route 10.9.9.0 255.255.255.0 serial7", "serial7", false},
    {"2503", "ip route 10.9.9.0 255.255.255.0 serial 7", "7", false},
    {"2503", "show controllers serial 1", "HD unit 0", true},
    {"2503", "show controllers serial1", "HD unit 0", true},
    {"2503", "show controllers s1", "HD unit 0", true},
    {"2503", "show controllers s7", "s7", false},
    {"2503", "show controllers serial 7", "7", false},
    {"2950", "show interfaces fastethernet 0/3", "FastEthernet0/3 is", true},
    {"2950", "show interfaces fa0/3", "FastEthernet0/3 is", true},
    {"3550", "show interfaces f0/3", "FastEthernet0/3 is", true},
    {"2950", "show interfaces fxyz", "fxyz", false},
    {"2950", "show interfaces fa0/99", "fa0/99", false},
    {"2950", "show vlan xyz", "xyz", false},
    {"2950", "mac-address-table static 0000.aaaa.cccc vlan 1 interface fastethernet 0/3", "FastEthernet0/3", true},
    {"2950", "mac-address-table static 0000.aaaa.cccc vlan 1 interface fa0/3", "FastEthernet0/3", true},
    {"2950", "mac-address-table static 0000.aaaa.cccc vlan 1 interface f0/3", "FastEthernet0/3", true},
    {"3550", "mac-address-table static 0000.aaaa.cccc vlan 1 interface fa0/3", "FastEthernet0/3", true},
    {"2950", "mac-address-table permanent 0000.aaaa.cccc fa0/4", "FastEthernet0/4", true},
    {"2950", "mac-address-table static 0000.aaaa.cccc vlan 1 interface fa0/99", "fa0/99", false},
    {"2950", "mac-address-table static 0000.aaaa.cccc vlan 1 interface fastethernet 0/99", "0/99", false},
    // The router's name-lookup and gateway words are kept and shown; what a
    // factory router has already, or takes away what it has not, changes
    // nothing.
    {"2503", "no ip domain-lookup", "\r\nip subnet-zero\r\nno ip domain-lookup\r\n", true},
    {"2503", "ip domain-lookup", "", true},
    {"2503", "ip domain-name lab.local", "\r\nip domain-name lab.local\r\n", true},
    {"2503", "no ip domain-name", "", true},
    {"2503", "no ip domain-name lab.local", "", true},
    {"2503", "ip name-server 10.1.1.9", "\r\nip name-server 10.1.1.9\r\n", true},
    {"2503", "no ip name-server", "", true},
    {"2503", "ip routing", "", true},
    {"2503", "ip default-gateway 10.1.1.1", "\r\nip default-gateway 10.1.1.1\r\n", true},
    {"2503", "no ip default-gateway", "", true},
};

// What a form's device shows of it: the access lists and the running
// configuration of a router, the port a switch's fixed address is on.
std::string shown_back(Device_Record& device, const Command_Context& context) {
    if (device.Console_State == "IPROUTE") {
        std::string network = context.Command_Words[3], mask = context.Command_Words[4];
        std::string next_hop = context.Command_Words[5], distance = context.Command_Words[6];
        routing::set_ip_route(device, network, mask, next_hop, distance, 0);
    }
    if (device.Console_State == "MAC-PERMANENT") {
        const bool joined = context.Command_Words[2].rfind("p", 0) == 0 ? context.Command_Words[5].empty()
                                                                        : context.Command_Words[8].empty();
        const int at = context.Command_Words[2].rfind("p", 0) == 0 ? 4 : 7;
        const int16_t port = Switch_commands::Port_Index_Of(device, context.Command_Words[at],
                                                            joined ? std::string() : context.Command_Words[at + 1]);
        return port == 0 ? std::string() : device.Interfaces[port].Interface_Name;
    }
    return cmds_show::Build_Show_Access_Lists(device) + global::Build_Running_Config(device);
}

TEST_F(Command_Agreement_Test, EveryPortAndInterfaceFormIsTakenAndShownBackOrRefusedAtItsWord) {
    for (const Typed_Form& form : kTypedForms) {
        SCOPED_TRACE(form.line);
        const std::string model = form.model;
        device() = (model == "2503" ? add_device_window("2500", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}})
                                    : add_model_window(model))
                       .Record;
        device().Hostname = "Lab";
        const bool display = form.line.rfind("show ", 0) == 0;
        execute_cmd::Set_Mode(device(), display ? global::Mode_Privileged : global::Mode_Global_Config);
        const std::string before = global::Build_Running_Config(device());
        const Typed_Result result = type_line(form.line);
        ASSERT_TRUE(result.accepted);
        if (form.accepted) {
            EXPECT_EQ(result.output.find("% Invalid input"), std::string::npos) << result.output;
            if (display) {
                EXPECT_NE(result.output.find(form.shown), std::string::npos) << result.output;
            } else if (form.shown.empty()) {
                EXPECT_EQ(result.output, "");
                EXPECT_EQ(global::Build_Running_Config(device()), before);
            } else {
                const std::string shown = shown_back(device(), context());
                EXPECT_NE(shown.find(form.shown), std::string::npos) << shown;
                if (form.line.rfind("access-list", 0) == 0) {
                    const std::string config = global::Build_Running_Config(device());
                    EXPECT_NE(config.find("access-list " + form.shown + "\r\n"), std::string::npos) << config;
                }
            }
            continue;
        }
        const std::size_t word = form.line.find(" " + form.shown) + 1;
        const std::string caret = "\r\n" + std::string(prompt().size() + word, ' ') + "^\r\n";
        EXPECT_EQ(result.output, caret + "% Invalid input detected at '^' marker.\r\n");
        EXPECT_EQ(device().Console_State, "");
    }
}

// Configuration typed on each switch kind: every line the saved form then
// holds is declared where the loader replays it (global configuration, or
// the privileged level of the 5000-style switch), as the router's are in
// the replay tests.
struct Configured_Switch {
    const char* model;
    std::vector<std::string> lines;  // typed from the privileged level
};

const Configured_Switch kConfiguredSwitches[] = {
    {"1912",
     {"configure terminal", "hostname Core", "enable password level 15 lab1pw", "enable secret level 15 lab2pw",
      "ip address 10.1.1.5 255.255.255.0", "ip default-gateway 10.1.1.1", "ip domain-name lab.local",
      "ip name-server 10.1.1.9", "vtp domain lab", "vtp transparent", "vlan 20 name sales",
      "interface ethernet 0/2", "vlan-membership static 20", "description front desk", "duplex full",
      "port secure max-mac-count 5", "interface fastethernet 0/26", "trunk on", "line console", "end"}},
    {"2950",
     {"configure terminal", "hostname Access", "enable secret lab2pw", "ip default-gateway 10.1.1.1",
      "interface vlan 1", "ip address 10.1.1.6 255.255.255.0", "interface fastethernet 0/2",
      "switchport access vlan 20", "switchport mode access", "description front desk", "duplex full",
      "speed 100", "interface fastethernet 0/3", "switchport mode trunk", "line vty 0 4", "password vtypw",
      "login", "end", "vlan database", "vlan 20 name sales", "vtp domain lab", "exit"}},
    {"3550",
     {"configure terminal", "hostname Dist", "ip routing", "interface fastethernet 0/2", "no switchport",
      "ip address 10.2.2.1 255.255.255.0", "interface fastethernet 0/3", "switchport trunk encapsulation dot1q",
      "switchport mode trunk", "end", "vlan database", "vlan 30 name lab", "exit"}},
    {"5002",
     {"set system name lab5", "set interface sc0 10.1.1.7 255.255.255.0", "set vlan 20 name sales",
      "set vlan 20 2/3", "set port name 2/3 desk", "set trunk 1/1 on", "set vtp domain lab",
      "set spantree priority 100", "set prompt Lab>"}},
};

TEST_F(Command_Agreement_Test, EverySavedSwitchLineIsDeclaredWhereItIsReplayed) {
    for (const Configured_Switch& kind : kConfiguredSwitches) {
        SCOPED_TRACE(kind.model);
        const std::string model = kind.model;
        const bool cat = model == "5002";
        device() = add_model_window(model).Record;
        execute_cmd::Set_Mode(device(), cat ? global::Mode_Switch_Enable : global::Mode_Privileged);
        for (const std::string& line : kind.lines) {
            const Typed_Result result = type_line(line);
            EXPECT_TRUE(result.accepted) << line;
            EXPECT_EQ(result.output.find("% Invalid input"), std::string::npos) << line << result.output;
        }
        const std::string script = config_files::Save_Form_Text(device());
        device() = add_model_window(model).Record;
        execute_cmd::Set_Mode(device(), cat ? global::Mode_Switch_Enable : global::Mode_Global_Config);
        int lines = 0;
        for (const std::string& written : text::split_lines(script)) {
            const std::string line = text::trim_blanks(written);
            // The 1900's saved form keeps its display headings, which no
            // command answers; banner text is no command either.
            if (line.empty() || line == "!" || line.rfind("banner", 0) == 0 || line == "Building configuration..." ||
                line == "Current configuration:") {
                continue;
            }
            ++lines;
            EXPECT_TRUE(type_line(line).accepted) << line << "\n" << script;
        }
        EXPECT_GT(lines, 3) << script;
    }
}

TEST_F(Command_Agreement_Test, EveryRouterPathRunsInItsMode) { check_all(mode_entries(), {"router"}); }

TEST_F(Command_Agreement_Test, EveryStationPathRuns) { check_all(mode_entries(), {"pc"}); }

TEST_F(Command_Agreement_Test, Every1900PathRunsInItsMode) { check_all(mode_entries(), {"switch1900"}); }

TEST_F(Command_Agreement_Test, Every5000PathRunsAtItsLevel) { check_all(mode_entries(), {"switch5000"}); }

TEST_F(Command_Agreement_Test, Every2950And3550PathRunsInItsMode) {
    check_all(ios_switch_entries(), {"switch2900", "switch3550"});
}

}  // namespace
}  // namespace commands_test
