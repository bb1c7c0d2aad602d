// The telnet access server with real sockets on loopback: greeting and menus,
// binding a client to a console, keys and output both ways, Ctrl-Q, the
// session limit, one session per address, pending devices, student racks.

#include <QEventLoop>
#include <QNetworkInterface>
#include <QTimer>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/process.h"
#include "platform/strovan_log.h"
#include "tests/console/telnet_fixture.h"

namespace telnet_test {
namespace {

const std::string kCrLf = "\r\n";

// Rereads the log from the start on each call, so it also sees lines written since the last one. A
// log that can't be opened gives an empty string rather than an error.
std::string log_text() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Builds the whole text a new client should see, byte for byte, so spacing counts. One-digit
// numbers are padded to two columns, after the number on the left and before it in the Device
// column: for 3 the row starts "3", six spaces, "Device", three spaces, "3".
std::string start_menu(int devices) {
    std::string menu = "WELCOME\r\n\r\n\r\n\r\nDEVICE MENU\r\n\r\n";
    for (int n = 1; n <= devices; ++n) {
        const std::string pad = n < 10 ? " " : "";
        const std::string number = std::to_string(n);
        menu += number + pad + "     Device  " + pad + number + "     2621 2FE 2S #" + number + kCrLf;
    }
    return menu + "Pick one.";
}

// The menu shown after Ctrl-Q is laid out differently from the start menu, so the two can't share
// a builder. Fifteen line ends push the console's text away, "Device" is followed by one space
// instead of two, the gap before the model is wider, and three line ends stand before "Pick one."
std::string return_menu(int devices) {
    std::string menu;
    for (int i = 0; i < 15; ++i) menu += kCrLf;
    menu += "DEVICE MENU\r\n\r\n";
    for (int n = 1; n <= devices; ++n) {
        const std::string pad = n < 10 ? " " : "";
        const std::string number = std::to_string(n);
        menu += number + pad + "     Device " + pad + number + "       2621 2FE 2S #" + number + kCrLf;
    }
    return menu + "\r\n\r\n\r\nPick one.";
}

// The prompt redraws itself in place: erase the line, go up one, then let CR LF come back down to
// column one of the same line. Whatever has been typed so far follows the question mark.
std::string prompt_line(const std::string& typed) { return "\x1b[2K\x1b[1A\r\nDevice Number?" + typed; }

using TelnetServerTest = Telnet_Test;

TEST_F(TelnetServerTest, GreetsWithTheStartMenuAndBindsTheChosenDevice) {
    add_routers(5);
    start_server();
    Client client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.wait_for("Pick one."));
    // The telnet offer comes first and stays out of the text.
    EXPECT_EQ(client.received().substr(0, 6), "\xff\xfb\x01\xff\xfb\x03");
    // received() holds the raw bytes, offer included, while screen() must match the menu exactly.
    // A command byte leaking into the text would fail here even though "Pick one." had arrived.
    EXPECT_EQ(client.screen(), start_menu(5));

