// The station's command shell through the real command table: address and
// gateway configuration, the file listing, the version line, and the
// reachability commands handing their request to the console.

#include "simulator/commands/station_address_dialog.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Types station commands through the command table and checks the printed text together with the
// device record, the current packet and the command words. The commands don't finish network work
// themselves: they store addresses or fill a packet, then leave a name such as IPROUTE or PINGING
// in Console_State for the console to act on. The tests therefore clear that state between
// commands, so a value left by an earlier one can't satisfy a later check. Current_Telnet_Slot
// decides whether a command behaves as at the local keyboard, 0, or in a telnet session, 1.
class Station_Shell_Test : public Command_Test {
protected:
    void SetUp() override {
        Device_Record& d = device();
        // The record is replaced as a whole first, so the port added below becomes Interfaces[1],
        // the entry the tests read.
        d = Device_Record{};
        d.Device_Type = "pc";
        d.Hostname = "C:";
        d.Cli_Mode = global::Mode_User;
        d.Prompt_Suffix = global::prompt_suffix_for(global::Mode_User);
        Interface_Record& port = add_port("Ethernet0", "ETHERNET", "0", "000C.1111.2222", "ARPA", "ETHERNET");
        port.Shutdown = kFalse;
        // These addresses go into the station's own configuration but not onto the port, whose
        // Ip_Address stays empty until a command or the dialog stores one.
        d.Pc_Ip_Config = {kFalse, "172.16.1.2", "255.255.255.0", "172.16.1.1"};
    }
    std::string typed(const std::string& line) {
        // A refused line fails the test but doesn't stop it; the output is still returned for the
        // caller's checks.
        const Typed_Result result = type_line(line);
        EXPECT_TRUE(result.accepted) << line;
        return result.output;
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(Station_Shell_Test, IpconfigShowsTheStationAddressesAndTheDialogHintOnlyAtItsOwnKeyboard) {
    const std::string shown = typed("ipconfig");
    EXPECT_TRUE(has(shown, "        IP Address. . . . . . . . . . . . : 172.16.1.2" + kCrLf)) << shown;
    EXPECT_TRUE(has(shown, "        Subnet Mask . . . . . . . . . . . : 255.255.255.0" + kCrLf));
    EXPECT_TRUE(has(shown, "        Default Gateway . . . . . . . . . : 172.16.1.1" + kCrLf));
    // The space after \xA2 ends the hex escape; a hex digit placed there would be read as part of
    // it.
    EXPECT_TRUE(has(shown, "     \xA2   ipconfig /dg 157.1.1.1" + kCrLf));
    EXPECT_TRUE(has(shown, kCrLf + kCrLf + "You can also use winipcfg to configure the IP Address" + kCrLf));

    // Over telnet the plain listing drops the winipcfg hint, while ipconfig /all below still
    // prints it.
    state.Current_Telnet_Slot = 1;
    EXPECT_FALSE(has(typed("ipconfig"), "winipcfg"));
    const std::string all = typed("ipconfig /all");
    EXPECT_TRUE(has(all, "You can also use winipcfg to configure the IP Address" + kCrLf + kCrLf +
                             "Ethernet adapter Local Area Connection:"));
    EXPECT_TRUE(has(all, "    Physical Address. . . . . . . . . : 000C.1111.2222" + kCrLf +
                             "    DHCP Enabled. . . . . . . . . . . : No" + kCrLf));
    // In telnet winipcfg answers with text that points to ipconfig; the local keyboard opens the
    // dialog instead.
    EXPECT_EQ(typed("winipcfg"), kCrLf + kCrLf + "     To configure the pc in telnet mode please use ipconfig." + kCrLf +
                                     "     The \"?\" also works!");
    state.Current_Telnet_Slot = 0;
}

TEST_F(Station_Shell_Test, VersionLine) {
    EXPECT_EQ(typed("ver"), kCrLf + kCrLf + "Tesselt Operating System Simulator (TOSS) [Version 5.0]" + kCrLf);
}

TEST_F(Station_Shell_Test, AddressAndGatewayByIpconfig) {
    typed("ipconfig /ip 10.1.1.10 255.255.255.0");
    // One command has to write two places, the port and the station's configuration, and they must
    // agree.
    EXPECT_EQ(device().Interfaces[1].Ip_Address, "10.1.1.10");
    EXPECT_EQ(device().Pc_Ip_Config.Ip_Address, "10.1.1.10");
    EXPECT_EQ(device().Pc_Ip_Config.Subnet_Mask, "255.255.255.0");

    // A gateway given twice: the route through the first one goes, the
    // console enters the route through the second.
    typed("ipconfig /dg 10.1.1.5");
    // The gateway command only asks for the route. The next lines play the console's part: they
    // clear the state, raise the count to 1 and fill slot 1, as the table counts from 1.
    EXPECT_EQ(device().Console_State, "IPROUTE");
    device().Console_State.clear();
    ++device().Static_Route_Count;
    device().Static_Routes[1] = Static_Route_Entry{"0.0.0.0", "0.0.0.0", "10.1.1.5", "1"};
    typed("ipconfig /dg 10.1.1.1");
    EXPECT_EQ(device().Static_Route_Count, 0);
    EXPECT_EQ(device().Pc_Ip_Config.Default_Gateway, "10.1.1.1");
    EXPECT_EQ(device().Console_State, "IPROUTE");
    for (const auto& [k, word] : std::vector<std::pair<int, std::string>>{{3, "0.0.0.0"}, {4, "0.0.0.0"}, {5, "10.1.1.1"}, {6, ""}})
        EXPECT_EQ(context().Command_Words[k], word) << k;

    // An invalid gateway does nothing and says nothing.
    device().Console_State.clear();
    EXPECT_EQ(typed("ipconfig /dg 10.1.1"), "");
    EXPECT_EQ(device().Pc_Ip_Config.Default_Gateway, "10.1.1.1");
    EXPECT_EQ(device().Console_State, "");
}

TEST_F(Station_Shell_Test, HelpDoesNotDisableLaterRouteLines) {
    typed("help");
    // The marker stays set after help has finished, so the route line below runs with it still in
    // place and must work all the same.
    EXPECT_EQ(device().Help_Marker, "space_questionmark");
    typed("ip route 0.0.0.0 0.0.0.0 10.1.1.1");
    EXPECT_EQ(device().Console_State, "IPROUTE");
    EXPECT_EQ(device().Pc_Ip_Config.Default_Gateway, "10.1.1.1");
}

TEST_F(Station_Shell_Test, FileListingAndTypeShowTheReceivedFiles) {
    // The count and the slots go together: two files sit in slots 1 and 2, and slot 0 is not used.
    device().Tftp_File_Count = 2;
    device().Tftp_Files[1] = Tftp_File_Record{"r1.cfg", "hostname R1"};
    device().Tftp_Files[2] = Tftp_File_Record{"R2.cfg", "hostname R2"};
    const std::string heading = kCrLf + kCrLf + "    Filename             File Size  " + kCrLf + kCrLf;
    const std::string listing = typed("dir");
    // rfind with position 0 can match only at the very start, so this checks that the listing
    // begins with the heading.
    EXPECT_EQ(listing.rfind(heading, 0), 0u) << listing;
    EXPECT_TRUE(has(listing, "    r1.cfg               ")) << listing;
    EXPECT_TRUE(has(listing, "    R2.cfg               "));
    // The listing gives names and sizes; the stored text of a file must not leak into it.
    EXPECT_FALSE(has(listing, "hostname"));
    const std::string one = typed("type r1.cfg");
    EXPECT_TRUE(has(one, heading + "    r1.cfg               ")) << one;
    // Stored names with capitals never match the lower-cased word.
    EXPECT_EQ(typed("type R2.cfg"), "");
}

TEST_F(Station_Shell_Test, PingAndTracertPrepareTheRequest) {
    typed("ping 10.2.2.10");
    EXPECT_EQ(device().Console_State, "PINGING");
    EXPECT_EQ(state.Current_Packet().Destination_IP, "10.2.2.10");
    EXPECT_EQ(state.Current_Packet().TTL, 15);
    // Without this, the PINGING left by ping would make the check after tracert pass by itself.
    device().Console_State.clear();
    typed("tracert 10.2.2.10");
    EXPECT_EQ(device().Console_State, "PINGING");
    EXPECT_EQ(state.Current_Packet().Packet_Kind, "PING-REQUEST");
    // Both commands use the same state, and tracert sends a PING-REQUEST too, so the expanded
    // first word is what still tells that this was a trace.
    EXPECT_EQ(context().Expanded_Words[1], "tracert");
}

TEST_F(Station_Shell_Test, ASecondTelnetIsRefusedOnceAsOutputForATelnetClient) {
    // A telnet originator already recorded on the device is what makes both attempts below fail.
    device().Telnet_Originator = 2;
    state.Current_Telnet_Slot = 1;
    EXPECT_EQ(typed("telnet 10.1.1.1"), kCrLf + "You are only allowed one telnet connection in this version.");
    EXPECT_EQ(device().Console_State, "");
    // The refusal appears in one place at a time: as output for the telnet client here, as a
    // message box at the local keyboard below.
    EXPECT_TRUE(boxes.shown().empty());
    state.Current_Telnet_Slot = 0;
    typed("telnet 10.1.1.1");
    EXPECT_EQ(boxes.shown().size(), 1u);
}

// Kept outside the test because a lambda without captures can't write to a test's local variable.
Strovan_State* opened_for = nullptr;

TEST_F(Station_Shell_Test, WinipcfgAtTheLocalKeyboardOpensTheAddressDialog) {
    execute_cmd::Set_Station_Dialog_Opener([](Strovan_State& s) { opened_for = &s; });
    typed("winipcfg");
    // The opener is not tied to one state object, so it is taken back to keep later tests from
    // calling this lambda.
    execute_cmd::Set_Station_Dialog_Opener(nullptr);
    EXPECT_EQ(opened_for, &state);
}

TEST_F(Station_Shell_Test, AddressDialogLoadsChecksAndStores) {
    state.Language_Text = [](int n) -> std::optional<std::string> { return "text " + std::to_string(n); };
    execute_cmd::Station_Address_Dialog dialog(state);
    // Twelve boxes hold three addresses of four parts: 0 to 3 the address, 4 to 7 the mask, 8 to
    // 11 the gateway.
    EXPECT_EQ(dialog.Boxes, (std::array<std::string, 12>{"172", "16", "1", "2", "255", "255", "255", "0", "172", "16",
                                                         "1", "1"}));
    EXPECT_EQ(execute_cmd::Station_Address_Dialog::Next_Focus(0), 1);
    // Box 11 is the last one, so focus moves on to the OK button instead of a box 12.
    EXPECT_EQ(execute_cmd::Station_Address_Dialog::Next_Focus(11), execute_cmd::Station_Address_Dialog::kOkButton);

    dialog.Boxes[0] = "192.";
    // A period typed at the end of a part is removed, so "192." becomes "192".
    dialog.Replace_period();
    EXPECT_EQ(dialog.Boxes[0], "192");

    // Box 3 is the last part of the address. With it empty, Ok must refuse, show one message and
    // leave the dialog open for another try.
    dialog.Boxes[3].clear();
    EXPECT_FALSE(dialog.Ok());
    EXPECT_FALSE(dialog.Closed);
    // ASSERT stops the test here if no box was shown, since reading shown()[0] would then be out
    // of range.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "text 295");
    EXPECT_EQ(boxes.shown()[0].title, "text 350");

    dialog.Boxes = {"10", "1", "1", "10", "255", "255", "255", "0", "10", "1", "1", "1"};
    EXPECT_TRUE(dialog.Ok());
    EXPECT_TRUE(dialog.Closed);
    EXPECT_EQ(device().Pc_Ip_Config.Ip_Address, "10.1.1.10");
    EXPECT_EQ(device().Pc_Ip_Config.Default_Gateway, "10.1.1.1");
    EXPECT_EQ(device().Interfaces[1].Ip_Address, "10.1.1.10");
    // Ok asks for the default route in the same way as ipconfig /dg, with the gateway in word 5.
    EXPECT_EQ(device().Console_State, "IPROUTE");
    EXPECT_EQ(context().Command_Words[5], "10.1.1.1");
}

TEST_F(Station_Shell_Test, AddressDialogDhcpSendsOneRequestAndChangesNoAddress) {
    execute_cmd::Station_Address_Dialog dialog(state);
    dialog.Selected = execute_cmd::Station_Address_Dialog::Option::Dhcp;
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(device().Console_State, "DHCP-REQUEST");
    const Packet_Record& request = state.Current_Packet();
    EXPECT_EQ(request.Packet_Kind, "DHCP-REQUEST");
    // The station has no server address to send to, so the request is a broadcast at both levels;
    // the source is the MAC of its own port. 67 is the port DHCP servers listen on, held here as
    // text.
    EXPECT_EQ(request.Destination_IP, "255.255.255.255");
    EXPECT_EQ(request.Destination_MAC, "FFFF.FFFF.FFFF");
    EXPECT_EQ(request.Source_MAC, "000C.1111.2222");
    EXPECT_EQ(request.Port, "67");
    EXPECT_EQ(device().Pc_Ip_Config.Ip_Address, "172.16.1.2");
    EXPECT_EQ(device().Interfaces[1].Ip_Address, "");
}

}  // namespace
}  // namespace commands_test
