#include "simulator/commands/storage_commands.h"

#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/bgp_commands.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/show/running_config.h"

namespace execute_cmd {

namespace {

const std::string kBuildingOk = kCrLf + "Building configuration..." + kCrLf + "[OK]" + kCrLf;
const std::string kNoNvram = kCrLf + "%% Non-volatile configuration memory is not present" + kCrLf;

// Prepares the ping to the tftp server; true when the ping builder took the
// host (it leaves "PINGING" then, and its own message otherwise).
bool ping_tftp_host(Command_Run& run, std::string data) {
    std::string host = run.context.Command_Words[4];
    run.state.executors().Do_Ping(run.state, host, data);
    return run.state.Current_Device_Record().Console_State == "PINGING";
}

// The upload payload: the file name, "$", the configuration text.
std::string upload_payload(const Command_Run& run, const std::string& configuration) {
    return run.context.Command_Words[5] + "$" + configuration;
}

struct Debug_Flag {
    const char* word2;
    const char* word3;
    const char* word4;  // nullptr: any
    int16_t Device_Record::*flag;
    const char* subject;
};

constexpr Debug_Flag kDebugFlags[] = {
    {"ip", "rip", nullptr, &Device_Record::Debug_Rip, "RIP protocol debugging is "},
    {"ip", "igrp", "events", &Device_Record::Debug_Igrp_Events, "IGRP event debugging is "},
    {"ip", "igrp", "transactions", &Device_Record::Debug_Igrp_Transactions, "IGRP protocol debugging is "},
    {"dialer", "events", nullptr, &Device_Record::Debug_Dialer_Events, "Dialer event debugging is "},
    {"dialer", "packets", nullptr, &Device_Record::Debug_Dialer_Packets, "Dialer packet debugging is "},
    {"isdn", "q931", nullptr, &Device_Record::Debug_Isdn_Q931, "ISDN q931 protocol debugging is "},
    {"ppp", "negotiation", nullptr, &Device_Record::Debug_Ppp_Negotiation, "PPP protocol negotiation debugging is "},
};

void all_debugging_off(Device_Record& device) {
    for (const Debug_Flag& entry : kDebugFlags) device.*entry.flag = kFalse;
    reply(device, kCrLf + "All possible debugging has been turned off");
}

}  // namespace

void Copy_Command(Command_Run& run) {
    Strovan_State& state = run.state;
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& source = context.Expanded_Words[2];
    const std::string& destination = context.Expanded_Words[3];

    if (context.Command_Words[4].empty() && context.Command_Words[5].empty() &&
        (source == "tftp" || destination == "tftp")) {
        device.Console_State = "SKIP-PROMPT-TFTP-RUN";
        return;
    }
    if (source == "running-config") {
        if (destination == "startup-config") {
            device.Startup_Config = global::Build_Running_Config(device);
            reply(device, kCrLf + "Destination filename [startup-config]?" + kBuildingOk);
        } else if (destination == "tftp") {
            if (ping_tftp_host(run, upload_payload(run, global::Build_Running_Config(device)))) state.Tftp_Copy_Out = kTrue;
        }
    } else if (source == "tftp") {
        if (destination != "startup-config" && destination != "running-config") return;
        if (!ping_tftp_host(run, context.Command_Words[5])) return;
        state.Tftp_Copy_In = kTrue;
        if (destination == "running-config") state.Copy_To_Running = kTrue;
    } else if (source == "startup-config") {
        if (destination == "running-config") {
            if (device.Startup_Config.empty()) return;
            state.Copy_To_Running = kTrue;
            device.Console_State = "LOADING-CONFIG";
            state.Pending_Action_Text = device.Startup_Config;
        } else if (destination == "tftp") {
            if (device.Startup_Config.empty()) {
                reply(device, kCrLf + "No NVRAM configuration present" + kCrLf);
                return;
            }
            // The saved configuration is what this copy sends.
            const std::string payload = upload_payload(run, device.Startup_Config);
            if (ping_tftp_host(run, payload)) state.Tftp_Copy_Out = kTrue;
        }
    }
}

void Write_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const std::string& keyword = run.context.Expanded_Words[2];
    if (keyword == "terminal") {
        reply(device, global::Build_Running_Config(device));
    } else if (keyword == "erase") {
        if (device.Startup_Config.empty()) {
            reply(device, kNoNvram);
        } else {
            device.Startup_Config.clear();
            reply(device, kCrLf + std::string(console_dialogues::kEraseQuestion) + kCrLf + "[OK]");
        }
    } else if (keyword == "memory" || run.context.Command_Words[2].empty()) {
        reply(device, kBuildingOk);
        device.Startup_Config = global::Build_Running_Config(device);
    }
}

void Erase_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const std::string& keyword = run.context.Expanded_Words[2];
    if (keyword == "startup-config") {
        if (device.Startup_Config.empty()) {
            reply(device, kNoNvram);
        } else {
            device.Console_State = "YES-NO";
            run.state.Pending_Action_Text = std::string(console_dialogues::kEraseQuestion);
        }
    } else if (keyword == "nvram" || keyword == "nvram:") {
        device.Startup_Config.clear();
        reply(device, kCrLf + std::string(console_dialogues::kEraseQuestion) + kCrLf + "[OK]" + kCrLf +
                          "Erase of nvram: complete" + kCrLf);
    }
}

