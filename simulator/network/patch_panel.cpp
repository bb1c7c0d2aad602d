// The patch panel: finds the far end of the sending interface's cable and
// calls that device window's reception, inside the sender's call.

#include <algorithm>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/vlan_tag.h"
#include "simulator/network/network_part.h"

namespace network {

namespace {

constexpr char kPanelForm[] = "frmPatchPanel";

}  // namespace

Network_Part::Network_Part(Strovan_State& state, Cable_View cables)
    : state_(state),
      cables_(cables),
      seams_(&defaults_),
      keepalive_packet_(std::make_unique<Packet_Record>()) {}

Network_Part::~Network_Part() { Stop_Keepalive_Timer(); }

void Network_Seams::Finish_Telnet(frmDocument& window) { window.State().telnet_links().Finish_Telnet(window); }

void Network_Part::set_seams(Network_Seams* seams) { seams_ = seams ? seams : &defaults_; }

void Network_Part::packet_into_panel(Strovan_State&, std::string& device_name, std::string& interface_name) {
    packet_into_panel(device_name, interface_name);
}

void Network_Part::packet_into_panel(std::string& device_name, std::string& interface_name) {
    // The depth counts nested deliveries; the outermost one resets the note
    // that a drop at the bound was logged.
    if (depth_ == 0) {
        depth_logged_ = false;
        ++outermost_;
        // The reply flags guard the frames of the exchange that set them:
        // once a reply is back, the switches flood no more copies of its
        // request. A new exchange starts clear, so that what an earlier one
        // left set (a ping waiting out its second, a reply nobody awaited)
        // never stops the switches flooding a routing update or a hello.
        Ping_Reply_Received = 0;
        Arp_Reply_Received = 0;
    }
    if (depth_ >= kMaxDeliveryDepth) {
        if (!depth_logged_) {
            depth_logged_ = true;
            strovan_log::log_failure("Packet into panel()", kPanelForm, 28, "Out of stack space");
        }
        return;
    }
    ++depth_;
    deepest_ = std::max(deepest_, depth_);
    deliver(device_name, interface_name);
    --depth_;
}

void Network_Part::deliver(std::string& device_name, std::string& interface_name) {
    Packet_Record& current = state_.Current_Packet();
    if (Frame_Entry_Observer) {
        sending_device_ = device_name;
        sending_interface_ = interface_name;
    }

    // A router's shut interface sends nothing, nor does a sub-interface of a
    // shut one, whatever sent by it (a keepalive on its circuit, an update,
    // a packet whose map named it).
    if (sent_by_closed_interface(device_name, interface_name)) return;

    // 1. A BRI of a dialer pool takes the pool's dialer and PPP settings.
    if (text::left(interface_name, 3) == "Bri") {
        if (frmDocument* sender = far_window(device_name, 6)) {
            Device_Record& device = sender->Record;
            for (int i = 1; i <= std::min<int>(device.Interface_Count, device.Interfaces.last()); ++i) {
                const Interface_Record& port = device.Interfaces[i];
                if (port.Interface_Name == interface_name && !port.Dialer.Dialer_Pool.empty()) {
                    Process_ISDN_Dialer_Pool_Packet(device, static_cast<int16_t>(i));
                    break;
                }
            }
        }
    }
    // 2. A sub-interface travels over its main interface's cable.
    std::string cut_interface = interface_name;
    if (const auto dot = cut_interface.find('.'); dot != std::string::npos) cut_interface.resize(dot);

    // 3. The packet is worked on where it lies: a drop changes none of it,
    // and the far end receives it there anyway. A copy of the whole packet
    // per delivery was most of a busy network's time.
    Packet_Record& packet = current;

    // 4. Frame relay goes to the cloud.
    if (packet.L2_Encapsulation == "FRAME-RELAY" || packet.L2_Encapsulation == "IETF") {
        seams_->Packet_into_Frame_Switch(*this, device_name, cut_interface);
        return;
    }

    // 5. The cable.
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return;
    const shell::Cable_Table_Type& table = *cables_.Cable_Table;
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    const shell::Cable_Record* cable = nullptr;
    std::string far_device, far_interface;
    for (int k = 1; k <= count && cable == nullptr; ++k) {
        const shell::Cable_Record& c = table[k];
        if (text::equals_ignore_case(device_name, c.dev1name) && text::equals_ignore_case(cut_interface, c.dev1interface)) {
            cable = &c;
            far_device = c.dev2name;
            far_interface = c.dev2interface;
            Cable_Side = "DEV1";
        } else if (text::equals_ignore_case(device_name, c.dev2name) &&
                   text::equals_ignore_case(cut_interface, c.dev2interface)) {
            cable = &c;
            far_device = c.dev1name;
            far_interface = c.dev1interface;
            Cable_Side = "DEV2";
        }
    }
    // 6. No cable: dropped.
    if (cable == nullptr) return;
    const bool first_side = Cable_Side == "DEV1";
    tag_for_interface(device_name, interface_name);

    // 7. ISDN set-up packets.
    if (packet.ISDN_Info.Call_Flag == kTrue) {
        const std::string packet_type = text::ucase(packet.ISDN_Info.Switch_Type);
        const std::string cable_type = text::ucase(cable->IsdnSwitchType);
        bool refused = packet_type != cable_type ||
                       packet.ISDN_Info.SPID1 != (first_side ? cable->Dev1Spid1 : cable->Dev2Spid1);
        if (cable_type == "PRIMARY-5ESS" && packet_type == "BASIC-NI") refused = false;
        if (packet.PRI_Flag == kTrue) refused = false;
        if (!refused) {
            hand_to_window(far_device, far_interface, 6);
            return;
        }
    }

    // 8. A call reaches the far end only when the sender dialled the far
    // end's number (each end's key is the number that reaches it). The
    // called end hears its own SPID and the caller's number, the one it
    // would dial to call back.
    const std::string out_kind = text::ucase(text::left(packet.Sender_Out_Interface, 3));
    if (out_kind == "BRI" || out_kind == "DIA") {
        const std::string& far_number = first_side ? cable->Dev2Dial1 : cable->Dev1Dial1;
        if (packet.ISDN_Info.Dialed_Number != far_number) return;
        packet.ISDN_Info.SPID2 = first_side ? cable->Dev2Spid1 : cable->Dev1Spid1;
        packet.ISDN_Info.Dialed_Number = first_side ? cable->Dev1Dial1 : cable->Dev2Dial1;
    }

    // 9. and 10.
    packet.ISDN_Info.Call_Flag = 0;
    hand_to_window(far_device, far_interface, 6);
}

bool Network_Part::sent_by_closed_interface(const std::string& device_name, const std::string& interface_name) {
    const frmDocument* sender = far_window(device_name, 6);
    if (sender == nullptr || sender->Record.Device_Type != "router") return false;
    const Device_Record& device = sender->Record;
    for (int i = 1; i <= Various_Functions::interface_slot_limit(device); ++i)
        if (text::equals_ignore_case(device.Interfaces[i].Interface_Name, interface_name))
            return Closed_To_Traffic(device, static_cast<int16_t>(i));
    return false;
}

// A switch tags each copy for the port it sends it out of. Any other
// device's frame carries the tag of the interface it leaves by, whatever
// the packet it was built from came in with: a routed packet, an ARP
// request, an answer or a routing update leaves a plain interface untagged
// and a sub-interface with the VLAN of its encapsulation.
void Network_Part::tag_for_interface(const std::string& device_name, const std::string& interface_name) {
    const frmDocument* sender = far_window(device_name, 6);
    if (sender == nullptr || Takes_Frames_As_Switch(sender->Record)) return;
    const Device_Record& device = sender->Record;
    Packet_Record& packet = state_.Current_Packet();
    packet.VLAN_List.clear();
    const int last = std::min<int>(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    for (int i = 1; i <= last; ++i) {
        if (!text::equals_ignore_case(device.Interfaces[i].Interface_Name, interface_name)) continue;
        packet.VLAN_List = Tag_Out_Of_Interface(device.Interfaces[i]);
        return;
    }
}

frmDocument* Network_Part::far_window(const std::string& device_name, int offset) {
    const std::string digits = text::mid(device_name, offset + 1);
    const std::optional<int16_t> number = text::is_numeric(digits) ? text::to_i16(text::val(digits)) : std::nullopt;
    if (!number || *number < 1 || *number > Strovan_State::kMaxDevices) return nullptr;
    return state_.Device_Form(*number, "Packet into panel()");
}

void Network_Part::hand_to_window(const std::string& device_name, std::string& interface_name, int name_offset) {
    frmDocument* window = far_window(device_name, name_offset);
    if (window == nullptr) {
        // A cable end that names no loaded window: the packet is lost.
        strovan_log::log_failure("Packet into panel()", kPanelForm, 9, "Subscript out of range");
        return;
    }
    ++deliveries_;
    if (Delivery_Observer) Delivery_Observer(device_name, interface_name, state_.Current_Packet());
    packet_from_patch_panel_to_router(*window, interface_name);
}

void Network_Part::Frame_Entered(const Device_Record& device, const std::string& port, const std::string& vlan,
                                 const Packet_Record& packet) const {
    if (!Frame_Entry_Observer) return;
    const std::string receiver = "Router" + std::to_string(device.Device_Number);
    Frame_Entry_Observer({sending_device_, sending_interface_, receiver, port, vlan, depth_, packet});
}

void Network_Part::Process_ISDN_Dialer_Pool_Packet(Device_Record& device, int16_t interface_index) {
    const Interface_Record* bri = device.Interfaces.find(interface_index);
    if (bri == nullptr) return;
    const std::string pool = text::trim_blanks(bri->Dialer.Dialer_Pool);
    const int first = device.Interface_Count + 1;
    const int last = std::min<int>(device.Interface_Count + device.Logical_Interface_Count, device.Interfaces.last());
    for (int i = first; i <= last; ++i) {
        const Interface_Record& dialer = device.Interfaces[i];
        if (dialer.Dialer.Dialer_Pool != pool) continue;
        Packet_Record& current = state_.Current_Packet();
        const bool usable = dialer.Shutdown == kFalse ||
                            (text::left(dialer.Interface_Name, 3) == "Bri" && device.Pri_Group == kTrue);
        if (usable && dialer.Layer2_Type == "PPP") {
            current.L2_Encapsulation = dialer.Layer2_Type;
            current.PPP_Auth = dialer.Ppp_Authentication;
            current.CHAP_Name = device.Hostname;
            // The secret is kept one-way: its kept text goes on the line,
            // never the secret itself.
            current.CHAP_Response = device.Enable_Secret;
            current.PPP_Authenticated = dialer.Ppp_Authenticated == kFalse ? kFalse : kTrue;
        }
        if (!dialer.Dialer.Dialer_String.empty() && current.ISDN_Info.Dialed_Number.empty())
            current.ISDN_Info.Dialed_Number = dialer.Dialer.Dialer_String;
        return;
    }
}

bool Network_Part::Is_Interface_Connected(const std::string& device_name, const std::string& interface_name) const {
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return false;
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        const shell::Cable_Record& c = (*cables_.Cable_Table)[k];
        if ((text::equals_ignore_case(device_name, c.dev1name) && text::equals_ignore_case(interface_name, c.dev1interface)) ||
            (text::equals_ignore_case(device_name, c.dev2name) && text::equals_ignore_case(interface_name, c.dev2interface)))
            return true;
    }
    return false;
}

const frmDocument* Network_Part::Far_End_Window(const std::string& device_name, const std::string& interface_name) {
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return nullptr;
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        const shell::Cable_Record& c = (*cables_.Cable_Table)[k];
        if (text::equals_ignore_case(device_name, c.dev1name) && text::equals_ignore_case(interface_name, c.dev1interface))
            return far_window(c.dev2name, 6);
        if (text::equals_ignore_case(device_name, c.dev2name) && text::equals_ignore_case(interface_name, c.dev2interface))
            return far_window(c.dev1name, 6);
    }
    return nullptr;
}

