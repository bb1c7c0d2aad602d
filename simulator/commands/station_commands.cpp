#include "simulator/commands/station_commands.h"

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/commands/reachability_commands.h"
#include "simulator/commands/station_address_dialog.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/show/show_displays.h"

namespace execute_cmd {

namespace {

const std::string kCrLf = "\r\n";
const std::string kWinipcfgHint = "You can also use winipcfg to configure the IP Address";

std::string listing_heading() { return kCrLf + kCrLf + "    Filename             File Size  " + kCrLf + kCrLf; }

std::string listing_row(Strovan_State& state, const std::string& name) {
    std::string cell = text::left(name, 21);
    cell.resize(21, ' ');
    return "    " + cell + cmds_show::Return_Random_Number(state.Random, 9999, 1000) + " bytes" + kCrLf;
}

std::string file_listing(Strovan_State& state, const Device_Record& device) {
    std::string listing = listing_heading();
    for (int k = 1; k <= device.Tftp_File_Count; ++k) {
        if (const Tftp_File_Record* file = device.Tftp_Files.find(k)) listing += listing_row(state, file->File_Name);
    }
    return listing;
}

// "show <name>" and "type <name>": heading and row of each file of that name.
void matching_files(Strovan_State& state, Device_Record& device, const std::string& name) {
    std::string shown;
    for (int k = 1; k <= device.Tftp_File_Count; ++k) {
        const Tftp_File_Record* file = device.Tftp_Files.find(k);
        if (file == nullptr || file->File_Name != name) continue;
        shown += listing_heading() + listing_row(state, file->File_Name);
        device.Output_Text = shown;
        device.Output_Ready = kTrue;
    }
}

std::string configuration_text(const Device_Record& device) {
    const Pc_Config_Record& ip = device.Pc_Ip_Config;
    return kCrLf + kCrLf + "  HELP" + kCrLf + "     Manipulates ip address for Workstation." + kCrLf + kCrLf +
           "     IPCONFIG [/ip] [/dg]" + kCrLf +
           "     /ip         Adds the ip address and subnet mask to the workstation" + kCrLf +
           "     /dg        Adds the default gateway to the workstation" + kCrLf + kCrLf + "  Examples:" + kCrLf +
           "     \xA2   ipconfig /ip  157.1.1.12 255.0.0.0" + kCrLf + "     \xA2   ipconfig /dg 157.1.1.1" + kCrLf +
           kCrLf + "  Tesselt TOSS 5.0 IP Configuration" + kCrLf + "     Ethernet adapter Local Area Connection:" +
           kCrLf + "        Connection-specific DNS Suffix  . : " + kStationDnsSuffix + kCrLf +
           "        IP Address. . . . . . . . . . . . : " + ip.Ip_Address + kCrLf +
           "        Subnet Mask . . . . . . . . . . . : " + ip.Subnet_Mask + kCrLf +
           "        Default Gateway . . . . . . . . . : " + ip.Default_Gateway + kCrLf;
}

std::string adapter_block(const Device_Record& device) {
    const Interface_Record* port = device.Interfaces.find(1);
    const std::string mac = port != nullptr ? port->Mac_Address : std::string();
    return "Ethernet adapter Local Area Connection:" + kCrLf + "    Connection-specific DNS Suffix  . : " +
           kAdapterDnsSuffix + kCrLf + "    Description . . . . . . . . . . . : Realtek RTL8139/810X Family PCI Fast" +
           kCrLf + "Ethernet NIC" + kCrLf + "    Physical Address. . . . . . . . . : " + mac + kCrLf +
           "    DHCP Enabled. . . . . . . . . . . : No" + kCrLf;
}

void offer_gateway_again(Command_Context& context, Device_Record& device);

void reply(Device_Record& device, std::string text) {
    device.Output_Text = std::move(text);
    device.Output_Ready = kTrue;
}

void ip_command(Command_Context& context, Device_Record& device) {
    if (context.Expanded_Words[2] == "address") {
        device.Pc_Ip_Config.Ip_Address = context.Command_Words[3];
        device.Pc_Ip_Config.Subnet_Mask = context.Command_Words[4];
        if (Interface_Record* port = device.Interfaces.find(1)) {
            port->Ip_Address = context.Command_Words[3];
            port->Subnet_Mask = context.Command_Words[4];
        }
        device.Current_Interface = 1;
        IP_Functions::IP_Address_Set_Interface(device, context.Command_Words[3], context.Command_Words[4]);
        offer_gateway_again(context, device);
    } else if (context.Expanded_Words[2] == "route") {
        // Only the default route is the gateway; a route for one network
        // stands beside it.
        if (context.Command_Words[3] == "0.0.0.0" && context.Command_Words[4] == "0.0.0.0") {
            Various_Functions::Remove_IP_Route(device, "0.0.0.0", "0.0.0.0", device.Pc_Ip_Config.Default_Gateway, "");
            device.Pc_Ip_Config.Default_Gateway = context.Command_Words[5];
        }
        device.Console_State = "IPROUTE";
    }
}

// The gateway route leaves by the interface whose network holds the
// gateway: given before the address, it had none. A new address gives the
// stored gateway its route again, so the order of the two values does not
// matter.
void offer_gateway_again(Command_Context& context, Device_Record& device) {
    const std::string gateway = device.Pc_Ip_Config.Default_Gateway;
    if (!ip_routines::Is_IP_Valid(gateway)) return;
    bool given = false;  // the start-up values name a gateway no route was made for
    for (int k = 1; k <= device.Static_Route_Count && k <= Device_Record::kMaxStaticRoutes; ++k) {
        const Static_Route_Entry& route = device.Static_Routes[k];
        given = given || (route.Network == "0.0.0.0" && route.Mask == "0.0.0.0" && route.Next_Hop == gateway);
    }
    if (!given) return;
    Various_Functions::Remove_IP_Route(device, "0.0.0.0", "0.0.0.0", gateway, "");
    context.Command_Words[3] = "0.0.0.0";
    context.Command_Words[4] = "0.0.0.0";
    context.Command_Words[5] = gateway;
    context.Command_Words[6].clear();
    device.Console_State = "IPROUTE";
}

void ipconfig_command(Strovan_State& state, Command_Context& context, Device_Record& device) {
    const std::string& option = context.Command_Words[2];
    if (option.empty()) {
        std::string shown = configuration_text(device);
        if (state.Current_Telnet_Slot == 0) shown += kCrLf + kCrLf + kWinipcfgHint + kCrLf;
        reply(device, shown);
    } else if (option == "/ip") {
        device.Current_Interface = 1;
        IP_Functions::IP_Address_Set_Interface(device, context.Command_Words[3], context.Command_Words[4]);
        const Interface_Record* port = device.Interfaces.find(1);
        if (port != nullptr && port->Ip_Address == context.Command_Words[3]) {
            device.Pc_Ip_Config.Ip_Address = context.Command_Words[3];
            device.Pc_Ip_Config.Subnet_Mask = context.Command_Words[4];
            offer_gateway_again(context, device);
        }
    } else if (option == "/dg") {
        const std::string gateway = context.Command_Words[3];
        if (!ip_routines::Is_IP_Valid(gateway)) return;
        Various_Functions::Remove_IP_Route(device, "0.0.0.0", "0.0.0.0", device.Pc_Ip_Config.Default_Gateway, "");
        device.Pc_Ip_Config.Default_Gateway = gateway;
        device.Current_Interface = 1;
        context.Command_Words[3] = "0.0.0.0";
        context.Command_Words[4] = "0.0.0.0";
        context.Command_Words[5] = gateway;
        context.Command_Words[6].clear();
        device.Console_State = "IPROUTE";
    } else if (option == "/all") {
        reply(device, configuration_text(device) + kCrLf + kCrLf + kWinipcfgHint + kCrLf + kCrLf +
                          adapter_block(device));
    }
}

}  // namespace

void Execute_PC_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("exec pc cmd");
    Device_Record& device = state.Current_Device_Record();
    const std::string command = text::lcase(text::trim_blanks(context.Expanded_Words[1]));

