// RIP and then IGRP on 50 routers (2501) in five rings of ten: serial links
// between neighbours and one loopback each, twenty networks a ring. Prints
// the simulated seconds until every router lists its ring's networks, and
// the processor time of one more simulated hour, for each protocol.
// Targets: 210 simulated seconds; under 10 s of processor time an hour.

#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

#include "simulator/engine/engine_seams.h"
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
    {
        Rings rings;
        rings.run(true);
    }
    {
        Rings rings;
        rings.run(false);
    }
    return 0;
}
