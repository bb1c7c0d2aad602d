// OSPF on 50 routers (2501) in five rings of ten, each ring one area 0:
// serial links between neighbours and one loopback each, twenty networks a
// ring. Prints the simulated seconds until every router lists its ring's
// networks, the processor time of one more simulated hour, and the deepest
// nesting of link-state receptions.
// Targets: 60 simulated seconds; under 10 s of processor time an hour.

#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "simulator/engine/engine_seams.h"
#include "simulator/routing/ospf.h"
#include "simulator/routing/routing_services.h"
#include "tests/network/network_fixture.h"

namespace {

constexpr int kRings = 5;
constexpr int kRingSize = 10;

class Rings : public network_test::Network_Fixture {
public:
    Rings() {
        state.set_routing(&routing);
        panel.set_seams(&seams);
        seconds_ = timers.start(1000, [this] { ++state.Seconds_Count; });
        for (int r = 0; r < kRings; ++r) {
            for (int k = 0; k < kRingSize; ++k) {
                routers.push_back(&add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0"));
            }
        }
        for (int r = 0; r < kRings; ++r) {
            for (int k = 0; k < kRingSize; ++k) {
                frmDocument& a = at(r, k);
                frmDocument& b = at(r, (k + 1) % kRingSize);
                cable(a, "Serial0", b, "Serial1", "Serial");
                const std::string net = "10." + std::to_string(r + 1) + "." + std::to_string(k + 1) + ".";
                address(a, "Serial0", net + "1", "255.255.255.0").Clock_Rate = "64000";
                address(b, "Serial1", net + "2", "255.255.255.0");
                add_logical(a, "Loopback0");
                address(a, "Loopback0", "10." + std::to_string(r + 1) + "." + std::to_string(101 + k) + ".1",
                        "255.255.255.0");
            }
        }
    }
    ~Rings() {
        timers.stop(seconds_);
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
    }

    frmDocument& at(int ring, int k) { return *routers[static_cast<std::size_t>(ring * kRingSize + k)]; }

    void run() {
        for (frmDocument* w : routers) {
            Routing_Record& r = w->Record.Routing;
            r.Ospf_Enabled = kTrue;
            r.Ospf_Process_Ids[1] = 1;
            r.Ospf_Network_Count = 1;
            r.Ospf_Networks[1] = {"10.0.0.0", "0.255.255.255", "0", ""};
        }
        routing::Reset_Flood_Figures();
        int seconds = 0;
        while (seconds < 1200 && !converged("O")) {
            advance_seconds(1);
            ++seconds;
        }
        const std::clock_t start = std::clock();
        advance_seconds(3600);
        const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        const routing::Lsa_Flood_Figures figures = routing::Flood_Figures();
        std::printf("OSPF: every router has its ring's 20 networks after %d simulated s (target 60); "
                    "one more simulated hour: %.2f s of processor time (target < 10)%s; deepest nesting of "
                    "link-state receptions %d, copies held back %ld\n",
                    seconds, cpu, converged("O") ? "" : " [not converged]", figures.deepest_nesting,
                    figures.held_back);
    }

private:
    // Every router lists 20 networks, all connected or learned by the protocol.
    bool converged(const std::string& code) {
        for (frmDocument* w : routers) {
            const Device_Record& d = w->Record;
            int count = 0;
            for (int i = 1; i <= d.Routing_Table_Count; ++i) {
                const std::string& type = d.Routing_Table[i].Route_Type;
                if (type == "C" || type == code) ++count;
            }
            if (count < 2 * kRingSize) return false;
        }
        return true;
    }

    Routing_Table_Services routing;
    engine::Engine_Seams seams;
    std::vector<frmDocument*> routers;
    int seconds_ = 0;
};

}  // namespace

int main() {
    Rings rings;
    rings.run();
    return 0;
}
