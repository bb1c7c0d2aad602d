/*
 * Carries out the WAN configuration commands: Frame Relay DLCIs and maps, ISDN and dialer
 * settings, PPP authentication and the T1 controller; one routine also builds a PPP debug trace.
 * Handlers read the parsed words of the run and write into the device record. Interface commands
 * work on the port given by current_interface and do nothing without one, while dialer lists, T1
 * settings and the global ISDN switch type belong to the device. The DLCI, map and dialer-list
 * tables are counted arrays that start at slot 1. A "no" arrives as Negate_Flag and doesn't shift
 * the word positions.
 */
#include "simulator/commands/wan_commands.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace {

// The limits are inclusive: an interface takes 16 and 1007, but not 15 or 1008.
constexpr int kFirstDlci = 16;
constexpr int kLastInterfaceDlci = 1007;
// Maps take DLCIs up to 1027, as the devices do.
constexpr int kLastMapDlci = 1027;

// A typed number without its fraction; text that is no number reads as 0.
long whole_number(const std::string& word) { return static_cast<long>(std::trunc(text::val(word))); }

// Blanks around the word are ignored, so " 5 " passes and "10" doesn't. Dialer groups and dialer
// lists are held to one digit by this check.
bool single_digit(const std::string& word) {
    const std::string trimmed = text::trim_blanks(word);
    return trimmed.size() == 1 && text::is_numeric(trimmed);
}

bool negated(const Command_Context& context) { return context.Negate_Flag == kTrue; }

}  // namespace