Network_Part::Far_Port Network_Part::far_port(const std::string& device_name, const std::string& interface_name) {
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return {};
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        const shell::Cable_Record& c = (*cables_.Cable_Table)[k];
        const bool first = text::equals_ignore_case(device_name, c.dev1name) &&
                           text::equals_ignore_case(interface_name, c.dev1interface);
        const bool second = text::equals_ignore_case(device_name, c.dev2name) &&
                            text::equals_ignore_case(interface_name, c.dev2interface);
        if (!first && !second) continue;
        frmDocument* window = far_window(first ? c.dev2name : c.dev1name, 6);
        if (window == nullptr) return {};
        Device_Record& record = window->Record;
        const std::string& far_name = first ? c.dev2interface : c.dev1interface;
        for (int i = 1; i <= std::min<int>(record.Interface_Count, record.Interfaces.last()); ++i)
            if (text::equals_ignore_case(record.Interfaces[i].Interface_Name, far_name)) return {&record, &record.Interfaces[i]};
        return {};
    }
    return {};
}

Network_Part::Far_End Network_Part::Far_End_Port(const std::string& device_name, const std::string& interface_name) {
    const Far_Port far = far_port(device_name, interface_name);
    return {far.device, far.port};
}

void Network_Part::Link_Came_Up(frmDocument& window, const std::string& interface_name) {
    const Far_Port far = far_port("Router" + std::to_string(window.Record.Device_Number), interface_name);
    if (far.port == nullptr) return;
    // The far end's spanning tree takes the link in afresh. Its line is not
    // set here: it comes up when its reception accepts this end's
    // keepalives (by clock rate, encapsulation, PPP authentication and its
    // own shut state), as every line does.
    far.port->Stp_Link_Seen = kFalse;
}

