// Telnet between two routers of the network: the password step against the
// target's own vty password, suspend, resume, close, and the session lists
// on both devices.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/safe_path.h"
#include "platform/test_support.h"
#include "simulator/commands/config_sets.h"
#include "simulator/network/telnet_sessions.h"
#include "simulator/shell/strovan_shell.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

const std::string kCrLf = "\r\n";

class Telnet_Sessions : public ::testing::Test {
protected:
    platform::testing::ScopedSuiteFolders folders;
    Two_Router_Network net;
    network::Telnet_Session_Links links;

    void SetUp() override {
        net.state.set_telnet_links(&links);
        net.r1.Record.Hostname = "R1";
        net.r2.Record.Hostname = "R2";
        net.r2.Record.Vty_Login = kTrue;
        net.r2.Record.Vty_Password = "vtypw";
    }
    void TearDown() override { net.state.set_telnet_links(nullptr); }

    // "telnet 10.0.0.2" at R1's privileged prompt up to the password step.
    void attempt() {
        net.r1.Record.Cli_Mode = global::Mode_Privileged;
        net.r1.Record.Prompt_Suffix = "#";
        Command_Context& context = net.state.Current_Command_Context;
        context.Expanded_Words[1] = "telnet";
        context.Command_Words[2] = "10.0.0.2";
        context.Command_Words[3].clear();
        Packet_Record request = Network_Fixture::ping_request("10.0.0.2");
        request.Telnet_Info.Telnet_Flag = kTrue;
        net.state.Current_Packet() = request;
        net.panel.ip_ping_execute(net.r1);
    }
    void password(const std::string& typed) {
        net.r1.Command_Line = typed;
        links.Check_Telnet_Password(net.r1);
    }
};

TEST_F(Telnet_Sessions, WrongPasswordLeavesNoSessionOnEitherSide) {
    attempt();
    EXPECT_EQ(net.r1.Record.Console_State, "TELNET-PASSWORD");
    EXPECT_EQ(net.r1.txtin().Text, "Password:");
    EXPECT_EQ(net.r1.Record.Telnet_Login.Target_Password, "");  // the password stays on the target
    EXPECT_EQ(net.r1.MyrouterNum, net.r1.Record.Device_Number);
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 1);
    EXPECT_EQ(net.r1.Record.Incoming_Telnet_Count, 0);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 1);
    EXPECT_EQ(net.r2.Record.Open_Telnet_Count, 0);  // the target opened nothing
    password("wrong");
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 0);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 0);
    EXPECT_TRUE(net.r2.Vty_Originators().empty());
    EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
    EXPECT_EQ(net.r1.txtin().Text, "R1#");
    std::string one = "1";
    const std::size_t before = net.r1.txtout().Text.size();
    links.Return_To_Telnet_Session(net.r1, one);
    EXPECT_EQ(net.r1.txtout().Text.substr(before), kCrLf + "sorry there is not a telnet session 1");
}

