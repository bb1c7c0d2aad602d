#pragma once
// Small pieces every configuration handler uses: the reply, the interface
// being configured, and numbers read from typed words.

#include <cstdint>
#include <optional>
#include <string>

#include "simulator/devices/device_record.h"

namespace execute_cmd {

inline const std::string kCrLf = "\r\n";

// Leaves a text for the console to print.
inline void reply(Device_Record& device, std::string text) {
    device.Output_Text = std::move(text);
    device.Output_Ready = kTrue;
}

// A line the device cannot keep because a table is full is refused at once
// with the reason, and nothing of it is stored: "% Table full: this device
// keeps at most 6 name servers; the line is not kept".
inline void refuse_full_table(Device_Record& device, int most, const std::string& what) {
    reply(device, kCrLf + "% Table full: this device keeps at most " + std::to_string(most) + " " + what +
                      "; the line is not kept");
}

// The "no" form of a setting the simulated device always has, and does not
// act without, is refused with the reason rather than taken and forgotten.
inline void refuse_fixed_setting(Device_Record& device, const std::string& setting) {
    reply(device, kCrLf + "% This device always keeps " + setting + "; the line is not kept");
}

// The interface at Current_Interface; nullptr when none is selected (slot 0)
// or the slot lies outside the interfaces in use.
Interface_Record* current_interface(Device_Record& device);

// Slots 1 to the last interface in use whose Parent_Interface is `parent`.
template <class Visit>
void for_each_subinterface(Device_Record& device, int16_t parent, Visit&& visit);

// A word read as a 16-bit number; a failure is logged for the command as
// the executor would ("exec cmd()").
std::optional<int16_t> word_as_i16(const std::string& word);

}  // namespace execute_cmd

#include "simulator/commands/interface_names.h"

template <class Visit>
void execute_cmd::for_each_subinterface(Device_Record& device, int16_t parent, Visit&& visit) {
    if (parent <= 0) return;
    const int16_t limit = Various_Functions::interface_slot_limit(device);
    for (int16_t slot = 1; slot <= limit; ++slot) {
        Interface_Record& entry = device.Interfaces[slot];
        if (slot != parent && entry.Parent_Interface == parent) visit(entry);
    }
}
