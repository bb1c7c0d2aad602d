// The route database at scale: 10,000 candidates over four interfaces (a
// fifth of the networks offered at a second distance too), one refresh round
// of every offer with the table calculation, the routing-table display whole
// and for one address, and an hour of the routing-table timer steps on 50
// routers with 200 candidates each.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/routing/route_database.h"
#include "simulator/routing/routing_services.h"
#include "simulator/show/show_ip_displays.h"

namespace {

const char* const kInterfaces[] = {"Serial0", "Serial1", "Ethernet0", "Ethernet1"};

std::vector<routing::Route_Offer> offers(int networks) {
    std::vector<routing::Route_Offer> list;
    for (int k = 0; k < networks; ++k) {
        routing::Route_Offer o;
        // Spread over many classful networks, as learned routes are.
        o.NET_PORTION = std::to_string(1 + k / 250 % 200) + "." + std::to_string(k % 250) + "." +
                        std::to_string(k / 50000) + ".0";
        o.Slash_Mask = 24;
        o.Admin_Dist = 120;
        o.Route_Type = "R";
        o.metric = 1 + k % 7;
        // Interface numbers count from 1 while kInterfaces counts from 0. Number, name and next
        // hop all come from k % 4, so they must change together: k = 4009 gives 2, Serial1 and
        // 10.0.1.2.
        o.interface_number = static_cast<int16_t>(1 + k % 4);
        o.Out_Interface = kInterfaces[k % 4];
        o.next_hop = "10.0." + std::to_string(k % 4) + ".2";
        list.push_back(o);
        // The second offer differs only in distance and type. push_back has already copied the
        // first, so changing o leaves that one as it was.
        if (k % 5 == 0) {
            o.Admin_Dist = 110;
            o.Route_Type = "O";
            list.push_back(o);
        }
    }
    return list;
}

// Makes every offer at second 0 and calculates the table once, after the last offer.
Device_Record loaded_router(const std::vector<routing::Route_Offer>& list) {
    Device_Record device;
    device.Device_Type = "router";
    for (const routing::Route_Offer& o : list) routing::update_routes(device, o, 0);
    routing::Calculate_Routing_Table(device);
    return device;
}

// 8334 networks and their 1667 second offers (k = 0, 5, ... 8330) make 10,001. The list is built
// on the first call, which loaded_router's argument makes before any timed loop.
const std::vector<routing::Route_Offer>& ten_thousand() {
    static const std::vector<routing::Route_Offer> list = offers(8334);
    return list;
}

void BM_RefreshRoundAndCalculate(benchmark::State& st) {
    Device_Record device = loaded_router(ten_thousand());
    for (auto _ : st) {
        // These offers repeat the ones already loaded, now at second 5, so the loop times
        // refreshing and not the first filling.
        for (const routing::Route_Offer& o : ten_thousand()) routing::update_routes(device, o, 5);
        routing::Calculate_Routing_Table(device);
    }
    st.counters["candidates"] = device.Candidate_Route_Count;
}
BENCHMARK(BM_RefreshRoundAndCalculate)->Unit(benchmark::kMillisecond);

void BM_ShowIpRoute(benchmark::State& st) {
    Device_Record device = loaded_router(ten_thousand());
    // The generator lives outside the loop, so its state carries over from one display to the
    // next.
    platform::SeededRandom random(3);
    for (auto _ : st) {
        benchmark::DoNotOptimize(show_ip_module::Build_Routing_Table(device, "", {random, 100}));
    }
    st.counters["routes"] = device.Routing_Table_Count;
}
BENCHMARK(BM_ShowIpRoute)->Unit(benchmark::kMillisecond);

void BM_ShowIpRouteAddress(benchmark::State& st) {
    Device_Record device = loaded_router(ten_thousand());
    platform::SeededRandom random(3);
    for (auto _ : st) {
        benchmark::DoNotOptimize(show_ip_module::Build_Routing_Table(device, "17.9.0.5", {random, 100}));
    }
}
BENCHMARK(BM_ShowIpRouteAddress)->Unit(benchmark::kMillisecond);

// One simulated hour of the five-second schedule on 50 routers; each one's
// 196 learned routes are offered again every 30 seconds, as updates would.
void BM_HourOfTimerSteps(benchmark::State& st) {
    for (auto _ : st) {
        // Setup and unloading are inside the timed loop and count in the result.
        platform::ManualTimerService timers;
        platform::FixedWallClock clock;
        platform::SeededRandom random(1);
        platform::ScriptedMessageBoxes boxes;
        Strovan_State state(timers, clock, random, boxes);
        Routing_Table_Services services;
        state.set_routing(&services);
        const std::vector<routing::Route_Offer> learned = offers(164);  // 196 offers
        for (int n = 1; n <= 50; ++n) {
            frmDocument& window = *state.Load_Device_Window(n);
            Device_Record& d = window.Record;
            d.Device_Type = "router";
            d.Interface_Count = 4;
            for (int i = 1; i <= 4; ++i) {
                Interface_Record& port = d.Interfaces[i];
                port.Interface_Name = kInterfaces[i - 1];
                // Port i holds 10.0.(i-1).1/24, the subnet of the next hop that offers() pairs
                // with interface number i.
                port.Ip_Address = "10.0." + std::to_string(i - 1) + ".1";
                port.Subnet_Mask = "255.255.255.0";
                port.Network_Address = "10.0." + std::to_string(i - 1) + ".0";
                port.Prefix_Length = 24;
                port.Line_Protocol = "up";
            }
        }
        for (int second = 1; second <= 3600; ++second) {
            // The clock values move before the offers and the timers, so offers carry the current
            // second and timer steps that fall due see it too.
            ++state.Seconds_Count;
            state.Tick_Count = platform::next_tick(state.Tick_Count);
            // Rounds fall at seconds 1, 31, ... 3571, 120 in all; the first fills the routers
            // before any five-second step is due.
            if (second % 30 == 1) {
                for (int n = 1; n <= 50; ++n) {
                    Device_Record& d = state.Device_Form(n)->Record;
                    for (const routing::Route_Offer& o : learned) routing::update_routes(d, o, state.Seconds_Count);
                }
            }
            timers.advance(1000);
        }
        // Read before the windows are unloaded; router 1 can stand for all 50, since each gets the
        // same offers.
        st.counters["candidates"] = state.Device_Form(1)->Record.Candidate_Route_Count;
        state.Unload_Device_Windows();
    }
}
BENCHMARK(BM_HourOfTimerSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
