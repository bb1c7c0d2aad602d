#pragma once
// Fault injection on small converged labs. A row of the table builds a lab
// in code (devices, cables, lines typed at the consoles), then runs its
// steps: the first lets the lab converge, the next inject a fault (a link
// shut, a router cut off) and repair it. Each step waits its simulated
// seconds on the manual clock and then names what must hold. After every
// step of every row no device may hold a route whose next hop is one of its
// own addresses, and no router a route that leaves by an interface that is
// down or shut.
//
// Rows of other kinds (switches, VTP, WAN links) take the same shape: a
// builder that returns a Lab (a subclass when it needs other seams or
// fixtures) and steps whose expectations are plain functions of the lab.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/routing/routing_services.h"
#include "simulator/wan/frame_relay_cloud.h"
#include "tests/network/network_fixture.h"

namespace fault_injection {

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A lab run as the program runs it: the command table, the engine's seams,
// the routing services and the one-second counter, all on the manual clock.
// Devices are known by the host names the row gives them.
class Lab : public network_test::Network_Fixture {
public:
    Lab() {
        Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_routing(&routing);
        panel.set_seams(&seams);
        seconds_timer_ = timers.start(1000, [this] { ++state.Seconds_Count; });
    }
    virtual ~Lab() {
        timers.stop(seconds_timer_);
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
        state.set_executors(nullptr);
        state.set_routing(nullptr);
        Install_Command_Parser(nullptr);
    }
    Lab(const Lab&) = delete;
    Lab& operator=(const Lab&) = delete;

    // A router whose console is woken and left in configuration mode under
    // the host name.
    frmDocument& add_named_router(const std::string& host, const std::string& model = "2501",
                                  const std::vector<std::pair<std::string, std::string>>& ports = {{"ETHERNET", "1"},
                                                                                                   {"SERIAL", "2"}},
                                  const std::string& dce = "") {
        frmDocument& window = add_router(model, ports, dce);
        name(host, window);
        type(host, {"", "enable", "configure terminal", "hostname " + host});
        return window;
    }
    // A station woken, named and addressed in a /24 with its gateway.
    frmDocument& add_named_station(const std::string& host, const std::string& address, const std::string& gateway) {
        frmDocument& window = add_station();
        name(host, window);
        type(host, {"", "ipconfig /ip " + address + " 255.255.255.0", "ipconfig /dg " + gateway});
        return window;
    }
    void name(const std::string& host, frmDocument& window) { devices_[host] = &window; }
    frmDocument& operator[](const std::string& host) { return *devices_.at(host); }
    const std::map<std::string, frmDocument*>& devices() const { return devices_; }

    // Each line and Enter at the console; the screen text they added.
    std::string type(const std::string& host, std::initializer_list<std::string> lines) {
        frmDocument& window = (*this)[host];
        // The console cuts its screen to its last part once it grows long;
        // what was shown before the lines plays no part here, so a long
        // screen is cleared first and the lines' text is never cut.
        if (window.txtout().Text.size() > frmDocument::kScreenKeep / 2) window.Set_Screen({});
        const std::size_t before = window.txtout().Text.size();
        for (const std::string& line : lines) {
            window.Type_Text(line);
            int16_t enter = 13;
            window.txtin_KeyPress(enter);
        }
        return window.txtout().Text.substr(before);
    }
    // A privileged command typed from configuration mode, its pages turned;
    // the console goes back to configuration mode.
    std::string exec(const std::string& host, const std::string& line) {
        frmDocument& window = (*this)[host];
        type(host, {"end"});
        // What was shown before plays no part, and a screen cut while the
        // display is typed would leave no place to read it from.
        if (window.txtout().Text.size() > frmDocument::kScreenKeep / 4) window.Set_Screen({});
        const std::size_t before = window.txtout().Text.size();
        type(host, {line});
        for (int page = 0; page < 40 && is_true(window.Record.Paused); ++page) {
            int16_t space = 32;
            window.txtin_KeyPress(space);
        }
        std::string text = window.txtout().Text.substr(std::min(before, window.txtout().Text.size()));
        type(host, {"configure terminal"});
        return text;
    }

    // Lines typed under one interface of a router in configuration mode.
    void on_interface(const std::string& host, const std::string& interface, std::initializer_list<std::string> lines) {
        type(host, {"interface " + interface});
        for (const std::string& line : lines) type(host, {line});
        type(host, {"exit"});
    }

