/*
 * Covers the commands that move a device between CLI modes, along with the session, password,
 * history and RIP version commands sent through the same dispatch table. Tests put the device into
 * a mode with in_mode(), send a line through run() and compare the reply and the device record.
 * The last group loads two device windows and follows "exit" through the end of a telnet session,
 * from the session table of the target to the console of the device that opened it. Session tables
 * count from 1, and their entries must stay packed and numbered in order.
 */
#include "simulator/commands/mode_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "simulator/console/device_window.h"
#include "simulator/console/enable_secret.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Spelled out in full so that a single blank line more or less fails the test. Console_Login_Text
// takes no device, so the host name is part of the expected text.
const std::string kLogin = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nRouter con0 is now available"
                           "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nPress RETURN to get started.\r\n\r\n\r\n\r\n";

class Mode_Commands_Test : public Command_Test {
protected:
    void SetUp() override { make_2600(); }

    // Goes through Set_Mode instead of writing Cli_Mode, so the prompt suffix changes together
    // with the mode.
    void in_mode(int16_t mode) { execute_cmd::Set_Mode(device(), mode); }

    void add_session(const std::string& address, int16_t peer = 0) {
        Telnet_Session_Entry entry;
        entry.Address = address;
        entry.Host_Name = "R" + address;
        entry.Peer_Device = peer;
        // Numbered one above the present count, before the entry is added, so the number equals
        // the slot the entry will get.
        entry.Session_Number = static_cast<int16_t>(device().Open_Telnet_Count + 1);
        // A failed ASSERT here leaves this helper but not the calling test, which would carry on
        // with a shorter table.
        ASSERT_TRUE(add_table_entry(device().Open_Telnet_Sessions, device().Open_Telnet_Count, entry));
    }
    // A session another device opened into this one.
    void add_incoming_session(const std::string& address, int16_t peer) {
        // The peer matters here: on "exit" it is compared with Telnet_Originator to pick the entry
        // to close.
        Telnet_Session_Entry entry;
        entry.Address = address;
        entry.Host_Name = "R" + address;
        entry.Peer_Device = peer;
        entry.Session_Number = static_cast<int16_t>(device().Incoming_Telnet_Count + 1);
        ASSERT_TRUE(add_table_entry(device().Incoming_Telnet_Sessions, device().Incoming_Telnet_Count, entry));
    }
};

TEST_F(Mode_Commands_Test, ConsoleLoginTextIsExact) { EXPECT_EQ(execute_cmd::Console_Login_Text(), kLogin); }

