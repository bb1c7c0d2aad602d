#include "simulator/devices/modes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Mode_Case {
    std::string_view device_type;
    int16_t mode;
    std::string_view name;
    std::string_view suffix;
};

// Every mode of the main list, the station list, the numbers that are not
// modes, and numbers no mode has.
const Mode_Case mode_cases[] = {
    {"router", 1, "nologmode", "Press Enter"},
    {"router", 2, "usermode", ">"},
    {"router", 3, "privmode", "#"},
    {"router", 4, "globmode", "(config)#"},
    {"router", 5, "ethemode", "(config-if)#"},
    {"router", 6, "serimode", "(config-if)#"},
    {"router", 7, "brimode", "(config-if)#"},
    {"router", 8, "ripmode", "(config-router)#"},
    {"router", 9, "igrpmode", "(config-router)#"},
    {"router", 10, "eigrpmode", "(config-router)#"},
    {"router", 11, "ospfmode", "(config-router)#"},
    {"router", 12, "consmode", "(config-line)#"},
    {"router", 13, "vtymode", "(config-line)#"},
    {"router", 14, "auxmode", "(config-line)#"},
    {"router", 15, "bgpmode", "(config-router)#"},
    {"router", 16, "isismode", "(config-router)#"},
    {"router", 17, "rmapmode", "(config-route-map)#"},
    {"Switch1900", 21, "ethermode", "(config-if)#"},
    {"Switch1900", 22, "fastethermode", "(config-if)#"},
    {"Switch2900", 22, "fastethermode", "(config-if)#"},
    {"Switch5000", 26, "passwordmode", "Enter password:"},
    {"Switch5000", 27, "susermode", ">"},
    {"Switch5000", 28, "switchmode", "> (enable) "},
    {"router", 29, "subintmode", "(config-subif)#"},
    {"router", 32, "telnetmode", "#"},
    {"Switch3550", 33, "vlanmode", "(vlan)#"},
    {"router", 39, "dialermode", "(config-if)#"},
    {"router", 40, "controllermode", "(config-controller)#"},
    {"router", 41, "aclmode", "(config-ext-nacl)#"},
    {"router", 42, "dhcpmode", "(dhcp-config)#"},
    // Not modes: no name, no suffix.
    {"router", 0, "", ""},
    {"router", 18, "", ""},
    {"router", 19, "", ""},
    {"router", 20, "", ""},
    {"router", 23, "", ""},
    {"router", 25, "", ""},
    {"router", 30, "", ""},
    {"router", 31, "", ""},
    {"router", 34, "", ""},
    {"router", 38, "", ""},
    {"router", 43, "", ""},
    {"router", 45, "", ""},
    // Stations: own short list, same suffixes.
    {"pc", 2, "usermode", ">"},
    {"pc", 3, "usermode", "#"},
    {"pc", 4, "globmode", "(config)#"},
    {"pc", 5, "ethemode", "(config-if)#"},
    {"pc", 6, "", "(config-if)#"},
    {"pc", 1, "", "Press Enter"},
    {"pc", 12, "", "(config-line)#"},
    {"pc", 28, "", "> (enable) "},
    // Only the exact word "pc" is a station.
    {"PC", 12, "consmode", "(config-line)#"},
    {"PC", 6, "serimode", "(config-if)#"},
    {"Pc", 3, "privmode", "#"},
    {"", 3, "privmode", "#"},
    // Outside the table: no name; the suffix reads empty and is reported.
    {"router", -1, "", ""},
    {"router", 46, "", ""},
    {"router", 32767, "", ""},
    {"router", -32768, "", ""},
    {"pc", -1, "", ""},
};

TEST(ModesTest, NamesAndPromptsFollowTheModeTable) {
    std::vector<int> faults;
    auto saved_hook = platform::table_fault_hook();
    platform::table_fault_hook() = [&](int index, int, int) { faults.push_back(index); };

    // Until the table is filled at start every suffix reads empty.
    global::Prompt_Suffix_Table.clear();
    EXPECT_EQ(global::prompt_suffix_for(global::Mode_Switch_Enable), "");
    EXPECT_EQ(global::Prompt_Suffix_Table[global::Mode_User], "");
    global::Initialize_Mode_Tables();

    for (const auto& c : mode_cases) {
        SCOPED_TRACE(std::string(c.device_type) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(Various_Functions::Return_Mode_Name(c.device_type, c.mode), c.name);
        faults.clear();
        EXPECT_EQ(global::prompt_suffix_for(c.mode), c.suffix);
        const bool in_table = c.mode >= 0 && c.mode <= 45;
        EXPECT_EQ(faults.size(), in_table ? 0u : 1u);
    }

    // The prompt is the hostname and the suffix with nothing between them.
    EXPECT_EQ("Router" + global::prompt_suffix_for(28), "Router> (enable) ");
    EXPECT_EQ("Router" + global::prompt_suffix_for(26), "RouterEnter password:");

    // Filling twice changes nothing.
    global::Initialize_Mode_Tables();
    EXPECT_EQ(global::Prompt_Suffix_Table[global::Mode_Dhcp], "(dhcp-config)#");

    platform::table_fault_hook() = saved_hook;
}

}  // namespace
