// Packet delivery through the patch panel.
//
// (a) Ping exchanges (request, forwarding, reply; ARP already cached) across
//     a chain of five routers with a station at each end. Target: at least
//     2,000 exchanges per second on one core.
// (b) One simulated minute of an idle network of 50 devices (25 routers on
//     serial links in a chain, a station on each router's Ethernet, every
//     line up): keepalives only. Target: under 150 ms of CPU. Reports the
//     deliveries per simulated minute and the deepest nesting.

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "tests/network/network_fixture.h"

namespace {

using network_test::Network_Fixture;

// Routers 1..n in a chain (router k's Serial1, a DCE, to router k+1's
// Serial0 on 10.0.k.0/30), each with a station on Ethernet0 (10.(100+k).0.0/24
// ... 192.168.k.0/24); static routes to every station LAN.
struct Chain {
    explicit Chain(Network_Fixture& net, int n, bool stations_everywhere) {
        for (int k = 1; k <= n; ++k) routers.push_back(&net.add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1"));
        for (int k = 1; k <= n; ++k)
            if (stations_everywhere || k == 1 || k == n) stations.push_back(&net.add_station());
        for (int k = 1; k < n; ++k) {
            frmDocument& a = *routers[k - 1];
            frmDocument& b = *routers[k];
            net.cable(a, "Serial1", b, "Serial0", "Serial");
            const std::string base = "10.0." + std::to_string(k) + ".";
            net.address(a, "Serial1", base + "1", "255.255.255.252").Clock_Rate = "64000";
            net.address(b, "Serial0", base + "2", "255.255.255.252");
        }
        for (int k = 1; k <= n; ++k) {
            frmDocument& r = *routers[k - 1];
            frmDocument* station = station_of(k, n, stations_everywhere);
            if (station == nullptr) continue;
            net.cable(r, "Ethernet0", *station, "Ethernet0", "Ethernet");
            net.address(r, "Ethernet0", lan(k) + "1", "255.255.255.0");
            net.address(*station, "Ethernet0", lan(k) + "10", "255.255.255.0");
            Network_Fixture::connected_routes(*station);
            Network_Fixture::route(*station, "S", "0.0.0.0", 0, "Ethernet0", lan(k) + "1");
        }
        for (int k = 1; k <= n; ++k) {
            frmDocument& r = *routers[k - 1];
            Network_Fixture::connected_routes(r);
            for (int j = 1; j <= n; ++j) {
                if (j == k || station_of(j, n, stations_everywhere) == nullptr) continue;
                const bool right = j > k;
                const std::string hop = right ? "10.0." + std::to_string(k) + ".2" : "10.0." + std::to_string(k - 1) + ".1";
                Network_Fixture::route(r, "S", lan(j) + "0", 24, right ? "Serial1" : "Serial0", hop);
            }
        }
    }
    static std::string lan(int k) { return "192.168." + std::to_string(k) + "."; }
    frmDocument* station_of(int k, int n, bool everywhere) {
        if (everywhere) return stations[k - 1];
        if (k == 1) return stations.front();
        if (k == n) return stations.back();
        return nullptr;
    }
    std::vector<frmDocument*> routers;
    std::vector<frmDocument*> stations;
};

void BM_PingAcrossFiveRouters(benchmark::State& bench) {
    auto net = std::make_unique<Network_Fixture>();
    Chain chain(*net, 5, false);
    frmDocument& pc1 = *chain.stations.front();
    auto request = std::make_unique<Packet_Record>();
    // The first exchange fills the ARP caches.
    *request = Network_Fixture::ping_request(Chain::lan(5) + "10");
    net->send_from(pc1, *request);
    if (net->panel.Ping_Reply_Received != kTrue) bench.SkipWithError("no reply");
    for (auto _ : bench) {
        *request = Network_Fixture::ping_request(Chain::lan(5) + "10");
        net->send_from(pc1, *request);
        benchmark::DoNotOptimize(net->panel.Ping_Reply_Received);
    }
    if (net->panel.Ping_Reply_Received != kTrue) bench.SkipWithError("no reply");
    bench.counters["exchanges_per_s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PingAcrossFiveRouters)->Unit(benchmark::kMicrosecond);

void BM_IdleMinuteOf50Devices(benchmark::State& bench) {
    for (auto _ : bench) {
        bench.PauseTiming();
        auto net = std::make_unique<Network_Fixture>();
        Chain chain(*net, 25, true);
        net->advance_seconds(4);  // every line up
        const int64_t before = net->panel.Deliveries();
        bench.ResumeTiming();
        std::clock_t start = std::clock();
        net->advance_seconds(60);
        const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        bench.PauseTiming();
        bench.counters["cpu_ms_per_minute"] = cpu_ms;
        bench.counters["deliveries_per_minute"] = static_cast<double>(net->panel.Deliveries() - before);
        bench.counters["deepest_nesting"] = net->panel.Deepest_Nesting();
        net.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_IdleMinuteOf50Devices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
