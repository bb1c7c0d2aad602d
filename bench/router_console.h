/*
 * Builds a command parser and one router window in the constructor, on manual timers, a fixed
 * clock and a seeded random source; callers then feed characters through key(). The parser is
 * installed outside the struct, so the destructor has to take it out again.
 */
#pragma once
// One 2621 router console (no view) over the command table of the program folder,
// in suite folders of its own, past its "Press Enter to Start".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/device_window.h"
#include "simulator/console/parser_class.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

struct Router_Console {
    platform::testing::ScopedSuiteFolders folders;
    platform::ManualTimerService timers;
    platform::FixedWallClock clock;
    platform::SeededRandom random{1};
    platform::ScriptedMessageBoxes boxes;
    // The four services above go to this constructor, so they must stay declared before it:
    // members are built in declaration order and destroyed in reverse.
    Strovan_State state{timers, clock, random, boxes};
    frmDocument* router = nullptr;

    Router_Console() {
        global::Initialize_Mode_Tables();
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        router = state.Add_Device_Window();
        router->Add_Router_Series_Model("2600", "2621");
        router->createinterface("FASTETHERNET", "2");
        router->createinterface("SERIAL", "2");
        int16_t number = 1;
        router->set_the_router_number(number);
        std::string type = "router";
        router->set_device_type(type);
        key(13);
    }
    ~Router_Console() { Install_Command_Parser(nullptr); }
    // A copy's router pointer would still lead to the first console's window, and its destructor
    // would remove the parser.
    Router_Console(const Router_Console&) = delete;
    Router_Console& operator=(const Router_Console&) = delete;

    void key(int16_t code) { router->txtin_KeyPress(code); }
};
