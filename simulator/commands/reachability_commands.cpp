/*
 * Turns ping, IPX ping, traceroute and telnet lines into one request record in the state's
 * Current_Packet. The command functions pick the target out of the context's words and hand it to
 * Do_Ping or Do_IPX_Ping, which fill a local packet and move it into place as their last step.
 * Nothing is sent here; Console_State tells the console what to do next. A bare ping takes two
 * rounds: Ping_Command only sets EXTENDED-PING, and a later Do_Ping call in that state reads the
 * answers from its extra argument.
 */
#include "simulator/commands/reachability_commands.h"

#include <vector>

#include "platform/message_box.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kUnknownHost = "% Unrecognized host or address, or protocol not running.";

// Fields of "IP,target,count,size,timeout[,source]", counted from 0.
std::vector<std::string> comma_fields(const std::string& s) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = s.find(',', start);
        fields.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

// Returns empty text past the end, so a line without a source simply has an empty field 5.
std::string field(const std::vector<std::string>& fields, size_t k) { return k < fields.size() ? fields[k] : ""; }

}  // namespace

namespace IP_Functions {

void Do_Ping(Strovan_State& state, std::string& host, std::string& extra) {
    strovan_log::Procedure procedure("do ping");
    Device_Record& device = state.Current_Device_Record();
    const Command_Context& context = state.Current_Command_Context;

    if (!ip_routines::Is_IP_Valid(host)) {
        host = Various_Functions::Lookup_IP_Host(device, host);
        if (host == "none") {
            device.Output_Ready = kTrue;
            device.Output_Text = kCrLf + kUnknownHost + kCrLf;
            device.Console_State.clear();
            device.Prompt_Suffix = global::prompt_suffix_for(device.Cli_Mode);
            return;
        }
    }

    // Filled locally, so the switch refusal below returns with Current_Packet still as it was.
    Packet_Record packet;
    if (context.Expanded_Words[1] == "telnet" && context.Command_Words[3].empty()) packet.Telnet_Info.Telnet_Flag = kTrue;

    if (device.Console_State == "EXTENDED-PING") {
        const std::vector<std::string> fields = comma_fields(extra);
        packet.Ping_Count = field(fields, 2);
        packet.Ping_Size = field(fields, 3);
        packet.Ping_Timeout = field(fields, 4);
        if (!field(fields, 5).empty()) packet.Source_IP = field(fields, 5);
        device.Console_State.clear();
        // The answers are used up here. Left in place, they would be stored below as the packet's
        // payload text.
        extra.clear();
    } else {
        packet.Ping_Count = "5";
        packet.Ping_Size = "100";
        packet.Ping_Timeout = "2";
    }

    device.Console_State = context.Expanded_Words[2] == "traceroute" ? "TRACEROUTE" : "PINGING";

    const std::string type = text::ucase(device.Device_Type);
    // These switches send from their management address, which replaces even a source typed in the
    // extended ping. Without one, the follow-up state set just above has to be cleared again,
    // since no request will exist for it.
    if (text::left(type, 6) == "SWITCH" && device.Device_Type != "Switch3550") {
        packet.Source_IP = device.Switch_Settings.Management_Address;
        if (packet.Source_IP.empty()) {
            device.Console_State.clear();
            device.Output_Text = kCrLf + kUnknownHost;
            device.Output_Ready = kTrue;
            return;
        }
    }

    if (!extra.empty()) {
        if (text::is_numeric(extra)) {
            packet.Port = extra;
        } else {
            packet.Result_Text = extra;
        }
    }

    packet.Protocol = "IP";
    packet.Packet_Kind = "PING-REQUEST";
    packet.Destination_IP = host;
    packet.TTL = 15;
    state.Current_Packet() = std::move(packet);
}

void Do_IPX_Ping(Strovan_State& state, std::string& address) {
    strovan_log::Procedure procedure("do ipx ping");
    Device_Record& device = state.Current_Device_Record();
    device.Console_State = "IPXPINGING";
    Packet_Record packet;
    // With no interface found under Current_Interface, the request still goes out, with Source_IP
    // left at its default.
    if (const Interface_Record* port = device.Interfaces.find(device.Current_Interface)) {
        packet.Source_IP = port->Ipx_Node;
    }
    packet.Protocol = "IPX";
    packet.Packet_Kind = "PING-REQUEST";
    packet.Destination_IP = text::ucase(address);
    packet.TTL = 5;
    state.Current_Packet() = std::move(packet);
}

}  // namespace IP_Functions

namespace execute_cmd {

void Ping_Command(Command_Run& run) {
    Command_Context& context = run.context;
    // Emptied first, because a bare ping returns without building a request and would otherwise
    // leave the previous one in place.
    run.state.Current_Packet() = Packet_Record{};
    if (context.Command_Words[2].empty()) {
        run.device.Console_State = "EXTENDED-PING";
        return;
    }
    if (context.Expanded_Words[2] == "ipx") {
        std::string address = context.Command_Words[3];
        IP_Functions::Do_IPX_Ping(run.state, address);
        return;
    }
    if (!context.Command_Words[3].empty()) {
        IP_Functions::Do_Ping(run.state, context.Command_Words[2], context.Command_Words[3]);
        return;
    }
    std::string extra;
    IP_Functions::Do_Ping(run.state, context.Command_Words[2], extra);
}

void Traceroute_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    run.state.Current_Packet() = Packet_Record{};
    // A copy, so that when Do_Ping replaces a host name by its address the typed words keep the
    // name.
    std::string target = context.Expanded_Words[2] == "ip" ? context.Command_Words[3] : context.Command_Words[2];
    std::string extra;
    IP_Functions::Do_Ping(run.state, target, extra);
}

bool Refuse_Second_Telnet(Command_Run& run) {
    const Device_Record& device = run.device;
    // Either end of a session counts: the device may be the one that opened it or the one that was
    // reached. Both fields at zero means it takes part in none.
    if (device.Telnet_Target == 0 && device.Telnet_Originator == 0) return false;
    const std::string message = "You are only allowed one telnet connection in this version.";
    if (run.state.Current_Telnet_Slot > 0) {
        // A client at a telnet access session cannot answer a box on the
        // simulator's screen: the refusal is its output instead.
        Device_Record& working = run.state.Current_Device_Record();
        working.Output_Text = kCrLf + message;
        working.Output_Ready = kTrue;
    } else {
        run.state.Message_Boxes.show(message, "Telnet", platform::MessageIcon::Information,
                                     platform::MessageButtons::Ok);
    }
    return true;
}

void Telnet_Command(Command_Run& run) {
    if (Refuse_Second_Telnet(run)) return;
    std::string target = run.context.Command_Words[2];
    IP_Functions::Do_Ping(run.state, target, run.context.Command_Words[3]);
}

}  // namespace execute_cmd
