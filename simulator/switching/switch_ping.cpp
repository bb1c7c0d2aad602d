// Ping, traceroute, telnet and the TFTP reachability check from a switch's
// management address: the switch puts the request on its ports itself (to a
// known neighbour, or by flooding) and turns the outcome into console text.

#include <memory>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/line_rules.h"
#include "simulator/devices/vlan_tag.h"
#include "simulator/network/network_part.h"
#include "simulator/show/show_displays.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

const std::string kCrLf = "\r\n";

bool same_network(const std::string& a, const std::string& b, const std::string& mask) {
    const double m = ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(mask));
    return ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(a)), m) ==
           ip_routines::Boolean_And(ip_routines::Converted_Dotted_Decimal_To_Integer(std::string_view(b)), m);
}

// A port spanning tree blocked (a trunk: in VLAN 1's tree) sends nothing of the switch's own.
bool open_cabled(const Interface_Record& port) {
    return port.Cable_Connected == kTrue && !Shut_Down_By_Command(port) && port.Stp_Blocked != kTrue;
}

// The switch's own frames are in its management VLAN: tagged with it on a
// trunk (untagged when it is the native VLAN), untagged out of an access
// port.
std::string management_tag(const Device_Record& device, const Interface_Record& port) {
    // A management VLAN of 0 or below counts as not set, and the frame is then treated as one of
    // the native VLAN.
    const int16_t vlan = device.Switch_Settings.Management_Vlan;
    return Tag_Out_Of_Switch_Port(port, vlan > 0 ? std::to_string(vlan) : std::string(kNativeVlan));
}

}  // namespace

