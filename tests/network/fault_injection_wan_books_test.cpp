// WAN labs as the lab books type them. A frame-relay hub whose multipoint
// sub-interface names its spokes by static maps, by "frame-relay
// interface-dlci" or by both, under RIP, EIGRP and OSPF: the sub-interface
// is up while a circuit it uses is active, the spokes' LANs are learnt
// through it, and a spoke's circuit lost and back shows in the displays a
// student reads. Dial-on-demand between two 2503s with the dialer list
// typed once, narrowed later and removed, with RIP or static routes over
// the BRI: the list typed last is the one that decides what dials and what
// keeps the call from idling.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

std::vector<Expectation> with(std::vector<Expectation> list, const std::vector<Expectation>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// The status and line protocol "show ip interface brief" gives the
// interface, as "up up", "up down" ...
Expectation brief(const std::string& host, const std::string& interface, const std::string& state) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show ip interface brief");
        std::istringstream lines(shown);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::vector<std::string> all;
            for (std::string word; words >> word;) all.push_back(word);
            if (all.size() < 3 || all.front() != interface) continue;
            const std::string found = all[all.size() - 2] + " " + all.back();
            if (found == state) return {};
            return host + " shows " + interface + " " + found + ", not " + state + ":" + shown;
        }
        return host + " lists no " + interface + ":" + shown;
    };
}

// No route the host could use to the network: none, or one held possibly
// down.
Expectation no_usable_route(const std::string& host, const std::string& network) {
    return [=](Lab& lab) -> std::string {
        const Route_Entry* route = table_route(lab, host, network);
        if (route == nullptr || (route->Route_Type == "R" && route->metric >= 16)) return {};
        return host + " still holds " + route->Route_Type + " " + network + " via " + route->next_hop;
    };
}

// ---- A frame-relay hub with a multipoint sub-interface ------------------------------------

// How the hub's multipoint sub-interface names a spoke's circuit.
enum class Naming { Map, Interface_Dlci, Both };
enum class Protocol { Rip, Eigrp, Ospf };

std::string naming_name(Naming naming) {
    switch (naming) {
    case Naming::Map: return "a static map";
    case Naming::Interface_Dlci: return "interface-dlci";
    case Naming::Both: return "interface-dlci and a map";
    }
    return {};
}

std::string protocol_name(Protocol protocol) {
    switch (protocol) {
    case Protocol::Rip: return "RIP";
    case Protocol::Eigrp: return "EIGRP";
    case Protocol::Ospf: return "OSPF";
    }
    return {};
}

std::string route_code(Protocol protocol) {
    switch (protocol) {
    case Protocol::Rip: return "R";
    case Protocol::Eigrp: return "D";
    case Protocol::Ospf: return "O";
    }
    return {};
}

struct Hub_Case {
    std::vector<Naming> spokes;  // how the hub names R2, R3, ...
    Protocol protocol;
};

std::string hub_case_name(const Hub_Case& hub) {
    std::string name = protocol_name(hub.protocol) + ", the hub names ";
    for (std::size_t s = 0; s < hub.spokes.size(); ++s)
        name += (s == 0 ? "" : ", ") + std::string("R") + std::to_string(s + 2) + " by " + naming_name(hub.spokes[s]);
    return name;
}

