// A telnet client's screen against the device window: the bytes a client of
// the telnet access server receives are rendered by a real terminal emulator
// (libvterm) at 80 x 24, and after every step of a session the screen must
// show, line for line, what the device window shows: its screen text, and
// its input line as a terminal row shows it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "simulator/console/line_view.h"
#include "simulator/console/telnet_server.h"
#include "tests/terminal/screen_network.h"

namespace {

using namespace terminal_test;

// ---- The sessions --------------------------------------------------------------------

struct Step {
    std::string keys;  // what the client sends
    int seconds = 0;   // simulated seconds to let pass afterwards
    int window = 0;    // not 0: the keys are typed in that device's window instead ("\n" for Enter)
    std::string last_row = {};  // not empty: what the caret's row shows afterwards
    std::vector<std::string> last_rows = {};  // not empty: the rows down to the caret's afterwards
};

struct Screen_Case {
    const char* name;
    int device;  // the device the client chooses (see Screen_Network)
    std::vector<Step> steps;
    std::vector<std::string> rows_seen;  // rows the screen must have shown at some step
};

std::ostream& operator<<(std::ostream& out, const Screen_Case& c) { return out << c.name; }

const std::string kEnter = "\r\n";
const std::string kWide = "show ip interface brief " + std::string(70, 'x');

const Screen_Case kCases[] = {
    {"RouterConfiguredAndShown",
     1,
     {{"enable" + kEnter},
      {"configure terminal" + kEnter},
      {"hostname R1" + kEnter},
      {"interface ethernet0" + kEnter},
      {"ip address 10.1.1.1 255.255.255.0" + kEnter},
      {"no shutdown" + kEnter, 12},
      {"exit" + kEnter},
      {"ip route 10.0.0.0 255.0.0.0 10.1.1.2 abc" + kEnter},
      {"end" + kEnter},
      {"show running-config" + kEnter, 0, 0, "--MORE--"},
      {kEnter},
      {kEnter},
      {" "},
      {"show interfaces" + kEnter},
      {kEnter},
      {" "},
      {" "},
      {" "},
      {"show ?"},
      {std::string(6, '\b') + "sh"},
      {"\t"},
      {"ver\t"},
      {kEnter},
      {kWide},
      {"\x1b[D\x1b[D\x1b[D"},
      {kEnter},
      {"ping 10.1.1.10" + kEnter, 10}},
     {"R1(config)#ip route 10.0.0.0 255.0.0.0 10.1.1.2 abc", "% Invalid input detected at '^' marker.", "--MORE--",
      "interface Serial1", "end", "Serial0 is administratively down, line protocol is down",
      "running-config          Current operating configuration", "R1#show version",
      "Success rate is 100 percent (5/5), round-trip min/avg/max = 1/2/4 ms"}},
    {"RouterReloadedWithItsSavedConfiguration",
     1,
     {{"enable" + kEnter},
      {"configure terminal" + kEnter},
      {"hostname R1" + kEnter},
      {"end" + kEnter},
      {"write memory" + kEnter},
      {"reload" + kEnter, 30},
      {kEnter},
      {"show version" + kEnter}},
     {"TOSS, Version 5.0", "1 Ethernet/IEEE 802.3 interface(s)", "2 Serial network interface(s)",
      "7K bytes of simulated non-volatile configuration memory.", "R1>"}},
    {"StaticRouteTableFull",
     1,
     {{"enable" + kEnter},
      {"configure terminal" + kEnter},
      {[] {
           std::string lines;
           for (int n = 1; n <= 21; ++n) lines += "ip route 10." + std::to_string(n) + ".0.0 255.255.0.0 10.1.1.2" + kEnter;
           return lines;
       }()}},
     {"Router(config)#ip route 10.21.0.0 255.255.0.0 10.1.1.2", "% Static route table full"}},
    {"CatLogInWithAWrongPassword",
     3,
     {{kEnter},
      {"enable" + kEnter},
      {kEnter},
      {"set password" + kEnter},
      {kEnter},
      {"pw" + kEnter},
      {"pw" + kEnter},
      {"set password" + kEnter},
      {"nope" + kEnter},
      {"set password" + kEnter},
      {"pw" + kEnter},
      {"a" + kEnter},
      {"b" + kEnter},
      {"quit" + kEnter},
      {kEnter},
      {"wrong" + kEnter},
      {"pw" + kEnter},
      {"sh?" + kEnter},
      {"\b\b"},
      {"enable" + kEnter},
      {"wrong" + kEnter}},
     {"Password Changed.", "Sorry password incorrect.", "Mismatch - password unchanged.", "Sorry. Try again.",
      "Commands:", "% Bad secrets"}},
    {"Switch1900NvramDeleteAnsweredNo",
     4,
     {{kEnter},
      {"enable" + kEnter},
      {"delete nvram" + kEnter, 0, 0, "Reset system with factory defaults, [Y]es or [N]o?"},
      {"n" + kEnter, 0, 0, "#"},
      {kEnter}},
     {"Reset system with factory defaults, [Y]es or [N]o?n", "#"}},
    {"IgrpDebugLinesAndTelnetMessages",
     1,
     {{"\nenable\nconfigure terminal\nhostname R2\ninterface serial0\nip address 10.1.12.2 255.255.255.0\n"
       "no shutdown\ninterface loopback0\nip address 10.2.2.2 255.255.255.0\nrouter igrp 1\nnetwork 10.0.0.0\n"
       "line vty 0 4\nlogin\nend\n",
       0, 5},
      {"enable" + kEnter},
      {"configure terminal" + kEnter},
      {"interface serial0" + kEnter},
      {"ip address 10.1.12.1 255.255.255.0" + kEnter},
      {"clock rate 64000" + kEnter},
      {"no shutdown" + kEnter},
      {"router igrp 1" + kEnter},
      {"network 10.0.0.0" + kEnter},
      {"end" + kEnter, 15},
      {"debug ip igrp transactions" + kEnter, 95},
      {"undebug all" + kEnter},
      {"telnet 10.1.12.9 80" + kEnter, 0, 0, "Router#"},
      {"telnet 10.1.12.2 21" + kEnter},
      {"telnet 10.1.12.2" + kEnter},
      {"configure terminal\nline vty 0 4\npassword cisco\nend\n", 0, 5},
      {"telnet 10.1.12.2" + kEnter},
      {"cisco" + kEnter}},
     {"IGRP: received update from 10.1.12.2 on Serial0", " network 10.2.2.0, metric 651 (neighbor 1)",
      "% Destination unreachable; gateway or host down",
      "password required, but none set", "You have successfully established a telnet session.",
      "We have chosen not to support telnet configuration in this simulation.  You", "R2>"}},
    // R1's serial line opened in its window, without the clock its DCE end
    // needs; R2's opened at the client, which then shows its configuration
    // and waits at the first "--MORE--" until R2's line goes down.
    {"AMessageAtMoreStandsOnItsOwnLines",
     5,
     {{"\nenable\nconfigure terminal\ninterface serial0\nno shutdown\nend\n", 0, 1},
      {"enable" + kEnter},
      {"configure terminal" + kEnter},
      {"interface serial 0" + kEnter},
      {"no shutdown" + kEnter},
      {"end" + kEnter},
      {"show running-config" + kEnter, 0, 0, "--MORE--", {" shutdown", "", "--MORE--"}},
      {"", 30, 0, "--MORE--",
       {" shutdown", "", "%LINK-3-UPDOWN: Interface Serial0, changed state to down",
        "%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial0, changed state to down", "", "--MORE--"}},
      {kEnter, 0, 0, "--MORE--",
       {"%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial0, changed state to down", "!", "", "--MORE--"}},
      {" ", 0, 0, "Router#", {"no scheduler allocate", "end", "", "Router#"}}}},
    {"TftpCopy",
     1,
     {{"enable" + kEnter},
      {"configure terminal" + kEnter},
      {"interface ethernet0" + kEnter},
      {"ip address 10.1.1.1 255.255.255.0" + kEnter},
      {"no shutdown" + kEnter, 12},
      {"end" + kEnter},
      {"copy running-config tftp" + kEnter},
      {"10.1.1.10" + kEnter},
      {"r1.cfg" + kEnter, 5},
      {kEnter}},
     {"Destination filename []?r1.cfg", "!!!!!!!!!!", "[OK]"}},
};

class Terminal_Screen : public ::testing::TestWithParam<Screen_Case> {};

TEST_P(Terminal_Screen, ShowsWhatTheDeviceWindowShows) {
    const Screen_Case& c = GetParam();
    Screen_Network net;
    ASSERT_NO_FATAL_FAILURE(net.connect_to(c.device));
    int number = 0;
    std::vector<std::string> seen;
    for (const Step& step : c.steps) {
        ++number;
        net.run_step(step.keys, step.window, 0, step.seconds);
        const auto [terminal, shown] = net.compared_rows();
        if (std::getenv("TERMINAL_SCREEN_DUMP")) std::cerr << "---- step " << number << "\n" << joined(terminal);
        seen.insert(seen.end(), terminal.begin(), terminal.end());
        if (!step.last_row.empty()) {
            EXPECT_EQ(net.terminal_rows().back(), step.last_row) << "step " << number;
            EXPECT_EQ(net.window().txtin().Text, step.last_row) << "step " << number;
        }
        if (!step.last_rows.empty()) {
            const std::vector<std::string> rows = net.terminal_rows();
            const std::size_t count = std::min(rows.size(), step.last_rows.size());
            EXPECT_EQ(joined({rows.end() - static_cast<std::ptrdiff_t>(count), rows.end()}), joined(step.last_rows))
                << "step " << number;
        }
        EXPECT_EQ(joined(terminal), joined(shown))
            << "step " << number << " (" << step.keys << "): the terminal (left) and the window disagree";
    }
    for (const std::string& row : c.rows_seen)
        EXPECT_NE(std::find(seen.begin(), seen.end(), row), seen.end()) << "never on the screen: " << row;
}

INSTANTIATE_TEST_SUITE_P(Sessions, Terminal_Screen, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Screen_Case>& info) { return std::string(info.param.name); });

}  // namespace

