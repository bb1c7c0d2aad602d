/*
 * Finds switch ports from typed words, stores the switch's IP settings and keeps its table of
 * fixed MAC addresses. The setters check their words first and answer a bad one with the
 * incomplete-command text, leaving the settings alone. The port functions take the text around a
 * "/", put a kind chosen by the first letter before it and compare the result with the interface
 * names. A failed search gives 0 from Port_Index_Of but one past the last port from the two
 * lookups that can mark the line. The MAC table counts from 1 and has no gaps, and both functions
 * that change it keep it so.
 */
#include "simulator/commands/switch_commands.h"

#include <algorithm>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace Switch_commands {

namespace {

const std::string kCrLf = "\r\n";
const std::string kIncomplete = "% Incomplete command." + kCrLf;

void incomplete(Device_Record& device) {
    device.Output_Ready = kTrue;
    device.Output_Text = kIncomplete;
}

// Holds the count within the table, so loops up to it cannot index past the last interface; a
// negative count becomes 0.
int port_count(const Device_Record& device) { return std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()); }

// The port text: from one character before the first "/" found from the
// second character of the type word, else of the number word; empty when
// neither holds one.
std::string port_text(const std::string& type_word, const std::string& number_word) {
    for (const std::string* word : {&type_word, &number_word}) {
        // Positions count from 1. In "e0/3" the "/" is at 3, so the text from 2 on is "0/3". For
        // "e" and "0/3" the first word has none, and the second gives the same "0/3".
        const int slash = text::instr(2, *word, "/");
        if (slash > 0) return text::mid(*word, slash - 1);
    }
    return {};
}

// The first port whose upper-case name equals the text; 0 when none.
int16_t first_port_named(const Device_Record& device, const std::string& wanted) {
    // Only the stored name is upper-cased, so the caller must pass the wanted text in upper case
    // already.
    for (int i = 1; i <= port_count(device); ++i)
        if (text::ucase(device.Interfaces[i].Interface_Name) == wanted) return static_cast<int16_t>(i);
    return 0;
}

// One past the last port, so a caller can tell a miss by comparing with the count: 26 ports give
// 27. It is never 0.
int16_t not_found(const Device_Record& device) { return static_cast<int16_t>(std::max(1, port_count(device) + 1)); }

void caret_message(Strovan_State& state) {
    execute_cmd::Invalid_Input_Marker(state.Current_Device_Record(), state.Caret_Column);
}

}  // namespace

void Set_Switch_IP_Address(Strovan_State& state, const std::string& address, const std::string& mask) {
    Device_Record& device = state.Current_Device_Record();
    Switch_Settings& settings = device.Switch_Settings;
    // Comes before the checks because the "no" form needs neither address nor mask.
    if (state.Current_Command_Context.Negate_Flag == kTrue) {
        settings.Management_Address.clear();
        settings.Management_Netmask.clear();
        return;
    }
    if (text::trim_blanks(mask).empty() || text::trim_blanks(address).size() > 15 ||
        !ip_routines::Is_IP_Valid(std::string_view(address)) || !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask))) {
        incomplete(device);
        return;
    }
    settings.Management_Address = address;
    settings.Management_Netmask = mask;
}

void Set_Switch_Default_Gateway(Strovan_State& state, const std::string& gateway_word) {
    // A copy: the caller may pass one of the command words rewritten below.
    const std::string gateway = gateway_word;
    Device_Record& device = state.Current_Device_Record();
    if (text::trim_blanks(gateway).empty() || !ip_routines::Is_IP_Valid(std::string_view(gateway))) {
        incomplete(device);
        return;
    }
    // One default gateway: the route of the one it replaces goes.
    const std::string old_gateway = device.Switch_Settings.Default_Gateway;
    // Entering the same gateway again removes no route. The old one has to be taken out before the
    // field is overwritten, as the route is found by its address.
    if (!old_gateway.empty() && old_gateway != gateway) {
        Various_Functions::Remove_IP_Route(device, "0.0.0.0", "0.0.0.0", old_gateway, "");
    }
    device.Switch_Settings.Default_Gateway = gateway;
    Command_Context& context = state.Current_Command_Context;
    context.Command_Words[3] = "0.0.0.0";
    context.Command_Words[4] = "0.0.0.0";
    context.Command_Words[5] = gateway;
    context.Command_Words[6].clear();
    device.Console_State = "IPROUTE";
}

