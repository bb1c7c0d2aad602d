#pragma once
// Where a switch port stands in spanning tree. A port that spanning tree
// blocked and that no longer closes a loop is released in stages, counted in
// the switch's five-second BPDU ticks: three ticks listening, three learning,
// then forwarding. The count lives in the port's Stp.STP_Port, which a port
// (unlike a BPDU, where it names the sending port) has no other use for.

#include "simulator/devices/interface_record.h"

enum class Stp_Stage { Forwarding, Blocking, Listening, Learning };

inline constexpr int kStpListeningTicks = 3;  // 15 s
inline constexpr int kStpLearningTicks = 3;   // 15 s

inline Stp_Stage stp_stage(const Interface_Record& port) {
    if (port.Stp_Blocked != kTrue) return Stp_Stage::Forwarding;
    const int released = port.Stp.STP_Port;
    if (released <= 0) return Stp_Stage::Blocking;
    return released <= kStpListeningTicks ? Stp_Stage::Listening : Stp_Stage::Learning;
}

// The state word of "show spanning-tree" on the 2950-style switches.
inline const char* stp_stage_code(const Interface_Record& port) {
    switch (stp_stage(port)) {
    case Stp_Stage::Blocking: return "BLK";
    case Stp_Stage::Listening: return "LIS";
    case Stp_Stage::Learning: return "LRN";
    case Stp_Stage::Forwarding: break;
    }
    return "FWD";
}
