// The keystroke state machine and the Enter key: editing, the three error
// messages, leaving configuration mode, the retry in global configuration
// mode, console states and follow-up actions, telnet forwarding.

#include <fstream>
#include <sstream>

#include "platform/strovan_log.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

using KeysTest = Console_Test;

// A control key has the code of its letter's place in the alphabet, so Ctrl-A is 1 and Ctrl-Z is
// 26. Enter and backspace are the ASCII codes 13 and 8.
constexpr int16_t kCtrlA = 1, kCtrlB = 2, kCtrlC = 3, kCtrlE = 5, kCtrlF = 6, kBackspace = 8, kEnter = 13,
                  kCtrlZ = 26, kCtrlCaret = 30;

// Reads the whole log afresh on each call. When the file cannot be opened the result is empty, so
// a check that some text is absent then holds as well.
std::string log_text() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Records which follow-up routine ran, in order.
struct Recorder : Network_Services, Routing_Services, Console_Dialogues, Telnet_Links {
    std::vector<std::string> calls;
    // Holds the arguments of the latest routine that records them; each such call overwrites the
    // words of the one before.
    std::vector<std::string> words;
    bool empty_state = true;  // a routine "emptied by the routine" empties it
    std::string ping_output;

    // Clears the state word as well as noting the call, because that word is what selects the
    // follow-up. Routines below that only append to calls leave the clearing to the console, and
    // the tests rely on that difference.
    void note(frmDocument& w, const std::string& name) {
        calls.push_back(name);
        if (empty_state) w.Record.Console_State.clear();
    }
    void ip_ping_execute(frmDocument& w) override {
        note(w, "ip_ping_execute");
        // A result is handed back through the record: the text goes into Output_Text and the flag
        // at -1 tells the console that there is something to print.
        if (!ping_output.empty()) {
            w.Record.Output_Text = ping_output;
            w.Record.Output_Ready = -1;
        }
    }
    void switch_ip_ping_execute(frmDocument& w) override { note(w, "switch_ip_ping_execute"); }
    void ipx_ping_execute(frmDocument& w) override { note(w, "ipx_ping_execute"); }
    void Clear_Arp_Table(frmDocument& w) override { note(w, "Clear_Arp_Table"); }
    void Build_Show_Arp(frmDocument& w) override { note(w, "Build_Show_Arp"); }
    void Add_Permanent_MAC(frmDocument& w) override { note(w, "Add_Permanent_MAC"); }
    void Add_Restricted_MAC(frmDocument& w) override { note(w, "Add_Restricted_MAC"); }
    void build_mac_table(frmDocument& w) override { note(w, "build_mac_table"); }
    void Delete_NVRAM(frmDocument& w) override { note(w, "Delete_NVRAM"); }
    void Send_NTP_Packet(frmDocument& w) override { note(w, "Send_NTP_Packet"); }
    // Leaves Console_State untouched, so when a test finds it empty after SENDVTP, the console
    // itself has cleared it.
    void Send_VTP_Packet(frmDocument&) override { calls.push_back("Send_VTP_Packet"); }
    void packet_into_panel(Strovan_State&, std::string& device, std::string& port) override {
        calls.push_back("packet_into_panel");
        words = {device, port};
    }
    void set_ip_route(frmDocument&, std::string& a, std::string& b, std::string& c, std::string& d) override {
        calls.push_back("set_ip_route");
        words = {a, b, c, d};
    }
    void Routes_For_BGP(frmDocument&) override { calls.push_back("Routes_For_BGP"); }
    void Do_Reload(frmDocument& w) override { note(w, "Do_Reload"); }
    void LoadRouterConfig(frmDocument&, std::string& file) override {
        calls.push_back("LoadRouterConfig");
        words = {file};
    }
    void Return_To_Telnet_Session(frmDocument&, std::string& number) override {
        calls.push_back("Return_To_Telnet_Session");
        words = {number};
    }
    void Handle_Yes_No_Prompts(frmDocument& w, int16_t key) override {
        // The key code is written in decimal, so a typed y is recorded as 121. Clearing the state
        // ends the question, and the next key is handled as usual.
        calls.push_back("Handle_Yes_No_Prompts " + std::to_string(key));
        w.Record.Console_State.clear();
    }
    void password_handle(frmDocument&, int16_t key) override { calls.push_back("password_handle " + std::to_string(key)); }
    void Previous_History_Entry(frmDocument&) override { calls.push_back("Previous_History_Entry"); }
    void Next_History_Entry(frmDocument&) override { calls.push_back("Next_History_Entry"); }
    void Store_History_Line(frmDocument& w) override { calls.push_back("Store_History_Line " + w.Command_Line); }
    // The 5000-style "?" goes into the line; its help comes with Enter.
    bool Question_Help(frmDocument& w, int16_t& key) override {
        // The "?" is put into both the working line and the saved line, since the next key starts
        // from the saved one. Setting the key to 0 marks it as used up, so it is not inserted a
        // second time.
        w.Command_Line += '?';
        w.State().Current_Command_Context.Saved_Input_Lines[0] = w.Command_Line;
        key = 0;
        return false;
    }
    void Cat_Enter_Help(frmDocument& w) override { calls.push_back("Cat_Enter_Help " + w.Command_Line); }
    void Do_Banner(frmDocument&, std::string& line) override { calls.push_back("Do_Banner " + line); }
    void Suspend_Telnet_Session(frmDocument& w) override {
        calls.push_back("Suspend_Telnet_Session");
        // Ends the forwarding of keys: with a target of 0, the rest of the same key is handled on
        // this console.
        w.Record.Telnet_Target = 0;
    }
    void Check_Telnet_Password(frmDocument& w) override { calls.push_back("Check_Telnet_Password " + w.Command_Line); }
};

