#pragma once
// OSPF in three areas, configured at the routers' consoles as a user types
// it: R1, R2 and R3 on a 2950 in area 0 (10.0.0.0/24); R3 Serial0 (DCE) to
// R4 Serial0 in area 1, a totally stubby area (10.34.0.0/24, R4's loopback
// 10.44.4.0/24); R3 Serial1 (DCE) to R5 Serial0 in area 2, a stub area
// (10.35.0.0/24, R5's loopback 10.55.5.0/24). R3 is the area border router.
//
// The routers are configured one after another, in any order, a few
// simulated seconds apart; the network then runs on the manual clock. Used
// by the engine test that tries every order and by its benchmark, so it
// needs no test framework.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/routing/routing_services.h"
#include "tests/network/network_fixture.h"

namespace engine_test {

// The command table read once for many networks.
class Command_Table_Installed {
public:
    Command_Table_Installed() {
        Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
    }
    ~Command_Table_Installed() { Install_Command_Parser(nullptr); }
    Command_Table_Installed(const Command_Table_Installed&) = delete;
    Command_Table_Installed& operator=(const Command_Table_Installed&) = delete;
};

class Multi_Area_Network : public network_test::Network_Fixture {
public:
    static constexpr int kRouters = 5;
    // Seconds between the end of one router's configuration and the next.
    static constexpr int kTypingGap = 10;

    Multi_Area_Network() {
        state.set_executors(&executors);
        state.set_routing(&routing);
        panel.set_seams(&seams);
        seconds_timer_ = timers.start(1000, [this] { ++state.Seconds_Count; });
        for (int k = 0; k < kRouters; ++k) routers[static_cast<std::size_t>(k)] = &add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, k == 2 ? "0,1" : "");
        frmDocument& sw = add_switch("2950");
        for (int k = 0; k < 3; ++k) cable(router(k + 1), "Ethernet0", sw, "FastEthernet0/" + std::to_string(k + 1), "Ethernet");
        cable(router(3), "Serial0", router(4), "Serial0", "Serial");
        cable(router(3), "Serial1", router(5), "Serial0", "Serial");
        // The load's last steps.
        seams.Initialize_STP_Interfaces_To_Defaults(sw);
        mark_cabled_ports();
        panel.Start_Keepalive_Timer();
        for (int k = 1; k <= kRouters; ++k) {
            int16_t enter = 13;
            router(k).txtin_KeyPress(enter);
            type(router(k), {"enable", "configure terminal", "hostname R" + std::to_string(k)});
        }
    }
    ~Multi_Area_Network() {
        timers.stop(seconds_timer_);
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
    }
    Multi_Area_Network(const Multi_Area_Network&) = delete;
    Multi_Area_Network& operator=(const Multi_Area_Network&) = delete;

    frmDocument& router(int k) { return *routers[static_cast<std::size_t>(k - 1)]; }

    static void type(frmDocument& window, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            window.Type_Text(line);
            int16_t enter = 13;
            window.txtin_KeyPress(enter);
        }
    }

    // Router k's whole configuration, as typed at its console.
    void configure(int k) {
        frmDocument& w = router(k);
        switch (k) {
            case 1:
            case 2:
                type(w, {"interface ethernet0", "ip address 10.0.0." + std::to_string(k) + " 255.255.255.0",
                         "no shutdown", "exit", "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "exit"});
                break;
            case 3:
                type(w, {"router ospf 1", "area 1 stub no-summary", "area 2 stub", "exit", "interface ethernet0",
                         "ip address 10.0.0.3 255.255.255.0", "no shutdown", "interface serial0",
                         "ip address 10.34.0.3 255.255.255.0", "clock rate 64000", "no shutdown", "interface serial1",
                         "ip address 10.35.0.3 255.255.255.0", "clock rate 64000", "no shutdown", "exit",
                         "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "network 10.34.0.0 0.0.0.255 area 1",
                         "network 10.35.0.0 0.0.0.255 area 2", "exit"});
                break;
            case 4:
                type(w, {"router ospf 1", "area 1 stub no-summary", "exit", "interface serial0",
                         "ip address 10.34.0.4 255.255.255.0", "no shutdown", "interface loopback0",
                         "ip address 10.44.4.4 255.255.255.0", "exit", "router ospf 1",
                         "network 10.34.0.0 0.0.0.255 area 1", "network 10.44.4.0 0.0.0.255 area 1", "exit"});
                break;
            default:
                type(w, {"router ospf 1", "area 2 stub", "exit", "interface serial0", "ip address 10.35.0.5 255.255.255.0",
                         "no shutdown", "interface loopback0", "ip address 10.55.5.5 255.255.255.0", "exit",
                         "router ospf 1", "network 10.35.0.0 0.0.0.255 area 2", "network 10.55.5.0 0.0.0.255 area 2",
                         "exit"});
                break;
        }
    }

    // The routers configured in this order (numbers 1..5), kTypingGap
    // seconds apart.
    void configure_in_order(const std::array<int, kRouters>& order) {
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0) advance_seconds(kTypingGap);
            configure(order[i]);
        }
    }

    // The networks router k must hold. Area 1 takes no summaries, so R4
    // holds its own area's networks only.
    static std::vector<std::string> networks_for(int k) {
        if (k == 4) return {"10.34.0.0", "10.44.4.0"};
        return {"10.0.0.0", "10.34.0.0", "10.44.4.0", "10.35.0.0", "10.55.5.0"};
    }
    // The networks router k lacks, empty when it holds them all.
    std::vector<std::string> missing(int k) {
        std::vector<std::string> lacking;
        const Device_Record& d = router(k).Record;
        for (const std::string& network : networks_for(k)) {
            bool held = false;
            for (int i = 1; i <= d.Routing_Table_Count && !held; ++i) held = d.Routing_Table[i].NET_PORTION == network;
            if (!held) lacking.push_back(network);
        }
        return lacking;
    }
    bool converged() {
        for (int k = 1; k <= kRouters; ++k)
            if (!missing(k).empty()) return false;
        return true;
    }
    // Simulated seconds until every router holds its networks, at most limit
    // (limit + 1 when they never did).
    int seconds_to_converge(int limit) {
        for (int s = 0; s <= limit; ++s) {
            if (converged()) return s;
            advance_seconds(1);
        }
        return limit + 1;
    }

    Router_Executors executors;
    Routing_Table_Services routing;
    engine::Engine_Seams seams;
    std::array<frmDocument*, kRouters> routers{};

private:
    int seconds_timer_ = 0;
};

}  // namespace engine_test
