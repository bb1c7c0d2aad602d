#include "simulator/commands/interface_settings.h"

#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/wan_commands.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_defaults.h"
#include "simulator/devices/modes.h"

namespace execute_cmd {

namespace {

void clear_frame_relay_maps(Interface_Record& port) {
    for (int k = 1; k <= Interface_Record::kMaxFrameRelayMaps; ++k) port.Frame_Relay_Maps[k] = Frame_Map_Record{};
    port.Frame_Map_Count = 0;
}

// "Serial0" gives "Se0", as the PPP debugging names interfaces.
std::string short_name(std::string name) {
    for (std::size_t at; (at = name.find("rial")) != std::string::npos;) name.erase(at, 4);
    return name;
}

bool is_bri(const Interface_Record& port) { return text::ucase(text::left(port.Interface_Name, 3)) == "BRI"; }

// The two B channels that follow a BRI interface in the table.
template <class Visit>
void for_each_b_channel(Device_Record& device, Visit&& visit) {
    for (int offset = 1; offset <= 2; ++offset) {
        if (Interface_Record* channel = device.Interfaces.find(device.Current_Interface + offset)) visit(*channel);
    }
}

void shut(Command_Run& run, Interface_Record& port) {
    Device_Record& device = run.device;
    if (is_true(port.Shutdown)) return;
    port.Shutdown = kTrue;
    std::string text = kCrLf + "%LINK-5-CHANGED: Interface " + port.Interface_Name +
                       ", changed state to administratively down";
    if (port.Encapsulation == "FRAME-RELAY") {
        const int count = std::min<int>(port.Dlci_Count, Interface_Record::kMaxDlcis);
        for (int k = 1; k <= count; ++k) {
            text += kCrLf + "23:46:41: %FR-5-DLCICHANGE: Interface " + port.Interface_Name + "- DLCI " +
                    port.Dlcis[k] + " state changed to DELETED ";
        }
    }
    if (port.Encapsulation == "PPP" && is_true(device.Debug_Ppp_Negotiation)) {
        const std::string stamp = "00:05:39: " + short_name(port.Interface_Name);
        text += kCrLf + stamp + " IPCP: State is Closed" + kCrLf + stamp + " CDPCP: State is Closed" + kCrLf +
                stamp + " PPP: Phase is TERMINATING [0 sess, 1 load]" + kCrLf + stamp + " LCP: State is Closed" +
                kCrLf + stamp + " PPP: Phase is DOWN [0 sess, 1 load]" + kCrLf + stamp + " IPCP: Remove route to ";
        if (frmDocument* window = run.state.Device_Form(device.Device_Number)) {
            text += run.state.network().Return_Arp_Entry(*window, device.Current_Interface);
        }
    }
    reply(device, text);
    if (is_bri(port)) {
        port.Isdn_Active = kFalse;
        for_each_b_channel(device, [](Interface_Record& channel) { channel.Shutdown = kTrue; });
    }
    // A shut BRI or dialer interface hangs its call up: the far end is down
    // at once too.
    if (is_bri(port) || text::ucase(text::left(port.Interface_Name, 6)) == "DIALER") {
        port.Spoofing = kFalse;
        run.state.network().Hang_Up_Call(device, device.Current_Interface);
    }
}

void open(Command_Run& run, Interface_Record& port) {
    Device_Record& device = run.device;
    if (port.Interface_Name.compare(0, 3, "Bri") == 0 && is_true(device.Pri_Group)) return;
    if (!is_true(port.Shutdown)) return;
    port.Shutdown = kFalse;
    // The port is enabled and its link comes up; its line protocol is not
    // this command's to decide. It comes up at the layer-2 timer's tick once
    // keepalive reception has accepted what the far end sends, by the rules
    // that decide it (clock rate, encapsulation, PPP authentication, the far
    // end's shut state), whichever end opened last. A BRI's line is spoofed
    // and up at once; its calls decide the rest.
    port.Status = "up";
    if (is_bri(port)) {
        port.Layer2_State = 0;
        port.Line_Protocol = "up";
    }
    // A switch's spanning tree takes the link in afresh at each end
    // (listening and learning towards another switch).
    port.Stp_Link_Seen = kFalse;
    if (frmDocument* window = device.Device_Number >= 1 ? run.state.Device_Form(device.Device_Number) : nullptr)
        run.state.network().Link_Came_Up(*window, port.Interface_Name);
    if (port.Encapsulation == "PPP" && is_true(device.Debug_Ppp_Negotiation)) {
        // Printed at once, in two parts, before the command's own reply.
        const std::string trace =
            Various_Functions::Show_PPP_Negotiation_Debug(run.state, device, device.Current_Interface);
        if (frmDocument* window = run.state.Device_Form(device.Device_Number)) {
            const std::size_t half = (trace.size() + 1) / 2;
            window->output_text(trace.substr(0, half));
            window->output_text(trace.substr(half));
        }
    }
    reply(device, kCrLf + "%LINK-3-UPDOWN: Interface " + port.Interface_Name + ", changed state to up");
    if (is_bri(port)) {
        for_each_b_channel(device, [](Interface_Record& channel) { channel.Shutdown = kFalse; });
    }
}

bool is_whole_number(const std::string& word) {
    if (word.empty()) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

void Bandwidth_Command(Command_Run& run) {
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    if (is_true(run.context.Negate_Flag)) {
        // Back to what the interface's kind starts with.
        port->Bandwidth = Start_Bandwidth(run.device.Interfaces, *port);
    } else if (!run.context.Command_Words[2].empty()) {
        port->Bandwidth = run.context.Command_Words[2];
    }
    // OSPF's cost follows the bandwidth unless one was typed.
    if (!port->Ospf_Cost_Typed) port->Ospf_Cost = Ospf_Cost_Of_Bandwidth(run.device.Interfaces, *port);
}

void Description_Command(Command_Run& run) {
    if (run.device.Cli_Mode <= global::Mode_Global_Config) return;
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    if (is_true(run.context.Negate_Flag)) {
        port->Description.clear();
        return;
    }
    // The text after the command word; "description" alone (the path of
    // its negated form) has none and changes nothing.
    const std::string line = text::trim_blanks(run.context.Normalized_Line);
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos) port->Description = line.substr(blank + 1);
}

void Encapsulation_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    Interface_Record* port = current_interface(device);
    if (port == nullptr) return;
    const int16_t self = device.Current_Interface;
    const std::string& keyword = context.Expanded_Words[2];
    const std::string upper = text::ucase(keyword);