    Router_Executors executors;
    Routing_Table_Services routing;
    engine::Engine_Seams seams;

private:
    std::map<std::string, frmDocument*> devices_;
    int seconds_timer_ = 0;
};

// A frame-relay cloud on the routers' Serial0 ports, loaded as the topology
// loader loads one: circuits[i][k] is the DLCI router i uses towards router
// k, 0 where there is no circuit. The ports learn their DLCIs once the
// cables are marked.
inline void load_frame_relay_cloud(Lab& lab, const std::vector<std::string>& hosts,
                                   const std::vector<std::vector<int16_t>>& circuits) {
    topology::ConnectorSection cloud;
    cloud.present = true;
    cloud.connectortype = "FrameRelay";
    cloud.NumOfDevices = static_cast<int16_t>(hosts.size());
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        cloud.dev[k] = {lab.name_of(lab[hosts[i]]), "Serial0"};
        for (std::size_t c = 0; c < circuits[i].size(); ++c) cloud.DLCI[k][static_cast<int>(c) + 1] = circuits[i][c];
        cloud.Line_Read[k] = true;
    }
    Various_Functions::Device_Naming naming{static_cast<int16_t>(hosts.size()), 0, 0, lab.state.Devices_Loaded, nullptr};
    wan::load_frame_switch_config(lab.state.simulation(), 1, cloud, naming);
}

// A lab whose lines carry the panel's keepalives, with 2950s woken, named
// and running spanning tree from their defaults.
class Keepalive_Lab : public Lab {
public:
    Keepalive_Lab() { panel.Start_Keepalive_Timer(); }
    ~Keepalive_Lab() override { panel.Stop_Keepalive_Timer(); }

    frmDocument& add_named_switch(const std::string& host, const std::string& model = "2950") {
        frmDocument& window = add_switch(model);
        name(host, window);
        seams.Switches().Initialize_STP_Interfaces_To_Defaults(window);
        type(host, {"", "enable", "configure terminal", "hostname " + host});
        return window;
    }
};

// A lab whose lines start to carry the panel's keepalives only once it is
// cabled and configured.
class Late_Keepalive_Lab : public Lab {
public:
    ~Late_Keepalive_Lab() override { panel.Stop_Keepalive_Timer(); }

    void start_lines() {
        mark_cabled_ports();
        panel.Start_Keepalive_Timer();
    }
};

// What must hold after a step: empty when it does, else what was found.
using Expectation = std::function<std::string(Lab&)>;

// A step's change: one line typed under an interface of a router.
inline std::function<void(Lab&)> typing(const std::string& router, const std::string& interface,
                                        const std::string& line) {
    return [=](Lab& lab) { lab.on_interface(router, interface, {line}); };
}

struct Step {
    std::string what;                     // "R2 Serial1 shut", named in failures
    std::function<void(Lab&)> act;        // the change; empty for waiting only
    int wait_seconds = 0;                 // simulated time before the expectations
    std::vector<Expectation> expect;
};

struct Row {
    std::string name;
    std::function<std::unique_ptr<Lab>()> build;  // cabled and configured
    std::vector<Step> steps;                      // converge, fault, repair ...
};

// ---- The invariant ------------------------------------------------------------------

// The routes of one device whose next hop is one of its own addresses, one
// line each; empty when there are none.
inline std::string routes_through_own_addresses(const std::string& host, const Device_Record& device) {
    std::string found;
    const int interfaces = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    const int routes = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int r = 1; r <= routes; ++r) {
        const Route_Entry& route = device.Routing_Table[r];
        if (route.next_hop.empty()) continue;
        for (int i = 1; i <= interfaces; ++i) {
            if (device.Interfaces[i].Ip_Address != route.next_hop) continue;
            found += host + ": " + route.Route_Type + " " + route.NET_PORTION + "/" + route.Slash_Mask + " via " +
                     route.next_hop + " (its own " + device.Interfaces[i].Interface_Name + ")\n";
        }
    }
    return found;
}

inline std::string routes_through_own_addresses(Lab& lab) {
    std::string found;
    for (const auto& [host, window] : lab.devices()) found += routes_through_own_addresses(host, window->Record);
    return found;
}

// The routes of a router that leave by an interface that is administratively
// shut or whose line protocol is down, one line each.
inline std::string routes_through_dead_interfaces(const std::string& host, const Device_Record& device) {
    if (device.Device_Type != "router") return {};
    std::string found;
    const int interfaces = std::min(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    const int routes = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int r = 1; r <= routes; ++r) {
        const Route_Entry& route = device.Routing_Table[r];
        if (route.interface_number < 1 || route.interface_number > interfaces) continue;
        const Interface_Record& port = device.Interfaces[route.interface_number];
        const bool shut = port.Shutdown == kTrue && !(port.Interface_Name.rfind("Bri", 0) == 0 && device.Pri_Group == kTrue);
        if (!shut && port.Line_Protocol == "up") continue;
        found += host + ": " + route.Route_Type + " " + route.NET_PORTION + "/" + route.Slash_Mask + " via " +
                 route.next_hop + " leaves by " + port.Interface_Name + (shut ? " (shut)" : " (down)") + "\n";
    }
    return found;
}

inline std::string routes_through_dead_interfaces(Lab& lab) {
    std::string found;
    for (const auto& [host, window] : lab.devices()) found += routes_through_dead_interfaces(host, window->Record);
    return found;
}

// ---- Expectations -------------------------------------------------------------------