TEST_F(Mode_Commands_Test, ModeTransitions) {
    // Here 2 is the user prompt, 3 the privileged prompt and 4 global configuration. A line that
    // does not apply in its mode, such as "logout" in mode 4, leaves the mode alone and prints
    // nothing. Leaving mode 33 with "exit" reports the applied changes, while "end" leaves it
    // silently.
    struct Case {
        int16_t from;
        std::string line;
        int16_t to;
        std::string output;
        std::string console_state;
    };
    const std::string apply = "\r\nAPPLY completed.\r\nExiting....";
    const Case cases[] = {
        {2, "exit", 2, kLogin, "WAITING-FOR-A-RETURN"},
        {3, "exit", 2, kLogin, "WAITING-FOR-A-RETURN"},
        {4, "exit", 3, "", ""},
        {5, "exit", 4, "", ""},
        {6, "exit", 4, "", ""},
        {29, "exit", 4, "", ""},
        {39, "exit", 4, "", ""},
        {8, "exit", 4, "", ""},
        {12, "exit", 4, "", ""},
        {42, "exit", 4, "", ""},
        {33, "exit", 3, apply, ""},
        {1, "exit", 1, "", ""},
        {2, "end", 3, "", ""},
        {4, "end", 3, "", ""},
        {29, "end", 3, "", ""},
        {33, "end", 3, "", ""},
        {3, "disable", 2, "", ""},
        {29, "disable", 2, "", ""},
        {2, "logout", 2, kLogin, "WAITING-FOR-A-RETURN"},
        {3, "logout", 2, kLogin, "WAITING-FOR-A-RETURN"},
        {4, "logout", 4, "", ""},
        {5, "logout", 5, "", ""},
        {3, "configure terminal", 4, "\r\nEnter configuration commands, one per line.  End with CNTL/Z.", ""},
        {3, "configure",
         4,
         "\r\nConfiguring from terminal, memory, or network [terminal]?\r\n"
         "Enter configuration commands, one per line.  End with CNTL/Z.\r\n",
         ""},
        {3, "configure memory", 3, "", ""},
        {2, "enable", 3, "", ""},
        {4, "enable", 3, "", ""},
        {3, "enable", 3, "", ""},
        {3, "frobnicate", 3, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.line);
        // A fresh device for each row, so the Console_State of an earlier logout cannot carry
        // over.
        SetUp();
        in_mode(c.from);
        EXPECT_EQ(run(c.line), c.output);
        EXPECT_EQ(device().Cli_Mode, c.to);
        // Prompt and mode are stored separately, so both are checked after a transition.
        EXPECT_EQ(device().Prompt_Suffix, global::prompt_suffix_for(c.to));
        // The wait for Return goes with the login text: rows that expect no such text expect an
        // empty state.
        EXPECT_EQ(device().Console_State, c.console_state);
    }
}

TEST_F(Mode_Commands_Test, AbbreviationIsDispatchedByItsExpandedWord) {
    in_mode(3);
    // The typed words match no table entry by themselves; the expanded ones passed beside them
    // choose the handler.
    run("conf t", {"configure", "terminal"});
    EXPECT_EQ(device().Cli_Mode, 4);
    EXPECT_EQ(prompt(), "Router(config)#");
}

TEST_F(Mode_Commands_Test, UnknownFirstWordChangesNothing) {
    in_mode(4);
    device().Acl_Mode_List = 3;
    device().Output_Ready = kFalse;  // the console lowers it before every line
    Device_Record expected = device();
    // Even an unknown word ends the editing of a list, so this is the one field allowed to change.
    // The comparison of whole records guards the rest.
    expected.Acl_Mode_List = 0;
    run("frobnicate now");
    EXPECT_EQ(device(), expected);
    EXPECT_EQ(device().Acl_Mode_List, 0);
}

// In mode 4 the list number is dropped whatever the line says. In list mode the line belongs to
// the list handler, which drops the number itself when "exit" returns to mode 4.
TEST_F(Mode_Commands_Test, EveryLineOutsideNamedListModeClearsTheListBeingEdited) {
    device().Acl_Mode_List = 2;
    in_mode(4);
    run("frobnicate");
    EXPECT_EQ(device().Acl_Mode_List, 0);

    device().Acl_Mode_List = 2;
    in_mode(global::Mode_Access_List);
    // "exit" goes to the named-list handler, which ends the list's editing.
    run("exit");
    EXPECT_EQ(device().Cli_Mode, global::Mode_Global_Config);
    EXPECT_EQ(device().Acl_Mode_List, 0);
}

// The four switch types enter configuration mode by the same route as a router.
TEST_F(Mode_Commands_Test, SwitchAndStationLinesReachTheRouterDispatch) {
    for (const char* type : {"Switch1900", "Switch2900", "Switch3550", "Switch5000"}) {
        device().Device_Type = type;
        in_mode(3);
        run("configure terminal", {"configure", "terminal"});
        EXPECT_EQ(device().Cli_Mode, 4) << type;
    }
    device().Device_Type = "pc";
    in_mode(2);
    // Put there beforehand to show that the line writes nothing for a pc: even an empty reply
    // would replace this text.
    device().Output_Text = "kept";
    run("show running-config", {"show", "running-config"});
    EXPECT_EQ(device().Output_Text, "kept");
}

