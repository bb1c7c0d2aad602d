// The console dialogues, typed key by key: banner entry, the erase
// confirmation and the extended ping; each ends in an ordinary command line.

#include <filesystem>

#include "simulator/console/console_dialogues.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

// Key codes as key() takes them. The control keys are the letter's place in the alphabet, C being
// 3 and Z being 26.
constexpr int16_t kCtrlC = 3, kBackspace = 8, kTab = 9, kEnter = 13, kCtrlZ = 26, kQuestion = 63;

// Both the executor below and the checks use this text: it is stored as the pending action when
// the question opens and compared with the input line while it waits.
const std::string kEraseQuestion(console_dialogues::kEraseQuestion);

// What the router executor does for the commands that open the dialogues,
// and the ping builder as the extended ping calls it.
class Dialogue_Executor : public Test_Executor {
public:
    // One call of Do_Ping as it came in. state_seen has to be captured at that moment, because
    // Do_Ping changes the console state before it returns.
    struct Ping_Call {
        std::string host;
        std::string extra;
        std::string state_seen;
    };
    std::vector<Ping_Call> pings;
    // When set, Do_Ping reports an unknown host and ends the dialogue instead of starting a ping.
    bool refuse_host = false;

    // Only opens a dialogue by setting Console_State; the keys that follow are then handled by the
    // dialogue code. Keywords are recognised by their expanded form, while text that belongs to
    // the user, such as the delimiter, comes from the words as typed. Other commands go to the
    // base executor, which records them.
    void Execute_Command(Strovan_State& state) override {
        Command_Context& context = state.Current_Command_Context;
        Device_Record& device = state.Current_Device_Record();
        const std::string& first = context.Expanded_Words[1];
        if (first == "banner" && context.Expanded_Words[2] == "motd") {
            device.Console_State = "BANNER";
            device.Prompt_Suffix.clear();
            // The whole typed word is kept, but the message names only its first character: for
            // "xyz" the banner ends at the first x.
            device.Banner_Delimiter = context.Command_Words[3];
            device.Output_Text = "\r\nEnter the text followed by the '" + device.Banner_Delimiter.substr(0, 1) +
                                 "' to finish\r\n";
            device.Output_Ready = -1;
        } else if (first == "erase") {
            // Without a startup configuration there is nothing to confirm, so a message is printed
            // and the console state stays as it was.
            if (device.Startup_Config.empty()) {
                device.Output_Text = "\r\n%% Non-volatile configuration memory is not present\r\n";
                device.Output_Ready = -1;
            } else {
                device.Console_State = "YES-NO";
                // The confirmation acts only while this exact text is still pending, so it has to
                // be the dialogue's own question.
                state.Pending_Action_Text = kEraseQuestion;
            }
        } else if (first == "ping" && context.Command_Words[2].empty()) {
            // Only a ping without a target comes here; "ping" with a host falls through to the
            // base executor.
            device.Console_State = "EXTENDED-PING";
        } else {
            Test_Executor::Execute_Command(state);
        }
    }

    // Decides how the dialogue ends. On success the state becomes PINGING and the console goes on
    // to call a network sender. On refusal the state is emptied and an error is ready for
    // printing, so no sender is called. host and extra are references, so they are recorded before
    // extra is emptied.
    void Do_Ping(Strovan_State& state, std::string& host, std::string& extra) override {
        Device_Record& device = state.Current_Device_Record();
        pings.push_back({host, extra, device.Console_State});
        if (refuse_host) {
            device.Output_Text = "\r\n% Unrecognized host or address, or protocol not running.\r\n";
            device.Output_Ready = -1;
            device.Console_State.clear();
            return;
        }
        device.Console_State = "PINGING";
        extra.clear();
    }
};

// The ping senders: record the call, print a result, empty the state.
struct Ping_Network : Network_Services {
    std::vector<std::string> calls;
    std::string state_seen;
    // Stands in for a whole ping. The state is noted before it is emptied, and emptying it is what
    // returns the console to its command line.
    void send(frmDocument& window, const std::string& name) {
        calls.push_back(name);
        state_seen = window.Record.Console_State;
        window.Record.Console_State.clear();
        window.Record.Output_Text = "\r\n!!!!!";
        window.Record.Output_Ready = -1;
    }
    // Both senders do the same work, so the recorded name is what tells the tests which one the
    // console chose.
    void ip_ping_execute(frmDocument& window) override { send(window, "ip_ping_execute"); }
    void switch_ip_ping_execute(frmDocument& window) override { send(window, "switch_ip_ping_execute"); }
};