namespace Various_Functions {

// The DLCI is compared as text with the stored word, and the first match goes. An unknown DLCI
// changes nothing and gives no message.
void Remove_Interface_Dlci(Device_Record& device, const std::string& dlci) {
    Interface_Record* port = execute_cmd::current_interface(device);
    if (port == nullptr) return;
    const int count = std::min<int>(port->Dlci_Count, Interface_Record::kMaxDlcis);
    for (int k = 1; k <= count; ++k) {
        if (port->Dlcis[k] != dlci) continue;
        // Dlcis and Dlci_Encapsulation are parallel tables under one count. The first removal gets
        // a copy of that count, so Dlci_Count still holds the full number when the second table is
        // closed up, and it isn't lowered twice for one DLCI.
        int16_t encapsulations = port->Dlci_Count;
        remove_table_entry(port->Dlci_Encapsulation, encapsulations, k);
        remove_table_entry(port->Dlcis, port->Dlci_Count, k);
        return;
    }
}

// Handles "frame-relay map ip <address> <dlci>" with up to two option words after it. A bad
// address or a DLCI outside 16 to 1027 leaves the table as it is, without a message.
void Add_Frame_Relay_Map(Device_Record& device, const Command_Context& context) {
    Interface_Record* port = execute_cmd::current_interface(device);
    if (port == nullptr) return;
    const std::string& address = context.Command_Words[4];
    const std::string& dlci_word = context.Command_Words[5];
    const long dlci = whole_number(dlci_word);
    // Text that is no number was read as 0, so it falls below 16 and is turned away here as well.
    if (!ip_routines::Is_IP_Valid(std::string_view{address}) || dlci < kFirstDlci || dlci > kLastMapDlci) return;
    int slot = 0;
    const int count = std::min<int>(port->Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps);
    for (int k = 1; k <= count; ++k) {
        const Frame_Map_Record& map = port->Frame_Relay_Maps[k];
        if (map.Map_Address == address && map.Map_Dlci == dlci_word) slot = k;
    }
    if (slot == 0) {
        // Only a new map can meet the limit; one that matched above reuses its slot even in a full
        // table.
        if (count >= Interface_Record::kMaxFrameRelayMaps) {
            execute_cmd::refuse_full_table(device, Interface_Record::kMaxFrameRelayMaps, "frame-relay maps per interface");
            return;
        }
        // Counts on from the limited value, not the stored one, so the new slot can't lie outside
        // the table.
        port->Frame_Map_Count = static_cast<int16_t>(count + 1);
        slot = port->Frame_Map_Count;
    }
    Frame_Map_Record& map = port->Frame_Relay_Maps[slot];
    map.Map_Dlci = std::to_string(dlci);
    map.Map_Address = address;
    map.Map_Kind = "static";
    const std::string& option1 = context.Command_Words[6];
    const std::string& option2 = context.Command_Words[7];
    // Either option word may be "ietf", so the order of the options doesn't matter. Without it the
    // map is "cisco".
    map.Map_Encapsulation = (option1 == "ietf" || option2 == "ietf") ? "ietf" : "cisco";
    if (option1.find("br") != std::string::npos || option2.find("br") != std::string::npos) map.Broadcast = kTrue;
}

// The caller names the interface slot, and a slot that isn't there changes nothing. Address and
// DLCI must both match. The DLCI is compared as a number, so "0100" finds a map stored as "100",
// and option words after it are not looked at.
void Remove_Frame_Relay_Map(Device_Record& device, const Command_Context& context, int16_t interface_slot) {
    Interface_Record* port = device.Interfaces.find(interface_slot);
    if (port == nullptr) return;
    const std::string& address = context.Command_Words[4];
    const long dlci = whole_number(context.Command_Words[5]);
    const int count = std::min<int>(port->Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps);
    for (int k = 1; k <= count; ++k) {
        const Frame_Map_Record& map = port->Frame_Relay_Maps[k];
        if (whole_number(map.Map_Dlci) == dlci && map.Map_Address == address) {
            remove_table_entry(port->Frame_Relay_Maps, port->Frame_Map_Count, k);
            return;
        }
    }
}

// Returns the trace as text and prints nothing itself; an interface slot that doesn't exist gives
// an empty string. Each trace line gets the same fixed time stamp and the shortened port name in
// front.
std::string Show_PPP_Negotiation_Debug(Strovan_State& state, const Device_Record& device, int16_t interface_slot) {
    const Interface_Record* port = device.Interfaces.find(interface_slot);
    if (port == nullptr) return {};
    std::string name = port->Interface_Name;
    // Cuts "rial" out, so "Serial0/0" becomes "Se0/0". Each pass shortens the name, which is why
    // the loop ends.
    for (std::size_t at; (at = name.find("rial")) != std::string::npos;) name.erase(at, 4);
    const std::string stamp = "00:05:48: " + name;
    std::string route;
    // A device without a window has no route to ask for, so the last trace line then ends after
    // "Install route to".
    if (frmDocument* window = state.Device_Form(device.Device_Number)) route = state.network().Return_Arp_Entry(*window, interface_slot);
    // The negotiation as the devices trace it; only the own address and the
    // installed route come from the device.
    const std::string lines[] = {
        " PPP: Treating connection as a dedicated line",
        " PPP: Phase is ESTABLISHING, Active Open [0 sess, 1 load]",
        " LCP: O CONFREQ [Closed] id 15 len 10",
        " LCP:    MagicNumber 0x00118F3A (0x050600118F3A)",
        " LCP: I CONFREQ [REQsent] id 2 len 10",
        " LCP:    MagicNumber 0x0227C7F9 (0x05060227C7F9)",
        " LCP: O CONFACK [REQsent] id 2 len 10",
        " LCP:    MagicNumber 0x0227C7F9 (0x05060227C7F9)",
        " LCP: I CONFACK [ACKsent] id 15 len 10",
        " LCP:    MagicNumber 0x00118F3A (0x050600118F3A)",
        " LCP: State is Open",
        " PPP: Phase is UP [0 sess, 1 load]",
        " IPCP: O CONFREQ [Closed] id 2 len 10",
        " IPCP:    Address 172.30.102.1 (0x0306AC1E6601)",
        " CDPCP: O CONFREQ [Closed] id 2 len 4",
        " IPCP: I CONFREQ [REQsent] id 2 len 10",
        " IPCP:    Address 172.30.102.2 (0x0306AC1E6602)",
        " IPCP: O CONFACK [REQsent] id 2 len 10",
        " IPCP:    Address 172.30.102.2 (0x0306AC1E6602)",
        " CDPCP: I CONFREQ [REQsent] id 2 len 4",
        " CDPCP: O CONFACK [REQsent] id 2 len 4",
        " IPCP: I CONFACK [ACKsent] id 2 len 10",
        " IPCP:    Address " + port->Ip_Address + " (0x0306AC1E6601)",
        " IPCP: State is Open",
        " CDPCP: I CONFACK [ACKsent] id 2 len 4",
        " CDPCP: State is Open",
        " IPCP: Install route to " + route,
    };
    std::string out = execute_cmd::kCrLf;
    for (const std::string& line : lines) out += stamp + line + execute_cmd::kCrLf;
    return out;
}

}  // namespace Various_Functions