TEST_F(Mode_Commands_Test, DisconnectClosesOneSession) {
    in_mode(3);
    add_session("a");
    add_session("b");
    add_session("c");
    // Closing the middle entry moves "c" from slot 3 to slot 2 and renumbers it from 3 to 2.
    // Without the new number, a later "disconnect 2" would no longer match what the table shows.
    EXPECT_EQ(run("disconnect 2"), "\r\nClosing connection to b\r\n");
    ASSERT_EQ(device().Open_Telnet_Count, 2);
    EXPECT_EQ(device().Open_Telnet_Sessions[1].Address, "a");
    EXPECT_EQ(device().Open_Telnet_Sessions[1].Session_Number, 1);
    EXPECT_EQ(device().Open_Telnet_Sessions[2].Address, "c");
    EXPECT_EQ(device().Open_Telnet_Sessions[2].Host_Name, "Rc");
    EXPECT_EQ(device().Open_Telnet_Sessions[2].Session_Number, 2);
    // The slot left over at the end is reset, so no copy of "c" remains behind the count.
    EXPECT_EQ(device().Open_Telnet_Sessions[3], Telnet_Session_Entry{});

    Device_Record before = device();
    before.Output_Ready = kFalse;  // the console lowers it before every line
    // A number with no session behind it is ignored without a reply, unlike the case of no
    // sessions at all.
    EXPECT_EQ(run("disconnect 9"), "");
    EXPECT_EQ(device(), before);
}

