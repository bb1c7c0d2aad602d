// OSPF on 50 routers (2501) in five rings of ten, each ring one area 0:
// serial links between neighbours and one loopback each, twenty networks a
// ring. Prints the simulated seconds until every router lists its ring's
// networks, the processor time of one more simulated hour, and the deepest
// nesting of link-state receptions.
// Targets: 60 simulated seconds; under 10 s of processor time an hour.

#include <ctime>
#include <cstdio>

#include "bench/routing_rings.h"
#include "simulator/routing/ospf.h"

namespace {

class Ospf_Rings : public bench_rings::Rings {
public:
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
};

}  // namespace

int main() {
    Ospf_Rings rings;
    rings.run();
    return 0;
}
