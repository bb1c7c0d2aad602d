// The line layer: keepalives sent by the layer-2 timer and the panel's
// Ethernet timer, heard by reception, bring interfaces up and down.

#include <gtest/gtest.h>

#include "platform/test_support.h"
#include "tests/network/network_fixture.h"

namespace network_test {
namespace {

// Runs a simulated network of two routers and two stations through manual seconds and checks line
// status, printed messages and keepalive ages. Timed tests change a record field, call
// advance_seconds and then read the record or the window's text. The others call the panel's
// TimerLayer2_Timer directly on R1, which gives one exact tick for one window. Both kinds turn on
// Layer2_State, the keepalive age that a tick raises and that a test sets to 0 to make a line
// fresh again.
const std::string kCrLf = "\r\n";

// The text ends without a line break, so a search matches whatever follows it. Both messages must
// stand next to each other, the LINK one first.
std::string down_text(const std::string& name) {
    return kCrLf + "%LINK-3-UPDOWN: Interface " + name + ", changed state to down" + kCrLf +
           "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name + ", changed state to down";
}
std::string up_text(const std::string& name) {
    return kCrLf + "%LINK-3-UPDOWN: Interface " + name + ", changed state to up" + kCrLf +
           "%LINEPROTO-5-UPDOWN: Line protocol on Interface " + name + ", changed state to up";
}
// Searches all the text the window holds, so a message from an earlier step still matches. A test
// that needs just the new text must search from a remembered position.
bool shows(const frmDocument& window, const std::string& text) {
    return window.txtout().Text.find(text) != std::string::npos;
}

// The lines start as "no shutdown" leaves them: down, counters at zero.
class Line_Layer : public ::testing::Test {
protected:
    // Two_Router_Network addresses its ports with the line already up, so they are lowered here;
    // otherwise the bring-up tests would pass without one keepalive.
    Line_Layer() {
        for (frmDocument* w : {&net.r1, &net.r2, &net.pc1, &net.pc2}) {
            for (int i = 1; i <= w->Record.Interface_Count; ++i) {
                Interface_Record& p = w->Record.Interfaces[i];
                // Ports without an address, such as Serial1, keep the state they were created
                // with.
                if (p.Ip_Address.empty()) continue;
                p.Status = "down";
                p.Line_Protocol = "down";
            }
        }
    }
    platform::testing::ScopedSuiteFolders folders;
    Two_Router_Network net;
    // The port is looked up by name on each call. A name that matches nothing yields slot 0 of the
    // array instead of an error, so the spelling matters.
    Interface_Record& r1_serial() { return Network_Fixture::port(net.r1, "Serial0"); }
    Interface_Record& r2_serial() { return Network_Fixture::port(net.r2, "Serial0"); }
};

TEST_F(Line_Layer, KeepalivesBringEveryCabledLineUpAndKeepItUp) {
    net.advance_seconds(4);
    EXPECT_EQ(r1_serial().Line_Protocol, "up");
    EXPECT_EQ(r2_serial().Status, "up");
    EXPECT_EQ(Network_Fixture::port(net.r1, "Ethernet0").Line_Protocol, "up");
    EXPECT_EQ(Network_Fixture::port(net.pc1, "Ethernet0").Line_Protocol, "up");
    EXPECT_TRUE(shows(net.r1, up_text("Serial0")));
    EXPECT_TRUE(shows(net.r1, up_text("Ethernet0")));
    // A station comes up without a word.
    EXPECT_FALSE(shows(net.pc1, "changed state to up"));
    // Sixty seconds is far longer than the silence that drops a line in the SilentFarEnd test, so
    // the line can stay up only if arriving keepalives keep renewing it.
    net.advance_seconds(60);
    EXPECT_EQ(r1_serial().Line_Protocol, "up");
    EXPECT_FALSE(shows(net.r1, down_text("Serial0")));
    // Serial0 is up, Serial1 (no cable, shut) stays down.
    EXPECT_EQ(Network_Fixture::port(net.r1, "Serial1").Status, "down");
}

TEST_F(Line_Layer, FarEndShutGoesDownAtTheNextSecondAndComesBack) {
    net.advance_seconds(4);
    r2_serial().Shutdown = kTrue;
    // One second is too short for the keepalive age to run out, so the drop must come from the far
    // end being shut.
    net.advance_seconds(1);
    EXPECT_EQ(r1_serial().Status, "down");
    EXPECT_EQ(r1_serial().Line_Protocol, "down");
    EXPECT_TRUE(shows(net.r1, down_text("Serial0")));
    // It stays down without flapping while the far end is shut.
    const std::size_t before = net.r1.txtout().Text.size();
    net.advance_seconds(10);
    EXPECT_EQ(r1_serial().Line_Protocol, "down");
    // The search starts at the remembered length because the first bring-up already left "changed
    // state to up" in the text.
    EXPECT_EQ(net.r1.txtout().Text.find("changed state to up", before), std::string::npos);
    r2_serial().Shutdown = kFalse;
    // Clears the keepalive age along with the shut flag, the same pair of fields the fixture's
    // address() sets for "no shutdown".
    r2_serial().Layer2_State = 0;
    net.advance_seconds(4);
    EXPECT_EQ(r1_serial().Line_Protocol, "up");
    EXPECT_EQ(r2_serial().Line_Protocol, "up");
}

TEST_F(Line_Layer, SilentFarEndGoesDownAfterSixToEightSeconds) {
    net.advance_seconds(4);
    // Keepalives of another encapsulation are not heard.
    r2_serial().Layer2_Type = "PPP";
    // The two checks bracket the limit: the line is still up after 5 silent seconds and down after
    // 5 + 4 = 9.
    net.advance_seconds(5);
    EXPECT_EQ(r1_serial().Line_Protocol, "up");
    net.advance_seconds(4);
    EXPECT_EQ(r1_serial().Status, "down");
    EXPECT_EQ(r1_serial().Line_Protocol, "down");
    EXPECT_TRUE(shows(net.r1, down_text("Serial0")));
}

TEST_F(Line_Layer, DceWithoutClockRateKeepsBothEndsDownUntilItIsSet) {
    r1_serial().Clock_Rate.clear();
    // Twelve seconds is three times what a healthy line needs to come up here, so a line still
    // down is held down and not merely slow.
    net.advance_seconds(12);
    EXPECT_EQ(r1_serial().Line_Protocol, "down");
    EXPECT_EQ(r2_serial().Line_Protocol, "down");
    r1_serial().Clock_Rate = "64000";
    net.advance_seconds(4);
    EXPECT_EQ(r1_serial().Line_Protocol, "up");
    EXPECT_EQ(r2_serial().Line_Protocol, "up");
}

TEST_F(Line_Layer, EncapsulationAndChapMismatchesKeepTheLinkDown) {
    struct Case {
        const char* name;
        std::string r1_layer2, r2_layer2, r1_auth, r2_auth;
        std::string r2_user_password;
        bool up;
    };
    const Case cases[] = {
        {"hdlc both", "HDLC", "HDLC", "", "", "", true},
        {"hdlc against ppp", "HDLC", "PPP", "", "", "", false},
        {"chap one end only", "PPP", "PPP", "CHAP", "", "", false},
        {"chap both, right password", "PPP", "PPP", "CHAP", "CHAP", "secret", true},
        {"chap both, wrong password", "PPP", "PPP", "CHAP", "CHAP", "other", false},
    };
    for (const Case& c : cases) {
        // Each case gets its own network, whose lines start up because the fixture lowers only
        // net. A mismatch must therefore bring a working link down, which is why 12 seconds are
        // allowed.
        Two_Router_Network n;
        Interface_Record& a = Network_Fixture::port(n.r1, "Serial0");
        Interface_Record& b = Network_Fixture::port(n.r2, "Serial0");
        a.Layer2_Type = c.r1_layer2;
        b.Layer2_Type = c.r2_layer2;
        a.Ppp_Authentication = c.r1_auth;
        b.Ppp_Authentication = c.r2_auth;
        // Each end knows the other's hostname with the shared password.
        n.r1.Record.Hostname = "R1";
        n.r2.Record.Hostname = "R2";
        n.r1.Record.User_Count = 1;
        // User tables count from 1, and the entry is named after the other end's hostname. R1
        // always holds "secret" for R2, so only R2's entry decides whether the passwords agree.
        n.r1.Record.User_Names[1] = "R2";
        n.r1.Record.User_Passwords[1] = "secret";
        n.r2.Record.User_Count = 1;
        n.r2.Record.User_Names[1] = "R1";
        n.r2.Record.User_Passwords[1] = c.r2_user_password;
        n.advance_seconds(12);
        // A link counts as up when both ends are up, so a failing case is met as soon as one end
        // is down.
        EXPECT_EQ(a.Line_Protocol == "up" && b.Line_Protocol == "up", c.up) << c.name;
    }
}

// A loopback hears no keepalives and never goes down for want of them; one
// that is shut stays shut, and its line goes down.
TEST_F(Line_Layer, LoopbacksStayUpWithoutKeepalivesAndStayDownWhenShut) {
    // add_logical fills in nothing but the name, so the media and line state are set by hand.
    Interface_Record& loop = Network_Fixture::add_logical(net.r1, "Loopback0");
    loop.Media = "LOOPBACK";
    loop.Status = "up";
    loop.Line_Protocol = "up";
    net.advance_seconds(20);
    EXPECT_EQ(loop.Line_Protocol, "up");
    EXPECT_EQ(loop.Layer2_State, 1);
    loop.Shutdown = kTrue;
    net.advance_seconds(20);
    EXPECT_EQ(loop.Shutdown, kTrue);
    EXPECT_EQ(loop.Status, "down");
    EXPECT_EQ(loop.Line_Protocol, "down");
}

TEST_F(Line_Layer, StationsPrintTheDownMessages) {
    net.advance_seconds(4);
    Network_Fixture::port(net.r1, "Ethernet0").Shutdown = kTrue;
    // The router end no longer answers; only the panel's own keepalive
    // reaches the station, which carries no layer-2 type of the station's.
    net.cable_count = 1;  // the Ethernet cables go: no more Ethernet keepalives
    // The serial cable was stored first and the two Ethernet cables after it, so a count of 1
    // leaves just R1 to R2. The panel reads the count through a pointer and sees the change at
    // once.
    net.advance_seconds(10);
    EXPECT_EQ(Network_Fixture::port(net.pc1, "Ethernet0").Line_Protocol, "down");
    EXPECT_TRUE(shows(net.pc1, down_text("Ethernet0")));
}

TEST_F(Line_Layer, KeepaliveCounterStopsAtItsTop) {
    Interface_Record& s1 = Network_Fixture::port(net.r1, "Serial1");
    // One below the largest int16_t value: the first tick reaches 32767 and the second must leave
    // it there instead of wrapping to a negative age.
    s1.Layer2_State = 32766;
    net.panel.TimerLayer2_Timer(net.r1);
    EXPECT_EQ(s1.Layer2_State, 32767);
    net.panel.TimerLayer2_Timer(net.r1);
    EXPECT_EQ(s1.Layer2_State, 32767);
}

// Records the commands that fall due, in order, instead of running them, so the test can count
// them.
class Wait_Seams : public network::Network_Seams {
public:
    std::vector<std::string> ran;
    void Execute_Wait_Timer(frmDocument&, const std::string& command) override { ran.push_back(command); }
};

TEST_F(Line_Layer, PendingLinkStateSendsRunOnceWhenDueAcrossTheCounterWrap) {
    Wait_Seams seams;
    net.panel.set_seams(&seams);
    Window_Tables& tables = net.r1.Tables;
    // Set just before the wrap: 32766 + 3 lands on 3 after 32767, 2.
    tables.Pending_Lsas = {Pending_Lsa{32766 + 3, "LSA2:1"}};
    // These are due at 32761 to 32765, all before the first tick of 32766. The entry with k = 1
    // has the same text as the long one, so the size checks are what tell the two apart.
    for (int k = 1; k <= 5; ++k) tables.Pending_Lsas.push_back(Pending_Lsa{32760 + k, "LSA2:" + std::to_string(k)});
    const int16_t ticks[] = {32766, 32767, 2};
    for (int16_t tick : ticks) {
        // The counter is set by hand and the timer called directly, since advance_seconds would
        // also move the counter.
        net.state.Tick_Count = tick;
        net.panel.TimerLayer2_Timer(net.r1);
    }
    EXPECT_EQ(seams.ran.size(), 5U);  // the five set a little earlier ran on the first tick
    net.state.Tick_Count = 3;
    net.panel.TimerLayer2_Timer(net.r1);
    ASSERT_EQ(seams.ran.size(), 6U);
    EXPECT_EQ(seams.ran.back(), "LSA2:1");
    EXPECT_TRUE(tables.Pending_Lsas.empty());
    // A second call at the same tick value must not run the command again.
    net.panel.TimerLayer2_Timer(net.r1);
    EXPECT_EQ(seams.ran.size(), 6U);
    // seams is local to the test body and is destroyed before net, so the panel must not keep
    // pointing at it.
    net.panel.set_seams(nullptr);
}

TEST_F(Line_Layer, FrameRelayLinesPrintTheirDlciChanges) {
    Interface_Record& s = r1_serial();
    s.Encapsulation = "FRAME-RELAY";
    s.Dlci_Count = 2;
    s.Dlcis[1] = "102";
    s.Dlcis[2] = "103";
    s.Status = "up";
    s.Line_Protocol = "up";
    s.Layer2_State = 3;
    // With an age of 3 and no keepalive heard, one tick reports both DLCIs INACTIVE; after the age
    // is reset to 0 the next tick reports them ACTIVE.
    net.panel.TimerLayer2_Timer(net.r1);
    // The match is exact down to the line breaks: the INACTIVE lines have an empty line between
    // them, the ACTIVE ones do not.
    EXPECT_TRUE(shows(net.r1, kCrLf + "21:49:39: %FR-5-DLCICHANGE: Interface Serial0 - DLCI 102 state changed to INACTIVE" +
                                  kCrLf + kCrLf + "21:49:39: %FR-5-DLCICHANGE: Interface Serial0 - DLCI 103 state changed to INACTIVE" + kCrLf));
    s.Layer2_State = 0;
    net.panel.TimerLayer2_Timer(net.r1);
    EXPECT_TRUE(shows(net.r1, kCrLf + "21:49:39: %FR-5-DLCICHANGE: Interface Serial0 - DLCI 102 state changed to ACTIVE" +
                                  kCrLf + "21:49:39: %FR-5-DLCICHANGE: Interface Serial0 - DLCI 103 state changed to ACTIVE"));
}

TEST_F(Line_Layer, OnlyThe2950And3550RunTheLineLayerAmongSwitches) {
    struct Switch_Case {
        const char* type;
        int16_t after;  // the keepalive age after one tick from 7
    };
    // "Switch2900" is the type the fixture gives a 2950. An age of 7 that stays 7 means the tick
    // skipped the device, while 8 means it was counted.
    for (const Switch_Case c : {Switch_Case{"Switch1900", 7}, Switch_Case{"Switch5000", 7},
                                Switch_Case{"Switch2900", 8}, Switch_Case{"Switch3550", 8}}) {
        net.r1.Record.Device_Type = c.type;
        // Set again for each case, because a type that runs the line layer leaves the age at 8.
        r1_serial().Layer2_State = 7;
        net.panel.TimerLayer2_Timer(net.r1);
        EXPECT_EQ(r1_serial().Layer2_State, c.after) << c.type;
    }
}

}  // namespace
}  // namespace network_test