TEST_F(Telnet_Sessions, RightPasswordSuspendResumeAndClose) {
    // The target's own console is in configuration mode and stays there:
    // the session has a line of its own.
    net.r2.Record.Cli_Mode = global::Mode_Global_Config;
    net.r2.Record.Prompt_Suffix = "(config)#";
    attempt();
    password("vtypw");
    EXPECT_EQ(net.r1.Record.Telnet_Target, net.r2.Record.Device_Number);
    EXPECT_EQ(net.r2.Vty_Originators(), std::vector<int16_t>{net.r1.Record.Device_Number});
    EXPECT_EQ(net.r2.Record.Telnet_Originator, 0);
    EXPECT_EQ(net.r2.Record.Cli_Mode, global::Mode_Global_Config);
    EXPECT_EQ(net.r2.Prompt(), "R2(config)#");
    EXPECT_EQ(net.r1.txtin().Text, "R2>");
    // The prompt shows the target; the record keeps its own name.
    EXPECT_EQ(net.r1.Prompt(), "R2>");
    EXPECT_EQ(net.r1.Record.Hostname, "R1");
    const Telnet_Session_Entry& entry = net.r1.Record.Open_Telnet_Sessions[1];
    EXPECT_EQ(entry.Address, "10.0.0.2");
    EXPECT_EQ(entry.Host_Name, "R2");
    EXPECT_EQ(entry.Peer_Device, net.r2.Record.Device_Number);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Sessions[1].Peer_Device, net.r1.Record.Device_Number);

    links.Suspend_Telnet_Session(net.r1);
    EXPECT_EQ(net.r1.txtin().Text, "R1#");
    EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
    EXPECT_EQ(net.r2.Record.Telnet_Originator, 0);
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 1);

    std::string one = "1";
    const std::size_t before = net.r1.txtout().Text.size();
    links.Return_To_Telnet_Session(net.r1, one);
    EXPECT_EQ(net.r1.txtout().Text.substr(before), kCrLf + "Resuming connection 1 to 10.0.0.2" + kCrLf);
    EXPECT_EQ(net.r1.Record.Telnet_Target, net.r2.Record.Device_Number);
    EXPECT_EQ(net.r2.Vty_Originators(), std::vector<int16_t>{net.r1.Record.Device_Number});
    EXPECT_EQ(net.r2.Record.Cli_Mode, global::Mode_Global_Config);

    network::Telnet_Session_Links::Close_Originator_Session(net.r1);
    EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 0);
    EXPECT_EQ(net.r1.txtin().Text, "R1#");
}

TEST_F(Telnet_Sessions, ResumeIsRefusedOnADeviceThatIsItselfATarget) {
    attempt();
    password("vtypw");
    links.Suspend_Telnet_Session(net.r1);
    net.r1.Record.Telnet_Originator = net.r2.Record.Device_Number;
    std::string one = "1";
    links.Return_To_Telnet_Session(net.r1, one);
    EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
}

TEST_F(Telnet_Sessions, AFullSessionListRefusesANewAttemptAndOverwritesNothing) {
    net.r1.Record.Open_Telnet_Count = Device_Record::kMaxOpenTelnetSessions;
    for (int k = 1; k <= Device_Record::kMaxOpenTelnetSessions; ++k)
        net.r1.Record.Open_Telnet_Sessions[k] = Telnet_Session_Entry{"X", static_cast<int16_t>(k), "1.1.1.1", "", 9};
    attempt();
    EXPECT_EQ(net.r1.Record.Console_State, "");
    EXPECT_EQ(net.r1.Record.Open_Telnet_Sessions[5].Address, "1.1.1.1");
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 0);
    EXPECT_NE(net.r1.Record.Output_Text.find("% Too many telnet sessions are open"), std::string::npos);
}

// Lines of the target held for sessions their originator no longer has (it
// was reloaded) are no one's: they are given up before a new attempt is
// counted against the target's lines. Those their originator still holds stay.
TEST_F(Telnet_Sessions, LinesNoOneCanReachAreGivenUpBeforeANewAttempt) {
    const int16_t r1 = net.r1.Record.Device_Number;
    const int16_t r2 = net.r2.Record.Device_Number;
    using Session_Table = platform::FixedTable<Telnet_Session_Entry, Device_Record::kMaxOpenTelnetSessions>;
    auto fill = [](Session_Table& table, int16_t& count_field, int count, int16_t peer) {
        count_field = static_cast<int16_t>(count);
        for (int k = 1; k <= count; ++k)
            table[k] = Telnet_Session_Entry{"R2", static_cast<int16_t>(k), "10.0.0.2", "10.0.0.1", peer};
    };
    fill(net.r2.Record.Incoming_Telnet_Sessions, net.r2.Record.Incoming_Telnet_Count,
         Device_Record::kMaxOpenTelnetSessions, r1);
    attempt();
    EXPECT_EQ(net.r1.Record.Console_State, "TELNET-PASSWORD");
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 1);
    password("vtypw");
    links.Suspend_Telnet_Session(net.r1);

    fill(net.r2.Record.Incoming_Telnet_Sessions, net.r2.Record.Incoming_Telnet_Count, 4, r1);
    fill(net.r1.Record.Open_Telnet_Sessions, net.r1.Record.Open_Telnet_Count, 4, r2);
    attempt();
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 5);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 5);
    EXPECT_EQ(net.r2.Record.Open_Telnet_Count, 0);
}


