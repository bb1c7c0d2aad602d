/*
 * Loads topology files built by Topology_Text and checks what the shell makes of them: numbered
 * device windows with their interfaces, a cable table, counters, message boxes and log lines.
 * Load_Simulation reads the file named in state.Topology_File, and Reload_Topology replaces a
 * running simulation with another file. One device numbering links the results, because cable ends
 * are translated into it after routers, switches and stations have been numbered in turn. The
 * later tests cover the window limit, damaged or missing files, and settings read apart from the
 * topology.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/shell_routines.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::Topology_Text;

class ShellTopologyLoading : public shell_test::Shell_Fixture {};

// Both ends are included, so 1 to 24 gives 24 names; a first above last gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Takes the first list by value and extends that copy, so a shared list such as fa24 stays
// unchanged for other cases.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ShellTopologyLoading, RoutersSwitchesAndStationsAreNumberedInThatOrder) {
    // Window numbers run on across the kinds while captions restart for each: the routers are 1
    // and 2, the switch is 3 and the station 4, yet their captions end in 1, 2, 1 and 1.
    load(Topology_Text()
             .general(2, 1, 1, 0)
             .router(1, "2500", "2501", {{"Ethernet", " 1"}})
             .router(2, "2500", "2501", {{"Ethernet", " 1"}})
             .switch_(1, "2900", "2950", {{"FastEthernet", " 12"}})
             .pc(1));
    EXPECT_EQ(shell.Number_Of_Routers, 2);
    EXPECT_EQ(shell.Number_Of_Switches, 1);
    EXPECT_EQ(shell.Number_Of_PCs, 1);
    EXPECT_EQ(shell.Number_Of_Devices, 4);
    EXPECT_EQ(state.Devices_Loaded, 4);
    EXPECT_EQ(shell.Device_Windows_Created, 4);
    EXPECT_EQ(view.created, (std::vector<int>{1, 2, 3, 4}));
    struct Expected {
        std::string type, caption, name;
    };
    const std::vector<Expected> expected = {
        {"router", "T176 1", "Router1"},
        {"router", "T176 2", "Router2"},
        {"Switch2900", "T177 1", "Switch1"},
        {"pc", "T178 1", "PC1"},
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        frmDocument& w = window(n);
        EXPECT_EQ(w.Record.Device_Number, n);
        EXPECT_EQ(w.MyrouterNum, n);
        // Device numbers start at 1 and the vector at 0, hence n - 1.
        EXPECT_EQ(w.Record.Device_Type, expected[n - 1].type);
        EXPECT_EQ(w.Caption, expected[n - 1].caption);
        EXPECT_EQ(shell.Device_Names[n], expected[n - 1].name);
    }
    // A number past the last device gives a null window, not an empty one.
    EXPECT_EQ(shell.Device_Window(5), nullptr);
    EXPECT_EQ(state.Tick_Count, 0);
    EXPECT_EQ(state.Pending_Action_Text, "");  // no DCE list left for other devices
    EXPECT_TRUE(boxes.shown().empty());
}

// Each device section gives its window exactly these interfaces, in this order.
TEST_F(ShellTopologyLoading, InterfacesFollowTheSectionOfEachKind) {
    struct Case {
        std::string what;
        Topology_Text topology;
        std::vector<std::string> names;
        std::vector<std::string> dce;
    };
    const std::vector<std::string> fa24 = numbered("FastEthernet0/", 1, 24);
    // The names do not simply echo the section. The 2501 row writes Ethernet first but lists its
    // serial ports first, and its DCE entry 0/1 marks Serial1. The 1900 row asks for 8 Ethernet
    // ports and expects 12, and the station asks for 3 and expects one. With 24 ports a 2950 has
    // 24 + 1 = 25 names and no gigabit port; with 12 it has 12 + 2 + 1 = 15.
    const std::vector<Case> cases = {
        {"2501", Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501",
                                                           {{"Ethernet", " 1"}, {"Serial", " 2"}, {"DCE", "0/1"}}),
         {"Serial0", "Serial1", "Ethernet0"}, {"Serial1"}},
        {"1700", Topology_Text().general(1, 0, 0, 0).router(1, "1700", "1720", {{"FastEthernet", " 2"}}),
         {"FastEthernet0", "FastEthernet1"}, {}},
        {"2600", Topology_Text().general(1, 0, 0, 0).router(1, "2600", "2620", {{"FastEthernet", " 2"}}),
         {"FastEthernet0/0", "FastEthernet0/1"}, {}},
        {"2950 24+2", Topology_Text().general(0, 1, 0, 0).switch_(1, "2900", "2950",
                                                                  {{"FastEthernet", " 24"}, {"GigabitEthernet", " 2"}}),
         joined(fa24, {"Vlan 1"}), {}},  // the ports fill the first slots; VLAN 1 still gets one
        {"2950 12+2", Topology_Text().general(0, 1, 0, 0).switch_(1, "2900", "2950",
                                                                  {{"FastEthernet", " 12"}, {"GigabitEthernet", " 2"}}),
         joined(numbered("FastEthernet0/", 1, 12), {"GigabitEthernet0/1", "GigabitEthernet0/2", "Vlan 1"}), {}},
        {"1900", Topology_Text().general(0, 1, 0, 0).switch_(1, "1900", "1912",
                                                             {{"Ethernet", " 8"}, {"FastEthernet", " 2"},
                                                              {"GigabitEthernet", " 0"}}),
         joined(numbered("Ethernet0/", 1, 12), {"FastEthernet0/26", "FastEthernet0/27"}), {}},
        {"station", Topology_Text().general(0, 0, 1, 0).pc(1, {{"Ethernet", " 3"}}), {"Ethernet0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one shell, so each reload must also clear away the previous case's
        // device for window 1 to show only its own interfaces.
        Various_Functions::Reload_Topology(shell, write_topology(c.topology, "case.top"));
        EXPECT_EQ(interface_names(1), c.names);
        EXPECT_EQ(dce_names(1), c.dce);
    }
}

// A slot router's DCE list names slot/port: port 3 of slot 1 is "1/3", and port
// 1 of slot 1 is not the "0/1" of slot 0.
TEST_F(ShellTopologyLoading, SlotRouterDceListNamesSlotAndPort) {
    // Serial gives slot/count pairs: 0/2 is two ports in slot 0 and 1/4 is four in slot 1, six
    // names in all, with ports counted from 0. In the DCE list the second number is a port, not a
    // count.
    load(Topology_Text().general(1, 0, 0, 0).router(1, "3600", "3640", {{"Serial", "0/2,1/4"}, {"DCE", "0/1,1/3"}}));
    EXPECT_EQ(interface_names(1),
              (std::vector<std::string>{"Serial0/0", "Serial0/1", "Serial1/0", "Serial1/1", "Serial1/2", "Serial1/3"}));
    EXPECT_EQ(dce_names(1), (std::vector<std::string>{"Serial0/1", "Serial1/3"}));
}

TEST_F(ShellTopologyLoading, PriGivesTheControllerAndNoInterface) {
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2600", "2620", {{"PRI", "1"}, {"FastEthernet", " 1"}}));
    // The PRI entry shows only in this flag, -1 for true; the interface list below holds nothing
    // for it.
    EXPECT_EQ(window(1).Record.Controller_T1, -1);
    EXPECT_EQ(interface_names(1), (std::vector<std::string>{"FastEthernet0/0"}));
}

TEST_F(ShellTopologyLoading, CableEndsNameDevicesByNumber) {
    // With two routers ahead of them, Switch 1 is device 3 and PC 1 is device 4. The cable table
    // names any device as Router plus that number, so these ends become Router3 and Router4. The
    // blank in "Ethernet 0" is dropped, and "Fe 0/26" is written out as FastEthernet0/26.
    load(Topology_Text()
             .general(2, 1, 1, 3)
             .router(1, "2500", "2501", {{"Ethernet", " 1"}})
             .router(2, "2500", "2501", {{"Ethernet", " 1"}})
             .switch_(1, "1900", "1912")
             .pc(1)
             .cable(1, "Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Ethernet 0/1")
             .cable(2, "Ethernet", "Switch 1", "Ethernet 0/2", "PC 1", "Ethernet 0")
             .cable(3, "Ethernet", "Router 2", "Ethernet 0", "Switch 1", "Fe 0/26"));
    ASSERT_EQ(shell.Cable_Count, 3);
    shell::Cable_Record first;
    first.dev1name = "Router1";
    first.dev1interface = "Ethernet0";
    first.connectortype = "Ethernet";
    first.dev2name = "Router3";
    first.dev2interface = "Ethernet0/1";
    // The table is indexed from 1. Comparing the whole record also requires the fields not set
    // above to keep their defaults.
    EXPECT_EQ(shell.Cable_Table[1], first);
    EXPECT_EQ(shell.Cable_Table[2].dev1name, "Router3");
    EXPECT_EQ(shell.Cable_Table[2].dev2name, "Router4");
    EXPECT_EQ(shell.Cable_Table[3].dev2interface, "FastEthernet0/26");
}

TEST_F(ShellTopologyLoading, TheRouterSwitchCableOfTheCableTableExample) {
    // Only one router comes before the switch here, so the same Switch 1 end becomes Router2
    // instead of Router3.
    load(Topology_Text()
             .general(1, 1, 0, 1)
             .router(1, "2500", "2501", {{"Ethernet", " 1"}})
             .switch_(1, "1900", "1912")
             .cable(1, "Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Ethernet 0/1"));
    const shell::Cable_Record& r = shell.Cable_Table[1];
    EXPECT_EQ(r.dev1name, "Router1");
    EXPECT_EQ(r.dev1interface, "Ethernet0");
    EXPECT_EQ(r.connectortype, "Ethernet");
    EXPECT_EQ(r.dev2name, "Router2");
    EXPECT_EQ(r.dev2interface, "Ethernet0/1");
}

TEST_F(ShellTopologyLoading, AnotherTopologyLeavesNoCableOfTheFirst) {
    // Fills two table rows, the first with a SPID, so that anything left behind by the next load
    // can be seen.
    load(Topology_Text()
             .general(2, 0, 0, 2)
             .router(1, "2500", "2503", {{"Bri", " 1"}, {"Serial", " 1"}})
             .router(2, "2500", "2503", {{"Bri", " 1"}, {"Serial", " 1"}})
             .cable(1, "ISDN", "Router 1", "Bri 0", "Router 2", "Bri 0", {{"Dev1Spid1", "111"}})
             .cable(2, "Serial", "Router 1", "Serial 0", "Router 2", "Serial 0"));
    ASSERT_EQ(shell.Cable_Count, 2);
    // The second topology's only cable has blank ends and no SPID. It still takes row 1, but
    // writes nothing there that would hide an old "Router1" or "111"; row 2 has to be back to a
    // default record.
    Various_Functions::Reload_Topology(shell, write_topology(Topology_Text()
                                                                 .general(1, 1, 0, 1)
                                                                 .router(1, "2500", "2501", {{"Ethernet", " 1"}})
                                                                 .switch_(1, "1900", "1912")
                                                                 .cable(1, "FrameRelay", "", "", "", "", {{"NumOfDevices", " 0"}}),
                                                             "second.top"));
    EXPECT_EQ(shell.Cable_Count, 1);
    EXPECT_EQ(shell.Cable_Table[1].dev1name, "");
    EXPECT_EQ(shell.Cable_Table[1].Dev1Spid1, "");
    EXPECT_EQ(shell.Cable_Table[2], shell::Cable_Record{});
    EXPECT_EQ(state.Devices_Loaded, 2);
    EXPECT_EQ(shell.Device_Window(3), nullptr);
}

TEST_F(ShellTopologyLoading, TwoHundredAndOneRoutersGiveTwoHundredWindowsAndOneMessage) {
    Topology_Text t;
    t.general(201, 0, 0, 0);
    for (int n = 1; n <= 201; ++n) t.router(n, "2500", "2501", {{"Ethernet", " 1"}});
    load(t);
    // The refused router is still counted as loaded, so this counter runs one ahead of the 200
    // windows.
    EXPECT_EQ(state.Devices_Loaded, 201);
    EXPECT_EQ(shell.Device_Windows_Created, 200);
    EXPECT_EQ(view.created.size(), 200u);
    EXPECT_NE(shell.Device_Window(200), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "T125");
    EXPECT_EQ(boxes.shown()[0].title, "T336");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::Ok);
}

TEST_F(ShellTopologyLoading, SwitchesAndStationsPastTheLimitStopAtTheirFirstRefusal) {
    Topology_Text t;
    // 198 routers leave room for two switches. The third switch is refused and ends the switches,
    // then the first station is refused and ends the stations, which makes two boxes. Each refusal
    // is counted as loaded: 198 + 3 + 1 = 202, against 200 windows.
    t.general(198, 5, 3, 0);
    for (int n = 1; n <= 198; ++n) t.router(n, "2500", "2501");
    for (int n = 1; n <= 5; ++n) t.switch_(n, "1900", "1912");
    for (int n = 1; n <= 3; ++n) t.pc(n);
    load(t);
    EXPECT_EQ(window(199).Caption, "T177 1");
    EXPECT_EQ(window(200).Caption, "T177 2");
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(state.Devices_Loaded, 202);
    EXPECT_EQ(shell.Device_Windows_Created, 200);
}

TEST_F(ShellTopologyLoading, BrokenTopologyOpensWhatItCanAndLogsTheRest) {
    // Each fault costs only its own part. The unreadable switch count becomes 0, so PC 1 is device
    // 3 + 0 + 1 = 4. Router 1 loses its Ethernet ports but keeps Serial0, and Router 2 gets a
    // window without interfaces.
    load(Topology_Text()
             .section("General", {{"NumberOfRouters", " 3"},
                                  {"NumberOfSwitches", "many"},
                                  {"NumberOfPCs", " 1"},
                                  {"NumberOfConnectors", " 2"}})
             .router(1, "2500", "2501", {{"Ethernet", "x1"}, {"Serial", " 1"}})
             .router(3, "2500", "2501", {{"Ethernet", " 1"}})
             .cable(1, "Serial", "Router 1", "Serial 0", "Router 9", "Serial 0")
             .raw("garbage line without a section\r\n"));
    // Router 2's section and PC 1's are missing; the switches' count is no number.
    EXPECT_EQ(state.Devices_Loaded, 4);
    EXPECT_EQ(interface_names(1), (std::vector<std::string>{"Serial0"}));
    EXPECT_EQ(window(2).Record.Interface_Count, 0);
    EXPECT_EQ(shell.Device_Names[2], "Router2");
    EXPECT_EQ(interface_names(3), (std::vector<std::string>{"Ethernet0"}));
    EXPECT_EQ(window(4).Record.Device_Type, "pc");
    // The count follows NumberOfConnectors, so the second cable is included although it has no
    // section.
    EXPECT_EQ(shell.Cable_Count, 2);
    EXPECT_EQ(shell.Cable_Table[1].dev2name, "Router9");  // names no device
    const auto lines = shell_test::log_lines();
    // Both texts must stand in the same log line, which ties a fault to the routine that reported
    // it.
    auto logged = [&](const std::string& label, const std::string& what) {
        for (const std::string& line : lines)
            if (line.find(label) != std::string::npos && line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("load topology() - frmMain - 0 - ", "[General] NumberOfSwitches"));
    EXPECT_TRUE(logged("create new router() - frmMain - 0 - ", "[Router1] Ethernet"));
    EXPECT_TRUE(logged("create new router() - frmMain - 0 - ", "[Router2] section missing"));
    EXPECT_TRUE(logged("create new pc() - frmMain - 0 - ", "[PC1] section missing"));
    EXPECT_TRUE(logged("load frmMain() - frmMain - 9 - ", "Router 9"));
    EXPECT_TRUE(logged("load frmMain() - frmMain - 0 - ", "[Connector2] section missing"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShellTopologyLoading, NoTopologyGivesAnEmptySimulation) {
    // An empty name means no topology was chosen and is not logged, whereas a named file that does
    // not exist leaves one log line. Both end with no devices and no error box is needed to go on.
    state.Topology_File = "";
    shell.Load_Simulation();
    EXPECT_EQ(state.Devices_Loaded, 0);
    EXPECT_EQ(shell.Cable_Count, 0);
    EXPECT_TRUE(shell_test::log_lines().empty());

    state.Topology_File = (folders.home() / "missing.top").string();
    shell.Load_Simulation();
    EXPECT_EQ(state.Devices_Loaded, 0);
    EXPECT_EQ(shell_test::log_lines().size(), 1u);
}

TEST_F(ShellTopologyLoading, BlankRouterWindowTakesTheNextNumberUncounted) {
    load(Topology_Text().general(2, 1, 1, 0).router(1, "2500", "2501").router(2, "2500", "2501").switch_(1, "1900", "1912").pc(1));
    // Four devices are loaded, so the blank window becomes number 5. It raises
    // Device_Windows_Created but not Devices_Loaded, so the two counters differ from here on.
    frmDocument* blank = shell.Add_Blank_Router_Window();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank, shell.Device_Window(5));
    EXPECT_EQ(blank->Caption, "Router 5");
    EXPECT_EQ(blank->Record.Hostname, "Router");
    EXPECT_EQ(blank->Record.Interface_Count, 0);
    EXPECT_EQ(shell.Device_Windows_Created, 5);
    EXPECT_EQ(state.Devices_Loaded, 4);
}

TEST_F(ShellTopologyLoading, FocusedConsoleNamesTheCurrentDevice) {
    int16_t seven = 7;
    shell.routergotfocus(seven);
    // No topology is loaded in this test, so the number comes from the focus call alone and not
    // from an open window.
    EXPECT_EQ(state.Current_Device_Record().Device_Number, 7);
}

TEST_F(ShellTopologyLoading, LabConfigurationSetIsLoadedByEveryLoad) {
    shell.Lab_Config_Set = "/labs/lab1.nwc";
    load(Topology_Text().general(1, 0, 0, 0).router(1, "2500", "2501"));
    Various_Functions::Reload_Topology(shell, state.Topology_File);
    // One entry comes from the first load and one from the reload, so a reload must keep
    // Lab_Config_Set.
    EXPECT_EQ(sets.loaded, (std::vector<std::string>{"/labs/lab1.nwc", "/labs/lab1.nwc"}));
}

TEST_F(ShellTopologyLoading, AutosaveSettingIsReadAsASixteenBitNumber) {
    struct Case {
        std::string value;
        int16_t seconds;
    };
    // The order matters because the cases share one shell. 12.6 rounds to 13, and "soon" is no
    // number, so it leaves that 13 in place. An empty value does reset to 0. 99999 is beyond the
    // 16-bit maximum of 32767 and, coming after a 0, must leave 0 and not a wrapped value.
    const std::vector<Case> cases = {{"", 0}, {"300", 300}, {"12.6", 13}, {"soon", 13}, {"", 0}, {"99999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform::SaveSetting("tesselttest", "Strovan", "savetimer", c.value);
        shell.Read_Autosave_Setting();
        EXPECT_EQ(shell.Autosave_Seconds, c.seconds);
    }
}

}  // namespace