// The request is taken from the global packet, sent by the first step that applies (known
// neighbour, own address, flooding), and then turned into text for telnet, TFTP copy, trace or
// ping. Answers come back as side effects of hand_over: the panel's reply flag, the device's
// Output_Text and the global packet are read as soon as it returns.
void Switch_Part::switch_ip_ping_execute(frmDocument& window) {
    strovan_log::Procedure procedure("switch ip ping execute");
    network::Network_Part* panel_ptr = panel_of(window);
    if (panel_ptr == nullptr) return;
    network::Network_Part& panel = *panel_ptr;
    // Links that just came up are taken into the tree first. One towards another switch starts out
    // blocked there, and open_cabled below relies on that mark to keep the flood off it.
    Place_STP_Links(window);
    Strovan_State& state = window.State();
    Device_Record& device = window.Record;
    const Command_Context& context = state.Current_Command_Context;
    const Switch_Settings& settings = device.Switch_Settings;

    // 1. to 4.
    auto owned = std::make_unique<Packet_Record>(state.Current_Packet());
    // Work goes on in a copy, because each hand_over goes through the global packet. The target,
    // the ping count and the telnet flag must still be readable here after the sending.
    Packet_Record& request = *owned;
    panel.Ping_Reply_Received = 0;
    const network::Network_Part::Reply_Flag_Reset reply_flag_reset(panel.Ping_Reply_Received);
    device.Console_State.clear();
    const std::string target = request.Destination_IP;
    const Interface_Record* current = device.Interfaces.find(device.Current_Interface);
    // Without a valid current interface the source MAC starts out empty; both sending loops below
    // replace it with the MAC of the port they use.
    request.Source_MAC = current != nullptr && device.Current_Interface >= 1 ? current->Mac_Address : std::string{};
    const bool trace = context.Expanded_Words[1] == "traceroute";
    if (trace) {
        request.Traceroute_Text = kCrLf + "\"Type escape sequence to abort.\"" + kCrLf + "Tracing the route to " +
                                  target + kCrLf + kCrLf;
    }
    const std::string trace_header = request.Traceroute_Text;
    if (request.Source_IP.empty()) request.Source_IP = settings.Management_Address;

    // 5. Known neighbours. A shut management interface sends nothing: the
    // switch's own ping, trace, telnet and copy find no answer.
    const bool closed = Management_Interface_Shut(device);
    // Starting with sent as true makes a closed management interface skip all three steps, so the
    // code goes straight to the outcome with no reply.
    bool sent = closed;
    const int ports = port_count(device);
    // The table counts from 1, and the clamp keeps a wrong count from reading past its slots. The
    // entry is copied and the count read again on each pass, so a table that changes during
    // hand_over does no harm to the loop. There is no break: each usable entry for the target gets
    // a request.
    for (int i = 1; !closed && i <= std::clamp<int>(window.Tables.Arp_Count, 0, Window_Tables::kArpSlots); ++i) {
        const Arp_Entry entry = window.Tables.Arp_Table[i];
        if (entry.IP_Address != target) continue;
        const auto index = text::is_numeric(entry.Interface_Number) ? text::to_i16(text::val(entry.Interface_Number))
                                                                    : std::nullopt;
        // An entry whose port number is not numeric or lies outside 1 to ports is passed over
        // without setting sent, so the target can still be reached by flooding.
        if (!index || *index < 1 || *index > ports) continue;
        const Interface_Record& port = device.Interfaces[*index];
        request.Source_MAC = port.Mac_Address;
        request.Destination_MAC = entry.MAC_Address;
        request.VLAN_List = management_tag(device, port);
        request.TTL = 5;
        state.Current_Packet() = request;
        hand_over(panel, window, entry.Interface_Name);
        // This records the sending, not an answer: a known neighbour that stays silent is not
        // tried again by flooding.
        sent = true;
    }
    // 6. The own address.
    if (!sent && target == settings.Management_Address && !target.empty()) {
        // The switch answers itself without a packet. The test for an empty target keeps it from
        // matching a management address that was never set.
        sent = true;
        panel.Ping_Reply_Received = kTrue;
    }
    // 7. Flooding.
    if (!sent) {
        // A flooded request names no station's MAC unless the gateway's is
        // known: whatever the packet last carried would make the addressed
        // device pass it by.
        request.Destination_MAC.clear();
        const bool other_network = !same_network(target, settings.Management_Address, settings.Management_Netmask);
        if (other_network) {
            request.Destination_IP = settings.Default_Gateway;
            if (!settings.Default_Gateway.empty()) {
                // This sends its ARP requests through the global packet too. The ping request is
                // untouched in its own copy and is put back there for each port below.
                resolve_gateway(panel, window, settings.Default_Gateway);
                request.Destination_IP = target;
            }
            for (int i = 1; i <= std::clamp<int>(window.Tables.Arp_Count, 0, Window_Tables::kArpSlots); ++i) {
                if (window.Tables.Arp_Table[i].IP_Address != request.Destination_IP) continue;
                request.Destination_MAC = window.Tables.Arp_Table[i].MAC_Address;
                break;
            }
        }
        // The flood ends at the first reply: if port 3 brings it, port 4 and those after it send
        // nothing.
        for (int i = 1; i <= ports && panel.Ping_Reply_Received == 0; ++i) {
            const Interface_Record& port = device.Interfaces[i];
            if (!open_cabled(port)) continue;
            request.Source_MAC = port.Mac_Address;
            request.VLAN_List = management_tag(device, port);
            const std::string name = port.Interface_Name;
            // Each port starts from the request again, so that nothing the previous port's frame
            // left in the global packet goes out with it.
            state.Current_Packet() = request;
            hand_over(panel, window, name);
        }
    }

    // The outcome, decided before any wait.
    const bool reply = panel.Ping_Reply_Received == kTrue;
    // Five exclamation marks in Output_Text count as an answer as well as the flag. Only telnet
    // and ping use this wider test; the TFTP copies and the trace go by the flag alone.
    const bool success = device.Output_Text == "!!!!!" || reply;
    if (request.Telnet_Info.Telnet_Flag == kTrue) {
        if (success) {
            // What the answer left to say (no telnet there, no free line)
            // is the switch's to print; only the reply marker goes.
            if (device.Output_Text == "!!!!!") {
                device.Output_Text.clear();
                device.Output_Ready = kFalse;
            }
        } else {
            device.Output_Text = kCrLf + "Trying " + context.Command_Words[2] + " ..." + kCrLf +
                                 "% Destination unreachable; gateway or host down";
            device.Output_Ready = kTrue;
        }
        // Telnet is finished here: it sets no prompt and does not reach the clearing at the end of
        // the method.
        return;
    }
    const std::string tftp_error =
        kCrLf + "Error opening tftp://" + context.Command_Words[4] + "/" + context.Command_Words[5];
    if (state.Tftp_Copy_In == kTrue) {
        if (!reply) window.output_text(tftp_error);
        device.Output_Text.clear();
        device.Output_Ready = kFalse;
        window.Set_Input_Line(window.Prompt());
    } else if (state.Tftp_Copy_Out == kTrue) {
        if (!reply) {
            window.output_text(tftp_error);
        } else {
            window.output_text(kCrLf);
            for (int n = 1; n <= 10; ++n) window.output_text("!");
            // The byte count and the seconds are drawn from the random state, not measured from a
            // transfer.
            window.output_text(kCrLf + "[OK]" + kCrLf + cmds_show::Return_Random_Number(state.Random, 10000, 1000) +
                               " bytes copied in " + cmds_show::Return_Random_Number(state.Random, 10, 1) + " secs" +
                               kCrLf);
        }
        device.Output_Text.clear();
        device.Output_Ready = kFalse;
        window.Set_Input_Line(window.Prompt());
    } else if (trace) {
        device.Output_Text = kCrLf + trace_header;
        if (reply) {
            // The hops are read from the global packet as the last hand_over left it; the local
            // request still holds only the header.
            const std::string& hops = state.Current_Packet().Traceroute_Text;
            if (hops.empty()) device.Output_Text = " 1 " + target + " 4msec 4msec *" + kCrLf;
            else device.Output_Text += hops + kCrLf;
        } else {
            // Without a reply the trace shows ten hops of stars, from "  1  *  *  *" to "  10  *
            // *  *".
            for (int n = 1; n <= 10; ++n) device.Output_Text += "  " + std::to_string(n) + "  *  *  *" + kCrLf;
        }
        window.Set_Input_Line(window.Prompt());
    } else {
        window.Set_Input_Line("");
        // This model prints a single line, alive or no answer, without the echo heading or the
        // success rate.
        const bool cat = device.Device_Type == "Switch5000";
        if (!cat) {
            window.output_text(kCrLf + kCrLf + "Type escape sequence to abort." + kCrLf + "Sending " +
                               request.Ping_Count + ", " + request.Ping_Size + "-byte ICMP Echos to " + target +
                               ", timeout is " + request.Ping_Timeout + " seconds:" + kCrLf);
        }
        std::string result;
        if (cat) {
            result = success ? kCrLf + target + " is alive" : kCrLf + "no answer from " + target;
        } else {
            const std::string& count_text = request.Ping_Count;
            // One outcome stands for all echoes. A count of "5" gives "!!!!!" and 100 percent
            // (5/5), or "....." and 0 percent (0/5). A negative count, or one too large for 16
            // bits, prints no marks.
            const size_t count = static_cast<size_t>(std::max<int>(0, text::to_i16(text::val(count_text)).value_or(0)));
            result = success ? std::string(count, '!') + kCrLf + "Success rate is 100 percent (" + count_text + "/" +
                                   count_text + "), round-trip min/avg/max = 1/2/4 ms"
                             : std::string(count, '.') + kCrLf + "Success rate is 0 percent (0/" + count_text + ")";
        }
        // The number and the address are noted before the wait. Afterwards the window is looked up
        // by number and only the pointers are compared, since window and device may no longer
        // exist.
        const int16_t own_number = window.MyrouterNum;
        const frmDocument* before = &window;
        // Events are served during this second, so other code can change the reply flag and the
        // packet. The result text is therefore complete beforehand and goes into Output_Text only
        // afterwards.
        state.Timers.wait_serving_events(1000);
        // A window unloaded during the wait is not touched again.
        if (state.Device_Form(own_number) != before) return;
        window.Set_Input_Line(window.Prompt());
        device.Output_Text = result;
    }
    device.Output_Ready = kTrue;
    // Both TFTP copies, the trace and the ping end here; telnet and a window that closed during
    // the wait have already returned.
    panel.Ping_Reply_Received = 0;
    state.End_Tftp_Transfer();
}

