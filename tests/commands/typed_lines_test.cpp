// Lines typed through the real command table, run by the executor on the
// working copy, as the console does on Enter.

#include <gtest/gtest.h>

#include "simulator/commands/mode_commands.h"
#include "tests/commands/command_fixture.h"

namespace commands_test {
namespace {

// Types console lines at a simulated 2600 and checks what they print, which prompt follows and
// what they leave in the device tables. SetUp makes the router, and type_line then works on the
// same device() from line to line, so the lines of a test build on each other: a mode is entered
// by typing the commands that lead to it. The mode table test instead hands prepare_and_check a
// mode number, and the telnet test fills the session table itself before it types.
class Typed_Lines_Test : public Command_Test {
protected:
    void SetUp() override { make_2600(); }

    // Writes the session into the device table directly, without typing a telnet command. A
    // failing ASSERT in here ends this helper alone; the calling test goes on.
    void add_session(const std::string& address) {
        Telnet_Session_Entry entry;
        entry.Address = address;
        // Taken before the entry is added: with no session open the number is 1, with two open it
        // is 3.
        entry.Session_Number = static_cast<int16_t>(device().Open_Telnet_Count + 1);
        ASSERT_TRUE(add_table_entry(device().Open_Telnet_Sessions, device().Open_Telnet_Count, entry));
    }
};

TEST_F(Typed_Lines_Test, SubinterfacesOnA2600) {
    struct Step {
        std::string line;
        std::string prompt;
        std::string output;
    };
    // The order matters, as each step starts in the mode the one before it left. A new serial
    // subinterface needs its link type, so the bare "interface s0/0.1" stays in global
    // configuration; once the subinterface exists, the same name without the type enters it.
    const Step steps[] = {
        {"enable", "Router#", ""},
        {"conf t", "Router(config)#", "\r\nEnter configuration commands, one per line.  End with CNTL/Z."},
        {"interface fa0/0.10", "Router(config-subif)#", ""},
        {"exit", "Router(config)#", ""},
        {"interface s0/0.1", "Router(config)#", "\r\nIncomplete Command."},
        {"interface s0/0.1 point-to-point", "Router(config-subif)#", ""},
        {"exit", "Router(config)#", ""},
        {"int s0/0.1", "Router(config-subif)#", ""},
        {"end", "Router#", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        const Typed_Result result = type_line(step.line);
        // The line that prints "Incomplete Command." counts as accepted too, so the output and the
        // prompt have to tell the outcome.
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.output, step.output);
        EXPECT_EQ(prompt(), step.prompt);
    }
    // Two, not three or four: neither the incomplete line nor the second visit to s0/0.1 may add
    // an entry. The subinterfaces come after the router's own interfaces, at 3 and 4.
    ASSERT_EQ(device().Logical_Interface_Count, 2);
    EXPECT_EQ(device().Interfaces[3].Interface_Name, "FastEthernet0/0.10");
    EXPECT_EQ(device().Interfaces[4].Interface_Name, "Serial0/0.1");
    EXPECT_TRUE(is_true(device().Interfaces[4].Point_To_Point));
}

TEST_F(Typed_Lines_Test, HostnameNamesThePromptAndTheRunningConfiguration) {
    struct Step {
        std::string line;
        std::string prompt;
    };
    const Step steps[] = {
        {"enable", "Router#"},
        {"conf t", "Router(config)#"},
        {"hostname R1", "R1(config)#"},
        {"hostname ROUTER", "R1(config)#"},  // the factory name keeps the one set
        {"no hostname R1", "Router(config)#"},
        {"hostname Edge-2", "Edge-2(config)#"},
        {"end", "Edge-2#"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        EXPECT_TRUE(type_line(step.line).accepted);
        EXPECT_EQ(prompt(), step.prompt);
    }
    // The loop ends in privileged mode, where the show command is typed. The line breaks on both
    // sides make the match a whole line, so a longer name that starts with Edge-2 would not pass.
    EXPECT_NE(type_line("show running-config").output.find("\r\nhostname Edge-2\r\n"), std::string::npos);
}

// Leaving privileged mode this way does two things at once: the console waits for Return, and the
// prompt is already back to the user mode one.
TEST_F(Typed_Lines_Test, ExitFromPrivilegedModeWaitsForReturn) {
    type_line("enable");
    const Typed_Result result = type_line("exit");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.output, execute_cmd::Console_Login_Text());
    EXPECT_EQ(device().Console_State, "WAITING-FOR-A-RETURN");
    EXPECT_EQ(prompt(), "Router>");
}

TEST_F(Typed_Lines_Test, DisconnectTheSecondOfThreeSessions) {
    add_session("10.1.1.1");
    add_session("10.2.2.2");
    add_session("10.3.3.3");
    type_line("enable");
    const Typed_Result result = type_line("disconnect 2");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.output, "\r\nClosing connection to 10.2.2.2\r\n");
    EXPECT_EQ(device().Open_Telnet_Count, 2);
    // The table counts from 1 and closes the gap: the third session moves from entry 3 to entry 2.
    EXPECT_EQ(device().Open_Telnet_Sessions[2].Address, "10.3.3.3");
}

// Pairs a mode number with a line that has to parse in that mode. No session is opened here, so
// "disconnect 1" and "resume 2" must pass without one.
TEST_F(Typed_Lines_Test, ModeAndSessionCommandsParseWhereTheyAreUsed) {
    struct Case {
        int16_t mode;
        std::string line;
    };
    const Case cases[] = {
        {2, "enable"},          {2, "disable"},          {2, "exit"},          {2, "logout"},
        {2, "disconnect 1"},    {2, "resume"},           {2, "resume 1"},      {2, "terminal history size 20"},
        {3, "configure"},       {3, "configure terminal"}, {3, "configure memory"}, {3, "disable"},
        {3, "disconnect 1"},    {3, "resume 2"},         {3, "terminal history size 20"},
        {3, "show running-config"},
        {4, "end"},             {4, "exit"},             {4, "enable secret abc"}, {4, "enable password abc"},
        {5, "exit"},            {6, "exit"},             {7, "exit"},          {8, "exit"},
        {8, "version 2"},       {9, "exit"},             {10, "exit"},         {11, "exit"},
        {12, "exit"},           {13, "exit"},            {14, "exit"},         {15, "exit"},
        {16, "exit"},           {17, "exit"},            {29, "exit"},         {39, "exit"},
        {40, "exit"},           {42, "exit"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(prepare_and_check(c.line, c.mode)) << c.mode << " " << c.line;
    }
}

// A password typed as the configuration shows it under "service
// password-encryption" ("7" and its type-7 text) is the password it stands
// for; "7" alone is a password like any other, and a "7" before a text that
// is no type-7 text is refused and changes nothing.
TEST_F(Typed_Lines_Test, PasswordsTypedInTheirEncryptedForm) {
    struct Step {
        std::string line;
        std::string output;
    };
    // The console line comes last so that both refused passwords are aimed at a password nothing
    // else here has set. The second of them is the enable password's text without its last
    // character.
    const Step steps[] = {
        {"enable", ""},
        {"conf t", "\r\nEnter configuration commands, one per line.  End with CNTL/Z."},
        {"enable password 7 02050D480809", ""},
        {"username alice password 7 0822455D0A16", ""},
        {"username bob password 7", ""},
        {"line vty 0 4", ""},
        {"password 7 094F471A1A0A", ""},
        {"line con 0", ""},
        {"password 7 zz", "\r\n% Invalid encrypted password"},
        {"password 7 02050D48080", "\r\n% Invalid encrypted password"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        const Typed_Result result = type_line(step.line);
        // A refused password is still an accepted line; the refusal shows in the output.
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.output, step.output);
    }
    // Three different type-7 texts give the same password, while bob's lone "7" is kept as typed.
    // The users stand in the order they were entered, from 1.
    EXPECT_EQ(device().Enable_Password, "cisco");
    EXPECT_EQ(device().User_Passwords[1], "cisco");
    EXPECT_EQ(device().User_Passwords[2], "7");
    EXPECT_EQ(device().Vty_Password, "cisco");
    EXPECT_EQ(device().Console_Password, "");
}

// These commands leave the name of a follow-up in Console_State. The show forms are tried before
// and after "enable", and "sh ip ar" checks that abbreviations lead to the same name.
TEST_F(Typed_Lines_Test, ArpDisplaysAndClearNameTheirFollowUps) {
    struct Step {
        std::string line;
        std::string follow_up;
    };
    const Step steps[] = {
        {"show arp", "SHOWARP"},
        {"show ip arp", "SHOWARP"},
        {"sh ip ar", "SHOWARP"},
        {"enable", ""},
        {"show ip arp", "SHOWARP"},
        {"clear arp", "CLEARARP"},
        {"clear arp-cache", "CLEARARP"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        // Without this a step could pass on the name left by the one before it, and "enable",
        // which expects no follow-up, would still find SHOWARP.
        device().Console_State.clear();
        EXPECT_TRUE(type_line(step.line).accepted);
        EXPECT_EQ(device().Console_State, step.follow_up);
    }
}

}  // namespace
}  // namespace commands_test