// The hub R1 (2501) and spokes R2.. (2501s) on one cloud: the hub reaches
// spoke k on DLCI 10k, the spoke the hub on k01. The hub's Serial0 opens
// with frame-relay encapsulation and no address; its Serial0.1 multipoint
// holds 10.1.0.1/24 and names each spoke's circuit as the case says. Each
// spoke's Serial0 holds 10.1.0.k/24 with a static map to the hub. Rk's LAN
// is 192.168.k.0/24 with PCk at .10. RIP version 2, EIGRP 100 or OSPF area
// 0 everywhere; under OSPF the spokes never become DR (priority 0).
std::unique_ptr<Lab> frame_relay_books_hub(const Hub_Case& hub) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    const int last = static_cast<int>(hub.spokes.size()) + 1;
    std::vector<std::string> hosts;
    std::vector<std::vector<int16_t>> circuits;
    for (int k = 1; k <= last; ++k) {
        const std::string n = std::to_string(k);
        hosts.push_back("R" + n);
        l.add_named_router("R" + n);
        l.add_named_station("PC" + n, "192.168." + n + ".10", "192.168." + n + ".1");
        l.cable(l["R" + n], "Ethernet0", l["PC" + n], "Ethernet0", "Ethernet");
        std::vector<int16_t> row(static_cast<std::size_t>(last), 0);
        if (k == 1) {
            for (int s = 2; s <= last; ++s) row[static_cast<std::size_t>(s - 1)] = static_cast<int16_t>(100 + s);
        } else {
            row[0] = static_cast<int16_t>(k * 100 + 1);
        }
        circuits.push_back(row);
    }
    load_frame_relay_cloud(l, hosts, circuits);
    l.start_lines();
    for (const std::string& host : hosts) wan::Find_Frame_Relay_Ports(l[host]);
    l.on_interface("R1", "serial0", {"encapsulation frame-relay", "no shutdown"});
    l.on_interface("R1", "serial0.1 multipoint", {"ip address 10.1.0.1 255.255.255.0"});
    for (int k = 2; k <= last; ++k) {
        const std::string n = std::to_string(k);
        const Naming naming = hub.spokes[static_cast<std::size_t>(k - 2)];
        if (naming != Naming::Map) l.on_interface("R1", "serial0.1", {"frame-relay interface-dlci 10" + n});
        if (naming != Naming::Interface_Dlci)
            l.on_interface("R1", "serial0.1", {"frame-relay map ip 10.1.0." + n + " 10" + n + " broadcast"});
        l.on_interface("R" + n, "serial0",
                       {"encapsulation frame-relay", "ip address 10.1.0." + n + " 255.255.255.0",
                        "frame-relay map ip 10.1.0.1 " + n + "01 broadcast", "no shutdown"});
        if (hub.protocol == Protocol::Ospf) l.on_interface("R" + n, "serial0", {"ip ospf priority 0"});
    }
    for (int k = 1; k <= last; ++k) {
        const std::string n = std::to_string(k);
        const std::string host = "R" + n;
        l.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
        switch (hub.protocol) {
        case Protocol::Rip:
            l.type(host, {"router rip", "version 2", "network 10.0.0.0", "network 192.168." + n + ".0", "exit"});
            break;
        case Protocol::Eigrp:
            l.type(host, {"router eigrp 100", "network 10.0.0.0", "network 192.168." + n + ".0", "exit"});
            break;
        case Protocol::Ospf:
            l.type(host, {"router ospf 1", "network 10.1.0.0 0.0.0.255 area 0",
                          "network 192.168." + n + ".0 0.0.0.255 area 0", "exit"});
            break;
        }
    }
    return lab;
}

// The hub shows the circuit to spoke k on Serial0.1, active or not.
Expectation hub_circuit(int k, bool active) {
    return shows("R1", "show frame-relay pvc",
                 "DLCI = 10" + std::to_string(k) + ", DLCI USAGE = LOCAL, PVC STATUS = " + (active ? "ACTIVE" : "INACTIVE") +
                     ", INTERFACE = Serial0.1\r\n");
}

// The hub's map of spoke k names Serial0.1 and the DLCI.
Expectation hub_map(int k) {
    const std::string n = std::to_string(k);
    return shows("R1", "show frame-relay map", "Serial0.1 (up): ip 10.1.0." + n + " dlci 10" + n + "(");
}

