// Spanning tree, the simulator's simplification: every switch sends a BPDU
// out of its ports every five seconds, each port keeps the best root it has
// heard, and a switch whose two ports hear the same root blocks one of them.

#include <memory>

#include "platform/text.h"
#include "platform/timer_service.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/network/network_part.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

constexpr int kBpduAgeLimit = 300;  // seconds without a BPDU before a port forgets

double number(const std::string& s) { return text::is_numeric(s) ? text::val(s) : 0.0; }

int media_step(const std::string& name) {
    const std::string lower = text::lcase(name);
    if (lower.find("fast") != std::string::npos) return 10;
    if (lower.find("gig") != std::string::npos) return 6;
    return 19;
}

}  // namespace

void Switch_Part::Initialize_STP_Interfaces_To_Defaults(frmDocument& window) {
    Device_Record& device = window.Record;
    device.Stp_Bridge_Priority = "32768";
    device.Base_Mac_Address = Various_Functions::Return_Lowest_MAC_Address(device);
    device.Stp_Root_Priority = "32768";
    for (int i = 1; i <= port_count(device); ++i) {
        Stp_Port_Record& stp = device.Interfaces[i].Stp;
        stp.STP_Cost = 0;
        stp.STP_Root_ID = device.Base_Mac_Address;
        stp.STP_Root_Priority = "32768";
        stp.STP_Priority = "32";
        if (device.Model == "2950" || device.Model == "3550") {
            stp.STP_Priority = "100";
            stp.STP_Cost = 100;
        }
    }
    if (device.Model == "3550") device.Stp_Bridge_Priority = "32769";
}

void Switch_Part::Send_STP_BPDU_Packets(frmDocument& window) {
    network::Network_Part* panel = panel_of(window);
    Device_Record& device = window.Record;
    if (panel == nullptr || !is_switch_device(device)) return;
    std::string best_root = device.Base_Mac_Address;
    std::string best_priority = "32768";
    std::string root_port = "1/1";
    int root_index = 0;
    int cost = 0;
    int heard_cost = 0;  // the cost the root port heard
    for (int i = 1; i <= port_count(device); ++i) {
        Interface_Record& port = device.Interfaces[i];
        Stp_Port_Record& stp = port.Stp;
        if (stp.STP_Root_Priority.empty()) stp.STP_Root_Priority = "32768";
        // A blocked port forwards nothing, so it is never the root port.
        if (port.Stp_Blocked == kTrue) continue;
        if (number(stp.STP_Root_Priority) > number(best_priority)) continue;
        // Of the ports that hear the best root, the one that heard the lowest
        // cost, the earlier on equal costs: the loop check blocks the others.
        const bool better_root = stp.STP_Root_ID < best_root;
        const bool cheaper = stp.STP_Root_ID == best_root && (root_index == 0 || stp.STP_Cost < heard_cost);
        if (better_root || cheaper) {
            best_root = stp.STP_Root_ID;
            best_priority = stp.STP_Root_Priority;
            heard_cost = stp.STP_Cost;
            cost = stp.STP_Cost + media_step(port.Interface_Name);
            root_port = port.Interface_Name;
            root_index = i;
        }
    }
    const bool root_bridge = best_root == device.Base_Mac_Address;
    if (root_bridge) {
        root_port = "1/0";
        root_index = 0;
        cost = 1;
    }
    device.Stp_Root_Address = best_root;
    device.Stp_Root_Cost = static_cast<int16_t>(std::clamp(cost, -32768, 32767));
    device.Stp_Root_Port = root_port;
    if (!device.Stp_Root_Priority.empty() && number(best_priority) < number(device.Stp_Root_Priority))
        device.Stp_Root_Priority = best_priority;

    // One BPDU, built once; each port gives it its own fields.
    auto bpdu = std::make_unique<Packet_Record>();
    Packet_Record& packet = *bpdu;
    packet.Packet_Kind = "STP-Packet";
    packet.Destination_IP = "255.255.255.255";
    packet.Destination_MAC = network::kBroadcastMac;
    packet.TTL = 6;
    packet.Source_IP = device.Switch_Settings.Management_Address;
    packet.STP_Info.STP_Time = window.State().Tick_Count;
    packet.STP_Info.STP_Cost = device.Stp_Root_Cost;
    packet.STP_Info.STP_Priority = best_priority;
    packet.STP_Info.STP_Root_ID = best_root;
    for (int i = 1; i <= port_count(device); ++i) {
        const Interface_Record& port = device.Interfaces[i];
        if (port.Cable_Connected != kTrue || port.Shutdown != kFalse || i == root_index) continue;
        if (root_bridge && port.Stp_Flag != kFalse) continue;
        packet.L2_Encapsulation = port.Layer2_Type;
        packet.VLAN = port.Vlan;
        packet.STP_Info.STP_Port = static_cast<int16_t>(i);
        const std::string name = port.Interface_Name;
        window.State().Current_Packet() = packet;
        hand_over(*panel, window, name);
    }
}

