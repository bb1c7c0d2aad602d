/*
 * Applies CDP configuration commands to a device record and builds the text of the CDP displays.
 * Exec_CDP writes the settings in Cdp_Settings and the per-port Cdp_Enabled flag. CDP_Show picks a
 * display from the command words, and the builders then read those same settings and the neighbour
 * list of the current device. The builders return text and change nothing; CDP_Show and Exec_CDP
 * do the writing to the device. Neighbour ages are worked out from the tick count at display time,
 * not stored.
 */
#include "simulator/show/cdp_module.h"

#include <algorithm>
#include <cmath>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/strovan_state.h"

namespace cdp_module {

namespace {

const std::string kCrLf = "\r\n";
// Built from kCrLf during static initialization, so it must stay below it.
const std::string kInvalidInput = kCrLf + "% Invalid input detected at '^' marker.";

// Appends the run of blanks and cuts to the column width.
std::string column(const std::string& value, int blanks, int width) {
    // The result reaches the full width only if the value and the blanks together are that long:
    // with 18 blanks and width 20, the value needs at least two characters.
    return text::left(value + std::string(static_cast<std::size_t>(blanks), ' '), width);
}

std::string remove_all(std::string value, const std::string& piece) {
    // The search resumes at the cut, so text before it is not looked at again. The piece must not
    // be empty: it would be found at the same place forever.
    for (std::size_t at = value.find(piece); at != std::string::npos; at = value.find(piece, at))
        value.erase(at, piece.size());
    return value;
}

// The number of the third word within the bounds; the setting keeps its old
// value (and the line is answered) when it is outside them.
void set_checked(Device_Record& device, const Command_Context& context, int32_t& setting, double lowest,
                 double highest) {
    const double number = text::val(context.Command_Words[3]);
    // Written as a negated range test so that a NaN is refused too. The test comes before
    // rounding: with a lowest of 5, an entry of 4.6 is refused although it would round to 5.
    if (!(number >= lowest && number <= highest)) {
        device.Output_Text = kInvalidInput;
        device.Output_Ready = kTrue;
        return;
    }
    setting = static_cast<int32_t>(text::round_half_even(number));
}

std::string every_seconds_lines(const Device_Record& device, const std::string& indent) {
    const Cdp_Settings_Record& cdp = device.Cdp_Settings;
    // No blank stands before the number here, so any gap in the output has to come from
    // text::str_number.
    return indent + "Sending CDP packets every" + text::str_number(static_cast<long long>(cdp.Cdp_Timer)) +
           " seconds" + kCrLf;
}

std::string show_global(const Device_Record& device) {
    const Cdp_Settings_Record& cdp = device.Cdp_Settings;
    if (cdp.Cdp_Run == kFalse) return kCrLf + "% CDP is not enabled";
    return kCrLf + "Global CDP information:" + kCrLf + every_seconds_lines(device, "        ") +
           "        Sending a holdtime value of" + text::str_number(static_cast<long long>(cdp.Cdp_Holdtime)) +
           " seconds" + kCrLf + "        Sending CDPv2 advertisements is " +
           (cdp.Cdp_Advertise_V2 == kTrue ? "enabled" : "not enabled");
}

std::string show_interfaces(const Device_Record& device) {
    // Any value other than kTrue counts as not running here, while show_global stops only on
    // kFalse.
    if (device.Cdp_Settings.Cdp_Run != kTrue) return kCrLf + "CDP not running" + kCrLf;
    std::string out = kCrLf;
    // Interfaces are numbered from 1; the clamp keeps a wrong count from running past the array,
    // and a negative one gives an empty list.
    const int last = std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last());
    for (int i = 1; i <= last; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Cdp_Enabled != kTrue) continue;
        out += port.Interface_Name + " is " + port.Status + ", line protocol is " + port.Line_Protocol + kCrLf +
               "encapsulation " + port.Default_Encapsulation + kCrLf + every_seconds_lines(device, "") +
               "Holdtime is" + text::str_number(static_cast<long long>(device.Cdp_Settings.Cdp_Holdtime)) +
               " seconds" + kCrLf;
    }
    return out;
}

// Limits the stored count to the array's capacity, so the loops from 1 to this number stay inside
// Cdp_Neighbors.
int neighbour_count(const Device_Record& device) {
    return std::clamp<int>(device.Cdp_Neighbor_Count, 0, Device_Record::kMaxCdpNeighbors);
}

// The figures are fixed text; no counter of the device is read.
std::string show_traffic() {
    return kCrLf + "        Packets output: 415, Input: 514" + kCrLf +
           "        Hdr syntax: 408, Chksum error: 0, Encaps failed: 6" + kCrLf +
           "        No memory: 0, Invalid packet: 0, Fragmented: 0";
}

}  // namespace

void Exec_CDP(Device_Record& device, const Command_Context& context) {
    strovan_log::Procedure procedure("exec cdp()");
    const std::string keyword = text::lcase(context.Expanded_Words[2]);
    const bool negated = context.Negate_Flag == kTrue;
    Cdp_Settings_Record& cdp = device.Cdp_Settings;
    if (keyword == "run") {
        cdp.Cdp_Run = negated ? kFalse : kTrue;
    } else if (keyword == "enable") {
        // When the current interface is not found, the command changes nothing.
        if (Interface_Record* port = device.Interfaces.find(device.Current_Interface))
            port->Cdp_Enabled = negated ? kFalse : kTrue;
    } else if (keyword == "timer") {
        set_checked(device, context, cdp.Cdp_Timer, 5, 254);
        // The default is assigned after set_checked, so the negated form ends at 60 whatever
        // number was stored just before. The holdtime branch relies on the same order for 180.
        if (negated) cdp.Cdp_Timer = 60;
    } else if (keyword == "advertise-v2") {
        cdp.Cdp_Advertise_V2 = negated ? kFalse : kTrue;
    } else if (keyword == "holdtime") {
        set_checked(device, context, cdp.Cdp_Holdtime, 10, 255);
        if (negated) cdp.Cdp_Holdtime = 180;
    }
}