namespace isdn {

void Remove_Dialer_List(Device_Record& device, const Command_Context& context) {
    // A list keeps one line per protocol, so the number and the protocol
    // name it: "no dialer-list 1" removes the whole list, and the negated
    // line removes its protocol whatever decision it names.
    const long number = whole_number(context.Command_Words[2]);
    const std::string& protocol = context.Command_Words[4];
    // Runs from the last entry down because several may go: a removal at k can only move entries
    // already looked at, so none is skipped.
    for (int k = std::min<int>(device.Dialer_List_Count, Device_Record::kMaxDialerLists); k >= 1; --k) {
        const Dialer_List_Record& entry = device.Dialer_Lists[k];
        if (entry.List_Number != number || (!protocol.empty() && entry.Protocol != protocol)) continue;
        remove_table_entry(device.Dialer_Lists, device.Dialer_List_Count, k);
    }
}

}  // namespace isdn

namespace execute_cmd {

namespace {

// Adds or removes a DLCI on one port. A point-to-point subinterface holds a single DLCI, so a new
// one replaces it; other ports collect them up to kMaxDlcis. The word is stored as typed, and that
// text is what a later "no" is compared with.
void interface_dlci(Command_Run& run, Interface_Record& port) {
    const Command_Context& context = run.context;
    const std::string& dlci = context.Command_Words[3];
    // Removal comes before the range check, so "no" with a number outside the range simply finds
    // nothing and draws no error mark.
    if (negated(context)) {
        Various_Functions::Remove_Interface_Dlci(run.device, dlci);
        return;
    }
    const long number = whole_number(dlci);
    if (number < kFirstDlci || number > kLastInterfaceDlci) {
        Invalid_Input_Marker(run);
        return;
    }
    const bool ietf = context.Command_Words[4] == "ietf";
    if (is_true(port.Is_Subinterface) && is_true(port.Point_To_Point)) {
        // Slot 1 is overwritten and the count set to 1 whatever was there. The encapsulation mark
        // is written in both cases, because otherwise an "IETF" from the former DLCI would pass to
        // the new one.
        port.Dlcis[1] = dlci;
        port.Dlci_Count = 1;
        // The mark is the DLCI's own; the interface keeps its encapsulation.
        port.Dlci_Encapsulation[1] = ietf ? "IETF" : "";
        return;
    }
    const int count = std::min<int>(port.Dlci_Count, Interface_Record::kMaxDlcis);
    // Comes before the limit check, so a DLCI already in the list draws no message when the table
    // is full.
    for (int k = 1; k <= count; ++k)
        if (port.Dlcis[k] == dlci) return;
    if (count >= Interface_Record::kMaxDlcis) {
        refuse_full_table(run.device, Interface_Record::kMaxDlcis, "DLCIs per interface");
        return;
    }
    port.Dlci_Count = static_cast<int16_t>(count + 1);
    port.Dlcis[port.Dlci_Count] = dlci;
    if (ietf) port.Dlci_Encapsulation[port.Dlci_Count] = "IETF";
}

// The dial string of a dialer map: the last word after the address that is
// neither "name", the name that follows it, nor "broadcast".
std::string dial_string_of(const Command_Context& context) {
    std::string number;
    for (int k = 5; k <= Max_Context_Words; ++k) {
        const std::string& word = context.Command_Words[k];
        if (word.empty()) break;
        if (word == "name") {
            // Moves onto the name, and the loop's own step then moves past it; otherwise the name
            // would be taken for the dial string.
            ++k;
            continue;
        }
        // The rfind at position 0 asks whether "broadcast" begins with the word, so "bro" or
        // "broad" is skipped even if it was not expanded.
        if (context.Expanded_Words[k] == "broadcast" || (word.size() >= 3 && std::string("broadcast").rfind(word, 0) == 0))
            continue;
        number = word;
    }
    return number;
}

// Handles "dialer map ip <address>" and its "no" form. The address is checked ahead of both, so a
// bad one is marked as invalid input whether a map is to be added or removed.
void dialer_map(Command_Run& run, Interface_Record& port) {
    const Command_Context& context = run.context;
    const std::string& address = context.Command_Words[4];
    if (!ip_routines::Is_IP_Valid(std::string_view{address})) {
        Invalid_Input_Marker(run);
        return;
    }
    const int count = std::min<int>(port.Dialer_Map_Count, Interface_Record::kMaxDialerMaps);
    if (negated(context)) {
        // The map of that address goes; its slot is left empty.
        for (int k = 1; k <= count; ++k) {
            if (port.Dialer_Maps[k].Map_Address == address) {
                remove_table_entry(port.Dialer_Maps, port.Dialer_Map_Count, k);
                return;
            }
        }
        return;
    }
    // An interface keeps one map per address and number (an address may
    // have several numbers to try): the line typed again replaces its map.
    const std::string dial_string = dial_string_of(context);
    int16_t n = 0;
    for (int k = 1; k <= count && n == 0; ++k)
        if (port.Dialer_Maps[k].Map_Address == address && port.Dialer_Maps[k].Dial_String == dial_string)
            n = static_cast<int16_t>(k);
    if (n == 0) {
        if (count >= Interface_Record::kMaxDialerMaps) {
            refuse_full_table(run.device, Interface_Record::kMaxDialerMaps, "dialer maps per interface");
            return;
        }
        n = static_cast<int16_t>(count + 1);
    }
    Dialer_Map_Record& map = port.Dialer_Maps[n];
    // Starts from a fresh record, so a name or broadcast mark of the replaced map doesn't survive
    // when the new line leaves it out.
    map = Dialer_Map_Record{};
    map.Map_Address = address;
    // The name may follow the address directly or come after one other word, as in "broadcast name
    // branch".
    if (context.Command_Words[5] == "name") map.Map_Name = context.Command_Words[6];
    else if (context.Command_Words[6] == "name") map.Map_Name = context.Command_Words[7];
    if (context.Normalized_Line.find("bro") != std::string::npos) map.Broadcast = kTrue;
    map.Dial_String = dial_string;
    // The count rises only when a new slot was taken; a replaced map leaves it as it is.
    if (n > port.Dialer_Map_Count) port.Dialer_Map_Count = n;
}

}  // namespace

// Chooses the handler by the expanded second word. Unknown keywords, and LMI types other than the
// three listed, are ignored without a message.
void Frame_Relay_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    const std::string& keyword = context.Expanded_Words[2];
    if (keyword == "interface-dlci") {
        interface_dlci(run, *port);
    } else if (keyword == "lmi-type") {
        const std::string& type = context.Expanded_Words[3];
        if (type == "ansi" || type == "cisco" || type == "q933a") port->Lmi_Type = type;
    } else if (keyword == "map" && context.Expanded_Words[3] == "ip") {
        if (negated(context)) Various_Functions::Remove_Frame_Relay_Map(run.device, context, run.device.Current_Interface);
        else Various_Functions::Add_Frame_Relay_Map(run.device, context);
    } else if (keyword == "inverse-arp") {
        // The field holds the negative, so "no" sets it and the plain command clears it.
        port->No_Inverse_Arp = negated(context) ? kTrue : kFalse;
    }
}

