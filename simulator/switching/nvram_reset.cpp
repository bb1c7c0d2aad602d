// The 1900-style "delete nvram": a yes/no question in the prompt, then the
// switch back at its factory settings.

#include "platform/text.h"
#include "simulator/commands/vlan_table.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/switching/switch_support.h"
#include "simulator/switching/switching.h"

namespace switching {

namespace {

const std::string kCrLf = "\r\n";

std::string line_breaks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kCrLf;
    return s;
}

}  // namespace

void Switch_Part::Delete_NVRAM(frmDocument& window) {
    Strovan_State& state = window.State();
    Device_Record& device = window.Record;
    if (device.Console_State != frmDocument::kNvramQuestionState) {
        // One text, so that the other clients of the console see it whole.
        window.output_text(kCrLf + "This command resets the switch with factory defaults.  All system " + kCrLf +
                           "will revert to their default factory settings.  All static " + kCrLf +
                           "and dynamic addresses will be removed." + kCrLf);
        // The question is the line's whole prompt (the answer follows it
        // directly); the switch keeps its name, which every other line and
        // the configuration show meanwhile.
        device.Console_State = frmDocument::kNvramQuestionState;
        window.Set_Input_Line(frmDocument::kNvramQuestion);
        return;
    }
    // The answer is what was typed after the question, handed over in the
    // context's words by the console's Enter.
    const Command_Context& context = state.Current_Command_Context;
    std::string answer;
    for (int k = 1; k <= Max_Context_Words; ++k) answer += text::ucase(context.Command_Words[k]);
    if (answer.find('Y') != std::string::npos) {
        device.Console_State.clear();
        device.Hostname.clear();
        window.output_text(line_breaks(18));
        window.output_text("Tesselt Operating Simulation System (TOSS) for C1900 Console" + kCrLf +
                           "Simulated Enterprise Edition Software" + kCrLf +
                           "Simulated Address:      00-30-80-0D-CE-C0" + kCrLf + kCrLf);
        window.output_text("PCA Number:            73-3122-04" + kCrLf + "PCA Serial Number:     FAB033132D8" + kCrLf +
                           "Sim. Model number:     WS -C1912 - EN" + kCrLf + "System Serial Number:  FAB0333T0P8" +
                           kCrLf + "Power Supply S/N:      PHI032102YJ" + kCrLf +
                           "PCB Serial Number:     FAB033132D8,73-3122-04" + kCrLf +
                           "-------------------------------------------------" + kCrLf + kCrLf + kCrLf +
                           "      CLI session with the switch is open." + kCrLf +
                           "      To end the CLI session, enter [Exit]." + kCrLf + kCrLf);
        Initialize_Switch_to_Defaults(window);
        window.Tables.Arp_Count = 0;
        for (Device_Record* record : {&device, &state.Current_Device_Record()}) {
            record->Cli_Mode = 2;
            record->Prompt_Suffix = global::prompt_suffix_for(2);
        }
        window.Set_Input_Line(">");
        return;
    }
    const std::string first = text::ucase(text::left(context.Command_Words[1], 1));
    if (first == "N") {
        // Back at the command line, with its prompt.
        device.Console_State.clear();
        window.Set_Input_Line(window.Prompt());
    }
    // Any other answer leaves the question standing, so it is asked again.
}

void Switch_Part::Initialize_Switch_to_Defaults(frmDocument& window) {
    Device_Record& device = window.Record;
    device.Hostname.clear();
    device.Banner_Motd.clear();
    device.Cdp_Neighbor_Count = 0;
    device.Console_Password.clear();
    device.Enable_Password_Level = 0;
    device.Enable_Password.clear();
    device.Enable_Secret.clear();
    Switch_Settings& settings = device.Switch_Settings;
    settings.Default_Gateway.clear();
    settings.Domain_Name.clear();
    settings.Management_Address.clear();
    // "0.0.0.0" is the new switch's "no server": "ip name-server" fills
    // only such a slot, so an emptied one could never be filled again.
    settings.Name_Server_1 = "0.0.0.0";
    settings.Name_Server_2 = "0.0.0.0";
    settings.Management_Netmask.clear();
    settings.Management_Vlan = 1;
    for (int i = 1; i <= port_count(device); ++i) {
        device.Interfaces[i].Description.clear();
        device.Interfaces[i].Vlan = "1";
    }
    switch_vlans::Clear_Vlans(settings);
    device.Candidate_Route_Count = 0;
}

}  // namespace switching
