// RIP and then IGRP on 50 routers (2501) in five rings of ten: serial links
// between neighbours and one loopback each, twenty networks a ring. Prints
// the simulated seconds until every router lists its ring's networks, and
// the processor time of one more simulated hour, for each protocol.
// Targets: 210 simulated seconds; under 10 s of processor time an hour.

#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/routing_rings.h"

namespace {

class Rip_Igrp_Rings : public bench_rings::Rings {
public:
    void run(bool rip) {
        for (frmDocument* w : routers) {
            Routing_Record& r = w->Record.Routing;
            r.Rip_Enabled = rip ? kTrue : kFalse;
            r.Rip_Network_Count = rip ? 1 : 0;
            r.Rip_Networks[1] = "10.0.0.0";
            r.Igrp_Enabled = rip ? kFalse : kTrue;
            r.Igrp_Network_Count = rip ? 0 : 1;
            r.Igrp_Networks[1] = "10.0.0.0";
            r.Igrp_As[1] = 1;
        }
        const std::string code = rip ? "R" : "I";
        int seconds = 0;
        while (seconds < 1200 && !converged(code)) {
            advance_seconds(1);
            ++seconds;
        }
        const std::clock_t start = std::clock();
        advance_seconds(3600);
        const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf("%s: every router has its ring's 20 networks after %d simulated s (target 210); "
                    "one more simulated hour: %.2f s of processor time (target < 10)%s\n",
                    rip ? "RIP" : "IGRP", seconds, cpu, converged(code) ? "" : " [not converged]");
    }
};

}  // namespace

int main() {
    {
        Rip_Igrp_Rings rings;
        rings.run(true);
    }
    {
        Rip_Igrp_Rings rings;
        rings.run(false);
    }
    return 0;
}
