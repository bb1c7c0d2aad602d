/*
 * Builds the running configuration by passing one Config_Text through the section functions in a
 * fixed order, each adding its lines to the end. The header and the global lines are written here,
 * with passwords shown according to the device's encryption setting. A user or host that the count
 * promises but the table lacks is logged and skipped, so the rest of the text is still written.
 * The startup display builds nothing anew: it puts a size heading before the text that was saved.
 */
#include "simulator/show/running_config.h"

#include "platform/strovan_log.h"
#include "simulator/console/password_encryption.h"

namespace running_config {

namespace {

constexpr const char* kLabel = "build running config";

// Called when a stored count reaches an entry that its table does not hold; the caller then goes
// on with the next entry.
void log_subscript_failure() { strovan_log::log_failure(kLabel, "", 9, "Subscript out of range"); }

// The name servers of "ip name-server", in order; "0.0.0.0" marks a free one.
std::string name_server_list(const Switch_Settings& settings) {
    std::string list;
    for (const std::string* server : {&settings.Name_Server_1, &settings.Name_Server_2}) {
        if (server->empty() || *server == "0.0.0.0") continue;
        if (!list.empty()) list += ' ';
        list += *server;
    }
    return list;
}

void bangs(Config_Text& out, int count) {
    for (int i = 0; i < count; ++i) out.line("!");
}

}  // namespace

void Append_Header(const Device_Record& device, Config_Text& out) {
    out.line("!");
    out.line("Version 12.1");
    out.line("service timestamps debug uptime");
    out.line("service timestamps log uptime");
    // One of the two forms is always written, and ahead of the password lines, whose shown form
    // depends on the same flag.
    out.line(is_true(device.Password_Encryption) ? "service password-encryption" : "no service password-encryption");
    out.line("!");
    out.line("hostname " + device.Hostname);
}

void Append_Global_Lines(const Device_Record& device, Config_Text& out) {
    if (const std::string servers = name_server_list(device.Switch_Settings); !servers.empty()) {
        out.line("ip name-server " + servers);
    }
    // The secret is kept one-way: the display, the saved file and the grading
    // dump all show the kept text, which typed back keeps the same secret.
    if (!device.Enable_Secret.empty()) out.line("enable secret 5 " + device.Enable_Secret);
    // Read once for the enable password and the user passwords, so that both appear in the same
    // form.
    const bool encrypted = is_true(device.Password_Encryption);
    if (!device.Enable_Password.empty()) {
        out.line("enable password " + password_encryption::Shown_Password(device.Enable_Password, encrypted));
    }
    if (device.User_Count > 0) {
        out.line("!");
        for (int k = 1; k <= device.User_Count; ++k) {
            const std::string* name = device.User_Names.find(k);
            const std::string* password = device.User_Passwords.find(k);
            // Names and passwords stand in two tables joined only by their index, so a user needs
            // both entries to make a complete line.
            if (name == nullptr || password == nullptr) {
                log_subscript_failure();
                continue;
            }
            out.line("username " + *name + " password " + password_encryption::Shown_Password(*password, encrypted));
        }
    }
    bangs(out, 3);
    out.line("ip subnet-zero");
    if (is_true(device.Switch_Settings.Ip_Routing)) out.line("ip routing");
    // Lookups are on from the factory: only their absence is a line.
    if (!is_true(device.Ip_Domain_Lookup)) out.line("no ip domain-lookup");
    if (!device.Ip_Domain_Name.empty()) out.line("ip domain-name " + device.Ip_Domain_Name);
    for (int k = 1; k <= device.Ip_Host_Count; ++k) {
        const Ip_Host_Record* host = device.Ip_Hosts.find(k);
        if (host == nullptr) {
            log_subscript_failure();
            continue;
        }
        // The whole name and one blank, whatever the name's length: a long
        // name cut short and glued to its address would not replay.
        out.line("ip host " + host->Host_Name + " " + host->Address);
    }
    // These servers come from a separate list and get a line each, while the two switch settings
    // above share one line.
    for (const std::string& server : device.Ip_Name_Servers) out.line("ip name-server " + server);
    if (device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550") {
        out.line("spanning-tree extend system-id");
    }
    if (!device.Switch_Settings.Default_Gateway.empty()) {
        out.line("ip default-gateway " + device.Switch_Settings.Default_Gateway);
    }
    bangs(out, 3);
    if (is_true(device.Controller_T1)) {
        // The stored values are not written: any value gives the same line.
        out.line("controller T1 0/0");
        if (!device.T1_Settings.Framing.empty()) out.line(" framing esf");
        if (!device.T1_Settings.Linecode.empty()) out.line(" linecode b8zs");
        if (!device.T1_Settings.Timeslots.empty()) out.line(" pri-group timeslots 1-24");
        bangs(out, 5);
    }
    if (is_true(device.Ipx_Routing)) out.line("ipx routing " + device.Ipx_Routing_Node);
    out.line("!");
}

}  // namespace running_config

namespace global {

// The order of the calls is the order of the text. Each call makes a new builder, and the result
// is returned as a copy, since text() only refers to the string inside the local builder.
std::string Build_Running_Config(const Device_Record& device) {
    strovan_log::Procedure procedure("build running config");
    running_config::Config_Text out;
    running_config::Append_Header(device, out);
    running_config::Append_Global_Lines(device, out);
    running_config::Append_Loopback_Blocks(device, out);
    running_config::Append_Main_Interface_Blocks(device, out);
    running_config::Append_Pri_Channel_Blocks(device, out);
    running_config::Append_Dialer_Blocks(device, out);
    running_config::Append_Switch_Section(device, out);
    running_config::Append_Routing_Processes(device, out);
    running_config::Append_Services_And_End(device, out);
    return out.text();
}

std::string Startup_Config_Display(const std::string& saved) {
    // The size counts the saved text alone, its line ends included but not this heading: 1500
    // characters saved give "Current configuration : 1500 bytes".
    return "\r\nCurrent configuration : " + std::to_string(saved.size()) + " bytes\r\n" + saved;
}

}  // namespace global
