// A 2950's ping typed at its console right after a station is given its
// address: the answer needs the station's connected route, which its
// five-second timer enters, so pings in the first seconds go unanswered.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "simulator/commands/execute_cmd.h"
#include "simulator/console/command_parser.h"
#include "simulator/console/parser_class.h"
#include "simulator/routing/routing_services.h"
#include "tests/switching/switch_fixture.h"

namespace switching_test {
namespace {

const std::string kCrLf = "\r\n";

class Typed_Switch_Ping : public ::testing::Test, public Sample_Network {
protected:
    Typed_Switch_Ping() {
        Install_Command_Parser(
            std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
        state.set_executors(&executors);
        state.set_routing(&routing);
        panel.Start_Keepalive_Timer();
    }
    ~Typed_Switch_Ping() override {
        state.set_routing(nullptr);
        state.set_executors(nullptr);
        Install_Command_Parser(nullptr);
    }
    static std::string type(frmDocument& window, const std::string& keys) {
        const std::size_t before = window.txtout().Text.size();
        window.Type_Text(keys);
        return window.txtout().Text.substr(before);
    }
    Router_Executors executors;
    Routing_Table_Services routing;
};

TEST_F(Typed_Switch_Ping, AStationAnswersOnceItsFiveSecondTimerHasEnteredItsNetwork) {
    // A station as the loader makes it: its port down and without address.
    frmDocument& pc3 = add_station();
    cable(pc3, "Ethernet0", sw1, port_name(4), "Ethernet");
    mark_cabled_ports();
    type(sw1, "\nenable\nconfigure terminal\ninterface vlan 1\nip address 10.1.1.5 255.255.255.0\nno shutdown\nend\n");
    type(pc3, "\nipconfig /ip 10.1.1.12 255.255.255.0\n");
    const std::string failed = "....." + kCrLf + "Success rate is 0 percent (0/5)";
    const std::string answered = "!!!!!" + kCrLf + "Success rate is 100 percent (5/5)";

    // Each ping waits a second. Until the station's first five-second tick
    // it has no route back to the switch.
    for (int ping = 0; ping < 3; ++ping) {
        SCOPED_TRACE(timers.now_ms());
        EXPECT_NE(type(sw1, "ping 10.1.1.12\n").find(failed), std::string::npos);
        EXPECT_EQ(pc3.Record.Interfaces[1].Ip_Address, "10.1.1.12");
    }
    advance_seconds(3);
    EXPECT_NE(type(sw1, "ping 10.1.1.12\n").find(answered), std::string::npos);
    // The station's own port came up with its first layer-2 tick.
    EXPECT_EQ(pc3.Record.Interfaces[1].Status, "up");
    EXPECT_EQ(sw1.Record.Interfaces[4].Status, "up");
}

}  // namespace
}  // namespace switching_test