// "show ip route" at the hub lists spoke k's LAN through Serial0.1.
Expectation hub_route_shown(Protocol protocol, int k) {
    const std::string n = std::to_string(k);
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec("R1", "show ip route");
        std::istringstream lines(shown);
        std::string line;
        while (std::getline(lines, line)) {
            if (!has(line, "192.168." + n + ".0")) continue;
            if (line.rfind(route_code(protocol), 0) == 0 && has(line, "via 10.1.0." + n + ",") && has(line, "Serial0.1"))
                return {};
            return "R1 shows \"" + line + "\"";
        }
        return "R1 show ip route lacks 192.168." + n + ".0:" + shown;
    };
}

// Everything a student checks with every circuit up.
std::vector<Expectation> hub_whole(const Hub_Case& hub) {
    const int last = static_cast<int>(hub.spokes.size()) + 1;
    std::vector<Expectation> whole = {brief("R1", "Serial0.1", "up up")};
    for (int k = 2; k <= last; ++k) {
        const std::string n = std::to_string(k);
        whole.push_back(hub_circuit(k, true));
        whole.push_back(holds("R1", "192.168." + n + ".0", route_code(hub.protocol), "10.1.0." + n));
        whole.push_back(holds("R" + n, "192.168.1.0", route_code(hub.protocol), "10.1.0.1"));
        whole.push_back(hub_route_shown(hub.protocol, k));
        whole.push_back(pings("R1", "10.1.0." + n));
        whole.push_back(pings("R" + n, "10.1.0.1"));
        whole.push_back(station_pings("PC1", "192.168." + n + ".10"));
        whole.push_back(station_pings("PC" + n, "192.168.1.10"));
        if (hub.spokes[static_cast<std::size_t>(k - 2)] != Naming::Interface_Dlci) whole.push_back(hub_map(k));
    }
    return whole;
}

// When the hub's neighbour on a lost circuit is given up: RIP's invalid
// time, EIGRP's hold time, OSPF's dead interval, with a margin.
int given_up_after(Protocol protocol) {
    switch (protocol) {
    case Protocol::Rip: return 200;
    case Protocol::Eigrp: return 20;
    case Protocol::Ospf: return 45;
    }
    return 0;
}

// Converged, then R3 shuts its Serial0: at the next status the hub shows
// the circuit inactive while its multipoint sub-interface stays up for the
// other spokes; once the protocol gives R3 up, R3's LAN is gone and the
// others still answer. R3 opened: everything comes back.
Row hub_row(const Hub_Case& hub) {
    const std::vector<Expectation> whole = hub_whole(hub);
    const std::vector<Expectation> others = {brief("R1", "Serial0.1", "up up"), hub_circuit(2, true),
                                             station_pings("PC1", "192.168.2.10"), station_pings("PC2", "192.168.1.10")};
    return {"A frame-relay hub as the books build it: " + hub_case_name(hub),
            [hub] { return frame_relay_books_hub(hub); },
            {{"converged", nullptr, hub.protocol == Protocol::Ospf ? 90 : 60, whole},
             {"R3 Serial0 shut", typing("R3", "serial0", "shutdown"), 10, with({hub_circuit(3, false)}, others)},
             {"R3 given up", nullptr, given_up_after(hub.protocol),
              with({no_usable_route("R1", "192.168.3.0"), station_pings("PC1", "192.168.3.10", false), hub_circuit(3, false)},
                   others)},
             {"R3 Serial0 opened", typing("R3", "serial0", "no shutdown"), hub.protocol == Protocol::Ospf ? 90 : 60,
              whole}}};
}

TEST(FaultInjectionWanBooks, AHubsMultipointSubinterfaceNamesItsSpokesByMapsByDlcisOrBoth) {
    for (const Protocol protocol : {Protocol::Rip, Protocol::Eigrp, Protocol::Ospf}) {
        for (const Naming naming : {Naming::Map, Naming::Interface_Dlci, Naming::Both})
            run_row(hub_row({{naming, naming, naming}, protocol}));
        run_row(hub_row({{Naming::Map, Naming::Interface_Dlci, Naming::Both}, protocol}));
    }
}

