// Router IDs as a student meets them: a loopback gives the router its ID
// (and a loopback added later does not rename it until the router
// reloads); without loopbacks the highest address wins, compared as the
// number it stands for, whatever its digit count; BGP goes by the same ID;
// and on a shared Ethernet the IDs from loopbacks decide the designated
// router, with the router that was there first keeping the role.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "tests/network/fault_injection.h"
#include "tests/network/fault_injection_labs.h"

namespace fault_injection {
namespace {

class Router_Id_Lab : public Reloading_Lab {
public:
    void save_and_reload(const std::string& host) {
        exec(host, "copy running-config startup-config");
        reload(host);
    }
};

// Every display of the host that names its router ID names this one, and
// so does every neighbour that lists it.
Expectation identified(const std::string& host, const std::string& id, const std::string& interface,
                       const std::vector<std::string>& neighbours = {}) {
    return [=](Lab& lab) -> std::string {
        std::string found;
        for (const auto& [command, text] :
             {std::pair<std::string, std::string>{"show ip ospf", " Routing Process \"ospf 1\" with ID " + id + "\r\n"},
              {"show ip ospf interface " + interface, "  Process ID 1, Router ID " + id + ", Network Type "},
              {"show ip ospf database", "       OSPF Router with ID (" + id + ") (Process ID 1)"},
              {"show ip bgp summary", "\r\nBGP router identifier " + id + ", local AS number "},
              {"show ip bgp", "\r\nBGP table version is 8, local router ID is " + id + "\r\n"}})
            found += shows(host, command, text)(lab);
        const std::string row = id + std::string(16 - id.size(), ' ') + "1     FULL/";
        for (const std::string& neighbour : neighbours) found += shows(neighbour, "show ip ospf neighbor", row)(lab);
        return found;
    };
}

Row from_loopbacks_row() {
    // R1 Serial0 (DCE) - R2 Serial0, 10.12.0.0/30; a station on R1's
    // Ethernet0 10.0.0.0/24; R1 Loopback0 1.1.1.1/32, R2 Loopback0
    // 2.2.2.2/32; OSPF over every address, BGP on R1.
    const auto build = [] {
        auto lab = std::make_unique<Router_Id_Lab>();
        lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
        lab->add_named_router("R2");
        lab->add_named_station("PC1", "10.0.0.10", "10.0.0.1");
        lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
        lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
        lab->start_lines();
        lab->on_interface("R1", "loopback 0", {"ip address 1.1.1.1 255.255.255.255"});
        lab->on_interface("R1", "ethernet0", {"ip address 10.0.0.1 255.255.255.0", "no shutdown"});
        lab->on_interface("R1", "serial0", {"ip address 10.12.0.1 255.255.255.252", "clock rate 64000", "no shutdown"});
        lab->on_interface("R2", "loopback 0", {"ip address 2.2.2.2 255.255.255.255"});
        lab->on_interface("R2", "serial0", {"ip address 10.12.0.2 255.255.255.252", "no shutdown"});
        for (const char* host : {"R1", "R2"})
            lab->type(host, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "exit"});
        lab->type("R1", {"router bgp 100", "exit"});
        return std::unique_ptr<Lab>(std::move(lab));
    };
    return {"Router ID from the loopback, kept when a higher loopback comes, taken afresh at the reload",
            build,
            {{"converged", nullptr, 50,
              {identified("R1", "1.1.1.1", "serial 0", {"R2"}), identified("R2", "2.2.2.2", "serial 0", {"R1"}),
               holds("R2", "1.1.1.1", "O", "10.12.0.1"), pings("R2", "1.1.1.1")}},
             {"R1 Loopback1 9.9.9.9/32",
              [](Lab& lab) { lab.on_interface("R1", "loopback 1", {"ip address 9.9.9.9 255.255.255.255"}); }, 30,
              {identified("R1", "1.1.1.1", "serial 0", {"R2"}), holds("R2", "9.9.9.9", "O", "10.12.0.1")}},
             {"R1 saved and reloaded", [](Lab& lab) { static_cast<Router_Id_Lab&>(lab).save_and_reload("R1"); }, 60,
              {identified("R1", "9.9.9.9", "serial 0", {"R2"}), holds("R2", "1.1.1.1", "O", "10.12.0.1"),
               pings("R2", "9.9.9.9")}}}};
}

Row from_addresses_row() {
    // No loopbacks. R1: Ethernet0 192.168.1.1/24 (a station), Serial0 (DCE)
    // 200.0.0.1/24 to R2 Serial0 200.0.0.2, Serial1 (DCE) 10.0.1.1/24 to R3
    // Serial0 10.0.1.3; R3: Ethernet0 10.0.0.10/24 (a station). Read as
    // digits run together, 192.168.1.1 would beat 200.0.0.1 and 10.0.0.10
    // would beat 10.0.1.3.
    const auto build = [] {
        auto lab = std::make_unique<Router_Id_Lab>();
        lab->add_named_router("R1", "2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0");
        lab->add_named_router("R2");
        lab->add_named_router("R3");
        lab->add_named_station("PC1", "192.168.1.10", "192.168.1.1");
        lab->add_named_station("PC3", "10.0.0.20", "10.0.0.10");
        lab->cable((*lab)["R1"], "Serial0", (*lab)["R2"], "Serial0", "Serial");
        lab->cable((*lab)["R1"], "Serial1", (*lab)["R3"], "Serial0", "Serial");
        lab->cable((*lab)["R1"], "Ethernet0", (*lab)["PC1"], "Ethernet0", "Ethernet");
        lab->cable((*lab)["R3"], "Ethernet0", (*lab)["PC3"], "Ethernet0", "Ethernet");
        lab->start_lines();
        lab->on_interface("R1", "ethernet0", {"ip address 192.168.1.1 255.255.255.0", "no shutdown"});
        lab->on_interface("R1", "serial0", {"ip address 200.0.0.1 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->on_interface("R1", "serial1", {"ip address 10.0.1.1 255.255.255.0", "clock rate 64000", "no shutdown"});
        lab->on_interface("R2", "serial0", {"ip address 200.0.0.2 255.255.255.0", "no shutdown"});
        lab->on_interface("R3", "serial0", {"ip address 10.0.1.3 255.255.255.0", "no shutdown"});
        lab->on_interface("R3", "ethernet0", {"ip address 10.0.0.10 255.255.255.0", "no shutdown"});
        for (const char* host : {"R1", "R2", "R3"})
            lab->type(host, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "exit", "router bgp 100", "exit"});
        return std::unique_ptr<Lab>(std::move(lab));
    };
    return {"Router ID from addresses of different lengths: the highest as a number; kept while its line is down",
            build,
            {{"converged", nullptr, 50,
              {identified("R1", "200.0.0.1", "ethernet 0", {"R2", "R3"}), identified("R3", "10.0.1.3", "ethernet 0", {"R1"}),
               holds("R2", "10.0.0.0", "O", "200.0.0.1"), pings("R2", "10.0.0.10")}},
             // The line of R1's ID goes down: R1 keeps its ID (R3 still
             // lists it so), and R2 loses its way to R3's LAN.
             {"R2 Serial0 shut", [](Lab& lab) { lab.on_interface("R2", "serial0", {"shutdown"}); }, 20,
              {identified("R1", "200.0.0.1", "ethernet 0", {"R3"}), lacks("R2", "10.0.0.0")}},
             {"R2 Serial0 opened", [](Lab& lab) { lab.on_interface("R2", "serial0", {"no shutdown"}); }, 30,
              {identified("R1", "200.0.0.1", "ethernet 0", {"R2", "R3"}), pings("R2", "10.0.0.10")}}}};
}

// ---- The designated router on a shared Ethernet ---------------------------------------

// Four 2501s whose Ethernet0 ports (192.168.0.k/24) are on one 2950, each
// with a loopback, all of priority 1. Their Ethernet addresses rank them
// the other way round from their loopbacks.
struct Shared_Router {
    std::string host;
    std::string address;
    std::string id;
};
const std::vector<Shared_Router>& shared_routers() {
    static const std::vector<Shared_Router> routers = {{"R1", "192.168.0.4", "1.1.1.1"},
                                                       {"R2", "192.168.0.1", "172.20.1.1"},
                                                       {"R3", "192.168.0.3", "3.3.3.3"},
                                                       {"R4", "192.168.0.2", "172.18.1.1"}};
    return routers;
}

void start_ospf(Lab& lab, const std::string& host) {
    lab.type(host, {"router ospf 1", "network 0.0.0.0 255.255.255.255 area 0", "exit"});
}

// R1 starts OSPF at once; the others too, unless they wait for the row.
std::unique_ptr<Lab> shared_ethernet(bool r1_alone) {
    auto lab = std::make_unique<Router_Id_Lab>();
    frmDocument& sw = lab->add_switch("2950");
    lab->name("SW1", sw);
    for (std::size_t k = 0; k < shared_routers().size(); ++k) {
        frmDocument& router = lab->add_named_router(shared_routers()[k].host);
        lab->cable(router, "Ethernet0", sw, "FastEthernet0/" + std::to_string(k + 1), "Ethernet");
    }
    lab->seams.Initialize_STP_Interfaces_To_Defaults(sw);
    lab->start_lines();
    for (const Shared_Router& r : shared_routers()) {
        lab->on_interface(r.host, "loopback0", {"ip address " + r.id + " 255.255.255.255"});
        lab->on_interface(r.host, "ethernet0", {"ip address " + r.address + " 255.255.255.0", "no shutdown"});
        if (!r1_alone || r.host == "R1") start_ospf(*lab, r.host);
    }
    return lab;
}

const Shared_Router& shared_router(const std::string& host) {
    return *std::find_if(shared_routers().begin(), shared_routers().end(),
                         [&](const Shared_Router& r) { return r.host == host; });
}

// Every router holds and shows the DR and BDR named by host: its
// interface's fields, "show ip ospf interface ethernet 0" (its state, the
// DR's and BDR's IDs and addresses) and a row for each other router in
// "show ip ospf neighbor" (its ID, FULL with the DR and BDR, 2WAY between
// two DROTHERs).
Expectation election(const std::string& dr_host, const std::string& bdr_host) {
    return [=](Lab& lab) -> std::string {
        const Shared_Router& dr = shared_router(dr_host);
        const Shared_Router& bdr = shared_router(bdr_host);
        const auto role = [&](const Shared_Router& r) {
            return r.host == dr_host ? "DR" : r.host == bdr_host ? "BDR" : "DROTHER";
        };
        std::string found;
        for (const Shared_Router& me : shared_routers()) {
            const Interface_Record& port = lab[me.host].Record.Interfaces[1];
            if (port.Ospf_Dr != dr.address || port.Ospf_Bdr != bdr.address)
                found += me.host + " holds DR " + port.Ospf_Dr + " BDR " + port.Ospf_Bdr + "\n";
            for (const std::string& text :
                 {"  Transmit Delay is 1 sec, State " + std::string(role(me)) + ", Priority 1\r\n",
                  "  Designated Router (ID) " + dr.id + ", Interface address " + dr.address + "\r\n",
                  "  Backup Designated router (ID) " + bdr.id + ", Interface address " + bdr.address + "\r\n"})
                found += shows(me.host, "show ip ospf interface ethernet 0", text)(lab);
            for (const Shared_Router& other : shared_routers()) {
                if (other.host == me.host) continue;
                const bool full = std::string(role(me)) != "DROTHER" || std::string(role(other)) != "DROTHER";
                std::string row = other.id + std::string(16 - other.id.size(), ' ') + "1     ";
                row += (full ? "FULL/" : "2WAY/") + std::string(role(other));
                found += shows(me.host, "show ip ospf neighbor", row)(lab);
            }
        }
        return found;
    };
}

Row together_row() {
    return {"DR election by loopback IDs, all four starting together: DR 172.20.1.1, BDR 172.18.1.1",
            [] { return shared_ethernet(false); },
            {{"converged", nullptr, 60,
              {election("R2", "R4"), identified("R1", "1.1.1.1", "ethernet 0"), holds("R1", "3.3.3.3", "O", "192.168.0.3"),
               pings("R1", "172.18.1.1")}}}};
}

Row first_alone_row() {
    return {"DR election by loopback IDs, R1 alone past its wait: R1 stays DR, 172.20.1.1 is the BDR",
            [] { return shared_ethernet(true); },
            {{"R1 alone", nullptr, 50, {identified("R1", "1.1.1.1", "ethernet 0")}},
             {"R2, R3 and R4 start OSPF",
              [](Lab& lab) {
                  for (const char* host : {"R2", "R3", "R4"}) start_ospf(lab, host);
              },
              60, {election("R1", "R2"), pings("R3", "172.20.1.1")}}}};
}

std::vector<Row> router_id_rows() {
    return {from_loopbacks_row(), from_addresses_row(), together_row(), first_alone_row()};
}

class Router_Id_Fault_Injection : public ::testing::TestWithParam<std::size_t> {
protected:
    platform::testing::ScopedSuiteFolders folders;
};

TEST_P(Router_Id_Fault_Injection, TheIdsAndTheElectionAreTheProtocolsAfterEveryStep) {
    run_row(router_id_rows().at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Router_Id_Fault_Injection, ::testing::Range<std::size_t>(0, router_id_rows().size()));

}  // namespace
}  // namespace fault_injection