// Plugs one recorder into all four service interfaces, so that calls made through different
// interfaces land in a single list and their order can be compared.
class KeysWithRecorder : public KeysTest {
protected:
    void SetUp() override {
        KeysTest::SetUp();
        state.set_network(&recorder);
        state.set_routing(&recorder);
        state.set_dialogues(&recorder);
        state.set_telnet_links(&recorder);
    }
    // The state outlives the recorder, which is a member of this class and is destroyed first. The
    // pointers are therefore taken out here, before the base class tears down.
    void TearDown() override {
        state.set_network(nullptr);
        state.set_routing(nullptr);
        state.set_dialogues(nullptr);
        state.set_telnet_links(nullptr);
        KeysTest::TearDown();
    }
    // Only the calls of follow-up routines (not the history offers).
    std::vector<std::string> follow_ups() const {
        std::vector<std::string> out;
        for (const std::string& call : recorder.calls) {
            // rfind with position 0 can match only at the start, so this is a prefix test:
            // "Store_History_Line show version" is dropped whatever line follows the name.
            if (call.rfind("Store_History_Line", 0) != 0) out.push_back(call);
        }
        return out;
    }
    Recorder recorder;
};

TEST_F(KeysTest, TheThreeMessagesOfALineThatCannotRun) {
    const std::string invalid = "% Invalid input detected at '^' marker.\r\n";
    // The caret stands under the first character that fits no command. "Router>" is 7 wide, so 9
    // blanks point at the w of "shw" and 12 at the x of "xyz". After "no" the ambiguity message
    // quotes only the word behind it, and blank lines are echoed without a message.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"shw ver", "\r\nRouter>shw ver\r\n" + std::string(9, ' ') + "^\r\n" + invalid},
        {"show xyz", "\r\nRouter>show xyz\r\n" + std::string(12, ' ') + "^\r\n" + invalid},
        {"s", "\r\nRouter>s\r\n% Ambiguous command:  \"s\""},
        {"no s", "\r\nRouter>no s\r\n% Ambiguous command:  \"s\""},
        {"show", "\r\nRouter>show\r\n%Incomplete command. \r\n"},
        {"", "\r\nRouter>"},
        {"   ", "\r\nRouter>   "},
    };
    frmDocument& router = woken_router();
    for (const auto& [line, expected] : cases) {
        const std::string shown = printed(router, [&] { type(router, line + "\n"); });
        EXPECT_EQ(shown, expected) << line;
        // The rejected line is gone from the input, which shows the bare prompt; otherwise it
        // would become the start of the next case's line.
        EXPECT_EQ(input(router), "Router>") << line;
    }
    EXPECT_TRUE(executor.runs.empty());
}

TEST_F(KeysTest, AbbreviatedCommandRunsOnTheWorkingCopy) {
    frmDocument& router = woken_router();
    // Three forms of the line are told apart: the echo keeps the three blanks as typed,
    // Normalized_Line has them squeezed to "sh ver", and the executor receives the full "show
    // version".
    const std::string shown = printed(router, [&] { type(router, "sh   ver\n"); });
    EXPECT_EQ(shown, "\r\nRouter>sh   ver\r\nTesselt IOS Software, Version 12.1\r\n");
    ASSERT_EQ(executor.runs.size(), 1u);
    EXPECT_EQ(executor.runs[0].command, "show version");
    EXPECT_EQ(executor.runs[0].device_type, "router");
    EXPECT_EQ(router.Record.Output_Ready, -1);
    EXPECT_EQ(state.Current_Command_Context.Normalized_Line, "sh ver");
}