// Two sessions from one device into the same target each have a line of
// their own there: what one leaves in its line (its mode, what it typed)
// is found again by "resume" of that session, not of the other; one closed
// leaves the other's line and entries alone.
TEST_F(Telnet_Sessions, TwoSessionsIntoOneTargetEachHaveALine) {
    const int16_t r1 = net.r1.Record.Device_Number;
    attempt();
    password("vtypw");
    const int16_t first = net.r1.Record.Open_Telnet_Sessions[1].Session_Id;
    ASSERT_TRUE(net.r2.On_Vty_Line({r1, first}, [&] {
        net.r2.Record.Cli_Mode = global::Mode_Global_Config;
        net.r2.Record.Prompt_Suffix = "(config)#";
    }));
    links.Suspend_Telnet_Session(net.r1);

    attempt();
    password("vtypw");
    EXPECT_EQ(net.r1.txtin().Text, "R2>");
    const int16_t second = net.r1.Record.Open_Telnet_Sessions[2].Session_Id;
    EXPECT_NE(first, second);
    EXPECT_EQ(net.r2.Vty_Lines(), (std::vector<Vty_Line>{{r1, first}, {r1, second}}));
    ASSERT_EQ(net.r2.Record.Incoming_Telnet_Count, 2);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Sessions[1].Session_Id, first);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Sessions[2].Session_Id, second);
    links.Suspend_Telnet_Session(net.r1);

    const auto resume = [&](std::string number) {
        links.Return_To_Telnet_Session(net.r1, number);
        return net.r1.txtin().Text;
    };
    EXPECT_EQ(resume("1"), "R2(config)#");
    EXPECT_EQ(net.r1.Record.Cli_Mode, global::Mode_Global_Config);
    links.Suspend_Telnet_Session(net.r1);
    EXPECT_EQ(resume("2"), "R2>");
    EXPECT_EQ(net.r1.Record.Cli_Mode, global::Mode_User);

    // The second one ends; the first keeps its line, its mode and its entry.
    network::Telnet_Session_Links::Close_Originator_Session(net.r1);
    ASSERT_EQ(net.r1.Record.Open_Telnet_Count, 1);
    EXPECT_EQ(net.r1.Record.Open_Telnet_Sessions[1].Session_Id, first);
    EXPECT_EQ(resume("1"), "R2(config)#");
    EXPECT_EQ(net.r2.Vty_Input_Line({r1, first}), "R2(config)#");
}


// A reload of the target ends both sessions one device opened into it: the
// active one closes at the originator, the suspended one loses its entry,
// and the target keeps no line of either.
TEST_F(Telnet_Sessions, AReloadOfTheTargetEndsBothSessionsOfOneOriginator) {
    attempt();
    password("vtypw");
    links.Suspend_Telnet_Session(net.r1);
    attempt();
    password("vtypw");
    ASSERT_EQ(net.r2.Vty_Lines().size(), 2u);
    links.End_Sessions_For_Reload(net.r2);
    EXPECT_EQ(net.r1.Record.Telnet_Target, 0);
    EXPECT_EQ(net.r1.Record.Open_Telnet_Count, 0);
    EXPECT_EQ(net.r2.Record.Incoming_Telnet_Count, 0);
    EXPECT_TRUE(net.r2.Vty_Lines().empty());
    EXPECT_EQ(net.r1.txtin().Text, "R1#");
}


// Every saved form of a device whose console is in a session elsewhere
// holds the device's own host name: the autosave set, the set a stop
// leaves and the grading dump, while the session is active, once it is
// left with Ctrl-^ x and once it is taken up again.
enum class Moment { In_Session, Suspended, Resumed };
enum class Saved_Form { Autosave, Stop_Set, Grading_Dump };