    // The mark sets where since_mark() begins. Without it the menu, which has a 3 of its own,
    // would be part of the text compared below.
    client.mark();
    client.send("3");
    // The key is echoed as typed, not the whole prompt again.
    ASSERT_TRUE(client.wait_for("3"));
    EXPECT_EQ(client.since_mark(), "3");
    // Keys typed at the menu collect in a line kept per session, numbered from 1, until Enter uses
    // it up. It holds "3" here and is empty again once the device is bound.
    EXPECT_EQ(server->Menu_Input(1), "3");
    client.send("\r\n");
    ASSERT_TRUE(client.wait_for("Router>")) << client.since_mark();
    // A reference into the state, not a copy, so the checks read the live slot. Active is -1 for a
    // client bound to a device and 0 for one at the menu.
    const Telnet_Session& session = state.Telnet_Sessions[1];
    EXPECT_EQ(session.Bound_Device, "3");
    EXPECT_EQ(session.Active, -1);
    EXPECT_EQ(session.Socket_Index, 1);
    EXPECT_EQ(session.Remote_Address, "127.0.0.1");
    EXPECT_EQ(state.Telnet_Slot_Count, 1);
    EXPECT_EQ(server->Menu_Input(1), "");
}

// One line typed at the menu with five devices loaded, and what it should lead to. The name
// becomes the test's name, so it may hold only letters and digits.
struct Menu_Choice {
    const char* name;
    std::string typed;
    std::string bound;  // Bound_Device afterwards ("" = not bound)
    bool menu_again;
};

class MenuChoiceTest : public Telnet_Test, public ::testing::WithParamInterface<Menu_Choice> {};

TEST_P(MenuChoiceTest, ChoosesOnlyALoadedDevice) {
    add_routers(5);
    start_server();
    auto client = connect_client();
    client->send(GetParam().typed + "\r\n");
    // The empty prompt line follows every Enter at the menu.
    ASSERT_TRUE(client->wait_for(prompt_line(""))) << client->since_mark();
    if (GetParam().menu_again) {
        EXPECT_TRUE(client->wait_for("Pick one."));
    }
    // A bound choice also waits for the console's own prompt, so the session is read after the
    // binding is complete.
    if (!GetParam().bound.empty()) {
        EXPECT_TRUE(client->wait_for("Router>"));
    }
    // A client that has not yet been bound has an empty Bound_Device. One that was bound and left
    // with Ctrl-Q has "0" instead, so the two must not be compared as the same text.
    const std::string bound = state.Telnet_Sessions[1].Bound_Device;
    EXPECT_EQ(bound, GetParam().bound);
    EXPECT_EQ(state.Telnet_Sessions[1].Active, GetParam().bound.empty() ? 0 : -1);
}

// With five devices, 6 is the first number past the loaded ones, and 99999 does not fit in sixteen
// bits, where it would wrap to 34463. "03" binds device 3 but is stored as typed, not as "3".
// Letters bring the menu back, while an empty line gets just the prompt.
INSTANTIATE_TEST_SUITE_P(
    Choices, MenuChoiceTest,
    ::testing::Values(Menu_Choice{"Plain", "2", "2", false}, Menu_Choice{"LeadingZeroKept", "03", "03", false},
                      Menu_Choice{"Zero", "0", "", false}, Menu_Choice{"AboveTheLimit", "201", "", false},
                      Menu_Choice{"AboveTheLoaded", "6", "", false},
                      Menu_Choice{"TooLargeForSixteenBits", "99999", "", false},
                      Menu_Choice{"Letters", "ab", "", true}, Menu_Choice{"Empty", "", "", false}),
    [](const ::testing::TestParamInfo<Menu_Choice>& info) { return std::string(info.param.name); });

TEST_F(TelnetServerTest, KeysReachTheConsoleOneByOneAndItsOutputComesBack) {
    add_routers(2);
    start_server();
    auto client = bound_client(1);
    // Typed one key at a time: each is echoed as just itself before the
    // next goes; the line reads as typed.
    std::string typed;
    for (const char c : std::string("enable")) {
        typed += c;
        client->mark();
        client->send(std::string(1, c));
        // Two views of the same key. The line is put together from text on both sides of the mark,
        // so after "en" it reads "Router>en", while since_mark() has just the "n". A server that
        // redrew the whole line would pass the first check and fail the second.
        ASSERT_TRUE(client->wait_for_line("Router>" + typed)) << client->since_mark();
        EXPECT_EQ(client->since_mark(), std::string(1, c));
    }
    client->send("\r\n");
    ASSERT_TRUE(client->wait_for("Router#")) << client->since_mark();
    // A pasted line in one write reaches the console whole.
    client->mark();
    client->send("show version\r\n");
    ASSERT_TRUE(client->wait_for("Tesselt IOS Software, Version 12.1")) << client->since_mark();
    ASSERT_TRUE(client->wait_for("Router#"));
    // Exactly two runs: the Enter that came with the binding left no command behind, so indexes 0
    // and 1 are the two lines typed here.
    ASSERT_EQ(executor.runs.size(), 2u);
    EXPECT_EQ(executor.runs[0].command, "enable");
    EXPECT_EQ(executor.runs[1].command, "show version");

    // Ctrl-Q: the return menu, and no console output until a new choice.
    client->mark();
    client->send("\x11");
    ASSERT_TRUE(client->wait_for("Pick one.")) << client->since_mark();
    // The comparison is exact, so neither an echo of Ctrl-Q nor a last console prompt may slip in
    // ahead of the menu.
    EXPECT_EQ(client->since_mark(), return_menu(2));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "0");
    EXPECT_EQ(state.Telnet_Sessions[1].Active, 0);
    client->mark();
    client->send("2\r\n");
    // Device 1 was left at "Router#" after enable. Seeing "Router>" therefore shows that the
    // client has reached the second device's console and not the first one again.
    ASSERT_TRUE(client->wait_for("Router>"));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "2");
}

TEST_F(TelnetServerTest, ALineSplitAcrossWritesArrivesIntact) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    client->send("sh");
    ASSERT_TRUE(client->wait_for_line("Router>sh"));
    client->send("ow ver");
    ASSERT_TRUE(client->wait_for_line("Router>show ver"));
    // The CR alone runs the line. The server must not hold it back to see whether an LF follows,
    // because the LF is sent only after the output has come.
    client->send("sion\r");
    ASSERT_TRUE(client->wait_for("Tesselt IOS Software"));
    // The LF that ends the CR in the next write is no key of its own.
    client->send("\n\x11");
    ASSERT_TRUE(client->wait_for("Pick one."));
    ASSERT_EQ(executor.runs.size(), 1u);
    EXPECT_EQ(executor.runs[0].command, "show version");
    // Nor may the LF turn up in the menu's input line, where it would become part of the next
    // choice.
    EXPECT_EQ(server->Menu_Input(1), "");
}

