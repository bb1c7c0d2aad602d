/*
 * Runs one tick of a device window's periodic protocol work by counting ticks in the window itself
 * and calling the routing and network services of its state. Switches send their frames first,
 * then come the slow group, the steps of every tick and the group of every second tick. The table
 * calculations close the tick, so they run after the route steps that were due in it.
 */
#include "simulator/console/timer5_schedule.h"

#include <string>

#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/record_basics.h"

namespace device_timers {

namespace {

// A record whose Model is "5002" counts as a switch whatever its Device_Type says.
bool is_switch(const Device_Record& record) {
    return record.Device_Type == "Switch1900" || record.Device_Type == "Switch2900" ||
           record.Device_Type == "Switch3550" || record.Model == "5002";
}

}  // namespace

void Timer5Second_Schedule(frmDocument& window) {
    Strovan_State& state = window.State();
    Routing_Services& routing = state.routing();
    Network_Services& network = state.network();

    ++window.Ten_Second_Counter;
    ++window.Thirty_Second_Counter;

    if (is_switch(window.Record)) {
        network.Send_STP_BPDU_Packets(window);
        // Tested before the block below sets the counter back to 0; after it, this condition would
        // never hold.
        if (window.Thirty_Second_Counter > 5) network.Send_VTP_Packet(window);
    }

    if (window.Thirty_Second_Counter > 5) {
        routing.Routes_For_Protocols(window, "RIP", "120");
        routing.Routes_For_BGP(window);
        routing.Routes_For_ISIS(window);
        routing.Maintain_isis_Neighbors(window);
        routing.Add_OSPF_Routes(window);
        window.Thirty_Second_Counter = 0;
        ++window.IGRP_Counter;
        if (window.IGRP_Counter == 1) {
            routing.Routes_For_IGRP(window);
            window.IGRP_Counter = 0;
        }
    }

    routing.Routes_For_Connected_Interfaces(window);
    routing.OSPF_USABILITY_Function(window);

    // From 0 the counter reads 1 on the first tick and 2 on the second, which runs this block and
    // starts again at 0.
    if (window.Ten_Second_Counter > 1) {
        window.Ten_Second_Counter = 0;
        routing.Routes_For_EIGRP(window);
        routing.Maintain_Eigrp_Neighbors(window);
        routing.Routes_For_Protocols(window, "OSPF", "110");
        routing.Send_OSPF_HELLO(window);
        routing.Send_ISIS_HELLO(window);
        routing.Maintain_Ospf_Neighbors(window);
        if (is_true(window.Record.Routing.Bgp_Enabled)) routing.Maintain_BGP_Routing_Table(window);
        routing.Maintain_Routing_Table(window);
        if (is_true(window.Record.Ipx_Routing)) {
            routing.Routes_For_IPX_Connected_Interfaces(window);
            routing.Routes_For_IPX_RIP(window);
            routing.Maintain_IPX_Routing_Table(window);
            routing.Calculate_IPX_Routing_Table(window);
        }
        const std::string& screen = window.txtout().Text;
        // Cuts only past kScreenLimit and keeps the last kScreenKeep characters, so the oldest
        // output goes. kScreenKeep must not exceed kScreenLimit, or the unsigned subtraction could
        // wrap.
        if (screen.size() > frmDocument::kScreenLimit) {
            window.Set_Screen(screen.substr(screen.size() - frmDocument::kScreenKeep));
        }
    }

    routing.Calculate_Routing_Table(window);
    if (is_true(window.Record.Routing.Bgp_Enabled)) routing.Calculate_BGP_Routing_Table(window);
}

}  // namespace device_timers