TEST_F(KeysTest, NoPrefixNegatesOnlyInLowerCase) {
    frmDocument& router = woken_router();
    // Mode and prompt suffix are separate fields. A test that jumps straight into a mode has to
    // set both, or the prompt would not match the mode in which commands are looked up.
    router.Record.Cli_Mode = 5;
    router.Record.Prompt_Suffix = global::prompt_suffix_for(5);
    type(router, "no shutdown\n");
    ASSERT_EQ(executor.runs.size(), 1u);
    EXPECT_EQ(executor.runs[0].command, "shutdown");
    // The executor sees the command without its "no" and the negation as a flag of -1. The flag is
    // back at 0 afterwards, so it cannot carry over to the next command.
    EXPECT_EQ(executor.runs[0].negate, -1);
    EXPECT_EQ(state.Current_Command_Context.Negate_Flag, 0);  // cleared after the command

    const std::string shown = printed(router, [&] { type(router, "NO shutdown\n"); });
    // The count is still 1: the upper-case "NO" is taken as an unknown command word and nothing
    // reaches the executor.
    EXPECT_EQ(executor.runs.size(), 1u);
    EXPECT_NE(shown.find("% Invalid input detected"), std::string::npos);
}

TEST_F(KeysTest, ASubModeLineRunsInGlobalConfigurationMode) {
    frmDocument& router = woken_router();
    type(router, "enable\n");
    type(router, "conf t\n");
    type(router, "interface fa0/0\n");
    ASSERT_EQ(router.Record.Cli_Mode, 5);
    EXPECT_EQ(input(router), "Router(config-if)#");

    type(router, "hostname R2\n");
    // The executor is given the command's pattern, with <word> in place of the typed name. It ran
    // in mode 4 although the line was typed in mode 5, and because it succeeded the console stays
    // in mode 4.
    EXPECT_EQ(executor.runs.back().command, "hostname <word>");
    EXPECT_EQ(executor.runs.back().mode, 4);
    EXPECT_EQ(router.Record.Cli_Mode, 4);
    EXPECT_EQ(input(router), "R2(config)#");

    // Valid nowhere: the message belongs to the sub-mode, which comes back.
    type(router, "interface fa0/0\n");
    // The retry in global configuration mode fails too, so mode 5 and its prompt are put back
    // before the message. The prompt "R2(config-if)#" is 14 characters wide, which places the
    // caret under the b of "bogus".
    const std::string shown = printed(router, [&] { type(router, "bogus\n"); });
    EXPECT_EQ(shown, "\r\nR2(config-if)#bogus\r\n" + std::string(14, ' ') +
                         "^\r\n% Invalid input detected at '^' marker.\r\n");
    EXPECT_EQ(router.Record.Cli_Mode, 5);
    EXPECT_EQ(router.Record.Prompt_Suffix, "(config-if)#");
}

TEST_F(KeysTest, CtrlZLeavesConfigurationModes) {
    frmDocument& router = woken_router();
    type(router, "enable\n");
    type(router, "configure terminal\n");
    // An unfinished line is echoed with ^Z behind it but is not run, and the saved line is emptied
    // so that it does not turn up in front of the next command.
    type(router, "hostn");
    std::string shown = printed(router, [&] { key(router, kCtrlZ); });
    EXPECT_EQ(shown, "\r\nRouter(config)#hostn^Z\r\n%SYS-5-CONFIG_I: Configured from console by console\r\n");
    EXPECT_EQ(router.Record.Cli_Mode, 3);
    EXPECT_EQ(input(router), "Router#");
    EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0], "");

    struct Case {
        std::string series;
        int16_t mode;
        int16_t key;
        int16_t mode_after;
        std::string printed;
    };
    // Modes 2 and 3 are not configuration modes, so nothing is left and nothing is printed. Mode
    // 28 falls back to 27 in silence. In mode 33 the two keys differ: Ctrl-Z prints the APPLY
    // text, while Ctrl-C prints the usual message and is echoed as ^Z.
    const std::vector<Case> cases = {
        {"2600", 2, kCtrlZ, 2, ""},
        {"2600", 3, kCtrlZ, 3, ""},
        {"2600", 3, kCtrlC, 3, ""},
        {"5000", 28, kCtrlZ, 27, ""},
        {"5000", 28, kCtrlC, 27, ""},
        {"2900", 33, kCtrlZ, 3, "\r\nAPPLY completed.\r\nExiting...."},
        {"2900", 33, kCtrlC, 3, "\r\nRouter(vlan)#^Z\r\n%SYS-5-CONFIG_I: Configured from console by console\r\n"},
        {"2600", 11, kCtrlC, 3,
         "\r\nRouter(config-router)#^Z\r\n%SYS-5-CONFIG_I: Configured from console by console\r\n"},
    };
    for (const Case& c : cases) {
        frmDocument& window = woken_router();
        window.Record.Series = c.series;
        window.Record.Cli_Mode = c.mode;
        window.Record.Prompt_Suffix = global::prompt_suffix_for(c.mode);
        // This Enter stays outside the printed block. It redraws the input line, so that the echo
        // captured next starts with the new mode's prompt, such as "Router(vlan)#".
        key(window, kEnter);  // shows the mode's prompt
        shown = printed(window, [&] { key(window, c.key); });
        EXPECT_EQ(shown, c.printed) << c.mode << " key " << c.key;
        EXPECT_EQ(window.Record.Cli_Mode, c.mode_after) << c.mode << " key " << c.key;
        EXPECT_EQ(window.Record.Prompt_Suffix, global::prompt_suffix_for(c.mode_after));
    }
}

