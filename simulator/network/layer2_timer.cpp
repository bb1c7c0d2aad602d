// The layer-2 timer: every 2 s each interface of a router, station or
// 2950/3550-style switch ages its keepalive counter, goes down after four silent
// ticks, comes back up when keepalives return, and sends its own keepalive.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/network/network_part.h"

namespace network {

namespace {

const std::string kCrLf = "\r\n";

// The layer-2 timer's period.
constexpr int kLayer2Seconds = frmDocument::kTimerLayer2Interval / 1000;

// A stamp on the seconds counter that may have been computed past 32767
// (stamp + delay) lands where the counter itself will be then.
int16_t counter_value(int32_t stamp) {
    if (stamp <= 32767) return static_cast<int16_t>(stamp);
    return static_cast<int16_t>(2 + (stamp - 32768) % 32766);
}

// Due when the counter has reached the stamp, across the wrap: a stamp still
// ahead is more than half the counter's cycle away when read backwards.
bool is_due(int32_t due_tick, int16_t now) {
    return platform::elapsed_ticks(counter_value(due_tick), now) < 32766 / 2;
}

std::string dlci_lines(const Interface_Record& port, const char* state, bool line_end) {
    std::string out;
    for (int d = 1; d <= std::min<int>(port.Dlci_Count, Interface_Record::kMaxDlcis); ++d) {
        out += kCrLf + "21:49:39: %FR-5-DLCICHANGE: Interface " + port.Interface_Name + " - DLCI " + port.Dlcis[d] +
               " state changed to " + state;
        if (line_end) out += kCrLf;
    }
    return out;
}

// The slots of the main interface's cloud row that hold the circuits a
// frame-relay sub-interface follows: a point-to-point one's DLCI, every DLCI
// a multipoint one uses (by "frame-relay interface-dlci" or by a static
// map). Empty for any other interface, and when the cloud offers none of
// them (its line then keeps the keepalive rule).
std::vector<int> circuit_slots(const Device_Record& device, const Interface_Record& port) {
    std::vector<int> slots;
    if (port.Is_Subinterface != kTrue) return slots;
    const Interface_Record* parent = device.Interfaces.find(port.Parent_Interface);
    if (parent == nullptr || parent == &port || parent->Encapsulation != "FRAME-RELAY") return slots;
    const bool point_to_point = port.Point_To_Point == kTrue;
    if (point_to_point && (port.Dlci_Count < 1 || port.Dlcis[1].empty())) return slots;
    for (int s = 1; s <= Interface_Record::kMaxLmiDlcis; ++s) {
        const std::string& dlci = parent->Lmi_Dlcis[s];
        if (dlci.empty() || dlci == "0") continue;
        if (point_to_point ? parent->Lmi_Dlcis[s] == port.Dlcis[1] : Uses_Dlci(port, dlci)) {
            slots.push_back(s);
            if (point_to_point) break;
        }
    }
    return slots;
}

}  // namespace

void Network_Part::TimerLayer2_Work(frmDocument& window) { TimerLayer2_Timer(window); }

bool Network_Part::reaches_the_panel(const Packet_Record& packet, const std::string& device_name,
                                     const std::string& interface_name) const {
    // What the panel does with a packet before it looks for the cable.
    if (text::left(interface_name, 3) == "Bri") return true;
    if (packet.L2_Encapsulation == "FRAME-RELAY" || packet.L2_Encapsulation == "IETF") return true;
    return Is_Interface_Connected(device_name, interface_name.substr(0, interface_name.find('.')));
}

void Network_Part::TimerLayer2_Timer(frmDocument& window) {
    Device_Record& device = window.Record;
    // The 2950/3550-style switches keep their ports' lines as the routers do,
    // so that a port without a cable is down in every display.
    const bool ios_switch = device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550";
    if (text::ucase(text::left(device.Device_Type, 6)) == "SWITCH" && !ios_switch) return;
    std::string device_name = "Router" + std::to_string(device.Device_Number);
    // One keepalive per tick; each interface overwrites its own fields.
    auto keepalive = std::make_unique<Packet_Record>();

    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        Interface_Record* port = &device.Interfaces[i];
        const std::string name = port->Interface_Name;
        // 1. Ageing; the counter stops at its top instead of wrapping.
        if (port->Layer2_State < 32767) ++port->Layer2_State;
        if (port->Encapsulation == "FRAME-RELAY" && port->Is_Subinterface == kFalse) {
            for (int d = 1; d <= Interface_Record::kMaxLmiDlcis; ++d)
                if (port->Lmi_Dlci_Silence[d] < 100) ++port->Lmi_Dlci_Silence[d];
        }
        // A loopback needs no keepalives: it is up unless it is shut, and a
        // shut one stays shut (the line pass takes it down) until "no
        // shutdown" opens it.
        if (text::left(name, 1) == "L" && port->Shutdown != kTrue) port->Layer2_State = 1;
        if (text::left(name, 1) == "F" && port->Is_Subinterface == kTrue) {
            if (const Interface_Record* parent = device.Interfaces.find(port->Parent_Interface);
                parent && parent->Line_Protocol == "up")
                port->Layer2_State = 1;
        }
        if (ios_switch && text::left(name, 1) == "V") port->Layer2_State = 1;
        if (text::left(name, 6) == "Dialer") port->Layer2_State = 1;

        // A frame-relay sub-interface is as up as its circuits.
        const std::vector<int> circuits = circuit_slots(device, *port);
        const bool follows = !circuits.empty();
        if (follows) {
            follow_circuit(window, static_cast<int16_t>(i), circuits);
            port = &device.Interfaces[i];
        }

        // 2. Going down.
        if (!follows && port->Layer2_State > 3 && port->Status == "up") {
            if (text::left(name, 3) == "Bri") {
                if (name.size() < 5) port->Layer2_State = 1;
            } else {
                Take_Line_Down(window, static_cast<int16_t>(i), false);
                port = &device.Interfaces[i];
            }
        }
        // 3. Coming up.
        if (!follows && port->Layer2_State < 4) {
            if (port->Has_Subinterfaces == kTrue) {
                for (int k = device.Interface_Count + 1; k <= Various_Functions::interface_slot_limit(device); ++k) {
                    const Interface_Record& sub = device.Interfaces[k];
                    if (sub.Parent_Interface == i && sub.Line_Protocol == "up") {
                        port->Line_Protocol = "up";
                        port->Status = "up";
                        break;
                    }
                }
            }
            // A switch port that spanning tree blocks comes up as well: its
            // link is up, only its traffic waits. A router's line whose
            // cable's far end is shut stays down (the one-second line check
            // would take it down again at once).
            // This step is the one place where a line comes up: its counter
            // is below four only when keepalive reception accepted what the
            // far end sent (or the interface needs none), by the rules that
            // decide it (clock rate, encapsulation, PPP authentication, the
            // far end's shut state), whichever end opened last.
            const bool line_down = port->Status == "down" || port->Line_Protocol == "down";
            const bool far_shut = device.Device_Type == "router" && port->Cable_Connected == kTrue &&
                                  port->Is_Subinterface == kFalse && line_down &&
                                  cable_far_end_shut(device_name, name);
            if (line_down && !Shut_Down_By_Command(*port) && !far_shut) {
                // "no shutdown" has told the link's coming up already.
                if (text::ucase(device.Device_Type) != "PC" && port->Is_Subinterface == kFalse)
                    window.output_text((port->Status == "down"
                                            ? kCrLf + "%LINK-3-UPDOWN: Interface " + name + ", changed state to up"
                                            : std::string()) +
                                       kCrLf + "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name +
                                       ", changed state to up");
                const Interface_Record* parent = device.Interfaces.find(port->Parent_Interface);
                const bool stays_down =
                    (text::left(name, 1) == "S" && port->Is_Subinterface == kTrue && !Uses_Any_Dlci(*port)) ||
                    (text::left(name, 1) == "F" && parent != nullptr && parent->Line_Protocol == "down");
                if (!stays_down) {
                    port->Status = "up";
                    port->Line_Protocol = "up";
                    // A switch's spanning tree takes the link in afresh.
                    port->Stp_Link_Seen = kFalse;
                }
                if (port->Encapsulation == "FRAME-RELAY") {
                    const std::string lines = dlci_lines(*port, "ACTIVE", false);
                    if (!lines.empty()) window.output_text(lines);
                }
            }
        }

        // A dialled call idles down once no interesting traffic has left
        // by it for its idle time: this end hangs up, and the call is down
        // at both ends. A call whose far end is gone (a reload, a removed
        // device) is down here too.
        if (port->Spoofing == kTrue && device.Pri_Group != kTrue) {
            port->Call_Idle_Seconds = static_cast<int16_t>(
                std::min(port->Call_Idle_Seconds + kLayer2Seconds, 32767));
            if (port->Call_Idle_Seconds >= Call_Idle_Limit(device, static_cast<int16_t>(i)) ||
                (text::ucase(text::left(name, 3)) == "BRI" && call_lost(device, static_cast<int16_t>(i))))
                Hang_Up_Call(device, static_cast<int16_t>(i));
            port = &device.Interfaces[i];
        }

        // 4. The interface's own keepalive.
        Packet_Record& k = *keepalive;
        k.ISDN_Info.Call_Flag = 0;
        if (text::ucase(port->Media) == "BRI") {
            k.ISDN_Info.Call_Flag = kTrue;
            k.ISDN_Info.SPID1 = port->Dialer.Spid1;
            k.ISDN_Info.SPID2 = port->Dialer.Spid2;
            k.ISDN_Info.Switch_Type =
                port->Dialer.Isdn_Switch_Type.empty() ? device.Isdn_Switch_Type : port->Dialer.Isdn_Switch_Type;
            if (device.Pri_Group == kTrue) k.PRI_Flag = kTrue;
        }
        if (Closed_To_Traffic(device, static_cast<int16_t>(i))) continue;
        k.L2_Encapsulation = port->Layer2_Type;
        if (text::ucase(port->Layer2_Type) == "PPP") {
            k.PPP_Auth = port->Ppp_Authentication;
            // The enable secret's kept text, never the secret itself.
            k.CHAP_Response = device.Enable_Secret + device.User_Passwords[1];
            k.CHAP_Name = device.User_Names[1] + device.Hostname;
            k.PPP_Authenticated = port->Ppp_Authenticated == kFalse ? kFalse : kTrue;
        } else {
            k.PPP_Auth.clear();
        }
        k.Source_MAC = port->Mac_Address;
        k.Keepalive_Flag = kTrue;
        std::string interface_name = name;
        if (port->Encapsulation == "FRAME-RELAY") {
            k.Protocol = "KEEPALIVE";
            k.LMI_Type = port->Lmi_Type;
            k.Source_IP = port->Ip_Address;
            std::vector<std::string> dlcis;
            for (int d = 1; d <= std::min<int>(port->Dlci_Count, Interface_Record::kMaxDlcis); ++d)
                dlcis.push_back(port->Dlcis[d]);
            if (dlcis.empty()) {
                for (int d = 1; d <= Interface_Record::kMaxLmiDlcis; ++d)
                    if (!port->Lmi_Dlcis[d].empty() && port->Lmi_Dlcis[d] != "0") dlcis.push_back(port->Lmi_Dlcis[d]);
            }
            for (const std::string& dlci : dlcis) {
                k.Keepalive_DLCI = dlci;
                state_.Current_Packet() = k;
                packet_into_panel(device_name, interface_name);
            }
            continue;
        }
        // A DCE without a clock rate sends nothing: its far end goes down.
        if (port->Media == "SERIAL" && port->Is_Dce == kTrue && port->Clock_Rate.empty()) continue;
        // Most switch ports have no cable; the panel would drop their
        // keepalive unread, so the packet is not copied out for them.
        if (!reaches_the_panel(k, device_name, interface_name)) continue;
        state_.Current_Packet() = k;
        packet_into_panel(device_name, interface_name);
    }

