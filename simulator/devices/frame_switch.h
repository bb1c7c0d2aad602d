#pragma once
// The frame-relay clouds of a topology: each joins up to eight router
// interfaces by permanent virtual circuits and switches frames by DLCI.

#include <cstdint>
#include <string>

#include "platform/fixed_table.h"

struct Frame_Switch {
    static constexpr int kMaxMembers = 8;

    std::string Connector_Number;  // n of [Connector<n>]
    int16_t Device_Count = 0;
    // Member i: "Router" and its device number, and the interface attached.
    platform::FixedTable<std::string, kMaxMembers> Device_Names;
    platform::FixedTable<std::string, kMaxMembers> Device_Interfaces;
    // (i, k): the DLCI member i uses for its circuit to member k.
    platform::FixedTable<platform::FixedTable<std::string, kMaxMembers>, kMaxMembers> DLCI_Table;
    // (i, k): -1 once member i has sent a frame to member k; never cleared.
    platform::FixedTable<platform::FixedTable<int16_t, kMaxMembers>, kMaxMembers> PVC_Seen;
};

struct Frame_Switch_Table {
    static constexpr int kMaxClouds = 10;

    platform::FixedTable<Frame_Switch, kMaxClouds> Frame_Switches;
    int16_t Frame_Switch_Count = 0;
};