// The check for open sessions comes first, so the number is not looked at while the table is
// empty. After that, a word that is no number gets the caret message.
TEST_F(Mode_Commands_Test, DisconnectAnswersForNoSessionsAndBadNumbers) {
    in_mode(3);
    EXPECT_EQ(run("disconnect 1"), "\r\n% No connections open\r\n");
    add_session("a");
    state.Caret_Column = 0;
    EXPECT_EQ(run("disconnect x"), "\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_EQ(device().Open_Telnet_Count, 1);
    EXPECT_EQ(run("disconnect 70000"), "");  // not a 16-bit number: logged, nothing closed
    EXPECT_EQ(device().Open_Telnet_Count, 1);
    // The entry comes from 70000, which is made of digits but exceeds the 16-bit limit of 32767.
    // The "x" was answered on the console and not logged.
    EXPECT_EQ(log_lines().size(), 1u);
}

TEST_F(Mode_Commands_Test, ResumeNamesTheFollowUp) {
    in_mode(2);
    EXPECT_EQ(run("resume 1"), "");
    // The command itself prints nothing; it leaves this state behind for a later step to act on.
    EXPECT_EQ(device().Console_State, "RESUME-TELNET");
}

TEST_F(Mode_Commands_Test, TerminalHistorySize) {
    // A start value other than 99, so the first command has something to change.
    device().History.History_Size = 10;
    in_mode(3);
    // The expanded words stop before the value, so the size has to be read from the typed line.
    const std::vector<std::string> expanded = {"terminal", "history", "size"};
    run("terminal history size 99", expanded);
    EXPECT_EQ(device().History.History_Size, 99);
    // 99 is the highest size accepted. A larger number is dropped without a log entry, while a
    // word is logged, which is why one entry is expected below.
    run("terminal history size 100", expanded);
    EXPECT_EQ(device().History.History_Size, 99);
    run("terminal history size lots", expanded);
    EXPECT_EQ(device().History.History_Size, 99);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_NE(log_lines()[0].find("exec cmd()"), std::string::npos);
    run("terminal length 5", {"terminal", "length"});
    EXPECT_EQ(device().History.History_Size, 99);
}

// "version 2" is repeated in between to raise the flag again, so each command that lowers it is
// seen to do so. Both "no" forms lower it, and version 3 leaves it as it was.
TEST_F(Mode_Commands_Test, RipVersion) {
    in_mode(8);
    const std::pair<std::string, int16_t> steps[] = {
        {"version 2", kTrue}, {"version 1", kFalse}, {"version 2", kTrue}, {"no version 1", kFalse},
        {"version 2", kTrue}, {"no version 2", kFalse}, {"version 2", kTrue}, {"version 3", kTrue},
    };
    for (const auto& [line, expected] : steps) {
        run(line);
        EXPECT_EQ(device().Routing.Rip_Version_2, expected) << line;
    }
}

TEST_F(Mode_Commands_Test, EnableInUserModeAsksForAPasswordWhenOneIsSet) {
    device().Enable_Password = "cisco";
    // Leftover attempts from an earlier prompt, to show that a new "enable" starts counting from
    // 0. The mode stays at 2 until a password has been given.
    device().Password_Attempts = 2;
    in_mode(2);
    EXPECT_EQ(run("enable"), "");
    EXPECT_EQ(device().Cli_Mode, 2);
    EXPECT_EQ(device().Password_State, 1);
    EXPECT_EQ(device().Password_Attempts, 0);

    SetUp();
    device().Enable_Secret = "  ";  // blank counts as none
    in_mode(2);
    run("enable");
    EXPECT_EQ(device().Cli_Mode, 3);
    EXPECT_EQ(device().Password_State, 0);
}

TEST_F(Mode_Commands_Test, EnablePasswordAndSecret) {
    in_mode(4);
    // The secret is stored in a converted form, so the tests compare with that form and not with
    // the typed word.
    const std::string kept = enable_secret::Kept_Text("Cisco");
    run("enable secret Cisco");
    EXPECT_EQ(device().Enable_Secret, kept);
    // Removal needs the right secret: a different word leaves the stored one in place.
    run("no enable secret other");
    EXPECT_EQ(device().Enable_Secret, kept);
    run("no enable secret Cisco");
    EXPECT_EQ(device().Enable_Secret, "");

    // A configuration copied in keeps secrets the way typing does, and the
    // display form's fixed line changes nothing.
    state.Copy_To_Running = kTrue;
    run("enable secret Cisco");
    EXPECT_EQ(device().Enable_Secret, kept);
    state.Copy_To_Running = kFalse;
    run("enable secret 5 $kqw$2314prt$mvc93xz");
    EXPECT_EQ(device().Enable_Secret, kept);

    run("enable password Pass");
    EXPECT_EQ(device().Enable_Password, "Pass");
    // The password is kept as typed and compared with regard to case, so "pass" does not remove
    // "Pass".
    run("no enable password pass");
    EXPECT_EQ(device().Enable_Password, "Pass");
    run("no enable password Pass");
    EXPECT_EQ(device().Enable_Password, "");
    EXPECT_EQ(device().Cli_Mode, 4);

    // The series changes where "enable" leads: from configuration mode this device goes to the
    // switch user mode, where the router goes to mode 3.
    device().Series = "5000";
    run("enable");
    EXPECT_EQ(device().Cli_Mode, global::Mode_Switch_User);
}

// The set drops repeated words, so the count is of distinct keywords and has to be adjusted when a
// command is added or removed. Lookup needs the whole word, so abbreviations must be expanded
// beforehand.
TEST_F(Mode_Commands_Test, DispatchTableHoldsSeventyFourDistinctWords) {
    std::set<std::string_view> words;
    for (auto entry = execute_cmd::Dispatch_Table_Begin(); entry != execute_cmd::Dispatch_Table_End(); ++entry) {
        words.insert(entry->keyword);
    }
    EXPECT_EQ(words.size(), 74u);
    EXPECT_NE(execute_cmd::Find_Handler("configure"), nullptr);
    EXPECT_EQ(execute_cmd::Find_Handler("conf"), nullptr);
}

// The device reached by in-simulation telnet (window 2) was reached from
// window 1; "exit" at its user prompt ends the session.
class Telnet_Exit_Test : public Mode_Commands_Test {
protected:
    // The closer is registered as a plain function that carries no reference to the test object,
    // so the calls are collected in a static list. That list outlives a test, hence the clearing
    // in SetUp.
    static inline std::vector<frmDocument*> closed;
    static void record_close(frmDocument& originator) { closed.push_back(&originator); }

    void SetUp() override {
        // Builds the device first; the telnet fields set further down would be lost if the router
        // were made after them.
        Mode_Commands_Test::SetUp();
        closed.clear();
        execute_cmd::Set_Originator_Session_Closer(record_close);
        originator = state.Load_Device_Window(1);
        target = state.Load_Device_Window(2);
        ASSERT_NE(originator, nullptr);
        ASSERT_NE(target, nullptr);
        // The number and the originator are set twice, in the record of the window that prints and
        // in the record the command works on, so both describe the same session.
        target->Record.Device_Number = 2;
        target->Record.Telnet_Originator = 1;
        device().Device_Number = 2;
        device().Telnet_Originator = 1;
    }
    // The hook is not tied to one test, so it is taken out again before other tests use "exit".
    void TearDown() override { execute_cmd::Set_Originator_Session_Closer(nullptr); }

    frmDocument* originator = nullptr;
    frmDocument* target = nullptr;
};

TEST_F(Telnet_Exit_Test, ExitAtTheUserPromptClosesTheSession) {
    add_incoming_session("10.1.1.2", 1);
    in_mode(3);
    // Remembers how much text the originator already had, so the search below looks only at what
    // "exit" added.
    const std::size_t before = originator->txtout().Text.size();
    // The session ends, not the device's own console line: no logout text,
    // and no wait for Return that a later session would land in.
    EXPECT_EQ(run("exit"), "");
    EXPECT_EQ(device().Console_State, "");
    EXPECT_EQ(device().Cli_Mode, 2);
    EXPECT_EQ(device().Telnet_Originator, 0);
    EXPECT_EQ(device().Incoming_Telnet_Count, 0);
    // The closer runs once, and it is handed the originator's window, not the target's.
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], originator);
    // Printed on the target's console, which hands it to the originator's.
    EXPECT_NE(originator->txtout().Text.find("\r\n[Connection to 10.1.1.2 closed by foreign host]\r\n", before),
              std::string::npos);
}