TEST_F(TelnetServerTest, CursorKeysAndDeleteEditTheLine) {
    add_routers(1);
    start_server();
    auto client = bound_client(1);
    // "shw", Left, "o", Right, " versionX", Left, Delete, Enter.
    client->send("shw\x1b[Do\x1b[C versionX\x1b[D\x1b[3~\r\n");
    ASSERT_TRUE(client->wait_for("Tesselt IOS Software")) << client->since_mark();
    ASSERT_EQ(executor.runs.size(), 1u);
    EXPECT_EQ(executor.runs[0].command, "show version");
}

TEST_F(TelnetServerTest, NegotiationAtConnectDoesNotSpoilTheFirstChoice) {
    add_routers(2);
    start_server();
    auto client = connect_client();
    // A line-mode client's opening bytes and its first choice in one piece.
    client->send(std::string("\xff\xfb\x18\xff\xfb\x1f\xff\xfd\x03", 9) + "2\r\n");
    ASSERT_TRUE(client->wait_for("Router>")) << client->since_mark();
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "2");
}

// The two clients type in turn, and neither presses Enter until both digits are in. With one
// shared input line the second client's line would read "12", which is what the last check looks
// for.
TEST_F(TelnetServerTest, TwoClientsAtTheMenuKeepTheirOwnLines) {
    add_routers(3);
    start_server();
    auto a = connect_client();
    auto b = connect_client();
    a->send("1");
    ASSERT_TRUE(a->wait_for("1"));
    b->send("2");
    ASSERT_TRUE(b->wait_for("2"));
    EXPECT_EQ(server->Menu_Input(1), "1");
    EXPECT_EQ(server->Menu_Input(2), "2");
    a->send("\r\n");
    ASSERT_TRUE(a->wait_for("Router>"));
    b->send("\r\n");
    ASSERT_TRUE(b->wait_for("Router>"));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "1");
    EXPECT_EQ(state.Telnet_Sessions[2].Bound_Device, "2");
    EXPECT_EQ(b->since_mark().find("12"), std::string::npos);
}

// Both clients sit at device 1, so the unfinished line has to belong to the session and not to the
// console. Were it shared, the Enter that binds b would run a's "show version" before a had
// finished it.
TEST_F(TelnetServerTest, ANewClientDoesNotInheritAnotherClientsHalfTypedLine) {
    add_routers(2);
    start_server();
    auto a = bound_client(1);
    a->send("show version");
    ASSERT_TRUE(a->wait_for_line("Router>show version"));
    // b's first Enter (binding it) runs on an empty line of its own.
    auto b = bound_client(1);
    EXPECT_TRUE(executor.runs.empty());
    a->send("\r\n");
    ASSERT_TRUE(a->wait_for("Tesselt IOS Software")) << a->since_mark();
    ASSERT_EQ(executor.runs.size(), 1u);
    // b, at the same console, sees what the command printed.
    b->send("\x11");
    ASSERT_TRUE(b->wait_for("Pick one."));
    EXPECT_NE(b->since_mark().find("Tesselt IOS Software"), std::string::npos) << b->since_mark();
    EXPECT_TRUE(b->since_mark().ends_with(return_menu(2))) << b->since_mark();
}

TEST_F(TelnetServerTest, OutputGoesOnlyToTheClientOfThatDevice) {
    add_routers(2);
    start_server();
    auto a = bound_client(1);
    auto b = bound_client(2);
    a->send("show version\r\n");
    ASSERT_TRUE(a->wait_for("Tesselt IOS Software"));
    // b hears nothing of it: its own Ctrl-Q menu is all it gets.
    b->send("\x11");
    ASSERT_TRUE(b->wait_for("Pick one."));
    EXPECT_EQ(b->since_mark(), return_menu(2));
}

TEST_F(TelnetServerTest, ASessionBoundToADeviceWithoutAWindowGetsNothingAndStays) {
    // Windows 1..3 are not loaded; device 4 is.
    state.Load_Device_Window(4);
    // The total of 4 lets choice 2 through as a number in range, although that device has no
    // window. This is what brings the session to a bound state with no console behind it.
    state.Total_Devices = 4;
    start_server();
    auto client = connect_client();
    client->send("2\r\n");
    ASSERT_TRUE(client->wait_for(prompt_line("")));
    // Such a device shows no prompt to wait for, so the test polls the session until it counts as
    // bound.
    ASSERT_TRUE(wait_until([&] { return state.Telnet_Sessions[1].Active == -1; }));
    client->mark();
    client->send("show version\r\n\x11");
    ASSERT_TRUE(client->wait_for("Pick one."));
    EXPECT_EQ(client->since_mark().find("Router"), std::string::npos) << client->since_mark();
    // 15 line ends and the heading: the return menu is all it got.
    EXPECT_EQ(client->since_mark().substr(0, 41), return_menu(1).substr(0, 41));
    EXPECT_TRUE(executor.runs.empty());
}

