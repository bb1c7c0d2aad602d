// Keys typed into a router's console, Enter included, through line
// preparation and the real command table to the router executor. Each input
// starts on a fresh router.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Types the input, one byte per key press, into a router window built anew for that input, then
// presses Enter. A single Simulator, made on the first run that gets past the size check, serves
// the whole process, so its clock, random source and timers carry over from one input to the next.
struct Simulator {
    Simulator() {
        fuzz::private_folder();
        global::Initialize_Mode_Tables();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
    }
    platform::ManualTimerService timers;
    platform::FixedWallClock clock{platform::DateTime{2024, 3, 7, 14, 5, 9}};
    platform::SeededRandom random{7};
    platform::ScriptedMessageBoxes boxes;
    Router_Executors executors;
    // Declared last because members are built in order: the services passed in exist before it,
    // and they and the executors outlive it.
    Strovan_State state{timers, clock, random, boxes};
};

frmDocument& fresh_router(Strovan_State& state) {
    state.Unload_Device_Windows();
    frmDocument* window = state.Add_Device_Window();
    window->Add_Router_Series_Model("2600", "2621");
    window->createinterface("FASTETHERNET", "2");
    window->createinterface("SERIAL", "2");
    int16_t number = window->MyrouterNum;
    window->set_the_router_number(number);
    std::string type = "router";
    window->set_device_type(type);
    return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Simulator simulator;
    if (size > 4096) return 0;  // a line is bounded long before this
    frmDocument& router = fresh_router(simulator.state);
    simulator.boxes.clear();
    for (std::size_t i = 0; i < size; ++i) {
        // The byte is unsigned, so a key is 0 to 255 and never negative.
        int16_t key = data[i];
        router.txtin_KeyPress(key);
        // Manual timers move only when told to, so each key gets its own stretch of time.
        simulator.timers.advance(1000);
    }
    int16_t enter = 13;
    router.txtin_KeyPress(enter);
    return 0;
}
