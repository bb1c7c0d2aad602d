// Device windows: loading, identity, first screens, the working copy and the
// checked table of windows.

#include <fstream>
#include <sstream>

#include "platform/strovan_log.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

// A log file that was never created inserts nothing into the stream, so the result is then the
// empty string. That lets a test compare with "" to say that nothing has been logged.
std::string log_text() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Each break is two characters, CR and LF, so breaks(47) is 94 characters long. Checks that cut
// the screen by length count on this.
std::string breaks(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\r\n";
    return out;
}

using WindowTest = Console_Test;

TEST_F(WindowTest, LoadGivesTheWindowLoadValuesAndStartsTheTimers) {
    // Set before the window is added, because loading stamps the clock with the current count:
    // Set_Stamp must read 1234 below.
    state.Tick_Count = 1234;
    frmDocument& window = *state.Add_Device_Window();
    const Device_Record& r = window.Record;
    EXPECT_EQ(window.MyrouterNum, 1);
    EXPECT_EQ(state.Devices_Loaded, 1);
    EXPECT_EQ(r.Hostname, "Router");
    EXPECT_EQ(r.Cli_Mode, 2);
    // Flags in the record are numbers, -1 for set and 0 for clear, so a comparison with 1 or true
    // would fail.
    EXPECT_EQ(r.Cdp_Settings.Cdp_Run, -1);
    EXPECT_EQ(r.Cdp_Settings.Cdp_Holdtime, 180);
    EXPECT_EQ(r.Cdp_Settings.Cdp_Timer, 60);
    EXPECT_EQ(r.Cdp_Settings.Cdp_Advertise_V2, -1);
    EXPECT_EQ(r.Clock.Month, "March");
    EXPECT_EQ(r.Clock.Day, "1");
    EXPECT_EQ(r.Clock.Year, "1993");
    EXPECT_EQ(r.Clock.Set_Stamp, 1234);
    EXPECT_EQ(r.History.History_Size, 10);
    EXPECT_EQ(window.Output_Suppressed, 0);
    EXPECT_EQ(window.Tables.Arp_Count, 0);

    // The five-second timer keeps the screen short, every second tick.
    window.Set_Screen(std::string(31000, 'a') + "END");
    // At 9999 ms only the tick at 5000 has passed and all 31003 characters are still there; one
    // more millisecond brings the tick at 10000 and the cut.
    timers.advance(9999);
    EXPECT_EQ(screen(window).size(), 31003u);
    timers.advance(1);
    EXPECT_EQ(screen(window).size(), frmDocument::kScreenKeep);
    // The cut takes text from the front, so the newest output stays.
    EXPECT_EQ(screen(window).substr(screen(window).size() - 3), "END");
}

TEST_F(WindowTest, FirstScreenOfEveryDeviceType) {
    // set_device_type takes its argument by reference and may rewrite it: "Switch3500" comes back
    // as "Switch3550", so given and stored are kept apart. screen_end is only the tail of the
    // screen.
    struct Case {
        std::string given;
        std::string stored;
        std::string hostname;
        std::string screen_end;
        std::string input;
    };
    const std::vector<Case> cases = {
        {"router", "router", "Router", breaks(47) + "Press Enter to Start" + breaks(2), ""},
        {"Switch1900", "Switch1900", "",
         breaks(47) + "     CLI session with the switch is open.\r\n     To end the CLI session, enter [Exit]." +
             breaks(4),
         ""},
        {"Switch2900", "Switch2900", "Switch", "enter [Exit]." + breaks(4), ""},
        {"Switch3500", "Switch3550", "Switch", "enter [Exit]." + breaks(4), ""},
        {"Switch5000", "Switch5000", "Console",
         breaks(47) + "Tesselt Operating Simulation System 3/7/2024   2:05:09 PM" + breaks(2), "Enter Password:"},
        {"pc", "pc", "C:", "Use the command help to get started\r\n\r\nPress Enter to begin", ""},
    };
    // Every case gets a window of its own, so no text or record value is left over from the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        frmDocument& window = *state.Add_Device_Window();
        std::string type = c.given;
        window.set_device_type(type);
        EXPECT_EQ(type, c.stored);
        EXPECT_EQ(window.Record.Device_Type, c.stored);
        EXPECT_EQ(window.Record.Hostname, c.hostname);
        // Stops the test on a screen that is too short; otherwise the unsigned subtraction below
        // would wrap and substr would throw.
        ASSERT_GE(screen(window).size(), c.screen_end.size());
        EXPECT_EQ(screen(window).substr(screen(window).size() - c.screen_end.size()), c.screen_end);
        EXPECT_EQ(input(window), c.input);
    }
}