TEST_F(KeysTest, EditingKeys) {
    struct Case {
        std::vector<int16_t> keys;
        std::string line;
        // Number of characters to the right of the caret once the keys have been handled; 0 means
        // the caret is at the end of the line.
        int caret_from_end;
    };
    // Caret moves stop at both ends of the line. Five Ctrl-B on "abc" stop before the a, where
    // backspace has nothing to remove, and a second Ctrl-F at the end has no effect. After one
    // Ctrl-B, backspace removes the b and leaves "ac" with one character to the right.
    const std::vector<Case> cases = {
        {{'a', 'b', 'c', kCtrlA, 'X'}, "Xabc", 3},
        {{'a', 'b', 'c', kCtrlB, kCtrlB, 'X'}, "aXbc", 2},
        {{'a', 'b', 'c', kCtrlB, kBackspace}, "ac", 1},
        {{'a', 'b', 'c', kCtrlB, kCtrlB, kCtrlB, kCtrlB, kCtrlB, kBackspace}, "abc", 3},
        {{'a', 'b', 'c', kCtrlB, kCtrlB, kCtrlE, 'd'}, "abcd", 0},
        {{'a', 'b', 'c', kCtrlB, kCtrlF, kCtrlF, 'd'}, "abcd", 0},
        {{'a', 'b', kBackspace, kBackspace, kBackspace}, "", 0},
        {{'a', 1039, 'b'}, "ab", 0},
        // Control keys that are not the console's own are no text.
        {{'a', 4, 17, 27}, "a", 0},
        {{kCtrlCaret, 'x'}, "x", 0},
        {{'a', 300, -3}, "a", 0},
    };
    for (const Case& c : cases) {
        frmDocument& router = woken_router();
        for (int16_t k : c.keys) key(router, k);
        EXPECT_EQ(input(router), "Router>" + c.line);
        // The 7 is the width of "Router>", since the caret is measured from the start of the
        // prompt. For "Xabc" this gives 7 + 4 - 3 = 8, right behind the X.
        EXPECT_EQ(router.txtin().SelStart, static_cast<int>(7 + c.line.size()) - c.caret_from_end);
        EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0], c.line);
        // The caret goes to the end first because backspace removes what is left of it: from
        // behind the X of "Xabc", four backspaces would remove only the X.
        key(router, kCtrlE);
        for (std::size_t i = 0; i < c.line.size(); ++i) key(router, kBackspace);
    }
}

TEST_F(KeysTest, DeleteRemovesTheCharacterRightOfTheCaret) {
    frmDocument& router = woken_router();
    type(router, "abcd");
    key(router, kCtrlB);
    key(router, kCtrlB);
    // Delete comes in as key code 46 through KeyDown; as a key press, 46 would be a full stop.
    // With the caret between b and c it removes the c. Cursor_Offset counts from the end of the
    // line, so it falls from 2 to 1 while the caret stays behind the b.
    router.txtin_KeyDown(46, 0);
    EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0], "abd");
    EXPECT_EQ(router.Cursor_Offset, 1);
    EXPECT_EQ(input(router), "Router>abd");
    key(router, 'X');
    EXPECT_EQ(input(router), "Router>abXd");
}

// Nothing typed at one console runs at another: a line left unfinished in
// one window waits there, and the next window starts with its own.
TEST_F(KeysTest, APendingLineStaysWithItsWindow) {
    frmDocument& a = woken_router();
    frmDocument& b = woken_router();
    type(a, "sho");
    type(b, "w version");
    EXPECT_EQ(input(b), "Router>w version");
    EXPECT_EQ(b.Pending_Line(0), "w version");
    type(a, "w version");
    EXPECT_EQ(input(a), "Router>show version");
    const std::string shown = printed(a, [&] { key(a, kEnter); });
    EXPECT_EQ(shown, "\r\nRouter>show version\r\nTesselt IOS Software, Version 12.1\r\n");
    EXPECT_EQ(b.Pending_Line(0), "w version");
}

