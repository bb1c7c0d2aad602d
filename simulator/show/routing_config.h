#pragma once
// The redistribution and filtering lines of one routing process in the
// running configuration.

#include <string>

#include "simulator/devices/device_record.h"

namespace cmds_show {

// The lines of every redistribution record owned by that route code ("R",
// "I", "D", "O", "i", "B"), each with its CR LF; empty when none. Two lines
// keep their device form and do not replay: " distance " with the value and
// its source joined, and " distribute-list " with list, direction and
// interface joined.
std::string Build_Redistribution_Config(const Device_Record& device, const std::string& code);

}  // namespace cmds_show
