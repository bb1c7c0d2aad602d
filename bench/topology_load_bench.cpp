// Loading a topology of 200 devices and 200 cables into the simulator: every
// device window created with its interfaces, the cable table filled and its
// ends numbered. Target: well under a second per load.
//
// Reading large and hostile files: 100,000 keys in one section, a file just
// under the 4 MB the reader accepts, and (parsed from memory, past the file
// limit) 16 MB. Target: linear in the file's size, well under a second; a file
// above the limit is refused at once. And memory over reloads: 40 reloads of the 200-device
// topology keep the resident size within 5 MB (counter rss_growth_kb).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/strovan_state.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"
#include "topology/topology_file.h"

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

// A headless simulator shell over a topology written into its own suite folder.
struct Headless_Shell {
    explicit Headless_Shell(const std::string& topology_text)
        : path((folders.home() / "bench.top").string()) {
        std::ofstream(path, std::ios::binary) << topology_text;
    }
    platform::testing::ScopedSuiteFolders folders;
    std::string path;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{1};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    shell::Strovan_Shell shell{state};
};

void BM_LoadTwoHundredDeviceTopology(benchmark::State& bench) {
    Headless_Shell h(big_topology());
    Strovan_State& state = h.state;
    shell::Strovan_Shell& shell = h.shell;
    const std::string& path = h.path;
    state.Topology_File = path;
    shell.Load_Simulation();
    if (state.Devices_Loaded != 200 || shell.Cable_Count != 200 || !h.boxes.shown().empty()) {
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

// One router section followed by keys enough to fill the given number of bytes
// or keys, whichever comes first; every key distinct.
std::string keys_topology(int keys, std::size_t max_bytes) {
    std::string t = "[General]\r\nNumberOfRouters= 1\r\n[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n";
    for (int k = 0; k < keys; ++k) {
        std::string line = "Key" + std::to_string(k) + "=value of key number " + std::to_string(k) + "\r\n";
        if (t.size() + line.size() > max_bytes) break;
        t += line;
    }
    return t;
}

void read_text(benchmark::State& bench, const std::string& text) {
    for (auto _ : bench) {
        topology::TopologyFile file = topology::read_topology_text(text, topology::ReadOptions::simulator());
        benchmark::DoNotOptimize(file.Routers.size());
    }
    bench.counters["bytes"] = static_cast<double>(text.size());
    bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations() * text.size()));
}

void BM_Read100000KeysInOneSection(benchmark::State& bench) { read_text(bench, keys_topology(100000, SIZE_MAX)); }
BENCHMARK(BM_Read100000KeysInOneSection)->Unit(benchmark::kMillisecond);

void BM_ReadTheLargestTopologyAccepted(benchmark::State& bench) {
    read_text(bench, keys_topology(INT32_MAX, topology::Max_Topology_Bytes));
}
BENCHMARK(BM_ReadTheLargestTopologyAccepted)->Unit(benchmark::kMillisecond);

void BM_Parse16MBFromMemory(benchmark::State& bench) { read_text(bench, keys_topology(INT32_MAX, 16u * 1024u * 1024u)); }
BENCHMARK(BM_Parse16MBFromMemory)->Unit(benchmark::kMillisecond);

void BM_RefuseA16MBTopologyFile(benchmark::State& bench) {
    platform::testing::ScopedSuiteFolders folders;
    const std::string path = (folders.home() / "huge.top").string();
    std::ofstream(path, std::ios::binary) << keys_topology(INT32_MAX, 16u * 1024u * 1024u);
    for (auto _ : bench) {
        topology::TopologyFile file = topology::read_topology_file(path, topology::ReadOptions::simulator());
        if (file.file_read) bench.SkipWithError("a 16 MB file was read");
    }
}
BENCHMARK(BM_RefuseA16MBTopologyFile)->Unit(benchmark::kMicrosecond);

// The whole load as Strovan does it, from the file, with 100,000 keys in one section.
void BM_LoadTopologyWith100000Keys(benchmark::State& bench) {
    Headless_Shell h(keys_topology(100000, SIZE_MAX));
    Strovan_State& state = h.state;
    shell::Strovan_Shell& shell = h.shell;
    const std::string& path = h.path;
    for (auto _ : bench) {
        Various_Functions::Reload_Topology(shell, path);
        benchmark::DoNotOptimize(state.Devices_Loaded);
    }
}
BENCHMARK(BM_LoadTopologyWith100000Keys)->Unit(benchmark::kMillisecond);

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Resident size after 40 reloads against the size after the first 10, when
// every allocator pool has reached its working size.
void BM_FortyReloadsOfTwoHundredDevices(benchmark::State& bench) {
    Headless_Shell h(big_topology());
    shell::Strovan_Shell& shell = h.shell;
    const std::string& path = h.path;
    long growth = 0, after_warm_up = 0;
    for (auto _ : bench) {
        for (int reload = 1; reload <= 50; ++reload) {
            Various_Functions::Reload_Topology(shell, path);
            if (reload == 10) after_warm_up = resident_kb();
        }
        growth = resident_kb() - after_warm_up;
    }
    bench.counters["rss_growth_kb"] = static_cast<double>(growth);
    bench.counters["rss_kb"] = static_cast<double>(resident_kb());
}
BENCHMARK(BM_FortyReloadsOfTwoHundredDevices)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
