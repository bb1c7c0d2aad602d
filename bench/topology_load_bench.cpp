// Loading a topology of 200 devices and 200 cables into the simulator: every
// device window created with its interfaces, the cable table filled and its
// ends numbered. Target: well under a second per load.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"

namespace {

std::string big_topology() {
    std::string t;
    auto line = [&t](const std::string& text) { t += text + "\r\n"; };
    const int routers = 120, switches = 40, pcs = 40, cables = 200;
    line("[General]");
    line("NumberOfRouters= " + std::to_string(routers));
    line("NumberOfSwitches= " + std::to_string(switches));
    line("NumberOfPCs= " + std::to_string(pcs));
    line("NumberOfConnectors= " + std::to_string(cables));
    for (int n = 1; n <= routers; ++n) {
        line("[Router" + std::to_string(n) + "]");
        line("Hostname=Router " + std::to_string(n));
        if (n % 2 == 0) {
            line("Series=3600");
            line("Model=3640");
            line("Serial=0/4,1/4");
            line("Ethernet=0/2,2/2");
            line("DCE=0/1,1/3");
        } else {
            line("Series=2600");
            line("Model=2621");
            line("Serial= 2");
            line("FastEthernet= 2");
            line("Bri= 1");
            line("DCE=0/0");
        }
    }
    for (int n = 1; n <= switches; ++n) {
        line("[Switch" + std::to_string(n) + "]");
        line("Hostname=Switch " + std::to_string(n));
        line(n % 2 ? "Series=2900" : "Series=1900");
        line(n % 2 ? "Model=2950" : "Model=1912");
        line("Ethernet= 12");
        line("FastEthernet= 12");
        line("GigabitEthernet= 2");
    }
    for (int n = 1; n <= pcs; ++n) {
        line("[PC" + std::to_string(n) + "]");
        line("Name=PC " + std::to_string(n));
    }
    for (int k = 1; k <= cables; ++k) {
        line("[Connector" + std::to_string(k) + "]");
        if (k <= pcs) {
            line("connectortype=Ethernet");
            line("dev1name=Switch " + std::to_string((k - 1) % switches + 1));
            line("dev1interface=Ethernet 0/" + std::to_string((k - 1) / switches + 1));
            line("dev2name=PC " + std::to_string(k));
            line("dev2interface=Ethernet 0");
        } else {
            const int r = (k - pcs - 1) % (routers - 1) + 1;
            line("connectortype=Serial");
            line("dev1name=Router " + std::to_string(r));
            line("dev1interface=Serial 0");
            line("dev2name=Router " + std::to_string(r + 1));
            line("dev2interface=Serial 1");
        }
    }
    return t;
}

void BM_LoadTwoHundredDeviceTopology(benchmark::State& bench) {
    platform::testing::ScopedSuiteFolders folders;
    const std::string path = (folders.home() / "big.top").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << big_topology();
    }
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random(1);
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state(timers, clock, random, boxes);
    shell::Strovan_Shell shell(state);
    state.Topology_File = path;
    shell.Load_Simulation();
    if (state.Devices_Loaded != 200 || shell.Cable_Count != 200 || !boxes.shown().empty()) {
        bench.SkipWithError("the topology did not load whole");
        return;
    }
    for (auto _ : bench) {
        Various_Functions::Reload_Topology(shell, path);
        benchmark::DoNotOptimize(shell.Cable_Table[200]);
    }
    bench.counters["devices"] = state.Devices_Loaded;
    bench.counters["cables"] = shell.Cable_Count;
}
BENCHMARK(BM_LoadTwoHundredDeviceTopology)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
