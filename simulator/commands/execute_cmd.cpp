/*
 * Routes one accepted command line to the code that carries it out. Execute_Command offers the
 * line to the device family's executor, then to the named-list handler when the record is in that
 * mode, and last to the handler that Find_Handler takes from kDispatch. They share the console
 * state and the command context, and a switch executor that handles the line ends the run.
 * Router_Executors is the console's way in and forwards its calls with the state's own context.
 */
#include "simulator/commands/execute_cmd.h"

#include <iterator>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/access_list_commands.h"
#include "simulator/commands/bgp_commands.h"
#include "simulator/commands/cat_executor.h"
#include "simulator/commands/dhcp_commands.h"
#include "simulator/commands/identity_commands.h"
#include "simulator/commands/interface_selection.h"
#include "simulator/commands/interface_settings.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/commands/isis_commands.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/commands/new_switch_commands.h"
#include "simulator/commands/reachability_commands.h"
#include "simulator/commands/routing_commands.h"
#include "simulator/commands/station_commands.h"
#include "simulator/commands/storage_commands.h"
#include "simulator/commands/wan_commands.h"
#include "simulator/commands/switch1900_commands.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/show/cdp_module.h"
#include "simulator/show/new_switch_displays.h"
#include "simulator/show/show_command.h"

namespace execute_cmd {

namespace {

// The executors of the other device families and of named access-list mode.
// Each comes with its own work; until then it handles nothing.
using Station_Executor = void (*)(Strovan_State&, Command_Context&);
using Family_Executor = bool (*)(Strovan_State&, Command_Context&);  // true: handled
using Named_List_Handler = void (*)(Strovan_State&, Command_Context&);

// Binding each executor to a typed function pointer makes a changed signature fail to build here.
// The station executor returns nothing, while the switch executors report whether they handled the
// line.
constexpr Station_Executor kExecute_PC_Command = Execute_PC_Command;
constexpr Family_Executor kExecute_Switch_Command = Switch_commands::Execute_Switch_Command;  // 1900 style
constexpr Family_Executor kExecute_New_Switch_Command = newswitch::Execute_New_Switch_Command;  // 2950/3550 style
constexpr Family_Executor kExecute_Big_Switch_Command = Cat_Commands::Execute_Big_Switch_Command;  // 5000 style
constexpr Named_List_Handler kAdd_Named_Access_List_Entry = Various_Functions::Add_Named_Access_List_Entry;

// Adapts a routine that takes the device and context to the one-argument form the table needs.
void Cdp_Command(Command_Run& run) { cdp_module::Exec_CDP(run.device, run.context); }

void Help_Command(Command_Run& run) {
    run.device.Output_Text = newswitch::Show_Help_Text();
    run.device.Output_Ready = kTrue;
}

// Order of comparison. The words are all different, so the order decides
// nothing today, but it is kept as the one place that lists them.
constexpr Dispatch_Entry kDispatch[] = {
    {"access-list", Access_List_Command},
    {"area", Area_Command},
    {"bandwidth", Bandwidth_Command},
    {"banner", Banner_Command},
    {"boot", No_Effect_Command},
    {"system", No_Effect_Command},
    {"clear", Clear_Command},
    {"clock", Clock_Command},
    {"configure", Configure_Command},
    {"config-register", Config_Register_Command},
    {"controller", Controller_Command},
    {"cdp", Cdp_Command},
    {"copy", Copy_Command},
    {"debug", Debug_Command},
    {"default-router", Default_Router_Command},
    {"default-information", Redistribution_Command},
    {"default-metric", Redistribution_Command},
    {"dns-server", Dns_Server_Command},
    {"domain-name", Domain_Name_Command},
    {"dialer", Dialer_Command},
    {"dialer-group", Dialer_Group_Command},
    {"dialer-list", Dialer_List_Command},
    {"disable", Disable_Command},
    {"disconnect", Disconnect_Command},
    {"distance", Redistribution_Command},
    {"distribute-list", Redistribution_Command},
    {"description", Description_Command},
    {"enable", Enable_Commands},
    {"exit", Exit_Command},
    {"end", End_Command},
    {"erase", Erase_Command},
    {"encapsulation", Encapsulation_Command},
    {"frame-relay", Frame_Relay_Command},
    {"framing", Framing_Command},
    {"help", Help_Command},
    {"hostname", Hostname_Command},
    {"interface", Interface_Command},
    {"ip", Ip_Command},
    {"ipx", Ipx_Command},
    {"isdn", Isdn_Command},
    {"isis", Isis_Command},
    {"is-type", Is_Type_Command},
    {"line", Line_Command},
    {"linecode", Linecode_Command},
    {"logging", Logging_Command},
    {"login", Login_Command},
    {"logout", Logout_Command},
    {"match", Match_Command},
    {"neighbor", Neighbor_Command},
    {"net", Net_Command},
    {"network", Network_Command},
    {"netbios-name-server", Netbios_Name_Server_Command},
    {"ntp", Ntp_Command},
    {"password", Password_Command},
    {"ping", Ping_Command},
    {"ppp", Ppp_Command},
    {"pri-group", Pri_Group_Command},
    {"redistribute", Redistribution_Command},
    {"reload", Reload_Command},
    {"resume", Resume_Command},
    {"route-map", Route_Map_Branch},
    {"router", Router_Command},
    {"service", Service_Command},
    {"set", Set_Command},
    {"show", Show_Branch},
    {"shutdown", Shutdown_Command},
    {"synchronization", Synchronization_Command},
    {"telnet", Telnet_Command},
    {"terminal", Terminal_Command},
    {"traceroute", Traceroute_Command},
    {"undebug", Undebug_Command},
    {"username", Username_Command},
    {"version", Version_Command},
    {"write", Write_Command},
};
// Adding or removing a table entry needs this count changed with it, or the build stops.
static_assert(std::size(kDispatch) == 74, "the dispatch compares 74 first keywords");

// A switch family's executor ran; when it handled the line the router
// dispatch is skipped and the expanded words are left empty.
bool handled_by_family(Family_Executor executor, Strovan_State& state, Command_Context& context) {
    // A null executor counts as "not handled", so the line goes on to the router dispatch. The
    // words are cleared only after a true result, because the dispatch and its handlers still read
    // them otherwise.
    if (executor == nullptr || !executor(state, context)) return false;
    for (int k = 1; k <= 6; ++k) context.Expanded_Words[k].clear();
    return true;
}

}  // namespace

// The table is handed out as a pointer pair, the end one past the last entry, so a caller can walk
// it without knowing its size.
const Dispatch_Entry* Dispatch_Table_Begin() { return std::begin(kDispatch); }
const Dispatch_Entry* Dispatch_Table_End() { return std::end(kDispatch); }

Command_Handler Find_Handler(std::string_view first_keyword) {
    // The comparison is exact, letter case included: "show" finds its handler and "Show" does not.
    // The caller therefore has to pass a trimmed, lower-case, fully expanded keyword.
    for (const Dispatch_Entry& entry : kDispatch) {
        if (entry.keyword == first_keyword) return entry.handler;
    }
    return nullptr;
}

// Unpacks the run for the overload that takes the device and the caret column, so that handlers
// need not know where the column is kept.
void Invalid_Input_Marker(Command_Run& run) { Invalid_Input_Marker(run.device, run.state.Caret_Column); }

void Invalid_Input_At_Word(Command_Run& run, int word) {
    Invalid_Input_At_Word(run.device, run.state.Caret_Column, run.context, word);
}

void Cat_Unknown_Command(Device_Record& device, const Command_Context& context) {
    device.Output_Text = "\r\nUnknown command \"" + context.Command_Words[1] + "\".  Use 'help' for more info.\r\n";
    device.Output_Ready = kTrue;
}

void Execute_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("exec cmd");
    // Both words are copies made before the family executors run, so what an executor does to the
    // context cannot change which handler is chosen below. Trimming and lower case are needed
    // because Find_Handler compares exactly.
    const std::string first_keyword = text::lcase(text::trim_blanks(context.Expanded_Words[1]));
    const std::string type_word = text::ucase(context.Command_Device_Type);

