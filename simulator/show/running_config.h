#pragma once
// The running configuration of a router, station or 2950/3550-style switch:
// the text "show running-config" prints, "write" keeps as the startup
// configuration, and a saved device file (.rtr) and a grading dump hold. A
// saved file is read back by replaying its lines as typed commands, so every
// line written here is a command line the executors accept.
//
// Two forms: the save form, built while the record's Console_State is
// "SAVING", and the display form. They differ only in the enable secret line:
// the save form gives the secret as typed, the display form a hash-like text
// that "enable secret 5" takes back. Both forms, typed into a factory device
// of the kind, make the same device.
//
// Every line ends with CR LF; the text begins with one CR LF, so its first
// line is empty. The builder changes nothing in the record and never fails as
// a whole: a step that fails logs one line under "build running config()"
// and writes nothing, and the builder goes on with the next step.

#include <string>
#include <string_view>

#include "simulator/devices/device_record.h"

namespace running_config {

// The text being built, line by line.
class Config_Text {
public:
    Config_Text() : text_("\r\n") {}
    // One line and its CR LF.
    void line(std::string_view content) {
        text_ += content;
        text_ += "\r\n";
    }
    // Text without a line end (the banner's end marker, a station's "exit").
    void raw(std::string_view content) { text_ += content; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The header and the global lines, up to the "!" before the loopback blocks.
void Append_Header(const Device_Record& device, Config_Text& out);
void Append_Global_Lines(const Device_Record& device, Config_Text& out);

// The sections after the global lines, in the order they are written. The
// interface, routing and service sections are filled in with their own work;
// until then they write nothing.
void Append_Loopback_Blocks(const Device_Record& device, Config_Text& out);
// Each main interface's block, followed by the blocks of its sub-interfaces.
void Append_Main_Interface_Blocks(const Device_Record& device, Config_Text& out);
void Append_Pri_Channel_Blocks(const Device_Record& device, Config_Text& out);
void Append_Dialer_Blocks(const Device_Record& device, Config_Text& out);
// VTP lines, VLAN interface blocks and the VLAN list of 2950/3550 switches.
void Append_Switch_Section(const Device_Record& device, Config_Text& out);
// RIP, IGRP, EIGRP, OSPF, IS-IS and BGP, then one "!".
void Append_Routing_Processes(const Device_Record& device, Config_Text& out);
// NAT, classless, HTTP server, static routes, access lists, CDP, dialer
// lists, ISDN switch type, logging, banner, lines, NTP and the closing lines.
void Append_Services_And_End(const Device_Record& device, Config_Text& out);

}  // namespace running_config

namespace global {

std::string Build_Running_Config(const Device_Record& device);

// "show startup-config" on a device that saved: the size heading of the
// saved text, then the text.
std::string Startup_Config_Display(const std::string& saved);

}  // namespace global