void Switch_Part::Process_STP_Packet(frmDocument& window, int16_t r) {
    Device_Record& device = window.Record;
    Interface_Record* port = device.Interfaces.find(r);
    if (port == nullptr || port->Shutdown == kTrue) return;
    const Stp_Port_Record heard = window.State().Current_Packet().STP_Info;
    Stp_Port_Record& stp = port->Stp;
    if (stp.STP_Root_Priority.empty()) stp.STP_Root_Priority = device.Stp_Bridge_Priority;
    if (stp.STP_Root_ID.empty()) stp.STP_Root_ID = device.Base_Mac_Address;
    const int16_t now = window.State().Tick_Count;
    if (number(heard.STP_Priority) <= number(stp.STP_Root_Priority) &&
        (heard.STP_Root_ID < stp.STP_Root_ID || (heard.STP_Root_ID == stp.STP_Root_ID && heard.STP_Cost < stp.STP_Cost))) {
        stp.STP_Root_ID = heard.STP_Root_ID;
        stp.STP_Root_Priority = heard.STP_Priority;
        stp.STP_Cost = heard.STP_Cost;
        stp.STP_Time = now;
        port->Stp_Flag = kTrue;
    } else if (heard.STP_Root_ID == stp.STP_Root_ID && heard.STP_Priority == stp.STP_Root_Priority &&
               heard.STP_Cost == stp.STP_Cost) {
        stp.STP_Time = now;
    }
    // The seconds counter wraps: the difference is taken wrap-aware.
    if (platform::elapsed_ticks(stp.STP_Time, now) > kBpduAgeLimit) {
        port->Stp_Flag = kFalse;
        stp.STP_Cost = 0;
        stp.STP_Root_ID.clear();
        stp.STP_Priority.clear();
        stp.STP_Root_Priority.clear();
    }
    Find_Loops_In_STP_Config(window);
}

void Switch_Part::Find_Loops_In_STP_Config(frmDocument& window) {
    if (window.State().Topology_File.find("Brackwell8-1.top") != std::string::npos) return;
    Device_Record& device = window.Record;
    const int ports = port_count(device);
    for (int i = 1; i <= ports; ++i) {
        for (int j = i + 1; j <= ports; ++j) {
            Interface_Record& a = device.Interfaces[i];
            Interface_Record& b = device.Interfaces[j];
            if (b.Stp.STP_Root_ID != a.Stp.STP_Root_ID || b.Stp.STP_Root_Priority != a.Stp.STP_Root_Priority ||
                b.Cable_Connected != kTrue || a.Stp.STP_Root_ID == device.Base_Mac_Address)
                continue;
            Interface_Record& blocked = a.Stp.STP_Cost > b.Stp.STP_Cost ? a : b;
            // A port the user shut down stays the user's: spanning tree marks
            // only ports it shuts itself, so "no shutdown" and the running
            // configuration can tell the two apart.
            if (blocked.Shutdown == kTrue) continue;
            blocked.Shutdown = kTrue;
            blocked.Stp_Blocked = kTrue;
        }
    }
}

}  // namespace switching
