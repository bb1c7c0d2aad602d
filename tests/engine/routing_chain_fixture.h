#pragma once
// A chain of routers run as the program runs them (a fault-injection lab):
// real consoles reading the command table, the panel with the simulation's
// engine seams, the routing services, and the main window's one-second
// counters, all on the manual clock.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/strovan_log.h"
#include "platform/test_support.h"

#include "tests/network/fault_injection.h"

namespace engine_test {

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Lines of the error log so far.
inline int log_lines() {
    std::ifstream log(strovan_log::log_path());
    int lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

// The error log goes to a folder of the test's own, from before the
// routers are made.
struct Own_Log {
    platform::testing::ScopedSuiteFolders folders;
};

class Routing_Chain : public ::testing::Test, public fault_injection::Lab {
public:
    // Types each line and Enter at the window's console.
    static void type(frmDocument& window, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            window.Type_Text(line);
            int16_t enter = 13;
            window.txtin_KeyPress(enter);
        }
    }
    // The screen text that the line adds.
    static std::string answer(frmDocument& window, const std::string& line) {
        const std::size_t before = window.txtout().Text.size();
        type(window, {line});
        return window.txtout().Text.substr(before);
    }
    // Wakes the console and enters configuration mode under a host name.
    static void configure(frmDocument& window, const std::string& host) {
        int16_t enter = 13;
        window.txtin_KeyPress(enter);
        type(window, {"enable", "configure terminal", "hostname " + host});
    }
};

// A display typed in privileged mode with its pages turned by the space bar;
// the console goes back to configuration mode.
inline std::string show(frmDocument& window, const std::string& what) {
    Routing_Chain::type(window, {"end"});
    const std::size_t before = window.txtout().Text.size();
    Routing_Chain::type(window, {what});
    for (int page = 0; page < 20 && is_true(window.Record.Paused); ++page) {
        int16_t space = 32;
        window.txtin_KeyPress(space);
    }
    std::string text = window.txtout().Text.substr(before);
    Routing_Chain::type(window, {"configure terminal"});
    return text;
}

// T3: R1 Serial0 (DCE) 10.12.12.1/24 to R2 Serial0 .2; R2 Serial1 (DCE)
// 10.23.23.2/24 to R3 Serial0 .3; Loopback0 10.1.1.1/24 on R1 and
// 10.3.3.3/24 on R3. Every interface is configured at its console.
class Chain_T3 : public Routing_Chain {
public:
    Chain_T3() : r1(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "0")),
                 r2(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}}, "1")),
                 r3(add_router()) {
        cable(r1, "Serial0", r2, "Serial0", "Serial");
        cable(r2, "Serial1", r3, "Serial0", "Serial");
        configure(r1, "R1");
        configure(r2, "R2");
        configure(r3, "R3");
        type(r1, {"interface serial0", "ip address 10.12.12.1 255.255.255.0", "clock rate 64000", "no shutdown",
                  "interface loopback0", "ip address 10.1.1.1 255.255.255.0", "exit"});
        type(r2, {"interface serial0", "ip address 10.12.12.2 255.255.255.0", "no shutdown", "interface serial1",
                  "ip address 10.23.23.2 255.255.255.0", "clock rate 64000", "no shutdown", "exit"});
        type(r3, {"interface serial0", "ip address 10.23.23.3 255.255.255.0", "no shutdown", "interface loopback0",
                  "ip address 10.3.3.3 255.255.255.0", "exit"});
    }

    frmDocument& r1;
    frmDocument& r2;
    frmDocument& r3;
};

}  // namespace engine_test
