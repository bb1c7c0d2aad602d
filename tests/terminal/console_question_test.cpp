// Every question a console line asks, on every model that asks it, against
// everything that can happen while it stands: the client that asked answers,
// another client answers, the asker leaves (closes, or goes back to its menu
// with Ctrl-Q), or a configuration is replayed into the device. All clients
// of a console type into its one line, so whoever types next answers; a
// question whose asker leaves goes unanswered; a replay types on a line of
// its own and neither answers nor is dropped by the question. Nothing is
// answered that nobody typed, no key vanishes, every client sees the line,
// and the configuration afterwards is what was typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "simulator/commands/config_files.h"
#include "tests/terminal/screen_network.h"

namespace {

using terminal_test::joined;
using terminal_test::Screen_Network;

const std::string kEnter = "\r\n";
const std::string kCtrlQ = "\x11";
const std::string kR2ReachableByTelnet =
    "\nenable\nconfigure terminal\nhostname R2\ninterface serial0\nip address 10.1.12.2 255.255.255.0\n"
    "no shutdown\nline vty 0 4\nlogin\npassword cisco\nend\n";
const std::string kR1SerialUp =
    "enable\nconfigure terminal\ninterface serial0\nip address 10.1.12.1 255.255.255.0\nclock rate 64000\n"
    "no shutdown\nend\n";

void typed_in(Screen_Network& net, int device, const std::string& keys, int seconds) {
    net.device(device).Type_Text(keys);
    net.advance(seconds);
}

void r1_and_r2_linked(Screen_Network& net) {
    typed_in(net, 5, kR2ReachableByTelnet, 5);
    typed_in(net, 1, kR1SerialUp, 15);
}

std::string save_form(Screen_Network& net, int device) { return config_files::Save_Form_Text(net.device(device).Record); }

// A question, where it is asked and how it is answered.
struct Question_Kind {
    const char* name;
    int device;                                  // the console (see Screen_Network)
    std::string asked;                           // the asker's keys
    std::string question;                        // the row every client then shows
    std::string answer;                          // keys that answer it
    std::string answered;                        // the row every client then shows
    std::string prompt;                          // the row once the question went unanswered
    std::string replayed;                        // configuration a replay brings (its save form then holds "replayed")
    void (*prepare)(Screen_Network&) = nullptr;  // before any client comes
    void (*check_answered)(Screen_Network&) = nullptr;
    void (*check_unanswered)(Screen_Network&) = nullptr;
    int answer_seconds = 0;  // simulated seconds the answer's work takes
};

const std::string kR1Replay = "interface ethernet0\ndescription REPLAYED\n";
const std::string k3550Replay = "interface fastethernet0/1\ndescription REPLAYED\n";
const std::string k1912Replay = "ip domain-name REPLAYED\n";
const std::string k5000Replay = "set vlan 20 name REPLAYED\n";

const Question_Kind kKinds[] = {
    {"ReloadConfirmation", 1, "enable\r\nreload\r\n", "Proceed with reload? [confirm]", kEnter, "Router>", "Router#",
     kR1Replay, nullptr,
     [](Screen_Network& net) {
         EXPECT_NE(net.device(1).txtout().Text.find("Simulated Bootstrap"), std::string::npos) << "no reload";
     },
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).txtout().Text.find("Simulated Bootstrap"), std::string::npos) << "it reloaded";
     }},
    {"ReloadSaveQuestion", 1, "enable\r\nconfigure terminal\r\nhostname R9\r\nend\r\nreload\r\n",
     "System configuration has been modified. Save? [yes/no]:", "yes" + kEnter, "Proceed with reload? [confirm]",
     "R9#", kR1Replay, nullptr,
     [](Screen_Network& net) {
         EXPECT_NE(net.device(1).Record.Startup_Config.find("hostname R9"), std::string::npos) << "not saved";
     },
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).Record.Hostname, "R9");
         EXPECT_EQ(net.device(1).Record.Startup_Config, "") << "saved without a yes";
     }},
    {"ReloadSaveQuestionOnA3550", 7, "\r\nenable\r\nconfigure terminal\r\nhostname S9\r\nend\r\nreload\r\n",
     "System configuration has been modified. Save? [yes/no]:", "no" + kEnter, "Proceed with reload? [confirm]",
     "S9#", k3550Replay, nullptr,
     [](Screen_Network& net) { EXPECT_EQ(net.device(7).Record.Startup_Config, ""); }},
    {"ReloadQuestionOnA1912", 4, "enable\r\nreload\r\n", "Reset system, [Y]es or [N]o?", "n" + kEnter, "#", "#",
     k1912Replay},
    {"EraseConfirmation", 1, "enable\r\nwrite memory\r\nerase startup-config\r\n",
     "Erasing the nvram filesystem will remove all files! Continue? [confirm]", kEnter, "Router#", "Router#",
     kR1Replay, nullptr, [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Startup_Config, ""); },
     [](Screen_Network& net) { EXPECT_NE(net.device(1).Record.Startup_Config, "") << "erased without a confirm"; }},
    // The 1912's factory reset: its question stands in the line's prompt,
    // never in the switch's name.
    {"DeleteNvramOnA1912", 4, "enable\r\ndelete nvram\r\n", "Reset system with factory defaults, [Y]es or [N]o?",
     "n" + kEnter, "SW1#", "SW1#", k1912Replay,
     [](Screen_Network& net) { typed_in(net, 4, "enable\nconfigure terminal\nhostname SW1\nend\n", 0); },
     [](Screen_Network& net) { EXPECT_EQ(net.device(4).Record.Hostname, "SW1"); },
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(4).Record.Hostname, "SW1");
         EXPECT_EQ(save_form(net, 4).find("Reset system"), std::string::npos) << save_form(net, 4);
     }},
    {"CopysHostQuestion", 1, "enable\r\ncopy running-config tftp\r\n", "Address or name of remote host []?",
     "10.1.1.10" + kEnter, "Destination filename []?", "Router#", kR1Replay},
    {"ExtendedPing", 1, "enable\r\nping\r\n", "Protocol [ip]:", kEnter, "Target IP address:", "Router#", kR1Replay},
    {"SetupDialogue", 1, "enable\r\nreload\r\n\r\n",
     "Would you like to enter the initial configuration dialog? [yes/no]:", "no" + kEnter, "Router>", "Router>",
     kR1Replay, [](Screen_Network& net) { net.state.Topology_File = "/labs/lab6.top"; }, nullptr,
     [](Screen_Network& net) { EXPECT_FALSE(net.device(1).Setup.Started); }},
    {"EnablePassword", 1, "enable\r\n", "Password:", "class" + kEnter, "Router#", "Router>", kR1Replay,
     [](Screen_Network& net) {
         typed_in(net, 1, "\nenable\nconfigure terminal\nenable password class\nend\ndisable\n", 0);
     }},
    {"BannerBeingTyped", 1, "enable\r\nconfigure terminal\r\nbanner motd #\r\nWelcome", "Welcome",
     kEnter + "to R1#" + kEnter, "Router(config)#", "Router(config)#", kR1Replay, nullptr,
     [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Banner_Motd, "Welcome\r\nto R1"); },
     [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Banner_Motd, ""); }},
    {"TelnetLoginPassword", 1, "telnet 10.1.12.2\r\n", "Password:", "cisco" + kEnter, "R2>", "Router#", kR1Replay,
     r1_and_r2_linked, [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 1); },
     [](Screen_Network& net) {
         EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 0);
         EXPECT_EQ(net.device(5).Record.Incoming_Telnet_Count, 0);
     }},
    {"DisconnectConfirmation", 1, "telnet 10.1.12.2\r\ncisco\r\n\x1ex" "disconnect\r\n",
     "Closing connection to 10.1.12.2 [confirm]", kEnter, "Router#", "Router#", kR1Replay, r1_and_r2_linked,
     [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 0) << "not closed"; },
     [](Screen_Network& net) { EXPECT_EQ(net.device(1).Record.Open_Telnet_Count, 1) << "closed without a confirm"; }},
    {"CatEnablePassword", 3, "enable\r\n", "Enter password:", kEnter, "Console> (enable)", "Console>", k5000Replay,
     [](Screen_Network& net) { typed_in(net, 3, "\n\n", 0); }},
    {"CatPasswordChange", 3, "enable\r\n\r\nset password\r\n", "Enter old password:", kEnter + "new1" + kEnter,
     "Retype new password:", "Console> (enable)", k5000Replay, [](Screen_Network& net) { typed_in(net, 3, "\n\n", 0); }},
};