    if (keyword == "frame-relay") {
        port->Encapsulation = "FRAME-RELAY";
        port->Layer2_Type = "FRAME-RELAY";
        if (is_true(port->Has_Subinterfaces)) {
            for_each_subinterface(device, self, [](Interface_Record& sub) {
                sub.Encapsulation = "FRAME-RELAY";
                sub.Layer2_Type = "FRAME-RELAY";
            });
        }
    }
    if (context.Expanded_Words[3] == "ietf") port->Layer2_Type = "IETF";
    if (upper == "PPP") {
        if (!is_true(context.Negate_Flag)) {
            port->Layer2_Type = "PPP";
            port->Encapsulation = "PPP";
        }
    } else if (upper == "HDLC") {
        port->Layer2_Type = "HDLC";
        port->Encapsulation = "HDLC";
        // Only this link leaves frame relay: its own maps and those of its
        // sub-interfaces go, the other interfaces keep theirs.
        clear_frame_relay_maps(*port);
        for_each_subinterface(device, self, [](Interface_Record& sub) { clear_frame_relay_maps(sub); });
    }
    const std::string& number = context.Command_Words[3];
    if (keyword == "isl" && is_whole_number(number) && device.Series == "2600") {
        port->Dot1q[Interface_Record::kDot1qKeyword] = "isl";
        port->Dot1q[Interface_Record::kDot1qVlan] = number;
    }
    if (keyword == "dot1q" && is_whole_number(number)) {
        port->Dot1q[Interface_Record::kDot1qKeyword] = "dot1q";
        port->Dot1q[Interface_Record::kDot1qVlan] = number;
    }
    if (is_true(port->Has_Subinterfaces)) {
        const std::string layer2 = port->Layer2_Type;
        for_each_subinterface(device, self, [&](Interface_Record& sub) { sub.Layer2_Type = layer2; });
    }
}

void Shutdown_Command(Command_Run& run) {
    Interface_Record* port = current_interface(run.device);
    if (port == nullptr) return;
    if (is_true(run.context.Negate_Flag)) {
        open(run, *port);
    } else {
        shut(run, *port);
    }
}

}  // namespace execute_cmd
