#include "simulator/commands/station_address_dialog.h"

#include "platform/message_box.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"

namespace IP_Functions {

void Set_Station_Address(Strovan_State& state, const std::string& address, const std::string& mask,
                         const std::string& gateway) {
    Device_Record& device = state.Current_Device_Record();
    device.Pc_Ip_Config.Ip_Address = address;
    device.Pc_Ip_Config.Subnet_Mask = mask;
    device.Pc_Ip_Config.Default_Gateway = gateway;
    if (Interface_Record* port = device.Interfaces.find(1)) {
        port->Ip_Address = address;
        port->Subnet_Mask = mask;
    }
    device.Current_Interface = 1;
    IP_Address_Set_Interface(device, address, mask);
    Command_Context& context = state.Current_Command_Context;
    context.Command_Words[3] = "0.0.0.0";
    context.Command_Words[4] = "0.0.0.0";
    context.Command_Words[5] = gateway;
    context.Command_Words[6].clear();
    device.Console_State = "IPROUTE";
}

void Send_DHCP_Request(Strovan_State& state) {
    Device_Record& device = state.Current_Device_Record();
    device.Console_State = "DHCP-REQUEST";
    if (device.Device_Type == "pc") device.Current_Interface = 1;
    Packet_Record packet;
    packet.Port = "67";
    packet.Protocol = "IP";
    packet.Packet_Kind = "DHCP-REQUEST";
    packet.Destination_IP = "255.255.255.255";
    packet.Destination_MAC = "FFFF.FFFF.FFFF";
    packet.TTL = 15;
    if (const Interface_Record* port = device.Interfaces.find(device.Current_Interface)) {
        packet.Source_MAC = port->Mac_Address;
    }
    state.Current_Packet() = std::move(packet);
}

}  // namespace IP_Functions

namespace execute_cmd {

namespace {

Station_Dialog_Opener station_dialog_opener = nullptr;

// The text before the first dot, between the first three dots, and the rest.
void split_octets(const std::string& text, std::string* boxes) {
    std::string::size_type start = 0;
    for (int k = 0; k < 3; ++k) {
        const auto dot = text.find('.', start);
        if (dot == std::string::npos) {
            boxes[k] = text.substr(std::min(start, text.size()));
            start = text.size() + 1;
            continue;
        }
        boxes[k] = text.substr(start, dot - start);
        start = dot + 1;
    }
    boxes[3] = start <= text.size() ? text.substr(start) : std::string();
}

std::string joined(const std::array<std::string, Station_Address_Dialog::kBoxes>& boxes, int first) {
    return boxes[first] + "." + boxes[first + 1] + "." + boxes[first + 2] + "." + boxes[first + 3];
}

}  // namespace

void Set_Station_Dialog_Opener(Station_Dialog_Opener opener) { station_dialog_opener = opener; }
Station_Dialog_Opener Station_Dialog() { return station_dialog_opener; }

Station_Address_Dialog::Station_Address_Dialog(Strovan_State& state) : state_(state) {
    const Pc_Config_Record& ip = state.Current_Device_Record().Pc_Ip_Config;
    split_octets(ip.Ip_Address, &Boxes[0]);
    split_octets(ip.Subnet_Mask, &Boxes[4]);
    split_octets(ip.Default_Gateway, &Boxes[8]);
}

void Station_Address_Dialog::Replace_period() {
    for (std::string& box : Boxes) std::erase(box, '.');
}

bool Station_Address_Dialog::Ok() {
    if (Selected == Option::Dhcp) {
        IP_Functions::Send_DHCP_Request(state_);
        Closed = true;
        return true;
    }
    const std::string address = joined(Boxes, 0);
    const std::string mask = joined(Boxes, 4);
    const std::string gateway = joined(Boxes, 8);
    bool refused = false;
    for (const std::string& box : Boxes) refused = refused || box.empty();
    refused = !ip_routines::Is_Subnet_Mask_Valid(std::string_view(mask)) || refused;
    refused = !ip_routines::Is_IP_Valid(std::string_view(gateway)) || refused;
    refused = !ip_routines::Is_IP_Valid(std::string_view(address)) || refused;
    if (refused) {
        const auto text = [this](int n) {
            return state_.Language_Text ? state_.Language_Text(n).value_or("") : std::string();
        };
        state_.Message_Boxes.show(text(295), text(350), platform::MessageIcon::None, platform::MessageButtons::Ok);
        return false;
    }
    Device_Record& device = state_.Current_Device_Record();
    Various_Functions::Remove_IP_Route(device, "0.0.0.0", "0.0.0.0", device.Pc_Ip_Config.Default_Gateway, "");
    IP_Functions::Set_Station_Address(state_, address, mask, gateway);
    Closed = true;
    return true;
}

}  // namespace execute_cmd