// The reproduction as typed: one spoke, named by a static map only, no
// routing. The multipoint sub-interface comes up with its circuit, goes
// down when its only circuit is lost, and up again with it.
TEST(FaultInjectionWanBooks, AMultipointSubinterfaceWithOnlyStaticMapsIsUpWhileItsCircuitIs) {
    auto build = [] {
        auto lab = std::make_unique<Late_Keepalive_Lab>();
        Late_Keepalive_Lab& l = *lab;
        l.add_named_router("R1");
        l.add_named_router("R2");
        load_frame_relay_cloud(l, {"R1", "R2"}, {{0, 102}, {201, 0}});
        l.start_lines();
        for (const char* host : {"R1", "R2"}) wan::Find_Frame_Relay_Ports(l[host]);
        l.on_interface("R1", "serial0", {"encapsulation frame-relay", "no shutdown"});
        l.on_interface("R1", "serial0.1 multipoint",
                       {"ip address 10.1.1.1 255.255.255.0", "frame-relay map ip 10.1.1.2 102 broadcast"});
        l.on_interface("R2", "serial0",
                       {"encapsulation frame-relay", "ip address 10.1.1.2 255.255.255.0",
                        "frame-relay map ip 10.1.1.1 201 broadcast", "no shutdown"});
        return std::unique_ptr<Lab>(std::move(lab));
    };
    const std::vector<Expectation> up = {
        brief("R1", "Serial0.1", "up up"), holds("R1", "10.1.1.0", "C"),
        shows("R1", "show frame-relay pvc", "DLCI = 102, DLCI USAGE = LOCAL, PVC STATUS = ACTIVE, INTERFACE = Serial0.1\r\n"),
        pings("R1", "10.1.1.2"), pings("R2", "10.1.1.1")};
    run_row({"One spoke named by a static map",
             build,
             {{"15 s", nullptr, 15, up},
              {"R2 Serial0 shut", typing("R2", "serial0", "shutdown"), 10,
               {brief("R1", "Serial0.1", "up down"), lacks("R1", "10.1.1.0"), pings("R1", "10.1.1.2", false)}},
              {"R2 Serial0 opened", typing("R2", "serial0", "no shutdown"), 15, up},
              // The map removed: the sub-interface uses no circuit at all.
              {"R1's map removed", typing("R1", "serial0.1", "no frame-relay map ip 10.1.1.2 102 broadcast"), 10,
               {brief("R1", "Serial0.1", "down down"), lacks("R1", "10.1.1.0")}},
              {"R1's map typed again", typing("R1", "serial0.1", "frame-relay map ip 10.1.1.2 102 broadcast"), 10, up}}});
}

// ---- Dial-on-demand and the dialer list ---------------------------------------------------

enum class Dial_Routing { Rip, Static };

// R1 and R2 (2503s): Ethernet0 192.168.k.1/24 with PCk .10 on it; BRI0
// 172.16.99.k/24 on one ISDN cable (R1 5551000, R2 5552000), PPP with
// CHAP, a dialer map to the far BRI with "broadcast" and its number,
// dialer group 1 and "dialer-list 1 protocol ip permit"; R1's BRI idles
// after 60 s, R2's after the default 120 s. The far LAN is learnt by RIP
// version 2 over the BRI, or reached by a static route over it.
std::unique_ptr<Lab> dial_books_pair(Dial_Routing routing) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    add_bri_pair(l);
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        const std::string far = k == 1 ? "2" : "1";
        const std::string host = "R" + n;
        address_bri_end(l, k);
        l.type(host, {"dialer-list 1 protocol ip permit"});
        if (k == 1) l.on_interface(host, "bri0", {"dialer idle-timeout 60"});
        if (routing == Dial_Routing::Rip)
            l.type(host, {"router rip", "version 2", "network 172.16.0.0", "network 192.168." + n + ".0", "exit"});
        else
            l.type(host, {"ip route 192.168." + far + ".0 255.255.255.0 172.16.99." + far});
    }
    l.start_lines();
    return lab;
}

