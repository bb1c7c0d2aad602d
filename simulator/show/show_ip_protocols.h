#pragma once
// "show ip protocols": one block per routing protocol the router runs, RIP,
// IGRP, EIGRP, OSPF, IS-IS in that order, with canned timers, the network
// statements, the interfaces and the gateways routes were learned from.

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "simulator/devices/device_record.h"

namespace cmds_show {

// tick_count: the seconds counter the update countdowns are worked out
// from; random: one draw per IS-IS adjacency.
std::string Build_Show_IP_Protocols(const Device_Record& device, int16_t tick_count, platform::RandomSource& random);

}  // namespace cmds_show