// ---- What a telnet client can rely on --------------------------------------------------
//
// Each case judged on the rendered 24 x 80 screens of its clients: nothing
// typed at one device runs at another; a new or resumed session echoes; at
// every "--MORE--" the page's first line is on the screen; a command typed
// at a telnet target shows once; clients at one console all see its output;
// a reload typed over telnet is answered there (no message box at all).

namespace {

struct Client_Step {
    int client = 0;        // which client types (an index into Client_Case::devices)
    std::string keys;      // what it sends
    int seconds = 0;       // simulated seconds to let pass afterwards
    int window = 0;        // not 0: the keys are typed in that device's window instead ("\n" for Enter)
    std::string last_row = {};              // not empty: the client's caret row shows exactly this
    std::vector<std::string> shown = {};    // rows on the client's screen now
    std::vector<std::string> hidden = {};   // texts on no row of the client's screen now
    std::vector<std::string> once = {};     // rows on the client's screen exactly once
};

struct Client_Case {
    const char* name;
    std::vector<int> devices;  // the device each client chooses, in order
    std::vector<Client_Step> steps;
    void (*prepare)(Screen_Network&) = nullptr;  // runs before the clients connect
};

std::ostream& operator<<(std::ostream& out, const Client_Case& c) { return out << c.name; }

const std::string kR2ReachableByTelnet =
    "\nenable\nconfigure terminal\nhostname R2\ninterface serial0\nip address 10.1.12.2 255.255.255.0\n"
    "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n";
const std::string kR1SerialUp =
    "enable\nconfigure terminal\ninterface serial0\nip address 10.1.12.1 255.255.255.0\nclock rate 64000\n"
    "no shutdown\nend\n";
const std::string kCtrlQ = "\x11";
const std::string kR1ReachableFromPc =
    "\nenable\nconfigure terminal\nhostname R1\ninterface ethernet0\nip address 10.1.1.1 255.255.255.0\n"
    "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n";
const std::string kR2WithEnablePassword =
    "\nenable\nconfigure terminal\nhostname R2\nenable password class\ninterface serial0\n"
    "ip address 10.1.12.2 255.255.255.0\nno shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n";
const std::string kLongLine = "show " + std::string(200, 'x');
// The row a client of an 80-column terminal shows for a prompt and a line
// typed after it, the caret at its end.
std::string scrolled_row(const std::string& prompt, const std::string& line) {
    return trimmed(scrolled_line(prompt + line, prompt.size(), 0, kColumns).text);
}
const std::string kR2ReachableOnEthernet =
    "\nenable\nconfigure terminal\nhostname R2\ninterface ethernet0\nip address 10.2.2.1 255.255.255.0\n"
    "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n";

// 23 routers in student racks of 11: student 2 has devices 12 to 22.
void student_racks_of_23(Screen_Network& net) {
    for (int n = net.state.Devices_Loaded + 1; n <= 23; ++n) {
        frmDocument& router = net.add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}});
        net.state.Device_Descriptions[router.MyrouterNum] = "2501";
    }
    net.state.Total_Devices = net.state.Devices_Loaded;
    platform::SaveSetting(Telnet_Settings_App, Telnet_Settings_Section, "StudentRack", "TRUE");
    net.server.reset();
    net.server = std::make_unique<Telnet_Access_Server>(net.state);
    EXPECT_TRUE(net.server->Enable_Telnet_Access());
}

// The 1912's first port cabled to the 2950's second.
void cable_1912_to_2950(Screen_Network& net) {
    net.cable(net.device(4), "Ethernet0/1", net.device(6), "FastEthernet0/2", "Ethernet");
    net.mark_cabled_ports();
    // A 1900 sends no keepalives of its own: the patch panel's keep the
    // 2950's port up, as they do in the program.
    net.panel.Start_Keepalive_Timer();
}

