// An NTP master and its clients, and IPX on a chain of routers whose links
// are cut and repaired, typed as the lab books type them. A client that has
// heard its server says so in both of its displays, one hop away or behind
// another router, whatever stratum the master was given and whenever the
// server became reachable. An interface that is down keeps no IPX network
// and no IPX route: they leave with the line and come back by IPX RIP.

#include <memory>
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

// ---- NTP ---------------------------------------------------------------------------------

// R2 the master, R1 its client over the serial link 10.0.12.0/24, R3 a
// client behind R1 (10.0.13.0/24), every link in RIP. With late_server the
// clients name the server before any line is up, so their first requests
// find no way there.
struct Ntp_Lab_Settings {
    std::string master_line;  // "ntp master", "ntp master 3", ...
    bool late_server = false;
};

std::unique_ptr<Lab> ntp_lab(const Ntp_Lab_Settings& settings) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    l.add_named_router("R2");
    l.add_named_router("R3", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    l.cable(l["R1"], "Serial0", l["R2"], "Serial0", "Serial");
    l.cable(l["R1"], "Serial1", l["R3"], "Serial0", "Serial");
    const auto name_servers = [&l] {
        l.type("R1", {"ntp server 10.0.12.2"});
        l.type("R3", {"ntp server 10.0.12.2"});
    };
    if (settings.late_server) name_servers();
    l.start_lines();
    l.on_interface("R1", "serial0", {"ip address 10.0.12.1 255.255.255.0", "clock rate 64000", "no shutdown"});
    l.on_interface("R1", "serial1", {"ip address 10.0.13.1 255.255.255.0", "no shutdown"});
    l.on_interface("R2", "serial0", {"ip address 10.0.12.2 255.255.255.0", "no shutdown"});
    l.on_interface("R3", "serial0", {"ip address 10.0.13.3 255.255.255.0", "clock rate 64000", "no shutdown"});
    for (const char* host : {"R1", "R2", "R3"}) l.type(host, {"router rip", "network 10.0.0.0", "exit"});
    l.type("R2", {settings.master_line});
    if (!settings.late_server) {
        // The lab book names the server once the network has converged.
        l.advance_seconds(40);
        name_servers();
    }
    return lab;
}

Expectation synchronised_to(const std::string& host, const std::string& server) {
    return [=](Lab& lab) -> std::string {
        std::string found = shows(host, "show ntp status",
                                  "\r\nClock is synchronized, stratum 2, reference is " + server + "\r\n")(lab);
        found += shows(host, "show ntp associations",
                       "\r\n*~" + server + "          .LOCL.            1    58    64  377     1.8   -0.37     0.3\r\n")(lab);
        found += shows(host, "show ntp associations detail", server + " configured, our_master, sane, valid, stratum 1")(lab);
        return found;
    };
}

// The client has taken the server's time, seen without a key typed at its
// console (a key would send a request of its own).
Expectation heard_its_server(const std::string& host) {
    return [=](Lab& lab) -> std::string {
        if (!lab[host].Record.Ntp.Time_Text.empty()) return {};
        return host + " has not heard its server";
    };
}

Expectation unsynchronised_from(const std::string& host, const std::string& server) {
    return [=](Lab& lab) -> std::string {
        std::string found =
            shows(host, "show ntp status", "\r\nClock is unsynchronized, stratum 16, no reference clock\r\n")(lab);
        // Not selected, only configured: nothing in the list claims a synced master.
        found += shows(host, "show ntp associations",
                       "\r\n ~" + server + "          0.0.0.0          16     -    64    0     0.0    0.00  16000.\r\n")(lab);
        found += shows(host, "show ntp associations", "*~" + server, false)(lab);
        found += shows(host, "show ntp associations", "*-" + server, false)(lab);
        found += shows(host, "show ntp associations detail", server + " configured, insane, invalid, unsynced, stratum 16")(lab);
        return found;
    };
}

Expectation the_master_shows_itself(const std::string& host) {
    return [=](Lab& lab) -> std::string {
        std::string found =
            shows(host, "show ntp status", "\r\nClock is synchronized, stratum 1, reference is .LOCL.\r\n")(lab);
        found += shows(host, "show ntp associations", "\r\n*~127.127.7.1      .LOCL.            0    55    64  377")(lab);
        return found;
    };
}

std::vector<Step> ntp_steps() {
    const std::vector<Expectation> synced = {synchronised_to("R1", "10.0.12.2"), synchronised_to("R3", "10.0.12.2"),
                                             the_master_shows_itself("R2")};
    return {
        {"40 s", {}, 40, with({heard_its_server("R1"), heard_its_server("R3")}, synced)},
        {"80 s", {}, 40, synced},
        {"120 s", {}, 40, synced},
        // A server that never answers leaves the client unsynchronised, and
        // both displays say so.
        {"R3 names a server that is not there", [](Lab& lab) { lab.type("R3", {"ntp server 10.0.99.9"}); }, 130,
         {unsynchronised_from("R3", "10.0.99.9"), synchronised_to("R1", "10.0.12.2")}},
        // Back to the master: the next poll finds it.
        {"R3 names the master again", [](Lab& lab) { lab.type("R3", {"ntp server 10.0.12.2"}); }, 70,
         {synchronised_to("R3", "10.0.12.2")}},
    };
}