bool Network_Part::cable_far_end_shut(const std::string& device_name, const std::string& interface_name) {
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return false;
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        const shell::Cable_Record& c = (*cables_.Cable_Table)[k];
        int end = 0;
        if (text::equals_ignore_case(device_name, c.dev1name) && text::equals_ignore_case(interface_name, c.dev1interface))
            end = 1;
        else if (text::equals_ignore_case(device_name, c.dev2name) && text::equals_ignore_case(interface_name, c.dev2interface))
            end = 2;
        if (end == 0) continue;
        if (c.connectortype == "ISDN") return false;
        return far_end_shut(c, end);
    }
    return false;
}

// ---- Ethernet keepalives -----------------------------------------------------------------

void Network_Part::Start_Keepalive_Timer() {
    Stop_Keepalive_Timer();
    keepalive_timer_ = state_.Timers.start(kKeepaliveInterval, [this] { TimerEthernetKeepAlive_Timer(); });
}

void Network_Part::Stop_Keepalive_Timer() {
    if (keepalive_timer_ != 0) state_.Timers.stop(keepalive_timer_);
    keepalive_timer_ = 0;
}

void Network_Part::TimerEthernetKeepAlive_Timer() {
    if (cables_.Cable_Table == nullptr || cables_.Cable_Count == nullptr) return;
    keepalive_packet_ = std::make_unique<Packet_Record>();
    keepalive_packet_->Keepalive_Flag = kTrue;
    keepalive_packet_->L2_Encapsulation = "ETHERNET";
    const int count = std::clamp<int>(*cables_.Cable_Count, 0, shell::Max_Cables);
    for (int k = 1; k <= count; ++k) {
        // Copied: a delivery may reach code that reloads nothing, but the
        // table is the shell's and is read afresh for each cable.
        const shell::Cable_Record cable = (*cables_.Cable_Table)[k];
        if (cable.connectortype != "Ethernet") continue;
        keepalive_to(cable, 1);
        keepalive_to(cable, 2);
    }
}

