// Dial-on-demand routing between two LANs over ISDN: two 2503s whose
// serial line is the primary under EIGRP, their BRIs with PPP and CHAP,
// dialer maps to each other and a dialer list that finds all IP
// interesting. A route out of the BRI whose next hop is the far router
// (a floating static route behind the primary, a plain static route, a
// static route to the interface) carries the stations' traffic across the
// call like any route out of an interface: the first packet dials, the
// rest cross the call, and the call idles down once no traffic has crossed
// it for the idle time. The rows run like the other fault-injection rows,
// with the same checks after every step.

#include <memory>
#include <string>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

// How each router reaches the far LAN over the BRI: the line typed, with
// "%" standing for the far router's number (1 or 2).
struct Dial_Route {
    std::string name;
    std::string line;
    bool floating;  // behind the primary's EIGRP route
};

// R1 and R2 (2503s): Serial0 10.1.12.0/24 between them (R1 the DCE) under
// EIGRP 100 with their LANs; Ethernet0 192.168.k.1/24 with PCk .10 on it;
// BRI0 172.16.99.k/24 on one ISDN cable (R1 5551000, R2 5552000), PPP with
// CHAP, each holding the other's name and password, a dialer map to the far
// BRI with its number, dialer group 1 and dialer list 1 by access list 101
// (permit ip any any); the route to the far LAN over the BRI as the case
// types it.
std::unique_ptr<Lab> dial_backup(const Dial_Route& route) {
    auto lab = std::make_unique<Keepalive_Lab>();
    Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}}, "0");
    l.add_named_router("R2", "2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}});
    l.add_named_station("PC1", "192.168.1.10", "192.168.1.1");
    l.add_named_station("PC2", "192.168.2.10", "192.168.2.1");
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.cable(l["R1"], "Ethernet0", l["PC1"], "Ethernet0", "Ethernet");
    l.cable(l["R2"], "Ethernet0", l["PC2"], "Ethernet0", "Ethernet");
    cable_isdn(l, {"R1", "0155510000101", "5551000"}, {"R2", "0155520000101", "5552000"});
    l.mark_cabled_ports();
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        const std::string far = k == 1 ? "2" : "1";
        const std::string host = "R" + n;
        l.type(host, {"username R" + far + " password cisco", "isdn switch-type basic-ni",
                      "access-list 101 permit ip any any", "dialer-list 1 protocol ip list 101"});
        l.on_interface(host, "serial0", {"ip address 10.1.12." + n + " 255.255.255.0", "no shutdown"});
        if (k == 1) l.on_interface(host, "serial0", {"clock rate 64000"});
        l.on_interface(host, "ethernet0", {"ip address 192.168." + n + ".1 255.255.255.0", "no shutdown"});
        l.on_interface(host, "bri0",
                       {"ip address 172.16.99." + n + " 255.255.255.0", "encapsulation ppp", "ppp authentication chap",
                        "isdn spid1 01555" + n + "0000101", "dialer map ip 172.16.99." + far + " name R" + far +
                                                                 " broadcast 555" + far + "000",
                        "dialer-group 1", "no shutdown"});
        l.type(host, {"router eigrp 100", "network 10.0.0.0", "network 192.168." + n + ".0", "exit"});
        std::string line = route.line;
        for (std::size_t at = line.find('%'); at != std::string::npos; at = line.find('%'))
            line.replace(at, 1, far);
        l.type(host, {line});
    }
    return lab;
}

Expectation isdn_calls(const std::string& host, bool call) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show isdn status");
        if (has(shown, call ? "1 Active Layer 3 Call(s)" : "0 Active Layer 3 Call(s)")) return {};
        return host + " show isdn status:" + shown;
    };
}

// Traffic crosses between the LANs (the stations both ways, R1 to R2's LAN
// address) and R1 shows the call up.
std::vector<Expectation> crossing() {
    return {station_pings("PC1", "192.168.2.10"), station_pings("PC2", "192.168.1.10"), pings("R1", "192.168.2.1"),
            isdn_calls("R1", true), traces_once_each("R1", "192.168.2.10")};
}

Row dial_row(const Dial_Route& route) {
    Row row{"Dial-on-demand between two LANs, " + route.name + ": the first packet dials, the traffic crosses, the call idles down",
            [route] { return dial_backup(route); },
            {}};
    if (route.floating) {
        // The primary carries the traffic; nothing dials.
        row.steps.push_back({"converged", nullptr, 60,
                             {holds("R1", "192.168.2.0", "D", "10.1.12.2"), station_pings("PC1", "192.168.2.10"),
                              isdn_calls("R1", false), isdn_calls("R2", false)}});
        row.steps.push_back({"R1 Serial0 shut", typing("R1", "serial0", "shutdown"), 5,
                             {holds("R1", "192.168.2.0", "S", "172.16.99.2"), holds("R2", "192.168.1.0", "S", "172.16.99.1"),
                              isdn_calls("R1", false),
                              shows("R1", "show ip route", "S    192.168.2.0 [200/0] via 172.16.99.2")}});
    } else {
        row.steps.push_back({"lines up", nullptr, 30,
                             {holds("R1", "192.168.2.0", "S"), isdn_calls("R1", false)}});
    }
    // The first station ping dials; everything after it crosses the call.
    row.steps.push_back({"PC1 pings PC2", nullptr, 0, {station_pings("PC1", "192.168.2.10"), isdn_calls("R1", true)}});
    row.steps.push_back({"traffic across the call", nullptr, 5, crossing()});
    row.steps.push_back({"traffic again within the idle time", nullptr, 100, crossing()});
    if (route.floating) {
        // The primary back: traffic takes it, and the call, idle, goes down
        // after the idle time (120 s).
        row.steps.push_back({"R1 Serial0 opened", typing("R1", "serial0", "no shutdown"), 60,
                             {holds("R1", "192.168.2.0", "D", "10.1.12.2"), holds("R2", "192.168.1.0", "D", "10.1.12.1"),
                              station_pings("PC1", "192.168.2.10"), station_pings("PC2", "192.168.1.10")}});
        row.steps.push_back({"idle time over", nullptr, 80,
                             {isdn_calls("R1", false), isdn_calls("R2", false), station_pings("PC1", "192.168.2.10")}});
    } else {
        row.steps.push_back({"idle time over", nullptr, 130, {isdn_calls("R1", false), isdn_calls("R2", false)}});
        row.steps.push_back({"dialled again", nullptr, 0, {station_pings("PC2", "192.168.1.10"), isdn_calls("R2", true)}});
    }
    return row;
}

TEST(FaultInjectionDialBackup, RoutedTrafficDialsAndCrossesTheCall) {
    const Dial_Route routes[] = {
        {"floating static route behind the primary", "ip route 192.168.%.0 255.255.255.0 172.16.99.% 200", true},
        {"plain static route", "ip route 192.168.%.0 255.255.255.0 172.16.99.%", false},
        {"static route to the BRI", "ip route 192.168.%.0 255.255.255.0 bri 0", false},
    };
    for (const Dial_Route& route : routes) run_row(dial_row(route));
}

}  // namespace
}  // namespace fault_injection