class DialogueTest : public Console_Test {
protected:
    // Runs the base set-up first and then replaces its parser, executors and network. "ping" needs
    // a path with and one without a host, otherwise the bare command that opens the dialogue would
    // not be in the table.
    void SetUp() override {
        Console_Test::SetUp();
        std::vector<Command_Path_Record> table = test_table();
        table.push_back(path("router", "globmode", {"banner", "motd", "WORD"}));
        table.push_back(path("router", "privmode", {"erase", "startup-config"}));
        table.push_back(path("router", "privmode", {"ping"}));
        table.push_back(path("router", "privmode", {"ping", "WORD"}));
        Install_Command_Parser(std::make_unique<Parser_Class>(table));
        state.set_executors(&dialogue_executor);
        state.set_network(&network);
    }
    // The network is a member of this fixture, so the state's pointer to it is withdrawn before
    // the base tears down.
    void TearDown() override {
        state.set_network(nullptr);
        Console_Test::TearDown();
    }

    // Creates a new router on each call and brings it to privileged mode by keystrokes, so a loop
    // over cases starts each one with a fresh console. The prompt check makes a failed start
    // visible before the dialogue itself is blamed.
    frmDocument& privileged_router(const std::string& series = "2600", const std::string& model = "2621") {
        frmDocument& router = new_router(series, model);
        key(router, kEnter);
        type(router, "enable\n");
        EXPECT_EQ(input(router), "Router#");
        return router;
    }

    frmDocument& configuring_router() {
        frmDocument& router = privileged_router();
        type(router, "configure terminal\n");
        EXPECT_EQ(input(router), "Router(config)#");
        return router;
    }

    Dialogue_Executor dialogue_executor;
    Ping_Network network;
};

TEST_F(DialogueTest, BannerLinesUpToTheDelimiter) {
    struct Case {
        std::string delimiter;
        std::vector<std::string> lines;  // typed after "banner motd <delimiter>"
        std::string banner;
    };
    // Lines are joined with a line break and the delimiter is left out together with everything
    // after it. An empty first line therefore leaves a leading break, and "Zone x marks" with
    // delimiter x keeps "Zone " with its blank. The question mark and the tab are plain text here,
    // while backspace still edits: "typo!" becomes "typo?".
    const std::vector<Case> cases = {
        {"#", {"line1", "line2#"}, "line1\r\nline2"},
        {"#", {"Welcome#"}, "Welcome"},
        {"#", {"#"}, ""},
        {"#", {"", "after blank#ignored"}, "\r\nafter blank"},
        {"xyz", {"Hello", "Zone x marks"}, "Hello\r\nZone "},  // the first character ends it
        {"%", {"Any questions?", "Tab\there%"}, "Any questions?\r\nTab\there"},
        {"#", {"typo!\b?", "ok#"}, "typo?\r\nok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delimiter '" + c.delimiter + "', first line '" + c.lines.front() + "'");
        frmDocument& router = configuring_router();
        type(router, "banner motd " + c.delimiter + "\n");
        ASSERT_EQ(router.Record.Console_State, "BANNER");
        EXPECT_EQ(input(router), "");
        for (const std::string& line : c.lines) {
            for (char ch : line) {
                // Turns the escapes in the case texts into key codes, so that each character
                // reaches the console as a single key press.
                const int16_t code = ch == '\b' ? kBackspace : ch == '\t' ? kTab : ch == '?' ? kQuestion : ch;
                key(router, code);
            }
            key(router, kEnter);
        }
        EXPECT_EQ(router.Record.Banner_Motd, c.banner);
        EXPECT_EQ(router.Record.Console_State, "");
        // Finishing the banner stays in configuration mode, which is mode 4 here; breaking it off
        // leads to mode 3, as a later test shows.
        EXPECT_EQ(router.Record.Cli_Mode, 4);
        EXPECT_EQ(input(router), "Router(config)#");
        // Anything left in these buffers would turn up in front of the next command.
        EXPECT_TRUE(router.Typed_Text.empty());
        EXPECT_TRUE(router.Banner_Line.empty());
        // The console goes on with an empty line.
        key(router, 'x');
        EXPECT_EQ(input(router), "Router(config)#x");
    }
}