TEST_F(KeysTest, EnterWhileAReloadRunsDoesNothing) {
    frmDocument& router = woken_router();
    type(router, "show version");
    router.Reload_Busy = -1;
    // The handler is called directly so that the key can be read back. It is still 13 afterwards,
    // whereas a key that has been dealt with comes back as 0.
    int16_t enter = kEnter;
    const std::string shown = printed(router, [&] { router.PArse_KeySTroke(enter); });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(enter, kEnter);
    EXPECT_TRUE(executor.runs.empty());
}

TEST_F(KeysWithRecorder, ArrowsArriveAsConsoleKeys) {
    frmDocument& router = woken_router();
    type(router, "ab");
    // Codes 37 to 40 are left, up, right and down. Left and right move the caret, so the offset
    // goes to 1 and back to 0; up and down ask for history entries. Code 65, the letter A, has no
    // effect on key-up because its text arrives as a key press.
    router.txtin_KeyUp(37, 0);
    EXPECT_EQ(router.Cursor_Offset, 1);
    router.txtin_KeyUp(39, 0);
    EXPECT_EQ(router.Cursor_Offset, 0);
    router.txtin_KeyUp(38, 0);
    router.txtin_KeyUp(40, 0);
    router.txtin_KeyUp(65, 0);
    EXPECT_EQ(follow_ups(), (std::vector<std::string>{"Previous_History_Entry", "Next_History_Entry"}));
}

TEST_F(KeysWithRecorder, FollowUpActionsRunOnceAtTheEndOfTheKey) {
    struct Case {
        std::string device_type;
        std::string state_word;
        std::vector<std::string> calls;
        std::string state_after;
    };
    // PINGING and TRACEROUTE share one routine on a router, while a switch pings through its own.
    // "IPROUTE?" and "Enable-Password" name no follow-up, so nothing is called and the word stays.
    const std::vector<Case> cases = {
        {"router", "RELOAD", {"Do_Reload"}, ""},
        {"router", "CLEARARP", {"Clear_Arp_Table"}, ""},
        {"router", "MAC-PERMANENT", {"Add_Permanent_MAC"}, ""},
        {"router", "BGP-UPDATE", {"Routes_For_BGP"}, ""},
        {"router", "MAC-RESTRICTED", {"Add_Restricted_MAC"}, ""},
        {"router", "SENDVTP", {"Send_VTP_Packet"}, ""},
        {"router", "RESUME-TELNET", {"Return_To_Telnet_Session"}, ""},
        {"router", "PINGING", {"ip_ping_execute"}, ""},
        {"router", "TRACEROUTE", {"ip_ping_execute"}, ""},
        {"Switch2900", "PINGING", {"switch_ip_ping_execute"}, ""},
        {"router", "IPXPINGING", {"ipx_ping_execute"}, ""},
        {"router", "NTP", {"Send_NTP_Packet"}, ""},
        {"router", "DHCP-REQUEST", {"packet_into_panel"}, ""},
        // The 1900's question waits for the Enter that answers it.
        {"router", frmDocument::kNvramQuestionState, {}, frmDocument::kNvramQuestionState},
        {"router", "SHOWARP", {"Build_Show_Arp"}, ""},
        {"router", "MAC-TABLE", {"build_mac_table"}, ""},
        {"router", "IPROUTE?", {}, "IPROUTE?"},
        {"router", "Enable-Password", {}, "Enable-Password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device_type + " " + c.state_word);
        frmDocument& window = woken_router();
        window.Record.Device_Type = c.device_type;
        window.Record.Current_Interface = 1;
        // Cleared after the router has been woken, so only calls caused by the keys below are
        // compared.
        recorder.calls.clear();
        // Any key that reaches the redraw runs the action named.
        window.Record.Console_State = c.state_word;
        // Ctrl-E only moves the caret to the end, so it triggers the redraw without adding text to
        // the line.
        key(window, kCtrlE);
        EXPECT_EQ(follow_ups(), c.calls);
        EXPECT_EQ(window.Record.Console_State, c.state_after);
        // The next key runs nothing more.
        key(window, kCtrlE);
        EXPECT_EQ(follow_ups(), c.calls);
    }
    // These words come from DHCP-REQUEST: the device and the name of its current interface, set to
    // 1 above. It is the thirteenth row and each row opens one window, in step with the name
    // Router13. The rows after it record no words, so the pair is still there.
    EXPECT_EQ(recorder.words, (std::vector<std::string>{"Router13", "FastEthernet0/0"}));

    // After a command, the action runs at the end of the same Enter.
    frmDocument& router = woken_router();
    recorder.calls.clear();
    executor.next_console_state = "SENDVTP";
    type(router, "show version\n");
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Send_VTP_Packet"});

    // The line typed after the question is its answer, never a command: the
    // action gets its words on the Enter.
    frmDocument& asked = woken_router();
    recorder.calls.clear();
    asked.Record.Console_State = frmDocument::kNvramQuestionState;
    // The count is taken before the answer is typed; finding it unchanged shows that "n" did not
    // go to the executor. The answer is found in word 1, since command words are counted from 1.
    const std::size_t runs = executor.runs.size();
    type(asked, "n\n");
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Delete_NVRAM"});
    EXPECT_EQ(executor.runs.size(), runs);
    EXPECT_EQ(state.Current_Command_Context.Command_Words[1], "n");
    EXPECT_EQ(asked.txtout().Text.find("Invalid input"), std::string::npos);
}

TEST_F(KeysWithRecorder, StaticRouteFollowUpGetsWordsThreeToSix) {
    frmDocument& router = woken_router();
    router.Record.Cli_Mode = 4;
    router.Record.Prompt_Suffix = global::prompt_suffix_for(4);
    executor.next_console_state = "IPROUTE";
    // Words 1 and 2 are "ip" and "route", so the routine gets words 3 to 6. The line has only five
    // words, and the missing sixth arrives as an empty string. The recorder does not clear the
    // state here, so the console does.
    type(router, "ip route 10.0.0.0 255.0.0.0 192.168.1.1\n");
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"set_ip_route"});
    EXPECT_EQ(recorder.words, (std::vector<std::string>{"10.0.0.0", "255.0.0.0", "192.168.1.1", ""}));
    EXPECT_EQ(router.Record.Console_State, "");
}

