#pragma once
// Routers for the routing tests: 2501s built as the device builder makes
// them, in device windows whose five-second timers run the routing schedule
// on the manual clock, with the shell's seconds counters advanced alongside.

#include <string>

#include "simulator/console/device_window.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/routing_services.h"
#include "simulator/show/show_ip_displays.h"
#include "tests/show/show_fixture.h"

namespace routing_test {

class Routing_Test : public show_test::Show_Test {
protected:
    void SetUp() override { state.set_routing(&services); }
    void TearDown() override { state.Unload_Device_Windows(); }

    // A window holding a 2501 named host; its timers start now.
    frmDocument& router_window(int n, const std::string& host) {
        frmDocument& window = *state.Load_Device_Window(n);
        make_2501();
        device().Hostname = host;
        device().Device_Number = static_cast<int16_t>(n);
        window.Record = device();
        return window;
    }

    // An interface as "ip address" leaves it, up with its line protocol.
    static void address(Interface_Record& port, const std::string& ip, const std::string& mask, int16_t prefix,
                        const std::string& network) {
        bring_up(port, ip, prefix);
        port.Subnet_Mask = mask;
        port.Network_Address = network;
    }

    // Seconds of simulated time, as the main window's one-second timer
    // counts them.
    void advance_seconds(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            state.Tick_Count = platform::next_tick(state.Tick_Count);
            ++state.Seconds_Count;
            timers.advance(1000);
        }
    }

    // "show ip route [address]" on a window's record.
    std::string show_route(frmDocument& window, const std::string& address = {}) {
        Device_Record copy = window.Record;
        return show_ip_module::Build_Routing_Table(copy, address, {random, state.Seconds_Count});
    }

    static bool lists(const Device_Record& device, const std::string& network) {
        for (int i = 1; i <= device.Routing_Table_Count; ++i) {
            if (device.Routing_Table[i].NET_PORTION == network) return true;
        }
        return false;
    }

    Routing_Table_Services services;
};

}  // namespace routing_test
