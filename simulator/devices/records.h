#pragma once
// All records of a simulated device: device, interface and routing records,
// route-side records, the packet and the switch part.

#include "simulator/devices/device_record.h"
#include "simulator/devices/interface_record.h"
#include "simulator/devices/network_records.h"
#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"
#include "simulator/devices/routing_record.h"
