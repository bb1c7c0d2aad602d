#pragma once
// Five rings of ten routers (2501): serial links between neighbours and one
// loopback each, twenty networks a ring, with the routing services and the
// engine seams on the manual clock. The routing benchmarks share them.

#include <string>
#include <vector>

#include "simulator/engine/engine_seams.h"
#include "simulator/routing/routing_services.h"
#include "tests/network/network_fixture.h"

namespace bench_rings {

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

    // Every router lists 20 networks, all connected or learned by the protocol
    // (codes beginning with code).
    bool converged(const std::string& code) {
        for (frmDocument* w : routers) {
            const Device_Record& d = w->Record;
            int count = 0;
            for (int i = 1; i <= d.Routing_Table_Count; ++i) {
                const std::string& type = d.Routing_Table[i].Route_Type;
                if (type == "C" || type.rfind(code, 0) == 0) ++count;
            }
            if (count < 2 * kRingSize) return false;
        }
        return true;
    }

    std::vector<frmDocument*> routers;

private:
    Routing_Table_Services routing;
    engine::Engine_Seams seams;
    int seconds_ = 0;
};

}  // namespace bench_rings
