// Console output: "--MORE--" paging, output handed to a telnet originator,
// mirroring to a telnet client.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/strovan_log.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

using PagingTest = Console_Test;

std::string lines(int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) out += "line " + std::to_string(i) + "\r\n";
    return out;
}

std::string log_text() {
    std::ifstream in(strovan_log::log_path());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A page fits the window, and every client at the console: a client's page
// leaves room for the empty row and "--MORE--" below it.
struct Page_Fit_Case {
    const char* name;
    std::vector<int> client_heights;  // one client per entry, bound to the console
    int page_lines;
};

class PageFitTest : public Console_Test, public ::testing::WithParamInterface<Page_Fit_Case> {};

TEST_P(PageFitTest, APageFitsEveryScreenShowingIt) {
    const Page_Fit_Case& c = GetParam();
    Recording_Telnet_Server server;
    state.set_telnet_server(&server);
    frmDocument& router = woken_router();
    for (std::size_t k = 0; k < c.client_heights.size(); ++k) {
        const auto slot = static_cast<int16_t>(k + 1);
        state.Telnet_Sessions[slot].Bound_Device = "1";
        state.Telnet_Sessions[slot].Socket_Index = slot;
        server.heights[slot] = c.client_heights[k];
    }
    state.Telnet_Slot_Count = static_cast<int16_t>(c.client_heights.size());
    executor.route_output = lines(1, 60);
    const std::string shown = printed(router, [&] { type(router, "show ip route\n"); });
    EXPECT_EQ(shown, "\r\nRouter>show ip route" + lines(1, c.page_lines));
    EXPECT_EQ(input(router), "--MORE--");
    state.set_telnet_server(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Clients, PageFitTest,
                         ::testing::Values(Page_Fit_Case{"WindowAlone", {}, 24},
                                           Page_Fit_Case{"ClientOf24Rows", {24}, 22},
                                           Page_Fit_Case{"TallClient", {50}, 24},
                                           Page_Fit_Case{"SmallestClientOfTwo", {40, 12}, 10}),
                         [](const ::testing::TestParamInfo<Page_Fit_Case>& info) { return std::string(info.param.name); });

TEST_F(PagingTest, LongOutputPagesAtMore) {
    frmDocument& router = woken_router();
    executor.route_output = lines(1, 60);

    std::string shown = printed(router, [&] { type(router, "show ip route\n"); });
    EXPECT_EQ(shown, "\r\nRouter>show ip route" + lines(1, 24));
    EXPECT_EQ(input(router), "--MORE--");
    EXPECT_EQ(router.Record.Paused, -1);

    // Enter: one more line.
    shown = printed(router, [&] { key(router, 13); });
    EXPECT_EQ(shown, lines(25, 25));
    EXPECT_EQ(input(router), "--MORE--");

    // Space: the next page, which pauses again.
    shown = printed(router, [&] { key(router, ' '); });
    EXPECT_EQ(shown, lines(26, 49));
    EXPECT_EQ(router.Record.Paused, -1);
    EXPECT_EQ(input(router), "--MORE--");

    // Any other key drops the rest and gives the prompt back.
    shown = printed(router, [&] { key(router, 'q'); });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(router.Record.Paused, 0);
    EXPECT_EQ(router.Record.Pending_Output, "");
    EXPECT_EQ(input(router), "Router>");
    EXPECT_EQ(router.txtin().SelStart, 7);

    // The next key is ordinary input again.
    key(router, 's');
    EXPECT_EQ(input(router), "Router>s");
}

TEST_F(PagingTest, ThirtyLinesEndWithSpace) {
    frmDocument& router = woken_router();
    executor.route_output = lines(1, 30);
    type(router, "show ip route\n");
    EXPECT_EQ(router.Record.Pending_Output, lines(25, 30));
    const std::string shown = printed(router, [&] { key(router, ' '); });
    EXPECT_EQ(shown, lines(25, 30));
    EXPECT_EQ(router.Record.Paused, 0);
    // The last part printed, the prompt is back at once.
    EXPECT_EQ(input(router), "Router>");
    key(router, 'x');
    EXPECT_EQ(input(router), "Router>x");
}

TEST_F(PagingTest, PageBoundaries) {
    struct Case {
        std::string text;
        bool pauses;
        std::string pending;
    };
    const std::vector<Case> cases = {
        {lines(1, 23), false, ""},
        // Nothing after the first page: no pause waits for a key in vain.
        {lines(1, 24), false, ""},
        {lines(1, 24) + "tail", true, "tail"},
        {lines(1, 25), true, lines(25, 25)},
        {std::string(40, '\n'), false, ""},
        {lines(1, 23) + "tail", false, ""},
    };
    for (const Case& c : cases) {
        frmDocument& window = new_router();
        const std::string shown = printed(window, [&] { window.output_text(c.text); });
        EXPECT_EQ(window.Record.Paused, c.pauses ? -1 : 0);
        EXPECT_EQ(window.Record.Pending_Output, c.pending);
        EXPECT_EQ(shown, c.text.substr(0, c.text.size() - c.pending.size()));
    }
}

TEST_F(PagingTest, EnterEndsThePauseWhenNoLineIsLeft) {
    frmDocument& router = woken_router();
    // A last line without a line end is printed with the Enter that ends
    // the pause, and the prompt comes back.
    router.output_text(lines(1, 24) + "tail");
    ASSERT_EQ(router.Record.Paused, -1);
    EXPECT_EQ(printed(router, [&] { key(router, 13); }), "tail");
    EXPECT_EQ(router.Record.Paused, 0);
    EXPECT_EQ(input(router), "Router>");
}

TEST_F(PagingTest, SuppressedOutputPrintsNothingAnywhere) {
    frmDocument& a = new_router();
    frmDocument& b = new_router();
    b.Record.Telnet_Originator = 1;
    b.Output_Suppressed = -1;
    const std::string before_a = screen(a), before_b = screen(b);
    b.output_text(lines(1, 30));
    EXPECT_EQ(screen(a), before_a);
    EXPECT_EQ(screen(b), before_b);
    EXPECT_EQ(b.Record.Paused, 0);
}

TEST_F(PagingTest, TelnetTargetPrintsOnItsOriginator) {
    frmDocument& a = new_router();
    frmDocument& b = new_router();
    b.Record.Telnet_Originator = 1;

    std::string on_b = printed(b, [&] {
        const std::string on_a = printed(a, [&] { b.output_text("hello\r\n"); });
        EXPECT_EQ(on_a, "hello\r\n");
    });
    EXPECT_EQ(on_b, "");

    // A paged text of the session's line: the target's line pauses, and its
    // originator shows the page it stops at (the target's own screen shows
    // nothing of it); the next key of that line answers that one pause.
    a.Record.Telnet_Target = 2;
    on_b = printed(b, [&] {
        const std::string on_a = printed(a, [&] { b.output_text(lines(1, 30)); });
        EXPECT_EQ(on_a, lines(1, 24));
    });
    EXPECT_EQ(on_b, "");
    EXPECT_EQ(a.Record.Paused, 0);
    EXPECT_EQ(b.Record.Paused, -1);
    const std::string rest = printed(a, [&] { key(b, ' '); });
    EXPECT_EQ(rest, lines(25, 30));
    EXPECT_EQ(b.Record.Paused, 0);
}

TEST_F(PagingTest, ACircleOfOriginatorsEnds) {
    frmDocument& a = new_router();
    frmDocument& b = new_router();
    a.Record.Telnet_Originator = 2;
    b.Record.Telnet_Originator = 1;
    a.output_text("round and round\r\n");
    a.output_text(lines(1, 30));
    EXPECT_NE(log_text().find("Output Text() - frmDocument - 28 - Out of stack space"), std::string::npos);

    // An originator that names no window stops the text.
    frmDocument& c = new_router();
    c.Record.Telnet_Originator = 150;
    const std::string shown = printed(c, [&] { c.output_text("lost\r\n"); });
    EXPECT_EQ(shown, "");
    EXPECT_NE(log_text().find("Output Text() - frmDocument - 91 - "), std::string::npos);
}

TEST_F(PagingTest, MirrorsToTheAttachedClient) {
    Recording_Telnet_Server server;
    state.set_telnet_server(&server);
    frmDocument& router = woken_router();
    state.Telnet_Slot_Count = 1;
    state.Telnet_Sessions[1].Bound_Device = "01";
    state.Telnet_Sessions[1].Socket_Index = 1;

    // The client's line is not known yet: the first key draws it whole, on
    // a row of its own.
    client_type(router, 1, "a");
    ASSERT_EQ(server.sent.size(), 1u);
    EXPECT_EQ(server.sent.front(), std::make_pair(int16_t{1}, std::string("\r\nRouter>a")));

    server.sent.clear();
    client_key(router, 1, 8);
    client_type(router, 1, "show version\n");
    // Each key after that costs what it changed: Backspace erases one
    // character, a letter is itself. The echo of Enter is not sent (the
    // client's row shows the line already); the command's output is, as
    // printed, then the new prompt on a row of its own.
    std::vector<std::string> texts;
    for (const auto& [slot, text] : server.sent) {
        EXPECT_EQ(slot, 1);
        texts.push_back(text);
    }
    ASSERT_GE(texts.size(), 14u);
    EXPECT_EQ(texts[0], "\b \b");
    std::string letters;
    for (std::size_t i = 1; i <= 12; ++i) letters += texts[i];
    EXPECT_EQ(letters, "show version");
    EXPECT_EQ(texts[texts.size() - 2], "\r\nTesselt IOS Software, Version 12.1\r\n");
    EXPECT_EQ(texts.back(), "\r\nRouter>");
    state.set_telnet_server(nullptr);
}

// An interface's state messages as its timer prints them: from a line start,
// and without a line end.
const std::string kStateMessage =
    "\r\n%LINK-3-UPDOWN: Interface Serial0, changed state to down"
    "\r\n%LINEPROTO-5-UPDOWN: Line protocol on Interface Ethernet0, changed state to down";

// A message printed while a display waits at "--MORE--" stands on lines of
// its own, on the window and on its client; whichever key answers the
// pause, the display goes on (or ends) on a fresh line, nothing glued to the
// message and no line lost.
TEST_F(PagingTest, AMessageAtMoreStandsOnItsOwnLines) {
    struct Case {
        const char* name;
        int16_t key;
        std::string continued;  // the display's text the key prints
        bool still_paused;
    };
    // The client's 24 rows hold pages of 22 lines.
    const std::vector<Case> cases = {
        {"Enter", 13, lines(23, 23), true},
        {"Space", ' ', lines(23, 44), true},
        {"Space to the end", ' ', lines(23, 30), false},
        {"q", 'q', "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording_Telnet_Server server;
        state.set_telnet_server(&server);
        frmDocument& router = woken_router();
        const auto slot = static_cast<int16_t>(router.MyrouterNum);
        state.Telnet_Slot_Count = slot;
        state.Telnet_Sessions[slot].Bound_Device = std::to_string(router.MyrouterNum);
        state.Telnet_Sessions[slot].Socket_Index = slot;
        executor.route_output = lines(1, c.name == std::string("Space to the end") ? 30 : 60);
        const std::string page = printed(router, [&] { client_type(router, slot, "show ip route\n"); });
        ASSERT_EQ(page, "\r\nRouter>show ip route" + lines(1, 22));
        ASSERT_EQ(input(router), "--MORE--");

        // The message, between keys: the "--MORE--" row goes, the message is
        // printed closed by a line end, and "--MORE--" is shown again below.
        server.sent.clear();
        const std::string message = printed(router, [&] { router.output_text(kStateMessage); });
        EXPECT_EQ(message, kStateMessage + "\r\n");
        EXPECT_EQ(router.Record.Paused, -1);
        EXPECT_EQ(input(router), "--MORE--");
        ASSERT_EQ(server.sent.size(), 2u);
        EXPECT_EQ(server.sent[0].second, "\x1b[2K\x1b[1A\x1b[1G" + kStateMessage + "\r\n");
        EXPECT_EQ(server.sent[1].second, "\r\n--MORE--");

        // The key: the display goes on at the start of the line below the
        // message; the client's caret goes there, not to the message's end.
        server.sent.clear();
        const std::string continued = printed(router, [&] { client_key(router, slot, c.key); });
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(router.Record.Paused, c.still_paused ? -1 : 0);
        EXPECT_EQ(input(router), c.still_paused ? "--MORE--" : "Router>");
        std::string bytes;
        for (const auto& [to, text] : server.sent) {
            EXPECT_EQ(to, slot);
            bytes += text;
        }
        const std::string row = c.still_paused ? "--MORE--" : "Router>";
        EXPECT_EQ(bytes, "\x1b[2K\x1b[1A" + (c.continued.empty() ? "" : "\x1b[1G" + c.continued) + "\r\n" + row);
        state.set_telnet_server(nullptr);
    }
}

// A long text printed while a display waits is shown whole: it cannot take
// the waiting rest's place with a pause of its own.
TEST_F(PagingTest, ALongMessageAtMoreKeepsTheRestOfTheDisplay) {
    frmDocument& router = woken_router();
    executor.route_output = lines(1, 30);
    type(router, "show ip route\n");
    ASSERT_EQ(router.Record.Pending_Output, lines(25, 30));
    std::string burst;
    for (int n = 0; n < 30; ++n) burst += "\r\n%LINK-3-UPDOWN: Interface Serial0:" + std::to_string(n) + ", changed state to down";
    EXPECT_EQ(printed(router, [&] { router.output_text(burst); }), burst + "\r\n");
    EXPECT_EQ(router.Record.Pending_Output, lines(25, 30));
    EXPECT_EQ(printed(router, [&] { key(router, ' '); }), lines(25, 30));
    EXPECT_EQ(input(router), "Router>");
}

// A console telnetted into another device shows that device's pages; a
// message of its own printed while the session's display waits leaves its
// screen inside a line, and the display goes on below it.
TEST_F(PagingTest, AnOriginatorsOwnMessageAtTheSessionsMoreStandsApart) {
    frmDocument& a = woken_router();
    frmDocument& b = new_router();
    b.Record.Telnet_Originator = 1;
    a.Record.Telnet_Target = 2;
    b.output_text(lines(1, 30));
    ASSERT_EQ(b.Record.Paused, -1);
    a.output_text(kStateMessage);
    EXPECT_EQ(printed(a, [&] { key(b, 13); }), "\r\n" + lines(25, 25));
    EXPECT_EQ(printed(a, [&] { key(b, ' '); }), lines(26, 30));
    EXPECT_EQ(b.Record.Paused, 0);
}

TEST_F(PagingTest, OutputOfAnotherDeviceReachesItsOwnClient) {
    Recording_Telnet_Server server;
    state.set_telnet_server(&server);
    new_router();
    frmDocument& two = new_router();
    state.Telnet_Slot_Count = 2;
    state.Telnet_Sessions[1].Bound_Device = "1";
    state.Telnet_Sessions[2].Bound_Device = "2";
    state.Current_Telnet_Slot = 1;
    two.Last_Key = 0;
    two.output_text("debug line");
    // The text as printed, then (no key of its own will) the input line.
    ASSERT_EQ(server.sent.size(), 2u);
    EXPECT_EQ(server.sent[0], std::make_pair(int16_t{2}, std::string("debug line")));
    EXPECT_EQ(server.sent[1], std::make_pair(int16_t{2}, "\r\n" + two.txtin().Text));
    state.set_telnet_server(nullptr);
}

}  // namespace
}  // namespace console_test