TEST_F(TelnetServerTest, AClosedSessionIsClearedAndItsSlotReused) {
    add_routers(1);
    start_server();
    {
        auto first = bound_client(1);
        first->close();
        ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 0; }));
    }
    // A closed session must equal a freshly made one in full. A leftover device, address or
    // student number would pass to the next client in the slot.
    EXPECT_EQ(state.Telnet_Sessions[1], Telnet_Session{});
    auto second = bound_client(1);
    // Had the newcomer been given a slot at the end, the count would be 2.
    EXPECT_EQ(state.Telnet_Slot_Count, 1);
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "1");
}

TEST_F(TelnetServerTest, TwoHundredSessionsThenMoreOnceOneHasClosed) {
    add_routers(1);
    start_server();
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < 200; ++i) clients.push_back(connect_client());
    EXPECT_EQ(state.Telnet_Slot_Count, 200);
    // The 201st: refused, sent nothing.
    Client refused(port);
    ASSERT_TRUE(refused.closed_by_server());
    // Not even the telnet offer is sent, so the limit has to be checked before the greeting
    // begins.
    EXPECT_EQ(refused.received(), "");
    // One leaves; a newcomer takes its slot.
    clients[41]->close();
    ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 199; }));
    auto newcomer = connect_client();
    EXPECT_EQ(server->Open_Session_Count(), 200);
    EXPECT_EQ(state.Telnet_Slot_Count, 200);
    // All close; a new one is still welcome.
    for (auto& client : clients) client->close();
    newcomer->close();
    ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 0; }));
    auto last = connect_client();
    EXPECT_EQ(server->Open_Session_Count(), 1);
}

TEST_F(TelnetServerTest, OneStudentRefusesASecondConnectionFromTheSameAddress) {
    add_routers(1);
    platform::SaveSetting("tesselttest", "Strovan", "OneStudent", "TRUE");
    start_server();
    auto first = connect_client();
    Client second(port);
    ASSERT_TRUE(second.closed_by_server());
    EXPECT_EQ(second.received(), "");
    // The limit counts open sessions, not past ones. Once the first client is gone the same
    // address may connect again, with the setting still at TRUE.
    first->close();
    ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 0; }));
    auto third = connect_client();
    // Any other text than TRUE sets no limit.
    platform::SaveSetting("tesselttest", "Strovan", "OneStudent", "true");
    auto fourth = connect_client();
    EXPECT_EQ(server->Open_Session_Count(), 2);
}

TEST_F(TelnetServerTest, APendingDeviceTakesTheNextLocalClientWithoutAMenu) {
    add_routers(3);
    start_server();
    // Zero means that no device is pending. A client connecting from this machine takes the number
    // and sets it back to zero, so the device goes to one client and the next gets the menu as
    // usual.
    state.Pending_Device = 2;
    Client client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(wait_until([&] { return state.Pending_Device == 0; }));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "2");
    EXPECT_EQ(state.Telnet_Sessions[1].Active, -1);
    ASSERT_TRUE(client.wait_for("WELCOME\r\n\r\n"));
    // The prompt comes with the client's first key.
    client.send("\r\n");
    ASSERT_TRUE(client.wait_for("Router>"));
    EXPECT_EQ(client.screen().find("DEVICE MENU"), std::string::npos);
}

TEST_F(TelnetServerTest, APendingDeviceGoesToTheLocalClientThatSpeaksFirst) {
    add_routers(3);
    start_server();
    auto client = connect_client();
    // This client was already at the menu when the device became pending. Its Enter would
    // otherwise be an empty choice that binds nothing; here the pending device is looked at first
    // and claimed.
    state.Pending_Device = 3;
    client->send("\r\n");
    ASSERT_TRUE(client->wait_for("Router>"));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "3");
    EXPECT_EQ(state.Pending_Device, 0);
}

TEST_F(TelnetServerTest, TheSetupWizardsTestSessionIgnoresAllButCtrlQ) {
    add_routers(1);
    start_server();
    // 9999 is handled apart from ordinary device numbers. Connecting shows the message but leaves
    // the number pending; the client's first keys take it and bind the session to "9999".
    state.Pending_Device = 9999;
    Client client(port);
    ASSERT_TRUE(client.wait_for("CONGRATULATIONS\r\n\r\nGO BACK\r\n"));
    EXPECT_EQ(state.Pending_Device, 9999);
    client.mark();
    client.send("1\r\n");
    ASSERT_TRUE(wait_until([&] { return state.Telnet_Sessions[1].Bound_Device == "9999"; }));
    EXPECT_EQ(state.Pending_Device, 0);
    client.send("\x11");
    ASSERT_TRUE(client.wait_for("Pick one."));
    // The mark was set before "1" and Enter were sent, so an echo, a prompt or a menu in answer to
    // them would show up here.
    EXPECT_EQ(client.since_mark(), return_menu(1));
}