    // There is no return here, unlike in the switch branches, since the station executor gives no
    // "handled" result. A station line whose first keyword is in the table runs that handler as
    // well.
    if (type_word == "PC") kExecute_PC_Command(state, context);
    if (type_word == "SWITCH1900" && handled_by_family(kExecute_Switch_Command, state, context)) return;
    // The 3550 is recognised by the record's Device_Type, compared with its letter case, and not
    // by the type word. Either test sends the line to the same executor.
    if ((type_word == "SWITCH2900" || state.Current_Device_Record().Device_Type == "Switch3550") &&
        handled_by_family(kExecute_New_Switch_Command, state, context)) {
        return;
    }
    if (type_word == "SWITCH5000" && handled_by_family(kExecute_Big_Switch_Command, state, context)) return;

    // The family executors may have replaced the working copy's contents;
    // take the reference only now.
    Device_Record& device = state.Current_Device_Record();
    // No first keyword is looked up in this mode, so even a word such as "exit" reaches the
    // named-list handler, which has to deal with it.
    if (device.Cli_Mode == global::Mode_Access_List) {
        kAdd_Named_Access_List_Entry(state, context);
        return;
    }
    // Reset before the lookup, so a line with an unknown keyword also ends the selection of a
    // named list.
    device.Acl_Mode_List = 0;

    const Command_Handler handler = Find_Handler(first_keyword);
    if (handler == nullptr) return;
    // The run holds only references. It is good for this one call and must not be kept by a
    // handler.
    Command_Run run{state, context, device};
    handler(run);
}

}  // namespace execute_cmd

void Router_Executors::Execute_Command(Strovan_State& state) {
    execute_cmd::Execute_Command(state, state.Current_Command_Context);
}

// Both texts are passed on by reference, so a change Do_Ping makes to them is seen by the console.
void Router_Executors::Do_Ping(Strovan_State& state, std::string& host, std::string& extra) {
    IP_Functions::Do_Ping(state, host, extra);
}

void Router_Executors::Show_Command(Strovan_State& state) {
    global::Show_Command(state, state.Current_Command_Context);
}
