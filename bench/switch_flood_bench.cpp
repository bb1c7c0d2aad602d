// Switched traffic.
//
// (a) Pings between the two farthest stations of a tree of 31 2950s
//     (addresses learnt). Target: at least 1,000 per second on one core.
// (b) One broadcast into a full mesh of four switches that never blocks.
//     Target: under 1 s of CPU on a 4 MiB stack; reports the deliveries and
//     the deepest nesting.
// (c) One simulated hour of 20 2950s in a ring with spanning tree. Target:
//     under 2 s of CPU.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "tests/switching/switch_fixture.h"

namespace {

using switching_test::on_thread_with_stack;
using switching_test::Switch_Fixture;

std::string fa(int n) { return Switch_Fixture::port_name(n); }

void BM_PingAcrossATreeOf31Switches(benchmark::State& bench) {
    auto net = std::make_unique<Switch_Fixture>();
    std::vector<frmDocument*> sw(32, nullptr);
    for (int k = 1; k <= 31; ++k) sw[k] = &net->add_switch("2950");
    // Switch k's Fa0/2 and Fa0/3 lead to its children's Fa0/1.
    for (int k = 2; k <= 31; ++k) net->cable(*sw[k / 2], fa(2 + k % 2), *sw[k], fa(1), "Ethernet");
    frmDocument& a = net->station("10.1.1.10");
    frmDocument& b = net->station("10.1.1.11");
    net->cable(a, "Ethernet0", *sw[16], fa(4), "Ethernet");
    net->cable(b, "Ethernet0", *sw[31], fa(4), "Ethernet");
    net->load_steps();
    // The links between the switches listen and learn first (2 x 15 s).
    net->advance_seconds(40);
    if (!net->ping(a, "10.1.1.11")) bench.SkipWithError("no reply");
    for (auto _ : bench) benchmark::DoNotOptimize(net->ping(a, "10.1.1.11"));
    if (!net->ping(a, "10.1.1.11")) bench.SkipWithError("no reply");
    bench.counters["pings_per_s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PingAcrossATreeOf31Switches)->Unit(benchmark::kMicrosecond);

void BM_BroadcastIntoAMeshOfFour(benchmark::State& bench) {
    for (auto _ : bench) {
        bench.PauseTiming();
        auto net = std::make_unique<Switch_Fixture>();
        net->state.Topology_File = "Brackwell8-1.top";
        std::vector<frmDocument*> sw;
        for (int k = 0; k < 4; ++k) sw.push_back(&net->add_switch("2950"));
        std::vector<int> next_port(4, 1);
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) net->cable(*sw[i], fa(next_port[i]++), *sw[j], fa(next_port[j]++), "Ethernet");
        frmDocument& pc = net->station("10.1.1.10");
        net->cable(pc, "Ethernet0", *sw[0], fa(5), "Ethernet");
        net->load_steps();
        const int64_t before = net->panel.Deliveries();
        bench.ResumeTiming();
        double cpu_ms = 0;
        on_thread_with_stack(4 << 20, [&] {
            const std::clock_t start = std::clock();
            net->ping(pc, "10.1.1.99");  // nobody answers the ARP request
            cpu_ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        });
        bench.PauseTiming();
        bench.counters["cpu_ms"] = cpu_ms;
        bench.counters["deliveries"] = static_cast<double>(net->panel.Deliveries() - before);
        bench.counters["deepest_nesting"] = net->panel.Deepest_Nesting();
        bench.counters["dropped_copies"] = static_cast<double>(net->switches().Dropped_Copies());
        net.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_BroadcastIntoAMeshOfFour)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HourOfARingOf20(benchmark::State& bench) {
    for (auto _ : bench) {
        bench.PauseTiming();
        auto net = std::make_unique<Switch_Fixture>();
        std::vector<frmDocument*> sw;
        for (int k = 0; k < 20; ++k) sw.push_back(&net->add_switch("2950"));
        for (int k = 0; k < 20; ++k) net->cable(*sw[k], fa(2), *sw[(k + 1) % 20], fa(1), "Ethernet");
        net->load_steps();
        net->panel.Start_Keepalive_Timer();
        bench.ResumeTiming();
        const std::clock_t start = std::clock();
        net->advance_seconds(3600);
        const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        bench.PauseTiming();
        int blocked = 0;
        for (frmDocument* s : sw)
            for (int i = 1; i <= 2; ++i) blocked += s->Record.Interfaces[i].Stp_Blocked == kTrue ? 1 : 0;
        bench.counters["cpu_ms_per_hour"] = cpu_ms;
        bench.counters["blocked_ports"] = blocked;
        bench.counters["deliveries"] = static_cast<double>(net->panel.Deliveries());
        net.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_HourOfARingOf20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
