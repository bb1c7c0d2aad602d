/*
 * Answers a show command by choosing a display from word 2 of the parsed line and leaving the
 * result on the current device record. Show_Command marks the output ready and blanks it, then
 * either fills Output_Text from a builder, hands over to a helper or a protocol module, or sets
 * Console_State. Keywords are matched against Expanded_Words, while Command_Words supply the
 * arguments passed on and the tests for a missing word. A request that matches no branch leaves
 * the blank text in place, so the helpers here rely on that clearing having been done first.
 */
#include "simulator/show/show_command.h"

#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/console/prepare_to_parse.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/modes.h"
#include "simulator/show/access_list_displays.h"
#include "simulator/show/cdp_module.h"
#include "simulator/show/clns_displays.h"
#include "simulator/show/interface_displays.h"
#include "simulator/show/ipx_displays.h"
#include "simulator/show/running_config.h"
#include "simulator/show/show_displays.h"
#include "simulator/show/show_ip_displays.h"
#include "simulator/show/wan_displays.h"

namespace global {

namespace {

const std::string kCrLf = "\r\n";

// In user mode this returns without touching Output_Text, so the reply stays blank. An empty
// Startup_Config counts as nothing saved and gets the message instead of an empty display.
void show_saved_configuration(Device_Record& device) {
    if (device.Cli_Mode == Mode_User) return;
    if (device.Startup_Config.empty()) {
        device.Output_Text = kCrLf + "%% Non-volatile configuration memory is not present";
    } else {
        device.Output_Text = Startup_Config_Display(device.Startup_Config);
    }
}

// An empty word shows every list; otherwise the word goes to the builder as typed, whether it is a
// number or a name.
void show_access_lists(Device_Record& device, const std::string& word) {
    if (word.empty()) {
        device.Output_Text = cmds_show::Build_Show_Access_Lists(device);
        return;
    }
    // Numbered lists end at 199; a word that is no number names a list.
    if (text::is_numeric(word)) {
        const std::optional<int16_t> number = text::to_i16(text::trim_blanks(word));
        // The empty optional is tested before it is dereferenced. With 150 the display goes ahead;
        // 200, or a number such as 40000 that does not fit int16_t, leaves the output blank.
        if (!number || *number >= 200) return;
    }
    device.Output_Text = cmds_show::Build_Show_Access_List_Number(device, word);
}

void show_controllers(Strovan_State& state, Device_Record& device, const Command_Context& context) {
    if (context.Command_Words[3].empty()) {
        device.Output_Text = cmds_show::Build_Show_Controllers(device);
        return;
    }
    // These are local copies; the context is const here and keeps the words as typed for the caret
    // choice below.
    std::string type_word = context.Command_Words[3];
    std::string number = context.Command_Words[4];
    // Slot 0 means no such interface, so it must not reach the serial display. With "serial 9" the
    // number is word 4 and the caret goes there; with "serial9" word 4 is empty and the caret goes
    // to word 3.
    const int16_t slot = Various_Functions::Parse_Interface_Name(device, type_word, number);
    if (slot == 0) {
        // The caret under the interface that is not there: its number, or
        // the joined name.
        execute_cmd::Invalid_Input_At_Word(device, state.Caret_Column, context, context.Command_Words[4].empty() ? 3 : 4);
        return;
    }
    device.Output_Text = cmds_show::Build_Show_Controllers_Serial(device, slot);
}

// Expects the expanded keyword, since it compares whole spellings. An empty or different keyword
// changes nothing. Only the pvc display is given the simulator's shared Random.
void show_frame_relay(Strovan_State& state, Device_Record& device, const std::string& keyword) {
    if (keyword == "pvc") {
        device.Output_Text = cmds_show::Build_Show_Frame_Relay_PVC(device, state.Random);
    } else if (keyword == "map") {
        device.Output_Text = cmds_show::Build_Show_Frame_Relay_Map(device);
    } else if (keyword == "lmi") {
        device.Output_Text = cmds_show::Build_Show_Frame_Relay_LMI(device);
    } else if (keyword == "route") {
        device.Output_Text = cmds_show::Build_Show_Frame_Relay_Route(device);
    } else if (keyword == "traffic") {
        device.Output_Text = cmds_show::Build_Show_Frame_Relay_Traffic(device);
    }
}

void show_ntp(Device_Record& device, const Command_Context& context, int16_t tick_count) {
    if (context.Expanded_Words[3] == "status") {
        device.Output_Text = parsecmd::Build_Show_NTP_Status(device, tick_count);
    } else if (context.Expanded_Words[3] == "associations") {
        // Emptiness is tested on the typed word, so a fourth word other than "detail" prints
        // nothing rather than falling back to the short list.
        if (context.Command_Words[4].empty()) {
            device.Output_Text = cmds_show::Build_Show_NTP_Associations(device);
        } else if (context.Expanded_Words[4] == "detail") {
            device.Output_Text = cmds_show::Build_Show_NTP_Associations_Detail(device, tick_count);
        }
    }
}

void show_clns(Device_Record& device, const Command_Context& context, int16_t tick) {
    if (context.Expanded_Words[3] == "neighbors") {
        // Unlike the NTP associations, anything other than "detail" here, including no word at
        // all, gives the plain neighbor list.
        device.Output_Text = context.Expanded_Words[4] == "detail"
                                 ? cmds_show::Build_Show_CLNS_Neighbors_Detail(device, tick)
                                 : cmds_show::Build_Show_CLNS_Neighbors(device, tick);
    } else if (context.Expanded_Words[3] == "interface") {
        device.Output_Text = cmds_show::Build_Show_CLNS_Interface(device);
    }
}

}  // namespace

// The context is passed on as non-const to the ip, ipx, isdn and cdp modules, which write their
// own results. The keyword and word3 references point into that context, and neither is read again
// after such a call.
void Show_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("show cmd");
    Device_Record& device = state.Current_Device_Record();
    // Set before any branch runs, so the early returns and the unmatched keywords also end with
    // output marked ready. Clearing the text next keeps an earlier command's display from being
    // shown again.
    device.Output_Ready = kTrue;
    device.Output_Text.clear();

