// Keystrokes through a router console (no view): 10,000 keys per iteration,
// over the command table of the program folder.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/router_console.h"

namespace {

constexpr int kKeysPerIteration = 10000;

struct Console_Bench : Router_Console {
    void type(const std::string& keys, int count) {
        for (int i = 0; i < count; ++i) {
            int16_t key = static_cast<unsigned char>(keys[static_cast<std::size_t>(i) % keys.size()]);
            if (key == '\n') key = 13;
            this->key(key);
        }
    }
};

// Whole lines with Enter: echo, parse, messages.
void BM_TypedLines(benchmark::State& bench) {
    Console_Bench console;
    const std::string lines = "show version\nshw ver\nshow ip route\ne\nping 10.1.1.1\n";
    for (auto _ : bench) {
        console.router->Set_Screen({});
        console.type(lines, kKeysPerIteration);
    }
    bench.SetItemsProcessed(bench.iterations() * kKeysPerIteration);
}
BENCHMARK(BM_TypedLines)->Unit(benchmark::kMillisecond);

// Line editing only: characters, caret moves and Backspace.
void BM_EditingKeys(benchmark::State& bench) {
    Console_Bench console;
    const std::string keys = "interface\x02\x02\x02X\x05\x08\x08\x01\x06\x06";
    for (auto _ : bench) {
        console.type(keys, kKeysPerIteration);
        int16_t ctrl_e = 5;
        console.router->txtin_KeyPress(ctrl_e);
        while (!console.state.Current_Command_Context.Saved_Input_Lines[0].empty()) {
            int16_t backspace = 8;
            console.router->txtin_KeyPress(backspace);
        }
    }
    bench.SetItemsProcessed(bench.iterations() * kKeysPerIteration);
}
BENCHMARK(BM_EditingKeys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
