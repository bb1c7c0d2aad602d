#pragma once
// The state the whole simulation shares between device windows: the one
// working copy of a device record and the one packet in flight. One object
// owns them so that a test can build a fresh simulation.

#include "simulator/devices/device_record.h"
#include "simulator/devices/frame_switch.h"
#include "simulator/devices/network_records.h"

// Large (a whole device record and a packet): allocate it on the heap.
struct Simulation {
    // The record of the device whose command is being processed, copied in
    // from the device's window before the command and back afterwards.
    Device_Record Current_Device_Record;
    // The packet being handed over between devices; nothing clears it as a
    // whole, a field keeps what the last sender put there.
    Packet_Record Current_Packet;
    // The frame-relay clouds of the loaded topology; a load starts afresh.
    Frame_Switch_Table Frame_Relay_Clouds;
};
