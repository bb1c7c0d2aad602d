/*
 * Carries out the IS-IS configuration commands by changing the routing record or the current
 * interface of the device that runs them. Titles sit in slots 1 to the stored count without gaps,
 * and adding and removing both rely on that. The two level commands share one keyword lookup,
 * whose 0 means an unknown word when setting and is also the value a negated command stores.
 */
#include "simulator/commands/isis_commands.h"

#include <algorithm>

#include "platform/strovan_log.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace {

using execute_cmd::Command_Run;

// The system identifier and selector that every title of a router shares.
std::string system_part(const std::string& title) {
    // The last 17 characters are three dotted groups of four and a two-digit selector:
    // "49.0001.0000.0000.0001.00" gives "0000.0000.0001.00". A shorter title is compared whole.
    return title.size() <= 17 ? title : title.substr(title.size() - 17);
}

// A router holds at most three titles.
constexpr int kMaxTitles = 3;

}  // namespace

namespace IP_Functions {

int16_t Isis_Level_Code(const std::string& keyword) {
    if (keyword == "level-1") return Routing_Record::kIsisLevel1;
    if (keyword == "level-1-2") return Routing_Record::kIsisLevel1And2;
    if (keyword == "level-2-only") return Routing_Record::kIsisLevel2Only;
    return 0;
}

void Add_ISIS_Net(Command_Run& run) {
    strovan_log::Procedure procedure("add igrp network");
    Device_Record& device = run.device;
    Routing_Record& r = device.Routing;
    const std::string& title = run.context.Command_Words[2];
    if (!ip_routines::Is_NET_Format_Valid(title)) {
        return execute_cmd::reply(device, "\r\n%IS-IS: Invalid NET length");
    }
    // Clamping keeps the slot indexes below within 1 to 3 even if the stored count is out of
    // range.
    const int count = std::clamp<int>(r.Isis_Net_Count, 0, kMaxTitles);
    // This comes before the duplicate test, so repeating a title while three are held gets this
    // reply, not silence.
    if (count == kMaxTitles) return execute_cmd::reply(device, "\r\n%The maximum allowed addresses already configured.");
    // Slot 1 can stand for all titles because each later one had to match it; the first title is
    // free to set any system part.
    if (count > 0 && system_part(title) != system_part(r.Isis_Nets[1])) {
        return execute_cmd::reply(device, "\r\n%CLNS: System ID (" + system_part(r.Isis_Nets[1]) +
                                              ") must not change when defining additional area addresses.");
    }
    for (int k = 1; k <= count; ++k) {
        if (r.Isis_Nets[k] == title) return;
    }
    r.Isis_Nets[count + 1] = title;
    r.Isis_Net_Count = static_cast<int16_t>(count + 1);
}

void Remove_ISIS_Net(Device_Record& device, const std::string& title) {
    Routing_Record& r = device.Routing;
    const int count = std::clamp<int>(r.Isis_Net_Count, 0, kMaxTitles);
    for (int k = 1; k <= count; ++k) {
        if (r.Isis_Nets[k] != title) continue;
        // Closes the gap: removing slot 1 of 3 moves 2 to 1 and 3 to 2, then slot 3 is cleared and
        // the count becomes 2.
        for (int m = k; m < count; ++m) r.Isis_Nets[m] = r.Isis_Nets[m + 1];
        r.Isis_Nets[count].clear();
        r.Isis_Net_Count = static_cast<int16_t>(count - 1);
        return;
    }
}

}  // namespace IP_Functions

namespace execute_cmd {

void Net_Command(Command_Run& run) {
    const bool in_isis_mode = run.device.Cli_Mode == global::Mode_Isis;
    if (is_true(run.context.Negate_Flag)) {
        if (in_isis_mode) IP_Functions::Remove_ISIS_Net(run.device, run.context.Command_Words[2]);
        return;
    }
    if (in_isis_mode) IP_Functions::Add_ISIS_Net(run);
    // Reached whether or not a title was stored, since a refused one only leaves a reply; the
    // negated form has already returned.
    const int16_t number = run.device.Device_Number;
    if (number < 1 || number > run.state.Devices_Loaded) return;
    if (frmDocument* window = run.state.Device_Form(number)) run.state.routing().Routes_For_ISIS(*window);
}

void Is_Type_Command(Command_Run& run) {
    Routing_Record& r = run.device.Routing;
    if (is_true(run.context.Negate_Flag)) {
        r.Isis_Is_Type = 0;
        return;
    }
    const int16_t level = IP_Functions::Isis_Level_Code(run.context.Expanded_Words[2]);
    // An unknown word leaves the earlier level in place.
    if (level == 0) return Invalid_Input_Marker(run);
    r.Isis_Is_Type = level;
}

void Isis_Command(Command_Run& run) {
    if (run.context.Expanded_Words[2] != "circuit-type") return;
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    // Negation is handled before the level word is read, so "no isis circuit-type" needs none.
    if (is_true(run.context.Negate_Flag)) {
        port->Isis_Circuit_Type = 0;
        return;
    }
    const int16_t level = IP_Functions::Isis_Level_Code(run.context.Expanded_Words[3]);
    if (level == 0) return Invalid_Input_Marker(run);
    port->Isis_Circuit_Type = level;
}

}  // namespace execute_cmd
