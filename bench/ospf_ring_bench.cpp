// OSPF in one area of N routers (2501) in a ring, N = 50, 100 and 200,
// every line typed at the routers' consoles: Serial0 of router k to Serial1
// of router k+1 (10.1.k.0/24 for k up to 250, then 10.3.k-250.0/24), a
// loopback 10.2.k.1/24 each (10.4.k-250.1 past 250). For each size it
// prints the processor time of the first convergence (from the first typed
// line until every router holds all 2N networks), and of a 5-second link
// flap (router 1's Serial0 shut, 5 s, opened, 5 s) against the same 10
// simulated seconds with no flap.
// Targets: first convergence of 200 routers under 5 s of processor time; a
// flap under 0.2 s at 200 routers.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/routing/ospf.h"
#include "tests/engine/multi_area_network.h"

namespace {

double seconds_since(std::clock_t start) { return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC; }

std::string octets(int base, int k) {
    return k <= 250 ? std::to_string(base) + "." + std::to_string(k) : std::to_string(base + 2) + "." + std::to_string(k - 250);
}

class Ring : public network_test::Network_Fixture {
public:
    explicit Ring(int size) : size_(size) {
        state.set_executors(&executors);
        state.set_routing(&routing);
        panel.set_seams(&seams);
        seconds_timer_ = timers.start(1000, [this] { ++state.Seconds_Count; });
        for (int k = 1; k <= size_; ++k)
            routers_.push_back(&add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0"));
        for (int k = 1; k <= size_; ++k) cable(router(k), "Serial0", router(k % size_ + 1), "Serial1", "Serial");
        mark_cabled_ports();
        for (int k = 1; k <= size_; ++k) {
            int16_t enter = 13;
            router(k).txtin_KeyPress(enter);
            type(router(k), {"enable", "configure terminal", "hostname R" + std::to_string(k)});
        }
    }
    ~Ring() {
        timers.stop(seconds_timer_);
        state.Unload_Device_Windows();
        panel.set_seams(nullptr);
    }
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;

    frmDocument& router(int k) { return *routers_[static_cast<std::size_t>(k - 1)]; }

    static void type(frmDocument& window, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            window.Type_Text(line);
            int16_t enter = 13;
            window.txtin_KeyPress(enter);
        }
    }

    void configure() {
        for (int k = 1; k <= size_; ++k) {
            const int before = k == 1 ? size_ : k - 1;
            type(router(k), {"interface serial0", "ip address 10." + octets(1, k) + ".1 255.255.255.0", "clock rate 64000",
                             "no shutdown", "interface serial1", "ip address 10." + octets(1, before) + ".2 255.255.255.0",
                             "no shutdown", "interface loopback0", "ip address 10." + octets(2, k) + ".1 255.255.255.0",
                             "exit", "router ospf 1", "network 10.0.0.0 0.255.255.255 area 0", "exit"});
        }
    }

    bool converged() {
        for (int k = 1; k <= size_; ++k) {
            const Device_Record& d = router(k).Record;
            int count = 0;
            for (int i = 1; i <= d.Routing_Table_Count; ++i) {
                const std::string& type = d.Routing_Table[i].Route_Type;
                if (type == "C" || type == "O") ++count;
            }
            if (count < 2 * size_) return false;
        }
        return true;
    }

    Router_Executors executors;
    Routing_Table_Services routing;
    engine::Engine_Seams seams;

private:
    int size_;
    std::vector<frmDocument*> routers_;
    int seconds_timer_ = 0;
};

// The two measured stretches are functions of their own, so that an
// instruction counter can be limited to one of them
// (valgrind --tool=callgrind --toggle-collect='*ospf_ring_flaps*').
[[gnu::noinline]] int ospf_ring_first_convergence(Ring& ring) {
    ring.configure();
    int seconds = 0;
    while (seconds < 600 && !ring.converged()) {
        ring.advance_seconds(1);
        ++seconds;
    }
    return seconds;
}

constexpr int kFlaps = 5;

[[gnu::noinline]] void ospf_ring_flaps(Ring& ring) {
    for (int f = 0; f < kFlaps; ++f) {
        Ring::type(ring.router(1), {"interface serial0", "shutdown"});
        ring.advance_seconds(5);
        Ring::type(ring.router(1), {"no shutdown", "exit"});
        ring.advance_seconds(5);
    }
}

void run(int size) {
    Ring ring(size);
    routing::Reset_Flood_Figures();
    const std::clock_t start = std::clock();
    const int seconds = ospf_ring_first_convergence(ring);
    const double first = seconds_since(start);
    const long calculations = routing::Flood_Figures().calculations;
    const bool converged = ring.converged();

    // The same simulated time with and without a flap.
    std::clock_t at = std::clock();
    ring.advance_seconds(10);
    const double quiet = seconds_since(at);
    const routing::Lsa_Flood_Figures before = routing::Flood_Figures();
    at = std::clock();
    ospf_ring_flaps(ring);
    const double flap = seconds_since(at) / kFlaps;
    const routing::Lsa_Flood_Figures after = routing::Flood_Figures();
    int settle = 0;
    while (settle < 120 && !ring.converged()) {
        ring.advance_seconds(1);
        ++settle;
    }
    std::printf("OSPF ring of %d: first convergence %.2f s of processor time in %d simulated s (%ld calculations)%s; "
                "a 5-second flap %.3f s against %.3f s for 10 quiet seconds (%ld calculations, %ld link-state packets "
                "received a flap); converged again %d s after the last%s\n",
                size, first, seconds, calculations, converged ? "" : " [not converged]", flap, quiet,
                (after.calculations - before.calculations) / kFlaps, (after.received - before.received) / kFlaps,
                settle, ring.converged() ? "" : " [not converged]");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    platform::testing::ScopedSuiteFolders folders;
    engine_test::Command_Table_Installed table;
    std::vector<int> sizes = {50, 100, 200};
    if (argc > 1) sizes = {std::atoi(argv[1])};
    for (const int size : sizes) run(size);
    return 0;
}
