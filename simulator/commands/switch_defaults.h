#pragma once
// What a switch starts from when it is reset before its saved configuration
// is replayed (a reload, an overwrite load): the switch settings, VLANs and
// port settings it leaves the factory with, so that only what the saved text
// sets comes back.

struct Device_Record;

namespace switch_defaults {

// The switch part of the reset for the 1900-, 2950/3550- and 5000-style
// switches; any other device is left as it is.
void Reset_Switch_To_Factory(Device_Record& record);

}  // namespace switch_defaults
