// A dialled call is one call: two 2503s on one ISDN cable, PPP with CHAP,
// dialer maps to each other marked "broadcast", R1 with "dialer idle-timeout
// 60" and R2 with the default 120 s. However one end hangs up (its idle
// time, "clear interface bri 0", "shutdown" of the BRI), both ends show no
// call at once and the next packet dials afresh (the caller's console shows
// its SETUP). While a call is up every packet routed to it crosses, routing
// updates included: the dialer list decides only what dials and what keeps
// the call from idling, so with "dialer-list 1 protocol ip permit" a routing
// protocol's updates hold the call up, and with a list that names only ICMP
// they cross an open call but neither dial nor keep it up.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

enum class Dialer_List { Permit_Ip, Icmp_Only };
enum class Routing { Static, Rip, Eigrp };

// R1 and R2 (2503s): Ethernet0 192.168.k.1/24 with PCk .10 on it; BRI0
// 172.16.99.k/24 on one ISDN cable (R1 5551000, R2 5552000), PPP with CHAP,
// a dialer map to the far BRI with "broadcast" and its number, dialer group
// 1, "debug isdn q931" on; R1's BRI idles after 60 s. The far LAN is
// reached by a static route over the BRI, or learnt by RIP or EIGRP 100
// over it.
std::unique_ptr<Lab> dialled_pair(Dialer_List list, Routing routing) {
    auto lab = std::make_unique<Reloading_Lab>();
    Reloading_Lab& l = *lab;
    add_bri_pair(l);
    for (const int k : {1, 2}) {
        const std::string n = std::to_string(k);
        const std::string far = k == 1 ? "2" : "1";
        const std::string host = "R" + n;
        address_bri_end(l, k);
        if (list == Dialer_List::Permit_Ip) {
            l.type(host, {"dialer-list 1 protocol ip permit"});
        } else {
            l.type(host, {"access-list 101 permit icmp any any", "dialer-list 1 protocol ip list 101"});
        }
        if (k == 1) l.on_interface(host, "bri0", {"dialer idle-timeout 60"});
        switch (routing) {
        case Routing::Static:
            l.type(host, {"ip route 192.168." + far + ".0 255.255.255.0 172.16.99." + far});
            break;
        case Routing::Rip:
            l.type(host, {"router rip", "network 172.16.0.0", "network 192.168." + n + ".0", "exit"});
            break;
        case Routing::Eigrp:
            l.type(host, {"router eigrp 100", "network 172.16.0.0", "network 192.168." + n + ".0", "exit"});
            break;
        }
        l.exec(host, "debug isdn q931");
    }
    l.start_lines();
    return lab;
}

// Both ends show the call up, or both show none.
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

// The ping crosses, and the router it leaves by placed a new call for it
// (its console shows the SETUP it sent); the call is up at both ends.
Expectation dials_afresh(const std::string& router, const Expectation& ping) {
    return [=](Lab& lab) -> std::string {
        lab[router].Set_Screen({});
        if (std::string failure = ping(lab); !failure.empty()) return failure;
        const std::string console = lab[router].txtout().Text;
        if (!has(console, "TX -> SETUP pd = 8 callref = 0x04")) return router + " placed no call:" + console;
        return calls(true)(lab);
    };
}

// ---- However one end hangs up ------------------------------------------------------

// A change and what holds the moment it is made, before any timer runs
// (reported by the step's expectation).
std::pair<std::function<void(Lab&)>, Expectation> checked_at_once(const std::function<void(Lab&)>& act,
                                                                   const Expectation& expectation) {
    auto found = std::make_shared<std::string>();
    return {[=](Lab& lab) {
                act(lab);
                *found = expectation(lab);
            },
            [found](Lab&) { return *found; }};
}

struct Hang_Up {
    std::string name;
    std::function<void(Lab&)> act;
    int wait_seconds;
    std::function<void(Lab&)> reopen;  // what lets the line dial again, if anything
    bool idle = false;                 // the hang-up is R1's idle time running out
    bool at_once = false;              // both ends are down before any timer runs
};