enum class Event { AskerAnswers, OtherAnswers, AskerLeaves, AskerGoesToMenu, ReplayArrives };

struct Row {
    Question_Kind kind;
    Event event;
};

std::string event_name(Event e) {
    switch (e) {
        case Event::AskerAnswers: return "AskerAnswers";
        case Event::OtherAnswers: return "OtherAnswers";
        case Event::AskerLeaves: return "AskerLeaves";
        case Event::AskerGoesToMenu: return "AskerGoesToMenu";
        case Event::ReplayArrives: return "ReplayArrives";
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, const Row& r) { return out << r.kind.name << "_" << event_name(r.event); }

std::vector<Row> all_rows() {
    std::vector<Row> rows;
    for (const Question_Kind& kind : kKinds) {
        for (const Event e : {Event::AskerAnswers, Event::OtherAnswers, Event::AskerLeaves, Event::AskerGoesToMenu,
                              Event::ReplayArrives})
            rows.push_back({kind, e});
    }
    return rows;
}

class Console_Question : public ::testing::TestWithParam<Row> {};

TEST_P(Console_Question, IsAnsweredOnlyByWhatSomeoneTyped) {
    const Question_Kind& c = GetParam().kind;
    const Event event = GetParam().event;
    Screen_Network net;
    if (c.prepare != nullptr) c.prepare(net);
    ASSERT_NO_FATAL_FAILURE(net.connect_to(c.device));
    const int other = 0;
    const int asker = net.add_client(c.device);
    net.type(c.asked, asker);
    // Every client of the console sees the question.
    ASSERT_EQ(net.terminal_rows(asker).back(), c.question) << joined(net.terminal_rows(asker));
    EXPECT_EQ(net.terminal_rows(other).back(), c.question) << joined(net.terminal_rows(other));

    const auto answered_by = [&](int client) {
        net.type(c.answer, client);
        if (c.answer_seconds > 0) net.advance(c.answer_seconds);
        for (const int seen : {asker, other}) {
            EXPECT_EQ(net.terminal_rows(seen).back(), c.answered) << "client " << seen << "\n"
                                                                  << joined(net.terminal_rows(seen));
        }
        if (c.check_answered != nullptr) c.check_answered(net);
    };

    switch (event) {
        case Event::AskerAnswers: answered_by(asker); break;
        case Event::OtherAnswers: answered_by(other); break;
        case Event::AskerLeaves:
        case Event::AskerGoesToMenu: {
            if (event == Event::AskerLeaves) {
                net.close_client(asker);
            } else {
                net.type(kCtrlQ, asker);
            }
            // Nothing stands: what the other types now is a command.
            expect_nothing_stands(net, other, c.device, c.prompt);
            if (c.check_unanswered != nullptr) c.check_unanswered(net);
            break;
        }
        case Event::ReplayArrives: {
            // The menu's Load Single Device Config, while the question stands.
            const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                               ("tesselt_replay_" + std::to_string(::testing::UnitTest::GetInstance()
                                                                                       ->random_seed()) +
                                                "_" + c.name + ".rtr");
            std::ofstream(file, std::ios::binary) << "\r\n" << c.replayed;
            net.state.Current_Telnet_Slot = 0;
            ASSERT_TRUE(config_files::LoadRouterConfigFromFile(net.device(c.device), file, false,
                                                                  config_files::Start::Merge));
            std::filesystem::remove(file);
            net.settle();
            // Every line of it was taken, none by the question.
            EXPECT_NE(text::lcase(save_form(net, c.device)).find("replayed"), std::string::npos)
                << save_form(net, c.device);
            // The question still stands for both, and is answered as typed.
            for (const int seen : {asker, other}) {
                EXPECT_EQ(net.terminal_rows(seen).back(), c.question) << "client " << seen << "\n"
                                                                      << joined(net.terminal_rows(seen));
            }
            answered_by(other);
            break;
        }
    }
    EXPECT_TRUE(net.boxes.shown().empty()) << "a message box stood on the simulator's screen: "
                                           << net.boxes.shown().front().text;
}

INSTANTIATE_TEST_SUITE_P(Rows, Console_Question, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.kind.name) + "_" + event_name(info.param.event);
                         });