// Nothing is returned, whether or not the gateway answered: the caller looks in the ARP table
// afterwards. The global packet is overwritten, so the caller must set its own request again
// before sending.
void Switch_Part::resolve_gateway(network::Network_Part& panel, frmDocument& window, const std::string& gateway) {
    // The gateway's MAC address: an ARP request from the management address
    // flooded out of the open, cabled ports, until one answers.
    Device_Record& device = window.Record;
    auto owned = std::make_unique<Packet_Record>();
    Packet_Record& request = *owned;
    // An answer left over from an earlier request would end the loop before the first port had
    // sent.
    panel.Arp_Reply_Received = 0;
    for (int i = 1; i <= port_count(device) && panel.Arp_Reply_Received == 0; ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (!open_cabled(port)) continue;
        // Each port's request is built from an empty record, so it carries only the fields set
        // below.
        request = Packet_Record{};
        request.Protocol = "IP";
        request.Packet_Kind = "ARP-REQUEST";
        request.Destination_IP = gateway;
        request.Destination_MAC = network::kBroadcastMac;
        request.Source_IP = device.Switch_Settings.Management_Address;
        request.Source_MAC = port.Mac_Address;
        request.L2_Encapsulation = port.Layer2_Type;
        request.Sender_Out_Interface = port.Interface_Name;
        request.VLAN_List = management_tag(device, port);
        request.TTL = 1;
        const std::string name = port.Interface_Name;
        window.State().Current_Packet() = request;
        hand_over(panel, window, name);
    }
    panel.Arp_Reply_Received = 0;
}

}  // namespace switching