TEST_F(KeysWithRecorder, PingOfA3550FollowsItsRoutingFlagAndPrintsTheResult) {
    frmDocument& sw = woken_router();
    sw.Record.Device_Type = "Switch3550";
    // The routing flag decides: with -1 the switch pings through the router's routine, not through
    // switch_ip_ping_execute.
    sw.Record.Switch_Settings.Ip_Routing = -1;
    recorder.ping_output = "\r\nSuccess rate is 100 percent (5/5)\r\n";
    sw.Record.Console_State = "PINGING";
    const std::string shown = printed(sw, [&] { key(sw, kCtrlE); });
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"ip_ping_execute"});
    EXPECT_NE(shown.find("Success rate is 100 percent (5/5)"), std::string::npos);
    // The flag is reset once the result has been printed, so the text is not left marked as
    // waiting for output.
    EXPECT_EQ(sw.Record.Output_Ready, 0);
}

TEST_F(KeysWithRecorder, LoadingConfigReplaysThePendingText) {
    frmDocument& router = woken_router();
    state.Copy_To_Running = -1;
    state.Pending_Action_Text = "hostname R9\r\n";
    executor.next_console_state = "LOADING-CONFIG";
    const std::string shown = printed(router, [&] { type(router, "show version\n"); });
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"LoadRouterConfig"});
    EXPECT_EQ(recorder.words, std::vector<std::string>{"hostname R9\r\n"});
    EXPECT_EQ(state.Copy_To_Running, 0);
    // The final message is 48 characters long including its leading line break, so this compares
    // exactly the end of the output. The prompt still says Router because the recorder only notes
    // the configuration text and does not apply it.
    EXPECT_EQ(shown.substr(shown.size() - 48), "\r\n445 bytes copied in 0.644 secs (111 bytes/sec)");
    EXPECT_EQ(input(router), "Router>");
}

TEST_F(KeysWithRecorder, DialogueStatesShowTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"EXTENDED-PING", "Protocol [ip]:"},
        {"YES-NO", "Erasing the nvram filesystem will remove all files! Continue? [confirm]"},
        {"WAITING-FOR-A-RETURN", ""},
        {"SKIP-PROMPT-TFTP-RUN", "Address or name of remote host []?"},
        {"TELNET-PASSWORD", ""},
    };
    // YES-NO shows this pending text itself as its question, while the other states have lines of
    // their own or, like TELNET-PASSWORD, show an empty one without a prompt.
    state.Pending_Action_Text = "Erasing the nvram filesystem will remove all files! Continue? [confirm]";
    for (const auto& [word, line] : cases) {
        frmDocument& router = woken_router();
        executor.next_console_state = word;
        type(router, "show version\n");
        EXPECT_EQ(input(router), line) << word;
    }
}

