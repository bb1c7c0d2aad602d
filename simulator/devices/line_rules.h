#pragma once
// The rules that decide whether an interface may carry traffic, kept in one
// place so that every writer and reader asks the same question: reception,
// the patch panel, the routing senders, the layer-2 timer, the switch's
// management address and the displays.

#include <cstdint>

#include "simulator/devices/device_record.h"

// A PRI group's BRI channels carry calls whatever their shut state: no
// "no shutdown" can open them. No other interface is left to its calls.
bool Carries_Calls_While_Shut(const Device_Record& device, const Interface_Record& port);

// A shut interface, or a sub-interface of a shut one, neither takes in nor
// sends anything: keepalives, ISDN set-ups, calls, updates, packets.
bool Closed_To_Traffic(const Device_Record& device, int16_t i);

// A 2950/3550-style switch's management address lives on the VLAN interface
// that holds it: while that interface is shut the switch answers nothing
// there and sends nothing from it. A switch whose address has no such
// interface (the 1900 and 5000 families) keeps it open.
bool Management_Interface_Shut(const Device_Record& device);