std::vector<Row> ntp_rows() {
    std::vector<Row> rows;
    for (const std::string master : {"ntp master", "ntp master 1", "ntp master 3"}) {
        for (const bool late : {false, true}) {
            rows.push_back({master + (late ? ", servers named before the lines are up" : ", servers named after"),
                            [=] { return ntp_lab({master, late}); }, ntp_steps()});
        }
    }
    return rows;
}

class Ntp_Lab_Test : public ::testing::TestWithParam<Row> {};

TEST_P(Ntp_Lab_Test, ClientsSynchroniseAndBothDisplaysSaySo) { run_row(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, Ntp_Lab_Test, ::testing::ValuesIn(ntp_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return "row" + std::to_string(info.index); });

// ---- IPX on a chain ------------------------------------------------------------------------

// The IPX routes of a router that leave by an interface that is down or
// shut, one line each.
std::string ipx_routes_through_dead_interfaces(const std::string& host, const Device_Record& device) {
    if (device.Device_Type != "router") return {};
    std::string found;
    const int interfaces = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    const auto check = [&](const Ipx_Route_Record& route, const char* where) {
        if (route.Interface_Index < 1 || route.Interface_Index > interfaces) return;
        const Interface_Record& port = device.Interfaces[route.Interface_Index];
        if (port.Shutdown != kTrue && port.Line_Protocol == "up") return;
        found += host + " " + where + ": " + route.Route_Code + " " + route.Network + " via " + route.Next_Hop +
                 " leaves by " + port.Interface_Name + " (down)\n";
    };
    for (int k = 1; k <= std::min<int>(device.Ipx_Route_Count, Device_Record::kMaxIpxRoutes); ++k)
        check(device.Ipx_Routes[k], "table");
    for (int k = 1; k <= std::min<int>(device.Ipx_Learned_Route_Count, Device_Record::kMaxIpxLearnedRoutes); ++k)
        check(device.Ipx_Learned_Routes[k], "candidate");
    return found;
}

Expectation no_ipx_route_through_a_dead_interface() {
    return [](Lab& lab) -> std::string {
        std::string found;
        for (const auto& [host, window] : lab.devices()) found += ipx_routes_through_dead_interfaces(host, window->Record);
        return found;
    };
}

// The router's IPX table holds the network, of the code when given.
Expectation ipx_holds(const std::string& host, const std::string& network, const std::string& code = "") {
    return [=](Lab& lab) -> std::string {
        const Device_Record& device = lab[host].Record;
        for (int k = 1; k <= std::min<int>(device.Ipx_Route_Count, Device_Record::kMaxIpxRoutes); ++k) {
            const Ipx_Route_Record& route = device.Ipx_Routes[k];
            if (route.Network.rfind(network + ".", 0) != 0) continue;
            if (code.empty() || route.Route_Code == code) return {};
        }
        return host + " holds no IPX route " + code + " " + network + ":" + lab.exec(host, "show ipx route");
    };
}

Expectation ipx_lacks(const std::string& host, const std::string& network) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "show ipx route");
        if (!has(shown, "     " + network + " ")) return {};
        return host + " still lists IPX network " + network + ":" + shown;
    };
}

// "ping ipx" from the router to the far router's address on the network.
Expectation ipx_pings(const std::string& host, const std::string& far, const std::string& far_interface,
                      const std::string& network, bool answered) {
    return [=](Lab& lab) -> std::string {
        const std::string address = lab.port(lab[far], far_interface).Ipx_Node;
        if (address.rfind(network + ".", 0) != 0) return far + " " + far_interface + " is not on " + network;
        const std::string shown = lab.exec(host, "ping ipx " + address);
        const bool reached = has(shown, "!!!!!\r\nSuccess rate is 100 percent (5/5)");
        const bool lost = has(shown, ".....\r\nSuccess rate is 0 percent (0/5)");
        if (answered ? reached : lost) return {};
        return host + " ping ipx " + address + (answered ? " got no reply:" : " was answered:") + shown;
    };
}

// R1 S0 - R2 S0 on network 12, R2 S1 - R3 S0 on 23, R3 S1 - R4 S0 on 34,
// every router with "ipx routing"; with two routers only the first link.
std::unique_ptr<Lab> ipx_chain(int routers) {
    auto lab = std::make_unique<Late_Keepalive_Lab>();
    Late_Keepalive_Lab& l = *lab;
    l.add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
    for (int k = 2; k <= routers; ++k)
        l.add_named_router("R" + std::to_string(k), "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1");
    for (int k = 1; k < routers; ++k) {
        const std::string near = "R" + std::to_string(k);
        const std::string far = "R" + std::to_string(k + 1);
        l.cable(l[near], k == 1 ? "Serial0" : "Serial1", l[far], "Serial0", "Serial");
    }
    l.start_lines();
    for (int k = 1; k <= routers; ++k) {
        const std::string host = "R" + std::to_string(k);
        l.type(host, {"ipx routing"});
        if (k > 1) l.on_interface(host, "serial0", {"ipx network " + std::to_string(10 * (k - 1) + k), "no shutdown"});
        if (k < routers) {
            const std::string out = k == 1 ? "serial0" : "serial1";
            l.on_interface(host, out, {"ipx network " + std::to_string(10 * k + k + 1), "clock rate 64000", "no shutdown"});
        }
    }
    return lab;
}