void Set_Switch_Name_Server(Strovan_State& state, const std::string& address) {
    Device_Record& device = state.Current_Device_Record();
    Switch_Settings& settings = device.Switch_Settings;
    if (text::trim_blanks(address).empty() || !ip_routines::Is_IP_Valid(std::string_view(address))) {
        incomplete(device);
        return;
    }
    if (settings.Name_Server_1 == "0.0.0.0") {
        settings.Name_Server_1 = address;
    } else if (settings.Name_Server_2 == "0.0.0.0") {
        settings.Name_Server_2 = address;
    } else {
        device.Output_Ready = kTrue;
        device.Output_Text = "Error: Both DNS servers are configured. Please remove a configured" + kCrLf +
                             "DNS server before assigning a new one." + kCrLf;
    }
}

void Remove_Switch_Name_Server(Strovan_State& state, const std::string& address) {
    Switch_Settings& settings = state.Current_Device_Record().Switch_Settings;
    // Both places are tested, so an address held twice goes from both. The second does not move
    // up; the next server added fills the first place again.
    if (settings.Name_Server_1 == address) settings.Name_Server_1 = "0.0.0.0";
    if (settings.Name_Server_2 == address) settings.Name_Server_2 = "0.0.0.0";
}

namespace {

// Kind word of the 1900-style selection; empty port text when no "/".
struct Port_Selection {
    std::string kind;
    std::string port;
    int16_t index = 0;  // 0: no match
};

// Goes by the first letter alone, so "e", "eth" and "Ethernet" mean the same kind. Kind and port
// are joined without a blank: "e" and "0/3" look for "ETHERNET0/3".
Port_Selection select_port(const Device_Record& device, const std::string& type_word, const std::string& number_word) {
    Port_Selection s;
    const std::string first = text::ucase(text::left(type_word, 1));
    s.kind = first == "E" ? "ETHERNET" : first == "F" ? "FASTETHERNET" : text::left(type_word, 1);
    s.port = port_text(type_word, number_word);
    if (!s.port.empty()) s.index = first_port_named(device, s.kind + s.port);
    return s;
}

}  // namespace

int16_t Switch_Port_Lookup(Strovan_State& state, const std::string& type_word, const std::string& number_word) {
    const Device_Record& device = state.Current_Device_Record();
    const Port_Selection s = select_port(device, type_word, number_word);
    // Marks the line only when neither word holds a "/". A port that is merely unknown gives no
    // message, just the index past the end, and the caller has to answer it.
    if (s.port.empty()) caret_message(state);
    return s.index != 0 ? s.index : not_found(device);
}

void Select_Switch_Port(Strovan_State& state, const std::string& type_word, const std::string& number_word) {
    Device_Record& device = state.Current_Device_Record();
    const Port_Selection s = select_port(device, type_word, number_word);
    if (s.port.empty()) {
        caret_message(state);
        return;
    }
    // An unknown port leaves the earlier selection and the mode as they were.
    if (s.index == 0) return;
    device.Current_Interface = s.index;
    device.Current_Interface_Kind = s.kind;
    device.Current_Interface_Number = s.index;
    // Set before the next line, which derives the prompt from the mode.
    device.Cli_Mode = s.kind == "ETHERNET" ? 21 : 22;
    device.Prompt_Suffix = global::prompt_suffix_for(device.Cli_Mode);
}

