// BGP on 50 routers (2501) in five rings of ten: each router its own AS,
// peered with both ring neighbours over the serial links, announcing its
// loopback. Prints the simulated seconds until every router has both
// neighbours' loopbacks as "B" routes, and the processor time of one more
// simulated hour. Targets: 45 simulated seconds (the first timer round comes
// at 30 s); under 10 s of processor time an hour.

#include <cstdio>
#include <ctime>
#include <string>

#include "bench/routing_rings.h"

namespace {

class Bgp_Rings : public bench_rings::Rings {
public:
    void configure() {
        for (int r = 0; r < bench_rings::kRings; ++r) {
            for (int k = 0; k < bench_rings::kRingSize; ++k) {
                const std::string ring = "10." + std::to_string(r + 1) + ".";
                const int previous = (k + bench_rings::kRingSize - 1) % bench_rings::kRingSize;
                const int next = (k + 1) % bench_rings::kRingSize;
                const auto as_of = [r](int j) { return std::to_string(r * bench_rings::kRingSize + j + 1); };
                Routing_Record& routing = at(r, k).Record.Routing;
                routing.Bgp_Enabled = kTrue;
                routing.Bgp_As = as_of(k);
                routing.Bgp_Network_Count = 1;
                routing.Bgp_Networks[1] = {ring + std::to_string(101 + k) + ".0", "255.255.255.0"};
                routing.Bgp_Neighbor_Count = 2;
                routing.Bgp_Neighbors[1] = {ring + std::to_string(k + 1) + ".2", kFalse, as_of(next), "", "", 0.0F};
                routing.Bgp_Neighbors[2] = {ring + std::to_string(previous + 1) + ".1", kFalse, as_of(previous), "", "", 0.0F};
            }
        }
    }
    bool converged() {
        for (frmDocument* w : routers) {
            int learnt = 0;
            for (int i = 1; i <= w->Record.Routing_Table_Count; ++i) learnt += w->Record.Routing_Table[i].Route_Type == "B";
            if (learnt < 2) return false;
        }
        return true;
    }
};

}  // namespace

int main() {
    Bgp_Rings rings;
    rings.configure();
    int seconds = 0;
    while (seconds < 600 && !rings.converged()) {
        rings.advance_seconds(1);
        ++seconds;
    }
    const bool done = rings.converged();
    const std::clock_t start = std::clock();
    rings.advance_seconds(3600);
    const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("BGP: every router has both neighbours' loopbacks after %d simulated s (target 45); "
                "one more simulated hour: %.2f s of processor time (target < 10)%s%s\n",
                seconds, cpu, done ? "" : " [not converged]", rings.converged() ? "" : " [lost routes]");
    return 0;
}