// The window's own keyboard is one more client of the console's line: a
// reload typed there while a telnet client sits at the console asks at the
// line (no box the client could not answer), the client sees the question
// and answers it, and what the window typed never mixes into the client's
// line.
TEST(Console_Window_Client, AsksAtTheLineAndKeepsItsOwnTypedLine) {
    Screen_Network net;
    ASSERT_NO_FATAL_FAILURE(net.connect_to(1));
    net.type("enable" + kEnter + "show", 0);
    net.device(1).Type_Text("enable\nreload\n");
    net.settle();
    EXPECT_EQ(net.terminal_rows(0).back(), "Proceed with reload? [confirm]") << joined(net.terminal_rows(0));
    EXPECT_EQ(net.device(1).txtin().Text, "Proceed with reload? [confirm]");
    net.type("n", 0);
    EXPECT_EQ(net.device(1).Record.Console_State, "");
    // The client's half-typed line waited untouched, and the window's own
    // typing is its own.
    EXPECT_EQ(net.terminal_rows(0).back(), "Router#show") << joined(net.terminal_rows(0));
    net.device(1).Type_Text("show users");
    net.settle();
    net.type(" clock" + kEnter, 0);
    const std::vector<std::string> rows = net.terminal_rows(0);
    EXPECT_TRUE(std::find(rows.begin(), rows.end(), "Router#show clock") != rows.end()) << joined(rows);
    EXPECT_EQ(net.device(1).Pending_Line(0), "show users");
    EXPECT_EQ(net.device(1).txtout().Text.find("show clockshow users"), std::string::npos);
    EXPECT_EQ(net.device(1).txtout().Text.find("Simulated Bootstrap"), std::string::npos);
    EXPECT_TRUE(net.boxes.shown().empty());
}

}  // namespace