    // "help" marks the next "?" as a help request; a typed line after it
    // must not leave the mark for later route lines.
    if (command != "help" && device.Help_Marker == "space_questionmark") device.Help_Marker.clear();

    if (command == "dir") {
        reply(device, file_listing(state, device));
    } else if (command == "help") {
        device.Help_Marker = "space_questionmark";
        reply(device, "");
    } else if (command == "ip") {
        ip_command(context, device);
    } else if (command == "ipconfig") {
        ipconfig_command(state, context, device);
    } else if (command == "show") {
        if (context.Expanded_Words[2] == "tftp-configs") {
            reply(device, file_listing(state, device));
        } else if (context.Expanded_Words[2] == "sessions") {
            // The router dispatch lists the telnet sessions after this shell.
        } else if (!context.Command_Words[2].empty()) {
            matching_files(state, device, context.Command_Words[2]);
        }
    } else if (command == "type") {
        matching_files(state, device, context.Command_Words[2]);
    } else if (command == "telnet") {
        // The router dispatch starts the telnet itself after this shell.
    } else if (command == "tracert") {
        std::string target = context.Expanded_Words[2] == "ip" ? context.Command_Words[3] : context.Command_Words[2];
        std::string extra;
        IP_Functions::Do_Ping(state, target, extra);
    } else if (command == "ver") {
        reply(device, kCrLf + kCrLf + "Tesselt Operating System Simulator (TOSS) [Version 5.0]" + kCrLf);
    } else if (command == "winipcfg") {
        if (state.Current_Telnet_Slot > 0) {
            reply(device, kCrLf + kCrLf + "     To configure the pc in telnet mode please use ipconfig." + kCrLf +
                              "     The \"?\" also works!");
        } else if (Station_Dialog_Opener open = Station_Dialog()) {
            open(state);
        }
    }
}

}  // namespace execute_cmd
