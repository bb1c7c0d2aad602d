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

// A port's part in one tree: whether that tree blocks it and how far its
// release has come. A trunk has a part in each VLAN it carries.
inline Stp_Stage stp_stage(int16_t blocked, int released) {
    if (blocked != kTrue) return Stp_Stage::Forwarding;
    if (released <= 0) return Stp_Stage::Blocking;
    return released <= kStpListeningTicks ? Stp_Stage::Listening : Stp_Stage::Learning;
}

inline Stp_Stage stp_stage(const Interface_Record& port) { return stp_stage(port.Stp_Blocked, port.Stp.STP_Port); }

// The state word of "show spanning-tree" on the 2950-style switches.
inline const char* stp_stage_code(Stp_Stage stage) {
    switch (stage) {
    case Stp_Stage::Blocking: return "BLK";
    case Stp_Stage::Listening: return "LIS";
    case Stp_Stage::Learning: return "LRN";
    case Stp_Stage::Forwarding: break;
    }
    return "FWD";
}

inline const char* stp_stage_code(int16_t blocked, int released) { return stp_stage_code(stp_stage(blocked, released)); }

inline const char* stp_stage_code(const Interface_Record& port) { return stp_stage_code(port.Stp_Blocked, port.Stp.STP_Port); }

// The state as the older models name it, capitalised ("Blocking") as the
// 1900 prints it; the 5000 family prints it in lower case.
inline const char* stp_stage_word(Stp_Stage stage) {
    switch (stage) {
    case Stp_Stage::Blocking: return "Blocking";
    case Stp_Stage::Listening: return "Listening";
    case Stp_Stage::Learning: return "Learning";
    case Stp_Stage::Forwarding: break;
    }
    return "Forwarding";
}