// Only a client on this machine may take the pending device; one from the
// network gets the menu. Needs an address of this machine that is not
// loopback, and the server listening on all interfaces.
TEST_F(TelnetServerTest, APendingDeviceIsNotGivenToAClientFromTheNetwork) {
    QHostAddress outside;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // IPv6 addresses are passed over. With several network addresses the last one found is
        // used; any of them would do.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) outside = address;
    }
    if (outside.isNull()) GTEST_SKIP() << "no network address besides loopback";
    add_routers(2);
    start_server();
    // Loopback only: the network address is not served.
    Client shut_out(port, outside);
    EXPECT_TRUE(shut_out.closed_by_server());
    EXPECT_EQ(shut_out.received(), "");

    platform::SaveSetting("tesselttest", "Strovan", "ListenAll", "TRUE");
    // Calling this again after the setting has changed moves the running server to the wider
    // address. With unchanged settings the same call leaves the listener as it is.
    ASSERT_TRUE(server->Enable_Telnet_Access());
    EXPECT_TRUE(server->Listening_On_All_Interfaces());
    state.Pending_Device = 2;
    // Connecting to an address of this very machine makes it the sender's address as well. The
    // server then sees a client that is not on loopback, and Remote_Address can be compared with
    // the same value below.
    Client client(port, outside);
    ASSERT_TRUE(client.wait_for("Pick one.")) << client.screen();
    client.mark();
    // From a local client this same Enter would claim device 2. Here it is an empty choice: the
    // prompt comes back, the session stays unbound and the device stays pending.
    client.send("\r\n");
    ASSERT_TRUE(client.wait_for(prompt_line("")));
    EXPECT_EQ(state.Telnet_Sessions[1].Active, 0);
    EXPECT_EQ(state.Pending_Device, 2);
    EXPECT_EQ(state.Telnet_Sessions[1].Remote_Address, outside.toString().toStdString());
}

TEST_F(TelnetServerTest, StudentRacksChooseTheStudentThenThePosition) {
    add_routers(30);
    platform::SaveSetting("tesselttest", "Strovan", "StudentRack", "TRUE");
    start_server();
    Client client(port);
    // Thirty devices give two students: a rack has eleven places, so two racks use devices 1 to
    // 22, and a third would need 33.
    ASSERT_TRUE(client.wait_for("Student number?"));
    EXPECT_EQ(client.screen(),
              "WELCOME\r\n\r\n\r\n\r\nPlease select your student number from the list below.\r\n\r\n"
              "1      Student # 1\r\n2      Student # 2\r\nStudent number?");
    client.mark();
    // A key that is no digit just brings the question again. A digit is taken at once, without
    // Enter, unlike a choice at the device menu.
    client.send("x");
    ASSERT_TRUE(client.wait_for("Student number?"));
    client.mark();
    client.send("2");
    ASSERT_TRUE(client.wait_for("Pick one."));
    EXPECT_EQ(state.Telnet_Sessions[1].Student_Number, 2);
    // The rack's menu lists the places the student types, each with the
    // device it binds.
    std::string rack;
    for (int i = 0; i < 15; ++i) rack += kCrLf;
    rack += "DEVICE MENU\r\n\r\n";
    for (int place = 1; place <= 11; ++place) {
        // Student 2's rack begins after the first eleven devices, so place 1 is device 12 and
        // place 11 is device 22. These numbers have two digits throughout, which is why only the
        // place needs padding.
        const std::string number = std::to_string(10 + place + 1);
        rack += std::to_string(place) + (place < 10 ? " " : "") + "     Device " + number + "       2621 2FE 2S #" +
                number + kCrLf;
    }
    EXPECT_EQ(client.since_mark(), rack + "\r\n\r\n\r\nPick one.");
    client.mark();
    client.send("4\r\n");
    ASSERT_TRUE(client.wait_for("Router>"));
    // Place 4 in the second rack is 11 + 4 = 15. The session stores the device's number, not the
    // place that was typed.
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "15");
    // The student number survives Ctrl-Q: the next choice is a rack position.
    // 12 is no rack position: nothing happens.
    client.send("\x11" "12\r\n");
    client.mark();
    client.send("11\r\n");
    ASSERT_TRUE(client.wait_for("Router>"));
    EXPECT_EQ(state.Telnet_Sessions[1].Bound_Device, "22");
}