bool Network_Part::far_end_shut(const shell::Cable_Record& cable, int end) {
    const std::string& device = end == 1 ? cable.dev2name : cable.dev1name;
    const std::string& interface_name = end == 1 ? cable.dev2interface : cable.dev1interface;
    const frmDocument* window = far_window(device, 6);
    if (window == nullptr) return false;
    const Device_Record& record = window->Record;
    for (int i = 1; i <= std::min<int>(record.Interface_Count, record.Interfaces.last()); ++i) {
        const Interface_Record& port = record.Interfaces[i];
        if (text::equals_ignore_case(port.Interface_Name, interface_name)) return Shut_Down_By_Command(port);
    }
    return false;
}

void Network_Part::keepalive_to(const shell::Cable_Record& cable, int end) {
    const std::string& device = end == 1 ? cable.dev1name : cable.dev2name;
    std::string interface_name = end == 1 ? cable.dev1interface : cable.dev2interface;
    const std::string upper = text::ucase(interface_name);
    if (text::left(upper, 1) != "E" && text::left(upper, 4) != "FAST") return;
    // The link is up only while the far end is: an end whose far end the
    // user shut down hears nothing and its line goes down.
    if (far_end_shut(cable, end)) return;
    state_.Current_Packet() = *keepalive_packet_;
    if (depth_ >= kMaxDeliveryDepth) return;
    if (Frame_Entry_Observer) {
        sending_device_.clear();
        sending_interface_.clear();
    }
    ++depth_;
    hand_to_window(device, interface_name, 6);
    --depth_;
}

}  // namespace network