void Reload_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (context.Expanded_Words[2] != "in") {
        // The line keeps its mode until the device restarts: a reload the
        // user calls off leaves it where it was.
        device.Console_State = "RELOAD";
        return;
    }
    // A delay of less than a minute, or one that is no number, is refused.
    const std::string& word = context.Command_Words[3];
    const std::optional<int16_t> minutes = text::is_numeric(word) ? text::to_i16(word) : std::nullopt;
    if (!minutes || *minutes < 1 || word.find_first_not_of("0123456789") != std::string::npos) {
        Invalid_Input_Marker(run);
        return;
    }
    const std::string reason = context.Command_Words[4] + " " + context.Command_Words[5] + " " +
                               context.Command_Words[6] + " " + context.Command_Words[7];
    const auto schedule = [&](int remaining) {
        return "Reload scheduled in " + std::to_string(remaining / 60) + " hours and " + std::to_string(remaining % 60) +
               " minutes" + kCrLf + "Reload reason: " + reason + kCrLf;
    };
    reply(device, kCrLf + "System configuration has been modified. Save? [yes/no]:y" + kCrLf + kBuildingOk +
                      schedule(*minutes - 1) + "Proceed with reload? [confirm]" + kCrLf);
    device.Reload_Reason = schedule(std::max(*minutes - 2, 0));
}

void Config_Register_Command(Command_Run& run) {
    std::string word = run.context.Command_Words[2];
    if (Various_Functions::Is_Register_Valid(word)) {
        run.device.Config_Register = "0x" + word;
    } else {
        Invalid_Input_Marker(run);
    }
}

void No_Effect_Command(Command_Run&) {}

void Debug_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const bool negated = is_true(context.Negate_Flag);
    for (const Debug_Flag& entry : kDebugFlags) {
        if (context.Expanded_Words[2] != entry.word2 || context.Expanded_Words[3] != entry.word3) continue;
        if (entry.word4 != nullptr && context.Expanded_Words[4] != entry.word4) continue;
        device.*entry.flag = to_flag(!negated);
        reply(device, kCrLf + entry.subject + (negated ? "off" : "on"));
        break;
    }
    if (context.Expanded_Words[2] == "all" && negated) all_debugging_off(device);
}

void Undebug_Command(Command_Run& run) {
    if (run.context.Expanded_Words[2] == "all") all_debugging_off(run.device);
}

void Clear_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& w2 = context.Expanded_Words[2];
    const std::string& w3 = context.Expanded_Words[3];
    if (w2 == "arp" || w2 == "arp-cache" || w2 == "mac-address-table") {
        device.Console_State = "CLEARARP";
        return;
    }
    if (w2 == "ip" && w3 == "route") {
        device.Routing_Table_Count = 0;
        device.Candidate_Route_Count = 0;
    } else if (w2 == "frame-relay" && w3 == "inarp") {
        // Learned maps go, configured ones stay.
        const int16_t limit = Various_Functions::interface_slot_limit(device);
        for (int16_t slot = 1; slot <= limit; ++slot) {
            Interface_Record& port = device.Interfaces[slot];
            for (int k = std::min<int>(port.Frame_Map_Count, Interface_Record::kMaxFrameRelayMaps); k >= 1; --k) {
                if (port.Frame_Relay_Maps[k].Map_Kind == "dynamic") {
                    remove_table_entry(port.Frame_Relay_Maps, port.Frame_Map_Count, k);
                }
            }
        }
    } else if (w2 == "ip" && w3 == "nat" && context.Expanded_Words[4] == "translation" &&
               context.Expanded_Words[5] == "*") {
        if (frmDocument* window = run.state.Device_Form(device.Device_Number)) {
            run.state.network().Clear_IP_NAT_Translations(*window);
        }
    } else if (w2 == "ip" && w3 == "bgp" && context.Expanded_Words[4] == "*") {
        BGP_Mod::Refresh_BGP_Routes(run);
    } else if (w2 == "interface") {
        // Resetting a BRI or a dialer interface hangs up its call, at both
        // ends; the other interfaces have nothing to reset here.
        const std::string name = text::lcase(w3 + context.Command_Words[4]);
        const int16_t limit = Various_Functions::interface_slot_limit(device);
        for (int16_t slot = 1; slot <= limit; ++slot) {
            const Interface_Record& port = device.Interfaces[slot];
            if (text::lcase(port.Interface_Name) != name) continue;
            const std::string kind = text::lcase(text::left(port.Interface_Name, 3));
            if (kind == "bri" || kind == "dia") run.state.network().Hang_Up_Call(device, slot);
            break;
        }
    }
}

}  // namespace execute_cmd

namespace Various_Functions {

bool Is_Register_Valid(std::string& word) {
    if (word.size() > 10 || word.size() < 2 || word[0] != '0' || word[1] != 'x') return false;
    word.erase(0, 2);
    for (char c : word) {
        if (ip_routines::Hex_To_Bin(std::string_view(&c, 1)) == "False") return false;
    }
    return true;
}

}  // namespace Various_Functions
