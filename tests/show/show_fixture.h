#pragma once
// Records for the display tests: a 2501 as the device builder makes it,
// ports brought up as the configuration commands leave them, logical
// interfaces, and the single-interface display run for a typed line.

#include <string>

#include "simulator/show/interface_displays.h"
#include "tests/commands/command_fixture.h"

namespace show_test {

class Show_Test : public commands_test::Command_Test {
protected:
    // R1, a 2501: Serial0, Serial1 and Ethernet0 in the builder's order.
    void make_2501() {
        Device_Record& d = device();
        d = Device_Record{};
        d.Device_Type = "router";
        d.Series = "2500";
        d.Model = "2501";
        d.Hostname = "R1";
        d.Config_Register = "0X2102";
        for (const char* name : {"Serial0", "Serial1"}) {
            Interface_Record& serial = add_port(name, "SERIAL", std::string(1, name[6]), "", "HDLC", "HDLC");
            serial.Bandwidth = "1544";
            serial.Ipx_Encapsulation = "HDLC";
        }
        Interface_Record& ethernet = add_port("Ethernet0", "ETHERNET", "0", "000C.1234.5670", "ARPA", "ETHERNET");
        ethernet.Bandwidth = "10000";
        ethernet.Ipx_Encapsulation = "NOVELL-ETHER";
    }

    // As "ip address" and "no shutdown" on a cabled port with keepalives.
    static void bring_up(Interface_Record& port, const std::string& address, int16_t prefix) {
        port.Ip_Address = address;
        port.Prefix_Length = prefix;
        port.Shutdown = kFalse;
        port.Status = "up";
        port.Line_Protocol = "up";
        port.Cable_Connected = kTrue;
    }

    // A logical interface after the others, listed after them.
    Interface_Record& add_logical(const std::string& name, const std::string& media) {
        Device_Record& d = device();
        ++d.Logical_Interface_Count;
        const int slot = d.Interface_Count + d.Logical_Interface_Count;
        Interface_Record& port = d.Interfaces[slot];
        port.Interface_Name = name;
        port.Media = media;
        port.Status = "down";
        port.Line_Protocol = "down";
        port.Shutdown = kTrue;
        port.Cable_Connected = kTrue;
        port.Position = static_cast<int16_t>(slot);
        return port;
    }

    // The single-interface display for a "show interfaces ..." line.
    std::string specific(const std::string& line) {
        context_for(line, {"show", "interfaces"});
        state.Caret_Column = 0;
        return main_bas::Build_Show_Interfaces_Specific(state, context().Command_Words[3], context().Command_Words[4]);
    }
};

}  // namespace show_test