TEST_F(DialogueTest, BannerScreenAndHistory) {
    frmDocument& router = configuring_router();
    EXPECT_EQ(printed(router, [&] { type(router, "banner motd #\n"); }),
              "\r\nRouter(config)#banner motd #\r\nEnter the text followed by the '#' to finish\r\n");
    type(router, "abc");
    EXPECT_EQ(input(router), "abc");  // the input line shows only the banner line
    // A banner line is echoed without a prompt and without a line break in front, unlike the
    // command line above.
    EXPECT_EQ(printed(router, [&] { key(router, kEnter); }), "abc\r\n");
    EXPECT_EQ(printed(router, [&] { type(router, "d#\n"); }), "d#\r\n");
    EXPECT_EQ(router.Record.Banner_Motd, "abc\r\nd");
    // Banner lines are kept in the configuration history.
    const History_Record& history = router.Record.History;
    // The history is read from slot 1 upwards. The two banner lines take slots 2 and 3, which
    // leaves the first for the banner command typed before them.
    ASSERT_EQ(history.Config_History_Count, 3);
    EXPECT_EQ(history.Config_History[2], "abc");
    EXPECT_EQ(history.Config_History[3], "d#");
}

TEST_F(DialogueTest, CtrlCOrCtrlZBreaksOffTheBanner) {
    for (int16_t breaker : {kCtrlC, kCtrlZ}) {
        SCOPED_TRACE(breaker);
        frmDocument& router = configuring_router();
        router.Record.Banner_Motd = "old banner";
        // Leaves one finished line and one half typed, so breaking off has to discard both the
        // collected text and the current line.
        type(router, "banner motd #\nnew text\nmore");
        key(router, breaker);
        EXPECT_EQ(router.Record.Console_State, "");
        EXPECT_EQ(router.Record.Banner_Motd, "old banner");
        // The break leaves configuration mode as well as the banner, so the prompt is the
        // privileged one.
        EXPECT_EQ(router.Record.Cli_Mode, 3);
        EXPECT_EQ(input(router), "Router#");
        EXPECT_TRUE(router.Typed_Text.empty());
        type(router, "show version\n");
        // If "more" were still in the line, the recorded command would begin with it.
        EXPECT_EQ(dialogue_executor.runs.back().command, "show version");
    }
}