const Client_Case kClientCases[] = {
    {"AHalfTypedLineRunsNowhereElse",
     {1},
     {{0, "enable" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "hostname WRONG", 0, 0, "Router(config)#hostname WRONG"},
      {0, kCtrlQ},
      {0, "5" + kEnter, 0, 0, "Router>"},
      {0, kEnter, 0, 0, "Router>", {}, {"WRONG", "% Invalid input"}},
      // Back at the first device the line waits where it was typed.
      {0, kCtrlQ},
      {0, "1" + kEnter, 0, 0, "Router(config)#hostname WRONG"}}},
    {"ANewAndAResumedSessionEchoAndACommandShowsOnce",
     {1},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter},
      {0, "show users", 0, 0, "R2>show users"},
      {0, kEnter, 0, 0, "R2>", {}, {}, {"R2>show users"}},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume 1" + kEnter},
      {0, "exit", 0, 0, "R2>exit"},
      {0, kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}, {}, {"R2>exit"}}}},
    {"ATelnetTargetsPagesShowTheirFirstLine",
     {1},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "show running-config" + kEnter, 0, 0, "--MORE--", {"R2#show running-config", "Building configuration..."}},
      {0, " ", 0, 0, "--MORE--", {}, {}, {"--MORE--"}},
      {0, "q", 0, 0, "R2#"},
      {0, "exit" + kEnter, 0, 0, "Router#"},
      {0, "show clock" + kEnter, 0, 0, "Router#", {"Router#show clock"}}}},
    {"ASwitchTakesUpItsSessionAgain",
     {6},
     {{0, "\nenable\nconfigure terminal\nhostname R2\ninterface ethernet0\nip address 10.2.2.1 255.255.255.0\n"
          "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n",
       5, 5},
      {0, "enable\nconfigure terminal\ninterface vlan 1\nip address 10.2.2.2 255.255.255.0\nno shutdown\nend\n", 15, 6},
      {0, "telnet 10.2.2.1" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Switch#"},
      {0, kEnter},
      {0, "show sessions" + kEnter, 0, 0, "Switch#", {}, {"% Invalid input"}},
      {0, "resume 1" + kEnter, 0, 0, "", {"Resuming connection 1 to 10.2.2.1"}, {"% Invalid input"}},
      {0, "show users", 0, 0, "R2>show users"}}},
    {"TheQuestionMarkAndItsPagedHelpKeepTheLine",
     {3, 1},
     {{0, kEnter},
      {0, "show ", 0, 0, "Console>show"},
      {0, "?", 0, 0, "Console>show ?"},
      {1, "show ?", 0, 0, "--MORE--"},
      {1, " ", 0, 0, "Router>show"},
      {1, "v", 0, 0, "Router>show v"}}},
    {"EveryPageShowsItsFirstLine",
     {1, 6, 4, 3},
     {{0, "enable" + kEnter},
      {0, "show running-config" + kEnter, 0, 0, "--MORE--", {"Router#show running-config", "Building configuration..."}},
      {0, "q"},
      {0, "show interfaces" + kEnter, 0, 0, "--MORE--",
       {"Router#show interfaces", "Serial0 is administratively down, line protocol is down"}},
      {1, "enable" + kEnter},
      {1, "show running-config" + kEnter, 0, 0, "--MORE--", {"Switch#show running-config"}},
      {2, kEnter},
      {2, "enable" + kEnter},
      {2, "show running-config" + kEnter, 0, 0, "--MORE--", {"#show running-config", "Building configuration..."}},
      {3, kEnter},
      {3, "enable" + kEnter},
      {3, kEnter},
      {3, "show config" + kEnter, 0, 0, "--MORE--", {"Console> (enable) show config", "begin"}}}},
    {"ClientsAtOneConsoleSeeItsMessagesAndTheirLines",
     {1, 1},
     {{1, "show ip int", 0, 0, "Router>show ip int"},
      {0, "enable" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "interface ethernet0" + kEnter},
      {0, "no shutdown" + kEnter, 12, 0, "Router(config-if)#",
       {"%LINK-3-UPDOWN: Interface Ethernet0, changed state to up"}},
      {1, "", 0, 0, "Router(config-if)#show ip int", {"%LINK-3-UPDOWN: Interface Ethernet0, changed state to up"}}}},
    {"AReloadTypedOverTelnetIsAnsweredThere",
     {6, 4},
     {{0, "enable" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "hostname SAVED" + kEnter},
      {0, "end" + kEnter},
      {0, "write memory" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "hostname UNSAVED" + kEnter},
      {0, "end" + kEnter},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "no" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, kEnter, 5, 0, "SAVED>"},
      {1, kEnter},
      {1, "enable" + kEnter},
      {1, "reload" + kEnter, 0, 0, "Reset system, [Y]es or [N]o?"},
      {1, "n", 0, 0, "Reset system, [Y]es or [N]o?n"},
      {1, kEnter, 0, 0, "#"},
      {1, "enable" + kEnter},
      {1, "reload" + kEnter},
      {1, "y" + kEnter, 0, 0, "", {"      CLI session with the switch is open."}}}},

    // A session into a device is a line of its own there: whoever works at
    // the device's console keeps their mode, their line and their output.
    {"TheTargetsOwnClientKeepsItsModeDuringASession",
     {1, 2},
     {{0, "enable\nconfigure terminal\nhostname R1\nline vty 0 4\nlogin\npassword cisco\nexit\n"
          "interface ethernet0\nip address 10.1.1.1 255.255.255.0\nno shutdown\n",
       12, 1},
      {0, "", 0, 0, "R1(config-if)#"},
      {1, "telnet 10.1.1.1" + kEnter},
      {1, "cisco" + kEnter, 0, 0, "R1>"},
      {0, "description uplink" + kEnter, 0, 0, "R1(config-if)#", {"R1(config-if)#description uplink"},
       {"% Invalid input"}},
      {1, "", 0, 0, "R1>", {}, {"description uplink", "% Invalid input"}},
      {1, "show users" + kEnter, 0, 0, "R1>", {"R1>show users"}},
      {0, "", 0, 0, "R1(config-if)#", {}, {"show users"}},
      {1, "exit" + kEnter, 0, 0, "", {"[Connection to 10.1.1.1 closed by foreign host]"}},
      {0, "end" + kEnter, 0, 0, "R1#", {}, {"% Invalid input"}},
      {0, "show running-config" + kEnter, 0, 0, "--MORE--", {" description uplink"}}}},
    {"AClientAtTheTargetIsAnsweredThere",
     {1, 5},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {1, "show clock" + kEnter, 0, 0, "R2#", {"R2#show clock"}},
      {0, "", 0, 0, "R2>", {}, {"show clock"}},
      {0, "show users" + kEnter, 0, 0, "R2>", {"R2>show users"}},
      {1, "", 0, 0, "R2#", {}, {"show users"}},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}},
      {1, "show clock" + kEnter, 0, 0, "R2#"}}},
    {"OneClientAtBothEndsOfItsSession",
     {1},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, kCtrlQ},
      {0, "5" + kEnter, 0, 0, "R2#"},
      {0, "show clock" + kEnter, 0, 0, "R2#", {"R2#show clock"}},
      {0, "show running-config" + kEnter, 0, 0, "--MORE--"},
      {0, "q", 0, 0, "R2#"},
      {0, kCtrlQ},
      {0, "1" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}}}},
    // A reload typed in a session asks there, restarts the device at its own
    // console and closes the session.
    {"AReloadThroughASessionClosesIt",
     {1, 5},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {1, "", 0, 0, "R2#", {}, {"Save? [yes/no]"}},
      {1, "n" + kEnter, 0, 0, "R2#"},
      {0, "maybe" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:",
       {"% Please answer 'yes' or 'no'."}},
      {0, "no" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, kEnter, 5, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}, {"Simulated Image"}},
      {1, "", 0, 0, "Router>", {"Simulated Image"}},
      {0, "show clock" + kEnter, 0, 0, "Router#", {"Router#show clock"}},
      {1, "enable" + kEnter, 0, 0, "Router#"}}},
    // Over telnet a reload asks what the device asks: yes keeps the lab, no
    // loses only what was not saved, and "n" at the confirmation keeps all.
    {"AReloadOverTelnetAsksToSaveOnARouter",
     {1},
     {{0, "enable\r\nconfigure terminal\r\nhostname KEPT\r\nend\r\n"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "yes" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, kEnter, 5, 0, "KEPT>"},
      {0, "enable\r\nconfigure terminal\r\nhostname GONE\r\nend\r\n"},
      {0, "reload" + kEnter},
      {0, "no" + kEnter},
      {0, "n", 0, 0, "GONE#"},
      {0, "enable\r\nreload" + kEnter},
      {0, "no" + kEnter},
      {0, kEnter, 5, 0, "KEPT>"},
      {0, "enable\r\nreload" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, "y", 5, 0, "KEPT>"}}},
    {"AReloadOverTelnetAsksToSaveOnA2950",
     {6},
     {{0, "enable\r\nconfigure terminal\r\nhostname KEPT\r\nend\r\n"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "yes" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, kEnter, 5, 0, "KEPT>"},
      {0, "enable\r\nconfigure terminal\r\nhostname GONE\r\nend\r\n"},
      {0, "reload" + kEnter},
      {0, "no" + kEnter},
      {0, kEnter, 5, 0, "KEPT>"}}},
    {"AReloadOverTelnetAsksToSaveOnA3550",
     {7},
     {{0, kEnter},
      {0, "enable\r\nconfigure terminal\r\nhostname KEPT\r\nend\r\n"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "yes" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, kEnter, 5, 0, "KEPT>"},
      {0, "enable\r\nconfigure terminal\r\nhostname GONE\r\nend\r\n"},
      {0, "reload" + kEnter},
      {0, "no" + kEnter},
      {0, kEnter, 5, 0, "KEPT>"}}},
    // A target's own console may open a session of its own, even into the
    // device that reached it: each line goes its own way, and the device
    // keeps its own name.
    {"TwoConsolesEachInASessionIntoTheOther",
     {1, 5},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp + "configure terminal\nline vty 0 4\nlogin\npassword pw1\nend\n", 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {1, "telnet 10.1.12.1" + kEnter},
      {1, "pw1" + kEnter, 0, 0, "Router>"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "configure terminal" + kEnter},
      {0, "hostname R2X" + kEnter, 0, 0, "R2X(config)#"},
      {1, "show clock" + kEnter, 0, 0, "Router>", {"Router>show clock"}},
      {0, "end" + kEnter, 0, 0, "R2X#", {}, {"show clock"}},
      {1, "exit" + kEnter, 0, 0, "R2X#", {"[Connection to 10.1.12.1 closed by foreign host]"}},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}}}},
    // The device a session reached has no session of its own to take up.
    {"AResumeAtATargetIsRefused",
     {1, 5},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {1, kEnter, 0, 0, "R2#"},
      {1, "show sessions" + kEnter, 0, 0, "R2#", {"% No connections open"}},
      {1, "show users" + kEnter, 0, 0, "R2#", {}, {"% Invalid input"}},
      {1, "resume 1" + kEnter, 0, 0, "R2#", {"sorry there is not a telnet session 1"}},
      {1, "disconnect 1" + kEnter, 0, 0, "R2#", {"% No connections open"}},
      {1, "configure terminal" + kEnter, 0, 0, "R2(config)#"},
      {1, "hostname SECOND" + kEnter, 0, 0, "SECOND(config)#"},
      {0, kEnter, 0, 0, "Router#"},
      {0, "resume 1" + kEnter, 0, 0, "", {"Resuming connection 1 to 10.1.12.2"}},
      {0, "show", 0, 0, "SECOND>show"}}},
    // Two sessions from one router into the same target each have a line
    // of their own there: each keeps its mode and what was typed in it,
    // "resume" takes up each one's own, the target lists two vty lines and
    // one ended leaves the other working.
    {"TwoSessionsIntoOneTargetEachHaveALine",
     {1, 5},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "configure terminal" + kEnter, 0, 0, "R2(config)#"},
      {0, "interface s", 0, 0, "R2(config)#interface s"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "show cl", 0, 0, "R2>show cl"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {1, kEnter, 0, 0, "R2#"},
      {1, "show users" + kEnter, 0, 0, "R2#",
       {"*  1 vty 1                idle                 10.1.12.1", "*  2 vty 2                idle                 10.1.12.1"}},
      {0, "resume 1" + kEnter, 0, 0, "R2(config)#interface s", {"Resuming connection 1 to 10.1.12.2"}},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume 2" + kEnter, 0, 0, "R2>show cl", {"Resuming connection 2 to 10.1.12.2"}},
      {0, "ock" + kEnter, 0, 0, "R2>", {"R2>show clock"}},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}},
      {0, "show sessions" + kEnter, 0, 0, "Router#", {}, {"% No connections open"}},
      {0, "resume" + kEnter, 0, 0, "R2(config)#interface s", {"Resuming connection 1 to 10.1.12.2"}},
      {0, "erial0" + kEnter, 0, 0, "R2(config-if)#"},
      {0, "end" + kEnter, 0, 0, "R2#"},
      {1, kEnter, 0, 0, "R2#"},
      // A second session again, ended by "disconnect": its vty line goes,
      // the first keeps its own.
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "disconnect 2" + kEnter, 0, 0, "Router#", {"Closing connection to 10.1.12.2"}},
      {1, "show users" + kEnter, 0, 0, "R2#", {}, {}, {"*  2 vty 2                idle                 10.1.12.1"}},
      {0, "resume 1" + kEnter, 0, 0, "R2#", {"Resuming connection 1 to 10.1.12.2"}},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}},
      {0, "show sessions" + kEnter, 0, 0, "Router#", {"% No connections open"}}}},
    // A station's sessions: shown, resumed and disconnected; each session
    // it leaves holds one of the target's slots, and a telnet past the last
    // slot says so.
    {"AStationTakesUpAndEndsItsSessions",
     {2, 1},
     {{0, kR1ReachableFromPc, 12, 1},
      {0, "telnet 10.1.1.1" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R1>"},
      {0, "\x1e"},
      {0, "x"},
      {0, "show sessions" + kEnter, 0, 0, "", {}, {"% Invalid input", "%Invalid"}},
      {0, "resume 1" + kEnter, 0, 0, "R1>", {"Resuming connection 1 to 10.1.1.1"}, {"% Invalid input"}},
      {0, "\x1e"},
      {0, "x"},
      {1, "show users" + kEnter, 0, 0, "R1#", {"*  1 vty 1                idle                 10.1.1.10"}},
      {0, "disconnect 1" + kEnter, 0, 0, "", {"Closing connection to 10.1.1.1"}, {"% Invalid input"}},
      {1, "show users" + kEnter, 0, 0, "R1#", {}, {}, {"*  1 vty 1                idle                 10.1.1.10"}},
      {0, "telnet 10.1.1.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.1.1.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.1.1.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.1.1.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.1.1.1\r\ncisco\r\n\x1ex"},
      {1, "show users" + kEnter, 0, 0, "R1#", {"*  5 vty 5                idle                 10.1.1.10"}},
      {0, "telnet 10.1.1.1" + kEnter, 0, 0, "", {"% Too many telnet sessions are open"}},
      {0, "disconnect 3" + kEnter, 0, 0, "", {"Closing connection to 10.1.1.1"}},
      {0, "telnet 10.1.1.1" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R1>"},
      {0, "exit" + kEnter},
      {1, "show users" + kEnter, 0, 0, "R1#", {"*  4 vty 4                idle                 10.1.1.10"}, {},
       {"*  5 vty 5                idle                 10.1.1.10"}}}},
    // The same for a 1900-style switch, cabled to the 2950 in front of R2.
    {"ASwitch1900TakesUpAndEndsItsSessions",
     {4, 5},
     {{0, kR2ReachableOnEthernet, 5, 5},
      {0, "enable\nconfigure terminal\ninterface vlan 1\nip address 10.2.2.2 255.255.255.0\nno shutdown\nend\n", 15, 6},
      {0, "enable\nconfigure terminal\nip address 10.2.2.3 255.255.255.0\nend\n", 15, 4},
      {0, kEnter},
      {0, "telnet 10.2.2.1" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "\x1e"},
      {0, "x", 0, 0, "#"},
      {0, "show sessions" + kEnter, 0, 0, "#", {}, {"% Invalid input"}},
      {0, "resume 1" + kEnter, 0, 0, "R2>", {"Resuming connection 1 to 10.2.2.1"}, {"% Invalid input"}},
      {0, "\x1e"},
      {0, "x", 0, 0, "#"},
      {0, "disconnect 1" + kEnter, 0, 0, "#", {"Closing connection to 10.2.2.1"}, {"% Invalid input"}},
      {1, "show users" + kEnter, 0, 0, "R2#", {}, {"vty 1 "}},
      {0, "show sessions" + kEnter, 0, 0, "#", {"% No connections open"}},
      {0, "telnet 10.2.2.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.2.2.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.2.2.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.2.2.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.2.2.1\r\ncisco\r\n\x1ex"},
      {0, "telnet 10.2.2.1" + kEnter, 0, 0, "#", {"% Too many telnet sessions are open"}},
      {0, "disconnect 5" + kEnter, 0, 0, "#", {"Closing connection to 10.2.2.1"}},
      {1, "show users" + kEnter, 0, 0, "R2#", {"*  4 vty 4                idle                 10.2.2.3"}, {},
       {"*  4 vty 4                idle                 10.2.2.3"}}},
     &cable_1912_to_2950},
    // Student 2 of racks of 11: the menu lists the places typed, each with
    // the device it binds; a number that is no place binds nothing.
    {"AStudentRackMenuListsThePlacesTyped",
     {2},
     {{0, "\nenable\nconfigure terminal\nhostname DEV14\nend\n", 0, 14},
      {0, "", 0, 0, "", {"1      Device 12       2501", "3      Device 14       2501", "11     Device 22       2501"},
       {"Device 11 ", "Device 23", "Device  1 "}},
      {0, "3" + kEnter, 0, 0, "DEV14#"},
      {0, "show clock" + kEnter},
      {0, kCtrlQ},
      {0, "14" + kEnter},
      {0, "show clock" + kEnter, 0, 0, "", {"11     Device 22       2501"}, {"23     Device 23"}},
      {0, "11" + kEnter},
      {0, kEnter, 0, 0, "Router>"}},
     &student_racks_of_23},
    // A router that translates its inside addresses: its own telnet to the
    // far router is answered like its station's, and the far router lists
    // no session of its own.
    {"ATranslatingRoutersOwnTelnet",
     {2, 1, 5},
     {{0, "\nenable\nconfigure terminal\nhostname ISP\ninterface serial0\nip address 200.1.1.2 255.255.255.252\n"
          "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n",
       0, 5},
      {0, "enable\nconfigure terminal\nhostname EDGE\ninterface ethernet0\nip address 192.168.1.1 255.255.255.0\n"
          "ip nat inside\nno shutdown\ninterface serial0\nip address 200.1.1.1 255.255.255.252\nip nat outside\n"
          "clock rate 64000\nno shutdown\nexit\naccess-list 1 permit 192.168.1.0 0.0.0.255\n"
          "ip nat inside source list 1 interface serial0 overload\nip route 0.0.0.0 0.0.0.0 200.1.1.2\nend\n",
       15, 1},
      {0, "ipconfig /ip 192.168.1.10 255.255.255.0\nipconfig /dg 192.168.1.1\n", 5, 2},
      {0, "telnet 200.1.1.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "ISP>"},
      {0, "exit" + kEnter, 0, 0, "C:>", {"[Connection to 200.1.1.2 closed by foreign host]"}},
      {1, kEnter, 0, 0, "EDGE#"},
      {1, "telnet 200.1.1.2" + kEnter, 0, 0, "Password:"},
      {1, "cisco" + kEnter, 0, 0, "ISP>"},
      {1, "show users" + kEnter, 0, 0, "ISP>", {"*  1 vty 1                idle                 200.1.1.1"}},
      {1, "exit" + kEnter, 0, 0, "EDGE#", {"[Connection to 200.1.1.2 closed by foreign host]"}},
      {1, "show sessions" + kEnter, 0, 0, "EDGE#", {"% No connections open"}},
      {2, "show sessions" + kEnter, 0, 0, "ISP#", {"% No connections open"}},
      {0, "show sessions" + kEnter, 0, 0, "C:>", {"% No connections open"}}}},
    // The extended ping over telnet: each answer shows as it is typed, each
    // question once.
    {"AnExtendedPingEchoesItsAnswers",
     {1},
     {{0, "enable\nconfigure terminal\ninterface ethernet0\nip address 10.1.1.1 255.255.255.0\nno shutdown\nend\n", 12, 1},
      {0, "ping" + kEnter, 0, 0, "Protocol [ip]:"},
      {0, kEnter, 0, 0, "Target IP address:", {"Protocol [ip]:"}},
      {0, "10.1.1.1", 0, 0, "Target IP address: 10.1.1.1"},
      {0, "\b10", 0, 0, "Target IP address: 10.1.1.10"},
      {0, kEnter, 0, 0, "Repeat count [5]:", {}, {}, {"Target IP address: 10.1.1.10"}},
      {0, "3", 0, 0, "Repeat count [5]: 3"},
      {0, kEnter, 0, 0, "Datagram size [100]:", {}, {}, {"Repeat count [5]: 3"}},
      {0, kEnter, 0, 0, "Timeout in seconds [2]:", {}, {}, {"Datagram size [100]:"}},
      {0, kEnter, 0, 0, "Extended commands [n]:", {}, {}, {"Timeout in seconds [2]:"}},
      {0, "n", 0, 0, "Extended commands [n]:n"},
      {0, kEnter, 0, 0, "Sweep range of sizes [n]:", {}, {}, {"Extended commands [n]:n"}},
      {0, kEnter, 5, 0, "Router#",
       {"Success rate is 100 percent (3/3), round-trip min/avg/max = 1/2/4 ms"}, {},
       {"Sweep range of sizes [n]:", "Target IP address: 10.1.1.10"}}}},
    // "n" at a [confirm] answers it and is not typed into the next line.
    {"AConfirmAnsweredNoLeavesNothingInTheLine",
     {1},
     {{0, "enable" + kEnter},
      {0, "write memory" + kEnter},
      {0, "erase startup-config" + kEnter, 0, 0,
       "Erasing the nvram filesystem will remove all files! Continue? [confirm]"},
      {0, "n", 0, 0, "Router#"},
      {0, "show clock" + kEnter, 0, 0, "Router#", {"Router#show clock"}, {"nshow"}},
      {0, "show startup-config" + kEnter, 0, 0, "", {"hostname Router"}}}},
    // After "resume" the prompt is the target's as it stands (user mode),
    // with what was typed there before the session was left.
    {"AResumedSessionShowsTheTargetsPromptAndLine",
     {1},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "show clo", 0, 0, "R2>show clo"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume 1" + kEnter, 0, 0, "R2>show clo", {"Resuming connection 1 to 10.1.12.2"}, {"R2#"}},
      {0, "ck", 0, 0, "R2>show clock", {}, {"|R2>show clo\n"}},
      {0, kEnter, 0, 0, "R2>", {"R2>show clock"}}}},
    // The session's line is taken up as it was left, in its own mode; the
    // line typed at the target's own console stays there.
    {"AResumedSessionKeepsItsLinesMode",
     {1, 5},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "configure terminal" + kEnter, 0, 0, "R2(config)#"},
      {0, "hostname R2X" + kEnter, 0, 0, "R2X(config)#"},
      {0, "interf", 0, 0, "R2X(config)#interf"},
      {1, "show cl", 0, 0, "R2X#show cl"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume 1" + kEnter, 0, 0, "R2X(config)#interf", {"Resuming connection 1 to 10.1.12.2"}},
      {1, "", 0, 0, "R2X#show cl"},
      {0, "ace ethernet0" + kEnter, 0, 0, "R2X(config-if)#"},
      {1, "ock" + kEnter, 0, 0, "R2X#", {"R2X#show clock"}},
      {0, "end" + kEnter, 0, 0, "R2X#"},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}}}},
    // A byte that is no UTF-8 (a Latin-1 letter, IAC IAC) is that letter:
    // never "?" with the help list in the middle of the line.
    {"ALatin1ByteIsALetter",
     {1},
     {{0, "enable" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "interface ethernet0" + kEnter},
      {0, "description caf\xe9s", 0, 0, "Router(config-if)#description caf\u00e9s"},
      {0, "\xff\xff", 0, 0, "Router(config-if)#description caf\u00e9s\u00ff"},
      {0, kEnter, 0, 0, "Router(config-if)#", {"Router(config-if)#description caf\u00e9s\u00ff"},
       {"Exit from", "% Invalid"}}}},
    // "yes" to the save question of a reload saves at once, with the save's
    // messages; the confirmation called off leaves the line in its mode.
    {"AYesToSaveBeforeAReloadSavesAtOnce",
     {1},
     {{0, "enable" + kEnter},
      {0, "configure terminal" + kEnter},
      {0, "hostname KEPT" + kEnter},
      {0, "end" + kEnter, 0, 0, "KEPT#"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "yes" + kEnter, 0, 0, "Proceed with reload? [confirm]", {"Building configuration...", "[OK]"}},
      {0, "n", 0, 0, "KEPT#", {"Proceed with reload? [confirm]"}},
      {0, "show startup-config" + kEnter, 0, 0, "", {"hostname KEPT"}},
      {0, "q"},
      {0, "reload" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {0, "\x03", 0, 0, "KEPT#"},
      {0, "show clock" + kEnter, 0, 0, "KEPT#", {"KEPT#show clock"}}}},
    // A session's line lists, takes up and ends no session of the console
    // it came into: it has none of its own.
    {"ASessionLineHasNoSessionsOfItsOwn",
     {1, 5},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp + "configure terminal\nline vty 0 4\nlogin\npassword cisco\nend\n", 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {1, "telnet 10.1.12.1" + kEnter},
      {1, "cisco" + kEnter, 0, 0, "Router>"},
      {1, "\x1e"},
      {1, "x", 0, 0, "R2#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "show sessions" + kEnter, 0, 0, "R2>", {"% No connections open"}},
      {0, "disconnect 1" + kEnter, 0, 0, "R2>", {"% No connections open"}},
      {0, "resume 1" + kEnter, 0, 0, "R2>", {"sorry there is not a telnet session 1"}},
      {0, "resume" + kEnter, 0, 0, "R2>", {"% No connection to resume"}},
      {1, "show sessions" + kEnter, 0, 0, "R2#", {}, {"% No connections open"}},
      {1, "resume 1" + kEnter, 0, 0, "Router>", {"Resuming connection 1 to 10.1.12.1"}},
      {1, "exit" + kEnter, 0, 0, "R2#", {"[Connection to 10.1.12.1 closed by foreign host]"}},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}}}},
    // A line longer than the client's row scrolls with "$" in a session as
    // at the console: one row, never a copy of the line on every row.
    {"ALongLineInASessionScrollsAsAtTheConsole",
     {1},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, kLongLine, 0, 0, scrolled_row("R2>", kLongLine), {}, {"|" + std::string(79, 'x')},
       {scrolled_row("R2>", kLongLine)}},
      {0, "\b\b\b", 0, 0, scrolled_row("R2>", kLongLine.substr(0, kLongLine.size() - 3))},
      {0, kEnter, 0, 0, "R2>", {"% Invalid input detected at '^' marker."}}}},
    // Who may enter: a session's line without an enable password stays in
    // user mode; after a reload a console with a login asks for it.
    {"ALineWithoutAPasswordKeepsItsPlace",
     {1, 5},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter, 0, 0, "R2>", {"% No password set"}},
      {0, "show running-config" + kEnter, 0, 0, "R2>", {}, {"Building configuration..."}},
      {0, "exit" + kEnter, 0, 0, "Router#"},
      {1, kEnter, 0, 0, "R2#"},
      {1, "configure terminal\r\nline console 0\r\nlogin\r\npassword con\r\nend\r\n", 0, 0, "R2#"},
      {1, "write memory" + kEnter, 0, 0, "R2#"},
      {1, "reload" + kEnter, 0, 0, "Proceed with reload? [confirm]"},
      {1, kEnter, 5},
      {1, kEnter, 0, 0, "Password:"},
      {1, "con" + kEnter, 0, 0, "R2>"}}},
    // Bare "resume" and "disconnect" take the most recent session; the
    // disconnect asks first.
    {"BareResumeAndDisconnectTakeTheMostRecentSession",
     {1},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume" + kEnter, 0, 0, "R2>", {"Resuming connection 1 to 10.1.12.2"}},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "disconnect" + kEnter, 0, 0, "Closing connection to 10.1.12.2 [confirm]"},
      {0, "n", 0, 0, "Router#"},
      {0, "show sessions" + kEnter, 0, 0, "Router#", {}, {"% No connections open"}},
      {0, "disconnect" + kEnter, 0, 0, "Closing connection to 10.1.12.2 [confirm]"},
      {0, kEnter, 0, 0, "Router#", {"Closing connection to 10.1.12.2 [confirm]"}},
      {0, "show sessions" + kEnter, 0, 0, "Router#", {"% No connections open"}},
      {0, "resume" + kEnter, 0, 0, "Router#", {"% No connection to resume"}}}},
    // Each line keeps its own history.
    {"EachLineShowsItsOwnHistory",
     {1, 5},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {1, kEnter, 0, 0, "R2#"},
      {1, "show clock" + kEnter, 0, 0, "R2#"},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "show users" + kEnter, 0, 0, "R2>"},
      {0, "show history" + kEnter, 0, 0, "R2>", {"  show users", "  show history"}, {"  show clock"}},
      {1, "show history" + kEnter, 0, 0, "R2#", {"  show clock", "  show history"}, {"  show users"}}}},
    // A telnet login pending at a console is answered by the client that
    // asked for it, and by no other at that console.
    // Both clients type into the console's one line: the login one of them
    // asked is answered by the other, and both are in the session then.
    {"APendingTelnetLoginIsAnsweredByWhoeverTypesNext",
     {1, 1},
     {{0, kR2ReachableByTelnet, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter, 0, 0, "Password:"},
      {1, "", 0, 0, "Password:"},
      {1, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "", 0, 0, "R2>"},
      {0, "exit" + kEnter, 0, 0, "Router#", {"[Connection to 10.1.12.2 closed by foreign host]"}},
      {1, "", 0, 0, "Router#"}}},
    // A telnet to the device's own address opens a session to itself, a
    // line of its own there, taken up and ended as any other.
    {"ATelnetToItsOwnAddressOpensASessionToItself",
     {1},
     {{0, kR1ReachableFromPc, 12, 1},
      {0, kEnter, 0, 0, "R1#"},
      {0, "telnet 10.1.1.1" + kEnter, 0, 0, "Password:"},
      {0, "cisco" + kEnter, 0, 0, "R1>"},
      {0, "show users" + kEnter, 0, 0, "R1>", {"R1>show users"}},
      {0, "\x1e"},
      {0, "x", 0, 0, "R1#"},
      {0, "show sessions" + kEnter, 0, 0, "R1#", {}, {"% No connections open"}},
      {0, "resume" + kEnter, 0, 0, "R1>", {"Resuming connection 1 to 10.1.1.1"}},
      {0, "show clock" + kEnter, 0, 0, "R1>", {"R1>show clock"}},
      {0, "exit" + kEnter, 0, 0, "R1#", {"[Connection to 10.1.1.1 closed by foreign host]"}},
      {0, "show sessions" + kEnter, 0, 0, "R1#", {"% No connections open"}}}},
    // A session left while it waits at a question shows that question when
    // it is taken up again; "yes" there saves at once.
    {"AResumedSessionShowsItsQuestion",
     {1},
     {{0, kR2WithEnablePassword, 5, 5},
      {0, kR1SerialUp, 15, 1},
      {0, "telnet 10.1.12.2" + kEnter},
      {0, "cisco" + kEnter, 0, 0, "R2>"},
      {0, "enable" + kEnter, 0, 0, "Password:"},
      {0, "class" + kEnter, 0, 0, "R2#"},
      {0, "reload" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "\x1e"},
      {0, "x", 0, 0, "Router#"},
      {0, "resume 1" + kEnter, 0, 0, "System configuration has been modified. Save? [yes/no]:"},
      {0, "yes" + kEnter, 0, 0, "Proceed with reload? [confirm]", {"Building configuration...", "[OK]"}},
      {0, "n", 0, 0, "R2#"},
      {0, "show startup-config" + kEnter, 0, 0, "", {"hostname R2"}}}},
};