TEST_F(KeysWithRecorder, YesNoTakesTheKeyAsItsAnswerAndNoPartOfTheLine) {
    frmDocument& router = woken_router();
    router.Record.Console_State = "YES-NO";
    key(router, 'y');
    // 121 is the code of y. The handler has cleared the state by the time of the redraw, so the
    // normal prompt is back, without the y behind it.
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Handle_Yes_No_Prompts 121"});
    EXPECT_EQ(input(router), "Router>");
}

TEST_F(KeysWithRecorder, WaitingForAReturn) {
    frmDocument& router = woken_router();
    router.Record.Banner_Motd = "\r\nAuthorised users only\r\n";
    router.Record.Console_Password = "cisco";
    router.Record.Console_State = "WAITING-FOR-A-RETURN";
    // Only Enter ends this state; a letter is swallowed and the line stays empty.
    key(router, 'a');
    EXPECT_EQ(input(router), "");
    EXPECT_EQ(router.Record.Console_State, "WAITING-FOR-A-RETURN");

    const std::string shown = printed(router, [&] { key(router, kEnter); });
    // The banner with both its line breaks is 25 characters long and comes first. Since a console
    // password is set, the console then asks for it, marked by Password_State 2, instead of
    // showing the prompt.
    EXPECT_EQ(shown.substr(0, 25), "\r\nAuthorised users only\r\n");
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_EQ(router.Record.Password_State, 2);
    EXPECT_EQ(input(router), "Password:");

    // The password prompt takes every key.
    recorder.calls.clear();
    key(router, 'c');
    // 99 is the code of c. The key goes to the password routine and not into the command line.
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"password_handle 99"});
}

TEST_F(KeysWithRecorder, CopyDialogueAsksForHostAndFile) {
    frmDocument& router = woken_router();
    router.Record.Cli_Mode = 3;
    router.Record.Prompt_Suffix = "#";
    executor.next_console_state = "SKIP-PROMPT-TFTP-RUN";
    type(router, "copy tftp running-config\n");
    EXPECT_EQ(input(router), "Address or name of remote host []?");
    std::string shown = printed(router, [&] { type(router, " 10.1.1.1 \n"); });
    EXPECT_EQ(shown, "\r\nAddress or name of remote host []? 10.1.1.1 ");
    EXPECT_EQ(input(router), "Source filename []?");
    shown = printed(router, [&] { type(router, "r1-confg\n"); });
    EXPECT_EQ(shown, "\r\nSource filename []?r1-confg");
    // The two answers complete the command, which is run with a <word> for each. "copy tftp
    // running-config" fills words 1 to 3, so the host becomes word 4 and the file name word 5.
    EXPECT_EQ(executor.runs.back().command, "copy tftp running-config <word> <word>");
    EXPECT_EQ(state.Current_Command_Context.Command_Words[4], "10.1.1.1");
    EXPECT_EQ(state.Current_Command_Context.Command_Words[5], "r1-confg");
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_EQ(input(router), "Router#");
}

TEST_F(KeysWithRecorder, BannerLinesCollectAndNoFollowUpRuns) {
    frmDocument& router = woken_router();
    router.Record.Console_State = "BANNER";
    type(router, "Hi");
    // In the banner state the input line has no prompt. Typed_Text gathers the lines with their
    // line breaks, while Do_Banner is given the line without one.
    EXPECT_EQ(input(router), "Hi");
    EXPECT_EQ(router.Typed_Text, "Hi");
    const std::string shown = printed(router, [&] { key(router, kEnter); });
    EXPECT_EQ(shown, "Hi\r\n");
    EXPECT_EQ(router.Typed_Text, "Hi\r\n");
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Do_Banner Hi"});
}

TEST_F(KeysWithRecorder, CatosHelpComesWithEnter) {
    frmDocument& cat = woken_router();
    cat.Record.Device_Type = "Switch5000";
    cat.Record.Password_State = 0;
    recorder.calls.clear();
    type(cat, "show?");
    key(cat, kEnter);
    // The "?" is taken off again before the help routine sees the line. Enter then leaves "show"
    // standing for further typing and runs nothing.
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Cat_Enter_Help show"});
    EXPECT_EQ(input(cat), "Router>show");
    EXPECT_TRUE(executor.runs.empty());
}

