/*
 * Writes the VTP domain, mode, trap and pruning settings into the current device's switch
 * settings. Set_VTP_Domain settles the mode first, then the domain and its revision, and last the
 * reply in the style of the device's model. The two flag setters share set_flag, which leaves the
 * flag alone unless the word is exactly "enable" or "disable".
 */
#include "simulator/commands/cat_commands.h"

#include "platform/text.h"
#include "simulator/console/strovan_state.h"

namespace Cat_Commands {

namespace {

const std::string kCrLf = "\r\n";

void set_flag(int16_t& flag, const std::string& word) {
    if (word == "enable") flag = kTrue;
    else if (word == "disable") flag = kFalse;
}

}  // namespace

void Set_VTP_Domain(Strovan_State& state, const std::string& name, const std::string& mode) {
    Device_Record& device = state.Current_Device_Record();
    Switch_Settings& settings = device.Switch_Settings;
    if (!mode.empty()) {
        const std::string word = text::lcase(mode);
        if (word == "client") settings.Vtp_Mode = "Client";
        else if (word == "server") settings.Vtp_Mode = "Server";
        else if (word == "transparent") settings.Vtp_Mode = "Transparent";
        else return;
    }
    // Read before the new name overwrites it, because the 2950's reply names both domains. A
    // stored "bigdomain" is reported as "NULL".
    const std::string old_domain = settings.Vtp_Domain == "bigdomain" ? "NULL" : settings.Vtp_Domain;
    // Another domain starts its configuration revisions afresh; the name is
    // kept as typed, and one differing only in case is another domain.
    if (name != settings.Vtp_Domain) settings.Vtp_Revision = 0;
    settings.Vtp_Domain = name;
    settings.Vtp_Domain_Set = kTrue;
    device.Output_Text = kCrLf + kCrLf + "VTP domain " + name + " modified" + kCrLf;
    // A Switch1900 gets the text without Output_Ready being raised here; a 2950 has its text
    // replaced below.
    if (device.Model != "2950" && device.Device_Type != "Switch1900") device.Output_Ready = kTrue;
    if (device.Model == "2950") {
        device.Output_Text = kCrLf + "Changing VTP domain from " + old_domain + " to " + name;
        device.Output_Ready = kTrue;
    }
}

void Set_VTP_Trap(Strovan_State& state, const std::string& word) {
    set_flag(state.Current_Device_Record().Switch_Settings.Vtp_Trap, word);
}

void Set_VTP_Pruning(Strovan_State& state, const std::string& word) {
    set_flag(state.Current_Device_Record().Switch_Settings.Vtp_Pruning, word);
}

}  // namespace Cat_Commands
