#include "simulator/show/show_command.h"

#include "platform/strovan_log.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"
#include "simulator/show/running_config.h"

namespace global {

void Show_Command(Strovan_State& state, Command_Context& context) {
    strovan_log::Procedure procedure("show cmd");
    Device_Record& device = state.Current_Device_Record();
    device.Output_Ready = kTrue;
    device.Output_Text.clear();

    const std::string& keyword = context.Expanded_Words[2];
    if (keyword == "running-config") {
        if (device.Cli_Mode == Mode_User) return;
        device.Output_Text = "\r\nBuilding configuration...\r\n" + Build_Running_Config(device);
    }
}

}  // namespace global
