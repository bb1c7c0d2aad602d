// The second half of ping, traceroute, telnet and the TFTP reachability
// check: the request the command prepared is routed (the whole exchange
// completes inside that call) and the outcome becomes console text.

#include <memory>
#include <string>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/network/network_part.h"
#include "simulator/network/ping_answer.h"
#include "simulator/show/show_displays.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

bool is_local_target(const Device_Record& device, const std::string& target) {
    const int last = device.Interface_Count + device.Logical_Interface_Count;
    for (int i = 1; i <= last; ++i) {
        const Interface_Record* port = device.Interfaces.find(i);
        if (port != nullptr && port->Ip_Address == target && port->Line_Protocol == "up") return true;
    }
    return device.Device_Type == "pc" && target == "127.0.0.1";
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The date and time of the web answer, in one fixed form ("16/12/2026 08:40:07").
std::string general_date(const platform::DateTime& t) {
    return two_digits(t.day) + "/" + two_digits(t.month) + "/" + std::to_string(t.year) + " " + two_digits(t.hour) +
           ":" + two_digits(t.minute) + ":" + two_digits(t.second);
}

std::string station_result(const std::string& target, bool success) {
    std::string shown = kCrLf + "Pinging " + target + " with 32 bytes of data:" + kCrLf + kCrLf;
    const std::string line = success ? "Reply from " + target + ": bytes=32 time=60ms TTL=241" : "Request timed out.";
    for (int n = 1; n <= 5; ++n) shown += line + kCrLf;
    shown += kCrLf + "Ping statistics for " + target + ":" + kCrLf;
    if (success) {
        shown += "     Packets: Sent = 5, Received = 5, Lost = 0 (0% loss)," + kCrLf +
                 "Approximate round trip times in milli-seconds:" + kCrLf +
                 "     Minimum = 50ms, Maximum =  60ms, Average =  55ms" + kCrLf;
    } else {
        shown += "     Packets: Sent = 5, Received = 0, Lost = 5 (100% loss)," + kCrLf +
                 "Approximate round trip times in milli-seconds:" + kCrLf +
                 "     Minimum = 0ms, Maximum =  0ms, Average =  0ms" + kCrLf;
    }
    return shown;
}

std::string router_result(const std::string& count_text, bool success, bool unreachable) {
    const int count = std::max<int>(0, text::to_i16(count_text).value_or(0));
    if (success) {
        return std::string(static_cast<size_t>(count), '!') + kCrLf + "Success rate is 100 percent (" + count_text +
               "/" + count_text + "), round-trip min/avg/max = 1/2/4 ms";
    }
    // No echo came back: there is no round trip to report.
    return std::string(static_cast<size_t>(count), unreachable ? 'U' : '.') + kCrLf +
           "Success rate is 0 percent (0/" + count_text + ")";
}

// What a station says for each echo a router answered with unreachable.
std::string station_unreachable(const std::string& target, const Network_Part::Probe_Answer_Record& answer) {
    const std::string what =
        answer.Kind == "HOST-UNREACHABLE" ? "Destination host unreachable." : "Destination net unreachable.";
    std::string shown = kCrLf + "Pinging " + target + " with 32 bytes of data:" + kCrLf + kCrLf;
    for (int n = 1; n <= 5; ++n) shown += "Reply from " + answer.Address + ": " + what + kCrLf;
    return shown + kCrLf + "Ping statistics for " + target + ":" + kCrLf +
           "     Packets: Sent = 5, Received = 5, Lost = 0 (0% loss)," + kCrLf;
}

// A trace sends one request per hop, each with a time to live one longer,
// up to this many hops.
constexpr int kTraceHops = 10;

struct Trace_Result {
    std::string Lines;
    int Reached_Hop = 0;  // the hop at which the target answered; 0: it did not
    bool Stopped = false;  // a router on the way reported the target unreachable
};

// Each hop is named by the router whose time-exceeded answer came back, or
// by the target once it answers; a hop that answers nothing is a line of
// stars. An unreachable answer ends the trace.
Trace_Result trace_hops(Network_Part& part, frmDocument& window, const Packet_Record& request) {
    Trace_Result result;
    const bool station = window.Record.Device_Type == "pc";
    const std::string target = request.Destination_IP;
    for (int hop = 1; hop <= kTraceHops; ++hop) {
        const std::string n = std::to_string(hop);
        auto probe = std::make_unique<Packet_Record>(request);
        probe->TTL = static_cast<int16_t>(hop);
        part.Ping_Reply_Received = 0;
        part.Destination_Unreachable = 0;
        part.Probe_Answer = {};
        window.Tables.Arrival_Interface_Name.clear();
        window.Tables.Arrival_Interface_Number = 0;
        part.ip_route_packet(window, *probe);
        const Network_Part::Probe_Answer_Record& answer = part.Probe_Answer;
        if (part.Ping_Reply_Received == kTrue) {
            result.Reached_Hop = hop;
            result.Lines += " " + n + " " + target + " 20 msec 16 msec *" + kCrLf;
            return result;
        }
        if (answer.Kind == "NET-UNREACHABLE" || answer.Kind == "HOST-UNREACHABLE") {
            result.Stopped = true;
            const bool host = answer.Kind == "HOST-UNREACHABLE";
            if (station)
                result.Lines += " " + n + " " + answer.Address + " reports: Destination " +
                                (host ? "host" : "net") + " unreachable." + kCrLf;
            else
                result.Lines += " " + n + " " + answer.Address + (host ? " !H  !H  !H" : " !N  !N  !N") + kCrLf;
            return result;
        }
        if (answer.Kind == "TIME-EXCEEDED")
            result.Lines += " " + n + " " + answer.Address +
                            (hop == 1 ? " 0 msec 16 msec 0 msec" : " 20 msec 16 msec 16 msec") + kCrLf;
        else
            result.Lines += "  " + n + "  *  *  *" + kCrLf;
    }
    return result;
}

// The exchange's one-second wait, serving events, then the prompt back;
// false when the window was unloaded meanwhile (it is not touched again).
bool wait_one_second(Strovan_State& state, frmDocument& window) {
    const int16_t own_number = window.MyrouterNum;
    const frmDocument* before = &window;
    state.Timers.wait_serving_events(1000);
    if (state.Device_Form(own_number) != before) return false;
    window.Set_Input_Line(window.Prompt());
    return true;
}

}  // namespace

