// The CDP timer of a device window (advertisements out of every eligible
// interface, ageing of the neighbour table) and the NTP client (the request
// to the configured server and the clock set from its reply).

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/network/network_part.h"

namespace network {

namespace {

constexpr char kCdpMac[] = "0100.0CCC.CCCC";
constexpr int32_t kCdpCounterLimit = 5000;
constexpr int16_t kNtpSendLimit = 100;
constexpr int16_t kNtpTtl = 5;
// How often a client that has not heard its server asks again, in ticks of
// the CDP timer: well inside the 64-s poll interval, so that a client named
// before its line or its route to the server was up is synchronised within
// half a minute of the server becoming reachable, as a real one's first
// burst of requests does.
constexpr int kNtpRetrySeconds = 20;
constexpr int kNtpRetryTicks = kNtpRetrySeconds * 1000 / frmDocument::kTimerCdpInterval;

bool is_switch(const Device_Record& device) { return text::left(device.Device_Type, 1) == "S"; }

// Neighbours whose holdtime ran out go; the others close up in their order.
void age_neighbours(Device_Record& device, int16_t now) {
    const int count = std::clamp<int>(device.Cdp_Neighbor_Count, 0, Device_Record::kMaxCdpNeighbors);
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        const Cdp_Neighbor& neighbour = device.Cdp_Neighbors[k];
        // The counter may have wrapped since the neighbour was heard.
        if (device.Cdp_Settings.Cdp_Holdtime - platform::elapsed_ticks(neighbour.Last_Heard, now) < 1) continue;
        ++kept;
        if (kept != k) device.Cdp_Neighbors[kept] = neighbour;
    }
    device.Cdp_Neighbor_Count = static_cast<int16_t>(kept);
}

}  // namespace

void Network_Part::TimerCDP_Work(frmDocument& window) {
    strovan_log::Procedure procedure("CdP Timer()");
    Device_Record& device = window.Record;
    if (device.Device_Type == "pc") return;
    Poll_NTP_Server(window);
    int32_t& counter = window.Tables.CDP_Counter;
    ++counter;
    if (counter > kCdpCounterLimit) counter = 0;
    const Cdp_Settings_Record& settings = device.Cdp_Settings;
    if (settings.Cdp_Run == kFalse) return;
    if (settings.Cdp_Timer / 12.0 <= counter) {
        counter = 1;
        Send_CDP_Frames(window);
    }
    age_neighbours(window.Record, state_.Tick_Count);
}

void Network_Part::Send_CDP_Frames(frmDocument& window) {
    const int16_t last = Various_Functions::interface_slot_limit(window.Record);
    std::string device_name = "Router" + std::to_string(window.Record.Device_Number);
    // One frame per tick, each interface overwriting its own fields.
    auto frame = std::make_unique<Packet_Record>();
    std::string dlcis_sent;
    const auto send = [&](std::string interface_name) {
        state_.Current_Packet() = *frame;
        packet_into_panel(device_name, interface_name);
    };
    for (int i = 1; i <= last; ++i) {
        // A delivery may change the record; read it afresh for every interface.
        const Device_Record& device = window.Record;
        const Interface_Record& port = device.Interfaces[i];
        if (port.Cdp_Enabled != kTrue || (port.Status != "up" && port.Stp_Blocked != kTrue)) continue;
        frame->Destination_MAC = kCdpMac;
        frame->Source_MAC = port.Mac_Address;
        frame->L2_Encapsulation = port.Layer2_Type;
        frame->Keepalive_Flag = 0;
        Cdp_Info_Record& cdp = frame->CDP_Info;
        cdp.CDP_Flag = kTrue;
        cdp.CDP_Version = "1";
        cdp.CDP_Device_ID = device.Hostname.empty() ? device.Device_Type : device.Hostname;
        cdp.CDP_Port_ID = port.Interface_Name;
        cdp.CDP_Interface_Number = std::to_string(i);
        cdp.CDP_Platform = device.Model;
        cdp.CDP_Capabilities = is_switch(device) ? " T S" : "R";
        cdp.CDP_Address = is_switch(device) ? device.Switch_Settings.Management_Address : port.Ip_Address;
        cdp.CDP_Device_Number = static_cast<float>(device.Device_Number);
        if (port.Encapsulation != "FRAME-RELAY") {
            send(port.Interface_Name);
            continue;
        }
        // Copies: a delivery may change the interface's tables.
        const Interface_Record sender = port;
        for (int j = 1; j <= std::clamp<int>(sender.Frame_Map_Count, 0, Interface_Record::kMaxFrameRelayMaps); ++j) {
            if (sender.Frame_Relay_Maps[j].Broadcast != kTrue) continue;
            frame->DLCI = sender.Frame_Relay_Maps[j].Map_Dlci;
            dlcis_sent += "," + frame->DLCI;
            send(sender.Interface_Name);
        }
        for (int j = 1; j <= std::clamp<int>(sender.Dlci_Count, 0, Interface_Record::kMaxDlcis); ++j) {
            // A plain substring test, as the devices' own list check does.
            if (dlcis_sent.find(sender.Dlcis[j]) != std::string::npos) continue;
            frame->DLCI = sender.Dlcis[j];
            dlcis_sent += "," + frame->DLCI;
            send(sender.Interface_Name);
        }
    }
}

