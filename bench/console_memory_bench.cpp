// Memory of one router console over a long session: 10,000 typed
// "show version" commands, with the simulated clock moving on as a class
// would (one second per command). Reports the resident size before and
// after; it should stay flat within a few MB, since the console keeps only
// its bounded screen and history.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/router_console.h"

namespace {

constexpr int kCommands = 10000;

double resident_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct Console_Session : Router_Console {
    // One command and Enter, and Space through every "--MORE--".
    void command(const std::string& line) {
        for (char c : line) key(static_cast<unsigned char>(c));
        key(13);
        for (int pages = 0; pages < 100 && router->Record.Paused != 0; ++pages) key(32);
    }
};

void BM_ShowVersionSession(benchmark::State& bench) {
    double before = 0, after = 0, screen = 0;
    for (auto _ : bench) {
        Console_Session session;
        session.command("show version");
        before = resident_mb();
        for (int i = 0; i < kCommands; ++i) {
            session.command("show version");
            session.timers.advance(1000);
        }
        after = resident_mb();
        screen = static_cast<double>(session.router->txtout().Text.size());
    }
    bench.counters["rss_before_MB"] = before;
    bench.counters["rss_after_MB"] = after;
    bench.counters["growth_MB"] = after - before;
    bench.counters["screen_chars"] = screen;
    bench.SetItemsProcessed(bench.iterations() * kCommands);
}
BENCHMARK(BM_ShowVersionSession)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