// What a device's console has run: its command history, and how many lines
// it ran on any of its lines (a session's line keeps a history of its own).
std::string history_of(const frmDocument& window) {
    const History_Record& history = window.Record.History;
    std::string out = std::to_string(window.Lines_Run()) + "|";
    for (int k = 1; k <= std::min<int>(history.Exec_History_Count, History_Record::kHistorySlots); ++k)
        out += history.Exec_History[k] + "\n";
    out += "|";
    for (int k = 1; k <= std::min<int>(history.Config_History_Count, History_Record::kHistorySlots); ++k)
        out += history.Config_History[k] + "\n";
    return out;
}

// The devices a row's prompt names: those whose own host name stands before
// the prompt's suffix (a console telnetted elsewhere shows the other's name).
std::vector<int> devices_shown_by(Strovan_State& state, const std::string& row) {
    std::vector<int> out;
    const std::size_t end = row.find_first_of(">#(");
    if (end == std::string::npos) return out;
    const std::string name = row.substr(0, end);
    for (int n = 1; n <= state.Devices_Loaded; ++n) {
        const Device_Record& record = state.Device_Form(n)->Record;
        const std::string& own =
            record.Telnet_Target != 0 && !record.Own_Hostname.empty() ? record.Own_Hostname : record.Hostname;
        if (own == name) out.push_back(n);
    }
    return out;
}