// The command has two scopes. In global configuration it takes only "switch-type" with a type and
// marks anything else as invalid. In BRI mode it sets the port's own switch type and SPIDs and
// passes silently over what it doesn't know. In other modes it has no effect.
void Isdn_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& keyword = context.Expanded_Words[2];
    const std::string& type = context.Expanded_Words[3];
    if (device.Cli_Mode == global::Mode_Global_Config) {
        if (keyword != "switch-type" || type.empty()) {
            Invalid_Input_Marker(run);
            return;
        }
        device.Isdn_Switch_Type = negated(context) ? std::string() : type;
        return;
    }
    if (device.Cli_Mode != global::Mode_Bri) return;
    Interface_Record* port = current_interface(device);
    if (port == nullptr) return;
    const std::string& value = context.Command_Words[3];
    if (keyword == "switch-type" && !type.empty()) {
        port->Dialer.Isdn_Switch_Type = type;
        // A type given on a port also becomes the device's when none is set yet; one already set
        // is kept.
        if (device.Isdn_Switch_Type.empty()) device.Isdn_Switch_Type = type;
    } else if (keyword == "spid1" && !value.empty()) {
        port->Dialer.Spid1 = negated(context) ? std::string() : value;
    } else if (keyword == "spid2" && !value.empty()) {
        port->Dialer.Spid2 = negated(context) ? std::string() : value;
    }
}

