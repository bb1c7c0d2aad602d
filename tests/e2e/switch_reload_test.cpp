// A 3550 saved and reloaded over telnet to the headless program: what was
// saved comes back exactly (its default gateway once, its VLAN 1 interface
// by its own name, VLAN names as typed), and what was not saved is gone.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

const char kOne3550[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 1\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 0\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=3500\r\nModel=3550\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n";

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The running configuration as "show running-config" prints it, from its
// first line to the prompt.
std::string configuration_shown(e2e::Telnet_Client& sw, const std::string& prompt) {
    std::string shown = e2e::Run_To_Prompt(sw, "show running-config", prompt);
    const std::size_t start = shown.find("Version 12.1");
    const std::size_t end = shown.rfind("\r\nend");
    if (start == std::string::npos || end == std::string::npos || end < start) return shown;
    return shown.substr(start, end - start);
}

class SwitchReload : public e2e::Telnet_Mode_Test {};

TEST_F(SwitchReload, A3550ComesBackFromItsSavedConfigurationOverTelnet) {
    use_topology(kOne3550);
    start();
    auto sw = console_of(1);
    type_all(*sw, {"enable", "configure terminal", "hostname Core", "ip default-gateway 10.5.5.1", "interface vlan 1",
                   "ip address 10.5.5.2 255.255.255.0", "no shutdown", "exit", "end", "vlan database",
                   "vlan 10 name Sales", "vlan 10 name Sales", "exit"});
    run(*sw, "write memory", "Core#");
    const std::string saved = configuration_shown(*sw, "Core#");
    EXPECT_TRUE(holds(saved, "\r\nip default-gateway 10.5.5.1\r\n")) << saved;
    EXPECT_FALSE(holds(saved, "0.0.0.0 0.0.0.0 0.0.0.0")) << saved;
    EXPECT_TRUE(holds(saved, "\r\ninterface Vlan 1\r\n ip address 10.5.5.2 255.255.255.0\r\n")) << saved;
    EXPECT_TRUE(holds(saved, "\r\nvlan 10 name Sales\r\n")) << saved;

    // Not saved: a trunk port in VLAN 10, another VLAN, another gateway.
    type_all(*sw, {"configure terminal", "interface fastethernet 0/8", "switchport access vlan 10",
                   "switchport mode trunk", "exit", "vlan 99", "ip default-gateway 10.5.5.99", "end"});
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The unsaved lines make the reload ask; once they are gone and the
        // configuration is saved again only the confirmation is asked.
        sw->mark();
        sw->send("reload\r\n");
        if (round == 1) {
            ASSERT_TRUE(sw->wait_for("System configuration has been modified. Save? [yes/no]:")) << sw->since_mark();
            sw->mark();
            sw->send("no\r\n");
        }
        ASSERT_TRUE(sw->wait_for("Proceed with reload? [confirm]")) << sw->since_mark();
        EXPECT_FALSE(holds(sw->since_mark(), "Save? [yes/no]")) << sw->since_mark();
        sw->mark();
        sw->send("\r\n");
        ASSERT_TRUE(sw->wait_for("\r\nCore>")) << sw->since_mark();
        run(*sw, "enable", "Core#");
        const std::string back = configuration_shown(*sw, "Core#");
        EXPECT_EQ(back, saved);
        EXPECT_FALSE(holds(back, "Vlan0001"));
        EXPECT_FALSE(holds(back, "FastEthernet0/8\r\n switchport mode trunk"));
        EXPECT_FALSE(holds(back, "vlan 99"));
        run(*sw, "write memory", "Core#");
    }
}

}  // namespace