void Network_Part::ip_ping_execute(frmDocument& window) {
    strovan_log::Procedure procedure("ip ping execute");
    Device_Record& device = window.Record;
    const Command_Context& context = state_.Current_Command_Context;

    window.Tables.Arrival_Interface_Name.clear();
    // The request starts here: the interface the last packet arrived on
    // (an inside host's answer coming back through translation) is not
    // where this one came in, and must not stop it going out there.
    window.Tables.Arrival_Interface_Number = 0;
    auto request = std::make_unique<Packet_Record>(state_.Current_Packet());
    Ping_Reply_Received = 0;
    Arp_Reply_Received = 0;
    Destination_Unreachable = 0;
    const Reply_Flag_Reset reply_flag_reset(Ping_Reply_Received);
    device.Console_State.clear();
    const std::string target = request->Destination_IP;
    const bool local = is_local_target(device, target);
    const std::string first_word = context.Expanded_Words[1];
    const bool trace = first_word == "traceroute" || first_word == "tracert";
    const std::string trace_header = kCrLf + kCrLf + "\"Type escape sequence to abort.\"" + kCrLf +
                                     "Tracing the route to " + target + kCrLf + kCrLf;
    if (request->Telnet_Info.Telnet_Flag == kTrue || !request->Port.empty()) {
        // Each session its own port, counted up as the device's telnet
        // client does (a station's from 1025, a router's from 11000).
        const int32_t base = device.Device_Type == "pc" ? 1025 : 11000;
        request->Session_Port = std::to_string(base + window.Tables.Telnet_Ports_Used % 1000);
        ++window.Tables.Telnet_Ports_Used;
    }

    const bool tftp_check = state_.Tftp_Copy_In == kTrue || state_.Tftp_Copy_Out == kTrue;
    Probe_Answer = {};
    Trace_Result traced;
    if (local && !tftp_check) {
        Ping_Reply_Received = kTrue;
        // A telnet to one of the device's own addresses is answered by its
        // own vty lines, as any other device's would be.
        if (request->Telnet_Info.Telnet_Flag == kTrue) {
            Add_Trace_And_Telnet_Answer(device, target, *request);
            ping_reply(window, *request);
        }
    } else if (trace && !tftp_check) {
        traced = trace_hops(*this, window, *request);
    } else {
        ip_route_packet(window, *request);
    }
    const bool reply_came = Ping_Reply_Received == kTrue;
    const std::string target_word = context.Command_Words[2];

    if (request->Telnet_Info.Telnet_Flag == kTrue) {
        if (device.Output_Text != "!!!!!" && !reply_came) {
            device.Output_Text =
                kCrLf + "Trying " + target_word + " ..." + kCrLf + "% Destination unreachable; gateway or host down";
            device.Output_Ready = kTrue;
        }
        return;
    }

    window.Set_Input_Line("");
    const std::string tftp_error = kCrLf + "Error opening tftp://" + context.Command_Words[4] + "/" +
                                   context.Command_Words[5];
    if (state_.Tftp_Copy_In == kTrue) {
        if (!reply_came) {
            window.output_text(tftp_error);
            device.Output_Text.clear();
            device.Output_Ready = kFalse;
        }
        window.Set_Input_Line(window.Prompt());
    } else if (state_.Tftp_Copy_Out == kTrue) {
        if (!reply_came) {
            window.output_text(tftp_error);
        } else {
            window.output_text(kCrLf);
            for (int n = 1; n <= 10; ++n) window.output_text("!");
            window.output_text(kCrLf + "[OK]" + kCrLf + cmds_show::Return_Random_Number(state_.Random, 10000, 1000) +
                               " bytes copied in " + cmds_show::Return_Random_Number(state_.Random, 10, 1) + " secs" +
                               kCrLf);
        }
        device.Output_Text.clear();
        device.Output_Ready = kFalse;
        window.Set_Input_Line(window.Prompt());
    } else if (trace) {
        // A target answering at the first hop (or the device itself) is
        // shown on one line.
        if (reply_came && traced.Reached_Hop <= 1) {
            device.Output_Text = kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf + "Tracing the route to " +
                                 target + kCrLf + kCrLf + " 1 " + target + " 4 msec 4 msec *" + kCrLf;
        } else {
            device.Output_Text = kCrLf + trace_header + traced.Lines;
            if (reply_came || traced.Stopped) device.Output_Text += kCrLf;
        }
        window.Set_Input_Line(window.Prompt());
    } else if (!state_.Current_Packet().Port.empty() || !request->Port.empty()) {
        const std::string port = request->Port;
        const std::string trying = kCrLf + "Trying " + target_word + " ..." + kCrLf;
        if (reply_came && port == "80") {
            device.Output_Text = trying + "Open" + kCrLf + "?HTTP/1.0 400 Bad Request" + kCrLf + "Date :" +
                                 general_date(state_.Clock.now()) + " UTC" + kCrLf + "Content-type: text/html" +
                                 kCrLf + "Expires: Thu, 16 Feb 1989 00:00:00 GMT" + kCrLf + kCrLf + kCrLf +
                                 "<H1>400 Bad Request</H1>" + kCrLf + kCrLf + kCrLf + kCrLf + kCrLf + kCrLf +
                                 "[Connection to " + target_word + " closed by foreign host]" + kCrLf;
            device.Output_Ready = kTrue;
        } else if (!reply_came) {
            device.Output_Text = trying + "% Destination unreachable; gateway or host down";
            device.Output_Ready = kTrue;
        }
        // The input line was emptied for the exchange; the prompt comes back
        // as after every other outcome.
        window.Set_Input_Line(window.Prompt());
    } else {
        const bool station = device.Device_Type == "pc";
        if (!station) {
            window.output_text(kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf + "Sending " +
                               request->Ping_Count + ", " + request->Ping_Size + "-byte ICMP Echos to " + target +
                               ", timeout is " + request->Ping_Timeout + " seconds:" + kCrLf);
        }
        // The outcome is decided before the wait: timers that run during it
        // may send traffic of their own and clear the exchange flags.
        const bool success = device.Output_Text == "!!!!!" || reply_came;
        const bool unreachable =
            !success && (Probe_Answer.Kind == "NET-UNREACHABLE" || Probe_Answer.Kind == "HOST-UNREACHABLE");
        const std::string result = station ? (unreachable ? station_unreachable(target, Probe_Answer)
                                                          : station_result(target, success))
                                           : router_result(request->Ping_Count, success,
                                                           Destination_Unreachable == kTrue);
        if (!wait_one_second(state_, window)) return;
        device.Output_Text = result;
    }

    state_.End_Tftp_Transfer();
    device.Console_State.clear();
    device.Output_Ready = kTrue;
    Ping_Reply_Received = 0;
}

void Network_Part::ipx_ping_execute(frmDocument& window) {
    strovan_log::Procedure procedure("ip ping execute");
    Device_Record& device = window.Record;
    auto request = std::make_unique<Packet_Record>(state_.Current_Packet());
    Ping_Reply_Received = 0;
    const Reply_Flag_Reset reply_flag_reset(Ping_Reply_Received);
    device.Console_State.clear();
    request->TTL = 10;
    const std::string target = request->Destination_IP;
    seams_->ipx_route_packet(window, *request);
    // The outcome is decided before the wait: timers that run during it may
    // send traffic of their own and clear the exchange flags.
    const bool success = device.Output_Text == "!!!!!" || Ping_Reply_Received == kTrue;
    window.Set_Input_Line("");
    window.output_text(kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf + "Sending 5, 100-byte ICMP Echos to " +
                       target + ", timeout is 2 seconds:" + kCrLf);
    const std::string result =
        success ? "!!!!!" + kCrLf + "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"
                : "....." + kCrLf + "Success rate is 0 percent (0/5)";
    if (!wait_one_second(state_, window)) return;
    device.Output_Text = result;
    device.Output_Ready = kTrue;
    Ping_Reply_Received = 0;
}

}  // namespace network