Row hang_up_row(const Hang_Up& way) {
    Row row{"A call is one call: " + way.name + ", then both ends are down and the next packet dials afresh",
            [] { return dialled_pair(Dialer_List::Permit_Ip, Routing::Static); },
            {}};
    row.steps.push_back({"lines up", nullptr, 30, {calls(false)}});
    row.steps.push_back({"PC1 pings PC2", nullptr, 0, {station_pings("PC1", "192.168.2.10"), calls(true)}});
    if (way.idle) {
        // Not before the shorter idle time.
        row.steps.push_back({"50 s without traffic", nullptr, 50, {calls(true)}});
    }
    if (way.at_once) {
        // The lines a shut BRI takes down leave at the next line check.
        const auto [act, outcome] = checked_at_once(way.act, calls(false));
        row.steps.push_back({way.name, act, std::max(way.wait_seconds, 1), {outcome, calls(false)}});
    } else {
        row.steps.push_back({way.name, way.act, way.wait_seconds, {calls(false)}});
    }
    if (way.reopen) row.steps.push_back({"BRI0 opened again", way.reopen, 10, {calls(false)}});
    row.steps.push_back({"PC2 pings PC1", nullptr, 0, {dials_afresh("R2", station_pings("PC2", "192.168.1.10"))}});
    row.steps.push_back({"PC1 pings PC2 over that call", nullptr, 0, {station_pings("PC1", "192.168.2.10"), calls(true)}});
    return row;
}

TEST(FaultInjectionDialledCall, AnEndThatHangsUpTakesTheCallDownAtBothEnds) {
    const auto clear_at = [](const std::string& host) {
        return [host](Lab& lab) { lab.exec(host, "clear interface bri 0"); };
    };
    const auto reload = [](const std::string& host) {
        return [host](Lab& lab) {
            lab.exec(host, "write memory");
            static_cast<Reloading_Lab&>(lab).reload(host);
        };
    };
    // A reload forgets the debugging.
    const auto debug_again = [](const std::string& host) {
        return [host](Lab& lab) { lab.exec(host, "debug isdn q931"); };
    };
    const Hang_Up ways[] = {
        {"R1's idle time (60 s) runs out", nullptr, 20, nullptr, true},
        {"R1 clears BRI0", clear_at("R1"), 0, nullptr, false, true},
        {"R2 clears BRI0", clear_at("R2"), 0, nullptr, false, true},
        {"R1 shuts BRI0", typing("R1", "bri0", "shutdown"), 1, typing("R1", "bri0", "no shutdown"), false, true},
        {"R2 shuts BRI0", typing("R2", "bri0", "shutdown"), 1, typing("R2", "bri0", "no shutdown"), false, true},
        // The line lost: the far end is gone by the next layer-2 tick.
        {"R2 reloads", reload("R2"), 3, debug_again("R2")},
        {"R1 reloads", reload("R1"), 3, debug_again("R1")},
    };
    for (const Hang_Up& way : ways) run_row(hang_up_row(way));
}

// ---- Routing updates and the dialer list ---------------------------------------------

Row updates_row(Routing routing, Dialer_List list) {
    const bool rip = routing == Routing::Rip;
    const std::string code = rip ? "R" : "D";
    const std::string protocol = rip ? "RIP" : "EIGRP";
    const bool permit = list == Dialer_List::Permit_Ip;
    Row row{protocol + " over the BRI, " +
                (permit ? "dialer-list 1 protocol ip permit: the updates dial and hold the call up"
                        : "a dialer list of ICMP only: the updates cross an open call but let it idle"),
            [=] { return dialled_pair(list, routing); },
            {}};
    const std::vector<Expectation> learnt = {holds("R1", "192.168.2.0", code, "172.16.99.2"),
                                             holds("R2", "192.168.1.0", code, "172.16.99.1")};
    if (permit) {
        std::vector<Expectation> up = learnt;
        up.push_back(calls(true));
        row.steps.push_back({"updates sent", nullptr, 65, up});
        row.steps.push_back({"past both idle times", nullptr, 200, up});
        row.steps.back().expect.push_back(station_pings("PC1", "192.168.2.10"));
        return row;
    }
    // The updates name nothing the list names: nothing dials.
    row.steps.push_back({"updates sent", nullptr, 65, {calls(false), lacks("R1", "192.168.2.0")}});
    row.steps.push_back({"R1 pings R2's BRI", nullptr, 0, {pings("R1", "172.16.99.2"), calls(true)}});
    std::vector<Expectation> crossed = learnt;
    crossed.push_back(calls(true));
    row.steps.push_back({"updates across the call", nullptr, 35, crossed});
    row.steps.push_back({"R1's idle time over", nullptr, 30, {calls(false)}});
    row.steps.push_back({"updates again", nullptr, 40, {calls(false)}});
    row.steps.push_back({"R1 pings R2's BRI again", nullptr, 0, {dials_afresh("R1", pings("R1", "172.16.99.2"))}});
    return row;
}

TEST(FaultInjectionDialledCall, TheDialerListDecidesWhatDialsAndWhatHoldsTheCallUp) {
    for (const Routing routing : {Routing::Rip, Routing::Eigrp})
        for (const Dialer_List list : {Dialer_List::Permit_Ip, Dialer_List::Icmp_Only}) run_row(updates_row(routing, list));
}

}  // namespace
}  // namespace fault_injection
