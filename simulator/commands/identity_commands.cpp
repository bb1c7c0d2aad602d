#include "simulator/commands/identity_commands.h"

#include "platform/text.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/record_basics.h"

namespace execute_cmd {

void Hostname_Command(Command_Run& run) {
    Device_Record& device = run.device;
    if (is_true(run.context.Negate_Flag)) {
        device.Hostname = "Router";
        return;
    }
    // "hostname router" (in any case) and the station's "c:" keep the name.
    const std::string word = text::lcase(run.context.Command_Words[2]);
    if (word.empty() || word == "router" || word == "c:") return;
    device.Hostname = run.context.Typed_Words[2];
    if (frmDocument* window = run.state.Device_Form(device.Device_Number)) window->Set_Caption(device.Hostname);
}

}  // namespace execute_cmd
