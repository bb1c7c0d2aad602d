// The physical interfaces of a new device, made once per interface kind while
// the shell builds the device from its topology section.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_defaults.h"

namespace {

// "000C." and two groups of four decimal digits, each 1000..9999.
std::string random_mac(platform::RandomSource& random) {
    const int high = random.next_int(1000, 9999);
    const int low = random.next_int(1000, 9999);
    return "000C." + std::to_string(high) + "." + std::to_string(low);
}

std::string hex_upper(int value) {
    static const char digits[] = "0123456789ABCDEF";
    if (value <= 0) return "0";
    std::string out;
    while (value > 0) {
        out.insert(out.begin(), digits[value % 16]);
        value /= 16;
    }
    return out;
}

std::vector<std::string> split_commas(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool holds(const std::vector<std::string>& list, const std::string& word) {
    for (const std::string& entry : list) {
        if (entry == word) return true;
    }
    return false;
}

void start_line(Interface_Record& port, const Line_Start& start) {
    port.Media = start.media;
    port.Layer2_Type = start.layer2_type;
    port.Default_Encapsulation = start.encapsulation;
    port.Encapsulation = start.encapsulation;
    if (start.ipx_encapsulation) port.Ipx_Encapsulation = start.ipx_encapsulation;
    if (start.bandwidth) port.Bandwidth = start.bandwidth;
    port.Ospf_Cost = start.ospf_cost;
}

bool starts_with_switch(const std::string& device_type) { return text::left(text::ucase(device_type), 6) == "SWITCH"; }

}  // namespace

void frmDocument::createinterface(std::string type1, std::string number_int) {
    strovan_log::Procedure procedure("Create Interface", "frmDocument");
    Device_Record& device = Record;

    std::string prefix;
    std::string count_text = number_int;
    if (const int slash = text::instr(number_int, "/"); slash > 0) {
        prefix = text::left(number_int, slash);
        count_text = text::mid(number_int, slash + 1);
    }
    // The count of one kind never comes near the 16-bit limit; clamp so that
    // a wild value cannot overflow the conversion.
    double count_value = text::val(count_text);
    if (count_value > 32767) count_value = 32767;
    if (count_value < -32768) count_value = -32768;
    const int count = static_cast<int>(count_value);

    std::vector<std::string> dce_list;
    if (!state_.Pending_Action_Text.empty()) dce_list = split_commas(state_.Pending_Action_Text);

    if (count == 0) return;

    const bool is_switch = starts_with_switch(device.Device_Type);
    const std::string type_upper = text::ucase(device.Device_Type);

    // A new entry after the interfaces made so far; nullptr when every slot
    // of the interface table is taken (the rest of the kind is not made).
    bool table_full = false;
    auto next_interface = [&]() -> Interface_Record* {
        if (table_full) return nullptr;
        if (device.Interface_Count < 0 || device.Interface_Count >= device.Interfaces.last()) {
            table_full = true;
            strovan_log::log_failure("Create Interface", "frmDocument", 9, "Subscript out of range");
            return nullptr;
        }
        ++device.Interface_Count;
        Interface_Record& entry = device.Interfaces[device.Interface_Count];
        entry.Position = device.Interface_Count;
        return &entry;
    };

    for (int i = 1; i <= count && !table_full; ++i) {
        const std::string i_minus_1 = std::to_string(i - 1);

        if (type1 == "SERIAL") {
            Interface_Record* port = next_interface();
            if (!port) break;
            start_line(*port, Serial_Start);
            port->Interface_Name = "Serial" + prefix + i_minus_1;
            port->Interface_Number = i_minus_1;
            port->Lmi_Type = "CISCO";
            // A slot router names its DCE ends slot/port: only its own slot's form
            // counts, or slot 0's "0/1" would make Serial1/1 a DCE end as well.
            const bool dce = prefix.empty()
                                 ? holds(dce_list, "0/" + i_minus_1) || holds(dce_list, i_minus_1)
                                 : holds(dce_list, prefix + i_minus_1);
            if (dce) port->Is_Dce = kTrue;
        } else if (type1 == "ETHERNET") {
            Interface_Record* port = next_interface();
            if (!port) break;
            start_line(*port, Ethernet_Start);
            port->Interface_Name = is_switch ? "Ethernet0/" + std::to_string(i) : "Ethernet" + prefix + i_minus_1;
            port->Interface_Number = i_minus_1;
            port->Vlan = "1";
            port->Mac_Address = random_mac(state_.Random);
            if (is_switch) {
                // The ports of a switch share one base address; a switch
                // makes its Ethernet ports first, so port i is interface i.
                if (i == 1) {
                    Interface_Record& first = device.Interfaces[1];
                    first.Mac_Address = text::left(port->Mac_Address, 13) + "1";
                } else {
                    const std::string base = text::left(device.Interfaces[1].Mac_Address, 13);
                    device.Interfaces[i].Mac_Address = base + hex_upper(i);
                }
            }
        } else if (type1 == "FASTETHERNET") {
            Interface_Record* port = next_interface();
            if (!port) break;
            start_line(*port, Fast_Ethernet_Start);
            if (type_upper == "SWITCH1900") {
                port->Interface_Name = "FastEthernet0/" + std::to_string(i + 25);
            } else if (type_upper == "SWITCH2900" || type_upper == "SWITCH3550") {
                port->Interface_Name = "FastEthernet0/" + std::to_string(i);
            } else if (device.Model == "5002") {
                port->Interface_Name = i <= 2 ? "1/" + std::to_string(i) : "2/" + std::to_string(i - 2);
            } else {
                if (prefix.empty() && device.Series != "1700") prefix = "0/";
                port->Interface_Name = "FastEthernet" + prefix + i_minus_1;
            }
            port->Interface_Number = device.Series == "2600" ? i_minus_1 : std::to_string(device.Interface_Count);
            port->Mac_Address = random_mac(state_.Random);
            port->Trunk_Mode = "Off";
            // A 5000's ports come negotiating in "auto", as "clear config
            // all" leaves them: a far end that offers a trunk gets one.
            if (device.Model == "5002") {
                port->Trunk_Mode = "auto";
                port->Trunk_Allowed_Vlans = "1-1005";
            }
        } else if (type1 == "GIGETHERNET") {
            Interface_Record* port = next_interface();
            if (!port) break;
            start_line(*port, Gigabit_Ethernet_Start);
            port->Interface_Name = "GigabitEthernet0/" + std::to_string(i);
            port->Interface_Number = std::to_string(device.Interface_Count);
            port->Mac_Address = random_mac(state_.Random);
            port->Trunk_Mode = "Off";
        } else if (type1 == "BRI") {
            const std::string name = "Bri" + prefix + i_minus_1;
            static const char* const suffixes[] = {"", ":1", ":2"};
            for (int part = 0; part < 3; ++part) {
                Interface_Record* channel = next_interface();
                if (!channel) break;
                start_line(*channel, Bri_Start);
                channel->Interface_Name = name + suffixes[part];
                channel->Interface_Number = std::to_string(3 * i - 2 + part);
                // Only the BRI interface itself has an IPX encapsulation, not its B channels.
                if (part == 0) channel->Ipx_Encapsulation = "HDLC";
            }
        } else if (type1 == "PRI") {
            // The D channel appears later, with the "pri-group" command.
            device.Controller_T1 = kTrue;
        }
    }

    for (int j = 1; j <= device.Interface_Count; ++j) {
        Interface_Record* port = device.Interfaces.find(j);
        if (!port) break;
        port->Line_Protocol = "down";
        port->Status = "down";
        port->Shutdown = kTrue;
        port->Layer2_State = 4;
        port->Cdp_Enabled = kTrue;
        port->Ospf_Priority = 1;
        port->Ospf_Dr = "0.0.0.0";
        port->Ospf_Bdr = "0.0.0.0";
        if (device.Device_Type == "Switch3550") port->Switchport_Mode = "dynamic desirable";
    }
    device.Config_Register = "0X2102";
    if (is_switch) {
        for (int j = 1; j <= device.Interface_Count; ++j) {
            Interface_Record* port = device.Interfaces.find(j);
            if (!port) break;
            port->Shutdown = kFalse;
            port->Line_Protocol = "up";
            port->Status = "up";
            port->Vlan = "1";
        }
    }
}