    // Link-state sends whose delay has run out, in the order placed; each
    // runs once and leaves the queue. A run may place further requests: they
    // are appended (and not due yet), or, when equal to the one running,
    // re-arm it and go with it, since the run just sent what they ask for.
    std::vector<Pending_Lsa>& queue = window.Tables.Pending_Lsas;
    for (std::size_t k = 0; k < queue.size();) {
        if (!is_due(queue[k].Due_Tick, state_.Tick_Count)) {
            ++k;
            continue;
        }
        queue[k].Running = true;
        const std::string command = queue[k].Lsa_Text;
        seams_->Execute_Wait_Timer(window, command);
        // Requests are only ever appended while one runs: it is still at k.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void Network_Part::follow_circuit(frmDocument& window, int16_t i, const std::vector<int>& slots) {
    Device_Record& device = window.Record;
    Interface_Record* port = &device.Interfaces[i];
    // A shut line is the line check's to take down, and stays down.
    if (Closed_To_Traffic(device, i)) return;
    const Interface_Record& parent = device.Interfaces[port->Parent_Interface];
    // LMI tells the PVC's state with every status on the main interface: a
    // circuit whose far end has gone silent (its interface shut or lost) is
    // inactive. A point-to-point sub-interface has no other path; a
    // multipoint one stays up while any circuit it uses is active.
    bool active = false;
    if (parent.Line_Protocol == "up")
        for (const int slot : slots) active = active || Frame_Relay_Circuit_Heard(parent, slot);
    const std::string name = port->Interface_Name;
    if (!active && port->Line_Protocol == "up") {
        // Its routes leave with the line; the sub-interface itself stays up.
        Take_Line_Down(window, i, false);
        port = &device.Interfaces[i];
        port->Status = "up";
        window.output_text(kCrLf + "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name + ", changed state to down");
    } else if (active && (port->Line_Protocol != "up" || port->Status != "up")) {
        const bool was_down = port->Line_Protocol != "up";
        port->Status = "up";
        port->Line_Protocol = "up";
        if (!was_down) return;
        window.output_text(dlci_lines(*port, "ACTIVE", false) + kCrLf + "%LINEPROTO-5-UPDOWN: Line protocol on Interface " +
                           name + ", changed state to up");
    }
}

void Network_Part::Take_Line_Down(frmDocument& window, int16_t i, bool shut) {
    Device_Record& device = window.Record;
    if (!device.Interfaces.in_range(i)) return;
    Interface_Record* port = &device.Interfaces[i];
    const std::string name = port->Interface_Name;
    if (port->Is_Subinterface == kFalse) {
        // A shut interface has said "administratively down" already; its line
        // protocol follows.
        window.output_text(shut ? kCrLf + "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name +
                                      ", changed state to down"
                                : kCrLf + "%LINK-3-UPDOWN: Interface " + name + ", changed state to down" + kCrLf +
                                      "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name +
                                      ", changed state to down");
    }
    port->Status = "down";
    port->Line_Protocol = "down";
    // A shut line hears nothing more: only keepalives after its opening
    // bring it (and its sub-interfaces) up again.
    if (shut) port->Layer2_State = 4;
    if (port->Ospf_Enabled == kTrue) {
        seams_->OSPF_USABILITY_Function(window);
        seams_->Send_OSPF_LSA(window, 1, i);
        port = &device.Interfaces[i];
    }
    if (!shut && port->Encapsulation == "FRAME-RELAY") {
        const std::string lines = dlci_lines(*port, "INACTIVE", true);
        if (!lines.empty()) window.output_text(lines);
    }
    // A Fast Ethernet sub-interface has no line of its own: it is down while
    // its main interface is (and comes back with it, the layer-2 timer's
    // rule), so its connected network leaves now too.
    if (port->Is_Subinterface == kFalse && port->Has_Subinterfaces == kTrue) {
        for (int k = device.Interface_Count + 1; k <= Various_Functions::interface_slot_limit(device); ++k) {
            Interface_Record& sub = device.Interfaces[k];
            if (sub.Parent_Interface != i || sub.Is_Subinterface != kTrue || text::left(sub.Interface_Name, 1) != "F") continue;
            if (sub.Status == "down" && sub.Line_Protocol == "down") continue;
            Take_Line_Down(window, static_cast<int16_t>(k), false);
        }
    }
    seams_->Line_Went_Down(window, i);
}

void Network_Part::TimerLine_Work(frmDocument& window) {
    Device_Record& device = window.Record;
    if (device.Device_Type != "router") return;
    const std::string device_name = "Router" + std::to_string(device.Device_Number);
    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        const std::string name = port.Interface_Name;
        // A PRI group's BRI channels carry calls while shut.
        if (name.empty() || Carries_Calls_While_Shut(device, port)) continue;
        const bool shut = Closed_To_Traffic(device, static_cast<int16_t>(i));
        if (port.Status == "down" && port.Line_Protocol == "down") continue;
        if (shut) {
            Take_Line_Down(window, static_cast<int16_t>(i), true);
            continue;
        }
        // The far end of the cable was shut: the link is lost at once, as a
        // port's carrier is, not after missed keepalives. It stays down until
        // the far end's keepalives are heard again.
        if (port.Is_Subinterface == kTrue || !cable_far_end_shut(device_name, name)) continue;
        Take_Line_Down(window, static_cast<int16_t>(i), false);
        device.Interfaces[i].Layer2_State = std::max<int16_t>(device.Interfaces[i].Layer2_State, 4);
    }
}

void Network_Part::Fake_PRI_Interface_UP(frmDocument& window) {
    window.output_text(kCrLf + "1w2d: %CSM-5-PRI:add ISDN at slot 0, unit 0, channel 23 with index 0" + kCrLf);
    for (int n = 0; n <= 22; ++n)
        window.output_text("1w2d: %LINK-3-UPDOWN: Interface Serial0/0:" + std::to_string(n) + ", changed state to down" + kCrLf);
    window.output_text("1w2d: %LINK-3-UPDOWN: Interface Serial0/0:23, changed state to up" + kCrLf);
    for (int n = 0; n <= 22; ++n)
        window.output_text("1w2d: %LINEPROTO-5-UPDOWN: Line protocol on Interface Serial0/0:" + std::to_string(n) +
                           ", changed state to down" + kCrLf);
}

}  // namespace network
