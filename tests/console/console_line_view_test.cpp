// Input lines for a telnet client: scrolled to the terminal's width, bounded
// in length, and TAB on a word that matches nothing.

#include <gtest/gtest.h>

#include "simulator/console/line_view.h"
#include "tests/console/console_fixture.h"
#include "tests/console/telnet_fixture.h"

namespace {

// Checks how a telnet client sees an input line that may be wider than its terminal, longer than
// the limit or given an unmatched TAB. The table tests call scrolled_line directly with a line,
// its prompt length, the caret's distance from the end and a width. The fixture tests send keys
// through a console window; with a client attached, the replies collect in a recording server. A
// scrolled view keeps the prompt, puts "$" where text is cut off and reports how far the caret
// stands from the end of the shown text.
struct View_Case {
    const char* name;
    std::string shown;
    std::size_t prompt;
    int caret_from_end;
    int width;
    std::string text;
    int caret_left;
};

class LineViewTest : public ::testing::TestWithParam<View_Case> {};

// The size check is strict, so a view leaves at least one column free: width 20 allows 19
// characters, 2 of prompt and 17 of line.
TEST_P(LineViewTest, ShowsWhatFitsWithDollarsWhereCut) {
    const View_Case& c = GetParam();
    const Line_View view = scrolled_line(c.shown, c.prompt, c.caret_from_end, c.width);
    EXPECT_EQ(view.text, c.text);
    EXPECT_EQ(view.caret_left, c.caret_left);
    EXPECT_LT(view.text.size(), static_cast<std::size_t>(c.width));
}

// In CutOnBothSides the caret stands between "r" and "s", 18 from the end. The 17 cells are "$",
// the 15 letters e to s, and "$", so the caret is 2 cells from the end, before "s$". The names
// become test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Views, LineViewTest,
    ::testing::Values(View_Case{"FitsAsItIs", "R>show", 2, 0, 20, "R>show", 0},
                      View_Case{"FitsCaretInside", "R>show", 2, 2, 20, "R>show", 2},
                      // room 17: the tail with "$" in front, caret at the end
                      View_Case{"CutOnTheLeftAtTheEnd", "R>abcdefghijklmnopqrstuvwxyz", 2, 0, 20,
                                "R>$klmnopqrstuvwxyz", 0},
                      View_Case{"CutOnTheRightAtTheStart", "R>abcdefghijklmnopqrstuvwxyz", 2, 26, 20,
                                "R>abcdefghijklmnop$", 17},
                      View_Case{"CutOnBothSides", "R>abcdefghijklmnopqrstuvwxyz0123456789", 2, 18, 20,
                                "R>$efghijklmnopqrs$", 2}),
    [](const ::testing::TestParamInfo<View_Case>& info) { return std::string(info.param.name); });

using console_test::Console_Test;
using console_test::Recording_Telnet_Server;

class ClientLineTest : public Console_Test {
protected:
    // The window is woken before slot 1 is bound to it. Device_Number 1 is assumed by the "1" in
    // Bound_Device, so the router must be the first window of the test.
    frmDocument& attached_router() {
        state.set_telnet_server(&server);
        frmDocument& router = woken_router();
        state.Telnet_Slot_Count = 1;
        state.Telnet_Sessions[1].Bound_Device = "1";
        state.Telnet_Sessions[1].Socket_Index = 1;
        state.Current_Telnet_Slot = 1;
        return router;
    }
    // The server is a member of this fixture, so the state has to let go of it before it is
    // destroyed.
    void TearDown() override {
        state.set_telnet_server(nullptr);
        Console_Test::TearDown();
    }
    std::string client_screen() const {
        std::string all;
        for (const auto& [slot, text] : server.sent) all += text;
        return all;
    }
    Recording_Telnet_Server server;
};

TEST_F(ClientLineTest, ALineTakesAtMostItsLimitAndRingsForMore) {
    frmDocument& router = attached_router();
    client_type(router, 1, std::string(frmDocument::kMaxInputLine + 50, 'a'));
    EXPECT_EQ(state.Current_Command_Context.Saved_Input_Lines[0], std::string(frmDocument::kMaxInputLine, 'a'));
    // Only messages that are a bell and nothing else count, one for each of the 50 keys past the
    // limit.
    EXPECT_EQ(std::count(server.sent.begin(), server.sent.end(), std::make_pair(int16_t{1}, std::string("\a"))), 50);
    // The window's line holds the same.
    EXPECT_EQ(input(router), "Router>" + std::string(frmDocument::kMaxInputLine, 'a'));
}

TEST_F(ClientLineTest, AWideLineTypedKeyByKeyShowsOnceScrolled) {
    frmDocument& router = attached_router();
    const std::string line = "access-list 101 permit tcp host 192.168.100.1 host 10.200.30.4 eq 8080 log-input ZZZZZZZZ";
    ASSERT_EQ(line.size(), 89u);
    server.sent.clear();
    client_type(router, 1, line);
    const telnet_test::Terminal terminal = telnet_test::terminal_of("\r\nRouter>" + client_screen());
    EXPECT_FALSE(terminal.wrapped);
    // "Router>" takes 7 columns, "$" 1 and the tail 71, together 79, so an 80-column row does not
    // wrap.
    EXPECT_EQ(terminal.trimmed_line(), "Router>$" + line.substr(line.size() - 71));
    int copies = 0;
    // The Z's stand at the end of the typed line only, so a second row holding "ZZ" would mean
    // that scrolling had left an old copy of the line behind.
    for (const std::string& row : terminal.rows) copies += row.find("ZZ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(ClientLineTest, TabOnAWordThatMatchesNothingLeavesTheLine) {
    frmDocument& router = woken_router();
    type(router, "sh xyz\t");
    EXPECT_EQ(input(router), "Router>sh xyz");
    // Four Backspaces take away " xyz" and leave "sh"; "ow" makes it "show", which TAB completes
    // with a blank. The failed TAB before has therefore not disturbed later editing.
    type(router, "\b\b\b\bow\t");
    EXPECT_EQ(input(router), "Router>show ");
}

}  // namespace