TEST_F(TelnetServerTest, AStudentRackBeyondTheTopologyTakesNoKeys) {
    add_routers(30);
    platform::SaveSetting("tesselttest", "Strovan", "StudentRack", "TRUE");
    start_server();
    Client client(port);
    ASSERT_TRUE(client.wait_for("Student number?"));
    // Student 4 is not on the list of two but is accepted as a digit. The rack would start at
    // device 3 * 11 + 1 = 34, beyond the 30 loaded, which is the number the check on Bound_Device
    // rules out.
    client.send("4");
    ASSERT_TRUE(client.wait_for("Pick one."));
    // The rack's menu offers no place there, and a place typed binds nothing.
    EXPECT_EQ(client.screen().find("2621"), std::string::npos);
    client.mark();
    client.send("1\r\n");
    client.send("show version\r\n\x11");
    ASSERT_TRUE(client.wait_for("Pick one."));
    EXPECT_NE(state.Telnet_Sessions[1].Active, -1);
    EXPECT_NE(state.Telnet_Sessions[1].Bound_Device, "34");
    EXPECT_TRUE(executor.runs.empty());
    EXPECT_EQ(client.since_mark().find("Router"), std::string::npos);
}

// A key that waits (a ping) lets other clients' keys run meanwhile; its own
// client's later keys wait their turn, and the waiting key's output still
// goes to its own client.
class Waiting_Executor : public console_test::Test_Executor {
public:
    // Called in the middle of the systat command, while the key that ran it is still being
    // handled. Left empty, systat behaves like any other command.
    std::function<void()> during_systat;
    void Execute_Command(Strovan_State& state) override {
        // The base class has to go first: it records the command that runs.back() reads on the
        // next line.
        Test_Executor::Execute_Command(state);
        if (runs.back().command == "systat" && during_systat) {
            during_systat();
            // The text is written after the wait, to whichever device is current by then. If
            // another client's key ran in between, the current device must have been put back, or
            // this output would go to the wrong console.
            state.Current_Device_Record().Output_Text = "\r\nSYSTAT DONE\r\n";
            state.Current_Device_Record().Output_Ready = -1;
        }
    }
};

TEST_F(TelnetServerTest, KeysArrivingDuringAWaitKeepEachClientsOrderAndOutput) {
    Waiting_Executor waiting;
    state.set_executors(&waiting);
    add_routers(2);
    start_server();
    auto a = bound_client(1);
    auto b = bound_client(2);
    // Both lines are sent while systat is still on the call stack. b's is carried out there and
    // then, which makes two runs, whereas a's stays queued until systat returns. A failed ASSERT
    // in here leaves just the lambda, and the test goes on.
    waiting.during_systat = [&] {
        a->send("show version\r\n");
        b->send("enable\r\n");
        ASSERT_TRUE(b->wait_for("Router#"));
        // a's next line is queued behind its waiting key.
        EXPECT_EQ(waiting.runs.size(), 2u);
    };
    a->send("systat\r\n");
    ASSERT_TRUE(a->wait_for("SYSTAT DONE")) << a->since_mark();
    ASSERT_TRUE(a->wait_for("Tesselt IOS Software")) << a->since_mark();
    EXPECT_LT(a->since_mark().find("SYSTAT DONE"), a->since_mark().find("Tesselt IOS Software"));
    EXPECT_EQ(b->since_mark().find("SYSTAT"), std::string::npos);
    ASSERT_EQ(waiting.runs.size(), 3u);
    EXPECT_EQ(waiting.runs[0].command, "systat");
    EXPECT_EQ(waiting.runs[1].command, "enable");
    EXPECT_EQ(waiting.runs[2].command, "show version");
    // The state holds a pointer to the local executor, so the usual one is put back before that
    // goes out of scope.
    state.set_executors(&executor);
}

// A client that leaves while its own key waits (a ping's second): the wait
// serves the close, and the program goes on once the key is done.
TEST_F(TelnetServerTest, AClientLeavingDuringItsOwnWaitEndsItsSessionAndNothingElse) {
    Waiting_Executor waiting;
    state.set_executors(&waiting);
    add_routers(2);
    start_server();
    auto a = bound_client(1);
    auto b = bound_client(2);
    bool closed_in_wait = false;
    waiting.during_systat = [&] {
        a->close();
        // The wait is a nested event loop, as a ping's is.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (state.Telnet_Sessions[1] == Telnet_Session{}) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        closed_in_wait = state.Telnet_Sessions[1] == Telnet_Session{};
        // Another 50 ms of events with the session gone and its key still running. Work left over
        // from the close gets its chance while the server still has that key's calls to return to.
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
    };
    a->send("systat\r\n");
    ASSERT_TRUE(wait_until([&] { return !waiting.runs.empty() && closed_in_wait; }));
    // The one session left is b's. It is then used, and a new client is bound to device 1, to show
    // that the interrupted key left neither the server nor the device blocked.
    ASSERT_TRUE(wait_until([&] { return server->Open_Session_Count() == 1; }));
    b->send("enable\r\n");
    EXPECT_TRUE(b->wait_for("Router#")) << b->since_mark();
    auto c = bound_client(1);
    EXPECT_EQ(server->Open_Session_Count(), 2);
    state.set_executors(&executor);
}