TEST_F(KeysWithRecorder, KeysOfATelnetSessionGoToTheTarget) {
    frmDocument& a = woken_router();
    frmDocument& b = woken_router();
    b.Record.Hostname = "Bee";
    // The target is the number of the window, and b is the second one opened. From here on, keys
    // typed at a are handled by b, under b's prompt.
    a.Record.Telnet_Target = 2;
    type(a, "sh");
    // The session has a line of its own at the target: the originator shows
    // it, and the target's own console line is left as it was.
    EXPECT_EQ(input(a), "Bee>sh");
    EXPECT_EQ(b.Vty_Input_Line(1), "Bee>sh");
    EXPECT_EQ(input(b), "Router>");
    EXPECT_EQ(b.Pending_Line(0), "");

    // Ctrl-^ goes to the target (no text there); "x" then ends the session and
    // is handled as a blank on this console.
    key(a, kCtrlCaret);
    key(a, 'x');
    EXPECT_EQ(follow_ups(), std::vector<std::string>{"Suspend_Telnet_Session"});
    EXPECT_EQ(a.Record.Telnet_Target, 0);
    // What was typed at the target stays with the session's line there.
    EXPECT_EQ(input(a), "Router> ");
    EXPECT_EQ(b.Vty_Input_Line(1), "Bee>sh");
    EXPECT_EQ(b.Pending_Line(0), "");
}

TEST_F(KeysTest, ACircleOfTelnetTargetsEnds) {
    frmDocument& a = woken_router();
    frmDocument& b = woken_router();
    a.Record.Telnet_Target = 2;
    b.Record.Telnet_Target = 1;
    // Each console telnetted into the other: a key goes to the session's
    // line at the target, which opened no session, and ends there.
    int16_t k = 'a';
    // Called directly so that the key can be read back: 0 shows that it was used up at the target
    // and was not passed on round the circle.
    a.PArse_KeySTroke(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(b.Vty_Input_Line(1), "Router>a");
    EXPECT_EQ(input(b), "Router>");
    EXPECT_EQ(log_text().find("Out of stack space"), std::string::npos);
    EXPECT_FALSE(state.console_busy());

    // No window has this number. The key ends with an entry in the log instead of reaching a
    // console.
    a.Record.Telnet_Target = 150;
    key(a, 'b');
    EXPECT_NE(log_text().find("PArse KeySTroke() - frmDocument - 91 - "), std::string::npos);
}

TEST_F(KeysTest, TelnetClientsKeepTheirOwnPendingLine) {
    frmDocument& a = woken_router();
    frmDocument& b = woken_router();
    // Two clients are connected, each bound to one window by its number as text, with a socket of
    // its own. Their typing is interleaved below, so a shared buffer would mix "sho", "con" and
    // "w".
    state.Telnet_Slot_Count = 2;
    state.Telnet_Sessions[1].Bound_Device = "1";
    state.Telnet_Sessions[1].Socket_Index = 1;
    state.Telnet_Sessions[2].Bound_Device = "2";
    state.Telnet_Sessions[2].Socket_Index = 2;
    client_type(a, 1, "sho");
    client_type(b, 2, "con");
    client_type(a, 1, "w");
    EXPECT_EQ(input(a), "Router>show");
    EXPECT_EQ(state.Telnet_Session_Context(2).Saved_Input_Lines[0], "con");
    // The window's keyboard is one more client of its console, with a line
    // of its own: it types nothing into the client's line, nor the client
    // into its.
    type(a, "clock");
    EXPECT_EQ(input(a), "Router>clock");
    EXPECT_EQ(a.Pending_Line(1), "show");
    client_type(a, 1, " version");
    EXPECT_EQ(a.Pending_Line(1), "show version");
    EXPECT_EQ(a.Pending_Line(0), "clock");
}

}  // namespace
}  // namespace console_test

namespace console_test {
namespace {

// Program code that types into the console from inside a key, without end.
struct Self_Typing : Console_Dialogues {
    int calls = 0;
    // Presses Tab again from inside the handling of a Tab, so each key opens another one within
    // itself until the console refuses.
    void Tab_Completion(frmDocument& w) override {
        ++calls;
        int16_t tab = 9;
        w.txtin_KeyPress(tab);
    }
};

TEST_F(KeysTest, KeysTypedFromInsideAKeyAreBounded) {
    Self_Typing dialogues;
    state.set_dialogues(&dialogues);
    frmDocument& router = woken_router();
    key(router, 9);
    // Each key that is let in calls the routine once, so the number of calls equals the depth
    // limit; the key beyond it is refused and logged. The console must not remain busy after the
    // nested keys have returned.
    EXPECT_EQ(dialogues.calls, Strovan_State::kMaxKeyDepth);
    EXPECT_NE(log_text().find("PArse KeySTroke() - frmDocument - 28 - Out of stack space"), std::string::npos);
    EXPECT_FALSE(state.console_busy());
    // The dialogue object is local to this test, so the state has to let go of it before it is
    // destroyed.
    state.set_dialogues(nullptr);
}

}  // namespace
}  // namespace console_test