// The entry is chosen by its peer, device 1, and not by its place in the table. The session from
// device 3 moves up to slot 1 and is renumbered from 2 to 1.
TEST_F(Telnet_Exit_Test, TheClosedSessionIsTheOriginatorsEvenWhenNotTheLast) {
    add_incoming_session("10.1.1.2", 1);
    add_incoming_session("10.9.9.9", 3);
    in_mode(2);
    run("exit");
    ASSERT_EQ(device().Incoming_Telnet_Count, 1);
    EXPECT_EQ(device().Incoming_Telnet_Sessions[1].Address, "10.9.9.9");
    EXPECT_EQ(device().Incoming_Telnet_Sessions[1].Session_Number, 1);
    EXPECT_NE(originator->txtout().Text.find("[Connection to 10.1.1.2 closed"), std::string::npos);
}

// "logout" does not end a telnet session, and "exit" in mode 4 just goes up one level. The mode is
// set again in between because "logout" has already moved the device to the user prompt.
TEST_F(Telnet_Exit_Test, LogoutAndExitFromConfigurationKeepTheSession) {
    add_incoming_session("10.1.1.2", 1);
    in_mode(3);
    run("logout");
    in_mode(4);
    run("exit");
    EXPECT_EQ(device().Telnet_Originator, 1);
    EXPECT_EQ(device().Incoming_Telnet_Count, 1);
    EXPECT_TRUE(closed.empty());
}

}  // namespace
}  // namespace commands_test
