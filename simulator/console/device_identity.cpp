// The short summary of a device that the main window shows in its device
// lists and the telnet server in its device menu.

#include <cstdio>
#include <string>

#include "platform/text.h"
#include "simulator/console/device_window.h"

std::string frmDocument::Return_My_model_and_componenets() {
    int ethernet = 0, serial = 0, fast_ethernet = 0, bri = 0;
    // Only the interfaces made from the topology count, not those configured later.
    for (int i = 1; i <= Record.Interface_Count; ++i) {
        const Interface_Record* port = Record.Interfaces.find(i);
        if (!port || port->Interface_Name.empty()) continue;
        switch (port->Interface_Name.front()) {
            case 'E': ++ethernet; break;
            case 'S': ++serial; break;
            case 'B': ++bri; break;
            case 'F': case '1': case '2': ++fast_ethernet; break;
            default: break;
        }
    }
    std::string summary = Record.Model + ":";
    if (ethernet) summary += std::to_string(ethernet) + "E ";
    if (serial) summary += std::to_string(serial) + "S ";
    if (fast_ethernet) summary += std::to_string(fast_ethernet) + "Fe ";
    if (bri) {
        // A BRI port is three interfaces: the port and its two channels.
        char ports[32];
        std::snprintf(ports, sizeof ports, "%.15g", bri / 3.0);
        summary += std::string(ports) + "B ";
    }
    if (Record.Device_Type == "pc") summary = "PC 1E";
    Record.Device_Summary = text::trim_blanks(summary);
    return Record.Device_Summary;
}