// Counts down from the device's own holdtime, one per elapsed tick: with 180 and 50 ticks since
// Last_Heard it gives 130, and after 200 ticks it gives 0, not -20. The upper bound is raised to
// at least 0 because std::clamp needs its bounds in order.
int32_t Remaining_Holdtime(const Device_Record& device, const Cdp_Neighbor& neighbour, int16_t tick_count) {
    const int32_t holdtime = device.Cdp_Settings.Cdp_Holdtime;
    const int32_t left = holdtime - platform::elapsed_ticks(neighbour.Last_Heard, tick_count);
    return std::clamp<int32_t>(left, 0, std::max<int32_t>(holdtime, 0));
}

std::string Build_Show_CDP_Neighbors(const Device_Record& device, int16_t tick_count) {
    std::string out = kCrLf + "Capability Codes: R - Router, T - Trans Bridge, B - Source Route Bridge" + kCrLf +
                      "S -Switch, H - Host, i - IGMP, r - Repeater" + kCrLf +
                      "Device ID        Local Intrfce     Holdtme    Capability  Platform  Port ID" + kCrLf;
    for (int k = 1; k <= neighbour_count(device); ++k) {
        const Cdp_Neighbor& neighbour = device.Cdp_Neighbors[k];
        const Cdp_Info_Record& block = neighbour.CDP_Block;
        // CDP_Port_ID holds the local port and CDP_Interface_Number the neighbour's, as the column
        // headings show. The name is shortened to fit: "FastEthernet0/1" becomes "FastEth0/1" and
        // "Serial0" becomes "Ser0".
        const std::string local =
            remove_all(remove_all(remove_all(block.CDP_Port_ID, "ernet"), "t Ethernet"), "ial");
        out += column(block.CDP_Device_ID, 18, 20) + column(local, 25, 14) +
               column(text::str_number(static_cast<long long>(Remaining_Holdtime(device, neighbour, tick_count))),
                      24, 10) +
               "    " + column(block.CDP_Capabilities, 20, 10) + column(block.CDP_Platform, 18, 10) +
               block.CDP_Interface_Number + kCrLf;
    }
    return out;
}

std::string Build_Show_CDP_Entry(const Device_Record& device, const Cdp_Neighbor& neighbour, int16_t tick_count) {
    const Cdp_Info_Record& block = neighbour.CDP_Block;
    std::string out = kCrLf + "-------------------------" + kCrLf + "Device ID: " + block.CDP_Device_ID + kCrLf +
                      "Entry address(es):" + kCrLf;
    // A neighbour without an address gets no address line, but the heading above stays.
    if (!block.CDP_Address.empty()) out += "  IP address: " + block.CDP_Address + kCrLf;
    // Only a capability text of exactly "R" reads as a router; anything else, an empty one
    // included, is shown as a switch.
    out += "Platform: Tesselt " + block.CDP_Platform + " , Capabilities: " +
           (block.CDP_Capabilities == "R" ? "Router" : "Trans-Bridge Switch") + kCrLf + "Interface: " +
           block.CDP_Port_ID + ", Port ID (outgoing port): " + block.CDP_Interface_Number + kCrLf + "Holdtime: " +
           text::str_number(static_cast<long long>(Remaining_Holdtime(device, neighbour, tick_count))) + " sec" +
           kCrLf + kCrLf + "Version :" + kCrLf + "Tesselt Operating System Software" + kCrLf +
           "Software, Version 12.1(16), RELEASE SOFTWARE (fc2)" + kCrLf + kCrLf;
    return out;
}

void CDP_Show(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("cdp show()");
    Device_Record& device = state.Current_Device_Record();
    // Read once, so that all entries of one display are aged against the same tick.
    const int16_t now = state.Tick_Count;
    const std::string display = text::lcase(text::trim_blanks(context.Expanded_Words[3]));
    // Joins the entries of the neighbours the predicate accepts, in list order; the result is
    // empty when none match.
    const auto entries = [&](const auto& wanted) {
        std::string out;
        for (int k = 1; k <= neighbour_count(device); ++k)
            if (wanted(device.Cdp_Neighbors[k])) out += Build_Show_CDP_Entry(device, device.Cdp_Neighbors[k], now);
        return out;
    };
    if (display.empty()) {
        device.Output_Text = show_global(device);
    } else if (display == "neighbors") {
        device.Output_Text = text::ucase(context.Expanded_Words[4]) == "DETAIL"
                                 ? entries([](const Cdp_Neighbor&) { return true; })
                                 : Build_Show_CDP_Neighbors(device, now);
        device.Output_Ready = kTrue;
    } else if (display == "interface") {
        device.Output_Text = show_interfaces(device);
        device.Output_Ready = kTrue;
    } else if (display == "entry") {
        const std::string all = context.Expanded_Words[4];
        const std::string& name = context.Typed_Words[4];
        // The star is looked for in the expanded word, but the device ID is compared with the
        // typed word, exactly and with case.
        device.Output_Text = entries([&](const Cdp_Neighbor& n) { return all == "*" || n.CDP_Block.CDP_Device_ID == name; });
        device.Output_Ready = kTrue;
    } else if (display == "traffic") {
        device.Output_Text = show_traffic();
    }
    // Runs for every display word, known or not, so the caller finds this word empty afterwards.
    context.Expanded_Words[3].clear();
}

}  // namespace cdp_module