// ---- A question whose client left ---------------------------------------------------
//
// A question belongs to the client whose key asked it. When that client
// leaves (closes its connection, or goes back to the menu) the question goes
// unanswered, as it goes with a session's line when the session ends: the
// client that stayed at the console is answered at once, and a client that
// comes next finds the prompt.

struct Left_Question_Case {
    const char* name;
    int device;                    // the console (see Screen_Network)
    std::string asked;             // the keys of the client that is asked
    std::string question;          // that client's caret row then
    std::string prompt;            // the row the others see once it has gone
    bool by_menu = false;          // it leaves with Ctrl-Q instead of closing
    void (*prepare)(Screen_Network&) = nullptr;  // runs before any client comes
    void (*left)(Screen_Network&) = nullptr;     // checks what the unanswered question left
};

std::ostream& operator<<(std::ostream& out, const Left_Question_Case& c) { return out << c.name; }

void typed_in(Screen_Network& net, int device, const std::string& keys, int seconds) {
    net.device(device).Type_Text(keys);
    net.advance(seconds);
}

void r1_and_r2_linked(Screen_Network& net, const std::string& r2) {
    typed_in(net, 5, r2, 5);
    typed_in(net, 1, kR1SerialUp, 15);
}

const Left_Question_Case kLeftQuestionCases[] = {
    {"ReloadsConfirmation", 1, "enable\r\nreload\r\n", "Proceed with reload? [confirm]", "Router#", false, nullptr,
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).txtout().Text.find("Simulated Bootstrap"), std::string::npos) << "it reloaded";
     }},
    {"ReloadsConfirmationLeftForTheMenu", 1, "enable\r\nreload\r\n", "Proceed with reload? [confirm]", "Router#",
     true},
    {"ReloadsSaveQuestion", 1, "enable\r\nconfigure terminal\r\nhostname R9\r\nend\r\nreload\r\n",
     "System configuration has been modified. Save? [yes/no]:", "R9#", false, nullptr,
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).Record.Hostname, "R9");
         EXPECT_EQ(net.device(1).Record.Startup_Config, "") << "saved without a yes";
     }},
    {"ReloadsSaveQuestionOnA3550", 7, "\r\nenable\r\nconfigure terminal\r\nhostname S9\r\nend\r\nreload\r\n",
     "System configuration has been modified. Save? [yes/no]:", "S9#"},
    {"ReloadsQuestionOnA1912", 4, "enable\r\nreload\r\n", "Reset system, [Y]es or [N]o?", "#"},
    {"EraseConfirmation", 1, "enable\r\nwrite memory\r\nerase startup-config\r\n",
     "Erasing the nvram filesystem will remove all files! Continue? [confirm]", "Router#", false, nullptr,
     [](Screen_Network& net) { EXPECT_NE(net.device(1).Record.Startup_Config, "") << "erased without a confirm"; }},
    {"CopysHostQuestion", 1, "enable\r\ncopy running-config tftp\r\n", "Address or name of remote host []?",
     "Router#"},
    {"CopysFileQuestion", 1, "enable\r\ncopy running-config tftp\r\n10.1.1.10\r\n", "Destination filename []?",
     "Router#"},
    {"SetupDialogue", 1, "enable\r\nreload\r\n\r\n",
     "Would you like to enter the initial configuration dialog? [yes/no]:", "Router>", false,
     [](Screen_Network& net) { net.state.Topology_File = "/labs/lab6.top"; },
     [](Screen_Network& net) { EXPECT_FALSE(net.device(1).Setup.Started); }},
    {"ExtendedPing", 1, "enable\r\nping\r\n", "Protocol [ip]:", "Router#"},
    {"EnablePassword", 1, "enable\r\n", "Password:", "Router>", false,
     [](Screen_Network& net) { typed_in(net, 1, "\nenable\nconfigure terminal\nenable password class\nend\ndisable\n", 0); }},
    {"BannerBeingTyped", 1, "enable\r\nconfigure terminal\r\nbanner motd #\r\nWelcome", "Welcome", "Router(config)#",
     false, nullptr, [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Banner_Motd, ""); }},
    {"TelnetLoginPassword", 1, "telnet 10.1.12.2\r\n", "Password:", "Router#", false,
     [](Screen_Network& net) { r1_and_r2_linked(net, kR2ReachableByTelnet); },
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 0);
         EXPECT_EQ(net.device(5).Record.Incoming_Telnet_Count, 0);
     }},
    {"EnablePasswordInASession", 1, "telnet 10.1.12.2\r\ncisco\r\nenable\r\n", "Password:", "R2>", false,
     [](Screen_Network& net) { r1_and_r2_linked(net, kR2WithEnablePassword); }},
    {"DisconnectConfirmation", 1, "telnet 10.1.12.2\r\ncisco\r\n\x1ex" "disconnect\r\n",
     "Closing connection to 10.1.12.2 [confirm]", "Router#", false,
     [](Screen_Network& net) { r1_and_r2_linked(net, kR2ReachableByTelnet); },
     [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 1) << "closed without a confirm"; }},
    {"CatEnablePassword", 3, "enable\r\n", "Enter password:", "Console>", false,
     [](Screen_Network& net) { typed_in(net, 3, "\n\n", 0); }},
    {"CatPasswordChange", 3, "enable\r\n\r\nset password\r\n", "Enter old password:", "Console> (enable)", false,
     [](Screen_Network& net) { typed_in(net, 3, "\n\n", 0); }},
};

