/*
 * Builds the "show interfaces" text in two ways. Build_Show_Interfaces walks the ports by listing
 * position, makes a listing_block for each and adds the PRI channels;
 * Build_Show_Interfaces_Specific resolves a typed name to one slot and builds that block itself.
 * Both share the add_ helpers, which append to the caller's string, so the order of calls is the
 * order on screen. The two ways differ in how a port counts as up, in the PPP texts and in what a
 * sub-interface shows, so a change to one does not carry over to the other.
 */
#include "simulator/show/interface_displays.h"

#include <algorithm>
#include <initializer_list>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_defaults.h"
#include "simulator/devices/interface_names.h"

namespace {

const std::string kCrLf = "\r\n";

void add_lines(std::string& out, std::initializer_list<const char*> lines) {
    for (const char* line : lines) out += std::string(line) + kCrLf;
}

// rfind from position 0 can match only at the start, so this is a prefix test; it is
// case-sensitive.
bool starts_with(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

std::string lance_line(const Interface_Record& port) {
    return "  Hardware is Lance, address is " + port.Mac_Address + " (bia " + port.Mac_Address + ")" + kCrLf;
}

// Description, address, MTU and encapsulation lines, alike in both displays.
void add_settings(std::string& out, const Interface_Record& port, const std::string& bandwidth) {
    if (!port.Description.empty()) out += "  Description: " + port.Description + kCrLf;
    if (!port.Ip_Address.empty()) {
        out += "  Internet address is " + port.Ip_Address + "/" + std::to_string(port.Prefix_Length) + kCrLf;
    }
    out += "  MTU 1500 bytes, BW " + bandwidth + " Kbit, DLY 1000 usec, rely 255/255, load 1/255" + kCrLf;
    out += "  Encapsulation " + port.Encapsulation + ", loopback not set, keepalive set (10 sec)" + kCrLf;
}

void add_frame_relay(std::string& out, const Interface_Record& port) {
    if (port.Encapsulation != "FRAME-RELAY") return;
    if (port.Line_Protocol == "up") {
        out += "  LMI enq sent  1472, LMI stat recvd 1472, LMI upd recvd 0, DTE LMI up" + kCrLf;
    } else if (port.Line_Protocol == "down") {
        out += "  LMI enq sent  0, LMI stat recvd 0, LMI upd recvd 0, DTE LMI down" + kCrLf;
    } else {
        // A line protocol that is neither up nor down ends here, before anything was appended, so
        // the port gets no LMI lines at all.
        return;
    }
    out += "  LMI enq recvd 0, LMI stat sent  0, LMI upd sent  0" + kCrLf;
    // Cisco LMI runs on DLCI 1023, the ANSI and Q.933 types on DLCI 0. The std::string is needed
    // because two character pointers cannot be joined with +.
    out += std::string(port.Lmi_Type == "cisco" ? "  LMI DLCI 1023" : "  LMI DLCI 0") + "  LMI type is " +
           port.Lmi_Type + "  frame relay DTE" + kCrLf;
    add_lines(out, {"  FR SVC disabled, LAPF state down",
                    "  Broadcast queue 0/64, broadcasts sent/dropped 0/0, interface broadcasts 300"});
}

void add_speed_and_arp(std::string& out, const Interface_Record& port) {
    if (starts_with(port.Interface_Name, "Fa")) out += "  Auto-duplex, Auto Speed, 100BaseTX/FX" + kCrLf;
    if (port.Encapsulation == "ARPA") out += "  ARP type: ARPA, ARP Timeout 04:00:00" + kCrLf;
}

// The counter lines; the listing of all interfaces quotes "show interface"
// and gives loopbacks a shorter block, the single-interface display does not.
void add_counters(std::string& out, bool quoted, bool loopback) {
    out += "  Last input 00:00:00, output 00:00:00, output hang never" + kCrLf;
    out += quoted ? "  Last clearing of \"show interface\" counters never" + kCrLf
                  : "  Last clearing of show interface counters never" + kCrLf;
    add_lines(out, {"  Queueing strategy: fifo", "  Output queue 0/40, 0 drops; input queue 0/75, 0 drops",
                    "  5 minute input rate 1000 bits/sec, 2 packets/sec",
                    "  5 minute output rate 1000 bits/sec, 2 packets/sec",
                    "     0 packets input, 0 bytes, 0 no buffer",
                    "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles",
                    "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort"});
    // Loopbacks leave out the dribble, babble and carrier lines; the buffer line after the branch
    // is common to both.
    if (loopback) {
        add_lines(out, {"     0 packets output, 0 bytes, 0 underruns",
                        "     0 output errors, 0 collisions, 0 interface resets"});
    } else {
        add_lines(out, {"     0 input packets with dribble condition detected",
                        "     0 packets output, 0 bytes, 0 underruns",
                        "     0 output errors, 0 collisions, 0 interface resets",
                        "     0 babbles, 0 late collision, 0 deferred", "     0 lost carrier, 0 no carrier"});
    }
    out += "     0 output buffer failures, 0 output buffers swapped out" + kCrLf;
}

std::string listing_block(const DynTable<Interface_Record>& interfaces, const Interface_Record& port) {
    std::string out;
    const std::string& media = port.Media;
    // The name is printed for these media only. A new media value needs an entry here and a
    // hardware line in the chain below.
    if (media == "ETHERNET" || media == "SERIAL" || media == "BRI" || media == "SUBINT" || media == "LOOPBACK" ||
        media == "DIALER") {
        out += port.Interface_Name;
    }
    // The order matters: shutdown overrides the rest, and BRI ports are judged by Spoofing, with
    // Status and Line_Protocol unread.
    if (is_true(port.Shutdown)) {
        out += " is administratively down, line protocol is down";
    } else if (starts_with(port.Interface_Name, "Bri")) {
        out += is_true(port.Spoofing) ? " is up (spoofing), line protocol is up" : " is down, line protocol is down";
    } else {
        out += " is " + port.Status + ", line protocol is " + port.Line_Protocol;
    }
    out += kCrLf;

    if (media == "ETHERNET") {
        out += lance_line(port);
    } else if (media == "SERIAL") {
        out += "  Hardware is HD64570" + kCrLf;
    } else if (media == "BRI") {
        out += "  Hardware is BRI" + kCrLf;
    } else if (media == "SUBINT") {
        // A sub-interface has a media value of its own, so the first letter of its name tells the
        // hardware: "Serial0.1" gets the serial chip, "FastEthernet0.1" the Ethernet one with its
        // MAC address.
        out += starts_with(port.Interface_Name, "S")
                   ? "  Hardware is HD64570" + kCrLf
                   : "  Hardware is AmdFE, address is " + port.Mac_Address + " (bia " + port.Mac_Address + ")" + kCrLf;
    } else if (media == "LOOPBACK") {
        out += "  Hardware is LOOPBACK" + kCrLf;
    } else if (media == "DIALER") {
        out += "  Hardware is Unknown" + kCrLf;
    }
    add_settings(out, port, Bandwidth_In_Use(interfaces, port));
    add_frame_relay(out, port);
    add_speed_and_arp(out, port);
    // Sub-interfaces end here, without PPP state or counters; the frame relay lines above can
    // still appear for them.
    if (port.Parent_Interface != 0) return out;

    if (port.Encapsulation == "PPP") {
        if (port.Line_Protocol == "up") {
            add_lines(out, {"  LCP Open", "  Open: IPCP, CDPCP"});
        } else {
            add_lines(out, {"  LCP Closed", "  Closed: IPCP , CDPCP"});
        }
    }
    add_counters(out, true, starts_with(port.Interface_Name, "L"));
    return out;
}

// The counters of a channel that never carried traffic.
void add_idle_counters(std::string& out, const std::string& indent, int resets) {
    for (const char* line : {"5 minute input rate 0 bits/sec, 0 packets/sec",
                             "5 minute output rate 0 bits/sec, 0 packets/sec", "0 packets input, 0 bytes, 0 no buffer",
                             "Received 0 broadcasts, 0 runts, 0 giants, 0 throttles",
                             "0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort",
                             "0 packets output, 0 bytes, 0 underruns"}) {
        out += indent + line + kCrLf;
    }
    out += indent + "0 output errors, 0 collisions, " + std::to_string(resets) + " interface resets" + kCrLf;
    out += indent + "0 output buffer failures, 0 output buffers swapped out" + kCrLf;
    out += indent + "0 carrier transitions" + kCrLf;
}

// Channels are numbered from 0, so 23 is the last one of a T1 PRI, its signalling channel, and the
// only one shown as up.
std::string pri_channel_block(int channel) {
    std::string out = "Serial0/0:" + std::to_string(channel) +
                      (channel == 23 ? " is up, line protocol is up" : " is down, line protocol is down") + kCrLf;
    add_lines(out, {"   Hardware is DSX1",
                    "   MTU 1500 bytes, BW 64 Kbit, DLY 20000 usec,",
                    "   reliability 255/255, txload 1/255, rxload 1/255",
                    "   Encapsulation HDLC, loopback not set",
                    "   Keepalive set (10 sec)",
                    "   Last input never, output never, output hang never",
                    "   Last clearing of \"show interface\" counters never",
                    "   Input queue: 0/75/0 (size/max/drops); Total output drops: 14",
                    "   Queueing strategy: weighted fair",
                    "   Output queue: 0/1000/64/0 (size/max total/threshold/drops)",
                    "   Conversations  0/0/256 (active/max active/max total)",
                    "   Reserved Conversations 0/0 (allocated/max allocated)"});
    add_idle_counters(out, "   ", 4);
    out += "   Timeslot(s) Used:" + std::to_string(channel) + ", Transmitter delay is 0 flags" + kCrLf;
    return out;
}

// Constant text: the second channel is shown down even when the first is up through spoofing.
void add_second_b_channel(std::string& out) {
    add_lines(out, {"Bri0/0:2 is down, line protocol is down",
                    "  Hardware is BRI",
                    "  MTU 1500 bytes, BW 64 Kbit, DLY 20000 usec,",
                    "  reliability 255/255, txload 1/255, rxload 1/255",
                    "  Encapsulation PPP, loopback not set",
                    "  Keepalive set (10 sec)",
                    "  LCP Closed, multilink Closed",
                    "  Closed: IPCP , CDPCP",
                    "  Last input never, output never, output hang never",
                    "  Last clearing of \"show interface\" counters never",
                    "  Queueing strategy: fifo",
                    "  Output queue 0/40, 0 drops; input queue 0/75, 0 drops"});
    add_idle_counters(out, "     ", 0);
}

}  // namespace

namespace main_bas {

std::string Build_Show_Interfaces(const Device_Record& device) {
    strovan_log::Procedure procedure("build show interfaces");
    std::string out = kCrLf;
    const int last = Various_Functions::interface_slot_limit(device);
    // Each pass prints the slots whose Position equals the current one: with positions 2 and 1 in
    // slots 1 and 2, slot 2 comes first. Slots that share a position follow in slot order, and a
    // Position of 0 or above last is not listed.
    for (int position = 1; position <= last; ++position) {
        for (int i = 1; i <= last; ++i) {
            if (device.Interfaces[i].Position == position) out += listing_block(device.Interfaces, device.Interfaces[i]);
        }
    }
    if (is_true(device.Pri_Group)) {
        for (int channel = 0; channel <= 23; ++channel) out += pri_channel_block(channel);
    }
    return out;
}

std::string Build_Show_Interfaces_Specific(Strovan_State& state, std::string word3, std::string word4) {
    strovan_log::Procedure procedure("build show interfaces specific");
    Device_Record& device = state.Current_Device_Record();
    const Command_Context& context = state.Current_Command_Context;

    std::string no_number;
    // After "bri0" a fourth word "1" is a channel number and not part of the name, so
    // Parse_Interface_Name gets an empty string in its place. For "bri 0 1 2" the fourth word is
    // "0" and is passed on as it is.
    const bool channel_word = text::lcase(word3) == "bri0" && word4 == "1";
    const int16_t slot = Various_Functions::Parse_Interface_Name(device, word3, channel_word ? no_number : word4);
    // Slot 0 means that no interface matched. The return has to come before the table is indexed
    // with it.
    if (slot == 0) {
        execute_cmd::Invalid_Input_Marker(device, state.Caret_Column);
        return device.Output_Text;
    }
    const Interface_Record& port = device.Interfaces[slot];
    // The channel numbers 1 and 2 are words 4 and 5 after "bri0", but words 5 and 6 when the name
    // is typed as "bri 0".
    const bool b_channels = (context.Command_Words[4] == "1" && context.Command_Words[5] == "2") ||
                            (context.Command_Words[5] == "1" && context.Command_Words[6] == "2");

    std::string out = kCrLf + port.Interface_Name;
    if (b_channels) {
        // The device's own wording, doubled "is" included.
        out += ":1 is ";
        if (is_true(port.Shutdown)) {
            out += "administratively down, line protocol is down";
        } else if (is_true(port.Spoofing)) {
            out += "is up (spoofing), line protocol is up";
        } else {
            out += "is down, line protocol is down";
        }
    } else if (is_true(port.Shutdown)) {
        out += " is administratively down, line protocol is down";
    } else {
        // A cabled port whose link went down is down, as the brief list and
        // the full list say; a port without a cable is up only on a cloud.
        const bool up = port.Status == "up" && (is_true(port.Frame_Relay_Connected) || is_true(port.Cable_Connected));
        out += std::string(up ? " is up" : " is down") + ", line protocol is " + port.Line_Protocol;
    }
    out += kCrLf;

    // Other media, such as loopbacks and sub-interfaces, get no hardware line in this display.
    if (port.Media == "ETHERNET") {
        out += lance_line(port);
    } else if (port.Media == "SERIAL") {
        out += "  Hardware is HD64570" + kCrLf;
    } else if (port.Media == "BRI") {
        out += "  Hardware is BRI" + kCrLf;
    }
    add_settings(out, port, Bandwidth_In_Use(device.Interfaces, port));
    add_speed_and_arp(out, port);
    // A sub-interface leaves out the frame relay lines here, unlike in the full listing, along
    // with PPP state and counters.
    if (port.Is_Subinterface == 0) {
        add_frame_relay(out, port);
        if (port.Encapsulation == "PPP") {
            if (port.Line_Protocol == "up") {
                add_lines(out, {"  LCP Open", "  Open: IPCP, CDPCP"});
            } else if (port.Shutdown == 0) {
                // PPP that is not up on an enabled port is shown as still negotiating; the full
                // listing has no such case and shows it closed.
                add_lines(out, {"  LCP ACKRCVD", "  Closed: IPCP , CDPCP"});
            } else {
                add_lines(out, {"  LCP Closed", "  Closed: IPCP , CDPCP"});
            }
        }
        add_counters(out, false, false);
    }
    // Everything above describes the first channel, counters included, so the second one has to be
    // added last.
    if (b_channels) add_second_b_channel(out);
    return out;
}

}  // namespace main_bas
