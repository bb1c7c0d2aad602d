#pragma once
// Topology W built headless: R1 and R2 are 2503s (Ethernet0, Serial0,
// Serial1, Bri0), R3 a 2501 with a PRI module. A frame-relay cloud joins the
// three Serial0s, R2 and R3 Serial1 are cabled (no DCE), an ISDN cable joins
// the Bri0s (basic-ni; R1 dials 5552000, R2 5551000). The simulation's
// network seams are installed, with a dialer-list rule standing in for the
// access-list work; lines are typed at the consoles through the real
// command table and the manual clock drives every timer.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/test_support.h"
#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/engine/engine_seams.h"
#include "simulator/routing/routing_services.h"
#include "simulator/shell/cable_table.h"
#include "simulator/wan/frame_relay_cloud.h"
#include "tests/network/network_fixture.h"

namespace wan_test {

inline const std::string kCrLf = "\r\n";

// A dialer group's traffic is interesting when the device has a permit entry
// of that dialer list.
class Dialer_List_Seams : public engine::Engine_Seams {
public:
    bool Is_Packet_Interesting(frmDocument& window, int16_t interface_index, const std::string&) override {
        const Device_Record& device = window.Record;
        const Interface_Record* port = device.Interfaces.find(interface_index);
        if (port == nullptr) return false;
        for (int k = 1; k <= device.Dialer_List_Count; ++k)
            if (device.Dialer_Lists[k].List_Number == port->Dialer.Dialer_Group && device.Dialer_Lists[k].Action == "permit")
                return true;
        return false;
    }
};

inline topology::ConnectorSection cloud_section(const std::vector<std::pair<std::string, std::string>>& members,
                                                const std::vector<std::vector<int16_t>>& rows) {
    topology::ConnectorSection c;
    c.present = true;
    c.connectortype = "FrameRelay";
    c.NumOfDevices = static_cast<int16_t>(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        c.dev[static_cast<int>(i) + 1] = {members[i].first, members[i].second};
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size() && k < 8; ++k)
            c.DLCI[static_cast<int>(r) + 1][static_cast<int>(k) + 1] = rows[r][k];
        c.Line_Read[static_cast<int>(r) + 1] = true;
    }
    return c;
}

class Wan_Network : public network_test::Network_Fixture {
public:
    Wan_Network()
        : r1(add_router("2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}})),
          r2(add_router("2503", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"BRI", "1"}})),
          r3(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}, {"PRI", "1"}})) {
        panel.set_seams(&seams);
        state.set_routing(&routing);
        state.set_executors(&executors);
        Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        cable(r2, "Serial1", r3, "Serial1", "Serial");
        shell::Cable_Record& isdn = cable(r1, "Bri0", r2, "Bri0", "ISDN");
        isdn.IsdnSwitchType = "basic-ni";
        isdn.Dev1Spid1 = "0155510000101";
        isdn.Dev2Spid1 = "0155520000101";
        isdn.Dev1Dial1 = "5551000";
        isdn.Dev2Dial1 = "5552000";
        Various_Functions::Device_Naming naming{3, 0, 0, state.Devices_Loaded, nullptr};
        wan::load_frame_switch_config(state.simulation(), 1,
                                      cloud_section({{"Router1", "Serial 0"}, {"Router2", "Serial0"}, {"Router3", "Serial0"}},
                                                    {{0, 102, 103, 0, 0, 0, 0, 0}, {201, 0, 0, 0, 0, 0, 0, 0},
                                                     {301, 0, 0, 0, 0, 0, 0, 0}}),
                                      naming);
        for (frmDocument* w : {&r1, &r2, &r3}) {
            shell::Mark_Cabled_Ports(cable_table, cable_count, w->Record);
            wan::Find_Frame_Relay_Ports(*w);
            type(*w, "\r");
        }
        type_all(r1, {"enable", "configure terminal", "hostname R1"});
        type_all(r2, {"enable", "configure terminal", "hostname R2"});
        type_all(r3, {"enable", "configure terminal", "hostname R3"});
    }
    ~Wan_Network() {
        Install_Command_Parser(nullptr);
        state.set_executors(nullptr);
        state.set_routing(nullptr);
    }

    // The screen text a typed line (or lines) added.
    static std::string type(frmDocument& window, const std::string& line) {
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(line + (line == "\r" ? "" : "\n"));
        return window.txtout().Text.substr(before);
    }
    static std::string type_all(frmDocument& window, const std::vector<std::string>& lines) {
        std::string shown;
        for (const std::string& line : lines) shown += type(window, line);
        return shown;
    }
    // The text the timers printed while the seconds passed.
    std::string printed_during(frmDocument& window, int seconds) {
        const std::size_t before = window.txtout().Text.size();
        advance_seconds(seconds);
        return window.txtout().Text.substr(before);
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    Dialer_List_Seams seams;
    Routing_Table_Services routing;
    Router_Executors executors;
    frmDocument& r1;
    frmDocument& r2;
    frmDocument& r3;
};

}  // namespace wan_test
