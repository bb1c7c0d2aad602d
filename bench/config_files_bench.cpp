// Configuration files: writing a whole set of 200 routers with about 40
// configured lines each (the autosave holds every console while it runs),
// and replaying one 500-line configuration through a console.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/commands/config_files.h"
#include "simulator/commands/config_sets.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

// Members are built in declaration order, and state, shell and sets are each constructed from
// members above them, so moving one up would hand a constructor an object that does not exist yet.
struct Set_Bench {
    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{1};
    platform::ScriptedMessageBoxes boxes;
    Strovan_State state{timers, clock, random, boxes};
    Router_Executors executors;
    shell::Strovan_Shell shell{state};
    config_sets::Configuration_Set_Files sets{shell};

    Set_Bench() {
        global::Initialize_Mode_Tables();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
    }
    // Runs before any member is destroyed. The executors are declared after state and so die
    // first; detaching them here keeps state from holding a pointer to a dead object while it is
    // torn down.
    ~Set_Bench() {
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }

    frmDocument& router(int n) {
        frmDocument* window = state.Add_Device_Window();
        window->Add_Router_Series_Model("2600", "2621");
        window->createinterface("FASTETHERNET", "2");
        window->createinterface("SERIAL", "2");
        int16_t number = static_cast<int16_t>(n);
        window->set_the_router_number(number);
        std::string type = "router";
        window->set_device_type(type);
        window->Type_Text("\nenable\nconf t\nhostname R" + std::to_string(n) +
                          "\ninterface fa0/0\nip address 10.0." + std::to_string(n) +
                          ".1 255.255.255.0\ndescription LAN\nend\n");
        return *window;
    }
};

void BM_SaveEntireConfig200(benchmark::State& run) {
    Set_Bench bench;
    for (int n = 1; n <= 200; ++n) bench.router(n);
    // Set by hand, since router() adds its windows straight to state and leaves the shell's count
    // alone.
    bench.shell.Number_Of_Routers = 200;
    const std::string path = (bench.folders.home() / "big.nwc").string();
    for (auto _ : run) benchmark::DoNotOptimize(bench.sets.Write_Set(path));
}
BENCHMARK(BM_SaveEntireConfig200)->Unit(benchmark::kMillisecond);

void BM_Replay500Lines(benchmark::State& run) {
    Set_Bench bench;
    frmDocument& target = bench.router(1);
    std::string text;
    // Each pass adds four lines (interface, description, exit and a "!" separator), so 125 passes
    // make the 500. The description changes every time, ending with "Uplink 124".
    for (int i = 0; i < 125; ++i) {
        text += "interface fa0/1\r\ndescription Uplink " + std::to_string(i) + "\r\nexit\r\n!\r\n";
    }
    // The same console takes the text on every iteration, so later merges meet the settings left
    // by earlier ones.
    for (auto _ : run) {
        config_files::LoadRouterConfigFromText(target, text, config_files::Presentation::Quiet,
                                               config_files::Start::Merge);
    }
}
BENCHMARK(BM_Replay500Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