void Dialer_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    const std::string& keyword = context.Expanded_Words[2];
    const std::string& value = context.Command_Words[3];
    // Worked out once for the branches below: "no" makes it empty, so one assignment serves both
    // to set a value and to remove it.
    const std::string stored = negated(context) ? std::string() : value;
    const std::string trimmed = text::trim_blanks(value);
    // Takes 1 to 11 characters, counted without the blanks around them. A longer string matches no
    // later branch either and ends at the invalid input mark.
    if (keyword == "string" && !trimmed.empty() && trimmed.size() < 12) {
        port->Dialer.Dialer_String = stored;
    } else if (keyword == "pool-member" || keyword == "pool") {
        port->Dialer.Dialer_Pool = stored;
    } else if (keyword == "idle-timeout") {
        port->Idle_Timeout = stored;
    } else if (keyword == "fast-idle") {
        port->Fast_Idle = stored;
    } else if (keyword == "remote-name") {
        port->Dialer.Remote_Name = stored;
    } else if (keyword == "map" && context.Expanded_Words[3] == "ip") {
        // Doesn't use the prepared value, because dialer_map looks at the "no" itself.
        dialer_map(run, *port);
    } else {
        Invalid_Input_Marker(run);
    }
}

// Group 0 stands for no group. The "no" form stores it without looking at the number typed, while
// the plain form needs exactly one digit.
void Dialer_Group_Command(Command_Run& run) {
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    if (negated(run.context)) {
        port->Dialer.Dialer_Group = 0;
        return;
    }
    const std::string& group = run.context.Command_Words[2];
    if (!single_digit(group)) {
        Invalid_Input_Marker(run);
        return;
    }
    port->Dialer.Dialer_Group = static_cast<int16_t>(whole_number(group));
}