// The routing-table entry of the network, or null.
inline const Route_Entry* table_route(Lab& lab, const std::string& host, const std::string& network) {
    const Device_Record& device = lab[host].Record;
    const int routes = std::min<int>(device.Routing_Table_Count, device.Routing_Table.last());
    for (int r = 1; r <= routes; ++r)
        if (device.Routing_Table[r].NET_PORTION == network) return &device.Routing_Table[r];
    return nullptr;
}

// The host holds a route to the network, of the code and through the next
// hop when they are given.
inline Expectation holds(const std::string& host, const std::string& network, const std::string& code = "",
                         const std::string& next_hop = "") {
    return [=](Lab& lab) -> std::string {
        const Route_Entry* route = table_route(lab, host, network);
        if (route == nullptr) return host + " holds no route to " + network;
        if (!code.empty() && route->Route_Type != code)
            return host + " holds " + network + " as " + route->Route_Type + ", not " + code;
        if (!next_hop.empty() && route->next_hop != next_hop)
            return host + " reaches " + network + " via " + route->next_hop + ", not " + next_hop;
        return {};
    };
}

inline Expectation lacks(const std::string& host, const std::string& network) {
    return [=](Lab& lab) -> std::string {
        const Route_Entry* route = table_route(lab, host, network);
        if (route == nullptr) return {};
        return host + " still holds " + route->Route_Type + " " + network + " via " + route->next_hop;
    };
}

// The router holds the network possibly down through the next hop: in the
// table with metric 16 and shown so.
inline Expectation possibly_down(const std::string& host, const std::string& network,
                                 const std::string& next_hop) {
    return [=](Lab& lab) -> std::string {
        const Route_Entry* route = table_route(lab, host, network);
        if (route == nullptr) return host + " holds no route to " + network;
        if (route->Route_Type != "R" || route->metric != 16 || route->next_hop != next_hop)
            return host + " holds " + route->Route_Type + " " + network + " metric " + std::to_string(route->metric) +
                   " via " + route->next_hop;
        const std::string shown = lab.exec(host, "show ip route");
        if (!has(shown, network + " is possibly down, routing via " + next_hop + ", "))
            return host + " does not show " + network + " possibly down:" + shown;
        return {};
    };
}

// A router's ping: some replies, or none at all.
inline Expectation pings(const std::string& host, const std::string& address, bool answered = true) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "ping " + address);
        const bool none = has(shown, "Success rate is 0 percent");
        if (!has(shown, "Success rate is ")) return host + " ping " + address + " printed no result:" + shown;
        if (answered == !none) return {};
        return host + " ping " + address + (answered ? " got no reply:" : " was answered:") + shown;
    };
}

// What a privileged command shows holds the text, or lacks it.
inline Expectation shows(const std::string& host, const std::string& command, const std::string& text,
                         bool shown = true) {
    return [=](Lab& lab) -> std::string {
        const std::string out = lab.exec(host, command);
        if (has(out, text) == shown) return {};
        return host + " \"" + command + "\" " + (shown ? "lacks \"" : "shows \"") + text + "\":" + out;
    };
}

// A station's ping: some reply from the address, or none at all.
inline Expectation station_pings(const std::string& host, const std::string& address, bool answered = true) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.type(host, {"ping " + address});
        if (has(shown, "Reply from " + address) == answered) return {};
        return host + " ping " + address + (answered ? " got no reply:" : " was answered:") + shown;
    };
}

// The host's trace to the address names no hop twice.
inline Expectation traces_once_each(const std::string& host, const std::string& address) {
    return [=](Lab& lab) -> std::string {
        const std::string shown = lab.exec(host, "traceroute " + address);
        std::istringstream lines(shown);
        std::string line;
        std::set<std::string> seen;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string hop, at;
            if (!(words >> hop >> at) || hop.find_first_not_of("0123456789") != std::string::npos) continue;
            if (at != "*" && !seen.insert(at).second) return host + " traceroute " + address + " repeats " + at + ":" + shown;
        }
        if (seen.empty()) return host + " traceroute " + address + " shows no hop:" + shown;
        return {};
    };
}

// ---- Running a row ------------------------------------------------------------------

// Builds the lab and runs every step; each failure is reported with the row
// and the step it came after.
inline void run_row(const Row& row) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<Lab> lab = row.build();
    for (const Step& step : row.steps) {
        if (step.act) step.act(*lab);
        lab->advance_seconds(step.wait_seconds);
        for (const Expectation& expectation : step.expect) {
            const std::string failure = expectation(*lab);
            EXPECT_TRUE(failure.empty()) << "after \"" << step.what << "\": " << failure;
        }
        const std::string own = routes_through_own_addresses(*lab);
        EXPECT_TRUE(own.empty()) << "after \"" << step.what << "\", routes through own addresses:\n" << own;
        const std::string dead = routes_through_dead_interfaces(*lab);
        EXPECT_TRUE(dead.empty()) << "after \"" << step.what << "\", routes through lines down or shut:\n" << dead;
    }
}

}  // namespace fault_injection