Expectation calls(bool up) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const char* host : {"R1", "R2"}) {
            const std::string shown = lab.exec(host, "show isdn status");
            if (!has(shown, up ? "1 Active Layer 3 Call(s)" : "0 Active Layer 3 Call(s)"))
                found += std::string(host) + " show isdn status:" + shown;
        }
        return found;
    };
}

// Global lines typed on both routers.
std::function<void(Lab&)> on_both(const std::vector<std::string>& lines) {
    return [lines](Lab& lab) {
        for (const char* host : {"R1", "R2"})
            for (const std::string& line : lines) lab.type(host, {line});
    };
}

// The lines of the hosts' running configurations that begin with the
// prefix: exactly these, in this order.
Expectation config_lines(const std::vector<std::string>& hosts, const std::string& prefix,
                         const std::vector<std::string>& lines) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const std::string& host : hosts) {
            const std::string shown = lab.exec(host, "show running-config");
            std::string held;
            std::istringstream text(shown);
            for (std::string line; std::getline(text, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.rfind(prefix, 0) == 0) held += line + "\n";
            }
            std::string wanted;
            for (const std::string& line : lines) wanted += line + "\n";
            if (held != wanted) found += host + " holds:\n" + held + "not:\n" + wanted;
        }
        return found;
    };
}

Expectation dialer_lists_shown(const std::vector<std::string>& lines) {
    return config_lines({"R1", "R2"}, "dialer-list ", lines);
}

const std::vector<std::string> kNarrowedToIcmp = {"access-list 102 permit icmp any any",
                                                  "dialer-list 1 protocol ip list 102"};

// RIP over the BRI. Typed once, "permit" makes the updates dial and hold
// the call for good. Narrowed to ICMP, the list typed last rules: the
// call idles down at R1's 60 s, RIP dials nothing, a ping dials and
// crosses, and the call idles down 60 s after the last ping though the
// updates cross it. Removed, nothing dials, not even a ping.
Row rip_dial_row() {
    const std::vector<Expectation> learnt = {holds("R1", "192.168.2.0", "R", "172.16.99.2"),
                                             holds("R2", "192.168.1.0", "R", "172.16.99.1")};
    return {"Dial-on-demand with RIP over the BRI: the dialer list typed once, narrowed to ICMP, removed",
            [] { return dial_books_pair(Dial_Routing::Rip); },
            {{"typed once: the updates dial", nullptr, 65,
              with(learnt, {calls(true), dialer_lists_shown({"dialer-list 1 protocol ip permit"})})},
             {"past both idle times: the updates hold the call", nullptr, 200,
              with(learnt, {calls(true), station_pings("PC1", "192.168.2.10")})},
             {"narrowed to ICMP", on_both(kNarrowedToIcmp), 0, {dialer_lists_shown({"dialer-list 1 protocol ip list 102"})}},
             {"R1's idle time over", nullptr, 65, {calls(false)}},
             {"the updates dial nothing", nullptr, 40, {calls(false)}},
             {"PC1 pings PC2", nullptr, 0, {station_pings("PC1", "192.168.2.10"), calls(true)}},
             {"50 s after the ping, updates crossing", nullptr, 50, {calls(true)}},
             {"60 s after the ping", nullptr, 12, {calls(false)}},
             {"removed", on_both({"no dialer-list 1"}), 0, {dialer_lists_shown({})}},
             {"PC1 pings PC2 with no dialer list", nullptr, 0, {station_pings("PC1", "192.168.2.10", false), calls(false)}},
             {"the updates dial nothing still", nullptr, 40, {calls(false)}}}};
}

