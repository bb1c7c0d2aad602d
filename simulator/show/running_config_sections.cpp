// The sections of the running configuration that follow the global lines.
// Each is written with the commands whose settings it shows; until then it
// adds nothing, so the text stays a valid replay script.

#include "simulator/show/running_config.h"

namespace running_config {

void Append_Loopback_Blocks(const Device_Record&, Config_Text&) {}
void Append_Main_Interface_Blocks(const Device_Record&, Config_Text&) {}
void Append_Pri_Channel_Blocks(const Device_Record&, Config_Text&) {}
void Append_Dialer_Blocks(const Device_Record&, Config_Text&) {}
void Append_Switch_Section(const Device_Record&, Config_Text&) {}
void Append_Routing_Processes(const Device_Record&, Config_Text&) {}
// The services, lists and lines come with their commands; the trailer is
// written now so that the text already ends as a device's does.
void Append_Services_And_End(const Device_Record& device, Config_Text& out) {
    out.line("no scheduler allocate");
    out.line("end");
    if (device.Device_Type == "pc") out.raw("exit");
}

}  // namespace running_config