TEST_F(WindowTest, SwitchesGetTheirSettings) {
    frmDocument& cat = *state.Add_Device_Window();
    std::string type = "Switch5000";
    cat.set_device_type(type);
    const Device_Record& r = cat.Record;
    EXPECT_EQ(r.Cli_Mode, 26);
    EXPECT_EQ(r.Prompt_Suffix, "Enter password:");
    EXPECT_EQ(r.Password_State, 1);
    EXPECT_EQ(r.Switch_Settings.Management_Address, "0.0.0.0");
    EXPECT_EQ(r.Switch_Settings.Sc0_Up, -1);
    EXPECT_EQ(r.Stp_Root_Priority, "32768");
    // 47 breaks of two characters fill these 94 characters, so no text may stand before them.
    EXPECT_EQ(screen(cat).substr(0, 94), breaks(47));

    frmDocument& s1900 = *state.Add_Device_Window();
    type = "Switch1900";
    s1900.set_device_type(type);
    EXPECT_EQ(s1900.Record.Switch_Settings.Vtp_Domain, "");
    EXPECT_EQ(s1900.Record.Switch_Settings.Vtp_Mode, "Server");
    EXPECT_EQ(s1900.Record.Switch_Settings.Name_Server_1, "0.0.0.0");
    frmDocument& s2900 = *state.Add_Device_Window();
    type = "Switch2900";
    s2900.set_device_type(type);
    EXPECT_EQ(s2900.Record.Switch_Settings.Vtp_Domain, "bigdomain");
    EXPECT_EQ(s2900.Record.Switch_Settings.Management_Vlan, 1);
}

TEST_F(WindowTest, StationKeepsItsOwnAddressAndFillsOnlyEmptyFields) {
    frmDocument& pc = *state.Add_Device_Window();
    pc.createinterface("ETHERNET", "1");
    pc.Record.Pc_Ip_Config.Ip_Address = "10.0.0.9";
    std::string type = "pc";
    pc.set_device_type(type);
    EXPECT_EQ(pc.Record.Pc_Ip_Config.Ip_Address, "10.0.0.9");
    EXPECT_EQ(pc.Record.Pc_Ip_Config.Subnet_Mask, "255.255.255.0");
    EXPECT_EQ(pc.Record.Pc_Ip_Config.Default_Gateway, "172.16.1.1");
    EXPECT_EQ(pc.Record.Interfaces[1].Shutdown, 0);
    EXPECT_TRUE(pc.Station_Colours);
    // The banner comes after the 29 line breaks.
    EXPECT_EQ(screen(pc).substr(0, 58 + 34), breaks(29 + 17));
}

// Three things must agree for the 16 blanks to appear: the file name, its exact letter case, and a
// router as the device. The switch at the end uses the right file and still gets an empty
// configuration.
TEST_F(WindowTest, Lab6RouterStartsWithABlankStartupConfiguration) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/labs/lab6.top", std::string(16, ' ')},
        {"/labs/LAB6.TOP", ""},
        {"/labs/lab7.top", ""},
    };
    for (const auto& [file, expected] : cases) {
        // Must be in place before the device is made, because the startup configuration is settled
        // while the router is set up.
        state.Topology_File = file;
        frmDocument& router = new_router();
        EXPECT_EQ(router.Record.Startup_Config, expected) << file;
    }
    state.Topology_File = "/labs/lab6.top";
    frmDocument& sw = *state.Add_Device_Window();
    std::string type = "Switch2900";
    sw.set_device_type(type);
    EXPECT_EQ(sw.Record.Startup_Config, "");
}

