// The command history, typed key by key: the exec and configuration lists,
// recall with Ctrl-P / Ctrl-N and the arrows, repeated lines, the ten-entry
// reach and the wrap after a hundred entries.

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

constexpr int16_t kEnter = 13, kCtrlN = 14, kCtrlP = 16, kCtrlZ = 26;
constexpr int16_t kUpArrow = 38, kDownArrow = 40;

class HistoryTest : public Console_Test {
protected:
    // Types each line and Enter.
    static void enter_lines(frmDocument& window, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) type(window, line + "\n");
    }
};

TEST_F(HistoryTest, RecallWalksBackFromTheNewestAndForwardToTheTypedLine) {
    frmDocument& router = woken_router();
    enter_lines(router, {"show version", "show ip route", "systat"});
    type(router, "sys");

    struct Step {
        int16_t key;
        std::string line;
    };
    const std::vector<Step> steps = {
        {kCtrlP, "systat"},        {kCtrlP, "show ip route"}, {kCtrlP, "show version"},
        {kCtrlP, ""},              {kCtrlP, ""},  // past the oldest: the empty slot 0, and there it stays
        {kCtrlN, ""},              {kCtrlN, "show version"},  {kCtrlN, "show ip route"},
        {kCtrlN, "systat"},        {kCtrlN, "sys"},  // back at the line typed before the recall
        {kCtrlN, "sys"},           {kCtrlP, ""},     // the slot after the newest entry
        {kCtrlP, "systat"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        key(router, steps[i].key);
        EXPECT_EQ(input(router), "Router>" + steps[i].line);
    }
    // That last Ctrl-P made the empty line the saved one.
    EXPECT_EQ(router.Record.History.Saved_Line, "");
    key(router, kCtrlN);
    key(router, kCtrlN);
    EXPECT_EQ(input(router), "Router>");
}

TEST_F(HistoryTest, ArrowsRecallLikeCtrlPAndCtrlN) {
    frmDocument& router = woken_router();
    enter_lines(router, {"show version", "systat"});
    router.txtin_KeyUp(kUpArrow, 0);
    router.txtin_KeyUp(kUpArrow, 0);
    EXPECT_EQ(input(router), "Router>show version");
    router.txtin_KeyUp(kDownArrow, 0);
    router.txtin_KeyUp(kDownArrow, 0);
    EXPECT_EQ(input(router), "Router>systat");
    // The recalled line runs like a typed one, and Enter ends the recall.
    key(router, kEnter);
    EXPECT_EQ(executor.runs.back().command, "systat");
    EXPECT_EQ(router.Record.History.Recall_Index, 0);
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>systat");
}

TEST_F(HistoryTest, RepeatedLinesAndBlankLines) {
    frmDocument& router = woken_router();
    const History_Record& history = router.Record.History;
    enter_lines(router, {"show version", "show version", "  ", "", "Show version", "enable"});
    // An exec line equal to the newest entry is not stored again; case
    // counts; blank lines are never stored.
    EXPECT_EQ(history.Exec_History_Count, 3);
    EXPECT_EQ(history.Exec_History[1], "show version");
    EXPECT_EQ(history.Exec_History[2], "Show version");
    EXPECT_EQ(history.Exec_History[3], "enable");

    // The configuration list stores a repeated line once more while it holds
    // a single entry, and compares from then on.
    enter_lines(router, {"configure terminal", "hostname R1", "hostname R1", "hostname R1"});
    EXPECT_EQ(history.Exec_History_Count, 4);
    EXPECT_EQ(history.Config_History_Count, 2);
    EXPECT_EQ(history.Config_History[1], "hostname R1");
    EXPECT_EQ(history.Config_History[2], "hostname R1");
}

TEST_F(HistoryTest, EachModeRecallsItsOwnList) {
    frmDocument& router = woken_router();
    enter_lines(router, {"enable", "configure terminal", "hostname R1", "interface e0", "shutdown"});
    const History_Record& history = router.Record.History;
    EXPECT_EQ(history.Exec_History_Count, 2);
    EXPECT_EQ(history.Config_History_Count, 3);

    // Interface mode reads the configuration list.
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "R1(config-if)#shutdown");
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "R1(config-if)#interface e0");

    // Ctrl-Z changes the mode without an Enter: the recall goes on in the
    // exec list from the same position (|2 - 1| = slot 1).
    key(router, kCtrlZ);
    key(router, kCtrlN);
    EXPECT_EQ(input(router), "R1#enable");
    key(router, kEnter);
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "R1#enable");
}

TEST_F(HistoryTest, RecallReachesTenEntries) {
    frmDocument& router = woken_router();
    for (int n = 1; n <= 12; ++n) type(router, "ping " + std::to_string(n) + "\n");
    for (int press = 1; press <= 10; ++press) key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>ping 3");  // the tenth newest
    key(router, kCtrlP);
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>ping 3");
    key(router, kCtrlN);
    EXPECT_EQ(input(router), "Router>ping 3");
    key(router, kCtrlN);
    EXPECT_EQ(input(router), "Router>ping 4");
}

TEST_F(HistoryTest, HundredthEntryWrapsTheList) {
    frmDocument& router = woken_router();
    const History_Record& history = router.Record.History;
    for (int n = 1; n <= 100; ++n) type(router, "ping " + std::to_string(n) + "\n");
    EXPECT_EQ(history.Exec_History_Count, 0);
    EXPECT_EQ(history.Exec_History_Wrapped, -1);
    EXPECT_EQ(history.Exec_History[100], "ping 100");
    // Right after the wrap the recall starts at the empty slot 0.
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>");
    key(router, kEnter);

    enter_lines(router, {"ping 101", "ping 102"});
    EXPECT_EQ(history.Exec_History_Count, 2);
    EXPECT_EQ(history.Exec_History[1], "ping 101");
    EXPECT_EQ(history.Exec_History[3], "ping 3");  // older entries stay until overwritten
    key(router, kCtrlP);
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>ping 101");
    key(router, kCtrlP);
    EXPECT_EQ(input(router), "Router>");  // only entries since the wrap are reached
}

TEST_F(HistoryTest, TelnetLoginLineIsNotStored) {
    frmDocument& router = woken_router();
    router.Record.Console_State = "TELNET-PASSWORD";
    type(router, "letmein\n");
    EXPECT_EQ(router.Record.History.Exec_History_Count, 0);
    key(router, kCtrlP);
    EXPECT_EQ(router.Command_Line.find("letmein"), std::string::npos);
}

}  // namespace
}  // namespace console_test
