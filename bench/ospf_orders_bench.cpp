// OSPF in three areas (five 2501s and a 2950, the area border router joining
// a backbone Ethernet, a totally stubby area and a stub area), configured at
// the consoles in each of the 120 orders of its five routers, 10 simulated
// seconds apart, then run until every router holds its networks (at most 60
// simulated seconds). Prints the processor time of the whole sweep and the
// simulated seconds to converge.
// Target: the sweep in under 5 s of processor time; every order within 60
// simulated seconds.

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "platform/test_support.h"
#include "tests/engine/multi_area_network.h"

int main() {
    platform::testing::ScopedSuiteFolders folders;
    engine_test::Command_Table_Installed table;
    std::array<int, engine_test::Multi_Area_Network::kRouters> order{1, 2, 3, 4, 5};
    int orders = 0;
    int failed = 0;
    int slowest = 0;
    long total_seconds = 0;
    const std::clock_t start = std::clock();
    do {
        engine_test::Multi_Area_Network net;
        net.configure_in_order(order);
        const int seconds = net.seconds_to_converge(60);
        ++orders;
        if (seconds > 60) ++failed;
        slowest = std::max(slowest, seconds);
        total_seconds += seconds;
    } while (std::next_permutation(order.begin(), order.end()));
    const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("OSPF areas, %d configuration orders: %.2f s of processor time for the sweep (target < 5), "
                "%.1f ms an order; converged after %.1f simulated s on average, %d at most (target 60)%s\n",
                orders, cpu, 1000.0 * cpu / orders, static_cast<double>(total_seconds) / orders, slowest,
                failed == 0 ? "" : " [some orders never converged]");
    return failed == 0 ? 0 : 1;
}