TEST_F(WindowTest, VlanOneOnA2950) {
    frmDocument& sw = *state.Add_Device_Window();
    std::string type = "Switch2900";
    sw.set_device_type(type);
    sw.Add_Router_Series_Model("2900", " 2950 ");
    sw.createinterface("ETHERNET", "0");
    sw.createinterface("FASTETHERNET", "14");
    sw.createinterface("GIGETHERNET", "0");
    // The Vlan interface derives its address from interface 1, so this has to be set before
    // set_the_router_number runs.
    sw.Record.Interfaces[1].Mac_Address = "000C.1234.5677";
    int16_t number = 1;
    sw.set_the_router_number(number);

    const Device_Record& r = sw.Record;
    EXPECT_EQ(r.Model, "2950");
    EXPECT_EQ(r.Interface_Count, 14);
    EXPECT_EQ(r.Logical_Interface_Count, 1);
    // The 14 ports hold slots 1 to 14, so the Vlan interface lands in slot 15. It is counted in
    // Logical_Interface_Count, and Interface_Count stays at 14.
    const Interface_Record& vlan = r.Interfaces[15];
    EXPECT_EQ(vlan.Interface_Name, "Vlan 1");
    EXPECT_EQ(vlan.Interface_Number, "15");
    EXPECT_EQ(vlan.Encapsulation, "ARPA");
    EXPECT_EQ(vlan.Media, "ETHERNET");
    EXPECT_EQ(vlan.Cable_Connected, -1);
    EXPECT_EQ(vlan.Status, "down");
    EXPECT_EQ(vlan.Shutdown, -1);
    EXPECT_EQ(vlan.Mac_Address, "000C.1234.5676");
    EXPECT_EQ(vlan.Position, 1);
    // The Vlan interface takes position 1 and pushes each port down by one: port 1 to position 2,
    // port 14 to position 15. Slot numbers don't change.
    for (int j = 1; j <= 14; ++j) EXPECT_EQ(r.Interfaces[j].Position, j + 1);
    EXPECT_EQ(r.Switch_Settings.Vtp_Domain, "bigdomain");
}

TEST_F(WindowTest, VlanInterfaceAddressIsOneBelowInterfaceOne) {
    // Only the last digit is lowered unless it is 0. A becomes 9, while 70 becomes 69, a decimal
    // borrow where plain hexadecimal counting would give 6F.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"000C.1234.5671", "000C.1234.5670"},
        {"000C.1234.5677", "000C.1234.5676"},
        {"000C.1234.5670", "000C.1234.5669"},  // no digit below 0: the one before lends
        {"000C.1234.567A", "000C.1234.5679"},
    };
    for (const auto& [first, expected] : cases) {
        frmDocument& sw = *state.Add_Device_Window();
        sw.Add_Router_Series_Model("3500", "3550");
        sw.createinterface("FASTETHERNET", "2");
        sw.Record.Interfaces[1].Mac_Address = first;
        // Each pass adds another window, so the number is read from the window instead of being
        // fixed at 1.
        int16_t number = sw.MyrouterNum;
        sw.set_the_router_number(number);
        EXPECT_EQ(sw.Record.Interfaces[3].Mac_Address, expected) << first;
    }
}

TEST_F(WindowTest, TheVlanInterfaceGetsASlotBeyondTwentyFourPorts) {
    frmDocument& sw = *state.Add_Device_Window();
    sw.Add_Router_Series_Model("2900", "2950");
    sw.createinterface("FASTETHERNET", "24");
    // A copy, not a reference: the check on slot 24 would otherwise compare the changed record
    // with itself.
    const Device_Record before = sw.Record;
    int16_t number = 1;
    sw.set_the_router_number(number);
    EXPECT_EQ(sw.Record.Logical_Interface_Count, 1);
    EXPECT_EQ(sw.Record.Interfaces.last(), 25);
    EXPECT_EQ(sw.Record.Interfaces[25].Interface_Name, "Vlan 1");
    EXPECT_EQ(sw.Record.Interfaces[24].Interface_Name, before.Interfaces[24].Interface_Name);
    EXPECT_EQ(log_text().find("set the router number()"), std::string::npos);
}