// Static routes over the BRI. Typed once, a ping dials and the call idles
// down 60 s later. Narrowed to a list that denies ICMP, a ping no longer
// dials. The narrowed line removed by its own words, nothing dials.
Row static_dial_row() {
    return {"Dial-on-demand with static routes over the BRI: the dialer list typed once, narrowed to deny ICMP, removed",
            [] { return dial_books_pair(Dial_Routing::Static); },
            {{"lines up", nullptr, 30, {calls(false)}},
             {"typed once: PC1 pings PC2", nullptr, 0, {station_pings("PC1", "192.168.2.10"), calls(true)}},
             {"60 s after the ping", nullptr, 65, {calls(false)}},
             {"narrowed: ICMP denied",
              on_both({"access-list 103 deny icmp any any", "access-list 103 permit ip any any",
                       "dialer-list 1 protocol ip list 103"}),
              0,
              {dialer_lists_shown({"dialer-list 1 protocol ip list 103"}), station_pings("PC1", "192.168.2.10", false),
               calls(false)}},
             {"the same line typed again", on_both({"dialer-list 1 protocol ip list 103"}), 0,
              {dialer_lists_shown({"dialer-list 1 protocol ip list 103"})}},
             {"permit typed again", on_both({"dialer-list 1 protocol ip permit"}), 0,
              {dialer_lists_shown({"dialer-list 1 protocol ip permit"}), station_pings("PC1", "192.168.2.10"), calls(true)}},
             {"60 s after the ping", nullptr, 65, {calls(false)}},
             {"removed by its own words", on_both({"no dialer-list 1 protocol ip permit"}), 0,
              {dialer_lists_shown({}), station_pings("PC1", "192.168.2.10", false), calls(false)}}}};
}

// A static route over the BRI is one route however often it is typed:
// typed again it changes nothing, with a distance it floats, and one "no ip
// route" removes it (nothing dials for the far LAN any more).
Row static_route_row() {
    const std::string route = "ip route 192.168.2.0 255.255.255.0 172.16.99.2";
    const auto on_r1 = [](const std::string& line) { return [line](Lab& lab) { lab.type("R1", {line}); }; };
    const auto routes = [](const std::vector<std::string>& lines) { return config_lines({"R1"}, "ip route ", lines); };
    return {"Dial-on-demand: a static route over the BRI typed again is one route",
            [] { return dial_books_pair(Dial_Routing::Static); },
            {{"lines up", nullptr, 30, {routes({route}), holds("R1", "192.168.2.0", "S", "172.16.99.2")}},
             {"typed again", on_r1(route), 0, {routes({route})}},
             {"typed with distance 200", on_r1(route + " 200"), 0,
              {routes({route + " 200"}), holds("R1", "192.168.2.0", "S", "172.16.99.2"),
               shows("R1", "show ip route", "S    192.168.2.0 [200/0] via 172.16.99.2")}},
             {"typed without it", on_r1(route), 0,
              {routes({route}), shows("R1", "show ip route", "S    192.168.2.0 [1/0] via 172.16.99.2")}},
             {"removed once", on_r1("no " + route), 5,
              {routes({}), lacks("R1", "192.168.2.0"), station_pings("PC1", "192.168.2.10", false), calls(false)}},
             {"typed again by interface", on_r1("ip route 192.168.2.0 255.255.255.0 bri 0"), 0, {}},
             {"and spelt otherwise", on_r1("ip route 192.168.2.0 255.255.255.0 bri0"), 0,
              {config_lines({"R1"}, "ip route 192.168.2.0", {"ip route 192.168.2.0 255.255.255.0 bri0"})}}}};
}

TEST(FaultInjectionWanBooks, TheDialerListTypedLastDecidesWhatDialsAndWhatHoldsTheCall) {
    run_row(rip_dial_row());
    run_row(static_dial_row());
    run_row(static_route_row());
}

}  // namespace
}  // namespace fault_injection