TEST_F(TelnetServerTest, AReloadClosesEverySessionAndCountsAnew) {
    add_routers(1);
    start_server();
    auto a = bound_client(1);
    auto b = connect_client();
    // One client is bound and the other is still at the menu; a reset closes both. The slot count
    // drops to 0 straight away, without waiting for the clients, so the next client is number 1
    // again.
    server->Reset_Sessions();
    EXPECT_EQ(state.Telnet_Slot_Count, 0);
    EXPECT_EQ(state.Telnet_Sessions[1], Telnet_Session{});
    EXPECT_TRUE(a->closed_by_server());
    EXPECT_TRUE(b->closed_by_server());
    auto c = bound_client(1);
    EXPECT_EQ(state.Telnet_Slot_Count, 1);
}

// ---- The listener -------------------------------------------------------------------------

TEST_F(TelnetServerTest, ListensOnLoopbackUnlessToldOtherwise) {
    start_server();
    EXPECT_TRUE(server->Listening());
    EXPECT_EQ(server->Listening_Port(), port);
    EXPECT_FALSE(server->Listening_On_All_Interfaces());
    // Asked again with the same settings: nothing changes.
    EXPECT_TRUE(server->Enable_Telnet_Access());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TelnetServerTest, APortInUseIsReportedWithTheWayToChooseAnother) {
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
    // The server is made by hand here because enabling it is expected to fail: the port is already
    // held on the same loopback address.
    server = std::make_unique<Telnet_Access_Server>(state);
    EXPECT_FALSE(server->Enable_Telnet_Access());
    EXPECT_FALSE(server->Listening());
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& text = boxes.shown()[0].text;
    EXPECT_NE(text.find("port " + std::to_string(port)), std::string::npos) << text;
    EXPECT_NE(text.find("another program"), std::string::npos) << text;
    EXPECT_NE(text.find("Classroom Control Panel"), std::string::npos) << text;
    EXPECT_NE(text.find("portnum"), std::string::npos) << text;
    EXPECT_NE(log_text().find("Enable Telnet Access() - frmMain - 10048"), std::string::npos) << log_text();
}

TEST_F(TelnetServerTest, APortSettingThatIsNoPortIsReported) {
    // One setting for each way to go wrong: no number, below and above the range of 1 to 65535,
    // and a number with text after it, which must not be read as 23. A new server and an empty box
    // list per round let the count be exactly one.
    for (const char* setting : {"abc", "0", "70000", "23x"}) {
        boxes.clear();
        platform::SaveSetting("tesselttest", "Strovan", "portnum", setting);
        Telnet_Access_Server failing(state);
        EXPECT_FALSE(failing.Enable_Telnet_Access()) << setting;
        ASSERT_EQ(boxes.shown().size(), 1u) << setting;
        EXPECT_NE(boxes.shown()[0].text.find(std::string("\"") + setting + "\""), std::string::npos);
    }
}

TEST_F(TelnetServerTest, APortWithBlanksAroundIsRead) {
    platform::SaveSetting("tesselttest", "Strovan", "portnum", "  " + std::to_string(port) + " ");
    start_server();
    EXPECT_EQ(server->Listening_Port(), port);
}

// ---- The user's telnet program ------------------------------------------------------------

struct Program_Case {
    const char* name;
    std::string command;  // {dir} is a folder holding the programs
    std::string program;
    std::vector<std::string> arguments;
};

class OpenSessionTest : public Telnet_Test, public ::testing::WithParamInterface<Program_Case> {};

// Replaces each "{dir}", searching from the start after every change until none is left. The
// folder's own path must not contain "{dir}", or the loop would never end.
std::string expand(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

TEST_P(OpenSessionTest, StartsTheProgramWithItsArguments) {
    // A folder whose own path holds none of the words the rule looks for.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tsl-progs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"tn.exe", "telnet", "hyperterm", "konsole", "IPtool.exe"}) {
        std::ofstream(dir / name) << "#!/bin/sh\n";
    }
    start_server();
    platform::ScriptedProcessStarter starter;
    platform::set_process_starter(&starter);
    state.Telnet_Command = expand(GetParam().command, dir.string());
    std::string name = "Device1";
    EXPECT_TRUE(server->Open_Telnet_Session(name));
    // The starter is a local object, so the global pointer to it is cleared before the first
    // ASSERT, which could leave the test early.
    platform::set_process_starter(nullptr);
    ASSERT_EQ(starter.started().size(), 1u);
    EXPECT_EQ(starter.started()[0].program, expand(GetParam().program, dir.string()));
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        arguments.push_back(argument == "{port}" ? std::to_string(port) : argument);
    }
    EXPECT_EQ(starter.started()[0].arguments, arguments);
    EXPECT_TRUE(boxes.shown().empty());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// The word IP becomes the server's address wherever it stands, even within the path, while a port