// The two calls copy in opposite directions: Make_Active_Router from the window to the working
// copy, Make_Router_Active from the working copy to the window. Neither leaves a link behind, so
// later edits on one side must not reach the other.
TEST_F(WindowTest, WorkingCopyIsAWholeCopyBothWays) {
    frmDocument& a = new_router();
    frmDocument& b = new_router();
    a.Record.Hostname = "Alpha";
    a.Make_Active_Router();
    EXPECT_EQ(state.Current_Device_Record(), a.Record);
    state.Current_Device_Record().Hostname = "Changed";
    state.Current_Device_Record().Interfaces[1].Ip_Address = "10.1.1.1";
    EXPECT_EQ(a.Record.Hostname, "Alpha");
    b.Make_Router_Active();
    EXPECT_EQ(b.Record.Hostname, "Changed");
    EXPECT_EQ(b.Record.Interfaces[1].Ip_Address, "10.1.1.1");
    state.Current_Device_Record().Hostname = "Later";
    EXPECT_EQ(b.Record.Hostname, "Changed");
}

TEST_F(WindowTest, DeviceFormsIsACheckedTable) {
    frmDocument& one = new_router();
    EXPECT_EQ(state.Device_Form(1), &one);
    EXPECT_EQ(state.Device_Form(2), nullptr);
    // Number 2 is valid but has no window, which gives null without a log entry. This check has to
    // come before the numbers outside 1 to 200, which do write to the log.
    EXPECT_EQ(log_text(), "");
    EXPECT_EQ(state.Device_Form(0), nullptr);
    EXPECT_EQ(state.Device_Form(201), nullptr);
    EXPECT_EQ(state.Device_Form(-5), nullptr);
    EXPECT_EQ(state.Load_Device_Window(201), nullptr);
    const std::string log = log_text();
    EXPECT_NE(log.find("Subscript out of range"), std::string::npos);

    ASSERT_NE(state.Load_Device_Window(200), nullptr);
    // Devices_Loaded follows the highest number loaded, not the count of open windows: only 1 and
    // 200 exist here. That is why the next Add_Device_Window finds no number left.
    EXPECT_EQ(state.Devices_Loaded, 200);
    EXPECT_EQ(state.Device_Form(200)->MyrouterNum, 200);
    EXPECT_EQ(state.Add_Device_Window(), nullptr);
    state.Unload_Device_Windows();
    EXPECT_EQ(state.Devices_Loaded, 0);
    EXPECT_EQ(state.Device_Form(1), nullptr);
}

TEST_F(WindowTest, FocusCopiesTheRecordIntoTheWorkingCopy) {
    // Stands in for the shell and records the calls it gets, so the test can check both which
    // device was named and how often.
    struct Focus_Shell : Shell_Links {
        std::vector<int16_t> focused;
        std::vector<std::string> changed;
        void routergotfocus(int16_t& n) override { focused.push_back(n); }
        void Change_Devices(std::string& caption) override { changed.push_back(caption); }
    } shell;
    state.set_shell(&shell);
    frmDocument& a = new_router();
    frmDocument& b = new_router();
    b.Caption = "RRouter 2";
    b.Record.Hostname = "Bee";
    b.txtin_GotFocus();
    EXPECT_EQ(shell.focused, std::vector<int16_t>{2});
    EXPECT_EQ(state.Current_Device_Record().Hostname, "Bee");

    // F2 brings device 2 forward; F3 names no device.
    a.txtin_KeyDown(113, 0);
    // Only two windows are open, so this key must leave the list at its single entry.
    a.txtin_KeyDown(114, 0);
    EXPECT_EQ(shell.changed, std::vector<std::string>{"RRouter 2"});
    // The shell is a local object, and state outlives the test body, so the pointer is taken back
    // before the object goes.
    state.set_shell(nullptr);
}

}  // namespace
}  // namespace console_test