struct Saved_Form_Case {
    const char* name;
    Moment moment;
    Saved_Form form;
};

std::ostream& operator<<(std::ostream& out, const Saved_Form_Case& c) { return out << c.name; }

class Saved_Forms : public Telnet_Sessions, public ::testing::WithParamInterface<Saved_Form_Case> {
protected:
    // The text the form holds for R1 (device 1).
    std::string saved_r1(Saved_Form form) {
        shell::Strovan_Shell shell{net.state};
        config_sets::Configuration_Set_Files sets{shell};
        shell.set_configuration_sets(&sets);
        shell.Number_Of_Routers = 2;
        shell.Number_Of_PCs = 2;
        std::filesystem::path file;
        if (form == Saved_Form::Autosave) {
            shell.Autosave_Seconds = 60;
            shell.Start_Timer1();
            net.timers.advance(60 * 1000);
            shell.Stop_Timer1();
            const platform::DateTime today = net.state.Clock.now();
            file = folders.home() / "autosave" / (std::to_string(today.month) + "-" + std::to_string(today.day)) /
                   "r1.rtr";
        } else if (form == Saved_Form::Stop_Set) {
            // A stop keeps a copy of the topology the lab runs, beside the set.
            const std::filesystem::path topology = folders.home() / "lab.top";
            platform::write_file_replacing(topology, "[General]\r\n");
            net.state.Topology_File = topology.string();
            if (net.state.Devices_Loaded <= 0) net.state.Devices_Loaded = 2;
            const shell::Strovan_Shell::Kept_Lab kept = shell.Save_At_Stop();
            if (kept.outcome == shell::Strovan_Shell::Keep_Outcome::Kept)
                file = config_sets::Device_File_Path((kept.folder / "r.nwc").string(), 1);
            else
                file = kept.failure;
        } else {
            shell.MDIForm_LinkExecute("qdump");
            file = folders.home() / "Completed_labs" / "temp1.rtr";
        }
        shell.set_configuration_sets(nullptr);
        return platform::read_whole_file(file).value_or("(no file " + file.string() + ")");
    }
};

TEST_P(Saved_Forms, HoldTheDevicesOwnName) {
    const Saved_Form_Case& c = GetParam();
    attempt();
    password("vtypw");
    ASSERT_EQ(net.r1.Prompt(), "R2>");
    if (c.moment != Moment::In_Session) links.Suspend_Telnet_Session(net.r1);
    if (c.moment == Moment::Resumed) {
        std::string one = "1";
        links.Return_To_Telnet_Session(net.r1, one);
        ASSERT_EQ(net.r1.Record.Telnet_Target, net.r2.Record.Device_Number);
    }
    const std::string text = saved_r1(c.form);
    EXPECT_NE(text.find("hostname R1\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("hostname R2"), std::string::npos) << text;
    // And the session still shows the target.
    if (c.moment != Moment::Suspended) {
        EXPECT_EQ(net.r1.Prompt(), "R2>");
    }
}

const Saved_Form_Case kSavedFormCases[] = {
    {"AutosaveInSession", Moment::In_Session, Saved_Form::Autosave},
    {"StopSetInSession", Moment::In_Session, Saved_Form::Stop_Set},
    {"GradingDumpInSession", Moment::In_Session, Saved_Form::Grading_Dump},
    {"AutosaveSuspended", Moment::Suspended, Saved_Form::Autosave},
    {"StopSetResumed", Moment::Resumed, Saved_Form::Stop_Set},
    {"AutosaveResumed", Moment::Resumed, Saved_Form::Autosave},
    {"GradingDumpResumed", Moment::Resumed, Saved_Form::Grading_Dump},
};

INSTANTIATE_TEST_SUITE_P(Moments, Saved_Forms, ::testing::ValuesIn(kSavedFormCases),
                         [](const ::testing::TestParamInfo<Saved_Form_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace network_test