// written in the command stays as it is. Without IP, a telnet program gets address and port after
// its own options, and hyperterm gets /t and the address with no port. A program of neither kind
// is started unchanged.
INSTANTIATE_TEST_SUITE_P(
    Programs, OpenSessionTest,
    ::testing::Values(
        Program_Case{"AddressAndPortPlaceholders", "{dir}/tn.exe IP 2323", "{dir}/tn.exe", {"127.0.0.1", "2323"}},
        Program_Case{"TelnetWithoutPlaceholderGetsAddressAndPort", "{dir}/telnet", "{dir}/telnet",
                     {"127.0.0.1", "{port}"}},
        Program_Case{"TelnetWithOptions", "{dir}/telnet -E", "{dir}/telnet", {"-E", "127.0.0.1", "{port}"}},
        Program_Case{"HyperTerminal", "{dir}/hyperterm", "{dir}/hyperterm", {"/t", "127.0.0.1"}},
        Program_Case{"AnythingElseAsItIs", "{dir}/konsole -e x", "{dir}/konsole", {"-e", "x"}},
        Program_Case{"PlaceholderInsideThePathToo", "{dir}/IPtool.exe IP", "{dir}/127.0.0.1tool.exe",
                     {"127.0.0.1"}}),
    [](const ::testing::TestParamInfo<Program_Case>& info) { return std::string(info.param.name); });

TEST_F(TelnetServerTest, AMissingTelnetProgramIsToldAndNothingStarts) {
    start_server();
    platform::ScriptedProcessStarter starter;
    platform::set_process_starter(&starter);
    state.Telnet_Command = (folders.root() / "nowhere" / "telnet.exe").string() + " IP 2323";
    std::string name;
    EXPECT_FALSE(server->Open_Telnet_Session(name));
    platform::set_process_starter(nullptr);
    // The missing file is noticed before a start is tried, so the user sees one message and the
    // starter is never called.
    EXPECT_TRUE(starter.started().empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "No telnet program.");
    EXPECT_EQ(boxes.shown()[0].title, "File Not Found");
}

// ---- Interface modes ----------------------------------------------------------------------

TEST_F(TelnetServerTest, SwitchingToTelnetModeAsksThenListens) {
    add_routers(1);
    server = std::make_unique<Telnet_Access_Server>(state);
    // Answers are queued before the click because the question is asked and answered within the
    // call. Cancel returns false and leaves both the mode and the listener untouched.
    boxes.queue_answer(platform::MessageResult::Cancel);
    EXPECT_FALSE(server->mnu_telnet_Interface_Click());
    EXPECT_EQ(state.Telnet_Mode, 0);
    EXPECT_FALSE(server->Listening());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Advanced Mode");
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MessageButtons::OkCancel);

    boxes.queue_answer(platform::MessageResult::Ok);
    EXPECT_TRUE(server->mnu_telnet_Interface_Click());
    EXPECT_EQ(state.Telnet_Mode, -1);
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer"), "YES");
    EXPECT_TRUE(server->Listening());
    EXPECT_FALSE(server->mnu_telnet_Interface_Click());  // already there: no question
    // Two boxes in total, one for Cancel and one for Ok. The third click, made when the mode was
    // already on, added none.
    EXPECT_EQ(boxes.shown().size(), 2u);

    // Back to windows: clients stay; device 1 gets an Enter.
    auto client = bound_client(1);
    EXPECT_TRUE(server->mnu_standard_interface_Click());
    EXPECT_EQ(state.Telnet_Mode, 0);
    EXPECT_EQ(platform::GetSetting("Tesselt Strovan", "Settings", "TelnetVer"), "NO");
    // Device 1's window shows a prompt at once because of that Enter; otherwise the user would
    // come back to a console waiting silently for a key.
    EXPECT_NE(input(*state.Device_Form(1)).find("Router>"), std::string::npos);
    EXPECT_TRUE(server->Listening());
    EXPECT_FALSE(server->mnu_standard_interface_Click());
    client->send("enable\r\n");
    EXPECT_TRUE(client->wait_for("Router#"));
}

// The caption has the " -- Control Panel" ending in the default language here and loses it when
// the language is Japanese. The language is looked up at each call, so the same server gives both
// texts.
TEST_F(TelnetServerTest, TheTelnetModeCaption) {
    server = std::make_unique<Telnet_Access_Server>(state);
    state.Version_Text = "6";
    EXPECT_EQ(server->Telnet_Mode_Caption(), "Tesselt Strovan v 6 -- Control Panel");
    state.Current_Language = "Japanese";
    EXPECT_EQ(server->Telnet_Mode_Caption(), "Tesselt Strovan v 6");
}

}  // namespace
}  // namespace telnet_test