void Network_Part::Send_NTP_Packet(frmDocument& window) {
    int16_t& sends = window.Tables.Ntp_Send_Count;
    // Held above the limit rather than wrapping back below it.
    if (sends <= kNtpSendLimit) ++sends;
    send_ntp_request(window, state_.Current_Device_Record().Ntp);
    if (sends > kNtpSendLimit) window.Record.Console_State.clear();
}

void Network_Part::Poll_NTP_Server(frmDocument& window) {
    const Ntp_Record& ntp = window.Record.Ntp;
    int16_t& ticks = window.Tables.Ntp_Poll_Ticks;
    const bool waiting = window.Record.Device_Type == "router" && ntp.Master != kTrue &&
                         !text::trim_blanks(ntp.Server).empty() && ntp.Time_Text.empty();
    if (!waiting) {
        ticks = 0;
        return;
    }
    if (++ticks < kNtpRetryTicks) return;
    ticks = 0;
    // Not a console's command: whatever the working copy shows a console is
    // left as it was.
    Device_Record& working = state_.Current_Device_Record();
    const std::string output_text = working.Output_Text;
    const int16_t output_ready = working.Output_Ready;
    const Ntp_Record configured = ntp;
    send_ntp_request(window, configured);
    working.Output_Text = output_text;
    working.Output_Ready = output_ready;
}

void Network_Part::send_ntp_request(frmDocument& window, const Ntp_Record& configured) {
    auto request = std::make_unique<Packet_Record>();
    request->Destination_IP = text::trim_blanks(configured.Server);
    request->Protocol = "IP";
    request->Packet_Kind = "NTP";
    request->TTL = kNtpTtl;
    request->Keepalive_Flag = 0;
    request->CDP_Info.CDP_Flag = 0;
    if (configured.Authenticate == kTrue) {
        const Ntp_Record& own = window.Record.Ntp;
        request->NTP_Info.Authenticate = kTrue;
        request->NTP_Info.Authentication_Key_Number = own.Authentication_Key_Number;
        request->NTP_Info.Authentication_Key = own.Authentication_Key;
        request->NTP_Info.Trusted_Key = own.Trusted_Key;
    }
    ip_route_packet(window, *request);
}

bool Network_Part::Set_The_Time(frmDocument& window, const std::string& time_text) {
    // "h:m:s:day:month:year"; anything else leaves the clock as it was.
    std::size_t colons[5];
    std::size_t from = 0;
    for (std::size_t& at : colons) {
        at = time_text.find(':', from);
        if (at == std::string::npos) {
            strovan_log::log_failure("Set The Time()", "frmDocument", 5, "Invalid procedure call or argument");
            return false;
        }
        from = at + 1;
    }
    const auto field = [&](std::size_t begin, std::size_t end) { return time_text.substr(begin, end - begin); };
    const std::optional<int16_t> hours = text::to_i16(field(0, colons[0]));
    const std::optional<int16_t> minutes = text::to_i16(field(colons[0] + 1, colons[1]));
    const std::optional<int16_t> seconds = text::to_i16(field(colons[1] + 1, colons[2]));
    if (!hours || !minutes || !seconds) {
        strovan_log::log_failure("Set The Time()", "frmDocument", 13, "Type mismatch");
        return false;
    }
    Clock_Record& clock = window.Record.Clock;
    clock.Hour = *hours;
    clock.Minute = *minutes;
    clock.Second = *seconds;
    clock.Day = field(colons[2] + 1, colons[3]);
    clock.Month = field(colons[3] + 1, colons[4]);
    clock.Year = time_text.substr(colons[4] + 1);
    clock.Set_Stamp = state_.Tick_Count;
    return true;
}

}  // namespace network