// Reads "dialer-list <number> protocol <protocol>" with the decision from word 5 on. The lists
// belong to the device, so no current interface is needed.
void Dialer_List_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (negated(context)) {
        isdn::Remove_Dialer_List(device, context);
        return;
    }
    if (!single_digit(context.Command_Words[2])) {
        Invalid_Input_Marker(run);
        return;
    }
    const auto number = static_cast<int16_t>(whole_number(context.Command_Words[2]));
    const std::string& protocol = context.Command_Words[4];
    // A router keeps one line per list and protocol: the line typed last
    // replaces it (a list narrowed to an access list no longer permits the
    // whole protocol).
    int slot = 0;
    const int count = std::min<int>(device.Dialer_List_Count, Device_Record::kMaxDialerLists);
    // One list number may fill several slots: list 1 for ip and list 1 for ipx are separate lines,
    // and only the same pair is replaced.
    for (int k = 1; k <= count && slot == 0; ++k)
        if (device.Dialer_Lists[k].List_Number == number && device.Dialer_Lists[k].Protocol == protocol) slot = k;
    if (slot == 0) {
        if (count >= Device_Record::kMaxDialerLists) {
            refuse_full_table(device, Device_Record::kMaxDialerLists, "dialer-list lines");
            return;
        }
        device.Dialer_List_Count = static_cast<int16_t>(count + 1);
        slot = device.Dialer_List_Count;
    }
    Dialer_List_Record& entry = device.Dialer_Lists[slot];
    entry = Dialer_List_Record{};
    entry.List_Number = number;
    entry.Protocol = protocol;
    if (context.Expanded_Words[5] == "list") {
        // "list N": the access list decides, so the entry permits.
        entry.Action = "permit";
        entry.Access_List = context.Command_Words[6];
        return;
    }
    // Only the first letter counts: "permit" and "p" both permit, and a word starting with
    // anything else denies.
    entry.Action = text::left(context.Command_Words[5], 1) == "p" ? "permit" : "deny";
    // In "permit list 101" the words are 5, 6 and 7, so the access list is one place further on
    // than in the short form "list 101" above.
    entry.Access_List = context.Command_Words[7];
}

// The port has a single authentication field, so CHAP replaces PAP and the other way round. Other
// ppp keywords and methods are ignored without a message.
void Ppp_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr || context.Expanded_Words[2] != "authentication") return;
    const std::string& kind = context.Expanded_Words[3];
    if (kind == "chap") port->Ppp_Authentication = negated(context) ? "" : "CHAP";
    else if (kind == "pap") port->Ppp_Authentication = negated(context) ? "" : "PAP";
}

// Enters controller mode only for "t1 0/0" on a device whose Controller_T1 is set; otherwise the
// command does nothing. Mode and prompt suffix change together, since the prompt would otherwise
// show a mode that is no longer in force.
void Controller_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (!text::equals_ignore_case(context.Expanded_Words[2], "t1") || context.Expanded_Words[3] != "0/0" ||
        !is_true(device.Controller_T1))
        return;
    device.Cli_Mode = global::Mode_Controller;
    device.Prompt_Suffix = global::prompt_suffix_for(global::Mode_Controller);
}

// Accepts "esf" alone; any other word leaves the stored framing as it was, without a message.
void Framing_Command(Command_Run& run) {
    if (run.context.Expanded_Words[2] == "esf") run.device.T1_Settings.Framing = "esf";
}

// Works like Framing_Command, with "b8zs" as the one word it accepts.
void Linecode_Command(Command_Run& run) {
    if (run.context.Expanded_Words[2] == "b8zs") run.device.T1_Settings.Linecode = "b8zs";
}

// Stores the T1 time slots and marks the device as having a PRI group. The "no" form clears both
// and ignores the words after it.
void Pri_Group_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (negated(context)) {
        device.T1_Settings.Timeslots.clear();
        device.Pri_Group = kFalse;
        return;
    }
    if (context.Expanded_Words[2] != "timeslots") return;
    device.T1_Settings.Timeslots = context.Command_Words[3];
    // The flag still has its old value here, so the network is called only when the group is new;
    // typing the command again just changes the time slots. Setting the flag before this test
    // would keep the call from being made. A device without a window skips the call but still gets
    // the flag.
    if (!is_true(device.Pri_Group)) {
        if (frmDocument* window = run.state.Device_Form(device.Device_Number))
            run.state.network().Fake_PRI_Interface_UP(*window);
    }
    device.Pri_Group = kTrue;
}

}  // namespace execute_cmd