// Every router of the chain holds every network of the chain.
std::vector<Expectation> whole_chain(int routers) {
    std::vector<Expectation> all;
    for (int k = 1; k <= routers; ++k)
        for (int n = 1; n < routers; ++n) all.push_back(ipx_holds("R" + std::to_string(k), std::to_string(10 * n + n + 1)));
    return all;
}

std::vector<Row> ipx_rows() {
    const Expectation invariant = no_ipx_route_through_a_dead_interface();
    std::vector<Row> rows;
    rows.push_back(
        {"two routers, R2 shuts its Serial0",
         [] { return ipx_chain(2); },
         {{"converge", {}, 40,
           {ipx_holds("R1", "12", "C"), ipx_holds("R2", "12", "C"), ipx_pings("R1", "R2", "Serial0", "12", true),
            invariant}},
          {"R2 Serial0 shut", typing("R2", "serial0", "shutdown"), 40,
           {shows("R1", "show interfaces serial0", "Serial0 is down, line protocol is down"), ipx_lacks("R1", "12"),
            ipx_lacks("R2", "12"), invariant}},
          {"R2 Serial0 opened", typing("R2", "serial0", "no shutdown"), 40,
           {ipx_holds("R1", "12", "C"), ipx_holds("R2", "12", "C"), ipx_pings("R1", "R2", "Serial0", "12", true),
            invariant}}}});
    // The far link cut at R3: R3 and R4 lose 34 with the line (R4 all it
    // learnt), R2 once the last update that carried it has aged out, and R1
    // an ageing later.
    rows.push_back(
        {"four routers, R3 shuts the far link",
         [] { return ipx_chain(4); },
         {{"converge", {}, 60,
           with(whole_chain(4), {ipx_pings("R1", "R4", "Serial0", "34", true), invariant})},
          {"R3 Serial1 shut", typing("R3", "serial1", "shutdown"), 40,
           {ipx_lacks("R3", "34"), ipx_lacks("R4", "34"), ipx_holds("R3", "12", "R"), ipx_lacks("R4", "12"),
            ipx_pings("R1", "R4", "Serial0", "34", false), invariant}},
          {"the last updates aged out", {}, 160,
           {ipx_lacks("R1", "34"), ipx_lacks("R2", "34"), ipx_lacks("R3", "34"), ipx_lacks("R4", "12"),
            ipx_lacks("R4", "23"), ipx_holds("R1", "23", "R"), ipx_pings("R1", "R3", "Serial0", "23", true), invariant}},
          {"R3 Serial1 opened", typing("R3", "serial1", "no shutdown"), 60,
           with(whole_chain(4), {ipx_pings("R1", "R4", "Serial0", "34", true), ipx_pings("R4", "R1", "Serial0", "12", true),
                                 invariant})}}});
    // The middle link cut at R2: what each side learnt across it leaves with
    // the line, at once on both sides.
    rows.push_back(
        {"four routers, R2 shuts the middle link",
         [] { return ipx_chain(4); },
         {{"converge", {}, 60, with(whole_chain(4), {invariant})},
          {"R2 Serial1 shut", typing("R2", "serial1", "shutdown"), 40,
           {ipx_lacks("R2", "23"), ipx_lacks("R2", "34"), ipx_lacks("R3", "23"), ipx_lacks("R3", "12"),
            ipx_holds("R2", "12", "C"), ipx_holds("R3", "34", "C"), ipx_pings("R1", "R4", "Serial0", "34", false),
            ipx_pings("R4", "R1", "Serial0", "12", false), invariant}},
          {"the last updates aged out", {}, 60,
           {ipx_lacks("R1", "34"), ipx_lacks("R1", "23"), ipx_lacks("R4", "12"), ipx_lacks("R4", "23"), invariant}},
          {"R2 Serial1 opened", typing("R2", "serial1", "no shutdown"), 60,
           with(whole_chain(4), {ipx_pings("R1", "R4", "Serial0", "34", true), invariant})}}});
    return rows;
}

class Ipx_Chain_Test : public ::testing::TestWithParam<Row> {};

TEST_P(Ipx_Chain_Test, ADownInterfaceKeepsNoIpxNetworkOrRoute) { run_row(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, Ipx_Chain_Test, ::testing::ValuesIn(ipx_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return "row" + std::to_string(info.index); });

}  // namespace
}  // namespace fault_injection
