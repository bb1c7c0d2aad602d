// EIGRP and then IS-IS on 50 routers (2501) in five rings of ten: serial
// links between neighbours and one loopback each, twenty networks a ring.
// Prints the simulated seconds until every router lists its ring's
// networks, and the processor time of one more simulated hour, for each
// protocol. Targets: 70 simulated seconds (EIGRP) and 180 (IS-IS); under
// 10 s of processor time an hour.

#include <cstdio>
#include <ctime>
#include <string>

#include "bench/routing_rings.h"

namespace {

class Eigrp_Isis_Rings : public bench_rings::Rings {
public:
    void run(bool eigrp) {
        int n = 0;
        for (frmDocument* w : routers) {
            Routing_Record& r = w->Record.Routing;
            if (eigrp) {
                r.Eigrp_Enabled = kTrue;
                r.Eigrp_Network_Count = 1;
                r.Eigrp_Networks[1] = "10.0.0.0";
                r.Eigrp_As[1] = 10;
                continue;
            }
            r.Isis_Enabled = kTrue;
            r.Isis_Net_Count = 1;
            ++n;
            r.Isis_Nets[1] = "49.0001.0000.0000." + std::string(n < 10 ? "000" : "00") + std::to_string(n) + ".00";
            for (int i = 1; i <= w->Record.Interface_Count + w->Record.Logical_Interface_Count; ++i) {
                if (!w->Record.Interfaces[i].Ip_Address.empty()) w->Record.Interfaces[i].Ip_Router_Isis = kTrue;
            }
        }
        const std::string code = eigrp ? "D" : "i";
        int seconds = 0;
        while (seconds < 1200 && !converged(code)) {
            advance_seconds(1);
            ++seconds;
        }
        const bool done = converged(code);
        const std::clock_t start = std::clock();
        advance_seconds(3600);
        const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        std::printf("%s: every router has its ring's 20 networks after %d simulated s (target %d); "
                    "one more simulated hour: %.2f s of processor time (target < 10)%s\n",
                    eigrp ? "EIGRP" : "IS-IS", seconds, eigrp ? 70 : 180, cpu, done ? "" : " [not converged]");
    }
};

}  // namespace

int main() {
    {
        Eigrp_Isis_Rings rings;
        rings.run(true);
    }
    {
        Eigrp_Isis_Rings rings;
        rings.run(false);
    }
    return 0;
}