class Left_Question : public ::testing::TestWithParam<Left_Question_Case> {};

TEST_P(Left_Question, GoesWithItsClientAndTheConsoleServesTheOthers) {
    const Left_Question_Case& c = GetParam();
    Screen_Network net;
    if (c.prepare != nullptr) c.prepare(net);
    ASSERT_NO_FATAL_FAILURE(net.connect_to(c.device));
    const int stayed = 0;
    const int asked = net.add_client(c.device);
    net.type(c.asked, asked);
    ASSERT_EQ(net.terminal_rows(asked).back(), c.question) << joined(net.terminal_rows(asked));

    if (c.by_menu) {
        net.type(kCtrlQ, asked);
    } else {
        net.close_client(asked);
    }
    expect_nothing_stands(net, stayed, c.device, c.prompt);
    if (c.left != nullptr) c.left(net);
    EXPECT_TRUE(net.boxes.shown().empty()) << "a message box stood on the simulator's screen: "
                                           << net.boxes.shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(Rows, Left_Question, ::testing::ValuesIn(kLeftQuestionCases),
                         [](const ::testing::TestParamInfo<Left_Question_Case>& info) {
                             return std::string(info.param.name);
                         });

class Telnet_Client_Screen : public ::testing::TestWithParam<Client_Case> {};

TEST_P(Telnet_Client_Screen, ShowsWhatTheClientNeeds) {
    const Client_Case& c = GetParam();
    Screen_Network net;
    if (c.prepare != nullptr) c.prepare(net);
    ASSERT_NO_FATAL_FAILURE(net.connect_to(c.devices.front()));
    for (std::size_t k = 1; k < c.devices.size(); ++k) net.add_client(c.devices[k]);
    int number = 0;
    for (const Client_Step& step : c.steps) {
        ++number;
        // A client's keys run on the device its screen shows, and on no other.
        const std::vector<std::string> rows_before = net.terminal_rows(step.client);
        const std::vector<int> shown_devices =
            step.window != 0 || rows_before.empty() ? std::vector<int>{}
                                                    : devices_shown_by(net.state, rows_before.back());
        std::vector<std::string> histories;
        for (int n = 1; n <= net.state.Devices_Loaded; ++n) histories.push_back(history_of(*net.state.Device_Form(n)));
        net.run_step(step.keys, step.window, step.client, step.seconds);
        if (!shown_devices.empty()) {
            for (int n = 1; n <= net.state.Devices_Loaded; ++n) {
                if (std::find(shown_devices.begin(), shown_devices.end(), n) != shown_devices.end()) continue;
                EXPECT_EQ(history_of(*net.state.Device_Form(n)), histories[static_cast<std::size_t>(n - 1)])
                    << "step " << number << ": keys of a client showing " << rows_before.back() << " ran on device "
                    << n;
            }
        }
        const std::vector<std::string> rows = net.terminal_rows(step.client);
        const std::string screen = joined(rows);
        if (std::getenv("TERMINAL_SCREEN_DUMP")) std::cerr << "---- step " << number << "\n" << screen;
        if (!step.last_row.empty()) EXPECT_EQ(rows.back(), step.last_row) << "step " << number << "\n" << screen;
        for (const std::string& row : step.shown)
            EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end())
                << "step " << number << ": not on the screen: " << row << "\n" << screen;
        for (const std::string& text : step.hidden)
            EXPECT_EQ(screen.find(text), std::string::npos) << "step " << number << ": on the screen: " << text;
        for (const std::string& row : step.once)
            EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 1)
                << "step " << number << ": not once on the screen: " << row << "\n" << screen;
    }
    EXPECT_TRUE(net.boxes.shown().empty()) << "a message box stood on the simulator's screen: "
                                           << net.boxes.shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(Faults, Telnet_Client_Screen, ::testing::ValuesIn(kClientCases),
                         [](const ::testing::TestParamInfo<Client_Case>& info) { return std::string(info.param.name); });

// A key typed in a session costs the client what it costs at a console: a
// long line typed there sends back about as many bytes, not the whole line
// again for every key.
TEST(Telnet_Client_Cost, AKeyInASessionCostsWhatItCostsAtTheConsole) {
    Screen_Network net;
    ASSERT_NO_FATAL_FAILURE(net.connect_to(1));
    net.run_step(kR2ReachableByTelnet, 5, 0, 5);
    net.run_step(kR1SerialUp, 1, 0, 15);
    const std::string line = "show " + std::string(900, 'x');
    const auto cost = [&] {
        const std::size_t before = net.received_bytes();
        net.type(line);
        return net.received_bytes() - before;
    };
    net.type(kEnter);
    const std::size_t at_console = cost();
    net.type(kEnter);
    net.type("telnet 10.1.12.2" + kEnter);
    net.type("cisco" + kEnter);
    ASSERT_EQ(net.terminal_rows().back(), "R2>");
    const std::size_t in_session = cost();
    EXPECT_LE(in_session, at_console + at_console / 4) << "at the console " << at_console;
    EXPECT_EQ(net.terminal_rows().back(), scrolled_row("R2>", line));
}

}  // namespace