TEST_F(DialogueTest, EraseAsksForConfirmation) {
    struct Case {
        int16_t answer;
        bool erased;
        std::string input_after;
    };
    // Only Enter confirms. Other keys, including y, end the question and keep the startup
    // configuration.
    const std::vector<Case> cases = {
        {kEnter, true, "Router#"},
        // The key answered the question: none of them is left in the line.
        {'y', false, "Router#"},
        {'n', false, "Router#"},
        {kCtrlC, false, "Router#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        frmDocument& router = privileged_router();
        router.Record.Startup_Config = "hostname R1\r\n";
        type(router, "erase startup-config\n");
        EXPECT_EQ(router.Record.Console_State, "YES-NO");
        EXPECT_EQ(input(router), kEraseQuestion);

        const std::string out = printed(router, [&] { key(router, c.answer); });
        const std::string confirmation = "\r\n" + kEraseQuestion + "\r\n[OK]\r\nErase of nvram: complete\r\n";
        // rfind with position 0 tests for a prefix, so whatever is printed after the expected text
        // is not compared.
        EXPECT_EQ(out.rfind(c.erased ? confirmation : "\r\n" + kEraseQuestion, 0), 0u) << out;
        EXPECT_EQ(router.Record.Startup_Config.empty(), c.erased);
        EXPECT_EQ(router.Record.Console_State, "");
        // The pending text is emptied whichever way the question ends, so a later confirmation
        // does not find an old one.
        EXPECT_EQ(state.Pending_Action_Text, "");
        EXPECT_EQ(input(router), c.input_after);
        type(router, "show version\n");
        EXPECT_EQ(dialogue_executor.runs.back().command, "show version");
    }
}

// Pending_Action_Text is held once in the shared state, not per console, so it can be overwritten
// while a question waits. Enter must then close the confirmation without erasing anything.
TEST_F(DialogueTest, AQuestionThatIsNoLongerPendingEndsTheConfirmation) {
    frmDocument& router = privileged_router();
    router.Record.Startup_Config = "hostname R1\r\n";
    type(router, "erase startup-config\n");
    state.Pending_Action_Text = "hostname Other\r\n";  // another console's configuration text
    key(router, kEnter);
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_EQ(router.Record.Startup_Config, "hostname R1\r\n");
    EXPECT_EQ(input(router), "Router#");
}

// Types one answer into the extended ping and checks the next question.
struct Ping_Step {
    // Typed without its line end, which the test adds; an empty answer accepts the default shown
    // in brackets.
    std::string answer;
    std::string next_question;  // the input line afterwards
};

TEST_F(DialogueTest, ExtendedPingCollectsItsParameters) {
    struct Case {
        std::string name;
        std::vector<Ping_Step> steps;
        std::string host;
        std::string extra;
    };
    const std::vector<Case> cases = {
        {"defaults",
         {{"", "Target IP address: "},
          {"10.1.1.1", "Repeat count [5]: "},
          {"", "Datagram size [100]: "},
          {"", "Timeout in seconds [2]:"},
          {"", "Extended commands [n]:"},
          {"", "Sweep range of sizes [n]:"},
          {"", "Router#"}},
         "10.1.1.1",
         "IP,10.1.1.1,5,100,2"},
        {"extended",
         {{"ip", "Target IP address: "},
          {"10.1.1.1", "Repeat count [5]: "},
          {"3", "Datagram size [100]: "},
          {"200", "Timeout in seconds [2]:"},
          {"4", "Extended commands [n]:"},
          {"Y", "Source address or interface:"},
          {"10.0.0.1", "Type of service [0]:"},
          {"", "Set DF bit in IP header? [no]:"},
          {"", "Validate reply data? [no]:"},
          {"", "Data pattern [0xABCD]:"},
          {"", "Loose, Strict, Record, Timestamp, Verbose[none]:"},
          {"", "Sweep range of sizes [n]:"},
          {"", "Router#"}},
         "10.1.1.1",
         "IP,10.1.1.1,3,200,4,10.0.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The executor and the network are shared by the cases, so their records are emptied for
        // each one.
        dialogue_executor.pings.clear();
        network.calls.clear();
        frmDocument& router = privileged_router();
        type(router, "ping\n");
        EXPECT_EQ(router.Record.Console_State, "EXTENDED-PING");
        EXPECT_EQ(input(router), "Protocol [ip]:");
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("answer " + std::to_string(i));
            // Read before typing, because the console echoes the old question together with its
            // answer and by then the input line already shows the next one.
            const std::string question = input(router);
            const std::string out = printed(router, [&] { type(router, c.steps[i].answer + "\n"); });
            // The question line is echoed with its answer.
            EXPECT_EQ(out.rfind("\r\n" + question + c.steps[i].answer, 0), 0u) << out;
            EXPECT_EQ(input(router), c.steps[i].next_question);
        }
        ASSERT_EQ(dialogue_executor.pings.size(), 1u);
        EXPECT_EQ(dialogue_executor.pings[0].host, c.host);
        EXPECT_EQ(dialogue_executor.pings[0].extra, c.extra);
        // These two states fix the order: Do_Ping is called while the dialogue is still open, it
        // sets PINGING, and only then is the sender called.
        EXPECT_EQ(dialogue_executor.pings[0].state_seen, "EXTENDED-PING");
        EXPECT_EQ(network.calls, std::vector<std::string>{"ip_ping_execute"});
        EXPECT_EQ(network.state_seen, "PINGING");
        // The result is printed once; the dialogue's fields start afresh.
        EXPECT_EQ(screen(router).substr(screen(router).size() - 7), "\r\n!!!!!");
        EXPECT_EQ(router.Record.Output_Ready, 0);
        EXPECT_EQ(router.Record.Console_State, "");
        // Question 0 is the protocol question. A leftover number or answer would make the next
        // extended ping start in the middle or with text already filled in.
        EXPECT_EQ(router.Ping_Question, 0);
        EXPECT_TRUE(router.Ping_Parameters.empty() && router.Ping_Target.empty() && router.Ping_Answer.empty());
        // The console works again.
        type(router, "show version\n");
        EXPECT_EQ(dialogue_executor.runs.back().command, "show version");
    }
}

TEST_F(DialogueTest, ExtendedPingAnswersTakeNoControlTextAndHaveALimit) {
    frmDocument& router = privileged_router();
    type(router, "ping\n");
    ASSERT_EQ(router.Record.Console_State, "EXTENDED-PING");
    // Only the escape character itself is dropped; the printable characters behind it stay, so
    // "i[2Jp" remains.
    type(router, "i\x1b[2Jp");
    EXPECT_EQ(router.Ping_Answer, "i[2Jp");
    EXPECT_EQ(input(router), "Protocol [ip]:i[2Jp");
    // Emptied directly so that the limit below is measured from nothing. Of the ten keys too many
    // none is stored.
    router.Ping_Answer.clear();
    type(router, std::string(frmDocument::kMaxInputLine + 10, 'x'));
    EXPECT_EQ(router.Ping_Answer.size(), frmDocument::kMaxInputLine);
}

TEST_F(DialogueTest, ExtendedPingOfASwitchModelUsesTheSwitchSender) {
    // The model decides which sender is used; the dialogue and its questions are the same as on a
    // router.
    frmDocument& router = privileged_router("2900", "2950");
    // After "ping" come a blank protocol and the target. The five blank answers after it are
    // repeat count, size, timeout, extended commands and sweep.
    type(router, "ping\n\n10.1.1.9\n\n\n\n\n\n");
    EXPECT_EQ(network.calls, std::vector<std::string>{"switch_ip_ping_execute"});
}

TEST_F(DialogueTest, ExtendedPingAnswersAreEditedWithBackspace) {
    frmDocument& router = privileged_router();
    type(router, "ping\n\n");
    EXPECT_EQ(input(router), "Target IP address: ");
    key(router, kBackspace);  // nothing to remove: the question stays whole
    EXPECT_EQ(input(router), "Target IP address: ");
    type(router, "10.1.1.19");
    key(router, kBackspace);
    EXPECT_EQ(input(router), "Target IP address: 10.1.1.1");
    // The first line end finishes the target and the other five accept the defaults, which
    // completes the dialogue.
    type(router, "\n\n\n\n\n\n");
    ASSERT_EQ(dialogue_executor.pings.size(), 1u);
    EXPECT_EQ(dialogue_executor.pings[0].host, "10.1.1.1");
}

TEST_F(DialogueTest, ExtendedPingCanBeBrokenOff) {
    for (int16_t breaker : {kCtrlC, kCtrlZ}) {
        SCOPED_TRACE(breaker);
        frmDocument& router = privileged_router();
        // Breaks off with the target already stored and the repeat count half typed, so both the
        // kept answers and the current one have to be dropped.
        type(router, "ping\n\n10.1.1.1\n5");
        key(router, breaker);
        EXPECT_EQ(router.Record.Console_State, "");
        EXPECT_EQ(input(router), "Router#");
        EXPECT_EQ(router.Ping_Question, 0);
        EXPECT_TRUE(router.Ping_Target.empty());
        EXPECT_TRUE(dialogue_executor.pings.empty());
        EXPECT_TRUE(network.calls.empty());
        // A new extended ping starts with the first question.
        type(router, "ping\n");
        // The protocol question shows that the question number was reset, and the blank answer
        // after it that the dialogue advances normally again.
        EXPECT_EQ(input(router), "Protocol [ip]:");
        type(router, "\n");
        EXPECT_EQ(input(router), "Target IP address: ");
        key(router, kCtrlC);
    }
}

TEST_F(DialogueTest, ExtendedPingToAnUnknownHostSendsNothing) {
    dialogue_executor.refuse_host = true;
    frmDocument& router = privileged_router();
    // Stops one answer short: the sweep question is still open, so the Enter below triggers the
    // ping and its output can be captured alone.
    type(router, "ping\n\nnowhere\n\n\n\n\n");
    const std::string out = printed(router, [&] { key(router, kEnter); });
    EXPECT_NE(out.find("% Unrecognized host or address, or protocol not running."), std::string::npos);
    // The refusal emptied the state instead of setting PINGING, so the console must not go on to a
    // sender.
    EXPECT_TRUE(network.calls.empty());
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_EQ(input(router), "Router#");
}

TEST_F(DialogueTest, RealCommandTableOpensTheDialogues) {
    // Replaces the small table from the set-up with the one in the program folder. The check below
    // is fatal, because with an empty table no command would open a dialogue.
    Install_Command_Parser(std::make_unique<Parser_Class>(std::filesystem::path(TESSELT_PROGRAM_DIR) / "mscon43.dll"));
    ASSERT_EQ(Command_Parser().load_problem(), "");
    frmDocument& router = privileged_router();
    router.Record.Startup_Config = "hostname R1\r\n";

    // Text after the delimiter on the command line does not enter the banner: "Hello" is left out
    // and only "World" remains.
    type(router, "conf t\nbanner motd % Hello\nWorld%\n");
    EXPECT_EQ(router.Record.Banner_Motd, "World");
    // Returns to privileged mode, where the erase and ping commands below are entered.
    key(router, kCtrlZ);

    // The second line end is the answer that confirms the question.
    type(router, "erase startup-config\n\n");
    EXPECT_EQ(router.Record.Startup_Config, "");

    type(router, "ping\n\n10.2.2.2\n\n\n\n\n\n");
    ASSERT_EQ(dialogue_executor.pings.size(), 1u);
    EXPECT_EQ(dialogue_executor.pings[0].extra, "IP,10.2.2.2,5,100,2");
    EXPECT_EQ(input(router), "Router#");
}

}  // namespace
}  // namespace console_test