    const std::string& keyword = context.Expanded_Words[2];
    const std::string& word3 = context.Command_Words[3];
    const int16_t tick = state.Tick_Count;
    if (keyword == "access-lists") {
        show_access_lists(device, word3);
    } else if (keyword == "flash") {
        device.Output_Text = parsecmd::Build_Show_Flash(device);
    } else if (keyword == "clns") {
        show_clns(device, context, tick);
    } else if (keyword == "clock") {
        device.Output_Text = kCrLf + parsecmd::Return_Clock_Time(device.Clock, tick);
    } else if (keyword == "controllers") {
        show_controllers(state, device, context);
    } else if (keyword == "isis") {
        // Only "database" is answered; a bare "show isis" leaves the text blank.
        if (context.Expanded_Words[3] == "database") device.Output_Text = cmds_show::Build_Show_ISIS_Database(device);
    } else if (keyword == "hosts") {
        // A display shows this device's state only: the console's shared
        // context may still hold what a follow-up on another device was
        // handed, so nothing of it is printed here.
        device.Output_Text = kCrLf + (word3.empty() ? cmds_show::Build_Show_Hosts(device)
                                                    : cmds_show::Build_Show_Hosts_Name(device, word3));
    } else if (keyword == "users") {
        device.Output_Text = kCrLf + cmds_show::Build_Show_Users(device);
    } else if (keyword == "arp") {
        // No text is built in this branch; the request is passed on through Console_State, and
        // Output_Text stays empty.
        device.Console_State = "SHOWARP";
    } else if (keyword == "version") {
        device.Output_Text = Build_Show_Version(device, tick);
    } else if (keyword == "history") {
        device.Output_Text = main_bas::Build_Show_History(device);
    } else if (keyword == "protocols") {
        device.Output_Text = main_bas::Build_Show_Protocols(device);
    } else if (keyword == "running-config") {
        // User mode gets a blank reply, the same rule show_saved_configuration applies to the
        // saved copy.
        if (device.Cli_Mode == Mode_User) return;
        device.Output_Text = kCrLf + "Building configuration..." + kCrLf + Build_Running_Config(device);
    } else if (keyword == "frame-relay") {
        show_frame_relay(state, device, context.Expanded_Words[3]);
    } else if (keyword == "ntp") {
        show_ntp(device, context, tick);
    } else if (keyword == "sessions") {
        // A count of zero or below gives the message, so the sessions builder runs only when there
        // is at least one connection.
        device.Output_Text = Line_Telnet_Count(device) <= 0 ? kCrLf + "% No connections open"
                                                            : cmds_show::Build_Show_Sessions(device);
    } else if (keyword == "startup-config" || keyword == "configuration") {
        show_saved_configuration(device);
    } else if (keyword == "interfaces") {
        device.Output_Text = main_bas::Build_Show_Interfaces(device);
    } else if (keyword == "ip") {
        // "show ip arp" sets the same state as "show arp", so it must be caught before the rest of
        // the ip family goes to IP_Show.
        if (context.Expanded_Words[3] == "arp") device.Console_State = "SHOWARP";
        else show_ip_module::IP_Show(state, context);
    } else if (keyword == "ipx") {
        Ipx_Module::Show_IPX_Command(state, context);
    } else if (keyword == "isdn") {
        isdn::Show_ISDN(state, context);
    } else if (keyword == "cdp") {
        cdp_module::CDP_Show(state, context);
    } else if (keyword == "terminal") {
        device.Output_Text = cmds_show::Build_Show_Terminal(device);
    }
}

}  // namespace global