// Returns 0 without any message, so callers decide how to refuse. Names are tried with a blank
// first, then without: "e0/3" looks for "ETHERNET 0/3" and then "ETHERNET0/3".
int16_t Port_Index_Of(const Device_Record& device, const std::string& port_word, const std::string& next_word) {
    const std::string first = text::ucase(text::left(port_word, 1));
    std::string kind = first == "E" ? "ETHERNET" : first == "F" ? "FAST ETHERNET" : first == "S" ? "SERIAL"
                                                                                    : text::left(port_word, 1);
    const std::string port = port_text(port_word, next_word);
    if (port.empty()) return 0;
    if (int16_t i = first_port_named(device, kind + " " + port); i != 0) return i;
    if (kind == "FAST ETHERNET") {
        // The blank inside the kind has to go too, so that "f0/26" can match "FASTETHERNET0/26"
        // after "FAST ETHERNET 0/26" has failed.
        kind = "FASTETHERNET";
        if (int16_t i = first_port_named(device, kind + port); i != 0) return i;
    }
    return first_port_named(device, kind + port);
}

int16_t Find_Port_Index(Strovan_State& state, const std::string& port_word, const std::string& next_word) {
    const Device_Record& device = state.Current_Device_Record();
    // Tested here as well because a result of 0 from Port_Index_Of does not tell a missing "/"
    // from an unknown port, and only the former marks the line.
    if (port_text(port_word, next_word).empty()) {
        caret_message(state);
        return not_found(device);
    }
    const int16_t index = Port_Index_Of(device, port_word, next_word);
    return index != 0 ? index : not_found(device);
}

// Wants exactly three groups of one to four hexadecimal digits between dots. "0011.2233.4455" and
// "1.2.3" pass; "0011.2233" has too few groups, and a dot at the end leaves an empty group, which
// is refused.
bool Is_Mac_Address(const std::string& word) {
    int groups = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = word.find('.', start);
        const std::string group = word.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (group.empty() || group.size() > 4 || group.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        ++groups;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return groups == 3;
}

bool Keep_Fixed_Mac(Switch_Settings& settings, const std::string& mac, const std::string& vlan, int16_t port,
                    bool restricted) {
    const Fixed_Mac_Entry kept{mac, vlan, port, restricted ? kTrue : kFalse};
    const int used = std::clamp<int>(settings.Fixed_Mac_Count, 0, Switch_Settings::kMaxFixedMacs);
    for (int k = 1; k <= used; ++k) {
        Fixed_Mac_Entry& entry = settings.Fixed_Macs[k];
        // Compared without regard to case, so one address cannot take two places. A match has its
        // VLAN, port and restricted flag replaced as well.
        if (text::lcase(entry.Mac_Address) != text::lcase(mac)) continue;
        entry = kept;
        return true;
    }
    // Tested after the search, so a full table can still update an address it holds.
    if (used >= Switch_Settings::kMaxFixedMacs) return false;
    settings.Fixed_Macs[used + 1] = kept;
    settings.Fixed_Mac_Count = static_cast<int16_t>(used + 1);
    return true;
}

void Forget_Fixed_Mac(Switch_Settings& settings, const std::string& mac) {
    const int used = std::clamp<int>(settings.Fixed_Mac_Count, 0, Switch_Settings::kMaxFixedMacs);
    int kept = 0;
    for (int k = 1; k <= used; ++k) {
        if (text::lcase(settings.Fixed_Macs[k].Mac_Address) == text::lcase(mac)) continue;
        // Moves later entries down over the removed one. With three entries and the second
        // removed, the third goes to place 2, place 3 is blanked below and the count becomes 2. An
        // address that is not there changes nothing.
        if (++kept != k) settings.Fixed_Macs[kept] = settings.Fixed_Macs[k];
    }
    for (int k = kept + 1; k <= used; ++k) settings.Fixed_Macs[k] = Fixed_Mac_Entry{};
    settings.Fixed_Mac_Count = static_cast<int16_t>(kept);
}

}  // namespace Switch_commands
